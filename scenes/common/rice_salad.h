// What the fried rice and the Chinese salad scenes share, written once: the
// object tables their set-up walks, the scene base with the fields and the
// kitchen both build, the start, the three-call introduction, the two covers,
// the stirrer and spatula drags, the soy sauce pour, the fountain of pieces,
// the bowl tipped over the pan with one piece jumping in, the hints, the
// eating pop-up and the bite markers of the finished dish.
//
//  - BuildRows, BowlRow / BuildBowls: one table row per sprite (or per bowl:
//    back, content, front), built in order.
//  - Pick / Carrying: which step a tool's pick moves to, for the hint of a
//    tool caught on its way in (RiceSaladScene::hintOnArrival).
//  - PresentItems / ClearItems / PulseInNextButton: the introduction.
//  - TipBowlWithPiece: the bowl tip of the second phase of both dishes.
//  - BuildBiteMarkers: the bite markers (the bites themselves are RecipeScene's).
//  - RiceSaladScene: the shared fields and operations (CallAllItem,
//    CompleteedTask, Ads_LoadingCall, InstructionCall, StopDhar, the drag of
//    the first finger), setUp, buildKitchen, buildCovers, buildEatingSet,
//    introduce, coverCall, eatPopup, stirWith, spatulaFirstContact,
//    pourSoySauce, fountain, tipBowlIntoPan, playHint, hintOnArrival, biteDish,
//    eatDishAgain.
#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "scenes/common/layout_table.h"
#include "scenes/common/recipe_scene.h"

