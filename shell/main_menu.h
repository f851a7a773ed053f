// MainMenu: the title screen. The title ripples in a grid of 3D waves over
// the background, the play button pulses, the more-games and rate buttons
// swing from the top edge, two lights blink in turn. Play bursts and, 0.9 s
// after the tap, opens the recipe picker on page 1.
#pragma once
#include "shell/shell_screen.h"
#include "shell/sound_toggle.h"

class MainMenu : public ShellScreen {
public:
    static MainMenu* create() { return createLayer<MainMenu>(); }
    static wok::Scene* createScene() { return createSceneFor<MainMenu>(); }
    bool init() override;
    std::string describe() const override { return "MainMenu"; }

    wok::Sprite* background = nullptr;
    wok::Sprite* moreButton = nullptr;
    wok::Sprite* rateButton = nullptr;
    wok::Sprite* playButton = nullptr;
    wok::Sprite* titleSprite = nullptr;
    wok::Sprite* lightRight = nullptr;
    wok::Sprite* lightLeft = nullptr;
    wok::Sprite* noodleDish = nullptr;
    wok::Sprite* manchurianDish = nullptr;
    wok::Sprite* springRollDish = nullptr;
    wok::Sprite* soupDish = nullptr;
    MenuItemSprite* soundButton = nullptr;  // no control of this screen makes it
    wok::GridNode* titleGrid = nullptr;     // draws titleSprite through the waves

    static constexpr double kPressFactor = 0.9;
    static constexpr float kBurstWait = 0.5f;
    static constexpr const char* kBurst = "explosion_0.plist";

    void TouchOnSprite() override;
    void BubbleAdd();
    void SoundCheck();
    void OnSound(wok::Ref* sender);
    void OnPlay(wok::Ref* sender);

private:
    bool handedOver_ = false;
};
