// The Szechwan chilli chicken played by touch from the recipe picker through
// the seasoning bowl and the chilli chicken scene to eating, eating again and
// leaving by the drop-down's back button, on four windows. Every touch lands
// where the child sees the object, worked out from its design point and its
// placement rule, and comes as soon as the step takes it: at once where the
// step answers at once, else when its object has arrived or touch comes back.
#include <gtest/gtest.h>

#include "play/fullplay.h"
#include "scenes/szechwan/szechun.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

namespace {

using fullplay::expectAt;
using play::Frame;
using wok::Vec2;
using Bowl = Szechun;
using Chicken = SzechunChilliChicken;

// The chilli chicken's bowl points and the seasoning bowl's compass points,
// both lifted on windows 1024 or 2048 wide or 768 or 1536 high.
Vec2 bowl(const Frame& f, float x, float y) { return f.bowlLiftWidthOrHeight(x, y); }
Vec2 compass(const Frame& f, float x, float y) { return f.compassLift70(x, y); }

constexpr int kSzechwanPage = 8;

// --- the seasoning bowl

struct BowlRow {
    int step;
    wok::Sprite* Bowl::*item;  // the sprite the touch takes (a bowl's back part)
    Vec2 probe;                // the probe's offset from the finger, design units
    Vec2 dropAt;               // compass point of the pouring pose
};
const BowlRow kBowlRows[] = {
    {Bowl::kGarlic, &Bowl::szechunBowlSoup1, {-50, 35}, {700, 535}},
    {Bowl::kSalt, &Bowl::salt, {0, 0}, {685, 560}},
    {Bowl::kVinegar, &Bowl::szechunBowlSoup1_B, {-50, 35}, {690, 545}},
    {Bowl::kSoySauce, &Bowl::szechunBowlSoup1_C, {-50, 35}, {690, 545}},
    {Bowl::kCornFlour, &Bowl::szechunFlour, {0, 0}, {740, 490}},
};

void seasonTheChicken(test::Harness& h, Bowl* s) {
    fullplay::Play<Bowl> p(h, s);
    const Frame& f = p.f;
    const double entered = h.now();
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u) << "the cover asks for an interstitial as it goes up";
    EXPECT_FALSE(p.touchOn()) << "no touch under the cover";

    // The cover is up 5 s; then the big bowl slides in for 1 s and the garlic comes.
    ASSERT_TRUE(p.steps.reach(Bowl::kBowlIn, 6));
    EXPECT_NEAR(p.steps.lastTimeOf(Bowl::kBowlIn) - entered, 5.0, 0.05);
    const Vec2 pouringZone = compass(f, 590, 540);
    for (const BowlRow& row : kBowlRows) {
        SCOPED_TRACE("seasoning step " + std::to_string(row.step));
        // Each ingredient slides in for 1 s; touch is on all the while.
        ASSERT_TRUE(p.open(row.step, 1.0));
        if (row.step == Bowl::kGarlic) expectAt(s->szchunBigBolw, compass(f, 568, 355), "the big bowl");
        const Vec2 waiting = compass(f, 970, 300);
        expectAt(s->*row.item, waiting, "the ingredient waits beside the big bowl");
        p.down(waiting);
        EXPECT_EQ(s->dragItem, row.step) << "the touch takes the ingredient";
        EXPECT_TRUE(p.moveTo(pouringZone - f.off(row.probe.x, row.probe.y), p.leaves(row.step)))
            << "carried over the big bowl, it pours";
        p.up();
        EXPECT_EQ(p.step(), Bowl::kBusy);
        expectAt(s->*row.item, compass(f, row.dropAt.x, row.dropAt.y), "the pouring pose");
    }

