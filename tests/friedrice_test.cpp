// The fried rice recipe, played by touch as a child would: from the picker's
// icon through the eggs, the omelette, the rice, the chopping board and the
// stir-fry to eating the dish and eating it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/friedrice_script.h"
#include "play/rice_salad_play.h"
#include "scenes/friedrice/fried_rice.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using S = FriedRice;

using friedrice_play::Play;
using friedrice_play::knifeStroke;
using rice_salad_play::decorationPoint;
using rice_salad_play::plainPoint;

const std::vector<int> kExpectedSteps = {
    S::kIntroduction, S::kEggs, S::kWhisk, S::kBeating, S::kSalt, S::kSaltShake, S::kSaltIn, S::kGaramMasala,
    S::kGaramMasalaShake, S::kGaramMasalaIn, S::kWhiskAgain, S::kBeatingAgain, S::kBowlAway, S::kStoveKnob,
    S::kKnobCloseUp, S::kPanAndOil, S::kOilPour, S::kOilIn, S::kPanAndOil, S::kEggMixturePour, S::kEggMixtureIn,
    S::kOmeletteFrying, S::kOmeletteSpatula, S::kOmeletteDone, S::kWaterCup, S::kWaterPour, S::kRiceBowl, S::kRiceTip,
    S::kRiceSpatula, S::kRiceMixing, S::kCutMeat, S::kCutStrips, S::kCutOnion, S::kCutOmelette, S::kStoveKnobAgain,
    S::kKnobCloseUpAgain, S::kOilAgain, S::kOilPourAgain, S::kOilInAgain, S::kMeat, S::kMeatTip, S::kMeatIn,
    S::kVegetables, S::kVegetablesTip, S::kVegetablesIn, S::kOmelettePieces, S::kOmelettePiecesTip,
    S::kOmelettePiecesIn, S::kOnion, S::kOnionTip, S::kOnionIn, S::kCilantro, S::kCilantroTip, S::kCilantroIn,
    S::kSoySauce, S::kSoySaucePour, S::kSoySauceIn, S::kSpatula, S::kMixing, S::kRestOfRice, S::kRestOfRiceTip,
    S::kRestOfRiceIn, S::kLastSpatula, S::kLastMixing, S::kEating, S::kEaten, S::kEating, S::kEaten,
};

// From launch to the fried rice icon (page 7 of the picker), as a child gets there.
S* openFromPicker(Harness& h) { return rice_salad_play::openFromPicker<S>(h, 7, &LevelScreen::friedRiceIcon); }
using rice_salad_play::introduce;

// A scene played by its script, ready at a step.
class FriedRiceAt : public rice_salad_play::SceneAt<S, Play> {
protected:
    using SceneAt::SceneAt;
};

// Where a tool or bowl stands when the scene invites the child to take it
// (design points, by the decoration mapping): the nth time a step is ready.
using Home = rice_salad_play::Home<S>;
const Home kHomes[] = {
    {S::kEggs, 0, &S::manchurianFlourBowl1, {568, 320}},
    {S::kEggs, 0, &S::eggBowal1Bowl, {900, 320}},
    {S::kEggs, 0, &S::eggBowal1BowlFront, {900, 320}},
    {S::kWhisk, 0, &S::burgerScreen3Stir, {950, 340}},
    {S::kSalt, 0, &S::salt, {885, 320}},
    {S::kGaramMasala, 0, &S::pastaBowlChatMasala1, {885, 320}},
    {S::kWhiskAgain, 0, &S::burgerScreen3Stir, {950, 340}},
    {S::kStoveKnob, 0, &S::springStove, {518, 300}},
    {S::kKnobCloseUp, 0, &S::springStoveBT1_2, {518, 320}},
    {S::kKnobCloseUp, 0, &S::springStoveBg, {518, 320}},
    {S::kPanAndOil, 1, &S::panTavi, {416, 330}},
    {S::kPanAndOil, 0, &S::oil, {950, 320}},
    {S::kPanAndOil, 1, &S::manchurianFlourBowl1, {950, 320}},
    {S::kPanAndOil, 1, &S::manchurianFlourBowl2, {950, 320}},
    {S::kOmeletteSpatula, 0, &S::useTool1, {715, 395}},
    {S::kOmeletteSpatula, 1, &S::useTool1, {325, 405}},
    {S::kWaterCup, 0, &S::panTavi, {515, 315}},
    {S::kWaterCup, 0, &S::springStove, {518, 300}},
    {S::kWaterCup, 0, &S::cup2_0, {1000, 340}},
    {S::kRiceBowl, 0, &S::boilRiceBowl, {1000, 340}},
    {S::kRiceSpatula, 0, &S::useTool1, {995, 300}},
    {S::kCutMeat, 0, &S::rollingBord, {568, 300}},
    {S::kCutMeat, 0, &S::cuttingKnif1, {629, 371}},
    {S::kStoveKnobAgain, 0, &S::springStove, {518, 300}},
    {S::kKnobCloseUpAgain, 0, &S::springStoveBT1_2, {518, 320}},
    {S::kMeat, 0, &S::panTavi, {515, 315}},
    {S::kOilAgain, 0, &S::oil, {950, 320}},
    {S::kMeat, 0, &S::meatBowalBowl, {950, 320}},
    {S::kVegetables, 0, &S::carrotPeaCornBowl, {950, 320}},
    {S::kOmelettePieces, 0, &S::eggBowal1Bowl, {950, 320}},
    {S::kOnion, 0, &S::soupBowlOnionBowl, {950, 320}},
    {S::kCilantro, 0, &S::burgerScreen7IconItem3Bowl, {950, 320}},
    {S::kSoySauce, 0, &S::newNoodlesSoySouce, {950, 320}},
    {S::kSpatula, 0, &S::useTool1, {950, 320}},
    {S::kRestOfRice, 0, &S::boilRiceBowlFront, {950, 320}},
    {S::kLastSpatula, 0, &S::useTool1, {950, 320}},
};


