// Node steps: the null-safe one-line shapes the scenes' step code repeats.
// Each skips a null node.
//  - run: a sequence on a node, forever: one repeated (each tagged when tag != -1);
//    spin: full turns forever, `seconds` a turn.
//  - show, place, texture; setZ and stop (one node or several).
//  - overlaps: two nodes' boxes meet; hit: a point (in the node's parent's space) in its box.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace recipe::steps {

inline void run(wok::Node* n, std::vector<wok::Action*> seq, int tag = -1) {
    if (!n) return;
    wok::Action* a = wok::Sequence::create(std::move(seq));
    if (tag != -1) a->setTag(tag);
    n->runAction(a);
}
inline void forever(wok::Node* n, std::vector<wok::Action*> seq, int tag = -1) {
    if (!n) return;
    wok::Action* a = wok::RepeatForever::create(wok::Sequence::create(std::move(seq)));
    if (tag != -1) a->setTag(tag);
    n->runAction(a);
}
inline void spin(std::initializer_list<wok::Node*> nodes, float seconds) {
    for (wok::Node* n : nodes)
        if (n) n->runAction(wok::RepeatForever::create(wok::RotateBy::create(seconds, 360)));
}
inline void show(wok::Node* n, bool on = true) {
    if (n) n->setVisible(on);
}
inline void place(wok::Node* n, wok::Vec2 p) {
    if (n) n->setPosition(p);
}
inline void texture(wok::Sprite* s, const char* file) {
    if (s) s->setTexture(file);
}
inline void setZ(wok::Node* n, int z) {
    if (n) n->setLocalZOrder(z);
}
inline void setZ(std::initializer_list<wok::Node*> nodes, int z) {
    for (wok::Node* n : nodes) setZ(n, z);
}
inline void stop(wok::Node* n) {
    if (n) n->stopAllActions();
}
inline void stop(std::initializer_list<wok::Node*> nodes) {
    for (wok::Node* n : nodes) stop(n);
}
inline bool overlaps(const wok::Node* a, const wok::Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}
inline bool hit(const wok::Node* n, wok::Vec2 p) { return n && n->getBoundingBox().containsPoint(p); }
// The same, for a node that shows.
inline bool hitShown(const wok::Node* n, wok::Vec2 p) { return hit(n, p) && n->isVisible(); }

}  // namespace recipe::steps
