// The Manchurian recipe, played by touch as a child would: from the picker's
// page 3 icon through the vegetables and flours, six dough balls, two frying
// batches, the gravy, the slurry, serving and eating, to the end menu and
// eating again. Then the behaviours a child notices on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/pixels.h"
#include "play/headless_gl.h"
#include "play/manchurian_play.h"
#include "play/window_cases.h"

using namespace wok;
using namespace manchurian_play;

namespace {

// --- the whole recipe

// On every window a patient child waits for the hand at each step; on the
// four main ones an eager child also touches each tool as soon as its step
// lets it.
class ManchurianFullPlay : public ::testing::TestWithParam<play::PlayCase> {};

TEST_P(ManchurianFullPlay, EveryStepByTouchFromThePickerToTheEndMenuAndEatingAgain) {
    const auto [window, eager] = GetParam();
    Harness h(window);
    M* s = startFromPicker(h);
    ASSERT_NE(s, nullptr) << h.currentLayerName();
    const size_t callsBefore = h.hostCalls().size();  // the picker's own (banner)
    Cook cook(h, s, eager);
    // Whatever waits off stage stays wholly off the window, from the first frame to the last.
    play::ParkingWatch parked = parkingWatch(s, window);
    cook.onFrame = [&parked] { parked.check(); };
    parked.check();
    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, M::kEaten);
    EXPECT_EQ(s->isMenuOpen, 1);  // the end menu
    ASSERT_TRUE(cook.until([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(touchOn(s));
    cook.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, M::kServe);
    EXPECT_TRUE(s->captureTexture->isVisible());
    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, M::kEaten);
    cook.wait(2);

    EXPECT_EQ(cook.steps(), expectedSteps());
    EXPECT_TRUE(cook.stuck().empty()) << ::testing::PrintToString(cook.stuck());
    // One interstitial, asked as the frying phase begins; no other phase asks.
    const std::vector<std::pair<std::string, int>> recipeCalls = cook.hostRequests();
    EXPECT_EQ(h.hostCalls().size() - callsBefore, recipeCalls.size());
    ASSERT_EQ(recipeCalls.size(), 1u) << ::testing::PrintToString(h.hostCalls());
    EXPECT_EQ(recipeCalls[0].first, "IntertialCall");
    EXPECT_EQ(recipeCalls[0].second, M::kFryKnob);
    EXPECT_EQ(h.currentLayerName(), "Manchurian");
    EXPECT_TRUE(parked.nothingShowed());
}

INSTANTIATE_TEST_SUITE_P(Patient, ManchurianFullPlay,
                         ::testing::Combine(::testing::ValuesIn(play::kAllWindows), ::testing::Values(false)),
                         play::playCaseName);
INSTANTIATE_TEST_SUITE_P(Eager, ManchurianFullPlay,
                         ::testing::Combine(::testing::ValuesIn(play::kMainWindows), ::testing::Values(true)),
                         play::playCaseName);


// --- what a child notices on the way

int effects(Harness& h, const std::string& f) { return int(h.audio().countEffect(f)); }

TEST(Manchurian, TapsUnderTheLoadingCoverAreIgnored) {
    Harness h;
    M* s = startScene(h);
    ASSERT_NE(s, nullptr);
    Cook cook(h, s);
    EXPECT_TRUE(s->loadingBackground->isVisible());
    EXPECT_FALSE(touchOn(s));
    for (float at : {0.5f, 2.5f, 4.8f}) {
        cook.wait(at - float(h.now()));
        cook.tap(s->settingsButton);
        cook.tap(s->carrotBowl);
    }
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(effects(h, "BtnSound.mp3"), 0);
    EXPECT_EQ(s->stepIndex, M::kOverview);
    // The cover comes down at 5 s, the ingredients come, and 3 s later the next button.
    ASSERT_TRUE(cook.until([s] { return !s->loadingBackground->isVisible(); }, 1));
    EXPECT_FALSE(s->nextButton->isVisible());
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 3.2f));
    EXPECT_TRUE(s->nextButton->isVisible());
    cook.tap(s->nextButton);
    EXPECT_EQ(s->stepIndex, M::kOverviewLeaves);
    cook.skipRow();

    // The frying cover: the stove arrives under it, but its knob waits for the cover.
    cook.playUntil(M::kBall6ToDish, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kFryKnob; }, 10));
    const double coverUp = h.now();
    EXPECT_TRUE(s->loadingBackground->isVisible());
    for (float after : {1.0f, 1.8f, 3.0f, 4.8f}) {
        cook.wait(after - float(h.now() - coverUp));
        EXPECT_FALSE(touchOn(s)) << after;
        cook.tap(s->stoveKnob);
        cook.tap(s->settingsButton);
    }
    EXPECT_EQ(s->stepIndex, M::kFryKnob);
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(s->stove->getFileName(), "New_StoveOff.png");
    ASSERT_TRUE(cook.until([s] { return !s->loadingBackground->isVisible(); }, 1));
    EXPECT_TRUE(touchOn(s));
    cook.tap(s->stoveKnob);
    EXPECT_EQ(s->stepIndex, M::kFryPanComing);
    EXPECT_EQ(s->stove->getFileName(), "New_StoveOn.png");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
}

