// The GLES2 renderer on a headless EGL context (Mesa llvmpipe here): one
// recipe-sized frame, 300 sprites and two particle systems, at 1136 x 640.
// Reports the time per frame (glFinish included, so the GPU's work counts)
// and the draw calls per frame.
//
//   build/bench/bench_render [--benchmark_filter=...]
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/engine.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"

using namespace wok;

namespace {

// Without EGL gl stays null, which frame() checks for. Members are destroyed in reverse order, so
// the renderer goes before the context it draws with; keep ctx declared first.
struct Gpu {
    std::unique_ptr<EglContext> ctx;
    std::unique_ptr<GlRenderer> gl;
    Gpu() {
        std::string why;
        ctx = EglContext::createHeadless({}, &why);
        if (!ctx) {
            std::fprintf(stderr, "bench_render: no EGL (%s)\n", why.c_str());
            return;
        }
        std::fprintf(stderr, "bench_render: %s\n", ctx->description().c_str());
        gl = std::make_unique<GlRenderer>(1136, 640, true);
    }
};

// Built on the first call and then shared by the benchmarks, so the context is made, or found
// missing, just once.
Gpu& gpu() {
    static Gpu g;
    return g;
}

// A plain colour inside a black border 4 pixels wide. Alpha is 255 throughout, so the bytes are
// the same premultiplied or not.
Image picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
            bool edge = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            p[0] = edge ? 0 : r, p[1] = edge ? 0 : g, p[2] = edge ? 0 : b, p[3] = 255;
        }
    return img;
}

// A scene shaped like a recipe step: a full-screen background, bowls,
// contents and tools in a few dozen pictures, two effects running.
Scene* recipeScene(bool placeholders, int pictures) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    std::vector<Ptr<Texture>> tex;
    for (int i = 0; i < pictures; ++i) {
        std::string name = "Bench_Picture_" + std::to_string(i) + ".png";
        if (placeholders) {
            // Both branches use the same size formula, so placeholders and pictures cover the same
            // area: i = 39 gives 80 + 273 % 220 = 133 by 60 + 429 % 160 = 169.
            TextureCache::instance().setPlaceholderSize(name, Size(float(80 + i * 7 % 220), float(60 + i * 11 % 160)));
            tex.push_back(TextureCache::instance().addImage(name));
        } else {
            // The casts wrap past a byte, which only varies the colour: i = 7 gives red 280 - 256
            // = 24.
            tex.push_back(Texture::createWithImage(name, picture(80 + i * 7 % 220, 60 + i * 11 % 160,
                                                                 uint8_t(i * 40), uint8_t(255 - i * 20), 128)));
        }
    }
    auto* bg = Sprite::createWithTexture(placeholders ? TextureCache::instance().addImage("BG_1.png")
                                                      : Texture::createWithImage("BG_1.png", picture(1136, 640, 90, 60, 40)));
    bg->setPosition(568, 320);
    layer->addChild(bg);
    // Starts at 1 because the background is the first of the 300 sprites.
    for (int i = 1; i < 300; ++i) {
        auto* s = Sprite::createWithTexture(tex[size_t(i) % tex.size()].get());
        // Scatters the sprites without a random generator, so each run draws the same frame: i =
        // 100 lands at (560, 300). The centres stay within 40..1099 by 40..599, inside the window.
        s->setPosition(float(40 + (i * 37) % 1060), float(40 + (i * 53) % 560));
        s->setScale(0.6f + 0.1f * float(i % 5));
        s->setRotation(float(i % 3) * 10);
        layer->addChild(s, i % 7);
    }
    for (const char* fx : {"flour.plist", "smoke1.plist"}) {
        auto* ps = ParticleSystem::create(fx);
        ps->setPosition(568, 380);
        layer->addChild(ps, 50);
        ps->setTag(99);
    }
    return scene;
}

void frame(benchmark::State& state, bool placeholders, int pictures) {
    Gpu& g = gpu();
    if (!g.gl || !g.gl->ok()) {
        // Google Benchmark wants the function to return without entering the timed loop after this
        // call.
        state.SkipWithError("no EGL context");
        return;
    }
    Director& d = Director::instance();
    d.reset();
    d.setRenderer(g.gl.get());
    Renderer::setCurrent(g.gl.get());
    Scene* s = recipeScene(placeholders, pictures);
    d.runWithScene(s);
    // Warm up: uploads, the glyph atlas, particles at full flow (smoke runs for good).
    for (int i = 0; i < 30; ++i) d.mainLoop(1.0f / 60);
    // Waits for the warm-up's drawing, which would otherwise be counted in the first timed frame.
    glFinish();
    std::vector<ParticleSystem*> systems;
    // The effects are children of the layer, the scene's first child. They are looked up once,
    // before the timing; the plain pointers hold because the scene stays up until the reset below.
    for (Node* n : s->getChildren().front()->getChildren())
        if (auto* ps = dynamic_cast<ParticleSystem*>(n)) systems.push_back(ps);
    unsigned calls = 0;
    size_t particles = 0, frames = 0;
    for (auto _ : state) {
        for (ParticleSystem* ps : systems)  // both effects keep flowing, as in a busy step
            if (!ps->isActive()) ps->resetSystem();
        d.mainLoop(1.0f / 60);
        glFinish();
        calls = g.gl->drawCallsLastFrame();
        for (ParticleSystem* ps : systems) particles += ps->getParticleCount();
        ++frames;
    }
    // A whole-number average over the timed frames; with no frames it stays 0 instead of dividing
    // by zero.
    particles = frames ? particles / frames : 0;
    state.counters["draw_calls"] = calls;
    state.counters["particles"] = double(particles);  // on average
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The scene is dropped before the cache is emptied, so the next benchmark starts without this
    // one's pictures.
    d.reset();
    AutoreleasePool::drain();
    TextureCache::instance().removeAllTextures();
}

void BM_RecipeFramePlaceholders(benchmark::State& st) { frame(st, true, 40); }
void BM_RecipeFramePictures40(benchmark::State& st) { frame(st, false, 40); }
void BM_RecipeFrameOnePicture(benchmark::State& st) { frame(st, false, 1); }

// Wall time, because llvmpipe rasterises on threads of its own, which the main thread's CPU time
// would leave out.
BENCHMARK(BM_RecipeFramePlaceholders)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecipeFramePictures40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RecipeFrameOnePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// A global object: its constructor runs before main, so the asset root, placeholder sizes and
// decoders are in place before a benchmark builds a scene.
struct Setup {
    Setup() {
        FileSystem::setAssetRoot(std::string(WOK_SOURCE_DIR) + "/assets");
        TextureCache::instance().loadPlaceholderTable(std::string(WOK_SOURCE_DIR) + "/assets/placeholders.tsv");
        installPngDecoder();
        installTtfLabelBackend();  // placeholder names
    }
} setup;

}  // namespace

BENCHMARK_MAIN();
