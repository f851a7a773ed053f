/*
 * Plays the game by itself with random touches drawn from a seed and ends at the first fault it
 * detects. During the tour, inputs go through sent(), which counts them, adds them to the digest
 * and the event ring, and may run a frame; afterFrame() then checks for scene switches, long touch
 * locks and node growth. tour() chooses between more gestures on the present screen and navigation
 * to the next entry until the event budgets are used up. fault() throws Stop, which unwinds to
 * run(), where the report is completed. Statistics are keyed by layer name, so repeat visits to a
 * screen add up.
 */
#include "monkey/monkey.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <sstream>

#include "engine/actions/action_manager.h"
#include "harness/harness.h"
#include "play/player.h"
#include "scenes/common/placeholder_scene.h"
#include "scenes/common/recipe_scene.h"
#include "shell/app_delegate.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"
#include "shell/shell_screen.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. The second test is
// nested because a preprocessor without __has_feature could not parse the call on the same line as
// the defined() check.
#define WOK_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WOK_MONKEY_ASAN 1
#endif
#endif
#ifdef WOK_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

using wok::Node;
using wok::Vec2;

namespace monkey {

// Lists what the tour must visit, in visiting order. A page of 1 or more is reached by tapping
// through the picker; page 0 marks a scene that navigate() opens by calling the entry's function
// directly.
std::vector<Entry> gameEntries() {
    std::vector<Entry> out;
    for (int i = 0; i < LevelScreen::kPages; ++i) {
        const auto& p = LevelScreen::kPageTable[i];
        out.push_back({"page " + std::to_string(i + 1) + ": " + p.dish, i + 1, p.open});
    }
    // A child reaches these only by finishing the first scene of the recipe.
    out.push_back({"NoodlesMasalo", 0, &SceneManager::OnNoodlesMasalo});
    out.push_back({"ShowmainMasalo", 0, &SceneManager::OnShowmainMasalo});
    out.push_back({"SzechunChilliChicken", 0, &SceneManager::OnSzechunChilliChicken});
    return out;
}

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLeaveTries = 12;         // navigation taps on one screen before it counts as stuck
constexpr float kQuietSettle = 10;      // a quiet spell: settle, then two windows
constexpr float kQuietWindow = 10;
constexpr size_t kQuietGrowth = 10;     // nodes a quiet scene may add over both windows
constexpr size_t kNodeSlack = 2000;     // bound: max(4 x the scene's first count, first + slack)
constexpr int kFingers = 5;

// --- the last events, kept where a crash handler can print them
constexpr int kRing = 48;
// Fixed global storage, so the crash path needs neither the heap nor the Monkey object. g_ringNext
// counts up without wrapping and the slot is its remainder by kRing, so a new line overwrites the
// oldest.
char g_ring[kRing][160];
long g_ringNext = 0;
char g_replay[256];

void printRing() {
    const char head[] = "\n--- monkey: the last events before the crash ---\n";
    ssize_t ignored = ::write(2, head, sizeof head - 1);
    long first = g_ringNext > kRing ? g_ringNext - kRing : 0;
    for (long i = first; i < g_ringNext; ++i) {
        const char* line = g_ring[i % kRing];
        ignored = ::write(2, line, std::strlen(line));
        ignored = ::write(2, "\n", 1);
    }
    ignored = ::write(2, g_replay, std::strlen(g_replay));
    ignored = ::write(2, "\n", 1);
    (void)ignored;
}

#ifndef WOK_MONKEY_ASAN
// After printing, the default action is restored and the signal raised again, so the process still
// dies by the original signal and its parent sees the crash instead of a normal exit.
void onCrashSignal(int sig) {
    printRing();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}
#endif

// The handlers belong to the process, so one installation serves all monkeys created in it. Under
// AddressSanitizer the ring is printed from the sanitizer's death callback, and no signal handlers
// are set here.
void installCrashReport() {
    static bool done = false;
    if (done) return;
    done = true;
#ifdef WOK_MONKEY_ASAN
    __sanitizer_set_death_callback(printRing);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, onCrashSignal);
#endif
}

// xoshiro256** from splitmix64: the same numbers with every compiler and library.
class Rng {
public:
    // Spreads one seed over four state words. The generator would return zeros forever from an
    // all-zero state; the four steps have different inputs and the mixing is one-to-one, so at
    // most one word can be zero, even for seed 0.
    explicit Rng(uint64_t seed) {
        for (auto& w : s_) {
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            w = z ^ (z >> 31);
        }
    }
    uint64_t next() {
        // The result is computed from s_[1] before the state changes, and t keeps the old s_[1]
        // shifted. The updates below read words changed by earlier lines, so their order is part
        // of the algorithm: swapping two gives another sequence and breaks replays.
        uint64_t r = rotl(s_[1] * 5, 7) * 9, t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return r;
    }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2 to the power
    // -53. The result is at least 0 and less than 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Because unit() stays below 1, the result runs from 0 to n - 1: for n = 5, a draw of 0.99
    // gives 4. For n of 1 or less it returns 0 without using up a random number.
    int below(int n) { return n <= 1 ? 0 : int(unit() * n); }
    // Both ends are included: between(4, 30) is 4 + below(27), so 4 to 30.
    int between(int a, int b) { return a + below(b - a + 1); }
    float range(float a, float b) { return a + float(unit()) * (b - a); }
    bool chance(double p) { return unit() < p; }

private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4];
};

struct Stop {};  // a fault ends the run

