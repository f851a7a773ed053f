// Noodles: the drag handler. At a drag step the tool follows the finger, the
// invisible probe (hitAreaCentre) follows at a fixed offset, and the drop
// happens on the first move on which the probe meets the step's target.
#include "scenes/noodles/noodles.h"

#include <string>

#include "scenes/common/cooking_set.h"

using namespace wok;
using recipe::steps::forever;
using recipe::steps::overlaps;
using recipe::steps::run;

namespace {

using N = Noodles;

// One row per drag step: which sprites follow the finger, where the probe sits relative to it and
// which target the probe has to meet. The sprites are member pointers because the table is static
// and has no scene of its own; onTouchesMoved applies them to the running scene.
struct Drag {
    int step;
    Sprite* N::*tool;
    Sprite* N::*toolFront;  // the other half of a two-part tool, or null
    Vec2 toolOffset;        // design units from the finger
    Vec2 probeOffset;
    Sprite* N::*target;
};

// The lookup stops at the first row whose step matches, so a step needs one row at most, and a
// step without a row ignores finger moves. In the kStirring row the offsets and the target are not
// read: Stir carries its own copies.
const Drag kDrags[] = {
    {N::kSpoonToFlour, &N::spoon, nullptr, {-80, 0}, {-170, -30}, &N::hitAreaRight},
    {N::kSpoonfulToBowl, &N::spoon, nullptr, {0, 0}, {-80, -20}, &N::hitAreaTop},
    {N::kSaltDrag, &N::saltBowl, nullptr, {0, 0}, {-80, -20}, &N::hitAreaTop},
    {N::kCupDrag, &N::waterCupBack, &N::waterCupFront, {0, 0}, {0, 80}, &N::hitAreaTop},
    {N::kStirring, &N::stirrer, nullptr, {0, 0}, {-90, -60}, &N::hitAreaBowl},
    {N::kDoughDrag, &N::doughMix, nullptr, {0, 0}, {0, -60}, &N::hitAreaRight},
    {N::kPotCupDrag, &N::waterCupBack, &N::waterCupFront, {0, 0}, {0, 80}, &N::hitAreaTop},
    {N::kDishDrag, &N::noodleDish, nullptr, {0, 0}, {-50, 30}, &N::hitAreaTop},
    {N::kPotDrag, &N::panBack, &N::panFront, {0, 0}, {170, -30}, &N::hitAreaTop},
    {N::kBall, &N::doughMix, nullptr, {0, 0}, {0, 0}, &N::hitAreaRight},  // the ball onto the board
};

using recipe::cooking_set::kProbeFar;  // far off screen until the next drag moves it

constexpr float kStreamFrame = 0.3f;
constexpr const char* kWaterSound = "add_water.mp3";
constexpr const char* kDropSound = "button.mp3";

}  // namespace

struct Noodles::Pour {
    int nextStep;
    int backZ, frontZ;
    Vec2 tipAt;          // design point of the tipped cup
    float streamFor;     // until StopDhar
    float secondSplash;  // delay of the second water sound
    float tipped;        // how long the cup stays tipped
    float drain;         // the cup's water sinking
    Sprite* Noodles::*fills;
    float fillTime, fillScale;
    Vec2 burstAt;
};

// The drop is tested while the finger moves, not when it lifts. Each drop handler changes
// stepIndex at once, so the next move no longer finds the same row and a drop cannot run twice.
// After the first spoonful is taken, the next move simply picks up the kSpoonfulToBowl row.
void Noodles::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    const float m = scaleMin;
    for (const Drag& d : kDrags) {
        if (d.step != stepIndex) continue;
        if (d.step == kStirring) return Stir(p);
        CarryTool(this->*d.tool, d.toolFront ? this->*d.toolFront : nullptr);
        // Offsets are in design units and need scaling: with scaleMin 0.5, the empty spoon's {-80,
        // 0} puts it 40 left of the finger.
        const Vec2 at = p + d.toolOffset * m;
        (this->*d.tool)->setPosition(at);
        if (d.toolFront) (this->*d.toolFront)->setPosition(at);
        // The probe has to move before the overlap test, which looks at the probe and not at the
        // tool. probeOffset therefore decides which part of the tool's picture has to reach the
        // target.
        hitAreaCentre->setPosition(p + d.probeOffset * m);
        if (overlaps(hitAreaCentre, this->*d.target)) DropAtStep();
        return;
    }
}

