// ShowmainMasalo set-up: every object of the recipe is built here from the
// tables below, parked off screen, hidden, clear or at scale 0 until its step.
#include "scenes/chowmein/showmain_masalo.h"

#include "scenes/chowmein/showmain_masalo_layout.h"
#include "scenes/common/layout_table.h"

using namespace wok;
using recipe::steps::forever;
using namespace recipe::layout;
using namespace showmain_masalo;

namespace {

using S = ShowmainMasalo;

// The order of rows matters: a row names its parent by member pointer, and that member is null
// until its own row has been placed, so each parent stands above its children. A bowl is a back, a
// fill that is a child of the back, and a front that is a sprite of its own. Moving the back
// carries the food along, but the front has to be moved as well. The fills' anchor (0, 0.5) is the
// middle of the left edge, so the paprika's left edge lies at x 15 inside its bowl.
const Row<S> kObjects[] = {
    {&S::BG_1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1},
    {&S::Paprika_Bowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1},
    {&S::Paprika_Bowl_Fill, "HotDog_Bowl_Paprika.png", &S::Paprika_Bowl, 0, At::Local, 15, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&S::Paprika_Bowl_Front, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1},
    {&S::Flour_Water_Bowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1},
    {&S::Flour_Water_Bowl_Fill, "Manchurian_Bowl_Souce_Flour_Water.png", &S::Flour_Water_Bowl, 0, At::Local, 35, 85, Sc::Abs, 0.9f, kSame, {.anchor = {0, 0.5f}}},
    {&S::Flour_Water_Bowl_Front, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1},
    {&S::Chilli_Sauce_Bottle, "ketchup1.png", nullptr, 0, At::Plain, S::kParkX, 250, Sc::Min, 1},
    {&S::Chilli_Sauce_Stream, "Souce_Soy_Dhar_1Chilli.png", &S::Chilli_Sauce_Bottle, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 90}},
    {&S::Chilli_Sauce_Bottle_Front, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, S::kParkX, 250, Sc::Min, 1},
    {&S::Soy_Sauce_Bottle, "New_Noodles_Soy_Souce.png", nullptr, 200, At::Plain, S::kParkX, 460, Sc::Min, 1},
    {&S::Soy_Sauce_Stream, "Noodles_Soy_Souce1.png", &S::Soy_Sauce_Bottle, 0, At::Local, -95, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    {&S::Soy_Sauce_Bottle_Front, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, S::kParkX, 460, Sc::Min, 1},
    {&S::Stir_Chamcho, "Use_tool1.png", nullptr, 20, At::Plain, S::kOffstageX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
};

// After the cooking set.
const Row<S> kPanOnion[] = {
    {&S::Pan_Onion, "G_Onion.png", &S::Pan_Oil, 11, At::Local, 170, 288, Sc::Abs, 0},
    {&S::Pan_Onion_2, "G_Onion.png", &S::Pan_Oil, 11, At::Local, 180, 298, Sc::Abs, 0},
    {&S::Pan_Garlic, "Garlic_Pan.png", &S::Pan_Oil, 11, At::Local, 170, 288, Sc::Abs, 0},
};

// A table of its own because buildObjects places this bowl between the cabbage and the capsicum
// pieces, which keeps the creation order of the header.
const Row<S> kChilliBowl[] = {
    {&S::Chilli_Bowl, "Hot_Dog_Bowl1.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1},
    {&S::Chilli_Bowl_Fill, "Newpasta_green_chili.png", &S::Chilli_Bowl, 0, At::Local, 0, 85, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&S::Chilli_Bowl_Front, "Hot_Dog_Bowl2.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1},
};

// Back and front share z-order 2 and the same spot, and must stay level with each other;
// CompleteedTask lifts both to 5 for the refills. The fill starts at y 95 with its first picture
// and is moved to y 65 when the refill pictures replace it.
const Row<S> kOnionBowl[] = {
    {&S::Onion_Bowl, "New_aonori_Bowl.png", nullptr, 2, At::Plain, S::kParkX, 250, Sc::Min, 1},
    {&S::Onion_Bowl_Fill, "Pasta_Bowl_onion.png", &S::Onion_Bowl, 0, At::Local, 0, 95, Sc::Abs, 1, kSame, {.anchor = {0, 0.5f}}},
    {&S::Onion_Bowl_Front, "New_aonori_Bowl1.png", nullptr, 2, At::Plain, S::kParkX, 250, Sc::Min, 1},
};

// After the pan pieces, up to the targets.
const Row<S> kObjects2[] = {
    {&S::Pan_Final_Masala, "Fial_MIx_Masala1.png", &S::Pan_Oil, 11, At::Local, 130, 130, Sc::Abs, 1, kSame, kClear},
    {&S::Spoon, "Spoon1.png", nullptr, 12, At::Bowl, S::kParkX, kSpoonY, Sc::Min, 0.7f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&S::Spoon_Fill, "Spoon_Spouce1.png", &S::Spoon, 12, At::Local, 8, 15, Sc::Abs, 1.15f, 1, {.hidden = true, .anchor = {0, 0.1f}}},
    {&S::Sauce_Bottle, "sauce1.png", nullptr, 12, At::Bowl, 579, 421, Sc::Min, 0.8f, kSame, kHidden},
    {&S::Pan_Tomato_Sauce, "Manchurian_Pan_Tomato_sauce.png", nullptr, 10, At::Bowl, 567, 337, Sc::Abs, 0},
    {&S::Pan_Soya_Sauce, "Pan_Soya_sauce.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0},
    {&S::Pan_Vinegar, "Manchurian_Pan_Vineger.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {.opacity = 80, .tag = 1}},
    {&S::Pan_Salt, "Soup_salt.png", nullptr, 12, At::Bowl, 567, 360, Sc::Abs, 0, kSame, {.tag = 1}},
    {&S::Salt_Bowl, "Pasta_Bowl_salt.png", nullptr, 20, At::Bowl, 997, 310, Sc::Min, 1, kSame, kHidden},
    {&S::Noodles_Dish, "Noodles_Dish.png", nullptr, 4, At::Bowl, S::kParkLeftX, 202, Sc::Min, 1},
    {&S::Dish_Noodles, "Noodles_Machine_Noodles9.png", &S::Noodles_Dish, 0, At::Local, 152, 82, Sc::Abs, 1},
    {&S::Pan_Noodles, "Noodles_Fry_pan2.png", &S::Pan_Oil, 12, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kHidden},
    {&S::Pan_Noodles_Mix, "Noodels_Mix_5.png", &S::Pan_Oil, 11, At::Local, 140, 135, Sc::Abs, 0.85f, kSame, kClear},
    {&S::Chopstick_1, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 220, 305, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = -10}},
    {&S::Chopstick_2, "Noodles_Use_Stick3.png", nullptr, 0, At::Bowl, 220, 305, Sc::Min, 0.8f, kSame, {.hidden = true, .rotation = 10}},
    {&S::Showmain_Dish, "Showmain_Dish.png", nullptr, 0, At::Bowl, S::kParkLeftX, 320, Sc::Min, 1},
    {&S::Showmain_Dish_Finale, "Showmain_Dish_Finale.png", &S::Showmain_Dish, 0, At::Local, 240, 135, Sc::Abs, 1},
    {&S::Showmain_Dish_Finale_2, "Showmain_Dish_Finale.png", nullptr, 0, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// Bite zones: 1 to 14 over the dish (the ones the bites test), 15 and 16 per
// axis, 17 to 37 further zones that nothing tests.
const Spot kEatSpots[38] = {
    {},
    {500000, At::Bowl, 422, 304}, {500000, At::Bowl, 442, 369}, {500000, At::Bowl, 633, 370}, {500000, At::Bowl, 494, 395},
    {500000, At::Bowl, 671, 400}, {500000, At::Bowl, 691, 333}, {10000, At::Bowl, 671, 254},  {10000, At::Bowl, 705, 300},
    {500000, At::Bowl, 450, 265}, {500000, At::Bowl, 502, 260}, {500000, At::Bowl, 522, 333}, {500000, At::Bowl, 575, 383},
    {500000, At::Bowl, 611, 310}, {500000, At::Bowl, 581, 252}, {10000, At::Plain, 550, 359},  {10000, At::Plain, 492, 327},
    {100, At::Bowl, 404, 330}, {100, At::Bowl, 476, 377}, {100, At::Bowl, 486, 319}, {100, At::Bowl, 554, 385}, {100, At::Bowl, 558, 331},
    {100, At::Bowl, 625, 383}, {100, At::Bowl, 629, 333}, {100, At::Bowl, 705, 391}, {100, At::Bowl, 697, 331}, {100, At::Bowl, 406, 379},
    {100, At::Bowl, 374, 330}, {100, At::Bowl, 767, 385}, {100, At::Bowl, 771, 335}, {100, At::Bowl, 452, 421}, {100, At::Bowl, 528, 421},
    {100, At::Bowl, 607, 421}, {100, At::Bowl, 693, 421}, {100, At::Bowl, 452, 286}, {100, At::Bowl, 528, 286}, {100, At::Bowl, 607, 286},
    {100, At::Bowl, 693, 286},
};

}  // namespace

// Sets the style first, then the start values, then builds the objects, and only then starts the
// flow. After the last call the scene runs on call-backs and touches.
bool ShowmainMasalo::init() {
    recipe::RecipeStyle style;
    style.bowl = recipe::kBowlLiftWidth;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;  // no celebration in this scene
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    style.marimashalaSquash = false;
    style.popupStaySeconds = kPopupStaySeconds;
    // The style has to be complete before this call. On failure nothing of the recipe has been
    // built yet, and the caller gets false.
    if (!initRecipe(style)) return false;

    // Set before Ads_LoadingCall at the end, so that the first cover finds its own step value.
    stepIndex = kFirstCover;
    Drag_Index = 0;
    // Arms ChamchoReset_2, which passes this counter to TakeOnce and goes on only when that
    // succeeds.
    Chamcho_Reset_Pending = 1;

    // Has to come before the calls below: they are handed Hand, Pan_Oil, Stove, BG_1 and the dish
    // sprites, and these pointers are still null until the tables have been placed.
    buildObjects();
    buildEating();
    AddTutorialHand(Hand);
    AddTouchSpace(Pan_Oil, Pan_Touch_Point);
    AddTouchSpace(Stove, Stove_Touch_Point);

    // Takes the served picture's sprites, the background, the dish, the finished food and both
    // chopsticks, so it can run only once they exist.
    CaptureServed(BG_1, Showmain_Dish, Showmain_Dish_Finale_2, Chopstick_1, Chopstick_2);

    // Last on purpose: the cover is given the stove and the pan, and its call-backs lead on to
    // Show_Stove, which moves objects built above.
    Ads_LoadingCall();
    return true;
}

// Builds in creation order, which is also the order of dependence: the cooking set makes Pan_Oil,
// and the onion rows, the piece sets and several rows of kObjects2 are its children. Moving a pan
// table above BuildCookingSet would hand those rows a parent that does not exist yet.
void ShowmainMasalo::buildObjects() {
    for (const auto& r : kObjects) PlaceRow(*this, r);
    // The set fills the members named here. The flame loop below and the pieces need Stove_Flame
    // and Pan_Oil from it.
    BuildCookingSet<S>(*this, {&S::Stove, &S::Stove_Flame, &S::Stove_Knob, &S::Stove_Knob_2, &S::Stove_Zoom_Bg,
                               &S::Stove_Zoom_Knob, &S::Stove_Zoom_Knob_2, &S::Pan, &S::Pan_Oil, &S::Oil_Bottle,
                               &S::Oil_Stream});
    for (const auto& r : kPanOnion) PlaceRow(*this, r);
    // The loop is started here while the stream is still hidden by its row. It changes only the
    // picture, so it is separate from showing or hiding the stream.
    forever(Chilli_Sauce_Stream, {Frames({"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png",
                                          "Souce_Soy_Dhar_3Chilli.png"},
                                         0.25f)});
    forever(Soy_Sauce_Stream,
            {Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)});
    forever(Stove_Flame, {Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)});

    // The piece sets write into the arrays by slot, and the bowls are placed in between to hold
    // the creation order.
    BuildPanPieces(*this, Pan_Oil, Pieces::Cabbage, Cabbage_Piece);
    for (const auto& r : kChilliBowl) PlaceRow(*this, r);
    BuildPanPieces(*this, Pan_Oil, Pieces::Capsicum, Capsicum_Piece);
    for (const auto& r : kOnionBowl) PlaceRow(*this, r);
    BuildPanPieces(*this, Pan_Oil, Pieces::Onion, Onion_Piece);
    // Two more pieces than the noodles have.
    auto extra = [this](const char* file, Vec2 at) {
        // Without an oil layer there is no parent, so the slot stays null; tumble skips such
        // slots. A piece that is made starts hidden.
        Sprite* s = Pan_Oil ? AddSprite(file, at, 1, 10, Pan_Oil) : nullptr;
        if (s) s->setVisible(false);
        return s;
    };
    // Slot 41 is the last of the array's 42, as slot 0 is left unused. In the same way slot 15 is
    // the last of the onion's 16.
    Cabbage_Piece[41] = extra("Veriv_cabbage6.png", {200, 130});
    Onion_Piece[15] = extra("Onion_8.png", {100, 130});
    // Comes after the cooking set and the pieces, since the masala and noodle layers hang on
    // Pan_Oil and share z-orders 11 and 12 with other food in the pan.
    for (const auto& r : kObjects2) PlaceRow(*this, r);
    // The targets, the hand and the cover come after the recipe objects in creation order.
    // Designated fields tie each role to its member, so a swapped name here would send the drop
    // test or the stirring to the wrong sprite.
    BuildTargets<S>(*this, {.dropZone = &S::Dummy_Target_2, .probe = &S::Dummy_Target_4, .toggle = &S::Dummy_Target_3,
                            .stirZone = &S::Onion_Cooked_Target, .hand = &S::Hand, .coverBackground = &S::Loading_Bg,
                            .coverTitle = &S::Loading_Title});
}

void ShowmainMasalo::buildEating() {
    CreateEating("Eat.png", 0.95f, -1);
    // Places zones 17 to 37 only. The same array and table are passed again to BuildPopupAndBites
    // below. Index 0 of both is empty so that a zone's number is its index.
    PlaceBites(Eat_Spot, kEatSpots, 17, 37, 1);

    // CreateMenu takes no arguments, so these have to be set before it. With a step of 0 in x and
    // -90 in y the buttons form a column at x 55: the first at y 580, the next at 490.
    menuY = 580, menuStepX = 0, menuX = 55, menuStepY = -90;
    CreateMenu();

    // Fills the pop-up members that the flow uses twice: Instruction_Bg is shown with the stove
    // close-up and again behind the eating message.
    BuildPopupAndBites<S>(*this, &S::Instruction_Bg, &S::Instruction_Box, Instruction_Label, Eat_Spot, kEatSpots, 0.65f,
                          Eat_Again_Button);
}