TEST(Manchurian, DoughStirringEndsSevenAndAHalfSecondsAfterTheFirstEntryEvenIfTheSpoonLeaves) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kDoughStir);
    ASSERT_FALSE(HasFailure());
    const Vec2 over = cook.worldCentre(s->panTarget) - Vec2(-170, -30) * s->scaleMin;
    const Vec2 away = over + Vec2(0, -400) * s->scaleMin;
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(over));
    const double entered = h.now();
    EXPECT_EQ(s->mixBowlFront->getTag(), 2);  // spinning
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir1.png");
    EXPECT_EQ(s->mixBowlFront->getFileName(), "Mix_Bowl_MIx1.png");
    h.move(cook.view(away));
    EXPECT_EQ(s->mixBowlFront->getTag(), 1);
    EXPECT_EQ(s->mixBowlFront->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    // Back over the bowl 3 s later: the spin starts again, the ending does not.
    cook.wait(3);
    h.move(cook.view(over));
    EXPECT_EQ(s->mixBowlFront->getTag(), 2);
    h.move(cook.view(away));
    h.up(cook.view(away));
    cook.until([&] { return h.now() - entered >= 7.4; }, 8);
    EXPECT_EQ(s->stepIndex, M::kDoughStir);
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kDoughStir; }, 0.3f));
    EXPECT_EQ(s->stepIndex, M::kBall1Take);
    EXPECT_NEAR(h.now() - entered, 7.5, 0.05);
    EXPECT_EQ(s->mixBowlFront->getFileName(), "Mix_Bowl_MIx6.png");
}

TEST(Manchurian, ADoughBallRollsInFourTapsAndATapDuringTheTurnIsLost) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kBall1Roll);
    ASSERT_FALSE(HasFailure());
    Sprite* ball = s->doughBall1;
    const char* pictures[4] = {"Make_Golla1.png", "Make_Golla2.png", "Make_Golla3.png", "Make_Golla4.png"};
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(touchOn(s));
        cook.tap(ball);
        EXPECT_EQ(s->rollTapCount, n + 1);
        EXPECT_EQ(ball->getFileName(), pictures[n]);
        EXPECT_FALSE(touchOn(s));
        cook.wait(0.15f);
        cook.tap(ball);  // during the turn: lost
        EXPECT_EQ(s->rollTapCount, n + 1);
        EXPECT_EQ(s->stepIndex, n < 3 ? M::kBall1Roll : M::kBall1ToDish);
        ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 0.6f));
        EXPECT_NEAR(ball->getRotation(), 36.0f * (n + 1), 0.01f);
    }
    EXPECT_EQ(s->stepIndex, M::kBall1ToDish);
    EXPECT_EQ(s->dropTargetSmall->getPosition(), s->DecorPoint(970, 350));
    EXPECT_TRUE(s->tutorialHand->isVisible());
}

// Each frying batch locks touch for 15 s; then the recipe goes on.
struct FryCase { M::Step dropStep, frying, after; };
class ManchurianFrying : public ::testing::TestWithParam<FryCase> {};

