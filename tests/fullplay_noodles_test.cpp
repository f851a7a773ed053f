// The noodles played by touch from the title and the picker's page 2 through
// both scenes (the dough, the machine, the boiling; then the frying, sauces
// and serving) to eating twice, and back to the picker, on every window. Each
// step is met when the recipe opens it, each object touched where the layout
// puts it (decoration points D in the first scene, bowl points B in the
// second), each target reached with the probe offset of its drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/fullplay.h"
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_masalo.h"

namespace {

using fullplay::kSlack;
using fullplay::Vec2;

class NoodlesIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(NoodlesIndependentPlay, FromThePickerThroughBothScenesEveryStepByTouchToEatingTwiceAndBack) {
    test::Harness h(GetParam());
    Noodles* s = fullplay::enterFromPicker<Noodles>(h, 2);
    ASSERT_NE(s, nullptr);
    const play::Frame w(h.window());
    const float m = w.m;
    // The first scene lifts its decoration points by 90 on the tablet widths.
    auto D = [&](float x, float y) { return w.decorationLift90(x, y); };
    // The second scene's bowl points lift by 70 on the same widths.
    auto B = [&](float x, float y) { return w.bowlLiftWidth(x, y); };

    // ================= the first scene: dough, machine, boiling =================
    {
        using F = Noodles;
        fullplay::Play<Noodles> p(h, s);

        EXPECT_FALSE(p.touchOn()) << "touch is off under the loading cover";
        EXPECT_TRUE(s->loadingBackground->isVisible());
        ASSERT_TRUE(p.next(F::kSpoonTap, 5.0f));  // the cover comes down, the bowls come
        EXPECT_FALSE(s->loadingBackground->isVisible());
        EXPECT_EQ(std::count(p.steps.requests.begin(), p.steps.requests.end(), "IntertialCall"), 1)
            << "the first cover asks for one interstitial";

        // --- two spoonfuls of flour
        ASSERT_TRUE(p.open(F::kSpoonTap, 1.8f));  // the spoon comes last, 1 s late, in 0.8 s
        p.expectAt(s->doughBowl, D(468, 330), "dough bowl");
        p.expectAt(s->flourBowlBack, D(940, 390), "flour bowl");
        ASSERT_TRUE(p.carry(F::kSpoonTap, 1.8f, s->spoon, D(903, 255), p.probeOn(D(935, 345), -170, -30),
                            F::kSpoonfulToBowl, "first scoop"));
        p.expectAt(s->hitAreaRight, D(935, 345), "flour bowl target");
        ASSERT_TRUE(p.open(F::kSpoonfulToBowl, 0.6f));
        ASSERT_TRUE(p.drag(p.finger(), p.probeOn(D(456, 517), -80, -20)));
        EXPECT_EQ(p.step(), F::kSpoonfulIn);
        p.expectAt(s->spoon, D(661, 543), "spoon over the bowl");
        ASSERT_TRUE(p.next(F::kSpoonToFlour, 2.7f));  // the first spoonful goes in, the spoon goes back for more
        ASSERT_TRUE(p.open(F::kSpoonToFlour, 0.0f));
        ASSERT_TRUE(p.drag(D(661, 543), p.probeOn(D(935, 345), -170, -30)));
        EXPECT_EQ(p.step(), F::kSpoonfulToBowl);
        ASSERT_TRUE(p.open(F::kSpoonfulToBowl, 0.6f));
        ASSERT_TRUE(p.drag(p.finger(), p.probeOn(D(456, 517), -80, -20)));
        EXPECT_EQ(p.step(), F::kSpoonfulIn);
        ASSERT_TRUE(p.next(F::kSaltTap, 3.8f));  // 2.7 s of flour, 1.1 s for the bowls to change

        // --- salt, egg, water
        ASSERT_TRUE(p.carry(F::kSaltTap, 0.0f, s->saltBowl, D(930, 355), p.probeOn(D(456, 517), -80, -20),
                            F::kSalted, "salt"));
        p.expectAt(s->saltBowl, D(655, 515), "salt over the bowl");
        ASSERT_TRUE(p.next(F::kEggTap, 4.3f));
        ASSERT_TRUE(p.open(F::kEggTap, 0.8f));
        p.expectAt(s->eggBox, D(930, 355), "egg box");
        p.tap(D(930, 355));
        EXPECT_EQ(p.step(), F::kCupTap) << "the egg cracks";
        ASSERT_TRUE(p.ready(3.6f));  // 2.5 s of egg, then the cup comes in 1.1 s
        ASSERT_TRUE(p.carry(F::kCupTap, 0.0f, s->waterCupBack, D(930, 355), p.probeOn(D(456, 517), 0, 80),
                            F::kWatered, "water"));
        p.expectAt(s->waterCupBack, D(570, 563), "water cup over the bowl");
        ASSERT_TRUE(p.next(F::kStirrerTap, 3.5f));

        // --- stirring the dough
        ASSERT_TRUE(p.open(F::kStirrerTap, 0.8f));
        p.expectAt(s->stirrer, D(930, 355), "stirrer");
        p.down(D(930, 355));
        EXPECT_EQ(p.step(), F::kStirring);
        p.expectAt(s->hitAreaBowl, D(468, 330), "bowl target");
        const Vec2 stirAt = p.probeOn(D(468, 330), -90, -60);
        p.slide(stirAt);
        ASSERT_TRUE(p.stirAt(stirAt, 15 * m, [&] { return p.step() != F::kStirring; }, 4, true)) << "the dough never came";
        EXPECT_GE(s->stirCount, 200);
        ASSERT_TRUE(p.next(F::kDoughOut, 1.3f));  // the bowl moves aside, the machine comes

        // --- the dough ball, pressed four times, the machine
        ASSERT_TRUE(p.open(F::kDoughOut, 0.0f));
        p.expectAt(s->doughBowl, D(180, 330), "dough bowl set aside");
        p.expectAt(s->machineFront, D(860, 280), "noodle machine");
        p.tap(fullplay::inParent(D(180, 330), s->doughBowl->getContentSize(), 0.85f * m, {242, 232}));
        ASSERT_EQ(p.step(), F::kBall) << "the dough comes out of the bowl";
        p.expectAt(s->doughMix, D(180, 330), "dough ball");
        for (int press : {F::kBall, F::kPressedOnce, F::kPressedTwice, F::kPressedThrice}) {
            ASSERT_TRUE(p.open(press, 0.0f));
            p.tap(D(180, 330));
        }
        ASSERT_TRUE(p.open(F::kMachineButton, 0.0f));
        p.tap(fullplay::inParent(D(860, 280), s->machineFront->getContentSize(), m, {128, 70}));
        EXPECT_EQ(p.step(), F::kDoughTap) << "the machine starts";
        ASSERT_TRUE(p.carry(F::kDoughTap, 0.0f, s->doughMix, D(180, 330), p.probeOn(D(850, 415), 0, -60),
                            F::kDoughIn, "dough into the machine"));
        // 1.5 s into the machine, 1.4 s until the noodles are out, 4.5 s, then the stove comes
        ASSERT_TRUE(p.next(F::kStoveKnob, 7.4f));

        // --- boiling
        ASSERT_TRUE(p.open(F::kStoveKnob, 1.1f));
        p.expectAt(s->stove, D(370, 280), "stove");
        p.tap(fullplay::inParent(D(370, 280), s->stove->getContentSize(), m, {167, 50}));
        EXPECT_EQ(p.step(), F::kPotIn) << "the stove lights";
        ASSERT_TRUE(p.next(F::kPotCupTap, 2.0f));
        ASSERT_TRUE(p.open(F::kPotCupTap, 0.8f));
        p.expectAt(s->panBack, D(326, 433), "pot on the stove");
        ASSERT_TRUE(p.carry(F::kPotCupTap, 0.8f, s->waterCupBack, D(930, 355), p.probeOn(D(358, 485), 0, 80),
                            F::kPotWatered, "water into the pot"));
        p.expectAt(s->waterCupBack, D(480, 590), "water cup over the pot");
        ASSERT_TRUE(p.next(F::kDishTap, 5.8f));  // 5 s of water, the dish in 0.8 s
        ASSERT_TRUE(p.carry(F::kDishTap, 0.0f, s->noodleDish, D(885, 230), p.probeOn(D(358, 485), -50, 30),
                            F::kNoodlesInPot, "noodles into the pot"));
        const size_t ticks = h.audio().countEffect("ClockSound.mp3");
        // 0.95 s of sliding, six ticks of the clock, 1.7 s for the sifter
        ASSERT_TRUE(p.next(F::kPotTap, 8.65f));
        EXPECT_EQ(h.audio().countEffect("ClockSound.mp3"), ticks + 5) << "the clock ticks five times";
        EXPECT_FALSE(s->timerSprite->isVisible());

        // --- draining
        ASSERT_TRUE(p.open(F::kPotTap, 0.0f));
        p.expectAt(s->panBack, D(326, 303), "pot lifted");
        p.expectAt(s->sifterBack, D(770, 320), "sifter");
        p.expectAt(s->boilPanBack, D(770, 230), "drain pan");
        ASSERT_TRUE(p.carry(F::kPotTap, 0.0f, s->panBack, D(326, 303), p.probeOn(D(770, 430), 170, -30),
                            F::kPotPour, "pot over the sifter"));
        p.expectAt(s->panBack, D(545, 565), "pot pouring");
        const double poured = p.now();
        ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<NoodlesMasalo>() != nullptr; }, 5.45f + 1));
        EXPECT_LE(h.now() - poured, 5.45 + kSlack) << "the second scene follows 5.45 s after the pour";
    }

    // ================= the second scene: frying, sauces, serving =================
    NoodlesMasalo* t = h.layerAs<NoodlesMasalo>();
    ASSERT_NE(t, nullptr);
    fullplay::Play<NoodlesMasalo> p(h, t);
    using N = NoodlesMasalo;
    // The first scene asked for one interstitial; this one's first cover asks for one more.
    const size_t interstitialsBefore = 1;

    EXPECT_FALSE(p.touchOn()) << "touch is off under the second scene's cover";
    ASSERT_TRUE(p.next(N::kStoveKnob, 5.0f));
    ASSERT_TRUE(p.open(N::kStoveKnob, 0.9f));
    EXPECT_EQ(h.countHostCalls("IntertialCall"), interstitialsBefore + 1)
        << "the second scene's cover asks for one interstitial";
    p.expectAt(t->stove, B(568, 355), "stove");
    p.tap(fullplay::inParent(B(568, 355), t->stove->getContentSize(), m, {169, 40}));
    EXPECT_EQ(p.step(), N::kCloseUpKnob) << "the knob opens the close-up";
    ASSERT_TRUE(p.open(N::kCloseUpKnob, 0.0f));
    p.expectAt(t->closeUpKnob, B(568, 320), "close-up knob");
    p.tap(B(568, 320));
    EXPECT_EQ(p.step(), N::kBusy);
    ASSERT_TRUE(p.next(N::kOil, 2.0f));
    ASSERT_TRUE(p.open(N::kOil, 0.9f));
    p.expectAt(t->pan, B(564, 359), "pan");
    const Vec2 pan = B(567, 550);  // the target over the pan
    p.expectAt(t->hitAreaTop, pan, "pan target");
    ASSERT_TRUE(p.carry(N::kOil, 0.9f, t->oilBottle, B(987, 278), p.probeOn(pan, 0, 50), N::kBusy, "oil"));
    p.expectAt(t->oilBottle, w.smallTablet() ? B(690, 460) : B(690, 480), "oil bottle pouring");
    ASSERT_TRUE(p.next(N::kCapsicum, 5.7f));  // 0.5 s, 4.1 s of oil, 1.1 s for the bottle to leave

    // --- the vegetables
    const Vec2 bowlIn = B(950, 225);
    const Vec2 bowlFinger = p.probeOn(pan, -50, 35);
    ASSERT_TRUE(p.carry(N::kCapsicum, 0.95f, t->paprikaBowl, bowlIn, bowlFinger, N::kCapsicumTipped, "capsicum"));
    p.expectAt(t->paprikaBowl, B(700, 535), "capsicum bowl tipped");
    ASSERT_TRUE(p.next(N::kGreenChili, 2.2f));
    ASSERT_TRUE(p.carry(N::kGreenChili, 0.95f, t->greenChiliBowl, bowlIn, bowlFinger,
                          N::kGreenChiliTipped, "green chilli"));
    ASSERT_TRUE(p.next(N::kOnion, 3.0f));
    ASSERT_TRUE(p.carry(N::kOnion, 0.95f, t->onionBowl, bowlIn, bowlFinger, N::kOnionTipped, "onion"));
    ASSERT_TRUE(p.next(N::kSpatula, 3.0f));

    // --- stirring while the vegetables fry, then the noodles
    ASSERT_TRUE(p.open(N::kSpatula, 0.65f));
    p.expectAt(t->spatula, bowlIn, "spatula");
    ASSERT_TRUE(p.stir(bowlIn, p.probeOn(B(450, 300), -100, -90), N::kStirring, 4.7f, "the frying"));
    p.expectAt(t->hitAreaPan, B(450, 300), "stirring target");
    EXPECT_EQ(p.step(), N::kNoodlesIn);
    ASSERT_TRUE(p.next(N::kNoodlesTap, 0.8f));
    ASSERT_TRUE(p.carry(N::kNoodlesTap, 0.0f, t->noodlesDish, B(185, 202), p.probeOn(pan, 100, 0), N::kNoodlesTipped,
                      "noodles into the pan"));
    p.expectAt(t->noodlesDish, B(352, 525), "noodles dish tipped");
    ASSERT_TRUE(p.next(N::kKetchup, 2.4f));

    // --- sauces, vinegar, salt
    ASSERT_TRUE(p.carry(N::kKetchup, 1.0f, t->sauceBowl, B(950, 300), p.probeOn(pan, 0, 75), N::kBusy, "ketchup"));
    p.expectAt(t->sauceBowl, B(743, 421), "ketchup pouring");
    ASSERT_TRUE(p.next(N::kSoySauce, 3.2f));
    ASSERT_TRUE(p.carry(N::kSoySauce, 1.0f, t->soySauceBowl, B(950, 325), p.probeOn(pan, 0, 80),
                          N::kBusy, "soy sauce"));
    p.expectAt(t->soySauceBowl, B(755, 450), "soy sauce pouring");
    ASSERT_TRUE(p.next(N::kVinegar, 1.6f));
    ASSERT_TRUE(p.open(N::kVinegar, 0.8f));
    p.expectAt(t->flourWaterBowl, B(950, 225), "vinegar bowl");
    ASSERT_TRUE(p.carry(N::kVinegar, 0.8f, t->spoon, B(1103, 318), p.probeOn(pan, -200, -60),
                          N::kBusy, "vinegar spoon"));
    p.expectAt(t->spoon, B(817, 571), "spoon over the pan");
    ASSERT_TRUE(p.next(N::kSalt, 3.8f));
    ASSERT_TRUE(p.carry(N::kSalt, 0.8f, t->saltBowl, bowlIn, p.probeOn(pan, 0, 100), N::kSaltShaken, "salt"));
    p.expectAt(t->saltBowl, B(677, 519), "salt over the pan");
    ASSERT_TRUE(p.next(N::kSpatula2, 5.0f));

    // --- the final stirring, serving under the second cover
    ASSERT_TRUE(p.open(N::kSpatula2, 1.0f));
    p.expectAt(t->spatula, bowlIn, "spatula again");
    ASSERT_TRUE(p.stir(bowlIn, p.probeOn(B(450, 300), -100, -90), N::kFinalStirring, 6.0f, "the final stirring"));
    ASSERT_TRUE(p.next(N::kMixed, 0.8f + kSlack));
    ASSERT_TRUE(p.next(N::kSecondCover, 0.95f));
    EXPECT_TRUE(t->loadingBackground->isVisible()) << "the second cover is up";
    ASSERT_TRUE(p.next(N::kEating, 6.0f));
    ASSERT_TRUE(p.open(N::kEating, 3.4f));  // the "Tap to Eat..." pop-up
    EXPECT_FALSE(t->loadingBackground->isVisible());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), interstitialsBefore + 1) << "the second cover asks for no interstitial";
    p.expectAt(t->finalDish, B(568, 320), "the dish");
    p.expectAt(t->servedDish, B(568, 320), "the served noodles");
    p.expectShown(t->captureTexture, "the dish to eat");
    p.expectAt(t->captureTexture, w.C(), "the dish to eat");
    p.expectShown(t->chopstickLeft, "chopsticks");

    // --- eating: the nine spots that finish the dish, bitten one by one
    const std::vector<Vec2> zones = {{},         {422, 304}, {442, 369}, {482, 433}, {571, 459}, {671, 421},
                           {691, 333}, {671, 254}, {617, 200}, {530, 184}, {502, 260}};
    p.eatTwice(zones, {1, 2, 3, 4, 5, 6, 7, 9, 10}, {568, 320}, B, [&](int k) { return t->eatSpot[k]; }, 14,
               N::kEating, N::kEaten, t->eatAgainButton, {568, 350});

    // --- back to the picker through the settings drop-down
    p.backToPicker(2);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
