// The chow mein recipe, played by touch as a child would: from the picker's
// icon, boil the noodles (stove, water, noodles, clock, sieve), then fry
// them (stove, oil, vegetables, onion bowl pours, noodles, sauces, spice,
// salt, stirring), wait for the dish and eat it, and eat again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "harness/harness.h"
#include "harness/pixels.h"
#include "play/chowmein_play.h"
#include "play/headless_gl.h"
#include "play/recipe_play.h"

using namespace wok;
using namespace chowmein_play;
using test::Harness;

namespace {

using recipe_play::windowName;

// --- the whole recipe

// The scenes' own times between two steps, where no touch comes between them.
struct Interval { int from, to; double seconds; };
const std::vector<Interval> kFirstTimes = {
    {F::kPansIn, F::kCupTap, 2.0},     // the pans come in (0.5 s + 1.5 s)
    {F::kCupPour, F::kDishIn, 5.0},    // the cup pours, rights itself and leaves
    {F::kDishIn, F::kDishTap, 0.8},    // the dish comes in
    {F::kDishTip, F::kBoiling, 0.95},  // the noodles slide into the pan
    {F::kBoiling, F::kPanTap, 7.7},    // six ticks of the clock, then the pot and the sieve (0.7 s + 1 s)
    {F::kPanPour, F::kPanPour2, 3.0}, {F::kPanPour2, F::kPanPour3, 0.35}, {F::kPanPour3, F::kPansOut, 0.6},
};
const std::vector<Interval> kSecondTimes = {
    {M::kFirstCover, M::kStoveKnob, 5.0},   // the loading cover
    {M::kBusy, M::kOil, 2.0},               // the close-up knob turns (1.5 s), then 0.5 s
    {M::kBusy, M::kPaprika, 6.3},           // the oil pours and the bottle goes
    {M::kPaprikaIn, M::kBusy, 0.5}, {M::kBusy, M::kChilli, 1.2},
    {M::kChilliIn, M::kBusy, 1.3}, {M::kBusy, M::kOnion, 1.2},
    {M::kOnionIn, M::kOnionBowlOut, 1.3}, {M::kOnionBowlOut, M::kOnionTap, 1.7},
    {M::kOnionPoured, M::kGarlicPour, 0.5}, {M::kGarlicPoured, M::kCarrotTap, 0.5},
    {M::kCarrotPoured, M::kNoodlesTipped, 0.5}, {M::kNoodlesTipped, M::kNoodlesIn, 1.1},
    {M::kNoodlesIn, M::kNoodlesTap, 0.6},
    {M::kNoodlesTipped, M::kChilliSauce, 3.26},  // the dish goes (2.06 s), then 1.2 s
    {M::kBusy, M::kSoySauce, 3.4},               // the sauce spreads (2.6 s), the spoon goes (0.8 s)
    {M::kBusy, M::kSpice, 4.4},                  // 2.6 s, then 1 s and the spoon's 0.8 s
    {M::kBusy, M::kSalt, 4.8},                   // 3 s, then 1 s and 0.8 s
    {M::kSaltShaken, M::kStirSpoon, 5.0},        // the salt bowl shakes and leaves
    {M::kBusy, M::kStirred, 1.0}, {M::kStirred, M::kSecondCover, 1.5},
    {M::kSecondCover, M::kEating, 6.0},          // the cover, then a second more
};

// Notes each change of step with its time, then finds the intervals in play order.
class Timeline {
public:
    void note(int step, double now) {
        if (seen_.empty() || seen_.back().first != step) seen_.push_back({step, now});
    }
    void expect(const std::vector<Interval>& want) const {
        size_t at = 0;
        for (const Interval& iv : want) {
            while (at + 1 < seen_.size() && !(seen_[at].first == iv.from && seen_[at + 1].first == iv.to)) ++at;
            ASSERT_LT(at + 1, seen_.size()) << iv.from << " -> " << iv.to << " never seen";
            EXPECT_NEAR(seen_[at + 1].second - seen_[at].second, iv.seconds, 0.02) << iv.from << " -> " << iv.to;
            ++at;
        }
    }

private:
    std::vector<std::pair<int, double>> seen_;
};

// Each window, at each pace: waiting for every hint, and answering every step as soon as it opens.
class ChowMeinFullPlay : public ::testing::TestWithParam<std::tuple<Size, Pace>> {};

TEST_P(ChowMeinFullPlay, FromThePickerThroughBothScenesToEatingAgain) {
    const auto [window, pace] = GetParam();
    Harness h(window);
    Showmain* first = openFromPicker(h);
    ASSERT_NE(first, nullptr);
    h.hostCalls().clear();
    Play<F> one(h, first);
    Timeline boiling, frying;
    one.onFrame = [&] { boiling.note(first->stepIndex, h.now()); };
    playScript(one, firstScript(), pace);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(one.until([&] { return h.currentLayerName() == "ShowmainMasalo"; }, 10));
    EXPECT_EQ(one.steps(), kFirstSteps);
    boiling.expect(kFirstTimes);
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
    two.onFrame = [&] { frying.note(s->stepIndex, h.now()); };
    playScript(two, secondScript(), pace);
    ASSERT_FALSE(HasFailure());
    awaitEating(two);
    eatAll(two);
    ASSERT_EQ(s->stepIndex, M::kEaten);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(two.until([s] { return s->Eat_Again_Button->isVisible() && s->Eat_Again_Button->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(two.touchOn());
    two.tap(s->Eat_Again_Button);
    ASSERT_EQ(s->stepIndex, M::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->Eat_Spot[n]->getTag(), 1) << "zone " << n;
    eatAll(two);
    EXPECT_EQ(s->stepIndex, M::kEaten);

    EXPECT_EQ(two.steps(), kSecondSteps);
    frying.expect(kSecondTimes);
    EXPECT_TRUE(two.stuck().empty()) << ::testing::PrintToString(two.stuck());
    // The cover at the end of cooking asks for none.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "ShowmainMasalo"), 1);
}

std::string playName(const ::testing::TestParamInfo<std::tuple<Size, Pace>>& info) {
    return windowName(std::get<0>(info.param)) + (std::get<1>(info.param) == Pace::Eager ? "_AtOnce" : "_Hinted");
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinFullPlay,
                         ::testing::Combine(::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080),
                                                              Size(1024, 768)),
                                            ::testing::Values(Pace::Hinted, Pace::Eager)),
                         playName);

// --- boiling: what a child would notice

TEST(ChowMeinBoiling, TheClockCountsFourToNoughtWithATickEachThenThePotComes) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    ASSERT_NE(s, nullptr);
    Play<F> p(h, s);
    playUntil(p, firstScript(), F::kDishDrag);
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

TEST(ChowMeinBoiling, ACupCaughtWhileItSlidesInStaysWithTheFingerAndItsHandWaitsForTheLift) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    playUntil(p, firstScript(), F::kStoveKnob);
    p.tap(s->Stove_Knob);
    ASSERT_TRUE(p.reach(F::kCupTap, 4));
    // Catch the cup as soon as it shows in the window, mid-slide.
    ASSERT_TRUE(p.until([&] {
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
    // Let go short: the cup's hint, due while it was held, shows at the lift.
    h.step(1);
    EXPECT_TRUE(s->Hand->isVisible());
    EXPECT_EQ(s->stepIndex, F::kCupDrag);
    // The drag still pours.
    dragTo<F>(&F::Cup_Back, {0, 80}, F::kCupPour)(p, s);
    EXPECT_EQ(s->stepIndex, F::kCupPour);
}

// Finger down on the tool the hand points at, carried about short of its target
// in `moves` frames of `by`, and up: no hand shows meanwhile.
template <class S>
void holdAbout(Harness& h, Play<S>& p, S* s, const Node* tool, Vec2 by, int moves) {
    ASSERT_TRUE(s->Hand->isVisible());
    const Vec2 grab = p.centreOf(tool);
    h.down(grab);
    EXPECT_FALSE(s->Hand->isVisible());
    for (int i = 1; i <= moves; ++i) {
        h.move(grab + by * float(i));
        ASSERT_FALSE(s->Hand->isVisible()) << "move " << i;
    }
    h.up(grab + by * float(moves));
}

// The hand that pointed from the cup to the pan goes while the cup is in the finger.
TEST(ChowMeinBoiling, NoHandOverTheCupWhileTheFingerHoldsIt) {
    Harness h({2048, 1536});
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    playUntil(p, firstScript(), F::kCupTap);
    ASSERT_FALSE(HasFailure());
    holdAbout(h, p, s, s->Cup_Back, {-2, 0}, 60);
    EXPECT_EQ(s->stepIndex, F::kCupDrag);
    dragTo<F>(&F::Cup_Back, {0, 80}, F::kCupPour)(p, s);
    EXPECT_EQ(s->stepIndex, F::kCupPour);
}

TEST(ChowMeinBoiling, TheBackButtonDuringThePanPourLeavesForThePickerOnly) {
    Harness h;
    auto* s = h.runLayer<Showmain>();
    Play<F> p(h, s);
    playScript(p, firstScript());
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
    playScript(p, firstScript());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(p.until([&] { return h.currentLayerName() == "ShowmainMasalo"; }, 8));
    const double left = h.now() - dropped;
    // Water out by 3 s, the noodles jump at 3.35 s and land in the sieve at 3.95 s; the pans then leave in 1.5 s.
    const std::vector<std::pair<int, double>> expected = {
        {F::kPanPour, 0}, {F::kPanPour2, 3.0}, {F::kPanPour3, 3.35}, {F::kPansOut, 3.95}};
    ASSERT_EQ(at.size(), expected.size()) << ::testing::PrintToString(at);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_EQ(at[i].first, expected[i].first);
        EXPECT_NEAR(at[i].second, expected[i].second, 0.05) << "step " << at[i].first;
    }
    EXPECT_NEAR(left, 5.45, 0.05);
}

// --- frying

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

// Caught on its way in and let go short of the pan, the bottle keeps its hint:
// no hand while it is in the finger, then the hand from its stand to the pan
// when the bottle would have stood there (2 s after the pan came).
TEST(ChowMeinFrying, AnOilBottleCaughtWhileItSlidesInGetsItsHandWhenItWouldHaveStood) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kCloseUpKnob);
    p.tap(s->Stove_Zoom_Knob);
    ASSERT_TRUE(p.reach(M::kOil, 4));
    const double opened = h.now();
    ASSERT_TRUE(p.until([&] {
        return s->Oil_Bottle->getBoundingBox().getMaxX() < h.window().width - 10 &&
               s->Oil_Bottle->getNumberOfRunningActions() > 0;
    }, 3));
    const Vec2 grab = h.viewPointOf(s->Oil_Bottle);
    h.down(grab);
    EXPECT_EQ(s->Drag_Index, M::kOil);
    h.move(grab + Vec2(-40, 0));
    EXPECT_FALSE(s->Hand->isVisible());
    h.up(grab + Vec2(-40, 0));
    ASSERT_TRUE(h.waitUntil([&] { return s->Hand->isVisible(); }, 3)) << "no hand after the let-go";
    EXPECT_NEAR(h.now() - opened, 2.0, 1.5 / 60);
    // On 1136 x 640 the bowl points are the design points.
    EXPECT_LT(s->Hand->getPosition().distance(Vec2(980, 220)), 2.0f);
    EXPECT_LT((s->Oil_Bottle->getPosition() - Director::instance().convertToGL(grab + Vec2(-40, 0))).length(), 1.0f);
    // Let go short of the pan, a later drag starting anywhere takes it on.
    dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)(p, s);
    EXPECT_EQ(s->stepIndex, M::kBusy);
    EXPECT_FALSE(s->Hand->isVisible());
}

