// The spring roll played by touch from the recipe picker to eating, eating
// again and leaving by the drop-down's back button, on four windows: dough,
// wrapper, vegetables, sauces, filling, rolling up, frying. Every touch lands
// where the child sees the object, worked out from its design point and its
// placement rule, and comes as soon as the step takes it: at once where the
// step answers at once, else when its object has arrived or touch comes back.
#include <gtest/gtest.h>

#include "play/fullplay.h"
#include "scenes/springroll/spring_roll.h"

namespace {

using fullplay::expectAt;
using play::Frame;
using wok::Vec2;
using Roll = SpringRoll;
using Play = fullplay::Play<Roll>;

// The spring roll's bowl points: the bowl variant lifted on windows 1024 or 2048 wide or 768 or 1536 high.
Vec2 bowl(const Frame& f, float x, float y) { return f.bowlLiftWidthOrHeight(x, y); }

constexpr int kSpringRollPage = 1;

// The shelf, the next button, the flour and water, the kneading and the
// second next button.
void mixTheDough(Play& p) {
    Roll* s = p.s;
    const Frame& f = p.f;
    // The shelf slides in, touch off until the garam masala bowl is in (1.9 s);
    // the next button shows at 2.5 s.
    ASSERT_TRUE(p.open(Roll::kShelf, 2.5, 2));
    const struct {
        wok::Sprite* Roll::*bowl;
        Vec2 at;
    } shelf[] = {
        {&Roll::pastaBowlChatMasala, {150, 400}}, {&Roll::hotDogBowl111_E, {150, 180}},
        {&Roll::hotDogBowl111_F, {375, 250}},     {&Roll::hotDogBowl111_C, {375, 460}},
        {&Roll::hotDogBowl111_G, {570, 150}},     {&Roll::hotDogBowl111, {570, 360}},
    };
    for (const auto& item : shelf) expectAt(s->*item.bowl, f.G(item.at.x, item.at.y), "on the shelf");
    const Vec2 next = f.G(1095, 200);
    ASSERT_TRUE(s->btNextScreen->isVisible());
    expectAt(s->btNextScreen, next, "the next button");
    p.tap(next);
    ASSERT_EQ(p.step(), Roll::kDoughPopUp) << "the next button clears the shelf";

    // The shelf leaves (0.9 s), the pop-up runs 3 s to its follow-up, the
    // mixing bowl comes in 0.7 s and the flour is set at 111, in for 0.7 s.
    ASSERT_TRUE(p.open(Roll::kFlour, 0.7, 8));
    EXPECT_NEAR(p.between(Roll::kDoughPopUp, Roll::kFlour), 0.9 + 3 + 0.7, 0.1);
    expectAt(s->springRollMixFlourBowl, bowl(f, 550, 300), "the mixing bowl");
    const Vec2 flour = f.G(950, 360);
    expectAt(s->pastaBowlChatMasala, flour, "the flour");
    EXPECT_TRUE(p.carry(flour, f.aim(bowl(f, 590, 465), {0, 40}), p.leaves(Roll::kFlour))) << "the flour over the bowl pours";
    EXPECT_EQ(p.step(), Roll::kBusy);
    expectAt(s->pastaBowlChatMasala, bowl(f, 720, 490), "the flour's pouring pose");

    // Water: the cup comes in 0.9 s; one tap pours it.
    ASSERT_TRUE(p.open(Roll::kWaterCup, 0.9, 8));
    const Vec2 cup = f.G(930, 255);
    expectAt(s->cup20, cup, "the water cup");
    p.tap(cup);
    EXPECT_EQ(p.step(), Roll::kBusy) << "the cup pours";

    // The spoon comes in 0.9 s; over the bowl it kneads, and the mixing ends
    // 0.6 + 2 s after the first contact, the spoon's 3 s exit bringing the next button.
    ASSERT_TRUE(p.open(Roll::kKnead, 0.9, 8));
    const Vec2 spoon = bowl(f, 930, 360);
    expectAt(s->useTool1, spoon, "the mixing spoon");
    p.down(spoon);
    EXPECT_EQ(s->dragItem, 112);
    ASSERT_TRUE(p.moveTo(f.aim(bowl(f, 558, 360), {-40, -100}), [&] { return s->springRollMix1->getTag() == 4; }))
        << "the spoon reaches the dough";
    const double contact = p.now();
    p.circle(p.finger(), 20, 0.5);
    ASSERT_TRUE(p.open(Roll::kDoughNext, 2 * fullplay::kFrame, 8));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kDoughNext) - contact, 0.6 + 2 + 3, 0.1);
    const Vec2 next2 = f.G(1095, 200);
    ASSERT_TRUE(s->btNextScreen_B->isVisible());
    expectAt(s->btNextScreen_B, next2, "the second next button");
    p.tap(next2);
}

