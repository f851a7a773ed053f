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

    // The steps, the values of stepIndex: what the scene waits for or does
    // (3 is never used).
    enum Step : int {
        kIntroduction = 0,  // the ingredients presented, then the next button
        kChilliOil = 1, kChilliOilPour = 2,
        kVinegarSpoon = 4, kVinegarDip = 5, kVinegarPour = 6,
        kSesameOilSpoon = 7, kSesameOilDip = 8, kSesameOilPour = 9,
        kSeedsSpoon = 10, kSeedsDip = 11, kSeedsPour = 12,
        kMandarin = 13, kMandarinTip = 14,
        kSoySauce = 15, kSoySaucePour = 16,
        kSugar = 17, kSugarShake = 18,
        kCilantro = 19, kCilantroTip = 20,
        kStirrer = 21, kStirring = 22,
        kFirstCover = 23, kPanCleared = 24,
        kCabbage = 25, kCabbageTip = 26, kCabbageIn = 27,
        kCarrot = 28, kCarrotTip = 29, kCarrotIn = 30,
        kOnion = 31, kOnionTip = 32, kOnionIn = 33,
        kRedCabbage = 34, kRedCabbageTip = 35, kRedCabbageIn = 36,
        kSpice = 37, kSpiceShake = 38, kSpiceIn = 39,
        kMandarinAgain = 40, kMandarinAgainTip = 41,
        kCilantroAgain = 42, kCilantroAgainTip = 43, kCilantroAgainIn = 44,
        kDressing = 45, kDressingTip = 46, kDressingIn = 47,
        kMixingTool = 48, kMixing = 49,
        kEating = 50, kEaten = 51,
    };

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
    wok::Sprite* chuiliOilBowl = nullptr;        // the chilli oil's container (it wears the ketchup's picture)
    wok::Sprite* souceSoyDhar1Chilli = nullptr;  // its stream
    wok::Sprite* chuiliOil = nullptr;            // kept hidden
    wok::Sprite* chuiliOilBowlFront = nullptr;
    wok::Sprite* sesameOilBowl = nullptr;
    wok::Sprite* sesameOil = nullptr;
    wok::Sprite* sesameOilBowlFront = nullptr;
    wok::Sprite* toastedSesameSeedsBowl = nullptr;
    wok::Sprite* toastedSesameSeeds = nullptr;
    wok::Sprite* toastedSesameSeedsBowlFront = nullptr;
    wok::Sprite* spoon1 = nullptr;  // the spoon
    wok::Sprite* chuiliOil_2 = nullptr;            // the spoonful
    wok::Sprite* souceSoyDhar1Chilli_2 = nullptr;  // the spoon's stream
    wok::Sprite* bottleSuger = nullptr;            // the sugar shaker

    // --- what shows in the pan (children of pan), and the flying piece
    wok::Sprite* chuiliOilSoup = nullptr;
    wok::Sprite* riceVinegarSoup = nullptr;
    wok::Sprite* sesameOilSoup = nullptr;
    wok::Sprite* toastedSesameSeedsSoup = nullptr;
    wok::Sprite* choppedPan = nullptr;  // the mandarin
    wok::Sprite* soySouceSoup = nullptr;
    wok::Sprite* whiteSoup = nullptr;  // the sugar
    wok::Sprite* cabbagePan = nullptr;
    wok::Sprite* carrotPan = nullptr;
    wok::Sprite* onionPan = nullptr;
    wok::Sprite* redCabbegePan = nullptr;
    wok::Sprite* soupPepper = nullptr;             // the spice
    wok::Sprite* choppedPan_2 = nullptr;           // the mandarin again
    wok::Sprite* choppedCilantroSoup_2 = nullptr;  // the cilantro again
    wok::Sprite* salad5 = nullptr;                 // the dressing
    wok::Sprite* choppedCilantroSoup_3 = nullptr;  // the piece a bowl throws into the pan

    // --- the dish
    wok::Sprite* finalSaladDish = nullptr;    // clear on the plate
    wok::Sprite* finalSaladDish_2 = nullptr;  // the salad served, eaten bite by bite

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
    void pickTool(int carry, wok::Node* tool, wok::Node* partner, const char* sound);
    bool tapDressing(int step);
    bool tapSalad(int step);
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
    // CompleteedTask's steps, one a family of steps or a single step.
    void nextSpoonBowl();
    void bringSoySauce();
    void bringSugar();
    void bringCilantro();
    void bringStirrer();
    void dressingDone();
    void nextSaladBowl();
    void bringSpice();
    void bringMandarinAgain();
    void bringCilantroAgain();
    void bringDressing();
    void bringMixingTool();
    void saladDone();
    void mandarinAway();
    void restartOffstage(wok::Node* bowl, wok::Node* front);
    // Off stage at design height y.
    Vec2 offstage(float y) const { return CutPoint(kOffstageX, y); }
    void spoonSwap(wok::Node* out, wok::Node* outFront, wok::Node* in, wok::Node* inFront, bool spoonBack);
    void bringBowlPair(wok::Node* bowl, wok::Node* front, float wait, bool touchOnAfter);
};

// The shared start (setUp, introduce) knows these two steps.
static_assert(FriedSalad::kIntroduction == FriedSalad::kIntroducing && FriedSalad::kChilliOil == FriedSalad::kFirstStep);
