// The fried rice played by touch from the recipe picker to eating, eating
// again and leaving by the settings menu's back button, on four windows:
// eggs, omelette, rice in water, the chopping board, the stir-fry. Every
// touch lands where the child sees the object, worked out from its design
// point and its placement rule, and comes as soon as the step takes it: at
// once where the step answers at once, else when its object has arrived or
// touch comes back.
#include <gtest/gtest.h>

#include "play/fullplay.h"
#include "scenes/friedrice/fried_rice.h"

namespace {

using fullplay::expectAt;
using play::Frame;
using wok::Vec2;
using Rice = FriedRice;
using Play = fullplay::Play<Rice>;

// The fried rice's decoration points: lifted 90 on the four tablet widths.
Vec2 decor(const Frame& f, float x, float y) { return f.decorationLift90(x, y); }

constexpr int kFriedRicePage = 7;

// Takes the object waiting at design `waits` and carries it toward the window point `to`.
bool pickAndCarry(Play& p, int step, double opens, wok::Sprite* Rice::*item, Vec2 waits, int armed, Vec2 to) {
    return p.takeAndCarry(step, opens, p.s->*item, decor(p.f, waits.x, waits.y), armed, to);
}

// Works with the tool waiting at design `waits` at the window point `to`; the moment of the first contact.
double workWith(Play& p, int step, double opens, wok::Sprite* Rice::*tool, Vec2 waits, int armed, Vec2 to,
                const std::function<bool()>& contact) {
    return p.takeAndWork(step, opens, p.s->*tool, decor(p.f, waits.x, waits.y), armed, to, contact);
}

// The counter, then three eggs, the whisk, salt, garam masala and the whisk again.
void beatTheEggs(Play& p) {
    Rice* s = p.s;
    const Frame& f = p.f;
    // Every container comes home in 2.5 s; the next button shows at 4.8 s and
    // touch comes back after its two pulses, at 6 s.
    const double entered = p.now();
    ASSERT_TRUE(p.touchBack(entered, 6.0, "the next button"));
    const struct {
        wok::Sprite* Rice::*item;
        Vec2 home;
    } counter[] = {
        {&Rice::pastaBowlChatMasala1, {120, 445}}, {&Rice::eggBowal1Bowl, {308, 460}},
        {&Rice::meatBowalBowl, {568, 460}},        {&Rice::soupBowlOnionBowl, {828, 460}},
        {&Rice::oil, {1030, 485}},                 {&Rice::cup2_0, {110, 230}},
        {&Rice::carrotPeaCornBowl, {308, 260}},    {&Rice::salt, {435, 165}},
        {&Rice::boilRiceBowl, {568, 260}},         {&Rice::burgerScreen7IconItem3Bowl, {828, 260}},
        {&Rice::newNoodlesSoySouce, {999, 265}},
    };
    for (const auto& c : counter) expectAt(s->*c.item, decor(f, c.home.x, c.home.y), "on the counter");
    const Vec2 next = f.G(1035, 320);
    ASSERT_TRUE(s->btNextScreen->isVisible());
    expectAt(s->btNextScreen, next, "the next button");
    const double cleared = p.now();
    p.tap(next);
    EXPECT_FALSE(s->btNextScreen->isVisible());

    // 2.8 s later the mixing bowl comes in, and the egg bowl after 1 s, for 1 s.
    ASSERT_TRUE(p.open(Rice::kEggs, 2.0, 4));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kEggs) - cleared, 2.8, 0.1);
    expectAt(s->manchurianFlourBowl1, decor(f, 568, 320), "the mixing bowl");
    const Vec2 eggs = decor(f, 900, 320);
    for (int egg = 1; egg <= 3; ++egg) {
        expectAt(s->eggBowal1Bowl, eggs, "the egg bowl");
        const double cracked = p.now();
        p.tap(eggs);
        EXPECT_EQ(s->eggBowal1Bowl->getTag(), egg + 1) << "egg " << egg << " cracked";
        // The egg jumps and breaks: touch back 1.27 s after the tap.
        if (egg < 3) {
            ASSERT_TRUE(p.touchBack(cracked, 0.6 + 0.01 + 0.15 + 0.01 + 0.5, "egg " + std::to_string(egg)));
        }
    }

    // The whisk waits 0.8 s and comes in 1 s; beating starts at the first
    // contact and ends with its 4.9 s picture run.
    const Vec2 bowl = decor(f, 573, 330);  // the drop marker over the mixing bowl
    const double beaten = workWith(p, Rice::kWhisk, 1.8, &Rice::burgerScreen3Stir, {950, 340}, Rice::kBeating,
                                   bowl + f.off(150, 65),
                                   [&] { return s->manchurianFlourBowl1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Rice::kSalt, 7));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kSalt) - beaten, 4.9, 0.1);

    // The shakers come in after 0.5 s for 1 s; their own box over the bowl shakes them.
    pickAndCarry(p, Rice::kSalt, 1.5, &Rice::salt, {885, 320}, Rice::kSaltShake, bowl);
    EXPECT_EQ(p.step(), Rice::kSaltIn);
    expectAt(s->salt, decor(f, 693, 523), "the salt shaking");
    pickAndCarry(p, Rice::kGaramMasala, 1.5, &Rice::pastaBowlChatMasala1, {885, 320}, Rice::kGaramMasalaShake, bowl);
    EXPECT_EQ(p.step(), Rice::kGaramMasalaIn);
    expectAt(s->pastaBowlChatMasala1, decor(f, 693, 523), "the garam masala shaking");

    // The whisk again; its second beating ends with the spices' 3.5 s fade.
    const double again = workWith(p, Rice::kWhiskAgain, 1.8, &Rice::burgerScreen3Stir, {950, 340}, Rice::kBeatingAgain,
                                  bowl + f.off(150, 65),
                                  [&] { return s->manchurianFlourBowl1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Rice::kBowlAway, 6));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kBowlAway) - again, 3.5, 0.1);
}

