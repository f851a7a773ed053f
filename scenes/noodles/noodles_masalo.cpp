// NoodlesMasalo set-up: every object of the recipe is built here from the
// tables below, parked off screen, hidden or clear until its step.
#include "scenes/noodles/noodles_masalo.h"

#include "scenes/common/layout_table.h"
#include "scenes/noodles/noodles_masalo_layout.h"
#include "shell/scene_manager.h"

using namespace wok;
using namespace recipe::layout;
using namespace noodles_masalo;

namespace {

using ObjectRow = Row<NoodlesMasalo>;

// Rows in creation order (equal z draws in this order). The bowls stand parked
// right of the screen from the start.
const ObjectRow kObjects[] = {
    {&NoodlesMasalo::background1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {}},
    {&NoodlesMasalo::background2, "BG_2.png", nullptr, 0, At::Plain, 568, 1000, Sc::Stretched, 1, kSame, kHidden},
    {&NoodlesMasalo::paprikaBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::paprikaInBowl, "HotDog_Bowl_Paprika.png", &NoodlesMasalo::paprikaBowl, 0, At::Local, 0, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::paprikaBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::flourWaterBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::flourWaterInBowl, "Manchurian_Bowl_Souce_Flour_Water.png", &NoodlesMasalo::flourWaterBowl, 0, At::Local, 10, 85, Sc::Abs, 0.9f, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::flourWaterBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::sauceBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::sauceInBowl, "Pasta_Bowl_souce.png", &NoodlesMasalo::sauceBowl, 0, At::Local, 90, 90, Sc::Abs, 0.9f, kSame, {}},
    {&NoodlesMasalo::sauceBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 460, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceInBowl, "Spring_roll_Bowl_Soy_Souce.png", &NoodlesMasalo::soySauceBowl, 0, At::Local, 95, 90, Sc::Abs, 0.9f, kSame, {}},
    {&NoodlesMasalo::soySauceBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 460, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceStream, "Noodles_Soy_Souce1.png", &NoodlesMasalo::soySauceBowl, 0, At::Local, -88, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    {&NoodlesMasalo::oilBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::oilInBowl, "Spring_roll_Bowl_oil.png", &NoodlesMasalo::oilBowl, 0, At::Local, 115, 90, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::oilBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::nextButton, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::nextButton2, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::spatula2, "Use_tool1.png", nullptr, 6, At::Bowl, kParkX, 360, Sc::Min, 0.8f, kSame, {.rotation = -25}},
    {&NoodlesMasalo::spatula, "Use_tool1.png", nullptr, 20, At::Plain, kParkFarX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
    {&NoodlesMasalo::stove, "Spring_Stove.png", nullptr, 0, At::Bowl, kLeftX, 355, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::stoveFlame, "Spring_Stove1.png", &NoodlesMasalo::stove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
    {&NoodlesMasalo::stoveKnob, "Spring_Stove_BT1.png", &NoodlesMasalo::stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
    {&NoodlesMasalo::stoveKnobOn, "Spring_Stove_BT2.png", &NoodlesMasalo::stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {}},
    {&NoodlesMasalo::stoveCloseUp, "Spring_Stove_Bg.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::closeUpKnob, "Spring_Stove_BT1.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
    {&NoodlesMasalo::closeUpKnobOn, "Spring_Stove_BT2.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::pan, "Spring_Pan_2.png", nullptr, 0, At::Bowl, -564, kPanY, Sc::Min, 0.9f, kSame, {}},
    {&NoodlesMasalo::panContents, "Spring_Pan_2_Oil1.png", nullptr, 4, At::Bowl, 564, kPanContentsY, Sc::Abs, 0, kSame, {.opacity = 100}},
    {&NoodlesMasalo::oilBottle, "Oil.png", nullptr, 8, At::Bowl, kParkX, kOilY, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::oilStream, "burger_oil_ani_01.png", &NoodlesMasalo::oilBottle, 5, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
};

// Rows after the cabbage pieces.
const ObjectRow kObjects2[] = {
    {&NoodlesMasalo::greenChiliBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::greenChiliInBowl, "Newpasta_green_chili.png", &NoodlesMasalo::greenChiliBowl, 0, At::Local, 0, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::greenChiliBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, kParkX, 150, Sc::Min, 1, kSame, {}},
};

// Rows after the capsicum pieces.
const ObjectRow kObjects3[] = {
    {&NoodlesMasalo::onionBowl, "Hot_Dog_Bowl1.png", nullptr, 2, At::Plain, kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::onionInBowl, "Pasta_Bowl_onion.png", &NoodlesMasalo::onionBowl, 0, At::Local, 0, 95, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::onionBowlFront, "Hot_Dog_Bowl2.png", nullptr, 2, At::Plain, kParkX, 250, Sc::Min, 1, kSame, {}},
};

// Rows after the onion pieces, up to the capture texture.
const ObjectRow kObjects4[] = {
    {&NoodlesMasalo::mixedMasala, "Fial_MIx_Masala1.png", &NoodlesMasalo::panContents, 11, At::Local, 130, 130, Sc::Abs, 1, kSame, kClear},
    {&NoodlesMasalo::spoon, "Spoon1.png", nullptr, 12, At::Bowl, kParkX, kSpoonY, Sc::Min, 0.7f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&NoodlesMasalo::spoonSauce, "Spoon_Spouce1.png", &NoodlesMasalo::spoon, 12, At::Local, 0, 15, Sc::Abs, 1, kSame, {.hidden = true, .anchor = {0, 0.1f}}},
    {&NoodlesMasalo::sauceStream, "Souce_Soy_Dhar_1Chilli.png", &NoodlesMasalo::sauceBowl, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 90}},
    {&NoodlesMasalo::sauceBottle, "sauce1.png", nullptr, 12, At::Bowl, 579, 421, Sc::Min, 0.8f, kSame, kHidden},
    {&NoodlesMasalo::panTomatoSauce, "Manchurian_Pan_Tomato_sauce.png", nullptr, 10, At::Bowl, 567, 337, Sc::Abs, 0, kSame, {}},
    {&NoodlesMasalo::panSoySauce, "Pan_Soya_sauce.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {}},
    {&NoodlesMasalo::panVinegar, "Manchurian_Pan_Vineger.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {.opacity = 80, .tag = 1}},
    {&NoodlesMasalo::panSalt, "Soup_salt.png", nullptr, 12, At::Bowl, 567, 360, Sc::Abs, 0, kSame, {.tag = 1}},
    {&NoodlesMasalo::saltBowl, "Pasta_Bowl_salt.png", nullptr, 20, At::Bowl, 997, 310, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::noodlesDish, "Noodles_Dish.png", nullptr, 4, At::Bowl, kLeftX, 202, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::noodlesOnDish, "Noodles_Machine_Noodles9.png", &NoodlesMasalo::noodlesDish, 0, At::Local, 152, 82, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::panNoodles, "Noodles_Fry_pan2.png", &NoodlesMasalo::panContents, 12, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kHidden},
    {&NoodlesMasalo::panNoodlesMixed, "Noodles_Fry_pan3.png", &NoodlesMasalo::panContents, 11, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kClear},
    {&NoodlesMasalo::chopstickLeft, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 200, 325, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = -10}},
    {&NoodlesMasalo::chopstickRight, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 200, 325, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = 10}},
    {&NoodlesMasalo::finalDish, "Noodles_Final_dish.png", nullptr, 0, At::Bowl, kLeftX, 320, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::finalDishNoodles, "Noodles_Fry_pan4.png", &NoodlesMasalo::finalDish, 0, At::Local, 240, 235, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::servedDish, "Noodles_Final_dish2.png", nullptr, 0, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::hitAreaTop, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 590, 465, Sc::Min, 0.65f, 0.5f, kClear},
    {&NoodlesMasalo::touchProbe, "Dummy_1_1.png", nullptr, 200, At::Plain, 720, 390, Sc::Min, 1, kSame, kClear},
    {&NoodlesMasalo::hitAreaCentre, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 550, 390, Sc::Min, 1, kSame, kClear},
    {&NoodlesMasalo::tagCounter, "Dummy_1_1.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1, kSame, kClear},
    {&NoodlesMasalo::hitAreaPan, "HotDog_onion_cooked.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1.3f, kSame, kClear},
    {&NoodlesMasalo::tutorialHand, "Hand.png", nullptr, 50000000, At::Plain, 800, 235, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::loadingBackground, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
    {&NoodlesMasalo::loadingTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// The pop-up's dimmer and panel (its label is added apart).
const ObjectRow kPopup[] = {
    {&NoodlesMasalo::popupDim, "BG_CompleteQuestion.png", nullptr, 20, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {.hidden = true, .opacity = 190}},
    {&NoodlesMasalo::popupPanel, "Alert_Task.png", nullptr, 21, At::Plain, 568, 320, Sc::Abs, 0, kSame, {}},
};

// The bite spots over the served dish: z, then the final B point (15 and 16 stay at G points).
struct SpotRow { int z; At at; float x, y; };
const SpotRow kEatSpots[17] = {
    {},
    {500000, At::Bowl, 422, 304}, {500000, At::Bowl, 442, 369}, {500000, At::Bowl, 482, 433},
    {500000, At::Bowl, 571, 459}, {500000, At::Bowl, 671, 421}, {500000, At::Bowl, 691, 333},
    {10000, At::Bowl, 671, 254},  {10000, At::Bowl, 617, 200},  {500000, At::Bowl, 530, 184},
    {500000, At::Bowl, 502, 260}, {500000, At::Bowl, 522, 333}, {500000, At::Bowl, 575, 383},
    {500000, At::Bowl, 611, 310}, {500000, At::Bowl, 581, 252}, {10000, At::Plain, 550, 359},
    {10000, At::Plain, 492, 327},
};

// Cabbage piece positions in the pan for pieces 11 to 20; every other piece drops in at the rim.
const Vec2 kCabbageSpread[10] = {{170, 260}, {240, 200}, {260, 80}, {170, 5},   {60, 40},
                                 {20, 100},  {25, 200},  {70, 250}, {170, 150}, {170, 100}};
const Vec2 kCapsicumSpread[5] = {{160, 140}, {100, 140}, {230, 100}, {210, 190}, {100, 240}};
const Vec2 kOnionSpread[4] = {{170, 240}, {80, 220}, {40, 120}, {250, 120}};

}  // namespace

bool NoodlesMasalo::init() {
    recipe::RecipeStyle look;
    look.bowl = recipe::kBowlLiftWidth;
    look.starMapping = recipe::RecipeStyle::StarMapping::None;  // no step starts the stars
    look.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    look.marimashalaSquash = false;
    if (!initRecipe(look)) return false;

    Replay_Index = 143;
    stepIndex = kFirstCover;
    offscreenShiftX = 250;
    stirResetPending = 1;
    activeTool = 0;

    buildObjects();
    AddTutorialHand(tutorialHand);

    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu("BT_setting.png", "BT_Back.png", "BT_On_Music.png", "BT_Off_Music.png", "BT_like.png",
               "BT_Share.png");

    buildPopupAndSpots();

    AddTouchSpace(panContents, touchInPan);
    AddTouchSpace(stove, touchInStove);
    captureBody = [this] {
        if (servedDish) servedDish->setVisible(true);
        if (chopstickLeft) chopstickLeft->setLocalZOrder(500);
        if (chopstickRight) chopstickRight->setLocalZOrder(500);
        CaptureDraw({background1, finalDish, servedDish});
    };
    // The live dish hides under the picture that is eaten.
    captureAfter = [this] {
        if (servedDish) servedDish->setVisible(false);
    };

    Ads_LoadingCall();
    return true;
}

void NoodlesMasalo::buildObjects() {
    auto place = [this](const ObjectRow& r) { PlaceRow(*this, r); };

    for (const ObjectRow& r : kObjects) place(r);
    // The z of the soy stream is set after adding, so it counts as the latest arrival.
    if (soySauceStream) {
        soySauceStream->setLocalZOrder(10);
        soySauceStream->runAction(RepeatForever::create(Frames(
            {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    }
    if (stoveFlame)
        stoveFlame->runAction(
            RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));

    // Cabbage pieces: pictures 1 to 5 in turn, but 30 and 40 take the fourth.
    for (int n = 1; n <= 40; ++n) {
        const int pic = (n == 30 || n == 40) ? 4 : ((n - 1) % 5) + 1;
        const Vec2 at = (n >= 11 && n <= 20) ? kCabbageSpread[n - 11] : kPieceDrop;
        Sprite* s = AddSprite("Veriv_cabbage" + std::to_string(pic) + ".png", at, n == 1 ? 0.0f : 1.2f,
                              10, panContents);
        if (s) s->setVisible(false);
        cabbagePiece[n] = s;
    }
    for (const ObjectRow& r : kObjects2) place(r);
    for (int n = 1; n <= 10; ++n) {
        const Vec2 at = n <= 5 ? kPieceDrop : kCapsicumSpread[n - 6];
        Sprite* s = AddSprite("Veriv_capsicum" + std::to_string(((n - 1) % 5) + 1) + ".png", at, 1, 10,
                              panContents);
        if (s) s->setVisible(false);
        capsicumPiece[n] = s;
    }
    for (const ObjectRow& r : kObjects3) place(r);
    for (int n = 1; n <= 14; ++n) {
        const Vec2 at = n <= 10 ? kPieceDrop : kOnionSpread[n - 11];
        Sprite* s = AddSprite(kOnionPictures[n], at, 1, 10, panContents);
        if (s) {
            s->setVisible(false);
            if (n == 1) s->setTag(1);
        }
        onionPiece[n] = s;
    }
    for (const ObjectRow& r : kObjects4) place(r);

    CreateEating("Eat.png", 0.65f, -1);
}

void NoodlesMasalo::buildPopupAndSpots() {
    for (const ObjectRow& r : kPopup) PlaceRow(*this, r);
    popupLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35,
                                      Size(0, 0), TextHAlign::Center);
    if (popupLabel && popupPanel) {
        popupLabel->setAnchorPoint({0.5f, 0.5f});
        popupLabel->setPosition(229, 146);
        popupLabel->setColor(Color3B::WHITE);
        popupPanel->addChild(popupLabel, 22);
    }
    for (int n = 1; n <= 16; ++n) {
        const SpotRow& r = kEatSpots[n];
        Sprite* s = AddSprite("Eat.png", r.at == At::Bowl ? BowlPoint(r.x, r.y) : PlainPoint(r.x, r.y), 0.85f * scaleMin, r.z);
        if (s) {
            s->setTag(1);
            s->setOpacity(0);
        }
        eatSpot[n] = s;
    }
    eatAgainButton = AddSprite("BT_Eat Again.png", PlainPoint(568, 750), scaleMin, 50000000);
}

std::vector<Node*> NoodlesMasalo::stirredPieces() const {
    std::vector<Node*> v;
    for (int n = 1; n <= 14; ++n) v.push_back(onionPiece[n]);
    for (int n = 1; n <= 20; ++n) v.push_back(cabbagePiece[n]);
    for (int n = 1; n <= 10; ++n) v.push_back(capsicumPiece[n]);
    return v;
}