// The hints, as the tutorial hand's table gives them (the two of the omelette's
// spatula: at its arrival and where it works). The row of the oil's pour is left
// out: nothing calls the hand then on the road (the oil's pick keeps the hint of
// the step before).
const std::vector<rice_salad_play::Hint> kHints = {
    {{S::kEggs}, false, {}, {795, 335}, {735, 335}},
    {{S::kWhisk, S::kSalt, S::kGaramMasala, S::kWhiskAgain}, false, {}, {885, 335}, {605, 365}},
    {{S::kStoveKnob, S::kStoveKnobAgain}, false, {}, {470, 145}, {405, 145}},
    {{S::kKnobCloseUp, S::kKnobCloseUpAgain}, false, {}, {450, 300}, {390, 300}},
    {{S::kPanAndOil, S::kOilAgain, S::kMeat, S::kVegetables, S::kOmelettePieces, S::kOnion, S::kCilantro, S::kSoySauce,
      S::kRestOfRice},
     true, {555, 470}, {845, 325}, {590, 445}},
    {{S::kOmeletteSpatula}, false, {}, {560, 340}, {495, 340}},
    {{S::kOmeletteSpatula}, false, {}, {255, 400}, {195, 400}},
    {{S::kWaterCup}, true, {590, 470}, {900, 340}, {535, 465}},
    {{S::kRiceBowl}, false, {}, {900, 340}, {535, 465}},
    {{S::kRiceSpatula}, true, {520, 320}, {930, 345}, {530, 330}},
    {{S::kSpatula}, false, {}, {845, 325}, {520, 330}},
};

// --- the whole recipe, on every window; played as the hand shows it, and
// again taking every tool the moment its step answers

class FriedRiceFullPlay : public ::testing::TestWithParam<rice_salad_play::Window> {};

TEST_P(FriedRiceFullPlay, FromThePickerEveryStepByTouchToEatingAgain) {
    const Size window = std::get<0>(GetParam());
    rice_salad_play::playWholeRecipe<Play>(
        GetParam(), openFromPicker, kHomes, kHints, &S::dummy1_1_2, decorationPoint,
        [window](Harness& h, Play& play, S* s) {
            play.playUntil(S::kEating);
            ASSERT_FALSE(::testing::Test::HasFailure());
            // One interstitial: when the cover before the dish went up (none at the first cover).
            EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
            const Vec2 dish = decorationPoint(window, {578, 325});
            EXPECT_NEAR(s->showmainDish->getPositionX(), dish.x, 0.5f);
            EXPECT_NEAR(s->showmainDish->getPositionY(), dish.y, 0.5f);
        },
        S::kEating, S::kEaten, kExpectedSteps, "FriedRice");
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedRiceFullPlay, rice_salad_play::fullPlayWindows(), rice_salad_play::windowAndPace);

// --- where everything stands

