/*
 * Builds a dish's name, a background and a back button in initPlaceholder, then waits for a tap in
 * TouchOnSprite. A hit on the back button sets leaving_, which nothing here clears, and hands over
 * to the recipe picker. A failed base set-up returns before a node is made.
 */
#include "scenes/common/placeholder_scene.h"

#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace recipe {

namespace {
constexpr float kNameSize = 64;  // design points
constexpr float kBackX = 125, kBackY = 580;
}  // namespace

bool PlaceholderScene::initPlaceholder(const std::string& dish) {
    if (!initRecipe(RecipeStyle{})) return false;
    dishName_ = dish;

    background = Sprite::create(kBackground);
    background->setScale(scaleX, scaleY);
    background->setPosition(WindowCentre());
    addChild(background, 0);

    dishLabel = Label::createWithTTF(dish, kFont, kNameSize * scaleMin, Size(0, 0), TextHAlign::Center);
    dishLabel->setAnchorPoint({0.5f, 0.5f});
    dishLabel->setPosition(WindowCentre());
    dishLabel->setTextColor(Color3B{120, 40, 10});
    addChild(dishLabel, 5);

    backControl = AddSprite(kBackPicture, PlainPoint(kBackX, kBackY), scaleMin, 10);
    return true;
}

void PlaceholderScene::TouchOnSprite() {
    if (leaving_ || !Hit(backControl)) return;
    // One switch per visit: a second tap before the picker shows would build it twice.
    leaving_ = true;
    // Effects stop before the click is called; the other way round the click would be cut off too.
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    PressAnimation(backControl);
    InterfaceJNI::IntertialCall();
    SceneManager::OnLevelScreen();
}

}  // namespace recipe
