// Manchurian: the one-scene recipe of the vegetable Manchurian balls.
//
// Everything the dish ever shows is built once in init() from the tables in
// manchurian.cpp; the steps only move, show, hide, scale and re-picture it.
// The recipe is one state machine on stepIndex: taps (TouchOnSprite), drags
// (onTouchesMoved), CompleteedTask and the phase operations move it on.
// Its values are named in Step.
//   manchurian.cpp          set-up tables, phase changes, pop-ups, stove close-up
//   manchurian_steps.cpp    CallAllItem, CompleteedTask (a case per step, the
//                           openings by phase), HandMoveCall
//   manchurian_touch.cpp    TouchOnSprite: buttons, pick-ups, dough balls, stoves, eating
//   manchurian_drags.cpp    the drag handler and its carrying and stirring steps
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

    // The values of stepIndex, in the order of play: codes, not a count (20,
    // 51 and 129 are never used). A step named for a thing waits for its tap;
    // ...Carry waits for its drag; ...Poured and the like run their animation
    // and end in CompleteedTask.
    enum Step : int {
        // the start
        kOverview = 0,        // the ingredients on the table; the next button waits
        kOverviewLeaves = 1,  // they leave; then the mixing bowl and the carrot come
        // the dough
        kCarrotBowl = 2, kCarrotCarry = 3, kCarrotPoured = 4,
        kCabbageBowl = 5, kCabbageCarry = 6, kCabbagePoured = 7,
        kGreenChiliCarry = 8, kGreenChiliPoured = 9,  // no tap: the bowl is dragged at once
        kOnionBowl = 10, kOnionCarry = 11, kOnionPoured = 12,
        kCornFlourSpoon = 13, kCornFlourScoop = 14, kCornFlourTip = 15, kCornFlourTipped = 16,
        kRefinedFlourSpoon = 17, kRefinedFlourScoop = 18, kRefinedFlourTip = 19, kRefinedFlourTipped = 2000,
        kDoughSaltBowl = 2001, kDoughSaltCarry = 2002, kDoughSaltPoured = 2003,
        kStirringSpoon = 21, kDoughStir = 22,
        // six dough balls: taken from the dough, carried to the rolling place,
        // rolled by four taps, carried to the dish
        kBall1Take = 23, kBall1ToRolling = 24, kBall1Roll = 25, kBall1ToDish = 26,
        kBall2Take = 27, kBall2ToRolling = 28, kBall2Roll = 29, kBall2ToDish = 30,
        kBall3Take = 31, kBall3ToRolling = 32, kBall3Roll = 33, kBall3ToDish = 34,
        kBall4Take = 35, kBall4ToRolling = 36, kBall4Roll = 37, kBall4ToDish = 38,
        kBall5Take = 39, kBall5ToRolling = 40, kBall5Roll = 41, kBall5ToDish = 42,
        kBall6Take = 43, kBall6ToRolling = 44, kBall6Roll = 45, kBall6ToDish = 46,
        kBallsMade = 47,    // the sixth is on the dish: the hand moves on to the frying pop-up at once
        kFryingPopup = 48,
        // frying: the balls go into the pan by threes (2, 1, 3, then 4, 5, 6),
        // and the tongs take each out (they reach the ball, then carry it to the dish)
        kFryKnob = 49, kFryPanComing = 50,
        kFryOil = 52, kFryOilCarry = 53, kFryOilPoured = 54,
        kPanBall2 = 55, kPanBall2Carry = 56, kPanBall1 = 57, kPanBall1Carry = 58,
        kPanBall3 = 59, kPanBall3Carry = 60, kFirstBatchFried = 61,
        kTongs1 = 62, kTongs1ToBall = 63, kTongs1ToDish = 64,
        kTongs2 = 65, kTongs2ToBall = 66, kTongs2ToDish = 67,
        kTongs3 = 68, kTongs3ToBall = 69, kTongs3ToDish = 70,
        kFirstBatchOnDish = 71,
        kPanBall4 = 72, kPanBall4Carry = 73, kPanBall5 = 74, kPanBall5Carry = 75,
        kPanBall6 = 76, kPanBall6Carry = 77, kSecondBatchFrying = 78,
        kTongs4 = 79, kTongs4ToBall = 80, kTongs4ToDish = 81,
        kTongs5 = 82, kTongs5ToBall = 83, kTongs5ToDish = 84,
        kTongs6 = 85, kTongs6ToBall = 86, kTongs6ToDish = 87,
        kAllFried = 88,
        // the gravy
        kGravyKnob = 89, kCloseUpKnob = 90, kGravyStoveLit = 91,
        kGravyOil = 92, kGravyOilCarry = 93, kGravyOilPoured = 94, kGravyOilGone = 95,
        kGarlicBowl = 96, kGarlicCarry = 97, kGarlicPoured = 98,
        kGravyOnionBowl = 99, kGravyOnionCarry = 100, kGravyOnionPoured = 101,
        kHariMirchBowl = 102, kHariMirchCarry = 103,
        kHariMirchPoured = 104,  // (a tap on the onion bowl would take it here)
        kGreenOnionCarry = 105, kGreenOnionPoured = 106,  // the onion bowl again, dragged at once
        kSoySauceBowl = 107, kSoySauceCarry = 108, kSoySaucePoured = 109,
        kSchezwanSauceBowl = 110, kSchezwanSauceCarry = 111, kSchezwanSaucePoured = 112,
        kChilliSauceBowl = 113, kChilliSauceCarry = 114, kChilliSaucePoured = 115,  // the Schezwan bowl refilled
        kBlackPepperBowl = 116,
        kBlackPepperCarry = 117,  // kept on the drop: its pour ends in CompleteedTask at this value
        kGravySaltBowl = 118, kGravySaltCarry = 119, kGravySaltPoured = 120,
        kGravySpoon = 133, kGravyStir = 134,  // twice: first without water, then with it
        kWaterCup = 121, kWaterCarry = 122, kWaterPoured = 123,
        kSlurryCup = 124, kSlurryCupCarry = 125, kSlurryCupPoured = 126,
        kSlurrySpoon = 127, kSlurryStir = 128,
        kSlurryBowl = 130, kSlurryCarry = 131, kSlurryPoured = 132,
        // serving and eating
        kFriedBallDish = 135,
        kServe = 136,  // tap the pan to serve, then bite the dish
        kEaten = 137,  // the end menu; eat again waits
    };

    // --- the dough balls: the four steps of each, what laying it on the dish
    // opens, its place there, and how full the mixing bowl stays once it is taken
    struct BallSteps {
        int ball;  // 1 to 6
        Step take, toRolling, roll, toDish, laid;
        Vec2 onDish;      // design point
        float bowlLeft;   // the mixing bowl's scale after the take, times scaleMin
    };
    static const BallSteps kBallSteps[6];
    // The ball a step belongs to (taking, carrying, rolling it), or null.
    static const BallSteps* BallAt(int step);

    // Rows of the tap tables (manchurian_touch.cpp): a tap that picks a tool up
    // for its drag, a tap that picks a dough ball for the pan.
    struct PickRow;
    struct PanBallPick;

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
                *mixTomatoSauce = nullptr, *mixSaltB = nullptr, *mixWater = nullptr;
    wok::Sprite* mixGaramMasala = nullptr;  // the black pepper in the pan
    wok::Sprite* mixVinegar = nullptr;      // the corn-flour slurry in the pan

    // --- chopping, spoon, ball making
    // The chopped pieces that fall from a tipped bowl, whatever the vegetable;
    // capsicum1's tag is their run flag.
    wok::Sprite *capsicum1 = nullptr, *capsicum2 = nullptr, *capsicum3 = nullptr,
                *capsicum4 = nullptr, *capsicum5 = nullptr;
    wok::Sprite* spoon = nullptr;
    wok::Sprite* spoonCornFlour = nullptr;  // the flour on the spoon, corn or refined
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
    // --- set-up (manchurian.cpp)
    void BuildTable();
    void BuildBallMakingAndCooking();
    void BuildHitAreasAndEating();
    void BuildMenuAndPopup();
    void BuildEatingSpots();
    void CoverUp();
    void ChangeToFrying();  // the frying phase change under the cover
    void HideHand();
    // Where the probe waits between drags: ParkProbe sends it far off
    // (kProbeAwayX); the oil's pour leaves it just right of the window (kProbeParkX).
    static constexpr float kProbeAwayX = 150000, kProbeParkX = 1715;
    void ParkProbe();
    void PulseBall(wok::Sprite* ball);

    // --- opening the steps (manchurian_steps.cpp)
    // The common form: the bowl of the step that ends stopped, the next step,
    // touch off, then in from the right; its arrival points the hand.
    void BringNextBowl();
    void BringMixingBowl();
    void BringRefinedFlour();
    void BringDoughSalt();
    void BringStirringSpoon();
    void SetUpBallMaking();
    void FryOilIn();
    // The oil in the pan smokes and swells between two scales, 3.5 s each way.
    void SmokeInPan(float sx1, float sy1, float sx2, float sy2);
    void BringGravyStove();
    void BringGravyPan();
    void GravyOilIn();
    void BringGarlic();
    void BringGravySalt();
    void BringStirringTool();
    void BringWaterCup();
    void FillWaterCup();
    void BringSlurryBowl();
    void BringSlurrySpoon();
    void SendSlurrySpoonAway();
    void BringStirringSpoonAgain();
    void BringFriedBalls();
    // The step's hint: the hand's loop (or late loop) for that step; none for the others.
    void PointHand(int step);

    // --- taps (manchurian_touch.cpp)
    void TapStep();
    void PickUp(const PickRow& p);
    void PickBallForPan(const PanBallPick& b);
    void PickFlourSpoon();
    void LightFryingStove();
    void TipFriedBalls();
    void TakeDoughBall(const BallSteps& b);
    void RollDoughBall(const BallSteps& b);
    void TurnCloseUpKnob();
    void Serve();
    void BiteFinalBowl();
    void EatAgain();

    // --- drags (manchurian_drags.cpp)
    // Puts the probe at the finger plus offset (design units) and tests it against the target.
    bool ProbeOver(Vec2 finger, Vec2 offset, const wok::Node* target);
    // A bowl pair follows the finger; once its probe is over the drop target it
    // pours from there: no longer held, the hand hidden, the probe parked, the
    // pair under the mixing bowl's front, touch off, step `next`. True then.
    bool PairPours(wok::Sprite* back, wok::Sprite* front, Vec2 finger, Step next);
    // Pour-out of a bowl; withCallbacks adds TouchEnable and CompleteedTask before the hide.
    wok::Action* PourOut(float hold, bool withCallbacks);
    // What a pour turns into: shown, grown to `scale` in 3 s, then praise, the
    // pieces' animation and a burst at `burst`.
    wok::Action* MixGrows(float scale, Vec2 burst);
    void DragVegetableToMix(Vec2 t);
    void DragFlourSpoon(Vec2 t);
    void ScoopFlour(bool corn);
    void TipFlour(bool corn);
    void DragSalt(Vec2 t, bool gravy);
    // One move of a stirring step: over the bowl the spoon wobbles (and the marker
    // spins, when asked) and the first hit starts the mix; off it, both stop.
    void StirMove(bool over, wok::Node* marker, bool spinMarker, const std::function<void()>& firstHit);
    void StirDough(Vec2 t);
    void DragDoughBall(Vec2 t);
    void DragOil(Vec2 t, bool gravy);
    void DragBallIntoPan(Vec2 t);
    // The batch fries 15 s with touch off (step `frying`), then the recipe goes on.
    void FryBatch(bool firstBatch, Step frying);
    void DragTongs(Vec2 t);
    void DragVegetableToPan(Vec2 t);
    void DragSauce(Vec2 t);
    void DragBlackPepper(Vec2 t);
    void DragWater(Vec2 t);
    void PourWaterIntoPan();
    void PourWaterIntoSlurry();
    void StirSlurry(Vec2 t);
    void DragSlurry(Vec2 t);
    void StirGravy(Vec2 t);
};