// Each object as set up, at its design point mapped as its table says, on the
// tablet and wide windows and at the edges of the lift.
TEST(FriedRice, EveryObjectStandsAtItsMappedPointOnEveryWindow) {
    using rice_salad_play::Mapped;
    const std::vector<rice_salad_play::Placed<S>> table = {
        {&S::manchurianFlourBowl1, Mapped::Scene, {-500, 320}}, {&S::manchurianFlourBowl2, Mapped::Scene, {-500, 320}},
        {&S::eggBowal1Bowl, Mapped::Scene, {1750, 460}},        {&S::eggBowal1BowlFront, Mapped::Scene, {1750, 460}},
        {&S::meatBowalBowl, Mapped::Scene, {1750, 460}},        {&S::meatBowalBowlFront, Mapped::Scene, {1750, 460}},
        {&S::soupBowlOnionBowl, Mapped::Scene, {1750, 460}},    {&S::soupBowlOnionBowlFront, Mapped::Scene, {1750, 460}},
        {&S::carrotPeaCornBowl, Mapped::Scene, {1750, 260}},    {&S::carrotPeaCornBowlFront, Mapped::Scene, {1750, 260}},
        {&S::boilRiceBowl, Mapped::Scene, {1750, 260}},         {&S::boilRiceBowlFront, Mapped::Scene, {1750, 260}},
        {&S::burgerScreen7IconItem3Bowl, Mapped::Scene, {1750, 260}},
        {&S::burgerScreen7IconItem3BowlFront, Mapped::Scene, {1750, 260}},
        {&S::cup2_0, Mapped::Scene, {1750, 230}},               {&S::cup2_1, Mapped::Scene, {1750, 230}},
        {&S::water1, Mapped::Scene, {488, 409}},                {&S::oil, Mapped::Scene, {1750, 485}},
        {&S::newNoodlesSoySouce, Mapped::Scene, {1750, 265}},   {&S::salt, Mapped::Scene, {1750, 165}},
        {&S::pastaBowlChatMasala1, Mapped::Scene, {1750, 445}}, {&S::useTool1, Mapped::Scene, {1750, 320}},
        {&S::btNextScreen, Mapped::Plain, {1035, 320}},              {&S::burgerScreen3Stir, Mapped::Scene, {1750, 340}},
        {&S::springStove, Mapped::Scene, {-500, 355}},          {&S::springStoveBg, Mapped::Scene, {568, 320}},
        {&S::springStoveBT1_2, Mapped::Scene, {568, 320}},      {&S::springStoveBT2_2, Mapped::Scene, {568, 320}},
        {&S::panTavi, Mapped::Scene, {-564, 359}},              {&S::riceTukada1, Mapped::Scene, {-564, 359}},
        {&S::riceTukada2, Mapped::Scene, {-564, 359}},          {&S::riceTukada3, Mapped::Scene, {-564, 359}},
        {&S::riceTukada1_2, Mapped::Scene, {-564, 359}},        {&S::riceTukada2_2, Mapped::Scene, {-564, 359}},
        {&S::newNoodlesBoilPan1, Mapped::Scene, {1700, 230}},   {&S::newNoodlesBoilPan2, Mapped::Scene, {1700, 230}},
        {&S::noodlesSifter1, Mapped::Scene, {1700, 300}},       {&S::noodlesSifter2, Mapped::Scene, {1700, 300}},
        {&S::rollingBord, Mapped::Scene, {1700, 300}},          {&S::cuttingKnif1, Mapped::Scene, {1700, 300}},
        {&S::hand, Mapped::Scene, {800, 235}},                  {&S::dummy1_1, Mapped::Scene, {800, 235}},
        {&S::dummy1_1_2, Mapped::Scene, {573, 330}},            {&S::settingsButton, Mapped::Plain, {55, 580}},
        {&S::backButton, Mapped::Plain, {55, 580}},                      {&S::shareButton, Mapped::Plain, {55, 580}},
        {&S::loddigBg, Mapped::Plain, {568, 320}},                   {&S::splshTitle, Mapped::Plain, {568, 320}},
        {&S::backBg, Mapped::Plain, {568, 320}},                     {&S::alertTask, Mapped::Plain, {568, 320}},
        {&S::showmainDish, Mapped::Scene, {-500, 325}},         {&S::finalDishRice_2, Mapped::Scene, {568, 320}},
        {&S::btEatAgain, Mapped::Plain, {568, 750}},                 {&S::bg1, Mapped::Centre, {}},
        {&S::bg2, Mapped::Plain, {568, 855}},
    };
    rice_salad_play::expectSetUpLayout(table, decorationPoint);
}

// The chopping board as the child meets it: the board, the meat on it and the
// knife come in to their places, and every later row (strips, onion, omelette)
// lies on the same board, under the knife's cut points, on every window.
class FriedRiceBoard : public FriedRiceAt, public ::testing::WithParamInterface<Size> {
protected:
    FriedRiceBoard() : FriedRiceAt(GetParam()) {}
};

TEST_P(FriedRiceBoard, EveryRowOfPiecesLiesOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kCutMeat));
    const Size win = GetParam();
    auto expectAt = [&](const Node* n, Vec2 p, const char* what) {
        const Vec2 want = decorationPoint(win, p);
        EXPECT_NEAR(n->getPositionX(), want.x, 0.01f) << what;
        EXPECT_NEAR(n->getPositionY(), want.y, 0.01f) << what;
    };
    expectAt(s->rollingBord, {568, 300}, "board");
    expectAt(s->cuttingKnif1, {629, 371}, "knife");
    for (int n = 1; n <= 7; ++n) expectAt(s->meatPices[size_t(n)], {568, 300}, "meat");
    for (int n = 1; n <= 4; ++n) expectAt(s->meatCut[size_t(n)], {568, 330}, "strips");
    for (int n = 1; n <= 13; ++n) expectAt(s->onionRice[size_t(n)], {548, 330}, "onion");
    for (int n = 1; n <= 4; ++n) expectAt(s->omletTukda[size_t(n)], {568, 330}, "omelette");
    // The first meat stroke goes down to its cut point and back to its rest point.
    const Vec2 cut = decorationPoint(win, {591, 180}), rest = decorationPoint(win, {585, 379});
    float closest = 1e9f;
    ASSERT_TRUE(knifeStroke(play, s, S::kCutMeat));
    ASSERT_TRUE(play.until([&] {
        closest = std::min(closest, s->cuttingKnif1->getPosition().distance(cut));
        return play.touchOn();
    }, 2));
    EXPECT_LT(closest, 0.5f);
    EXPECT_NEAR(s->cuttingKnif1->getPositionX(), rest.x, 0.5f);
    EXPECT_NEAR(s->cuttingKnif1->getPositionY(), rest.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedRiceBoard,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080)),
                         recipe_play::sizeName);

