// The desktop program, headless: a touch script plays the title screen's
// play button; the trace tells what happened, with the simulated time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/host.h"
#include "app/script.h"
#include "app/trace.h"
#include "engine/assets/png.h"
#include "engine/engine.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/compare.h"
#include "harness/harness.h"
#include "harness/pixels.h"
#include "harness/xvfb.h"
#include "scenes/manchurian/manchurian.h"

namespace {

// The stream is a temporary, so it is flushed and closed at the end of that statement, before the
// path goes back. A run started with the path therefore reads the whole text. Writing the same
// name again replaces the earlier content.
std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = test::tempDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// The tests read status this way: 0 for a run that ended normally, 1 when a picture was asked for
// without a GPU, 2 when no window could be opened, 3 for a script with a bad line. The reason
// stands in err.
struct AppRun {
    int status;
    std::string out, err;
};

// Runs the program inside the test's own process, so the engine's singletons (Settings, Director)
// are shared: a test can set them before the run and look at them in hooks or afterwards. The
// adjust callback comes after parsing, so what it sets wins over the arguments.
AppRun runApp(std::vector<std::string> args, const std::function<void(app::Options&)>& adjust = {}) {
    args.insert(args.begin(), "chinese-cooking");
    std::vector<const char*> argv;
    // These pointers lead into the strings of args. The program name has to be inserted before
    // this loop, and args must stay unchanged until parsing is over, or they would dangle.
    for (auto& a : args) argv.push_back(a.c_str());
    app::Options o;
    std::string error;
    EXPECT_TRUE(app::parseOptions(int(argv.size()), argv.data(), o, error)) << error;
    if (adjust) adjust(o);
    std::ostringstream out, err;
    int status = app::run(o, out, err);
    return {status, out.str(), err.str()};
}

// A PNG file's pixels; width 0 when it cannot be read.
wok::Image readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wok::Image img;
    // Whatever a failed decode left in img is dropped, so callers can tell a missing or broken
    // file by width 0 alone. A file that does not exist gives no bytes and ends here too.
    if (!wok::decodePng(bytes, img)) img = {};
    return img;
}

// The lines of a text that contain `what`.
int linesWith(const std::string& text, const std::string& what) {
    int n = 0;
    std::istringstream in(text);
    // Adds 1 for a line however often the text occurs in it, so the result counts lines and not
    // occurrences.
    for (std::string line; std::getline(in, line);) n += line.find(what) != std::string::npos;
    return n;
}

// The trace lines after their time stamps.
std::vector<std::string> events(const std::string& trace) {
    std::vector<std::string> v;
    std::istringstream in(trace);
    // Cuts at the first space, so "3.016 scene MainMenu" becomes "scene MainMenu". A line without
    // a space is kept whole, because npos + 1 wraps round to 0.
    for (std::string line; std::getline(in, line);) v.push_back(line.substr(line.find(' ') + 1));
    return v;
}

// The time of the first line whose text after the stamp equals the event exactly, or -1 when there
// is none. stod reads the leading number and stops at the space.
double timeOf(const std::string& trace, const std::string& event) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.substr(line.find(' ') + 1) == event) return std::stod(line);
    return -1;
}

}  // namespace

TEST(App, ScriptPlaysTheTitleScreenHeadless) {
    test::Harness h;  // fresh engine state and a temporary settings file
    std::string shot = test::tempDir() + "/picker.png";
    // Script points count y from the top of the 1136 x 640 window, design points from the bottom:
    // 640 - 180 gives the 460 of the tap.
    std::string script = writeFile("play.txt",
                                   "# from the loading screen to the picker\n"
                                   "wait 3\n"
                                   "\n"
                                   "tap 569 460\n"  // the play button, design (569, 180)
                                   "wait 1.5\n"
                                   "shot " + shot + "\n");
    // A picture left by an earlier run would otherwise pass for this run's shot.
    std::remove(shot.c_str());
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--script", script, "--trace"});
    // Status 1 is let through here because the trace is complete without a GPU. The events and
    // their times are checked first, and the test is skipped only where the picture itself is
    // needed.
    EXPECT_EQ(r.status == 0 || r.status == 1, true) << r.err;
    auto ev = events(r.out);
    auto has = [&](const std::string& e) { return std::find(ev.begin(), ev.end(), e) != ev.end(); };
    EXPECT_TRUE(has("scene LoadingScreen")) << r.out;
    EXPECT_TRUE(has("scene MainMenu")) << r.out;
    EXPECT_TRUE(has("scene LevelScreen")) << r.out;
    EXPECT_TRUE(has("sound BtnSound.mp3")) << r.out;
    EXPECT_TRUE(has("music MainSound1.mp3 loop")) << r.out;
    EXPECT_TRUE(has("setting SoundOn=true")) << r.out;
    // The picker follows the tap by 0.9 s: the tap is the first frame after 3 s.
    double tapAt = timeOf(r.out, "sound BtnSound.mp3"), pickerAt = timeOf(r.out, "scene LevelScreen");
    EXPECT_NEAR(tapAt, 3.0, 0.05);
    EXPECT_NEAR(pickerAt - tapAt, 0.9, 0.05);

    if (r.status == 1) GTEST_SKIP() << "no GPU renderer here, so no picture: " << r.err;
    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wok::Image img;
    ASSERT_TRUE(wok::decodePng(bytes, img));
    EXPECT_EQ(img.width, 1136);
    EXPECT_EQ(img.height, 640);
}

