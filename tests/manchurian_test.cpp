// The Manchurian recipe, played by touch as a child would: from the picker's
// page 3 icon through the vegetables and flours, six dough balls, two frying
// batches, the gravy, the slurry, serving and eating, to the end menu and
// eating again. Then the behaviours a child notices on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/assets/sdl/ttf_fonts.h"
#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"
#include "harness/harness.h"
#include "scenes/manchurian/manchurian.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;
using M = Manchurian;

namespace {

bool touchOn(const M* s) { return s->touchListener && s->touchListener->isEnabled(); }

// Plays one Manchurian scene and notes every stepIndex value it passes, frame by frame.
class Cook {
public:
    Cook(Harness& h, M* s) : h_(h), s_(s), seenCalls_(h.hostCalls().size()) { note(); }

    M* scene() const { return s_; }
    const std::vector<int>& steps() const { return steps_; }
    // Waiting steps that never opened to touch (should stay empty).
    const std::vector<int>& stuck() const { return stuck_; }
    // stepIndex at each host request, in order.
    const std::vector<std::pair<std::string, int>>& hostRequests() const { return requests_; }

    void note() {
        if (steps_.empty() || steps_.back() != s_->stepIndex) steps_.push_back(s_->stepIndex);
        auto& calls = h_.hostCalls();
        while (seenCalls_ < calls.size()) requests_.push_back({calls[seenCalls_++], s_->stepIndex});
    }
    void wait(float seconds) {
        const int frames = int(std::ceil(seconds * 60 - 1e-3));
        for (int i = 0; i < frames; ++i) {
            h_.step(1);
            note();
        }
    }
    bool until(const std::function<bool()>& cond, float maxSeconds) {
        const bool ok = h_.waitUntil([&] { note(); return cond(); }, maxSeconds);
        note();
        return ok;
    }
    // Waits for the scene to stand at `step` with touch on; then gives the
    // tutorial hand a moment to point (as a child looks before acting).
    bool waitFor(int step, float maxSeconds = 30) {
        if (!until([&] { return s_->stepIndex == step; }, maxSeconds)) return false;
        if (!until([&] { return s_->stepIndex != step || touchOn(s_); }, 25) || s_->stepIndex != step) {
            stuck_.push_back(step);
            return false;
        }
        until([&] { return s_->stepIndex != step || s_->tutorialHand->isVisible(); }, 1.5f);
        return s_->stepIndex == step;
    }

    Vec2 view(Vec2 world) const { return h_.viewPointOfWorld(world); }
    Vec2 centreOf(const Node* n) const { return h_.viewPointOf(n); }
    Vec2 worldCentre(const Node* n) const {
        const Rect b = n->getBoundingBox();
        const Vec2 mid(b.getMidX(), b.getMidY());
        return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
    }

    void tapAt(Vec2 v) {
        h_.down(v);
        note();
        h_.up(v);
        note();
    }
    void tap(const Node* n) { tapAt(centreOf(n)); }

    // Finger down on `tool`, then along a line to where the probe (offset from
    // the finger, design units times scaleMin) lies on the target's centre;
    // stops moving once `done` holds. True when it did.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const std::function<bool()>& done,
                  float seconds = 0.6f) {
        const Vec2 from = centreOf(tool);
        const Vec2 to = view(worldCentre(target) - offset * s_->scaleMin);
        h_.down(from);
        note();
        const int n = std::max(2, int(seconds * 60));
        Vec2 last = from;
        bool ok = done();
        for (int i = 1; i <= n && !ok; ++i) {
            last = from + (to - from) * (float(i) / n);
            h_.move(last);
            note();
            ok = done();
        }
        h_.up(last);
        note();
        return ok;
    }
    // Drag until stepIndex leaves `step` (the common case).
    bool dragOn(const Node* tool, const Node* target, Vec2 offset) {
        const int step = s_->stepIndex;
        return dragOnto(tool, target, offset, [this, step] { return s_->stepIndex != step; });
    }
    // Holds the tool over the target and stirs in small circles until `done`.
    bool stir(const Node* tool, const Node* target, Vec2 offset, const std::function<bool()>& done,
              float maxSeconds = 20) {
        const Vec2 centre = worldCentre(target) - offset * s_->scaleMin;
        const float r = 20 * s_->scaleMin;
        h_.down(centreOf(tool));
        note();
        const int n = int(maxSeconds * 60);
        bool ok = false;
        for (int i = 1; i <= n && !ok; ++i) {
            const float a = float(i) * 0.3f;
            h_.move(view(centre + Vec2(r * std::cos(a), r * std::sin(a))));
            note();
            ok = done();
        }
        h_.up(view(centre));
        note();
        return ok;
    }

