// FriedSalad set-up: the whole cast is built here from the tables below, parked
// off stage, hidden, clear or at scale 0 until its step. The fried rice
// kitchen (stove, boiling pans, board) is built too and never comes on stage.
#include "scenes/salad/fried_salad.h"

#include <string>

using namespace wok;
using namespace recipe::rice_salad;

namespace {

using F = FriedSalad;
constexpr float kPark = FriedSalad::kOffstageX;  // right of the screen
constexpr float kParkNear = 1700;                // offstageShift + 1450
constexpr float kBowl = 0.45f;                   // bowls and fronts, times scaleMin
constexpr Look kHiddenRot(float r) { return {.hidden = true, .rotation = r}; }
constexpr Look kTag1{.tag = 1};
constexpr Look kHiddenTag1{.hidden = true, .tag = 1};

// Backgrounds, the pan and the ingredients. Each bowl is its back part, its
// content (a child of the back) and its front rim, so the content sits between.
const Row<F> kIngredients[] = {
    {&F::bg1, "BG_1.png", nullptr, At::C, 0, 0, Sc::Stretched, 1, kSame, 0, kShown},
    {&F::bg2, "BG_2.png", nullptr, At::M, 568, 855, Sc::Stretched, 1, kSame, 0, kShown},
    {&F::pan, "pan.png", nullptr, At::BC, -500, 320, Sc::Min, 1, kSame, 0, kTag1},
    {&F::eggAnimation0_1, "Egg_Animation_0_1.png", &F::pan, At::L, 148, 105, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::manchurianFlourBowl2, "Manchurian_Flour_Bowl2.png", nullptr, At::BC, -500, 320, Sc::Min, 1, kSame, 0, kShown},
    {&F::pastaPanSalt1, "Pasta_Pan_Salt_1.png", &F::eggAnimation0_1, At::L, 135, 100, Sc::Abs, 0, kSame, 0, kShown},
    {&F::pastaPanGaramMasala1, "Pasta_Pan_Garam_Masala_1.png", &F::eggAnimation0_1, At::L, 135, 100, Sc::Abs, 0, kSame, 0, kShown},
    {&F::cabbageCuttingBowl, "bowl_part.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kTag1},
    {&F::cabbageCutting, "cabbage_cutting.png", &F::cabbageCuttingBowl, At::L, 234, 162, Sc::Abs, 1.05f, kSame, 0, kShown},
    {&F::cabbageCuttingBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::carrotBowl, "bowl_part.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::carrot, "carrot.png", &F::carrotBowl, At::L, 234, 150, Sc::Abs, 2, kSame, 0, kShown},
    {&F::carrotBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::saladOnionBowl, "bowl_part.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::saladOnion, "Salad_onion.png", &F::saladOnionBowl, At::L, 236, 140, Sc::Abs, 1.9f, kSame, 0, kShown},
    {&F::saladOnionBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 460, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::redCabbegeBowl, "bowl_part.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::redCabbege, "red_cabbege.png", &F::redCabbegeBowl, At::L, 234, 140, Sc::Abs, 2, kSame, 0, kShown},
    {&F::redCabbegeBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::mandarinOrangeBowl, "bowl_part.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::mandarinOrange, "mandarin_orange.png", &F::mandarinOrangeBowl, At::L, 228, 131, Sc::Abs, 1.85f, kSame, 0, kShown},
    {&F::mandarinOrangeBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::choppedCilantroBowl, "bowl_part.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::choppedCilantro, "chopped_cilantro.png", &F::choppedCilantroBowl, At::L, 245, 132, Sc::Abs, 2, kSame, 0, kShown},
    {&F::choppedCilantroBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 260, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::riceVinegarBowl, "bowl_part.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::riceVinegar, "rice_vinegar.png", &F::riceVinegarBowl, At::L, 234, 140, Sc::Abs, 2, kSame, 0, kShown},
    {&F::riceVinegarBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::chuiliOilBowl, "bowl_part.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::souceSoyDhar1Chilli, "Souce_Soy_Dhar_1Chilli.png", &F::chuiliOilBowl, At::L, -15, 280, Sc::Abs, 1, kSame, 0, kHiddenRot(90)},
    {&F::chuiliOil, "chuili_oil.png", &F::chuiliOilBowl, At::L, 228, 141, Sc::Abs, 2, kSame, 0, kShown},
    {&F::chuiliOilBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::sesameOilBowl, "bowl_part.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::sesameOil, "sesame_oil.png", &F::sesameOilBowl, At::L, 245, 132, Sc::Abs, 2, kSame, 0, kShown},
    {&F::sesameOilBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::toastedSesameSeedsBowl, "bowl_part.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::toastedSesameSeeds, "toasted_sesame_seeds.png", &F::toastedSesameSeedsBowl, At::L, 245, 132, Sc::Abs, 2, kSame, 0, kShown},
    {&F::toastedSesameSeedsBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowl, kSame, 0, kShown},
    {&F::spoon1, "Spoon1.png", nullptr, At::BC, kPark, 200, Sc::Min, 0.7f, kSame, 0, kTag1},
    {&F::chuiliOil_2, "chuili_oil.png", &F::spoon1, At::L, 65, 30, Sc::Abs, 0.65f, 0.95f, 0, kHiddenRot(-20)},
    {&F::souceSoyDhar1Chilli_2, "Souce_Soy_Dhar_1Chilli.png", &F::spoon1, At::L, 25, -65, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::cup2_0, "cup2_0.png", nullptr, At::BC, kPark, 230, Sc::Min, 1, kSame, 0, kTag1},
    {&F::cup2Water, "cup2_water.png", &F::cup2_0, At::L, 70, 109, Sc::Abs, 1, kSame, 0, kShown},
    {&F::cup2_1, "cup2_1.png", nullptr, At::BC, kPark, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::water1, "water1.png", nullptr, At::BC, 488, 409, Sc::Min, 1, kSame, 0, kHidden},
    {&F::oil, "Oil.png", nullptr, At::BC, kPark, 485, Sc::Min, 1, kSame, 0, kTag1},
    {&F::burgerOilAni01, "burger_oil_ani_01.png", &F::oil, At::L, -15, 267, Sc::Abs, 1, kSame, 0, kHiddenRot(80)},
    {&F::newNoodlesSoySouce, "New_Noodles_Soy_Souce.png", nullptr, At::BC, kPark, 265, Sc::Min, 0.85f, kSame, 200, kShown},
    {&F::noodlesSoySouce1, "Noodles_Soy_Souce1.png", &F::newNoodlesSoySouce, At::L, -95, 253, Sc::Abs, 1, kSame, 0, kHiddenRot(60)},
    {&F::bottleSuger, "Bottle_Suger.png", nullptr, At::BC, kPark, 165, Sc::Min, 1, kSame, 0, kShown},
    {&F::pastaBowlChatMasala1, "Pasta_Bowl_Chat_Masala1.png", nullptr, At::BC, kPark, 445, Sc::Min, 1, kSame, 0, kShown},
    {&F::useTool1, "Use_tool1.png", nullptr, At::BC, kPark, 320, Sc::Min, 0.75f, kSame, 0, kTag1},
    {&F::btNextScreen, "BT_Next_Screen.png", nullptr, At::BC, 1095, 135, Sc::Min, 1, kSame, 0, kHiddenTag1},
    {&F::burgerScreen3Stir, "burger_screen3_stir.png", nullptr, At::BC, kPark, 340, Sc::Min, 1, kSame, 0, {.tag = 1, .rotation = -35}},
};

// The fried rice kitchen: stove with its knob close-up, frying pan, fountain
// pieces, boiling pans and the board (its pieces are added apart).
const Row<F> kKitchen[] = {
    {&F::springStove, "Spring_Stove.png", nullptr, At::BC, -500, 355, Sc::Min, 1, kSame, 0, kShown},
    {&F::springStove1, "Spring_Stove1.png", &F::springStove, At::L, 168, 190, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::springStoveBT1, "Spring_Stove_BT1.png", &F::springStove, At::L, 169, 40, Sc::Abs, 0.35f, kSame, 0, kTag1},
    {&F::springStoveBT2, "Spring_Stove_BT2.png", &F::springStove, At::L, 169, 40, Sc::Abs, 0.35f, kSame, 0, kShown},
    {&F::springStoveBg, "Spring_Stove_Bg.png", nullptr, At::BC, 568, 320, Sc::Min, 1, kSame, 210, kHidden},
    {&F::springStoveBT1_2, "Spring_Stove_BT1.png", nullptr, At::BC, 568, 320, Sc::Min, 1, kSame, 210, kHiddenTag1},
    {&F::springStoveBT2_2, "Spring_Stove_BT2.png", nullptr, At::BC, 568, 320, Sc::Min, 1, kSame, 210, kHidden},
    {&F::panTavi, "panTavi.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::boilRice2, "boil_rice_2.png", &F::panTavi, At::L, 298, 214, Sc::Abs, 1, kSame, 0, kClear},
    {&F::bowlRice, "bowl_rice.png", &F::panTavi, At::L, 298, 214, Sc::Abs, 0, kSame, 0, kShown},
    {&F::omletFried1, "omlet_fried_1.png", &F::panTavi, At::L, 360, 162, Sc::Abs, 0, kSame, 0, kShown},
    {&F::pastaPanOil, "Pasta_Pan_oil.png", &F::panTavi, At::L, 360, 162, Sc::Abs, 0, kSame, 0, {.opacity = 80}},
    {&F::oilThar1, "oil_thar_1.png", &F::manchurianFlourBowl2, At::L, -50, 75, Sc::Abs, 0.55f, kSame, 0, kHiddenRot(50)},
    {&F::riceTukada1, "Rice_Tukada_1.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kTag1},
    {&F::riceTukada2, "Rice_Tukada_2.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada3, "Rice_Tukada_3.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada1_2, "Rice_Tukada_1.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada2_2, "Rice_Tukada_2.png", nullptr, At::BC, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::newNoodlesBoilPan1, "New_Noodles_Boil_pan1.png", nullptr, At::BC, kParkNear, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::noodlesBoilNoodles3, "Noodles_Boil_Noodles3.png", &F::newNoodlesBoilPan1, At::L, 67, 127, Sc::Abs, 0, kSame, 0, kShown},
    {&F::newNoodlesBoilPan2, "New_Noodles_Boil_pan2.png", nullptr, At::BC, kParkNear, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::noodlesSifter1, "Noodles_Sifter1.png", nullptr, At::BC, kParkNear, 300, Sc::Min, 0.95f, kSame, 0, kShown},
    {&F::noodlesBoilNoodles2, "Noodles_Boil_Noodles2.png", &F::noodlesSifter1, At::L, 199, 104, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::noodlesSifter2, "Noodles_Sifter2.png", nullptr, At::BC, kParkNear, 300, Sc::Min, 0.95f, kSame, 0, kShown},
    {&F::rollingBord, "Rolling_Bord.png", nullptr, At::BC, kParkNear, 300, Sc::Min, 1, kSame, 0, kShown},
};

// The pan's layers, one per ingredient; the dressing's first, then the salad's.
const Row<F> kPanLayers[] = {
    {&F::chuiliOilSoup, "chuili_oil_soup.png", &F::pan, At::L, 190, 190, Sc::Abs, 0, kSame, 0, kShown},
    {&F::riceVinegarSoup, "rice_vinegar_soup.png", &F::pan, At::L, 187, 192, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::sesameOilSoup, "sesame_oil_soup.png", &F::pan, At::L, 193, 188, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::toastedSesameSeedsSoup, "toasted_sesame_seeds_soup.png", &F::pan, At::L, 187, 187, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::choppedPan, "chopped_pan.png", &F::pan, At::L, 187, 187, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::soySouceSoup, "soy_souce_soup.png", &F::pan, At::L, 188, 188, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::whiteSoup, "white_soup.png", &F::pan, At::L, 192, 192, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::choppedCilantroSoup, "chopped_cilantro_soup.png", &F::pan, At::L, 193, 193, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::cabbagePan, "cabbage_pan.png", &F::pan, At::L, 193, 187, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::carrotPan, "carrot_pan.png", &F::pan, At::L, 187, 187, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::onionPan, "onion_pan.png", &F::pan, At::L, 193, 187, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::redCabbegePan, "red_cabbege_pan.png", &F::pan, At::L, 191, 187, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::soupPepper, "Soup_pepper.png", &F::pan, At::L, 191, 193, Sc::Abs, 0, kSame, 0, kHidden},
    {&F::choppedPan_2, "chopped_pan.png", &F::pan, At::L, 191, 193, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::choppedCilantroSoup_2, "chopped_cilantro_soup.png", &F::pan, At::L, 191, 193, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::salad5, "Salad_5.png", &F::pan, At::L, 190, 190, Sc::Abs, 1, kSame, 0, {.hidden = true, .opacity = 170}},
    // The flying piece waits far above the window.
    {&F::choppedCilantroSoup_3, "chopped_cilantro_soup.png", nullptr, At::Raw, 293, 21300, Sc::Min, 1, kSame, 0, kShown},
};

// Tutorial hand and the three invisible boxes of the drags.
const Row<F> kHandAndBoxes[] = {
    {&F::hand, "Hand.png", nullptr, At::BC, 800, 235, Sc::Min, 1, kSame, 20000, kHidden},
    {&F::dummy1_1, "Dummy_1_1.png", nullptr, At::BC, 897, 327, Sc::Min, 1, kSame, 0, kClear},
    {&F::dummy1_1_2, "Dummy_1_1.png", nullptr, At::BC, 800, 235, Sc::Min, 1, kSame, 20, kClear},
    {&F::dummy1_1_3, "Dummy_1_1.png", nullptr, At::BC, 573, 330, Sc::Min, 4.5f, 2.5f, 20, kClear},
};

// Covers, pop-up and the dish (the label and the eating set are added apart).
const Row<F> kCovers[] = {
    {&F::loddigBg, "Loddig_bg.png", nullptr, At::M, 568, 320, Sc::Stretched, 1, kSame, 9999999, kHidden},
    {&F::splshTitle, "Splsh_Title.png", nullptr, At::M, 568, 320, Sc::Min, 1, kSame, 9999999, kHidden},
    {&F::backBg, "Back_bg.png", nullptr, At::C, 0, 0, Sc::Stretched, 1, kSame, 200, kHidden},
    {&F::alertTask, "Alert_Task.png", nullptr, At::M, 568, 320, Sc::Abs, 0, kSame, 201, kShown},
};
const Row<F> kDish[] = {
    {&F::showmainDish, "Showmain_Dish.png", nullptr, At::BC, -500, 325, Sc::Min, 1, kSame, 0, kShown},
    {&F::finalSaladDish, "Final_Salad_Dish.png", &F::showmainDish, At::L, 240, 135, Sc::Abs, 0, kSame, 0, kClear},
    {&F::finalSaladDish_2, "Final_Salad_Dish.png", nullptr, At::BC, 568, 320, Sc::Min, 0.9f, kSame, 0, kHidden},
};

// Bite markers over the dish; eat7 and eat8 lie lower in z.
const Vec2 kBitePoints[14] = {{422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400}, {691, 333}, {671, 254},
                              {705, 300}, {450, 265}, {502, 260}, {522, 333}, {575, 383}, {611, 310}, {581, 252}};

// One row of board pieces: pictures "<stem>N.png", added from the last to the first.
template <size_t N>
void buildPieces(FriedSalad& s, std::array<Sprite*, N>& row, const char* stem, Vec2 at, bool hidden, bool ascending) {
    for (int k = 1; k < int(N); ++k) {
        const int n = ascending ? k : int(N) - k;
        Sprite* sp = s.AddSprite(std::string(stem) + std::to_string(n) + ".png", at, s.scaleMin, 0);
        if (sp && hidden) sp->setVisible(false);
        row[size_t(n)] = sp;
    }
}

void loop(Sprite* s, std::vector<std::string> frames, float delay) {
    if (s) s->runAction(RepeatForever::create(recipe::RecipeScene::Frames(frames, delay)));
}

}  // namespace

bool FriedSalad::init() {
    recipe::RecipeStyle look;
    look.cutting = recipe::kCuttingLift100;
    look.decoration = recipe::kDecorationLift90;
    look.stavCentred = true;
    look.particleLifetime = 2.0f;
    look.loadingCoverSeconds = 4.0f;  // 1 s of title growth, then 3 s
    look.starMapping = recipe::RecipeStyle::StarMapping::Cutting;
    if (!initRecipe(look)) return false;
    offstageShift = 250;
    stepIndex = 0;

    buildObjects();
    buildCoversAndEating();
    AddTouchSpace(springStove, stoveTouchLocation);

    CallAllItem();
    return true;
}

void FriedSalad::buildObjects() {
    BuildRows(*this, kIngredients);
    const std::vector<std::string> chilliStream = {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png",
                                                   "Souce_Soy_Dhar_3Chilli.png"};
    loop(souceSoyDhar1Chilli, chilliStream, 0.25f);
    loop(souceSoyDhar1Chilli_2, chilliStream, 0.3f);
    loop(noodlesSoySouce1, {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f);
    BuildRows(*this, kKitchen);
    loop(springStove1, {"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f);
    buildPieces(*this, meatPices, "meat_pices_", BC(kParkNear, 300), false, false);
    buildPieces(*this, meatCut, "meat_cut_", BC(568, 330), true, true);
    buildPieces(*this, onionRice, "onion_Rice_", BC(548, 330), true, false);
    buildPieces(*this, omletTukda, "omlet_tukda_", BC(568, 330), true, false);
    cuttingKnif1 = BuildSprite(*this, nullptr, "Cutting_Knif1.png", At::BC, kParkNear, 300, Sc::Min, 1, 1, 0,
                               {.tag = 1, .rotation = -15});
    BuildRows(*this, kPanLayers);
    BuildRows(*this, kHandAndBoxes);
    CreateMenu();
}

void FriedSalad::buildCoversAndEating() {
    BuildRows(*this, kCovers);
    alertTaskLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                          TextHAlign::Center);
    if (alertTaskLabel && alertTask) {
        alertTaskLabel->setPosition(229, 146);
        alertTaskLabel->setColor(Color3B::WHITE);
        alertTask->addChild(alertTaskLabel, 202);
    }
    BuildRows(*this, kDish);
    std::array<Vec2, 14> points;
    for (int n = 0; n < 14; ++n) points[size_t(n)] = BC(kBitePoints[n].x, kBitePoints[n].y);
    BuildBiteMarkers(*this, eat, points, 0.85f * scaleMin, [](int n) { return n == 7 || n == 8 ? 10000 : 500000; });
    btEatAgain = AddSprite("BT_Eat Again.png", G(568, 750), scaleMin, 50000000);
    CreateEating("Eat.png", 0.65f, -1);

    // The live salad is drawn with the dish, then hidden under the picture that is eaten.
    captureBody = [this] {
        if (finalSaladDish_2) finalSaladDish_2->setVisible(true);
        CaptureDraw({bg1, showmainDish, finalSaladDish_2});
    };
    captureAfter = [this] {
        if (finalSaladDish_2) finalSaladDish_2->setVisible(false);
    };
}
