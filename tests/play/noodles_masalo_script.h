// The second noodles scene's script: the player's part at each step, as the
// tests play it, and the Play that follows it (a StepPlay noting every step).
//
//   noodles_masalo_play::Play play(h, s);
//   play.playUntil(NoodlesMasalo::kSalt);
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "scenes/noodles/noodles_masalo.h"

namespace noodles_masalo_play {

using wok::Node;
using wok::Rect;
using wok::Sprite;
using wok::Vec2;
using test::Harness;

using S = NoodlesMasalo;
inline constexpr Vec2 kSpatulaOffset{-100, -90};  // the probe beside the finger while stirring

// Plays one NoodlesMasalo on the shared step driver. A patient child waits
// at each step for the tutorial hand (where the step shows one); an eager one
// (eager true) acts as soon as touch is on and the step's tool shows.
class Play : public play::StepPlay<S> {
public:
    using Base = play::StepPlay<S>;
    Play(Harness& h, NoodlesMasalo* s, bool eager = false) : Base(h, s), eager_(eager) {}

    // Waits until the scene reaches `step` and invites the player to act (touch
    // on, and the tutorial hand shown where the step has one, or for an eager
    // child the tool on the screen); a step reached but never opened to touch
    // is noted as stuck.
    bool waitFor(int step, float maxSeconds = 20, const Node* tool = nullptr) {
        S* s = scene();
        const bool handless = step == S::kStirring || step == S::kNoodlesDrag || step == S::kSaltDrag ||
                              step == S::kFinalStirring || step == S::kEating || step == S::kEaten;
        const Cond ready = [this, s, handless, tool] {
            if (eager_) return !tool || onScreen(tool);
            return handless || s->tutorialHand->isVisible();
        };
        return Base::waitFor(step, ready, maxSeconds, 4);
    }
    bool onScreen(const Node* n) const { return recipe_play::onScreen(harness(), n); }

    // Drags `tool` from where it stands to the point where the probe (offset
    // from the finger, design units times scaleMin) lies on the target's
    // centre, and stops moving once `done` holds. True when it did.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const Cond& done, float seconds = 0.6f) {
        return Base::dragOnto(tool, target, offset, done, Drag{.seconds = seconds, .askFirst = false});
    }
    // Stirs in small circles around the point where the probe lies on the zone.
    void stir(const Node* zone, float seconds) { Base::stir(zone, kSpatulaOffset, nullptr, seconds); }
    // A move of the held finger to a world point.
    void moveTo(Vec2 world) {
        harness().move(view(world));
        note();
    }
    // Stirring in and out of the pan: `legs` alternating stays, in first, `secondsPerLeg` each.
    void stirInAndOut(int legs, float secondsPerLeg) {
        const Vec2 in = fingerFor(scene()->hitAreaPan, kSpatulaOffset);
        const Vec2 out = in + Vec2(450, 0) * scene()->scaleMin;
        harness().down(view(in));
        note();
        const int n = std::max(1, int(secondsPerLeg * 60));
        for (int leg = 0; leg < legs; ++leg) {
            const Vec2 at = leg % 2 == 0 ? in : out;
            for (int i = 0; i < n; ++i) moveTo(at + Vec2(float(i % 3), 0));
        }
        harness().up(view(out));
        note();
    }

    // Plays every step in order until the scene stands ready at `step` (or,
    // with untilReady false, until it first takes that value).
    void playUntil(int step, bool untilReady = true);
    // Bites at the spots that end the meal (1 to 7, 9 and 10).
    void eatAll();

private:
    bool eager_;
};


// The player's part of each step, in the order of play.
struct ScriptRow {
    int step;
    bool waitsForPlayer;  // false: a cover; nothing to do but wait
    std::function<void(Play&, S*)> act;
    Sprite* S::*tool = nullptr;  // what the child touches first
};

inline bool stepIs(S* s, int v) { return s->stepIndex == v; }

