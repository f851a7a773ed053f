// ShellScreen: what the loading, title and picker screens share: the window
// size read at construction, the design scales, the all-at-once touch
// listener whose began handler stores touchPoint and calls TouchOnSprite, and
// the small common operations (sound, particle burst, touch on/off).
//
// Design resolution 1136 x 640: PlainPoint(x, y) = (x * scaleX, y * scaleY).
#pragma once
#include <new>
#include <string>
#include <vector>

#include "engine/engine.h"

class ShellScreen : public wok::Layer {
public:
    static constexpr float kDesignWidth = 1136, kDesignHeight = 640;

    // The factory pattern: allocate, construct (window size recorded), run
    // init(); null (and the object destroyed) when init() fails.
    template <class T>
    static T* createScreen() {
        T* t = new (std::nothrow) T();
        if (!t) return nullptr;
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

    float windowWidth = 0, windowHeight = 0;
    float scaleX = 1, scaleY = 1, scaleMin = 1, scaleMean = 1;
    wok::Vec2 touchPoint;
    wok::ParticleSystem* particle = nullptr;  // last burst; it removes itself, the field stays
    wok::TouchListener* touchListener = nullptr;

    wok::Vec2 GetPositionMin(wok::Vec2 p) const { return {p.x * scaleX, p.y * scaleY}; }
    wok::Vec2 PlainPoint(float x, float y) const { return GetPositionMin({x, y}); }
    void TouchEnable(bool on);
    void CallSound(const char* file);
    // A burst at a window point, z 50, scaled by scaleMin, gone after 3 s.
    void CallPartical(wok::Vec2 point, const char* plist);
    void menuCloseCallback(wok::Ref* sender);
    virtual void TouchOnSprite() {}

    virtual void onTouchesBegan(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesEnded(const std::vector<wok::Touch*>& touches, wok::Event* e);

    ~ShellScreen() override;

protected:
    ShellScreen();
    // Layer set-up, touch listener, scales. Screens call it first from init().
    bool initScreen();
    // A sprite scaled by scaleMin at PlainPoint(x, y), added at z.
    wok::Sprite* AddSprite(const std::string& file, float x, float y, int z);
    // The full-window background, stretched to the window.
    wok::Sprite* AddBackground(const std::string& file);
    // Button press: stop effects, button sound, scale to scaleMin * factor and back (0.2 s each).
    void PressButton(wok::Node* button, double factor);
    wok::Action* PressAnimation(double factor) const;
    // The layer-space point of the event's first touch.
    wok::Vec2 layerPointOf(const std::vector<wok::Touch*>& touches) const;
};

// The two blinking lights of the title and picker screens: each shows its own
// picture and flips between the two every 0.2 s, in turn.
void StartBlinking(wok::Sprite* light, const char* first, const char* second);

constexpr const char* kButtonSound = "BtnSound.mp3";
constexpr const char* kBackgroundMusic = "MainSound1.mp3";
constexpr const char* kTitleJingle = "TitleOFgame.mp3";
