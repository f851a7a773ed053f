/*
 * Makes a GLES2 context current with no window, stepping down from a surfaceless display to the
 * default one, and from no surface to a small pbuffer. chooseConfig() loosens its demands in the
 * same way. Handles are stored in the object as they come into being, so a failure at a later step
 * can simply return null and leave the cleanup to the destructor. The description records which
 * route worked.
 */
#include "engine/render/gl/egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace wok {

namespace {

// Matches whole words in a space-separated list, since a bare strstr would also find a name that
// is only the start of a longer one. A null list, as a failed query returns, holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)); p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// EGL treats these sizes as minimums and sorts the matches; the first is taken. Without pbuffer
// the surface mask is 0, which accepts configs of every surface type.
EGLConfig chooseConfig(EGLDisplay dpy, const SurfaceBits& bits, bool pbuffer) {
    const EGLint attrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                            EGL_SURFACE_TYPE, pbuffer ? EGL_PBUFFER_BIT : 0,
                            EGL_RED_SIZE, bits.r, EGL_GREEN_SIZE, bits.g, EGL_BLUE_SIZE, bits.b,
                            EGL_ALPHA_SIZE, bits.a, EGL_DEPTH_SIZE, bits.depth, EGL_STENCIL_SIZE, bits.stencil,
                            EGL_SAMPLES, bits.samples, EGL_NONE};
    EGLConfig cfg = nullptr;
    EGLint n = 0;
    if (eglChooseConfig(dpy, attrs, &cfg, 1, &n) && n > 0) return cfg;
    // Fewer depth and stencil bits still draw the game; colour stays 8888.
    const EGLint loose[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                            EGL_SURFACE_TYPE, pbuffer ? EGL_PBUFFER_BIT : 0,
                            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    if (eglChooseConfig(dpy, loose, &cfg, 1, &n) && n > 0) return cfg;
    return nullptr;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::createHeadless(const SurfaceBits& bits, std::string* why) {
    auto fail = [&](const char* msg) -> std::unique_ptr<EglContext> {
        if (why) *why = msg;
        return nullptr;
    };
    std::unique_ptr<EglContext> ctx(new EglContext());
    // Asking without a display lists the client's own extensions, which must be known before a
    // platform display can be requested.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay dpy = EGL_NO_DISPLAY;
    bool surfaceless = false;
    if (hasExtension(client, "EGL_MESA_platform_surfaceless") && hasExtension(client, "EGL_EXT_platform_base")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (dpy != EGL_NO_DISPLAY && eglInitialize(dpy, &major, &minor)) {
            surfaceless = true;
        } else {
            // A display that would not initialise is forgotten, so that the default display below
            // gets its turn.
            dpy = EGL_NO_DISPLAY;
        }
    }
    if (dpy == EGL_NO_DISPLAY) {
        dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) return fail("no EGL display");
    }
    // Stored only once initialised: the destructor does nothing while display_ is null, so the
    // failures above leave it no work.
    ctx->display_ = dpy;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL cannot bind OpenGL ES");

    // A surfaceless platform does not by itself allow a context without a surface; the display
    // must offer that separately. Otherwise the same display is used with a pbuffer.
    bool noSurface = surfaceless && hasExtension(eglQueryString(dpy, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    EGLConfig cfg = chooseConfig(dpy, bits, !noSurface);
    if (!cfg && noSurface) {
        noSurface = false;
        cfg = chooseConfig(dpy, bits, true);
    }
    if (!cfg) return fail("no EGL config for GLES2 RGBA8888");
    const EGLint ctxAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext c = eglCreateContext(dpy, cfg, EGL_NO_CONTEXT, ctxAttrs);
    if (c == EGL_NO_CONTEXT) return fail("cannot create a GLES2 context");
    ctx->context_ = c;
    if (noSurface && eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, c)) {
        ctx->description_ = "EGL surfaceless";
    } else {
        // A pbuffer when the context cannot be made current without a surface.
        EGLConfig pcfg = noSurface ? chooseConfig(dpy, bits, true) : cfg;
        if (noSurface && pcfg != cfg) {
            eglDestroyContext(dpy, c);
            // A context and its surface need compatible configs, hence the new context. Assigning
            // the member in the same step keeps the destructor from seeing the destroyed one.
            ctx->context_ = c = eglCreateContext(dpy, pcfg, EGL_NO_CONTEXT, ctxAttrs);
            if (c == EGL_NO_CONTEXT) return fail("cannot create a GLES2 context");
        }
        const EGLint pb[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        EGLSurface s = pcfg ? eglCreatePbufferSurface(dpy, pcfg, pb) : EGL_NO_SURFACE;
        if (s == EGL_NO_SURFACE) return fail("cannot create an EGL pbuffer");
        ctx->surface_ = s;
        if (!eglMakeCurrent(dpy, s, s, c)) return fail("cannot make the EGL context current");
        ctx->description_ = surfaceless ? "EGL surfaceless (pbuffer)" : "EGL pbuffer";
    }
    // glGetString answers only with a current context, so the name is read after both branches.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer) ctx->description_ += std::string(", ") + renderer;
    return ctx;
}

bool EglContext::makeCurrent() {
    // A null surface_ means the surfaceless route, and the context is then bound without draw or
    // read surface.
    return eglMakeCurrent(display_, surface_ ? surface_ : EGL_NO_SURFACE, surface_ ? surface_ : EGL_NO_SURFACE,
                          context_);
}

EglContext::~EglContext() {
    if (!display_) return;
    // EGL puts off destroying a surface or context while it is current, so both are released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised: Mesa shares it process-wide, and other
    // contexts (a later test) may still want it.
}

}  // namespace wok
