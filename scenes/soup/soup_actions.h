// Short names for the action shapes SoupScene's step files build.
#pragma once
#include <vector>

#include "engine/engine.h"
#include "scenes/common/node_steps.h"

namespace soup {

using recipe::steps::hit;
using recipe::steps::place;
using recipe::steps::run;
using recipe::steps::setZ;
using recipe::steps::show;
using recipe::steps::stop;

inline wok::MoveTo* moveTo(float t, wok::Vec2 p) { return wok::MoveTo::create(t, p); }
inline wok::DelayTime* delay(float t) { return wok::DelayTime::create(t); }
inline wok::ScaleTo* scaleTo(float t, float s) { return wok::ScaleTo::create(t, s); }
// Width and height scale apart here, so unequal values squash the picture; the overload above
// takes one factor for both.
inline wok::ScaleTo* scaleTo(float t, float sx, float sy) { return wok::ScaleTo::create(t, sx, sy); }
inline wok::RotateTo* rotateTo(float t, float a) { return wok::RotateTo::create(t, a); }
inline wok::RotateBy* rotateBy(float t, float a) { return wok::RotateBy::create(t, a); }
// Builds an action to be queued in a sequence, unlike the show() brought in above, which takes the
// node itself.
inline wok::Show* showA() { return wok::Show::create(); }
inline wok::Hide* hideA() { return wok::Hide::create(); }
inline wok::Action* forever(wok::Action* a) { return wok::RepeatForever::create(a); }
// The steps are joined into one Sequence before the repeat, so the list loops as a whole: moves to
// a, then b, run a, b, a, b.
inline wok::Action* forever(std::vector<wok::Action*> items) {
    return wok::RepeatForever::create(wok::Sequence::create(items));
}

}  // namespace soup
