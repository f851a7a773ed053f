// The Szechwan steps a child meets one at a time: when a tool answers, what a
// pick does to it, where the zones and hands go on every window, and the sizes
// that follow the window's scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness/harness.h"
#include "play/hand_rows_szechwan.h"
#include "play/szechwan_play.h"
#include "scenes/common/slide.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

using namespace wok;
using namespace szechwan_play;
using test::Harness;

namespace {

const std::vector<Size> kWindows = {Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1024, 768),
                                    Size(768, 1024)};

// The serving ladle answers as soon as its second and third scoops are set: the turn back
// upright and the wait before the hand hold no tap back; the ladle taken
// mid-turn is carried upright, and no hand shows over it.
TEST(SzechwanLadle, AnswersATapAsSoonAsItsStepIsSet) {
    Chicken c;
    C* s = c.s;
    ASSERT_TRUE(c.playTo(C::kLadle2, Touching::AtOnce, true));
    for (const Spoonful& k : {kSpoonfuls[1], kSpoonfuls[2]}) {
        const int step = k.scoop;
        SCOPED_TRACE(step);
        ASSERT_TRUE(c.p.reach(step));
        c.p.wait(0.1f);
        ASSERT_EQ(s->stepIndex, step);
        EXPECT_LT(s->useTool1_B->getRotation(), -1.0f);  // still turning back from the pour
        EXPECT_FALSE(s->hand->isVisible());
        c.h.down(c.p.centreOf(s->useTool1_B));
        EXPECT_EQ(s->dragItem, step);
        EXPECT_FLOAT_EQ(s->useTool1_B->getRotation(), 0);
        c.h.up(c.p.centreOf(s->useTool1_B));
        // Carried on: the scoop, then the pour into the bowl.
        Finger<C> f{c.p};
        ASSERT_TRUE(f.drag(s->useTool1_B, s->dummyChamcho, {-100, -90}, c.p.at(k.pour)));
        ASSERT_TRUE(c.p.waitFor(k.pour));
        ASSERT_TRUE(f.drag(s->useTool1_B, s->dummyChamcho, {-100, -90}, c.p.at(C::kBusy)));
        EXPECT_FALSE(s->hand->isVisible());
    }
}

// The meat plate is not taken while it slides in (the slide would pull it off
// the finger), and is at once when it has arrived.
TEST(SzechwanMeat, ThePlateIsTakenOnlyOnceItHasSlidIn) {
    Chicken c;
    C* s = c.s;
    ASSERT_TRUE(c.playTo(C::kMeat, Touching::AtOnce, true));
    c.p.wait(0.85f);  // on the window, still sliding
    const Vec2 on = c.p.centreOf(s->szechunDeish);
    ASSERT_LT(on.x, 1136);
    c.h.down(on);
    c.h.move(on + Vec2(-40, 60));
    EXPECT_EQ(s->dragItem, 0);
    c.h.up(on + Vec2(-40, 60));
    ASSERT_TRUE(c.p.until([&] { return near(s->szechunDeish->getPosition(), Placement({1136, 640}).bowl(950, 250)); }, 1));
    c.p.tap(s->szechunDeish);
    EXPECT_EQ(s->dragItem, C::kMeat);
}

// A tool whose tap opens the next step (the stirring spoon, the spatula, the
// paprika spoon) answers no tap on its way in, so the tap never comes before
// the tool's hint: the hint shows as it arrives, over the step it came for,
// and the tap then takes it.
TEST(SzechwanTools, AToolTappedOnItsWayInWaitsForItsHint) {
    struct Case { int step, next; Sprite* C::*tool; };
    for (const Case& k : {Case{C::kMeatSpoon, C::kMeatStirring, &C::useTool1_C},
                          Case{C::kSpatula, C::kMasalaStirring, &C::useTool1_C},
                          Case{C::kPaprikaSpoon, C::kPaprikaBowl, &C::hotDogOilSpoon1}}) {
        SCOPED_TRACE(k.step);
        Chicken c;
        C* s = c.s;
        Sprite* tool = s->*k.tool;
        ASSERT_TRUE(c.playTo(k.step, Touching::AtOnce, true));
        Finger<C> f{c.p};
        ASSERT_TRUE(c.p.until([&] { return f.reaches(tool) && recipe::Sliding(tool); }, 3)) << "never seen on its way";
        c.p.tap(tool);
        EXPECT_EQ(s->stepIndex, k.step) << "taken on its way in";
        EXPECT_EQ(s->HeldTool(), nullptr);
        ASSERT_TRUE(c.p.until([&] { return s->hand->isVisible(); }, 2)) << "no hint on its arrival";
        EXPECT_FALSE(recipe::Sliding(tool));
        EXPECT_EQ(s->stepIndex, k.step);
        f.tap(tool);
        EXPECT_EQ(s->stepIndex, k.next);
    }
}

