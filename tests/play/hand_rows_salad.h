// The Chinese salad's rows of the tutorial-hand table (play/hand_rows.h):
// every container or tool the child takes, from the chilli oil to the mixing
// tool. The next hint's time after the drop is the drop's animation and the
// next container's way in (the spoon's dip, which keeps the spoon in the
// finger, gives its pour hint at the lift).
#pragma once
#include <vector>

#include "play/hand_rows.h"
#include "play/salad_script.h"

namespace hand_rows {

inline std::vector<Row> saladRows() {
    using S = FriedSalad;
    using W = wok::Sprite* S::*;
    // Design points by the salad's cutting mapping.
    auto C = [](const Screen& scr, float x, float y) { return scr.minMapped(x, y, 568, 100, {768, 1536}, {768, 1536}); };
    auto at = [](int step) {
        return [step](test::Harness& h) -> Scene* { return rice_salad_play::playedTo<salad_play::Play, S>(h, step); };
    };
    auto hand = [](Scene* s) -> wok::Node* { return static_cast<S*>(s)->hand; };
    // A finger on the tool, `dx` design points right of its middle (where a
    // first move does not yet reach the pan).
    auto on = [](W f, float dx = 0) {
        return [f, dx](Scene* s, const Screen& scr) {
            return recipe_play::worldCentre(static_cast<S*>(s)->*f) + wok::Vec2(dx, 0) * scr.m;
        };
    };
    // Away to the right, below the spoon: short of the pan and of the bowls.
    auto aside = [C](Scene*, const Screen& scr) { return C(scr, 1090, 110); };
    // The finger that puts the probe (`offset` from the finger) on the design point.
    auto onto = [C](float x, float y, wok::Vec2 offset) {
        return [C, x, y, offset](Scene*, const Screen& scr) { return C(scr, x, y) - offset * scr.m; };
    };
    auto way = [C](float ax, float ay, float bx, float by) {
        return [=](float within) {
            return [=](const Screen& scr) { return Hint{{{C(scr, ax, ay), C(scr, bx, by)}}, within}; };
        };
    };
    const auto toPan = way(845, 325, 590, 445);    // from beside the pan into it
    const auto spoonUp = way(881, 205, 890, 340);  // from the spoon up to its bowl
    const auto stirrer = way(885, 335, 605, 365);  // from the stirrer into the pan
    // Where the child's drop is taken: the pan (marker at 555, 470) or the stirring and mixing zones.
    const auto pan = [onto](wok::Vec2 offset) { return onto(555, 470, offset); };
    auto tagged = [](W f) { return [f](Scene* s) { return (static_cast<S*>(s)->*f)->getTag() == 2; }; };
    using salad_play::kDip;
    using salad_play::kMandarin;
    using salad_play::kTip;
    constexpr wok::Vec2 kSoy{-30, 100}, kChilli{0, 140}, kStir{-150, -65}, kMix{-90, -70}, kShaker{0, 0};
    // A finger rests past the next hint when it comes after the usual rest.
    auto rest = [](float within) { return std::max(kRest, within + 1); };

    std::vector<Row> rows = {
        {.name = "salad_1_chilli_oil", .reach = at(1), .hand = hand, .takeAt = on(&S::chuiliOilBowl),
         .shortAt = aside, .stepHint = toPan(0), .dropAt = pan(kChilli), .dropped = {}, .nextHint = spoonUp(4.4f), .rest = rest(4.4f)},
    };
    // The spoon: taken beside its bowl, let go short of it, or dipped (and
    // then held, the pour hint waiting for the lift).
    for (int step : {4, 7, 10})
        rows.push_back({.name = "salad_" + std::to_string(step) + "_spoon", .reach = at(step), .hand = hand,
                        .takeAt = on(&S::spoon1), .shortAt = aside, .stepHint = spoonUp(0),
                        .dropAt = onto(897, 327, kDip), .dropped = {}, .nextHint = toPan(0.55f), .nextAtLift = true});
    // The containers that follow, each taken where it waits and carried to the pan.
    struct Take {
        int step;
        const char* name;
        W tool;
        float dx;
        wok::Vec2 offset;
        float nextIn;  // the next hint after the drop
        decltype(toPan) next;
    };
    const Take takes[] = {
        {13, "mandarin", &S::mandarinOrangeBowl, 90, kMandarin, 3 + 0.95f + 0.75f, toPan},
        {15, "soy_sauce", &S::newNoodlesSoySouce, 0, kSoy, 1.75f + 1, toPan},
        {17, "sugar", &S::bottleSuger, 0, kShaker, 0.65f + 2.2f + 1 + 1, toPan},
        {19, "cilantro", &S::choppedCilantroBowl, 90, kTip, 1.35f + 0.8f + 1, stirrer},
        {25, "cabbage", &S::cabbageCuttingBowl, 0, kTip, 1.35f + 0.55f + 0.75f, toPan},
        {28, "carrot", &S::carrotBowl, 0, kTip, 1.35f + 0.95f + 0.75f, toPan},
        {31, "onion", &S::saladOnionBowl, 0, kTip, 1.35f + 0.95f + 0.75f, toPan},
        {34, "red_cabbage", &S::redCabbegeBowl, 0, kTip, 1.35f + 0.5f + 1, toPan},
        {37, "spice", &S::pastaBowlChatMasala1, 130, kShaker, 0.5f + 2.2f + 0.75f, toPan},
        {40, "mandarin_again", &S::mandarinOrangeBowl, 90, kMandarin, 3 + 0.7f + 0.75f, toPan},
        {42, "cilantro_again", &S::choppedCilantroBowl, 0, kTip, 1.35f + 1 + 1, toPan},
        {45, "dressing", &S::riceVinegarBowl, 90, kTip, 1.35f + 0.8f, toPan},
    };
    for (const Take& t : takes)
        rows.push_back({.name = "salad_" + std::to_string(t.step) + "_" + t.name, .reach = at(t.step), .hand = hand,
                        .takeAt = on(t.tool, t.dx), .shortAt = aside, .stepHint = toPan(0), .dropAt = pan(t.offset),
                        .dropped = {}, .nextHint = t.next(t.nextIn), .rest = rest(t.nextIn)});
    // The stirrer and the mixing tool work in the pan: the drop is their first
    // contact. The stirring ends 7.5 s on, the cover is up 4 s and the cabbage
    // comes in 1.3 s; after the mixing no hint follows.
    const float cabbage = 7.5f + 4 + 0.55f + 0.75f;
    rows.push_back({.name = "salad_21_stirrer", .reach = at(21), .hand = hand, .takeAt = on(&S::burgerScreen3Stir),
                    .shortAt = aside, .stepHint = stirrer(0), .dropAt = onto(520, 320, kStir), .dropped = tagged(&S::pan),
                    .nextHint = toPan(cabbage), .rest = rest(cabbage)});
    rows.push_back({.name = "salad_48_mixing_tool", .reach = at(48), .hand = hand, .takeAt = on(&S::useTool1),
                    .shortAt = aside, .stepHint = toPan(0), .dropAt = onto(530, 320, kMix),
                    .dropped = tagged(&S::useTool1), .nextHint = {}});
    return rows;
}

}  // namespace hand_rows