// A lighting of the stove: the knob waits, then its close-up, then the flame is lit.
struct Lighting {
    int knob, closeUp, lit;
};
constexpr Lighting kFirstLighting{Rice::kStoveKnob, Rice::kKnobCloseUp, Rice::kPanAndOil};
constexpr Lighting kSecondLighting{Rice::kStoveKnobAgain, Rice::kKnobCloseUpAgain, Rice::kOilAgain};

// The stove lit: its knob, then the knob in close-up. Returns when the turn began.
double lightTheStove(Play& p, const Lighting& steps, double opens) {
    const Frame& f = p.f;
    if (!p.open(steps.knob, opens, 6)) return -1;
    const Vec2 stove = decor(f, 518, 300);
    expectAt(p.s->springStove, stove, "the stove");
    p.tap(fullplay::inParent(stove, p.s->springStove->getContentSize(), f.m, {169, 40}));
    EXPECT_EQ(p.step(), steps.closeUp) << "the knob on the stove";
    const Vec2 closeUp = decor(f, 518, 320);
    expectAt(p.s->springStoveBT1_2, closeUp, "the close-up knob");
    const double turned = p.now();
    p.tap(closeUp);
    EXPECT_EQ(p.step(), steps.lit) << "the close-up knob turns";
    return turned;
}

