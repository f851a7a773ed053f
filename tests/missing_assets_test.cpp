// With an empty asset folder (no pictures, sounds, fonts or particle files)
// the game goes on: each cooked dish is played by touch from the picker to
// its end, and the monkey runs over every screen.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "monkey/monkey.h"
#include "play/dishes.h"
#include "play/player.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/common/placeholder_scene.h"
#include "scenes/common/recipe_scene.h"
#include "scenes/friedrice/fried_rice.h"
#include "scenes/manchurian/manchurian.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/salad/fried_salad.h"
#include "scenes/soup/soup_scene.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace {

// An asset folder with nothing in it, for the life of the test.
class EmptyAssets {
public:
    EmptyAssets() {
        std::string pattern = "/tmp/wok-no-assets-XXXXXX";
        if (char* d = ::mkdtemp(pattern.data())) dir_ = d;
    }
    ~EmptyAssets() {
        if (!dir_.empty()) ::rmdir(dir_.c_str());
    }
    const std::string& dir() const { return dir_; }
    bool empty() const {
        DIR* d = ::opendir(dir_.c_str());
        if (!d) return false;
        int n = 0;
        while (dirent* e = ::readdir(d)) n += e->d_name[0] != '.';
        ::closedir(d);
        return n == 0;
    }

private:
    std::string dir_;
};

using play::Dish;
using play::kDishes;

TEST(MissingAssets, EveryCookedDishOnThePickerIsPlayedHere) {
    for (int page = 1; page <= LevelScreen::kPages; ++page) {
        test::Harness h;
        LevelScreen::kPageTable[page - 1].open();
        h.step(1);
        auto* r = play::Player::runningRecipe();
        ASSERT_NE(r, nullptr) << "page " << page;
        if (dynamic_cast<recipe::PlaceholderScene*>(r)) continue;
        bool listed = false;
        for (const Dish& d : kDishes) listed = listed || (d.page == page && h.currentLayerName() == d.name);
        EXPECT_TRUE(listed) << h.currentLayerName() << " (page " << page << ") is cooked now: add its row to kDishes";
    }
}

class CookedDish : public ::testing::TestWithParam<Dish> {};

// Plays the dish by touch from launch; the steps it passed, "Screen:step" each.
std::vector<std::string> playDish(const Dish& dish, wok::Size window, const std::string& assetRoot, bool& done) {
    test::Harness h(window);
    done = false;
    const std::vector<std::string> nothing;
    // Pictures keep the sizes of the placeholder table (what the missing art would measure).
    if (!assetRoot.empty()) wok::FileSystem::setAssetRoot(assetRoot);

    if (!play::openFromLaunch(h, dish)) return nothing;

    play::HarnessHands hands(h);
    play::Player player(h, hands, 1);
    auto eaten = [&] { return dish.done(h.currentLayer()); };
    done = player.playUntil(eaten, 3600);
    return player.path();
}

TEST_P(CookedDish, IsPlayedToTheEndWithAnEmptyAssetFolderAsWithAllItsFiles) {
    const Dish& dish = GetParam();
    EmptyAssets none;
    ASSERT_FALSE(none.dir().empty());
    for (wok::Size window : {wok::Size{1136, 640}, wok::Size{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        bool withFiles = false, withNone = false;
        auto full = playDish(dish, window, "", withFiles);
        auto bare = playDish(dish, window, none.dir(), withNone);
        std::string path;
        for (auto& p : bare) path += p + " ";
        ASSERT_TRUE(withNone) << dish.name << " stopped at " << (bare.empty() ? "?" : bare.back()) << "\n" << path;
        EXPECT_TRUE(withFiles);
        EXPECT_EQ(bare, full);  // the same touches pass the same steps
        EXPECT_TRUE(none.empty());  // and nothing was written into the folder
    }
    // Every mapping a scene placed anything with was one its style states.
    EXPECT_EQ(recipe::RecipeScene::unstatedMappingUses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Dishes, CookedDish, ::testing::ValuesIn(kDishes),
                         [](const auto& info) { return std::string(info.param.name); });

// Not even the placeholder table: every picture is the default box. Steps
// may not fit such a layout, but nothing crashes, touch never stays off and
// no scene grows without end.
TEST(MissingAssets, TheMonkeyRunsOverEveryScreenWithNoFileAtAll) {
    EmptyAssets none;
    monkey::Options o;
    o.seed = 11;
    o.eventsPerScreen = 1500;
    o.seekFaults = false;  // with every picture the same box, a step may be out of reach
    o.setUp = [&] {
        wok::TextureCache::instance().reset();
        wok::FileSystem::setAssetRoot(none.dir());
    };
    monkey::Report r = monkey::run(o);
    std::string faults;
    for (auto& f : r.faults) faults += f.screen + " step " + std::to_string(f.step) + ": " + f.what + "\n";
    ASSERT_TRUE(r.ok()) << faults << r.replay;
    EXPECT_EQ(r.entriesVisited.size(), monkey::gameEntries().size());
    EXPECT_TRUE(none.empty());
}

}  // namespace
