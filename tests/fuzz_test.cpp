// Replays every saved fuzz input through the same entry the fuzz programs run
// (fuzz/fuzz_entries.h): the starting corpus in fuzz/corpus/<target>/ and the
// inputs that once broke a reader, kept in tests/data/fuzz/<target>/. Under
// the sanitizer build a fault that came back shows as a sanitizer report.
#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/assets/tiff.h"
#include "fuzz/fuzz_entries.h"
#include "harness/harness.h"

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
            EXPECT_EQ(img.rgba, plain.rgba) << f;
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
        EXPECT_EQ(img.rgba, first.rgba) << f;
    }
    EXPECT_EQ(variants, 12);
    wok::Image grey;
    ASSERT_TRUE(wok::decodeTiff(readAll(dir + "grey_64_lzw.tif"), grey));
    ASSERT_EQ(grey.rgba.size(), size_t(64 * 64 * 4));
    for (int i = 0; i < 64 * 64; i += 61) EXPECT_EQ(grey.rgba[size_t(i) * 4], (i / 97) % 256) << "pixel " << i;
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

}  // namespace
