// The fried rice's script: the player's part at each step, as the tests play
// it, and the Play that follows it (a StepPlay noting every step).
//
//   friedrice_play::Play play(h, s);
//   play.playUntil(FriedRice::kCutMeat);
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
// Declared ahead because Play's constructor hands the table on, while the definition needs the row
// helpers further down.
inline const std::vector<Row>& script();

// Plays one FriedRice by its script and notes every stepIndex value it passes, frame by frame.
class Play : public Base {
public:
    Play(Harness& h, S* s) : Base(h, s, script(), S::kEating) {}
    using Base::dragOnto;
    // Drags from `tool` to where the probe lies on the drop marker.
    bool dragOnto(const Node* tool, Vec2 offset, const std::function<bool()>& done) {
        // This shorter overload would hide the base's dragOnto from callers of Play, hence the
        // using-declaration above, which keeps both forms callable.
        return Base::dragOnto(tool, scene()->dummy1_1_2, offset, done);
    }
    // Bites at the eight markers that finish the dish.
    void eatAll() { Base::eatAll({1, 2, 3, 4, 6, 7, 9, 10}); }
};

// The helpers take pointers to members, not sprites, since the rows are built once and must serve
// whichever scene is being played.
inline auto tapOn(Sprite* S::*f) { return rice_salad_play::tapOn<S>(f); }
// A drag to the drop marker that is done once stepIndex equals `next` exactly: the salt's drag at
// kSaltShake ends at kSaltIn. `next` is captured by value because the action stays in the static
// table long after this call returns.
inline auto dragUntilStep(Sprite* S::*f, Vec2 offset, int next) {
    return rice_salad_play::dragUntil<S>(f, &S::dummy1_1_2, offset, [next](S* s) { return s->stepIndex == next; });
}
// For work that shows its end in a sprite's tag: done when the tag of `flag` is 2. The condition
// does not look at stepIndex, so the tag must hold another value when the drag begins. The flag
// may be another sprite, as with the whisk and manchurianFlourBowl1, or the tool itself, as with
// the spatula.
inline auto dragUntilTag(Sprite* S::*f, Vec2 offset, Sprite* S::*flag) {
    return rice_salad_play::dragUntil<S>(f, &S::dummy1_1_2, offset, [flag](S* s) { return (s->*flag)->getTag() == 2; });
}

// One knife stroke at `step`, once the knife has a stroke left for it (the
// strips' count starts when the knife has gone to them) and touch is on; at
// rest first, unless the play is eager.
constexpr int kStrokesOf(int step) { return step == S::kCutMeat ? 6 : step == S::kCutOnion ? 12 : 3; }
// Returns false without touching the knife when the wait runs out. True means only that the tap
// was given, not that the cut was counted.
inline bool knifeStroke(Base& p, S* s, int step) {
    const bool ready = p.until([&] {
        // The tag limit also covers the change of board: a count of 7 left from the meat fails the
        // strips' limit of 3, so the stroke waits until the count restarts. The limits in
        // kStrokesOf match the number of rows per cutting step in script(), so change the two
        // together.
        return s->stepIndex == step && s->cuttingKnif1->getTag() <= kStrokesOf(step) && p.touchOn() &&
               (p.eager || s->cuttingKnif1->getNumberOfRunningActions() == 0);
    }, 6);
    if (ready) p.tap(s->cuttingKnif1);
    return ready;
}

