// The Manchurian played by touch from the title and the picker's page 3 to
// the end menu, eaten twice, and back to the picker, on every window. Each
// step is met when the recipe opens it, each object touched where the layout
// puts it (decoration points D, per-axis points G), each target reached with
// the probe offset of its drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "harness/harness.h"
#include "play/fullplay.h"
#include "scenes/manchurian/manchurian.h"

namespace {

using fullplay::Vec2;
using M = Manchurian;

class ManchurianIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(ManchurianIndependentPlay, FromThePickerEveryStepByTouchToEatingTwiceAndBackToThePicker) {
    test::Harness h(GetParam());
    Manchurian* s = fullplay::enterFromPicker<Manchurian>(h, 3);
    ASSERT_NE(s, nullptr);
    fullplay::Play<Manchurian> p(h, s);
    const play::Frame& w = p.f;
    const float m = w.m;
    auto D = [&](float x, float y) { return w.decorationLift55(x, y); };
    auto G = [&](float x, float y) { return w.G(x, y); };
    const float X = 1700;  // parked right of the screen

    // --- the loading cover, the ingredients on the table, the next button
    EXPECT_FALSE(p.touchOn()) << "touch is off under the loading cover";
    EXPECT_TRUE(s->loadingBackground->isVisible());
    ASSERT_TRUE(p.open(M::kOverview, 8.0f));  // 5 s cover, then the next button 3 s later
    EXPECT_FALSE(s->loadingBackground->isVisible());
    p.expectShown(s->nextButton, "next button");
    p.expectAt(s->nextButton, D(1095, 360), "next button");
    p.expectAt(s->carrotBowl, D(220, 550), "carrot on the table");
    p.expectAt(s->blackPepperBowl, D(1000, 550), "black pepper on the table");
    p.expectAt(s->hariMirchBowl, D(930, 405), "hari mirch on the table (at the Schezwan sauce's home)");
    p.expectAt(s->schezwanSauceBowl, D(130, 400), "Schezwan sauce on the table (at the hari mirch's home)");
    p.expectAt(s->refinedFlourBowl, D(797, 210), "refined flour on the table");
    p.expectAt(s->oilBottle, D(997, 310), "oil bottle on the table");
    p.tap(D(1095, 360));
    EXPECT_EQ(p.step(), M::kOverviewLeaves);
    ASSERT_TRUE(p.next(M::kCarrotBowl, 2.0f));

    // --- the dough: vegetables, flours, salt, stirring
    const Vec2 bowlIn = D(930, 355);
    const Vec2 mix = D(468, 545);  // the mixing bowl's drop target
    ASSERT_TRUE(p.open(M::kCarrotBowl, 1.15f));
    p.expectAt(s->mixBowl, D(468, 355), "mixing bowl");
    p.expectAt(s->dropTarget, mix, "mixing bowl target");
    ASSERT_TRUE(
        p.carry(M::kCarrotBowl, 1.15f, s->carrotBowlFront, bowlIn, p.probeOn(mix, -80, 0), M::kCarrotPoured, "carrot"));
    ASSERT_TRUE(p.next(M::kCabbageBowl, 2.5f));
    ASSERT_TRUE(
        p.carry(M::kCabbageBowl, 1.15f, s->cabbageBowl, bowlIn, p.probeOn(mix, -80, 0), M::kCabbagePoured, "cabbage"));
    ASSERT_TRUE(p.next(M::kGreenChiliCarry, 2.5f));
    ASSERT_TRUE(p.carry(M::kGreenChiliCarry, 1.15f, s->greenChiliBowl, bowlIn, p.probeOn(mix, -80, 0),
                        M::kGreenChiliPoured, "green chilli"));
    ASSERT_TRUE(p.next(M::kOnionBowl, 4.0f));
    ASSERT_TRUE(p.carry(M::kOnionBowl, 1.15f, s->onionBowl, bowlIn, p.probeOn(mix, -80, 0), M::kOnionPoured, "onion"));
    ASSERT_TRUE(p.next(M::kCornFlourSpoon, 4.0f));

