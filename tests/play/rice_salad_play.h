// What the fried rice and salad tests share when they play as a child would:
// the way from launch to the dish's icon, the introduction's next button, the
// two scenes' mappings written out from their formulas, and a player (on the
// shared step driver, play::StepPlay) that walks a script of rows: a step,
// the tool the hand goes for, the child's part.
//
//   const std::vector<rice_salad_play::Row<S>>& script();
//   rice_salad_play::Play<S> play(h, s, script(), S::kEating);  // the step the dish is eaten at
//   play.playUntil(S::kCutMeat);
//   play.eager = true;  // from here on each tool is taken the moment its step answers
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "play/window_cases.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace rice_salad_play {

// --- the mappings, by the tests' frame (play/frame.h)
// GetPositionMin: per axis.
inline wok::Vec2 plainPoint(wok::Size w, wok::Vec2 p) { return play::Frame(w).G(p); }
// GetPositionMinBurgetDecoration: uniform, shifted right by (scaleX - scaleMin) * 468
// on a relatively wider window, lifted 90 points on windows 2048, 1024, 768 or 1536 wide.
inline wok::Vec2 decorationPoint(wok::Size w, wok::Vec2 p) { return play::Frame(w).at(play::kDecorationLift90, p); }
// GetPositionMinBurgetCutting: uniform, centred (568), lifted 100 points when the
// window's width or height is 768 or 1536.
inline wok::Vec2 cuttingPoint(wok::Size w, wok::Vec2 p) { return play::Frame(w).at(play::kCuttingLift100, p); }
// The windows every layout check runs on: the tablet and wide ones, and the
// edges of the lifts (a lifted width, a lifted height only, a narrow window).
inline const std::vector<wok::Size>& layoutWindows() {
    static const std::vector<wok::Size> w = {{1136, 640}, {2048, 1536}, {2340, 1080},
                                             {1024, 768}, {1366, 768},  {768, 1024}};
    return w;
}
// Every window a parked object must stay out of.
inline const std::vector<wok::Size>& allWindows() {
    static const std::vector<wok::Size> w(std::begin(play::kAllWindows), std::end(play::kAllWindows));
    return w;
}

