// FriedSalad set-up: the whole cast is built here from the tables below, parked
// off stage, hidden, clear or at scale 0 until its step. The fried rice
// kitchen (stove, boiling pans, board) is built too and never comes on stage.
#include "scenes/salad/fried_salad.h"

#include <string>

using namespace wok;
using namespace recipe::rice_salad;

namespace {

using F = FriedSalad;
// The fields not named here keep Look's defaults. The angle is relative to the parent: the chilli
// stream is built at 90 on its bowl, and when dragContainerPour turns the bowl to -70 the stream
// stands at 90 - 70 = 20 degrees.
constexpr Look kHiddenRot(float r) { return {.hidden = true, .rotation = r}; }
// On spoon1 the tag is a counter. countSpoonful moves it only from 1 to 2 and from 2 to 3, so a
// spoon starting at another value would not be counted, and dragSpoonPour, which takes 2 as the
// first of two spoonfuls, would go straight on to the next ingredient.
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
// The bowl's row comes before the two rows that name it as their parent. The front rim has no
// parent, so moving or turning the bowl does not carry it along.
const Row<F> kChilliOilBowl[] = {
    {&F::chuiliOilBowl, "bowl_part.png", nullptr, 0, At::Cutting, F::kOffstageX, 200, Sc::Min, kBowlScale, kSame, kShown},
    {&F::souceSoyDhar1Chilli, "Souce_Soy_Dhar_1Chilli.png", &F::chuiliOilBowl, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, kHiddenRot(90)},
    {&F::chuiliOil, "chuili_oil.png", &F::chuiliOilBowl, 0, At::Local, 228, 141, Sc::Abs, 2, kSame, kShown},
    {&F::chuiliOilBowlFront, "bowl_part_1.png", nullptr, 0, At::Cutting, F::kOffstageX, 200, Sc::Min, kBowlScale, kSame, kShown},
};
// The spoon dips into these and they are not tipped, so dragBowlTip has no row for them. The rice
// vinegar is dipped into as well, but its bowl is in kSaladBowls and returns at kDressingTip as
// the one tipped with the dressing.
const BowlRow<F> kDressingBowls[] = {
    {&F::sesameOilBowl, &F::sesameOil, &F::sesameOilBowlFront, "sesame_oil.png", 200, 245, 132, 2},
    {&F::toastedSesameSeedsBowl, &F::toastedSesameSeeds, &F::toastedSesameSeedsBowlFront, "toasted_sesame_seeds.png", 200, 245, 132, 2},
};

// The spoon, with its spoonful and stream.
const Row<F> kSpoon[] = {
    {&F::spoon1, "Spoon1.png", nullptr, 0, At::Cutting, F::kOffstageX, 200, Sc::Min, 0.7f, kSame, kTag1},
    {&F::chuiliOil_2, "chuili_oil.png", &F::spoon1, 0, At::Local, 65, 30, Sc::Abs, 0.65f, 0.95f, kHiddenRot(-20)},
    {&F::souceSoyDhar1Chilli_2, "Souce_Soy_Dhar_1Chilli.png", &F::spoon1, 0, At::Local, 25, -65, Sc::Abs, 1, kSame, kHidden},
};

// The pan's layers, one per ingredient; the dressing's first, then the salad's.
const Row<F> kPanLayers[] = {
    {&F::chuiliOilSoup, "chuili_oil_soup.png", &F::pan, 0, At::Local, 190, 190, Sc::Abs, 0, kSame, kShown},
    {&F::riceVinegarSoup, "rice_vinegar_soup.png", &F::pan, 0, At::Local, 187, 192, Sc::Abs, 0, kSame, kHidden},
    {&F::sesameOilSoup, "sesame_oil_soup.png", &F::pan, 0, At::Local, 193, 188, Sc::Abs, 0, kSame, kHidden},
    {&F::toastedSesameSeedsSoup, "toasted_sesame_seeds_soup.png", &F::pan, 0, At::Local, 187, 187, Sc::Abs, 0, kSame, kHidden},
    {&F::choppedPan, "chopped_pan.png", &F::pan, 0, At::Local, 187, 187, Sc::Abs, 0, kSame, kHidden},
    {&F::soySouceSoup, "soy_souce_soup.png", &F::pan, 0, At::Local, 188, 188, Sc::Abs, 0, kSame, kHidden},
    {&F::whiteSoup, "white_soup.png", &F::pan, 0, At::Local, 192, 192, Sc::Abs, 0, kSame, kHidden},
    {&F::choppedCilantroSoup, "chopped_cilantro_soup.png", &F::pan, 0, At::Local, 193, 193, Sc::Abs, 1, kSame, kHidden},
    {&F::cabbagePan, "cabbage_pan.png", &F::pan, 0, At::Local, 193, 187, Sc::Abs, 1, kSame, kHidden},
    {&F::carrotPan, "carrot_pan.png", &F::pan, 0, At::Local, 187, 187, Sc::Abs, 1, kSame, kHidden},
    {&F::onionPan, "onion_pan.png", &F::pan, 0, At::Local, 193, 187, Sc::Abs, 1, kSame, kHidden},
    {&F::redCabbegePan, "red_cabbege_pan.png", &F::pan, 0, At::Local, 191, 187, Sc::Abs, 1, kSame, kHidden},
    {&F::soupPepper, "Soup_pepper.png", &F::pan, 0, At::Local, 191, 193, Sc::Abs, 0, kSame, kHidden},
    {&F::choppedPan_2, "chopped_pan.png", &F::pan, 0, At::Local, 191, 193, Sc::Abs, 1, kSame, kHidden},
    {&F::choppedCilantroSoup_2, "chopped_cilantro_soup.png", &F::pan, 0, At::Local, 191, 193, Sc::Abs, 1, kSame, kHidden},
    {&F::salad5, "Salad_5.png", &F::pan, 0, At::Local, 190, 190, Sc::Abs, 1, kSame, {.hidden = true, .opacity = 170}},
    // The flying piece waits far above the window.
    {&F::choppedCilantroSoup_3, "chopped_cilantro_soup.png", nullptr, 0, At::Local, 293, 21300, Sc::Min, 1, kSame, kShown},
};

// Tutorial hand and the three invisible boxes of the drags.
const Row<F> kHandAndBoxes[] = {
    {&F::hand, "Hand.png", nullptr, 20000, At::Cutting, 800, 235, Sc::Min, 1, kSame, kHidden},
    {&F::dummy1_1, "Dummy_1_1.png", nullptr, 0, At::Cutting, 897, 327, Sc::Min, 1, kSame, kClear},
    {&F::dummy1_1_2, "Dummy_1_1.png", nullptr, 20, At::Cutting, 800, 235, Sc::Min, 1, kSame, kClear},
    {&F::dummy1_1_3, "Dummy_1_1.png", nullptr, 20, At::Cutting, 573, 330, Sc::Min, 4.5f, 2.5f, kClear},
};

// The dish (the covers and the eating set are built in common).
const Row<F> kDish[] = {
    {&F::showmainDish, "Showmain_Dish.png", nullptr, 0, At::Cutting, F::kParkLeftX, 325, Sc::Min, 1, kSame, kShown},
    {&F::finalSaladDish, "Final_Salad_Dish.png", &F::showmainDish, 0, At::Local, 240, 135, Sc::Abs, 0, kSame, kClear},
    {&F::finalSaladDish_2, "Final_Salad_Dish.png", nullptr, 0, At::Cutting, 568, 320, Sc::Min, 0.9f, kSame, kHidden},
};

// Starts an endless picture loop, skipping a null sprite. It runs while the sprite is hidden too,
// so a pour has only to show the stream. A stopAllActions on the sprite ends the loop for good,
// and whoever calls it must start a new one if the stream is to move again.
void loop(Sprite* s, std::vector<std::string> frames, float delay) {
    if (s) s->runAction(RepeatForever::create(recipe::RecipeScene::Frames(frames, delay)));
}

}  // namespace

