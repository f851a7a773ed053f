// Pictures decoded on worker threads: the size comes from the file's header
// at once, whatever needs the pixels waits for that picture alone, broken
// files still end as placeholders, the decoder's own fast path reads what
// libpng reads, and a picture's CPU copy goes once the GPU has it.
#include <dirent.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/png.h"
#include "engine/engine.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/compare.h"
#include "harness/harness.h"
#include "harness/pixels.h"

using namespace wok;

namespace {

// A folder of pictures for one test.
class TempDir {
public:
    TempDir() {
        std::string pattern = test::tempDir() + "decode-XXXXXX";
        if (char* d = ::mkdtemp(pattern.data())) dir_ = d;
    }
    ~TempDir() {
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') std::remove((dir_ + "/" + e->d_name).c_str());
            ::closedir(d);
        }
        ::rmdir(dir_.c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Straight-alpha pixels with every value different enough to tell rows,
// columns and channels apart; alpha runs through 0, partial and 255.
std::vector<uint8_t> pattern(int w, int h, int channels) {
    std::vector<uint8_t> px(size_t(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                uint8_t v = uint8_t(x * 37 + y * 91 + c * 53 + (x * y) % 7);
                if (c == 3) v = (x + y) % 5 == 0 ? 0 : (x + y) % 5 == 1 ? 255 : v;
                px[(size_t(y) * w + x) * channels + c] = v;
            }
    return px;
}

// Any kind of PNG file, written by libpng: colour type, bit depth, interlacing,
// a transparency chunk (grey, RGB and palette files), the filters to use.
struct Kind {
    int w, h, colour, depth;
    bool interlace = false, trns = false;
    int filters = PNG_ALL_FILTERS;
    size_t idat = 8192;  // the most image data a chunk holds
};

bool writeKind(const std::string& path, const Kind& k) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_filter(png, 0, k.filters);
    png_set_compression_buffer_size(png, k.idat);
    png_set_IHDR(png, info, k.w, k.h, k.depth, k.colour, k.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const int channels = k.colour == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : k.colour == PNG_COLOR_TYPE_RGB ? 3
                         : k.colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (k.colour == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < (1 << k.depth); ++i)
            palette.push_back({png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 73)});
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (k.trns) {
            for (int i = 0; i < (1 << k.depth) && i < 5; ++i) alphas.push_back(png_byte(i * 60));
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        }
    } else if (k.trns) {
        png_color_16 key{};
        key.red = key.green = key.blue = key.gray = 1;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    const size_t rowBytes = (size_t(k.w) * channels * k.depth + 7) / 8;
    std::vector<uint8_t> px = k.depth == 8 ? pattern(k.w, k.h, channels) : std::vector<uint8_t>(rowBytes * k.h);
    if (k.depth != 8)
        for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 131 + (i / rowBytes) * 29 + (i % 7) * 3);
    std::vector<png_bytep> rows(k.h);
    for (int y = 0; y < k.h; ++y) rows[y] = px.data() + y * rowBytes;
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// An 8-bit PNG written by libpng with the given filter set, colour type and IDAT size.
bool writeWith(const std::string& path, int w, int h, int colour, int filters, size_t idatSize, bool interlace = false) {
    return writeKind(path, {w, h, colour, 8, interlace, false, filters, idatSize});
}

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A PNG file: the header, these chunks (checksums written) and the end chunk.
std::vector<uint8_t> pngFile(int w, int h, int colour,
                             const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be = [&](uint32_t v) { for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s)); };
    auto chunk = [&](const std::string& type, const std::vector<uint8_t>& data) {
        be(uint32_t(data.size()));
        size_t start = b.size();
        b.insert(b.end(), type.begin(), type.end());
        b.insert(b.end(), data.begin(), data.end());
        be(uint32_t(crc32(0, b.data() + start, uInt(b.size() - start))));
    };
    std::vector<uint8_t> header;
    for (uint32_t v : {uint32_t(w), uint32_t(h)})
        for (int s = 24; s >= 0; s -= 8) header.push_back(uint8_t(v >> s));
    header.insert(header.end(), {8, uint8_t(colour), 0, 0, 0});
    chunk("IHDR", header);
    for (const auto& [type, data] : chunks) chunk(type, data);
    chunk("IEND", {});
    return b;
}

// A zlib stream of these bytes.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> z(compressBound(uLong(raw.size())));
    uLongf n = uLongf(z.size());
    if (compress(z.data(), &n, raw.data(), uLong(raw.size())) != Z_OK) return {};
    z.resize(n);
    return z;
}

// A decoder whose pictures named "slow*" wait until the gate opens (or 5 s pass).
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::atomic<int> started{0};
    void release() {
        std::lock_guard<std::mutex> l(m);
        open = true;
        cv.notify_all();
    }
    void pass() {
        ++started;
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, std::chrono::seconds(5), [&] { return open; });
    }
};

// Files "slow-W-H" / "fast-W-H": the probe reads the size from the name and
// the decode gives a solid picture of it.
void installGatedDecoder(Gate& gate) {
    TextureCache::instance().setDecoder(
        [&gate](const std::vector<uint8_t>& bytes, Image& out, const std::string&) {
            std::string s(bytes.begin(), bytes.end());
            int w = 0, h = 0;
            char kind[8] = {};
            if (std::sscanf(s.c_str(), "%4[a-z]-%d-%d", kind, &w, &h) != 3) return false;
            if (std::string(kind) == "slow") gate.pass();
            out.width = w;
            out.height = h;
            out.rgba.assign(size_t(w) * h * 4, 200);
            return true;
        },
        [](const std::vector<uint8_t>& head, const std::vector<uint8_t>&, int& w, int& h) {
            std::string s(head.begin(), head.end());
            char kind[8] = {};
            return std::sscanf(s.c_str(), "%4[a-z]-%d-%d", kind, &w, &h) == 3;
        });
}

struct Fixture {
    test::Harness h;
    TempDir dir;
    Fixture() { FileSystem::setAssetRoot(dir.dir()); }
    ~Fixture() {
        TextureCache::instance().setDecodeThreads(-1);  // the default again
        TextureCache::instance().reset();
    }
};

using Clock = std::chrono::steady_clock;

}  // namespace

