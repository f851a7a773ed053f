// Playing the chow mein recipe by touch, as a child would, for its tests:
// the script of the player's part in each scene (boiling in Showmain, frying
// and eating in ShowmainMasalo), played either when the tutorial hand invites
// each step or as soon as each step opens, and the way in from the picker.
//
//   test::Harness h;
//   Showmain* first = chowmein_play::openFromPicker(h);
//   chowmein_play::Play<F> one(h, first);
//   chowmein_play::playScript(one, chowmein_play::firstScript(), chowmein_play::Pace::Hinted);
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"

namespace chowmein_play {

using wok::Node;
using wok::Rect;
using wok::Sprite;
using wok::Vec2;
using F = Showmain;
using M = ShowmainMasalo;
template <class S>
using Play = play::StepPlay<S>;

// How the child answers a step: once the tutorial hand shows it (where the step
// has a hint), or as soon as the step is open and its tool is within reach.
enum class Pace { Hinted, Eager };

// One answer of the script: the step it waits for, whether the step has a
// hint to wait for, the object the finger goes to, and the answer itself.
template <class S>
struct Row {
    int step;
    bool hinted;
    Sprite* S::*tool;
    std::function<void(Play<S>&, S*)> act;
};

// The node's centre lies inside the window, so a finger can reach it.
inline bool inReach(test::Harness& h, const Node* n) {
    if (!n || !n->isVisible()) return false;
    const Vec2 c = recipe_play::worldCentre(n);
    const float margin = 4;
    return c.x > margin && c.y > margin && c.x < h.window().width - margin && c.y < h.window().height - margin;
}

// Finger down on the tool, along until the probe beside the finger is on the pan's drop zone.
template <class S>
std::function<void(Play<S>&, S*)> dragTo(Sprite* S::*tool, Vec2 offset, int doneStep) {
    return [=](Play<S>& p, S* s) {
        EXPECT_TRUE(p.dragOnto(s->*tool, s->Dummy_Target_2, offset, p.at(doneStep), {.askFirst = false}))
            << "drag never reached its target; step " << s->stepIndex;
    };
}
template <class S>
std::function<void(Play<S>&, S*)> tapOn(Sprite* S::*f) {
    return [=](Play<S>& p, S* s) { p.tap(s->*f); };
}

// Waits for the row's step to invite the player at the given pace.
template <class S>
bool waitForRow(Play<S>& p, const Row<S>& row, Pace pace) {
    S* s = p.scene();
    test::Harness& h = p.harness();
    if (pace == Pace::Eager) return p.waitFor(row.step, [&h, s, &row] { return inReach(h, s->*row.tool); });
    return p.waitFor(row.step, row.hinted ? Play<S>::shows(s->Hand) : typename Play<S>::Cond{});
}

inline const std::vector<Row<F>>& firstScript() {
    static const std::vector<Row<F>> rows = {
        {F::kStoveKnob, true, &F::Stove_Knob, tapOn<F>(&F::Stove_Knob)},
        {F::kCupTap, true, &F::Cup_Back, tapOn<F>(&F::Cup_Back)},
        {F::kCupDrag, false, &F::Cup_Back, dragTo<F>(&F::Cup_Back, {0, 80}, F::kCupPour)},
        {F::kDishTap, true, &F::Noodles_Dish, tapOn<F>(&F::Noodles_Dish)},
        {F::kDishDrag, false, &F::Noodles_Dish, dragTo<F>(&F::Noodles_Dish, {-50, 30}, F::kDishTip)},
        {F::kPanTap, true, &F::Pan_Back, tapOn<F>(&F::Pan_Back)},
        {F::kPanDrag, false, &F::Pan_Back, dragTo<F>(&F::Pan_Back, {170, -30}, F::kPanPour)},
    };
    return rows;
}

inline const std::vector<Row<M>>& secondScript() {
    static const std::vector<Row<M>> rows = {
        {M::kStoveKnob, true, &M::Stove_Knob, tapOn<M>(&M::Stove_Knob)},
        {M::kCloseUpKnob, true, &M::Stove_Zoom_Knob, tapOn<M>(&M::Stove_Zoom_Knob)},
        {M::kOil, true, &M::Oil_Bottle, dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)},
        {M::kPaprika, true, &M::Paprika_Bowl, dragTo<M>(&M::Paprika_Bowl, {-50, 35}, M::kPaprikaIn)},
        {M::kChilli, true, &M::Chilli_Bowl, dragTo<M>(&M::Chilli_Bowl, {-50, 35}, M::kChilliIn)},
        {M::kOnion, true, &M::Onion_Bowl, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kOnionIn)},
        {M::kOnionTap, false, &M::Onion_Bowl, tapOn<M>(&M::Onion_Bowl)},
        {M::kOnionPour, false, &M::Onion_Bowl, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kOnionPoured)},
        {M::kGarlicPour, false, &M::Onion_Bowl, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kGarlicPoured)},
        {M::kCarrotTap, false, &M::Onion_Bowl, tapOn<M>(&M::Onion_Bowl)},
        {M::kCarrotPour, false, &M::Onion_Bowl, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kCarrotPoured)},
        {M::kNoodlesTap, true, &M::Noodles_Dish, dragTo<M>(&M::Noodles_Dish, {100, 0}, M::kNoodlesTipped)},
        {M::kChilliSauce, true, &M::Chilli_Sauce_Bottle, dragTo<M>(&M::Chilli_Sauce_Bottle, {0, 140}, M::kBusy)},
        {M::kSoySauce, true, &M::Soy_Sauce_Bottle, dragTo<M>(&M::Soy_Sauce_Bottle, {-30, 100}, M::kBusy)},
        {M::kSpice, true, &M::Spoon, dragTo<M>(&M::Spoon, {-200, -60}, M::kBusy)},
        {M::kSalt, false, &M::Salt_Bowl, dragTo<M>(&M::Salt_Bowl, {0, 100}, M::kSaltShaken)},
        {M::kStirSpoon, true, &M::Stir_Chamcho, tapOn<M>(&M::Stir_Chamcho)},
        {M::kStirring, false, &M::Stir_Chamcho,
         [](Play<M>& p, M* s) { p.stir(s->Onion_Cooked_Target, {-100, -90}, nullptr, 1.5f); }},
    };
    return rows;
}