// The dough on the board, two strokes of the pin, the sheet onto its plate,
// the stove lit, the sheet cooked on the griddle and back onto the plate.
void makeTheWrapper(Play& p) {
    Roll* s = p.s;
    const Frame& f = p.f;
    // The mixing bowl moves aside (1 s), then board and pin come in (0.7 s);
    // the dough answers at once.
    ASSERT_TRUE(p.open(Roll::kDoughOnBoard, 0, 3));
    const double boardCalled = p.steps.lastTimeOf(Roll::kDoughOnBoard);
    const Vec2 dough = bowl(f, 970, 460);
    expectAt(s->springRollMix1, dough, "the dough in the bowl set aside");
    EXPECT_TRUE(p.carry(dough, bowl(f, 569, 282), p.at(Roll::kFirstStroke))) << "the dough onto the board";

    ASSERT_TRUE(p.open(Roll::kFirstStroke, 0));
    p.waitUntilTime(boardCalled + 0.7 + fullplay::kTouchFrames * fullplay::kFrame);
    const Vec2 board = bowl(f, 575, 280), pin = bowl(f, 175, 300);
    expectAt(s->rollingBord, board, "the board");
    EXPECT_TRUE(s->rollingBord->isVisible()) << "the board comes in";
    expectAt(s->rollingFlour1, bowl(f, 567, 286), "the dough on the board");
    expectAt(s->rorring01, pin, "the rolling pin");
    p.down(pin);
    EXPECT_EQ(s->dragItem, 115);
    EXPECT_TRUE(p.moveTo(bowl(f, 569, 282), p.leaves(Roll::kFirstStroke))) << "the pin reaches the board";
    expectAt(s->rorring01, bowl(f, 567, 286), "the pin held on the board");
    p.up();
    // The second stroke follows 0.1 s after the finger lifts; the sheet is
    // rolled 1 s apart in three pictures and taken away 1 s later.
    const double lifted = p.now();
    ASSERT_TRUE(p.open(Roll::kSecondStroke, 0));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kSecondStroke) - lifted, 0.1, 0.05);
    p.down(bowl(f, 567, 286));
    EXPECT_TRUE(p.moveTo(bowl(f, 567, 330), [&] { return s->rollingFlour1->getTag() == 4; }, 0.3))
        << "the second stroke";
    const double rolled = p.now();
    p.moveTo(bowl(f, 567, 250), [] { return false; }, 0.3);
    p.up();
    ASSERT_TRUE(p.open(Roll::kSheetToPlate, 0, 6));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kSheetToPlate) - rolled, 4.0, 0.1);

    // The sheet onto the plate (which comes in 1 s), the stove in after 0.5 s for 1 s.
    const Vec2 sheet = bowl(f, 567, 286), plate = bowl(f, 990, 490);
    EXPECT_TRUE(p.carry(sheet, plate, p.at(Roll::kWrapperKnob), 1.0)) << "the sheet onto the plate";
    ASSERT_TRUE(p.open(Roll::kWrapperKnob, 1.5));
    expectAt(s->chapatiDish, plate, "the plate");
    const Vec2 stove = bowl(f, 518, 355);
    expectAt(s->springStove, stove, "the stove");
    p.tap(fullplay::inParent(stove, s->springStove->getContentSize(), f.m, {169, 40}));
    ASSERT_EQ(p.step(), Roll::kWrapperCloseUpKnob) << "the knob on the stove";
    expectAt(s->springStoveBT1_B, bowl(f, 518, 320), "the close-up knob");
    p.tap(bowl(f, 518, 320));
    EXPECT_EQ(p.step(), Roll::kBusy) << "the close-up knob turns";

    // The griddle comes in 1 s; the sheet answers at once, cooks 2.5 s, and goes back.
    ASSERT_TRUE(p.open(Roll::kSheetOnGriddle, 0, 4));
    EXPECT_TRUE(p.carry(plate, bowl(f, 516, 377), p.leaves(Roll::kSheetOnGriddle), 1.0)) << "the sheet onto the griddle";
    const double laid = p.now() - fullplay::kFrame;  // the finger lifted a frame after the drop
    ASSERT_TRUE(p.open(Roll::kWrapperOffGriddle, 0, 4));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kWrapperOffGriddle) - laid, 2.5, 0.05);
    expectAt(s->springPan2, bowl(f, 410, 379), "the griddle");
    expectAt(s->rollingFlour1, bowl(f, 516, 377), "the cooking sheet");
    EXPECT_TRUE(p.carry(bowl(f, 516, 377), plate, p.at(Roll::kOilPopUp))) << "the wrapper back onto the plate";
}

