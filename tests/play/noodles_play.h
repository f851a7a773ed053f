// Playing the first noodles scene by touch, as a child would, for the tests
// of both noodles scenes: a Play that notes every stepIndex it passes, the
// script of the player's part from the dough to the sifter, and the way in
// from the picker's page 2 icon.
//
//   test::Harness h;
//   noodles_play::Play play(h);
//   play.openFromPicker();
//   play.playTo(-1);               // every move, to the hand-over
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "scenes/noodles/noodles.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

namespace noodles_play {

using wok::Director;
using wok::Node;
using wok::Rect;
using wok::Size;
using wok::Sprite;
using wok::Vec2;
using test::Harness;
using N = Noodles;
using recipe_play::worldCentre;

// The window point of a design point by the scene's decoration mapping:
// scaled by the smaller scale, shifted right by 468 (scaleX - scaleMin) on
// relatively wide windows, lifted 90 on the four tablet widths.
inline Vec2 decorationPoint(Size w, float x, float y) { return play::Frame(w).decorationLift90(x, y); }

// Plays one Noodles scene on the shared step driver, which it takes up once
// the scene runs: every stepIndex value it passes, frame by frame, and the
// script of the player's part. A patient child waits at each step for the
// thing to touch to come to rest; an eager one (eager true) touches it as soon
// as touch is on and it shows on the screen. The frames, waits and taps are
// the driver's; the dish's own gestures are the carry of a thing onto a point
// (dragOnto) and the stirring of the dough, one move at a time.
class Play {
public:
    explicit Play(Harness& h, bool eager = false) : h_(h), eager_(eager) { takeUp(); }

    // The running Noodles layer, or null once another screen has taken over.
    N* scene() const { return driver_ && driver_->alive() ? driver_->scene() : nullptr; }
    const std::vector<int>& steps() const { return driver_ ? driver_->steps() : none_; }
    // Steps at which the player was asked to act but touch never came on.
    const std::vector<int>& stuck() const { return driver_ ? driver_->stuck() : none_; }
    play::StepPlay<N>* driver() const { return driver_.get(); }

    void note() {
        if (!driver_) takeUp();
        if (driver_) driver_->note();
    }
    void markInterstitialBase() { interstitialBase_ = int(h_.countHostCalls("IntertialCall")); }
    int interstitialsBeforeHandOver() const { return interstitialsAt39_; }

    // The driver's frames and waits (the play is made with the scene running,
    // or opens it from the picker, before it plays).
    void frame() {
        if (auto* d = live()) d->frame();
    }
    void wait(float seconds) {
        if (auto* d = live()) d->wait(seconds);
    }
    bool until(const std::function<bool()>& cond, float maxSeconds) {
        auto* d = live();
        return d && d->until(cond, maxSeconds);
    }

    // Waits as a child does for the step to invite a touch: the value reached,
    // touch on, and the thing to touch (when given) on screen (and, for a
    // patient child, at rest).
    bool await(int step, const Node* tool = nullptr, float maxSeconds = 15) {
        if (!driver_) return false;
        const auto ready = [this, tool] { return !tool || (eager_ ? onScreen(tool) : atRest(tool)); };
        return driver_->waitFor(step, ready, maxSeconds, 6) && driver_->touchOn() && ready();
    }
    bool onScreen(const Node* n) const { return recipe_play::onScreen(h_, n); }
    bool atRest(const Node* n) const { return onScreen(n) && n->getNumberOfRunningActions() == 0; }

    // The finger, a step at a time (each noted), and the driver's taps.
    void down(Vec2 view) { h_.down(view); note(); }
    void move(Vec2 view) { h_.move(view); note(); }
    void up(Vec2 view) { h_.up(view); note(); }
    void tapAt(Vec2 view) {
        if (auto* d = live()) d->tapAt(view);
    }
    void tap(const Node* n) {
        if (auto* d = live()) d->tap(n);
    }
    Vec2 view(Vec2 world) {
        auto* d = live();
        return d ? d->view(world) : world;
    }

