// RecipeScene: what every recipe scene shares, written once.
//
// A recipe scene derives from RecipeScene and hands initRecipe() a
// RecipeStyle: the mappings it uses, each one of the named variants below
// (a mapping it does not state is a mistake, counted), and the few settings
// where its copy of the shared operations differs (praise seed, particle
// lifetimes, stars, the pop-up's stay). It sets captureBody (what
// CaptureState draws) and its touch spaces, builds its objects in init()
// and implements TouchOnSprite() and onTouchesMoved(). Field and operation
// names are the game's own.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scenes/common/node_steps.h"
#include "scenes/common/recipe_sounds.h"
#include "shell/game_layer.h"

namespace recipe {

using wok::Vec2;

// The shift-and-lift mapping family: x * scaleMin + shift * (scaleX - scaleMin)
// when scaleX > scaleMin; y * scaleMin, plus lift (window points) when the
// window width is one of liftWidths (or the height one of liftHeights).
struct MinMapping {
    float shift = 0;
    float lift = 0;
    std::vector<float> liftWidths;
    std::vector<float> liftHeights;
};

// Every variant of the family the scenes use.
inline const MinMapping kDecorationLift55{468, 55, {2048, 1024, 768, 1536}, {}};
inline const MinMapping kDecorationLift90{468, 90, {2048, 1024, 768, 1536}, {}};
inline const MinMapping kCuttingCentred{568, 0, {}, {}};
inline const MinMapping kCuttingLift100{568, 100, {768, 1536}, {768, 1536}};
inline const MinMapping kBowlLiftWidth{550, 70, {1536, 768, 1024, 2048}, {}};
inline const MinMapping kBowlLiftWidthOrHeight{550, 70, {1024, 2048}, {768, 1536}};
inline const MinMapping kCompassLift70{568, 70, {1024, 2048}, {768, 1536}};

struct RecipeStyle {
    // The mappings, each stated by the scene that uses it: none is assumed. A
    // mapping used without being stated maps per axis, and is counted in
    // RecipeScene::unstatedMappingUses() (the scene tests keep it at 0).
    std::optional<MinMapping> decoration;  // GetPositionMinBurgetDecoration
    std::optional<MinMapping> cutting;     // GetPositionMinBurgetCutting
    std::optional<MinMapping> bowl;        // GetPositionMinBowl
    std::optional<MinMapping> compass;     // GetPositionMinCompass
    // GetPositionMinStav: the plain per-axis mapping, or the centred one (kCuttingCentred).
    enum class Stav { Unstated, Plain, Centred } stav = Stav::Unstated;
    // praiseIndex seed: r mod 13 with 0 -> 13, or 1 + (r mod 11).
    enum class PraiseSeed { Mod13, Mod11Plus1 } praiseSeed = PraiseSeed::Mod13;
    float particleLifetime = 3.0f;   // CallPartical removes its system after this
    int particleZ = 50;
    bool marimashalaSquash = true;    // "marimashala.plist" gets (0.45 m, 0.25 m)
    float loadingCoverSeconds = 5.0f; // length of the loading cover
    // CallPartical lives shortParticleLifetime instead in these steps.
    std::vector<int> shortParticleSteps;
    float shortParticleLifetime = 1.0f;
    // Where StarAnimation_1/2 place their stars; None: the two do nothing.
    enum class StarMapping { Decoration, Cutting, None } starMapping = StarMapping::Decoration;
    // The settings button's own press animation on its tap (MenuAnimation bounces it anyway).
    bool settingsPress = true;
    // How long InstructionPopup's panel stays open between its two 0.7 s scalings.
    float popupStaySeconds = 2.0f;
};

class RecipeScene : public GameLayer {
public:
    using Vec2 = wok::Vec2;  // so scenes outside the namespace can write Vec2

    // --- shared fields (names as the game uses them); the window size, the
    // scales, touchPoint and the touch listener come with GameLayer.
    int stepIndex = 0;
    int praiseIndex = 0;
    // The places right of the window where what is not on stage waits, in
    // design x: offscreenShiftX starts at kOffscreenShift and never changes,
    // and each place lies that far past the layouts' own numbers.
    static constexpr int kOffscreenShift = 250;
    static constexpr float kParkX = 1400 + kOffscreenShift;     // 1650: tools waiting to slide in
    static constexpr float kParkFarX = 1450 + kOffscreenShift;  // 1700
    static constexpr float kOffstageX = 1500 + kOffscreenShift; // 1750: off stage
    // Left of the window, past its edge on every window up to 2.8 : 1 for an
    // object up to about 340 design points wide (a stove, a bowl).
    static constexpr float kParkLeftX = -500;
    // Further left, for what leaves for good or waits wide (a whole stove set).
    static constexpr float kParkFarLeftX = -1000;
    int offscreenShiftX = kOffscreenShift;
    int isMenuOpen = 0;
    int menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    int isLoadingShown = 0;
    // The last system of CallPartical and of CallParticalPizaa; each is
    // cleared when its system removes itself.
    wok::Weak<wok::ParticleSystem> particleEffect;
    wok::Weak<wok::ParticleSystem> particleEffectB;
    wok::RenderTexture* captureTexture = nullptr;
    wok::Sprite* eatBrush = nullptr;
    wok::Sprite* settingsButton = nullptr;
    wok::Sprite* backButton = nullptr;
    wok::Sprite* musicButton = nullptr;
    wok::Sprite* likeButton = nullptr;
    wok::Sprite* shareButton = nullptr;