// --- parked off stage

// As set up, nothing but the backgrounds and the settings buttons is seen in
// the window: every object parked off stage lies wholly outside it.
TEST(FriedRice, ParkedObjectsLieWhollyOutsideEveryWindow) { rice_salad_play::expectParkedOutOfSight<S>(); }

// Through a whole play, nothing parked off stage shows at the window's edge,
// on any window.
class FriedRiceParking : public ::testing::TestWithParam<Size> {};

TEST_P(FriedRiceParking, NothingParkedShowsAtTheWindowEdge) {
    Harness h(GetParam());
    S* s = h.runLayer<S>();
    ASSERT_NE(s, nullptr);
    Play play(h, s);
    rice_salad_play::expectNothingParkedInSight(h, s, play, S::kEating, S::kEaten);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedRiceParking, ::testing::ValuesIn(rice_salad_play::allWindows()), recipe_play::sizeName);

// --- what a child would notice

TEST(FriedRice, MappingsFollowTheWindow) {
    struct Case { Size win; Vec2 min, decoration, stav; };
    const Case cases[] = {
        {{1136, 640}, {568, 320}, {568, 320}, {568, 320}},
        {{2340, 1080}, {1170, 540}, {1132.7641f, 540}, {1170, 540}},  // the centred one shifts by 568
        {{1024, 768}, {512, 384}, {512, 378.4507f}, {512, 288.4507f}},  // a listed width: lifted by 90
        {{1280, 800}, {640, 400}, {640, 360.5634f}, {640, 360.5634f}},
    };
    for (const Case& c : cases) {
        Harness h(c.win);
        S* s = h.runLayer<S>();
        ASSERT_NE(s, nullptr);
        const Vec2 m = s->PlainPoint(568, 320), d = s->DecorPoint(568, 320), st = s->GetPositionMinStav({568, 320});
        EXPECT_NEAR(m.x, c.min.x, 1e-3) << c.win.width;
        EXPECT_NEAR(m.y, c.min.y, 1e-3) << c.win.width;
        EXPECT_NEAR(d.x, c.decoration.x, 1e-3) << c.win.width;
        EXPECT_NEAR(d.y, c.decoration.y, 1e-3) << c.win.width;
        EXPECT_NEAR(st.x, c.stav.x, 1e-3) << c.win.width;
        EXPECT_NEAR(st.y, c.stav.y, 1e-3) << c.win.width;
        EXPECT_GE(s->praiseIndex, 1);
        EXPECT_LE(s->praiseIndex, 13);
    }
}

// While the ingredients are presented, the egg bowl on the counter cracks no egg.
TEST(FriedRice, EggBowlOnTheCounterCracksNothingBeforeTheRecipeStarts) {
    Harness h;
    S* s = h.runLayer<S>();
    ASSERT_TRUE(h.waitUntil([s = s] { return s->btNextScreen->isVisible() && s->isTouchEnabled(); }, 8));
    h.audio().clear();
    h.tapNode(s->eggBowal1Bowl);
    h.wait(2);
    EXPECT_EQ(s->stepIndex, S::kIntroduction);
    EXPECT_EQ(s->eggBowal1Bowl->getTag(), 1);
    EXPECT_FALSE(s->eggAnimation0_1->isVisible());
    // The recipe then starts as usual and the first egg cracks.
    h.tapNode(s->btNextScreen);
    Play play(h, s);
    ASSERT_TRUE(play.await(S::kEggs, s->eggBowal1BowlFront));
    play.tap(s->eggBowal1Bowl);
    EXPECT_EQ(s->eggBowal1Bowl->getTag(), 2);
}

// The third egg: touch stays off until the whisk has come in, then the hand shows it.
TEST(FriedRice, AfterTheThirdEggTouchWaitsForTheWhisk) {
    Harness h;
    S* s = h.runLayer<S>();
    introduce(h, s);
    Play play(h, s);
    for (int egg = 1; egg <= 3; ++egg) {
        ASSERT_TRUE(play.await(S::kEggs, s->eggBowal1BowlFront)) << "egg " << egg;
        play.tap(s->eggBowal1Bowl);
        ASSERT_EQ(s->eggBowal1Bowl->getTag(), egg + 1);
    }
    const Vec2 whiskHome = s->DecorPoint(950, 340);
    const auto whisk = rice_salad_play::touchWaitsFor(
        play, [&] { return s->burgerScreen3Stir->getPosition().distance(whiskHome) < 0.5f; }, 5);
    ASSERT_TRUE(whisk.reached);
    EXPECT_FALSE(whisk.early) << "touch came back before the whisk was there";
    EXPECT_EQ(s->stepIndex, S::kWhisk);
    h.step(2);
    EXPECT_TRUE(s->hand->isVisible());
}

