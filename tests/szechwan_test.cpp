// The Szechwan chilli chicken, played by touch as a child would: from the
// picker's icon, the seasoning bowl (five drops and the stir), then the chilli
// chicken (stove, oil, meat, seasonings, paprika, onions, water, masala,
// ladle), the serving choice, eating, sipping and eating again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/szechwan_play.h"
#include "play/window_cases.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using namespace szechwan_play;
using recipe_play::windowName;

struct PlayCase {
    Size window;
    Touching touching;
};
std::string caseName(const ::testing::TestParamInfo<PlayCase>& info) {
    return windowName(info.param.window) + (info.param.touching == Touching::AtOnce ? "AtOnce" : "AfterTheHand");
}

class SzechwanFullPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(SzechwanFullPlay, FromThePickerThroughBothScenesToEatingAgain) {
    Harness h(GetParam().window);
    const Touching touching = GetParam().touching;
    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "MainMenu"; }, 15));
    NEXT = 1;
    SceneManager::OnLevelScreen();
    h.step(2);
    auto* picker = h.layerAs<LevelScreen>();
    ASSERT_NE(picker, nullptr);
    for (int page = 1; page < 8; ++page) {
        h.tapNode(picker->nextButton);
        h.wait(1.7f);
    }
    ASSERT_EQ(NEXT, 8);
    h.hostCalls().clear();
    h.tapNode(picker->szechwanIcon);
    h.step(1);
    auto* bowl = h.layerAs<Szechun>();
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);  // at the seasoning bowl's cover

    std::set<std::string> faults;
    Play<Szechun> first(h, bowl);
    Watch(first, {bowl->hand}, faults);
    PlaySeasoningBowl(first, touching);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(first.steps(), kBowlSteps);
    EXPECT_TRUE(first.stuck().empty()) << ::testing::PrintToString(first.stuck());

    auto* s = h.layerAs<SzechunChilliChicken>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Replay_Index, 143);
    Play<SzechunChilliChicken> p(h, s);
    Watch(p, {s->hand, s->hand_B}, faults);
    PlayChilliChicken(p, touching);
    ASSERT_FALSE(HasFailure());
    for (int round = 0; round < 2; ++round) {
        EatAll(p);
        ASSERT_EQ(s->stepIndex, C::kSipping);
        for (Sprite* e : s->eatSpot) EXPECT_EQ(e->getTag(), 2);
        EXPECT_FALSE(s->captureTexture->isVisible());
        SipAll(p);
        ASSERT_EQ(s->stepIndex, C::kEaten);
        ASSERT_TRUE(p.until([&] { return p.touchOn() && s->btEatAgain->getNumberOfRunningActions() == 0; }, 4));
        if (round == 1) break;
        Finger<C>{p}.tap(s->btEatAgain);
        ASSERT_EQ(s->stepIndex, C::kEating);
        EXPECT_TRUE(s->captureTexture->isVisible());
        ASSERT_TRUE(p.until([&] { return p.touchOn(); }, 3));
    }
    EXPECT_EQ(p.steps(), kChickenSteps);
    EXPECT_TRUE(p.stuck().empty()) << ::testing::PrintToString(p.stuck());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // The only interstitial of the recipe was the seasoning bowl's.
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(h.currentLayerName(), "SzechunChilliChicken");
}

// The four windows of every full play, and the more whose edges the parked
// objects must clear (16:10 phone, 16:9 laptop, portrait tablet, 21:9 phone,
// a foldable's outer screen), and the widest they must clear, 2.8 : 1.
std::vector<PlayCase> playCases() {
    std::vector<Size> windows(std::begin(play::kAllWindows), std::end(play::kAllWindows));
    windows.push_back({2800, 1000});
    std::vector<PlayCase> v;
    for (Size w : windows)
        for (Touching t : {Touching::AfterTheHand, Touching::AtOnce}) v.push_back({w, t});
    return v;
}
INSTANTIATE_TEST_SUITE_P(Windows, SzechwanFullPlay, ::testing::ValuesIn(playCases()), caseName);