void Noodles::ParkProbe() { hitAreaCentre->setPosition(DecorPoint(kProbeFar.x, kProbeFar.y)); }

void Noodles::DropAtStep() {
    // The tool leaves the finger, but for the spoonful, which the finger carries on.
    if (stepIndex != kSpoonToFlour) HoldTool(nullptr);
    // The handlers overwrite stepIndex, so the HoldTool check has to stay ahead of this switch.
    switch (stepIndex) {
        case kSpoonToFlour: TakeSpoonful(); break;
        case kSpoonfulToBowl: PourSpoonful(); break;
        case kSaltDrag: ShakeSaltIn(); break;
        case kCupDrag:
            PourWater({kWatered, 1, 3, {570, 563}, 1.65f, 0.7f, 1.5f, 1.5f, &Noodles::bowlWater, 1.5f, 0.8f, {470, 329}});
            break;
        case kDoughDrag: DropDoughInMachine(); break;
        case kPotCupDrag:
            // The longer pour: the cup takes 0.1 + 3 + 0.1 + 0.8 + 0.2 + 0.8 = 5 s to tip, empty
            // and leave, against 3.5 s for the dough bowl, and touch stays off that long.
            PourWater({kPotWatered, 1, 1, {480, 590}, 3.1f, 1.5f, 3, 3, &Noodles::panNoodlesB, 3, 1.45f, {380, 380}});
            break;
        case kDishDrag: TipDish(); break;
        case kPotDrag: TipPot(); break;
        case kBall: PutBallOnBoard(); break;
        default: break;
    }
}

// The empty spoon reaches the flour: a spoonful is taken.
void Noodles::TakeSpoonful() {
    // PourSpoonful leaves the flour at (35, 10) with scale 0, so it has to be put back before the
    // second spoonful grows.
    spoonFlour->setPosition(Vec2(80, 80));
    HandOff(hand);
    stepIndex = kSpoonfulToBowl;
    ParkProbe();
    // The heap's tag counts the scoops, going 1, 2, 3, so it has to be 1 before the first. With
    // any other value the step has still moved on, but touch and the sprites' animations are left
    // alone.
    const int scoop = flourBowlFlour->getTag();
    if (scoop != 1 && scoop != 2) return;  // two spoonfuls only; the step moves on after them
    TouchEnable(false);
    flourBowlFlour->setTag(scoop + 1);
    const float left = scoop == 1 ? 0.9f : 0.75f;
    const Vec2 to = scoop == 1 ? Vec2(138, 118) : Vec2(138, 108);
    run(flourBowlFlour, {Show::create(), Spawn::create({ScaleTo::create(0.6f, left), MoveTo::create(0.6f, to)})});
    run(spoonFlour, {Show::create(), ScaleTo::create(0.6f, 1, 0.9f), Call([this] { HandMoveCall(); }), TouchOn()});
}

// The spoonful reaches the dough bowl.
void Noodles::PourSpoonful() {
    stepIndex = kSpoonfulIn;
    HandOff(hand);
    spoon->setPosition(DecorPoint(661, 543));
    ParkProbe();
    // The bowl flour's tag counts the spoonfuls poured, separately from the heap's tag, and also
    // has to start at 1.
    const int spoonfuls = bowlFlour->getTag();
    if (spoonfuls != 1 && spoonfuls != 2) return;
    TouchEnable(false);
    bowlFlour->setTag(spoonfuls + 1);
    run(bowlFlour, {Show::create(), ScaleTo::create(2.7f, spoonfuls == 1 ? 0.4f : 0.8f)});
    Action* pourOut = Spawn::create({ScaleTo::create(2.7f, 0), MoveTo::create(2.5f, Vec2(35, 10))});
    // Both spoonfuls end on kSpoonfulIn, so the tag tells them apart: the first goes on to the
    // hint for another trip, the second completes the task.
    if (spoonfuls == 1)
        run(spoonFlour, {Show::create(), pourOut, Call([this] { HandMoveCall(); }), TouchOn()});
    else
        run(spoonFlour,
            {Show::create(), pourOut, Call([this] { CompleteedTask(); }), TouchOn(), Call([this] { RandomSound(); }),
             Call([this] { CallPartical(DecorPoint(470, 329), kBurst); })});
}

