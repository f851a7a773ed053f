// LoadingScreen: the first screen. The title pulses over the loading
// background, the banner is hidden, and 2.5 s after it is shown the title
// screen takes over. Touches are recorded and ignored.
#pragma once
#include "shell/shell_screen.h"

class LoadingScreen : public ShellScreen {
public:
    static LoadingScreen* create() { return createLayer<LoadingScreen>(); }
    static wok::Scene* createScene() { return createSceneFor<LoadingScreen>(); }
    bool init() override;
    std::string describe() const override { return "LoadingScreen"; }

    wok::Sprite* background = nullptr;
    wok::Sprite* titleSprite = nullptr;

    static constexpr float kHandOverSeconds = 2.5f;
    static constexpr const char* kHandOverKey = "CallMainMenu";

    void CallMainMenu();
    void TouchOnSprite() override {}
};
