// The names the Szechwan full play still uses, over the one full-play driver
// (play/fullplay.h) and the tests' frame (play/frame.h). Nothing is played
// here; once that play speaks fullplay:: and play::Frame, this goes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "play/fullplay.h"

namespace fullplay_b {

using wok::Vec2;

// The frame with the Szechwan's names: per axis, its bowl and compass variants.
struct Frame : play::Frame {
    using play::Frame::Frame;
    Vec2 layout(float x, float y) const { return G(x, y); }
    Vec2 bowl(float x, float y) const { return bowlLiftWidthOrHeight(x, y); }
    Vec2 compass(float x, float y) const { return compassLift70(x, y); }
};

template <class S>
struct Play : fullplay::Play<S> {
    Play(test::Harness& h, S* s) : fullplay::Play<S>(h, s), f(h.window()) {}
    const Frame f;
};

using fullplay::expectAt;
using fullplay::windows;

// The point of a child node in window points, from its parent's window point
// (the parent unturned, anchored at its centre, scaled `scale`) and the
// child's point in the parent's own space.
inline Vec2 childPoint(const wok::Node* parent, Vec2 parentAt, float scale, Vec2 local) {
    return fullplay::inParent(parentAt, parent->getContentSize(), scale, local);
}

template <class S>
S* enterDish(test::Harness& h, int page) {
    return fullplay::enterFromPicker<S>(h, page);
}

template <class S>
void biteEverySpot(Play<S>& p, const wok::Node* food, Vec2 foodAt, float foodScale, const std::vector<Vec2>& spots,
                   const std::function<const wok::Node*(int)>& spot) {
    p.biteEverySpot(food, foodAt, foodScale, spots, spot);
}

template <class S>
void eatAgain(Play<S>& p, const wok::Node* button, Vec2 at, int eating) {
    p.eatAgain(button, at, eating);
}

template <class S>
void leaveByBack(Play<S>& p, const wok::Node* back, bool menuOpen, int page) {
    EXPECT_EQ(back, p.s->backButton) << "the drop-down's back button";
    p.backToPicker(page, menuOpen);
}

}  // namespace fullplay_b
