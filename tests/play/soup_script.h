// The soup's script: where the layout puts each object, the tutorial hint
// of each step, and the child's part at each step, as the tests play it
// (a StepPlay noting every step).
//
//   soup_play::P play(h, scene);
//   soup_play::playUntil(play, SoupScene::kSalt);  // the salt box waits, its hint showing
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "scenes/soup/soup_scene.h"

namespace soup_play {

using wok::Node;
using wok::Size;
using wok::Sprite;
using wok::Vec2;
using S = SoupScene;
using P = play::StepPlay<S>;
using recipe_play::worldCentre;

// --- where the layout rules put a design point (1136 x 640) on a window

enum class Map {
    Axis,     // per axis
    Bowl,     // by scaleMin, shifted right on wide windows, lifted 70 on the soup's tablet sizes
    OilPour,  // the oil bottle over the pan: bowl, 20 lower on 768, 1024 and 1536 wide windows
    Centre,   // the window centre
};

// The tests' frame (play/frame.h), each of the soup's mappings by name.
struct Window : play::Frame {
    using play::Frame::Frame;
    using play::Frame::at;
    Vec2 at(Map map, Vec2 p) const {
        switch (map) {
            case Map::Axis: return G(p);
            case Map::Bowl: return bowlLiftWidthOrHeight(p.x, p.y);
            case Map::OilPour: return bowlLiftWidthOrHeight(p.x, wide({1536, 1024, 768}) ? p.y - 20 : p.y);
            case Map::Centre: return C();
        }
        return p;
    }
};

inline Vec2 worldPosition(const Node* n) {
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

// The node, and each node it hangs from, is shown.
inline bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A child could touch it: shown, its middle inside the window.
inline P::Cond inReach(const P& p, Sprite* S::*field) {
    return [&p, field] {
        const Node* n = p.scene()->*field;
        return n && shown(n) && Window(p.harness().window()).holds(worldCentre(n));
    };
}

using Pick = std::function<Node*(S*)>;
inline Pick of(Sprite* S::*field) {
    return [field](S* s) -> Node* { return s->*field; };
}
inline Pick spoonIcon(int n) {
    return [n](S* s) -> Node* { return s->Spoon_Icon[n]; };
}

// An object standing at a design point through its mapping.
struct Place {
    Pick node;
    Map map;
    Vec2 design;
};

// A tutorial hint: the hand goes from a to b and back, t each way.
struct Hint {
    Map mapA;
    Vec2 a;
    Map mapB;
    Vec2 b;
    float t;
};

inline void expectAt(S* s, const Window& w, const Place& place, const char* when) {
    Node* n = place.node(s);
    ASSERT_NE(n, nullptr) << when;
    const Vec2 want = w.at(place.map, place.design);
    const Vec2 got = worldPosition(n);
    EXPECT_NEAR(got.x, want.x, 0.5f) << when << ": design (" << place.design.x << ", " << place.design.y << ")";
    EXPECT_NEAR(got.y, want.y, 0.5f) << when << ": design (" << place.design.x << ", " << place.design.y << ")";
}

inline float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float u = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    u = std::clamp(u, 0.f, 1.f);
    const Vec2 q = a + ab * u, d = p - q;
    return std::sqrt(d.x * d.x + d.y * d.y);
}
inline float distance(Vec2 p, Vec2 q) {
    const Vec2 d = p - q;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The hand shows and goes to and fro along the line from a to b, t each way:
// over one round it keeps to the line and comes to both ends.
inline void expectHint(P& p, const Window& w, const Hint& hint, int step) {
    S* s = p.scene();
    const Vec2 a = w.at(hint.mapA, hint.a), b = w.at(hint.mapB, hint.b);
    const float perFrame = distance(a, b) / (hint.t * 60) + 0.5f;
    float nearA = 1e9f, nearB = 1e9f, off = 0;
    const int frames = int(std::ceil(2 * hint.t * 60)) + 2;
    for (int i = 0; i < frames; ++i) {
        if (i > 0) p.frame();
        ASSERT_TRUE(s->Hand->isVisible()) << "hint of " << step << ", frame " << i;
        const Vec2 at = worldPosition(s->Hand);
        nearA = std::min(nearA, distance(at, a));
        nearB = std::min(nearB, distance(at, b));
        off = std::max(off, distanceToSegment(at, a, b));
    }
    EXPECT_LT(off, 1) << "hint of " << step << " leaves its line";
    EXPECT_LT(nearA, perFrame) << "hint of " << step << " never at its start";
    EXPECT_LT(nearB, perFrame) << "hint of " << step << " never at its end";
}

inline bool at(S* s, int v) { return s->stepIndex == v; }
inline bool past(S* s, int v) { return s->stepIndex != v; }

// --- the recipe, step by step, as its rules give it

struct ScriptRow {
    int step;
    bool hinted;           // the tutorial hand points at this step
    Sprite* S::*tool;      // what the child touches (null: nothing in particular)
    std::function<void(P&, S*)> act;
    std::vector<Place> open;   // where things stand when the step invites the player
    std::optional<Hint> hint;  // the step's tutorial hint
    std::vector<Place> after;  // where things stand right after the child's move
    bool atOnceOnly = false;   // a move only a child who does not wait for the hint makes
};

inline void dragTool(P& p, S* s, Sprite* tool, Vec2 offset, int step) {
    EXPECT_TRUE(p.dragOnto(tool, s->Drop_Target, offset, [s, step] { return past(s, step); })) << "step " << step;
}
inline P::Cond never() {
    return [] { return false; };
}

inline std::vector<Place> bowlStand(Sprite* S::*back, Sprite* S::*front) {
    return {{of(back), Map::Bowl, {950, 225}}, {of(front), Map::Bowl, {950, 225}}};
}
inline std::vector<Place> bowlTipped(Sprite* S::*back, Sprite* S::*front) {
    return {{of(back), Map::Bowl, {710, 545}}, {of(front), Map::Bowl, {710, 545}}};
}
// The ingredients stand in a row, each bowl's back and front together.
inline std::vector<Place> paradePlaces() {
    struct Stand { Sprite* S::*back; Sprite* S::*front; Vec2 at; };
    const Stand stands[] = {
        {&S::Chat_Masala_Bowl, nullptr, {150, 400}},
        {&S::Chilli_Bowl, &S::Chilli_Bowl_Front, {150, 180}},
        {&S::Onion_Bowl, &S::Onion_Bowl_Front, {375, 250}},
        {&S::Mushroom_Bowl, &S::Mushroom_Bowl_Front, {375, 460}},
        {&S::Carrot_Bowl, &S::Carrot_Bowl_Front, {920, 155}},
        {&S::Cabbage_Bowl, &S::Cabbage_Bowl_Front, {570, 150}},
        {&S::Garam_Masala_Bowl, &S::Garam_Masala_Bowl_Front, {570, 360}},
        {&S::Chilli_Sauce_Bowl, &S::Chilli_Sauce_Bowl_Front, {780, 265}},
        {&S::Soy_Sauce_Bowl, &S::Soy_Sauce_Bowl_Front, {780, 460}},
        {&S::Garlic_Bowl, &S::Garlic_Bowl_Front, {1010, 360}},
    };
    std::vector<Place> v{{of(&S::Next_Button), Map::Axis, {1095, 200}}};
    for (const Stand& st : stands) {
        v.push_back({of(st.back), Map::Axis, st.at});
        if (st.front) v.push_back({of(st.front), Map::Axis, st.at});
    }
    return v;
}

inline const Hint kToolHint{Map::Bowl, {980, 220}, Map::Bowl, {610, 475}, 1.2f};

inline ScriptRow bowlRow(int step, Sprite* S::*back, Sprite* S::*front) {
    return {step, true, back, [step, back](P& p, S* s) { dragTool(p, s, s->*back, {-50, 35}, step); },
            bowlStand(back, front), kToolHint, bowlTipped(back, front)};
}

inline const std::vector<ScriptRow>& script() {
    static const std::vector<ScriptRow> rows = {
        {S::kParade, false, &S::Next_Button, [](P& p, S* s) { p.tap(s->Next_Button); },
         paradePlaces(),
         std::nullopt,
         {}},
        {S::kStoveKnob, true, &S::Stove_Knob, [](P& p, S* s) { p.tap(s->Stove_Knob); },
         {{of(&S::Stove), Map::Bowl, {568, 355}}},
         Hint{Map::Bowl, {520, 170}, Map::Bowl, {460, 170}, 0.6f},
         {}},
        {S::kZoomKnob, true, &S::Stove_Zoom_Knob, [](P& p, S* s) { p.tap(s->Stove_Zoom_Knob); },
         {{of(&S::Stove_Zoom_Knob), Map::Bowl, {568, 320}}, {of(&S::Stove_Zoom_Bg), Map::Bowl, {568, 320}}},
         Hint{Map::Bowl, {450, 300}, Map::Bowl, {390, 300}, 0.6f},
         {}},
        {S::kOil, true, &S::Oil_Bottle, [](P& p, S* s) { dragTool(p, s, s->Oil_Bottle, {0, 50}, S::kOil); },
         {{of(&S::Pan), Map::Bowl, {564, 359}},
          {of(&S::Pan_Oil), Map::Bowl, {564, 361}},
          {of(&S::Oil_Bottle), Map::Bowl, {987, 278}},
          {of(&S::Drop_Target), Map::Bowl, {567, 550}}},
         kToolHint,
         {{of(&S::Oil_Bottle), Map::OilPour, {690, 480}}}},
        bowlRow(S::kCabbage, &S::Cabbage_Bowl, &S::Cabbage_Bowl_Front),
        bowlRow(S::kCarrot, &S::Carrot_Bowl, &S::Carrot_Bowl_Front),
        bowlRow(S::kChilli, &S::Chilli_Bowl, &S::Chilli_Bowl_Front),
        bowlRow(S::kOnion, &S::Onion_Bowl, &S::Onion_Bowl_Front),
        bowlRow(S::kGarlic, &S::Garlic_Bowl, &S::Garlic_Bowl_Front),
        bowlRow(S::kMushroom, &S::Mushroom_Bowl, &S::Mushroom_Bowl_Front),
        {S::kSpoonPick, true, &S::Stir_Chamcho,
         [](P& p, S* s) {
             // One gesture: the finger takes the spoon and stirs until the vegetables are fried.
             p.dragOnto(s->Stir_Chamcho, s->Onion_Cooked_Target, {-100, -90}, never(), {0.4f, false});
             EXPECT_TRUE(p.stir(s->Onion_Cooked_Target, {-100, -90}, p.at(S::kChilliSauce), 12, {30, true}));
         },
         {{of(&S::Stir_Chamcho), Map::Bowl, {950, 225}}, {of(&S::Stove), Map::Bowl, {568, 355}}},
         kToolHint,
         {{of(&S::Onion_Cooked_Target), Map::Bowl, {450, 300}}}},
        {S::kChilliSauce, true, &S::Chilli_Sauce_Bowl,
         [](P& p, S* s) { dragTool(p, s, s->Chilli_Sauce_Bowl, {0, 75}, S::kChilliSauce); },
         {{of(&S::Chilli_Sauce_Bowl), Map::Bowl, {950, 300}}},
         kToolHint,
         {{of(&S::Chilli_Sauce_Bowl), Map::Bowl, {743, 421}}}},
        {S::kSoySauce, true, &S::Soy_Sauce_Bowl,
         [](P& p, S* s) { dragTool(p, s, s->Soy_Sauce_Bowl, {0, 80}, S::kSoySauce); },
         {{of(&S::Soy_Sauce_Bowl), Map::Bowl, {950, 325}}},
         kToolHint,
         {{of(&S::Soy_Sauce_Bowl), Map::Bowl, {755, 450}}}},
        {S::kGaramMasala, true, &S::Spoon,
         [](P& p, S* s) { dragTool(p, s, s->Spoon, {-200, -60}, S::kGaramMasala); },
         {{of(&S::Spoon), Map::Bowl, {1103, 318}},
          {of(&S::Garam_Masala_Bowl), Map::Bowl, {950, 225}},
          {of(&S::Garam_Masala_Bowl_Front), Map::Bowl, {950, 225}}},
         kToolHint,
         {{of(&S::Spoon), Map::Bowl, {817, 571}}}},
        {S::kSalt, true, &S::Salt_Box, [](P& p, S* s) { dragTool(p, s, s->Salt_Box, {0, 0}, S::kSalt); },
         {{of(&S::Salt_Box), Map::Bowl, {950, 260}}},
         kToolHint,
         {{of(&S::Salt_Box), Map::Bowl, {685, 560}}}},
        {S::kWaterCup, true, &S::Water_Cup,
         [](P& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->Water_Cup, s->Drop_Target, {0, 80}, p.at(S::kWaterPoured)));
         },
         {{of(&S::Water_Cup), Map::Bowl, {930, 355}},
          {of(&S::Water_Cup_Front), Map::Bowl, {930, 355}},
          {of(&S::Cornflour_Bowl), Map::Bowl, {180, 300}},
          {of(&S::Cornflour_Bowl_Front), Map::Bowl, {180, 300}},
          {of(&S::Drop_Target), Map::Bowl, {185, 360}}},
         Hint{Map::Bowl, {915, 365}, Map::Bowl, {192, 345}, 1.3f},
         {{of(&S::Water_Cup), Map::Bowl, {300, 520}},
          {of(&S::Water_Cup_Front), Map::Bowl, {300, 520}},
          {of(&S::Water_Glass), Map::Bowl, {200, 390}}}},
        {S::kFlourSpoon, false, &S::Stir_Chamcho,
         [](P& p, S* s) {
             p.dragOnto(s->Stir_Chamcho, s->Dummy_Target_1, {-70, -60}, never(), {0.4f, false});
             EXPECT_TRUE(p.stir(s->Dummy_Target_1, {-70, -60}, p.at(S::kFlourBowl), 8, {30, true}));
         },
         {{of(&S::Stir_Chamcho), Map::Bowl, {200, 480}}, {of(&S::Dummy_Target_1), Map::Bowl, {182, 315}}},
         std::nullopt,
         {}},
        {S::kFlourBowl, true, &S::Cornflour_Bowl,
         [](P& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->Cornflour_Bowl, s->Drop_Target, {80, 0}, p.at(S::kFlourPoured)));
         },
         {{of(&S::Drop_Target), Map::Bowl, {568, 511}},
          {of(&S::Dummy_Target_1), Map::Bowl, {593, 360}},
          {of(&S::Stir_Chamcho), Map::Bowl, {-500, 480}}},
         Hint{Map::Bowl, {180, 325}, Map::Bowl, {568, 510}, 1.3f},
         {{of(&S::Cornflour_Bowl), Map::Bowl, {447, 553}},
          {of(&S::Cornflour_Bowl_Front), Map::Bowl, {447, 553}},
          {of(&S::Water_Glass), Map::Bowl, {542, 407}}}},
        // The hand goes from the cup (placed per axis) to the pan (placed as a bowl).
        {S::kPanWater, true, &S::Water_Cup, [](P& p, S* s) { p.tap(s->Water_Cup); },
         {{of(&S::Water_Cup), Map::Axis, {930, 255}}, {of(&S::Water_Cup_Front), Map::Axis, {930, 255}}},
         Hint{Map::Axis, {930, 235}, Map::Bowl, {580, 430}, 1.1f},
         {}},
        {S::kSpoonPick2, true, &S::Stir_Chamcho,
         [](P& p, S* s) {
             p.dragOnto(s->Stir_Chamcho, s->Onion_Cooked_Target, {-100, -90}, never(), {0.4f, false});
             EXPECT_TRUE(p.stir(s->Onion_Cooked_Target, {-100, -90}, p.at(S::kBusy), 8, {30, true}));
         },
         {{of(&S::Stir_Chamcho), Map::Bowl, {950, 325}}, {of(&S::Water_Cup), Map::Axis, {1650, 320}}},
         Hint{Map::Bowl, {930, 235}, Map::Bowl, {580, 430}, 1.1f},
         {{of(&S::Onion_Cooked_Target), Map::Bowl, {450, 300}}}},
        // A sip while the cup still slides in.
        {S::kServing, false, &S::Soup_Cup_Soup,
         [](P& p, S* s) {
             p.tap(s->Soup_Cup_Soup);
             EXPECT_EQ(s->Drink_Count, 2) << "a sip while the cup slides in";
         },
         {},
         std::nullopt,
         {},
         true},
        {S::kDrinking, false, nullptr, nullptr,
         {{of(&S::Spoon_Panel), Map::Bowl, {568, 540}},
          {spoonIcon(1), Map::Bowl, {350, 543}},
          {spoonIcon(2), Map::Bowl, {450, 543}},
          {spoonIcon(3), Map::Bowl, {558, 543}},
          {spoonIcon(4), Map::Bowl, {665, 543}},
          {spoonIcon(5), Map::Bowl, {775, 543}},
          {of(&S::Soup_Spoon), Map::Bowl, {673, 290}},
          {of(&S::Soup_Cup), Map::Bowl, {580, 296}},
          {of(&S::Soup_Cup_Soup), Map::Bowl, {575, 278}},
          {of(&S::Soup_Cup_Front), Map::Bowl, {579, 300}}},
         std::nullopt,
         {}},
    };
    return rows;
}

