// A play of the game for the benchmarks, drawn by the GLES2 renderer on
// headless EGL (llvmpipe on two threads): launch, then cooked dishes in turn
// from the picker to eating, played by touch by the tests' player, and back
// to the picker; or every screen entered in turn. Each run goes in a process
// of its own, so that its peak memory is its own.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct PlayOptions {
    std::string assets;  // the asset folder ("": the placeholders of the source tree)
    int dishes = 99;     // how many dishes, in the picker's order
    std::string only;    // that dish alone (SpringRoll, Noodles, Manchurian, ...), from the launch
    bool visit = false;  // every screen entered through the switcher in turn instead, 5 s each
    int every = 8;       // draw one frame in `every`
    // The drawable's pixels (the window stays 1136 x 640 points): llvmpipe's
    // time goes with them, what a picture costs to decode and upload does not.
    int drawWidth = 1136, drawHeight = 640;
};

struct PlayResult {
    long peakKiB = -1;  // the process's peak resident memory (VmHWM); -1: the play could not run
    // The largest resident memory while each screen ran, in the order shown.
    std::vector<std::pair<std::string, long>> screens;
    // The main thread's waits for a picture's decode while a screen runs.
    // Kept apart: those of the launch's loading screen (the program's first
    // frames: nothing comes before them to decode ahead), added up, and the
    // worst of a later screen's switch (building it and drawing its first
    // frame, the switch bench's measure), with its screen.
    double launchWaitMs = 0;
    double switchWaitMs = 0;
    std::string switchWaitScreen;
    double longestWaitMs = 0;
    std::string longestWaitPicture, longestWaitScreen;
    double longestWaitSecond = 0;  // of the play's clock
    long waitsOverHalfMs = 0;
    double waitedMs = 0;
};

// Plays in this process (the engine's state is the play's from then on).
PlayResult drawnPlay(const PlayOptions& options);

// Each run in a child process of its own, at most `jobs` at once; the
// results in the order of the runs, each also handed to `done` (when set)
// as soon as its run ends.
std::vector<PlayResult> inChildren(const std::vector<std::function<PlayResult()>>& runs, int jobs,
                                   const std::function<void(size_t run, const PlayResult&)>& done = {});

}  // namespace bench
