// Missing and broken asset files: pictures become placeholders of the
// table's size, fonts fall back, sounds are silent; nothing crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/audio/sdl/sdl_audio.h"
#include "engine/engine.h"
#include "harness/harness.h"
#include "harness/pixels.h"

using namespace wok;

namespace {
const std::string kData = std::string(WOK_SOURCE_DIR) + "/tests/data/render";

// A path that cannot be opened gives an empty vector, not an error, so a wrong name shows up only
// in what the caller checks next.
std::vector<uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

// --- pictures

struct PictureCase {
    const char* name;
    Size size;
};

class MissingPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(MissingPictures, TakeTheTableSize) {
    test::Harness h;  // loads assets/placeholders.tsv
    const PictureCase& c = GetParam();
    Sprite* s = Sprite::create(c.name);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), c.size) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, MissingPictures,
                         ::testing::Values(PictureCase{"BG_1.png", {1136, 640}},
                                           PictureCase{"Loddig_bg.png", {1136, 640}},
                                           PictureCase{"Alert_Task.png", {458, 292}},
                                           PictureCase{"Manchurian_Bowl.png", {324, 186}},
                                           PictureCase{"Manchurian_1Bowl.png", {324, 186}},  // "same as" the back
                                           PictureCase{"cup2_1.png", {140, 218}},
                                           PictureCase{"BT_setting.png", {90, 90}},
                                           PictureCase{"Dummy_1_1.png", {100, 100}},
                                           PictureCase{"Not_In_Any_Table.png", {100, 100}}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // BG_1.png becomes BG_1_png. The results must also stay distinct,
                             // since each name identifies one case.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum((unsigned char)ch)) ch = '_';
                             return n;
                         });

// The placeholder table has one row for each picture the asset list names,
// and none for anything else.
TEST(Pictures, EveryListedPictureHasARow) {
    // Reads the first column of either table. The two formats differ: the asset list has a header
    // line and a kind in its second column, and only its picture lines count; the placeholder
    // table has no header and each of its lines counts.
    auto firstColumns = [](const std::string& file, bool pictures) {
        std::ifstream in(std::string(WOK_SOURCE_DIR) + file);
        EXPECT_TRUE(in) << file;
        // A multiset, so that a name with two rows is still seen twice below.
        std::multiset<std::string> names;
        bool header = pictures;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            if (header) {
                header = false;  // the asset list's column names
                continue;
            }
            const size_t tab = line.find('\t');
            const std::string name = line.substr(0, tab);
            if (pictures) {
                // The second column ends at the next tab or, when there is none, at the end of the
                // line: next is then npos, the length becomes huge and substr stops at the last
                // character.
                const size_t next = line.find('\t', tab + 1);
                if (line.substr(tab + 1, next - tab - 1) == "picture") names.insert(name);
            } else {
                // Two tabs mean three columns. EXPECT rather than ASSERT, because ASSERT returns
                // without a value and this lambda returns the names; it also lets one run report
                // each bad line.
                EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
                names.insert(name);
            }
        }
        return names;
    };
    const auto listed = firstColumns("/assets/asset_list.tsv", true);
    const auto rows = firstColumns("/assets/placeholders.tsv", false);
    EXPECT_FALSE(listed.empty());
    std::vector<std::string> missing, extra, twice;
    // set_difference needs sorted input, which a multiset gives, and it pairs copies one to one.
    // With A listed once and two rows for A, the spare A lands in extra, and twice gets A two
    // times, once per copy.
    std::set_difference(listed.begin(), listed.end(), rows.begin(), rows.end(), std::back_inserter(missing));
    std::set_difference(rows.begin(), rows.end(), listed.begin(), listed.end(), std::back_inserter(extra));
    for (const auto& n : rows)
        if (rows.count(n) > 1) twice.push_back(n);
    EXPECT_TRUE(missing.empty()) << "no row: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "not in the asset list: " << ::testing::PrintToString(extra);
    EXPECT_TRUE(twice.empty()) << "more than one row: " << ::testing::PrintToString(twice);
}

struct BrokenPng {
    const char* file;
};

class BrokenPictures : public ::testing::TestWithParam<BrokenPng> {};

