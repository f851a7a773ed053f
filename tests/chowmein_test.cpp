// The chow mein recipe, played by touch as a child would: from the picker's
// icon, boil the noodles (stove, water, noodles, clock, sieve), then fry
// them (stove, oil, vegetables, onion bowl pours, noodles, sauces, spice,
// salt, stirring), wait for the dish and eat it, and eat again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using M = ShowmainMasalo;
using F = Showmain;

// Plays one scene: notes every stepIndex value it passes, frame by frame.
template <class S>
class Play {
public:
    Play(Harness& h, S* s) : h_(h), s_(s) { note(); }

    const std::vector<int>& steps() const { return steps_; }
    const std::vector<int>& stuck() const { return stuck_; }
    std::function<void()> onFrame;

    void note() {
        if (h_.currentLayer() != s_) return;  // the scene has been left (and freed)
        if (onFrame) onFrame();
        if (steps_.empty() || steps_.back() != s_->stepIndex) steps_.push_back(s_->stepIndex);
    }
    bool touchOn() const { return recipe_play::touchOn(s_); }
    bool reach(int step, float maxSeconds = 20) {
        const bool ok = h_.waitUntil([&] { note(); return h_.currentLayer() == s_ && s_->stepIndex == step; }, maxSeconds);
        note();
        return ok;
    }
    // Waits until the scene reaches `step` and invites the player (touch on, and
    // the tutorial hand shown unless the step has none); otherwise noted as stuck.
    bool waitFor(int step, bool handless) {
        if (!reach(step)) return false;
        const bool ready = h_.waitUntil(
            [&] { note(); return s_->stepIndex != step || (touchOn() && (handless || s_->Hand->isVisible())); }, 4);
        if (!ready || s_->stepIndex != step) stuck_.push_back(step);
        return s_->stepIndex == step;
    }

    Vec2 view(Vec2 world) const { return h_.viewPointOfWorld(world); }
    void tapAt(Vec2 v) {
        h_.down(v);
        note();
        h_.up(v);
        note();
    }
    void tap(const Node* n) { tapAt(h_.viewPointOf(n)); }
    // World point of the finger that puts the probe on the target's centre.
    Vec2 fingerFor(const Node* target, Vec2 offset) const {
        return recipe_play::worldCentre(target) - offset * s_->scaleMin;
    }
    // Finger down on `tool`, then moves towards the point where the probe lies
    // on the target, until `done`; the finger lifts there. True when done.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const std::function<bool()>& done,
                  bool lift = true) {
        const Vec2 from = h_.viewPointOf(tool);
        const Vec2 to = view(fingerFor(target, offset));
        h_.down(from);
        note();
        Vec2 last;
        const bool ok = recipe_play::moveAlong(h_, from, to, 36, done, [this] { note(); }, last, false);
        if (lift) {
            h_.up(last);
            note();
        }
        return ok;
    }
    // Small circles round the finger point that puts the probe on the zone.
    void stir(const Node* zone, Vec2 offset, float seconds) {
        const Vec2 finger = fingerFor(zone, offset);
        const float r = 30 * s_->scaleMin;
        h_.down(view(finger + Vec2(r, 0)));
        note();
        for (int i = 1; i <= int(seconds * 60); ++i) {
            const float a = float(i) * 0.35f;
            h_.move(view(finger + Vec2(r * std::cos(a), r * std::sin(a))));
            note();
        }
        h_.up(view(finger));
        note();
    }

private:
    Harness& h_;
    S* s_;
    std::vector<int> steps_;
    std::vector<int> stuck_;
};

template <class S>
struct ScriptRow {
    int step;
    bool handless;
    std::function<void(Play<S>&, S*)> act;
};

template <class S>
std::function<void(Play<S>&, S*)> dragTo(Sprite* S::*tool, Vec2 offset, int doneStep) {
    return [=](Play<S>& p, S* s) {
        EXPECT_TRUE(p.dragOnto(s->*tool, s->Dummy_Target_2, offset, [s, doneStep] { return s->stepIndex == doneStep; }))
            << "drag never reached its target; step " << s->stepIndex;
    };
}
template <class S>
std::function<void(Play<S>&, S*)> tapOn(Sprite* S::*f) {
    return [=](Play<S>& p, S* s) { p.tap(s->*f); };
}

