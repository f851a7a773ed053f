// The fried rice's script: the player's part at each step, as the tests play
// it, and the Play that follows it (a StepPlay noting every step).
//
//   friedrice_play::Play play(h, s);
//   play.playUntil(28);
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "play/rice_salad_play.h"
#include "scenes/friedrice/fried_rice.h"

namespace friedrice_play {

using wok::Node;
using wok::Sprite;
using wok::Vec2;
using test::Harness;
using S = FriedRice;

using Base = rice_salad_play::Play<S>;
using Row = rice_salad_play::Row<S>;
inline const std::vector<Row>& script();

// Plays one FriedRice by its script and notes every stepIndex value it passes, frame by frame.
class Play : public Base {
public:
    Play(Harness& h, S* s) : Base(h, s, script(), 65) {}
    using Base::dragOnto;
    // Drags from `tool` to where the probe lies on the drop marker.
    bool dragOnto(const Node* tool, Vec2 offset, const std::function<bool()>& done) {
        return Base::dragOnto(tool, scene()->dummy1_1_2, offset, done);
    }
    // Bites at the eight markers that finish the dish.
    void eatAll() { Base::eatAll({1, 2, 3, 4, 6, 7, 9, 10}); }
};

inline auto tapOn(Sprite* S::*f) { return rice_salad_play::tapOn<S>(f); }
inline auto dragUntilStep(Sprite* S::*f, Vec2 offset, int next) {
    return rice_salad_play::dragUntil<S>(f, &S::dummy1_1_2, offset, [next](S* s) { return s->stepIndex == next; });
}
inline auto dragUntilTag(Sprite* S::*f, Vec2 offset, Sprite* S::*flag) {
    return rice_salad_play::dragUntil<S>(f, &S::dummy1_1_2, offset, [flag](S* s) { return (s->*flag)->getTag() == 2; });
}

// One knife stroke at `step`, once the knife has a stroke left for it (the
// strips' count starts when the knife has gone to them) and touch is on; at
// rest first, unless the play is eager.
constexpr int kStrokesOf(int step) { return step == 28 ? 6 : step == 30 ? 12 : 3; }
inline bool knifeStroke(Base& p, S* s, int step) {
    const bool ready = p.until([&] {
        return s->stepIndex == step && s->cuttingKnif1->getTag() <= kStrokesOf(step) && p.touchOn() &&
               (p.eager || s->cuttingKnif1->getNumberOfRunningActions() == 0);
    }, 6);
    if (ready) p.tap(s->cuttingKnif1);
    return ready;
}

inline const std::vector<Row>& script() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        for (int egg = 0; egg < 3; ++egg) r.push_back({1, &S::eggBowal1Bowl, tapOn(&S::eggBowal1Bowl)});
        r.insert(r.end(), {
            {2, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {3, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::manchurianFlourBowl1)},
            {4, &S::salt, tapOn(&S::salt)},
            {5, nullptr, dragUntilStep(&S::salt, {0, 0}, 6)},
            {7, &S::pastaBowlChatMasala1, tapOn(&S::pastaBowlChatMasala1)},
            {8, nullptr, dragUntilStep(&S::pastaBowlChatMasala1, {0, 0}, 9)},
            {10, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {11, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::manchurianFlourBowl1)},
            {13, &S::springStove, tapOn(&S::springStoveBT1)},
            {14, nullptr, tapOn(&S::springStoveBT1_2)},
            {15, &S::oil, tapOn(&S::oil)},
            {2000, nullptr, dragUntilStep(&S::oil, {0, 100}, 2001)},
            {15, &S::manchurianFlourBowl2, tapOn(&S::manchurianFlourBowl1)},
            {16, nullptr, dragUntilStep(&S::manchurianFlourBowl1, {-150, 0}, 17)},
        });
        for (int k = 0; k < 3; ++k) r.push_back({19, &S::useTool1, tapOn(&S::useTool1)});
        r.insert(r.end(), {
            {22, &S::cup2_1, tapOn(&S::cup2_0)},
            {23, nullptr, dragUntilStep(&S::cup2_0, {-30, 100}, 24)},
            {24, &S::boilRiceBowlFront, tapOn(&S::boilRiceBowl)},
            {25, nullptr, dragUntilStep(&S::boilRiceBowl, {-80, 60}, 26)},
            {26, &S::useTool1, tapOn(&S::useTool1)},
            {27, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
        });
        // The board: 6 strokes for the meat, 3 for the strips, 12 for the onion, 3 for the omelette.
        for (auto [step, strokes] : {std::pair{28, 6}, {29, 3}, {30, 12}, {31, 3}})
            for (int k = 0; k < strokes; ++k)
                r.push_back({step, nullptr, [step](Base& p, S* s) { return knifeStroke(p, s, step); }});
        r.insert(r.end(), {
            {32, &S::springStove, tapOn(&S::springStoveBT1)},
            {33, nullptr, tapOn(&S::springStoveBT1_2)},
            {34, &S::oil, tapOn(&S::oil)},
            {3000, nullptr, dragUntilStep(&S::oil, {0, 100}, 3001)},
            {35, &S::meatBowalBowlFront, tapOn(&S::meatBowalBowlFront)},
            {36, nullptr, dragUntilStep(&S::meatBowalBowl, {-100, -10}, 37)},
            {38, &S::carrotPeaCornBowlFront, tapOn(&S::carrotPeaCornBowl)},
            {39, nullptr, dragUntilStep(&S::carrotPeaCornBowl, {-100, -10}, 43)},
            {44, &S::eggBowal1BowlFront, tapOn(&S::eggBowal1Bowl)},
            {45, nullptr, dragUntilStep(&S::eggBowal1Bowl, {-100, -10}, 46)},
            {47, &S::soupBowlOnionBowlFront, tapOn(&S::soupBowlOnionBowl)},
            {48, nullptr, dragUntilStep(&S::soupBowlOnionBowl, {-100, -10}, 49)},
            {50, &S::burgerScreen7IconItem3BowlFront, tapOn(&S::burgerScreen7IconItem3Bowl)},
            {51, nullptr, dragUntilStep(&S::burgerScreen7IconItem3Bowl, {-100, -10}, 54)},
            {55, &S::newNoodlesSoySouce, tapOn(&S::newNoodlesSoySouce)},
            {56, nullptr, dragUntilStep(&S::newNoodlesSoySouce, {-30, 100}, 57)},
            {58, &S::useTool1, tapOn(&S::useTool1)},
            {59, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {60, &S::boilRiceBowlFront, tapOn(&S::boilRiceBowl)},
            {61, nullptr, dragUntilStep(&S::boilRiceBowl, {-100, -10}, 62)},
            {63, &S::useTool1, tapOn(&S::useTool1)},
            {64, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {65, nullptr, nullptr},
        });
        return r;
    }();
    return rows;
}

}  // namespace friedrice_play
