// NoodlesMasalo: the second noodles scene. The player lights the stove, heats
// oil, tips in capsicum, green chilli and onion and stirs them while they fry,
// tips in the boiled noodles, pours ketchup and soy sauce, spoons in vinegar,
// shakes in salt, stirs once more; the dish is served under a second cover and
// eaten bite by bite, with eat again. The flow is the chow mein's second
// scene's, with its own art and differences (StirFryScene).
//
// Files: noodles_masalo.cpp (set-up from the object tables, capture, touch
// points), noodles_masalo_flow.cpp (covers, tutorial hand, step changes),
// noodles_masalo_tools.cpp (the tool operations), noodles_masalo_touch.cpp
// (taps and drags).
#pragma once
#include <array>

#include "scenes/common/stir_fry.h"

class NoodlesMasalo : public recipe::StirFryScene {
public:
    static NoodlesMasalo* create() { return createLayer<NoodlesMasalo>(); }
    static wok::Scene* createScene() { return createSceneFor<NoodlesMasalo>(); }
    bool init() override;
    std::string describe() const override { return "NoodlesMasalo"; }

    // --- step values (order of play is not numeric: 58..62 come after 65..68);
    // those of the shared shapes are StirFryScene's
    enum Step : int {
        kFirstCover = 500,
        kBusy = StirFryScene::kBusy,
        kStoveKnob = StirFryScene::kStoveKnob,
        kCloseUpKnob = StirFryScene::kCloseUpKnob,
        kOil = 47,
        kCapsicum = 48,
        kCapsicumTipped = 49,
        kGreenChili = 52,
        kGreenChiliTipped = 53,
        kOnion = 54,
        kOnionTipped = 55,
        kSpatula = 56,
        kStirring = 57,
        kNoodlesIn = 65,
        kNoodlesTap = 66,
        kNoodlesDrag = 67,
        kNoodlesTipped = StirFryScene::kNoodlesTipped,
        kKetchup = 58,
        kSoySauce = 60,
        kVinegar = 62,
        kSalt = StirFryScene::kSalt,
        kSaltDrag = StirFryScene::kSaltDrag,
        kSaltShaken = StirFryScene::kSaltShaken,
        kSpatula2 = 63,
        kFinalStirring = 64,
        kMixed = 71,
        kSecondCover = StirFryScene::kSecondCover,
        kEating = StirFryScene::kEating,
        kEaten = StirFryScene::kEaten,
    };

    // --- counters and flags
    int activeTool = 0;        // the bowl, bottle or spoon the finger carries (a step value)
    int stirResetPending = 1;  // cleared by the first ChamchoReset_2
    wok::Vec2 touchInPan, touchInStove;

