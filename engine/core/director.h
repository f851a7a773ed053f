// The director: window size, the running scene, the frame clock.
//
// The host drives the clock: mainLoop(dt) once per frame, with real time in
// the window and simulated time in tests. A frame:
//   1. a pending scene replacement takes effect (old scene exits, cleanup);
//   2. actions and schedules advance by dt, sub-stepped at every call-back's
//      due time (and at most maxSubStep per step) so call-backs keep their
//      time order even across a very long frame; call-backs and scheduled
//      calls due at one moment run in the order they were started, after
//      everything with nothing due then has been stepped to that moment;
//   3. the renderer (if any) draws the running scene;
//   4. the autorelease pool drains.
// While the animation loop is stopped mainLoop does nothing; the first frame
// after startAnimation() advances by 0.
#pragma once
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/types.h"

namespace wok {

class Renderer;

class Director {
public:
    static Director& instance();

    // Window size in points (set by the host; no design resolution).
    void setWindowSize(Size s) { winSize_ = s; }
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 convertToGL(Vec2 view) const { return {view.x, winSize_.height - view.y}; }
    Vec2 convertToUI(Vec2 gl) const { return {gl.x, winSize_.height - gl.y}; }

    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { stats_ = on; }
    bool isDisplayStats() const { return stats_; }

    void runWithScene(Scene* s);
    // Takes effect at the start of the next frame; the last request in a frame wins.
    void replaceScene(Scene* s);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getPendingScene() const { return next_.get(); }

    void stopAnimation() { animating_ = false; }
    void startAnimation() { if (!animating_) { animating_ = true; zeroNextDelta_ = true; } }
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    void mainLoop(float dt);
    // Advance the clock only (no scene switch, no drawing). Used by mainLoop.
    void advance(double dt);
    double getTotalTime() const { return totalTime_; }
    unsigned long getFrameCount() const { return frames_; }
    void setMaxSubStep(double s) { maxSubStep_ = s; }

    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }

    // Called with the new scene's layer class name after each switch (trace).
    std::function<void(const std::string&)> onSceneSwitch;

    // Drops every scene and resets the clock and flags (tests, shutdown).
    void reset();

private:
    Director() = default;
    void switchScene();
    Size winSize_{1136, 640};
    float interval_ = 1.0f / 60;
    bool stats_ = false, animating_ = true, zeroNextDelta_ = false, ended_ = false;
    Ptr<Scene> running_, next_;
    double totalTime_ = 0, maxSubStep_ = 1.0 / 30;
    unsigned long frames_ = 0;
    Renderer* renderer_ = nullptr;
};

}  // namespace wok
