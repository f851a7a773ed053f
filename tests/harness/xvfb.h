// A private X server (Xvfb) for tests that need a real window: started on
// a free display number, DISPLAY and SDL_VIDEODRIVER=x11 set while it runs,
// both put back and the server stopped when it goes. Where Xvfb cannot run
// (not installed, no start within 10 s) ok() is false and why() says so:
// the test skips.
//
//   test::Xvfb x;
//   if (!x.ok()) GTEST_SKIP() << x.why();
//
// What a person sees of an SDL window on it (the X server's own copy of the
// screen there) is shownPicture(); a Cover is another program's window laid
// over it, as if dragged across, until it goes.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/texture.h"

struct SDL_Window;

namespace test {

// The screen's pixels where the window is (rows top first, alpha 255); width 0
// when they cannot be read (not an X11 window, no display).
wok::Image shownPicture(SDL_Window* window);

// A window of one colour (0xRRGGBB) over all of another, unmanaged, as one
// dragged across it: when it goes, the window beneath is uncovered.
class Cover {
public:
    Cover(SDL_Window* over, uint32_t rgb);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    bool ok() const { return window_ != 0; }

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

class Xvfb {
public:
    explicit Xvfb(const char* screen = "1600x1200x24") {
        int fds[2];
        if (::access("/usr/bin/Xvfb", X_OK) != 0) {
            why_ = "no /usr/bin/Xvfb";
            return;
        }
        if (::pipe(fds) != 0) {
            why_ = "no pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::string fd = std::to_string(fds[1]);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                    "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            why_ = "cannot fork";
            return;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0) {
            char c;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            stop();
            return;
        }
        display_ = ":" + number;
        keep("DISPLAY", oldDisplay_);
        keep("SDL_VIDEODRIVER", oldDriver_);
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~Xvfb() {
        if (!display_.empty()) {
            put("DISPLAY", oldDisplay_);
            put("SDL_VIDEODRIVER", oldDriver_);
        }
        stop();
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool ok() const { return !display_.empty(); }
    const std::string& why() const { return why_; }
    const std::string& display() const { return display_; }

private:
    static void keep(const char* name, std::optional<std::string>& old) {
        if (const char* v = std::getenv(name)) old = v;
    }
    static void put(const char* name, const std::optional<std::string>& old) {
        if (old) ::setenv(name, old->c_str(), 1);
        else ::unsetenv(name);
    }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_, why_;
    std::optional<std::string> oldDisplay_, oldDriver_;
};

}  // namespace test
