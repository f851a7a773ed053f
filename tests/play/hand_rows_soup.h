// The soup's rows of the tutorial-hand table (play/hand_rows.h): every step
// at which a tool is taken, met once its hint shows, and the steps whose hint
// comes with the tool's own slide, caught while the tool still slides in.
#pragma once
#include <algorithm>
#include <vector>

#include "play/hand_rows.h"
#include "play/soup_script.h"

namespace hand_rows {

inline std::vector<Row> soupRows() {
    using S = SoupScene;
    // Design points by the soup's bowl mapping, and per axis.
    auto B = [](const Frame& scr, float x, float y) { return scr.bowlLiftWidthOrHeight(x, y); };
    auto A = [](const Frame& scr, float x, float y) { return scr.G(x, y); };
    // From launch to the step, played by the soup's script, met once its hint shows.
    auto at = [](int step) {
        return [step](test::Harness& h) -> Scene* {
            S* s = h.runLayer<S>();
            if (!s) return nullptr;
            soup_play::P play(h, s);
            soup_play::playUntil(play, step);
            return ::testing::Test::HasFailure() || s->stepIndex != step ? nullptr : s;
        };
    };
    // The same to the step before, played as its hint shows; then the step
    // met as soon as its tool, still sliding in, is within reach.
    auto sliding = [](int before, int step, wok::Sprite* S::*tool) {
        return [before, step, tool](test::Harness& h) -> Scene* {
            S* s = h.runLayer<S>();
            if (!s) return nullptr;
            soup_play::P play(h, s);
            soup_play::playUntil(play, before);
            for (const soup_play::ScriptRow& row : soup_play::script())
                if (row.step == before && row.act && !::testing::Test::HasFailure()) row.act(play, s);
            if (::testing::Test::HasFailure() || !play.waitFor(step, soup_play::inReach(play, tool))) return nullptr;
            return s->stepIndex == step && s->*tool && (s->*tool)->getNumberOfRunningActions() > 0 ? s : nullptr;
        };
    };
    auto hand = [](Scene* s) -> wok::Node* { return static_cast<S*>(s)->Hand; };
    auto centre = [](wok::Sprite* S::*f) {
        return [f](Scene* s, const Frame&) { return recipe_play::worldCentre(static_cast<S*>(s)->*f); };
    };
    auto point = [B](float x, float y) { return [B, x, y](Scene*, const Frame& scr) { return B(scr, x, y); }; };
    // The finger point that puts the probe, (ox, oy) design units from the
    // finger, on the centre of a target standing at bowl (x, y).
    auto probeOn = [B](float x, float y, float ox, float oy) {
        return [B, x, y, ox, oy](Scene*, const Frame& scr) { return B(scr, x, y) - Vec2(ox, oy) * scr.m; };
    };
    auto hint = [B](Vec2 a, Vec2 b, float within) {
        return [B, a, b, within](const Frame& scr) { return Hint{{{B(scr, a.x, a.y), B(scr, b.x, b.y)}}, within}; };
    };
    auto none = [](float within) { return [within](const Frame&) { return Hint{{}, within}; }; };
    // From the tool's stand at the right to the pan: the hint of every tool step.
    auto toPan = [hint](float within) { return hint({980, 220}, {610, 475}, within); };
    const Vec2 pan{567, 550};  // the drop zone over the pan
    auto shortRight = point(1050, 120);

    // Carried to the pan's drop zone, the probe (ox, oy) from the finger; the
    // next step's hint from the stand to the pan, `next` s after the drop.
    struct ToPan { const char* name; int step; wok::Sprite* S::*tool; Vec2 probe; float next; };
    const ToPan toThePan[] = {
        // The bottle pours 0.5 s after the drop for 4.1 s, leaves in 1.2 s;
        // the cabbage bowl slides in 0.9 s.
        {"soup_47_oil", S::kOil, &S::Oil_Bottle, {0, 50}, 0.5f + 4.1f + 1.2f + 0.9f},
        // A vegetable bowl tips over the pan; it leaves (1.1 s, the mushroom
        // 1.4 s) once the pieces have jumped (1.3 s) or the pan's own picture
        // has grown (3 s, garlic and mushroom 3.3 s); the next bowl (or the
        // stirring spoon) slides in 0.95 s.
        {"soup_48_cabbage", S::kCabbage, &S::Cabbage_Bowl, {-50, 35}, 1.3f + 1.1f + 0.95f},
        {"soup_50_carrot", S::kCarrot, &S::Carrot_Bowl, {-50, 35}, 1.3f + 1.1f + 0.95f},
        {"soup_52_green_chilli", S::kChilli, &S::Chilli_Bowl, {-50, 35}, 1.3f + 1.1f + 0.95f},
        {"soup_54_onion", S::kOnion, &S::Onion_Bowl, {-50, 35}, 3.0f + 1.1f + 0.95f},
        {"soup_256_garlic", S::kGarlic, &S::Garlic_Bowl, {-50, 35}, 3.3f + 1.1f + 0.95f},
        {"soup_260_mushroom", S::kMushroom, &S::Mushroom_Bowl, {-50, 35}, 3.3f + 1.4f + 0.95f},
        // The sauce grows in the pan (2.1 s), the bowl turns back and leaves
        // (1.1 s); the soy sauce bowl comes in 1 s.
        {"soup_58_chilli_sauce", S::kChilliSauce, &S::Chilli_Sauce_Bowl, {0, 75}, 2.1f + 1.1f + 1.0f},
        // The stream runs 1.1 s; 0.6 s later the spoon and the garam masala
        // bowl start, 0.6 s later still they move in, in 1 s.
        {"soup_60_soy_sauce", S::kSoySauce, &S::Soy_Sauce_Bowl, {0, 80}, 1.1f + 0.6f + 0.6f + 1.0f},
        // The spice grows in the pan (3 s); the spoon goes back (1 s), leaves
        // (0.8 s); the salt box comes in 1 s.
        {"soup_62_garam_masala_spoon", S::kGaramMasala, &S::Spoon, {-200, -60}, 3.0f + 1.0f + 0.8f + 1.0f},
    };
    std::vector<Row> rows;
    for (const ToPan& r : toThePan)
        rows.push_back({.name = r.name,
                        .reach = at(r.step),
                        .hand = hand,
                        .takeAt = centre(r.tool),
                        .shortAt = shortRight,
                        .stepHint = toPan(0),
                        .dropAt = probeOn(pan.x, pan.y, r.probe.x, r.probe.y),
                        .dropped = {},
                        .nextHint = toPan(r.next)});
    rows.insert(rows.end(), {
        // Stirred until the last frying stage, 6 s after the spoon first meets
        // the pan, sends the spoon away; the chilli sauce comes 1.3 s later, in 1 s.
        {.name = "soup_56_stirring_spoon",
         .reach = at(S::kSpoonPick),
         .hand = hand,
         .takeAt = centre(&S::Stir_Chamcho),
         .shortAt = shortRight,
         .stepHint = toPan(0),
         .dropAt = probeOn(450, 300, -100, -90),
         .dropped = {},
         .nextHint = toPan(1.3f + 1.0f),
         .stirFor = 8},
        // The salt grows in the pan (0.5 s, 3 s), the box leaves (0.9 s); the
        // cornflour pop-up shows the cup's hint when its box has closed (4.2 s).
        {.name = "soup_222_salt",
         .reach = at(S::kSalt),
         .hand = hand,
         .takeAt = centre(&S::Salt_Box),
         .shortAt = shortRight,
         .stepHint = toPan(0),
         .dropAt = probeOn(pan.x, pan.y, 0, 0),
         .dropped = {},
         .nextHint = hint({915, 365}, {192, 345}, 0.5f + 3.0f + 0.9f + 4.2f)},
        // Into the cornflour bowl: the cup pours and leaves (4 s), the spoon
        // comes (0.8 s). That step has no hint.
        {.name = "soup_124_water_cup",
         .reach = at(S::kWaterCup),
         .hand = hand,
         .takeAt = centre(&S::Water_Cup),
         .shortAt = shortRight,
         .stepHint = hint({915, 365}, {192, 345}, 0),
         .dropAt = probeOn(185, 360, 0, 80),
         .dropped = {},
         .nextHint = none(4.0f + 0.8f)},
        // The spoon's step has no hint. Stirred until the mix is made, 4.5 s
        // after the spoon first meets the bowl; the spoon leaves (0.8 s) and the
        // hand shows the cornflour bowl's way to the pan.
        {.name = "soup_127_cornflour_spoon",
         .reach = at(S::kFlourSpoon),
         .hand = hand,
         .takeAt = centre(&S::Stir_Chamcho),
         .shortAt = point(400, 600),
         .stepHint = none(3),
         .dropAt = probeOn(182, 315, -70, -60),
         .dropped = {},
         .nextHint = hint({180, 325}, {568, 510}, 0.8f),
         .stirFor = 6},
        // Into the pan: the bowl pours and leaves (4 s); the water cup comes
        // with a hand that starts hidden and shows after its first pass (2.2 s),
        // at the cup, per axis.
        {.name = "soup_130_cornflour_bowl",
         .reach = at(S::kFlourBowl),
         .hand = hand,
         .takeAt = centre(&S::Cornflour_Bowl),
         .shortAt = point(120, 120),
         .stepHint = hint({180, 325}, {568, 510}, 0),
         .dropAt = probeOn(568, 511, 80, 0),
         .dropped = {},
         .nextHint = [A, B](const Frame& scr) { return Hint{{{A(scr, 930, 235), B(scr, 580, 430)}}, 4.0f + 2.2f}; }},
        // Stirred once over the soup: 4.5 s later the spoon is sent away (1 s),
        // the stove leaves (1.5 s), the soup is served (2 s) with no hand.
        {.name = "soup_63_stirring_spoon_again",
         .reach = at(S::kSpoonPick2),
         .hand = hand,
         .takeAt = centre(&S::Stir_Chamcho),
         .shortAt = shortRight,
         .stepHint = hint({930, 235}, {580, 430}, 0),
         .dropAt = probeOn(450, 300, -100, -90),
         .dropped = {},
         .nextHint = none(1.0f + 1.5f + 2.0f),
         .stirFor = 6},
    });
    // The finger rests until the next hint is due, and no hand shows before it.
    for (Row& r : rows) {
        r.rest = std::max(kRest, r.nextHint(Frame(wok::Size(1136, 640))).within + 1.0f);
        r.nextOnTime = true;
    }

    // Caught as it slides in, before its hint is due: the hint comes when the
    // slide ends, under the finger, and shows after a let-go short. Dropped,
    // the hint started under the finger goes with its step: no hand shows
    // until the next step's hint is due.
    struct Sliding { const char* atRest; int before, step; wok::Sprite* S::*tool; };
    const Sliding caught[] = {
        {"soup_47_oil", S::kZoomKnob, S::kOil, &S::Oil_Bottle},
        {"soup_50_carrot", S::kCabbage, S::kCarrot, &S::Carrot_Bowl},
        {"soup_58_chilli_sauce", S::kSpoonPick, S::kChilliSauce, &S::Chilli_Sauce_Bowl},
        {"soup_60_soy_sauce", S::kChilliSauce, S::kSoySauce, &S::Soy_Sauce_Bowl},
        {"soup_222_salt", S::kGaramMasala, S::kSalt, &S::Salt_Box},
        // The spoon's pick opens the stirring at once: its hint, due when the
        // slide ends, is still the spoon's.
        {"soup_56_stirring_spoon", S::kMushroom, S::kSpoonPick, &S::Stir_Chamcho},
        {"soup_63_stirring_spoon_again", S::kPanWater, S::kSpoonPick2, &S::Stir_Chamcho},
    };
    for (const Sliding& c : caught) {
        Row r = *std::find_if(rows.begin(), rows.end(), [&c](const Row& x) { return x.name == c.atRest; });
        r.name += "_caught_sliding";
        r.reach = sliding(c.before, c.step, c.tool);
        r.rest = kRest;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace hand_rows
