// The second noodles scene, played by touch as a child would: light the stove,
// pour oil, tip in the vegetables and stir, tip in the noodles, pour the sauces,
// spoon in vinegar, shake in salt, stir, wait for the dish and eat it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "harness/harness.h"
#include "play/noodles_masalo_script.h"
#include "play/noodles_play.h"
#include "play/frame.h"
#include "play/layout_check.h"
#include "play/parking_watch.h"
#include "play/window_cases.h"
#include "play/step_play.h"
#include "scenes/noodles/noodles_masalo.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using noodles_masalo_play::S;
using noodles_masalo_play::Play;
using noodles_masalo_play::ScriptRow;
using noodles_masalo_play::kSpatulaOffset;
using noodles_masalo_play::script;
using noodles_masalo_play::stepIs;

// The values of stepIndex in the order the scene passes them (kBusy between steps).
const std::vector<int> kExpectedSteps = {
    S::kFirstCover, S::kStoveKnob, S::kCloseUpKnob, S::kBusy, S::kOil, S::kBusy, S::kCapsicum,
    S::kCapsicumTipped, S::kBusy, S::kGreenChili, S::kGreenChiliTipped, S::kBusy, S::kOnion, S::kOnionTipped,
    S::kBusy, S::kSpatula, S::kStirring, S::kNoodlesIn, S::kNoodlesTap, S::kNoodlesDrag, S::kNoodlesTipped,
    S::kKetchup, S::kBusy, S::kSoySauce, S::kBusy, S::kVinegar, S::kBusy, S::kSalt, S::kSaltDrag,
    S::kSaltShaken, S::kSpatula2, S::kFinalStirring, S::kBusy, S::kMixed, S::kSecondCover, S::kEating,
    S::kEaten, S::kEating, S::kEaten};

using recipe_play::sizeName;

using play::kAllWindows;
using play::kMainWindows;

// The window point of a design point by GetPositionMinBowl: scaled by the
// smaller scale, shifted right by 550 (scaleX - scaleMin) on relatively wide
// windows, lifted 70 on the four tablet widths.
Vec2 bowlPoint(Size w, float x, float y) { return play::Frame(w).bowlLiftWidth(x, y); }
Vec2 plainPoint(Size w, float x, float y) { return play::Frame(w).G(x, y); }

// Every place the scene parks a shown object off stage, on this window.
play::ParkingWatch parkingWatch(S* s, Size w) {
    auto b = [w](float x, float y) { return bowlPoint(w, x, y); };
    std::vector<Vec2> points{plainPoint(w, 1750, 314), plainPoint(w, 568, 750), b(568, 750), b(1400, 278),
                             b(-564, 359), b(1750, 320)};
    for (float y : std::initializer_list<float>{150, 250, 360, 460}) points.push_back(plainPoint(w, 1650, y));
    for (float y : std::initializer_list<float>{225, 278, 314, 318, 325, 360}) points.push_back(b(1650, y));
    for (float y : std::initializer_list<float>{225, 288, 314, 355}) points.push_back(b(1700, y));
    for (float y : std::initializer_list<float>{202, 320, 355, 359, 361, 505}) points.push_back(b(-500, y));
    for (float y : std::initializer_list<float>{320, 355, 359}) points.push_back(b(-1000, y));
    return play::ParkingWatch(s, w, points);
}

// On every window a patient child waits for the hand at each step; on the four
// main ones an eager child also acts as soon as the step's tool shows.
class NoodlesMasaloFullPlay : public ::testing::TestWithParam<play::PlayCase> {};

TEST_P(NoodlesMasaloFullPlay, EveryStepByTouchToEatingAndEatingAgain) {
    const auto [window, eager] = GetParam();
    Harness h(window);
    auto* s = h.runLayer<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Replay_Index, 143);
    Play play(h, s, eager);
    // Whatever waits off stage stays wholly off the window.
    play::ParkingWatch parked = parkingWatch(s, window);
    parked.check();
    play.onFrame = [&parked] { parked.check(); };
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());

    play.eatAll();
    ASSERT_EQ(s->stepIndex, S::kEaten);
    EXPECT_FALSE(s->captureTexture->isVisible());
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_EQ(s->eatSpot[n]->getTag(), 2) << "spot " << n;
    // The eat-again button drops in.
    ASSERT_TRUE(h.waitUntil([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(play.touchOn());
    play.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, S::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eatSpot[n]->getTag(), 1) << "spot " << n;
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);

    EXPECT_EQ(play.steps(), kExpectedSteps);
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    // One interstitial, at the first cover; the second cover asks for none.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
    EXPECT_EQ(h.switches(), std::vector<std::string>{"NoodlesMasalo"});
    EXPECT_TRUE(parked.nothingShowed());
}

INSTANTIATE_TEST_SUITE_P(Patient, NoodlesMasaloFullPlay,
                         ::testing::Combine(::testing::ValuesIn(kAllWindows), ::testing::Values(false)),
                         play::playCaseName);
INSTANTIATE_TEST_SUITE_P(Eager, NoodlesMasaloFullPlay,
                         ::testing::Combine(::testing::ValuesIn(kMainWindows), ::testing::Values(true)),
                         play::playCaseName);