// A bowl taken while it still slides in stays under the finger; let go there,
// it gets the hint it came in for, from beside the pan to the pan.
TEST_F(FriedRiceAt, BowlTakenMidSlideStaysUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kOilPour));
    ASSERT_TRUE(play.dragOnto(s->oil, {0, 100}, [s = s] { return s->stepIndex == S::kOilIn; }));
    // Touch comes back with the burst while the mixing bowl is still on its way.
    ASSERT_TRUE(h.waitUntil([&] { return s->stepIndex == S::kPanAndOil && play.touchOn(); }, 5));
    ASSERT_TRUE(h.waitUntil([&] {
        const Vec2 v = h.viewPointOf(s->manchurianFlourBowl1);
        return v.x > 0 && v.x < h.window().width && s->manchurianFlourBowl1->getNumberOfRunningActions() > 0;
    }, 2));
    Vec2 finger;
    ASSERT_NO_FATAL_FAILURE(rice_salad_play::takeMidSlideAndLetGo(
        h, s, s->manchurianFlourBowl1, S::kEggMixturePour, finger));
    const Vec2 at = s->manchurianFlourBowl1->getPosition();
    EXPECT_NEAR(at.x, finger.x, 1);
    EXPECT_NEAR(at.y, finger.y, 1);
    ASSERT_TRUE(s->hand->isVisible());
    const Vec2 a = decorationPoint(h.window(), {845, 325}), b = decorationPoint(h.window(), {590, 445});
    EXPECT_LT(rice_salad_play::distanceToSegment(s->hand->getPosition(), a, b), 1);
}

// The oil caught as it comes in beside the lit stove, and let go: its hint,
// still due, comes as the bottle would have arrived, from there to the pan,
// with the drop marker back over the pan.
class FriedRiceOnWindow : public FriedRiceAt, public ::testing::WithParamInterface<Size> {
protected:
    FriedRiceOnWindow() : FriedRiceAt(GetParam()) {}
};

TEST_P(FriedRiceOnWindow, OilCaughtOnItsWayStillGetsItsHint) {
    // The knob turns 1.5 s, a praise 0.5 s later, then the oil comes in 0.75 s.
    const rice_salad_play::OnItsWay way{S::kKnobCloseUp, S::kPanAndOil, 1.5 + 0.5 + 0.75, S::kOilPour,
                                        {{}, true, {555, 470}, {945, 325}, {590, 445}}};
    rice_salad_play::catchOnItsWay(h, s, play, s->oil, s->dummy1_1_2, way,
                                   [w = h.window()](Vec2 p) { return decorationPoint(w, p); });
}

// The whisk caught on its way back and put straight to work in the bowl: the
// hint it came in for, which falls due while the eggs are beaten, does not
// show over the beating; the next hand is the stove knob's.
TEST_P(FriedRiceOnWindow, WhiskCaughtOnItsWayAndBeatingShowsNoHintOverTheBeating) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kGaramMasalaShake));
    play.eager = true;
    ASSERT_NO_FATAL_FAILURE(play.playUntil(S::kWhiskAgain));
    ASSERT_GT(s->burgerScreen3Stir->getNumberOfRunningActions(), 0u) << "the whisk has come in already";
    const Vec2 from = play.centreOf(s->burgerScreen3Stir), to = play.view(play.fingerFor(s->dummy1_1_2, {-150, -65}));
    h.down(from);
    ASSERT_EQ(s->stepIndex, S::kBeatingAgain);
    for (int k = 1; k <= 3; ++k) h.move(from + (to - from) * (float(k) / 3));
    ASSERT_EQ(s->manchurianFlourBowl1->getTag(), 2) << "the beating has not begun";
    h.up(to);
    bool shown = false;
    ASSERT_TRUE(play.until([&] {
        shown = shown || s->hand->isVisible();
        return s->stepIndex == S::kStoveKnob;
    }, 8));
    EXPECT_FALSE(shown) << "a hand over the beating";
    ASSERT_TRUE(play.until([&] { return s->hand->isVisible(); }, 2));
    const Vec2 a = decorationPoint(h.window(), {470, 145}), b = decorationPoint(h.window(), {405, 145});
    EXPECT_LT(rice_salad_play::distanceToSegment(s->hand->getPosition(), a, b), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedRiceOnWindow, ::testing::ValuesIn(play::kMainWindows), recipe_play::sizeName);

