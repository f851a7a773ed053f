// Running actions in start order. Entries die in place during a pass and are
// swept afterwards, so call-backs may stop or start anything.
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/scheduler.h"

namespace wok {

ActionManager& ActionManager::instance() {
    static ActionManager m;
    return m;
}

// The entry holds one reference to the action, given back in compact(). push_back may move
// entries_, so an Entry reference must not be kept across a call that can start actions.
void ActionManager::add(Action* a, Node* target) {
    a->retain();
    entries_.push_back({target, a, true, nextStartSerial(), a->timeToNextEvent()});
    ++target->actionEntries_;
    dirty_ = true;
}

// Only marks the entry dead; it keeps its place and its reference until compact(), so the indexes
// a running pass holds stay valid. The target becomes null, which is why other code tests alive
// before it touches target.
void ActionManager::kill(size_t i, bool callStop) {
    Entry& e = entries_[i];
    if (!e.alive) return;
    // Cleared before stop(), so a nested kill of the same entry returns at once.
    e.alive = false;
    hasDead_ = true;
    if (e.target && e.target->actionEntries_) --e.target->actionEntries_;
    // Stopping marks the action tree done, which ends a sequence that is stepping right now.
    if (callStop && !(salvage_ && i == current_)) e.action->stop();
    e.target = nullptr;
}

void ActionManager::stopAllForTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].target == target) kill(i, true);
    // Inside a pass the sweep waits for endPass(): moving entries now would shift the indexes in
    // due_ and current_.
    if (passDepth_ == 0) compact();
}

void ActionManager::settlePoseForTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].target == target) entries_[i].action->settlePose();
}

void ActionManager::stopAction(Action* a) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].action == a) kill(i, true);
    if (passDepth_ == 0) compact();
}

// Stops at most one action, the earliest started that carries the tag.
void ActionManager::stopByTag(Node* target, int tag) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].alive && entries_[i].target == target && entries_[i].action->getTag() == tag) {
            kill(i, true);
            break;
        }
    }
    if (passDepth_ == 0) compact();
}

void ActionManager::removeAllForTarget(Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].target == target) kill(i, false);
    if (passDepth_ == 0) compact();
}

size_t ActionManager::countForTarget(const Node* target) const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e.alive && e.target == target) ++n;
    return n;
}

Action* ActionManager::findByTag(const Node* target, int tag) const {
    for (auto& e : entries_)
        if (e.alive && e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

bool ActionManager::contains(const Action* a) const {
    for (auto& e : entries_)
        if (e.alive && e.action == a) return true;
    return false;
}

void ActionManager::compact() {
    if (!hasDead_) return;
    // Cleared before the releases below, so that an entry killed by a destructor sets it again and
    // the last line sweeps once more.
    hasDead_ = false;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; });
    for (auto it = keep; it != entries_.end(); ++it) graveyard_.push_back(it->action);
    entries_.erase(keep, entries_.end());
    // Releasing may destroy lambdas that own nodes, whose destructors call back in here.
    std::vector<Action*> dead;
    dead.swap(graveyard_);
    // With the depth raised, stop calls made from destructors only mark entries and do not start a
    // nested sweep while this loop runs.
    ++passDepth_;
    for (Action* a : dead) a->release();
    --passDepth_;
    if (hasDead_) compact();
}

void ActionManager::update(double dt) {
    beginPass(dt);
    while (peek() != kNoSerial) stepNext();
    endPass();
}

// pass_ is at least 1 once a pass has begun, so a node whose enteredInPass_ is 0 does not count as
// having joined.
bool ActionManager::joinedThisPass(const Node* n) const { return inPass_ && n->enteredInPass_ == pass_; }

void ActionManager::beginPass(double dt) {
    ++passDepth_;
    ++pass_;
    inPass_ = true;
    passDt_ = dt;
    passNext_ = kNever;
    cursor_ = 0;
    passEnd_ = entries_.size();  // actions started during this pass begin with the next step
    // Entries with nothing due in this step go at once, so that the call-backs
    // due at its end (stepNext) see every node where it is at that moment.
    due_.clear();
    for (size_t i = 0; i < passEnd_; ++i) {
        const Entry& e = entries_[i];
        if (!e.alive || !e.target->isRunning() || joinedThisPass(e.target)) continue;
        // With dt 0.016 the limit is 0.016001: an entry due at 0.0160005 waits in due_ for its
        // turn, one due at 0.02 is stepped now.
        if (e.next <= dt + kTimeSlack) due_.push_back(i);
        else stepEntry(i);
    }
}

// Passes over waiting entries that an earlier call-back stopped or whose node has since left the
// stage; those get no step in this pass. Calling it again without a step in between gives the same
// serial.
uint64_t ActionManager::peek() {
    while (cursor_ < due_.size()) {
        const Entry& e = entries_[due_[cursor_]];
        if (e.alive && e.target->isRunning() && !joinedThisPass(e.target)) return e.serial;
        ++cursor_;
    }
    return kNoSerial;
}

// Needs a peek() just before it that did not return kNoSerial, since nothing is checked here. The
// cursor moves on before the step runs, so code called from the step finds it already past this
// entry.
void ActionManager::stepNext() { stepEntry(due_[cursor_++]); }

void ActionManager::stepEntry(size_t i) {
    Action* a = entries_[i].action;
    current_ = i;
    double r = a->step(passDt_);
    current_ = SIZE_MAX;
    // A call-back may have killed this very entry during its step. The action itself still exists,
    // because sweeping is put off until the pass ends.
    if (!entries_[i].alive) return;
    if (r >= 0 || a->isDone()) {
        // The action ended by itself, so stop() is not called and isStopped() is not set by this.
        kill(i, false);
        return;
    }
    // Looked up again only after the step, which may have added entries and so moved the vector's
    // storage.
    Entry& e = entries_[i];
    e.next = a->timeToNextEvent();
    passNext_ = std::min(passNext_, e.next);
}

void ActionManager::endPass() {
    inPass_ = false;
    --passDepth_;
    // If nothing marked the list dirty, the minimum gathered while stepping serves as the answer
    // and nextEventTime() needs no scan. Otherwise the flag stays set and the next query walks all
    // entries.
    if (!dirty_) nextCached_ = passNext_;
    if (passDepth_ == 0) compact();
}

double ActionManager::nextEventTime() {
    if (dirty_) {
        dirty_ = false;
        double next = kNever;
        for (auto& e : entries_)
            if (e.alive && e.target->isRunning()) next = std::min(next, e.action->timeToNextEvent());
        nextCached_ = next;
    }
    // An event that is overdue counts as due now, so callers do not get a negative time.
    return std::max(0.0, nextCached_);
}

void ActionManager::clear() {
    for (size_t i = 0; i < entries_.size(); ++i) kill(i, false);
    compact();
    dirty_ = true;
    nextCached_ = kNever;
}

}  // namespace wok
