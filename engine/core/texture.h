// Textures and the texture cache.
//
// A texture is a picture loaded by file name from the asset root (names are
// case-sensitive and may contain spaces). When the file is missing or cannot
// be decoded, the texture is a placeholder: no pixels, with the size the
// placeholder table gives for that name (assets/placeholders.tsv: "name<TAB>w<TAB>h"),
// else 100 x 100. Loading never fails.
//
// The cache keeps one texture per file name. removeAllTextures() drops every
// texture that no live sprite holds any more.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace wok {

// Decoded RGBA8 pixels, premultiplied alpha, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class Texture : public Ref {
public:
    static Texture* createPlaceholder(const std::string& name, Size size);
    static Texture* createWithImage(const std::string& name, Image image);
    // An empty texture of a pixel size, for render targets.
    static Texture* createBlank(const std::string& name, int w, int h);

    const std::string& getName() const { return name_; }
    Size getContentSize() const { return size_; }
    int getPixelsWide() const { return (int)size_.width; }
    int getPixelsHigh() const { return (int)size_.height; }
    bool isPlaceholder() const { return placeholder_; }
    // CPU pixels (empty for placeholders and render targets). The GL backend
    // uploads them on first use and may free them.
    Image& image() { return image_; }

    // Backend handle (GL texture name); 0 until uploaded.
    uint32_t backendHandle = 0;
    std::function<void(uint32_t)> onDestroy;  // set by the backend that owns the handle

    ~Texture() override;

private:
    friend class TextureCache;
    Texture() = default;
    std::string name_;
    Size size_;
    bool placeholder_ = false;
    Image image_;
};

// Maps an asset name to a readable path below the asset root. Rejects absolute
// names and ".." components.
class FileSystem {
public:
    static void setAssetRoot(const std::string& dir);
    static const std::string& getAssetRoot();
    static std::optional<std::string> fullPath(const std::string& name);
    // Whole file, or nothing when missing/unreadable or larger than maxBytes.
    static std::optional<std::vector<uint8_t>> readFile(const std::string& name,
                                                        size_t maxBytes = 64u << 20);
};

class TextureCache {
public:
    // name: the picture's file name, for the decoder's error line.
    using Decoder = std::function<bool(const std::vector<uint8_t>& bytes, Image& out, const std::string& name)>;

    static TextureCache& instance();

    Texture* addImage(const std::string& name);  // never null
    Texture* getTextureForKey(const std::string& name) const;
    void removeAllTextures();
    size_t count() const { return textures_.size(); }
    // Drops every texture and the placeholder table; keeps the decoder (tests).
    void reset();

    // Installed by the assets module; without one every picture is a placeholder.
    void setDecoder(Decoder d) { decoder_ = std::move(d); }
    // Placeholder sizes by picture name. loadPlaceholderTable reads the TSV file;
    // a missing or bad file leaves the table as it was.
    void setPlaceholderSize(const std::string& name, Size s) { placeholderSizes_[name] = s; }
    bool loadPlaceholderTable(const std::string& path);
    Size placeholderSize(const std::string& name) const;
    static constexpr Size kDefaultPlaceholder{100, 100};

private:
    std::map<std::string, Ptr<Texture>> textures_;
    std::map<std::string, Size> placeholderSizes_;
    Decoder decoder_;
};

}  // namespace wok
