// The first noodles scene, played by touch as a child would: from the picker's
// page 2 icon through the dough, the noodle machine, the boiling clock and the
// sifter to the hand-over to NoodlesMasalo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "play/noodles_play.h"
#include "play/layout_check.h"
#include "play/parking_watch.h"
#include "play/window_cases.h"
#include "scenes/noodles/noodles_masalo.h"

using namespace wok;
using namespace noodles_play;

namespace wok {
// Readable points in failure messages.
void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace wok

namespace {

const Size kWindows[] = {{1136, 640}, {2048, 1536}};

using recipe_play::sizeName;

// The values in order of play, as seen frame by frame. kDoughMade, kMachineOn
// and kPressedFlat are passed inside one handler (the last stirring move, the
// machine button's tap with its hand, the last press with its hand) and never
// last a frame.
const std::vector<int> kOrderOfPlay = {
    N::kLoading, N::kSpoonTap, N::kSpoonToFlour, N::kSpoonfulToBowl, N::kSpoonfulIn, N::kSpoonToFlour,
    N::kSpoonfulToBowl, N::kSpoonfulIn, N::kSaltComing, N::kSaltTap, N::kSaltDrag, N::kSalted, N::kEggTap,
    N::kCupTap, N::kCupDrag, N::kWatered, N::kStirrerTap, N::kStirring, N::kMachineComing, N::kDoughOut,
    N::kBall, N::kPressedOnce, N::kPressedTwice, N::kPressedThrice, N::kMachineButton, N::kDoughTap,
    N::kDoughDrag, N::kDoughIn, N::kNoodlesOut, N::kNoodlesDone, N::kStoveKnob, N::kPotIn, N::kPotCupTap,
    N::kPotCupDrag, N::kPotWatered, N::kDishIn, N::kDishTap, N::kDishDrag, N::kNoodlesInPot, N::kBoiling,
    N::kPotTap, N::kPotDrag, N::kPotPour, N::kWaterOut, N::kNoodlesJumped, N::kPotAway};

using play::kAllWindows;
using play::kMainWindows;

// Every place the scene parks a shown object off stage, on this window.
play::ParkingWatch parkingWatch(N* s, Size w) {
    auto d = [w](float x, float y) { return decorationPoint(w, x, y); };
    std::vector<Vec2> points{d(1750, 255), d(-550, 330), d(-600, 565), d(-600, 403)};
    for (float y : std::initializer_list<float>{175, 230, 245, 255, 274, 350, 355, 390, 460, 495, 497})
        points.push_back(d(N::kParkFarX, y));
    for (float y : std::initializer_list<float>{200, 280, 330, 350, 403}) points.push_back(d(-500, y));
    play::ParkingWatch watch(s, w, points);
    watch.ignore(s->background2);  // the sky above the table reaches down into the window
    return watch;
}

// On every window a patient child waits for each thing to come to rest; on the
// four main ones an eager child also touches it as soon as touch is on and it shows.
class NoodlesFullPlay : public ::testing::TestWithParam<play::PlayCase> {};

TEST_P(NoodlesFullPlay, FromThePickerToTheHandOverByTouchAlone) {
    const auto [window, eager] = GetParam();
    Harness h(window);
    Play play(h, eager);
    play.openFromPicker();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Whatever waits off stage stays wholly off the window.
    play::ParkingWatch parked = parkingWatch(play.scene(), window);
    parked.check();
    play.onFrame = [&parked] { parked.check(); };
    h.audio().clear();  // the picker's own button sound
    play.playTo(-1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    ASSERT_TRUE(play.until([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 8));
    h.wait(3);
    EXPECT_EQ(play.steps(), kOrderOfPlay);
    EXPECT_TRUE(play.stuck().empty()) << "touch stayed off at step " << play.stuck().front();
    // The loading cover is the scene's only phase change, with one interstitial.
    EXPECT_EQ(play.interstitialsBeforeHandOver(), 1);
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "NoodlesMasalo"), 1);
    EXPECT_EQ(h.switches().back(), "NoodlesMasalo");

    // What the child heard on the way.
    const std::vector<std::string> praise = {"Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3",
                                             "fantastic.mp3", "good_job_01.mp3", "nice.mp3", "Awesome.mp3",
                                             "perfect-04.mp3", "Superb.mp3", "well_done_01.mp3", "woow_01.mp3"};
    size_t praised = 0;
    for (const auto& e : h.audio().effects) praised += std::count(praise.begin(), praise.end(), e.file);
    EXPECT_EQ(praised, 4u) << "the second spoonful, the salt, the water in the bowl and in the pot";
    const std::pair<const char*, size_t> heard[] = {
        {"10 - tools selcet.mp3", 14}, {"add_powder.mp3", 2}, {"CuttingVeg.mp3", 1}, {"add_water.mp3", 6},
        {"next.mp3", 1},  {"button.mp3", 2}, {"ClockSound.mp3", 5}, {"BtnSound.mp3", 0},
    };
    for (const auto& [file, times] : heard) EXPECT_EQ(h.audio().countEffect(file), times) << file;
    EXPECT_GE(h.audio().countEffect("OvenSound.mp3"), 1u);
    EXPECT_TRUE(parked.nothingShowed());
}

INSTANTIATE_TEST_SUITE_P(Patient, NoodlesFullPlay,
                         ::testing::Combine(::testing::ValuesIn(kAllWindows), ::testing::Values(false)),
                         play::playCaseName);
INSTANTIATE_TEST_SUITE_P(Eager, NoodlesFullPlay,
                         ::testing::Combine(::testing::ValuesIn(kMainWindows), ::testing::Values(true)),
                         play::playCaseName);

// --- the tutorial hand at every invitation

struct HandHint {
    int step;
    float ax, ay, bx, by, t;
};
constexpr float kNoHand = 0;  // t of an invitation without a hand

// By invitation, in order of play (the spoon's two drags come twice); every loop's points
// by the decoration mapping, as the things it points at. A tap that picks a
// tool up leaves the hand running, so the drag after it shows the same loop.
const HandHint kHandHints[] = {
    {N::kSpoonTap, 820, 235, 895, 445, 1},
    {N::kSpoonToFlour, 820, 235, 895, 445, 1},
    {N::kSpoonfulToBowl, 873, 335, 485, 510, 1.3f},
    {N::kSpoonToFlour, 570, 515, 960, 320, 1.3f},
    {N::kSpoonfulToBowl, 873, 335, 485, 510, 1.3f},
    {N::kSaltTap, 875, 355, 470, 515, 1},
    {N::kSaltDrag, 875, 355, 470, 515, 1},
    {N::kEggTap, 815, 360, 755, 360, 0.6f},
    {N::kCupTap, 915, 360, 470, 535, 1.2f},
    {N::kCupDrag, 915, 360, 470, 535, 1.2f},
    {N::kStirrerTap, 0, 0, 0, 0, kNoHand},
    {N::kStirring, 0, 0, 0, 0, kNoHand},
    {N::kDoughOut, 205, 335, 490, 305, 1},
    {N::kPressedOnce, 400, 305, 460, 305, 0.6f},
    {N::kPressedTwice, 400, 305, 460, 305, 0.6f},
    {N::kPressedThrice, 400, 305, 460, 305, 0.6f},
    {N::kMachineButton, 730, 170, 670, 170, 0.6f},
    {N::kDoughTap, 500, 250, 845, 425, 1.2f},
    {N::kStoveKnob, 320, 160, 260, 160, 0.6f},
    {N::kPotCupTap, 915, 360, 350, 490, 1.2f},
    {N::kPotCupDrag, 915, 360, 350, 490, 1.2f},
    {N::kDishTap, 885, 230, 385, 445, 1.2f},
    {N::kDishDrag, 885, 230, 385, 445, 1.2f},
    {N::kPotTap, 385, 285, 765, 425, 1},
    {N::kPotDrag, 385, 285, 765, 425, 1},
};

class NoodlesHand : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesHand, AtEveryInvitationTheHandShowsTheWayOrIsGone) {
    Harness h(GetParam());
    Play play(h);
    play.openFromPicker();
    size_t next = 0;
    play.onInvited = [&](int step) {
        ASSERT_LT(next, std::size(kHandHints));
        const HandHint& hint = kHandHints[next++];
        ASSERT_EQ(hint.step, step);
        SCOPED_TRACE(::testing::Message() << "step " << step);
        N* s = play.scene();
        if (hint.t == kNoHand) {
            EXPECT_FALSE(s->hand->isVisible());
            return;
        }
        const Vec2 a = decorationPoint(h.window(), hint.ax, hint.ay), b = decorationPoint(h.window(), hint.bx, hint.by);
        // Watch one whole loop, there and back, frame by frame.
        float nearA = 1e9f, nearB = 1e9f, fastest = 0;
        bool shown = true;
        Vec2 last = s->hand->getPosition();
        for (int f = 0; f < int(2 * hint.t * 60) + 6; ++f) {
            play.frame();
            const Vec2 at = s->hand->getPosition();
            shown = shown && s->hand->isVisible();
            nearA = std::min(nearA, at.distance(a));
            nearB = std::min(nearB, at.distance(b));
            fastest = std::max(fastest, at.distance(last) * 60);
            last = at;
        }
        const float speed = a.distance(b) / hint.t;
        EXPECT_TRUE(shown);
        EXPECT_LT(nearA, speed / 60 + 0.5f) << "never at " << ::testing::PrintToString(a);
        EXPECT_LT(nearB, speed / 60 + 0.5f) << "never at " << ::testing::PrintToString(b);
        EXPECT_NEAR(fastest, speed, speed * 0.02f) << "one way should take " << hint.t << " s";
    };
    play.playTo(-1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(next, std::size(kHandHints));
    EXPECT_TRUE(play.until([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 8));
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesHand, ::testing::ValuesIn(kMainWindows), sizeName);

// --- where the kitchen stands on other windows

TEST(Noodles, TheKitchenIsLaidOutForTheWindow) {
    const Size windows[] = {
        {1136, 640},
        // Narrower: no shift, but a width of 1024 lifts every D point by 90 window points.
        {1024, 768},
        {1023, 768},
        // Wider: shifted right by 468 (scaleX - scaleMin), no lift.
        {2340, 1080},
        {2048, 1536},
    };
    for (const Size& window : windows) {
        SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
        Harness h(window);
        N* s = h.runLayer<N>();
        ASSERT_NE(s, nullptr);
        const play::Frame f(window);
        const Vec2 bowl = f.decorationLift90(468, 330);  // mixingBowl, at DecorPoint(468, 330)
        const Vec2 settings = f.G(55, 580);              // settingsButton, at PlainPoint(55, 580)
        EXPECT_NEAR(s->mixingBowl->getPosition().x, bowl.x, 0.02f);
        EXPECT_NEAR(s->mixingBowl->getPosition().y, bowl.y, 0.02f);
        EXPECT_NEAR(s->settingsButton->getPosition().x, settings.x, 0.02f);
        EXPECT_NEAR(s->settingsButton->getPosition().y, settings.y, 0.02f);
        // Until the cover goes, everything waits off screen with touch off.
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_GT(s->doughBowl->getPosition().x, window.width);
        EXPECT_GT(s->spoon->getPosition().x, window.width);
        EXPECT_LT(s->stove->getPosition().x, 0);
    }
}

// Every object at creation, where its row of the layout puts it, worked out
// here from the window size: by the decoration mapping (lift 90), per axis,
// at the window centre, or in its parent's own space.
using play::Place;
using play::Scale;
const play::LayoutRow<N> kLayout[] = {
    {"background1", &N::background1, Place::Centre, 0, 0, Scale::Stretched, 1, 1},
    {"background2", &N::background2, Place::Plain, 568, 855, Scale::Stretched, 1, 1},
    {"doughBowl", &N::doughBowl, Place::Scaled, 1700, 355, Scale::Min, 1, 1},
    {"doughBowlDough", &N::doughBowlDough, Place::Local, 242, 232, Scale::AsGiven, 1, 1},
    {"doughMix", &N::doughMix, Place::Scaled, 1700, 245, Scale::Min, 0.85f, 0.85f},
    {"flourBowlBack", &N::flourBowlBack, Place::Scaled, 1700, 245, Scale::Min, 1, 1},
    {"flourBowlFlour", &N::flourBowlFlour, Place::Local, 143, 123, Scale::AsGiven, 1, 1},
    {"flourBowlFront", &N::flourBowlFront, Place::Scaled, 1700, 245, Scale::Min, 1, 1},
    {"saltBowl", &N::saltBowl, Place::Scaled, 997, 310, Scale::Min, 1, 1},
    {"eggBox", &N::eggBox, Place::Scaled, 1700, 495, Scale::Min, 1.2f, 1.2f},
    {"waterCupBack", &N::waterCupBack, Place::Scaled, 1750, 255, Scale::Min, 1, 1},
    {"waterCupWater", &N::waterCupWater, Place::Local, 70, 109, Scale::AsGiven, 1, 1},
    {"waterCupFront", &N::waterCupFront, Place::Scaled, 1750, 255, Scale::Min, 1, 1},
    {"waterStream", &N::waterStream, Place::Local, -89, 180, Scale::AsGiven, 1, 1},
    {"spoon", &N::spoon, Place::Scaled, 1700, 175, Scale::Min, 0.7f, 0.7f},
    {"spoonFlour", &N::spoonFlour, Place::Local, 80, 80, Scale::AsGiven, 0, 0},
    {"mixingBowl", &N::mixingBowl, Place::Scaled, 468, 330, Scale::Min, 1, 1},
    {"bowlFlour", &N::bowlFlour, Place::Local, 238, 242, Scale::AsGiven, 0, 0},
    {"bowlSalt", &N::bowlSalt, Place::Local, 236, 242, Scale::AsGiven, 0, 0},
    {"bowlEgg", &N::bowlEgg, Place::Local, 254, 176, Scale::AsGiven, 1, 1},
    {"egg", &N::egg, Place::Scaled, 930, 350, Scale::Min, 1, 1},
    {"bowlWater", &N::bowlWater, Place::Local, 238, 242, Scale::AsGiven, 0, 0},
    {"stirrer", &N::stirrer, Place::Scaled, 1700, 350, Scale::Min, 1.2f, 1.2f},
    {"machineBack", &N::machineBack, Place::Scaled, 1700, 350, Scale::Min, 1, 1},
    {"machineFront", &N::machineFront, Place::Scaled, 1700, 350, Scale::Min, 1, 1},
    {"machineButton", &N::machineButton, Place::Local, 128, 70, Scale::AsGiven, 1, 1},
    {"noodleDish", &N::noodleDish, Place::Scaled, -500, 350, Scale::Min, 1, 1},
    {"dishNoodles", &N::dishNoodles, Place::Local, 152, 82, Scale::AsGiven, 0, 0},
    {"machineNoodles", &N::machineNoodles, Place::Scaled, 695, 351, Scale::Min, 1, 1},
    {"stove", &N::stove, Place::Scaled, -500, 200, Scale::Min, 1, 1},
    {"stoveFlame", &N::stoveFlame, Place::Local, 166, 175, Scale::AsGiven, 1, 1},
    {"stoveKnob", &N::stoveKnob, Place::Local, 167, 50, Scale::AsGiven, 1, 1},
    {"panBack", &N::panBack, Place::Scaled, -600, 403, Scale::Min, 0.85f, 0.85f},
    {"panNoodlesA", &N::panNoodlesA, Place::Local, 358, 125, Scale::AsGiven, 0, 0},
    {"panNoodlesB", &N::panNoodlesB, Place::Local, 356, 120, Scale::AsGiven, 0, 0},
    {"panFront", &N::panFront, Place::Scaled, -600, 403, Scale::Min, 0.85f, 0.85f},
    {"boilPanBack", &N::boilPanBack, Place::Scaled, 1700, 230, Scale::Min, 1, 1},
    {"boilPanNoodles", &N::boilPanNoodles, Place::Local, 67, 127, Scale::AsGiven, 0, 0},
    {"boilPanFront", &N::boilPanFront, Place::Scaled, 1700, 230, Scale::Min, 1, 1},
    {"sifterBack", &N::sifterBack, Place::Scaled, 1700, 230, Scale::Min, 0.95f, 0.95f},
    {"sifterNoodles", &N::sifterNoodles, Place::Local, 199, 104, Scale::AsGiven, 1, 1},
    {"sifterFront", &N::sifterFront, Place::Scaled, 1700, 230, Scale::Min, 0.95f, 0.95f},
    {"timerSprite", &N::timerSprite, Place::Scaled, 790, 200, Scale::Min, 1, 1},
    {"hitAreaTop", &N::hitAreaTop, Place::Scaled, 466, 495, Scale::Min, 1, 0.7f},
    {"hitAreaCentre", &N::hitAreaCentre, Place::Scaled, 720, 390, Scale::Min, 1.5f, 1.5f},
    {"hitAreaRight", &N::hitAreaRight, Place::Scaled, 935, 345, Scale::Min, 1, 1},
    {"hitAreaBowl", &N::hitAreaBowl, Place::Scaled, 468, 330, Scale::Min, 0.6f, 0.6f},
    {"hand", &N::hand, Place::Scaled, 800, 235, Scale::Min, 1, 1},
    {"settingsButton", &N::settingsButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"backButton", &N::backButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"musicButton", &N::musicButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"likeButton", &N::likeButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"shareButton", &N::shareButton, Place::Plain, 55, 580, Scale::Min, 1, 1},
    {"loadingBackground", &N::loadingBackground, Place::Plain, 568, 320, Scale::Stretched, 1, 1},
};

class NoodlesLayout : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesLayout, EveryObjectStandsWhereItsRowPutsIt) {
    const Size w = GetParam();
    Harness h(w);
    N* s = h.runLayer<N>();
    ASSERT_NE(s, nullptr);
    play::expectLaidOut(*s, w, kLayout, play::kDecorationLift90);
}

// The reference window, a tablet (lifted 90), two relatively wide windows
// (shifted right) and a relatively tall one that is lifted too.
INSTANTIATE_TEST_SUITE_P(Windows, NoodlesLayout,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1704, 640),
                                           Size(1024, 768)),
                         sizeName);

