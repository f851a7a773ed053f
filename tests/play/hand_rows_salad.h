// The Chinese salad's rows of the tutorial-hand table (play/hand_rows.h).
#pragma once
#include <vector>

#include "play/hand_rows.h"
#include "play/salad_script.h"

namespace hand_rows {

inline std::vector<Row> saladRows() {
    using S = FriedSalad;
    using salad_play::Play;
    // Design points by the salad's cutting mapping.
    auto C = [](const Screen& scr, float x, float y) { return scr.minMapped(x, y, 568, 100, {768, 1536}, {768, 1536}); };
    auto at = [](int step) {
        return [step](test::Harness& h) -> Scene* {
            S* s = h.runLayer<S>();
            if (!s) return nullptr;
            rice_salad_play::introduce(h, s);
            Play play(h, s);
            play.playUntil(step);
            return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
        };
    };
    auto hand = [](Scene* s) -> wok::Node* { return static_cast<S*>(s)->hand; };
    auto centre = [](wok::Sprite* S::*f) {
        return [f](Scene* s, const Screen&) { return recipe_play::worldCentre(static_cast<S*>(s)->*f); };
    };
    // The hint toward the pan: the marker's way.
    auto toPan = [C](float within) {
        return [C, within](const Screen& scr) { return Hint{{{C(scr, 845, 325), C(scr, 590, 445)}}, within}; };
    };
    return {
        {.name = "salad_1_chilli_oil",
         .reach = at(1),
         .hand = hand,
         .takeAt = centre(&S::chuiliOilBowl),
         .shortAt = [C](Scene*, const Screen& scr) { return C(scr, 1050, 120); },
         .stepHint = toPan(0),
         .dropAt = [C](Scene*, const Screen& scr) { return C(scr, 609, 479) - wok::Vec2(0, 140) * scr.m; },
         .nextHint = [C](const Screen& scr) { return Hint{{{C(scr, 881, 205), C(scr, 890, 340)}}, 6}; }},
    };
}

}  // namespace hand_rows
