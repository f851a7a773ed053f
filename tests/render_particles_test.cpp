// Particle systems from plist files: good, partial and broken files all give
// a system the game can place, run and remove on time.
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "engine/assets/png.h"
#include "engine/assets/tiff.h"
#include "engine/engine.h"
#include "harness/compare.h"
#include "harness/harness.h"
#include "harness/pixels.h"

using namespace wok;

namespace {

const std::string kData = std::string(WOK_SOURCE_DIR) + "/tests/data/particles";

struct FileCase {
    const char* file;
    bool valid;         // the file parsed as a particle plist
    bool emits;         // particles appear after a little while
    const char* texture;  // "embedded", "dot" or "" (no texture: an empty system)
};

// Three kinds of outcome. A readable file with a good embedded picture uses it; a readable one
// whose picture is missing or damaged falls back to the dot; a file that cannot be parsed or found
// is not valid, has no texture and emits nothing. absurd_values.plist parses but shows no
// particles in the first quarter second.
const FileCase kCases[] = {
    {"full.plist", true, true, "embedded"},
    {"missing_keys.plist", true, true, "dot"},
    {"embedded_gzip.plist", true, true, "embedded"},
    {"embedded_zlib.plist", true, true, "embedded"},
    {"embedded_tiff.plist", true, true, "embedded"},
    {"corrupt_base64.plist", true, true, "dot"},
    {"corrupt_gzip.plist", true, true, "dot"},
    {"absurd_values.plist", true, false, "dot"},
    {"corrupt_xml.plist", false, false, ""},
    {"empty.plist", false, false, ""},
    {"not_a_plist.plist", false, false, ""},
    {"entities.plist", false, false, ""},
    {"no_such_file.plist", false, false, ""},
};

class PlistFiles : public ::testing::TestWithParam<FileCase> {};

// What CallPartical does with a system: place it, scale it, remove it 3 s later.
ParticleSystem* startLikeCallPartical(Layer* layer, const std::string& file) {
    ParticleSystem* ps = ParticleSystem::create(file);
    // Null goes back to the caller, whose ASSERT reports it; otherwise the layer takes the system
    // before it is placed and given its timer.
    if (!ps) return nullptr;
    layer->addChild(ps, 50);
    ps->setPosition(568, 320);
    ps->runAction(Sequence::create({DelayTime::create(3.0f), RemoveSelf::create(true)}));
    return ps;
}

}  // namespace

TEST_P(PlistFiles, GivesAUsableSystemThatLeavesOnTime) {
    const FileCase& c = GetParam();
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    h.run(scene);

    // The Ptr keeps the system alive after RemoveSelf takes it off the layer; without it, the
    // getParent call past 3 s could read a destroyed object.
    Ptr<ParticleSystem> ps = startLikeCallPartical(layer, c.file);
    ASSERT_TRUE(ps) << c.file;
    EXPECT_EQ(ps->getConfig().valid, c.valid) << c.file;
    if (*c.texture == 0) {
        EXPECT_EQ(ps->getTexture(), nullptr);
    } else {
        ASSERT_NE(ps->getTexture(), nullptr);
        bool dot = ps->getTexture()->getName() == "(particle dot)";
        EXPECT_EQ(dot, std::string(c.texture) == "dot") << c.file << ": " << ps->getTexture()->getName();
    }

    // The waits add up to 0.25, then 2.85, then 3.1 s, so the last two checks fall on either side
    // of the 3 s delay.
    h.wait(0.25f);
    if (c.emits) EXPECT_GT(ps->getParticleCount(), 0u) << c.file;
    else EXPECT_EQ(ps->getParticleCount(), 0u) << c.file;
    EXPECT_EQ(ps->getParent(), layer);

    h.wait(2.6f);  // 2.85 s in: still on stage
    EXPECT_EQ(ps->getParent(), layer) << c.file;
    h.wait(0.25f);  // past 3 s: gone
    EXPECT_EQ(ps->getParent(), nullptr) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Files, PlistFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             for (char& ch : n)
                                 if (!isalnum((unsigned char)ch)) ch = '_';
                             return n;
                         });

TEST(Particles, FullFileKeysAreRead) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    Ptr<ParticleSystem> ps = ParticleSystem::create("full.plist");
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.speed, 100);
    EXPECT_FLOAT_EQ(c.gravity.y, -50);
    EXPECT_FLOAT_EQ(c.sourcePosVar.x, 10);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.finishSize, 5);
    EXPECT_EQ(c.blend, BlendFunc::ADDITIVE);
    // The file both names a picture and embeds one; the checks below show that the embedded one is
    // used.
    EXPECT_EQ(c.textureFileName, "no_such_picture.png");
    // The embedded picture is 8 x 8 red, premultiplied.
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    ASSERT_FALSE(ps->getTexture()->image().rgba.empty());
    EXPECT_EQ(test::pixelAt(ps->getTexture()->image(), 0, 0).r, 255);
    EXPECT_EQ(test::pixelAt(ps->getTexture()->image(), 0, 0).g, 0);
}

