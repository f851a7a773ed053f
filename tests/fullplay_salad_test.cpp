// The Chinese salad played by touch from the recipe picker to eating, eating
// again and leaving by the settings menu's back button, on four windows: the
// dressing (chilli oil, three ingredients by the spoonful, mandarin, soy
// sauce, sugar, cilantro, stirring), then the salad (five bowls, a spice,
// mandarin, cilantro, the dressing, mixing). Every touch lands where the
// child sees the object, worked out from its design point and its placement
// rule, and comes as soon as the step takes it: at once where the step
// answers at once, else when its object has arrived or touch comes back.
#include <gtest/gtest.h>

#include "play/fullplay.h"
#include "scenes/salad/fried_salad.h"

namespace {

using fullplay::expectAt;
using play::Frame;
using wok::Vec2;
using Salad = FriedSalad;
using Play = fullplay::Play<Salad>;

// The salad's cutting points: centred, lifted 100 on windows 768 or 1536 wide or high.
Vec2 cutting(const Frame& f, float x, float y) { return f.cuttingLift100(x, y); }

constexpr int kSaladPage = 5;

// Takes the object waiting at design `waits` and carries it toward the window point `to`.
bool pickAndCarry(Play& p, int step, double opens, wok::Sprite* Salad::*item, Vec2 waits, int armed, Vec2 to) {
    return p.takeAndCarry(step, opens, p.s->*item, cutting(p.f, waits.x, waits.y), armed, to);
}

// The counter, the chilli oil, and the three ingredients taken by the spoonful.
void startTheDressing(Play& p) {
    Salad* s = p.s;
    const Frame& f = p.f;
    // Every container comes in 2.5 s; the next button shows at 4.8 s and
    // touch comes back after its two pulses, at 6 s.
    ASSERT_TRUE(p.touchBack(p.now(), 6.0, "the next button"));
    const struct {
        wok::Sprite* Salad::*item;
        Vec2 shelf;
    } shelves[] = {
        {&Salad::cabbageCuttingBowl, {308, 520}}, {&Salad::carrotBowl, {568, 520}},
        {&Salad::saladOnionBowl, {828, 520}},     {&Salad::oil, {1030, 485}},
        {&Salad::redCabbegeBowl, {308, 360}},     {&Salad::mandarinOrangeBowl, {568, 360}},
        {&Salad::choppedCilantroBowl, {828, 360}}, {&Salad::riceVinegarBowl, {308, 200}},
        {&Salad::chuiliOilBowl, {568, 200}},       {&Salad::sesameOilBowl, {828, 200}},
    };
    for (const auto& item : shelves) expectAt(s->*item.item, cutting(f, item.shelf.x, item.shelf.y), "on the shelf");
    const Vec2 next = cutting(f, 1095, 135);
    ASSERT_TRUE(s->btNextScreen->isVisible());
    expectAt(s->btNextScreen, next, "the next button");
    const double cleared = p.now();
    p.tap(next);
    EXPECT_FALSE(s->btNextScreen->isVisible());

    // 2.8 s later the pan comes in (1 s) and the chilli oil after 1 s, for 1 s.
    ASSERT_TRUE(p.open(Salad::kChilliOil, 2.0, 4));
    EXPECT_NEAR(p.steps.lastTimeOf(Salad::kChilliOil) - cleared, 2.8, 0.1);
    expectAt(s->pan, cutting(f, 568, 320), "the pan");
    const Vec2 pan = cutting(f, 555, 470);  // the pan target, where each hint puts it
    pickAndCarry(p, Salad::kChilliOil, 2.0, &Salad::chuiliOilBowl, {950, 320}, Salad::kChilliOilPour,
                 pan - f.off(0, 140));
    EXPECT_EQ(p.step(), Salad::kVinegarSpoon);
    expectAt(s->chuiliOilBowl, cutting(f, 747, 400), "the chilli oil pouring");

    // Each ingredient: its bowl comes in to (900, 320) and the spoon, 1.3 s
    // after the last pour ended (2.1 s), slides back 1 s; two dips into the
    // bowl, two pours over the pan. A dip gives touch back 0.55 s on, a first
    // pour 2.1 s on.
    const struct {
        int tapStep, dip, pour, next;
        wok::Sprite* Salad::*bowl;
    } spoonfuls[] = {
        {Salad::kVinegarSpoon, Salad::kVinegarDip, Salad::kVinegarPour, Salad::kSesameOilSpoon,
         &Salad::riceVinegarBowl},
        {Salad::kSesameOilSpoon, Salad::kSesameOilDip, Salad::kSesameOilPour, Salad::kSeedsSpoon,
         &Salad::sesameOilBowl},
        {Salad::kSeedsSpoon, Salad::kSeedsDip, Salad::kSeedsPour, Salad::kMandarin, &Salad::toastedSesameSeedsBowl},
    };
    const Vec2 bowlTarget = cutting(f, 897, 327), spoonDipped = cutting(f, 985, 370), spoonPoured = cutting(f, 677, 453);
    for (const auto& sp : spoonfuls) {
        SCOPED_TRACE("spoonfuls from step " + std::to_string(sp.tapStep));
        const int dip = sp.dip, pour = sp.pour;
        ASSERT_TRUE(p.open(sp.tapStep, 2.1 + 1.3 + 1.0, 8));
        expectAt(s->*sp.bowl, cutting(f, 900, 320), "the bowl beside the pan");
        Vec2 spoon = cutting(f, 975, 202);
        expectAt(s->spoon1, spoon, "the spoon");
        p.down(spoon);
        ASSERT_EQ(p.step(), dip) << "the tap takes the spoon";
        for (int spoonful = 1; spoonful <= 2; ++spoonful) {
            if (spoonful == 2) {
                ASSERT_TRUE(p.open(dip, 2.1));
                expectAt(s->spoon1, spoon, "the spoon left over the pan");
                p.down(spoon);
            }
            EXPECT_TRUE(p.moveTo(bowlTarget + f.off(80, 30), p.at(pour))) << "spoonful " << spoonful << " taken";
            p.up();
            expectAt(s->spoon1, spoonDipped, "the spoon in the bowl");
            ASSERT_TRUE(p.open(pour, 0.15 + 0.4));
            p.down(spoonDipped);
            EXPECT_TRUE(p.moveTo(pan + f.off(120, 30), p.leaves(pour))) << "spoonful " << spoonful << " poured";
            p.up();
            expectAt(s->spoon1, spoonPoured, "the spoon pouring");
            spoon = spoonPoured;
        }
        EXPECT_EQ(p.step(), sp.next) << "two spoonfuls";
    }
}

// Mandarin, soy sauce, sugar and cilantro, then the stirring and the first cover.
void finishTheDressing(Play& p) {
    Salad* s = p.s;
    const Frame& f = p.f;
    const Vec2 pan = cutting(f, 555, 470);
    // The mandarin bowl, after the seeds' 2.1 s pour, waits 1 s and comes in 1 s.
    pickAndCarry(p, Salad::kMandarin, 2.1 + 1.0 + 1.0, &Salad::mandarinOrangeBowl, {900, 320}, Salad::kMandarinTip,
                 pan + f.off(80, -60));
    EXPECT_EQ(p.step(), Salad::kSoySauce);
    expectAt(s->mandarinOrangeBowl, cutting(f, 667, 500), "the mandarin tipped");
    // 3 s of fountain; the bottle waits 0.95 s and comes in 0.75 s.
    pickAndCarry(p, Salad::kSoySauce, 3 + 0.95 + 0.75, &Salad::newNoodlesSoySouce, {950, 320}, Salad::kSoySaucePour,
                 pan + f.off(30, -100));
    EXPECT_EQ(p.step(), Salad::kSugar);
    expectAt(s->newNoodlesSoySouce, cutting(f, 715, 391), "the soy sauce pouring");
    // The bottle pours 1.75 s; the sugar comes in 1 s; its own box over the pan shakes it.
    pickAndCarry(p, Salad::kSugar, 1.75 + 1.0, &Salad::bottleSuger, {900, 320}, Salad::kSugarShake, pan);
    EXPECT_EQ(p.step(), Salad::kCilantro);
    expectAt(s->bottleSuger, cutting(f, 693, 523), "the sugar shaking");
    // 2.85 s of sugar; the cilantro waits 1 s and comes in 1 s.
    pickAndCarry(p, Salad::kCilantro, 0.65 + 2.2 + 1.0 + 1.0, &Salad::choppedCilantroBowl, {900, 320},
                 Salad::kCilantroTip, pan + f.off(100, 10));
    EXPECT_EQ(p.step(), Salad::kStirrer);
    expectAt(s->choppedCilantroBowl, cutting(f, 695, 505), "the cilantro tipped");
    // 1.35 s of tipping; the stirrer waits 0.8 s and comes in 1 s; the dressing
    // turns for 7.5 s from the first contact; 4 s of cover bring the cabbage.
    const double stirred = p.takeAndWork(Salad::kStirrer, 1.35 + 0.8 + 1.0, s->burgerScreen3Stir, cutting(f, 950, 340),
                                         Salad::kStirring, cutting(f, 520, 320) + f.off(150, 65),
                                         [&] { return s->pan->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Salad::kFirstCover, 9));
    EXPECT_NEAR(p.steps.lastTimeOf(Salad::kFirstCover) - stirred, 7.5, 0.1);
    EXPECT_FALSE(p.touchOn()) << "no touch under the cover";
    ASSERT_TRUE(p.steps.reach(Salad::kCabbage, 5));
    EXPECT_NEAR(p.between(Salad::kFirstCover, Salad::kCabbage), 4.0, 0.1);
    EXPECT_FALSE(s->loddigBg->isVisible());
}

// The salad: bowls tipped into the pan, the spice, the mixing and the second cover.
void makeTheSalad(Play& p) {
    Salad* s = p.s;
    const Frame& f = p.f;
    const Vec2 pan = cutting(f, 555, 470), tipped = cutting(f, 695, 505);
    const struct {
        int step;
        double opens;  // the bowl's wait and 0.75 s slide (and the pour before it)
        wok::Sprite* Salad::*bowl;
        Vec2 waits;
        int armed, next;
    } bowls[] = {
        {Salad::kCabbage, 0.55 + 0.75, &Salad::cabbageCuttingBowl, {950, 320}, Salad::kCabbageTip, Salad::kCabbageIn},
        {Salad::kCarrot, 0.55 + 0.75, &Salad::carrotBowl, {950, 320}, Salad::kCarrotTip, Salad::kCarrotIn},
        {Salad::kOnion, 0.95 + 0.75, &Salad::saladOnionBowl, {950, 320}, Salad::kOnionTip, Salad::kOnionIn},
        {Salad::kRedCabbage, 0.95 + 0.75, &Salad::redCabbegeBowl, {950, 320}, Salad::kRedCabbageTip,
         Salad::kRedCabbageIn},
    };
    for (const auto& b : bowls) {
        pickAndCarry(p, b.step, b.opens, b.bowl, b.waits, b.armed, pan + f.off(100, 10));
        EXPECT_EQ(p.step(), b.next);
        expectAt(s->*b.bowl, tipped, "the bowl tipped");
    }
    // The spice shaker waits 0.5 s and comes in 1 s; its own box over the pan shakes it.
    pickAndCarry(p, Salad::kSpice, 0.5 + 1.0, &Salad::pastaBowlChatMasala1, {885, 320}, Salad::kSpiceShake, pan);
    EXPECT_EQ(p.step(), Salad::kSpiceIn);
    expectAt(s->pastaBowlChatMasala1, cutting(f, 693, 523), "the spice shaking");
    // 2.7 s of spice; the mandarin bowl again, in 0.75 s.
    pickAndCarry(p, Salad::kMandarinAgain, 0.75, &Salad::mandarinOrangeBowl, {950, 320}, Salad::kMandarinAgainTip,
                 pan + f.off(80, -60));
    EXPECT_EQ(p.step(), Salad::kCilantroAgain);
    // 3 s of fountain; the cilantro waits 0.7 s and comes in 0.75 s.
    pickAndCarry(p, Salad::kCilantroAgain, 3 + 0.7 + 0.75, &Salad::choppedCilantroBowl, {950, 320},
                 Salad::kCilantroAgainTip, pan + f.off(100, 10));
    EXPECT_EQ(p.step(), Salad::kCilantroAgainIn);
    // 1.35 s of tipping; the dressing waits 1 s and comes in 1 s.
    pickAndCarry(p, Salad::kDressing, 1.0 + 1.0, &Salad::riceVinegarBowl, {900, 320}, Salad::kDressingTip,
                 pan + f.off(100, 10));
    EXPECT_EQ(p.step(), Salad::kDressingIn);
    expectAt(s->riceVinegarBowl, tipped, "the dressing tipped");
    // The tool comes in 0.8 s and mixes 11 s from its first contact; the
    // second cover asks for an interstitial as it rises.
    const size_t interstitials = p.h.countHostCalls("IntertialCall");
    const double mixed = p.takeAndWork(Salad::kMixingTool, 0.8, s->useTool1, cutting(f, 915, 395), Salad::kMixing,
                                       cutting(f, 530, 320) + f.off(90, 70), [&] { return s->useTool1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Salad::kEating, 13));
    EXPECT_NEAR(p.steps.lastTimeOf(Salad::kEating) - mixed, 11.0, 0.1);
    EXPECT_EQ(p.h.countHostCalls("IntertialCall"), interstitials + 1) << "the second cover asks for an interstitial";
}

// The nine markers that finish the dish: eat1 to eat7, eat9 and eat10.
const struct {
    int marker;
    Vec2 at;
} kCounted[] = {{1, {422, 304}}, {2, {442, 369}}, {3, {633, 370}}, {4, {494, 395}}, {5, {671, 400}},
                {6, {691, 333}}, {7, {671, 254}}, {9, {450, 265}}, {10, {502, 260}}};

// One meal: a bite on each counted marker, then the eat-again button in 1.7 s.
void eat(Play& p, double opens) {
    Salad* s = p.s;
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(Salad::kEating, opens, 10));
    const Vec2 dish = cutting(f, 568, 320);
    expectAt(s->finalSaladDish_2, dish, "the salad on the dish");
    expectAt(s->showmainDish, cutting(f, 578, 325), "the dish");
    std::vector<Vec2> spots;
    for (const auto& c : kCounted) spots.push_back(cutting(f, c.at.x, c.at.y));
    p.biteEverySpot(s->finalSaladDish_2, dish, 0.9f * f.m, spots,
                              [s](int i) { return s->eat[kCounted[i].marker]; });
    ASSERT_EQ(p.step(), Salad::kEaten) << "the dish is eaten";
    ASSERT_TRUE(p.open(Salad::kEaten, 1.7));
}

class FriedSaladIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(FriedSaladIndependentPlay, FromThePickerToEatingAgainAndBack) {
    test::Harness h(GetParam());
    // The dish comes after 4 s of cover and 3.4 s of the "Tap to Eat..."
    // pop-up; eaten again, it answers at once. Only the second cover asks for
    // an interstitial; the menu is opened to go back.
    fullplay::playCourse<Salad>(h, {kSaladPage, {startTheDressing, finishTheDressing, makeTheSalad}, eat, 4 + 3.4, 0,
                                      {568, 350}, Salad::kEating, 1, false});
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedSaladIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
