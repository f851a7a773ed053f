// The Szechwan chilli chicken, played by touch as a child would: from the
// picker's icon, the seasoning bowl (five drops and the stir), then the chilli
// chicken (stove, oil, meat, seasonings, paprika, onions, water, masala,
// ladle), the serving choice, eating, sipping and eating again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using Z = Szechun;
using C = SzechunChilliChicken;

// Plays a scene of type T, noting every stepIndex value it passes.
template <class T>
class Play {
public:
    Play(Harness& h, T* s) : h_(h), s_(s) { note(); }
    std::vector<int> steps;
    std::vector<int> stuck;  // steps reached but never opened to touch

    bool alive() const { return h_.currentLayer() == s_; }
    void note() {
        if (!alive()) return;
        if (steps.empty() || steps.back() != s_->stepIndex) steps.push_back(s_->stepIndex);
    }
    bool touchOn() const { return alive() && s_->touchListener && s_->touchListener->isEnabled(); }
    bool reach(int step, float maxSeconds = 30) {
        return h_.waitUntil([&] { note(); return alive() && s_->stepIndex == step; }, maxSeconds);
    }
    // Waits until the step is reached and the scene takes touches (and `ready`, if given).
    bool waitFor(int step, const std::function<bool()>& ready = nullptr) {
        if (!reach(step)) return false;
        const bool ok = h_.waitUntil([&] { note(); return s_->stepIndex != step || (touchOn() && (!ready || ready())); }, 6);
        if (!ok || s_->stepIndex != step) stuck.push_back(step);
        return s_->stepIndex == step;
    }
    Vec2 view(Vec2 world) const { return h_.viewPointOfWorld(world); }
    static Vec2 worldCentre(const Node* n) { return recipe_play::worldCentre(n); }
    void tap(const Node* n) { tapAt(h_.viewPointOf(n)); }
    void tapAt(Vec2 v) {
        h_.down(v); note();
        h_.up(v); note();
    }
    // Down on `grab`, then moves until the probe (finger + offset * scaleMin) lies on
    // the target's centre; stops as soon as `done` holds.
    bool dragOnto(const Node* grab, const Node* target, Vec2 offset, const std::function<bool()>& done) {
        const Vec2 from = h_.viewPointOf(grab);
        h_.down(from); note();
        const Vec2 to = view(worldCentre(target) - offset * s_->scaleMin);
        const int n = 36;
        Vec2 last = from;
        bool ok = false;
        for (int i = 1; i <= n && !ok && alive(); ++i) {
            last = from + (to - from) * (float(i) / n);
            h_.move(last); note();
            ok = done();
        }
        h_.up(last); note();
        return ok;
    }
    // Small circles where the probe lies on the zone, for `seconds`.
    void stir(const Node* zone, Vec2 offset, float seconds) {
        const Vec2 c = worldCentre(zone) - offset * s_->scaleMin;
        const float r = 20 * s_->scaleMin;
        h_.down(view(c + Vec2(r, 0))); note();
        for (int i = 1; i <= int(seconds * 60) && alive(); ++i) {
            const float a = float(i) * 0.35f;
            h_.move(view(c + Vec2(r * std::cos(a), r * std::sin(a)))); note();
        }
        if (alive()) { h_.up(view(c)); note(); }
    }

private:
    Harness& h_;
    T* s_;
};

bool handShown(const Sprite* hand) { return hand && hand->isVisible(); }

// --- the seasoning bowl