// Every tool the child can catch while it still slides in stays with the finger
// (its slide, and the hint bound to it, stop with the pick).
TEST(ChowMeinFrying, EveryToolCaughtWhileItSlidesInStaysWithTheFinger) {
    const std::pair<int, Sprite* M::*> tools[] = {
        {M::kPaprika, &M::Paprika_Bowl}, {M::kChilli, &M::Chilli_Bowl},         {M::kOnion, &M::Onion_Bowl},
        {M::kOnionTap, &M::Onion_Bowl},  {M::kSoySauce, &M::Soy_Sauce_Bottle}, {M::kSpice, &M::Spoon},
        {M::kSalt, &M::Salt_Bowl},       {M::kStirSpoon, &M::Stir_Chamcho},
    };
    for (const auto& [step, field] : tools) {
        SCOPED_TRACE(step);
        Harness h({2340, 1080});
        auto* s = h.runLayer<ShowmainMasalo>();
        Play<M> p(h, s);
        playUntil(p, secondScript(), step, Pace::Eager);
        Sprite* tool = s->*field;
        ASSERT_GT(tool->getNumberOfRunningActions(), 0u) << "already at rest";
        const Vec2 grab = p.centreOf(tool), to = grab + Vec2(-30, 10);
        h.down(grab);
        const Vec2 caught = tool->getPosition();
        p.wait(0.3f);  // the finger rests on it before it moves
        EXPECT_LT((tool->getPosition() - caught).length(), 0.5f) << "it slid on under the finger";
        h.move(to);
        p.wait(1.5f);
        EXPECT_LT((tool->getPosition() - Director::instance().convertToGL(to)).length(), 1.0f);
        EXPECT_FALSE(s->Hand->isVisible());
        h.up(to);
    }
}

