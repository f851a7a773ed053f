// The step-by-step driver the recipe tests play with: it notes every
// stepIndex value the scene passes, frame by frame, waits for a step to open,
// and touches as a child does (taps, drags of a tool onto a target, stirring).
//
//   play::StepPlay<SoupScene> p(h, scene);
//   ASSERT_TRUE(p.waitFor(S::kOil, p.shows(scene->Hand)));
//   p.dragOnto(scene->oilBottle, scene->pan, {-60, 40}, p.at(S::kBusy));
//   p.stir(scene->pan, kSpoonOffset, p.at(S::kWater), 10);
//   EXPECT_TRUE(p.stuck().empty());
//
// A tool held in the finger often carries a probe point beside the finger
// (offset design units times scaleMin): the drags and stirs aim the probe, not
// the finger, at the target's centre.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"

namespace play {

template <class S>
class StepPlay {
public:
    using Vec2 = wok::Vec2;
    using Cond = std::function<bool()>;

    StepPlay(test::Harness& h, S* s) : h_(h), s_(s) { note(); }

    S* scene() const { return s_; }
    test::Harness& harness() const { return h_; }
    // Every stepIndex value met, repeats folded.
    const std::vector<int>& steps() const { return steps_; }
    // The same without `busy` (the value a scene holds between steps).
    std::vector<int> stepsWithout(int busy) const {
        std::vector<int> v;
        for (int x : steps_)
            if (x != busy && (v.empty() || v.back() != x)) v.push_back(x);
        return v;
    }
    // Steps reached but never opened to the player (should stay empty).
    const std::vector<int>& stuck() const { return stuck_; }
    // Host requests made while the scene ran, in order, and the stepIndex at each.
    std::vector<std::string> requests;
    std::vector<int> requestSteps;
    // Runs on every frame the play passes (tests watch fields with it).
    std::function<void()> onFrame;

    // When the scene last took the value `step` (negative when never).
    double lastTimeOf(int step) const {
        for (size_t i = steps_.size(); i-- > 0;)
            if (steps_[i] == step) return times_[i];
        return -1;
    }
    int timesTaken(int step) const { return int(std::count(steps_.begin(), steps_.end(), step)); }

    // The scene still runs (once left, it is freed and not read again).
    bool alive() const { return h_.currentLayer() == s_; }
    void note() {
        if (!alive()) return;
        if (onFrame) onFrame();
        if (steps_.empty() || steps_.back() != s_->stepIndex) {
            steps_.push_back(s_->stepIndex);
            times_.push_back(h_.now());
        }
        auto& calls = h_.hostCalls();
        for (; seenCalls_ < calls.size(); ++seenCalls_) {
            requests.push_back(calls[seenCalls_]);
            requestSteps.push_back(s_->stepIndex);
        }
    }
    void frame() {
        h_.step(1);
        note();
    }
    void wait(float seconds) {
        for (int i = 0, n = int(std::ceil(seconds * 60 - 1e-3)); i < n; ++i) frame();
    }
    bool until(const Cond& cond, float maxSeconds) {
        const bool ok = h_.waitUntil([&] { note(); return cond(); }, maxSeconds);
        note();
        return ok;
    }
    bool touchOn() const { return alive() && recipe_play::touchOn(s_); }

    // Conditions for waitFor and the drags.
    Cond at(int step) const { return [s = s_, step] { return s->stepIndex == step; }; }
    static Cond shows(const wok::Node* n) { return [n] { return n && n->isVisible(); }; }

    bool reach(int step, float maxSeconds = 20) {
        return until([&] { return alive() && s_->stepIndex == step; }, maxSeconds);
    }
    // Waits for the step, then for it to invite the player: touch on and, when
    // given, `ready` (the tutorial hand showing, a tool come to rest). A step
    // reached that never opens within openSeconds is noted as stuck.
    bool waitFor(int step, const Cond& ready = {}, float maxSeconds = 20, float openSeconds = 8) {
        if (!reach(step, maxSeconds)) return false;
        const bool open =
            until([&] { return !alive() || s_->stepIndex != step || (touchOn() && (!ready || ready())); }, openSeconds);
        if (!open || !alive() || s_->stepIndex != step) stuck_.push_back(step);
        return alive() && s_->stepIndex == step;
    }

    Vec2 view(Vec2 world) const { return h_.viewPointOfWorld(world); }
    Vec2 centreOf(const wok::Node* n) const { return h_.viewPointOf(n); }
    // World point of the finger that puts the probe on the target's centre.
    Vec2 fingerFor(const wok::Node* target, Vec2 offset) const {
        return recipe_play::worldCentre(target) - offset * s_->scaleMin;
    }

    void tapAt(Vec2 v) {
        h_.down(v);
        note();
        h_.up(v);
        note();
    }
    void tap(const wok::Node* n) { tapAt(centreOf(n)); }

    struct Drag {
        float seconds = 0.6f;   // from touch-down to the target, one move a frame
        bool lift = true;       // the finger lifts where it stopped
        bool askFirst = true;   // `done` is asked before the first move too
        bool aimAfterDown = false;  // the target is found once the finger is down (the pick may place it)
    };
    // Finger down on the tool, along to where the probe meets the target's
    // centre; stops once `done` holds. True when it did.
    bool dragOnto(const wok::Node* tool, const wok::Node* target, Vec2 offset, const Cond& done, Drag d = {}) {
        return dragFrom(centreOf(tool), target, offset, done, d);
    }
    bool dragFrom(Vec2 from, const wok::Node* target, Vec2 offset, const Cond& done, Drag d = {}) {
        Vec2 to = view(fingerFor(target, offset));
        h_.down(from);
        note();
        if (d.aimAfterDown) to = view(fingerFor(target, offset));
        Vec2 last;
        const bool ok = recipe_play::moveAlong(h_, from, to, std::max(2, int(d.seconds * 60)), done,
                                               [this] { note(); }, last, d.askFirst);
        if (d.lift && alive()) {
            h_.up(last);
            note();
        }
        return ok;
    }

    struct Stir {
        float radius = 30;        // design units, times scaleMin
        bool alreadyDown = false; // the finger is down already (it carried the tool there)
    };
    // Small circles round the finger point that puts the probe on the zone,
    // until `done` holds (never, when null) or maxSeconds have passed; the
    // finger lifts at the end. True when done held.
    bool stir(const wok::Node* zone, Vec2 offset, const Cond& done, float maxSeconds, Stir st = {}) {
        const Vec2 finger = fingerFor(zone, offset);
        const float r = st.radius * s_->scaleMin;
        if (!st.alreadyDown) {
            h_.down(view(finger + Vec2(r, 0)));
            note();
        }
        bool ok = done && done();
        for (int i = 1; i <= int(maxSeconds * 60) && !ok && alive(); ++i) {
            const float a = float(i) * 0.35f;
            h_.move(view(finger + Vec2(r * std::cos(a), r * std::sin(a))));
            note();
            ok = done && done();
        }
        if (alive()) {
            h_.up(view(finger));
            note();
        }
        return ok;
    }

private:
    test::Harness& h_;
    S* s_;
    std::vector<int> steps_;
    std::vector<double> times_;
    std::vector<int> stuck_;
    size_t seenCalls_ = 0;
};

}  // namespace play