const std::vector<ScriptRow<F>>& firstScript() {
    static const std::vector<ScriptRow<F>> rows = {
        {F::kStoveKnob, false, tapOn<F>(&F::Stove_Knob)},
        {F::kCupTap, false, tapOn<F>(&F::Cup_Back)},
        {F::kCupDrag, true, dragTo<F>(&F::Cup_Back, {0, 80}, F::kCupPour)},
        {F::kDishTap, false, tapOn<F>(&F::Noodles_Dish)},
        {F::kDishDrag, true, dragTo<F>(&F::Noodles_Dish, {-50, 30}, F::kDishTip)},
        {F::kPanTap, false, tapOn<F>(&F::Pan_Back)},
        {F::kPanDrag, true, dragTo<F>(&F::Pan_Back, {170, -30}, F::kPanPour)},
    };
    return rows;
}

const std::vector<ScriptRow<M>>& secondScript() {
    static const std::vector<ScriptRow<M>> rows = {
        {M::kStoveKnob, false, tapOn<M>(&M::Stove_Knob)},
        {M::kCloseUpKnob, false, tapOn<M>(&M::Stove_Zoom_Knob)},
        {M::kOil, false, dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)},
        {M::kPaprika, false, dragTo<M>(&M::Paprika_Bowl, {-50, 35}, M::kPaprikaIn)},
        {M::kChilli, false, dragTo<M>(&M::Chilli_Bowl, {-50, 35}, M::kChilliIn)},
        {M::kOnion, false, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kOnionIn)},
        {M::kOnionTap, true, tapOn<M>(&M::Onion_Bowl)},
        {M::kOnionPour, true, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kOnionPoured)},
        {M::kGarlicPour, true, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kGarlicPoured)},
        {M::kCarrotTap, true, tapOn<M>(&M::Onion_Bowl)},
        {M::kCarrotPour, true, dragTo<M>(&M::Onion_Bowl, {-50, 35}, M::kCarrotPoured)},
        {M::kNoodlesTap, false, dragTo<M>(&M::Noodles_Dish, {100, 0}, M::kNoodlesTipped)},
        {M::kChilliSauce, false, dragTo<M>(&M::Chilli_Sauce_Bottle, {0, 140}, M::kBusy)},
        {M::kSoySauce, false, dragTo<M>(&M::Soy_Sauce_Bottle, {-30, 100}, M::kBusy)},
        {M::kSpice, false, dragTo<M>(&M::Spoon, {-200, -60}, M::kBusy)},
        {M::kSalt, true, dragTo<M>(&M::Salt_Bowl, {0, 100}, M::kSaltShaken)},
        {M::kStirSpoon, false, tapOn<M>(&M::Stir_Chamcho)},
        {M::kStirring, true, [](Play<M>& p, M* s) { p.stir(s->Onion_Cooked_Target, {-100, -90}, 1.5f); }},
    };
    return rows;
}

template <class S>
void playScript(Play<S>& p, S* s, const std::vector<ScriptRow<S>>& rows) {
    for (const auto& row : rows) {
        ASSERT_TRUE(p.waitFor(row.step, row.handless)) << "never waited at " << row.step << "; went "
                                                        << ::testing::PrintToString(p.steps());
        row.act(p, s);
        if (::testing::Test::HasFailure()) return;
    }
}

// Waits for the dish to be captured after the pop-up, ready to be eaten.
void awaitEating(Harness& h, Play<M>& p, M* s) {
    ASSERT_TRUE(p.reach(M::kSecondCover, 20));
    ASSERT_TRUE(p.reach(M::kEating, 10));
    ASSERT_TRUE(h.waitUntil([&] { p.note(); return s->captureTexture->isVisible() && p.touchOn(); }, 6));
}

