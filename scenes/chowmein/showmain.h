// Showmain: the first chow mein scene. The player switches the stove on,
// pours a cup of water into the pan, tips the noodles in, watches the boiling
// clock and pours the pan out over the sieve; then the scene hands over to
// ShowmainMasalo.
//
// The step code is the shared stepIndex, Touch_Point the shared touchPoint,
// the settings-menu buttons the shared ones.
#pragma once
#include "scenes/common/recipe_scene.h"

class Showmain : public recipe::RecipeScene {
public:
    static Showmain* create() { return createLayer<Showmain>(); }
    bool init() override;
    std::string describe() const override { return "Showmain"; }

    // --- step values, in order of play
    enum Step : int {
        kStart = 23,
        kStoveKnob = 24,
        kPansIn = 25,
        kCupTap = 26,
        kCupDrag = 27,
        kCupPour = 28,
        kDishIn = 29,
        kDishTap = 30,
        kDishDrag = 31,
        kDishTip = 32,
        kBoiling = 33,
        kPanTap = 34,
        kPanDrag = 35,
        kPanPour = 36,
        kPanPour2 = 37,
        kPanPour3 = 38,
        kPansOut = 39,
    };

    // --- counters and touch points
    wok::Vec2 Stove_Touch_Point;
    int Timer_Seconds = 5;
    int Timer_Minutes = 0;
    wok::Sprite* Water_Pour = nullptr;  // made by the pan pour

    // --- objects, in creation order
    wok::Sprite* BG_1 = nullptr;
    wok::Sprite* BG_2 = nullptr;
    wok::Sprite *Cup_Back = nullptr, *Cup_Water = nullptr, *Cup_Front = nullptr, *Cup_Water_Stream = nullptr;
    wok::Sprite *Noodles_Dish = nullptr, *Dish_Noodles = nullptr;
    wok::Sprite *Stove = nullptr, *Stove_Flame = nullptr, *Stove_Knob = nullptr;
    wok::Sprite *Pan_Back = nullptr, *Pan_Noodles_2 = nullptr, *Pan_Noodles_3 = nullptr, *Pan_Front = nullptr;
    wok::Sprite *Boil_Pan_Back = nullptr, *Boil_Pan_Noodles = nullptr, *Boil_Pan_Front = nullptr;
    wok::Sprite *Sifter_Back = nullptr, *Sifter_Noodles = nullptr, *Sifter_Front = nullptr;
    wok::Sprite* Timer_Box = nullptr;
    wok::Label* Timer_Label = nullptr;
    wok::Sprite* Dummy_Target_2 = nullptr;  // the drop zone (over the pan, then over the sieve)
    wok::Sprite* Dummy_Touch = nullptr;     // the probe beside the finger
    wok::Sprite* Hand = nullptr;

    // --- the step machine
    void CompleteedTask();
    void HandMoveCall();
    // The tutorial hand's loop for a step, and nothing else.
    void HintFor(int step);
    // The water cup has slid in: touch on and its hint; if a child caught it on
    // its way (the step moved on to its drag), its hint while it is carried.
    void CupArrived();
    void TimerCall(float dt);
    void StopDhar();

    // --- touch
    void TouchOnSprite() override;
    void onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event* e) override;

private:
    void buildObjects();
    void dragCup(wok::Vec2 p);
    void dragDish(wok::Vec2 p);
    void dragPan(wok::Vec2 p);
    bool probeHits(wok::Vec2 p, wok::Vec2 offset);
};
