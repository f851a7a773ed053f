// FriedRice: the fried rice recipe, one scene. Eggs are cracked, beaten,
// salted and spiced, fried into an omelette; boiled rice goes into water; meat,
// strips, onion and omelette are cut on the board; then oil, meat, vegetables,
// omelette pieces, onion, cilantro, soy sauce and rice go into the pan. A cover
// with an interstitial reveals the dish, eaten bite by bite, with eat again.
//
// Files: fried_rice.cpp (set-up from the object tables, mappings, capture),
// fried_rice_steps.cpp (CompleteedTask and the staging: introduction, stove,
// covers, pop-up, hand), fried_rice_touch.cpp (taps, chopping board, eating),
// fried_rice_drags.cpp (the drags, streams and the rice fountain).
#pragma once
#include <array>

#include "scenes/common/recipe_scene.h"
#include "scenes/common/rice_salad.h"

class FriedRice : public recipe::RecipeScene {
public:
    static FriedRice* create() { return createRecipe<FriedRice>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedRice>(); }
    bool init() override;
    std::string describe() const override { return "FriedRice"; }

    // Off stage to the right (design x) and the design points that recur.
    static constexpr float kOffstageX = 1750;  // offstageShift + 1500

    // --- the fields the steps read (the common ones under the names used here)
    int& menuOpen = isMenuOpen;
    int& loadingShown = isLoadingShown;
    int& offstageShift = offscreenShiftX;
    wok::Vec2& touchLocation = touchPoint;
    wok::Vec2 stoveTouchLocation;
    int handHintArmed = 0;
    wok::Sprite*& btSetting = settingsButton;
    wok::Sprite*& btBack = backButton;
    wok::Sprite*& btOnMusic = musicButton;
    wok::Sprite*& btLike = likeButton;
    wok::Sprite*& btShare = shareButton;
    wok::Sprite*& brush = eatBrush;

    // --- backgrounds, bowls and ingredients
    wok::Sprite* bg1 = nullptr;
    wok::Sprite* bg2 = nullptr;
    wok::Sprite* manchurianFlourBowl1 = nullptr;
    wok::Sprite* eggAnimation0_1 = nullptr;
    wok::Sprite* manchurianFlourBowl2 = nullptr;
    wok::Sprite* pastaPanSalt1 = nullptr;
    wok::Sprite* pastaPanGaramMasala1 = nullptr;
    wok::Sprite* eggBowal1Bowl = nullptr;
    wok::Sprite* eggBowal1 = nullptr;
    wok::Sprite* eggBowal1BowlFront = nullptr;
    wok::Sprite* meatBowalBowl = nullptr;
    wok::Sprite* meatBowal = nullptr;
    wok::Sprite* meatBowalBowlFront = nullptr;
    wok::Sprite* soupBowlOnionBowl = nullptr;
    wok::Sprite* soupBowlOnion = nullptr;
    wok::Sprite* soupBowlOnionBowlFront = nullptr;
    wok::Sprite* carrotPeaCornBowl = nullptr;
    wok::Sprite* carrotPeaCorn = nullptr;
    wok::Sprite* carrotPeaCornBowlFront = nullptr;
    wok::Sprite* boilRiceBowl = nullptr;
    wok::Sprite* boilRice = nullptr;
    wok::Sprite* boilRiceBowlFront = nullptr;
    wok::Sprite* burgerScreen7IconItem3Bowl = nullptr;
    wok::Sprite* burgerScreen7IconItem3 = nullptr;
    wok::Sprite* burgerScreen7IconItem3BowlFront = nullptr;
    wok::Sprite* cup2_0 = nullptr;
    wok::Sprite* cup2Water = nullptr;
    wok::Sprite* cup2_1 = nullptr;
    wok::Sprite* water1 = nullptr;
    wok::Sprite* oil = nullptr;
    wok::Sprite* burgerOilAni01 = nullptr;
    wok::Sprite* newNoodlesSoySouce = nullptr;
    wok::Sprite* noodlesSoySouce1 = nullptr;
    wok::Sprite* salt = nullptr;
    wok::Sprite* pastaBowlChatMasala1 = nullptr;
    wok::Sprite* useTool1 = nullptr;
    wok::Sprite* btNextScreen = nullptr;
    wok::Sprite* burgerScreen3Stir = nullptr;

