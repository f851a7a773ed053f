// ShellScreen: what the loading, title and picker screens add to GameLayer:
// sprites placed per axis and scaled by scaleMin, the stretched background,
// the press of a button, and the last particle burst.
#pragma once
#include <string>

#include "shell/game_layer.h"

class ShellScreen : public GameLayer {
public:
    // The last burst; cleared when it removes itself.
    wok::Weak<wok::ParticleSystem> particle;

    // A burst at a window point, z 50, scaled by scaleMin, gone after 3 s.
    void CallPartical(wok::Vec2 point, const char* plist);

protected:
    ShellScreen() = default;
    // A sprite scaled by scaleMin at PlainPoint(x, y), added at z.
    wok::Sprite* AddSprite(const std::string& file, float x, float y, int z);
    // The full-window background, stretched to the window.
    wok::Sprite* AddBackground(const std::string& file);
    // Button press: stop effects, button sound, scale to scaleMin * factor and back (0.2 s each).
    void PressButton(wok::Node* button, double factor);
    wok::Action* PressAnimation(double factor) const;
};

// The two blinking lights of the title and picker screens: each shows its own
// picture and flips between the two every 0.2 s, in turn.
void StartBlinking(wok::Sprite* light, const char* first, const char* second);

constexpr const char* kTitleJingle = "TitleOFgame.mp3";
