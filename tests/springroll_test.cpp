// The spring roll recipe, played by touch as a child would: from the picker's
// icon through the dough, the wrapper, the vegetable pan, sauces, filling,
// rolling up and frying, to eating, eating again and back to the picker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/recipe_play.h"
#include "play/springroll_script.h"
#include "play/step_play.h"
#include "scenes/springroll/spring_roll.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using namespace springroll_play;

SpringRoll* OpenFromPicker(Harness& h) {
    LevelScreen* picker = recipe_play::launchToPickerPage(h, 1);  // the spring roll is the first page
    if (!picker) return nullptr;
    h.wait(LevelScreen::kSlideSeconds);
    h.tapNode(picker->iconOf(NEXT < 1 ? 1 : NEXT));
    return h.layerAs<SpringRoll>();
}

// Runs a fresh scene directly (focused tests).
SpringRoll* Open(Harness& h) {
    SceneManager::OnSpringRoll();
    h.step(1);
    return h.layerAs<SpringRoll>();
}

// Eats the dish: a bite at every spot (inside the dish, where a finger lands on it).
void EatAll(Play& p) {
    SpringRoll* s = p.scene();
    const Rect dish = s->springOnPan_B->getBoundingBox();
    for (Sprite* spot : s->eatSpots) {
        if (s->stepIndex != SR::kEating) break;
        Vec2 at = spot->getPosition();
        at.x = std::clamp(at.x, dish.getMinX() + 2, dish.getMaxX() - 2);
        at.y = std::clamp(at.y, dish.getMinY() + 2, dish.getMaxY() - 2);
        p.tapAt(p.view(at));
    }
}

// Every value the play passes, frame by frame (a busy 0 that lasts no frame is not seen).
const std::vector<int> kOrder = {
    SR::kShelf, SR::kDoughPopUp, SR::kFlour, SR::kBusy, SR::kWaterCup, SR::kBusy, SR::kKnead, SR::kBusy,
    SR::kDoughNext, SR::kDoughOnBoard, SR::kFirstStroke, SR::kBusy, SR::kSecondStroke, SR::kSheetToPlate,
    SR::kWrapperKnob, SR::kWrapperCloseUpKnob, SR::kBusy, SR::kSheetOnGriddle, SR::kBusy, SR::kWrapperOffGriddle,
    SR::kOilPopUp, SR::kPanKnob, SR::kPanCloseUpKnob, SR::kBusy, SR::kOil, SR::kBusy, SR::kCabbage, SR::kCabbageIn,
    SR::kBusy, SR::kCarrot, SR::kCarrotIn, SR::kBusy, SR::kChilli, SR::kChilliIn, SR::kBusy, SR::kOnion,
    SR::kOnionIn, SR::kBusy, SR::kStirSpoon, SR::kStirVegetables, SR::kSauce, SR::kBusy, SR::kSoySauce, SR::kBusy,
    SR::kGaramMasala, SR::kBusy, SR::kSalt, SR::kBusy, SR::kStirSpoonAgain, SR::kStirMasala, SR::kBusy, SR::kFill1,
    SR::kPut1, SR::kBusy, SR::kFill2, SR::kPut2, SR::kBusy, SR::kFill3, SR::kPut3, SR::kBusy, SR::kFillingDone,
    SR::kWrapperOnCloth, SR::kFillingBowlBack, SR::kSpoonful1, SR::kBusy, SR::kSpoonBack, SR::kSpoonful2, SR::kBusy,
    SR::kSpoonfulsDone, SR::kRoll1, SR::kRoll2, SR::kRoll3, SR::kRoll4, SR::kRoll5, SR::kRolled, SR::kRollsToPan,
    SR::kBusy, SR::kFryingTool, SR::kServe, SR::kBusy, SR::kEating, SR::kEaten, SR::kEating, SR::kEaten};

// Sprites of the layer that rest (no action running) with their centre outside
// the window yet show a part of themselves inside it: a parked object must be
// wholly off stage.
std::vector<std::string> ParkedOnTheEdge(const SpringRoll* s, Size window) {
    std::vector<std::string> seen;
    const Rect stage(0, 0, window.width, window.height);
    for (const Node* n : s->getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(n);
        if (!sprite || !sprite->isVisible() || sprite->getOpacity() == 0 || sprite->getScaleX() == 0 ||
            sprite->getScaleY() == 0 || sprite->getNumberOfRunningActions() > 0 || sprite == s->HeldTool())
            continue;
        const Rect box = sprite->getBoundingBox();
        if (!stage.containsPoint({box.getMidX(), box.getMidY()}) && box.intersectsRect(stage))
            seen.push_back(sprite->getFileName());
    }
    return seen;
}

struct FullPlay {
    Size window;
    Pace pace;
};

class SpringRollFullPlay : public ::testing::TestWithParam<FullPlay> {};

TEST_P(SpringRollFullPlay, FromThePickerToEatingAgainByTouch) {
    Harness h(GetParam().window);
    SpringRoll* s = OpenFromPicker(h);
    ASSERT_NE(s, nullptr);
    h.hostCalls().clear();
    Play p(h, s);
    std::vector<std::string> onTheEdge;
    p.onFrame = [&] {
        for (const std::string& f : ParkedOnTheEdge(s, h.window()))
            if (std::find(onTheEdge.begin(), onTheEdge.end(), f) == onTheEdge.end()) onTheEdge.push_back(f);
    };
    const bool played = PlayUntil(p, GetParam().pace);
    std::string seen;
    for (int v : p.steps()) seen += std::to_string(v) + " ";
    ASSERT_TRUE(played) << "stopped at step " << s->stepIndex << "; passed " << seen << " touch " << p.touchOn();
    // No phase change asks the host for anything: the only interstitial is the back button's.
    EXPECT_TRUE(h.hostCalls().empty());

    // The pop-up ends by capturing the dish; then every bite spot is eaten.
    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible() && p.touchOn(); }, 6));
    EatAll(p);
    ASSERT_TRUE(p.waitFor(SR::kEaten));
    EXPECT_TRUE(h.waitUntil([&] { return s->btEatAgain->isVisible() && p.touchOn(); }, 3));
    h.wait(1.5f);  // the button slides up
    p.tap(s->btEatAgain);
    EXPECT_EQ(s->stepIndex, SR::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    EXPECT_EQ(s->isMenuOpen, 1);
    for (Sprite* spot : s->eatSpots) EXPECT_EQ(spot->getTag(), 1);
    h.wait(1.3f);  // the menu opens
    ASSERT_TRUE(p.touchOn());
    EatAll(p);
    EXPECT_EQ(s->stepIndex, SR::kEaten);
    h.wait(2);

    const std::vector<int> expected(kOrder.begin(), kOrder.end());
    EXPECT_EQ(p.steps(), expected) << [&] { std::string t; for (int v : p.steps()) t += std::to_string(v) + ", "; return t; }();
    EXPECT_TRUE(p.stuck().empty()) << "touch off at step " << (p.stuck().empty() ? 0 : p.stuck().front());
    EXPECT_TRUE(h.hostCalls().empty());
    EXPECT_TRUE(onTheEdge.empty()) << "parked on the window's edge: " << [&] {
        std::string t;
        for (const std::string& f : onTheEdge) t += f + " ";
        return t;
    }();

    // Leave through the drop-down's back button (already spread out).
    p.tap(s->backButton);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    ASSERT_FALSE(h.hostCalls().empty());
    EXPECT_EQ(h.hostCalls().front(), "IntertialCall");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
}