// Bites at the zones that finish the dish, each at the dish point nearest the zone's centre.
void eatAll(Play<M>& p, M* s) {
    const Rect dish = s->Showmain_Dish_Finale_2->getBoundingBox();
    for (int n : M::kRequiredBites) {
        const Rect spot = s->Eat_Spot[n]->getBoundingBox();
        const Vec2 at(std::clamp(spot.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                      std::clamp(spot.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        p.tapAt(p.view(s->convertToWorldSpace(at)));
    }
}

const std::vector<int> kFirstSteps = {24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
const std::vector<int> kSecondSteps = {
    500, 45, 46, 0, 47, 0, 48, 49, 0, 52, 53, 0, 54, 55, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007,
    3008, 68, 65, 66, 67, 68, 58, 0, 60, 0, 62, 0, 2000, 2001, 2002, 63, 64, 0, 71, 72, 73, 74, 73, 74};

using recipe_play::sizeName;

// Launch, title, play, page to the chow mein with next, tap its icon.
Showmain* openFromPicker(Harness& h) {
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

class ChowMeinFullPlay : public ::testing::TestWithParam<Size> {};

TEST_P(ChowMeinFullPlay, FromThePickerThroughBothScenesToEatingAgain) {
    Harness h(GetParam());
    Showmain* first = openFromPicker(h);
    ASSERT_NE(first, nullptr);
    h.hostCalls().clear();
    Play<F> one(h, first);
    playScript(one, first, firstScript());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { one.note(); return h.currentLayerName() == "ShowmainMasalo"; }, 10));
    EXPECT_EQ(one.steps(), kFirstSteps);
    EXPECT_TRUE(one.stuck().empty()) << ::testing::PrintToString(one.stuck());
    // The first scene asks the host for nothing; the second asks for one interstitial as it opens.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});

    auto* s = h.layerAs<ShowmainMasalo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stepIndex, M::kFirstCover);
    EXPECT_EQ(s->isLoadingShown, 1);
    EXPECT_GE(s->praiseIndex, 1);
    EXPECT_LE(s->praiseIndex, 11);
    Play<M> two(h, s);
    playScript(two, s, secondScript());
    ASSERT_FALSE(HasFailure());
    awaitEating(h, two, s);
    eatAll(two, s);
    ASSERT_EQ(s->stepIndex, M::kEaten);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(h.waitUntil([s] { return s->Eat_Again_Button->isVisible() && s->Eat_Again_Button->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(two.touchOn());
    two.tap(s->Eat_Again_Button);
    ASSERT_EQ(s->stepIndex, M::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->Eat_Spot[n]->getTag(), 1) << "zone " << n;
    eatAll(two, s);
    EXPECT_EQ(s->stepIndex, M::kEaten);

    EXPECT_EQ(two.steps(), kSecondSteps);
    EXPECT_TRUE(two.stuck().empty()) << ::testing::PrintToString(two.stuck());
    // The cover at the end of cooking asks for none.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "ShowmainMasalo"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinFullPlay, ::testing::Values(Size(1136, 640), Size(2048, 1536)), sizeName);

// --- what a child would notice

// Plays the rows before `step` and waits there, ready for the player.
template <class S>
void playUntil(Play<S>& p, S* s, const std::vector<ScriptRow<S>>& rows, int step) {
    for (const auto& row : rows) {
        ASSERT_TRUE(p.waitFor(row.step, row.handless)) << "never waited at " << row.step;
        if (row.step == step) return;
        row.act(p, s);
        if (::testing::Test::HasFailure()) return;
    }
    FAIL() << "no row for " << step;
}

TEST(ChowMeinBoiling, TheClockCountsFourToNoughtWithATickEachThenThePotComes) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    ASSERT_NE(s, nullptr);
    Play<F> p(h, s);
    playUntil(p, s, firstScript(), F::kDishDrag);
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> shown;
    p.onFrame = [&] {
        if (s->Timer_Label->isVisible() && (shown.empty() || shown.back() != s->Timer_Label->getString()))
            shown.push_back(s->Timer_Label->getString());
    };
    h.audio().clear();
    dragTo<F>(&F::Noodles_Dish, {-50, 30}, F::kDishTip)(p, s);
    ASSERT_TRUE(p.reach(F::kBoiling, 2));
    EXPECT_FALSE(p.touchOn());  // nothing to do while it boils
    ASSERT_TRUE(p.reach(F::kPanTap, 9));
    EXPECT_EQ(shown, (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(h.audio().countEffect("ClockSound.mp3"), 5u);
    EXPECT_FALSE(s->Timer_Box->isVisible());
    EXPECT_TRUE(p.touchOn());
    EXPECT_TRUE(s->Hand->isVisible());
}

TEST(ChowMeinBoiling, ACupCaughtWhileItSlidesInStaysWithTheFingerAndNoHandFollows) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    playUntil(p, s, firstScript(), F::kStoveKnob);
    p.tap(s->Stove_Knob);
    ASSERT_TRUE(p.reach(F::kCupTap, 4));
    // Catch the cup as soon as it shows in the window, mid-slide.
    ASSERT_TRUE(h.waitUntil([&] {
        const Rect box = s->Cup_Back->getBoundingBox();
        return box.getMaxX() < h.window().width - 10 && s->Cup_Back->getNumberOfRunningActions() > 0;
    }, 2));
    const Vec2 grab = h.viewPointOf(s->Cup_Back);
    h.down(grab);
    EXPECT_EQ(s->stepIndex, F::kCupDrag);
    const Vec2 to = grab + Vec2(-60, 0);
    h.move(to);
    h.wait(1.5f);  // past the end of the slide
    EXPECT_LT((s->Cup_Back->getPosition() - Director::instance().convertToGL(to)).length(), 1.0f);
    EXPECT_FALSE(s->Hand->isVisible());
    h.up(to);
    // The drag still pours.
    dragTo<F>(&F::Cup_Back, {0, 80}, F::kCupPour)(p, s);
    EXPECT_EQ(s->stepIndex, F::kCupPour);
}

TEST(ChowMeinBoiling, TheBackButtonDuringThePanPourLeavesForThePickerOnly) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    playScript(p, s, firstScript());
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s->stepIndex, F::kPanPour);
    ASSERT_TRUE(p.touchOn());  // touch stays on while the pan pours
    p.tap(s->settingsButton);
    h.wait(1.3f);
    ASSERT_EQ(s->isMenuOpen, 1);
    h.hostCalls().clear();
    p.tap(s->backButton);
    h.wait(4);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "ShowmainMasalo"), 0);
}

TEST(ChowMeinFrying, AnOilBottleCaughtWhileItSlidesInGetsNoHandOverItsStand) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, s, secondScript(), M::kCloseUpKnob);
    p.tap(s->Stove_Zoom_Knob);
    ASSERT_TRUE(p.reach(M::kOil, 4));
    ASSERT_TRUE(h.waitUntil([&] {
        return s->Oil_Bottle->getBoundingBox().getMaxX() < h.window().width - 10 &&
               s->Oil_Bottle->getNumberOfRunningActions() > 0;
    }, 3));
    const Vec2 grab = h.viewPointOf(s->Oil_Bottle);
    h.down(grab);
    EXPECT_EQ(s->Drag_Index, M::kOil);
    h.move(grab + Vec2(-40, 0));
    h.up(grab + Vec2(-40, 0));
    h.wait(2);
    EXPECT_FALSE(s->Hand->isVisible());
    EXPECT_LT((s->Oil_Bottle->getPosition() - Director::instance().convertToGL(grab + Vec2(-40, 0))).length(), 1.0f);
    // Let go short of the pan, a later drag starting anywhere takes it on.
    dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)(p, s);
    EXPECT_EQ(s->stepIndex, M::kBusy);
}

