// SoupScene set-up: every object of the recipe is built here from the tables
// below, parked off screen, hidden, at scale 0 or clear until its step.
#include "scenes/soup/soup_scene.h"

#include "scenes/common/layout_table.h"
#include "scenes/soup/soup_layout.h"

using namespace wok;
using namespace recipe::layout;
using namespace soup;

namespace {

using ObjectRow = Row<SoupScene>;

// A fill is held by the middle of its left edge, so the x in its row says where that edge sits in
// the bowl, and scaling the fill moves its right side while the left stays put. The two sauce
// fills do without it and take an empty Look.
constexpr Look kFillAnchor{.anchor = {0, 0.5f}};

using S = SoupScene;

// Rows in creation order (equal z draws in this order). Each ingredient bowl is
// a back with its fill as child, and a front drawn over both.
const ObjectRow kObjects[] = {
    {&S::Background, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {}},
    {&S::Mushroom_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&S::Mushroom_Bowl_Fill, "Soup_Bowl_Mushroom.png", &S::Mushroom_Bowl, 0, At::Local, -5, 70, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Mushroom_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&S::Cabbage_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&S::Cabbage_Bowl_Fill, "Soup_Bowl_ cabbage.png", &S::Cabbage_Bowl, 0, At::Local, -5, 70, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Cabbage_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&S::Garam_Masala_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&S::Garam_Masala_Bowl_Fill, "Pasta_Bowl_Garam_masala.png", &S::Garam_Masala_Bowl, 0, At::Local, 25, 80, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Garam_Masala_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&S::Chilli_Sauce_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&S::Chilli_Sauce_Bowl_Fill, "Soup_Bowl_Black_Chilisouce.png", &S::Chilli_Sauce_Bowl, 0, At::Local, 120, 70, Sc::Abs, 1, kSame, {}},
    {&S::Chilli_Sauce_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&S::Chilli_Sauce_Stream, "Souce_Soy_Dhar_1Chilli.png", &S::Chilli_Sauce_Bowl, 0, At::Local, -15, 280, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 90}},
    {&S::Soy_Sauce_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&S::Soy_Sauce_Bowl_Fill, "Soup_Bowl_Black_Soyasouce.png", &S::Soy_Sauce_Bowl, 0, At::Local, 120, 70, Sc::Abs, 1, kSame, {}},
    {&S::Soy_Sauce_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 460, Sc::Min, 1, kSame, {}},
    {&S::Soy_Sauce_Stream, "Noodles_Soy_Souce1.png", &S::Soy_Sauce_Bowl, 10, At::Local, -88, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    {&S::Garlic_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&S::Garlic_Bowl_Fill, "Soup_Bowl_Garlic.png", &S::Garlic_Bowl, 0, At::Local, -5, 70, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Garlic_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 360, Sc::Min, 1, kSame, {}},
    {&S::Next_Button, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&S::Next_Button_2, "BT_Next_Screen.png", nullptr, 0, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
    {&S::Chat_Masala_Bowl, "Pasta_Bowl_Chat_Masala.png", nullptr, 0, At::Bowl, S::kParkX, 400, Sc::Min, 1, kSame, {}},
    {&S::Water_Cup, "cup2_0.png", nullptr, 25, At::Plain, S::kOffstageX, 255, Sc::Min, 1, kSame, {}},
    {&S::Water_Cup_Water, "cup2_water.png", &S::Water_Cup, 0, At::Local, 70, 109, Sc::Abs, 1, kSame, {}},
    {&S::Water_Cup_Front, "cup2_1.png", nullptr, 25, At::Plain, S::kOffstageX, 255, Sc::Min, 1, kSame, {}},
    {&S::Water_Cup_Stream, "water1.png", &S::Water_Cup_Front, 26, At::Local, -89, 190, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    {&S::Pan_Water_2, "Soup_Bowl_Water.png", nullptr, 24, At::Bowl, 560, 355, Sc::Abs, 0, kSame, {.opacity = 150}},
    {&S::Stir_Chamcho, "Use_tool1.png", nullptr, 20, At::Plain, S::kOffstageX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
    {&S::Stove, "Spring_Stove.png", nullptr, 0, At::Bowl, S::kParkLeftX, kStoveY, Sc::Min, 1, kSame, {}},
    {&S::Stove_Flame, "Spring_Stove1.png", &S::Stove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
    {&S::Stove_Knob, "Spring_Stove_BT1.png", &S::Stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
    {&S::Stove_Knob_2, "Spring_Stove_BT2.png", &S::Stove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {}},
    {&S::Stove_Zoom_Bg, "Spring_Stove_Bg.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&S::Stove_Zoom_Knob, "Spring_Stove_BT1.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
    {&S::Stove_Zoom_Knob_2, "Spring_Stove_BT2.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
    {&S::Pan, "Spring_Pan_2.png", nullptr, 0, At::Bowl, -664, kPanY, Sc::Min, 0.9f, kSame, {}},
    {&S::Pan_Oil, "Spring_Pan_2_Oil1.png", nullptr, 4, At::Bowl, kPanX, kPanOilY, Sc::Abs, 0, kSame, {.opacity = 100}},
    {&S::Oil_Bottle, "Oil.png", nullptr, 8, At::Bowl, S::kParkX, 278, Sc::Min, 1, kSame, {}},
    {&S::Oil_Stream, "burger_oil_ani_01.png", &S::Oil_Bottle, 5, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    {&S::Carrot_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 140, Sc::Min, 1, kSame, {}},
    {&S::Carrot_Bowl_Fill, "New_Soup_Bowl_Carrot.png", &S::Carrot_Bowl, 0, At::Local, 35, 70, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Carrot_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 140, Sc::Min, 1, kSame, {}},
    {&S::Chilli_Bowl, "Soup_Bowl_1.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&S::Chilli_Bowl_Fill, "Newpasta_green_chili.png", &S::Chilli_Bowl, 0, At::Local, 20, 65, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Chilli_Bowl_Front, "Soup_Bowl_2.png", nullptr, 0, At::Plain, S::kParkX, 150, Sc::Min, 1, kSame, {}},
    {&S::Onion_Bowl, "Soup_Bowl_1.png", nullptr, 2, At::Plain, S::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&S::Onion_Bowl_Fill, "Soup_Bowl_Onion.png", &S::Onion_Bowl, 0, At::Local, -5, 70, Sc::Abs, 1, kSame, kFillAnchor},
    {&S::Onion_Bowl_Front, "Soup_Bowl_2.png", nullptr, 2, At::Plain, S::kParkX, 250, Sc::Min, 1, kSame, {}},
    {&S::Spoon, "Spoon1.png", nullptr, 12, At::Bowl, S::kParkX, 318, Sc::Min, 0.7f, kSame, {.anchor = {0.9f, 0.9f}}},
    {&S::Spoon_Sauce, "Spoon_Spouce1.png", &S::Spoon, 12, At::Local, 0, 15, Sc::Abs, 1, kSame, {.hidden = true, .anchor = {0, 0.1f}}},
    {&S::Pan_Tomato_Sauce, "Pan_Tomato_sauce.png", nullptr, 10, At::Bowl, 567, 337, Sc::Abs, 0, kSame, {}},
    {&S::Pan_Soy_Sauce, "Pan_Soya_sauce.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {}},
    {&S::Pan_Pepper, "Soup_pepper.png", nullptr, 11, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {}},
    {&S::Pan_Flour_Mix, "Soup_Pan_Flour_mix.png", nullptr, 19, At::Bowl, 565, 360, Sc::Abs, 0, kSame, {}},
    {&S::Cornflour_Bowl, "Manchurian_Bowl_Souce1.png", nullptr, 0, At::Bowl, -510, 300, Sc::Min, 1, kSame, {}},
    {&S::Cornflour_Bowl_Flour, "Mix_Bowl_Corflour.png", &S::Cornflour_Bowl, 0, At::Local, 117, 65, Sc::Abs, 0.3f, kSame, {}},
    {&S::Cornflour_Bowl_Water, "Spring_roll_Mix_Water1.png", &S::Cornflour_Bowl, 0, At::Local, 117, 85, Sc::Abs, 0, kSame, {}},
    {&S::Cornflour_Bowl_Front, "Manchurian_Bowl_Souce2.png", nullptr, 0, At::Bowl, -510, 300, Sc::Min, 1, kSame, {}},
    {&S::Drop_Target, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 590, 465, Sc::Min, 0.65f, 0.5f, kClear},
    {&S::Dummy_Target_3, "Dummy_1_1.png", nullptr, 200, At::Plain, 720, 390, Sc::Min, 1, kSame, kClear},
    {&S::Dummy_Target_2, "Dummy_1_1.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1, kSame, kClear},
    {&S::Onion_Cooked_Target, "HotDog_onion_cooked_2.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1.3f, kSame, kClear},
    {&S::Hand, "Hand.png", nullptr, 50000000, At::Plain, 800, 235, Sc::Min, 1, kSame, kHidden},
};

// Rows after the falling slices, up to the settings menu.
const ObjectRow kObjects2[] = {
    {&S::Salt_Box, "Salt.png", nullptr, 10, At::Bowl, S::kParkX, 260, Sc::Min, 1, kSame, {}},
    {&S::Pan_Salt, "Soup_salt.png", nullptr, 12, At::Bowl, 567, 350, Sc::Abs, 0, kSame, {}},
    {&S::Dummy_Target_1, "Dummy_1_1.png", nullptr, 200, At::Bowl, 720, 390, Sc::Min, 1, kSame, kClear},
    {&S::Oil_Bottle_2, "Manchurian_Oil.png", nullptr, 0, At::Bowl, 997, 310, Sc::Min, 0.8f, kSame, kHidden},
    {&S::Oil_Stream_2, "Noodles_Oil1.png", &S::Oil_Bottle_2, 0, At::Local, -70, 215, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 30}},
    {&S::Dummy_Mix_Bowl, "DummyMix_Bowl.png", nullptr, 1050, At::Bowl, 468, 355, Sc::Min, 1, kSame, {.tag = 1}},
    {&S::Water_Glass, "water1.png", nullptr, 0, At::Bowl, S::kParkLeftX, 315, Sc::Min, 1, kSame, {}},
    {&S::Drink_Again_Button, "BT_drink_Again.png", nullptr, 180, At::Plain, 568, 750, Sc::Min, 1, kSame, {}},
};

// Rows after the settings menu: the pop-up and the serving set.
const ObjectRow kObjects3[] = {
    {&S::Instruction_Bg, "BG_CompleteQuestion.png", nullptr, 520, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {.hidden = true, .opacity = 190}},
    {&S::Instruction_Box, "Alert_Task.png", nullptr, 521, At::Plain, 568, 320, Sc::Abs, 0, kSame, {}},
};
// Kept apart from kObjects3 because buildObjects places row 0, then the five spoon icons, then the
// rest. The panel must stay first. The cup is layered by z: back 0, soup 1, front 2, spoon 3, so
// the soup shows between the two cup pictures.
const ObjectRow kServingRows[] = {
    {&S::Spoon_Panel, "Penal1.png", nullptr, 0, At::Bowl, kServeParkX, 540, Sc::Min, 1, kSame, {}},
    {&S::Soup_Spoon, "Sup_Spoon1.png", nullptr, 3, At::Bowl, kServeParkX, 290, Sc::Min, 1, kSame, {}},
    {&S::Soup_Cup, "Soup_Cup1.png", nullptr, 0, At::Bowl, kServeParkX, 296, Sc::Min, 1, kSame, {}},
    {&S::Soup_Cup_Soup, "Soup_Cup_Soup.png", nullptr, 1, At::Bowl, kServeParkX, 278, Sc::Min, 1, kSame, {.anchor = {0.5f, 0}}},
    {&S::Soup_Cup_Front, "Soup_Cup2.png", nullptr, 2, At::Bowl, kServeParkX, 300, Sc::Min, 1, kSame, {}},
};

// The pieces in the pan (children of Pan_Oil, in its own units).
const Vec2 kCabbageStart[21] = {{},         {180, 288}, {180, 288}, {180, 288}, {180, 288}, {180, 288},
                                {180, 288}, {180, 288}, {180, 288}, {180, 288}, {180, 288}, {180, 260},
                                {180, 200}, {180, 80},  {180, 5},   {60, 40},   {20, 100},  {25, 200},
                                {70, 250},  {170, 150}, {170, 100}};
// Index 0 is filler, so piece n reads entry n. Pieces 1 to 10 start together at about (170, 288),
// while 11 to 20 are spread over the pan. The length must match Carrot_Piece and kCarrotScale,
// since one loop index reads all three.
const Vec2 kCarrotStart[21] = {{},         {170, 288}, {170, 288}, {170, 288}, {170, 280}, {170, 288},
                               {170, 288}, {170, 288}, {170, 288}, {170, 288}, {170, 288}, {210, 230},
                               {250, 170}, {220, 50},  {130, 20},  {30, 70},   {40, 220},  {130, 260},
                               {130, 140}, {70, 80},   {210, 120}};
// Size of each carrot piece, 0.6 to 0.85. All twenty share one picture, so these factors are the
// only difference in their looks at creation. Entry 0 is never read.
const float kCarrotScale[21] = {0,    0.85f, 0.65f, 0.6f, 0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.8f,
                                0.75f, 0.7f, 0.65f, 0.6f, 0.85f, 0.8f,  0.75f, 0.7f, 0.65f, 0.6f};
// Pieces 1 to 5 start at one point and 6 to 10 lie spread out. The picture of the same n comes
// from kCapsicumKind.
const Vec2 kCapsicumStart[11] = {{},        {170, 288}, {170, 288}, {170, 288}, {170, 288}, {170, 288},
                                 {160, 140}, {100, 140}, {230, 100}, {210, 190}, {100, 240}};
// Pieces 1 to 10 start at one point and only 11 to 14 are spread out. Entry 0 is filler, as in the
// other start tables.
const Vec2 kOnionStart[15] = {{},         {170, 288}, {170, 288}, {170, 288}, {170, 288},
                              {170, 288}, {170, 288}, {170, 288}, {170, 288}, {170, 288},
                              {170, 288}, {170, 240}, {80, 220},  {40, 120},  {250, 120}};

// Taking the table by reference to an array lets the compiler deduce N, so a row can be added or
// removed without a count to update. A plain pointer would lose the length and the range loop
// would not compile.
template <size_t N>
void placeRows(SoupScene& scene, const ObjectRow (&rows)[N]) {
    // Rows are placed strictly from top to bottom. A child's row names its parent through a
    // SoupScene member, so the parent's row has to stand above it, as Stove does above Stove_Flame
    // and its knobs.
    for (const ObjectRow& r : rows) PlaceRow(scene, r);
}

// A hidden piece in the pan, z 10.
Sprite* addPiece(SoupScene& s, const std::string& picture, Vec2 at, float scale) {
    // Pan_Oil is the parent, so the position and scale are in the oil layer's units and the piece
    // moves, turns and scales with it. Call this only once Pan_Oil exists.
    Sprite* p = s.AddSprite(picture, at, scale, 10, s.Pan_Oil);
    if (p) p->setVisible(false);
    return p;
}

}  // namespace

// The order matters here: the style goes in before initRecipe, the sprites are built before
// anything that uses them, and CallAllItem comes last because it starts the recipe on finished
// objects.
bool SoupScene::init() {
    recipe::RecipeStyle style;
    style.bowl = recipe::kBowlLiftWidthOrHeight;
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod11Plus1;
    style.marimashalaSquash = false;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;
    // A failed base set-up ends init before any sprite is made, so every object pointer is still
    // null at that point.
    if (!initRecipe(style)) return false;
    // kStart is 500, apart from kBusy (0), which means that an animation runs and nothing waits
    // for the player.
    stepIndex = kStart;
    Drag_Index = 0;
    Chamcho_Reset_Ready = 1;
    Drink_Count = 1;
    AddTouchSpace(Stove, Stove_Touch_Point);

    buildObjects();
    // Hand is created by the last row of kObjects, so this call has to follow buildObjects; before
    // it the pointer would still be null.
    AddTutorialHand(Hand);
    CallAllItem();
    return true;
}

// The sequence of calls is part of the picture: sprites of equal z are drawn in creation order, so
// moving a block can put one object behind another. Parents are also made here before the pieces
// hung on them.
void SoupScene::buildObjects() {
    placeRows(*this, kObjects);
    for (int n = 1; n <= 5; ++n) {
        // The pictures go round in threes: n = 1 and 4 take Onion1_1, 2 and 5 take Onion1_2, and 3
        // takes Onion1_3. Index 0 of Onion_Slice stays null.
        Onion_Slice[n] = AddSprite(n % 3 == 0 ? "Onion1_3.png" : n % 3 == 1 ? "Onion1_1.png" : "Onion1_2.png",
                                   BowlPoint(615, 510), scaleMin, 200);
        if (Onion_Slice[n]) Onion_Slice[n]->setVisible(false);
    }
    placeRows(*this, kObjects2);
    // This replaces the z of 1050 given in the row, so changing the number in the table alone has
    // no effect on the final draw order.
    if (Dummy_Mix_Bowl) Dummy_Mix_Bowl->setLocalZOrder(5000);

    // CreateMenu takes no arguments, so the place and step must be in these members before it is
    // called. With a step of 0 in x and -90 in y, the place after (55, 580) is (55, 490).
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();

    placeRows(*this, kObjects3);
    Instruction_Label = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35,
                                             Size(0, 0), TextHAlign::Center);
    // The label is a child of the box, which starts at scale 0, so it stays unseen until the box
    // grows and then scales with it. Its position is in the box's own space, and z 522 orders it
    // only among the box's children.
    if (Instruction_Label && Instruction_Box) {
        Instruction_Label->setColor(Color3B::WHITE);
        Instruction_Label->setPosition(229, 146);
        Instruction_Box->addChild(Instruction_Label, 522);
    }
    // The panel goes in before the icons because both have z 0: created later, the icons are drawn
    // on top of it.
    PlaceRow(*this, kServingRows[0]);
    // The null at index 0 lets the spoon number n, 1 to 5, be used directly for both the picture
    // and Spoon_Icon. The loop starts at 1, so the null is never passed on.
    static const char* const kIcons[6] = {nullptr, "Icon_Spoon1.png", "Icon_Spoon2.png", "Icon_Spoon3.png",
                                          "Icon_Spoon4.png", "Icon_Spoon5.png"};
    for (int n = 1; n <= 5; ++n) Spoon_Icon[n] = AddSprite(kIcons[n], BowlPoint(kServeParkX, 543), scaleMin, 0);
    // Starts at 1 because row 0, the panel, is already placed; starting at 0 would create it twice
    // and leave the first copy without a pointer.
    for (size_t i = 1; i < std::size(kServingRows); ++i) PlaceRow(*this, kServingRows[i]);

    // Needs Pan_Oil, which the first table creates; any earlier and the call would return without
    // making a single piece.
    buildPanPieces();

    // The two streams that animate from the start, hidden until their pour.
    if (Soy_Sauce_Stream)
        Soy_Sauce_Stream->runAction(RepeatForever::create(
            Frames({"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.5f)));
    if (Stove_Flame)
        Stove_Flame->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));

    // Both hidden and at scale 0, so it needs to be made visible and scaled up before it can be
    // seen. As a child it also follows Dummy_Mix_Bowl's position and scale.
    Pan_Vinegar = AddSprite("Manchurian_Pan_Vineger.png", Vec2(280, 180), 0, 0, Dummy_Mix_Bowl);
    if (Pan_Vinegar) {
        Pan_Vinegar->setVisible(false);
        Pan_Vinegar->setTag(1);
    }
}

// Without Pan_Oil nothing is made and every piece pointer stays null, so code that uses the pieces
// has to allow for null. Pan_Oil itself starts at scale 0, which keeps all its children out of
// sight until it is scaled up.
void SoupScene::buildPanPieces() {
    if (!Pan_Oil) return;
    // Five pictures are used in turn: n = 1 gives 1, n = 5 gives 5, n = 6 gives 1 again, and n =
    // 20 gives 5.
    for (int n = 1; n <= 20; ++n)
        Cabbage_Piece[n] = addPiece(*this, "Veriv_cabbage" + std::to_string((n - 1) % 5 + 1) + ".png",
                                    kCabbageStart[n], 1.2f);
    for (int n = 1; n <= 20; ++n)
        Carrot_Piece[n] = addPiece(*this, "New_Soup_Bowl_Carrot1.png", kCarrotStart[n], kCarrotScale[n]);
    // The picture number is looked up rather than counted, as only pictures 3, 4 and 5 are used:
    // piece 1 takes 3, piece 2 takes 4 and piece 10 takes 5.
    for (int n = 1; n <= 10; ++n)
        Capsicum_Piece[n] = addPiece(*this, "Veriv_capsicum" + std::to_string(kCapsicumKind[n]) + ".png",
                                     kCapsicumStart[n], 1);
    // These three are not hidden but start at scale 0, so scaling alone brings them up, unlike the
    // separate pieces, which need setVisible. At the shared z 10 they are drawn over the cabbage,
    // carrot and capsicum made before them and under the onion pieces made after.
    Pan_Onion = AddSprite("Soup_Onion_1.png", Vec2(150, 150), 0, 10, Pan_Oil);
    Pan_Garlic = AddSprite("Soup_Garlic_1.png", Vec2(140, 135), 0, 10, Pan_Oil);
    Pan_Mushroom = AddSprite("mushroom_1.png", Vec2(140, 135), 0, 10, Pan_Oil);
    // Three pictures in turn; the last piece, n = 14, gets 13 % 3 + 1 = 2.
    for (int n = 1; n <= 14; ++n)
        Onion_Piece[n] = addPiece(*this, "Onion1_" + std::to_string((n - 1) % 3 + 1) + ".png", kOnionStart[n], 1);
    if (Onion_Piece[1]) Onion_Piece[1]->setTag(1);
    // At z 11 the finished soup lies over all the z 10 pieces. It is at full scale from the start
    // and only its opacity of 0 keeps it unseen, so raising the opacity fades it in over the
    // vegetables.
    Pan_Final_Soup = AddSprite("Soup_Pan_Soup_final.png", Vec2(137, 135), 1, 11, Pan_Oil);
    if (Pan_Final_Soup) Pan_Final_Soup->setOpacity(0);
}

// Builds a fresh list on each call, in a fixed order: 1 + 14 + 20 + 20 + 10 = 65 entries.
// Pan_Garlic, Pan_Mushroom and Pan_Final_Soup are left out. The pointers are borrowed from the
// scene, and one is null where its sprite was not created, so check each before use.
std::vector<Node*> SoupScene::stirredPieces() const {
    std::vector<Node*> v{Pan_Onion};
    // Counting from 1 skips the unused null at index 0 of each array. The upper limits repeat
    // those in buildPanPieces, so a change in the number of pieces has to be made in both places.
    for (int n = 1; n <= 14; ++n) v.push_back(Onion_Piece[n]);
    for (int n = 1; n <= 20; ++n) v.push_back(Cabbage_Piece[n]);
    for (int n = 1; n <= 20; ++n) v.push_back(Carrot_Piece[n]);
    for (int n = 1; n <= 10; ++n) v.push_back(Capsicum_Piece[n]);
    return v;
}