struct PanRow {
    int step;
    wok::Sprite* Roll::*item;  // the sprite the touch takes
    Vec2 waiting;              // bowl point where it comes to rest
    Vec2 probe;
    double opens;  // after the step is set
    Vec2 dropAt;   // bowl point of the pouring pose
    int next;
};

void pourRow(Play& p, const PanRow& row) {
    SCOPED_TRACE("pan step " + std::to_string(row.step));
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(row.step, row.opens, 12));
    const Vec2 waiting = bowl(f, row.waiting.x, row.waiting.y);
    expectAt(p.s->*row.item, waiting, "waits beside the pan");
    p.down(waiting);
    EXPECT_EQ(p.s->dragItem, row.step) << "the touch takes it";
    EXPECT_TRUE(p.moveTo(f.aim(bowl(f, 567, 550), row.probe), p.leaves(row.step))) << "over the pan, it pours";
    p.up();
    EXPECT_EQ(p.step(), row.next);
    expectAt(p.s->*row.item, bowl(f, row.dropAt.x, row.dropAt.y), "the pouring pose");
}

// Takes the stirring spoon at `spoon` and stirs in the pan for a second;
// returns when it first reached the pan.
double stir(Play& p, Vec2 spoon, int stirring) {
    Roll* s = p.s;
    p.down(spoon);
    EXPECT_EQ(p.step(), stirring) << "the tap takes the spoon";
    EXPECT_TRUE(p.moveTo(p.f.aim(bowl(p.f, 450, 300), {-100, -90}), [&] { return s->dummy11_B->getTag() == 4; }))
        << "the spoon reaches the pan";
    const double contact = p.now();
    p.circle(p.finger(), 20, 1.0);
    return contact;
}

