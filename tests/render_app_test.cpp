// The desktop program, headless: a touch script plays the title screen's
// play button; the trace tells what happened, with the simulated time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/host.h"
#include "app/script.h"
#include "app/trace.h"
#include "engine/assets/png.h"
#include "engine/engine.h"
#include "harness/harness.h"
#include "scenes/manchurian/manchurian.h"

namespace {

std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + "/" + name;
    std::ofstream(path) << text;
    return path;
}

struct AppRun {
    int status;
    std::string out, err;
};

AppRun runApp(std::vector<std::string> args) {
    args.insert(args.begin(), "chinese-cooking");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    app::Options o;
    std::string error;
    EXPECT_TRUE(app::parseOptions(int(argv.size()), argv.data(), o, error)) << error;
    std::ostringstream out, err;
    int status = app::run(o, out, err);
    return {status, out.str(), err.str()};
}

// The trace lines after their time stamps.
std::vector<std::string> events(const std::string& trace) {
    std::vector<std::string> v;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) v.push_back(line.substr(line.find(' ') + 1));
    return v;
}

double timeOf(const std::string& trace, const std::string& event) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.substr(line.find(' ') + 1) == event) return std::stod(line);
    return -1;
}

}  // namespace

TEST(App, ScriptPlaysTheTitleScreenHeadless) {
    test::Harness h;  // fresh engine state and a temporary settings file
    std::string shot = ::testing::TempDir() + "/picker.png";
    std::string script = writeFile("play.txt",
                                   "# from the loading screen to the picker\n"
                                   "wait 3\n"
                                   "\n"
                                   "tap 569 460\n"  // the play button, design (569, 180)
                                   "wait 1.5\n"
                                   "shot " + shot + "\n");
    std::remove(shot.c_str());
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--script", script, "--trace"});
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
    wok::Settings::instance().setBool("SoundOn", false);  // an earlier run turned the sound off
    ASSERT_TRUE(wok::Settings::instance().flush());
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--frames", "1", "--trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> launch;
    for (const std::string& e : events(r.out))
        if (e.rfind("host ", 0) != 0) launch.push_back(e);  // the loading screen's own banner request aside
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
        app::Trace trace(out, [] { return wok::Director::instance().getTotalTime(); });
        trace.install();
        wok::Settings::instance().setBool("SoundOn", true);
        auto* m = h.runLayer<Manchurian>();
        ASSERT_NE(m, nullptr);
        auto touchOn = [m] { return m->touchListener && m->touchListener->isEnabled(); };
        ASSERT_TRUE(h.waitUntil(touchOn, 25));  // past the loading cover and the first pop-up
        out.str("");
        h.tapNode(m->settingsButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 1.5f));
        const double tapAt = h.now();
        h.tapNode(m->musicButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 2));
        h.tapNode(m->settingsButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 1.5f));
        h.tapNode(m->musicButton);
        ASSERT_TRUE(h.waitUntil(touchOn, 2));
        EXPECT_FALSE(m->isMenuOpen);
        std::vector<std::string> ev = events(out.str());
        // Each press: the write, then the button's click, in the frame of the finger going down.
        std::vector<std::string> want = {"sound BtnSound.mp3", "setting SoundOn=false", "sound BtnSound.mp3",
                                         "sound BtnSound.mp3", "setting SoundOn=true", "sound BtnSound.mp3"};
        EXPECT_EQ(ev, want) << out.str();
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
    std::string shot = ::testing::TempDir() + "/window.png";
    std::remove(shot.c_str());
    std::string script = writeFile("window.txt", "wait 0.1\nshot " + shot + "\n");
    AppRun r = runApp({"--window", "568x320", "--assets", test::sourceAssetDir(), "--script", script, "--frames",
                       "30", "--trace"});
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
    auto diff = [&](int x1, int y1, int x2, int y2) {
        const uint8_t* a = &img.rgba[(size_t(y1) * 568 + x1) * 4];
        const uint8_t* b = &img.rgba[(size_t(y2) * 568 + x2) * 4];
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    const uint8_t* bg = &img.rgba[(size_t(300) * 568 + 20) * 4];
    EXPECT_GT(bg[0] + bg[1] + bg[2], 60) << "the background is drawn, not the clear colour";
    EXPECT_EQ(diff(20, 300, 540, 20), 0) << "one background fills the window";
    EXPECT_GT(diff(20, 300, 180, 130), 30) << "the title should stand out from the background";
}

TEST(App, ABadLineStopsTheScriptButNotTheGame) {
    test::Harness h;
    std::string script = writeFile("bad.txt", "wait 0.5\ntap 100\nwait 5\n");
    AppRun r = runApp({"--headless", "--assets", test::sourceAssetDir(), "--script", script, "--trace",
                    "--frames", "200"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    // The game still ran its 200 frames (3.3 s), past the loading screen.
    EXPECT_NE(r.out.find("scene MainMenu"), std::string::npos) << r.out;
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

INSTANTIATE_TEST_SUITE_P(Lines, Scripts,
                         ::testing::Values(ParseCase{"", 0, 0}, ParseCase{"# only a comment\n\n", 0, 0},
                                           ParseCase{"tap 1 2\ndrag 1 2 3 4 0.5\nwait 1\nshot a.png\n", 4, 0},
                                           ParseCase{"tap 1 2\r\n  wait 0.25  \n", 2, 0},
                                           ParseCase{"tap 1 2\njump 3 4\ntap 5 6\n", 1, 2},
                                           ParseCase{"tap 1\n", 0, 1}, ParseCase{"tap 1 2 3\n", 0, 1},
                                           ParseCase{"wait -1\n", 0, 1}, ParseCase{"wait nan\n", 0, 1},
                                           ParseCase{"drag 1 2 3 4\n", 0, 1}, ParseCase{"shot\n", 0, 1},
                                           ParseCase{"tap 1e40 2\n", 0, 1}));

TEST(Scripts, DragMovesInSixtiethsAndTapsLastTwoFrames) {
    std::vector<std::string> seen;
    app::ScriptRunner run(app::parseScript("drag 0 0 60 0 0.1\ntap 5 5\nwait 0.5\nshot x.png\n"),
                          {[&](int phase, int, wok::Vec2 p) {
                               seen.push_back(std::to_string(phase) + "@" + std::to_string(int(p.x)));
                           },
                           [&](const std::string& f) { seen.push_back("shot " + f); }, nullptr});
    int frames = 0;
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
    ASSERT_TRUE(app::parseOptions(6, good, o, error));
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
}
