// Particle systems from plist files: good, partial and broken files all give
// a system the game can place, run and remove on time.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/engine.h"
#include "harness/harness.h"

using namespace wok;

namespace {

const std::string kData = std::string(WOK_SOURCE_DIR) + "/tests/data/particles";

struct FileCase {
    const char* file;
    bool valid;         // the file parsed as a particle plist
    bool emits;         // particles appear after a little while
    const char* texture;  // "embedded", "dot" or "" (no texture: an empty system)
};

const FileCase kCases[] = {
    {"full.plist", true, true, "embedded"},
    {"missing_keys.plist", true, true, "dot"},
    {"embedded_gzip.plist", true, true, "embedded"},
    {"embedded_zlib.plist", true, true, "embedded"},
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
    EXPECT_EQ(c.textureFileName, "no_such_picture.png");
    // The embedded picture is 8 x 8 red, premultiplied.
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
    ASSERT_FALSE(ps->getTexture()->image().rgba.empty());
    EXPECT_EQ(ps->getTexture()->image().rgba[0], 255);
    EXPECT_EQ(ps->getTexture()->image().rgba[1], 0);
}

TEST(Particles, MissingKeysTakeDefaults) {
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
    for (int i = 0; i < 120; ++i) {
        ps->tick(1.0f / 60);
        most = std::max(most, ps->getParticleCount());
    }
    EXPECT_EQ(most, 20u);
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
    for (int i = 0; i < 30; ++i) ps->tick(1.0f / 60);
    auto pts = ps->particlePositions();
    ASSERT_FALSE(pts.empty()) << e.file;
    float meanY = std::accumulate(pts.begin(), pts.end(), 0.0f, [](float s, Vec2 p) { return s + p.y; }) / pts.size();
    float meanDist = std::accumulate(pts.begin(), pts.end(), 0.0f, [](float s, Vec2 p) { return s + p.length(); }) /
                     pts.size();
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
    for (int i = 0; i < 20; ++i) ps->tick(1.0f / 60);
    r.beginFrame({1136, 640});
    ps->visit(r, Affine::identity(), true);
    EXPECT_EQ(r.quads, ps->getParticleCount());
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
        for (int e = 0; e < edits && !s.empty(); ++e) {
            size_t at = rnd() % s.size();
            switch (rnd() % 3) {
                case 0: s[at] = char(rnd()); break;
                case 1: s.resize(at); break;
                default: s.insert(at, s.substr(at, rnd() % 64)); break;
            }
        }
        ParticleConfig c = parseParticlePlist(s);
        EXPECT_LE(c.maxParticles, kMaxParticles);
        Ptr<ParticleSystem> ps = ParticleSystem::createWithConfig(c, "mangled");
        ASSERT_TRUE(ps);
        ps->tick(0.1f);
    }
}
