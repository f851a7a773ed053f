// Noodles: the tap handler. The drop-down's buttons work at any step; every
// other target acts at one step value and mostly just picks a tool up, so
// the drag handler lets the player move it.
#include "scenes/noodles/noodles.h"

using namespace wok;
using recipe::steps::forever;
using recipe::steps::hit;
using recipe::steps::hitShown;
using recipe::kToolPickUp;
using recipe::steps::run;

namespace {

using N = Noodles;

// The ball pressed flatter at each tap: the step it is tapped at, the next, and
// the art's own sizes it is pressed to (times scaleMin, like the ball itself).
struct Press {
    int step, next;
    float sx, sy;
};
const Press kPresses[] = {
    {N::kBall, N::kPressedOnce, 0.85f, 0.95f},
    {N::kPressedOnce, N::kPressedTwice, 0.65f, 0.9f},
    {N::kPressedTwice, N::kPressedThrice, 0.45f, 0.85f},
    {N::kPressedThrice, N::kPressedFlat, 0.3f, 0.8f},
};

}  // namespace

void Noodles::TouchOnSprite() {
    const Vec2 p = touchPoint;
    if (HandleMenuTap(p)) return;

    switch (stepIndex) {
        case kSpoonTap:
            if (hit(spoon, p)) PickSpoon();
            break;
        case kSaltTap:
            if (hit(saltBowl, p)) PickSalt();
            break;
        case kEggTap:
            if (hit(eggBox, p)) CrackEgg();
            break;
        case kCupTap:
            if (hitShown(waterCupBack, p)) PickCup(kCupDrag);
            break;
        case kStirrerTap:
            if (hitShown(stirrer, p)) PickStirrer();
            break;
        case kDoughOut:
            if (hitShown(doughBowlDough, touchInDoughBowl)) TakeDoughOut();
            break;
        case kBall:
        case kPressedOnce:
        case kPressedTwice:
        case kPressedThrice:
            if (hitShown(doughMix, p)) PressBall();
            break;
        case kMachineButton:
            if (hitShown(machineButton, touchInMachine)) StartMachine();
            break;
        case kDoughTap:
            if (hitShown(doughMix, p)) PickFlatDough();
            break;
        case kStoveKnob:
            if (hitShown(stoveKnob, touchInStove)) LightStove();
            break;
        case kPotCupTap:
            if (hitShown(waterCupBack, p)) PickCup(kPotCupDrag);
            break;
        case kDishTap:
            if (hit(noodleDish, p)) PickDish();
            break;
        case kPotTap:
            if (hit(panBack, p)) PickPot();
            break;
        default:
            break;
    }
}

void Noodles::PickSpoon() {
    spoon->setLocalZOrder(3);
    hitAreaRight->setPosition(DecorPoint(935, 345));
    hitAreaTop->setPosition(DecorPoint(456, 517));
    CallSound(kToolPickUp);
    stepIndex = kSpoonToFlour;
}

void Noodles::PickSalt() {
    saltBowl->setLocalZOrder(3);
    // In the finger from the tap: its hint is concealed, not lost, until the salt is in.
    TakeTool(saltBowl);
    stepIndex = kSaltDrag;
    CallSound(kToolPickUp);
}

// The water cup, full for the bowl or refilled for the pot.
void Noodles::PickCup(int next) {
    // The drag takes the cup over; a slide still under way would pull it back.
    waterCupBack->stopAllActions();
    waterCupFront->stopAllActions();
    if (next == kCupDrag) {
        waterCupBack->setLocalZOrder(3);
        waterCupFront->setLocalZOrder(3);
    } else {
        waterCupWater->setScale(1);
    }
    CallSound(kToolPickUp);
    stepIndex = next;
}

void Noodles::PickStirrer() {
    hitAreaBowl->setPosition(DecorPoint(468, 330));
    CallSound(kToolPickUp);
    stepIndex = kStirring;
}

// The dough comes out of the bowl as a ball.
void Noodles::TakeDoughOut() {
    doughMix->setPosition(DecorPoint(180, 330));
    doughMix->setVisible(true);
    doughBowlDough->setVisible(false);
    stepIndex = kBall;
    CallSound(kToolPickUp);
    HandMoveCall();
}

// The ball pressed flatter, four times; the presses go with scaleMin like the ball.
void Noodles::PressBall() {
    for (const Press& press : kPresses) {
        if (press.step != stepIndex) continue;
        stepIndex = press.next;
        CallSound(kToolPickUp);
        doughMix->runAction(ScaleTo::create(0.25f, press.sx * scaleMin, press.sy * scaleMin));
        HandMoveCall();
        return;
    }
}

// The machine starts: it hums every 5 s until it leaves.
void Noodles::StartMachine() {
    forever(machineButton, {Call([this] { CallSound("OvenSound.mp3"); }), DelayTime::create(5)});
    hitAreaBowl->setPosition(DecorPoint(468, 330));
    CallSound(kToolPickUp);
    stepIndex = kMachineOn;
    machineButton->setTexture("Noodles_Machine_BT1.png");
    HandMoveCall();
}

void Noodles::PickFlatDough() {
    doughMix->setLocalZOrder(2);
    machineBack->setLocalZOrder(1);
    machineFront->setLocalZOrder(1);
    hitAreaRight->setPosition(DecorPoint(850, 415));
    CallSound(kToolPickUp);
    stepIndex = kDoughDrag;
}

void Noodles::PickDish() {
    CallSound(kToolPickUp);
    stepIndex = kDishDrag;
}

void Noodles::PickPot() {
    panBack->setLocalZOrder(1);
    panFront->setLocalZOrder(1);
    CallSound(kToolPickUp);
    stepIndex = kPotDrag;
}

void Noodles::CrackEgg() {
    eggBox->setTexture("burger_screen1_item61.png");
    HandOff(hand);
    stepIndex = kCupTap;
    CallSound(kToolPickUp);
    run(egg, {Show::create(), JumpTo::create(0.6f, DecorPoint(673, 330), 150, 1),
              JumpTo::create(0.6f, DecorPoint(486, 543), 100, 1), Frames({"egg2222.png", "egg3333.png"}, 0.4f),
              Hide::create()});
    run(eggBox, {DelayTime::create(2), Call([this] { CallSound("CuttingVeg.mp3"); })});
    // The yolk sits in the mixing bowl, which carries scaleMin already.
    run(bowlEgg, {DelayTime::create(2), Show::create(), ScaleTo::create(0.5f, 1), Call([this] { CompleteedTask(); })});
}

void Noodles::LightStove() {
    HandOff(hand);
    hitAreaTop->setPosition(DecorPoint(358, 485));
    stoveFlame->setVisible(true);
    stoveKnob->setTexture("Stove_BT_BG_2.png");
    CallSound("next.mp3");
    stepIndex = kPotIn;
    run(panBack, {DelayTime::create(0.5f), MoveTo::create(1.5f, DecorPoint(326, 433))});
    run(panFront, {DelayTime::create(0.5f), MoveTo::create(1.5f, DecorPoint(326, 433)), TouchOn(),
                   Call([this] { CompleteedTask(); })});
}