// The salt bowl tips over the dough bowl.
void Noodles::ShakeSaltIn() {
    ParkProbe();
    saltBowl->setLocalZOrder(1);
    mixingBowl->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = kSalted;
    saltBowl->setPosition(DecorPoint(655, 515));
    // These runs on the salt bowl play side by side. The tilt and the way out take 0.1 + 2.5 + 0.1
    // + 0.8 + 0.8 = 4.3 s, and touch comes back only then; the salt in the bowl is full at 2.65,
    // just before the salt bowl is upright.
    run(saltBowl, {RotateTo::create(0.1f, -100), DelayTime::create(2.5f), RotateTo::create(0.1f, 0),
                   MoveTo::create(0.8f, Stand()), MoveTo::create(0.8f, StandParked()), TouchOn(),
                   Call([this] { CompleteedTask(); }), Hide::create()});
    run(saltBowl, {DelayTime::create(0.15f), Call([this] { CallPartical(DecorPoint(589, 493), "flour.plist"); })});
    run(saltBowl, {DelayTime::create(0.15f), Sound("add_powder.mp3"), DelayTime::create(0.5f), Sound("add_powder.mp3")});
    run(bowlSalt, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(2.5f, 0.85f),
                   Call([this] { RandomSound(); }), Call([this] { CallPartical(DecorPoint(470, 329), kBurst); })});
}

void Noodles::PourWater(const Pour& pour) {
    HandOff(hand);
    ParkProbe();
    // The mixing bowl is put at 2 below, so the dough pour's 1 and 3 place the cup's halves on
    // either side of it, while the pot pour's 1 and 1 keep both behind.
    waterCupBack->setLocalZOrder(pour.backZ);
    waterCupFront->setLocalZOrder(pour.frontZ);
    mixingBowl->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = pour.nextStep;
    run(waterStream, {DelayTime::create(pour.streamFor), Call([this] { StopDhar(); })});
    waterCupBack->setPosition(DecorPoint(pour.tipAt.x, pour.tipAt.y));
    waterCupFront->setPosition(DecorPoint(pour.tipAt.x, pour.tipAt.y));
    waterStream->runAction(RepeatForever::create(Frames(kWaterStream, kStreamFrame)));
    run(waterStream, {DelayTime::create(0.15f), Show::create()});
    run(waterStream, {Sound(kWaterSound), DelayTime::create(pour.secondSplash), Sound(kWaterSound)});
    // Builds a new sequence per call, because an action instance drives one node and the two cup
    // halves must move in step.
    auto tipAndReturn = [&](std::initializer_list<Action*> ending) {
        std::vector<Action*> seq{RotateTo::create(0.1f, -80), DelayTime::create(pour.tipped),
                                 RotateTo::create(0.1f, 0), MoveTo::create(0.8f, Stand()), DelayTime::create(0.2f),
                                 MoveTo::create(0.8f, StandParked())};
        seq.insert(seq.end(), ending.begin(), ending.end());
        return seq;
    };
    run(waterCupBack, tipAndReturn({Hide::create()}));
    // Only the front half ends the step; giving the back half the same ending would call
    // CompleteedTask twice.
    run(waterCupFront, tipAndReturn({TouchOn(), Call([this] { CompleteedTask(); }), Hide::create()}));
    run(waterCupWater, {DelayTime::create(0.15f),
                        Spawn::create({ScaleTo::create(pour.drain, 0.8f, 0), MoveTo::create(pour.drain, Vec2(70, 29))}),
                        Hide::create()});
    // burstAt is captured by value because the Pour is a temporary in DropAtStep, gone long before
    // this call runs.
    run(this->*pour.fills, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(pour.fillTime, pour.fillScale),
                            Call([this] { RandomSound(); }),
                            Call([this, at = pour.burstAt] { CallPartical(DecorPoint(at.x, at.y), kBurst); })});
}