    ASSERT_TRUE(p.open(M::kCornFlourSpoon, 1.15f));
    p.expectAt(s->cornFlourBowl, bowlIn, "corn flour bowl");
    ASSERT_TRUE(p.carry(M::kCornFlourSpoon, 1.15f, s->spoon, D(903, 175), p.probeOn(D(919, 385), -170, -30),
                        M::kCornFlourTip, "corn flour scoop"));
    p.expectAt(s->dropTargetSmall, D(919, 385), "flour bowl target");
    ASSERT_TRUE(p.open(M::kCornFlourTip, 0.6f));
    ASSERT_TRUE(p.drag(p.finger(), p.probeOn(mix, -170, -30)));
    EXPECT_EQ(p.step(), M::kCornFlourTipped);
    ASSERT_TRUE(p.next(M::kRefinedFlourSpoon, 4.0f));
    // Touch comes back with the refined flour bowl's own call, 0.5 s after it
    // has come, not at once: the spoon on its way back is not to be taken and
    // dipped where no bowl stands yet.
    ASSERT_TRUE(p.open(M::kRefinedFlourSpoon, 2.2f));
    p.expectAt(s->refinedFlourBowl, bowlIn, "refined flour bowl");
    p.expectAt(s->cornFlourBowl, D(X, 355), "corn flour bowl gone");
    ASSERT_TRUE(p.carry(M::kRefinedFlourSpoon, 2.2f, s->spoon, D(903, 175), p.probeOn(D(919, 385), -170, -30),
                        M::kRefinedFlourTip, "refined flour scoop"));
    ASSERT_TRUE(p.open(M::kRefinedFlourTip, 0.6f));
    ASSERT_TRUE(p.drag(p.finger(), p.probeOn(mix, -170, -30)));
    EXPECT_EQ(p.step(), M::kRefinedFlourTipped);
    ASSERT_TRUE(p.next(M::kDoughSaltBowl, 4.0f));
    ASSERT_TRUE(
        p.carry(M::kDoughSaltBowl, 1.15f, s->saltBowl, bowlIn, p.probeOn(mix, 0, 100), M::kDoughSaltPoured, "salt"));
    ASSERT_TRUE(p.next(M::kStirringSpoon, 5.0f));
    ASSERT_TRUE(p.open(M::kStirringSpoon, 0.95f));
    p.expectAt(s->spoon, D(903, 305), "stirring spoon");
    ASSERT_TRUE(p.stir(D(903, 305), p.probeOn(D(470, 360), -170, -30), M::kDoughStir, 7.5f, "the dough stirring", 20));
    ASSERT_EQ(p.step(), M::kBall1Take);

    // --- six dough balls: take, roll four times, lay on the dish
    ASSERT_TRUE(p.open(M::kBall1Take, 4.2f));  // the ball-making pop-up
    p.expectAt(s->mixBowlFront, D(218, 355), "the mix set aside");
    p.expectAt(s->trayBoard, D(590, 355), "tray");
    p.expectAt(s->ballDish, D(950, 355), "dish for the balls");
    const std::array<Vec2, 6> trayPlace = {D(1067, 335), D(855, 330), D(1015, 413),
                                           D(905, 413),  D(959, 300), D(955, 360)};
    // Each ball: taken from the dough, at the rolling place, rolled, carried to the dish.
    const struct { M::Step take, roll, toDish; } ballSteps[6] = {
        {M::kBall1Take, M::kBall1Roll, M::kBall1ToDish}, {M::kBall2Take, M::kBall2Roll, M::kBall2ToDish},
        {M::kBall3Take, M::kBall3Roll, M::kBall3ToDish}, {M::kBall4Take, M::kBall4Roll, M::kBall4ToDish},
        {M::kBall5Take, M::kBall5Roll, M::kBall5ToDish}, {M::kBall6Take, M::kBall6Roll, M::kBall6ToDish}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("dough ball " + std::to_string(k));
        const auto& steps = ballSteps[k - 1];
        wok::Sprite* ball = s->doughBall(k);
        ASSERT_TRUE(p.open(steps.take, k == 1 ? 4.2f : 0.0f));
        p.expectAt(ball, D(220, 355), "dough ball in the dough");
        ASSERT_TRUE(p.drag(D(220, 355), D(593, 360)));
        ASSERT_EQ(p.step(), steps.roll);
        p.expectAt(ball, D(600, 365), "dough ball at the rolling place");
        for (int tap = 0; tap < 4; ++tap) {
            ASSERT_TRUE(p.ready(tap == 0 ? 0.0f : 0.5f));  // each tap turns the ball 0.5 s with touch off
            p.tap(D(600, 365));
        }
        ASSERT_EQ(p.step(), steps.toDish);
        ASSERT_TRUE(p.ready(0.5f));
        ASSERT_TRUE(p.drag(D(600, 365), D(970, 350)));
        p.expectAt(ball, trayPlace[k - 1], "rolled ball on the dish");
        EXPECT_NEAR(ball->getScaleX(), 0.65f * m, 1e-3f);
    }
    EXPECT_EQ(p.step(), M::kFryingPopup) << "the sixth ball ends the ball making";