// A Noodles scene opened from the picker on the window and played by the
// script (a fixture; T is its gtest base): the harness, the play, the scene.
template <class T = ::testing::Test>
class NoodlesPlayed : public T {
protected:
    explicit NoodlesPlayed(Size window = {1136, 640}) : h(window) {}
    // From the picker, the scripted moves until the scene waits at `step`.
    void openAndPlayTo(int step) {
        play.openFromPicker();
        play.playTo(step);
        s = play.scene();
    }
    Harness h;
    Play play{h};
    N* s = nullptr;
};
// On the designed window and on a tablet.
class NoodlesAt : public NoodlesPlayed<> {};
class NoodlesOnATablet : public NoodlesPlayed<> {
protected:
    NoodlesOnATablet() : NoodlesPlayed(Size(2048, 1536)) {}
};

// --- the cover and the first step

TEST(Noodles, CoverHoldsTouchOffForFiveSecondsThenTheBowlsComeIn) {
    Harness h;
    Play play(h);
    play.openFromPicker();
    N* s = play.scene();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loadingBackground->isVisible());
    EXPECT_FALSE(s->isTouchEnabled());
    play.wait(4.9f);
    EXPECT_EQ(s->stepIndex, N::kLoading);
    EXPECT_TRUE(s->loadingTitle->isVisible());
    play.wait(0.2f);
    EXPECT_EQ(s->stepIndex, N::kSpoonTap);
    EXPECT_FALSE(s->loadingBackground->isVisible());
    EXPECT_FALSE(s->loadingTitle->isVisible());
    // The spoon arrives with the hand; touch comes on with it.
    EXPECT_TRUE(play.await(N::kSpoonTap, s->spoon, 3));
    EXPECT_TRUE(s->hand->isVisible());
}

