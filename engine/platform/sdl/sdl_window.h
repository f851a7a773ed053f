// The desktop window: an SDL2 window with an OpenGL ES 2 context, and its
// events turned into the game's terms. Mouse (left button) and touch
// fingers become touches in the game's view points (origin top left; the
// mouse is finger 0, touch fingers 1 and up); minimising or losing focus is
// "going to the background", restoring or regaining focus "coming back".
// A window uncovered or resized asks for its picture again (exposed), so a
// paused game's last frame can be shown again.
// Fingers and the mouse button still down when the window goes away are
// cancelled; their later moves and lifts are ignored.
//
// The game keeps the size in points it was laid out for (the content size,
// the window's size at creation) however the window is resized: its picture
// is fitted into the drawable keeping its shape, centred, with bars where
// the shapes differ (contentViewport()), and every mouse and finger point is
// mapped through the same fit. A touch that begins on a bar is ignored; one
// that began on the picture and moves onto a bar stays at its edge.
//
// The window opens inside the display's usable area, centred: at the game's
// size where that fits, else scaled down keeping its shape.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "engine/render/gl/egl_context.h"

struct SDL_Window;
union SDL_Event;

namespace wok {

class SdlWindow {
public:
    // Starts SDL video; false (reason in why) when there is no display. A
    // driver that shows nothing (offscreen, dummy) counts as none unless the
    // user chose it (SDL_VIDEODRIVER). Without DISPLAY and WAYLAND_DISPLAY
    // (and no driver chosen) SDL is not started at all.
    static bool initVideo(std::string* why = nullptr);
    struct Placement {
        int x, y, w, h;
        bool operator==(const Placement&) const = default;
    };
    // Where a window for a game of w x h points opens in an area (the display's
    // usable one, less the frame's borders): that size where it fits, else scaled
    // down keeping its shape; centred.
    static Placement place(int w, int h, int areaX, int areaY, int areaW, int areaH);
    // Null when SDL video or a GLES2 context cannot be had (reason in why).
    static std::unique_ptr<SdlWindow> create(const std::string& title, int w, int h, const SurfaceBits& bits,
                                             std::string* why = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void setTitle(const std::string& title);
    std::string title() const;
    Size sizeInPoints() const;
    void drawableSize(int& w, int& h) const;
    void swap();

    Size contentSize() const { return content_; }
    void setContentSize(Size points) { content_ = points; }
    // Where the game's picture goes in the drawable: pixels, origin bottom left.
    void contentViewport(int& x, int& y, int& w, int& h) const;
    // A window point (origin top left) in the game's view points.
    Vec2 toContent(Vec2 windowPoint) const;

    struct Handlers {
        std::function<void()> quit;
        std::function<void(const std::vector<std::pair<int, Vec2>>&)> began, moved, ended, cancelled;
        std::function<void()> background, foreground;
        std::function<void()> exposed;  // uncovered or resized: its picture is to be drawn again
    };
    // Handles every pending event; false once the window was asked to close.
    bool pump(const Handlers& h);

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    struct Finger {
        long long sdlId;
        int id;     // the game's touch id, the smallest free from 1
        Vec2 last;  // view points
    };
    Finger* finger(long long sdlId);
    // pump()'s parts, one per kind of event.
    void touchFromMouse(const SDL_Event& e, const Handlers& h);
    void touchFromFinger(const SDL_Event& e, Size windowPoints, const Handlers& h);
    void windowEvent(const SDL_Event& e, const Handlers& h);
    void cancelAll(const Handlers& h);
    // A point of the game's picture (as toContent gives it) is on it, not on a bar.
    bool onContent(Vec2 contentPoint) const;
    Vec2 clampToContent(Vec2 contentPoint) const;
    Size content_;
    bool mouseDown_ = false, away_ = false, open_ = true;
    Vec2 lastMouse_;
    std::vector<Finger> fingers_;
};

}  // namespace wok