// The rows stand in the order of play and cannot be looked up by step alone: kPanAndOil comes
// twice, first for the oil, then for the egg mixture.
inline const std::vector<Row>& script() {
    // Built on the first call and shared by every later Play. The lambda lets loops add the
    // repeated rows while the finished table stays const.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        for (int egg = 0; egg < 3; ++egg) r.push_back({S::kEggs, &S::eggBowal1Bowl, tapOn(&S::eggBowal1Bowl)});
        // Most tools take two rows, a tap that picks them up and a drag at the step that follows.
        // An offset of {0, 0} brings the finger itself to the marker; the others bring a point of
        // the tool there.
        r.insert(r.end(), {
            {S::kWhisk, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {S::kBeating, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::manchurianFlourBowl1)},
            {S::kSalt, &S::salt, tapOn(&S::salt)},
            {S::kSaltShake, nullptr, dragUntilStep(&S::salt, {0, 0}, S::kSaltIn)},
            {S::kGaramMasala, &S::pastaBowlChatMasala1, tapOn(&S::pastaBowlChatMasala1)},
            {S::kGaramMasalaShake, nullptr, dragUntilStep(&S::pastaBowlChatMasala1, {0, 0}, S::kGaramMasalaIn)},
            {S::kWhiskAgain, &S::burgerScreen3Stir, tapOn(&S::burgerScreen3Stir)},
            {S::kBeatingAgain, nullptr, dragUntilTag(&S::burgerScreen3Stir, {-150, -65}, &S::manchurianFlourBowl1)},
            {S::kStoveKnob, &S::springStove, tapOn(&S::springStoveBT1)},
            {S::kKnobCloseUp, nullptr, tapOn(&S::springStoveBT1_2)},
            {S::kPanAndOil, &S::oil, tapOn(&S::oil)},
            {S::kOilPour, nullptr, dragUntilStep(&S::oil, {0, 100}, S::kOilIn)},
            {S::kPanAndOil, &S::manchurianFlourBowl2, tapOn(&S::manchurianFlourBowl1)},
            {S::kEggMixturePour, nullptr, dragUntilStep(&S::manchurianFlourBowl1, {-150, 0}, S::kEggMixtureIn)},
        });
        for (int k = 0; k < 3; ++k) r.push_back({S::kOmeletteSpatula, &S::useTool1, tapOn(&S::useTool1)});
        // The water and the first rice have no separate "In" step to wait for: their drags end
        // when the next tap's step, kRiceBowl or kRiceSpatula, is set.
        r.insert(r.end(), {
            {S::kWaterCup, &S::cup2_1, tapOn(&S::cup2_0)},
            {S::kWaterPour, nullptr, dragUntilStep(&S::cup2_0, {-30, 100}, S::kRiceBowl)},
            {S::kRiceBowl, &S::boilRiceBowlFront, tapOn(&S::boilRiceBowl)},
            {S::kRiceTip, nullptr, dragUntilStep(&S::boilRiceBowl, {-80, 60}, S::kRiceSpatula)},
            {S::kRiceSpatula, &S::useTool1, tapOn(&S::useTool1)},
            {S::kRiceMixing, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
        });
        // The board: 6 strokes for the meat, 3 for the strips, 12 for the onion, 3 for the omelette.
        for (auto [step, strokes] :
             {std::pair{S::kCutMeat, 6}, {S::kCutStrips, 3}, {S::kCutOnion, 12}, {S::kCutOmelette, 3}})
            for (int k = 0; k < strokes; ++k)
                r.push_back({step, nullptr, [step](Base& p, S* s) { return knifeStroke(p, s, step); }});
        // The sprite named in a row's second place can differ from the one touched, as with
        // carrotPeaCornBowlFront and carrotPeaCornBowl. The closing kEating row has no action, as
        // the bites are given separately by eatAll().
        r.insert(r.end(), {
            {S::kStoveKnobAgain, &S::springStove, tapOn(&S::springStoveBT1)},
            {S::kKnobCloseUpAgain, nullptr, tapOn(&S::springStoveBT1_2)},
            {S::kOilAgain, &S::oil, tapOn(&S::oil)},
            {S::kOilPourAgain, nullptr, dragUntilStep(&S::oil, {0, 100}, S::kOilInAgain)},
            {S::kMeat, &S::meatBowalBowlFront, tapOn(&S::meatBowalBowlFront)},
            {S::kMeatTip, nullptr, dragUntilStep(&S::meatBowalBowl, {-100, -10}, S::kMeatIn)},
            {S::kVegetables, &S::carrotPeaCornBowlFront, tapOn(&S::carrotPeaCornBowl)},
            {S::kVegetablesTip, nullptr, dragUntilStep(&S::carrotPeaCornBowl, {-100, -10}, S::kVegetablesIn)},
            {S::kOmelettePieces, &S::eggBowal1BowlFront, tapOn(&S::eggBowal1Bowl)},
            {S::kOmelettePiecesTip, nullptr, dragUntilStep(&S::eggBowal1Bowl, {-100, -10}, S::kOmelettePiecesIn)},
            {S::kOnion, &S::soupBowlOnionBowlFront, tapOn(&S::soupBowlOnionBowl)},
            {S::kOnionTip, nullptr, dragUntilStep(&S::soupBowlOnionBowl, {-100, -10}, S::kOnionIn)},
            {S::kCilantro, &S::burgerScreen7IconItem3BowlFront, tapOn(&S::burgerScreen7IconItem3Bowl)},
            {S::kCilantroTip, nullptr, dragUntilStep(&S::burgerScreen7IconItem3Bowl, {-100, -10}, S::kCilantroIn)},
            {S::kSoySauce, &S::newNoodlesSoySouce, tapOn(&S::newNoodlesSoySouce)},
            {S::kSoySaucePour, nullptr, dragUntilStep(&S::newNoodlesSoySouce, {-30, 100}, S::kSoySauceIn)},
            {S::kSpatula, &S::useTool1, tapOn(&S::useTool1)},
            {S::kMixing, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {S::kRestOfRice, &S::boilRiceBowlFront, tapOn(&S::boilRiceBowl)},
            {S::kRestOfRiceTip, nullptr, dragUntilStep(&S::boilRiceBowl, {-100, -10}, S::kRestOfRiceIn)},
            {S::kLastSpatula, &S::useTool1, tapOn(&S::useTool1)},
            {S::kLastMixing, nullptr, dragUntilTag(&S::useTool1, {-90, -70}, &S::useTool1)},
            {S::kEating, nullptr, nullptr},
        });
        return r;
    }();
    return rows;
}

}  // namespace friedrice_play
