// The Chinese salad's script: the player's part at each step, as the tests
// play it, and the Play that follows it (a StepPlay noting every step).
//
//   salad_play::Play play(h, s);
//   play.playUntil(25);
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
    Play(Harness& h, S* s) : Base(h, s, script(), 50) {}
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

// At a pour step with the first spoonful in the spoon: pours it, dips again
// and pours the second, which completes the ingredient (step `pour` + 1).
inline bool twoPours(Base& play, S* s, int pour) {
    return play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s, pour] { return s->stepIndex == pour - 1; }) &&
           play.await(pour - 1, s->spoon1) &&
           play.dragOnto(s->spoon1, s->dummy1_1, kDip, [s, pour] { return s->stepIndex == pour; }) &&
           play.await(pour, nullptr) &&
           play.dragOnto(s->spoon1, s->dummy1_1_3, kPour, [s, pour] { return s->stepIndex == pour + 1; });
}

inline const std::vector<Row>& script() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            {1, &S::chuiliOilBowl, tapOn(&S::chuiliOilBowl)},
            {2, nullptr, dragTo(&S::chuiliOilBowl, {0, 140}, 4)},
        };
        // Rice vinegar, sesame oil, seeds: the spoon, then two dips and two pours each.
        for (int first : {4, 7, 10}) {
            r.push_back({first, &S::spoon1, tapOn(&S::spoon1)});
            for (int k = 0; k < 2; ++k) {
                r.push_back({first + 1, &S::spoon1, dragTo(&S::spoon1, kDip, first + 2, &S::dummy1_1)});
                r.push_back({first + 2, nullptr, dragTo(&S::spoon1, kPour, k == 0 ? first + 1 : first + 3)});
            }
        }
        // A container taken (once what the hand goes for rests), then poured or tipped into the pan.
        struct Pour { int step; Sprite* S::*waitFor; Sprite* S::*tool; Vec2 offset; };
        auto pour = [&r](std::initializer_list<Pour> pours) {
            for (const Pour& p : pours) {
                r.push_back({p.step, p.waitFor, tapOn(p.tool)});
                r.push_back({p.step + 1, nullptr, dragTo(p.tool, p.offset, p.step + 2)});
            }
        };
        pour({
            {13, &S::mandarinOrangeBowlFront, &S::mandarinOrangeBowl, kMandarin},
            {15, &S::newNoodlesSoySouce, &S::newNoodlesSoySouce, {-30, 100}},
            {17, &S::bottleSuger, &S::bottleSuger, {0, 0}},
            {19, &S::choppedCilantroBowlFront, &S::choppedCilantroBowl, kTip},
        });
        r.insert(r.end(), {
            {21, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {22, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::pan)},
        });
        pour({
            {25, &S::cabbageCuttingBowlFront, &S::cabbageCuttingBowl, kTip},
            {28, &S::carrotBowlFront, &S::carrotBowl, kTip},
            {31, &S::saladOnionBowlFront, &S::saladOnionBowl, kTip},
            {34, &S::redCabbegeBowlFront, &S::redCabbegeBowl, kTip},
            {37, &S::pastaBowlChatMasala1, &S::pastaBowlChatMasala1, {0, 0}},
            {40, &S::mandarinOrangeBowlFront, &S::mandarinOrangeBowl, kMandarin},
            {42, &S::choppedCilantroBowlFront, &S::choppedCilantroBowl, kTip},
            {45, &S::riceVinegarBowlFront, &S::riceVinegarBowl, kTip},
        });
        r.insert(r.end(), {
            {48, &S::useTool1, tapOn(&S::useTool1)},
            {49, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {50, nullptr, nullptr},
        });
        return r;
    }();
    return rows;
}

}  // namespace salad_play