    // A window point that bites spot k first (the brush's box meets spot k and
    // no spot before it), inside the served bowl; found by looking around.
    bool biteSpot(int k) {
        const Rect bowl = s_->finalBowlFront->getBoundingBox();
        const Size bs = s_->eatBrush->getContentSize();
        const float hw = bs.width * s_->eatBrush->getScaleX() / 2, hh = bs.height * s_->eatBrush->getScaleY() / 2;
        const Rect target = s_->eatSpotN(k)->getBoundingBox();
        const float stepPx = 3 * s_->scaleMin;
        for (float dy = 0; dy <= 80 * s_->scaleMin; dy += stepPx) {
            for (float dx = 0; dx <= 80 * s_->scaleMin; dx += stepPx) {
                for (Vec2 d : {Vec2(dx, dy), Vec2(-dx, dy), Vec2(dx, -dy), Vec2(-dx, -dy)}) {
                    const Vec2 p(target.getMidX() + d.x, target.getMidY() + d.y);
                    if (!bowl.containsPoint(p)) continue;
                    const Rect brush(p.x - hw, p.y - hh, 2 * hw, 2 * hh);
                    int first = 0;
                    for (int j = 1; j <= 8 && !first; ++j)
                        if (s_->eatSpotN(j)->getBoundingBox().intersectsRect(brush)) first = j;
                    if (first != k) continue;
                    tapAt(view(s_->convertToWorldSpace(p)));
                    return true;
                }
            }
        }
        return false;
    }
    bool eatAll() {
        for (int k = 1; k <= 8; ++k)
            if (!biteSpot(k)) return false;
        return true;
    }

    // Plays every row of the script, in order, until the scene stands ready at
    // `step` (its occurrence-th time); with act, plays that row too.
    // Later calls go on from where the last one stopped.
    void playUntil(int step, int occurrence = 1, bool act = false);
    // The player did the next row's part by hand.
    void skipRow() { ++row_; }

private:
    Harness& h_;
    M* s_;
    std::vector<int> steps_;
    std::vector<int> stuck_;
    size_t seenCalls_ = 0;
    std::vector<std::pair<std::string, int>> requests_;
    size_t row_ = 0;  // next row of the script
};

// The player's part of each waiting step, in the order of play.
struct Row {
    int step;
    std::function<void(Cook&, M*)> act;
};

void expectDrag(bool ok, int step) { EXPECT_TRUE(ok) << "drag at step " << step << " did not complete"; }

// The six dough balls: take, carry to the rolling place, four rolling taps, carry to the tray.
void addBallRows(std::vector<Row>& rows) {
    for (int k = 1; k <= 6; ++k) {
        const int base = 23 + 4 * (k - 1);
        rows.push_back({base, [k](Cook& c, M* s) { c.tap(s->doughBall(k)); }});
        rows.push_back({base + 1, [k, base](Cook& c, M* s) {
                            expectDrag(c.dragOn(s->doughBall(k), s->dropTargetSmall, {0, 0}), base + 1);
                        }});
        rows.push_back({base + 2, [k, base](Cook& c, M* s) {
                            for (int tapN = 0; tapN < 4 && s->stepIndex == base + 2; ++tapN) {
                                ASSERT_TRUE(c.until([s] { return touchOn(s); }, 2));
                                c.tap(s->doughBall(k));
                            }
                        }});
        rows.push_back({base + 3, [k, base](Cook& c, M* s) {
                            expectDrag(c.dragOn(s->doughBall(k), s->dropTargetSmall, {0, 0}), base + 3);
                        }});
    }
}

// The tongs for one fried ball: tap, reach the ball, carry it to the dish.
void addTongRows(std::vector<Row>& rows, int tapStep, int ball) {
    rows.push_back({tapStep, [](Cook& c, M* s) { c.tap(s->foodTong0); }});
    rows.push_back({tapStep + 1, [ball, tapStep](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->foodTong0, s->doughBall(ball), {-80, -60}), tapStep + 1);
                    }});
    rows.push_back({tapStep + 2, [tapStep](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->foodTong0, s->dropTargetSmall, {-80, -60}), tapStep + 2);
                    }});
}

// A tap on a bowl, then its drag over the pan or the mixing bowl.
void addBowlRows(std::vector<Row>& rows, int tapStep, Sprite* M::*bowl, Vec2 offset) {
    rows.push_back({tapStep, [bowl](Cook& c, M* s) { c.tap(s->*bowl); }});
    rows.push_back({tapStep + 1, [bowl, offset, tapStep](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->*bowl, s->dropTarget, offset), tapStep + 1);
                    }});
}

