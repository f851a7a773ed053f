/*
 * Measures label text and draws it into white textures with SDL2_ttf, through two functions handed
 * to Label as its backend. A label's font name becomes a file, the file and a rounded pixel size
 * become an open font, and measuring and drawing both start from that font, so they agree on line
 * spacing. One shared FontState, used without a lock, remembers names, open fonts and files that
 * failed. Installing starts SDL2_ttf before the backend is set; shutting down closes the fonts
 * before quitting it.
 */
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/assets/texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/png.h"
#include "engine/core/texture.h"
#include "engine/render/label.h"

namespace wok {

namespace {

constexpr int kMaxTextSide = 4096;

struct FontState {
    bool started = false;
    std::string fallback = kFallbackFont;
    // Owned here and closed only at shutdown; a null marks a size that did not open.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, std::string> resolved;  // label font name -> file used ("" none)
    std::set<std::string> failedFiles;
};

FontState& state() {
    static FontState s;
    return s;
}

// A trial open at size 12; a failure is remembered, so the file is not tried again until the
// fallback changes or the backend shuts down.
bool opens(const std::string& path) {
    if (path.empty() || state().failedFiles.count(path)) return false;
    TTF_Font* f = TTF_OpenFont(path.c_str(), 12);
    if (!f) {
        state().failedFiles.insert(path);
        return false;
    }
    TTF_CloseFont(f);
    return true;
}

const std::string& resolve(const std::string& name) {
    FontState& s = state();
    std::string key = FileSystem::getAssetRoot() + '\n' + name;  // the same name may sit in another root
    auto it = s.resolved.find(key);
    if (it != s.resolved.end()) return it->second;
    std::string path;
    if (auto p = FileSystem::fullPath(name); p && opens(*p)) {
        path = *p;
    } else if (opens(s.fallback)) {
        path = s.fallback;
        if (!name.empty()) std::fprintf(stderr, "fonts: %s: missing or unreadable; using %s\n", name.c_str(), path.c_str());
    } else {
        std::fprintf(stderr, "fonts: %s: no usable font; labels draw as boxes\n", name.c_str());
    }
    // An empty path is stored too, which keeps the log to one line per name. The returned
    // reference lasts until the map is cleared.
    return s.resolved.emplace(key, path).first->second;
}

TTF_Font* fontFor(const std::string& name, float size) {
    const std::string& path = resolve(name);
    if (path.empty()) return nullptr;
    // Sizes that round alike share one font: 17.6 and 18.2 both open at 18.
    int px = std::clamp(int(std::lround(size)), 1, 512);
    auto key = std::make_pair(path, px);
    FontState& s = state();
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    s.fonts[key] = f;  // a null is kept too, so a bad size is not retried each frame
    return f;
}

std::vector<std::string> lines(const std::string& text) {
    // Starts with one line, so empty text still measures one line high.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n') out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

Size measure(const std::string& text, const std::string& font, float size) {
    TTF_Font* f = fontFor(font, size);
    auto ls = lines(text);
    // The estimate counts bytes, line breaks included: "ab\ncd" at size 20 gives 55 by 48.
    if (!f) return Size(0.55f * size * float(text.size()), 1.2f * size * float(ls.size()));
    int widest = 0;
    for (auto& l : ls) {
        int w = 0, h = 0;
        if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    // Must match the step in rasterise, or lines would fall outside the measured height.
    int skip = std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
    return Size(float(std::min(widest, kMaxTextSide)), float(std::min(skip * int(ls.size()), kMaxTextSide)));
}

Texture* rasterise(const std::string& text, const std::string& font, float size, TextHAlign align) {
    TTF_Font* f = fontFor(font, size);
    if (!f) return nullptr;
    Size total = measure(text, font, size);
    int W = std::max(1, int(total.width)), H = std::max(1, int(total.height));
    int skip = std::max(TTF_FontLineSkip(f), TTF_FontHeight(f));
    Image img;
    img.width = W;
    img.height = H;
    img.rgba.assign(size_t(W) * size_t(H) * 4, 0);
    int y = 0;
    for (auto& l : lines(text)) {
        if (!l.empty() && y < H) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* c = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (c && SDL_LockSurface(c) == 0) {
                int w = std::min(c->w, W);
                // A 40 pixel line in a 100 pixel image starts at 30 centred, 60 right-aligned; a
                // line cut to the full width starts at 0.
                int x = align == TextHAlign::Center ? (W - w) / 2 : align == TextHAlign::Right ? W - w : 0;
                int rows = std::min(c->h, H - y);
                // Copied row by row, since a surface's pitch may exceed its width in bytes.
                for (int r = 0; r < rows; ++r)
                    std::memcpy(&img.rgba[(size_t(y + r) * size_t(W) + size_t(x)) * 4],
                                static_cast<const uint8_t*>(c->pixels) + size_t(r) * size_t(c->pitch), size_t(w) * 4);
                SDL_UnlockSurface(c);
            }
            if (c) SDL_FreeSurface(c);
            if (s) SDL_FreeSurface(s);
        }
        y += skip;
    }
    premultiply(img.rgba);
    return Texture::createWithImage("(label) " + text.substr(0, 40), std::move(img));
}

}  // namespace

bool installTtfLabelBackend() {
    FontState& s = state();
    if (!s.started) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            std::fprintf(stderr, "fonts: SDL2_ttf did not start: %s\n", TTF_GetError());
            return false;
        }
        s.started = true;
    }
    Label::setBackend({measure, rasterise});
    return true;
}

void shutdownTtfLabelBackend() {
    FontState& s = state();
    for (auto& [key, f] : s.fonts)
        if (f) TTF_CloseFont(f);
    s.fonts.clear();
    s.resolved.clear();
    s.failedFiles.clear();
    Label::setBackend({});
    if (s.started) {
        TTF_Quit();
        s.started = false;
    }
}

std::string resolvedFontPath(const std::string& fontFile) {
    // Resolving before SDL2_ttf runs would fail to open files and remember them as unusable.
    if (!state().started) return "";
    return resolve(fontFile);
}

void setFallbackFontPath(const std::string& path) {
    FontState& s = state();
    s.fallback = path;
    // Open fonts can stay, being keyed by file and not by label name.
    s.resolved.clear();  // names resolve again against the new fallback
    s.failedFiles.clear();
}

}  // namespace wok