// The oil in the finger: the hand pointing at it goes, and stays away while
// the finger holds the bottle short of the pan; the pour then goes as usual.
TEST_F(FriedRiceAt, NoHandOverTheOilInTheFinger) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kPanAndOil));
    ASSERT_TRUE(s->hand->isVisible());
    const Vec2 grab = play.centreOf(s->oil);
    h.down(grab);
    ASSERT_EQ(s->stepIndex, S::kOilPour);
    const Vec2 hold = grab + Vec2(0, 120 * s->scaleMin);  // below, away from the pan
    h.move(hold);
    bool shown = false;
    for (int f = 0; f < 90; ++f) {
        play.frame();
        shown = shown || s->hand->isVisible();
    }
    EXPECT_FALSE(shown) << "a hand over the bottle in the finger";
    h.up(hold);
    ASSERT_TRUE(play.dragOnto(s->oil, {0, 100}, [s = s] { return s->stepIndex == S::kOilIn; }));
}

// The flame shows its two pictures in turn, at the first lighting and at the
// second, after the board (where the flame's loop was stopped with the stove).
TEST_F(FriedRiceAt, TheFlameBurnsAtBothLightings) {
    auto burns = [&] {
        std::set<std::string> pictures;
        for (int f = 0; f < 45; ++f) {
            play.frame();
            if (s->springStove1->isVisible()) pictures.insert(s->springStove1->getFileName());
        }
        return pictures == std::set<std::string>{"Spring_Stove1.png", "Spring_Stove2.png"};
    };
    ASSERT_NO_FATAL_FAILURE(playTo(S::kPanAndOil));
    EXPECT_TRUE(burns()) << "first lighting";
    ASSERT_NO_FATAL_FAILURE(play.playUntil(S::kCutMeat));
    EXPECT_FALSE(s->springStove1->isVisible());  // out while the board is in
    ASSERT_NO_FATAL_FAILURE(play.playUntil(S::kOilAgain));
    EXPECT_TRUE(burns()) << "second lighting";
}

// Beating: each time the whisk goes back into the bowl the eggs (and at the
// second beating the spices) shake anew, with one shaking at a time, not one
// more for every entry.
TEST_F(FriedRiceAt, EachWhiskEntryRestartsOneShakingOfTheEggs) {
    for (int step : {S::kBeating, S::kBeatingAgain}) {
        SCOPED_TRACE(step);
        if (step == S::kBeating) ASSERT_NO_FATAL_FAILURE(playTo(S::kBeating));
        else ASSERT_NO_FATAL_FAILURE(play.playUntil(step));
        const Vec2 in = play.view(play.fingerFor(s->dummy1_1_2, {-150, -65}));
        const Vec2 out = in + Vec2(0, 400 * s->scaleMin);
        std::vector<Node*> shaken{s->eggAnimation0_1};
        if (step == S::kBeatingAgain) shaken.insert(shaken.end(), {s->pastaPanGaramMasala1, s->pastaPanSalt1});
        std::vector<size_t> first;
        h.down(in);
        for (int entry = 1; entry <= 5; ++entry) {
            h.move(in);
            ASSERT_EQ(s->burgerScreen3Stir->getTag(), 2) << "entry " << entry;
            for (size_t k = 0; k < shaken.size(); ++k) {
                if (entry == 1) first.push_back(shaken[k]->getNumberOfRunningActions());
                else EXPECT_EQ(shaken[k]->getNumberOfRunningActions(), first[k]) << "entry " << entry << ", node " << k;
            }
            h.move(out);
        }
        h.up(out);
        if (step == S::kBeating) play.skipTo(S::kSalt);  // the rest of the beating was played here
    }
}

// The board: each row needs its strokes; later taps only sound; cut pieces fall apart.
TEST_F(FriedRiceAt, KnifeStrokesPerRowAndTheSlicesDriftApart) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kCutMeat));
    const float meatStart = s->meatPices[1]->getPositionX();
    struct Case { int step, strokes; };
    for (const Case c :
         {Case{S::kCutMeat, 6}, Case{S::kCutStrips, 3}, Case{S::kCutOnion, 12}, Case{S::kCutOmelette, 3}}) {
        for (int k = 0; k < c.strokes; ++k) ASSERT_TRUE(knifeStroke(play, s, c.step)) << c.step << " stroke " << k;
        if (c.step == S::kCutMeat) {
            // The last piece lifts without a stroke of its own; the slices have drifted apart.
            h.step(70);
            ASSERT_EQ(s->stepIndex, S::kCutMeat);
            EXPECT_NEAR(s->meatPices[1]->getPositionX() - meatStart, 24, 0.01f);
            EXPECT_NEAR(s->meatPices[6]->getPositionX() - meatStart, 4, 0.01f);
            EXPECT_EQ(s->meatPices[7]->getLocalZOrder(), 1);
            // A tap in the second before the strips only sounds.
            h.audio().clear();
            play.tap(s->cuttingKnif1);
            EXPECT_EQ(h.audio().countEffect("10 - tools selcet.mp3"), 1u);
            EXPECT_EQ(s->cuttingKnif1->getTag(), 8);
            EXPECT_EQ(s->cuttingKnif1->getNumberOfRunningActions(), 0u);
        }
    }
    ASSERT_TRUE(h.waitUntil([s = s] { return s->stepIndex == S::kStoveKnobAgain; }, 3));
    EXPECT_FALSE(s->rollingBord->isVisible());
    EXPECT_TRUE(play.await(S::kStoveKnobAgain, s->springStove));  // the stove is back, ready to be lit again
}

