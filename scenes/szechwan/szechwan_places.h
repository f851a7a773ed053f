// Where both Szechwan scenes park things beside RecipeScene's shared places
// (design points, in the mapping each scene places the thing with).
#pragma once
#include "engine/engine.h"

namespace recipe::szechwan {

// The spoons, the oil bottle and the ladle wait and leave here: nearer than the
// big bowl and the plates, being narrower, yet wholly off windows up to 2.8 : 1.
inline constexpr float kToolAwayX = 1600;
// The drag probe rests here, where it can hit nothing, from a tool's pick-up or
// a hit until the next move carries it (the stir-fry scenes' place too); after
// an ingredient's drop, further out.
inline constexpr wok::Vec2 kProbePark{1532, 452};
inline constexpr wok::Vec2 kProbeParkFar{2000, 2000};

}  // namespace recipe::szechwan