    // --- frying: the pop-up, the cover with its interstitial, the stove
    ASSERT_TRUE(p.next(M::kFryKnob, 4.2f));
    EXPECT_TRUE(s->loadingBackground->isVisible()) << "the frying cover is up";
    EXPECT_EQ(std::count(p.steps.requests.begin(), p.steps.requests.end(), "IntertialCall"), 1)
        << "the frying phase asks for one interstitial";
    p.expectAt(s->ballDish, D(950, 355), "dish of balls");
    for (int k = 1; k <= 6; ++k) p.expectAt(s->doughBall(k), trayPlace[k - 1], "ball on the dish");
    // The stove has come at 1.7 s, but no tap answers while the cover is up
    // (the hidden drop-down included): touch comes back with the cover, at 5 s.
    ASSERT_TRUE(p.open(M::kFryKnob, 5.0f));
    EXPECT_FALSE(s->loadingBackground->isVisible());
    p.expectAt(s->stove, D(568, 270), "stove");
    p.tap(fullplay::inParent(D(568, 270), s->stove->getContentSize(), m, {169, 40}));
    EXPECT_EQ(p.step(), M::kFryPanComing) << "the stove knob switches the stove on";
    ASSERT_TRUE(p.next(M::kFryOil, 1.8f));
    ASSERT_TRUE(p.open(M::kFryOil, 0.0f));
    p.expectAt(s->fryPan, D(570, 420), "frying pan");
    p.expectAt(s->dropTarget, D(568, 511), "pan target");
    ASSERT_TRUE(
        p.carry(M::kFryOil, 0.0f, s->oilBottle, D(135, 260), p.probeOn(D(568, 511), 0, 100), M::kFryOilPoured, "oil"));
    ASSERT_TRUE(p.next(M::kPanBall2, 5.0f));