// The dough drops into the machine.
void Noodles::DropDoughInMachine() {
    HandOff(hand);
    stepIndex = kDoughIn;
    // The dough is narrowed at once. The ScaleTo below repeats the same 0.3 width, so during the
    // fall only the height changes.
    doughMix->setScaleX(0.3f * scaleMin);
    machineBack->setLocalZOrder(1);
    doughBowl->setLocalZOrder(2);
    machineFront->setLocalZOrder(3);
    doughMix->setPosition(DecorPoint(850, 515));
    run(doughMix, {Spawn::create({MoveTo::create(1.5f, DecorPoint(850, 240)),
                                  ScaleTo::create(1.5f, 0.3f * scaleMin, 0.7f * scaleMin)}),
                   Hide::create(), Call([this] { CompleteedTask(); })});
}

// The dish tips the noodles into the pot.
void Noodles::TipDish() {
    // Touch goes off here and this method does not turn it back on.
    TouchEnable(false);
    HandOff(hand);
    stepIndex = kNoodlesInPot;
    noodleDish->setPosition(DecorPoint(619, 527));
    noodleDish->setRotation(-30);
    run(dishNoodles,
        {MoveTo::create(0.35f, Vec2(-33, 61)), MoveTo::create(0.35f, Vec2(-130, 81)), RotateBy::create(0.25f, 30),
         Hide::create(), Sound(kDropSound), Call([this] { CompleteedTask(); }),
         Call([this] { CallPartical(DecorPoint(380, 380), kBurst); })});
    // 0.95 is 0.35 + 0.35 + 0.25, the moment the dish's noodles hide, so the pot's noodles take
    // their place without a gap. The dish straightens and leaves on the same count; change these
    // times together.
    run(panNoodlesA, {DelayTime::create(0.95f), ScaleTo::create(0.001f, 1), Show::create()});
    run(noodleDish,
        {DelayTime::create(0.95f), RotateBy::create(0.01f, 30), MoveTo::create(1.1f, DecorPoint(kParkFarX, 497))});
}

// The pot tips over the sifter; the rest runs by itself.
void Noodles::TipPot() {
    // Several sprites drive the step flow from here: CompleteedTask at 3 s from boilPanNoodles,
    // HandMoveCall at 3.35 from panNoodlesA, and CompleteedTask again at 3.95 from sifterNoodles.
    // Retiming one must keep that order.
    HandOff(hand);
    stepIndex = kPotPour;
    for (Sprite* half : {panBack, panFront}) {
        half->setRotation(40);
        half->setPosition(DecorPoint(545, 565));
    }
    pourStream = Sprite::create("water2.png");
    // If the image fails to load, the pour goes on without its stream, since the timeline below
    // does not depend on it.
    if (pourStream) {
        pourStream->setPosition(Vec2(590, 89));
        pourStream->setScale(1, 0.58f);
        pourStream->setFlippedX(true);
        // The stream is a child of panFront, which is turned by 40, so -40 cancels the tilt and
        // the water falls straight down.
        pourStream->setRotation(-40);
        pourStream->setTag(kPourStreamTag);
        panFront->addChild(pourStream);
        run(pourStream, {Sound(kWaterSound), DelayTime::create(1.5f), Sound(kWaterSound)});
        pourStream->runAction(RepeatForever::create(Frames(kWaterStream, kStreamFrame)));
    }
    run(panNoodlesB, {Spawn::create({ScaleTo::create(3, 0), MoveTo::create(3.5f, Vec2(606, 120))})});
    // The noodles hide at 3 + 0.35 + 0.35 + 0.25 = 3.95 s, exactly when the sifter's noodles show.
    run(panNoodlesA,
        {DelayTime::create(3), JumpTo::create(0.35f, Vec2(582, 230), 100, 1), Call([this] { HandMoveCall(); }),
         MoveTo::create(0.35f, Vec2(670, 155)), RotateBy::create(0.25f, -40), Hide::create(), Sound(kDropSound)});
    run(sifterNoodles, {DelayTime::create(3.95f), Show::create(), Call([this] { CompleteedTask(); })});
    boilPanNoodles->setPosition(Vec2(67, 127));
    run(boilPanNoodles,
        {Spawn::create({ScaleTo::create(3, 1), MoveTo::create(3, Vec2(193, 82))}), Call([this] { CompleteedTask(); })});
    boilPanBack->setPosition(DecorPoint(770, 230));
}