// With the settings menu opened just before the dish is served, the cover
// keeps touch off once the menu rests; the dish takes no bite until it is captured.
TEST_F(FriedRiceAt, NoBiteUnderTheCoverOrBeforeTheDishIsCaptured) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kLastMixing));
    ASSERT_TRUE(play.dragOnto(s->useTool1, {-90, -70}, [s = s] { return s->useTool1->getTag() == 2; }));
    h.wait(6.6f);
    ASSERT_EQ(s->stepIndex, S::kLastMixing);
    h.tapNode(s->settingsButton);
    ASSERT_TRUE(h.waitUntil([s = s] { return s->isLoadingShown == 1; }, 1));
    h.wait(1.3f);  // the menu has unfolded and rests
    ASSERT_EQ(s->isLoadingShown, 1);
    EXPECT_NEAR(s->shareButton->getPositionY(), 220 * s->scaleY, 0.01);
    EXPECT_FALSE(s->isTouchEnabled());
    h.audio().clear();
    h.tapNode(s->finalDishRice_2);
    EXPECT_EQ(s->stepIndex, S::kEating);
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eat[size_t(n)]->getTag(), 1);
    // The pop-up, then the dish is eaten as usual.
    ASSERT_TRUE(h.waitUntil([s = s] { return s->captureTexture->isVisible() && s->isTouchEnabled(); }, 10));
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);
}

// Under a loading cover no tap answers, not even the settings drop-down in the
// corner, whatever turned touch back on there.
TEST_F(FriedRiceAt, NothingAnswersUnderTheCoverTheDropDownIncluded) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kLastMixing));
    ASSERT_TRUE(play.dragOnto(s->useTool1, {-90, -70}, [s = s] { return s->useTool1->getTag() == 2; }));
    ASSERT_TRUE(play.until([s = s] { return s->stepIndex == S::kEating && s->isLoadingShown == 1; }, 8));
    s->TouchEnable(true);
    h.audio().clear();
    h.hostCalls().clear();
    play.tap(s->settingsButton);                                     // the top-left corner
    play.tapAt(play.view(s->PlainPoint(55, 490)));              // and just below it, where back unfolds
    play.wait(1.3f);
    play.tapAt(play.view(s->PlainPoint(55, 490)));
    ASSERT_EQ(h.currentLayerName(), "FriedRice");
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_NEAR(s->backButton->getPositionY(), 580 * s->scaleY, 0.01);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 0u);
    EXPECT_TRUE(h.hostCalls().empty()) << ::testing::PrintToString(h.hostCalls());
    // The cover comes down as usual and the dish is eaten.
    ASSERT_TRUE(play.until([s = s] { return s->captureTexture->isVisible() && s->isTouchEnabled(); }, 10));
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);
}

// The settings menu unfolds in 1.2 s and folds back in 1.5 s, touch off meanwhile.
TEST(FriedRice, SettingsMenuUnfoldsAndFoldsWithTouchOff) {
    Harness h;
    S* s = h.runLayer<S>();
    introduce(h, s);
    Play play(h, s);
    ASSERT_TRUE(play.await(S::kEggs, s->eggBowal1BowlFront));
    h.tapNode(s->settingsButton);
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_EQ(s->isMenuOpen, 1);
    h.wait(1.25f);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_NEAR(s->shareButton->getPositionX(), 55 * s->scaleX, 0.01);
    EXPECT_NEAR(s->shareButton->getPositionY(), 220 * s->scaleY, 0.01);
    h.tapNode(s->likeButton);  // rates, and folds the menu
    EXPECT_EQ(h.countHostCalls("RateGame"), 1u);
    EXPECT_EQ(s->isMenuOpen, 0);
    h.wait(1.55f);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_NEAR(s->shareButton->getPositionY(), 580 * s->scaleY, 0.01);
    EXPECT_EQ(s->stepIndex, S::kEggs);
}

// Back in the settings menu: an interstitial, then the picker, at any step.
TEST(FriedRice, BackInTheMenuAsksForAnInterstitialAndReturnsToThePicker) {
    Harness h;
    S* s = openFromPicker(h);
    ASSERT_NE(s, nullptr);
    introduce(h, s);
    Play play(h, s);
    ASSERT_TRUE(play.await(S::kEggs, s->eggBowal1BowlFront));
    h.tapNode(s->settingsButton);
    h.wait(1.25f);
    ASSERT_NO_FATAL_FAILURE(rice_salad_play::backToThePicker(h, s));
    EXPECT_EQ(NEXT, 7);
}