TEST_P(ManchurianFrying, ABatchFriesFifteenSecondsWithTouchOff) {
    const FryCase c = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.dropStep, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s->stepIndex, c.frying);
    const double dropped = h.now();
    EXPECT_FALSE(touchOn(s));
    EXPECT_TRUE(cook.until([&] { return h.now() - dropped >= 14.9; }, 16));
    EXPECT_FALSE(touchOn(s));
    EXPECT_EQ(s->stepIndex, c.frying);
    cook.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 0.3f));
    EXPECT_EQ(s->stepIndex, c.after);
    EXPECT_NEAR(h.now() - dropped, 15.0, 0.05);
    for (int k = 1; k <= 6; ++k) {
        const bool batch = c.frying == M::kFirstBatchFried ? k <= 3 : k >= 4;
        if (batch) {
            EXPECT_EQ(s->doughBall(k)->getFileName(), "Fry_Golla4.png") << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, ManchurianFrying,
                         ::testing::Values(FryCase{M::kPanBall3Carry, M::kFirstBatchFried, M::kTongs1},
                                           FryCase{M::kPanBall6Carry, M::kSecondBatchFrying, M::kTongs4}));

TEST(Manchurian, TheStoveKnobIsFoundInTheStovesOwnSpaceWhereverTheStoveStands) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    const struct { M::Step knob, tapped; } stoves[] = {{M::kFryKnob, M::kFryPanComing},
                                                       {M::kGravyKnob, M::kCloseUpKnob}};
    for (const auto [step, tapped] : stoves) {
        cook.playUntil(step);
        ASSERT_FALSE(HasFailure());
        // The knob's own numbers read as a scene point: not the knob.
        cook.tapAt(cook.view(s->stoveKnob->getPosition()));
        EXPECT_EQ(s->stepIndex, step);
        cook.tap(s->stoveKnob);
        EXPECT_EQ(s->stepIndex, tapped) << "stove at " << s->stove->getPositionX() << "," << s->stove->getPositionY();
        cook.skipRow();
    }
    EXPECT_TRUE(s->stoveCloseUp->isVisible());  // the gravy stove's knob opens the close-up
}

TEST(Manchurian, TheTwoGravyStirringsAreToldApartByTheWaterCupsTag) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    const Vec2 offset{-70, -60};
    auto over = [&] { return cook.worldCentre(s->dropTargetSmall) - offset * s->scaleMin; };
    auto away = [&] { return over() + Vec2(0, 420) * s->scaleMin; };

    cook.playUntil(M::kGravyStir, 1);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(s->waterCup->getTag(), 1);
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(away()));
    EXPECT_EQ(s->spoon->getFileName(), "Use_tool1.png");
    h.move(cook.view(over()));
    EXPECT_EQ(s->spoon->getFileName(), "Use_tool2.png");
    EXPECT_EQ(s->stepIndex, M::kGravyStir);
    EXPECT_TRUE(s->mixBowlFront->isVisible());  // without water the pan picture shows
    EXPECT_EQ(s->mixBowlFront->getFileName(), "New_Manchurian_Pan_MIx1_1.png");
    h.up(cook.view(over()));
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kGravyStir; }, 7));
    EXPECT_EQ(s->stepIndex, M::kWaterCup);  // the water cup comes
    EXPECT_EQ(s->waterCup->getTag(), 2);
    cook.skipRow();

    cook.playUntil(M::kGravyStir);  // the next one: the second stirring
    ASSERT_FALSE(HasFailure());
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(away()));
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    h.move(cook.view(over()));
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir1.png");
    EXPECT_FALSE(s->mixBowlFront->isVisible());  // with water the pan's mix takes over
    h.up(cook.view(over()));
    const double start = h.now();
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kGravyStir; }, 13));
    EXPECT_EQ(s->stepIndex, M::kFriedBallDish);  // the fried balls come
    EXPECT_NEAR(h.now() - start, 11.7, 0.1);
}

