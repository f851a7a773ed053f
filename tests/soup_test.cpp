// The soup recipe, played by touch as a child would: the next button, the
// stove knob and its close-up, oil, six vegetable bowls, stirring, two
// sauces, garam masala, salt, water into cornflour, the mix and more water
// into the pan, stirring again, then choosing a spoon and drinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "scenes/soup/soup_scene.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using S = SoupScene;
using recipe_play::sizeName;
using recipe_play::worldCentre;

// Plays one SoupScene and notes every stepIndex value it passes, frame by frame.
class Play {
public:
    Play(Harness& h, S* s) : h_(h), s_(s) { note(); }

    S* scene() const { return s_; }
    const std::vector<int>& steps() const { return steps_; }
    std::vector<int> busyFolded() const {  // the values without the 0s between steps
        std::vector<int> v;
        for (int x : steps_)
            if (x != S::kBusy && (v.empty() || v.back() != x)) v.push_back(x);
        return v;
    }
    const std::vector<int>& stuck() const { return stuck_; }
    // Host requests made while the scene ran, with the step they came at.
    std::vector<std::string> requests;

    void note() {
        if (h_.currentLayer() != s_) return;
        if (steps_.empty() || steps_.back() != s_->stepIndex) steps_.push_back(s_->stepIndex);
        auto& calls = h_.hostCalls();
        while (seenCalls_ < calls.size()) requests.push_back(calls[seenCalls_++]);
    }
    void frame() {
        h_.step(1);
        note();
    }
    void wait(float seconds) {
        for (int i = 0, n = int(std::ceil(seconds * 60 - 1e-3)); i < n; ++i) frame();
    }
    bool until(const std::function<bool()>& cond, float maxSeconds) {
        const bool ok = h_.waitUntil([&] { note(); return cond(); }, maxSeconds);
        note();
        return ok;
    }
    bool touchOn() const { return s_->touchListener && s_->touchListener->isEnabled(); }

    // Waits for the step, then for it to invite the player: touch on and, where
    // the step has a hint, the tutorial hand showing. A step that never opens is stuck.
    bool waitFor(int step, bool hinted, float maxSeconds = 20) {
        if (!until([&] { return s_->stepIndex == step; }, maxSeconds)) return false;
        const bool ready = until(
            [&] { return s_->stepIndex != step || (touchOn() && (!hinted || s_->Hand->isVisible())); }, 8);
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
    void tap(const Node* n) { tapAt(view(worldCentre(n))); }
    // The finger point that puts the probe (offset from the finger) on the target's centre.
    Vec2 fingerFor(const Node* target, Vec2 offset) const { return worldCentre(target) - offset * s_->scaleMin; }

    // Finger down on the tool, along to where the probe meets the target's
    // centre; stops once done() holds. True when it did.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const std::function<bool()>& done,
                  float seconds = 0.6f, bool lift = true) {
        return dragFrom(view(worldCentre(tool)), target, offset, done, seconds, lift);
    }
    bool dragFrom(Vec2 from, const Node* target, Vec2 offset, const std::function<bool()>& done,
                  float seconds = 0.6f, bool lift = true) {
        const Vec2 to = view(fingerFor(target, offset));
        h_.down(from);
        note();
        Vec2 last;
        const bool ok =
            recipe_play::moveAlong(h_, from, to, std::max(2, int(seconds * 60)), done, [this] { note(); }, last, true);
        if (lift) {
            h_.up(last);
            note();
        }
        return ok;
    }
    // Stirs in small circles round the point where the probe lies on the zone, until done().
    bool stir(const Node* zone, Vec2 offset, const std::function<bool()>& done, float maxSeconds,
              bool alreadyDown = false) {
        const Vec2 finger = fingerFor(zone, offset);
        const float r = 30 * s_->scaleMin;
        if (!alreadyDown) {
            h_.down(view(finger + Vec2(r, 0)));
            note();
        }
        bool ok = done();
        for (int i = 1; i <= int(maxSeconds * 60) && !ok; ++i) {
            const float a = float(i) * 0.35f;
            h_.move(view(finger + Vec2(r * std::cos(a), r * std::sin(a))));
            note();
            ok = done();
        }
        h_.up(view(finger));
        note();
        return ok;
    }

    // Plays every step in order, until the scene stands ready at `last`.
    void playUntil(int last);

private:
    Harness& h_;
    S* s_;
    std::vector<int> steps_;
    std::vector<int> stuck_;
    size_t seenCalls_ = 0;
};

bool at(S* s, int v) { return s->stepIndex == v; }
bool past(S* s, int v) { return s->stepIndex != v; }

