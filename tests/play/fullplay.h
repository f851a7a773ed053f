// Full plays of a dish, as a child plays it: from the title and the recipe
// picker to eating, every touch at the window point where the dish's layout
// puts the object, every step met at the moment the recipe opens it.
//
//   test::Harness h(GetParam());
//   auto* scene = fullplay::enterFromPicker<SoupScene>(h, 4);
//   fullplay::Play<SoupScene> p(h, scene);
//   // the bottle has come 2 s after the step opened: taken there, carried so
//   // that its probe, 50 units above the finger, meets the pan's drop zone
//   ASSERT_TRUE(p.carry(S::kOil, 2.0f, scene->Oil_Bottle, B(987, 278), p.probeOn(B(567, 550), 0, 50),
//                       S::kBusy, "oil"));
//   ASSERT_TRUE(p.next(S::kCabbage, 5.8f));  // the next bowl's step comes within 5.8 s
//
// Window points are in the scene layer's space (origin bottom left); the play
// turns them into view points for the finger. Expected points are computed by
// the tests from design points and the mapping formulas (Screen), never read
// from the scene; the scene's fields are read only to check them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "play/window_cases.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace fullplay {

using wok::Vec2;
using Cond = std::function<bool()>;

constexpr float kFrame = 1.0f / 60;
// Slack on every time the dish gives: the frames that quantise an action.
constexpr float kSlack = 0.1f;

// The windows every full play runs on: the design size, a 4:3 tablet, a wide
// phone and a small 4:3 tablet.
inline std::vector<wok::Size> windows() { return {std::begin(play::kMainWindows), std::end(play::kMainWindows)}; }

// A window's scales and the design-to-window mappings, written out from their
// formulas.
struct Screen {
    float w, h, sx, sy, m;
    explicit Screen(wok::Size s)
        : w(s.width), h(s.height), sx(s.width / 1136.0f), sy(s.height / 640.0f), m(std::min(sx, sy)) {}
    // Per axis.
    Vec2 G(float x, float y) const { return {x * sx, y * sy}; }
    // The window centre.
    Vec2 C() const { return {w / 2, h / 2}; }
    // Uniform by scaleMin; shifted right by shift * (scaleX - scaleMin) on a
    // relatively wide window; lifted by `lift` window points when the width is
    // one of `widths` or the height one of `heights`.
    Vec2 minMapped(float x, float y, float shift, float lift, std::initializer_list<float> widths,
                   std::initializer_list<float> heights) const {
        const float dx = sx > m ? shift * (sx - m) : 0.0f;
        bool lifted = false;
        for (float v : widths) lifted = lifted || w == v;
        for (float v : heights) lifted = lifted || h == v;
        return {x * m + dx, y * m + (lifted ? lift : 0.0f)};
    }
};

