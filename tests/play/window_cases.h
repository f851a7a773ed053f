// The window sizes the recipe plays run on: the reference window, three
// tablets and five phones, of which the first four are the main ones; the
// widest two (a 21:9 phone and a foldable's outer screen) are where objects
// parked off stage come nearest the edge. And the two ways a child plays:
// patiently (waiting for the hint) or at once.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/engine.h"
#include "play/recipe_play.h"

namespace play {

inline const wok::Size kAllWindows[] = {{1136, 640}, {2048, 1536}, {2340, 1080}, {1024, 768}, {960, 640},
                                        {1366, 768}, {768, 1024},  {2560, 1080}, {2316, 904}};
inline const wok::Size kMainWindows[] = {{1136, 640}, {2048, 1536}, {2340, 1080}, {1024, 768}};

// A window and whether the child touches at once (true) or waits for the hint.
using PlayCase = std::tuple<wok::Size, bool>;
inline std::string playCaseName(const ::testing::TestParamInfo<PlayCase>& i) {
    return recipe_play::windowName(std::get<0>(i.param)) + (std::get<1>(i.param) ? "_AtOnce" : "_Patient");
}

}  // namespace play
