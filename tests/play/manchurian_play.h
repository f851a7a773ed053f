// Playing the Manchurian recipe by touch, as a child would, for the tests
// of the scene: a Cook that notes every stepIndex it passes and the host
// requests, the script of the player's part at each waiting step, and the
// ways in (the picker's page 3 icon, or the scene run directly).
//
//   test::Harness h;
//   Manchurian* s = manchurian_play::startScene(h);
//   manchurian_play::Cook cook(h, s);
//   cook.playUntil(M::kFryOilCarry);          // ready at it, touch on, the hand pointing
//   cook.playUntil(M::kPanBall3Carry, 1, true);  // ...and play that step as well
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/parking_watch.h"
#include "play/recipe_play.h"
#include "play/step_play.h"
#include "scenes/manchurian/manchurian.h"
#include "shell/level_screen.h"
#include "shell/scene_manager.h"

namespace manchurian_play {

using wok::Node;
using wok::Rect;
using wok::Size;
using wok::Sprite;
using wok::Vec2;
using test::Harness;
using M = Manchurian;
using recipe_play::sizeName;
using recipe_play::touchOn;

// The window point of a design point by the scene's decoration mapping:
// scaled by the smaller scale, shifted right by 468 (scaleX - scaleMin) on
// relatively wide windows, lifted 55 on the four tablet widths.
inline Vec2 decorationPoint(Size w, float x, float y) { return play::Frame(w).decorationLift55(x, y); }
// Per axis.
inline Vec2 plainPoint(Size w, float x, float y) { return play::Frame(w).G(x, y); }

// Every place the scene parks a shown object off stage, on this window.
inline play::ParkingWatch parkingWatch(M* s, Size w) {
    auto d = [w](float x, float y) { return decorationPoint(w, x, y); };
    const float X = 1700;  // just right of the screen
    std::vector<Vec2> points{d(X, 550), d(1750, 255), d(1718, 355), d(1450, 355), d(-510, 300), d(-300, 355),
                             plainPoint(w, 568, 750), d(568, 750), d(730, 1200),
                             plainPoint(w, -500, 310), plainPoint(w, X, 523)};  // the gravy oil bottle
    for (float y : std::initializer_list<float>{175, 205, 280, 290, 320, 355, 360, 480, 523}) points.push_back(d(X, y));
    for (float y : std::initializer_list<float>{270, 290, 300, 310, 315, 340, 345, 355, 359, 375, 420, 480, 489, 505, 520, 553})
        points.push_back(d(-500, y));
    play::ParkingWatch watch(s, w, points);
    watch.addParkingX(-300);  // the overview's bowls leave to a window x of -300
    watch.ignore(s->background2);  // the sky above the table reaches down into the window
    return watch;
}

// Plays one Manchurian scene on the shared step driver: every stepIndex value
// it passes, frame by frame, the host requests with the step of each, and the
// script of the player's part. A patient cook waits at each step for the
// tutorial hand; an eager one touches as soon as the step lets it (touch on
// and the thing to touch on the screen).
class Cook : public play::StepPlay<M> {
public:
    using Base = play::StepPlay<M>;
    Cook(Harness& h, M* s, bool eager = false)
        : Base(h, s), eager_(eager), firstRequest_(h.hostCalls().size()) {}

    // stepIndex at each host request made since the cook began, in order.
    std::vector<std::pair<std::string, int>> hostRequests() const {
        std::vector<std::pair<std::string, int>> v;
        // requests holds every host call from the harness's first on.
        for (size_t i = firstRequest_; i < requests.size(); ++i)
            v.push_back({requests[i], requestSteps[i]});
        return v;
    }
    bool eager() const { return eager_; }

    // Waits for the scene to stand at `step` with touch on; a patient cook then
    // gives the tutorial hand a moment to point (as a child looks before acting),
    // an eager one waits only for `target` (when given) to show on the screen.
    bool waitFor(int step, float maxSeconds = 30, const Node* target = nullptr) {
        M* s = scene();
        const Cond onScreen = [this, target] { return !target || shownOnScreen(target); };
        if (!Base::waitFor(step, eager_ ? onScreen : Cond{}, maxSeconds, 25)) return false;
        if (!eager_) until([s, step] { return s->stepIndex != step || s->tutorialHand->isVisible(); }, 1.5f);
        return s->stepIndex == step;
    }
    // Visible, with its middle inside the window (where a finger can reach it).
    bool shownOnScreen(const Node* n) const { return recipe_play::onScreen(harness(), n); }