// A node's box in the window (world space; the layer fills the window).
inline wok::Rect worldBox(const wok::Node* n) {
    const wok::Rect b = n->getBoundingBox();
    if (!n->getParent()) return b;
    const wok::Vec2 a = n->getParent()->convertToWorldSpace({b.getMinX(), b.getMinY()});
    const wok::Vec2 c = n->getParent()->convertToWorldSpace({b.getMaxX(), b.getMaxY()});
    return wok::Rect(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
}
// Seen at all: shown and not shrunk to nothing (with every parent), not clear.
inline bool seen(const wok::Node* n) {
    for (const wok::Node* p = n; p; p = p->getParent())
        if (!p->isVisible() || p->getScaleX() == 0 || p->getScaleY() == 0) return false;
    return n->getOpacity() > 0;
}
// Wholly outside the window (touching its edge counts as outside).
inline bool offStage(const wok::Node* n, wok::Size w) {
    const wok::Rect b = worldBox(n);
    return b.getMaxX() <= 0 || b.getMinX() >= w.width || b.getMaxY() <= 0 || b.getMinY() >= w.height;
}

// Every node under `root` (not root itself), parents before their children.
inline void eachNode(const wok::Node* root, const std::function<void(const wok::Node*)>& f) {
    for (const wok::Node* c : root->getChildren()) {
        f(c);
        eachNode(c, f);
    }
}
// The picture a node shows (for messages).
inline std::string pictureOf(const wok::Node* n) {
    const auto* sp = dynamic_cast<const wok::Sprite*>(n);
    return sp ? sp->getFileName() : n->describe();
}
// Nothing moves it: no action on it or on any parent.
inline bool atRest(const wok::Node* n) {
    for (const wok::Node* p = n; p; p = p->getParent())
        if (p->getNumberOfRunningActions() > 0) return false;
    return true;
}
// The pictures of the seen nodes under `layer` (but `except`) parked off stage
// (their middle outside the window, nothing moving them) that still show a
// part inside the window's edge.
inline std::vector<std::string> parkedInSight(const wok::Node* layer, wok::Size w,
                                              const std::vector<const wok::Node*>& except) {
    std::vector<std::string> found;
    eachNode(layer, [&](const wok::Node* n) {
        if (std::find(except.begin(), except.end(), n) != except.end() || !seen(n) || !atRest(n)) return;
        const wok::Rect b = worldBox(n);
        const bool middleOut = !wok::Rect(0, 0, w.width, w.height).containsPoint({b.getMidX(), b.getMidY()});
        if (middleOut && !offStage(n, w)) found.push_back(pictureOf(n));
    });
    return found;
}

// A tutorial hint: at these steps the hand goes to and fro between two design
// points, and (when `marker`) the drop marker first moves to `markerAt`.
struct Hint {
    std::vector<int> steps;
    bool marker;
    wok::Vec2 markerAt, from, to;
};
// How far a point lies from the segment a-b.
inline float distanceToSegment(wok::Vec2 p, wok::Vec2 a, wok::Vec2 b) {
    const wok::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / len2, 0.0f, 1.0f) : 0;
    return p.distance(a + ab * t);
}
// At a step of the table the hand, when shown, lies on the way of one of its
// hints (each point mapped by `map`), and the drop marker stands where that
// hint put it.
template <class Map>
void expectHint(const std::vector<Hint>& hints, int step, const wok::Node* hand, const wok::Node* marker, Map map) {
    if (!hand->isVisible()) return;
    bool hinted = false, onWay = false;
    for (const Hint& h : hints) {
        if (std::find(h.steps.begin(), h.steps.end(), step) == h.steps.end()) continue;
        hinted = true;
        if (distanceToSegment(hand->getPosition(), map(h.from), map(h.to)) >= 1) continue;
        onWay = true;
        if (h.marker) {
            EXPECT_NEAR(marker->getPositionX(), map(h.markerAt).x, 0.5f) << "marker at step " << step;
            EXPECT_NEAR(marker->getPositionY(), map(h.markerAt).y, 0.5f) << "marker at step " << step;
        }
    }
    if (hinted) {
        EXPECT_TRUE(onWay) << "the hand off its way at step " << step;
    }
}

template <class S>
class Play;

// The player's part of one step, in the order of play.
template <class S>
struct Row {
    int step;
    wok::Sprite* S::*tool;  // what the hand goes for (null: nothing to wait for)
    std::function<bool(Play<S>&, S*)> act;
};

template <class S>
class Play : public play::StepPlay<S> {
public:
    Play(test::Harness& h, S* s, const std::vector<Row<S>>& script, int eatStep)
        : play::StepPlay<S>(h, s), script_(script), eatStep_(eatStep) {}

    // Each tool is taken the moment its step answers (touch on, the tool on
    // screen), not once it rests with the hand over it.
    bool eager = false;
    // Each waiting step as the scene invited the player: the step and whether the hand showed.
    const std::vector<std::pair<int, bool>>& ready() const { return ready_; }
    // Runs at each script row once the scene invites the player there (before the row is played).
    std::function<void(int step)> onReady;

    bool onScreen(const wok::Node* n) const {
        const wok::Vec2 v = this->centreOf(n);
        const wok::Size w = this->harness().window();
        return v.x > 0 && v.y > 0 && v.x < w.width && v.y < w.height;
    }
    // Waits until the scene stands at `step` and invites the player: touch on
    // and `tool` (when given) on screen, at rest unless the play is eager. A
    // step reached but never opened is noted as stuck; false then.
    bool await(int step, const wok::Node* tool, float maxSeconds = 25) {
        const size_t stuckBefore = this->stuck().size();
        auto toolReady = [&] {
            return !tool || (tool->isVisible() && onScreen(tool) && (eager || tool->getNumberOfRunningActions() == 0));
        };
        return this->waitFor(step, toolReady, maxSeconds, 6) && this->stuck().size() == stuckBefore;
    }
    // Bites at the markers that finish the dish.
    void eatAll(std::initializer_list<int> markers) {
        for (int n : markers) this->tap(this->scene()->eat[size_t(n)]);
    }

