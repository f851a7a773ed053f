// The Manchurian recipe's flow as a child sees it: the table laid at the
// start, the loading covers and the instruction pop-ups with their clocks,
// where every step's things arrive and when touch comes back, the pointing
// hand at each waiting step, the frying pan's arrival and the tipping of the
// fried balls into the gravy.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/pixels.h"
#include "play/fullplay.h"
#include "play/headless_gl.h"
#include "play/manchurian_play.h"
#include "scenes/common/layout_table.h"

using namespace manchurian_play;
using recipe::layout::At;
using wok::Size;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kParkX = 1700;  // the design x just right of the screen

int effects(Harness& h, const std::string& f) { return int(h.audio().countEffect(f)); }

// By the decoration or the plain mapping (worked out here from the window's
// size), or in the parent's own space (unscaled).
Vec2 mapped(const M* s, At map, Vec2 p) {
    const Size w(s->windowWidth, s->windowHeight);
    switch (map) {
        case At::Plain: return plainPoint(w, p.x, p.y);
        case At::Local: return p;
        default: return decorationPoint(w, p.x, p.y);
    }
}

#define EXPECT_AT(node, point, tol)                                                        \
    do {                                                                                   \
        const Vec2 at_ = (node)->getPosition(), want_ = (point);                          \
        EXPECT_NEAR(at_.x, want_.x, (tol)) << #node;                                       \
        EXPECT_NEAR(at_.y, want_.y, (tol)) << #node;                                       \
    } while (0)

// Plays the script row by row; atReady runs at each waiting step, once the
// scene is ready for the child there (touch on, the hand pointing).
void walkScript(Cook& cook, const std::function<void(int step, int occurrence)>& atReady) {
    std::map<int, int> seen;
    for (const Row& r : script()) {
        cook.playUntil(r.step);
        if (::testing::Test::HasFailure()) return;
        atReady(r.step, ++seen[r.step]);
    }
}

// Seconds until cond holds (frame by frame), or a negative number after max.
double secondsUntil(Cook& cook, Harness& h, const std::function<bool()>& cond, float max) {
    const double t0 = h.now();
    return cook.until(cond, max) ? h.now() - t0 : -1;
}

// ---------------------------------------------------------------- the table at creation

struct LayoutRow {
    const char* name;
    Sprite* M::*field;
    const char* picture;
    At map;  // decoration, plain, the window centre or the parent's own space
    float x, y;
    char scale;  // 'm': s times scaleMin; 's': stretched; 'a': s as it stands; '-': growing, not checked
    float s;
    float sy;  // y factor when it differs, else NAN
    int z;
    bool visible;
    int opacity;
    int tag;
};

const LayoutRow kLayout[] = {
    {"background1", &M::background1, "BG_1.png", At::Centre, 0, 0, 's', 1, NAN, 0, true, 255, -1},
    {"background2", &M::background2, "BG_2.png", At::Plain, 568, 855, 's', 1, NAN, 0, true, 255, -1},
    {"nextButton", &M::nextButton, "BT_Next_Screen.png", At::Decoration, 1095, 360, 'm', 1, NAN, 0, false, 255, -1},
    {"tutorialHand", &M::tutorialHand, "Hand.png", At::Decoration, 800, 235, 'm', 1, NAN, 9999998, false, 255, -1},
    {"settingsButton", &M::settingsButton, "BT_setting.png", At::Plain, 55, 580, 'm', 1, NAN, 1001, true, 255, -1},
    {"backButton", &M::backButton, "BT_Back.png", At::Plain, 55, 580, 'm', 1, NAN, 1000, true, 255, -1},
    {"likeButton", &M::likeButton, "BT_like.png", At::Plain, 55, 580, 'm', 1, NAN, 1000, true, 255, -1},
    {"shareButton", &M::shareButton, "BT_Share.png", At::Plain, 55, 580, 'm', 1, NAN, 1000, true, 255, -1},
    {"popupDim", &M::popupDim, "BG_CompleteQuestion.png", At::Centre, 0, 0, 's', 1, NAN, 50000001, false, 190, -1},
    {"popupPanel", &M::popupPanel, "Alert_Task.png", At::Decoration, 568, 320, 'a', 0, NAN, 50000001, true, 255, -1},
    {"eatAgainButton", &M::eatAgainButton, "BT_Eat Again.png", At::Plain, 568, 750, 'm', 1, NAN, 50000000, true, 255, -1},
    // The cover is up from the first frame; the title grows from nothing.
    {"loadingBackground", &M::loadingBackground, "Loddig_bg.png", At::Plain, 568, 320, 's', 1, NAN, 9999999, true, 255, -1},
    {"loadingTitle", &M::loadingTitle, "Splsh_Title.png", At::Plain, 568, 320, '-', 0, NAN, 9999999, true, 255, -1},
    {"saltBowl", &M::saltBowl, "Pasta_Bowl_salt.png", At::Decoration, 997, 310, 'm', 1, NAN, 0, false, 255, -1},
    {"waterCup", &M::waterCup, "cup2_0.png", At::Decoration, 1750, 255, 'm', 1, NAN, 5, true, 255, 1},
    {"waterCupFront", &M::waterCupFront, "cup2_1.png", At::Decoration, 1750, 255, 'm', 1, NAN, 5, true, 255, -1},
    {"waterStream", &M::waterStream, "water1.png", At::Decoration, 488, 409, 'm', 1, NAN, 0, false, 255, -1},
    {"slurryBowl", &M::slurryBowl, "Manchurian_Bowl_Souce1.png", At::Decoration, -510, 300, 'm', 1, NAN, 0, true, 255, -1},
    {"slurryBowlFront", &M::slurryBowlFront, "Manchurian_Bowl_Souce2.png", At::Decoration, -510, 300, 'm', 1, NAN, 0, true, 255, -1},
    {"mixBowl", &M::mixBowl, "Mix_Bowl.png", At::Decoration, 468, 355, 'm', 1, NAN, 0, false, 255, -1},
    {"mixBowlFront", &M::mixBowlFront, "DummyMix_Bowl.png", At::Decoration, 468, 395, 'm', 1, NAN, 5000, true, 255, 1},
    {"mixedDough", &M::mixedDough, "New_Manchurian_Mix1.png", At::Decoration, 569, 377, 'm', 0.85f, NAN, 0, false, 255, -1},
    {"capsicum4", &M::capsicum4, "Veriv_capsicum5.png", At::Decoration, 556, 471, 'm', 0.8f, NAN, 12, false, 255, -1},
    {"spoon", &M::spoon, "Spoon.png", At::Decoration, 1700, 175, 'm', 0.7f, NAN, 20, false, 255, 1},
    {"trayBoard", &M::trayBoard, "burger_screen4_2.png", At::Decoration, 1718, 355, 'm', 1, NAN, 0, true, 255, -1},
    {"ballDish", &M::ballDish, "burger_screen5_dish.png", At::Decoration, 1718, 355, 'm', 1, NAN, 0, true, 255, -1},
    {"doughBall4", &M::doughBall4, "Make_Golla1.png", At::Decoration, 220, 355, 'm', 0.65f, NAN, 0, true, 0, 1},
    {"stove", &M::stove, "Spring_Stove.png", At::Decoration, -500, 270, 'm', 1, NAN, 0, true, 255, -1},
    {"stoveCloseUp", &M::stoveCloseUp, "Spring_Stove_Bg.png", At::Decoration, 568, 320, 'm', 1, NAN, 21, false, 255, -1},
    {"closeUpKnob", &M::closeUpKnob, "Spring_Stove_BT1.png", At::Decoration, 568, 320, 'm', 1, NAN, 21, false, 255, 1},
    {"fryPan", &M::fryPan, "New_Frechfries_Pan.png", At::Decoration, -500, 359, 'm', 1, NAN, 0, true, 255, -1},
    {"fryPanFront", &M::fryPanFront, "New_Frechfries_Pan1.png", At::Decoration, -500, 359, 'm', 1, NAN, 0, true, 255, -1},
    {"pourStream", &M::pourStream, "burger_screen5_dish.png", At::Decoration, -500, 315, 'm', 1, NAN, 0, true, 255, -1},
    {"friedBallDish", &M::friedBallDish, "burger_screen5_dish.png", At::Decoration, -500, 315, 'm', 0.75f, NAN, 0, true, 255, -1},
    {"finalBowl", &M::finalBowl, "Manchurian_Bowl_1.png", At::Decoration, 568, 340, 'm', 1, NAN, 0, false, 255, -1},
    {"finalBowlFood", &M::finalBowlFood, "Manchurian_Bowl_final1.png", At::Decoration, 568, 350, 'm', 1, NAN, 0, false, 255, -1},
    {"foodTong1", &M::foodTong1, "food-tong1.png", At::Decoration, 1700, 320, 'm', 0.85f, NAN, 3, true, 255, -1},
    {"foodTong0", &M::foodTong0, "food-tong0.png", At::Decoration, 1700, 320, 'm', 0.85f, NAN, 3, true, 255, -1},
    {"dropTarget", &M::dropTarget, "Hotdog_bread_1.png", At::Decoration, 468, 545, 'm', 1, 0.7f, 200, true, 0, -1},
    {"touchProbe", &M::touchProbe, "Dummy_1_1.png", At::Decoration, 720, 390, 'm', 1.5f, NAN, 200, true, 0, -1},
    {"panTarget", &M::panTarget, "Dummy_Pam_Images.png", At::Decoration, 470, 360, 'm', 1, NAN, 200, true, 0, 1},
    // Children, in their parents' own space.
    {"waterInCup", &M::waterInCup, "cup2_water.png", At::Local, 70, 109, 'a', 1, NAN, 0, true, 255, -1},
    {"slurryFlour", &M::slurryFlour, "Mix_Bowl_Corflour.png", At::Local, 117, 65, 'a', 0.3f, NAN, 0, true, 255, -1},
    {"slurryWater", &M::slurryWater, "Spring_roll_Mix_Water1.png", At::Local, 117, 85, 'a', 0, NAN, 0, true, 255, -1},
    {"mixOnion", &M::mixOnion, "Onion_8.png", At::Local, 300, 280, 'a', 0.4f, NAN, 0, false, 255, -1},
    {"mixSalt", &M::mixSalt, "Soup_salt.png", At::Local, 210, 190, 'a', 0, NAN, 0, true, 255, 1},
    {"mixVinegar", &M::mixVinegar, "Manchurian_Pan_Vineger.png", At::Local, 180, 180, 'a', 0, NAN, 0, false, 255, 1},
    {"spoonCornFlour", &M::spoonCornFlour, "Spoon_CornFloar.png", At::Local, 80, 80, 'a', 0, NAN, 20, true, 255, -1},
    {"stoveKnob", &M::stoveKnob, "Spring_Stove_BT1_Emty.png", At::Local, 169, 40, 'a', 0.35f, NAN, 0, true, 255, 1},
    {"stoveKnobOn", &M::stoveKnobOn, "Spring_Stove_BT2.png", At::Local, 169, 40, 'a', 0.35f, NAN, 0, false, 255, -1},
    {"stoveFlame", &M::stoveFlame, nullptr, At::Local, 162, 175, 'a', 1, NAN, 0, false, 255, -1},
    {"panOil", &M::panOil, "New_pan_oil.png", At::Local, 239, 138, 'a', 0, NAN, 0, true, 100, -1},
    {"oilStream", &M::oilStream, "Noodles_Oil1.png", At::Local, -70, 215, 'a', 1, NAN, 0, false, 255, -1},
    {"friedBall1", &M::friedBall1, "Fry_Golla4.png", At::Local, 151, 122, 'a', 1.3f, NAN, 5000000, false, 255, -1},
    {"friedBall2", &M::friedBall2, "Fry_Golla4.png", At::Local, 324, 109, 'a', 1.3f, NAN, 5000000, false, 255, -1},
    {"friedBall3", &M::friedBall3, "Fry_Golla4.png", At::Local, 236, 199, 'a', 1.3f, NAN, 5000000, false, 255, -1},
    {"friedBall4", &M::friedBall4, "Fry_Golla4.png", At::Local, 153, 226, 'a', 1.3f, NAN, 5000000, false, 255, -1},
    {"friedBall6", &M::friedBall6, "Fry_Golla4.png", At::Local, 327, 226, 'a', 1.3f, NAN, 5000000, false, 255, -1},
};

