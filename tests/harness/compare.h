// Comparisons of pictures and byte buffers that say where they differ, not
// what they hold (an EXPECT_EQ of two buffers prints them both, byte by byte):
// the first difference, both values there, and how many differ.
//
//   EXPECT_TRUE(test::samePicture(expected, actual));     // wok::Image: size, then pixels
//   EXPECT_TRUE(test::samePixels(expected, actual, 96));  // RGBA rows of 96 pixels
//   EXPECT_TRUE(test::sameBytes(expected, actual));       // any bytes
//   EXPECT_FALSE(test::samePicture(a, b)) << "...";       // must differ: says they are the same
// wok::Size and wok::Vec2 print as their numbers where this is included.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "engine/core/texture.h"
#include "engine/core/types.h"
#include "harness/pixels.h"

// Sizes and points in failure messages as numbers, not as their bytes.
namespace wok {
inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << " x " << s.height; }
inline void PrintTo(const Vec2& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace wok

namespace test {

namespace detail {

// width 0: plain bytes; else RGBA pixels in rows of width.
inline ::testing::AssertionResult compareBytes(const std::vector<uint8_t>& e, const std::vector<uint8_t>& a,
                                               int width) {
    const size_t unit = width > 0 ? 4 : 1;
    const size_t n = std::min(e.size(), a.size()) / unit;
    size_t first = n, differing = 0;
    for (size_t i = 0; i < n; ++i)
        if (!std::equal(e.begin() + i * unit, e.begin() + (i + 1) * unit, a.begin() + i * unit)) {
            if (first == n) first = i;
            ++differing;
        }
    const char* what = width > 0 ? "pixels" : "bytes";
    if (differing == 0 && e.size() == a.size())
        return ::testing::AssertionSuccess() << "the same " << n << " " << what;
    std::ostringstream m;
    if (e.size() != a.size())
        m << "sizes differ: expected " << e.size() << " bytes, actual " << a.size() << "; ";
    if (first == n) {
        m << "the first " << n << " " << what << " are the same";
        return ::testing::AssertionFailure() << m.str();
    }
    auto value = [&](const std::vector<uint8_t>& v) {
        std::ostringstream s;
        if (width > 0)
            PrintTo(pixelAt(v, width, int(first % size_t(width)), int(first / size_t(width))), &s);
        else
            s << int(v[first]);
        return s.str();
    };
    if (width > 0) m << "first difference at pixel (" << first % size_t(width) << ", " << first / size_t(width) << ")";
    else m << "first difference at byte " << first;
    m << ": expected " << value(e) << ", actual " << value(a) << "; " << differing << " of " << n << " " << what
      << " differ";
    return ::testing::AssertionFailure() << m.str();
}

}  // namespace detail

inline ::testing::AssertionResult sameBytes(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual) {
    return detail::compareBytes(expected, actual, 0);
}

inline ::testing::AssertionResult samePixels(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& actual,
                                             int width) {
    return detail::compareBytes(expected, actual, std::max(1, width));
}

inline ::testing::AssertionResult samePicture(const wok::Image& expected, const wok::Image& actual) {
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure() << "sizes differ: expected " << expected.width << " x " << expected.height
                                             << ", actual " << actual.width << " x " << actual.height;
    return samePixels(expected.rgba, actual.rgba, expected.width);
}

}  // namespace test
