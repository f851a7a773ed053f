// NoodlesMasalo's recurring places and times (design units of the 1136 x 640
// layout; seconds), shared by its set-up, steps and touch files.
#pragma once
#include "engine/core/types.h"

namespace noodles_masalo {

// Parking right of the screen: 1400, 1450 and 1500 plus the scene's shift of 250.
constexpr float kOffscreenShift = 250;
constexpr float kParkX = 1400 + kOffscreenShift;      // 1650
constexpr float kParkMidX = 1450 + kOffscreenShift;   // 1700
constexpr float kParkFarX = 1500 + kOffscreenShift;   // 1750
constexpr float kLeftX = -500;                        // parked left of the screen
constexpr float kFarLeftX = -1000;                    // pushed further left under a cover

// The cooking set.
constexpr float kStoveX = 568, kStoveY = 355;
constexpr float kPanX = 564, kPanY = 359, kPanContentsY = 361;
constexpr float kOilY = 278;
constexpr float kSpoonY = 318;
// Where a tool waits beside the pan, and where it is tipped over it.
constexpr float kStandX = 950, kStandY = 225;
constexpr float kTipX = 700, kTipY = 535;
// Where the probe goes while a step's drop plays, so it cannot hit again.
constexpr float kProbeParkX = 1532, kProbeParkY = 452;
// Drop target over the pan and the stirring zone.
constexpr float kDropX = 567, kDropY = 550;
constexpr float kStirZoneX = 450, kStirZoneY = 300;
// The spot of the bursts over the pan.
constexpr float kBurstX = 567, kBurstY = 353;

// Pieces fall in at the pan's rim (in the pan's own space).
constexpr wok::Vec2 kPieceDrop{170, 288};

// Pictures of the onion pieces at creation, [1] .. [14].
inline const char* const kOnionPictures[15] = {
    nullptr,
    "HotDog_onion_fry1.png", "Onion_2.png", "Onion_3.png", "HotDog_onion_fry1.png",
    "Onion_5.png", "HotDog_onion_fry1.png", "HotDog_onion_fry1.png", "HotDog_onion_fry1.png",
    "HotDog_onion_fry1.png", "Onion_7.png", "HotDog_onion_fry1.png", "Onion_5.png",
    "Onion_2.png", "Onion_4.png",
};

constexpr float kCoverSeconds = 5;          // each loading cover
constexpr float kEatPopupAfterCover = 6;    // "Tap to Eat..." after the second cover went up
constexpr float kFinalStirSeconds = 6;      // the final stirring ends this long after its first hit

constexpr const char* kToolPickUp = "10 - tools selcet.mp3";
constexpr const char* kPour = "add_water.mp3";
constexpr const char* kBurst = "explosion_0.plist";

}  // namespace noodles_masalo
