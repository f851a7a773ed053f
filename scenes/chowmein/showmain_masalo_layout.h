// ShowmainMasalo's own places, times and file names (design units of the
// 1136 x 640 layout; seconds), beside those it shares with the noodles
// (recipe::stir_fry), for its set-up, steps and touch files.
#pragma once
#include "engine/core/types.h"
#include "scenes/common/stir_fry.h"

namespace showmain_masalo {

using namespace recipe::stir_fry;

// Where the sauce bottles wait beside the pan and where they pour.
constexpr float kSauceStandY = 285;
constexpr wok::Vec2 kSaucePour{747, 429};
constexpr wok::Vec2 kStirZone{565, 373};

// Probe offsets of the scene's own drags (design units, times scaleMin).
constexpr wok::Vec2 kOilProbe{0, 100};
constexpr wok::Vec2 kChilliSauceProbe{0, 140};
constexpr wok::Vec2 kSoySauceProbe{-30, 100};

constexpr float kPopupStaySeconds = 3;

}  // namespace showmain_masalo
