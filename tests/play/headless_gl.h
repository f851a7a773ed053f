// A test fixture that draws real frames: a headless EGL context, the TTF
// labels and a 1136x640 GL renderer, all undone after the test. It skips
// where the machine has no EGL display. The scene draws nothing until a test
// hands the renderer to the Director for the frames it wants (drawFrame(), or
// a fixture's drawEveryFrame() for every frame). Pixels are read with
// harness/pixels.h.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/harness.h"

namespace recipe_play {

class HeadlessGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ctx_ = wok::EglContext::createHeadless({}, &why);
        if (!ctx_) GTEST_SKIP() << "no EGL display: " << why;
        wok::installTtfLabelBackend();
        gl_ = std::make_unique<wok::GlRenderer>(1136, 640, true);
        ASSERT_TRUE(gl_->ok());
        wok::Director::instance().setRenderer(nullptr);
        wok::Renderer::setCurrent(gl_.get());
    }
    void TearDown() override {
        wok::Director::instance().reset();
        wok::AutoreleasePool::drain();
        wok::Renderer::setCurrent(nullptr);
        gl_.reset();
        if (ctx_) wok::shutdownTtfLabelBackend();
        ctx_.reset();
    }
    // The Director draws every frame with the GL renderer.
    void drawEveryFrame() {
        if (gl_) wok::Director::instance().setRenderer(gl_.get());
    }
    // One frame of h drawn and read back (rows from the bottom, as window
    // points); the frames around it are not drawn.
    std::vector<uint8_t> drawFrame(test::Harness& h) {
        wok::Director::instance().setRenderer(gl_.get());
        h.step(1);
        wok::Director::instance().setRenderer(nullptr);
        return gl_->readFrame();
    }
    // Writes a frame as a picture; WOK_SHOTS_DIR picks the folder (else the test's temp folder).
    void keepShot(const std::string& name, const std::vector<uint8_t>& px) {
        const char* dir = std::getenv("WOK_SHOTS_DIR");
        const std::string path = (dir && *dir ? std::string(dir) + "/" : test::tempDir()) + name;
        EXPECT_TRUE(wok::writePngFlipped(path, 1136, 640, px)) << path;
    }

    std::unique_ptr<wok::EglContext> ctx_;
    std::unique_ptr<wok::GlRenderer> gl_;
};

}  // namespace recipe_play
