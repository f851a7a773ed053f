// Full plays of a dish, as a child plays it: from the title and the recipe
// picker to eating, every touch at the window point where the dish's layout
// puts the object, every step met at the moment the recipe opens it.
//
//   test::Harness h(GetParam());
//   auto* scene = fullplay::enterFromPicker<SoupScene>(h, 4);
//   fullplay::Play<SoupScene> p(h, scene);
//   auto B = [&](float x, float y) { return p.f.bowlLiftWidthOrHeight(x, y); };
//   // the bottle has come 2 s after the step opened: taken there, carried so
//   // that its probe, 50 units above the finger, meets the pan's drop zone
//   ASSERT_TRUE(p.carry(S::kOil, 2.0f, scene->Oil_Bottle, B(987, 278), p.probeOn(B(567, 550), 0, 50),
//                       S::kBusy, "oil"));
//   ASSERT_TRUE(p.next(S::kCabbage, 5.8f));  // the next bowl's step comes within 5.8 s
//
// Window points are in the scene layer's space (origin bottom left); the play
// turns them into view points for the finger. Expected points are computed by
// the tests from design points and the mapping formulas (play::Frame), never
// read from the scene; the scene's fields are read only to check them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "play/window_cases.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace fullplay {

using wok::Vec2;
using play::Frame;
using Cond = std::function<bool()>;

constexpr float kFrame = 1.0f / 60;
// Slack on every time the dish gives: the frames that quantise an action.
constexpr float kSlack = 0.1f;
// The frames after a step's opening time within which its touch must be on
// (an action sequence may take them to hand over to its next item).
constexpr int kTouchFrames = 3;
// How near an object stands to where its layout puts it, per axis, in window points.
constexpr float kAt = 0.6f;

// The windows every full play runs on: the design size, a 4:3 tablet, a wide
// phone and a small 4:3 tablet.
inline auto windows() { return ::testing::ValuesIn(play::kMainWindows); }

// A point given in a parent sprite's own space (unscaled, origin at the
// picture's bottom-left corner), for a parent whose anchor (the picture's
// centre) stands at `parentAt` with uniform scale `scale`, unturned.
inline Vec2 inParent(Vec2 parentAt, wok::Size picture, float scale, Vec2 local) {
    return parentAt + Vec2(local.x - picture.width / 2, local.y - picture.height / 2) * scale;
}
// The middle of an unturned node's box, in window points, from the window
// point of its anchor, its anchor point and its scale.
inline Vec2 boxMiddle(const wok::Node* n, Vec2 at, Vec2 anchor, float scale) {
    const wok::Size sz = n->getContentSize();
    return at + Vec2((0.5f - anchor.x) * sz.width, (0.5f - anchor.y) * sz.height) * scale;
}

// Where a node's anchor stands in the window.
inline Vec2 windowPos(const wok::Node* n) {
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

inline std::string str(Vec2 v) {
    std::ostringstream o;
    o << "(" << v.x << ", " << v.y << ")";
    return o.str();
}

// Where the object stands, against where its layout puts it.
inline void expectAt(const wok::Node* n, Vec2 win, const std::string& what, float tol = kAt) {
    ASSERT_NE(n, nullptr) << what;
    const Vec2 at = windowPos(n);
    EXPECT_TRUE(std::abs(at.x - win.x) <= tol && std::abs(at.y - win.y) <= tol)
        << what << " stands at " << str(at) << ", the layout puts it at " << str(win);
}

// From launch: the loading screen, the title's play button, the picker's next
// button until `page` shows, then the page's icon. Every touch is at the
// design point of its button (per axis). Returns the dish's first scene, or
// null (with a failure) when a screen did not come.
template <class S>
S* enterFromPicker(test::Harness& h, int page) {
    const Frame f(h.window());
    auto tap = [&](Vec2 win) { h.tap(h.viewPointOfWorld(win)); };
    h.launch();
    const double t0 = h.now();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 2.5f + kSlack)) {
        ADD_FAILURE() << "the title did not follow the loading screen in 2.5 s";
        return nullptr;
    }
    EXPECT_NEAR(h.now() - t0, 2.5, kSlack) << "the title comes 2.5 s after launch";
    tap(f.G(569, 180));  // play
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 0.9f + kSlack)) {
        ADD_FAILURE() << "the picker did not open 0.9 s after the play button";
        return nullptr;
    }
    EXPECT_EQ(NEXT, 1) << "the title opens the picker on its first page";
    for (int p = 1; p < page; ++p) {
        tap(f.G(1084, 270));  // next
        h.wait(LevelScreen::kSlideSeconds + 2 * kFrame);
    }
    auto* picker = h.layerAs<LevelScreen>();
    if (!picker) {
        ADD_FAILURE() << "the picker is gone";
        return nullptr;
    }
    EXPECT_EQ(NEXT, page) << "the picker shows page " << page;
    expectAt(picker->iconOf(page), f.G(568, 245), "the page's icon");
    const size_t banners = h.countHostCalls("BannerShow_Footer");
    tap(f.G(568, 245));  // the page's icon
    h.step(1);
    S* scene = h.layerAs<S>();
    if (!scene) {
        ADD_FAILURE() << "page " << page << "'s icon did not open its dish (now " << h.currentLayerName() << ")";
        return nullptr;
    }
    EXPECT_EQ(h.countHostCalls("BannerShow_Footer"), banners + 1) << "the icon asks for the footer banner";
    return scene;
}