TEST(ChowMeinFrying, TheGarlicPourNeedsNoTapAndADragFromAnywhereBringsTheBowl) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, s, secondScript(), M::kGarlicPour);
    ASSERT_FALSE(HasFailure());
    const Vec2 far = p.view(s->PlainPoint(200, 150));
    h.down(far);
    h.move(far + Vec2(5, 0));
    EXPECT_LT((s->Onion_Bowl->getPosition() - Director::instance().convertToGL(far + Vec2(5, 0))).length(), 1.0f);
    EXPECT_EQ(s->Onion_Bowl->getPosition(), s->Onion_Bowl_Front->getPosition());
    h.up(far + Vec2(5, 0));
    EXPECT_EQ(s->stepIndex, M::kGarlicPour);
}

TEST(ChowMeinEating, BitesWaitForTheCapturedDishAndAreCutWhereTheFingerIs) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playScript(p, s, secondScript());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(p.reach(M::kEating, 20));
    // While "Tap to Eat..." shows, a tap on the dish does nothing.
    EXPECT_FALSE(p.touchOn());
    EXPECT_EQ(s->Instruction_Label->getString(), "Tap to Eat...");
    h.audio().clear();
    p.tap(s->Showmain_Dish_Finale_2);
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible() && p.touchOn(); }, 6));
    // The first bite lands under the finger.
    const Rect spot = s->Eat_Spot[3]->getBoundingBox();
    const Vec2 at(spot.getMidX(), spot.getMidY());
    p.tapAt(p.view(s->convertToWorldSpace(at)));
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 1u);
    EXPECT_LT((s->eatBrush->getPosition() - at).length(), 1.0f);
    EXPECT_EQ(s->Eat_Spot[3]->getTag(), 2);
    EXPECT_EQ(s->stepIndex, M::kEating);
    // The zones that are not required never finish the dish.
    for (int n : {8, 11, 12, 13, 14}) {
        const Rect z = s->Eat_Spot[n]->getBoundingBox();
        p.tapAt(p.view(s->convertToWorldSpace({z.getMidX(), z.getMidY()})));
    }
    EXPECT_EQ(s->stepIndex, M::kEating);
}