    // --- stove, pan, boiling pans and chopping board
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
    wok::Sprite* riceTukada1 = nullptr;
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
    std::array<wok::Sprite*, 8> meatPices{};    // meatPices1 .. meatPices7 at [1] .. [7]
    std::array<wok::Sprite*, 5> meatCut{};      // [1] .. [4]
    std::array<wok::Sprite*, 14> onionRice{};   // [1] .. [13]
    std::array<wok::Sprite*, 5> omletTukda{};   // [1] .. [4]
    wok::Sprite* cuttingKnif1 = nullptr;

    // --- what shows in the pan (children of panTavi), and the flying piece
    wok::Sprite* noodlesFryPan1 = nullptr;
    wok::Sprite* chicken = nullptr;
    wok::Sprite* carrotPeaCorn_2 = nullptr;
    wok::Sprite* boilRice2_2 = nullptr;
    wok::Sprite* omlet = nullptr;
    wok::Sprite* riceOnion = nullptr;
    wok::Sprite* choppedCilantroSoup = nullptr;
    wok::Sprite* newNoodlesFryPanSoySouce = nullptr;
    wok::Sprite* choppedCilantroSoup_2 = nullptr;

    // --- hand, hit boxes, covers, pop-up, dish and eating
    wok::Sprite* hand = nullptr;
    wok::Sprite* dummy1_1 = nullptr;    // the probe beside the finger
    wok::Sprite* dummy1_1_2 = nullptr;  // the drop marker over the pan or bowl
    wok::Sprite* loddigBg = nullptr;
    wok::Sprite* splshTitle = nullptr;
    wok::Sprite* backBg = nullptr;
    wok::Sprite* alertTask = nullptr;
    wok::Label* alertTaskLabel = nullptr;
    wok::Sprite* showmainDish = nullptr;
    wok::Sprite* finalDishRice = nullptr;
    wok::Sprite* finalDishRice_2 = nullptr;
    recipe::rice_salad::BiteMarkers eat{};  // eat1 .. eat14 at [1] .. [14]
    wok::Sprite* btEatAgain = nullptr;

    // --- the step flow and staging
    void CompleteedTask();
    void CallAllItem();
    void Show_Stove();
    void ButtonAnimation2();
    void CallEggedForFire();
    void Ads_LoadingCall();
    void InstructionCall();
    void InstructionCallAfter() {}
    void HandMoveCall();

    // --- taps, board, drags, streams
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    void Zorder_Meat();
    void CapsicumTukdaAnimation();
    void StopDhar();

private:
    void buildObjects();
    void buildCoversAndEating();
    void crackEgg();
    void knifeTap();
    void spatulaTap();
    void eatingBite();
    void eatAgain();
    void pickUp(std::initializer_list<wok::Node*> carried);
    void handOff();
    void handleDrag(wok::Vec2 p);
    void dragBeating(wok::Vec2 p);
    void dragShaker(wok::Vec2 p);
    void dragEggMixture(wok::Vec2 p);
    void dragOil(wok::Vec2 p);
    void dragWater(wok::Vec2 p);
    void dragBoiledRice(wok::Vec2 p);
    void dragMixing(wok::Vec2 p);
    void dragBowlTip(wok::Vec2 p);
    void dragSoySauce(wok::Vec2 p);
    void bringBowlPair(wok::Node* bowl, wok::Node* front);
    void setContent(wok::Sprite* content, const char* picture, float scale, wok::Vec2 at);
};