// The decoder's own path (libdeflate and our unfiltering) against libpng,
// pixel for pixel, over every filter, both colour types it takes, split image
// data, one-pixel sides; files it leaves to libpng come out the same too.
TEST(PngDecode, TheFastPathReadsExactlyWhatLibpngReads) {
    TempDir dir;
    struct Case { int w, h, colour, filters; size_t idat; bool interlace; };
    const Case cases[] = {
        {37, 23, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_SUB, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_UP, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_AVG, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH, 8192, false},
        {64, 48, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 64, false},  // many IDAT chunks
        {1, 9, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192, false},
        {9, 1, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB, PNG_FILTER_AVG, 8192, false},
        {37, 23, PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH, 8192, false},
        {33, 17, PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, 100, false},
        {20, 20, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_ALL_FILTERS, 8192, false},  // left to libpng
        {20, 20, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192, true},   // interlaced: libpng
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string path = dir.path("case" + std::to_string(n++) + ".png");
        ASSERT_TRUE(writeWith(path, c.w, c.h, c.colour, c.filters, c.idat, c.interlace));
        std::vector<uint8_t> bytes = readAll(path);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " colour " + std::to_string(c.colour) +
                     " filters " + std::to_string(c.filters));
        const bool own = c.colour != PNG_COLOR_TYPE_GRAY_ALPHA && !c.interlace;  // the libdeflate path's kind
        Image fast, slow;
        ASSERT_EQ(decodePngLibdeflate(bytes, fast), own);
        if (!own) {
            ASSERT_TRUE(decodePng(bytes, fast));
        }
        ASSERT_TRUE(decodePngLibpng(bytes, slow));
        EXPECT_EQ(fast.width, c.w);
        EXPECT_EQ(fast.height, c.h);
        EXPECT_TRUE(test::samePixels(slow.rgba, fast.rgba, slow.width));
        EXPECT_EQ(fast.opaque, slow.opaque);
        EXPECT_EQ(fast.opaque, c.colour == PNG_COLOR_TYPE_RGB);
        // Premultiplied: no colour above its alpha.
        for (size_t i = 0; i + 3 < fast.rgba.size(); i += 4)
            for (int k = 0; k < 3; ++k) ASSERT_LE(fast.rgba[i + k], fast.rgba[i + 3]);
    }
}

// Damage the fast path must refuse (and not read past): cut image data, a bad
// filter byte, a chunk longer than the file, a missing end, a zlib stream
// that is not deflate. None decodes, none crashes.
TEST(PngDecode, BrokenFilesAreRefusedByTheFastPath) {
    TempDir dir;
    ASSERT_TRUE(writeWith(dir.path("ok.png"), 40, 30, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_SUB, 8192));
    const std::vector<uint8_t> good = readAll(dir.path("ok.png"));
    size_t idat = 33;  // the first chunk after the header is the image data here
    ASSERT_EQ(std::string(good.begin() + long(idat) + 4, good.begin() + long(idat) + 8), "IDAT");
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    const std::vector<std::vector<uint8_t>> broken = {
        with([&](auto& b) { b.resize(b.size() - 40); }),                       // cut short
        with([&](auto& b) { b[idat + 8] = 0x78; b[idat + 9] = 0x00; }),          // zlib header check fails
        with([&](auto& b) { b[idat + 8] = 0x79; }),                              // not deflate
        with([&](auto& b) { b[idat] = 0x7f; }),                                  // chunk longer than the file
        with([&](auto& b) { b.resize(b.size() - 12); }),                         // no end chunk
        with([&](auto& b) { for (size_t i = idat + 12; i < idat + 40; ++i) b[i] ^= 0x5a; }),  // garbled data
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        Image img;
        EXPECT_FALSE(decodePngLibdeflate(broken[i], img));
        EXPECT_FALSE(decodePng(broken[i], img));
    }
    // A filter type past 4 in an otherwise sound stream.
    {
        std::vector<uint8_t> raw(size_t(30) * (40 * 4 + 1), 0);
        raw[0] = 5;
        std::vector<uint8_t> z(compressBound(uLong(raw.size())));
        uLongf zn = uLongf(z.size());
        ASSERT_EQ(compress(z.data(), &zn, raw.data(), uLong(raw.size())), Z_OK);
        std::vector<uint8_t> b(good.begin(), good.begin() + long(idat));
        auto be = [&](uint32_t v) { for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s)); };
        be(uint32_t(zn));
        for (char c : std::string("IDAT")) b.push_back(uint8_t(c));
        b.insert(b.end(), z.begin(), z.begin() + long(zn));
        be(0);  // checksums are not read
        std::vector<uint8_t> end = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
        b.insert(b.end(), end.begin(), end.end());
        Image img;
        EXPECT_FALSE(decodePngLibdeflate(b, img));
        EXPECT_FALSE(decodePng(b, img));
    }
}

// Odd files the libdeflate path refuses but libpng reads: the picture is
// libpng's, through the decoder and through the cache, never a placeholder.
TEST(PngDecode, WhatTheOwnPathRefusesLibpngStillReads) {
    Fixture f;
    installPngDecoder();
    const int w = 5, h = 3;
    const std::vector<uint8_t> px = pattern(w, h, 4);
    std::vector<uint8_t> rows;  // filter 0 on every row
    for (int y = 0; y < h; ++y) {
        rows.push_back(0);
        rows.insert(rows.end(), px.begin() + y * w * 4, px.begin() + (y + 1) * w * 4);
    }
    std::vector<uint8_t> oneRowMore = rows;
    oneRowMore.insert(oneRowMore.end(), size_t(w) * 4 + 1, 0);
    std::vector<uint8_t> want = px;
    premultiply(want);
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"an empty image data chunk after a text chunk",
         pngFile(w, h, PNG_COLOR_TYPE_RGB_ALPHA, {{"IDAT", deflated(rows)}, {"tEXt", {'k', 0, 'v'}}, {"IDAT", {}}})},
        {"more image data than the rows need", pngFile(w, h, PNG_COLOR_TYPE_RGB_ALPHA, {{"IDAT", deflated(oneRowMore)}})},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image own, img;
        ASSERT_FALSE(decodePngLibdeflate(c.bytes, own));
        ASSERT_TRUE(decodePng(c.bytes, img));
        EXPECT_EQ(img.width, w);
        EXPECT_EQ(img.height, h);
        EXPECT_TRUE(test::samePixels(want, img.rgba, w));
        std::string name = "odd" + std::to_string(n++) + ".png";
        writeAll(f.dir.path(name), c.bytes);
        Texture* t = TextureCache::instance().addImage(name);
        EXPECT_FALSE(t->isPlaceholder());
        EXPECT_TRUE(test::samePixels(want, t->image().rgba, w));
    }
}

