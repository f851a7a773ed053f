// SzechunChilliChicken: the second Szechwan chilli chicken scene. The stove is
// lit, oil poured, the seasoned chicken tipped into the pan and stirred, then
// garlic, soy sauce, chilli sauce, salt, chilli powder, spring onion, onion and
// water go in; the masala is stirred and ladled onto the dish; under a second
// cover the dish is served with a chosen soup and spoon and eaten.
//
// Files: szechun_chilli_chicken.cpp (set-up from the layout table, capture),
// szechun_chilli_chicken_steps.cpp (covers, stages, ingredients, pan and
// masala), szechun_chilli_chicken_touch.cpp (taps and drags).
#pragma once
#include <array>

#include "scenes/common/recipe_scene.h"
#include "scenes/szechwan/szechwan_places.h"

class SzechunChilliChicken : public recipe::RecipeScene {
public:
    static SzechunChilliChicken* create() { return createLayer<SzechunChilliChicken>(); }
    static wok::Scene* createScene() { return createSceneFor<SzechunChilliChicken>(); }
    bool init() override;
    std::string describe() const override { return "SzechunChilliChicken"; }

    // --- step values (order of play is not numeric; 0: an animation runs, nothing waits)
    enum Step : int {
        kBusy = 0,
        kNextButton = 1,  // the next button's step, which nothing sets
        kSetUp = 500,
        kStoveKnob = 45,
        kCloseUpKnob = 46,
        kOil = 47,
        kMeat = 200,
        kMeatTipped = 201,
        kMeatSpoon = 202,
        kMeatStirring = 203,
        kMeatStirred = 204,
        kGarlic = 205,
        kSoySauce = 206,
        kChilliSauce = 207,
        kSalt = 208,
        kPaprikaSpoon = 209,
        kPaprikaBowl = 210,
        kPaprikaPour = 211,
        kPaprikaPoured = 212,
        kPaprikaDone = 213,
        kChilliNotPoured = 18,  // the pour's end finds no chilli in the pan; nothing answers it
        kSpringOnion = 214,
        kOnion = 54,
        kOnionTipped = 55,
        kWater = 220,
        kSpatula = 63,
        kMasalaStirring = 64,
        // Three spoonfuls of masala: each scooped in the pan, then poured onto the dish.
        kLadle1 = 125,
        kLadle1Pour = 126,
        kLadle2 = 127,
        kLadle2Pour = 128,
        kLadle3 = 129,
        kLadle3Pour = 130,
        kCleared = 131,
        kServing = 300,
        kEating = 29,
        kSipping = 30,
        kEaten = 31,
    };
    static constexpr int kSpinRest = 3, kSpinOn = 4;  // dummy11_B's tag
    static constexpr int kEatSpots = 21;
    // Where objects wait off stage and leave to (bowl x), wholly outside every
    // window up to 2.8 : 1, whose edges lie at bowl x -318 and 1475: the meat
    // plate (420 wide) and the meat on it wait at kParkFarX and the emptied
    // plate, tilted, leaves to kOffstageX; the stove (336 wide) comes in from
    // kParkLeftX; the oil bottle, the spoons and the ladle, narrower, wait or
    // leave nearer, at szechwan::kToolAwayX. The stirring spoon and the water
    // cups first wait here, in plain x (stretched with the window, so always
    // right of it).
    static constexpr float kPlainParkX = 1500;

    // --- counters and flags
    int dragItem = 0;
    int dropStage = 0;
    int masalaMixPending = 1;
    int spoonHintOn = 0;
    int soupChosen = 0, spoonChosen = 0, sipCount = 0;
    wok::Vec2 touchPointInStove;
    wok::ParticleSystem* panSmoke = nullptr;

