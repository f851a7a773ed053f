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

#include <map>
#include <set>
#include <string>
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

// What the switcher has learnt of each screen: the pictures it loaded when it
// was last built, those its first frame drew first. Knowing the next screen
// early (the screen a screen leads to, or what a screen says it expects), the
// switcher starts decoding those before the switch, so that building the
// screen reads no file and its first frame only uploads what it draws.
using Op = void (*)();
struct Learnt {
    std::vector<std::string> names;  // those the first frame draws first
    size_t drawn = 0;
};
Learnt& picturesOf(Op op) {
    // By asset folder too: what a screen draws depends on the files there.
    static std::map<std::pair<std::string, Op>, Learnt> m;
    return m[{FileSystem::getAssetRoot(), op}];
}

// The screen each screen most likely leads to.
Op successorOf(Op op) {
    if (op == &SceneManager::OnMainMenu) return &SceneManager::OnLevelScreen;
    if (op == &SceneManager::OnLevelScreen)
        return NEXT >= 1 && NEXT <= LevelScreen::kPages ? LevelScreen::kPageTable[NEXT - 1].open : nullptr;
    if (op == &SceneManager::OnNoodles) return &SceneManager::OnNoodlesMasalo;
    if (op == &SceneManager::OnShowmain) return &SceneManager::OnShowmainMasalo;
    if (op == &SceneManager::OnSzechun) return &SceneManager::OnSzechunChilliChicken;
    return &SceneManager::OnLevelScreen;  // a recipe scene ends in the picker
}

void switchTo(Op op, Layer* (*factory)()) {
    TextureCache& cache = TextureCache::instance();
    cache.removeAllTextures();
    cache.startRecording();
    Layer* layer = factory ? factory() : nullptr;
    std::vector<std::string> loaded = cache.stopRecording();
    cache.dropPrefetched();  // what the screen did not take
    if (layer) {
        // The factory has queued every picture of the new screen for decoding;
        // its first frame waits for those it draws, so they go first.
        std::vector<Texture*> drawn = picturesDrawnBy(layer, Director::instance().getWinSize());
        cache.hurry(drawn);
        if (op) {
            Learnt& learnt = picturesOf(op);
            std::vector<std::string>& names = learnt.names;
            names.clear();
            std::set<std::string> seen;
            for (Texture* t : drawn)
                if (t->isFromFile() && seen.insert(t->getName()).second) names.push_back(t->getName());
            learnt.drawn = names.size();
            for (const std::string& n : loaded) {
                Texture* t = cache.getTextureForKey(n);
                if (t && t->isFromFile() && seen.insert(n).second) names.push_back(n);
            }
        }
    }
    SceneManager::go(layer);
    if (layer && op) SceneManager::Expect(successorOf(op));
}

}  // namespace

void SceneManager::switchWith(Layer* (*factory)()) { switchTo(nullptr, factory); }

void SceneManager::Expect(void (*next)()) {
    TextureCache& cache = TextureCache::instance();
    cache.dropPrefetched();
    if (!next) return;
    const Learnt& learnt = picturesOf(next);
    cache.prefetch(learnt.names, learnt.drawn);
}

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