    // The spoon comes in for 1 s with no hand; one stirring contact runs the
    // stages 2 s apart to the hand-over.
    ASSERT_TRUE(p.open(Bowl::kSpoon, 1.0));
    const Vec2 spoon = compass(f, 950, 225);
    expectAt(s->useTool1, spoon, "the spoon");
    EXPECT_FALSE(s->hand->isVisible()) << "no hand at the spoon";
    p.down(spoon);
    EXPECT_EQ(p.step(), Bowl::kStirring);
    ASSERT_TRUE(p.moveTo(compass(f, 568, 355) + f.off(100, 90), [&] { return s->szchunBigBolw_B->getTag() == 3; }))
        << "the spoon reaches the bowl";
    const double contact = h.now();
    p.circle(p.finger(), 20, 0.5);
    ASSERT_TRUE(p.steps.reach(Bowl::kLeaving, 10));
    EXPECT_NEAR(p.steps.lastTimeOf(Bowl::kLeaving) - contact, 8.0, 0.1) << "four stages, 2 s apart";
    const double leaving = p.steps.lastTimeOf(Bowl::kLeaving);
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<Chicken>() != nullptr; }, 4)) << "the hand-over";
    EXPECT_NEAR(h.now() - leaving, 2.5, 0.1) << "1.5 s to the bowl's exit, 1 s more to the switch";
}

// --- the chilli chicken

// Drags the object (its back part at `from`) over the pan's zone, the probe
// `probe` design units from the finger; true when the step moved on.
bool pourIntoThePan(fullplay::Play<Chicken>& p, int step, Vec2 from, Vec2 probe) {
    p.down(from);
    EXPECT_EQ(p.s->dragItem, step) << "the touch takes it";
    const bool ok = p.moveTo(bowl(p.f, 567, 550) - p.f.off(probe.x, probe.y), p.leaves(step));
    p.up();
    return ok;
}

// Takes the stirring spoon at `spoon` and stirs in the pan's zone for a second;
// returns when the spoon first reached the pan.
double stir(fullplay::Play<Chicken>& p, Vec2 spoon, int stirring) {
    Chicken* s = p.s;
    p.down(spoon);
    EXPECT_EQ(p.step(), stirring) << "the tap takes the spoon";
    const Vec2 overTheZone = bowl(p.f, 450, 300) + p.f.off(100, 90);
    EXPECT_TRUE(p.moveTo(overTheZone, [&] { return p.alive() && s->dummy11_B->getTag() == Chicken::kSpinOn; }))
        << "the spoon reaches the pan";
    const double contact = p.now();
    // On into the middle of the zone, and stirred there: the spoon never leaves
    // it (leaving stops the stirring, and coming back starts it again).
    p.moveTo(overTheZone, [] { return false; }, 0.1f);
    p.circle(overTheZone, 20, 1.0);
    return contact;
}

struct PanRow {
    int step;
    wok::Sprite* Chicken::*item;
    Vec2 waiting;  // bowl point where it comes to rest
    Vec2 probe;
    double opens;  // after the step is set: the bowl's 1 s slide, and touch back 0.5 s later after a pour
    Vec2 dropAt;
    int next;
};

void pourRow(fullplay::Play<Chicken>& p, const PanRow& row) {
    SCOPED_TRACE("pouring step " + std::to_string(row.step));
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(row.step, row.opens));
    const Vec2 waiting = bowl(f, row.waiting.x, row.waiting.y);
    expectAt(p.s->*row.item, waiting, "waits beside the pan");
    EXPECT_TRUE(pourIntoThePan(p, row.step, waiting, row.probe)) << "carried over the pan, it pours";
    EXPECT_EQ(p.step(), row.next);
    expectAt(p.s->*row.item, bowl(f, row.dropAt.x, row.dropAt.y), "the pouring pose");
}