// The stove lit again, oil, four vegetables, stirring, sauces, seasoning and
// the last stir.
void fryTheFilling(Play& p) {
    Roll* s = p.s;
    const Frame& f = p.f;
    // The wrapper leaves (1.65 s) into the pop-up, whose follow-up 2 s in
    // brings the stove: 0.5 s wait, 1.2 s slide.
    ASSERT_TRUE(p.open(Roll::kPanKnob, 1.7, 8));
    EXPECT_NEAR(p.between(Roll::kOilPopUp, Roll::kPanKnob), 0.7 + 0.95 + 2, 0.1);
    const Vec2 stove = bowl(f, 568, 355);
    expectAt(s->springStove, stove, "the stove");
    p.tap(fullplay::inParent(stove, s->springStove->getContentSize(), f.m, {169, 40}));
    ASSERT_EQ(p.step(), Roll::kPanCloseUpKnob) << "the knob on the stove";
    expectAt(s->springStoveBT1_B, bowl(f, 568, 320), "the close-up knob");
    p.tap(bowl(f, 568, 320));
    EXPECT_EQ(p.step(), Roll::kBusy) << "the close-up knob turns";

    // Oil: the bottle waits 1 s and slides 1 s.
    ASSERT_TRUE(p.open(Roll::kOil, 2.0, 4));
    expectAt(s->springPan2, bowl(f, 564, 359), "the pan");
    pourRow(p, {Roll::kOil, &Roll::oil_B, {987, 278}, {0, 50}, 2.0, {690, f.wide({1536, 1024, 768}) ? 460.f : 480.f},
                Roll::kBusy});

    // The vegetable bowls, each in for 0.8 or 0.9 s.
    const PanRow vegetables[] = {
        {Roll::kCabbage, &Roll::hotDogBowl111_G, {950, 225}, {-50, 35}, 0.8, {700, 535}, Roll::kCabbageIn},
        {Roll::kCarrot, &Roll::hotDogBowl111_H, {950, 225}, {-50, 35}, 0.9, {700, 535}, Roll::kCarrotIn},
        {Roll::kChilli, &Roll::hotDogBowl111_E, {950, 225}, {-50, 35}, 0.9, {700, 535}, Roll::kChilliIn},
        {Roll::kOnion, &Roll::hotDogBowl111_F, {950, 225}, {-50, 35}, 0.9, {700, 535}, Roll::kOnionIn},
    };
    for (const PanRow& row : vegetables) pourRow(p, row);

    // The spoon comes in 0.9 s; the frying stages follow the first contact
    // 1.5, 2.5, 3.5 and 4.5 s on, the last setting the sauce step, whose
    // bottle slides in 1.4 s later for 1 s.
    ASSERT_TRUE(p.open(Roll::kStirSpoon, 0.9, 8));
    const Vec2 spoon = bowl(f, 950, 225);
    expectAt(s->useTool1_C, spoon, "the stirring spoon");
    const double contact = stir(p, spoon, Roll::kStirVegetables);
    ASSERT_TRUE(p.steps.reach(Roll::kSauce, 8));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kSauce) - contact, 4.5, 0.1);

    pourRow(p, {Roll::kSauce, &Roll::hotDogBowl111_D, {950, 325}, {0, 75}, 1.4 + 1.0, {743, 421}, Roll::kBusy});
    pourRow(p, {Roll::kSoySauce, &Roll::hotDogBowl111_B, {950, 325}, {0, 80}, 1.0, {755, 450}, Roll::kBusy});

    // The garam masala spoon (anchored near its top right) slides in 1 s.
    ASSERT_TRUE(p.open(Roll::kGaramMasala, 1.0, 6));
    const Vec2 spoonAt = bowl(f, 1103, 318);
    expectAt(s->spoon1, spoonAt, "the measuring spoon");
    expectAt(s->hotDogBowl111, bowl(f, 950, 225), "the garam masala bowl");
    const Vec2 spoonMiddle = fullplay::boxMiddle(s->spoon1, spoonAt, {0.9f, 0.9f}, 0.7f * f.m);
    p.down(spoonMiddle);
    EXPECT_EQ(s->dragItem, 62);
    EXPECT_TRUE(p.moveTo(f.aim(bowl(f, 567, 550), {-200, -60}), p.leaves(Roll::kGaramMasala))) << "the spice over the pan";
    p.up();
    expectAt(s->spoon1, bowl(f, 817, 571), "the spoon's pouring pose");

    pourRow(p, {Roll::kSalt, &Roll::salt, {950, 260}, {0, 0}, 1.5, {685, 560}, Roll::kBusy});

    // The spoon again after 0.5 s, for 1 s; the masala's first stir ends the
    // stirring 4.5 s on, and the spoon's 1 s exit brings the filling bowl.
    ASSERT_TRUE(p.open(Roll::kStirSpoonAgain, 1.5, 8));
    const Vec2 spoon2 = bowl(f, 950, 325);
    expectAt(s->useTool1_C, spoon2, "the stirring spoon");
    const double masala = stir(p, spoon2, Roll::kStirMasala);
    ASSERT_TRUE(p.steps.reach(Roll::kFill1, 10));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kFill1) - masala, 4.5 + 1, 0.1)
        << "the stir's first call-back ends the stirring, however long the child stirs";
}

