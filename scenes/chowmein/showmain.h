// Showmain: the first chow mein scene, which hands over to ShowmainMasalo.
// Until it is cooked here it shows the dish's name and a back button to the
// recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class Showmain : public recipe::PlaceholderScene {
public:
    static Showmain* create() { return createRecipe<Showmain>(); }
    static wok::Scene* createScene() { return createSceneFor<Showmain>(); }
    bool init() override { return initPlaceholder("Chow Mein"); }
    std::string describe() const override { return "Showmain"; }
};