void cookTheChicken(fullplay::Play<Chicken>& p) {
    Chicken* s = p.s;
    const Frame& f = p.f;
    const double entered = p.now();
    EXPECT_FALSE(p.touchOn()) << "no touch under the opening cover";

    // The stove slides in for 1 s once the 5 s cover has gone.
    ASSERT_TRUE(p.open(Chicken::kStoveKnob, 1.0, 7));
    EXPECT_NEAR(p.steps.lastTimeOf(Chicken::kStoveKnob) - entered, 5.0, 0.05);
    const Vec2 stove = bowl(f, 568, 355);
    expectAt(s->springStove, stove, "the stove");
    p.tap(fullplay::inParent(stove, s->springStove->getContentSize(), f.m, {169, 40}));
    ASSERT_EQ(p.step(), Chicken::kCloseUpKnob) << "the knob on the stove";
    ASSERT_TRUE(p.open(Chicken::kCloseUpKnob, 0));
    expectAt(s->springStoveBT1_B, bowl(f, 568, 320), "the close-up knob");
    p.tap(bowl(f, 568, 320));
    EXPECT_EQ(p.step(), Chicken::kBusy) << "the close-up knob turns";

    // Oil: the pan comes in and the bottle follows after 1 s, for 1 s.
    ASSERT_TRUE(p.open(Chicken::kOil, 2.0));
    expectAt(s->springPan2, bowl(f, 564, 359), "the pan on the stove");
    const Vec2 bottle = bowl(f, 987, 278);
    expectAt(s->oil_B, bottle, "the oil bottle");
    EXPECT_TRUE(pourIntoThePan(p, Chicken::kOil, bottle, {0, 0})) << "the bottle over the pan pours";
    EXPECT_EQ(p.step(), Chicken::kBusy);
    expectAt(s->oil_B, bowl(f, 690, f.wide({1536, 1024, 768}) ? 460 : 480), "the bottle's pouring pose");

    // The meat plate slides in for 1 s; tipped into the pan, the plate leaves
    // and the spoon comes, answering once it has arrived.
    pourRow(p, {Chicken::kMeat, &Chicken::szechunDeish, {950, 250}, {-50, 35}, 1.0, {700, 535}, Chicken::kMeatTipped});
    ASSERT_TRUE(p.open(Chicken::kMeatSpoon, 2.5));
    const Vec2 spoon = bowl(f, 950, 225);
    expectAt(s->useTool1_C, spoon, "the stirring spoon");
    stir(p, spoon, Chicken::kMeatStirring);

    const PanRow seasonings[] = {
        {Chicken::kGarlic, &Chicken::szechunBowlSoup1_E, {970, 300}, {-50, 35}, 1.0, {700, 535}, Chicken::kBusy},
        {Chicken::kSoySauce, &Chicken::szechunBowlSoup1, {970, 300}, {-50, 35}, 1.5, {690, 545}, Chicken::kBusy},
        {Chicken::kChilliSauce, &Chicken::szechunBowlSoup1_B, {970, 300}, {-50, 35}, 1.5, {690, 545}, Chicken::kBusy},
        {Chicken::kSalt, &Chicken::salt_B, {970, 300}, {0, 0}, 1.5, {685, 560}, Chicken::kBusy},
    };
    for (const PanRow& row : seasonings) pourRow(p, row);

    // Chilli powder: the spoon is tapped, dipped into the paprika bowl, and,
    // touch back 0.35 s later, carried over the pan.
    ASSERT_TRUE(p.open(Chicken::kPaprikaSpoon, 1.5));
    const Vec2 paprika = bowl(f, 970, 300);
    expectAt(s->hotDogOilSpoon1, paprika, "the paprika spoon");
    expectAt(s->szechunBowlSoup1_C, paprika, "the paprika bowl");
    p.down(paprika);
    EXPECT_EQ(p.step(), Chicken::kPaprikaBowl) << "the tap takes the spoon";
    EXPECT_TRUE(p.moveTo(bowl(f, 970, 302) + f.off(120, 70), p.at(Chicken::kPaprikaPour))) << "dipped into the bowl";
    p.up();
    expectAt(s->hotDogOilSpoon1, p.finger() + f.off(-70, -45), "the spoon is held beside the finger");
    ASSERT_TRUE(p.open(Chicken::kPaprikaPour, 0.35));
    p.down(p.finger());
    EXPECT_TRUE(p.moveTo(bowl(f, 567, 550) + f.off(120, 70), p.at(Chicken::kPaprikaPoured))) << "poured over the pan";
    p.up();
    expectAt(s->hotDogOilSpoon1, bowl(f, 675, 550), "the spoon's pouring pose");

    pourRow(p,
            {Chicken::kSpringOnion, &Chicken::szechunBowlSoup1_D, {970, 300}, {-50, 35}, 1.0, {700, 535}, Chicken::kBusy});
    // The onion bowl waits 1 s, slides 1.5 s, and touch comes back as it arrives.
    pourRow(p, {Chicken::kOnion, &Chicken::szechunBowlSoup1_F, {970, 300}, {-50, 35}, 2.5, {700, 535},
                Chicken::kOnionTipped});

    // Water: the cup comes after 0.5 s, for 1 s; one tap pours it.
    ASSERT_TRUE(p.open(Chicken::kWater, 1.5));
    const Vec2 cup = f.G(930, 255);
    expectAt(s->cup20, cup, "the water cup");
    p.tap(cup);
    EXPECT_EQ(p.step(), Chicken::kBusy) << "the cup pours";

    // The spatula comes after 0.5 s, for 1 s; the masala stirred, the salt's
    // 6 s fade ends the stirring and the spatula's 1 s exit brings the ladle.
    ASSERT_TRUE(p.open(Chicken::kSpatula, 1.5, 15));
    expectAt(s->useTool1_C, spoon, "the spatula");
    const double contact = stir(p, spoon, Chicken::kMasalaStirring);
    ASSERT_TRUE(p.steps.reach(Chicken::kLadle1, 10));
    EXPECT_NEAR(p.steps.lastTimeOf(Chicken::kLadle1) - contact, 7.0, 0.1)
        << "the salt's fade started at the first contact ends the stirring 6 s on, however long the child stirs";

    // Three ladlefuls from the pan onto the dish. The ladle slides in for 1 s
    // first; after that every step answers at once.
    const Vec2 ladleRest = bowl(f, 1000, 360), ladleFull = bowl(f, 645, 420);
    struct Spoonful { int scoop, pour; };
    const Spoonful spoonfuls[] = {{Chicken::kLadle1, Chicken::kLadle1Pour},
                                  {Chicken::kLadle2, Chicken::kLadle2Pour},
                                  {Chicken::kLadle3, Chicken::kLadle3Pour}};
    for (const Spoonful& k : spoonfuls) {
        const int scoop = k.scoop;
        SCOPED_TRACE("ladle step " + std::to_string(scoop));
        ASSERT_TRUE(p.open(scoop, scoop == Chicken::kLadle1 ? 1.0 : 0));
        expectAt(s->useTool1_B, ladleRest, "the ladle");
        p.down(ladleRest);
        EXPECT_EQ(s->dragItem, scoop) << "the tap takes the ladle as soon as the step is set";
        EXPECT_TRUE(p.moveTo(bowl(f, 550, 390) + f.off(100, 90), p.at(k.pour))) << "filled in the pan";
        p.up();
        expectAt(s->useTool1_B, ladleFull, "the full ladle");
        ASSERT_TRUE(p.open(k.pour, 0));
        p.down(ladleFull);
        EXPECT_EQ(s->dragItem, k.pour);
        EXPECT_TRUE(p.moveTo(bowl(f, 990, 260) + f.off(100, 90), p.leaves(k.pour))) << "emptied over the dish";
        p.up();
        EXPECT_EQ(p.step(), Chicken::kBusy);
        expectAt(s->useTool1_B, ladleRest, "the ladle's pouring pose");
    }
}

