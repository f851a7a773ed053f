// What the full plays of the spring roll, Szechwan, fried rice and salad tests
// share: the window's design placements worked out from the design point
// (never read back from a scene), the road from launch to a dish's icon on the
// picker, and a driver that touches where the child sees an object, at the
// moment its step opens.
//
//   fullplay_b::Frame f(h.window());
//   SzechunChilliChicken* s = fullplay_b::enterDish<SzechunChilliChicken>(h, 8);
//   fullplay_b::Play<SzechunChilliChicken> p(h, s);
//   if (p.open(S::kOil, 2.0)) p.carry(f.bowl(987, 278), f.bowl(567, 550), p.leaves(S::kOil));
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "play/window_cases.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace fullplay_b {

using wok::Vec2;

// The window and the ways a design point of the 1136 x 640 frame reaches it.
struct Frame {
    float w, h, sx, sy, m;
    explicit Frame(wok::Size s)
        : w(s.width), h(s.height), sx(s.width / 1136), sy(s.height / 640), m(std::min(sx, sy)) {}

    bool wide(std::initializer_list<float> ws) const {
        for (float x : ws)
            if (w == x) return true;
        return false;
    }
    bool high(std::initializer_list<float> hs) const {
        for (float y : hs)
            if (h == y) return true;
        return false;
    }
    // Per axis: (x sx, y sy).
    Vec2 layout(float x, float y) const { return {x * sx, y * sy}; }
    // Uniform m, centred on design x `half` when the window is wider than the
    // frame, raised `lift` window points when `lifted`.
    Vec2 uniform(float x, float y, float half, float lift, bool lifted) const {
        return {x * m + (sx > m ? (sx - m) * half : 0.f), y * m + (lifted ? lift : 0.f)};
    }
    // The 4:3 windows (1024 or 2048 wide, or 768 or 1536 high) that raise the bowl row.
    bool liftsBowls() const { return wide({1024, 2048}) || high({768, 1536}); }
    Vec2 bowl(float x, float y) const { return uniform(x, y, 550, 70, liftsBowls()); }
    Vec2 compass(float x, float y) const { return uniform(x, y, 568, 70, liftsBowls()); }
    // The decoration placement of the fried rice and the salad: centred on
    // design x 468, raised 90 on windows 768, 1024, 1536 or 2048 wide.
    Vec2 decor(float x, float y) const { return uniform(x, y, 468, 90, wide({768, 1024, 1536, 2048})); }
    // The salad's cutting placement: centred, raised 100 on windows 768 or 1536 wide or high.
    Vec2 cutting(float x, float y) const {
        return uniform(x, y, 568, 100, wide({768, 1536}) || high({768, 1536}));
    }
    Vec2 centre() const { return {w / 2, h / 2}; }
    // A design offset (a probe's, a held tool's) in window points.
    Vec2 off(float dx, float dy) const { return {dx * m, dy * m}; }
    Vec2 off(Vec2 d) const { return d * m; }
    // Where the finger goes so that a probe `probe` design units from it lies
    // on the zone's centre.
    Vec2 aim(Vec2 zone, Vec2 probe) const { return zone - off(probe); }
};

inline std::string windowText(const Frame& f) {
    return std::to_string(int(f.w)) + "x" + std::to_string(int(f.h));
}

