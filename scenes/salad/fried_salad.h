// FriedSalad: the Chinese salad recipe, one scene, one pan. First a dressing:
// chilli oil, then rice vinegar, sesame oil and sesame seeds by the spoonful,
// mandarin, soy sauce, sugar and cilantro, stirred. A cover, then the salad:
// cabbage, carrot, onion, red cabbage, a spice, mandarin, cilantro and the
// dressing, mixed. A second cover with an interstitial reveals the dish, eaten
// bite by bite, with eat again.
//
// Files: fried_salad.cpp (set-up from the object tables), fried_salad_steps.cpp
// (CompleteedTask and the staging: introduction, covers, pop-up, hand),
// fried_salad_touch.cpp (taps and eating), fried_salad_drags.cpp (the drags,
// streams and the mandarin fountain).
#pragma once
#include <array>

#include "scenes/common/recipe_scene.h"
#include "scenes/common/rice_salad.h"

class FriedSalad : public recipe::RecipeScene {
public:
    static FriedSalad* create() { return createRecipe<FriedSalad>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedSalad>(); }
    bool init() override;
    std::string describe() const override { return "FriedSalad"; }

    // Off stage to the right (design x), offstageShift + 1500.
    static constexpr float kOffstageX = 1750;

    // --- the fields the steps read (the common ones under the names used here)
    int& menuOpen = isMenuOpen;
    int& loadingShown = isLoadingShown;
    int& offstageShift = offscreenShiftX;
    wok::Vec2& touchLocation = touchPoint;
    wok::Vec2 stoveTouchLocation;
    wok::Sprite*& btSetting = settingsButton;
    wok::Sprite*& btBack = backButton;
    wok::Sprite*& btOnMusic = musicButton;
    wok::Sprite*& btLike = likeButton;
    wok::Sprite*& btShare = shareButton;
    wok::Sprite*& brush = eatBrush;

    // --- backgrounds, pan, bowls and ingredients
    wok::Sprite* bg1 = nullptr;
    wok::Sprite* bg2 = nullptr;
    wok::Sprite* pan = nullptr;
    wok::Sprite* eggAnimation0_1 = nullptr;
    wok::Sprite* manchurianFlourBowl2 = nullptr;
    wok::Sprite* pastaPanSalt1 = nullptr;
    wok::Sprite* pastaPanGaramMasala1 = nullptr;
    wok::Sprite* cabbageCuttingBowl = nullptr;
    wok::Sprite* cabbageCutting = nullptr;
    wok::Sprite* cabbageCuttingBowlFront = nullptr;
    wok::Sprite* carrotBowl = nullptr;
    wok::Sprite* carrot = nullptr;
    wok::Sprite* carrotBowlFront = nullptr;
    wok::Sprite* saladOnionBowl = nullptr;
    wok::Sprite* saladOnion = nullptr;
    wok::Sprite* saladOnionBowlFront = nullptr;
    wok::Sprite* redCabbegeBowl = nullptr;
    wok::Sprite* redCabbege = nullptr;
    wok::Sprite* redCabbegeBowlFront = nullptr;
    wok::Sprite* mandarinOrangeBowl = nullptr;
    wok::Sprite* mandarinOrange = nullptr;
    wok::Sprite* mandarinOrangeBowlFront = nullptr;
    wok::Sprite* choppedCilantroBowl = nullptr;
    wok::Sprite* choppedCilantro = nullptr;
    wok::Sprite* choppedCilantroBowlFront = nullptr;
    wok::Sprite* riceVinegarBowl = nullptr;
    wok::Sprite* riceVinegar = nullptr;
    wok::Sprite* riceVinegarBowlFront = nullptr;
    wok::Sprite* chuiliOilBowl = nullptr;
    wok::Sprite* souceSoyDhar1Chilli = nullptr;
    wok::Sprite* chuiliOil = nullptr;
    wok::Sprite* chuiliOilBowlFront = nullptr;
    wok::Sprite* sesameOilBowl = nullptr;
    wok::Sprite* sesameOil = nullptr;
    wok::Sprite* sesameOilBowlFront = nullptr;
    wok::Sprite* toastedSesameSeedsBowl = nullptr;
    wok::Sprite* toastedSesameSeeds = nullptr;
    wok::Sprite* toastedSesameSeedsBowlFront = nullptr;
    wok::Sprite* spoon1 = nullptr;
    wok::Sprite* chuiliOil_2 = nullptr;
    wok::Sprite* souceSoyDhar1Chilli_2 = nullptr;
    wok::Sprite* cup2_0 = nullptr;
    wok::Sprite* cup2Water = nullptr;
    wok::Sprite* cup2_1 = nullptr;
    wok::Sprite* water1 = nullptr;
    wok::Sprite* oil = nullptr;
    wok::Sprite* burgerOilAni01 = nullptr;
    wok::Sprite* newNoodlesSoySouce = nullptr;
    wok::Sprite* noodlesSoySouce1 = nullptr;
    wok::Sprite* bottleSuger = nullptr;
    wok::Sprite* pastaBowlChatMasala1 = nullptr;
    wok::Sprite* useTool1 = nullptr;
    wok::Sprite* btNextScreen = nullptr;
    wok::Sprite* burgerScreen3Stir = nullptr;

