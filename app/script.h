// Touch scripts of the desktop program.
//
// A script is one command a line, points in the game's view points with the origin
// at the top left (as a finger gives them):
//   tap X Y                      finger down, one frame, finger up
//   drag X1 Y1 X2 Y2 SECONDS     down at the first point, moves along the
//                                line in 1/60 s steps for SECONDS, up at the end
//   down X Y | move X Y | up X Y one phase of a finger's path, then one frame
//                                (any path: a recorded play, a stir)
//   wait SECONDS                 let the game run
//   shot FILE.png                picture of the game as the commands before
//                                it left it (before anything after it)
// Blank lines and lines starting with '#' are skipped. The host checks the
// whole script first: a bad line stops the program before anything plays.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace app {

struct ScriptCommand {
    enum Kind { Tap, Drag, Wait, Shot, Down, Move, Up } kind = Wait;
    int line = 0;
    wok::Vec2 a, b;
    float seconds = 0;
    std::string file;
};

struct Script {
    std::vector<ScriptCommand> commands;  // those before the first bad line
    int badLine = 0;                      // 0: none
    std::string error;                    // "line N: what is wrong"
};

Script parseScript(const std::string& text);

// Plays a script frame by frame: call tick(dt) once before each frame of dt.
// Only the commands before a bad line are played.
class ScriptRunner {
public:
    struct Hooks {
        // Touch phases, in view points (default: the engine's touch dispatcher).
        std::function<void(int phase, int finger, wok::Vec2 view)> touch;  // 0 began 1 moved 2 ended
        // A picture of the game as it stands, taken before tick() goes on.
        std::function<void(const std::string& file)> shot;
    };
    static constexpr int kFinger = 7;  // apart from the mouse (0) and real fingers

    ScriptRunner(Script s, Hooks h);
    void tick(float dt);
    bool finished() const { return next_ >= items_.size(); }

private:
    struct Item {
        enum Kind { Touch, Break, Wait, Shot } kind;
        explicit Item(Kind k) : kind(k) {}
        int phase = 0;
        wok::Vec2 p;
        double seconds = 0;
        std::string file;
    };
    Script script_;
    Hooks hooks_;
    std::vector<Item> items_;
    size_t next_ = 0;
    double waitLeft_ = -1;
};

}  // namespace app
