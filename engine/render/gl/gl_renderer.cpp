/*
 * Draws tinted, textured quads with one shader program, gathered into batches. drawQuad() finds
 * the picture's GL texture or falls back to a labelled placeholder, pushQuad() queues the corners,
 * and flush() sends the queue as one draw call when texture, blend or alpha mode changes or the
 * batch is full. Frame starts, target switches, mask changes and readbacks flush first, so queued
 * quads are drawn under the state they were queued in. Textures are uploaded on first use and
 * recorded in Shared, through which a dying texture finds its GL objects.
 */
#include "engine/render/gl/gl_renderer.h"
#include "engine/assets/texture_cache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/texture.h"
#include "engine/render/label.h"
#include "engine/render/render_texture.h"

namespace wok {

// The renderer owns this, and the textures' onDestroy callbacks hold only weak pointers to it, so
// a texture that dies after the renderer touches no GL. The owner entry also proves that a handle
// is ours: another renderer's texture may carry the same number.
struct GlRenderer::Shared {
    std::map<uint32_t, Texture*> owners;  // GL texture name -> the texture it belongs to
    std::map<uint32_t, uint32_t> fbos;    // GL texture name -> its framebuffer
};

namespace {

// u_proj holds 2 / size, so 0 to size maps to -1 to 1 with the origin at the bottom left. In a
// width of 960, x 480 gives 480 * 2 / 960 - 1 = 0, the centre.
const char* kVertexShader = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
uniform vec2 u_proj;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    gl_Position = vec4(a_pos.x * u_proj.x - 1.0, a_pos.y * u_proj.y - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_col = a_col;
}
)";

// With u_straight 1 the texel's colour is multiplied by its alpha; with 0 it passes as it is.
// v_col arrives premultiplied from pushQuad().
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_tex;
uniform float u_straight;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    vec4 t = texture2D(u_tex, v_uv);
    t.rgb *= mix(1.0, t.a, u_straight);
    gl_FragColor = t * v_col;
}
)";