// Stirred once, the meat stirs on by itself: the finger lifts at once, and no
// hand comes back over the pan before the garlic's own.
TEST(SzechwanMeat, OneStirAndALiftBringNoHandBackBeforeTheGarlic) {
    Chicken c;
    C* s = c.s;
    ASSERT_TRUE(c.playTo(C::kMeatSpoon));
    ASSERT_TRUE(s->hand->isVisible());
    Play<C>::Drag d;
    d.aimAfterDown = true;  // the pick places the pan's zone
    ASSERT_TRUE(c.p.dragOnto(s->useTool1_C, s->hotDogOnionCooked2, {-100, -90},
                             [s] { return s->szechunBigBolwOil->getTag() == 3; }, d));
    ASSERT_EQ(s->stepIndex, C::kMeatStirring);
    bool shown = false;
    c.p.onFrame = [&] { shown = shown || (s->stepIndex != C::kGarlic && s->hand->isVisible()); };
    ASSERT_TRUE(c.p.reach(C::kGarlic, 16));
    EXPECT_FALSE(shown) << "a hand while the meat stirred on";
    EXPECT_TRUE(c.p.until([s] { return s->hand->isVisible(); }, 1.6f)) << "the garlic's hand";
}

// The masala stir ends 6 s after the spatula goes into the pan, unless it
// leaves the pan first: lifted in the pan, no hand comes back before the
// ladle's; taken out of the pan and lifted, the stir is still to be done and
// the spatula's hand shows again.
TEST(SzechwanMasala, TheSpatulasHandComesBackOnlyWhenTheStirStoppedShort) {
    for (bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "out of the pan" : "in the pan");
        Chicken c;
        C* s = c.s;
        ASSERT_TRUE(c.playTo(C::kSpatula));
        ASSERT_TRUE(s->hand->isVisible());
        const Placement at(c.h.window());
        Play<C>::Drag d;
        d.aimAfterDown = true;
        d.lift = !leaves;
        ASSERT_TRUE(c.p.dragOnto(s->useTool1_C, s->hotDogOnionCooked2, {-100, -90},
                                 [s] { return s->dummy11_B->getTag() == C::kSpinOn; }, d));
        ASSERT_EQ(s->stepIndex, C::kMasalaStirring);
        if (leaves) {
            const Vec2 out = c.p.view(at.bowl(1050, 120));
            c.h.move(out);
            c.p.frame();
            ASSERT_EQ(s->dummy11_B->getTag(), C::kSpinRest) << "the spatula out of the pan";
            EXPECT_FALSE(s->hand->isVisible()) << "none over the spatula in the finger";
            c.h.up(out);
            c.p.frame();
            EXPECT_TRUE(s->hand->isVisible());
            c.p.wait(0.5f);
            const Vec2 a = at.bowl(930, 235), b = at.bowl(580, 430), p = s->hand->getPosition();
            const float along = std::clamp((p - a).x * (b - a).x + (p - a).y * (b - a).y, 0.0f,
                                           (b - a).x * (b - a).x + (b - a).y * (b - a).y) /
                                ((b - a).x * (b - a).x + (b - a).y * (b - a).y);
            EXPECT_LT(p.distance(a + (b - a) * along), 2.0f) << "off the spatula's way at " << str(p);
            c.p.wait(7);
            EXPECT_EQ(s->stepIndex, C::kMasalaStirring) << "the stir was stopped short";
            continue;
        }
        bool shown = false;
        c.p.onFrame = [&] { shown = shown || (s->stepIndex != C::kLadle1 && s->hand->isVisible()); };
        ASSERT_TRUE(c.p.reach(C::kLadle1, 8));
        EXPECT_FALSE(shown) << "a hand while the masala stirred on";
    }
}