struct ScriptRow {
    int step;
    bool hinted;  // the tutorial hand points at this step
    std::function<void(Play&, S*)> act;
};

void dragTool(Play& p, S* s, Sprite* tool, Vec2 offset, int step) {
    EXPECT_TRUE(p.dragOnto(tool, s->Drop_Target, offset, [s, step] { return past(s, step); })) << "step " << step;
}

const std::vector<ScriptRow>& script() {
    static const std::vector<ScriptRow> rows = {
        {S::kParade, false,
         [](Play& p, S* s) {
             ASSERT_TRUE(p.until([s] { return s->Next_Button->isVisible(); }, 5));
             p.tap(s->Next_Button);
         }},
        {S::kStoveKnob, true, [](Play& p, S* s) { p.tap(s->Stove_Knob); }},
        {S::kZoomKnob, true, [](Play& p, S* s) { p.tap(s->Stove_Zoom_Knob); }},
        {S::kOil, true, [](Play& p, S* s) { dragTool(p, s, s->Oil_Bottle, {0, 50}, S::kOil); }},
        {S::kCabbage, true, [](Play& p, S* s) { dragTool(p, s, s->Cabbage_Bowl, {-50, 35}, S::kCabbage); }},
        {S::kCarrot, true, [](Play& p, S* s) { dragTool(p, s, s->Carrot_Bowl, {-50, 35}, S::kCarrot); }},
        {S::kChilli, true, [](Play& p, S* s) { dragTool(p, s, s->Chilli_Bowl, {-50, 35}, S::kChilli); }},
        {S::kOnion, true, [](Play& p, S* s) { dragTool(p, s, s->Onion_Bowl, {-50, 35}, S::kOnion); }},
        {S::kGarlic, true, [](Play& p, S* s) { dragTool(p, s, s->Garlic_Bowl, {-50, 35}, S::kGarlic); }},
        {S::kMushroom, true, [](Play& p, S* s) { dragTool(p, s, s->Mushroom_Bowl, {-50, 35}, S::kMushroom); }},
        {S::kSpoonPick, true,
         [](Play& p, S* s) {
             // One gesture: the finger takes the spoon and stirs until the vegetables are fried.
             p.dragOnto(s->Stir_Chamcho, s->Onion_Cooked_Target, {-100, -90}, [] { return false; }, 0.4f, false);
             EXPECT_TRUE(p.stir(s->Onion_Cooked_Target, {-100, -90}, [s] { return at(s, S::kChilliSauce); }, 12, true));
         }},
        {S::kChilliSauce, true, [](Play& p, S* s) { dragTool(p, s, s->Chilli_Sauce_Bowl, {0, 75}, S::kChilliSauce); }},
        {S::kSoySauce, true, [](Play& p, S* s) { dragTool(p, s, s->Soy_Sauce_Bowl, {0, 80}, S::kSoySauce); }},
        {S::kGaramMasala, true, [](Play& p, S* s) { dragTool(p, s, s->Spoon, {-200, -60}, S::kGaramMasala); }},
        {S::kSalt, true, [](Play& p, S* s) { dragTool(p, s, s->Salt_Box, {0, 0}, S::kSalt); }},
        {S::kWaterCup, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->Water_Cup, s->Drop_Target, {0, 80}, [s] { return at(s, S::kWaterPoured); }));
         }},
        {S::kFlourSpoon, false,
         [](Play& p, S* s) {
             p.dragOnto(s->Stir_Chamcho, s->Dummy_Target_1, {-70, -60}, [] { return false; }, 0.4f, false);
             EXPECT_TRUE(p.stir(s->Dummy_Target_1, {-70, -60}, [s] { return at(s, S::kFlourBowl); }, 8, true));
         }},
        {S::kFlourBowl, true,
         [](Play& p, S* s) {
             EXPECT_TRUE(p.dragOnto(s->Cornflour_Bowl, s->Drop_Target, {80, 0}, [s] { return at(s, S::kFlourPoured); }));
         }},
        {S::kPanWater, true, [](Play& p, S* s) { p.tap(s->Water_Cup); }},
        {S::kSpoonPick2, true,
         [](Play& p, S* s) {
             p.dragOnto(s->Stir_Chamcho, s->Onion_Cooked_Target, {-100, -90}, [] { return false; }, 0.4f, false);
             EXPECT_TRUE(p.stir(s->Onion_Cooked_Target, {-100, -90}, [s] { return at(s, S::kBusy); }, 8, true));
         }},
        {S::kDrinking, false, nullptr},
    };
    return rows;
}

