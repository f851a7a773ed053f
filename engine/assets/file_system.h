// The asset file system: asset names to readable paths below the asset
// root, and whole files or their ends read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wok {

// Maps an asset name to a readable path below the asset root. Rejects absolute
// names and ".." components.
class FileSystem {
public:
    static void setAssetRoot(const std::string& dir);
    static const std::string& getAssetRoot();
    static std::optional<std::string> fullPath(const std::string& name);
    // Something is at the name's path that is not a file (a folder named like a picture).
    static bool isNotAFile(const std::string& name);
    // Whole file, or nothing when missing/unreadable or larger than maxBytes.
    static std::optional<std::vector<uint8_t>> readFile(const std::string& name,
                                                        size_t maxBytes = 64u << 20);
    // The whole file at a path (not an asset name), in one read when its size
    // is known; false when it is missing, no file, larger than maxBytes or
    // cut short while read.
    static bool readPath(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);
    // The first `head` and last `tail` bytes of the file at a path (fewer when
    // it is shorter); false as readPath() is.
    static bool readEnds(const std::string& path, size_t head, size_t tail, std::vector<uint8_t>& headOut,
                         std::vector<uint8_t>& tailOut, size_t maxBytes);
};

}  // namespace wok