    struct PanBall { M::Step n; int k; Vec2 from, in; M::Step next; };
    auto intoPan = [&](const PanBall& b, Vec2 target) {
        SCOPED_TRACE("ball " + std::to_string(b.k) + " into the pan");
        if (!p.open(b.n, 0.0f)) return false;
        p.expectAt(s->dropTargetSmall, target, "pan target");
        if (!p.carry(b.n, 0.0f, s->doughBall(b.k), b.from, target, b.next, "ball")) return false;
        p.expectAt(s->doughBall(b.k), b.in, "ball in the pan");
        return true;
    };
    struct TongBall { M::Step n, toBall, toDish, laid; int k; float at; Vec2 tongs, in, dish, place; };
    auto outOfPan = [&](const TongBall& b) {
        SCOPED_TRACE("ball " + std::to_string(b.k) + " out of the pan");
        if (!p.open(b.n, b.at)) return false;
        p.expectAt(s->foodTong0, b.tongs, "tongs");
        p.expectAt(s->friedBallDish, D(180, 315), "dish of fried balls");
        p.expectAt(s->doughBall(b.k), b.in, "fried ball");
        p.down(b.tongs);
        EXPECT_EQ(p.step(), b.toBall) << "tongs taken";
        if (!p.dragOn(p.probeOn(b.in, -80, -60), 0.5f, false)) return false;
        EXPECT_EQ(p.step(), b.toDish) << "ball picked";
        if (!p.dragOn(p.probeOn(b.dish, -80, -60))) return false;
        EXPECT_EQ(p.step(), b.laid) << "ball laid";
        p.expectAt(s->doughBall(b.k), b.place, "fried ball on the dish");
        return true;
    };
    // Two batches: three balls into the pan, fifteen seconds of frying, the
    // tongs lay the three on the dish.
    struct Batch {
        Vec2 panTarget;
        std::array<PanBall, 3> in;
        std::array<TongBall, 3> out;
        M::Step after;  // the step after the last ball is laid
        float afterIn;  // and how soon it comes
    };
    const std::array<Batch, 2> batches = {{
        {D(573, 420),
         {{{M::kPanBall2, 2, D(855, 330), D(468, 425), M::kPanBall1},
           {M::kPanBall1, 1, D(1067, 335), D(565, 390), M::kPanBall3},
           {M::kPanBall3, 3, D(1015, 413), D(660, 440), M::kFirstBatchFried}}},
         {{{M::kTongs1, M::kTongs1ToBall, M::kTongs1ToDish, M::kTongs2, 1, 1.8f, D(212, 505), D(565, 390), D(180, 315),
            D(100, 300)},
           {M::kTongs2, M::kTongs2ToBall, M::kTongs2ToDish, M::kTongs3, 2, 0.35f, D(212, 560), D(468, 425), D(180, 315),
            D(170, 295)},
           {M::kTongs3, M::kTongs3ToBall, M::kTongs3ToDish, M::kFirstBatchOnDish, 3, 0.35f, D(212, 560), D(660, 440),
            D(180, 315), D(250, 290)}}},
         M::kPanBall4, 0.35f},
        {D(568, 430),
         {{{M::kPanBall4, 4, D(905, 413), D(468, 425), M::kPanBall5},
           {M::kPanBall5, 5, D(959, 300), D(565, 390), M::kPanBall6},
           {M::kPanBall6, 6, D(955, 360), D(660, 440), M::kSecondBatchFrying}}},
         {{{M::kTongs4, M::kTongs4ToBall, M::kTongs4ToDish, M::kTongs5, 4, 0.0f, D(212, 560), D(468, 425), D(180, 315),
            D(100, 340)},
           {M::kTongs5, M::kTongs5ToBall, M::kTongs5ToDish, M::kTongs6, 5, 0.35f, D(212, 560), D(565, 390), D(180, 315),
            D(170, 345)},
           {M::kTongs6, M::kTongs6ToBall, M::kTongs6ToDish, M::kAllFried, 6, 0.35f, D(212, 560), D(660, 440),
            D(180, 320), D(250, 345)}}},
         M::kGravyKnob, 0.35f},
    }};
    for (const Batch& batch : batches) {
        for (const PanBall& b : batch.in) ASSERT_TRUE(intoPan(b, batch.panTarget));
        ASSERT_TRUE(p.next(batch.out[0].n, 15.0f)) << "the batch fries 15 s";
        for (const TongBall& b : batch.out) ASSERT_TRUE(outOfPan(b));
        ASSERT_TRUE(p.next(batch.after, batch.afterIn));
    }

