// NoodlesMasalo's own places (design units of the 1136 x 640 layout), beside
// those it shares with the chow mein (recipe::stir_fry), for its set-up,
// steps and touch files.
#pragma once
#include "engine/core/types.h"
#include "scenes/common/stir_fry.h"

namespace noodles_masalo {

using namespace recipe::stir_fry;

// The stirring zone, and where the probe waits while the spatula is held.
constexpr wok::Vec2 kStirZone{450, 300};
constexpr wok::Vec2 kSpatulaProbePark{1782, 452};

// Probe offsets of the scene's own drags (design units, times scaleMin).
constexpr wok::Vec2 kOilProbe{0, 50};
constexpr wok::Vec2 kKetchupProbe{0, 75};
constexpr wok::Vec2 kSoySauceProbe{0, 80};

}  // namespace noodles_masalo
