// The hitch of a screen switch: enters every recipe scene, the picker and
// the title screen, once with an art pack and once with placeholders (in
// turn, so both see the same machine load), drawn by the GLES2 renderer on
// headless EGL. A switch's hitch is its longest frame from the tap (the frame
// whose touch handler calls the switcher) to the first frame of the new
// screen, glFinish included. One line a screen, medians of the rounds:
//
//   SCREEN art_ms placeholder_ms
//
//   build/bench/bench_switch PACK_DIR [--rounds N] [--only SCREEN]
//
// PACK_DIR is an asset folder with pictures in it (tools/make_art_pack.cpp
// writes one). The placeholder runs use the source tree's assets/.
#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/engine.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "shell/level_screen.h"
#include "shell/loading_screen.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Screen {
    const char* name;
    std::function<void()> before;  // builds the screen the switch starts from
    void (*to)();                  // the switch
};

void picker(int page) {
    NEXT = page;
    SceneManager::OnLevelScreen();
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> s = {
        {"SpringRoll", [] { picker(1); }, &SceneManager::OnSpringRoll},
        {"Noodles", [] { picker(2); }, &SceneManager::OnNoodles},
        {"NoodlesMasalo", &SceneManager::OnNoodles, &SceneManager::OnNoodlesMasalo},
        {"Manchurian", [] { picker(3); }, &SceneManager::OnManchurian},
        {"SoupScene", [] { picker(4); }, &SceneManager::OnSoupScene},
        {"FriedSalad", [] { picker(5); }, &SceneManager::OnFriedSalad},
        {"Showmain", [] { picker(6); }, &SceneManager::OnShowmain},
        {"ShowmainMasalo", &SceneManager::OnShowmain, &SceneManager::OnShowmainMasalo},
        {"FriedRice", [] { picker(7); }, &SceneManager::OnFriedRice},
        {"Szechun", [] { picker(8); }, &SceneManager::OnSzechun},
        {"SzechunChilliChicken", &SceneManager::OnSzechun, &SceneManager::OnSzechunChilliChicken},
        {"LevelScreen", &SceneManager::OnMainMenu, [] { picker(1); }},
        {"MainMenu", [] { Director::instance().runWithScene(LoadingScreen::createScene()); }, &SceneManager::OnMainMenu},
    };
    return s;
}

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Bench {
public:
    Bench(GlRenderer& gl, std::string pack, std::string settings, bool first)
        : gl_(gl), pack_(std::move(pack)), settings_(std::move(settings)), first_(first) {}

    // One switch: the hitch in ms.
    double run(const Screen& s, bool art) {
        if (first_) pack_ += "/.";  // the same folder by a path not seen yet
        Director& d = Director::instance();
        d.reset();
        TouchDispatcher::instance().reset();
        AutoreleasePool::drain();
        TextureCache& cache = TextureCache::instance();
        cache.reset();
        std::string src = std::string(WOK_SOURCE_DIR) + "/assets";
        cache.loadPlaceholderTable(src + "/placeholders.tsv");
        FileSystem::setAssetRoot(art ? pack_ : src);
        installPngDecoder();
        Settings::instance().setFilePath(settings_);
        d.setWindowSize({1136, 640});
        d.setRenderer(&gl_);
        Renderer::setCurrent(&gl_);

        s.before();
        for (int i = 0; i < 40; ++i) frame();  // the screen before, settled and drawn

        auto t0 = std::chrono::steady_clock::now();
        s.to();  // as a touch handler or call-back does, within the frame
        frame();
        auto t1 = std::chrono::steady_clock::now();
        double hitch = ms(t1 - t0);
        Scene* target = d.getPendingScene();
        for (int i = 0; i < 3 && target && d.getRunningScene() != target; ++i) {
            auto a = std::chrono::steady_clock::now();
            frame();
            hitch = std::max(hitch, ms(std::chrono::steady_clock::now() - a));
        }
        for (int i = 0; i < 5; ++i) frame();
        d.reset();
        AutoreleasePool::drain();
        cache.reset();
        return hitch;
    }

private:
    void frame() {
        Director::instance().mainLoop(kFrame);
        glFinish();
    }
    GlRenderer& gl_;
    std::string pack_, settings_;
    bool first_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string pack, only;
    int rounds = 5;
    bool first = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--first") first = true;
        else if (a[0] != '-' && pack.empty()) pack = a;
        else {
            std::fprintf(stderr, "usage: bench_switch PACK_DIR [--rounds N] [--only SCREEN] [--first]\n");
            return 2;
        }
    }
    if (pack.empty() || ::access((pack + "/BG_1.png").c_str(), R_OK) != 0) {
        std::fprintf(stderr, "bench_switch: %s is no art pack (write one with build/tools/make_art_pack DIR)\n",
                     pack.c_str());
        return 2;
    }
    std::string why;
    auto ctx = EglContext::createHeadless({}, &why);
    if (!ctx) {
        std::fprintf(stderr, "bench_switch: no EGL (%s)\n", why.c_str());
        return 1;
    }
    std::fprintf(stderr, "bench_switch: %s\n", ctx->description().c_str());
    installTtfLabelBackend();
    std::string settings = "/tmp/bench_switch_settings_" + std::to_string(::getpid()) + ".txt";
    {
        GlRenderer gl(1136, 640, true);
        if (!gl.ok()) return 1;
        Bench b(gl, pack, settings, first);
        for (const Screen& s : screens()) {
            if (!only.empty() && only != s.name) continue;
            std::vector<double> art, plain;
            for (int r = 0; r < rounds; ++r) {
                art.push_back(b.run(s, true));
                plain.push_back(b.run(s, false));
            }
            std::printf("%s %.1f %.1f\n", s.name, median(art), median(plain));
            std::fflush(stdout);
        }
        Renderer::setCurrent(nullptr);
    }
    shutdownTtfLabelBackend();
    std::remove(settings.c_str());
    return 0;
}
