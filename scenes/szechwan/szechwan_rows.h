// What the two Szechwan layout tables write with: the shared row vocabulary and
// the looks both scenes give their small bowls' contents and pouring streams.
#pragma once
#include "scenes/common/layout_table.h"

namespace recipe::szechwan::rows {

using layout::At;
using layout::kClear;
using layout::kHidden;
using layout::kSame;
using layout::Look;
using layout::Sc;

inline constexpr Look kLeftEdge{.anchor = {0, 0.5f}};  // a small bowl's content hangs from its left edge
inline constexpr Look kStream{.hidden = true, .rotation = 30};

}  // namespace recipe::szechwan::rows
