// FriedRice set-up: the whole cast is built here from the tables below, parked
// off stage, hidden, clear or at scale 0 until its step.
#include "scenes/friedrice/fried_rice.h"

using namespace wok;
using namespace recipe::rice_salad;

namespace {

using F = FriedRice;
constexpr Look kTag1{.tag = 1};

// Each bowl: its back part, its content (a child of the back) and its front rim.
const BowlRow<F> kBowls[] = {
    {&F::eggBowal1Bowl, &F::eggBowal1, &F::eggBowal1BowlFront, "Egg_Bowal_1.png", 460, 234, 172, 1, kTag1},
    {&F::meatBowalBowl, &F::meatBowal, &F::meatBowalBowlFront, "Meat_Bowal.png", 460, 234, 172, 1},
    {&F::soupBowlOnionBowl, &F::soupBowlOnion, &F::soupBowlOnionBowlFront, "Soup_Bowl_Onion.png", 460, 236, 160, 1.7f},
    {&F::carrotPeaCornBowl, &F::carrotPeaCorn, &F::carrotPeaCornBowlFront, "carrot_pea_corn.png", 260, 234, 150, 1},
    {&F::boilRiceBowl, &F::boilRice, &F::boilRiceBowlFront, "boil_rice.png", 260, 224, 138, 1.45f},
    {&F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3, &F::burgerScreen7IconItem3BowlFront,
     "burger_screen7_icon_item3.png", 260, 245, 142, 1.35f},
};

// The pan's contents, all at one point of the pan, and the flying piece far above.
const Row<F> kPanContents[] = {
    {&F::noodlesFryPan1, "Noodles_Fry_pan1.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 0, kSame, {.hidden = true, .opacity = 80}},
    {&F::chicken, "chicken.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 1, kSame, kHidden},
    {&F::carrotPeaCorn_2, "carrot_pea_corn.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 1, kSame, kHidden},
    {&F::boilRice2_2, "boil_rice_2.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 0.8f, kSame, kHidden},
    {&F::omlet, "omlet.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 1.4f, kSame, kHidden},
    {&F::riceOnion, "Rice_onion.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 1, kSame, kHidden},
    {&F::choppedCilantroSoup, "chopped_cilantro_soup.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 1.35f, kSame, kHidden},
    // Left visible: its scale 0 keeps it unseen until the soy sauce grows it.
    {&F::newNoodlesFryPanSoySouce, "New_Noodles_Fry_pan_Soy_souce.png", &F::panTavi, 0, At::Local, 293, 213, Sc::Abs, 0, kSame, {.opacity = 120}},
    {&F::choppedCilantroSoup_2, "chopped_cilantro_soup.png", nullptr, 0, At::Local, 293, 21300, Sc::Min, 1, kSame, kShown},
};

// Tutorial hand and the two invisible boxes of the drags.
const Row<F> kHandAndBoxes[] = {
    {&F::hand, "Hand.png", nullptr, 20000, At::Decoration, 800, 235, Sc::Min, 1, kSame, kHidden},
    {&F::dummy1_1, "Dummy_1_1.png", nullptr, 20, At::Decoration, 800, 235, Sc::Min, 1, kSame, kClear},
    {&F::dummy1_1_2, "Dummy_1_1.png", nullptr, 20, At::Decoration, 573, 330, Sc::Min, 4.5f, 2.5f, kClear},
};

// The dish (the covers and the eating set are built in common).
const Row<F> kDish[] = {
    {&F::showmainDish, "Showmain_Dish.png", nullptr, 0, At::Decoration, F::kParkLeftX, 325, Sc::Min, 1, kSame, kShown},
    {&F::finalDishRice, "final_dish_rice.png", &F::showmainDish, 0, At::Local, 240, 135, Sc::Abs, 0, kSame, kClear},
    {&F::finalDishRice_2, "final_dish_rice.png", nullptr, 0, At::Decoration, 568, 320, Sc::Min, 1, kSame, kHidden},
};

}  // namespace

bool FriedRice::init() {
    recipe::RecipeStyle style;
    style.decoration = recipe::kDecorationLift90;
    style.stav = recipe::RecipeStyle::Stav::Centred;
    style.loadingCoverSeconds = 4.0f;  // 1 s of title growth, then 3 s
    style.starMapping = recipe::RecipeStyle::StarMapping::None;
    return setUp(style);
}

void FriedRice::buildObjects() {
    buildCounter(At::Decoration, "Manchurian_Flour_Bowl1.png", manchurianFlourBowl1);
    BuildBowls(*this, kBowls, At::Decoration);
    buildTools(At::Decoration, 1, "Salt.png", salt, At::Plain, {1035, 320});
    buildKitchen(At::Decoration);
    BuildRows(*this, kPanContents);
    BuildRows(*this, kHandAndBoxes);
    CreateMenu();

    // The soy sauce stream's frame loop runs, unseen, for the life of the scene.
    if (noodlesSoySouce1)
        noodlesSoySouce1->runAction(RepeatForever::create(
            Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
}

void FriedRice::buildCoversAndEating() {
    buildCovers(At::Plain, 568, 320);
    if (backBg) backBg->setOpacity(255);
    BuildRows(*this, kDish);
    buildEatingSet(At::Decoration, 0.65f, 0.75f, finalDishRice_2);
}
