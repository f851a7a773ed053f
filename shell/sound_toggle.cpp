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
    button->setNormalImage(Sprite::create(picture));
    button->setSelectedImage(Sprite::create(picture));
}

void Check(MenuItemSprite* button) {
    AudioEngine& audio = Audio::get();
    if (Settings::instance().getBool(kKey, false)) {
        if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kBackgroundMusic, true);
        ShowPicture(button, kOnPicture);
    } else {
        ShowPicture(button, kOffPicture);
        audio.pauseBackgroundMusic();
    }
}

void Toggle(MenuItemSprite* button) {
    AudioEngine& audio = Audio::get();
    Settings& settings = Settings::instance();
    audio.playEffect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
    if (settings.getBool(kKey, false)) {
        settings.setBool(kKey, false);
        settings.flush();
        ShowPicture(button, kOffPicture);
        audio.pauseBackgroundMusic();
    } else {
        settings.setBool(kKey, true);
        settings.flush();
        audio.playBackgroundMusic(kBackgroundMusic, true);
        if (!audio.isBackgroundMusicPlaying()) audio.resumeBackgroundMusic();
        ShowPicture(button, kOnPicture);
    }
}

}  // namespace sound_toggle
