#include "engine/assets/png.h"
#include "engine/assets/texture_cache.h"

#include "engine/assets/png_rows.h"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>

namespace wok {
namespace {

void onError(png_structp png, png_const_charp msg) {
    auto* why = static_cast<std::string*>(png_get_error_ptr(png));
    if (why) *why = msg ? msg : "error";
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

}  // namespace

bool premultiplyRow(uint8_t* p, size_t n) { return png_rows::premultiply(png_rows::best(), p, p, n); }

void premultiply(std::vector<uint8_t>& p) { premultiplyRow(p.data(), p.size() / 4); }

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

namespace {

bool failed(const std::string& name, const std::string& why) {
    std::fprintf(stderr, "png: %s: %s\n", name.empty() ? "(memory)" : name.c_str(), why.c_str());
    return false;
}

uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

}  // namespace

bool depthFitsColour(int colour, int depth) {
    switch (colour) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2: case 4: case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

bool probePng(const std::vector<uint8_t>& head, const std::vector<uint8_t>& tail, int& width, int& height) {
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    if (head.size() < 33 || tail.size() < 12) return false;
    const uint8_t* h = head.data();
    if (std::memcmp(h, kSig, 8) != 0 || be32(h + 8) != 13 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    if (crc32(crc32(0, nullptr, 0), h + 12, 17) != be32(h + 29)) return false;
    uint32_t w = be32(h + 16), hh = be32(h + 20);
    int depth = h[24], colour = h[25];
    if (w == 0 || hh == 0 || w > uint32_t(kMaxPngSide) || hh > uint32_t(kMaxPngSide)) return false;
    if (!depthFitsColour(colour, depth) || h[26] != 0 || h[27] != 0 || h[28] > 1) return false;
    if (std::memcmp(tail.data() + tail.size() - 12, kEnd, 12) != 0) return false;  // cut short, or trailing bytes
    width = int(w);
    height = int(hh);
    return true;
}

namespace {

// Every chunk up to the end chunk fits in the file, and the end chunk is
// there. libpng sets aside a chunk's whole stated length before reading it,
// so a file of a hundred bytes could otherwise make it ask for up to 2 GiB;
// and it is not asked to read past the last row, so it would not see a file
// cut short after the image data.
bool chunksFit(const std::vector<uint8_t>& bytes) {
    for (size_t pos = 8; pos + 8 <= bytes.size();) {
        uint32_t len = be32(bytes.data() + pos);
        if (len > bytes.size() - pos - 8 || bytes.size() - pos - 8 - len < 4) return false;
        if (std::memcmp(bytes.data() + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + size_t(len);
    }
    return false;
}

}  // namespace

namespace {

// What the progressive reader's call-backs fill in.
struct Progress {
    std::string* why;
    std::vector<uint8_t> pixels;
    png_uint_32 w = 0, h = 0;
    size_t rowBytes = 0;
    bool interlaced = false, opaque = true, lastRow = false;
};

void onInfo(png_structp png, png_infop info) {
    auto* p = static_cast<Progress*>(png_get_progressive_ptr(png));
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    if (w == 0 || h == 0 || w > (png_uint_32)kMaxPngSide || h > (png_uint_32)kMaxPngSide || !depthOk) {
        *p->why = "bad size or depth " + std::to_string(w) + "x" + std::to_string(h) + "@" + std::to_string(depth);
        png_longjmp(png, 1);
    }
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    p->interlaced = interlace != PNG_INTERLACE_NONE;
    if (p->interlaced) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    p->rowBytes = png_get_rowbytes(png, info);
    if (p->rowBytes != size_t(w) * 4) {
        *p->why = "unexpected row layout";
        png_longjmp(png, 1);
    }
    p->w = w;
    p->h = h;
    p->pixels.assign(p->rowBytes * h, 0);
}

void onRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    auto* p = static_cast<Progress*>(png_get_progressive_ptr(png));
    if (y >= p->h) return;
    png_bytep dst = p->pixels.data() + size_t(y) * p->rowBytes;
    if (p->interlaced) {
        // Each pass adds to the rows before it; premultiplied once all are in.
        if (row) png_progressive_combine_row(png, dst, row);
    } else if (row) {
        std::memcpy(dst, row, p->rowBytes);
        p->opaque = premultiplyRow(dst, p->w) && p->opaque;  // while the row is still in the cache
    }
    if (y + 1 == p->h && (!p->interlaced || pass == 6)) {
        // The last row is in: whatever image data follows is not inflated.
        p->lastRow = true;
        png_longjmp(png, 1);
    }
}

bool takeRows(Progress& p, Image& out) {
    out.width = int(p.w);
    out.height = int(p.h);
    if (p.interlaced) p.opaque = premultiplyRow(p.pixels.data(), size_t(p.w) * p.h);
    out.rgba = std::move(p.pixels);
    out.opaque = p.opaque;
    return true;
}

}  // namespace

bool decodePngLibpng(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    auto fail = [&](const std::string& why) { return failed(name, why); };
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return fail("not a PNG file");
    if (!chunksFit(bytes)) return fail("a chunk runs past the end of the file, or there is no end chunk");

    std::string why;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, onError, onWarning);
    if (!png) return fail("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return fail("out of memory");
    }
    // Made before setjmp, and filled in only behind the pointer, so a longjmp leaves it defined.
    auto filled = std::make_unique<Progress>();
    Progress& p = *filled;
    p.why = &why;
    if (setjmp(png_jmpbuf(png))) {
        // An error, or the last row in (the reader is left there).
        png_destroy_read_struct(&png, &info, nullptr);
        return p.lastRow ? takeRows(p, out) : fail(why.empty() ? "corrupt" : why);
    }
    // The progressive reader, so that decoding stops at the last row: a
    // stream far longer than the rows need costs no more than the rows.
    png_set_progressive_read_fn(png, &p, onInfo, onRow, nullptr);
    // libpng's own limits too, so no chunk asks for more than we allow.
    png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    // The assets' checksums guard against nothing a bad picture could not do anyway.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    constexpr size_t kFeed = 64 * 1024;
    for (size_t pos = 0; pos < bytes.size(); pos += kFeed)
        png_process_data(png, info, const_cast<png_bytep>(bytes.data() + pos), std::min(kFeed, bytes.size() - pos));
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(p.rowBytes ? "not enough image data" : "no image data");  // the last row never came
}


namespace {

struct Inflater {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Inflater() { if (d) libdeflate_free_decompressor(d); }
};

// What the header chunk says of a picture this path reads.
struct FastHeader {
    uint32_t w = 0, h = 0;
    int bpp = 0;  // bytes a pixel: 3 for RGB, 4 for RGBA
};

bool readFastHeader(const std::vector<uint8_t>& bytes, FastHeader& header) {
    const uint8_t* p = bytes.data();
    if (bytes.size() < 33 || be32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    uint32_t w = be32(p + 16), h = be32(p + 20);
    int depth = p[24], colour = p[25];
    if (depth != 8 || (colour != 2 && colour != 6) || p[26] != 0 || p[27] != 0 || p[28] != 0) return false;
    if (w == 0 || h == 0 || w > uint32_t(kMaxPngSide) || h > uint32_t(kMaxPngSide)) return false;
    header = {w, h, colour == 6 ? 4 : 3};
    return true;
}

// The image data: one run of IDAT chunks, copied together only when split.
struct ImageData {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t> joined;
};

bool gatherImageData(const std::vector<uint8_t>& bytes, ImageData& idat) {
    const uint8_t* p = bytes.data();
    size_t size = bytes.size(), pos = 33;  // past the header chunk
    bool inIdat = false, ended = false;
    while (pos + 12 <= size) {
        uint32_t len = be32(p + pos);
        const uint8_t* type = p + pos + 4;
        if (len > size - pos - 12) return false;
        const uint8_t* data = p + pos + 8;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!inIdat && idat.data) return false;  // a second run
            inIdat = true;
            if (!idat.data) {
                idat.data = data;
                idat.size = len;
            } else {
                if (idat.joined.empty()) idat.joined.assign(idat.data, idat.data + idat.size);
                idat.joined.insert(idat.joined.end(), data, data + len);
            }
        } else {
            inIdat = false;
            if (std::memcmp(type, "IEND", 4) == 0) {
                ended = true;
                break;
            }
            if (std::memcmp(type, "tRNS", 4) == 0 || std::memcmp(type, "IHDR", 4) == 0) return false;
            if (!(type[0] & 0x20) && std::memcmp(type, "PLTE", 4) != 0) return false;  // unknown critical chunk
        }
        pos += 12 + size_t(len);
    }
    if (!ended || !idat.data) return false;
    if (!idat.joined.empty()) {
        idat.data = idat.joined.data();
        idat.size = idat.joined.size();
    }
    return true;
}

// The zlib wrapper: deflate, no preset dictionary; its trailing checksum is not read.
bool zlibWrapperFits(const ImageData& idat) {
    const uint8_t* z = idat.data;
    return idat.size >= 6 && (z[0] & 0x0f) == 8 && (z[0] >> 4) <= 7 && !(z[1] & 0x20) &&
           ((unsigned(z[0]) << 8) | z[1]) % 31 == 0;
}

bool inflateRows(const ImageData& idat, size_t rawSize, std::vector<uint8_t>& raw) {
    thread_local Inflater inflater;
    if (!inflater.d) return false;
    raw.resize(rawSize);
    size_t got = 0;
    return libdeflate_deflate_decompress(inflater.d, idat.data + 2, idat.size - 2, raw.data(), rawSize, &got) ==
               LIBDEFLATE_SUCCESS &&
           got == rawSize;
}

// An unfiltered row to its place in the picture: premultiplied (RGBA) or
// grown to RGBA. True when the row is opaque all through.
bool placeRow(png_rows::Path path, const uint8_t* row, uint8_t* dst, uint32_t w, int bpp) {
    if (bpp == 4) return png_rows::premultiply(path, row, dst, w);
    for (uint32_t x = 0; x < w; ++x) {
        dst[x * 4] = row[x * 3], dst[x * 4 + 1] = row[x * 3 + 1], dst[x * 4 + 2] = row[x * 3 + 2];
        dst[x * 4 + 3] = 255;
    }
    return true;
}

// Each row is unfiltered against the one above, still as inflated; the row
// above then moves to its place in the picture, its opacity and-ed into
// `opaque`. Moving never reaches the row just unfiltered (for RGBA `raw` is
// the picture's own buffer).
bool unfilterRows(const FastHeader& header, png_rows::Path path, std::vector<uint8_t>& raw,
                  std::vector<uint8_t>& pixels, bool& opaque) {
    const uint32_t w = header.w, h = header.h;
    const int bpp = header.bpp;
    const size_t stride = size_t(w) * size_t(bpp);
    const std::vector<uint8_t> zeros(stride, 0);
    auto rowAt = [&](uint32_t y) { return raw.data() + size_t(y) * (stride + 1) + 1; };
    auto place = [&](uint32_t y) {
        opaque = placeRow(path, rowAt(y), pixels.data() + size_t(y) * size_t(w) * 4, w, bpp) && opaque;
    };
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* row = rowAt(y);
        if (!png_rows::unfilter(path, row[-1], row, y ? rowAt(y - 1) : zeros.data(), stride, bpp)) return false;
        if (y) place(y - 1);
    }
    place(h - 1);
    return true;
}

// The common case of the game's art, read without libpng: 8-bit RGB or RGBA,
// not interlaced, no transparency chunk. The image data is inflated in one
// go by libdeflate (no stream checksum), then each row is unfiltered and
// premultiplied into the picture. False, with `out` untouched, for a file it
// does not handle and for one it cannot read: libpng reads those, and takes
// some this path refuses (an empty image data chunk after another chunk,
// more image data than the rows need).
bool decodeFast(const std::vector<uint8_t>& bytes, Image& out, png_rows::Path path) {
    FastHeader header;
    ImageData idat;
    if (!readFastHeader(bytes, header) || !gatherImageData(bytes, idat) || !zlibWrapperFits(idat)) return false;
    const size_t w = header.w, h = header.h;
    const size_t rawSize = (w * size_t(header.bpp) + 1) * h;
    // RGBA is inflated straight into the picture's own buffer (one filter
    // byte a row longer) and unfiltered there; RGB grows to RGBA, so it is
    // inflated beside it.
    std::vector<uint8_t> pixels, rawRgb;
    std::vector<uint8_t>& raw = header.bpp == 4 ? pixels : rawRgb;
    if (!inflateRows(idat, rawSize, raw)) return false;
    if (header.bpp == 3) pixels.resize(w * h * 4);
    bool opaque = true;
    if (!unfilterRows(header, path, raw, pixels, opaque)) return false;
    pixels.resize(w * h * 4);
    out.width = int(w);
    out.height = int(h);
    out.rgba = std::move(pixels);
    out.opaque = opaque;
    return true;
}

}  // namespace

bool decodePngLibdeflate(const std::vector<uint8_t>& bytes, Image& out) {
    return decodePngLibdeflate(bytes, out, png_rows::best());
}

bool decodePngLibdeflate(const std::vector<uint8_t>& bytes, Image& out, png_rows::Path path) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0 && decodeFast(bytes, out, path);
}

bool decodePng(const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
    return decodePngLibdeflate(bytes, out) || decodePngLibpng(bytes, out, name);
}

void installPngDecoder() {
    TextureCache::instance().setDecoder(
        [](const std::vector<uint8_t>& bytes, Image& out, const std::string& name) {
            return decodePng(bytes, out, name);
        },
        probePng);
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