TEST(ChowMeinBoiling, ThePanPourEndsInTheSieveAndTheSecondSceneFollows) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    double dropped = -1;
    std::vector<std::pair<int, double>> at;  // step, seconds after the drop
    p.onFrame = [&] {
        if (dropped < 0 && s->stepIndex == F::kPanPour) dropped = h.now();
        if (dropped >= 0 && (at.empty() || at.back().first != s->stepIndex)) at.push_back({s->stepIndex, h.now() - dropped});
    };
    playScript(p, s, firstScript());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { p.note(); return h.currentLayerName() == "ShowmainMasalo"; }, 8));
    const double left = h.now() - dropped;
    // Water out by 3 s, the noodles jump at 3.35 s and land in the sieve at 3.95 s; the pans then leave in 1.5 s.
    const std::vector<std::pair<int, double>> expected = {{36, 0}, {37, 3.0}, {38, 3.35}, {39, 3.95}};
    ASSERT_EQ(at.size(), expected.size()) << ::testing::PrintToString(at);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(at[i].first, expected[i].first);
        EXPECT_NEAR(at[i].second, expected[i].second, 0.05) << "step " << at[i].first;
    }
    EXPECT_NEAR(left, 5.45, 0.05);
}

TEST(ChowMeinFrying, TheCoverKeepsEveryTapOutForFiveSecondsThenTheStoveWaits) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    const double opened = h.now();
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    Play<M> p(h, s);
    h.wait(2);
    p.tap(s->settingsButton);
    h.wait(0.5f);
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(s->stepIndex, M::kFirstCover);
    ASSERT_TRUE(p.reach(M::kStoveKnob, 4));
    EXPECT_NEAR(h.now() - opened, 5.0, 0.05);
    EXPECT_TRUE(p.touchOn());
    EXPECT_FALSE(s->Loading_Bg->isVisible());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
}

TEST(ChowMeinFrying, TheOilPoursWithFourSoundsAndThePaprikaComesSixPointThreeSecondsAfterTheDrop) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, s, secondScript(), M::kOil);
    ASSERT_FALSE(HasFailure());
    double dropped = -1;
    std::vector<double> pours;  // seconds after the drop of each "add_water.mp3"
    p.onFrame = [&] {
        if (dropped < 0 && s->stepIndex == M::kBusy) {
            dropped = h.now();
            h.audio().clear();
        }
        if (dropped < 0) return;
        while (pours.size() < h.audio().countEffect("add_water.mp3")) pours.push_back(h.now() - dropped);
    };
    dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)(p, s);
    ASSERT_TRUE(p.reach(M::kPaprika, 8));
    EXPECT_NEAR(h.now() - dropped, 6.3, 0.05);
    // Twice at once half a second after the drop, then after 1 s and 2 s more.
    ASSERT_EQ(pours.size(), 4u);
    const double expected[4] = {0.5, 0.5, 1.5, 2.5};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(pours[i], expected[i], 0.05) << i;
    EXPECT_FALSE(s->Oil_Stream->isVisible());
    EXPECT_FLOAT_EQ(s->Pan_Oil->getScaleX(), s->scaleMin);
}

TEST(ChowMeinFrying, StirringOffAndOnAgainTurnsThePiecesTwiceButEndsSixSecondsAfterTheFirstStroke) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, s, secondScript(), M::kStirring);
    ASSERT_FALSE(HasFailure());
    const Vec2 on = p.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    const Vec2 off = Vec2(60, 60) * s->scaleMin;
    const float turned = s->Onion_Piece[2]->getRotation();
    h.down(p.view(off));
    h.move(p.view(on));
    const double first = h.now();
    EXPECT_EQ(s->Dummy_Target_3->getTag(), 4);
    EXPECT_EQ(s->Stir_Chamcho->getTexture()->getName(), "Use_tool2.png");
    h.move(p.view(off));
    // Out of the pan the spin stops and the pan is straightened.
    EXPECT_EQ(s->Dummy_Target_3->getTag(), 3);
    EXPECT_FLOAT_EQ(s->Pan_Oil->getRotation(), 0);
    EXPECT_FLOAT_EQ(s->Pan_Oil->getScaleX(), s->scaleMin);
    EXPECT_EQ(s->Stir_Chamcho->getTexture()->getName(), "Use_tool1.png");
    h.move(p.view(on));
    EXPECT_EQ(s->Dummy_Target_3->getTag(), 4);
    h.up(p.view(on));
    h.wait(2.5f);
    // Two turns of 160 degrees each for the second onion piece.
    EXPECT_NEAR(s->Onion_Piece[2]->getRotation() - turned, 320, 0.5f);
    ASSERT_TRUE(p.reach(M::kBusy, 5));
    EXPECT_NEAR(h.now() - first, 6.0, 0.05);
    EXPECT_EQ(s->Chamcho_Reset_Pending, 0);
    ASSERT_TRUE(p.reach(M::kStirred, 2));
}

