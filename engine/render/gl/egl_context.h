// A headless OpenGL ES 2 context through EGL, for screenshots and pixel
// tests without a display: Mesa's surfaceless platform
// (EGL_MESA_platform_surfaceless) first, with no surface at all; else the
// default display with a small pbuffer surface. The context is current on
// the creating thread from creation to destruction.
#pragma once
#include <memory>
#include <string>

namespace wok {

struct SurfaceBits {
    int r = 8, g = 8, b = 8, a = 8, depth = 24, stencil = 8, samples = 0;
};

class EglContext {
public:
    // Null when no EGL display or GLES2 context can be had (reason in why).
    static std::unique_ptr<EglContext> createHeadless(const SurfaceBits& bits = {}, std::string* why = nullptr);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    const std::string& description() const { return description_; }  // platform and GL renderer string
    bool makeCurrent();

private:
    EglContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    std::string description_;
};

}  // namespace wok