// Returns 0 after printing the log when the source does not compile; the constructor then stops.
GLuint compile(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        std::fprintf(stderr, "gl: shader: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

void setTextureParams() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping and filters without mipmaps are also what GLES2 demands of textures whose sides are
    // not powers of two; with repeat, those would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A stable, pleasant tint per picture name, so placeholders tell apart.
void tintFor(const std::string& name, uint8_t& r, uint8_t& g, uint8_t& b, float value) {
    // The name is hashed to a hue from 0 up to 6, with fixed saturation, so one name gives the
    // same hue for the light fill and the dark border; only value differs.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = float(h % 360) / 60.0f, s = 0.45f, v = value;
    // Hue 1.5 at value 0.92 gives c 0.414, x 0.207 and m 0.506; case 1 then yields about 181, 234,
    // 129.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float rf = 0, gf = 0, bf = 0;
    switch (int(hue)) {
        case 0: rf = c, gf = x; break;
        case 1: rf = x, gf = c; break;
        case 2: gf = c, bf = x; break;
        case 3: gf = x, bf = c; break;
        case 4: rf = x, bf = c; break;
        default: rf = c, bf = x; break;
    }
    r = uint8_t((rf + m) * 255);
    g = uint8_t((gf + m) * 255);
    b = uint8_t((bf + m) * 255);
}

constexpr float kGlyphPx = 18;  // glyph raster size; scaled to the box when drawn

}  // namespace

// Needs a current GL context. ok_ is assigned only at the very end, so an early return skips it,
// and the drawing and readback methods test it before they touch GL.
GlRenderer::GlRenderer(int w, int h, bool offscreen)
    : offscreen_(offscreen), drawW_(std::max(1, w)), drawH_(std::max(1, h)), shared_(std::make_shared<Shared>()) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at the link, so they are bound before it; flush() relies on 0, 1 and
    // 2.
    glBindAttribLocation(program_, 0, "a_pos");
    glBindAttribLocation(program_, 1, "a_uv");
    glBindAttribLocation(program_, 2, "a_col");
    glLinkProgram(program_);
    // The linked program keeps the attached shaders alive; GL frees them along with it.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::fprintf(stderr, "gl: shader program did not link\n");
        return;
    }
    locProj_ = glGetUniformLocation(program_, "u_proj");
    locTex_ = glGetUniformLocation(program_, "u_tex");
    locStraight_ = glGetUniformLocation(program_, "u_straight");
    glUseProgram(program_);
    // Texture unit 0 is the one flush() activates. curStraightUniform_ mirrors the other uniform
    // so that applyBlend() sends it only on change.
    glUniform1i(locTex_, 0);
    glUniform1f(locStraight_, 0);
    curStraightUniform_ = 0;

    // The index pattern is the same for every batch, so it is uploaded once. Corners come as
    // bottom left, bottom right, top left, top right; quad 1 gives 4, 5, 6 and 5, 7, 6. Indices
    // are 16 bit, so kMaxBatchQuads must not exceed 16384.
    std::vector<uint16_t> idx(size_t(kMaxBatchQuads) * 6);
    for (int i = 0; i < kMaxBatchQuads; ++i) {
        uint16_t b = uint16_t(i * 4);
        uint16_t* p = &idx[size_t(i) * 6];
        p[0] = b, p[1] = uint16_t(b + 1), p[2] = uint16_t(b + 2);
        p[3] = uint16_t(b + 1), p[4] = uint16_t(b + 3), p[5] = uint16_t(b + 2);
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 2), idx.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Reserves room for a full batch without data; flush() overwrites the front of it.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(Vertex) * 4 * kMaxBatchQuads), nullptr, GL_DYNAMIC_DRAW);
    verts_.reserve(size_t(kMaxBatchQuads) * 4);

    // One opaque white pixel gives plain tinted fills to placeholders while there is no glyph
    // atlas.
    const uint8_t whitePx[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    setTextureParams();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePx);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    setDrawableSize(drawW_, drawH_);
    // Catches a GL error left by any of the setup above. Offscreen, a complete framebuffer is
    // required too, and setDrawableSize() zeroes screenFbo_ when it is not.
    ok_ = glGetError() == GL_NO_ERROR && (!offscreen_ || screenFbo_);
}

GlRenderer::~GlRenderer() {
    // Textures that outlive us forget their handles; the context goes with us.
    for (auto& [name, tex] : shared_->owners) {
        // Only a texture still carrying this handle is reset. Clearing onDestroy along with it
        // means its later end calls nothing here.
        if (tex->backendHandle == name) {
            tex->backendHandle = 0;
            tex->onDestroy = nullptr;
        }
        GLuint n = name;
        glDeleteTextures(1, &n);
    }
    for (auto& [tex, fbo] : shared_->fbos) {
        GLuint f = fbo;
        glDeleteFramebuffers(1, &f);
    }
    shared_->owners.clear();
    shared_->fbos.clear();
    if (screenFbo_) glDeleteFramebuffers(1, &screenFbo_);
    if (screenTex_) glDeleteTextures(1, &screenTex_);
    if (screenDepth_) glDeleteRenderbuffers(1, &screenDepth_);
    if (atlas_) glDeleteTextures(1, &atlas_);
    if (white_) glDeleteTextures(1, &white_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (program_) glDeleteProgram(program_);
    // The global current renderer must not keep pointing at a destroyed one.
    if (Renderer::current() == this) Renderer::setCurrent(nullptr);
}

// This also resets the picture's viewport to the whole drawable, so a caller that wants bars must
// call setViewport() after it.
void GlRenderer::setDrawableSize(int w, int h) {
    drawW_ = std::max(1, w);
    drawH_ = std::max(1, h);
    setViewport(0, 0, drawW_, drawH_);
    if (!offscreen_) return;
    if (!screenFbo_) {
        glGenFramebuffers(1, &screenFbo_);
        glGenTextures(1, &screenTex_);
        glGenRenderbuffers(1, &screenDepth_);
    }
    glBindTexture(GL_TEXTURE_2D, screenTex_);
    setTextureParams();
    // Resizing gives the same texture and depth buffer new storage, so their names stay valid
    // while their contents are lost.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, drawW_, drawH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, drawW_, drawH_);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenTex_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "gl: offscreen framebuffer incomplete\n");
        glDeleteFramebuffers(1, &screenFbo_);
        screenFbo_ = 0;
    }
    // curFbo_ must match what is bound, because temporary bindings elsewhere restore from it.
    curFbo_ = screenFbo_;
}

