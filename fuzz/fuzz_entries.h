// What each fuzz target does with one input, shared by the libFuzzer programs
// (fuzz/*_fuzzer.cpp) and the regression test that replays saved inputs
// (tests/fuzz_test.cpp), so a crash found by fuzzing is re-run by CI as is.
//
// Each entry feeds the bytes to one reader of outside files and checks what
// the reader promises about its result. It returns null when all is well, or
// a short description of the broken promise (the fuzz programs abort on it).
// A crash, a sanitizer report or a hang is a fault too, caught by the tool
// that runs the entry.
//
//   particlePlist      plist text -> config -> a running system (ticks, draws)
//   particleTexture    the bytes as an embedded picture (raw, base64, gzip+base64)
//   png                the PNG decoder
//   tiff               the TIFF decoder (embedded particle pictures)
//   settings           the settings file text, parsed and through the file
//   placeholderTable   the placeholder-size table file
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/engine.h"
#include "engine/assets/png.h"
#include "engine/assets/tiff.h"

namespace fuzz {

using Entry = const char* (*)(const uint8_t*, size_t);

// A scratch file for the readers that take a path, one per process.
inline std::string scratchPath(const char* what) {
    static const std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return dir + "/wok-fuzz-" + std::to_string(getpid()) + "-" + what;
}

inline bool writeFile(const std::string& path, const uint8_t* d, size_t n) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = n == 0 || std::fwrite(d, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

inline const char* checkImage(const wok::Image& img) {
    if (img.width <= 0 || img.height <= 0) return "decoded picture has no size";
    if (img.width > wok::kMaxPngSide || img.height > wok::kMaxPngSide) return "decoded picture over the side limit";
    if (img.rgba.size() != size_t(img.width) * size_t(img.height) * 4) return "pixel buffer does not match the size";
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            if (img.rgba[i + c] > img.rgba[i + 3]) return "pixels not premultiplied";
        if (img.opaque && img.rgba[i + 3] != 255) return "called opaque with a pixel that is not";
    }
    return nullptr;
}

// The PNG decoder as the game uses it: the header probe on the file's ends
// (what the texture cache reads first), the decoder (its own libdeflate path
// for 8-bit RGB and RGBA, libpng for the rest), and libpng alone, which must
// read the same pixels wherever both read the file, as must the own path's
// vector and plain rows. Then the same bytes as a
// picture file through the texture cache, with a decoding thread: the size
// comes from the probe, and the pixels match it or the picture is a placeholder.
inline const char* png(const uint8_t* d, size_t n) {
    std::vector<uint8_t> bytes(d, d + n);
    using Cache = wok::TextureCache;
    std::vector<uint8_t> head(bytes.begin(), bytes.begin() + std::min(n, Cache::kProbeHead));
    std::vector<uint8_t> tail(bytes.end() - std::min(n, Cache::kProbeTail), bytes.end());
    int pw = 0, ph = 0;
    bool probed = wok::probePng(head, tail, pw, ph);
    if (probed && (pw <= 0 || ph <= 0 || pw > wok::kMaxPngSide || ph > wok::kMaxPngSide))
        return "the probe gave a size out of range";

    wok::Image img;
    bool decoded = wok::decodePng(bytes, img, "fuzz");
    if (decoded) {
        if (const char* why = checkImage(img)) return why;
        if (probed && (img.width != pw || img.height != ph)) return "the decoded size is not the probe's";
        wok::Image ref;
        if (wok::decodePngLibpng(bytes, ref, "fuzz") &&
            (ref.width != img.width || ref.height != img.height || ref.rgba != img.rgba))
            return "the fast path and libpng read different pixels";
    }
    {
        wok::Image vector, plain;
        bool v = wok::decodePngLibdeflate(bytes, vector, wok::png_rows::Path::Vector);
        if (v != wok::decodePngLibdeflate(bytes, plain, wok::png_rows::Path::Scalar) || vector.rgba != plain.rgba ||
            vector.opaque != plain.opaque)
            return "the vector and the plain rows read different pixels";
    }

    static const std::string dir = [] {
        std::string p = scratchPath("pictures");
        ::mkdir(p.c_str(), 0700);
        return p;
    }();
    if (!writeFile(dir + "/fuzz.png", d, n)) return nullptr;
    auto& cache = Cache::instance();
    cache.reset();
    cache.setDecodeThreads(1);
    wok::installPngDecoder();
    wok::FileSystem::setAssetRoot(dir);
    const char* why = nullptr;
    {
        wok::Ptr<wok::Texture> t(cache.addImage("fuzz.png"));
        wok::Size size = t->getContentSize();
        if (probed && (size.width != pw || size.height != ph)) why = "the cache's size is not the probe's";
        bool placeholder = t->isPlaceholder();
        if (!why && !decoded && !placeholder) why = "a picture the decoder cannot read is no placeholder";
        if (!why && !placeholder && (t->image().width != int(size.width) || t->image().height != int(size.height)))
            why = "the cache's pixels are not of its size";
        if (!why && !placeholder && t->image().rgba != img.rgba) why = "the cache read other pixels";
        if (!why && placeholder && decoded && (!probed || (img.width == pw && img.height == ph)))
            why = "a picture the decoder reads became a placeholder";
    }
    cache.reset();
    wok::AutoreleasePool::drain();
    return why;
}

inline const char* tiff(const uint8_t* d, size_t n) {
    wok::Image img;
    std::vector<uint8_t> bytes(d, d + n);
    if (!wok::decodeTiff(bytes, img, "fuzz")) return nullptr;
    return checkImage(img);
}

inline std::string base64(const uint8_t* d, size_t n) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < n; i += 3) {
        uint32_t v = uint32_t(d[i]) << 16 | (i + 1 < n ? uint32_t(d[i + 1]) << 8 : 0) | (i + 2 < n ? d[i + 2] : 0);
        out += abc[v >> 18 & 63];
        out += abc[v >> 12 & 63];
        out += i + 1 < n ? abc[v >> 6 & 63] : '=';
        out += i + 2 < n ? abc[v & 63] : '=';
    }
    return out;
}

