// Noodles: the first noodles scene. The player makes the dough (flour, salt,
// egg and water stirred in a bowl), presses it through the noodle machine,
// boils the noodles under a short clock and pours the pot over the sifter;
// then the scene hands over to NoodlesMasalo.
//
// Every object is built at creation from the tables in noodles.cpp, parked
// off screen or hidden until its step. stepIndex holds the step (Step): 0 to
// 39 in order of play, with an excursion through 200..205 (the dough ball)
// between 16 and 17. Taps are in noodles_taps.cpp, drags in noodles_drags.cpp.
#pragma once
#include <initializer_list>
#include <vector>

#include "scenes/common/recipe_scene.h"

class Noodles : public recipe::RecipeScene {
public:
    static Noodles* create() { return createLayer<Noodles>(); }
    static wok::Scene* createScene() { return createSceneFor<Noodles>(); }
    bool init() override;
    std::string describe() const override { return "Noodles"; }

    // --- step values, in order of play (the dough ball's 200..205 come between 16 and 17)
    enum Step : int {
        kLoading = 0,           // the loading cover is up
        kSpoonTap = 1,
        kSpoonToFlour = 2,      // the empty spoon dragged to the flour bowl
        kSpoonfulToBowl = 3,    // the loaded spoon dragged to the dough bowl
        kSpoonfulIn = 4,        // after the first: back for more; after the second: the salt comes
        kSaltComing = 5,
        kSaltTap = 6,
        kSaltDrag = 7,
        kSalted = 8,
        kEggTap = 9,
        kCupTap = 10,           // the egg cracks into the bowl, then the water cup comes
        kCupDrag = 11,
        kWatered = 12,
        kStirrerTap = 13,
        kStirring = 14,
        kDoughMade = 15,
        kMachineComing = 16,
        kDoughOut = 200,        // tap the dough in the bowl: it comes out as a ball
        kBall = 201,            // tap the ball (pressed once), or drag it onto the board
        kPressedOnce = 202,
        kPressedTwice = 203,
        kPressedThrice = 204,
        kPressedFlat = 205,
        kMachineButton = 17,
        kMachineOn = 18,
        kDoughTap = 19,
        kDoughDrag = 20,        // the flat dough dragged into the top of the machine
        kDoughIn = 21,
        kNoodlesOut = 22,
        kNoodlesDone = 23,
        kStoveKnob = 24,
        kPotIn = 25,
        kPotCupTap = 26,
        kPotCupDrag = 27,
        kPotWatered = 28,
        kDishIn = 29,
        kDishTap = 30,
        kDishDrag = 31,
        kNoodlesInPot = 32,
        kBoiling = 33,
        kPotTap = 34,
        kPotDrag = 35,          // the pot dragged over the sifter
        kPotPour = 36,
        kWaterOut = 37,
        kNoodlesJumped = 38,
        kPotAway = 39,          // the pot slides away; then the second scene
    };

