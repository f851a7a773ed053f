// The touch monkey: plays the whole game from launch with random touches, as a
// child bashing the screen would, on the simulated clock, and checks after
// every event that the game is still sound.
//
//   monkey::Options o;            // seed 1, 2,000 events a screen, 1136 x 640
//   o.seed = 42;
//   monkey::Report r = monkey::run(o);
//   // r.faults empty; r.screens holds what each screen saw
//
// What it sends (one event = one touch phase of one finger, or one lapse of
// time): taps and long presses, on random points and on the nodes on show;
// drags along random paths, from one node onto another, and stirring circles;
// two to five fingers at once; bursts of many touches inside one frame, most
// of all while touch is switched off for an animation; touches the host never
// sends in that order (up without down, a second down, cancel); the recipe
// drop-down's buttons; waits, long frames, and a pause of the app.
//
// Where it goes: every screen there is. From launch through the loading and
// title screens into the picker; every dish on the picker's pages, entered by
// its icon and left by the drop-down's back button (the monkey knows the
// buttons from RecipeScene's fields, so a new recipe scene needs no new code);
// the second scenes of the two-scene recipes, which a child reaches only by
// finishing the first, are switched to as well (and reached by play when its
// search finishes the first). Each screen gets eventsPerScreen events (the
// loading screen only what fits in its 2.5 s).
//
// Now and then, in a recipe scene, it searches on purpose for the move that
// completes the current step (the shared player of tests/play/: the tutorial
// hand's path, taps, taps over each object, drags from each object onto each
// other with a spiral, waiting), so its bashing reaches every step of a dish;
// when no move completes the step it leaves and comes back to a fresh scene.
//
// What it checks, after every event:
//   - no crash (and, in the sanitizer build, no memory or undefined-behaviour fault);
//   - touch lock: while a screen runs, its touch listener is never off for
//     longer than lockBound simulated seconds (see kLockBound);
//   - node count: the running scene's node count stays under a bound, and
//     during a quiet spell (no touches, 30 s) it and the number of running
//     actions stop growing;
//   - the screen can be left when the monkey wants to go (within kLeaveTries tries);
//   - touch listeners do not pile up from screen to screen;
//   - a step that a search completed once can be completed again: no touches
//     leave a step that can no longer be done (see Options::seekFaults).
// Everything is seeded: the same Options replay the same events exactly. A
// fault stops the run and is reported with the event number, the screen, the
// step, the last events sent and the command line that replays it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace monkey {

// Longest time touch may stay off in one go. The longest timed lock of the
// recipe steps is 15 s (the Manchurian's balls fry for 15 s with touch off,
// twice); 10 s of margin covers a drop-down move and a long frame on top,
// and a slower step of a scene to come.
constexpr float kLockBound = 25.0f;

// A way into a screen that the tour plans for.
struct Entry {
    std::string name;          // for the report: "page 3: Manchurian", "NoodlesMasalo"
    int page = 0;              // the picker page whose icon opens it; 0: switched to directly
    std::function<void()> go;  // the switch (used when page is 0)
};

// The game's ways in: the picker's eight pages, then the second scenes.
std::vector<Entry> gameEntries();

struct Fault {
    long event = 0;       // number of the event after which it was seen
    std::string screen;   // layer class name
    int step = 0;         // the recipe scene's stepIndex (0 elsewhere)
    std::string what;
    std::vector<std::string> lastEvents;
};

struct Options {
    uint64_t seed = 1;
    long eventsPerScreen = 2000;
    wok::Size window{1136, 640};
    float lockBound = kLockBound;
    long quietEvery = 2500;       // events between quiet spells (node growth check)
    // In a recipe scene, the chance per gesture of a purposeful search for the
    // move that completes the step (so bashing reaches every step, not only
    // the first ones), and the most moves one search tries.
    double seekChance = 0.06;
    long seekEvents = 400000;
    // A step that a search completed once and later finds no move for (or
    // the other way round, on a fresh visit) is a fault: the monkey's touches
    // left a step that can no longer be completed. (A step no search ever
    // completes is the end of the dish, or beyond the search: reported only.)
    bool seekFaults = true;
    // Entries to spend the budget on; empty: gameEntries(). Other screens on
    // the way are only passed through (shell screens too, when this is set).
    std::vector<Entry> entries;
    bool onlyEntries = false;     // true: the title and picker get no budget of their own
    std::function<void()> setUp;  // runs after the engine is reset, before launch (e.g. another asset folder)
    std::function<void(const Fault&)> onFault;  // runs at a fault with the game still standing (to look at it)
    bool trace = false;           // print every event
    long traceFrom = -1;          // print events from this number on (replaying a fault)
    long stopAt = -1;             // stop with a fault at this event (to look at the game there, with onFault)
    std::ostream* log = nullptr;  // progress and faults (null: quiet)
};


struct ScreenStats {
    long events = 0;
    int visits = 0;
    float longestLock = 0;   // simulated seconds
    int longestLockStep = 0; // the step it began at
    size_t mostNodes = 0;
    std::set<int> steps;     // stepIndex values seen (recipe scenes)
    long searches = 0;       // purposeful searches for the step's move
    long searchesFound = 0;  // ... that completed a step
    std::set<int> unsolved;  // steps where a search found no move
    std::set<int> solved;    // steps a search completed
};

struct Report {
    uint64_t seed = 0;
    long events = 0;
    double simulatedSeconds = 0;
    std::map<std::string, ScreenStats> screens;  // by layer class name
    std::vector<std::string> entriesVisited;     // Entry::name, in order of first visit
    std::vector<Fault> faults;
    uint64_t digest = 0;  // of every event sent and the states seen: equal runs, equal digest
    std::string replay;   // the command line that replays this run

    bool ok() const { return faults.empty(); }
    std::string summary() const;
};

Report run(const Options& options);

// Command-line front end (the monkey program): --seed N --events N
// --window WxH --only NAME[,NAME] --trace --trace-from N --stop-at N --lock-bound S
// --quiet-every N --seek P.
int main(int argc, char** argv);

}  // namespace monkey
