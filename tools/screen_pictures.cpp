#include "tools/screen_pictures.h"

#include <map>
#include <sstream>

#include "engine/engine.h"
#include "shell/app_delegate.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace tools {

namespace {

using Op = void (*)();

void frame() { Director::instance().mainLoop(1.0f / 60); }

}  // namespace

std::string screenPictureList() {
    SceneManager::ForgetPictures();  // as a fresh run would
    std::map<Op, SceneManager::ScreenPictures> seen;
    auto enter = [&](Op op) {
        op();
        // Its first frames, watched by the switcher; then what it learnt.
        for (int i = 0; i <= SceneManager::kWatchedFrames; ++i) frame();
        if (!seen.count(op)) seen[op] = SceneManager::PicturesLearnt(op);
    };

    static AppDelegate app;
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();  // the loading screen
    frame();
    enter(&SceneManager::OnMainMenu);
    NEXT = 1;  // as the title's play button sets it
    enter(&SceneManager::OnLevelScreen);
    for (int page = 1; page <= LevelScreen::kPages; ++page) {
        NEXT = page;
        enter(&SceneManager::OnLevelScreen);
        Op open = LevelScreen::kPageTable[page - 1].open;
        enter(open);
        if (Op second = SceneManager::SecondSceneOf(open)) enter(second);
    }

    std::ostringstream out;
    out << "# The pictures each screen loads when the switcher builds it, as a play from\n"
           "# the launch first reaches it: those its first half second draws (drawn)\n"
           "# first, then the rest (loaded). When the switcher knows the screen comes\n"
           "# next it decodes the drawn ones ahead and reads the sizes of the rest.\n"
           "# Do not edit: "
        << kRegenerate << ".\n";
    for (Op op : SceneManager::Screens()) {
        auto it = seen.find(op);
        if (it == seen.end()) continue;
        const SceneManager::ScreenPictures& p = it->second;
        for (size_t i = 0; i < p.names.size(); ++i)
            out << SceneManager::ScreenName(op) << '\t' << (i < p.drawn ? "drawn" : "loaded") << '\t' << p.names[i]
                << '\n';
    }
    return out.str();
}

}  // namespace tools
