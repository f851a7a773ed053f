// The Chinese salad recipe, played by touch as a child would: from the
// picker's icon through the dressing (chilli oil, three ingredients by the
// spoonful, mandarin, soy sauce, sugar, cilantro, stirring), the cover, the
// salad (six bowls, a spice, the dressing, mixing) to eating and eating again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/rice_salad_play.h"
#include "play/salad_script.h"
#include "scenes/salad/fried_salad.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using S = FriedSalad;

using salad_play::Base;
using salad_play::Play;
using salad_play::kDip;
using salad_play::kMandarin;
using salad_play::kPour;
using salad_play::kTip;
using salad_play::twoPours;
using rice_salad_play::cuttingPoint;
using rice_salad_play::plainPoint;

// 3 is never set; 24 is left in the same call that sets it.
const std::vector<int> kExpectedSteps = {
    S::kIntroduction, S::kChilliOil, S::kChilliOilPour, S::kVinegarSpoon, S::kVinegarDip, S::kVinegarPour,
    S::kVinegarDip, S::kVinegarPour, S::kSesameOilSpoon, S::kSesameOilDip, S::kSesameOilPour, S::kSesameOilDip,
    S::kSesameOilPour, S::kSeedsSpoon, S::kSeedsDip, S::kSeedsPour, S::kSeedsDip, S::kSeedsPour, S::kMandarin,
    S::kMandarinTip, S::kSoySauce, S::kSoySaucePour, S::kSugar, S::kSugarShake, S::kCilantro, S::kCilantroTip,
    S::kStirrer, S::kStirring, S::kFirstCover, S::kCabbage, S::kCabbageTip, S::kCabbageIn, S::kCarrot, S::kCarrotTip,
    S::kCarrotIn, S::kOnion, S::kOnionTip, S::kOnionIn, S::kRedCabbage, S::kRedCabbageTip, S::kRedCabbageIn,
    S::kSpice, S::kSpiceShake, S::kSpiceIn, S::kMandarinAgain, S::kMandarinAgainTip, S::kCilantroAgain,
    S::kCilantroAgainTip, S::kCilantroAgainIn, S::kDressing, S::kDressingTip, S::kDressingIn, S::kMixingTool,
    S::kMixing, S::kEating, S::kEaten, S::kEating, S::kEaten,
};

// From launch to the salad icon (page 5 of the picker), as a child gets there.
S* openFromPicker(Harness& h) { return rice_salad_play::openFromPicker<S>(h, 5, &LevelScreen::saladIcon); }
using rice_salad_play::introduce;

// A scene played by its script, ready at a step.
class FriedSaladAt : public rice_salad_play::SceneAt<S, Play> {
protected:
    using SceneAt::SceneAt;
};

// Where a container or tool stands when the scene invites the child to take
// it (design points, by the cutting mapping): the nth time a step is ready.
using Home = rice_salad_play::Home<S>;
const Home kHomes[] = {
    {S::kChilliOil, 0, &S::pan, {568, 320}},
    {S::kChilliOil, 0, &S::chuiliOilBowl, {950, 320}},
    {S::kChilliOil, 0, &S::dummy1_1_3, {555, 470}},
    {S::kVinegarSpoon, 0, &S::spoon1, {975, 202}},
    {S::kVinegarSpoon, 0, &S::riceVinegarBowl, {900, 320}},
    {S::kVinegarSpoon, 0, &S::riceVinegarBowlFront, {900, 320}},
    {S::kVinegarDip, 0, &S::dummy1_1, {897, 327}},
    {S::kVinegarPour, 0, &S::spoon1, {985, 370}},
    {S::kSesameOilSpoon, 0, &S::spoon1, {975, 202}},
    {S::kSesameOilSpoon, 0, &S::sesameOilBowl, {900, 320}},
    {S::kSeedsSpoon, 0, &S::spoon1, {975, 202}},
    {S::kSeedsSpoon, 0, &S::toastedSesameSeedsBowl, {900, 320}},
    {S::kMandarin, 0, &S::mandarinOrangeBowl, {900, 320}},
    {S::kMandarin, 0, &S::mandarinOrangeBowlFront, {900, 320}},
    {S::kSoySauce, 0, &S::newNoodlesSoySouce, {950, 320}},
    {S::kSugar, 0, &S::bottleSuger, {900, 320}},
    {S::kCilantro, 0, &S::choppedCilantroBowl, {900, 320}},
    {S::kStirrer, 0, &S::burgerScreen3Stir, {950, 340}},
    {S::kCabbage, 0, &S::pan, {568, 320}},
    {S::kCabbage, 0, &S::dummy1_1_3, {555, 470}},
    {S::kCabbage, 0, &S::cabbageCuttingBowl, {950, 320}},
    {S::kCarrot, 0, &S::carrotBowl, {950, 320}},
    {S::kOnion, 0, &S::saladOnionBowl, {950, 320}},
    {S::kRedCabbage, 0, &S::redCabbegeBowl, {950, 320}},
    {S::kSpice, 0, &S::pastaBowlChatMasala1, {885, 320}},
    {S::kMandarinAgain, 0, &S::mandarinOrangeBowl, {950, 320}},
    {S::kCilantroAgain, 0, &S::choppedCilantroBowl, {950, 320}},
    {S::kCilantroAgain, 0, &S::choppedCilantroBowlFront, {950, 320}},
    {S::kDressing, 0, &S::riceVinegarBowl, {900, 320}},
    {S::kMixingTool, 0, &S::useTool1, {915, 395}},
};


