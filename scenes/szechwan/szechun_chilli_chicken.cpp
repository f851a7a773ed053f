// The chilli chicken scene's set-up from its layout table, and the capture of
// the served dish for eating.
#include "scenes/szechwan/szechun_chilli_chicken.h"

#include "scenes/szechwan/szechwan_popup.h"
#include "scenes/szechwan/szechwan_rows.h"
#include "scenes/szechwan/szechwan_style.h"

#include "shell/scene_manager.h"

using namespace wok;
using recipe::RecipeStyle;
using recipe::szechwan::kToolAwayX;
using S = SzechunChilliChicken;
using Row = recipe::layout::Row<SzechunChilliChicken>;

namespace {

// One side matching exactly is enough, so 1024 x 768 passes and 1280 x 800 does not. A wide 1366 x
// 768 window passes too through its height, and for that reason PlaceServing() makes a second test
// before it moves anything.
bool isTablet(float w, float h) {
    for (float v : {768.f, 1024.f, 1536.f, 2048.f})
        if (w == v || h == v) return true;
    return false;
}

}  // namespace

// Builds the whole scene up front, including the eating and serving sprites that stay hidden until
// their turn. The order counts: initRecipe() comes before any placing, the Place methods come
// before the calls that use their sprites, and the loading call is last.
bool SzechunChilliChicken::init() {
    // Its short bursts are the seasoning bowl's (steps 4 and 6, Szechun's
    // vinegar and corn flour): no step of this scene has either value.
    RecipeStyle style = recipe::szechwan::SharedStyle(2.0f);
    // Changed on the local copy before initRecipe() receives the style.
    style.bowl = recipe::kBowlLiftWidthOrHeight;
    if (!initRecipe(style)) return false;
    Replay_Index = 143;
    // The step and the flags below get their starting values before any sprite is made and before
    // the loading call can set the play going.
    stepIndex = kSetUp;
    spoonHintOn = 0;
    dragItem = 0;
    masalaMixPending = 1;
    dropStage = 0;

    PlaceCooking();
    PlaceEating();
    // The first hand comes from PlaceCooking() and the second from PlaceEating(), so both methods
    // must have run by now.
    AddTutorialHand(hand);
    AddTutorialHand(hand_B);
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();
    recipe::szechwan::AddTaskPopup(*this, PlainPoint(568, 320), bgCompleteQuestion, alertTask, taskLabel, true);
    PlaceServing();
    // This just stores two functions. They read the sprite members when they are run, not now.
    SetUpCapture();

    // Needs the stove that PlaceCooking() made.
    AddTouchSpace(springStove, touchPointInStove);
    isLoadingShown = 0;
    // Kept last, so that whatever the loading leads to finds all the sprites, the menu and the
    // capture functions in place.
    Ads_LoadingCall_First();
    return true;
}