void Play::playUntil(int last) {
    for (const ScriptRow& row : script()) {
        ASSERT_TRUE(waitFor(row.step, row.hinted, 30))
            << "never ready at " << row.step << "; went " << ::testing::PrintToString(steps_);
        if (row.step == last) return;
        if (row.act) row.act(*this, s_);
        if (::testing::Test::HasFailure()) return;
    }
}

// The values the recipe passes, in order, without the 0s between them.
const std::vector<int> kExpectedSteps = {1,   113, 45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,
                                         256, 257, 260, 261, 56,  57,  58,  60,  62,  222, 124, 125, 126,
                                         127, 128, 130, 131, 132, 300, 63,  64,  29,  555};

// Six sips, the drink-again button, and one more sip.
void drinkTheCup(Play& p, S* s) {
    for (int sip = 1; sip <= 6; ++sip) {
        ASSERT_TRUE(p.until([&] { return p.touchOn(); }, 3)) << "sip " << sip;
        p.tap(s->Soup_Cup_Soup);
        EXPECT_EQ(s->Drink_Count, sip + 1);
    }
    ASSERT_TRUE(p.until([&] { return p.touchOn() && s->Drink_Again_Button->getNumberOfRunningActions() == 0; }, 4));
    EXPECT_NEAR(s->Soup_Cup_Soup->getScaleY(), 0, 1e-4);
    EXPECT_TRUE(s->Drink_Again_Button->isVisible());
}

class SoupFullPlay : public ::testing::TestWithParam<Size> {};

TEST_P(SoupFullPlay, FromThePickerIconThroughEveryStepToDrinkingAgainAndBack) {
    Harness h(GetParam());
    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 4));
    h.wait(0.5f);
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 3));
    for (int page = 2; page <= 4; ++page) {
        auto* picker = h.layerAs<LevelScreen>();
        h.wait(0.2f);
        h.tapNode(picker->nextButton);
        ASSERT_TRUE(h.waitUntil([&] { return NEXT == page; }, 1)) << "page " << page;
        h.wait(1.7f);
    }
    h.hostCalls().clear();
    h.tapNode(h.layerAs<LevelScreen>()->soupIcon);
    h.step(1);
    auto* s = h.layerAs<S>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"BannerShow_Footer"});
    h.hostCalls().clear();
    h.audio().clear();

    Play play(h, s);
    play.playUntil(S::kDrinking);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(play.touchOn());

    // Choose the third spoon, drink the cup, fill it again and take a sip.
    play.tap(s->Spoon_Icon[3]);
    drinkTheCup(play, s);
    ASSERT_FALSE(HasFailure());
    play.tap(s->Drink_Again_Button);
    EXPECT_EQ(s->Drink_Count, 1);
    EXPECT_FLOAT_EQ(s->Soup_Cup_Soup->getScaleY(), s->scaleMin);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 1));
    play.tap(s->Soup_Cup_Soup);
    EXPECT_EQ(s->Drink_Count, 2);

    EXPECT_EQ(play.busyFolded(), kExpectedSteps);
    // A praise clip after each finished step: the lit stove, the oil, six vegetables,
    // the frying, the salt, the water in the cornflour, the mix and the water in the pan.
    static const std::vector<std::string> kPraise = {
        "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3", "well_done_01.mp3",
        "woow_01.mp3"};
    size_t praised = 0;
    for (const auto& e : h.audio().effects)
        praised += std::find(kPraise.begin(), kPraise.end(), e.file) != kPraise.end();
    EXPECT_EQ(praised, 13u);
    EXPECT_EQ(h.audio().countEffect("drinkGlass.mp3"), 8u);  // six sips, the refill, one more sip
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    // The soup asks the host for nothing on its way: no phase change has an interstitial.
    EXPECT_TRUE(play.requests.empty()) << ::testing::PrintToString(play.requests);

    // The end: the settings menu's back button, with its interstitial, to the picker.
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 2));
    play.tap(s->settingsButton);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 2));
    h.hostCalls().clear();
    h.tapNode(s->backButton);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    ASSERT_FALSE(h.hostCalls().empty());
    EXPECT_EQ(h.hostCalls().front(), "IntertialCall");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(NEXT, 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, SoupFullPlay, ::testing::Values(Size(1136, 640), Size(2048, 1536)), sizeName);


// --- what a child would notice

struct Fresh {
    explicit Fresh(Size window = {1136, 640}) : h(window), s(h.runLayer<S>()), play(h, s) {}
    Harness h;
    S* s;
    Play play;
};

