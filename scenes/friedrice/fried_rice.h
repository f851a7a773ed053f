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

class FriedRice : public recipe::rice_salad::RiceSaladScene {
public:
    static FriedRice* create() { return createLayer<FriedRice>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedRice>(); }
    bool init() override;
    std::string describe() const override { return "FriedRice"; }

    int handHintArmed = 0;
    // dummy1_1 is the probe beside the finger, dummy1_1_2 the drop marker over the pan or bowl.

    // --- bowls and ingredients
    wok::Sprite* manchurianFlourBowl1 = nullptr;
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
    wok::Sprite* salt = nullptr;

    // --- what shows in the pan (children of panTavi), and the flying piece
    wok::Sprite* noodlesFryPan1 = nullptr;
    wok::Sprite* chicken = nullptr;
    wok::Sprite* carrotPeaCorn_2 = nullptr;
    wok::Sprite* boilRice2_2 = nullptr;
    wok::Sprite* omlet = nullptr;
    wok::Sprite* riceOnion = nullptr;
    wok::Sprite* newNoodlesFryPanSoySouce = nullptr;
    wok::Sprite* choppedCilantroSoup_2 = nullptr;

    // --- the dish
    wok::Sprite* finalDishRice = nullptr;
    wok::Sprite* finalDishRice_2 = nullptr;

    // --- the step flow and staging
    void CompleteedTask() override;
    void CallAllItem() override;
    void Show_Stove();
    void ButtonAnimation2();
    void CallEggedForFire();
    void Ads_LoadingCall() override;
    void InstructionCall() override;
    void InstructionCallAfter() {}
    void HandMoveCall();

    // --- taps, board, drags, streams
    void TouchOnSprite() override;
    void Zorder_Meat();
    void CapsicumTukdaAnimation();
    void StopDhar() override;

private:
    bool hintAt(int step) override;
    bool carrying(int cameFor, int step) const override;
    void buildObjects() override;
    void buildCoversAndEating() override;
    void crackEgg();
    void turnKnob(int next);
    void knifeTap();
    void spatulaTap();
    void eatingBite();
    void eatAgain();
    void handleDrag(wok::Vec2 p) override;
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
