// SpringRoll: the spring roll recipe in one scene. Flour and water become a
// dough, the dough is rolled out and cooked into a wrapper, vegetables are
// fried with sauces and seasoning, the filling is spooned out, the wrapper is
// filled and rolled up, the rolls are fried against a clock and eaten.
//
// stepIndex carries the play (a Step; kBusy while an animation runs); sub-steps live in
// node tags (pan: frying stage, dough: mixing stage, knob: which tap is next).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "scenes/common/recipe_scene.h"

class SpringRoll : public recipe::RecipeScene {
public:
    static SpringRoll* create() { return createLayer<SpringRoll>(); }
    static wok::Scene* createScene() { return createSceneFor<SpringRoll>(); }
    bool init() override;
    std::string describe() const override { return "SpringRoll"; }

    // The values of stepIndex: what the scene waits for (a pick rule stores its
    // step in dragItem too). Busy while an animation runs.
    enum Step : int {
        kBusy = 0,
        kShelfIn = 500,           // the set-up's last call brings the shelf in
        kShelf = 1,               // the shelf stands; the next button
        kDoughPopUp = 2,          // "Add Flour and Water..."
        kFlour = 111,             // the flour onto the mixing bowl
        kWaterCup = 3,            // a tap pours the water
        kKnead = 112,             // the spoon kneads the dough
        kDoughNext = 113,         // the second next button
        kDoughOnBoard = 114,      // the dough onto the rolling board
        kFirstStroke = 115,       // the pin onto the board; the lift ends the stroke
        kSecondStroke = 116,      // any finger rolls the pin over the dough
        kSheetToPlate = 117,      // the rolled sheet onto its plate
        kWrapperKnob = 118,       // the stove's knob, for the wrapper
        kWrapperCloseUpKnob = 119,
        kSheetOnGriddle = 120,
        kWrapperOffGriddle = 121, // the cooked wrapper back onto its plate
        kOilPopUp = 123,          // "Add oil into pan..."
        kPanKnob = 45,            // the stove's knob, for the pan
        kPanCloseUpKnob = 46,
        kOil = 47,
        kCabbage = 48, kCabbageIn = 49,  // a bowl dropped on the pan, then tipped out
        kCarrot = 50, kCarrotIn = 51,
        kChilli = 52, kChilliIn = 53,
        kOnion = 54, kOnionIn = 55,
        kStirSpoon = 56,          // a tap takes the stirring spoon
        kStirVegetables = 57,     // the spoon stirs; the frying stages follow
        kSauce = 58,
        kSoySauce = 60,
        kGaramMasala = 62,
        kSalt = 222,
        kStirSpoonAgain = 63,
        kStirMasala = 64,
        kFill1 = 125, kPut1 = 126,  // three spoonfuls, filled in the pan and put in the bowl
        kFill2 = 127, kPut2 = 128,
        kFill3 = 129, kPut3 = 130,
        kFillingDone = 131,       // the table cleared under the loading cover
        kWrapperOnCloth = 132,
        kFillingBowlBack = 133,   // the bowl's arrival opens the first spoonful
        kSpoonful1 = 134,         // the filling onto the wrapper
        kSpoonBack = 135,         // the spoon's arrival opens the second
        kSpoonful2 = 136,
        kSpoonfulsDone = 137,
        kRoll1 = 67, kRoll2 = 68, kRoll3 = 69, kRoll4 = 70, kRoll5 = 71,  // each tap rolls the wrapper on
        kRolled = 72,
        kRollsToPan = 75,
        kFryingTool = 76,
        kServe = 77,              // a tap lifts the fried rolls out
        kEating = 29,
        kEaten = 30,              // every bite taken; the eat-again button
    };

    // --- the values of the play
    int dragItem = 0;                  // the step whose object the finger took; 0: none
    int masalaMixPending = 1;          // ChamchoReset_2 acts once
    int springSpoonResetPending = 1;   // set by the set-up; no operation reads it
    int timerSeconds = 10, timerMinutes = 0;  // the frying clock
    Vec2 touchPointInPan, touchPointInStove;
    wok::ParticleSystem* panSmoke = nullptr;
    bool dishCaptured = false;  // bites count only once the dish has been captured
    bool spoonInPan = false;    // the stirring spoon has reached the pan since its tap took it