// The tutorial hand of each step: where it starts and where it glides to.
struct HintCase { int step; Vec2 from, to; float t; int stepAfter; };

TEST(ChowMeinFrying, TheHandPointsFromEachToolToThePanAndStaysAwayWhereThereIsNoHint) {
    const HintCase hints[] = {
        {M::kStoveKnob, {520, 170}, {460, 170}, 0.6f, M::kStoveKnob},
        {M::kCloseUpKnob, {450, 300}, {390, 300}, 0.6f, M::kCloseUpKnob},
        {M::kOil, {980, 220}, {610, 475}, 1.2f, M::kOil},
        {M::kPaprika, {980, 220}, {610, 475}, 1.2f, M::kPaprika},
        {M::kChilli, {980, 220}, {610, 475}, 1.2f, M::kChilli},
        {M::kOnion, {980, 220}, {610, 475}, 1.2f, M::kOnion},
        {M::kChilliSauce, {980, 220}, {610, 475}, 1.2f, M::kChilliSauce},
        {M::kSoySauce, {980, 220}, {610, 475}, 1.2f, M::kSoySauce},
        {M::kSpice, {980, 220}, {610, 475}, 1.2f, M::kSpice},
        {M::kNoodlesTipped, {980, 220}, {610, 475}, 1.2f, M::kNoodlesTipped},
        {M::kStirSpoon, {930, 235}, {580, 430}, 1.1f, M::kStirSpoon},
        {M::kSaltShaken, {930, 235}, {580, 430}, 1.1f, M::kSaltShaken},
        {M::kNoodlesIn, {185, 230}, {580, 430}, 1.1f, M::kNoodlesTap},
    };
    const int handless[] = {M::kNoodlesTap, M::kSalt, M::kOnionTap, M::kGarlicPour, M::kCarrotTap,
                            M::kStirring, M::kEating, M::kEaten, M::kBusy};
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    ASSERT_TRUE(p.reach(M::kStoveKnob, 6));
    h.wait(2.5f);  // the stove has come in and its own hint has started
    for (const HintCase& c : hints) {
        s->stepIndex = c.step;
        s->HandMoveCall();
        EXPECT_EQ(s->stepIndex, c.stepAfter);
        EXPECT_TRUE(s->Hand->isVisible()) << c.step;
        EXPECT_LT((s->Hand->getPosition() - s->BowlPoint(c.from.x, c.from.y)).length(), 0.5f) << c.step;
        h.wait(c.t - 1.0f / 60);
        EXPECT_LT((s->Hand->getPosition() - s->BowlPoint(c.to.x, c.to.y)).length(), 8.0f) << c.step;
    }
    for (int step : handless) {
        s->Hand->stopAllActions();
        s->Hand->setVisible(false);
        s->stepIndex = step;
        s->HandMoveCall();
        h.wait(0.5f);
        EXPECT_FALSE(s->Hand->isVisible()) << step;
        EXPECT_EQ(s->stepIndex, step);
    }
}

struct MappingCase { Size window; Vec2 design; Vec2 bowl; };

TEST(ChowMeinLayout, BowlPlacesShiftAndLiftByTheWindow) {
    const MappingCase cases[] = {
        {{1136, 640}, {568, 320}, {568, 320}},
        {{2048, 1536}, {568, 320}, {1024, 646.9f}},  // 70 points above scaleMin x 320
        {{1280, 720}, {568, 320}, {640, 360}},  // scaleX equals scaleMin: no shift, no lift
    };
    for (const auto& c : cases) {
        Harness h(c.window);
        auto* s = h.runLayer<ShowmainMasalo>();
        ASSERT_NE(s, nullptr);
        const Vec2 b = s->GetPositionMinBowl(c.design);
        EXPECT_NEAR(b.x, c.bowl.x, 0.5f) << c.window.width;
        EXPECT_NEAR(b.y, c.bowl.y, 0.5f) << c.window.width;
    }
}

}  // namespace