    // --- objects (creation order)
    wok::Sprite* bg1 = nullptr;  // the kitchen
    wok::Sprite* bg2 = nullptr;  // the serving table
    wok::Sprite* btNextScreen = nullptr;  // next buttons, hidden throughout
    wok::Sprite* btNextScreen_B = nullptr;
    wok::Sprite* useTool1_C = nullptr;  // the stirring spoon (then the spatula)
    wok::Sprite* springStove = nullptr;  // the stove
    wok::Sprite* springStove1 = nullptr;  // its flame
    wok::Sprite* springStoveBT1 = nullptr;  // its knob, tapped; tag 1 closed up, 2 opened
    wok::Sprite* springStoveBT2 = nullptr;  // the knob that turns
    wok::Sprite* springStoveBg = nullptr;  // the knob close-up
    wok::Sprite* springStoveBT1_B = nullptr;  // the close-up knob, tapped
    wok::Sprite* springStoveBT2_B = nullptr;  // the close-up knob that turns
    wok::Sprite* springPan2 = nullptr;  // the pan
    wok::Sprite* szechunBigBolwOil = nullptr;  // the oil in the pan; its tag the meat's stirring stage
    wok::Sprite* oil_B = nullptr;  // the oil bottle
    wok::Sprite* burgerOilAni01 = nullptr;  // its pouring oil
    wok::Sprite* szechunDeish = nullptr;  // the meat plate
    wok::Sprite* szechunPanMix1 = nullptr;  // the meat, then in the pan under all that goes in
    wok::Sprite* garlic1 = nullptr;  // the garlic in the pan
    wok::Sprite* szechunBowlSoup1_E = nullptr;  // the garlic bowl, back
    wok::Sprite* soupBowlGarlic = nullptr;  // the garlic in it
    wok::Sprite* szechunBowlSoup2_E = nullptr;  // the garlic bowl, front
    wok::Sprite* panSoyaSauce = nullptr;  // the soy sauce in the pan
    wok::Sprite* szechunBowlSoup1 = nullptr;  // the soy sauce bowl, back
    wok::Sprite* soupBowlBlackSoyasouce = nullptr;  // the soy sauce in it
    wok::Sprite* szechunBowlSoup2 = nullptr;  // the soy sauce bowl, front
    wok::Sprite* soyaSauce1 = nullptr;  // its stream
    wok::Sprite* manchurianPanSchezwanSauce = nullptr;  // the chilli sauce in the pan
    wok::Sprite* szechunBowlSoup1_B = nullptr;  // the chilli sauce bowl, back
    wok::Sprite* springRollBowlChiliSouce = nullptr;  // the chilli sauce in it
    wok::Sprite* szechunBowlSoup2_B = nullptr;  // the chilli sauce bowl, front
    wok::Sprite* sauce1 = nullptr;  // its stream
    wok::Sprite* salt_B = nullptr;  // the salt shaker
    wok::Sprite* soupSalt_B = nullptr;  // the salt in the pan
    wok::Sprite* noodlesFryPanChili = nullptr;  // the paprika in the pan; its tag whether it is poured
    wok::Sprite* szechunBowlSoup1_C = nullptr;  // the paprika bowl, back
    wok::Sprite* bowlPaprika = nullptr;  // the paprika in it
    wok::Sprite* szechunBowlSoup2_C = nullptr;  // the paprika bowl, front
    wok::Sprite* hotDogOilSpoon1 = nullptr;  // the paprika spoon
    wok::Sprite* spoonPaprika = nullptr;  // the paprika on it
    wok::Sprite* szOnion1 = nullptr;  // the spring onion in the pan
    wok::Sprite* szechunBowlSoup1_D = nullptr;  // the spring onion bowl, back
    wok::Sprite* soupBowlOnion = nullptr;  // the spring onion in it
    wok::Sprite* szechunBowlSoup2_D = nullptr;  // the spring onion bowl, front
    wok::Sprite* szechunBowlSoup1_F = nullptr;  // the onion bowl, back
    wok::Sprite* pastaBowlOnion = nullptr;  // the onion in it
    wok::Sprite* szechunBowlSoup2_F = nullptr;  // the onion bowl, front
    wok::Sprite* onion8 = nullptr;  // the onion in the pan
    wok::Sprite* cup20 = nullptr;  // the water cup
    wok::Sprite* cup2Water = nullptr;  // the water in it
    wok::Sprite* cup21 = nullptr;  // the cup, front
    wok::Sprite* water1 = nullptr;  // its stream
    wok::Sprite* noodlesBolwWater1 = nullptr;  // the water in the pan
    wok::Sprite* szechunPanMix6_B = nullptr;  // the masala in the pan, stirred
    wok::Sprite* cmpltMasalBowl = nullptr;  // the bowl the masala is ladled into
    wok::Sprite* szechunPanMix6 = nullptr;  // the masala in it
    wok::Sprite* useTool1_B = nullptr;  // the ladle
    wok::Sprite* szMasaloOnChmcho = nullptr;  // the masala in it
    wok::Sprite* hotdogBread1 = nullptr;  // the pan's drop zone (clear)
    wok::Sprite* dummy11_C = nullptr;  // the drag probe (clear)
    wok::Sprite* dummyChamcho = nullptr;  // the ladle's drop zone (clear)
    wok::Sprite* dummy11_B = nullptr;  // the paprika bowl's drop zone (clear); its tag the pan's spin
    wok::Sprite* hotDogOnionCooked2 = nullptr;  // the stirring zone over the pan (clear)
    wok::Sprite* hand = nullptr;  // the tutorial hand
    wok::Sprite* loddigBg = nullptr;  // the loading cover
    wok::Sprite* splshTitle = nullptr;  // its title
    wok::Sprite* hand_B = nullptr;  // the eating's hand
    std::array<wok::Sprite*, kEatSpots> eatSpot{};  // eat_B .. eat_V
    wok::Sprite* btEatAgain = nullptr;
    wok::Sprite* bgCompleteQuestion = nullptr;  // the pop-up's dimmer
    wok::Sprite* alertTask = nullptr;  // the task pop-up
    wok::Label* taskLabel = nullptr;
    wok::Sprite* szechunDish1 = nullptr;  // the served dish
    wok::Sprite* szechunDish11 = nullptr;  // the chicken on it (eaten)
    wok::Sprite* szechunBowlSoup1_G = nullptr;  // the soup bowl, back
    wok::Sprite* szechunSoup1 = nullptr;  // the soup in it
    wok::Sprite* szechunBowlSoup2_G = nullptr;  // the soup bowl, front
    wok::Sprite* szechunSoupSpoon1 = nullptr;  // the soup spoon
    wok::Sprite* soupPanel = nullptr;  // the panel of choices
    wok::Sprite* soupICon = nullptr;  // its soup icon
    wok::Sprite* spoonICon = nullptr;  // its spoon icon
    wok::Sprite* btNextMain = nullptr;  // the next page of soups
    wok::Sprite* btNextMain_B = nullptr;  // the page before
    std::array<wok::Sprite*, 5> iconSpoon{};   // iconSpoon1 .. 5
    std::array<wok::Sprite*, 10> iconSoup{};   // iconSoup1 .. 10
    wok::Sprite* btNextScreen_C = nullptr;  // on to eating
    // The design y of the serving row's panel and page buttons: the phones' row,
    // or the tablets' higher one; the serving hint points along it.
    float servingRowY = kPhoneServingRowY;
    static constexpr float kPhoneServingRowY = 557, kTabletServingRowY = 682;