TEST(Trace, LaunchWritesTheSettingBeforeTheMusicAndTheFirstScene) {
    test::Harness h;
    // Storing false first means that a true seen in the trace, or later in the settings, comes
    // from the launch and not from what was there before.
    wok::Settings::instance().setBool("SoundOn", false);  // an earlier run turned the sound off
    ASSERT_TRUE(wok::Settings::instance().flush());
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--frames", "1", "--trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> launch;
    for (const std::string& e : events(r.out))
        if (e.rfind("host ", 0) != 0) launch.push_back(e);  // the loading screen's own banner request aside
    // Stops the test if fewer than three events came, since the range begin() + 3 below would run
    // past the end.
    ASSERT_GE(launch.size(), 3u) << r.out;
    EXPECT_EQ(std::vector<std::string>(launch.begin(), launch.begin() + 3),
              (std::vector<std::string>{"setting SoundOn=true", "music MainSound1.mp3 loop", "scene LoadingScreen"}))
        << r.out;
    EXPECT_EQ(std::count(launch.begin(), launch.end(), "setting SoundOn=true"), 1) << r.out;
}

TEST(Trace, TheMusicButtonsWriteStandsAtItsTapInOrder) {
    test::Harness h;
    std::ostringstream out;
    {
        // The trace is driven here without app::run: the harness plays the scene, and the trace
        // stamps its lines with the Director's total time. The enclosing braces end its life
        // before the last check.
        app::Trace trace(out, [] { return wok::Director::instance().getTotalTime(); });
        trace.install();
        wok::Settings::instance().setBool("SoundOn", true);
        auto* m = h.runLayer<Manchurian>();
        ASSERT_NE(m, nullptr);
        auto touchOn = [m] { return m->isTouchEnabled(); };
        ASSERT_TRUE(h.waitUntil(touchOn, 25));  // past the loading cover and the first pop-up
        // Forgets the launch and loading events, so that the list compared below holds nothing but
        // what the four taps cause.
        out.str("");
        // Two rounds of opening the menu and pressing music, first off, then on. A settings tap
        // gives one click; a music tap gives the write and then a click, so four taps make the six
        // events wanted below. After each tap the test waits for touch to be enabled again before
        // it goes on.
        h.tapNode(m->settingsButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 1.5f));
        const double tapAt = h.now();
        h.tapNode(m->musicButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 2));
        h.tapNode(m->settingsButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 1.5f));
        h.tapNode(m->musicButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 2));
        // The music button also closes the menu, which is why the settings button had to be tapped
        // again before the second press.
        EXPECT_FALSE(m->isMenuOpen);
        std::vector<std::string> ev = events(out.str());
        // Each press: the write, then the button's click, in the frame of the finger going down.
        std::vector<std::string> want = {"sound BtnSound.mp3", "setting SoundOn=false", "sound BtnSound.mp3",
                                         "sound BtnSound.mp3", "setting SoundOn=true", "sound BtnSound.mp3"};
        EXPECT_EQ(ev, want) << out.str();
        // tapAt is read just before the tap, so the write may be stamped up to one frame of 1/60 s
        // later; the 1e-6 leaves room for rounding.
        EXPECT_NEAR(timeOf(out.str(), "setting SoundOn=false"), tapAt, 1.0 / 60 + 1e-6);
    }
    // Gone with the trace: later writes reach no one.
    out.str("");
    wok::Settings::instance().setBool("SoundOn", false);
    EXPECT_EQ(out.str(), "");
}

TEST(App, TheWindowShowsTheCurrentScreen) {
    // The real window loop on SDL's offscreen driver: the script's shot is read
    // from the window's own drawing surface.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    test::Harness h;
    std::string shot = test::tempDir() + "/window.png";
    std::remove(shot.c_str());
    std::string script = writeFile("window.txt", "wait 0.1\nshot " + shot + "\n");
    AppRun r = runApp({"--window", "568x320", "--assets", test::sourceAssetDir(), "--script", script, "--frames",
                       "30", "--trace"});
    // Status 2 means that this machine could not give a window, which says nothing about the
    // picture, so the test is skipped instead of failed.
    if (r.status == 2) GTEST_SKIP() << "no window here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    auto ev = events(r.out);
    EXPECT_NE(std::find(ev.begin(), ev.end(), "scene LoadingScreen"), ev.end()) << r.out;
    std::ifstream in(shot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wok::Image img;
    ASSERT_TRUE(wok::decodePng(bytes, img)) << r.err;
    ASSERT_EQ(img.width, 568);
    ASSERT_EQ(img.height, 320);
    // The loading screen's background fills the window; its title stands out in the middle.
    auto diff = [&](int x1, int y1, int x2, int y2) { return test::pixelAt(img, x1, y1).diff(test::pixelAt(img, x2, y2)); };
    const test::Rgba bg = test::pixelAt(img, 20, 300);
    EXPECT_GT(bg.r + bg.g + bg.b, 60) << "the background is drawn, not the clear colour";
    EXPECT_EQ(diff(20, 300, 540, 20), 0) << "one background fills the window";
    EXPECT_GT(diff(20, 300, 180, 130), 30) << "the title should stand out from the background";
}

TEST(App, ABadLineIsReportedAtOnceAndNothingPlays) {
    test::Harness h;
    // The bad line comes fourth, after valid commands and a wait of 600 s. If the script were
    // checked as it played, the tap would already have shown in the trace and the error would come
    // ten minutes into the game.
    std::string script = writeFile("bad.txt", "wait 0.5\ntap 100 100\nwait 600\ntap 100\nwait 5\n");
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--script", script, "--trace"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find(script + ": line 4: tap needs X Y: \"tap 100\""), std::string::npos) << r.err;
    // Checked before the game starts: no launch, no scene, no sound.
    EXPECT_EQ(r.out, "");
}

// --- what is drawn, and when

bool noGpu(const AppRun& r) { return r.err.find("no GPU drawing") != std::string::npos; }

