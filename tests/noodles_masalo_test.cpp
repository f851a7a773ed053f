// The second noodles scene, played by touch as a child would: light the stove,
// pour oil, tip in the vegetables and stir, tip in the noodles, pour the sauces,
// spoon in vinegar, shake in salt, stir, wait for the dish and eat it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "harness/harness.h"
#include "play/noodles_play.h"
#include "scenes/noodles/noodles_masalo.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using S = NoodlesMasalo;
constexpr Vec2 kSpatulaOffset{-100, -90};  // the probe beside the finger while stirring

// Plays one NoodlesMasalo: notes every stepIndex value it passes, frame by frame.
class Play {
public:
    Play(Harness& h, NoodlesMasalo* s) : h_(h), s_(s) { note(); }

    NoodlesMasalo* scene() const { return s_; }
    Harness& harness() const { return h_; }
    // World point of the finger that puts the probe on a node's centre.
    Vec2 fingerFor(const Node* target, Vec2 offset) const {
        return recipe_play::worldCentre(target) - offset * s_->scaleMin;
    }
    const std::vector<int>& steps() const { return steps_; }
    // The values the player waited at with touch off (should stay empty).
    const std::vector<int>& stuck() const { return stuck_; }

    // Called on every frame the play passes (tests watch fields with it).
    std::function<void()> onFrame;

    void note() {
        if (h_.currentLayer() != s_) return;  // the scene has been left (and freed)
        if (onFrame) onFrame();
        if (steps_.empty() || steps_.back() != s_->stepIndex) {
            steps_.push_back(s_->stepIndex);
            times_.push_back(h_.now());
        }
    }
    // When the scene last took the value `step` (negative when never).
    double lastTimeOf(int step) const {
        for (size_t i = steps_.size(); i-- > 0;)
            if (steps_[i] == step) return times_[i];
        return -1;
    }
    int timesTaken(int step) const { return int(std::count(steps_.begin(), steps_.end(), step)); }
    void wait(float seconds) {
        const int frames = int(std::ceil(seconds * 60 - 1e-3));
        for (int i = 0; i < frames; ++i) {
            h_.step(1);
            note();
        }
    }
    // Waits until the scene reaches `step` and invites the player to act (touch
    // on, and the tutorial hand shown where the step has one); a step reached
    // but never opened to touch is noted as stuck.
    bool waitFor(int step, float maxSeconds = 20) {
        const bool ok = h_.waitUntil([&] { note(); return s_->stepIndex == step; }, maxSeconds);
        note();
        if (!ok) return false;
        const bool handless = step == S::kStirring || step == S::kNoodlesDrag || step == S::kSaltDrag ||
                              step == S::kFinalStirring || step == S::kEating || step == S::kEaten;
        const bool ready = h_.waitUntil(
            [&] { note(); return s_->stepIndex != step || (touchOn() && (handless || s_->tutorialHand->isVisible())); },
            4);
        if (!ready || s_->stepIndex != step) stuck_.push_back(step);
        return s_->stepIndex == step;
    }
    bool touchOn() const { return s_->isTouchEnabled(); }

    // Finger point (view) of a world point.
    Vec2 view(Vec2 world) const { return h_.viewPointOfWorld(world); }
    Vec2 centreOf(const Node* n) const { return h_.viewPointOf(n); }

    void tap(const Node* n) { tapAt(centreOf(n)); }
    void tapAt(Vec2 v) {
        h_.down(v);
        note();
        h_.up(v);
        note();
    }

