// The Manchurian's rows of the tutorial-hand table (play/hand_rows.h): every
// step at which a tool is taken, the hint a let-go short brings back and the
// next step's hint with how long after the drop it is due.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "play/hand_rows.h"
#include "play/manchurian_play.h"

namespace hand_rows {

inline std::vector<Row> manchurianRows() {
    using M = Manchurian;
    using Place = std::function<Vec2(Scene*, const Frame&)>;
    using HintOf = std::function<Hint(const Frame&)>;
    // Design points by the decoration mapping, or per axis.
    auto D = [](const Frame& scr, float x, float y) {
        return scr.decorationLift55(x, y);
    };
    auto G = [](const Frame& scr, float x, float y) { return scr.G(x, y); };
    auto at = [](M::Step step, int occurrence = 1) {
        return [step, occurrence](test::Harness& h) -> Scene* {
            M* s = manchurian_play::startScene(h);
            if (!s) return nullptr;
            manchurian_play::Cook cook(h, s);
            cook.playUntil(step, occurrence);
            return ::testing::Test::HasFatalFailure() || s->stepIndex != step ? nullptr : s;
        };
    };
    auto hand = [](Scene* s) -> wok::Node* { return static_cast<M*>(s)->tutorialHand; };
    auto centre = [](std::function<const wok::Node*(M*)> tool) -> Place {
        return [tool](Scene* s, const Frame&) { return recipe_play::worldCentre(tool(static_cast<M*>(s))); };
    };
    auto field = [centre](wok::Sprite* M::*f) { return centre([f](M* s) { return s->*f; }); };
    auto ball = [centre](int k) { return centre([k](M* s) { return s->doughBall(k); }); };
    // The finger that puts the tool's probe, (ox, oy) design units from it, on the target.
    auto onto = [D](float x, float y, float ox, float oy) -> Place {
        return [D, x, y, ox, oy](Scene*, const Frame& scr) { return D(scr, x, y) - Vec2(ox, oy) * scr.m; };
    };
    // A fraction of the way from the tool to the drop.
    auto partWay = [](Place from, Place to, float f) -> Place {
        return [from, to, f](Scene* s, const Frame& scr) {
            const Vec2 a = from(s, scr);
            return a + (to(s, scr) - a) * f;
        };
    };
    // A loop between two decoration points, shown `within` s after the moment measured from.
    auto loop = [D](float ax, float ay, float bx, float by) {
        return [D, ax, ay, bx, by](float within) -> HintOf {
            return [D, ax, ay, bx, by, within](const Frame& scr) {
                return Hint{{{D(scr, ax, ay), D(scr, bx, by)}}, within};
            };
        };
    };
    const auto bowlToMix = loop(873, 347, 460, 550);
    const auto spoonToFlour = loop(755, 125, 935, 365);
    const auto loadedToMix = loop(470, 535, 915, 360);
    const auto spoonToMix = loop(910, 295, 475, 350);
    const auto ballToRoll = loop(235, 355, 600, 355);
    const auto rollTap = loop(515, 360, 465, 360);
    const auto ballToDish = loop(590, 365, 975, 345);
    const auto fryKnob = loop(520, 170, 460, 170);
    const auto oilToPan = loop(105, 240, 550, 495);
    const auto ballToPan = loop(935, 365, 575, 380);
    const auto tongs = loop(218, 507, 565, 395);  // a late loop: it shows 1.2 s after it starts
    const auto gravyKnob = loop(520, 255, 460, 255);
    const auto bowlToPan = loop(915, 360, 470, 535);
    const auto cupToSlurry = loop(915, 365, 192, 345);
    const auto spoonToSlurry = loop(195, 465, 185, 335);
    const auto slurryToPan = loop(180, 325, 568, 510);
    const auto toolToPan = loop(185, 375, 568, 385);
    const auto friedDish = loop(100, 315, 180, 315);
    // The gravy oil's hint starts at the bottle, per axis, and ends over the pan.
    auto gravyOilToPan = [D, G](float within) -> HintOf {
        return [D, G, within](const Frame& scr) { return Hint{{{G(scr, 105, 240), D(scr, 550, 495)}}, within}; };
    };
    auto spoonStirs = [](Scene* s) { return static_cast<M*>(s)->spoon->getTag() == 2; };

    // A carried tool: taken where it stands, let go a third of the way, dropped
    // with its probe on the target.
    auto nameOf = [](M::Step step, const std::string& tool) { return "manchurian_" + std::to_string(step) + "_" + tool; };
    auto carry = [&](std::string name, M::Step step, int occurrence, Place take, Place drop, HintOf stepHint,
                     HintOf nextHint) {
        Row r;
        r.name = nameOf(step, name);
        r.reach = at(step, occurrence);
        r.hand = hand;
        r.takeAt = take;
        r.shortAt = partWay(take, drop, 0.3f);
        r.stepHint = stepHint;
        r.dropAt = drop;
        r.nextHint = nextHint;
        return r;
    };
    // A stirring spoon: let go a tenth of the way (its target is wide), the drop
    // is its first pass over the target, and the finger rests on past the hint.
    auto stirring = [&](Row r, float rest) {
        r.shortAt = partWay(r.takeAt, r.dropAt, 0.1f);
        r.dropped = spoonStirs;
        r.rest = rest;
        return r;
    };
    const float bowl[2] = {-80, 0}, spoonTip[2] = {-170, -30}, shaker[2] = {0, 100}, cup[2] = {0, 80},
                stirTip[2] = {-70, -60}, tongTips[2] = {-80, -60};

    std::vector<Row> rows;
    auto add = [&](Row r) { rows.push_back(std::move(r)); };

    // --- the dough: a bowl's pour ends in 2.5 s (dropped) or 4 s (chopped), the next bowl comes in 1.15 s
    const Place mix = onto(468, 545, bowl[0], bowl[1]);
    add(carry("carrot", M::kCarrotBowl, 1, field(&M::carrotBowlFront), mix, bowlToMix(0), bowlToMix(3.65f)));
    add(carry("cabbage", M::kCabbageBowl, 1, field(&M::cabbageBowl), mix, bowlToMix(0), bowlToMix(3.65f)));
    add(carry("green_chilli", M::kGreenChiliCarry, 1, field(&M::greenChiliBowl), mix, bowlToMix(0),
              bowlToMix(5.15f)));
    add(carry("onion", M::kOnionBowl, 1, field(&M::onionBowl), mix, bowlToMix(0), spoonToFlour(5.15f)));
    // The scooped spoon stays in the finger: the loaded spoon's hint (0.6 s on) shows at the lift.
    const Place flourBowl = onto(919, 385, spoonTip[0], spoonTip[1]);
    const Place flourIntoMix = onto(468, 545, spoonTip[0], spoonTip[1]);
    for (M::Step tapStep : {M::kCornFlourSpoon, M::kRefinedFlourSpoon}) {
        Row r = carry(tapStep == M::kCornFlourSpoon ? "corn_flour_spoon" : "refined_flour_spoon", tapStep, 1,
                      field(&M::spoon),
                      flourBowl, spoonToFlour(0), loadedToMix(0.6f));
        r.nextAtLift = true;
        add(r);
    }
    // Tipped: 4 s of flour, then the next bowl (1.7 s for the refined flour, 1.15 s for the salt).
    add(carry("loaded_spoon", M::kCornFlourTip, 1, field(&M::spoon), flourIntoMix, loadedToMix(0),
              spoonToFlour(5.7f)));
    add(carry("loaded_spoon", M::kRefinedFlourTip, 1, field(&M::spoon), flourIntoMix, loadedToMix(0),
              bowlToPan(5.15f)));
    // The salt pours 5 s, the stirring spoon comes in 0.98 s.
    add(carry("salt", M::kDoughSaltBowl, 1, field(&M::saltBowl), onto(468, 545, shaker[0], shaker[1]), bowlToPan(0),
              spoonToMix(5.98f)));
    // Stirring: the first pass over the bowl starts the mix, 7.5 s, then the ball-making pop-up's 4.2 s;
    // the finger rests on until the hint, the spoon sent away meanwhile.
    add(stirring(carry("stirring_spoon", M::kStirringSpoon, 1, field(&M::spoon), onto(470, 360, spoonTip[0], spoonTip[1]),
                       spoonToMix(0), ballToRoll(11.7f)),
                 13.2f));

    // --- six dough balls: to the rolling place, then (rolled) to the dish; each next hint at once
    const Place rollingPlace = onto(593, 360, 0, 0), dish = onto(970, 350, 0, 0);
    for (int k = 1; k <= 6; ++k) {
        const manchurian_play::BallSteps b = manchurian_play::kBallSteps[k - 1];
        const std::string n = std::to_string(k);
        add(carry("dough_ball_" + n, b.take, 1, ball(k), rollingPlace, ballToRoll(0), rollTap(0)));
        // The sixth ends the ball making: the frying pop-up (4.2 s), then the stove comes (1.7 s).
        add(carry("rolled_ball_" + n, b.toDish, 1, ball(k), dish, ballToDish(0),
                  k < 6 ? ballToRoll(0) : fryKnob(5.9f)));
    }

    // --- frying
    // The oil pours 5 s, the bottle leaves in 1.2 s.
    add(carry("oil", M::kFryOil, 1, field(&M::oilBottle), onto(568, 511, shaker[0], shaker[1]), oilToPan(0),
              ballToPan(6.2f)));
    // Three balls into the pan; the third fries 15 s, then the dish of fried balls comes (0.9 s) and
    // the tongs' late hint shows 1.2 s later. The second batch's hint is the rolling place's to the dish.
    struct PanBall { M::Step tapStep; int k; float tx, ty; HintOf stepHint, next; };
    const PanBall pan[] = {
        {M::kPanBall2, 2, 573, 420, ballToPan(0), ballToPan(0)}, {M::kPanBall1, 1, 573, 420, ballToPan(0), ballToPan(0)},
        {M::kPanBall3, 3, 573, 420, ballToPan(0), tongs(17.1f)}, {M::kPanBall4, 4, 568, 430, ballToDish(0), ballToPan(0)},
        {M::kPanBall5, 5, 568, 430, ballToPan(0), ballToPan(0)}, {M::kPanBall6, 6, 568, 430, ballToPan(0), tongs(16.2f)},
    };
    for (const PanBall& b : pan)
        add(carry("dough_ball_" + std::to_string(b.k), b.tapStep, 1, ball(b.k), onto(b.tx, b.ty, 0, 0), b.stepHint,
                  b.next));
    // The tongs reach the fried ball, then carry it to the dish; they go back in 0.35 s and the next
    // late hint shows 1.2 s after that. The sixth ends the frying: the gravy pop-up, 4.7 s.
    struct Tong { int k; float bx, by, dy; M::Step laid; HintOf next; };
    const Tong tong[] = {
        {1, 565, 390, 315, M::kTongs2, tongs(1.55f)},           {2, 468, 425, 315, M::kTongs3, tongs(1.55f)},
        {3, 660, 440, 315, M::kFirstBatchOnDish, ballToDish(0.35f)}, {4, 468, 425, 315, M::kTongs5, tongs(1.55f)},
        {5, 565, 390, 315, M::kTongs6, tongs(1.55f)},           {6, 660, 440, 320, M::kAllFried, gravyKnob(5.05f)},
    };
    for (const Tong& t : tong) {
        const Place dishTarget = onto(180, t.dy, tongTips[0], tongTips[1]);
        const manchurian_play::TongSteps steps = manchurian_play::kTongSteps[t.k - 1];
        Row r = carry("tongs_ball_" + std::to_string(t.k), steps.tap, 1, field(&M::foodTong0), dishTarget,
                      tongs(1.2f), t.next);
        // Short of the ball: a third of the way to it.
        r.shortAt = partWay(field(&M::foodTong0), onto(t.bx, t.by, tongTips[0], tongTips[1]), 0.3f);
        const Place reach = onto(t.bx, t.by, tongTips[0], tongTips[1]);
        r.via = [reach](Scene* s, const Frame& scr) { return std::vector<Vec2>{reach(s, scr)}; };
        const M::Step laid = t.laid;
        r.dropped = [laid](Scene* s) { return s->stepIndex == laid; };
        add(r);
    }

    // --- the gravy
    const Place gravyPan = onto(568, 511, bowl[0], bowl[1]);
    // The oil pours 5 s, the bottle leaves in 1.2 s and the garlic comes in 0.9 s.
    add(carry("oil", M::kGravyOil, 1, field(&M::oilBottle), onto(568, 511, shaker[0], shaker[1]), gravyOilToPan(0),
              bowlToPan(7.1f)));
    // Each bowl pours 4 s; the next comes in 1.6 s.
    struct GravyBowl { M::Step step; const char* name; wok::Sprite* M::*tool; };
    const GravyBowl gravy[] = {
        {M::kGarlicBowl, "garlic", &M::garlicBowl},
        {M::kGravyOnionBowl, "onion", &M::onionBowl},
        {M::kHariMirchBowl, "hari_mirch", &M::hariMirchBowl},
        {M::kGreenOnionCarry, "green_onion", &M::onionBowl},
        {M::kSoySauceBowl, "soy_sauce", &M::soySauceBowl},
        {M::kSchezwanSauceBowl, "schezwan_sauce", &M::schezwanSauceBowl},
        {M::kChilliSauceBowl, "chilli_sauce", &M::schezwanSauceBowl},
        {M::kBlackPepperBowl, "black_pepper", &M::blackPepperBowl},
    };
    for (const GravyBowl& g : gravy) add(carry(g.name, g.step, 1, field(g.tool), gravyPan, bowlToPan(0), bowlToPan(5.6f)));
    // The salt pours 4 s; the stirring tool comes in 0.8 s.
    add(carry("salt", M::kGravySaltBowl, 1, field(&M::saltBowl), onto(568, 511, shaker[0], shaker[1]), bowlToPan(0),
              toolToPan(4.8f)));
    // The first stirring: the mix comes together in 5.5 s, the tool is sent away and the water cup
    // comes in 1.6 s.
    const Place stirred = onto(556, 377, stirTip[0], stirTip[1]);
    add(stirring(carry("stirring_tool", M::kGravySpoon, 1, field(&M::spoon), stirred, toolToPan(0), bowlToPan(7.1f)),
                 8.6f));
    // Water into the pan: 4 s, then the corn-flour pop-up, 4.2 s.
    add(carry("water_cup", M::kWaterCup, 1, field(&M::waterCup), onto(568, 511, cup[0], cup[1]), bowlToPan(0),
              cupToSlurry(8.2f)));
    // Water into the slurry bowl: 4 s, then the spoon comes in 0.8 s.
    add(carry("water_cup", M::kSlurryCup, 1, field(&M::waterCup), onto(185, 360, cup[0], cup[1]), cupToSlurry(0),
              spoonToSlurry(4.8f)));
    // The slurry spoon stands over its bowl's wide target: its first move stirs. The mix takes 4.5 s,
    // then the spoon leaves in 0.8 s.
    {
        Row r = stirring(carry("slurry_spoon", M::kSlurrySpoon, 1, field(&M::spoon), onto(182, 315, stirTip[0], stirTip[1]),
                               spoonToSlurry(0), slurryToPan(5.3f)),
                         6.8f);
        r.shortAt = nullptr;
        add(r);
    }
    // The slurry pours 4 s; the stirring spoon comes in 0.8 s.
    add(carry("slurry_bowl", M::kSlurryBowl, 1, field(&M::slurryBowl), onto(568, 511, 80, 0), slurryToPan(0),
              toolToPan(4.8f)));
    // The second stirring: 11.7 s, the spoon sent away and the dish of fried balls comes in 0.9 s.
    {
        Row r = stirring(
            carry("stirring_spoon", M::kGravySpoon, 2, field(&M::spoon), stirred, toolToPan(0), friedDish(12.6f)),
            14.1f);
        r.name = nameOf(M::kGravySpoon, "second_stirring_spoon");
        add(r);
    }

    // Caught on its way in, before its hint is due: an eager child takes the tool as soon as it
    // shows on the screen. The hint still comes when it falls due (at the lift at the latest),
    // and the carry goes on as from the tool at rest.
    auto onItsWay = [](M::Step step, wok::Sprite* M::*tool) {
        return [step, tool](test::Harness& h) -> Scene* {
            M* s = manchurian_play::startScene(h);
            if (!s) return nullptr;
            manchurian_play::Cook cook(h, s, true);
            cook.playUntil(step);
            if (::testing::Test::HasFatalFailure() || s->stepIndex != step) return nullptr;
            EXPECT_GT((s->*tool)->getNumberOfRunningActions(), 0u) << "the tool has come to rest already";
            return s;
        };
    };
    // The let-go takes half a second (30 frames): a hint due later shows that much sooner after the lift.
    const float letGo = 0.5f;
    struct Sliding { M::Step step; const char* tool; wok::Sprite* M::*field; HintOf stepHint; };
    const Sliding caught[] = {
        // The carrot lands 1.15 s after its step opens, touch came back at 0.8 s; it shows on the
        // screen only after that, so its hint is due by the lift.
        {M::kCarrotBowl, "carrot", &M::carrotBowlFront, bowlToMix(0)},
        // The garlic slides in 0.9 s with touch on.
        {M::kGarlicBowl, "garlic", &M::garlicBowl, bowlToPan(0)},
        // The tongs slide in 0.9 s as their late hint starts, which shows 1.2 s on; their middle
        // is on the screen after half their slide at the earliest.
        {M::kTongs1, "tongs_ball_1", &M::foodTong0, tongs(1.2f - 0.45f - letGo)},
        // The tongs go back 0.35 s, then their late hint shows 1.2 s on; they never leave the screen.
        {M::kTongs2, "tongs_ball_2", &M::foodTong0, tongs(1.55f - letGo)},
        {M::kTongs3, "tongs_ball_3", &M::foodTong0, tongs(1.55f - letGo)},
        {M::kTongs5, "tongs_ball_5", &M::foodTong0, tongs(1.55f - letGo)},
        {M::kTongs6, "tongs_ball_6", &M::foodTong0, tongs(1.55f - letGo)},
    };
    for (const Sliding& c : caught) {
        const std::string atRest = nameOf(c.step, c.tool);
        auto it = std::find_if(rows.begin(), rows.end(), [&atRest](const Row& x) { return x.name == atRest; });
        if (it == rows.end()) {
            ADD_FAILURE() << "no row " << atRest;
            continue;
        }
        Row r = *it;
        r.name += "_caught_sliding";
        r.reach = onItsWay(c.step, c.field);
        r.stepHint = c.stepHint;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace hand_rows
