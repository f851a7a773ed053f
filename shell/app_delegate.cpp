/*
 * Records the surface attributes the host asks for, then starts the game at launch: view, device
 * class, frame timing, sound, first scene. Attributes and hooks are process-wide, so the host must
 * install its hooks before launch. Pausing and resuming stop and restart the director's animation.
 */
#include "shell/app_delegate.h"

#include "engine/engine.h"
#include "shell/loading_screen.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace {
SurfaceAttributes g_surface;
}

const SurfaceAttributes& AppDelegate::surfaceAttributes() { return g_surface; }

AppDelegate::WindowViewHooks& AppDelegate::windowView() {
    static WindowViewHooks hooks;
    return hooks;
}

void AppDelegate::initGLContextAttrs() {
    g_surface = SurfaceAttributes{8, 8, 8, 8, 24, 8, 0};
}

// Width and height must match one row exactly: 960 x 640 gives 4, but 640 x 960 has no row and
// returns current.
int deviceClassFor(float width, float height, int current) {
    struct Row { float w, h; int device; };
    static constexpr Row kTable[] = {
        {320, 568, 5}, {568, 320, 5}, {640, 1136, 5}, {1136, 640, 5}, {960, 640, 4},
    };
    for (const Row& r : kTable)
        if (width == r.w && height == r.h) return r.device;
    return current;
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    WindowViewHooks& view = windowView();
    // Comes before the window size is read below. Without an exists hook, create is called
    // unconditionally.
    if (view.create && !(view.exists && view.exists())) view.create(kWindowTitle);

    SoupNext = 1;
    Size win = director.getWinSize();
    deviceCheck = deviceClassFor(win.width, win.height, deviceCheck);
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);

    Settings::instance().setBool(kSoundOnKey, true);
    Settings::instance().flush();
    Audio::get().playBackgroundMusic(kBackgroundMusic, true);

    director.runWithScene(LoadingScreen::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::instance().startAnimation(); }