// The ball is on the board.
void Noodles::PutBallOnBoard() {
    // kPressedOnce has no drag row, so the ball stops following the finger and stays where it is
    // put below.
    stepIndex = kPressedOnce;
    HandMoveCall();
    doughMix->setPosition(DecorPoint(490, 305));
}

// Runs on every finger move while stirring. Progress counts moves with the probe over the bowl,
// not time: at 2 a move, the dough takes 100 such moves.
void Noodles::Stir(Vec2 p) {
    HoldTool(stirrer);
    const float m = scaleMin;
    stirrer->setPosition(p);
    hitAreaCentre->setPosition(p + Vec2(-90, -60) * m);
    if (!overlaps(hitAreaCentre, hitAreaBowl)) {
        // Off the bowl: the spin pauses, the count stays.
        mixingBowl->setTag(1);
        mixingBowl->stopAllActions();
        stirrer->stopAllActions();
        stirrer->setTexture("burger_screen3_stir.png");
        return;
    }
    stirrer->setTexture("burger_screen3_stir1.png");
    HandOff(hand);
    // The bowl's tag is 1 while the spin is stopped and 2 while it runs. Without this check every
    // move would start another endless rotation on top of the last.
    if (mixingBowl->getTag() == 1) {
        forever(stirrer, {RotateBy::create(0.1f, 1), RotateBy::create(0.1f, -1)});
        mixingBowl->runAction(RepeatForever::create(RotateBy::create(2.6f, 360)));
        mixingBowl->setTag(2);
    }
    stirCount += kStirsPerMove;
    // The old loop has to stop first, or two endless frame animations would compete for the
    // texture.
    auto mixFrames = [this](const char* a, const char* b) {
        bowlFlour->stopAllActions();
        bowlFlour->runAction(RepeatForever::create(Frames({a, b}, 0.5f)));
    };
    // The cases match exact counts, so each has to be a multiple of kStirsPerMove. With 4 a move,
    // the count would pass from 48 to 52 and the stage at 50 would never show.
    switch (stirCount) {
        case 20:
            // From here the flour sprite stands for the whole mixture, so its scale and place are
            // reset and the separate salt, egg and water are hidden.
            bowlFlour->setScale(1);
            bowlFlour->setPosition(Vec2(238, 242));
            bowlFlour->setVisible(true);
            bowlFlour->setTexture("Noodles_Bolw_Mix1.png");
            bowlSalt->setVisible(false);
            bowlEgg->setVisible(false);
            bowlWater->setVisible(false);
            break;
        case 50:
            bowlFlour->stopAllActions();
            bowlFlour->setTexture("Noodles_Bolw_Mix2.png");
            break;
        case 100: mixFrames("Noodles_Bolw_Mix3.png", "Noodles_Bolw_Mix4.png"); break;
        case 130: mixFrames("Noodles_Bolw_Mix5.png", "Noodles_Bolw_Mix6.png"); break;
        case 160: mixFrames("Noodles_Bolw_Mix7.png", "Noodles_Bolw_Mix6.png"); break;
        case kDoughDone:
            bowlFlour->stopAllActions();
            bowlFlour->setTexture("Noodles_Bolw_Mix8.png");
            bowlFlour->setVisible(false);
            doughBowlDough->setVisible(true);
            HoldTool(nullptr);  // the stirrer is sent away
            // The step is set before CompleteedTask is called; it also has no drag row, so further
            // moves no longer reach Stir and the count stays at 200.
            stepIndex = kDoughMade;
            CompleteedTask();
            break;
        default:
            break;
    }
}