// Oil, the egg mixture, the omelette worked with the spatula, then the first cover.
void fryTheOmelette(Play& p) {
    Rice* s = p.s;
    const Frame& f = p.f;
    // 1.5 s after the whisk leaves the stove comes in, for 1 s.
    lightTheStove(p, kFirstLighting, 1.0);
    if (::testing::Test::HasFatalFailure()) return;
    // The knob turns 1.5 s, the flame 0.5 s later, the oil in 0.75 s.
    const Vec2 pan = decor(f, 555, 470), oilMarker = decor(f, 575, 450);
    pickAndCarry(p, Rice::kPanAndOil, 1.5 + 0.5 + 0.75, &Rice::oil, {950, 320}, Rice::kOilPour,
                 oilMarker - f.off(0, 100));
    EXPECT_EQ(p.step(), Rice::kOilIn);
    expectAt(s->panTavi, decor(f, 416, 330), "the pan");
    expectAt(s->oil, decor(f, 667, 417), "the oil pouring");
    // 3 s of oil; the mixing bowl waits 0.95 s and comes in 0.75 s.
    pickAndCarry(p, Rice::kPanAndOil, 0.95 + 0.75, &Rice::manchurianFlourBowl1, {950, 320}, Rice::kEggMixturePour,
                 pan + f.off(150, 0));
    EXPECT_EQ(p.step(), Rice::kEggMixtureIn);
    expectAt(s->manchurianFlourBowl1, decor(f, 693, 523), "the egg mixture pouring");
    // 3.1 s of pouring, 4 s of frying; the spatula comes in 0.8 s.
    ASSERT_TRUE(p.open(Rice::kOmeletteSpatula, 0.8, 10));
    EXPECT_NEAR(p.between(Rice::kEggMixtureIn, Rice::kOmeletteSpatula), 3.1 + 4, 0.1);
    const struct {
        Vec2 at;
        double next;  // until the spatula stands at its next place
    } taps[] = {{{715, 395}, 0.5 + 0.3}, {{325, 405}, 0.3 + 0.2}, {{365, 405}, 0}};
    for (const auto& t : taps) {
        const Vec2 at = decor(f, t.at.x, t.at.y);
        expectAt(s->useTool1, at, "the spatula");
        const double tapped = p.now();
        p.tap(at);
        if (t.next > 0) {
            ASSERT_TRUE(p.touchBack(tapped, t.next, "the omelette's turn"));
        }
    }
    EXPECT_EQ(p.step(), Rice::kOmeletteDone);
}

// Under the first cover the pan turns into a water pan: water, boiled rice, mixing.
void boilTheRice(Play& p) {
    Rice* s = p.s;
    const Frame& f = p.f;
    // 2.1 s to the cover, 4 s of cover; then the cup comes in 1 s.
    ASSERT_TRUE(p.open(Rice::kWaterCup, 1.0, 10));
    EXPECT_NEAR(p.between(Rice::kOmeletteDone, Rice::kWaterCup), 2.1 + 4, 0.1);
    EXPECT_FALSE(s->loddigBg->isVisible());
    expectAt(s->panTavi, decor(f, 515, 315), "the water pan");
    const Vec2 waterMarker = decor(f, 590, 470);
    pickAndCarry(p, Rice::kWaterCup, 1.0, &Rice::cup2_0, {1000, 340}, Rice::kWaterPour, waterMarker - f.off(-30, 100));
    EXPECT_EQ(p.step(), Rice::kRiceBowl);
    expectAt(s->cup2_0, decor(f, 613, 535), "the cup pouring");
    // 3.15 s of water, then the rice bowl comes in 1 s.
    pickAndCarry(p, Rice::kRiceBowl, 3.15 + 1.0, &Rice::boilRiceBowl, {1000, 340}, Rice::kRiceTip,
                 waterMarker - f.off(-80, 60));
    EXPECT_EQ(p.step(), Rice::kRiceSpatula);
    expectAt(s->boilRiceBowl, decor(f, 667, 500), "the rice bowl tipped");
    // 3 s of rice; the spatula comes in 0.8 s and mixes for 3.5 s from its first contact.
    const double mixed = workWith(p, Rice::kRiceSpatula, 3.0 + 0.8, &Rice::useTool1, {995, 300}, Rice::kRiceMixing,
                                  decor(f, 520, 320) + f.off(90, 70), [&] { return s->useTool1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Rice::kCutMeat, 6));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kCutMeat) - mixed, 3.5, 0.1);
}

