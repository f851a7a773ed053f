// ShowmainMasalo: the second chow mein scene. Under a loading cover the
// table is set; the player lights the stove, oils the pan, tips in paprika,
// green chilli and onion, pours onion, garlic and carrot from the onion bowl,
// tips in the boiled noodles, pours chilli and soy sauce, spoons in spice,
// shakes in salt and stirs; the dish is served under a second cover and eaten
// bite by bite, with eat again.
//
// The flow is the noodles' second scene's, with its own art and differences
// (StirFryScene). The step code is the shared stepIndex (Step_Index),
// Touch_Point the shared touchPoint. Files: showmain_masalo.cpp (set-up from
// the object tables), showmain_masalo_flow.cpp (covers, hand, step changes,
// tool operations), showmain_masalo_touch.cpp (taps and drags).
#pragma once
#include <array>

#include "scenes/common/stir_fry.h"

class ShowmainMasalo : public recipe::StirFryScene {
public:
    static ShowmainMasalo* create() { return createLayer<ShowmainMasalo>(); }
    bool init() override;
    std::string describe() const override { return "ShowmainMasalo"; }

    // --- step values (the order of play is not numeric); those of the shared
    // shapes are StirFryScene's
    enum Step : int {
        kFirstCover = 500,
        kBusy = StirFryScene::kBusy,
        kStoveKnob = StirFryScene::kStoveKnob,
        kCloseUpKnob = StirFryScene::kCloseUpKnob,
        kOil = 47,
        kPaprika = 48, kPaprikaIn = 49,
        kChilli = 52, kChilliIn = 53,
        kOnion = 54, kOnionIn = 55,
        kOnionBowlOut = 3000,
        kOnionTap = 3001, kOnionPour = 3002, kOnionPoured = 3003,
        kGarlicPour = 3004, kGarlicPoured = 3005,
        kCarrotTap = 3006, kCarrotPour = 3007, kCarrotPoured = 3008,
        kNoodlesIn = 65, kNoodlesTap = 66, kNoodlesDrag = 67,
        kNoodlesTipped = StirFryScene::kNoodlesTipped,
        kChilliSauce = 58,
        kSoySauce = 60,
        kSpice = 62,
        kSalt = StirFryScene::kSalt,
        kSaltDrag = StirFryScene::kSaltDrag,
        kSaltShaken = StirFryScene::kSaltShaken,
        kStirSpoon = 63, kStirring = 64,
        kStirred = 71,
        kSecondCover = StirFryScene::kSecondCover,
        kEating = StirFryScene::kEating,
        kEaten = StirFryScene::kEaten,
    };

    // --- counters, flags and touch points
    int Drag_Index = 0;              // the tool the finger holds (its step), 0 when none
    int Chamcho_Reset_Pending = 1;   // ChamchoReset_2 acts once
    wok::Vec2 Pan_Touch_Point, Stove_Touch_Point;
    wok::Label* Instruction_Label = nullptr;
    wok::Weak<wok::ParticleSystem> Smoke_Particle;