// The cooking: every bowl, tool and layer of the pan, from the layout table.
void SzechunChilliChicken::PlaceCooking() {
    using namespace recipe::szechwan::rows;
    // clang-format off
    const Row rows[] = {
        {&S::bg1, "BG_1.png", nullptr, 0, At::Plain, 568, 320, Sc::Stretched, 1},
        {&S::bg2, "BG_2.png", nullptr, 0, At::Plain, 568, 530, Sc::Stretched, 1, kSame, kHidden},
        {&S::btNextScreen, "BT_Next_Screen.png", nullptr, 500, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
        {&S::btNextScreen_B, "BT_Next_Screen.png", nullptr, 500, At::Plain, 1095, 200, Sc::Min, 1, kSame, kHidden},
        {&S::useTool1_C, "Use_tool1.png", nullptr, 20, At::Plain, kPlainParkX, 314, Sc::Min, 0.75f, kSame, {.tag = 1}},
        {&S::springStove, "Spring_Stove.png", nullptr, 0, At::Bowl, kParkLeftX, 355, Sc::Min, 1},
        {&S::springStove1, "Spring_Stove1.png", &S::springStove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
        {&S::springStoveBT1, "Spring_Stove_BT1.png", &S::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, {.tag = 1}},
        {&S::springStoveBT2, "Spring_Stove_BT2.png", &S::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f},
        {&S::springStoveBg, "Spring_Stove_Bg.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
        {&S::springStoveBT1_B, "Spring_Stove_BT1.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
        {&S::springStoveBT2_B, "Spring_Stove_BT2.png", nullptr, 21, At::Bowl, 568, 320, Sc::Min, 1, kSame, kHidden},
        {&S::springPan2, "Spring_Pan_2.png", nullptr, 0, At::Bowl, -564, 359, Sc::Min, 0.9f},
        {&S::szechunBigBolwOil, "Szechun_Big_Bolw_Oil.png", nullptr, 4, At::Bowl, 564, 361, Sc::Abs, 0, kSame, {.opacity = 150}},
        {&S::oil_B, "Oil.png", nullptr, 8, At::Bowl, kToolAwayX, 278, Sc::Min, 1},
        {&S::burgerOilAni01, "burger_oil_ani_01.png", &S::oil_B, 5, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
        {&S::szechunDeish, "Szechun_Deish.png", nullptr, 0, At::Bowl, kParkFarX, 250, Sc::Min, 1},
        {&S::szechunPanMix1, "Szechun_Pan_mix1.png", nullptr, 5, At::Bowl, kParkFarX, 250, Sc::Min, 0.5f},
        {&S::garlic1, "Garlic_1.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0},
        {&S::szechunBowlSoup1_E, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::soupBowlGarlic, "Soup_Bowl_Garlic.png", &S::szechunBowlSoup1_E, 0, At::Local, 5, 85, Sc::Abs, 1, kSame, kLeftEdge},
        {&S::szechunBowlSoup2_E, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::panSoyaSauce, "Pan_Soya_sauce.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0, kSame, {.opacity = 125}},
        {&S::szechunBowlSoup1, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::soupBowlBlackSoyasouce, "Soup_Bowl_Black_Soyasouce.png", &S::szechunBowlSoup1, 0, At::Local, -20, 100, Sc::Abs, 1.1f, kSame, kLeftEdge},
        {&S::szechunBowlSoup2, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::soyaSauce1, "Soya_sauce1.png", &S::szechunBowlSoup2, 1200, At::Local, -26, 40, Sc::Abs, 0.8f, kSame, kStream},
        {&S::manchurianPanSchezwanSauce, "Manchurian_Pan_schezwan_sauce.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0, kSame, {.opacity = 125}},
        {&S::szechunBowlSoup1_B, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::springRollBowlChiliSouce, "Spring_roll_Bowl_Chili_Souce.png", &S::szechunBowlSoup1_B, 0, At::Local, 5, 100, Sc::Abs, 1.1f, kSame, kLeftEdge},
        {&S::szechunBowlSoup2_B, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::sauce1, "sauce1.png", &S::szechunBowlSoup2_B, 1200, At::Local, -26, 40, Sc::Abs, 0.8f, kSame, kStream},
        {&S::salt_B, "Salt.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::soupSalt_B, "Soup_salt.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0},
        {&S::noodlesFryPanChili, "Noodles_Fry_pan_Chili.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0, kSame, {.opacity = 250, .tag = 1}},
        {&S::szechunBowlSoup1_C, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::bowlPaprika, "Bowl_Paprika.png", &S::szechunBowlSoup1_C, 0, At::Local, -1, 90, Sc::Abs, 1.2f, kSame, kLeftEdge},
        {&S::szechunBowlSoup2_C, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::hotDogOilSpoon1, "HotDog_Oil_spoon1.png", nullptr, 0, At::Bowl, 1970, 280, Sc::Min, 1},
        {&S::spoonPaprika, "Spoon_Paprika.png", &S::hotDogOilSpoon1, 0, At::Local, 40, 47, Sc::Abs, 1, kSame, {.hidden = true, .rotation = -20}},
        {&S::szOnion1, "Sz_Onion1.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0},
        {&S::szechunBowlSoup1_D, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::soupBowlOnion, "Soup_Bowl_Onion.png", &S::szechunBowlSoup1_D, 0, At::Local, -5, 85, Sc::Abs, 1, kSame, kLeftEdge},
        {&S::szechunBowlSoup2_D, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Bowl, 1970, 300, Sc::Min, 1},
        {&S::szechunBowlSoup1_F, "Szechun_Bowl_Soup1.png", nullptr, 2, At::Plain, 1970, 300, Sc::Min, 1},
        {&S::pastaBowlOnion, "Pasta_Bowl_onion.png", &S::szechunBowlSoup1_F, 0, At::Local, 25, 85, Sc::Abs, 1, kSame, kLeftEdge},
        {&S::szechunBowlSoup2_F, "Szechun_Bowl_Soup2.png", nullptr, 2, At::Plain, 1970, 300, Sc::Min, 1},
        {&S::onion8, "Onion_8.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0},
        {&S::cup20, "cup2_0.png", nullptr, 5, At::Plain, kPlainParkX, 255, Sc::Min, 1},
        {&S::cup2Water, "cup2_water.png", &S::cup20, 0, At::Local, 70, 109, Sc::Abs, 1},
        {&S::cup21, "cup2_1.png", nullptr, 5, At::Plain, kPlainParkX, 255, Sc::Min, 1},
        {&S::water1, "water1.png", &S::cup21, 6, At::Local, -54, 190, Sc::Abs, 1, 0.7f, {.hidden = true, .rotation = 80}},
        {&S::noodlesBolwWater1, "Noodles_Bolw_water1.png", &S::szechunPanMix1, 0, At::Local, 184, 174, Sc::Abs, 0, kSame, {.opacity = 120}},
        {&S::szechunPanMix6_B, "Szechun_Pan_mix6.png", &S::szechunBigBolwOil, 11, At::Local, 130, 130, Sc::Abs, 1, kSame, kClear},
        {&S::cmpltMasalBowl, "Cmplt_Masal_Bowl.png", nullptr, 5, At::Bowl, 2000, 260, Sc::Min, 1},
        {&S::szechunPanMix6, "Szechun_Pan_mix6.png", nullptr, 6, At::Bowl, 2000, 260, Sc::Abs, 0},
        {&S::useTool1_B, "Use_tool1.png", nullptr, 20, At::Bowl, 2000, 360, Sc::Min, 0.75f},
        {&S::szMasaloOnChmcho, "Sz_Masalo_on_Chmcho.png", &S::useTool1_B, 21, At::Local, 80, 80, Sc::Abs, 0},
        {&S::hotdogBread1, "Hotdog_bread_1.png", nullptr, 200, At::Bowl, 590, 465, Sc::Min, 0.65f, 0.5f, kClear},
        {&S::dummy11_C, "Dummy_1_1.png", nullptr, 200, At::Plain, 720, 390, Sc::Min, 1, kSame, kClear},
        {&S::dummyChamcho, "Dummy_chamcho.png", nullptr, 200, At::Bowl, 550, 390, Sc::Min, 1, kSame, kClear},
        {&S::dummy11_B, "Dummy_1_1.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1, kSame, kClear},
        {&S::hotDogOnionCooked2, "HotDog_onion_cooked_2.png", nullptr, 200, At::Plain, 440, 565, Sc::Min, 1.3f, kSame, kClear},
        {&S::hand, "Hand.png", nullptr, 50000000, At::Plain, 800, 235, Sc::Min, 1, kSame, kHidden},
        {&S::loddigBg, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
        {&S::splshTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
    };
    // clang-format on
    for (const Row& r : rows) recipe::layout::PlaceRow(*this, r);
    // The flame flickers from the start (a frame each 0.1 s: a zero-length loop never yields).
    if (springStove1)
        springStove1->runAction(RepeatForever::create(
            Sequence::create({Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.1f)})));
}

// Eating: the brush, the captured dish, the second hand, the bite spots and the eat-again button.
void SzechunChilliChicken::PlaceEating() {
    const float m = scaleMin;
    CreateEating("Eat.png", 1.0f, -1);
    // The same point is the upper end of the hand's loop in SetUpCapture(), so the two have to be
    // changed together.
    hand_B = AddSprite("Hand.png", BowlPoint(795, 379), 1.2f * m, 100);
    if (hand_B) {
        // Mirrored and turned a quarter, and hidden until captureBody shows it.
        hand_B->setFlippedX(true);
        hand_B->setRotation(-90);
        hand_B->setVisible(false);
    }
    // The first fifteen points go round the rim of the dish and the last six fill the inside. They
    // span x 538 to 863 and y 142 to 308, so their middle is about (700, 225), the point where
    // PlaceServing() puts the dish. Moving the dish means moving these as well. The list holds 21
    // points: a larger kEatSpots would leave the extra spots on default positions, and a smaller
    // one would not compile.
    static const Vec2 kSpots[kEatSpots] = {
        {611, 296}, {659, 306}, {729, 308}, {791, 296}, {839, 274}, {863, 248}, {859, 202},
        {833, 176}, {785, 156}, {723, 142}, {671, 146}, {607, 156}, {550, 192}, {538, 240},
        {571, 272}, {621, 216}, {789, 232}, {687, 238}, {721, 250}, {701, 204}, {743, 200}};
    for (int i = 0; i < kEatSpots; ++i) {
        eatSpot[i] = AddSprite("Eat.png", BowlPoint(kSpots[i].x, kSpots[i].y), m, 100);
        // A spot whose sprite was not made stays null in the array, so code that walks eatSpot has
        // to test each entry.
        if (!eatSpot[i]) continue;
        // The spots are made clear by opacity and not hidden, so they stay visible nodes that draw
        // nothing.
        eatSpot[i]->setOpacity(0);
        eatSpot[i]->setTag(1);
    }
    btEatAgain = AddSprite("BT_Eat Again.png", PlainPoint(700, 750), m, 80);
}

// The serving table: the dish, the soup and its spoon, the panel of choices.
void SzechunChilliChicken::PlaceServing() {
    const float m = scaleMin;
    using namespace recipe::szechwan::rows;
    // clang-format off
    const Row serving[] = {
        {&S::szechunDish1, "Szechun_Dish1.png", nullptr, 1, At::Bowl, 700, 225, Sc::Min, 0.7f, kSame, kHidden},
        {&S::szechunDish11, "Szechun_Dish1_1.png", nullptr, 2, At::Bowl, 700, 225, Sc::Min, 0.7f, kSame, kHidden},
        {&S::szechunBowlSoup1_G, "Szechun_Bowl_Soup1.png", nullptr, 1, At::Bowl, 370, 250, Sc::Min, 1, kSame, kHidden},
        {&S::szechunSoup1, "Szechun_Soup1.png", &S::szechunBowlSoup1_G, 0, At::Local, 125, 95, Sc::Abs, 1, kSame, kHidden},
        {&S::szechunBowlSoup2_G, "Szechun_Bowl_Soup2.png", nullptr, 2, At::Bowl, 370, 250, Sc::Min, 1, kSame, kHidden},
        {&S::szechunSoupSpoon1, "Szechun_Soup_Spoon1.png", nullptr, 3, At::Bowl, 438, 204, Sc::Min, 1, kSame, kHidden},
        {&S::soupPanel, "Soup_Panel.png", nullptr, 3, At::Bowl, 568, kPhoneServingRowY, Sc::Min, 0.9f, kSame, kHidden},
        {&S::soupICon, "Soup_iCon.png", nullptr, 3, At::Bowl, 176, 567, Sc::Min, 0.9f, kSame, kHidden},
        {&S::spoonICon, "Spoon_iCon.png", nullptr, 3, At::Bowl, 961, 567, Sc::Min, 0.9f, kSame, kHidden},
        {&S::btNextMain, "BT_NextMain.png", nullptr, 3, At::Bowl, 843, kPhoneServingRowY, Sc::Min, 0.9f, kSame, kHidden},
        {&S::btNextMain_B, "BT_NextMain.png", nullptr, 3, At::Bowl, 294, kPhoneServingRowY, Sc::Min, 0.9f, kSame, kHidden},
    };
    // clang-format on
    for (const Row& r : serving) recipe::layout::PlaceRow(*this, r);
    // Both arrows use the same picture. This one stands right of the panel, at x 843, and is
    // mirrored to point the other way from btNextMain_B at x 294.
    if (btNextMain) btNextMain->setFlippedX(true);
    // Five places along the panel, in bowl points. The tablet code below reuses the x values and
    // replaces y, so a change in x holds for both layouts.
    static const Vec2 kSpoonIcons[5] = {{404, 559}, {485, 559}, {564, 557}, {650, 557}, {731, 557}};
    static const Vec2 kSoupIcons[5] = {{404, 559}, {488, 559}, {571, 557}, {653, 557}, {733, 557}};
    for (int i = 0; i < 5; ++i) {
        // The last two icons are drawn a little smaller than the first three, 0.75 against 0.8,
        // before the window's scale is applied.
        const float sc = (i < 3 ? 0.8f : 0.75f) * m;
        // File names count from 1 and the array from 0, so iconSpoon[0] shows Icon_Spoon1.png.
        iconSpoon[i] = AddSprite("Icon_Spoon" + std::to_string(i + 1) + ".png", BowlPoint(kSpoonIcons[i].x, kSpoonIcons[i].y), sc, 4);
        if (iconSpoon[i]) iconSpoon[i]->setVisible(false);
    }
    // Ten soup icons share five places: i % 5 puts icons 1 and 6 on the first place, 2 and 7 on
    // the second, and so on. No more than one of each pair should be on show at a time.
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = kSoupIcons[i % 5];
        // Soup icons start at scale 0 as well as hidden, unlike the spoon icons. Making one
        // visible is not enough to show it; its scale has to be raised too.
        iconSoup[i] = AddSprite("Icon_Soup" + std::to_string(i + 1) + ".png", BowlPoint(at.x, at.y), 0, 4);
        if (iconSoup[i]) iconSoup[i]->setVisible(false);
    }
    // Starts hidden like the rest of the serving table.
    btNextScreen_C = AddSprite("BT_Next_Screen.png", BowlPoint(1060, 320), m, 4);
    if (btNextScreen_C) btNextScreen_C->setVisible(false);

    // Tablets take the serving row higher up, where their taller window has room.
    // A wide window 768 or 1536 points high (1366 x 768) has none: there the row
    // would stand wholly above the window, out of reach, so it keeps the phones' row.
    const float tabletRowTop = BowlPoint(176, 692).y + (soupICon ? soupICon->getBoundingBox().size.height / 2 : 0);
    // Both tests have to pass before anything moves. The phones' row is already in place, so
    // returning here leaves a complete layout, with servingRowY at the value it had. A missing
    // soup icon counts as having no height, and the test then goes by its centre alone.
    if (!isTablet(windowWidth, windowHeight) || tabletRowTop > windowHeight) return;
    // Takes bowl points and passes over sprites that were not made, so the calls below need no
    // tests of their own.
    auto put = [this](Sprite* s, float x, float y) { if (s) s->setPosition(BowlPoint(x, y)); };
    // Kept in the member and not just passed on, so the stored row height agrees with where the
    // panel and the arrows now stand.
    servingRowY = kTabletServingRowY;
    put(soupPanel, 568, servingRowY);
    // The two side icons rise by 125, from 567 to 692. The tabletRowTop test above uses this same
    // point, so a new height here has to be entered there too.
    put(soupICon, 176, 692);
    put(spoonICon, 961, 692);
    put(btNextMain, 843, servingRowY);
    put(btNextMain_B, 294, servingRowY);
    // Each value is the phones' y plus 125, as in 559 to 684 and 557 to 682, so the small steps
    // between neighbouring icons are kept.
    static const float kTabSpoonY[5] = {684, 684, 682, 682, 682};
    static const float kTabSoupY[5] = {684, 684, 682, 682, 682};
    for (int i = 0; i < 5; ++i) put(iconSpoon[i], kSpoonIcons[i].x, kTabSpoonY[i]);
    // Uses the same i % 5 as the phones' loop, so the two icons of a pair stay on one place.
    for (int i = 0; i < 10; ++i) put(iconSoup[i], kSoupIcons[i % 5].x, kTabSoupY[i % 5]);
}

// What the eating shows: the table and the dish, captured with the menu as it stands.
void SzechunChilliChicken::SetUpCapture() {
    // Holds what has to be done and drawn for the picture of the dish. It works on the sprites as
    // they are at that moment, so the choices made at the serving table must be in place before it
    // runs.
    captureBody = [this] {
        if (hand_B) {
            // Stopping first keeps a second capture, after eating again, from laying another
            // endless loop over the old one.
            hand_B->stopAllActions();
            hand_B->setVisible(true);
            // A round takes 1 s: half a second to (795, 379) and half a second to (785, 369), a
            // nudge of 10 each way. The hand already stands on the first point in the first round,
            // so it rests there before it moves.
            hand_B->runAction(RepeatForever::create(
                Sequence::create({MoveTo::create(0.5f, BowlPoint(795, 379)), MoveTo::create(0.5f, BowlPoint(785, 369))})));
        }
        sipCount = 1;
        // Lists the kitchen, the dish and the soup with its spoon. The panel, the icons and the
        // arrows are left out, so the choices do not end up in the picture.
        CaptureDraw({bg1, szechunSoup1, szechunBowlSoup2_G, szechunBowlSoup1_G, szechunSoupSpoon1, szechunDish1,
                     szechunDish11});
        // Set to zero ahead of MenuAnimation(), so the menu goes into that call in the same state
        // whether the player had left it open or closed. Its buttons are drawn after that, in a
        // call of their own.
        isMenuOpen = 0;
        MenuAnimation();
        CaptureDraw({shareButton, likeButton, musicButton, backButton, settingsButton});
    };
    // captureBody draws this sprite, so it is hidden in this separate step and not inside the
    // body.
    captureAfter = [this] { if (szechunDish11) szechunDish11->setVisible(false); };
}

// Lists the eight layers in the pan and, last, the pan mix that is their parent. An action given
// to every entry therefore reaches the layers twice: a turn of 90 degrees on each shows as 180 on
// a layer. Entries can be null if a sprite was not made, so callers have to test them. A new layer
// under szechunPanMix1 has to be added here to take part in the stirring.
std::vector<Sprite*> SzechunChilliChicken::stirredSprites() const {
    return {garlic1, panSoyaSauce, manchurianPanSchezwanSauce, noodlesFryPanChili, szOnion1,
            onion8, noodlesBolwWater1, soupSalt_B, szechunPanMix1};
}
