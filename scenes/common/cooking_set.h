// The cooking set: the stove and pan of the scenes that cook over them (the
// noodles', the chow mein's and the soup's) and the places around them, in
// design units of the 1136 x 640 layout; also where the first noodle scenes
// park their pan and send their probe. What a scene places differently
// (where a bowl is tipped, the stirring zone, its own tools' stands) stays in
// the scene's own layout.
#pragma once
#include "engine/core/types.h"

namespace recipe::cooking_set {

// The stove, the pan and its oil layer, at their places.
constexpr float kStoveX = 568, kStoveY = 355;
constexpr float kPanX = 564, kPanY = 359, kPanOilY = 361;
// Where a tool waits beside the pan before it is picked up.
constexpr float kStandX = 950, kStandY = 225;
// Where the probe waits while a step's drop plays, so it cannot hit again,
// and where it is sent far off screen until the next drag moves it.
constexpr wok::Vec2 kProbePark{1532, 452};
constexpr wok::Vec2 kProbeFar{150000, 575};
// The praise burst over the pan.
constexpr wok::Vec2 kBurst{567, 353};
constexpr const char* kBurstPlist = "explosion_0.plist";

// Probe offsets of the drags over the pan (design units, times scaleMin).
constexpr wok::Vec2 kBowlProbe{-50, 35};
constexpr wok::Vec2 kSpoonProbe{-200, -60};
constexpr wok::Vec2 kStirProbe{-100, -90};

// The first scenes of the noodle dishes (Noodles, Showmain) park the two
// halves of their pan, wider, further out than RecipeScene::kParkLeftX: past
// the left edge of every window up to 2.8 : 1.
constexpr float kPansParkLeftX = -600;

}  // namespace recipe::cooking_set