    Vec2 worldCentre(const Node* n) const { return recipe_play::worldCentre(n); }

    // Finger down on `tool`, then along a line to where the probe (offset from
    // the finger, design units times scaleMin) lies on the target's centre;
    // stops moving once `done` holds. True when it did.
    bool dragOnto(const Node* tool, const Node* target, Vec2 offset, const Cond& done, float seconds = 0.6f) {
        return Base::dragOnto(tool, target, offset, done, Drag{.seconds = seconds});
    }
    // Drag until stepIndex leaves `step` (the common case).
    bool dragOn(const Node* tool, const Node* target, Vec2 offset) {
        M* s = scene();
        const int step = s->stepIndex;
        return dragOnto(tool, target, offset, [s, step] { return s->stepIndex != step; });
    }
    // Takes the tool and stirs in small circles over the target until `done`.
    bool stir(const Node* tool, const Node* target, Vec2 offset, const Cond& done, float maxSeconds = 20) {
        harness().down(centreOf(tool));
        note();
        return Base::stir(target, offset, done, maxSeconds, Stir{.radius = 20, .alreadyDown = true});
    }

    // A window point that bites spot k first (the brush's box meets spot k and
    // no spot before it), inside the served bowl; found by looking around.
    bool biteSpot(int k) {
        const Rect bowl = scene()->finalBowlFront->getBoundingBox();
        const Size bs = scene()->eatBrush->getContentSize();
        const float hw = bs.width * scene()->eatBrush->getScaleX() / 2, hh = bs.height * scene()->eatBrush->getScaleY() / 2;
        const Rect target = scene()->eatSpotN(k)->getBoundingBox();
        const float stepPx = 3 * scene()->scaleMin;
        for (float dy = 0; dy <= 80 * scene()->scaleMin; dy += stepPx) {
            for (float dx = 0; dx <= 80 * scene()->scaleMin; dx += stepPx) {
                for (Vec2 d : {Vec2(dx, dy), Vec2(-dx, dy), Vec2(dx, -dy), Vec2(-dx, -dy)}) {
                    const Vec2 p(target.getMidX() + d.x, target.getMidY() + d.y);
                    if (!bowl.containsPoint(p)) continue;
                    const Rect brush(p.x - hw, p.y - hh, 2 * hw, 2 * hh);
                    int first = 0;
                    for (int j = 1; j <= 8 && !first; ++j)
                        if (scene()->eatSpotN(j)->getBoundingBox().intersectsRect(brush)) first = j;
                    if (first != k) continue;
                    tapAt(view(scene()->convertToWorldSpace(p)));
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
    bool eager_;
    size_t firstRequest_;
    size_t row_ = 0;  // next row of the script
};

// The player's part of each waiting step, in the order of play; `target` is
// what the child looks for before a tap (an eager cook taps as soon as it shows).
struct Row {
    int step;
    std::function<void(Cook&, M*)> act;
    Sprite* M::*target = nullptr;
};

inline void expectDrag(bool ok, int step) { EXPECT_TRUE(ok) << "drag at step " << step << " did not complete"; }

inline Sprite* M::* const kBalls[6] = {&M::doughBall1, &M::doughBall2, &M::doughBall3,
                                      &M::doughBall4, &M::doughBall5, &M::doughBall6};

// The four steps of each dough ball: taken from the dough, carried to the
// rolling place, rolled by four taps, carried to the dish.
struct BallSteps {
    M::Step take, toRolling, roll, toDish;
};
inline constexpr BallSteps kBallSteps[6] = {
    {M::kBall1Take, M::kBall1ToRolling, M::kBall1Roll, M::kBall1ToDish},
    {M::kBall2Take, M::kBall2ToRolling, M::kBall2Roll, M::kBall2ToDish},
    {M::kBall3Take, M::kBall3ToRolling, M::kBall3Roll, M::kBall3ToDish},
    {M::kBall4Take, M::kBall4ToRolling, M::kBall4Roll, M::kBall4ToDish},
    {M::kBall5Take, M::kBall5ToRolling, M::kBall5Roll, M::kBall5ToDish},
    {M::kBall6Take, M::kBall6ToRolling, M::kBall6Roll, M::kBall6ToDish},
};

// The three steps of the tongs for each fried ball: the tap, the reach of the
// ball, the carry to the dish.
struct TongSteps {
    M::Step tap, toBall, toDish;
};
inline constexpr TongSteps kTongSteps[6] = {
    {M::kTongs1, M::kTongs1ToBall, M::kTongs1ToDish}, {M::kTongs2, M::kTongs2ToBall, M::kTongs2ToDish},
    {M::kTongs3, M::kTongs3ToBall, M::kTongs3ToDish}, {M::kTongs4, M::kTongs4ToBall, M::kTongs4ToDish},
    {M::kTongs5, M::kTongs5ToBall, M::kTongs5ToDish}, {M::kTongs6, M::kTongs6ToBall, M::kTongs6ToDish},
};

// The six dough balls: take, carry to the rolling place, four rolling taps, carry to the tray.
inline void addBallRows(std::vector<Row>& rows) {
    for (int k = 1; k <= 6; ++k) {
        const BallSteps b = kBallSteps[k - 1];
        rows.push_back({b.take, [k](Cook& c, M* s) { c.tap(s->doughBall(k)); }, kBalls[k - 1]});
        rows.push_back({b.toRolling, [k, b](Cook& c, M* s) {
                            expectDrag(c.dragOn(s->doughBall(k), s->dropTargetSmall, {0, 0}), b.toRolling);
                        }});
        rows.push_back({b.roll, [k, b](Cook& c, M* s) {
                            for (int tapN = 0; tapN < 4 && s->stepIndex == b.roll; ++tapN) {
                                ASSERT_TRUE(c.until([s] { return touchOn(s); }, 2));
                                c.tap(s->doughBall(k));
                            }
                        }});
        rows.push_back({b.toDish, [k, b](Cook& c, M* s) {
                            expectDrag(c.dragOn(s->doughBall(k), s->dropTargetSmall, {0, 0}), b.toDish);
                        }});
    }
}

// The tongs for one fried ball: tap, reach the ball, carry it to the dish.
inline void addTongRows(std::vector<Row>& rows, TongSteps t, int ball) {
    rows.push_back({t.tap, [](Cook& c, M* s) { c.tap(s->foodTong0); }, &M::foodTong0});
    rows.push_back({t.toBall, [ball, t](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->foodTong0, s->doughBall(ball), {-80, -60}), t.toBall);
                    }});
    rows.push_back({t.toDish, [t](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->foodTong0, s->dropTargetSmall, {-80, -60}), t.toDish);
                    }});
}

// A tap on a bowl, then its drag over the pan or the mixing bowl.
inline void addBowlRows(std::vector<Row>& rows, M::Step tapStep, M::Step carry, Sprite* M::*bowl, Vec2 offset) {
    rows.push_back({tapStep, [bowl](Cook& c, M* s) { c.tap(s->*bowl); }, bowl});
    rows.push_back({carry, [bowl, offset, carry](Cook& c, M* s) {
                        expectDrag(c.dragOn(s->*bowl, s->dropTarget, offset), carry);
                    }});
}

inline const std::vector<Row>& script() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        const Vec2 bowlOffset{-80, 0}, spoonOffset{-170, -30}, stirOffset{-70, -60};
        r.push_back({M::kOverview, [](Cook& c, M* s) { c.tap(s->nextButton); }, &M::nextButton});
        // Dough.
        addBowlRows(r, M::kCarrotBowl, M::kCarrotCarry, &M::carrotBowlFront, bowlOffset);
        addBowlRows(r, M::kCabbageBowl, M::kCabbageCarry, &M::cabbageBowl, bowlOffset);
        r.push_back({M::kGreenChiliCarry, [=](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->greenChiliBowl, s->dropTarget, bowlOffset), M::kGreenChiliCarry);
                     }});
        addBowlRows(r, M::kOnionBowl, M::kOnionCarry, &M::onionBowl, bowlOffset);
        const struct { M::Step tap, scoop, tip; } flours[] = {
            {M::kCornFlourSpoon, M::kCornFlourScoop, M::kCornFlourTip},
            {M::kRefinedFlourSpoon, M::kRefinedFlourScoop, M::kRefinedFlourTip}};
        for (const auto f : flours) {
            r.push_back({f.tap, [](Cook& c, M* s) { c.tap(s->spoon); }, &M::spoon});
            r.push_back({f.scoop, [=](Cook& c, M* s) {
                             expectDrag(c.dragOn(s->spoon, s->dropTargetSmall, spoonOffset), f.scoop);
                         }});
            r.push_back({f.tip, [=](Cook& c, M* s) {
                             expectDrag(c.dragOn(s->spoon, s->dropTarget, spoonOffset), f.tip);
                         }});
        }
        r.push_back({M::kDoughSaltBowl, [](Cook& c, M* s) { c.tap(s->saltBowl); }, &M::saltBowl});
        r.push_back({M::kDoughSaltCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->saltBowl, s->dropTarget, {0, 100}), M::kDoughSaltCarry);
                     }});
        r.push_back({M::kStirringSpoon, [](Cook& c, M* s) { c.tap(s->spoon); }, &M::spoon});
        r.push_back({M::kDoughStir, [=](Cook& c, M* s) {
                         expectDrag(c.stir(s->spoon, s->panTarget, spoonOffset,
                                           [s] { return s->stepIndex != M::kDoughStir; }),
                                    M::kDoughStir);
                     }});
        addBallRows(r);
        // Frying.
        r.push_back({M::kFryKnob, [](Cook& c, M* s) { c.tap(s->stoveKnob); }, &M::stoveKnob});
        r.push_back({M::kFryOil, [](Cook& c, M* s) { c.tap(s->oilBottle); }, &M::oilBottle});
        r.push_back({M::kFryOilCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->oilBottle, s->dropTarget, {0, 100}), M::kFryOilCarry);
                     }});
        const struct { M::Step tapStep, carry; Sprite* M::*ball; } pan[] = {
            {M::kPanBall2, M::kPanBall2Carry, &M::doughBall2}, {M::kPanBall1, M::kPanBall1Carry, &M::doughBall1},
            {M::kPanBall3, M::kPanBall3Carry, &M::doughBall3}, {M::kPanBall4, M::kPanBall4Carry, &M::doughBall4},
            {M::kPanBall5, M::kPanBall5Carry, &M::doughBall5}, {M::kPanBall6, M::kPanBall6Carry, &M::doughBall6}};
        for (int batch = 0; batch < 2; ++batch) {
            for (int i = 0; i < 3; ++i) {
                const auto p = pan[batch * 3 + i];
                r.push_back({p.tapStep, [p](Cook& c, M* s) { c.tap(s->*p.ball); }, p.ball});
                r.push_back({p.carry, [p](Cook& c, M* s) {
                                 expectDrag(c.dragOn(s->*p.ball, s->dropTargetSmall, {0, 0}), p.carry);
                             }});
            }
            for (int i = 0; i < 3; ++i) addTongRows(r, kTongSteps[batch * 3 + i], batch * 3 + i + 1);
        }
        // Gravy.
        r.push_back({M::kGravyKnob, [](Cook& c, M* s) { c.tap(s->stoveKnob); }, &M::stoveKnob});
        r.push_back({M::kCloseUpKnob, [](Cook& c, M* s) { c.tap(s->closeUpKnob); }, &M::closeUpKnob});
        r.push_back({M::kGravyOil, [](Cook& c, M* s) { c.tap(s->oilBottle); }, &M::oilBottle});
        r.push_back({M::kGravyOilCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->oilBottle, s->dropTarget, {0, 100}), M::kGravyOilCarry);
                     }});
        addBowlRows(r, M::kGarlicBowl, M::kGarlicCarry, &M::garlicBowl, bowlOffset);
        addBowlRows(r, M::kGravyOnionBowl, M::kGravyOnionCarry, &M::onionBowl, bowlOffset);
        addBowlRows(r, M::kHariMirchBowl, M::kHariMirchCarry, &M::hariMirchBowl, bowlOffset);
        r.push_back({M::kGreenOnionCarry, [=](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->onionBowl, s->dropTarget, bowlOffset), M::kGreenOnionCarry);
                     }});
        addBowlRows(r, M::kSoySauceBowl, M::kSoySauceCarry, &M::soySauceBowl, bowlOffset);
        addBowlRows(r, M::kSchezwanSauceBowl, M::kSchezwanSauceCarry, &M::schezwanSauceBowl, bowlOffset);
        addBowlRows(r, M::kChilliSauceBowl, M::kChilliSauceCarry, &M::schezwanSauceBowl, bowlOffset);
        r.push_back({M::kBlackPepperBowl, [](Cook& c, M* s) { c.tap(s->blackPepperBowl); }, &M::blackPepperBowl});
        // The pepper drop keeps its step: it shows as touch going off for the pour.
        r.push_back({M::kBlackPepperCarry, [=](Cook& c, M* s) {
                         expectDrag(c.dragOnto(s->blackPepperBowl, s->dropTarget, bowlOffset,
                                               [s] { return !touchOn(s); }),
                                    M::kBlackPepperCarry);
                         EXPECT_TRUE(c.until([s] { return s->stepIndex == M::kGravySaltBowl; }, 6));
                     }});
        r.push_back({M::kGravySaltBowl, [](Cook& c, M* s) { c.tap(s->saltBowl); }, &M::saltBowl});
        r.push_back({M::kGravySaltCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->saltBowl, s->dropTarget, {0, 100}), M::kGravySaltCarry);
                     }});
        auto stirGravy = [=](Cook& c, M* s) {
            expectDrag(c.stir(s->spoon, s->dropTargetSmall, stirOffset, [s] { return s->stepIndex != M::kGravyStir; }),
                       M::kGravyStir);
        };
        r.push_back({M::kGravySpoon, [](Cook& c, M* s) { c.tap(s->spoon); }, &M::spoon});
        r.push_back({M::kGravyStir, stirGravy});
        r.push_back({M::kWaterCup, [](Cook& c, M* s) { c.tap(s->waterCup); }, &M::waterCup});
        r.push_back({M::kWaterCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->waterCup, s->dropTarget, {0, 80}), M::kWaterCarry);
                     }});
        r.push_back({M::kSlurryCup, [](Cook& c, M* s) { c.tap(s->waterCup); }, &M::waterCup});
        r.push_back({M::kSlurryCupCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->waterCup, s->dropTarget, {0, 80}), M::kSlurryCupCarry);
                     }});
        r.push_back({M::kSlurrySpoon, [](Cook& c, M* s) { c.tap(s->spoon); }, &M::spoon});
        r.push_back({M::kSlurryStir, [=](Cook& c, M* s) {
                         expectDrag(c.stir(s->spoon, s->dropTargetSmall, stirOffset,
                                           [s] { return s->stepIndex != M::kSlurryStir; }),
                                    M::kSlurryStir);
                     }});
        r.push_back({M::kSlurryBowl, [](Cook& c, M* s) { c.tap(s->slurryBowl); }, &M::slurryBowl});
        r.push_back({M::kSlurryCarry, [](Cook& c, M* s) {
                         expectDrag(c.dragOn(s->slurryBowl, s->dropTarget, {80, 0}), M::kSlurryCarry);
                     }});
        r.push_back({M::kGravySpoon, [](Cook& c, M* s) { c.tap(s->spoon); }, &M::spoon});
        r.push_back({M::kGravyStir, stirGravy});
        // Serving: the dish of fried balls, then the pan once the hand points at it.
        r.push_back({M::kFriedBallDish, [](Cook& c, M* s) { c.tap(s->friedBallDish); }, &M::friedBallDish});
        r.push_back({M::kServe, [](Cook& c, M* s) {
                         ASSERT_TRUE(c.until([&c, s] { return s->serveReady && (c.eager() || s->tutorialHand->isVisible()); }, 8));
                         c.tap(s->fryPan);
                     }});
        return r;
    }();
    return rows;
}

