// The play harness: fresh engine state per test, a simulated 1/60 s clock and
// a finger that touches the window in view points.
#include "harness/harness.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/interface_jni.h"
// WOK_HARNESS_NO_APP builds the harness for engine-only test programs (no shell linked).
#if __has_include("shell/app_delegate.h") && !defined(WOK_HARNESS_NO_APP)
#include "shell/app_delegate.h"
#define WOK_HARNESS_HAS_APP 1
#endif
#if __has_include("engine/assets/png.h")
#include "engine/assets/png.h"
#define WOK_HARNESS_HAS_PNG 1
#endif

namespace test {

namespace {
constexpr float kFrame = 1.0f / 60;

// Shared by the constructor, the observers it installs and the accessors below. `audio` only
// borrows the engine that wok::Audio owns, while `renderer` is owned here and lent out as a raw
// pointer.
struct Record {
    std::vector<std::string> hostCalls;
    std::vector<std::string> switches;
    wok::RecordingAudio* audio = nullptr;
    std::unique_ptr<wok::NullRenderer> renderer;
    std::string tempDir;
};
// One record per process, built on first use. The observers capture nothing and look it up here on
// each call, so they never point into a Harness that has gone. A second Harness clears the lists
// the first one filled.
Record& rec() {
    static Record r;
    return r;
}

}  // namespace

std::string sourceAssetDir() { return std::string(WOK_SOURCE_DIR) + "/assets"; }

std::string tempDir() {
    // The initializer runs once, so every later call returns the same folder.
    static const std::string dir = [] {
        std::string base = ::testing::TempDir();
        if (base.empty() || base.back() != '/') base += '/';
        std::string pattern = base + "wok-test-XXXXXX";
        // mkdtemp replaces the X's in place and so needs a writable, terminated buffer, which
        // pattern.data() is.
        const char* made = ::mkdtemp(pattern.data());
        if (!made) return base;  // no folder of our own: the shared one still works alone
        std::string d = std::string(made) + "/";
        // atexit takes a plain function, so its lambda cannot capture and the path has to be
        // static. It is constructed before the handler is registered, which means it is destroyed
        // only after the handler has run.
        static const std::string removeAtExit = d;
        std::atexit([] {
            // With an error code, a folder that cannot be removed is ignored instead of throwing
            // while the process exits.
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return d;
    }();
    return dir;
}

Harness::Harness(wok::Size window, uint64_t seed) : window_(window) {
    auto& d = wok::Director::instance();
    // These singletons outlive each Harness, so what an earlier test left in them is cleared
    // before anything new is installed.
    d.reset();
    wok::TouchDispatcher::instance().reset();
    wok::AutoreleasePool::drain();
    wok::TextureCache::instance().reset();
    wok::FileSystem::setAssetRoot(sourceAssetDir());
#ifdef WOK_HARNESS_HAS_PNG
    wok::installPngDecoder();
#endif
    wok::TextureCache::instance().loadPlaceholderTables(sourceAssetDir());

    auto audio = std::make_unique<wok::RecordingAudio>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty.
    rec().audio = audio.get();
    wok::Audio::set(std::move(audio));
    wok::Audio::setEffectObserver(nullptr);

    char tmpl[] = "/tmp/wok-harness-XXXXXX";
    const char* base = std::getenv("TMPDIR");
    std::string pattern = (base && *base ? std::string(base) : std::string("/tmp")) + "/wok-harness-XXXXXX";
    // mkdtemp writes the chosen name into its argument, so the pattern is copied to a mutable
    // array with its own terminator. If that folder cannot be made, for example because TMPDIR
    // names a missing one, the attempt is repeated directly under /tmp.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    char* dir = ::mkdtemp(buf.data());
    if (!dir) dir = ::mkdtemp(tmpl);
    // An empty tempDir means neither attempt worked. The settings file then lies directly in /tmp,
    // and the destructor removes that file but no folder.
    rec().tempDir = dir ? dir : "";
    settingsPath_ = (dir ? std::string(dir) : std::string("/tmp")) + "/settings.txt";
    wok::Settings::instance().setFilePath(settingsPath_);

    wok::setRandomSource(wok::seededRandom(seed));

    rec().hostCalls.clear();
    rec().switches.clear();
    InterfaceJNI::setObserver([](const std::string& m) { rec().hostCalls.push_back(m); });
    d.onSceneSwitch = [](const std::string& name) { rec().switches.push_back(name); };

    d.setWindowSize(window);
    rec().renderer = std::make_unique<wok::NullRenderer>();
    d.setRenderer(rec().renderer.get());
    wok::Renderer::setCurrent(rec().renderer.get());
}

Harness::~Harness() {
    auto& d = wok::Director::instance();
    d.reset();
    wok::TouchDispatcher::instance().reset();
    wok::AutoreleasePool::drain();
    wok::TextureCache::instance().removeAllTextures();
    InterfaceJNI::setObserver(nullptr);
    wok::setRandomSource({});
    // The borrowed pointer is dropped before its owner is replaced. In the same way the current
    // renderer is unset before the object behind it is destroyed.
    rec().audio = nullptr;
    wok::Audio::set(nullptr);
    wok::Renderer::setCurrent(nullptr);
    rec().renderer.reset();
    std::remove(settingsPath_.c_str());
    if (!rec().tempDir.empty()) {
        // flush() leaves no temporary behind, but a test may have made one.
        if (DIR* dd = ::opendir(rec().tempDir.c_str())) {
            // This goes one level deep: files and empty subfolders are removed, but a subfolder
            // with something in it stays, and rmdir then leaves the whole folder.
            while (dirent* e = ::readdir(dd)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") std::remove((rec().tempDir + "/" + n).c_str());
            }
            ::closedir(dd);
        }
        ::rmdir(rec().tempDir.c_str());
    }
}

void Harness::launch() {
#ifdef WOK_HARNESS_HAS_APP
    // Being static, the object is reused by a later launch() in the same process, which runs both
    // launch calls on it again.
    static AppDelegate app;  // the platform keeps one application object
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
#endif
    step(1);
}

void Harness::run(wok::Scene* scene) {
    wok::Director::instance().runWithScene(scene);
    step(1);
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) wok::Director::instance().mainLoop(kFrame);
}

void Harness::wait(float seconds) {
    if (seconds <= 0) return;
    // Rounds up to whole frames: 0.51 s is 30.6 frames and runs 31, while 0.5 s runs exactly 30.
    // The small subtraction keeps a float product that lands just above a whole number from
    // costing an extra frame.
    step((int)std::ceil(seconds * 60 - 1e-4));
}

void Harness::frame(float dt) { wok::Director::instance().mainLoop(dt); }

bool Harness::waitUntil(const std::function<bool()>& cond, float maxSeconds) {
    int frames = (int)std::ceil(maxSeconds * 60);
    // The condition is checked before the first frame and again after the last, so 0.5 s means up
    // to 30 frames and 31 checks. With maxSeconds 0 it is checked once and no frame runs.
    for (int i = 0; i <= frames; ++i) {
        if (cond()) return true;
        if (i < frames) step(1);
    }
    return false;
}

void Harness::down(wok::Vec2 view, int finger) {
    if (onTouch) onTouch(0, finger, view);
    wok::TouchDispatcher::instance().touchesBegan({{finger, view}});
    step(1);
}

void Harness::move(wok::Vec2 view, int finger) {
    if (onTouch) onTouch(1, finger, view);
    wok::TouchDispatcher::instance().touchesMoved({{finger, view}});
    step(1);
}

void Harness::up(wok::Vec2 view, int finger) {
    if (onTouch) onTouch(2, finger, view);
    wok::TouchDispatcher::instance().touchesEnded({{finger, view}});
    step(1);
}

// Takes two frames, one after each phase.
void Harness::tap(wok::Vec2 view, int finger) {
    down(view, finger);
    up(view, finger);
}

void Harness::drag(wok::Vec2 a, wok::Vec2 b, float seconds, int finger) {
    down(a, finger);
    // There is at least one move, so a drag of 0 s jumps straight to b. The default 0.5 s gives 30
    // moves, or 32 frames with the down and the up. Counting starts at 1 because down() already
    // touched a, and the last step has t = 1, which is b.
    int n = std::max(1, (int)std::lround(seconds * 60));
    for (int i = 1; i <= n; ++i) {
        float t = (float)i / n;
        move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, finger);
    }
    up(b, finger);
}

void Harness::dragPath(const std::vector<wok::Vec2>& pts, float secondsPerLeg, bool lift, int finger) {
    if (pts.empty()) return;
    down(pts[0], finger);
    // Each leg gets the same number of moves whatever its length, so longer legs move faster. At
    // 0.2 s a leg, three points make 24 moves.
    int n = std::max(1, (int)std::lround(secondsPerLeg * 60));
    for (size_t k = 1; k < pts.size(); ++k) {
        wok::Vec2 a = pts[k - 1], b = pts[k];
        for (int i = 1; i <= n; ++i) {
            float t = (float)i / n;
            move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, finger);
        }
    }
    // Without the lift the finger stays down at the last point, and the caller ends the touch with
    // up() using the same finger number.
    if (lift) up(pts.back(), finger);
}

