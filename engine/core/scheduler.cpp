// Scheduled member calls. Timers die in place during a pass and are swept
// afterwards, so a call may unschedule itself or schedule others.
#include "engine/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/core/node.h"

namespace wok {

namespace {
// Runs timed calls for nodes from one flat list, in the order they were scheduled. Timers with a
// due time go through beginPass, peek, stepNext and endPass, while those repeating at interval 0
// run from updateFrame. Both walk the list by index, so passDepth_ holds back compaction until the
// outermost walk ends. Targets are not retained; each node's timerEntries_ counts its live timers,
// and its destructor uses that count to withdraw them.
constexpr double kEps = kTimeSlack;  // calls due this close together are simultaneous
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

uint64_t nextStartSerial() {
    static uint64_t next = 0;
    return next++;
}

Scheduler& Scheduler::instance() {
    static Scheduler s;
    return s;
}

// The target becomes null, so other code must test alive before touching it. The stored function
// stays until compact, which means nothing is destroyed while a caller loops over the list.
void Scheduler::kill(Timer& t) {
    if (!t.alive) return;
    t.alive = false;
    hasDead_ = true;
    if (t.target && t.target->timerEntries_) --t.target->timerEntries_;
    t.target = nullptr;
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, double interval, int repeat,
                         double delay, const std::string& key) {
    if (!target || !fn) return;
    // Scheduling a key again replaces the earlier timer.
    for (auto& t : timers_)
        if (t.alive && t.target == target && t.key == key) kill(t);
    Timer t;
    t.target = target;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = std::max(0.0, interval);
    t.delay = std::max(0.0, delay);
    t.elapsed = 0;
    // Repeat counts the calls after the first: 0 gives one call, 2 gives three, and any negative
    // value means forever.
    t.repeat = repeat < 0 ? -1 : repeat;
    t.calls = 0;
    t.alive = true;
    t.everyFrame = t.interval <= 0 && t.repeat != 0;
    t.serial = nextStartSerial();
    timers_.push_back(std::move(t));
    ++target->timerEntries_;
    if (passDepth_ == 0) compact();
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& t : timers_)
        if (t.alive && t.target == target && t.key == key) kill(t);
    if (passDepth_ == 0) compact();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t.alive && t.target == target) kill(t);
    if (passDepth_ == 0) compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (auto& t : timers_)
        if (t.alive && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    // Move the dead out first: destroying a call may destroy a node, which unschedules.
    std::vector<Timer> dead;
    auto keep = std::stable_partition(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; });
    std::move(keep, timers_.end(), std::back_inserter(dead));
    timers_.erase(keep, timers_.end());
    // Raised so that an unschedule made by a dying function only marks timers instead of
    // compacting again midway; the check below then sweeps those.
    ++passDepth_;
    dead.clear();
    --passDepth_;
    if (hasDead_) compact();
}

void Scheduler::update(double dt) {
    beginPass(dt);
    while (peek() != kNoSerial) stepNext();
    endPass();
}

void Scheduler::beginPass(double dt) {
    ++passDepth_;
    passDt_ = dt;
    cursor_ = 0;
    // Compaction is held off and new timers are appended, so indices below this bound stay valid
    // throughout the pass.
    passEnd_ = timers_.size();  // timers scheduled during the pass begin with the next step
}

uint64_t Scheduler::peek() {
    const auto& am = ActionManager::instance();
    while (cursor_ < passEnd_) {
        const Timer& t = timers_[cursor_];
        // A timer skipped here gains no time, so a node off stage finds its delay where it left
        // it.
        if (t.alive && !t.everyFrame && t.target->isRunning() && !am.joinedThisPass(t.target)) return t.serial;
        ++cursor_;
    }
    return kNoSerial;
}

void Scheduler::stepNext() {
    const size_t i = cursor_++;
    timers_[i].elapsed += passDt_;
    // One long step can owe several calls. With delay and interval 0.5 and a step of 1.2, calls
    // run at 1.2 and 0.7 elapsed, and 0.2 carries over.
    for (int guard = 0; guard < 1000; ++guard) {
        // Fetched anew each round, as the last call may have scheduled a timer and moved the
        // vector's storage.
        Timer& t = timers_[i];
        if (!t.alive) break;
        double due = t.calls == 0 ? t.delay : t.interval;
        if (t.elapsed < due - kEps) break;
        t.elapsed = std::max(0.0, t.elapsed - due);
        ++t.calls;
        bool last = t.repeat >= 0 && t.calls > t.repeat;
        auto fn = t.fn;  // the call may unschedule (and so destroy) its own timer
        // Killed before its final call, so the function sees its key as free and can schedule it
        // again.
        if (last) kill(t);
        fn((float)due);
        if (timers_[i].alive && timers_[i].interval <= 0) break;  // once per step at interval 0
    }
}

void Scheduler::endPass() {
    --passDepth_;
    if (passDepth_ == 0) compact();
}

void Scheduler::updateFrame(double dt) {
    if (timers_.empty()) return;
    ++passDepth_;
    // Timers added by these calls wait for the next frame.
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = timers_[i];
        if (!t.alive || !t.everyFrame || !t.target->isRunning()) continue;
        ++t.calls;
        bool last = t.repeat >= 0 && t.calls > t.repeat;
        auto fn = t.fn;
        if (last) kill(t);
        fn((float)dt);
    }
    --passDepth_;
    if (passDepth_ == 0) compact();
}

double Scheduler::nextDueTime() const {
    double next = kInf;
    for (auto& t : timers_) {
        if (!t.alive || t.everyFrame || !t.target->isRunning()) continue;
        double due = t.calls == 0 ? t.delay : t.interval;
        // A timer with delay 2 and 1.5 elapsed reports 0.5; an overdue one reports 0. With nothing
        // waiting the result is infinity.
        next = std::min(next, std::max(0.0, due - t.elapsed));
    }
    return next;
}

void Scheduler::clear() {
    // Killing each timer first brings its target's timerEntries_ count back down before the
    // entries disappear.
    for (auto& t : timers_) kill(t);
    compact();
}

}  // namespace wok
