#include "tools/screen_pictures.h"

#include <map>
#include <sstream>

#include "engine/engine.h"
#include "harness/harness.h"
#include "play/dishes.h"
#include "play/player.h"
#include "shell/app_delegate.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;

namespace tools {

namespace {

using Op = void (*)();

void frame() { Director::instance().mainLoop(1.0f / 60); }

// Every dish played by touch from the launch to eating (the tests' player),
// then the picker again: what each screen asked for once it ran, on its
// last visit. Each play starts from a fresh engine state, in this asset folder.
std::map<Op, TextureCache::ScreenUse> askedInPlays() {
    const std::string root = FileSystem::getAssetRoot();
    for (const play::Dish& dish : play::kDishes) {
        test::Harness h;
        FileSystem::setAssetRoot(root);
        if (!play::openFromLaunch(h, dish)) continue;
        play::HarnessHands hands(h);
        play::Player player(h, hands, 1);
        player.playUntil([&] { return dish.done(h.currentLayer()); }, 3600);
        SceneManager::OnLevelScreen();  // as the recipe's back button does: what it asked for is noted
    }
    FileSystem::setAssetRoot(root);
    std::map<Op, TextureCache::ScreenUse> asked;
    for (Op op : SceneManager::Screens()) asked[op] = SceneManager::AskedOnLastVisit(op);
    return asked;
}

// The lines of what a screen asked for once it ran: "later" in the order
// first asked, "last" where a picture was asked for the last time, unless
// that was right after its own "later" line.
void writeAsked(std::ostream& out, const char* screen, const TextureCache::ScreenUse& use) {
    std::map<std::string, size_t> place;
    for (size_t i = 0; i < use.later.size(); ++i) place.emplace(use.later[i], i);
    std::map<size_t, std::vector<std::string>> lastAfter;
    for (const auto& [name, at] : use.lastAt) {
        auto p = place.find(name);
        if (p == place.end() || at != p->second + 1) lastAfter[at].push_back(name);
    }
    for (size_t i = 0; i <= use.later.size(); ++i) {
        for (const std::string& name : lastAfter[i]) out << screen << "\tlast\t" << name << '\n';
        if (i < use.later.size()) out << screen << "\tlater\t" << use.later[i] << '\n';
    }
}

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

    const std::map<Op, TextureCache::ScreenUse> asked = askedInPlays();

    std::ostringstream out;
    out << "# The pictures each screen loads when the switcher builds it, as a play from\n"
           "# the launch first reaches it: those its first half second draws (drawn)\n"
           "# first, then the rest (loaded). When the switcher knows the screen comes\n"
           "# next it decodes the drawn ones ahead and reads the sizes of the rest.\n"
           "# Then those it asks for once it runs, as a whole play of every dish asked\n"
           "# for them (later, in the order first asked; last: asked for the last time\n"
           "# there): decoded ahead while it runs, and kept while it still asks for them.\n"
           "# Do not edit: "
        << kRegenerate << ".\n";
    for (Op op : SceneManager::Screens()) {
        auto it = seen.find(op);
        if (it == seen.end()) continue;
        const SceneManager::ScreenPictures& p = it->second;
        for (size_t i = 0; i < p.names.size(); ++i)
            out << SceneManager::ScreenName(op) << '\t' << (i < p.drawn ? "drawn" : "loaded") << '\t' << p.names[i]
                << '\n';
        if (auto a = asked.find(op); a != asked.end()) writeAsked(out, SceneManager::ScreenName(op), a->second);
    }
    return out.str();
}

}  // namespace tools
