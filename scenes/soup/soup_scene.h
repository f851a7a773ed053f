// SoupScene: the soup recipe. Until it is cooked here it shows the
// dish's name and a back button to the recipe picker.
#pragma once
#include "scenes/common/placeholder_scene.h"

class SoupScene : public recipe::PlaceholderScene {
public:
    static SoupScene* create() { return createRecipe<SoupScene>(); }
    static wok::Scene* createScene() { return createSceneFor<SoupScene>(); }
    bool init() override { return initPlaceholder("Soup"); }
    std::string describe() const override { return "SoupScene"; }
};
