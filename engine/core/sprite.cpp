// Sprites: one textured quad of the picture's size.
#include "engine/core/sprite.h"
#include "engine/assets/texture_cache.h"

#include "engine/render/renderer.h"

namespace wok {

Sprite::Sprite() = default;

// A sprite whose init fails is released here and never reaches the caller. A successful one is
// autoreleased, so the caller must retain it, or hand it to something that does, to keep it.
Sprite* Sprite::create(const std::string& file) {
    Sprite* s = new (std::nothrow) Sprite();
    if (!s) return nullptr;
    if (!s->initWithFile(file)) { s->release(); return nullptr; }
    s->autorelease();
    return s;
}

Sprite* Sprite::createWithTexture(Texture* t) {
    Sprite* s = new (std::nothrow) Sprite();
    if (!s) return nullptr;
    if (!s->initWithTexture(t)) { s->release(); return nullptr; }
    s->autorelease();
    return s;
}

Sprite* Sprite::create() {
    Sprite* s = new (std::nothrow) Sprite();
    if (!s) return nullptr;
    if (!s->init()) { s->release(); return nullptr; }
    s->autorelease();
    return s;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    // The anchor is the middle of the sprite. Both other init methods come through here before
    // they set a picture.
    anchor_ = {0.5f, 0.5f};
    return true;
}

// Still succeeds when the picture is missing: the texture is then a placeholder, and the sprite
// takes its size.
bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    setTexture(file);
    return true;
}

bool Sprite::initWithTexture(Texture* t) {
    if (!init()) return false;
    setTexture(t);
    return true;
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::instance().addImage(file)); }

// Null is allowed: the size becomes zero and draw() returns at once. A content size set by hand
// earlier is overwritten.
void Sprite::setTexture(Texture* t) {
    texture_ = t;
    setContentSize(t ? t->getContentSize() : Size());
}

const std::string& Sprite::getFileName() const {
    // The return type is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return texture_ ? texture_->getName() : none;
}

void Sprite::draw(Renderer& r, const Affine& t) {
    if (!texture_) return;
    float w = contentSize_.width, h = contentSize_.height;
    Quad q;
    // Corner order is bottom left, bottom right, top left, top right, and the uv entries below
    // must match it. A 100 x 50 sprite gives (0,0), (100,0), (0,50) and (100,50) before the
    // transform.
    q.pos[0] = t.apply({0, 0});
    q.pos[1] = t.apply({w, 0});
    q.pos[2] = t.apply({0, h});
    q.pos[3] = t.apply({w, h});
    // Texture rows run top to bottom: v = 1 at the quad's bottom edge.
    float u0 = flipX_ ? 1.f : 0.f, u1 = flipX_ ? 0.f : 1.f;
    // Flips swap texture coordinates only, so the corners stay where they are. With flipY_ the
    // bottom edge gets v = 0, the picture's first row.
    float vb = flipY_ ? 0.f : 1.f, vt = flipY_ ? 1.f : 0.f;
    q.uv[0] = {u0, vb};
    q.uv[1] = {u1, vb};
    q.uv[2] = {u0, vt};
    q.uv[3] = {u1, vt};
    q.r = color_.r;
    q.g = color_.g;
    q.b = color_.b;
    q.a = opacity_;
    r.drawQuad(texture_.get(), q, blend_);
}

}  // namespace wok
