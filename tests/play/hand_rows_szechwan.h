// The Szechwan chilli chicken's rows of the tutorial-hand table
// (play/hand_rows.h): the seasoning bowl's five ingredients and its spoon, and
// every tool the chilli chicken scene hands the finger.
//
// Some rows take their tool as soon as it answers, before its hint is due (an
// ingredient that has slid in, the ladle back upright): the hint still comes,
// though the finger has caught the tool. The others take it once the hand
// shows. A row whose next hint comes later than the finger's usual rest keeps
// the finger down past it.
#pragma once
#include <vector>

#include "play/hand_rows.h"
#include "play/szechwan_play.h"

namespace hand_rows {

namespace szechwan_detail {
// From the scene's start, played by `play` (one of the scene's plays) until `step` opens.
template <class S, class P>
std::function<Scene*(test::Harness&)> reach(int step, szechwan_play::Touching t, P play) {
    return [step, t, play](test::Harness& h) -> Scene* {
        S* s = h.runLayer<S>();
        if (!s) return nullptr;
        szechwan_play::Play<S> p(h, s);
        play(p, t, step);
        return ::testing::Test::HasFailure() || s->stepIndex != step ? nullptr : s;
    };
}
}  // namespace szechwan_detail

inline std::vector<Row> szechwanRows() {
    using Z = Szechun;
    using C = SzechunChilliChicken;
    using szechwan_play::Touching;
    // The bowl and compass placements (shifted by 550 and 568 on wide windows, lifted 70 on windows 1024 or 2048 wide, or 768 or 1536 high).
    auto B = [](const Frame& scr, float x, float y) { return scr.bowlLiftWidthOrHeight(x, y); };
    auto K = [](const Frame& scr, float x, float y) { return scr.compassLift70(x, y); };
    auto bowlAt = [](int step, Touching t) {
        return szechwan_detail::reach<Z>(step, t, [](szechwan_play::Play<Z>& p, Touching t, int at) {
            szechwan_play::PlaySeasoningBowl(p, t, at);
        });
    };
    auto chickenAt = [](int step, Touching t) {
        return szechwan_detail::reach<C>(step, t, [](szechwan_play::Play<C>& p, Touching t, int at) {
            szechwan_play::PlayChilliChicken(p, t, at);
        });
    };
    auto bowlHand = [](Scene* s) -> wok::Node* { return static_cast<Z*>(s)->hand; };
    auto chickenHand = [](Scene* s) -> wok::Node* { return static_cast<C*>(s)->hand; };
    auto centreZ = [](wok::Sprite* Z::*f) {
        return [f](Scene* s, const Frame&) { return recipe_play::worldCentre(static_cast<Z*>(s)->*f); };
    };
    auto centreC = [](wok::Sprite* C::*f) {
        return [f](Scene* s, const Frame&) { return recipe_play::worldCentre(static_cast<C*>(s)->*f); };
    };
    // The finger point that puts a probe `offset` design units from it on a design point.
    auto probeOnB = [B](float x, float y, Vec2 offset) {
        return [B, x, y, offset](Scene*, const Frame& scr) { return B(scr, x, y) - offset * scr.m; };
    };
    auto probeOnK = [K](float x, float y, Vec2 offset) {
        return [K, x, y, offset](Scene*, const Frame& scr) { return K(scr, x, y) - offset * scr.m; };
    };
    auto atB = [B](float x, float y) { return [B, x, y](Scene*, const Frame& scr) { return B(scr, x, y); }; };
    auto atK = [K](float x, float y) { return [K, x, y](Scene*, const Frame& scr) { return K(scr, x, y); }; };
    auto none = [](const Frame&) { return Hint{}; };

    // The seasoning bowl: one hint for every ingredient, from where it stands to the bowl.
    auto ingredientHint = [K](float within) {
        return [K, within](const Frame& scr) { return Hint{{{K(scr, 930, 235), K(scr, 580, 460)}}, within}; };
    };
    const Vec2 bowlProbe{-50, 35}, noProbe{0, 0};
    // Taken at `t`; the next ingredient's hint `next` s after the drop (none: 0).
    auto ingredient = [&](const char* name, int step, wok::Sprite* Z::*back, Vec2 probe, Touching t, float next) {
        Row r{.name = name,
              .reach = bowlAt(step, t),
              .hand = bowlHand,
              .takeAt = centreZ(back),
              .shortAt = atK(1000, 150),
              .stepHint = ingredientHint(t == Touching::AtOnce ? 0.5f : 0),
              .dropAt = probeOnK(590, 540, probe),
              .nextHint = next > 0 ? ingredientHint(next) : std::function<Hint(const Frame&)>(none)};
        r.rest = next > 0 ? next + 1 : kRest;
        return r;
    };

    // The chilli chicken's hints.
    auto toPan = [B](float within) {  // from where a bowl or tool stands to the pan
        return [B, within](const Frame& scr) { return Hint{{{B(scr, 980, 220), B(scr, 610, 475)}}, within}; };
    };
    auto ladleIn = [B](float within) {  // from the ladle (or the plate) to the pan
        return [B, within](const Frame& scr) { return Hint{{{B(scr, 980, 206), B(scr, 585, 357)}}, within}; };
    };
    auto ladleOut = [B](float within) {  // from the pan to the dish
        return [B, within](const Frame& scr) { return Hint{{{B(scr, 585, 357), B(scr, 980, 206)}}, within}; };
    };
    auto spatulaHint = [B](float within) {
        return [B, within](const Frame& scr) { return Hint{{{B(scr, 930, 235), B(scr, 580, 430)}}, within}; };
    };
    auto waterHint = [B](float within) {  // from the cup, a layout point
        return [B, within](const Frame& scr) { return Hint{{{scr.G(980, 220), B(scr, 610, 475)}}, within}; };
    };
    // Something poured into the pan: a bowl (its back part), the bottle, the salt or the meat plate.
    auto pour = [&](const char* name, int step, wok::Sprite* C::*back, Vec2 probe, Touching t,
                    std::function<Hint(const Frame&)> next, float rest) {
        const float due = t == Touching::AtOnce ? 0.5f : 0;
        Row r{.name = name,
              .reach = chickenAt(step, t),
              .hand = chickenHand,
              .takeAt = centreC(back),
              .shortAt = atB(1000, 150),
              .stepHint = step == C::kMeat ? std::function<Hint(const Frame&)>(ladleIn(due)) : toPan(due),
              .dropAt = probeOnB(567, 550, probe),
              .nextHint = std::move(next)};
        r.rest = rest;
        return r;
    };
    const Vec2 stirProbe{-100, -90}, paprikaProbe{-120, -70}, paprikaHold{-70, -45};
    // The stirring spoon: taken, carried into the pan (its probe on the zone's far
    // corner, so that it meets the zone early) and stirred there until the step
    // takes the spoon back; let go short, it stays clear of the zone.
    auto stir = [&](const char* name, int step, std::function<Hint(const Frame&)> hint,
                    std::function<Hint(const Frame&)> next, int moves) {
        return Row{.name = name,
                   .reach = chickenAt(step, Touching::AfterTheHand),
                   .hand = chickenHand,
                   .takeAt = centreC(&C::useTool1_C),
                   .shortAt = atB(1050, 120),
                   .stepHint = std::move(hint),
                   .dropAt = probeOnB(300, 400, stirProbe),
                   .nextHint = std::move(next),
                   .moves = moves};
    };
    // The ladle: scooped in the pan and emptied over the dish.
    auto ladle = [&](const char* name, int step, Touching t, std::function<Hint(const Frame&)> hint,
                     std::function<Hint(const Frame&)> next) {
        const bool scoop = szechwan_play::isScoop(step);
        return Row{.name = name,
                   .reach = chickenAt(step, t),
                   .hand = chickenHand,
                   .takeAt = centreC(&C::useTool1_B),
                   .shortAt = scoop ? atB(1050, 150) : atB(400, 150),
                   .stepHint = std::move(hint),
                   .dropAt = scoop ? probeOnB(550, 390, stirProbe) : probeOnB(990, 260, stirProbe),
                   .nextHint = std::move(next)};
    };

    std::vector<Row> rows = {
        // The next ingredient comes 4.7 s after a pour (1 s of pouring, 2.2 s
        // away, 1 s in, 0.5 s more), 7.2 s after the salt (3.5 s of salt).
        ingredient("szechwan_bowl_2_garlic", Z::kGarlic, &Z::szechunBowlSoup1, bowlProbe, Touching::AtOnce, 4.7f),
        ingredient("szechwan_bowl_3_salt", Z::kSalt, &Z::salt, noProbe, Touching::AfterTheHand, 7.2f),
        ingredient("szechwan_bowl_4_vinegar", Z::kVinegar, &Z::szechunBowlSoup1_B, bowlProbe, Touching::AtOnce, 4.7f),
        ingredient("szechwan_bowl_5_soy_sauce", Z::kSoySauce, &Z::szechunBowlSoup1_C, bowlProbe, Touching::AfterTheHand,
                   4.7f),
        // After the corn flour the spoon comes, and the spoon has no hand.
        ingredient("szechwan_bowl_6_corn_flour", Z::kCornFlour, &Z::szechunFlour, noProbe, Touching::AfterTheHand, 0),
        // The spoon taken has no hand to bring back; its first stir in the bowl
        // (the stages then run by themselves) is its drop, the spoon still in the finger.
        Row{.name = "szechwan_bowl_7_spoon",
            .reach = bowlAt(Z::kSpoon, Touching::AtOnce),
            .hand = bowlHand,
            .takeAt = centreZ(&Z::useTool1),
            .shortAt = atK(1050, 120),
            .stepHint = none,
            .dropAt = probeOnK(568, 355, stirProbe),
            .dropped = [](Scene* s) { return static_cast<Z*>(s)->szchunBigBolw_B->getTag() == 3; },
            .nextHint = none,
            .nextAtLift = true},

        // The oil bottle: 0.5 s to the pour, 4.1 s of it, 1.8 s for the bottle to
        // go, then the meat slides in for 1 s with its hand.
        pour("szechwan_chicken_47_oil", C::kOil, &C::oil_B, {0, 0}, Touching::AfterTheHand, ladleIn(7.4f), 8.4f),
        // The meat: tipped in 1.8 s, the plate away in 1.5 s, the spoon in for 1 s.
        pour("szechwan_chicken_200_meat", C::kMeat, &C::szechunDeish, bowlProbe, Touching::AfterTheHand, toPan(4.3f),
             5.3f),
        // The stirring spoon: the stages end 11 s after the first stir and send
        // it away; the garlic's hand comes 3.5 s later.
        [&] {
            Row r = stir("szechwan_chicken_202_stirring_spoon", C::kMeatSpoon, toPan(0), toPan(3.5f), 1080);
            r.rest = 4.5f;
            return r;
        }(),
        pour("szechwan_chicken_205_garlic", C::kGarlic, &C::szechunBowlSoup1_E, bowlProbe, Touching::AtOnce, toPan(4.7f),
             5.7f),
        pour("szechwan_chicken_206_soy_sauce", C::kSoySauce, &C::szechunBowlSoup1, bowlProbe, Touching::AfterTheHand,
             toPan(4.7f), 5.7f),
        pour("szechwan_chicken_207_chilli_sauce", C::kChilliSauce, &C::szechunBowlSoup1_B, bowlProbe,
             Touching::AfterTheHand, toPan(4.7f), 5.7f),
        pour("szechwan_chicken_208_salt", C::kSalt, &C::salt_B, {0, 0}, Touching::AfterTheHand, toPan(7.2f), 8.2f),
        // The paprika spoon: tapped, it follows the finger beside it; dipped in
        // the paprika bowl it stays in the finger, and the pour has no hand.
        Row{.name = "szechwan_chicken_209_paprika_spoon",
            .reach = chickenAt(C::kPaprikaSpoon, Touching::AfterTheHand),
            .hand = chickenHand,
            .takeAt = centreC(&C::hotDogOilSpoon1),
            .shortAt = atB(700, 150),
            .stepHint = toPan(0),
            .dropAt = probeOnB(970, 302, paprikaProbe),
            .nextHint = none,
            .nextAtLift = true},
        // Carried on to the pan by a finger of its own: the spring onion's hand
        // comes 5.8 s after the pour (2.3 s of powder, 2 s for the bowl to go,
        // 1.5 s for the next to come in).
        [&] {
            Row r{.name = "szechwan_chicken_211_paprika_pour",
                  .reach = chickenAt(C::kPaprikaPour, Touching::AfterTheHand),
                  .hand = chickenHand,
                  .takeAt = [](Scene* s, const Frame& scr) {
                      return fullplay::windowPos(static_cast<C*>(s)->hotDogOilSpoon1) - Vec2(-70, -45) * scr.m;
                  },
                  .shortAt = atB(1000, 150),
                  .stepHint = none,
                  .dropAt = probeOnB(567, 550, paprikaProbe),
                  .nextHint = toPan(5.8f)};
            r.rest = 6.8f;
            return r;
        }(),
        pour("szechwan_chicken_214_spring_onion", C::kSpringOnion, &C::szechunBowlSoup1_D, bowlProbe, Touching::AtOnce,
             toPan(5.7f), 6.7f),
        // The onion tips out for 2.3 s after its 1 s pour; the cup comes 0.5 s later, for 1 s.
        pour("szechwan_chicken_54_onion", C::kOnion, &C::szechunBowlSoup1_F, bowlProbe, Touching::AfterTheHand,
             waterHint(4.8f), 5.8f),
        // The spatula: the salt's fade ends the stirring 6 s after the first stir
        // and sends it away; the ladle's hand comes 2 s later.
        stir("szechwan_chicken_63_spatula", C::kSpatula, spatulaHint(0), ladleIn(2), 600),
        // The ladle: 1.5 s after a scoop the pour's hand; 1.1 s after a pour the
        // next scoop's step, whose hand comes 1.5 s later. Taken at once on the
        // scoops after a pour, before their hand.
        ladle("szechwan_chicken_125_ladle", C::kLadle1, Touching::AfterTheHand, ladleIn(0), ladleOut(1.5f)),
        ladle("szechwan_chicken_126_ladle", C::kLadle1Pour, Touching::AfterTheHand, ladleOut(0), ladleIn(2.6f)),
        ladle("szechwan_chicken_127_ladle", C::kLadle2, Touching::AtOnce, ladleIn(1.5f), ladleOut(1.5f)),
        ladle("szechwan_chicken_128_ladle", C::kLadle2Pour, Touching::AfterTheHand, ladleOut(0), ladleIn(2.7f)),
        ladle("szechwan_chicken_129_ladle", C::kLadle3, Touching::AtOnce, ladleIn(1.5f), ladleOut(1.5f)),
        // After the last pour the dish is cleared: no hand until the serving.
        ladle("szechwan_chicken_130_ladle", C::kLadle3Pour, Touching::AfterTheHand, ladleOut(0), none),
    };
    for (Row& r : rows) r.nextOnTime = true;
    return rows;
}

}  // namespace hand_rows
