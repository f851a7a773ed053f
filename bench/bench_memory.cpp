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
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/drawn_play.h"

int main(int argc, char** argv) {
    bench::PlayOptions o;
    o.every = 0;
    std::string pack;
    bool screens = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--dishes" && i + 1 < argc) o.dishes = std::atoi(argv[++i]);
        else if (a == "--every" && i + 1 < argc) o.every = std::max(1, std::atoi(argv[++i]));
        else if (a == "--visit") o.visit = true;
        else if (a == "--screens") screens = true;
        else if (a == "--dish" && i + 1 < argc) o.only = argv[++i];
        else if (a[0] != '-' && pack.empty()) pack = a;
    }
    if (pack.empty() || ::access((pack + "/BG_1.png").c_str(), R_OK) != 0) {
        std::fprintf(stderr, "usage: bench_memory PACK_DIR [--dishes N] [--dish NAME] [--visit] [--every N] [--screens] (an art pack: build/tools/make_art_pack DIR)\n");
        return 2;
    }
    if (o.every == 0) o.every = o.visit ? 1 : 8;
    bench::PlayOptions art = o, plain = o;
    art.assets = pack;
    auto r = bench::inChildren({[&] { return bench::drawnPlay(art); }, [&] { return bench::drawnPlay(plain); }}, 2);
    if (screens)
        for (auto& [name, kib] : r[0].screens) {
            long other = -1;
            for (auto& [n, v] : r[1].screens)
                if (n == name) other = v;
            std::printf("screen %s %.1f %.1f\n", name.c_str(), kib / 1024.0, other / 1024.0);
        }
    std::printf("memory %.1f %.1f\n", r[0].peakKiB / 1024.0, r[1].peakKiB / 1024.0);
    return r[0].peakKiB < 0 || r[1].peakKiB < 0;
}