// Every play as the hints invite it and, on the four main windows, once more
// touching each tool as soon as its step lets it; the other three windows
// check the parking points off stage.
INSTANTIATE_TEST_SUITE_P(
    Windows, SpringRollFullPlay,
    ::testing::Values(FullPlay{{1136, 640}, Pace::Hinted}, FullPlay{{2048, 1536}, Pace::Hinted},
                      FullPlay{{2340, 1080}, Pace::Hinted}, FullPlay{{1024, 768}, Pace::Hinted},
                      FullPlay{{1136, 640}, Pace::Eager}, FullPlay{{2048, 1536}, Pace::Eager},
                      FullPlay{{2340, 1080}, Pace::Eager}, FullPlay{{1024, 768}, Pace::Eager},
                      FullPlay{{960, 640}, Pace::Hinted}, FullPlay{{1366, 768}, Pace::Hinted},
                      FullPlay{{768, 1024}, Pace::Hinted}),
    [](const ::testing::TestParamInfo<FullPlay>& info) {
        return recipe_play::windowName(info.param.window) + (info.param.pace == Pace::Eager ? "_atOnce" : "_hinted");
    });

// The two placements, computed from the window as the recipe defines them.
// A bowl point: x by scaleMin plus (scaleX - scaleMin) x 550 on windows wider
// than the design, y by scaleMin plus 70 on windows 1024 or 2048 wide or 768
// or 1536 high. A layout point: x by scaleX, y by scaleY.
Vec2 BowlAt(Size w, float x, float y) { return play::Frame(w).bowlLiftWidthOrHeight(x, y); }
Vec2 LayoutAt(Size w, float x, float y) { return play::Frame(w).G(x, y); }

// How many of the next `frames` frames draw the hand; `move` (when given) moves
// the finger for frame i (a frame each), else the frames just pass.
int FramesWithHand(Play& p, int frames, const std::function<void(int)>& move = nullptr) {
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
        if (move) {
            move(i);
            p.note();
        } else {
            p.frame();
        }
        shown += p.scene()->hand->isVisible();
    }
    return shown;
}

// Reaches the step by playing, for the focused tests.
struct AtStep {
    Harness h;
    SpringRoll* s = nullptr;
    std::unique_ptr<Play> p;
    // Played until the step opens (its hand shown), or only until it is set (`reachOnly`).
    explicit AtStep(int step, Size window = {1136, 640}, bool reachOnly = false) : h(window) {
        s = Open(h);
        if (!s) return;
        p = std::make_unique<Play>(h, s);
        PlayUntil(*p, Pace::Hinted, {step, reachOnly});
    }
    // Waits until touch is on and the tool (perhaps still on its way in) lies inside the window.
    bool inReach(const Node* tool) {
        return p->until([&] { return p->touchOn() && InWindow(h, p->centreOf(tool)); }, 3);
    }
};

TEST(SpringRollStart, ShelfComesInAndTouchWaitsForIt) {
    Harness h;
    SpringRoll* s = Open(h);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Replay_Index, 143);
    EXPECT_EQ(s->stepIndex, SR::kShelf);
    EXPECT_GE(s->praiseIndex, 1);
    EXPECT_LE(s->praiseIndex, 11);
    for (Sprite* b : {s->backButton, s->musicButton, s->likeButton, s->shareButton})
        EXPECT_EQ(b->getPosition(), s->settingsButton->getPosition());
    Play p(h, s);
    p.wait(1.7f);
    EXPECT_FALSE(p.touchOn());  // the garam masala bowl is still on its way
    p.wait(0.4f);
    EXPECT_TRUE(p.touchOn());
    EXPECT_FALSE(s->btNextScreen->isVisible());
    // A tap on the hidden next button does nothing.
    p.tap(s->btNextScreen);
    EXPECT_EQ(s->stepIndex, SR::kShelf);
    p.wait(0.6f);
    EXPECT_TRUE(s->btNextScreen->isVisible());
    EXPECT_EQ(h.audio().countEffect("all star .mp3"), 1u);
}

// Tapping the whisk again once the kneading has begun neither restarts it nor
// ends the mixing twice (which would bring the next button back after the bowl left).
TEST(SpringRollDough, KneadingCannotBeRestarted) {
    AtStep a(SR::kKnead);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kKnead);
    Play& p = *a.p;
    ASSERT_TRUE(Carry(p, s->useTool1, s->dummyChamcho, kKnead, [s] { return s->springRollMix1->getTag() >= 4; }));
    p.wait(1.0f);  // mixing stage 5 now, Reset_Chamcho pending
    ASSERT_EQ(s->stepIndex, SR::kKnead);
    Carry(p, s->useTool1, s->dummyChamcho, kKnead, [] { return false; });
    ASSERT_TRUE(p.waitFor(SR::kDoughNext));
    p.wait(0.7f);
    p.tap(s->btNextScreen_B);
    ASSERT_TRUE(p.waitFor(SR::kDoughOnBoard));
    p.wait(5);
    EXPECT_EQ(s->stepIndex, SR::kDoughOnBoard);
    EXPECT_FALSE(s->btNextScreen_B->isVisible());
    EXPECT_EQ(a.h.audio().countEffect("all star .mp3"), 2u);  // the shelf's and the mixing's, once each
    EXPECT_EQ(std::count(p.steps().begin(), p.steps().end(), SR::kDoughNext), 1);
}

TEST(SpringRollDough, LiftingDuringTheFirstStrokeStartsTheSecond) {
    AtStep a(SR::kFirstStroke);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kFirstStroke);
    // The pin is taken and let go without reaching the board.
    a.h.down(a.p->centreOf(s->rorring01));
    a.h.move(a.p->centreOf(s->rorring01) + Vec2(5, 5));
    a.h.up(a.p->centreOf(s->rorring01) + Vec2(5, 5));
    a.p->wait(0.2f);
    EXPECT_EQ(s->stepIndex, SR::kSecondStroke);
    EXPECT_EQ(s->dragItem, 0);
    EXPECT_TRUE(s->hand->isVisible());
}

TEST(SpringRollPan, OilPourPlaysItsSoundThreeTimes) {
    AtStep a(SR::kOil);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kOil);
    const size_t before = a.h.audio().countEffect("add_water.mp3");
    ASSERT_TRUE(DropOnto(*a.p, s->oil_B, s->hotdogBread1, kOil));
    a.p->wait(3.5f);
    EXPECT_EQ(a.h.audio().countEffect("add_water.mp3") - before, 3u);
    ASSERT_TRUE(a.p->waitFor(SR::kCabbage));
}

// The four frying stages come one second apart after the first stir; stirring on changes nothing.
TEST(SpringRollPan, StirringTwiceDoesNotRunTheStagesAgain) {
    AtStep a(SR::kStirVegetables);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kStirVegetables);
    ASSERT_TRUE(Carry(*a.p, s->useTool1_C, s->hotDogOnionCooked2, kStir, [s] { return s->springPan2Oil1->getTag() >= 3; }, false));
    a.h.move(a.p->centreOf(s->useTool1_C) + Vec2(300, -200));  // out of the pan
    a.h.up(a.p->centreOf(s->useTool1_C));
    Carry(*a.p, s->useTool1_C, s->hotDogOnionCooked2, kStir, [] { return false; });
    ASSERT_TRUE(a.p->waitFor(SR::kSauce));
    EXPECT_EQ(s->springPan2Oil1->getTag(), 7);
    EXPECT_EQ(s->onion2_B->getFileName(), "Onion_4_4.png");
    EXPECT_EQ(s->onion4_C->getFileName(), "Onion_2_4.png");
    a.p->wait(4);
    EXPECT_EQ(s->stepIndex, SR::kSauce);
}

TEST(SpringRollFilling, ThreeSpoonfulsFillTheBowlToNineTenths) {
    AtStep a(SR::kWrapperOnCloth);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kWrapperOnCloth);
    EXPECT_EQ(s->masalaMixPending, 0);
    EXPECT_NEAR(s->fialMIxMasala2->getScaleX(), 0.9f * s->scaleMin, 1e-4);
    EXPECT_FALSE(s->loddigBg->isVisible());
    EXPECT_TRUE(a.p->touchOn());
    EXPECT_EQ(std::count(a.p->steps().begin(), a.p->steps().end(), SR::kFill1), 1);  // the last stir ended once
}

