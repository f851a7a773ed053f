// The soup played by touch from the title and the picker's page 4 to the
// last sip, drunk twice, and back to the picker, on every window. Each step is
// met when the recipe opens it, each object touched where the layout puts it
// (bowl points B, per-axis points A), each target reached with the probe
// offset of its drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/fullplay.h"
#include "scenes/soup/soup_scene.h"

namespace {

using fullplay::kSlack;
using fullplay::Vec2;

class SoupIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(SoupIndependentPlay, FromThePickerEveryStepByTouchToDrinkingTwiceAndBackToThePicker) {
    test::Harness h(GetParam());
    SoupScene* s = fullplay::enterFromPicker<SoupScene>(h, 4);
    ASSERT_NE(s, nullptr);
    fullplay::Play<SoupScene> p(h, s);
    const play::Frame& w = p.f;
    const float m = w.m;
    // The soup's bowl points lift on 1024- and 2048-wide windows and on 768- and 1536-high ones.
    auto B = [&](float x, float y) { return w.bowlLiftWidthOrHeight(x, y); };
    auto A = [&](float x, float y) { return w.G(x, y); };


    // --- the ingredients parade in; the next button
    EXPECT_EQ(p.step(), SoupScene::kParade);
    EXPECT_FALSE(p.touchOn()) << "touch is off while the ingredients come";
    ASSERT_TRUE(p.open(SoupScene::kParade, 3.2f));
    p.expectShown(s->Next_Button, "next button");
    p.expectAt(s->Next_Button, A(1095, 200), "next button");
    p.expectAt(s->Chat_Masala_Bowl, A(150, 400), "chat masala on the table");
    p.expectAt(s->Chilli_Bowl, A(150, 180), "green chilli on the table");
    p.expectAt(s->Onion_Bowl, A(375, 250), "onion on the table");
    p.expectAt(s->Mushroom_Bowl, A(375, 460), "mushroom on the table");
    p.expectAt(s->Carrot_Bowl, A(920, 155), "carrot on the table");
    p.expectAt(s->Cabbage_Bowl, A(570, 150), "cabbage on the table");
    p.expectAt(s->Garam_Masala_Bowl_Front, A(570, 360), "garam masala on the table");
    p.expectAt(s->Chilli_Sauce_Bowl, A(780, 265), "chilli sauce on the table");
    p.expectAt(s->Soy_Sauce_Bowl, A(780, 460), "soy sauce on the table");
    p.expectAt(s->Garlic_Bowl, A(1010, 360), "garlic on the table");
    p.tap(A(1095, 200));
    EXPECT_EQ(p.step(), SoupScene::kFirstPopup);
    // The pop-up comes 0.95 s later; 2 s into it the stove comes.
    ASSERT_TRUE(p.next(SoupScene::kStoveKnob, 2.95f));

    // --- the stove, its knob, the pan and the oil
    ASSERT_TRUE(p.open(SoupScene::kStoveKnob, 1.2f));
    p.expectAt(s->Stove, B(568, 355), "stove");
    p.tap(fullplay::inParent(B(568, 355), s->Stove->getContentSize(), m, {169, 40}));
    EXPECT_EQ(p.step(), SoupScene::kZoomKnob) << "the stove knob opens the zoom";
    ASSERT_TRUE(p.open(SoupScene::kZoomKnob, 0.0f));
    p.expectShown(s->Stove_Zoom_Knob, "zoomed knob");
    p.expectAt(s->Stove_Zoom_Knob, B(568, 320), "zoomed knob");
    p.tap(B(568, 320));
    EXPECT_EQ(p.step(), SoupScene::kBusy);
    ASSERT_TRUE(p.next(SoupScene::kOil, 2.0f));  // the knob turns 1.5 s, 0.5 s more, then the pan
    ASSERT_TRUE(p.open(SoupScene::kOil, 2.0f));  // the bottle comes after the pan, in 1 s
    p.expectAt(s->Pan, B(564, 359), "pan");
    const Vec2 pan = B(567, 550);  // the drop zone over the pan
    p.expectAt(s->Drop_Target, pan, "pan drop zone");
    ASSERT_TRUE(p.carry(SoupScene::kOil, 2.0f, s->Oil_Bottle, B(987, 278), p.probeOn(pan, 0, 50), SoupScene::kBusy, "oil"));
    p.expectAt(s->Oil_Bottle, w.smallTablet() ? B(690, 460) : B(690, 480), "oil bottle pouring");
    // 0.5 s to the pour, 4.1 s of pouring, 1.2 s for the bottle to leave
    ASSERT_TRUE(p.next(SoupScene::kCabbage, 5.8f));