// --- what a child would notice

TEST(SzechwanBowl, AnIngredientStillSlidingInCannotBeCarriedOff) {
    Harness h;
    auto* s = h.runLayer<Szechun>();
    Play<Szechun> p(h, s);
    ASSERT_TRUE(p.reach(Z::kGarlic, 8));
    ASSERT_GT(s->szechunBowlSoup1->getNumberOfRunningActions(), 0u);
    p.tap(s->szechunBowlSoup1);  // mid-slide
    EXPECT_EQ(s->dragItem, 0);
    ASSERT_TRUE(p.waitFor(Z::kGarlic, [s] { return s->hand->isVisible(); }));
    const Vec2 at = p.centreOf(s->szechunBowlSoup1);
    h.down(at);
    EXPECT_EQ(s->dragItem, Z::kGarlic);
    EXPECT_FALSE(s->hand->isVisible());  // none over the bowl in the finger
    h.up(at);
    EXPECT_TRUE(s->hand->isVisible());  // let go where it stood, the bowl is still to be poured
}

TEST(SzechwanBowl, OneStirringContactRunsTheStagesToTheHandOver) {
    Harness h;
    auto* s = h.runLayer<Szechun>();
    Play<Szechun> p(h, s);
    for (const Z::Ingredient& in : Z::kIngredients) {
        ASSERT_TRUE(p.waitFor(in.step, [s] { return s->hand->isVisible(); }));
        ASSERT_TRUE(p.dragOnto(s->*in.back, s->hotdogBread1, in.probeOffset, [s] { return s->stepIndex == Z::kBusy; }));
    }
    ASSERT_TRUE(p.waitFor(Z::kSpoon, [s] { return s->useTool1->getNumberOfRunningActions() == 0; }));
    p.tap(s->useTool1);
    p.stir(s->hotDogOnionCooked2, {-100, -90}, nullptr, 0.1f, {20});  // one short contact, then the finger lifts
    EXPECT_EQ(s->szchunBigBolw_B->getTag(), 3);
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "SzechunChilliChicken"; }, 15));
}

TEST(SzechwanChicken, NoTapIsTakenUnderTheOpeningCover) {
    Chicken c;
    EXPECT_EQ(c.s->stepIndex, C::kSetUp);
    EXPECT_FALSE(c.s->isTouchEnabled());
    c.h.wait(4.9f);
    EXPECT_EQ(c.s->stepIndex, C::kSetUp);
    c.h.wait(0.2f);
    EXPECT_EQ(c.s->stepIndex, C::kStoveKnob);
    EXPECT_EQ(c.h.countHostCalls("IntertialCall"), 0u);
}

TEST(SzechwanChicken, ServingShowsTheSoupPageLeftLastTimeAndNeedsBothChoices) {
    SoupNext = 2;
    Chicken c;
    auto* s = c.s;
    s->isLoadingShown = 1;
    s->Ads_LoadingCall();  // straight to the serving table
    ASSERT_EQ(s->stepIndex, C::kServing);
    c.h.wait(0.8f);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_FALSE(s->hand->isVisible());  // the pulsing soup icon is the only hint
    EXPECT_TRUE(s->iconSoup[5]->isVisible());
    EXPECT_FALSE(s->iconSoup[0]->isVisible());
    EXPECT_EQ(s->btNextMain->getOpacity(), 150);
    c.h.audio().clear();
    c.h.tapNode(s->btNextMain);  // already on the last page: nothing happens
    EXPECT_EQ(SoupNext, 2);
    EXPECT_EQ(c.h.audio().countEffect("BtnSound.mp3"), 0u);
    c.h.tapNode(s->btNextMain_B);
    EXPECT_EQ(SoupNext, 1);
    EXPECT_EQ(c.h.audio().countEffect("BtnSound.mp3"), 1u);  // the page turns with a click
    EXPECT_FALSE(s->isTouchEnabled());
    c.h.wait(0.8f);
    EXPECT_TRUE(s->iconSoup[0]->isVisible());
    c.h.tapNode(s->iconSoup[0]);
    EXPECT_FALSE(s->btNextScreen_C->isVisible());
    c.h.tapNode(s->spoonICon);
    c.h.tapNode(s->spoonICon);  // the hand shows again over the panel
    c.h.tapNode(s->iconSpoon[4]);
    EXPECT_TRUE(s->btNextScreen_C->isVisible());
    c.h.tapNode(s->btNextScreen_C);
    EXPECT_EQ(s->stepIndex, C::kEating);
    EXPECT_FALSE(s->hand->isVisible());  // not left pointing at the panel that went
    SoupNext = 1;
}

