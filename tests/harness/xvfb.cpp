// Reading and covering SDL windows on an X server, for the window tests.
#include "harness/xvfb.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace test {

namespace {

Window xWindowOf(SDL_Window* w) {
    SDL_SysWMinfo info;
    // SDL reads the version in the struct to know which layout the caller expects, so it must be
    // filled in before the query.
    SDL_VERSION(&info.version);
    // 0 stands for no X11 window, and callers then open no display.
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// The window's place on the screen, clipped to the screen.
bool placeOf(Display* d, Window w, int& x, int& y, int& width, int& height) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return false;
    Window child;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame, so the top left corner is translated to root coordinates.
    if (!XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child)) return false;
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // A window 800 wide at x = -100 on a 1600 wide screen becomes x = 0, width 700. One wholly off
    // the screen ends with a width or height of 0 or less and is refused.
    width = std::min(sw, x + a.width) - x0;
    height = std::min(sh, y + a.height) - y0;
    x = x0;
    y = y0;
    return width > 0 && height > 0;
}

int channel(unsigned long pixel, unsigned long mask) {
    // A mask without bits would keep the loop below from ending.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    // Scales a field of any width to 0..255: with mask 0xf800 the shift is 11 and max is 31, so a
    // field of 16 gives 131.
    return int(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

wok::Image shownPicture(SDL_Window* window) {
    wok::Image img;
    const Window w = xWindowOf(window);
    // This is a connection of its own, apart from SDL's, and is closed before returning.
    Display* d = w ? XOpenDisplay(nullptr) : nullptr;
    if (!d) return img;
    int x = 0, y = 0, width = 0, height = 0;
    // The root's pixels: what is on the screen there, whichever window put it there.
    if (placeOf(d, w, x, y, width, height)) {
        if (XImage* im = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(width), unsigned(height), AllPlanes,
                                   ZPixmap)) {
            img.width = width;
            img.height = height;
            img.rgba.resize(size_t(width) * size_t(height) * 4);
            for (int row = 0; row < height; ++row)
                for (int col = 0; col < width; ++col) {
                    const unsigned long p = XGetPixel(im, col, row);
                    uint8_t* o = &img.rgba[(size_t(row) * size_t(width) + size_t(col)) * 4];
                    o[0] = uint8_t(channel(p, im->red_mask));
                    o[1] = uint8_t(channel(p, im->green_mask));
                    o[2] = uint8_t(channel(p, im->blue_mask));
                    o[3] = 255;
                }
            XDestroyImage(im);
        }
    }
    XCloseDisplay(d);
    return img;
}

Cover::Cover(SDL_Window* over, uint32_t rgb) {
    const Window w = xWindowOf(over);
    Display* d = w ? XOpenDisplay(nullptr) : nullptr;
    if (!d) return;
    // Stored before the early return below, so the destructor closes the connection even when no
    // window was made.
    display_ = d;
    int x = 0, y = 0, width = 0, height = 0;
    if (!placeOf(d, w, x, y, width, height)) return;
    Visual* v = DefaultVisual(d, DefaultScreen(d));
    // The reverse of channel(): 255 under mask 0xf800 becomes 31, shifted back to 0xf800. An empty
    // mask gives 0.
    auto scaled = [](uint32_t c, unsigned long mask) {
        int shift = 0;
        while (mask && !((mask >> shift) & 1)) ++shift;
        return (((unsigned long)c * (mask >> shift)) / 255) << shift;
    };
    XSetWindowAttributes a{};
    // Keeps a window manager from moving or framing the cover, so it stays exactly on the given
    // rectangle.
    a.override_redirect = True;
    a.background_pixel = scaled((rgb >> 16) & 255, v->red_mask) | scaled((rgb >> 8) & 255, v->green_mask) |
                         scaled(rgb & 255, v->blue_mask);
    window_ = XCreateWindow(d, DefaultRootWindow(d), x, y, unsigned(width), unsigned(height), 0, CopyFromParent,
                            InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(d, window_);
    // Waits until the server has handled the requests, so the cover is mapped when the constructor
    // returns.
    XSync(d, False);
}

Cover::~Cover() {
    auto* d = static_cast<Display*>(display_);
    if (!d) return;
    if (window_) {
        XUnmapWindow(d, window_);
        XDestroyWindow(d, window_);
        XSync(d, False);
    }
    XCloseDisplay(d);
}

}  // namespace test