// The hints, as the tutorial hand's table gives them. The row of the
// stirring is left out: nothing calls the hand then on the road. A pick keeps
// its step's hint: the stirrer tapped and let go still has the hint of the
// stirrer, the spoon at its dip the hint of the spoon pointing from it to its
// bowl, and every container the hint from beside the pan.
const std::vector<rice_salad_play::Hint> kHints = {
    {{S::kChilliOil,     S::kChilliOilPour,    S::kVinegarDip,    S::kVinegarPour,       S::kSesameOilDip,
      S::kSesameOilPour, S::kSeedsDip,         S::kSeedsPour,     S::kMandarin,          S::kMandarinTip,
      S::kSoySauce,      S::kSoySaucePour,     S::kSugar,         S::kSugarShake,        S::kCilantro,
      S::kCilantroTip,   S::kCabbage,          S::kCabbageTip,    S::kCarrot,            S::kCarrotTip,
      S::kOnion,         S::kOnionTip,         S::kRedCabbage,    S::kRedCabbageTip,     S::kSpice,
      S::kSpiceShake,    S::kMandarinAgain,    S::kMandarinAgainTip, S::kCilantroAgain,  S::kCilantroAgainTip,
      S::kDressing,      S::kDressingTip,      S::kMixingTool},
     true, {555, 470}, {845, 325}, {590, 445}},
    {{S::kVinegarSpoon, S::kVinegarDip, S::kSesameOilSpoon, S::kSesameOilDip, S::kSeedsSpoon, S::kSeedsDip},
     false, {}, {881, 205}, {890, 340}},
    {{S::kStirrer, S::kStirring}, false, {}, {885, 335}, {605, 365}},
    {{S::kPanCleared}, false, {}, {900, 340}, {535, 465}},
    {{S::kCabbageTip}, true, {520, 320}, {930, 345}, {530, 330}},
    {{S::kOnionTip}, false, {}, {470, 145}, {405, 145}},
    {{S::kOnionIn}, false, {}, {450, 300}, {390, 300}},
};

// --- the whole recipe, on every window; played as the hand shows it, and
// again taking every container and tool the moment its step answers

class FriedSaladFullPlay : public ::testing::TestWithParam<rice_salad_play::Window> {};

TEST_P(FriedSaladFullPlay, FromThePickerEveryStepByTouchToEatingAgain) {
    const Size window = std::get<0>(GetParam());
    rice_salad_play::playWholeRecipe<Play>(
        GetParam(), openFromPicker, kHomes, kHints, &S::dummy1_1_3, cuttingPoint,
        [window](Harness& h, Play& play, S* s) {
            play.playUntil(S::kCabbage);
            ASSERT_FALSE(::testing::Test::HasFailure());
            // The cover between the dressing and the salad asks the host for nothing.
            EXPECT_TRUE(h.hostCalls().empty()) << ::testing::PrintToString(h.hostCalls());
            play.playUntil(S::kEating);
            ASSERT_FALSE(::testing::Test::HasFailure());
            // One interstitial: when the cover before the dish went up.
            EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
            EXPECT_EQ(s->alertTaskLabel->getString(), "Tap to Eat...");
            const Vec2 dish = cuttingPoint(window, {578, 325});
            EXPECT_NEAR(s->showmainDish->getPositionX(), dish.x, 0.5f);
            EXPECT_NEAR(s->showmainDish->getPositionY(), dish.y, 0.5f);
            EXPECT_NEAR(s->pan->getPositionX(), cuttingPoint(window, {50000, 325}).x, 0.5f);
        },
        S::kEating, S::kEaten, kExpectedSteps, "FriedSalad");
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedSaladFullPlay, rice_salad_play::fullPlayWindows(), rice_salad_play::windowAndPace);

// --- where everything stands

