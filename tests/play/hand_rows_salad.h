// The Chinese salad's rows of the tutorial-hand table (play/hand_rows.h):
// every container or tool the child takes, from the chilli oil to the mixing
// tool. The next hint's time after the drop is the drop's animation and the
// next container's way in (the spoon's dip, which keeps the spoon in the
// finger, gives its pour hint at the lift).
#pragma once
#include <string>
#include <vector>

#include "play/hand_rows_rice_salad.h"
#include "play/salad_script.h"

namespace hand_rows {

inline std::vector<Row> saladRows() {
    using S = FriedSalad;
    // Design points by the salad's cutting mapping.
    const RiceSaladRows<S, salad_play::Play> k{
        [](const Frame& scr, float x, float y) { return scr.cuttingLift100(x, y); }};
    const auto toPan = k.way(845, 325, 590, 445);    // from beside the pan into it
    const auto spoonUp = k.way(881, 205, 890, 340);  // from the spoon up to its bowl
    const auto stirrer = k.way(885, 335, 605, 365);  // from the stirrer into the pan
    // The pan's drop marker stands at (555, 470) for every container.
    auto pan = [&k](Vec2 offset) { return k.onto(555, 470, offset); };
    using salad_play::kDip;
    using salad_play::kMandarin;
    using salad_play::kTip;
    constexpr Vec2 kSoy{-30, 100}, kChilli{0, 140}, kStir{-150, -65}, kMix{-90, -70}, kShaker{0, 0};

    std::vector<Row> rows = {
        {.name = "salad_1_chilli_oil", .reach = k.at(S::kChilliOil), .hand = k.hand(),
         .takeAt = k.on(&S::chuiliOilBowl), .shortAt = k.aside(), .stepHint = toPan(0), .dropAt = pan(kChilli),
         .dropped = {}, .nextHint = spoonUp(4.4f), .rest = k.restPast(4.4f)},
    };
    // The spoon: taken beside its bowl, let go short of it, or dipped (and
    // then held, the pour hint waiting for the lift).
    for (int step : {S::kVinegarSpoon, S::kSesameOilSpoon, S::kSeedsSpoon})
        rows.push_back({.name = "salad_" + std::to_string(step) + "_spoon", .reach = k.at(step), .hand = k.hand(),
                        .takeAt = k.on(&S::spoon1), .shortAt = k.aside(), .stepHint = spoonUp(0),
                        .dropAt = k.onto(897, 327, kDip), .dropped = {}, .nextHint = toPan(0.55f), .nextAtLift = true});
    // The containers that follow, each taken where it waits and carried to the pan.
    struct Take {
        S::Step step;
        const char* name;
        wok::Sprite* S::*tool;
        float dx;
        Vec2 offset;
        float nextIn;  // the next hint after the drop
        const std::function<std::function<Hint(const Frame&)>(float)>& next;
    };
    const Take takes[] = {
        {S::kMandarin, "mandarin", &S::mandarinOrangeBowl, 90, kMandarin, 3 + 0.95f + 0.75f, toPan},
        {S::kSoySauce, "soy_sauce", &S::newNoodlesSoySouce, 0, kSoy, 1.75f + 1, toPan},
        {S::kSugar, "sugar", &S::bottleSuger, 0, kShaker, 0.65f + 2.2f + 1 + 1, toPan},
        {S::kCilantro, "cilantro", &S::choppedCilantroBowl, 90, kTip, 1.35f + 0.8f + 1, stirrer},
        {S::kCabbage, "cabbage", &S::cabbageCuttingBowl, 0, kTip, 1.35f + 0.55f + 0.75f, toPan},
        {S::kCarrot, "carrot", &S::carrotBowl, 0, kTip, 1.35f + 0.95f + 0.75f, toPan},
        {S::kOnion, "onion", &S::saladOnionBowl, 0, kTip, 1.35f + 0.95f + 0.75f, toPan},
        {S::kRedCabbage, "red_cabbage", &S::redCabbegeBowl, 0, kTip, 1.35f + 0.5f + 1, toPan},
        {S::kSpice, "spice", &S::pastaBowlChatMasala1, 130, kShaker, 0.5f + 2.2f + 0.75f, toPan},
        {S::kMandarinAgain, "mandarin_again", &S::mandarinOrangeBowl, 90, kMandarin, 3 + 0.7f + 0.75f, toPan},
        {S::kCilantroAgain, "cilantro_again", &S::choppedCilantroBowl, 0, kTip, 1.35f + 1 + 1, toPan},
        {S::kDressing, "dressing", &S::riceVinegarBowl, 90, kTip, 1.35f + 0.8f, toPan},
    };
    for (const Take& t : takes)
        rows.push_back({.name = "salad_" + std::to_string(t.step) + "_" + t.name, .reach = k.at(t.step),
                        .hand = k.hand(), .takeAt = k.on(t.tool, t.dx), .shortAt = k.aside(), .stepHint = toPan(0),
                        .dropAt = pan(t.offset), .dropped = {}, .nextHint = t.next(t.nextIn),
                        .rest = k.restPast(t.nextIn)});
    // The stirrer and the mixing tool work in the pan: the drop is their first
    // contact. The stirring ends 7.5 s on, the cover is up 4 s and the cabbage
    // comes in 1.3 s; after the mixing no hint follows.
    const float cabbage = 7.5f + 4 + 0.55f + 0.75f;
    rows.push_back({.name = "salad_21_stirrer", .reach = k.at(S::kStirrer), .hand = k.hand(),
                    .takeAt = k.on(&S::burgerScreen3Stir), .shortAt = k.aside(), .stepHint = stirrer(0),
                    .dropAt = k.onto(520, 320, kStir), .dropped = k.tagged(&S::pan), .nextHint = toPan(cabbage),
                    .rest = k.restPast(cabbage)});
    rows.push_back({.name = "salad_48_mixing_tool", .reach = k.at(S::kMixingTool), .hand = k.hand(),
                    .takeAt = k.on(&S::useTool1), .shortAt = k.aside(), .stepHint = toPan(0),
                    .dropAt = k.onto(530, 320, kMix), .dropped = k.tagged(&S::useTool1), .nextHint = {}});
    // Caught on its way in, before its hint is due (the pick moves the step
    // on at once, to a step the hand has no hint for): the hint of the step
    // it came for comes as it would have arrived (under the finger while it
    // is carried), and shows after a let-go short.
    struct OnItsWay {
        const char* atRest;
        S::Step before, step;  // played as the hand shows it until `before` is ready
        wok::Sprite* S::*tool;
    };
    const OnItsWay caught[] = {
        {"salad_13_mandarin", S::kSeedsPour, S::kMandarin, &S::mandarinOrangeBowl},
        {"salad_17_sugar", S::kSoySaucePour, S::kSugar, &S::bottleSuger},
        {"salad_28_carrot", S::kCabbageTip, S::kCarrot, &S::carrotBowl},
        {"salad_34_red_cabbage", S::kOnionTip, S::kRedCabbage, &S::redCabbegeBowl},
        {"salad_37_spice", S::kRedCabbageTip, S::kSpice, &S::pastaBowlChatMasala1},
        {"salad_45_dressing", S::kCilantroAgainTip, S::kDressing, &S::riceVinegarBowl},
        {"salad_48_mixing_tool", S::kDressingTip, S::kMixingTool, &S::useTool1},
    };
    const size_t atRest = rows.size();
    for (const OnItsWay& c : caught)
        for (size_t i = 0; i < atRest; ++i) {
            if (rows[i].name != c.atRest) continue;
            Row r = rows[i];
            r.name += "_on_its_way";
            r.reach = k.onItsWay(c.before, c.step, c.tool);
            rows.push_back(r);
        }
    return rows;
}

}  // namespace hand_rows
