// AppDelegate: the one object through which the platform starts the game and
// tells it about pauses. The host calls, in this order:
//   initGLContextAttrs()            before it creates the drawing surface
//                                   (then reads AppDelegate::surfaceAttributes());
//   applicationDidFinishLaunching() once, at launch;
//   applicationDidEnterBackground() / applicationWillEnterForeground() any number of times.
// Window-view creation is the host's: it installs windowView() hooks; without
// them launch assumes the view exists (headless runs and tests).
#pragma once
#include <functional>
#include <string>

// Bits of the drawing surface the game asks for.
struct SurfaceAttributes {
    int r = 0, g = 0, b = 0, a = 0;
    int depth = 0, stencil = 0;
    int samples = 0;  // multisampling
};

class AppDelegate {
public:
    AppDelegate() = default;
    virtual ~AppDelegate() = default;

    void initGLContextAttrs();
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // What initGLContextAttrs() asked for (all zero before it runs).
    static const SurfaceAttributes& surfaceAttributes();

    struct WindowViewHooks {
        std::function<bool()> exists;                         // a view is installed already
        std::function<void(const std::string& title)> create;  // create and install one
    };
    static WindowViewHooks& windowView();

    static constexpr const char* kWindowTitle = "My Game";
    static constexpr float kFrameInterval = 0.016666668f;  // 1/60 s in single precision
};

// The device class for a window size in points: 5 for the 16:9 phone sizes,
// 4 for 960 x 640, otherwise the current value (exact comparisons).
int deviceClassFor(float width, float height, int current);
