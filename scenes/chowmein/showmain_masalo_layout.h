// ShowmainMasalo's recurring places, times and file names (design units of
// the 1136 x 640 layout; seconds), shared by its set-up, steps and touch files.
#pragma once
#include "engine/core/types.h"

namespace showmain_masalo {

// Parking right of the window: 1400, 1450 and 1500 past the scene's shift of 250.
constexpr float kOffscreenShift = 250;
constexpr float kParkX = 1400 + kOffscreenShift;     // 1650
constexpr float kParkMidX = 1450 + kOffscreenShift;  // 1700
constexpr float kParkFarX = 1500 + kOffscreenShift;  // 1750
constexpr float kLeftX = -500;
constexpr float kFarLeftX = -1000;                   // where the stove set waits under the cover

// The cooking set.
constexpr float kStoveX = 568, kStoveY = 355;
constexpr float kPanX = 564, kPanY = 359, kPanOilY = 361;
constexpr float kOilY = 278, kOilStandX = 987;
constexpr float kSpoonY = 318, kSpoonStandX = 1103;
// Where a tool waits beside the pan, and where a bowl is tipped over it.
constexpr float kStandX = 950, kStandY = 225;
constexpr float kSauceStandY = 285;
constexpr wok::Vec2 kTip{700, 535};
constexpr wok::Vec2 kSaucePour{747, 429};
// Where the probe goes while a step's drop plays, so it cannot hit again.
constexpr wok::Vec2 kProbePark{1532, 452};
constexpr wok::Vec2 kProbeFar{150000, 575};
constexpr wok::Vec2 kDropZone{567, 550};
constexpr wok::Vec2 kStirZone{565, 373};
constexpr wok::Vec2 kBurst{567, 353};
// The eat-again button waits above the window (per axis, so above it on every
// window) and drops in to its place over the dish.
constexpr wok::Vec2 kEatAgainPark{568, 750};
constexpr wok::Vec2 kEatAgainAt{568, 350};
// Pieces fall in at the pan's rim (in the pan's own space).
constexpr wok::Vec2 kPieceDrop{170, 288};

// Probe offsets of the drags (design units, times scaleMin).
constexpr wok::Vec2 kOilProbe{0, 100};
constexpr wok::Vec2 kBowlProbe{-50, 35};
constexpr wok::Vec2 kChilliSauceProbe{0, 140};
constexpr wok::Vec2 kSoySauceProbe{-30, 100};
constexpr wok::Vec2 kSpoonProbe{-200, -60};
constexpr wok::Vec2 kSaltProbe{0, 100};
constexpr wok::Vec2 kDishProbe{100, 0};
constexpr wok::Vec2 kStirProbe{-100, -90};

constexpr float kPopupStaySeconds = 3;
constexpr float kEatPopupAfterCover = 6;   // "Tap to Eat..." this long after the second cover went up
constexpr float kStirSeconds = 6;          // the stirring ends this long after its first stroke

constexpr const char* kToolPickUp = "10 - tools selcet.mp3";
constexpr const char* kPour = "add_water.mp3";
constexpr const char* kBurstPlist = "explosion_0.plist";

}  // namespace showmain_masalo
