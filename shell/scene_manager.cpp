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

void SceneManager::switchWith(Layer* (*factory)()) {
    TextureCache::instance().removeAllTextures();
    Layer* layer = factory ? factory() : nullptr;
    // The factory has queued every picture of the new screen for decoding; its
    // first frame waits for those it draws, so they are decoded first.
    if (layer) hurryPicturesDrawnBy(layer, Director::instance().getWinSize());
    go(layer);
}

void SceneManager::OnMainMenu() { switchWith([]() -> Layer* { return MainMenu::create(); }); }
void SceneManager::OnLevelScreen() { switchWith([]() -> Layer* { return LevelScreen::create(); }); }
void SceneManager::OnSpringRoll() { switchWith([]() -> Layer* { return SpringRoll::create(); }); }
void SceneManager::OnNoodles() { switchWith([]() -> Layer* { return Noodles::create(); }); }
void SceneManager::OnManchurian() { switchWith([]() -> Layer* { return Manchurian::create(); }); }
void SceneManager::OnSoupScene() { switchWith([]() -> Layer* { return SoupScene::create(); }); }
void SceneManager::OnFriedSalad() { switchWith([]() -> Layer* { return FriedSalad::create(); }); }
void SceneManager::OnShowmain() { switchWith([]() -> Layer* { return Showmain::create(); }); }
void SceneManager::OnFriedRice() { switchWith([]() -> Layer* { return FriedRice::create(); }); }
void SceneManager::OnSzechun() { switchWith([]() -> Layer* { return Szechun::create(); }); }
void SceneManager::OnNoodlesMasalo() { switchWith([]() -> Layer* { return NoodlesMasalo::create(); }); }
void SceneManager::OnShowmainMasalo() { switchWith([]() -> Layer* { return ShowmainMasalo::create(); }); }
void SceneManager::OnSzechunChilliChicken() {
    switchWith([]() -> Layer* { return SzechunChilliChicken::create(); });
}

void SceneManager::menuCloseCallback(Ref*) { Director::instance().end(); }
