// Pan tools: the frying-pan phase shapes that several recipe scenes share.
// Each scene keeps its own sprites and numbers and hands them in; these
// functions only run the shape of the step. Used by the noodles second scene
// (NoodlesMasalo), both chow mein scenes (Showmain, ShowmainMasalo), the
// spring roll (SpringRoll), the chilli chicken (SzechunChilliChicken), the
// fried rice (FriedRice), the Chinese salad (FriedSalad), the Manchurian and
// the soup (the knob's turn), and the shared bases of fried rice and salad
// (RiceSaladScene) and of the two second noodle scenes (StirFryScene).
//
//  - ProbeHits / Follow: the drag rule (tool follows the finger, an invisible
//    probe at a fixed offset from it is tested against a drop target).
//  - RestoreCookingSet: the stove and pan put back into their state after the oil.
//  - BringPan, PourOil, EndOilPour: the pan in, the oil's pour and its end.
//  - BringBowlPair, TipBowlPair, SendBowlPairAway: a bowl coming in, tipped over
//    the pan and taken away. A bowl is two sprites at one place: the back (the
//    bowl, its contents a child of it) and the front (its rim, drawn over it).
//    Both run the same moves, and the call-back that goes on afterwards always
//    ends the front's sequence.
//  - TumblePieces, StopAll: the vegetable pieces turning while they are stirred.
//  - StirMove: one move event of a stirring rule (toggle tag 3 outside, 4 inside).
//  - StartSmoke, SendAway, ReturnTool, ResetSpoon: the sauce-phase shapes.
//  - ToggleStoveCloseUp: the stove knob's close-up, opened by one tap, closed by the next;
//    TurnKnobs: the big knob's turn that lights the stove.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "scenes/common/recipe_scene.h"

