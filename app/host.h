// The desktop host of the game: options, the window or headless loop,
// screenshots, the script and the trace. main() is parseOptions + run.
#pragma once
#include <functional>
#include <ostream>
#include <string>

namespace app {

struct Options {
    int width = 1136, height = 640;   // the game's size in points (the window's at first)
    std::string assets;               // "" : assets/ beside the program, then ./assets
    bool headless = false;
    bool drawEveryFrame = false;      // headless: draw the frames nobody looks at too
    long frames = -1;                 // -1: until closed (window) or until the script is done (headless)
    std::string screenshot;           // PNG of the last frame, when the run ends
    std::string script;
    bool trace = false;
    bool help = false;
    std::string programDir;           // where the executable lives (for the default asset folder)
    std::function<void(long)> afterFrame;  // called with the frame's number after each frame (tests)
    std::function<void()> whilePaused;     // called on each turn of the window loop while paused (tests)
    bool fixedClock = false;               // a window on the headless clock and seed: a run replays (tests)
};

// False (with a message) on a bad argument.
bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error);
std::string helpText();
// Exit status: 0 done, 1 a screenshot could not be made, 2 bad setup
// (missing script file, no window), 3 the script had a bad line (nothing played).
int run(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace app