// Each object as set up, at its design point mapped as its table says, on the
// tablet and wide windows and at the edges of the lift (a lifted height alone
// at 1366 x 768, a narrow window at 768 x 1024).
TEST(FriedSalad, EveryObjectStandsAtItsMappedPointOnEveryWindow) {
    using rice_salad_play::Mapped;
    const std::vector<rice_salad_play::Placed<S>> table = {
        {&S::pan, Mapped::Scene, {-500, 320}},                      {&S::manchurianFlourBowl2, Mapped::Scene, {-500, 320}},
        {&S::cabbageCuttingBowl, Mapped::Scene, {1750, 460}},       {&S::cabbageCuttingBowlFront, Mapped::Scene, {1750, 460}},
        {&S::carrotBowl, Mapped::Scene, {1750, 460}},               {&S::saladOnionBowlFront, Mapped::Scene, {1750, 460}},
        {&S::redCabbegeBowl, Mapped::Scene, {1750, 260}},           {&S::mandarinOrangeBowlFront, Mapped::Scene, {1750, 260}},
        {&S::choppedCilantroBowl, Mapped::Scene, {1750, 260}},      {&S::riceVinegarBowl, Mapped::Scene, {1750, 200}},
        {&S::chuiliOilBowl, Mapped::Scene, {1750, 200}},            {&S::chuiliOilBowlFront, Mapped::Scene, {1750, 200}},
        {&S::sesameOilBowl, Mapped::Scene, {1750, 200}},            {&S::toastedSesameSeedsBowlFront, Mapped::Scene, {1750, 200}},
        {&S::spoon1, Mapped::Scene, {1750, 200}},                   {&S::cup2_0, Mapped::Scene, {1750, 230}},
        {&S::cup2_1, Mapped::Scene, {1750, 230}},                   {&S::water1, Mapped::Scene, {488, 409}},
        {&S::oil, Mapped::Scene, {1750, 485}},                      {&S::newNoodlesSoySouce, Mapped::Scene, {1750, 265}},
        {&S::bottleSuger, Mapped::Scene, {1750, 165}},              {&S::pastaBowlChatMasala1, Mapped::Scene, {1750, 445}},
        {&S::useTool1, Mapped::Scene, {1750, 320}},                 {&S::btNextScreen, Mapped::Scene, {1095, 135}},
        {&S::burgerScreen3Stir, Mapped::Scene, {1750, 340}},        {&S::springStove, Mapped::Scene, {-500, 355}},
        {&S::springStoveBg, Mapped::Scene, {568, 320}},             {&S::springStoveBT1_2, Mapped::Scene, {568, 320}},
        {&S::panTavi, Mapped::Scene, {-564, 359}},                  {&S::riceTukada1, Mapped::Scene, {-564, 359}},
        {&S::riceTukada2_2, Mapped::Scene, {-564, 359}},            {&S::newNoodlesBoilPan1, Mapped::Scene, {1700, 230}},
        {&S::noodlesSifter2, Mapped::Scene, {1700, 300}},           {&S::rollingBord, Mapped::Scene, {1700, 300}},
        {&S::cuttingKnif1, Mapped::Scene, {1700, 300}},             {&S::choppedCilantroSoup_3, Mapped::Unmapped, {293, 21300}},
        {&S::hand, Mapped::Scene, {800, 235}},                      {&S::dummy1_1, Mapped::Scene, {897, 327}},
        {&S::dummy1_1_2, Mapped::Scene, {800, 235}},                {&S::dummy1_1_3, Mapped::Scene, {573, 330}},
        {&S::settingsButton, Mapped::Plain, {55, 580}},               {&S::likeButton, Mapped::Plain, {55, 580}},
        {&S::loddigBg, Mapped::Plain, {568, 320}},                    {&S::splshTitle, Mapped::Plain, {568, 320}},
        {&S::backBg, Mapped::Centre, {}},                             {&S::alertTask, Mapped::Plain, {568, 320}},
        {&S::showmainDish, Mapped::Scene, {-500, 325}},             {&S::finalSaladDish_2, Mapped::Scene, {568, 320}},
        {&S::btEatAgain, Mapped::Plain, {568, 750}},                  {&S::bg1, Mapped::Centre, {}},
        {&S::bg2, Mapped::Plain, {568, 855}},
    };
    rice_salad_play::expectSetUpLayout(table, cuttingPoint);
}

// --- parked off stage

// As set up, nothing but the backgrounds and the settings buttons is seen in
// the window: every object parked off stage lies wholly outside it.
TEST(FriedSalad, ParkedObjectsLieWhollyOutsideEveryWindow) { rice_salad_play::expectParkedOutOfSight<S>(); }

// Through a whole play, nothing parked off stage shows at the window's edge,
// on any window.
class FriedSaladParking : public ::testing::TestWithParam<Size> {};

TEST_P(FriedSaladParking, NothingParkedShowsAtTheWindowEdge) {
    Harness h(GetParam());
    S* s = h.runLayer<S>();
    ASSERT_NE(s, nullptr);
    Play play(h, s);
    rice_salad_play::expectNothingParkedInSight(h, s, play, S::kEating, S::kEaten);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedSaladParking, ::testing::ValuesIn(rice_salad_play::allWindows()), recipe_play::sizeName);

// --- what a child would notice

TEST(FriedSalad, MappingsFollowTheWindow) {
    struct Case { Size win; Vec2 cutting, decoration, stav; };
    const Case cases[] = {
        {{1136, 640}, {568, 320}, {568, 320}, {568, 320}},
        {{1420, 640}, {710, 320}, {685, 320}, {710, 320}},  // centred: 142 points in (decoration 117)
        {{1024, 768}, {512, 388.4507f}, {512, 378.4507f}, {512, 288.4507f}},  // lifted by 100 and 90
        {{768, 1024}, {384, 316.3380f}, {384, 306.3380f}, {384, 216.3380f}},
        {{1366, 1024}, {683, 384.7887f}, {683, 384.7887f}, {683, 384.7887f}},  // neither lift
    };
    for (const Case& c : cases) {
        Harness h(c.win);
        S* s = h.runLayer<S>();
        ASSERT_NE(s, nullptr);
        const Vec2 bc = s->CutPoint(568, 320), d = s->GetPositionMinBurgetDecoration({568, 320}),
                   st = s->GetPositionMinStav({568, 320});
        EXPECT_NEAR(bc.x, c.cutting.x, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_NEAR(bc.y, c.cutting.y, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_NEAR(d.x, c.decoration.x, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_NEAR(d.y, c.decoration.y, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_NEAR(st.x, c.stav.x, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_NEAR(st.y, c.stav.y, 1e-2) << c.win.width << "x" << c.win.height;
        EXPECT_GE(s->praiseIndex, 1);
        EXPECT_LE(s->praiseIndex, 13);
    }
    Harness wide({1420, 640});
    S* s = wide.runLayer<S>();
    EXPECT_NEAR(s->pan->getPositionX(), 142 - 500, 1e-2);  // parked left, the design area centred
}

// Rice vinegar takes two dips and two pours: half a layer after the first, a
// stream from the spoon while it pours; the seeds pour without a stream.
TEST_F(FriedSaladAt, EachSpoonIngredientTakesTwoSpoonfuls) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kVinegarPour));
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s = s] { return s->stepIndex != S::kVinegarPour; }));
    EXPECT_EQ(s->stepIndex, S::kVinegarDip);  // back to the bowl
    h.wait(0.5f);
    EXPECT_TRUE(s->souceSoyDhar1Chilli_2->isVisible());
    h.wait(2);
    EXPECT_FALSE(s->souceSoyDhar1Chilli_2->isVisible());
    EXPECT_NEAR(s->riceVinegarSoup->getScaleX(), 0.5f, 1e-3);
    ASSERT_TRUE(play.await(S::kVinegarDip, s->spoon1));
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1, kDip, [s = s] { return s->stepIndex == S::kVinegarPour; }));
    ASSERT_TRUE(play.await(S::kVinegarPour, nullptr));
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s = s] { return s->stepIndex == S::kSesameOilSpoon; }));
    h.wait(2.2f);
    EXPECT_NEAR(s->riceVinegarSoup->getScaleX(), 0.9f, 1e-3);

    play.skipTo(S::kSesameOilSpoon);
    play.playUntil(S::kSeedsPour);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s = s] { return s->stepIndex != S::kSeedsPour; }));
    h.wait(0.5f);
    EXPECT_FALSE(s->souceSoyDhar1Chilli_2->isVisible());
    EXPECT_GE(h.audio().countEffect("add_powder.mp3"), 1u);
}