// --- where everything stands at creation

// Every object at creation, where its row of the layout puts it, worked out
// here from the window size: by GetPositionMinBowl, per axis, at the window
// centre, or in its parent's own space.
using play::Place;
using play::Scale;
const play::LayoutRow<S> kLayout[] = {
    {"background1", &S::background1, Place::Centre, 0, 0, Scale::Stretched, 1, 1},
    {"background2", &S::background2, Place::Plain, 568, 1000, Scale::Stretched, 1, 1},
    {"paprikaBowl", &S::paprikaBowl, Place::Plain, 1650, 150, Scale::Min, 1, 1},
    {"paprikaInBowl", &S::paprikaInBowl, Place::Local, 0, 85, Scale::AsGiven, 1, 1},
    {"paprikaBowlFront", &S::paprikaBowlFront, Place::Plain, 1650, 150, Scale::Min, 1, 1},
    {"flourWaterBowl", &S::flourWaterBowl, Place::Plain, 1650, 360, Scale::Min, 1, 1},
    {"flourWaterInBowl", &S::flourWaterInBowl, Place::Local, 10, 85, Scale::AsGiven, 0.9f, 0.9f},
    {"flourWaterBowlFront", &S::flourWaterBowlFront, Place::Plain, 1650, 360, Scale::Min, 1, 1},
    {"sauceBowl", &S::sauceBowl, Place::Plain, 1650, 250, Scale::Min, 1, 1},
    {"sauceInBowl", &S::sauceInBowl, Place::Local, 90, 90, Scale::AsGiven, 0.9f, 0.9f},
    {"sauceBowlFront", &S::sauceBowlFront, Place::Plain, 1650, 250, Scale::Min, 1, 1},
    {"soySauceBowl", &S::soySauceBowl, Place::Plain, 1650, 460, Scale::Min, 1, 1},
    {"soySauceInBowl", &S::soySauceInBowl, Place::Local, 95, 90, Scale::AsGiven, 0.9f, 0.9f},
    {"soySauceBowlFront", &S::soySauceBowlFront, Place::Plain, 1650, 460, Scale::Min, 1, 1},
    {"soySauceStream", &S::soySauceStream, Place::Local, -88, 253, Scale::AsGiven, 1, 1},
    {"oilBowl", &S::oilBowl, Place::Plain, 1650, 360, Scale::Min, 1, 1},
    {"oilInBowl", &S::oilInBowl, Place::Local, 115, 90, Scale::AsGiven, 1, 1},
    {"oilBowlFront", &S::oilBowlFront, Place::Plain, 1650, 360, Scale::Min, 1, 1},
    {"nextButton", &S::nextButton, Place::Plain, 1095, 200, Scale::Min, 1, 1},
    {"nextButton2", &S::nextButton2, Place::Plain, 1095, 200, Scale::Min, 1, 1},
    {"spatula2", &S::spatula2, Place::Scaled, 1650, 360, Scale::Min, 0.8f, 0.8f},
    {"spatula", &S::spatula, Place::Plain, 1750, 314, Scale::Min, 0.75f, 0.75f},
    {"stove", &S::stove, Place::Scaled, -500, 355, Scale::Min, 1, 1},
    {"stoveFlame", &S::stoveFlame, Place::Local, 168, 190, Scale::AsGiven, 1, 1},
    {"stoveKnob", &S::stoveKnob, Place::Local, 169, 40, Scale::AsGiven, 0.35f, 0.35f},
    {"stoveKnobOn", &S::stoveKnobOn, Place::Local, 169, 40, Scale::AsGiven, 0.35f, 0.35f},
    {"stoveCloseUp", &S::stoveCloseUp, Place::Scaled, 568, 320, Scale::Min, 1, 1},
    {"closeUpKnob", &S::closeUpKnob, Place::Scaled, 568, 320, Scale::Min, 1, 1},
    {"closeUpKnobOn", &S::closeUpKnobOn, Place::Scaled, 568, 320, Scale::Min, 1, 1},
    {"pan", &S::pan, Place::Scaled, -564, 359, Scale::Min, 0.9f, 0.9f},
    {"panContents", &S::panContents, Place::Scaled, 564, 361, Scale::AsGiven, 0, 0},
    {"oilBottle", &S::oilBottle, Place::Scaled, 1650, 278, Scale::Min, 1, 1},
    {"oilStream", &S::oilStream, Place::Local, -15, 267, Scale::AsGiven, 1, 1},
    {"greenChiliBowl", &S::greenChiliBowl, Place::Plain, 1650, 150, Scale::Min, 1, 1},
    {"greenChiliInBowl", &S::greenChiliInBowl, Place::Local, 0, 85, Scale::AsGiven, 1, 1},
    {"greenChiliBowlFront", &S::greenChiliBowlFront, Place::Plain, 1650, 150, Scale::Min, 1, 1},
    {"onionBowl", &S::onionBowl, Place::Plain, 1650, 250, Scale::Min, 1, 1},
    {"onionInBowl", &S::onionInBowl, Place::Local, 0, 95, Scale::AsGiven, 1, 1},
    {"onionBowlFront", &S::onionBowlFront, Place::Plain, 1650, 250, Scale::Min, 1, 1},
    {"mixedMasala", &S::mixedMasala, Place::Local, 130, 130, Scale::AsGiven, 1, 1},
    {"spoon", &S::spoon, Place::Scaled, 1650, 318, Scale::Min, 0.7f, 0.7f},
    {"spoonSauce", &S::spoonSauce, Place::Local, 0, 15, Scale::AsGiven, 1, 1},
    {"sauceStream", &S::sauceStream, Place::Local, -15, 280, Scale::AsGiven, 1, 1},
    {"sauceBottle", &S::sauceBottle, Place::Scaled, 579, 421, Scale::Min, 0.8f, 0.8f},
    {"panTomatoSauce", &S::panTomatoSauce, Place::Scaled, 567, 337, Scale::AsGiven, 0, 0},
    {"panSoySauce", &S::panSoySauce, Place::Scaled, 567, 350, Scale::AsGiven, 0, 0},
    {"panVinegar", &S::panVinegar, Place::Scaled, 567, 350, Scale::AsGiven, 0, 0},
    {"panSalt", &S::panSalt, Place::Scaled, 567, 360, Scale::AsGiven, 0, 0},
    {"saltBowl", &S::saltBowl, Place::Scaled, 997, 310, Scale::Min, 1, 1},
    {"noodlesDish", &S::noodlesDish, Place::Scaled, -500, 202, Scale::Min, 1, 1},
    {"noodlesOnDish", &S::noodlesOnDish, Place::Local, 152, 82, Scale::AsGiven, 1, 1},
    {"panNoodles", &S::panNoodles, Place::Local, 140, 135, Scale::AsGiven, 0.85f, 0.85f},
    {"panNoodlesMixed", &S::panNoodlesMixed, Place::Local, 140, 135, Scale::AsGiven, 0.85f, 0.85f},
    {"chopstickLeft", &S::chopstickLeft, Place::Scaled, 200, 325, Scale::Min, 0.8f, 0.8f},
    {"chopstickRight", &S::chopstickRight, Place::Scaled, 200, 325, Scale::Min, 0.8f, 0.8f},
    {"finalDish", &S::finalDish, Place::Scaled, -500, 320, Scale::Min, 1, 1},
    {"finalDishNoodles", &S::finalDishNoodles, Place::Local, 240, 235, Scale::AsGiven, 1, 1},
    {"servedDish", &S::servedDish, Place::Scaled, 568, 320, Scale::Min, 1, 1},
    {"hitAreaTop", &S::hitAreaTop, Place::Scaled, 590, 465, Scale::Min, 0.65f, 0.5f},
    {"touchProbe", &S::touchProbe, Place::Plain, 720, 390, Scale::Min, 1, 1},
    {"hitAreaCentre", &S::hitAreaCentre, Place::Scaled, 550, 390, Scale::Min, 1, 1},
    {"tagCounter", &S::tagCounter, Place::Plain, 440, 565, Scale::Min, 1, 1},
    {"hitAreaPan", &S::hitAreaPan, Place::Plain, 440, 565, Scale::Min, 1.3f, 1.3f},
    {"tutorialHand", &S::tutorialHand, Place::Plain, 800, 235, Scale::Min, 1, 1},
    {"loadingBackground", &S::loadingBackground, Place::Plain, 568, 320, Scale::Stretched, 1, 1},
    {"settingsButton", &S::settingsButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"backButton", &S::backButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"popupDim", &S::popupDim, Place::Centre, 0, 0, Scale::Stretched, 1, 1},
    {"popupPanel", &S::popupPanel, Place::Plain, 568, 320, Scale::AsGiven, 0, 0},
    {"eatAgainButton", &S::eatAgainButton, Place::Plain, 568, 750, Scale::Min, 1, 1},
};
// The bite spots 1 to 14 over the served dish (15 and 16 stay at plain points).
const Vec2 kSpotPoints[14] = {{422, 304}, {442, 369}, {482, 433}, {571, 459}, {671, 421}, {691, 333}, {671, 254}, {617, 200}, {530, 184}, {502, 260}, {522, 333}, {575, 383}, {611, 310}, {581, 252}};

