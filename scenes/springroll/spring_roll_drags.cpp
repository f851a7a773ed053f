// SpringRoll drags: the chain of drag rules the moving finger runs, one rule
// per object and step, from the flour to the frying tool.
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/springroll/spring_roll_layout.h"

using namespace wok;
using namespace recipe::steps;
using namespace springroll;
namespace pan = recipe::pan;

namespace {

// Probe offsets of the drag rules (design units, times scaleMin).
constexpr Vec2 kFlourOffset{0, 40}, kKneadOffset{-40, -100}, kOilOffset{0, 50}, kBowlOffset{-50, 35};
constexpr Vec2 kStirOffset{-100, -90}, kSauceOffset{0, 75}, kSoyOffset{0, 80}, kSpiceOffset{-200, -60};
constexpr Vec2 kNone{0, 0};

// Neighbouring pictures alternate before the run moves on, so the dough looks worked to and fro.
// KneadDough plays the 20 frames at 0.15 s each, 3 s in all.
const std::vector<std::string> kKneadFrames = {
    "Spring_roll_Mix_2.png", "Spring_roll_Mix_3.png", "Spring_roll_Mix_2.png", "Spring_roll_Mix_3.png",
    "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png", "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png",
    "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png", "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png",
    "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png", "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png",
    "Spring_roll_Mix_7.png", "Spring_roll_Mix_8.png", "Spring_roll_Mix_7.png", "Spring_roll_Mix_8.png"};

// The three spoonfuls: filled in the pan (the filling left there), then put in the bowl.
struct Spoonful {
    // FillSpoon runs when dragItem equals fill and moves stepIndex on to put; PutSpoonful runs
    // when dragItem equals put. One row so serves both halves of a spoonful.
    SpringRoll::Step fill, put;
    // Falls row by row, 0.8, 0.6, 0, so the filling left in the pan shrinks with each spoonful and
    // the third one empties it.
    float panScale;  // times scaleMin, once filled
    // Seconds from the drop on the dish to the putOnDish call. At 0.5 or 0.6 it is no shorter than
    // the 0.5 s tilt of the spoon in PutSpoonful.
    float putAfter;
    void (SpringRoll::*putOnDish)(float);
    // Scheduler key of the delayed call. Each row needs its own, because the scheduler tells
    // callbacks of the same target apart by key.
    const char* key;
};
const Spoonful kSpoonfuls[] = {
    {SpringRoll::kFill1, SpringRoll::kPut1, 0.8f, 0.5f, &SpringRoll::Masalo_Put_on_Dish, "Masalo_Put_on_Dish"},
    {SpringRoll::kFill2, SpringRoll::kPut2, 0.6f, 0.6f, &SpringRoll::Masalo_Put_on_Dish_2, "Masalo_Put_on_Dish_2"},
    {SpringRoll::kFill3, SpringRoll::kPut3, 0.0f, 0.6f, &SpringRoll::Masalo_Put_on_Dish_3, "Masalo_Put_on_Dish_3"},
};
// Matches either step of a row, so fill and put lead to the same spoonful. The null result also
// serves as the test in SecondHalfDrags, where it lets the chain go on to the later rules.
const Spoonful* SpoonfulOf(int item) {
    for (const Spoonful& s : kSpoonfuls)
        if (s.fill == item || s.put == item) return &s;
    return nullptr;
}

bool IsVegetableBowl(int item) {
    return item == SpringRoll::kCabbage || item == SpringRoll::kCarrot || item == SpringRoll::kChilli ||
           item == SpringRoll::kOnion;
}

}  // namespace

// The chain: within each half, the first rule that applies is the only one (the
// flour rule aside); the second half is tried after the first.
void SpringRoll::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    FirstHalfDrags(p);
    SecondHalfDrags(p);
}

// Rules that test dragItem follow the object picked up; those that test stepIndex (second stroke,
// stirring) apply whatever dragItem holds. Their order matters: while stepIndex is kSecondStroke,
// the rules below it are not reached in this half.
void SpringRoll::FirstHalfDrags(Vec2 p) {
    if (dragItem == kFlour) DropFlour(p);
    if (dragItem == kFirstStroke) StrokeOnce(p);
    else if (dragItem == kDoughOnBoard) DropDoughOnBoard(p);
    else if (dragItem == kKnead) KneadDough(p);
    else if (stepIndex == kSecondStroke) StrokeAgain(p);
    else if (dragItem == kOil) DropOil(p);
    else if (IsVegetableBowl(dragItem)) PourVegetables(Step(dragItem), p);
    else if (dragItem == kSheetToPlate || dragItem == kSheetOnGriddle || dragItem == kWrapperOffGriddle) DropSheet(p);
    else if (stepIndex == kStirVegetables) StirInPan(kStirVegetables, p);
    else if (dragItem == kSauce) DropSauce(p);
    else if (dragItem == kSoySauce) DropSoySauce(p);
    else if (dragItem == kGaramMasala) DropSpice(p);
}