// A tool let go short waits where it was left, its hand showing again; the
// next finger carries it off wherever it comes down, and holds it: no hand
// shows while it does. At every step of the hand table.
TEST(SzechwanTools, ALetGoToolFollowsTheNextFingerWithNoHand) {
    for (const hand_rows::Row& row : hand_rows::szechwanRows()) {
        SCOPED_TRACE(row.name);
        Harness h;
        recipe::RecipeScene* s = row.reach(h);
        ASSERT_NE(s, nullptr);
        const hand_rows::Frame scr(h.window());
        const Node* hand = row.hand(s);
        auto view = [&h](Vec2 win) { return h.viewPointOfWorld(win); };
        const Vec2 from = row.takeAt(s, scr), to = row.shortAt(s, scr);
        h.down(view(from));
        for (int i = 1; i <= 30; ++i) {
            h.move(view(from + (to - from) * (float(i) / 30)));
            h.step(1);
        }
        h.up(view(to));
        const hand_rows::Hint hint = row.stepHint(scr);
        h.wait(hint.within + 0.5f);
        if (!hint.ways.empty()) {
            ASSERT_TRUE(hand->isVisible()) << "its hand after the let-go";
        }
        const int step = s->stepIndex;
        const Vec2 beside = to - Vec2(250, 0) * scr.m;
        h.down(view(beside));
        for (int i = 1; i <= 10; ++i) {
            h.move(view(beside + Vec2(0, 3.0f * float(i)) * scr.m));
            h.step(1);
            EXPECT_NE(s->HeldTool(), nullptr) << "not held on move " << i;
            EXPECT_FALSE(hand->isVisible()) << "a hand on move " << i;
        }
        EXPECT_EQ(s->stepIndex, step);
        h.up(view(beside + Vec2(0, 30) * scr.m));
    }
}

// The meat stirring ends with the oil layer back at its own size: scaleMin, the
// size it spread to, not the design frame's 1.
TEST(SzechwanMeat, TheStirringLeavesTheOilAtItsOwnSize) {
    Chicken c({2048, 1536});
    ASSERT_TRUE(c.playTo(C::kGarlic));
    EXPECT_FLOAT_EQ(c.s->szechunBigBolwOil->getScaleX(), c.s->scaleMin);
    EXPECT_FLOAT_EQ(c.s->szechunBigBolwOil->getScaleY(), c.s->scaleMin);
    EXPECT_FLOAT_EQ(c.s->szechunBigBolwOil->getRotation(), 0);
}

// The meat stirring leaves the pan's stage counter at 7; the spoon dipped in the
// paprika bowl still takes its paprika (the bowl's paprika sinks and shrinks).
TEST(SzechwanPaprika, TheSpoonTakesPaprikaAfterTheMeatStirring) {
    Chicken c;
    C* s = c.s;
    ASSERT_TRUE(c.playTo(C::kPaprikaBowl));
    EXPECT_EQ(s->szechunBigBolwOil->getTag(), 7);
    ASSERT_TRUE(c.p.dragOnto(s->hotDogOilSpoon1, s->dummy11_B, {-120, -70}, c.p.at(C::kPaprikaPour)));
    c.p.wait(0.4f);
    EXPECT_TRUE(s->bowlPaprika->isVisible());
    EXPECT_NEAR(s->bowlPaprika->getPositionX(), 103, 0.01);
    EXPECT_NEAR(s->bowlPaprika->getPositionY(), 42, 0.01);
    EXPECT_NEAR(s->bowlPaprika->getScaleX(), 0.65, 1e-4);
    EXPECT_TRUE(s->spoonPaprika->isVisible());
    EXPECT_TRUE(c.p.touchOn());
}