// The oil bottle's pick leaves the hand running; the finger holding the bottle takes it away.
TEST(ChowMeinFrying, NoHandOverTheOilBottleWhileTheFingerHoldsIt) {
    Harness h({2340, 1080});
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kOil);
    ASSERT_FALSE(HasFailure());
    holdAbout(h, p, s, s->Oil_Bottle, {0, -1}, 90);
    EXPECT_EQ(s->Drag_Index, M::kOil);
    EXPECT_EQ(s->stepIndex, M::kOil);
    dragTo<M>(&M::Oil_Bottle, {0, 100}, M::kBusy)(p, s);
    // The drop turns touch off with the finger still down: the next tool's hint still comes.
    ASSERT_TRUE(p.waitFor(M::kPaprika, Play<M>::shows(s->Hand), 10));
    EXPECT_TRUE(s->Hand->isVisible());
}

TEST(ChowMeinFrying, TheGarlicPourNeedsNoTapAndADragFromAnywhereBringsTheBowl) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kGarlicPour);
    ASSERT_FALSE(HasFailure());
    const Vec2 far = p.view(s->PlainPoint(200, 150));
    h.down(far);
    h.move(far + Vec2(5, 0));
    EXPECT_LT((s->Onion_Bowl->getPosition() - Director::instance().convertToGL(far + Vec2(5, 0))).length(), 1.0f);
    EXPECT_EQ(s->Onion_Bowl->getPosition(), s->Onion_Bowl_Front->getPosition());
    h.up(far + Vec2(5, 0));
    EXPECT_EQ(s->stepIndex, M::kGarlicPour);
}