// Runs in the same move as the first half and reads dragItem and stepIndex afresh, so it sees
// whatever a first-half drop has just changed.
void SpringRoll::SecondHalfDrags(Vec2 p) {
    if (dragItem == kSalt) DropSalt(p);
    else if (stepIndex == kStirMasala) StirInPan(kStirMasala, p);
    else if (dragItem == kRollsToPan) DropRolls(p);
    else if (dragItem == kFryingTool) DropFryingTool(p);
    else if (const Spoonful* s = SpoonfulOf(dragItem)) dragItem == s->fill ? FillSpoon(p) : PutSpoonful(p);
    else if (dragItem == kSpoonful1 || dragItem == kSpoonful2) DropSpoonful(p);
    else if (dragItem == kWrapperOnCloth) DropWrapperOnCloth(p);
}

// Common start of nearly all the drag rules: takes hold of the object, puts it at the finger and
// tells whether the probe, shifted by the offset, touches the zone. The object follows the finger
// even when the answer is false, so callers can simply return on a miss.
bool SpringRoll::DragTo(Node* object, Vec2 p, Vec2 offset, const Node* zone) {
    // Also a finger that did not pick it carries it on (dragItem outlives a let-go short).
    if (object && HeldTool() != object) HoldTool(object);
    place(object, p);
    return pan::ProbeHits(dummy11_C, p, offset, scaleMin, zone);
}

// --- the dough and the wrapper

// A bowl of powder tips over the board at `at`: a cloud at `cloud` and a
// shake's sound 0.5 s on, another `secondShake` s after the tip.
void SpringRoll::ShakePowder(Sprite* bowl, float angle, Vec2 at, Vec2 cloud, float secondShake) {
    // The bowl jumps to its place at once but takes 0.5 s to tilt, which is why the cloud and the
    // first sound wait 0.5 s. The two sequences below run side by side on the bowl, so secondShake
    // counts from the drop and not from the first shake.
    bowl->runAction(RotateTo::create(0.5f, angle));
    bowl->setPosition(at);
    run(bowl, {DelayTime::create(0.5f), Call([this, cloud] { CallPartical(cloud, "flour.plist"); }),
               Sound("add_powder.mp3")});
    run(bowl, {DelayTime::create(secondShake), Sound("add_powder.mp3")});
}

void SpringRoll::DropFlour(Vec2 p) {
    if (!DragTo(pastaBowlChatMasala, p, kFlourOffset, hotdogBread1)) return;
    // kBusy matches none of the stepIndex rules in the two halves, so those rules rest until a
    // later callback sets the next step.
    stepIndex = kBusy;
    PutDown();
    ShakePowder(pastaBowlChatMasala, -45, BowlPoint(720, 490), BowlPoint(630, 513), 1.0f);
    // The flour shows as the bowl finishes tilting, at 0.5 s, and grows for 2 s, so FlourReset
    // comes 2.5 s after the drop.
    run(flourPan, {DelayTime::create(0.5f), Show::create(), ScaleTo::create(2.0f, 0.85f), Call([this] { FlourReset(); })});
}

// Unlike the drops, this does not call PutDown. While dragItem stays kFirstStroke, each further
// move brings the pin to the finger and, on a hit, snaps it back to the board.
void SpringRoll::StrokeOnce(Vec2 p) {
    if (!DragTo(rorring01, p, kNone, dummyChamcho)) return;
    stepIndex = kBusy;
    rorring01->setPosition(BowlPoint(567, 286));
}

void SpringRoll::DropDoughOnBoard(Vec2 p) {
    if (!DragTo(rollingFlour1, p, kNone, dummyChamcho)) return;
    HandOff(hand);
    stepIndex = kBusy;
    PutDown();
    rollingFlour1->setPosition(BowlPoint(567, 286));
    Show_Rolling_Hand();
    // The mixing bowl sprites slide out sideways together in 1 s; a missing one is skipped.
    for (Sprite* s : {springRollMix1, springRollMixFlourBowl2, springRollMixFlourBowl})
        if (s) s->runAction(MoveTo::create(1.0f, BowlPoint(kOffstageX, 460)));
}

