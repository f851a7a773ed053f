// One pixel of an RGBA buffer the tests get back: a frame read from the GL
// renderer or a render texture (its rows from the bottom, as window points),
// or a decoded or shown picture (its rows from the top). y counts the
// buffer's rows as they lie; a point outside the buffer reads as all -1.
//
//   const test::Rgba p = test::pixelAt(gl.readFrame(), 1136, 569, 240);
//   EXPECT_GT(p.diff(test::pixelAt(frame, 1136, 3, 320)), 40);  // the colours differ
//   EXPECT_EQ(test::pixelAt(img, 0, 0), (test::Rgba{250, 10, 10, 255}));
#pragma once
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "engine/core/texture.h"
#include "engine/core/types.h"

namespace test {

struct Rgba {
    int r = -1, g = -1, b = -1, a = -1;
    // How far the colours lie apart: the channels' differences summed, alpha aside.
    int diff(const Rgba& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
    bool operator==(const Rgba&) const = default;
};
inline void PrintTo(const Rgba& p, std::ostream* os) {
    *os << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// The pixel at column x, row y of a buffer whose rows are `width` pixels.
inline Rgba pixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    if (width <= 0 || x < 0 || x >= width || y < 0) return {};
    const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
    if (i + 3 >= rgba.size()) return {};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}
// The same at a point, its coordinates cut to whole pixels.
inline Rgba pixelAt(const std::vector<uint8_t>& rgba, int width, wok::Vec2 p) {
    return pixelAt(rgba, width, int(p.x), int(p.y));
}
inline Rgba pixelAt(const wok::Image& img, int x, int y) { return pixelAt(img.rgba, img.width, x, y); }

}  // namespace test