// --- flour: two spoonfuls, the second without a tap

TEST_F(NoodlesAt, TwoSpoonfulsTheSecondWithoutATap) {
    openAndPlayTo(N::kSpoonToFlour);
    EXPECT_EQ(s->flourBowlFlour->getTag(), 1);
    // Each scoop leaves less flour in its bowl.
    struct Left { float scale; Vec2 at; };
    const Left left[] = {{0.9f, {138, 118}}, {0.75f, {138, 108}}};
    int scoops = 0;
    play.onInvited = [&](int step) {
        if (step != N::kSpoonfulToBowl) return;
        ASSERT_LT(scoops, 2);
        EXPECT_NEAR(s->flourBowlFlour->getScale(), left[scoops].scale, 1e-4);
        EXPECT_EQ(s->flourBowlFlour->getPosition(), left[scoops].at);
        EXPECT_TRUE(s->spoonFlour->isVisible());
        ++scoops;
    };
    play.playTo(N::kSaltTap);
    EXPECT_EQ(scoops, 2);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(s->flourBowlFlour->getTag(), 3);
    EXPECT_EQ(s->bowlFlour->getTag(), 3);
    const std::vector<int> flour = {N::kSpoonToFlour, N::kSpoonfulToBowl, N::kSpoonfulIn, N::kSpoonToFlour, N::kSpoonfulToBowl, N::kSpoonfulIn, N::kSaltComing, N::kSaltTap};
    auto from = std::find(play.steps().begin(), play.steps().end(), N::kSpoonToFlour);
    EXPECT_EQ(std::vector<int>(from, play.steps().end()), flour);
    EXPECT_NEAR(s->bowlFlour->getScale(), 0.8f, 1e-4);
}