// Every answer of the script in turn, each once its step invites it.
template <class S>
void playScript(Play<S>& p, const std::vector<Row<S>>& rows, Pace pace = Pace::Hinted) {
    for (const auto& row : rows) {
        ASSERT_TRUE(waitForRow(p, row, pace)) << "never waited at " << row.step << "; went "
                                              << ::testing::PrintToString(p.steps());
        row.act(p, p.scene());
        if (::testing::Test::HasFailure()) return;
    }
}

// Plays the rows before `step` and waits there, ready for the player.
template <class S>
void playUntil(Play<S>& p, const std::vector<Row<S>>& rows, int step, Pace pace = Pace::Hinted) {
    for (const auto& row : rows) {
        ASSERT_TRUE(waitForRow(p, row, pace)) << "never waited at " << row.step;
        if (row.step == step) return;
        row.act(p, p.scene());
        if (::testing::Test::HasFailure()) return;
    }
    FAIL() << "no row for " << step;
}

// Waits for the dish to be captured after the pop-up, ready to be eaten.
inline void awaitEating(Play<M>& p) {
    M* s = p.scene();
    ASSERT_TRUE(p.reach(M::kSecondCover, 20));
    ASSERT_TRUE(p.reach(M::kEating, 10));
    ASSERT_TRUE(p.until([&] { return s->captureTexture->isVisible() && p.touchOn(); }, 6));
}

// Bites at the zones that finish the dish, each at the dish point nearest the zone's centre.
inline void eatAll(Play<M>& p) {
    M* s = p.scene();
    const Rect dish = s->Showmain_Dish_Finale_2->getBoundingBox();
    for (int n : M::kRequiredBites) {
        const Rect spot = s->Eat_Spot[n]->getBoundingBox();
        const Vec2 at(std::clamp(spot.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                      std::clamp(spot.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        p.tapAt(p.view(s->convertToWorldSpace(at)));
    }
}

// The steps each scene passes in a whole play, in order.
inline const std::vector<int> kFirstSteps = {
    F::kStoveKnob, F::kPansIn, F::kCupTap, F::kCupDrag, F::kCupPour, F::kDishIn, F::kDishTap, F::kDishDrag,
    F::kDishTip, F::kBoiling, F::kPanTap, F::kPanDrag, F::kPanPour, F::kPanPour2, F::kPanPour3, F::kPansOut};
inline const std::vector<int> kSecondSteps = {
    M::kFirstCover, M::kStoveKnob, M::kCloseUpKnob, M::kBusy, M::kOil, M::kBusy, M::kPaprika, M::kPaprikaIn,
    M::kBusy, M::kChilli, M::kChilliIn, M::kBusy, M::kOnion, M::kOnionIn, M::kOnionBowlOut, M::kOnionTap,
    M::kOnionPour, M::kOnionPoured, M::kGarlicPour, M::kGarlicPoured, M::kCarrotTap, M::kCarrotPour,
    M::kCarrotPoured, M::kNoodlesTipped, M::kNoodlesIn, M::kNoodlesTap, M::kNoodlesDrag, M::kNoodlesTipped,
    M::kChilliSauce, M::kBusy, M::kSoySauce, M::kBusy, M::kSpice, M::kBusy, M::kSalt, M::kSaltDrag,
    M::kSaltShaken, M::kStirSpoon, M::kStirring, M::kBusy, M::kStirred, M::kSecondCover, M::kEating, M::kEaten,
    M::kEating, M::kEaten};

// Launch, title, play, page to the chow mein with next, tap its icon.
inline Showmain* openFromPicker(test::Harness& h) {
    h.launch();
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 3));
    auto* title = h.layerAs<MainMenu>();
    if (!title) return nullptr;
    h.tapNode(title->playButton);
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 1.5f));
    auto* picker = h.layerAs<LevelScreen>();
    if (!picker) return nullptr;
    for (int page = 1; page < 6 && picker; ++page) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds + 0.1f);
    }
    EXPECT_EQ(NEXT, 6);
    h.tapNode(picker->chowMeinIcon);
    h.step(1);
    return h.layerAs<Showmain>();
}

}  // namespace chowmein_play
