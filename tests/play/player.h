// A player that cooks any recipe scene by touch alone, without knowing the
// dish: at each step it tries what a child tries until the step moves on.
//
//   test::Harness h;
//   play::HarnessHands hands(h);
//   play::Player p(h, hands, 1);
//   p.playUntil([&] { return scene->stepIndex == 137; }, 600);  // simulated seconds
//
// One step (advance()): wait for touch, let 3 s pass (some steps only want
// time), follow the tutorial hand ("Hand.png": its path is the gesture,
// tried as a stir kept at its end for 10 s and as a drag that spirals out
// there; a hand that stays put asks for taps), tap each object on show, tap each
// over a 5 x 5 grid of its area (pressing, eating; a tap that brings on new
// objects starts the pass again, what came on show first), then, object by object,
// drag it onto each other one and spiral out round it (tools held at an
// offset from the finger), and if it followed the finger, hold it on each
// other one and stir there for 10 s before the next object. A dragged tool is aimed so that it, not the
// finger, comes onto the target. It stops at the first move after which the
// scene's stepIndex or the screen has changed. The drop-down's buttons are
// never touched. Choices come from the seed, so a play replays exactly.
//
// The touches go through Hands: HarnessHands sends them to the harness; the
// monkey counts and checks each one.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "harness/harness.h"

namespace recipe {
class RecipeScene;
}

namespace play {

// A point on the node for a finger (view points): its centre, moved by up to
// `spread` of its size on screen (at most 800 points) each way, x then y from
// rng.range(a, b).
template <class Rng>
wok::Vec2 PointOn(test::Harness& h, wok::Node* n, float spread, Rng& rng) {
    const wok::Vec2 c = h.viewPointOf(n);
    const wok::Rect box = n->getBoundingBox();
    float sx = 1, sy = 1;
    if (wok::Node* p = n->getParent()) {
        const wok::Affine t = p->getNodeToWorldTransform();
        sx = std::sqrt(t.a * t.a + t.b * t.b);
        sy = std::sqrt(t.c * t.c + t.d * t.d);
    }
    const float jx = std::min(box.size.width * sx, 800.0f) * spread;
    const float jy = std::min(box.size.height * sy, 800.0f) * spread;
    const float x = c.x + rng.range(-jx, jx);
    return {x, c.y + rng.range(-jy, jy)};
}

class Hands {
public:
    virtual ~Hands() = default;
    // Each touch phase runs one 1/60 s frame after it.
    virtual void down(int finger, wok::Vec2 view) = 0;
    virtual void move(int finger, wok::Vec2 view) = 0;
    virtual void up(int finger, wok::Vec2 view) = 0;
    virtual void frame() = 0;  // one 1/60 s frame
};

class HarnessHands : public Hands {
public:
    explicit HarnessHands(test::Harness& h) : h_(h) {}
    void down(int finger, wok::Vec2 v) override { h_.down(v, finger); }
    void move(int finger, wok::Vec2 v) override { h_.move(v, finger); }
    void up(int finger, wok::Vec2 v) override { h_.up(v, finger); }
    void frame() override { h_.step(1); }

private:
    test::Harness& h_;
};

class Player {
public:
    Player(test::Harness& h, Hands& hands, uint64_t seed);

    // Tries moves until the running recipe scene's stepIndex or the screen
    // changes; true when it did. False when every move was tried, or after
    // maxTouches touch phases, or when no recipe scene runs.
    // alsoStop: a further reason to stop at once (the dish is done).
    bool advance(long maxTouches = 400000, const std::function<bool()>& alsoStop = {});
    // Advances step after step until done() holds (true), a step finds no
    // move, or maxSeconds of simulated time have passed (false).
    bool playUntil(const std::function<bool()>& done, double maxSeconds);

    // After a false advance(): true when every move was tried (not cut short by maxTouches).
    bool exhausted() const { return exhausted_; }
    // stepIndex values met, in order, repeats folded; "Screen:step" across screens.
    const std::vector<std::string>& path() const { return path_; }
    long touches() const { return touches_; }

    static recipe::RecipeScene* runningRecipe();

private:
    struct Rng {
        uint64_t s;
        uint64_t next();
        float range(float a, float b);
        int below(int n);
    };
    wok::Scene* scene() const;
    bool touchOn() const;
    void waitForTouch();
    void note();
    bool onStage(const wok::Ptr<wok::Node>& n) const;
    void down(wok::Vec2 v);
    void move(wok::Vec2 v);
    void up(wok::Vec2 v);
    void tap(wok::Vec2 v);
    wok::Vec2 pointOn(wok::Node* n, float spread);
    wok::Vec2 gridPoint(wok::Node* n, int i, int j);
    std::vector<wok::Ptr<wok::Node>> targets(bool shuffled = true);
    wok::Node* findHand(wok::Node* n) const;
    void followHand();
    void drag(wok::Vec2 from, const std::function<wok::Vec2()>& to, wok::Node* tool, bool dwell);

    test::Harness& h_;
    Hands& hands_;
    Rng rng_;
    bool fingerDown_ = false;
    bool exhausted_ = false;
    bool stirNext_ = true;  // the hand's path is tried stirring and spiralling, in turn
    std::set<const wok::Node*> tools_;  // objects seen following the finger in this search
    wok::Vec2 finger_;
    long touches_ = 0;
    std::vector<std::string> path_;
};

}  // namespace play