TEST_F(NoodlesOnATablet, TheSpoonFollowsTheFingerAndTakesFlourOnlyAtTheFlourBowl) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kSpoonToFlour));
    // A tap on the spoon once it is picked up changes nothing.
    play.tap(s->spoon);
    EXPECT_EQ(s->stepIndex, N::kSpoonToFlour);
    const Vec2 away[] = {s->DecorPoint(150, 120), s->DecorPoint(300, 560), s->DecorPoint(600, 100)};
    play.down(play.view(away[0]));
    for (Vec2 p : away) {
        play.move(play.view(p));
        const Vec2 want = p + Vec2(-80, 0) * s->scaleMin;
        EXPECT_NEAR(s->spoon->getPosition().distance(want), 0, 0.01f);
    }
    play.up(play.view(away[2]));
    EXPECT_EQ(s->stepIndex, N::kSpoonToFlour);
    EXPECT_EQ(s->flourBowlFlour->getTag(), 1);
    EXPECT_EQ(s->spoonFlour->getScale(), 0);
    EXPECT_TRUE(s->isTouchEnabled());
    // Carried on to the flour afterwards, it scoops as usual.
    EXPECT_TRUE(play.dragOnto(s->spoon, s->spoon, worldCentre(s->flourBowlBack)));
    EXPECT_EQ(s->stepIndex, N::kSpoonfulToBowl);
}

