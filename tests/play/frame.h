// The 1136 x 640 design frame on a window, for the tests: the scales and the
// ways a design point reaches the window, written out from their formulas.
// Nothing here is read from a scene (no scene header is included): the tests
// check the scenes' places against these.
//
//   const play::Frame f(h.window());
//   f.G(1095, 200);                       // per axis
//   f.bowlLiftWidthOrHeight(567, 550);    // a named variant of the shift-and-lift family
//   f.at(play::kDecorationLift90, p);     // the same, by the variant
//   f.aim(zone, {0, 50});                 // the finger point whose probe, 50 up, meets the zone
#pragma once
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/types.h"

namespace play {

using wok::Vec2;

// A variant of the shift-and-lift family: x * scaleMin, plus
// shift * (scaleX - scaleMin) on a relatively wide window; y * scaleMin, plus
// lift window points when the window is one of the widths wide or one of the
// heights high.
struct Lift {
    float shift = 0;
    float lift = 0;
    std::vector<float> widths;
    std::vector<float> heights;
};

// The variants the layouts use, each by its name in the layouts.
inline const Lift kDecorationLift55{468, 55, {2048, 1024, 768, 1536}, {}};
inline const Lift kDecorationLift90{468, 90, {2048, 1024, 768, 1536}, {}};
inline const Lift kCuttingCentred{568, 0, {}, {}};
inline const Lift kCuttingLift100{568, 100, {768, 1536}, {768, 1536}};
inline const Lift kBowlLiftWidth{550, 70, {1536, 768, 1024, 2048}, {}};
inline const Lift kBowlLiftWidthOrHeight{550, 70, {1024, 2048}, {768, 1536}};
inline const Lift kCompassLift70{568, 70, {1024, 2048}, {768, 1536}};

struct Frame {
    float w, h, sx, sy, m;
    explicit Frame(wok::Size s)
        : w(s.width), h(s.height), sx(s.width / 1136), sy(s.height / 640), m(std::min(sx, sy)) {}

    // Per axis.
    Vec2 G(float x, float y) const { return {x * sx, y * sy}; }
    Vec2 G(Vec2 p) const { return G(p.x, p.y); }
    // The window centre.
    Vec2 C() const { return {w / 2, h / 2}; }

    bool wide(std::initializer_list<float> widths) const {
        return std::find(widths.begin(), widths.end(), w) != widths.end();
    }
    // The tablets 1536, 1024 or 768 wide (not 2048), where some layouts place a thing apart.
    bool smallTablet() const { return wide({1536, 1024, 768}); }
    bool high(std::initializer_list<float> heights) const {
        return std::find(heights.begin(), heights.end(), h) != heights.end();
    }
    bool lifts(const Lift& v) const {
        return std::find(v.widths.begin(), v.widths.end(), w) != v.widths.end() ||
               std::find(v.heights.begin(), v.heights.end(), h) != v.heights.end();
    }
    // The shift-and-lift family.
    Vec2 at(const Lift& v, float x, float y) const {
        return {x * m + (sx > m ? v.shift * (sx - m) : 0.0f), y * m + (lifts(v) ? v.lift : 0.0f)};
    }
    Vec2 at(const Lift& v, Vec2 p) const { return at(v, p.x, p.y); }

    Vec2 decorationLift55(float x, float y) const { return at(kDecorationLift55, x, y); }
    Vec2 decorationLift90(float x, float y) const { return at(kDecorationLift90, x, y); }
    Vec2 cuttingCentred(float x, float y) const { return at(kCuttingCentred, x, y); }
    Vec2 cuttingLift100(float x, float y) const { return at(kCuttingLift100, x, y); }
    Vec2 bowlLiftWidth(float x, float y) const { return at(kBowlLiftWidth, x, y); }
    Vec2 bowlLiftWidthOrHeight(float x, float y) const { return at(kBowlLiftWidthOrHeight, x, y); }
    Vec2 compassLift70(float x, float y) const { return at(kCompassLift70, x, y); }

    // A design offset (a probe's, a held tool's) in window points.
    Vec2 off(float dx, float dy) const { return {dx * m, dy * m}; }
    Vec2 off(Vec2 d) const { return d * m; }
    // The finger point that puts a probe `probe` design units from the finger on `target`.
    Vec2 aim(Vec2 target, Vec2 probe) const { return target - off(probe); }
    // Inside the window.
    bool holds(Vec2 p) const { return p.x > 0 && p.x < w && p.y > 0 && p.y < h; }
};

}  // namespace play
