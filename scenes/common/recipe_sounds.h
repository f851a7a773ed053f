// The sound names every recipe scene plays under one meaning.
#pragma once

namespace recipe {

// A tool taken in hand.
inline constexpr const char* kToolPickUp = "10 - tools selcet.mp3";

}  // namespace recipe
