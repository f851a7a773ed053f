// The fried rice's rows of the tutorial-hand table (play/hand_rows.h): every
// tool or bowl the child takes, from the whisk to the last mixing. The next
// hint's time after the drop is the drop's animation and the next item's way
// in; the whisk and the spatula work in the bowl or pan, their drop is the
// first contact. After the first mixing (the board) and after the rest of the
// rice no hint follows.
#pragma once
#include <string>
#include <vector>

#include "play/friedrice_script.h"
#include "play/hand_rows_rice_salad.h"

namespace hand_rows {

inline std::vector<Row> friedRiceRows() {
    using S = FriedRice;
    using HintIn = std::function<Hint(const Frame&)>;
    // Design points by the fried rice's decoration mapping.
    const RiceSaladRows<S, friedrice_play::Play> k{
        [](const Frame& scr, float x, float y) { return scr.decorationLift90(x, y); }};
    const auto toBowl = k.way(885, 335, 605, 365);   // the whisk or a shaker to the mixing bowl
    const auto knob = k.way(470, 145, 405, 145);     // the stove's knob
    const auto toPan = k.way(845, 325, 590, 445);    // a container beside the pan into it
    const auto spatula = k.way(560, 340, 495, 340);  // the spatula where it came in, for the omelette
    const auto cupOrRice = k.way(900, 340, 535, 465);
    const auto intoPan = k.way(930, 345, 530, 330);  // the spatula into the pan
    const auto again = k.way(845, 325, 520, 330);    // the spatula into the pan, later
    constexpr Vec2 kWhisk{-150, -65}, kShaker{0, 0}, kOil{0, 100}, kEggs{-150, 0}, kPour{-30, 100}, kRice{-80, 60},
        kMix{-90, -70}, kTip{-100, -10};

    struct Take {
        S::Step step;
        int nth;
        const char* name;
        wok::Sprite* S::*tool;
        float dx;
        HintIn stepHint;
        Vec2 marker, offset;       // where the drop is taken, the probe
        wok::Sprite* S::*workTag;  // the drop is this tag turning 2 (null: the step moving on)
        float nextIn;              // the next hint after the drop
        HintIn next;               // null: none follows
    };
    const float bowlIn = 1.35f + 0.95f + 0.75f;  // a tip, then the next bowl's way in
    const Take takes[] = {
        // Beaten 4.9 s; the whisk leaves 1.5 s as the salt comes in.
        {S::kWhisk, 1, "whisk", &S::burgerScreen3Stir, 60, toBowl(0), {573, 330}, kWhisk, &S::manchurianFlourBowl1,
         4.9f + 1.5f, toBowl(4.9f + 1.5f)},
        // Shaken 3.5 s; the next shaker (or the whisk) comes in.
        {S::kSalt, 1, "salt", &S::salt, 0,
         toBowl(0), {573, 330}, kShaker, nullptr, 3.5f + 0.5f + 1, toBowl(3.5f + 0.5f + 1)},
        {S::kGaramMasala, 1, "garam_masala", &S::pastaBowlChatMasala1, 135,
         toBowl(0), {573, 330}, kShaker, nullptr, 3.5f + 0.8f + 1, toBowl(3.5f + 0.8f + 1)},
        // Beaten again 3.5 s; the whisk leaves 1.5 s, the stove comes 1 s and waits 0.5 s.
        {S::kWhiskAgain, 1, "whisk_again", &S::burgerScreen3Stir, 60,
         toBowl(0), {573, 330}, kWhisk, &S::manchurianFlourBowl1, 3.5f + 1.5f + 1.5f, knob(3.5f + 1.5f + 1.5f)},
        // Poured 3 s; the mixing bowl comes back.
        {S::kPanAndOil, 1, "oil", &S::oil, 0,
         toPan(0), {575, 450}, kOil, nullptr, 3 + 0.95f + 0.75f, toPan(3 + 0.95f + 0.75f)},
        // Poured 3.1 s, fried 4 s; the spatula comes in 0.8 s.
        {S::kPanAndOil, 2, "egg_mixture", &S::manchurianFlourBowl1, 110,
         toPan(0), {555, 470}, kEggs, nullptr, 3.1f + 4 + 0.8f, spatula(3.1f + 4 + 0.8f)},
        // Poured 3.15 s; the rice comes in 1 s.
        {S::kWaterCup, 1, "water", &S::cup2_0, 0,
         cupOrRice(0), {590, 470}, kPour, nullptr, 3.15f + 1, cupOrRice(3.15f + 1)},
        // Tipped 3 s; the spatula comes in 0.8 s.
        {S::kRiceBowl, 1, "boiled_rice", &S::boilRiceBowl, 0,
         cupOrRice(0), {590, 470}, kRice, nullptr, 3 + 0.8f, intoPan(3 + 0.8f)},
        // The board follows, with no hint.
        {S::kRiceSpatula, 1, "spatula", &S::useTool1, 0, intoPan(0), {520, 320}, kMix, &S::useTool1, 0, nullptr},
        {S::kOilAgain, 1, "oil_again", &S::oil, 0,
         toPan(0), {575, 450}, kOil, nullptr, 3 + 0.95f + 0.75f, toPan(3 + 0.95f + 0.75f)},
        {S::kMeat, 1, "meat", &S::meatBowalBowlFront, 0, toPan(0), {555, 470}, kTip, nullptr, bowlIn, toPan(bowlIn)},
        {S::kVegetables, 1, "carrot_pea_corn", &S::carrotPeaCornBowl, 0,
         toPan(0), {555, 470}, kTip, nullptr, bowlIn, toPan(bowlIn)},
        {S::kOmelettePieces, 1, "omelette", &S::eggBowal1Bowl, 0,
         toPan(0), {555, 470}, kTip, nullptr, bowlIn, toPan(bowlIn)},
        {S::kOnion, 1, "onion", &S::soupBowlOnionBowl, 0, toPan(0), {555, 470}, kTip, nullptr, bowlIn, toPan(bowlIn)},
        {S::kCilantro, 1, "cilantro", &S::burgerScreen7IconItem3Bowl, 0,
         toPan(0), {555, 470}, kTip, nullptr, bowlIn, toPan(bowlIn)},
        // Poured 1.75 s; the spatula comes in 0.75 s.
        {S::kSoySauce, 1, "soy_sauce", &S::newNoodlesSoySouce, 0, toPan(0), {555, 470}, kPour, nullptr, 1.75f + 0.75f,
         again(1.75f + 0.75f)},
        // Mixed 7 s; the rice bowl comes back.
        {S::kSpatula, 1, "spatula_again", &S::useTool1, 0, again(0), {520, 320}, kMix, &S::useTool1, 7 + 0.95f + 0.75f,
         toPan(7 + 0.95f + 0.75f)},
        // The last spatula comes with no hint, and none follows.
        {S::kRestOfRice, 1, "rest_of_the_rice", &S::boilRiceBowl, 90, toPan(0), {575, 450}, kTip, nullptr, 0, nullptr},
        {S::kLastSpatula, 1, "last_spatula", &S::useTool1, 0, nullptr, {520, 320}, kMix, &S::useTool1, 0, nullptr},
    };
    std::vector<Row> rows;
    for (const Take& t : takes)
        rows.push_back({.name = "friedrice_" + std::to_string(t.step) + "_" + t.name, .reach = k.at(t.step, t.nth),
                        .hand = k.hand(), .takeAt = k.on(t.tool, t.dx), .shortAt = k.aside(), .stepHint = t.stepHint,
                        .dropAt = k.onto(t.marker.x, t.marker.y, t.offset),
                        .dropped = t.workTag ? k.tagged(t.workTag) : std::function<bool(Scene*)>{},
                        .nextHint = t.next, .rest = k.restPast(t.nextIn)});
    // Caught on its way in, before its hint is due (the pick moves the step
    // on at once): the hint of the step it came for comes as it would have
    // arrived (under the finger while it is carried), and shows after a
    // let-go short. The oil caught at 15 gets the hint of 2000, the step its
    // pick moves to.
    struct OnItsWay {
        const char* atRest;
        S::Step before;  // played as the hand shows it until this step is ready
    };
    const OnItsWay caught[] = {
        {"friedrice_7_garam_masala", S::kSaltShake},
        {"friedrice_10_whisk_again", S::kGaramMasalaShake},
        {"friedrice_15_oil", S::kKnobCloseUp},
        {"friedrice_15_egg_mixture", S::kOilPour},
        {"friedrice_24_boiled_rice", S::kWaterPour},
        {"friedrice_34_oil_again", S::kKnobCloseUpAgain},
        {"friedrice_35_meat", S::kOilPourAgain},
        {"friedrice_38_carrot_pea_corn", S::kMeatTip},
        {"friedrice_44_omelette", S::kVegetablesTip},
        {"friedrice_47_onion", S::kOmelettePiecesTip},
        {"friedrice_50_cilantro", S::kOnionTip},
        {"friedrice_55_soy_sauce", S::kCilantroTip},
        {"friedrice_58_spatula_again", S::kSoySaucePour},
        {"friedrice_60_rest_of_the_rice", S::kMixing},
    };
    const size_t atRest = rows.size();  // one row a take, in the order of `takes`
    for (const OnItsWay& c : caught)
        for (size_t i = 0; i < atRest; ++i) {
            if (rows[i].name != c.atRest) continue;
            const Take& t = takes[i];
            Row r = rows[i];
            r.name += "_on_its_way";
            r.reach = k.onItsWay(c.before, t.step, t.tool);
            if (t.tool == &S::oil && t.step == S::kPanAndOil) r.stepHint = k.way(945, 325, 590, 445)(0);
            rows.push_back(r);
        }
    return rows;
}

}  // namespace hand_rows