    // Plays the script's rows in order until the scene stands ready at `until`
    // (the nth time from here; that row is played by the next call). At the
    // eating step it waits for the pop-up to close and the dish to be captured.
    void playUntil(int until, int nth = 1) {
        S* s = this->scene();
        int seen = 0;
        for (; next_ < script_.size(); ++next_) {
            const Row<S>& row = script_[next_];
            if (row.step == eatStep_) {
                ASSERT_TRUE(this->reach(eatStep_, 25));
                ASSERT_TRUE(this->until([&] { return s->captureTexture->isVisible() && this->touchOn(); }, 12))
                    << ::testing::PrintToString(this->steps());
            } else {
                ASSERT_TRUE(await(row.step, row.tool ? s->*row.tool : nullptr))
                    << "never ready at " << row.step << "; went " << ::testing::PrintToString(this->steps());
                ready_.push_back({row.step, s->hand && s->hand->isVisible()});
            }
            if (onReady) onReady(row.step);
            if (row.step == until && ++seen == nth) return;
            if (row.act) {
                ASSERT_TRUE(row.act(*this, s)) << "step " << row.step;
            }
        }
    }
    // Moves the script on to its next row for `step`, past rows played by hand.
    void skipTo(int step) {
        while (next_ < script_.size() && script_[next_].step != step) ++next_;
    }

private:
    const std::vector<Row<S>>& script_;
    const int eatStep_;
    size_t next_ = 0;  // the script's next row
    std::vector<std::pair<int, bool>> ready_;
};

// Taps the tool (S given: the fields of a shared base deduce as the base's).
template <class S>
auto tapOn(wok::Sprite* S::*f) {
    return [f](Play<S>& p, S* s) { p.tap(s->*f); return true; };
}
// Drags the tool until its probe (offset from the finger) meets `target` and `done` holds.
template <class S>
auto dragUntil(wok::Sprite* S::*tool, wok::Sprite* S::*target, wok::Vec2 offset, std::function<bool(S*)> done) {
    return [=](Play<S>& p, S* s) { return p.dragOnto(s->*tool, s->*target, offset, [s, done] { return done(s); }); };
}

// From launch to the dish's icon on picker page `page`, as a child gets there.
template <class S>
S* openFromPicker(test::Harness& h, int page, wok::Sprite* LevelScreen::*icon) {
    NEXT = 0;
    h.launch();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 4)) return nullptr;
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 3)) return nullptr;
    auto* picker = h.layerAs<LevelScreen>();
    while (NEXT < page) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds + 0.1f);
    }
    h.tapNode(picker->*icon);
    h.step(1);
    return h.layerAs<S>();
}

// The introduction: the ingredients are presented, then the next button.
template <class S>
void introduce(test::Harness& h, S* s) {
    ASSERT_TRUE(h.waitUntil([s] { return s->btNextScreen->isVisible() && s->isTouchEnabled(); }, 8));
    h.tapNode(s->btNextScreen);
}

// From a new scene through the introduction, played by its script until it
// stands ready at `step` (the nth time): the scene, or null when it did not get there.
template <class P, class S>
S* playedTo(test::Harness& h, int step, int nth = 1) {
    S* s = h.runLayer<S>();
    if (!s) return nullptr;
    introduce(h, s);
    P play(h, s);
    play.playUntil(step, nth);
    return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
}