const std::vector<Row>& script() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        const Vec2 bowlOffset{-80, 0}, spoonOffset{-170, -30}, stirOffset{-70, -60};
        r.push_back({0, [](Cook& c, M* s) { c.tap(s->nextButton); }});
        // Dough.
        addBowlRows(r, 2, &M::carrotBowlFront, bowlOffset);
        addBowlRows(r, 5, &M::cabbageBowl, bowlOffset);
        r.push_back({8, [=](Cook& c, M* s) { expectDrag(c.dragOn(s->greenChiliBowl, s->dropTarget, bowlOffset), 8); }});
        addBowlRows(r, 10, &M::onionBowl, bowlOffset);
        for (int tapStep : {13, 17}) {
            r.push_back({tapStep, [](Cook& c, M* s) { c.tap(s->spoon); }});
            r.push_back({tapStep + 1, [=](Cook& c, M* s) {
                             expectDrag(c.dragOn(s->spoon, s->dropTargetSmall, spoonOffset), tapStep + 1);
                         }});
            r.push_back({tapStep + 2, [=](Cook& c, M* s) {
                             expectDrag(c.dragOn(s->spoon, s->dropTarget, spoonOffset), tapStep + 2);
                         }});
        }
        r.push_back({2001, [](Cook& c, M* s) { c.tap(s->saltBowl); }});
        r.push_back({2002, [](Cook& c, M* s) { expectDrag(c.dragOn(s->saltBowl, s->dropTarget, {0, 100}), 2002); }});
        r.push_back({21, [](Cook& c, M* s) { c.tap(s->spoon); }});
        r.push_back({22, [=](Cook& c, M* s) {
                         expectDrag(c.stir(s->spoon, s->panTarget, spoonOffset, [s] { return s->stepIndex != 22; }), 22);
                     }});
        addBallRows(r);
        // Frying.
        r.push_back({49, [](Cook& c, M* s) { c.tap(s->stoveKnob); }});
        r.push_back({52, [](Cook& c, M* s) { c.tap(s->oilBottle); }});
        r.push_back({53, [](Cook& c, M* s) { expectDrag(c.dragOn(s->oilBottle, s->dropTarget, {0, 100}), 53); }});
        const struct { int tapStep; Sprite* M::*ball; } pan[] = {
            {55, &M::doughBall2}, {57, &M::doughBall1}, {59, &M::doughBall3},
            {72, &M::doughBall4}, {74, &M::doughBall5}, {76, &M::doughBall6}};
        for (int batch = 0; batch < 2; ++batch) {
            for (int i = 0; i < 3; ++i) {
                const auto p = pan[batch * 3 + i];
                r.push_back({p.tapStep, [p](Cook& c, M* s) { c.tap(s->*p.ball); }});
                r.push_back({p.tapStep + 1, [p](Cook& c, M* s) {
                                 expectDrag(c.dragOn(s->*p.ball, s->dropTargetSmall, {0, 0}), p.tapStep + 1);
                             }});
            }
            for (int i = 0; i < 3; ++i) addTongRows(r, batch == 0 ? 62 + 3 * i : 79 + 3 * i, batch * 3 + i + 1);
        }
        // Gravy.
        r.push_back({89, [](Cook& c, M* s) { c.tap(s->stoveKnob); }});
        r.push_back({90, [](Cook& c, M* s) { c.tap(s->closeUpKnob); }});
        r.push_back({92, [](Cook& c, M* s) { c.tap(s->oilBottle); }});
        r.push_back({93, [](Cook& c, M* s) { expectDrag(c.dragOn(s->oilBottle, s->dropTarget, {0, 100}), 93); }});
        addBowlRows(r, 96, &M::garlicBowl, bowlOffset);
        addBowlRows(r, 99, &M::onionBowl, bowlOffset);
        addBowlRows(r, 102, &M::hariMirchBowl, bowlOffset);
        r.push_back({105, [=](Cook& c, M* s) { expectDrag(c.dragOn(s->onionBowl, s->dropTarget, bowlOffset), 105); }});
        addBowlRows(r, 107, &M::soySauceBowl, bowlOffset);
        addBowlRows(r, 110, &M::schezwanSauceBowl, bowlOffset);
        addBowlRows(r, 113, &M::schezwanSauceBowl, bowlOffset);
        r.push_back({116, [](Cook& c, M* s) { c.tap(s->blackPepperBowl); }});
        // The pepper drop keeps 117: it shows as touch going off for the pour.
        r.push_back({117, [=](Cook& c, M* s) {
                         expectDrag(c.dragOnto(s->blackPepperBowl, s->dropTarget, bowlOffset,
                                               [s] { return !touchOn(s); }),
                                    117);
                         EXPECT_TRUE(c.until([s] { return s->stepIndex == 118; }, 6));
                     }});
        r.push_back({118, [](Cook& c, M* s) { c.tap(s->saltBowl); }});
        r.push_back({119, [](Cook& c, M* s) { expectDrag(c.dragOn(s->saltBowl, s->dropTarget, {0, 100}), 119); }});
        auto stirGravy = [=](Cook& c, M* s) {
            expectDrag(c.stir(s->spoon, s->dropTargetSmall, stirOffset, [s] { return s->stepIndex != 134; }), 134);
        };
        r.push_back({133, [](Cook& c, M* s) { c.tap(s->spoon); }});
        r.push_back({134, stirGravy});
        r.push_back({121, [](Cook& c, M* s) { c.tap(s->waterCup); }});
        r.push_back({122, [](Cook& c, M* s) { expectDrag(c.dragOn(s->waterCup, s->dropTarget, {0, 80}), 122); }});
        r.push_back({124, [](Cook& c, M* s) { c.tap(s->waterCup); }});
        r.push_back({125, [](Cook& c, M* s) { expectDrag(c.dragOn(s->waterCup, s->dropTarget, {0, 80}), 125); }});
        r.push_back({127, [](Cook& c, M* s) { c.tap(s->spoon); }});
        r.push_back({128, [=](Cook& c, M* s) {
                         expectDrag(c.stir(s->spoon, s->dropTargetSmall, stirOffset, [s] { return s->stepIndex != 128; }),
                                    128);
                     }});
        r.push_back({130, [](Cook& c, M* s) { c.tap(s->slurryBowl); }});
        r.push_back({131, [](Cook& c, M* s) { expectDrag(c.dragOn(s->slurryBowl, s->dropTarget, {80, 0}), 131); }});
        r.push_back({133, [](Cook& c, M* s) { c.tap(s->spoon); }});
        r.push_back({134, stirGravy});
        // Serving: the dish of fried balls, then the pan once the hand points at it.
        r.push_back({135, [](Cook& c, M* s) { c.tap(s->friedBallDish); }});
        r.push_back({136, [](Cook& c, M* s) {
                         ASSERT_TRUE(c.until([s] { return s->serveReady && s->tutorialHand->isVisible(); }, 8));
                         c.tap(s->fryPan);
                     }});
        return r;
    }();
    return rows;
}