namespace {

// libpng's own reading of a file, the plainest way (every row at once with
// the sequential reader, 16 bits cut to 8, then premultiplied), for comparing.
struct Bytes {
    const std::vector<uint8_t>* b;
    size_t pos = 0;
};

bool referenceDecode(const std::vector<uint8_t>& bytes, Image& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Bytes in{&bytes};
    std::vector<uint8_t> px;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &in, [](png_structp p, png_bytep to, size_t n) {
        auto* r = static_cast<Bytes*>(png_get_io_ptr(p));
        if (n > r->b->size() - r->pos) png_error(p, "cut short");
        std::memcpy(to, r->b->data() + r->pos, n);
        r->pos += n;
    });
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    px.resize(size_t(w) * h * 4);
    for (png_uint_32 y = 0; y < h; ++y) rows.push_back(px.data() + size_t(y) * w * 4);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    out.width = int(w);
    out.height = int(h);
    out.opaque = premultiplyRow(px.data(), size_t(w) * h);
    out.rgba = std::move(px);
    return true;
}

}  // namespace

// Every kind of file the decoder meets gives libpng's pixels, whichever path
// reads it: grey, grey and alpha, RGB, RGBA, palettes, every bit depth, with
// and without a transparency chunk, interlaced or not, down to one pixel.
TEST(PngDecode, EveryKindOfFileGivesLibpngsPixels) {
    TempDir dir;
    std::vector<Kind> kinds;
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 5}, {37, 23}};
    struct ColourDepths { int colour; std::vector<int> depths; };
    const ColourDepths colours[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},   {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
        {PNG_COLOR_TYPE_RGB, {8, 16}},             {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},
    };
    for (auto [w, h] : sizes)
        for (const auto& c : colours)
            for (int depth : c.depths)
                for (bool interlace : {false, true})
                    for (bool trns : {false, true}) {
                        if (trns && (c.colour == PNG_COLOR_TYPE_GRAY_ALPHA || c.colour == PNG_COLOR_TYPE_RGB_ALPHA))
                            continue;
                        kinds.push_back({w, h, c.colour, depth, interlace, trns});
                    }
    for (const Kind& k : kinds) {
        std::string what = std::to_string(k.w) + "x" + std::to_string(k.h) + " colour " + std::to_string(k.colour) +
                           " depth " + std::to_string(k.depth) + (k.interlace ? " interlaced" : "") +
                           (k.trns ? " tRNS" : "");
        SCOPED_TRACE(what);
        ASSERT_TRUE(writeKind(dir.path("k.png"), k));
        std::vector<uint8_t> bytes = readAll(dir.path("k.png"));
        Image want, got;
        ASSERT_TRUE(referenceDecode(bytes, want));
        ASSERT_TRUE(decodePng(bytes, got));
        EXPECT_EQ(got.width, k.w);
        EXPECT_EQ(got.height, k.h);
        EXPECT_TRUE(got.rgba == want.rgba);
        EXPECT_EQ(got.opaque, want.opaque);
    }
}

// The own path's two ways with rows, plain and vector, give libpng's pixels
// on every filter type, for RGB and RGBA, at widths that leave every tail
// of a vector step; and premultiplying gives c * a / 255 rounded for every
// colour and alpha, both ways.
TEST(PngDecode, BothWaysWithRowsGiveLibpngsPixelsForEveryFilter) {
    TempDir dir;
    const std::pair<const char*, int> filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB},
                                                   {"up", PNG_FILTER_UP},     {"average", PNG_FILTER_AVG},
                                                   {"paeth", PNG_FILTER_PAETH}, {"all", PNG_ALL_FILTERS}};
    for (auto [filterName, filter] : filters)
        for (int colour : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA})
            for (int w : {1, 2, 3, 4, 5, 7, 16, 17, 33, 67}) {
                SCOPED_TRACE(std::string(filterName) + " colour " + std::to_string(colour) + " width " +
                             std::to_string(w));
                ASSERT_TRUE(writeWith(dir.path("f.png"), w, 6, colour, filter, 8192));
                std::vector<uint8_t> bytes = readAll(dir.path("f.png"));
                Image want;
                ASSERT_TRUE(referenceDecode(bytes, want));
                for (png_rows::Path path : {png_rows::Path::Scalar, png_rows::Path::Vector}) {
                    SCOPED_TRACE(path == png_rows::Path::Scalar ? "scalar" : "vector");
                    Image got;
                    ASSERT_TRUE(decodePngLibdeflate(bytes, got, path));
                    EXPECT_TRUE(got.rgba == want.rgba);
                    EXPECT_EQ(got.opaque, want.opaque);
                }
            }
    std::vector<uint8_t> px;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) px.insert(px.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c ^ a), uint8_t(a)});
    for (png_rows::Path path : {png_rows::Path::Scalar, png_rows::Path::Vector}) {
        std::vector<uint8_t> out(px.size());
        EXPECT_FALSE(png_rows::premultiply(path, px.data(), out.data(), px.size() / 4));
        for (size_t i = 0; i < px.size(); i += 4)
            for (int k = 0; k < 4; ++k) {
                const unsigned a = px[i + 3];
                ASSERT_EQ(out[i + k], k == 3 ? a : (px[i + k] * a + 127) / 255) << i / 4 << " channel " << k;
            }
        std::vector<uint8_t> opaque(4 * 7, 255);
        EXPECT_TRUE(png_rows::premultiply(path, opaque.data(), opaque.data(), 7));
    }
}

namespace {

// A 4096 x 4096 RGBA file of clear rows whose one zlib stream goes on for
// `times` the length the rows need, made of byte-aligned pieces that each
// inflate to 1 MiB of zeros.
std::vector<uint8_t> longStreamFile(int times) {
    const size_t side = 4096, rows = side * (side * 4 + 1), piece = 1u << 20;
    std::vector<uint8_t> zeros(piece, 0), part(piece);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    z.next_in = zeros.data();
    z.avail_in = uInt(piece);
    z.next_out = part.data();
    z.avail_out = uInt(part.size());
    deflate(&z, Z_FULL_FLUSH);  // no reference to what came before: the piece repeats as it is
    part.resize(part.size() - z.avail_out);
    std::vector<uint8_t> end(64);
    z.next_out = end.data();
    z.avail_out = uInt(end.size());
    deflate(&z, Z_FINISH);
    end.resize(end.size() - z.avail_out);
    deflateEnd(&z);
    std::vector<uint8_t> stream = {0x78, 0xda};
    const size_t pieces = (rows + piece - 1) / piece * size_t(times);
    for (size_t i = 0; i < pieces; ++i) stream.insert(stream.end(), part.begin(), part.end());
    stream.insert(stream.end(), end.begin(), end.end());
    stream.insert(stream.end(), {0, 0, 0, 0});  // the stream checksum is not read
    return pngFile(int(side), int(side), PNG_COLOR_TYPE_RGB_ALPHA, {{"IDAT", stream}});
}

}  // namespace