    // --- the fried rice kitchen, built and left off stage
    wok::Sprite* springStove = nullptr;
    wok::Sprite* springStove1 = nullptr;
    wok::Sprite* springStoveBT1 = nullptr;
    wok::Sprite* springStoveBT2 = nullptr;
    wok::Sprite* springStoveBg = nullptr;
    wok::Sprite* springStoveBT1_2 = nullptr;
    wok::Sprite* springStoveBT2_2 = nullptr;
    wok::Sprite* panTavi = nullptr;
    wok::Sprite* boilRice2 = nullptr;
    wok::Sprite* bowlRice = nullptr;
    wok::Sprite* omletFried1 = nullptr;
    wok::Sprite* pastaPanOil = nullptr;
    wok::Sprite* oilThar1 = nullptr;
    wok::Sprite* riceTukada1 = nullptr;  // the mandarin fountain's pieces
    wok::Sprite* riceTukada2 = nullptr;
    wok::Sprite* riceTukada3 = nullptr;
    wok::Sprite* riceTukada1_2 = nullptr;
    wok::Sprite* riceTukada2_2 = nullptr;
    wok::Sprite* newNoodlesBoilPan1 = nullptr;
    wok::Sprite* noodlesBoilNoodles3 = nullptr;
    wok::Sprite* newNoodlesBoilPan2 = nullptr;
    wok::Sprite* noodlesSifter1 = nullptr;
    wok::Sprite* noodlesBoilNoodles2 = nullptr;
    wok::Sprite* noodlesSifter2 = nullptr;
    wok::Sprite* rollingBord = nullptr;
    std::array<wok::Sprite*, 8> meatPices{};   // meatPices1 .. meatPices7 at [1] .. [7]
    std::array<wok::Sprite*, 5> meatCut{};     // [1] .. [4]
    std::array<wok::Sprite*, 14> onionRice{};  // [1] .. [13]
    std::array<wok::Sprite*, 5> omletTukda{};  // [1] .. [4]
    wok::Sprite* cuttingKnif1 = nullptr;

    // --- what shows in the pan (children of pan), and the flying piece
    wok::Sprite* chuiliOilSoup = nullptr;
    wok::Sprite* riceVinegarSoup = nullptr;
    wok::Sprite* sesameOilSoup = nullptr;
    wok::Sprite* toastedSesameSeedsSoup = nullptr;
    wok::Sprite* choppedPan = nullptr;
    wok::Sprite* soySouceSoup = nullptr;
    wok::Sprite* whiteSoup = nullptr;
    wok::Sprite* choppedCilantroSoup = nullptr;
    wok::Sprite* cabbagePan = nullptr;
    wok::Sprite* carrotPan = nullptr;
    wok::Sprite* onionPan = nullptr;
    wok::Sprite* redCabbegePan = nullptr;
    wok::Sprite* soupPepper = nullptr;
    wok::Sprite* choppedPan_2 = nullptr;
    wok::Sprite* choppedCilantroSoup_2 = nullptr;
    wok::Sprite* salad5 = nullptr;
    wok::Sprite* choppedCilantroSoup_3 = nullptr;

    // --- hand, hit boxes, covers, pop-up, dish and eating
    wok::Sprite* hand = nullptr;
    wok::Sprite* dummy1_1 = nullptr;    // where the spoon takes a spoonful
    wok::Sprite* dummy1_1_2 = nullptr;  // the probe beside the finger
    wok::Sprite* dummy1_1_3 = nullptr;  // the target over the pan
    wok::Sprite* loddigBg = nullptr;
    wok::Sprite* splshTitle = nullptr;
    wok::Sprite* backBg = nullptr;
    wok::Sprite* alertTask = nullptr;
    wok::Label* alertTaskLabel = nullptr;
    wok::Sprite* showmainDish = nullptr;
    wok::Sprite* finalSaladDish = nullptr;
    wok::Sprite* finalSaladDish_2 = nullptr;
    recipe::rice_salad::BiteMarkers eat{};  // eat1 .. eat14 at [1] .. [14]
    wok::Sprite* btEatAgain = nullptr;

    // --- the step flow and staging
    void CompleteedTask();
    void CallAllItem();
    void Ads_LoadingCall();
    void InstructionCall();
    void InstructionCallAfter() {}
    void HandMoveCall();
    void ButtonAnimation2();

    // --- taps, drags, streams
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    void Spoon_DharCall();
    void Spoon_DharCall_Stop();
    void StopDhar();
    void CapsicumTukdaAnimation();

    wok::Vec2 BC(float x, float y) const { return GetPositionMinBurgetCutting({x, y}); }

private:
    void buildObjects();
    void buildCoversAndEating();
    void pickUp(std::initializer_list<wok::Node*> carried);
    void handOff();
    void eatingBite();
    void eatAgain();
    void handleDrag(wok::Vec2 p);
    void dragContainerPour(wok::Vec2 p);
    void dragSpoonDip(wok::Vec2 p);
    void dragSpoonPour(wok::Vec2 p);
    void dragMandarinTip(wok::Vec2 p);
    void dragSoySauce(wok::Vec2 p);
    void dragShaker(wok::Vec2 p);
    void dragBowlTip(wok::Vec2 p);
    void dragStirring(wok::Vec2 p);
    void dragMixing(wok::Vec2 p);
    void spoonSwap(wok::Node* out, wok::Node* outFront, wok::Node* in, wok::Node* inFront, bool spoonBack);
    void bringBowlPair(wok::Node* bowl, wok::Node* front, float wait, bool touchOnAfter);
};