TEST(SzechwanChicken, AStrayTapAfterTheMealDoesNotLockEatingAgain) {
    Chicken c;
    auto* s = c.s;
    s->isLoadingShown = 1;
    s->Ads_LoadingCall();
    s->stepIndex = C::kEaten;
    s->btEatAgain->setPosition(s->PlainPoint(700, 370));
    s->btEatAgain->setVisible(true);
    c.h.wait(1);
    c.h.tap(c.h.viewPointOfWorld(s->PlainPoint(1000, 100)));  // beside the button
    EXPECT_EQ(s->stepIndex, C::kEaten);
    c.h.tapNode(s->btEatAgain);
    EXPECT_EQ(s->stepIndex, C::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    EXPECT_EQ(s->sipCount, 1);
}

TEST(SzechwanChicken, NoBiteBeforeTheDishIsCaptured) {
    Chicken c;
    auto* s = c.s;
    s->isLoadingShown = 1;
    s->Ads_LoadingCall();
    s->stepIndex = C::kEating;
    c.h.wait(1);
    c.h.tapNode(s->eatSpot[0]);
    EXPECT_EQ(s->eatSpot[0]->getTag(), 1);
}

TEST(SzechwanChicken, PraiseStartsInsideTheFirstElevenClips) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Harness h({1136, 640}, seed);
        auto* s = h.runLayer<SzechunChilliChicken>();
        EXPECT_GE(s->praiseIndex, 1);
        EXPECT_LE(s->praiseIndex, 11);
    }
}

TEST(SzechwanChicken, BowlPointsLiftOnTabletsOnly) {
    // Bowl point (568, 320): x scaleMin * 568 plus (scaleX - scaleMin) * 550 on wide
    // windows; y scaleMin * 320, plus 70 on windows 1024 or 2048 wide or 768 or 1536 high.
    for (const Size& win : {Size{1136, 640}, Size{2272, 640},
                            Size{2340, 1080},   // wide phone: shifted, not lifted
                            Size{1024, 768},    // 4:3 tablets: lifted
                            Size{2048, 1536},
                            Size{1366, 768},    // 768 high: lifted
                            Size{768, 1024}}) { // portrait: neither
        SCOPED_TRACE(recipe_play::windowName(win));
        Harness h(win);
        auto* s = h.runLayer<SzechunChilliChicken>();
        const Vec2 got = s->GetPositionMinBowl({568, 320});
        const Vec2 want = play::Frame(win).bowlLiftWidthOrHeight(568, 320);
        EXPECT_NEAR(got.x, want.x, 0.01f);
        EXPECT_NEAR(got.y, want.y, 0.01f);
    }
    Harness h({1024, 768});
    auto* s = h.runLayer<Szechun>();
    const Vec2 got = s->GetPositionMinCompass({1568, 355});
    EXPECT_NEAR(got.x, 1413.4f, 0.1f);
    EXPECT_NEAR(got.y, 390.0f, 0.1f);
}

}  // namespace