// A picture whose image data goes on far past its last row costs what its
// rows cost: through the cache it decodes (clear, at its size) about as soon
// as a file of the right length, instead of holding a worker while the rest
// of the stream is inflated (14.7 s at 100 times).
TEST(PngDecode, ImageDataLongerThanTheRowsNeedCostsOnlyTheRows) {
    Fixture f;
    installPngDecoder();
    for (int times : {10, 100}) {
        SCOPED_TRACE(times);
        const std::string name = "long" + std::to_string(times) + ".png";
        writeAll(f.dir.path(name), longStreamFile(times));
        auto t0 = Clock::now();
        Texture* t = TextureCache::instance().addImage(name);
        ASSERT_FALSE(t->isPlaceholder());
        const auto took = Clock::now() - t0;
        ASSERT_EQ(t->image().rgba.size(), size_t(4096) * 4096 * 4);
        EXPECT_TRUE(std::all_of(t->image().rgba.begin(), t->image().rgba.end(), [](uint8_t v) { return v == 0; }));
        // A generous bound against a hang (the rows alone take about a tenth of it).
        EXPECT_LT(took, std::chrono::seconds(3));
        TextureCache::instance().reset();
    }
}

// The probe gives the header's size, and only for a file that is whole at both ends.
TEST(PngDecode, TheProbeReadsTheHeaderAndWantsTheEnd) {
    TempDir dir;
    ASSERT_TRUE(writeWith(dir.path("p.png"), 321, 123, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192));
    std::vector<uint8_t> b = readAll(dir.path("p.png"));
    auto probe = [](std::vector<uint8_t> head, std::vector<uint8_t> tail) {
        int w = 0, h = 0;
        bool ok = probePng(head, tail, w, h);
        return ok ? std::to_string(w) + "x" + std::to_string(h) : std::string("no");
    };
    std::vector<uint8_t> head(b.begin(), b.begin() + 64), tail(b.end() - 16, b.end());
    EXPECT_EQ(probe(head, tail), "321x123");
    auto flip = [](std::vector<uint8_t> v, size_t i) { v[i] ^= 1; return v; };
    EXPECT_EQ(probe(flip(head, 0), tail), "no");   // signature
    EXPECT_EQ(probe(flip(head, 17), tail), "no");  // width without its checksum
    EXPECT_EQ(probe(flip(head, 30), tail), "no");  // the header's checksum
    EXPECT_EQ(probe(head, flip(tail, 10)), "no");  // no end chunk
    EXPECT_EQ(probe({head.begin(), head.begin() + 32}, tail), "no");
}

// A picture's size is there as soon as the sprite is made; its pixels come from a
// worker, and whatever asks for them waits for that one picture only.
TEST(TextureDecode, SizeAtOnceAndPixelsWaitForTheirOwnDecodeOnly) {
    Fixture f;
    Gate gate;
    installGatedDecoder(gate);
    TextureCache::instance().setDecodeThreads(2);
    writeAll(f.dir.path("slow.png"), {'s', 'l', 'o', 'w', '-', '3', '0', '-', '2', '0'});
    writeAll(f.dir.path("fast.png"), {'f', 'a', 's', 't', '-', '7', '-', '5'});
    Sprite* slow = Sprite::create("slow.png");
    Sprite* fast = Sprite::create("fast.png");
    EXPECT_EQ(slow->getContentSize(), Size(30, 20));
    EXPECT_EQ(fast->getContentSize(), Size(7, 5));
    EXPECT_TRUE(slow->getTexture()->isLoading());
    auto t0 = Clock::now();
    EXPECT_EQ(fast->getTexture()->image().rgba.size(), size_t(7 * 5 * 4));
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));  // did not wait for the gated picture
    EXPECT_TRUE(slow->getTexture()->isLoading());
    gate.release();
    EXPECT_EQ(slow->getTexture()->image().rgba.size(), size_t(30 * 20 * 4));
    EXPECT_FALSE(slow->getTexture()->isPlaceholder());
}

// With every worker busy, a picture still queued is decoded by the thread that
// needs it, at once, instead of waiting its turn.
TEST(TextureDecode, AQueuedPictureIsDecodedByTheThreadThatNeedsIt) {
    Fixture f;
    Gate gate;
    installGatedDecoder(gate);
    TextureCache::instance().setDecodeThreads(1);
    writeAll(f.dir.path("slow.png"), {'s', 'l', 'o', 'w', '-', '4', '-', '4'});
    writeAll(f.dir.path("fast.png"), {'f', 'a', 's', 't', '-', '6', '-', '6'});
    Texture* slow = TextureCache::instance().addImage("slow.png");
    for (int i = 0; i < 500 && gate.started == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(gate.started, 1);  // the one worker is held up
    Texture* fast = TextureCache::instance().addImage("fast.png");
    auto t0 = Clock::now();
    EXPECT_TRUE(fast->finishLoading());
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    EXPECT_TRUE(slow->isLoading());
    gate.release();
    EXPECT_TRUE(slow->finishLoading());
}

// Missing, foreign, cut-short and broken-bodied files: each still ends as a
// placeholder. Those whose header cannot be trusted take the table's size at
// once, as before; one whose header and end are sound keeps the header's size.
TEST(TextureDecode, BrokenPicturesEndAsPlaceholders) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    ASSERT_TRUE(writeWith(f.dir.path("good.png"), 40, 30, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_SUB, 8192));
    std::vector<uint8_t> good = readAll(f.dir.path("good.png"));
    std::vector<uint8_t> cut(good.begin(), good.end() - 30);
    writeAll(f.dir.path("cut.png"), cut);
    std::vector<uint8_t> garbled = good;
    for (size_t i = 45; i < 80; ++i) garbled[i] ^= 0x5a;  // inside the image data
    writeAll(f.dir.path("garbled.png"), garbled);
    writeAll(f.dir.path("text.png"), {'h', 'e', 'l', 'l', 'o'});
    struct Case { const char* name; Size size; bool placeholder; };
    const Case cases[] = {
        {"good.png", {40, 30}, false},
        {"cut.png", {77, 66}, true},       // the table's size
        {"text.png", {77, 66}, true},
        {"missing.png", {77, 66}, true},
        {"garbled.png", {40, 30}, true},   // the header's size
    };
    for (const Case& c : cases) cache.setPlaceholderSize(c.name, {77, 66});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::create(c.name);
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_EQ(s->getTexture()->isPlaceholder(), c.placeholder);
        EXPECT_EQ(s->getContentSize(), c.size);  // and it never changes
    }
}