// --- the salt: what the child sees and hears while it pours

TEST_F(NoodlesOnATablet, TheSaltPoursWithItsSoundsAndBurstsThenTheEggBoxComes) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kSaltDrag));
    h.audio().clear();
    ASSERT_TRUE(play.dragOnto(s->saltBowl, s->saltBowl, s->DecorPoint(470, 515)));
    ASSERT_EQ(s->stepIndex, N::kSalted);
    const double t0 = play.droppedAt;

    struct Burst { wok::Ptr<ParticleSystem> ps; double from, to; };
    std::vector<Burst> bursts;
    std::vector<wok::Ptr<Node>> earlier;  // the flour's burst may still be fading
    for (Node* c : s->getChildren())
        if (dynamic_cast<ParticleSystem*>(c)) earlier.push_back(c);
    std::vector<std::pair<std::string, double>> heard;
    double touchBack = -1, eggBoxAt = -1;
    while (h.now() - t0 < 5.5) {
        play.frame();
        const double t = h.now() - t0;
        for (Node* c : s->getChildren()) {
            auto* ps = dynamic_cast<ParticleSystem*>(c);
            if (!ps || std::any_of(earlier.begin(), earlier.end(), [&](const auto& e) { return e.get() == c; }))
                continue;
            auto it = std::find_if(bursts.begin(), bursts.end(), [&](const Burst& b) { return b.ps.get() == ps; });
            if (it == bursts.end()) bursts.push_back({ps, t, t});
            else it->to = t;
        }
        while (heard.size() < h.audio().effects.size()) heard.push_back({h.audio().effects[heard.size()].file, t});
        if (touchBack < 0 && s->isTouchEnabled()) touchBack = t;
        if (eggBoxAt < 0 && s->stepIndex == N::kEggTap) eggBoxAt = t;
    }
    const double frame = 1.5 / 60;
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0].ps->getFile(), "flour.plist");
    EXPECT_NEAR(bursts[0].from, 0.15, frame);
    EXPECT_EQ(bursts[0].ps->getPosition(), s->DecorPoint(589, 493));
    EXPECT_EQ(bursts[1].ps->getFile(), "explosion_0.plist");
    EXPECT_NEAR(bursts[1].from, 0.15 + 2.5, frame);
    EXPECT_EQ(bursts[1].ps->getPosition(), s->DecorPoint(470, 329));
    for (const Burst& b : bursts) EXPECT_NEAR(b.to - b.from, 2.0, frame) << b.ps->getFile();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, "add_powder.mp3");
    EXPECT_NEAR(heard[0].second, 0.15, frame);
    EXPECT_EQ(heard[1].first, "add_powder.mp3");
    EXPECT_NEAR(heard[1].second, 0.65, frame);
    EXPECT_NEAR(heard[2].second, 2.65, frame);  // the praise
    // Touch stays off while the bowl pours and leaves and while the egg box comes in.
    EXPECT_NEAR(eggBoxAt, 4.3, frame);
    EXPECT_NEAR(touchBack, 4.3 + 0.8, frame);
    EXPECT_FALSE(s->saltBowl->isVisible());
    EXPECT_EQ(s->stepIndex, N::kEggTap);
    EXPECT_EQ(s->eggBox->getPosition(), s->DecorPoint(930, 355));
    EXPECT_NEAR(s->bowlSalt->getScale(), 0.85f, 1e-4);
}

// --- stirring: exactly 100 moves over the bowl

struct StirCase {
    const char* name;
    std::vector<int> bursts;  // moves over the bowl, with a move off the bowl between bursts
};

class NoodlesStirring : public NoodlesPlayed<::testing::TestWithParam<StirCase>> {};

TEST_P(NoodlesStirring, TheDoughIsDoneAtTheHundredthMoveOverTheBowl) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kStirring));
    const auto& bursts = GetParam().bursts;
    play.stirDown();
    int moves = 0;
    for (size_t b = 0; b < bursts.size(); ++b) {
        if (b > 0) {
            play.stirMoves(1, false);
            // Off the bowl the spin pauses and the count stays.
            EXPECT_EQ(s->stirCount, moves * N::kStirsPerMove);
            EXPECT_EQ(s->mixingBowl->getNumberOfRunningActions(), 0u);
            EXPECT_EQ(s->stepIndex, N::kStirring);
        }
        const int last = bursts[b];
        play.stirMoves(last - 1);
        moves += last - 1;
        // Back over the bowl, it spins again.
        if (last > 1) {
            EXPECT_GT(s->mixingBowl->getNumberOfRunningActions(), 0u);
        }
        EXPECT_EQ(s->stepIndex, N::kStirring) << "done after only " << moves << " moves";
        play.stirMoves(1);
        ++moves;
    }
    play.stirUp();
    EXPECT_EQ(moves, 100);
    EXPECT_EQ(s->stirCount, N::kDoughDone);
    EXPECT_EQ(s->stepIndex, N::kMachineComing);
    EXPECT_TRUE(s->doughBowlDough->isVisible());
    EXPECT_FALSE(s->bowlFlour->isVisible());
    // Further moves change nothing.
    play.stirDown();
    play.stirMoves(5);
    play.stirUp();
    EXPECT_EQ(s->stirCount, N::kDoughDone);
}

