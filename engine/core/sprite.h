// Sprites: a textured quad whose content size is its picture's size.
// Changing the picture (by file or by another texture) takes the new
// picture's size. Per-sprite blend function; horizontal and vertical flips.
#pragma once
#include <string>

#include "engine/core/node.h"
#include "engine/core/texture.h"

namespace wok {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* t);
    static Sprite* create();  // no texture, zero size
    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture* t);

    void setTexture(const std::string& file);
    void setTexture(Texture* t);
    Texture* getTexture() const { return texture_.get(); }
    // File name of the current picture ("" when none).
    const std::string& getFileName() const;

    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& r, const Affine& transform) override;
    std::string describe() const override { return "Sprite"; }

protected:
    Sprite();
    Ptr<Texture> texture_;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace wok