bool GlRenderer::setOffscreen(bool offscreen, int w, int h) {
    if (!ok_) return false;
    // Quads still queued belong to the old target, so they are drawn before it goes.
    flush();
    if (!offscreen && screenFbo_) {
        glDeleteFramebuffers(1, &screenFbo_);
        glDeleteTextures(1, &screenTex_);
        glDeleteRenderbuffers(1, &screenDepth_);
        screenFbo_ = screenTex_ = screenDepth_ = 0;
    }
    offscreen_ = offscreen;
    setDrawableSize(w, h);
    // In screen mode setDrawableSize() returns before touching the binding, so curFbo_ may still
    // name the framebuffer deleted above; this brings both back to the window.
    if (!offscreen) bindFramebuffer(0);
    return !offscreen || screenFbo_;
}

// The origin is clamped first and the size then to what remains: in a drawable 800 wide, x 700
// with w 300 leaves a width of 100. Nothing reaches GL until the next beginFrame().
void GlRenderer::setViewport(int x, int y, int w, int h) {
    frameX_ = std::clamp(x, 0, drawW_ - 1);
    frameY_ = std::clamp(y, 0, drawH_ - 1);
    frameW_ = std::clamp(w, 1, drawW_ - frameX_);
    frameH_ = std::clamp(h, 1, drawH_ - frameY_);
}

void GlRenderer::finish() {
    // queued_ is set wherever something is drawn or cleared, so a second call in a row returns
    // without waiting for the GPU.
    if (!ok_ || !queued_) return;
    flush();
    glFinish();
    queued_ = false;
}

// Lasting target changes go through here to keep curFbo_ true. Short ones bind directly and then
// restore curFbo_.
void GlRenderer::bindFramebuffer(uint32_t fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    curFbo_ = fbo;
}

// A uniform belongs to the program in use, so that is selected first. Callers flush beforehand, or
// waiting quads would be drawn with the new scale. drawQuad() uses the stored size to tell what is
// visible.
void GlRenderer::setProjection(float w, float h) {
    projW_ = std::max(1.0f, w);
    projH_ = std::max(1.0f, h);
    glUseProgram(program_);
    glUniform2f(locProj_, 2.0f / projW_, 2.0f / projH_);
}

void GlRenderer::beginFrame(Size points) {
    if (!ok_) return;
    // Leftovers are flushed before the counter is zeroed, so they do not count towards the new
    // frame.
    flush();
    targets_.clear();  // a target left open by a faulty caller ends here
    drawCalls_ = 0;
    bindFramebuffer(offscreen_ ? screenFbo_ : 0);
    // glClear obeys the colour mask, so a mask left from the last frame has to be opened before
    // the clear.
    mask_[0] = mask_[1] = mask_[2] = mask_[3] = true;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glViewport(0, 0, drawW_, drawH_);  // the bars too
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    queued_ = true;
    // The vp values hold the viewport in force, which beginTarget() saves and replaces; the frame
    // values keep the picture's place from one frame to the next.
    vpX_ = frameX_;
    vpY_ = frameY_;
    vpW_ = frameW_;
    vpH_ = frameH_;
    glViewport(vpX_, vpY_, vpW_, vpH_);
    setProjection(points.width, points.height);
}

