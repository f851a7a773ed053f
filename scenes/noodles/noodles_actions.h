// Short names for the action shapes the noodles steps are written in, so a
// step reads like its timeline: run(node, {Delay(0.3f), Appear(), Move(0.8f, DecorPoint(...))})
// (run, forever and hit are the node steps').
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "scenes/common/node_steps.h"
#include "scenes/common/recipe_sounds.h"

namespace noodles {

using wok::Action;
using wok::Vec2;

using recipe::steps::forever;
using recipe::steps::hit;
using recipe::steps::hitShown;
using recipe::steps::run;
inline Action* Both(std::initializer_list<Action*> items) { return wok::Spawn::create(items); }
inline Action* Delay(float t) { return wok::DelayTime::create(t); }
inline Action* Move(float t, Vec2 p) { return wok::MoveTo::create(t, p); }
inline Action* Scale(float t, float s) { return wok::ScaleTo::create(t, s); }
inline Action* Scale(float t, float sx, float sy) { return wok::ScaleTo::create(t, sx, sy); }
inline Action* TurnTo(float t, float deg) { return wok::RotateTo::create(t, deg); }
inline Action* TurnBy(float t, float deg) { return wok::RotateBy::create(t, deg); }
inline Action* Jump(float t, Vec2 p, float height) { return wok::JumpTo::create(t, p, height, 1); }
inline Action* Appear() { return wok::Show::create(); }
inline Action* Vanish() { return wok::Hide::create(); }

// The running water of the cup and the pot.
inline const std::vector<std::string> kStreamFrames{"water1.png", "water2.png", "water3.png"};
constexpr float kStreamFrame = 0.3f;

using recipe::kToolPickUp;
constexpr const char* kWaterSound = "add_water.mp3";
constexpr const char* kDropSound = "button.mp3";
constexpr const char* kBurst = "explosion_0.plist";

}  // namespace noodles
