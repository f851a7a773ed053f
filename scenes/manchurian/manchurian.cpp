// Manchurian set-up (the object tables), the phase changes with their loading
// cover, the instruction pop-ups and the stove close-up.
#include "scenes/manchurian/manchurian.h"

#include "scenes/common/layout_table.h"
#include "shell/interface_jni.h"

using namespace wok;
using namespace recipe::steps;
using M = Manchurian;

namespace {

using enum M::Step;
using Field = Sprite* Manchurian::*;
using namespace recipe::layout;
using TableRow = recipe::layout::Row<Manchurian>;

// Factors on top of scaleMin, used for the bowls while they wait off the table: BuildTable gives a
// parked vegetable bowl 0.78 * scaleMin and a parked flour bowl 0.75 * scaleMin.
constexpr float kParkedBowlScale = 0.78f, kParkedFlourBowlScale = 0.75f;
// The order matters more than the sizes: the hand lies one below the loading cover, so the cover
// hides it, while the eat-again button and the pop-up panel lie above the cover. The pop-up's dim
// sheet starts at kPopupZ too, but InstructionCall and ButtonAnimation give it lower values.
constexpr int kHandZ = 9999998, kCoverZ = 9999999, kPopupZ = 50000001, kEatAgainZ = 50000000;
constexpr int kHitAreaZ = 200;
constexpr int kPopupDimOpacity = 190;
constexpr float kPopupLead = 0.8f;

// Set-up step 4, first part: the backgrounds and the mixing bowl.
const TableRow kBackgroundRows[] = {
    {&Manchurian::background1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {}},
    {&Manchurian::background2, "BG_2.png", nullptr, 0, At::Plain, 568, 855, Sc::Stretched, 1, kSame, {}},
    {&Manchurian::mixBowl, "Mix_Bowl.png", nullptr, 0, At::Decoration, 468, 355, Sc::Min, 1, kSame, kHidden},
};

// The twelve ingredient bowls: back, contents (child of the back), front rim.
struct BowlRow {
    // Pointers to members, not sprites: a row names the three fields that belong together, and the
    // set-up loops fill or move them through this->*(b.back) and the like.
    Field back, contents, front;
    const char* backPicture;
    const char* contentsPicture;
    // Given in the back sprite's own space and used without DecorPoint or scaleMin, because the
    // contents are a child of the back and take over its place and scale.
    float cx, cy;
    const char* frontPicture;
    // The member that keeps the bowl's table place as a window point. hx and hy are the design
    // point it is worked out from.
    Vec2 Manchurian::*home;
    float hx, hy;
    float parkedScale;
    // 0 means that the tag is left alone. The two flour bowls have 1 here.
    int contentsTag;
};
// The rows are walked three times: to create the sprites, to park them, and to store the home
// points. A new bowl therefore needs one row here and its four members in the class, but no
// further set-up code.
const BowlRow kBowlRows[] = {
    {&Manchurian::carrotBowl, &Manchurian::carrotInBowl, &Manchurian::carrotBowlFront, "Manchurian_Bowl.png",
     "Manchurian_Bowl_Carrot.png", 162, 93, "Manchurian_1Bowl.png", &Manchurian::carrotBowlHome, 220, 550,
     kParkedBowlScale, 0},
    {&Manchurian::cabbageBowl, &Manchurian::cabbageInBowl, &Manchurian::cabbageBowlFront, "Manchurian_Bowl.png",
     "Manchurian_Bowl_Cabbage.png", 162, 93, "Manchurian_1Bowl.png", &Manchurian::cabbageBowlHome, 485, 555,
     kParkedBowlScale, 0},
    {&Manchurian::greenChiliBowl, &Manchurian::greenChiliInBowl, &Manchurian::greenChiliBowlFront,
     "Manchurian_Bowl.png", "Newpasta_green_chili.png", 162, 93, "Manchurian_1Bowl.png",
     &Manchurian::greenChiliBowlHome, 750, 540, kParkedBowlScale, 0},
    {&Manchurian::blackPepperBowl, &Manchurian::blackPepperInBowl, &Manchurian::blackPepperBowlFront,
     "Manchurian_Bowl.png", "Manchurian_Bowl_Black_Pepper.png", 162, 93, "Manchurian_1Bowl.png",
     &Manchurian::blackPepperBowlHome, 1000, 550, kParkedBowlScale, 0},
    {&Manchurian::hariMirchBowl, &Manchurian::hariMirchInBowl, &Manchurian::hariMirchBowlFront,
     "Manchurian_Bowl.png", "Manchurian_Bowl_Hari_mirch.png", 162, 93, "Manchurian_1Bowl.png",
     &Manchurian::hariMirchBowlHome, 130, 400, kParkedBowlScale, 0},
    {&Manchurian::onionBowl, &Manchurian::onionInBowl, &Manchurian::onionBowlFront, "Manchurian_Bowl.png",
     "Manchurian_Bowl_Onion.png", 162, 93, "Manchurian_1Bowl.png", &Manchurian::onionBowlHome, 390, 405,
     kParkedBowlScale, 0},
    {&Manchurian::garlicBowl, &Manchurian::garlicInBowl, &Manchurian::garlicBowlFront, "Manchurian_Bowl.png",
     "Manchurian_Bowl_Garlic.png", 162, 93, "Manchurian_1Bowl.png", &Manchurian::garlicBowlHome, 640, 395,
     kParkedBowlScale, 0},
    {&Manchurian::schezwanSauceBowl, &Manchurian::schezwanSauceInBowl, &Manchurian::schezwanSauceBowlFront,
     "Manchurian_Bowl_Souce1.png", "Manchurian_Bowl_Souce_Schezwan_Sauce.png", 118, 95,
     "Manchurian_Bowl_Souce2.png", &Manchurian::schezwanSauceBowlHome, 930, 405, kParkedBowlScale, 0},
    {&Manchurian::cornFlourBowl, &Manchurian::cornFlourInBowl, &Manchurian::cornFlourBowlFront,
     "Manchurian_Flour_Bowl1.png", "Manchurian_Flour_Bowl_CornFlour.png", 149, 122,
     "Manchurian_Flour_Bowl2.png", &Manchurian::cornFlourBowlHome, 135, 245, kParkedFlourBowlScale, 1},
    {&Manchurian::soySauceBowl, &Manchurian::soySauceInBowl, &Manchurian::soySauceBowlFront,
     "Manchurian_Bowl_Souce1.png", "Manchurian_Bowl_Souce_Soy_Sauce.png", 118, 95, "Manchurian_Bowl_Souce2.png",
     &Manchurian::soySauceBowlHome, 355, 225, kParkedBowlScale, 0},
    {&Manchurian::flourWaterBowl, &Manchurian::flourWaterInBowl, &Manchurian::flourWaterBowlFront,
     "Manchurian_Bowl_Souce1.png", "Manchurian_Bowl_Souce_Flour_Water.png", 118, 95,
     "Manchurian_Bowl_Souce2.png", &Manchurian::flourWaterBowlHome, 570, 245, kParkedBowlScale, 0},
    {&Manchurian::refinedFlourBowl, &Manchurian::refinedFlourInBowl, &Manchurian::refinedFlourBowlFront,
     "Manchurian_Flour_Bowl1.png", "Manchurian_Flour_Bowl_RefineFlour.png", 143, 123,
     "Manchurian_Flour_Bowl2.png", &Manchurian::refinedFlourBowlHome, 797, 210, kParkedFlourBowlScale, 1},
};

// Set-up step 4, the rest: oil, salt, water cup, next button, mixing bowl
// contents and the slurry bowl.
const TableRow kTableRows[] = {
    {&Manchurian::oilBottle, "Manchurian_Oil.png", nullptr, 0, At::Decoration, 997, 310, Sc::Min, 0.8f, kSame, {}},
    {&Manchurian::saltBowl, "Pasta_Bowl_salt.png", nullptr, 0, At::Decoration, 997, 310, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::waterCup, "cup2_0.png", nullptr, 5, At::Decoration, M::kOffstageX, 255, Sc::Min, 1, kSame, {.tag = 1}},
    {&Manchurian::waterInCup, "cup2_water.png", &Manchurian::waterCup, 0, At::Local, 70, 109, Sc::Abs, 1, kSame, {}},
    {&Manchurian::waterCupFront, "cup2_1.png", nullptr, 5, At::Decoration, M::kOffstageX, 255, Sc::Min, 1, kSame, {}},
    {&Manchurian::waterStream, "water1.png", nullptr, 0, At::Decoration, 488, 409, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::nextButton, "BT_Next_Screen.png", nullptr, 0, At::Decoration, 1095, 360, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::mixBowlFront, "DummyMix_Bowl.png", nullptr, 0, At::Decoration, 468, 395, Sc::Min, 1, kSame, {.tag = 1}},
    {&Manchurian::mixedDough, "New_Manchurian_Mix1.png", nullptr, 0, At::Decoration, 569, 377, Sc::Min, 0.85f, kSame, kHidden},
    {&Manchurian::mixCarrot, "Mix_Bowl_Carrot.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 210, Sc::Abs, 0.4f, kSame, kHidden},
    {&Manchurian::mixCabbage, "Mix_Bowl_Cabbage.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 210, Sc::Abs, 0.4f, kSame, kHidden},
    {&Manchurian::mixGreenChili, "NewPasta_Pan_green_chili_pepper.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 210, Sc::Abs, 0.4f, kSame, kHidden},
    {&Manchurian::mixOnion, "Onion_8.png", &Manchurian::mixBowlFront, 0, At::Local, 300, 280, Sc::Abs, 0.4f, kSame, kHidden},
    {&Manchurian::mixCornFlour, "Mix_Bowl_Corflour.png", &Manchurian::mixBowlFront, 0, At::Local, 130, 215, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::mixRefinedFlour, "Mix_Bowl_Refiedflour.png", &Manchurian::mixBowlFront, 0, At::Local, 240, 215, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::mixSalt, "Soup_salt.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 190, Sc::Abs, 0, kSame, {.tag = 1}},
    {&Manchurian::mixGarlic, "Garlic_1.png", &Manchurian::mixBowlFront, 0, At::Local, 214, 210, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixHariMirch, "Manchurian_Pan_Hari_mirch1.png", &Manchurian::mixBowlFront, 0, At::Local, 180, 204, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixGreenOnion, "Green_Onion_1.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 196, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixSoySauce, "Manchurian_Pan_Soy_sauce.png", &Manchurian::mixBowlFront, 0, At::Local, 235, 200, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixSchezwanSauce, "Manchurian_Pan_schezwan_sauce.png", &Manchurian::mixBowlFront, 0, At::Local, 187, 190, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixTomatoSauce, "Manchurian_Pan_Tomato_sauce.png", &Manchurian::mixBowlFront, 0, At::Local, 197, 190, Sc::Abs, 0, kSame, kHidden},
    {&Manchurian::mixGaramMasala, "Pasta_Pan_Garam_Masala.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 210, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::mixSaltB, "Soup_salt.png", &Manchurian::mixBowlFront, 0, At::Local, 210, 200, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::mixWater, "Noodles_Bolw_water1.png", &Manchurian::mixBowlFront, 0, At::Local, 190, 190, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::mixVinegar, "Manchurian_Pan_Vineger.png", &Manchurian::mixBowlFront, 0, At::Local, 180, 180, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::slurryBowl, "Manchurian_Bowl_Souce1.png", nullptr, 0, At::Decoration, -510, 300, Sc::Min, 1, kSame, {}},
    {&Manchurian::slurryFlour, "Mix_Bowl_Corflour.png", &Manchurian::slurryBowl, 0, At::Local, 117, 65, Sc::Abs, 0.3f, kSame, {}},
    {&Manchurian::slurryWater, "Spring_roll_Mix_Water1.png", &Manchurian::slurryBowl, 0, At::Local, 117, 85, Sc::Abs, 0, kSame, {}},
    {&Manchurian::slurryBowlFront, "Manchurian_Bowl_Souce2.png", nullptr, 0, At::Decoration, -510, 300, Sc::Min, 1, kSame, {}},
};

// Set-up step 6: chopped pieces, the spoon, the tray and the dish of dough balls.
const TableRow kBallMakingRows[] = {
    {&Manchurian::capsicum1, "Veriv_capsicum2.png", nullptr, 12, At::Decoration, 556, 471, Sc::Min, 0.8f, kSame, kHidden},
    {&Manchurian::capsicum2, "Veriv_capsicum5.png", nullptr, 12, At::Decoration, 556, 471, Sc::Min, 0.8f, kSame, kHidden},
    {&Manchurian::capsicum3, "Veriv_capsicum2.png", nullptr, 12, At::Decoration, 556, 471, Sc::Min, 0.8f, kSame, kHidden},
    {&Manchurian::capsicum4, "Veriv_capsicum5.png", nullptr, 12, At::Decoration, 556, 471, Sc::Min, 0.8f, kSame, kHidden},
    {&Manchurian::capsicum5, "Veriv_capsicum5.png", nullptr, 12, At::Decoration, 556, 471, Sc::Min, 0.8f, kSame, kHidden},
    {&Manchurian::spoon, "Spoon.png", nullptr, 20, At::Decoration, M::kParkFarX, 175, Sc::Min, 0.7f, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::spoonCornFlour, "Spoon_CornFloar.png", &Manchurian::spoon, 20, At::Local, 80, 80, Sc::Abs, 0, kSame, {}},
    {&Manchurian::trayBoard, "burger_screen4_2.png", nullptr, 0, At::Decoration, 1718, 355, Sc::Min, 1, kSame, {}},
    {&Manchurian::ballDish, "burger_screen5_dish.png", nullptr, 0, At::Decoration, 1718, 355, Sc::Min, 1, kSame, {}},
};

// Set-up step 7: the stove and its close-up.
const TableRow kStoveRows[] = {
    {&Manchurian::stove, "Spring_Stove.png", nullptr, 0, At::Decoration, M::kParkLeftX, 270, Sc::Min, 1, kSame, {}},
    {&Manchurian::stoveFlame, "New_Stove_Agni3.png", &Manchurian::stove, 0, At::Local, 162, 175, Sc::Abs, 1, kSame, kHidden},
    {&Manchurian::stoveKnob, "Spring_Stove_BT1_Emty.png", &Manchurian::stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
    {&Manchurian::stoveKnobOn, "Spring_Stove_BT2.png", &Manchurian::stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, kHidden},
    {&Manchurian::stoveCloseUp, "Spring_Stove_Bg.png", nullptr, 21, At::Decoration, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::closeUpKnob, "Spring_Stove_BT1.png", nullptr, 21, At::Decoration, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
    {&Manchurian::closeUpKnobOn, "Spring_Stove_BT2.png", nullptr, 21, At::Decoration, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// Set-up step 8: the frying pan, streams, dishes, the fried and the dough balls, the tongs.
const TableRow kPanRows[] = {
    {&Manchurian::fryPan, "New_Frechfries_Pan.png", nullptr, 0, At::Decoration, M::kParkLeftX, 359, Sc::Min, 1, kSame, {}},
    {&Manchurian::panOil, "New_pan_oil.png", &Manchurian::fryPan, 0, At::Local, 239, 138, Sc::Abs, 0, kSame, {}},
    {&Manchurian::fryPanFront, "New_Frechfries_Pan1.png", nullptr, 0, At::Decoration, M::kParkLeftX, 359, Sc::Min, 1, kSame, {}},
    {&Manchurian::oilStream, "Noodles_Oil1.png", &Manchurian::oilBottle, 0, At::Local, -70, 215, Sc::Abs, 1, kSame, kHidden},
    {&Manchurian::pourStream, "burger_screen5_dish.png", nullptr, 0, At::Decoration, M::kParkLeftX, 315, Sc::Min, 1, kSame, {}},
    {&Manchurian::friedBallDish, "burger_screen5_dish.png", nullptr, 0, At::Decoration, M::kParkLeftX, 315, Sc::Min, 0.75f, kSame, {}},
    {&Manchurian::finalBowl, "Manchurian_Bowl_1.png", nullptr, 0, At::Decoration, 568, 340, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::finalBowlFood, "Manchurian_Bowl_final1.png", nullptr, 0, At::Decoration, 568, 350, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::finalBowlFront, "Manchurian_Bowl_2.png", nullptr, 0, At::Decoration, 568, 340, Sc::Min, 1, kSame, kHidden},
    {&Manchurian::friedBall6, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 327, 226, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::friedBall5, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 327, 226, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::friedBall4, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 153, 226, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::friedBall1, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 151, 122, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::friedBall2, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 324, 109, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::friedBall3, "Fry_Golla4.png", &Manchurian::friedBallDish, 5000000, At::Local, 236, 199, Sc::Abs, 1.3f, kSame, kHidden},
    {&Manchurian::doughBall1, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::doughBall2, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::doughBall3, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::doughBall4, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::doughBall5, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::doughBall6, "Make_Golla1.png", nullptr, 0, At::Decoration, 220, 355, Sc::Min, 0.65f, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::foodTong1, "food-tong1.png", nullptr, 3, At::Decoration, M::kParkFarX, 320, Sc::Min, 0.85f, kSame, {}},
    {&Manchurian::foodTong0, "food-tong0.png", nullptr, 3, At::Decoration, M::kParkFarX, 320, Sc::Min, 0.85f, kSame, {}},
};

// Set-up step 10: the invisible hit areas and the hand.
const TableRow kHitRows[] = {
    {&Manchurian::dropTarget, "Hotdog_bread_1.png", nullptr, kHitAreaZ, At::Decoration, 468, 545, Sc::Min, 1, kSame, kClear},
    {&Manchurian::touchProbe, "Dummy_1_1.png", nullptr, kHitAreaZ, At::Decoration, 720, 390, Sc::Min, 1.5f, kSame, kClear},
    {&Manchurian::dropTargetSmall, "Dummy_1_1.png", nullptr, kHitAreaZ, At::Decoration, 720, 390, Sc::Min, 1, kSame, kClear},
    {&Manchurian::panTarget, "Dummy_Pam_Images.png", nullptr, kHitAreaZ, At::Decoration, 470, 360, Sc::Min, 1, kSame, {.opacity = 0, .tag = 1}},
    {&Manchurian::tutorialHand, "Hand.png", nullptr, kHandZ, At::Decoration, 800, 235, Sc::Min, 1, kSame, kHidden},
};

// Set-up step 15: the loading cover.
const TableRow kCoverRows[] = {
    {&Manchurian::loadingBackground, "Loddig_bg.png", nullptr, kCoverZ, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
    {&Manchurian::loadingTitle, "Splsh_Title.png", nullptr, kCoverZ, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// The bite spots: spot k and k + 8 share a point; 7, 8, 15 and 16 lie lower in z.
const Vec2 kEatSpotPoints[8] = {{430, 369}, {488, 403}, {569, 415}, {655, 395},
                                {689, 353}, {613, 337}, {550, 359}, {492, 327}};

struct InstructionRow {
    M::Step step;
    const char* text;
};
// A step without a row opens no pop-up. A new row also needs its case in InstructionCall's switch,
// or the pop-up gets an empty closing list and nothing there turns touch back on.
const InstructionRow kInstructions[] = {
    {kBall1Take, "Tapping and make \nmanchurian ball..."},
    {kFryingPopup, "Fry manchurian ball..."},
    {kGravyKnob, "Now make manchurian \nGravy..."},
    {kSlurryCup, "Now mix Water and \ncorn flour"},
    {kServe, "Now ready your \nfavorite manchurian \nand Tap to Eat"},
};

// Taking the table as a reference to an array lets the compiler deduce N, so a table can grow or
// shrink without a count to keep in step.
template <size_t N>
void BuildRows(Manchurian& s, const TableRow (&rows)[N]) {
    // Rows are placed in table order, and a row's parent is a member that stays null until its own
    // row is done. So a parent stands before its children, as waterCup does before waterInCup, and
    // kTableRows must be placed before kPanRows, whose oilStream hangs on oilBottle.
    for (const TableRow& r : rows) recipe::layout::PlaceRow(s, r);
}

}  // namespace

// --- set-up

bool Manchurian::init() {
    // 1-3: base layer, touch listener, scales, praise seed, stepIndex 0.
    recipe::RecipeStyle style;
    style.decoration = recipe::kDecorationLift55;
    style.stav = recipe::RecipeStyle::Stav::Plain;
    // On failure init stops before any sprite is made, so the sprite members are still null then.
    if (!initRecipe(style)) return false;
    AddTouchSpace(stove, touchInStove);
    // The build order is fixed by the parents: the oil bottle made here is the parent of the oil
    // stream that the next call adds.
    BuildTable();                  // 4-5
    BuildBallMakingAndCooking();   // 6-9
    BuildHitAreasAndEating();      // 10-11
    BuildMenuAndPopup();           // 12-13
    BuildEatingSpots();            // 14
    BuildRows(*this, kCoverRows);  // 15-16: the loading cover, up at once
    // Must be 0 before the call below. With stepIndex 0 that call then raises the cover, and the
    // cover's callback enters Ads_LoadingCall a second time; once the flag reads 1, it lowers the
    // cover and CallAllItem opens the first step.
    isLoadingShown = 0;
    Ads_LoadingCall();
    return true;
}

// Creates the bowls at their table places and then gathers them all at one waiting point. The
// table places are not lost: BuildBallMakingAndCooking works them out again from the same rows.
void Manchurian::BuildTable() {
    const float m = scaleMin;
    // 4: backgrounds, bowls, the table's objects.
    BuildRows(*this, kBackgroundRows);
    // For each bowl the back comes first, since the contents need it as their parent. The front
    // rim is added last at the same z, so that the contents show between the two.
    for (const BowlRow& b : kBowlRows) {
        const Vec2 home = DecorPoint(b.hx, b.hy);
        this->*(b.back) = AddSprite(b.backPicture, home, m, 0);
        this->*(b.contents) = AddSprite(b.contentsPicture, Vec2(b.cx, b.cy), 1, 0, this->*(b.back));
        // The check skips contents that could not be created; the tag is set on the flour bowls
        // alone.
        if (b.contentsTag && this->*(b.contents)) (this->*(b.contents))->setTag(b.contentsTag);
        this->*(b.front) = AddSprite(b.frontPicture, home, m, 0);
    }
    BuildRows(*this, kTableRows);
    // The front of the mixing bowl is the parent of the mixed ingredients, so z 5000 lifts them
    // together with it over the table's objects at z 0 and over the chopped pieces (12) and the
    // spoon (20).
    mixBowlFront->setOpacity(255);
    mixBowlFront->setLocalZOrder(5000);
    mixBowlFront->setVisible(true);

    // 5: the bowls wait right of the screen until the recipe brings them.
    carrotBowl->setPosition(DecorPoint(kParkFarX, 550));
    // One window point serves all twelve bowls and the oil bottle, so a bowl's own height on the
    // table plays no part while it waits.
    const Vec2 parked = carrotBowl->getPosition();
    for (const BowlRow& b : kBowlRows) {
        // The contents are left out because they are children of the back and move and shrink with
        // it. The rim is a sprite of its own, so back and front have to be moved and scaled as a
        // pair here and wherever a bowl travels.
        for (Field f : {b.back, b.front}) {
            (this->*f)->setPosition(parked);
            (this->*f)->setScale(b.parkedScale * m);
        }
    }
    // Only the place changes; the bottle keeps the 0.8 scale from its row.
    oilBottle->setPosition(parked);
}

// Runs after BuildTable, because it hangs the oil stream on the bottle and gives the home members
// their values from the bowl table.
void Manchurian::BuildBallMakingAndCooking() {
    // 6-8: ball making, stove, pan and dishes.
    BuildRows(*this, kBallMakingRows);
    spoon->setRotation(30);
    spoonCornFlour->setScale(0, 0);
    BuildRows(*this, kStoveRows);
    // The flame flickers between its two pictures from the start although it is hidden, so showing
    // the sprite is enough to make it burn. ButtonAnimation stops this loop when it changes the
    // flame's pictures.
    stoveFlame->runAction(RepeatForever::create(
        Sequence::create({Frames({"New_Stove_Agni3.png", "New_Stove_Agni4.png"}, 0.3f)})));
    BuildRows(*this, kPanRows);
    // The oil starts at scale 0 from its row, so it can't be seen yet; the opacity of 100 out of
    // 255 keeps it see-through once it has grown.
    panOil->setOpacity(100);
    // The stream is a child of the bottle, so this angle is relative to the bottle and adds to its
    // tilt.
    oilStream->setRotation(30);

    // 9: home positions.
    for (const BowlRow& b : kBowlRows) this->*(b.home) = DecorPoint(b.hx, b.hy);
    // Repeats the design point of the oil bottle's row in kTableRows. A change to one needs the
    // same change to the other, or the bottle's home no longer matches the place in its row.
    oilBottleHome = DecorPoint(997, 310);
}

void Manchurian::BuildHitAreasAndEating() {
    // 10-11: hit areas, hand, eating.
    BuildRows(*this, kHitRows);
    // Has to follow the rows above, which create the hand.
    AddTutorialHand(tutorialHand);
    // Replaces the even scale from the row: full width but 0.7 of the height, which makes the drop
    // area flatter.
    dropTarget->setScale(scaleMin, 0.7f * scaleMin);
    CreateEating("Eat.png", 0.8f, -1);
    // The lambda keeps `this` and reads the sprites when it runs, not here. The bite spots are
    // still null at this point, so it must not run before BuildEatingSpots has filled them.
    captureBody = [this] {
        CaptureDraw({background1});
        // Resets the first set of eight, spots 1 to 8, to the tag they were created with; spots 9
        // to 16 keep whatever tag they have.
        for (int k = 1; k <= 8; ++k) eatSpotN(k)->setTag(1);
        // Listed from back to front, so that the food lies inside the bowl: back, food, rim.
        CaptureDraw({finalBowl, finalBowlFood, finalBowlFront});
    };
    // Takes away the food alone; the back and the rim of the bowl stay as they are.
    captureAfter = [this] { finalBowlFood->setVisible(false); };
}

void Manchurian::BuildMenuAndPopup() {
    // 12-13: the settings drop-down and the instruction pop-up.
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    // The four menu values above are set before this call. With a step of 0 across and -90 down,
    // the places under the first one at (55, 580) would be (55, 490), then (55, 400).
    CreateMenu();
    isMenuOpen = 0;
    // Stretched by scaleX and scaleY separately, so it fills the window whatever its shape;
    // scaleMin would leave bare strips on windows of other proportions.
    popupDim = AddSprite("BG_CompleteQuestion.png", WindowCentre(), scaleX, scaleY, kPopupZ);
    popupDim->setVisible(false);
    popupDim->setOpacity(kPopupDimOpacity);
    // Scale 0 keeps the panel out of sight until a pop-up opens. It stays at kPopupZ, above the
    // dim sheet, when InstructionCall lowers the sheet.
    popupPanel = AddSprite("Alert_Task.png", DecorPoint(568, 320), 0, kPopupZ);
    // This text is just the first filling: InstructionCall hands the label on together with the
    // text of the current step's row.
    popupLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                      TextHAlign::Center);
    // createWithTTF gives null when the font can't be loaded; the panel then stays without a
    // label. The position is in the panel's own space, and as its child the label grows and
    // shrinks with it.
    if (popupLabel) {
        popupLabel->setPosition(229, 146);
        popupLabel->setTextColor(Color3B::WHITE);
        popupPanel->addChild(popupLabel, 0);
    }
}

void Manchurian::BuildEatingSpots() {
    // 14: bite spots and the eat-again button.
    for (int k = 0; k < 16; ++k) {
        // The index counts from 0, while eatSpotN counts from 1. For k = 14, k % 8 is 6, so the
        // spot gets the point (550, 359) and z 10000, and it is reached as eatSpotN(15).
        const Vec2 p = kEatSpotPoints[k % 8];
        const int z = (k % 8 >= 6) ? 10000 : 500000;
        eatSpot[k] = AddSprite("Eat.png", DecorPoint(p.x, p.y), 0.85f * scaleMin, z);
        eatSpot[k]->setTag(1);
        // Made unseen by opacity, not by setVisible(false), so the sprite still counts as visible
        // to code that asks.
        eatSpot[k]->setOpacity(0);
    }
    // The design area is centred on (568, 320), so a height of 750 puts the button above the top
    // edge, where it waits until it is brought in.
    eatAgainButton = AddSprite("BT_Eat Again.png", PlainPoint(568, 750), scaleMin, kEatAgainZ);
}

// Lets loops address the separately named balls by number. The array is filled anew on each call,
// so it gives the current pointers, which are null until the pan rows have been placed.
Sprite* Manchurian::doughBall(int k) const {
    Sprite* const balls[6] = {doughBall1, doughBall2, doughBall3, doughBall4, doughBall5, doughBall6};
    // Counts from 1: k = 1 gives balls[0] and k = 6 gives balls[5], while 0 or 7 gives null
    // instead of reading outside the array.
    return k >= 1 && k <= 6 ? balls[k - 1] : nullptr;
}

// The same numbering as doughBall, so one k means the dough ball and its fried picture alike.
Sprite* Manchurian::friedBall(int k) const {
    Sprite* const balls[6] = {friedBall1, friedBall2, friedBall3, friedBall4, friedBall5, friedBall6};
    return k >= 1 && k <= 6 ? balls[k - 1] : nullptr;
}

// Row k - 1 must hold ball k, because ChangeToFrying reads the dish places by index. The rows form
// a chain: `laid` of one is `take` of the next, so laying ball 1 opens kBall2Take (27), and laying
// ball 6 opens kBallsMade (47). bowlLeft falls from 0.78 to 0 along the way.
const Manchurian::BallSteps Manchurian::kBallSteps[6] = {
    {1, kBall1Take, kBall1ToRolling, kBall1Roll, kBall1ToDish, kBall2Take, {1067, 335}, 0.78f},
    {2, kBall2Take, kBall2ToRolling, kBall2Roll, kBall2ToDish, kBall3Take, {855, 330}, 0.72f},
    {3, kBall3Take, kBall3ToRolling, kBall3Roll, kBall3ToDish, kBall4Take, {1015, 413}, 0.65f},
    {4, kBall4Take, kBall4ToRolling, kBall4Roll, kBall4ToDish, kBall5Take, {905, 413}, 0.57f},
    {5, kBall5Take, kBall5ToRolling, kBall5Roll, kBall5ToDish, kBall6Take, {959, 300}, 0.49f},
    {6, kBall6Take, kBall6ToRolling, kBall6Roll, kBall6ToDish, kBallsMade, {955, 360}, 0},  // the bowl is empty
};

// Leaves `laid` out of the comparison on purpose of the chain: kBall2Take (27) is `laid` in row 1
// and `take` in row 2, and it has to give ball 2. Null comes back for steps outside 23 to 46.
const Manchurian::BallSteps* Manchurian::BallAt(int step) {
    for (const BallSteps& b : kBallSteps)
        if (step == b.take || step == b.toRolling || step == b.roll || step == b.toDish) return &b;
    return nullptr;
}

// --- small shared pieces of the steps

void Manchurian::HideHand() { HandOff(tutorialHand); }

// An x of 150000 design units is so far off that the probe can't overlap a target on the screen
// before the next drag moves it.
void Manchurian::ParkProbe() { touchProbe->setPosition(DecorPoint(kProbeAwayX, 575)); }

// The upper size, 0.65 * scaleMin, is the scale the dough balls are created with, so the pulse
// shrinks a ball and brings it back, never beyond its normal size.
void Manchurian::PulseBall(Sprite* ball) { ball->runAction(Pulse(0.55f * scaleMin, 0.65f * scaleMin, 0.35f)); }

// --- phase changes

void Manchurian::Ads_LoadingCall() {
    // This set-up stands before the check of isLoadingShown, so it runs on both passes, when the
    // cover goes up and when it comes down. That does no harm, because it sets fixed places and
    // visibility and adds nothing up.
    if (stepIndex == kServe) {  // before eating
        HandOff(stoveFlame);
        finalBowl->setPosition(DecorPoint(568, 340));
        finalBowlFood->setPosition(DecorPoint(568, 350));
        finalBowlFront->setPosition(DecorPoint(568, 340));
        for (Sprite* s : {finalBowl, finalBowlFood, finalBowlFront}) s->setVisible(true);
        HandOff(panOil);
        // The second pass: the cover goes and the serving pop-up opens in place of CallAllItem,
        // which the general case at the end uses.
        if (isLoadingShown == 1) {
            LoadingCoverDown(loadingBackground, loadingTitle);
            InstructionCall();
        } else {
            CoverUp();
        }
        return;
    }
    // Reached from the closing of the frying pop-up, with isLoadingShown at 0, so ChangeToFrying
    // runs. That moves stepIndex on to kFryKnob before the cover's callback comes back here, so
    // the second pass skips this branch and ends in the general case below.
    if (stepIndex == kFryingPopup) {  // the six balls are made: frying comes next
        if (isLoadingShown == 1) LoadingCoverDown(loadingBackground, loadingTitle);
        else ChangeToFrying();
        return;
    }
    // The general case, used at the start (kOverview) and for the second pass of the frying change
    // (kFryKnob): the first pass raises the cover, the second lowers it and opens the current
    // step.
    if (isLoadingShown == 1) {
        LoadingCoverDown(loadingBackground, loadingTitle);
        CallAllItem();
    } else {
        CoverUp();
    }
}

void Manchurian::CoverUp() {
    // The callback reads stepIndex when it runs, so the step to be opened behind the cover must be
    // set before this is called or at the latest while the cover is going up.
    LoadingCoverUp(loadingBackground, loadingTitle, [this] { Ads_LoadingCall(); });
}

void Manchurian::ChangeToFrying() {
    // Set first, because the cover's callback chooses its branch by this value. Left at
    // kFryingPopup, the second pass would lower the cover without calling CallAllItem.
    stepIndex = kFryKnob;
    run(mixBowl, {MoveTo::create(0.8f, DecorPoint(kParkLeftX, 355))});
    run(trayBoard, {MoveTo::create(0.8f, DecorPoint(kParkLeftX, 355))});
    stove->setTexture("New_StoveOff.png");
    // The stove starts left of the screen, and its arrival takes 0.5 + 1.2 = 1.7 s. If
    // isLoadingShown is still 1 by then, the arrival leaves touch off.
    stove->setPosition(DecorPoint(kParkLeftX, 355));
    // The stove arrives while the cover is still up; touch waits for the cover.
    ArriveThen(stove, {DelayTime::create(0.5f), MoveTo::create(1.2f, DecorPoint(568, 270)),
                       Call([this] { if (isLoadingShown != 1) TouchEnable(true); })},
               {Call([this] { HandMoveCall(); })});
    InterfaceJNI::IntertialCall();
    // The dish and the balls are put straight into place without a movement, since the cover goes
    // up at the end of this same call.
    ballDish->setPosition(DecorPoint(950, 355));
    ballDish->setScale(0.8f * scaleMin);
    for (int k = 1; k <= 6; ++k) {
        // The places in kBallSteps are design points and fit the dish at (950, 355): ball 1 lies
        // at (1067, 335) and ball 6 at (955, 360). Moving the dish here means moving these points
        // too.
        const Vec2 p = kBallSteps[k - 1].onDish;
        doughBall(k)->setPosition(DecorPoint(p.x, p.y));
    }
    // The balls are created with opacity 0, so this makes sure that all six can be seen, whatever
    // the rolling steps left behind.
    for (int k = 1; k <= 6; ++k) doughBall(k)->setOpacity(255);
    for (int k = 1; k <= 6; ++k) doughBall(k)->setTexture("Make_Golla4.png");
    // Comes last, when stepIndex is already kFryKnob and the dish is laid out.
    CoverUp();
}

void Manchurian::InstructionCall() {
    // Puts the dim sheet back over the scene for each pop-up, since ButtonAnimation may have left
    // it at z 20. At 5000000 it lies over the bite spots but under the hand and the loading cover.
    popupDim->setLocalZOrder(5000000);
    const InstructionRow* row = nullptr;
    for (const InstructionRow& r : kInstructions)
        if (r.step == stepIndex) row = &r;
    // A step without an instruction ends here; apart from the sheet's z nothing has changed.
    if (!row) return;

    // Needed for the closing action below: with the flag still at 1, Ads_LoadingCall would only
    // lower the cover and never reach ChangeToFrying.
    if (stepIndex == kFryingPopup) isLoadingShown = 0;
    // Nearly solid, 250 out of 255 against the usual 190, so hardly anything of the scene shows
    // behind the serving text.
    if (stepIndex == kServe) popupDim->setOpacity(250);

    std::vector<Action*> closing;
    // Each case has to see to touch itself: four of the five steps turn it on in their closing
    // list, and the frying one passes control to the phase change instead.
    switch (stepIndex) {
        case kBall1Take:
        case kSlurryCup: closing = {TouchOn(), Call([this] { HandMoveCall(); })}; break;
        case kFryingPopup:  // touch stays off: the frying phase change turns it on
            closing = {Call([this] { Ads_LoadingCall(); })};
            break;
        case kGravyKnob: closing = {DelayTime::create(0.5f), Call([this] { HandMoveCall(); }), TouchOn()}; break;
        case kServe: closing = {TouchOn(), Call([this] { CaptureState(); })}; break;
        default: break;
    }
    InstructionPopup(popupDim, popupPanel, popupLabel, row->text, kPopupLead, closing);
}

// Works in two calls, told apart by the tag of the small knob on the stove, which is created as 1.
// The first call opens the close-up; the second lights the flame, closes the close-up and moves
// the recipe on. With another tag nothing happens.
void Manchurian::ButtonAnimation() {
    if (stoveKnob->getTag() == 1) {
        // Set at once, so the next call goes to the lighting half. The tag then stays 2, so it is
        // for the caller's step to decide when that half may run.
        stoveKnob->setTag(2);
        stoveCloseUp->setVisible(true);
        // Just under the close-up and its knobs at 21 and over the stove at 0, so the stove is
        // dimmed and the close-up is not.
        popupDim->setLocalZOrder(20);
        popupDim->setVisible(true);
        closeUpKnob->setVisible(true);
        closeUpKnobOn->setVisible(true);
        return;
    }
    if (stoveKnob->getTag() != 2) return;
    // Ends the flicker started at set-up. Without this, two endless loops would set pictures on
    // the same sprite and the old flame would keep flashing in.
    stoveFlame->stopAllActions();
    stoveFlame->setTexture("Spring_Stove1.png");
    // In the stove's own space: the new flame pictures sit a little higher and further right than
    // the first ones at (162, 175).
    stoveFlame->setPosition(168, 190);
    stoveFlame->runAction(
        RepeatForever::create(Sequence::create({Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)})));
    stoveFlame->setVisible(true);
    for (Sprite* s : {stoveCloseUp, popupDim, closeUpKnob, closeUpKnobOn}) s->setVisible(false);
    // Called last, when the flame burns and the close-up is gone, so the next step opens on the
    // plain scene.
    CompleteedTask();
}
