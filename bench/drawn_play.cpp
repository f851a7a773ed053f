/*
 * Plays dishes by touch, or visits the screens in turn, and measures peak memory and the waits for
 * pictures on the way. drawnPlay does one run in the calling process: a frame hook and a wait
 * observer fill its PlayResult while the harness drives the game. inChildren forks a process for
 * each run, since the memory peak and the engine's singletons belong to a whole process. A child
 * sends its result back through a pipe as lines of text, so serialise and parse must change
 * together.
 */
#include "bench/drawn_play.h"

#include <GLES2/gl2.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/harness.h"
#include "play/dishes.h"
#include "play/player.h"

using namespace wok;

namespace bench {
namespace {

// Draws one frame in `every` through the GLES2 renderer, the others nowhere.
class Sampled : public Renderer {
public:
    // every must be at least 1, as it divides the frame count. With 8, frames 0, 8 and 16 are
    // drawn, so the first one always is.
    Sampled(GlRenderer& gl, int every) : gl_(gl), every_(every) {}
    void beginFrame(Size s) override {
        on_ = frame_++ % every_ == 0;
        if (on_) gl_.beginFrame(s);
    }
    void endFrame() override {
        if (on_) {
            gl_.endFrame();
            glFinish();  // as a buffer swap would: what the frame used is let go
        }
        // Called for skipped frames too, so that memory and the current screen are noted on every
        // frame.
        if (onFrame) onFrame();
    }
    std::function<void()> onFrame;
    void drawQuad(Texture* t, const Quad& q, BlendFunc b) override {
        if (on_) gl_.drawQuad(t, q, b);
    }
    void beginTarget(RenderTexture* rt, bool c, Color4F cc) override { gl_.beginTarget(rt, c, cc); }
    void endTarget(RenderTexture* rt) override { gl_.endTarget(rt); }
    void setColorMask(bool r, bool g, bool b, bool a) override { gl_.setColorMask(r, g, b, a); }
    std::vector<uint8_t> readPixels(RenderTexture* rt) override { return gl_.readPixels(rt); }
    bool isGpu() const override { return true; }

private:
    GlRenderer& gl_;
    int every_;
    unsigned long frame_ = 0;
    bool on_ = false;
};

// Finds the line of /proc/self/status that starts with key, colon included. atol skips the blanks
// and stops at the unit: "VmHWM:  51200 kB" gives 51200. Returns -1 if there is no such line.
long statusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    size_t n = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return -1;
}

// Uses the current resident size, since VmHWM never falls and would charge a later screen with an
// earlier one's peak. New names go to the end, which keeps the order of first showing.
void notePeak(std::vector<std::pair<std::string, long>>& peaks, const std::string& screen) {
    long kib = statusKiB("VmRSS:");
    for (auto& [name, peak] : peaks)
        if (name == screen) {
            peak = std::max(peak, kib);
            return;
        }
    peaks.emplace_back(screen, kib);
}

// Every screen entered in turn, 5 s each: each recipe from the picker on its
// page, its second scene after its first, the title last.
void visitAll(test::Harness& h) {
    for (int page = 1; page <= LevelScreen::kPages; ++page) {
        NEXT = page;
        SceneManager::OnLevelScreen();
        h.wait(2);
        // Pages count from 1, the table from 0. The same function pointer then looks up the
        // recipe's second scene, if it has one.
        auto open = LevelScreen::kPageTable[page - 1].open;
        open();
        h.wait(5);
        if (auto second = SceneManager::SecondSceneOf(open)) {
            second();
            h.wait(5);
        }
    }
    SceneManager::OnLevelScreen();
    h.wait(2);
    SceneManager::OnMainMenu();
    h.wait(5);
}

// The first word of a line tells its kind. An empty screen name is written as a dash, so that the
// fields after it keep their places; the picture comes last because its name may hold blanks.
std::string serialise(const PlayResult& r) {
    std::ostringstream out;
    out << "peak " << r.peakKiB << "\n";
    out << "launch " << r.launchWaitMs << "\n";
    out << "switch " << r.switchWaitMs << " " << (r.switchWaitScreen.empty() ? "-" : r.switchWaitScreen) << "\n";
    out << "wait " << r.longestWaitMs << " " << r.waitsOverHalfMs << " " << r.waitedMs << " " << r.longestWaitSecond
        << " " << (r.longestWaitScreen.empty() ? "-" : r.longestWaitScreen) << " " << r.longestWaitPicture << "\n";
    for (auto& [name, kib] : r.screens) out << "screen " << kib << " " << name << "\n";
    return out.str();
}

// Lines of an unknown kind are skipped. Empty text, as from a child that ended before writing,
// leaves the result at its defaults.
PlayResult parse(const std::string& text) {
    PlayResult r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string kind;
        l >> kind;
        if (kind == "peak") {
            l >> r.peakKiB;
        } else if (kind == "launch") {
            l >> r.launchWaitMs;
        } else if (kind == "switch") {
            l >> r.switchWaitMs >> r.switchWaitScreen;
        } else if (kind == "wait") {
            l >> r.longestWaitMs >> r.waitsOverHalfMs >> r.waitedMs >> r.longestWaitSecond >> r.longestWaitScreen >> std::ws;
            std::getline(l, r.longestWaitPicture);
        } else if (kind == "screen") {
            long kib = -1;
            std::string name;
            l >> kib >> name;
            r.screens.emplace_back(name, kib);
        }
    }
    return r;
}

}  // namespace

