// Render textures on a real GLES2 context (EGL surfaceless, Mesa llvmpipe):
// the bite brush of the eating step leaves colour alone and multiplies alpha
// by one minus the brush's alpha, read back pixel by pixel.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/harness.h"
#include "harness/pixels.h"

using namespace wok;

namespace {

// The coordinates in the tests below are worked out for 64: the centre is 32, and a 16-pixel brush
// there covers 24 up to 40 on both axes.
constexpr int kSide = 64;

// Every pixel gets the same colour, scaled by alpha with truncating integer division. White at
// alpha 128 becomes 128, 128, 128, 128, while an opaque 200, 100, 50 stays as it is, so tests can
// compare the dish's colour exactly.
Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {  // premultiplied, as decoded pictures are
        img.rgba[i] = uint8_t(r * a / 255);
        img.rgba[i + 1] = uint8_t(g * a / 255);
        img.rgba[i + 2] = uint8_t(b * a / 255);
        img.rgba[i + 3] = a;
    }
    return img;
}

using Px = test::Rgba;
// y from the bottom.
Px at(const std::vector<uint8_t>& px, int w, int x, int y) { return test::pixelAt(px, w, x, y); }

// Sprites and render textures draw through whichever renderer is current, so the fixture installs
// a GL one over its own headless context. Without a context SetUp skips: the test body does not
// run, but TearDown still does, with both pointers null.
class Gpu : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ctx_ = EglContext::createHeadless({}, &why);
        if (!ctx_) GTEST_SKIP() << "no EGL display: " << why;
        gl_ = std::make_unique<GlRenderer>(kSide, kSide, true);
        ASSERT_TRUE(gl_->ok());
        // The harness is a member and so is built before SetUp; this replaces any renderer it made
        // current. Only a raw pointer is handed over, gl_ stays the owner.
        Renderer::setCurrent(gl_.get());
    }
    // The order matters: first nobody may reach the renderer any more, then it goes while its
    // context still exists, and the context goes last.
    void TearDown() override {
        Renderer::setCurrent(nullptr);
        gl_.reset();
        ctx_.reset();
    }

    // The finished dish: an opaque picture filling the texture.
    Ptr<RenderTexture> capturedDish() {
        Ptr<RenderTexture> rt = RenderTexture::create(kSide, kSide);
        Ptr<Sprite> dish = Sprite::createWithTexture(Texture::createWithImage("dish", solid(kSide, kSide, 200, 100, 50, 255)));
        dish->setPosition(kSide / 2.0f, kSide / 2.0f);
        // Cleared to transparent first, so an alpha of 255 read back later can only have come from
        // the dish.
        rt->beginWithClear(0, 0, 0, 0);
        rt->visitNode(dish.get());
        rt->end();
        return rt;
    }
    // The bite: a 16 x 16 brush of the given alpha at the centre.
    Ptr<Sprite> brush(uint8_t alpha) {
        Ptr<Sprite> b = Sprite::createWithTexture(Texture::createWithImage("brush", solid(16, 16, 255, 255, 255, alpha)));
        // The result is the target times one minus the brush's alpha, and the brush's own colour
        // adds nothing. The factor applies to all four channels: at alpha 128 a stored 255 becomes
        // 127, and red would shrink alike if the mask did not protect it.
        b->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
        b->setPosition(kSide / 2.0f, kSide / 2.0f);
        return b;
    }
    // drawBrush as the scenes do it.
    static void drawBrush(RenderTexture* rt, Sprite* b) {
        // begin() does not clear, so repeated bites multiply onto what earlier ones left.
        rt->begin();
        rt->setColorMask(false, false, false, true);
        rt->visitNode(b);
        // Colour writing is given back before the pass ends, so later draws are not left with an
        // alpha-only mask.
        rt->setColorMask(true, true, true, true);
        rt->end();
    }

    test::Harness h_;
    std::unique_ptr<EglContext> ctx_;
    std::unique_ptr<GlRenderer> gl_;
};

}  // namespace

