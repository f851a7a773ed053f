/*
 * Opens an SDL window with a GLES2 context and turns SDL's event queue into touches and
 * background, foreground, exposed and quit callbacks. create() starts video, sizes the window
 * through place() and tries a second, plainer surface before giving up. After that one fit,
 * computed by contentViewport(), serves both sides: the picture is drawn through it and
 * toContent() inverts it for input. pump() drains the queue into the mouse, finger and window
 * handlers, which share the record of what is held down; cancelAll() empties that record when the
 * window goes away.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wok {

namespace {
// SDL reads these attributes while it creates the window and context, so this must run before
// both. They are global and stay set, so a second call has to overwrite every value of the first,
// as it does here.
void setAttributes(const SurfaceBits& b) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, b.r);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, b.g);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, b.b);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, b.a);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, b.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, b.stencil);
    // Multisampling is a switch and a count: samples 0 sets 0 and 0, samples 4 sets 1 and 4.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, b.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, b.samples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
// SDL's drivers that open no window anyone can see.
bool showsNothing(const char* driver) {
    // A null driver name matches nothing, so it counts as a driver that shows something.
    for (const char* d : {"offscreen", "dummy", "evdev"})
        if (driver && std::strcmp(driver, d) == 0) return true;
    return false;
}

// A variable set to the empty string counts as not set, the same test initVideo() makes on
// SDL_VIDEODRIVER.
bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Where a game of w x h points opens on the first display, inside its usable
// area less the frame's borders (none known before the window exists).
SdlWindow::Placement placeOnDisplay(int w, int h, int top, int left, int bottom, int right) {
    SDL_Rect area{0, 0, w, h};
    // SDL returns 0 on success. If neither the usable nor the full bounds can be read, the area
    // becomes the game's own size at the origin, which without borders gives scale 1.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 && SDL_GetDisplayBounds(0, &area) != 0) area = SDL_Rect{0, 0, w, h};
    // The borders shrink the area and shift its origin, so the result places the inside of the
    // frame. A 1920 x 1040 area at y 40 with a 30 high title bar becomes 1920 x 1010 at y 70.
    return SdlWindow::place(w, h, area.x + left, area.y + top, area.w - left - right, area.h - top - bottom);
}

// With high DPI allowed the drawable may have more pixels than the window has points, so the two
// sizes must not be mixed; toContent() converts between them.
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
}  // namespace

// On true, SDL video stays started and the SdlWindow destructor gives it back; on false nothing is
// left running, so the caller has nothing to undo.
bool SdlWindow::initVideo(std::string* why) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool userChose = chosen && *chosen;
    const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
    // Told before SDL probes its drivers: they print complaints of their own on the way.
    if (!userChose && !x11 && !wayland) {
        if (why) *why = "no video (no display: DISPLAY and WAYLAND_DISPLAY are not set)";
        return false;
    }
    if (!userChose && !wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // no Wayland to look for
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The driver hint is meant for this one start, so it is reset whether or not the start worked.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
        if (why) {
            // DISPLAY is known to be set in this branch, because having neither display variable
            // returned earlier; std::string therefore gets no null from getenv.
            if (!userChose && !wayland)
                *why = std::string("no video (no display at DISPLAY=\"") + std::getenv("DISPLAY") + "\")";
            else
                *why = std::string("no video (") + SDL_GetError() + ")";
        }
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL can settle on such a driver by itself, so a successful start alone does not prove there
    // is a display. The message is built before the quit because the driver name belongs to SDL.
    if (showsNothing(driver) && !userChose) {
        if (why)
            *why = std::string("no video (no display; SDL's \"") + driver +
                   "\" driver shows nothing, SDL_VIDEODRIVER=" + driver + " to use it anyway)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

SdlWindow::Placement SdlWindow::place(int w, int h, int areaX, int areaY, int areaW, int areaH) {
    // Raising every size to at least 1 keeps the divisions finite and each clamp's upper bound no
    // lower than its lower one.
    w = std::max(1, w);
    h = std::max(1, h);
    areaW = std::max(1, areaW);
    areaH = std::max(1, areaH);
    // The 1.0 keeps a small game from being enlarged. A 2000 x 1000 game in a 1000 x 800 area gets
    // min(1, 0.5, 0.8) = 0.5, so it opens at 1000 x 500, 150 below the area's top.
    const double s = std::min({1.0, double(areaW) / w, double(areaH) / h});
    const int pw = std::clamp(int(std::lround(w * s)), 1, areaW), ph = std::clamp(int(std::lround(h * s)), 1, areaH);
    return {areaX + (areaW - pw) / 2, areaY + (areaH - ph) / 2, pw, ph};
}

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int w, int h, const SurfaceBits& bits,
                                             std::string* why) {
    if (!initVideo(why)) return nullptr;
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a finger is a touch, not also a mouse
    // The reverse is off too, or one press would arrive as both a mouse button and a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // From here each return of null runs the destructor, which balances the initVideo() that has
    // just succeeded.
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    setAttributes(bits);
    // The content size is the size asked for, not the scaled placement: a game squeezed onto a
    // small display is still laid out for w x h points.
    win->content_ = Size(float(w), float(h));
    const Placement at = placeOnDisplay(w, h, 0, 0, 0, 0);
    win->window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, kWindowFlags);
    if (win->window_) win->gl_ = SDL_GL_CreateContext(win->window_);
    // This also catches a window that could not be created, since gl_ then stays null. The window
    // is remade along with the context because its pixel format is settled at creation.
    if (!win->gl_) {
        // The surface we asked for may not exist here; any RGBA8888 GLES2 one draws the game.
        std::fprintf(stderr, "window: %s; trying a plainer surface\n", SDL_GetError());
        if (win->window_) SDL_DestroyWindow(win->window_);
        SurfaceBits plain;
        plain.depth = 16;
        plain.stencil = 0;
        setAttributes(plain);
        win->window_ = SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, kWindowFlags);
        if (win->window_) win->gl_ = SDL_GL_CreateContext(win->window_);
    }
    if (!win->gl_) {
        if (why) *why = std::string("no GLES2 context: ") + SDL_GetError();
        return nullptr;
    }
    // A window manager's frame, once known, must fit in the usable area too.
    int top = 0, left = 0, bottom = 0, right = 0;
    // A failed query or all-zero borders leave the first placement standing, since computing it
    // again would give the same result.
    if (SDL_GetWindowBordersSize(win->window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        const Placement framed = placeOnDisplay(w, h, top, left, bottom, right);
        if (!(framed == at)) {
            SDL_SetWindowSize(win->window_, framed.w, framed.h);
            SDL_SetWindowPosition(win->window_, framed.x, framed.y);
        }
    }
    // The swap interval applies to the current context, so the context is made current first.
    SDL_GL_MakeCurrent(win->window_, win->gl_);
    SDL_GL_SetSwapInterval(1);
    return win;
}

// The context goes before the window it draws to, and video is quit last. Either handle may be
// null when create() gave up half way.
SdlWindow::~SdlWindow() {
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::setTitle(const std::string& t) { SDL_SetWindowTitle(window_, t.c_str()); }
std::string SdlWindow::title() const { return SDL_GetWindowTitle(window_); }

Size SdlWindow::sizeInPoints() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(float(w), float(h));
}

void SdlWindow::drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

// The smaller of the two scales wins, so the whole picture fits. Content of 960 x 640 in a 1920 x
// 1080 drawable gets min(2, 1.6875), making it 1620 x 1080 at x 150, y 0.
void SdlWindow::contentViewport(int& x, int& y, int& w, int& h) const {
    int dw = 0, dh = 0;
    drawableSize(dw, dh);
    dw = std::max(1, dw);
    dh = std::max(1, dh);
    const float cw = std::max(1.0f, content_.width), ch = std::max(1.0f, content_.height);
    const float s = std::min(float(dw) / cw, float(dh) / ch);
    w = std::clamp(int(std::lround(cw * s)), 1, dw);
    h = std::clamp(int(std::lround(ch * s)), 1, dh);
    x = (dw - w) / 2;
    y = (dh - h) / 2;
}

// The result is not clamped: a point on a bar comes out negative or beyond the content size, which
// is how onContent() recognises it.
Vec2 SdlWindow::toContent(Vec2 p) const {
    int dw = 0, dh = 0, x = 0, y = 0, w = 1, h = 1;
    drawableSize(dw, dh);
    contentViewport(x, y, w, h);
    const Size pts = sizeInPoints();
    // Window points -> drawable pixels (top left) -> the picture's share -> game points.
    const float px = pts.width > 0 ? p.x * float(dw) / pts.width : p.x;
    const float py = pts.height > 0 ? p.y * float(dh) / pts.height : p.y;
    // The viewport's y counts from the bottom but window points count from the top, so the upper
    // bar is what remains. With an odd remainder the two differ: height 101 and picture 100 give y
    // 0 but top 1.
    const float top = float(std::max(1, dh) - y - h);
    return Vec2((px - float(x)) * content_.width / float(w), (py - top) * content_.height / float(h));
}

// Both edges are included, so a point that clampToContent() moved to the far edge still counts as
// on the picture.
bool SdlWindow::onContent(Vec2 c) const {
    return c.x >= 0 && c.y >= 0 && c.x <= content_.width && c.y <= content_.height;
}

Vec2 SdlWindow::clampToContent(Vec2 c) const {
    return Vec2(std::clamp(c.x, 0.0f, content_.width), std::clamp(c.y, 0.0f, content_.height));
}

namespace {

// Wraps a single touch in the list form the handlers take; a handler left empty is skipped.
void call(const std::function<void(const std::vector<std::pair<int, Vec2>>&)>& fn, int id, Vec2 p) {
    if (fn) fn(std::vector<std::pair<int, Vec2>>{{id, p}});
}

}  // namespace

bool SdlWindow::pump(const Handlers& h) {
    const Size pts = sizeInPoints();  // fingers are placed in the window as it was when the pump began
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Nothing sets open_ back to true, so later pumps return false as well. The rest
                // of the queue is still handled after a quit.
                open_ = false;
                if (h.quit) h.quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP:
                touchFromMouse(e, h);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                touchFromFinger(e, pts, h);
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e, h);
                break;
            default:
                break;
        }
    }
    return open_;
}

// The mouse is finger 0: its left button is the touch, motion with it held a move.
void SdlWindow::touchFromMouse(const SDL_Event& e, const Handlers& h) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 p = toContent(Vec2(float(e.button.x), float(e.button.y)));
            // A second press without a release between is ignored, which keeps began and ended
            // paired for finger 0.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !mouseDown_ &&
                onContent(p)) {
                mouseDown_ = true;
                lastMouse_ = p;
                call(h.began, 0, lastMouse_);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
                lastMouse_ = clampToContent(toContent(Vec2(float(e.motion.x), float(e.motion.y))));
                call(h.moved, 0, lastMouse_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release ends the touch even outside the picture, with its point clamped to the
            // edge. After cancelAll() mouseDown_ is false, so the late release is dropped.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                call(h.ended, 0, clampToContent(toContent(Vec2(float(e.button.x), float(e.button.y)))));
            }
            break;
        default:
            break;
    }
}

// Touch-screen fingers, each given the smallest free game id from 1 while it is down.
void SdlWindow::touchFromFinger(const SDL_Event& e, Size pts, const Handlers& h) {
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 in 800 x 600 points is 400,
    // 300.
    const Vec2 p = toContent(Vec2(e.tfinger.x * pts.width, e.tfinger.y * pts.height));
    if (e.type == SDL_FINGERDOWN) {
        if (!onContent(p)) return;
        // A finger already listed keeps its game id if it is reported down again.
        Finger* f = finger(e.tfinger.fingerId);
        if (!f) {
            // Ids freed by lifted fingers are used again: with 1 and 3 taken, the next finger gets
            // 2.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& g) { return g.id == id; })) ++id;
            fingers_.push_back({(long long)e.tfinger.fingerId, id, p});
            f = &fingers_.back();
        }
        f->last = p;
        call(h.began, f->id, p);
        return;
    }
    Finger* f = finger(e.tfinger.fingerId);
    if (!f) return;  // cancelled with the window, or never seen going down
    f->last = clampToContent(p);
    if (e.type == SDL_FINGERMOTION) {
        call(h.moved, f->id, f->last);
    } else {
        // Id and point are copied first because f points into the vector and the erase moves or
        // ends what it points at. Erasing before the callback also frees the id by the time the
        // game hears of the lift.
        const int id = f->id;
        const Vec2 last = f->last;
        fingers_.erase(fingers_.begin() + (f - fingers_.data()));
        call(h.ended, id, last);
    }
}

// Minimised, hidden or unfocused is going to the background; back again is coming back.
void SdlWindow::windowEvent(const SDL_Event& e, const Handlers& h) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            // Minimising often brings a focus loss as well. away_ lets background() through only
            // once, while touches are cancelled on each such event.
            cancelAll(h);
            if (!away_ && h.background) h.background();
            away_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (h.exposed) h.exposed();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
            // Without an earlier trip to the background this calls nothing, so the first showing
            // of a new window is not reported as coming back.
            if (away_ && h.foreground) h.foreground();
            away_ = false;
            break;
        default:
            break;
    }
}

// The pointer holds only until fingers_ next grows or shrinks.
SdlWindow::Finger* SdlWindow::finger(long long sdlId) {
    for (Finger& f : fingers_)
        if (f.sdlId == sdlId) return &f;
    return nullptr;
}

// Whatever is down is lost with the window, as on a phone when a call comes in.
void SdlWindow::cancelAll(const Handlers& h) {
    // The list is filled before the state is cleared, and the handler runs last, so it sees no
    // touch as still held. All lost touches go out in one call.
    std::vector<std::pair<int, Vec2>> lost;
    if (mouseDown_) lost.emplace_back(0, lastMouse_);
    for (const Finger& f : fingers_) lost.emplace_back(f.id, f.last);
    mouseDown_ = false;
    fingers_.clear();
    if (!lost.empty() && h.cancelled) h.cancelled(lost);
}

}  // namespace wok