INSTANTIATE_TEST_SUITE_P(Bursts, NoodlesStirring,
                         ::testing::Values(StirCase{"OneGo", {100}}, StirCase{"HalfAndHalf", {50, 50}},
                                           StirCase{"NinetyNineThenOne", {99, 1}},
                                           StirCase{"ManyVisits", {10, 25, 1, 30, 34}}),
                         [](const ::testing::TestParamInfo<StirCase>& i) { return std::string(i.param.name); });

TEST_F(NoodlesAt, NinetyNineStirsAreNotEnough) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kStirring));
    play.stirDown();
    play.stirMoves(99);
    play.stirUp();
    play.wait(3);
    EXPECT_EQ(s->stepIndex, N::kStirring);
    EXPECT_EQ(s->stirCount, 198);
    EXPECT_FALSE(s->doughBowlDough->isVisible());
    // Picking the stirring up again later finishes it with one move.
    play.stirDown();
    play.stirMoves(1);
    play.stirUp();
    EXPECT_EQ(s->stepIndex, N::kMachineComing);
}

// --- the dough ball: tap or drag it (kBall), then three presses

struct BallCase {
    const char* name;
    bool drag;
};

class NoodlesDoughBall : public NoodlesPlayed<::testing::TestWithParam<std::tuple<Size, BallCase>>> {
protected:
    NoodlesDoughBall() : NoodlesPlayed(std::get<0>(GetParam())) {}
};

TEST_P(NoodlesDoughBall, TapOrDragLeavesTheBowlThenThreePressesFlattenIt) {
    const auto [window, ball] = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kDoughOut));
    if (ball.drag) {
        ASSERT_TRUE(play.dragOnto(s->doughBowlDough, s->doughMix, s->PlainPoint(490, 305)));
        EXPECT_EQ(s->doughMix->getPosition(), s->DecorPoint(490, 305));
    } else {
        play.tap(s->doughBowlDough);
        ASSERT_EQ(s->stepIndex, N::kBall);
        EXPECT_EQ(s->doughMix->getPosition(), s->DecorPoint(180, 330));
        play.wait(0.5f);
        play.tap(s->doughMix);
    }
    ASSERT_EQ(s->stepIndex, N::kPressedOnce);
    for (int press : {N::kPressedTwice, N::kPressedThrice, N::kMachineButton}) {
        play.wait(0.4f);
        play.tap(s->doughMix);
        EXPECT_EQ(s->stepIndex, press);
    }
    play.wait(0.5f);
    // The presses end at the art's own sizes, times the window's scaleMin.
    EXPECT_NEAR(s->doughMix->getScaleX(), 0.3f * s->scaleMin, 1e-4);
    EXPECT_NEAR(s->doughMix->getScaleY(), 0.8f * s->scaleMin, 1e-4);
    // The hand now points at the machine's button.
    EXPECT_TRUE(s->hand->isVisible());

    // Into the machine: the dough keeps its pressed width and stretches as it sinks.
    play.skipTo(N::kMachineButton);
    play.playTo(N::kDoughTap);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(play.dragOnto(s->doughMix, s->doughMix, s->DecorPoint(860, 430)));
    ASSERT_EQ(s->stepIndex, N::kDoughIn);
    EXPECT_NEAR(s->doughMix->getScaleX(), 0.3f * s->scaleMin, 0.02f);
    EXPECT_EQ(s->doughMix->getLocalZOrder(), 2);
    play.wait(1.45f);
    EXPECT_NEAR(s->doughMix->getScaleX(), 0.3f * s->scaleMin, 0.02f);
    EXPECT_NEAR(s->doughMix->getScaleY(), 0.7f * s->scaleMin, 0.02f);
    play.wait(0.1f);
    EXPECT_FALSE(s->doughMix->isVisible());
    EXPECT_EQ(s->stepIndex, N::kNoodlesOut);
}

INSTANTIATE_TEST_SUITE_P(Ways, NoodlesDoughBall,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::Values(BallCase{"Tap", false}, BallCase{"Drag", true})),
                         [](const ::testing::TestParamInfo<std::tuple<Size, BallCase>>& i) {
                             const Size w = std::get<0>(i.param);
                             return std::string(std::get<1>(i.param).name) + "_" + std::to_string(int(w.width));
                         });

// --- the egg

TEST_F(NoodlesOnATablet, TheEggCracksIntoTheBowlAndTheCupArrivesInTheSameStep) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kEggTap));
    play.tap(s->eggBox);
    EXPECT_EQ(s->stepIndex, N::kCupTap);
    EXPECT_EQ(s->eggBox->getFileName(), "burger_screen1_item61.png");
    play.wait(2.6f);
    EXPECT_EQ(s->stepIndex, N::kCupTap);
    EXPECT_TRUE(s->bowlEgg->isVisible());
    // The yolk sits in the bowl at the art's own size: on the window it goes
    // with scaleMin, as everything else does.
    EXPECT_NEAR(s->bowlEgg->getScale() * s->mixingBowl->getScale(), s->scaleMin, 1e-4);
    EXPECT_TRUE(play.await(N::kCupTap, s->waterCupBack, 3));
    EXPECT_EQ(s->waterCupBack->getPosition(), s->DecorPoint(930, 355));
}

// --- the machine's hum