TEST(SoupLayout, BowlMappingLiftsAndShiftsAsTheWindowAsks) {
    struct Case { Size window; Vec2 expected; };
    const Case cases[] = {
        {{1136, 640}, {568, 320}},
        {{2048, 1536}, {568 * 2048.f / 1136, 320 * 2048.f / 1136 + 70}},
        {{1280, 720}, {640, 360}},
        {{2436, 1125}, {568 * 1125.f / 640 + (2436.f / 1136 - 1125.f / 640) * 550, 320 * 1125.f / 640}},
        {{1024, 768}, {568 * 1024.f / 1136, 320 * 1024.f / 1136 + 70}},
    };
    for (const Case& c : cases) {
        Harness h(c.window);
        auto* s = h.runLayer<S>();
        ASSERT_NE(s, nullptr);
        const Vec2 b = s->BowlPoint(568, 320);
        EXPECT_NEAR(b.x, c.expected.x, 0.05f) << c.window.width;
        EXPECT_NEAR(b.y, c.expected.y, 0.05f) << c.window.width;
        EXPECT_GE(s->praiseIndex, 1);
        EXPECT_LE(s->praiseIndex, 11);
    }
}

TEST(SoupSteps, TheNextButtonTakesOneTapOnceItShows) {
    Fresh f;
    ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2.5f));
    EXPECT_NEAR(f.h.now(), 1.8, 0.1);
    f.play.tap(f.s->Next_Button);  // still hidden: nothing
    EXPECT_EQ(f.s->stepIndex, S::kParade);
    ASSERT_TRUE(f.play.until([&] { return f.s->Next_Button->isVisible(); }, 3));
    f.play.tap(f.s->Next_Button);
    EXPECT_EQ(f.s->stepIndex, S::kFirstPopup);
    EXPECT_FALSE(f.play.touchOn());
    ASSERT_TRUE(f.play.waitFor(S::kStoveKnob, true));
    EXPECT_EQ(f.s->Instruction_Label->getString(), "Add oil into pan and \nfry all vegetables..");
}

// A bowl caught while it slides in follows the finger alone, and no hint
// starts over it when its slide would have ended.
TEST(SoupSteps, ABowlCaughtMidSlideIsCarriedByTheFingerAndNoHandLoopsOverIt) {
    Fresh f;
    f.play.playUntil(S::kCarrot);
    ASSERT_FALSE(HasFailure());
    // Pour the carrot, then catch the chilli bowl as it comes in.
    f.play.dragOnto(f.s->Carrot_Bowl, f.s->Drop_Target, {-50, 35}, [&] { return past(f.s, S::kCarrot); });
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kChilli); }, 5));
    f.play.wait(0.8f);  // the bowl is on its way in, its edge in the window
    ASSERT_GT(f.s->Chilli_Bowl->getNumberOfRunningActions(), 0u);
    const Vec2 grab = f.play.view(worldCentre(f.s->Chilli_Bowl));
    f.h.down(grab);
    ASSERT_EQ(f.s->Drag_Index, S::kChilli);
    const Vec2 hold = grab + Vec2(-150, 0);
    for (int i = 0; i < 60; ++i) {  // a second held still, through the slide's end
        f.h.move(hold);
        const Vec2 world = f.s->convertToWorldSpace(f.s->Chilli_Bowl->getPosition());
        ASSERT_NEAR(f.play.view(world).x, hold.x, 1) << "frame " << i;
        ASSERT_NEAR(f.play.view(world).y, hold.y, 1) << "frame " << i;
        ASSERT_FALSE(f.s->Hand->isVisible()) << "frame " << i;
    }
    EXPECT_TRUE(f.play.dragFrom(hold, f.s->Drop_Target, {-50, 35}, [&] { return past(f.s, S::kChilli); }));
    EXPECT_EQ(f.s->stepIndex, S::kChilliIn);
    EXPECT_FALSE(f.s->Hand->isVisible());
    EXPECT_TRUE(f.play.waitFor(S::kOnion, true));
}

