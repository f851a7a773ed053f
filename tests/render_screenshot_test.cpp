// A headless frame of the real game on EGL (Mesa llvmpipe): placeholders,
// labels and particles land where the layout puts them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "engine/assets/png.h"
#include "engine/engine.h"
#include "harness/harness.h"
#include "harness/pixels.h"
#include "play/headless_gl.h"

using namespace wok;

namespace {

// The real game's frames, drawn on every frame.
class Headless : public recipe_play::HeadlessGlTest {
protected:
    void SetUp() override {
        HeadlessGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        drawEveryFrame();
    }
    // A pixel of the last frame at a design point (origin bottom left).
    test::Rgba pixel(int x, int y) {
        if (frame_.empty()) frame_ = gl_->readFrame();
        return test::pixelAt(frame_, 1136, x, y);
    }

    test::Harness h_;
    std::vector<uint8_t> frame_;
};

}  // namespace

TEST_F(Headless, TitleScreenShowsItsPlaceholdersWhereTheLayoutPutsThem) {
    h_.launch();
    ASSERT_TRUE(h_.waitUntil([&] { return h_.currentLayerName() == "MainMenu"; }, 10));
    h_.wait(0.5f);
    frame_.clear();
    test::Rgba bg = pixel(560, 300);          // the background, between the pictures
    test::Rgba play = pixel(569, 240);        // the play button (569, 180), 200 x 200, above its label
    test::Rgba soup = pixel(1009, 300);       // the soup dish (1009, 280), near its top
    test::Rgba corner = pixel(3, 320);        // the background's border
    EXPECT_GT(bg.diff(play), 30) << "the play button should stand out";
    EXPECT_GT(bg.diff(soup), 30);
    EXPECT_GT(bg.r + bg.g + bg.b, 90) << "the background is drawn, not the clear colour";
    EXPECT_GT(bg.diff(corner), 20) << "placeholders have a border";
    EXPECT_GE(gl_->drawCallsLastFrame(), 1u);
    EXPECT_LE(gl_->drawCallsLastFrame(), 12u) << "placeholders and their names batch together";

    std::string path = test::tempDir() + "/title.png";
    std::vector<uint8_t> px = gl_->readFrame();
    ASSERT_TRUE(writePngFlipped(path, 1136, 640, px));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image img;
    ASSERT_TRUE(decodePng(bytes, img));
    EXPECT_EQ(img.width, 1136);
    EXPECT_EQ(img.height, 640);
}

TEST_F(Headless, LabelsAndParticlesDraw) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    Label* label = Label::createWithTTF("HHHH", "ARLRDBD_0.TTF", 60);
    label->setPosition(200, 500);
    label->setColor({255, 0, 0});
    layer->addChild(label);
    ParticleSystem* smoke = ParticleSystem::create("smoke1.plist");
    smoke->setPosition(800, 200);
    layer->addChild(smoke);
    h_.run(scene);
    h_.wait(1.0f);
    frame_.clear();
    test::Rgba black{0, 0, 0};
    // Red text on the black clear colour, inside the label's box only.
    Rect box = label->getBoundingBox();
    int reds = 0;
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y)
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
            test::Rgba p = pixel(x, y);
            if (p.r > 150 && p.g < 60 && p.b < 60) ++reds;
        }
    EXPECT_GT(reds, 200);
    EXPECT_EQ(pixel(200, 400).diff(black), 0);
    // Grey smoke above the emitter, none below it.
    int above = 0, below = 0;
    for (int x = 700; x < 900; x += 4) {
        for (int y = 230; y < 330; y += 4) above += pixel(x, y).diff(black) > 20;
        for (int y = 60; y < 160; y += 4) below += pixel(x, y).diff(black) > 20;
    }
    EXPECT_GT(above, 50);
    EXPECT_LT(below, above / 4);
}

TEST_F(Headless, TheGridNodeBendsItsChildren) {
    // A square drawn through the waves grid is not a square any more.
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    GridNode* grid = GridNode::create();
    layer->addChild(grid);
    Image img;
    img.width = img.height = 200;
    img.rgba.assign(200 * 200 * 4, 255);
    Sprite* square = Sprite::createWithTexture(Texture::createWithImage("white square", img));
    square->setPosition(200, 320);  // well left of the centre, where the perspective shifts most
    grid->addChild(square);
    grid->runAction(RepeatForever::create(Waves3D::create(40, Size(15, 10), 8, 7)));
    h_.run(scene);
    h_.wait(0.6f);
    frame_.clear();
    // The flat square covers x 100..300; bent, some rows start left or right of 100.
    std::set<int> leftEdges;
    for (int y = 230; y <= 410; y += 30) {
        int x = 60;
        while (x < 200 && pixel(x, y).r < 128) ++x;
        leftEdges.insert(x);
    }
    EXPECT_GT(leftEdges.size(), 1u) << "every row starts at the same x: no waves";
    EXPECT_EQ(pixel(200, 320).r, 255) << "the square is still drawn";
}
