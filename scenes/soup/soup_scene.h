// SoupScene: the soup recipe, in one scene. The ingredients parade in, the
// player lights the stove, oils the pan, tips in cabbage, carrot, green
// chilli, onion, garlic and mushroom, stirs while they fry, pours chilli and
// soy sauce, spoons in garam masala, shakes in salt, stirs water into
// cornflour, pours the mix and more water into the pan, stirs again, and
// drinks the soup sip by sip with a spoon of their choice.
//
// The step code is the shared stepIndex (the recipe's Step_Index); Touch_Point
// is the shared touchPoint, the settings-menu buttons the shared ones.
// Files: soup_scene.cpp (set-up from the object tables), soup_flow.cpp (step
// machine, pop-ups, hand, stove zoom), soup_tools.cpp (the tool operations
// that bring things in and take them away, serving), soup_touch.cpp (taps,
// pick-ups, drags and stirring).
#pragma once
#include <array>

#include "scenes/common/recipe_scene.h"

class SoupScene : public recipe::RecipeScene {
public:
    static SoupScene* create() { return createLayer<SoupScene>(); }
    static wok::Scene* createScene() { return createSceneFor<SoupScene>(); }
    bool init() override;
    std::string describe() const override { return "SoupScene"; }

    // --- step values, in order of play (0: an animation runs, nothing waits)
    enum Step : int {
        kStart = 500,
        kBusy = 0,
        kParade = 1,          // the ingredients stand in, the next button waits
        kFirstPopup = 113,
        kStoveKnob = 45,
        kZoomKnob = 46,
        kOil = 47,
        kCabbage = 48, kCabbageIn = 49,
        kCarrot = 50, kCarrotIn = 51,
        kChilli = 52, kChilliIn = 53,
        kOnion = 54, kOnionIn = 55,
        kGarlic = 256, kGarlicIn = 257,
        kMushroom = 260, kMushroomIn = 261,
        kSpoonPick = 56,
        kFrying = 57,
        kChilliSauce = 58,
        kSoySauce = 60,
        kGaramMasala = 62,
        kSalt = 222,
        kWaterCup = 124, kWaterPour = 125, kWaterPoured = 126,
        kFlourSpoon = 127, kFlourStir = 128,
        kFlourBowl = 130, kFlourPour = 131, kFlourPoured = 132,
        kPanWater = 300,
        kSpoonPick2 = 63,
        kFinalStir = 64,
        kServing = 29,
        kDrinking = 555,
    };

    // --- counters and flags
    int Drag_Index = 0;           // the object the finger holds (a step value), 0 when none
    wok::Vec2 Stove_Touch_Point;  // the last touch in the stove's space (the knob test)
    int Chamcho_Reset_Ready = 1;  // ChamchoReset_2 acts once
    int Drink_Count = 1;          // the next sip, 1..6; 7 while the cup is empty
    wok::Label* Instruction_Label = nullptr;
    wok::ParticleSystem* Smoke_Particle = nullptr;