wok::Vec2 Harness::viewPointOfWorld(wok::Vec2 world) const {
    return wok::Director::instance().convertToUI(world);
}

wok::Vec2 Harness::viewPointOf(const wok::Node* n) const {
    // A null node yields a default Vec2, and tapNode() and dragNode() still touch there.
    if (!n) return {};
    wok::Rect box = n->getBoundingBox();
    wok::Vec2 mid(box.getMidX(), box.getMidY());
    // The bounding box is in the parent's coordinates, so the parent converts it. A node without a
    // parent is taken to be in world coordinates already.
    wok::Vec2 world = n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
    return viewPointOfWorld(world);
}

void Harness::tapNode(const wok::Node* n) { tap(viewPointOf(n)); }

void Harness::dragNode(const wok::Node* from, const wok::Node* to, float seconds) {
    // Both points are worked out before the finger goes down, so a target that moves during the
    // drag is not followed.
    drag(viewPointOf(from), viewPointOf(to), seconds);
}

wok::Node* Harness::currentLayer() const {
    wok::Scene* s = wok::Director::instance().getRunningScene();
    if (!s || s->getChildren().empty()) return nullptr;
    return s->getChildren().front();
}

std::string Harness::currentLayerName() const {
    wok::Node* l = currentLayer();
    return l ? l->describe() : "";
}

wok::RecordingAudio& Harness::audio() {
    // Asks the engine installed now rather than trusting rec().audio, which a test may have
    // replaced.
    if (auto* r = dynamic_cast<wok::RecordingAudio*>(&wok::Audio::backend())) return *r;
    // Something installed another engine: put a fresh record back rather than hand out a stale one.
    auto fresh = std::make_unique<wok::RecordingAudio>();
    rec().audio = fresh.get();
    wok::Audio::set(std::move(fresh));
    return *rec().audio;
}

std::vector<std::string>& Harness::hostCalls() { return rec().hostCalls; }

size_t Harness::countHostCalls(const std::string& name) const {
    return (size_t)std::count(rec().hostCalls.begin(), rec().hostCalls.end(), name);
}

std::vector<std::string>& Harness::switches() { return rec().switches; }

double Harness::now() const { return wok::Director::instance().getTotalTime(); }

}  // namespace test
