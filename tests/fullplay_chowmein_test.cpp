// The chow mein played by touch from the title and the picker's page 6
// through both scenes (boiling the noodles; then frying, sauces and serving)
// to eating twice, and back to the picker, on every window. Each step is met
// when the recipe opens it, each object touched where the layout puts it
// (decoration points D in the first scene, bowl points B in the second),
// each target reached with the probe offset of its drag.
// Both stove knobs are tapped while their stove still slides in, which the
// recipe allows: the stove is checked to be on its way, and its knob tapped
// where it sits on the stove.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/fullplay.h"
#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"

namespace {

using fullplay::kFrame;
using fullplay::kSlack;
using fullplay::Vec2;

class ChowMeinIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

// Where a timed move from `from` to `to`, started `delay` after t0 and
// lasting `time`, stands `t` after t0.
Vec2 along(Vec2 from, Vec2 to, float delay, float time, double t) {
    const float k = std::clamp(float((t - delay) / time), 0.0f, 1.0f);
    return from + (to - from) * k;
}

TEST_P(ChowMeinIndependentPlay, FromThePickerThroughBothScenesEveryStepByTouchToEatingTwiceAndBack) {
    test::Harness h(GetParam());
    Showmain* s = fullplay::enterFromPicker<Showmain>(h, 6);
    ASSERT_NE(s, nullptr);
    const play::Frame w(h.window());
    const float m = w.m;
    // The first scene lifts its decoration points by 90 on the tablet widths,
    // the second scene its bowl points by 70 on the same widths.
    auto D = [&](float x, float y) { return w.decorationLift90(x, y); };
    auto B = [&](float x, float y) { return w.bowlLiftWidth(x, y); };

    // ================= the first scene: boiling =================
    {
        fullplay::Play<Showmain> p(h, s);
        using S = Showmain;

        // The stove slides in (0.5 s, then 1.5 s); its knob answers on the way.
        ASSERT_EQ(p.step(), S::kStoveKnob);
        ASSERT_TRUE(p.touchOn()) << "the first scene takes touch from the start";
        const double t0 = p.steps.lastTimeOf(S::kStoveKnob);
        ASSERT_TRUE(p.open(S::kStoveKnob, 1.7f));
        // It stands on its way in (the scene's start is known to a few frames);
        // the knob is tapped where it sits on the stove as it stands.
        p.expectAt(s->Stove, along(D(-500, 280), D(370, 280), 0.5f, 1.5f, p.now() - t0), "stove sliding in",
                   4.5f * (D(370, 280) - D(-500, 280)).length() / 1.5f * kFrame);
        EXPECT_NEAR(fullplay::windowPos(s->Stove).y, D(370, 280).y, 0.5f);
        const Vec2 stoveThen = fullplay::windowPos(s->Stove);
        p.tap(fullplay::inParent(stoveThen, s->Stove->getContentSize(), m, {167, 50}));
        EXPECT_EQ(p.step(), S::kPansIn) << "the knob of the sliding stove takes the tap";
        if (p.step() == S::kStoveKnob) {
            ASSERT_TRUE(p.open(S::kStoveKnob, 2.0f));
            p.tap(fullplay::inParent(D(370, 280), s->Stove->getContentSize(), m, {167, 50}));
        }
        ASSERT_EQ(p.step(), S::kPansIn);
        EXPECT_TRUE(s->Stove_Flame->isVisible()) << "the flame burns";
        ASSERT_TRUE(p.next(S::kCupTap, 2.0f));

        // --- water, noodles, the clock
        ASSERT_TRUE(p.open(S::kCupTap, 0.8f));
        p.expectAt(s->Pan_Back, D(326, 433), "pan on the stove");
        p.expectAt(s->Dummy_Target_2, D(358, 485), "pan target");
        ASSERT_TRUE(p.carry(S::kCupTap, 0.8f, s->Cup_Back, D(930, 355), p.probeOn(D(358, 485), 0, 80), S::kCupPour, "water"));
        p.expectAt(s->Cup_Back, D(480, 590), "cup pouring");
        ASSERT_TRUE(p.next(S::kDishTap, 5.8f));  // 5 s of pouring, the dish in 0.8 s
        ASSERT_TRUE(p.carry(S::kDishTap, 0.0f, s->Noodles_Dish, D(885, 230), p.probeOn(D(358, 485), -50, 30), S::kDishTip,
                          "noodles"));
        p.expectAt(s->Noodles_Dish, D(619, 527), "dish tipped");
        const size_t ticks = h.audio().countEffect("ClockSound.mp3");
        // 0.95 s of sliding, six ticks, 1.7 s for the pot and the sieve
        ASSERT_TRUE(p.next(S::kPanTap, 8.65f));
        EXPECT_EQ(h.audio().countEffect("ClockSound.mp3"), ticks + 5) << "the clock ticks five times";

        // --- draining
        ASSERT_TRUE(p.open(S::kPanTap, 0.0f));
        p.expectAt(s->Sifter_Back, D(770, 320), "sieve");
        p.expectAt(s->Boil_Pan_Back, D(770, 230), "pot");
        p.expectAt(s->Dummy_Target_2, D(770, 430), "sieve target");
        ASSERT_TRUE(p.carry(S::kPanTap, 0.0f, s->Pan_Back, D(326, 303), p.probeOn(D(770, 430), 170, -30), S::kPanPour,
                          "pan over the sieve"));
        p.expectAt(s->Pan_Back, D(545, 565), "pan pouring");
        EXPECT_EQ(h.countHostCalls("IntertialCall"), 0u) << "the first scene asks for no interstitial";
        const double poured = p.now();
        ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<ShowmainMasalo>() != nullptr; }, 5.45f + 1));
        EXPECT_LE(h.now() - poured, 5.45 + kSlack) << "the second scene follows 5.45 s after the pour";
    }

    // ================= the second scene: frying, sauces, serving =================
    ShowmainMasalo* t = h.layerAs<ShowmainMasalo>();
    ASSERT_NE(t, nullptr);
    fullplay::Play<ShowmainMasalo> p(h, t);
    using M = ShowmainMasalo;

    EXPECT_FALSE(p.touchOn()) << "touch is off under the cover";
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u) << "the cover asks for one interstitial";
    ASSERT_TRUE(p.next(M::kStoveKnob, 5.0f));
    // The stove slides in (0.5 s, then 1.2 s); its knob answers on the way.
    const double t0 = p.steps.lastTimeOf(M::kStoveKnob);
    ASSERT_TRUE(p.open(M::kStoveKnob, 1.4f));
    p.expectAt(t->Stove, along(B(-500, 355), B(568, 355), 0.5f, 1.2f, p.now() - t0), "stove sliding in",
               4.5f * (B(568, 355) - B(-500, 355)).length() / 1.2f * kFrame);
    EXPECT_NEAR(fullplay::windowPos(t->Stove).y, B(568, 355).y, 0.5f);
    const Vec2 stoveThen = fullplay::windowPos(t->Stove);
    p.tap(fullplay::inParent(stoveThen, t->Stove->getContentSize(), m, {169, 40}));
    EXPECT_EQ(p.step(), M::kCloseUpKnob) << "the knob of the sliding stove takes the tap";
    if (p.step() == M::kStoveKnob) {
        ASSERT_TRUE(p.open(M::kStoveKnob, 1.7f));
        p.tap(fullplay::inParent(B(568, 355), t->Stove->getContentSize(), m, {169, 40}));
    }
    ASSERT_TRUE(p.open(M::kCloseUpKnob, 0.0f));
    p.expectShown(t->Stove_Zoom_Knob, "close-up knob");
    p.expectAt(t->Stove_Zoom_Knob, B(568, 320), "close-up knob");
    p.tap(B(568, 320));
    EXPECT_EQ(p.step(), M::kBusy);
    ASSERT_TRUE(p.next(M::kOil, 2.0f));
    ASSERT_TRUE(p.open(M::kOil, 2.0f));  // the pan in 1 s, the bottle after 1 s in 1 s
    p.expectAt(t->Pan, B(564, 359), "pan");
    const Vec2 pan = B(567, 550);
    p.expectAt(t->Dummy_Target_2, pan, "pan target");
    ASSERT_TRUE(p.carry(M::kOil, 2.0f, t->Oil_Bottle, B(987, 278), p.probeOn(pan, 0, 100), M::kBusy, "oil"));
    p.expectAt(t->Oil_Bottle, w.smallTablet() ? B(690, 460) : B(690, 480), "oil bottle pouring");
    ASSERT_TRUE(p.next(M::kPaprika, 6.3f));

    // --- the vegetables
    const Vec2 bowlIn = B(950, 225);
    const Vec2 bowlFinger = p.probeOn(pan, -50, 35);
    ASSERT_TRUE(p.carry(M::kPaprika, 1.0f, t->Paprika_Bowl, bowlIn, bowlFinger, M::kPaprikaIn, "paprika"));
    p.expectAt(t->Paprika_Bowl, B(700, 535), "paprika bowl tipped");
    ASSERT_TRUE(p.next(M::kChilli, 1.7f));
    ASSERT_TRUE(p.carry(M::kChilli, 0.7f, t->Chilli_Bowl, bowlIn, bowlFinger, M::kChilliIn, "chilli"));
    ASSERT_TRUE(p.next(M::kOnion, 2.5f));
    ASSERT_TRUE(p.carry(M::kOnion, 0.8f, t->Onion_Bowl, bowlIn, bowlFinger, M::kOnionIn, "onion"));
    ASSERT_TRUE(p.next(M::kOnionTap, 3.0f));

    // --- the onion bowl three times: onion, garlic (no tap), carrot
    ASSERT_TRUE(p.carry(M::kOnionTap, 1.0f, t->Onion_Bowl, bowlIn, bowlFinger, M::kOnionPoured, "green onion"));
    ASSERT_TRUE(p.next(M::kGarlicPour, 0.5f));
    ASSERT_TRUE(p.carry(M::kGarlicPour, 2.1f, t->Onion_Bowl, bowlIn, bowlFinger, M::kGarlicPoured, "garlic"));
    ASSERT_TRUE(p.next(M::kCarrotTap, 0.5f));
    ASSERT_TRUE(p.carry(M::kCarrotTap, 2.1f, t->Onion_Bowl, bowlIn, bowlFinger, M::kCarrotPoured, "carrot"));
    ASSERT_TRUE(p.next(M::kNoodlesTap, 2.2f));  // 0.5 s, the bowl leaves in 1.1 s, the dish in 0.6 s

    // --- the noodles, the sauces, the spice, the salt
    ASSERT_TRUE(p.carry(M::kNoodlesTap, 0.0f, t->Noodles_Dish, B(185, 202), p.probeOn(pan, 100, 0), M::kNoodlesTipped,
                      "noodles into the pan"));
    p.expectAt(t->Noodles_Dish, B(352, 525), "dish tipped");
    ASSERT_TRUE(p.next(M::kChilliSauce, 3.25f));
    ASSERT_TRUE(p.carry(M::kChilliSauce, 1.0f, t->Chilli_Sauce_Bottle, B(950, 285), p.probeOn(pan, 0, 140), M::kBusy,
                      "chilli sauce"));
    p.expectAt(t->Chilli_Sauce_Bottle, B(747, 429), "chilli sauce pouring");
    ASSERT_TRUE(p.next(M::kSoySauce, 3.4f));
    ASSERT_TRUE(p.carry(M::kSoySauce, 1.0f, t->Soy_Sauce_Bottle, B(950, 285), p.probeOn(pan, -30, 100), M::kBusy,
                      "soy sauce"));
    p.expectAt(t->Soy_Sauce_Bottle, B(747, 429), "soy sauce pouring");
    ASSERT_TRUE(p.next(M::kSpice, 4.4f));
    ASSERT_TRUE(p.open(M::kSpice, 1.0f));
    p.expectAt(t->Flour_Water_Bowl, bowlIn, "spice bowl");
    ASSERT_TRUE(p.carry(M::kSpice, 1.0f, t->Spoon, B(1103, 318), p.probeOn(pan, -200, -60), M::kBusy, "spice spoon"));
    p.expectAt(t->Spoon, B(817, 571), "spoon over the pan");
    ASSERT_TRUE(p.next(M::kSalt, 4.8f));
    ASSERT_TRUE(p.carry(M::kSalt, 1.0f, t->Salt_Bowl, bowlIn, p.probeOn(pan, 0, 100), M::kSaltShaken, "salt"));
    p.expectAt(t->Salt_Bowl, B(677, 519), "salt over the pan");
    ASSERT_TRUE(p.next(M::kStirSpoon, 5.0f));

    // --- stirring, serving under the second cover
    ASSERT_TRUE(p.open(M::kStirSpoon, 1.5f));
    p.expectAt(t->Stir_Chamcho, bowlIn, "stirring spoon");
    ASSERT_TRUE(p.stir(bowlIn, p.probeOn(B(565, 373), -100, -90), M::kStirring, 6.0f, "the stirring"));
    p.expectAt(t->Onion_Cooked_Target, B(565, 373), "stirring target");
    ASSERT_TRUE(p.next(M::kStirred, 1.0f));
    ASSERT_TRUE(p.next(M::kSecondCover, 1.5f));
    EXPECT_TRUE(t->Loading_Bg->isVisible()) << "the second cover is up";
    ASSERT_TRUE(p.next(M::kEating, 6.0f));
    ASSERT_TRUE(p.open(M::kEating, 4.4f));  // the "Tap to Eat..." pop-up
    EXPECT_FALSE(t->Loading_Bg->isVisible());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u) << "the second cover asks for no interstitial";
    p.expectAt(t->Showmain_Dish, B(568, 320), "serving dish");
    p.expectAt(t->Showmain_Dish_Finale_2, B(568, 320), "the finished dish");
    p.expectShown(t->captureTexture, "the dish to eat");
    p.expectAt(t->captureTexture, w.C(), "the dish to eat");
    p.expectShown(t->Chopstick_1, "chopsticks");
    p.expectAt(t->Chopstick_1, B(220, 305), "chopsticks");

    // --- eating: the nine zones that finish the dish, bitten one by one
    const std::vector<Vec2> zones = {{},         {422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400},
                           {691, 333}, {671, 254}, {705, 300}, {450, 265}, {502, 260}};
    p.eatTwice(zones, {1, 2, 3, 4, 5, 6, 7, 9, 10}, {568, 320}, B, [&](int k) { return t->Eat_Spot[k]; }, 14,
               M::kEating, M::kEaten, t->Eat_Again_Button, {568, 350});

    // --- back to the picker through the settings menu
    p.backToPicker(6);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