    // --- six vegetables, one bowl at a time, picked where they stop
    const Vec2 bowlIn = B(950, 225);
    const Vec2 bowlFinger = p.probeOn(pan, -50, 35);
    ASSERT_TRUE(p.open(SoupScene::kCabbage, 0.9f));
    p.expectAt(s->Stove, B(568, 355), "stove in place");
    p.expectAt(s->Pan, B(564, 359), "pan in place");
    struct Veg { int n; float at; const wok::Node* bowl; int in; float gone; const char* what; };
    const std::vector<Veg> vegs = {
        {SoupScene::kCabbage, 0.9f, s->Cabbage_Bowl, SoupScene::kCabbageIn, 2.4f, "cabbage"},
        {SoupScene::kCarrot, 0.95f, s->Carrot_Bowl, SoupScene::kCarrotIn, 2.4f, "carrot"},
        {SoupScene::kChilli, 0.95f, s->Chilli_Bowl, SoupScene::kChilliIn, 2.4f, "green chilli"},
        {SoupScene::kOnion, 0.95f, s->Onion_Bowl, SoupScene::kOnionIn, 4.1f, "onion"},
        {SoupScene::kGarlic, 0.95f, s->Garlic_Bowl, SoupScene::kGarlicIn, 4.4f, "garlic"},
        {SoupScene::kMushroom, 0.95f, s->Mushroom_Bowl, SoupScene::kMushroomIn, 4.7f, "mushroom"},
    };
    const int afterVeg[] = {SoupScene::kCarrot, SoupScene::kChilli, SoupScene::kOnion,
                            SoupScene::kGarlic, SoupScene::kMushroom, SoupScene::kSpoonPick};
    for (size_t i = 0; i < vegs.size(); ++i) {
        const Veg& v = vegs[i];
        ASSERT_TRUE(p.carry(v.n, v.at, v.bowl, bowlIn, bowlFinger, v.in, v.what));
        p.expectAt(v.bowl, B(710, 545), std::string(v.what) + " bowl tipped over the pan");
        EXPECT_FALSE(p.touchOn()) << v.what << " pours with touch off";
        ASSERT_TRUE(p.next(afterVeg[i], v.gone)) << v.what;
    }

    // --- the first stirring: four frying stages
    ASSERT_TRUE(p.open(SoupScene::kSpoonPick, 0.95f));
    p.expectAt(s->Stir_Chamcho, bowlIn, "stirring spoon");
    ASSERT_TRUE(p.stir(bowlIn, p.probeOn(B(450, 300), -100, -90), SoupScene::kFrying, 6.0f, "the frying"));
    p.expectAt(s->Onion_Cooked_Target, B(450, 300), "stirring zone");
    ASSERT_EQ(p.step(), SoupScene::kChilliSauce);

