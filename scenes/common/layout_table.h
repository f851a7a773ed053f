// Layout tables: a scene's objects as rows (field, picture, parent, z, place
// and its mapping, scale, first look), created in row order by PlaceRow().
//
//   const recipe::layout::Row<MyScene> kRows[] = {
//       {&MyScene::Stove, "Stove1.png", nullptr, 0, At::Decoration, -500, 200, Sc::Min, 1},
//   };
//   for (const auto& r : kRows) recipe::layout::PlaceRow(*this, r);
//
// Places, each named for its mapping: Plain (GetPositionMin, per axis), Bowl
// (GetPositionMinBowl), Decoration (GetPositionMinBurgetDecoration), Cutting
// (GetPositionMinBurgetCutting), Compass (GetPositionMinCompass), Stav
// (GetPositionMinStav), Local (the parent's own space, unmapped), Centre (the
// window centre). Scales: Min (times scaleMin), Abs (as written), Stretched
// (scaleX by scaleY). sy < 0 means the same as sx.
#pragma once
#include <cstdint>

#include "scenes/common/recipe_scene.h"

namespace recipe::layout {

enum class At { Plain, Bowl, Decoration, Cutting, Compass, Stav, Local, Centre };
enum class Sc { Min, Abs, Stretched };

struct Look {
    bool hidden = false;
    int opacity = 255;
    int tag = -1;  // -1: no tag
    float rotation = 0;
    wok::Vec2 anchor{0.5f, 0.5f};
};

constexpr float kSame = -1;
constexpr Look kHidden{.hidden = true};
constexpr Look kClear{.opacity = 0};

template <class S>
struct Row {
    wok::Sprite* S::*field;
    const char* picture;
    wok::Sprite* S::*parent;  // null: the scene's layer
    int z;
    At at;
    float x, y;
    Sc sc;
    float sx, sy = kSame;
    Look look = {};
};

inline wok::Vec2 PlaceOf(const RecipeScene& s, At at, float x, float y) {
    switch (at) {
        case At::Plain: return s.PlainPoint(x, y);
        case At::Bowl: return s.BowlPoint(x, y);
        case At::Decoration: return s.DecorPoint(x, y);
        case At::Cutting: return s.CutPoint(x, y);
        case At::Compass: return s.CompassPoint(x, y);
        case At::Stav: return s.GetPositionMinStav({x, y});
        case At::Local: return {x, y};
        case At::Centre: return s.WindowCentre();
    }
    return {x, y};
}

// Creates a sprite of `parent` (the scene's layer when null) at its place and
// scale, gives it its look and returns it (null when its picture failed).
inline wok::Sprite* PlaceSprite(RecipeScene& scene, wok::Node* parent, const char* picture, At at, float x,
                                float y, Sc sc, float sx, float sy, int z, const Look& look) {
    float fx = sx, fy = sy < 0 ? sx : sy;
    if (sc == Sc::Min) fx *= scene.scaleMin, fy *= scene.scaleMin;
    if (sc == Sc::Stretched) fx = scene.scaleX, fy = scene.scaleY;
    wok::Sprite* s = scene.AddSprite(picture, PlaceOf(scene, at, x, y), fx, fy, z, parent);
    if (!s) return nullptr;
    s->setAnchorPoint(look.anchor);
    s->setRotation(look.rotation);
    s->setOpacity(uint8_t(look.opacity));
    if (look.tag != -1) s->setTag(look.tag);
    if (look.hidden) s->setVisible(false);
    return s;
}

// Creates the row's sprite, adds it to its parent, gives it its look and stores it.
template <class S>
wok::Sprite* PlaceRow(S& scene, const Row<S>& r) {
    wok::Node* parent = r.parent ? static_cast<wok::Node*>(scene.*r.parent) : nullptr;
    if (r.parent && !parent) {  // the parent's picture failed: the child has nowhere to go
        scene.*r.field = nullptr;
        return nullptr;
    }
    wok::Sprite* s = PlaceSprite(scene, parent, r.picture, r.at, r.x, r.y, r.sc, r.sx, r.sy, r.z, r.look);
    scene.*r.field = s;
    return s;
}

}  // namespace recipe::layout