// Runs on every move of the spoon. A miss puts back the idle spoon picture and the mix's plain
// scale and rotation; a hit shows the working spoon and, the first time, starts the kneading.
void SpringRoll::KneadDough(Vec2 p) {
    if (!DragTo(useTool1, p, kKneadOffset, dummyChamcho)) {
        if (useTool1) useTool1->setTexture("Use_tool1.png");
        if (springRollMix1) springRollMix1->setScale(scaleMin), springRollMix1->setRotation(0);
        return;
    }
    // Stopping the actions before hiding also drops whatever is still waiting in flourPan's
    // sequence, such as the Show and FlourReset queued by DropFlour.
    if (flourPan) flourPan->stopAllActions(), flourPan->setVisible(false);
    useTool1->setTexture("Use_tool2.png");
    // The tag is the one-time latch: 3 means ready to knead, 4 means begun. Without the change to
    // 4, each move over the dough would restart the animation and queue another CallAllItem.
    if (springRollMix1 && springRollMix1->getTag() == 3) {
        HandOff(hand);  // the kneading has begun: the spoon's hint is done, though the spoon stays in the finger
        springRollMix1->runAction(Frames(kKneadFrames, 0.15f));
        springRollMix1->setTag(4);
        // Comes 0.6 s in, after four of the twenty frames, so the kneading pictures are still
        // running when CallAllItem is called.
        run(this, {DelayTime::create(0.6f), Call([this] { CallAllItem(); })});
    }
}

// Any finger moves the pin now (the probe holds it).
void SpringRoll::StrokeAgain(Vec2 p) {
    // DragTo stands first in the test so that the pin follows the finger even when the rest fails.
    // Tag 3 on the dough lets the stroke count once; line by line, later moves find 4 and only
    // carry the pin.
    if (!DragTo(rorring01, p, kNone, dummyChamcho) || !rollingFlour1 || rollingFlour1->getTag() != 3) return;
    HandOff(hand);  // the stroke has reached the dough: its hint is done
    rollingFlour1->setTag(4);
    rollingFlour1->setTexture("Rolling_Flour1.png");
    run(this, {DelayTime::create(1.0f), Call([this] { Floor_Chnag(); })});
}

// The sheet onto its plate, onto the griddle, and the cooked wrapper back onto its plate.
void SpringRoll::DropSheet(Vec2 p) {
    if (!DragTo(rollingFlour1, p, kNone, dummyChamcho)) return;
    // Read before PutDown, so the branches below do not depend on what PutDown does to dragItem.
    const int item = dragItem;
    if (item != kSheetToPlate) HandOff(hand);
    PutDown();
    stepIndex = kBusy;
    // The griddle has its own resting point; the raw sheet and the cooked wrapper share the one on
    // the plate.
    rollingFlour1->setPosition(item == kSheetOnGriddle ? BowlPoint(516, 377) : BowlPoint(990, 490));
    if (item == kSheetToPlate) {
        Show_Chapati_Stove();
    } else if (item == kSheetOnGriddle) {
        // The sheet lies on the griddle for 2.5 s before Chang_Rotli is called, with stepIndex at
        // kBusy meanwhile.
        scheduleOnce([this](float dt) { Chang_Rotli(dt); }, 2.5f, "Chang_Rotli");
    } else {
        rollingFlour1->runAction(ScaleTo::create(0.5f, 0.7f * scaleMin));
        Hide_Rotli_Stove();
    }
}

// --- the pan, sauces and seasoning