TEST(SpringRollFrying, ClockCountsDownFromNineAndTheToolCanBeTaken) {
    AtStep a(SR::kRollsToPan);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kRollsToPan);
    ASSERT_TRUE(Carry(*a.p, s->springOnPan_B, s->springPan2Oil1, kNone, [s] { return s->dragItem == 0; }));
    a.p->wait(1.05f);
    EXPECT_TRUE(s->timer->isVisible());
    EXPECT_EQ(s->timerLabel->getString(), "00:09");
    a.p->wait(9.0f);
    EXPECT_EQ(s->timerLabel->getString(), "00:00");
    EXPECT_EQ(a.h.audio().countEffect("ClockSound.mp3"), 10u);
    a.p->wait(1.0f);
    EXPECT_FALSE(s->timer->isVisible());
    // Touch is given back when the frying tool arrives.
    ASSERT_TRUE(a.p->waitFor(SR::kFryingTool));
    EXPECT_TRUE(a.p->touchOn());
    EXPECT_TRUE(a.p->stuck().empty());
    a.p->wait(3);
    EXPECT_EQ(a.h.audio().countEffect("ClockSound.mp3"), 10u);
}

// A tap on the dish while it slides to the centre, before it is captured, bites nothing.
TEST(SpringRollEating, NoBiteBeforeTheDishIsCaptured) {
    AtStep a(SR::kServe);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kServe);
    a.p->tap(s->springTool1);
    ASSERT_TRUE(a.h.waitUntil([&] { return s->stepIndex == SR::kEating; }, 10));
    for (int i = 0; i < 80 && !s->captureTexture->isVisible(); ++i) {
        if (a.p->touchOn()) a.p->tap(s->springOnPan_B);
        a.p->wait(0.1f);
    }
    for (Sprite* spot : s->eatSpots) EXPECT_EQ(spot->getTag(), 1);
    EXPECT_FALSE(s->springOnPan_B->isVisible());  // now only in the captured picture
    ASSERT_TRUE(a.h.waitUntil([&] { return a.p->touchOn(); }, 3));
    a.p->tap(s->springOnPan_B);
    int eaten = 0;
    for (Sprite* spot : s->eatSpots) eaten += spot->getTag() == 2;
    EXPECT_EQ(eaten, 1);
    EXPECT_EQ(a.h.audio().countEffect("eat 2.mp3"), 1u);
}

TEST(SpringRollEating, TapBesideTheEatAgainButtonGoesBackToEating) {
    AtStep a(SR::kEating);
    SpringRoll* s = a.s;
    ASSERT_TRUE(a.h.waitUntil([&] { return s->captureTexture->isVisible() && a.p->touchOn(); }, 6));
    EatAll(*a.p);
    ASSERT_EQ(s->stepIndex, SR::kEaten);
    a.p->wait(2);
    a.p->tapAt({5, 5});  // the top left corner, away from every button
    EXPECT_EQ(s->stepIndex, SR::kEating);
    // With every spot eaten a further bite brings the button in again.
    a.p->tap(s->springOnPan_B);
    EXPECT_EQ(s->stepIndex, SR::kEaten);
}

TEST(SpringRollMenu, OpensInOneAndAHalfSecondsWithTouchOff) {
    Harness h;
    SpringRoll* s = Open(h);
    ASSERT_NE(s, nullptr);
    Play p(h, s);
    p.wait(3);
    p.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_FALSE(p.touchOn());
    p.tap(s->settingsButton);  // ignored while it moves
    EXPECT_EQ(s->isMenuOpen, 1);
    p.wait(1.25f);
    EXPECT_TRUE(p.touchOn());
    const float sx = s->scaleX, sy = s->scaleY;
    EXPECT_NEAR(s->shareButton->getPositionY(), 220 * sy, 0.5f);
    EXPECT_NEAR(s->backButton->getPositionX(), 55 * sx, 0.5f);
    p.tap(s->shareButton);
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"Share"});
    p.wait(1.55f);
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_NEAR(s->shareButton->getPositionY(), 580 * sy, 0.5f);
    EXPECT_EQ(s->stepIndex, SR::kShelf);
}

// The cabbage bowl taken while it still slides in is carried by the finger alone:
// dropped on the pan it stays where it tips, and no hand loops over it: the
// hint its arrival called while it was in the finger was its own step's.
TEST(SpringRollPan, BowlTakenMidSlideStopsSliding) {
    AtStep a(SR::kOil);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kOil);
    ASSERT_TRUE(DropOnto(*a.p, s->oil_B, s->hotdogBread1, kOil));
    ASSERT_TRUE(a.h.waitUntil([&] { return s->stepIndex == SR::kCabbage && a.p->touchOn(); }, 8));
    a.p->wait(0.3f);  // halfway in
    ASSERT_GT(s->hotDogBowl111_G->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(DropOnto(*a.p, s->hotDogBowl111_G, s->hotdogBread1, kBowl));
    EXPECT_EQ(s->stepIndex, SR::kCabbageIn);
    a.p->wait(0.8f);
    for (Sprite* b : {s->hotDogBowl111_G, s->hotDogBowl211_G}) {
        EXPECT_NEAR(b->getPositionX(), s->GetPositionMinBowl({700, 535}).x, 0.5f);
        EXPECT_NEAR(b->getPositionY(), s->GetPositionMinBowl({700, 535}).y, 0.5f);
    }
    EXPECT_FALSE(s->hand->isVisible());
    EXPECT_TRUE(a.p->waitFor(SR::kCarrot));
}


// The dough pop-up: text, when it opens and closes, and touch back once the mixing bowl is in.
TEST(SpringRollPopUps, DoughPopUpOpensLateAndGivesTouchBackWithTheBowl) {
    Harness h;
    SpringRoll* s = Open(h);
    ASSERT_NE(s, nullptr);
    Play p(h, s);
    ASSERT_TRUE(h.waitUntil([&] { return s->btNextScreen->isVisible() && p.touchOn(); }, 4));
    p.wait(0.7f);
    p.tap(s->btNextScreen);
    const std::string text = "Add Flour and Water \ninto Bowl and\nMix it well..";
    ASSERT_TRUE(h.waitUntil([&] { return s->instructionLabel->getString() == text; }, 2));
    EXPECT_EQ(s->instructionLabel->getHorizontalAlignment(), TextHAlign::Center);
    EXPECT_EQ(s->instructionLabel->getFontFile(), "ARLRDBD_0.TTF");
    EXPECT_EQ(s->instructionLabel->getFontSize(), 35);
    EXPECT_FALSE(p.touchOn());
    p.wait(0.7f);
    EXPECT_EQ(s->alertTask->getScaleX(), 0);
    EXPECT_FALSE(s->bgCompleteQuestion->isVisible());
    EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 0u);
    p.wait(0.2f);  // 0.9 s
    EXPECT_GT(s->alertTask->getScaleX(), 0);
    EXPECT_TRUE(s->bgCompleteQuestion->isVisible());
    EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 1u);
    p.wait(2.65f);  // 3.55 s: the bowl is still on its way
    EXPECT_EQ(s->stepIndex, SR::kDoughPopUp);
    EXPECT_FALSE(p.touchOn());
    p.wait(0.25f);  // 3.8 s
    EXPECT_EQ(s->stepIndex, SR::kFlour);
    EXPECT_TRUE(p.touchOn());
    EXPECT_GT(s->alertTask->getScaleX(), 0);  // the board shrinks only from 3.5 s to 4.2 s
    p.wait(0.5f);   // 4.3 s
    EXPECT_EQ(s->alertTask->getScaleX(), 0);
    EXPECT_FALSE(s->bgCompleteQuestion->isVisible());
    EXPECT_EQ(h.audio().countEffect("pop_up_close.mp3"), 1u);
}