// At the mandarin a touch in the middle of the pan carries the bowl on (the
// knob close-up hidden there turns nothing); while the pieces jump no tap
// moves the recipe on, and the bowl leaves before the soy sauce comes.
TEST_F(FriedSaladAt, MandarinPourIsNeitherCutShortNorSkipped) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kMandarinTip));
    const Vec2 middle = h.viewPointOfWorld(s->convertToWorldSpace(s->springStoveBT1_2->getPosition()));
    h.down(middle);
    EXPECT_EQ(s->stepIndex, S::kMandarinTip);
    h.up(middle);
    EXPECT_FALSE(s->springStoveBg->isVisible());
    ASSERT_TRUE(play.dragOnto(s->mandarinOrangeBowl, s->dummy1_1_3, kMandarin,
        [s = s] { return s->stepIndex == S::kSoySauce; }));
    h.wait(0.5f);
    EXPECT_TRUE(s->riceTukada1->isVisible());  // the pieces jump
    // Taps on the pan and the bowl meanwhile do nothing.
    play.tap(s->pan);
    play.tap(s->mandarinOrangeBowl);
    EXPECT_EQ(s->stepIndex, S::kSoySauce);
    EXPECT_FALSE(s->springStoveBg->isVisible());
    ASSERT_TRUE(play.await(S::kSoySauce, s->newNoodlesSoySouce));
    EXPECT_FALSE(s->riceTukada1->isVisible());
    EXPECT_FALSE(play.onScreen(s->mandarinOrangeBowl));
    EXPECT_NEAR(s->choppedPan->getScaleX(), 1, 1e-3);
    EXPECT_TRUE(s->hand->isVisible());  // pointing at the bottle
}

// The soy sauce taken by a tap on the pan (not on the bottle): every bowl of
// the salad is still drawn over the pan when it is tipped into it.
TEST_F(FriedSaladAt, SoySauceTakenByThePanLeavesTheBowlsOverThePan) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kSoySauce));
    play.tap(s->pan);
    ASSERT_EQ(s->stepIndex, S::kSoySaucePour);
    ASSERT_TRUE(play.dragOnto(s->newNoodlesSoySouce, s->dummy1_1_3, {-30, 100},
        [s = s] { return s->stepIndex == S::kSugar; }));
    play.skipTo(S::kSugar);
    ASSERT_NO_FATAL_FAILURE(play.playUntil(S::kCabbageTip));
    ASSERT_TRUE(play.dragOnto(s->cabbageCuttingBowl, s->dummy1_1_3, kTip,
        [s = s] { return s->stepIndex == S::kCabbageIn; }));
    play.wait(0.3f);  // tipped over the pan
    const auto& drawn = s->getChildren();
    auto place = [&](const Node* n) { return std::find(drawn.begin(), drawn.end(), n) - drawn.begin(); };
    for (Sprite* S::*bowl : {&S::cabbageCuttingBowl, &S::cabbageCuttingBowlFront, &S::carrotBowl, &S::carrotBowlFront,
                             &S::saladOnionBowl, &S::redCabbegeBowlFront, &S::mandarinOrangeBowl,
                             &S::choppedCilantroBowlFront, &S::riceVinegarBowl, &S::riceVinegarBowlFront})
        EXPECT_GT(place(s->*bowl), place(s->pan)) << "a bowl drawn under the pan";
    EXPECT_GT(place(s->choppedCilantroSoup_3), place(s->pan));  // the piece flying in
}

// The spoon in the finger: no hand over it while it is held, neither the one
// pointing at it when it is taken nor the one the dip calls for the pour.
TEST_F(FriedSaladAt, NoHandOverTheSpoonInTheFinger) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kVinegarSpoon));
    ASSERT_TRUE(s->hand->isVisible());
    bool shown = false;
    play.onFrame = [&] { shown = shown || s->hand->isVisible(); };
    // Taken and carried to the bowl for a dip, the finger kept down for a second.
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1, kDip,
        [s = s] { return s->stepIndex == S::kVinegarPour; }, {.lift = false}));
    play.wait(1);
    EXPECT_FALSE(shown) << "a hand over the spoon in the finger";
    play.onFrame = nullptr;
    h.up(play.centreOf(s->spoon1));
    ASSERT_TRUE(play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s = s] { return s->stepIndex == S::kVinegarDip; }));
}

