/*
 * Places sprites for the shell screens in window terms, each added to the layer before it is
 * returned, and supplies their shared effects: particle bursts, button presses and blinking
 * lights.
 */
#include "shell/shell_screen.h"

using namespace wok;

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

void ShellScreen::CallPartical(Vec2 point, const char* plist) {
    // StartParticles can return null, so only a burst that really started is scaled.
    if (ParticleSystem* p = StartParticles(point, plist, 50, 3.0f, &particle)) p->setScale(scaleMin);
}

Action* ShellScreen::PressAnimation(double factor) const {
    return PressAction(float(double(scaleMin) * factor), 0.2f);
}

void ShellScreen::PressButton(Node* button, double factor) {
    // Effects stop first; in the other order the button's own sound would be cut off.
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    button->runAction(PressAnimation(factor));
}

void StartBlinking(Sprite* light, const char* first, const char* second) {
    // Two frames of 0.2 s make a 0.4 s cycle, repeated until the light's actions are stopped.
    light->runAction(RepeatForever::create(Animate::create(Animation::create({first, second}, 0.2f))));
}
