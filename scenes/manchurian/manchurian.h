// Manchurian: the one-scene recipe of the vegetable Manchurian balls.
//
// Everything the dish ever shows is built once in init() from the tables in
// manchurian.cpp; the steps only move, show, hide, scale and re-picture it.
// The recipe is one state machine on stepIndex: taps (TouchOnSprite), drags
// (onTouchesMoved), CompleteedTask and the phase operations move it on.
//   manchurian.cpp          set-up tables, phase changes, pop-ups, stove close-up
//   manchurian_steps.cpp    CallAllItem, CompleteedTask, HandMoveCall
//   manchurian_touch.cpp    TouchOnSprite and the drag handler
//   manchurian_anim.cpp     chopped pieces, mixing, gravy, frying and serving
#pragma once
#include <string>

#include "scenes/common/recipe_scene.h"

class Manchurian : public recipe::RecipeScene {
public:
    using Vec2 = wok::Vec2;
    static Manchurian* create() { return createLayer<Manchurian>(); }
    static wok::Scene* createScene() { return createSceneFor<Manchurian>(); }
    bool init() override;
    std::string describe() const override { return "Manchurian"; }

    // --- recipe operations
    void Ads_LoadingCall();
    void InstructionCall();
    void ButtonAnimation();
    void CallAllItem();
    void CompleteedTask();
    void HandMoveCall();
    void FryGola();
    void Final_Manusuriam();
    void Final_ManusuriamMoveBowl();
    void CapsicumTukdaAnimation();
    void CallManchuriamMavoAnimation();
    void StopDhar();
    void CallWater_Floar();
    void FinalMunsuriamSouce();
    void FinalMunsuriamSouce_WithoutWater();

    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // --- state
    Vec2 touchInStove;
    int rollTapCount = 0;
    // Set when the serving bowl has arrived at the pan: the serve tap waits for it.
    bool serveReady = false;

    // Home positions of the ingredient bowls (window points).
    Vec2 carrotBowlHome, cabbageBowlHome, greenChiliBowlHome, blackPepperBowlHome;
    Vec2 schezwanSauceBowlHome, flourWaterBowlHome, oilBottleHome, garlicBowlHome;
    Vec2 onionBowlHome, hariMirchBowlHome, cornFlourBowlHome, soySauceBowlHome;
    Vec2 refinedFlourBowlHome;

    // --- backgrounds, covers, pop-up, buttons
    wok::Sprite* background1 = nullptr;
    wok::Sprite* background2 = nullptr;
    wok::Sprite* nextButton = nullptr;
    wok::Sprite* tutorialHand = nullptr;
    wok::Sprite* popupDim = nullptr;
    wok::Sprite* popupPanel = nullptr;
    wok::Label* popupLabel = nullptr;
    wok::Sprite* eatAgainButton = nullptr;
    wok::Sprite* loadingBackground = nullptr;
    wok::Sprite* loadingTitle = nullptr;

    // --- ingredient bowls: back, contents (child of the back), front rim
    wok::Sprite *carrotBowl = nullptr, *carrotInBowl = nullptr, *carrotBowlFront = nullptr;
    wok::Sprite *cabbageBowl = nullptr, *cabbageInBowl = nullptr, *cabbageBowlFront = nullptr;
    wok::Sprite *greenChiliBowl = nullptr, *greenChiliInBowl = nullptr, *greenChiliBowlFront = nullptr;
    wok::Sprite *blackPepperBowl = nullptr, *blackPepperInBowl = nullptr, *blackPepperBowlFront = nullptr;
    wok::Sprite *hariMirchBowl = nullptr, *hariMirchInBowl = nullptr, *hariMirchBowlFront = nullptr;
    wok::Sprite *onionBowl = nullptr, *onionInBowl = nullptr, *onionBowlFront = nullptr;
    wok::Sprite *garlicBowl = nullptr, *garlicInBowl = nullptr, *garlicBowlFront = nullptr;
    wok::Sprite *schezwanSauceBowl = nullptr, *schezwanSauceInBowl = nullptr, *schezwanSauceBowlFront = nullptr;
    wok::Sprite *cornFlourBowl = nullptr, *cornFlourInBowl = nullptr, *cornFlourBowlFront = nullptr;
    wok::Sprite *soySauceBowl = nullptr, *soySauceInBowl = nullptr, *soySauceBowlFront = nullptr;
    wok::Sprite *flourWaterBowl = nullptr, *flourWaterInBowl = nullptr, *flourWaterBowlFront = nullptr;
    wok::Sprite *refinedFlourBowl = nullptr, *refinedFlourInBowl = nullptr, *refinedFlourBowlFront = nullptr;
    wok::Sprite* oilBottle = nullptr;
    wok::Sprite* saltBowl = nullptr;
    wok::Sprite* oilStream = nullptr;

    // --- water cup and slurry bowl
    wok::Sprite *waterCup = nullptr, *waterInCup = nullptr, *waterCupFront = nullptr;
    wok::Sprite* waterStream = nullptr;
    wok::Sprite *slurryBowl = nullptr, *slurryFlour = nullptr, *slurryWater = nullptr,
                *slurryBowlFront = nullptr;