struct BowlHome {
    const char* name;
    Sprite* M::*back;
    Sprite* M::*front;
    Vec2 M::*home;
    float x, y;
    float parkedScale;
};

const BowlHome kHomes[] = {
    {"carrot", &M::carrotBowl, &M::carrotBowlFront, &M::carrotBowlHome, 220, 550, 0.78f},
    {"cabbage", &M::cabbageBowl, &M::cabbageBowlFront, &M::cabbageBowlHome, 485, 555, 0.78f},
    {"green chili", &M::greenChiliBowl, &M::greenChiliBowlFront, &M::greenChiliBowlHome, 750, 540, 0.78f},
    {"black pepper", &M::blackPepperBowl, &M::blackPepperBowlFront, &M::blackPepperBowlHome, 1000, 550, 0.78f},
    {"hari mirch", &M::hariMirchBowl, &M::hariMirchBowlFront, &M::hariMirchBowlHome, 130, 400, 0.78f},
    {"onion", &M::onionBowl, &M::onionBowlFront, &M::onionBowlHome, 390, 405, 0.78f},
    {"garlic", &M::garlicBowl, &M::garlicBowlFront, &M::garlicBowlHome, 640, 395, 0.78f},
    {"schezwan", &M::schezwanSauceBowl, &M::schezwanSauceBowlFront, &M::schezwanSauceBowlHome, 930, 405, 0.78f},
    {"corn flour", &M::cornFlourBowl, &M::cornFlourBowlFront, &M::cornFlourBowlHome, 135, 245, 0.75f},
    {"soy sauce", &M::soySauceBowl, &M::soySauceBowlFront, &M::soySauceBowlHome, 355, 225, 0.78f},
    {"flour water", &M::flourWaterBowl, &M::flourWaterBowlFront, &M::flourWaterBowlHome, 570, 245, 0.78f},
    {"refined flour", &M::refinedFlourBowl, &M::refinedFlourBowlFront, &M::refinedFlourBowlHome, 797, 210, 0.75f},
};

class ManchurianLayout : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianLayout, TheTableIsLaidAsDesignedBeforeTheCoverComesDown) {
    const Size w = GetParam();
    Harness h(w);
    M* s = startScene(h);
    ASSERT_NE(s, nullptr);
    const play::Frame f(w);
    const float sx = f.sx, sy = f.sy, m = f.m;
    EXPECT_FLOAT_EQ(s->scaleMin, m);
    auto d = [&](float x, float y) { return decorationPoint(w, x, y); };
    EXPECT_EQ(s->stepIndex, M::kOverview);
    EXPECT_GE(s->praiseIndex, 1);
    EXPECT_LE(s->praiseIndex, 13);

    for (const LayoutRow& r : kLayout) {
        SCOPED_TRACE(r.name);
        const Sprite* sp = s->*(r.field);
        ASSERT_NE(sp, nullptr);
        if (r.picture) {
            EXPECT_EQ(sp->getFileName(), r.picture);
        }
        Vec2 want;
        switch (r.map) {
            case At::Decoration: want = d(r.x, r.y); break;
            case At::Plain: want = f.G(r.x, r.y); break;
            case At::Centre: want = f.C(); break;
            default: want = {r.x, r.y}; break;
        }
        EXPECT_NEAR(sp->getPositionX(), want.x, 0.01f);
        EXPECT_NEAR(sp->getPositionY(), want.y, 0.01f);
        float wx = r.s, wy = std::isnan(r.sy) ? r.s : r.sy;
        if (r.scale == 'm') wx *= m, wy *= m;
        if (r.scale == 's') wx = sx, wy = sy;
        if (r.scale != '-') {
            EXPECT_NEAR(sp->getScaleX(), wx, 1e-4f);
            EXPECT_NEAR(sp->getScaleY(), wy, 1e-4f);
        }
        EXPECT_EQ(sp->getLocalZOrder(), r.z);
        EXPECT_EQ(sp->isVisible(), r.visible);
        EXPECT_EQ(int(sp->getOpacity()), r.opacity);
        if (r.tag >= 0) {
            EXPECT_EQ(sp->getTag(), r.tag);
        }
    }
    EXPECT_NEAR(s->spoon->getRotation(), 30, 1e-4f);
    EXPECT_NEAR(s->oilStream->getRotation(), 30, 1e-4f);
    EXPECT_EQ(s->oilStream->getParent(), s->oilBottle);
    EXPECT_EQ(s->stoveKnob->getParent(), s->stove);
    EXPECT_EQ(s->friedBall5->getParent(), s->friedBallDish);
    EXPECT_EQ(s->spoonCornFlour->getParent(), s->spoon);
    EXPECT_EQ(s->mixGaramMasala->getParent(), s->mixBowlFront);

    // The pop-up's line waits in its panel; the captured dish waits hidden over the table.
    ASSERT_NE(s->popupLabel, nullptr);
    EXPECT_EQ(s->popupLabel->getParent(), s->popupPanel);
    EXPECT_EQ(s->popupLabel->getString(), "Add Ingredient into Pam and Mix it..");
    EXPECT_EQ(s->popupLabel->getFontFile(), "ARLRDBD_0.TTF");
    EXPECT_EQ(s->popupLabel->getFontSize(), 35);
    EXPECT_EQ(s->popupLabel->getPosition(), Vec2(229, 146));
    ASSERT_NE(s->captureTexture, nullptr);
    EXPECT_FALSE(s->captureTexture->isVisible());
    EXPECT_EQ(s->captureTexture->getLocalZOrder(), 15);
    EXPECT_EQ(s->captureTexture->getPosition(), Vec2(w.width / 2, w.height / 2));
    EXPECT_EQ(s->captureTexture->getPixelsWide(), int(w.width));
    EXPECT_EQ(s->eatBrush->getLocalZOrder(), -1);
    EXPECT_NEAR(s->eatBrush->getScaleX(), 0.8f * m, 1e-4f);

    // Sixteen bite spots, two sets of eight on the same points; 7 and 8 lie lower.
    const Vec2 spots[8] = {{430, 369}, {488, 403}, {569, 415}, {655, 395},
                           {689, 353}, {613, 337}, {550, 359}, {492, 327}};
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE("eatSpot" + std::to_string(k));
        const Sprite* spot = s->eatSpotN(k);
        const Vec2 p = spots[(k - 1) % 8];
        EXPECT_EQ(spot->getFileName(), "Eat.png");
        EXPECT_NEAR(spot->getPositionX(), d(p.x, p.y).x, 0.01f);
        EXPECT_NEAR(spot->getPositionY(), d(p.x, p.y).y, 0.01f);
        EXPECT_NEAR(spot->getScaleX(), 0.85f * m, 1e-4f);
        const int n = (k - 1) % 8 + 1;
        EXPECT_EQ(spot->getLocalZOrder(), n == 7 || n == 8 ? 10000 : 500000);
        EXPECT_EQ(spot->getOpacity(), 0);
        EXPECT_EQ(spot->getTag(), 1);
    }

    // Every bowl waits right of the screen; its home keeps its place on the table.
    const Vec2 parked = d(kParkX, 550);
    for (const BowlHome& b : kHomes) {
        SCOPED_TRACE(b.name);
        for (Sprite* M::*f : {b.back, b.front}) {
            EXPECT_NEAR((s->*f)->getPositionX(), parked.x, 0.01f);
            EXPECT_NEAR((s->*f)->getPositionY(), parked.y, 0.01f);
            EXPECT_NEAR((s->*f)->getScaleX(), b.parkedScale * m, 1e-4f);
        }
        EXPECT_NEAR((s->*(b.home)).x, d(b.x, b.y).x, 0.01f);
        EXPECT_NEAR((s->*(b.home)).y, d(b.x, b.y).y, 0.01f);
    }
    EXPECT_NEAR(s->oilBottle->getPositionX(), parked.x, 0.01f);
    EXPECT_NEAR(s->oilBottle->getPositionY(), parked.y, 0.01f);
    EXPECT_NEAR(s->oilBottle->getScaleX(), 0.8f * m, 1e-4f);
    EXPECT_NEAR(s->oilBottleHome.x, d(997, 310).x, 0.01f);
    EXPECT_NEAR(s->oilBottleHome.y, d(997, 310).y, 0.01f);
    EXPECT_EQ(s->cornFlourInBowl->getTag(), 1);
    EXPECT_EQ(s->refinedFlourInBowl->getTag(), 1);
    EXPECT_EQ(s->carrotInBowl->getPosition(), Vec2(162, 93));
    EXPECT_EQ(s->cornFlourInBowl->getPosition(), Vec2(149, 122));
    EXPECT_EQ(s->soySauceInBowl->getPosition(), Vec2(118, 95));
}