// A bowl taken while it still slides in stays under the finger; let go there,
// it gets the hint it came in for, from beside the pan to the pan.
TEST_F(FriedSaladAt, BowlTakenMidSlideStaysUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kCabbageTip));
    ASSERT_TRUE(play.dragOnto(s->cabbageCuttingBowl, s->dummy1_1_3, kTip,
        [s = s] { return s->stepIndex == S::kCabbageIn; }));
    ASSERT_TRUE(h.waitUntil([&] {
        return s->stepIndex == S::kCarrot && play.touchOn() && play.onScreen(s->carrotBowl) &&
               s->carrotBowl->getNumberOfRunningActions() > 0;
    }, 5));
    Vec2 finger;
    ASSERT_NO_FATAL_FAILURE(rice_salad_play::takeMidSlideAndLetGo(h, s, s->carrotBowl, 29, finger));
    for (const Node* n : {static_cast<const Node*>(s->carrotBowl), static_cast<const Node*>(s->carrotBowlFront)}) {
        EXPECT_NEAR(n->getPositionX(), finger.x, 1);
        EXPECT_NEAR(n->getPositionY(), finger.y, 1);
    }
    ASSERT_TRUE(s->hand->isVisible());
    const Vec2 a = cuttingPoint(h.window(), {845, 325}), b = cuttingPoint(h.window(), {590, 445});
    EXPECT_LT(rice_salad_play::distanceToSegment(s->hand->getPosition(), a, b), 1);
    // The drag goes on from there.
    ASSERT_TRUE(play.dragOnto(s->carrotBowl, s->dummy1_1_3, kTip, [s = s] { return s->stepIndex == S::kCarrotIn; }));
}

// Stirring: out of the pan the stirrer stops wobbling, back in it wobbles
// again; the dressing turns once and the cover comes once.
TEST_F(FriedSaladAt, StirringInAndOutOfThePan) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kStirring));
    const Vec2 in = h.viewPointOfWorld(play.fingerFor(s->dummy1_1_3, {-150, -65}));
    const Vec2 out = in + Vec2(0, 400 * s->scaleMin);
    h.down(in);
    h.move(in);
    EXPECT_EQ(s->pan->getTag(), 2);
    EXPECT_EQ(s->burgerScreen3Stir->getTag(), 2);
    h.move(out);
    EXPECT_EQ(s->burgerScreen3Stir->getTag(), 1);
    EXPECT_EQ(s->burgerScreen3Stir->getNumberOfRunningActions(), 0u);
    h.move(in);
    EXPECT_EQ(s->burgerScreen3Stir->getTag(), 2);
    EXPECT_EQ(s->burgerScreen3Stir->getNumberOfRunningActions(), 1u);
    h.up(in);
    EXPECT_EQ(s->stepIndex, S::kStirring);
    ASSERT_TRUE(play.await(S::kCabbage, s->cabbageCuttingBowlFront));
    EXPECT_EQ(std::count(play.steps().begin(), play.steps().end(), S::kFirstCover), 1);
    EXPECT_FALSE(s->chuiliOilSoup->isVisible());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 0u);
}

// Under the second cover touch comes back early (the mixing tool's call), yet
// the dish takes no bite until it is captured; each bite lands under the finger.
TEST_F(FriedSaladAt, NoBiteUnderTheCoverAndEachBiteUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kMixing));
    ASSERT_TRUE(play.dragOnto(s->useTool1, s->dummy1_1_3, {-90, -70}, [s = s] { return s->useTool1->getTag() == 2; }));
    ASSERT_TRUE(h.waitUntil([s = s] { return s->stepIndex == S::kEating; }, 12));
    ASSERT_TRUE(h.waitUntil([s = s] { return s->isTouchEnabled(); }, 2));
    ASSERT_EQ(s->isLoadingShown, 1);
    h.audio().clear();
    play.tap(s->finalSaladDish_2);
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eat[size_t(n)]->getTag(), 1);
    // The cover comes down once and the pop-up opens once.
    ASSERT_TRUE(h.waitUntil([s = s] { return s->isLoadingShown == 0; }, 4));
    h.wait(1);
    EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 1u);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    play.tap(s->finalSaladDish_2);  // the pop-up is up: no bite yet
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    ASSERT_TRUE(h.waitUntil([s = s] { return s->captureTexture->isVisible() && s->isTouchEnabled(); }, 5));
    EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 1u);

    // A bite off every marker counts nothing but still bites where the finger is.
    const Rect dish = s->finalSaladDish_2->getBoundingBox();
    const Vec2 corner(dish.getMaxX() - 2, dish.getMaxY() - 2);
    play.tapAt(h.viewPointOfWorld(s->convertToWorldSpace(corner)));
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 1u);
    EXPECT_NEAR(s->eatBrush->getPositionX(), corner.x, 1);
    EXPECT_NEAR(s->eatBrush->getPositionY(), corner.y, 1);
    play.tap(s->eat[1]);
    EXPECT_EQ(s->eat[1]->getTag(), 2);
    EXPECT_NEAR(s->eatBrush->getPositionX(), s->eat[1]->getPositionX(), 1);
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);
    play.tap(s->finalSaladDish_2);  // eaten: bites do nothing
    EXPECT_EQ(s->stepIndex, S::kEaten);
}

