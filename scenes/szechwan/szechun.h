// Szechun: the seasoning-bowl scene of the Szechwan chilli chicken. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class Szechun : public recipe::PlaceholderScene {
public:
    static Szechun* create() { return createRecipe<Szechun>(); }
    static wok::Scene* createScene() { return createSceneFor<Szechun>(); }
    bool init() override { return initPlaceholder("Szechwan Chilli Chicken"); }
    std::string describe() const override { return "Szechun"; }
};
