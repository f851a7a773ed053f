// Textures: pictures by file name.
//
// A texture is a picture loaded by file name from the asset root (names are
// case-sensitive and may contain spaces). When the file is missing or cannot
// be decoded, the texture is a placeholder: no pixels, with the size the
// placeholder table gives for that name (assets/placeholders.tsv: "name<TAB>w<TAB>h"),
// else 100 x 100. Loading never fails. The texture cache
// (engine/assets/texture_cache.h) makes them and decodes their pixels.
//
// Once a backend has uploaded a picture read from a file it may free the CPU
// copy (pixelsUploaded()), unless setKeepsPixels(true) asked to keep it; a
// backend that lost its copy reads the file again (reloadPixels()).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace wok {

// Decoded RGBA8 pixels, premultiplied alpha, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool opaque = false;  // set by decoders that know every alpha is 255 (false: not known)
};

struct DecodeJob;
class Node;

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
    // Waits for a pending decode: a picture that failed to decode is a placeholder.
    bool isPlaceholder();
    bool isRenderTarget() const { return target_; }
    // Read from a picture file (its decode may still be pending; never waits).
    bool isFromFile() const { return fromFile_; }
    // A decode is queued or running (never waits).
    bool isLoading() const { return job_ != nullptr; }
    // Takes in a finished decode without waiting; true when none is pending any more.
    bool pollLoading();
    // Waits for a pending decode; true when the texture has a picture (pixels,
    // or pixels a backend has uploaded).
    bool finishLoading();
    // CPU pixels (empty for placeholders, render targets and pictures whose
    // copy was freed after upload). Waits for a pending decode.
    Image& image();

    // Keep the CPU copy after upload (for code that reads the pixels back).
    void setKeepsPixels(bool keep) { keepPixels_ = keep; }
    // Called by the backend after uploading image(): frees the CPU copy of a
    // picture read from a file, unless it is kept.
    void pixelsUploaded();
    // The CPU copy was freed after an upload (image() is empty until reloaded).
    bool pixelsFreed() const { return freed_; }
    // Reads and decodes the file again, at once, after the copy was freed.
    // False (and a placeholder from then on) when the file no longer decodes.
    bool reloadPixels();

    // Backend handle (GL texture name); 0 until uploaded.
    uint32_t backendHandle = 0;
    std::function<void(uint32_t)> onDestroy;  // set by the backend that owns the handle

    ~Texture() override;

private:
    friend class TextureCache;
    Texture() = default;
    void takeDecoded();
    void dropBackendCopy();  // the backend's copy goes (its handle let go, no more call-back)
    std::string name_;
    Size size_;
    bool placeholder_ = false, target_ = false, fromFile_ = false, keepPixels_ = false, freed_ = false;
    bool letGo_ = false;   // its backend copy went too (the cache alone held it)
    int unheldScans_ = 0;  // the cache's scans in a row that found it held by nothing else
    Image image_;
    std::shared_ptr<DecodeJob> job_;
};

// The pictures a frame would draw of a tree (visible, on the window, not
// fully clear), in drawing order.
std::vector<Texture*> picturesDrawnBy(Node* root, Size window);

}  // namespace wok
