// Replays every saved fuzz input through the same entry the fuzz programs run
// (fuzz/fuzz_entries.h): the starting corpus in fuzz/corpus/<target>/ and the
// inputs that once broke a reader, kept in tests/data/fuzz/<target>/. Under
// the sanitizer build a fault that came back shows as a sanitizer report.
#include <dirent.h>
#include <zlib.h>

#include <cstdlib>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/assets/tiff.h"
#include "fuzz/fuzz_entries.h"
#include "harness/compare.h"
#include "harness/harness.h"
#include "harness/pixels.h"

namespace {

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.') out.push_back(dir + "/" + e->d_name);
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kSource = WOK_SOURCE_DIR;

}  // namespace

namespace fuzz {
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
}  // namespace fuzz

namespace {

class SavedInputs : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(SavedInputs, EveryReaderKeepsItsPromises) {
    test::Harness h;  // fresh engine state; the entries use the texture cache and settings
    const fuzz::Target& t = GetParam();
    auto files = filesIn(kSource + "/fuzz/corpus/" + t.name);
    auto found = filesIn(kSource + "/tests/data/fuzz/" + t.name);
    files.insert(files.end(), found.begin(), found.end());
    ASSERT_FALSE(files.empty()) << "no inputs for " << t.name;
    for (const auto& f : files) {
        auto bytes = readAll(f);
        const char* why = t.entry(bytes.data(), bytes.size());
        EXPECT_EQ(why, nullptr) << f << ": " << (why ? why : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, SavedInputs, ::testing::ValuesIn(fuzz::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

// The starting PNGs are all valid: each decodes, and an interlaced picture
// gives the same pixels as its plain twin.
TEST(FuzzCorpus, StartingPicturesDecodeAndInterlacingChangesNothing) {
    const std::string dir = kSource + "/fuzz/corpus/png/";
    int pairs = 0;
    for (const auto& f : filesIn(kSource + "/fuzz/corpus/png")) {
        wok::Image img;
        ASSERT_TRUE(wok::decodePng(readAll(f), img, f)) << f;
        const std::string suffix = "_9x9_adam7.png";
        if (f.size() > suffix.size() && f.compare(f.size() - suffix.size(), suffix.size(), suffix) == 0) {
            wok::Image plain;
            std::string twin = f.substr(0, f.size() - suffix.size()) + "_9x9.png";
            ASSERT_TRUE(wok::decodePng(readAll(twin), plain, twin)) << twin;
            EXPECT_EQ(img.width, 9);
            EXPECT_TRUE(test::samePixels(plain.rgba, img.rgba, plain.width)) << f;
            ++pairs;
        }
    }
    EXPECT_GE(pairs, 5);
}

// The starting TIFFs are valid: the same picture stored every way (none,
// LZW, Deflate, PackBits; with the predictor; in strips; either byte order)
// decodes to the same pixels, and a long LZW stream (codes up to 12 bits)
// gives back what was stored.
TEST(FuzzCorpus, StartingTiffsDecodeAlikeWhateverTheirCompression) {
    const std::string dir = kSource + "/fuzz/corpus/tiff/";
    wok::Image first;
    int variants = 0;
    for (const auto& f : filesIn(kSource + "/fuzz/corpus/tiff")) {
        wok::Image img;
        ASSERT_TRUE(wok::decodeTiff(readAll(f), img, f)) << f;
        if (f.find("/rgba_") == std::string::npos) continue;
        if (variants++ == 0) first = img;
        EXPECT_EQ(img.width, 7) << f;
        EXPECT_EQ(img.height, 5) << f;
        EXPECT_TRUE(test::samePixels(first.rgba, img.rgba, first.width)) << f;
    }
    EXPECT_EQ(variants, 12);
    wok::Image grey;
    ASSERT_TRUE(wok::decodeTiff(readAll(dir + "grey_64_lzw.tif"), grey));
    ASSERT_EQ(grey.rgba.size(), size_t(64 * 64 * 4));
    for (int i = 0; i < 64 * 64; i += 61) EXPECT_EQ(test::pixelAt(grey, i % 64, i / 64).r, (i / 97) % 256) << "pixel " << i;
}

// Numbers far outside what a field can hold read as the field's nearest
// sensible value instead of overflowing the conversion.
TEST(FuzzRegression, OutOfRangeNumbersInAParticleFile) {
    struct Case { const char* key; const char* value; int emitter, position; };
    const Case cases[] = {
        {"emitterType", "1", 1, 0},          {"emitterType", "1e38", 0, 0}, {"emitterType", "-3e9", 0, 0},
        {"positionType", "2", 0, 2},         {"positionType", "3e38", 0, 2}, {"positionType", "-3e38", 0, 0},
    };
    for (const Case& c : cases) {
        std::string xml = std::string("<plist><dict><key>maxParticles</key><integer>5</integer><key>") + c.key +
                          "</key><real>" + c.value + "</real></dict></plist>";
        wok::ParticleConfig cfg = wok::parseParticlePlist(xml);
        ASSERT_TRUE(cfg.valid) << c.key << "=" << c.value;
        EXPECT_EQ(cfg.emitterType, c.emitter) << c.key << "=" << c.value;
        EXPECT_EQ(cfg.positionType, c.position) << c.key << "=" << c.value;
    }
}

// The peak of the process's address space, in KiB.
long vmPeakKiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 7, "VmPeak:") == 0) return std::atol(line.c_str() + 7);
    return -1;
}

// A chunk that says it is longer than the rest of the file cannot be read:
// nothing is set aside for it (libpng would ask for its whole length at
// once, up to 2 GiB for a file of a hundred bytes, before finding it cut short).
TEST(FuzzRegression, AChunkLongerThanTheFileGetsNoMemory) {
    auto chunk = [](const char* type, const std::vector<uint8_t>& data, uint32_t len) {
        std::vector<uint8_t> c = {uint8_t(len >> 24), uint8_t(len >> 16), uint8_t(len >> 8), uint8_t(len)};
        for (int i = 0; i < 4; ++i) c.push_back(uint8_t(type[i]));
        c.insert(c.end(), data.begin(), data.end());
        uint32_t crc = uint32_t(::crc32(::crc32(0, nullptr, 0), c.data() + 4, uInt(c.size() - 4)));
        for (int i = 3; i >= 0; --i) c.push_back(uint8_t(crc >> (8 * i)));
        return c;
    };
    auto file = [&](uint8_t depth, uint8_t colour, const char* type, uint32_t len) {
        std::vector<uint8_t> f = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        auto add = [&](const std::vector<uint8_t>& c) { f.insert(f.end(), c.begin(), c.end()); };
        add(chunk("IHDR", {0, 0, 0, 5, 0, 0, 0, 3, depth, colour, 0, 0, 0}, 13));
        if (colour == 3) add(chunk("PLTE", {255, 0, 0, 0, 255, 0}, 6));
        add(chunk(type, {'a', 0, 'b'}, len));
        add(chunk("IEND", {}, 0));
        return f;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        // Each claims more than the one before, so each would raise the peak.
        {"grey and alpha, profile", file(8, 4, "iCCP", 0x40000000u)},
        {"RGBA, text", file(8, 6, "tEXt", 0x50000000u)},
        {"RGB, image data", file(8, 2, "IDAT", 0x58000000u)},
        {"the saved input (palette, text)", readAll(kSource + "/tests/data/fuzz/png/text_chunk_longer_than_the_file.png")},
        {"palette, text", file(1, 3, "tEXt", 0x70000000u)},
        {"grey, compressed text", file(16, 0, "zTXt", 0x7ffffff0u)},
    };
    const long limitKiB = 64 * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.bytes.size(), 40u);
        long before = vmPeakKiB();
        wok::Image img;
        EXPECT_FALSE(wok::decodePng(c.bytes, img, "fuzz"));
        EXPECT_LT(vmPeakKiB() - before, limitKiB);
        EXPECT_FALSE(wok::decodePngLibpng(c.bytes, img, "fuzz"));
        EXPECT_LT(vmPeakKiB() - before, limitKiB);
    }
}

}  // namespace