// A point given in a parent sprite's own space (unscaled, origin at the
// picture's bottom-left corner), for a parent whose anchor (the picture's
// centre) stands at `parentAt` with uniform scale `scale`, unturned.
inline Vec2 inParent(Vec2 parentAt, wok::Size picture, float scale, Vec2 local) {
    return parentAt + Vec2(local.x - picture.width / 2, local.y - picture.height / 2) * scale;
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

// From launch: the loading screen, the title's play button, the picker's next
// button until `page` shows, then the page's icon. Every touch is at the
// design point of its button (per axis). Returns the dish's first scene, or
// null (with a failure) when a screen did not come.
template <class S>
S* enterFromPicker(test::Harness& h, int page) {
    const Screen scr(h.window());
    auto tap = [&](Vec2 win) { h.tap(h.viewPointOfWorld(win)); };
    h.launch();
    const double t0 = h.now();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 2.5f + kSlack)) {
        ADD_FAILURE() << "the title did not follow the loading screen in 2.5 s";
        return nullptr;
    }
    EXPECT_NEAR(h.now() - t0, 2.5, kSlack) << "the title comes 2.5 s after launch";
    tap(scr.G(569, 180));  // play
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 0.9f + kSlack)) {
        ADD_FAILURE() << "the picker did not open 0.9 s after the play button";
        return nullptr;
    }
    for (int p = 1; p < page; ++p) {
        tap(scr.G(1084, 270));  // next
        h.wait(LevelScreen::kSlideSeconds + 2 * kFrame);
    }
    auto* picker = h.layerAs<LevelScreen>();
    if (!picker) {
        ADD_FAILURE() << "the picker is gone";
        return nullptr;
    }
    EXPECT_EQ(NEXT, page) << "the picker shows page " << page;
    const size_t banners = h.countHostCalls("BannerShow_Footer");
    tap(scr.G(568, 245));  // the page's icon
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
    Play(test::Harness& h, S* s) : h(h), s(s), steps(h, s), scr(h.window()) {}

    test::Harness& h;
    S* s;
    play::StepPlay<S> steps;
    const Screen scr;

    bool alive() const { return steps.alive(); }
    int step() const { return s->stepIndex; }
    bool touchOn() const { return steps.touchOn(); }
    double now() const { return h.now(); }
    void wait(float seconds) { steps.wait(seconds); }
    void frame() { steps.frame(); }

    // Waits (at most maxWait) for stepIndex to take n; then until `at` seconds
    // after it took it (when the step's objects are in place and touch is on,
    // by the dish's timing: 0 for a step that answers at once), then for touch.
    // A step whose touch comes later than `at` is reported. False, with a
    // failure, when the step never comes or never opens.
    bool open(int n, float at, float maxWait = 40) {
        if (!(alive() && step() == n) && !steps.reach(n, maxWait)) {
            ADD_FAILURE() << "step " << n << " never came (stepIndex " << (alive() ? step() : -1) << ")";
            return false;
        }
        return readyAt(steps.lastTimeOf(n) + at, n);
    }
    // Touch must be on `at` seconds from now (the same report as open).
    bool ready(float at) { return readyAt(now() + at, alive() ? step() : -1); }

    // Waits until stepIndex takes n, at most `within` seconds (plus slack)
    // from now; later is reported, never is a failure.
    bool next(int n, float within, float maxWait = 30) {
        const double t0 = now();
        if (!(alive() && step() == n) && !steps.reach(n, within + maxWait)) {
            ADD_FAILURE() << "step " << n << " never came after " << within << " s (stepIndex "
                          << (alive() ? step() : -1) << ")";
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
    void tapAt(Vec2 win) {
        down(win);
        up();
    }
    Vec2 finger() const { return finger_; }

    // Finger down at `from`, then straight on to `to` in `seconds`, one move a
    // frame, stopping at the move on which the step moves on or touch goes off
    // (the drop); lifts unless told not to. True when it stopped so.
    bool drag(Vec2 from, Vec2 to, float seconds = 0.5f, bool lift = true) {
        down(from);
        return dragOn(to, seconds, lift);
    }
    // The same with the finger already down, from where it is.
    bool dragOn(Vec2 to, float seconds = 0.5f, bool lift = true) {
        const int at = step();
        const Vec2 from = finger_;
        const int moves = std::max(2, int(seconds * 60));
        bool done = false;
        for (int i = 1; i <= moves && !done && alive(); ++i) {
            move(from + (to - from) * (float(i) / moves));
            done = step() != at || !touchOn();
        }
        if (lift && alive()) up();
        if (!done) ADD_FAILURE() << "the drag at step " << at << " to " << str(to) << " was not taken";
        return done;
    }
    // Moves the finger, already down, straight to `to` in `seconds` whatever
    // happens on the way.
    void slide(Vec2 to, float seconds = 0.4f) {
        const Vec2 from = finger_;
        const int moves = std::max(2, int(seconds * 60));
        for (int i = 1; i <= moves && alive(); ++i) move(from + (to - from) * (float(i) / moves));
    }
    // Small circles round `centre` with the finger down (it comes down there
    // first unless already down), until `done` or maxSeconds; then lifts.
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

    // The finger point that puts a probe carried (ox, oy) design units from
    // the finger on `target`.
    Vec2 probeOn(Vec2 target, float ox, float oy) const { return target - Vec2(ox, oy) * scr.m; }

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
    // A spoon taken at `from` (the step then holds `stirring`), brought over
    // `finger` and stirred round it until the step moves on, which the dish
    // gives `ends` seconds after the spoon is over its bowl.
    bool stir(Vec2 from, Vec2 finger, int stirring, float ends, const std::string& what, float radius = 15) {
        down(from);
        EXPECT_EQ(step(), stirring) << what << ": the spoon taken";
        slide(finger);
        const double over = now();
        const bool done = stirAt(finger, radius * scr.m, [&] { return !alive() || step() != stirring; }, ends + 3, true);
        EXPECT_TRUE(done) << what << " never ended";
        EXPECT_LE(now() - over, ends + kSlack) << what << " ends " << ends << " s after the spoon is over the bowl";
        return done;
    }
    // Bites on the spot at design point `spot` (window point through `map`)
    // until `eaten`; where the spot lies at the dish's rim, each next bite a
    // little further in, toward `centre`.
    template <class Map>
    void biteToward(Vec2 spot, Vec2 centre, const Map& map, const Cond& eaten, int tries = 6) {
        const Vec2 in = centre - spot;
        const Vec2 stepIn = in * (10 / in.length());
        for (int i = 0; i < tries && alive() && !eaten(); ++i) {
            const Vec2 bite = spot + stepIn * float(i);
            tapAt(map(bite.x, bite.y));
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
            again.expectFromAbove(scr.h, "the eat-again button");
            tapAt(map(againAt.x, againAt.y));
            ASSERT_EQ(step(), eating) << "eat again";
            again.bottoms.clear();
            expectShown(s->captureTexture, "the dish again");
            for (int k = 1; k <= whole; ++k) EXPECT_EQ(zone(k)->getTag(), 1) << "zone " << k << " whole again";
        }
        steps.onFrame = nullptr;
    }

    // Back to the picker through the settings drop-down, opened first unless
    // it is: the back button asks for an interstitial and the picker reopens
    // on `page`.
    void backToPicker(int page, bool menuOpen = false) {
        if (!menuOpen) {
            tapAt(scr.G(55, 580));
            ASSERT_TRUE(ready(1.2f)) << "the drop-down opens in 1.2 s";
        }
        const Vec2 back = scr.G(55, 490);
        expectAt(s->backButton, back, "back button");
        const size_t interstitials = h.countHostCalls("IntertialCall");
        tapAt(back);
        h.step(1);
        EXPECT_EQ(h.countHostCalls("IntertialCall"), interstitials + 1) << "back asks for an interstitial";
        auto* picker = h.layerAs<LevelScreen>();
        ASSERT_NE(picker, nullptr) << "back leads to the picker";
        EXPECT_EQ(NEXT, page);
        EXPECT_LE(windowPos(picker->iconOf(page)).distance(scr.G(568, 245)), 1.5f)
            << "the picker reopens on page " << page;
    }

    // --- what the child sees
    void expectAt(const wok::Node* n, Vec2 win, const std::string& what, float tol = 1.5f) {
        ASSERT_NE(n, nullptr) << what;
        const Vec2 at = windowPos(n);
        EXPECT_LE(at.distance(win), tol) << what << " at step " << (alive() ? step() : -1) << " stands at "
                                         << str(at) << ", the layout puts it at " << str(win);
    }
    void expectShown(const wok::Node* n, const std::string& what) {
        ASSERT_NE(n, nullptr) << what;
        EXPECT_TRUE(n->isVisible() && n->getOpacity() > 0) << what << " shows at step " << step();
    }

private:
    bool readyAt(double when, int n) {
        while (alive() && now() + kFrame / 2 < when) frame();
        if (!alive()) {
            ADD_FAILURE() << "the scene left before step " << n << " opened";
            return false;
        }
        const double due = now();
        steps.until([&] { return touchOn(); }, kSlack);
        if (!touchOn()) {
            steps.until([&] { return touchOn(); }, 15);
            if (!touchOn()) {
                ADD_FAILURE() << "step " << n << " never takes touch";
                return false;
            }
            ADD_FAILURE() << "step " << n << " takes touch " << (now() - due)
                          << " s later than the dish gives";
        }
        return true;
    }
    Vec2 finger_;
};

}  // namespace fullplay