PlayResult drawnPlay(const PlayOptions& o) {
    ::setenv("LP_NUM_THREADS", "2", 0);  // many plays run side by side
    std::string why;
    auto ctx = EglContext::createHeadless({}, &why);
    if (!ctx) {
        std::fprintf(stderr, "drawn play: no EGL (%s)\n", why.c_str());
        return {};
    }
    installTtfLabelBackend();
    PlayResult r;
    {
        // The inner block destroys the harness and the renderer while the GL context and the label
        // backend still exist.
        GlRenderer gl(o.drawWidth, o.drawHeight, true);
        Sampled sampled(gl, std::max(1, o.every));
        test::Harness h;
        // The screen that the last frame ended on: a wait under another one
        // is that screen's switch (its building or its first frame).
        const Node* framed = nullptr;
        sampled.onFrame = [&] {
            notePeak(r.screens, h.currentLayerName());
            framed = h.currentLayer();
        };
        if (!o.assets.empty()) FileSystem::setAssetRoot(o.assets);
        // Each wait lands in one group only: launch, switch or running screen. A 3 ms wait on a
        // layer that has not yet ended a frame can raise switchWaitMs, but never longestWaitMs.
        TextureCache::instance().setWaitObserver([&](const std::string& name, double ms) {
            // Tested first, because framed is still null in the launch's first frame, which would
            // otherwise count as a switch.
            if (h.currentLayerName() == "LoadingScreen") {
                r.launchWaitMs += ms;
                return;
            }
            if (h.currentLayer() != framed) {
                if (ms > r.switchWaitMs) {
                    r.switchWaitMs = ms;
                    r.switchWaitScreen = h.currentLayerName();
                }
                return;
            }
            if (ms > r.longestWaitMs) {
                r.longestWaitMs = ms;
                r.longestWaitPicture = name;
                r.longestWaitScreen = h.currentLayerName();
                // Game time, not wall time: frame 750 is 12.5 s.
                r.longestWaitSecond = Director::instance().getFrameCount() / 60.0;
            }
            r.waitsOverHalfMs += ms > 0.5;
            r.waitedMs += ms;
        });
        Director::instance().setRenderer(&sampled);
        Renderer::setCurrent(&gl);
        int played = 0, dishes = o.dishes;
        if (o.visit) {
            h.launch();
            h.wait(3);
            visitAll(h);
            dishes = 0;
        }
        for (const play::Dish& dish : play::kDishes) {
            // Filtered before counting, so played numbers only the dishes that are really run; the
            // first of them goes through the launch, later ones straight to the picker.
            if (!o.only.empty() && o.only != dish.name) continue;
            if (played++ >= dishes) break;
            bool open = played == 1 ? play::openFromLaunch(h, dish) : [&] {
                NEXT = dish.page;
                SceneManager::OnLevelScreen();  // as a recipe's back button does
                h.wait(1);
                h.tapNode(h.layerAs<LevelScreen>()->iconOf(dish.page));
                return h.waitUntil([&] { return play::Player::runningRecipe() != nullptr; }, 5);
            }();
            if (!open) {
                std::fprintf(stderr, "drawn play: %s did not open\n", dish.name);
                return {};
            }
            play::HarnessHands hands(h);
            play::Player player(h, hands, 1);
            // An unfinished dish only prints a message and its figures still count, while one that
            // did not open ends the whole run.
            if (!player.playUntil([&] { return dish.done(h.currentLayer()); }, 3600))
                std::fprintf(stderr, "drawn play: %s was not finished\n", dish.name);
        }
        r.peakKiB = statusKiB("VmHWM:");
        // The observer refers to locals of this block, so it is removed before they go.
        TextureCache::instance().setWaitObserver(nullptr);
        Director::instance().reset();
        Renderer::setCurrent(nullptr);
    }
    shutdownTtfLabelBackend();
    return r;
}

