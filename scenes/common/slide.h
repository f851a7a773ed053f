// The slide that brings a tool or bowl to where the child takes it. It runs
// as an action of its own, marked, so that a pick can tell it from whatever
// else the object runs: a pick waits for the slide alone (a turn back upright
// or a wait before the tutorial hand holds nothing back), so what the finger
// takes stands where it came to, never part way in.
//
//   RunSlide(bowl, {MoveTo::create(1, stand)});
//   if (!Hit(bowl) || Sliding(bowl)) return;  // in the pick
#pragma once
#include <vector>

#include "engine/engine.h"

namespace recipe {

constexpr int kSlideTag = 0x736c6964;

// Runs the items on the node as one sequence, marked as its slide into place.
inline void RunSlide(wok::Node* node, std::vector<wok::Action*> items) {
    if (!node) return;
    wok::Action* slide = wok::Sequence::create(items);
    slide->setTag(kSlideTag);
    node->runAction(slide);
}

// The node is still on its way into place.
inline bool Sliding(const wok::Node* node) { return node && node->getActionByTag(kSlideTag); }

}  // namespace recipe