    // --- nodes (created up front by init, in the order of the layout table). Many
    // keep the names of the pictures they were first drawn with, other dishes'
    // among them; the comments say what each is here. A bowl is a back (the
    // bowl, its ingredient a child of it) and a front, its rim.
    using S = wok::Sprite*;
    S bg1 = nullptr, bg2 = nullptr;
    S hotDogBowl111_C = nullptr, newSoupBowlCarrot = nullptr, hotDogBowl211_C = nullptr;  // the shelf's carrot bowl
    S hotDogBowl111_G = nullptr, hotDogBowlPaprika = nullptr, hotDogBowl211_G = nullptr;  // the cabbage bowl
    S hotDogBowl111 = nullptr, pastaBowlGaramMasala = nullptr, hotDogBowl211 = nullptr;   // the garam masala bowl
    S hotDogBowl111_D = nullptr, pastaBowlSouce = nullptr, hotDogBowl211_D = nullptr;     // the sauce bowl
    S hotDogBowl111_B = nullptr, springRollBowlSoySouce = nullptr, hotDogBowl211_B = nullptr;  // the soy sauce bowl
    S noodlesSoySouce1 = nullptr;  // the soy sauce's stream
    S oil = nullptr;               // the oil bottle on the shelf
    S btNextScreen = nullptr, btNextScreen_B = nullptr;
    S springRollMixFlourBowl = nullptr;  // the mixing bowl's front
    S flourPan = nullptr;                // the flour in the mixing bowl
    S springRollMix1 = nullptr;          // the dough in the mixing bowl
    S springRollMixFlourBowl2 = nullptr; // the mixing bowl's back
    S pastaBowlChatMasala = nullptr;     // the flour container
    S useTool1 = nullptr;                // the kneading spoon
    S cup20 = nullptr, cup2Water = nullptr, cup21 = nullptr, water1 = nullptr;  // the cup, its water, its front, the stream
    S useTool1_C = nullptr;          // the stirring spoon
    S pastaPanFialPasta1 = nullptr;  // built, shown by no step
    // The stove, its flame, its knob and the knob's pointer.
    S springStove = nullptr, springStove1 = nullptr, springStoveBT1 = nullptr, springStoveBT2 = nullptr;
    S springStoveBg = nullptr, springStoveBT1_B = nullptr, springStoveBT2_B = nullptr;  // the knob's close-up
    S springPan2 = nullptr;      // the pan (the griddle for the wrapper)
    S springPan2Oil1 = nullptr;  // the oil in the pan, parent of the pieces
    S oil_B = nullptr, burgerOilAni01 = nullptr;  // the oil bottle for the pan, its stream
    // The cabbage pieces.
    S verivCabbage1 = nullptr, verivCabbage2 = nullptr, verivCabbage3 = nullptr, verivCabbage4 = nullptr,
      verivCabbage5 = nullptr;
    S verivCabbage1_B = nullptr, verivCabbage2_B = nullptr, verivCabbage3_B = nullptr, verivCabbage4_B = nullptr,
      verivCabbage5_B = nullptr;
    S verivCabbage1_C = nullptr, verivCabbage2_C = nullptr, verivCabbage3_C = nullptr, verivCabbage4_C = nullptr,
      verivCabbage5_C = nullptr;
    S verivCabbage1_D = nullptr, verivCabbage2_D = nullptr, verivCabbage3_D = nullptr, verivCabbage4_D = nullptr,
      verivCabbage5_D = nullptr;
    S hotDogBowl111_H = nullptr, newSoupBowlCarrot_B = nullptr, hotDogBowl211_H = nullptr;  // the pan's carrot bowl
    // The carrot pieces.
    S newSoupBowlCarrot1 = nullptr;
    S newSoupBowlCarrot1_B = nullptr, newSoupBowlCarrot1_C = nullptr, newSoupBowlCarrot1_D = nullptr,
      newSoupBowlCarrot1_E = nullptr, newSoupBowlCarrot1_F = nullptr, newSoupBowlCarrot1_G = nullptr,
      newSoupBowlCarrot1_H = nullptr, newSoupBowlCarrot1_I = nullptr, newSoupBowlCarrot1_J = nullptr,
      newSoupBowlCarrot1_K = nullptr, newSoupBowlCarrot1_L = nullptr, newSoupBowlCarrot1_M = nullptr,
      newSoupBowlCarrot1_N = nullptr, newSoupBowlCarrot1_O = nullptr, newSoupBowlCarrot1_P = nullptr,
      newSoupBowlCarrot1_Q = nullptr, newSoupBowlCarrot1_R = nullptr, newSoupBowlCarrot1_S = nullptr,
      newSoupBowlCarrot1_T = nullptr;
    S hotDogBowl111_E = nullptr, newpastaGreenChili = nullptr, hotDogBowl211_E = nullptr;  // the green chilli bowl
    // The green chilli pieces.
    S verivCapsicum3 = nullptr, verivCapsicum4 = nullptr, verivCapsicum5 = nullptr, verivCapsicum5_B = nullptr,
      verivCapsicum5_C = nullptr, verivCapsicum3_B = nullptr, verivCapsicum4_B = nullptr,
      verivCapsicum5_D = nullptr, verivCapsicum5_E = nullptr, verivCapsicum5_F = nullptr;
    S hotDogBowl111_F = nullptr, pastaBowlOnion = nullptr, hotDogBowl211_F = nullptr;  // the onion bowl
    // The onion pieces.
    S onion1 = nullptr, onion2 = nullptr, onion3 = nullptr, onion4 = nullptr, onion5 = nullptr, onion5_B = nullptr,
      onion7 = nullptr, onion6 = nullptr, onion4_B = nullptr, onion7_B = nullptr, onion1_B = nullptr,
      onion5_C = nullptr, onion2_B = nullptr, onion4_C = nullptr;
    S carrotFry7 = nullptr, verivCabbage6 = nullptr, onion8 = nullptr;  // built, shown by no step
    S fialMIxMasala1 = nullptr;       // the finished masala in the pan
    S spoon1 = nullptr, spoonSpouce1 = nullptr;  // the garam masala spoon, the spice on it
    S souceSoyDhar1Chilli = nullptr;  // the sauce's stream
    S panTomatoSauce = nullptr, panSoyaSauce = nullptr, soupPepper = nullptr;  // the sauce, soy sauce and spice in the pan
    S springSpoon = nullptr, springSpoon1 = nullptr, springOnPan = nullptr;     // built, used by no step
    S springDish = nullptr;     // the serving dish
    S springOnPan_B = nullptr;  // the wrapper as it is rolled up, then the rolls
    S bubble1 = nullptr;        // the frying bubbles
    S springTool1 = nullptr, springTool2 = nullptr;  // the frying tool, its second half
    S springCloth = nullptr;
    S carrotFry32Masala = nullptr;         // the filling on the wrapper
    S salt = nullptr, soupSalt = nullptr;  // the salt shaker, the salt in the pan
    S dummy11 = nullptr;                   // a clear sprite no step uses
    S rollingBord = nullptr, rorring01 = nullptr;  // the rolling board, the pin
    S rollingFlour1 = nullptr;   // the dough ball, then the rolled sheet, the wrapper
    S chapatiDish = nullptr;     // the sheet's plate
    S cmpltMasalBowl = nullptr, fialMIxMasala2 = nullptr;  // the filling bowl, the filling in it
    S useTool1_B = nullptr, masaloOnChmcho = nullptr;      // the filling spoon, the filling on it
    S timer = nullptr;
    wok::Label* timerLabel = nullptr;
    // Clear sprites the drags test against.
    S hotdogBread1 = nullptr;        // the drop zone over the mixing bowl, later over the pan
    S dummy11_C = nullptr;           // the drag probe, at an offset from the finger
    S dummyChamcho = nullptr;        // the work zone each step moves where its drop goes
    S dummy11_B = nullptr;           // the stirring toggle (its tag), and where a bowl pick puts it
    S hotDogOnionCooked2 = nullptr;  // the stirring zone over the pan
    S hand = nullptr;  // the tutorial hand
    S loddigBg = nullptr, splshTitle = nullptr;  // the loading cover and its title
    S eatSpots[21] = {};  // eat_B ... eat_V: tag 1 uneaten, 2 eaten
    S btEatAgain = nullptr;
    S bgCompleteQuestion = nullptr, alertTask = nullptr;  // the pop-up's backdrop and board
    wok::Label* instructionLabel = nullptr;