class NoodlesMasaloLayout : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesMasaloLayout, EveryObjectStandsWhereItsRowPutsIt) {
    const Size w = GetParam();
    Harness h(w);
    auto* s = h.runLayer<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    const float m = play::Frame(w).m;
    play::expectLaidOut(*s, w, kLayout, play::kBowlLiftWidth);
    auto expectAt = [](const Node* n, Vec2 want) {
        EXPECT_NEAR(n->getPositionX(), want.x, 0.01f);
        EXPECT_NEAR(n->getPositionY(), want.y, 0.01f);
    };
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("eatSpot" + std::to_string(n));
        const Vec2 want = n <= 14 ? bowlPoint(w, kSpotPoints[n - 1].x, kSpotPoints[n - 1].y)
                                  : plainPoint(w, n == 15 ? 550 : 492, n == 15 ? 359 : 327);
        expectAt(s->eatSpot[n], want);
        EXPECT_NEAR(s->eatSpot[n]->getScaleX(), 0.85f * m, 1e-4f);
    }
    expectAt(s->captureTexture, {w.width / 2, w.height / 2});
    EXPECT_NEAR(s->eatBrush->getScaleX(), 0.65f * m, 1e-4f);
}

// The reference window, two tablets (lifted 70), two relatively wide windows
// (shifted right) and one lifted by its width alone.
INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloLayout,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1280, 640),
                                           Size(1024, 768), Size(1536, 2048)),
                         sizeName);