    // --- phase changes and serving
    void Ads_LoadingCall_First();
    void Ads_LoadingCall();
    void Show_Stove();
    void ShowSoupIcon();
    void ShowSpoonIcon();
    void GoEating();
    // --- the step machine
    void CallAllItem();
    void InstructionCall();
    void HandMoveCall();
    // --- meat and seasoning
    void MeatFry_True();
    void MeatChamcho_True();
    void Garlic_True();
    void SoyaSouce_True();
    void ChilliSouce_True();
    void MeatSalt_True();
    void ChilliPowder_True();
    void SpringOnion_True();
    void Water_True();
    void Garlic_Bowl_Reset();
    void SoyaSouce_Reset();
    void ChilliSouce_Reset();
    void MeatSalt_Reset();
    void SpringOnion_Reset();
    void OnionMove_2();
    // --- pan, onion, masala
    void Show_Pan();
    void ShowPanOil(float);
    void HideOilBotto(float);
    void Onion_Tool_True();
    void Show_Chamcho_2();
    void ChamchoReset_2();
    void Masal_Cmplt();
    void Masalo_Put_on_Dish(float);
    void Masalo_Put_on_Dish_2(float);
    void Masalo_Put_on_Dish_3(float);
    void Reset_M_Chmcho(float);
    void Reset_M_Chmcho_2(float);
    void Reset_M_Chmcho_3(float);
    // --- taps
    void TouchOnSprite() override;
    void ButtonAnimation();
    void DharStop();
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // Serving: show a page of soups (1 or 2) after an arrow tap.
    void ShowSoupPage(int page, wok::Sprite* arrow);

    std::vector<wok::Sprite*> stirredSprites() const;  // what the masala stir turns

private:
    // --- set-up
    void PlaceCooking();
    void PlaceEating();
    void PlaceServing();
    void SetUpCapture();
    // --- CallAllItem's stages
    void PlateAway();        // the meat tipped: the plate leaves, the stirring spoon comes
    void NextFryingStage();  // the meat fries on, a stage every 2 to 3 s after the first stir
    void MeatFried();        // the last stage: the spoon leaves, the garlic comes
    void PaprikaAway();      // the paprika poured: its bowl and spoon leave, the spring onion comes
    void OnionBowlAway();    // the onion tipped: its bowl leaves, the water comes
    // The tutorial hand's loop of the step (HandMoveCall's, for any step).
    void ShowHint(int step);
    // The second and third scoops: the ladle turns back upright and the scoop's hint follows.
    void UprightLadle(Step scoop);
    void bringIn(std::initializer_list<wok::Sprite*> sprites, int step, float wait);
    void sendAway(std::initializer_list<wok::Sprite*> sprites, std::function<void()> next);
    // --- taps
    bool KnobTap();              // the stove's knob, then its close-up
    void PickUpForDrag();        // the bowl, bottle, plate or ladle under the tap follows the drag
    void TakeStirringSpoon();    // the stirring spoon or the spatula: the stirring starts
    void TakePaprikaSpoon();
    void PourWater();            // a tap on the cup pours it
    void ServingTap();           // the serving panel's icons, arrows and choices
    bool PanelIconTap();         // the soup or the spoon icon opens its page
    bool PageArrowTap();
    bool SpoonIconTap();
    bool SoupIconTap();
    void LeaveServing();         // the next button: the panel goes, the eating opens
    void ServingPress(wok::Node* n, float a, float b);
    void ChoiceSound();
    void EatTap();
    void SipTap();
    void EatAgainTap();
    void PourBowl(wok::Vec2 p);
    void DragDish(wok::Vec2 p);
    void DragOil(wok::Vec2 p);
    void DragSalt(wok::Vec2 p);
    void StirMeat(wok::Vec2 p);
    void StirMasala(wok::Vec2 p);
    void DragPaprika(wok::Vec2 p);
    void DragLadle(wok::Vec2 p);
    void stirOutside();
};