TEST(Particles, MissingKeysTakeDefaults) {
    // Parses a string directly, without a harness or a file. One key is given, so the other values
    // checked must be the parser's defaults.
    ParticleConfig c = parseParticlePlist(
        "<plist><dict><key>maxParticles</key><integer>10</integer></dict></plist>");
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.maxParticles, 10);
    EXPECT_FLOAT_EQ(c.duration, -1);
    EXPECT_FLOAT_EQ(c.lifespan, 1);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.startSize, 10);
    EXPECT_EQ(c.emitterType, 0);
    EXPECT_EQ(c.blend, BlendFunc::ADDITIVE);
}

TEST(Particles, AbsurdValuesAreBounded) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    Ptr<ParticleSystem> ps = ParticleSystem::create("absurd_values.plist");
    EXPECT_EQ(ps->getConfig().maxParticles, kMaxParticles);
    EXPECT_LE(ps->getConfig().startSize, 4096);
    EXPECT_EQ(ps->getConfig().blend, BlendFunc::ADDITIVE);
    ps->tick(10.0f);  // one very long step neither hangs nor overflows the pool
    EXPECT_LE(ps->getParticleCount(), size_t(kMaxParticles));
}

TEST(Particles, PoolNeverGrowsAndDeadParticlesLeave) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    Ptr<ParticleSystem> ps = ParticleSystem::create("embedded_gzip.plist");  // 20 particles, 0.5 s life
    size_t most = 0;
    // 120 steps of 1/60 s are 2 s, four lifetimes, so the pool fills and its particles are
    // replaced several times. The peak must be 20 exactly: lower would mean it never filled,
    // higher that it grew.
    for (int i = 0; i < 120; ++i) {
        ps->tick(1.0f / 60);
        most = std::max(most, ps->getParticleCount());
    }
    EXPECT_EQ(most, 20u);
    // Emission has to stop first, or new particles would replace the dying ones. 40 steps are 0.67
    // s, longer than the 0.5 s life, so the last one born is gone as well.
    ps->stopSystem();
    for (int i = 0; i < 40; ++i) ps->tick(1.0f / 60);
    EXPECT_EQ(ps->getParticleCount(), 0u);
}

// The game's own effects: each parses, has its own picture, and moves the
// way its name says (flour and spices fall, smoke rises, the burst spreads).
struct Effect {
    const char* file;
    int direction;  // -1 falls, +1 rises, 0 spreads around the emitter
};

class ShippedEffects : public ::testing::TestWithParam<Effect> {};

