// Peak memory of a full play: launch, then every cooked dish in turn from the
// picker to eating (played by touch, as the tests do) and back to the picker,
// drawn by the GLES2 renderer on headless EGL (every 8th frame, which every
// picture shown for a moment still reaches; llvmpipe on two threads). Runs once with an art pack and
// once with placeholders, each in a process of its own, side by side, and
// prints the peak resident memory of each (VmHWM; on llvmpipe the textures
// live in the process too):
//
//   memory art_MiB placeholder_MiB
//
//   build/bench/bench_memory PACK_DIR [--dishes N] [--dish NAME] [--visit] [--every N] [--screens]
//
// --visit: instead of playing, enter every screen through the switcher in
// turn (each recipe from the picker on its page) and draw 5 s of each, every frame.
// --dish NAME: that dish alone (SpringRoll, Noodles, Manchurian, SoupScene,
// FriedRice, FriedSalad, Showmain, Szechun), from the launch.
// --every N: draw one frame in N (default 8; 1 with --visit).
// --screens: also print the peak resident memory while each screen ran
// (`screen NAME art_MiB placeholder_MiB`), in the order they were first shown.
#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/harness.h"
#include "play/dishes.h"
#include "play/player.h"

using namespace wok;

namespace {

// Draws one frame in `every` through the GLES2 renderer, the others nowhere.
class Sampled : public Renderer {
public:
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

long statusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    size_t n = std::strlen(key);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return -1;
}
long peakKiB() { return statusKiB("VmHWM:"); }

// The largest resident memory seen while each screen ran, in the order shown.
struct ScreenPeaks {
    std::vector<std::pair<std::string, long>> peaks;
    void note(const std::string& screen) {
        long kib = statusKiB("VmRSS:");
        for (auto& [name, peak] : peaks)
            if (name == screen) {
                peak = std::max(peak, kib);
                return;
            }
        peaks.emplace_back(screen, kib);
    }
};

// Every screen entered in turn, 5 s each, drawn every frame: each recipe from
// the picker on its page, its second scene after its first, the title last.
void visitAll(test::Harness& h) {
    for (int page = 1; page <= LevelScreen::kPages; ++page) {
        NEXT = page;
        SceneManager::OnLevelScreen();
        h.wait(2);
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

struct Result {
    long peak = -1;
    ScreenPeaks screens;
};

// One run (a full play, or every screen visited): its peak in KiB (-1 when it
// could not run) and the peak while each screen ran.
Result fullPlay(const std::string& assets, int dishes, bool visit, int every, const std::string& only) {
    ::setenv("LP_NUM_THREADS", "2", 0);  // memory, not speed, is measured here
    std::string why;
    auto ctx = EglContext::createHeadless({}, &why);
    if (!ctx) {
        std::fprintf(stderr, "bench_memory: no EGL (%s)\n", why.c_str());
        return {};
    }
    installTtfLabelBackend();
    Result r;
    {
        GlRenderer gl(1136, 640, true);
        Sampled sampled(gl, every > 0 ? every : visit ? 1 : 8);
        test::Harness h;
        sampled.onFrame = [&] { r.screens.note(h.currentLayerName()); };
        if (!assets.empty()) FileSystem::setAssetRoot(assets);
        Director::instance().setRenderer(&sampled);
        Renderer::setCurrent(&gl);
        int played = 0;
        if (visit) {
            h.launch();
            h.wait(3);
            visitAll(h);
            dishes = 0;
        }
        for (const play::Dish& dish : play::kDishes) {
            if (!only.empty() && only != dish.name) continue;
            if (played++ >= dishes) break;
            bool open = played == 1 ? play::openFromLaunch(h, dish) : [&] {
                NEXT = dish.page;
                SceneManager::OnLevelScreen();  // as a recipe's back button does
                h.wait(1);
                h.tapNode(h.layerAs<LevelScreen>()->iconOf(dish.page));
                return h.waitUntil([&] { return play::Player::runningRecipe() != nullptr; }, 5);
            }();
            if (!open) {
                std::fprintf(stderr, "bench_memory: %s did not open\n", dish.name);
                return {};
            }
            play::HarnessHands hands(h);
            play::Player player(h, hands, 1);
            if (!player.playUntil([&] { return dish.done(h.currentLayer()); }, 3600))
                std::fprintf(stderr, "bench_memory: %s was not finished\n", dish.name);
        }
        r.peak = peakKiB();
        Director::instance().reset();
        Renderer::setCurrent(nullptr);
    }
    shutdownTtfLabelBackend();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pack;
    int dishes = 99, every = 0;
    bool visit = false, screens = false;
    std::string dish;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dishes" && i + 1 < argc) dishes = std::atoi(argv[++i]);
        else if (a == "--every" && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
        else if (a == "--visit") visit = true;
        else if (a == "--screens") screens = true;
        else if (a == "--dish" && i + 1 < argc) dish = argv[++i];
        else if (a[0] != '-' && pack.empty()) pack = a;
    }
    if (pack.empty() || ::access((pack + "/BG_1.png").c_str(), R_OK) != 0) {
        std::fprintf(stderr, "usage: bench_memory PACK_DIR [--dishes N] [--dish NAME] [--visit] [--every N] [--screens] (an art pack: build/tools/make_art_pack DIR)\n");
        return 2;
    }
    // Each child writes its peak, then its screens' peaks (name length, name, KiB).
    int fds[2][2];
    pid_t pids[2];
    for (int k = 0; k < 2; ++k) {
        if (::pipe(fds[k]) != 0) return 1;
        pids[k] = ::fork();
        if (pids[k] == 0) {
            ::close(fds[k][0]);
            Result r = fullPlay(k == 0 ? pack : "", dishes, visit, every, dish);
            std::string out(reinterpret_cast<const char*>(&r.peak), sizeof r.peak);
            for (auto& [name, kib] : r.screens.peaks) {
                uint32_t n = uint32_t(name.size());
                out.append(reinterpret_cast<const char*>(&n), sizeof n).append(name);
                out.append(reinterpret_cast<const char*>(&kib), sizeof kib);
            }
            for (size_t done = 0; done < out.size();) {
                ssize_t w = ::write(fds[k][1], out.data() + done, out.size() - done);
                if (w <= 0) _exit(1);
                done += size_t(w);
            }
            _exit(0);
        }
        ::close(fds[k][1]);
    }
    std::string got[2];
    for (int k = 0; k < 2; ++k) {
        char buf[4096];
        for (ssize_t n; (n = ::read(fds[k][0], buf, sizeof buf)) > 0;) got[k].append(buf, size_t(n));
        ::waitpid(pids[k], nullptr, 0);
    }
    long kib[2] = {-1, -1};
    std::vector<std::pair<std::string, long>> peaks[2];
    for (int k = 0; k < 2; ++k) {
        const std::string& g = got[k];
        if (g.size() < sizeof(long)) continue;
        std::memcpy(&kib[k], g.data(), sizeof(long));
        for (size_t p = sizeof(long); p + sizeof(uint32_t) <= g.size();) {
            uint32_t n;
            std::memcpy(&n, g.data() + p, sizeof n);
            p += sizeof n;
            if (p + n + sizeof(long) > g.size()) break;
            long v;
            std::memcpy(&v, g.data() + p + n, sizeof v);
            peaks[k].emplace_back(g.substr(p, n), v);
            p += n + sizeof v;
        }
    }
    if (screens)
        for (auto& [name, art] : peaks[0]) {
            long plain = -1;
            for (auto& [n, v] : peaks[1])
                if (n == name) plain = v;
            std::printf("screen %s %.1f %.1f\n", name.c_str(), art / 1024.0, plain / 1024.0);
        }
    std::printf("memory %.1f %.1f\n", kib[0] / 1024.0, kib[1] / 1024.0);
    return kib[0] < 0 || kib[1] < 0;
}
