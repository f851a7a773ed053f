// What the fried rice and the Chinese salad scenes share, written once: the
// object tables their set-up walks, the three-call introduction that presents
// and clears the ingredients, the bowl tipped over the pan with one piece
// jumping in, and the bite markers of the finished dish.
//
//  - Row / BuildRows: one table row per sprite (picture, parent, position by
//    mapping, scale, z, tag, visibility, opacity, rotation), built in order.
//  - PresentItems / ClearItems / PulseInNextButton: the introduction.
//  - TipBowlWithPiece: the bowl tip of the second phase of both dishes.
//  - BuildBiteMarkers / BiteAndCount / ResetBiteMarkers / SlideInEatAgain: eating.
#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "scenes/common/recipe_scene.h"

namespace recipe::rice_salad {

// Where a row's point is: B the decoration mapping, M GetPositionMin, L the
// parent sprite's own space, C the window centre, Raw an unmapped layer point,
// BC the cutting mapping (GetPositionMinBurgetCutting).
enum class At { B, M, L, C, Raw, BC };
// How its scale is read: Min times scaleMin, Abs as written, Stretched (scaleX, scaleY).
enum class Sc { Min, Abs, Stretched };

struct Look {
    bool hidden = false;
    int opacity = 255;
    int tag = -1;  // -1: none
    float rotation = 0;
};
inline constexpr Look kShown{};
inline constexpr Look kHidden{.hidden = true};
inline constexpr Look kClear{.opacity = 0};

template <class S>
struct Row {
    wok::Sprite* S::*field;
    const char* picture;
    wok::Sprite* S::*parent;  // null: the scene layer
    At at;
    float x, y;
    Sc sc;
    float sx, sy;  // sy < 0: the same as sx
    int z;
    Look look;
};
inline constexpr float kSame = -1;

Vec2 PointOf(const RecipeScene& s, At at, float x, float y);
wok::Sprite* BuildSprite(RecipeScene& s, wok::Node* parent, const char* picture, At at, float x,
                         float y, Sc sc, float sx, float sy, int z, const Look& look);

template <class S, size_t N>
void BuildRows(S& scene, const Row<S> (&rows)[N]) {
    for (const Row<S>& r : rows) {
        wok::Node* parent = r.parent ? static_cast<wok::Node*>(scene.*r.parent) : nullptr;
        if (r.parent && !parent) {  // a missing parent picture: its children are skipped too
            scene.*r.field = nullptr;
            continue;
        }
        scene.*r.field = BuildSprite(scene, parent, r.picture, r.at, r.x, r.y, r.sc, r.sx,
                                     r.sy < 0 ? r.sx : r.sy, r.z, r.look);
    }
}

// --- the introduction
// One container of the counter: its sprites (a bowl and its front move
// together), when and where it comes in, and when and where it leaves.
struct IntroItem {
    std::vector<wok::Node*> nodes;
    float delay;
    Vec2 home;
    Vec2 exit;
    float exitDelay;
};
// Each container waits its delay and moves home in `seconds`.
void PresentItems(const std::vector<IntroItem>& items, float seconds);
// Each container waits its exit delay and moves to its exit in `seconds`.
void ClearItems(const std::vector<IntroItem>& items, float seconds);
// The next button: waits, shows, pulses twice (m, 0.85 m) in 0.3 s steps, then `then`.
void PulseInNextButton(RecipeScene& s, wok::Node* button, float wait, std::function<void()> then);

// --- a bowl tipped over the pan, one piece of its content jumping in
struct BowlTip {
    wok::Node* bowl = nullptr;
    wok::Node* front = nullptr;
    wok::Node* content = nullptr;   // shrinks away in the bowl
    wok::Sprite* piece = nullptr;   // the flying piece (already given the content's picture)
    wok::Node* panLayer = nullptr;  // what shows in the pan once the piece lands
    Vec2 tipAt;                     // where bowl and piece start
    Vec2 landAt;                    // where the piece lands
    Vec2 burstAt;                   // the burst when the layer shows
    Vec2 standAt;                   // the bowl straightens on its way past here
    Vec2 awayAt;                    // ... to off stage
};
// Tips the bowl (rotation -45), throws the piece, shows the pan layer with a
// burst, then both bowl parts straighten and leave; the front's sequence calls
// `done` between its two moves. Touch goes off at once and comes back after `done`.
void TipBowlWithPiece(RecipeScene& s, const BowlTip& t, std::function<void()> done);

// --- eating
using BiteMarkers = std::array<wok::Sprite*, 15>;  // [1] .. [14]
// Fourteen clear markers of "Eat.png" with tag 1 at the given points (layer space).
void BuildBiteMarkers(RecipeScene& s, BiteMarkers& eat, const std::array<Vec2, 14>& points,
                      float scale, const std::function<int(int)>& zOf);
// One bite at the touch: "eat 2.mp3", the bite drawn there, the markers under
// it marked (tag 1 -> 2). True when every counted marker is bitten.
bool BiteAndCount(RecipeScene& s, Vec2 touch, BiteMarkers& eat, std::initializer_list<int> counted);
void ResetBiteMarkers(BiteMarkers& eat);
// The eat-again button: stops, waits 0.5 s, shows and moves to `to` in 1.2 s.
void SlideInEatAgain(wok::Node* button, Vec2 to);

}  // namespace recipe::rice_salad
