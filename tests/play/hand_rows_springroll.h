// The spring roll's rows of the tutorial-hand table (play/hand_rows.h): every
// step at which a tool is taken, from the flour to the frying tool, and the
// tools caught on their way in by the touch that opens their carry.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "play/hand_rows.h"
#include "play/springroll_script.h"
#include "shell/scene_manager.h"

namespace hand_rows {

namespace springroll_rows {

using S = SpringRoll;
using Field = wok::Sprite* S::*;
using springroll_play::kBowl, springroll_play::kFlour, springroll_play::kKnead, springroll_play::kNone,
    springroll_play::kOil, springroll_play::kSauce, springroll_play::kSoy, springroll_play::kSpice, springroll_play::kStir;

// Design points by the bowl placement and by the layout placement.
inline Vec2 B(const Frame& scr, float x, float y) { return scr.bowlLiftWidthOrHeight(x, y); }
inline Vec2 L(const Frame& scr, float x, float y) { return scr.G(x, y); }

// A fresh scene played by the script up to the step: until it has opened (its hand
// shown, or its tool at rest), or only until it is set (`reachOnly`).
inline S* playTo(test::Harness& h, int step, bool reachOnly) {
    SceneManager::OnSpringRoll();
    h.step(1);
    S* s = h.layerAs<S>();
    if (!s) return nullptr;
    springroll_play::Play play(h, s);
    springroll_play::PlayUntil(play, springroll_play::Pace::Hinted, {.until = step, .reachOnly = reachOnly});
    return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
}
inline auto at(int step) {
    return [step](test::Harness& h) -> Scene* { return playTo(h, step, false); };
}
// Met as soon as the step's tool, still on its way in, is in reach.
inline auto sliding(int step, Field tool) {
    return [step, tool](test::Harness& h) -> Scene* {
        S* s = playTo(h, step, true);
        if (!s) return nullptr;
        springroll_play::Play play(h, s);
        const wok::Sprite* t = s->*tool;
        auto inReach = [&] { return play.touchOn() && springroll_play::InWindow(h, play.centreOf(t)); };
        return play.until(inReach, 3) && t->getNumberOfRunningActions() > 0 ? s : nullptr;
    };
}
inline wok::Node* hand(Scene* s) { return static_cast<S*>(s)->hand; }
inline auto centre(Field f) {
    return [f](Scene* s, const Frame&) { return recipe_play::worldCentre(static_cast<S*>(s)->*f); };
}
inline auto bowl(float x, float y) {
    return [x, y](Scene*, const Frame& scr) { return B(scr, x, y); };
}
// The finger point that puts the probe (offset design units from the finger) on a zone's bowl point.
inline auto onto(float x, float y, Vec2 offset) {
    return [x, y, offset](Scene*, const Frame& scr) { return B(scr, x - offset.x, y - offset.y); };
}
// A hand to and fro between two bowl points, `within` seconds on.
inline auto loop(float ax, float ay, float bx, float by, float within) {
    return [=](const Frame& scr) { return Hint{{{B(scr, ax, ay), B(scr, bx, by)}}, within}; };
}
inline auto tag(Field f, int atLeast) {
    return [f, atLeast](Scene* s) { return (static_cast<S*>(s)->*f)->getTag() >= atLeast; };
}
inline bool carried(Scene* s) { return static_cast<S*>(s)->dragItem == 0; }

// The hints, as the steps point them (the pan steps share one way).
inline auto toPan(float within) { return loop(980, 220, 610, 475, within); }
inline auto roll2(float within) { return loop(567, 180, 567, 320, within); }

// The dough and the wrapper.
inline std::vector<Row> doughRows() {
    return {
        // The flour, from the mixing bowl to the flour; the cup's hint shows once its first move is made.
        {.name = "springroll_111_flour",
         .reach = at(S::kFlour),
         .hand = hand,
         .takeAt = centre(&S::pastaBowlChatMasala),
         .shortAt = bowl(800, 300),
         .stepHint = [](const Frame& scr) { return Hint{{{B(scr, 580, 530), L(scr, 930, 335)}}, 0}; },
         .dropAt = onto(590, 465, kFlour),
         .nextHint = [](const Frame& scr) { return Hint{{{B(scr, 580, 430), L(scr, 930, 235)}}, 0.5f + 2 + 1.5f + 1.1f}; }},
        // The kneading spoon: the kneading ends the step 2.6 s after it begins; the next button has no hand.
        {.name = "springroll_112_spoon",
         .reach = at(S::kKnead),
         .hand = hand,
         .takeAt = centre(&S::useTool1),
         .shortAt = bowl(800, 250),
         .stepHint = loop(580, 430, 930, 235, 0),
         .dropAt = onto(558, 360, kKnead),
         .dropped = tag(&S::springRollMix1, 4)},
        {.name = "springroll_114_dough",
         .reach = at(S::kDoughOnBoard),
         .hand = hand,
         .takeAt = centre(&S::rollingFlour1),
         .shortAt = bowl(800, 300),
         .stepHint = loop(970, 450, 590, 220, 0),
         .dropAt = bowl(569, 282),
         .nextHint = loop(170, 250, 567, 162, 0)},
        // The pin's first stroke ends with the finger wherever it lifts: the second stroke's hand 0.1 s on.
        {.name = "springroll_115_pin",
         .reach = at(S::kFirstStroke),
         .hand = hand,
         .takeAt = centre(&S::rorring01),
         .shortAt = bowl(330, 330),
         .stepHint = roll2(0.1f),
         .dropAt = bowl(569, 282),
         .nextHint = roll2(0.1f),
         .nextAtLift = true,
         .liftEndsStep = true},
        // The second stroke: any finger moves the pin; the dough is rolled 4 s, the plate comes 1 s.
        {.name = "springroll_116_pin",
         .reach = at(S::kSecondStroke),
         .hand = hand,
         .takeAt = bowl(150, 150),
         .shortAt = bowl(300, 150),
         .stepHint = roll2(0),
         .dropAt = bowl(569, 282),
         .dropped = tag(&S::rollingFlour1, 4),
         .nextHint = loop(577, 244, 1005, 420, 4 + 1)},
        // The sheet onto the plate: the stove waits 0.5 s and slides 1 s, its knob's hand then.
        {.name = "springroll_117_sheet",
         .reach = at(S::kSheetToPlate),
         .hand = hand,
         .takeAt = centre(&S::rollingFlour1),
         .shortAt = bowl(800, 300),
         .stepHint = loop(577, 244, 1005, 420, 0),
         .dropAt = bowl(990, 490),
         .nextHint = loop(520, 170, 460, 170, 1.5f)},
        {.name = "springroll_120_sheet",
         .reach = at(S::kSheetOnGriddle),
         .hand = hand,
         .takeAt = centre(&S::rollingFlour1),
         .shortAt = bowl(800, 300),
         .stepHint = loop(1010, 443, 534, 325, 0),
         .dropAt = bowl(516, 377),
         .nextHint = loop(534, 325, 1010, 443, 2.5f)},
        // Back onto the plate: it leaves in 1.65 s into the pop-up, whose follow-up 2 s on brings the stove in 1.7 s.
        {.name = "springroll_121_sheet",
         .reach = at(S::kWrapperOffGriddle),
         .hand = hand,
         .takeAt = centre(&S::rollingFlour1),
         .shortAt = bowl(750, 250),
         .stepHint = loop(534, 325, 1010, 443, 0),
         .dropAt = bowl(990, 490),
         .nextHint = loop(520, 170, 460, 170, 0.7f + 0.95f + 2 + 0.5f + 1.2f)},
    };
}

// The oil, the vegetable bowls and the stirring.
inline std::vector<Row> panRows() {
    std::vector<Row> rows = {
        // The oil: poured 0.5 s on for 2.6 s, the bottle leaves in 0.9 s, the cabbage bowl slides 0.8 s.
        {.name = "springroll_47_oil",
         .reach = at(S::kOil),
         .hand = hand,
         .takeAt = centre(&S::oil_B),
         .shortAt = bowl(850, 300),
         .stepHint = toPan(0),
         .dropAt = onto(567, 550, kOil),
         .nextHint = toPan(0.5f + 2.6f + 0.9f + 0.8f)},
    };
    // The vegetable bowls: the last piece lands 1.3 s on, the bowl leaves in 1.2 s, the next slides 0.9 s.
    const struct {
        int step;
        Field bowl;
        const char* name;
    } bowls[] = {{S::kCabbage, &S::hotDogBowl111_G, "cabbage"},
                 {S::kCarrot, &S::hotDogBowl111_H, "carrot"},
                 {S::kChilli, &S::hotDogBowl111_E, "chilli"},
                 {S::kOnion, &S::hotDogBowl111_F, "onion"}};
    for (const auto& b : bowls)
        rows.push_back({.name = "springroll_" + std::to_string(b.step) + "_" + b.name,
                        .reach = at(b.step),
                        .hand = hand,
                        .takeAt = centre(b.bowl),
                        .shortAt = bowl(850, 250),
                        .stepHint = toPan(0),
                        .dropAt = onto(567, 550, kBowl),
                        .nextHint = toPan(1.3f + 1.2f + 0.9f)});
    // The stirring spoon: the tap takes it (the stirring step); the frying stages end 4.5 s after it reaches
    // the pan, the sauce comes 1.4 s later and slides 1 s.
    rows.push_back({.name = "springroll_56_spoon",
                    .reach = at(S::kStirSpoon),
                    .hand = hand,
                    .takeAt = centre(&S::useTool1_C),
                    .shortAt = bowl(850, 300),
                    .stepHint = toPan(0),
                    .dropAt = onto(450, 300, kStir),
                    .dropped = tag(&S::springPan2Oil1, 3),
                    .nextHint = toPan(4.5f + 1.4f + 1)});
    return rows;
}

// The sauces, the seasoning and the last stir.
inline std::vector<Row> seasoningRows() {
    return {
        // The sauce: poured 2.1 s, the bottle leaves in 1.1 s, the soy sauce slides 1 s.
        {.name = "springroll_58_sauce",
         .reach = at(S::kSauce),
         .hand = hand,
         .takeAt = centre(&S::hotDogBowl111_D),
         .shortAt = bowl(850, 300),
         .stepHint = toPan(0),
         .dropAt = onto(567, 550, kSauce),
         .nextHint = toPan(0.1f + 2 + 0.1f + 1 + 1)},
        // The soy sauce: poured 1.1 s, 0.5 s on the masala bowl slides 1 s.
        {.name = "springroll_60_soy_sauce",
         .reach = at(S::kSoySauce),
         .hand = hand,
         .takeAt = centre(&S::hotDogBowl111_B),
         .shortAt = bowl(850, 300),
         .stepHint = toPan(0),
         .dropAt = onto(567, 550, kSoy),
         .nextHint = toPan(1.1f + 0.5f + 1)},
        // The masala spoon; the salt that follows has no hand.
        {.name = "springroll_62_spoon",
         .reach = at(S::kGaramMasala),
         .hand = hand,
         .takeAt = centre(&S::spoon1),
         .shortAt = bowl(1000, 450),
         .stepHint = toPan(0),
         .dropAt = onto(567, 550, kSpice)},
        // The salt has no hand; the stirring spoon's comes 3.5 + 1.3 s on, after its 0.5 s wait and 1 s slide.
        {.name = "springroll_222_salt",
         .reach = at(S::kSalt),
         .hand = hand,
         .takeAt = centre(&S::salt),
         .shortAt = bowl(850, 300),
         .dropAt = onto(567, 550, kNone),
         .nextHint = loop(930, 235, 580, 430, 0.5f + 3 + 0.1f + 0.6f + 0.6f + 0.5f + 1)},
        // The last stir: the stirring ends 4.5 s after the spoon reaches the pan, the spoon leaves in
        // 1 s and the filling bowl slides 1 s.
        {.name = "springroll_63_spoon",
         .reach = at(S::kStirSpoonAgain),
         .hand = hand,
         .takeAt = centre(&S::useTool1_C),
         .shortAt = bowl(850, 300),
         .stepHint = loop(930, 235, 580, 430, 0),
         .dropAt = onto(450, 300, kStir),
         .dropped = tag(&S::dummy11_B, 4),
         .nextHint = loop(980, 206, 585, 357, 4.5f + 1 + 1)},
    };
}

// The filling, the rolling up and the frying.
inline std::vector<Row> fillingRows() {
    std::vector<Row> rows;
    // The filling: three spoonfuls, each filled in the pan and put in the bowl. A fill hands the
    // hand on 1.5 s later; a put 0.5 or 0.6 s on empties the spoon, whose next fill's hand comes
    // 0.6 + 1.5 s after; the third leads through 2.45 s of clearing and the 5 s cover to the plate's 1.8 s.
    const float putToNext[3] = {0.5f + 0.6f + 1.5f, 0.6f + 0.6f + 1.5f, 0.6f + 0.6f + 2.45f + 5 + 0.85f + 0.95f};
    const int fills[3] = {S::kFill1, S::kFill2, S::kFill3}, puts[3] = {S::kPut1, S::kPut2, S::kPut3};
    for (int k = 0; k < 3; ++k) {
        const int fill = fills[k], put = puts[k];
        rows.push_back({.name = "springroll_" + std::to_string(fill) + "_fill",
                        .reach = at(fill),
                        .hand = hand,
                        .takeAt = centre(&S::useTool1_B),
                        .shortAt = bowl(900, 250),
                        .stepHint = loop(980, 206, 585, 357, 0),
                        .dropAt = onto(550, 390, kStir),
                        .nextHint = loop(585, 357, 980, 206, 0.5f + 1)});
        rows.push_back({.name = "springroll_" + std::to_string(put) + "_put",
                        .reach = at(put),
                        .hand = hand,
                        .takeAt = centre(&S::useTool1_B),
                        .shortAt = bowl(750, 550),
                        .stepHint = loop(585, 357, 980, 206, 0),
                        .dropAt = onto(990, 260, kStir),
                        .dropped = carried,
                        .nextHint = k < 2 ? loop(980, 206, 585, 357, putToNext[k])
                                          : loop(1000, 460, 512, 323, putToNext[k])});
    }
    std::vector<Row> last = {
        // The wrapper onto the cloth: the filling bowl waits 1 s and slides 0.8 s.
        {.name = "springroll_132_wrapper",
         .reach = at(S::kWrapperOnCloth),
         .hand = hand,
         .takeAt = centre(&S::rollingFlour1),
         .shortAt = bowl(800, 300),
         .stepHint = loop(1000, 460, 512, 323, 0),
         .dropAt = bowl(525, 360),
         .dropped = carried,
         .nextHint = loop(1000, 250, 510, 320, 1 + 0.8f)},
        {.name = "springroll_134_spoonful",
         .reach = at(S::kSpoonful1),
         .hand = hand,
         .takeAt = centre(&S::useTool1_B),
         .shortAt = bowl(900, 250),
         .stepHint = loop(1000, 250, 510, 320, 0),
         .dropAt = onto(525, 360, kStir),
         .dropped = carried,
         .nextHint = loop(1000, 250, 510, 320, 0.5f + 0.3f + 0.7f)},
        // The last spoonful: the spoon and bowls leave in 1.2 s and the hand pulses on the wrapper.
        {.name = "springroll_136_spoonful",
         .reach = at(S::kSpoonful2),
         .hand = hand,
         .takeAt = centre(&S::useTool1_B),
         .shortAt = bowl(900, 250),
         .stepHint = loop(1000, 250, 510, 320, 0),
         .dropAt = onto(525, 360, kStir),
         .dropped = carried,
         .nextHint = loop(510, 254, 510, 254, 0.5f + 1 + 0.6f + 0.6f)},
        // The rolls (the pick makes the scene busy): fried 0.8 + 4 + 5 s, the tool 1 s on slides 0.7 s.
        {.name = "springroll_75_rolls",
         .reach = at(S::kRollsToPan),
         .hand = hand,
         .takeAt = centre(&S::springOnPan_B),
         .shortAt = bowl(850, 520),
         .stepHint = loop(925, 300, 562, 433, 0),
         .dropAt = bowl(514, 361),
         .dropped = carried,
         .nextHint = loop(168, 180, 536, 327, 0.8f + 4 + 5 + 1 + 0.7f)},
        {.name = "springroll_76_tool",
         .reach = at(S::kFryingTool),
         .hand = hand,
         .takeAt = centre(&S::springTool1),
         .shortAt = bowl(250, 450),
         .stepHint = loop(168, 180, 536, 327, 0),
         .dropAt = bowl(520, 355),
         .nextHint = loop(536, 327, 993, 300, 0.5f)},
    };
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

// Caught on its way in by the touch that opens its carry (the stirring spoon's tap moves
// the step on, the rolls' pick makes the scene busy), before the arrival's hint is due:
// the hint comes when the tool would have stood, and shows after a let-go short.
inline std::vector<Row> caughtRows(const std::vector<Row>& played) {
    std::vector<Row> rows;
    const struct {
        const char* atRest;
        int step;
        Field tool;
    } caught[] = {{"springroll_56_spoon", S::kStirSpoon, &S::useTool1_C},
                  {"springroll_63_spoon", S::kStirSpoonAgain, &S::useTool1_C},
                  {"springroll_75_rolls", S::kRollsToPan, &S::springOnPan_B}};
    for (const auto& c : caught) {
        Row r = *std::find_if(played.begin(), played.end(), [&c](const Row& x) { return x.name == c.atRest; });
        r.name += "_caught_sliding";
        r.reach = sliding(c.step, c.tool);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace springroll_rows

inline std::vector<Row> springRollRows() {
    using namespace springroll_rows;
    std::vector<Row> rows = doughRows();
    for (const std::vector<Row>& more : {panRows(), seasoningRows(), fillingRows()}) rows.insert(rows.end(), more.begin(), more.end());
    const std::vector<Row> caught = caughtRows(rows);
    rows.insert(rows.end(), caught.begin(), caught.end());
    return rows;
}

}  // namespace hand_rows
