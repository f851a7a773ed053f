// The desktop window's input: SDL mouse and finger events become the game's
// touches in view points, and whatever is down when the window loses focus
// is cancelled. Runs on SDL's offscreen video driver unless another is asked
// for; the resizing tests open a real window on a private X server (Xvfb).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/sdl/sdl_window.h"
#include "harness/compare.h"
#include "harness/harness.h"
#include "harness/xvfb.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"

using namespace wok;

namespace {

// Finger positions come as fractions of the window, so 0.5, 0.25 lands at 284, 80 in view points.
constexpr int kW = 568, kH = 320;

// Tests push SDL events into the queue and pump the window. Its handlers write each touch into
// seen_ and then pass it to the real dispatcher, so a test can check both the exact order of calls
// and how many touches the dispatcher still holds.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);  // no display needed; an explicit choice wins
        std::string why;
        win_ = SdlWindow::create("My Game", kW, kH, {}, &why);
        if (!win_) GTEST_SKIP() << "no SDL window here: " << why;
        // Builds the handler for one phase. It logs "phase id x,y" with the coordinates cut to
        // whole numbers, then forwards the touches unchanged. The phase is kept as a bare pointer,
        // which is fine for the string literals passed here.
        auto note = [this](const char* phase) {
            return [this, phase](const std::vector<std::pair<int, Vec2>>& t) {
                for (auto& [id, p] : t)
                    seen_.push_back(std::string(phase) + " " + std::to_string(id) + " " +
                                    std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
                auto& d = TouchDispatcher::instance();
                std::string ph = phase;
                if (ph == "began") d.touchesBegan(t);
                else if (ph == "moved") d.touchesMoved(t);
                else if (ph == "ended") d.touchesEnded(t);
                else d.touchesCancelled(t);
            };
        };
        h_.began = note("began");
        h_.moved = note("moved");
        h_.ended = note("ended");
        h_.cancelled = note("cancelled");
        h_.background = [this] { seen_.push_back("background"); };
        h_.foreground = [this] { seen_.push_back("foreground"); };
        // A new window may bring events of its own; draining them here keeps them out of the first
        // list a test compares.
        win_->pump(h_);  // whatever the driver says about a new window
        seen_.clear();
    }
    void TearDown() override { win_.reset(); }

    // Coordinates are fractions from 0 to 1, as SDL reports fingers. SDL_PushEvent copies the
    // event into the queue, so the local one may go out of scope.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data share storage in SDL's event union, so only the member matching
        // the type may be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    // Returns what this pump alone delivered. Events pushed earlier but not yet pumped are
    // included, in the order they were pushed.
    std::vector<std::string> pump() {
        seen_.clear();
        win_->pump(h_);
        return seen_;
    }

    test::Harness harness_;
    std::unique_ptr<SdlWindow> win_;
    SdlWindow::Handlers h_;
    std::vector<std::string> seen_;
};

using Seen = std::vector<std::string>;

}  // namespace

TEST_F(Window, MouseAndFingersBecomeTouchesInViewPoints) {
    EXPECT_EQ(win_->title(), "My Game");
    EXPECT_EQ(win_->sizeInPoints(), Size(kW, kH));
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, -4, 0.0f, 1.0f);  // ids are the driver's: any value, negative too
    finger(SDL_FINGERMOTION, 9001, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 9001, 0.75f, 0.5f);
    mouse(SDL_MOUSEBUTTONUP, 30, 40);
    finger(SDL_FINGERUP, -4, 0.0f, 1.0f);
    // The mouse is touch 0 and fingers take the lowest free number from 1, whatever the driver
    // calls them: 9001 becomes 1 and -4 becomes 2. The point 0.75, 0.5 gives 426, 160.
    EXPECT_EQ(pump(), (Seen{"began 0 10,20", "moved 0 30,40", "began 1 284,80", "began 2 0,320", "moved 1 426,160",
                            "ended 1 426,160", "ended 0 30,40", "ended 2 0,320"}));
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 0u);
    // A lifted finger's number is free again.
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    EXPECT_EQ(pump(), (Seen{"began 1 284,160", "ended 1 284,160"}));
}

// A pair of window events: one that takes the game away and the one that brings it back.
struct AwayCase {
    const char* name;
    Uint8 away, back;
};