    // Drags `tool` from where it stands to the point where the probe (offset
    // from the finger, design units times scaleMin) lies on the target's
    // centre, and stops moving once `done` holds. True when it did.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const std::function<bool()>& done,
                  float seconds = 0.6f) {
        const Vec2 from = centreOf(tool);
        const Vec2 to = view(fingerFor(target, offset));
        h_.down(from);
        note();
        Vec2 last;
        const bool ok =
            recipe_play::moveAlong(h_, from, to, std::max(2, int(seconds * 60)), done, [this] { note(); }, last, false);
        h_.up(last);
        note();
        return ok;
    }

    // Stirs in small circles around the point where the probe lies on the zone.
    void stir(const Node* zone, float seconds, bool lift = true) {
        const Vec2 finger = fingerFor(zone, kSpatulaOffset);
        const float r = 30 * s_->scaleMin;
        h_.down(view(finger + Vec2(r, 0)));
        note();
        const int n = int(seconds * 60);
        for (int i = 1; i <= n; ++i) {
            const float a = float(i) * 0.35f;
            h_.move(view(finger + Vec2(r * std::cos(a), r * std::sin(a))));
            note();
        }
        if (lift) {
            h_.up(view(finger));
            note();
        }
    }
    // A move of the held finger to a world point.
    void moveTo(Vec2 world) {
        h_.move(view(world));
        note();
    }
    // Stirring in and out of the pan: `legs` alternating stays, in first, `secondsPerLeg` each.
    void stirInAndOut(int legs, float secondsPerLeg) {
        const Vec2 in = fingerFor(s_->hitAreaPan, kSpatulaOffset);
        const Vec2 out = in + Vec2(450, 0) * s_->scaleMin;
        h_.down(view(in));
        note();
        const int n = std::max(1, int(secondsPerLeg * 60));
        for (int leg = 0; leg < legs; ++leg) {
            const Vec2 at = leg % 2 == 0 ? in : out;
            for (int i = 0; i < n; ++i) moveTo(at + Vec2(float(i % 3), 0));
        }
        h_.up(view(out));
        note();
    }

    // Plays every step in order until the scene stands ready at `step` (or,
    // with untilReady false, until it first takes that value).
    void playUntil(int step, bool untilReady = true);
    // Bites at the spots that end the meal (1 to 7, 9 and 10).
    void eatAll();
    // Waits for a value without asking for touch (the covers).
    bool reach(int step, float maxSeconds = 20) {
        const bool ok = h_.waitUntil([&] { note(); return s_->stepIndex == step; }, maxSeconds);
        note();
        return ok;
    }

private:
    Harness& h_;
    NoodlesMasalo* s_;
    std::vector<int> steps_;
    std::vector<double> times_;
    std::vector<int> stuck_;
};


// The player's part of each step, in the order of play.
struct ScriptRow {
    int step;
    bool waitsForPlayer;  // false: a cover; nothing to do but wait
    std::function<void(Play&, S*)> act;
};

bool stepIs(S* s, int v) { return s->stepIndex == v; }

const std::vector<ScriptRow>& script() {
    static const std::vector<ScriptRow> rows = {
        {S::kStoveKnob, true, [](Play& p, S* s) { p.tap(s->stoveKnob); }},
        {S::kCloseUpKnob, true, [](Play& p, S* s) { p.tap(s->closeUpKnob); }},
        {S::kOil, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->oilBottle, s->hitAreaTop, {0, 50}, [s] { return stepIs(s, S::kBusy); }));
         }},
        {S::kCapsicum, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->paprikaBowl, s->hitAreaTop, {-50, 35},
                                    [s] { return stepIs(s, S::kCapsicumTipped); }));
         }},
        {S::kGreenChili, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->greenChiliBowl, s->hitAreaTop, {-50, 35},
                                    [s] { return stepIs(s, S::kGreenChiliTipped); }));
         }},
        {S::kOnion, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->onionBowl, s->hitAreaTop, {-50, 35}, [s] { return stepIs(s, S::kOnionTipped); }));
         }},
        {S::kSpatula, true, [](Play& p, S* s) { p.tap(s->spatula); }},
        {S::kStirring, true, [](Play& p, S* s) { p.stir(s->hitAreaPan, 1.0f); }},
        {S::kNoodlesTap, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->noodlesDish, s->hitAreaTop, {100, 0},
                                    [s] { return stepIs(s, S::kNoodlesTipped); }));
         }},
        {S::kKetchup, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->sauceBowl, s->hitAreaTop, {0, 75}, [s] { return stepIs(s, S::kBusy); }));
         }},
        {S::kSoySauce, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->soySauceBowl, s->hitAreaTop, {0, 80}, [s] { return stepIs(s, S::kBusy); }));
         }},
        {S::kVinegar, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->spoon, s->hitAreaTop, {-200, -60}, [s] { return stepIs(s, S::kBusy); }));
         }},
        {S::kSalt, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->saltBowl, s->hitAreaTop, {0, 100}, [s] { return stepIs(s, S::kSaltShaken); }));
         }},
        {S::kSpatula2, true, [](Play& p, S* s) { p.tap(s->spatula); }},
        {S::kFinalStirring, true, [](Play& p, S* s) { p.stir(s->hitAreaPan, 2.0f); }},
        {S::kSecondCover, false, nullptr},
        {S::kEating, true, nullptr},
    };
    return rows;
}