void Cook::playUntil(int step, int occurrence, bool act) {
    int seen = 0;
    for (; row_ < script().size(); ++row_) {
        const Row& row = script()[row_];
        ASSERT_TRUE(waitFor(row.step)) << "never ready at " << row.step << "; went "
                                       << ::testing::PrintToString(steps_);
        const bool last = row.step == step && ++seen == occurrence;
        if (last && !act) return;
        row.act(*this, s_);
        if (last) {
            ++row_;
            return;
        }
        if (::testing::Test::HasFailure()) return;
    }
    // Past the script: the served dish comes up for eating.
    ASSERT_TRUE(until([this] { return s_->captureTexture->isVisible() && touchOn(s_) && s_->stepIndex == 136; }, 20));
}

// The stepIndex values in the order of play, as a finger and a clock see
// them. 47 lasts no time: the sixth ball's drop moves it on to 48 at once.
std::vector<int> expectedSteps() {
    std::vector<int> v;
    for (int i = 0; i <= 19; ++i) v.push_back(i);
    for (int i : {2000, 2001, 2002, 2003}) v.push_back(i);
    for (int i = 21; i <= 46; ++i) v.push_back(i);
    for (int i : {48, 49, 50}) v.push_back(i);
    for (int i = 52; i <= 120; ++i) v.push_back(i);
    for (int i : {133, 134}) v.push_back(i);
    for (int i = 121; i <= 128; ++i) v.push_back(i);
    for (int i = 130; i <= 137; ++i) v.push_back(i);
    for (int i : {136, 137}) v.push_back(i);
    return v;
}

std::string sizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

// Starts the recipe from the picker's page 3 icon.
M* startFromPicker(Harness& h) {
    NEXT = 3;
    SceneManager::OnLevelScreen();
    h.step(2);
    auto* picker = h.layerAs<LevelScreen>();
    if (!picker) return nullptr;
    h.tapNode(picker->manchurianIcon);
    h.step(1);
    return h.layerAs<M>();
}

// A scene run directly (the focused tests).
M* startScene(Harness& h) { return h.runLayer<M>(); }

// --- the whole recipe