// The oil pop-up brings the stove in while it is still open; its knob is taken
// then, and the enlarged knob shows again as it did for the griddle.
TEST(SpringRollPopUps, StoveKnobIsTakenWhileTheOilPopUpIsOpen) {
    AtStep a(SR::kWrapperOffGriddle);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kWrapperOffGriddle);
    ASSERT_TRUE(DropOnto(*a.p, s->rollingFlour1, s->dummyChamcho, kNone));
    const std::string text = "Add oil into pan and \nfry all vegetables..";
    ASSERT_TRUE(a.h.waitUntil([&] { return s->instructionLabel->getString() == text; }, 3));
    const double start = a.h.now();
    ASSERT_TRUE(a.h.waitUntil([&] { return s->stepIndex == SR::kPanKnob && a.p->touchOn(); }, 3));
    EXPECT_NEAR(a.h.now() - start, 2.0, 0.05);
    a.p->wait(1.8f);  // the stove has arrived; the board closes at 4.2 s
    ASSERT_GT(s->alertTask->getScaleX(), 0);
    a.p->tapAt(a.h.viewPointOfWorld(s->springStove->convertToWorldSpace(s->springStoveBT1->getPosition())));
    EXPECT_EQ(s->stepIndex, SR::kPanCloseUpKnob);
    EXPECT_TRUE(s->springStoveBT1_B->isVisible());
    EXPECT_NEAR(s->springStoveBT1_B->getPositionX(), s->GetPositionMinBowl({568, 320}).x, 0.5f);
    EXPECT_EQ(s->springStoveBT1->getTag(), 2);
}

// The wrapper changes picture once a second after the second stroke, then can be taken.
TEST(SpringRollDough, WrapperIsRolledOutPictureByPicture) {
    AtStep a(SR::kSecondStroke);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kSecondStroke);
    ASSERT_TRUE(Carry(*a.p, s->rorring01, s->dummyChamcho, kNone, [s] { return s->rollingFlour1->getTag() >= 4; }));
    EXPECT_EQ(s->rollingFlour1->getFileName(), "Rolling_Flour1.png");
    struct Stage { float at; const char* picture; int tag; };
    const Stage kStages[] = {{1.05f, "Rolling_Flour2.png", 5}, {2.05f, "Rolling_Flour3.png", 6},
                             {3.05f, "Rolling_Flour4.png", 7}};
    float waited = 0;
    for (const Stage& st : kStages) {
        a.p->wait(st.at - waited);
        waited = st.at;
        EXPECT_EQ(s->rollingFlour1->getFileName(), st.picture) << st.at;
        EXPECT_EQ(s->rollingFlour1->getTag(), st.tag) << st.at;
        EXPECT_EQ(s->stepIndex, SR::kSecondStroke) << st.at;
    }
    ASSERT_TRUE(a.p->waitFor(SR::kSheetToPlate));
    EXPECT_EQ(s->rollingFlour1->getFileName(), "Rolling_Flour4.png");
    a.p->wait(1.0f);  // the pin has left to the left, the plate has come for the wrapper
    EXPECT_NEAR(s->rorring01->getPositionX(), s->GetPositionMinBowl({-1000, 300}).x, 0.5f);
    EXPECT_NEAR(s->chapatiDish->getPositionX(), s->GetPositionMinBowl({990, 490}).x, 0.5f);
}

// Five taps roll the filled wrapper up, one picture each; the roll then goes to the pan.
TEST(SpringRollRollingUp, EachTapRollsTheWrapperFurther) {
    AtStep a(SR::kRoll1);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kRoll1);
    EXPECT_EQ(s->springOnPan_B->getFileName(), "Spring_roll_1.png");
    EXPECT_TRUE(s->carrotFry32Masala->isVisible());
    const char* const kPictures[] = {"Spring_roll_2.png", "Spring_roll_3.png", "Spring_roll_4.png",
                                     "Spring_roll_5.png"};
    // Each tap shows the next picture at once and hands over to the next roll (the last to the pan).
    for (int i = 0; i < 4; ++i) {
        const int roll = kRollSteps[i];
        ASSERT_TRUE(a.p->waitFor(roll));
        EXPECT_TRUE(s->hand->isVisible()) << roll;
        a.p->tap(s->springOnPan_B);
        EXPECT_EQ(s->springOnPan_B->getFileName(), kPictures[i]) << roll;
        EXPECT_EQ(s->stepIndex, kRollSteps[i + 1]);
        if (roll == SR::kRoll1) {
            EXPECT_FALSE(s->carrotFry32Masala->isVisible());
        }
    }
    ASSERT_TRUE(a.p->waitFor(SR::kRoll5));
    a.p->tap(s->springOnPan_B);
    a.p->wait(0.1f);
    EXPECT_EQ(s->stepIndex, SR::kRolled);
    EXPECT_EQ(s->springOnPan_B->getFileName(), "Spring_roll_7.png");
    EXPECT_FALSE(s->hand->isVisible());
    EXPECT_EQ(s->isLoadingShown, 0);
    ASSERT_TRUE(a.p->waitFor(SR::kRollsToPan));
    EXPECT_TRUE(a.h.hostCalls().empty());  // the change to frying asks for no advertisement
    EXPECT_TRUE(a.p->stuck().empty());
}

// The loading cover after the third spoonful keeps every tap out for its five seconds.
TEST(SpringRollFilling, LoadingCoverKeepsTouchOffForFiveSeconds) {
    AtStep a(SR::kPut3);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kPut3);
    ASSERT_TRUE(DropOnto(*a.p, s->useTool1_B, s->dummyChamcho, kStir));
    ASSERT_TRUE(a.h.waitUntil([&] { return s->loddigBg->isVisible(); }, 5));
    EXPECT_EQ(s->stepIndex, SR::kFillingDone);
    EXPECT_EQ(s->isLoadingShown, 1);
    EXPECT_FALSE(a.p->touchOn());
    a.p->wait(4.9f);
    EXPECT_TRUE(a.h.layerAs<SpringRoll>() == s && s->loddigBg->isVisible());
    EXPECT_FALSE(a.p->touchOn());
    a.p->wait(0.2f);
    EXPECT_FALSE(s->loddigBg->isVisible());
    EXPECT_FALSE(s->splshTitle->isVisible());
    EXPECT_TRUE(a.p->touchOn());
    EXPECT_EQ(s->stepIndex, SR::kWrapperOnCloth);
    EXPECT_TRUE(a.h.hostCalls().empty());
}

// The eating pop-up opens at once; the dish is captured when the board has gone,
// and the backdrop stays up until 5 s.
TEST(SpringRollEating, EatingPopUpCapturesTheDishWhenItCloses) {
    AtStep a(SR::kServe);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kServe);
    a.p->tap(s->springTool1);
    ASSERT_TRUE(a.h.waitUntil([&] { return s->instructionLabel->getString() == "Tap to Eat..."; }, 10));
    EXPECT_EQ(s->stepIndex, SR::kEating);
    a.p->wait(0.1f);
    EXPECT_GT(s->alertTask->getScaleX(), 0);
    EXPECT_TRUE(s->bgCompleteQuestion->isVisible());
    a.p->wait(3.2f);  // 3.3 s
    EXPECT_FALSE(s->captureTexture->isVisible());
    EXPECT_FALSE(a.p->touchOn());
    a.p->wait(0.2f);  // 3.5 s
    EXPECT_TRUE(s->captureTexture->isVisible());
    EXPECT_TRUE(a.p->touchOn());
    EXPECT_TRUE(s->bgCompleteQuestion->isVisible());
    a.p->wait(1.6f);  // 5.1 s
    EXPECT_FALSE(s->bgCompleteQuestion->isVisible());
}