void Play::playUntil(int step, bool untilReady) {
    for (const ScriptRow& row : script()) {
        const bool ok = row.waitsForPlayer && (untilReady || row.step != step) ? waitFor(row.step) : reach(row.step);
        ASSERT_TRUE(ok) << "never reached " << row.step << "; went " << ::testing::PrintToString(steps_);
        if (row.step == S::kEating) {
            // The pop-up closes and the dish is captured for eating.
            ASSERT_TRUE(h_.waitUntil([this] { note(); return s_->captureTexture->isVisible() && touchOn(); }, 6));
        }
        if (row.step == step) return;
        if (row.act) row.act(*this, s_);
        if (::testing::Test::HasFailure()) return;
    }
}

void Play::eatAll() {
    const Rect dish = s_->servedDish->getBoundingBox();
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        // The dish's point nearest the spot's centre.
        const Rect spot = s_->eatSpot[n]->getBoundingBox();
        const Vec2 p(std::clamp(spot.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                     std::clamp(spot.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        tapAt(view(s_->convertToWorldSpace(p)));
    }
}

// The values of stepIndex in the order the scene passes them (0: busy between steps).
const std::vector<int> kExpectedSteps = {
    500, 45, 46, 0, 47, 0, 48, 49, 0, 52, 53, 0, 54, 55, 0, 56, 57, 65, 66, 67, 68,
    58, 0, 60, 0, 62, 0, 2000, 2001, 2002, 63, 64, 0, 71, 72, 73, 74, 73, 74};

using recipe_play::sizeName;

class NoodlesMasaloFullPlay : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesMasaloFullPlay, EveryStepByTouchToEatingAndEatingAgain) {
    Harness h(GetParam());
    auto* s = h.runLayer<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Replay_Index, 143);
    Play play(h, s);
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());

    play.eatAll();
    ASSERT_EQ(s->stepIndex, S::kEaten);
    EXPECT_FALSE(s->captureTexture->isVisible());
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10}) EXPECT_EQ(s->eatSpot[n]->getTag(), 2) << "spot " << n;
    // The eat-again button drops in.
    ASSERT_TRUE(h.waitUntil([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(play.touchOn());
    play.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, S::kEating);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eatSpot[n]->getTag(), 1) << "spot " << n;
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);

    EXPECT_EQ(play.steps(), kExpectedSteps);
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    // One interstitial, at the first cover; the second cover asks for none.
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
    EXPECT_EQ(h.switches(), std::vector<std::string>{"NoodlesMasalo"});
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloFullPlay,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536)), sizeName);

// --- the whole recipe, from the picker

class NoodlesRecipeFromThePicker : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesRecipeFromThePicker, PageTwoIconThroughBothScenesToEatingAgain) {
    Harness h(GetParam());
    auto* picker = recipe_play::pickerAt(h, 1);
    ASSERT_NE(picker, nullptr);
    // Page 1 is the spring roll; the next button slides page 2 in.
    h.tapNode(picker->nextButton);
    h.wait(1.7f);
    ASSERT_EQ(NEXT, 2);
    h.hostCalls().clear();
    h.tapNode(picker->noodlesIcon);
    h.step(1);
    ASSERT_EQ(h.currentLayerName(), "Noodles");

    // The first scene's part: the dough, the noodle machine, the boiling and the sifter.
    noodles_play::Play first(h);
    first.playTo(-1);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "NoodlesMasalo"; }, 10));
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "NoodlesMasalo"), 1);
    // Each scene's first cover asks for one interstitial.
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);

    auto* s = h.layerAs<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->stepIndex, S::kFirstCover);
    EXPECT_EQ(Replay_Index, 143);
    Play play(h, s);
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());
    play.eatAll();
    ASSERT_EQ(s->stepIndex, S::kEaten);
    ASSERT_TRUE(h.waitUntil([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    play.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, S::kEating);
    play.eatAll();
    EXPECT_EQ(s->stepIndex, S::kEaten);

    EXPECT_EQ(play.steps(), kExpectedSteps);
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);  // none at the second cover
    EXPECT_EQ(h.currentLayerName(), "NoodlesMasalo");
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesRecipeFromThePicker,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536)), sizeName);

