#include "shell/scene_manager.h"

#include "scenes/chowmein/showmain.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/friedrice/fried_rice.h"
#include "scenes/manchurian/manchurian.h"
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/salad/fried_salad.h"
#include "scenes/soup/soup_scene.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace wok;

int deviceCheck = 0;
int SoupNext = 0;
int Next_Index = 0;
int NEXT = 0;
int Replay_Index = 0;

SceneManager* SceneManager::create() {
    auto* m = new (std::nothrow) SceneManager();
    if (!m) return nullptr;
    if (!m->init()) { m->release(); return nullptr; }
    m->autorelease();
    return m;
}

Scene* SceneManager::createScene() {
    auto* s = Scene::create();
    if (auto* l = create()) s->addChild(l);
    return s;
}

bool SceneManager::init() { return Layer::init(); }

void SceneManager::go(Layer* layer) {
    // A screen whose set-up failed leaves the running one in place.
    if (!layer) return;
    Scene* scene = Scene::create();
    scene->addChild(layer, 0);
    Director& director = Director::instance();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
}

namespace {

using Op = void (*)();
using Pictures = SceneManager::ScreenPictures;

// The switch operations that build a screen and learn its pictures, each
// with the name its screen has in the picture list.
struct Named {
    const char* name;
    Op op;
};
constexpr Named kScreens[] = {
    {"MainMenu", &SceneManager::OnMainMenu},
    {"LevelScreen", &SceneManager::OnLevelScreen},
    {"SpringRoll", &SceneManager::OnSpringRoll},
    {"Noodles", &SceneManager::OnNoodles},
    {"NoodlesMasalo", &SceneManager::OnNoodlesMasalo},
    {"Manchurian", &SceneManager::OnManchurian},
    {"SoupScene", &SceneManager::OnSoupScene},
    {"FriedSalad", &SceneManager::OnFriedSalad},
    {"Showmain", &SceneManager::OnShowmain},
    {"ShowmainMasalo", &SceneManager::OnShowmainMasalo},
    {"FriedRice", &SceneManager::OnFriedRice},
    {"Szechun", &SceneManager::OnSzechun},
    {"SzechunChilliChicken", &SceneManager::OnSzechunChilliChicken},
};

Op opNamed(const std::string& name) {
    for (const Named& s : kScreens)
        if (name == s.name) return s.op;
    return nullptr;
}

// What the switcher has learnt of each screen in this run: the pictures it
// loaded when it was last built, those its first frames drew first. By asset
// folder too: what a screen draws may depend on the files there.
std::map<std::string, std::map<Op, Pictures>>& learnt() {
    static std::map<std::string, std::map<Op, Pictures>> m;
    return m;
}
std::map<Op, Pictures>& learntIn(const std::string& root) { return learnt()[root]; }

// The asset folder's picture list (read once per folder; empty when missing).
// A line is "SCREEN<TAB>drawn<TAB>NAME" or "SCREEN<TAB>loaded<TAB>NAME", in
// the screen's order, then "SCREEN<TAB>later<TAB>NAME" for what it asks for
// once it runs, in the order first asked, among them "SCREEN<TAB>last<TAB>NAME"
// where a picture is asked for the last time (needed only when that is past
// its own "later" line); anything else is skipped, and a "drawn" line after
// a "loaded" one of the same screen counts as "loaded".
std::map<std::string, std::map<Op, Pictures>>& lists() {
    static std::map<std::string, std::map<Op, Pictures>> m;
    return m;
}
const std::map<Op, Pictures>& listIn(const std::string& root) {
    auto& lists = ::lists();
    auto found = lists.find(root);
    if (found != lists.end()) return found->second;
    std::map<Op, Pictures>& list = lists[root];
    auto bytes = FileSystem::readFile(SceneManager::kPictureList, 4u << 20);
    if (!bytes) return list;
    std::map<Op, std::set<std::string>> seen;
    std::string text(bytes->begin(), bytes->end());
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string::npos || t2 + 1 >= line.size() || line.find('\t', t2 + 1) != std::string::npos) continue;
        Op op = opNamed(line.substr(0, t1));
        std::string kind = line.substr(t1 + 1, t2 - t1 - 1), name = line.substr(t2 + 1);
        if (!op) continue;
        Pictures& p = list[op];
        if (kind == "later" && seen[op].insert(name).second) {
            p.afterBuild.later.push_back(name);
            continue;
        }
        if (kind == "last" && seen[op].count(name)) {
            p.afterBuild.lastAt[name] = p.afterBuild.later.size();
            continue;
        }
        if ((kind != "drawn" && kind != "loaded") || !p.afterBuild.later.empty() || !seen[op].insert(name).second)
            continue;
        p.names.push_back(name);
        if (kind == "drawn" && p.drawn + 1 == p.names.size()) ++p.drawn;
    }
    return list;
}