inline std::vector<uint8_t> gzip(const uint8_t* d, size_t n) {
    std::vector<uint8_t> out(compressBound(uLong(n)) + 64);
    z_stream zs{};
    if (deflateInit2(&zs, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    zs.next_in = const_cast<Bytef*>(d);
    zs.avail_in = uInt(n);
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : std::vector<uint8_t>{};
}

// The bytes three ways: as the base64 text itself, base64 of the raw bytes
// (an unpacked PNG or junk), and base64 of their gzip (the usual layout).
inline const char* particleTexture(const uint8_t* d, size_t n) {
    wok::Image img;
    if (wok::decodeEmbeddedTexture(std::string(reinterpret_cast<const char*>(d), n), img))
        if (const char* why = checkImage(img)) return why;
    img = {};
    if (wok::decodeEmbeddedTexture(base64(d, n), img))
        if (const char* why = checkImage(img)) return why;
    img = {};
    std::vector<uint8_t> z = gzip(d, n);
    if (!z.empty() && wok::decodeEmbeddedTexture(base64(z.data(), z.size()), img))
        if (const char* why = checkImage(img)) return why;
    return nullptr;
}

inline bool finite(wok::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline const char* particlePlist(const uint8_t* d, size_t n) {
    std::string xml(reinterpret_cast<const char*>(d), n);
    wok::ParticleConfig c = wok::parseParticlePlist(xml);
    if (c.maxParticles < 0 || c.maxParticles > wok::kMaxParticles) return "maxParticles outside the pool limit";
    if (c.emitterType != 0 && c.emitterType != 1) return "unknown emitter type";
    if (!(c.lifespan >= 0)) return "negative or NaN lifespan";
    wok::Ptr<wok::ParticleSystem> ps(wok::ParticleSystem::createWithConfig(c, "fuzz.plist"));
    if (!ps) return "no system for a config";
    ps->setPosition(100, 100);
    wok::NullRenderer r;
    const float frames[] = {1 / 60.f, 1 / 60.f, 0.5f, 1 / 60.f, 5.0f, 1 / 60.f, 1 / 60.f};
    for (float dt : frames) {
        ps->tick(dt);
        if (ps->getParticleCount() > size_t(c.maxParticles)) return "more live particles than the pool";
        ps->setPosition(ps->getPositionX() + 3, ps->getPositionY() - 2);  // a moving emitter
        r.beginFrame({1136, 640});
        ps->visit(r, wok::Affine());
        r.endFrame();
        if (r.quads > ps->getParticleCount()) return "drew more quads than live particles";
    }
    ps.reset();
    wok::AutoreleasePool::drain();
    return nullptr;
}

inline std::string serialise(const std::map<std::string, bool>& m) {
    std::string s;
    for (auto& [k, v] : m) s += k + "=" + (v ? "true" : "false") + "\n";
    return s;
}

inline const char* settings(const uint8_t* d, size_t n) {
    std::string text(reinterpret_cast<const char*>(d), n);
    auto m = wok::Settings::parse(text);
    for (auto& [k, v] : m)
        if (k.empty() || k.find_first_of("=\n\r") != std::string::npos) return "a key the file cannot hold";
    if (wok::Settings::parse(serialise(m)) != m) return "parsed values do not survive a write and a read";

    // Through the file: read, change one value, flush, read again.
    static const std::string path = scratchPath("settings.txt");
    if (!writeFile(path, d, n)) return nullptr;
    auto& s = wok::Settings::instance();
    s.setFilePath(path);
    for (auto& [k, v] : m)
        if (s.getBool(k, !v) != v) return "the file reads differently from its text";
    bool sound = !s.getBool("SoundOn", false);
    s.setBool("SoundOn", sound);
    if (!s.flush()) return nullptr;  // a full disk is not the reader's fault
    s.reload();
    if (s.getBool("SoundOn", !sound) != sound) return "a flushed value was lost";
    for (auto& [k, v] : m)
        if (k != "SoundOn" && s.getBool(k, !v) != v) return "a flush lost another value";
    return nullptr;
}

inline const char* placeholderTable(const uint8_t* d, size_t n) {
    static const std::string path = scratchPath("placeholders.tsv");
    if (!writeFile(path, d, n)) return nullptr;
    auto& cache = wok::TextureCache::instance();
    cache.reset();
    cache.loadPlaceholderTable(path);
    // Every name the file mentions gets a drawable size.
    std::string text(reinterpret_cast<const char*>(d), n);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, text.find('\t', start) < end ? text.find('\t', start) - start : end - start);
        wok::Size s = cache.placeholderSize(name);
        if (!(s.width > 0 && s.height > 0 && std::isfinite(s.width) && std::isfinite(s.height)))
            return "a placeholder size that cannot be drawn";
        start = end + 1;
    }
    cache.reset();
    return nullptr;
}

struct Target {
    const char* name;  // folder name under fuzz/corpus/ and tests/data/fuzz/
    Entry entry;
};

inline const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"particle_plist", particlePlist}, {"particle_texture", particleTexture}, {"png", png},
        {"tiff", tiff},                    {"settings", settings},
        {"placeholder_table", placeholderTable},
    };
    return all;
}

}  // namespace fuzz