void GlRenderer::endFrame() {
    if (!ok_) return;
    flush();
    // Read after the flush so that the last batch is counted.
    lastDrawCalls_ = drawCalls_;
    uploadAhead();
}

void GlRenderer::uploadAhead() {
    // Pictures decoded ahead for the next screen's first frame go up a few a
    // frame, so that frame only draws. A small budget keeps this frame smooth.
    auto start = std::chrono::steady_clock::now();
    TextureCache& cache = TextureCache::instance();
    // The time is checked between pictures, not during one, so a large upload can run past the
    // budget.
    while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(kUploadAheadMicros)) {
        Texture* t = cache.nextEarlyUpload();
        if (!t) break;
        // The handle is kept in the texture, where drawQuad() will find it; a failed upload is
        // simply tried again at the first draw.
        textureFor(t);
    }
}

void GlRenderer::applyBlend(BlendFunc b, bool straight) {
    // Premultiplied pictures already carry alpha in their colour; a shown
    // render target gets it from the shader. Either way SRC_ALPHA is ONE here.
    GLenum src = b.src == blend::SRC_ALPHA ? GL_ONE : GLenum(b.src);
    // Until haveBlend_ is set, curBlend_ says nothing about GL's state, so the first call sets the
    // function whatever it holds.
    if (!haveBlend_ || !(curBlend_ == b)) {
        glBlendFunc(src, GLenum(b.dst));
        curBlend_ = b;
        haveBlend_ = true;
    }
    int want = straight ? 1 : 0;
    if (want != curStraightUniform_) {
        glUniform1f(locStraight_, float(want));
        curStraightUniform_ = want;
    }
    curStraight_ = straight;
}

