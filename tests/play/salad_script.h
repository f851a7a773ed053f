// The Chinese salad's script: the player's part at each step, as the tests
// play it, and the Play that follows it (a StepPlay noting every step).
//
//   salad_play::Play play(h, s);
//   play.playUntil(FriedSalad::kCabbage);
#pragma once
#include <vector>

#include "play/rice_salad_play.h"
#include "scenes/salad/fried_salad.h"

namespace salad_play {

using wok::Sprite;
using wok::Vec2;
using test::Harness;
using S = FriedSalad;

using Base = rice_salad_play::Play<S>;
using Row = rice_salad_play::Row<S>;
inline const std::vector<Row>& script();

// Plays one FriedSalad by its script and notes every stepIndex value it passes, frame by frame.
class Play : public Base {
public:
    Play(Harness& h, S* s) : Base(h, s, script(), S::kEating) {}
    void eatAll() { Base::eatAll({1, 2, 3, 4, 5, 6, 7, 9, 10}); }
};

inline auto tapOn(Sprite* S::*f) { return rice_salad_play::tapOn<S>(f); }
// Drag onto the pan (or, for a spoonful, onto the bowl's spot) until the step changes to `next`.
inline auto dragTo(Sprite* S::*f, Vec2 offset, int next, Sprite* S::*target = &S::dummy1_1_3) {
    return rice_salad_play::dragUntil<S>(f, target, offset, [next](S* s) { return s->stepIndex == next; });
}
inline auto dragUntilTag(Sprite* S::*f, Vec2 offset, Sprite* S::*flag) {
    return rice_salad_play::dragUntil<S>(f, &S::dummy1_1_3, offset, [flag](S* s) { return (s->*flag)->getTag() == 2; });
}

constexpr Vec2 kDip{-80, -30}, kPour{-120, -30}, kTip{-100, -10}, kMandarin{-80, 60};

// A spoon ingredient's steps: the spoon waits, dips, pours; `next` waits after its second pour.
struct SpoonSteps {
    S::Step spoon, dip, pour, next;
};
inline const SpoonSteps kSpoonSteps[] = {
    {S::kVinegarSpoon, S::kVinegarDip, S::kVinegarPour, S::kSesameOilSpoon},
    {S::kSesameOilSpoon, S::kSesameOilDip, S::kSesameOilPour, S::kSeedsSpoon},
    {S::kSeedsSpoon, S::kSeedsDip, S::kSeedsPour, S::kMandarin},
};
// The spoon steps whose pour step is `pour`.
inline const SpoonSteps& spoonStepsOf(int pour) {
    for (const SpoonSteps& k : kSpoonSteps)
        if (k.pour == pour) return k;
    return kSpoonSteps[0];
}

// At a pour step with the first spoonful in the spoon: pours it, dips again
// and pours the second, which completes the ingredient (its `next` step).
inline bool twoPours(Base& play, S* s, int pour) {
    const SpoonSteps k = spoonStepsOf(pour);
    return play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s, k] { return s->stepIndex == k.dip; }) &&
           play.await(k.dip, s->spoon1) &&
           play.dragOnto(s->spoon1, s->dummy1_1, kDip, [s, k] { return s->stepIndex == k.pour; }) &&
           play.await(k.pour, nullptr) &&
           play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s, k] { return s->stepIndex == k.next; });
}

inline const std::vector<Row>& script() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            {S::kChilliOil, &S::chuiliOilBowl, tapOn(&S::chuiliOilBowl)},
            {S::kChilliOilPour, nullptr, dragTo(&S::chuiliOilBowl, {0, 140}, S::kVinegarSpoon)},
        };
        // Rice vinegar, sesame oil, seeds: the spoon, then two dips and two pours each.
        for (const SpoonSteps& k : kSpoonSteps) {
            r.push_back({k.spoon, &S::spoon1, tapOn(&S::spoon1)});
            for (int n = 0; n < 2; ++n) {
                r.push_back({k.dip, &S::spoon1, dragTo(&S::spoon1, kDip, k.pour, &S::dummy1_1)});
                r.push_back({k.pour, nullptr, dragTo(&S::spoon1, kPour, n == 0 ? k.dip : k.next)});
            }
        }
        // A container taken (once what the hand goes for rests) at `step`, then poured
        // or tipped into the pan at `carry`, which leads to `next`.
        struct Pour { S::Step step, carry, next; Sprite* S::*waitFor; Sprite* S::*tool; Vec2 offset; };
        auto pour = [&r](std::initializer_list<Pour> pours) {
            for (const Pour& p : pours) {
                r.push_back({p.step, p.waitFor, tapOn(p.tool)});
                r.push_back({p.carry, nullptr, dragTo(p.tool, p.offset, p.next)});
            }
        };
        pour({
            {S::kMandarin, S::kMandarinTip, S::kSoySauce, &S::mandarinOrangeBowlFront, &S::mandarinOrangeBowl, kMandarin},
            {S::kSoySauce, S::kSoySaucePour, S::kSugar, &S::newNoodlesSoySouce, &S::newNoodlesSoySouce, {-30, 100}},
            {S::kSugar, S::kSugarShake, S::kCilantro, &S::bottleSuger, &S::bottleSuger, {0, 0}},
            {S::kCilantro, S::kCilantroTip, S::kStirrer, &S::choppedCilantroBowlFront, &S::choppedCilantroBowl, kTip},
        });
        r.insert(r.end(), {
            {S::kStirrer, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {S::kStirring, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::pan)},
        });
        pour({
            {S::kCabbage, S::kCabbageTip, S::kCabbageIn, &S::cabbageCuttingBowlFront, &S::cabbageCuttingBowl, kTip},
            {S::kCarrot, S::kCarrotTip, S::kCarrotIn, &S::carrotBowlFront, &S::carrotBowl, kTip},
            {S::kOnion, S::kOnionTip, S::kOnionIn, &S::saladOnionBowlFront, &S::saladOnionBowl, kTip},
            {S::kRedCabbage, S::kRedCabbageTip, S::kRedCabbageIn, &S::redCabbegeBowlFront, &S::redCabbegeBowl, kTip},
            {S::kSpice, S::kSpiceShake, S::kSpiceIn, &S::pastaBowlChatMasala1, &S::pastaBowlChatMasala1, {0, 0}},
            {S::kMandarinAgain, S::kMandarinAgainTip, S::kCilantroAgain, &S::mandarinOrangeBowlFront, &S::mandarinOrangeBowl,
             kMandarin},
            {S::kCilantroAgain, S::kCilantroAgainTip, S::kCilantroAgainIn, &S::choppedCilantroBowlFront,
             &S::choppedCilantroBowl, kTip},
            {S::kDressing, S::kDressingTip, S::kDressingIn, &S::riceVinegarBowlFront, &S::riceVinegarBowl, kTip},
        });
        r.insert(r.end(), {
            {S::kMixingTool, &S::useTool1, tapOn(&S::useTool1)},
            {S::kMixing, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {S::kEating, nullptr, nullptr},
        });
        return r;
    }();
    return rows;
}

}  // namespace salad_play