    // Presses on `grab`, then moves the finger so that `follower` (the thing
    // that comes along with it) travels onto `destination` (a world point),
    // lifting as soon as the step changes. True when it changed.
    bool dragOnto(const Node* grab, const Node* follower, Vec2 destination, float seconds = 0.6f) {
        N* s = scene();
        const Vec2 start = h_.viewPointOf(grab);
        down(start);
        // A press may pick the thing up (a tap step); the drag must then move the step on.
        const int before = s->stepIndex;
        const Vec2 nudge = start + Vec2(1, 1);
        move(nudge);
        if (scene() != s) return false;
        // Where the finger holds the follower, seen after the first move.
        const Vec2 hold = Director::instance().convertToGL(nudge) - worldCentre(follower);
        const Vec2 to = view(destination + hold);
        Vec2 last;
        const bool changed = recipe_play::moveAlong(
            h_, nudge, to, std::max(2, int(seconds * 60)), [&] { return scene() != s || s->stepIndex != before; },
            [this] {
                droppedAt = h_.now();
                note();
            },
            last, true);
        up(last);
        return changed;
    }

    // Stirring: finger down, then `moves` moves in a small circle over the bowl
    // (or well away from it); the finger stays down.
    void stirDown() { down(view(stirPoint(0))); }
    void stirMoves(int moves, bool overBowl = true) {
        for (int i = 0; i < moves; ++i) {
            ++stirPhase_;
            move(view(overBowl ? stirPoint(stirPhase_) : scene()->DecorPoint(950, 600)));
        }
    }
    void stirUp() { up(view(stirPoint(stirPhase_))); }

    // Plays the scripted moves from the current point until the scene waits at
    // `step` (and stops there), or to the end when step is -1.
    void playTo(int step);
    // The test did the scripted moves up to `step` itself: continue from there.
    void skipTo(int step);
    // Opens the picker on page 2 and taps the noodles icon.
    void openFromPicker();

    Harness& h() { return h_; }
    // Simulated time of the move that ended the last dragOnto (the drop).
    double droppedAt = 0;
    // Called at each invitation of the script, before the child acts.
    std::function<void(int step)> onInvited;
    // Called on every frame the play notes while the scene runs.
    std::function<void()> onFrame;

private:
    // The driver, taken up if the scene has come since; a failure when it never ran.
    play::StepPlay<N>* live() {
        takeUp();
        EXPECT_NE(driver_, nullptr) << "no Noodles scene to play";
        return driver_.get();
    }
    // The driver starts with the scene.
    void takeUp() {
        if (driver_) return;
        N* s = dynamic_cast<N*>(h_.currentLayer());
        if (!s) return;
        driver_ = std::make_unique<play::StepPlay<N>>(h_, s);
        driver_->onFrame = [this, s] {
            if (onFrame) onFrame();
            if (s->stepIndex == N::kPotAway && interstitialsAt39_ < 0)
                interstitialsAt39_ = int(h_.countHostCalls("IntertialCall")) - interstitialBase_;
        };
        driver_->note();
    }
    Vec2 stirPoint(int phase) const {
        N* s = scene();
        const Vec2 centre = s->DecorPoint(520, 380);
        const float r = 30 * s->scaleMin, a = float(phase) * 0.6f;
        return centre + Vec2(r * std::cos(a), r * std::sin(a));
    }

