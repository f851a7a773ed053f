// Writes the switcher's picture list: builds every screen headless on the
// placeholders of the source tree's assets/ and records which pictures each
// one loads, those its first frame draws first.
//
//   build/tools/list_screen_pictures [--assets DIR] [OUT]
//
// OUT defaults to the source tree's assets/screen_pictures.tsv; "-" prints it.
// --assets DIR builds the screens on the pictures of another asset folder
// (an art pack) instead, to compare.
// Run it again whenever a screen changes which pictures it loads (a test
// says when).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/assets/png.h"
#include "engine/engine.h"
#include "shell/interface_jni.h"
#include "shell/scene_manager.h"
#include "tools/screen_pictures.h"

using namespace wok;

int main(int argc, char** argv) {
    const std::string assets = std::string(WOK_SOURCE_DIR) + "/assets";
    std::string out = assets + "/" + SceneManager::kPictureList, root = assets;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            root = argv[++i];
        } else if (a == "-" || a[0] != '-') {
            out = a;
        } else {
            std::fprintf(stderr, "usage: list_screen_pictures [--assets DIR] [OUT | -]\n");
            return 2;
        }
    }

    Director& d = Director::instance();
    d.reset();
    d.setWindowSize({1136, 640});
    NullRenderer renderer;
    d.setRenderer(&renderer);
    Renderer::setCurrent(&renderer);
    FileSystem::setAssetRoot(root);
    installPngDecoder();
    TextureCache& cache = TextureCache::instance();
    cache.loadPlaceholderTables(assets);
    char tmp[] = "/tmp/list_screen_pictures-XXXXXX";
    std::string settings = (::mkdtemp(tmp) ? std::string(tmp) : std::string("/tmp")) + "/settings.txt";
    Settings::instance().setFilePath(settings);
    setRandomSource(seededRandom(1));
    InterfaceJNI::setObserver([](const std::string&) {});

    std::string list = tools::screenPictureList();

    d.reset();
    AutoreleasePool::drain();
    Renderer::setCurrent(nullptr);
    std::remove(settings.c_str());
    ::rmdir(tmp);

    if (out == "-") {
        std::fwrite(list.data(), 1, list.size(), stdout);
        return 0;
    }
    std::ofstream f(out, std::ios::binary | std::ios::trunc);
    f << list;
    if (!f.flush()) {
        std::fprintf(stderr, "list_screen_pictures: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("list_screen_pictures: wrote %s\n", out.c_str());
    return 0;
}