void serveTheChicken(fullplay::Play<Chicken>& p) {
    Chicken* s = p.s;
    const Frame& f = p.f;
    // The closing cover: 4 s of clearing, 5 s of cover; then the serving row,
    // whose first page of soups takes 0.7 s to grow in.
    ASSERT_TRUE(p.open(Chicken::kServing, 0.7, 15));
    EXPECT_NEAR(p.between(Chicken::kCleared, Chicken::kServing), 9.0, 0.1);
    EXPECT_EQ(SoupNext, 1);
    const bool tablet = f.wide({768, 1024, 1536, 2048}) || f.high({768, 1024, 1536, 2048});
    const float row = tablet ? 692 : 567, icons = tablet ? 684 : 559;
    const Vec2 soups = bowl(f, 176, row), spoons = bowl(f, 961, row), firstIcon = bowl(f, 404, icons);
    expectAt(s->soupICon, soups, "the soups button");
    const double pageAsked = p.now();
    p.tap(soups);
    ASSERT_TRUE(p.touchBack(pageAsked, 0.7, "the soups page"));  // the page grows in again
    ASSERT_TRUE(s->iconSoup[0]->isVisible());
    expectAt(s->iconSoup[0], firstIcon, "the first soup");
    p.tap(firstIcon);
    EXPECT_EQ(s->soupChosen, 1);
    expectAt(s->spoonICon, spoons, "the spoons button");
    p.tap(spoons);
    ASSERT_TRUE(s->iconSpoon[0]->isVisible());
    expectAt(s->iconSpoon[0], firstIcon, "the first spoon");
    p.tap(firstIcon);
    EXPECT_EQ(s->spoonChosen, 1);
    ASSERT_TRUE(s->btNextScreen_C->isVisible()) << "both chosen, the next button shows";
    const Vec2 next = bowl(f, 1060, 320);
    expectAt(s->btNextScreen_C, next, "the next button");
    p.tap(next);
    EXPECT_EQ(p.step(), Chicken::kEating);
}

