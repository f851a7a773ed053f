// The play harness: runs the game headless on a simulated clock and plays it
// by touch, as a child would.
//
//   Harness h;                       // 1136 x 640, fresh engine state
//   h.launch();                      // the app's launch sequence (shell)
//   h.wait(2.6f);                    // simulated seconds, 1/60 s frames
//   h.tapNode(layer->playButton);    // finger down and up on a node
//   h.dragNode(bowl, pan, 0.5f);     // finger down on bowl, moves, up on pan
//
// Every Harness resets the director, touch dispatcher, texture cache, audio
// (a RecordingAudio), stored settings (a fresh temporary file), the random
// source (seeded) and the host-bridge record, so tests do not leak state.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace test {

class Harness {
public:
    explicit Harness(wok::Size window = {1136, 640}, uint64_t seed = 1);
    ~Harness();

    // Runs the game's launch sequence (AppDelegate) and one frame.
    void launch();
    // Runs a scene as the first scene and one frame.
    void run(wok::Scene* scene);
    // Runs the scene made by a layer factory, as the first scene (one frame).
    template <class T>
    T* runLayer() {
        auto* s = wok::Scene::create();
        T* l = T::create();
        if (l) s->addChild(l);
        run(s);
        return l;
    }

    void step(int frames = 1);                 // frames of 1/60 s
    void wait(float seconds);                  // whole frames covering the time
    void frame(float dt);                      // one frame of any length
    // Waits frame by frame until cond() holds; false after maxSeconds.
    bool waitUntil(const std::function<bool()>& cond, float maxSeconds);

    // Touches, in view points (origin top left). Each phase runs one frame after it.
    // onTouch, when set, hears each phase first (0 down, 1 move, 2 up): a play can be recorded.
    std::function<void(int phase, int finger, wok::Vec2 view)> onTouch;
    void down(wok::Vec2 view, int finger = 0);
    void move(wok::Vec2 view, int finger = 0);
    void up(wok::Vec2 view, int finger = 0);
    void tap(wok::Vec2 view, int finger = 0);
    // Finger down at a, moves along the line in 1/60 s steps for seconds, up at b.
    void drag(wok::Vec2 a, wok::Vec2 b, float seconds = 0.5f, int finger = 0);
    // Same, without lifting the finger at the end (for stirring paths).
    void dragPath(const std::vector<wok::Vec2>& viewPoints, float secondsPerLeg = 0.2f,
                  bool lift = true, int finger = 0);

    // View point of the centre of a node's bounding box (world, then view).
    wok::Vec2 viewPointOf(const wok::Node* n) const;
    wok::Vec2 viewPointOfWorld(wok::Vec2 world) const;
    void tapNode(const wok::Node* n);
    void dragNode(const wok::Node* from, const wok::Node* to, float seconds = 0.5f);

    // The running scene's first child (the screen's layer), or null.
    wok::Node* currentLayer() const;
    template <class T>
    T* layerAs() const { return dynamic_cast<T*>(currentLayer()); }
    std::string currentLayerName() const;  // describe() of the layer

    wok::RecordingAudio& audio();
    // Host requests made through InterfaceJNI, by method name, in order.
    std::vector<std::string>& hostCalls();
    size_t countHostCalls(const std::string& name) const;
    // Scene switches seen (layer class names), in order.
    std::vector<std::string>& switches();

    wok::Size window() const { return window_; }
    double now() const;  // simulated seconds since the harness started

private:
    wok::Size window_;
    std::string settingsPath_;
};

// The source tree's asset folder (placeholder table, plist files).
std::string sourceAssetDir();
// A folder of this test process's own for the files a test writes (ends in
// '/'): tests run in parallel, each case in its own process, so a shared
// name in the system's temporary folder would be written by two at once.
// Removed when the process ends.
std::string tempDir();

}  // namespace test
