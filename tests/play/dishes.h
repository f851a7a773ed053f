// The cooked dishes, with the picker page that opens each and the state in
// which its scene shows the dish eaten (or drunk), and the way a child gets
// there from launch: title, play, the picker's next button, the dish's icon.
#pragma once
#include <ostream>
#include <string>

#include "harness/harness.h"
#include "play/player.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/friedrice/fried_rice.h"
#include "scenes/manchurian/manchurian.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/salad/fried_salad.h"
#include "scenes/soup/soup_scene.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace play {

struct Dish {
    const char* name;           // the layer the picker opens
    int page;                   // the picker page whose icon opens it
    bool (*done)(wok::Node*);   // the running layer shows the dish eaten (or drunk)
};

template <class T>
T* as(wok::Node* n) { return dynamic_cast<T*>(n); }

// A recipe scene that stops being a placeholder adds its row.
inline const Dish kDishes[] = {
    {"SpringRoll", 1, [](wok::Node* l) { auto* s = as<SpringRoll>(l); return s && s->stepIndex == SpringRoll::kEaten; }},
    {"Noodles", 2, [](wok::Node* l) { auto* s = as<NoodlesMasalo>(l); return s && s->stepIndex == NoodlesMasalo::kEaten; }},
    {"Manchurian", 3, [](wok::Node* l) { auto* s = as<Manchurian>(l); return s && s->stepIndex == Manchurian::kEaten; }},
    {"SoupScene", 4, [](wok::Node* l) {
         auto* s = as<SoupScene>(l);
         return s && s->stepIndex == SoupScene::kDrinking && s->Drink_Count == 7;
     }},
    {"FriedRice", 7, [](wok::Node* l) { auto* s = as<FriedRice>(l); return s && s->stepIndex == FriedRice::kEaten; }},
    {"FriedSalad", 5, [](wok::Node* l) { auto* s = as<FriedSalad>(l); return s && s->stepIndex == FriedSalad::kEaten; }},
    {"Showmain", 6, [](wok::Node* l) { auto* s = as<ShowmainMasalo>(l); return s && s->stepIndex == ShowmainMasalo::kEaten; }},
    {"Szechun", 8, [](wok::Node* l) {
         auto* s = as<SzechunChilliChicken>(l);
         return s && s->stepIndex == SzechunChilliChicken::kEaten;
     }},
};

inline void PrintTo(const Dish& d, std::ostream* os) { *os << d.name; }

inline const Dish* dishNamed(const std::string& name) {
    for (const Dish& d : kDishes)
        if (name == d.name) return &d;
    return nullptr;
}

// From launch to the dish's recipe running, by touch: false when a screen did not come.
inline bool openFromLaunch(test::Harness& h, const Dish& dish) {
    h.launch();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 5)) return false;
    h.wait(0.5f);
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 5)) return false;
    auto* picker = h.layerAs<LevelScreen>();
    while (NEXT < dish.page) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds + 0.1f);
    }
    h.tapNode(picker->iconOf(dish.page));
    return h.waitUntil([&] { return Player::runningRecipe() != nullptr; }, 5);
}

}  // namespace play
