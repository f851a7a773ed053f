// RecipeScene: what every recipe scene shares, written once.
//
// A recipe scene derives from RecipeScene, fills a RecipeStyle with the few
// ways it differs from the reference copy (mapping lifts, praise seed,
// particle lifetime, which nodes CaptureState draws, extra touch spaces),
// builds its objects in init() and implements TouchOnSprite() and
// onTouchesMoved(). Field and operation names are the game's own.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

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

struct RecipeStyle {
    MinMapping decoration{468, 55, {2048, 1024, 768, 1536}, {}};  // GetPositionMinBurgetDecoration
    MinMapping cutting{568, 0, {}, {}};                            // GetPositionMinBurgetCutting
    MinMapping bowl{550, 70, {1536, 768, 1024, 2048}, {}};         // GetPositionMinBowl
    // GetPositionMinStav: the plain per-axis mapping, or the centred (cutting) one.
    bool stavCentred = false;
    // praiseIndex seed: r mod 13 with 0 -> 13, or 1 + (r mod 11).
    enum class PraiseSeed { Mod13, Mod11Plus1 } praiseSeed = PraiseSeed::Mod13;
    float particleLifetime = 3.0f;   // CallPartical removes its system after this
    int particleZ = 50;
    bool marimashalaSquash = true;    // "marimashala.plist" gets (0.45 m, 0.25 m)
    float loadingCoverSeconds = 5.0f; // length of the loading cover
};

class RecipeScene : public wok::Layer {
public:
    // --- the factory pattern: allocate, construct, record the window size,
    // run init(); null (and the object destroyed) when init() fails.
    template <class T>
    static T* createRecipe() {
        T* t = new (std::nothrow) T();
        if (!t) return nullptr;
        t->windowWidth = wok::Director::instance().getWinSize().width;
        t->windowHeight = wok::Director::instance().getWinSize().height;
        if (!t->init()) { t->release(); return nullptr; }
        t->autorelease();
        return t;
    }
    template <class T>
    static wok::Scene* createSceneFor() {
        auto* s = wok::Scene::create();
        if (auto* l = T::create()) s->addChild(l);
        return s;
    }

    // --- shared fields (names as the game uses them)
    float windowWidth = 0, windowHeight = 0;
    float scaleX = 1, scaleY = 1, scaleMean = 1, scaleMin = 1;
    int stepIndex = 0;
    int praiseIndex = 0;
    int offscreenShiftX = 250;
    int isMenuOpen = 0;
    int menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    int isLoadingShown = 0;
    Vec2 touchPoint;
    wok::TouchListener* touchListener = nullptr;
    wok::ParticleSystem* particleEffect = nullptr;   // last system of CallPartical (not cleared)
    wok::ParticleSystem* particleEffectB = nullptr;  // last system of CallParticalPizaa
    wok::RenderTexture* captureTexture = nullptr;
    wok::Sprite* eatBrush = nullptr;
    wok::Sprite* settingsButton = nullptr;
    wok::Sprite* backButton = nullptr;
    wok::Sprite* musicButton = nullptr;
    wok::Sprite* likeButton = nullptr;
    wok::Sprite* shareButton = nullptr;

    // --- design-to-window mappings
    Vec2 GetPositionMin(Vec2 p) const;                  // G
    Vec2 GetPositionMinStav(Vec2 p) const;
    Vec2 GetPositionMinBurgetDecoration(Vec2 p) const;  // D
    Vec2 GetPositionMinBurgetCutting(Vec2 p) const;
    Vec2 GetPositionMinBowl(Vec2 p) const;              // B
    Vec2 G(float x, float y) const { return GetPositionMin({x, y}); }
    Vec2 D(float x, float y) const { return GetPositionMinBurgetDecoration({x, y}); }
    Vec2 B(float x, float y) const { return GetPositionMinBowl({x, y}); }
    Vec2 C() const { return {windowWidth / 2, windowHeight / 2}; }
    static Vec2 mapMin(const MinMapping& m, Vec2 p, float scaleX, float scaleMin, float winW,
                       float winH);

    // --- common operations
    void TouchEnable(bool on);
    void CallSound(const char* file);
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
    void menuCloseCallback(wok::Ref* sender);

    // The drop-down's taps, tried in the order settings, back, music, like,
    // share; true when one of them took the tap. back: interstitial request
    // then the picker; like: rate; share: share; music: toggle "SoundOn",
    // flush, pause or start the music; settings: MenuAnimation.
    bool HandleMenuTap(Vec2 p);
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

    // Sprite creation helpers: create, place, scale, z, add to parent (this when null).
    wok::Sprite* AddSprite(const std::string& file, Vec2 pos, float scale, int z,
                           wok::Node* parent = nullptr);
    wok::Sprite* AddSprite(const std::string& file, Vec2 pos, float sx, float sy, int z,
                           wok::Node* parent = nullptr);

    // --- touch
    virtual void onTouchesBegan(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesEnded(const std::vector<wok::Touch*>& touches, wok::Event* e);
    // Extra node spaces the touch-began handler stores a point in.
    struct TouchSpace { wok::Node** node; Vec2* out; };
    std::vector<TouchSpace> touchSpaces;
    virtual void TouchOnSprite() {}

    // CaptureState's per-scene part: which nodes are drawn into captureTexture
    // (in order), and what is shown/hidden around it. Set by the scene.
    std::function<void()> captureBody;

    std::string describe() const override { return "RecipeScene"; }
    const RecipeStyle& style() const { return style_; }

protected:
    RecipeScene() = default;
    // Base set-up: base layer, touch listener bound to the three handlers,
    // scales, praise seed, stepIndex 0, offscreenShiftX 250. Scenes call this
    // first from their init().
    bool initRecipe(const RecipeStyle& style);
    // The settings drop-down: settingsButton at G(menuX, menuY), z 1001, and the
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

    RecipeStyle style_;
    std::string musicOnPicture_, musicOffPicture_;
};

}  // namespace recipe