void SpringRoll::DropOil(Vec2 p) {
    if (!DragTo(oil_B, p, kOilOffset, hotdogBread1)) return;
    PutDown();
    stepIndex = kBusy;
    oil_B->runAction(RotateTo::create(0.5f, -80));
    oil_B->setPosition(BowlPoint(690, 480));
    // On these three window widths the bottle rests 20 units lower, replacing the position just
    // set.
    if (windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768) oil_B->setPosition(BowlPoint(690, 460));
    TouchEnable(false);
    // The TouchOn step is reached after 0.35 s, before ShowPanOil at 0.5 s. For that gap
    // stepIndex, still kBusy, is what holds back the stepIndex rules.
    run(oil_B, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
    scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
}

void SpringRoll::DropSauce(Vec2 p) {
    if (!DragTo(hotDogBowl111_D, p, kSauceOffset, hotdogBread1)) return;
    TouchEnable(false);
    stepIndex = kBusy;
    PutDown();
    hotDogBowl111_D->setPosition(BowlPoint(743, 421));
    hotDogBowl111_D->setRotation(-70);
    if (souceSoyDhar1Chilli) {
        // Three frames of 0.2 s loop every 0.6 s without an end, so the stream runs until
        // something stops it.
        souceSoyDhar1Chilli->runAction(RepeatForever::create(
            Frames({"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.2f)));
        souceSoyDhar1Chilli->setVisible(true);
    }
    Node* layer = panTomatoSauce ? static_cast<Node*>(panTomatoSauce) : this;
    // Sauce_Hide is called 2.1 s after the drop, once the sauce has finished spreading, and
    // TouchOn follows it directly.
    run(layer, {DelayTime::create(0.1f), ScaleTo::create(2.0f, 0.8f * scaleMin), Call([this] { Sauce_Hide(); }), TouchOn()});
    run(layer, {Sound("add_water.mp3"), DelayTime::create(0.6f), Sound("add_water.mp3")});
}

void SpringRoll::DropSoySauce(Vec2 p) {
    if (!DragTo(hotDogBowl111_B, p, kSoyOffset, hotdogBread1)) return;
    TouchEnable(false);
    stepIndex = kBusy;
    PutDown();
    hotDogBowl111_B->setPosition(BowlPoint(755, 450));
    hotDogBowl111_B->setRotation(-60);
    // With the stream sprite missing, the scene runs the sequence instead, so SoyaSauce_Hide still
    // comes after 1.1 s and the recipe goes on.
    run(noodlesSoySouce1 ? static_cast<Node*>(noodlesSoySouce1) : this,
        {Show::create(), DelayTime::create(1.1f), Call([this] { SoyaSauce_Hide(); })});
    // The sauce spreads for the same 1.1 s that the stream shows, and the burst marks the end of
    // both.
    run(panSoyaSauce,
        {Show::create(), ScaleTo::create(1.1f, scaleMin), Call([this] { CallPartical(BowlPoint(516, 320), kBurst); })});
    run(panSoyaSauce, {Sound("add_water.mp3"), DelayTime::create(0.6f), Sound("add_water.mp3")});
    // Turning by 60 undoes the -60 tilt set above. TouchOn comes at 1.1 + 0.15 + 0.5 = 1.75 s,
    // before the last 0.75 s slide, so the player need not wait for the bottle to leave the stage.
    run(hotDogBowl111_B, {DelayTime::create(1.1f), RotateBy::create(0.15f, 60), MoveTo::create(0.5f, BowlPoint(950, 320)),
                          TouchOn(), MoveTo::create(0.75f, BowlPoint(kOffstageX, 320))});
}

void SpringRoll::DropSpice(Vec2 p) {
    if (!DragTo(spoon1, p, kSpiceOffset, hotdogBread1)) return;
    stepIndex = kBusy;
    PutDown();
    TouchEnable(false);
    spoon1->setPosition(BowlPoint(817, 571));
    // The powder on the spoon shrinks to nothing in the same 2 s in which the pepper in the pan
    // grows, so one seems to turn into the other.
    if (spoonSpouce1) spoonSpouce1->runAction(ScaleTo::create(2.0f, 0));
    run(soupPepper, {Call([this] { CallPartical(BowlPoint(590, 500), "texture.plist"); })});
    run(this, {Sound("add_powder.mp3"), DelayTime::create(0.6f), Sound("add_powder.mp3")});
    run(soupPepper ? static_cast<Node*>(soupPepper) : this,
        {ScaleTo::create(2.0f, scaleMin), TouchOn(), Call([this] { Reset_GaramSpoon(); })});
}

void SpringRoll::DropSalt(Vec2 p) {
    if (!DragTo(salt, p, kNone, hotdogBread1)) return;
    stepIndex = kBusy;
    PutDown();
    ShakePowder(salt, -120, BowlPoint(685, 560), BowlPoint(640, 510), 1.5f);
    // Salt shows once the tilt is done and grows for 3 s, so SaltReset is called 3.5 s after the
    // drop; the second shake at 1.5 s falls within that.
    run(soupSalt ? static_cast<Node*>(soupSalt) : this,
        {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3.0f, scaleMin), Call([this] { SaltReset(); })});
}

// --- the filling, the rolling up and the frying

void SpringRoll::FillSpoon(Vec2 p) {
    if (!DragTo(useTool1_B, p, kStirOffset, dummyChamcho)) return;
    // Must be looked up before PutDown, while dragItem still names the spoonful. It cannot be null
    // here, as SecondHalfDrags calls this only after SpoonfulOf found a row, and the row is
    // static, so the reference stays valid.
    const Spoonful& s = *SpoonfulOf(dragItem);
    // Goes straight to the matching put step instead of kBusy: a drop at kFill2 leaves stepIndex
    // at kPut2.
    stepIndex = s.put;
    PutDown();
    useTool1_B->setPosition(BowlPoint(645, 420));
    if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.5f, 1));
    // The filling shrinks for 0.5 s and rests for 1 s, so HandMoveCall comes 1.5 s after the spoon
    // is dropped.
    run(springPan2Oil1 ? static_cast<Node*>(springPan2Oil1) : this,
        {ScaleTo::create(0.5f, s.panScale * scaleMin), DelayTime::create(1.0f), Call([this] { HandMoveCall(); })});
}

void SpringRoll::PutSpoonful(Vec2 p) {
    if (!DragTo(useTool1_B, p, kStirOffset, dummyChamcho)) return;
    const Spoonful& s = *SpoonfulOf(dragItem);
    stepIndex = kBusy;
    PutDown();
    useTool1_B->setPosition(BowlPoint(1000, 360));
    useTool1_B->runAction(RotateTo::create(0.5f, -40));
    // The member pointer is copied into the lambda, so the delayed call does not rely on the local
    // reference s.
    scheduleOnce([this, put = s.putOnDish](float dt) { (this->*put)(dt); }, s.putAfter, s.key);
}

void SpringRoll::DropSpoonful(Vec2 p) {
    if (!DragTo(useTool1_B, p, kStirOffset, dummyChamcho)) return;
    // Kept before PutDown because the choice is needed again later, inside the delayed callback as
    // well.
    const bool first = dragItem == kSpoonful1;
    stepIndex = kBusy;
    PutDown();
    useTool1_B->setPosition(BowlPoint(645, 420));
    if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.5f, 0));
    if (carrotFry32Masala) {
        carrotFry32Masala->setVisible(true);
        // The first spoonful brings the filling to half size and calls Reset_M_Chmcho_4 after 0.5
        // + 0.3 = 0.8 s; the second brings it to full size and calls Reset_M_Chmcho_5 after 0.5 +
        // 1.0 = 1.5 s.
        run(carrotFry32Masala, {ScaleTo::create(0.5f, first ? 0.5f * scaleMin : scaleMin),
                                DelayTime::create(first ? 0.3f : 1.0f),
                                Call([this, first] { first ? Reset_M_Chmcho_4() : Reset_M_Chmcho_5(); })});
    } else {
        // Without the filling sprite there is nothing to animate, so the follow-up is called at
        // once and the steps still advance.
        first ? Reset_M_Chmcho_4() : Reset_M_Chmcho_5();
    }
}