    // --- the gravy: the stove close-up, oil, vegetables, sauces, pepper, salt
    ASSERT_TRUE(p.open(M::kGravyKnob, 4.7f));  // the gravy pop-up, then 0.5 s
    p.expectAt(s->stove, D(568, 355), "gravy stove");
    p.tap(fullplay::inParent(D(568, 355), s->stove->getContentSize(), m, {169, 40}));
    EXPECT_EQ(p.step(), M::kCloseUpKnob) << "the stove knob opens the close-up";
    ASSERT_TRUE(p.open(M::kCloseUpKnob, 0.0f));
    p.expectShown(s->stoveCloseUp, "stove close-up");
    p.expectAt(s->closeUpKnob, D(568, 320), "close-up knob");
    p.tap(D(568, 320));
    EXPECT_EQ(p.step(), M::kGravyStoveLit);
    ASSERT_TRUE(p.next(M::kGravyOil, 3.8f));  // the knob turns 1.5 s, 0.5 s, then the bottle comes in 1.8 s
    ASSERT_TRUE(p.open(M::kGravyOil, 0.0f));
    // The gravy pan and its target stand where the gravy stands, by
    // decoration points like the stove and everything put into the pan: per
    // axis they would float beside the stove on other windows. The oil bottle
    // beside it keeps its per-axis point.
    p.expectAt(s->fryPan, D(486, 359), "gravy pan");
    const Vec2 pan = D(568, 511);
    p.expectAt(s->dropTarget, pan, "gravy pan target");
    ASSERT_TRUE(p.carry(M::kGravyOil, 0.0f, s->oilBottle, G(135, 260), p.probeOn(pan, 0, 100), M::kGravyOilPoured,
                        "gravy oil"));
    ASSERT_TRUE(p.next(M::kGarlicBowl, 6.2f));
    // The gravy's bowls, one after the other, each carried onto the pan and
    // poured; the next comes when the pour ends, 4 s after the drop.
    struct Pour {
        M::Step n;
        float at;
        const wok::Node* bowl;
        Vec2 where, probe;
        M::Step dropped, next;
        const char* what;
    };
    const Pour pours[] = {
        {M::kGarlicBowl, 0.9f, s->garlicBowl, D(920, 360), {-80, 0}, M::kGarlicPoured, M::kGravyOnionBowl, "garlic"},
        {M::kGravyOnionBowl, 1.6f, s->onionBowl, bowlIn, {-80, 0}, M::kGravyOnionPoured, M::kHariMirchBowl, "onion"},
        {M::kHariMirchBowl, 1.6f, s->hariMirchBowl, bowlIn, {-80, 0}, M::kHariMirchPoured, M::kGreenOnionCarry,
         "hari mirch"},
        {M::kGreenOnionCarry, 1.6f, s->onionBowl, bowlIn, {-80, 0}, M::kGreenOnionPoured, M::kSoySauceBowl,
         "green onion"},
        {M::kSoySauceBowl, 1.6f, s->soySauceBowl, bowlIn, {-80, 0}, M::kSoySaucePoured, M::kSchezwanSauceBowl,
         "soy sauce"},
        {M::kSchezwanSauceBowl, 1.6f, s->schezwanSauceBowl, bowlIn, {-80, 0}, M::kSchezwanSaucePoured,
         M::kChilliSauceBowl, "Schezwan sauce"},
        {M::kChilliSauceBowl, 1.6f, s->schezwanSauceBowl, bowlIn, {-80, 0}, M::kChilliSaucePoured, M::kBlackPepperBowl,
         "chilli sauce"},
        {M::kBlackPepperBowl, 1.6f, s->blackPepperBowl, bowlIn, {-80, 0}, M::kBlackPepperCarry, M::kGravySaltBowl,
         "black pepper"},
        {M::kGravySaltBowl, 1.6f, s->saltBowl, bowlIn, {0, 100}, M::kGravySaltPoured, M::kGravySpoon, "gravy salt"},
    };
    for (const Pour& q : pours) {
        ASSERT_TRUE(p.carry(q.n, q.at, q.bowl, q.where, p.probeOn(pan, q.probe.x, q.probe.y), q.dropped, q.what));
        EXPECT_FALSE(p.touchOn()) << q.what << " pours with touch off";
        ASSERT_TRUE(p.next(q.next, 4.0f)) << q.what;
    }

