// ShowmainMasalo: the second chow mein scene. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class ShowmainMasalo : public recipe::PlaceholderScene {
public:
    static ShowmainMasalo* create() { return createRecipe<ShowmainMasalo>(); }
    static wok::Scene* createScene() { return createSceneFor<ShowmainMasalo>(); }
    bool init() override { return initPlaceholder("Chow Mein: Vegetables and Sauces"); }
    std::string describe() const override { return "ShowmainMasalo"; }
};