// The reference window, a tablet (lifted 55), two relatively wide windows
// (shifted right) and a relatively tall one that is lifted too.
INSTANTIATE_TEST_SUITE_P(Windows, ManchurianLayout,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1704, 640),
                                           Size(1024, 768)),
                         sizeName);

// ---------------------------------------------------------------- the start

TEST(ManchurianFlow, TheIngredientsComeToTheTableAndLeaveForTheMixingBowl) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    const double t0 = h.now();
    EXPECT_EQ(s->isLoadingShown, 1);
    ASSERT_TRUE(cook.until([s] { return !s->loadingBackground->isVisible(); }, 5.2f));
    EXPECT_NEAR(h.now() - t0, 5.0, 0.03);
    EXPECT_FALSE(s->loadingTitle->isVisible());
    EXPECT_EQ(s->isLoadingShown, 0);
    EXPECT_FALSE(touchOn(s));  // the ingredients are on their way
    for (Sprite* c : {s->carrotInBowl, s->garlicInBowl, s->cornFlourInBowl, s->refinedFlourInBowl})
        EXPECT_FALSE(c->isVisible());

    // Each back shows its ingredient and comes to its place; the four of the
    // middle row take one another's places.
    struct Arrival { Sprite* M::*back; const char* picture; float at; Vec2 M::*place; };
    const Arrival arrivals[] = {
        {&M::carrotBowl, "Carrot2.png", 1, &M::carrotBowlHome},
        {&M::blackPepperBowl, "Black_Pepper7.png", 1, &M::blackPepperBowlHome},
        {&M::hariMirchBowl, "Hari_mirch5.png", 2.5f, &M::schezwanSauceBowlHome},
        {&M::onionBowl, "Onion3.png", 2.5f, &M::garlicBowlHome},
        {&M::garlicBowl, "Garlic6.png", 2.5f, &M::onionBowlHome},
        {&M::schezwanSauceBowl, "Schezwan_Sauce9.png", 2.5f, &M::hariMirchBowlHome},
        {&M::flourWaterBowl, "vineger.png", 3, &M::flourWaterBowlHome},
        {&M::oilBottle, "Manchurian_Oil.png", 3, &M::oilBottleHome},
    };
    const double down = h.now();
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(std::string(a.picture));
        Sprite* back = s->*(a.back);
        EXPECT_EQ(back->getFileName(), a.picture);
        cook.until([&] { return h.now() - down >= a.at - 0.5 * kFrame; }, a.at + 0.1f);
        EXPECT_AT(back, s->*(a.place), 0.5f);
        if (a.at < 3) {
            EXPECT_FALSE(s->nextButton->isVisible());
            EXPECT_FALSE(touchOn(s));
        }
    }
    EXPECT_AT(s->carrotBowlFront, s->DecorPoint(kParkX, 550), 0.01f);  // only the backs come

    // The next button shows 3 s after the cover came down, with a burst, and touch comes on.
    ASSERT_TRUE(cook.until([s] { return s->nextButton->isVisible(); }, 0.5f));
    EXPECT_NEAR(h.now() - down, 3.0, 1.5 * kFrame);
    EXPECT_TRUE(touchOn(s));
    ASSERT_NE(s->particleEffect, nullptr);
    EXPECT_EQ(s->particleEffect->getFile(), "explosion_0.plist");
    EXPECT_AT(s->particleEffect, s->DecorPoint(1095, 360), 0.01f);

    cook.tap(s->nextButton);
    cook.skipRow();
    EXPECT_EQ(s->stepIndex, M::kOverviewLeaves);
    EXPECT_EQ(effects(h, "next.mp3"), 1);
    EXPECT_FALSE(s->nextButton->isVisible());
    EXPECT_FALSE(touchOn(s));
    const double tapped = h.now() - 2 * kFrame;  // the finger went down two frames ago
    // They leave in turn, each at the height of its own home (the middle row drifts).
    struct Leave { Sprite* M::*back; float at; Vec2 M::*home; };
    const Leave leaves[] = {{&M::carrotBowl, 1, &M::carrotBowlHome},
                            {&M::cabbageBowl, 1.3f, &M::cabbageBowlHome},
                            {&M::schezwanSauceBowl, 1.3f, &M::schezwanSauceBowlHome},
                            {&M::blackPepperBowl, 1.9f, &M::blackPepperBowlHome}};
    for (const Leave& l : leaves) {
        cook.until([&] { return h.now() - tapped >= l.at - 0.5 * kFrame; }, 3);
        EXPECT_AT(s->*(l.back), Vec2(-300, (s->*(l.home)).y), 0.5f);
    }
    // 2 s after the tap the mixing bowl and the carrot come; touch with the mixing bowl.
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kCarrotBowl; }, 0.5f));
    EXPECT_NEAR(h.now() - tapped, 2.0, 0.03);
    EXPECT_FALSE(touchOn(s));
    EXPECT_TRUE(s->mixBowl->isVisible());
    EXPECT_TRUE(s->carrotInBowl->isVisible());
    const double on = secondsUntil(cook, h, [s] { return touchOn(s); }, 1);
    EXPECT_NEAR(on, 0.8, 0.03);
    EXPECT_AT(s->mixBowl, s->DecorPoint(468, 355), 0.01f);
    EXPECT_FALSE(s->tutorialHand->isVisible());
    const double hand = secondsUntil(cook, h, [s] { return s->tutorialHand->isVisible(); }, 1);
    EXPECT_NEAR(on + hand, 1.15, 0.03);
    EXPECT_AT(s->carrotBowl, s->DecorPoint(930, 355), 0.01f);
    // The last ones were still leaving while the carrot came.
    EXPECT_AT(s->hariMirchBowl, Vec2(-300, s->hariMirchBowlHome.y), 0.01f);
    EXPECT_AT(s->oilBottle, Vec2(-300, s->oilBottleHome.y), 0.01f);
}

// ---------------------------------------------------------------- the pop-ups

struct PopupCase {
    M::Step step;
    const char* text;
    int dimOpacity;
    float closingAfterOpen;  // from the open sound to the closing actions
};

class ManchurianPopup : public ::testing::TestWithParam<PopupCase> {};

TEST_P(ManchurianPopup, OpensWithItsLineOverTheDimmerAndClosesOnTime) {
    const PopupCase c = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    // Up to the moment the pop-up is asked for.
    switch (c.step) {
        case M::kBall1Take: cook.playUntil(M::kDoughStir, 1, true); break;
        case M::kFryingPopup: cook.playUntil(M::kBall6ToDish, 1, true); break;
        case M::kGravyKnob: cook.playUntil(M::kTongs6ToDish, 1, true); break;
        case M::kSlurryCup: cook.playUntil(M::kWaterCarry, 1, true); break;
        case M::kServe:
            cook.playUntil(M::kServe, 1, true);
            ASSERT_TRUE(cook.until([s] { return s->loadingBackground->isVisible(); }, 5));
            break;
        default: FAIL() << "no pop-up at " << c.step;
    }
    ASSERT_FALSE(HasFailure());
    const int opened = effects(h, "pop_up_open.mp3"), closed = effects(h, "pop_up_close.mp3");
    ASSERT_TRUE(cook.until([&] { return s->popupLabel->getString() == c.text; }, 10)) << s->popupLabel->getString();
    const double asked = h.now();
    if (c.step == M::kServe) {
        EXPECT_FALSE(s->loadingBackground->isVisible());  // the cover just came down
    }
    EXPECT_EQ(s->stepIndex, c.step);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->popupDim->isVisible());
    EXPECT_EQ(s->popupDim->getLocalZOrder(), 5000000);

    ASSERT_TRUE(cook.until([&] { return effects(h, "pop_up_open.mp3") > opened; }, 1.2f));
    const double open = h.now();
    EXPECT_NEAR(open - asked, 0.8, 2.5 * kFrame);
    EXPECT_TRUE(s->popupDim->isVisible());
    EXPECT_EQ(s->popupDim->getOpacity(), c.dimOpacity);
    EXPECT_TRUE(s->popupPanel->isVisible());
    EXPECT_LT(s->popupPanel->getScaleX(), 0.1f * s->scaleMin);

    EXPECT_NEAR(secondsUntil(cook, h, [s] { return s->popupPanel->getScaleX() >= s->scaleMin - 1e-4f; }, 1), 0.7,
                1.5 * kFrame);
    EXPECT_FALSE(touchOn(s));
    ASSERT_TRUE(cook.until([&] { return effects(h, "pop_up_close.mp3") > closed; }, 3));
    EXPECT_NEAR(h.now() - open, 2.7, 1.5 * kFrame);
    EXPECT_EQ(effects(h, "pop_up_open.mp3"), opened + 1);

    ASSERT_TRUE(cook.until([s] { return s->popupPanel->getScaleX() <= 1e-4f; }, 1));
    EXPECT_NEAR(h.now() - open, 3.4, 1.5 * kFrame);
    switch (c.step) {
        case M::kFryingPopup:  // the frying phase change: the cover goes up, touch stays off
            EXPECT_EQ(s->stepIndex, M::kFryKnob);
            EXPECT_TRUE(s->loadingBackground->isVisible());
            EXPECT_FALSE(touchOn(s));
            break;
        case M::kGravyKnob:  // the hand and touch come half a second later
            EXPECT_FALSE(touchOn(s));
            ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 1));
            EXPECT_NEAR(h.now() - open, c.closingAfterOpen, 1.5 * kFrame);
            EXPECT_TRUE(s->tutorialHand->isVisible());
            break;
        case M::kServe:  // the dish is the captured picture now
            EXPECT_TRUE(touchOn(s));
            EXPECT_TRUE(s->captureTexture->isVisible());
            EXPECT_FALSE(s->finalBowlFood->isVisible());
            break;
        default:
            EXPECT_TRUE(touchOn(s));
            EXPECT_TRUE(s->tutorialHand->isVisible());
            break;
    }
    if (c.step != M::kFryingPopup) {
        EXPECT_EQ(s->stepIndex, c.step);
    }
    ASSERT_TRUE(cook.until([s] { return !s->popupDim->isVisible(); }, 2));
    EXPECT_NEAR(h.now() - open, 4.4, 1.5 * kFrame);
    EXPECT_TRUE(s->popupPanel->isVisible());  // it stays, at scale 0
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ManchurianPopup,
    ::testing::Values(PopupCase{M::kBall1Take, "Tapping and make \nmanchurian ball...", 190, 3.4f},
                      PopupCase{M::kFryingPopup, "Fry manchurian ball...", 190, 3.4f},
                      PopupCase{M::kGravyKnob, "Now make manchurian \nGravy...", 190, 3.9f},
                      PopupCase{M::kSlurryCup, "Now mix Water and \ncorn flour", 190, 3.4f},
                      PopupCase{M::kServe, "Now ready your \nfavorite manchurian \nand Tap to Eat", 250, 3.4f}),
    [](const ::testing::TestParamInfo<PopupCase>& i) { return "Step" + std::to_string(i.param.step); });