    // --- design-to-window mappings
    // Each mapping has a short form named for what it places: PlainPoint (per
    // axis), DecorPoint (decoration), CutPoint (cutting), BowlPoint (bowls),
    // CompassPoint (the seasoning bowl's compass placement).
    Vec2 GetPositionMinStav(Vec2 p) const;
    Vec2 GetPositionMinBurgetDecoration(Vec2 p) const;
    Vec2 GetPositionMinBurgetCutting(Vec2 p) const;
    Vec2 GetPositionMinBowl(Vec2 p) const;
    Vec2 GetPositionMinCompass(Vec2 p) const;
    Vec2 DecorPoint(float x, float y) const { return GetPositionMinBurgetDecoration({x, y}); }
    Vec2 CutPoint(float x, float y) const { return GetPositionMinBurgetCutting({x, y}); }
    Vec2 BowlPoint(float x, float y) const { return GetPositionMinBowl({x, y}); }
    Vec2 CompassPoint(float x, float y) const { return GetPositionMinCompass({x, y}); }
    Vec2 WindowCentre() const { return {windowWidth / 2, windowHeight / 2}; }
    static Vec2 mapMin(const MinMapping& m, Vec2 p, float scaleX, float scaleMin, float winW,
                       float winH);
    // How often a scene used a mapping its style does not state (a mistake).
    static long unstatedMappingUses();

    // --- common operations
    // Touch on or off; while the drop-down moves, the change waits until it rests.
    void TouchEnable(bool on) override;
    void RandomSound();
    void CallPartical(Vec2 point, const char* plist);
    void CallParticalPizaa(Vec2 point, const char* plist);
    virtual void CaptureState();
    void drawBrush();
    void MenuAnimation();
    void StarAnimation_1();
    void StarAnimation_2();
    void SoundCheck() {}
    void SoundStop();

    // The drop-down's taps, tried in the order settings, like, share, back,
    // music (hit alone, any step); true when one of them took the tap. back:
    // interstitial request then the picker; like: rate; share: share; music:
    // toggle "SoundOn", flush, pause or start the music; settings: MenuAnimation.
    // Scenes call it first in TouchOnSprite with touchPoint.
    bool HandleMenuTap(Vec2 p);
    // The stored "SoundOn" (false when absent, as the music button reads it).
    static bool SoundOnSetting();
    // Press animation of a button: two timed scalings (to 0.85 m and back).
    void PressAnimation(wok::Node* button);

    // Helpers for the recurring action shapes of the steps.
    wok::CallFunc* Call(std::function<void()> fn) { return wok::CallFunc::create(std::move(fn)); }
    wok::CallFunc* TouchOn() { return Call([this] { TouchEnable(true); }); }
    wok::CallFunc* TouchOff() { return Call([this] { TouchEnable(false); }); }
    wok::CallFunc* Sound(const char* f) { return Call([this, f] { CallSound(f); }); }
    // A picture change inside a sequence: one-frame animation of 0.01 s.
    static wok::Animate* PictureChange(const std::string& file);
    static wok::Animate* Frames(const std::vector<std::string>& files, float delay);
    // The running water of every cup, pot and glass that pours.
    static inline const std::vector<std::string> kWaterStream{"water1.png", "water2.png", "water3.png"};

    // Sprite creation helpers: create, place, scale, z, add to parent (this when null).
    wok::Sprite* AddSprite(const std::string& file, Vec2 pos, float scale, int z,
                           wok::Node* parent = nullptr);
    wok::Sprite* AddSprite(const std::string& file, Vec2 pos, float sx, float sy, int z,
                           wok::Node* parent = nullptr);
    // A bite zone over the dish: a clear "Eat.png" with tag 1 at the point (layer space).
    wok::Sprite* AddBiteZone(Vec2 p, float scale, int z);

