// Private to the engine: the list of running (node, action) entries, in start
// order, and the frame counter actions use to run zero-length loops once a
// frame. Director::advance drives it; nodes add and stop entries.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/actions/action.h"

namespace wok {

class ActionManager {
public:
    static ActionManager& instance();

    void add(Action* a, Node* target);  // a already started on target
    void stopAllForTarget(Node* target);
    void stopAction(Action* a);
    void stopByTag(Node* target, int tag);
    void removeAllForTarget(Node* target);  // target is going away: no stop() calls
    size_t countForTarget(const Node* target) const;
    bool contains(const Action* a) const;

    // Steps every entry of a running node by dt, in start order.
    void update(double dt);
    // Earliest time from now at which a running action fires something.
    double nextEventTime();
    void markDirty() { dirty_ = true; }

    // Inside RemoveSelf: cleanup of the target leaves the stepping entry
    // running so that the rest of its sequence still runs in this step.
    void setSalvageCurrent(bool on) { salvage_ = on; }

    uint64_t frame() const { return frame_; }
    void beginFrame() { ++frame_; }
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Node* target;
        Action* action;  // retained
        bool alive;
    };
    void kill(size_t i, bool callStop);
    void compact();
    std::vector<Entry> entries_;
    std::vector<Action*> graveyard_;
    size_t current_ = SIZE_MAX;
    int passDepth_ = 0;
    bool dirty_ = true, salvage_ = false, hasDead_ = false;
    double nextCached_ = kNever;
    uint64_t frame_ = 0;
};

}  // namespace wok