// The board: each knife tap a stroke of 1.05 s from where the knife rests.
void chop(Play& p) {
    Rice* s = p.s;
    const Frame& f = p.f;
    // The board comes after 1 s in 0.8 s, the knife after 1.8 s in 0.8 s.
    ASSERT_TRUE(p.open(Rice::kCutMeat, 1.8 + 0.8, 6));
    expectAt(s->rollingBord, decor(f, 568, 300), "the board");
    const struct {
        int step;
        double opens;
        Vec2 first;               // where the knife stands for the first stroke
        std::vector<Vec2> rests;  // where each stroke leaves it
    } rows[] = {
        {Rice::kCutMeat, 1.8 + 0.8, {629, 371},
         {{585, 379}, {546, 371}, {492, 367}, {448, 337}, {428, 335}, {300, 350}}},
        {Rice::kCutStrips, 0.4 + 0.3 + 0.8, {585, 431}, {{550, 457}, {514, 423}, {320, 350}}},
        {Rice::kCutOnion, 0, {709, 385}, {{660, 373}, {655, 367}, {629, 357}, {617, 359}, {605, 367}, {570, 369},
                             {547, 380}, {512, 375}, {486, 385}, {470, 390}, {420, 390}, {400, 460}}},
        {Rice::kCutOmelette, 0, {709, 385}, {{546, 373}, {478, 357}, {366, 385}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("chopping step " + std::to_string(row.step));
        ASSERT_TRUE(p.open(row.step, row.opens, 6));
        if (row.step == Rice::kCutOnion) expectAt(s->onionRice[1], decor(f, 548, 330), "the onion on the board");
        if (row.step == Rice::kCutOmelette) expectAt(s->omletTukda[1], decor(f, 568, 330), "the omelette on the board");
        Vec2 knife = row.first;
        for (Vec2 rest : row.rests) {
            const Vec2 at = decor(f, knife.x, knife.y);
            expectAt(s->cuttingKnif1, at, "the knife");
            const double struck = p.now();
            p.tap(at);
            ASSERT_TRUE(p.touchBack(struck, 0.6 + 0.45, "a knife stroke"));
            knife = rest;
        }
    }
    // The meat and the strips end 1 s after their last stroke (the strips then
    // make room for the onion at once), the onion and the omelette with it.
    EXPECT_TRUE(p.steps.reach(Rice::kStoveKnobAgain, 1));
}

// The second lighting, oil, the bowls tipped into the pan, soy sauce, mixing.
void stirFry(Play& p) {
    Rice* s = p.s;
    const Frame& f = p.f;
    // The stove comes back in 1 s.
    lightTheStove(p, kSecondLighting, 1.0);
    if (::testing::Test::HasFatalFailure()) return;
    const Vec2 pan = decor(f, 555, 470), oilMarker = decor(f, 575, 450);
    pickAndCarry(p, Rice::kOilAgain, 1.5 + 0.5 + 0.75, &Rice::oil, {950, 320}, Rice::kOilPourAgain,
                 oilMarker - f.off(0, 100));
    EXPECT_EQ(p.step(), Rice::kOilInAgain);
    expectAt(s->panTavi, decor(f, 515, 315), "the empty pan");
    // 3 s of oil; each bowl waits 0.95 s and comes in 0.75 s, and once tipped
    // calls the next 1.35 s on.
    const struct {
        int step;
        double opens;
        wok::Sprite* Rice::*item;  // the part the tap takes
        wok::Sprite* Rice::*bowl;  // the back part, tipped
        int armed, next;
    } bowls[] = {
        {Rice::kMeat, 1.7, &Rice::meatBowalBowlFront, &Rice::meatBowalBowl, Rice::kMeatTip, Rice::kMeatIn},
        {Rice::kVegetables, 1.7, &Rice::carrotPeaCornBowl, &Rice::carrotPeaCornBowl, Rice::kVegetablesTip,
         Rice::kVegetablesIn},
        {Rice::kOmelettePieces, 1.7, &Rice::eggBowal1Bowl, &Rice::eggBowal1Bowl, Rice::kOmelettePiecesTip,
         Rice::kOmelettePiecesIn},
        {Rice::kOnion, 1.7, &Rice::soupBowlOnionBowl, &Rice::soupBowlOnionBowl, Rice::kOnionTip, Rice::kOnionIn},
        {Rice::kCilantro, 1.7, &Rice::burgerScreen7IconItem3Bowl, &Rice::burgerScreen7IconItem3Bowl,
         Rice::kCilantroTip, Rice::kCilantroIn},
    };
    for (const auto& b : bowls) {
        pickAndCarry(p, b.step, b.opens, b.item, {950, 320}, b.armed, pan + f.off(100, 10));
        EXPECT_EQ(p.step(), b.next);
        expectAt(s->*b.bowl, decor(f, 695, 505), "the bowl tipped");
    }
    // The soy sauce bottle comes in like a bowl and pours 1.75 s; the spatula
    // comes in 0.75 s and mixes 7 s from its first contact.
    pickAndCarry(p, Rice::kSoySauce, 1.7, &Rice::newNoodlesSoySouce, {950, 320}, Rice::kSoySaucePour,
                 pan - f.off(-30, 100));
    EXPECT_EQ(p.step(), Rice::kSoySauceIn);
    expectAt(s->newNoodlesSoySouce, decor(f, 695, 400), "the soy sauce pouring");
    const double mixed = workWith(p, Rice::kSpatula, 0.75, &Rice::useTool1, {950, 320}, Rice::kMixing,
                                  decor(f, 520, 320) + f.off(90, 70),
                                  [&] { return s->useTool1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Rice::kRestOfRice, 9));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kRestOfRice) - mixed, 7.0, 0.1);
    // The rest of the rice; the spatula once more, 7 s to the dish.
    pickAndCarry(p, Rice::kRestOfRice, 1.7, &Rice::boilRiceBowl, {950, 320}, Rice::kRestOfRiceTip,
                 decor(f, 575, 450) + f.off(100, 10));
    EXPECT_EQ(p.step(), Rice::kRestOfRiceIn);
    const size_t interstitials = p.h.countHostCalls("IntertialCall");
    const double last = workWith(p, Rice::kLastSpatula, 0.75, &Rice::useTool1, {950, 320}, Rice::kLastMixing,
                                 decor(f, 520, 320) + f.off(90, 70),
                                 [&] { return s->useTool1->getTag() == 2; });
    ASSERT_TRUE(p.steps.reach(Rice::kEating, 9));
    EXPECT_NEAR(p.steps.lastTimeOf(Rice::kEating) - last, 7.0, 0.1);
    EXPECT_EQ(p.h.countHostCalls("IntertialCall"), interstitials + 1) << "the second cover asks for an interstitial";
}