    // --- objects, in creation order
    wok::Sprite* Background = nullptr;
    wok::Sprite *Mushroom_Bowl = nullptr, *Mushroom_Bowl_Fill = nullptr, *Mushroom_Bowl_Front = nullptr;
    wok::Sprite *Cabbage_Bowl = nullptr, *Cabbage_Bowl_Fill = nullptr, *Cabbage_Bowl_Front = nullptr;
    wok::Sprite *Garam_Masala_Bowl = nullptr, *Garam_Masala_Bowl_Fill = nullptr, *Garam_Masala_Bowl_Front = nullptr;
    wok::Sprite *Chilli_Sauce_Bowl = nullptr, *Chilli_Sauce_Bowl_Fill = nullptr, *Chilli_Sauce_Bowl_Front = nullptr;
    wok::Sprite *Soy_Sauce_Bowl = nullptr, *Soy_Sauce_Bowl_Fill = nullptr, *Soy_Sauce_Bowl_Front = nullptr;
    wok::Sprite *Garlic_Bowl = nullptr, *Garlic_Bowl_Fill = nullptr, *Garlic_Bowl_Front = nullptr;
    wok::Sprite* Next_Button = nullptr;
    wok::Sprite* Next_Button_2 = nullptr;  // hidden; carries the continuation after the first pop-up
    wok::Sprite* Chat_Masala_Bowl = nullptr;  // in the parade only
    wok::Sprite *Water_Cup = nullptr, *Water_Cup_Water = nullptr;
    wok::Sprite *Water_Cup_Front = nullptr, *Water_Cup_Stream = nullptr;
    wok::Sprite* Pan_Water_2 = nullptr;  // the water poured into the pan
    wok::Sprite* Stir_Chamcho = nullptr;  // the stirring spoon
    wok::Sprite *Stove = nullptr, *Stove_Flame = nullptr, *Stove_Knob = nullptr, *Stove_Knob_2 = nullptr;
    wok::Sprite *Stove_Zoom_Bg = nullptr, *Stove_Zoom_Knob = nullptr, *Stove_Zoom_Knob_2 = nullptr;
    wok::Sprite* Pan = nullptr;
    wok::Sprite* Pan_Oil = nullptr;  // the oil layer; parent of everything cooked in the pan
    wok::Sprite *Oil_Bottle = nullptr, *Oil_Stream = nullptr;
    wok::Sprite *Carrot_Bowl = nullptr, *Carrot_Bowl_Fill = nullptr, *Carrot_Bowl_Front = nullptr;
    wok::Sprite *Chilli_Bowl = nullptr, *Chilli_Bowl_Fill = nullptr, *Chilli_Bowl_Front = nullptr;
    wok::Sprite *Onion_Bowl = nullptr, *Onion_Bowl_Fill = nullptr, *Onion_Bowl_Front = nullptr;
    wok::Sprite *Spoon = nullptr, *Spoon_Sauce = nullptr;  // the garam masala spoon
    wok::Sprite* Pan_Tomato_Sauce = nullptr;  // the chilli sauce in the pan
    wok::Sprite* Pan_Soy_Sauce = nullptr;
    wok::Sprite* Pan_Pepper = nullptr;        // the garam masala in the pan
    wok::Sprite* Pan_Flour_Mix = nullptr;
    wok::Sprite *Cornflour_Bowl = nullptr, *Cornflour_Bowl_Flour = nullptr, *Cornflour_Bowl_Water = nullptr;
    wok::Sprite* Cornflour_Bowl_Front = nullptr;
    wok::Sprite* Drop_Target = nullptr;          // invisible drop zone over the pan or bowl
    wok::Sprite* Dummy_Target_3 = nullptr;       // the drag probe beside the finger
    wok::Sprite* Dummy_Target_2 = nullptr;       // its tag: 3 pan at rest, 4 turning
    wok::Sprite* Onion_Cooked_Target = nullptr;  // the stirring zone over the pan
    wok::Sprite* Hand = nullptr;                 // the tutorial hand
    std::array<wok::Sprite*, 6> Onion_Slice{};   // [1] .. [5], the falling onion, garlic or mushroom slices
    wok::Sprite* Salt_Box = nullptr;
    wok::Sprite* Pan_Salt = nullptr;
    wok::Sprite* Dummy_Target_1 = nullptr;       // the stirring zone over the cornflour bowl
    wok::Sprite *Oil_Bottle_2 = nullptr, *Oil_Stream_2 = nullptr;  // hidden; the stream carries the first pour's sounds
    wok::Sprite *Dummy_Mix_Bowl = nullptr, *Pan_Vinegar = nullptr;  // the cornflour mix in the pan
    wok::Sprite* Water_Glass = nullptr;          // the stream of both bowl pours
    wok::Sprite* Drink_Again_Button = nullptr;
    wok::Sprite* Instruction_Bg = nullptr;
    wok::Sprite* Instruction_Box = nullptr;
    wok::Sprite* Spoon_Panel = nullptr;
    std::array<wok::Sprite*, 6> Spoon_Icon{};    // [1] .. [5]
    wok::Sprite* Soup_Spoon = nullptr;
    wok::Sprite* Soup_Cup = nullptr;
    wok::Sprite* Soup_Cup_Soup = nullptr;        // anchored at its bottom: its scale is the soup's level
    wok::Sprite* Soup_Cup_Front = nullptr;
    wok::Sprite* Chilli_Sauce_Stream = nullptr;
    wok::Sprite* Soy_Sauce_Stream = nullptr;
    // In the pan (children of Pan_Oil).
    std::array<wok::Sprite*, 21> Cabbage_Piece{};   // [1] .. [20]
    std::array<wok::Sprite*, 21> Carrot_Piece{};    // [1] .. [20]
    std::array<wok::Sprite*, 11> Capsicum_Piece{};  // [1] .. [10], the green chilli
    wok::Sprite *Pan_Onion = nullptr, *Pan_Garlic = nullptr, *Pan_Mushroom = nullptr;
    std::array<wok::Sprite*, 15> Onion_Piece{};     // [1] .. [14]
    wok::Sprite* Pan_Final_Soup = nullptr;

