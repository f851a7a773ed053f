// Where the chow mein scenes put things on windows other than the design's
// 1136 x 640: every object, hint and drop zone at the point its mapping gives
// (computed here from the design points: the first scene's decoration mapping
// shifts by 468 and lifts 90 on a tablet width, the second scene's bowl
// mapping shifts by 550 and lifts 70), and every object waiting off stage
// wholly outside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/chowmein_play.h"
#include "play/frame.h"
#include "play/recipe_play.h"

using namespace wok;
using namespace chowmein_play;
using test::Harness;

namespace {

// The mappings, by the tests' frame: per axis, the boiling scene's decoration
// points and the frying scene's bowl points.
struct Window : play::Frame {
    using play::Frame::Frame;
    Vec2 axis(float x, float y) const { return G(x, y); }
    Vec2 decor(float x, float y) const { return decorationLift90(x, y); }
    Vec2 bowl(float x, float y) const { return bowlLiftWidth(x, y); }
};

Window windowOf(const Harness& h) { return Window(h.window()); }

// The node stands at the window point (half a point either way).
void expectAt(const Node* n, Vec2 want, const char* what) {
    const Vec2 got = n->getPosition();
    EXPECT_NEAR(got.x, want.x, 0.5f) << what;
    EXPECT_NEAR(got.y, want.y, 0.5f) << what;
}
#define EXPECT_AT(node, want) expectAt(node, want, #node)

// Shows the step's hint again and follows the hand from its start to its end point.
template <class S>
void expectHint(Play<S>& p, S* s, int step, Vec2 from, Vec2 to, float t) {
    SCOPED_TRACE("hint at " + std::to_string(step));
    const int was = s->stepIndex;
    s->stepIndex = step;
    s->HandMoveCall();
    ASSERT_TRUE(s->Hand->isVisible());
    EXPECT_AT(s->Hand, from);
    p.wait(t - 1.0f / 60);
    const float lastFrame = (to - from).length() / t / 60;  // one frame short of the end point
    EXPECT_LT((s->Hand->getPosition() - to).length(), lastFrame * 1.05f + 1);
    p.wait(1.0f / 60);
    EXPECT_EQ(s->stepIndex, was);  // a hint that moves the step on leads to where the play stood
}

TEST(ChowMeinLayout, BowlPlacesShiftAndLiftByTheWindow) {
    struct MappingCase { Size window; Vec2 design; Vec2 bowl; };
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

// The tablets, a wide phone, and the edges of the width-only lift: 1366 x 768 is
// not lifted (only its height is a tablet's), 768 x 1024 is.
const auto kWindows = ::testing::Values(Size(2048, 1536), Size(2340, 1080), Size(1024, 768), Size(1366, 768),
                                        Size(768, 1024));

class ChowMeinPlaces : public ::testing::TestWithParam<Size> {};

// Where an object stands, by its design point and mapping: while its step waits
// for the child, or right after the child's answer.
enum class Map { Axis, Decor, Bowl };
enum class When { Waiting, Answered };
template <class S>
struct Place {
    int step;
    When when;
    Sprite* S::*node;
    Map map;
    float x, y;
    float smallTabletY = -1;  // y on a window 1536, 1024 or 768 wide, where it differs
};
// The hint shown at hintStep, checked while the play waits at step.
struct Hint { int step, hintStep; Map map; Vec2 from, to; float t; };

Vec2 mapped(const Window& win, Map map, float x, float y) {
    switch (map) {
        case Map::Axis: return win.axis(x, y);
        case Map::Decor: return win.decor(x, y);
        case Map::Bowl: return win.bowl(x, y);
    }
    return {x, y};
}

// Plays the script, checking every place and hint at its step.
template <class S>
void playChecking(Play<S>& p, const Window& win, const std::vector<Row<S>>& script,
                  const std::vector<Place<S>>& places, const std::vector<Hint>& hints) {
    S* s = p.scene();
    auto check = [&](int step, When when) {
        for (const Place<S>& at : places) {
            if (at.step != step || at.when != when) continue;
            const float y = win.smallTablet() && at.smallTabletY >= 0 ? at.smallTabletY : at.y;
            SCOPED_TRACE("at step " + std::to_string(step) + ", design (" + std::to_string(int(at.x)) + ", " +
                         std::to_string(int(y)) + ")");
            EXPECT_AT(s->*at.node, mapped(win, at.map, at.x, y));
        }
    };
    for (const auto& row : script) {
        ASSERT_TRUE(waitForRow(p, row, Pace::Hinted)) << row.step;
        check(row.step, When::Waiting);
        for (const Hint& hint : hints)
            if (hint.step == row.step)
                expectHint(p, s, hint.hintStep, mapped(win, hint.map, hint.from.x, hint.from.y),
                           mapped(win, hint.map, hint.to.x, hint.to.y), hint.t);
        row.act(p, s);
        check(row.step, When::Answered);
        ASSERT_FALSE(::testing::Test::HasFailure()) << row.step;
    }
}

TEST_P(ChowMeinPlaces, TheBoilingSceneStandsWhereTheDecorationMappingPutsIt) {
    using P = Place<F>;
    const auto W = When::Waiting, A = When::Answered;
    const std::vector<P> places = {
        {F::kStoveKnob, W, &F::Stove, Map::Decor, 370, 280},
        {F::kCupTap, W, &F::Pan_Back, Map::Decor, 326, 433},
        {F::kCupTap, W, &F::Pan_Front, Map::Decor, 326, 433},
        {F::kCupTap, W, &F::Dummy_Target_2, Map::Decor, 358, 485},
        {F::kCupTap, W, &F::Cup_Back, Map::Decor, 930, 355},
        {F::kCupTap, W, &F::Cup_Front, Map::Decor, 930, 355},
        {F::kCupDrag, A, &F::Cup_Back, Map::Decor, 480, 590},  // tipped over the pan
        {F::kDishTap, W, &F::Noodles_Dish, Map::Decor, 885, 230},
        {F::kDishDrag, A, &F::Noodles_Dish, Map::Decor, 619, 527},
        {F::kPanTap, W, &F::Pan_Back, Map::Decor, 326, 303},
        {F::kPanTap, W, &F::Boil_Pan_Back, Map::Decor, 770, 230},
        {F::kPanTap, W, &F::Sifter_Back, Map::Decor, 770, 320},
        {F::kPanTap, W, &F::Sifter_Front, Map::Decor, 770, 320},
        {F::kPanTap, W, &F::Dummy_Target_2, Map::Decor, 770, 430},
        {F::kPanTap, W, &F::Timer_Box, Map::Decor, 790, 200},
        {F::kPanDrag, A, &F::Pan_Front, Map::Decor, 545, 565},  // tipped over the sieve
    };
    // The hints of 29 (dish to pan) and 33 (pan to sieve) go with their objects.
    const std::vector<Hint> hints = {
        {F::kStoveKnob, F::kStoveKnob, Map::Decor, {320, 160}, {260, 160}, 0.6f},
        {F::kCupTap, F::kCupTap, Map::Decor, {915, 360}, {350, 490}, 1.2f},
        {F::kDishTap, F::kDishIn, Map::Decor, {885, 230}, {385, 445}, 1.2f},
        {F::kPanTap, F::kBoiling, Map::Decor, {385, 285}, {765, 425}, 1.0f},
    };
    Harness h(GetParam());
    auto* s = h.runLayer<Showmain>();
    ASSERT_NE(s, nullptr);
    const Window win = windowOf(h);
    EXPECT_AT(s->settingsButton, win.axis(55, 580));
    Play<F> p(h, s);
    playChecking(p, win, firstScript(), places, hints);
}

TEST_P(ChowMeinPlaces, TheFryingSceneStandsWhereTheBowlMappingPutsIt) {
    using P = Place<M>;
    const auto W = When::Waiting, A = When::Answered;
    const std::vector<P> places = {
        {M::kStoveKnob, W, &M::Stove, Map::Bowl, 568, 355},
        {M::kCloseUpKnob, W, &M::Stove_Zoom_Knob, Map::Bowl, 568, 320},
        {M::kCloseUpKnob, W, &M::Stove_Zoom_Bg, Map::Bowl, 568, 320},
        {M::kOil, W, &M::Pan, Map::Bowl, 564, 359},
        {M::kOil, W, &M::Dummy_Target_2, Map::Bowl, 567, 550},
        {M::kOil, W, &M::Oil_Bottle, Map::Bowl, 987, 278},
        {M::kOil, A, &M::Oil_Bottle, Map::Bowl, 690, 480, 460},  // tipped over the pan
        {M::kPaprika, W, &M::Pan_Oil, Map::Bowl, 564, 361},
        {M::kPaprika, W, &M::Paprika_Bowl, Map::Bowl, 950, 225},
        {M::kPaprika, W, &M::Paprika_Bowl_Front, Map::Bowl, 950, 225},
        {M::kPaprika, A, &M::Paprika_Bowl, Map::Bowl, 700, 535},
        {M::kChilli, W, &M::Chilli_Bowl, Map::Bowl, 950, 225},
        {M::kOnion, W, &M::Onion_Bowl, Map::Bowl, 950, 225},
        {M::kNoodlesTap, W, &M::Noodles_Dish, Map::Bowl, 185, 202},
        {M::kNoodlesTap, A, &M::Noodles_Dish, Map::Bowl, 352, 525},
        {M::kChilliSauce, W, &M::Chilli_Sauce_Bottle, Map::Bowl, 950, 285},
        {M::kChilliSauce, A, &M::Chilli_Sauce_Bottle, Map::Bowl, 747, 429},
        {M::kSoySauce, W, &M::Soy_Sauce_Bottle, Map::Bowl, 950, 285},
        {M::kSpice, W, &M::Spoon, Map::Bowl, 1103, 318},
        {M::kSpice, W, &M::Flour_Water_Bowl, Map::Bowl, 950, 225},
        {M::kSpice, A, &M::Spoon, Map::Bowl, 817, 571},
        {M::kSalt, A, &M::Salt_Bowl, Map::Bowl, 677, 519},
        {M::kStirSpoon, W, &M::Stir_Chamcho, Map::Bowl, 950, 225},
        {M::kStirring, W, &M::Onion_Cooked_Target, Map::Bowl, 565, 373},
    };
    const std::vector<Hint> hints = {
        {M::kStoveKnob, M::kStoveKnob, Map::Bowl, {520, 170}, {460, 170}, 0.6f},
        {M::kCloseUpKnob, M::kCloseUpKnob, Map::Bowl, {450, 300}, {390, 300}, 0.6f},
        {M::kOil, M::kOil, Map::Bowl, {980, 220}, {610, 475}, 1.2f},
        {M::kNoodlesTap, M::kNoodlesIn, Map::Bowl, {185, 230}, {580, 430}, 1.1f},
        {M::kStirSpoon, M::kStirSpoon, Map::Bowl, {930, 235}, {580, 430}, 1.1f},
    };
    Harness h(GetParam());
    auto* s = h.runLayer<ShowmainMasalo>();
    ASSERT_NE(s, nullptr);
    const Window win = windowOf(h);
    EXPECT_AT(s->settingsButton, win.axis(55, 580));
    EXPECT_AT(s->Eat_Again_Button, win.axis(568, 750));
    Play<M> p(h, s);
    playChecking(p, win, secondScript(), places, hints);
    ASSERT_FALSE(HasFailure());

    awaitEating(p);
    EXPECT_AT(s->Showmain_Dish, win.bowl(568, 320));
    EXPECT_AT(s->Showmain_Dish_Finale_2, win.bowl(568, 320));
    EXPECT_AT(s->Chopstick_1, win.bowl(220, 305));
    EXPECT_AT(s->Chopstick_2, win.bowl(220, 305));
    const Vec2 zones[14] = {{422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400}, {691, 333}, {671, 254},
                            {705, 300}, {450, 265}, {502, 260}, {522, 333}, {575, 383}, {611, 310}, {581, 252}};
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        EXPECT_AT(s->Eat_Spot[n], win.bowl(zones[n - 1].x, zones[n - 1].y));
    }
    EXPECT_AT(s->Eat_Spot[15], win.axis(550, 359));
    EXPECT_AT(s->Eat_Spot[16], win.axis(492, 327));
    eatAll(p);
    ASSERT_TRUE(p.until([s] { return s->Eat_Again_Button->isVisible() && s->Eat_Again_Button->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_AT(s->Eat_Again_Button, win.bowl(568, 350));
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinPlaces, kWindows, recipe_play::sizeName);

// --- off stage

// The node's box in window points, from its own picture's corners.
Rect worldBox(const Node* n) {
    const Size c = n->getContentSize();
    const Vec2 corners[4] = {n->convertToWorldSpace({0, 0}), n->convertToWorldSpace({c.width, 0}),
                             n->convertToWorldSpace({0, c.height}), n->convertToWorldSpace({c.width, c.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& v : corners) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool outside(const Rect& box, Size window) {
    return box.getMaxX() <= 0 || box.getMinX() >= window.width || box.getMaxY() <= 0 || box.getMinY() >= window.height;
}

std::string nameOf(const Node* n) {
    if (auto* sp = dynamic_cast<const Sprite*>(n); sp && sp->getTexture()) return sp->getTexture()->getName();
    return n->describe();
}

// Everything that shows (visible, not clear, not at scale 0) and is not on
// stage, with its children, lies wholly outside the window. Names what does not.
std::vector<std::string> showingInside(const Node* layer, Size window, const std::set<const Node*>& onStage) {
    std::vector<std::string> inside;
    std::function<void(const Node*)> visit = [&](const Node* n) {
        if (!n->isVisible() || onStage.count(n)) return;
        const Rect box = worldBox(n);
        if (n->getOpacity() > 0 && box.size.width > 0.5f && box.size.height > 0.5f && !outside(box, window))
            inside.push_back(nameOf(n));
        for (const Node* c : n->getChildren()) visit(c);
    };
    for (const Node* c : layer->getChildren()) visit(c);
    return inside;
}

// Every size the game meets: the design's, tablets, wide and narrow phones, upright.
class ChowMeinOffStage : public ::testing::TestWithParam<Size> {};

TEST_P(ChowMeinOffStage, TheBoilingSceneKeepsWhatWaitsOrHasGoneOutOfTheWindow) {
    Harness h(GetParam());
    const Size win = h.window();
    auto* s = h.runLayer<Showmain>();
    ASSERT_NE(s, nullptr);
    const std::set<const Node*> menu = {s->settingsButton, s->backButton, s->musicButton, s->likeButton, s->shareButton};
    std::set<const Node*> stage = menu;
    stage.insert({s->BG_1, s->BG_2});
    EXPECT_EQ(showingInside(s, win, stage), std::vector<std::string>{}) << "as it opens";

    Play<F> p(h, s);
    playUntil(p, firstScript(), F::kPanTap);
    ASSERT_FALSE(HasFailure());
    // The stove, the cup and the noodle dish have gone; the pans, the pot and the sieve stand.
    stage.insert({s->Pan_Back, s->Pan_Front, s->Boil_Pan_Back, s->Boil_Pan_Front, s->Sifter_Back, s->Sifter_Front, s->Hand});
    EXPECT_EQ(showingInside(s, win, stage), std::vector<std::string>{}) << "after the boiling";

    // The pans leave at the end; the last frame of the scene shows where they went.
    std::vector<std::string> last;
    p.onFrame = [&] {
        if (s->stepIndex == F::kPansOut) last = showingInside(s, win, {s->BG_1, s->BG_2, s->Boil_Pan_Back, s->Boil_Pan_Front,
                                                                       s->Sifter_Back, s->Sifter_Front, s->settingsButton,
                                                                       s->backButton, s->musicButton, s->likeButton,
                                                                       s->shareButton});
    };
    for (const auto& row : firstScript())
        if (row.step >= F::kPanTap) {
            ASSERT_TRUE(waitForRow(p, row, Pace::Hinted));
            row.act(p, s);
        }
    ASSERT_TRUE(p.until([&] { return h.currentLayerName() == "ShowmainMasalo"; }, 8));
    EXPECT_EQ(last, std::vector<std::string>{}) << "as the pans leave";
}

TEST_P(ChowMeinOffStage, TheFryingSceneKeepsWhatWaitsOrHasGoneOutOfTheWindow) {
    Harness h(GetParam());
    const Size win = h.window();
    auto* s = h.runLayer<ShowmainMasalo>();
    ASSERT_NE(s, nullptr);
    const std::set<const Node*> menu = {s->settingsButton, s->backButton, s->musicButton, s->likeButton, s->shareButton};
    std::set<const Node*> stage = menu;
    stage.insert({s->BG_1, s->Loading_Bg, s->Loading_Title, s->eatBrush});  // the brush stays behind the background
    EXPECT_EQ(showingInside(s, win, stage), std::vector<std::string>{}) << "as it opens";

    Play<M> p(h, s);
    playScript(p, secondScript());
    ASSERT_FALSE(HasFailure());
    awaitEating(p);
    // Only the served dish, the chopsticks and the menu are left.
    stage = menu;
    stage.insert({s->BG_1, s->eatBrush, s->captureTexture, s->Showmain_Dish, s->Chopstick_1, s->Chopstick_2});
    EXPECT_EQ(showingInside(s, win, stage), std::vector<std::string>{}) << "at the meal";

    // Eaten, then eat again: the button goes back above the window until the dish is eaten again.
    eatAll(p);
    ASSERT_TRUE(p.until([s] { return s->Eat_Again_Button->isVisible() && s->Eat_Again_Button->getNumberOfRunningActions() == 0; }, 3));
    p.tap(s->Eat_Again_Button);
    ASSERT_EQ(s->stepIndex, M::kEating);
    EXPECT_TRUE(outside(worldBox(s->Eat_Again_Button), win)) << "the eat-again button, parked again";
}

INSTANTIATE_TEST_SUITE_P(Windows, ChowMeinOffStage,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1024, 768),
                                           Size(960, 640), Size(1366, 768), Size(768, 1024)),
                         recipe_play::sizeName);

}  // namespace