TEST_P(BrokenPictures, AreRefusedAndDrawAsPlaceholders) {
    auto bytes = readAll(kData + "/" + GetParam().file);
    Image img;
    EXPECT_FALSE(decodePng(bytes, img, GetParam().file));
    EXPECT_TRUE(img.rgba.empty());

    test::Harness h;
    // Moves the root to the test data, so that the sprite is asked for a file that exists and is
    // broken, not one that is missing.
    FileSystem::setAssetRoot(kData);
    // 40 x 30 differs from the 100 x 100 that a name in no table gets, so the size proves that
    // this entry was used. It has to be set before the sprite is created.
    TextureCache::instance().setPlaceholderSize(GetParam().file, Size(40, 30));
    Sprite* s = Sprite::create(GetParam().file);
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(40, 30));
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPictures,
                         ::testing::Values(BrokenPng{"corrupt.png"}, BrokenPng{"truncated.png"},
                                           BrokenPng{"huge_header.png"}, BrokenPng{"corrupt_font.TTF"}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(Pictures, AGoodPngDecodesPremultiplied) {
    Image img;
    ASSERT_TRUE(decodePng(readAll(kData + "/half_red.png"), img));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 2);
    ASSERT_EQ(img.rgba.size(), 16u);
    const test::Rgba p = test::pixelAt(img, 0, 0);
    EXPECT_EQ(p.r, 128);  // 255 * 128 / 255
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.a, 128);
}

TEST(Pictures, MangledPngsAreRefusedOrDecodedWithinBounds) {
    std::vector<uint8_t> px(32 * 24 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 7);
    std::string path = test::tempDir() + "/mangle.png";
    ASSERT_TRUE(writePng(path, 32, 24, px));
    auto good = readAll(path);
    // The chunks after the signature: length, type, data, CRC.
    auto be32 = [](const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; };
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    auto rnd = seededRandom(7);
    int decoded = 0;
    for (int i = 0; i < 400; ++i) {
        auto b = good;
        // Change bytes inside one chunk (header or pixels) and mend its CRC, so
        // the decoder's own checks, not the checksum, meet the damage.
        size_t pos = 8, pick = rnd() % 2, n = 0;
        // pos starts past the 8-byte signature. A chunk is 12 bytes plus its data: the 13-byte
        // header chunk starts at 8, has its data at 16 and its CRC at 29, and the next chunk
        // starts at 33.
        while (pos + 12 <= b.size()) {
            uint32_t len = be32(&b[pos]);
            if (n++ == pick && len > 0) {
                int edits = 1 + int(rnd() % 4);
                for (int e = 0; e < edits; ++e) b[pos + 8 + rnd() % len] = uint8_t(rnd());
                // The CRC covers the type and the data but not the length, hence the start at pos
                // + 4 and the count len + 4. It is stored high byte first: k = 0 takes the shift
                // by 24.
                uint32_t crc = uint32_t(crc32(0, &b[pos + 4], len + 4));
                for (int k = 0; k < 4; ++k) b[pos + 8 + len + k] = uint8_t(crc >> (24 - 8 * k));
                break;
            }
            pos += 12 + len;
        }
        Image img;
        if (decodePng(b, img)) {
            ++decoded;
            EXPECT_LE(img.width, kMaxPngSide);
            EXPECT_LE(img.height, kMaxPngSide);
            EXPECT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4);
        }
        // Holds for refused input as well: a decoder that gives up must not have left an oversized
        // buffer behind.
        EXPECT_LE(img.rgba.size(), size_t(kMaxPngSide) * kMaxPngSide * 4);
    }
    EXPECT_GT(decoded, 0) << "some damage is harmless and should still decode";
}

TEST(Pictures, ScreenshotsRoundTrip) {
    std::vector<uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    std::string path = test::tempDir() + "/roundtrip.png";
    ASSERT_TRUE(writePngFlipped(path, 2, 2, px));
    Image img;
    ASSERT_TRUE(decodePng(readAll(path), img));
    // Bottom row first in, top row first out.
    EXPECT_EQ(test::pixelAt(img, 0, 0).r, 0);
    EXPECT_EQ(test::pixelAt(img, 0, 0).b, 255);
    EXPECT_EQ(test::pixelAt(img, 0, 1).r, 255);
    EXPECT_FALSE(writePng("/no/such/folder/x.png", 2, 2, px));
}

// --- fonts

class Fonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(installTtfLabelBackend()); }
    void TearDown() override {
        // The fallback path is put back because WithNoFontAtAllALabelIsABox changes it, and the
        // setting would otherwise carry over into later tests.
        setFallbackFontPath(kFallbackFont);
        shutdownTtfLabelBackend();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the font backend comes
    // and goes while the harness is alive.
    test::Harness h_;
};