namespace recipe::rice_salad {

// The object tables are the shared layout rows (scenes/common/layout_table.h):
// each row's place names the mapping it is placed with.
using layout::At;
using layout::kClear;
using layout::kHidden;
using layout::kSame;
using layout::Look;
using layout::Row;
using layout::Sc;
inline constexpr Look kShown{};

// Builds the rows in order (a row whose parent is missing is skipped).
template <class S, size_t N>
void BuildRows(S& scene, const Row<S> (&rows)[N]) {
    for (const Row<S>& r : rows) layout::PlaceRow(scene, r);
}

// A pick of a tool that comes in: the step it comes for, the step the pick
// moves to, and (null: none) what turns tag 2 once the tool's work begins.
template <class S>
struct Pick {
    int cameFor, carry;
    wok::Sprite* S::*working = nullptr;
};
// The tool picked at `cameFor` is carried at `step`, its work not begun.
template <class S, size_t N>
bool Carrying(const S& scene, const Pick<S> (&picks)[N], int cameFor, int step) {
    for (const Pick<S>& p : picks) {
        if (p.cameFor != cameFor || p.carry != step) continue;
        const wok::Sprite* w = p.working ? scene.*p.working : nullptr;
        return !w || w->getTag() != 2;
    }
    return false;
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

// The fields both scenes have under the same names: the shared ingredients, the fried rice kitchen (stove with its knob close-up,
// frying pan, fountain pieces, boiling pans, board), hand, covers and dish.
class RiceSaladScene : public RecipeScene {
public:
    // The touch point in the stove's own space.
    wok::Vec2 stoveTouchLocation;

    // --- backgrounds and the ingredients both dishes use (the fields keep the
    // game's names, many of them the pictures they were first drawn with; the
    // comments say what each is here)
    wok::Sprite* bg1 = nullptr;
    wok::Sprite* bg2 = nullptr;
    wok::Sprite* eggAnimation0_1 = nullptr;       // what lies in the mixing bowl: the eggs, then the egg mixture
    wok::Sprite* manchurianFlourBowl2 = nullptr;  // the front of the mixing bowl (the salad's pan)
    wok::Sprite* pastaPanSalt1 = nullptr;         // the salt on the eggs
    wok::Sprite* pastaPanGaramMasala1 = nullptr;  // the garam masala on the eggs
    wok::Sprite* cup2_0 = nullptr;                // the water cup
    wok::Sprite* cup2Water = nullptr;             // the water in it
    wok::Sprite* cup2_1 = nullptr;                // the cup's front
    wok::Sprite* water1 = nullptr;                // the water's stream
    wok::Sprite* oil = nullptr;                   // the oil bottle
    wok::Sprite* burgerOilAni01 = nullptr;        // the oil's stream
    wok::Sprite* newNoodlesSoySouce = nullptr;    // the soy sauce bottle
    wok::Sprite* noodlesSoySouce1 = nullptr;      // the soy sauce's stream
    wok::Sprite* pastaBowlChatMasala1 = nullptr;  // the garam masala shaker (the salad's spice)
    wok::Sprite* useTool1 = nullptr;              // the spatula (the salad's mixing tool)
    wok::Sprite* btNextScreen = nullptr;
    wok::Sprite* burgerScreen3Stir = nullptr;     // the whisk (the salad's stirrer)

    // --- the fried rice kitchen
    wok::Sprite* springStove = nullptr;       // the stove
    wok::Sprite* springStove1 = nullptr;      // its flame
    wok::Sprite* springStoveBT1 = nullptr;    // its knob
    wok::Sprite* springStoveBT2 = nullptr;    // the knob's pointer
    wok::Sprite* springStoveBg = nullptr;     // the knob's close-up: its backdrop,
    wok::Sprite* springStoveBT1_2 = nullptr;  // the knob
    wok::Sprite* springStoveBT2_2 = nullptr;  // and its pointer
    wok::Sprite* panTavi = nullptr;           // the frying pan
    wok::Sprite* boilRice2 = nullptr;         // the rice in the pan, later the mixing
    wok::Sprite* bowlRice = nullptr;          // the boiled rice in the water
    wok::Sprite* omletFried1 = nullptr;       // the omelette frying, then the water, last the mixed rice
    wok::Sprite* pastaPanOil = nullptr;       // the first oil in the pan
    wok::Sprite* oilThar1 = nullptr;          // the egg mixture's stream
    wok::Sprite* riceTukada1 = nullptr;  // the fountain's pieces
    wok::Sprite* riceTukada2 = nullptr;
    wok::Sprite* riceTukada3 = nullptr;
    wok::Sprite* riceTukada1_2 = nullptr;
    wok::Sprite* riceTukada2_2 = nullptr;
    // Two boiling pans and a sieve: built with the kitchen, never brought on stage.
    wok::Sprite* newNoodlesBoilPan1 = nullptr;
    wok::Sprite* noodlesBoilNoodles3 = nullptr;
    wok::Sprite* newNoodlesBoilPan2 = nullptr;
    wok::Sprite* noodlesSifter1 = nullptr;
    wok::Sprite* noodlesBoilNoodles2 = nullptr;
    wok::Sprite* noodlesSifter2 = nullptr;
    wok::Sprite* rollingBord = nullptr;        // the chopping board
    std::array<wok::Sprite*, 8> meatPices{};   // meatPices1 .. meatPices7 at [1] .. [7]
    std::array<wok::Sprite*, 5> meatCut{};     // [1] .. [4]
    std::array<wok::Sprite*, 14> onionRice{};  // [1] .. [13]
    std::array<wok::Sprite*, 5> omletTukda{};  // [1] .. [4]
    wok::Sprite* cuttingKnif1 = nullptr;

    // --- in the pan, hand, hit boxes, covers, pop-up, dish and eating
    wok::Sprite* choppedCilantroSoup = nullptr;  // the cilantro in the pan
    wok::Sprite* hand = nullptr;                 // the tutorial hand
    wok::Sprite* dummy1_1 = nullptr;             // clear boxes the drags test (each dish says which is which)
    wok::Sprite* dummy1_1_2 = nullptr;
    wok::Sprite* loddigBg = nullptr;     // the loading cover
    wok::Sprite* splshTitle = nullptr;   // and its title
    wok::Sprite* backBg = nullptr;       // the dimmer behind the pop-up and the knob's close-up
    wok::Sprite* alertTask = nullptr;    // the pop-up
    wok::Label* alertTaskLabel = nullptr;
    wok::Sprite* showmainDish = nullptr;  // the plate
    std::array<wok::Sprite*, 15> eat{};  // eat1 .. eat14 at [1] .. [14]
    wok::Sprite* btEatAgain = nullptr;

    // The steps both recipes start with (each dish's Step names them too).
    static constexpr int kIntroducing = 0, kFirstStep = 1;

    // Where a pour parks its probe, right of the window: kProbeParkX, or one
    // kOffscreenShift further (1965), as each pour has it.
    static constexpr float kProbeParkX = 1715;
    static constexpr float kProbeParkFarX = kOffscreenShift + kProbeParkX;

    // --- the operations both scenes have, each in its own way
    virtual void CallAllItem() = 0;      // the introduction, then step 1
    virtual void CompleteedTask() = 0;   // advance the recipe
    virtual void Ads_LoadingCall() = 0;  // the loading covers (coverCall)
    virtual void InstructionCall() = 0;  // the eating pop-up
    virtual void StopDhar() = 0;         // a stream's end

    // Only the first finger drags: its point in the layer goes to handleDrag.
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

protected:
    // A tutorial hint: at any of `steps` the hand loops from `from` to `to` in `t`
    // seconds, and the drop marker first moves to `marker` when `moveMarker`.
    struct Hint {
        std::initializer_list<int> steps;
        bool moveMarker;
        wok::Vec2 marker, from, to;
        float t;
    };
    void playHint(const Hint& h, wok::Node* marker, At at);
    // Plays the first hint for `step` (points placed with `at`); false when none is.
    template <size_t N>
    bool playHint(const Hint (&hints)[N], int step, wok::Node* marker, At at) {
        for (const Hint& h : hints)
            for (int s : h.steps)
                if (s == step) {
                    playHint(h, marker, at);
                    return true;
                }
        return false;
    }
    // The scene's hint for `step` (HandMoveCall's, at that step); false when it has none.
    virtual bool hintAt(int step) = 0;
    // The tool that came in for step `cameFor` is in the child's hands at
    // `step`, the step its pick moved to, and its work has not begun.
    virtual bool carrying(int cameFor, int step) const = 0;
    // What a tool's arrival calls: HandMoveCall, for the step the tool comes
    // for (the current one). A tool caught on its way in has moved the step on
    // to its carry: where the hand has no hint for that, the hint of the step
    // it came for shows instead (concealed while the tool is held).
    wok::CallFunc* hintOnArrival();

    // The recipe's start: the style, the stage parked 250 to the right, step 0,
    // the cast (buildObjects, then buildCoversAndEating), the tutorial hand
    // registered, the stove's touch space, then the introduction (CallAllItem).
    bool setUp(const RecipeStyle& style);
    virtual void buildObjects() = 0;
    virtual void buildCoversAndEating() = 0;
    // The drag of the current step.
    virtual void handleDrag(wok::Vec2 p) = 0;
    void handOff() { HandOff(hand); }
    // A drop taken (poured, tipped, shaken): the hand goes, and the tool is
    // the finger's no more, so a finger left resting hides no later hint.
    void dropTaken() {
        handOff();
        HoldTool(nullptr);
    }
    // The stirrer follows the finger, its probe tested against `target`: out, it
    // rests (tag 1); in, it wears its working picture and the hand goes; on entry
    // it starts to wobble (tag 2).
    enum class Stir { Out, Entered, Working };
    Stir stirWith(wok::Vec2 p, wok::Node* probe, const wok::Node* target);
    // The spatula (useTool1) follows the finger, its probe tested against `target`:
    // in, it wears its working picture and the hand goes. True at its first contact (tag 1 -> 2).
    bool spatulaFirstContact(wok::Vec2 p, wok::Node* probe, const wok::Node* target);

    // The soy sauce bottle follows the finger, its probe (at (-30, 100)) tested
    // against `target`. A hit: step `pouredStep`, the bottle tipped at `pourAt`
    // (placed with `at`), the stream shown 1.1 s (then StopDhar), `layerGrows`
    // in the pan, touch off; the bottle straightens, stands, advances the
    // recipe with touch on and leaves; the probe parked. True then.
    bool pourSoySauce(wok::Vec2 p, wok::Node* probe, const wok::Node* target, At at, wok::Vec2 pourAt,
                      int pouredStep, const std::function<void()>& layerGrows);
    // The fountain of five pieces (riceTukada1 .. riceTukada2_2), by the first
    // one's tag: 1 starts it (tag 2), each piece wearing its picture and
    // looping from `start`, after its own delay turning and hopping to `land`
    // (a drop sound but for the fourth); 2 stops and hides them.
    void fountain(const char* const (&pictures)[5], wok::Vec2 start, wok::Vec2 land);

    // A bowl tipped over the pan (TipBowlWithPiece from the counter's tip point),
    // `piece` landing at design (landX, 310); points placed with `at`.
    void tipBowlIntoPan(wok::Node* bowl, wok::Node* front, wok::Node* content, wok::Sprite* piece,
                        wok::Node* layer, At at, float landX, std::function<void()> done);

    // The introduction, by the next button's tag: 1 presents each group's
    // containers (2.5 s) and pulses the button in; 2 clears them (each group in
    // its own seconds) and calls CallAllItem again 2.8 s later with touch on;
    // 3 is the start: false, step 1 is set up now. Without the button the
    // recipe could never start: it is at step 1 at once. True but at the start.
    struct IntroGroup {
        const std::vector<IntroItem>& items;
        float clearSeconds;
    };
    bool introduce(std::initializer_list<IntroGroup> groups);

    // The backgrounds, the mixing bowl (`bowlPicture`, tag 1) with the egg and
    // the spice layers in it, and its front; placed with `at`.
    void buildCounter(At at, const char* bowlPicture, wok::Sprite*& bowl);
    // The cup, oil, soy sauce (at `soyScale`), the shaker (`shakerPicture`), the
    // spice, the spatula, the next button (at `nextAt` by `nextMapping`) and the stirrer.
    void buildTools(At at, float soyScale, const char* shakerPicture, wok::Sprite*& shaker, At nextMapping,
                    wok::Vec2 nextAt);
    // The kitchen placed with `at`: stove, knob close-up, pan, fountain pieces,
    // boiling pans, the board with its four rows of pieces, the knife; and the
    // stove's flame loop.
    void buildKitchen(At at);
    // The loading cover, its title, the dimmer (placed with `backAt`), the pop-up and its label.
    void buildCovers(At backAt, float backX, float backY);
    // The bite markers over the dish (placed with `at`), the eat-again button and
    // the brush; the capture draws `served` with the dish, then hides it.
    void buildEatingSet(At at, float markerScale, float brushScale, wok::Sprite*& served);
    // One bite at the touch once the dish is captured; when the `counted` markers are
    // all bitten: step `doneStep`, the capture hidden and eat again sliding in. True then.
    bool biteDish(std::initializer_list<int> counted, int doneStep);
    // Eat again: back to step `step`, the button parked at design y `parkY`, markers whole, a new capture.
    void eatDishAgain(int step, float parkY);

    // The scene's Ads_LoadingCall: the two loading covers, at steps `first` and
    // `last` (any other step does nothing). Up: the cover, and at the last an
    // interstitial with `reveal` (the dish set under it). Down: after the first
    // `afterFirst`, after the last the eating pop-up (InstructionCall).
    void coverCall(int first, int last, const std::function<void()>& reveal,
                   const std::function<void()>& afterFirst);
    // The eating pop-up at step `step`: the dimmer at `dimOpacity`, "Tap to
    // Eat...", then touch on and the dish captured.
    void eatPopup(int step, int dimOpacity);
};

// A bowl waiting off stage: its back part, its content (a child of the back)
// and its front rim, so the content sits between the two.
template <class S>
struct BowlRow {
    wok::Sprite* S::*back;
    wok::Sprite* S::*content;
    wok::Sprite* S::*front;
    const char* picture;  // the content's
    float y;
    float cx, cy, cscale;  // the content in the back's own space
    Look backLook = kShown;
};
inline constexpr float kBowlScale = 0.45f;  // backs and fronts, times scaleMin

template <class S, size_t N>
void BuildBowls(S& scene, const BowlRow<S> (&rows)[N], At at) {
    auto part = [&](const char* picture, float y, const Look& look) {
        return layout::PlaceSprite(scene, nullptr, picture, at, RiceSaladScene::kOffstageX, y, Sc::Min, kBowlScale,
                           kBowlScale, 0, look);
    };
    for (const BowlRow<S>& r : rows) {
        wok::Sprite* back = part("bowl_part.png", r.y, r.backLook);
        scene.*r.back = back;
        scene.*r.content =
            back ? layout::PlaceSprite(scene, back, r.picture, At::Local, r.cx, r.cy, Sc::Abs, r.cscale, r.cscale, 0, kShown)
                 : nullptr;
        scene.*r.front = part("bowl_part_1.png", r.y, kShown);
    }
}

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
using BiteMarkers = std::array<wok::Sprite*, 15>;  // [1] .. [14], as RiceSaladScene::eat
// Fourteen clear markers of "Eat.png" with tag 1 at the given points (layer space).
void BuildBiteMarkers(RecipeScene& s, BiteMarkers& eat, const std::array<Vec2, 14>& points,
                      float scale, const std::function<int(int)>& zOf);

}  // namespace recipe::rice_salad