// The dish eaten to the end at `eatStep`: `eatenStep`, the capture hidden, eat
// again slides in and takes touch; tapped, the dish is whole again and eaten again.
template <class P, class S>
void eatAndEatAgain(P& play, S* s, int eatStep, int eatenStep) {
    play.eatAll();
    ASSERT_EQ(s->stepIndex, eatenStep);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(play.until([s] { return s->btEatAgain->isVisible() && s->btEatAgain->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(play.touchOn());
    play.tap(s->btEatAgain);
    ASSERT_EQ(s->stepIndex, eatStep);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eat[size_t(n)]->getTag(), 1) << "marker " << n;
    play.eatAll();
    EXPECT_EQ(s->stepIndex, eatenStep);
}

// --- what both scenes' tests check the same way

// The drop-down's back button, tapped once the drop-down is open: the
// interstitial is asked for first (and once), then the picker comes.
template <class S>
void backToThePicker(test::Harness& h, S* s) {
    h.hostCalls().clear();
    h.tapNode(s->backButton);
    ASSERT_FALSE(h.hostCalls().empty());
    EXPECT_EQ(h.hostCalls().front(), "IntertialCall");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    h.step(2);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

// A bowl taken by a finger down on it while it still slides in (the step
// turns `taken`), carried down away from the pan and let go: 1.5 s later the
// step is still `taken`. `finger`: where the finger let go, in the layer.
template <class S>
void takeMidSlideAndLetGo(test::Harness& h, S* s, const wok::Node* bowl, int taken, wok::Vec2& finger) {
    const wok::Vec2 grab = h.viewPointOf(bowl);
    h.down(grab);
    ASSERT_EQ(s->stepIndex, taken);
    const wok::Vec2 hold = grab + wok::Vec2(0, 150 * s->scaleMin);  // down, away from the pan
    h.move(hold);
    h.up(hold);
    h.wait(1.5f);
    EXPECT_EQ(s->stepIndex, taken);
    finger = s->convertToNodeSpace(wok::Director::instance().convertToGL(hold));
}

// A tool caught on its way in: the script plays (as the hand shows it) until
// `before` is ready and plays on, taking each tool the moment its step
// answers, until `step` is ready with the tool still moving. The scene took
// `step` `arrives` s before the tool would have arrived. The finger takes it
// (the step turns `taken`), carries it a little aside and lets it go: no hand
// until then, and the hint of `hint` (design points by `map`; the drop
// marker at `markerAt` when given) shows as the tool would have arrived.
struct OnItsWay {
    int before, step;  // before: 0 when the tool comes at the first step
    double arrives;
    int taken;
    Hint hint;
};
template <class P, class S, class Map>
void catchOnItsWay(test::Harness& h, S* s, P& play, const wok::Node* tool, const wok::Node* marker, const OnItsWay& c,
                   Map map) {
    ASSERT_NO_FATAL_FAILURE(introduce(h, s));
    if (c.before > 0) {
        ASSERT_NO_FATAL_FAILURE(play.playUntil(c.before));
    }
    play.eager = true;
    ASSERT_NO_FATAL_FAILURE(play.playUntil(c.step));
    ASSERT_GT(tool->getNumberOfRunningActions(), 0u) << "the tool has come in already";
    const double due = play.lastTimeOf(c.step) + c.arrives;
    const wok::Vec2 at = play.centreOf(tool);
    h.down(at);
    ASSERT_EQ(s->stepIndex, c.taken) << "the tool not taken on its way";
    for (int k = 1; k <= 3; ++k) h.move(at + wok::Vec2(10, -10) * float(k) * s->scaleMin);
    h.up(at + wok::Vec2(30, -30) * s->scaleMin);
    ASSERT_LT(h.now(), due - 2.0 / 60) << "the finger lifted after the tool would have arrived";
    EXPECT_EQ(s->stepIndex, c.taken);
    ASSERT_TRUE(play.until([&] { return s->hand->isVisible(); }, float(due - h.now() + 1)))
        << "no hint after the tool caught on its way";
    EXPECT_NEAR(h.now(), due, 1.5 / 60) << "the hint not when the tool would have arrived";
    EXPECT_LT(distanceToSegment(s->hand->getPosition(), map(c.hint.from), map(c.hint.to)), 1) << "the hand off its way";
    if (c.hint.marker) {
        EXPECT_NEAR(marker->getPositionX(), map(c.hint.markerAt).x, 0.5f) << "the drop marker";
        EXPECT_NEAR(marker->getPositionY(), map(c.hint.markerAt).y, 0.5f) << "the drop marker";
    }
}

// A scene played by its script, ready at a step (a test fixture).
template <class S, class P>
class SceneAt : public ::testing::Test {
protected:
    explicit SceneAt(wok::Size window = {1136, 640}) : h(window) {}
    // Introduces the recipe and plays the script until the scene stands ready at `step`.
    void playTo(int step) {
        ASSERT_NO_FATAL_FAILURE(introduce(h, s));
        play.playUntil(step);
    }
    test::Harness h;
    S* s = h.runLayer<S>();
    P play{h, s};
};

// The full plays' windows, each played as the hand shows it and taking every tool at once.
using Window = std::tuple<wok::Size, bool>;
inline std::string windowAndPace(const ::testing::TestParamInfo<Window>& info) {
    return recipe_play::windowName(std::get<0>(info.param)) + (std::get<1>(info.param) ? "_AtOnce" : "_WithTheHand");
}
inline auto fullPlayWindows() {
    return ::testing::Combine(::testing::ValuesIn(play::kMainWindows), ::testing::Bool());
}

// Where a tool stands when the scene invites the child to take it: the nth time `step` is ready.
template <class S>
struct Home {
    int step, nth;
    wok::Sprite* S::*node;
    wok::Vec2 at;  // design point
};
template <class S, size_t N, class Map>
void expectAtHome(const Home<S> (&homes)[N], S* s, int step, int nth, Map map) {
    for (const Home<S>& home : homes) {
        if (home.step != step || home.nth != nth) continue;
        const wok::Vec2 want = map(home.at), got = (s->*home.node)->getPosition();
        EXPECT_NEAR(got.x, want.x, 0.5f) << "step " << step << " node at design " << home.at.x << "," << home.at.y;
        EXPECT_NEAR(got.y, want.y, 0.5f) << "step " << step << " node at design " << home.at.x << "," << home.at.y;
    }
}

// One of the full plays: the whole recipe from the picker on the window of
// `param`, at its pace. Played as the hand shows it, each tool stands at home
// and the hand lies on its hint's way at every step the child is invited to
// (design points by `map`, the drop marker `marker`). `toDish` plays on to the
// dish and checks on the way; the dish is then eaten and eaten again (at
// `eatStep`, eaten at `eatenStep`). After: the steps passed as expected, none
// stuck, one interstitial in all (none on eating), the scene still running.
template <class P, class S, size_t N, class ToDish>
void playWholeRecipe(const Window& param, S* (*open)(test::Harness&), const Home<S> (&homes)[N],
                     const std::vector<Hint>& hints, wok::Sprite* std::type_identity_t<S>::*marker,
                     wok::Vec2 (*map)(wok::Size, wok::Vec2), const ToDish& toDish, int eatStep, int eatenStep,
                     const std::vector<int>& expectedSteps, const std::string& layer) {
    const auto [window, eager] = param;
    test::Harness h(window);
    S* s = open(h);
    ASSERT_NE(s, nullptr);
    h.hostCalls().clear();
    P play(h, s);
    play.eager = eager;
    std::map<int, int> times;
    const auto mapped = [w = window, map](wok::Vec2 p) { return map(w, p); };
    if (!eager)
        play.onReady = [&](int step) {
            expectAtHome(homes, s, step, times[step]++, mapped);
            expectHint(hints, step, s->hand, s->*marker, mapped);
        };
    introduce(h, s);
    toDish(h, play, s);
    if (::testing::Test::HasFatalFailure()) return;

    ASSERT_NO_FATAL_FAILURE(eatAndEatAgain(play, s, eatStep, eatenStep));

    EXPECT_EQ(play.steps(), expectedSteps);
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
    EXPECT_EQ(h.currentLayerName(), layer);
}

// One object of the set-up: how its point is mapped (by the scene's own
// uniform mapping, per axis, at the window centre, or not at all) and the point.
enum class Mapped { Scene, Plain, Centre, Unmapped };
template <class S>
struct Placed {
    wok::Sprite* S::*node;
    Mapped map;
    wok::Vec2 p;
};
// Each object as set up (before the first frame moves anything) at its point,
// the bite markers and the board's four rows of pieces included, on every
// layout window; `sceneMap(window, p)` is the scene's uniform mapping.
template <class S, class Map>
void expectSetUpLayout(const std::vector<Placed<S>>& table, Map sceneMap) {
    static const wok::Vec2 bites[14] = {{422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400},
                                        {691, 333}, {671, 254}, {705, 300}, {450, 265}, {502, 260},
                                        {522, 333}, {575, 383}, {611, 310}, {581, 252}};
    for (const wok::Size& win : layoutWindows()) {
        SCOPED_TRACE(recipe_play::windowName(win));
        test::Harness h(win);
        const wok::Ptr<S> kept(S::create());
        S* s = kept.get();
        ASSERT_NE(s, nullptr);
        auto expectAt = [&](const wok::Node* n, Mapped map, wok::Vec2 p) {
            const wok::Vec2 want = map == Mapped::Scene    ? sceneMap(win, p)
                                   : map == Mapped::Plain  ? plainPoint(win, p)
                                   : map == Mapped::Centre ? wok::Vec2(win.width / 2, win.height / 2)
                                                           : p;
            EXPECT_NEAR(n->getPositionX(), want.x, 0.01f) << "design " << p.x << "," << p.y;
            EXPECT_NEAR(n->getPositionY(), want.y, 0.01f) << "design " << p.x << "," << p.y;
        };
        for (const Placed<S>& a : table) expectAt(s->*a.node, a.map, a.p);
        for (int n = 1; n <= 14; ++n) expectAt(s->eat[size_t(n)], Mapped::Scene, bites[n - 1]);
        // The board's rows: the meat parked with the board, the strips, onion and
        // omelette on the board's place, hidden until their turn.
        for (int n = 1; n <= 7; ++n) expectAt(s->meatPices[size_t(n)], Mapped::Scene, {1700, 300});
        for (int n = 1; n <= 4; ++n) expectAt(s->meatCut[size_t(n)], Mapped::Scene, {568, 330});
        for (int n = 1; n <= 13; ++n) expectAt(s->onionRice[size_t(n)], Mapped::Scene, {548, 330});
        for (int n = 1; n <= 4; ++n) expectAt(s->omletTukda[size_t(n)], Mapped::Scene, {568, 330});
        EXPECT_EQ(recipe::RecipeScene::unstatedMappingUses(), 0);
    }
}

// As set up (before the first frame) nothing but the backgrounds and the
// settings buttons is seen in the window: every object parked off stage lies
// wholly outside it, on every window (the brush, behind the background, is
// never seen by itself).
template <class S>
void expectParkedOutOfSight() {
    for (const wok::Size& win : allWindows()) {
        SCOPED_TRACE(recipe_play::windowName(win));
        test::Harness h(win);
        const wok::Ptr<S> kept(S::create());
        S* s = kept.get();
        ASSERT_NE(s, nullptr);
        const std::vector<const wok::Node*> stage = {s->bg1, s->bg2, s->settingsButton, s->backButton, s->musicButton,
                                                     s->likeButton, s->shareButton, s->eatBrush};
        size_t parked = 0;
        eachNode(s, [&](const wok::Node* n) {
            if (std::find(stage.begin(), stage.end(), n) != stage.end() || !seen(n)) return;
            ++parked;
            EXPECT_TRUE(offStage(n, win)) << pictureOf(n);
        });
        EXPECT_GT(parked, 20u);
    }
}

// A whole play to eating again, through which nothing parked off stage shows
// at the window's edge.
template <class S, class P>
void expectNothingParkedInSight(test::Harness& h, S* s, P& play, int eatStep, int eatenStep) {
    const std::vector<const wok::Node*> windowSized = {s->bg1, s->bg2, s->backBg, s->loddigBg, s->captureTexture, s->eatBrush};
    std::set<std::string> inSight;
    play.onFrame = [&] {
        for (const std::string& picture : parkedInSight(s, h.window(), windowSized))
            inSight.insert(picture + " at step " + std::to_string(s->stepIndex));
    };
    ASSERT_NO_FATAL_FAILURE(introduce(h, s));
    ASSERT_NO_FATAL_FAILURE(play.playUntil(eatStep));
    ASSERT_NO_FATAL_FAILURE(eatAndEatAgain(play, s, eatStep, eatenStep));
    play.onFrame = nullptr;
    EXPECT_TRUE(inSight.empty()) << ::testing::PrintToString(inSight);
}

// Waits until `arrived` holds with touch on; `early` when touch came on before.
struct TouchWait {
    bool reached = false, early = false;
};
template <class P>
TouchWait touchWaitsFor(P& play, const std::function<bool()>& arrived, float maxSeconds) {
    TouchWait w;
    w.reached = play.until([&] {
        const bool in = arrived();
        w.early = w.early || (play.touchOn() && !in);
        return in && play.touchOn();
    }, maxSeconds);
    return w;
}

}  // namespace rice_salad_play