    // --- objects, in creation order
    wok::Sprite* background1 = nullptr;
    wok::Sprite* background2 = nullptr;
    wok::Sprite* paprikaBowl = nullptr;  // the capsicum bowl (its back; the capsicum a child)
    wok::Sprite* paprikaInBowl = nullptr;
    wok::Sprite* paprikaBowlFront = nullptr;
    wok::Sprite* flourWaterBowl = nullptr;  // the vinegar bowl the spoon is dipped in
    wok::Sprite* flourWaterInBowl = nullptr;
    wok::Sprite* flourWaterBowlFront = nullptr;
    wok::Sprite* sauceBowl = nullptr;  // the ketchup bottle, from the ketchup step on
    wok::Sprite* sauceInBowl = nullptr;
    wok::Sprite* sauceBowlFront = nullptr;
    wok::Sprite* soySauceBowl = nullptr;  // the soy-sauce bottle, from its step on
    wok::Sprite* soySauceInBowl = nullptr;
    wok::Sprite* soySauceBowlFront = nullptr;
    wok::Sprite* soySauceStream = nullptr;
    wok::Sprite* oilBowl = nullptr;
    wok::Sprite* oilInBowl = nullptr;
    wok::Sprite* oilBowlFront = nullptr;
    wok::Sprite* nextButton = nullptr;
    wok::Sprite* nextButton2 = nullptr;
    wok::Sprite* spatula2 = nullptr;
    wok::Sprite* spatula = nullptr;
    wok::Sprite* stove = nullptr;
    wok::Sprite* stoveFlame = nullptr;
    wok::Sprite* stoveKnob = nullptr;
    wok::Sprite* stoveKnobOn = nullptr;
    wok::Sprite* stoveCloseUp = nullptr;
    wok::Sprite* closeUpKnob = nullptr;
    wok::Sprite* closeUpKnobOn = nullptr;
    wok::Sprite* pan = nullptr;
    wok::Sprite* panContents = nullptr;  // the oil layer; parent of everything cooked in the pan
    wok::Sprite* oilBottle = nullptr;
    wok::Sprite* oilStream = nullptr;
    std::array<wok::Sprite*, 41> cabbagePiece{};   // [1] .. [40]; [1] is the capsicum tipped in
    wok::Sprite* greenChiliBowl = nullptr;
    wok::Sprite* greenChiliInBowl = nullptr;
    wok::Sprite* greenChiliBowlFront = nullptr;
    std::array<wok::Sprite*, 11> capsicumPiece{};  // [1] .. [10]: the green chilli tipped in
    wok::Sprite* onionBowl = nullptr;
    wok::Sprite* onionInBowl = nullptr;
    wok::Sprite* onionBowlFront = nullptr;
    std::array<wok::Sprite*, 15> onionPiece{};     // [1] .. [14]
    wok::Sprite* mixedMasala = nullptr;
    wok::Sprite* spoon = nullptr;
    wok::Sprite* spoonSauce = nullptr;
    wok::Sprite* sauceStream = nullptr;
    wok::Sprite* sauceBottle = nullptr;  // the vinegar pouring from the spoon
    wok::Sprite* panTomatoSauce = nullptr;
    wok::Sprite* panSoySauce = nullptr;
    wok::Sprite* panVinegar = nullptr;  // its tag: 1 until the last stirring first reaches the pan, then 2
    wok::Sprite* panSalt = nullptr;
    wok::Sprite* saltBowl = nullptr;
    wok::Sprite* noodlesDish = nullptr;
    wok::Sprite* noodlesOnDish = nullptr;
    wok::Sprite* panNoodles = nullptr;
    wok::Sprite* panNoodlesMixed = nullptr;
    wok::Sprite* chopstickLeft = nullptr;
    wok::Sprite* chopstickRight = nullptr;
    wok::Sprite* finalDish = nullptr;
    wok::Sprite* finalDishNoodles = nullptr;
    wok::Sprite* servedDish = nullptr;
    wok::Sprite* hitAreaTop = nullptr;     // the target over the pan that dragged items must reach
    wok::Sprite* touchProbe = nullptr;     // moved with the finger and tested against the targets
    wok::Sprite* hitAreaCentre = nullptr;
    wok::Sprite* tagCounter = nullptr;     // only its tag is used: the stirring toggle
    wok::Sprite* hitAreaPan = nullptr;     // the stirring target
    wok::Sprite* tutorialHand = nullptr;
    wok::Sprite* loadingBackground = nullptr;
    wok::Sprite* loadingTitle = nullptr;
    wok::Sprite* popupDim = nullptr;
    wok::Sprite* popupPanel = nullptr;
    wok::Label* popupLabel = nullptr;
    std::array<wok::Sprite*, 17> eatSpot{};        // [1] .. [16]
    wok::Sprite* eatAgainButton = nullptr;
    wok::Weak<wok::ParticleSystem> smokeEffect;   // from the ketchup step until serving

    // --- the step flow
    void Ads_LoadingCall();
    void HandMoveCall();
    // The tutorial hand's loop for a step, and nothing else.
    void HintFor(int step);
    // A tool slid in to its stand for step `cameFor`: that step's hint
    // (HandMoveCall), or its loop while a child who caught the tool on its way
    // carries it, not yet at work.
    void ToolArrived(int cameFor);
    void CallAllItem();
    void CompleteedTask();
    void InstructionCall();

    // --- stove, pan, oil and vegetables
    void Show_Stove();
    void ButtonAnimation();
    void Show_Pan();
    void ShowPanOil(float dt);
    void HideOilBotto(float dt);
    void Cobage_Tool_True();
    void Carrot_Tool_True();
    void Onion_Tool_True();
    void Show_Chamcho();
    void OnionMove();
    void Spring_Pan();

    // --- sauces, seasoning and finishing
    void Sauce_Tool_True();
    void Sauce_Hide();
    void SoyaSauce_Tool_True();
    void SoyaSauce_Hide();
    void GaramMasal_tool_True();
    void Reset_GaramSpoon();
    void Show_Salt();
    void Show_Chamcho_2();
    void ChamchoReset_2();
    void Hide_Maslal_Stove();

    // --- touch
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // The pieces the stirring turns and stops (onion, cabbage 1-20, capsicum).
    std::vector<wok::Node*> stirredPieces() const;

private:
    void buildObjects();
    void NextFryingStage();
    void giveStagePictures(int stage, bool capsicumToo);
    void handleDrag(wok::Vec2 finger);
    void dragSalt(wok::Vec2 finger);
    void dragOil(wok::Vec2 finger);
    void dragBowl(wok::Vec2 finger);
    void stirVegetables(wok::Vec2 finger);
    void dragKetchup(wok::Vec2 finger);
    void dragSoySauce(wok::Vec2 finger);
    void dragSpoon(wok::Vec2 finger);
    void dragNoodlesDish(wok::Vec2 finger);
    void stirFinal(wok::Vec2 finger);
    bool tapPickUp();
    void tapEating();
    void hideHand();
    void hitDone(int nextStep);
};