// A texture that goes before its decode is done takes nothing with it:
// the worker's result is dropped, the cache can be emptied at any time.
TEST(TextureDecode, TexturesMayGoWhileTheirPicturesDecode) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    cache.setDecodeThreads(3);
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(writeWith(f.dir.path("p" + std::to_string(i) + ".png"), 200, 150, PNG_COLOR_TYPE_RGB_ALPHA,
                              PNG_ALL_FILTERS, 8192));
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 24; ++i) cache.addImage("p" + std::to_string(i) + ".png");
        if (round % 2) cache.removeAllTextures();
        else cache.reset();
    }
    Texture* t = cache.addImage("p3.png");
    EXPECT_EQ(t->image().rgba.size(), size_t(200 * 150 * 4));
    cache.waitForDecodes();
}

// Pictures asked for ahead of a screen wait beside the cache; the screen's
// own addImage takes them in (the same texture), and what it does not take goes.
TEST(TextureDecode, PrefetchedPicturesAreTakenInOrDropped) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    for (const char* n : {"a.png", "b.png"})
        ASSERT_TRUE(writeWith(f.dir.path(n), 20, 10, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192));
    cache.prefetch({"a.png", "b.png", "none.png"});
    EXPECT_EQ(cache.prefetchedCount(), 3u);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    cache.removeAllTextures();  // a switch empties the cache first: prefetched pictures stay
    EXPECT_EQ(cache.prefetchedCount(), 3u);
    Texture* a = cache.addImage("a.png");
    EXPECT_EQ(cache.prefetchedCount(), 2u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);
    EXPECT_EQ(a->getContentSize(), Size(20, 10));
    cache.dropPrefetched();
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_FALSE(a->isPlaceholder());
}

// Pictures asked for ahead with frames to hold (a switch's guess at the next
// screen) are read only from the start of that frame on, a few a frame, so
// the new screen's first frame reads none; a cached one drawn first is kept
// at once, and letting the guess go stops the reads still to come.
TEST(TextureDecode, HeldPrefetchesAreReadFromTheirFrameOnAFewAFrame) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    const size_t perFrame = TextureCache::kDeferredReadsPerFrame, n = perFrame + 5;
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) {
        names.push_back("p" + std::to_string(i) + ".png");
        ASSERT_TRUE(writeWith(f.dir.path(names.back()), 6, 4, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192));
    }
    Ptr<Texture> shown(cache.addImage(names[0]));  // the screen being left draws it too
    cache.removeAllTextures();
    f.h.run(Scene::create());
    cache.prefetch(names, 2, 2);
    EXPECT_EQ(cache.prefetchedCount(), 1u);  // kept at once, read nothing
    f.h.step();  // the new screen's first frame
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    f.h.step();
    EXPECT_EQ(cache.prefetchedCount(), 1 + perFrame);
    f.h.step();
    EXPECT_EQ(cache.prefetchedCount(), n);
    f.h.step();
    EXPECT_EQ(cache.prefetchedCount(), n);
    for (const auto& name : names) {
        Texture* t = cache.addImage(name);
        EXPECT_EQ(t->getContentSize(), Size(6, 4)) << name;
        EXPECT_FALSE(t->isPlaceholder()) << name;
    }
    EXPECT_EQ(cache.addImage(names[0]), shown.get());

    cache.removeAllTextures();
    cache.dropPrefetched();
    shown.reset();
    AutoreleasePool::drain();
    cache.prefetch(names, 0, 2);
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    cache.dropPrefetched();
    f.h.step(4);
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}

// While a screen is built its pictures' decodes wait, but for those hurried
// (its first frame draws them) and those something needs at once; the rest
// go from the frame given on. A prefetched picture that is not among the
// first drawn only has its size read, and waits the same way for the switch
// that takes it in.
TEST(TextureDecode, AScreensDecodesWaitUntilItsFirstFrameIsPast) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    for (const char* n : {"drawn.png", "later.png", "needed.png", "ahead.png", "ahead2.png"})
        ASSERT_TRUE(writeWith(f.dir.path(n), 8, 6, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192));
    f.h.run(Scene::create());

    cache.prefetch({"ahead.png", "ahead2.png"}, 1);
    EXPECT_EQ(cache.heldDecodes(), 1u);  // ahead2.png: its size only
    cache.holdDecodes();
    Texture* drawn = cache.addImage("drawn.png");
    Texture* later = cache.addImage("later.png");
    Texture* needed = cache.addImage("needed.png");
    Texture* ahead2 = cache.addImage("ahead2.png");
    EXPECT_EQ(later->getContentSize(), Size(8, 6));  // sizes at once, as ever
    EXPECT_EQ(ahead2->getContentSize(), Size(8, 6));
    EXPECT_EQ(cache.heldDecodes(), 4u);
    cache.hurry({drawn});
    EXPECT_EQ(cache.heldDecodes(), 3u);
    EXPECT_EQ(needed->image().width, 8);  // decoded at once by whoever needs it
    EXPECT_EQ(cache.heldDecodes(), 2u);
    cache.releaseHeldDecodes(2);
    Texture* after = cache.addImage("ahead.png");  // loads after the switch are not held
    EXPECT_EQ(cache.heldDecodes(), 2u);
    f.h.step();  // the new screen's first frame
    EXPECT_EQ(cache.heldDecodes(), 2u);
    f.h.step();
    EXPECT_EQ(cache.heldDecodes(), 0u);
    for (Texture* t : {drawn, later, needed, ahead2, after}) {
        EXPECT_FALSE(t->isPlaceholder()) << t->getName();
        EXPECT_EQ(t->image().rgba.size(), size_t(8 * 6 * 4)) << t->getName();
    }
}

