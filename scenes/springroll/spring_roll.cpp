// SpringRoll set-up: every node of every stage is built here from the layout
// table, hidden, transparent, at scale 0 or parked off the screen until its
// step brings it in; the last act starts the shelf.
#include "scenes/springroll/spring_roll.h"

#include "scenes/common/layout_table.h"
#include "scenes/springroll/spring_roll_layout.h"
#include "shell/scene_manager.h"

using namespace wok;
using namespace springroll;

namespace {

using SR = SpringRoll;
using recipe::layout::At;
using recipe::layout::kClear;
using recipe::layout::kHidden;
using recipe::layout::kSame;
using recipe::layout::Sc;
using Row = recipe::layout::Row<SpringRoll>;

// A vegetable piece: a hidden child of the pan's oil layer, unmapped, at its own scale.
constexpr Row Piece(Sprite* SpringRoll::*field, const char* picture, float x, float y, float scale) {
    // The values are positional and follow Row's member order: field, picture, parent, z,
    // placement, x, y, scale mode, scale, a second scale value, look. Each piece hangs on
    // springPan2Oil1, so x and y are points in that sprite's own space and the parent's scale
    // multiplies the piece's. The oil row starts at scale 0, so unhiding a piece shows nothing
    // until the oil has grown; at an oil scale of 0.5, a 1.2 piece is drawn at 0.6.
    return {field, picture, &SR::springPan2Oil1, 10, At::Local, x, y, Sc::Abs, scale, kSame, kHidden};
}

// The layout table, in the order of creation.
const Row kRows[] = {
    {&SR::bg1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame},
    {&SR::bg2, "BG_2.png", nullptr, 0, At::Plain, 568, 1000, Sc::Stretched, 1, kSame, kHidden},
    // ingredient bowls and the oil bottle, parked right of the screen
    {&SR::hotDogBowl111_C, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 460, Sc::Min, 1, kSame},
    {&SR::newSoupBowlCarrot, "New_Soup_Bowl_Carrot.png", &SR::hotDogBowl111_C, 0, At::Local, 28, 75, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211_C, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 460, Sc::Min, 1, kSame},
    {&SR::hotDogBowl111_G, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 150, Sc::Min, 1, kSame},
    {&SR::hotDogBowlPaprika, "HotDog_Bowl_Paprika.png", &SR::hotDogBowl111_G, 0, At::Local, 15, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211_G, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 150, Sc::Min, 1, kSame},
    {&SR::hotDogBowl111, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 360, Sc::Min, 1, kSame},
    {&SR::pastaBowlGaramMasala, "Pasta_Bowl_Garam_masala.png", &SR::hotDogBowl111, 0, At::Local, 15, 80, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 360, Sc::Min, 1, kSame},
    {&SR::hotDogBowl111_D, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 250, Sc::Min, 1, kSame},
    {&SR::pastaBowlSouce, "Pasta_Bowl_souce.png", &SR::hotDogBowl111_D, 0, At::Local, 115, 90, Sc::Abs, 1, kSame},
    {&SR::hotDogBowl211_D, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 250, Sc::Min, 1, kSame},
    {&SR::hotDogBowl111_B, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 460, Sc::Min, 1, kSame},
    {&SR::springRollBowlSoySouce, "Spring_roll_Bowl_Soy_Souce.png", &SR::hotDogBowl111_B, 0, At::Local, 115, 90, Sc::Abs, 1, kSame, kClear},
    {&SR::hotDogBowl211_B, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 460, Sc::Min, 1, kSame},
    {&SR::noodlesSoySouce1, "Noodles_Soy_Souce1.png", &SR::hotDogBowl111_B, 10, At::Local, -88, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    {&SR::oil, "Oil.png", nullptr, 0, At::Plain, SR::kParkX, 400, Sc::Min, 1, kSame},
    // next buttons
    {&SR::btNextScreen, "BT_Next_Screen.png", nullptr, 500, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&SR::btNextScreen_B, "BT_Next_Screen.png", nullptr, 500, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    // dough: flour bowl, water cup, whisk
    {&SR::springRollMixFlourBowl, "Spring_roll_Mix_Flour_Bowl.png", nullptr, 0, At::Bowl, SR::kParkX, 300, Sc::Min, 1, kSame, {.opacity = 200}},
    {&SR::flourPan, "Flour_pan.png", &SR::springRollMixFlourBowl, 0, At::Local, 230, 145, Sc::Abs, 0, kSame},
    {&SR::springRollMix1, "Spring_roll_Mix_1.png", nullptr, 0, At::Bowl, 550, 306, Sc::Abs, 0, kSame},
    {&SR::springRollMixFlourBowl2, "Spring_roll_Mix_Flour_Bowl2.png", nullptr, 5, At::Bowl, SR::kParkX, 300, Sc::Min, 1, kSame},
    {&SR::pastaBowlChatMasala, "Pasta_Bowl_Chat_Masala.png", nullptr, 0, At::Bowl, SR::kParkX, 400, Sc::Min, 1, kSame},
    {&SR::useTool1, "Use_tool1.png", nullptr, 6, At::Bowl, SR::kParkX, 360, Sc::Min, 0.8f, kSame, {.rotation = -25}},
    {&SR::cup20, "cup2_0.png", nullptr, 5, At::Plain, SR::kOffstageX, 255, Sc::Min, 1, kSame},
    {&SR::cup2Water, "cup2_water.png", &SR::cup20, 0, At::Local, 70, 109, Sc::Abs, 1, kSame},
    {&SR::cup21, "cup2_1.png", nullptr, 5, At::Plain, SR::kOffstageX, 255, Sc::Min, 1, kSame},
    {&SR::water1, "water1.png", &SR::cup21, 6, At::Local, -89, 190, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    {&SR::useTool1_C, "Use_tool1.png", nullptr, 20, At::Plain, SR::kOffstageX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
    {&SR::pastaPanFialPasta1, "Pasta_Pan_Fial_Pasta1.png", nullptr, 9, At::Plain, 950, 190, Sc::Abs, 0, kSame},
    // stove, pan and oil bottle
    {&SR::springStove, "Spring_Stove.png", nullptr, 0, At::Bowl, recipe::RecipeScene::kParkLeftX, 355, Sc::Min, 1, kSame},
    {&SR::springStove1, "Spring_Stove1.png", &SR::springStove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
    {&SR::springStoveBT1, "Spring_Stove_BT1.png", &SR::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
    {&SR::springStoveBT2, "Spring_Stove_BT2.png", &SR::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame},
    {&SR::springStoveBg, "Spring_Stove_Bg.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&SR::springStoveBT1_B, "Spring_Stove_BT1.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
    {&SR::springStoveBT2_B, "Spring_Stove_BT2.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&SR::springPan2, "Spring_Pan_2.png", nullptr, 0, At::Bowl, -564, 359, Sc::Min, 0.9f, kSame},
    {&SR::springPan2Oil1, "Spring_Pan_2_Oil1.png", nullptr, 4, At::Bowl, 564, 361, Sc::Abs, 0, kSame, {.opacity = 100}},
    {&SR::oil_B, "Oil.png", nullptr, 8, At::Bowl, SR::kParkX, 278, Sc::Min, 1, kSame},
    {&SR::burgerOilAni01, "burger_oil_ani_01.png", &SR::oil_B, 5, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    Piece(&SR::verivCabbage1, "Veriv_cabbage1.png", 170, 288, 1.2f), Piece(&SR::verivCabbage2, "Veriv_cabbage2.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage3, "Veriv_cabbage3.png", 170, 288, 1.2f), Piece(&SR::verivCabbage4, "Veriv_cabbage4.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage5, "Veriv_cabbage5.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage1_B, "Veriv_cabbage1.png", 170, 288, 1.2f), Piece(&SR::verivCabbage2_B, "Veriv_cabbage2.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage3_B, "Veriv_cabbage3.png", 170, 288, 1.2f), Piece(&SR::verivCabbage4_B, "Veriv_cabbage4.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage5_B, "Veriv_cabbage5.png", 170, 288, 1.2f),
    Piece(&SR::verivCabbage1_C, "Veriv_cabbage1.png", 170, 260, 1.2f), Piece(&SR::verivCabbage2_C, "Veriv_cabbage2.png", 240, 200, 1.2f),
    Piece(&SR::verivCabbage3_C, "Veriv_cabbage3.png", 260, 80, 1.2f), Piece(&SR::verivCabbage4_C, "Veriv_cabbage4.png", 170, 5, 1.2f),
    Piece(&SR::verivCabbage5_C, "Veriv_cabbage5.png", 60, 40, 1.2f),
    Piece(&SR::verivCabbage1_D, "Veriv_cabbage1.png", 20, 100, 1.2f), Piece(&SR::verivCabbage2_D, "Veriv_cabbage2.png", 25, 200, 1.2f),
    Piece(&SR::verivCabbage3_D, "Veriv_cabbage3.png", 70, 250, 1.2f), Piece(&SR::verivCabbage4_D, "Veriv_cabbage4.png", 170, 150, 1.2f),
    Piece(&SR::verivCabbage5_D, "Veriv_cabbage5.png", 170, 100, 1.2f),
    {&SR::hotDogBowl111_H, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 225, Sc::Min, 1, kSame},
    {&SR::newSoupBowlCarrot_B, "New_Soup_Bowl_Carrot.png", &SR::hotDogBowl111_H, 0, At::Local, 28, 75, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211_H, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 225, Sc::Min, 1, kSame},
    Piece(&SR::newSoupBowlCarrot1, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.85f),
    Piece(&SR::newSoupBowlCarrot1_B, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.65f),
    Piece(&SR::newSoupBowlCarrot1_C, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.6f),
    Piece(&SR::newSoupBowlCarrot1_D, "New_Soup_Bowl_Carrot1.png", 170, 280, 0.6f),
    Piece(&SR::newSoupBowlCarrot1_E, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.65f),
    Piece(&SR::newSoupBowlCarrot1_F, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.7f),
    Piece(&SR::newSoupBowlCarrot1_G, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.75f),
    Piece(&SR::newSoupBowlCarrot1_H, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.8f),
    Piece(&SR::newSoupBowlCarrot1_I, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.85f),
    Piece(&SR::newSoupBowlCarrot1_J, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.8f),
    Piece(&SR::newSoupBowlCarrot1_K, "New_Soup_Bowl_Carrot1.png", 210, 230, 0.75f),
    Piece(&SR::newSoupBowlCarrot1_L, "New_Soup_Bowl_Carrot1.png", 250, 170, 0.7f),
    Piece(&SR::newSoupBowlCarrot1_M, "New_Soup_Bowl_Carrot1.png", 220, 50, 0.65f),
    Piece(&SR::newSoupBowlCarrot1_N, "New_Soup_Bowl_Carrot1.png", 130, 20, 0.6f),
    Piece(&SR::newSoupBowlCarrot1_O, "New_Soup_Bowl_Carrot1.png", 30, 70, 0.85f),
    Piece(&SR::newSoupBowlCarrot1_P, "New_Soup_Bowl_Carrot1.png", 40, 220, 0.8f),
    Piece(&SR::newSoupBowlCarrot1_Q, "New_Soup_Bowl_Carrot1.png", 130, 260, 0.75f),
    Piece(&SR::newSoupBowlCarrot1_R, "New_Soup_Bowl_Carrot1.png", 130, 140, 0.7f),
    Piece(&SR::newSoupBowlCarrot1_S, "New_Soup_Bowl_Carrot1.png", 70, 80, 0.65f),
    Piece(&SR::newSoupBowlCarrot1_T, "New_Soup_Bowl_Carrot1.png", 210, 120, 0.6f),
    {&SR::hotDogBowl111_E, "Hot_Dog_Bowl111.png", nullptr, 0, At::Plain, SR::kParkX, 150, Sc::Min, 1, kSame},
    {&SR::newpastaGreenChili, "Newpasta_green_chili.png", &SR::hotDogBowl111_E, 0, At::Local, 0, 86, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211_E, "Hot_Dog_Bowl211.png", nullptr, 0, At::Plain, SR::kParkX, 150, Sc::Min, 1, kSame},
    Piece(&SR::verivCapsicum3, "Veriv_capsicum3.png", 170, 288, 1), Piece(&SR::verivCapsicum4, "Veriv_capsicum4.png", 170, 288, 1),
    Piece(&SR::verivCapsicum5, "Veriv_capsicum5.png", 170, 288, 1), Piece(&SR::verivCapsicum5_B, "Veriv_capsicum5.png", 170, 288, 1),
    Piece(&SR::verivCapsicum5_C, "Veriv_capsicum5.png", 170, 288, 1), Piece(&SR::verivCapsicum3_B, "Veriv_capsicum3.png", 160, 140, 1),
    Piece(&SR::verivCapsicum4_B, "Veriv_capsicum4.png", 100, 140, 1), Piece(&SR::verivCapsicum5_D, "Veriv_capsicum5.png", 230, 100, 1),
    Piece(&SR::verivCapsicum5_E, "Veriv_capsicum5.png", 210, 190, 1), Piece(&SR::verivCapsicum5_F, "Veriv_capsicum5.png", 100, 240, 1),
    {&SR::hotDogBowl111_F, "Hot_Dog_Bowl111.png", nullptr, 2, At::Plain, SR::kParkX, 250, Sc::Min, 1, kSame},
    {&SR::pastaBowlOnion, "Pasta_Bowl_onion.png", &SR::hotDogBowl111_F, 0, At::Local, 24, 95, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&SR::hotDogBowl211_F, "Hot_Dog_Bowl211.png", nullptr, 2, At::Plain, SR::kParkX, 250, Sc::Min, 1, kSame},
    {&SR::onion1, "Onion_1.png", &SR::springPan2Oil1, 10, At::Local, 170, 288, Sc::Abs, 1, kSame, {.hidden = true, .tag = 1}},
    Piece(&SR::onion2, "Onion_2.png", 170, 288, 1), Piece(&SR::onion3, "Onion_3.png", 170, 288, 1),
    Piece(&SR::onion4, "Onion_4.png", 170, 288, 1), Piece(&SR::onion5, "Onion_5.png", 170, 288, 1),
    Piece(&SR::onion5_B, "Onion_5.png", 170, 288, 1), Piece(&SR::onion7, "Onion_7.png", 170, 288, 1),
    Piece(&SR::onion6, "Onion_6.png", 170, 288, 1), Piece(&SR::onion4_B, "Onion_4.png", 170, 288, 1),
    Piece(&SR::onion7_B, "Onion_7.png", 170, 288, 1), Piece(&SR::onion1_B, "Onion_1.png", 170, 240, 1),
    Piece(&SR::onion5_C, "Onion_5.png", 80, 220, 1), Piece(&SR::onion2_B, "Onion_2.png", 40, 120, 1),
    Piece(&SR::onion4_C, "Onion_4.png", 250, 120, 1),
    {&SR::carrotFry7, "carrot_Fry_7.png", &SR::springPan2Oil1, 9, At::Local, 140, 135, Sc::Abs, 1, kSame, kHidden},
    Piece(&SR::verivCabbage6, "Veriv_cabbage6.png", 200, 130, 1), Piece(&SR::onion8, "Onion_8.png", 100, 130, 1),
    {&SR::fialMIxMasala1, "Fial_MIx_Masala1.png", &SR::springPan2Oil1, 11, At::Local, 130, 130, Sc::Abs, 1, kSame, kClear},
    // spoons, sauces, seasoning and filling
    {&SR::spoon1, "Spoon1.png", nullptr, 12, At::Bowl, SR::kParkX, 318, Sc::Min, 0.7f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&SR::spoonSpouce1, "Spoon_Spouce1.png", &SR::spoon1, 12, At::Local, 0, 15, Sc::Abs, 1, kSame, {.hidden = true, .anchor = {0, 0.1f}}},
    {&SR::souceSoyDhar1Chilli, "Souce_Soy_Dhar_1Chilli.png", &SR::hotDogBowl111_D, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 90}},
    {&SR::panTomatoSauce, "Pan_Tomato_sauce.png", nullptr, 10, At::Bowl, 567, 337, Sc::Abs, 0, kSame},
    {&SR::panSoyaSauce, "Pan_Soya_sauce.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame},
    {&SR::soupPepper, "Soup_pepper.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame},
    {&SR::springSpoon, "Spring_Spoon.png", nullptr, 12, At::Bowl, SR::kParkX, 480, Sc::Min, 0.8f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&SR::springSpoon1, "Spring_Spoon1.png", &SR::springSpoon, 12, At::Local, 0, 0, Sc::Abs, 0, kSame, {.anchor = {0, 0}}},
    {&SR::springOnPan, "Spring_on_Pan.png", nullptr, 10, At::Bowl, 520, 355, Sc::Abs, 0, kSame},
    {&SR::springDish, "Spring_Dish.png", nullptr, 9, At::Bowl, SR::kParkX, 355, Sc::Min, 1, kSame},
    {&SR::springOnPan_B, "Spring_on_Pan.png", nullptr, 10, At::Bowl, 520, 355, Sc::Abs, 0, kSame},
    {&SR::bubble1, "Bubble_1.png", nullptr, 11, At::Bowl, 520, 355, Sc::Min, 0.7f, kSame, kHidden},
    {&SR::springTool1, "Spring_Tool1.png", nullptr, 11, At::Bowl, SR::kParkX, 369, Sc::Min, 0.8f, kSame},
    {&SR::springTool2, "Spring_Tool2.png", &SR::springTool1, 9, At::Local, 180, 80, Sc::Abs, 1, kSame},
    {&SR::springCloth, "SpringCloth.png", nullptr, 9, At::Bowl, kFarOffstageX, 353, Sc::Min, 1, kSame, kHidden},
    {&SR::carrotFry32Masala, "carrot_Fry_3_2_Masala.png", nullptr, 11, At::Bowl, 516, 343, Sc::Abs, 0, kSame, kHidden},
    {&SR::salt, "Salt.png", nullptr, 10, At::Bowl, SR::kParkX, 260, Sc::Min, 1, kSame},
    {&SR::soupSalt, "Soup_salt.png", nullptr, 12, At::Bowl, 567, 350, Sc::Abs, 0, kSame},
    // rolling board and wrappers
    {&SR::dummy11, "Dummy_1_1.png", nullptr, 200, At::Bowl, 720, 390, Sc::Min, 1, kSame, kClear},
    {&SR::rollingBord, "Rolling_Bord.png", nullptr, 12, At::Bowl, SR::kParkFarLeftX, 280, Sc::Min, 1, kSame, kHidden},
    {&SR::rorring01, "Rorring_01.png", nullptr, 15, At::Bowl, SR::kParkFarLeftX, 330, Sc::Min, 0.55f, kSame},
    {&SR::rollingFlour1, "Rolling_Flour1.png", nullptr, 13, At::Bowl, 971, 495, Sc::Min, 0.8f, kSame, kHidden},
    {&SR::chapatiDish, "Chapati_Dish.png", nullptr, 12, At::Bowl, kFarOffstageX, 490, Sc::Min, 1, kSame},
    {&SR::cmpltMasalBowl, "Cmplt_Masal_Bowl.png", nullptr, 5, At::Bowl, kFarOffstageX, 260, Sc::Min, 1, kSame},
    {&SR::fialMIxMasala2, "Fial_MIx_Masala2.png", nullptr, 6, At::Bowl, kFarOffstageX, 260, Sc::Abs, 0, kSame},
    {&SR::useTool1_B, "Use_tool1.png", nullptr, 20, At::Bowl, kFarOffstageX, 360, Sc::Min, 0.75f, kSame},
    {&SR::masaloOnChmcho, "Masalo_on_Chmcho.png", &SR::useTool1_B, 21, At::Local, 80, 80, Sc::Abs, 0, kSame},
    // frying clock (its label follows)
    {&SR::timer, "Timer.png", nullptr, 200, At::Plain, 100, 192, Sc::Min, 1, kSame, kHidden},
};

// Invisible targets and markers, the hand and the loading cover (created after the clock).
const Row kLateRows[] = {
    {&SR::hotdogBread1, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 590, 465, Sc::Min, 0.65f, 0.5f, kClear},
    {&SR::dummy11_C, "Dummy_1_1.png", nullptr, 200, At::Plain, 720, 390, Sc::Min, 1, kSame, kClear},
    {&SR::dummyChamcho, "Dummy_chamcho.png", nullptr, 200, At::Bowl, 550, 390, Sc::Min, 1, kSame, kClear},
    {&SR::dummy11_B, "Dummy_1_1.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1, kSame, kClear},
    {&SR::hotDogOnionCooked2, "HotDog_onion_cooked_2.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1.3f, kSame, kClear},
    {&SR::hand, "Hand.png", nullptr, 50000000, At::Plain, 800, 235, Sc::Min, 1, kSame, kHidden},
    {&SR::loddigBg, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
    {&SR::splshTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// The bite spots over the finished dish, eat_B ... eat_V (bowl points).
const Vec2 kBiteSpots[21] = {
    {404, 330}, {476, 377}, {486, 319}, {554, 385}, {558, 331}, {625, 383}, {629, 333},
    {705, 391}, {697, 331}, {406, 379}, {374, 330}, {767, 385}, {771, 335}, {452, 421},
    {528, 421}, {607, 421}, {693, 421}, {452, 286}, {528, 286}, {607, 286}, {693, 286},
};

}  // namespace

// Set-up runs in a fixed order: the style goes to the shared recipe set-up, the step state gets
// its starting values, BuildNodes fills the sprite members, and the call that starts the first act
// comes last. A false return means the shared set-up failed, and in that case neither the step
// state nor any node of this scene has been touched.
bool SpringRoll::init() {
    // Fields not assigned below keep the defaults of RecipeStyle. All the assignments stand before
    // initRecipe because that call is the one that receives the style.
    recipe::RecipeStyle style;
    style.bowl = recipe::kBowlLiftWidthOrHeight;
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    style.particleLifetime = 2.5f;
    // The rule it shares with the Szechwan scenes: short bursts in steps 4 and 6,
    // the seasoning bowl's vinegar and corn flour; the spring roll never stands at them.
    style.shortParticleSteps = {4, 6};
    style.marimashalaSquash = false;  // every burst is scaled by scaleMin alone
    style.loadingCoverSeconds = kCoverSeconds;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;
    if (!initRecipe(style)) return false;
    AddTouchSpace(springPan2Oil1, touchPointInPan);
    AddTouchSpace(springStove, touchPointInStove);

    Replay_Index = 143;
    // The step has to be in place before CallAllItem at the end of init, since that call takes no
    // argument and has to find the starting step in the members.
    stepIndex = kShelfIn;
    // Zero means that nothing is being dragged; PutDown returns to this same value.
    dragItem = 0;
    masalaMixPending = 1;
    springSpoonResetPending = 1;
    // This has to precede AddTutorialHand, because hand is filled by a row of kLateRows, and
    // CallAllItem, because the steps work on the sprites, piece lists and capture hooks made here.
    BuildNodes();
    AddTutorialHand(hand);
    CallAllItem();
    // Success is reported even if a picture could not be loaded. BuildNodes returns nothing and
    // tests sprites one by one, so a sprite member can still be null after a successful init, and
    // code that uses one has to allow for that.
    return true;
}

// Builds the scene in drawing order. Siblings with equal z are drawn in the order they were added,
// so moving a row or a block changes what covers what. The two frame loops and the clock label
// need sprites from kRows, and the piece lists further down copy pointers, so they too must come
// after the tables have been built.
void SpringRoll::BuildNodes() {
    // A node's tag is 0 unless its row gives one.
    auto build = [this](const Row& r) {
        // The tag is written only when PlaceRow gave back a sprite and the row left the tag at -1,
        // which is also the engine's own value for an untagged node. For example, springStoveBT1
        // keeps the 1 from its row, while springStoveBT2, whose row names no tag, gets 0. A row
        // therefore cannot ask for a tag of -1, as it would become 0.
        if (Sprite* sprite = recipe::layout::PlaceRow(*this, r); sprite && r.look.tag == -1) sprite->setTag(0);
    };
    // Rows name their parent through a member pointer, so the parent's row has to come earlier:
    // hotDogBowl111_C stands before newSoupBowlCarrot, and springPan2Oil1 before the first
    // vegetable piece. Order also settles overlaps: hotDogBowl111_C and hotDogBowl211_C share a
    // spot and z 0, so the second, built later, lies in front.
    for (const Row& r : kRows) build(r);

    // Both frame animations run from the start on their hidden sprites.
    if (noodlesSoySouce1)
        noodlesSoySouce1->runAction(RepeatForever::create(
            Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    // Hiding a node does not pause its actions, so the loop keeps turning unseen. A step only has
    // to make the sprite visible or hide it again; it need not start or stop the animation, and
    // the sprite may appear on either frame. The null test covers a picture that failed to load.
    if (springStove1)
        springStove1->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));

    // A size of 0 by 0 sets no fixed box, so the label takes its size from its text.
    timerLabel = Label::createWithTTF("00:00", kFont, kFontSize, Size(0, 0), TextHAlign::Center);
    if (timerLabel && timer) {
        // The point is in the clock picture's own space, measured from its lower left corner, so
        // the digits stay in place on the clock wherever it is put and however it is scaled.
        timerLabel->setPosition({65, 30});
        // The label is hidden in its own right, in addition to the clock, whose row is hidden too.
        // Making only the clock visible brings up its face without digits; both flags have to be
        // set to show the time.
        timerLabel->setVisible(false);
        // This z orders the label among the children of the clock only. It is not compared with
        // the z of 200 that the clock itself has among its siblings.
        timer->addChild(timerLabel, 202);
    }
    // The counters start at ten seconds, but the label still reads 00:00, because nothing here
    // writes them into it. The text has to be refreshed from the counters before the digits are
    // shown.
    timerSeconds = 10;
    timerMinutes = 0;
    // These rows come after the clock and so lie in front of nodes with the same z of 200. Within
    // the table, loddigBg and splshTitle share z 9999999, and only their order keeps the title in
    // front of its background. The hand, at 50000000, is above both.
    for (const Row& r : kLateRows) build(r);

    CreateEating("Eat.png", 1.0f, -1);
    // The bound is a literal that must match both the size of kBiteSpots and the room in eatSpots.
    // Adding or dropping a spot means changing all of them together. The index ties the two
    // arrays: i = 0 takes the point 404, 330 and fills eatSpots[0].
    for (int i = 0; i < 21; ++i) {
        // With z 100 a spot lies well in front of springDish at 9 and springOnPan_B at 10.
        eatSpots[i] = AddSprite("Eat.png", BowlPoint(kBiteSpots[i].x, kBiteSpots[i].y), scaleMin, 100);
        if (eatSpots[i]) {
            // The spots do not pass through build, so without this line they would keep the
            // engine's tag of -1 instead of getting 0 like most table nodes.
            eatSpots[i]->setTag(1);
            // Opacity 0 draws nothing, yet the sprite still counts as visible and keeps its
            // position and bounding box. Code that asks isVisible therefore gets true for a spot
            // that the player cannot see.
            eatSpots[i]->setOpacity(0);
        }
    }
    // The button waits above the picture: full-screen nodes are centred on 568, 320, which makes
    // the layout 640 high, and 750 is 110 beyond its top edge. It has its full scale already, so
    // bringing it in is a matter of moving it.
    btEatAgain = AddSprite("BT_Eat Again.png", PlainPoint(568, 750), scaleMin, 80);

    // CreateMenu takes no arguments, so these values have to be in the members before the call.
    // With a step of 0 across and -90 upwards they describe a column going down at x 55: 580, 490,
    // 400 and so on.
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();
    isMenuOpen = 0;

    // The backdrop is scaled by scaleX and scaleY separately so that it fills the window whatever
    // its proportions, whereas pictures that must keep their shape use scaleMin. Its z of 20 puts
    // it over the pan and the food but just under the panel, which has 21.
    bgCompleteQuestion = AddSprite("BG_CompleteQuestion.png", WindowCentre(), scaleX, scaleY, 20);
    if (bgCompleteQuestion) {
        // Out of 255, 190 is about three quarters opaque, so the kitchen still shows dimly through
        // the backdrop once it is made visible.
        bgCompleteQuestion->setOpacity(190);
        bgCompleteQuestion->setVisible(false);
    }
    // The panel is kept out of sight by its scale of 0, not by a visibility flag, so showing it
    // means scaling it up. The stove close-up sprites also have z 21; the panel is added later and
    // therefore lies in front of them.
    alertTask = AddSprite("Alert_Task.png", PlainPoint(568, 320), 0, 21);
    instructionLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", kFont, kFontSize, Size(0, 0),
                                           TextHAlign::Center);
    // The label needs no hiding of its own: as a child it takes on the panel's scale and so
    // appears and vanishes with it. Its position is in the panel's space, which keeps the text in
    // place on the panel while it grows.
    if (instructionLabel && alertTask) {
        instructionLabel->setPosition({229, 146});
        alertTask->addChild(instructionLabel, 22);
    }

    // The lists copy the pointers as they are now, so they must be filled after kRows has been
    // built; a member assigned later would not show up here, and a sprite that failed to load
    // leaves a null entry. The onions do not follow the table's order: onion1_B, which has its own
    // resting place at 170, 240, is already at index 1. onion8 is not part of the group.
    onionPieces = {onion1, onion1_B, onion2, onion3, onion4, onion4_B, onion5, onion5_B, onion5_C,
                   onion6, onion7, onion7_B, onion2_B, onion4_C};
    // The order here is the table's. Entries 0 to 9 all start at the one point 170, 288, and
    // entries 10 to 19, the _C and _D sprites, are spread over the pan, so an index also tells
    // which half a piece belongs to. verivCabbage6 is left out and has to be handled by itself.
    cabbagePieces = {verivCabbage1,   verivCabbage2,   verivCabbage3,   verivCabbage4,   verivCabbage5,
                     verivCabbage1_B, verivCabbage2_B, verivCabbage3_B, verivCabbage4_B, verivCabbage5_B,
                     verivCabbage1_C, verivCabbage2_C, verivCabbage3_C, verivCabbage4_C, verivCabbage5_C,
                     verivCabbage1_D, verivCabbage2_D, verivCabbage3_D, verivCabbage4_D, verivCabbage5_D};
    // The split is the same as for the cabbage: the first ten start at x 170 and y 288, except
    // newSoupBowlCarrot1_D at y 280, and the last ten, from newSoupBowlCarrot1_K on, are spread
    // over the pan.
    carrotPieces = {newSoupBowlCarrot1,   newSoupBowlCarrot1_B, newSoupBowlCarrot1_C, newSoupBowlCarrot1_D,
                    newSoupBowlCarrot1_E, newSoupBowlCarrot1_F, newSoupBowlCarrot1_G, newSoupBowlCarrot1_H,
                    newSoupBowlCarrot1_I, newSoupBowlCarrot1_J, newSoupBowlCarrot1_K, newSoupBowlCarrot1_L,
                    newSoupBowlCarrot1_M, newSoupBowlCarrot1_N, newSoupBowlCarrot1_O, newSoupBowlCarrot1_P,
                    newSoupBowlCarrot1_Q, newSoupBowlCarrot1_R, newSoupBowlCarrot1_S, newSoupBowlCarrot1_T};
    // There are ten entries here, so the split falls at index 5: the first five start at 170, 288
    // and the rest, from verivCapsicum3_B on, have places of their own.
    capsicumPieces = {verivCapsicum3,   verivCapsicum4,   verivCapsicum5,   verivCapsicum5_B, verivCapsicum5_C,
                      verivCapsicum3_B, verivCapsicum4_B, verivCapsicum5_D, verivCapsicum5_E, verivCapsicum5_F};

    // Nothing is drawn during set-up. The lambda is only stored, and it reads the sprite members
    // through this when it is called, so it sees the state the nodes have at that moment. The
    // names run from back to front for the food: background, dish, then the rolls.
    captureBody = [this] {
        CaptureDraw({bg1, springDish, springOnPan_B, shareButton, likeButton, musicButton, backButton, settingsButton});
    };
    // From now on the rolls are seen only in the captured picture, which the bites erase.
    captureAfter = [this] {
        // The rolls may be hidden only once the picture has been taken, or they would be missing
        // from it. Left visible, the live sprite would show through wherever a bite erases the
        // picture.
        if (springOnPan_B) springOnPan_B->setVisible(false);
        // The flag is set even when springOnPan_B is null, so it records that the capture has
        // happened, not that a sprite was hidden.
        dishCaptured = true;
    };
}

// Joins the four groups into a new list, in the order onions, cabbage, carrots, capsicum. As
// filled by BuildNodes that is 14 + 20 + 20 + 10 = 64 entries, with the first cabbage piece at
// index 14, the first carrot at 34 and the first capsicum at 54. Before BuildNodes has run the
// result is empty. The sprites are shared, not copied, and an entry can be null, so callers have
// to test each one; changing the returned list leaves the groups as they are.
std::vector<Sprite*> SpringRoll::allPieces() const {
    std::vector<Sprite*> all;
    // The loop goes over the addresses of the groups, so no group is copied just to be read.
    for (const auto* v : {&onionPieces, &cabbagePieces, &carrotPieces, &capsicumPieces})
        all.insert(all.end(), v->begin(), v->end());
    return all;
}

// Ends a drag by clearing both records of it, the item number and the held tool. They have to be
// cleared together, or one would still report something in the hand. The body itself neither moves
// nor hides a sprite, so a caller that wants the tool back in its place has to see to that
// separately.
void SpringRoll::PutDown() {
    dragItem = 0;
    HoldTool(nullptr);
}