    // --- sauces, garam masala, salt
    ASSERT_TRUE(p.carry(SoupScene::kChilliSauce, 2.3f, s->Chilli_Sauce_Bowl, B(950, 300), p.probeOn(pan, 0, 75),
                      SoupScene::kBusy, "chilli sauce"));
    p.expectAt(s->Chilli_Sauce_Bowl, B(743, 421), "chilli sauce pouring");
    ASSERT_TRUE(p.next(SoupScene::kSoySauce, 3.2f));
    ASSERT_TRUE(p.carry(SoupScene::kSoySauce, 1.0f, s->Soy_Sauce_Bowl, B(950, 325), p.probeOn(pan, 0, 80),
                      SoupScene::kBusy, "soy sauce"));
    p.expectAt(s->Soy_Sauce_Bowl, B(755, 450), "soy sauce pouring");
    ASSERT_TRUE(p.next(SoupScene::kGaramMasala, 1.7f));
    // The spoon comes 1.6 s after; touch is back 2.75 s after the soy drop.
    ASSERT_TRUE(p.open(SoupScene::kGaramMasala, 1.6f));
    p.expectAt(s->Garam_Masala_Bowl, B(950, 225), "garam masala bowl");
    ASSERT_TRUE(p.carry(SoupScene::kGaramMasala, 1.6f, s->Spoon, B(1103, 318), p.probeOn(pan, -200, -60),
                      SoupScene::kBusy, "garam masala spoon"));
    p.expectAt(s->Spoon, B(817, 571), "garam masala spoon over the pan");
    ASSERT_TRUE(p.next(SoupScene::kSalt, 4.8f));
    ASSERT_TRUE(p.carry(SoupScene::kSalt, 1.0f, s->Salt_Box, B(950, 260), pan, SoupScene::kBusy, "salt"));
    p.expectAt(s->Salt_Box, B(685, 560), "salt over the pan");
    ASSERT_TRUE(p.next(SoupScene::kWaterCup, 4.4f));

    // --- water into the cornflour, stirring, the mix into the pan
    ASSERT_TRUE(p.open(SoupScene::kWaterCup, 4.2f));  // the cornflour pop-up
    p.expectAt(s->Cornflour_Bowl, B(180, 300), "cornflour bowl");
    p.expectAt(s->Drop_Target, B(185, 360), "cornflour bowl drop zone");
    ASSERT_TRUE(p.carry(SoupScene::kWaterCup, 4.2f, s->Water_Cup, B(930, 355), p.probeOn(B(185, 360), 0, 80),
                      SoupScene::kWaterPoured, "water into the cornflour"));
    p.expectAt(s->Water_Cup, B(300, 520), "water cup pouring");
    ASSERT_TRUE(p.next(SoupScene::kFlourSpoon, 4.0f));
    ASSERT_TRUE(p.open(SoupScene::kFlourSpoon, 0.8f));
    p.expectAt(s->Stir_Chamcho, B(200, 480), "cornflour spoon");
    p.expectAt(s->Dummy_Target_1, B(182, 315), "cornflour stirring zone");
    ASSERT_TRUE(p.stir(B(200, 480), p.probeOn(B(182, 315), -70, -60), SoupScene::kFlourStir, 4.5f, "the cornflour"));
    ASSERT_EQ(p.step(), SoupScene::kFlourBowl);
    ASSERT_TRUE(p.open(SoupScene::kFlourBowl, 0.8f));
    p.expectAt(s->Drop_Target, B(568, 511), "pan drop zone for the mix");
    ASSERT_TRUE(p.carry(SoupScene::kFlourBowl, 0.8f, s->Cornflour_Bowl, B(180, 300), p.probeOn(B(568, 511), 80, 0),
                      SoupScene::kFlourPoured, "cornflour mix"));
    p.expectAt(s->Cornflour_Bowl, B(447, 553), "cornflour bowl pouring");
    ASSERT_TRUE(p.next(SoupScene::kPanWater, 4.0f));

    // --- more water: the cup answers while it still slides in
    ASSERT_TRUE(p.open(SoupScene::kPanWater, 1.3f));
    const Vec2 cupThen = A(1750 + (930 - 1750) * 1.3f / 1.5f, 255);
    p.expectAt(s->Water_Cup, cupThen, "water cup sliding in", 3 * m);
    p.tap(cupThen);
    EXPECT_EQ(p.step(), SoupScene::kBusy) << "the sliding cup takes the tap";
    if (p.step() != SoupScene::kBusy) {
        ASSERT_TRUE(p.ready(0.3f));
        p.tap(A(930, 255));
    }
    ASSERT_TRUE(p.next(SoupScene::kSpoonPick2, 6.5f));