class GoingAway : public Window, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(GoingAway, CancelsWhatIsDownAndIgnoresItsLaterMovesAndLifts) {
    const AwayCase c = GetParam();
    mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 12, 0.25f, 0.25f);
    // This finger started at 142, 80 and moves to 284, 80, so the cancellation can be told to use
    // the last place and not the first.
    finger(SDL_FINGERMOTION, 12, 0.5f, 0.25f);
    pump();
    // The mouse and two fingers.
    ASSERT_EQ(TouchDispatcher::instance().touchesDown(), 3u);

    windowEvent(c.away);
    // One cancellation of everything down, at its last place, then the loop stops.
    EXPECT_EQ(pump(), (Seen{"cancelled 0 100,50", "cancelled 1 284,160", "cancelled 2 284,80", "background"}));
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 0u);

    // The fingers come up later, somewhere else: nothing more reaches the game.
    finger(SDL_FINGERMOTION, 11, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 11, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 12, 0.9f, 0.9f);
    mouse(SDL_MOUSEMOTION, 5, 5);
    mouse(SDL_MOUSEBUTTONUP, 5, 5);
    windowEvent(c.away);  // going away twice stops once
    // The lifts belong to touches already cancelled, so passing them on would end a touch twice.
    // The second away event adds no further "background".
    EXPECT_EQ(pump(), Seen{});

    windowEvent(c.back);
    finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
    // The same driver id counts as a new press after the return, and it gets number 1 again
    // because the cancellation freed it.
    EXPECT_EQ(pump(), (Seen{"foreground", "began 1 284,160"}));
}

INSTANTIATE_TEST_SUITE_P(Events, GoingAway,
                         ::testing::Values(AwayCase{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                           AwayCase{"minimise", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                                           AwayCase{"hide", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Window, AGameListenerHearsTheCancellation) {
    // A recipe's drag in progress when the window goes: its listener is told.
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    std::vector<std::string> heard;
    TouchListener* l = TouchListener::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) { heard.push_back("began"); };
    l->onTouchesMoved = [&](const std::vector<Touch*>& t, Event*) { heard.push_back("moved"); };
    l->onTouchesEnded = [&](const std::vector<Touch*>& t, Event*) { heard.push_back("ended"); };
    l->onTouchesCancelled = [&](const std::vector<Touch*>& t, Event*) {
        heard.push_back("cancelled " + std::to_string(t.size()));
    };
    // The listener is tied to the layer, and the scene holding that layer is run before any event
    // is pumped.
    TouchDispatcher::instance().addListener(l, layer);
    harness_.run(scene);
    finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Queued behind the focus loss and handled in the same pump, this lift must not reach the
    // listener as an end.
    finger(SDL_FINGERUP, 5, 0.6f, 0.5f);
    pump();
    EXPECT_EQ(heard, (Seen{"began", "moved", "cancelled 1"}));
}

// --- a real window resized as a window manager would (maximised, tiled)

struct ResizeCase {
    const char* name;
    float gameW, gameH;  // the size the game was laid out for
    int winW, winH;      // the window's size afterwards
};

// Not built on the Window fixture: each test starts its private X server first and opens its own
// window on it afterwards.
class ResizedWindow : public ::testing::TestWithParam<ResizeCase> {};

// The window's touches go to the game; where each began is noted too.
SdlWindow::Handlers touchesTo(std::vector<Vec2>& began) {
    SdlWindow::Handlers hd;
    auto& touch = TouchDispatcher::instance();
    // The vector is held by reference, so it has to outlive the handlers. Points are noted as the
    // window hands them over, already converted to the game's own coordinates.
    hd.began = [&began, &touch](const auto& t) {
        for (auto& [id, p] : t) began.push_back(p);
        touch.touchesBegan(t);
    };
    hd.moved = [&touch](const auto& t) { touch.touchesMoved(t); };
    hd.ended = [&touch](const auto& t) { touch.touchesEnded(t); };
    return hd;
}

// A left click at a window point, each phase followed by a frame of the game.
void clickAt(SdlWindow& win, const SdlWindow::Handlers& hd, test::Harness& h, Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL mouse positions are whole numbers, so a click can lie up to half a window pixel from the
    // point asked for; callers allow for that in their tolerances.
    e.button.x = int(std::lround(at.x));
    e.button.y = int(std::lround(at.y));
    SDL_PushEvent(&e);
    win.pump(hd);
    h.step(1);
    // The same event is sent again with only its type changed, keeping button and position. The
    // frame in between lets the game act on the press before the lift arrives.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    win.pump(hd);
    h.step(1);
}

TEST_P(ResizedWindow, TheGameKeepsItsSizeAndAClickLandsWhereThePictureShowsTheButton) {
    const ResizeCase c = GetParam();
    test::Xvfb x;
    if (!x.ok()) GTEST_SKIP() << x.why();
    test::Harness h(Size(c.gameW, c.gameH));
    std::string why;
    auto win = SdlWindow::create("My Game", int(c.gameW), int(c.gameH), {}, &why);
    if (!win) GTEST_SKIP() << "no window on the private display: " << why;
    std::vector<Vec2> began;  // game points
    const SdlWindow::Handlers hd = touchesTo(began);

    // Resized through SDL directly, behind the wrapper's back, so the wrapper has to learn the new
    // size from events.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), c.winW, c.winH);
    // An X server applies a resize some time after the request. The loop pumps until the size is
    // seen, giving up after 400 rounds of 5 ms, about 2 s.
    for (int i = 0; i < 400 && win->sizeInPoints() != Size(float(c.winW), float(c.winH)); ++i) {
        win->pump(hd);
        SDL_Delay(5);
    }
    ASSERT_EQ(win->sizeInPoints(), Size(float(c.winW), float(c.winH)));
    EXPECT_EQ(win->contentSize(), Size(c.gameW, c.gameH));

    // The picture: scaled by the smaller of the two ratios, centred, bars on the long side.
    int dw = 0, dh = 0;
    win->drawableSize(dw, dh);
    // Worked out from the drawable's pixels, which need not equal window points. For a 568 x 320
    // game on 1200 x 400 pixels the ratios are 2.11 and 1.25; the smaller gives a picture of 710 x
    // 400 with 245 pixels of bar on the left.
    const float s = std::min(float(dw) / c.gameW, float(dh) / c.gameH);
    const int w = int(std::lround(c.gameW * s)), hh = int(std::lround(c.gameH * s));
    int vx = -1, vy = -1, vw = -1, vh = -1;
    win->contentViewport(vx, vy, vw, vh);
    EXPECT_EQ(vw, w);
    EXPECT_EQ(vh, hh);
    EXPECT_EQ(vx, (dw - w) / 2);
    EXPECT_EQ(vy, (dh - hh) / 2);

    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 3));
    h.wait(1);
    const Vec2 button = h.viewPointOf(h.layerAs<MainMenu>()->playButton);  // game points
    // The same fit again, in window points this time, because clicks are given in those.
    const float ws = std::min(float(c.winW) / c.gameW, float(c.winH) / c.gameH);
    // The bar's thickness on the left and at the top. At 700 x 700 a 568 x 320 game is scaled by
    // 1.232 to a height of 394.4, so y is about 152.8 and x is 0.
    const Vec2 bar((float(c.winW) - c.gameW * ws) / 2, (float(c.winH) - c.gameH * ws) / 2);
    auto click = [&](Vec2 at) { clickAt(*win, hd, h, at); };
    // On a bar (where there is one), nothing is touched.
    if (bar.y >= 2) click(Vec2(float(c.winW) / 2, 1));
    // The click goes 1 point in from the edge, so a bar thinner than 2 is left out. A window with
    // the game's own shape has no bars and skips both clicks.
    if (bar.x >= 2) click(Vec2(1, float(c.winH) / 2));
    EXPECT_TRUE(began.empty());
    EXPECT_EQ(h.currentLayerName(), "MainMenu");

    // From game points to window points: scale, then shift by the bar. The window has to undo
    // exactly this for the press to arrive at the button.
    click(bar + button * ws);
    // Exactly one press in total, so the clicks on the bars were not merely delivered late.
    ASSERT_EQ(began.size(), 1u);
    // The click is in whole window pixels: within one of them of the button's centre.
    EXPECT_NEAR(began[0].x, button.x, 1 / ws);
    EXPECT_NEAR(began[0].y, button.y, 1 / ws);
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 2)) << "the play button was missed";
}