void SpringRoll::DropWrapperOnCloth(Vec2 p) {
    if (!DragTo(rollingFlour1, p, kNone, dummyChamcho)) return;
    stepIndex = kBusy;
    PutDown();
    if (springOnPan_B) {
        // springOnPan_B takes over as the visible roll here, while rollingFlour1, the sprite that
        // was dragged, is hidden below.
        springOnPan_B->setScale(0.9f * scaleMin);
        springOnPan_B->setTexture("Spring_roll_1.png");
    }
    rollingFlour1->setVisible(false);
    Hide_Rotli_Dish();
}

void SpringRoll::DropRolls(Vec2 p) {
    // The zone is the pan's filling sprite, not one of the dummies most other drops aim at.
    if (!DragTo(springOnPan_B, p, kNone, springPan2Oil1)) return;
    stepIndex = kBusy;
    PutDown();
    TouchEnable(false);
    springOnPan_B->setPosition(BowlPoint(520, 400));
    // The rolls sink 45 units in 0.3 s and rest for 0.5 s, so SpringRoll_Anim starts 0.8 s after
    // the drop.
    run(springOnPan_B,
        {MoveTo::create(0.3f, BowlPoint(520, 355)), DelayTime::create(0.5f), Call([this] { SpringRoll_Anim(); })});
    run(this, {Sound("Frying_Food.mp3"), DelayTime::create(5.0f), Sound("Frying_Food.mp3")});
    // Repeats every second until it is unscheduled under the key "TimerCall"; nothing in this
    // method ends it.
    schedule([this](float dt) { TimerCall(dt); }, 1.0f, "TimerCall");
}