TEST_F(NoodlesAt, TheMachineHumsEveryFiveSecondsUntilTheStoveComes) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kMachineButton));
    const std::string hum = "OvenSound.mp3";
    EXPECT_EQ(h.audio().countEffect(hum), 0u);
    play.tap(s->machineButton);
    EXPECT_EQ(s->stepIndex, N::kDoughTap);
    EXPECT_EQ(h.audio().countEffect(hum), 1u);
    EXPECT_EQ(s->machineButton->getFileName(), "Noodles_Machine_BT1.png");
    play.wait(5.05f);
    EXPECT_EQ(h.audio().countEffect(hum), 2u);
    play.skipTo(N::kDoughTap);
    play.playTo(N::kStoveKnob);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const size_t hums = h.audio().countEffect(hum);
    EXPECT_GE(hums, 2u);
    EXPECT_GT(h.audio().stopAllCount, 0);
    // The player may take their time at the stove: no more hum.
    play.wait(12);
    EXPECT_EQ(s->stepIndex, N::kStoveKnob);
    EXPECT_EQ(h.audio().countEffect(hum), hums);
}

// --- the boiling clock

TEST_F(NoodlesAt, TheClockCountsFromEightToZeroOneTickASecondWithItsSound) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kDishDrag));
    ASSERT_TRUE(play.dragOnto(s->noodleDish, s->noodleDish, s->PlainPoint(385, 445)));
    EXPECT_FALSE(s->isTouchEnabled());

    std::vector<std::string> shown;
    std::vector<double> at;
    std::vector<size_t> sounds;
    for (int f = 0; f < 15 * 60 && s->stepIndex != N::kPotTap; ++f) {
        play.frame();
        if (s->timerLabel->isVisible() && (shown.empty() || shown.back() != s->timerLabel->getString())) {
            shown.push_back(s->timerLabel->getString());
            at.push_back(h.now());
            sounds.push_back(h.audio().countEffect("ClockSound.mp3"));
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:08", "00:06", "00:04", "00:02", "00:00"}));
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 1.0, 1.5 / 60);
    EXPECT_EQ(sounds, (std::vector<size_t>{1, 2, 3, 4, 5}));
    // The sixth tick ends the boiling, silently, and the clock goes away.
    EXPECT_EQ(h.audio().countEffect("ClockSound.mp3"), 5u);
    EXPECT_FALSE(s->timerSprite->isVisible());
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_EQ(s->panBack->getPosition(), s->DecorPoint(326, 303));
}

// --- the pour over the sifter, also inside one very long frame

class NoodlesLongFrame : public NoodlesPlayed<::testing::TestWithParam<float>> {};

TEST_P(NoodlesLongFrame, TheDrainingCallBacksComeInTheirTimeOrder) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kPotDrag));
    // The drop, then one frame of several seconds while the finger is up.
    const int before = s->stepIndex;
    const Vec2 start = h.viewPointOf(s->panBack);
    play.down(start);
    const Vec2 sifter = worldCentre(s->sifterBack);
    const Vec2 to = play.view(sifter);
    for (int i = 1; i <= 40 && s->stepIndex == before; ++i)
        h.move(start + (to - start) * (float(i) / 40));
    ASSERT_EQ(s->stepIndex, N::kPotPour);
    wok::TouchDispatcher::instance().touchesEnded({{0, to}});
    h.frame(GetParam());
    play.note();
    EXPECT_EQ(s->stepIndex, N::kPotAway);
    EXPECT_EQ(s->panBack->getLocalZOrder(), 3);
    EXPECT_EQ(s->panFront->getLocalZOrder(), 2);
    EXPECT_FALSE(s->pourStream->isVisible());
    EXPECT_TRUE(s->sifterNoodles->isVisible());
    EXPECT_FALSE(s->panNoodlesA->isVisible());
    ASSERT_TRUE(play.until([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 3));
    h.wait(2);
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "NoodlesMasalo"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seconds, NoodlesLongFrame, ::testing::Values(3.96f, 4.5f, 5.0f, 5.5f, 6.0f),
                         [](const ::testing::TestParamInfo<float>& i) {
                             return std::to_string(int(i.param * 100)) + "cs";
                         });

TEST_F(NoodlesAt, AfterThePourTouchStaysOnAndNothingMoves) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kPotDrag));
    ASSERT_TRUE(play.dragOnto(s->panBack, s->panBack, worldCentre(s->sifterBack)));
    EXPECT_EQ(s->stepIndex, N::kPotPour);
    EXPECT_TRUE(s->isTouchEnabled());
    const Vec2 pan = s->panBack->getPosition();
    play.down(h.viewPointOf(s->background1));
    play.move(h.viewPointOf(s->background1) + Vec2(40, 40));
    play.up(h.viewPointOf(s->background1));
    EXPECT_EQ(s->panBack->getPosition(), pan);
    ASSERT_TRUE(play.until([&] { return s->stepIndex == N::kWaterOut; }, 3.5f));
    play.tap(s->panBack);
    play.tap(s->sifterBack);
    EXPECT_EQ(s->stepIndex, N::kWaterOut);
}

// --- a tool picked up while it still slides in