TEST(SoupSteps, AToolLetGoShortComesBackUnderTheNextMovingFingerAndCompletes) {
    Fresh f;
    f.play.playUntil(S::kOil);
    ASSERT_FALSE(HasFailure());
    const Vec2 grab = f.play.view(worldCentre(f.s->Oil_Bottle));
    const Vec2 shortOf = grab + Vec2(-60, 0) * f.s->scaleMin;
    f.h.drag(grab, shortOf, 0.3f);
    EXPECT_EQ(f.s->stepIndex, S::kOil);
    EXPECT_EQ(f.s->Drag_Index, S::kOil);
    // A tap right on the target, without moving, does nothing.
    f.play.tapAt(f.play.view(f.play.fingerFor(f.s->Drop_Target, {0, 50})));
    EXPECT_EQ(f.s->stepIndex, S::kOil);
    // A new touch elsewhere that moves brings the bottle back and pours.
    EXPECT_TRUE(f.play.dragFrom(f.play.view(f.s->PlainPoint(100, 100)), f.s->Drop_Target, {0, 50},
                                [&] { return past(f.s, S::kOil); }));
    EXPECT_EQ(f.s->Drag_Index, 0);
    EXPECT_TRUE(f.play.waitFor(S::kCabbage, true));
}

// Tapped while it still slides in, the water cup pours from over the pan.
TEST(SoupSteps, TheWaterCupTappedMidSlidePoursOverThePan) {
    Fresh f;
    f.play.playUntil(S::kFlourBowl);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(f.s->Cornflour_Bowl, f.s->Drop_Target, {80, 0}, [&] { return at(f.s, S::kFlourPoured); });
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kPanWater); }, 6));
    f.play.wait(0.5f);
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(f.s->Water_Cup);
    EXPECT_EQ(f.s->stepIndex, S::kBusy);
    f.play.wait(1.2f);  // past the end of the slide it was caught in
    const Vec2 pour = f.s->BowlPoint(650, 550);
    EXPECT_NEAR(f.s->Water_Cup->getPositionX(), pour.x, 1);
    EXPECT_NEAR(f.s->Water_Cup->getPositionY(), pour.y, 1);
    EXPECT_NEAR(f.s->Water_Cup_Front->getPositionX(), pour.x, 1);
    EXPECT_TRUE(f.play.waitFor(S::kSpoonPick2, true));
}

// Out of the bowl and back: the mix keeps forming, and it forms once.
TEST(SoupSteps, StirringOutOfTheFlourBowlAndBackKeepsTheMixAndStartsItOnce) {
    Fresh f;
    f.play.playUntil(S::kFlourSpoon);
    ASSERT_FALSE(HasFailure());
    const Vec2 in = f.play.fingerFor(f.s->Dummy_Target_1, {-70, -60});
    const Vec2 out = in + Vec2(400, 0) * f.s->scaleMin;
    f.h.down(f.play.view(worldCentre(f.s->Stir_Chamcho)));
    EXPECT_EQ(f.s->stepIndex, S::kFlourStir);
    f.h.move(f.play.view(in));
    EXPECT_EQ(f.s->Stir_Chamcho->getTag(), 2);
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(out + Vec2(float(i % 2), 0)));  // out for 0.5 s
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(in + Vec2(float(i % 2), 0)));
    f.h.up(f.play.view(in));
    EXPECT_NEAR(f.s->Cornflour_Bowl_Flour->getScale(), 0.8f, 1e-3);
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kFlourBowl); }, 5));
    // One CallWater_Floar: the bowl step comes 4.5 s after the first hit, not later.
    EXPECT_EQ(std::count(f.play.steps().begin(), f.play.steps().end(), S::kFlourBowl), 1);
}

TEST(SoupDrinking, SipsWaitForTheServedSoupAndTheSpoonChoiceStays) {
    Fresh f;
    f.play.playUntil(S::kSpoonPick2);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(f.s->Stir_Chamcho, f.s->Onion_Cooked_Target, {-100, -90}, [] { return false; }, 0.3f, false);
    f.play.stir(f.s->Onion_Cooked_Target, {-100, -90}, [&] { return at(f.s, S::kBusy); }, 8, true);
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kServing); }, 4));
    f.play.wait(1.0f);  // the cup slides in, touch on
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(f.s->Soup_Cup_Soup);
    EXPECT_EQ(f.s->Drink_Count, 1) << "a sip before the soup was served";
    ASSERT_TRUE(f.play.waitFor(S::kDrinking, false));
    EXPECT_EQ(f.s->Instruction_Label->getString(), "Choose spoon and \ntap to drink...");
    f.h.audio().clear();
    f.play.tap(f.s->Spoon_Icon[5]);
    EXPECT_EQ(f.h.audio().countEffect("10 - tools selcet.mp3"), 1u);
    drinkTheCup(f.play, f.s);
    ASSERT_FALSE(HasFailure());
    f.play.tap(f.s->Soup_Cup_Soup);  // empty: the seventh tap does nothing
    EXPECT_EQ(f.s->Drink_Count, 7);
    EXPECT_EQ(f.h.audio().countEffect("drinkGlass.mp3"), 6u);
    f.play.tap(f.s->Drink_Again_Button);
    EXPECT_EQ(f.s->Drink_Count, 1);
    EXPECT_FALSE(f.s->Drink_Again_Button->isVisible());
    EXPECT_NEAR(f.s->Drink_Again_Button->getPositionY(), f.s->PlainPoint(568, 750).y, 1);
    // The chosen spoon is still the one in the cup.
    Sprite* probe = Sprite::create("Sup_Spoon5.png");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(f.s->Soup_Spoon->getTexture(), probe->getTexture());
}