class ManchurianFullPlay : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianFullPlay, EveryStepByTouchFromThePickerToTheEndMenuAndEatingAgain) {
    Harness h(GetParam());
    M* s = startFromPicker(h);
    ASSERT_NE(s, nullptr) << h.currentLayerName();
    const size_t callsBefore = h.hostCalls().size();  // the picker's own (banner)
    Cook cook(h, s);
    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, 137);
    EXPECT_EQ(s->isMenuOpen, 1);  // the end menu
    ASSERT_TRUE(cook.until([s] { return s->eatAgainButton->isVisible() && s->eatAgainButton->getNumberOfRunningActions() == 0; }, 3));
    EXPECT_TRUE(touchOn(s));
    cook.tap(s->eatAgainButton);
    ASSERT_EQ(s->stepIndex, 136);
    EXPECT_TRUE(s->captureTexture->isVisible());
    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, 137);
    cook.wait(2);

    EXPECT_EQ(cook.steps(), expectedSteps());
    EXPECT_TRUE(cook.stuck().empty()) << ::testing::PrintToString(cook.stuck());
    // One interstitial, asked as the frying phase begins; no other phase asks.
    std::vector<std::pair<std::string, int>> recipeCalls(cook.hostRequests().begin(), cook.hostRequests().end());
    EXPECT_EQ(h.hostCalls().size() - callsBefore, recipeCalls.size());
    ASSERT_EQ(recipeCalls.size(), 1u) << ::testing::PrintToString(h.hostCalls());
    EXPECT_EQ(recipeCalls[0].first, "IntertialCall");
    EXPECT_EQ(recipeCalls[0].second, 49);
    EXPECT_EQ(h.currentLayerName(), "Manchurian");
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianFullPlay, ::testing::Values(Size(1136, 640), Size(2048, 1536)),
                         sizeName);


// --- what a child notices on the way

int effects(Harness& h, const std::string& f) { return int(h.audio().countEffect(f)); }

TEST(Manchurian, TapsUnderTheLoadingCoverAreIgnored) {
    Harness h;
    M* s = startScene(h);
    ASSERT_NE(s, nullptr);
    Cook cook(h, s);
    EXPECT_TRUE(s->loadingBackground->isVisible());
    EXPECT_FALSE(touchOn(s));
    for (float at : {0.5f, 2.5f, 4.8f}) {
        cook.wait(at - float(h.now()));
        cook.tap(s->settingsButton);
        cook.tap(s->carrotBowl);
    }
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(effects(h, "BtnSound.mp3"), 0);
    EXPECT_EQ(s->stepIndex, 0);
    // The cover comes down at 5 s, the ingredients come, and 3 s later the next button.
    ASSERT_TRUE(cook.until([s] { return !s->loadingBackground->isVisible(); }, 1));
    EXPECT_FALSE(s->nextButton->isVisible());
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 3.2f));
    EXPECT_TRUE(s->nextButton->isVisible());
    cook.tap(s->nextButton);
    EXPECT_EQ(s->stepIndex, 1);
    cook.skipRow();

    // The frying cover: the stove arrives under it, but its knob waits for the cover.
    cook.playUntil(46, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == 49; }, 10));
    const double coverUp = h.now();
    EXPECT_TRUE(s->loadingBackground->isVisible());
    for (float after : {1.0f, 1.8f, 3.0f, 4.8f}) {
        cook.wait(after - float(h.now() - coverUp));
        EXPECT_FALSE(touchOn(s)) << after;
        cook.tap(s->stoveKnob);
        cook.tap(s->settingsButton);
    }
    EXPECT_EQ(s->stepIndex, 49);
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_EQ(s->stove->getFileName(), "New_StoveOff.png");
    ASSERT_TRUE(cook.until([s] { return !s->loadingBackground->isVisible(); }, 1));
    EXPECT_TRUE(touchOn(s));
    cook.tap(s->stoveKnob);
    EXPECT_EQ(s->stepIndex, 50);
    EXPECT_EQ(s->stove->getFileName(), "New_StoveOn.png");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
}

TEST(Manchurian, DoughStirringEndsSevenAndAHalfSecondsAfterTheFirstEntryEvenIfTheSpoonLeaves) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(22);
    ASSERT_FALSE(HasFailure());
    const Vec2 over = cook.worldCentre(s->panTarget) - Vec2(-170, -30) * s->scaleMin;
    const Vec2 away = over + Vec2(0, -400) * s->scaleMin;
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(over));
    const double entered = h.now();
    EXPECT_EQ(s->mixBowlFront->getTag(), 2);  // spinning
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir1.png");
    EXPECT_EQ(s->mixBowlFront->getFileName(), "Mix_Bowl_MIx1.png");
    h.move(cook.view(away));
    EXPECT_EQ(s->mixBowlFront->getTag(), 1);
    EXPECT_EQ(s->mixBowlFront->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    // Back over the bowl 3 s later: the spin starts again, the ending does not.
    cook.wait(3);
    h.move(cook.view(over));
    EXPECT_EQ(s->mixBowlFront->getTag(), 2);
    h.move(cook.view(away));
    h.up(cook.view(away));
    cook.until([&] { return h.now() - entered >= 7.4; }, 8);
    EXPECT_EQ(s->stepIndex, 22);
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != 22; }, 0.3f));
    EXPECT_EQ(s->stepIndex, 23);
    EXPECT_NEAR(h.now() - entered, 7.5, 0.05);
    EXPECT_EQ(s->mixBowlFront->getFileName(), "Mix_Bowl_MIx6.png");
}

