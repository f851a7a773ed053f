// The desktop program's command line: parseOptions() and --help.
#include <cstdlib>

#include "app/host.h"

namespace app {

namespace {

// Turns argv into an Options, walking it once from left to right, and holds the help text.
// parseOptions writes each value into the caller's Options as it meets it, so a repeated option
// keeps its last value and a failure leaves the earlier ones set. A failure returns false with the
// reason in error. Only the form of a value is checked here, not whether a folder or file exists.
bool parseSize(const std::string& s, int& w, int& h) {
    // The split is at the first x: "1136x640" gives "1136" and "640", while "800x600x2" leaves
    // "600x2", which fails below because strtol stops at the second x.
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    char* e1 = nullptr;
    char* e2 = nullptr;
    std::string a = s.substr(0, x), b = s.substr(x + 1);
    long lw = std::strtol(a.c_str(), &e1, 10), lh = std::strtol(b.c_str(), &e2, 10);
    // An empty half needs its own test: strtol reads it as 0 with the end pointer already on the
    // terminator. A number too big for long comes back as the largest or smallest long, so the
    // range test refuses it too.
    if (a.empty() || b.empty() || *e1 || *e2 || lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    // Written only once both halves have passed, so a bad size leaves the caller's width and
    // height as they were.
    w = int(lw);
    h = int(lh);
    return true;
}

}  // namespace

// Adjacent literals join with nothing between them, so each line carries its own \n. The defaults,
// limits and statuses are typed in by hand: a change to Options, to the parser or to what run()
// returns has to be made here as well.
std::string helpText() {
    return "Usage: chinese-cooking [options]\n"
           "Cook eight Chinese dishes, step by step.\n"
           "\n"
           "The mouse is the finger: press to touch, drag to move the touch. The keyboard does\n"
           "nothing. Closing the window quits (status 0). Losing focus pauses the game until the\n"
           "window has it back; the music plays on.\n"
           "\n"
           "  --window WxH         the game's size in points (default 1136x640); it lays its\n"
           "                       screens out once for it. The window opens inside the screen,\n"
           "                       scaled down keeping its shape where that size does not fit,\n"
           "                       and may be resized: the picture is scaled to fit, with bars\n"
           "                       where the shapes differ\n"
           "  --assets DIR         asset folder (default: assets/ beside the program, then ./assets)\n"
           "  --headless           no window: a simulated clock (1/60 s a frame) and a fixed random\n"
           "                       seed, so a run replays exactly; only the frames looked at\n"
           "                       (shots, --screenshot) are drawn, through EGL\n"
           "  --draw-every-frame   headless: draw every frame all the same (slow; same pictures)\n"
           "  --frames N           stop after N frames (headless default: until the script ends, else 1)\n"
           "  --screenshot FILE    when the run ends, write its last frame to a PNG file: after\n"
           "                       --frames N; headless, at the end of the script; in a window,\n"
           "                       when the window is closed. Shots are the game's size in\n"
           "                       points, whatever the window's size\n"
           "  --script FILE        play a touch script, one command a line:\n"
           "                         tap X Y | drag X1 Y1 X2 Y2 SECONDS | wait SECONDS\n"
           "                         down X Y | move X Y | up X Y | shot FILE.png\n"
           "                       (game points, origin top left; '#' starts a comment line).\n"
           "                       Each touch takes one frame, a tap two; a shot saves the game\n"
           "                       as the commands before it left it. The script is checked\n"
           "                       whole before the game starts\n"
           "  --trace              one line on standard output per scene switch, host request,\n"
           "                       sound and stored-setting write, with the simulated time\n"
           "  --help               this text\n"
           "\n"
           "The game's one stored setting, SoundOn (the music), is kept in\n"
           "$XDG_CONFIG_HOME/chinese-cooking/settings.txt, else ~/.config/chinese-cooking/settings.txt.\n"
           "Every launch stores it on again, whatever it was. A write that fails, or no HOME and\n"
           "no XDG_CONFIG_HOME, says so in one line; the setting is kept for the run and the\n"
           "game goes on.\n"
           "\n"
           "A window needs a display (DISPLAY or WAYLAND_DISPLAY); without one the program says\n"
           "so in one line and stops with status 2. SDL's drivers that show nothing (offscreen,\n"
           "dummy), and kmsdrm on a console, are used only when SDL_VIDEODRIVER names them.\n"
           "SDL_VIDEODRIVER=evdev also shows nothing, but reads touch screens from /dev/input.\n"
           "\n"
           "Exit status: 0 done, 1 a screenshot failed, 2 bad arguments or setup, 3 a bad script line.\n";
}

bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    // Takes the value after option i and moves i onto it, so the loop's own ++i then goes to the
    // next option. The next argument is taken whatever it looks like: "--script --trace" names a
    // script file "--trace". At the end of argv it sets error and returns null, so callers just
    // return false.
    auto need = [&](int& i, const char* what) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(argv[i]) + " needs " + what;
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Help only sets a flag and parsing goes on, so an unknown option after --help still
        // fails.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--window") {
            const char* v = need(i, "WxH");
            if (!v) return false;
            if (!parseSize(v, o.width, o.height)) {
                error = "--window wants WxH (16 to 8192 each), not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (a == "--frames") {
            const char* v = need(i, "N");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            // An empty value would otherwise pass as 0, and "12a" is caught by *end. 0 is allowed,
            // but the default -1, which means no limit, cannot be typed.
            if (!*v || *end || n < 0 || n > 100000000) {
                error = "--frames wants a whole number, not \"" + std::string(v) + "\"";
                return false;
            }
            o.frames = n;
        } else if (a == "--assets" || a == "--screenshot" || a == "--script") {
            // These three take any text unchecked, so one branch serves them: the name picks the
            // word for the message here and the field to fill below.
            const char* v = need(i, a == "--assets" ? "DIR" : "FILE");
            if (!v) return false;
            (a == "--assets" ? o.assets : a == "--screenshot" ? o.screenshot : o.script) = v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace app