// The 21 bite spots over the dish, in the order the bite tests them.
const Vec2 kBites[Chicken::kEatSpots] = {
    {611, 296}, {659, 306}, {729, 308}, {791, 296}, {839, 274}, {863, 248}, {859, 202},
    {833, 176}, {785, 156}, {723, 142}, {671, 146}, {607, 156}, {550, 192}, {538, 240},
    {571, 272}, {621, 216}, {789, 232}, {687, 238}, {721, 250}, {701, 204}, {743, 200},
};

// One meal: a bite on every spot (each tap at the spot, kept on the dish),
// four sips of soup, and the eat-again button that comes in for 2.7 s.
void eat(fullplay::Play<Chicken>& p, double opens) {
    Chicken* s = p.s;
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(Chicken::kEating, opens));
    const Vec2 dish = bowl(f, 700, 225);
    expectAt(s->szechunDish11, dish, "the dish");
    std::vector<Vec2> spots;
    for (Vec2 b : kBites) spots.push_back(bowl(f, b.x, b.y));
    p.biteEverySpot(s->szechunDish11, dish, 0.7f * f.m, spots, [s](int i) { return s->eatSpot[i]; },
                    fullplay::Play<Chicken>::Bites::OneABite);
    ASSERT_EQ(p.step(), Chicken::kSipping) << "the dish is eaten";
    EXPECT_TRUE(s->hand_B->isVisible()) << "the hand points at the soup";
    const Vec2 soup = bowl(f, 370, 250);
    expectAt(s->szechunBowlSoup1_G, soup, "the soup bowl");
    for (int sip = 1; sip <= 4; ++sip) {
        EXPECT_EQ(s->sipCount, sip);
        const double sipped = p.now();
        p.tap(soup);
        if (sip < 4) {
            ASSERT_TRUE(p.touchBack(sipped, 0.2, "sip " + std::to_string(sip)));  // each sip keeps touch off 0.2 s
        }
    }
    EXPECT_EQ(s->sipCount, 111);
    ASSERT_TRUE(p.open(Chicken::kEaten, 2.7));
    EXPECT_FALSE(s->hand_B->isVisible());
}

class SzechwanIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(SzechwanIndependentPlay, FromThePickerThroughBothScenesToEatingAgainAndBack) {
    test::Harness h(GetParam());
    const Frame f(h.window());
    Bowl* seasoning = fullplay::enterFromPicker<Bowl>(h, kSzechwanPage);
    ASSERT_NE(seasoning, nullptr);
    seasonTheChicken(h, seasoning);
    if (HasFatalFailure()) return;
    Chicken* chicken = h.layerAs<Chicken>();
    ASSERT_NE(chicken, nullptr);
    fullplay::Play<Chicken> p(h, chicken);
    const size_t interstitials = h.countHostCalls("IntertialCall");
    cookTheChicken(p);
    if (HasFatalFailure()) return;
    serveTheChicken(p);
    if (HasFatalFailure()) return;
    // The "Tap to Eat..." pop-up takes 4.4 s; the drop-down it opens keeps
    // touch off 1.2 s more.
    eat(p, 4.4 + 1.2);
    if (HasFatalFailure()) return;
    p.eatAgain(chicken->btEatAgain, f.G(700, 370), Chicken::kEating);
    eat(p, 1.2);  // the drop-down opens again
    if (HasFatalFailure()) return;
    EXPECT_EQ(h.countHostCalls("IntertialCall"), interstitials)
        << "the chilli chicken's covers ask for no interstitial";
    p.backToPicker(kSzechwanPage, true);
}

INSTANTIATE_TEST_SUITE_P(Windows, SzechwanIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