    // --- the dough
    wok::Sprite* background1 = nullptr;
    wok::Sprite* background2 = nullptr;
    wok::Sprite* doughBowl = nullptr;
    wok::Sprite* doughBowlDough = nullptr;
    wok::Sprite* doughMix = nullptr;
    wok::Sprite* flourBowlBack = nullptr;
    wok::Sprite* flourBowlFlour = nullptr;
    wok::Sprite* flourBowlFront = nullptr;
    wok::Sprite* saltBowl = nullptr;
    wok::Sprite* eggBox = nullptr;
    wok::Sprite* waterCupBack = nullptr;
    wok::Sprite* waterCupWater = nullptr;
    wok::Sprite* waterCupFront = nullptr;
    wok::Sprite* waterStream = nullptr;
    wok::Sprite* spoon = nullptr;
    wok::Sprite* spoonFlour = nullptr;
    wok::Sprite* mixingBowl = nullptr;
    wok::Sprite* bowlFlour = nullptr;
    wok::Sprite* bowlSalt = nullptr;
    wok::Sprite* bowlEgg = nullptr;
    wok::Sprite* egg = nullptr;
    wok::Sprite* bowlWater = nullptr;
    wok::Sprite* stirrer = nullptr;
    // --- the noodle machine
    wok::Sprite* machineBack = nullptr;
    wok::Sprite* machineFront = nullptr;
    wok::Sprite* machineButton = nullptr;
    wok::Sprite* noodleDish = nullptr;
    wok::Sprite* dishNoodles = nullptr;
    wok::Sprite* machineNoodles = nullptr;
    // --- boiling and draining
    wok::Sprite* stove = nullptr;
    wok::Sprite* stoveFlame = nullptr;
    wok::Sprite* stoveKnob = nullptr;
    wok::Sprite* panBack = nullptr;
    wok::Sprite* panNoodlesA = nullptr;
    wok::Sprite* panNoodlesB = nullptr;
    wok::Sprite* panFront = nullptr;
    wok::Sprite* boilPanBack = nullptr;
    wok::Sprite* boilPanNoodles = nullptr;
    wok::Sprite* boilPanFront = nullptr;
    wok::Sprite* sifterBack = nullptr;
    wok::Sprite* sifterNoodles = nullptr;
    wok::Sprite* sifterFront = nullptr;
    wok::Sprite* timerSprite = nullptr;
    wok::Label* timerLabel = nullptr;
    // --- invisible drop targets (hitAreaCentre is the drag probe) and the hand
    wok::Sprite* hitAreaTop = nullptr;
    wok::Sprite* hitAreaCentre = nullptr;
    wok::Sprite* hitAreaRight = nullptr;
    wok::Sprite* hitAreaBowl = nullptr;
    wok::Sprite* hand = nullptr;
    // --- the loading cover
    wok::Sprite* loadingBackground = nullptr;
    wok::Sprite* loadingTitle = nullptr;
    // The pot's pour, made when the pot is tipped over the sifter.
    wok::Sprite* pourStream = nullptr;

    int timerSeconds = 10;
    int timerMinutes = 0;
    int stirCount = 0;
    Vec2 touchInMachine;
    Vec2 touchInDoughBowl;
    Vec2 touchInStove;

    // --- the step flow
    void Ads_LoadingCall();
    void CallAllItem();
    void CompleteedTask();
    void HandMoveCall();
    // The tutorial hand's loop for a step, and nothing else.
    void HintFor(int step);
    // A tool slid in to its stand for step `cameFor`: touch on and that step's
    // hint; if a child caught it on its way, the pick moved on to `carry`: the
    // hint of the step it came for while the tool is carried.
    void ToolArrived(int cameFor, int carry);
    void TimerCall(float dt);
    void StopDhar();

    // --- touch
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // Design numbers used by the tests and the step code alike.
    static constexpr int kStirsPerMove = 2;
    static constexpr int kDoughDone = 200;  // stirCount at which the dough is made
    static constexpr int kPourStreamTag = 1000;

private:
    static constexpr const char* kBurst = "explosion_0.plist";

    // --- the shapes the steps repeat
    // How every tool and bowl of this scene comes to the child: shown after
    // `delay`, to `to` in 0.8 s; `then` follows.
    static std::vector<wok::Action*> Slide(Vec2 to, float delay = 0, std::initializer_list<wok::Action*> then = {});
    Vec2 Stand() const;        // where a tool comes to stand, right of the bowl
    Vec2 StandParked() const;  // right of the window, at the stand's height

    // --- CompleteedTask, a step at a time
    void SwapFlourForSalt();
    void BringEggBox();
    void SwapEggBoxForCup();
    // Both halves of the water cup slide in to the stand after `delay`; the
    // moment they stand, ToolArrived(cameFor, carry).
    void BringCup(float delay, int cameFor, int carry);
    void BringStirrer();
    void BringMachine();
    void LiftMachine();
    void KeepNoodlesComing();
    void SwapMachineForStove();
    void BringPotCup();
    void BringDish();
    void StartBoiling();
    void EndPotPour();
    void SendPotAway();

    // --- the drops, a step at a time (DropAtStep)
    void DropAtStep();
    void TakeSpoonful();
    void PourSpoonful();
    void ShakeSaltIn();
    // Water poured from the cup into the bowl or into the pot.
    struct Pour;
    void PourWater(const Pour& pour);
    void DropDoughInMachine();
    void TipDish();
    void TipPot();
    void PutBallOnBoard();
    void Stir(Vec2 p);
    void ParkProbe();

    // --- the taps, a step at a time (TouchOnSprite)
    void PickSpoon();
    void PickSalt();
    void PickCup(int next);
    void PickStirrer();
    void TakeDoughOut();
    void PressBall();
    void StartMachine();
    void PickFlatDough();
    void PickDish();
    void PickPot();
    void CrackEgg();
    void LightStove();
};