// Three ladlefuls from the pan into the filling bowl.
void ladleTheFilling(Play& p) {
    Roll* s = p.s;
    const Frame& f = p.f;
    const Vec2 rest = bowl(f, 1000, 360), full = bowl(f, 645, 420);
    const float panScales[] = {0.8f, 0.6f, 0.f};
    const Roll::Step scoops[3] = {Roll::kFill1, Roll::kFill2, Roll::kFill3};
    const Roll::Step puts[3] = {Roll::kPut1, Roll::kPut2, Roll::kPut3};
    for (int k = 0; k < 3; ++k) {
        const int scoop = scoops[k], put = puts[k];
        SCOPED_TRACE("ladle step " + std::to_string(scoop));
        ASSERT_TRUE(p.open(scoop, k == 0 ? 1.0 : 0));
        if (k == 0) expectAt(s->cmpltMasalBowl, bowl(f, 990, 260), "the filling bowl");
        if (k > 0) {
            EXPECT_NEAR(s->springPan2Oil1->getScale(), panScales[k - 1] * f.m, 0.01) << "the filling left in the pan";
        }
        expectAt(s->useTool1_B, rest, "the ladle");
        p.down(rest);
        EXPECT_EQ(s->dragItem, scoop) << "the ladle answers as soon as the step is set";
        EXPECT_TRUE(p.moveTo(f.aim(bowl(f, 550, 390), {-100, -90}), p.at(put))) << "filled in the pan";
        p.up();
        expectAt(s->useTool1_B, full, "the full ladle");
        ASSERT_TRUE(p.open(put, 0));
        p.down(full);
        EXPECT_EQ(s->dragItem, put);
        EXPECT_TRUE(p.moveTo(f.aim(bowl(f, 990, 260), {-100, -90}), p.leaves(put))) << "emptied into the bowl";
        p.up();
        EXPECT_EQ(p.step(), Roll::kBusy);
        expectAt(s->useTool1_B, rest, "the ladle's pouring pose");
    }
}

// Under the loading cover the table is cleared; the wrapper comes onto the
// cloth, takes two spoonfuls, is rolled up in five taps and fried.
void rollAndFry(Play& p) {
    Roll* s = p.s;
    const Frame& f = p.f;
    // 2.45 s of clearing and 5 s of cover; plate and wrapper wait 0.85 s and slide 0.95 s.
    ASSERT_TRUE(p.open(Roll::kWrapperOnCloth, 0.85 + 0.95, 12));
    EXPECT_NEAR(p.between(Roll::kFillingDone, Roll::kWrapperOnCloth), 2.45 + 5, 0.1);
    EXPECT_FALSE(s->loddigBg->isVisible());
    const Vec2 plate = bowl(f, 990, 490);
    expectAt(s->rollingFlour1, plate, "the wrapper on its plate");
    expectAt(s->springCloth, bowl(f, 536, 353), "the cloth");
    EXPECT_TRUE(p.carry(plate, bowl(f, 525, 360), p.leaves(Roll::kWrapperOnCloth))) << "the wrapper onto the cloth";

    // The spoon and bowl come back (1 s wait, 0.8 s slide); each spoonful answers at once.
    const Vec2 rest = bowl(f, 1000, 360);
    for (int spoonful : {Roll::kSpoonful1, Roll::kSpoonful2}) {
        SCOPED_TRACE("spoonful step " + std::to_string(spoonful));
        ASSERT_TRUE(p.open(spoonful, 0, 4));
        expectAt(s->useTool1_B, rest, "the ladle");
        p.down(rest);
        EXPECT_EQ(s->dragItem, spoonful);
        EXPECT_TRUE(p.moveTo(f.aim(bowl(f, 525, 360), {-100, -90}), p.leaves(spoonful))) << "onto the wrapper";
        p.up();
        expectAt(s->useTool1_B, bowl(f, 645, 420), "the ladle over the wrapper");
    }

    // Five taps roll the wrapper up, each answering at once.
    const Vec2 wrapper = bowl(f, 520, 355);
    for (int roll : {Roll::kRoll1, Roll::kRoll2, Roll::kRoll3, Roll::kRoll4, Roll::kRoll5}) {
        ASSERT_TRUE(p.open(roll, 0, 4)) << "rolling tap " << roll;
        expectAt(s->springOnPan_B, wrapper, "the wrapper");
        p.tap(wrapper);  // the next roll picture, and at once the next tap
    }

    // 1.5 s later the frying stove comes in (0.5 s wait, 1 s slide), the rolls
    // on their dish 0.7 s after it.
    ASSERT_TRUE(p.open(Roll::kRollsToPan, 0.7, 6));
    EXPECT_NEAR(p.between(Roll::kRolled, Roll::kRollsToPan), 1.5 + 1.5, 0.1);
    expectAt(s->springPan2Oil1, bowl(f, 514, 361), "the frying pan");
    const Vec2 rolls = bowl(f, 960, 355);
    expectAt(s->springOnPan_B, rolls, "the rolls on their dish");
    p.down(rolls);
    EXPECT_EQ(s->dragItem, 75);
    EXPECT_TRUE(p.moveTo(bowl(f, 514, 361), [&] { return s->dragItem == 0; })) << "the rolls into the pan";
    p.up();
    const double frying = p.now() - fullplay::kFrame;
    // 0.8 s to the first frying picture, 4 s to the second, 5 s to the end,
    // 1 s to the frying tool, which slides in 0.7 s. Nothing gives touch back
    // before then; the tool's arrival does.
    ASSERT_TRUE(p.open(Roll::kFryingTool, 0.7, 14));
    EXPECT_NEAR(p.steps.lastTimeOf(Roll::kFryingTool) - frying, 0.8 + 4 + 5 + 1, 0.1);
    const Vec2 tool = bowl(f, 188, 216);
    expectAt(s->springTool1, tool, "the frying tool");
    EXPECT_TRUE(p.carry(tool, bowl(f, 520, 355), p.at(Roll::kServe))) << "the tool onto the rolls";
    // The tool waits 0.5 s at the rolls, then the tap lifts them out.
    ASSERT_TRUE(p.open(Roll::kServe, 0.5));
    const Vec2 held = bowl(f, 639, 365);
    expectAt(s->springTool1, held, "the tool at the rolls");
    p.tap(held);
    EXPECT_EQ(p.step(), Roll::kBusy);
}