// The knife tapped while it still goes to the meat strips: one stroke from
// where it is, touch off until that stroke ends, the knife at the stroke's rest.
TEST_F(FriedRiceAt, KnifeTappedOnItsWayToTheStripsMakesOneWholeStroke) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kCutMeat));
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(knifeStroke(play, s, S::kCutMeat)) << "stroke " << k;
    ASSERT_TRUE(h.waitUntil([s = s] {
        return s->stepIndex == S::kCutStrips && s->cuttingKnif1->getTag() == 1 &&
               s->cuttingKnif1->getNumberOfRunningActions() > 0;
    }, 3));
    h.step(6);
    ASSERT_TRUE(play.touchOn());
    play.tap(s->cuttingKnif1);
    EXPECT_EQ(s->cuttingKnif1->getTag(), 2);
    EXPECT_FALSE(play.touchOn());
    h.wait(0.9f);  // past the end of the way to the strips
    EXPECT_FALSE(play.touchOn());
    ASSERT_TRUE(h.waitUntil([&] { return play.touchOn(); }, 0.5f));
    const Vec2 rest = s->DecorPoint(550, 457);
    EXPECT_NEAR(s->cuttingKnif1->getPositionX(), rest.x, 0.5f);
    EXPECT_NEAR(s->cuttingKnif1->getPositionY(), rest.y, 0.5f);
    EXPECT_EQ(s->meatCut[3]->getLocalZOrder(), 1);  // the stroke cut the next strip
    // The strips finish with their two other strokes.
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(knifeStroke(play, s, S::kCutStrips)) << "stroke " << k;
    EXPECT_TRUE(h.waitUntil([s = s] { return s->stepIndex == S::kCutOnion; }, 3));
}

// The knob tapped as soon as the stove is back: the board's flash does not
// fade the dimmer of the knob's close-up.
TEST_F(FriedRiceAt, KnobCloseUpRightAfterTheBoardKeepsItsDimmer) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kCutOmelette));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(knifeStroke(play, s, S::kCutOmelette)) << "stroke " << k;
    const Vec2 home = s->DecorPoint(518, 300);
    ASSERT_TRUE(h.waitUntil([&] {
        return s->stepIndex == S::kStoveKnobAgain && play.touchOn() &&
               s->springStove->getPosition().distance(home) < 0.5f;
    }, 3));
    ASSERT_TRUE(s->backBg->isVisible());  // still flashing
    play.tap(s->springStoveBT1);
    ASSERT_EQ(s->stepIndex, S::kKnobCloseUpAgain);
    h.wait(2.5f);
    EXPECT_TRUE(s->springStoveBT1_2->isVisible());
    EXPECT_TRUE(s->backBg->isVisible());
    EXPECT_EQ(s->backBg->getOpacity(), 170);
    // Turning the enlarged knob lights the stove and brings the oil as usual.
    play.tap(s->springStoveBT1_2);
    EXPECT_TRUE(play.await(S::kOilAgain, s->oil));
    EXPECT_FALSE(s->backBg->isVisible());
    EXPECT_TRUE(s->springStove1->isVisible());
}

// What a child sees and hears between the steps of one play: the hand at every
// step that waits for a tap, and a praise voice after each lit stove and the water.
TEST(FriedRice, HandAtEveryWaitingTapAndThreePraiseVoices) {
    Harness h;
    S* s = h.runLayer<S>();
    const int seed = s->praiseIndex;
    introduce(h, s);
    Play play(h, s);
    h.audio().clear();
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());
    const std::vector<int> hinted = {
        S::kEggs, S::kWhisk, S::kSalt, S::kGaramMasala, S::kWhiskAgain, S::kStoveKnob, S::kKnobCloseUp, S::kPanAndOil,
        S::kOmeletteSpatula, S::kWaterCup, S::kRiceBowl, S::kRiceSpatula, S::kStoveKnobAgain, S::kKnobCloseUpAgain,
        S::kOilAgain, S::kMeat, S::kVegetables, S::kOmelettePieces, S::kOnion, S::kCilantro, S::kSoySauce, S::kSpatula,
        S::kRestOfRice};
    std::vector<int> seen;
    for (auto [step, handShown] : play.ready()) {
        if (std::find(hinted.begin(), hinted.end(), step) == hinted.end()) continue;
        EXPECT_TRUE(handShown) << "no hand at step " << step;
        seen.push_back(step);
    }
    for (int step : hinted) EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step;
    EXPECT_FALSE(s->hand->isVisible());  // none over the served dish

    const std::vector<std::string> praise = {"Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3",
                                             "fantastic.mp3", "good_job_01.mp3", "nice.mp3", "Awesome.mp3",
                                             "perfect-04.mp3", "Superb.mp3", "well_done_01.mp3", "woow_01.mp3"};
    size_t voices = 0;
    for (const auto& e : h.audio().effects) voices += std::find(praise.begin(), praise.end(), e.file) != praise.end();
    EXPECT_EQ(voices, 3u);
    EXPECT_EQ(s->praiseIndex, (seed - 1 + 3) % 13 + 1);
}

}  // namespace
