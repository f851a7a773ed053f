// What the fried rice and salad tests share when they play as a child would:
// the way from launch to the dish's icon, the introduction's next button, and
// a player that walks a script of rows (a step, the tool the hand goes for,
// the child's part) and notes every step the scene passes, frame by frame.
//
//   const std::vector<rice_salad_play::Row<S>>& script();
//   rice_salad_play::Play<S> play(h, s, script(), 65);  // 65: the step the dish is eaten at
//   play.playUntil(28);
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "play/recipe_play.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

namespace rice_salad_play {

template <class S>
class Play;

// The player's part of one step, in the order of play.
template <class S>
struct Row {
    int step;
    wok::Sprite* S::*tool;  // what the hand goes for (null: nothing to wait for)
    std::function<bool(Play<S>&, S*)> act;
};

template <class S>
class Play {
public:
    Play(test::Harness& h, S* s, const std::vector<Row<S>>& script, int eatStep)
        : h_(h), s_(s), script_(script), eatStep_(eatStep) {
        note();
    }

    void note() {
        if (h_.currentLayer() != s_) return;  // the scene has been left (and freed)
        if (onFrame) onFrame();
        if (steps_.empty() || steps_.back() != s_->stepIndex) steps_.push_back(s_->stepIndex);
    }
    bool touchOn() const { return recipe_play::touchOn(s_); }
    test::Harness& harness() const { return h_; }
    const std::vector<int>& steps() const { return steps_; }
    const std::vector<int>& stuck() const { return stuck_; }
    // Each waiting step as the scene invited the player: the step and whether the hand showed.
    const std::vector<std::pair<int, bool>>& ready() const { return ready_; }
    std::function<void()> onFrame;

    void wait(float seconds) {
        const int frames = int(std::ceil(seconds * 60 - 1e-3));
        for (int i = 0; i < frames; ++i) {
            h_.step(1);
            note();
        }
    }
    // Waits until the scene stands at `step` and invites the player: touch on
    // and `tool` (when given) at rest on screen. A step reached but never opened is stuck.
    bool await(int step, const wok::Node* tool, float maxSeconds = 25) {
        if (!h_.waitUntil([&] { note(); return s_->stepIndex == step; }, maxSeconds)) return false;
        auto ready = [&] {
            note();
            return s_->stepIndex != step ||
                   (touchOn() && (!tool || (tool->isVisible() && tool->getNumberOfRunningActions() == 0 && onScreen(tool))));
        };
        if (!h_.waitUntil(ready, 6) || s_->stepIndex != step) {
            stuck_.push_back(step);
            return false;
        }
        return true;
    }
    bool onScreen(const wok::Node* n) const {
        const wok::Vec2 v = h_.viewPointOf(n);
        return v.x > 0 && v.y > 0 && v.x < h_.window().width && v.y < h_.window().height;
    }
    void tapAt(wok::Vec2 v) {
        h_.down(v);
        note();
        h_.up(v);
        note();
    }
    void tap(const wok::Node* n) { tapAt(h_.viewPointOf(n)); }

    // World point of the finger that puts the probe (offset from the finger,
    // design units times scaleMin) on the centre of the target.
    wok::Vec2 fingerFor(const wok::Node* target, wok::Vec2 offset) const {
        return recipe_play::worldCentre(target) - offset * s_->scaleMin;
    }
    // Drags `tool` towards where its probe lies on `target`, stopping once
    // `done` holds; true when it did.
    bool dragOnto(const wok::Node* tool, const wok::Node* target, wok::Vec2 offset, const std::function<bool()>& done,
                  float seconds = 0.6f) {
        const wok::Vec2 from = h_.viewPointOf(tool);
        const wok::Vec2 to = h_.viewPointOfWorld(fingerFor(target, offset));
        h_.down(from);
        note();
        wok::Vec2 last;
        const bool ok = recipe_play::moveAlong(h_, from, to, std::max(2, int(seconds * 60)), done, [this] { note(); },
                                               last, true);
        h_.up(last);
        note();
        return ok;
    }
    // Bites at the markers that finish the dish.
    void eatAll(std::initializer_list<int> markers) {
        for (int n : markers) tap(s_->eat[size_t(n)]);
    }