TEST_F(NoodlesAt, ACupTakenWhileItSlidesInPoursWhereItIsDropped) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(N::kStoveKnob));
    play.tap(s->stoveKnob);
    ASSERT_TRUE(play.until([&] { return s->stepIndex == N::kPotCupTap; }, 5));
    // Touch is on while the refilled cup is still on its way in: a quick child
    // grabs it as soon as it shows and pours before it would have arrived.
    ASSERT_TRUE(play.until([&] { return worldCentre(s->waterCupBack).x < h.window().width - 50; }, 1));
    ASSERT_GT(s->waterCupBack->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(s->isTouchEnabled());
    play.tap(s->waterCupBack);
    ASSERT_EQ(s->stepIndex, N::kPotCupDrag);
    ASSERT_TRUE(play.dragOnto(s->waterCupBack, s->waterCupBack, s->DecorPoint(350, 490), 0.1f));
    EXPECT_EQ(s->stepIndex, N::kPotWatered);
    play.wait(1);
    EXPECT_EQ(s->waterCupBack->getPosition(), s->DecorPoint(480, 590));
    EXPECT_EQ(s->waterCupFront->getPosition(), s->DecorPoint(480, 590));
    play.skipTo(N::kDishTap);
    play.playTo(-1);
    EXPECT_TRUE(play.until([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 8));
}

// --- the drop-down at any step

class NoodlesMenu : public NoodlesPlayed<::testing::TestWithParam<int>> {};

TEST_P(NoodlesMenu, LikeShareAndMusicWorkAndTheRecipeGoesOn) {
    const int step = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(step));
    auto openMenu = [&] {
        play.tap(s->settingsButton);
        EXPECT_EQ(s->isMenuOpen, 1);
        play.wait(1.25f);
        EXPECT_TRUE(s->isTouchEnabled());
    };
    auto closed = [&] {
        EXPECT_EQ(s->isMenuOpen, 0);
        play.wait(1.55f);
        EXPECT_TRUE(s->isTouchEnabled());
        EXPECT_EQ(s->likeButton->getPosition(), s->settingsButton->getPosition());
    };

    openMenu();
    play.tap(s->likeButton);
    EXPECT_EQ(h.countHostCalls("RateGame"), 1u);
    closed();
    openMenu();
    play.tap(s->shareButton);
    EXPECT_EQ(h.countHostCalls("Share"), 1u);
    closed();
    const bool soundOn = Settings::instance().getBool("SoundOn", false);
    openMenu();
    play.tap(s->musicButton);
    EXPECT_EQ(Settings::instance().getBool("SoundOn", false), !soundOn);
    EXPECT_EQ(s->musicButton->getFileName(), soundOn ? "BT_Off_Music.png" : "bt_music_on.png");
    closed();
    EXPECT_EQ(s->stepIndex, step);

    play.playTo(-1);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(play.until([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 8));
    EXPECT_TRUE(play.stuck().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, NoodlesMenu,
                         ::testing::Values(N::kSpoonTap, N::kSpoonToFlour, N::kSpoonfulToBowl, N::kSaltDrag, N::kCupTap, N::kCupDrag, N::kStirring, N::kDoughOut, N::kPressedOnce, N::kMachineButton, N::kDoughTap, N::kStoveKnob, N::kPotCupDrag, N::kDishDrag, N::kPotTap, N::kPotDrag),
                         [](const ::testing::TestParamInfo<int>& i) { return "Step" + std::to_string(i.param); });

class NoodlesBack : public NoodlesPlayed<::testing::TestWithParam<int>> {
protected:
    NoodlesBack() : NoodlesPlayed(Size(2048, 1536)) {}
};

TEST_P(NoodlesBack, BackAsksForAnInterstitialAndReturnsToThePicker) {
    ASSERT_NO_FATAL_FAILURE(openAndPlayTo(GetParam()));
    const size_t ads = h.countHostCalls("IntertialCall");
    play.tap(s->settingsButton);
    play.wait(1.25f);
    play.tap(s->backButton);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), ads + 1);
    h.step(2);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    EXPECT_EQ(NEXT, 2);
}

INSTANTIATE_TEST_SUITE_P(Steps, NoodlesBack, ::testing::Values(N::kSpoonTap, N::kStirring, N::kStoveKnob, N::kPotTap),
                         [](const ::testing::TestParamInfo<int>& i) { return "Step" + std::to_string(i.param); });

TEST_F(NoodlesAt, WithTheMenuClosedTheStackOnlyOpensIt) {
    openAndPlayTo(N::kSpoonTap);
    play.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_EQ(h.countHostCalls("RateGame") + h.countHostCalls("Share"), 0u);
    EXPECT_EQ(h.currentLayerName(), "Noodles");
    // A second tap while the buttons fan out is not heard.
    play.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
}

// --- wild touches never crash and never skip a step

TEST(Noodles, TouchesAnywhereAtAnyTimeLeaveTheStepsInOrder) {
    Harness h(Size(2048, 1536));
    Play play(h);
    play.openFromPicker();
    N* s = play.scene();
    const Size w = h.window();
    // A child taps and scribbles all over the screen while the cover is up and
    // after it, for a while, but never on the drop-down.
    uint32_t r = 12345;
    auto rnd = [&r](float lo, float hi) {
        r = r * 1103515245u + 12345u;
        return lo + (hi - lo) * float((r >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 400 && play.scene() == s; ++i) {
        Vec2 v(rnd(0.2f * w.width, w.width), rnd(0, w.height));
        play.down(v);
        play.move(v + Vec2(rnd(-80, 80), rnd(-80, 80)));
        play.up(v);
    }
    ASSERT_EQ(play.scene(), s);
    EXPECT_GT(play.steps().size(), 2u);
    for (size_t i = 1; i < play.steps().size(); ++i) {
        const auto& st = play.steps();
        const auto here = std::find(kOrderOfPlay.begin(), kOrderOfPlay.end(), st[i - 1]);
        ASSERT_NE(here, kOrderOfPlay.end());
        EXPECT_NE(std::find(here, kOrderOfPlay.end(), st[i]), kOrderOfPlay.end())
            << st[i - 1] << " went to " << st[i];
    }
}

}  // namespace
