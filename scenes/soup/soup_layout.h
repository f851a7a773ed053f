// SoupScene's recurring places, times and file names (design units of the
// 1136 x 640 layout; seconds), shared by its set-up, steps and touch files.
#pragma once
#include "engine/core/types.h"
#include "scenes/common/cooking_set.h"
#include "scenes/common/recipe_sounds.h"

namespace soup {

// Parking: RecipeScene's kParkX, kParkFarX and kOffstageX right of the
// window, kParkLeftX and kParkFarLeftX (where the stove set leaves to) left
// of it, and further right for the serving set.
constexpr float kServeParkX = 2000;                  // the cup and spoons before serving

// The stove, the pan, the stand, the probe's places and the burst are the
// cooking set's.
using namespace recipe::cooking_set;

// Where a vegetable bowl is tipped over the pan.
constexpr float kTipX = 710, kTipY = 545;
constexpr float kTipAngle = -30;
// The stirring zone over the pan.
constexpr wok::Vec2 kStirZone{450, 300};

// Probe offsets of the scene's own drags (design units, times scaleMin);
// the bowl's, the spoon's and the stirring's are the cooking set's.
constexpr wok::Vec2 kOilProbe{0, 50};
constexpr wok::Vec2 kChilliSauceProbe{0, 75};
constexpr wok::Vec2 kSoySauceProbe{0, 80};
constexpr wok::Vec2 kSaltProbe{0, 0};
constexpr wok::Vec2 kWaterCupProbe{0, 80};
constexpr wok::Vec2 kFlourStirProbe{-70, -60};
constexpr wok::Vec2 kCornflourProbe{80, 0};

constexpr float kBowlSlide = 0.95f;     // a vegetable bowl coming in
constexpr float kCabbageSlide = 0.9f;
constexpr float kSecondStirSeconds = 4.5f;  // the second stirring ends this long after its first hit

// The picture number K of each capsicum piece ([1] .. [10]), raw and fried.
inline constexpr int kCapsicumKind[11] = {0, 3, 4, 5, 5, 5, 3, 4, 5, 5, 5};

using recipe::kToolPickUp;
constexpr const char* kPourSound = "add_water.mp3";
constexpr const char* kPowderSound = "add_powder.mp3";
constexpr const char* kNextSound = "next.mp3";
constexpr const char* kDrinkSound = "drinkGlass.mp3";

}  // namespace soup
