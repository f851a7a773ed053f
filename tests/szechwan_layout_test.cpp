// Where the Szechwan scenes put their objects on windows other than the design
// frame: every object's window point and size after set-up, and the tutorial
// hands' points, against the placement rules worked out here from the design
// points (tablets 4:3 and portrait, a wide phone, a 16:9 laptop).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "play/szechwan_play.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

using namespace wok;
using namespace szechwan_play;
using test::Harness;

namespace {

enum class Rule { Layout, Bowl, Compass, Centre };
// A scale: f times scaleMin (g vertically when given), or the window's stretch,
// or none to check (a node already growing in).
struct Scale {
    float f = 1, g = -1;
    bool stretched = false;
    bool checked = true;
};
const Scale kStretched{1, -1, true};
const Scale kGrowing{1, -1, false, false};

struct Spot {
    const char* what;
    const Node* node;
    Rule rule;
    float x, y;
    Scale scale;
};

Vec2 place(const Placement& at, Rule r, float x, float y) {
    switch (r) {
        case Rule::Layout: return at.layout(x, y);
        case Rule::Bowl: return at.bowl(x, y);
        case Rule::Compass: return at.compass(x, y);
        case Rule::Centre: return at.centre();
    }
    return {};
}

void expectSpots(const Placement& at, const std::vector<Spot>& spots) {
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        ASSERT_NE(s.node, nullptr);
        const Vec2 want = place(at, s.rule, s.x, s.y);
        EXPECT_TRUE(near(s.node->getPosition(), want, 0.05f)) << str(s.node->getPosition()) << " want " << str(want);
        if (!s.scale.checked) continue;
        const float sx = s.scale.stretched ? at.sx : s.scale.f * at.m;
        const float sy = s.scale.stretched ? at.sy : (s.scale.g < 0 ? s.scale.f : s.scale.g) * at.m;
        EXPECT_NEAR(s.node->getScaleX(), sx, 1e-4);
        EXPECT_NEAR(s.node->getScaleY(), sy, 1e-4);
    }
}

// The windows whose lifts and shifts differ: 4:3 tablets (lifted), a wide phone
// (shifted, not lifted), a 16:9 laptop 768 high (lifted, barely shifted), a
// portrait tablet (neither: its width is 768, its height 1024).
const std::vector<Size> kWindows = {Size(2048, 1536), Size(2340, 1080), Size(1366, 768), Size(768, 1024),
                                    Size(1024, 768)};

class SzechwanLayout : public ::testing::TestWithParam<Size> {};

