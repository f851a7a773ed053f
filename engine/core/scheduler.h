// Private to the engine: scheduled member calls of nodes, keyed by name.
// Timers advance only while their node is running. A timer with a positive
// delay or interval is an event the director sub-steps to; a repeating timer
// with interval 0 is called once a frame with the frame's dt.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wok {

class Node;

// Start order shared by running actions and timers: call-backs due at the
// same moment run in the order in which their action or timer was started.
constexpr uint64_t kNoSerial = UINT64_MAX;
uint64_t nextStartSerial();

class Scheduler {
public:
    static Scheduler& instance();

    void schedule(Node* target, std::function<void(float)> fn, double interval, int repeat,
                  double delay, const std::string& key);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    void update(double dt);        // timed calls due within dt
    // The same pass one timer at a time (see ActionManager::beginPass).
    void beginPass(double dt);
    uint64_t peek();
    void stepNext();
    void endPass();
    void updateFrame(double dt);   // the every-frame calls
    double nextDueTime() const;    // from now; kNever-like infinity when none
    void clear();
    size_t size() const { return timers_.size(); }

private:
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        double interval, delay, elapsed;
        int repeat;      // -1 forever, else extra calls after the first
        int calls;
        bool alive;
        bool everyFrame;
        uint64_t serial;
    };
    void kill(Timer& t);
    void compact();
    std::vector<Timer> timers_;
    int passDepth_ = 0;
    size_t cursor_ = 0, passEnd_ = 0;
    double passDt_ = 0;
    bool hasDead_ = false;
};

}  // namespace wok
