// The OpenGL ES 2 renderer: batched textured quads.
//
// Quads that follow each other with the same texture and blend function go
// out in one draw call (up to kMaxBatchQuads). Pictures are premultiplied;
// a source factor of SRC_ALPHA therefore becomes ONE for pictures, while a
// render texture shown with SRC_ALPHA is weighted by its own alpha in the
// shader, so that alpha erased from it (drawBrush) uncovers what lies below.
// Render targets are framebuffer objects; the colour mask is applied in
// order with the quads (the batch is flushed first). Placeholder pictures
// are drawn as a tinted box with a border and the file name (glyphs from the
// label backend, when one is installed).
//
// Offscreen mode (headless): the frame is drawn into the renderer's own
// framebuffer object of the given pixel size, read back with readFrame().
// On screen the frame may fill a part of the drawable (setViewport: the
// window's picture between bars); the rest is cleared with the clear colour.
// Drawing is queued: finish() waits for everything asked so far, so that a
// loop that never shows a frame (headless) does not queue without bound.
// Needs a current GLES2 context for its whole life.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace wok {

class GlRenderer : public Renderer {
public:
    static constexpr int kMaxBatchQuads = 4096;

    // drawablePixels: the framebuffer size in pixels (window or offscreen).
    GlRenderer(int drawableW, int drawableH, bool offscreen);
    ~GlRenderer() override;
    bool ok() const { return ok_; }  // shaders built, buffers made
    void setDrawableSize(int w, int h);  // also resets the viewport to all of it
    // Frames go to the renderer's own framebuffer (true) or to the window's,
    // the drawable then w x h pixels: a window's shot is drawn offscreen at the
    // game's size. False when the offscreen framebuffer could not be made.
    bool setOffscreen(bool offscreen, int w, int h);
    // The frame's part of the drawable, in pixels from the bottom left.
    void setViewport(int x, int y, int w, int h);
    // Waits until everything drawn so far is done (nothing to wait for: no wait).
    void finish();
    bool idle() const { return !queued_; }  // nothing drawn since the last finish()

    void beginFrame(Size windowPoints) override;
    void endFrame() override;
    void drawQuad(Texture* texture, const Quad& q, BlendFunc blend) override;
    void beginTarget(RenderTexture* rt, bool clear, Color4F clearColor) override;
    void endTarget(RenderTexture* rt) override;
    void setColorMask(bool r, bool g, bool b, bool a) override;
    std::vector<uint8_t> readPixels(RenderTexture* rt) override;
    unsigned drawCallsLastFrame() const override { return lastDrawCalls_; }
    bool isGpu() const override { return true; }

    // The last frame's pixels (RGBA8, bottom row first, straight alpha as
    // stored); the size of the viewport (all of the drawable unless set).
    std::vector<uint8_t> readFrame();
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    int frameWidth() const { return frameW_; }
    int frameHeight() const { return frameH_; }
    void setClearColor(Color4F c) { clearColor_ = c; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    struct TargetState {
        RenderTexture* rt;
        uint32_t fbo;
        int vpX, vpY, vpW, vpH;
        float projW, projH;
    };
    struct Shared;  // outlives the renderer for textures' destroy call-backs

    void flush();
    void uploadAhead();  // at the end of a frame: prefetched first-frame pictures
    static constexpr int kUploadAheadMicros = 2000;
    void setProjection(float w, float h);
    uint32_t textureFor(Texture* t);  // uploads on first use
    uint32_t targetFbo(Texture* t);   // the target's framebuffer (made on first use)
    void ensureAtlas();
    void drawPlaceholder(Texture* t, const Quad& q, BlendFunc blend);
    void pushQuad(uint32_t tex, bool straight, BlendFunc blend, const Vec2 pos[4], const Vec2 uv[4],
                  uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void applyBlend(BlendFunc b, bool straight);
    void bindFramebuffer(uint32_t fbo);

    bool ok_ = false, offscreen_ = false;
    int drawW_ = 0, drawH_ = 0;
    int frameX_ = 0, frameY_ = 0, frameW_ = 0, frameH_ = 0;  // the frame's viewport
    bool queued_ = false;  // drawn since the last finish()
    uint32_t program_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int locProj_ = -1, locTex_ = -1, locStraight_ = -1;
    uint32_t screenFbo_ = 0, screenTex_ = 0, screenDepth_ = 0;
    std::vector<Vertex> verts_;
    uint32_t batchTex_ = 0;
    bool batchStraight_ = false;
    BlendFunc batchBlend_{};
    bool haveBlend_ = false;
    BlendFunc curBlend_{};
    bool curStraight_ = false;
    int curStraightUniform_ = -1;
    bool mask_[4] = {true, true, true, true};
    std::vector<TargetState> targets_;
    uint32_t curFbo_ = 0;
    int vpX_ = 0, vpY_ = 0, vpW_ = 1, vpH_ = 1;
    float projW_ = 1, projH_ = 1;
    unsigned drawCalls_ = 0, lastDrawCalls_ = 0;
    Color4F clearColor_{0, 0, 0, 1};
    std::shared_ptr<Shared> shared_;

    // Glyphs for placeholder names: one atlas with a white block for fills.
    struct Glyph {
        float u0, v0, u1, v1, w, h, advance;
    };
    bool atlasTried_ = false;
    uint32_t atlas_ = 0;
    int atlasW_ = 0, atlasH_ = 0;
    float glyphH_ = 0;
    Vec2 whiteUv_{0, 0};
    std::map<unsigned char, Glyph> glyphs_;
};

}  // namespace wok
