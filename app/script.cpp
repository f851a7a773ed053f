/*
 * Reads a touch script into commands and plays them against the frame loop. parseScript checks
 * every line up to the first bad one; the ScriptRunner constructor then flattens the commands into
 * a list of touches, waits, shots and frame breaks. Each tick works through that list from next_
 * until something ends the frame's share, so the caller must tick exactly once before each frame.
 */
#include "app/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/touch.h"

namespace app {

namespace {

constexpr float kStep = 1.0f / 60;
// Bounds the item list as well as the time: a drag of 3600 s already becomes 216000 moves, each
// with its break.
constexpr float kMaxSeconds = 3600;

// Dropping \r lets scripts with Windows line ends parse the same.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The whole token must be a finite number. "nan" has to fail here, since it would slip through the
// range checks on seconds: both comparisons are false for it.
bool number(const std::string& tok, float& out) {
    if (tok.empty()) return false;
    char* end = nullptr;
    out = std::strtof(tok.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

}  // namespace

Script parseScript(const std::string& text) {
    Script s;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string cmd;
        words >> cmd;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        // Records the error only; the break after each call leaves the reading loop, so commands
        // holds just the lines before the bad one. lineNo counts blank and comment lines too,
        // matching an editor.
        auto bad = [&](const std::string& why) {
            s.badLine = lineNo;
            s.error = "line " + std::to_string(lineNo) + ": " + why + ": \"" + line + "\"";
        };
        ScriptCommand c;
        c.line = lineNo;
        float v[5] = {};
        // The count must match exactly, so a trailing "# note" after a command is an error. n may
        // not exceed the size of v.
        auto numbers = [&](size_t n) {
            if (args.size() != n) return false;
            for (size_t i = 0; i < n; ++i)
                if (!number(args[i], v[i])) return false;
            return true;
        };
        if (cmd == "tap") {
            if (!numbers(2)) { bad("tap needs X Y"); break; }
            c.kind = ScriptCommand::Tap;
            c.a = {v[0], v[1]};
        } else if (cmd == "drag") {
            if (!numbers(5)) { bad("drag needs X1 Y1 X2 Y2 SECONDS"); break; }
            if (v[4] < 0 || v[4] > kMaxSeconds) { bad("drag time out of range"); break; }
            c.kind = ScriptCommand::Drag;
            c.a = {v[0], v[1]};
            c.b = {v[2], v[3]};
            c.seconds = v[4];
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            if (!numbers(2)) { bad(cmd + " needs X Y"); break; }
            c.kind = cmd == "down" ? ScriptCommand::Down : cmd == "move" ? ScriptCommand::Move : ScriptCommand::Up;
            c.a = {v[0], v[1]};
        } else if (cmd == "wait") {
            if (!numbers(1)) { bad("wait needs SECONDS"); break; }
            if (v[0] < 0 || v[0] > kMaxSeconds) { bad("wait time out of range"); break; }
            c.kind = ScriptCommand::Wait;
            c.seconds = v[0];
        } else if (cmd == "shot") {
            // Taken from the line rather than from args, so a file name may hold spaces: "shot my
            // pic.png" writes "my pic.png".
            std::string file = trim(line.substr(4));
            if (file.empty()) { bad("shot needs FILE.png"); break; }
            c.kind = ScriptCommand::Shot;
            c.file = file;
        } else {
            bad("unknown command \"" + cmd + "\"");
            break;
        }
        s.commands.push_back(c);
    }
    return s;
}

ScriptRunner::ScriptRunner(Script s, Hooks h) : script_(std::move(s)), hooks_(std::move(h)) {
    if (!hooks_.touch) {
        hooks_.touch = [](int phase, int finger, wok::Vec2 p) {
            auto& d = wok::TouchDispatcher::instance();
            std::vector<std::pair<int, wok::Vec2>> t{{finger, p}};
            if (phase == 0) d.touchesBegan(t);
            else if (phase == 1) d.touchesMoved(t);
            else d.touchesEnded(t);
        };
    }
    auto touch = [](int phase, wok::Vec2 p) { Item i{Item::Touch}; i.phase = phase; i.p = p; return i; };
    const Item brk{Item::Break};
    // Each command becomes touches separated by frame breaks.
    for (const ScriptCommand& c : script_.commands) {
        switch (c.kind) {
            case ScriptCommand::Tap:
                items_.push_back(touch(0, c.a));
                items_.push_back(brk);
                items_.push_back(touch(2, c.a));
                items_.push_back(brk);
                break;
            case ScriptCommand::Drag: {
                // A drag is paced in frames, not by dt: 0.05 s gives 3 moves whatever the frame
                // length. Dragging from x 100 to 400, they land on 200, 300 and 400, and the up
                // follows in a frame of its own. Zero seconds still makes one move.
                int n = std::max(1, int(std::lround(c.seconds / kStep)));
                items_.push_back(touch(0, c.a));
                items_.push_back(brk);
                for (int k = 1; k <= n; ++k) {
                    float t = float(k) / float(n);
                    items_.push_back(touch(1, c.a + (c.b - c.a) * t));
                    items_.push_back(brk);
                }
                items_.push_back(touch(2, c.b));
                items_.push_back(brk);
                break;
            }
            case ScriptCommand::Down:
            case ScriptCommand::Move:
            case ScriptCommand::Up:
                items_.push_back(touch(c.kind == ScriptCommand::Down ? 0 : c.kind == ScriptCommand::Move ? 1 : 2, c.a));
                items_.push_back(brk);
                break;
            case ScriptCommand::Wait:
                // A zero wait is dropped because a Wait item takes at least one frame in tick().
                if (c.seconds > 0) {
                    Item w{Item::Wait};
                    w.seconds = c.seconds;
                    items_.push_back(w);
                }
                break;
            // No break follows, so the shot shares its tick with the touch after it. This case
            // must stay last: a label below it would jump over the initialisation of sh, which
            // does not compile.
            case ScriptCommand::Shot:
                Item sh{Item::Shot};
                sh.file = c.file;
                items_.push_back(sh);
                break;
        }
    }
}

void ScriptRunner::tick(float dt) {
    while (next_ < items_.size()) {
        Item& it = items_[next_];
        if (it.kind == Item::Wait) {
            // Negative means no wait is running, so this one starts now. At 1/60 s a frame, 0.05 s
            // ends on the third tick.
            if (waitLeft_ < 0) waitLeft_ = it.seconds;
            waitLeft_ -= dt;
            // Half a millisecond of slack keeps 1/60 s frames from adding one.
            if (waitLeft_ > 5e-4) return;
            // Back to the idle mark, dropping any overshoot: a positive rest within the slack
            // would be taken for the next wait's remaining time.
            waitLeft_ = -1;
            ++next_;
            return;  // this frame is the wait's last
        }
        ++next_;
        if (it.kind == Item::Break) return;
        // The constructor makes sure there is a touch hook; without a shot hook, shots are passed
        // over.
        if (it.kind == Item::Touch) hooks_.touch(it.phase, kFinger, it.p);
        else if (it.kind == Item::Shot && hooks_.shot) hooks_.shot(it.file);
    }
}

}  // namespace app
