// FriedRice set-up: the whole cast is built here from the tables below, parked
// off stage, hidden, clear or at scale 0 until its step.
#include "scenes/friedrice/fried_rice.h"

#include <string>

using namespace wok;
using namespace recipe::rice_salad;

namespace {

using F = FriedRice;
constexpr float kPark = FriedRice::kOffstageX;  // right of the screen
constexpr float kParkNear = 1700;               // offstageShift + 1450
constexpr Look kHiddenRot(float r) { return {.hidden = true, .rotation = r}; }
constexpr Look kTag1{.tag = 1};

// Backgrounds, bowls and ingredients; each bowl is its back part, its content
// (a child of the back) and its front rim, so the content sits between the two.
const Row<F> kIngredients[] = {
    {&F::bg1, "BG_1.png", nullptr, At::C, 0, 0, Sc::Stretched, 1, kSame, 0, kShown},
    {&F::bg2, "BG_2.png", nullptr, At::M, 568, 855, Sc::Stretched, 1, kSame, 0, kShown},
    {&F::manchurianFlourBowl1, "Manchurian_Flour_Bowl1.png", nullptr, At::B, -500, 320, Sc::Min, 1, kSame, 0, kTag1},
    {&F::eggAnimation0_1, "Egg_Animation_0_1.png", &F::manchurianFlourBowl1, At::L, 148, 105, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::manchurianFlourBowl2, "Manchurian_Flour_Bowl2.png", nullptr, At::B, -500, 320, Sc::Min, 1, kSame, 0, kShown},
    {&F::pastaPanSalt1, "Pasta_Pan_Salt_1.png", &F::eggAnimation0_1, At::L, 135, 100, Sc::Abs, 0, kSame, 0, kShown},
    {&F::pastaPanGaramMasala1, "Pasta_Pan_Garam_Masala_1.png", &F::eggAnimation0_1, At::L, 135, 100, Sc::Abs, 0, kSame, 0, kShown},
    {&F::eggBowal1Bowl, "bowl_part.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kTag1},
    {&F::eggBowal1, "Egg_Bowal_1.png", &F::eggBowal1Bowl, At::L, 234, 172, Sc::Abs, 1, kSame, 0, kShown},
    {&F::eggBowal1BowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::meatBowalBowl, "bowl_part.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::meatBowal, "Meat_Bowal.png", &F::meatBowalBowl, At::L, 234, 172, Sc::Abs, 1, kSame, 0, kShown},
    {&F::meatBowalBowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::soupBowlOnionBowl, "bowl_part.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::soupBowlOnion, "Soup_Bowl_Onion.png", &F::soupBowlOnionBowl, At::L, 236, 160, Sc::Abs, 1.7f, kSame, 0, kShown},
    {&F::soupBowlOnionBowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 460, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::carrotPeaCornBowl, "bowl_part.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::carrotPeaCorn, "carrot_pea_corn.png", &F::carrotPeaCornBowl, At::L, 234, 150, Sc::Abs, 1, kSame, 0, kShown},
    {&F::carrotPeaCornBowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::boilRiceBowl, "bowl_part.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::boilRice, "boil_rice.png", &F::boilRiceBowl, At::L, 224, 138, Sc::Abs, 1.45f, kSame, 0, kShown},
    {&F::boilRiceBowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::burgerScreen7IconItem3Bowl, "bowl_part.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::burgerScreen7IconItem3, "burger_screen7_icon_item3.png", &F::burgerScreen7IconItem3Bowl, At::L, 245, 142, Sc::Abs, 1.35f, kSame, 0, kShown},
    {&F::burgerScreen7IconItem3BowlFront, "bowl_part_1.png", nullptr, At::B, kPark, 260, Sc::Min, 0.45f, kSame, 0, kShown},
    {&F::cup2_0, "cup2_0.png", nullptr, At::B, kPark, 230, Sc::Min, 1, kSame, 0, kTag1},
    {&F::cup2Water, "cup2_water.png", &F::cup2_0, At::L, 70, 109, Sc::Abs, 1, kSame, 0, kShown},
    {&F::cup2_1, "cup2_1.png", nullptr, At::B, kPark, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::water1, "water1.png", nullptr, At::B, 488, 409, Sc::Min, 1, kSame, 0, kHidden},
    {&F::oil, "Oil.png", nullptr, At::B, kPark, 485, Sc::Min, 1, kSame, 0, kTag1},
    {&F::burgerOilAni01, "burger_oil_ani_01.png", &F::oil, At::L, -15, 267, Sc::Abs, 1, kSame, 0, kHiddenRot(80)},
    {&F::newNoodlesSoySouce, "New_Noodles_Soy_Souce.png", nullptr, At::B, kPark, 265, Sc::Min, 1, kSame, 200, kShown},
    {&F::noodlesSoySouce1, "Noodles_Soy_Souce1.png", &F::newNoodlesSoySouce, At::L, -95, 253, Sc::Abs, 1, kSame, 0, kHiddenRot(60)},
    {&F::salt, "Salt.png", nullptr, At::B, kPark, 165, Sc::Min, 1, kSame, 0, kShown},
    {&F::pastaBowlChatMasala1, "Pasta_Bowl_Chat_Masala1.png", nullptr, At::B, kPark, 445, Sc::Min, 1, kSame, 0, kShown},
    {&F::useTool1, "Use_tool1.png", nullptr, At::B, kPark, 320, Sc::Min, 0.75f, kSame, 0, kTag1},
    {&F::btNextScreen, "BT_Next_Screen.png", nullptr, At::M, 1035, 320, Sc::Min, 1, kSame, 0, {.hidden = true, .tag = 1}},
    {&F::burgerScreen3Stir, "burger_screen3_stir.png", nullptr, At::B, kPark, 340, Sc::Min, 1, kSame, 0, {.tag = 1, .rotation = -35}},
};

// Stove, pan, boiling pans and the chopping board (its pieces are added apart).
const Row<F> kKitchen[] = {
    {&F::springStove, "Spring_Stove.png", nullptr, At::B, -500, 355, Sc::Min, 1, kSame, 0, kShown},
    {&F::springStove1, "Spring_Stove1.png", &F::springStove, At::L, 168, 190, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::springStoveBT1, "Spring_Stove_BT1.png", &F::springStove, At::L, 169, 40, Sc::Abs, 0.35f, kSame, 0, kTag1},
    {&F::springStoveBT2, "Spring_Stove_BT2.png", &F::springStove, At::L, 169, 40, Sc::Abs, 0.35f, kSame, 0, kShown},
    {&F::springStoveBg, "Spring_Stove_Bg.png", nullptr, At::B, 568, 320, Sc::Min, 1, kSame, 210, kHidden},
    {&F::springStoveBT1_2, "Spring_Stove_BT1.png", nullptr, At::B, 568, 320, Sc::Min, 1, kSame, 210, {.hidden = true, .tag = 1}},
    {&F::springStoveBT2_2, "Spring_Stove_BT2.png", nullptr, At::B, 568, 320, Sc::Min, 1, kSame, 210, kHidden},
    {&F::panTavi, "panTavi.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::boilRice2, "boil_rice_2.png", &F::panTavi, At::L, 298, 214, Sc::Abs, 1, kSame, 0, kClear},
    {&F::bowlRice, "bowl_rice.png", &F::panTavi, At::L, 298, 214, Sc::Abs, 0, kSame, 0, kShown},
    {&F::omletFried1, "omlet_fried_1.png", &F::panTavi, At::L, 360, 162, Sc::Abs, 0, kSame, 0, kShown},
    {&F::pastaPanOil, "Pasta_Pan_oil.png", &F::panTavi, At::L, 360, 162, Sc::Abs, 0, kSame, 0, {.opacity = 80}},
    {&F::oilThar1, "oil_thar_1.png", &F::manchurianFlourBowl2, At::L, -50, 75, Sc::Abs, 0.55f, kSame, 0, kHiddenRot(50)},
    {&F::riceTukada1, "Rice_Tukada_1.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kTag1},
    {&F::riceTukada2, "Rice_Tukada_2.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada3, "Rice_Tukada_3.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada1_2, "Rice_Tukada_1.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::riceTukada2_2, "Rice_Tukada_2.png", nullptr, At::B, -564, 359, Sc::Min, 1, kSame, 0, kShown},
    {&F::newNoodlesBoilPan1, "New_Noodles_Boil_pan1.png", nullptr, At::B, kParkNear, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::noodlesBoilNoodles3, "Noodles_Boil_Noodles3.png", &F::newNoodlesBoilPan1, At::L, 67, 127, Sc::Abs, 0, kSame, 0, kShown},
    {&F::newNoodlesBoilPan2, "New_Noodles_Boil_pan2.png", nullptr, At::B, kParkNear, 230, Sc::Min, 1, kSame, 0, kShown},
    {&F::noodlesSifter1, "Noodles_Sifter1.png", nullptr, At::B, kParkNear, 300, Sc::Min, 0.95f, kSame, 0, kShown},
    {&F::noodlesBoilNoodles2, "Noodles_Boil_Noodles2.png", &F::noodlesSifter1, At::L, 199, 104, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::noodlesSifter2, "Noodles_Sifter2.png", nullptr, At::B, kParkNear, 300, Sc::Min, 0.95f, kSame, 0, kShown},
    {&F::rollingBord, "Rolling_Bord.png", nullptr, At::B, kParkNear, 300, Sc::Min, 1, kSame, 0, kShown},
};

// The pan's contents, all at one point of the pan, and the flying piece far above.
const Row<F> kPanContents[] = {
    {&F::noodlesFryPan1, "Noodles_Fry_pan1.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 0, kSame, 0, {.hidden = true, .opacity = 80}},
    {&F::chicken, "chicken.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::carrotPeaCorn_2, "carrot_pea_corn.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::boilRice2_2, "boil_rice_2.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 0.8f, kSame, 0, kHidden},
    {&F::omlet, "omlet.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 1.4f, kSame, 0, kHidden},
    {&F::riceOnion, "Rice_onion.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 1, kSame, 0, kHidden},
    {&F::choppedCilantroSoup, "chopped_cilantro_soup.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 1.35f, kSame, 0, kHidden},
    // Left visible: its scale 0 keeps it unseen until the soy sauce grows it.
    {&F::newNoodlesFryPanSoySouce, "New_Noodles_Fry_pan_Soy_souce.png", &F::panTavi, At::L, 293, 213, Sc::Abs, 0, kSame, 0, {.opacity = 120}},
    {&F::choppedCilantroSoup_2, "chopped_cilantro_soup.png", nullptr, At::Raw, 293, 21300, Sc::Min, 1, kSame, 0, kShown},
};

// Tutorial hand and the two invisible boxes of the drags.
const Row<F> kHandAndBoxes[] = {
    {&F::hand, "Hand.png", nullptr, At::B, 800, 235, Sc::Min, 1, kSame, 20000, kHidden},
    {&F::dummy1_1, "Dummy_1_1.png", nullptr, At::B, 800, 235, Sc::Min, 1, kSame, 20, kClear},
    {&F::dummy1_1_2, "Dummy_1_1.png", nullptr, At::B, 573, 330, Sc::Min, 4.5f, 2.5f, 20, kClear},
};

// Covers, pop-up and the dish (the label and the eating set are added apart).
const Row<F> kCoversAndDish[] = {
    {&F::loddigBg, "Loddig_bg.png", nullptr, At::M, 568, 320, Sc::Stretched, 1, kSame, 9999999, kHidden},
    {&F::splshTitle, "Splsh_Title.png", nullptr, At::M, 568, 320, Sc::Min, 1, kSame, 9999999, kHidden},
    {&F::backBg, "Back_bg.png", nullptr, At::M, 568, 320, Sc::Stretched, 1, kSame, 200, kHidden},
    {&F::alertTask, "Alert_Task.png", nullptr, At::M, 568, 320, Sc::Abs, 0, kSame, 201, kShown},
};
const Row<F> kDish[] = {
    {&F::showmainDish, "Showmain_Dish.png", nullptr, At::B, -500, 325, Sc::Min, 1, kSame, 0, kShown},
    {&F::finalDishRice, "final_dish_rice.png", &F::showmainDish, At::L, 240, 135, Sc::Abs, 0, kSame, 0, kClear},
    {&F::finalDishRice_2, "final_dish_rice.png", nullptr, At::B, 568, 320, Sc::Min, 1, kSame, 0, kHidden},
};

// Bite markers over the dish (decoration mapping); eat7 and eat8 lie lower in z.
const Vec2 kBitePoints[14] = {{422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400}, {691, 333}, {671, 254},
                              {705, 300}, {450, 265}, {502, 260}, {522, 333}, {575, 383}, {611, 310}, {581, 252}};

// One row of chopping-board pieces: pictures "<stem>N.png", added last to first.
template <size_t N>
void buildPieces(FriedRice& s, std::array<Sprite*, N>& row, const char* stem, Vec2 at, bool hidden) {
    for (int n = int(N) - 1; n >= 1; --n) {
        Sprite* sp = s.AddSprite(std::string(stem) + std::to_string(n) + ".png", at, s.scaleMin, 0);
        if (sp && hidden) sp->setVisible(false);
        row[size_t(n)] = sp;
    }
}

}  // namespace

bool FriedRice::init() {
    recipe::RecipeStyle look;
    look.decoration = recipe::kDecorationLift90;
    look.loadingCoverSeconds = 4.0f;  // 1 s of title growth, then 3 s
    look.starMapping = recipe::RecipeStyle::StarMapping::None;
    if (!initRecipe(look)) return false;
    offstageShift = 250;
    stepIndex = 0;

    buildObjects();
    buildCoversAndEating();
    AddTouchSpace(springStove, stoveTouchLocation);

    CallAllItem();
    return true;
}

void FriedRice::buildObjects() {
    BuildRows(*this, kIngredients);
    BuildRows(*this, kKitchen);
    // The board's pieces: the meat row (parked with the board), then the strips,
    // the onion and the omelette, hidden on the board until their turn.
    buildPieces(*this, meatPices, "meat_pices_", B(kParkNear, 300), false);
    for (int n = 1; n <= 4; ++n) {
        Sprite* sp = AddSprite("meat_cut_" + std::to_string(n) + ".png", B(568, 330), scaleMin, 0);
        if (sp) sp->setVisible(false);
        meatCut[size_t(n)] = sp;
    }
    buildPieces(*this, onionRice, "onion_Rice_", B(548, 330), true);
    buildPieces(*this, omletTukda, "omlet_tukda_", B(568, 330), true);
    cuttingKnif1 = BuildSprite(*this, nullptr, "Cutting_Knif1.png", At::B, kParkNear, 300, Sc::Min, 1, 1, 0,
                               {.tag = 1, .rotation = -15});
    BuildRows(*this, kPanContents);
    BuildRows(*this, kHandAndBoxes);
    CreateMenu();

    // The two frame loops that run, unseen, for the life of the scene.
    if (noodlesSoySouce1)
        noodlesSoySouce1->runAction(RepeatForever::create(
            Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    if (springStove1)
        springStove1->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));
}

void FriedRice::buildCoversAndEating() {
    BuildRows(*this, kCoversAndDish);
    if (backBg) backBg->setOpacity(255);
    alertTaskLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                          TextHAlign::Center);
    if (alertTaskLabel && alertTask) {
        alertTaskLabel->setPosition(229, 146);
        alertTaskLabel->setColor(Color3B::WHITE);
        alertTask->addChild(alertTaskLabel, 202);
    }
    BuildRows(*this, kDish);
    std::array<Vec2, 14> points;
    for (int n = 0; n < 14; ++n) points[size_t(n)] = D(kBitePoints[n].x, kBitePoints[n].y);
    BuildBiteMarkers(*this, eat, points, 0.65f * scaleMin, [](int n) { return n == 7 || n == 8 ? 10000 : 500000; });
    btEatAgain = AddSprite("BT_Eat Again.png", G(568, 750), scaleMin, 50000000);
    CreateEating("Eat.png", 0.75f, -1);

    // The served rice is drawn with the dish, then hidden under the picture that is eaten.
    captureBody = [this] {
        if (finalDishRice_2) finalDishRice_2->setVisible(true);
        CaptureDraw({bg1, showmainDish, finalDishRice_2});
    };
    captureAfter = [this] {
        if (finalDishRice_2) finalDishRice_2->setVisible(false);
    };
}