void expect(Op next, int holdFrames) {
    TextureCache& cache = TextureCache::instance();
    cache.dropPrefetched();
    if (!next) return;
    Pictures p = SceneManager::PicturesOf(next);
    cache.prefetch(p.names, p.drawn, holdFrames);
}

// The screen each screen most likely leads to.
Op successorOf(Op op) {
    if (op == &SceneManager::OnMainMenu) return &SceneManager::OnLevelScreen;
    if (op == &SceneManager::OnLevelScreen)
        return NEXT >= 1 && NEXT <= LevelScreen::kPages ? LevelScreen::kPageTable[NEXT - 1].open : nullptr;
    if (Op second = SceneManager::SecondSceneOf(op)) return second;
    return &SceneManager::OnLevelScreen;  // a recipe scene ends in the picker
}

// A screen the switcher built, and the asset folder it was built from: the
// one whose first frames are being watched, and the one running.
struct Built {
    Op op = nullptr;
    std::string root;
};
Built& watching() {
    static Built w;
    return w;
}
Built& running() {
    static Built r;
    return r;
}

// What each screen asked for once it ran, on its last visit, by asset folder.
std::map<std::string, std::map<Op, TextureCache::ScreenUse>>& askedFor() {
    static std::map<std::string, std::map<Op, TextureCache::ScreenUse>> m;
    return m;
}

// What the screen being left asked for once it ran is learnt, unless what
// was known asked for more (a visit left early).
void learnWhatItAskedFor() {
    TextureCache::ScreenUse used = TextureCache::instance().takeScreenUse();
    Built r = std::exchange(running(), Built{});
    if (!r.op) return;
    askedFor()[r.root][r.op] = used;
    Pictures& p = learntIn(r.root)[r.op];
    size_t known = p.afterBuild.later.size();
    if (known == 0)
        if (auto it = listIn(r.root).find(r.op); it != listIn(r.root).end()) known = it->second.afterBuild.later.size();
    if (used.later.size() >= known) p.afterBuild = std::move(used);
}

// What the last screen built drew in its first frames joins the pictures
// its first frame drew, in front of the rest (a watch still going on is
// left to go on, unless the screen is being left).
void finishWatching(bool leaving) {
    Built& w = watching();
    TextureCache& cache = TextureCache::instance();
    if (!leaving && cache.isWatching()) return;
    std::vector<std::string> drawn = cache.takeWatchedDrawn();
    if (!w.op) return;
    Pictures& p = learntIn(w.root)[w.op];
    w.op = nullptr;
    for (const std::string& n : drawn) {
        auto it = std::find(p.names.begin() + long(p.drawn), p.names.end(), n);
        if (it == p.names.end()) continue;
        p.names.erase(it);
        p.names.insert(p.names.begin() + long(p.drawn), n);
        ++p.drawn;
    }
}

void switchTo(Op op, Layer* (*factory)()) {
    TextureCache& cache = TextureCache::instance();
    finishWatching(true);
    learnWhatItAskedFor();
    cache.removeAllTextures();
    cache.startRecording();
    cache.holdDecodes();  // the new screen's decodes wait until its first frame is drawn
    Layer* layer = factory ? factory() : nullptr;
    std::vector<std::string> loaded = cache.stopRecording();
    cache.dropPrefetched();  // what the screen did not take
    if (layer) {
        // The factory has queued every picture of the new screen for decoding;
        // its first frame waits for those it draws, so they go first.
        std::vector<Texture*> drawn = picturesDrawnBy(layer, Director::instance().getWinSize());
        cache.hurry(drawn);
        if (op) {
            // Every picture asked for by name, found or not (another asset
            // folder may have it): those the first frame draws first.
            Pictures learnt;
            std::set<std::string> asked(loaded.begin(), loaded.end()), seen;
            for (Texture* t : drawn) {
                const std::string& n = t->getName();
                if (asked.count(n) && cache.getTextureForKey(n) == t && seen.insert(n).second)
                    learnt.names.push_back(n);
            }
            // What an earlier visit saw drawn in its first frames stays in
            // front (this visit's watch may be cut short).
            Pictures& before = learntIn(FileSystem::getAssetRoot())[op];
            for (size_t i = 0; i < before.drawn && i < before.names.size(); ++i)
                if (asked.count(before.names[i]) && seen.insert(before.names[i]).second)
                    learnt.names.push_back(before.names[i]);
            learnt.drawn = learnt.names.size();
            for (const std::string& n : loaded)
                if (seen.insert(n).second) learnt.names.push_back(n);
            learnt.afterBuild = std::move(before.afterBuild);
            before = std::move(learnt);
        }
    }
    SceneManager::go(layer);
    // From the frame after the new screen's first on, its other pictures are
    // decoded and the next screen's are read: that frame only draws.
    cache.releaseHeldDecodes(2);
    if (layer && op) {
        cache.watchDrawn(SceneManager::kWatchedFrames);
        watching() = {op, FileSystem::getAssetRoot()};
        running() = {op, FileSystem::getAssetRoot()};
        // What the screen asks for once it runs is decoded ahead from the frame after its first on.
        cache.planScreen(loaded, SceneManager::PicturesOf(op).afterBuild, 2);
        expect(successorOf(op), 2);
    }
}

}  // namespace