// ---------------------------------------------------------------- the frying phase change

// The six balls are made: the pop-up ends in the loading cover, behind which
// the mixing bowl and the tray leave, the stove comes and the balls wait on
// their dish; one interstitial is asked for.
TEST(ManchurianFlow, TheFryingCoverBringsTheStoveAndAsksForOneInterstitial) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kBall6ToDish, 1, true);
    ASSERT_FALSE(HasFailure());
    const size_t calls = h.countHostCalls("IntertialCall");
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kFryKnob; }, 6));
    const double up = h.now();
    EXPECT_EQ(h.countHostCalls("IntertialCall"), calls + 1);
    EXPECT_TRUE(s->loadingBackground->isVisible());
    EXPECT_EQ(s->isLoadingShown, 1);
    EXPECT_FALSE(touchOn(s));
    EXPECT_EQ(s->stove->getFileName(), "New_StoveOff.png");
    EXPECT_AT(s->ballDish, s->DecorPoint(950, 355), 0.01f);
    EXPECT_NEAR(s->ballDish->getScaleX(), 0.8f * s->scaleMin, 1e-4f);
    const Vec2 onDish[6] = {{1067, 335}, {855, 330}, {1015, 413}, {905, 413}, {959, 300}, {955, 360}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_AT(s->doughBall(k), s->DecorPoint(onDish[k - 1].x, onDish[k - 1].y), 0.01f);
        EXPECT_EQ(s->doughBall(k)->getOpacity(), 255);
        EXPECT_EQ(s->doughBall(k)->getFileName(), "Make_Golla4.png");
    }

    cook.until([&] { return h.now() - up >= 0.8 - 0.5 * kFrame; }, 1);
    EXPECT_AT(s->mixBowl, s->DecorPoint(-500, 355), 0.5f);
    EXPECT_AT(s->trayBoard, s->DecorPoint(-500, 355), 0.5f);
    // The stove arrives 1.7 s after the cover went up; its knob waits for the cover.
    ASSERT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 1.2f));
    EXPECT_NEAR(h.now() - up, 1.7, 1.5 * kFrame);
    EXPECT_AT(s->stove, s->DecorPoint(568, 270), 0.01f);
    EXPECT_FALSE(touchOn(s));
    EXPECT_TRUE(s->loadingBackground->isVisible());

    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 3.5f));
    EXPECT_NEAR(h.now() - up, 5.0, 1.5 * kFrame);
    EXPECT_FALSE(s->loadingBackground->isVisible());
    EXPECT_EQ(s->stepIndex, M::kFryKnob);
    // The cover's call to bring the ingredients finds nothing to bring.
    EXPECT_FALSE(s->nextButton->isVisible());
    EXPECT_EQ(s->carrotBowl->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(h.countHostCalls("IntertialCall"), calls + 1);
    EXPECT_TRUE(s->tutorialHand->isVisible());
}

// ---------------------------------------------------------------- touch after each step's things arrive

// From the moment a step opens, how long touch stays off: until the step's
// last thing has arrived; where the drop's own call-back switches touch on
// after opening the next step, at once.
struct LockCase {
    M::Step actStep;
    int occurrence;
    M::Step next;
    float lockSeconds;
};

class ManchurianTouchLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(ManchurianTouchLock, TouchComesBackWhenTheNextStepsThingsHaveArrived) {
    const LockCase c = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.actStep, c.occurrence, true);
    ASSERT_FALSE(HasFailure());
    // Stirring ends by itself opening the next step, a frame before the finger lifts.
    const double opened = s->stepIndex == c.next ? h.now() - kFrame : -1;
    ASSERT_TRUE(cook.until([&] { return s->stepIndex == c.next; }, 15)) << s->stepIndex;
    const double t0 = opened >= 0 ? opened : h.now();
    if (c.lockSeconds > 0 && opened < 0) {
        EXPECT_FALSE(touchOn(s));
    }
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, c.lockSeconds + 0.5f));
    EXPECT_NEAR(h.now() - t0, c.lockSeconds, 1.5 * kFrame);
    // And nothing turns it off again before the child acts.
    cook.wait(0.5f);
    EXPECT_TRUE(touchOn(s));
    EXPECT_EQ(s->stepIndex, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ManchurianTouchLock,
    ::testing::Values(
        // The dough: each bowl in 0.45 + 0.7 s; the stirring spoon in 0.98 s.
        LockCase{M::kCarrotCarry, 1, M::kCabbageBowl, 1.15f}, LockCase{M::kCabbageCarry, 1, M::kGreenChiliCarry, 1.15f}, LockCase{M::kGreenChiliCarry, 1, M::kOnionBowl, 1.15f}, LockCase{M::kOnionCarry, 1, M::kCornFlourSpoon, 1.15f},
        LockCase{M::kRefinedFlourTip, 1, M::kDoughSaltBowl, 1.15f}, LockCase{M::kDoughSaltCarry, 1, M::kStirringSpoon, 0.98f},
        // No flour is scooped before its bowl is there: the refined flour's arrival, 2.2 s.
        LockCase{M::kCornFlourTip, 1, M::kRefinedFlourSpoon, 2.2f},
        // The oil: the bottle's drop switches touch on at once.
        LockCase{M::kFryOilCarry, 1, M::kPanBall2, 0}, LockCase{M::kGravyOilCarry, 1, M::kGarlicBowl, 0},
        // The gravy: each bowl in 0.8 + 0.8 s.
        LockCase{M::kGarlicCarry, 1, M::kGravyOnionBowl, 1.6f}, LockCase{M::kGravyOnionCarry, 1, M::kHariMirchBowl, 1.6f}, LockCase{M::kHariMirchCarry, 1, M::kGreenOnionCarry, 1.6f},
        LockCase{M::kGreenOnionCarry, 1, M::kSoySauceBowl, 1.6f}, LockCase{M::kSoySauceCarry, 1, M::kSchezwanSauceBowl, 1.6f}, LockCase{M::kSchezwanSauceCarry, 1, M::kChilliSauceBowl, 1.6f},
        LockCase{M::kChilliSauceCarry, 1, M::kBlackPepperBowl, 1.6f}, LockCase{M::kBlackPepperCarry, 1, M::kGravySaltBowl, 1.6f},
        // The stirring tool, the water cup, the slurry spoon.
        LockCase{M::kGravySaltCarry, 1, M::kGravySpoon, 0.8f}, LockCase{M::kGravyStir, 1, M::kWaterCup, 1.6f}, LockCase{M::kSlurryCupCarry, 1, M::kSlurrySpoon, 0.8f},
        LockCase{M::kSlurryStir, 1, M::kSlurryBowl, 0.8f}, LockCase{M::kSlurryCarry, 1, M::kGravySpoon, 0.8f},
        // The gravy is ready: touch stays on, the sliding dish of fried balls can be tapped.
        LockCase{M::kGravyStir, 2, M::kFriedBallDish, 0}),
    [](const ::testing::TestParamInfo<LockCase>& i) {
        return "After" + std::to_string(i.param.actStep) + "_" + std::to_string(i.param.occurrence);
    });

// ---------------------------------------------------------------- where each step's things stand

struct Expect {
    M::Step step;
    int occurrence;
    Sprite* M::*node;
    At map;   // decoration, plain or the parent's own space
    Vec2 at;  // design point (or local point)
    const char* picture = nullptr;
    float scale = NAN;  // times scaleMin
    int z = INT_MIN;
    int visible = -1;
};