// --- what a child would notice

bool isPraise(const std::string& f) {
    static const std::vector<std::string> kPraise = {
        "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3",
        "well_done_01.mp3", "woow_01.mp3"};
    return std::find(kPraise.begin(), kPraise.end(), f) != kPraise.end();
}

size_t countPraise(Harness& h) {
    size_t n = 0;
    for (const auto& e : h.audio().effects) n += isPraise(e.file);
    return n;
}

// How the child stirs the vegetables after tapping the spatula.
struct FryingCase {
    const char* name;
    std::function<void(Play&)> stir;
    bool endsOutside;  // the spatula was taken off the pan before the finger lifted
};

void PrintTo(const FryingCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloFrying : public ::testing::TestWithParam<FryingCase> {};

TEST_P(NoodlesMasaloFrying, StagesGoOnAfterTheSpatulaLeavesThePan) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kStirring);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s->panContents->getTag(), 2);

    double firstHit = -1;
    std::vector<std::pair<int, double>> stages;  // tag of panContents, when it was taken
    auto watch = [&] {
        const int tag = s->panContents->getTag();
        if (tag == 3 && firstHit < 0) firstHit = h.now();
        if (tag >= 3 && (stages.empty() || stages.back().first != tag)) stages.push_back({tag, h.now()});
    };
    play.onFrame = watch;
    GetParam().stir(play);
    play.onFrame = nullptr;
    ASSERT_GE(firstHit, 0) << "the spatula never reached the pan";
    // Taken off the pan, the spatula leaves the pan still and straight.
    if (GetParam().endsOutside) {
        EXPECT_EQ(s->panContents->getRotation(), 0);
    }
    ASSERT_TRUE(h.waitUntil([&] { watch(); return s->panContents->getTag() == 7; }, 8));

    // Each stage came on its own time after the first touch of the pan.
    const std::vector<std::pair<int, double>> expected = {{4, 1.0}, {5, 1.7}, {6, 2.7}, {7, 3.7}};
    for (const auto& [tag, after] : expected) {
        auto it = std::find_if(stages.begin(), stages.end(), [tag](const auto& st) { return st.first == tag; });
        ASSERT_NE(it, stages.end()) << "stage " << tag;
        EXPECT_NEAR(it->second - firstHit, after, 2.5 / 60) << "stage " << tag;
    }
    // The pieces look fried; the spatula goes and the noodles come without another stir.
    EXPECT_EQ(s->onionPiece[1]->getFileName(), "HotDog_onion_fry4.png");
    EXPECT_EQ(s->onionPiece[7]->getFileName(), "HotDog_onion_fry4.png");
    EXPECT_EQ(s->onionPiece[2]->getFileName(), "Onion_2_4.png");
    EXPECT_EQ(s->onionPiece[13]->getFileName(), "Onion_4_4.png");
    EXPECT_EQ(s->onionPiece[14]->getFileName(), "Onion_2_4.png");
    EXPECT_EQ(s->capsicumPiece[6]->getFileName(), "Veriv_capsicum1_3.png");
    EXPECT_EQ(s->cabbagePiece[1]->getFileName(), "Mix_Bowl_Cabbage3.png");
    EXPECT_FALSE(s->isTouchEnabled());  // while the spatula leaves
    ASSERT_TRUE(play.waitFor(S::kNoodlesTap, 3));
    EXPECT_FALSE(s->spatula->isVisible());
    EXPECT_TRUE(play.stuck().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stirring, NoodlesMasaloFrying,
    ::testing::Values(
        FryingCase{"OneTouchThenAway", [](Play& p) { p.stirInAndOut(2, 0.1f); }, true},
        FryingCase{"InAndOutForThreeSeconds", [](Play& p) { p.stirInAndOut(12, 0.25f); }, true},
        FryingCase{"AStirThenLifted", [](Play& p) { p.stir(p.scene()->hitAreaPan, 0.5f); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoodlesMasalo, NoodlesDishTakesATapOnlyAtItsStep) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kStirring);
    ASSERT_FALSE(HasFailure());
    play.stirInAndOut(2, 0.1f);
    ASSERT_TRUE(play.reach(S::kNoodlesIn, 6));

    // While it slides in, a tap on the part already on screen is not taken.
    play.wait(0.6f);
    const Rect box = s->noodlesDish->getBoundingBox();
    ASSERT_GT(box.getMaxX(), 40 * s->scaleMin);
    play.tapAt(play.view(Vec2(box.getMaxX() - 20 * s->scaleMin, box.getMidY())));
    EXPECT_NE(s->stepIndex, S::kNoodlesDrag);
    ASSERT_TRUE(play.waitFor(S::kNoodlesTap, 2));

    // At its step a drag that did not start on the dish leaves it where it is.
    const Vec2 dishAt = s->noodlesDish->getPosition();
    play.harness().drag(play.centreOf(s->pan), play.view(play.fingerFor(s->hitAreaTop, {100, 0})), 0.5f);
    EXPECT_EQ(s->stepIndex, S::kNoodlesTap);
    EXPECT_EQ(s->noodlesDish->getPosition(), dishAt);

    // Now it is the dish's turn.
    play.tap(s->noodlesDish);
    EXPECT_EQ(s->stepIndex, S::kNoodlesDrag);
    EXPECT_FALSE(s->tutorialHand->isVisible());
    ASSERT_TRUE(play.dragOnto(s->noodlesDish, s->hitAreaTop, {100, 0}, [s] { return s->stepIndex == S::kNoodlesTipped; }));

    // Later, where the dish stood takes no tap.
    ASSERT_TRUE(play.waitFor(S::kKetchup, 5));
    play.tapAt(play.view(s->convertToWorldSpace(s->BowlPoint(185, 202))));
    EXPECT_EQ(s->stepIndex, S::kKetchup);
    EXPECT_EQ(s->activeTool, 0);
}

// How long and how the child keeps stirring at the end.
struct FinalStirCase {
    const char* name;
    std::function<void(Play&)> stir;
};

void PrintTo(const FinalStirCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloFinalStir : public ::testing::TestWithParam<FinalStirCase> {};

TEST_P(NoodlesMasaloFinalStir, EndsOnceSixSecondsAfterTheFirstHit) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kFinalStirring);
    ASSERT_FALSE(HasFailure());
    const size_t praiseBefore = countPraise(h);

    h.down(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset)));
    h.move(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset) + Vec2(2, 0)));
    ASSERT_EQ(s->panVinegar->getTag(), 2) << "the first hit sets the end";
    const double firstHit = h.now();
    h.up(play.view(play.fingerFor(s->hitAreaPan, kSpatulaOffset)));
    GetParam().stir(play);
    ASSERT_TRUE(play.reach(S::kSecondCover, 14));

    EXPECT_NEAR(play.lastTimeOf(S::kBusy) - firstHit, 6.0, 1.5 / 60);
    EXPECT_NEAR(play.lastTimeOf(S::kMixed) - firstHit, 6.8, 1.5 / 60);
    EXPECT_EQ(play.timesTaken(S::kMixed), 1);
    EXPECT_EQ(s->stirResetPending, 0);
    EXPECT_EQ(countPraise(h) - praiseBefore, 1u);  // one cheer for the finished pan
    // The pan keeps its mixed look while it leaves.
    play.wait(1.5f);
    EXPECT_EQ(s->mixedMasala->getOpacity(), 0);
    EXPECT_EQ(s->panNoodlesMixed->getOpacity(), 255);
    EXPECT_EQ(s->panNoodlesMixed->getFileName(), "Noodles_Fry_pan4.png");
    EXPECT_EQ(s->panNoodles->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stirring, NoodlesMasaloFinalStir,
    ::testing::Values(FinalStirCase{"JustTheFirstHit", [](Play&) {}},
                      FinalStirCase{"SixAndAHalfSeconds", [](Play& p) { p.stir(p.scene()->hitAreaPan, 6.5f); }},
                      FinalStirCase{"TenSecondsInAndOut", [](Play& p) { p.stirInAndOut(20, 0.5f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// What the child sees and hears after the pan leaves, by time since the second cover went up.
TEST(NoodlesMasalo, SecondCoverAsksForNoInterstitialAndTapToEatComesSixSecondsAfterIt) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kSecondCover);
    ASSERT_FALSE(HasFailure());
    const double coverUp = h.now();
    ASSERT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});

    struct Moment {
        double after;
        bool coverShown, touchOn, popupOpening;
        int step;
    };
    const Moment moments[] = {
        {0.0, true, false, false, S::kSecondCover},  {4.9, true, false, false, S::kSecondCover},
        {5.05, false, true, false, S::kSecondCover}, {5.95, false, true, false, S::kSecondCover},
        {6.05, false, false, true, S::kEating},      {9.0, false, false, false, S::kEating},
    };
    for (const Moment& m : moments) {
        h.waitUntil([&] { return h.now() - coverUp >= m.after; }, 12);
        SCOPED_TRACE(::testing::Message() << "at " << m.after << " s");
        EXPECT_EQ(s->loadingBackground->isVisible(), m.coverShown);
        EXPECT_EQ(s->isLoadingShown, m.coverShown ? 1 : 0);
        EXPECT_EQ(play.touchOn(), m.touchOn);
        EXPECT_EQ(s->stepIndex, m.step);
        EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), m.after >= 6 ? 1u : 0u);
        if (m.popupOpening) {
            EXPECT_EQ(s->popupLabel->getString(), "Tap to Eat...");
            EXPECT_TRUE(s->popupPanel->isVisible());
            EXPECT_TRUE(s->popupDim->isVisible());
        }
    }
    // The pop-up closes, touch comes back and the dish is ready to eat.
    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible(); }, 2));
    EXPECT_NEAR(h.now() - coverUp, 9.4, 2.0 / 60);
    EXPECT_TRUE(play.touchOn());
    EXPECT_EQ(h.audio().countEffect("pop_up_close.mp3"), 1u);
    EXPECT_FALSE(s->servedDish->isVisible());  // the picture of it is eaten instead
    EXPECT_EQ(s->smokeEffect, nullptr);        // the smoke left with the pan
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"IntertialCall"});
}