TEST_P(SzechwanLayout, TheSeasoningBowlsObjects) {
    Harness h(GetParam());
    auto* s = h.runLayer<Szechun>();
    ASSERT_NE(s, nullptr);
    const Placement at(GetParam());
    using enum Rule;
    std::vector<Spot> spots = {
        {"bg1", s->bg1, Centre, 0, 0, kStretched},
        {"bg2", s->bg2, Layout, 568, 1000, kStretched},
        // The bowl and the spoon wait further right than the design's 1568 and
        // 1500, wholly off windows up to 2.8 : 1.
        {"szchunBigBolw", s->szchunBigBolw, Compass, 1700, 355, {}},
        {"szchunBigBolw_B", s->szchunBigBolw_B, Compass, 1700, 355, {}},
        {"szechunBowlSoup1", s->szechunBowlSoup1, Compass, 1970, 300, {}},
        {"szechunBowlSoup2", s->szechunBowlSoup2, Compass, 1970, 300, {}},
        {"salt", s->salt, Compass, 1970, 300, {}},
        {"szechunBowlSoup1_B", s->szechunBowlSoup1_B, Compass, 1970, 300, {}},
        {"szechunBowlSoup2_B", s->szechunBowlSoup2_B, Compass, 1970, 300, {}},
        {"szechunBowlSoup1_C", s->szechunBowlSoup1_C, Compass, 1970, 300, {}},
        {"szechunBowlSoup2_C", s->szechunBowlSoup2_C, Compass, 1970, 300, {}},
        {"szechunFlour", s->szechunFlour, Compass, 1970, 400, {}},
        {"useTool1", s->useTool1, Compass, 1600, 314, {0.75f}},
        {"hotDogOnionCooked2", s->hotDogOnionCooked2, Compass, 2000, 2000, {1.3f}},
        {"dummy11_B", s->dummy11_B, Compass, 568, 355, {}},
        {"hotdogBread1", s->hotdogBread1, Compass, 590, 540, {0.65f, 0.5f}},
        {"dummy11", s->dummy11, Layout, 2000, 2000, {}},
        {"hand", s->hand, Compass, 800, 235, {}},
        {"loddigBg", s->loddigBg, Layout, 568, 320, kStretched},
        {"splshTitle", s->splshTitle, Layout, 568, 320, kGrowing},
        {"btSetting", s->settingsButton, Layout, 55, 580, {}},
        {"btBack", s->backButton, Layout, 55, 580, {}},
        {"btOnMusic", s->musicButton, Layout, 55, 580, {}},
        {"btLike", s->likeButton, Layout, 55, 580, {}},
        {"btShare", s->shareButton, Layout, 55, 580, {}},
        {"bgCompleteQuestion", s->bgCompleteQuestion, Centre, 0, 0, kStretched},
        {"alertTask", s->alertTask, Layout, 568, 320, {0}},
    };
    expectSpots(at, spots);

    // The hand of the five ingredient steps, and where the bowl comes to.
    s->stepIndex = Z::kVinegar;
    s->HandMoveCall();
    EXPECT_TRUE(near(s->hand->getPosition(), at.compass(930, 235), 0.05f)) << str(s->hand->getPosition());
    h.wait(1);
    EXPECT_TRUE(near(s->hand->getPosition(), at.compass(580, 460), 0.5f)) << str(s->hand->getPosition());
    h.wait(6);
    EXPECT_TRUE(near(s->szchunBigBolw->getPosition(), at.compass(568, 355), 0.05f));
}

