// The look both Szechwan scenes share: the praise seed, the particles' lives
// and no stars. Each scene adds its own placement. The bursts are short in
// steps 4 and 6 of every scene that shares the spring roll's services: the
// seasoning bowl's vinegar and corn flour; no step of the chilli chicken has
// either value.
#pragma once
#include "scenes/common/recipe_scene.h"
#include "scenes/szechwan/szechun.h"

namespace recipe::szechwan {

inline RecipeStyle SharedStyle(float particleLifetime) {
    RecipeStyle style;
    style.praiseSeed = RecipeStyle::PraiseSeed::Mod11Plus1;
    style.particleLifetime = particleLifetime;
    style.shortParticleSteps = {Szechun::kVinegar, Szechun::kCornFlour};
    style.shortParticleLifetime = 1.0f;
    style.starMapping = RecipeStyle::StarMapping::None;
    return style;
}

}  // namespace recipe::szechwan
