// PlaceholderScene: stands in for a recipe that is not cooked yet. It shows
// the dish's name over the kitchen background and a back button that returns
// to the recipe picker, as a recipe's own back button does (interstitial
// request, then the picker).
#pragma once
#include <string>

#include "scenes/common/recipe_scene.h"

namespace recipe {

class PlaceholderScene : public RecipeScene {
public:
    wok::Sprite* background = nullptr;
    wok::Label* dishLabel = nullptr;
    wok::Sprite* backControl = nullptr;

    const std::string& dishName() const { return dishName_; }
    void TouchOnSprite() override;

    static constexpr const char* kBackground = "Loddig_bg.png";
    static constexpr const char* kBackPicture = "BT_Back.png";
    static constexpr const char* kFont = "ARLRDBD_0.TTF";

protected:
    PlaceholderScene() = default;
    // Base set-up, background, the dish's name and the back button.
    bool initPlaceholder(const std::string& dish);

private:
    std::string dishName_;
    bool leaving_ = false;
};

}  // namespace recipe
