// The tutorial hand as a child meets it round a tool in the finger: one row
// per step at which a tool is taken, each played twice.
//
//  let go short: the finger takes the tool, carries it part way and lifts
//    short of the target; no hand is drawn while the tool is in the finger,
//    the step does not change, and the step's hint shows again within its own
//    delay (plus 0.5 s), on its way.
//  resting finger: the finger takes the tool and carries it until the step
//    takes it (the drop; a spoon stirs until its stirring ends), then rests
//    there 4 s (or as the row says) before it lifts; the next step's hint
//    shows when it falls due, on its way, though the finger still rests (at
//    the lift at the latest where the tool stays in the finger).
//
// A step (or next step) the game gives no hint of its own has no hint: its
// function is null or its hint has no ways, and no hand may show then.
//
// Expected places are window points worked out from the layout's design
// points and the mapping formulas (play::Frame), never read from the
// scene; the scene's fields are read for where a tool stands now and to check.
//
//   hand_rows::Row row{.name = "salad_4_spoon", .reach = ..., .hand = ..., ...};
//   hand_rows::letGoShort(h, row);
//   hand_rows::restAfterDrop(h, row);
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/fullplay.h"
#include "play/recipe_play.h"
#include "scenes/common/recipe_scene.h"

namespace hand_rows {

using wok::Vec2;
using play::Frame;
using Scene = recipe::RecipeScene;

// A hint: the hand goes to and fro on one of these ways (window points), and
// shows `within` seconds after the moment the row measures from.
struct Way {
    Vec2 a, b;
};
struct Hint {
    std::vector<Way> ways;
    float within = 0;
};
using HintOf = std::function<Hint(const Frame&)>;

constexpr float kLate = 0.5f;    // a hint may come this much after its own delay
constexpr float kOnWay = 2.0f;   // window points off its way, for the frames that quantise a move
constexpr float kRest = 4.0f;    // how long the finger rests after the drop, unless the row says

struct Row {
    std::string name = {};  // dish_step_tool: letters, digits and '_' only
    // From launch to the step, the tool in reach and touch on; null (with a
    // failure) when the play did not get there.
    std::function<Scene*(test::Harness&)> reach = {};
    std::function<wok::Node*(Scene*)> hand = {};
    // The window point the finger comes down on to take the tool.
    std::function<Vec2(Scene*, const Frame&)> takeAt = {};
    // Where the finger lets the tool go, short of the target. Null where no
    // place is short of it (the tool's first move already reaches it): the
    // row has no let-go play.
    std::function<Vec2(Scene*, const Frame&)> shortAt = {};
    // The step's hint after a let-go short, measured from the lift.
    HintOf stepHint = {};
    // The finger point that completes the drop.
    std::function<Vec2(Scene*, const Frame&)> dropAt = {};
    // Points the finger passes, in order, on its way from the tool to dropAt
    // (the tongs reach the ball before they carry it); null: straight there.
    std::function<std::vector<Vec2>(Scene*, const Frame&)> via = {};
    // The drop has been taken (null: stepIndex left the value it had once the
    // finger came down, or touch went off).
    std::function<bool(Scene*)> dropped = {};
    // The next step's hint, measured from the drop.
    HintOf nextHint = {};
    // The tool stays in the finger after the drop (a spoon dipped goes on to
    // its pour): the next hint shows at the lift.
    bool nextAtLift = false;
    // Any lift ends the step (a stroke that ends with the finger): after a let-go
    // short the step moves on, and stepHint is the hint of the step it moves to.
    bool liftEndsStep = false;
    int moves = 30;  // frames the finger takes from the tool to shortAt or dropAt (each leg of via)
    // The drop is a stirring: at dropAt the finger goes on in small circles
    // (15 design units) for up to stirFor seconds, or to and fro on the spot
    // for up to stirMoves frames, until the drop is taken.
    float stirFor = 0;
    int stirMoves = 0;
    // How long the finger rests after the drop before it lifts.
    float rest = kRest;
    // No hand shows after the drop before the next hint falls due (less
    // kLate), or for quietFor seconds (0: not checked).
    bool nextOnTime = false;
    float quietFor = 0;
};

inline std::string rowName(const Row& r, wok::Size w) { return r.name + "_" + recipe_play::windowName(w); }

// The hint a row gives, or none (no ways).
inline Hint hintOf(const HintOf& f, const Frame& scr) { return f ? f(scr) : Hint{}; }

// How far p lies from the nearest of the hint's ways.
inline float offWay(const Hint& hint, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (const Way& w : hint.ways) {
        const Vec2 ab = w.b - w.a;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        const float t = len2 > 0 ? std::clamp(((p - w.a).x * ab.x + (p - w.a).y * ab.y) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, p.distance(w.a + ab * t));
    }
    return best;
}

// Where the hand stands in the window.
inline Vec2 handAt(const wok::Node* hand) { return fullplay::windowPos(hand); }

namespace detail {
struct Finger {
    test::Harness& h;
    Scene* s;
    Vec2 at;
    bool alive() const { return h.currentLayer() == s; }
    void down(Vec2 win) {
        at = win;
        h.down(h.viewPointOfWorld(win));
    }
    void move(Vec2 win) {
        at = win;
        h.move(h.viewPointOfWorld(win));
    }
    void up() { h.up(h.viewPointOfWorld(at)); }
};

// Watches the hand: the first time it shows, and how far it was ever drawn
// off the hint's ways.
struct Watch {
    double firstShown = -1;
    float worstOffWay = 0;
    void see(test::Harness& h, const wok::Node* hand, const Hint& hint) {
        if (!hand->isVisible()) return;
        if (firstShown < 0) firstShown = h.now();
        worstOffWay = std::max(worstOffWay, offWay(hint, handAt(hand)));
    }
};
}  // namespace detail

// Take, carry part way, let go short: the step's hint shows again.
inline void letGoShort(test::Harness& h, const Row& row) {
    Scene* s = row.reach(h);
    ASSERT_NE(s, nullptr) << row.name << ": the step was not reached";
    const Frame scr(h.window());
    wok::Node* hand = row.hand(s);
    ASSERT_NE(hand, nullptr);
    detail::Finger f{h, s, {}};
    const Vec2 from = row.takeAt(s, scr), to = row.shortAt(s, scr);
    f.down(from);
    const int taken = s->stepIndex;
    for (int i = 1; i <= row.moves && f.alive(); ++i) {
        f.move(from + (to - from) * (float(i) / float(row.moves)));
        EXPECT_FALSE(hand->isVisible()) << "a hand over the tool in the finger, move " << i;
        ASSERT_EQ(s->stepIndex, taken) << "the step moved on short of the target, move " << i;
        if (row.dropped) {
            ASSERT_FALSE(row.dropped(s)) << "the drop was taken short of the target, move " << i;
        }
    }
    ASSERT_TRUE(f.alive());
    f.up();
    const double lifted = h.now();
    const Hint hint = hintOf(row.stepHint, scr);
    detail::Watch watch;
    while (f.alive() && h.now() - lifted < hint.within + kLate + 1.0) {
        watch.see(h, hand, hint);
        h.step(1);
    }
    ASSERT_TRUE(f.alive());
    if (!row.liftEndsStep) {
        EXPECT_EQ(s->stepIndex, taken) << "the step changed after the let-go";
    }
    if (hint.ways.empty()) {
        EXPECT_LT(watch.firstShown, 0) << "a hand " << watch.firstShown - lifted
                                       << " s after the let-go, where the step has none";
        return;
    }
    ASSERT_GE(watch.firstShown, 0) << "no hand " << hint.within + kLate + 1.0 << " s after the let-go";
    EXPECT_LE(watch.firstShown - lifted, hint.within + kLate)
        << "the hand came back " << watch.firstShown - lifted << " s after the let-go";
    EXPECT_LE(watch.worstOffWay, kOnWay) << "the hand off its way after the let-go, at "
                                        << fullplay::str(handAt(hand));
}

// The finger, down at `from` with the tool, carries it on to the drop at `to`
// (and stirs there when the row says); `each` runs after every move. True
// once the drop is taken.
inline bool carryToDrop(detail::Finger& f, const Row& row, const Frame& scr, Vec2 from, Vec2 to,
                        const std::function<void()>& each = {}) {
    Scene* s = f.s;
    const int taken = s->stepIndex;
    auto dropped = [&] {
        return row.dropped ? row.dropped(s) : (s->stepIndex != taken || !recipe_play::touchOn(s));
    };
    auto move = [&](Vec2 p) {
        f.move(p);
        if (each) each();
        return dropped();
    };
    std::vector<Vec2> path = row.via ? row.via(s, scr) : std::vector<Vec2>{};
    path.push_back(to);
    bool done = false;
    Vec2 legFrom = from;
    for (const Vec2& legTo : path) {
        for (int i = 1; i <= row.moves && !done && f.alive(); ++i)
            done = move(legFrom + (legTo - legFrom) * (float(i) / float(row.moves)));
        legFrom = legTo;
    }
    const float r = 15 * scr.m;
    for (int i = 1; i <= int(row.stirFor * 60) && !done && f.alive(); ++i) {
        const float a = float(i) * 0.35f;
        done = move(to + Vec2(r * std::cos(a), r * std::sin(a)));
    }
    for (int i = 1; i <= row.stirMoves && !done && f.alive(); ++i) done = move(to + Vec2(float(i % 3), 0));
    return done;
}

// The drop has just been taken: the finger rests row.rest s, then lifts; the
// next hint shows when it falls due.
inline void afterDrop(detail::Finger& f, const Row& row, const Frame& scr) {
    test::Harness& h = f.h;
    const wok::Node* hand = row.hand(f.s);
    const double drop = h.now();
    const Hint hint = hintOf(row.nextHint, scr);
    detail::Watch watch;
    while (f.alive() && h.now() - drop < row.rest) {
        watch.see(h, hand, hint);
        h.step(1);
    }
    if (f.alive()) f.up();
    const double lifted = h.now();
    while (f.alive() && h.now() - drop < std::max(hint.within, row.rest) + kLate + 1.0) {
        watch.see(h, hand, hint);
        h.step(1);
    }
    if (hint.ways.empty()) {
        EXPECT_LT(watch.firstShown, 0) << "a hand " << watch.firstShown - drop
                                       << " s after the drop, where the next step has none";
        return;
    }
    const double due = row.nextAtLift ? std::max<double>(hint.within, lifted - drop) : hint.within;
    ASSERT_GE(watch.firstShown, 0) << "no hand after the drop and the lift";
    EXPECT_LE(watch.firstShown - drop, due + kLate)
        << "the next hand came " << watch.firstShown - drop << " s after the drop (the finger lifted at "
        << lifted - drop << " s)";
    if (row.nextOnTime) {
        EXPECT_GE(watch.firstShown - drop, hint.within - kLate)
            << "a hand " << watch.firstShown - drop << " s after the drop, before the next hint is due";
    }
    if (row.quietFor > 0) {
        EXPECT_GE(watch.firstShown - drop, row.quietFor) << "a hand " << watch.firstShown - drop << " s after the drop";
    }
    EXPECT_LE(watch.worstOffWay, kOnWay) << "a hand off the next hint's way, at " << fullplay::str(handAt(hand));
}

// Take, carry to the drop, rest the finger there, lift: the next hint shows
// when it falls due.
inline void restAfterDrop(test::Harness& h, const Row& row) {
    Scene* s = row.reach(h);
    ASSERT_NE(s, nullptr) << row.name << ": the step was not reached";
    const Frame scr(h.window());
    ASSERT_NE(row.hand(s), nullptr);
    detail::Finger f{h, s, {}};
    const Vec2 from = row.takeAt(s, scr), to = row.dropAt(s, scr);
    f.down(from);
    ASSERT_TRUE(carryToDrop(f, row, scr, from, to)) << "the drop was not taken at " << fullplay::str(to);
    afterDrop(f, row, scr);
}

}  // namespace hand_rows