    // --- step machine, pop-ups, hand, stove zoom
    void CallAllItem();
    void CompleteedTask();
    void InstructionCall();
    void InstructionCallAfter();
    void HandMoveCall();
    void ButtonAnimation();

    // --- stove, pan and oil
    void Show_Stove();
    void Show_Pan();
    void ShowPanOil(float dt);
    void HideOilBotto(float dt);
    void Hide_Maslal_Stove();
    // --- vegetable bowls and stirring spoon
    void Cobage_Tool_True();
    void Carrot_Tool_True();
    void Mirch_Tool_True();
    void Onion_Tool_True();
    void Garlic_Tool_True();
    void Mashroom_Tool_True();
    void Show_Chamcho();
    void Singl_Part_Reset(float dt);
    void OnionMove();
    // --- sauces, garam masala and salt
    void Sauce_Tool_True();
    void Sauce_Hide();
    void SoyaSauce_Tool_True();
    void SoyaSauce_Hide();
    void GaramMasal_tool_True();
    void Reset_GaramSpoon();
    void Salt_Tool_True();
    void SaltReset();
    // --- water, cornflour and the second stirring
    void Show_Water();
    void StopDhar();
    void CallWater_Floar();
    void Shoe_Water_2();
    void DharStop();
    void Show_Chamcho_2();
    void ChamchoReset_2();
    // --- serving
    void Show_Final_Soup();

    // --- touch
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

    // The 65 sprites the first stirring turns and stops.
    std::vector<wok::Node*> stirredPieces() const;

private:
    // CallAllItem's phases.
    void paradeIn();
    void paradeLeaves();
    void pouredBowlLeaves();
    void fryingStage();
    void buildObjects();
    void buildPanPieces();
    void stoveSetUp();
    // The hint of a step (HandMoveCall's table); another step: nothing.
    void startHint(int step);
    // The stirring spoon's hint when its slide ends: the pick's step's, also
    // once a finger has caught it on its way and the pick has opened the stirring.
    void spoonHint(Step pick, Step stirring);
    void bowlComesIn(Step step, wok::Sprite* back, wok::Sprite* front, float t);
    void showCabbagePieces();
    void emptySpoon();
    bool tapPickUp();
    bool tapStepOn();
    void pourWaterIntoPan();
    void sipCheck();
    wok::CallFunc* sipTouchOn();
    void dragOil(wok::Vec2 p);
    void dragBowl(wok::Vec2 p);
    void dragChilliSauce(wok::Vec2 p);
    void dragSoySauce(wok::Vec2 p);
    void dragSpoon(wok::Vec2 p);
    void dragSalt(wok::Vec2 p);
    void stirVegetables(wok::Vec2 p);
    void stirSoup(wok::Vec2 p);
    void dragWaterCup(wok::Vec2 p);
    void stirFlour(wok::Vec2 p);
    void dragCornflour(wok::Vec2 p);
    // The second stirring stops: the pan and its layers still and square, the spoon plain, ready to stir again.
    void stillPan();
    bool popupUp_ = false;  // an instruction pop-up holds touch off until its box closes
};
