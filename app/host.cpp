#include "app/host.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/script.h"
#include "app/trace.h"
#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/audio/sdl/sdl_audio.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "shell/app_delegate.h"

namespace app {

using namespace wok;

namespace {

bool isDir(const std::string& p) {
    struct stat st;
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string pickAssets(const Options& o) {
    if (!o.assets.empty()) return o.assets;
    if (!o.programDir.empty() && isDir(o.programDir + "/assets")) return o.programDir + "/assets";
    return "assets";
}

// Reads and checks the whole script before anything plays: 0, or the exit status.
int readScript(const std::string& file, Script& script, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "script: cannot read " << file << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    script = parseScript(text.str());
    if (script.badLine) {
        err << "script: " << file << ": " << script.error << "\n";
        return 3;
    }
    return 0;
}

// One run of the program: set-up, the headless or the window loop, shutdown.
//
// Frames are drawn when someone looks at them: every frame in a window;
// headless only a shot and the screenshot, drawn from the game as it stands
// (unless --draw-every-frame). The other headless frames run the game's
// logic only (the scene is visited without drawing, as in the tests). A
// render texture draws whenever the game captures into it, frame drawn or
// not, through the current renderer.
class Host {
public:
    Host(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}
    ~Host() { shutdown(); }
    int run();

private:
    void setUpAssets();
    void startTraceAndAudio();
    void makeView(const std::string& title);
    bool makeHeadlessView();
    bool makeWindowView(const std::string& title);
    void headlessLoop(ScriptRunner& runner);
    void windowLoop(ScriptRunner& runner);
    void frame(ScriptRunner& runner, float dt);
    float fixedStep() const;  // the simulated clock's frame
    void fitToWindow();
    void drawNow();
    void showLastFrame();
    void saveShot(const std::string& file);
    void shutdown();

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    Director& director_ = Director::instance();
    AppDelegate delegate_;
    SurfaceBits bits_;
    std::unique_ptr<Trace> trace_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<EglContext> egl_;
    std::unique_ptr<GlRenderer> gl_;
    NullRenderer logicOnly_;
    bool videoUp_ = false, viewMade_ = false, viewFailed_ = false, shotFailed_ = false, down_ = false;
    long frame_ = 0;
};

int Host::run() {
    // No display is told before anything opens (audio, files): one line, nothing written.
    if (!o_.headless) {
        std::string why;
        if (!SdlWindow::initVideo(&why)) {
            err_ << "window: " << why << "; try --headless\n";
            return 2;
        }
        videoUp_ = true;
    }
    Script script;
    if (!o_.script.empty())
        if (int status = readScript(o_.script, script, err_)) return status;
    setUpAssets();
    director_.setWindowSize(Size(float(o_.width), float(o_.height)));
    delegate_.initGLContextAttrs();
    const SurfaceAttributes& sa = AppDelegate::surfaceAttributes();
    bits_ = SurfaceBits{sa.r, sa.g, sa.b, sa.a, sa.depth, sa.stencil, sa.samples};
    startTraceAndAudio();
    // Headless runs on a simulated clock and a fixed random seed: a run replays exactly.
    if (o_.headless || o_.fixedClock) setRandomSource(seededRandom(1));

    AppDelegate::windowView().exists = [this] { return viewMade_; };
    AppDelegate::windowView().create = [this](const std::string& title) { makeView(title); };
    delegate_.applicationDidFinishLaunching();
    if (!viewMade_) makeView(AppDelegate::kWindowTitle);
    if (viewFailed_) return 2;

    ScriptRunner runner(std::move(script), {nullptr, [this](const std::string& f) { saveShot(f); }});
    if (o_.headless) headlessLoop(runner);
    else windowLoop(runner);
    if (!o_.screenshot.empty()) saveShot(o_.screenshot);
    return shotFailed_ ? 1 : 0;
}

void Host::setUpAssets() {
    std::string root = pickAssets(o_);
    if (!isDir(root)) err_ << "assets: no folder \"" << root << "\"; every picture is a placeholder\n";
    FileSystem::setAssetRoot(root);
    TextureCache::instance().loadPlaceholderTables(root);
    installPngDecoder();
    installTtfLabelBackend();
}

void Host::startTraceAndAudio() {
    if (o_.trace) {
        trace_ = std::make_unique<Trace>(out_, [this] { return director_.getTotalTime(); });
        trace_->install();
    }
    std::unique_ptr<AudioEngine> audio = std::make_unique<SdlAudio>(!o_.headless);
    if (trace_) audio = std::make_unique<TracingAudio>(std::move(audio), *trace_);
    Audio::set(std::move(audio));
}

void Host::makeView(const std::string& title) {
    viewMade_ = true;
    if (!(o_.headless ? makeHeadlessView() : makeWindowView(title))) return;
    Renderer* r = gl_ ? static_cast<Renderer*>(gl_.get()) : &logicOnly_;
    director_.setRenderer(o_.headless && !o_.drawEveryFrame ? &logicOnly_ : r);
    Renderer::setCurrent(r);  // render textures draw when they capture
}

bool Host::makeHeadlessView() {
    std::string why;
    egl_ = EglContext::createHeadless(bits_, &why);
    if (egl_) gl_ = std::make_unique<GlRenderer>(o_.width, o_.height, true);
    if (!gl_ || !gl_->ok()) {
        gl_.reset();
        err_ << "headless: no GPU drawing (" << (why.empty() ? "renderer failed" : why) << "); running without\n";
    }
    return true;
}

bool Host::makeWindowView(const std::string& title) {
    std::string why;
    window_ = SdlWindow::create(title, o_.width, o_.height, bits_, &why);
    if (!window_) {
        err_ << "window: " << why << "\n";
        viewFailed_ = true;
        return false;
    }
    int dw = o_.width, dh = o_.height;
    window_->drawableSize(dw, dh);
    gl_ = std::make_unique<GlRenderer>(dw, dh, false);
    if (!gl_->ok()) {
        err_ << "window: the GLES2 renderer could not start\n";
        viewFailed_ = true;
        return false;
    }
    return true;
}

void Host::frame(ScriptRunner& runner, float dt) {
    runner.tick(dt);  // its shots are saved at once, before this frame runs
    director_.mainLoop(dt);
    ++frame_;
    // The software renderer would otherwise queue frame after frame unseen.
    if (o_.headless && gl_) gl_->finish();
    if (o_.afterFrame) o_.afterFrame(frame_);
}

float Host::fixedStep() const {
    return director_.getAnimationInterval() > 0 ? director_.getAnimationInterval() : 1.0f / 60;
}

void Host::headlessLoop(ScriptRunner& runner) {
    const float dt = fixedStep();
    if (o_.frames >= 0) {
        while (frame_ < o_.frames && !director_.isEnded()) frame(runner, dt);
    } else {
        do frame(runner, dt);
        while (!runner.finished() && !director_.isEnded());
    }
}

void Host::windowLoop(ScriptRunner& runner) {
    bool open = true;
    SdlWindow::Handlers h;
    auto& touch = TouchDispatcher::instance();
    h.quit = [&] { open = false; };
    h.began = [&](const auto& t) { touch.touchesBegan(t); };
    h.moved = [&](const auto& t) { touch.touchesMoved(t); };
    h.ended = [&](const auto& t) { touch.touchesEnded(t); };
    h.cancelled = [&](const auto& t) { touch.touchesCancelled(t); };
    h.background = [&] { delegate_.applicationDidEnterBackground(); };
    h.foreground = [&] { delegate_.applicationWillEnterForeground(); };
    bool exposed = false;
    h.exposed = [&] { exposed = true; };
    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 prev = SDL_GetPerformanceCounter();
    while (open && !director_.isEnded() && (o_.frames < 0 || frame_ < o_.frames)) {
        if (!window_->pump(h)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = o_.fixedClock ? double(fixedStep()) : std::clamp(double(now - prev) / freq, 0.0, 0.25);
        prev = now;
        if (!director_.isAnimating()) {  // in the background: no frames, no script, the last frame shown
            if (exposed) showLastFrame();
            exposed = false;
            if (o_.whilePaused) o_.whilePaused();
            SDL_WaitEventTimeout(nullptr, 50);
            continue;
        }
        exposed = false;  // the frame draws it all
        fitToWindow();
        frame(runner, float(dt));
        window_->swap();
        // Swap may not wait for the screen (a virtual display): keep to the frame interval.
        double spent = double(SDL_GetPerformanceCounter() - now) / freq;
        double interval = director_.getAnimationInterval();
        if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000));
    }
}

// The game keeps its size in points; its picture goes into the window's drawable as it is now.
void Host::fitToWindow() {
    int dw = 0, dh = 0, x = 0, y = 0, w = 0, h = 0;
    window_->drawableSize(dw, dh);
    if (dw != gl_->drawableWidth() || dh != gl_->drawableHeight()) gl_->setDrawableSize(dw, dh);
    window_->contentViewport(x, y, w, h);
    gl_->setViewport(x, y, w, h);
}

// The game as it stands, drawn now (the director draws the same in a frame).
void Host::drawNow() {
    gl_->beginFrame(director_.getWinSize());
    if (Scene* s = director_.getRunningScene()) s->visit(*gl_, Affine::identity(), true);
    gl_->endFrame();
}

// Paused, nothing has moved since the last frame: drawing the game again shows it, fitted anew.
void Host::showLastFrame() {
    fitToWindow();
    drawNow();
    window_->swap();
}

void Host::saveShot(const std::string& file) {
    if (!gl_) {
        err_ << "screenshot: " << file << ": nothing is drawn without a GPU renderer\n";
        shotFailed_ = true;
        return;
    }
    std::vector<uint8_t> px;
    if (window_) {
        // The game's picture at its size in points, whatever the window's size.
        if (gl_->setOffscreen(true, o_.width, o_.height)) {
            drawNow();
            px = gl_->readFrame();
        }
        int dw = o_.width, dh = o_.height;
        window_->drawableSize(dw, dh);
        gl_->setOffscreen(false, dw, dh);
        fitToWindow();
    } else {
        // Drawing every frame headless, the last one drawn shows the game as it stands.
        if (!(o_.drawEveryFrame && frame_ > 0)) drawNow();
        px = gl_->readFrame();
    }
    if (px.empty()) {
        err_ << "screenshot: " << file << ": the picture could not be drawn\n";
        shotFailed_ = true;
        return;
    }
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // a screen is opaque
    if (!writePngFlipped(file, o_.width, o_.height, px)) {
        err_ << "screenshot: cannot write " << file << "\n";
        shotFailed_ = true;
    }
}

void Host::shutdown() {
    if (down_) return;
    down_ = true;
    Audio::set(nullptr);  // before the trace the tracing engine points at
    director_.reset();
    AutoreleasePool::drain();
    TextureCache::instance().removeAllTextures();
    Renderer::setCurrent(nullptr);
    gl_.reset();
    egl_.reset();
    window_.reset();
    shutdownTtfLabelBackend();
    AppDelegate::windowView() = {};
    trace_.reset();
    if (o_.headless || o_.fixedClock) setRandomSource({});
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int run(const Options& o, std::ostream& out, std::ostream& err) { return Host(o, out, err).run(); }

}  // namespace app