// The paprika bowl's zone lies where the bowl stands, on every window.
TEST(SzechwanPaprika, TheBowlZoneLiesOverTheBowl) {
    for (Size w : kWindows) {
        SCOPED_TRACE(recipe_play::windowName(w));
        Chicken c(w);
        C* s = c.s;
        ASSERT_TRUE(c.playTo(C::kPaprikaBowl));
        const Vec2 zone = s->dummy11_B->getPosition();
        EXPECT_TRUE(near(zone, Placement(w).bowl(970, 302))) << str(zone);
        EXPECT_TRUE(s->szechunBowlSoup1_C->getBoundingBox().containsPoint(zone));
    }
}

// The water step's hand starts on the cup (a layout point) on every window.
TEST(SzechwanWater, TheHandStartsOnTheCup) {
    for (Size w : kWindows) {
        SCOPED_TRACE(recipe_play::windowName(w));
        Harness h(w);
        auto* s = h.runLayer<C>();
        const Placement at(w);
        s->cup20->setPosition(at.layout(930, 255));
        s->stepIndex = C::kWater;
        s->HandMoveCall();
        EXPECT_TRUE(near(s->hand->getPosition(), at.layout(980, 220))) << str(s->hand->getPosition());
        EXPECT_TRUE(s->cup20->getBoundingBox().containsPoint(s->hand->getPosition()));
        h.wait(1.2f);  // and points at the pan
        EXPECT_TRUE(near(s->hand->getPosition(), at.bowl(610, 475), 1)) << str(s->hand->getPosition());
    }
}

// Each scoop leaves less in the pan, relative to the oil layer's own size.
TEST(SzechwanLadle, EachScoopLeavesLessOfTheOilLayer) {
    Chicken c({2048, 1536});
    C* s = c.s;
    const float m = s->scaleMin;
    ASSERT_TRUE(c.playTo(C::kLadle1));
    EXPECT_FLOAT_EQ(s->szechunBigBolwOil->getScaleX(), m);
    Finger<C> f{c.p};
    const float lefts[] = {0.8f, 0.6f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const Spoonful& k = kSpoonfuls[i];
        SCOPED_TRACE(k.scoop);
        ASSERT_TRUE(c.p.waitFor(k.scoop, Play<C>::shows(s->hand)));
        ASSERT_TRUE(f.drag(s->useTool1_B, s->dummyChamcho, {-100, -90}, c.p.at(k.pour)));
        c.p.wait(0.6f);
        EXPECT_NEAR(s->szechunBigBolwOil->getScaleX(), lefts[i] * m, 1e-4);
        ASSERT_TRUE(c.p.waitFor(k.pour, Play<C>::shows(s->hand)));
        ASSERT_TRUE(f.drag(s->useTool1_B, s->dummyChamcho, {-100, -90}, c.p.at(C::kBusy)));
    }
}

// Once a soup and a spoon are chosen the next button pulses, one pulse however
// often the choices are made again (pulses stacked on it would fight).
TEST(SzechwanServing, TheNextButtonPulsesOnce) {
    SoupNext = 1;  // as the launch sets it
    Chicken c({2048, 1536});
    C* s = c.s;
    s->isLoadingShown = 1;
    s->Ads_LoadingCall();  // straight to the serving table
    ASSERT_TRUE(c.p.waitFor(C::kServing));
    c.p.tap(s->iconSoup[SoupNext == 2 ? 5 : 0]);
    c.p.tap(s->spoonICon);
    c.p.tap(s->iconSpoon[0]);
    ASSERT_TRUE(s->btNextScreen_C->isVisible());
    c.p.tap(s->iconSpoon[2]);
    c.p.tap(s->soupICon);
    ASSERT_TRUE(c.p.waitFor(C::kServing));
    c.p.tap(s->iconSoup[SoupNext == 2 ? 6 : 1]);
    EXPECT_EQ(s->btNextScreen_C->getNumberOfRunningActions(), 1u);
    const float m = s->scaleMin;
    float last = s->btNextScreen_C->getScaleX();
    for (int i = 0; i < 90; ++i) {
        c.p.frame();
        const float now = s->btNextScreen_C->getScaleX();
        EXPECT_GE(now, 0.9f * m - 1e-4f);
        EXPECT_LE(now, m + 1e-4f);
        EXPECT_LE(std::abs(now - last), 0.1f * m / 0.3f / 60 + 1e-4f) << "frame " << i;
        last = now;
    }
}