// Tapped as soon as it answers (1.1 s after the garlic pour) and poured at once, the
// carrot's bowl leaves that refill's late call-backs behind: no touch and no hint
// while the carrot pours and the bowl goes, until the noodle dish comes.
TEST(ChowMeinFrying, AQuickThirdOnionPourKeepsTouchOffAndTheHandAwayUntilTheNoodleDishComes) {
    Harness h({2340, 1080});
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kCarrotTap);
    ASSERT_FALSE(HasFailure());
    const double refilled = p.lastTimeOf(M::kCarrotTap);
    EXPECT_NEAR(h.now() - refilled, 1.1, 0.05);
    // The bowl on its way back: tapped as soon as its rim is inside the window.
    const float right = h.window().width - 6;
    ASSERT_TRUE(p.until([&] { return s->Onion_Bowl->getBoundingBox().getMinX() < right; }, 2));
    p.tapAt(p.view({right, s->Onion_Bowl->getBoundingBox().getMidY()}));
    ASSERT_EQ(s->stepIndex, M::kCarrotPour);
    bool touched = false, hinted = false, straightened = false;
    p.onFrame = [&] {
        if (s->stepIndex != M::kCarrotPoured && s->stepIndex != M::kNoodlesTipped) return;
        touched = touched || p.touchOn();
        hinted = hinted || s->Hand->isVisible();
        if (s->stepIndex == M::kCarrotPoured) straightened = straightened || s->Onion_Bowl->getRotation() != -30;
    };
    // The pour needs no hold on the bowl: a short drag beside the pan pours it.
    const Vec2 aim = p.fingerFor(s->Dummy_Target_2, {-50, 35});
    ASSERT_TRUE(p.dragFrom(p.view(aim + Vec2(60, 0) * s->scaleMin), s->Dummy_Target_2, {-50, 35},
                           p.at(M::kCarrotPoured), {.seconds = 0.05f, .askFirst = false}));
    EXPECT_LT(h.now() - refilled, 2.1);  // the refill's last call-backs (2.1 s) are still to come
    EXPECT_FLOAT_EQ(s->Onion_Bowl->getRotation(), -30);
    ASSERT_TRUE(p.reach(M::kNoodlesIn, 3));
    EXPECT_FALSE(touched) << "touch came on while the carrot poured or the bowl left";
    EXPECT_FALSE(hinted) << "a hint showed while the bowl left";
    EXPECT_FALSE(straightened) << "the bowl was pulled back to its stand while it poured";
    EXPECT_TRUE(p.touchOn());
}

