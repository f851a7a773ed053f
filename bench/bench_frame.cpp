// The cost of one simulated frame (1/60 s): 2,000 sprites, each running a
// repeat-forever sequence, advanced and drawn through the null renderer.
#include <benchmark/benchmark.h>

#include "engine/engine.h"

using namespace wok;

namespace {

// Owns the renderer and sets up the scene for one benchmark run. The director is a singleton that
// is given a pointer to the renderer, so two of these must not live at once.
struct World {
    NullRenderer renderer;
    explicit World(int sprites, bool withCallbacks) {
        auto& d = Director::instance();
        d.reset();
        d.setRenderer(&renderer);
        auto* scene = Scene::create();
        auto* layer = Layer::create();
        scene->addChild(layer);
        for (int i = 0; i < sprites; ++i) {
            auto* s = Sprite::create("bench.png");
            // Fifty sprites to a row: i = 123 gives column 23 of row 2, at (460, 30).
            s->setPosition((float)(i % 50) * 20, (float)(i / 50) * 15);
            layer->addChild(s, i % 7);
            // The first move lasts 0.5 to 0.95 s by i % 10, so the sequences come in ten lengths
            // and their steps do not all end on the same frame.
            Action* body;
            if (withCallbacks) {
                body = Sequence::create({MoveBy::create(0.5f + (i % 10) * 0.05f, {30, 0}), CallFunc::create([s] { s->setTag(s->getTag() + 1); }),
                                         MoveBy::create(0.5f, {-30, 0}), ScaleTo::create(0.25f, 1.2f), ScaleTo::create(0.25f, 1.0f)});
            } else {
                body = Sequence::create({MoveBy::create(0.5f + (i % 10) * 0.05f, {30, 0}), MoveBy::create(0.5f, {-30, 0}),
                                         RotateBy::create(0.25f, 30), FadeTo::create(0.25f, 128)});
            }
            s->runAction(RepeatForever::create(body));
        }
        d.runWithScene(scene);
        // The first frame runs here, so that starting the scene is not part of the timed loop.
        d.mainLoop(1.0f / 60);
    }
    // The body runs before the renderer member is destroyed, so the director is reset while its
    // renderer still exists.
    ~World() {
        Director::instance().reset();
        TextureCache::instance().reset();
    }
};

void BM_Frame(benchmark::State& state) {
    World w((int)state.range(0), false);
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.counters["quads"] = w.renderer.quads;
    // One item is one sprite in one frame: 2,000 an iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Frame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Clock only, no drawing.
void BM_Advance(benchmark::State& state) {
    World w((int)state.range(0), false);
    for (auto _ : state) Director::instance().advance(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Advance)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same with a call-back in every sequence: frames sub-step at each due time.
void BM_FrameWithCallbacks(benchmark::State& state) {
    World w((int)state.range(0), true);
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithCallbacks)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