TEST(SoupMenu, MusicButtonTogglesTheSoundAndItsPicture) {
    Fresh f;
    f.play.wait(2.5f);  // the parade has ended
    ASSERT_TRUE(f.play.touchOn());
    Settings::instance().setBool("SoundOn", true);
    for (bool expectOn : {false, true}) {
        f.play.tap(f.s->settingsButton);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 1);
        EXPECT_EQ(f.s->musicButton->getPosition(), f.s->PlainPoint(55, 400));
        f.play.tap(f.s->musicButton);
        EXPECT_EQ(Settings::instance().getBool("SoundOn"), expectOn);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 0);
    }
    EXPECT_EQ(f.h.audio().music, "MainSound1.mp3");
    EXPECT_TRUE(f.h.audio().isBackgroundMusicPlaying());
    Sprite* on = Sprite::create("bt_music_on.png");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(f.s->musicButton->getTexture(), on->getTexture());
}

bool showsPicture(const Sprite* s, const char* file) {
    Sprite* probe = Sprite::create(file);
    return s && probe && s->getTexture() == probe->getTexture();
}

// The knob of the stove still sliding in already counts; each knob counts only at its own step.
TEST(SoupStove, TheKnobCountsMidSlideAndEachKnobOnlyAtItsStep) {
    Fresh f;
    S* s = f.s;
    ASSERT_TRUE(f.play.until([&] { return s->Next_Button->isVisible(); }, 4));
    f.play.tap(s->Next_Button);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kStoveKnob); }, 8));
    f.play.wait(0.4f);
    ASSERT_GT(s->Stove->getNumberOfRunningActions(), 0u);  // still on its way in
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(s->Stove_Zoom_Knob);  // the close-up is not open yet
    EXPECT_EQ(s->stepIndex, S::kStoveKnob);
    f.play.tap(s->Stove_Knob);
    EXPECT_EQ(s->stepIndex, S::kZoomKnob);
    EXPECT_TRUE(s->Stove_Zoom_Bg->isVisible());
    EXPECT_TRUE(s->Stove_Zoom_Knob->isVisible());
    EXPECT_TRUE(s->Instruction_Bg->isVisible());
    EXPECT_EQ(s->Instruction_Bg->getLocalZOrder(), 19);
    EXPECT_TRUE(s->Hand->isVisible());
    // Over the zoomed knob: between bowl (450, 300) and (390, 300).
    EXPECT_NEAR(s->Hand->getPositionY(), s->BowlPoint(450, 300).y, 0.5f);
    EXPECT_LE(s->Hand->getPositionX(), s->BowlPoint(450, 300).x + 0.5f);
    EXPECT_GE(s->Hand->getPositionX(), s->BowlPoint(390, 300).x - 0.5f);
    f.play.wait(1.0f);  // the stove has arrived; its hint is the zoomed knob's
    EXPECT_NEAR(s->Hand->getPositionY(), s->BowlPoint(450, 300).y, 0.5f);
    // The small knob again, outside the zoomed one: nothing.
    const Vec2 small = worldCentre(s->Stove_Knob);
    if (!s->Stove_Zoom_Knob->getBoundingBox().containsPoint(s->convertToNodeSpace(small))) {
        f.play.tap(s->Stove_Knob);
        EXPECT_EQ(s->stepIndex, S::kZoomKnob);
    }
    f.h.audio().clear();
    f.play.tap(s->Stove_Zoom_Knob);
    EXPECT_EQ(s->stepIndex, S::kBusy);
    EXPECT_FALSE(f.play.touchOn());
    EXPECT_FALSE(s->Hand->isVisible());
    EXPECT_EQ(f.h.audio().countEffect("10 - tools selcet.mp3"), 1u);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kOil); }, 3));
    EXPECT_TRUE(s->Stove_Flame->isVisible());
    EXPECT_FALSE(s->Stove_Zoom_Bg->isVisible());
    EXPECT_FALSE(s->Instruction_Bg->isVisible());
    EXPECT_TRUE(f.play.waitFor(S::kOil, true));
}