// The 21 bite spots over the rolls, in the order the bite tests them.
const Vec2 kBites[21] = {
    {404, 330}, {476, 377}, {486, 319}, {554, 385}, {558, 331}, {625, 383}, {629, 333},
    {705, 391}, {697, 331}, {406, 379}, {374, 330}, {767, 385}, {771, 335}, {452, 421},
    {528, 421}, {607, 421}, {693, 421}, {452, 286}, {528, 286}, {607, 286}, {693, 286},
};

// One meal: a bite on every spot (each tap at the spot, kept on the rolls),
// then the eat-again button, in 1.7 s.
void eat(Play& p, double opens) {
    Roll* s = p.s;
    const Frame& f = p.f;
    ASSERT_TRUE(p.open(Roll::kEating, opens, 20));
    const Vec2 rolls = bowl(f, 568, 355);
    expectAt(s->springOnPan_B, rolls, "the rolls on the dish");
    expectAt(s->springDish, bowl(f, 568, 345), "the dish");
    std::vector<Vec2> spots;
    for (Vec2 b : kBites) spots.push_back(bowl(f, b.x, b.y));
    p.biteEverySpot(s->springOnPan_B, rolls, f.m, spots, [s](int i) { return s->eatSpots[i]; },
                    fullplay::Play<Roll>::Bites::OneABite);
    ASSERT_EQ(p.step(), Roll::kEaten) << "the rolls are eaten";
    ASSERT_TRUE(p.open(Roll::kEaten, 1.7));
}

class SpringRollIndependentPlay : public ::testing::TestWithParam<wok::Size> {};

TEST_P(SpringRollIndependentPlay, FromThePickerToEatingAgainAndBack) {
    test::Harness h(GetParam());
    // The rolls come to the dish in 0.7 s and the "Tap to Eat..." pop-up takes
    // 3.4 s; eating again opens the drop-down, touch off for its 1.2 s. No
    // interstitial is asked for before the back button.
    fullplay::playCourse<Roll>(
        h, {kSpringRollPage, {mixTheDough, makeTheWrapper, fryTheFilling, ladleTheFilling, rollAndFry}, eat, 0.7 + 3.4,
            1.2, {568, 370}, Roll::kEating, 0, true});
}

INSTANTIATE_TEST_SUITE_P(Windows, SpringRollIndependentPlay, fullplay::windows(), recipe_play::sizeName);

}  // namespace
