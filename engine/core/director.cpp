// The director: scene switching at frame start and the sub-stepped frame clock.
#include "engine/core/director.h"
#include "engine/assets/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/texture.h"
#include "engine/render/renderer.h"

namespace wok {

Director& Director::instance() {
    static Director d;
    return d;
}

namespace {
std::string layerName(Scene* s) {
    const auto& ch = s->getChildren();
    return ch.empty() ? s->describe() : ch.front()->describe();
}
}  // namespace

void Director::runWithScene(Scene* s) {
    if (!s) return;
    if (running_) {
        replaceScene(s);
        return;
    }
    running_ = s;
    s->onEnter();
    if (onSceneSwitch) onSceneSwitch(layerName(s));
}

void Director::replaceScene(Scene* s) {
    if (!s) return;
    if (!running_) {
        runWithScene(s);
        return;
    }
    next_ = s;  // an earlier request of this frame is released here: the last one wins
}

void Director::switchScene() {
    if (!next_) return;
    Ptr<Scene> old = running_;
    running_ = next_;
    next_.reset();
    if (old && old != running_) {
        old->onExit();
        old->cleanup();
    }
    if (!running_->isRunning()) running_->onEnter();
    if (onSceneSwitch) onSceneSwitch(layerName(running_.get()));
}

void Director::advance(double dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    auto& am = ActionManager::instance();
    auto& sch = Scheduler::instance();
    am.beginFrame();
    double remaining = dt;
    const double cap = maxSubStep_ > 0 ? maxSubStep_ : dt;
    // Step to each due time in turn; stop when the frame is used up and nothing is due now.
    for (int iter = 0;; ++iter) {
        double next = std::min(am.nextEventTime(), sch.nextDueTime());
        if (remaining <= 0 && next > 0) break;
        double h = std::min(remaining, std::max(0.0, next));
        if (cap > 0) h = std::min(h, cap);
        if (iter > 100000) {
            // Something keeps asking for zero-length steps: use the frame up and move on.
            h = remaining;
        }
        totalTime_ += h;  // call-backs read the clock at their own due time
        // Actions and timers in one start order, so ties at a due time go by start.
        am.beginPass(h);
        sch.beginPass(h);
        for (;;) {
            uint64_t a = am.peek(), s = sch.peek();
            if (a == kNoSerial && s == kNoSerial) break;
            if (a < s) am.stepNext();
            else sch.stepNext();
        }
        sch.endPass();
        am.endPass();
        remaining = h >= remaining ? 0 : remaining - h;
        if (iter > 100000 && remaining <= 0) break;
    }
    sch.updateFrame(dt);
}

void Director::mainLoop(float dt) {
    if (!animating_ || ended_) return;
    double d = dt;
    if (zeroNextDelta_) {
        zeroNextDelta_ = false;
        d = 0;
    }
    TextureCache::instance().frameStarted();  // pictures read ahead for a screen to come
    switchScene();
    advance(d);
    if (renderer_ && running_) {
        renderer_->beginFrame(winSize_);
        running_->visit(*renderer_, Affine::identity(), true);
        renderer_->endFrame();
    }
    ++frames_;
    AutoreleasePool::drain();
}

void Director::reset() {
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    AutoreleasePool::drain();
    ActionManager::instance().clear();
    Scheduler::instance().clear();
    winSize_ = Size(1136, 640);
    interval_ = 1.0f / 60;
    stats_ = false;
    animating_ = true;
    zeroNextDelta_ = false;
    ended_ = false;
    totalTime_ = 0;
    maxSubStep_ = 1.0 / 30;
    frames_ = 0;
    renderer_ = nullptr;
    onSceneSwitch = nullptr;
}

}  // namespace wok
