/*
 * Finds asset files by name under one root directory and reads them whole or only at their two
 * ends. Names go through safeName() and must lead to a regular file before fullPath() gives a
 * path. readFile() takes such a name, while readPath() and readEnds() take a finished path and do
 * not consult the root. Each read has a byte limit and reports failure when the file exceeds it.
 */
#include "engine/assets/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace wok {

namespace {
std::string& assetRoot() {
    static std::string root = "assets";
    return root;
}

// Refuses ".." only as a whole part: "a/../b" fails, "a..b/c" passes. A zero byte is refused
// because the C calls would end the path there and look at a shorter name.
bool safeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

void FileSystem::setAssetRoot(const std::string& dir) { assetRoot() = dir; }
const std::string& FileSystem::getAssetRoot() { return assetRoot(); }

std::optional<std::string> FileSystem::fullPath(const std::string& name) {
    if (!safeName(name)) return std::nullopt;
    // With an empty root the name is used as it is, relative to the working directory; joining
    // would put a slash in front and make it absolute.
    std::string p = assetRoot().empty() ? name : assetRoot() + "/" + name;
    struct stat st;
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return p;
}

// Not the opposite of fullPath(): a missing file or a refused name gives false here too. True
// means that something is there, such as a directory.
bool FileSystem::isNotAFile(const std::string& name) {
    if (!safeName(name)) return false;
    std::string p = assetRoot().empty() ? name : assetRoot() + "/" + name;
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> FileSystem::readFile(const std::string& name, size_t maxBytes) {
    auto p = fullPath(name);
    if (!p) return std::nullopt;
    FILE* f = std::fopen(p->c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t buf[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before the append, so the buffer stays within maxBytes; a file of exactly that
        // size passes.
        if (out.size() + n > maxBytes) { ok = false; break; }
        out.insert(out.end(), buf, buf + n);
    }
    // fread() returns 0 both at the end and on an error; only this tells them apart.
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

bool FileSystem::readPath(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Asks the open descriptor, not the path, so the file checked is the one then read.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= maxBytes;
    if (ok) {
        out.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < out.size()) {
            ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n <= 0) break;
            got += size_t(n);
        }
        // read() may give less than asked, hence the loop. A file that shrank after fstat() ends
        // it early and fails here.
        ok = got == out.size();
    }
    ::close(fd);
    return ok;
}

bool FileSystem::readEnds(const std::string& path, size_t head, size_t tail, std::vector<uint8_t>& headOut,
                          std::vector<uint8_t>& tailOut, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && size_t(st.st_size) <= maxBytes;
    if (ok) {
        size_t size = size_t(st.st_size);
        // maxBytes limits the file's size, not the bytes read. In a short file the ends overlap:
        // with 10 bytes, head 8 and tail 4 give bytes 0-7 and 6-9.
        headOut.resize(std::min(size, head));
        tailOut.resize(std::min(size, tail));
        ok = ::pread(fd, headOut.data(), headOut.size(), 0) == ssize_t(headOut.size()) &&
             ::pread(fd, tailOut.data(), tailOut.size(), off_t(size - tailOut.size())) == ssize_t(tailOut.size());
    }
    ::close(fd);
    return ok;
}

}  // namespace wok
