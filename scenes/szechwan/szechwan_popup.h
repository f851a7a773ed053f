// The task pop-up both Szechwan scenes build the same way: a dimmer behind it,
// the pop-up grown from scale 0, and its "Add Ingredient into Pam and Mix it.."
// label (on the layer when the pop-up picture is missing).
#pragma once
#include "scenes/common/recipe_scene.h"

namespace recipe::szechwan {

inline void AddTaskPopup(RecipeScene& s, wok::Vec2 dimmerAt, wok::Sprite*& dimmer, wok::Sprite*& popup,
                         wok::Label*& label, bool blackText) {
    dimmer = s.AddSprite("BG_CompleteQuestion.png", dimmerAt, s.scaleX, s.scaleY, 20);
    if (dimmer) {
        dimmer->setOpacity(190);
        dimmer->setVisible(false);
    }
    popup = s.AddSprite("Alert_Task.png", s.PlainPoint(568, 320), 0, 21);
    label = wok::Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, wok::Size(0, 0),
                                      wok::TextHAlign::Center);
    if (!label) return;
    label->setPosition({229, 146});
    if (blackText) label->setTextColor(wok::Color3B::BLACK);
    if (popup) popup->addChild(label, 22);
    else s.addChild(label, 22);
}

}  // namespace recipe::szechwan