// X is the design x just right of the screen.
const Expect kArrivals[] = {
    {M::kCarrotBowl, 1, &M::carrotBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1, 2, 1},
    {M::kCarrotBowl, 1, &M::carrotBowlFront, At::Decoration, {930, 355}, nullptr, 1, 2, 1},
    {M::kCarrotBowl, 1, &M::carrotInBowl, At::Local, {162, 93}, "Manchurian_Bowl_Carrot.png", NAN, INT_MIN, 1},
    {M::kCarrotBowl, 1, &M::mixBowl, At::Decoration, {468, 355}, nullptr, NAN, INT_MIN, 1},
    {M::kCarrotBowl, 1, &M::mixBowlFront, At::Decoration, {468, 355}, nullptr, NAN, 1},
    {M::kCabbageBowl, 1, &M::cabbageBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1, 2, 1},
    {M::kCabbageBowl, 1, &M::cabbageInBowl, At::Local, {162, 93}, "Manchurian_Bowl_Cabbage.png", NAN, INT_MIN, 1},
    {M::kGreenChiliCarry, 1, &M::greenChiliBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1, 2, 1},
    {M::kGreenChiliCarry, 1, &M::greenChiliBowlFront, At::Decoration, {930, 355}, nullptr, 1, 2, 1},
    {M::kOnionBowl, 1, &M::onionBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1, 2, 1},
    {M::kCornFlourSpoon, 1, &M::cornFlourBowl, At::Decoration, {930, 355}, "Manchurian_Flour_Bowl1.png", 1, INT_MIN, 1},
    {M::kCornFlourSpoon, 1, &M::cornFlourBowlFront, At::Decoration, {930, 355}, nullptr, 1},
    {M::kCornFlourSpoon, 1, &M::spoon, At::Decoration, {903, 175}, nullptr, NAN, INT_MIN, 1},
    // The corn flour stays on the table while the spoon scoops; it leaves when the refined flour comes.
    {M::kCornFlourTip, 1, &M::cornFlourBowl, At::Decoration, {930, 355}},
    {M::kRefinedFlourSpoon, 1, &M::refinedFlourBowl, At::Decoration, {930, 355}, "Manchurian_Flour_Bowl1.png", 1, INT_MIN, 1},
    {M::kRefinedFlourSpoon, 1, &M::refinedFlourInBowl, At::Local, {143, 123}, nullptr, NAN, INT_MIN, 1},
    {M::kRefinedFlourSpoon, 1, &M::cornFlourBowl, At::Decoration, {kParkX, 355}},
    {M::kRefinedFlourSpoon, 1, &M::cornFlourBowlFront, At::Decoration, {kParkX, 355}},
    {M::kRefinedFlourSpoon, 1, &M::spoon, At::Decoration, {903, 175}},
    {M::kDoughSaltBowl, 1, &M::saltBowl, At::Decoration, {930, 355}, nullptr, NAN, INT_MIN, 1},
    {M::kDoughSaltBowl, 1, &M::refinedFlourBowl, At::Decoration, {kParkX, 355}},
    {M::kDoughSaltBowl, 1, &M::spoon, At::Decoration, {kParkX, 205}},
    {M::kStirringSpoon, 1, &M::spoon, At::Decoration, {903, 305}, "burger_screen3_stir.png", 1.5f},
    {M::kBall1Take, 1, &M::mixBowlFront, At::Decoration, {218, 355}, "Mix_Bowl_MIx6.png", 0.8f},
    {M::kBall1Take, 1, &M::mixBowl, At::Decoration, {218, 355}, nullptr, 0.8f, INT_MIN, 1},
    {M::kBall1Take, 1, &M::trayBoard, At::Decoration, {590, 355}, nullptr, 0.85f},
    {M::kBall1Take, 1, &M::ballDish, At::Decoration, {950, 355}, nullptr, 0.8f},
    {M::kBall1Take, 1, &M::spoon, At::Decoration, {kParkX, 355}},
    {M::kBall1Take, 1, &M::panTarget, At::Decoration, {-500, 355}},
    {M::kFryKnob, 1, &M::stove, At::Decoration, {568, 270}, "New_StoveOff.png"},
    {M::kFryKnob, 1, &M::mixBowl, At::Decoration, {-500, 355}},
    {M::kFryKnob, 1, &M::trayBoard, At::Decoration, {-500, 355}},
    {M::kFryOil, 1, &M::fryPan, At::Decoration, {570, 420}, "New_Frechfries_Pan.png"},
    {M::kFryOil, 1, &M::fryPanFront, At::Decoration, {570, 420}},
    {M::kFryOil, 1, &M::oilBottle, At::Decoration, {135, 260}},
    {M::kFryOil, 1, &M::dropTarget, At::Decoration, {568, 511}},
    {M::kPanBall2, 1, &M::oilBottle, At::Decoration, {kParkX, 523}},
    {M::kPanBall2, 1, &M::oilStream, At::Local, {-70, 215}, nullptr, NAN, INT_MIN, 0},
    {M::kPanBall2, 1, &M::panOil, At::Local, {239, 138}, nullptr, NAN, INT_MIN, 1},
    {M::kPanBall2, 1, &M::dropTargetSmall, At::Decoration, {573, 420}, nullptr, 1.5f},
    {M::kTongs1, 1, &M::friedBallDish, At::Decoration, {180, 315}},
    {M::kTongs1, 1, &M::foodTong0, At::Decoration, {212, 505}},
    {M::kTongs1, 1, &M::foodTong1, At::Decoration, {212, 505}},
    {M::kPanBall4, 1, &M::dropTargetSmall, At::Decoration, {568, 430}},
    // The gravy stove replaces the frying things.
    {M::kGravyKnob, 1, &M::stove, At::Decoration, {568, 355}, "Spring_Stove.png"},
    {M::kGravyKnob, 1, &M::stoveKnob, At::Local, {169, 40}, "Spring_Stove_BT1.png"},
    {M::kGravyKnob, 1, &M::stoveKnobOn, At::Local, {169, 40}, nullptr, NAN, INT_MIN, 1},
    {M::kGravyKnob, 1, &M::stoveFlame, At::Local, {162, 175}, nullptr, NAN, INT_MIN, 0},
    {M::kGravyKnob, 1, &M::fryPan, At::Decoration, {-500, 270}},
    {M::kGravyKnob, 1, &M::fryPanFront, At::Decoration, {-500, 270}},
    {M::kGravyKnob, 1, &M::friedBallDish, At::Decoration, {-500, 315}},
    {M::kGravyKnob, 1, &M::foodTong0, At::Decoration, {-500, 315}},
    {M::kGravyKnob, 1, &M::foodTong1, At::Decoration, {-500, 315}},
    {M::kGravyKnob, 1, &M::doughBall1, At::Decoration, {-500, 300}},
    {M::kGravyKnob, 1, &M::doughBall3, At::Decoration, {-500, 375}},
    {M::kGravyKnob, 1, &M::doughBall6, At::Decoration, {-500, 345}},
    {M::kGravyKnob, 1, &M::ballDish, At::Decoration, {kParkX, 355}},
    {M::kGravyKnob, 1, &M::mixBowlFront, At::Decoration, {570, 377}, "DummyMix_Bowl.png", 1},
    {M::kGravyKnob, 1, &M::dropTarget, At::Decoration, {556, 501}},
    {M::kGravyOil, 1, &M::fryPan, At::Decoration, {486, 359}, "ManchurianPan.png"},
    {M::kGravyOil, 1, &M::panOil, At::Local, {380, 249}, "Spring_Pan_2_Oil1.png"},
    {M::kGravyOil, 1, &M::oilBottle, At::Plain, {135, 260}},  // beside the pan, per axis
    {M::kGravyOil, 1, &M::dropTarget, At::Decoration, {568, 511}},
    {M::kGravyOil, 1, &M::stoveFlame, At::Local, {168, 190}, nullptr, NAN, INT_MIN, 1},
    {M::kGravyOil, 1, &M::stoveCloseUp, At::Decoration, {568, 320}, nullptr, NAN, INT_MIN, 0},
    {M::kGravyOil, 1, &M::popupDim, At::Plain, {568, 320}, nullptr, NAN, INT_MIN, 0},
    {M::kGarlicBowl, 1, &M::oilBottle, At::Plain, {kParkX, 523}},
    {M::kGarlicBowl, 1, &M::dropTargetSmall, At::Decoration, {568, 377}},
    {M::kGarlicBowl, 1, &M::garlicBowl, At::Decoration, {920, 360}, "Manchurian_Bowl.png"},
    {M::kGarlicBowl, 1, &M::garlicBowlFront, At::Decoration, {920, 360}},
    {M::kGarlicBowl, 1, &M::garlicInBowl, At::Local, {162, 93}, nullptr, NAN, INT_MIN, 1},
    {M::kGravyOnionBowl, 1, &M::onionBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1},
    {M::kGravyOnionBowl, 1, &M::onionInBowl, At::Local, {162, 93}, nullptr, NAN, INT_MIN, 1},
    {M::kHariMirchBowl, 1, &M::hariMirchBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1},
    {M::kHariMirchBowl, 1, &M::hariMirchBowlFront, At::Decoration, {930, 355}},
    // The green onion comes in the onion bowl.
    {M::kGreenOnionCarry, 1, &M::onionBowl, At::Decoration, {930, 355}, nullptr, 1, 3},
    {M::kGreenOnionCarry, 1, &M::onionBowlFront, At::Decoration, {930, 355}, nullptr, 1, 3},
    {M::kGreenOnionCarry, 1, &M::onionInBowl, At::Local, {162, 93}, "Soup_Bowl_Onion.png", NAN, INT_MIN, 1},
    {M::kSoySauceBowl, 1, &M::soySauceBowl, At::Decoration, {930, 355}, "Manchurian_Bowl_Souce1.png", 1},
    {M::kSoySauceBowl, 1, &M::soySauceInBowl, At::Local, {118, 95}, nullptr, NAN, INT_MIN, 1},
    {M::kSchezwanSauceBowl, 1, &M::schezwanSauceBowl, At::Decoration, {930, 355}, "Manchurian_Bowl_Souce1.png", 1},
    {M::kSchezwanSauceBowl, 1, &M::schezwanSauceInBowl, At::Local, {118, 95}, "Manchurian_Bowl_Souce_Schezwan_Sauce.png", NAN, INT_MIN, 1},
    // The chilli sauce comes in the Schezwan bowl, back and front, with new contents.
    {M::kChilliSauceBowl, 1, &M::schezwanSauceBowl, At::Decoration, {930, 355}, nullptr, 1},
    {M::kChilliSauceBowl, 1, &M::schezwanSauceBowlFront, At::Decoration, {930, 355}, nullptr, 1},
    {M::kChilliSauceBowl, 1, &M::schezwanSauceInBowl, At::Local, {118, 95}, "Spring_roll_Bowl_Chili_Souce.png", NAN, INT_MIN, 1},
    {M::kBlackPepperBowl, 1, &M::blackPepperBowl, At::Decoration, {930, 355}, "Manchurian_Bowl.png", 1},
    {M::kBlackPepperBowl, 1, &M::blackPepperInBowl, At::Local, {162, 93}, nullptr, NAN, INT_MIN, 1},
    {M::kGravySaltBowl, 1, &M::saltBowl, At::Decoration, {930, 355}, nullptr, NAN, INT_MIN, 1},
    {M::kGravySpoon, 1, &M::spoon, At::Decoration, {185, 340}, "Use_tool1.png", 0.85f, INT_MIN, 1},
    {M::kGravySpoon, 1, &M::dropTargetSmall, At::Decoration, {556, 377}, nullptr, 5.5f},
    {M::kWaterCup, 1, &M::waterCup, At::Decoration, {930, 355}, nullptr, NAN, INT_MIN, 1},
    {M::kWaterCup, 1, &M::waterCupFront, At::Decoration, {930, 355}},
    {M::kWaterCup, 1, &M::waterInCup, At::Local, {70, 109}, nullptr, NAN, INT_MIN, 1},
    {M::kWaterCup, 1, &M::spoon, At::Decoration, {kParkX, 480}, "burger_screen3_stir.png", 1.5f},
    {M::kSlurryCup, 1, &M::slurryBowl, At::Decoration, {180, 300}, nullptr, NAN, INT_MIN, 1},
    {M::kSlurryCup, 1, &M::slurryBowlFront, At::Decoration, {180, 300}},
    {M::kSlurryCup, 1, &M::waterCup, At::Decoration, {930, 355}},
    {M::kSlurryCup, 1, &M::waterInCup, At::Local, {70, 109}, nullptr, NAN, INT_MIN, 1},
    {M::kSlurryCup, 1, &M::dropTarget, At::Decoration, {185, 360}},
    {M::kSlurrySpoon, 1, &M::spoon, At::Decoration, {200, 480}, "burger_screen3_stir.png", 0.9f, INT_MIN, 1},
    {M::kSlurrySpoon, 1, &M::dropTargetSmall, At::Decoration, {182, 315}},
    {M::kSlurryBowl, 1, &M::spoon, At::Decoration, {-500, 480}},
    {M::kSlurryBowl, 1, &M::dropTarget, At::Decoration, {568, 511}},
    {M::kSlurryBowl, 1, &M::dropTargetSmall, At::Decoration, {593, 360}},
    {M::kGravySpoon, 2, &M::spoon, At::Decoration, {185, 340}, "burger_screen3_stir.png", 1.5f, INT_MIN, 1},
    {M::kGravySpoon, 2, &M::dropTargetSmall, At::Decoration, {556, 377}, nullptr, 5.5f},
    // The gravy is ready: the dish of fried balls comes, five balls on it.
    {M::kFriedBallDish, 1, &M::friedBallDish, At::Decoration, {180, 315}, nullptr, NAN, INT_MIN, 1},
    {M::kFriedBallDish, 1, &M::friedBall1, At::Local, {151, 122}, nullptr, NAN, INT_MIN, 1},
    {M::kFriedBallDish, 1, &M::friedBall5, At::Local, {327, 226}, nullptr, NAN, INT_MIN, 1},
    {M::kFriedBallDish, 1, &M::friedBall6, At::Local, {327, 226}, nullptr, NAN, INT_MIN, 0},
    {M::kFriedBallDish, 1, &M::spoon, At::Decoration, {-500, 480}, nullptr, NAN, 20001},
    {M::kFriedBallDish, 1, &M::mixBowlFront, At::Decoration, {566, 377}, "New_Manchurian_Pan_MIx3.png", 1.1f, 20000, 0},
    {M::kFriedBallDish, 1, &M::panOil, At::Local, {380, 249}, nullptr, NAN, INT_MIN, 0},
};

