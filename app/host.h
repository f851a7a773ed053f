// The desktop host of the game: options, the window or headless loop,
// screenshots, the script and the trace. main() is parseOptions + run.
#pragma once
#include <ostream>
#include <string>

namespace app {

struct Options {
    int width = 1136, height = 640;
    std::string assets;      // "" : assets/ beside the program, then ./assets
    bool headless = false;
    long frames = -1;        // -1: until closed (window) or until the script is done (headless)
    std::string screenshot;  // PNG of the last frame (frame N with --frames N)
    std::string script;
    bool trace = false;
    bool help = false;
    std::string programDir;  // where the executable lives (for the default asset folder)
};

// False (with a message) on a bad argument.
bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error);
std::string helpText();
// Exit status: 0 done, 1 a screenshot could not be made, 2 bad setup
// (missing script file, no window), 3 the script had a bad line.
int run(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace app