void playSeasoningBowl(Harness& h, Szechun* s, Play<Szechun>& p) {
    ASSERT_TRUE(p.reach(Z::kBowlIn, 7));
    for (const Z::Ingredient& in : Z::kIngredients) {
        ASSERT_TRUE(p.waitFor(in.step, [&] { return handShown(s->hand); })) << "never waited at " << in.step;
        ASSERT_TRUE(p.dragOnto(s->*in.back, s->hotdogBread1, in.probeOffset, [s] { return s->stepIndex == Z::kBusy; }))
            << "drop at " << in.step;
    }
    ASSERT_TRUE(p.waitFor(Z::kSpoon, [s] { return s->useTool1->getNumberOfRunningActions() == 0; }));
    EXPECT_FALSE(s->hand->isVisible());  // no hand over the spoon
    p.tap(s->useTool1);
    ASSERT_EQ(s->stepIndex, Z::kStirring);
    p.stir(s->hotDogOnionCooked2, {-100, -90}, 1.0f);
    ASSERT_TRUE(h.waitUntil([&] { p.note(); return h.currentLayerName() == "SzechunChilliChicken"; }, 15));
}

const std::vector<int> kBowlSteps = {0, 1, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 8, 9};

// --- the chilli chicken

void playChilliChicken(Harness& h, SzechunChilliChicken* s, Play<SzechunChilliChicken>& p) {
    auto hand = [s] { return handShown(s->hand); };
    auto is = [s](int v) { return [s, v] { return s->stepIndex == v; }; };
    ASSERT_TRUE(p.waitFor(C::kStoveKnob, hand));
    p.tap(s->springStoveBT1);
    ASSERT_TRUE(p.waitFor(C::kCloseUpKnob, hand));
    p.tap(s->springStoveBT1_B);
    ASSERT_TRUE(p.waitFor(C::kOil, hand));
    ASSERT_TRUE(p.dragOnto(s->oil_B, s->hotdogBread1, {0, 0}, is(C::kBusy)));
    ASSERT_TRUE(p.waitFor(C::kMeat, hand));
    ASSERT_TRUE(p.dragOnto(s->szechunDeish, s->hotdogBread1, {-50, 35}, is(C::kMeatTipped)));
    ASSERT_TRUE(p.waitFor(C::kMeatSpoon, hand));
    p.tap(s->useTool1_C);
    ASSERT_EQ(s->stepIndex, C::kMeatStirring);
    p.stir(s->hotDogOnionCooked2, {-100, -90}, 1.0f);
    for (int step : {C::kGarlic, C::kSoySauce, C::kChilliSauce}) {
        ASSERT_TRUE(p.waitFor(step, hand)) << step;
        Sprite* back = step == C::kGarlic ? s->szechunBowlSoup1_E : step == C::kSoySauce ? s->szechunBowlSoup1 : s->szechunBowlSoup1_B;
        ASSERT_TRUE(p.dragOnto(back, s->hotdogBread1, {-50, 35}, is(C::kBusy))) << step;
    }
    ASSERT_TRUE(p.waitFor(C::kSalt, hand));
    ASSERT_TRUE(p.dragOnto(s->salt_B, s->hotdogBread1, {0, 0}, is(C::kBusy)));
    ASSERT_TRUE(p.waitFor(C::kPaprikaSpoon, hand));
    p.tap(s->hotDogOilSpoon1);
    ASSERT_EQ(s->stepIndex, C::kPaprikaBowl);
    ASSERT_TRUE(p.dragOnto(s->hotDogOilSpoon1, s->dummy11_B, {-120, -70}, is(C::kPaprikaPour)));
    ASSERT_TRUE(p.waitFor(C::kPaprikaPour));
    ASSERT_TRUE(p.dragOnto(s->hotDogOilSpoon1, s->hotdogBread1, {-120, -70}, is(C::kPaprikaPoured)));
    ASSERT_TRUE(p.waitFor(C::kSpringOnion, hand));
    ASSERT_TRUE(p.dragOnto(s->szechunBowlSoup1_D, s->hotdogBread1, {-50, 35}, is(C::kBusy)));
    ASSERT_TRUE(p.waitFor(C::kOnion, hand));
    ASSERT_TRUE(p.dragOnto(s->szechunBowlSoup1_F, s->hotdogBread1, {-50, 35}, is(C::kOnionTipped)));
    ASSERT_TRUE(p.waitFor(C::kWater, hand));
    p.tap(s->cup20);
    ASSERT_EQ(s->stepIndex, C::kBusy);
    ASSERT_TRUE(p.waitFor(C::kSpatula, hand));
    p.tap(s->useTool1_C);
    ASSERT_EQ(s->stepIndex, C::kMasalaStirring);
    p.stir(s->hotDogOnionCooked2, {-100, -90}, 6.5f);
    for (int step = 125; step <= 130; ++step) {
        ASSERT_TRUE(p.waitFor(step, hand)) << step;
        ASSERT_TRUE(p.dragOnto(s->useTool1_B, s->dummyChamcho, {-100, -90},
                               [s, step] { return s->stepIndex != step; })) << step;
    }
    ASSERT_TRUE(p.reach(C::kCleared));
    ASSERT_TRUE(p.waitFor(C::kServing, [s] { return s->iconSoup[0]->isVisible(); }));
    p.tap(s->soupICon);
    ASSERT_TRUE(p.waitFor(C::kServing));
    p.tap(s->iconSoup[2]);
    p.tap(s->spoonICon);
    EXPECT_FALSE(s->btNextScreen_C->isVisible());  // a soup alone is not enough
    p.tap(s->iconSpoon[1]);
    ASSERT_TRUE(s->btNextScreen_C->isVisible());
    p.tap(s->btNextScreen_C);
    ASSERT_EQ(s->stepIndex, C::kEating);
}