// The stirring spoon taken while it still slides in stays under the finger;
// let go short of the pan, it gets the hint its arrival gave, from the stand to the pan.
TEST(SpringRollPan, StirringSpoonTakenMidSlideFollowsTheFinger) {
    AtStep a(SR::kOnion);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kOnion);
    ASSERT_TRUE(DropOnto(*a.p, s->hotDogBowl111_F, s->hotdogBread1, kBowl));
    ASSERT_TRUE(a.h.waitUntil([&] { return s->stepIndex == SR::kStirSpoon; }, 8));
    a.p->wait(0.3f);  // a third of the way in
    ASSERT_TRUE(a.p->touchOn());
    ASSERT_GT(s->useTool1_C->getNumberOfRunningActions(), 0u);
    const Vec2 at = a.p->centreOf(s->useTool1_C);
    a.h.down(at);
    ASSERT_EQ(s->stepIndex, SR::kStirVegetables);
    const Vec2 finger = at + Vec2(-40, 10);
    a.h.move(finger);
    EXPECT_EQ(FramesWithHand(*a.p, 48), 0) << "longer than the rest of the slide, the spoon in the finger";
    EXPECT_EQ(a.p->centreOf(s->useTool1_C), finger);
    a.h.up(finger);
    EXPECT_TRUE(s->hand->isVisible()) << "the spoon's hint, due while it was in the finger";
    EXPECT_EQ(s->stepIndex, SR::kStirVegetables);
    const Vec2 from = BowlAt(a.h.window(), 980, 220), to = BowlAt(a.h.window(), 610, 475);
    for (int i = 0; i < 90; ++i, a.p->frame()) {
        const Vec2 at = s->hand->getPosition(), way = to - from;
        const Vec2 off = at - from;
        const float t = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.0f, 1.0f);
        ASSERT_LE(at.distance(from + way * t), 2.0f) << "off its way, frame " << i;
    }
}

// The rolling board comes in with the pin, shown, and goes with the pin once
// the wrapper is rolled out, so the stove that follows stands on the bare table.
TEST(SpringRollDough, RollingBoardComesInWithThePinAndLeavesWithIt) {
    const Size window{2048, 1536};
    {
        AtStep a(SR::kFirstStroke, window);
        SpringRoll* s = a.s;
        ASSERT_EQ(s->stepIndex, SR::kFirstStroke);
        EXPECT_TRUE(s->rollingBord->isVisible());
        EXPECT_EQ(s->rollingBord->getOpacity(), 255);
        const Vec2 board = BowlAt(window, 575, 280);
        EXPECT_NEAR(s->rollingBord->getPositionX(), board.x, 0.5f);
        EXPECT_NEAR(s->rollingBord->getPositionY(), board.y, 0.5f);
        // The pin is in with it.
        EXPECT_TRUE(s->rorring01->isVisible());
        EXPECT_TRUE(s->rorring01->getBoundingBox().intersectsRect(Rect(0, 0, window.width, window.height)));
    }
    AtStep a(SR::kSheetToPlate, window);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kSheetToPlate);
    const Rect stage(0, 0, window.width, window.height);
    EXPECT_TRUE(!s->rollingBord->isVisible() || !s->rollingBord->getBoundingBox().intersectsRect(stage));
    EXPECT_EQ(s->rollingBord->getNumberOfRunningActions(), 0u);
    // The pin has gone the same way.
    EXPECT_FALSE(s->rorring01->getBoundingBox().intersectsRect(stage));
    EXPECT_EQ(s->rorring01->getNumberOfRunningActions(), 0u);
}

// A tool taken while another object still slides in (the one whose arrival
// calls the hand) keeps the hand off for as long as it is in the finger; once
// it is put where it goes, the next step's hand shows.
TEST(SpringRollHand, NoneWhileAToolTakenEarlyIsHeld) {
    using SR = SpringRoll;
    struct Case {
        int step;
        Sprite* SR::*tool;
        Sprite* SR::*target;
        Vec2 offset;
        float hold;  // longer than the slide that calls the hand
        int next;    // the step whose hand shows after the drop (0: a step without one)
    };
    const Case kCases[] = {
        {SR::kDoughOnBoard, &SR::rollingFlour1, &SR::dummyChamcho, kNone, 1.0f, SR::kFirstStroke},  // the pin's slide, 0.7 s
        {SR::kGaramMasala, &SR::spoon1, &SR::hotdogBread1, kSpice, 1.3f, 0},           // the masala bowl's, 1 s
        {SR::kFill1, &SR::useTool1_B, &SR::dummyChamcho, kStir, 1.3f, SR::kPut1},     // the filling bowl's, 1 s
        {SR::kWrapperOnCloth, &SR::rollingFlour1, &SR::dummyChamcho, kNone, 2.1f, SR::kSpoonful1},  // the plate's, 1.8 s
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.step);
        AtStep a(c.step, {2048, 1536}, true);
        SpringRoll* s = a.s;
        Play& p = *a.p;
        ASSERT_EQ(s->stepIndex, c.step);
        Sprite* tool = s->*c.tool;
        ASSERT_TRUE(a.inReach(tool));
        const Vec2 at = p.centreOf(tool);
        a.h.down(at);
        p.note();
        ASSERT_EQ(s->dragItem, c.step);
        EXPECT_EQ(s->HeldTool(), tool);
        EXPECT_EQ(FramesWithHand(p, int(c.hold * 60), [&](int i) { a.h.move(at + Vec2(float(i % 5), 0)); }), 0);
        Vec2 last;
        const Vec2 to = p.view(p.fingerFor(s->*c.target, c.offset));
        ASSERT_TRUE(recipe_play::moveAlong(a.h, at, to, 30, [&] { return s->stepIndex != c.step; }, [&] { p.note(); },
                                           last, false));
        a.h.up(last);
        p.note();
        if (c.next != 0) {
            EXPECT_TRUE(p.waitFor(c.next, Play::shows(s->hand), 10, 4)) << "no hand at " << c.next;
        }
        EXPECT_TRUE(p.stuck().empty());
    }
}

// A tool caught while it still comes in, held past its arrival and let go short
// of the target: the hint its arrival calls is not lost with its slide.
TEST(SpringRollHand, AToolCaughtOnItsWayAndLetGoShortGetsItsHint) {
    using SR = SpringRoll;
    const struct {
        int step;
        Sprite* SR::*tool;
    } kCases[] = {
        {SR::kOil, &SR::oil_B},           {SR::kCabbage, &SR::hotDogBowl111_G}, {SR::kSauce, &SR::hotDogBowl111_D},
        {SR::kSoySauce, &SR::hotDogBowl111_B}, {SR::kFill2, &SR::useTool1_B},     {SR::kFill3, &SR::useTool1_B},
    };
    constexpr float kHold = 2.0f;  // longer than what is left of every arrival
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.step);
        AtStep a(c.step, {2048, 1536}, true);
        SpringRoll* s = a.s;
        Play& p = *a.p;
        ASSERT_EQ(s->stepIndex, c.step);
        Sprite* tool = s->*c.tool;
        ASSERT_TRUE(a.inReach(tool));
        ASSERT_GT(tool->getNumberOfRunningActions(), 0u) << "already arrived";
        const Vec2 at = p.centreOf(tool);
        a.h.down(at);
        ASSERT_EQ(s->dragItem, c.step);
        EXPECT_EQ(FramesWithHand(p, int(kHold * 60), [&](int i) { a.h.move(at + Vec2(-float(i % 5), 0)); }), 0);
        a.h.up(at);
        EXPECT_TRUE(p.until([&] { return s->hand->isVisible(); }, 0.5f)) << "no hand after the let-go";
        EXPECT_EQ(s->stepIndex, c.step);
    }
}

