// StirFryScene: the second scene of both noodle dishes, written once. The
// noodles (NoodlesMasalo) and the chow mein (ShowmainMasalo) play one flow
// with their own art and differences: under a loading cover the stove and pan
// are set; the stove is lit through its knob close-up, the pan oiled,
// vegetables tipped in, the boiled noodles tipped in from their dish, sauces
// poured, salt shaken and the pan stirred; under a second cover the dish is
// served, then eaten bite by bite, with eat again.
//
// Each scene keeps its own fields and hands them in; what is here runs the
// shared shape, with the scene's numbers where the two differ.
//  - recipe::stir_fry: the places, times and file names both use, and the
//    rows both build (BuildCookingSet, BuildTargets, BuildPanPieces).
//  - StirFryScene: the steps both number alike, the two loading covers, the
//    stove knob's taps, the oil pour, the salt, the noodles dish, the spoon,
//    the spatula's rest, serving and its capture, the bites and eat again.
#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "scenes/common/cooking_set.h"
#include "scenes/common/layout_table.h"
#include "scenes/common/pan_tools.h"
#include "scenes/common/recipe_scene.h"

namespace recipe::stir_fry {

// --- places (design units of the 1136 x 640 layout) and times (seconds)
// Things wait at RecipeScene's places (kParkX, kParkFarX, kOffstageX right of
// the window, kParkLeftX and kParkFarLeftX left of it); the stove, the pan,
// the stand, the probe's places and the burst are the cooking set's.
using namespace recipe::cooking_set;

constexpr float kOilY = 278, kOilStandX = 987;
constexpr float kSpoonY = 318, kSpoonStandX = 1103;
// Where a bowl is tipped over the pan.
constexpr wok::Vec2 kTip{700, 535};
constexpr wok::Vec2 kDropZone{567, 550};
// The eat-again button waits above the window (per axis, so above it on every
// window) and drops in to its place over the dish.
constexpr wok::Vec2 kEatAgainPark{568, 750};
constexpr wok::Vec2 kEatAgainAt{568, 350};
// Pieces fall in at the pan's rim (in the pan's own space).
constexpr wok::Vec2 kPieceDrop{170, 288};

// Probe offsets of the drags both scenes have (design units, times scaleMin);
// the bowl's, the spoon's and the stirring's are the cooking set's.
constexpr wok::Vec2 kSaltProbe{0, 100};
constexpr wok::Vec2 kDishProbe{100, 0};

constexpr float kEatPopupAfterCover = 6;   // "Tap to Eat..." this long after the second cover went up
constexpr float kStirSeconds = 6;          // the last stirring ends this long after its first stroke

using recipe::kToolPickUp;
constexpr const char* kPour = "add_water.mp3";

// --- the rows both scenes build, as each scene names the fields
// The stove with its knob close-up, the pan, its oil layer and the oil bottle.
template <class S>
struct CookingSet {
    wok::Sprite* S::*stove;
    wok::Sprite* S::*flame;
    wok::Sprite* S::*knob;
    wok::Sprite* S::*litKnob;
    wok::Sprite* S::*closeUp;
    wok::Sprite* S::*closeUpKnob;
    wok::Sprite* S::*closeUpLitKnob;
    wok::Sprite* S::*pan;
    wok::Sprite* S::*oilLayer;  // the parent of everything cooked in the pan
    wok::Sprite* S::*oilBottle;
    wok::Sprite* S::*oilStream;
};
template <class S>
void BuildCookingSet(S& scene, const CookingSet<S>& f) {
    using namespace layout;
    const Row<S> rows[] = {
        {f.stove, "Spring_Stove.png", nullptr, 0, At::Bowl, RecipeScene::kParkLeftX, kStoveY, Sc::Min, 1},
        {f.flame, "Spring_Stove1.png", f.stove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
        {f.knob, "Spring_Stove_BT1.png", f.stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
        {f.litKnob, "Spring_Stove_BT2.png", f.stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f},
        {f.closeUp, "Spring_Stove_Bg.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
        {f.closeUpKnob, "Spring_Stove_BT1.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
        {f.closeUpLitKnob, "Spring_Stove_BT2.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
        {f.pan, "Spring_Pan_2.png", nullptr, 0, At::Bowl, -564, kPanY, Sc::Min, 0.9f},
        {f.oilLayer, "Spring_Pan_2_Oil1.png", nullptr, 4, At::Bowl, kPanX, kPanOilY, Sc::Abs, 0, kSame, {.opacity = 100}},
        {f.oilBottle, "Oil.png", nullptr, 8, At::Bowl, RecipeScene::kParkX, kOilY, Sc::Min, 1},
        {f.oilStream, "burger_oil_ani_01.png", f.oilBottle, 5, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    };
    for (const auto& r : rows) PlaceRow(scene, r);
}

// The clear targets (the drop zone over the pan, the probe beside the finger,
// the stirring toggle and zone), the tutorial hand and the loading cover.
template <class S>
struct Targets {
    wok::Sprite* S::*dropZone;
    wok::Sprite* S::*probe;
    wok::Sprite* S::*toggle;  // only its tag is used: 3 a stirring spin may start, 4 one runs
    wok::Sprite* S::*stirZone;
    wok::Sprite* S::*hand;
    wok::Sprite* S::*coverBackground;
    wok::Sprite* S::*coverTitle;
    wok::Sprite* S::*centre = nullptr;  // a target over the pan's middle, after the probe
};
template <class S>
void BuildTargets(S& scene, const Targets<S>& f) {
    using namespace layout;
    std::vector<Row<S>> rows = {
        {f.dropZone, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 590, 465, Sc::Min, 0.65f, 0.5f, kClear},
        {f.probe, "Dummy_1_1.png", nullptr, 200, At::Plain, 720, 390, Sc::Min, 1, kSame, kClear},
    };
    if (f.centre) rows.push_back({f.centre, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 550, 390, Sc::Min, 1, kSame, kClear});
    rows.insert(rows.end(), {
        {f.toggle, "Dummy_1_1.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1, kSame, kClear},
        {f.stirZone, "HotDog_onion_cooked.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1.3f, kSame, kClear},
        {f.hand, "Hand.png", nullptr, 50000000, At::Plain, 800, 235, Sc::Min, 1, kSame, kHidden},
        {f.coverBackground, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
        {f.coverTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
    });
    for (const auto& r : rows) PlaceRow(scene, r);
}

// The vegetable pieces in the pan (children of its oil layer, hidden), each
// kind at its place in the order of set-up: cabbage [1] .. [40], capsicum
// [1] .. [10], onion [1] .. [14] (the first tagged 1).
enum class Pieces { Cabbage, Capsicum, Onion };
void BuildPanPieces(RecipeScene& scene, wok::Node* oilLayer, Pieces kind, std::span<wok::Sprite*> pieces);

// One piece of a tipped bowl and where it lands in the pan, after its wait.
struct PieceDrop {
    int n;
    wok::Vec2 to;
    float wait;
};
// The drops hop in (the first spins once on the rim), the last ending in
// `tail`; pieces [firstStill] .. [lastStill] just appear where they lie after 1.2 s.
void DropPieces(std::span<wok::Sprite* const> pieces, std::span<const PieceDrop> drops, int firstStill,
                int lastStill, std::vector<wok::Action*> tail);

// The bite zones of the served dish: z and place.
struct Spot {
    int z;
    layout::At at;
    float x, y;
};

}  // namespace recipe::stir_fry

namespace recipe {

class StirFryScene : public RecipeScene {
public:
    // The steps the shared shapes read or set, as both scenes number them.
    enum SharedStep : int {
        kBusy = 0,
        kStoveKnob = 45,
        kCloseUpKnob = 46,
        kNoodlesTipped = 68,
        kSalt = 2000,
        kSaltDrag = 2001,
        kSaltShaken = 2002,
        kSecondCover = 72,
        kEating = 73,
        kEaten = 74,
    };
    // The bite zones that finish the dish.
    static constexpr int kRequiredBites[9] = {1, 2, 3, 4, 5, 6, 7, 9, 10};

protected:
    // --- set-up
    // The pop-up's dimmer and panel with its label, the bite zones [1] .. [16]
    // (clear "Eat.png", tag 1, at `scale` times scaleMin) and the eat-again
    // button parked above the window.
    template <class S>
    void BuildPopupAndBites(S& scene, wok::Sprite* S::*dim, wok::Sprite* S::*panel, wok::Label*& label,
                            std::span<wok::Sprite*> spots, std::span<const stir_fry::Spot> table, float scale,
                            wok::Sprite*& eatAgain) {
        using namespace layout;
        const Row<S> rows[] = {
            {dim, "BG_CompleteQuestion.png", nullptr, 20, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {.hidden = true, .opacity = 190}},
            {panel, "Alert_Task.png", nullptr, 21, At::Plain, 568, 320, Sc::Abs, 0},
        };
        for (const auto& r : rows) PlaceRow(scene, r);
        label = MakePopupLabel(scene.*panel);
        PlaceBites(spots, table, 1, 16, scale);
        eatAgain = AddSprite("BT_Eat Again.png", PlainPoint(stir_fry::kEatAgainPark.x, stir_fry::kEatAgainPark.y),
                             scaleMin, 50000000);
    }
    // Bite zones [from] .. [to] of the table: clear "Eat.png", tag 1 (those past
    // the end of spots or table are skipped).
    void PlaceBites(std::span<wok::Sprite*> spots, std::span<const stir_fry::Spot> table, int from, int to,
                    float scale);
    // What the capture draws: the background, the dish and the served picture
    // (shown for it, the chopsticks over it), which hides again afterwards.
    void CaptureServed(wok::Sprite* background, wok::Sprite* dish, wok::Sprite* served, wok::Sprite* leftStick,
                       wok::Sprite* rightStick);

    // --- the two loading covers
    struct Covers {
        wok::Node* background = nullptr;
        wok::Node* title = nullptr;
        wok::Node* stove = nullptr;
        wok::Node* pan = nullptr;
    };
    // The scene's Ads_LoadingCall: at the second cover (kSecondCover) up, then
    // the eating pop-up kEatPopupAfterCover later; first an interstitial with
    // the cover, the stove set pushed further left; each cover's end takes it
    // down (after the first, the stove comes in). `again` is the call itself.
    void CoverCall(const Covers& c, std::function<void()> again, const std::function<void()>& showStove,
                   std::function<void()> eatPopup);

    // --- the stove
    struct Knobs {
        wok::Sprite* knob = nullptr;      // the stove's own, tested in the stove's space
        wok::Sprite* litKnob = nullptr;
        wok::Sprite* closeUpKnob = nullptr;
        wok::Sprite* closeUpLitKnob = nullptr;
        wok::Node* hand = nullptr;
    };
    // The knob's two taps: on the stove's knob the close-up opens (`closeUp`)
    // and the hint moves on; on the big knob both knobs turn, then praise and
    // the close-up closes. True when one of them took the tap.
    bool TapStoveKnobs(const Knobs& k, Vec2 inStove, const std::function<void()>& closeUp,
                       const std::function<void()>& hint);
    // The pan slides in under the drop zone, and the oil bottle from `from` to
    // `to` in `seconds` after `delay`; `hint` runs the moment it stands
    // (ArriveThen: a bottle caught on its way keeps it).
    void BringPanAndOil(const pan::PanIn& panIn, wok::Node* bottle, Vec2 from, Vec2 to, float delay, float seconds,
                        std::function<void()> hint);
    // Both sprites of a bowl from `from` to its stand `to`; `hint` runs the
    // moment it stands (ArriveThen: a bowl caught on its way keeps it).
    void BringBowl(wok::Node* back, wok::Node* front, Vec2 from, Vec2 to, float seconds, std::function<void()> hint);
    // Flame on, oil layer at full size, pan and stove at their places.
    void RestoreStoveSet(wok::Node* stove, wok::Node* flame, wok::Node* pan, wok::Node* oilLayer);

    // --- oil, salt, noodles, spoon
    // The oil pour's settings, the same in both scenes.
    pan::OilPour OilPourOf(wok::Sprite* bottle, wok::Sprite* stream, wok::Node* oilLayer) const;
    // The bottle tipped over the pan (lower on the small tablets) with touch
    // off until it has grown back; the pour starts 0.5 s later.
    void TipOilBottle(wok::Sprite* bottle, std::function<void()> pour);
    // A tap on the salt bowl at kSalt takes it (kSaltDrag); its hint goes on,
    // concealed while the bowl is in the finger. True when it took the tap.
    bool TapSalt(wok::Sprite* bowl);
    // The salt shaken over the pan: the probe far off, touch off, kSaltShaken;
    // the bowl turns, shakes (flour burst at design x `flourX`) and leaves with
    // touch on, then `then`; the salt layer grows in the pan.
    void ShakeSalt(wok::Sprite* bowl, wok::Sprite* panSalt, wok::Node* probe, float flourX,
                   std::function<void()> then);
    // The noodles dish tipped over the pan (touch off, kNoodlesTipped): the
    // noodles slide off into the pan and the dish leaves left, its sequence
    // ending in `tail`.
    void TipNoodlesDish(wok::Sprite* dish, wok::Sprite* noodles, wok::Sprite* panNoodles,
                        std::vector<wok::Action*> tail);
    // The spoon over the pan: the sauce bottle's stream plays 2.5 s with the
    // pour heard, the spoon's fill shrinks away (a shrink of each of
    // `fillSeconds`); the vinegar layer grows, touch comes on, then `then`.
    void PourFromSpoon(wok::Sprite* spoon, wok::Sprite* spoonFill, std::initializer_list<float> fillSeconds,
                       wok::Sprite* sauceBottle, wok::Sprite* panVinegar, std::function<void()> then);

    // --- stirring's end and serving
    // The spatula put back: the sauce layers stop and clear, the toggle 3, the
    // oil layer straightened; the spatula leaves in `seconds`, then `then`.
    void RestSpatula(wok::Sprite* spatula, wok::Node* toggle, wok::Node* oilLayer,
                     std::initializer_list<wok::Sprite*> sauces, float seconds, std::function<void()> then);
    struct Serving {
        wok::Sprite* dish = nullptr;       // slides in to the middle
        wok::Sprite* dishFood = nullptr;   // the food on it, hidden under the served picture
        wok::Sprite* served = nullptr;
        wok::Sprite* leftStick = nullptr;
        wok::Sprite* rightStick = nullptr;
        wok::Node* stove = nullptr;
        float stoveToX = kParkLeftX;
        wok::Node* pan = nullptr;
        wok::Node* oilLayer = nullptr;
    };
    // The dish served under the second cover (kSecondCover, `cover`); the smoke
    // leaves and is forgotten, the stove set leaves left.
    void Serve(const Serving& s, wok::Weak<wok::ParticleSystem>& smoke, const std::function<void()>& cover);

    // --- eating
    // A chopstick tap swings both, touch off until the swing ends. True when it took the tap.
    bool TapChopsticks(wok::Sprite* left, wok::Sprite* right);
    // One bite where the finger is: zones [1] .. [14] under the brush bitten
    // (tag 1 -> 2). When every required zone is: kEaten, the capture hidden,
    // eat again drops in. True then.
    bool BiteDish(std::span<wok::Sprite* const> spots, wok::Node* eatAgain);
    // Eat again: kEating, the button back above the window (stopped where it
    // was caught), the zones whole, a new capture.
    void EatAgain(wok::Sprite* button, std::span<wok::Sprite* const> spots);

private:
    wok::Label* MakePopupLabel(wok::Sprite* panel);
};

}  // namespace recipe
