// FriedSalad: the Chinese salad recipe. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class FriedSalad : public recipe::PlaceholderScene {
public:
    static FriedSalad* create() { return createRecipe<FriedSalad>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedSalad>(); }
    bool init() override { return initPlaceholder("Chinese Salad"); }
    std::string describe() const override { return "FriedSalad"; }
};
