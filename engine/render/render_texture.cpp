#include "engine/render/render_texture.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/renderer.h"

namespace wok {

namespace {
constexpr int kMaxTargetSide = 8192;
}

RenderTexture* RenderTexture::create(int w, int h) {
    auto* rt = new (std::nothrow) RenderTexture();
    if (!rt) return nullptr;
    if (!rt->initWithSize(w, h)) {
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

bool RenderTexture::initWithSize(int w, int h) {
    if (!Node::init()) return false;
    // A zero or absurd size still gives a usable (tiny or bounded) target.
    w_ = std::clamp(w, 1, kMaxTargetSide);
    h_ = std::clamp(h, 1, kMaxTargetSide);
    texture_ = Texture::createBlank("(render texture)", w_, h_);
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setFlippedY(true);  // GL keeps the bottom row first
    // Shown by its own alpha, so alpha erased from it (drawBrush) uncovers what lies below.
    sprite_->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
    sprite_->setPosition(w_ * 0.5f, h_ * 0.5f);
    addChild(sprite_);
    setContentSize(Size(float(w_), float(h_)));
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (inside_) end();  // an unmatched begin is closed rather than nested
    inside_ = true;
    ++begins_;
    if (Renderer* rr = Renderer::current()) rr->beginTarget(this, true, Color4F{r, g, b, a});
}

void RenderTexture::begin() {
    if (inside_) end();
    inside_ = true;
    ++begins_;
    if (Renderer* rr = Renderer::current()) rr->beginTarget(this, false, Color4F{});
}

void RenderTexture::visitNode(Node* n) {
    if (!inside_ || !n) return;
    Renderer* rr = Renderer::current();
    if (!rr) return;
    Affine parent = n->getParent() ? n->getParent()->getNodeToWorldTransform() : Affine::identity();
    n->visit(*rr, parent, true);
}

void RenderTexture::setColorMask(bool r, bool g, bool b, bool a) {
    if (!inside_) return;
    if (Renderer* rr = Renderer::current()) rr->setColorMask(r, g, b, a);
}

void RenderTexture::end() {
    if (!inside_) return;
    inside_ = false;
    if (Renderer* rr = Renderer::current()) {
        rr->setColorMask(true, true, true, true);  // a mask never outlives its target
        rr->endTarget(this);
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

std::vector<uint8_t> RenderTexture::readPixels() {
    Renderer* rr = Renderer::current();
    return rr ? rr->readPixels(this) : std::vector<uint8_t>{};
}

}  // namespace wok