    Harness& h_;
    bool eager_;
    std::unique_ptr<play::StepPlay<N>> driver_;
    const std::vector<int> none_;
    int interstitialBase_ = 0, interstitialsAt39_ = -1;
    int stirPhase_ = 0;
    size_t next_ = 0;
};

// One player action: the step it waits for, what it touches, and the gesture.
struct Act {
    int waitsAt;
    Sprite* N::*tool;  // what the child looks at before acting (null: nothing)
    std::function<void(Play&, N*)> gesture;
};

// Drag destinations: where the child puts the thing it carries.
inline const std::vector<Act>& script() {
    static const std::vector<Act> acts = {
        {N::kSpoonTap, &N::spoon, [](Play& p, N* s) { p.tap(s->spoon); }},
        {N::kSpoonToFlour, &N::spoon, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->spoon, s->spoon, worldCentre(s->flourBowlBack))); }},
        {N::kSpoonfulToBowl, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->spoon, s->spoon, s->DecorPoint(485, 510))); }},
        // The second spoonful needs no tap on the spoon.
        {N::kSpoonToFlour, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->spoon, s->spoon, worldCentre(s->flourBowlBack))); }},
        {N::kSpoonfulToBowl, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->spoon, s->spoon, s->DecorPoint(485, 510))); }},
        {N::kSaltTap, &N::saltBowl, [](Play& p, N* s) { p.tap(s->saltBowl); }},
        {N::kSaltDrag, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->saltBowl, s->saltBowl, s->DecorPoint(470, 515))); }},
        {N::kEggTap, &N::eggBox, [](Play& p, N* s) { p.tap(s->eggBox); }},
        {N::kCupTap, &N::waterCupBack, [](Play& p, N* s) { p.tap(s->waterCupBack); }},
        {N::kCupDrag, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->waterCupBack, s->waterCupBack, s->DecorPoint(470, 535))); }},
        {N::kStirrerTap, &N::stirrer, [](Play& p, N* s) { p.tap(s->stirrer); }},
        {N::kStirring, nullptr, [](Play& p, N*) { p.stirDown(); p.stirMoves(N::kDoughDone / N::kStirsPerMove); p.stirUp(); }},
        // Pull the dough out of the bowl onto the board in one gesture.
        {N::kDoughOut, &N::doughBowlDough,
         [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->doughBowlDough, s->doughMix, worldCentre(s->hitAreaRight))); }},
        {N::kPressedOnce, &N::doughMix, [](Play& p, N* s) { p.tap(s->doughMix); }},
        {N::kPressedTwice, &N::doughMix, [](Play& p, N* s) { p.tap(s->doughMix); }},
        {N::kPressedThrice, &N::doughMix, [](Play& p, N* s) { p.tap(s->doughMix); }},
        {N::kMachineButton, &N::machineFront, [](Play& p, N* s) { p.tap(s->machineButton); }},
        // Press on the flat dough and carry it into the top of the machine.
        {N::kDoughTap, &N::doughMix, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->doughMix, s->doughMix, s->DecorPoint(860, 430))); }},
        {N::kStoveKnob, &N::stove, [](Play& p, N* s) { p.tap(s->stoveKnob); }},
        {N::kPotCupTap, &N::waterCupBack, [](Play& p, N* s) { p.tap(s->waterCupBack); }},
        {N::kPotCupDrag, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->waterCupBack, s->waterCupBack, s->DecorPoint(350, 490))); }},
        {N::kDishTap, &N::noodleDish, [](Play& p, N* s) { p.tap(s->noodleDish); }},
        // The dish's probe lies 50 left of and 30 above the finger.
        {N::kDishDrag, nullptr, [](Play& p, N* s) {
             EXPECT_TRUE(p.dragOnto(s->noodleDish, s->noodleDish,
                                    worldCentre(s->hitAreaTop) + Vec2(50, -30) * s->scaleMin));
         }},
        {N::kPotTap, &N::panBack, [](Play& p, N* s) { p.tap(s->panBack); }},
        {N::kPotDrag, nullptr, [](Play& p, N* s) { EXPECT_TRUE(p.dragOnto(s->panBack, s->panBack, worldCentre(s->sifterBack))); }},
    };
    return acts;
}

inline void Play::playTo(int step) {
    const auto& acts = script();
    for (; next_ < acts.size(); ++next_) {
        const Act& a = acts[next_];
        N* s = scene();
        ASSERT_NE(s, nullptr) << "the scene left before step " << a.waitsAt;
        const Node* tool = a.tool ? static_cast<const Node*>(s->*a.tool) : nullptr;
        ASSERT_TRUE(await(a.waitsAt, tool)) << "never invited to act at step " << a.waitsAt << " (at "
                                           << s->stepIndex << ")";
        if (a.waitsAt == step) return;
        if (onInvited) onInvited(a.waitsAt);
        a.gesture(*this, s);
        if (::testing::Test::HasFatalFailure()) return;
    }
    if (step != -1) FAIL() << "the script has no step " << step;
}

inline void Play::skipTo(int step) {
    const auto& acts = script();
    while (next_ < acts.size() && acts[next_].waitsAt != step) ++next_;
}

inline void Play::openFromPicker() {
    auto* picker = recipe_play::pickerAt(h_, 2);
    ASSERT_NE(picker, nullptr);
    markInterstitialBase();
    h_.tapNode(picker->noodlesIcon);
    h_.step(1);
    note();
    ASSERT_NE(scene(), nullptr) << "the page 2 icon did not open Noodles but " << h_.currentLayerName();
}

}  // namespace noodles_play