TEST(Manchurian, EightBitesEatTheDishThenEatAgainFillsItAgain) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(s->captureTexture->isVisible());
    EXPECT_FALSE(s->finalBowlFood->isVisible());  // the dish is the captured picture now

    // A bite that meets no spot still cuts the picture.
    const unsigned before = s->captureTexture->beginCount();
    const Rect bowl = s->finalBowlFront->getBoundingBox();
    cook.tapAt(cook.view(Vec2(bowl.getMinX() + 2, bowl.getMinY() + 2)));
    EXPECT_GT(s->captureTexture->beginCount(), before);
    EXPECT_EQ(effects(h, "eat 2.mp3"), 1);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);

    ASSERT_TRUE(cook.biteSpot(1));
    EXPECT_EQ(s->eatSpotN(1)->getTag(), 2);
    // Between spots 1 and 8: spot 1 comes first and is eaten, so nothing is marked.
    const Rect a = s->eatSpotN(1)->getBoundingBox(), b = s->eatSpotN(8)->getBoundingBox();
    cook.tapAt(cook.view(Vec2((a.getMidX() + b.getMidX()) / 2, (a.getMidY() + b.getMidY()) / 2)));
    EXPECT_EQ(s->eatSpotN(8)->getTag(), 1);
    for (int k = 2; k <= 7; ++k) ASSERT_TRUE(cook.biteSpot(k)) << k;
    EXPECT_EQ(s->stepIndex, M::kServe);
    ASSERT_TRUE(cook.biteSpot(8));
    EXPECT_EQ(s->stepIndex, M::kEaten);
    EXPECT_EQ(s->eatSpotN(2)->getTag(), 3);
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(cook.until([s] { return s->eatAgainButton->getNumberOfRunningActions() == 0; }, 2));
    EXPECT_TRUE(s->eatAgainButton->isVisible());
    EXPECT_EQ(s->eatAgainButton->getPosition(), s->PlainPoint(568, 350));

    cook.tap(s->eatAgainButton);
    EXPECT_EQ(s->stepIndex, M::kServe);
    EXPECT_TRUE(s->captureTexture->isVisible());
    EXPECT_EQ(s->eatAgainButton->getPosition(), s->PlainPoint(568, 750));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);
    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, M::kEaten);
}

// The drop-down at steps where the game waits for the player.
class ManchurianDropDown : public ::testing::TestWithParam<int> {};

TEST_P(ManchurianDropDown, ButtonsWorkAndLeaveTheStepAlone) {
    const int step = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(step == M::kServe ? -1 : step);
    ASSERT_FALSE(HasFailure());
    const size_t calls = h.hostCalls().size();
    auto open = [&] {
        cook.tap(s->settingsButton);
        EXPECT_EQ(s->isMenuOpen, 1);
        EXPECT_FALSE(touchOn(s));
        EXPECT_TRUE(cook.until([s] { return touchOn(s); }, 1.3f));
    };
    auto settle = [&] { EXPECT_TRUE(cook.until([s] { return touchOn(s); }, 1.6f)); };

    open();
    cook.tap(s->likeButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    settle();
    open();
    cook.tap(s->shareButton);
    settle();
    const bool soundOn = M::SoundOnSetting();
    open();
    cook.tap(s->musicButton);
    EXPECT_NE(M::SoundOnSetting(), soundOn);
    EXPECT_EQ(s->musicButton->getFileName(), soundOn ? "BT_Off_Music.png" : "bt_music_on.png");
    settle();
    EXPECT_EQ(s->stepIndex, step);
    EXPECT_EQ(std::vector<std::string>(h.hostCalls().begin() + calls, h.hostCalls().end()),
              (std::vector<std::string>{"RateGame", "Share"}));
    open();
    const size_t beforeBack = h.hostCalls().size();
    h.tapNode(s->backButton);  // the scene is gone after this: no more notes
    h.step(2);
    ASSERT_GT(h.hostCalls().size(), beforeBack);
    EXPECT_EQ(h.hostCalls()[beforeBack], "IntertialCall");
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Steps, ManchurianDropDown, ::testing::Values(M::kCarrotBowl, M::kBall1Roll, M::kFryOilCarry,
                                                                     M::kCloseUpKnob, M::kWaterCup, M::kServe));

// The pan is served only once the serving bowl stands beside it; the hand
// then points at it, and nothing of the pan is left once it is served.
TEST(Manchurian, TheServeTapWaitsForTheBowlAndLeavesNoStrayPan) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kFriedBallDish);
    ASSERT_FALSE(HasFailure());
    cook.tap(s->friedBallDish);
    EXPECT_EQ(s->stepIndex, M::kServe);
    const Vec2 panAt = s->fryPan->getPosition();
    for (int i = 0; i < 5; ++i) {
        cook.wait(1);
        EXPECT_TRUE(touchOn(s));
        cook.tap(s->fryPan);
        EXPECT_EQ(s->fryPan->getPosition(), panAt) << "served early, " << i + 1 << " s into the tipping";
        EXPECT_FALSE(s->tutorialHand->isVisible());
    }
    ASSERT_TRUE(cook.until([s] { return s->serveReady; }, 1));
    EXPECT_TRUE(s->tutorialHand->isVisible());  // over the pan
    EXPECT_TRUE(s->mixedDough->isVisible());
    cook.tap(s->fryPan);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->tutorialHand->isVisible());
    ASSERT_TRUE(cook.until([s] { return s->captureTexture->isVisible() && touchOn(s); }, 20));
    EXPECT_FALSE(s->fryPan->isVisible());
    EXPECT_FALSE(s->mixedDough->isVisible());
    EXPECT_FALSE(s->tutorialHand->isVisible());
    EXPECT_TRUE(s->finalBowl->isVisible());
    EXPECT_EQ(effects(h, "eat 2.mp3"), 0);
}

