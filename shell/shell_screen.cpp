#include "shell/shell_screen.h"

using namespace wok;

ShellScreen::ShellScreen() {
    windowWidth = Director::instance().getWinSize().width;
    windowHeight = Director::instance().getWinSize().height;
}

ShellScreen::~ShellScreen() {
    TouchDispatcher::instance().removeListenersForNode(this);
}

bool ShellScreen::initScreen() {
    if (!Layer::init()) return false;

    touchListener = TouchListener::create();
    touchListener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    touchListener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    touchListener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    TouchDispatcher::instance().addListener(touchListener, this);

    scaleX = windowWidth / kDesignWidth;
    scaleY = windowHeight / kDesignHeight;
    scaleMean = (scaleX + scaleY) * 0.5f;
    scaleMin = scaleX < scaleY ? scaleX : scaleY;
    return true;
}

Sprite* ShellScreen::AddSprite(const std::string& file, float x, float y, int z) {
    Sprite* s = Sprite::create(file);
    s->setScale(scaleMin);
    s->setPosition(PlainPoint(x, y));
    addChild(s, z);
    return s;
}

Sprite* ShellScreen::AddBackground(const std::string& file) {
    Sprite* s = Sprite::create(file);
    s->setScale(scaleX, scaleY);  // fills the window; only the title keeps its proportions
    s->setPosition(windowWidth * 0.5f, windowHeight * 0.5f);
    addChild(s, 0);
    return s;
}

void ShellScreen::TouchEnable(bool on) {
    if (touchListener) touchListener->setEnabled(on);
}

void ShellScreen::CallSound(const char* file) {
    Audio::get().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void ShellScreen::CallPartical(Vec2 point, const char* plist) {
    ParticleSystem* p = ParticleSystem::create(plist);
    if (!p) return;
    particle = p;
    p->setVisible(true);
    addChild(p, 50);
    p->setPosition(point);
    p->setScale(scaleMin);
    p->runAction(Sequence::create({DelayTime::create(3.0f), RemoveSelf::create(true)}));
}

void ShellScreen::menuCloseCallback(Ref*) { Director::instance().end(); }

Action* ShellScreen::PressAnimation(double factor) const {
    return Sequence::create({ScaleTo::create(0.2f, float(double(scaleMin) * factor)),
                             ScaleTo::create(0.2f, scaleMin)});
}

void ShellScreen::PressButton(Node* button, double factor) {
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    button->runAction(PressAnimation(factor));
}

Vec2 ShellScreen::layerPointOf(const std::vector<Touch*>& touches) const {
    if (touches.empty() || !touches.front()) return touchPoint;
    Vec2 gl = Director::instance().convertToGL(touches.front()->getLocationInView());
    return convertToNodeSpace(gl);
}

void ShellScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty()) return;
    touchPoint = layerPointOf(touches);
    TouchOnSprite();
}

void ShellScreen::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    (void)layerPointOf(touches);
}

void ShellScreen::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    (void)layerPointOf(touches);
}

void StartBlinking(Sprite* light, const char* first, const char* second) {
    light->runAction(RepeatForever::create(Animate::create(Animation::create({first, second}, 0.2f))));
}