    // --- the tool in the finger and the tutorial hands
    // While the child carries a tool no tutorial hand is drawn over the scene;
    // the hands go on as the steps run them, only concealed. A scene names its
    // hands (AddTutorialHand) and calls TakeTool when a tool starts to follow
    // the finger. The tool is held while that finger is down, until the step
    // takes it from the finger: HoldTool(nullptr) at a drop, a pour started,
    // the tool sent away or set down, or touch switched off by the step.
    // When the hold ends the hands show as the steps left them, with one
    // difference: the taken step's hints (a hand running when the tool was
    // taken, or started while stepIndex still held the taken step's value,
    // and that nothing has restarted or stopped since) stop and hide if the
    // step is done (the tool taken from the finger, or stepIndex moved on by
    // the lift); let go short of the target, they show again where their
    // loops have got to.
    void AddTutorialHand(wok::Node* hand);
    // Hand off: stop its actions and hide it.
    static void HandOff(wok::Node* hand);
    // Stops the tool's actions (its slide, its wobble, a hand call bound to
    // it); a timed turn or scaling under way is finished at once, so the tool
    // is carried in the pose it was turning to (an endless spin just stops).
    // Then it is held. A partner that moves with it (the front drawn over a
    // bowl) is stopped in its pose first.
    void TakeTool(wok::Node* tool, wok::Node* partner = nullptr);
    // A tool (and a partner that moves with it) follows the finger: taken at
    // the first move (its slide stops where it is, a turn under way is
    // finished), then held as it is on every later move of the same finger.
    void CarryTool(wok::Node* tool, wok::Node* partner = nullptr);
    // Held from now on by the finger of the touch being handled, its actions
    // left as they are. Null: the step has taken the tool from the finger.
    void HoldTool(wok::Node* tool);
    // The tool in the finger, or null.
    wok::Node* HeldTool() const;