    // --- objects, in creation order
    wok::Sprite* BG_1 = nullptr;
    wok::Sprite *Paprika_Bowl = nullptr, *Paprika_Bowl_Fill = nullptr, *Paprika_Bowl_Front = nullptr;
    // The spice bowl the spoon is dipped in.
    wok::Sprite *Flour_Water_Bowl = nullptr, *Flour_Water_Bowl_Fill = nullptr, *Flour_Water_Bowl_Front = nullptr;
    wok::Sprite *Chilli_Sauce_Bottle = nullptr, *Chilli_Sauce_Stream = nullptr, *Chilli_Sauce_Bottle_Front = nullptr;
    wok::Sprite *Soy_Sauce_Bottle = nullptr, *Soy_Sauce_Stream = nullptr, *Soy_Sauce_Bottle_Front = nullptr;
    wok::Sprite* Stir_Chamcho = nullptr;  // the stirring spoon
    wok::Sprite *Stove = nullptr, *Stove_Flame = nullptr, *Stove_Knob = nullptr, *Stove_Knob_2 = nullptr;
    wok::Sprite *Stove_Zoom_Bg = nullptr, *Stove_Zoom_Knob = nullptr, *Stove_Zoom_Knob_2 = nullptr;
    wok::Sprite* Pan = nullptr;
    wok::Sprite* Pan_Oil = nullptr;  // the oil layer; parent of everything cooked in the pan
    wok::Sprite *Oil_Bottle = nullptr, *Oil_Stream = nullptr;
    // What the onion bowl's three pours put in the pan: onion, garlic (Pan_Onion_2), carrot (Pan_Garlic).
    wok::Sprite *Pan_Onion = nullptr, *Pan_Onion_2 = nullptr, *Pan_Garlic = nullptr;
    std::array<wok::Sprite*, 42> Cabbage_Piece{};   // [1] .. [41]; [1] is the paprika tipped in
    wok::Sprite *Chilli_Bowl = nullptr, *Chilli_Bowl_Fill = nullptr, *Chilli_Bowl_Front = nullptr;
    std::array<wok::Sprite*, 11> Capsicum_Piece{};  // [1] .. [10]: the green chilli tipped in
    // The onion bowl, refilled with onion, garlic and carrot for the three pours.
    wok::Sprite *Onion_Bowl = nullptr, *Onion_Bowl_Fill = nullptr, *Onion_Bowl_Front = nullptr;
    std::array<wok::Sprite*, 16> Onion_Piece{};     // [1] .. [15]
    wok::Sprite* Pan_Final_Masala = nullptr;
    wok::Sprite *Spoon = nullptr, *Spoon_Fill = nullptr;
    wok::Sprite* Sauce_Bottle = nullptr;  // the spice pouring from the spoon
    // The chilli sauce, soy sauce, spice (its tag: 1 until the stirring first reaches the pan) and salt in the pan.
    wok::Sprite *Pan_Tomato_Sauce = nullptr, *Pan_Soya_Sauce = nullptr, *Pan_Vinegar = nullptr, *Pan_Salt = nullptr;
    wok::Sprite* Salt_Bowl = nullptr;
    wok::Sprite *Noodles_Dish = nullptr, *Dish_Noodles = nullptr;
    wok::Sprite *Pan_Noodles = nullptr, *Pan_Noodles_Mix = nullptr;
    wok::Sprite *Chopstick_1 = nullptr, *Chopstick_2 = nullptr;
    wok::Sprite *Showmain_Dish = nullptr, *Showmain_Dish_Finale = nullptr, *Showmain_Dish_Finale_2 = nullptr;
    wok::Sprite* Dummy_Target_2 = nullptr;       // the drop zone over the pan
    wok::Sprite* Dummy_Target_4 = nullptr;       // the probe beside the finger
    wok::Sprite* Dummy_Target_3 = nullptr;       // its tag: 3 a stirring spin may start, 4 one runs
    wok::Sprite* Onion_Cooked_Target = nullptr;  // the stirring zone
    wok::Sprite* Hand = nullptr;
    wok::Sprite *Loading_Bg = nullptr, *Loading_Title = nullptr;
    std::array<wok::Sprite*, 38> Eat_Spot{};     // [1] .. [37]; the bites test 1 to 14
    wok::Sprite *Instruction_Bg = nullptr, *Instruction_Box = nullptr;
    wok::Sprite* Eat_Again_Button = nullptr;

    // --- the step flow
    void Ads_LoadingCall();
    void CallAllItem();
    void CompleteedTask();
    void InstructionCall();
    void HandMoveCall();
    // The tutorial hand's loop for a step, and nothing else.
    void HintFor(int step);
    // A tool slid in to its stand for step `cameFor`: that step's hint
    // (HandMoveCall), or its loop while a child who caught the tool on its way
    // carries it, not yet at work.
    void ToolArrived(int cameFor);
    void ButtonAnimation();
    // --- stove, pan, oil, vegetables
    void Show_Stove();
    void Show_Pan();
    void ShowPanOil(float dt);
    void HideOilBotto(float dt);
    void Spring_Pan();
    void Cobage_Tool_True();
    void Carrot_Tool_True();
    void Onion_Tool_True();
    void OnionMove();
    // --- sauces, spice, salt, stirring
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
    // While "Tap to Eat..." shows, nothing but its own end turns touch back on.
    void TouchEnable(bool on) override;
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

private:
    void buildObjects();
    void buildEating();
    bool tapPickUp();
    void dragOil(wok::Vec2 p);
    void dragPaprika(wok::Vec2 p);
    void pourOnionBowl(wok::Vec2 p);
    void dragPiecesBowl(wok::Vec2 p, bool onion);
    void dragChilliSauce(wok::Vec2 p);
    void dragSoySauce(wok::Vec2 p);
    void dragSpoon(wok::Vec2 p);
    void dragSalt(wok::Vec2 p);
    void dragDish(wok::Vec2 p);
    void stir(wok::Vec2 p);
    bool probeHits(wok::Vec2 p, wok::Vec2 offset, const wok::Node* target);

    bool eatPopupShown_ = false;  // from InstructionCall until its pop-up has closed
};