// A button that waits out of sight and drops in when it is offered: on the
// frame it first shows it stands above the window, give or take the frames of
// its drop. see() runs on every frame (a play's onFrame), with whether the
// button is offered now.
struct DropIn {
    std::vector<float> bottoms;  // its box's bottom on the first two frames it shows
    void see(const wok::Node* button, bool offered) {
        if (offered && button->isVisible() && bottoms.size() < 2) bottoms.push_back(button->getBoundingBox().getMinY());
    }
    void expectFromAbove(float windowHeight, const std::string& what) {
        ASSERT_EQ(bottoms.size(), 2u) << what << " never showed";
        const float perFrame = std::abs(bottoms[0] - bottoms[1]);
        EXPECT_GE(bottoms[0] + 2 * perFrame, windowHeight)
            << what << " first shows inside the window, its bottom at " << bottoms[0];
    }
};

// One scene of a dish played by touch. Every wait is bounded; a step that
// opens or moves on later than the dish gives is reported and the play goes on.
template <class S>
class Play {
public:
    Play(test::Harness& h, S* s) : h(h), s(s), steps(h, s), f(h.window()) {}

    test::Harness& h;
    S* s;
    play::StepPlay<S> steps;
    const Frame f;

    bool alive() const { return steps.alive(); }
    int step() const { return alive() ? s->stepIndex : -1; }
    bool touchOn() const { return steps.touchOn(); }
    double now() const { return h.now(); }
    void wait(float seconds) { steps.wait(seconds); }
    void frame() { steps.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames pass until the clock reaches t (give or take half a frame).
    void waitUntilTime(double t) {
        while (alive() && now() + kFrame / 2 < t) frame();
    }
    bool until(const Cond& c, float maxSeconds) { return steps.until(c, maxSeconds); }
    Cond at(int v) const { return [this, v] { return alive() && s->stepIndex == v; }; }
    Cond leaves(int v) const { return [this, v] { return !alive() || s->stepIndex != v; }; }
    // Seconds between the moments two step values were last set.
    double between(int first, int second) const { return steps.lastTimeOf(second) - steps.lastTimeOf(first); }

    // Waits (at most maxWait) for stepIndex to take n; then until `at` seconds
    // after it took it (when the step's objects are in place and touch is on,
    // by the dish's timing: 0 for a step that answers at once), when touch is
    // due. False, with a failure, when the step never comes or has left by then.
    bool open(int n, double at, float maxWait = 40) {
        if (!(alive() && step() == n) && !steps.reach(n, maxWait)) {
            ADD_FAILURE() << where() << "step " << n << " never came (stepIndex " << step() << ")";
            return false;
        }
        if (!touchBack(steps.lastTimeOf(n), at, "step " + std::to_string(n))) return false;
        if (step() != n) {
            ADD_FAILURE() << where() << "step " << n << " left before it opened";
            return false;
        }
        return true;
    }
    // Touch must be on `at` seconds from now (the same report as open).
    bool ready(double at) { return touchBack(now(), at, "step " + std::to_string(step())); }
    // Waits until `after` seconds past `since`, when touch is due back for
    // `what` (within kTouchFrames where it is due later than at once). Touch
    // still off then is reported, and the play goes on once touch comes back.
    // False when the scene has gone or touch never came.
    bool touchBack(double since, double after, const std::string& what) {
        waitUntilTime(since + after);
        for (int i = 0; after > 0 && i < kTouchFrames && alive() && !touchOn(); ++i) frame();
        if (!alive()) {
            ADD_FAILURE() << where() << "the scene left before " << what << " opened";
            return false;
        }
        if (!touchOn()) {
            ADD_FAILURE() << where() << what << " takes no touch " << after << " s on";
            const int v = step();
            until([&] { return touchOn() || step() != v; }, 15);
            if (!touchOn()) {
                ADD_FAILURE() << where() << what << " never takes touch";
                return false;
            }
        }
        return alive();
    }

    // Waits until stepIndex takes n, at most `within` seconds (plus slack)
    // from now; later is reported, never is a failure.
    bool next(int n, float within, float maxWait = 30) {
        const double t0 = now();
        if (!(alive() && step() == n) && !steps.reach(n, within + maxWait)) {
            ADD_FAILURE() << where() << "step " << n << " never came after " << within << " s (stepIndex " << step()
                          << ")";
            return false;
        }
        const double took = steps.lastTimeOf(n) - t0;
        EXPECT_LE(took, within + kSlack) << "step " << n << " came " << took << " s after, the dish gives " << within;
        return true;
    }

    // --- the finger, at window points
    Vec2 view(Vec2 win) const { return h.viewPointOfWorld(win); }
    void down(Vec2 win) {
        finger_ = win;
        h.down(view(win));
        steps.note();
    }
    void move(Vec2 win) {
        finger_ = win;
        h.move(view(win));
        steps.note();
    }
    void up() {
        h.up(view(finger_));
        steps.note();
    }
    void tap(Vec2 win) {
        down(win);
        up();
    }
    Vec2 finger() const { return finger_; }

    // The finger, down already, moves in even steps toward `to` over
    // `seconds`, one move a frame, and stops once `done` holds. True when it did.
    bool moveTo(Vec2 to, const Cond& done, float seconds = 0.5f) {
        const Vec2 from = finger_;
        const int n = std::max(2, int(seconds * 60));
        for (int i = 1; i <= n && alive(); ++i) {
            move(from + (to - from) * (float(i) / n));
            if (done()) return true;
        }
        return done();
    }
    // Moves the finger, already down, straight to `to` in `seconds` whatever
    // happens on the way.
    void slide(Vec2 to, float seconds = 0.4f) {
        moveTo(to, [] { return false; }, seconds);
    }
    // Finger down on the object at `from`, carried toward `to` until `done`, lifted.
    bool carry(Vec2 from, Vec2 to, const Cond& done, float seconds = 0.5f) {
        down(from);
        const bool ok = moveTo(to, done, seconds);
        if (alive()) up();
        return ok;
    }
    // Finger down at `from`, then straight on to `to` in `seconds`, stopping
    // at the move on which the step moves on or touch goes off (the drop);
    // lifts unless told not to. True, else a failure, when it stopped so.
    bool drag(Vec2 from, Vec2 to, float seconds = 0.5f, bool lift = true) {
        down(from);
        return dragOn(to, seconds, lift);
    }
    // The same with the finger already down, from where it is.
    bool dragOn(Vec2 to, float seconds = 0.5f, bool lift = true) {
        const int was = step();
        const bool done = moveTo(to, [&] { return step() != was || !touchOn(); }, seconds);
        if (lift && alive()) up();
        if (!done) ADD_FAILURE() << where() << "the drag at step " << was << " to " << str(to) << " was not taken";
        return done;
    }
    // Small circles of `radius` window points round `centre` with the finger
    // down (it comes down there first unless already down), until `done` or
    // maxSeconds; then lifts. True when done held.
    bool stirAt(Vec2 centre, float radius, const Cond& done, float maxSeconds, bool alreadyDown = false) {
        if (!alreadyDown) down(centre + Vec2(radius, 0));
        bool ok = done();
        for (int i = 1; i <= int(maxSeconds * 60) && !ok && alive(); ++i) {
            const float a = float(i) * 0.35f;
            move(centre + Vec2(radius * std::cos(a), radius * std::sin(a)));
            ok = done();
        }
        if (alive()) up();
        return ok;
    }
    // Small circles of `radius` design units round `centre` (the finger is
    // down already) for `seconds`, then the finger lifts.
    void circle(Vec2 centre, float radius, float seconds) {
        stirAt(centre, radius * f.m, [] { return false; }, seconds, true);
    }

    // The finger point that puts a probe carried (ox, oy) design units from
    // the finger on `target`.
    Vec2 probeOn(Vec2 target, float ox, float oy) const { return f.aim(target, {ox, oy}); }

    // A tool met at its step n (open), checked where it stands, taken by the
    // finger coming down on it and carried on to `finger`; true when the step
    // then holds `dropped`.
    bool carry(int n, float at, const wok::Node* tool, Vec2 where, Vec2 finger, int dropped, const std::string& what) {
        if (!open(n, at)) return false;
        expectAt(tool, where, what);
        if (!drag(where, finger)) return false;
        EXPECT_EQ(step(), dropped) << what << " dropped";
        return step() == dropped;
    }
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
            ADD_FAILURE() << where() << "the touch does not take it (step " << step() << ")";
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
            ADD_FAILURE() << where() << "the tool never reaches its work";
            up();
            return -1;
        }
        const double t = now();
        circle(finger(), 15, 0.5);
        return t;
    }
    // A spoon taken at `from` (the step then holds `stirring`), brought over
    // `finger` and stirred round it until the step moves on, which the dish
    // gives `ends` seconds after the spoon is over its bowl.
    bool stir(Vec2 from, Vec2 finger, int stirring, float ends, const std::string& what, float radius = 15) {
        down(from);
        EXPECT_EQ(step(), stirring) << what << ": the spoon taken";
        slide(finger);
        const double over = now();
        const bool done = stirAt(finger, radius * f.m, [&] { return !alive() || step() != stirring; }, ends + 3, true);
        EXPECT_TRUE(done) << what << " never ended";
        EXPECT_LE(now() - over, ends + kSlack) << what << " ends " << ends << " s after the spoon is over the bowl";
        return done;
    }

    // --- eating
    // Bites on the spot at design point `spot` (window point through `map`)
    // until `eaten`; where the spot lies at the dish's rim, each next bite a
    // little further in, toward `centre`.
    template <class Map>
    void biteToward(Vec2 spot, Vec2 centre, const Map& map, const Cond& eaten, int tries = 6) {
        const Vec2 in = centre - spot;
        const Vec2 stepIn = in * (10 / in.length());
        for (int i = 0; i < tries && alive() && !eaten(); ++i) {
            const Vec2 bite = spot + stepIn * float(i);
            tap(map(bite.x, bite.y));
        }
    }
    // Two meals of a dish whose bites mark every zone under the brush (zone(k)
    // at design point zones[k] through `map`): bites on each zone of `needed`
    // until step `eaten`, when the picture hides and the eat-again button drops
    // in from above the window to `againAt` (0.5 s, then 1.2 s); its tap gives
    // step `eating` back with zones 1 to `whole` uneaten, and the dish is eaten
    // again.
    template <class Map>
    void eatTwice(const std::vector<Vec2>& zones, const std::vector<int>& needed, Vec2 centre, const Map& map,
                  const std::function<wok::Node*(int)>& zone, int whole, int eating, int eaten,
                  const wok::Node* againButton, Vec2 againAt) {
        for (size_t k = 1; k < zones.size(); ++k) expectAt(zone(int(k)), map(zones[k].x, zones[k].y), "bite zone");
        DropIn again;
        steps.onFrame = [&] { again.see(againButton, step() == eaten); };
        for (const char* meal : {"the first meal", "the second meal"}) {
            SCOPED_TRACE(meal);
            for (int k : needed) {
                if (step() != eating) break;
                biteToward(zones[k], centre, map, [&] { return zone(k)->getTag() != 1 || step() != eating; });
                if (step() == eating) {
                    EXPECT_NE(zone(k)->getTag(), 1) << "zone " << k << " bitten";
                }
            }
            ASSERT_EQ(step(), eaten) << "the dish is eaten";
            EXPECT_FALSE(s->captureTexture->isVisible());
            ASSERT_TRUE(open(eaten, 1.7f));
            expectAt(againButton, map(againAt.x, againAt.y), "eat-again button");
            again.expectFromAbove(f.h, "the eat-again button");
            tap(map(againAt.x, againAt.y));
            ASSERT_EQ(step(), eating) << "eat again";
            again.bottoms.clear();
            expectShown(s->captureTexture, "the dish again");
            for (int k = 1; k <= whole; ++k) EXPECT_EQ(zone(k)->getTag(), 1) << "zone " << k << " whole again";
        }
        steps.onFrame = nullptr;
    }
    // One bite on every spot, in the order the bite tests them: each tap at the
    // spot's window point, kept inside the food's box (a bite counts only on the
    // food), and each marks its own spot bitten (its tag leaves 1). With
    // Bites::OneABite a bite eats its own spot alone, though the next spots may
    // lie under the brush too.
    enum class Bites { AllUnder, OneABite };
    void biteEverySpot(const wok::Node* food, Vec2 foodAt, float foodScale, const std::vector<Vec2>& spots,
                       const std::function<const wok::Node*(int)>& spot, Bites bites = Bites::AllUnder) {
        const wok::Size sz = food->getContentSize();
        const float halfW = sz.width * foodScale / 2 - 2, halfH = sz.height * foodScale / 2 - 2;
        for (int i = 0; i < int(spots.size()) && alive(); ++i) {
            const Vec2 at = spots[i];
            expectAt(spot(i), at, "bite spot " + std::to_string(i));
            tap({std::clamp(at.x, foodAt.x - halfW, foodAt.x + halfW),
                 std::clamp(at.y, foodAt.y - halfH, foodAt.y + halfH)});
            EXPECT_NE(spot(i)->getTag(), 1) << "bite " << i << " eats its spot";
            if (bites != Bites::OneABite) continue;
            for (int j = i + 1; j < int(spots.size()); ++j)
                EXPECT_EQ(spot(j)->getTag(), 1) << "bite " << i << " eats spot " << j << " too";
        }
    }
    // The eat-again button, at the window point `at`: the tap takes the dish
    // back to `eating` and the button goes.
    void eatAgain(const wok::Node* button, Vec2 at, int eating) {
        expectAt(button, at, "the eat-again button");
        tap(at);
        EXPECT_EQ(step(), eating) << "eating again";
        EXPECT_FALSE(button->isVisible());
    }

    // Back to the picker through the settings drop-down, opened first unless
    // it is (its buttons unfold in 1.2 s): the back button asks for an
    // interstitial and the picker reopens on `page`, its icon at (568, 245).
    void backToPicker(int page, bool menuOpen = false) {
        if (!menuOpen) {
            const double opened = now();
            tap(f.G(55, 580));
            ASSERT_TRUE(touchBack(opened, 1.2, "the settings menu")) << "the drop-down opens in 1.2 s";
        }
        const Vec2 back = f.G(55, 490);
        expectAt(s->backButton, back, "back button");
        EXPECT_TRUE(steps.stuck().empty());
        const size_t interstitials = h.countHostCalls("IntertialCall");
        tap(back);
        EXPECT_EQ(h.countHostCalls("IntertialCall"), interstitials + 1) << "back asks for an interstitial";
        h.step(1);
        auto* picker = h.layerAs<LevelScreen>();
        ASSERT_NE(picker, nullptr) << "back leads to the picker";
        EXPECT_EQ(NEXT, page);
        fullplay::expectAt(picker->iconOf(page), f.G(568, 245), "the picker reopens on page " + std::to_string(page));
    }

    // --- what the child sees
    void expectAt(const wok::Node* n, Vec2 win, const std::string& what, float tol = kAt) {
        fullplay::expectAt(n, win, what + " at step " + std::to_string(step()), tol);
    }
    void expectShown(const wok::Node* n, const std::string& what) {
        ASSERT_NE(n, nullptr) << what;
        EXPECT_TRUE(n->isVisible() && n->getOpacity() > 0) << what << " shows at step " << step();
    }

private:
    std::string where() const { return recipe_play::windowName(h.window()) + ": "; }
    Vec2 finger_;
};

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
    S* s = enterFromPicker<S>(h, c.page);
    ASSERT_NE(s, nullptr);
    Play<S> p(h, s);
    const size_t asked = h.countHostCalls("IntertialCall");
    for (auto phase : c.phases) {
        phase(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
    c.meal(p, c.firstMealOpens);
    if (::testing::Test::HasFatalFailure()) return;
    p.eatAgain(s->btEatAgain, p.f.G(c.eatAgainAt.x, c.eatAgainAt.y), c.eating);
    c.meal(p, c.secondMealOpens);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(h.countHostCalls("IntertialCall"), asked + c.interstitials) << "interstitials before the back button";
    p.backToPicker(c.page, c.menuOpenAtTheEnd);
}

}  // namespace fullplay
