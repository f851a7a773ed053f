// SceneManager: the one place where the game changes screens. Each switch
// empties the texture cache, builds the target layer through its factory,
// wraps it in a fresh scene and replaces the running scene (or runs it when
// none runs). A factory that returns no layer keeps the running screen.
// While the factory runs, the new screen's decodes wait; those of the
// pictures its first frame draws then go first, the rest from the frame
// after its first on, so that frame only draws.
//
// The switcher knows which pictures each screen loads, those its first half
// second draws (kWatchedFrames) first: from the asset folder's picture list
// (kPictureList, written by tools/list_screen_pictures.cpp) until it has
// built the screen itself, then from what the screen loaded and drew when it
// was last built. It knows too which pictures the screen asks for once it
// runs (a step's new picture, a frame animation's): from the list, until a
// visit has asked for at least as many; while the screen runs they are
// decoded ahead (TextureCache::planScreen) and kept while it still asks for
// them. When it knows the next screen (the one a screen leads to:
// a recipe's second scene, the picker after the title and after a recipe,
// the recipe of the picker's page, the title after the loading screen; or
// one named to Expect()), it starts decoding those drawn first, beside the
// texture cache, and reads the sizes of the rest; the next switch takes in
// what it uses. A missing list, or a screen or line missing from it, only
// means nothing is decoded ahead.
#pragma once
#include <string>
#include <vector>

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
    // A switch to a screen the switcher does not name: empty the texture
    // cache, build the layer, then go(); nothing is learnt of its pictures. A
    // factory that gives no layer keeps the running screen.
    static void switchWith(wok::Layer* (*factory)());
    // The second scene a recipe's first scene leads to (null: none).
    static void (*SecondSceneOf(void (*first)()))();
    // The switch operation most likely called next (null: none known): the
    // pictures its screen loads start decoding now (holdFrames: from the start
    // of that frame on), in place of those of an earlier guess.
    static void Expect(void (*next)(), int holdFrames = 0);
    static void menuCloseCallback(wok::Ref* sender);

    // The pictures a screen loads, by name, those its first frame draws first;
    // and those it asks for once it runs, as a whole play asked for them
    // (decoded ahead while it runs, and kept while it still asks for them).
    struct ScreenPictures {
        std::vector<std::string> names;
        size_t drawn = 0;  // the first `drawn` names are drawn in its first kWatchedFrames frames
        wok::TextureCache::ScreenUse afterBuild;
    };
    static constexpr int kWatchedFrames = 30;
    static constexpr const char* kPictureList = "screen_pictures.tsv";
    // The screens the switcher builds (their switch operations), and their names in the list.
    static std::vector<void (*)()> Screens();
    static const char* ScreenName(void (*op)());  // null for an operation not in Screens()
    // What the switcher learnt when it last built the screen in this asset folder (empty: not built).
    static ScreenPictures PicturesLearnt(void (*op)());
    // What the screen asked for once it ran on its last visit that has ended, in this asset folder.
    static wok::TextureCache::ScreenUse AskedOnLastVisit(void (*op)());
    // What it would decode ahead for the screen: the learnt pictures, else the list's.
    static ScreenPictures PicturesOf(void (*op)());
    // Forgets what was learnt and the lists read (a run that starts afresh).
    static void ForgetPictures();
    std::string describe() const override { return "SceneManager"; }
};

// Shared globals: process-wide, 0 at start, never stored.
extern int deviceCheck;
extern int SoupNext;
extern int Next_Index;
extern int NEXT;
extern int Replay_Index;