// The pictures a running screen will ask for are read and decoded ahead on
// the workers from the frame given on, in the plan's order, while what was
// decoded ahead and not yet asked for stays within the budget; asked for,
// each is there with its pixels, and nothing waits. Pictures still cached
// are not read again, and the end of the plan lets the rest go.
TEST(TextureDecode, ARunningScreensLaterPicturesAreDecodedAheadWithinABudget) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    const int side = 1024;  // 4 MiB each once decoded
    const size_t fit = TextureCache::kAheadBytes / (size_t(side) * side * 4);
    TextureCache::ScreenUse plan;
    for (size_t i = 0; i < fit + 2; ++i) {
        plan.later.push_back("step" + std::to_string(i) + ".png");
        ASSERT_TRUE(writeWith(f.dir.path(plan.later.back()), side, side, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_UP, 1 << 16));
    }
    ASSERT_TRUE(writeWith(f.dir.path("cached.png"), 8, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_UP, 8192));
    plan.later.insert(plan.later.begin() + 1, "cached.png");
    Ptr<Texture> cached(cache.addImage("cached.png"));
    f.h.run(Scene::create());
    cache.planScreen({}, plan, 2);
    int waits = 0;
    cache.setWaitObserver([&](const std::string&, double) { ++waits; });
    f.h.step();  // the screen's first frame reads nothing
    EXPECT_EQ(cache.aheadCount(), 0u);
    f.h.step();
    EXPECT_EQ(cache.aheadCount(), fit);
    f.h.step(3);
    EXPECT_EQ(cache.aheadCount(), fit);  // the budget is spent
    cache.waitForDecodes();
    for (size_t i = 0; i < fit; ++i) {
        Texture* t = cache.addImage("step" + std::to_string(i) + ".png");
        EXPECT_TRUE(t->pollLoading());  // decoded: taken in without waiting
        EXPECT_EQ(t->image().rgba.size(), size_t(side) * side * 4);
        if (i == 0) {
            EXPECT_EQ(cache.addImage("cached.png"), cached.get());
            f.h.step();
            EXPECT_EQ(cache.aheadCount(), fit);  // one taken, the next read
        }
    }
    EXPECT_EQ(waits, 0);
    f.h.step();
    EXPECT_EQ(cache.aheadCount(), 2u);  // the last two
    cache.takeScreenUse();
    EXPECT_EQ(cache.aheadCount(), 0u);
}