// The eight markers that finish the dish: eat1, 2, 3, 4, 6, 7, 9 and 10.
const struct {
    int marker;
    Vec2 at;
} kCounted[] = {{1, {422, 304}}, {2, {442, 369}}, {3, {633, 370}}, {4, {494, 395}},
                {6, {691, 333}}, {7, {671, 254}}, {9, {450, 265}}, {10, {502, 260}}};

// One meal: a bite on each counted marker, then the eat-again button in 1.7 s.
void eat(Play& p, double opens) {
    Rice* s = p.s;
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(Rice::kEating, opens, 10));
    const Vec2 dish = decor(f, 568, 320);
    expectAt(s->finalDishRice_2, dish, "the rice on the dish");
    expectAt(s->showmainDish, decor(f, 578, 325), "the dish");
    std::vector<Vec2> spots;
    for (const auto& c : kCounted) spots.push_back(decor(f, c.at.x, c.at.y));
    p.biteEverySpot(s->finalDishRice_2, dish, f.m, spots,
                              [s](int i) { return s->eat[kCounted[i].marker]; });
    ASSERT_EQ(p.step(), Rice::kEaten) << "the dish is eaten";
    ASSERT_TRUE(p.open(Rice::kEaten, 1.7));
}

class FriedRiceIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(FriedRiceIndependentPlay, FromThePickerToEatingAgainAndBack) {
    test::Harness h(GetParam());
    // The dish comes after 4 s of cover and 3.4 s of the "Tap to Eat..."
    // pop-up; eaten again, it answers at once. Only the second cover asks for
    // an interstitial; the menu is opened to go back.
    fullplay::playCourse<Rice>(h, {kFriedRicePage, {beatTheEggs, fryTheOmelette, boilTheRice, chop, stirFry}, eat,
                                     4 + 3.4, 0, {568, 350}, Rice::kEating, 1, false});
}

INSTANTIATE_TEST_SUITE_P(Windows, FriedRiceIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
