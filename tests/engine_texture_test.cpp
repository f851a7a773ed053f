// Pictures by file name: one texture per file, placeholders for missing or
// broken files, the placeholder table, and emptying the cache.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "harness/harness.h"

using namespace wok;

namespace {

const std::string kData = std::string(WOK_SOURCE_DIR) + "/tests/data/engine_texture";

// A stand-in picture format for these tests: "FAKE <w> <h>".
bool fakeDecode(const std::vector<uint8_t>& bytes, Image& out, const std::string&) {
    std::string s(bytes.begin(), bytes.end());
    int w = 0, h = 0;
    if (std::sscanf(s.c_str(), "FAKE %d %d", &w, &h) != 2 || w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign((size_t)w * h * 4, 255);
    return true;
}

struct Fixture {
    test::Harness h;
    Fixture() {
        FileSystem::setAssetRoot(kData);
        TextureCache::instance().setDecoder(fakeDecode);
        TextureCache::instance().loadPlaceholderTable(kData + "/placeholders.tsv");
    }
};

}  // namespace

TEST(Texture, PicturesLoadByExactNameAndGiveTheSpriteTheirSize) {
    struct Case { const char* file; Size size; bool placeholder; };
    const Case cases[] = {
        {"two words.png", {12, 34}, false},        // spaces in names
        {"Case.png", {64, 16}, false},
        {"case.png", {100, 100}, true},            // names are case-sensitive
        {"sub/inner.png", {5, 6}, false},
        {"plate.png", {300, 190}, true},           // missing: the table's size
        {"nowhere.png", {100, 100}, true},         // missing and not in the table
        {"corrupt.png", {100, 100}, true},         // undecodable
        {"huge.png", {100, 100}, true},            // refused by the decoder
        {"../engine_texture/Case.png", {100, 100}, true},  // outside the asset root
        {"/etc/passwd", {100, 100}, true},
        {"", {100, 100}, true},
    };
    Fixture f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto* s = Sprite::create(c.file);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_EQ(s->getTexture()->isPlaceholder(), c.placeholder);
        EXPECT_EQ(s->getFileName(), c.file);
    }
}

// A folder named like a picture is said once to be no file, however often it
// is asked for; a picture that is simply missing stays silent. Both are
// placeholders of the table's size.
TEST(Texture, AFolderNamedLikeAPictureIsSaidOnceAMissingPictureNever) {
    Fixture f;
    const std::string root = test::tempDir() + "not-a-file";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/SPlash_BG.png");
    FileSystem::setAssetRoot(root);
    auto& cache = TextureCache::instance();
    cache.setPlaceholderSize("SPlash_BG.png", Size(1136, 640));
    ::testing::internal::CaptureStderr();
    for (int visit = 0; visit < 3; ++visit) {
        for (const char* name : {"SPlash_BG.png", "plate.png"}) {
            auto* s = Sprite::create(name);
            EXPECT_TRUE(s->getTexture()->isPlaceholder()) << name;
        }
        cache.removeAllTextures();
        AutoreleasePool::drain();
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "texture: SPlash_BG.png: not a file\n");
    EXPECT_EQ(Sprite::create("SPlash_BG.png")->getContentSize(), Size(1136, 640));
    std::filesystem::remove_all(root);
}

TEST(Texture, OneTexturePerFileAndPictureChangesTakeTheNewSize) {
    Fixture f;
    auto* a = Sprite::create("Case.png");
    auto* b = Sprite::create("Case.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    auto* c = Sprite::create("two words.png");
    a->setTexture(c->getTexture());  // sharing another sprite's picture
    EXPECT_EQ(a->getContentSize(), Size(12, 34));
    a->setTexture("plate.png");
    EXPECT_EQ(a->getContentSize(), Size(300, 190));
    EXPECT_EQ(a->getFileName(), "plate.png");
}

TEST(Texture, DecoderThatLiesAboutTheSizeGivesAPlaceholder) {
    Fixture f;
    TextureCache::instance().setDecoder([](const std::vector<uint8_t>&, Image& out, const std::string&) {
        out.width = 10;
        out.height = 10;
        out.rgba.resize(12);  // far fewer bytes than 10 x 10 pixels
        return true;
    });
    auto* s = Sprite::create("Case.png");
    EXPECT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), TextureCache::kDefaultPlaceholder);
}