// The spoon's pick stops the spoon; the bowl that comes with it still slides in and
// calls the hint. Taken and let go before that, the spoon gets its hand once the bowl stands.
TEST(ChowMeinFrying, ASpoonTakenWhileItsBowlSlidesInGetsItsHandOnceTheBowlStands) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kSpice, Pace::Eager);
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(s->Flour_Water_Bowl_Front->getNumberOfRunningActions(), 0u) << "the bowl is already in";
    p.tap(s->Spoon);
    ASSERT_EQ(s->Drag_Index, M::kSpice);
    ASSERT_EQ(s->HeldTool(), nullptr);
    p.wait(1.5f);
    EXPECT_EQ(s->Flour_Water_Bowl_Front->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(s->Hand->isVisible());
    // On its way from the stand to the pan (on 1136 x 640 the bowl points are the design points).
    const Vec2 a(980, 220), b(610, 475), at = s->Hand->getPosition();
    const Vec2 ab = b - a, aa = at - a;
    const float t = std::clamp((aa.x * ab.x + aa.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    EXPECT_LT(at.distance(a + ab * t), 2.0f);
    dragTo<M>(&M::Spoon, {-200, -60}, M::kBusy)(p, s);
    EXPECT_EQ(s->stepIndex, M::kBusy);
    EXPECT_FALSE(s->Hand->isVisible());
}

TEST(ChowMeinFrying, TheOilPoursWithFourSoundsAndThePaprikaComesSixPointThreeSecondsAfterTheDrop) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kOil);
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

// The salt in the pan keeps its size against the pan and the sauces on every window.
class ChowMeinSalt : public ::testing::TestWithParam<Size> {};

TEST_P(ChowMeinSalt, GrowsToItsShareOfTheWindowsScale) {
    Harness h(GetParam());
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kStirSpoon);
    ASSERT_FALSE(HasFailure());
    EXPECT_NEAR(s->Pan_Salt->getScaleX(), 0.85f * s->scaleMin, 1e-3f);
    EXPECT_NEAR(s->Pan_Salt->getScaleY(), 0.85f * s->scaleMin, 1e-3f);
    EXPECT_NEAR(s->Pan_Soya_Sauce->getScaleX(), 0.8f * s->scaleMin, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinSalt, ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(768, 1024)),
                         recipe_play::sizeName);

TEST(ChowMeinFrying, StirringOffAndOnAgainTurnsThePiecesTwiceButEndsSixSecondsAfterTheFirstStroke) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playUntil(p, secondScript(), M::kStirring);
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

// --- eating

