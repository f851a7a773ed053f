#include "app/host.h"

#include <SDL.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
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

// The main table, then the scenes' own rows in name order (later rows win).
void loadPlaceholders(const std::string& root) {
    auto& cache = TextureCache::instance();
    cache.loadPlaceholderTable(root + "/placeholders.tsv");
    std::string dir = root + "/placeholders.d";
    std::vector<std::string> files;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".tsv") == 0) files.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(files.begin(), files.end());
    for (auto& f : files) cache.loadPlaceholderTable(dir + "/" + f);
}

bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    char* e1 = nullptr;
    char* e2 = nullptr;
    std::string a = s.substr(0, x), b = s.substr(x + 1);
    long lw = std::strtol(a.c_str(), &e1, 10), lh = std::strtol(b.c_str(), &e2, 10);
    if (a.empty() || b.empty() || *e1 || *e2 || lw < 16 || lh < 16 || lw > 8192 || lh > 8192) return false;
    w = int(lw);
    h = int(lh);
    return true;
}

}  // namespace

std::string helpText() {
    return "Usage: chinese-cooking [options]\n"
           "Cook eight Chinese dishes, step by step.\n"
           "\n"
           "  --window WxH         window size in points (default 1136x640)\n"
           "  --assets DIR         asset folder (default: assets/ beside the program, then ./assets)\n"
           "  --headless           no window: a simulated clock, drawing through EGL when it can\n"
           "  --frames N           stop after N frames (headless default: until the script ends, else 1)\n"
           "  --screenshot FILE    write frame N (--frames N) to a PNG file; headless without\n"
           "                       --frames, the last frame\n"
           "  --script FILE        play a touch script, one command a line:\n"
           "                         tap X Y | drag X1 Y1 X2 Y2 SECONDS | wait SECONDS | shot FILE.png\n"
           "                       (window points, origin top left; '#' starts a comment line)\n"
           "  --trace              one line on standard output per scene switch, host request,\n"
           "                       sound and stored-setting write, with the simulated time\n"
           "  --help               this text\n"
           "\n"
           "Exit status: 0 done, 1 a screenshot failed, 2 bad arguments or setup, 3 a bad script line.\n";
}

bool parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
    auto need = [&](int& i, const char* what) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(argv[i]) + " needs " + what;
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--window") {
            const char* v = need(i, "WxH");
            if (!v) return false;
            if (!parseSize(v, o.width, o.height)) {
                error = "--window wants WxH (16 to 8192 each), not \"" + std::string(v) + "\"";
                return false;
            }
        } else if (a == "--frames") {
            const char* v = need(i, "N");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 0 || n > 100000000) {
                error = "--frames wants a whole number, not \"" + std::string(v) + "\"";
                return false;
            }
            o.frames = n;
        } else if (a == "--assets" || a == "--screenshot" || a == "--script") {
            const char* v = need(i, a == "--assets" ? "DIR" : "FILE");
            if (!v) return false;
            (a == "--assets" ? o.assets : a == "--screenshot" ? o.screenshot : o.script) = v;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return false;
        }
    }
    return true;
}

