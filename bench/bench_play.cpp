// The main thread's waits for decoding in a drawn full play of each dish:
// from the launch, the title, the picker and the dish's page to the dish
// eaten (played by touch by the tests' player), every frame drawn by the
// GLES2 renderer on headless EGL. Each dish is played once with an art pack
// and once with placeholders, each in a process of its own (a few side by
// side), and prints a line a dish as soon as its two plays have ended,
// pack / placeholders:
//
//   DISH longest_wait_ms A / P  waits_over_0.5ms A / P  peak_MiB A / P  launch_wait_ms A / P
//        switch_wait_ms A / P  (longest: PICTURE in SCREEN at S s) (switch: SCREEN)
//
//   build/bench/bench_play PACK_DIR [--dish NAME] [--every N] [--jobs N] [--full]
//
// --dish NAME: that dish alone (SpringRoll, Noodles, Manchurian, SoupScene,
// FriedRice, FriedSalad, Showmain, Szechun).
// --every N: draw one frame in N (default 1: every frame; a frame not drawn
// waits for nothing).
// --jobs N: plays at once (default 6; each takes about two cores).
// --full: draw at the window's full 1136 x 640 pixels; by default the
// frames are drawn at a quarter of each side, which is what llvmpipe's time
// goes with (a full play at full size takes it half an hour), while what a
// picture costs to decode and upload, and so every wait, does not change.
// A wait is any time the main thread waited for a picture's pixels: a
// decode still queued or running when a frame drew the picture (or
// something else needed it), or one done at once. The longest wait and the
// count are those while a screen runs. Apart from them: the waits of the
// launch's loading screen, the program's first frames, before which nothing
// can be decoded ahead, added up (launch_wait_ms), and the worst wait of a
// later screen's switch, while it is built and draws its first frame
// (switch_wait_ms; bench_switch times the switches themselves).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/drawn_play.h"
#include "play/dishes.h"

int main(int argc, char** argv) {
    std::string pack, only;
    int every = 1, jobs = 6;
    bool full = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dish" && i + 1 < argc) only = argv[++i];
        else if (a == "--every" && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
        else if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--full") full = true;
        else if (a[0] != '-' && pack.empty()) pack = a;
    }
    if (pack.empty() || ::access((pack + "/BG_1.png").c_str(), R_OK) != 0) {
        std::fprintf(stderr,
                     "usage: bench_play PACK_DIR [--dish NAME] [--every N] [--jobs N] [--full] (an art pack: "
                     "build/tools/make_art_pack DIR)\n");
        return 2;
    }
    std::vector<std::string> dishes;
    for (const play::Dish& d : play::kDishes)
        if (only.empty() || only == d.name) dishes.push_back(d.name);
    if (dishes.empty()) {
        std::fprintf(stderr, "bench_play: no dish %s\n", only.c_str());
        return 2;
    }
    std::vector<std::function<bench::PlayResult()>> runs;
    for (const std::string& d : dishes)
        for (bool art : {true, false}) {
            bench::PlayOptions o;
            o.only = d;
            o.every = every;
            if (!full) o.drawWidth = 284, o.drawHeight = 160;
            if (art) o.assets = pack;
            runs.push_back([o] { return bench::drawnPlay(o); });
        }
    // A dish's line as soon as both its plays have ended.
    std::printf("dish longest_wait_ms waits_over_0.5ms peak_MiB launch_wait_ms switch_wait_ms (pack / placeholders)\n");
    std::fflush(stdout);
    std::vector<int> ended(dishes.size(), 0);
    bool failed = false;
    std::vector<bench::PlayResult> r(runs.size());
    bench::inChildren(runs, jobs, [&](size_t run, const bench::PlayResult& got) {
        r[run] = got;
        const size_t i = run / 2;
        if (++ended[i] < 2) return;
        const bench::PlayResult &a = r[2 * i], &p = r[2 * i + 1];
        failed = failed || a.peakKiB < 0 || p.peakKiB < 0;
        std::printf("%s %.2f / %.2f  %ld / %ld  %.1f / %.1f  %.1f / %.1f  %.2f / %.2f", dishes[i].c_str(),
                    a.longestWaitMs, p.longestWaitMs, a.waitsOverHalfMs, p.waitsOverHalfMs, a.peakKiB / 1024.0,
                    p.peakKiB / 1024.0, a.launchWaitMs, p.launchWaitMs, a.switchWaitMs, p.switchWaitMs);
        if (!a.longestWaitPicture.empty())
            std::printf("  (longest: %s in %s at %.1f s)", a.longestWaitPicture.c_str(), a.longestWaitScreen.c_str(),
                        a.longestWaitSecond);
        if (!a.switchWaitScreen.empty()) std::printf("  (switch: %s)", a.switchWaitScreen.c_str());
        std::printf("\n");
        std::fflush(stdout);
    });
    return failed;
}