void GlRenderer::flush() {
    if (verts_.empty() || !ok_) return;
    // Bindings are set anew for each batch because uploads bind textures of their own while quads
    // are waiting.
    glUseProgram(program_);
    applyBlend(batchBlend_, batchStraight_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTex_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, r));
    // Four vertices make six indices: 40 queued vertices draw 60.
    glDrawElements(GL_TRIANGLES, GLsizei(verts_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    queued_ = true;
    verts_.clear();
}

void GlRenderer::pushQuad(uint32_t tex, bool straight, BlendFunc blend, const Vec2 pos[4], const Vec2 uv[4],
                          uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // The first quad of an empty batch has nothing to match and just sets the batch state. Drawing
    // order is kept, so alternating between two textures costs a draw call at each switch.
    if (!verts_.empty() && (tex != batchTex_ || !(blend == batchBlend_) || straight != batchStraight_ ||
                            verts_.size() >= size_t(kMaxBatchQuads) * 4))
        flush();
    batchTex_ = tex;
    batchBlend_ = blend;
    batchStraight_ = straight;
    // Vertex colour premultiplied, as the pictures are.
    uint8_t pr = uint8_t((r * a + 127) / 255), pg = uint8_t((g * a + 127) / 255), pb = uint8_t((b * a + 127) / 255);
    for (int i = 0; i < 4; ++i) verts_.push_back({pos[i].x, pos[i].y, uv[i].x, uv[i].y, pr, pg, pb, a});
}

// Gives the GL name for a picture, uploading it if needed, or 0 when it cannot be had, which
// drawQuad() answers with a placeholder.
uint32_t GlRenderer::textureFor(Texture* t) {
    uint32_t h = t->backendHandle;
    if (h) {
        auto it = shared_->owners.find(h);
        // A handle alone is not enough: it must be recorded here for this very texture, or the
        // picture is uploaded anew.
        if (it != shared_->owners.end() && it->second == t) return h;
    }
    if (t->isRenderTarget()) return targetFbo(t) ? t->backendHandle : 0;
    // A picture whose CPU copy went with an earlier upload (to a renderer since gone) is read again.
    if (t->pixelsFreed() && !t->reloadPixels()) return 0;
    Image& img = t->image();
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // glTexImage2D reads width * height * 4 bytes without knowing the buffer's length, so the
    // pixel count must match exactly.
    if (img.width <= 0 || img.height <= 0 || img.width > maxSide || img.height > maxSide ||
        img.rgba.size() != size_t(img.width) * size_t(img.height) * 4)
        return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setTextureParams();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    t->pixelsUploaded();  // the GL has them now: the CPU copy goes, unless kept
    t->backendHandle = name;
    shared_->owners[name] = t;
    std::weak_ptr<Shared> weak = shared_;
    // Deletes the GL texture when the picture dies, provided the renderer still exists. The weak
    // pointer keeps this callback from prolonging Shared's life.
    t->onDestroy = [weak](uint32_t n) {
        if (auto s = weak.lock()) {
            s->owners.erase(n);
            GLuint gn = n;
            glDeleteTextures(1, &gn);
        }
    };
    return name;
}

// Returns the framebuffer that draws into t, not its texture name, and creates both on first use.
// Textures without one, or with a handle not ours, get a new pair.
uint32_t GlRenderer::targetFbo(Texture* t) {
    uint32_t h = t->backendHandle;
    if (h) {
        auto it = shared_->owners.find(h);
        if (it != shared_->owners.end() && it->second == t) {
            auto f = shared_->fbos.find(h);
            if (f != shared_->fbos.end()) return f->second;
        }
    }
    int w = t->getPixelsWide(), hh = t->getPixelsHigh();
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    w = std::clamp(w, 1, std::max(1, int(maxSide)));
    hh = std::clamp(hh, 1, std::max(1, int(maxSide)));
    GLuint name = 0, fbo = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setTextureParams();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, hh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // On failure both objects are removed and the handle stays untouched, so the next call tries
    // again.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "gl: render target %dx%d incomplete\n", w, hh);
        glBindFramebuffer(GL_FRAMEBUFFER, curFbo_);
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &name);
        return 0;
    }
    // A new target starts transparent (its memory is undefined until cleared).
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    queued_ = true;
    // The clear needed every channel open; the caller's mask and target return afterwards, so a
    // target can be created in the middle of a frame.
    glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, curFbo_);
    t->backendHandle = name;
    shared_->owners[name] = t;
    shared_->fbos[name] = fbo;
    std::weak_ptr<Shared> weak = shared_;
    t->onDestroy = [weak](uint32_t n) {
        if (auto s = weak.lock()) {
            s->owners.erase(n);
            auto f = s->fbos.find(n);
            // The framebuffer is of no use without its colour texture, so it goes with it.
            if (f != s->fbos.end()) {
                GLuint gf = f->second;
                glDeleteFramebuffers(1, &gf);
                s->fbos.erase(f);
            }
            GLuint gn = n;
            glDeleteTextures(1, &gn);
        }
    };
    return fbo;
}

void GlRenderer::drawQuad(Texture* t, const Quad& q, BlendFunc blend) {
    // The cheap tests come first: only a quad that will show reaches finishLoading(), which may
    // wait, and textureFor(), which may upload.
    if (!ok_) return;
    // A quad that changes no pixel is not drawn, and its picture need not be decoded or uploaded yet.
    if (!quadShows(q, blend, Size(projW_, projH_))) return;
    // The first draw of a picture waits for its own decode (if still pending), no other.
    if (!t || (!t->isRenderTarget() && !t->finishLoading())) {
        drawPlaceholder(t, q, blend);
        return;
    }
    bool isTarget = t->isRenderTarget();
    uint32_t name = textureFor(t);
    if (!name) {
        drawPlaceholder(t, q, blend);
        return;
    }
    // Only a render target drawn with SRC_ALPHA as source factor is multiplied by alpha in the
    // shader; pictures, and targets with other factors, pass unchanged.
    pushQuad(name, isTarget && blend.src == blend::SRC_ALPHA, blend, q.pos, q.uv, q.r, q.g, q.b, q.a);
}