TEST(App, AShotShowsTheGameAsTheCommandsBeforeItLeftIt) {
    // The title's play button starts its press animation as the finger goes down.
    test::Harness h;
    const std::string dir = test::tempDir() + "/";
    // One run for one picture. The name serves for the script file and for the picture, but the
    // script must itself hold the shot command with the same path. The old picture is removed
    // first, so a run that draws nothing returns width 0.
    auto shoot = [&](const std::string& name, const std::string& around) {
        std::remove((dir + name).c_str());
        AppRun r = runApp({"--headless", "--window", "568x320", "--assets", test::sourceAssetDir(), "--script",
                           writeFile(name + ".txt", around)});
        EXPECT_TRUE(r.status == 0 || noGpu(r)) << r.err;
        return readPng(dir + name);
    };
    // All three scripts shoot after the same 3 s and differ in the commands around the shot. Here
    // a tap follows it and must leave no mark; in pressed.png the finger goes down before it and
    // must show. This first run also tells whether there is a GPU at all.
    wok::Image beforeTap = shoot("before_tap.png", "wait 3\nshot " + dir + "before_tap.png\ntap 284.5 230\nwait 0.5\n");
    if (beforeTap.width == 0) GTEST_SKIP() << "no GPU renderer here, so no picture";
    wok::Image beforeWait = shoot("before_wait.png", "wait 3\nshot " + dir + "before_wait.png\nwait 0.5\n");
    wok::Image pressed = shoot("pressed.png", "wait 3\ndown 284.5 230\nshot " + dir + "pressed.png\nup 284.5 230\n");
    ASSERT_EQ(beforeTap.width, 568);
    EXPECT_TRUE(test::samePicture(beforeWait, beforeTap)) << "the tap after the shot shows in it";
    ASSERT_EQ(pressed.width, 568);
    EXPECT_FALSE(test::samePicture(beforeWait, pressed)) << "the press before a shot shows in it";
}

TEST(App, ShotsDrawnOnlyWhenLookedAtAreThoseOfEveryFrameDrawn) {
    // Title, picker page 3, the Manchurian under its cover, then at its first step.
    test::Harness h;
    auto script = [](const std::string& dir) {
        return "wait 3.5\nshot " + dir + "title.png\ntap 284.5 230\nwait 0.9\ntap 542 185\nwait 1.5\n"
               "tap 542 185\nwait 1.5\nshot " + dir + "picker.png\ntap 284 197.5\nwait 4\nshot " + dir +
               "cover.png\nwait 5.5\ntap 547.5 140\nwait 3\nshot " + dir + "step.png\n";
    };
    const char* shots[] = {"title.png", "picker.png", "cover.png", "step.png"};
    long gpuFrames[2] = {0, 0}, frames[2] = {0, 0};
    std::string dirs[2];
    // Pass 0 draws on demand and pass 1 draws every frame, with the same script apart from the
    // names of the pictures. The two prefixes keep the eight pictures apart.
    for (int every = 0; every < 2; ++every) {
        dirs[every] = test::tempDir() + (every ? "/every_" : "/on_demand_");
        AppRun r = runApp({"--headless", "--window", "568x320", "--assets", test::sourceAssetDir(), "--script",
                           writeFile("compare.txt", script(dirs[every]))},
                          [&](app::Options& o) {
                              o.drawEveryFrame = every;
                              o.afterFrame = [&, every](long frame) {
                                  // Frames holds the number of the last frame, which is also the
                                  // count because frames are numbered from 1. The other counter
                                  // adds up the frames after which the current renderer is a GPU
                                  // one.
                                  frames[every] = frame;
                                  gpuFrames[every] += wok::Director::instance().getRenderer()->isGpu();
                              };
                          });
        if (noGpu(r)) GTEST_SKIP() << "no GPU renderer here: " << r.err;
        ASSERT_EQ(r.status, 0) << r.err;
    }
    // Four shots were taken in this run and the count must still be 0: the GPU renderer used for a
    // shot may not be left as the current one when afterFrame is called.
    EXPECT_EQ(gpuFrames[0], 0) << "a frame nobody looks at was drawn";
    EXPECT_EQ(gpuFrames[1], frames[1]);
    // Both runs must take the same number of frames, or the shots compared below would not stand
    // for the same moments of the game.
    EXPECT_EQ(frames[0], frames[1]);
    for (const char* shot : shots) {
        wok::Image onDemand = readPng(dirs[0] + shot), every = readPng(dirs[1] + shot);
        ASSERT_EQ(onDemand.width, 568) << shot;
        ASSERT_EQ(every.width, 568) << shot;
        EXPECT_TRUE(test::samePicture(every, onDemand)) << shot;
    }
}

TEST(App, HeadlessDrawingWaitsForEachFrameItDraws) {
    // The software renderer would queue frames nobody waits for without bound.
    test::Harness h;
    long frames = 0, busy = 0;
    AppRun r = runApp({"--headless", "--window", "568x320", "--assets", test::sourceAssetDir(), "--frames", "30"},
                      [&](app::Options& o) {
                          o.drawEveryFrame = true;
                          o.afterFrame = [&](long) {
                              ++frames;
                              auto* gl = dynamic_cast<wok::GlRenderer*>(wok::Renderer::current());
                              // Counts the frames after which the GL renderer reports that it is
                              // not idle. Another kind of renderer gives null from the cast and
                              // adds nothing.
                              busy += gl && !gl->idle();
                          };
                      });
    if (noGpu(r)) GTEST_SKIP() << "no GPU renderer here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    // Shows that the hook ran after every one of the 30 frames; without it, a busy count of 0
    // could come from a hook that was not called.
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(busy, 0);
}