inline void Cook::playUntil(int step, int occurrence, bool act) {
    int seen = 0;
    for (; row_ < script().size(); ++row_) {
        const Row& row = script()[row_];
        const Node* target = row.target ? static_cast<const Node*>(scene()->*row.target) : nullptr;
        ASSERT_TRUE(waitFor(row.step, 30, target)) << "never ready at " << row.step << "; went "
                                                   << ::testing::PrintToString(steps());
        const bool last = row.step == step && ++seen == occurrence;
        if (last && !act) return;
        row.act(*this, scene());
        if (last) {
            ++row_;
            return;
        }
        if (::testing::Test::HasFailure()) return;
    }
    // Past the script: the served dish comes up for eating.
    M* s = scene();
    ASSERT_TRUE(until([s] { return s->captureTexture->isVisible() && recipe_play::touchOn(s) && s->stepIndex == M::kServe; }, 20));
}

// The stepIndex values in the order of play, as a finger and a clock see
// them. kBallsMade lasts no time: the sixth ball's drop moves it on at once.
inline std::vector<int> expectedSteps() {
    std::vector<int> v{M::kOverview, M::kOverviewLeaves,
                       M::kCarrotBowl, M::kCarrotCarry, M::kCarrotPoured,
                       M::kCabbageBowl, M::kCabbageCarry, M::kCabbagePoured,
                       M::kGreenChiliCarry, M::kGreenChiliPoured,
                       M::kOnionBowl, M::kOnionCarry, M::kOnionPoured,
                       M::kCornFlourSpoon, M::kCornFlourScoop, M::kCornFlourTip, M::kCornFlourTipped,
                       M::kRefinedFlourSpoon, M::kRefinedFlourScoop, M::kRefinedFlourTip, M::kRefinedFlourTipped,
                       M::kDoughSaltBowl, M::kDoughSaltCarry, M::kDoughSaltPoured,
                       M::kStirringSpoon, M::kDoughStir};
    for (const BallSteps& b : kBallSteps) v.insert(v.end(), {b.take, b.toRolling, b.roll, b.toDish});
    v.insert(v.end(), {M::kFryingPopup, M::kFryKnob, M::kFryPanComing,
                       M::kFryOil, M::kFryOilCarry, M::kFryOilPoured,
                       M::kPanBall2, M::kPanBall2Carry, M::kPanBall1, M::kPanBall1Carry,
                       M::kPanBall3, M::kPanBall3Carry, M::kFirstBatchFried});
    for (int k = 0; k < 3; ++k) v.insert(v.end(), {kTongSteps[k].tap, kTongSteps[k].toBall, kTongSteps[k].toDish});
    v.insert(v.end(), {M::kFirstBatchOnDish,
                       M::kPanBall4, M::kPanBall4Carry, M::kPanBall5, M::kPanBall5Carry,
                       M::kPanBall6, M::kPanBall6Carry, M::kSecondBatchFrying});
    for (int k = 3; k < 6; ++k) v.insert(v.end(), {kTongSteps[k].tap, kTongSteps[k].toBall, kTongSteps[k].toDish});
    v.insert(v.end(), {M::kAllFried,
                       M::kGravyKnob, M::kCloseUpKnob, M::kGravyStoveLit,
                       M::kGravyOil, M::kGravyOilCarry, M::kGravyOilPoured, M::kGravyOilGone,
                       M::kGarlicBowl, M::kGarlicCarry, M::kGarlicPoured,
                       M::kGravyOnionBowl, M::kGravyOnionCarry, M::kGravyOnionPoured,
                       M::kHariMirchBowl, M::kHariMirchCarry, M::kHariMirchPoured,
                       M::kGreenOnionCarry, M::kGreenOnionPoured,
                       M::kSoySauceBowl, M::kSoySauceCarry, M::kSoySaucePoured,
                       M::kSchezwanSauceBowl, M::kSchezwanSauceCarry, M::kSchezwanSaucePoured,
                       M::kChilliSauceBowl, M::kChilliSauceCarry, M::kChilliSaucePoured,
                       M::kBlackPepperBowl, M::kBlackPepperCarry,
                       M::kGravySaltBowl, M::kGravySaltCarry, M::kGravySaltPoured,
                       M::kGravySpoon, M::kGravyStir,
                       M::kWaterCup, M::kWaterCarry, M::kWaterPoured,
                       M::kSlurryCup, M::kSlurryCupCarry, M::kSlurryCupPoured,
                       M::kSlurrySpoon, M::kSlurryStir,
                       M::kSlurryBowl, M::kSlurryCarry, M::kSlurryPoured,
                       M::kGravySpoon, M::kGravyStir,
                       M::kFriedBallDish, M::kServe, M::kEaten, M::kServe, M::kEaten});
    return v;
}

// Starts the recipe from the picker's page 3 icon.
inline M* startFromPicker(Harness& h) {
    auto* picker = recipe_play::pickerAt(h, 3);
    if (!picker) return nullptr;
    h.tapNode(picker->manchurianIcon);
    h.step(1);
    return h.layerAs<M>();
}

// A scene run directly (the focused tests).
inline M* startScene(Harness& h) { return h.runLayer<M>(); }

}  // namespace manchurian_play