// The anchor point of a node, in window points.
inline Vec2 windowPointOf(const wok::Node* n) {
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

// The point of a child node in window points, from its parent's window point
// (the parent unturned, anchored at its centre, scaled `scale`) and the
// child's point in the parent's own space.
inline Vec2 childPoint(const wok::Node* parent, Vec2 parentAt, float scale, Vec2 local) {
    const wok::Size sz = parent->getContentSize();
    return parentAt + (local - Vec2(sz.width / 2, sz.height / 2)) * scale;
}

// The middle of an unturned node's box, in window points, from the window
// point of its anchor, its anchor point and its scale.
inline Vec2 boxMiddle(const wok::Node* n, Vec2 at, Vec2 anchor, float scale) {
    const wok::Size sz = n->getContentSize();
    return at + Vec2((0.5f - anchor.x) * sz.width, (0.5f - anchor.y) * sz.height) * scale;
}

// Where the object stands, against where it belongs.
inline void expectAt(const wok::Node* n, Vec2 expected, const std::string& what, float tol = 0.6f) {
    ASSERT_NE(n, nullptr) << what;
    const Vec2 at = windowPointOf(n);
    EXPECT_NEAR(at.x, expected.x, tol) << what;
    EXPECT_NEAR(at.y, expected.y, tol) << what;
}

// From launch: the title's play button, then the picker's next button until
// `page` shows, each touch at its design point. Null when a screen never came.
inline LevelScreen* toPickerPage(test::Harness& h, int page) {
    const Frame f(h.window());
    h.launch();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 6)) return nullptr;
    h.step(2);
    h.tap(h.viewPointOfWorld(f.layout(569, 180)));  // play
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 2)) return nullptr;
    EXPECT_EQ(NEXT, 1) << "the title opens the picker on its first page";
    for (int p = 1; p < page; ++p) {
        h.wait(LevelScreen::kSlideSeconds + 0.05f);
        h.tap(h.viewPointOfWorld(f.layout(1084, 270)));  // next
    }
    h.wait(LevelScreen::kSlideSeconds + 0.05f);
    EXPECT_EQ(NEXT, page);
    return h.layerAs<LevelScreen>();
}

// The dish's icon on its page, at design (568, 245): one tap opens the recipe
// and asks the host for the footer banner. Returns the recipe's first scene.
template <class S>
S* enterDish(test::Harness& h, int page) {
    const Frame f(h.window());
    LevelScreen* picker = toPickerPage(h, page);
    if (!picker) {
        ADD_FAILURE() << "the picker never came";
        return nullptr;
    }
    expectAt(picker->iconOf(page), f.layout(568, 245), "the page's icon");
    const size_t banners = h.countHostCalls("BannerShow_Footer");
    h.tap(h.viewPointOfWorld(f.layout(568, 245)));
    h.step(1);
    EXPECT_EQ(h.countHostCalls("BannerShow_Footer"), banners + 1) << "the icon asks for the footer banner";
    S* s = h.layerAs<S>();
    EXPECT_NE(s, nullptr) << "the icon of page " << page << " opens " << (s ? "" : "nothing of the kind");
    return s;
}

// A step-by-step driver: notes every stepIndex value (through StepPlay),
// opens a step at the moment it is due to answer and touches at window points.
template <class S>
class Play {
public:
    using Cond = std::function<bool()>;
    static constexpr double kFrame = 1.0 / 60;
    // A step said to open t seconds after it is set is touched this much later
    // (the frames an action sequence may take to hand over to the next item).
    static constexpr double kSlack = 3 * kFrame;

    Play(test::Harness& h, S* s) : h(h), s(s), steps(h, s), f(h.window()) {}

    test::Harness& h;
    S* s;
    play::StepPlay<S> steps;
    Frame f;