    // --- the second stirring, the stove leaves, the soup is served
    ASSERT_TRUE(p.open(SoupScene::kSpoonPick2, 0.7f));
    p.expectAt(s->Stir_Chamcho, B(950, 325), "stirring spoon again");
    ASSERT_TRUE(p.stir(B(950, 325), p.probeOn(B(450, 300), -100, -90), SoupScene::kFinalStir, 4.5f, "the soup"));
    ASSERT_TRUE(p.next(SoupScene::kServing, 2.5f));
    // A sip answers while the cup still slides in.
    ASSERT_TRUE(p.open(SoupScene::kServing, 1.2f));
    const float cupX = 2000 + (575 - 2000) * 1.2f / 1.5f;
    p.expectAt(s->Soup_Cup_Soup, B(cupX, 278), "soup sliding in", 3 * m);
    p.tap(B(cupX, 288));
    EXPECT_EQ(s->Drink_Count, 2) << "a sip while the cup slides in";
    ASSERT_TRUE(p.next(SoupScene::kDrinking, 0.8f));
    ASSERT_TRUE(p.open(SoupScene::kDrinking, 3.4f));  // the last pop-up
    p.expectAt(s->Spoon_Panel, B(568, 540), "spoon panel");
    const float iconX[] = {0, 350, 450, 558, 665, 775};
    for (int i = 1; i <= 5; ++i) p.expectAt(s->Spoon_Icon[i], B(iconX[i], 543), "spoon icon " + std::to_string(i));
    p.expectAt(s->Soup_Spoon, B(673, 290), "soup spoon");
    p.expectAt(s->Soup_Cup, B(580, 296), "cup");
    p.expectAt(s->Soup_Cup_Soup, B(575, 278), "soup");
    p.tap(B(558, 543));
    EXPECT_EQ(s->Soup_Spoon->getFileName(), "Sup_Spoon3.png") << "the third spoon chosen";

    // --- drinking: sips until the cup is empty, the drink-again button, again
    fullplay::DropIn drinkAgain;  // waits out of sight, drops in once the cup is empty
    p.steps.onFrame = [&] { drinkAgain.see(s->Drink_Again_Button, s->Drink_Count == 7); };
    auto drink = [&](const char* meal) {
        SCOPED_TRACE(meal);
        const float level[] = {0, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.0f};
        for (int sip = s->Drink_Count; sip <= 6; ++sip) {
            ASSERT_TRUE(p.ready(0.0f));
            p.tap(B(575, 288));
            ASSERT_EQ(s->Drink_Count, sip + 1) << "sip " << sip;
            ASSERT_TRUE(p.ready(sip < 6 ? 0.6f : 1.7f));
            EXPECT_NEAR(s->Soup_Cup_Soup->getScaleY(), level[sip] * m, 1e-3f) << "after sip " << sip;
        }
        p.expectAt(s->Drink_Again_Button, A(568, 370), "drink-again button");
        drinkAgain.expectFromAbove(w.h, "the drink-again button");
        p.tap(B(575, 288));
        EXPECT_EQ(s->Drink_Count, 7) << "the empty cup takes no sip";
        p.tap(A(568, 370));
        EXPECT_EQ(s->Drink_Count, 1) << "drink again";
        drinkAgain.bottoms.clear();
        ASSERT_TRUE(p.ready(0.1f));
        EXPECT_NEAR(s->Soup_Cup_Soup->getScaleY(), m, 1e-3f) << "the cup is full again";
        EXPECT_FALSE(s->Drink_Again_Button->isVisible());
        p.expectAt(s->Drink_Again_Button, A(568, 750), "drink-again button back above the window");
    };
    drink("the first cup");
    drink("the second cup");
    p.steps.onFrame = nullptr;
    EXPECT_EQ(s->Soup_Spoon->getFileName(), "Sup_Spoon3.png") << "the spoon stays as chosen";

    // --- back to the picker through the settings menu
    EXPECT_EQ(std::count(p.steps.requests.begin(), p.steps.requests.end(), "IntertialCall"), 0)
        << "the soup asks for no interstitial until the back button";
    p.backToPicker(4);
}

INSTANTIATE_TEST_SUITE_P(Windows, SoupIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