TEST(PlaceholderTable, SkipsBadLinesAndKeepsTheTableWhenTheFileIsMissing) {
    Fixture f;
    auto& cache = TextureCache::instance();
    EXPECT_EQ(cache.placeholderSize("Dummy hit.png"), Size(100, 100));
    EXPECT_EQ(cache.placeholderSize("extra cols.png"), Size(40, 30));
    EXPECT_EQ(cache.placeholderSize("crlf.png"), Size(7, 9));  // the later row wins; CR dropped
    EXPECT_EQ(cache.placeholderSize("bad width.png"), TextureCache::kDefaultPlaceholder);
    EXPECT_EQ(cache.placeholderSize("negative.png"), TextureCache::kDefaultPlaceholder);
    EXPECT_EQ(cache.placeholderSize("no tabs here"), TextureCache::kDefaultPlaceholder);
    EXPECT_FALSE(cache.loadPlaceholderTable(kData + "/missing.tsv"));
    EXPECT_EQ(cache.placeholderSize("plate.png"), Size(300, 190));
}

TEST(TextureCache, RemoveAllKeepsWhatLiveSpritesHoldAndDropsTheRest) {
    Fixture f;
    auto& cache = TextureCache::instance();
    auto* s = Scene::create();
    auto* held = Sprite::create("Case.png");
    s->addChild(held);
    auto* dropped = Sprite::create("two words.png");
    s->addChild(dropped);
    f.h.run(s);
    dropped->removeFromParent();
    f.h.step(1);  // the removed sprite is released at the end of the frame
    cache.addImage("plate.png");  // loaded but never used
    EXPECT_EQ(cache.count(), 3u);
    Texture* kept = held->getTexture();

    cache.removeAllTextures();
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.getTextureForKey("Case.png"), kept);
    EXPECT_EQ(cache.getTextureForKey("two words.png"), nullptr);
    // A new screen built now shares the picture that is still held.
    EXPECT_EQ(Sprite::create("Case.png")->getTexture(), kept);
    EXPECT_EQ(Sprite::create("two words.png")->getContentSize(), Size(12, 34));  // loaded again
}

TEST(FileSystem, ReadsOnlyRegularFilesBelowTheRootWithinTheLimit) {
    Fixture f;
    EXPECT_TRUE(FileSystem::readFile("Case.png").has_value());
    EXPECT_FALSE(FileSystem::readFile("sub").has_value());  // a folder
    EXPECT_FALSE(FileSystem::readFile("sub/../Case.png").has_value());
    EXPECT_FALSE(FileSystem::readFile("Case.png", 4).has_value());  // larger than allowed
}

// Every live holder keeps its picture through "remove all", wherever it is;
// pictures nobody holds any more go, frames an animation has moved past too.
TEST(TextureCache, RemoveAllKeepsPicturesOfEveryLiveHolder) {
    Fixture f;
    auto& cache = TextureCache::instance();
    for (const char* n : {"on stage.png", "off stage.png", "waiting.png", "frame1.png", "frame2.png", "frame3.png", "gone.png"})
        cache.setPlaceholderSize(n, {10, 10});
    auto* s = Scene::create();
    auto* layer = Layer::create();
    s->addChild(layer);
    layer->addChild(Sprite::create("on stage.png"));
    Ptr<Sprite> offStage(Sprite::create("off stage.png"));
    auto* animated = Sprite::create("gone.png");
    layer->addChild(animated);
    f.h.run(s);
    animated->runAction(Animate::create(Animation::create({"frame1.png", "frame2.png", "frame3.png"}, 0.1f)));
    auto* next = Scene::create();
    next->addChild(Sprite::create("waiting.png"));
    Ptr<Scene> pending(next);  // built, not yet shown
    f.h.wait(0.5f);
    AutoreleasePool::drain();
    cache.removeAllTextures();
    struct Case { const char* file; bool kept; };
    const Case cases[] = {
        {"on stage.png", true}, {"off stage.png", true}, {"waiting.png", true}, {"frame3.png", true},
        {"frame1.png", false}, {"frame2.png", false}, {"gone.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(cache.getTextureForKey(c.file) != nullptr, c.kept);
    }
    EXPECT_EQ(animated->getFileName(), "frame3.png");
}