// A stroke, a kneading or a stir that has reached its mark has done the step's
// part of the finger, though the tool stays in it: lifted then, the finger
// brings no hint back before the next step's own.
TEST(SpringRollHand, NoHintBackOnceTheToolHasReachedItsMark) {
    using SR = SpringRoll;
    const struct {
        int step;
        Sprite* SR::*tool;
        Sprite* SR::*target;
        Vec2 offset;
        bool (*reached)(const SpringRoll*);
        float quiet;  // seconds without a hand after the lift
    } kCases[] = {
        {SR::kKnead, &SR::useTool1, &SR::dummyChamcho, kKnead,
         [](const SR* s) { return s->springRollMix1->getTag() >= 4; }, 4},
        {SR::kSecondStroke, &SR::rorring01, &SR::dummyChamcho, kNone,
         [](const SR* s) { return s->rollingFlour1->getTag() >= 4; }, 4.5f},
        {SR::kStirVegetables, &SR::useTool1_C, &SR::hotDogOnionCooked2, kStir,
         [](const SR* s) { return s->springPan2Oil1->getTag() >= 3; }, 6},
        {SR::kStirMasala, &SR::useTool1_C, &SR::hotDogOnionCooked2, kStir,
         [](const SR* s) { return s->dummy11_B->getTag() == 4; }, 6},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.step);
        AtStep a(c.step);
        SpringRoll* s = a.s;
        Play& p = *a.p;
        ASSERT_EQ(s->stepIndex, c.step);
        ASSERT_TRUE(Carry(p, s->*c.tool, s->*c.target, c.offset, [&] { return c.reached(s); }));
        EXPECT_EQ(FramesWithHand(p, int(c.quiet * 60)), 0) << "the hint came back at step " << s->stepIndex;
        EXPECT_TRUE(p.stuck().empty());
    }
}

// A stirring spoon caught on its way in and brought at once to the pan has done
// its step's part before its arrival's hint falls due: lifted then, the finger
// brings no hint back before the next step's own.
TEST(SpringRollHand, AStirringSpoonCaughtOnItsWayAndStirredAtOnceBringsNoHint) {
    const struct {
        int tap, stir;
        float slide;  // the spoon's way in, from the tap step's start
        bool (*entered)(const SpringRoll*);
    } kCases[] = {
        {SR::kStirSpoon, SR::kStirVegetables, 0.9f, [](const SpringRoll* s) { return s->springPan2Oil1->getTag() >= 3; }},
        {SR::kStirSpoonAgain, SR::kStirMasala, 1.5f, [](const SpringRoll* s) { return s->dummy11_B->getTag() == 4; }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tap);
        AtStep a(c.tap, {1136, 640}, true);
        SpringRoll* s = a.s;
        Play& p = *a.p;
        ASSERT_EQ(s->stepIndex, c.tap);
        const double due = p.lastTimeOf(c.tap) + c.slide;
        ASSERT_TRUE(a.inReach(s->useTool1_C));
        ASSERT_GT(s->useTool1_C->getNumberOfRunningActions(), 0u) << "already arrived";
        const Vec2 at = p.centreOf(s->useTool1_C);
        a.h.down(at);
        p.note();
        ASSERT_EQ(s->stepIndex, c.stir);
        Vec2 last;
        ASSERT_TRUE(recipe_play::moveAlong(a.h, at, p.view(p.fingerFor(s->hotDogOnionCooked2, kStir)), 6,
                                           [&] { return c.entered(s); }, [&] { p.note(); }, last, false));
        ASSERT_LT(a.h.now(), due) << "the spoon reached the pan after its arrival's hint was due";
        a.h.up(last);
        EXPECT_EQ(FramesWithHand(p, 6 * 60), 0) << "a hint after the spoon had reached the pan";
    }
}

// Let go short, the tool keeps following a finger: another touch, away from it,
// carries it on. Then too no hand is drawn while it moves, and the hint comes
// back when that finger lifts.
TEST(SpringRollHand, NoneOverAToolCarriedOnByAnotherTouch) {
    using SR = SpringRoll;
    const struct {
        int step;
        Sprite* SR::*tool;
    } kCases[] = {
        {SR::kSheetToPlate, &SR::rollingFlour1}, {SR::kCabbage, &SR::hotDogBowl111_G}, {SR::kRollsToPan, &SR::springOnPan_B}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.step);
        AtStep a(c.step);
        SpringRoll* s = a.s;
        Play& p = *a.p;
        ASSERT_EQ(s->stepIndex, c.step);
        Sprite* tool = s->*c.tool;
        const Vec2 at = p.centreOf(tool);
        a.h.down(at);
        p.note();
        const int taken = s->stepIndex;  // the rolls' pick makes the scene busy
        a.h.move(at + Vec2(-20, -20));
        a.h.up(at + Vec2(-20, -20));
        ASSERT_TRUE(p.until([&] { return s->hand->isVisible(); }, 0.5f));
        // Another finger, on an empty corner of the table.
        const Vec2 away = p.view(BowlAt(a.h.window(), 300, 150));
        a.h.down(away);
        EXPECT_EQ(FramesWithHand(p, 30, [&](int i) { a.h.move(away + Vec2(float(i + 1), 0)); }), 0);
        EXPECT_EQ(p.centreOf(tool), away + Vec2(30, 0)) << "the tool follows the other finger";
        a.h.up(away + Vec2(30, 0));
        EXPECT_TRUE(p.until([&] { return s->hand->isVisible(); }, 0.5f)) << "no hand after the second let-go";
        EXPECT_EQ(s->stepIndex, taken);
    }
}

// The serving spoon taken during its 0.5 s turn back upright is carried upright.
TEST(SpringRollFilling, SpoonTakenWhileItTurnsBackIsCarriedUpright) {
    AtStep a(SR::kFill2, {2048, 1536}, true);
    SpringRoll* s = a.s;
    Play& p = *a.p;
    for (const auto& [step, put] : {std::pair{SR::kFill2, SR::kPut2}, std::pair{SR::kFill3, SR::kPut3}}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(p.reach(step, 10));
        p.wait(0.1f);
        ASSERT_LT(s->useTool1_B->getRotation(), -20);  // still turning back from -40 degrees
        ASSERT_TRUE(p.touchOn());
        const Vec2 at = p.centreOf(s->useTool1_B);
        a.h.down(at);
        p.note();
        ASSERT_EQ(s->dragItem, step);
        EXPECT_FLOAT_EQ(s->useTool1_B->getRotation(), 0);
        Vec2 last;
        const Vec2 to = p.view(p.fingerFor(s->dummyChamcho, kStir));
        ASSERT_TRUE(recipe_play::moveAlong(a.h, at, to, 30, [&] { return s->stepIndex == put; }, [&] { p.note(); },
                                           last, false));
        a.h.up(last);
        EXPECT_FLOAT_EQ(s->useTool1_B->getRotation(), 0);
        ASSERT_TRUE(Meet(p, put, Pace::Hinted));
        ASSERT_TRUE(DropOnto(p, s->useTool1_B, s->dummyChamcho, kStir));
    }
}

// At the second stroke any finger moves the pin: while it does, the stroke's
// hand is off; let go before it reached the dough, the hand shows again.
TEST(SpringRollDough, PinInTheFingerKeepsTheStrokesHandOffUntilLetGo) {
    AtStep a(SR::kSecondStroke);
    SpringRoll* s = a.s;
    Play& p = *a.p;
    ASSERT_EQ(s->stepIndex, SR::kSecondStroke);
    ASSERT_TRUE(s->hand->isVisible());
    const Vec2 away = p.view(BowlAt(a.h.window(), 150, 150));
    a.h.down(away);
    EXPECT_EQ(FramesWithHand(p, 30, [&](int i) { a.h.move(away + Vec2(float(i), 0)); }), 0);
    EXPECT_EQ(s->rollingFlour1->getTag(), 3);  // the pin never reached the dough
    a.h.up(away + Vec2(30, 0));
    p.wait(0.1f);
    EXPECT_EQ(s->stepIndex, SR::kSecondStroke);
    EXPECT_TRUE(s->hand->isVisible());
    ASSERT_TRUE(Carry(p, s->rorring01, s->dummyChamcho, kNone, [s] { return s->rollingFlour1->getTag() >= 4; }));
    EXPECT_TRUE(p.waitFor(SR::kSheetToPlate, Play::shows(s->hand), 6));
}