// A drop-down opened just before the closing cover goes up does not give touch
// back under the cover when its buttons come to rest.
TEST(SzechwanServing, TheClosingCoverKeepsTouchOffThoughTheMenuMoved) {
    Chicken c;
    C* s = c.s;
    ASSERT_TRUE(c.playTo(C::kCleared, Touching::AtOnce, true));
    const double cleared = c.h.now();
    c.p.until([&] { return c.h.now() - cleared >= 3.6; }, 4);
    ASSERT_TRUE(c.p.touchOn());
    c.p.tap(s->settingsButton);
    c.p.until([&] { return c.h.now() - cleared >= 4.9; }, 2);  // the cover is up, the menu at rest
    ASSERT_TRUE(s->loddigBg->isVisible());
    ASSERT_EQ(s->isMenuOpen, 1);
    EXPECT_FALSE(c.p.touchOn());
    c.p.until([&] { return c.h.now() - cleared >= 8.9; }, 5);
    EXPECT_FALSE(c.p.touchOn());
    ASSERT_TRUE(c.p.reach(C::kServing, 1));
    c.p.wait(0.75f);  // the soup page's 0.7 s
    EXPECT_TRUE(c.p.touchOn());
}

// --- the seasoning bowl

// Five seconds of cover (an interstitial asked for as it goes up), then the bowl
// slides in and the garlic follows 1 s later.
TEST(SzechwanBowl, TheBowlComesInAsTheFiveSecondCoverGoes) {
    Harness h;
    auto* s = h.runLayer<Szechun>();
    const double start = h.now();
    Play<Z> p(h, s);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_FALSE(p.touchOn());
    ASSERT_TRUE(p.reach(Z::kBowlIn, 6));
    EXPECT_NEAR(p.lastTimeOf(Z::kBowlIn) - start, 5, kFrame);
    EXPECT_TRUE(p.touchOn());
    ASSERT_TRUE(p.reach(Z::kGarlic, 2));
    EXPECT_NEAR(p.lastTimeOf(Z::kGarlic) - p.lastTimeOf(Z::kBowlIn), 1, kFrame);
}

// An ingredient answers as soon as it has slid in, before the hand comes; taken
// then, it keeps the hand away while it is carried.
TEST(SzechwanBowl, AnIngredientAnswersOnceItHasSlidIn) {
    Harness h({2340, 1080});
    auto* s = h.runLayer<Szechun>();
    Play<Z> p(h, s);
    const Vec2 stand = Placement(h.window()).compass(970, 300);
    ASSERT_TRUE(p.waitFor(Z::kGarlic, [&] { return near(s->szechunBowlSoup1->getPosition(), stand); }));
    EXPECT_FALSE(s->hand->isVisible());
    const Vec2 at = p.centreOf(s->szechunBowlSoup1);
    h.down(at);
    EXPECT_EQ(s->dragItem, Z::kGarlic);
    for (int i = 0; i < 60; ++i) {  // past the moment the hand would have come
        h.move(at + Vec2(float(i % 5), 0));
        EXPECT_FALSE(s->hand->isVisible()) << "frame " << i;
    }
    h.up(at);
}

// The corn flour fills the bowl to its own size inside it, as the other layers
// do, on every window (the bowl already carries the window's scale).
TEST(SzechwanBowl, TheFlourFillsTheBowlToItsOwnSize) {
    Harness h({2048, 1536});
    auto* s = h.runLayer<Szechun>();
    Play<Z> p(h, s);
    for (const Z::Ingredient& in : Z::kIngredients) {
        ASSERT_TRUE(p.waitFor(in.step, Play<Z>::shows(s->hand)));
        ASSERT_TRUE(p.dragOnto(s->*in.back, s->hotdogBread1, in.probeOffset, p.at(Z::kBusy)));
    }
    ASSERT_TRUE(p.reach(Z::kSpoon, 10));
    EXPECT_FLOAT_EQ(s->soupBowlFlour->getScaleX(), 1);
    EXPECT_FLOAT_EQ(s->soupSalt->getScaleX(), 1);
}

}  // namespace