TEST_F(Gpu, CaptureHoldsThePicture) {
    Ptr<RenderTexture> rt = capturedDish();
    auto px = rt->readPixels();
    // Fatal on purpose: the reads below index into this buffer.
    ASSERT_EQ(px.size(), size_t(kSide * kSide * 4));
    for (auto [x, y] : {std::pair{1, 1}, {32, 32}, {62, 62}}) {
        Px p = at(px, kSide, x, y);
        EXPECT_EQ(p.r, 200);
        EXPECT_EQ(p.g, 100);
        EXPECT_EQ(p.b, 50);
        EXPECT_EQ(p.a, 255);
    }
}

// One row of the bite table. For brush alpha 64 and three bites: 255 * (191/255)^3 = 107.2, so 107
// is expected.
struct BiteCase {
    uint8_t brushAlpha;
    int bites;
    int alphaAfter;  // 255 * (1 - a/255)^bites, rounded
};

class Bites : public Gpu, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(Bites, ColourStaysAlphaIsMultiplied) {
    const BiteCase c = GetParam();
    Ptr<RenderTexture> rt = capturedDish();
    Ptr<Sprite> b = brush(c.brushAlpha);
    for (int i = 0; i < c.bites; ++i) drawBrush(rt.get(), b.get());
    auto px = rt->readPixels();
    // The brush covers 24 to 39, so 25 is just inside its corner and 10 is well outside.
    Px in = at(px, kSide, 32, 32), edge = at(px, kSide, 25, 25), out = at(px, kSide, 10, 10);
    for (Px p : {in, edge}) {
        EXPECT_EQ(p.r, 200);
        EXPECT_EQ(p.g, 100);
        EXPECT_EQ(p.b, 50);
        // Alpha is stored in 8 bits and rounded after each bite, hence the tolerance of 2. Colour
        // is never written, so it must match exactly.
        EXPECT_NEAR(p.a, c.alphaAfter, 2);
    }
    EXPECT_EQ(out.r, 200);
    EXPECT_EQ(out.a, 255);  // outside the brush nothing changes
}

INSTANTIATE_TEST_SUITE_P(Brush, Bites,
                         ::testing::Values(BiteCase{255, 1, 0}, BiteCase{128, 1, 127}, BiteCase{128, 2, 63},
                                           BiteCase{64, 3, 107}, BiteCase{0, 1, 255}));

TEST_F(Gpu, MaskTakesEffectInOrderWithTheDraws) {
    // A brush drawn before the mask goes alpha-only must still clear colour;
    // the one drawn after must not.
    Ptr<RenderTexture> rt = capturedDish();
    Ptr<Sprite> left = brush(255), right = brush(255);
    // The brushes span 4 to 20 and 44 to 60 across, so neither touches the other's pixels.
    left->setPosition(12, 32);
    right->setPosition(52, 32);
    rt->begin();
    rt->visitNode(left.get());
    // The change falls between two otherwise alike draws in one pass. A renderer that gathers
    // quads has to draw the left brush before it takes the new mask, or both would get the same
    // one.
    rt->setColorMask(false, false, false, true);
    rt->visitNode(right.get());
    rt->setColorMask(true, true, true, true);
    rt->end();
    auto px = rt->readPixels();
    Px l = at(px, kSide, 12, 32), r = at(px, kSide, 52, 32);
    EXPECT_EQ(l.r, 0);
    EXPECT_EQ(l.a, 0);
    EXPECT_EQ(r.r, 200);
    EXPECT_EQ(r.a, 0);
}

TEST_F(Gpu, ErasedAlphaUncoversWhatLiesBelow) {
    // On screen the captured dish sits over the empty bowl; a bite shows the bowl.
    Ptr<RenderTexture> rt = capturedDish();
    Ptr<Sprite> b = brush(255);
    drawBrush(rt.get(), b.get());
    Ptr<Sprite> bowl = Sprite::createWithTexture(Texture::createWithImage("bowl", solid(kSide, kSide, 0, 0, 255, 255)));
    bowl->setPosition(kSide / 2.0f, kSide / 2.0f);
    rt->setPosition(kSide / 2.0f, kSide / 2.0f);
    gl_->beginFrame({float(kSide), float(kSide)});
    // The bowl goes first, since the dish has to be blended over it.
    bowl->visit(*gl_, Affine::identity(), true);
    rt->visit(*gl_, Affine::identity(), true);
    gl_->endFrame();
    auto px = gl_->readFrame();
    Px bitten = at(px, kSide, 32, 32), whole = at(px, kSide, 5, 5);
    // A bitten pixel still stores 200, 100, 50 with alpha 0. Red 0 and blue 255 show that the
    // screen draw weighs colour by alpha: 200 * 0 + 0 * 1 and 50 * 0 + 255 * 1. Adding the stored
    // colour unweighted would tint the bowl.
    EXPECT_EQ(bitten.r, 0);
    EXPECT_EQ(bitten.b, 255);
    EXPECT_EQ(whole.r, 200);
    EXPECT_EQ(whole.b, 50);
}