// The oil pour as the child sees and hears it, by window: where the bottle is
// tipped, the pouring sound (twice at once, then after 1 s and 2 s), and the
// bottle leaving once the oil has spread.
class NoodlesMasaloOil : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesMasaloOil, BottleTipsOverThePanAndPoursForFourSeconds) {
    Harness h(GetParam());
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kOil);
    ASSERT_FALSE(HasFailure());
    double hit = -1;
    std::vector<double> pours;  // when each "add_water.mp3" started, after the hit
    size_t heard = 0;
    play.onFrame = [&] {
        if (hit < 0 && s->stepIndex == S::kBusy) hit = h.now();
        for (; heard < h.audio().effects.size(); ++heard)
            if (h.audio().effects[heard].file == "add_water.mp3") pours.push_back(h.now() - hit);
    };
    ASSERT_TRUE(play.dragOnto(s->oilBottle, s->hitAreaTop, {0, 50}, [s] { return stepIs(s, S::kBusy); }));
    play.wait(0.5f);
    // Windows exactly 768, 1024 or 1536 wide tip it 20 lower; 2048 does not.
    const float w = s->windowWidth;
    const float y = (w == 768 || w == 1024 || w == 1536) ? 460 : 480;
    EXPECT_EQ(s->oilBottle->getPosition(), s->BowlPoint(690, y));
    EXPECT_EQ(s->oilBottle->getRotation(), -80);
    ASSERT_TRUE(play.waitFor(S::kCapsicum, 8));
    play.onFrame = nullptr;
    const double kPourSounds[] = {0.5, 0.5, 1.5, 2.5};
    ASSERT_EQ(pours.size(), std::size(kPourSounds));
    for (size_t i = 0; i < pours.size(); ++i) EXPECT_NEAR(pours[i], kPourSounds[i], 1.5 / 60) << "pour sound " << i;
    EXPECT_FLOAT_EQ(s->panContents->getScale(), s->scaleMin);
    EXPECT_FALSE(s->oilStream->isVisible());
    EXPECT_NEAR(play.lastTimeOf(S::kCapsicum) - hit, 0.5 + 4.1 + 1.1, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloOil,
                         ::testing::Values(Size(1136, 640), Size(1024, 768), Size(2048, 1536), Size(1536, 2048)),
                         sizeName);