// What the steps scale is scaled with the window: the mixing bowl set aside,
// the soy sauce in the pan, the filling left in the pan after each spoonful,
// the hand pulsing on the wrapper.
TEST(SpringRollScales, FollowTheWindow) {
    const Size window{2048, 1536};
    {
        AtStep a(SR::kDoughNext, window);
        SpringRoll* s = a.s;
        const float m = s->scaleMin;
        ASSERT_EQ(s->stepIndex, SR::kDoughNext);
        a.p->tap(s->btNextScreen_B);
        a.p->wait(1.05f);
        for (Sprite* bowl : {s->springRollMix1, s->springRollMixFlourBowl2, s->springRollMixFlourBowl})
            EXPECT_NEAR(bowl->getScaleX(), 0.7f * m, 1e-3f) << bowl->getFileName();
    }
    {
        AtStep a(SR::kSoySauce, window);
        SpringRoll* s = a.s;
        ASSERT_EQ(s->stepIndex, SR::kSoySauce);
        ASSERT_TRUE(DropOnto(*a.p, s->hotDogBowl111_B, s->hotdogBread1, kSoy));
        a.p->wait(1.15f);
        EXPECT_NEAR(s->panSoyaSauce->getScaleX(), s->scaleMin, 1e-3f);
    }
    {
        AtStep a(SR::kFill1, window);
        SpringRoll* s = a.s;
        const float m = s->scaleMin;
        const float kLeft[3] = {0.8f * m, 0.6f * m, 0};
        for (int i = 0; i < 3; ++i) {
            const int fill = kSpoonSteps[2 * i], put = kSpoonSteps[2 * i + 1];
            SCOPED_TRACE(fill);
            ASSERT_TRUE(Meet(*a.p, fill, Pace::Hinted));
            ASSERT_TRUE(DropOnto(*a.p, s->useTool1_B, s->dummyChamcho, kStir));
            a.p->wait(0.55f);
            EXPECT_NEAR(s->springPan2Oil1->getScaleX(), kLeft[i], 1e-3f);
            ASSERT_TRUE(Meet(*a.p, put, Pace::Hinted));
            ASSERT_TRUE(DropOnto(*a.p, s->useTool1_B, s->dummyChamcho, kStir));
        }
    }
    AtStep a(SR::kRoll1, window);
    SpringRoll* s = a.s;
    ASSERT_EQ(s->stepIndex, SR::kRoll1);
    float low = 1e9f, high = 0;
    for (int i = 0; i < 45; ++i) {
        a.p->frame();
        low = std::min(low, s->hand->getScaleX());
        high = std::max(high, s->hand->getScaleX());
    }
    EXPECT_NEAR(low, s->scaleMin, 0.02f * s->scaleMin);
    EXPECT_NEAR(high, 1.2f * s->scaleMin, 0.02f * s->scaleMin);
}

// A stirring ends with the spoon sent away: the finger still on the pan holds
// nothing any more, and the next step's hand shows.
TEST(SpringRollHand, BackWhenTheStirringSpoonLeavesTheFinger) {
    struct Case {
        int stir, next;
        bool (*entered)(const SpringRoll*);
    };
    const Case kCases[] = {
        {SR::kStirVegetables, SR::kSauce, [](const SpringRoll* s) { return s->springPan2Oil1->getTag() >= 3; }},
        {SR::kStirMasala, SR::kFill1, [](const SpringRoll* s) { return s->dummy11_B->getTag() == 4; }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stir);
        AtStep a(c.stir);
        SpringRoll* s = a.s;
        ASSERT_EQ(s->stepIndex, c.stir);
        ASSERT_TRUE(Carry(*a.p, s->useTool1_C, s->hotDogOnionCooked2, kStir, [&] { return c.entered(s); }, false));
        ASSERT_TRUE(a.p->reach(c.next, 10));
        EXPECT_TRUE(a.p->until([&] { return s->hand->isVisible(); }, 4)) << "the finger is still down";
        a.h.up(a.p->centreOf(s->hotDogOnionCooked2));
    }
}

// --- where things stand on other windows: every point computed here from the
// recipe's design point and its placement, on the tablets and the wide phone
// and on the windows where the bowl placement's lift changes (1024 x 768 lifted
// by both sides, 1366 x 768 by its height alone, 768 x 1024 not at all).

enum class Placed { Bowl, Layout };
struct Spot {
    Placed placed;
    float x, y;
};
Vec2 WindowPoint(Size w, Spot at) {
    return at.placed == Placed::Bowl ? BowlAt(w, at.x, at.y) : LayoutAt(w, at.x, at.y);
}
using Field = Sprite* SpringRoll::*;

class SpringRollLayout : public ::testing::TestWithParam<Size> {};

// The scene as it is built, before anything has moved.
TEST_P(SpringRollLayout, NodesStartWhereTheirPlacementPutsThem) {
    using SR = SpringRoll;
    struct Row {
        Field field;
        Spot at;
    };
    const Row kRows[] = {
        {&SR::springStove, {Placed::Bowl, -500, 355}},        {&SR::springPan2, {Placed::Bowl, -564, 359}},
        {&SR::springPan2Oil1, {Placed::Bowl, 564, 361}},      {&SR::springRollMix1, {Placed::Bowl, 550, 306}},
        {&SR::springRollMixFlourBowl, {Placed::Bowl, 1650, 300}}, {&SR::useTool1, {Placed::Bowl, 1650, 360}},
        {&SR::cup20, {Placed::Layout, 1750, 255}},            {&SR::useTool1_C, {Placed::Layout, 1750, 314}},
        {&SR::hotDogBowl111_H, {Placed::Layout, 1650, 225}},  {&SR::btNextScreen, {Placed::Layout, 1095, 200}},
        {&SR::springStoveBg, {Placed::Bowl, 568, 320}},       {&SR::oil_B, {Placed::Bowl, 1650, 278}},
        {&SR::spoon1, {Placed::Bowl, 1650, 318}},             {&SR::salt, {Placed::Bowl, 1650, 260}},
        {&SR::springDish, {Placed::Bowl, 1650, 355}},         {&SR::springTool1, {Placed::Bowl, 1650, 369}},
        {&SR::springCloth, {Placed::Bowl, 2250, 353}},        {&SR::bubble1, {Placed::Bowl, 520, 355}},
        {&SR::rollingBord, {Placed::Bowl, -1000, 280}},       {&SR::rorring01, {Placed::Bowl, -1000, 330}},
        {&SR::rollingFlour1, {Placed::Bowl, 971, 495}},       {&SR::chapatiDish, {Placed::Bowl, 2250, 490}},
        {&SR::cmpltMasalBowl, {Placed::Bowl, 2250, 260}},     {&SR::useTool1_B, {Placed::Bowl, 2250, 360}},
        {&SR::timer, {Placed::Layout, 100, 192}},             {&SR::hotdogBread1, {Placed::Bowl, 590, 465}},
        {&SR::dummyChamcho, {Placed::Bowl, 550, 390}},        {&SR::dummy11_C, {Placed::Layout, 720, 390}},
        {&SR::hotDogOnionCooked2, {Placed::Layout, 440, 565}}, {&SR::hand, {Placed::Layout, 800, 235}},
        {&SR::splshTitle, {Placed::Layout, 568, 320}},        {&SR::btEatAgain, {Placed::Layout, 568, 750}},
        {&SR::settingsButton, {Placed::Layout, 55, 580}},     {&SR::alertTask, {Placed::Layout, 568, 320}},
    };
    const Size w = GetParam();
    Harness h(w);
    SpringRoll* s = Open(h);
    ASSERT_NE(s, nullptr);
    for (const Row& r : kRows) {
        const Sprite* n = s->*r.field;
        SCOPED_TRACE(n->getFileName() + " at " + std::to_string(r.at.x) + ", " + std::to_string(r.at.y));
        const Vec2 want = WindowPoint(w, r.at);
        EXPECT_NEAR(n->getPositionX(), want.x, 0.5f);
        EXPECT_NEAR(n->getPositionY(), want.y, 0.5f);
    }
    EXPECT_NEAR(s->eatSpots[0]->getPositionY(), BowlAt(w, 404, 330).y, 0.5f);
    EXPECT_NEAR(s->eatSpots[20]->getPositionX(), BowlAt(w, 693, 286).x, 0.5f);
    EXPECT_EQ(s->bg1->getPosition(), Vec2(w.width / 2, w.height / 2));
}