TEST(Manchurian, ADoughBallRollsInFourTapsAndATapDuringTheTurnIsLost) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(25);
    ASSERT_FALSE(HasFailure());
    Sprite* ball = s->doughBall1;
    const char* pictures[4] = {"Make_Golla1.png", "Make_Golla2.png", "Make_Golla3.png", "Make_Golla4.png"};
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(touchOn(s));
        cook.tap(ball);
        EXPECT_EQ(s->rollTapCount, n + 1);
        EXPECT_EQ(ball->getFileName(), pictures[n]);
        EXPECT_FALSE(touchOn(s));
        cook.wait(0.15f);
        cook.tap(ball);  // during the turn: lost
        EXPECT_EQ(s->rollTapCount, n + 1);
        EXPECT_EQ(s->stepIndex, n < 3 ? 25 : 26);
        ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 0.6f));
        EXPECT_NEAR(ball->getRotation(), 36.0f * (n + 1), 0.01f);
    }
    EXPECT_EQ(s->stepIndex, 26);
    EXPECT_EQ(s->dropTargetSmall->getPosition(), s->D(970, 350));
    EXPECT_TRUE(s->tutorialHand->isVisible());
}

// Each frying batch locks touch for 15 s; then the recipe goes on.
struct FryCase { int dropStep, frying, after; };
class ManchurianFrying : public ::testing::TestWithParam<FryCase> {};

TEST_P(ManchurianFrying, ABatchFriesFifteenSecondsWithTouchOff) {
    const FryCase c = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.dropStep, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(s->stepIndex, c.frying);
    const double dropped = h.now();
    EXPECT_FALSE(touchOn(s));
    EXPECT_TRUE(cook.until([&] { return h.now() - dropped >= 14.9; }, 16));
    EXPECT_FALSE(touchOn(s));
    EXPECT_EQ(s->stepIndex, c.frying);
    cook.tap(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 0.3f));
    EXPECT_EQ(s->stepIndex, c.after);
    EXPECT_NEAR(h.now() - dropped, 15.0, 0.05);
    for (int k = 1; k <= 6; ++k) {
        const bool batch = c.frying == 61 ? k <= 3 : k >= 4;
        if (batch) {
            EXPECT_EQ(s->doughBall(k)->getFileName(), "Fry_Golla4.png") << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, ManchurianFrying,
                         ::testing::Values(FryCase{60, 61, 62}, FryCase{77, 78, 79}));

TEST(Manchurian, TheStoveKnobIsFoundInTheStovesOwnSpaceWhereverTheStoveStands) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    for (int step : {49, 89}) {
        cook.playUntil(step);
        ASSERT_FALSE(HasFailure());
        // The knob's own numbers read as a scene point: not the knob.
        cook.tapAt(cook.view(s->stoveKnob->getPosition()));
        EXPECT_EQ(s->stepIndex, step);
        cook.tap(s->stoveKnob);
        EXPECT_EQ(s->stepIndex, step + 1) << "stove at " << s->stove->getPositionX() << "," << s->stove->getPositionY();
        cook.skipRow();
    }
    EXPECT_TRUE(s->stoveCloseUp->isVisible());  // 89 opens the close-up
}

TEST(Manchurian, TheTwoGravyStirringsAreToldApartByTheWaterCupsTag) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    const Vec2 offset{-70, -60};
    auto over = [&] { return cook.worldCentre(s->dropTargetSmall) - offset * s->scaleMin; };
    auto away = [&] { return over() + Vec2(0, 420) * s->scaleMin; };

    cook.playUntil(134, 1);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(s->waterCup->getTag(), 1);
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(away()));
    EXPECT_EQ(s->spoon->getFileName(), "Use_tool1.png");
    h.move(cook.view(over()));
    EXPECT_EQ(s->spoon->getFileName(), "Use_tool2.png");
    EXPECT_EQ(s->stepIndex, 134);
    EXPECT_TRUE(s->mixBowlFront->isVisible());  // without water the pan picture shows
    EXPECT_EQ(s->mixBowlFront->getFileName(), "New_Manchurian_Pan_MIx1_1.png");
    h.up(cook.view(over()));
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != 134; }, 7));
    EXPECT_EQ(s->stepIndex, 121);  // the water cup comes
    EXPECT_EQ(s->waterCup->getTag(), 2);
    cook.skipRow();

    cook.playUntil(134);  // the next one: the second stirring
    ASSERT_FALSE(HasFailure());
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(away()));
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    h.move(cook.view(over()));
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir1.png");
    EXPECT_FALSE(s->mixBowlFront->isVisible());  // with water the pan's mix takes over
    h.up(cook.view(over()));
    const double start = h.now();
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != 134; }, 13));
    EXPECT_EQ(s->stepIndex, 135);  // the fried balls come
    EXPECT_NEAR(h.now() - start, 11.7, 0.1);
}

