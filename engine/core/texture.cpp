// Textures, the asset file system and the texture cache.
#include "engine/core/texture.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace wok {

// ------------------------------------------------------------------ Texture

Texture::~Texture() {
    if (onDestroy && backendHandle) onDestroy(backendHandle);
}

Texture* Texture::createPlaceholder(const std::string& name, Size size) {
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = size;
    t->placeholder_ = true;
    t->autorelease();
    return t;
}

Texture* Texture::createWithImage(const std::string& name, Image image) {
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = Size((float)image.width, (float)image.height);
    t->image_ = std::move(image);
    t->autorelease();
    return t;
}

Texture* Texture::createBlank(const std::string& name, int w, int h) {
    auto* t = new Texture();
    t->name_ = name;
    t->size_ = Size((float)std::max(0, w), (float)std::max(0, h));
    t->autorelease();
    return t;
}

// --------------------------------------------------------------- FileSystem

namespace {
std::string& assetRoot() {
    static std::string root = "assets";
    return root;
}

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
    std::string p = assetRoot().empty() ? name : assetRoot() + "/" + name;
    struct stat st;
    if (::stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return p;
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
        if (out.size() + n > maxBytes) { ok = false; break; }
        out.insert(out.end(), buf, buf + n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

// ------------------------------------------------------------- TextureCache

TextureCache& TextureCache::instance() {
    static TextureCache c;
    return c;
}

Texture* TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    auto* t = new Texture();  // the cache's reference
    t->name_ = name;
    Image img;
    bool decoded = false;
    if (decoder_) {
        if (auto bytes = FileSystem::readFile(name)) {
            decoded = decoder_(*bytes, img, name) && img.width > 0 && img.height > 0 &&
                      img.rgba.size() == (size_t)img.width * img.height * 4;
        }
    }
    if (decoded) {
        t->size_ = Size((float)img.width, (float)img.height);
        t->image_ = std::move(img);
    } else {
        t->size_ = placeholderSize(name);
        t->placeholder_ = true;
    }
    Ptr<Texture> p(t);
    t->release();
    textures_.emplace(name, p);
    return t;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::reset() {
    textures_.clear();
    placeholderSizes_.clear();
}

bool TextureCache::loadPlaceholderTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::map<std::string, Size> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t t1 = line.find('\t');
        if (t1 == std::string::npos || t1 == 0) continue;
        size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        std::string ws = line.substr(t1 + 1, t2 - t1 - 1);
        std::string hs = line.substr(t2 + 1);
        size_t t3 = hs.find('\t');  // extra columns are allowed and ignored
        if (t3 != std::string::npos) hs.resize(t3);
        char* e1 = nullptr;
        char* e2 = nullptr;
        double w = std::strtod(ws.c_str(), &e1);
        double h = std::strtod(hs.c_str(), &e2);
        if (ws.empty() || hs.empty() || *e1 || *e2) continue;
        if (!(w > 0 && h > 0 && w <= 16384 && h <= 16384)) continue;
        rows[line.substr(0, t1)] = Size((float)w, (float)h);
    }
    for (auto& [k, v] : rows) placeholderSizes_[k] = v;
    return true;
}

Size TextureCache::placeholderSize(const std::string& name) const {
    auto it = placeholderSizes_.find(name);
    return it == placeholderSizes_.end() ? kDefaultPlaceholder : it->second;
}

}  // namespace wok