    bool alive() const { return steps.alive(); }
    bool touchOn() const { return steps.touchOn(); }
    int step() const { return alive() ? s->stepIndex : -1; }
    double now() const { return h.now(); }
    Cond at(int v) const { return [this, v] { return alive() && s->stepIndex == v; }; }
    Cond leaves(int v) const { return [this, v] { return !alive() || s->stepIndex != v; }; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) steps.frame();
    }
    void waitUntilTime(double t) {
        while (h.now() < t - 1e-6 && alive()) steps.frame();
    }
    bool until(const Cond& c, float maxSeconds) { return steps.until(c, maxSeconds); }

    // Waits for `value`, then until `after` seconds past the moment it was set,
    // when the step is due to take the child's touch. Touch still off then
    // is a fault of the scene; the play goes on once touch comes back.
    bool open(int value, double after, float maxWait = 40) {
        if (!steps.reach(value, maxWait)) {
            ADD_FAILURE() << windowText(f) << ": step " << value << " never came (now " << step() << ")";
            return false;
        }
        if (!touchBack(steps.lastTimeOf(value), after, "step " + std::to_string(value))) return false;
        if (s->stepIndex != value) {
            ADD_FAILURE() << windowText(f) << ": step " << value << " left before it opened";
            return false;
        }
        return true;
    }
    // Waits until `after` seconds past `since`, when touch is due back for
    // `what`. Touch still off then is a fault of the scene; the play goes on once it
    // comes back. False when the scene has gone.
    bool touchBack(double since, double after, const std::string& what) {
        waitUntilTime(since + after + (after > 0 ? kSlack : 0));
        if (alive() && !touchOn()) {
            ADD_FAILURE() << windowText(f) << ": " << what << " takes no touch " << after << " s on";
            const int v = step();
            until([&] { return touchOn() || step() != v; }, 15);
        }
        return alive();
    }
    // Seconds between the moments two step values were last set.
    double between(int first, int second) const { return steps.lastTimeOf(second) - steps.lastTimeOf(first); }

    Vec2 view(Vec2 win) const { return h.viewPointOfWorld(win); }
    void down(Vec2 win) {
        h.down(view(win));
        steps.note();
        finger_ = win;
    }
    void move(Vec2 win) {
        h.move(view(win));
        steps.note();
        finger_ = win;
    }
    void up() {
        h.up(view(finger_));
        steps.note();
    }
    void tap(Vec2 win) {
        down(win);
        up();
    }
    // The finger, down already, moves in even steps toward `to` over `seconds`
    // and stops once `done` holds. True when it did.
    bool moveTo(Vec2 to, const Cond& done, float seconds = 0.5f) {
        const Vec2 from = finger_;
        const int n = std::max(2, int(seconds * 60));
        for (int i = 1; i <= n && alive(); ++i) {
            move(from + (to - from) * (float(i) / n));
            if (done()) return true;
        }
        return done();
    }
    // Finger down on the object, carried toward `to` until `done`, lifted.
    bool carry(Vec2 from, Vec2 to, const Cond& done, float seconds = 0.5f) {
        down(from);
        const bool ok = moveTo(to, done, seconds);
        if (alive()) up();
        return ok;
    }
    // Small circles of `radius` design units round `centre` (the finger is
    // down already) for `seconds`, then the finger lifts.
    void circle(Vec2 centre, float radius, float seconds) {
        const float r = radius * f.m;
        for (int i = 1; i <= int(seconds * 60) && alive(); ++i) {
            const float a = float(i) * 0.35f;
            move(centre + Vec2(r * std::cos(a), r * std::sin(a)));
        }
        if (alive()) up();
    }
    Vec2 finger() const { return finger_; }

    // Opens `value` `opens` seconds after it is set, checks the object at the
    // window point `at`, takes it there (the step moves to `armed`) and carries
    // it toward `to` until the step leaves `armed`. True when it did.
    bool takeAndCarry(int value, double opens, const wok::Node* item, Vec2 at, int armed, Vec2 to,
                      float maxWait = 15) {
        SCOPED_TRACE("step " + std::to_string(value));
        if (!open(value, opens, maxWait)) return false;
        expectAt(item, at, "where it waits");
        down(at);
        if (step() != armed) {
            ADD_FAILURE() << windowText(f) << ": the touch does not take it (step " << step() << ")";
            up();
            return false;
        }
        const bool ok = moveTo(to, leaves(armed));
        EXPECT_TRUE(ok) << "carried over its target";
        up();
        return ok;
    }
    // A tool that works while it is held over its target (a whisk, a spatula):
    // taken at `at` (the step moves to `armed`), brought toward `to` until
    // `contact` holds, kept there half a second. The moment of the first
    // contact, or a negative time when there was none.
    double takeAndWork(int value, double opens, const wok::Node* tool, Vec2 at, int armed, Vec2 to,
                       const Cond& contact) {
        SCOPED_TRACE("step " + std::to_string(value));
        if (!open(value, opens, 15)) return -1;
        expectAt(tool, at, "the tool");
        down(at);
        EXPECT_EQ(step(), armed) << "the tap takes the tool";
        if (!moveTo(to, contact)) {
            ADD_FAILURE() << windowText(f) << ": the tool never reaches its work";
            up();
            return -1;
        }
        const double t = now();
        circle(finger(), 15, 0.5);
        return t;
    }

private:
    Vec2 finger_;
};

