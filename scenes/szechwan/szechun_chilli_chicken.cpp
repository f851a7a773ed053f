// The chilli chicken scene's set-up from its layout table, and the capture of
// the served dish for eating.
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "scenes/szechwan/szechwan_popup.h"

#include "shell/scene_manager.h"

using namespace wok;
using recipe::RecipeStyle;
using S = SzechunChilliChicken;

namespace {

RecipeStyle chilliChickenStyle() {
    RecipeStyle s;
    s.bowl = recipe::kBowlLiftWidthOrHeight;
    s.praiseSeed = RecipeStyle::PraiseSeed::Mod11Plus1;
    s.particleLifetime = 2.0f;
    s.shortParticleSteps = {4, 6};
    s.shortParticleLifetime = 1.0f;
    s.starMapping = RecipeStyle::StarMapping::None;
    return s;
}

bool isTablet(float w, float h) {
    for (float v : {768.f, 1024.f, 1536.f, 2048.f})
        if (w == v || h == v) return true;
    return false;
}

}  // namespace

bool SzechunChilliChicken::init() {
    if (!initRecipe(chilliChickenStyle())) return false;
    Replay_Index = 143;
    stepIndex = kSetUp;
    spoonHintOn = 0;
    dragItem = 0;
    masalaMixPending = 1;
    dropStage = 0;
    const float m = scaleMin;

    enum Place { Bowl, Layout, Local };
    struct Row {
        Sprite* S::*field;
        const char* picture;
        Sprite* S::*parent;  // null: the scene
        int z;
        Place place;
        Vec2 at;
        float sx, sy;
        int opacity;  // -1: 255
        bool visible;
    };
    const Row rows[] = {
        {&S::bg1, "BG_1.png", nullptr, 0, Layout, {568, 320}, scaleX, scaleY, -1, true},
        {&S::bg2, "BG_2.png", nullptr, 0, Layout, {568, 530}, scaleX, scaleY, -1, false},
        {&S::btNextScreen, "BT_Next_Screen.png", nullptr, 500, Layout, {1095, 200}, m, m, -1, false},
        {&S::btNextScreen_B, "BT_Next_Screen.png", nullptr, 500, Layout, {1095, 200}, m, m, -1, false},
        {&S::useTool1_C, "Use_tool1.png", nullptr, 20, Layout, {1500, 314}, 0.75f * m, 0.75f * m, -1, true},
        {&S::springStove, "Spring_Stove.png", nullptr, 0, Bowl, {-300, 355}, m, m, -1, true},
        {&S::springStove1, "Spring_Stove1.png", &S::springStove, 0, Local, {168, 190}, 1, 1, -1, false},
        {&S::springStoveBT1, "Spring_Stove_BT1.png", &S::springStove, 0, Local, {169, 40}, 0.35f, 0.35f, -1, true},
        {&S::springStoveBT2, "Spring_Stove_BT2.png", &S::springStove, 0, Local, {169, 40}, 0.35f, 0.35f, -1, true},
        {&S::springStoveBg, "Spring_Stove_Bg.png", nullptr, 21, Bowl, {568, 320}, m, m, -1, false},
        {&S::springStoveBT1_B, "Spring_Stove_BT1.png", nullptr, 21, Bowl, {568, 320}, m, m, -1, false},
        {&S::springStoveBT2_B, "Spring_Stove_BT2.png", nullptr, 21, Bowl, {568, 320}, m, m, -1, false},
        {&S::springPan2, "Spring_Pan_2.png", nullptr, 0, Bowl, {-564, 359}, 0.9f * m, 0.9f * m, -1, true},
        {&S::szechunBigBolwOil, "Szechun_Big_Bolw_Oil.png", nullptr, 4, Bowl, {564, 361}, 0, 0, 150, true},
        {&S::oil_B, "Oil.png", nullptr, 8, Bowl, {1400, 278}, m, m, -1, true},
        {&S::burgerOilAni01, "burger_oil_ani_01.png", &S::oil_B, 5, Local, {-15, 267}, 1, 1, -1, false},
        {&S::szechunDeish, "Szechun_Deish.png", nullptr, 0, Bowl, {1400, 250}, m, m, -1, true},
        {&S::szechunPanMix1, "Szechun_Pan_mix1.png", nullptr, 5, Bowl, {1400, 250}, 0.5f * m, 0.5f * m, -1, true},
        {&S::garlic1, "Garlic_1.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, -1, true},
        {&S::szechunBowlSoup1_E, "Szechun_Bowl_Soup1.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::soupBowlGarlic, "Soup_Bowl_Garlic.png", &S::szechunBowlSoup1_E, 0, Local, {5, 85}, 1, 1, -1, true},
        {&S::szechunBowlSoup2_E, "Szechun_Bowl_Soup2.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::panSoyaSauce, "Pan_Soya_sauce.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, 125, true},
        {&S::szechunBowlSoup1, "Szechun_Bowl_Soup1.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::soupBowlBlackSoyasouce, "Soup_Bowl_Black_Soyasouce.png", &S::szechunBowlSoup1, 0, Local, {-20, 100}, 1.1f, 1.1f, -1, true},
        {&S::szechunBowlSoup2, "Szechun_Bowl_Soup2.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::soyaSauce1, "Soya_sauce1.png", &S::szechunBowlSoup2, 1200, Local, {-26, 40}, 0.8f, 0.8f, -1, false},
        {&S::manchurianPanSchezwanSauce, "Manchurian_Pan_schezwan_sauce.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, 125, true},
        {&S::szechunBowlSoup1_B, "Szechun_Bowl_Soup1.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::springRollBowlChiliSouce, "Spring_roll_Bowl_Chili_Souce.png", &S::szechunBowlSoup1_B, 0, Local, {5, 100}, 1.1f, 1.1f, -1, true},
        {&S::szechunBowlSoup2_B, "Szechun_Bowl_Soup2.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::sauce1, "sauce1.png", &S::szechunBowlSoup2_B, 1200, Local, {-26, 40}, 0.8f, 0.8f, -1, false},
        {&S::salt_B, "Salt.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::soupSalt_B, "Soup_salt.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, -1, true},
        {&S::noodlesFryPanChili, "Noodles_Fry_pan_Chili.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, 250, true},
        {&S::szechunBowlSoup1_C, "Szechun_Bowl_Soup1.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::bowlPaprika, "Bowl_Paprika.png", &S::szechunBowlSoup1_C, 0, Local, {-1, 90}, 1.2f, 1.2f, -1, true},
        {&S::szechunBowlSoup2_C, "Szechun_Bowl_Soup2.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::hotDogOilSpoon1, "HotDog_Oil_spoon1.png", nullptr, 0, Bowl, {1970, 280}, m, m, -1, true},
        {&S::spoonPaprika, "Spoon_Paprika.png", &S::hotDogOilSpoon1, 0, Local, {40, 47}, 1, 1, -1, false},
        {&S::szOnion1, "Sz_Onion1.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, -1, true},
        {&S::szechunBowlSoup1_D, "Szechun_Bowl_Soup1.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::soupBowlOnion, "Soup_Bowl_Onion.png", &S::szechunBowlSoup1_D, 0, Local, {-5, 85}, 1, 1, -1, true},
        {&S::szechunBowlSoup2_D, "Szechun_Bowl_Soup2.png", nullptr, 0, Bowl, {1970, 300}, m, m, -1, true},
        {&S::szechunBowlSoup1_F, "Szechun_Bowl_Soup1.png", nullptr, 2, Layout, {1970, 300}, m, m, -1, true},
        {&S::pastaBowlOnion, "Pasta_Bowl_onion.png", &S::szechunBowlSoup1_F, 0, Local, {25, 85}, 1, 1, -1, true},
        {&S::szechunBowlSoup2_F, "Szechun_Bowl_Soup2.png", nullptr, 2, Layout, {1970, 300}, m, m, -1, true},
        {&S::onion8, "Onion_8.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, -1, true},
        {&S::cup20, "cup2_0.png", nullptr, 5, Layout, {1500, 255}, m, m, -1, true},
        {&S::cup2Water, "cup2_water.png", &S::cup20, 0, Local, {70, 109}, 1, 1, -1, true},
        {&S::cup21, "cup2_1.png", nullptr, 5, Layout, {1500, 255}, m, m, -1, true},
        {&S::water1, "water1.png", &S::cup21, 6, Local, {-54, 190}, 1, 0.7f, -1, false},
        {&S::noodlesBolwWater1, "Noodles_Bolw_water1.png", &S::szechunPanMix1, 0, Local, {184, 174}, 0, 0, 120, true},
        {&S::szechunPanMix6_B, "Szechun_Pan_mix6.png", &S::szechunBigBolwOil, 11, Local, {130, 130}, 1, 1, 0, true},
        {&S::cmpltMasalBowl, "Cmplt_Masal_Bowl.png", nullptr, 5, Bowl, {2000, 260}, m, m, -1, true},
        {&S::szechunPanMix6, "Szechun_Pan_mix6.png", nullptr, 6, Bowl, {2000, 260}, 0, 0, -1, true},
        {&S::useTool1_B, "Use_tool1.png", nullptr, 20, Bowl, {2000, 360}, 0.75f * m, 0.75f * m, -1, true},
        {&S::szMasaloOnChmcho, "Sz_Masalo_on_Chmcho.png", &S::useTool1_B, 21, Local, {80, 80}, 0, 0, -1, true},
        {&S::hotdogBread1, "Hotdog_bread_1.png", nullptr, 200, Bowl, {590, 465}, 0.65f * m, 0.5f * m, 0, true},
        {&S::dummy11_C, "Dummy_1_1.png", nullptr, 200, Layout, {720, 390}, m, m, 0, true},
        {&S::dummyChamcho, "Dummy_chamcho.png", nullptr, 200, Bowl, {550, 390}, m, m, 0, true},
        {&S::dummy11_B, "Dummy_1_1.png", nullptr, 200, Layout, {440, 565}, m, m, 0, true},
        {&S::hotDogOnionCooked2, "HotDog_onion_cooked_2.png", nullptr, 200, Layout, {440, 565}, 1.3f * m, 1.3f * m, 0, true},
        {&S::hand, "Hand.png", nullptr, 50000000, Layout, {800, 235}, m, m, -1, false},
        {&S::loddigBg, "Loddig_bg.png", nullptr, 9999999, Layout, {568, 320}, scaleX, scaleY, -1, false},
        {&S::splshTitle, "Splsh_Title.png", nullptr, 9999999, Layout, {568, 320}, m, m, -1, false},
    };
    auto build = [this](const Row& r) {
        Vec2 at = r.at;
        if (r.place == Bowl) at = B2(r.at.x, r.at.y);
        else if (r.place == Layout) at = PlainPoint(r.at.x, r.at.y);
        Node* parent = r.parent ? static_cast<Node*>(this->*r.parent) : nullptr;
        if (r.parent && !parent) return;  // its parent's picture is missing
        Sprite* s = AddSprite(r.picture, at, r.sx, r.sy, r.z, parent);
        this->*r.field = s;
        if (!s) return;
        if (r.opacity >= 0) s->setOpacity(uint8_t(r.opacity));
        s->setVisible(r.visible);
    };
    for (const Row& r : rows) build(r);
    for (Sprite* s : {soupBowlGarlic, soupBowlBlackSoyasouce, springRollBowlChiliSouce, bowlPaprika, soupBowlOnion,
                      pastaBowlOnion})
        if (s) s->setAnchorPoint({0, 0.5f});
    for (Sprite* s : {soyaSauce1, sauce1}) if (s) s->setRotation(30);
    if (water1) water1->setRotation(80);
    if (burgerOilAni01) burgerOilAni01->setRotation(80);
    if (spoonPaprika) spoonPaprika->setRotation(-20);
    if (useTool1_C) useTool1_C->setTag(1);
    if (springStoveBT1) springStoveBT1->setTag(1);
    if (springStoveBT1_B) springStoveBT1_B->setTag(1);
    if (noodlesFryPanChili) noodlesFryPanChili->setTag(1);
    // The flame flickers from the start (a frame each 0.1 s: a zero-length loop never yields).
    if (springStove1)
        springStove1->runAction(RepeatForever::create(
            Sequence::create({Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.1f)})));

    // Eating: the brush, the captured dish, the second hand and the bite spots.
    CreateEating("Eat.png", 1.0f, -1);
    hand_B = AddSprite("Hand.png", B2(795, 379), 1.2f * m, 100);
    if (hand_B) {
        hand_B->setFlippedX(true);
        hand_B->setRotation(-90);
        hand_B->setVisible(false);
    }
    static const Vec2 kSpots[kEatSpots] = {
        {611, 296}, {659, 306}, {729, 308}, {791, 296}, {839, 274}, {863, 248}, {859, 202},
        {833, 176}, {785, 156}, {723, 142}, {671, 146}, {607, 156}, {550, 192}, {538, 240},
        {571, 272}, {621, 216}, {789, 232}, {687, 238}, {721, 250}, {701, 204}, {743, 200}};
    for (int i = 0; i < kEatSpots; ++i) {
        eatSpot[i] = AddSprite("Eat.png", B2(kSpots[i].x, kSpots[i].y), m, 100);
        if (!eatSpot[i]) continue;
        eatSpot[i]->setOpacity(0);
        eatSpot[i]->setTag(1);
    }
    btEatAgain = AddSprite("BT_Eat Again.png", PlainPoint(700, 750), m, 80);

    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();

    recipe::szechwan::AddTaskPopup(*this, PlainPoint(568, 320), bgCompleteQuestion, alertTask, taskLabel, true);

    // The serving table.
    const Row serving[] = {
        {&S::szechunDish1, "Szechun_Dish1.png", nullptr, 1, Bowl, {700, 225}, 0.7f * m, 0.7f * m, -1, false},
        {&S::szechunDish11, "Szechun_Dish1_1.png", nullptr, 2, Bowl, {700, 225}, 0.7f * m, 0.7f * m, -1, false},
        {&S::szechunBowlSoup1_G, "Szechun_Bowl_Soup1.png", nullptr, 1, Bowl, {370, 250}, m, m, -1, false},
        {&S::szechunSoup1, "Szechun_Soup1.png", &S::szechunBowlSoup1_G, 0, Local, {125, 95}, 1, 1, -1, false},
        {&S::szechunBowlSoup2_G, "Szechun_Bowl_Soup2.png", nullptr, 2, Bowl, {370, 250}, m, m, -1, false},
        {&S::szechunSoupSpoon1, "Szechun_Soup_Spoon1.png", nullptr, 3, Bowl, {438, 204}, m, m, -1, false},
        {&S::soupPanel, "Soup_Panel.png", nullptr, 3, Bowl, {568, 557}, 0.9f * m, 0.9f * m, -1, false},
        {&S::soupICon, "Soup_iCon.png", nullptr, 3, Bowl, {176, 567}, 0.9f * m, 0.9f * m, -1, false},
        {&S::spoonICon, "Spoon_iCon.png", nullptr, 3, Bowl, {961, 567}, 0.9f * m, 0.9f * m, -1, false},
        {&S::btNextMain, "BT_NextMain.png", nullptr, 3, Bowl, {843, 557}, 0.9f * m, 0.9f * m, -1, false},
        {&S::btNextMain_B, "BT_NextMain.png", nullptr, 3, Bowl, {294, 557}, 0.9f * m, 0.9f * m, -1, false},
    };
    for (const Row& r : serving) build(r);
    if (btNextMain) btNextMain->setFlippedX(true);
    static const Vec2 kSpoonIcons[5] = {{404, 559}, {485, 559}, {564, 557}, {650, 557}, {731, 557}};
    static const Vec2 kSoupIcons[5] = {{404, 559}, {488, 559}, {571, 557}, {653, 557}, {733, 557}};
    for (int i = 0; i < 5; ++i) {
        const float sc = (i < 3 ? 0.8f : 0.75f) * m;
        iconSpoon[i] = AddSprite("Icon_Spoon" + std::to_string(i + 1) + ".png", B2(kSpoonIcons[i].x, kSpoonIcons[i].y), sc, 4);
        if (iconSpoon[i]) iconSpoon[i]->setVisible(false);
    }
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = kSoupIcons[i % 5];
        iconSoup[i] = AddSprite("Icon_Soup" + std::to_string(i + 1) + ".png", B2(at.x, at.y), 0, 4);
        if (iconSoup[i]) iconSoup[i]->setVisible(false);
    }
    btNextScreen_C = AddSprite("BT_Next_Screen.png", B2(1060, 320), m, 4);
    if (btNextScreen_C) btNextScreen_C->setVisible(false);

    if (isTablet(windowWidth, windowHeight)) {
        auto put = [this](Sprite* s, float x, float y) { if (s) s->setPosition(B2(x, y)); };
        put(soupPanel, 568, 682);
        put(soupICon, 176, 692);
        put(spoonICon, 961, 692);
        put(btNextMain, 843, 682);
        put(btNextMain_B, 294, 682);
        static const float kTabSpoonY[5] = {684, 684, 682, 682, 682};
        static const float kTabSoupY[5] = {684, 684, 682, 682, 682};
        for (int i = 0; i < 5; ++i) put(iconSpoon[i], kSpoonIcons[i].x, kTabSpoonY[i]);
        for (int i = 0; i < 10; ++i) put(iconSoup[i], kSoupIcons[i % 5].x, kTabSoupY[i % 5]);
    }

    // What the eating shows: the table and the dish, captured with the menu as it stands.
    captureBody = [this] {
        if (hand_B) {
            hand_B->stopAllActions();
            hand_B->setVisible(true);
            hand_B->runAction(RepeatForever::create(
                Sequence::create({MoveTo::create(0.5f, B2(795, 379)), MoveTo::create(0.5f, B2(785, 369))})));
        }
        sipCount = 1;
        CaptureDraw({bg1, szechunSoup1, szechunBowlSoup2_G, szechunBowlSoup1_G, szechunSoupSpoon1, szechunDish1,
                     szechunDish11});
        isMenuOpen = 0;
        MenuAnimation();
        CaptureDraw({shareButton, likeButton, musicButton, backButton, settingsButton});
    };
    captureAfter = [this] { if (szechunDish11) szechunDish11->setVisible(false); };

    AddTouchSpace(springStove, touchPointInStove);
    isLoadingShown = 0;
    Ads_LoadingCall_First();
    return true;
}

std::vector<Sprite*> SzechunChilliChicken::stirredSprites() const {
    return {garlic1, panSoyaSauce, manchurianPanSchezwanSauce, noodlesFryPanChili, szOnion1,
            onion8, noodlesBolwWater1, soupSalt_B, szechunPanMix1};
}