// Results keep the order of runs, while done is called in the parent in the order in which the
// children end.
std::vector<PlayResult> inChildren(const std::vector<std::function<PlayResult()>>& runs, int jobs,
                                   const std::function<void(size_t run, const PlayResult&)>& done) {
    struct Child {
        pid_t pid;
        int fd;
        size_t run;
        std::string out;
    };
    std::vector<PlayResult> results(runs.size());
    std::vector<Child> live;
    size_t next = 0;
    while (next < runs.size() || !live.empty()) {
        while (next < runs.size() && int(live.size()) < std::max(1, jobs)) {
            int fds[2];
            if (::pipe(fds) != 0) return results;
            // Empties the stdio buffers, so that the child does not start with a copy of text the
            // parent has yet to print.
            std::fflush(nullptr);
            pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                std::string out = serialise(runs[next]());
                // A write may take only part of the text, so it goes on from where the last one
                // stopped.
                for (size_t done = 0; done < out.size();) {
                    ssize_t w = ::write(fds[1], out.data() + done, out.size() - done);
                    if (w <= 0) _exit(1);
                    done += size_t(w);
                }
                _exit(0);
            }
            ::close(fds[1]);
            // With the parent's copy of the write end closed, the child's exit ends the stream.
            // next moves on only here, after the fork, so the child still saw its own run.
            live.push_back({pid, fds[0], next++, {}});
        }
        std::vector<pollfd> polls;
        for (auto& c : live) polls.push_back({c.fd, POLLIN, 0});
        ::poll(polls.data(), polls.size(), -1);
        // Backwards, so that erasing an entry shifts only those already handled and polls[i] still
        // matches live[i].
        for (size_t i = live.size(); i-- > 0;) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = ::read(live[i].fd, buf, sizeof buf);
            // A hang-up can arrive with text still in the pipe, so the child counts as ended only
            // when read returns no more.
            if (n > 0) {
                live[i].out.append(buf, size_t(n));
                continue;
            }
            ::close(live[i].fd);
            ::waitpid(live[i].pid, nullptr, 0);
            results[live[i].run] = parse(live[i].out);
            if (done) done(live[i].run, results[live[i].run]);
            live.erase(live.begin() + long(i));
        }
    }
    return results;
}

}  // namespace bench