void SpringRoll::DropFryingTool(Vec2 p) {
    if (!DragTo(springTool1, p, kNone, springOnPan_B)) return;
    PutDown();
    // Set at once, although HandMoveCall follows only 0.5 s later; touches are switched off in
    // between.
    stepIndex = kServe;
    TouchEnable(false);
    springTool1->setPosition(BowlPoint(639, 365));
    run(springTool1, {DelayTime::create(0.5f), Call([this] { HandMoveCall(); })});
}

// --- the vegetable bowls and the stirring

namespace {
// One piece's leap from bowl to pan. Naming the sprite by a member pointer lets the tables be
// constant and shared, with PourVegetables finding the actual sprite on its own scene.
struct Jump {
    Sprite* SpringRoll::*piece;
    // Delay is in seconds and is not used for a table's first row. The point x, y is in the
    // coordinates of the piece's parent, as JumpTo works on the node's own position.
    float delay, x, y;
};
// Row order matters in all four tables: the first row gets a different motion, and the last
// carries the calls that move the recipe on, so it must name a sprite that exists.
const Jump kCabbageJumps[] = {
    {&SpringRoll::verivCabbage1, 0, 170, 220},     {&SpringRoll::verivCabbage2, 0.3f, 230, 120},
    {&SpringRoll::verivCabbage3, 0.4f, 160, 40},   {&SpringRoll::verivCabbage4, 0.5f, 60, 80},
    {&SpringRoll::verivCabbage5, 0.5f, 60, 180},   {&SpringRoll::verivCabbage1_B, 1, 170, 170},
    {&SpringRoll::verivCabbage2_B, 0.5f, 180, 120}, {&SpringRoll::verivCabbage3_B, 1, 110, 100},
    {&SpringRoll::verivCabbage4_B, 0.5f, 60, 120}, {&SpringRoll::verivCabbage5_B, 0.5f, 110, 200}};
const Jump kCarrotJumps[] = {
    {&SpringRoll::newSoupBowlCarrot1, 0, 136, 145},     {&SpringRoll::newSoupBowlCarrot1_B, 0.3f, 86, 85},
    {&SpringRoll::newSoupBowlCarrot1_C, 0.4f, 196, 195}, {&SpringRoll::newSoupBowlCarrot1_D, 0.5f, 96, 205},
    {&SpringRoll::newSoupBowlCarrot1_E, 0.5f, 196, 95},  {&SpringRoll::newSoupBowlCarrot1_F, 1, 106, 115},
    {&SpringRoll::newSoupBowlCarrot1_G, 0.5f, 150, 130}, {&SpringRoll::newSoupBowlCarrot1_H, 1, 60, 140},
    {&SpringRoll::newSoupBowlCarrot1_I, 0.5f, 170, 200}, {&SpringRoll::newSoupBowlCarrot1_J, 0.5f, 70, 200}};
const Jump kChilliJumps[] = {
    {&SpringRoll::verivCapsicum3, 0, 80, 90},       {&SpringRoll::verivCapsicum4, 0.5f, 220, 130},
    {&SpringRoll::verivCapsicum5, 0.7f, 160, 50},   {&SpringRoll::verivCapsicum5_B, 0.8f, 150, 200},
    {&SpringRoll::verivCapsicum5_C, 0.5f, 70, 170}};
const Jump kOnionJumps[] = {
    {&SpringRoll::onion1, 0, 180, 220},    {&SpringRoll::onion2, 0.3f, 110, 220}, {&SpringRoll::onion3, 0.4f, 60, 160},
    {&SpringRoll::onion4, 0.5f, 125, 160}, {&SpringRoll::onion5, 0.5f, 200, 160}, {&SpringRoll::onion5_B, 1, 60, 100},
    {&SpringRoll::onion7, 0.5f, 125, 100}, {&SpringRoll::onion6, 1, 220, 100},    {&SpringRoll::onion4_B, 0.5f, 110, 50},
    {&SpringRoll::onion7_B, 0.5f, 180, 50}};

// What a vegetable's pour drops into the pan: the pieces that jump from the
// bowl, how long the bowl's own vegetable takes to shrink.
struct Pour {
    const Jump* jumps;
    size_t count;
    float vegetableSeconds;
};
// The default stands for onions, so an item that is no vegetable bowl would pour onions; callers
// must pass one of the four that IsVegetableBowl accepts.
Pour PourOf(int item) {
    switch (item) {
        case SpringRoll::kCabbage: return {kCabbageJumps, std::size(kCabbageJumps), 1.5f};
        case SpringRoll::kCarrot: return {kCarrotJumps, std::size(kCarrotJumps), 1.5f};
        case SpringRoll::kChilli: return {kChilliJumps, std::size(kChilliJumps), 1.0f};
        default: return {kOnionJumps, std::size(kOnionJumps), 1.5f};
    }
}
}  // namespace