// How soon the child touches: once the tutorial hand shows (or the step is
// plainly ready), or as soon as the step answers and its tool is within reach.
enum class Pace { AfterTheHint, AtOnce };

struct Watch {
    bool places = false;  // check each step's places and hint
    std::function<void(const ScriptRow&)> opened;  // runs as each step opens
};

// Plays every step in order, until the scene stands ready at `last`.
inline void playUntil(P& p, int last, Pace pace = Pace::AfterTheHint, const Watch& watch = {}) {
    S* s = p.scene();
    const Window w(p.harness().window());
    for (const ScriptRow& row : script()) {
        if (row.atOnceOnly && pace != Pace::AtOnce) continue;
        P::Cond ready;
        if (pace == Pace::AfterTheHint && row.hinted) ready = P::shows(s->Hand);
        else if (row.tool) ready = inReach(p, row.tool);
        ASSERT_TRUE(p.waitFor(row.step, ready, 30))
            << "never ready at " << row.step << "; went " << ::testing::PrintToString(p.steps());
        if (watch.opened) watch.opened(row);
        if (watch.places) {
            const std::string when = "step " + std::to_string(row.step);
            for (const Place& place : row.open) expectAt(s, w, place, when.c_str());
            if (row.hint) expectHint(p, w, *row.hint, row.step);
        }
        if (row.step == last || ::testing::Test::HasFailure()) return;
        if (row.act) row.act(p, s);
        if (watch.places) {
            const std::string when = "after step " + std::to_string(row.step);
            for (const Place& place : row.after) expectAt(s, w, place, when.c_str());
        }
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace soup_play
