// What the recipe tests share when they play as a child would: the names of
// the window-size cases, a node's world centre, whether a scene takes touch
// and whether a node is on screen, the ways to a picker page, and the
// finger's straight-line drag. (Expected window points come from play/frame.h.)
//
//   LevelScreen* picker = recipe_play::launchToPickerPage(h, 2);  // title, play, next
//   LevelScreen* picker = recipe_play::pickerAt(h, 3);            // the picker opened on page 3
//   Vec2 last;
//   h.down(from);
//   bool ok = recipe_play::moveAlong(h, from, to, 36, done, note, last, true);
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "harness/harness.h"
#include "scenes/common/recipe_scene.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace recipe_play {

// "1136x640".
inline std::string windowName(wok::Size s) {
    return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height));
}
// The name of a window-size case.
inline std::string sizeName(const ::testing::TestParamInfo<wok::Size>& info) { return windowName(info.param); }

// The world point at the middle of the node's box.
inline wok::Vec2 worldCentre(const wok::Node* n) {
    const wok::Rect box = n->getBoundingBox();
    const wok::Vec2 mid(box.getMidX(), box.getMidY());
    return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
}

// The scene takes touches now.
inline bool touchOn(const recipe::RecipeScene* s) { return s->isTouchEnabled(); }

// Visible, with its middle inside the window (where a finger can reach it).
inline bool onScreen(const test::Harness& h, const wok::Node* n) {
    const wok::Vec2 c = worldCentre(n);
    const wok::Size w = h.window();
    return n->isVisible() && c.x > 0 && c.x < w.width && c.y > 0 && c.y < w.height;
}

// The picker opened straight on `page` (the last page a child left it at).
inline LevelScreen* pickerAt(test::Harness& h, int page) {
    NEXT = page;
    SceneManager::OnLevelScreen();
    h.step(2);
    return h.layerAs<LevelScreen>();
}

// From launch: the title, its play button, then the next button until the
// picker shows `page`, waiting out each slide. Null when a screen never came.
inline LevelScreen* launchToPickerPage(test::Harness& h, int page, float titleSeconds = 3,
                                       float pickerSeconds = 2) {
    h.launch();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, titleSeconds)) return nullptr;
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, pickerSeconds)) return nullptr;
    LevelScreen* picker = h.layerAs<LevelScreen>();
    for (int guard = 0; NEXT < page && guard < 8; ++guard) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds);
    }
    return picker;
}

// Moves a finger that is down at `from` in `moves` even steps toward `to`,
// stopping once `done` holds (asked before the first move too when
// `askFirst`); `note` runs after every move. `last` is where the finger
// stopped. True when done held.
inline bool moveAlong(test::Harness& h, wok::Vec2 from, wok::Vec2 to, int moves, const std::function<bool()>& done,
                      const std::function<void()>& note, wok::Vec2& last, bool askFirst) {
    last = from;
    bool ok = askFirst && done();
    for (int i = 1; i <= moves && !ok; ++i) {
        last = from + (to - from) * (float(i) / moves);
        h.move(last);
        note();
        ok = done();
    }
    return ok;
}

}  // namespace recipe_play