TEST_P(ShippedEffects, ParseAndMove) {
    const Effect& e = GetParam();
    test::Harness h;  // the source tree's assets/
    Ptr<ParticleSystem> ps = ParticleSystem::create(e.file);
    ASSERT_TRUE(ps->getConfig().valid) << e.file;
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_NE(ps->getTexture()->getName(), "(particle dot)") << e.file << " should bring its own picture";
    // Half a second of steps, ticked by hand without a scene. The system is never placed, so the
    // positions can be read as offsets from the emitter.
    for (int i = 0; i < 30; ++i) ps->tick(1.0f / 60);
    auto pts = ps->particlePositions();
    ASSERT_FALSE(pts.empty()) << e.file;
    float meanY = std::accumulate(pts.begin(), pts.end(), 0.0f, [](float s, Vec2 p) { return s + p.y; }) / pts.size();
    float meanDist = std::accumulate(pts.begin(), pts.end(), 0.0f, [](float s, Vec2 p) { return s + p.length(); }) /
                     pts.size();
    // Falling and rising are judged by the mean height. A burst needs the mean distance instead,
    // since its heights cancel out: points at (0, 30) and (0, -30) have a mean height of 0 but a
    // mean distance of 30.
    if (e.direction < 0) {
        EXPECT_LT(meanY, -5) << e.file;
    } else if (e.direction > 0) {
        EXPECT_GT(meanY, 5) << e.file;
    } else {
        EXPECT_GT(meanDist, 20) << e.file;
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedEffects,
                         ::testing::Values(Effect{"explosion_0.plist", 0}, Effect{"smoke1.plist", 1},
                                           Effect{"flour.plist", -1}, Effect{"marimashala.plist", -1},
                                           Effect{"garamMasala.plist", -1}, Effect{"marchu.plist", -1},
                                           Effect{"texture.plist", 0}, Effect{"toasted.plist", -1}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(Particles, DrawsOneQuadPerLiveParticle) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    NullRenderer r;
    Ptr<ParticleSystem> ps = ParticleSystem::create("embedded_gzip.plist");
    // 20 steps are 0.33 s, within the 0.5 s life, so particles are still alive when the system is
    // drawn.
    for (int i = 0; i < 20; ++i) ps->tick(1.0f / 60);
    r.beginFrame({1136, 640});
    ps->visit(r, Affine::identity(), true);
    EXPECT_EQ(r.quads, ps->getParticleCount());
    // Without this, zero quads for zero particles would pass.
    EXPECT_GT(r.quads, 0u);
}

TEST(Particles, MangledFilesNeverBreakTheLoader) {
    // Seeded byte flips, cuts and repeats of a full file: each parse gives a config.
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    auto bytes = FileSystem::readFile("full.plist");
    ASSERT_TRUE(bytes);
    auto rnd = seededRandom(42);
    for (int i = 0; i < 400; ++i) {
        std::string s(bytes->begin(), bytes->end());
        int edits = 1 + int(rnd() % 8);
        // A cut at position 0 empties the text. The loop must end there, because rnd() % s.size()
        // would divide by zero.
        for (int e = 0; e < edits && !s.empty(); ++e) {
            size_t at = rnd() % s.size();
            switch (rnd() % 3) {
                case 0: s[at] = char(rnd()); break;
                case 1: s.resize(at); break;
                // Repeats up to 63 characters in place; substr stops at the end of the text and
                // returns a copy, so the text can be inserted into itself.
                default: s.insert(at, s.substr(at, rnd() % 64)); break;
            }
        }
        ParticleConfig c = parseParticlePlist(s);
        EXPECT_LE(c.maxParticles, kMaxParticles);
        // Built whether or not the parse succeeded: an invalid config must also give a system that
        // can be ticked.
        Ptr<ParticleSystem> ps = ParticleSystem::createWithConfig(c, "mangled");
        ASSERT_TRUE(ps);
        ps->tick(0.1f);
    }
}

// --- embedded TIFF pictures (tests/data/particles/tiff/make.sh writes them)

namespace {

std::vector<uint8_t> tiffFile(const std::string& name) {
    std::ifstream in(kData + "/tiff/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using test::Rgba;
// Adding 127 before the division rounds to the nearest value: 60 at alpha 147 gives (8820 + 127) /
// 255 = 35, where plain division would give 34.
int premul(int c, int a) { return (c * a + 127) / 255; }
// The 9 x 7 patterns the files were made from, premultiplied as the game keeps pictures.
Rgba tiffPixel(int x, int y, bool alpha) {
    // Each channel stays within a byte over the 9 x 7 area: red and green reach 240, and blue
    // falls to 55. Alpha goes from 255 in row 0 to 39 in row 6, never 0, so each row keeps some
    // colour to compare.
    int a = alpha ? 255 - 36 * y : 255;
    return {premul(30 * x, a), premul(40 * y, a), premul(255 - 25 * x, a), a};
}
Rgba greyPixel(int x, int y) {
    int v = 25 * x + 5 * y, a = 255 - 30 * y;
    return {premul(v, a), premul(v, a), premul(v, a), a};
}

struct TiffCase {
    const char* file;
    char pattern;  // 'a' RGB and alpha, 'c' RGB only, 'g' grey and alpha, 0 refused
};

}  // namespace

class TiffFiles : public ::testing::TestWithParam<TiffCase> {};

TEST_P(TiffFiles, DecodeToThePatternOrAreRefused) {
    const TiffCase& c = GetParam();
    auto bytes = tiffFile(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    // Holds for the refused files as well, so it is decodeTiff that turns them down and not this
    // check.
    EXPECT_TRUE(looksLikeTiff(bytes));
    Image img;
    bool ok = decodeTiff(bytes, img, c.file);
    if (!c.pattern) {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(img.rgba.empty());
        return;
    }
    ASSERT_TRUE(ok);
    ASSERT_EQ(img.width, 9);
    ASSERT_EQ(img.height, 7);
    ASSERT_EQ(img.rgba.size(), 9u * 7 * 4);
    // Keeps the largest difference of any channel over all 63 pixels, so a bad file gives one
    // failure rather than hundreds.
    int worst = 0;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            Rgba want = c.pattern == 'g' ? greyPixel(x, y) : tiffPixel(x, y, c.pattern == 'a');
            const Rgba p = test::pixelAt(img, x, y);
            for (int d : {p.r - want.r, p.g - want.g, p.b - want.b, p.a - want.a}) worst = std::max(worst, std::abs(d));
        }
    // Associated alpha is rounded once by the writer, straight alpha once by us.
    EXPECT_LE(worst, 2) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Files, TiffFiles,
                         ::testing::Values(TiffCase{"rgba_none.tif", 'a'}, TiffCase{"rgba_lzw.tif", 'a'},
                                           TiffCase{"rgba_lzw_predictor.tif", 'a'}, TiffCase{"rgba_zip.tif", 'a'},
                                           TiffCase{"rgba_packbits_msb.tif", 'a'},
                                           TiffCase{"rgba_associated.tif", 'a'}, TiffCase{"rgb_lzw.tif", 'c'},
                                           TiffCase{"ga_lzw.tif", 'g'}, TiffCase{"rgba16.tif", 0},
                                           TiffCase{"rgba_tiled.tif", 0}, TiffCase{"palette.tif", 0},
                                           TiffCase{"cut_lzw.tif", 0}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(TiffFiles, EveryCompressionOfALargerPictureGivesTheSamePixels) {
    // 96 x 64, half noise: LZW's code table fills up and starts over several times.
    Image plain;
    // The uncompressed picture is the reference for the others, so it is first checked against the
    // formula it was drawn from; the compressed ones are then compared with it in full, noise
    // included.
    ASSERT_TRUE(decodeTiff(tiffFile("big_none.tif"), plain));
    ASSERT_EQ(plain.width, 96);
    ASSERT_EQ(plain.height, 64);
    for (int y = 0; y < 64; y += 7)  // the smooth left part, as drawn
        for (int x = 0; x <= 40; x += 5) {
            // Blue wraps at 256: at x = 40, y = 63 it is 2520 & 255 = 216. Alpha is 255, so
            // premultiplying changes nothing.
            EXPECT_EQ(test::pixelAt(plain, x, y), (Rgba{x * 5, y * 4, (x * y) & 255, 255}));
        }
    for (const char* f : {"big_lzw.tif", "big_lzw_predictor.tif", "big_zip_msb.tif"}) {
        Image img;
        ASSERT_TRUE(decodeTiff(tiffFile(f), img)) << f;
        EXPECT_TRUE(test::samePixels(plain.rgba, img.rgba, plain.width)) << f;
    }
}

TEST(Particles, AnEmbeddedGzippedTiffIsTheParticlesPicture) {
    test::Harness h;
    FileSystem::setAssetRoot(kData);
    Ptr<ParticleSystem> ps = ParticleSystem::create("embedded_tiff.plist");
    ASSERT_NE(ps->getTexture(), nullptr);
    ASSERT_EQ(ps->getTexture()->getPixelsWide(), 9);
    ASSERT_EQ(ps->getTexture()->image().rgba.size(), 9u * 7 * 4);
    // Pixel (4, 3) starts as red 120 and blue 155 at alpha 147 and becomes 69 and 89. The colours
    // may be off by 1 from rounding; alpha is not multiplied, so it must match exactly.
    Rgba want = tiffPixel(4, 3, true);
    const Rgba p = test::pixelAt(ps->getTexture()->image(), 4, 3);
    EXPECT_NEAR(p.r, want.r, 1);
    EXPECT_NEAR(p.b, want.b, 1);
    EXPECT_EQ(p.a, want.a);
}

TEST(Particles, MangledTiffsAreRefusedOrDecodedWithinBounds) {
    auto rnd = seededRandom(11);
    int decoded = 0;
    for (const char* f : {"rgba_lzw_predictor.tif", "rgba_zip.tif", "rgba_packbits_msb.tif", "rgba_none.tif"}) {
        const auto good = tiffFile(f);
        // The damage below takes a remainder by the size, so an empty file must stop the test
        // here.
        ASSERT_FALSE(good.empty());
        for (int i = 0; i < 300; ++i) {
            auto b = good;
            int edits = 1 + int(rnd() % 4);
            for (int e = 0; e < edits; ++e) {
                size_t at = rnd() % b.size();
                switch (rnd() % 4) {
                    case 0: b[at] = uint8_t(rnd()); break;
                    case 1: b[at] ^= uint8_t(1u << (rnd() % 8)); break;
                    // Keeps at least 8 bytes, the length of a TIFF header: a cut at 3 leaves 8.
                    // That also keeps the size above zero for the next edit's remainder.
                    case 2: b.resize(std::max<size_t>(at, 8)); break;
                    default: b[at] = 0xff; break;  // huge counts and offsets
                }
            }
            Image img;
            // Both outcomes are allowed, with nothing in between: success means sides within the
            // limit and a buffer of exactly width * height * 4 bytes, refusal means an empty
            // image.
            if (decodeTiff(b, img)) {
                ++decoded;
                EXPECT_LE(img.width, kMaxPngSide);
                EXPECT_LE(img.height, kMaxPngSide);
                EXPECT_EQ(img.rgba.size(), size_t(img.width) * img.height * 4);
            } else {
                EXPECT_TRUE(img.rgba.empty());
            }
        }
    }
    EXPECT_GT(decoded, 0) << "some damage (in the pixels) is harmless and should still decode";
}
