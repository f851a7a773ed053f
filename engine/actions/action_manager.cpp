// Running actions in start order. Entries die in place during a pass and are
// swept afterwards, so call-backs may stop or start anything.
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/core/node.h"

namespace wok {

ActionManager& ActionManager::instance() {
    static ActionManager m;
    return m;
}

void ActionManager::add(Action* a, Node* target) {
    a->retain();
    entries_.push_back({target, a, true});
    ++target->actionEntries_;
    dirty_ = true;
}

void ActionManager::kill(size_t i, bool callStop) {
    Entry& e = entries_[i];
    if (!e.alive) return;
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
    if (passDepth_ == 0) compact();
}

void ActionManager::stopAction(Action* a) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].alive && entries_[i].action == a) kill(i, true);
    if (passDepth_ == 0) compact();
}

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

bool ActionManager::contains(const Action* a) const {
    for (auto& e : entries_)
        if (e.alive && e.action == a) return true;
    return false;
}

void ActionManager::compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; });
    for (auto it = keep; it != entries_.end(); ++it) graveyard_.push_back(it->action);
    entries_.erase(keep, entries_.end());
    // Releasing may destroy lambdas that own nodes, whose destructors call back in here.
    std::vector<Action*> dead;
    dead.swap(graveyard_);
    ++passDepth_;
    for (Action* a : dead) a->release();
    --passDepth_;
    if (hasDead_) compact();
}

void ActionManager::update(double dt) {
    ++passDepth_;
    double next = kNever;
    const size_t n = entries_.size();  // actions started during this pass begin with the next step
    for (size_t i = 0; i < n; ++i) {
        if (!entries_[i].alive) continue;
        Node* t = entries_[i].target;
        if (!t->isRunning()) continue;
        Action* a = entries_[i].action;
        current_ = i;
        double r = a->step(dt);
        current_ = SIZE_MAX;
        if (!entries_[i].alive) continue;
        if (r >= 0 || a->isDone()) {
            kill(i, false);
            continue;
        }
        next = std::min(next, a->timeToNextEvent());
    }
    --passDepth_;
    if (!dirty_) nextCached_ = next;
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
    return std::max(0.0, nextCached_);
}

void ActionManager::clear() {
    for (size_t i = 0; i < entries_.size(); ++i) kill(i, false);
    compact();
    dirty_ = true;
    nextCached_ = kNever;
}

}  // namespace wok
