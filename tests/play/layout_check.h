// A scene's objects where its layout rows put them, checked against points
// worked out in the test from the window size alone (play/frame.h). Each
// scene has one mapping of its own (decoration, bowl: a variant of the
// shift-and-lift family), handed in as `scaled`; the plain per-axis mapping,
// the window centre and the parent's own space are the same for all.
//
//   const play::LayoutRow<N> kLayout[] = {{"stove", &N::stove, Place::Scaled, -500, 200, Scale::Min, 1, 1}, ...};
//   play::expectLaidOut(*s, h.window(), kLayout, play::kDecorationLift90);
#pragma once
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "play/frame.h"

namespace play {

enum class Place { Scaled, Plain, Centre, Local };
enum class Scale { Min, Stretched, AsGiven };

template <class S>
struct LayoutRow {
    const char* name;
    wok::Sprite* S::*field;
    Place place;
    float x, y;
    Scale scale;
    float sx, sy;
};

template <class S, size_t N>
void expectLaidOut(S& s, wok::Size w, const LayoutRow<S> (&rows)[N], const Lift& scaled) {
    const Frame f(w);
    for (const LayoutRow<S>& r : rows) {
        SCOPED_TRACE(r.name);
        const wok::Sprite* sp = s.*r.field;
        ASSERT_NE(sp, nullptr);
        wok::Vec2 want;
        switch (r.place) {
            case Place::Scaled: want = f.at(scaled, r.x, r.y); break;
            case Place::Plain: want = f.G(r.x, r.y); break;
            case Place::Centre: want = f.C(); break;
            case Place::Local: want = {r.x, r.y}; break;
        }
        EXPECT_NEAR(sp->getPositionX(), want.x, 0.01f);
        EXPECT_NEAR(sp->getPositionY(), want.y, 0.01f);
        float wx = r.sx, wy = r.sy;
        if (r.scale == Scale::Min) wx *= f.m, wy *= f.m;
        if (r.scale == Scale::Stretched) wx = f.sx, wy = f.sy;
        EXPECT_NEAR(sp->getScaleX(), wx, 1e-4f);
        EXPECT_NEAR(sp->getScaleY(), wy, 1e-4f);
    }
}

}  // namespace play