    // Plays the script's rows in order until the scene stands ready at `until`
    // (that row is played by the next call). At the eating step it waits for
    // the pop-up to close and the dish to be captured.
    void playUntil(int until) {
        for (; next_ < script_.size(); ++next_) {
            const Row<S>& row = script_[next_];
            if (row.step == eatStep_) {
                ASSERT_TRUE(h_.waitUntil([&] { note(); return s_->stepIndex == eatStep_; }, 25));
                ASSERT_TRUE(h_.waitUntil([&] { note(); return s_->captureTexture->isVisible() && touchOn(); }, 12))
                    << ::testing::PrintToString(steps_);
            } else {
                ASSERT_TRUE(await(row.step, row.tool ? s_->*row.tool : nullptr))
                    << "never ready at " << row.step << "; went " << ::testing::PrintToString(steps_);
                ready_.push_back({row.step, s_->hand && s_->hand->isVisible()});
            }
            if (row.step == until) return;
            if (row.act) {
                ASSERT_TRUE(row.act(*this, s_)) << "step " << row.step;
            }
        }
    }
    // Moves the script on to its next row for `step`, past rows played by hand.
    void skipTo(int step) {
        while (next_ < script_.size() && script_[next_].step != step) ++next_;
    }

private:
    test::Harness& h_;
    S* s_;
    const std::vector<Row<S>>& script_;
    const int eatStep_;
    size_t next_ = 0;  // the script's next row
    std::vector<int> steps_;
    std::vector<int> stuck_;
    std::vector<std::pair<int, bool>> ready_;
};

// Taps the tool (S given: the fields of a shared base deduce as the base's).
template <class S>
auto tapOn(wok::Sprite* S::*f) {
    return [f](Play<S>& p, S* s) { p.tap(s->*f); return true; };
}

// From launch to the dish's icon on picker page `page`, as a child gets there.
template <class S>
S* openFromPicker(test::Harness& h, int page, wok::Sprite* LevelScreen::*icon) {
    NEXT = 0;
    h.launch();
    if (!h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 4)) return nullptr;
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    if (!h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 3)) return nullptr;
    auto* picker = h.layerAs<LevelScreen>();
    while (NEXT < page) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds + 0.1f);
    }
    h.tapNode(picker->*icon);
    h.step(1);
    return h.layerAs<S>();
}

// The introduction: the ingredients are presented, then the next button.
template <class S>
void introduce(test::Harness& h, S* s) {
    ASSERT_TRUE(h.waitUntil([s] { return s->btNextScreen->isVisible() && s->touchListener->isEnabled(); }, 8));
    h.tapNode(s->btNextScreen);
}

// The dish eaten to the end at `eatStep`: `eatenStep`, the capture hidden, eat
// again slides in and takes touch; tapped, the dish is whole again and eaten again.
template <class P, class S>
void eatAndEatAgain(test::Harness& h, P& play, S* s, int eatStep, int eatenStep) {
    play.eatAll();
    ASSERT_EQ(s->stepIndex, eatenStep);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(h.waitUntil([s] { return s->btEatAgain->isVisible() && s->btEatAgain->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(play.touchOn());
    play.tap(s->btEatAgain);
    ASSERT_EQ(s->stepIndex, eatStep);
    EXPECT_TRUE(s->captureTexture->isVisible());
    for (int n = 1; n <= 14; ++n) EXPECT_EQ(s->eat[size_t(n)]->getTag(), 1) << "marker " << n;
    play.eatAll();
    EXPECT_EQ(s->stepIndex, eatenStep);
}

}  // namespace rice_salad_play