// Builds the placeholder font once. Missing backend functions do not use up the one try, since
// atlasTried_ is set after that test.
void GlRenderer::ensureAtlas() {
    if (atlasTried_) return;
    const Label::Backend& b = Label::backend();
    if (!b.rasterise || !b.measure) return;  // tried again once a font backend is there
    atlasTried_ = true;
    struct Raster {
        unsigned char c;
        Image img;
        float advance;
    };
    std::vector<Raster> rs;
    int cellH = 1;
    for (int c = 32; c < 127; ++c) {
        std::string s(1, char(c));
        Raster r{(unsigned char)c, {}, b.measure(s, "", kGlyphPx).width};
        // A space, or a character that gives no picture, keeps an empty image but its real
        // advance, so text keeps its gaps.
        if (c != ' ') {
            Ptr<Texture> tex = b.rasterise(s, "", kGlyphPx, TextHAlign::Left);
            if (tex && !tex->isPlaceholder()) r.img = tex->image();
        }
        cellH = std::max(cellH, r.img.height);
        rs.push_back(std::move(r));
    }
    // Shelf packing into a 512-wide atlas; a 4x4 white block first, for fills.
    const int W = 512;
    // x starts at 6, past the 4 pixel white block and a 2 pixel gap. All rows are as high as the
    // tallest glyph.
    int x = 6, y = 0, rowH = std::max(cellH, 4);
    std::vector<std::pair<int, int>> at(rs.size());
    for (size_t i = 0; i < rs.size(); ++i) {
        // The 2 extra pixels keep linear filtering from picking up a neighbour. At x 500 a 20
        // pixel cell would end at 520, beyond 512, so it opens a new row.
        int w = rs[i].img.width + 2;
        if (x + w > W) {
            x = 0;
            y += rowH + 2;
        }
        at[i] = {x, y};
        x += w;
    }
    // The height grows to the next power of two: 70 rows needed make 128.
    int H = 1;
    while (H < y + rowH + 2) H *= 2;
    std::vector<uint8_t> px(size_t(W) * size_t(H) * 4, 0);
    for (int yy = 0; yy < 4; ++yy)
        for (int xx = 0; xx < 4; ++xx) std::memset(&px[(size_t(yy) * W + size_t(xx)) * 4], 255, 4);
    // The point in the middle of the white block, where filtering meets only white pixels.
    whiteUv_ = {2.0f / W, 2.0f / H};
    for (size_t i = 0; i < rs.size(); ++i) {
        const Image& g = rs[i].img;
        auto [gx, gy] = at[i];
        // Copied row by row, as a glyph's rows are shorter than the atlas's.
        for (int row = 0; row < g.height; ++row)
            std::memcpy(&px[(size_t(gy + row) * W + size_t(gx)) * 4], &g.rgba[size_t(row) * size_t(g.width) * 4],
                        size_t(g.width) * 4);
        Glyph gl{float(gx) / W, float(gy) / H, float(gx + g.width) / W, float(gy + g.height) / H, float(g.width),
                 float(g.height), rs[i].advance};
        glyphs_[rs[i].c] = gl;
    }
    glyphH_ = float(cellH);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    setTextureParams();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    atlasW_ = W;
    atlasH_ = H;
}