// The pieces that only show in the pan, 1.2 s after the pour.
std::vector<Sprite*> SpringRoll::PiecesShownBy(Step item) const {
    switch (item) {
        case kCabbage:
            return {verivCabbage1_C, verivCabbage2_C, verivCabbage3_C, verivCabbage4_C, verivCabbage5_C,
                    verivCabbage1_D, verivCabbage2_D, verivCabbage3_D, verivCabbage4_D, verivCabbage5_D};
        // Leaves out the first ten carrot pieces and returns the rest, so carrotPieces must hold
        // at least ten.
        case kCarrot: return {carrotPieces.begin() + 10, carrotPieces.end()};
        case kChilli: return {verivCapsicum3_B, verivCapsicum4_B, verivCapsicum5_D, verivCapsicum5_E, verivCapsicum5_F};
        default: return {onion1_B, onion5_C, onion2_B, onion4_C};
    }
}

// Does the work of DragTo for a bowl made of two sprites, back and front, which must move
// together. After a hit it tips the bowl, sends the pieces jumping and later shows those already
// lying in the pan.
void SpringRoll::PourVegetables(Step item, Vec2 p) {
    const BowlPair bowl = VegetableBowl(item);
    if (bowl.back && HeldTool() != bowl.back) HoldTool(bowl.back);  // also when carried on by another finger
    pan::Follow({bowl.back, bowl.front}, p);
    if (!pan::ProbeHits(dummy11_C, p, kBowlOffset, scaleMin, hotdogBread1)) return;

    place(dummy11_C, BowlPoint(kProbeParkX, kProbeParkY));
    PutDown();
    // Each vegetable has its own tipOut step, used here in place of kBusy. VegetableStepOf must
    // know the item, since its result is used unchecked.
    stepIndex = VegetableStepOf(item)->tipOut;
    TouchEnable(false);
    // Tipped over the pan: the rim reordered first, then the bowl (which so comes over its rim).
    for (Sprite* s : {bowl.front, bowl.back}) {
        if (!s) continue;
        // Siblings with equal z-order are drawn in the order they were last given it, so the
        // loop's front-then-back order decides which one ends on top.
        s->setLocalZOrder(3);
        s->setRotation(-30);
        s->setPosition(BowlPoint(700, 535));
    }
    const Pour pour = PourOf(item);
    if (bowl.vegetable) bowl.vegetable->runAction(ScaleTo::create(pour.vegetableSeconds, 0.4f));
    for (size_t i = 0; i < pour.count; ++i) {
        Sprite* piece = this->*pour.jumps[i].piece;
        if (!piece) continue;
        const Jump& j = pour.jumps[i];
        std::vector<Action*> seq;
        if (i == 0) {
            // The first piece turns for 0.75 s and only then jumps, landing at 1.55 s. The others
            // turn while they jump and land at their delay plus 0.8 s, for example 1.1 s for a
            // delay of 0.3.
            seq = {Show::create(), RotateBy::create(0.75f, 360), JumpTo::create(0.8f, {j.x, j.y}, 100, 1)};
        } else {
            seq = {DelayTime::create(j.delay), Show::create(),
                   Spawn::create({JumpTo::create(0.8f, {j.x, j.y}, 100, 1), RotateBy::create(0.75f, 360)})};
        }
        // Only the last row calls CallAllItem, so it runs once per pour. All four tables end on a
        // delay of 0.5, which puts the call at 1.3 s and RandomSound at 2.3 s; pieces with a delay
        // of 1 are still in the air at 1.3 s.
        if (i + 1 == pour.count) {
            seq.push_back(Call([this] { CallAllItem(); }));
            seq.push_back(Call([this] { CallPartical(BowlPoint(567, 353), kBurst); }));
            seq.push_back(DelayTime::create(1.0f));
            seq.push_back(Call([this] { RandomSound(); }));
        }
        piece->runAction(Sequence::create(seq));
    }
    for (Sprite* piece : PiecesShownBy(item))
        if (piece) piece->runAction(Sequence::create({DelayTime::create(1.2f), Show::create()}));
}

