// LevelScreen: the recipe picker, one dish a page, eight pages. Next and
// previous slide the pages sideways in 1.5 s (touch off meanwhile) and are
// dimmed at the ends; the page's icon opens its recipe and asks the host for
// the footer banner; back returns to the title. The page shown lives in NEXT,
// so a picker built again reopens where the player left.
#pragma once
#include "shell/shell_screen.h"
#include "shell/sound_toggle.h"

class LevelScreen : public ShellScreen {
public:
    static LevelScreen* create() { return createLayer<LevelScreen>(); }
    static wok::Scene* createScene() { return createSceneFor<LevelScreen>(); }
    bool init() override;
    std::string describe() const override { return "LevelScreen"; }

    wok::Sprite* background = nullptr;
    wok::Sprite* backButton = nullptr;
    wok::Sprite* saladIcon = nullptr;
    wok::Sprite* saladUpper = nullptr;
    wok::Sprite* chowMeinIcon = nullptr;
    wok::Sprite* chowMeinUpper = nullptr;
    wok::Sprite* friedRiceIcon = nullptr;
    wok::Sprite* friedRiceUpper = nullptr;
    wok::Sprite* szechwanIcon = nullptr;
    wok::Sprite* szechwanUpper = nullptr;
    wok::Sprite* lightRight = nullptr;
    wok::Sprite* lightLeft = nullptr;
    wok::Sprite* springRollIcon = nullptr;
    wok::Sprite* manchurianIcon = nullptr;
    wok::Sprite* noodlesIcon = nullptr;
    wok::Sprite* soupIcon = nullptr;
    wok::Sprite* nextButton = nullptr;
    wok::Sprite* prevButton = nullptr;
    wok::Sprite* springRollUpper = nullptr;
    wok::Sprite* manchurianUpper = nullptr;
    wok::Sprite* noodlesUpper = nullptr;
    wok::Sprite* soupUpper = nullptr;
    MenuItemSprite* soundButton = nullptr;  // no control of this screen makes it

    // One page of the picker, in design points.
    struct Page {
        const char* dish;
        wok::Sprite* LevelScreen::*icon;
        const char* iconPicture;
        wok::Sprite* LevelScreen::*upper;
        const char* upperPicture;
        float upperX;  // on screen
        void (*open)();
    };
    static constexpr int kPages = 8;
    static const Page kPageTable[kPages];  // pages 1 to 8
    static constexpr float kIconX = 568, kIconY = 245, kUpperY = 450;
    static constexpr float kWaitingX = 1568, kGoneX = -432;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr uint8_t kEnabled = 255, kDimmed = 150;
    static constexpr double kPressFactor = 0.95;

    wok::Sprite* iconOf(int page) const;
    wok::Sprite* upperOf(int page) const;

    void TouchOnSprite() override;
    void Next();
    void Previous();
    void SoundCheck();
    void OnSound(wok::Ref* sender);
    void OnPlay(wok::Ref* sender);

private:
    void place(int page, float iconX, float upperX);
    // Starts the moves together; touch is off until the last one ends.
    struct Move { wok::Sprite* sprite; wok::Vec2 design; };
    void slide(const std::vector<Move>& moves);
};