// A tap on the dish of fried balls while it still slides in tips it from
// where it is; the slide's own call-backs do not point the hand at the pan early.
TEST(Manchurian, TheFriedBallDishTappedWhileSlidingInTipsWithoutAnEarlyHand) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kGravyStir, 2, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kFriedBallDish; }, 1));
    cook.wait(0.3f);
    ASSERT_TRUE(touchOn(s));
    cook.tap(s->friedBallDish);
    ASSERT_EQ(s->stepIndex, M::kServe);
    ASSERT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 7));
    EXPECT_TRUE(s->serveReady);
}

// A tap on the serving bowl before it is served is no bite.
TEST(Manchurian, NoBiteBeforeTheDishIsServed) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kServe);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->serveReady; }, 7));
    cook.wait(1);
    cook.tap(s->finalBowlFront);
    EXPECT_EQ(effects(h, "eat 2.mp3"), 0);
    EXPECT_FALSE(s->captureTexture->isVisible());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);
}


// --- headless pictures of three moments: the table, the frying, the bowl

class ManchurianShots : public recipe_play::HeadlessGlTest {
protected:
    test::Rgba at(const std::vector<uint8_t>& px, Vec2 p) const { return test::pixelAt(px, 1136, p); }
    // Draws a frame and keeps it as a picture. Frames between the shots are
    // not drawn (the captured dish still is).
    std::vector<uint8_t> shot(const std::string& name) {
        std::vector<uint8_t> px = drawFrame(h_);
        keepShot(name, px);
        return px;
    }

    Harness h_;
};

TEST_F(ManchurianShots, TheTableTheFryingAndTheFinishedBowl) {
    M* s = startScene(h_);
    ASSERT_NE(s, nullptr);
    Cook cook(h_, s);
    ASSERT_TRUE(cook.until([s] { return s->nextButton->isVisible() && touchOn(s); }, 10));
    cook.wait(0.5f);
    auto px = shot("manchurian-table.png");
    const test::Rgba empty = at(px, {568, 40});
    for (Sprite* bowl : {s->carrotBowl, s->cabbageBowl, s->cornFlourBowl, s->refinedFlourBowl, s->oilBottle})
        EXPECT_GT(at(px, bowl->getPosition()).diff(empty), 16) << "a bowl on the table";

    cook.playUntil(M::kPanBall3Carry, 1, true);
    ASSERT_FALSE(HasFailure());
    cook.wait(4);
    px = shot("manchurian-frying.png");
    EXPECT_GT(at(px, s->fryPan->getPosition() + Vec2(0, -100)).diff(at(px, {568, 40})), 30) << "the pan";

    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    cook.wait(1.2f);  // the pop-up's dimmer goes
    px = shot("manchurian-bowl.png");
    EXPECT_GT(at(px, s->finalBowl->getPosition()).diff(at(px, {100, 40})), 30) << "the bowl";
}

}  // namespace