void (*SceneManager::SecondSceneOf(void (*first)()))() {
    if (first == &SceneManager::OnNoodles) return &SceneManager::OnNoodlesMasalo;
    if (first == &SceneManager::OnShowmain) return &SceneManager::OnShowmainMasalo;
    if (first == &SceneManager::OnSzechun) return &SceneManager::OnSzechunChilliChicken;
    return nullptr;
}

const char* SceneManager::ScreenName(void (*op)()) {
    for (const Named& s : kScreens)
        if (s.op == op) return s.name;
    return nullptr;
}

std::vector<void (*)()> SceneManager::Screens() {
    std::vector<Op> ops;
    for (const Named& s : kScreens) ops.push_back(s.op);
    return ops;
}

void SceneManager::ForgetPictures() {
    TextureCache::instance().takeWatchedDrawn();
    TextureCache::instance().takeScreenUse();
    watching() = {};
    running() = {};
    askedFor().clear();
    learnt().clear();
    lists().clear();
}

SceneManager::ScreenPictures SceneManager::PicturesLearnt(void (*op)()) {
    finishWatching(false);
    const auto& learnt = learntIn(FileSystem::getAssetRoot());
    auto it = learnt.find(op);
    return it == learnt.end() ? ScreenPictures{} : it->second;
}

TextureCache::ScreenUse SceneManager::AskedOnLastVisit(void (*op)()) {
    const auto& asked = askedFor()[FileSystem::getAssetRoot()];
    auto it = asked.find(op);
    return it == asked.end() ? TextureCache::ScreenUse{} : it->second;
}

SceneManager::ScreenPictures SceneManager::PicturesOf(void (*op)()) {
    finishWatching(false);
    const std::string& root = FileSystem::getAssetRoot();
    const auto& learnt = learntIn(root);
    const auto& list = listIn(root);
    auto listed = list.find(op);
    auto it = learnt.find(op);
    if (it == learnt.end()) return listed == list.end() ? ScreenPictures{} : listed->second;
    ScreenPictures p = it->second;
    if (p.afterBuild.later.empty() && listed != list.end()) p.afterBuild = listed->second.afterBuild;
    return p;
}

void SceneManager::switchWith(Layer* (*factory)()) { switchTo(nullptr, factory); }

void SceneManager::Expect(void (*next)(), int holdFrames) { expect(next, holdFrames); }

void SceneManager::OnMainMenu() { switchTo(&OnMainMenu, [] () -> Layer* { return MainMenu::create(); }); }
void SceneManager::OnLevelScreen() { switchTo(&OnLevelScreen, []() -> Layer* { return LevelScreen::create(); }); }
void SceneManager::OnSpringRoll() { switchTo(&OnSpringRoll, []() -> Layer* { return SpringRoll::create(); }); }
void SceneManager::OnNoodles() { switchTo(&OnNoodles, []() -> Layer* { return Noodles::create(); }); }
void SceneManager::OnManchurian() { switchTo(&OnManchurian, []() -> Layer* { return Manchurian::create(); }); }
void SceneManager::OnSoupScene() { switchTo(&OnSoupScene, []() -> Layer* { return SoupScene::create(); }); }
void SceneManager::OnFriedSalad() { switchTo(&OnFriedSalad, []() -> Layer* { return FriedSalad::create(); }); }
void SceneManager::OnShowmain() { switchTo(&OnShowmain, []() -> Layer* { return Showmain::create(); }); }
void SceneManager::OnFriedRice() { switchTo(&OnFriedRice, []() -> Layer* { return FriedRice::create(); }); }
void SceneManager::OnSzechun() { switchTo(&OnSzechun, []() -> Layer* { return Szechun::create(); }); }
void SceneManager::OnNoodlesMasalo() {
    switchTo(&OnNoodlesMasalo, []() -> Layer* { return NoodlesMasalo::create(); });
}
void SceneManager::OnShowmainMasalo() {
    switchTo(&OnShowmainMasalo, []() -> Layer* { return ShowmainMasalo::create(); });
}
void SceneManager::OnSzechunChilliChicken() {
    switchTo(&OnSzechunChilliChicken, []() -> Layer* { return SzechunChilliChicken::create(); });
}

void SceneManager::menuCloseCallback(Ref*) { Director::instance().end(); }