inline const std::vector<ScriptRow>& script() {
    static const std::vector<ScriptRow> rows = {
        {S::kStoveKnob, true, [](Play& p, S* s) { p.tap(s->stoveKnob); }, &S::stoveKnob},
        {S::kCloseUpKnob, true, [](Play& p, S* s) { p.tap(s->closeUpKnob); }, &S::closeUpKnob},
        {S::kOil, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->oilBottle, s->hitAreaTop, {0, 50}, [s] { return stepIs(s, S::kBusy); }));
         }, &S::oilBottle},
        {S::kCapsicum, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->paprikaBowl, s->hitAreaTop, {-50, 35},
                                    [s] { return stepIs(s, S::kCapsicumTipped); }));
         }, &S::paprikaBowl},
        {S::kGreenChili, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->greenChiliBowl, s->hitAreaTop, {-50, 35},
                                    [s] { return stepIs(s, S::kGreenChiliTipped); }));
         }, &S::greenChiliBowl},
        {S::kOnion, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->onionBowl, s->hitAreaTop, {-50, 35}, [s] { return stepIs(s, S::kOnionTipped); }));
         }, &S::onionBowl},
        {S::kSpatula, true, [](Play& p, S* s) { p.tap(s->spatula); }, &S::spatula},
        {S::kStirring, true, [](Play& p, S* s) { p.stir(s->hitAreaPan, 1.0f); }},
        {S::kNoodlesTap, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->noodlesDish, s->hitAreaTop, {100, 0},
                                    [s] { return stepIs(s, S::kNoodlesTipped); }));
         }, &S::noodlesDish},
        {S::kKetchup, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->sauceBowl, s->hitAreaTop, {0, 75}, [s] { return stepIs(s, S::kBusy); }));
         }, &S::sauceBowl},
        {S::kSoySauce, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->soySauceBowl, s->hitAreaTop, {0, 80}, [s] { return stepIs(s, S::kBusy); }));
         }, &S::soySauceBowl},
        {S::kVinegar, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->spoon, s->hitAreaTop, {-200, -60}, [s] { return stepIs(s, S::kBusy); }));
         }, &S::spoon},
        {S::kSalt, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->saltBowl, s->hitAreaTop, {0, 100}, [s] { return stepIs(s, S::kSaltShaken); }));
         }, &S::saltBowl},
        {S::kSpatula2, true, [](Play& p, S* s) { p.tap(s->spatula); }, &S::spatula},
        {S::kFinalStirring, true, [](Play& p, S* s) { p.stir(s->hitAreaPan, 2.0f); }},
        {S::kSecondCover, false, nullptr},
        {S::kEating, true, nullptr},
    };
    return rows;
}

inline void Play::playUntil(int step, bool untilReady) {
    S* s = scene();
    for (const ScriptRow& row : script()) {
        const Node* tool = row.tool ? static_cast<const Node*>(s->*row.tool) : nullptr;
        const bool ok =
            row.waitsForPlayer && (untilReady || row.step != step) ? waitFor(row.step, 20, tool) : reach(row.step);
        ASSERT_TRUE(ok) << "never reached " << row.step << "; went " << ::testing::PrintToString(steps());
        if (row.step == S::kEating) {
            // The pop-up closes and the dish is captured for eating.
            ASSERT_TRUE(until([this, s] { return s->captureTexture->isVisible() && touchOn(); }, 6));
        }
        if (row.step == step) return;
        if (row.act) row.act(*this, s);
        if (::testing::Test::HasFailure()) return;
    }
}

inline void Play::eatAll() {
    S* s = scene();
    const Rect dish = s->servedDish->getBoundingBox();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        // The dish's point nearest the spot's centre.
        const Rect spot = s->eatSpot[n]->getBoundingBox();
        const Vec2 p(std::clamp(spot.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                     std::clamp(spot.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        tapAt(view(s->convertToWorldSpace(p)));
    }
}

}  // namespace noodles_masalo_play
