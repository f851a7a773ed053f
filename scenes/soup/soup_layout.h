// SoupScene's recurring places, times and file names (design units of the
// 1136 x 640 layout; seconds), shared by its set-up, steps and touch files.
#pragma once
#include "engine/core/types.h"
#include "scenes/common/recipe_sounds.h"

namespace soup {

// Parking right of the window: RecipeScene's kParkX, kParkFarX and
// kOffstageX, and further for the serving set.
constexpr float kServeParkX = 2000;                  // the cup and spoons before serving
constexpr float kLeftX = -500;
constexpr float kFarLeftX = -1000;                   // where the stove set leaves to

// The cooking set.
constexpr float kStoveX = 568, kStoveY = 355;
constexpr float kPanX = 564, kPanY = 359, kPanOilY = 361;
// Where a tool waits beside the pan before it is picked up.
constexpr float kStandX = 950, kStandY = 225;
// Where a vegetable bowl is tipped over the pan.
constexpr float kTipX = 710, kTipY = 545;
constexpr float kTipAngle = -30;
// Where the probe waits while a step's drop plays, so it cannot hit again.
constexpr wok::Vec2 kProbePark{1532, 452};
constexpr wok::Vec2 kProbeFar{150000, 575};
// The stirring zone over the pan.
constexpr wok::Vec2 kStirZone{450, 300};
// The bursts over the pan.
constexpr wok::Vec2 kBurst{567, 353};

// Probe offsets of the drags (design units, times scaleMin).
constexpr wok::Vec2 kOilProbe{0, 50};
constexpr wok::Vec2 kBowlProbe{-50, 35};
constexpr wok::Vec2 kStirProbe{-100, -90};
constexpr wok::Vec2 kChilliSauceProbe{0, 75};
constexpr wok::Vec2 kSoySauceProbe{0, 80};
constexpr wok::Vec2 kSpoonProbe{-200, -60};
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
constexpr const char* kBurstPlist = "explosion_0.plist";

}  // namespace soup