TEST(ChowMeinEating, BitesWaitForTheCapturedDishAndAreCutWhereTheFingerIs) {
    Harness h;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playScript(p, secondScript());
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

// In the last moments before "Tap to Eat..." the chopsticks swing or the menu
// moves; what they give back at their end must not end the pop-up's lock early.
struct LastMoment {
    const char* what;
    std::function<void(Play<M>&, M*)> act;
};

TEST(ChowMeinEating, WhatStartsJustBeforeTapToEatLeavesThePopUpLockedToItsEnd) {
    const LastMoment cases[] = {
        {"chopsticks", [](Play<M>& p, M* s) { p.tap(s->Chopstick_2); }},
        {"menu", [](Play<M>& p, M* s) { p.tap(s->settingsButton); }},
    };
    for (const LastMoment& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h({2048, 1536});
        auto* s = h.runLayer<ShowmainMasalo>();
        Play<M> p(h, s);
        playScript(p, secondScript());
        ASSERT_TRUE(p.reach(M::kSecondCover, 20));
        const double covered = p.lastTimeOf(M::kSecondCover);
        // The cover is off at 5 s and the pop-up comes at 6 s.
        ASSERT_TRUE(p.until([&] { return h.now() - covered >= 5.5; }, 7));
        ASSERT_TRUE(p.touchOn());
        c.act(p, s);
        ASSERT_TRUE(p.reach(M::kEating, 1));
        const double popped = h.now();
        bool opened = false;
        for (;;) {
            p.frame();
            if (s->captureTexture->isVisible() || h.now() - popped > 5) break;
            opened = opened || p.touchOn();
        }
        EXPECT_FALSE(opened) << "touch came on under the pop-up";
        EXPECT_NEAR(h.now() - popped, 4.4, 0.05);
        EXPECT_TRUE(p.touchOn());
    }
}

// Tapped while it still drops in, the eat-again button goes back above the window
// (on a 4:3 tablet as well) and drops in from there at the next finished dish.
TEST(ChowMeinEating, AnEatAgainButtonCaughtAsItDropsInWaitsAboveTheWindowAndDropsInAgain) {
    Harness h({2048, 1536});
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playScript(p, secondScript());
    ASSERT_FALSE(HasFailure());
    awaitEating(p);
    eatAll(p);
    ASSERT_EQ(s->stepIndex, M::kEaten);
    Sprite* button = s->Eat_Again_Button;
    ASSERT_TRUE(p.until([&] { return button->getNumberOfRunningActions() > 0 && inReach(h, button); }, 2));
    p.tap(button);
    ASSERT_EQ(s->stepIndex, M::kEating);
    EXPECT_FALSE(button->isVisible());
    const float top = h.window().height;
    EXPECT_GE(button->getBoundingBox().getMinY(), top);
    p.wait(2);
    EXPECT_GE(button->getBoundingBox().getMinY(), top) << "it went on dropping, hidden";

    eatAll(p);
    ASSERT_EQ(s->stepIndex, M::kEaten);
    ASSERT_TRUE(p.until([&] { return button->isVisible(); }, 1));
    const float firstFrame = 16;  // its drop has begun in the frame it shows
    EXPECT_GE(button->getBoundingBox().getMinY(), top - firstFrame) << "it showed inside the window";
    ASSERT_TRUE(p.until([&] { return button->getNumberOfRunningActions() == 0; }, 2));
    p.tap(button);
    EXPECT_EQ(s->stepIndex, M::kEating);
}

// With real drawing: the first bite of a picture is cut under the finger, not
// where the brush was left.
class ChowMeinBite : public recipe_play::HeadlessGlTest {
protected:
    Harness h_;  // made before the fixture hands the drawing to the GL renderer
};

TEST_F(ChowMeinBite, TheFirstBiteIsCutUnderTheFinger) {
    Harness& h = h_;
    auto* s = h.runLayer<ShowmainMasalo>();
    Play<M> p(h, s);
    playScript(p, secondScript());
    ASSERT_FALSE(HasFailure());
    awaitEating(p);
    RenderTexture* dish = s->captureTexture;
    const int w = dish->getPixelsWide();
    auto alphaAt = [&](const std::vector<uint8_t>& px, Vec2 at) { return test::pixelAt(px, w, at).a; };
    const Rect spot = s->Eat_Spot[4]->getBoundingBox();
    const Vec2 finger(spot.getMidX(), spot.getMidY());
    const Vec2 brushWas = s->eatBrush->getPosition() + Vec2(2, 2);
    auto before = dish->readPixels();
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(alphaAt(before, finger), 255);
    ASSERT_EQ(alphaAt(before, brushWas), 255);
    p.tapAt(p.view(finger));
    auto after = dish->readPixels();
    EXPECT_LT(alphaAt(after, finger), 128);
    EXPECT_EQ(alphaAt(after, brushWas), 255);
}

}  // namespace