class ManchurianArrivals : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianArrivals, EachStepsThingsStandWhereTheChildNeedsThem) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    size_t checked = 0;
    std::vector<std::string> wrong;  // collected, so one miss does not stop the play
    walkScript(cook, [&](int step, int occurrence) {
        bool waited = false;
        for (const Expect& e : kArrivals) {
            if (e.step != step || e.occurrence != occurrence) continue;
            if (!waited) cook.wait(1);  // the child looks a moment; what still comes has come
            waited = true;
            ++checked;
            const Sprite* n = s->*(e.node);
            const std::string where = "step " + std::to_string(step) + " #" + std::to_string(occurrence) + " " +
                                      n->getFileName() + ": ";
            const Vec2 want = mapped(s, e.map, e.at), at = n->getPosition();
            if (std::abs(at.x - want.x) > 0.05f || std::abs(at.y - want.y) > 0.05f)
                wrong.push_back(where + "at " + ::testing::PrintToString(at) + ", not " +
                                ::testing::PrintToString(want));
            if (e.picture && n->getFileName() != e.picture) wrong.push_back(where + "picture, not " + e.picture);
            if (!std::isnan(e.scale) && std::abs(n->getScaleX() - e.scale * s->scaleMin) > 1e-3f)
                wrong.push_back(where + "scale " + std::to_string(n->getScaleX() / s->scaleMin) + " m");
            if (e.z != INT_MIN && n->getLocalZOrder() != e.z)
                wrong.push_back(where + "z " + std::to_string(n->getLocalZOrder()));
            if (e.visible >= 0 && n->isVisible() != (e.visible == 1))
                wrong.push_back(where + (n->isVisible() ? "shown" : "hidden"));
        }
    });
    EXPECT_EQ(checked, std::size(kArrivals));
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianArrivals,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080)),
                         sizeName);


// ---------------------------------------------------------------- the pointing hand

struct HandPath {
    std::vector<int> steps;
    At map;
    Vec2 a, b;
    float t;  // seconds each way
    std::optional<At> mapB = std::nullopt;  // b's mapping where it differs from a's
};

const HandPath kHandPaths[] = {
    {{M::kCarrotBowl, M::kCabbageBowl, M::kGreenChiliCarry, M::kOnionBowl}, At::Decoration, {873, 347}, {460, 550}, 1.3f},           // the bowl to the mixing bowl
    {{M::kCornFlourSpoon, M::kRefinedFlourSpoon}, At::Decoration, {755, 125}, {935, 365}, 1.1f},                // the spoon to the flour bowl
    {{M::kCornFlourTip, M::kRefinedFlourTip}, At::Decoration, {470, 535}, {915, 360}, 1.2f},                // the loaded spoon to the mix
    {{M::kStirringSpoon}, At::Decoration, {910, 295}, {475, 350}, 1.2f},                    // the spoon to the mix
    {{M::kBall1Take, M::kBall2Take, M::kBall3Take, M::kBall4Take, M::kBall5Take, M::kBall6Take}, At::Decoration, {235, 355}, {600, 355}, 1.5f},  // a dough ball to the rolling place
    {{M::kBall1Roll, M::kBall2Roll, M::kBall3Roll, M::kBall4Roll, M::kBall5Roll, M::kBall6Roll}, At::Decoration, {515, 360}, {465, 360}, 0.6f},  // tap to roll
    {{M::kBall1ToDish, M::kBall2ToDish, M::kBall3ToDish, M::kBall4ToDish, M::kBall5ToDish, M::kBall6ToDish}, At::Decoration, {590, 365}, {975, 345}, 1.1f},  // the rolled ball to the dish
    {{M::kFryKnob}, At::Decoration, {520, 170}, {460, 170}, 0.6f},                    // the stove knob
    {{M::kFryOil}, At::Decoration, {105, 240}, {550, 495}, 1.2f},                    // the oil bottle to the pan
    {{M::kPanBall2, M::kPanBall1, M::kPanBall3, M::kPanBall5, M::kPanBall6}, At::Decoration, {935, 365}, {575, 380}, 1.2f},    // a ball to the pan
    {{M::kPanBall4}, At::Decoration, {590, 365}, {975, 345}, 1},                       // the second batch begins
    {{M::kTongs1, M::kTongs2, M::kTongs3, M::kTongs4, M::kTongs5, M::kTongs6}, At::Decoration, {218, 507}, {565, 395}, 1.2f},  // the tongs to the balls
    {{M::kGravyKnob}, At::Decoration, {520, 255}, {460, 255}, 0.6f},                    // the gravy stove's knob, 85 higher
    {{M::kCloseUpKnob}, At::Decoration, {450, 300}, {390, 300}, 0.6f},                    // the knob in the close-up
    {{M::kGravyOil}, At::Plain, {105, 240}, {550, 495}, 1.2f, At::Decoration},         // the oil bottle to the gravy pan
    {{M::kGarlicBowl, M::kGravyOnionBowl, M::kHariMirchBowl, M::kGreenOnionCarry, M::kSoySauceBowl, M::kSchezwanSauceBowl, M::kChilliSauceBowl, M::kBlackPepperBowl, M::kGravySaltBowl, M::kWaterCup, M::kDoughSaltBowl}, At::Decoration, {915, 360}, {470, 535}, 1.2f},
    {{M::kSlurryCup}, At::Decoration, {915, 365}, {192, 345}, 1.3f},  // the water cup to the slurry bowl
    {{M::kSlurrySpoon}, At::Decoration, {195, 465}, {185, 335}, 0.9f},  // the spoon to the slurry
    {{M::kSlurryBowl}, At::Decoration, {180, 325}, {568, 510}, 1.3f},  // the slurry bowl to the pan
    {{M::kGravySpoon}, At::Decoration, {185, 375}, {568, 385}, 1.3f},  // the stirring tool to the pan
    {{M::kFriedBallDish}, At::Decoration, {100, 315}, {180, 315}, 0.6f},  // tap the dish of fried balls
    {{M::kServe}, At::Decoration, {338, 380}, {278, 380}, 0.6f},  // tap the pan to serve
};

// Watches the hand for one round trip of its loop between a and b (t s each
// way): empty when it showed all along and swung over just that way, else
// what it did.
std::string swingMiss(Cook& cook, const M* s, Vec2 a, Vec2 b, float t) {
    Vec2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    bool hidden = false;
    const int frames = int(std::ceil((2 * t) * 60)) + 3;
    for (int i = 0; i < frames; ++i) {
        cook.wait(kFrame);
        const Vec2 p = s->tutorialHand->getPosition();
        hidden = hidden || !s->tutorialHand->isVisible();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // One frame's travel at the turns.
    const float tol = (std::hypot(b.x - a.x, b.y - a.y) / t) * kFrame + 0.5f;
    const Vec2 wantLo(std::min(a.x, b.x), std::min(a.y, b.y)), wantHi(std::max(a.x, b.x), std::max(a.y, b.y));
    std::string miss;
    if (hidden) miss += "hidden while pointing; ";
    if (std::abs(lo.x - wantLo.x) > tol || std::abs(lo.y - wantLo.y) > tol || std::abs(hi.x - wantHi.x) > tol ||
        std::abs(hi.y - wantHi.y) > tol)
        miss += "swings over " + ::testing::PrintToString(lo) + " to " + ::testing::PrintToString(hi) + ", not " +
                ::testing::PrintToString(wantLo) + " to " + ::testing::PrintToString(wantHi);
    return miss;
}

class ManchurianHand : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianHand, AtEachWaitingStepTheHandShowsTheWay) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    std::vector<std::string> wrong;
    size_t checked = 0;
    walkScript(cook, [&](int step, int) {
        const HandPath* path = nullptr;
        for (const HandPath& p : kHandPaths)
            if (std::find(p.steps.begin(), p.steps.end(), step) != p.steps.end()) path = &p;
        if (!path) return;
        ++checked;
        if (step == M::kServe) cook.until([s] { return s->serveReady; }, 7);  // the bowl comes first
        cook.until([s] { return s->tutorialHand->isVisible(); }, 2.5f);  // the tong hand waits a moment
        const Vec2 a = mapped(s, path->map, path->a), b = mapped(s, path->mapB.value_or(path->map), path->b);
        const std::string miss = swingMiss(cook, s, a, b, path->t);
        if (!miss.empty()) wrong.push_back("step " + std::to_string(step) + ": " + miss);
    });
    EXPECT_EQ(checked, 62u);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianHand,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080)), sizeName);

