// FriedRice: the fried rice recipe. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class FriedRice : public recipe::PlaceholderScene {
public:
    static FriedRice* create() { return createRecipe<FriedRice>(); }
    static wok::Scene* createScene() { return createSceneFor<FriedRice>(); }
    bool init() override { return initPlaceholder("Fried Rice"); }
    std::string describe() const override { return "FriedRice"; }
};