TEST_F(Gpu, SpritesOfOnePictureGoInOneDrawCall) {
    Ptr<Texture> t = Texture::createWithImage("pea", solid(4, 4, 0, 200, 0, 255));
    Ptr<Texture> u = Texture::createWithImage("bean", solid(4, 4, 200, 0, 0, 255));
    std::vector<Ptr<Sprite>> sprites;
    for (int i = 0; i < 300; ++i) {
        sprites.push_back(Sprite::createWithTexture(t.get()));
        sprites.back()->setPosition(float(i % 60), float(i / 60 * 10));
    }
    gl_->beginFrame({float(kSide), float(kSide)});
    for (auto& s : sprites) s->visit(*gl_, Affine::identity(), true);
    gl_->endFrame();
    EXPECT_EQ(gl_->drawCallsLastFrame(), 1u);

    // Alternating pictures or blend functions break the batch.
    sprites[100]->setTexture(u.get());
    sprites[200]->setBlendFunc(BlendFunc::ADDITIVE);
    gl_->beginFrame({float(kSide), float(kSide)});
    for (auto& s : sprites) s->visit(*gl_, Affine::identity(), true);
    gl_->endFrame();
    // The runs are 0 to 99, 100 alone with the other picture, 101 to 199, 200 alone with the
    // additive blend, and 201 to 299.
    EXPECT_EQ(gl_->drawCallsLastFrame(), 5u);
}

TEST(RenderTextureHeadless, WithoutAGpuEverythingIsANoOp) {
    test::Harness h;  // a recording renderer, no GPU
    auto* rec = dynamic_cast<NullRenderer*>(Renderer::current());
    ASSERT_NE(rec, nullptr);
    Ptr<RenderTexture> rt = RenderTexture::create(1136, 640);
    Ptr<Sprite> b = Sprite::create("Eat.png");
    rt->begin();
    rt->setColorMask(false, false, false, true);
    rt->visitNode(b.get());
    rt->setColorMask(true, true, true, true);
    rt->end();
    EXPECT_EQ(rt->beginCount(), 1u);
    EXPECT_TRUE(rt->readPixels().empty());
    // The recorder keeps masks in call order: the alpha-only one first, then the restored one.
    ASSERT_GE(rec->masks.size(), 2u);
    EXPECT_FALSE(rec->masks[0].r);
    EXPECT_TRUE(rec->masks[0].a);
    EXPECT_TRUE(rec->masks[1].r);
    EXPECT_EQ(rec->quads, 1u);

    // The texture was made while a renderer was current and now outlives that state; its sizes
    // must not depend on one.
    Renderer::setCurrent(nullptr);
    rt->clear(0, 0, 0, 0);  // and with no renderer at all
    EXPECT_TRUE(rt->readPixels().empty());
    EXPECT_EQ(rt->getContentSize(), Size(1136, 640));
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(1136, 640));
}

TEST(RenderTextureHeadless, BadSizesGiveASmallUsableTarget) {
    test::Harness h;
    // Zero, negative and far too large sizes must still yield a target of at least one pixel each
    // way, with the width held to 8192.
    for (auto [w, hgt] : {std::pair{0, 0}, {-5, 10}, {100000, 3}}) {
        Ptr<RenderTexture> rt = RenderTexture::create(w, hgt);
        ASSERT_TRUE(rt);
        EXPECT_GE(rt->getPixelsWide(), 1);
        EXPECT_LE(rt->getPixelsWide(), 8192);
        EXPECT_GE(rt->getPixelsHigh(), 1);
    }
}