    // The pieces in the pan, by vegetable, in the order the frying tables give.
    std::vector<wok::Sprite*> onionPieces, cabbagePieces, carrotPieces, capsicumPieces;
    std::vector<wok::Sprite*> allPieces() const;

    // --- touch
    void onTouchesBegan(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    void onTouchesEnded(const std::vector<wok::Touch*>& touches, wok::Event* e) override;
    void TouchOnSprite() override;
    void ButtonAnimation();
    void ButtonAnimation2();
    void DharStop();

    // --- the step machine
    void CallAllItem();
    void Reset_Chamcho();
    void Second_Next_Show();
    void Show_Stove();
    void Ads_LoadingCall();
    void Ads_LoadingCall_2(float);
    void InstructionCall();
    void InstructionCallAfter();
    void HandMoveCall();
    void Show_Rolling_Hand();
    void Show_Rolling_Hand2(float);

    // dough and wrappers
    void FlourReset();
    void Flour_Water_True();
    void Show_Water_Chamcho();
    void Cmpl_Flour_Set();
    void Rolloing_True();
    void Floor_Chnag();
    void Stop_Rolling(float);
    void Show_Chapati_Stove();
    void Show_Rotli_Pan();
    void Chang_Rotli(float);
    void Hide_Rotli_Stove();
    // vegetables and pan
    void Show_Pan();
    void ShowPanOil(float);
    void HideOilBotto(float);
    void Cobage_Tool_True();
    void Carrot_Tool_True();
    void Mirch_Tool_True();
    void Onion_Tool_True();
    void Show_Chamcho();
    void OnionMove();
    // sauces and seasoning
    void Sauce_Tool_True();
    void Sauce_Hide();
    void SoyaSauce_Tool_True();
    void SoyaSauce_Hide();
    void GaramMasal_tool_True();
    void Reset_GaramSpoon();
    void Salt_Tool_True();
    void SaltReset();
    void Show_Chamcho_2();
    void ChamchoReset_2();
    void Masal_Cmplt();
    // filling
    void Masalo_Put_on_Dish(float);
    void Masalo_Put_on_Dish_2(float);
    void Masalo_Put_on_Dish_3(float);
    void Reset_M_Chmcho(float);
    void Reset_M_Chmcho_2(float);
    void Reset_M_Chmcho_3(float);
    // rolling up and finishing
    void Make_Spring_Roll();
    void Hide_Rotli_Dish();
    void Reset_M_Chmcho_4();
    void Reset_M_Chmcho_5();
    void Roll_1();
    void Roll_2();
    void Roll_3();
    void Roll_4();
    void Roll_5();
    void Roll_6();
    void Hide_Oil_Stove();
    void Complt_Center();
    // frying
    void Pam_Object();
    void Show_Roll_Stove();
    void SpringRoll_Anim();
    void Show_Bubble_Anim();
    void Spring_Chan_Anim(float);
    void StopRollAnim(float);
    void Show_Sprint_Tool(float);
    void TimerCall(float);

private:
    void BuildNodes();
    // What the finger carried is let go: dragItem 0, and no tool is held any more.
    void PutDown();

    // --- taps, in the order a tap tries them
    // A pick rule: the tool, if hit, is taken for the drag that follows (dragItem := the step).
    void PickUp(wok::Node* tool, const char* sound, const std::function<void()>& extras = nullptr);
    bool TapDoughStep();     // the steps up to the wrapper: true when the step is one of them
    bool PickDoughTool();    // their pick rules: true when the step has one
    void PourWater();
    bool TapKnob();          // the stove knob and its close-up: true when one took the tap
    void TapPanStep();       // the steps from the pan to the eating
    bool PickPanTool();      // the pan's pick rules: true when the step has one
    bool PickFillingTool();  // the filling's and the rolling up's
    void TakeStirringSpoon();
    void RollUpTap();
    void ServeTap();
    void BiteTap();
    void EatAgainTap();

    // --- drags: the rules of the chain, each for its object
    void FirstHalfDrags(Vec2 p);
    void SecondHalfDrags(Vec2 p);
    // The object at the finger (held by it); true when the probe, offset from the
    // finger, meets the zone.
    bool DragTo(wok::Node* object, Vec2 p, Vec2 offset, const wok::Node* zone);
    void ShakePowder(wok::Sprite* bowl, float angle, Vec2 at, Vec2 cloud, float secondShake);
    void DropFlour(Vec2 p);
    void StrokeOnce(Vec2 p);
    void DropDoughOnBoard(Vec2 p);
    void KneadDough(Vec2 p);
    void StrokeAgain(Vec2 p);
    void DropSheet(Vec2 p);
    void DropOil(Vec2 p);
    void DropSauce(Vec2 p);
    void DropSoySauce(Vec2 p);
    void DropSpice(Vec2 p);
    void DropSalt(Vec2 p);
    void FillSpoon(Vec2 p);
    void PutSpoonful(Vec2 p);
    void DropSpoonful(Vec2 p);
    void DropWrapperOnCloth(Vec2 p);
    void DropRolls(Vec2 p);
    void DropFryingTool(Vec2 p);
    void PourVegetables(Step item, Vec2 p);
    std::vector<wok::Sprite*> PiecesShownBy(Step item) const;
    void StirInPan(Step step, Vec2 p);
    void StirVegetablesIn();
    void StirMasalaIn();

    // --- the hand
    // The hand waits at a, then forever [moves t to b, shows, moves t back to a].
    void HandToAndBack(Vec2 a, Vec2 b, float t);
    // The hand's loop of a step of the hand table, the step left as it is.
    void ShowHint(Step step);
    // What a tool's arrival shows: HandMoveCall at the step it came for; caught on
    // its way by the tap that opens its carry (the stirring spoon, the rolls), the
    // hint of the step it came for all the same while the carry goes on.
    void ArrivalHint(Step cameFor);

    // --- the stages that run by themselves
    void ShelfIn();
    void ShelfAway();
    void TipOutBowl();
    void FryingStage();
    void FryingPictures(int stage);
    void MixingStage();

    // --- the vegetable bowls
    // A vegetable bowl: the back (the bowl, its vegetable a child of it) and the
    // front (its rim, drawn over it), moved together.
    struct BowlPair {
        wok::Sprite* back = nullptr;
        wok::Sprite* front = nullptr;
        wok::Sprite* vegetable = nullptr;
    };
    // A vegetable's two steps (its bowl dropped on the pan, then tipped out), its
    // bowl, and what follows the tipping out.
    struct VegetableStep {
        Step pour, tipOut;
        wok::Sprite* SpringRoll::*back;
        wok::Sprite* SpringRoll::*front;
        wok::Sprite* SpringRoll::*vegetable;
        void (SpringRoll::*next)();
    };
    static const VegetableStep* VegetableStepOf(int step);  // by either step; null for any other
    BowlPair VegetableBowl(Step step) const;
    void BringVegetableBowl(Step step, float seconds, bool restoreCookingSet);
    // The flame on, the oil layer full, pan and stove at their places.
    void RestoreCookingSet();
    // The wrapper waits for a rolling tap, the hand pulsing on it at handY.
    void AwaitRollTap(Step step, float handY);
};
