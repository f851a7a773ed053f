// Touch scripts of the desktop program.
//
// A script is one command a line, points in window points with the origin
// at the top left (as a finger gives them):
//   tap X Y                      finger down, one frame, finger up
//   drag X1 Y1 X2 Y2 SECONDS     down at the first point, moves along the
//                                line in 1/60 s steps for SECONDS, up at the end
//   wait SECONDS                 let the game run
//   shot FILE.png                picture of the next frame drawn
// Blank lines and lines starting with '#' are skipped. The commands before
// a bad line run; at the bad line the script stops with "script: line N: ..."
// and the game goes on.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace app {

struct ScriptCommand {
    enum Kind { Tap, Drag, Wait, Shot } kind = Wait;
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
class ScriptRunner {
public:
    struct Hooks {
        // Touch phases, in view points (default: the engine's touch dispatcher).
        std::function<void(int phase, int finger, wok::Vec2 view)> touch;  // 0 began 1 moved 2 ended
        std::function<void(const std::string& file)> shot;                 // picture of the next frame
        std::function<void(const std::string& message)> report;           // the bad line
    };
    static constexpr int kFinger = 7;  // apart from the mouse (0) and real fingers

    ScriptRunner(Script s, Hooks h);
    void tick(float dt);
    bool finished() const;           // every command done (and the bad line reported)
    bool failed() const { return !script_.error.empty(); }
    const std::string& error() const { return script_.error; }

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
    bool reported_ = false;
};

}  // namespace app