namespace recipe::pan {

// --- the drag rule
// Puts every node at the finger (layer space).
void Follow(std::initializer_list<wok::Node*> nodes, Vec2 finger);
// Puts the probe at finger + offset * scaleMin and tests its box against the target's.
bool ProbeHits(wok::Node* probe, Vec2 finger, Vec2 offset, float scaleMin, const wok::Node* target);

// --- stove and pan
struct CookingSet {
    wok::Node* stove = nullptr;
    wok::Node* flame = nullptr;
    wok::Node* pan = nullptr;
    wok::Node* oilLayer = nullptr;
    Vec2 stoveAt, panAt;
    float oilScale = 1;
};
// Flame on, oil layer at full size, pan and stove at their places.
void RestoreCookingSet(const CookingSet& s);

struct PanIn {
    wok::Node* pan = nullptr;
    Vec2 panAt;
    float panSeconds = 0.7f;
    wok::Node* dropTarget = nullptr;  // invisible target above the pan
    Vec2 dropAt;
};
// The pan slides in and the drop target goes over it.
void BringPan(const PanIn& p);

struct OilPour {
    wok::Sprite* bottle = nullptr;
    wok::Sprite* stream = nullptr;  // hidden child of the bottle
    wok::Node* oilLayer = nullptr;  // grows from scale 0
    float oilScale = 1;
    float growSeconds = 4;
    std::vector<std::string> streamFrames;
    float frameDelay = 0.2f;
    const char* sound = "add_water.mp3";
    int soundsInRow = 3;    // the bottle's sound sequence (one more starts beside it)
    float soundGap = 1;
    float hideAfter = 4.1f;  // the end of the pour is scheduled once, this long after
};
// The pour: sounds, the oil layer grows, the stream runs; `end` is scheduled
// once on the scene under the key "HideOilBotto".
void PourOil(RecipeScene& scene, const OilPour& p, std::function<void()> end);
// The end of the pour: stream off, a burst where the oil layer is now, then praise.
void EndOilPour(RecipeScene& scene, const OilPour& p);

// --- ingredient bowls
// Both sprites of a bowl from `from` to `to`; the front's move ends in `then`.
void BringBowlPair(wok::Node* back, wok::Node* front, Vec2 from, Vec2 to, float seconds,
                   std::function<void()> then, float delay = 0);
// The bowl tipped over the pan: turned, raised in z, placed.
void TipBowlPair(wok::Node* back, wok::Node* front, Vec2 at, float rotation, int z);
struct BowlAway {
    float turnBy = 30, turnSeconds = 0.2f;
    Vec2 via;
    float viaSeconds = 0.5f;
    Vec2 to;
    float toSeconds = 0.5f;
    float tailDelay = 0.5f;  // on the front, before `then`
};
// Straightens the tipped bowl and takes it off; the front's sequence ends in `then`.
void SendBowlPairAway(wok::Node* back, wok::Node* front, const BowlAway& a,
                      std::function<void()> then);

// --- pieces in the pan
// Each piece turns by its angle (the list repeats when shorter) over `seconds`.
void TumblePieces(const std::vector<wok::Node*>& pieces, const std::vector<float>& angles,
                  float seconds = 1.5f);
void StopAll(const std::vector<wok::Node*>& nodes);
// One piece hopping from a tipped bowl into the pan: wait, show, (the first
// piece spins once on the rim), then a hop of `hopSeconds` with a full turn
// of `turnSeconds`; `tail` runs after.
void PieceJump(wok::Node* piece, float wait, Vec2 to, bool first, std::vector<wok::Action*> tail = {},
               float hopSeconds = 0.8f, float turnSeconds = 0.75f);

// --- stirring
struct Stir {
    wok::Sprite* tool = nullptr;  // follows the finger
    wok::Node* probe = nullptr;
    Vec2 offset;                  // design units, times scaleMin
    const wok::Node* zone = nullptr;
    Vec2 probePark;               // the probe is parked there while stirring
    wok::Node* toggle = nullptr;  // tag 3 while out of the zone, 4 once in
    const char* stirPicture = "Use_tool2.png";
    const char* restPicture = "Use_tool1.png";
    wok::Node* pan = nullptr;     // stopped and straightened whenever the tool is out
    float panScale = 1;
    std::vector<wok::Node*> stopOutside;  // what stops turning when the tool is out
};
// One move event. Over the zone: park the probe, stir picture, `inside`, and on
// entry (toggle 3) `entry` with the toggle set to 4. Outside: stop, rest, toggle 3.
// Returns true when over the zone.
bool StirMove(const Stir& s, Vec2 finger, float scaleMin, const std::function<void()>& inside,
              const std::function<void()>& entry);

// --- sauces and seasoning
// A particle system at `at`, scaled, added to the scene at z.
wok::ParticleSystem* StartSmoke(RecipeScene& scene, const char* plist, Vec2 at, float scale, int z);
// Stops the node, waits, moves it off and (when `remove`) takes it out of the scene.
void SendAway(wok::Node* n, float delay, float seconds, Vec2 to, bool remove,
              std::function<void()> then = nullptr);
// A poured bottle: stopped, its stream hidden, turned back and sent off; then `then`.
void ReturnTool(wok::Node* tool, wok::Node* stream, float turnBy, float turnSeconds, Vec2 to,
                float seconds, std::function<void()> then);
struct SpoonReset {
    wok::Node* spoon = nullptr;
    Vec2 restAt;          // the spoon first heads back to its stand...
    float restSeconds = 0.8f;
    Vec2 parkAt;          // ...while a second move takes it off the screen
    float parkDelay = 0, parkSeconds = 0.8f;
    std::vector<wok::Node*> bowls;
    Vec2 bowlParkAt;
    float bowlDelay = 0, bowlSeconds = 0.8f;
};
// The spoon and its bowl leave; the spoon's park move ends in `then`.
void ResetSpoon(const SpoonReset& r, std::function<void()> then);

// A once-only latch: true (and cleared) the first time, when the flag is 1.
inline bool TakeOnce(int& flag) {
    if (flag != 1) return false;
    flag = 0;
    return true;
}

// --- the stove knob's close-up
struct StoveCloseUp {
    wok::Sprite* knob = nullptr;       // the stove's own knob; its tag 1 closed, 2 open
    wok::Sprite* stove = nullptr;      // shown again when the close-up goes
    std::vector<wok::Sprite*> shown;  // backdrop, dimmer, big knob and its lit twin
    std::vector<wok::Sprite*> placed; // those of them put at the close-up's place
};
// Tag 1: resets the lit knob's turn, opens the close-up at `at`. Tag 2: closes
// it, shows the stove and calls `then`.
void ToggleStoveCloseUp(const StoveCloseUp& c, wok::Sprite* litKnob, Vec2 at,
                        const std::function<void()>& then);

// The big knob turned: the pick-up sound, step `busyStep`, the hand off and
// touch off while both lit knobs turn half a round (1.5 s); then touch on,
// 0.5 s, praise and `then` (the close-up closes). The stove's lit knob
// carries the sequence (the scene does, without one).
struct KnobTurn {
    wok::Node* litKnob = nullptr;         // the stove's own
    wok::Node* closeUpLitKnob = nullptr;  // the enlarged one
    wok::Node* hand = nullptr;
    int busyStep = 0;
};
void TurnKnobs(RecipeScene& scene, const KnobTurn& k, std::function<void()> then);

}  // namespace recipe::pan