    // --- touch
    // The last touch (touchPoint, layer space) is in the node's box (null: no).
    bool Hit(const wok::Node* n) const { return steps::hit(n, touchPoint); }
    // The same, for a node that shows.
    bool HitShown(const wok::Node* n) const { return steps::hitShown(n, touchPoint); }
    // Stores touchPoint and the point in every touch space, then TouchOnSprite().
    void onTouchesBegan(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    // Extra node spaces the touch-began handler stores a point in: node() is
    // read at each touch (null skips). Register with AddTouchSpace(stove, touchInStove).
    struct TouchSpace { std::function<wok::Node*()> node; Vec2* out; };
    std::vector<TouchSpace> touchSpaces;
    template <class N>
    void AddTouchSpace(N* const& field, Vec2& out) {
        touchSpaces.push_back({[&field]() -> wok::Node* { return field; }, &out});
    }

    // CaptureState's per-scene part: which nodes are drawn into captureTexture
    // (in order), and what is shown/hidden around it. Set by the scene.
    std::function<void()> captureBody;
    // Runs after the drawing has ended (e.g. hide the live food sprite).
    std::function<void()> captureAfter;
    // Draws the nodes (each with its children, where it stands) into captureTexture;
    // for use inside captureBody. Null nodes are skipped.
    void CaptureDraw(std::initializer_list<wok::Node*> nodes);

    std::string describe() const override { return "RecipeScene"; }
    const RecipeStyle& style() const { return style_; }

protected:
    RecipeScene() = default;
    // Base set-up: GameLayer's (layer, touch listener, scales), then the style,
    // praise seed, stepIndex 0, offscreenShiftX kOffscreenShift and the held-tool check.
    // Scenes call this first from their init().
    bool initRecipe(const RecipeStyle& style);
    // The settings drop-down: settingsButton at PlainPoint(menuX, menuY), z 1001, and the
    // back, music, like and share buttons under it at z 1000. The music
    // button's picture follows the stored "SoundOn".
    void CreateMenu(const char* settings = "BT_setting.png", const char* back = "BT_Back.png",
                    const char* musicOn = "BT_On_Music.png", const char* musicOff = "BT_Off_Music.png",
                    const char* like = "BT_like.png", const char* share = "BT_Share.png");
    // Eating support: eatBrush (blend zero / one minus source alpha) and
    // captureTexture (window size, at C, z 15, hidden).
    void CreateEating(const char* brush = "Eat.png", float brushScale = 0.8f, int brushZ = -1);
    // Moves eatBrush to the point, then draws it into captureTexture alpha-only.
    void Bite(Vec2 p);
    // Which spots of the dish one bite takes.
    enum class BiteTakes {
        EveryWholeUnder,  // every whole spot under the brush
        FirstWholeUnder,  // the first whole spot under the brush
        FirstUnder,       // the first spot under the brush, if it is still whole
    };
    // One bite where the finger is: "eat 2.mp3", the brush cut into the
    // capture, the spots it takes bitten (tag 1 whole, 2 bitten). True when
    // every spot is bitten (a missing spot counts as bitten).
    bool BiteSpots(std::span<wok::Sprite* const> spots, BiteTakes takes);
    // Eating the captured dish: bites are tested against zones[1] .. zones[14]
    // (AddBiteZone; tag 1 whole, 2 bitten). TakeBite: one bite (BiteSpots),
    // every whole zone under the brush bitten. When every zone of
    // `required` is (a missing zone counts as bitten): step `eatenStep`, the
    // capture hidden, and the eat-again button stops, waits 0.5 s, shows and
    // moves to `eatAgainAt` in 1.2 s. True then.
    bool TakeBite(std::span<wok::Sprite* const> zones, std::span<const int> required, int eatenStep,
                  wok::Node* eatAgain, Vec2 eatAgainAt);
    // Eat again: step `eatingStep`, the capture hidden, the button stopped where
    // it was caught, hidden and put back at `parkAt`; the zones whole; a new capture.
    void ServeAgain(int eatingStep, wok::Node* eatAgain, Vec2 parkAt, std::span<wok::Sprite* const> zones);

    // --- shared step shapes (the scenes' Ads_LoadingCall, InstructionCall, HandMoveCall)
    // Loading cover up: both shown, isLoadingShown 1, touch off; the title grows to m
    // in 1 s and pulses; after style().loadingCoverSeconds `then` runs (the scene's
    // Ads_LoadingCall, which takes the cover down).
    void LoadingCoverUp(wok::Node* background, wok::Node* title, std::function<void()> then);
    // Loading cover down: touch on, isLoadingShown 0, title's actions stopped, both hidden.
    void LoadingCoverDown(wok::Node* background, wok::Node* title);
    // Instruction pop-up: touch off and the label's text set at once; after `lead` s
    // the dimmer shows for 4.4 s and the panel opens ("pop_up_open.mp3", to m in
    // 0.7 s), stays 2 s, closes ("pop_up_close.mp3", to 0 in 0.7 s), then runs
    // `closing` in order (e.g. {TouchOn(), Call([this]{ HandMoveCall(); })}).
    void InstructionPopup(wok::Node* dim, wok::Node* panel, wok::Label* label,
                          const std::string& text, float lead,
                          std::vector<wok::Action*> closing);
    // Tutorial hand: stop its actions, put it at a, then forever [show; move t to b;
    // move t to a]; showNow makes it visible at once (concealed while a tool is held).
    void HandLoop(wok::Node* hand, Vec2 a, Vec2 b, float t, bool showNow = true);
    // Late loop: put it at a (visibility kept), then forever [move t to a; show; move t to b].
    void HandLateLoop(wok::Node* hand, Vec2 a, Vec2 b, float t);
    // Forever [scale to `first` in t; scale to `second` in t] (pulsing balls).
    static wok::Action* Pulse(float first, float second, float t);
    // A tool comes in: `slide` runs on the tool (as one sequence, tagged
    // slideTag when given: a marked slide, scenes/common/slide.h) and, the
    // moment it would end, `then` (the step's hint, touch on) runs on the
    // scene, so a child who catches the tool on its way, which stops its
    // slide, does not stop them too.
    void ArriveThen(wok::Node* tool, std::vector<wok::Action*> slide, std::vector<wok::Action*> then,
                    int slideTag = -1);

    RecipeStyle style_;
    // While the drop-down moves, touch stays off; a step that locks or frees
    // touch meanwhile is remembered and applied when the buttons come to rest.
    bool menuMoving_ = false;
    bool heldByStep_ = false;
    void MenuSettled();
    std::string musicOnPicture_, musicOffPicture_;
    std::string musicTappedOnPicture_ = "bt_music_on.png";  // shown after a tap turns music on

private:
    Vec2 mapStated(const std::optional<MinMapping>& m, const char* name, Vec2 p) const;
    // The hold ends: the taken step's hint stops when the step is done, and
    // the hands show again.
    void EndHold(bool stepDone);
    // Conceals the hands while a tool is held, and shows them when none is.
    void ConcealHands();
    void FingersLifted() override;
    // Ends a hold whose finger lifted while touch was off (no handler heard it).
    void CheckHold();
    wok::Ptr<wok::Node> heldTool_;
    int heldFinger_ = -1;
    int heldStep_ = 0;  // stepIndex once the tool was taken
    // The taken step's hints, each with its action epoch when last seen.
    struct TakenHint { wok::Ptr<wok::Node> hand; unsigned epoch; };
    std::vector<TakenHint> takenHints_;
    std::vector<wok::Ptr<wok::Node>> tutorialHands_;
};

}  // namespace recipe