void GlRenderer::drawPlaceholder(Texture* t, const Quad& q, BlendFunc blend) {
    ensureAtlas();
    std::string name = t ? t->getName() : std::string("?");
    // Fills and letters share the atlas, so a whole placeholder can go out in one batch; without
    // it the white pixel serves and no text is drawn.
    uint32_t tex = atlas_ ? atlas_ : white_;
    Vec2 wuv = atlas_ ? whiteUv_ : Vec2{0.5f, 0.5f};
    // u runs from the first corner to the second and v from the first to the third, so everything
    // inside follows the quad's rotation and skew. The fourth corner is not read: the quad is
    // taken as a parallelogram.
    Vec2 o = q.pos[0], ex = q.pos[1] - q.pos[0], ey = q.pos[2] - q.pos[0];
    auto at = [&](float u, float v) { return o + ex * u + ey * v; };
    auto box = [&](float u0, float v0, float u1, float v1, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        Vec2 p[4] = {at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)};
        Vec2 uv[4] = {wuv, wuv, wuv, wuv};
        pushQuad(tex, false, blend, p, uv, r, g, b, a);
    };
    auto mul = [](uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); };
    uint8_t r, g, b;
    tintFor(name, r, g, b, 0.92f);
    // Window-sized pictures (backgrounds, covers, dimmers) are opaque as real ones would be;
    // smaller ones let what lies beneath show, so stacked placeholders can be told apart.
    Size ps = t ? t->getContentSize() : Size();
    float fill = ps.width >= 1136 && ps.height >= 640 ? 1.0f : 0.6f;
    if (name.size() >= 5 && (name.compare(0, 5, "Dummy") == 0 || name.compare(0, 5, "dummy") == 0))
        fill = 0.12f;  // hit areas and masks: their real pictures are (nearly) clear
    // Only alpha is scaled by fill, since pushQuad() premultiplies the colour: a fill of 0.6 turns
    // alpha 255 into 153.
    box(0, 0, 1, 1, mul(r, q.r), mul(g, q.g), mul(b, q.b), uint8_t(q.a * fill));

    float lx = ex.length(), ly = ey.length();
    // Below one unit there is no room for border or text, and the divisions by lx and ly below
    // need lengths above zero.
    if (lx < 1 || ly < 1) return;
    tintFor(name, r, g, b, 0.45f);
    uint8_t ba = uint8_t(q.a * 0.9f);
    // The border is 2 units thick, turned into a fraction of the side: 0.02 at length 100. The cap
    // of 0.5 keeps opposite strips from crossing on tiny quads.
    float tu = std::min(0.5f, 2 / lx), tv = std::min(0.5f, 2 / ly);
    box(0, 0, 1, tv, r, g, b, ba);
    box(0, 1 - tv, 1, 1, r, g, b, ba);
    // The side strips stop short of the top and bottom ones, so the translucent corners are not
    // painted twice.
    box(0, tv, tu, 1 - tv, r, g, b, ba);
    box(1 - tu, tv, 1, 1 - tv, r, g, b, ba);

    if (!atlas_ || glyphH_ <= 0) return;
    // A first pass adds up the advances, for the scale and centring need the full length before a
    // letter is drawn. Bytes outside 32 to 126 count as a question mark in both passes.
    float run = 0;
    for (unsigned char c : name) {
        auto it = glyphs_.find(c < 32 || c > 126 ? '?' : c);
        if (it != glyphs_.end()) run += it->second.advance;
    }
    if (run <= 0) return;
    // In a quad of 200 x 100 with glyphs 20 high, the height limit min(16, 35) gives s 0.8. A run
    // of 300 would then take 240, over the 184 allowed, so s drops to about 0.61.
    float s = std::min(16.0f, ly * 0.35f) / glyphH_;
    if (run * s > lx * 0.92f) s = lx * 0.92f / run;
    if (s * glyphH_ < 4) return;  // too small to read
    float x = 0.5f - run * s / lx * 0.5f;
    for (unsigned char c : name) {
        auto it = glyphs_.find(c < 32 || c > 126 ? '?' : c);
        if (it == glyphs_.end()) continue;
        const Glyph& gl = it->second;
        if (gl.w > 0) {
            float u0 = x, u1 = x + gl.w * s / lx;
            float v0 = 0.5f - gl.h * s / ly * 0.5f, v1 = 0.5f + gl.h * s / ly * 0.5f;
            Vec2 p[4] = {at(u0, v0), at(u1, v0), at(u0, v1), at(u1, v1)};
            // Image rows run from the top down but v here runs upwards, so the lower corners take
            // the glyph's v1.
            Vec2 uv[4] = {{gl.u0, gl.v1}, {gl.u1, gl.v1}, {gl.u0, gl.v0}, {gl.u1, gl.v0}};
            pushQuad(tex, false, blend, p, uv, mul(30, q.r), mul(30, q.g), mul(36, q.b), q.a);
        }
        x += gl.advance * s / lx;
    }
}