// The shrunk window keeps the game's shape and has no bars; squared and tablet_tiled leave them
// above and below, widened at the sides.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizedWindow,
                         ::testing::Values(ResizeCase{"shrunk", 1136, 640, 568, 320},
                                           ResizeCase{"squared", 568, 320, 700, 700},
                                           ResizeCase{"widened", 568, 320, 1200, 400},
                                           ResizeCase{"tablet_tiled", 1024, 768, 900, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- where a new window opens

struct PlaceCase {
    const char* name;
    int gameW, gameH;
    int areaX, areaY, areaW, areaH;  // the display's usable area
};

class Placing : public ::testing::TestWithParam<PlaceCase> {};

// The placement is plain arithmetic, so these cases need neither a window nor a display.
TEST_P(Placing, TheGamesSizeWhereItFitsElseScaledDownKeepingItsShapeAndCentred) {
    const PlaceCase c = GetParam();
    const SdlWindow::Placement p = SdlWindow::place(c.gameW, c.gameH, c.areaX, c.areaY, c.areaW, c.areaH);
    // The 1.0 keeps a small game from being enlarged. A 2048 x 1536 game in 1400 x 900 gets min(1,
    // 0.684, 0.586), which makes it 1200 x 900 at 100, 0.
    const double s = std::min({1.0, double(c.areaW) / c.gameW, double(c.areaH) / c.gameH});
    EXPECT_EQ(p.w, int(std::lround(c.gameW * s)));
    EXPECT_EQ(p.h, int(std::lround(c.gameH * s)));
    // Width and height are rounded separately, each by up to half a pixel, so the ratio may be
    // slightly off; the error allowed shrinks as the window grows.
    EXPECT_NEAR(double(p.w) / p.h, double(c.gameW) / c.gameH, 2.0 / p.h) << "the shape is kept";
    // Centred within the area, whose origin need not be 0. On the second display 2048 x 1536
    // becomes 1280 x 960 and stands at 1920, 32.
    EXPECT_EQ(p.x, c.areaX + (c.areaW - p.w) / 2);
    EXPECT_EQ(p.y, c.areaY + (c.areaH - p.h) / 2);
    EXPECT_GE(p.x, c.areaX);
    EXPECT_GE(p.y, c.areaY);
    EXPECT_LE(p.x + p.w, c.areaX + c.areaW);
    EXPECT_LE(p.y + p.h, c.areaY + c.areaH);
}

INSTANTIATE_TEST_SUITE_P(Areas, Placing,
                         ::testing::Values(PlaceCase{"fits", 1136, 640, 0, 0, 1400, 900},
                                           PlaceCase{"tablet_on_laptop", 2048, 1536, 0, 0, 1400, 900},
                                           PlaceCase{"wide_phone_on_laptop", 2340, 1080, 0, 0, 1400, 900},
                                           PlaceCase{"below_a_panel", 1024, 768, 0, 32, 1280, 768},
                                           PlaceCase{"second_display", 2048, 1536, 1920, 0, 1280, 1024},
                                           PlaceCase{"exactly", 1136, 640, 0, 0, 1136, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OpenCase {
    const char* name;
    int gameW, gameH;
};

class OpeningWindow : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpeningWindow, OpensInsideTheDisplayAndItsPlayButtonCanBeClicked) {
    const OpenCase c = GetParam();
    // These must match the screen size given to the X server below, since the expected position is
    // computed from them.
    const int sw = 1400, sh = 900;
    test::Xvfb x("1400x900x24");
    if (!x.ok()) GTEST_SKIP() << x.why();
    test::Harness h(Size(float(c.gameW), float(c.gameH)));
    std::string why;
    auto win = SdlWindow::create("My Game", c.gameW, c.gameH, {}, &why);
    if (!win) GTEST_SKIP() << "no window on the private display: " << why;
    std::vector<Vec2> began;  // game points
    const SdlWindow::Handlers hd = touchesTo(began);
    for (int i = 0; i < 20; ++i) {  // let the server map it
        win->pump(hd);
        SDL_Delay(5);
    }
    // The expected placement with the whole screen usable: a 2340 x 1080 game opens at 1400 x 646,
    // standing at 0, 127.
    const double s = std::min({1.0, double(sw) / c.gameW, double(sh) / c.gameH});
    const int ww = int(std::lround(c.gameW * s)), wh = int(std::lround(c.gameH * s));
    int wx = -1, wy = -1;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &wx, &wy);
    EXPECT_EQ(win->sizeInPoints(), Size(float(ww), float(wh)));
    EXPECT_EQ(wx, (sw - ww) / 2);
    EXPECT_EQ(wy, (sh - wh) / 2);
    // Only the window shrinks. The layout still works in the game's full size, so the button's
    // position below is in unscaled points.
    EXPECT_EQ(win->contentSize(), Size(float(c.gameW), float(c.gameH))) << "the game keeps its size in points";

    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 3));
    h.wait(1);
    const Vec2 button = h.viewPointOf(h.layerAs<MainMenu>()->playButton);
    // Taken from the rounded window size, not from s. For the wide phone 646 / 1080 is just under
    // 1400 / 2340, which leaves a bar of about 0.17 points at each side.
    const float ws = std::min(float(ww) / float(c.gameW), float(wh) / float(c.gameH));
    const Vec2 bar((float(ww) - float(c.gameW) * ws) / 2, (float(wh) - float(c.gameH) * ws) / 2);
    clickAt(*win, hd, h, bar + button * ws);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_NEAR(began[0].x, button.x, 1 / ws);
    EXPECT_NEAR(began[0].y, button.y, 1 / ws);
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 2)) << "the play button was missed";
}

// One game that fits the screen as it is, one limited by the screen's height and one limited by
// its width.
INSTANTIATE_TEST_SUITE_P(Sizes, OpeningWindow,
                         ::testing::Values(OpenCase{"fits", 1136, 640}, OpenCase{"tablet", 2048, 1536},
                                           OpenCase{"wide_phone", 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });
