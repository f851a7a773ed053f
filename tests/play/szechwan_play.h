// The Szechwan chilli chicken played by touch as a child would, step by step,
// for the recipe's tests: where the design points land on a window (from the
// placement rules on the tests' frame, not taken from the scenes), the child's finger
// (which only reaches what lies inside the window), what every frame of a play
// must hold, and the plays of both scenes, to the end or to a given step.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/step_play.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

namespace szechwan_play {

using wok::Node;
using wok::Rect;
using wok::Size;
using wok::Sprite;
using wok::Vec2;
using Z = Szechun;
using C = SzechunChilliChicken;
template <class S>
using Play = play::StepPlay<S>;

constexpr double kFrame = 1.0 / 60;

// The placement rules, on the tests' frame: layout points per axis, bowl and
// compass points by their variants, and the window centre.
struct Placement : play::Frame {
    using Frame::Frame;
    Vec2 layout(float x, float y) const { return G(x, y); }
    Vec2 bowl(float x, float y) const { return bowlLiftWidthOrHeight(x, y); }
    Vec2 compass(float x, float y) const { return compassLift70(x, y); }
    Vec2 centre() const { return Frame::C(); }
};

inline bool near(Vec2 a, Vec2 b, float tol = 0.5f) { return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol; }
inline std::string str(Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

// How the child touches: once the tutorial hand shows, or as soon as the step
// lets the touch answer (the tool come to where it stands, touch on).
enum class Touching { AfterTheHand, AtOnce };

// The child's finger on a play: it reaches only what lies inside the window.
template <class S>
struct Finger {
    Play<S>& p;
    bool reaches(const Node* n) const {
        const Vec2 v = p.centreOf(n);
        const Size win = p.harness().window();
        return n && v.x >= 0 && v.x <= win.width && v.y >= 0 && v.y <= win.height;
    }
    void tap(const Node* n) {
        EXPECT_TRUE(reaches(n)) << "out of reach at step " << p.scene()->stepIndex << ": " << str(p.centreOf(n));
        p.tap(n);
    }
    // Down on the tool, along to where its probe meets the target (placed by the pick, if it places it).
    bool drag(const Node* tool, const Node* target, Vec2 offset, const typename Play<S>::Cond& done) {
        EXPECT_TRUE(reaches(tool)) << "out of reach at step " << p.scene()->stepIndex << ": " << str(p.centreOf(tool));
        typename Play<S>::Drag d;
        d.aimAfterDown = true;
        return p.dragOnto(tool, target, offset, done, d);
    }
};

// What every frame of a play holds, on every window: an object at rest whose
// middle lies outside the window (parked off stage) lies wholly outside it;
// while a finger holds a tool, no tutorial hand shows. Faults are collected,
// each once.
template <class S>
void Watch(Play<S>& p, std::vector<const Node*> hands, std::set<std::string>& faults) {
    S* s = p.scene();
    const Size win = p.harness().window();
    p.onFrame = [s, win, hands, &faults] {
        for (Node* n : s->getChildren()) {
            auto* sp = dynamic_cast<Sprite*>(n);
            if (!sp || !sp->isVisible() || sp->getOpacity() == 0 || sp->getScaleX() == 0 || sp->getScaleY() == 0 ||
                sp->getNumberOfRunningActions() > 0)
                continue;
            const Rect b = sp->getBoundingBox();
            const bool parked = b.getMidX() < 0 || b.getMidX() > win.width || b.getMidY() < 0 || b.getMidY() > win.height;
            const bool shows = b.getMaxX() > 0 && b.getMinX() < win.width && b.getMaxY() > 0 && b.getMinY() < win.height;
            if (!parked || !shows) continue;
            // Once per object and place, with the step it was first seen at.
            const std::string what = sp->getFileName() + " parked at " + str({b.getMidX(), b.getMidY()}) + " shows";
            const bool seen = std::any_of(faults.begin(), faults.end(),
                                          [&](const std::string& f) { return f.rfind(what + " (", 0) == 0; });
            if (!seen) faults.insert(what + " (from step " + std::to_string(s->stepIndex) + ")");
        }
        if (s->HeldTool() && wok::TouchDispatcher::instance().touchesDown() > 0)
            for (const Node* hand : hands)
                if (hand && hand->isVisible())
                    faults.insert("a hand shows over the held tool at step " + std::to_string(s->stepIndex));
    };
}

// Stirs a second with the spoon's probe (100 left, 90 down) on the zone; the
// time at which `contacted` first held (negative: never).
template <class S>
double StirFor(Play<S>& p, const Node* zone, const std::function<bool()>& contacted) {
    double contact = -1;
    p.stir(zone, {-100, -90},
           [&] {
               if (contact < 0 && contacted()) contact = p.harness().now();
               return false;
           },
           1.0f, {20});
    return contact;
}

// --- the seasoning bowl

// From the loading cover to the hand-over, checking the steps' own timing; or
// until `stopAt` opens (returns with the step waiting, before any touch of it).
inline void PlaySeasoningBowl(Play<Z>& p, Touching t, int stopAt = -1) {
    Z* s = p.scene();
    test::Harness& h = p.harness();
    const Placement at(h.window());
    Finger<Z> f{p};
    ASSERT_TRUE(p.reach(Z::kBowlIn, 7));
    for (const Z::Ingredient& in : Z::kIngredients) {
        Sprite* item = s->*in.back;
        const Vec2 stand = at.compass(970, 300);
        const auto ready = t == Touching::AfterTheHand ? Play<Z>::shows(s->hand)
                                                        : Play<Z>::Cond([item, stand] { return near(item->getPosition(), stand); });
        ASSERT_TRUE(p.waitFor(in.step, ready)) << "never waited at " << in.step;
        if (t == Touching::AtOnce) {
            EXPECT_FALSE(s->hand->isVisible()) << "the hand comes 0.5 s after the bowl";
        }
        if (in.step == stopAt) return;
        ASSERT_TRUE(f.drag(item, s->hotdogBread1, in.probeOffset, p.at(Z::kBusy))) << "drop at " << in.step;
    }
    ASSERT_TRUE(p.waitFor(Z::kSpoon, [&] { return near(s->useTool1->getPosition(), at.compass(950, 225)); }));
    EXPECT_FALSE(s->hand->isVisible());  // no hand over the spoon
    if (stopAt == Z::kSpoon) return;
    f.tap(s->useTool1);
    ASSERT_EQ(s->stepIndex, Z::kStirring);
    // One stirring contact starts the stages; they run on their own to the hand-over.
    const double contact = StirFor(p, s->hotDogOnionCooked2, [s] { return s->szchunBigBolw_B->getTag() == 3; });
    ASSERT_GT(contact, 0);
    ASSERT_TRUE(p.until([&] { return !p.alive(); }, 15));
    EXPECT_NEAR(p.lastTimeOf(Z::kLeaving) - contact, 8, 2 * kFrame);  // four stages 2 s apart
    EXPECT_NEAR(h.now() - contact, 10.5, 2 * kFrame);                 // then 1.5 s and the bowl's 1 s out
}

inline const std::vector<int> kBowlSteps = {Z::kBusy,  Z::kBowlIn,     Z::kGarlic, Z::kBusy,     Z::kSalt,
                                            Z::kBusy,  Z::kVinegar,    Z::kBusy,   Z::kSoySauce, Z::kBusy,
                                            Z::kCornFlour, Z::kBusy,   Z::kSpoon,  Z::kStirring, Z::kLeaving};

// --- the chilli chicken

// The ladle's steps in order of play, and the three spoonfuls as scoop and pour.
struct Spoonful {
    int scoop, pour;
};
inline constexpr Spoonful kSpoonfuls[] = {
    {C::kLadle1, C::kLadle1Pour}, {C::kLadle2, C::kLadle2Pour}, {C::kLadle3, C::kLadle3Pour}};
inline constexpr int kLadleSteps[] = {C::kLadle1, C::kLadle1Pour, C::kLadle2,
                                     C::kLadle2Pour, C::kLadle3, C::kLadle3Pour};
inline bool isScoop(int step) { return step == C::kLadle1 || step == C::kLadle2 || step == C::kLadle3; }

namespace detail {
// One play of the chilli chicken, phase by phase. A phase ends early when the
// play stops there (`stopped`: at `stopAt`, or a step that never came) or on a
// fatal failure.
struct ChickenPlay {
    using Cond = Play<C>::Cond;
    Play<C>& p;
    Touching t;
    int stopAt;
    bool whenSet;
    C* s = p.scene();
    test::Harness& h = p.harness();
    const Placement at{h.window()};
    Finger<C> f{p};
    bool stopped = false;
    double contact = -1;  // the meat's first stirring contact

    // Ready to be touched: the hand shows, or (at once) the tool stands where the step brings it.
    Cond ready(Cond now) const { return t == Touching::AtOnce ? now : Play<C>::shows(s->hand); }
    static Cond standing(const Node* n, Vec2 where) { return [n, where] { return near(n->getPosition(), where); }; }
    static bool always() { return true; }
    Cond readyAt(const Node* n, Vec2 where) const { return ready(standing(n, where)); }
    // Waits for `step` to be ready; false (the play stopped) when it is `stopAt` or never came.
    bool open(int step, const Cond& when) {
        if (step == stopAt && whenSet) {
            EXPECT_TRUE(p.reach(step)) << "never reached " << step;
            stopped = true;
            return false;
        }
        const bool ok = p.waitFor(step, when);
        EXPECT_TRUE(ok) << "never waited at " << step;
        stopped = !ok || step == stopAt;
        return !stopped;
    }
    bool stopsAt(int step) { return stopped = step == stopAt; }

    // The stove lit, the oil and the meat into the pan, the meat stirred once.
    void meat() {
        if (!open(C::kStoveKnob, readyAt(s->springStove, at.bowl(568, 355)))) return;
        f.tap(s->springStoveBT1);
        if (!open(C::kCloseUpKnob, ready(always))) return;
        f.tap(s->springStoveBT1_B);
        if (!open(C::kOil, readyAt(s->oil_B, at.bowl(987, 278)))) return;
        ASSERT_TRUE(f.drag(s->oil_B, s->hotdogBread1, {0, 0}, p.at(C::kBusy)));
        if (!open(C::kMeat, readyAt(s->szechunDeish, at.bowl(950, 250)))) return;
        ASSERT_TRUE(f.drag(s->szechunDeish, s->hotdogBread1, {-50, 35}, p.at(C::kMeatTipped)));
        const double tipped = h.now();
        if (!open(C::kMeatSpoon, readyAt(s->useTool1_C, at.bowl(950, 225)))) return;
        EXPECT_NEAR(p.lastTimeOf(C::kMeatSpoon) - tipped, 1.8, 2 * kFrame);  // the meat's jump and 1 s
        f.tap(s->useTool1_C);
        ASSERT_EQ(s->stepIndex, C::kMeatStirring);
        contact = StirFor(p, s->hotDogOnionCooked2, [s = s] { return s->szechunBigBolwOil->getTag() == 3; });
        ASSERT_GT(contact, 0);
    }

    // The four seasonings, the chilli powder by its spoon, the onions, the
    // water and the masala stirred.
    void masala() {
        struct Bowl { int step; Sprite* back; Vec2 offset; };
        for (const Bowl& b : {Bowl{C::kGarlic, s->szechunBowlSoup1_E, {-50, 35}},
                              Bowl{C::kSoySauce, s->szechunBowlSoup1, {-50, 35}},
                              Bowl{C::kChilliSauce, s->szechunBowlSoup1_B, {-50, 35}},
                              Bowl{C::kSalt, s->salt_B, {0, 0}}}) {
            if (!open(b.step, readyAt(b.back, at.bowl(970, 300)))) return;
            if (b.step == C::kGarlic) {
                EXPECT_NEAR(p.lastTimeOf(C::kMeatStirred) - contact, 11, 2 * kFrame);  // stages 3, 2, 3 and 3 s apart
                EXPECT_NEAR(p.lastTimeOf(C::kGarlic) - p.lastTimeOf(C::kMeatStirred), 2, kFrame);
            }
            ASSERT_TRUE(f.drag(b.back, s->hotdogBread1, b.offset, p.at(C::kBusy))) << b.step;
        }
        if (!open(C::kPaprikaSpoon, readyAt(s->hotDogOilSpoon1, at.bowl(970, 300)))) return;
        f.tap(s->hotDogOilSpoon1);
        ASSERT_EQ(s->stepIndex, C::kPaprikaBowl);
        if (stopsAt(C::kPaprikaBowl)) return;
        ASSERT_TRUE(p.dragOnto(s->hotDogOilSpoon1, s->dummy11_B, {-120, -70}, p.at(C::kPaprikaPour)));
        if (!open(C::kPaprikaPour, always)) return;
        ASSERT_TRUE(f.drag(s->hotDogOilSpoon1, s->hotdogBread1, {-120, -70}, p.at(C::kPaprikaPoured)));
        if (!open(C::kSpringOnion, readyAt(s->szechunBowlSoup1_D, at.bowl(970, 300)))) return;
        ASSERT_TRUE(f.drag(s->szechunBowlSoup1_D, s->hotdogBread1, {-50, 35}, p.at(C::kBusy)));
        if (!open(C::kOnion, readyAt(s->szechunBowlSoup1_F, at.bowl(970, 300)))) return;
        ASSERT_TRUE(f.drag(s->szechunBowlSoup1_F, s->hotdogBread1, {-50, 35}, p.at(C::kOnionTipped)));
        if (!open(C::kWater, readyAt(s->cup20, at.layout(930, 255)))) return;
        f.tap(s->cup20);
        ASSERT_EQ(s->stepIndex, C::kBusy);
        if (!open(C::kSpatula, readyAt(s->useTool1_C, at.bowl(950, 225)))) return;
        f.tap(s->useTool1_C);
        ASSERT_EQ(s->stepIndex, C::kMasalaStirring);
        p.stir(s->hotDogOnionCooked2, {-100, -90}, p.at(C::kBusy), 7.0f, {20});
    }

    // Three ladlefuls from the pan onto the dish, to the cleared pan.
    void ladle() {
        if (!open(C::kLadle1, readyAt(s->useTool1_B, at.bowl(1000, 360)))) return;
        for (int step : kLadleSteps) {
            if (step != C::kLadle1) {
                if (!open(step, ready(always))) return;
                if (t == Touching::AtOnce) p.wait(0.1f);  // 0.1 s after the step is set
            }
            const Cond moved = [s = s, step] { return s->stepIndex != step; };
            ASSERT_TRUE(f.drag(s->useTool1_B, s->dummyChamcho, {-100, -90}, moved)) << step;
        }
        ASSERT_TRUE(p.reach(C::kCleared));
        stopsAt(C::kCleared);
    }

    // The serving row: a soup and a spoon chosen, and the dish captured for eating.
    void serve() {
        const double cleared = h.now();
        if (!open(C::kServing, [s = s] { return s->iconSoup[0]->isVisible() || s->iconSoup[5]->isVisible(); })) return;
        EXPECT_NEAR(p.lastTimeOf(C::kServing) - cleared, 9, 2 * kFrame);  // 4 s of clearing, the 5 s cover
        f.tap(s->soupICon);
        ASSERT_TRUE(p.waitFor(C::kServing));
        f.tap(s->iconSoup[SoupNext == 2 ? 7 : 2]);
        f.tap(s->spoonICon);
        EXPECT_FALSE(s->btNextScreen_C->isVisible());  // a soup alone is not enough
        f.tap(s->iconSpoon[1]);
        ASSERT_TRUE(s->btNextScreen_C->isVisible());
        f.tap(s->btNextScreen_C);
        ASSERT_EQ(s->stepIndex, C::kEating);
        // The pop-up closes into the captured dish, with the menu opened.
        ASSERT_TRUE(p.until([&] { return s->captureTexture->isVisible() && p.touchOn(); }, 8));
        EXPECT_EQ(s->isMenuOpen, 1);
    }
};
}  // namespace detail

// From the opening cover to the eating (kEating, the capture shown), or until
// `stopAt` opens (returns with the step waiting, before any touch of it), or,
// with `whenSet`, until the scene sets it.
inline void PlayChilliChicken(Play<C>& p, Touching t, int stopAt = -1, bool whenSet = false) {
    using detail::ChickenPlay;
    ChickenPlay c{p, t, stopAt, whenSet};
    for (auto phase : {&ChickenPlay::meat, &ChickenPlay::masala, &ChickenPlay::ladle, &ChickenPlay::serve}) {
        (c.*phase)();
        if (c.stopped || ::testing::Test::HasFatalFailure()) return;
    }
}

// Bites at the first uneaten spot until the dish is gone.
inline void EatAll(Play<C>& p) {
    C* s = p.scene();
    const Rect dish = s->szechunDish11->getBoundingBox();
    for (int taps = 0; taps < 40 && s->stepIndex == C::kEating; ++taps) {
        const Sprite* next = nullptr;
        for (Sprite* e : s->eatSpot)
            if (e->getTag() == 1) {
                next = e;
                break;
            }
        ASSERT_NE(next, nullptr);
        const Rect b = next->getBoundingBox();
        const Vec2 at(std::clamp(b.getMidX(), dish.getMinX() + 1, dish.getMaxX() - 1),
                      std::clamp(b.getMidY(), dish.getMinY() + 1, dish.getMaxY() - 1));
        p.tapAt(p.view(s->convertToWorldSpace(at)));
    }
}

inline void SipAll(Play<C>& p) {
    for (int sip = 0; sip < 4; ++sip) {
        ASSERT_TRUE(p.until([&] { return p.touchOn(); }, 2));
        Finger<C>{p}.tap(p.scene()->szechunBowlSoup1_G);
    }
}

inline const std::vector<int> kChickenSteps = {
    C::kSetUp,         C::kStoveKnob,   C::kCloseUpKnob, C::kBusy,        C::kOil,
    C::kBusy,          C::kMeat,        C::kMeatTipped,  C::kMeatSpoon,   C::kMeatStirring,
    C::kMeatStirred,   C::kGarlic,      C::kBusy,        C::kSoySauce,    C::kBusy,
    C::kChilliSauce,   C::kBusy,        C::kSalt,        C::kBusy,        C::kPaprikaSpoon,
    C::kPaprikaBowl,   C::kPaprikaPour, C::kPaprikaPoured, C::kPaprikaDone, C::kSpringOnion,
    C::kBusy,          C::kOnion,       C::kOnionTipped, C::kBusy,        C::kWater,
    C::kBusy,          C::kSpatula,     C::kMasalaStirring, C::kBusy,     C::kLadle1,
    C::kLadle1Pour,    C::kBusy,        C::kLadle2,      C::kLadle2Pour,  C::kBusy,
    C::kLadle3,        C::kLadle3Pour,  C::kBusy,        C::kCleared,     C::kServing,
    C::kEating,        C::kSipping,     C::kEaten,       C::kEating,      C::kSipping,
    C::kEaten};

// The chilli chicken scene run on its own, played to a step.
struct Chicken {
    test::Harness h;
    C* s;
    Play<C> p;
    explicit Chicken(Size win = {1136, 640}) : h(win), s(h.runLayer<C>()), p(h, s) {}
    // Plays to `step` and stops there, with the step waiting for its touch
    // (`whenSet`: as soon as the scene sets it).
    bool playTo(int step, Touching t = Touching::AfterTheHand, bool whenSet = false) {
        PlayChilliChicken(p, t, step, whenSet);
        return !::testing::Test::HasFailure() && s->stepIndex == step;
    }
};

}  // namespace szechwan_play