// --- the whole recipe, from the picker

class NoodlesRecipeFromThePicker : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesRecipeFromThePicker, PageTwoIconThroughBothScenesToEatingAgain) {
    Harness h(GetParam());
    auto* picker = recipe_play::pickerAt(h, 1);
    ASSERT_NE(picker, nullptr);
    // Page 1 is the spring roll; the next button slides page 2 in.
    h.tapNode(picker->nextButton);
    h.wait(1.7f);
    ASSERT_EQ(NEXT, 2);
    h.hostCalls().clear();
    h.tapNode(picker->noodlesIcon);
    h.step(1);
    ASSERT_EQ(h.currentLayerName(), "Noodles");

    // The first scene's part: the dough, the noodle machine, the boiling and the sifter.
    noodles_play::Play first(h);
    first.playTo(-1);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 10));
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "NoodlesMasalo"), 1);
    // Each scene's first cover asks for one interstitial.
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);

    auto* s = h.layerAs<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stepIndex, S::kFirstCover);
    EXPECT_EQ(Replay_Index, 143);
    Play play(h, s);
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());
    play.eatAll();
    ASSERT_EQ(s->stepIndex, S::kEaten);
    ASSERT_TRUE(h.waitUntil([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    play.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, S::kEating);
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);

    EXPECT_EQ(play.steps(), kExpectedSteps);
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);  // none at the second cover
    EXPECT_EQ(h.currentLayerName(), "NoodlesMasalo");
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesRecipeFromThePicker, ::testing::ValuesIn(kMainWindows), sizeName);

// --- what a child would notice

bool isPraise(const std::string& f) {
    static const std::vector<std::string> kPraise = {
        "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3",
        "well_done_01.mp3", "woow_01.mp3"};
    return std::find(kPraise.begin(), kPraise.end(), f) != kPraise.end();
}

size_t countPraise(Harness& h) {
    size_t n = 0;
    for (const auto& e : h.audio().effects) n += isPraise(e.file);
    return n;
}

// A NoodlesMasalo scene run on the window, with its play (a fixture; T is its gtest base).
template <class T = ::testing::Test>
class MasaloPlayed : public T {
protected:
    explicit MasaloPlayed(Size window = {1136, 640}) : h(window) {}
    Harness h;
    S* s = h.runLayer<NoodlesMasalo>();
    Play play{h, s};
};
class NoodlesMasaloAt : public MasaloPlayed<> {};

// How the child stirs the vegetables after tapping the spatula.
struct FryingCase {
    const char* name;
    std::function<void(Play&)> stir;
    bool endsOutside;  // the spatula was taken off the pan before the finger lifted
};