// Quads that cannot change a pixel: the renderer skips them (and so never
// waits for or uploads their pictures).
TEST(QuadShows, OnlyQuadsThatCanChangeAPixel) {
    auto quad = [](float x, float y, float w, float h, uint8_t a) {
        Quad q;
        q.pos[0] = {x, y}, q.pos[1] = {x + w, y}, q.pos[2] = {x, y + h}, q.pos[3] = {x + w, y + h};
        q.a = a;
        return q;
    };
    const Size target{100, 80};
    struct Case { Quad q; BlendFunc b; bool shows; const char* what; };
    const Case cases[] = {
        {quad(10, 10, 20, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, true, "inside"},
        {quad(-15, -15, 20, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, true, "over the corner"},
        {quad(100, 10, 20, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, false, "right of it"},
        {quad(10, -20, 20, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, false, "below it"},
        {quad(-30, 90, 20, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, false, "above left"},
        {quad(10, 10, 0, 20, 255), BlendFunc::ALPHA_PREMULTIPLIED, false, "no width (scale 0)"},
        {quad(10, 10, 20, 20, 0), BlendFunc::ALPHA_PREMULTIPLIED, false, "clear"},
        {quad(10, 10, 20, 20, 0), BlendFunc::ADDITIVE, false, "clear, additive"},
        {quad(10, 10, 20, 20, 0), BlendFunc{blend::ZERO, blend::ZERO}, true, "clear, but clearing the target"},
        {quad(10, 10, 20, 20, 0), BlendFunc{blend::DST_COLOR, blend::SRC_ALPHA}, true, "clear, dst weighted by it"},
        {quad(10, 10, 20, 20, 1), BlendFunc::ALPHA_PREMULTIPLIED, true, "nearly clear"},
    };
    for (const Case& c : cases) EXPECT_EQ(quadShows(c.q, c.b, target), c.shows) << c.what;
}

namespace {

class GpuDecode : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ctx_ = EglContext::createHeadless({}, &why);
        if (!ctx_) GTEST_SKIP() << "no EGL display: " << why;
        gl_ = std::make_unique<GlRenderer>(64, 64, true);
        ASSERT_TRUE(gl_->ok());
        FileSystem::setAssetRoot(dir_.dir());
        installPngDecoder();
    }
    void TearDown() override {
        Director::instance().reset();
        AutoreleasePool::drain();
        gl_.reset();
        ctx_.reset();
        TextureCache::instance().setDecodeThreads(-1);
        TextureCache::instance().reset();
    }
    void frame(Node* root) {
        gl_->beginFrame({64, 64});
        root->visit(*gl_, Affine::identity(), true);
        gl_->endFrame();
    }
    // The colour at a point of the last frame (y from the bottom).
    test::Rgba pixel(int x, int y) { return test::pixelAt(gl_->readFrame(), 64, x, y); }

    test::Harness h_;
    TempDir dir_;
    std::unique_ptr<EglContext> ctx_;
    std::unique_ptr<GlRenderer> gl_;
};

// An opaque picture of one colour, straight alpha.
bool writeSolid(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
    return writePng(path, w, h, px);
}

}  // namespace

// Once uploaded, a picture read from a file lets its CPU copy go unless asked to
// keep it; a renderer made afterwards (the first one gone) reads the file again.
TEST_F(GpuDecode, TheCpuCopyGoesAfterUploadUnlessKept) {
    ASSERT_TRUE(writeSolid(dir_.path("red.png"), 64, 64, 250, 10, 10));
    ASSERT_TRUE(writeSolid(dir_.path("blue.png"), 64, 64, 10, 10, 250));
    Ptr<Node> root = Node::create();
    Sprite* red = Sprite::create("red.png");
    red->setAnchorPoint({0, 0});
    root->addChild(red);
    Ptr<Sprite> blue = Sprite::create("blue.png");
    blue->getTexture()->setKeepsPixels(true);
    blue->setAnchorPoint({0, 0});
    root->addChild(blue.get());
    blue->setVisible(false);

    frame(root.get());
    EXPECT_EQ(pixel(10, 10), (test::Rgba{250, 10, 10, 255}));
    EXPECT_TRUE(red->getTexture()->pixelsFreed());
    EXPECT_TRUE(red->getTexture()->image().rgba.empty());
    EXPECT_FALSE(red->getTexture()->isPlaceholder());

    blue->setVisible(true);
    frame(root.get());
    EXPECT_EQ(pixel(10, 10), (test::Rgba{10, 10, 250, 255}));
    EXPECT_FALSE(blue->getTexture()->pixelsFreed());
    EXPECT_EQ(blue->getTexture()->image().rgba.size(), size_t(64 * 64 * 4));

    // A new renderer: the freed picture is read from its file again.
    blue->setVisible(false);
    gl_.reset();
    gl_ = std::make_unique<GlRenderer>(64, 64, true);
    frame(root.get());
    EXPECT_EQ(pixel(10, 10), (test::Rgba{250, 10, 10, 255}));
}

// A picture that no quad of the frame shows (off the target, clear, hidden)
// is neither waited for nor uploaded: its decode goes on while frames are drawn.
TEST_F(GpuDecode, PicturesNoQuadShowsAreNotWaitedFor) {
    Gate gate;
    installGatedDecoder(gate);
    TextureCache::instance().setDecodeThreads(2);
    writeAll(dir_.path("slow.png"), {'s', 'l', 'o', 'w', '-', '8', '-', '8'});
    writeAll(dir_.path("fast.png"), {'f', 'a', 's', 't', '-', '8', '-', '8'});
    Ptr<Node> root = Node::create();
    Sprite* parked = Sprite::create("slow.png");
    parked->setPosition({-100, 30});  // parked off the target
    root->addChild(parked);
    Sprite* shown = Sprite::create("fast.png");
    shown->setPosition({30, 30});
    root->addChild(shown);
    auto t0 = Clock::now();
    frame(root.get());
    parked->setPosition({30, 30});
    parked->setOpacity(0);
    frame(root.get());
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    EXPECT_TRUE(parked->getTexture()->isLoading());
    EXPECT_EQ(parked->getTexture()->backendHandle, 0u);
    EXPECT_NE(shown->getTexture()->backendHandle, 0u);
    gate.release();
    parked->setOpacity(255);
    frame(root.get());
    EXPECT_NE(parked->getTexture()->backendHandle, 0u);
}

// A decode still to do when the worker count changes (held back for a
// screen's first frame, its texture held by a sprite alone) is not left on
// the pool that goes: it is done, and the first draw shows the picture.
TEST_F(GpuDecode, ADecodeQueuedWhenTheWorkersChangeIsNotLeftBehind) {
    auto& cache = TextureCache::instance();
    cache.setDecodeThreads(1);
    for (int threads : {3, 0}) {
        SCOPED_TRACE("then " + std::to_string(threads) + " workers");
        std::string name = "red" + std::to_string(threads) + ".png";
        ASSERT_TRUE(writeSolid(dir_.path(name), 64, 64, 250, 10, 10));
        cache.holdDecodes();
        Ptr<Sprite> s = Sprite::create(name);
        cache.releaseHeldDecodes(1);  // no frame starts here: it stays held
        ASSERT_EQ(cache.heldDecodes(), 1u);
        cache.removeAllTextures();  // a switch: the sprite alone holds it
        cache.setDecodeThreads(threads);
        cache.waitForDecodes();
        EXPECT_TRUE(s->getTexture()->pollLoading());  // nothing left to wait for
        s->setAnchorPoint({0, 0});
        frame(s.get());
        EXPECT_EQ(pixel(10, 10), (test::Rgba{250, 10, 10, 255}));
        EXPECT_FALSE(s->getTexture()->isPlaceholder());
    }
}

// A picture nothing but the cache has held for about 5 s (a step's sprite
// set to another picture) lets its GPU copy go; asked for again by name it is
// decoded again and draws as before. A picture still held, or held again
// before the time is up, keeps its copy.
TEST_F(GpuDecode, APictureLongHeldByTheCacheAloneLetsItsGpuCopyGo) {
    ASSERT_TRUE(writeSolid(dir_.path("red.png"), 64, 64, 250, 10, 10));
    ASSERT_TRUE(writeSolid(dir_.path("green.png"), 64, 64, 10, 250, 10));
    ASSERT_TRUE(writeSolid(dir_.path("blue.png"), 64, 64, 10, 10, 250));
    auto& cache = TextureCache::instance();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) cache.frameStarted();
    };
    Ptr<Sprite> s = Sprite::create("red.png");
    s->setAnchorPoint({0, 0});
    Texture* red = s->getTexture();
    frame(s.get());
    s->setTexture("green.png");
    frame(s.get());
    Texture* green = s->getTexture();
    s->setTexture("blue.png");
    frame(s.get());
    Texture* blue = s->getTexture();
    // Red and green are held by the cache alone now, blue by the sprite.
    const int before = TextureCache::kUnheldFramesBeforeLettingGo - TextureCache::kUnheldScanFrames;
    frames(before);
    EXPECT_NE(red->backendHandle, 0u) << "let go before its time";
    s->setTexture("green.png");  // held again in time: green starts over
    frames(TextureCache::kUnheldScanFrames);
    s->setTexture("blue.png");
    frames(2 * TextureCache::kUnheldScanFrames);
    EXPECT_EQ(red->backendHandle, 0u);
    EXPECT_NE(green->backendHandle, 0u);
    EXPECT_NE(blue->backendHandle, 0u);
    EXPECT_EQ(cache.getTextureForKey("red.png"), red);  // still known, with its size
    EXPECT_EQ(red->getContentSize().width, 64);

    s->setTexture("red.png");  // asked for again: decoded again, drawn as before
    EXPECT_EQ(s->getTexture(), red);
    frame(s.get());
    EXPECT_EQ(pixel(10, 10), (test::Rgba{250, 10, 10, 255}));
    EXPECT_NE(red->backendHandle, 0u);
    EXPECT_FALSE(red->isPlaceholder());
    frames(2 * TextureCache::kUnheldFramesBeforeLettingGo);
    EXPECT_NE(red->backendHandle, 0u);  // held all along
    EXPECT_EQ(green->backendHandle, 0u);
    EXPECT_EQ(blue->backendHandle, 0u);
}

// A running screen's plan: a picture it will still ask for (its last ask
// is yet to come, the play's later pictures not all asked for up to it)
// keeps its GPU copy however long the cache alone holds it, and lets it go
// in its time once the screen has moved past it; a picture outside the plan
// goes as ever.
TEST_F(GpuDecode, APictureTheScreenWillStillAskForKeepsItsGpuCopy) {
    const char* names[] = {"dough.png", "ball1.png", "ball2.png", "plate.png", "other.png"};
    for (const char* n : names) ASSERT_TRUE(writeSolid(dir_.path(n), 16, 16, 200, 100, 50));
    auto& cache = TextureCache::instance();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) cache.frameStarted();
    };
    // Built with dough and other; then ball1, ball2 (dough asked for again), plate.
    TextureCache::ScreenUse plan;
    plan.later = {"ball1.png", "ball2.png", "plate.png"};
    plan.lastAt = {{"dough.png", 2}, {"ball1.png", 2}};
    Ptr<Sprite> s = Sprite::create("dough.png");
    s->setAnchorPoint({0, 0});
    Texture* dough = s->getTexture();
    Ptr<Sprite> o = Sprite::create("other.png");
    Texture* other = o->getTexture();
    cache.planScreen({"dough.png", "other.png"}, plan, 0);
    frame(s.get());
    frame(o.get());
    o->setTexture("ball1.png");
    frame(o.get());
    Texture* ball1 = o->getTexture();
    o->setTexture("ball2.png");
    frame(o.get());
    s->setTexture("ball2.png");  // dough and ball1 held by the cache alone now, still to be asked for
    frames(3 * TextureCache::kUnheldFramesBeforeLettingGo);
    EXPECT_NE(dough->backendHandle, 0u);
    EXPECT_NE(ball1->backendHandle, 0u);
    EXPECT_EQ(other->backendHandle, 0u);  // not in the plan: let go in its time

    s->setTexture("dough.png");  // its last ask
    s->setTexture("plate.png");  // past both
    frame(s.get());
    frames(TextureCache::kUnheldFramesBeforeLettingGo - TextureCache::kUnheldScanFrames);
    EXPECT_NE(dough->backendHandle, 0u) << "let go before its time";
    frames(2 * TextureCache::kUnheldScanFrames);
    EXPECT_EQ(dough->backendHandle, 0u);
    EXPECT_EQ(ball1->backendHandle, 0u);

    // What the screen asked for once it ran, in the plan's form.
    TextureCache::ScreenUse used = cache.takeScreenUse();
    EXPECT_EQ(used.later, plan.later);
    EXPECT_EQ(used.lastAt, (std::map<std::string, size_t>{
                               {"dough.png", 2}, {"ball1.png", 1}, {"ball2.png", 2}, {"plate.png", 3}}));
}

