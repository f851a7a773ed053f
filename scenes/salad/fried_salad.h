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

class FriedSalad : public recipe::rice_salad::RiceSaladScene {
public:
    static FriedSalad* create() { return createLayer<FriedSalad>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedSalad>(); }
    bool init() override;
    std::string describe() const override { return "FriedSalad"; }

    // dummy1_1 is where the spoon takes a spoonful, dummy1_1_2 the probe beside the finger.
    wok::Sprite* dummy1_1_3 = nullptr;  // the target over the pan

    // --- pan, bowls and ingredients (the fried rice kitchen is built and left off stage)
    wok::Sprite* pan = nullptr;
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
    wok::Sprite* bottleSuger = nullptr;

    // --- what shows in the pan (children of pan), and the flying piece
    wok::Sprite* chuiliOilSoup = nullptr;
    wok::Sprite* riceVinegarSoup = nullptr;
    wok::Sprite* sesameOilSoup = nullptr;
    wok::Sprite* toastedSesameSeedsSoup = nullptr;
    wok::Sprite* choppedPan = nullptr;
    wok::Sprite* soySouceSoup = nullptr;
    wok::Sprite* whiteSoup = nullptr;
    wok::Sprite* cabbagePan = nullptr;
    wok::Sprite* carrotPan = nullptr;
    wok::Sprite* onionPan = nullptr;
    wok::Sprite* redCabbegePan = nullptr;
    wok::Sprite* soupPepper = nullptr;
    wok::Sprite* choppedPan_2 = nullptr;
    wok::Sprite* choppedCilantroSoup_2 = nullptr;
    wok::Sprite* salad5 = nullptr;
    wok::Sprite* choppedCilantroSoup_3 = nullptr;

    // --- the dish
    wok::Sprite* finalSaladDish = nullptr;
    wok::Sprite* finalSaladDish_2 = nullptr;

    // --- the step flow and staging
    void CompleteedTask() override;
    void CallAllItem() override;
    void Ads_LoadingCall() override;
    void InstructionCall() override;
    void InstructionCallAfter() {}
    void HandMoveCall();

    // --- taps, drags, streams
    void TouchOnSprite() override;
    void Spoon_DharCall();
    void Spoon_DharCall_Stop();
    void StopDhar() override;
    void CapsicumTukdaAnimation();

private:
    bool hintAt(int step) override;
    bool carrying(int cameFor, int step) const override;
    void buildObjects() override;
    void buildCoversAndEating() override;
    void eatingBite();
    void eatAgain();
    void handleDrag(wok::Vec2 p) override;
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