TEST(Manchurian, EightBitesEatTheDishThenEatAgainFillsItAgain) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(s->captureTexture->isVisible());
    EXPECT_FALSE(s->finalBowlFood->isVisible());  // the dish is the captured picture now

    // A bite that meets no spot still cuts the picture.
    const unsigned before = s->captureTexture->beginCount();
    const Rect bowl = s->finalBowlFront->getBoundingBox();
    cook.tapAt(cook.view(Vec2(bowl.getMinX() + 2, bowl.getMinY() + 2)));
    EXPECT_GT(s->captureTexture->beginCount(), before);
    EXPECT_EQ(effects(h, "eat 2.mp3"), 1);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);

    ASSERT_TRUE(cook.biteSpot(1));
    EXPECT_EQ(s->eatSpotN(1)->getTag(), 2);
    // Between spots 1 and 8: spot 1 comes first and is eaten, so nothing is marked.
    const Rect a = s->eatSpotN(1)->getBoundingBox(), b = s->eatSpotN(8)->getBoundingBox();
    cook.tapAt(cook.view(Vec2((a.getMidX() + b.getMidX()) / 2, (a.getMidY() + b.getMidY()) / 2)));
    EXPECT_EQ(s->eatSpotN(8)->getTag(), 1);
    for (int k = 2; k <= 7; ++k) ASSERT_TRUE(cook.biteSpot(k)) << k;
    EXPECT_EQ(s->stepIndex, 136);
    ASSERT_TRUE(cook.biteSpot(8));
    EXPECT_EQ(s->stepIndex, 137);
    EXPECT_EQ(s->eatSpotN(2)->getTag(), 3);
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_FALSE(s->captureTexture->isVisible());
    ASSERT_TRUE(cook.until([s] { return s->eatAgainButton->getNumberOfRunningActions() == 0; }, 2));
    EXPECT_TRUE(s->eatAgainButton->isVisible());
    EXPECT_EQ(s->eatAgainButton->getPosition(), s->G(568, 350));

    cook.tap(s->eatAgainButton);
    EXPECT_EQ(s->stepIndex, 136);
    EXPECT_TRUE(s->captureTexture->isVisible());
    EXPECT_EQ(s->eatAgainButton->getPosition(), s->G(568, 750));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);
    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, 137);
}

// The drop-down at steps where the game waits for the player.
class ManchurianDropDown : public ::testing::TestWithParam<int> {};

TEST_P(ManchurianDropDown, ButtonsWorkAndLeaveTheStepAlone) {
    const int step = GetParam();
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(step == 136 ? -1 : step);
    ASSERT_FALSE(HasFailure());
    const size_t calls = h.hostCalls().size();
    auto open = [&] {
        cook.tap(s->settingsButton);
        EXPECT_EQ(s->isMenuOpen, 1);
        EXPECT_FALSE(touchOn(s));
        EXPECT_TRUE(cook.until([s] { return touchOn(s); }, 1.3f));
    };
    auto settle = [&] { EXPECT_TRUE(cook.until([s] { return touchOn(s); }, 1.6f)); };

    open();
    cook.tap(s->likeButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    settle();
    open();
    cook.tap(s->shareButton);
    settle();
    const bool soundOn = M::SoundOnSetting();
    open();
    cook.tap(s->musicButton);
    EXPECT_NE(M::SoundOnSetting(), soundOn);
    EXPECT_EQ(s->musicButton->getFileName(), soundOn ? "BT_Off_Music.png" : "bt_music_on.png");
    settle();
    EXPECT_EQ(s->stepIndex, step);
    EXPECT_EQ(std::vector<std::string>(h.hostCalls().begin() + calls, h.hostCalls().end()),
              (std::vector<std::string>{"RateGame", "Share"}));
    open();
    const size_t beforeBack = h.hostCalls().size();
    h.tapNode(s->backButton);  // the scene is gone after this: no more notes
    h.step(2);
    ASSERT_GT(h.hostCalls().size(), beforeBack);
    EXPECT_EQ(h.hostCalls()[beforeBack], "IntertialCall");
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Steps, ManchurianDropDown, ::testing::Values(2, 25, 53, 90, 121, 136));

// The pan is served only once the serving bowl stands beside it; the hand
// then points at it, and nothing of the pan is left once it is served.
TEST(Manchurian, TheServeTapWaitsForTheBowlAndLeavesNoStrayPan) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(135);
    ASSERT_FALSE(HasFailure());
    cook.tap(s->friedBallDish);
    EXPECT_EQ(s->stepIndex, 136);
    const Vec2 panAt = s->fryPan->getPosition();
    for (int i = 0; i < 5; ++i) {
        cook.wait(1);
        EXPECT_TRUE(touchOn(s));
        cook.tap(s->fryPan);
        EXPECT_EQ(s->fryPan->getPosition(), panAt) << "served early, " << i + 1 << " s into the tipping";
        EXPECT_FALSE(s->tutorialHand->isVisible());
    }
    ASSERT_TRUE(cook.until([s] { return s->serveReady; }, 1));
    EXPECT_TRUE(s->tutorialHand->isVisible());  // over the pan
    EXPECT_TRUE(s->mixedDough->isVisible());
    cook.tap(s->fryPan);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->tutorialHand->isVisible());
    ASSERT_TRUE(cook.until([s] { return s->captureTexture->isVisible() && touchOn(s); }, 20));
    EXPECT_FALSE(s->fryPan->isVisible());
    EXPECT_FALSE(s->mixedDough->isVisible());
    EXPECT_FALSE(s->tutorialHand->isVisible());
    EXPECT_TRUE(s->finalBowl->isVisible());
    EXPECT_EQ(effects(h, "eat 2.mp3"), 0);
}