// Bites at the first uneaten spot until the dish is gone.
void eatAll(Play<SzechunChilliChicken>& p, SzechunChilliChicken* s) {
    const Rect dish = s->szechunDish11->getBoundingBox();
    for (int taps = 0; taps < 40 && s->stepIndex == C::kEating; ++taps) {
        const Sprite* next = nullptr;
        for (Sprite* e : s->eatSpot) if (e->getTag() == 1) { next = e; break; }
        ASSERT_NE(next, nullptr);
        const Rect b = next->getBoundingBox();
        const Vec2 at(std::clamp(b.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                      std::clamp(b.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        p.tapAt(p.view(s->convertToWorldSpace(at)));
    }
}

void sipAll(Harness& h, Play<SzechunChilliChicken>& p, SzechunChilliChicken* s) {
    for (int sip = 0; sip < 4; ++sip) {
        ASSERT_TRUE(h.waitUntil([&] { return p.touchOn(); }, 2));
        p.tap(s->szechunBowlSoup1_G);
    }
}

const std::vector<int> kChickenSteps = {500, 45, 46, 0, 47, 0, 200, 201, 202, 203, 204, 205, 0, 206, 0, 207, 0, 208, 0,
                                        209, 210, 211, 212, 213, 214, 0, 54, 55, 0, 220, 0, 63, 64, 0, 125, 126, 0,
                                        127, 128, 0, 129, 130, 0, 131, 300, 29, 30, 31, 29, 30, 31};

using recipe_play::sizeName;

class SzechwanFullPlay : public ::testing::TestWithParam<Size> {};

TEST_P(SzechwanFullPlay, FromThePickerThroughBothScenesToEatingAgain) {
    Harness h(GetParam());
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

    Play<Szechun> first(h, bowl);
    playSeasoningBowl(h, bowl, first);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(first.steps, kBowlSteps);
    EXPECT_TRUE(first.stuck.empty()) << ::testing::PrintToString(first.stuck);

    auto* s = h.layerAs<SzechunChilliChicken>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Replay_Index, 143);
    Play<SzechunChilliChicken> p(h, s);
    playChilliChicken(h, s, p);
    ASSERT_FALSE(HasFailure());
    // The pop-up closes into the captured dish, with the menu opened.
    ASSERT_TRUE(h.waitUntil([&] { p.note(); return s->captureTexture->isVisible() && p.touchOn(); }, 8));
    EXPECT_EQ(s->isMenuOpen, 1);
    for (int round = 0; round < 2; ++round) {
        eatAll(p, s);
        ASSERT_EQ(s->stepIndex, C::kSipping);
        for (Sprite* e : s->eatSpot) EXPECT_EQ(e->getTag(), 2);
        EXPECT_FALSE(s->captureTexture->isVisible());
        sipAll(h, p, s);
        ASSERT_EQ(s->stepIndex, C::kEaten);
        ASSERT_TRUE(h.waitUntil([&] { return p.touchOn() && s->btEatAgain->getNumberOfRunningActions() == 0; }, 4));
        if (round == 1) break;
        p.tap(s->btEatAgain);
        ASSERT_EQ(s->stepIndex, C::kEating);
        EXPECT_TRUE(s->captureTexture->isVisible());
        ASSERT_TRUE(h.waitUntil([&] { return p.touchOn(); }, 3));
    }
    EXPECT_EQ(p.steps, kChickenSteps);
    EXPECT_TRUE(p.stuck.empty()) << ::testing::PrintToString(p.stuck);
    // The only interstitial of the recipe was the seasoning bowl's.
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(h.currentLayerName(), "SzechunChilliChicken");
}

INSTANTIATE_TEST_SUITE_P(Windows, SzechwanFullPlay, ::testing::Values(Size(1136, 640), Size(2048, 1536)), sizeName);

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
    p.tap(s->szechunBowlSoup1);
    EXPECT_EQ(s->dragItem, Z::kGarlic);
    EXPECT_FALSE(s->hand->isVisible());
}

TEST(SzechwanBowl, OneStirringContactRunsTheStagesToTheHandOver) {
    Harness h;
    auto* s = h.runLayer<Szechun>();
    Play<Szechun> p(h, s);
    for (const Z::Ingredient& in : Z::kIngredients) {
        ASSERT_TRUE(p.waitFor(in.step, [s] { return s->hand->isVisible(); }));
        ASSERT_TRUE(p.dragOnto(s->*in.back, s->hotdogBread1, in.probeOffset, [s] { return s->stepIndex == 0; }));
    }
    ASSERT_TRUE(p.waitFor(Z::kSpoon, [s] { return s->useTool1->getNumberOfRunningActions() == 0; }));
    p.tap(s->useTool1);
    p.stir(s->hotDogOnionCooked2, {-100, -90}, 0.1f);  // one short contact, then the finger lifts
    EXPECT_EQ(s->szchunBigBolw_B->getTag(), 3);
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "SzechunChilliChicken"; }, 15));
}