// Under the second cover the mixing tool's call gives touch back a second
// after the mixing; still no tap answers there: a child who taps the top-left
// corner and then just below it stays with the dish, no interstitial asked.
TEST_F(FriedSaladAt, NothingAnswersUnderTheCoverTheDropDownIncluded) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kMixing));
    ASSERT_TRUE(play.dragOnto(s->useTool1, s->dummy1_1_3, {-90, -70}, [s = s] { return s->useTool1->getTag() == 2; }));
    ASSERT_TRUE(play.until(
        [s = s] { return s->stepIndex == S::kEating && s->isLoadingShown == 1 && s->isTouchEnabled(); }, 14));
    h.audio().clear();
    h.hostCalls().clear();
    play.tap(s->settingsButton);
    play.wait(1.3f);
    ASSERT_EQ(s->isLoadingShown, 1);
    play.tapAt(play.view(s->PlainPoint(55, 490)));  // where the back button unfolds
    ASSERT_EQ(h.currentLayerName(), "FriedSalad");
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 0u);
    EXPECT_TRUE(h.hostCalls().empty()) << ::testing::PrintToString(h.hostCalls());
    // The cover comes down once and the dish is eaten.
    ASSERT_TRUE(play.until([s = s] { return s->captureTexture->isVisible() && s->isTouchEnabled(); }, 8));
    EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 1u);
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);
}

// Back in the settings menu: an interstitial, then the picker on the salad's page.
TEST(FriedSalad, BackInTheMenuAsksForAnInterstitialAndReturnsToThePicker) {
    Harness h;
    S* s = openFromPicker(h);
    ASSERT_NE(s, nullptr);
    introduce(h, s);
    Play play(h, s);
    ASSERT_TRUE(play.await(S::kChilliOil, s->chuiliOilBowl));
    h.tapNode(s->settingsButton);
    EXPECT_FALSE(s->isTouchEnabled());
    h.wait(1.25f);
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_NEAR(s->shareButton->getPositionY(), 220 * s->scaleY, 0.01);
    ASSERT_NO_FATAL_FAILURE(rice_salad_play::backToThePicker(h, s));
    EXPECT_EQ(NEXT, 5);
}


// The introduction: touch stays off until the next button has come and
// pulsed; the button answers once, and the recipe opens 2.8 s after it with
// the chilli oil (in its ketchup bottle) sliding in beside the pan.
TEST(FriedSalad, IntroductionOpensTouchOnlyWhenTheNextButtonIsReady) {
    Harness h;
    S* s = h.runLayer<S>();
    EXPECT_FALSE(s->isTouchEnabled());
    h.wait(4.7f);
    EXPECT_FALSE(s->btNextScreen->isVisible());
    h.wait(0.3f);
    EXPECT_TRUE(s->btNextScreen->isVisible());
    EXPECT_FALSE(s->isTouchEnabled());  // still pulsing
    h.wait(1.1f);
    ASSERT_TRUE(s->isTouchEnabled());
    EXPECT_NEAR(s->cabbageCuttingBowl->getPositionX(), s->CutPoint(308, 520).x, 0.5f);  // on the shelf
    h.tapNode(s->btNextScreen);
    EXPECT_FALSE(s->btNextScreen->isVisible());
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    h.wait(2.7f);
    EXPECT_EQ(s->stepIndex, S::kIntroduction);
    h.wait(0.2f);
    EXPECT_EQ(s->stepIndex, S::kChilliOil);
    EXPECT_TRUE(s->isTouchEnabled());
    h.tapNode(s->btNextScreen);  // hidden now: nothing answers
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    EXPECT_EQ(s->stepIndex, S::kChilliOil);
    h.wait(2.1f);
    EXPECT_EQ(s->chuiliOilBowl->getFileName(), "ketchup1.png");
    EXPECT_FALSE(s->chuiliOil->isVisible());
    EXPECT_NEAR(s->chuiliOilBowl->getPositionX(), s->CutPoint(950, 320).x, 0.5f);
    EXPECT_NEAR(s->pan->getPositionX(), s->CutPoint(568, 320).x, 0.5f);
    EXPECT_LT(s->cabbageCuttingBowl->getPositionX(), 0);  // the shelves were cleared to the left
    EXPECT_TRUE(s->hand->isVisible());
}

// Between two spoon ingredients the spoon goes out with the used bowl and
// comes back for the next one; after the seeds it stays out.
TEST_F(FriedSaladAt, SpoonGoesOutAndComesBackWithTheNextBowl) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kVinegarPour));
    ASSERT_TRUE(twoPours(play, s, 6));
    // The pour drains for 2.1 s; then the swap: out in 1 s, back 1.3 s after it began.
    h.wait(2.1f + 1.15f);
    EXPECT_FALSE(play.onScreen(s->spoon1));
    EXPECT_FALSE(play.onScreen(s->riceVinegarBowl));
    h.wait(1.3f);
    EXPECT_NEAR(s->spoon1->getPositionX(), s->CutPoint(975, 202).x, 0.5f);
    EXPECT_NEAR(s->spoon1->getPositionY(), s->CutPoint(975, 202).y, 0.5f);
    EXPECT_NEAR(s->sesameOilBowl->getPositionX(), s->CutPoint(900, 320).x, 0.5f);
    EXPECT_NEAR(s->sesameOilBowlFront->getPositionX(), s->CutPoint(900, 320).x, 0.5f);
    EXPECT_TRUE(play.touchOn());
    EXPECT_TRUE(s->hand->isVisible());  // from the spoon up to the bowl
    EXPECT_EQ(s->stepIndex, S::kSesameOilSpoon);

    play.skipTo(S::kSesameOilSpoon);
    play.playUntil(S::kMandarin);
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(play.onScreen(s->spoon1));
    EXPECT_NEAR(s->mandarinOrangeBowl->getPositionX(), s->CutPoint(900, 320).x, 0.5f);
}