// One run of the monkey over its own harness. Construct it and call run() once: the counters,
// digest and visited entries are gathered over the object's life and are not reset.
class Monkey {
public:
    explicit Monkey(const Options& o)
        : o_(o), rng_(o.seed), h_(o.window, o.seed), entries_(o.entries.empty() ? gameEntries() : o.entries) {
        // entryLayer_ runs parallel to entries_: the same index names the layer that the entry led
        // to. An empty string means the entry has not been visited yet.
        entryLayer_.resize(entries_.size());
        report_.seed = o.seed;
        // The replay line is built before the game starts and copied into the global g_replay, so
        // a crash at any later moment can print it. Entry names are put in quotes because they
        // contain spaces; the option parser strips quotes that reach it.
        std::ostringstream r;
        r << "monkey --seed " << o.seed << " --events " << o.eventsPerScreen << " --window "
          << int(o.window.width) << "x" << int(o.window.height);
        if (!o.entries.empty()) {
            r << " --only ";
            for (size_t i = 0; i < o.entries.size(); ++i) r << (i ? "," : "") << '"' << o.entries[i].name << '"';
        }
        report_.replay = r.str();
        std::snprintf(g_replay, sizeof g_replay, "replay: %s", report_.replay.c_str());
        installCrashReport();
    }

    Report run() {
        if (o_.log) *o_.log << "monkey: seed " << o_.seed << ", " << o_.eventsPerScreen << " events a screen, window "
                            << o_.window.width << "x" << o_.window.height << "\n  replay: " << report_.replay << "\n";
        // setUp must run before launch() so that its asset folder and cache changes apply to the
        // first screen. The afterFrame() call registers that screen, giving name_ and the node cap
        // real values before tour() reads them.
        try {
            if (o_.setUp) o_.setUp();
            h_.launch();
            afterFrame();
            tour();
        } catch (const Stop&) {
        }
        // Releases fingers that a fault left down. With false it sends no events and runs no
        // frames, so the digest and count stay as they were at the fault, and no check can throw
        // Stop here, outside the try block.
        liftAll(false);
        report_.events = events_;
        report_.simulatedSeconds = now();
        report_.digest = digest_;
        if (o_.log) *o_.log << report_.summary();
        return report_;
    }

private:
    // ------------------------------------------------------------ state
    double now() const { return wok::Director::instance().getTotalTime(); }
    Node* layer() const { return h_.currentLayer(); }
    recipe::RecipeScene* recipeScene() const { return dynamic_cast<recipe::RecipeScene*>(layer()); }
    bool touchOn() const {
        // A layer that is not a GameLayer, or no layer at all, has no touch switch to ask and
        // counts as on, so no lock time is measured there.
        auto* screen = dynamic_cast<GameLayer*>(layer());
        return !screen || screen->isTouchEnabled();
    }
    int step() const {
        auto* r = recipeScene();
        return r ? r->stepIndex : 0;
    }
    ScreenStats& stats() { return report_.screens[name_]; }

