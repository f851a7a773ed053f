// What the fried rice's and the salad's rows of the tutorial-hand table
// (play/hand_rows.h) are written with: each dish's design mapping, where the
// finger takes a tool, lets it go short or drops it, and the hints' ways.
//
//   const hand_rows::RiceSaladRows<FriedSalad, salad_play::Play> k{cutting};
//   Row r{.reach = k.at(FriedSalad::kMandarin), .hand = k.hand(), .takeAt = k.on(&FriedSalad::mandarinOrangeBowl, 90), ...};
#pragma once
#include <algorithm>
#include <functional>

#include "play/hand_rows.h"
#include "play/rice_salad_play.h"

namespace hand_rows {

template <class S, class P>
struct RiceSaladRows {
    using Tool = wok::Sprite* S::*;
    using HintIn = std::function<Hint(const Frame&)>;
    // The dish's design mapping, as its formula gives it.
    Vec2 (*map)(const Frame&, float x, float y);

    // From launch to the nth time the script stands ready at `step`.
    static std::function<Scene*(test::Harness&)> at(int step, int nth = 1) {
        return [step, nth](test::Harness& h) -> Scene* { return rice_salad_play::playedTo<P, S>(h, step, nth); };
    }
    // From launch to `step` with `tool` still on its way in: played as the hand
    // shows it until `before` stands ready, then taking each tool the moment
    // its step answers.
    static std::function<Scene*(test::Harness&)> onItsWay(int before, int step, Tool tool) {
        return [=](test::Harness& h) -> Scene* {
            S* s = h.runLayer<S>();
            if (!s) return nullptr;
            rice_salad_play::introduce(h, s);
            P play(h, s);
            play.playUntil(before);
            play.eager = true;
            play.playUntil(step);
            if (::testing::Test::HasFatalFailure() || s->stepIndex != step) return nullptr;
            return (s->*tool)->getNumberOfRunningActions() > 0 ? s : nullptr;
        };
    }
    static std::function<wok::Node*(Scene*)> hand() {
        return [](Scene* s) -> wok::Node* { return static_cast<S*>(s)->hand; };
    }
    // A finger on the tool, `dx` design points right of its middle (where a
    // first move does not yet reach the bowl or pan).
    static std::function<Vec2(Scene*, const Frame&)> on(Tool f, float dx = 0) {
        return [f, dx](Scene* s, const Frame& scr) {
            return recipe_play::worldCentre(static_cast<S*>(s)->*f) + Vec2(dx, 0) * scr.m;
        };
    }
    // Away to the right, low: short of the pan, the bowls and the spoon.
    std::function<Vec2(Scene*, const Frame&)> aside() const {
        return [m = map](Scene*, const Frame& scr) { return m(scr, 1090, 110); };
    }
    // The finger that puts the probe (`offset` from the finger, times scaleMin) on the design point.
    std::function<Vec2(Scene*, const Frame&)> onto(float x, float y, Vec2 offset) const {
        return [m = map, x, y, offset](Scene*, const Frame& scr) { return m(scr, x, y) - offset * scr.m; };
    }
    // The hand's way between two design points, shown `within` seconds on.
    std::function<HintIn(float)> way(float ax, float ay, float bx, float by) const {
        return [=, m = map](float within) -> HintIn {
            return [=](const Frame& scr) { return Hint{{{m(scr, ax, ay), m(scr, bx, by)}}, within}; };
        };
    }
    // The drop is the tool's tag turning 2 (a stirring or mixing begun).
    static std::function<bool(Scene*)> tagged(Tool f) {
        return [f](Scene* s) { return (static_cast<S*>(s)->*f)->getTag() == 2; };
    }
    // A finger rests past the next hint where that comes after the usual rest.
    static float restPast(float within) { return std::max(kRest, within + 1); }
};

}  // namespace hand_rows