// A run ends either by its frame limit or by a close event, so one of frames and closeAt is -1 in
// every case below. A limit of 0 asks for a picture although no frame is played.
struct EndShotCase {
    const char* name;
    bool window;
    long frames;   // -1: none given
    long closeAt;  // window: closed (as by its close button) after this frame
};

class EndShots : public ::testing::TestWithParam<EndShotCase> {};

TEST_P(EndShots, TheScreenshotIsTakenWhenTheRunEnds) {
    const EndShotCase c = GetParam();
    // The last argument 0 leaves a driver chosen from outside in place. The variable has to be set
    // before the run starts SDL's video.
    if (c.window) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    test::Harness h;
    const std::string shot = test::tempDir() + "/end_" + c.name + ".png";
    std::remove(shot.c_str());
    std::vector<std::string> args = {"--window", "568x320", "--assets", test::sourceAssetDir(), "--screenshot", shot};
    if (!c.window) args.push_back("--headless");
    // Without --frames the window run has no end of its own; the quit event pushed after frame
    // closeAt is what stops it.
    if (c.frames >= 0) args.insert(args.end(), {"--frames", std::to_string(c.frames)});
    long ran = 0;
    AppRun r = runApp(args, [&](app::Options& o) {
        o.afterFrame = [&](long frame) {
            ran = frame;
            // Frames are numbered from 1, so a closeAt of -1 matches none of them.
            if (frame != c.closeAt) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        };
    });
    if (c.window && r.status == 2) GTEST_SKIP() << "no window here: " << r.err;
    if (noGpu(r)) GTEST_SKIP() << "no GPU renderer here: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    // The close must take effect before another frame is played: closed after frame 20, ran is 20
    // and not 21. With a limit of 0 the hook is not called and ran keeps its 0.
    EXPECT_EQ(ran, c.frames >= 0 ? c.frames : c.closeAt);
    wok::Image img = readPng(shot);
    EXPECT_EQ(img.width, 568) << r.err;
    EXPECT_EQ(img.height, 320);
}