    long budgetOf(const std::string& name) const {
        if (name == "LoadingScreen") return 1L << 40;  // it leaves by itself after 2.5 s
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entryLayer_[i] == name) return o_.eventsPerScreen;
        // With a chosen list of entries, other screens get no events of their own: wantsEvents()
        // is false on them and the tour only passes through.
        if (o_.onlyEntries) return 0;
        return o_.eventsPerScreen;  // title, picker, and screens reached by play
    }
    long spent(const std::string& name) const {
        // Looks up with find() rather than stats(), because operator[] would add a row to the
        // report for a screen that has not been visited.
        auto it = report_.screens.find(name);
        return it == report_.screens.end() ? 0 : it->second.events;
    }
    bool wantsEvents() const { return spent(name_) < budgetOf(name_); }

    // ------------------------------------------------------------ checks
    void record(const std::string& text) {
        // snprintf cuts a long text to 159 characters and ends it with a zero, so printRing() can
        // rely on strlen() for each slot it reads.
        std::snprintf(g_ring[g_ringNext % kRing], sizeof g_ring[0], "#%ld %s [%s step %d, t %.2f]", events_,
                      text.c_str(), name_.c_str(), step(), now());
        ++g_ringNext;
        if (o_.log && (o_.trace || (o_.traceFrom >= 0 && events_ >= o_.traceFrom)))
            *o_.log << g_ring[(g_ringNext - 1) % kRing] << "\n";
    }

    void mix(uint64_t v) {
        // XOR followed by a multiplication makes the digest depend on order as well as content:
        // the same values mixed in another order give another result. Two runs can be compared by
        // this one number.
        digest_ ^= v;
        digest_ *= 0x100000001b3ull;
    }

    // Does not return. It copies the ring into the report, tells the callback and the log, and
    // then throws Stop. Callers count on that: the code after a call to fault() is not written to
    // cope with the failed state.
    void fault(const std::string& what) {
        Fault f;
        f.event = events_;
        f.screen = name_;
        f.step = step();
        f.what = what;
        long first = g_ringNext > kRing ? g_ringNext - kRing : 0;
        for (long i = first; i < g_ringNext; ++i) f.lastEvents.push_back(g_ring[i % kRing]);
        report_.faults.push_back(f);
        if (o_.onFault) o_.onFault(f);
        if (o_.log) {
            *o_.log << "monkey: FAULT after event " << f.event << " on " << f.screen << " (step " << f.step
                    << "): " << what << "\n  last events:\n";
            for (auto& e : f.lastEvents) *o_.log << "    " << e << "\n";
            *o_.log << "  replay: " << report_.replay << " --trace-from " << std::max(0L, f.event - 200) << "\n";
        }
        throw Stop{};
    }

    // After every frame: scene switches, the touch lock, the node count.
    void afterFrame() {
        wok::Scene* scene = wok::Director::instance().getRunningScene();
        // Both pointers are compared, since the layer can change while the running scene stays the
        // same. The switch is handled before the checks below, so they use the new screen's name,
        // statistics and node cap.
        if (scene != scene_ || layer() != layerPtr_) onSwitch(scene);
        double t = now();
        if (!touchOn()) {
            // A negative lockStart_ means touch was on at the last frame. Touch that goes off at
            // 12.0 s and is still off at 15.5 s gives a lock of 3.5 s. onSwitch() also resets the
            // start, so one lock is not counted across two screens.
            if (lockStart_ < 0) lockStart_ = t;
            float lock = float(t - lockStart_);
            if (lock > stats().longestLock) {
                stats().longestLock = lock;
                stats().longestLockStep = lockStep_;
            }
            if (lock > o_.lockBound) {
                char buf[160];
                std::snprintf(buf, sizeof buf, "touch has been off for %.1f s (bound %.0f s) since step %d", lock,
                              o_.lockBound, lockStep_);
                fault(buf);
            }
        } else {
            lockStart_ = -1;
            // Follows the step while touch is on and stands still during a lock, so a report names
            // the step in which the lock began, even if the game has moved on since.
            lockStep_ = step();
        }
        size_t nodes = scene ? scene->countSubtree() : 0;
        if (nodes > stats().mostNodes) stats().mostNodes = nodes;
        if (nodes > nodeCap_) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "the scene grew from %zu to %zu nodes", firstNodes_, nodes);
            fault(buf);
        }
    }

    void onSwitch(wok::Scene* scene) {
        scene_ = scene;
        layerPtr_ = layer();
        // The name must be set before stats() is used, because stats() files its numbers under
        // name_. An empty name is replaced so that such a screen gets a readable row of its own.
        name_ = h_.currentLayerName();
        if (name_.empty()) name_ = scene ? "(empty scene)" : "(no scene)";
        stats().visits++;
        navTries_ = 0;
        lockStart_ = -1;
        lockStep_ = step();
        firstNodes_ = scene ? scene->countSubtree() : 0;
        // A small scene gets the fixed slack and a large one the factor: 100 nodes at first allow
        // 2100, while 1000 nodes allow 4000.
        nodeCap_ = std::max(firstNodes_ * 4, firstNodes_ + kNodeSlack);
        mix(std::hash<std::string>{}(name_));

        // Which entry led here: only a deliberate icon tap or switch tells (a
        // random burst can turn the page between an icon tap and its switch).
        int entry = pendingEntry_;
        pendingEntry_ = -1;
        if (entry >= 0 && (name_ == "LevelScreen" || name_ == "MainMenu")) entry = -1;
        if (entry >= 0 && entryLayer_[size_t(entry)].empty()) {
            entryLayer_[size_t(entry)] = name_;
            report_.entriesVisited.push_back(entries_[size_t(entry)].name);
        }

        // Listeners belong to the screen on show; more after each switch is a leak.
        size_t listeners = wok::TouchDispatcher::instance().listenerCount();
        // emplace() leaves an existing value alone, so later visits are compared with the first
        // one and a slow leak adds up until it shows. If the first visit had 5 listeners, 7 still
        // pass and 8 are a fault.
        auto [it, fresh] = listenersOn_.emplace(name_, listeners);
        if (!fresh && listeners > it->second + 2) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%zu touch listeners on %s, %zu the first time", listeners,
                          name_.c_str(), it->second);
            fault(buf);
        }
        if (o_.log && o_.trace) *o_.log << "monkey: now on " << name_ << " (scene " << scene << ", frame " << wok::Director::instance().getFrameCount() << ")\n";
    }

    // Bookkeeping of one event; frame: run one 1/60 s frame after it.
    void sent(const std::string& what, uint64_t code, bool frame) {
        // Tested before counting, so stopAt 500 lets events 1 to 500 be logged and faults on the
        // next one. For touches, the dispatcher has already received that next touch by then.
        if (events_ == o_.stopAt) fault("stopped at event " + std::to_string(events_) + ", as asked");
        ++events_;
        stats().events++;
        mix(code);
        record(what);
        if (auto* r = recipeScene()) stats().steps.insert(r->stepIndex);
        if (frame) oneFrame();
        // Puts the step in the upper 32 bits and the node count in the lower: step 3 with 120
        // nodes is 3 << 32 | 120. This ties the digest to how the game reacted and not just to
        // what was sent.
        mix(uint64_t(step()) << 32 | (scene_ ? scene_->countSubtree() : 0));
        // The recordings grow with every sound and host call; a long run keeps only a window.
        if ((events_ & 8191) == 0) {
            h_.audio().clear();
            h_.hostCalls().clear();
            h_.switches().clear();
        }
    }

    void oneFrame() {
        h_.frame(kFrame);
        afterFrame();
    }

    // ------------------------------------------------------------ events
    static uint64_t code(int kind, int id, Vec2 p) {
        // Coordinates are taken in eighths of a unit, so (10, 5) becomes 80 and 40. A negative one
        // wraps to a large 32-bit number whose bits overlap other fields; XOR allows that, as the
        // value is only mixed into the digest and not taken apart again.
        return uint64_t(kind) << 56 ^ uint64_t(id) << 48 ^ uint64_t(uint32_t(std::lround(p.x * 8))) << 20 ^
               uint64_t(uint32_t(std::lround(p.y * 8)));
    }
    static std::string where(Vec2 p) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
        return buf;
    }

    void down(int id, Vec2 p, bool frame = true) {
        // The dispatcher gets the touch first, then fingers_ is updated, and sent() comes last
        // because it may run a frame and throw. With frame false, several touches fall into the
        // same frame.
        wok::TouchDispatcher::instance().touchesBegan({{id, p}});
        fingers_[id] = p;
        sent("down f" + std::to_string(id) + " " + where(p), code(1, id, p), frame);
    }
    void move(int id, Vec2 p, bool frame = true) {
        wok::TouchDispatcher::instance().touchesMoved({{id, p}});
        // A move of a finger that is not down is sent but not remembered; otherwise odd()'s stray
        // move would leave a finger that liftAll() believes is held.
        if (fingers_.count(id)) fingers_[id] = p;
        sent("move f" + std::to_string(id) + " " + where(p), code(2, id, p), frame);
    }
    void up(int id, Vec2 p, bool frame = true) {
        wok::TouchDispatcher::instance().touchesEnded({{id, p}});
        fingers_.erase(id);
        sent("up f" + std::to_string(id) + " " + where(p), code(3, id, p), frame);
    }
    void cancelAll() {
        std::vector<std::pair<int, Vec2>> all(fingers_.begin(), fingers_.end());
        if (all.empty()) all.push_back({0, randomPoint()});
        wok::TouchDispatcher::instance().touchesCancelled(all);
        fingers_.clear();
        sent("cancel " + std::to_string(all.size()) + " fingers", code(4, int(all.size()), {}), true);
    }
    // Lets time pass in 1/60 s frames; one event.
    void wait(float seconds) {
        // Recorded before the frames run, so a crash in the middle of the wait shows the wait as
        // the last event. 0.5 s gives 30 frames, and a time that rounds to 0 still gives one.
        sent("wait " + std::to_string(seconds) + " s", code(5, 0, {seconds, 0}), false);
        int frames = std::max(1, int(std::lround(seconds * 60)));
        for (int i = 0; i < frames; ++i) oneFrame();
    }
    void longFrame(float dt) {
        sent("one frame of " + std::to_string(dt) + " s", code(6, 0, {dt, 0}), false);
        // The whole time passes in one update: 2 s here is a single step, where wait(2) would make
        // 120. This tries timers and actions that must get over a sudden long gap.
        h_.frame(dt);
        afterFrame();
    }
    void liftAll(bool frame = true) {
        while (!fingers_.empty()) {
            // The pair is copied and the loop starts again from begin() each time, because up()
            // erases the entry and would leave a reference or iterator dangling.
            auto [id, p] = *fingers_.begin();
            if (frame) {
                up(id, p);
            } else {
                wok::TouchDispatcher::instance().touchesEnded({{id, p}});
                fingers_.erase(id);
            }
        }
    }
    int freeFinger() {
        // Returns the lowest free finger from 0 to 4, or -1 when all are held. Gestures answer -1
        // by lifting everything, so fingers left resting cannot block input for good.
        for (int i = 0; i < kFingers; ++i)
            if (!fingers_.count(i)) return i;
        return -1;
    }

    // ------------------------------------------------------------ where to touch
    Vec2 randomPoint() {
        float w = o_.window.width, hgt = o_.window.height;
        if (rng_.chance(0.05)) return {rng_.range(-30, w + 30), rng_.range(-30, hgt + 30)};  // past the edge
        Vec2 p{rng_.range(0, w), rng_.range(0, hgt)};
        // Mostly keep off the way out, so a visit gets deep into the dish.
        if (Node* back = backControl(); back && rng_.chance(0.9)) {
            Vec2 c = h_.viewPointOf(back);
            wok::Rect box = back->getBoundingBox();
            // The area kept clear reaches one full box width and height from the centre on each
            // side. A point inside it keeps its y but gets a new x in the right 70 % of the
            // window: from 340.8 to 1136 for a width of 1136.
            if (std::fabs(p.x - c.x) < box.size.width && std::fabs(p.y - c.y) < box.size.height)
                p = {rng_.range(w * 0.3f, w), p.y};
        }
        return p;
    }
    Node* backControl() const {
        auto* r = recipeScene();
        if (!r) return nullptr;
        if (auto* p = dynamic_cast<recipe::PlaceholderScene*>(r)) return p->backControl;
        return r->backButton;
    }

    // Nodes a touch could mean: on show, with a size, centre inside the window.
    const std::vector<Node*>& targets() {
        // A list holds for one event count and one scene; an event raises events_, so the next
        // call walks the tree again. These are raw pointers and a frame may free their nodes, so
        // the node drag and the stir work out their points before the first touch.
        if (targetsAt_ == events_ && targetsScene_ == scene_) return targets_;
        targets_.clear();
        targetsAt_ = events_;
        targetsScene_ = scene_;
        if (scene_) collect(scene_, true);
        return targets_;
    }
    void collect(Node* n, bool shown) {
        shown = shown && n->isVisible();
        // The scene root has no parent and is left out, as is the game layer itself. Hiding passes
        // down through shown, so children of a hidden node count as hidden too. The back control
        // gets in one time in twenty, which keeps visits from ending early.
        if (n->getParent() && n->getContentSize().width > 0 && n->getContentSize().height > 0 &&
            (shown || rng_.chance(0.1))) {  // hidden probes and drop targets now and then
            Vec2 v = h_.viewPointOf(n);
            bool back = n == backControl();
            if (v.x >= 0 && v.y >= 0 && v.x <= o_.window.width && v.y <= o_.window.height && n != layerPtr_ &&
                !(back && !rng_.chance(0.05)))
                targets_.push_back(n);
        }
        for (Node* c : n->getChildren()) collect(c, shown);
    }
    // A point inside the node's box, within `spread` of its half sizes from the centre.
    Vec2 pointOn(Node* n, float spread = 0.35f) { return play::PointOn(h_, n, spread, rng_); }
    Vec2 somewhere() {
        const auto& t = targets();
        // About 7 touches in 10 aim at a listed node and the rest go to a random point. When the
        // list is empty, the random point is used without drawing the chance.
        if (!t.empty() && rng_.chance(0.7)) return pointOn(t[size_t(rng_.below(int(t.size())))]);
        return randomPoint();
    }

    // ------------------------------------------------------------ gestures
    void tap(Vec2 p) {
        int f = freeFinger();
        if (f < 0) return liftAll();
        down(f, p);
        up(f, p);
    }
    void tapNode(Node* n) {
        if (n) tap(h_.viewPointOf(n));
    }
    void longPress() {
        int f = freeFinger();
        if (f < 0) return liftAll();
        Vec2 p = somewhere();
        down(f, p);
        wait(rng_.range(0.3f, 2.5f));
        up(f, p);
    }
    void dragAlong(const std::vector<Vec2>& pts, int movesPerLeg, bool lift = true) {
        int f = freeFinger();
        if (f < 0 || pts.empty()) return liftAll();
        down(f, pts[0]);
        for (size_t k = 1; k < pts.size(); ++k)
            for (int i = 1; i <= movesPerLeg; ++i) {
                // t ends at exactly 1, so each corner of the path is touched: a leg from x 0 to
                // 100 with 4 moves goes through 25, 50, 75 and 100. With lift false the finger
                // stays in fingers_ and later gestures use another one.
                float t = float(i) / float(movesPerLeg);
                move(f, {pts[k - 1].x + (pts[k].x - pts[k - 1].x) * t, pts[k - 1].y + (pts[k].y - pts[k - 1].y) * t});
            }
        if (lift) up(f, pts.back());
    }
    void dragNodeToNode() {
        const auto& t = targets();
        if (t.size() < 2) return dragRandom();
        Node* a = t[size_t(rng_.below(int(t.size())))];
        Node* b = t[size_t(rng_.below(int(t.size())))];
        // Both points are fixed before the drag starts, since the frames run during it may move or
        // remove the nodes. a and b can be the same node, which makes a short drag within one
        // object.
        Vec2 from = pointOn(a), to = rng_.chance(0.8) ? pointOn(b) : randomPoint();
        std::vector<Vec2> path{from};
        if (rng_.chance(0.3)) path.push_back({(from.x + to.x) / 2 + rng_.range(-150, 150), (from.y + to.y) / 2 + rng_.range(-150, 150)});
        path.push_back(to);
        dragAlong(path, rng_.between(6, 40));
    }
    void dragRandom() {
        std::vector<Vec2> path;
        int legs = rng_.between(1, 5);
        for (int i = 0; i <= legs; ++i) path.push_back(i == 0 ? somewhere() : randomPoint());
        dragAlong(path, rng_.between(2, 20), !rng_.chance(0.05));
    }
    // Round and round over a node, as a child stirs a pan.
    void stir() {
        const auto& t = targets();
        Vec2 c = t.empty() ? randomPoint() : h_.viewPointOf(t[size_t(rng_.below(int(t.size())))]);
        float r = rng_.range(20, 160), turns = rng_.range(0.5f, 4), a0 = rng_.range(0, 6.283f);
        // Sixteen segments make one turn, 22.5 degrees each: 2 turns give 32 segments and 33
        // points. At least half a turn is drawn, so n is 8 or more and the division below cannot
        // be by zero.
        int n = int(turns * 16);
        std::vector<Vec2> path;
        for (int i = 0; i <= n; ++i) {
            float a = a0 + 6.283f * turns * float(i) / float(n);
            path.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        dragAlong(path, rng_.between(1, 3));
    }
    // Two to five fingers: down (some in the same frame), wander, up in any order.
    void multiFinger() {
        int n = rng_.between(2, kFingers);
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) {
            int f = freeFinger();
            if (f < 0) break;
            // When the draw is false no frame runs, so the next finger lands in the same frame.
            // Resting fingers from an earlier gesture can leave fewer free ones than n, and the
            // loop then stops early.
            down(f, somewhere(), rng_.chance(0.5));
            ids.push_back(f);
        }
        int moves = rng_.between(0, 30);
        for (int i = 0; i < moves && !ids.empty(); ++i) {
            int f = ids[size_t(rng_.below(int(ids.size())))];
            Vec2 p = fingers_.count(f) ? fingers_[f] : randomPoint();
            move(f, {p.x + rng_.range(-60, 60), p.y + rng_.range(-60, 60)}, rng_.chance(0.7));
            if (rng_.chance(0.1) && fingers_.count(f)) {  // one lifts and touches again
                up(f, fingers_[f], false);
                down(f, somewhere(), false);
            }
        }
        // A resting palm: now and then one finger stays down for later gestures.
        if (ids.size() > 1 && rng_.chance(0.15)) ids.pop_back();
        while (!ids.empty()) {
            size_t k = size_t(rng_.below(int(ids.size())));
            int f = ids[k];
            ids.erase(ids.begin() + long(k));
            if (fingers_.count(f)) up(f, fingers_[f], rng_.chance(0.6));
        }
    }
    // Many touches inside one frame or a few.
    void burst() {
        int n = rng_.between(4, 30);
        for (int i = 0; i < n; ++i) {
            int f = freeFinger();
            if (f < 0) {
                liftAll();
                continue;
            }
            Vec2 p = somewhere();
            bool frame = rng_.chance(0.25);
            down(f, p, false);
            if (rng_.chance(0.3)) move(f, {p.x + rng_.range(-40, 40), p.y + rng_.range(-40, 40)}, false);
            up(f, p, frame);
        }
        // Most touches above are sent without a frame, so this one lets the game work through the
        // end of the burst before the next gesture begins.
        oneFrame();
    }
    // Orders of touches a host should not send, and cancels.
    void odd() {
        // Fingers 6 and 7 lie outside the 0 to 4 that freeFinger() hands out, so a stray up or
        // move cannot disturb a finger that is really down.
        switch (rng_.below(5)) {
            case 0: up(7, randomPoint()); break;                      // up without a down
            case 1: move(6, somewhere()); break;                      // move without a down
            case 2: {                                                 // a second down of a finger
                int f = fingers_.empty() ? 0 : fingers_.begin()->first;
                down(f, somewhere());
                down(f, somewhere());
                break;
            }
            case 3: {
                if (fingers_.empty()) down(0, somewhere());
                cancelAll();
                break;
            }
            default: {                                                // all fingers in one call
                std::vector<std::pair<int, Vec2>> pts;
                for (int i = 0; i < kFingers; ++i) pts.push_back({i, somewhere()});
                wok::TouchDispatcher::instance().touchesBegan(pts);
                for (auto& [id, p] : pts) fingers_[id] = p;
                sent("down all five fingers", code(7, 5, pts[0].second), true);
                wok::TouchDispatcher::instance().touchesEnded(pts);
                fingers_.clear();
                sent("up all five fingers", code(8, 5, pts[0].second), true);
            }
        }
    }
    // The app goes to the background for a while and comes back.
    void pauseResume() {
        // Fingers are lifted first so that no touch spans the pause. Between 1 and 90 frames, at
        // most 1.5 s, then run in the background state with the usual checks after each.
        liftAll();
        app_.applicationDidEnterBackground();
        sent("pause", code(9, 0, {}), false);
        for (int i = rng_.between(1, 90); i > 0; --i) oneFrame();
        app_.applicationWillEnterForeground();
        sent("resume", code(10, 0, {}), true);
    }
    // The recipe drop-down's buttons; back leaves the scene.
    void menuButton() {
        auto* r = recipeScene();
        if (!r) return tap(somewhere());
        wok::Sprite* pick[] = {r->settingsButton, r->settingsButton, r->musicButton, r->likeButton,
                               r->shareButton, r->backButton};
        // Back has a chance of 3 %. Otherwise k is 0 to 4, and since settingsButton stands twice
        // it comes up twice as often as each of the other three. A button that is null is replaced
        // by a tap somewhere.
        int k = rng_.chance(0.03) ? 5 : rng_.below(5);  // back seldom: a visit should get deep into the dish
        if (pick[k]) tapNode(pick[k]);
        else tap(somewhere());
    }

    // ------------------------------------------------------------ purposeful moves
    // The player's touches are the monkey's own events, counted and checked.
    struct Hands : play::Hands {
        // Since these calls go through the monkey, a check can throw Stop in the middle of a
        // search; it then passes up through the player to run().
        Monkey& m;
        explicit Hands(Monkey& mk) : m(mk) {}
        void down(int f, Vec2 v) override { m.down(f, v); }
        void move(int f, Vec2 v) override { m.move(f, v); }
        void up(int f, Vec2 v) override { m.up(f, v); }
        void frame() override { m.oneFrame(); }
    };

    // Searches for the move that completes the current step (the shared player's way).
    void seekProgress() {
        auto* r = recipeScene();
        if (!r || dynamic_cast<recipe::PlaceholderScene*>(r)) return;
        ScreenStats& st = stats();
        st.searches++;
        // The step and scene are noted before the search, because the search may change the step
        // or free the scene that r points to.
        const int start = r->stepIndex;
        wok::Scene* const scene = scene_;
        liftAll();
        const long began = events_;
        // A search may take many events, but never the rest of the tour's: half what is left at most.
        if (player_.advance(std::min(o_.seekEvents, std::max(1L, (tourCap() - events_) / 2)))) {
            st.searchesFound++;
            // A search that left the screen (a touch that met the open drop-down's back button)
            // did not complete the step: a last step never completes.
            if (scene_ != scene) return;
            // A step is held against its own history in both directions: solved now but stuck
            // earlier, or stuck now but solved earlier, is a fault when seekFaults is set. A step
            // that no search ever solved is only listed in the summary.
            st.solved.insert(start);
            if (auto it = stuckAt_.find({name_, start}); o_.seekFaults && it != stuckAt_.end())
                fault("step " + std::to_string(start) + " completes on this visit, but no move completed it on an "
                      "earlier one: replay to event " + std::to_string(it->second) + " to see it stuck");
            return;
        }
        // Only a search that tried all its moves on the same scene says anything about the step.
        // One cut short by its event limit is dropped without a verdict.
        if (!player_.exhausted() || scene_ != scene) return;
        st.unsolved.insert(start);
        // emplace() keeps the first event at which this step was found stuck, so the replay hint
        // leads to the earliest case.
        stuckAt_.emplace(std::make_pair(name_, start), began);
        leaveSoon_ = true;  // come back to a fresh scene later
        if (o_.seekFaults && st.solved.count(start))
            fault("no move completes step " + std::to_string(start) + " any more (waiting, the tutorial hand's path, "
                  "taps on every object, drags from every object onto every other, stirring: all tried), though "
                  "a search completed it before");
    }

    void randomGesture() {
        if (recipeScene() && rng_.chance(o_.seekChance)) return seekProgress();
        bool locked = !touchOn();
        bool inRecipe = recipeScene() != nullptr;
        struct W { double w; int g; };
        const W table[] = {
            {22, 0}, {5, 1}, {16, 2}, {8, 3}, {6, 4}, {8, 5}, {locked ? 16.0 : 5.0, 6},
            {10, 7}, {2, 8}, {1, 9}, {inRecipe ? 5.0 : 0.0, 10}, {2, 11}, {0.3, 12},
        };
        // The weights need not sum to 100. In a recipe with touch on they make 90.3, and a draw of
        // 30 passes the tap (22) and the long press (5) and lands with 3 left in the node drag.
        // Bursts weigh 16 instead of 5 while touch is locked.
        double total = 0;
        for (auto& w : table) total += w.w;
        double x = rng_.unit() * total;
        int g = 0;
        for (auto& w : table) {
            if (x < w.w) { g = w.g; break; }
            x -= w.w;
        }
        switch (g) {
            case 0: tap(somewhere()); break;
            case 1: longPress(); break;
            case 2: dragNodeToNode(); break;
            case 3: dragRandom(); break;
            case 4: stir(); break;
            case 5: multiFinger(); break;
            case 6: burst(); break;
            case 7: wait(rng_.range(0.05f, 2.0f)); break;
            case 8: wait(rng_.range(3.0f, 12.0f)); break;
            case 9: longFrame(rng_.range(0.3f, 4.0f)); break;
            case 10: menuButton(); break;
            case 11: odd(); break;
            default: pauseResume(); break;
        }
        maybeQuiet();
    }

    // No touches for a while: the scene must settle and its node count stop growing.
    void maybeQuiet() {
        long s = spent(name_);
        // Whole division gives one quiet spell per quietEvery events on a screen: with 400,
        // nothing happens at 399 and one starts at 400. A value of 0 or less turns the check off.
        if (o_.quietEvery <= 0 || s / o_.quietEvery == lastQuiet_[name_]) return;
        lastQuiet_[name_] = s / o_.quietEvery;
        liftAll();
        wok::Scene* scene = scene_;
        size_t c[3], a[3];
        for (int k = 0; k < 3; ++k) {
            wait(k == 0 ? kQuietSettle : kQuietWindow);
            c[k] = scene_ ? scene_->countSubtree() : 0;
            a[k] = wok::ActionManager::instance().size();  // running actions: a forever-loop leak shows here
        }
        // The samples are taken after 10, 20 and 30 quiet seconds. The count must rise both times
        // and by more than 10 in all: 100, 105, 111 is a fault, while 100, 120, 120 has settled.
        // If the scene changed meanwhile, the numbers are not compared.
        auto grows = [](const size_t* v) { return v[2] > v[1] && v[1] > v[0] && v[2] - v[0] > kQuietGrowth; };
        if (scene_ == scene && (grows(c) || grows(a))) {
            char buf[200];
            std::snprintf(buf, sizeof buf,
                          "%s keeps growing with no touches: %zu, %zu, %zu nodes and %zu, %zu, %zu actions at 10 s "
                          "spacing",
                          grows(c) ? "node count" : "action count", c[0], c[1], c[2], a[0], a[1], a[2]);
            fault(buf);
        }
    }

    // ------------------------------------------------------------ the tour
    // Waits (frames) until touch is on, at most lockBound (the lock check fails first).
    void waitForTouch() {
        // The extra 60 frames go one second past the bound, so a lock that does not end is
        // reported by afterFrame() before this loop gives up.
        for (int i = 0; !touchOn() && i < int(o_.lockBound * 60) + 60; ++i) oneFrame();
    }
    void navTap(Node* n, const char* why) {
        // onSwitch() sets navTries_ back to 0, so this counts tries since the last switch: 12 are
        // allowed and the 13th is a fault. A null node is not tapped but still uses up a try.
        if (++navTries_ > kLeaveTries) fault(std::string("cannot leave the screen: ") + why + " did not work");
        liftAll();
        waitForTouch();
        if (n) tapNode(n);
        // The switch takes effect at the next frame; give screens time to react.
        wok::Scene* before = scene_;
        // Waits up to 120 frames, 2 s, and stops as soon as the scene changes. Without the wait,
        // the tour would tap again while the switch was still under way.
        for (int i = 0; i < 120 && scene_ == before; ++i) oneFrame();
        pendingEntry_ = -1;  // a tap that led nowhere names nothing later
    }

    // The next screen the tour wants: an entry not yet visited, else one with budget left.
    int goal() const {
        // Unvisited entries come first, so that each screen is seen once before any gets more
        // events. This order also means the second loop never looks up an empty layer name. -1
        // means nothing is left to do.
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entryLayer_[i].empty()) return int(i);
        for (size_t i = 0; i < entries_.size(); ++i)
            if (spent(entryLayer_[i]) < budgetOf(entryLayer_[i])) return int(i);
        return -1;
    }

    // The most events a tour may take before it counts as never ending.
    long tourCap() const { return o_.eventsPerScreen * long(entries_.size() + 3) * 3 + 100000; }

    void tour() {
        // With 1500 events a screen and 20 entries the cap is 1500 * 23 * 3 + 100000 = 203500.
        // Searches and navigation spend events too, so the cap lies well above the plain sum of
        // the budgets.
        const long cap = tourCap();
        while (events_ < cap) {
            if (name_ == "LoadingScreen") {
                if (rng_.chance(0.2)) wait(0.2f);
                else randomGesture();
                continue;
            }
            // A stuck search asks to leave the recipe; the wish is fulfilled once another kind of
            // screen is up. Clearing it sooner would send the monkey back to gestures in the stuck
            // scene.
            if (leaveSoon_ && !recipeScene()) leaveSoon_ = false;
            if (wantsEvents() && !leaveSoon_) {
                randomGesture();
                continue;
            }
            int g = goal();
            bool titleLeft = !o_.onlyEntries && spent("MainMenu") < budgetOf("MainMenu");
            // Every screen has had its events: the tour ends back on the picker or title.
            if (g < 0 && !titleLeft && !recipeScene()) return;
            // Moves one stage towards the goal and then returns to the loop, which decides anew,
            // since a tap may have led somewhere else. The title is the aim only when no entry is
            // left.
            navigate(g, titleLeft && g < 0);
        }
        fault("the tour did not end within " + std::to_string(cap) + " events");
    }

    void navigate(int g, bool toTitle) {
        if (auto* title = dynamic_cast<MainMenu*>(layer())) return navTap(title->playButton, "the play button");
        if (auto* picker = dynamic_cast<LevelScreen*>(layer())) {
            if (toTitle) return navTap(picker->backButton, "the picker's back button");
            // g is a valid index here: on the picker, a goal of -1 either ended the tour or came
            // with toTitle, which has already returned.
            const Entry& e = entries_[size_t(g)];
            if (e.page == 0) {
                liftAll();
                waitForTouch();
                if (++navTries_ > kLeaveTries) fault("switching to " + e.name + " did not work");
                // Set before the switch so that onSwitch() can credit this entry. The event is
                // sent without a frame, so no frame can use up the mark before go() is called.
                pendingEntry_ = g;
                sent("switch to " + e.name, code(11, g, {}), false);
                e.go();
                for (int i = 0; i < 3; ++i) oneFrame();
                pendingEntry_ = -1;
                return;
            }
            // NEXT is read as the page on show. One page is turned per call, and the tour loop
            // calls again until the numbers match and the icon can be tapped.
            if (NEXT < e.page) return navTap(picker->nextButton, "the next button");
            if (NEXT > e.page) return navTap(picker->prevButton, "the previous button");
            pendingEntry_ = g;
            return navTap(picker->iconOf(e.page), "the page's icon");
        }
        if (auto* r = recipeScene()) {
            // Leaving takes two calls: the first opens the drop-down through the settings button,
            // and the next, seeing isMenuOpen, taps the back button inside it.
            if (r->backButton && r->settingsButton) {
                if (!r->isMenuOpen) return navTap(r->settingsButton, "the settings button");
                return navTap(r->backButton, "the drop-down's back button");
            }
            if (auto* p = dynamic_cast<recipe::PlaceholderScene*>(r)) return navTap(p->backControl, "the back control");
            fault("a recipe scene without a back button");
        }
        // A screen the tour does not know: whatever it does, the monkey waits.
        wait(0.5f);
        // Each try is a wait of half a second, so 48 tries give such a screen about 24 s to leave
        // by itself before it counts as a fault.
        if (++navTries_ > kLeaveTries * 4) fault("an unknown screen that never leaves");
    }

    // A reference, not a copy: the options must outlive the monkey.
    const Options& o_;
    Rng rng_;
    test::Harness h_;
    // The order of these members matters, because C++ initialises them as declared: player_ is
    // built from h_ and hands_, so both must stand above it. Its seed differs from the monkey's
    // own.
    Hands hands_{*this};
    play::Player player_{h_, hands_, o_.seed ^ 0x5eed};
    AppDelegate app_;
    std::vector<Entry> entries_;
    std::vector<std::string> entryLayer_;  // layer name each entry led to (empty: not yet)
    Report report_;
    long events_ = 0;
    uint64_t digest_ = 0xcbf29ce484222325ull;

    wok::Scene* scene_ = nullptr;
    Node* layerPtr_ = nullptr;
    std::string name_ = "(no scene)";
    int pendingEntry_ = -1;
    bool leaveSoon_ = false;
    int navTries_ = 0;
    double lockStart_ = -1;
    int lockStep_ = 0;
    size_t firstNodes_ = 0, nodeCap_ = kNodeSlack;
    std::map<std::string, size_t> listenersOn_;
    std::map<std::string, long> lastQuiet_;
    std::map<std::pair<std::string, int>, long> stuckAt_;  // (screen, step) -> event where a search found no move
    std::map<int, Vec2> fingers_;

    std::vector<Node*> targets_;
    long targetsAt_ = -1;
    wok::Scene* targetsScene_ = nullptr;
};

}  // namespace