struct Chicken {
    Harness h;
    SzechunChilliChicken* s = nullptr;
    Chicken() { s = h.runLayer<SzechunChilliChicken>(); }
};

TEST(SzechwanChicken, NoTapIsTakenUnderTheOpeningCover) {
    Chicken c;
    EXPECT_EQ(c.s->stepIndex, C::kSetUp);
    EXPECT_FALSE(c.s->touchListener->isEnabled());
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
    EXPECT_TRUE(s->touchListener->isEnabled());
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
    EXPECT_FALSE(s->touchListener->isEnabled());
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
    struct Case { Size win; Vec2 want; };
    for (const Case& k : {Case{{1136, 640}, {568, 320}}, Case{{2272, 640}, {1118, 320}}}) {
        Harness h(k.win);
        auto* s = h.runLayer<SzechunChilliChicken>();
        const Vec2 got = s->GetPositionMinBowl({568, 320});
        EXPECT_NEAR(got.x, k.want.x, 0.01f);
        EXPECT_NEAR(got.y, k.want.y, 0.01f);
    }
    Harness h({1024, 768});
    auto* s = h.runLayer<Szechun>();
    const Vec2 got = s->GetPositionMinCompass({1568, 355});
    EXPECT_NEAR(got.x, 1413.4f, 0.1f);
    EXPECT_NEAR(got.y, 390.0f, 0.1f);
}

}  // namespace
