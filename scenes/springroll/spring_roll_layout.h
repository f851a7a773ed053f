// The spring roll scene's recurring numbers and names.
#pragma once
#include "scenes/common/recipe_scene.h"
#include "scenes/common/recipe_sounds.h"

namespace springroll {

constexpr int kShift = recipe::RecipeScene::kOffscreenShift;  // added to 1400..2000 for x right of the screen
constexpr float kCoverSeconds = 5.0f;   // the loading cover between filling and rolling up
constexpr const char* kFont = "ARLRDBD_0.TTF";
constexpr float kFontSize = 35;

using recipe::kToolPickUp;
constexpr const char* kNextSound = "next.mp3";
constexpr const char* kStarSound = "all star .mp3";
constexpr const char* kBurst = "explosion_0.plist";

// Off-screen x positions (design units).
constexpr float kRight = kShift + 1400;    // 1650
constexpr float kRight2 = kShift + 1450;   // 1700
constexpr float kRight3 = kShift + 1500;   // 1750
constexpr float kRightFar = kShift + 2000; // 2250
constexpr float kProbeParkX = kShift + 1532, kProbeParkY = 452;
constexpr float kLeft = -1000;

}  // namespace springroll