// The style has to be complete before setUp receives it. The result of setUp is returned as it is,
// so a failed set-up fails the scene.
bool FriedSalad::init() {
    recipe::RecipeStyle style;
    style.cutting = recipe::kCuttingLift100;
    style.decoration = recipe::kDecorationLift90;
    style.stav = recipe::RecipeStyle::Stav::Centred;
    style.particleLifetime = 2.0f;
    style.loadingCoverSeconds = 4.0f;  // 1 s of title growth, then 3 s
    style.starMapping = recipe::RecipeStyle::StarMapping::Cutting;
    return setUp(style);
}

// Order matters: a parent must exist before the rows that hang on it, and a sprite before its loop
// is started, since loop silently passes over a null one.
void FriedSalad::buildObjects() {
    // Fills pan, the parent of all the kPanLayers rows but the last, so it has to run before they
    // are built.
    buildCounter(At::Cutting, "pan.png", pan);
    BuildBowls(*this, kSaladBowls, At::Cutting);
    BuildRows(*this, kChilliOilBowl);
    BuildBowls(*this, kDressingBowls, At::Cutting);
    BuildRows(*this, kSpoon);
    buildTools(At::Cutting, 0.85f, "Bottle_Suger.png", bottleSuger, At::Cutting, {1095, 135});
    const std::vector<std::string> chilliStream = {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png",
                                                   "Souce_Soy_Dhar_3Chilli.png"};
    // The delay is per picture: three at 0.25 s make a round of 0.75 s. dragContainerPour just
    // shows this sprite and relies on the loop already running.
    loop(souceSoyDhar1Chilli, chilliStream, 0.25f);
    // Lasts until Spoon_DharCall first pours vinegar or sesame oil; that stops it and puts the
    // liquid's own pictures on the same sprite.
    loop(souceSoyDhar1Chilli_2, chilliStream, 0.3f);
    // StopDhar ends this loop and hides the stream, but only while stepIndex is kSugar, the step
    // that dragSoySauce hands to pourSoySauce.
    loop(noodlesSoySouce1, {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f);
    buildKitchen(At::Cutting);
    // Layers built at scale 0 grow as their ingredient is poured: the vinegar's goes from 0 to 0.5
    // with the first spoonful and to 0.9 with the second. The chilli oil's is already shown at 0,
    // so its pour only scales it. choppedPan_2 is built at 1, and dragMandarinTip sets it to 0
    // before growing it.
    BuildRows(*this, kPanLayers);
    // The drags need these boxes: dummy1_1_2 is tested against dummy1_1_3 over the pan, or against
    // dummy1_1 for a dip. The shakers are the exception, as their own box is tested against
    // dummy1_1_3.
    BuildRows(*this, kHandAndBoxes);
    CreateMenu();
}

void FriedSalad::buildCoversAndEating() {
    buildCovers(At::Centre, 0, 0);
    // Has to come before buildEatingSet, which is given finalSaladDish_2: until this table is
    // built that pointer is still null.
    BuildRows(*this, kDish);
    buildEatingSet(At::Cutting, 0.85f, 0.65f, finalSaladDish_2);
}