void PrintTo(const FryingCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloFrying : public MasaloPlayed<::testing::TestWithParam<FryingCase>> {};

TEST_P(NoodlesMasaloFrying, StagesGoOnAfterTheSpatulaLeavesThePan) {
    play.playUntil(S::kStirring);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s->panContents->getTag(), 2);

    double firstHit = -1;
    std::vector<std::pair<int, double>> stages;  // tag of panContents, when it was taken
    auto watch = [&] {
        const int tag = s->panContents->getTag();
        if (tag == 3 && firstHit < 0) firstHit = h.now();
        if (tag >= 3 && (stages.empty() || stages.back().first != tag)) stages.push_back({tag, h.now()});
    };
    play.onFrame = watch;
    GetParam().stir(play);
    play.onFrame = nullptr;
    ASSERT_GE(firstHit, 0) << "the spatula never reached the pan";
    // Taken off the pan, the spatula leaves the pan still and straight.
    if (GetParam().endsOutside) {
        EXPECT_EQ(s->panContents->getRotation(), 0);
    }
    ASSERT_TRUE(h.waitUntil([&] { watch(); return s->panContents->getTag() == 7; }, 8));

    // Each stage came on its own time after the first touch of the pan.
    const std::vector<std::pair<int, double>> expected = {{4, 1.0}, {5, 1.7}, {6, 2.7}, {7, 3.7}};
    for (const auto& [tag, after] : expected) {
        auto it = std::find_if(stages.begin(), stages.end(), [tag](const auto& st) { return st.first == tag; });
        ASSERT_NE(it, stages.end()) << "stage " << tag;
        EXPECT_NEAR(it->second - firstHit, after, 2.5 / 60) << "stage " << tag;
    }
    // The pieces look fried; the spatula goes and the noodles come without another stir.
    EXPECT_EQ(s->onionPiece[1]->getFileName(), "HotDog_onion_fry4.png");
    EXPECT_EQ(s->onionPiece[7]->getFileName(), "HotDog_onion_fry4.png");
    EXPECT_EQ(s->onionPiece[2]->getFileName(), "Onion_2_4.png");
    EXPECT_EQ(s->onionPiece[13]->getFileName(), "Onion_4_4.png");
    EXPECT_EQ(s->onionPiece[14]->getFileName(), "Onion_2_4.png");
    EXPECT_EQ(s->capsicumPiece[6]->getFileName(), "Veriv_capsicum1_3.png");
    EXPECT_EQ(s->cabbagePiece[1]->getFileName(), "Mix_Bowl_Cabbage3.png");
    EXPECT_FALSE(s->isTouchEnabled());  // while the spatula leaves
    ASSERT_TRUE(play.waitFor(S::kNoodlesTap, 3));
    EXPECT_FALSE(s->spatula->isVisible());
    EXPECT_TRUE(play.stuck().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stirring, NoodlesMasaloFrying,
    ::testing::Values(
        FryingCase{"OneTouchThenAway", [](Play& p) { p.stirInAndOut(2, 0.1f); }, true},
        FryingCase{"InAndOutForThreeSeconds", [](Play& p) { p.stirInAndOut(12, 0.25f); }, true},
        FryingCase{"AStirThenLifted", [](Play& p) { p.stir(p.scene()->hitAreaPan, 0.5f); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoodlesMasaloAt, NoodlesDishTakesATapOnlyAtItsStep) {
    play.playUntil(S::kStirring);
    ASSERT_FALSE(HasFailure());
    play.stirInAndOut(2, 0.1f);
    ASSERT_TRUE(play.reach(S::kNoodlesIn, 6));

    // While it slides in, a tap on the part already on screen is not taken.
    play.wait(0.6f);
    const Rect box = s->noodlesDish->getBoundingBox();
    ASSERT_GT(box.getMaxX(), 40 * s->scaleMin);
    play.tapAt(play.view(Vec2(box.getMaxX() - 20 * s->scaleMin, box.getMidY())));
    EXPECT_NE(s->stepIndex, S::kNoodlesDrag);
    ASSERT_TRUE(play.waitFor(S::kNoodlesTap, 2));

    // At its step a drag that did not start on the dish leaves it where it is.
    const Vec2 dishAt = s->noodlesDish->getPosition();
    play.harness().drag(play.centreOf(s->pan), play.view(play.fingerFor(s->hitAreaTop, {100, 0})), 0.5f);
    EXPECT_EQ(s->stepIndex, S::kNoodlesTap);
    EXPECT_EQ(s->noodlesDish->getPosition(), dishAt);

    // Now it is the dish's turn: no hand while the finger is on it, the hint
    // back once the finger lifts without carrying it anywhere.
    const bool hinted = s->tutorialHand->isVisible();
    play.harness().down(play.centreOf(s->noodlesDish));
    EXPECT_EQ(s->stepIndex, S::kNoodlesDrag);
    EXPECT_FALSE(s->tutorialHand->isVisible());
    play.harness().up(play.centreOf(s->noodlesDish));
    EXPECT_EQ(s->tutorialHand->isVisible(), hinted);
    ASSERT_TRUE(play.dragOnto(s->noodlesDish, s->hitAreaTop, {100, 0}, [s = s] { return s->stepIndex == S::kNoodlesTipped; }));

    // Later, where the dish stood takes no tap.
    ASSERT_TRUE(play.waitFor(S::kKetchup, 5));
    play.tapAt(play.view(s->convertToWorldSpace(s->BowlPoint(185, 202))));
    EXPECT_EQ(s->stepIndex, S::kKetchup);
    EXPECT_EQ(s->activeTool, 0);
}

// How long and how the child keeps stirring at the end.
struct FinalStirCase {
    const char* name;
    std::function<void(Play&)> stir;
};

void PrintTo(const FinalStirCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloFinalStir : public MasaloPlayed<::testing::TestWithParam<FinalStirCase>> {};

TEST_P(NoodlesMasaloFinalStir, EndsOnceSixSecondsAfterTheFirstHit) {
    play.playUntil(S::kFinalStirring);
    ASSERT_FALSE(HasFailure());
    const size_t praiseBefore = countPraise(h);

    h.down(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset)));
    h.move(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset) + Vec2(2, 0)));
    ASSERT_EQ(s->panVinegar->getTag(), 2) << "the first hit sets the end";
    const double firstHit = h.now();
    h.up(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset)));
    GetParam().stir(play);
    ASSERT_TRUE(play.reach(S::kSecondCover, 14));

    EXPECT_NEAR(play.lastTimeOf(S::kBusy) - firstHit, 6.0, 1.5 / 60);
    EXPECT_NEAR(play.lastTimeOf(S::kMixed) - firstHit, 6.8, 1.5 / 60);
    EXPECT_EQ(play.timesTaken(S::kMixed), 1);
    EXPECT_EQ(s->stirResetPending, 0);
    EXPECT_EQ(countPraise(h) - praiseBefore, 1u);  // one cheer for the finished pan
    // The pan keeps its mixed look while it leaves.
    play.wait(1.5f);
    EXPECT_EQ(s->mixedMasala->getOpacity(), 0);
    EXPECT_EQ(s->panNoodlesMixed->getOpacity(), 255);
    EXPECT_EQ(s->panNoodlesMixed->getFileName(), "Noodles_Fry_pan4.png");
    EXPECT_EQ(s->panNoodles->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stirring, NoodlesMasaloFinalStir,
    ::testing::Values(FinalStirCase{"JustTheFirstHit", [](Play&) {}},
                      FinalStirCase{"SixAndAHalfSeconds", [](Play& p) { p.stir(p.scene()->hitAreaPan, 6.5f); }},
                      FinalStirCase{"TenSecondsInAndOut", [](Play& p) { p.stirInAndOut(20, 0.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What the child sees and hears after the pan leaves, by time since the second cover went up.
TEST_F(NoodlesMasaloAt, SecondCoverAsksForNoInterstitialAndTapToEatComesSixSecondsAfterIt) {
    play.playUntil(S::kSecondCover);
    ASSERT_FALSE(HasFailure());
    const double coverUp = h.now();
    ASSERT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});

    struct Moment {
        double after;
        bool coverShown, touchOn, popupOpening;
        int step;
    };
    const Moment moments[] = {
        {0.0, true, false, false, S::kSecondCover},  {4.9, true, false, false, S::kSecondCover},
        {5.05, false, true, false, S::kSecondCover}, {5.95, false, true, false, S::kSecondCover},
        {6.05, false, false, true, S::kEating},      {9.0, false, false, false, S::kEating},
    };
    for (const Moment& m : moments) {
        h.waitUntil([&] { return h.now() - coverUp >= m.after; }, 12);
        SCOPED_TRACE(::testing::Message() << "at " << m.after << " s");
        EXPECT_EQ(s->loadingBackground->isVisible(), m.coverShown);
        EXPECT_EQ(s->isLoadingShown, m.coverShown ? 1 : 0);
        EXPECT_EQ(play.touchOn(), m.touchOn);
        EXPECT_EQ(s->stepIndex, m.step);
        EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), m.after >= 6 ? 1u : 0u);
        if (m.popupOpening) {
            EXPECT_EQ(s->popupLabel->getString(), "Tap to Eat...");
            EXPECT_TRUE(s->popupPanel->isVisible());
            EXPECT_TRUE(s->popupDim->isVisible());
        }
    }
    // The pop-up closes, touch comes back and the dish is ready to eat.
    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible(); }, 2));
    EXPECT_NEAR(h.now() - coverUp, 9.4, 2.0 / 60);
    EXPECT_TRUE(play.touchOn());
    EXPECT_EQ(h.audio().countEffect("pop_up_close.mp3"), 1u);
    EXPECT_FALSE(s->servedDish->isVisible());  // the picture of it is eaten instead
    EXPECT_EQ(s->smokeEffect, nullptr);        // the smoke left with the pan
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
}


