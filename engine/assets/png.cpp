#include "engine/assets/png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace wok {
namespace {

struct MemReader {
    const uint8_t* data;
    size_t size, pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<MemReader*>(png_get_io_ptr(png));
    if (n > r->size - r->pos) png_error(png, "truncated");
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
}

void onError(png_structp png, png_const_charp msg) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = msg ? msg : "error";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

}  // namespace

void premultiply(std::vector<uint8_t>& p) {
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        unsigned a = p[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c) p[i + c] = uint8_t((p[i + c] * a + 127) / 255);
    }
}

void unpremultiply(std::vector<uint8_t>& p) {
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        unsigned a = p[i + 3];
        if (a == 255 || a == 0) continue;
        for (int c = 0; c < 3; ++c) {
            unsigned v = (p[i + c] * 255u + a / 2) / a;
            p[i + c] = uint8_t(v > 255 ? 255 : v);
        }
    }
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "png: %s: %s\n", name.empty() ? "(memory)" : name.c_str(), why.c_str());
        return false;
    };
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG file");

    std::string why;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, onError, onWarning);
    if (!png) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    // Declared before setjmp so a longjmp leaves them in a defined state.
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    MemReader reader{bytes.data(), bytes.size(), 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail(why.empty() ? "corrupt" : why);
    }
    png_set_read_fn(png, &reader, readFromMemory);
    // libpng's own limits too, so no chunk asks for more than we allow.
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    if (w == 0 || h == 0 || w > (png_uint_32)kMaxPngSide || h > (png_uint_32)kMaxPngSide || !depthOk) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail("bad size or depth " + std::to_string(w) + "x" + std::to_string(h) + "@" +
                    std::to_string(depth));
    }

    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_read_update_info(png, info);

    size_t rowBytes = png_get_rowbytes(png, info);
    if (rowBytes != size_t(w) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        return fail("unexpected row layout");
    }
    pixels.resize(rowBytes * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    premultiply(pixels);
    out.width = int(w);
    out.height = int(h);
    out.rgba = std::move(pixels);
    return true;
}

void installPngDecoder() {
    TextureCache::instance().setDecoder(
        [](const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
            return decodePng(bytes, out, name);
        });
}

namespace {

bool writeRows(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, bool bottomUp) {
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * size_t(h) * 4) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "png: cannot write %s\n", path.c_str());
        return false;
    }
    std::string why;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &why, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    std::vector<png_const_bytep> rows(h);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        std::fprintf(stderr, "png: writing %s failed: %s\n", path.c_str(), why.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        int src = bottomUp ? h - 1 - y : y;
        rows[y] = rgba.data() + size_t(src) * size_t(w) * 4;
    }
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), png_uint_32(h));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    return writeRows(path, w, h, rgba, false);
}

bool writePngFlipped(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    return writeRows(path, w, h, rgba, true);
}

}  // namespace wok