// The sixth ball's drop opens the frying pop-up at once: the hand never shows.
TEST(ManchurianFlow, TheHandStaysHiddenFromTheSixthBallToTheFryingCover) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kBall6ToDish, 1, true);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(s->stepIndex, M::kFryingPopup);
    EXPECT_FALSE(cook.until([s] { return s->tutorialHand->isVisible(); }, 4.2f));
    EXPECT_EQ(s->stepIndex, M::kFryKnob);
}

// Before each pick-up with the tongs the hand waits unseen at the tongs for
// 1.2 s, then shows the way to the ball.
TEST(ManchurianFlow, TheTongHandWaitsUnseenAtTheTongsFirst) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    const struct { M::Step laying, step; } tongs[] = {{M::kTongs1ToDish, M::kTongs2}, {M::kTongs2ToDish, M::kTongs3},
                                                      {M::kTongs4ToDish, M::kTongs5}, {M::kTongs5ToDish, M::kTongs6}};
    for (const auto [laying, step] : tongs) {
        SCOPED_TRACE(step);
        cook.playUntil(laying, 1, true);  // the ball goes onto the dish
        ASSERT_FALSE(HasFailure());
        const Vec2 tongs = s->DecorPoint(218, 507);
        ASSERT_TRUE(cook.until([&] { return s->tutorialHand->getPosition() == tongs; }, 3));
        const double pointed = h.now();
        EXPECT_EQ(s->stepIndex, step);
        EXPECT_FALSE(s->tutorialHand->isVisible());
        ASSERT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 2));
        EXPECT_NEAR(h.now() - pointed, 1.2, 1.5 * kFrame);
        EXPECT_AT(s->tutorialHand, tongs, 1);
    }
}

// ---------------------------------------------------------------- frying and serving

// Runs checks at given seconds after a start, in order of time.
class Timeline {
public:
    Timeline(Cook& cook, Harness& h) : cook_(cook), h_(h) {}
    void at(double t, std::function<void()> check) { events_.push_back({t, std::move(check)}); }
    void run(double start) {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
        for (const Event& e : events_) {
            cook_.until([&] { return h_.now() - start >= e.t - 0.5 * kFrame; }, float(e.t) + 1);
            SCOPED_TRACE("at " + std::to_string(e.t) + " s");
            e.check();
        }
    }

private:
    struct Event {
        double t;
        std::function<void()> check;
    };
    Cook& cook_;
    Harness& h_;
    std::vector<Event> events_;
};

// The frying stove knob tapped: the pan slides in, then the oil bottle; only then
// does the hand point from the bottle to the pan.
TEST(ManchurianFlow, TheFryingPanComesAndThenTheOilBottle) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kFryKnob);
    ASSERT_FALSE(HasFailure());
    const double tapped = h.now();
    cook.tap(s->stoveKnob);
    cook.skipRow();
    EXPECT_EQ(s->stepIndex, M::kFryPanComing);
    EXPECT_EQ(s->fryPan->getFileName(), "New_Frechfries_Pan.png");
    EXPECT_AT(s->dropTarget, s->DecorPoint(568, 511), 0.01f);
    EXPECT_NEAR(s->dropTarget->getScaleX(), 0.8f * s->scaleMin, 1e-4f);
    EXPECT_NEAR(s->dropTarget->getScaleY(), 0.65f * s->scaleMin, 1e-4f);
    EXPECT_FALSE(s->tutorialHand->isVisible());
    Timeline tl(cook, h);
    tl.at(0.6, [&] {
        EXPECT_GT(s->fryPan->getPositionX(), s->DecorPoint(-500, 420).x);
        EXPECT_LT(s->fryPan->getPositionX(), s->DecorPoint(570, 420).x);
        EXPECT_NEAR(s->fryPan->getPositionY(), s->DecorPoint(-500, 420).y, 0.01f);
        EXPECT_NEAR(s->oilBottle->getPositionX(), s->DecorPoint(-500, 310).x, 0.01f);
    });
    tl.at(1.2, [&] {
        EXPECT_AT(s->fryPan, s->DecorPoint(570, 420), 0.01f);
        EXPECT_AT(s->fryPanFront, s->DecorPoint(570, 420), 0.01f);
    });
    tl.at(1.75, [&] {
        EXPECT_EQ(s->stepIndex, M::kFryPanComing);
        EXPECT_FALSE(s->tutorialHand->isVisible());
    });
    tl.at(1.8 + kFrame, [&] {
        EXPECT_AT(s->oilBottle, s->DecorPoint(135, 260), 0.01f);
        EXPECT_EQ(s->stepIndex, M::kFryOil);
        EXPECT_TRUE(s->tutorialHand->isVisible());
        EXPECT_TRUE(touchOn(s));
    });
    tl.run(tapped);
}

// The dish of fried balls tapped: it tips over the pan, five balls
// jump into the gravy, and the serving bowl comes 5.35 s after the tap.
TEST(ManchurianFlow, TheFriedBallsAreTippedIntoTheGravyAndTheBowlComes) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kFriedBallDish);
    ASSERT_FALSE(HasFailure());
    const float m = s->scaleMin;
    const float r0 = s->friedBallDish->getRotation();
    const double tapped = h.now();
    cook.tap(s->friedBallDish);
    cook.skipRow();
    EXPECT_EQ(s->stepIndex, M::kServe);
    EXPECT_FALSE(s->serveReady);

    Timeline tl(cook, h);
    tl.at(0.8, [&] {
        EXPECT_AT(s->friedBallDish, s->DecorPoint(260, 489), 0.01f);
        EXPECT_NEAR(s->friedBallDish->getRotation(), r0, 0.01f);
    });
    tl.at(0.9 + kFrame, [&] { EXPECT_NEAR(s->friedBallDish->getRotation(), r0 + 60, 0.01f); });
    tl.at(3.9, [&] { EXPECT_NEAR(s->friedBallDish->getRotation(), r0 + 60, 0.01f); });
    tl.at(4.1, [&] { EXPECT_NEAR(s->friedBallDish->getRotation(), r0, 0.01f); });
    tl.at(4.85 + kFrame, [&] { EXPECT_AT(s->friedBallDish, s->DecorPoint(-500, 489), 0.01f); });
    tl.at(5.3, [&] {
        EXPECT_EQ(s->stepIndex, M::kServe);
        EXPECT_FALSE(s->serveReady);
        EXPECT_FALSE(s->finalBowl->isVisible());
    });

    struct Jump { Vec2 from, to; float d; const char* inGravy; };
    const Jump jumps[5] = {{{328, 517}, {498, 447}, 0.9f, "Manchurian_Pan_MIx_Golla3.png"},
                           {{378, 477}, {476, 327}, 1.8f, "Manchurian_Pan_MIx_Golla2.png"},
                           {{302, 417}, {564, 377}, 1.4f, "Manchurian_Pan_MIx_Golla3.png"},
                           {{310, 581}, {655, 405}, 1.2f, "Manchurian_Pan_MIx_Golla2.png"},
                           {{238, 540}, {579, 295}, 1.5f, "Manchurian_Pan_MIx_Golla3.png"}};
    for (int k = 1; k <= 5; ++k) {
        const Jump j = jumps[k - 1];
        Sprite* ball = s->doughBall(k);
        EXPECT_EQ(ball->getLocalZOrder(), s->mixBowlFront->getLocalZOrder() + k) << k;
        tl.at(j.d - 2 * kFrame, [=] {
            EXPECT_FALSE(ball->isVisible()) << k;
            EXPECT_TRUE(s->friedBall(k)->isVisible()) << k;
        });
        tl.at(j.d + kFrame, [=] {
            EXPECT_TRUE(ball->isVisible()) << k;
            EXPECT_FALSE(s->friedBall(k)->isVisible()) << k;
            EXPECT_EQ(ball->getFileName(), "Fry_Golla4.png") << k;
            EXPECT_NEAR(ball->getScaleX(), m, 1e-4f) << k;
        });
        tl.at(j.d + 0.8 + kFrame, [=] { EXPECT_AT(ball, s->DecorPoint(j.to.x, j.to.y), 0.01f); });
        tl.at(j.d + 1.0 + kFrame, [=] { EXPECT_LT(ball->getScaleX(), 0.15f * m) << k; });
        tl.at(j.d + 1.21 + kFrame, [=] {
            EXPECT_EQ(ball->getFileName(), j.inGravy) << k;
            EXPECT_NEAR(ball->getScaleX(), m, 1e-4f) << k;
        });
    }
    EXPECT_FALSE(s->friedBall6->isVisible());

    tl.at(5.35 + kFrame, [&] {
        EXPECT_EQ(s->stepIndex, M::kServe);
        EXPECT_TRUE(s->serveReady);
        EXPECT_TRUE(s->tutorialHand->isVisible());
        EXPECT_TRUE(s->mixedDough->isVisible());
        EXPECT_EQ(s->mixedDough->getLocalZOrder(), s->fryPan->getLocalZOrder() + 1);
        for (int k = 1; k <= 6; ++k) EXPECT_FALSE(s->doughBall(k)->isVisible()) << k;
        EXPECT_TRUE(s->finalBowl->isVisible());
        EXPECT_TRUE(s->finalBowlFront->isVisible());
        EXPECT_FALSE(s->finalBowlFood->isVisible());
    });
    tl.at(5.4, [&] { EXPECT_EQ(s->mixedDough->getFileName(), "Manchurian_Pan_MIx4.png"); });
    tl.at(6.15 + kFrame, [&] {
        EXPECT_AT(s->finalBowl, s->DecorPoint(925, 260), 0.01f);
        EXPECT_AT(s->finalBowlFront, s->DecorPoint(925, 260), 0.01f);
        EXPECT_AT(s->finalBowlFood, s->DecorPoint(925, 270), 0.01f);
        EXPECT_FALSE(s->finalBowlFood->isVisible());  // it shows when the dish is served
    });
    tl.at(6.9, [&] { EXPECT_TRUE(s->friedBallDish->isVisible()); });
    tl.at(7.0 + kFrame, [&] { EXPECT_FALSE(s->friedBallDish->isVisible()); });
    tl.run(tapped);
}