// A scene played by its script on one of the main windows, ready at a step.
class FriedSaladOnWindow : public FriedSaladAt, public ::testing::WithParamInterface<Size> {
protected:
    FriedSaladOnWindow() : FriedSaladAt(GetParam()) {}
};

// After the second spoonful of the vinegar and of the oil touch stays off
// until the spoon is back beside the next bowl: caught on its way out, the
// spoon is not taken and dips nowhere.
TEST_P(FriedSaladOnWindow, AfterTheSecondSpoonfulTouchWaitsForTheSpoon) {
    ASSERT_NO_FATAL_FAILURE(introduce(h, s));
    for (int pour : {S::kVinegarPour, S::kSesameOilPour}) {
        SCOPED_TRACE("pour " + std::to_string(pour));
        const int next = salad_play::spoonStepsOf(pour).next;
        ASSERT_NO_FATAL_FAILURE(play.playUntil(pour));
        ASSERT_TRUE(twoPours(play, s, pour));
        // The spoon starts to leave: the child grabs it and carries it to the bowl's spot.
        const Vec2 pouredAt = cuttingPoint(h.window(), {677, 453});
        ASSERT_TRUE(play.until([&] { return s->spoon1->getPosition().distance(pouredAt) > 40 * s->scaleMin; }, 4));
        ASSERT_TRUE(play.onScreen(s->spoon1));
        play.dragOnto(s->spoon1, s->dummy1_1, kDip, [s = s, next] { return s->stepIndex != next; });
        EXPECT_EQ(s->stepIndex, next);
        const Vec2 home = cuttingPoint(h.window(), {975, 202});
        const auto spoon =
            rice_salad_play::touchWaitsFor(play, [&] { return s->spoon1->getPosition().distance(home) < 0.5f; }, 4);
        ASSERT_TRUE(spoon.reached);
        EXPECT_FALSE(spoon.early) << "touch came back before the spoon";
        EXPECT_EQ(s->stepIndex, next);
        EXPECT_FALSE(s->chuiliOil_2->isVisible());  // no spoonful taken from nowhere
        play.skipTo(next);
    }
}

// After the seeds the spoon stays out: touch comes back as the last spoonful
// has drained (2.1 s after the pour), and the mandarin bowl answers a finger
// while it still comes in, and is carried on to the pan from there.
TEST_P(FriedSaladOnWindow, AfterTheSeedsTheMandarinAnswersOnItsWayIn) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kSeedsPour));
    ASSERT_TRUE(twoPours(play, s, 12));
    const double poured = play.lastTimeOf(S::kMandarin);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 3));
    EXPECT_NEAR(h.now() - poured, 2.1, 1.5 / 60) << "touch back as the seeds have drained";
    EXPECT_EQ(s->stepIndex, S::kMandarin);
    // The bowl waits 1 s off stage, then comes in 1 s.
    ASSERT_TRUE(play.until([&] { return play.onScreen(s->mandarinOrangeBowl); }, 2));
    EXPECT_LT(h.now() - poured, 2.1 + 2) << "the bowl is still on its way";
    ASSERT_GT(s->mandarinOrangeBowl->getNumberOfRunningActions(), 0u);
    h.down(play.centreOf(s->mandarinOrangeBowl));
    EXPECT_EQ(s->stepIndex, S::kMandarinTip) << "the bowl taken on its way";
    h.up(play.centreOf(s->mandarinOrangeBowl));
    ASSERT_TRUE(play.dragOnto(s->mandarinOrangeBowl, s->dummy1_1_3, kMandarin,
        [s = s] { return s->stepIndex == S::kSoySauce; }));
}

// The red cabbage caught on its way in and tipped into the pan at once: touch
// stays off while it is tipped (its arrival, due meanwhile, gives it back only
// with the bowl), and comes back as the bowl has gone with the spice on its way.
TEST_P(FriedSaladOnWindow, RedCabbageCaughtOnItsWayAndTippedAtOnceKeepsTouchOffThroughTheTip) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kOnionTip));
    play.eager = true;
    ASSERT_NO_FATAL_FAILURE(play.playUntil(S::kRedCabbage));
    ASSERT_GT(s->redCabbegeBowl->getNumberOfRunningActions(), 0u) << "the bowl has come in already";
    const Vec2 from = play.centreOf(s->redCabbegeBowl), to = play.view(play.fingerFor(s->dummy1_1_3, kTip));
    h.down(from);
    ASSERT_EQ(s->stepIndex, S::kRedCabbageTip);
    for (int k = 1; k <= 3 && s->stepIndex == S::kRedCabbageTip; ++k) h.move(from + (to - from) * (float(k) / 3));
    ASSERT_EQ(s->stepIndex, S::kRedCabbageIn) << "not tipped";
    const double tipped = h.now();
    h.up(to);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 3));
    EXPECT_NEAR(h.now() - tipped, 0.7 + 0.15 + 0.5, 1.5 / 60) << "touch back before the tip was done";
    EXPECT_EQ(s->stepIndex, S::kSpice);
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedSaladOnWindow, ::testing::ValuesIn(play::kMainWindows), recipe_play::sizeName);