// A tool caught while it still slides in: where it is tipped over the pan, and when to look.
struct CatchCase {
    const char* name;
    int step;
    Sprite* S::*tool;
    Vec2 offset;
    int stepAfterHit;
    Vec2 tippedAt;  // design point (B)
    float lookAfter;
    float slideSeconds;
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloCatch : public ::testing::TestWithParam<CatchCase> {};

TEST_P(NoodlesMasaloCatch, ToolCaughtWhileSlidingInStaysWithTheFinger) {
    const CatchCase& c = GetParam();
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(c.step, false);
    ASSERT_FALSE(HasFailure());
    const double slideStart = h.now();
    play.wait(0.15f);
    Sprite* tool = s->*c.tool;
    ASSERT_TRUE(play.touchOn());
    ASSERT_TRUE(play.dragOnto(tool, s->hitAreaTop, c.offset, [&] { return s->stepIndex == c.stepAfterHit; }, 0.3f));
    ASSERT_LT(h.now() - slideStart, c.slideSeconds) << "the tool was tipped before its slide would have ended";
    play.wait(c.lookAfter);
    EXPECT_EQ(tool->getPosition(), s->BowlPoint(c.tippedAt.x, c.tippedAt.y));
    // And the recipe goes on as usual.
    const int next = c.step == S::kCapsicum ? S::kGreenChili : c.step == S::kVinegar ? S::kSalt : S::kSpatula2;
    EXPECT_TRUE(play.waitFor(next, 10));
    EXPECT_TRUE(play.stuck().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, NoodlesMasaloCatch,
    ::testing::Values(
        CatchCase{"CapsicumBowl", S::kCapsicum, &S::paprikaBowl, {-50, 35}, S::kCapsicumTipped, {700, 535}, 0.3f, 0.95f},
        CatchCase{"VinegarSpoon", S::kVinegar, &S::spoon, {-200, -60}, S::kBusy, {817, 571}, 1.0f, 0.8f},
        CatchCase{"SaltBowl", S::kSalt, &S::saltBowl, {0, 100}, S::kSaltShaken, {677, 519}, 1.0f, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// A tool held in the finger as soon as touch allows (often while it, or the bowl
// that comes with it, still slides in): the hand stays away and the tool stays put.
struct HoldCase {
    const char* name;
    int step;
    Sprite* S::*tool;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class NoodlesMasaloHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(NoodlesMasaloHold, ToolInTheFingerKeepsTheHandAway) {
    const HoldCase& c = GetParam();
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(c.step, false);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(h.waitUntil([&] { return play.touchOn(); }, 3));
    Sprite* tool = s->*c.tool;
    const Vec2 from = play.centreOf(tool);
    h.down(from);
    ASSERT_FALSE(s->tutorialHand->isVisible());
    h.move(from + Vec2(1, 0));
    const Vec2 held = tool->getPosition();
    bool handSeen = false;
    for (int i = 0; i < 90; ++i) {
        h.move(from + Vec2(float(1 + i % 2), 0));
        handSeen = handSeen || s->tutorialHand->isVisible();
    }
    h.move(from + Vec2(1, 0));
    EXPECT_FALSE(handSeen);
    EXPECT_EQ(tool->getPosition(), held);
    h.up(from + Vec2(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Tools, NoodlesMasaloHold,
    ::testing::Values(HoldCase{"OilBottle", S::kOil, &S::oilBottle},
                      HoldCase{"CapsicumBowl", S::kCapsicum, &S::paprikaBowl},
                      HoldCase{"GreenChiliBowl", S::kGreenChili, &S::greenChiliBowl},
                      HoldCase{"OnionBowl", S::kOnion, &S::onionBowl},
                      HoldCase{"Spatula", S::kSpatula, &S::spatula},
                      HoldCase{"Ketchup", S::kKetchup, &S::sauceBowl},
                      HoldCase{"SoySauce", S::kSoySauce, &S::soySauceBowl},
                      HoldCase{"VinegarSpoon", S::kVinegar, &S::spoon},
                      HoldCase{"SaltBowl", S::kSalt, &S::saltBowl},
                      HoldCase{"SpatulaAgain", S::kSpatula2, &S::spatula}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the eating

TEST(NoodlesMasalo, BitesWaitForTheDishToBeReady) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kSecondCover);
    ASSERT_FALSE(HasFailure());
    const double coverUp = h.now();
    // Playing with the chopsticks just before the pop-up gives touch back during it.
    h.waitUntil([&] { return h.now() - coverUp >= 5.9; }, 7);
    play.tap(s->chopstickRight);
    h.waitUntil([&] { return h.now() - coverUp >= 7.0; }, 2);
    ASSERT_EQ(s->stepIndex, S::kEating);
    ASSERT_FALSE(s->captureTexture->isVisible());
    play.eatAll();
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 0u);
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eatSpot[n]->getTag(), 1) << "spot " << n;

    ASSERT_TRUE(h.waitUntil([&] { return s->captureTexture->isVisible() && play.touchOn(); }, 4));
    play.tap(s->eatSpot[1]);
    EXPECT_EQ(h.audio().countEffect("eat 2.mp3"), 1u);
    EXPECT_EQ(s->eatSpot[1]->getTag(), 2);
    EXPECT_EQ(s->stepIndex, S::kEating);
}

class NoodlesMasaloEatAgain : public ::testing::TestWithParam<Size> {};

TEST_P(NoodlesMasaloEatAgain, OnlyTheShownButtonTakesTheTap) {
    Harness h(GetParam());
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kEating);
    ASSERT_FALSE(HasFailure());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        play.eatAll();
        ASSERT_EQ(s->stepIndex, S::kEaten);
        EXPECT_EQ(s->eatSpot[8]->getTag(), 3);
        // Before it drops in, its place takes no tap (where that place is on the screen).
        const Vec2 parked = play.centreOf(s->eatAgainButton);
        if (parked.y > 0) {
            play.tapAt(parked);
            EXPECT_EQ(s->stepIndex, S::kEaten);
        }
        ASSERT_TRUE(h.waitUntil([&] { return s->eatAgainButton->isVisible(); }, 1));
        // Caught while it slides, it stops and goes back up.
        play.wait(0.4f);
        play.tap(s->eatAgainButton);
        ASSERT_EQ(s->stepIndex, S::kEating);
        EXPECT_FALSE(s->eatAgainButton->isVisible());
        EXPECT_EQ(s->eatAgainButton->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(s->eatAgainButton->getPosition(), s->BowlPoint(568, 750));
        EXPECT_TRUE(s->captureTexture->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NoodlesMasaloEatAgain, ::testing::Values(Size(1136, 640), Size(2048, 1536)),
                         sizeName);

// --- the drop-down and stray touches

TEST(NoodlesMasalo, BackButtonLeavesForThePickerAfterAnInterstitial) {
    Harness h;
    auto* s = h.runLayer<NoodlesMasalo>();
    Play play(h, s);
    play.playUntil(S::kOil);
    ASSERT_FALSE(HasFailure());
    play.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
    h.wait(1.3f);
    play.tap(s->backButton);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 2u);
    h.step(2);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

TEST(NoodlesMasalo, TouchesAnywhereAtAnyTimeNeverStopTheGame) {
    Harness h(Size(1136, 640), 7);
    auto* s = h.runLayer<NoodlesMasalo>();
    ASSERT_NE(s, nullptr);
    uint64_t x = 88172645463325252ull;
    auto next = [&x] { x ^= x << 13; x ^= x >> 7; x ^= x << 17; return x; };
    auto point = [&] { return Vec2(float(next() % 1136), float(next() % 640)); };
    for (int i = 0; i < 400 && h.currentLayerName() == "NoodlesMasalo"; ++i) {
        switch (next() % 3) {
            case 0: h.tap(point()); break;
            case 1: h.drag(point(), point(), 0.3f); break;
            default: h.wait(float(next() % 100) / 100.0f); break;
        }
    }
    SUCCEED();
}

}  // namespace
