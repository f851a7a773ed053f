// The chow mein's rows of the tutorial-hand table (play/hand_rows.h): the
// boiling in the first scene (decoration points D), the frying, the onion
// bowl's three pours, sauces and seasoning in the second (bowl points B).
#pragma once
#include <vector>

#include "play/chowmein_play.h"
#include "play/hand_rows.h"
#include "play/hand_rows_noodles.h"
#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"

namespace hand_rows {

namespace chowmein_rows {

using F = Showmain;
using M = ShowmainMasalo;
// The two scenes map as the noodles' do.
using noodles_rows::atB;
using noodles_rows::atD;
using noodles_rows::centre;
using noodles_rows::probeOnB;
using noodles_rows::probeOnD;
using noodles_rows::toolHint;
using noodles_rows::wayB;
using noodles_rows::wayD;

// A scene from its start, its script played until it invites `step`.
template <class S>
auto at(const std::vector<chowmein_play::Row<S>>& script, int step) {
    return [&script, step](test::Harness& h) -> Scene* {
        S* s = h.runLayer<S>();
        if (!s) return nullptr;
        chowmein_play::Play<S> play(h, s);
        chowmein_play::playUntil(play, script, step);
        return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
    };
}
inline auto firstAt(int step) { return at<F>(chowmein_play::firstScript(), step); }
inline auto secondAt(int step) { return at<M>(chowmein_play::secondScript(), step); }
// The script played until `before` invites the player, and `before` answered.
template <class S>
bool answered(chowmein_play::Play<S>& play, const std::vector<chowmein_play::Row<S>>& script, int before) {
    chowmein_play::playUntil(play, script, before);
    if (::testing::Test::HasFatalFailure()) return false;
    for (const auto& row : script)
        if (row.step == before) {
            row.act(play, play.scene());
            return true;
        }
    return false;
}

// The first scene, `before` answered, until `step` has opened with `tool` still
// sliding in but within reach (on the screen, touch on).
inline auto firstWhileSliding(int before, int step, wok::Sprite* F::*tool) {
    return [=](test::Harness& h) -> Scene* {
        F* s = h.runLayer<F>();
        if (!s) return nullptr;
        chowmein_play::Play<F> play(h, s);
        if (!answered(play, chowmein_play::firstScript(), before)) return nullptr;
        const bool caught = play.until([&] {
            wok::Sprite* t = s->*tool;
            return s->stepIndex == step && recipe_play::touchOn(s) && recipe_play::onScreen(h, t) &&
                   t->getNumberOfRunningActions() > 0;
        }, 6);
        return caught ? s : nullptr;
    };
}
// The second scene, `before` answered, `after` seconds after `step` opened (its tool still on its way in).
inline auto secondWhileSliding(int before, int step, float after) {
    return [=](test::Harness& h) -> Scene* {
        M* s = h.runLayer<M>();
        if (!s) return nullptr;
        chowmein_play::Play<M> play(h, s);
        if (!answered(play, chowmein_play::secondScript(), before) || !play.reach(step, 15)) return nullptr;
        play.wait(after);
        return s->stepIndex == step ? s : nullptr;
    };
}

template <class S>
wok::Node* handOf(Scene* s) {
    return static_cast<S*>(s)->Hand;
}

}  // namespace chowmein_rows

inline std::vector<Row> chowmeinRows() {
    using namespace chowmein_rows;
    const auto firstHand = handOf<F>, secondHand = handOf<M>;
    constexpr Vec2 kStir{-100, -90};
    return {
        // --- the first scene: each tap opens the drag and leaves the hint running
        // The cup pours and leaves in 5 s; the dish comes in 0.8 s.
        {.name = "chowmein_27_cup", .reach = firstAt(F::kCupDrag), .hand = firstHand,
         .takeAt = centre(&F::Cup_Back), .shortAt = atD(1000, 200), .stepHint = wayD(915, 360, 350, 490, 0),
         .dropAt = probeOnD(358, 485, {0, 80}), .nextHint = wayD(885, 230, 385, 445, 5.8f), .rest = 6.5f},
        // Caught on its way in, before its hint is due: the hint comes when the cup would have stood.
        {.name = "chowmein_27_cup_sliding", .reach = firstWhileSliding(F::kStoveKnob, F::kCupTap, &F::Cup_Back),
         .hand = firstHand, .takeAt = centre(&F::Cup_Back), .shortAt = atD(1000, 200),
         .stepHint = wayD(915, 360, 350, 490, 0), .dropAt = probeOnD(358, 485, {0, 80}),
         .nextHint = wayD(885, 230, 385, 445, 5.8f), .rest = 6.5f},
        // The noodles slide in 0.95 s, the clock runs 6 s, the pot and sieve come in 1.7 s.
        {.name = "chowmein_31_dish", .reach = firstAt(F::kDishDrag), .hand = firstHand,
         .takeAt = centre(&F::Noodles_Dish), .shortAt = atD(1000, 120), .stepHint = wayD(885, 230, 385, 445, 0),
         .dropAt = probeOnD(358, 485, {-50, 30}), .nextHint = wayD(385, 285, 765, 425, 8.7f), .rest = 9.5f},
        // The pan pours into the sieve; the scene then hands over without a hint.
        {.name = "chowmein_35_pan", .reach = firstAt(F::kPanDrag), .hand = firstHand,
         .takeAt = centre(&F::Pan_Back), .shortAt = atD(200, 120), .stepHint = wayD(385, 285, 765, 425, 0),
         .dropAt = probeOnD(770, 430, {170, -30})},

        // --- the second scene
        // The oil pours 0.5 + 4.1 s, the bottle leaves in 1.7 s, the paprika comes in 1 s.
        {.name = "chowmein_47_oil", .reach = secondAt(M::kOil), .hand = secondHand,
         .takeAt = centre(&M::Oil_Bottle), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 100}), .nextHint = toolHint(7.3f)},
        // Caught on its way in, before its hint is due: the hint comes when the bottle would have stood.
        {.name = "chowmein_47_oil_sliding", .reach = secondWhileSliding(M::kCloseUpKnob, M::kOil, 1.85f),
         .hand = secondHand, .takeAt = centre(&M::Oil_Bottle), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {0, 100}), .nextHint = toolHint(7.3f)},
        // 0.5 s, the bowl leaves in 1.2 s, the chilli comes in 0.7 s.
        {.name = "chowmein_48_paprika", .reach = secondAt(M::kPaprika), .hand = secondHand,
         .takeAt = centre(&M::Paprika_Bowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(2.4f)},
        {.name = "chowmein_48_paprika_sliding", .reach = secondWhileSliding(M::kOil, M::kPaprika, 0.8f),
         .hand = secondHand, .takeAt = centre(&M::Paprika_Bowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(2.4f)},
        // The last piece lands 1.3 s after the tip, the bowl leaves in 1.2 s, the onion comes in 0.8 s.
        {.name = "chowmein_52_chilli", .reach = secondAt(M::kChilli), .hand = secondHand,
         .takeAt = centre(&M::Chilli_Bowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.3f)},
        {.name = "chowmein_52_chilli_sliding", .reach = secondWhileSliding(M::kPaprika, M::kChilli, 0.55f),
         .hand = secondHand, .takeAt = centre(&M::Chilli_Bowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {-50, 35}), .nextHint = toolHint(3.3f)},
        // The onion bowl comes back for its three pours, none of them hinted.
        {.name = "chowmein_54_onion", .reach = secondAt(M::kOnion), .hand = secondHand,
         .takeAt = centre(&M::Onion_Bowl), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-50, 35})},
        {.name = "chowmein_54_onion_sliding", .reach = secondWhileSliding(M::kChilli, M::kOnion, 0.65f),
         .hand = secondHand, .takeAt = centre(&M::Onion_Bowl), .shortAt = atB(1050, 100),
         .stepHint = toolHint(0), .dropAt = probeOnB(567, 550, {-50, 35})},
        {.name = "chowmein_3002_onion_pour", .reach = secondAt(M::kOnionPour), .hand = secondHand,
         .takeAt = centre(&M::Onion_Bowl), .shortAt = atB(1050, 100), .dropAt = probeOnB(567, 550, {-50, 35})},
        {.name = "chowmein_3004_garlic_pour", .reach = secondAt(M::kGarlicPour), .hand = secondHand,
         .takeAt = centre(&M::Onion_Bowl), .shortAt = atB(1050, 100), .dropAt = probeOnB(567, 550, {-50, 35})},
        // 0.5 s, the bowl leaves in 1.1 s, the dish comes in 0.6 s.
        {.name = "chowmein_3007_carrot_pour", .reach = secondAt(M::kCarrotPour), .hand = secondHand,
         .takeAt = centre(&M::Onion_Bowl), .shortAt = atB(1050, 100), .dropAt = probeOnB(567, 550, {-50, 35}),
         .nextHint = wayB(185, 230, 580, 430, 2.2f)},
        // The tap on the dish opens its drag; its hint runs on. The dish tips and leaves in
        // 2.06 s, 1.2 s, the chilli sauce comes in 1 s.
        {.name = "chowmein_67_dish", .reach = secondAt(M::kNoodlesTap), .hand = secondHand,
         .takeAt = centre(&M::Noodles_Dish), .shortAt = atB(150, 80), .stepHint = wayB(185, 230, 580, 430, 0),
         .dropAt = probeOnB(567, 550, {100, 0}), .nextHint = toolHint(4.26f)},
        // 2.6 s of sauce, the spoon leaves in 0.8 s, the soy sauce comes in 1 s.
        {.name = "chowmein_58_chilli_sauce", .reach = secondAt(M::kChilliSauce), .hand = secondHand,
         .takeAt = centre(&M::Chilli_Sauce_Bottle), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {0, 140}), .nextHint = toolHint(4.4f)},
        // 2.6 s of sauce, 1 s, the spoon leaves in 0.8 s, the spice bowl comes in 1 s.
        {.name = "chowmein_60_soy_sauce", .reach = secondAt(M::kSoySauce), .hand = secondHand,
         .takeAt = centre(&M::Soy_Sauce_Bottle), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-30, 100}), .nextHint = toolHint(5.4f)},
        {.name = "chowmein_60_soy_sauce_sliding",
         .reach = secondWhileSliding(M::kChilliSauce, M::kSoySauce, 0.8f), .hand = secondHand,
         .takeAt = centre(&M::Soy_Sauce_Bottle), .shortAt = atB(1050, 100), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-30, 100}), .nextHint = toolHint(5.4f)},
        // The salt comes after the spice without a hint.
        {.name = "chowmein_62_spoon", .reach = secondAt(M::kSpice), .hand = secondHand,
         .takeAt = centre(&M::Spoon), .shortAt = atB(1050, 150), .stepHint = toolHint(0),
         .dropAt = probeOnB(567, 550, {-200, -60})},
        // The salt has no hint. It shakes 3.2 s and leaves in 1.8 s; the spoon comes in 0.5 + 1 s.
        {.name = "chowmein_2001_salt", .reach = secondAt(M::kSalt), .hand = secondHand,
         .takeAt = centre(&M::Salt_Bowl), .shortAt = atB(1050, 100), .dropAt = probeOnB(567, 550, {0, 100}),
         .nextHint = wayB(930, 235, 580, 430, 6.5f)},
        // The tap on the spoon opens the stirring; no hint follows it.
        {.name = "chowmein_64_stir_spoon", .reach = secondAt(M::kStirSpoon), .hand = secondHand,
         .takeAt = centre(&M::Stir_Chamcho), .shortAt = atB(1050, 100), .stepHint = wayB(930, 235, 580, 430, 0),
         .dropAt = probeOnB(565, 373, kStir),
         .dropped = [](Scene* s) { return static_cast<M*>(s)->Pan_Vinegar->getTag() == 2; }, .stirMoves = 30},
        // Caught on its way in: the hint of the spoon's own step comes when it would have stood.
        {.name = "chowmein_64_stir_spoon_sliding", .reach = secondWhileSliding(M::kSalt, M::kStirSpoon, 1.35f),
         .hand = secondHand, .takeAt = centre(&M::Stir_Chamcho), .shortAt = atB(1050, 100),
         .stepHint = wayB(930, 235, 580, 430, 0), .dropAt = probeOnB(565, 373, kStir),
         .dropped = [](Scene* s) { return static_cast<M*>(s)->Pan_Vinegar->getTag() == 2; }, .stirMoves = 30},
    };
}

}  // namespace hand_rows