TEST_P(SzechwanLayout, TheChilliChickensObjects) {
    Harness h(GetParam());
    auto* s = h.runLayer<C>();
    ASSERT_NE(s, nullptr);
    const Size win = GetParam();
    const Placement at(win);
    using enum Rule;
    std::vector<Spot> spots = {
        {"bg1", s->bg1, Layout, 568, 320, kStretched},
        {"bg2", s->bg2, Layout, 568, 530, kStretched},
        {"btNextScreen", s->btNextScreen, Layout, 1095, 200, {}},
        {"btNextScreen_B", s->btNextScreen_B, Layout, 1095, 200, {}},
        {"useTool1_C", s->useTool1_C, Layout, 1500, 314, {0.75f}},
        // The stove, the oil bottle and the meat wait further out than the
        // design's -300, 1400 and 1500, wholly off windows up to 2.8 : 1.
        {"springStove", s->springStove, Bowl, -500, 355, {}},
        {"springStoveBg", s->springStoveBg, Bowl, 568, 320, {}},
        {"springStoveBT1_B", s->springStoveBT1_B, Bowl, 568, 320, {}},
        {"springStoveBT2_B", s->springStoveBT2_B, Bowl, 568, 320, {}},
        {"springPan2", s->springPan2, Bowl, -564, 359, {0.9f}},
        {"szechunBigBolwOil", s->szechunBigBolwOil, Bowl, 564, 361, {0}},
        {"oil_B", s->oil_B, Bowl, 1600, 278, {}},
        {"szechunDeish", s->szechunDeish, Bowl, 1700, 250, {}},
        {"szechunPanMix1", s->szechunPanMix1, Bowl, 1700, 250, {0.5f}},
        {"szechunBowlSoup1_E", s->szechunBowlSoup1_E, Bowl, 1970, 300, {}},
        {"szechunBowlSoup2_E", s->szechunBowlSoup2_E, Bowl, 1970, 300, {}},
        {"szechunBowlSoup1", s->szechunBowlSoup1, Bowl, 1970, 300, {}},
        {"szechunBowlSoup2", s->szechunBowlSoup2, Bowl, 1970, 300, {}},
        {"szechunBowlSoup1_B", s->szechunBowlSoup1_B, Bowl, 1970, 300, {}},
        {"szechunBowlSoup2_B", s->szechunBowlSoup2_B, Bowl, 1970, 300, {}},
        {"salt_B", s->salt_B, Bowl, 1970, 300, {}},
        {"szechunBowlSoup1_C", s->szechunBowlSoup1_C, Bowl, 1970, 300, {}},
        {"szechunBowlSoup2_C", s->szechunBowlSoup2_C, Bowl, 1970, 300, {}},
        {"hotDogOilSpoon1", s->hotDogOilSpoon1, Bowl, 1970, 280, {}},
        {"szechunBowlSoup1_D", s->szechunBowlSoup1_D, Bowl, 1970, 300, {}},
        {"szechunBowlSoup2_D", s->szechunBowlSoup2_D, Bowl, 1970, 300, {}},
        {"szechunBowlSoup1_F", s->szechunBowlSoup1_F, Layout, 1970, 300, {}},
        {"szechunBowlSoup2_F", s->szechunBowlSoup2_F, Layout, 1970, 300, {}},
        {"cup20", s->cup20, Layout, 1500, 255, {}},
        {"cup21", s->cup21, Layout, 1500, 255, {}},
        {"cmpltMasalBowl", s->cmpltMasalBowl, Bowl, 2000, 260, {}},
        {"szechunPanMix6", s->szechunPanMix6, Bowl, 2000, 260, {0}},
        {"useTool1_B", s->useTool1_B, Bowl, 2000, 360, {0.75f}},
        {"hotdogBread1", s->hotdogBread1, Bowl, 590, 465, {0.65f, 0.5f}},
        {"dummy11_C", s->dummy11_C, Layout, 720, 390, {}},
        {"dummyChamcho", s->dummyChamcho, Bowl, 550, 390, {}},
        {"dummy11_B", s->dummy11_B, Layout, 440, 565, {}},
        {"hotDogOnionCooked2", s->hotDogOnionCooked2, Layout, 440, 565, {1.3f}},
        {"hand", s->hand, Layout, 800, 235, {}},
        {"loddigBg", s->loddigBg, Layout, 568, 320, kStretched},
        {"splshTitle", s->splshTitle, Layout, 568, 320, kGrowing},
        {"hand_B", s->hand_B, Bowl, 795, 379, {1.2f}},
        {"btEatAgain", s->btEatAgain, Layout, 700, 750, {}},
        {"btSetting", s->settingsButton, Layout, 55, 580, {}},
        {"btBack", s->backButton, Layout, 55, 580, {}},
        {"btOnMusic", s->musicButton, Layout, 55, 580, {}},
        {"btLike", s->likeButton, Layout, 55, 580, {}},
        {"btShare", s->shareButton, Layout, 55, 580, {}},
        {"bgCompleteQuestion", s->bgCompleteQuestion, Layout, 568, 320, kStretched},
        {"alertTask", s->alertTask, Layout, 568, 320, {0}},
        {"szechunDish1", s->szechunDish1, Bowl, 700, 225, {0.7f}},
        {"szechunDish11", s->szechunDish11, Bowl, 700, 225, {0.7f}},
        {"szechunBowlSoup1_G", s->szechunBowlSoup1_G, Bowl, 370, 250, {}},
        {"szechunBowlSoup2_G", s->szechunBowlSoup2_G, Bowl, 370, 250, {}},
        {"szechunSoupSpoon1", s->szechunSoupSpoon1, Bowl, 438, 204, {}},
        {"btNextScreen_C", s->btNextScreen_C, Bowl, 1060, 320, {}},
    };
    const Vec2 kEat[C::kEatSpots] = {{611, 296}, {659, 306}, {729, 308}, {791, 296}, {839, 274}, {863, 248}, {859, 202},
                                     {833, 176}, {785, 156}, {723, 142}, {671, 146}, {607, 156}, {550, 192}, {538, 240},
                                     {571, 272}, {621, 216}, {789, 232}, {687, 238}, {721, 250}, {701, 204}, {743, 200}};
    for (int i = 0; i < C::kEatSpots; ++i) spots.push_back({"eat spot", s->eatSpot[i], Bowl, kEat[i].x, kEat[i].y, {}});

    // The serving row: higher on tablets (a width or height of 768, 1024, 1536
    // or 2048), but on a wide window 768 high the phones' row, the tablets'
    // standing wholly above it.
    const bool tablet = (win.width == 2048 && win.height == 1536) || (win.width == 1024 && win.height == 768) ||
                        (win.width == 768 && win.height == 1024);
    auto row = [&](float phoneY, float tabletY) { return tablet ? tabletY : phoneY; };
    spots.push_back({"soupPanel", s->soupPanel, Bowl, 568, row(557, 682), {0.9f}});
    spots.push_back({"soupICon", s->soupICon, Bowl, 176, row(567, 692), {0.9f}});
    spots.push_back({"spoonICon", s->spoonICon, Bowl, 961, row(567, 692), {0.9f}});
    spots.push_back({"btNextMain", s->btNextMain, Bowl, 843, row(557, 682), {0.9f}});
    spots.push_back({"btNextMain_B", s->btNextMain_B, Bowl, 294, row(557, 682), {0.9f}});
    const float spoonX[5] = {404, 485, 564, 650, 731}, soupX[5] = {404, 488, 571, 653, 733};
    const float phoneY[5] = {559, 559, 557, 557, 557}, tabletY[5] = {684, 684, 682, 682, 682};
    for (int i = 0; i < 5; ++i) {
        spots.push_back({"iconSpoon", s->iconSpoon[i], Bowl, spoonX[i], row(phoneY[i], tabletY[i]), {i < 3 ? 0.8f : 0.75f}});
        spots.push_back({"iconSoup", s->iconSoup[i], Bowl, soupX[i], row(phoneY[i], tabletY[i]), {0}});
        spots.push_back({"iconSoup", s->iconSoup[i + 5], Bowl, soupX[i], row(phoneY[i], tabletY[i]), {0}});
    }
    expectSpots(at, spots);
    // Every icon of the row inside the window, where a finger reaches it.
    for (const Node* n : {static_cast<const Node*>(s->soupICon), static_cast<const Node*>(s->spoonICon)})
        EXPECT_LT(n->getPositionY(), win.height);

    // The tutorial hand's loop, by step: from the object to where it goes (the
    // cover held up meanwhile, so that the scene's own steps stay still).
    s->splshTitle->stopAllActions();
    struct Loop { std::vector<int> steps; Vec2 from, to; float t; Rule fromRule = Rule::Bowl; };
    const std::vector<Loop> loops = {
        {{C::kStoveKnob}, {520, 170}, {460, 170}, 0.6f},
        {{C::kCloseUpKnob}, {450, 300}, {390, 300}, 0.6f},
        {{C::kOil, C::kMeatSpoon, C::kGarlic, C::kSoySauce, C::kChilliSauce, C::kSalt, C::kPaprikaSpoon, C::kSpringOnion,
          C::kOnion},
         {980, 220}, {610, 475}, 1.2f},
        {{C::kWater}, {980, 220}, {610, 475}, 1.2f, Rule::Layout},  // it starts on the cup, a layout point
        {{C::kSpatula}, {930, 235}, {580, 430}, 1.1f},
        {{C::kLadle1, C::kLadle2, C::kLadle3, C::kMeat, C::kMeatTipped}, {980, 206}, {585, 357}, 1.1f},
        {{C::kLadle1Pour, C::kLadle2Pour, C::kLadle3Pour}, {585, 357}, {980, 206}, 1.1f},
        // Along the serving row: 14 under its buttons' middle, on the phones' row too.
        {{C::kServing}, {350, row(543, 668)}, {290, row(543, 668)}, 0.6f},
    };
    for (const Loop& l : loops)
        for (int step : l.steps) {
            SCOPED_TRACE(step);
            s->stepIndex = step;
            s->HandMoveCall();
            EXPECT_TRUE(s->hand->isVisible());
            EXPECT_TRUE(near(s->hand->getPosition(), place(at, l.fromRule, l.from.x, l.from.y), 0.05f));
            h.wait(l.t);
            EXPECT_TRUE(near(s->hand->getPosition(), at.bowl(l.to.x, l.to.y), 0.5f)) << str(s->hand->getPosition());
            // Its point inside the window, where a child sees it.
            EXPECT_GT(s->hand->getPositionY(), 0);
            EXPECT_LT(s->hand->getPositionY(), win.height) << str(s->hand->getPosition());
        }
}

INSTANTIATE_TEST_SUITE_P(Windows, SzechwanLayout, ::testing::ValuesIn(kWindows), recipe_play::sizeName);

}  // namespace