INSTANTIATE_TEST_SUITE_P(Runs, EndShots,
                         ::testing::Values(EndShotCase{"window_closed", true, -1, 20},
                                           EndShotCase{"window_no_frames", true, 0, -1},
                                           EndShotCase{"headless_no_frames", false, 0, -1},
                                           EndShotCase{"headless_ten_frames", false, 10, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// An environment variable set or unset for one test.
class EnvVar {
public:
    // A null value removes the variable for the lifetime of the object. had_ is kept beside the
    // old text because a variable set to an empty string has to come back as empty, not as unset.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v, had_ = true;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // Also runs when a test leaves early through GTEST_SKIP or an ASSERT, so later tests in this
    // process find the environment as it was.
    ~EnvVar() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // The pointer is kept, not a copy of the name, and is used again in the destructor: pass a
    // string that outlives the object, such as a literal.
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(App, WithoutADisplayTheWindowRunStopsAndSaysSo) {
    test::Harness h;
    EnvVar display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    // Even without these variables SDL may find a driver that shows a picture, and then the
    // refusal cannot be tested. If it finds nothing, or one of the three drivers named below that
    // show nothing, the test goes on and expects status 2.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Copied into a string before the subsystem is shut down, because SDL names no current
        // driver after that.
        std::string d = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (d != "offscreen" && d != "dummy" && d != "evdev") GTEST_SKIP() << "a display is reachable here: " << d;
    }
    AppRun r = runApp({"--assets", test::sourceAssetDir(), "--frames", "5", "--trace"});
    EXPECT_EQ(r.status, 2);
    // The message is checked in two pieces, its start and its end, because the reason in the
    // brackets depends on the machine.
    EXPECT_EQ(linesWith(r.err, "window: no video ("), 1) << r.err;
    EXPECT_EQ(linesWith(r.err, "; try --headless"), 1) << r.err;
    EXPECT_EQ(r.out, "") << "the game ran unseen";
}

TEST(App, AChosenDriverThatShowsNothingIsUsed) {
    test::Harness h;
    // The counterpart of the test before: a driver without a screen is refused when SDL merely
    // falls back on it, but accepted when the variable asks for it by name.
    EnvVar display("DISPLAY", nullptr), driver("SDL_VIDEODRIVER", "offscreen");
    AppRun r = runApp({"--assets", test::sourceAssetDir(), "--frames", "2", "--trace"});
    if (r.status == 2 && r.err.find("no GLES2") != std::string::npos) GTEST_SKIP() << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("scene LoadingScreen"), std::string::npos) << r.out;
}

// --- files that cannot be read or written

TEST(App, APictureThatCannotBeDecodedIsNamedInItsErrorLine) {
    test::Harness h;
    const std::string dir = test::tempDir() + "/junk_pictures";
    ::mkdir(dir.c_str(), 0755);
    std::vector<uint8_t> px(16 * 16 * 4, 200);
    // Starts from a valid 16 x 16 picture and keeps the first half of its bytes, so decoding
    // begins well and fails later. The second file is plain text and fails at the signature, which
    // covers both ways.
    ASSERT_TRUE(wok::writePng(dir + "/Splsh_Title.png", 16, 16, px));
    std::ifstream in(dir + "/Splsh_Title.png", std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir + "/Splsh_Title.png", std::ios::binary) << whole.substr(0, whole.size() / 2);  // truncated
    std::ofstream(dir + "/Loddig_bg.png", std::ios::binary) << "not a picture at all";
    ::testing::internal::CaptureStderr();
    AppRun r = runApp({"--headless", "--assets", dir, "--frames", "2"});
    // Messages may go to the process's own stderr or to the stream given to app::run, so the two
    // are joined before the lines are counted. Reading the captured text also ends the capture.
    const std::string err = ::testing::internal::GetCapturedStderr() + r.err;
    EXPECT_EQ(r.status, 0) << err;
    EXPECT_EQ(linesWith(err, "png: Splsh_Title.png: "), 1) << err;
    EXPECT_EQ(linesWith(err, "png: Loddig_bg.png: "), 1) << err;
    EXPECT_EQ(linesWith(err, "(memory)"), 0) << err;
}

TEST(App, ASettingsFileThatCannotBeWrittenSaysSoInOneLineAndTheGameGoesOn) {
    test::Harness h;
    // An ordinary file stands where a folder is needed, so the folder below it cannot be created.
    // Unlike withdrawn permissions, this also stops a user with root rights.
    const std::string notAFolder = test::tempDir() + "/settings_not_a_folder";
    std::ofstream(notAFolder) << "a file where the folder should be\n";
    wok::Settings::instance().setFilePath(notAFolder + "/chinese-cooking/settings.txt");
    ::testing::internal::CaptureStderr();
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--frames", "3", "--trace"});
    const std::string err = ::testing::internal::GetCapturedStderr() + r.err;
    EXPECT_EQ(r.status, 0) << err;
    EXPECT_EQ(linesWith(err, "settings"), 1) << err;
    EXPECT_EQ(linesWith(err, "settings: cannot write " + notAFolder + "/chinese-cooking/settings.txt"), 1) << err;
    EXPECT_NE(r.out.find("scene LoadingScreen"), std::string::npos) << r.out;
    EXPECT_TRUE(wok::Settings::instance().getBool("SoundOn"));  // kept in memory
}

// --- a window resized as a window manager would

TEST(App, AResizedWindowFitsThePictureAndAClickFollowsIt) {
    // The private X server is declared first and therefore destroyed last, after the harness and
    // all that the run opened on it.
    test::Xvfb x;
    if (!x.ok()) GTEST_SKIP() << x.why();
    test::Harness h;
    const std::string shot = test::tempDir() + "/resized.png";
    std::remove(shot.c_str());
    // The game stays 568 x 320; the window becomes 700 x 700. Its picture is scaled by the
    // smaller ratio and centred: bars above and below.
    const float gw = 568, gh = 320, ww = 700, wh = 700;
    const float s = std::min(ww / gw, wh / gh);
    const wok::Vec2 play(284.5f, 230);  // the title's play button in game points, design (569, 180)
    // The way from a game point to a window point. s is min(700/568, 700/320), about 1.232, so
    // there is no side margin and the top margin is (700 - 394.4) / 2 = 152.8. The button at
    // (284.5, 230) lands at about (350.6, 436.3), sent as (351, 436).
    const wok::Vec2 at((ww - gw * s) / 2 + play.x * s, (wh - gh * s) / 2 + play.y * s);
    long downAt = -1;
    AppRun r = runApp({"--window", "568x320", "--assets", test::sourceAssetDir(), "--trace", "--screenshot", shot},
                      [&](app::Options& o) {
                          o.afterFrame = [&](long frame) {
                              // The program owns the window, so the hook gets at it through the
                              // current GL context.
                              SDL_Window* w = SDL_GL_GetCurrentWindow();
                              auto button = [&](Uint32 type) {
                                  SDL_Event e{};
                                  e.type = type;
                                  e.button.windowID = SDL_GetWindowID(w);
                                  e.button.button = SDL_BUTTON_LEFT;
                                  e.button.x = int(std::lround(at.x));
                                  e.button.y = int(std::lround(at.y));
                                  SDL_PushEvent(&e);
                              };
                              const double t = wok::Director::instance().getTotalTime();
                              if (frame == 2) SDL_SetWindowSize(w, int(ww), int(wh));
                              // The press waits for 3.5 s of game time, when the title screen is
                              // up, and its frame is remembered. The release follows one frame
                              // later, so the game sees the two in separate frames. While downAt
                              // is -1 the release would need frame 0, which does not occur.
                              if (downAt < 0 && t > 3.5) button(SDL_MOUSEBUTTONDOWN), downAt = frame;
                              if (frame == downAt + 1) button(SDL_MOUSEBUTTONUP);
                              // The limit of 8 s ends the run when the click misses; the missing
                              // scene then fails the check below instead of the test hanging.
                              if (h.currentLayerName() == "LevelScreen" || t > 8) {
                                  SDL_Event quit{};
                                  quit.type = SDL_QUIT;
                                  SDL_PushEvent(&quit);
                              }
                          };
                      });
    if (r.status == 2) GTEST_SKIP() << "no window on the private display: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    auto ev = events(r.out);
    EXPECT_NE(std::find(ev.begin(), ev.end(), "scene LevelScreen"), ev.end()) << "the click missed the play button\n"
                                                                             << r.out;
    // The shot is the game's picture at its size, not the window's.
    wok::Image img = readPng(shot);
    EXPECT_EQ(img.width, int(gw));
    EXPECT_EQ(img.height, int(gh));
}

// What the game shows on a paused window, checked as the X server shows it.
TEST(App, APausedWindowShowsItsLastFrameAgainWhenUncoveredOrResized) {
    test::Xvfb x;
    if (!x.ok()) GTEST_SKIP() << x.why();
    test::Harness h;
    const int gw = 568, gh = 320, ww = 700, wh = 700;
    const uint32_t magenta = 0xff00ff;
    // Looks for the cover's exact colour. It tells both that the cover has reached the screen and,
    // later, that nothing of it is left in the window.
    auto hasMagenta = [](const wok::Image& img) {
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            if (img.rgba[i] == 255 && img.rgba[i + 1] == 0 && img.rgba[i + 2] == 255) return true;
        return false;
    };
    wok::Image last, uncovered, resized;
    std::unique_ptr<test::Cover> cover;
    long frames = 0, framesAtPause = -1, framesAtEnd = -1;
    double pausedAt = -1, timeAtEnd = -1;
    // Each stage waits for its condition, or up to 2 s of paused turns (50 ms at most each), then the next begins.
    int stage = 0, turns = 0;
    auto window = [] { return SDL_GL_GetCurrentWindow(); };
    // A small state machine run from whilePaused, one call a turn. A step returns true when it is
    // done and false to be called again in the next turn, so the program's own loop keeps handling
    // window events between the steps.
    std::vector<std::function<bool()>> stages = {
        [&] {  // the last frame shown settles
            // Taken anew in each of the four turns, so the values that count are those of the last
            // one, when the pause has settled.
            pausedAt = wok::Director::instance().getTotalTime();
            framesAtPause = frames;
            return turns >= 4;
        },
        [&] {
            // The reference picture must be read before the cover is put up, hence the order of
            // these two lines.
            last = test::shownPicture(window());
            cover = std::make_unique<test::Cover>(window(), magenta);
            return true;
        },
        [&] { return hasMagenta(test::shownPicture(window())); },
        [&] {
            cover.reset();
            return true;
        },
        [&] {
            // The picture is read again each turn until the cover's colour is gone. If the turns
            // run out, the last one read stays and the comparison at the end decides.
            uncovered = test::shownPicture(window());
            return !hasMagenta(uncovered);
        },
        [&] {
            SDL_SetWindowSize(window(), ww, wh);
            return true;
        },
        [&] {
            resized = test::shownPicture(window());
            // Settled once the top bar shows (the old frame left there is not black).
            return resized.width == ww && resized.height == wh && test::pixelAt(resized, 5, 5).diff({0, 0, 0}) == 0;
        },
        [&] {
            framesAtEnd = frames;
            timeAtEnd = wok::Director::instance().getTotalTime();
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return true;
        },
    };
    AppRun r = runApp({"--window", "568x320", "--assets", test::sourceAssetDir()}, [&](app::Options& o) {
        o.afterFrame = [&](long frame) {
            frames = frame;
            // Frame 30 comes once, so the loss of focus is sent once. It is this event that pauses
            // the game and makes the loop call whilePaused instead of playing on.
            if (frame != 30) return;
            SDL_Event away{};
            away.type = SDL_WINDOWEVENT;
            away.window.windowID = SDL_GetWindowID(window());
            away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&away);
        };
        o.whilePaused = [&] {
            // After the last step the quit event is still in the queue, and the loop may come
            // round again; without this line the index would run past the end.
            if (stage >= int(stages.size())) return;
            ++turns;
            // turns is raised before the step runs, so the first step passes on its fourth call.
            // Going on after more than 40 turns means that a window that stays wrong ends in a
            // failed check and not in an endless loop. turns starts from 0 again for the next
            // step.
            if (stages[size_t(stage)]() || turns > 40) ++stage, turns = 0;
        };
    });
    if (r.status == 2) GTEST_SKIP() << "no window on the private display: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(stage, int(stages.size())) << "the loop stopped before the window was looked at";
    // The game itself stayed paused throughout.
    EXPECT_EQ(framesAtEnd, framesAtPause);
    // Compared exactly: a paused game must not add even a small time step, so the two readings are
    // the same number.
    EXPECT_EQ(timeAtEnd, pausedAt);

    ASSERT_EQ(last.width, gw);
    ASSERT_EQ(last.height, gh);
    EXPECT_TRUE(test::samePicture(last, uncovered)) << "uncovered, the window shows its last frame again";

    // Resized: the same frame fitted anew, scaled by the smaller ratio, centred, black bars above and below.
    ASSERT_EQ(resized.width, ww);
    ASSERT_EQ(resized.height, wh);
    const float s = std::min(float(ww) / gw, float(wh) / gh);
    // With s about 1.232 the picture is 394.4 high, and top is 152.8 rounded to 153.
    const int top = int(std::lround((wh - gh * s) / 2));
    using test::pixelAt;
    int barPixels = 0, barNotBlack = 0, compared = 0, unlike = 0;
    // Every seventh point in both directions gives 100 x 100 samples, enough to cover the window
    // without comparing all 490000 points.
    for (int y = 0; y < wh; y += 7)
        for (int x = 0; x < ww; x += 7) {
            // Rows below 152 or above 547 are bar. The slack at the upper edge leaves out the row
            // where rounding decides whether bar or picture shows.
            if (y < top - 1 || y > wh - top) {
                ++barPixels;
                barNotBlack += pixelAt(resized, x, y).diff({0, 0, 0}) > 0;
                continue;
            }
            // Where the last frame is even around the point, the fitted one shows its colour.
            const int lx = int(x / s), ly = int((y - top) / s);
            // Keeps the 5 x 5 neighbourhood read below inside the last frame. It also drops the
            // row just above top, where ly comes out as 0.
            if (lx < 2 || ly < 2 || lx >= gw - 2 || ly >= gh - 2) continue;
            bool even = true;
            for (int dy = -2; dy <= 2 && even; ++dy)
                for (int dx = -2; dx <= 2 && even; ++dx)
                    even = pixelAt(last, lx, ly).diff(pixelAt(last, lx + dx, ly + dy)) == 0;
            // Scaling mixes neighbouring pixels and the position is rounded, so near an edge the
            // colours may rightly differ. Where all 25 pixels are alike, neither matters and the
            // colour can be compared, with up to 6 allowed.
            if (!even) continue;
            ++compared;
            unlike += pixelAt(last, lx, ly).diff(pixelAt(resized, x, y)) > 6;
        }
    EXPECT_GT(barPixels, 1000);
    EXPECT_EQ(barNotBlack, 0) << "the bars are black: nothing of the old frame is left there";
    // Both lower limits guard against an empty pass: with no points examined, the zero counts of
    // wrong pixels would prove nothing.
    EXPECT_GT(compared, 1000);
    EXPECT_EQ(unlike, 0) << "of " << compared << " points of the picture";
}

// The same script's shot, whatever the window's size: the game's picture at its size in points.
TEST(App, AShotInAResizedWindowIsTheGamesPictureAtItsSize) {
    test::Xvfb x;
    if (!x.ok()) GTEST_SKIP() << x.why();
    test::Harness h;
    const std::string dir = test::tempDir() + "/";
    // Both runs get the same script except for the path of the picture, and an old picture of that
    // name is removed first.
    auto script = [&](const std::string& shot) {
        std::remove((dir + shot).c_str());
        return writeFile(shot + ".txt", "wait 1\nshot " + dir + shot + "\n");
    };
    AppRun headless = runApp({"--headless", "--window", "568x320", "--assets", test::sourceAssetDir(), "--script",
                              script("unwindowed.png")});
    if (noGpu(headless)) GTEST_SKIP() << "no GPU renderer here: " << headless.err;
    ASSERT_EQ(headless.status, 0) << headless.err;

    wok::Size atShot;
    AppRun r = runApp({"--window", "568x320", "--assets", test::sourceAssetDir(), "--script", script("resized.png")},
                      [&](app::Options& o) {
                          o.fixedClock = true;  // the headless run's clock and seed
                          o.afterFrame = [&](long frame) {
                              SDL_Window* w = SDL_GL_GetCurrentWindow();
                              if (frame == 1) SDL_SetWindowSize(w, 888, 500);
                              int ww = 0, wh = 0;
                              SDL_GetWindowSize(w, &ww, &wh);
                              // With the fixed clock of 1/60 s a step, "wait 1" is over after 60
                              // frames. The window's size is noted at that frame, and the run is
                              // closed two frames later, when the shot has been taken.
                              if (frame == 60) atShot = wok::Size(float(ww), float(wh));  // the shot's frame
                              if (frame == 62) {
                                  SDL_Event quit{};
                                  quit.type = SDL_QUIT;
                                  SDL_PushEvent(&quit);
                              }
                          };
                      });
    if (r.status == 2) GTEST_SKIP() << "no window on the private display: " << r.err;
    ASSERT_EQ(r.status, 0) << r.err;
    // The resize is asked for after frame 1 and carried out by the X server. If it had not arrived
    // by the shot, equal pictures would say nothing about a resized window.
    ASSERT_EQ(atShot, wok::Size(888, 500)) << "the window was not resized before the shot";
    wok::Image windowed = readPng(dir + "resized.png"), unwindowed = readPng(dir + "unwindowed.png");
    EXPECT_EQ(windowed.width, 568);
    EXPECT_EQ(windowed.height, 320);
    EXPECT_TRUE(test::samePicture(unwindowed, windowed));
}

// --- what only a fresh process of the program shows

struct ProgramRun {
    // Stays -1 when the program was not started or did not exit by itself, for instance when a
    // signal ended it.
    int status = -1;
    std::string out, err;
};

// The program in a process of its own, in folder cwd, with the variables of
// unset removed from the environment and those of set ("NAME=value") added.
ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& unset,
                      const std::vector<std::string>& set, const std::string& cwd) {
    ProgramRun r;
#ifdef WOK_APP_PROGRAM
    // The output goes to files and not through pipes, so the child cannot block on a full pipe
    // while the parent waits for it to end.
    const std::string outFile = test::tempDir() + "/program.out", errFile = test::tempDir() + "/program.err";
    std::vector<std::string> all = {WOK_APP_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // execv wants writable pointers and a null at the end. They lead into the strings of all,
    // which must not change after this loop.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        for (const auto& n : unset) ::unsetenv(n.c_str());
        for (const auto& kv : set) {
            const size_t eq = kv.find('=');
            ::setenv(kv.substr(0, eq).c_str(), kv.substr(eq + 1).c_str(), 1);
        }
        // Opened before the change of folder, so that the paths still mean the parent's place even
        // if they are relative.
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 126 tells a failed preparation from 127, a program that could not be started. _exit is
        // used because the child is a copy of the test process and must not run its exit handlers
        // or write out its buffered output a second time.
        if (out < 0 || err < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(126);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    auto read = [](const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    r.out = read(outFile);
    r.err = read(errFile);
#endif
    return r;
}

// Everything below a folder, as paths from it.
std::vector<std::string> filesBelow(const std::string& dir, const std::string& prefix = "") {
    std::vector<std::string> found;
    // A folder that cannot be opened counts as empty and gives no error.
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            // A folder is listed itself and then searched with its name added to the prefix: a
            // folder a with a file b gives "a" and "a/b". An empty folder left behind by the
            // program is therefore noticed too.
            found.push_back(prefix + n);
            if (e->d_type == DT_DIR)
                for (auto& f : filesBelow(dir + "/" + n, prefix + n + "/")) found.push_back(f);
        }
        ::closedir(d);
    }
    return found;
}

std::string emptyFolder(const std::string& name) {
    const std::string dir = test::tempDir() + "/" + name;
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndWritesNothing) {
#ifndef WOK_APP_PROGRAM
    GTEST_SKIP() << "the program is not built here (WOK_APP off)";
#endif
    const std::string home = emptyFolder("display_home"), cwd = emptyFolder("display_cwd");
    // XDG_RUNTIME_DIR goes as well, because a Wayland client can find the default socket there
    // without WAYLAND_DISPLAY. HOME leads to a folder of the test's own, so that a settings file
    // written before the refusal would be found.
    ProgramRun r = runProgram({"--assets", test::sourceAssetDir(), "--trace"},
                              {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"},
                              {"HOME=" + home}, cwd);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.err, "window: no video (no display: DISPLAY and WAYLAND_DISPLAY are not set); try --headless\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(filesBelow(home), std::vector<std::string>{}) << "written in the home folder";
    EXPECT_EQ(filesBelow(cwd), std::vector<std::string>{}) << "written in the current folder";
}

TEST(Program, WithoutAHomeTheSettingIsKeptForThisRunAndItSaysSo) {
#ifndef WOK_APP_PROGRAM
    GTEST_SKIP() << "the program is not built here (WOK_APP off)";
#endif
    const std::string cwd = emptyFolder("homeless_cwd");
    // With both variables gone there is no place for the settings file. The program runs in a
    // folder of its own, so a path built on a missing home would show up there as a new entry.
    ProgramRun r = runProgram({"--headless", "--assets", test::sourceAssetDir(), "--frames", "3", "--trace"},
                              {"HOME", "XDG_CONFIG_HOME"}, {}, cwd);
    EXPECT_EQ(r.status, 0) << r.err;
    // One line about it (the host's requests print their own lines).
    EXPECT_EQ(linesWith(r.err, "settings"), 1) << r.err;
    EXPECT_EQ(linesWith(r.err, "settings: neither HOME nor XDG_CONFIG_HOME is set; kept for this run only"), 1) << r.err;
    EXPECT_EQ(filesBelow(cwd), std::vector<std::string>{}) << "the settings folder went into the current folder";
    // The game goes on: the launch stored the setting (in memory) and showed its first screen.
    EXPECT_EQ(linesWith(r.out, "setting SoundOn=true"), 1) << r.out;
    EXPECT_EQ(linesWith(r.out, "scene LoadingScreen"), 1) << r.out;
}

struct ParseCase {
    const char* text;
    size_t commands;
    int badLine;
};

class Scripts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Scripts, Parse) {
    app::Script s = app::parseScript(GetParam().text);
    EXPECT_EQ(s.commands.size(), GetParam().commands);
    EXPECT_EQ(s.badLine, GetParam().badLine) << s.error;
}

// The accepted cases include an empty text, comments, Windows line ends and spaces around a
// command. The refused ones include a missing or surplus number, a negative or nan wait, and 1e40,
// which is beyond the range of a float.
INSTANTIATE_TEST_SUITE_P(Lines, Scripts,
                         ::testing::Values(ParseCase{"", 0, 0}, ParseCase{"# only a comment\n\n", 0, 0},
                                           ParseCase{"tap 1 2\ndrag 1 2 3 4 0.5\nwait 1\nshot a.png\n", 4, 0},
                                           ParseCase{"tap 1 2\r\n  wait 0.25  \n", 2, 0},
                                           ParseCase{"tap 1 2\njump 3 4\ntap 5 6\n", 1, 2},
                                           ParseCase{"tap 1\n", 0, 1}, ParseCase{"tap 1 2 3\n", 0, 1},
                                           ParseCase{"wait -1\n", 0, 1}, ParseCase{"wait nan\n", 0, 1},
                                           ParseCase{"drag 1 2 3 4\n", 0, 1}, ParseCase{"shot\n", 0, 1},
                                           ParseCase{"tap 1e40 2\n", 0, 1},
                                           ParseCase{"down 1 2\nmove 3.5 4\nup 5 6\n", 3, 0},
                                           ParseCase{"down 1 2\nmove 3\n", 1, 2}, ParseCase{"up\n", 0, 1}));

TEST(Scripts, DragMovesInSixtiethsAndTapsLastTwoFrames) {
    std::vector<std::string> seen;
    // The drag covers 60 points in 0.1 s, which is 6 frames of 1/60 s and so 10 points a frame.
    app::ScriptRunner run(app::parseScript("drag 0 0 60 0 0.1\ntap 5 5\nwait 0.5\nshot x.png\n"),
                          {[&](int phase, int, wok::Vec2 p) {
                               // Phase 0 is the finger going down, 1 a move and 2 the finger going
                               // up, each noted with its x position. The drag's lift comes in a
                               // frame of its own, at the place of the last move.
                               seen.push_back(std::to_string(phase) + "@" + std::to_string(int(p.x)));
                           },
                           [&](const std::string& f) { seen.push_back("shot " + f); }});
    int frames = 0;
    // The limit of 1000 frames turns a runner that does not finish into a failed comparison
    // instead of an endless loop.
    while (!run.finished() && frames < 1000) {
        run.tick(1.0f / 60);
        ++frames;
    }
    std::vector<std::string> want = {"0@0", "1@10", "1@20", "1@30", "1@40", "1@50", "1@60", "2@60",
                                     "0@5", "2@5", "shot x.png"};
    EXPECT_EQ(seen, want);
    // 1 down + 6 moves + 1 up, 2 for the tap, 30 for the wait, then the shot.
    EXPECT_EQ(frames, 8 + 2 + 30 + 1);
}

TEST(Options, BadArgumentsAreRefused) {
    // One case for each kind of mistake: a size without its second number, a size that is well
    // formed but too small, a negative count, an option without its value and an unknown option.
    for (std::vector<const char*> argv : {std::vector<const char*>{"x", "--window", "100"},
                                          {"x", "--window", "5x5"}, {"x", "--frames", "-3"},
                                          {"x", "--script"}, {"x", "--bogus"}}) {
        app::Options o;
        std::string error;
        EXPECT_FALSE(app::parseOptions(int(argv.size()), argv.data(), o, error)) << argv[1];
        EXPECT_FALSE(error.empty());
    }
    app::Options o;
    std::string error;
    const char* good[] = {"x", "--window", "960x640", "--headless", "--frames", "10"};
    // The count of 6 includes the program name in the first place, as in main.
    ASSERT_TRUE(app::parseOptions(6, good, o, error));
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
}
