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
    // Each running action of the target settles its pose (Action::settlePose).
    void settlePoseForTarget(Node* target);
    void stopAction(Action* a);
    void stopByTag(Node* target, int tag);
    void removeAllForTarget(Node* target);  // target is going away: no stop() calls
    size_t countForTarget(const Node* target) const;
    // The target's first running action with this tag, or null.
    Action* findByTag(const Node* target, int tag) const;
    bool contains(const Action* a) const;

    // Steps every entry of a running node by dt: those with nothing due in
    // the step first, then the others in start order.
    void update(double dt);
    // The same pass in parts: beginPass steps the entries with nothing due
    // in it; the rest go one at a time, so the director can interleave them
    // with the scheduler's timers in order of start (peek() gives the start
    // serial of the next one, kNoSerial when the pass is through).
    void beginPass(double dt);
    uint64_t peek();
    void stepNext();
    void endPass();
    // Earliest time from now at which a running action fires something.
    double nextEventTime();
    void markDirty() { dirty_ = true; }

    // Inside RemoveSelf: cleanup of the target leaves the stepping entry
    // running so that the rest of its sequence still runs in this step.
    void setSalvageCurrent(bool on) { salvage_ = on; }

    // The clock step now running (0 between steps). A node that goes on stage
    // during a step holds still until the next: it was not there before.
    uint64_t currentPass() const { return inPass_ ? pass_ : 0; }
    bool joinedThisPass(const Node* n) const;

    uint64_t frame() const { return frame_; }
    void beginFrame() { ++frame_; }
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Node* target;
        Action* action;  // retained
        bool alive;
        uint64_t serial;  // start order, shared with the scheduler's timers
        // timeToNextEvent() after its last step (a zero-length loop due again in a
        // new frame still reads "never": it goes with the first step, as it should).
        double next;
    };
    void kill(size_t i, bool callStop);
    void stepEntry(size_t i);
    void compact();
    std::vector<Entry> entries_;
    std::vector<Action*> graveyard_;
    size_t current_ = SIZE_MAX;
    size_t cursor_ = 0, passEnd_ = 0;
    std::vector<size_t> due_;  // this pass's entries with something due at its end
    double passDt_ = 0, passNext_ = kNever;
    int passDepth_ = 0;
    bool dirty_ = true, salvage_ = false, hasDead_ = false;
    double nextCached_ = kNever;
    uint64_t frame_ = 0;
    uint64_t pass_ = 0;
    bool inPass_ = false;
};

}  // namespace wok
