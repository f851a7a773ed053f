// The spring roll's script: the player's part at each step, as the tests play
// it, from the first step to the eating (or to a step where the play stops and
// waits), with the StepPlay that notes every step it passes.
//
//   springroll_play::Play p(h, s);
//   springroll_play::PlayUntil(p, springroll_play::Pace::Hinted, {.until = SpringRoll::kGaramMasala});
#pragma once
#include <functional>

#include "harness/harness.h"
#include "play/step_play.h"
#include "scenes/springroll/spring_roll.h"

namespace springroll_play {

using wok::Node;
using wok::Vec2;
using test::Harness;
using Play = play::StepPlay<SpringRoll>;
using SR = SpringRoll;

// Probe offsets of the drags (design units, times scaleMin).
constexpr Vec2 kNone{0, 0}, kFlour{0, 40}, kKnead{-40, -100}, kOil{0, 50}, kBowl{-50, 35};
constexpr Vec2 kStir{-100, -90}, kSauce{0, 75}, kSoy{0, 80}, kSpice{-200, -60};

// The filling's spoon steps in order (filled in the pan, put in the bowl), and the rolling-up taps.
constexpr int kSpoonSteps[] = {SR::kFill1, SR::kPut1, SR::kFill2, SR::kPut2, SR::kFill3, SR::kPut3};
constexpr int kRollSteps[] = {SR::kRoll1, SR::kRoll2, SR::kRoll3, SR::kRoll4, SR::kRoll5};

// Steps at which the scene waits without a tutorial hand.
inline bool Handless(int step) {
    return step == SR::kShelf || step == SR::kDoughNext || step == SR::kSalt || step == SR::kStirVegetables ||
           step == SR::kStirMasala || step == SR::kEating || step == SR::kEaten;
}

// The view point lies inside the window, where a finger can touch it.
inline bool InWindow(const Harness& h, Vec2 v) {
    return v.x >= 0 && v.y >= 0 && v.x <= h.window().width && v.y <= h.window().height;
}

// How the child meets each step: as the hint invites it (the hand shown and
// any arrival over), or at once, as soon as the step is set, touch is on and
// the tool can be reached inside the window.
enum class Pace { Hinted, Eager };

// Carries the tool along toward the point that puts the probe on the target
// (read once the finger is down: a pick may move the target), until `done`.
inline bool Carry(Play& p, const Node* tool, const Node* target, Vec2 offset, const Play::Cond& done,
                  bool lift = true) {
    return p.dragOnto(tool, target, offset, done, {.seconds = 0.6f, .lift = lift, .askFirst = false, .aimAfterDown = true});
}
// The usual drop: until the step changes.
inline bool DropOnto(Play& p, const Node* tool, const Node* target, Vec2 offset) {
    const SpringRoll* s = p.scene();
    const int step = s->stepIndex;
    return Carry(p, tool, target, offset, [s, step] { return s->stepIndex != step; });
}

// Waits for the step as the child would meet it (false when it never opened).
inline bool Meet(Play& p, int step, Pace pace, const Node* tool = nullptr, float maxSeconds = 25) {
    const SpringRoll* s = p.scene();
    Harness& h = p.harness();
    // A finger reaches only what is inside the window.
    auto reachable = [&h, tool] { return !tool || (tool->isVisible() && InWindow(h, h.viewPointOf(tool))); };
    if (pace == Pace::Eager) return p.waitFor(step, reachable, maxSeconds, 5);
    // Without a hand, the tool come to rest invites the finger.
    auto invited = [s, step, tool] {
        return Handless(step) ? !tool || tool->getNumberOfRunningActions() == 0 : s->hand->isVisible();
    };
    const bool open = p.waitFor(step, [reachable, invited] { return reachable() && invited(); }, maxSeconds, 5);
    if (open) p.wait(0.3f);  // let any arrival move finish before the finger goes down
    return open && s->stepIndex == step;
}

// Where the play stops: before `until` is played (reached, and opened unless
// `reachOnly`).
struct Stop {
    int until = -1;
    bool reachOnly = false;
};

// Plays from the first step up to (not including) the step `stop.until`; false when a step failed.
inline bool PlayUntil(Play& p, Pace pace = Pace::Hinted, Stop stop = {}) {
    SpringRoll* s = p.scene();
    // At `until` the play stops there (false), waiting for the player.
    auto at = [&](int step, const Node* tool) {
        if (step == stop.until) {
            if (stop.reachOnly) p.reach(step, 25);
            else Meet(p, step, pace, tool);
            return false;
        }
        return Meet(p, step, pace, tool);
    };
    auto drop = [&](int step, const Node* tool, const Node* target, Vec2 offset) {
        return at(step, tool) && DropOnto(p, tool, target, offset);
    };
    auto tapOn = [&](int step, const Node* tool) {
        if (!at(step, tool)) return false;
        p.tap(tool);
        return true;
    };
    if (!at(SR::kShelf, s->btNextScreen)) return false;
    if (pace == Pace::Hinted) {
        while (!s->btNextScreen->isVisible() && s->stepIndex == SR::kShelf) p.wait(0.1f);  // tapped once it is seen
        p.wait(0.7f);
    }
    p.tap(s->btNextScreen);
    if (!drop(SR::kFlour, s->pastaBowlChatMasala, s->hotdogBread1, kFlour)) return false;
    if (!tapOn(SR::kWaterCup, s->cup20)) return false;
    if (!at(SR::kKnead, s->useTool1) ||
        !Carry(p, s->useTool1, s->dummyChamcho, kKnead, [s] { return s->springRollMix1->getTag() >= 4; }))
        return false;
    if (!at(SR::kDoughNext, s->btNextScreen_B)) return false;
    if (pace == Pace::Hinted) p.wait(0.7f);
    p.tap(s->btNextScreen_B);
    // The dough is taken where it lies in the mixing bowl (its sheet shows once taken).
    if (!at(SR::kDoughOnBoard, s->springRollMix1) || !DropOnto(p, s->rollingFlour1, s->dummyChamcho, kNone)) return false;
    if (!at(SR::kFirstStroke, s->rorring01)) return false;
    Carry(p, s->rorring01, s->dummyChamcho, kNone, [] { return false; });
    if (!at(SR::kSecondStroke, s->rorring01) ||
        !Carry(p, s->rorring01, s->dummyChamcho, kNone, [s] { return s->rollingFlour1->getTag() >= 4; }))
        return false;
    if (!drop(SR::kSheetToPlate, s->rollingFlour1, s->dummyChamcho, kNone)) return false;
    if (!tapOn(SR::kWrapperKnob, s->springStoveBT1)) return false;
    if (!tapOn(SR::kWrapperCloseUpKnob, s->springStoveBT1_B)) return false;
    if (!drop(SR::kSheetOnGriddle, s->rollingFlour1, s->dummyChamcho, kNone)) return false;
    if (!drop(SR::kWrapperOffGriddle, s->rollingFlour1, s->dummyChamcho, kNone)) return false;
    if (!tapOn(SR::kPanKnob, s->springStoveBT1)) return false;
    if (!tapOn(SR::kPanCloseUpKnob, s->springStoveBT1_B)) return false;
    if (!drop(SR::kOil, s->oil_B, s->hotdogBread1, kOil)) return false;
    if (!drop(SR::kCabbage, s->hotDogBowl111_G, s->hotdogBread1, kBowl)) return false;
    if (!drop(SR::kCarrot, s->hotDogBowl111_H, s->hotdogBread1, kBowl)) return false;
    if (!drop(SR::kChilli, s->hotDogBowl111_E, s->hotdogBread1, kBowl)) return false;
    if (!drop(SR::kOnion, s->hotDogBowl111_F, s->hotdogBread1, kBowl)) return false;
    if (!tapOn(SR::kStirSpoon, s->useTool1_C)) return false;
    if (!at(SR::kStirVegetables, s->useTool1_C) ||
        !Carry(p, s->useTool1_C, s->hotDogOnionCooked2, kStir, [s] { return s->springPan2Oil1->getTag() >= 3; }))
        return false;
    if (!drop(SR::kSauce, s->hotDogBowl111_D, s->hotdogBread1, kSauce)) return false;
    if (!drop(SR::kSoySauce, s->hotDogBowl111_B, s->hotdogBread1, kSoy)) return false;
    if (!drop(SR::kGaramMasala, s->spoon1, s->hotdogBread1, kSpice)) return false;
    if (!drop(SR::kSalt, s->salt, s->hotdogBread1, kNone)) return false;
    if (!tapOn(SR::kStirSpoonAgain, s->useTool1_C)) return false;
    if (!at(SR::kStirMasala, s->useTool1_C) ||
        !Carry(p, s->useTool1_C, s->hotDogOnionCooked2, kStir, [s] { return s->dummy11_B->getTag() == 4; }))
        return false;
    for (int step : kSpoonSteps)
        if (!drop(step, s->useTool1_B, s->dummyChamcho, kStir)) return false;
    if (!drop(SR::kWrapperOnCloth, s->rollingFlour1, s->dummyChamcho, kNone)) return false;
    if (!drop(SR::kSpoonful1, s->useTool1_B, s->dummyChamcho, kStir)) return false;
    if (!drop(SR::kSpoonful2, s->useTool1_B, s->dummyChamcho, kStir)) return false;
    for (int roll : kRollSteps)
        if (!tapOn(roll, s->springOnPan_B)) return false;
    // Taking the rolls already makes the scene busy; the drop ends the carry.
    if (!at(SR::kRollsToPan, s->springOnPan_B) ||
        !Carry(p, s->springOnPan_B, s->springPan2Oil1, kNone, [s] { return s->dragItem == 0; }))
        return false;
    if (!drop(SR::kFryingTool, s->springTool1, s->springOnPan_B, kNone)) return false;
    if (!tapOn(SR::kServe, s->springTool1)) return false;
    return at(SR::kEating, nullptr);
}

}  // namespace springroll_play
