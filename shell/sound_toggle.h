// The sound toggle of the title and picker screens: a button with a normal
// and a selected picture (always the same one) that follows the stored
// "SoundOn" and starts or pauses the background music. Neither screen makes
// its button, so both operations work with a missing one too.
#pragma once
#include "engine/engine.h"

// A button with a normal and a selected picture, each a child sprite.
class MenuItemSprite : public wok::Node {
public:
    static MenuItemSprite* create(wok::Sprite* normal, wok::Sprite* selected);
    void setNormalImage(wok::Sprite* s);
    void setSelectedImage(wok::Sprite* s);
    wok::Sprite* getNormalImage() const { return normal_; }
    wok::Sprite* getSelectedImage() const { return selected_; }
    std::string describe() const override { return "MenuItemSprite"; }

protected:
    MenuItemSprite() = default;
    void replace(wok::Sprite*& slot, wok::Sprite* s, bool shown);
    wok::Sprite* normal_ = nullptr;
    wok::Sprite* selected_ = nullptr;
};

namespace sound_toggle {
constexpr const char* kOnPicture = "SoundOn_N.png";
constexpr const char* kOffPicture = "SoundOff_N.png";
// Shows the stored state on the button and starts or pauses the music to match.
void Check(MenuItemSprite* button);
// Flips the stored state (flushed at once), the music and the button's pictures.
void Toggle(MenuItemSprite* button);
// The stored "SoundOn" (false when absent).
bool StoredOn();
// Stores "SoundOn" and flushes it; on starts the music (or resumes it), off pauses it.
void StoreAndPlay(bool on);
}  // namespace sound_toggle
