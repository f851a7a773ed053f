// GameLayer: what every screen of the game carries, the shell's screens and
// the recipe scenes alike: the window size read when the screen is made, the
// design scales, the all-at-once touch listener (registered at set-up,
// unregistered and released with the layer) whose began handler stores
// touchPoint and calls TouchOnSprite, the touch-point conversion, and the
// small common operations (a sound effect, a particle burst, a press).
//
// Design resolution 1136 x 640: GetPositionMin(x, y) = (x * scaleX, y * scaleY).
#pragma once
#include <new>
#include <vector>

#include "engine/engine.h"

// The names every screen shares.
constexpr const char* kButtonSound = "BtnSound.mp3";      // every button press
constexpr const char* kBackgroundMusic = "MainSound1.mp3";  // looping, from launch
constexpr const char* kSoundOnKey = "SoundOn";             // the one stored setting

class GameLayer : public wok::Layer {
public:
    static constexpr float kDesignWidth = 1136, kDesignHeight = 640;

    // The factory pattern: allocate, construct (window size recorded), run
    // init(); null (and the object destroyed) when init() fails.
    template <class T>
    static T* createLayer() {
        T* t = new (std::nothrow) T();
        if (!t) return nullptr;
        if (!t->init()) { t->release(); return nullptr; }
        t->autorelease();
        return t;
    }
    // A new scene holding the layer of T::create() (empty when it failed).
    template <class T>
    static wok::Scene* createSceneFor() {
        auto* s = wok::Scene::create();
        if (auto* l = T::create()) s->addChild(l);
        return s;
    }

    float windowWidth = 0, windowHeight = 0;
    float scaleX = 1, scaleY = 1, scaleMean = 1, scaleMin = 1;
    wok::Vec2 touchPoint;

    wok::Vec2 GetPositionMin(wok::Vec2 p) const { return {p.x * scaleX, p.y * scaleY}; }
    wok::Vec2 PlainPoint(float x, float y) const { return GetPositionMin({x, y}); }
    // Switches the screen's touch listener on or off: the one way to change it.
    virtual void TouchEnable(bool on);
    // Whether the screen takes touches now.
    bool isTouchEnabled() const { return touchListener_ && touchListener_->isEnabled(); }
    // One sound effect at pitch 1, pan 0, gain 1.
    void CallSound(const char* file);
    void menuCloseCallback(wok::Ref* sender);
    virtual void TouchOnSprite() {}

    virtual void onTouchesBegan(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e);
    virtual void onTouchesEnded(const std::vector<wok::Touch*>& touches, wok::Event* e);
    // Every finger was taken away (the window lost focus, the app went away).
    virtual void onTouchesCancelled(const std::vector<wok::Touch*>& touches, wok::Event* e);
    // The finger of the touch being handled (the event's first touch); after
    // the handlers, the last finger that came down or moved here. -1 before any.
    int touchFinger() const { return touchFinger_; }

    ~GameLayer() override;

protected:
    GameLayer();
    // Layer set-up, the touch listener, the scales. Screens call it first from init().
    bool initLayer();
    // The listener's own switch, for a screen's TouchEnable.
    void SetListenerEnabled(bool on);
    // A particle system from the plist at a window point, added at z, removed
    // after `lifetime` seconds; null when the file gives none. `handle` (a
    // field of the screen, may be null) points at it until it is removed.
    wok::ParticleSystem* StartParticles(wok::Vec2 point, const char* plist, int z, float lifetime,
                                        wok::Weak<wok::ParticleSystem>* handle);
    // Two timed scalings: to `pressed` in `half` seconds, then back to scaleMin.
    wok::Action* PressAction(float pressed, float half) const;
    // The layer-space point of the event's first touch (touchPoint when there is none).
    wok::Vec2 layerPointOf(const std::vector<wok::Touch*>& touches) const;
    // Runs after the screen's own handler of fingers that lifted or were taken away.
    virtual void FingersLifted() {}

private:
    wok::TouchListener* touchListener_ = nullptr;  // retained while registered
    int touchFinger_ = -1;
    void NoteFinger(const std::vector<wok::Touch*>& touches) {
        if (!touches.empty() && touches.front()) touchFinger_ = touches.front()->getId();
    }
};
