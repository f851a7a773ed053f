// PNG decoding speed on an art pack, one thread: every picture of the folder
// decoded from memory by libpng alone, by the engine's decoder (its
// libdeflate path, else libpng; its rows unfiltered and premultiplied by
// the vector code where the build has it, and once more by the plain code)
// and by libspng when configured with -DWOK_BENCH_SPNG=ON (Debian's
// libspng-dev), in turn, a few rounds. Prints which filters the pack's rows
// use, then milliseconds per megapixel (median round) for each decoder.
//
//   build/bench/bench_decode PACK_DIR [--rounds N]
//
// A pack of one filter: build/tools/make_art_pack DIR --filter paeth (none,
// sub, up, average).
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/assets/png.h"
#ifdef WOK_HAVE_SPNG
#include <spng.h>
#endif

using namespace wok;

namespace {

#ifdef WOK_HAVE_SPNG
// libspng, set up as the engine's decoder is: no checksums, rows premultiplied as they come.
bool decodePngSpng(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    auto fail = [&](const std::string& why) { std::fprintf(stderr, "spng: %s: %s\n", name.c_str(), why.c_str()); return false; };
    if (bytes.size() < 8 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return fail("not a PNG file");
    struct Ctx {
        spng_ctx* c;
        ~Ctx() { spng_ctx_free(c); }
    } ctx{spng_ctx_new(SPNG_CTX_IGNORE_ADLER32)};
    if (!ctx.c) return fail("out of memory");
    spng_ctx* c = ctx.c;
    auto err = [&](int e) { return fail(spng_strerror(e)); };
    int e;
    spng_set_crc_action(c, SPNG_CRC_USE, SPNG_CRC_USE);
    spng_set_image_limits(c, kMaxPngSide, kMaxPngSide);
    spng_set_chunk_limits(c, 8u << 20, 8u << 20);
    if ((e = spng_set_png_buffer(c, bytes.data(), bytes.size()))) return err(e);
    spng_ihdr ihdr{};
    if ((e = spng_get_ihdr(c, &ihdr))) return err(e);
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > uint32_t(kMaxPngSide) ||
        ihdr.height > uint32_t(kMaxPngSide) || !depthFitsColour(ihdr.color_type, ihdr.bit_depth))
        return fail("bad size or depth " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) + "@" +
                    std::to_string(ihdr.bit_depth));
    size_t size = 0;
    if ((e = spng_decoded_image_size(c, SPNG_FMT_RGBA8, &size))) return err(e);
    size_t rowBytes = size_t(ihdr.width) * 4;
    if (size != rowBytes * ihdr.height) return fail("unexpected row layout");
    std::vector<uint8_t> pixels(size);
    bool opaque = true;
    if (ihdr.interlace_method == 0) {
        if ((e = spng_decode_image(c, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)))
            return err(e);
        // Each row is premultiplied as it arrives, while it is still in the cache.
        for (uint32_t y = 0; y < ihdr.height; ++y) {
            uint8_t* row = pixels.data() + size_t(y) * rowBytes;
            e = spng_decode_row(c, row, rowBytes);
            if (e != 0 && !(e == SPNG_EOI && y + 1 == ihdr.height)) return err(e);
            opaque = premultiplyRow(row, ihdr.width) && opaque;
        }
    } else {
        if ((e = spng_decode_image(c, pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))) return err(e);
        opaque = premultiplyRow(pixels.data(), size_t(ihdr.width) * ihdr.height);
    }
    out.width = int(ihdr.width);
    out.height = int(ihdr.height);
    out.rgba = std::move(pixels);
    out.opaque = opaque;
    return true;
}
#endif

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Counts the filter types of a file's rows (8-bit RGB and RGBA, not
// interlaced: the own path's files) into rows[0..4]; false for other files.
bool countFilters(const std::vector<uint8_t>& f, long rows[5]) {
    if (f.size() < 33 || f[24] != 8 || (f[25] != 2 && f[25] != 6) || f[28] != 0) return false;
    const size_t w = be32(f.data() + 16), h = be32(f.data() + 20), stride = w * (f[25] == 6 ? 4 : 3);
    std::vector<uint8_t> idat;
    for (size_t pos = 33; pos + 12 <= f.size();) {
        const size_t len = be32(f.data() + pos);
        if (len > f.size() - pos - 12) return false;
        if (std::memcmp(f.data() + pos + 4, "IDAT", 4) == 0)
            idat.insert(idat.end(), f.begin() + long(pos + 8), f.begin() + long(pos + 8 + len));
        pos += 12 + len;
    }
    std::vector<uint8_t> raw((stride + 1) * h);
    uLongf n = uLongf(raw.size());
    if (uncompress(raw.data(), &n, idat.data(), uLong(idat.size())) != Z_OK && n != raw.size()) return false;
    for (size_t y = 0; y < h; ++y)
        if (raw[y * (stride + 1)] < 5) ++rows[raw[y * (stride + 1)]];
    return true;
}

bool decodeScalarRows(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    return decodePngLibdeflate(bytes, out, png_rows::Path::Scalar) || decodePngLibpng(bytes, out, name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_decode PACK_DIR [--rounds N]\n");
        return 2;
    }
    std::string dir = argv[1];
    int rounds = argc >= 4 && std::string(argv[2]) == "--rounds" ? std::max(1, std::atoi(argv[3])) : 5;
    std::vector<std::vector<uint8_t>> files;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.size() < 4 || n.compare(n.size() - 4, 4, ".png") != 0) continue;
            std::ifstream in(dir + "/" + n, std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ::closedir(d);
    }
    if (files.empty()) {
        std::fprintf(stderr, "bench_decode: no pictures in %s\n", dir.c_str());
        return 2;
    }
    struct Lib {
        const char* name;
        bool (*decode)(const std::vector<uint8_t>&, Image&, const std::string&);
    };
    const Lib libs[] = {
        {"libpng", decodePngLibpng},
        {"engine (libdeflate, else libpng)", decodePng},
        {"engine, plain rows", decodeScalarRows},
#ifdef WOK_HAVE_SPNG
        {"libspng", decodePngSpng},
#endif
    };
    double mp = 0;
    for (auto& f : files) {
        Image img;
        if (decodePngLibpng(f, img, "")) mp += double(img.width) * img.height / 1e6;
    }
    std::printf("%zu pictures, %.1f megapixels\n", files.size(), mp);
    long rows[5] = {}, others = 0;
    for (auto& f : files) others += !countFilters(f, rows);
    const long all = rows[0] + rows[1] + rows[2] + rows[3] + rows[4];
    static const char* kFilters[] = {"none", "sub", "up", "average", "paeth"};
    std::printf("rows by filter:");
    for (int k = 0; k < 5; ++k) std::printf(" %s %.1f%%", kFilters[k], all ? 100.0 * rows[k] / all : 0.0);
    std::printf(" (%ld files left to libpng)\n", others);
    for (int r = 0; r < rounds; ++r) {
        for (const Lib& l : libs) {
            static std::vector<double> times[4];  // by library
            auto t0 = std::chrono::steady_clock::now();
            bool ok = true;
            for (auto& f : files) {
                Image img;
                ok = l.decode(f, img, "") && ok;
            }
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            auto& t = times[&l - libs];
            t.push_back(ms / mp);
            if (r + 1 == rounds) {
                std::sort(t.begin(), t.end());
                std::printf("%s %.2f ms per megapixel%s\n", l.name, t[t.size() / 2], ok ? "" : " (some failed)");
            }
        }
    }
    return 0;
}