// Targets nest: the state in force is pushed on a stack and endTarget() puts it back. While a
// target is open, one unit is one of its pixels.
void GlRenderer::beginTarget(RenderTexture* rt, bool clear, Color4F c) {
    if (!ok_ || !rt || !rt->getTexture()) return;
    flush();
    uint32_t fbo = targetFbo(rt->getTexture());
    if (!fbo) return;
    targets_.push_back({rt, curFbo_, vpX_, vpY_, vpW_, vpH_, projW_, projH_});
    bindFramebuffer(fbo);
    vpX_ = vpY_ = 0;
    vpW_ = rt->getPixelsWide();
    vpH_ = rt->getPixelsHigh();
    glViewport(0, 0, vpW_, vpH_);
    setProjection(float(vpW_), float(vpH_));
    if (clear) {
        // The clear ignores the caller's mask, which is restored afterwards. Red at alpha 0.5 is
        // stored as 0.5, 0, 0, 0.5.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        float a = std::clamp(c.a, 0.0f, 1.0f);
        glClearColor(c.r * a, c.g * a, c.b * a, a);  // stored premultiplied, as drawn
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
        queued_ = true;
    }
}

void GlRenderer::endTarget(RenderTexture* rt) {
    if (!ok_ || targets_.empty()) return;
    // The last quads belong to the target being closed, so they go out before the outer
    // framebuffer, viewport and projection return. The innermost target is popped, so begin and
    // end calls must pair up.
    flush();
    TargetState s = targets_.back();
    targets_.pop_back();
    bindFramebuffer(s.fbo);
    vpX_ = s.vpX;
    vpY_ = s.vpY;
    vpW_ = s.vpW;
    vpH_ = s.vpH;
    glViewport(vpX_, vpY_, vpW_, vpH_);
    setProjection(s.projW, s.projH);
}

void GlRenderer::setColorMask(bool r, bool g, bool b, bool a) {
    if (!ok_) return;
    flush();  // quads queued so far keep the mask they were drawn under
    // The mask is remembered because target clears open every channel for a moment and must
    // restore it. It lasts until changed or until the next beginFrame().
    mask_[0] = r, mask_[1] = g, mask_[2] = b, mask_[3] = a;
    glColorMask(r, g, b, a);
}

// Gives RGBA rows from the bottom up, as GL reads them, or an empty vector when there is nothing
// to read. Waiting quads are drawn first so that they show in the result.
std::vector<uint8_t> GlRenderer::readPixels(RenderTexture* rt) {
    if (!ok_ || !rt || !rt->getTexture()) return {};
    flush();
    uint32_t fbo = targetFbo(rt->getTexture());
    if (!fbo) return {};
    int w = rt->getPixelsWide(), h = rt->getPixelsHigh();
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // curFbo_ was left alone by the temporary binding, so it still names the target to return to.
    glBindFramebuffer(GL_FRAMEBUFFER, curFbo_);
    return px;
}

std::vector<uint8_t> GlRenderer::readFrame() {
    if (!ok_) return {};
    flush();
    // Only the picture's rectangle is read, without the bars, so the result has frameW_ * frameH_
    // pixels.
    std::vector<uint8_t> px(size_t(frameW_) * size_t(frameH_) * 4);
    // The frame itself is read even while a render target is open. In a window this is the back
    // buffer, whose content is not guaranteed after a swap, so read before swapping.
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? screenFbo_ : 0);
    glReadPixels(frameX_, frameY_, frameW_, frameH_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, curFbo_);
    return px;
}

}  // namespace wok
