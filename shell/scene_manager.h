// SceneManager: the one place where the game changes screens. Each switch
// empties the texture cache, builds the target layer through its factory,
// wraps it in a fresh scene and replaces the running scene (or runs it when
// none runs). A factory that returns no layer keeps the running screen.
// Between the factory and the replacement, the decodes of the pictures the
// new screen's first frame draws move to the front of the decoding queue.
//
// The switcher remembers which pictures each screen loaded (those its first
// frame drew first). When it knows the next screen (the one a screen leads
// to: a recipe's second scene, the picker after the title and after a
// recipe, the recipe of the picker's page; or one named to Expect()), it
// starts decoding those pictures at once, beside the texture cache; the next
// switch takes in what it uses.
#pragma once
#include "engine/engine.h"

class SceneManager : public wok::Layer {
public:
    static SceneManager* create();
    static wok::Scene* createScene();
    bool init() override;

    static void OnMainMenu();
    static void OnLevelScreen();
    static void OnSpringRoll();
    static void OnNoodles();
    static void OnManchurian();
    static void OnSoupScene();
    static void OnFriedSalad();
    static void OnShowmain();
    static void OnFriedRice();
    static void OnSzechun();
    static void OnNoodlesMasalo();
    static void OnShowmainMasalo();
    static void OnSzechunChilliChicken();
    static void go(wok::Layer* layer);
    // The common switch: empty the texture cache, build the layer, then go();
    // a factory that gives no layer keeps the running screen.
    static void switchWith(wok::Layer* (*factory)());
    // The switch operation most likely called next (null: none known): the
    // pictures its screen loaded last time start decoding now, in place of
    // those of an earlier guess.
    static void Expect(void (*next)());
    static void menuCloseCallback(wok::Ref* sender);
    std::string describe() const override { return "SceneManager"; }
};

// Shared globals: process-wide, 0 at start, never stored.
extern int deviceCheck;
extern int SoupNext;
extern int Next_Index;
extern int NEXT;
extern int Replay_Index;