// Off the pan the turning stops at once; the frying goes on to its last stage,
// where the chilli (capsicum) stays at its third picture.
TEST(SoupStirring, LeavingThePanStopsTheTurningAndTheVegetablesStillFry) {
    Fresh f;
    S* s = f.s;
    f.play.playUntil(S::kSpoonPick);
    ASSERT_FALSE(HasFailure());
    f.h.down(f.play.view(worldCentre(s->Stir_Chamcho)));
    ASSERT_EQ(s->stepIndex, S::kFrying);
    EXPECT_FALSE(s->Hand->isVisible());
    const Vec2 in = f.play.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    f.h.move(f.play.view(in));
    EXPECT_EQ(s->Dummy_Target_2->getTag(), 4);
    EXPECT_EQ(s->Pan_Oil->getTag(), 3);
    EXPECT_TRUE(showsPicture(s->Stir_Chamcho, "Use_tool2.png"));
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(in + Vec2(float(i % 2), 0)));
    EXPECT_NE(s->Pan_Oil->getRotation(), 0.f);  // the pan turns under the spoon
    f.h.move(f.play.view(in + Vec2(0, 400) * s->scaleMin));  // off the pan
    EXPECT_EQ(s->Pan_Oil->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(s->Pan_Oil->getScale(), s->scaleMin);
    EXPECT_EQ(s->Dummy_Target_2->getTag(), 3);
    EXPECT_TRUE(showsPicture(s->Stir_Chamcho, "Use_tool1.png"));
    f.h.up(f.play.view(in + Vec2(0, 400) * s->scaleMin));
    // No more stirring: the stages still run, 6 s from the first touch of the pan.
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kChilliSauce); }, 7));
    EXPECT_EQ(s->Pan_Oil->getTag(), 7);
    EXPECT_TRUE(showsPicture(s->Pan_Onion, "Soup_Onion_4.png"));
    EXPECT_TRUE(showsPicture(s->Pan_Mushroom, "mushroom_5.png"));
    EXPECT_TRUE(showsPicture(s->Cabbage_Piece[1], "Veriv_cabbage1_4.png"));
    EXPECT_TRUE(showsPicture(s->Carrot_Piece[1], "New_carrott_Fry_4.png"));
    EXPECT_TRUE(showsPicture(s->Capsicum_Piece[1], "Veriv_capsicum3_3.png"));
    EXPECT_FALSE(s->Carrot_Piece[7]->isVisible());
    EXPECT_EQ(s->Onion_Piece[1]->getOpacity(), 0);
    EXPECT_TRUE(f.play.waitFor(S::kChilliSauce, true));
}

// One stroke over the soup is enough: it turns into the finished soup and the stove goes.
TEST(SoupStirring, OneStrokeOverTheSoupFinishesItFourAndAHalfSecondsLater) {
    Fresh f;
    S* s = f.s;
    f.play.playUntil(S::kSpoonPick2);
    ASSERT_FALSE(HasFailure());
    f.h.down(f.play.view(worldCentre(s->Stir_Chamcho)));
    ASSERT_EQ(s->stepIndex, S::kFinalStir);
    const Vec2 in = f.play.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    f.h.move(f.play.view(in));
    const double first = f.h.now();
    const Vec2 away = in + Vec2(0, 400) * s->scaleMin;
    f.h.move(f.play.view(away));
    f.h.up(f.play.view(away));
    f.play.wait(2.1f);
    EXPECT_EQ(s->Pan_Final_Soup->getOpacity(), 255);
    EXPECT_EQ(s->stepIndex, S::kFinalStir);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kBusy); }, 3));
    EXPECT_NEAR(f.h.now() - first, 4.5, 0.05);
    EXPECT_EQ(s->Pan_Pepper->getOpacity(), 0);
    EXPECT_FALSE(s->Pan_Vinegar->isVisible());
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kServing); }, 4));
    EXPECT_LT(s->convertToWorldSpace(s->Stove->getPosition()).x, 0);  // the stove has gone left
    EXPECT_TRUE(f.play.waitFor(S::kDrinking, false));
}

