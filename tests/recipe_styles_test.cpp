// Every recipe scene's variants of the shared operations, one row a scene:
// which mappings it places with (and their shifts and lifts), how its
// GetPositionMinStav maps, its praise seed, particle lifetimes, cover length,
// stars and pop-up. A scene that states a variant other than its row says
// fails here, whatever window the other tests happen to use.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/common/recipe_scene.h"
#include "scenes/friedrice/fried_rice.h"
#include "scenes/manchurian/manchurian.h"
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/salad/fried_salad.h"
#include "scenes/soup/soup_scene.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

using recipe::MinMapping;
using recipe::RecipeScene;
using recipe::RecipeStyle;

namespace {

using Stav = RecipeStyle::Stav;
using Seed = RecipeStyle::PraiseSeed;
using Stars = RecipeStyle::StarMapping;

// Written out, as the scenes' own formulas give them.
const MinMapping kDec55{468, 55, {2048, 1024, 768, 1536}, {}};
const MinMapping kDec90{468, 90, {2048, 1024, 768, 1536}, {}};
const MinMapping kCut100{568, 100, {768, 1536}, {768, 1536}};
const MinMapping kBowlW{550, 70, {1536, 768, 1024, 2048}, {}};
const MinMapping kBowlWH{550, 70, {1024, 2048}, {768, 1536}};
const MinMapping kCompass{568, 70, {1024, 2048}, {768, 1536}};

struct StyleRow {
    const char* scene;
    std::function<RecipeScene*(test::Harness&)> make;
    std::optional<MinMapping> decoration, cutting, bowl, compass;
    Stav stav;
    Seed seed;
    float particleLifetime;
    std::vector<int> shortParticleSteps;
    float shortParticleLifetime;
    bool marimashalaSquash;
    float coverSeconds;
    Stars stars;
    bool settingsPress;
    float popupStay;
};

template <class T>
std::function<RecipeScene*(test::Harness&)> scene() {
    return [](test::Harness& h) -> RecipeScene* { return h.runLayer<T>(); };
}

const std::optional<MinMapping> kNone = std::nullopt;

// clang-format off
const StyleRow kRows[] = {
    // scene, decoration, cutting, bowl, compass, stav, seed, particle life, short steps, short life,
    // marimashala squash, cover, stars, settings press, pop-up stay
    // --- Manchurian
    {"Manchurian", scene<Manchurian>(), kDec55, kNone, kNone, kNone, Stav::Plain, Seed::Mod13, 3, {}, 1, true, 5, Stars::Decoration, true, 2},
    // --- noodles
    {"Noodles", scene<Noodles>(), kDec90, kNone, kNone, kNone, Stav::Centred, Seed::Mod13, 2, {}, 1, true, 5, Stars::None, false, 2},
    {"NoodlesMasalo", scene<NoodlesMasalo>(), kNone, kNone, kBowlW, kNone, Stav::Unstated, Seed::Mod11Plus1, 3, {}, 1, false, 5, Stars::None, true, 2},
    // --- chow mein
    // (no celebration in either scene; the second places with the bowl mapping alone)
    {"Showmain", scene<Showmain>(), kDec90, kNone, kNone, kNone, Stav::Centred, Seed::Mod13, 3, {}, 1, true, 5, Stars::None, true, 2},
    {"ShowmainMasalo", scene<ShowmainMasalo>(), kNone, kNone, kBowlW, kNone, Stav::Unstated, Seed::Mod11Plus1, 3, {}, 1, false, 5, Stars::None, true, 3},
    // --- soup
    {"SoupScene", scene<SoupScene>(), kNone, kNone, kBowlWH, kNone, Stav::Unstated, Seed::Mod11Plus1, 3, {}, 1, false, 5, Stars::None, true, 2},
    // --- spring roll
    {"SpringRoll", scene<SpringRoll>(), kNone, kNone, kBowlWH, kNone, Stav::Unstated, Seed::Mod11Plus1, 2.5f, {4, 6}, 1, false, 5, Stars::None, true, 2},
    // --- Szechwan chilli chicken
    {"Szechun", scene<Szechun>(), kNone, kNone, kNone, kCompass, Stav::Unstated, Seed::Mod11Plus1, 3, {4, 6}, 1, true, 5, Stars::None, true, 2},
    {"SzechunChilliChicken", scene<SzechunChilliChicken>(), kNone, kNone, kBowlWH, kNone, Stav::Unstated, Seed::Mod11Plus1, 2, {4, 6}, 1, true, 5, Stars::None, true, 2},
    // --- fried rice
    {"FriedRice", scene<FriedRice>(), kDec90, kNone, kNone, kNone, Stav::Centred, Seed::Mod13, 3, {}, 1, true, 4, Stars::None, true, 2},
    // --- Chinese salad
    {"FriedSalad", scene<FriedSalad>(), kDec90, kCut100, kNone, kNone, Stav::Centred, Seed::Mod13, 2, {}, 1, true, 4, Stars::Cutting, true, 2},
};
// clang-format on

void expectMapping(const char* what, const std::optional<MinMapping>& got, const std::optional<MinMapping>& want) {
    SCOPED_TRACE(what);
    ASSERT_EQ(got.has_value(), want.has_value());
    if (!want) return;
    EXPECT_EQ(got->shift, want->shift);
    EXPECT_EQ(got->lift, want->lift);
    EXPECT_EQ(got->liftWidths, want->liftWidths);
    EXPECT_EQ(got->liftHeights, want->liftHeights);
}

}  // namespace

TEST(RecipeStyles, EverySceneStatesItsOwnVariants) {
    for (const StyleRow& r : kRows) {
        SCOPED_TRACE(r.scene);
        test::Harness h({2048, 1536});
        RecipeScene* s = r.make(h);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->describe(), r.scene);
        const RecipeStyle& st = s->style();
        expectMapping("decoration", st.decoration, r.decoration);
        expectMapping("cutting", st.cutting, r.cutting);
        expectMapping("bowl", st.bowl, r.bowl);
        expectMapping("compass", st.compass, r.compass);
        EXPECT_EQ(st.stav, r.stav);
        EXPECT_EQ(st.praiseSeed, r.seed);
        EXPECT_FLOAT_EQ(st.particleLifetime, r.particleLifetime);
        EXPECT_EQ(st.shortParticleSteps, r.shortParticleSteps);
        EXPECT_FLOAT_EQ(st.shortParticleLifetime, r.shortParticleLifetime);
        EXPECT_EQ(st.marimashalaSquash, r.marimashalaSquash);
        EXPECT_FLOAT_EQ(st.loadingCoverSeconds, r.coverSeconds);
        EXPECT_EQ(st.starMapping, r.stars);
        EXPECT_EQ(st.settingsPress, r.settingsPress);
        EXPECT_FLOAT_EQ(st.popupStaySeconds, r.popupStay);
    }
}