// One touch takes the spoon, dips it, waits for the spoonful and pours it
// into the pan, then rests there: the hint back to the bowl comes as the
// spoonful has drained, though the finger still rests; none was drawn over
// the spoon while the finger carried it.
TEST_P(FriedSaladOnWindow, AFingerRestingAfterAPourSeesTheHintBackToTheBowl) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kVinegarSpoon));
    const Vec2 from = play.centreOf(s->spoon1);
    Vec2 last;
    auto note = [&] { play.note(); };
    h.down(from);
    ASSERT_EQ(s->stepIndex, S::kVinegarDip);
    ASSERT_TRUE(recipe_play::moveAlong(h, from, play.view(play.fingerFor(s->dummy1_1, kDip)), 30,
                                       [&] { return s->stepIndex == S::kVinegarPour; }, note, last, false));
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 1));
    EXPECT_FALSE(s->hand->isVisible()) << "a hand over the filled spoon in the finger";
    ASSERT_TRUE(recipe_play::moveAlong(h, last, play.view(play.fingerFor(s->dummy1_1_3, kPour)), 30,
                                       [&] { return s->stepIndex == S::kVinegarDip; }, note, last, false));
    const double poured = play.lastTimeOf(S::kVinegarDip);
    ASSERT_TRUE(play.until([&] { return s->hand->isVisible(); }, 3)) << "no hand while the finger rests";
    EXPECT_NEAR(h.now() - poured, 2.1, 1.5 / 60);
    const Vec2 a = cuttingPoint(h.window(), {845, 325}), b = cuttingPoint(h.window(), {590, 445});
    EXPECT_LT(rice_salad_play::distanceToSegment(s->hand->getPosition(), a, b), 1);
    h.up(last);
}

// A container or tool caught on its way in, its hint still due: the hint it
// would have called on arriving comes then, where it points (and the drop
// marker where it puts it).
struct CaughtOnItsWay {
    const char* name;
    Sprite* S::*tool;
    rice_salad_play::OnItsWay way;
};
const CaughtOnItsWay kCaught[] = {
    {"chilli_oil", &S::chuiliOilBowl,
     {S::kIntroduction, S::kChilliOil, 1 + 1, S::kChilliOilPour, {{}, true, {555, 470}, {845, 325}, {590, 445}}}},
    // The cilantro tips 1.35 s, then the stirrer waits 0.8 s and comes in 1 s.
    {"stirrer", &S::burgerScreen3Stir,
     {S::kCilantroTip, S::kStirrer, 1.35 + 0.8 + 1, S::kStirring, {{}, true, {590, 470}, {900, 340}, {535, 465}}}},
    {"cabbage", &S::cabbageCuttingBowl,
     {S::kStirring, S::kCabbage, 0.55 + 0.75, S::kCabbageTip, {{}, true, {520, 320}, {930, 345}, {530, 330}}}},
    {"onion", &S::saladOnionBowl,
     {S::kCarrotTip, S::kOnion, 0.95 + 0.75, S::kOnionTip, {{}, false, {}, {470, 145}, {405, 145}}}},
};
void PrintTo(const CaughtOnItsWay& c, std::ostream* os) { *os << c.name; }
class FriedSaladCaught : public FriedSaladAt, public ::testing::WithParamInterface<std::tuple<CaughtOnItsWay, Size>> {
protected:
    FriedSaladCaught() : FriedSaladAt(std::get<1>(GetParam())) {}
};

TEST_P(FriedSaladCaught, TheHintComesAsTheToolWouldHaveArrived) {
    const CaughtOnItsWay& c = std::get<0>(GetParam());
    rice_salad_play::catchOnItsWay(h, s, play, s->*c.tool, s->dummy1_1_3, c.way,
                                   [w = h.window()](Vec2 p) { return cuttingPoint(w, p); });
}

INSTANTIATE_TEST_SUITE_P(Tools, FriedSaladCaught,
                         ::testing::Combine(::testing::ValuesIn(kCaught), ::testing::ValuesIn(play::kMainWindows)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    recipe_play::windowName(std::get<1>(i.param));
                         });

// Mixing: out of the pan the tool is the plain one again, and the second
// cover (with its interstitial) comes 11 s after the first contact, however
// the child goes on moving.
TEST_F(FriedSaladAt, MixingEndsElevenSecondsAfterTheFirstContact) {
    ASSERT_NO_FATAL_FAILURE(playTo(S::kMixing));
    h.hostCalls().clear();
    const Vec2 in = h.viewPointOfWorld(play.fingerFor(s->dummy1_1_3, {-90, -70}));
    const Vec2 out = in + Vec2(0, 400 * s->scaleMin);
    h.down(in);
    h.move(in);
    EXPECT_EQ(s->useTool1->getFileName(), "Use_tool2.png");
    EXPECT_EQ(s->cabbagePan->getFileName(), "Final_Salad.png");
    EXPECT_TRUE(s->cabbagePan->isVisible());
    EXPECT_FALSE(s->hand->isVisible());
    h.move(out);
    EXPECT_EQ(s->useTool1->getFileName(), "Use_tool1.png");
    h.move(in);
    h.up(in);
    h.wait(10.7f);
    EXPECT_EQ(s->stepIndex, S::kMixing);
    EXPECT_EQ(s->isLoadingShown, 0);
    h.wait(0.4f);
    EXPECT_EQ(s->stepIndex, S::kEating);
    EXPECT_EQ(s->isLoadingShown, 1);
    EXPECT_TRUE(s->finalSaladDish_2->isVisible());
    EXPECT_FALSE(play.onScreen(s->pan));
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
}

}  // namespace
