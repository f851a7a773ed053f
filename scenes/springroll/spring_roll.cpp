// SpringRoll set-up: every node of every stage is built here from the layout
// table, hidden, transparent, at scale 0 or parked off the screen until its
// step brings it in; the last act starts the shelf.
#include "scenes/springroll/spring_roll.h"

#include "scenes/springroll/spring_roll_layout.h"
#include "shell/scene_manager.h"

using namespace wok;
using namespace springroll;

namespace {

using SR = SpringRoll;
using F = Sprite* SpringRoll::*;

enum class P { Bowl, Layout, Centre, Local };  // how a row's point reaches the window
enum class K { Min, Abs, Win };                // scale: times scaleMin, as is, or window-wide

struct Row {
    F field;
    const char* picture;
    F parent;  // null: the layer
    int z;
    P pos;
    float x, y;
    K scale;
    float kx, ky;
    float ax = -1, ay = -1;  // anchor, when given
    float rotation = 0;
    int tag = 0;
    int opacity = 255;
    bool visible = true;
};

constexpr float R = kShift + 1400;   // 1650: the shelf's park right of the screen
constexpr float R2 = kShift + 1500;  // 1750
constexpr float R3 = kShift + 2000;  // 2250

// The layout table, in the order of creation.
const Row kRows[] = {
    {&SR::bg1, "BG_1.png", nullptr, 0, P::Centre, 0, 0, K::Win, 1, 1},
    {&SR::bg2, "BG_2.png", nullptr, 0, P::Layout, 568, 1000, K::Win, 1, 1, -1, -1, 0, 0, 255, false},
    // ingredient bowls and the oil bottle, parked right of the screen
    {&SR::hotDogBowl111_C, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 460, K::Min, 1, 1},
    {&SR::newSoupBowlCarrot, "New_Soup_Bowl_Carrot.png", &SR::hotDogBowl111_C, 0, P::Local, 28, 75, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211_C, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 460, K::Min, 1, 1},
    {&SR::hotDogBowl111_G, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 150, K::Min, 1, 1},
    {&SR::hotDogBowlPaprika, "HotDog_Bowl_Paprika.png", &SR::hotDogBowl111_G, 0, P::Local, 15, 85, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211_G, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 150, K::Min, 1, 1},
    {&SR::hotDogBowl111, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 360, K::Min, 1, 1},
    {&SR::pastaBowlGaramMasala, "Pasta_Bowl_Garam_masala.png", &SR::hotDogBowl111, 0, P::Local, 15, 80, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 360, K::Min, 1, 1},
    {&SR::hotDogBowl111_D, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 250, K::Min, 1, 1},
    {&SR::pastaBowlSouce, "Pasta_Bowl_souce.png", &SR::hotDogBowl111_D, 0, P::Local, 115, 90, K::Abs, 1, 1},
    {&SR::hotDogBowl211_D, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 250, K::Min, 1, 1},
    {&SR::hotDogBowl111_B, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 460, K::Min, 1, 1},
    {&SR::springRollBowlSoySouce, "Spring_roll_Bowl_Soy_Souce.png", &SR::hotDogBowl111_B, 0, P::Local, 115, 90, K::Abs, 1, 1, -1, -1, 0, 0, 0},
    {&SR::hotDogBowl211_B, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 460, K::Min, 1, 1},
    {&SR::noodlesSoySouce1, "Noodles_Soy_Souce1.png", &SR::hotDogBowl111_B, 10, P::Local, -88, 253, K::Abs, 1, 1, -1, -1, 60, 0, 255, false},
    {&SR::oil, "Oil.png", nullptr, 0, P::Layout, R, 400, K::Min, 1, 1},
    // next buttons
    {&SR::btNextScreen, "BT_Next_Screen.png", nullptr, 500, P::Layout, 1095, 200, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::btNextScreen_B, "BT_Next_Screen.png", nullptr, 500, P::Layout, 1095, 200, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    // dough: flour bowl, water cup, whisk
    {&SR::springRollMixFlourBowl, "Spring_roll_Mix_Flour_Bowl.png", nullptr, 0, P::Bowl, R, 300, K::Min, 1, 1, -1, -1, 0, 0, 200},
    {&SR::flourPan, "Flour_pan.png", &SR::springRollMixFlourBowl, 0, P::Local, 230, 145, K::Abs, 0, 0},
    {&SR::springRollMix1, "Spring_roll_Mix_1.png", nullptr, 0, P::Bowl, 550, 306, K::Abs, 0, 0},
    {&SR::springRollMixFlourBowl2, "Spring_roll_Mix_Flour_Bowl2.png", nullptr, 5, P::Bowl, R, 300, K::Min, 1, 1},
    {&SR::pastaBowlChatMasala, "Pasta_Bowl_Chat_Masala.png", nullptr, 0, P::Bowl, R, 400, K::Min, 1, 1},
    {&SR::useTool1, "Use_tool1.png", nullptr, 6, P::Bowl, R, 360, K::Min, 0.8f, 0.8f, -1, -1, -25},
    {&SR::cup20, "cup2_0.png", nullptr, 5, P::Layout, R2, 255, K::Min, 1, 1},
    {&SR::cup2Water, "cup2_water.png", &SR::cup20, 0, P::Local, 70, 109, K::Abs, 1, 1},
    {&SR::cup21, "cup2_1.png", nullptr, 5, P::Layout, R2, 255, K::Min, 1, 1},
    {&SR::water1, "water1.png", &SR::cup21, 6, P::Local, -89, 190, K::Abs, 1, 1, -1, -1, 80, 0, 255, false},
    {&SR::useTool1_C, "Use_tool1.png", nullptr, 20, P::Layout, R2, 314, K::Min, 0.75f, 0.75f, -1, -1, 0, 1},
    {&SR::pastaPanFialPasta1, "Pasta_Pan_Fial_Pasta1.png", nullptr, 9, P::Layout, 950, 190, K::Abs, 0, 0},
    // stove, pan and oil bottle
    {&SR::springStove, "Spring_Stove.png", nullptr, 0, P::Bowl, -300, 355, K::Min, 1, 1},
    {&SR::springStove1, "Spring_Stove1.png", &SR::springStove, 0, P::Local, 168, 190, K::Abs, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::springStoveBT1, "Spring_Stove_BT1.png", &SR::springStove, 0, P::Local, 169, 40, K::Abs, 0.35f, 0.35f, -1, -1, 0, 1},
    {&SR::springStoveBT2, "Spring_Stove_BT2.png", &SR::springStove, 0, P::Local, 169, 40, K::Abs, 0.35f, 0.35f},
    {&SR::springStoveBg, "Spring_Stove_Bg.png", nullptr, 21, P::Bowl, 568, 320, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::springStoveBT1_B, "Spring_Stove_BT1.png", nullptr, 21, P::Bowl, 568, 320, K::Min, 1, 1, -1, -1, 0, 1, 255, false},
    {&SR::springStoveBT2_B, "Spring_Stove_BT2.png", nullptr, 21, P::Bowl, 568, 320, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::springPan2, "Spring_Pan_2.png", nullptr, 0, P::Bowl, -564, 359, K::Min, 0.9f, 0.9f},
    {&SR::springPan2Oil1, "Spring_Pan_2_Oil1.png", nullptr, 4, P::Bowl, 564, 361, K::Abs, 0, 0, -1, -1, 0, 0, 100},
    {&SR::oil_B, "Oil.png", nullptr, 8, P::Bowl, R, 278, K::Min, 1, 1},
    {&SR::burgerOilAni01, "burger_oil_ani_01.png", &SR::oil_B, 5, P::Local, -15, 267, K::Abs, 1, 1, -1, -1, 80, 0, 255, false},
#define PIECE(f, pic, x, y, s) {&SR::f, pic, &SR::springPan2Oil1, 10, P::Local, x, y, K::Abs, s, s, -1, -1, 0, 0, 255, false}
    PIECE(verivCabbage1, "Veriv_cabbage1.png", 170, 288, 1.2f), PIECE(verivCabbage2, "Veriv_cabbage2.png", 170, 288, 1.2f),
    PIECE(verivCabbage3, "Veriv_cabbage3.png", 170, 288, 1.2f), PIECE(verivCabbage4, "Veriv_cabbage4.png", 170, 288, 1.2f),
    PIECE(verivCabbage5, "Veriv_cabbage5.png", 170, 288, 1.2f),
    PIECE(verivCabbage1_B, "Veriv_cabbage1.png", 170, 288, 1.2f), PIECE(verivCabbage2_B, "Veriv_cabbage2.png", 170, 288, 1.2f),
    PIECE(verivCabbage3_B, "Veriv_cabbage3.png", 170, 288, 1.2f), PIECE(verivCabbage4_B, "Veriv_cabbage4.png", 170, 288, 1.2f),
    PIECE(verivCabbage5_B, "Veriv_cabbage5.png", 170, 288, 1.2f),
    PIECE(verivCabbage1_C, "Veriv_cabbage1.png", 170, 260, 1.2f), PIECE(verivCabbage2_C, "Veriv_cabbage2.png", 240, 200, 1.2f),
    PIECE(verivCabbage3_C, "Veriv_cabbage3.png", 260, 80, 1.2f), PIECE(verivCabbage4_C, "Veriv_cabbage4.png", 170, 5, 1.2f),
    PIECE(verivCabbage5_C, "Veriv_cabbage5.png", 60, 40, 1.2f),
    PIECE(verivCabbage1_D, "Veriv_cabbage1.png", 20, 100, 1.2f), PIECE(verivCabbage2_D, "Veriv_cabbage2.png", 25, 200, 1.2f),
    PIECE(verivCabbage3_D, "Veriv_cabbage3.png", 70, 250, 1.2f), PIECE(verivCabbage4_D, "Veriv_cabbage4.png", 170, 150, 1.2f),
    PIECE(verivCabbage5_D, "Veriv_cabbage5.png", 170, 100, 1.2f),
    {&SR::hotDogBowl111_H, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 225, K::Min, 1, 1},
    {&SR::newSoupBowlCarrot_B, "New_Soup_Bowl_Carrot.png", &SR::hotDogBowl111_H, 0, P::Local, 28, 75, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211_H, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 225, K::Min, 1, 1},
    PIECE(newSoupBowlCarrot1, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.85f),
    PIECE(newSoupBowlCarrot1_B, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.65f),
    PIECE(newSoupBowlCarrot1_C, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.6f),
    PIECE(newSoupBowlCarrot1_D, "New_Soup_Bowl_Carrot1.png", 170, 280, 0.6f),
    PIECE(newSoupBowlCarrot1_E, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.65f),
    PIECE(newSoupBowlCarrot1_F, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.7f),
    PIECE(newSoupBowlCarrot1_G, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.75f),
    PIECE(newSoupBowlCarrot1_H, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.8f),
    PIECE(newSoupBowlCarrot1_I, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.85f),
    PIECE(newSoupBowlCarrot1_J, "New_Soup_Bowl_Carrot1.png", 170, 288, 0.8f),
    PIECE(newSoupBowlCarrot1_K, "New_Soup_Bowl_Carrot1.png", 210, 230, 0.75f),
    PIECE(newSoupBowlCarrot1_L, "New_Soup_Bowl_Carrot1.png", 250, 170, 0.7f),
    PIECE(newSoupBowlCarrot1_M, "New_Soup_Bowl_Carrot1.png", 220, 50, 0.65f),
    PIECE(newSoupBowlCarrot1_N, "New_Soup_Bowl_Carrot1.png", 130, 20, 0.6f),
    PIECE(newSoupBowlCarrot1_O, "New_Soup_Bowl_Carrot1.png", 30, 70, 0.85f),
    PIECE(newSoupBowlCarrot1_P, "New_Soup_Bowl_Carrot1.png", 40, 220, 0.8f),
    PIECE(newSoupBowlCarrot1_Q, "New_Soup_Bowl_Carrot1.png", 130, 260, 0.75f),
    PIECE(newSoupBowlCarrot1_R, "New_Soup_Bowl_Carrot1.png", 130, 140, 0.7f),
    PIECE(newSoupBowlCarrot1_S, "New_Soup_Bowl_Carrot1.png", 70, 80, 0.65f),
    PIECE(newSoupBowlCarrot1_T, "New_Soup_Bowl_Carrot1.png", 210, 120, 0.6f),
    {&SR::hotDogBowl111_E, "Hot_Dog_Bowl111.png", nullptr, 0, P::Layout, R, 150, K::Min, 1, 1},
    {&SR::newpastaGreenChili, "Newpasta_green_chili.png", &SR::hotDogBowl111_E, 0, P::Local, 0, 86, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211_E, "Hot_Dog_Bowl211.png", nullptr, 0, P::Layout, R, 150, K::Min, 1, 1},
    PIECE(verivCapsicum3, "Veriv_capsicum3.png", 170, 288, 1), PIECE(verivCapsicum4, "Veriv_capsicum4.png", 170, 288, 1),
    PIECE(verivCapsicum5, "Veriv_capsicum5.png", 170, 288, 1), PIECE(verivCapsicum5_B, "Veriv_capsicum5.png", 170, 288, 1),
    PIECE(verivCapsicum5_C, "Veriv_capsicum5.png", 170, 288, 1), PIECE(verivCapsicum3_B, "Veriv_capsicum3.png", 160, 140, 1),
    PIECE(verivCapsicum4_B, "Veriv_capsicum4.png", 100, 140, 1), PIECE(verivCapsicum5_D, "Veriv_capsicum5.png", 230, 100, 1),
    PIECE(verivCapsicum5_E, "Veriv_capsicum5.png", 210, 190, 1), PIECE(verivCapsicum5_F, "Veriv_capsicum5.png", 100, 240, 1),
    {&SR::hotDogBowl111_F, "Hot_Dog_Bowl111.png", nullptr, 2, P::Layout, R, 250, K::Min, 1, 1},
    {&SR::pastaBowlOnion, "Pasta_Bowl_onion.png", &SR::hotDogBowl111_F, 0, P::Local, 24, 95, K::Abs, 1, 1, 0, 0.5f},
    {&SR::hotDogBowl211_F, "Hot_Dog_Bowl211.png", nullptr, 2, P::Layout, R, 250, K::Min, 1, 1},
    {&SR::onion1, "Onion_1.png", &SR::springPan2Oil1, 10, P::Local, 170, 288, K::Abs, 1, 1, -1, -1, 0, 1, 255, false},
    PIECE(onion2, "Onion_2.png", 170, 288, 1), PIECE(onion3, "Onion_3.png", 170, 288, 1),
    PIECE(onion4, "Onion_4.png", 170, 288, 1), PIECE(onion5, "Onion_5.png", 170, 288, 1),
    PIECE(onion5_B, "Onion_5.png", 170, 288, 1), PIECE(onion7, "Onion_7.png", 170, 288, 1),
    PIECE(onion6, "Onion_6.png", 170, 288, 1), PIECE(onion4_B, "Onion_4.png", 170, 288, 1),
    PIECE(onion7_B, "Onion_7.png", 170, 288, 1), PIECE(onion1_B, "Onion_1.png", 170, 240, 1),
    PIECE(onion5_C, "Onion_5.png", 80, 220, 1), PIECE(onion2_B, "Onion_2.png", 40, 120, 1),
    PIECE(onion4_C, "Onion_4.png", 250, 120, 1),
    {&SR::carrotFry7, "carrot_Fry_7.png", &SR::springPan2Oil1, 9, P::Local, 140, 135, K::Abs, 1, 1, -1, -1, 0, 0, 255, false},
    PIECE(verivCabbage6, "Veriv_cabbage6.png", 200, 130, 1), PIECE(onion8, "Onion_8.png", 100, 130, 1),
#undef PIECE
    {&SR::fialMIxMasala1, "Fial_MIx_Masala1.png", &SR::springPan2Oil1, 11, P::Local, 130, 130, K::Abs, 1, 1, -1, -1, 0, 0, 0},
    // spoons, sauces, seasoning and filling
    {&SR::spoon1, "Spoon1.png", nullptr, 12, P::Bowl, R, 318, K::Min, 0.7f, 0.7f, 0.9f, 0.9f},
    {&SR::spoonSpouce1, "Spoon_Spouce1.png", &SR::spoon1, 12, P::Local, 0, 15, K::Abs, 1, 1, 0, 0.1f, 0, 0, 255, false},
    {&SR::souceSoyDhar1Chilli, "Souce_Soy_Dhar_1Chilli.png", &SR::hotDogBowl111_D, 0, P::Local, -15, 280, K::Abs, 1, 1, -1, -1, 90, 0, 255, false},
    {&SR::panTomatoSauce, "Pan_Tomato_sauce.png", nullptr, 10, P::Bowl, 567, 337, K::Abs, 0, 0},
    {&SR::panSoyaSauce, "Pan_Soya_sauce.png", nullptr, 11, P::Bowl, 567, 350, K::Abs, 0, 0},
    {&SR::soupPepper, "Soup_pepper.png", nullptr, 11, P::Bowl, 567, 350, K::Abs, 0, 0},
    {&SR::springSpoon, "Spring_Spoon.png", nullptr, 12, P::Bowl, R, 480, K::Min, 0.8f, 0.8f, 0.9f, 0.9f},
    {&SR::springSpoon1, "Spring_Spoon1.png", &SR::springSpoon, 12, P::Local, 0, 0, K::Abs, 0, 0, 0, 0},
    {&SR::springOnPan, "Spring_on_Pan.png", nullptr, 10, P::Bowl, 520, 355, K::Abs, 0, 0},
    {&SR::springDish, "Spring_Dish.png", nullptr, 9, P::Bowl, R, 355, K::Min, 1, 1},
    {&SR::springOnPan_B, "Spring_on_Pan.png", nullptr, 10, P::Bowl, 520, 355, K::Abs, 0, 0},
    {&SR::bubble1, "Bubble_1.png", nullptr, 11, P::Bowl, 520, 355, K::Min, 0.7f, 0.7f, -1, -1, 0, 0, 255, false},
    {&SR::springTool1, "Spring_Tool1.png", nullptr, 11, P::Bowl, R, 369, K::Min, 0.8f, 0.8f},
    {&SR::springTool2, "Spring_Tool2.png", &SR::springTool1, 9, P::Local, 180, 80, K::Abs, 1, 1},
    {&SR::springCloth, "SpringCloth.png", nullptr, 9, P::Bowl, R3, 353, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::carrotFry32Masala, "carrot_Fry_3_2_Masala.png", nullptr, 11, P::Bowl, 516, 343, K::Abs, 0, 0, -1, -1, 0, 0, 255, false},
    {&SR::salt, "Salt.png", nullptr, 10, P::Bowl, R, 260, K::Min, 1, 1},
    {&SR::soupSalt, "Soup_salt.png", nullptr, 12, P::Bowl, 567, 350, K::Abs, 0, 0},
    // rolling board and wrappers
    {&SR::dummy11, "Dummy_1_1.png", nullptr, 200, P::Bowl, 720, 390, K::Min, 1, 1, -1, -1, 0, 0, 0},
    {&SR::rollingBord, "Rolling_Bord.png", nullptr, 12, P::Bowl, -1000, 280, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::rorring01, "Rorring_01.png", nullptr, 15, P::Bowl, -1000, 330, K::Min, 0.55f, 0.55f},
    {&SR::rollingFlour1, "Rolling_Flour1.png", nullptr, 13, P::Bowl, 971, 495, K::Min, 0.8f, 0.8f, -1, -1, 0, 0, 255, false},
    {&SR::chapatiDish, "Chapati_Dish.png", nullptr, 12, P::Bowl, R3, 490, K::Min, 1, 1},
    {&SR::cmpltMasalBowl, "Cmplt_Masal_Bowl.png", nullptr, 5, P::Bowl, R3, 260, K::Min, 1, 1},
    {&SR::fialMIxMasala2, "Fial_MIx_Masala2.png", nullptr, 6, P::Bowl, R3, 260, K::Abs, 0, 0},
    {&SR::useTool1_B, "Use_tool1.png", nullptr, 20, P::Bowl, R3, 360, K::Min, 0.75f, 0.75f},
    {&SR::masaloOnChmcho, "Masalo_on_Chmcho.png", &SR::useTool1_B, 21, P::Local, 80, 80, K::Abs, 0, 0},
    // frying clock (its label follows)
    {&SR::timer, "Timer.png", nullptr, 200, P::Layout, 100, 192, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
};

// Invisible targets and markers, the hand and the loading cover (created after the clock).
const Row kLateRows[] = {
    {&SR::hotdogBread1, "Hotdog_bread_1.png", nullptr, 200, P::Bowl, 590, 465, K::Min, 0.65f, 0.5f, -1, -1, 0, 0, 0},
    {&SR::dummy11_C, "Dummy_1_1.png", nullptr, 200, P::Layout, 720, 390, K::Min, 1, 1, -1, -1, 0, 0, 0},
    {&SR::dummyChamcho, "Dummy_chamcho.png", nullptr, 200, P::Bowl, 550, 390, K::Min, 1, 1, -1, -1, 0, 0, 0},
    {&SR::dummy11_B, "Dummy_1_1.png", nullptr, 200, P::Layout, 440, 565, K::Min, 1, 1, -1, -1, 0, 0, 0},
    {&SR::hotDogOnionCooked2, "HotDog_onion_cooked_2.png", nullptr, 200, P::Layout, 440, 565, K::Min, 1.3f, 1.3f, -1, -1, 0, 0, 0},
    {&SR::hand, "Hand.png", nullptr, 50000000, P::Layout, 800, 235, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::loddigBg, "Loddig_bg.png", nullptr, 9999999, P::Layout, 568, 320, K::Win, 1, 1, -1, -1, 0, 0, 255, false},
    {&SR::splshTitle, "Splsh_Title.png", nullptr, 9999999, P::Layout, 568, 320, K::Min, 1, 1, -1, -1, 0, 0, 255, false},
};

// The bite spots over the finished dish, eat_B ... eat_V (bowl points).
const Vec2 kBiteSpots[21] = {
    {404, 330}, {476, 377}, {486, 319}, {554, 385}, {558, 331}, {625, 383}, {629, 333},
    {705, 391}, {697, 331}, {406, 379}, {374, 330}, {767, 385}, {771, 335}, {452, 421},
    {528, 421}, {607, 421}, {693, 421}, {452, 286}, {528, 286}, {607, 286}, {693, 286},
};

}  // namespace

bool SpringRoll::init() {
    recipe::RecipeStyle style;
    style.bowl = recipe::kBowlLiftWidthOrHeight;
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    style.particleLifetime = 2.5f;
    style.shortParticleSteps = {4, 6};
    style.loadingCoverSeconds = kCoverSeconds;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;
    if (!initRecipe(style)) return false;
    AddTouchSpace(springPan2Oil1, touchPointInPan);
    AddTouchSpace(springStove, touchPointInStove);

    Replay_Index = 143;
    stepIndex = 500;
    offscreenShift = kShift;
    dragItem = 0;
    masalaMixPending = 1;
    springSpoonResetPending = 1;
    BuildNodes();
    CallAllItem();
    return true;
}

void SpringRoll::BuildNodes() {
    auto build = [this](const Row& r) {
        Vec2 at;
        switch (r.pos) {
            case P::Bowl: at = BowlPoint(r.x, r.y); break;
            case P::Layout: at = PlainPoint(r.x, r.y); break;
            case P::Centre: at = WindowCentre(); break;
            case P::Local: at = Vec2(r.x, r.y); break;
        }
        float sx = r.kx, sy = r.ky;
        if (r.scale == K::Min) sx *= scaleMin, sy *= scaleMin;
        if (r.scale == K::Win) sx = scaleX, sy = scaleY;
        Node* parent = r.parent ? static_cast<Node*>(this->*r.parent) : this;
        Sprite* s = parent ? AddSprite(r.picture, at, sx, sy, r.z, parent) : nullptr;
        this->*r.field = s;
        if (!s) return;
        if (r.ax >= 0) s->setAnchorPoint({r.ax, r.ay});
        s->setRotation(r.rotation);
        s->setTag(r.tag);
        s->setOpacity(uint8_t(r.opacity));
        s->setVisible(r.visible);
    };
    for (const Row& r : kRows) build(r);

    // Both frame animations run from the start on their hidden sprites.
    if (noodlesSoySouce1)
        noodlesSoySouce1->runAction(RepeatForever::create(
            Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    if (springStove1)
        springStove1->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));

    timerLabel = Label::createWithTTF("00:00", kFont, kFontSize, Size(0, 0), TextHAlign::Center);
    if (timerLabel && timer) {
        timerLabel->setPosition({65, 30});
        timerLabel->setVisible(false);
        timer->addChild(timerLabel, 202);
    }
    timerSeconds = 10;
    timerMinutes = 0;
    for (const Row& r : kLateRows) build(r);

    CreateEating("Eat.png", 1.0f, -1);
    for (int i = 0; i < 21; ++i) {
        eatSpots[i] = AddSprite("Eat.png", BowlPoint(kBiteSpots[i].x, kBiteSpots[i].y), scaleMin, 100);
        if (eatSpots[i]) {
            eatSpots[i]->setTag(1);
            eatSpots[i]->setOpacity(0);
        }
    }
    btEatAgain = AddSprite("BT_Eat Again.png", PlainPoint(568, 750), scaleMin, 80);

    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();
    menuOpen = 0;

    bgCompleteQuestion = AddSprite("BG_CompleteQuestion.png", WindowCentre(), scaleX, scaleY, 20);
    if (bgCompleteQuestion) {
        bgCompleteQuestion->setOpacity(190);
        bgCompleteQuestion->setVisible(false);
    }
    alertTask = AddSprite("Alert_Task.png", PlainPoint(568, 320), 0, 21);
    instructionLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", kFont, kFontSize, Size(0, 0),
                                           TextHAlign::Center);
    if (instructionLabel && alertTask) {
        instructionLabel->setPosition({229, 146});
        alertTask->addChild(instructionLabel, 22);
    }

    onionPieces = {onion1, onion1_B, onion2, onion3, onion4, onion4_B, onion5, onion5_B, onion5_C,
                   onion6, onion7, onion7_B, onion2_B, onion4_C};
    cabbagePieces = {verivCabbage1,   verivCabbage2,   verivCabbage3,   verivCabbage4,   verivCabbage5,
                     verivCabbage1_B, verivCabbage2_B, verivCabbage3_B, verivCabbage4_B, verivCabbage5_B,
                     verivCabbage1_C, verivCabbage2_C, verivCabbage3_C, verivCabbage4_C, verivCabbage5_C,
                     verivCabbage1_D, verivCabbage2_D, verivCabbage3_D, verivCabbage4_D, verivCabbage5_D};
    carrotPieces = {newSoupBowlCarrot1,   newSoupBowlCarrot1_B, newSoupBowlCarrot1_C, newSoupBowlCarrot1_D,
                    newSoupBowlCarrot1_E, newSoupBowlCarrot1_F, newSoupBowlCarrot1_G, newSoupBowlCarrot1_H,
                    newSoupBowlCarrot1_I, newSoupBowlCarrot1_J, newSoupBowlCarrot1_K, newSoupBowlCarrot1_L,
                    newSoupBowlCarrot1_M, newSoupBowlCarrot1_N, newSoupBowlCarrot1_O, newSoupBowlCarrot1_P,
                    newSoupBowlCarrot1_Q, newSoupBowlCarrot1_R, newSoupBowlCarrot1_S, newSoupBowlCarrot1_T};
    capsicumPieces = {verivCapsicum3,   verivCapsicum4,   verivCapsicum5,   verivCapsicum5_B, verivCapsicum5_C,
                      verivCapsicum3_B, verivCapsicum4_B, verivCapsicum5_D, verivCapsicum5_E, verivCapsicum5_F};

    captureBody = [this] {
        CaptureDraw({bg1, springDish, springOnPan_B, btShare, btLike, btOnMusic, btBack, btSetting});
    };
    // From now on the rolls are seen only in the captured picture, which the bites erase.
    captureAfter = [this] {
        if (springOnPan_B) springOnPan_B->setVisible(false);
        dishCaptured = true;
    };
}

std::vector<Sprite*> SpringRoll::allPieces() const {
    std::vector<Sprite*> all;
    for (const auto* v : {&onionPieces, &cabbagePieces, &carrotPieces, &capsicumPieces})
        all.insert(all.end(), v->begin(), v->end());
    return all;
}

bool SpringRoll::hit(const Node* n, Vec2 p) const { return n && n->getBoundingBox().containsPoint(p); }

void SpringRoll::Later(float seconds, std::function<void()> fn, const std::string& key) {
    scheduleOnce([fn = std::move(fn)](float) { fn(); }, seconds, key);
}