// The oil pour as the child sees and hears it, by window: where the bottle is
// tipped, the pouring sound (twice at once, then after 1 s and 2 s), and the
// bottle leaving once the oil has spread.
class NoodlesMasaloOil : public MasaloPlayed<::testing::TestWithParam<Size>> {
protected:
    NoodlesMasaloOil() : MasaloPlayed(GetParam()) {}
};

TEST_P(NoodlesMasaloOil, BottleTipsOverThePanAndPoursForFourSeconds) {
    play.playUntil(S::kOil);
    ASSERT_FALSE(HasFailure());
    double hit = -1;
    std::vector<double> pours;  // when each "add_water.mp3" started, after the hit
    size_t heard = 0;
    play.onFrame = [&] {
        if (hit < 0 && s->stepIndex == S::kBusy) hit = h.now();
        for (; heard < h.audio().effects.size(); ++heard)
            if (h.audio().effects[heard].file == "add_water.mp3") pours.push_back(h.now() - hit);
    };
    ASSERT_TRUE(play.dragOnto(s->oilBottle, s->hitAreaTop, {0, 50}, [s = s] { return stepIs(s, S::kBusy); }));
    play.wait(0.5f);
    // Windows exactly 768, 1024 or 1536 wide tip it 20 lower; 2048 does not.
    const float y = play::Frame(h.window()).smallTablet() ? 460 : 480;
    EXPECT_EQ(s->oilBottle->getPosition(), s->BowlPoint(690, y));
    EXPECT_EQ(s->oilBottle->getRotation(), -80);
    ASSERT_TRUE(play.waitFor(S::kCapsicum, 8));
    play.onFrame = nullptr;
    const double kPourSounds[] = {0.5, 0.5, 1.5, 2.5};
    ASSERT_EQ(pours.size(), std::size(kPourSounds));
    for (size_t i = 0; i < pours.size(); ++i) EXPECT_NEAR(pours[i], kPourSounds[i], 1.5 / 60) << "pour sound " << i;
    EXPECT_FLOAT_EQ(s->panContents->getScale(), s->scaleMin);
    EXPECT_FALSE(s->oilStream->isVisible());
    EXPECT_NEAR(play.lastTimeOf(S::kCapsicum) - hit, 0.5 + 4.1 + 1.1, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloOil,
                         ::testing::Values(Size(1136, 640), Size(1024, 768), Size(2048, 1536), Size(1536, 2048)),
                         sizeName);

// A tool caught while it still slides in: where it is tipped over the pan, and when to look.
struct CatchCase {
    const char* name;
    int step;
    Sprite* S::*tool;
    Vec2 offset;
    int stepAfterHit;
    Vec2 tippedAt;  // design point (B)
    float lookAfter;
    float slideSeconds;
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloCatch : public MasaloPlayed<::testing::TestWithParam<CatchCase>> {};

TEST_P(NoodlesMasaloCatch, ToolCaughtWhileSlidingInStaysWithTheFinger) {
    const CatchCase& c = GetParam();
    play.playUntil(c.step, false);
    ASSERT_FALSE(HasFailure());
    const double slideStart = h.now();
    play.wait(0.15f);
    Sprite* tool = s->*c.tool;
    ASSERT_TRUE(play.touchOn());
    ASSERT_TRUE(play.dragOnto(tool, s->hitAreaTop, c.offset, [&] { return s->stepIndex == c.stepAfterHit; }, 0.3f));
    ASSERT_LT(h.now() - slideStart, c.slideSeconds) << "the tool was tipped before its slide would have ended";
    play.wait(c.lookAfter);
    EXPECT_EQ(tool->getPosition(), s->BowlPoint(c.tippedAt.x, c.tippedAt.y));
    // And the recipe goes on as usual.
    const int next = c.step == S::kCapsicum ? S::kGreenChili : c.step == S::kVinegar ? S::kSalt : S::kSpatula2;
    EXPECT_TRUE(play.waitFor(next, 10));
    EXPECT_TRUE(play.stuck().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, NoodlesMasaloCatch,
    ::testing::Values(
        CatchCase{"CapsicumBowl", S::kCapsicum, &S::paprikaBowl, {-50, 35}, S::kCapsicumTipped, {700, 535}, 0.3f, 0.95f},
        CatchCase{"VinegarSpoon", S::kVinegar, &S::spoon, {-200, -60}, S::kBusy, {817, 571}, 1.0f, 0.8f},
        CatchCase{"SaltBowl", S::kSalt, &S::saltBowl, {0, 100}, S::kSaltShaken, {677, 519}, 1.0f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// A tool held in the finger as soon as touch allows (often while it, or the bowl
// that comes with it, still slides in): the hand stays away and the tool stays put.
struct HoldCase {
    const char* name;
    int step;
    Sprite* S::*tool;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloHold : public MasaloPlayed<::testing::TestWithParam<HoldCase>> {};

TEST_P(NoodlesMasaloHold, ToolInTheFingerKeepsTheHandAway) {
    const HoldCase& c = GetParam();
    play.playUntil(c.step, false);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { return play.touchOn(); }, 3));
    Sprite* tool = s->*c.tool;
    const Vec2 from = play.centreOf(tool);
    h.down(from);
    ASSERT_FALSE(s->tutorialHand->isVisible());
    h.move(from + Vec2(1, 0));
    const Vec2 held = tool->getPosition();
    bool handSeen = false;
    for (int i = 0; i < 90; ++i) {
        h.move(from + Vec2(float(1 + i % 2), 0));
        handSeen = handSeen || s->tutorialHand->isVisible();
    }
    h.move(from + Vec2(1, 0));
    EXPECT_FALSE(handSeen);
    EXPECT_EQ(tool->getPosition(), held);
    h.up(from + Vec2(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, NoodlesMasaloHold,
    ::testing::Values(HoldCase{"OilBottle", S::kOil, &S::oilBottle},
                      HoldCase{"CapsicumBowl", S::kCapsicum, &S::paprikaBowl},
                      HoldCase{"GreenChiliBowl", S::kGreenChili, &S::greenChiliBowl},
                      HoldCase{"OnionBowl", S::kOnion, &S::onionBowl},
                      HoldCase{"Spatula", S::kSpatula, &S::spatula},
                      HoldCase{"Ketchup", S::kKetchup, &S::sauceBowl},
                      HoldCase{"SoySauce", S::kSoySauce, &S::soySauceBowl},
                      HoldCase{"VinegarSpoon", S::kVinegar, &S::spoon},
                      HoldCase{"SaltBowl", S::kSalt, &S::saltBowl},
                      HoldCase{"SpatulaAgain", S::kSpatula2, &S::spatula}),
    [](const auto& info) { return std::string(info.param.name); });

// The sauces and the salt in the pan keep their sizes beside one another on
// every window: each grows to its size times the window's scaleMin.
class NoodlesMasaloLayers : public MasaloPlayed<::testing::TestWithParam<Size>> {
protected:
    NoodlesMasaloLayers() : MasaloPlayed(GetParam()) {}
};

TEST_P(NoodlesMasaloLayers, TheSaucesAndTheSaltGrowWithTheWindowsScale) {
    play.playUntil(S::kSpatula2);
    ASSERT_FALSE(HasFailure());
    const float m = s->scaleMin;
    EXPECT_NEAR(s->panTomatoSauce->getScaleX(), 0.8f * m, 1e-4f);
    EXPECT_NEAR(s->panSoySauce->getScaleX(), m, 1e-4f);
    EXPECT_NEAR(s->panVinegar->getScaleX(), 0.6f * m, 1e-4f);
    EXPECT_NEAR(s->panSalt->getScaleX(), 0.85f * m, 1e-4f);
    EXPECT_NEAR(s->panContents->getScaleX(), m, 1e-4f);  // the oil they lie on
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloLayers, ::testing::ValuesIn(kMainWindows), sizeName);

// --- the eating

TEST_F(NoodlesMasaloAt, BitesWaitForTheDishToBeReady) {
    play.playUntil(S::kSecondCover);
    ASSERT_FALSE(HasFailure());
    const double coverUp = h.now();
    // Playing with the chopsticks just before the pop-up gives touch back during it.
    h.waitUntil([&] { return h.now() - coverUp >= 5.9; }, 7);
    play.tap(s->chopstickRight);
    h.waitUntil([&] { return h.now() - coverUp >= 7.0; }, 2);
    ASSERT_EQ(s->stepIndex, S::kEating);
    ASSERT_FALSE(s->captureTexture->isVisible());
    play.eatAll();
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eatSpot[n]->getTag(), 1) << "spot " << n;

    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible() && play.touchOn(); }, 4));
    play.tap(s->eatSpot[1]);
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 1u);
    EXPECT_EQ(s->eatSpot[1]->getTag(), 2);
    EXPECT_EQ(s->stepIndex, S::kEating);
}

class NoodlesMasaloEatAgain : public MasaloPlayed<::testing::TestWithParam<Size>> {
protected:
    NoodlesMasaloEatAgain() : MasaloPlayed(GetParam()) {}
};

TEST_P(NoodlesMasaloEatAgain, OnlyTheShownButtonTakesTheTap) {
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        play.eatAll();
        ASSERT_EQ(s->stepIndex, S::kEaten);
        EXPECT_EQ(s->eatSpot[8]->getTag(), 3);
        // Before it drops in, its place takes no tap (where that place is on the screen).
        const Vec2 parked = play.centreOf(s->eatAgainButton);
        if (parked.y > 0) {
            play.tapAt(parked);
            EXPECT_EQ(s->stepIndex, S::kEaten);
        }
        ASSERT_TRUE(h.waitUntil([&] { return s->eatAgainButton->isVisible(); }, 1));
        // It drops in from above the window, on a second meal as on the first.
        EXPECT_GE(s->eatAgainButton->getBoundingBox().getMinY(), h.window().height);
        // Caught while it slides, it stops and goes back up.
        play.wait(0.4f);
        play.tap(s->eatAgainButton);
        ASSERT_EQ(s->stepIndex, S::kEating);
        EXPECT_FALSE(s->eatAgainButton->isVisible());
        EXPECT_EQ(s->eatAgainButton->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(s->eatAgainButton->getPosition(), s->PlainPoint(568, 750));  // wholly above the window
        EXPECT_TRUE(s->captureTexture->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloEatAgain, ::testing::ValuesIn(kAllWindows), sizeName);

// --- the drop-down and stray touches

TEST_F(NoodlesMasaloAt, BackButtonLeavesForThePickerAfterAnInterstitial) {
    play.playUntil(S::kOil);
    ASSERT_FALSE(HasFailure());
    play.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
    h.wait(1.3f);
    play.tap(s->backButton);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);
    h.step(2);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

TEST(NoodlesMasalo, TouchesAnywhereAtAnyTimeNeverStopTheGame) {
    Harness h(Size(1136, 640), 7);
    auto* s = h.runLayer<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    uint64_t x = 88172645463325252ull;
    auto next = [&x] { x ^= x << 13; x ^= x >> 7; x ^= x << 17; return x; };
    // Anywhere but the drop-down's column, whose back button would end the play.
    auto point = [&] { return Vec2(float(230 + next() % 906), float(next() % 640)); };
    std::vector<int> seen{s->stepIndex};
    for (int i = 0; i < 400 && h.currentLayerName() == "NoodlesMasalo"; ++i) {
        switch (next() % 3) {
            case 0: h.tap(point()); break;
            case 1: h.drag(point(), point(), 0.3f); break;
            default: h.wait(float(next() % 100) / 100.0f); break;
        }
        if (h.currentLayerName() == "NoodlesMasalo" && seen.back() != s->stepIndex) seen.push_back(s->stepIndex);
    }
    ASSERT_EQ(h.currentLayerName(), "NoodlesMasalo");
    // Every value passed is one of the recipe's, and the game is not left locked:
    // with the fingers off, touch comes back on.
    for (int v : seen)
        EXPECT_NE(std::find(kExpectedSteps.begin(), kExpectedSteps.end(), v), kExpectedSteps.end()) << v;
    EXPECT_TRUE(h.waitUntil([s] { return s->isTouchEnabled(); }, 20)) << "locked at " << s->stepIndex;
    EXPECT_GT(seen.size(), 1u) << "the game never moved on";
}

}  // namespace