// A tap on the dish of fried balls while it still slides in tips it from
// where it is; the slide's own call-backs do not point the hand at the pan early.
TEST(Manchurian, TheFriedBallDishTappedWhileSlidingInTipsWithoutAnEarlyHand) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(134, 2, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == 135; }, 1));
    cook.wait(0.3f);
    ASSERT_TRUE(touchOn(s));
    cook.tap(s->friedBallDish);
    ASSERT_EQ(s->stepIndex, 136);
    ASSERT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 7));
    EXPECT_TRUE(s->serveReady);
}

// A tap on the serving bowl before it is served is no bite.
TEST(Manchurian, NoBiteBeforeTheDishIsServed) {
    Harness h;
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(136);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->serveReady; }, 7));
    cook.wait(1);
    cook.tap(s->finalBowlFront);
    EXPECT_EQ(effects(h, "eat 2.mp3"), 0);
    EXPECT_FALSE(s->captureTexture->isVisible());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);
}


// --- headless pictures of three moments: the table, the frying, the bowl

class ManchurianShots : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ctx_ = EglContext::createHeadless({}, &why);
        if (!ctx_) GTEST_SKIP() << "no EGL display: " << why;
        installTtfLabelBackend();
        gl_ = std::make_unique<GlRenderer>(1136, 640, true);
        ASSERT_TRUE(gl_->ok());
        Director::instance().setRenderer(nullptr);
        Renderer::setCurrent(gl_.get());
    }
    void TearDown() override {
        Director::instance().reset();
        AutoreleasePool::drain();
        Renderer::setCurrent(nullptr);
        gl_.reset();
        ctx_.reset();
        shutdownTtfLabelBackend();
    }
    struct Rgb {
        int r, g, b;
        int diff(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
    };
    Rgb at(const std::vector<uint8_t>& px, Vec2 p) const {
        const size_t i = (size_t(p.y) * 1136 + size_t(p.x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    // Writes the frame just drawn; WOK_SHOTS_DIR picks the folder (else the test's temp folder).
    // Frames between the shots are not drawn (the captured dish still is).
    std::vector<uint8_t> shot(const std::string& name) {
        Director::instance().setRenderer(gl_.get());
        h_.step(1);
        Director::instance().setRenderer(nullptr);
        std::vector<uint8_t> px = gl_->readFrame();
        const char* dir = std::getenv("WOK_SHOTS_DIR");
        const std::string path = (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
        EXPECT_TRUE(writePngFlipped(path, 1136, 640, px)) << path;
        return px;
    }

    Harness h_;
    std::unique_ptr<EglContext> ctx_;
    std::unique_ptr<GlRenderer> gl_;
};

TEST_F(ManchurianShots, TheTableTheFryingAndTheFinishedBowl) {
    M* s = startScene(h_);
    ASSERT_NE(s, nullptr);
    Cook cook(h_, s);
    ASSERT_TRUE(cook.until([s] { return s->nextButton->isVisible() && touchOn(s); }, 10));
    cook.wait(0.5f);
    auto px = shot("manchurian-table.png");
    const Rgb empty = at(px, {568, 40});
    for (Sprite* bowl : {s->carrotBowl, s->cabbageBowl, s->cornFlourBowl, s->refinedFlourBowl, s->oilBottle})
        EXPECT_GT(at(px, bowl->getPosition()).diff(empty), 16) << "a bowl on the table";

    cook.playUntil(60, 1, true);
    ASSERT_FALSE(HasFailure());
    cook.wait(4);
    px = shot("manchurian-frying.png");
    EXPECT_GT(at(px, s->fryPan->getPosition() + Vec2(0, -100)).diff(at(px, {568, 40})), 30) << "the pan";

    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    cook.wait(1.2f);  // the pop-up's dimmer goes
    px = shot("manchurian-bowl.png");
    EXPECT_GT(at(px, s->finalBowl->getPosition()).diff(at(px, {100, 40})), 30) << "the bowl";
}

}  // namespace
