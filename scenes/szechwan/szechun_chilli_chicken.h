// SzechunChilliChicken: the second Szechwan chilli chicken scene. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class SzechunChilliChicken : public recipe::PlaceholderScene {
public:
    static SzechunChilliChicken* create() { return createRecipe<SzechunChilliChicken>(); }
    static wok::Scene* createScene() { return createSceneFor<SzechunChilliChicken>(); }
    bool init() override { return initPlaceholder("Szechwan Chilli Chicken: Cooking"); }
    std::string describe() const override { return "SzechunChilliChicken"; }
};
