// SpringRoll: the spring roll recipe. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class SpringRoll : public recipe::PlaceholderScene {
public:
    static SpringRoll* create() { return createRecipe<SpringRoll>(); }
    static wok::Scene* createScene() { return createSceneFor<SpringRoll>(); }
    bool init() override { return initPlaceholder("Spring Roll"); }
    std::string describe() const override { return "SpringRoll"; }
};
