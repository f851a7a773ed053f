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
constexpr Look kHiddenRot(float r) { return {.hidden = true, .rotation = r}; }
constexpr Look kTag1{.tag = 1};

// Each bowl: its back part, its content (a child of the back) and its front rim.
// The chilli oil's has its stream too, so it stands apart.
const BowlRow<F> kSaladBowls[] = {
    {&F::cabbageCuttingBowl, &F::cabbageCutting, &F::cabbageCuttingBowlFront, "cabbage_cutting.png", 460, 234, 162, 1.05f, kTag1},
    {&F::carrotBowl, &F::carrot, &F::carrotBowlFront, "carrot.png", 460, 234, 150, 2},
    {&F::saladOnionBowl, &F::saladOnion, &F::saladOnionBowlFront, "Salad_onion.png", 460, 236, 140, 1.9f},
    {&F::redCabbegeBowl, &F::redCabbege, &F::redCabbegeBowlFront, "red_cabbege.png", 260, 234, 140, 2},
    {&F::mandarinOrangeBowl, &F::mandarinOrange, &F::mandarinOrangeBowlFront, "mandarin_orange.png", 260, 228, 131, 1.85f},
    {&F::choppedCilantroBowl, &F::choppedCilantro, &F::choppedCilantroBowlFront, "chopped_cilantro.png", 260, 245, 132, 2},
    {&F::riceVinegarBowl, &F::riceVinegar, &F::riceVinegarBowlFront, "rice_vinegar.png", 200, 234, 140, 2},
};
const Row<F> kChilliOilBowl[] = {
    {&F::chuiliOilBowl, "bowl_part.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowlScale, kSame, 0, kShown},
    {&F::souceSoyDhar1Chilli, "Souce_Soy_Dhar_1Chilli.png", &F::chuiliOilBowl, At::L, -15, 280, Sc::Abs, 1, kSame, 0, kHiddenRot(90)},
    {&F::chuiliOil, "chuili_oil.png", &F::chuiliOilBowl, At::L, 228, 141, Sc::Abs, 2, kSame, 0, kShown},
    {&F::chuiliOilBowlFront, "bowl_part_1.png", nullptr, At::BC, kPark, 200, Sc::Min, kBowlScale, kSame, 0, kShown},
};
const BowlRow<F> kDressingBowls[] = {
    {&F::sesameOilBowl, &F::sesameOil, &F::sesameOilBowlFront, "sesame_oil.png", 200, 245, 132, 2},
    {&F::toastedSesameSeedsBowl, &F::toastedSesameSeeds, &F::toastedSesameSeedsBowlFront, "toasted_sesame_seeds.png", 200, 245, 132, 2},
};

// The spoon, with its spoonful and stream.
const Row<F> kSpoon[] = {
    {&F::spoon1, "Spoon1.png", nullptr, At::BC, kPark, 200, Sc::Min, 0.7f, kSame, 0, kTag1},
    {&F::chuiliOil_2, "chuili_oil.png", &F::spoon1, At::L, 65, 30, Sc::Abs, 0.65f, 0.95f, 0, kHiddenRot(-20)},
    {&F::souceSoyDhar1Chilli_2, "Souce_Soy_Dhar_1Chilli.png", &F::spoon1, At::L, 25, -65, Sc::Abs, 1, kSame, 0, kHidden},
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

// The dish (the covers and the eating set are built in common).
const Row<F> kDish[] = {
    {&F::showmainDish, "Showmain_Dish.png", nullptr, At::BC, -500, 325, Sc::Min, 1, kSame, 0, kShown},
    {&F::finalSaladDish, "Final_Salad_Dish.png", &F::showmainDish, At::L, 240, 135, Sc::Abs, 0, kSame, 0, kClear},
    {&F::finalSaladDish_2, "Final_Salad_Dish.png", nullptr, At::BC, 568, 320, Sc::Min, 0.9f, kSame, 0, kHidden},
};

void loop(Sprite* s, std::vector<std::string> frames, float delay) {
    if (s) s->runAction(RepeatForever::create(recipe::RecipeScene::Frames(frames, delay)));
}

}  // namespace

bool FriedSalad::init() {
    recipe::RecipeStyle look;
    look.cutting = recipe::kCuttingLift100;
    look.decoration = recipe::kDecorationLift90;
    look.stav = recipe::RecipeStyle::Stav::Centred;
    look.particleLifetime = 2.0f;
    look.loadingCoverSeconds = 4.0f;  // 1 s of title growth, then 3 s
    look.starMapping = recipe::RecipeStyle::StarMapping::Cutting;
    if (!setUp(look, [this] {
            buildObjects();
            buildCoversAndEating();
        }))
        return false;
    CallAllItem();
    return true;
}

void FriedSalad::buildObjects() {
    buildCounter(At::BC, "pan.png", pan);
    BuildBowls(*this, kSaladBowls, At::BC);
    BuildRows(*this, kChilliOilBowl);
    BuildBowls(*this, kDressingBowls, At::BC);
    BuildRows(*this, kSpoon);
    buildTools(At::BC, 0.85f, "Bottle_Suger.png", bottleSuger, At::BC, {1095, 135});
    const std::vector<std::string> chilliStream = {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png",
                                                   "Souce_Soy_Dhar_3Chilli.png"};
    loop(souceSoyDhar1Chilli, chilliStream, 0.25f);
    loop(souceSoyDhar1Chilli_2, chilliStream, 0.3f);
    loop(noodlesSoySouce1, {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f);
    buildKitchen(At::BC, At::BC);
    BuildRows(*this, kPanLayers);
    BuildRows(*this, kHandAndBoxes);
    CreateMenu();
}

void FriedSalad::buildCoversAndEating() {
    buildCovers(At::C, 0, 0);
    BuildRows(*this, kDish);
    buildEatingSet(At::BC, 0.85f, 0.65f, finalSaladDish_2);
}