// The cornflour pop-up keeps touch off until its box has closed, then the hand shows the cup.
TEST(SoupSteps, TheCornflourPopUpHoldsTouchThenTheHandShowsTheCup) {
    Fresh f;
    S* s = f.s;
    f.play.playUntil(S::kSalt);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(s->Salt_Box, s->Drop_Target, {0, 0}, [&] { return past(s, S::kSalt); });
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kWaterCup); }, 6));
    const double t0 = f.h.now();
    EXPECT_EQ(s->Instruction_Label->getString(), "Now mix Water and \ncorn flour");
    EXPECT_FALSE(f.play.touchOn());
    ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 5));
    EXPECT_NEAR(f.h.now() - t0, 4.2, 0.05);
    EXPECT_TRUE(s->Hand->isVisible());
    EXPECT_NEAR(s->Hand->getPositionX(), s->BowlPoint(915, 365).x, 1);
    EXPECT_FALSE(s->Instruction_Bg->isVisible() && f.h.now() - t0 > 5.3);
    EXPECT_TRUE(s->Water_Cup->isVisible());
    EXPECT_EQ(s->Water_Cup->getPosition(), s->BowlPoint(930, 355));
}

// Onion, garlic and mushroom fall as slices for 3 s; then the slices wait hidden, ready for the next bowl.
TEST(SoupPan, TheSlicesFallForThreeSecondsAndTheNextBowlReusesThem) {
    Fresh f;
    S* s = f.s;
    f.play.playUntil(S::kOnion);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(s->Onion_Bowl, s->Drop_Target, {-50, 35}, [&] { return past(s, S::kOnion); });
    ASSERT_EQ(s->stepIndex, S::kOnionIn);
    EXPECT_EQ(s->Onion_Bowl->getPosition(), s->BowlPoint(710, 545));
    EXPECT_FLOAT_EQ(s->Onion_Bowl->getRotation(), -30);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(s->Onion_Slice[n]->isVisible()) << n;
    EXPECT_TRUE(showsPicture(s->Onion_Slice[3], "Onion1_3.png"));
    f.play.wait(3.05f);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(s->Onion_Slice[n]->isVisible()) << n;
        EXPECT_EQ(s->Onion_Slice[n]->getPosition(), s->BowlPoint(615, 510)) << n;
    }
    EXPECT_NEAR(s->Pan_Onion->getScale(), 0.9f, 1e-3);
    ASSERT_TRUE(f.play.waitFor(S::kGarlic, true));
    f.play.dragOnto(s->Garlic_Bowl, s->Drop_Target, {-50, 35}, [&] { return past(s, S::kGarlic); });
    ASSERT_EQ(s->stepIndex, S::kGarlicIn);
    EXPECT_TRUE(showsPicture(s->Onion_Slice[1], "Garlic_part_1.png"));
    EXPECT_TRUE(showsPicture(s->Onion_Slice[3], "Garlic_part_3.png"));
    EXPECT_TRUE(s->Onion_Slice[1]->isVisible());
}

// The oil bottle pours from a little lower on the 768, 1024 and 1536 wide windows.
TEST(SoupLayout, TheOilBottlePoursWhereTheWindowWidthSays) {
    struct Case { Size window; Vec2 design; };
    const Case cases[] = {
        {{1136, 640}, {690, 480}},
        {{2048, 1536}, {690, 480}},
        {{1024, 768}, {690, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.window.width));
        Fresh f(c.window);
        f.play.playUntil(S::kOil);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(f.play.dragOnto(f.s->Oil_Bottle, f.s->Drop_Target, {0, 50}, [&] { return past(f.s, S::kOil); }));
        const Vec2 want = f.s->BowlPoint(c.design.x, c.design.y);
        EXPECT_NEAR(f.s->Oil_Bottle->getPositionX(), want.x, 0.5f);
        EXPECT_NEAR(f.s->Oil_Bottle->getPositionY(), want.y, 0.5f);
        EXPECT_TRUE(f.play.waitFor(S::kCabbage, true));
    }
}

// Like and share ask the host and fold the menu up again; back is in the full play.
TEST(SoupMenu, LikeAndShareAskTheHostAndCloseTheMenu) {
    struct Case { Sprite* recipe::RecipeScene::*button; const char* call; };
    const Case cases[] = {{&recipe::RecipeScene::likeButton, "RateGame"},
                          {&recipe::RecipeScene::shareButton, "Share"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Fresh f;
        f.play.wait(2.5f);
        ASSERT_TRUE(f.play.touchOn());
        f.play.tap(f.s->settingsButton);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        ASSERT_EQ(f.s->isMenuOpen, 1);
        f.h.hostCalls().clear();
        f.play.tap(f.s->*c.button);
        EXPECT_EQ(f.h.countHostCalls(c.call), 1u);
        EXPECT_EQ(f.s->stepIndex, S::kParade);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 0);
        EXPECT_EQ((f.s->*c.button)->getPosition(), f.s->settingsButton->getPosition());
    }
}

}  // namespace
