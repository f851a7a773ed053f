/*
 * Keeps the stored sound setting, the background music and the button's pictures in step. Toggle
 * flips the stored value and passes it through StoreAndPlay to the music, then to the pictures;
 * Check goes the other way, reading the setting and changing only music and pictures. A null
 * button skips just the pictures.
 */
#include "shell/sound_toggle.h"

#include <new>

#include "shell/shell_screen.h"

using namespace wok;

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected) {
    auto* m = new (std::nothrow) MenuItemSprite();
    if (!m) return nullptr;
    if (!m->init()) { m->release(); return nullptr; }
    m->autorelease();
    m->setNormalImage(normal);
    m->setSelectedImage(selected);
    return m;
}

// Taking the slot by reference lets one routine serve both pictures. Passing null empties the slot
// but leaves the content size as it was.
void MenuItemSprite::replace(Sprite*& slot, Sprite* s, bool shown) {
    if (slot == s) return;
    if (slot) slot->removeFromParent();
    slot = s;
    if (!s) return;
    s->setAnchorPoint({0, 0});
    s->setPosition(0, 0);
    s->setVisible(shown);
    addChild(s);
    setContentSize(s->getContentSize());
}

void MenuItemSprite::setNormalImage(Sprite* s) { replace(normal_, s, true); }
void MenuItemSprite::setSelectedImage(Sprite* s) { replace(selected_, s, false); }

namespace sound_toggle {

static void ShowPicture(MenuItemSprite* button, const char* picture) {
    if (!button) return;  // the screens build no sound button
    // Each slot needs its own sprite, since a node can have only one parent.
    button->setNormalImage(Sprite::create(picture));
    button->setSelectedImage(Sprite::create(picture));
}

bool StoredOn() { return Settings::instance().getBool(kSoundOnKey, false); }

void StoreAndPlay(bool on) {
    AudioEngine& audio = Audio::get();
    Settings& settings = Settings::instance();
    settings.setBool(kSoundOnKey, on);
    settings.flush();
    if (on) {
        audio.playBackgroundMusic(kBackgroundMusic, true);
        // Music that is still not playing after the play call gets a resume as well.
        if (!audio.isBackgroundMusicPlaying()) audio.resumeBackgroundMusic();
    } else {
        audio.pauseBackgroundMusic();
    }
}

void Check(MenuItemSprite* button) {
    AudioEngine& audio = Audio::get();
    if (StoredOn()) {
        // Music already playing is left alone, so it doesn't start over.
        if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kBackgroundMusic, true);
        ShowPicture(button, kOnPicture);
    } else {
        ShowPicture(button, kOffPicture);
        audio.pauseBackgroundMusic();
    }
}

void Toggle(MenuItemSprite* button) {
    Audio::get().playEffect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
    const bool on = !StoredOn();
    StoreAndPlay(on);
    ShowPicture(button, on ? kOnPicture : kOffPicture);
}

}  // namespace sound_toggle
