// The noodles' rows of the tutorial-hand table (play/hand_rows.h): the dough,
// the machine and the boiling in the first scene (decoration points D), the
// frying, sauces and seasoning in the second (bowl points B).
#pragma once
#include <vector>

#include "play/hand_rows.h"
#include "play/noodles_masalo_script.h"
#include "play/noodles_play.h"
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_masalo.h"

namespace hand_rows {

namespace noodles_rows {

using N = Noodles;
using M = NoodlesMasalo;

// The first scene places nearly everything by its decoration mapping, the second by its bowl mapping.
inline Vec2 D(const Frame& scr, float x, float y) { return scr.decorationLift90(x, y); }
inline Vec2 B(const Frame& scr, float x, float y) { return scr.bowlLiftWidth(x, y); }

// A design point (by the scene's mapping) as a row's finger point.
inline auto atD(float x, float y) { return [x, y](Scene*, const Frame& scr) { return D(scr, x, y); }; }
inline auto atB(float x, float y) { return [x, y](Scene*, const Frame& scr) { return B(scr, x, y); }; }
// The finger point that puts a probe carried at `offset` (design units) on the design point.
inline auto probeOnD(float x, float y, Vec2 offset) {
    return [=](Scene*, const Frame& scr) { return D(scr, x, y) - offset * scr.m; };
}
inline auto probeOnB(float x, float y, Vec2 offset) {
    return [=](Scene*, const Frame& scr) { return B(scr, x, y) - offset * scr.m; };
}
// A hint to and fro between two design points, `within` s after the row's moment.
inline auto wayD(float ax, float ay, float bx, float by, float within) {
    return [=](const Frame& scr) { return Hint{{{D(scr, ax, ay), D(scr, bx, by)}}, within}; };
}
inline auto wayB(float ax, float ay, float bx, float by, float within) {
    return [=](const Frame& scr) { return Hint{{{B(scr, ax, ay), B(scr, bx, by)}}, within}; };
}
// Every tool of the second scene is hinted from its stand to the pan.
inline auto toolHint(float within) { return wayB(980, 220, 610, 475, within); }

template <class S>
auto centre(wok::Sprite* S::*f) {
    return [f](Scene* s, const Frame&) { return recipe_play::worldCentre(static_cast<S*>(s)->*f); };
}

// The first scene from launch, the script played until it invites `step`
// (`before` earlier invitations of the same step played through first).
inline auto firstAt(int step, int before = 0, std::function<void(noodles_play::Play&, N*)> then = {}) {
    return [=](test::Harness& h) -> Scene* {
        N* s = h.runLayer<N>();
        if (!s) return nullptr;
        noodles_play::Play play(h);
        play.playTo(step);
        for (int k = 0; k < before && !::testing::Test::HasFatalFailure(); ++k) {
            play.playTo(step == N::kSpoonToFlour ? N::kSpoonfulToBowl : N::kSpoonToFlour);
            play.playTo(step);
        }
        if (::testing::Test::HasFatalFailure() || play.scene() != s) return nullptr;
        if (then) then(play, s);
        return ::testing::Test::HasFatalFailure() ? nullptr : s;
    };
}

// The first scene, `before` invited and answered, until `step` has opened with
// `tool` still sliding in but within reach (on the screen, touch on).
inline auto firstWhileSliding(int before, int step, wok::Sprite* N::*tool) {
    return [=](test::Harness& h) -> Scene* {
        N* s = h.runLayer<N>();
        if (!s) return nullptr;
        noodles_play::Play play(h);
        play.playTo(before);
        if (::testing::Test::HasFatalFailure() || play.scene() != s) return nullptr;
        for (const auto& act : noodles_play::script())
            if (act.waitsAt == before) {
                act.gesture(play, s);
                break;
            }
        const bool caught = play.until([&] {
            wok::Sprite* t = s->*tool;
            return s->stepIndex == step && recipe_play::touchOn(s) && play.onScreen(t) &&
                   t->getNumberOfRunningActions() > 0;
        }, 6);
        return caught ? s : nullptr;
    };
}

// The second scene from its start, played until it stands ready at `step`.
inline auto secondAt(int step) {
    return [step](test::Harness& h) -> Scene* {
        M* s = h.runLayer<M>();
        if (!s) return nullptr;
        noodles_masalo_play::Play play(h, s);
        play.playUntil(step);
        return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
    };
}
// The second scene, the step before `step` played, `after` seconds after `step` opened
// (its tool still on its way in).
inline auto secondWhileSliding(int before, int step, float after) {
    return [=](test::Harness& h) -> Scene* {
        M* s = h.runLayer<M>();
        if (!s) return nullptr;
        noodles_masalo_play::Play play(h, s);
        play.playUntil(before);
        if (::testing::Test::HasFatalFailure()) return nullptr;
        bool acted = false;
        for (const auto& row : noodles_masalo_play::script())
            if (row.step == before && row.act) {
                row.act(play, s);
                acted = true;
                break;
            }
        if (!acted || !play.reach(step, 15)) return nullptr;
        play.wait(after);
        return s->stepIndex == step ? s : nullptr;
    };
}

inline wok::Node* firstHand(Scene* s) { return static_cast<N*>(s)->hand; }
inline wok::Node* secondHand(Scene* s) { return static_cast<M*>(s)->tutorialHand; }

}  // namespace noodles_rows

inline std::vector<Row> noodlesRows() {
    using namespace noodles_rows;
    // The second scene's stirring: the probe lies (-100, -90) from the finger; the pan's zone.
    constexpr Vec2 kStir{-100, -90};
    const auto onPan = probeOnB(450, 300, kStir);
    return {
        // --- the first scene
        // The tap on the spoon leaves the spoon's hint running; the spoonful stays in the finger.
        {.name = "noodles_2_spoon", .reach = firstAt(N::kSpoonToFlour), .hand = firstHand, .takeAt = centre(&N::spoon),
         .shortAt = atD(700, 120), .stepHint = wayD(820, 235, 895, 445, 0),
         .dropAt = probeOnD(935, 345, {-170, -30}), .nextHint = wayD(873, 335, 485, 510, 0.6f), .nextAtLift = true},
        {.name = "noodles_3_spoonful", .reach = firstAt(N::kSpoonfulToBowl), .hand = firstHand, .takeAt = centre(&N::spoon),
         .shortAt = atD(800, 150), .stepHint = wayD(873, 335, 485, 510, 0),
         .dropAt = probeOnD(456, 517, {-80, -20}), .nextHint = wayD(570, 515, 960, 320, 2.7f)},
        // The second spoonful: the hint sent the spoon back without a tap.
        {.name = "noodles_2_spoon_again", .reach = firstAt(N::kSpoonToFlour, 1), .hand = firstHand, .takeAt = centre(&N::spoon),
         .shortAt = atD(800, 150), .stepHint = wayD(570, 515, 960, 320, 0),
         .dropAt = probeOnD(935, 345, {-170, -30}), .nextHint = wayD(873, 335, 485, 510, 0.6f), .nextAtLift = true},
        // 2.7 s of flour, then the bowls change in 1.1 s.
        {.name = "noodles_3_spoonful_again", .reach = firstAt(N::kSpoonfulToBowl, 1), .hand = firstHand, .takeAt = centre(&N::spoon),
         .shortAt = atD(800, 150), .stepHint = wayD(873, 335, 485, 510, 0),
         .dropAt = probeOnD(456, 517, {-80, -20}), .nextHint = wayD(875, 355, 470, 515, 3.8f)},
        // The salt shakes 2.7 s and leaves in 1.6 s; the egg box comes in 0.8 s.
        {.name = "noodles_7_salt", .reach = firstAt(N::kSaltDrag), .hand = firstHand, .takeAt = centre(&N::saltBowl),
         .shortAt = atD(800, 150), .stepHint = wayD(875, 355, 470, 515, 0),
         .dropAt = probeOnD(456, 517, {-80, -20}), .nextHint = wayD(815, 360, 755, 360, 5.1f)},
        // Caught on its way in, before its hint is due: the hint comes when the cup would have stood.
        {.name = "noodles_11_cup_sliding", .reach = firstWhileSliding(N::kEggTap, N::kCupTap, &N::waterCupBack),
         .hand = firstHand, .takeAt = centre(&N::waterCupBack), .shortAt = atD(800, 200),
         .stepHint = wayD(915, 360, 470, 535, 0), .dropAt = probeOnD(456, 517, {0, 80})},
        // The stirrer comes after the water without a hint.
        {.name = "noodles_11_cup", .reach = firstAt(N::kCupDrag), .hand = firstHand, .takeAt = centre(&N::waterCupBack),
         .shortAt = atD(800, 200), .stepHint = wayD(915, 360, 470, 535, 0),
         .dropAt = probeOnD(456, 517, {0, 80})},
        // Stirring: no hint of its own; once the dough is done the bowl moves aside and the
        // machine comes in 1.3 s.
        {.name = "noodles_14_stirrer", .reach = firstAt(N::kStirring), .hand = firstHand, .takeAt = centre(&N::stirrer),
         .shortAt = atD(1000, 150), .dropAt = probeOnD(468, 330, {-90, -60}),
         .nextHint = wayD(205, 335, 490, 305, 1.3f), .stirMoves = N::kDoughDone / N::kStirsPerMove + 10},
        // The ball out of the bowl may be carried onto the board; a finger put down on it
        // presses it instead, so the drag starts beside it.
        {.name = "noodles_201_ball",
         .reach = firstAt(N::kDoughOut, 0, [](noodles_play::Play& p, N* s) { p.tap(s->doughBowlDough); }),
         .hand = firstHand, .takeAt = atD(330, 100), .shortAt = atD(250, 150),
         .stepHint = wayD(400, 305, 460, 305, 0), .dropAt = atD(470, 335), .nextHint = wayD(400, 305, 460, 305, 0)},
        // The dough drops in 1.5 s, the machine makes noodles 1.4 s and 4.5 s, the stove comes in 1.1 s.
        {.name = "noodles_20_dough",
         .reach = firstAt(N::kDoughTap, 0, [](noodles_play::Play& p, N* s) { p.tap(s->doughMix); }),
         .hand = firstHand, .takeAt = centre(&N::doughMix), .shortAt = atD(300, 150),
         .stepHint = wayD(500, 250, 845, 425, 0), .dropAt = probeOnD(850, 415, {0, -60}),
         .nextHint = wayD(320, 160, 260, 160, 8.5f)},
        // The cup pours and leaves in 5 s; the dish comes in 0.8 s.
        {.name = "noodles_27_cup", .reach = firstAt(N::kPotCupDrag), .hand = firstHand, .takeAt = centre(&N::waterCupBack),
         .shortAt = atD(1000, 200), .stepHint = wayD(915, 360, 350, 490, 0),
         .dropAt = probeOnD(358, 485, {0, 80}), .nextHint = wayD(885, 230, 385, 445, 5.8f), .rest = 6.5f},
        {.name = "noodles_27_cup_sliding", .reach = firstWhileSliding(N::kStoveKnob, N::kPotCupTap, &N::waterCupBack),
         .hand = firstHand, .takeAt = centre(&N::waterCupBack), .shortAt = atD(1000, 200),
         .stepHint = wayD(915, 360, 350, 490, 0), .dropAt = probeOnD(358, 485, {0, 80}),
         .nextHint = wayD(885, 230, 385, 445, 5.8f), .rest = 6.5f},
        // The noodles slide in 0.95 s, the clock runs 6 s, the pot comes in 1.7 s.
        {.name = "noodles_31_dish", .reach = firstAt(N::kDishDrag), .hand = firstHand, .takeAt = centre(&N::noodleDish),
         .shortAt = atD(1000, 120), .stepHint = wayD(885, 230, 385, 445, 0),
         .dropAt = probeOnD(358, 485, {-50, 30}), .nextHint = wayD(385, 285, 765, 425, 8.7f), .rest = 9.5f},
        // The pot pours into the sifter; the scene then hands over without a hint.
        {.name = "noodles_35_pot", .reach = firstAt(N::kPotDrag), .hand = firstHand, .takeAt = centre(&N::panBack),
         .shortAt = atD(200, 120), .stepHint = wayD(385, 285, 765, 425, 0),
         .dropAt = probeOnD(770, 430, {170, -30})},

        // --- the second scene
        // The oil pours 0.5 + 4.1 s, the bottle leaves in 1.1 s, the bowl comes in 0.95 s.
        {.name = "noodles_47_oil", .reach = secondAt(M::kOil), .hand = secondHand, .takeAt = centre(&M::oilBottle),
         .shortAt = atB(1050, 100), .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {0, 50}),
         .nextHint = toolHint(6.65f), .quietFor = 6.6f},
        {.name = "noodles_47_oil_sliding", .reach = secondWhileSliding(M::kCloseUpKnob, M::kOil, 0.7f),
         .hand = secondHand, .takeAt = centre(&M::oilBottle), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 50}), .nextHint = toolHint(6.65f), .quietFor = 6.6f},
        // 0.5 s, the bowl leaves in 1.2 s and 0.5 s, the next comes in 0.95 s.
        {.name = "noodles_48_capsicum", .reach = secondAt(M::kCapsicum), .hand = secondHand,
         .takeAt = centre(&M::paprikaBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.15f)},
        // Caught on its way in, before its hint is due: the hint comes when the bowl would have stood.
        {.name = "noodles_48_capsicum_sliding", .reach = secondWhileSliding(M::kOil, M::kCapsicum, 0.75f),
         .hand = secondHand, .takeAt = centre(&M::paprikaBowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.15f)},
        // The last piece lands 1.3 s after the tip, then as the capsicum bowl.
        {.name = "noodles_52_green_chili", .reach = secondAt(M::kGreenChili), .hand = secondHand,
         .takeAt = centre(&M::greenChiliBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.95f)},
        {.name = "noodles_52_green_chili_sliding", .reach = secondWhileSliding(M::kCapsicum, M::kGreenChili, 0.75f),
         .hand = secondHand, .takeAt = centre(&M::greenChiliBowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.95f)},
        // The spatula comes in 0.65 s after the bowl has gone.
        {.name = "noodles_54_onion", .reach = secondAt(M::kOnion), .hand = secondHand,
         .takeAt = centre(&M::onionBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.65f)},
        {.name = "noodles_54_onion_sliding", .reach = secondWhileSliding(M::kGreenChili, M::kOnion, 0.75f),
         .hand = secondHand, .takeAt = centre(&M::onionBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.65f)},
        // The tap on the spatula opens the stirring, which has no hint of its own. Once it
        // reaches the pan the frying runs 3.7 s, the spatula leaves 1 s, the dish comes in 0.8 s.
        {.name = "noodles_57_spatula", .reach = secondAt(M::kSpatula), .hand = secondHand,
         .takeAt = centre(&M::spatula), .shortAt = atB(1050, 100), .stepHint = toolHint(0), .dropAt = onPan,
         .dropped = [](Scene* s) { return static_cast<M*>(s)->panContents->getTag() >= 3; },
         .nextHint = wayB(185, 230, 580, 430, 5.5f), .stirMoves = 30, .rest = 6.5f},
        // Caught on its way in: the hint of the spatula's own step comes when it would have stood.
        {.name = "noodles_57_spatula_sliding", .reach = secondWhileSliding(M::kOnion, M::kSpatula, 0.55f),
         .hand = secondHand, .takeAt = centre(&M::spatula), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = onPan, .dropped = [](Scene* s) { return static_cast<M*>(s)->panContents->getTag() >= 3; },
         .nextHint = wayB(185, 230, 580, 430, 5.5f), .stirMoves = 30, .rest = 6.5f},
        // The tap on the dish opens its drag; its hint runs on. 1.5 s, 0.9 s, the bottle in 1 s.
        {.name = "noodles_67_dish", .reach = secondAt(M::kNoodlesTap), .hand = secondHand,
         .takeAt = centre(&M::noodlesDish), .shortAt = atB(150, 80), .stepHint = wayB(185, 230, 580, 430, 0),
         .dropAt = probeOnB(567, 550, {100, 0}), .nextHint = toolHint(3.4f)},
        // 2.1 s of ketchup, the bottle leaves in 1.1 s, the soy sauce comes in 1 s.
        {.name = "noodles_58_ketchup", .reach = secondAt(M::kKetchup), .hand = secondHand,
         .takeAt = centre(&M::sauceBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 75}), .nextHint = toolHint(4.2f)},
        // 1.1 s of soy sauce, 0.5 s, the vinegar bowl comes in 0.8 s.
        {.name = "noodles_60_soy_sauce", .reach = secondAt(M::kSoySauce), .hand = secondHand,
         .takeAt = centre(&M::soySauceBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 80}), .nextHint = toolHint(2.4f), .quietFor = 2.35f},
        {.name = "noodles_60_soy_sauce_sliding", .reach = secondWhileSliding(M::kKetchup, M::kSoySauce, 0.8f),
         .hand = secondHand, .takeAt = centre(&M::soySauceBowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {0, 80}), .nextHint = toolHint(2.4f), .quietFor = 2.35f},
        // 3 s of vinegar, the spoon leaves in 0.8 s, the salt comes in 0.8 s.
        {.name = "noodles_62_spoon", .reach = secondAt(M::kVinegar), .hand = secondHand,
         .takeAt = centre(&M::spoon), .shortAt = atB(1050, 150), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-200, -60}), .nextHint = toolHint(4.6f)},
        // The tap on the salt opens its drag. It shakes 3.2 s and leaves in 1.8 s; the spatula comes in 1 s.
        {.name = "noodles_2001_salt", .reach = secondAt(M::kSalt), .hand = secondHand,
         .takeAt = centre(&M::saltBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 100}), .nextHint = wayB(930, 235, 580, 430, 6)},
        {.name = "noodles_2001_salt_sliding", .reach = secondWhileSliding(M::kVinegar, M::kSalt, 0.65f),
         .hand = secondHand, .takeAt = centre(&M::saltBowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 100}), .nextHint = wayB(930, 235, 580, 430, 6)},
        // The tap on the spatula opens the last stirring; no hint follows it.
        {.name = "noodles_64_spatula", .reach = secondAt(M::kSpatula2), .hand = secondHand,
         .takeAt = centre(&M::spatula), .shortAt = atB(1050, 100), .stepHint = wayB(930, 235, 580, 430, 0),
         .dropAt = onPan, .dropped = [](Scene* s) { return static_cast<M*>(s)->panVinegar->getTag() == 2; },
         .stirMoves = 30},
        {.name = "noodles_64_spatula_sliding", .reach = secondWhileSliding(M::kSalt, M::kSpatula2, 0.85f),
         .hand = secondHand, .takeAt = centre(&M::spatula), .shortAt = atB(1050, 100),
         .stepHint = wayB(930, 235, 580, 430, 0), .dropAt = onPan,
         .dropped = [](Scene* s) { return static_cast<M*>(s)->panVinegar->getTag() == 2; }, .stirMoves = 30},
    };
}

}  // namespace hand_rows
