// The spring roll scene's recurring numbers and names.
#pragma once
#include "scenes/common/recipe_scene.h"
#include "scenes/common/recipe_sounds.h"

namespace springroll {

constexpr float kCoverSeconds = 5.0f;   // the loading cover between filling and rolling up
constexpr const char* kFont = "ARLRDBD_0.TTF";
constexpr float kFontSize = 35;

using recipe::kToolPickUp;
constexpr const char* kNextSound = "next.mp3";
constexpr const char* kStarSound = "all star .mp3";
constexpr const char* kBurst = "explosion_0.plist";

// Places off the screen beside the shared ones (kParkX, kParkFarX, kOffstageX,
// kParkLeftX, kParkFarLeftX), in design x.
constexpr float kFarOffstageX = recipe::RecipeScene::kOffscreenShift + 2000;  // 2250: the filling's things
constexpr float kProbeParkX = recipe::RecipeScene::kOffscreenShift + 1532, kProbeParkY = 452;

}  // namespace springroll