// A frame animation holds one picture at a time and asks for each by name in
// turn: its pictures keep their GPU copies all the while, whatever the phase
// of the animation against the cache's looks.
TEST_F(GpuDecode, AFrameAnimationsPicturesKeepTheirGpuCopies) {
    const char* names[] = {"water1.png", "water2.png", "water3.png"};
    for (const char* n : names) ASSERT_TRUE(writeSolid(dir_.path(n), 16, 16, 10, 10, 250));
    auto& cache = TextureCache::instance();
    Ptr<Sprite> s = Sprite::create(names[0]);
    const int step = TextureCache::kUnheldScanFrames / 3;  // one turn of the three pictures a look
    for (int i = 0; i < 4 * TextureCache::kUnheldFramesBeforeLettingGo; ++i) {
        cache.frameStarted();
        if (i % step == 0) s->setTexture(names[(i / step) % 3]);
        frame(s.get());
        if (i <= 3 * step) continue;
        for (const char* n : names) {
            ASSERT_NE(cache.getTextureForKey(n)->backendHandle, 0u) << n << " at frame " << i;
        }
    }
}

// Pictures prefetched for a first frame go up to the GPU at the end of the
// frames before it (the others wait to be drawn); the screen then takes them in.
TEST_F(GpuDecode, PrefetchedFirstFramePicturesAreUploadedAhead) {
    ASSERT_TRUE(writeSolid(dir_.path("first.png"), 32, 32, 250, 10, 10));
    ASSERT_TRUE(writeSolid(dir_.path("later.png"), 32, 32, 10, 250, 10));
    auto& cache = TextureCache::instance();
    cache.prefetch({"first.png", "later.png"}, 1);
    cache.waitForDecodes();
    Ptr<Node> empty = Node::create();
    for (int i = 0; i < 3; ++i) frame(empty.get());
    Texture* first = cache.addImage("first.png");
    Texture* later = cache.addImage("later.png");
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_NE(first->backendHandle, 0u);
    EXPECT_TRUE(first->pixelsFreed());
    EXPECT_EQ(later->backendHandle, 0u);
    EXPECT_FALSE(later->image().rgba.empty());
    Ptr<Sprite> s = Sprite::createWithTexture(first);
    s->setAnchorPoint({0, 0});
    frame(s.get());
    EXPECT_EQ(pixel(5, 5), (test::Rgba{250, 10, 10, 255}));
}

// Emptying the cache keeps a picture an old sprite still holds known by name,
// so a new screen built meanwhile shares it; but the cache no longer keeps it:
// it goes with its last sprite instead of staying until the next emptying.
TEST(TextureCacheMemory, APictureHeldThroughEmptyingGoesWithItsLastSprite) {
    Fixture f;
    installPngDecoder();
    auto& cache = TextureCache::instance();
    for (const char* n : {"old.png", "shared.png"})
        ASSERT_TRUE(writeWith(f.dir.path(n), 16, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 8192));
    Ptr<Sprite> oldOnly = Sprite::create("old.png");
    Ptr<Sprite> oldShared = Sprite::create("shared.png");
    Texture* shared = oldShared->getTexture();
    cache.removeAllTextures();  // a switch: the old screen still runs
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(cache.getTextureForKey("old.png"), oldOnly->getTexture());
    Ptr<Sprite> fresh = Sprite::create("shared.png");  // the new screen's factory
    EXPECT_EQ(fresh->getTexture(), shared);
    oldOnly.reset();  // the old screen goes
    oldShared.reset();
    AutoreleasePool::drain();
    EXPECT_EQ(cache.getTextureForKey("old.png"), nullptr);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.getTextureForKey("shared.png"), shared);  // the new screen's now, kept by the cache
    fresh.reset();
    EXPECT_EQ(cache.getTextureForKey("shared.png"), shared);
}