    // --- first stirring, water, the slurry, second stirring
    ASSERT_TRUE(p.open(M::kGravySpoon, 0.8f));
    p.expectAt(s->spoon, D(185, 340), "stirring tool");
    p.expectAt(s->dropTargetSmall, D(556, 377), "stirring target");
    ASSERT_TRUE(
        p.stir(D(185, 340), p.probeOn(D(556, 377), -70, -60), M::kGravyStir, 5.5f, "the first gravy stirring", 20));
    ASSERT_EQ(p.step(), M::kWaterCup);
    ASSERT_TRUE(
        p.carry(M::kWaterCup, 1.6f, s->waterCup, bowlIn, p.probeOn(pan, 0, 80), M::kWaterPoured, "water into the pan"));
    ASSERT_TRUE(p.next(M::kSlurryCup, 4.0f));
    ASSERT_TRUE(p.open(M::kSlurryCup, 4.2f));  // the corn-flour pop-up
    p.expectAt(s->slurryBowl, D(180, 300), "slurry bowl");
    p.expectAt(s->dropTarget, D(185, 360), "slurry bowl target");
    ASSERT_TRUE(p.carry(M::kSlurryCup, 4.2f, s->waterCup, bowlIn, p.probeOn(D(185, 360), 0, 80), M::kSlurryCupPoured,
                        "water into the slurry"));
    ASSERT_TRUE(p.next(M::kSlurrySpoon, 4.0f));
    ASSERT_TRUE(p.open(M::kSlurrySpoon, 0.8f));
    p.expectAt(s->spoon, D(200, 480), "slurry spoon");
    p.expectAt(s->dropTargetSmall, D(182, 315), "slurry target");
    ASSERT_TRUE(p.stir(D(200, 480), p.probeOn(D(182, 315), -70, -60), M::kSlurryStir, 4.5f, "the slurry stirring", 20));
    ASSERT_EQ(p.step(), M::kSlurryBowl);
    ASSERT_TRUE(p.open(M::kSlurryBowl, 0.8f));
    p.expectAt(s->dropTarget, D(568, 511), "pan target for the slurry");
    ASSERT_TRUE(p.carry(M::kSlurryBowl, 0.8f, s->slurryBowl, D(180, 300), p.probeOn(D(568, 511), 80, 0),
                        M::kSlurryPoured, "slurry"));
    ASSERT_TRUE(p.next(M::kGravySpoon, 4.0f));
    ASSERT_TRUE(p.open(M::kGravySpoon, 0.8f));
    p.expectAt(s->spoon, D(185, 340), "stirring spoon");
    ASSERT_TRUE(
        p.stir(D(185, 340), p.probeOn(D(556, 377), -70, -60), M::kGravyStir, 11.7f, "the second gravy stirring", 20));
    ASSERT_EQ(p.step(), M::kFriedBallDish);

    // --- serving
    ASSERT_TRUE(p.open(M::kFriedBallDish, 0.9f));
    p.expectAt(s->friedBallDish, D(180, 315), "dish of fried balls");
    p.tap(D(180, 315));
    EXPECT_EQ(p.step(), M::kServe);
    ASSERT_TRUE(p.open(M::kServe, 6.15f));  // the balls tip in; the serving bowl comes 5.35 s + 0.8 s later
    p.expectAt(s->finalBowl, D(925, 260), "serving bowl");
    p.expectAt(s->fryPan, D(486, 359), "pan to serve from");
    p.tap(D(486, 359));
    EXPECT_FALSE(p.touchOn()) << "serving runs with touch off";
    // 4.1 s to the cover, 5 s of cover, the eating pop-up 4.2 s
    ASSERT_TRUE(p.ready(13.3f));
    EXPECT_EQ(p.step(), M::kServe);
    p.expectAt(s->finalBowl, D(568, 340), "the served bowl");
    p.expectAt(s->finalBowlFood, D(568, 350), "the served food");
    p.expectAt(s->captureTexture, w.C(), "the dish to eat");
    p.expectShown(s->captureTexture, "the dish to eat");
    EXPECT_EQ(std::count(p.steps.requests.begin(), p.steps.requests.end(), "IntertialCall"), 1)
        << "serving asks for no interstitial";