std::string Report::summary() const {
    std::ostringstream s;
    s << "monkey: seed " << seed << ": " << events << " events, " << screens.size() << " screens, "
      << long(simulatedSeconds) << " simulated s, " << faults.size() << " fault(s)\n";
    char line[200];
    std::snprintf(line, sizeof line, "  %-22s %6s %9s %14s %10s %6s %9s  %s\n", "screen", "visits", "events",
                  "longest lock", "most nodes", "steps", "searches", "unsolved at");
    s << line;
    for (auto& [name, st] : screens) {
        std::string unsolved;
        // Joins the steps with single spaces, so 2, 5 and 7 become "2 5 7".
        for (int v : st.unsolved) unsolved += (unsolved.empty() ? "" : " ") + std::to_string(v);
        char lock[32];
        // Shows the longest lock and the step it began in: 3.5 s since step 4 is printed as "3.5 s
        // @4".
        std::snprintf(lock, sizeof lock, "%.1f s @%d", st.longestLock, st.longestLockStep);
        std::snprintf(line, sizeof line, "  %-22s %6d %9ld %14s %10zu %6zu %4ld/%-4ld  %s\n", name.c_str(),
                      st.visits, st.events, lock, st.mostNodes, st.steps.size(), st.searchesFound, st.searches,
                      unsolved.c_str());
        s << line;
    }
    for (auto& f : faults)
        s << "  FAULT after event " << f.event << " on " << f.screen << " (step " << f.step << "): " << f.what << "\n";
    return s.str();
}