TEST_F(Fonts, AMissingFontFallsBackToTheSystemFont) {
    std::ifstream probe(kFallbackFont);
    if (!probe) GTEST_SKIP() << "no DejaVu font on this machine";
    EXPECT_EQ(resolvedFontPath("ARLRDBD_0.TTF"), kFallbackFont);
    Label* l = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                    TextHAlign::Center);
    ASSERT_NE(l, nullptr);
    Size one = l->getContentSize();
    EXPECT_GT(one.width, 300);
    EXPECT_GT(one.height, 30);
    l->setString("Two\nlines");
    // The new text is measured at once, with no frame in between. Two lines must exceed one and a
    // half; the exact ratio is left to the font.
    EXPECT_GT(l->getContentSize().height, one.height * 1.5f);
    NullRenderer r;
    l->visit(r, Affine::identity(), true);
    // The whole label is one quad, even with two lines of text.
    EXPECT_EQ(r.quads, 1u);
}

TEST_F(Fonts, ACorruptFontFallsBackToo) {
    std::ifstream probe(kFallbackFont);
    if (!probe) GTEST_SKIP() << "no DejaVu font on this machine";
    FileSystem::setAssetRoot(kData);
    EXPECT_EQ(resolvedFontPath("corrupt_font.TTF"), kFallbackFont);
}

TEST_F(Fonts, WithNoFontAtAllALabelIsABox) {
    setFallbackFontPath("/no/such/font.ttf");
    Label* l = Label::createWithTTF("Pop up", "ARLRDBD_0.TTF", 20);
    ASSERT_NE(l, nullptr);
    // With the fallback gone too, the resolved path is empty, and the label takes its size from
    // the estimate.
    EXPECT_EQ(resolvedFontPath("ARLRDBD_0.TTF"), "");
    EXPECT_GT(l->getContentSize().width, 0);  // the estimate
    NullRenderer r;
    l->visit(r, Affine::identity(), true);
    EXPECT_EQ(r.quads, 1u);  // the box
}

TEST(Labels, WithoutAFontBackendTheEstimateHolds) {
    test::Harness h;
    Label* l = Label::createWithTTF("abcd", "ARLRDBD_0.TTF", 10);
    EXPECT_FLOAT_EQ(l->getContentSize().width, 22);   // 0.55 * 10 * 4
    EXPECT_FLOAT_EQ(l->getContentSize().height, 12);  // 1.2 * 10
    l->setString("ab\ncdef");
    EXPECT_FLOAT_EQ(l->getContentSize().height, 24);
    EXPECT_EQ(l->getString(), "ab\ncdef");
}

TEST(Labels, AWidthWrapsWords) {
    test::Harness h;
    // Unwrapped, the 18 characters would take 18 * 5.5 = 99, more than 60, so the text has to
    // break. The label then reports the given width, not that of its longest line.
    Label* l = Label::createWithTTF("one two three four", "x.ttf", 10, Size(60, 0));
    EXPECT_FLOAT_EQ(l->getContentSize().width, 60);
    EXPECT_GT(l->getContentSize().height, 12);  // more than one line
}

// --- sounds

class Sounds : public ::testing::TestWithParam<bool> {};

TEST_P(Sounds, MissingAndCorruptSoundsAreSilent) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    SdlAudio a(GetParam());  // with a device when one exists, and the null device
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.playBackgroundMusic("MainSound1.mp3", true);  // missing
    // The state follows the call, not the sound: music that could not be loaded still counts as
    // playing, so pause and resume can be checked without a usable file.
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.playBackgroundMusic("corrupt_sound.mp3", true);
    // Effects that cannot be played still get ids, and neighbouring ones differ, so that
    // stopEffect can name one of them.
    unsigned id1 = a.playEffect("BtnSound.mp3", false, 1, 0, 1);
    unsigned id2 = a.playEffect("corrupt_sound.mp3", true, 1, 0, 1);
    unsigned id3 = a.playEffect("../../etc/passwd", false, 1, 0, 1);
    EXPECT_NE(id1, id2);
    EXPECT_NE(id2, id3);
    a.stopEffect(id2);
    a.stopEffect(12345);
    a.stopAllEffects();
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, Sounds, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "device" : "null_device"; });