// One bite on every spot, in the order the bite tests them: each tap at the
// spot's window point, kept inside the food's box (a bite counts only on the
// food), and each marks its own spot bitten (its tag leaves 1).
template <class S>
void biteEverySpot(Play<S>& p, const wok::Node* food, Vec2 foodAt, float foodScale, const std::vector<Vec2>& spots,
                   const std::function<const wok::Node*(int)>& spot) {
    const wok::Size sz = food->getContentSize();
    const float halfW = sz.width * foodScale / 2 - 2, halfH = sz.height * foodScale / 2 - 2;
    for (int i = 0; i < int(spots.size()) && p.alive(); ++i) {
        const Vec2 at = spots[i];
        expectAt(spot(i), at, "bite spot " + std::to_string(i));
        p.tap({std::clamp(at.x, foodAt.x - halfW, foodAt.x + halfW),
               std::clamp(at.y, foodAt.y - halfH, foodAt.y + halfH)});
        EXPECT_NE(spot(i)->getTag(), 1) << "bite " << i << " eats its spot";
    }
}

// The eat-again button, at the window point `at`: the tap takes the dish
// back to `eating` and the button goes.
template <class S>
void eatAgain(Play<S>& p, const wok::Node* button, Vec2 at, int eating) {
    expectAt(button, at, "the eat-again button");
    p.tap(at);
    EXPECT_EQ(p.step(), eating) << "eating again";
    EXPECT_FALSE(button->isVisible());
}

// Leaves by the drop-down's back button, at design (55, 490) once the menu is
// open (a closed menu is opened first: its buttons unfold in 1.2 s). Back asks
// for one interstitial and opens the picker on `page`, its icon at (568, 245).
template <class S>
void leaveByBack(Play<S>& p, const wok::Node* back, bool menuOpen, int page) {
    const Frame& f = p.f;
    if (!menuOpen) {
        const double opened = p.now();
        p.tap(f.layout(55, 580));
        ASSERT_TRUE(p.touchBack(opened, 1.2, "the settings menu"));
    }
    expectAt(back, f.layout(55, 490), "the back button");
    const size_t asked = p.h.countHostCalls("IntertialCall");
    p.tap(f.layout(55, 490));
    EXPECT_EQ(p.h.countHostCalls("IntertialCall"), asked + 1) << "back asks for an interstitial";
    ASSERT_TRUE(p.h.waitUntil([&] { return p.h.template layerAs<LevelScreen>() != nullptr; }, 1));
    EXPECT_EQ(NEXT, page);
    expectAt(p.h.template layerAs<LevelScreen>()->iconOf(page), f.layout(568, 245), "the dish's icon");
    EXPECT_TRUE(p.steps.stuck().empty());
}

// A one-scene dish played whole: entered from its picker page, cooked by
// `phases`, eaten, eaten again through the eat-again button at the layout
// point `eatAgainAt`, and left by the back button. `meal` eats once, opening
// its step `opens` seconds after it is set.
template <class S>
struct Course {
    int page;
    std::vector<void (*)(Play<S>&)> phases;
    void (*meal)(Play<S>&, double opens);
    double firstMealOpens, secondMealOpens;
    Vec2 eatAgainAt;
    int eating;
    size_t interstitials;  // asked between the icon and the back button
    bool menuOpenAtTheEnd;  // the meal left the drop-down open
};
template <class S>
void playCourse(test::Harness& h, const Course<S>& c) {
    S* s = enterDish<S>(h, c.page);
    ASSERT_NE(s, nullptr);
    Play<S> p(h, s);
    const size_t asked = h.countHostCalls("IntertialCall");
    for (auto phase : c.phases) {
        phase(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
    c.meal(p, c.firstMealOpens);
    if (::testing::Test::HasFatalFailure()) return;
    eatAgain(p, s->btEatAgain, p.f.layout(c.eatAgainAt.x, c.eatAgainAt.y), c.eating);
    c.meal(p, c.secondMealOpens);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(h.countHostCalls("IntertialCall"), asked + c.interstitials) << "interstitials before the back button";
    leaveByBack(p, s->backButton, c.menuOpenAtTheEnd, c.page);
}

// The windows every play runs on: the design window, a 4:3 tablet, a wide
// phone and a small 4:3 tablet.
inline auto windows() {
    return ::testing::ValuesIn(play::kMainWindows);
}

}  // namespace fullplay_b