// Both stirring steps share this set-up and differ in which nodes stop outside the pan, what each
// move inside does and what starts spinning on entry. It fills a pan::Stir and leaves the entering
// and leaving to StirMove.
void SpringRoll::StirInPan(Step step, Vec2 p) {
    if (useTool1_C && HeldTool() != useTool1_C) HoldTool(useTool1_C);  // the spoon follows any finger now
    pan::Stir stir;
    stir.tool = useTool1_C;
    stir.probe = dummy11_C;
    stir.offset = kStirOffset;
    stir.zone = hotDogOnionCooked2;
    stir.probePark = BowlPoint(kProbeParkX, kProbeParkY);
    stir.toggle = dummy11_B;
    stir.pan = springPan2Oil1;
    stir.panScale = scaleMin;
    const std::vector<Node*> sauces{soupPepper, panTomatoSauce, panSoyaSauce, soupSalt};
    const bool vegetables = step == kStirVegetables;
    if (vegetables) {
        // Missing pieces are passed on as null entries too; the sauces list below is likewise
        // unfiltered.
        for (Sprite* piece : allPieces()) stir.stopOutside.push_back(piece);
    } else {
        stir.stopOutside = sauces;
    }
    auto inside = [this, vegetables] { vegetables ? StirVegetablesIn() : StirMasalaIn(); };
    // Holds sauces by reference, so it may only be called before StirInPan returns. The inner
    // OnionMove call, which runs 0.6 s later, captures just this for that reason.
    auto entry = [this, vegetables, &sauces] {
        HandOff(hand);  // the spoon has reached the pan: its hint is done, though the spoon stays in the finger
        spoonInPan = true;
        Node* caller = vegetables ? static_cast<Node*>(dummy11_C) : this;
        run(caller ? caller : this, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
        std::vector<Node*> spinning{springPan2Oil1};
        if (!vegetables) spinning.insert(spinning.begin(), sauces.begin(), sauces.end());
        // Endless turning, one round in 1.5 s for the vegetables and in 3 s for the masala; with
        // the masala the sauces turn along with the pan's filling.
        for (Node* n : spinning)
            if (n) n->runAction(RepeatForever::create(RotateBy::create(vegetables ? 1.5f : 3.0f, 360)));
    };
    pan::StirMove(stir, p, scaleMin, inside, entry);
}

// Every move over the pan while the vegetables are stirred: the first starts the frying stages.
void SpringRoll::StirVegetablesIn() {
    // Tag 2 means not yet stirred; setting 3 makes the later moves over the pan do nothing, so
    // CallAllItem is queued once, 1.5 s after the first.
    if (springPan2Oil1 && springPan2Oil1->getTag() == 2) {
        springPan2Oil1->setTag(3);
        run(dummy11_C, {DelayTime::create(1.5f), Call([this] { CallAllItem(); })});
    }
}

// Every move over the pan while the masala is stirred: the sauces fade into it.
void SpringRoll::StirMasalaIn() {
    for (Node* n : {panTomatoSauce, panSoyaSauce, soupPepper, soupSalt})
        if (n) n->runAction(FadeOut::create(4.0f));
    // The old filling fades out while the finished masala fades in over the same 2 s, so the pan
    // does not look empty in between.
    if (springPan2Oil1) springPan2Oil1->runAction(FadeOut::create(2.0f));
    if (fialMIxMasala1) fialMIxMasala1->runAction(FadeIn::create(2.0f));
    run(soupPepper, {FadeOut::create(4.5f), Hide::create()});
    // Waits 4.5 s, past the 4 s fade of the sauces and level with the pepper's longer fade, so
    // ChamchoReset_2 finds them faded.
    run(this, {DelayTime::create(4.5f), Call([this] { ChamchoReset_2(); })});
}
