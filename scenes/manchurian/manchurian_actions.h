// Short names for the action shapes the Manchurian steps are written in, so
// each step reads like its list: Seq({Wait(0.45f), Show(), MoveIn(0.7f, p)}).
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace manchurian {

using wok::Action;
using wok::Vec2;

inline Action* Wait(float t) { return wok::DelayTime::create(t); }
inline Action* Show() { return wok::Show::create(); }
inline Action* Hide() { return wok::Hide::create(); }
inline Action* MoveIn(float t, Vec2 p) { return wok::MoveTo::create(t, p); }
inline Action* ScaleIn(float t, float s) { return wok::ScaleTo::create(t, s); }
inline Action* ScaleIn(float t, float sx, float sy) { return wok::ScaleTo::create(t, sx, sy); }
inline Action* TurnTo(float t, float deg) { return wok::RotateTo::create(t, deg); }
inline Action* TurnBy(float t, float deg) { return wok::RotateBy::create(t, deg); }
inline Action* FadeInIn(float t) { return wok::FadeIn::create(t); }
inline Action* FadeOutIn(float t) { return wok::FadeOut::create(t); }
inline Action* FadeToIn(float t, uint8_t o) { return wok::FadeTo::create(t, o); }
inline Action* JumpIn(float t, Vec2 p, float height, int jumps = 1) {
    return wok::JumpTo::create(t, p, height, jumps);
}
inline Action* RemoveSelf() { return wok::RemoveSelf::create(true); }
inline Action* Seq(std::initializer_list<Action*> items) { return wok::Sequence::create(items); }
inline Action* Both(std::initializer_list<Action*> items) { return wok::Spawn::create(items); }
// The items are wrapped in one Sequence, so the whole list repeats in order. A Wait at the head of
// the list is therefore served again on each round, not just before the first.
inline Action* Forever(std::initializer_list<Action*> items) {
    return wok::RepeatForever::create(wok::Sequence::create(items));
}
// The pictures play once through, in list order, with the same delay for each. For a looping
// picture change, pass the result to Forever.
inline Action* Play(const std::vector<std::string>& frames, float delay) {
    return wok::Animate::create(wok::Animation::create(frames, delay));
}

// A null node is let through quietly: nothing runs, and callbacks inside the action do not fire
// either.
inline void Run(wok::Node* n, Action* a) {
    if (n) n->runAction(a);
}
inline void StopAndHide(wok::Node* n) {
    if (!n) return;
    // Stopping comes before hiding, since a Show still waiting in a running sequence would bring
    // the node back later.
    n->stopAllActions();
    n->setVisible(false);
}

}  // namespace manchurian
