/*
 * Gives a screen its touch input and design scales. The constructor records the window size, and
 * initLayer() derives the scales from it and registers one listener, whose callbacks forward to
 * the virtual handlers. A began event stores touchPoint and then calls TouchOnSprite(), while the
 * default moved, ended and cancelled handlers do nothing. The destructor undoes the registration.
 */
#include "shell/game_layer.h"

using namespace wok;

GameLayer::GameLayer() {
    windowWidth = Director::instance().getWinSize().width;
    windowHeight = Director::instance().getWinSize().height;
}

GameLayer::~GameLayer() {
    // The listener's callbacks hold a plain pointer to this layer, so it must be unregistered
    // before the layer is gone.
    if (touchListener_) {
        TouchDispatcher::instance().removeListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

bool GameLayer::initLayer() {
    if (!Layer::init()) return false;
    // A repeated call keeps the existing listener instead of registering a second one.
    if (!touchListener_) {
        touchListener_ = TouchListener::create();
        if (!touchListener_) return false;
        touchListener_->retain();  // kept until the destructor unregisters it
        touchListener_->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) {
            // Noted before the handler runs, so touchFinger() already names this finger inside it.
            NoteFinger(t);
            onTouchesBegan(t, e);
        };
        touchListener_->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) {
            NoteFinger(t);
            onTouchesMoved(t, e);
        };
        touchListener_->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) {
            // This reference keeps the layer alive until FingersLifted() has run.
            Ptr<GameLayer> keep(this);  // the handler may switch screens
            onTouchesEnded(t, e);
            FingersLifted();
        };
        touchListener_->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) {
            Ptr<GameLayer> keep(this);
            onTouchesCancelled(t, e);
            FingersLifted();
        };
        TouchDispatcher::instance().addListener(touchListener_, this);
    }
    // A 2272 x 960 window gives scaleX 2, scaleY 1.5, scaleMean 1.75 and scaleMin 1.5.
    scaleX = windowWidth / kDesignWidth;
    scaleY = windowHeight / kDesignHeight;
    scaleMean = (scaleX + scaleY) * 0.5f;
    scaleMin = scaleX < scaleY ? scaleX : scaleY;
    return true;
}

void GameLayer::TouchEnable(bool on) { SetListenerEnabled(on); }

void GameLayer::SetListenerEnabled(bool on) {
    if (touchListener_) touchListener_->setEnabled(on);
}

void GameLayer::CallSound(const char* file) {
    Audio::get().playEffect(file ? file : "", false, 1.0f, 0.0f, 1.0f);
}

void GameLayer::menuCloseCallback(Ref*) { Director::instance().end(); }

// The delayed action removes the burst by itself. When creation fails, the handle keeps its
// earlier value.
ParticleSystem* GameLayer::StartParticles(Vec2 point, const char* plist, int z, float lifetime,
                                          Weak<ParticleSystem>* handle) {
    ParticleSystem* ps = ParticleSystem::create(plist ? plist : "");
    if (!ps) return nullptr;
    if (handle) *handle = ps;
    ps->setVisible(true);
    addChild(ps, z);
    ps->setPosition(point);
    ps->runAction(Sequence::create({DelayTime::create(lifetime), RemoveSelf::create(true)}));
    return ps;
}

// Ends at scaleMin whatever the node's scale was before, so it suits nodes that rest at that
// scale; the whole press lasts twice half.
Action* GameLayer::PressAction(float pressed, float half) const {
    return Sequence::create({ScaleTo::create(half, pressed), ScaleTo::create(half, scaleMin)});
}

Vec2 GameLayer::layerPointOf(const std::vector<Touch*>& touches) const {
    if (touches.empty() || !touches.front()) return touchPoint;
    const Vec2 gl = Director::instance().convertToGL(touches.front()->getLocationInView());
    return convertToNodeSpace(gl);
}

void GameLayer::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    // Stored first because TouchOnSprite() takes no arguments and can read the point from this
    // field.
    touchPoint = layerPointOf(touches);
    TouchOnSprite();
}

void GameLayer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}

void GameLayer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}

void GameLayer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
