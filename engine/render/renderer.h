// The renderer interface the scene graph draws through. Backends: a null
// renderer that records what it was asked (tests without a GPU) and the
// GLES2 renderer (window and headless screenshots).
//
// Nodes call drawQuad() from Node::draw(); the renderer may batch
// consecutive quads of one texture and blend function.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace wok {

class Node;
class Texture;
class RenderTexture;

struct Quad {
    Vec2 pos[4];   // bottom-left, bottom-right, top-left, top-right, in world points
    Vec2 uv[4];
    uint8_t r = 255, g = 255, b = 255, a = 255;  // colour and opacity (not premultiplied)
};

// False when the quad cannot change a pixel of a target of this size (in
// points): wholly outside it, of no area, or fully clear under a blend that
// keeps the destination where the source is clear. Backends skip such quads.
bool quadShows(const Quad& q, BlendFunc blend, Size target);

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size windowPoints) = 0;
    virtual void endFrame() = 0;
    // texture may be a placeholder (no pixels): the backend draws a coloured
    // box with the file name.
    virtual void drawQuad(Texture* texture, const Quad& q, BlendFunc blend) = 0;
    // Render-target stack used by RenderTexture; draws between begin and end go to it.
    virtual void beginTarget(RenderTexture* rt, bool clear, Color4F clearColor) = 0;
    virtual void endTarget(RenderTexture* rt) = 0;
    virtual void setColorMask(bool r, bool g, bool b, bool a) = 0;
    // Reads back a target's pixels (RGBA8, bottom row first); empty when unsupported.
    virtual std::vector<uint8_t> readPixels(RenderTexture* rt) { (void)rt; return {}; }
    virtual unsigned drawCallsLastFrame() const { return 0; }
    // True for a renderer that really draws (render targets, the grid's mesh).
    virtual bool isGpu() const { return false; }
    // The renderer that RenderTexture uses outside a frame (set by the host).
    static Renderer* current();
    static void setCurrent(Renderer* r);
};

// Records calls; draws nothing.
class NullRenderer : public Renderer {
public:
    void beginFrame(Size) override { ++frames; quads = 0; }
    void endFrame() override {}
    void drawQuad(Texture*, const Quad&, BlendFunc) override { ++quads; ++totalQuads; }
    void beginTarget(RenderTexture*, bool, Color4F) override { ++targets; }
    void endTarget(RenderTexture*) override {}
    void setColorMask(bool r, bool g, bool b, bool a) override { masks.push_back({r, g, b, a}); }
    unsigned drawCallsLastFrame() const override { return quads; }
    unsigned frames = 0, quads = 0, targets = 0;
    unsigned long totalQuads = 0;
    struct Mask { bool r, g, b, a; };
    std::vector<Mask> masks;
};

}  // namespace wok