// Each object comes to rest where its step sends it.
TEST_P(SpringRollLayout, ObjectsComeToRestWhereTheirStepsSendThem) {
    using SR = SpringRoll;
    struct Rest {
        int step;
        Field field;
        Spot at;
        bool there = false;  // there as the step begins (put at once, or arrived before)
    };
    const Rest kRests[] = {
        {SR::kShelf, &SR::pastaBowlChatMasala, {Placed::Layout, 150, 400}},
        {SR::kShelf, &SR::hotDogBowl111_B, {Placed::Layout, 780, 460}},
        {SR::kShelf, &SR::oil, {Placed::Layout, 1020, 400}},
        {SR::kFlour, &SR::pastaBowlChatMasala, {Placed::Layout, 950, 360}},
        {SR::kFlour, &SR::springRollMixFlourBowl, {Placed::Bowl, 550, 300}, true},
        {SR::kWaterCup, &SR::cup20, {Placed::Layout, 930, 255}},
        {SR::kKnead, &SR::useTool1, {Placed::Bowl, 930, 360}},
        {SR::kDoughOnBoard, &SR::rollingBord, {Placed::Bowl, 575, 280}},
        {SR::kDoughOnBoard, &SR::rorring01, {Placed::Bowl, 175, 300}},
        {SR::kSheetToPlate, &SR::chapatiDish, {Placed::Bowl, 990, 490}},
        {SR::kWrapperKnob, &SR::springStove, {Placed::Bowl, 518, 355}},
        {SR::kSheetOnGriddle, &SR::springPan2, {Placed::Bowl, 410, 379}},
        {SR::kPanKnob, &SR::springStove, {Placed::Bowl, 568, 355}},
        {SR::kOil, &SR::springPan2, {Placed::Bowl, 564, 359}},
        {SR::kOil, &SR::oil_B, {Placed::Bowl, 987, 278}},
        {SR::kOil, &SR::hotdogBread1, {Placed::Bowl, 567, 550}, true},
        {SR::kCabbage, &SR::hotDogBowl111_G, {Placed::Bowl, 950, 225}},
        {SR::kCabbage, &SR::hotDogBowl211_G, {Placed::Bowl, 950, 225}},
        {SR::kStirSpoon, &SR::useTool1_C, {Placed::Bowl, 950, 225}},
        {SR::kSauce, &SR::hotDogBowl111_D, {Placed::Bowl, 950, 325}},
        {SR::kSoySauce, &SR::hotDogBowl111_B, {Placed::Bowl, 950, 325}},
        {SR::kGaramMasala, &SR::spoon1, {Placed::Bowl, 1103, 318}},
        {SR::kGaramMasala, &SR::hotDogBowl111, {Placed::Bowl, 950, 225}},
        {SR::kSalt, &SR::salt, {Placed::Bowl, 950, 260}},
        {SR::kStirSpoonAgain, &SR::useTool1_C, {Placed::Bowl, 950, 325}},
        {SR::kFill1, &SR::useTool1_B, {Placed::Bowl, 1000, 360}},
        {SR::kFill1, &SR::cmpltMasalBowl, {Placed::Bowl, 990, 260}},
        {SR::kFill1, &SR::dummyChamcho, {Placed::Bowl, 550, 390}, true},
        {SR::kWrapperOnCloth, &SR::springCloth, {Placed::Bowl, 536, 353}},
        {SR::kWrapperOnCloth, &SR::chapatiDish, {Placed::Bowl, 990, 490}},
        {SR::kWrapperOnCloth, &SR::rollingFlour1, {Placed::Bowl, 990, 490}},
        {SR::kRollsToPan, &SR::springDish, {Placed::Bowl, 960, 345}},
        {SR::kRollsToPan, &SR::springOnPan_B, {Placed::Bowl, 960, 355}},
        {SR::kFryingTool, &SR::springTool1, {Placed::Bowl, 188, 216}},
        {SR::kEating, &SR::springDish, {Placed::Bowl, 568, 345}},
        {SR::kEating, &SR::springOnPan_B, {Placed::Bowl, 568, 355}},
    };
    const Size w = GetParam();
    Harness h(w);
    SpringRoll* s = Open(h);
    ASSERT_NE(s, nullptr);
    Play p(h, s);
    // Where each first stands still at its step, once it has moved there.
    std::vector<Vec2> restedAt(std::size(kRests));
    std::vector<bool> moved(std::size(kRests), false), rested(std::size(kRests), false);
    p.onFrame = [&] {
        for (size_t i = 0; i < std::size(kRests); ++i) {
            const Sprite* n = s->*kRests[i].field;
            if (rested[i] || s->stepIndex != kRests[i].step) continue;
            if (n->getNumberOfRunningActions() > 0) {
                moved[i] = true;
            } else if (moved[i] || kRests[i].there) {
                rested[i] = true;
                restedAt[i] = n->getPosition();
            }
        }
    };
    ASSERT_TRUE(PlayUntil(p));
    p.wait(1.5f);  // the dish comes to the centre
    for (size_t i = 0; i < std::size(kRests); ++i) {
        const Rest& r = kRests[i];
        SCOPED_TRACE((s->*r.field)->getFileName() + " at step " + std::to_string(r.step));
        ASSERT_TRUE(rested[i]);
        const Vec2 want = WindowPoint(w, r.at);
        EXPECT_NEAR(restedAt[i].x, want.x, 0.5f);
        EXPECT_NEAR(restedAt[i].y, want.y, 0.5f);
    }
}

// The tutorial hand moves to and fro between the two points of its step, each
// placed as the object it points at is placed.
TEST_P(SpringRollLayout, TheHandLoopsBetweenItsObjects) {
    struct Loop {
        int step;
        Spot a, b;
        float t;
    };
    const Loop kLoops[] = {
        {SR::kFlour, {Placed::Bowl, 580, 530}, {Placed::Layout, 930, 335}, 1.1f},  // mixing bowl, flour
        {SR::kWaterCup, {Placed::Bowl, 580, 430}, {Placed::Layout, 930, 235}, 1.1f},    // mixing bowl, cup
        {SR::kKnead, {Placed::Bowl, 580, 430}, {Placed::Bowl, 930, 235}, 1.1f},
        {SR::kDoughOnBoard, {Placed::Bowl, 970, 450}, {Placed::Bowl, 590, 220}, 1.1f},
        {SR::kFirstStroke, {Placed::Bowl, 170, 250}, {Placed::Bowl, 567, 162}, 0.7f},    // pin, board
        {SR::kSecondStroke, {Placed::Bowl, 567, 180}, {Placed::Bowl, 567, 320}, 0.7f},
        {SR::kOil, {Placed::Bowl, 980, 220}, {Placed::Bowl, 610, 475}, 1.2f},
    };
    const Size w = GetParam();
    for (const Loop& l : kLoops) {
        SCOPED_TRACE(l.step);
        AtStep a(l.step, w);
        SpringRoll* s = a.s;
        ASSERT_EQ(s->stepIndex, l.step);
        const Vec2 wantA = WindowPoint(w, l.a), wantB = WindowPoint(w, l.b);
        float nearA = 1e9f, nearB = 1e9f;
        for (int i = 0; i < int(2.2f * l.t * 60) + 2; ++i) {
            a.p->frame();
            ASSERT_TRUE(s->hand->isVisible());
            nearA = std::min(nearA, s->hand->getPosition().distance(wantA));
            nearB = std::min(nearB, s->hand->getPosition().distance(wantB));
        }
        // Sampled once a frame: each end is met within one frame's travel.
        const float frameTravel = wantA.distance(wantB) / (l.t * 60) + 1;
        EXPECT_LT(nearA, frameTravel);
        EXPECT_LT(nearB, frameTravel);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpringRollLayout,
                         ::testing::Values(Size{2048, 1536}, Size{2340, 1080}, Size{1024, 768}, Size{1366, 768},
                                           Size{768, 1024}),
                         recipe_play::sizeName);

}  // namespace
