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
#include <vector>

#include "scenes/common/recipe_scene.h"
#include "scenes/common/rice_salad.h"

class FriedRice : public recipe::rice_salad::RiceSaladScene {
public:
    static FriedRice* create() { return createLayer<FriedRice>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedRice>(); }
    bool init() override;
    std::string describe() const override { return "FriedRice"; }

    // The steps, the values of stepIndex: what the scene waits for or does
    // (40 to 42, 52 and 53 are never used).
    enum Step : int {
        kIntroduction = 0,  // the ingredients presented, then the next button
        kEggs = 1,          // each tap on the egg bowl cracks an egg into the mixing bowl
        kWhisk = 2, kBeating = 3,
        kSalt = 4, kSaltShake = 5, kSaltIn = 6,
        kGaramMasala = 7, kGaramMasalaShake = 8, kGaramMasalaIn = 9,
        kWhiskAgain = 10, kBeatingAgain = 11,
        kBowlAway = 12,  // the mixing bowl and the whisk leave; the stove follows
        kStoveKnob = 13, kKnobCloseUp = 14,
        kPanAndOil = 15,  // the flame lit: the oil, then the mixing bowl back
        kOilPour = 2000, kOilIn = 2001,
        kEggMixturePour = 16, kEggMixtureIn = 17,
        kOmeletteFrying = 18, kOmeletteSpatula = 19, kOmeletteDone = 20,
        kFirstCoverDown = 21,
        kWaterCup = 22, kWaterPour = 23,
        kRiceBowl = 24, kRiceTip = 25,
        kRiceSpatula = 26, kRiceMixing = 27,
        kCutMeat = 28, kCutStrips = 29, kCutOnion = 30, kCutOmelette = 31,
        kStoveKnobAgain = 32, kKnobCloseUpAgain = 33,
        kOilAgain = 34, kOilPourAgain = 3000, kOilInAgain = 3001,
        kMeat = 35, kMeatTip = 36, kMeatIn = 37,
        kVegetables = 38, kVegetablesTip = 39, kVegetablesIn = 43,
        kOmelettePieces = 44, kOmelettePiecesTip = 45, kOmelettePiecesIn = 46,
        kOnion = 47, kOnionTip = 48, kOnionIn = 49,
        kCilantro = 50, kCilantroTip = 51, kCilantroIn = 54,
        kSoySauce = 55, kSoySaucePour = 56, kSoySauceIn = 57,
        kSpatula = 58, kMixing = 59,
        kRestOfRice = 60, kRestOfRiceTip = 61, kRestOfRiceIn = 62,
        kLastSpatula = 63, kLastMixing = 64,
        kEating = 65, kEaten = 66,
    };

    int handHintArmed = 0;
    // dummy1_1 is the probe beside the finger, dummy1_1_2 the drop marker over the pan or bowl.

    // --- bowls and ingredients
    wok::Sprite* manchurianFlourBowl1 = nullptr;  // the mixing bowl
    wok::Sprite* eggBowal1Bowl = nullptr;
    wok::Sprite* eggBowal1 = nullptr;
    wok::Sprite* eggBowal1BowlFront = nullptr;
    wok::Sprite* meatBowalBowl = nullptr;
    wok::Sprite* meatBowal = nullptr;
    wok::Sprite* meatBowalBowlFront = nullptr;
    wok::Sprite* soupBowlOnionBowl = nullptr;  // the onion's bowl
    wok::Sprite* soupBowlOnion = nullptr;
    wok::Sprite* soupBowlOnionBowlFront = nullptr;
    wok::Sprite* carrotPeaCornBowl = nullptr;
    wok::Sprite* carrotPeaCorn = nullptr;
    wok::Sprite* carrotPeaCornBowlFront = nullptr;
    wok::Sprite* boilRiceBowl = nullptr;
    wok::Sprite* boilRice = nullptr;
    wok::Sprite* boilRiceBowlFront = nullptr;
    wok::Sprite* burgerScreen7IconItem3Bowl = nullptr;  // the cilantro's bowl
    wok::Sprite* burgerScreen7IconItem3 = nullptr;
    wok::Sprite* burgerScreen7IconItem3BowlFront = nullptr;
    wok::Sprite* salt = nullptr;

    // --- what shows in the pan (children of panTavi), and the flying piece
    wok::Sprite* noodlesFryPan1 = nullptr;  // the second oil
    wok::Sprite* chicken = nullptr;
    wok::Sprite* carrotPeaCorn_2 = nullptr;
    wok::Sprite* boilRice2_2 = nullptr;  // the rest of the rice
    wok::Sprite* omlet = nullptr;  // the omelette's pieces
    wok::Sprite* riceOnion = nullptr;  // the onion, later the last mixing
    wok::Sprite* newNoodlesFryPanSoySouce = nullptr;  // the soy sauce
    wok::Sprite* choppedCilantroSoup_2 = nullptr;  // the piece a bowl throws into the pan

    // --- the dish
    wok::Sprite* finalDishRice = nullptr;  // clear on the plate
    wok::Sprite* finalDishRice_2 = nullptr;  // the rice served, eaten bite by bite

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
    void pickTool(int carry, wok::Node* tool, wok::Node* partner, bool stopEffects);
    bool tapEggsAndSpices(int step);
    bool tapStoveAndPan(int step);
    bool tapRiceAndBoard(int step);
    bool tapStirFry(int step);
    std::vector<wok::Sprite*> boardRow() const;
    void boardRowDone();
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
    // CompleteedTask's steps, one a family of steps or a single step.
    void bringWhisk();
    void beatingDone();
    void shakingDone();
    void oilPoured();
    void fryOmelette();
    void bringOmeletteSpatula();
    void bringWaterCup();
    void bringRiceBowl();
    void bringRiceSpatula();
    void bringBoard();
    void nextBowl();
    void bringTool();
    void serveDish();
    // Off stage at design height y.
    Vec2 offstage(float y) const { return DecorPoint(kOffstageX, y); }
    void bringBowlPair(wok::Node* bowl, wok::Node* front);
    void setContent(wok::Sprite* content, const char* picture, float scale, wok::Vec2 at);
};

// The shared start (setUp, introduce) knows these two steps.
static_assert(FriedRice::kIntroduction == FriedRice::kIntroducing && FriedRice::kEggs == FriedRice::kFirstStep);
