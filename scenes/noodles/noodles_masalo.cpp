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
    {&NoodlesMasalo::paprikaBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::paprikaInBowl, "HotDog_Bowl_Paprika.png", &NoodlesMasalo::paprikaBowl, 0, At::Local, 0, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::paprikaBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::flourWaterBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::flourWaterInBowl, "Manchurian_Bowl_Souce_Flour_Water.png", &NoodlesMasalo::flourWaterBowl, 0, At::Local, 10, 85, Sc::Abs, 0.9f, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::flourWaterBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::sauceBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::sauceInBowl, "Pasta_Bowl_souce.png", &NoodlesMasalo::sauceBowl, 0, At::Local, 90, 90, Sc::Abs, 0.9f, kSame, {}},
    {&NoodlesMasalo::sauceBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceInBowl, "Spring_roll_Bowl_Soy_Souce.png", &NoodlesMasalo::soySauceBowl, 0, At::Local, 95, 90, Sc::Abs, 0.9f, kSame, {}},
    {&NoodlesMasalo::soySauceBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::soySauceStream, "Noodles_Soy_Souce1.png", &NoodlesMasalo::soySauceBowl, 0, At::Local, -88, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    {&NoodlesMasalo::oilBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::oilInBowl, "Spring_roll_Bowl_oil.png", &NoodlesMasalo::oilBowl, 0, At::Local, 115, 90, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::oilBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::nextButton, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::nextButton2, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::spatula2, "Use_tool1.png", nullptr, 6, At::Bowl, NoodlesMasalo::kParkX, 360, Sc::Min, 0.8f, kSame, {.rotation = -25}},
    {&NoodlesMasalo::spatula, "Use_tool1.png", nullptr, 20, At::Plain, NoodlesMasalo::kOffstageX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
};

// Rows after the cabbage pieces.
const ObjectRow kObjects2[] = {
    {&NoodlesMasalo::greenChiliBowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::greenChiliInBowl, "Newpasta_green_chili.png", &NoodlesMasalo::greenChiliBowl, 0, At::Local, 0, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::greenChiliBowlFront, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, NoodlesMasalo::kParkX, 150, Sc::Min, 1, kSame, {}},
};

// Rows after the capsicum pieces.
const ObjectRow kObjects3[] = {
    {&NoodlesMasalo::onionBowl, "Hot_Dog_Bowl1.png", nullptr, 2, At::Plain, NoodlesMasalo::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::onionInBowl, "Pasta_Bowl_onion.png", &NoodlesMasalo::onionBowl, 0, At::Local, 0, 95, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&NoodlesMasalo::onionBowlFront, "Hot_Dog_Bowl2.png", nullptr, 2, At::Plain, NoodlesMasalo::kParkX, 250, Sc::Min, 1, kSame, {}},
};

// Rows after the onion pieces, up to the targets.
const ObjectRow kObjects4[] = {
    {&NoodlesMasalo::mixedMasala, "Fial_MIx_Masala1.png", &NoodlesMasalo::panContents, 11, At::Local, 130, 130, Sc::Abs, 1, kSame, kClear},
    {&NoodlesMasalo::spoon, "Spoon1.png", nullptr, 12, At::Bowl, NoodlesMasalo::kParkX, kSpoonY, Sc::Min, 0.7f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&NoodlesMasalo::spoonSauce, "Spoon_Spouce1.png", &NoodlesMasalo::spoon, 12, At::Local, 0, 15, Sc::Abs, 1, kSame, {.hidden = true, .anchor = {0, 0.1f}}},
    {&NoodlesMasalo::sauceStream, "Souce_Soy_Dhar_1Chilli.png", &NoodlesMasalo::sauceBowl, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 90}},
    {&NoodlesMasalo::sauceBottle, "sauce1.png", nullptr, 12, At::Bowl, 579, 421, Sc::Min, 0.8f, kSame, kHidden},
    {&NoodlesMasalo::panTomatoSauce, "Manchurian_Pan_Tomato_sauce.png", nullptr, 10, At::Bowl, 567, 337, Sc::Abs, 0, kSame, {}},
    {&NoodlesMasalo::panSoySauce, "Pan_Soya_sauce.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {}},
    {&NoodlesMasalo::panVinegar, "Manchurian_Pan_Vineger.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {.opacity = 80, .tag = 1}},
    {&NoodlesMasalo::panSalt, "Soup_salt.png", nullptr, 12, At::Bowl, 567, 360, Sc::Abs, 0, kSame, {.tag = 1}},
    {&NoodlesMasalo::saltBowl, "Pasta_Bowl_salt.png", nullptr, 20, At::Bowl, 997, 310, Sc::Min, 1, kSame, kHidden},
    {&NoodlesMasalo::noodlesDish, "Noodles_Dish.png", nullptr, 4, At::Bowl, NoodlesMasalo::kParkLeftX, 202, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::noodlesOnDish, "Noodles_Machine_Noodles9.png", &NoodlesMasalo::noodlesDish, 0, At::Local, 152, 82, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::panNoodles, "Noodles_Fry_pan2.png", &NoodlesMasalo::panContents, 12, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kHidden},
    {&NoodlesMasalo::panNoodlesMixed, "Noodles_Fry_pan3.png", &NoodlesMasalo::panContents, 11, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kClear},
    {&NoodlesMasalo::chopstickLeft, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 200, 325, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = -10}},
    {&NoodlesMasalo::chopstickRight, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 200, 325, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = 10}},
    {&NoodlesMasalo::finalDish, "Noodles_Final_dish.png", nullptr, 0, At::Bowl, NoodlesMasalo::kParkLeftX, 320, Sc::Min, 1, kSame, {}},
    {&NoodlesMasalo::finalDishNoodles, "Noodles_Fry_pan4.png", &NoodlesMasalo::finalDish, 0, At::Local, 240, 235, Sc::Abs, 1, kSame, {}},
    {&NoodlesMasalo::servedDish, "Noodles_Final_dish2.png", nullptr, 0, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// The bite spots over the served dish: z and place (15 and 16 per axis).
const Spot kEatSpots[17] = {
    {},
    {500000, At::Bowl, 422, 304}, {500000, At::Bowl, 442, 369}, {500000, At::Bowl, 482, 433},
    {500000, At::Bowl, 571, 459}, {500000, At::Bowl, 671, 421}, {500000, At::Bowl, 691, 333},
    {10000, At::Bowl, 671, 254},  {10000, At::Bowl, 617, 200},  {500000, At::Bowl, 530, 184},
    {500000, At::Bowl, 502, 260}, {500000, At::Bowl, 522, 333}, {500000, At::Bowl, 575, 383},
    {500000, At::Bowl, 611, 310}, {500000, At::Bowl, 581, 252}, {10000, At::Plain, 550, 359},
    {10000, At::Plain, 492, 327},
};

}  // namespace

// Order matters here: the style must be complete before initRecipe, and the sprite members are
// null until buildObjects has run, so the calls that take them by value (the hand, the touch
// spaces, the capture, the cover) have to stay below it. Ads_LoadingCall comes last because it
// starts the flow, and everything the flow uses must be in place by then.
bool NoodlesMasalo::init() {
    recipe::RecipeStyle style;
    style.bowl = recipe::kBowlLiftWidth;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;  // no step starts the stars
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    style.marimashalaSquash = false;
    // A failed base set-up ends here, before any object of this scene is built, so the sprite
    // members are still null and the caller only gets false.
    if (!initRecipe(style)) return false;

    Replay_Index = 143;
    // With this value InstructionCall returns at once, since it goes on only at kSecondCover; the
    // eating pop-up therefore cannot open from the first cover.
    stepIndex = kFirstCover;
    stirResetPending = 1;
    activeTool = 0;

    // Fills the sprite members that the rest of init passes on. Moving AddTutorialHand above it
    // would hand over a null tutorialHand.
    buildObjects();
    AddTutorialHand(tutorialHand);

    // CreateMenu receives picture names only, so the place and the step between buttons have to be
    // stored in the members before the call.
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu("BT_setting.png", "BT_Back.png", "BT_On_Music.png", "BT_Off_Music.png", "BT_like.png",
               "BT_Share.png");

    // Table and array are matched by index: kEatSpots has 17 entries with an empty one at 0, so
    // that entry n belongs to eatSpot[n] for n from 1 to 16. A bite spot added to one needs a slot
    // in the other, and the sizes must stay equal.
    BuildPopupAndBites<NoodlesMasalo>(*this, &NoodlesMasalo::popupDim, &NoodlesMasalo::popupPanel, popupLabel, eatSpot,
                                      kEatSpots, 0.85f, eatAgainButton);

    AddTouchSpace(panContents, touchInPan);
    AddTouchSpace(stove, touchInStove);
    // Runs while these five still stand as the tables placed them, the dish parked left and the
    // sticks and served dish hidden. Apart from the background they are the same objects that
    // CompleteedTask later hands to Serve, so a replaced dish or stick must be changed in both
    // places.
    CaptureServed(background1, finalDish, servedDish, chopstickLeft, chopstickRight);

    // Needs loadingBackground, loadingTitle, stove and pan, which come from two different builders
    // in buildObjects, BuildTargets and BuildCookingSet.
    Ads_LoadingCall();
    return true;
}

// The build is cut into four tables because the pan pieces have to be created between them: at
// equal z the creation order is the drawing order, so moving a block changes what covers what.
// Parents also come before children. For example, paprikaInBowl follows paprikaBowl within the
// first table, while mixedMasala and both pan noodle pictures in the last table hang on
// panContents, which exists only after BuildCookingSet.
void NoodlesMasalo::buildObjects() {
    auto place = [this](const ObjectRow& r) { PlaceRow(*this, r); };

    for (const ObjectRow& r : kObjects) place(r);
    // The eleven members are matched by position and all have the same type, so two swapped
    // entries would still compile and only show up on screen, for instance as a flame built in the
    // place of a knob.
    BuildCookingSet<NoodlesMasalo>(
        *this, {&NoodlesMasalo::stove, &NoodlesMasalo::stoveFlame, &NoodlesMasalo::stoveKnob,
                &NoodlesMasalo::stoveKnobOn, &NoodlesMasalo::stoveCloseUp, &NoodlesMasalo::closeUpKnob,
                &NoodlesMasalo::closeUpKnobOn, &NoodlesMasalo::pan, &NoodlesMasalo::panContents,
                &NoodlesMasalo::oilBottle, &NoodlesMasalo::oilStream});
    // The z of the soy stream is set after adding, so it counts as the latest arrival.
    if (soySauceStream) {
        // The z counts only among the children of soySauceBowl. The sauce in the bowl stays at 0
        // there, so the stream at 10 is drawn over it.
        soySauceStream->setLocalZOrder(10);
        // The loop starts while the stream is still hidden, so making it visible is enough to see
        // it flow. A stopAllActions on this node would end the picture loop too, and it would have
        // to be started again.
        soySauceStream->runAction(RepeatForever::create(Frames(
            {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    }
    if (stoveFlame)
        stoveFlame->runAction(
            RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));

    // The pieces take panContents as it is at this moment, so the cooking set must already be
    // built. The array is filled from index 1, and later code counts on that: cabbagePiece[1] is
    // the piece whose picture follows the frying.
    BuildPanPieces(*this, panContents, Pieces::Cabbage, cabbagePiece);
    for (const ObjectRow& r : kObjects2) place(r);
    BuildPanPieces(*this, panContents, Pieces::Capsicum, capsicumPiece);
    for (const ObjectRow& r : kObjects3) place(r);
    BuildPanPieces(*this, panContents, Pieces::Onion, onionPiece);
    // Has to follow the cooking set and the first table: besides the children of panContents it
    // holds sauceStream, a child of sauceBowl. The spoon's row likewise stands before spoonSauce,
    // its child.
    for (const ObjectRow& r : kObjects4) place(r);
    // Besides the touch targets this builds the tutorial hand and both cover pictures, so init can
    // use those three only after buildObjects. The entries are named, because all of these members
    // share one type and a mix-up by position would go unnoticed.
    BuildTargets<NoodlesMasalo>(
        *this, {.dropZone = &NoodlesMasalo::hitAreaTop, .probe = &NoodlesMasalo::touchProbe,
                .toggle = &NoodlesMasalo::tagCounter, .stirZone = &NoodlesMasalo::hitAreaPan,
                .hand = &NoodlesMasalo::tutorialHand, .coverBackground = &NoodlesMasalo::loadingBackground,
                .coverTitle = &NoodlesMasalo::loadingTitle, .centre = &NoodlesMasalo::hitAreaCentre});

    CreateEating("Eat.png", 0.65f, -1);
}

// Collects 14 onion, 20 cabbage and 10 capsicum pieces, 44 nodes in all, in a new vector on each
// call. The pointers are plain and own nothing. A piece that was not built is passed on as null,
// so a user of the list has to allow for that.
std::vector<Node*> NoodlesMasalo::stirredPieces() const {
    std::vector<Node*> v;
    for (int n = 1; n <= 14; ++n) v.push_back(onionPiece[n]);
    // Stops at 20 although the array runs to 40; the upper half takes no part in the stirring.
    // Index 0 is left out in all three loops because the arrays count from 1.
    for (int n = 1; n <= 20; ++n) v.push_back(cabbagePiece[n]);
    for (int n = 1; n <= 10; ++n) v.push_back(capsicumPiece[n]);
    return v;
}
