// An off-screen render target of a pixel size, shown as a sprite.
// begin()/beginWithClear() ... end() route drawing into it: visit nodes with
// visitNode() (each with its children, at its current world transform) and
// change the colour mask with setColorMask(), in order with the draws.
// Drawing happens at once through Renderer::current(); with no renderer the
// calls are no-ops (headless logic runs without a GPU).
#pragma once
#include "engine/core/sprite.h"

namespace wok {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int pixelsWide, int pixelsHigh);
    bool initWithSize(int w, int h);

    void beginWithClear(float r, float g, float b, float a);
    void begin();
    void visitNode(Node* n);
    void setColorMask(bool r, bool g, bool b, bool a);
    void end();
    void clear(float r, float g, float b, float a);  // begin with clear, then end

    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return texture_.get(); }
    int getPixelsWide() const { return w_; }
    int getPixelsHigh() const { return h_; }
    // Pixels read back (RGBA8, bottom row first); empty without a GPU renderer.
    std::vector<uint8_t> readPixels();

    std::string describe() const override { return "RenderTexture"; }
    unsigned beginCount() const { return begins_; }

protected:
    RenderTexture() = default;
    int w_ = 0, h_ = 0;
    Ptr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // child, shows the texture (flipped as GL stores it)
    bool inside_ = false;
    unsigned begins_ = 0;
};

}  // namespace wok