    // --- eating: bites until every spot is eaten, a bite never marking a
    // spot when an eaten one lies first under the brush
    const std::array<Vec2, 8> spots = {D(430, 369), D(488, 403), D(569, 415), D(655, 395),
                                       D(689, 353), D(613, 337), D(550, 359), D(492, 327)};
    for (int k = 1; k <= 8; ++k) p.expectAt(s->eatSpotN(k), spots[k - 1], "eating spot");
    auto eat = [&](const char* meal) {
        SCOPED_TRACE(meal);
        int bites = 0;
        for (int k = 1; k <= 8 && p.step() == M::kServe; ++k) {
            if (s->eatSpotN(k)->getTag() != 1) continue;
            // Away from the spots eaten already.
            Vec2 away;
            for (int j = 1; j < k; ++j) away = away + (spots[k - 1] - spots[j - 1]);
            std::vector<Vec2> tries = {spots[k - 1]};
            for (float r : {20.0f, 35.0f}) {
                std::vector<Vec2> ring;
                for (int d = 0; d < 8; ++d) {
                    const float a = float(d) * 0.785398f;
                    ring.push_back(Vec2(std::cos(a), std::sin(a)) * (r * m));
                }
                std::stable_sort(ring.begin(), ring.end(), [&](Vec2 a, Vec2 b) {
                    return a.x * away.x + a.y * away.y > b.x * away.x + b.y * away.y;
                });
                for (Vec2 o : ring) tries.push_back(spots[k - 1] + o);
            }
            for (Vec2 t : tries) {
                if (s->eatSpotN(k)->getTag() != 1 || p.step() != M::kServe) break;
                p.tap(t);
                ++bites;
            }
            EXPECT_NE(s->eatSpotN(k)->getTag(), 1) << "spot " << k << " could not be eaten";
        }
        EXPECT_EQ(p.step(), M::kEaten) << "the dish is eaten after " << bites << " bites";
    };
    fullplay::DropIn eatAgain;  // waits out of sight, drops in once the dish is eaten
    p.steps.onFrame = [&] { eatAgain.see(s->eatAgainButton, p.step() == M::kEaten); };
    eat("the first meal");
    ASSERT_EQ(p.step(), M::kEaten);
    EXPECT_EQ(s->isMenuOpen, 1) << "the end menu opens";
    EXPECT_EQ(s->eatSpotN(2)->getTag(), 3);
    ASSERT_TRUE(p.open(M::kEaten, 1.7f));  // the menu opens in 1.2 s; the button drops in 1.2 s after 0.5 s
    p.expectAt(s->eatAgainButton, G(568, 350), "eat-again button");
    eatAgain.expectFromAbove(w.h, "the eat-again button after the first meal");
    p.expectAt(s->settingsButton, G(55, 580), "settings button");
    p.expectAt(s->backButton, G(55, 490), "back button");
    p.expectAt(s->musicButton, G(55, 400), "music button");
    p.expectAt(s->likeButton, G(55, 310), "like button");
    p.expectAt(s->shareButton, G(55, 220), "share button");
    EXPECT_FALSE(s->captureTexture->isVisible());
    p.tap(G(568, 350));
    EXPECT_EQ(p.step(), M::kServe) << "eat again";
    eatAgain.bottoms.clear();
    p.expectShown(s->captureTexture, "the dish again");
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1) << "spot " << k << " uneaten again";
    ASSERT_TRUE(p.ready(0.0f));
    eat("the second meal");
    ASSERT_TRUE(p.open(M::kEaten, 1.7f));
    p.expectAt(s->eatAgainButton, G(568, 350), "eat-again button, second time");
    eatAgain.expectFromAbove(w.h, "the eat-again button after the second meal");
    p.steps.onFrame = nullptr;

    // --- back to the picker from the end menu
    EXPECT_EQ(std::count(p.steps.requests.begin(), p.steps.requests.end(), "IntertialCall"), 1);
    p.backToPicker(3, true);
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianIndependentPlay, fullplay::windows(),
                         recipe_play::sizeName);

}  // namespace
