// The desktop program: the game in a window (or headless), see --help.
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>

#include "app/host.h"

// Parses the arguments, answers --help itself, and otherwise finds the program's own folder and
// hands over to app::run, whose result becomes the exit status.
int main(int argc, char** argv) {
    app::Options o;
    std::string error;
    if (!app::parseOptions(argc, argv, o, error)) {
        std::cerr << "chinese-cooking: " << error << "\n";
        return 2;
    }
    if (o.help) {
        std::cout << app::helpText();
        return 0;
    }
    char exe[PATH_MAX] = {};
    // readlink adds no terminator, so n is the length; if it fails, programDir stays empty.
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string path(exe, size_t(n));
        o.programDir = path.substr(0, path.rfind('/'));
    }
    return app::run(o, std::cout, std::cerr);
}