    // --- mixing bowl and its contents (children of mixBowlFront)
    wok::Sprite* mixBowl = nullptr;
    wok::Sprite* mixBowlFront = nullptr;
    wok::Sprite* mixedDough = nullptr;
    wok::Sprite *mixCarrot = nullptr, *mixCabbage = nullptr, *mixGreenChili = nullptr,
                *mixOnion = nullptr, *mixCornFlour = nullptr, *mixRefinedFlour = nullptr,
                *mixSalt = nullptr, *mixGarlic = nullptr, *mixHariMirch = nullptr,
                *mixGreenOnion = nullptr, *mixSoySauce = nullptr, *mixSchezwanSauce = nullptr,
                *mixTomatoSauce = nullptr, *mixGaramMasala = nullptr, *mixSaltB = nullptr,
                *mixWater = nullptr, *mixVinegar = nullptr;

    // --- chopping, spoon, ball making
    wok::Sprite *capsicum1 = nullptr, *capsicum2 = nullptr, *capsicum3 = nullptr,
                *capsicum4 = nullptr, *capsicum5 = nullptr;
    wok::Sprite* spoon = nullptr;
    wok::Sprite* spoonCornFlour = nullptr;
    wok::Sprite* trayBoard = nullptr;
    wok::Sprite* ballDish = nullptr;
    wok::Sprite *doughBall1 = nullptr, *doughBall2 = nullptr, *doughBall3 = nullptr,
                *doughBall4 = nullptr, *doughBall5 = nullptr, *doughBall6 = nullptr;

    // --- stove, pan, dishes
    wok::Sprite* stove = nullptr;
    wok::Sprite* stoveFlame = nullptr;
    wok::Sprite* stoveKnob = nullptr;
    wok::Sprite* stoveKnobOn = nullptr;
    wok::Sprite* stoveCloseUp = nullptr;
    wok::Sprite* closeUpKnob = nullptr;
    wok::Sprite* closeUpKnobOn = nullptr;
    wok::Sprite* fryPan = nullptr;
    wok::Sprite* panOil = nullptr;
    wok::Sprite* fryPanFront = nullptr;
    wok::Sprite* pourStream = nullptr;
    wok::Sprite* friedBallDish = nullptr;
    wok::Sprite *friedBall1 = nullptr, *friedBall2 = nullptr, *friedBall3 = nullptr,
                *friedBall4 = nullptr, *friedBall5 = nullptr, *friedBall6 = nullptr;
    wok::Sprite* finalBowl = nullptr;
    wok::Sprite* finalBowlFood = nullptr;
    wok::Sprite* finalBowlFront = nullptr;
    wok::Sprite* foodTong1 = nullptr;
    wok::Sprite* foodTong0 = nullptr;

    // --- invisible hit areas
    wok::Sprite* dropTarget = nullptr;
    wok::Sprite* touchProbe = nullptr;
    wok::Sprite* dropTargetSmall = nullptr;
    wok::Sprite* panTarget = nullptr;

    // --- eating spots: two sets of eight at the same points
    wok::Sprite* eatSpot[16] = {};
    wok::Sprite* eatSpotN(int k) const { return eatSpot[k - 1]; }  // 1-based, as named
    wok::Sprite* doughBall(int k) const;                           // 1 to 6
    wok::Sprite* friedBall(int k) const;                           // 1 to 6

private:
    // Building blocks of the step code.
    float ParkX() const { return 1450.0f + float(offscreenShiftX); }  // just right of the screen
    void HideHand();
    void ParkProbe();
    void PulseBall(wok::Sprite* ball);
    // Pour-out of a bowl; withCallbacks adds TouchEnable and CompleteedTask before the hide.
    wok::Action* PourOut(float hold, bool withCallbacks);
    // Puts the probe at the finger plus offset (design units) and tests it against the target.
    bool ProbeOver(Vec2 finger, Vec2 offset, const wok::Node* target);
    // A bowl pair follows the finger; once its probe is over the drop target it
    // pours from there: no longer held, the hand hidden, the probe parked, the
    // pair under the mixing bowl's front, touch off, step `next`. True then.
    bool PairPours(wok::Sprite* back, wok::Sprite* front, Vec2 finger, int next);
    // What a pour turns into: shown, grown to `scale` in 3 s, then praise, the
    // pieces' animation and a burst at `burst`.
    wok::Action* MixGrows(float scale, Vec2 burst);

    // Touch steps (manchurian_touch.cpp).
    bool TapStep();
    void TakeDoughBall(int k);
    void RollDoughBall(int k);
    void TurnCloseUpKnob();
    void Serve();
    void BiteFinalBowl();
    void EatAgain();
    void DragVegetableToMix(Vec2 t);
    void DragFlourSpoon(Vec2 t);
    void DragSalt(Vec2 t, bool gravy);
    // One move of a stirring step: over the bowl the spoon wobbles (and the marker
    // spins, when asked) and the first hit starts the mix; off it, both stop.
    void StirMove(bool over, wok::Node* marker, bool spinMarker, const std::function<void()>& firstHit);
    void StirDough(Vec2 t);
    void DragDoughBallRolling(Vec2 t);
    void DragOil(Vec2 t, bool gravy);
    void DragBallIntoPan(Vec2 t);
    void FryBatch(int first);
    void DragTongs(Vec2 t);
    void DragVegetableToPan(Vec2 t);
    void DragSauce(Vec2 t);
    void DragBlackPepper(Vec2 t);
    void DragWater(Vec2 t);
    void StirSlurry(Vec2 t);
    void DragSlurry(Vec2 t);
    void StirGravy(Vec2 t);

    // The common form of CompleteedTask that brings a bowl in (after its stop, next and touch off).
    void BringBowl(wok::Sprite* back, wok::Sprite* front, wok::Sprite* contents, const char* picture,
                   float wait, float time);
};