// The stove lit for the gravy: the pan and the oil bottle come while the
// step stays kGravyStoveLit; the hand points once the bottle is there.
TEST(ManchurianFlow, TheGravyStoveLightsAndThePanAndOilCome) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kCloseUpKnob, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stoveFlame->isVisible(); }, 3));
    const double lit = h.now();  // what the lighting started moves from the next frame
    EXPECT_EQ(s->stepIndex, M::kGravyStoveLit);
    EXPECT_FALSE(s->stoveCloseUp->isVisible());
    EXPECT_FALSE(s->closeUpKnob->isVisible());
    EXPECT_FALSE(s->closeUpKnobOn->isVisible());
    EXPECT_FALSE(s->popupDim->isVisible());
    EXPECT_EQ(s->stoveFlame->getPosition(), Vec2(168, 190));
    EXPECT_EQ(s->fryPan->getFileName(), "ManchurianPan.png");
    EXPECT_EQ(s->panOil->getFileName(), "Spring_Pan_2_Oil1.png");
    EXPECT_EQ(s->panOil->getScaleX(), 0);
    EXPECT_EQ(s->oilBottle->getRotation(), 0);
    Timeline tl(cook, h);
    tl.at(1.0, [&] { EXPECT_TRUE(s->stoveFlame->getFileName() == "Spring_Stove1.png" ||
                                 s->stoveFlame->getFileName() == "Spring_Stove2.png"); });
    tl.at(1.2, [&] { EXPECT_AT(s->fryPan, s->DecorPoint(486, 359), 0.01f); });
    tl.at(1.75, [&] { EXPECT_EQ(s->stepIndex, M::kGravyStoveLit); });
    tl.at(1.8 + kFrame, [&] {
        EXPECT_AT(s->oilBottle, s->PlainPoint(135, 260), 0.01f);
        EXPECT_EQ(s->stepIndex, M::kGravyOil);
        EXPECT_TRUE(touchOn(s));
        EXPECT_TRUE(s->tutorialHand->isVisible());
    });
    tl.run(lit);
}

// The gravy stove stands 85 higher than the frying stove: the hand points at
// its knob as it pointed at the frying stove's, from the same place beside
// it. The oil bottle then stands beside the pan at its per-axis point, where
// the finger finds it, and the hand goes from there to the pan.
class ManchurianGravyStove : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianGravyStove, TheHandFindsTheRaisedKnobAndTheOilBottleStandsWhereItIsTapped) {
    const Size w = GetParam();
    Harness h(w);
    M* s = startScene(h);
    Cook cook(h, s);
    auto D = [w](float x, float y) { return decorationPoint(w, x, y); };
    auto G = [w](float x, float y) { return plainPoint(w, x, y); };
    const float m = play::Frame(w).m;
    // The knob at L(169, 40) in the stove, whose picture is centred on its point.
    auto knobOf = [&](Vec2 stoveAt) { return fullplay::inParent(stoveAt, s->stove->getContentSize(), m, {169, 40}); };

    cook.playUntil(M::kFryKnob);
    ASSERT_FALSE(HasFailure());
    const Vec2 fryKnob = knobOf(D(568, 270));
    EXPECT_LE(recipe_play::worldCentre(s->stoveKnob).distance(fryKnob), 0.5f);
    const Vec2 fromKnob[2] = {D(520, 170) - fryKnob, D(460, 170) - fryKnob};
    EXPECT_EQ(swingMiss(cook, s, fryKnob + fromKnob[0], fryKnob + fromKnob[1], 0.6f), "") << "at 49";

    cook.playUntil(M::kGravyKnob);
    ASSERT_FALSE(HasFailure());
    const Vec2 gravyKnob = knobOf(D(568, 355));
    EXPECT_LE(recipe_play::worldCentre(s->stoveKnob).distance(gravyKnob), 0.5f);
    EXPECT_EQ(swingMiss(cook, s, gravyKnob + fromKnob[0], gravyKnob + fromKnob[1], 0.6f), "") << "at 89";

    cook.playUntil(M::kGravyOil);
    ASSERT_FALSE(HasFailure());
    EXPECT_AT(s->oilBottle, G(135, 260), 0.05f);
    EXPECT_EQ(swingMiss(cook, s, G(105, 240), D(550, 495), 1.2f), "") << "at 92";
    cook.tapAt(cook.view(G(135, 260)));
    EXPECT_EQ(s->stepIndex, M::kGravyOilCarry) << "the tap where the bottle stands takes it";
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianGravyStove, ::testing::ValuesIn(play::kMainWindows), sizeName);

// All six balls fried: the frying things leave and the stove goes out and
// comes back as the gravy stove, behind the gravy pop-up.
TEST(ManchurianFlow, TheFryingThingsLeaveAndTheGravyStoveComes) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kTongs6ToDish, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kGravyKnob; }, 3));
    const double opened = h.now() - kFrame;
    EXPECT_FALSE(touchOn(s));
    EXPECT_AT(s->stove, s->DecorPoint(568, 270), 0.01f);
    Timeline tl(cook, h);
    tl.at(0.6, [&] { EXPECT_AT(s->stove, s->DecorPoint(568, 270), 0.01f); });
    tl.at(0.9 + kFrame, [&] {
        EXPECT_AT(s->friedBallDish, s->DecorPoint(-500, 315), 0.01f);
        EXPECT_AT(s->foodTong0, s->DecorPoint(-500, 315), 0.01f);
        EXPECT_AT(s->doughBall4, s->DecorPoint(-500, 340), 0.01f);
        EXPECT_AT(s->ballDish, s->DecorPoint(kParkX, 355), 0.01f);
    });
    tl.at(1.5, [&] {
        EXPECT_TRUE(s->stoveFlame->isVisible());
        EXPECT_FALSE(s->stoveKnobOn->isVisible());
    });
    tl.at(1.55 + kFrame, [&] {
        EXPECT_AT(s->fryPan, s->DecorPoint(-500, 270), 0.01f);
        EXPECT_AT(s->fryPanFront, s->DecorPoint(-500, 270), 0.01f);
        EXPECT_FALSE(s->stoveFlame->isVisible());
        EXPECT_TRUE(s->stoveKnobOn->isVisible());
        EXPECT_NEAR(s->stove->getPositionX(), s->DecorPoint(-500, 270).x, 1);
    });
    tl.at(1.6, [&] {
        EXPECT_EQ(s->stoveKnob->getFileName(), "Spring_Stove_BT1.png");
        EXPECT_EQ(s->stove->getFileName(), "Spring_Stove.png");
    });
    tl.at(2.45 + 2 * kFrame, [&] {
        EXPECT_AT(s->stove, s->DecorPoint(568, 355), 0.01f);
        EXPECT_FALSE(touchOn(s));  // until the pop-up has gone
    });
    tl.run(opened);
}


// ---------------------------------------------------------------- pictures of three moments

// Drawn headless on the GL renderer: the table, the frying and the finished
// bowl. Each thing a child should see there is checked by drawing the frame
// with it and without it: where it stands, the picture must change (and a
// frame drawn twice must not, so moving sparks do not count).
class ManchurianFlowShots : public recipe_play::HeadlessGlTest {
protected:
    std::vector<uint8_t> frame() { return drawFrame(h_); }
    // How far two frames' colours lie apart at a point, kept inside the window.
    static int diffAt(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Vec2 p) {
        const int x = std::clamp(int(p.x), 0, 1135), y = std::clamp(int(p.y), 0, 639);
        return test::pixelAt(a, 1136, x, y).diff(test::pixelAt(b, 1136, x, y));
    }
    // The thing shows at its place: hiding it changes the picture there.
    void expectShown(wok::Node* n, const std::string& what, Vec2 probe) {
        SCOPED_TRACE(what);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->isVisible());
        const auto with = frame(), again = frame();
        n->setVisible(false);
        const auto without = frame();
        n->setVisible(true);
        EXPECT_LE(diffAt(with, again, probe), 3);
        EXPECT_GT(diffAt(with, without, probe), 12) << "at " << probe.x << "," << probe.y;
    }
    static Vec2 centre(const wok::Node* n) { return recipe_play::worldCentre(n); }

    Harness h_;
};

TEST_F(ManchurianFlowShots, TheTableTheFryingAndTheFinishedBowlShowTheirThings) {
    M* s = startScene(h_);
    ASSERT_NE(s, nullptr);
    Cook cook(h_, s);
    ASSERT_TRUE(cook.until([s] { return s->nextButton->isVisible() && touchOn(s); }, 10));
    cook.wait(3.2f);  // the burst has gone
    keepShot("manchurian-flow-table.png", frame());
    for (const BowlHome& b : kHomes) expectShown(s->*(b.back), b.name, centre(s->*(b.back)));
    expectShown(s->oilBottle, "oil bottle", centre(s->oilBottle));
    expectShown(s->nextButton, "next button", centre(s->nextButton));
    expectShown(s->settingsButton, "settings button", centre(s->settingsButton));

    cook.playUntil(M::kPanBall3Carry, 1, true);  // three balls in the pan
    ASSERT_FALSE(HasFailure());
    cook.wait(4);
    keepShot("manchurian-flow-frying.png", frame());
    expectShown(s->stove, "stove", s->convertToWorldSpace(s->stove->getPosition()) -
                                       Vec2(0, 0.4f * s->stove->getBoundingBox().size.height));
    // The pan's near corner: its middle lies under the balls and the smoke.
    const Size pan = s->fryPanFront->getBoundingBox().size;
    expectShown(s->fryPanFront, "pan", centre(s->fryPanFront) + Vec2(-0.45f * pan.width, 0.42f * pan.height));
    expectShown(s->ballDish, "dish of dough balls", centre(s->ballDish) + Vec2(0, 0.35f * s->ballDish->getBoundingBox().size.height));
    for (int k = 4; k <= 6; ++k) expectShown(s->doughBall(k), "ball waiting " + std::to_string(k), centre(s->doughBall(k)));

    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    cook.wait(1.2f);  // the pop-up's dimmer goes
    keepShot("manchurian-flow-bowl.png", frame());
    EXPECT_FALSE(s->finalBowlFood->isVisible());
    expectShown(s->captureTexture, "the captured dish", centre(s->finalBowlFood));
    expectShown(s->settingsButton, "settings button over the dish", centre(s->settingsButton));
    // A bite cuts the captured dish where the finger is: the empty bowl shows there.
    const Vec2 food = centre(s->finalBowlFood);
    const auto before = frame();
    cook.tapAt(cook.view(food));
    const auto bitten = frame();
    EXPECT_GT(diffAt(before, bitten, food), 12);
    EXPECT_LE(diffAt(before, bitten, food + Vec2(0, 200)), 3);  // the table beside it stays
    keepShot("manchurian-flow-bitten.png", bitten);
}

}  // namespace