Report run(const Options& options) {
    // A new monkey for each call, so no counters or random state carry over from an earlier run in
    // the same process.
    Monkey m(options);
    return m.run();
}

namespace {
// Finds want anywhere in the entry name, whatever the case, so "noodles" selects NoodlesMasalo and
// also a page whose dish contains the word.
bool matches(const std::string& entry, const std::string& want) {
    auto low = [](std::string s) {
        // The cast is needed because tolower() is undefined for negative values, which a plain
        // char can hold for non-ASCII letters.
        for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return low(entry).find(low(want)) != std::string::npos;
}
}  // namespace

// Inside the namespace this is an ordinary function, monkey::main, and not the program's entry
// point by itself. It returns 0 for a run without faults, 1 for a run with faults and 2 for bad
// arguments.
int main(int argc, char** argv) {
    Options o;
    o.log = &std::cout;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "monkey: " << a << " needs a value\n";
                std::exit(2);
            }
            // i is captured by reference, so taking the value also moves the loop past it, and the
            // value is not read as an option.
            return argv[++i];
        };
        if (a == "--seed") o.seed = std::stoull(next());
        else if (a == "--events") o.eventsPerScreen = std::stol(next());
        else if (a == "--window") {
            std::string v = next();
            size_t x = v.find('x');
            // "1136x640" splits at index 4 into 1136 and 640.
            o.window = {std::stof(v.substr(0, x)), std::stof(v.substr(x + 1))};
        } else if (a == "--only") {
            std::string v = next();
            size_t start = 0;
            // For "noodles,soup" the commas are taken at 7 and then at the end, 12; start becomes
            // 13 and the loop ends. Empty names, as from a trailing comma, are dropped, since an
            // empty name would match every entry.
            while (start <= v.size()) {
                size_t comma = v.find(',', start);
                if (comma == std::string::npos) comma = v.size();
                std::string name = v.substr(start, comma - start);
                if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
                if (!name.empty()) only.push_back(name);
                start = comma + 1;
            }
        } else if (a == "--trace") o.trace = true;
        else if (a == "--trace-from") o.traceFrom = std::stol(next());
        else if (a == "--stop-at") o.stopAt = std::stol(next());
        else if (a == "--lock-bound") o.lockBound = std::stof(next());
        else if (a == "--quiet-every") o.quietEvery = std::stol(next());
        else if (a == "--seek") o.seekChance = std::stod(next());
        else {
            std::cerr << "usage: monkey [--seed N] [--events N] [--window WxH] [--only NAME[,NAME]] [--trace]\n"
                         "              [--trace-from N] [--stop-at N] [--lock-bound S] [--quiet-every N] [--seek P]\n";
            return 2;
        }
    }
    if (!only.empty()) {
        // The outer loop runs over the entries, so they keep the game's order whatever the order
        // on the command line, and the break adds an entry once even if two names match it.
        for (auto& e : gameEntries())
            for (auto& w : only)
                if (matches(e.name, w)) {
                    o.entries.push_back(e);
                    break;
                }
        if (o.entries.empty()) {
            std::cerr << "monkey: no screen matches --only\n";
            return 2;
        }
        // Makes budgetOf() give nothing to screens outside the list; filling entries alone would
        // still spend events on the title and the picker.
        o.onlyEntries = true;
    }
    Report r = run(o);
    return r.ok() ? 0 : 1;
}

}  // namespace monkey
