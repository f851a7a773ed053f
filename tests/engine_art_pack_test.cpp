// The game with an art pack in its asset folder (a small synthetic one that
// the build writes: every picture at its table size): two dishes are played
// by touch from the picker to eating, and pass the same steps as with
// placeholders, with their pictures decoded from the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "harness/harness.h"
#include "play/dishes.h"
#include "play/player.h"

namespace {

const std::string kPack = std::string(WOK_BINARY_DIR) + "/tests/art-pack";

// Two dishes: one of a single scene, one of two.
const play::Dish kDishes[] = {*play::dishNamed("Manchurian"), *play::dishNamed("Noodles")};

struct Play {
    std::vector<std::string> path;
    bool eaten = false;
    int pictures = 0, fromFiles = 0;  // textures of the recipe's first screen, and those read from files
};

// Launch, title, picker, the dish's page, its icon, then the player to the end.
Play playDish(const play::Dish& dish, wok::Size window, const std::string& assets) {
    test::Harness h(window);
    Play r;
    if (!assets.empty()) wok::FileSystem::setAssetRoot(assets);
    if (!play::openFromLaunch(h, dish)) return r;
    std::function<void(wok::Node*)> count = [&](wok::Node* n) {
        if (auto* s = dynamic_cast<wok::Sprite*>(n); s && s->getTexture() && !s->getTexture()->isRenderTarget()) {
            ++r.pictures;
            r.fromFiles += s->getTexture()->isFromFile();
        }
        for (wok::Node* c : n->getChildren()) count(c);
    };
    count(h.currentLayer());
    play::HarnessHands hands(h);
    play::Player player(h, hands, 1);
    r.eaten = player.playUntil([&] { return dish.done(h.currentLayer()); }, 3600);
    r.path = player.path();
    return r;
}

class ArtPack : public ::testing::TestWithParam<play::Dish> {};

TEST_P(ArtPack, TheDishPlaysTheSameWithPicturesAsWithPlaceholders) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    const play::Dish& dish = GetParam();
    for (wok::Size window : {wok::Size{1136, 640}, wok::Size{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        Play art = playDish(dish, window, kPack);
        Play plain = playDish(dish, window, "");
        std::string path;
        for (auto& p : art.path) path += p + " ";
        ASSERT_TRUE(art.eaten) << dish.name << " stopped at " << (art.path.empty() ? "?" : art.path.back()) << "\n"
                               << path;
        EXPECT_TRUE(plain.eaten);
        EXPECT_EQ(art.path, plain.path);
        EXPECT_GT(art.pictures, 20);
        EXPECT_EQ(art.fromFiles, art.pictures);  // every sprite's picture came from the pack
        EXPECT_EQ(plain.fromFiles, 0);
    }
}

// The switcher knows each screen's pictures (from the pack's list, then from
// what the screen loaded when entered): the picker decodes those of the
// recipe on its page ahead (another page's when the
// player slides), and entering the recipe takes them in.
TEST(ArtPackSwitcher, ThePickerDecodesItsPagesRecipeAhead) {
    ASSERT_EQ(::access((kPack + "/BG_1.png").c_str(), R_OK), 0) << "no art pack in " << kPack;
    test::Harness h;
    wok::FileSystem::setAssetRoot(kPack);
    auto& cache = wok::TextureCache::instance();
    NEXT = 3;
    SceneManager::OnLevelScreen();
    h.step(2);
    SceneManager::OnManchurian();  // first entry: learnt
    h.step(2);
    size_t manchurian = cache.count();
    SceneManager::OnLevelScreen();  // back on page 3: what the recipe's first frame draws is kept for it
    size_t kept = cache.prefetchedCount();
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, manchurian / 2);
    h.step(2);  // the recipe is gone, and with it the rest of its pictures
    auto* picker = h.layerAs<LevelScreen>();
    ASSERT_NE(picker, nullptr);
    h.tapNode(picker->nextButton);  // page 4: a recipe not entered yet, known from the pack's list
    EXPECT_EQ(cache.prefetchedCount(), SceneManager::PicturesOf(&SceneManager::OnSoupScene).names.size());
    EXPECT_GT(cache.prefetchedCount(), 20u);
    h.wait(LevelScreen::kSlideSeconds + 0.1f);
    h.tapNode(picker->prevButton);  // page 3 again: all of the recipe's pictures are read ahead
    EXPECT_GT(cache.prefetchedCount(), manchurian / 2);
    h.wait(LevelScreen::kSlideSeconds + 0.1f);
    size_t ahead = cache.prefetchedCount();
    h.tapNode(picker->iconOf(3));
    EXPECT_GE(cache.count(), ahead);  // taken in; what waits now is the picker's, for the way back
    EXPECT_LT(cache.prefetchedCount(), ahead);
    EXPECT_EQ(h.currentLayerName(), "Manchurian");
}

INSTANTIATE_TEST_SUITE_P(Dishes, ArtPack, ::testing::ValuesIn(kDishes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
