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
#include "play/recipe_play.h"

using namespace wok;
using namespace chowmein_play;
using test::Harness;

namespace {

// The mappings, written from their formulas.
struct Window {
    float w, h;
    float sx() const { return w / 1136; }
    float sy() const { return h / 640; }
    float m() const { return std::min(sx(), sy()); }
    bool tabletWidth() const { return w == 768 || w == 1024 || w == 1536 || w == 2048; }
    float shift(float f) const { return sx() > m() ? (sx() - m()) * f : 0; }
    Vec2 axis(float x, float y) const { return {x * sx(), y * sy()}; }
    Vec2 decor(float x, float y) const { return {x * m() + shift(468), y * m() + (tabletWidth() ? 90 : 0)}; }
    Vec2 bowl(float x, float y) const { return {x * m() + shift(550), y * m() + (tabletWidth() ? 70 : 0)}; }
};

Window windowOf(const Harness& h) { return {h.window().width, h.window().height}; }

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

TEST_P(ChowMeinPlaces, TheBoilingSceneStandsWhereTheDecorationMappingPutsIt) {
    Harness h(GetParam());
    const Window win = windowOf(h);
    auto* s = h.runLayer<Showmain>();
    ASSERT_NE(s, nullptr);
    Play<F> p(h, s);
    EXPECT_AT(s->settingsButton, win.axis(55, 580));
    for (const auto& row : firstScript()) {
        ASSERT_TRUE(waitForRow(p, row, Pace::Hinted)) << row.step;
        switch (row.step) {
            case F::kStoveKnob:
                EXPECT_AT(s->Stove, win.decor(370, 280));
                expectHint(p, s, F::kStoveKnob, win.decor(320, 160), win.decor(260, 160), 0.6f);
                break;
            case F::kCupTap:
                EXPECT_AT(s->Pan_Back, win.decor(326, 433));
                EXPECT_AT(s->Pan_Front, win.decor(326, 433));
                EXPECT_AT(s->Dummy_Target_2, win.decor(358, 485));
                EXPECT_AT(s->Cup_Back, win.decor(930, 355));
                EXPECT_AT(s->Cup_Front, win.decor(930, 355));
                expectHint(p, s, F::kCupTap, win.decor(915, 360), win.decor(350, 490), 1.2f);
                break;
            case F::kDishTap:
                EXPECT_AT(s->Noodles_Dish, win.decor(885, 230));
                // From the dish to the pan, on the dish and the pan as they stand.
                expectHint(p, s, F::kDishIn, win.decor(885, 230), win.decor(385, 445), 1.2f);
                break;
            case F::kPanTap:
                EXPECT_AT(s->Pan_Back, win.decor(326, 303));
                EXPECT_AT(s->Boil_Pan_Back, win.decor(770, 230));
                EXPECT_AT(s->Sifter_Back, win.decor(770, 320));
                EXPECT_AT(s->Sifter_Front, win.decor(770, 320));
                EXPECT_AT(s->Dummy_Target_2, win.decor(770, 430));
                EXPECT_AT(s->Timer_Box, win.decor(790, 200));
                // From the pan to the sieve.
                expectHint(p, s, F::kBoiling, win.decor(385, 285), win.decor(765, 425), 1.0f);
                break;
            default:
                break;
        }
        row.act(p, s);
        if (row.step == F::kCupDrag) EXPECT_AT(s->Cup_Back, win.decor(480, 590));  // tipped over the pan
        if (row.step == F::kPanDrag) EXPECT_AT(s->Pan_Front, win.decor(545, 565));  // tipped over the sieve
        ASSERT_FALSE(HasFailure()) << row.step;
    }
}

TEST_P(ChowMeinPlaces, TheFryingSceneStandsWhereTheBowlMappingPutsIt) {
    Harness h(GetParam());
    const Window win = windowOf(h);
    auto* s = h.runLayer<ShowmainMasalo>();
    ASSERT_NE(s, nullptr);
    Play<M> p(h, s);
    EXPECT_AT(s->settingsButton, win.axis(55, 580));
    EXPECT_AT(s->Eat_Again_Button, win.axis(568, 750));
    const Vec2 stand = win.bowl(950, 225);
    for (const auto& row : secondScript()) {
        ASSERT_TRUE(waitForRow(p, row, Pace::Hinted)) << row.step;
        switch (row.step) {
            case M::kStoveKnob:
                EXPECT_AT(s->Stove, win.bowl(568, 355));
                expectHint(p, s, M::kStoveKnob, win.bowl(520, 170), win.bowl(460, 170), 0.6f);
                break;
            case M::kCloseUpKnob:
                EXPECT_AT(s->Stove_Zoom_Knob, win.bowl(568, 320));
                EXPECT_AT(s->Stove_Zoom_Bg, win.bowl(568, 320));
                expectHint(p, s, M::kCloseUpKnob, win.bowl(450, 300), win.bowl(390, 300), 0.6f);
                break;
            case M::kOil:
                EXPECT_AT(s->Pan, win.bowl(564, 359));
                EXPECT_AT(s->Dummy_Target_2, win.bowl(567, 550));
                EXPECT_AT(s->Oil_Bottle, win.bowl(987, 278));
                expectHint(p, s, M::kOil, win.bowl(980, 220), win.bowl(610, 475), 1.2f);
                break;
            case M::kPaprika:
                EXPECT_AT(s->Pan_Oil, win.bowl(564, 361));
                EXPECT_AT(s->Paprika_Bowl, stand);
                EXPECT_AT(s->Paprika_Bowl_Front, stand);
                break;
            case M::kChilli: EXPECT_AT(s->Chilli_Bowl, stand); break;
            case M::kOnion: EXPECT_AT(s->Onion_Bowl, stand); break;
            case M::kNoodlesTap:
                EXPECT_AT(s->Noodles_Dish, win.bowl(185, 202));
                expectHint(p, s, M::kNoodlesIn, win.bowl(185, 230), win.bowl(580, 430), 1.1f);
                break;
            case M::kChilliSauce: EXPECT_AT(s->Chilli_Sauce_Bottle, win.bowl(950, 285)); break;
            case M::kSoySauce: EXPECT_AT(s->Soy_Sauce_Bottle, win.bowl(950, 285)); break;
            case M::kSpice:
                EXPECT_AT(s->Spoon, win.bowl(1103, 318));
                EXPECT_AT(s->Flour_Water_Bowl, stand);
                break;
            case M::kStirSpoon:
                EXPECT_AT(s->Stir_Chamcho, stand);
                expectHint(p, s, M::kStirSpoon, win.bowl(930, 235), win.bowl(580, 430), 1.1f);
                break;
            case M::kStirring: EXPECT_AT(s->Onion_Cooked_Target, win.bowl(565, 373)); break;
            default: break;
        }
        row.act(p, s);
        if (row.step == M::kOil)  // the bottle tips over the pan, a little lower on the smaller tablets
            EXPECT_AT(s->Oil_Bottle, win.bowl(690, win.w == 1536 || win.w == 1024 || win.w == 768 ? 460 : 480));
        if (row.step == M::kPaprika) EXPECT_AT(s->Paprika_Bowl, win.bowl(700, 535));
        if (row.step == M::kChilliSauce) EXPECT_AT(s->Chilli_Sauce_Bottle, win.bowl(747, 429));
        if (row.step == M::kSpice) EXPECT_AT(s->Spoon, win.bowl(817, 571));
        if (row.step == M::kSalt) EXPECT_AT(s->Salt_Bowl, win.bowl(677, 519));
        ASSERT_FALSE(HasFailure()) << row.step;
    }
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