int run(const Options& o, std::ostream& out, std::ostream& err) {
    Director& director = Director::instance();
    std::string root = pickAssets(o);
    if (!isDir(root)) err << "assets: no folder \"" << root << "\"; every picture is a placeholder\n";
    FileSystem::setAssetRoot(root);
    loadPlaceholders(root);
    installPngDecoder();
    installTtfLabelBackend();

    Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        if (!in) {
            err << "script: cannot read " << o.script << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = parseScript(text.str());
    }

    director.setWindowSize(Size(float(o.width), float(o.height)));
    AppDelegate delegate;
    delegate.initGLContextAttrs();
    const SurfaceAttributes& sa = AppDelegate::surfaceAttributes();
    SurfaceBits bits{sa.r, sa.g, sa.b, sa.a, sa.depth, sa.stencil, sa.samples};

    std::unique_ptr<Trace> trace;
    if (o.trace) {
        trace = std::make_unique<Trace>(out, [&director] { return director.getTotalTime(); });
        trace->install();
    }
    {
        std::unique_ptr<AudioEngine> audio = std::make_unique<SdlAudio>(!o.headless);
        if (trace) audio = std::make_unique<TracingAudio>(std::move(audio), *trace);
        Audio::set(std::move(audio));
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<EglContext> egl;
    std::unique_ptr<GlRenderer> gl;
    NullRenderer nullRenderer;
    bool viewMade = false, viewFailed = false;
    auto makeView = [&](const std::string& title) {
        viewMade = true;
        std::string why;
        if (o.headless) {
            egl = EglContext::createHeadless(bits, &why);
            if (egl) gl = std::make_unique<GlRenderer>(o.width, o.height, true);
            if (!gl || !gl->ok()) {
                gl.reset();
                err << "headless: no GPU drawing (" << (why.empty() ? "renderer failed" : why) << "); running without\n";
            }
        } else {
            window = SdlWindow::create(title, o.width, o.height, bits, &why);
            if (!window) {
                err << "window: " << why << "\n";
                viewFailed = true;
                return;
            }
            int dw = o.width, dh = o.height;
            window->drawableSize(dw, dh);
            gl = std::make_unique<GlRenderer>(dw, dh, false);
            if (!gl->ok()) {
                err << "window: the GLES2 renderer could not start\n";
                viewFailed = true;
                return;
            }
        }
        Renderer* r = gl ? static_cast<Renderer*>(gl.get()) : &nullRenderer;
        director.setRenderer(r);
        Renderer::setCurrent(r);
    };
    AppDelegate::windowView().exists = [&] { return viewMade; };
    AppDelegate::windowView().create = makeView;

    int status = 0;
    auto shutdown = [&] {
        Audio::set(nullptr);  // before the trace the tracing engine points at
        director.reset();
        AutoreleasePool::drain();
        TextureCache::instance().removeAllTextures();
        Renderer::setCurrent(nullptr);
        gl.reset();
        egl.reset();
        window.reset();
        shutdownTtfLabelBackend();
        AppDelegate::windowView() = {};
        trace.reset();
    };

    if (!o.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        err << "window: no video (" << SDL_GetError() << "); try --headless\n";
        shutdown();
        return 2;
    }
    delegate.applicationDidFinishLaunching();
    if (!viewMade && !viewFailed) makeView(AppDelegate::kWindowTitle);
    if (viewFailed) {
        shutdown();
        if (!o.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 2;
    }

    std::vector<std::string> shots;
    bool scriptFailed = false, shotFailed = false;
    ScriptRunner runner(std::move(script),
                        {nullptr, [&](const std::string& f) { shots.push_back(f); },
                         [&](const std::string& m) {
                             err << m << "\n";
                             scriptFailed = true;
                         }});
    auto saveShot = [&](const std::string& file) {
        if (!gl) {
            err << "screenshot: " << file << ": nothing is drawn without a GPU renderer\n";
            shotFailed = true;
            return;
        }
        std::vector<uint8_t> px = gl->readFrame();
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // a screen is opaque
        if (!writePngFlipped(file, gl->drawableWidth(), gl->drawableHeight(), px)) {
            err << "screenshot: cannot write " << file << "\n";
            shotFailed = true;
        }
    };
    long frame = 0;
    auto doFrame = [&](float dt) {
        runner.tick(dt);
        director.mainLoop(dt);
        ++frame;
        for (auto& f : shots) saveShot(f);
        shots.clear();
        if (o.frames >= 0 && frame == o.frames && !o.screenshot.empty()) saveShot(o.screenshot);
    };

    if (o.headless) {
        const float dt = director.getAnimationInterval() > 0 ? director.getAnimationInterval() : 1.0f / 60;
        if (o.frames >= 0) {
            while (frame < o.frames && !director.isEnded()) doFrame(dt);
        } else {
            do doFrame(dt);
            while ((!runner.finished() || !shots.empty()) && !director.isEnded());
            if (!o.screenshot.empty()) saveShot(o.screenshot);
        }
    } else {
        bool open = true;
        SdlWindow::Handlers h;
        auto& touch = TouchDispatcher::instance();
        h.quit = [&] { open = false; };
        h.began = [&](const auto& t) { touch.touchesBegan(t); };
        h.moved = [&](const auto& t) { touch.touchesMoved(t); };
        h.ended = [&](const auto& t) { touch.touchesEnded(t); };
        h.cancelled = [&](const auto& t) { touch.touchesCancelled(t); };
        h.background = [&] { delegate.applicationDidEnterBackground(); };
        h.foreground = [&] { delegate.applicationWillEnterForeground(); };
        const double freq = double(SDL_GetPerformanceFrequency());
        Uint64 prev = SDL_GetPerformanceCounter();
        while (open && !director.isEnded()) {
            if (!window->pump(h)) break;
            Uint64 now = SDL_GetPerformanceCounter();
            double dt = std::clamp(double(now - prev) / freq, 0.0, 0.25);
            prev = now;
            if (!director.isAnimating()) {  // in the background: no frames, no script
                SDL_Delay(50);
                continue;
            }
            int dw = 0, dh = 0;
            window->drawableSize(dw, dh);
            if (dw != gl->drawableWidth() || dh != gl->drawableHeight()) gl->setDrawableSize(dw, dh);
            doFrame(float(dt));
            window->swap();
            if (o.frames >= 0 && frame >= o.frames) break;
            // Swap may not wait for the screen (a virtual display): keep to the frame interval.
            double spent = double(SDL_GetPerformanceCounter() - now) / freq;
            double interval = director.getAnimationInterval();
            if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000));
        }
    }

    if (shotFailed) status = 1;
    else if (scriptFailed) status = 3;
    shutdown();
    if (!o.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}

}  // namespace app
