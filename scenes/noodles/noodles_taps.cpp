// Noodles: the tap handler. The drop-down's buttons work at any step; every
// other target acts at one step value and mostly just picks a tool up, so
// the drag handler lets the player move it.
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_actions.h"

using namespace wok;
using namespace noodles;

void Noodles::TouchOnSprite() {
    const Vec2 p = touchPoint;
    if (HandleMenuTap(p)) return;

    switch (stepIndex) {
        case 1:  // pick up the spoon
            if (!hit(spoon, p)) return;
            spoon->setLocalZOrder(3);
            hitAreaRight->setPosition(DecorPoint(935, 345));
            hitAreaTop->setPosition(DecorPoint(456, 517));
            CallSound(kToolPickUp);
            stepIndex = 2;
            break;
        case 6:  // pick up the salt
            if (!hit(saltBowl, p)) return;
            saltBowl->setLocalZOrder(3);
            // In the finger from the tap: its hint is concealed, not lost, until the salt is in.
            TakeTool(saltBowl);
            stepIndex = 7;
            CallSound(kToolPickUp);
            break;
        case 9:
            if (hit(eggBox, p)) CrackEgg();
            break;
        case 10:  // pick up the water cup
            if (!hitShown(waterCupBack, p)) return;
            // The drag takes the cup over; a slide still under way would pull it back.
            waterCupBack->stopAllActions();
            waterCupFront->stopAllActions();
            waterCupBack->setLocalZOrder(3);
            waterCupFront->setLocalZOrder(3);
            CallSound(kToolPickUp);
            stepIndex = 11;
            break;
        case 13:  // pick up the stirrer
            if (!hitShown(stirrer, p)) return;
            hitAreaBowl->setPosition(DecorPoint(468, 330));
            CallSound(kToolPickUp);
            stepIndex = 14;
            break;
        case 200:  // take the dough out of the bowl as a ball
            if (!hitShown(doughBowlDough, touchInDoughBowl)) return;
            doughMix->setPosition(DecorPoint(180, 330));
            doughMix->setVisible(true);
            doughBowlDough->setVisible(false);
            stepIndex = 201;
            CallSound(kToolPickUp);
            HandMoveCall();
            break;
        case 201:  // press the ball flatter, four times
        case 202:
        case 203:
        case 204: {
            if (!hitShown(doughMix, p)) return;
            static constexpr float kPress[4][2] = {{0.85f, 0.95f}, {0.65f, 0.9f}, {0.45f, 0.85f}, {0.3f, 0.8f}};
            const float* press = kPress[stepIndex - 201];
            stepIndex += 1;
            CallSound(kToolPickUp);
            PressDough(press[0], press[1]);
            HandMoveCall();
            break;
        }
        case 17:  // start the machine: it hums every 5 s until it leaves
            if (!hitShown(machineButton, touchInMachine)) return;
            forever(machineButton, {Call([this] { CallSound("OvenSound.mp3"); }), Delay(5)});
            hitAreaBowl->setPosition(DecorPoint(468, 330));
            CallSound(kToolPickUp);
            stepIndex = 18;
            machineButton->setTexture("Noodles_Machine_BT1.png");
            HandMoveCall();
            break;
        case 19:  // pick up the flat dough
            if (!hitShown(doughMix, p)) return;
            doughMix->setLocalZOrder(2);
            machineBack->setLocalZOrder(1);
            machineFront->setLocalZOrder(1);
            hitAreaRight->setPosition(DecorPoint(850, 415));
            CallSound(kToolPickUp);
            stepIndex = 20;
            break;
        case 24:
            if (hitShown(stoveKnob, touchInStove)) LightStove();
            break;
        case 26:  // pick up the refilled cup
            if (!hitShown(waterCupBack, p)) return;
            waterCupBack->stopAllActions();
            waterCupFront->stopAllActions();
            waterCupWater->setScale(1);
            CallSound(kToolPickUp);
            stepIndex = 27;
            break;
        case 30:  // pick up the dish of noodles
            if (!hit(noodleDish, p)) return;
            CallSound(kToolPickUp);
            stepIndex = 31;
            break;
        case 34:  // pick up the pot
            if (!hit(panBack, p)) return;
            panBack->setLocalZOrder(1);
            panFront->setLocalZOrder(1);
            CallSound(kToolPickUp);
            stepIndex = 35;
            break;
        default:
            break;
    }
}

// The presses are the art's own sizes, so on the window they go with scaleMin
// like the ball they flatten.
void Noodles::PressDough(float sx, float sy) {
    doughMix->runAction(ScaleTo::create(0.25f, sx * scaleMin, sy * scaleMin));
}

void Noodles::CrackEgg() {
    eggBox->setTexture("burger_screen1_item61.png");
    HandOff(hand);
    stepIndex = 10;
    CallSound(kToolPickUp);
    run(egg, {Appear(), Jump(0.6f, DecorPoint(673, 330), 150), Jump(0.6f, DecorPoint(486, 543), 100),
              Frames({"egg2222.png", "egg3333.png"}, 0.4f), Vanish()});
    run(eggBox, {Delay(2), Call([this] { CallSound("CuttingVeg.mp3"); })});
    // The yolk sits in the mixing bowl, which carries scaleMin already.
    run(bowlEgg, {Delay(2), Appear(), Scale(0.5f, 1), Call([this] { CompleteedTask(); })});
}

void Noodles::LightStove() {
    HandOff(hand);
    hitAreaTop->setPosition(DecorPoint(358, 485));
    stoveFlame->setVisible(true);
    stoveKnob->setTexture("Stove_BT_BG_2.png");
    CallSound("next.mp3");
    stepIndex = 25;
    run(panBack, {Delay(0.5f), Move(1.5f, DecorPoint(326, 433))});
    run(panFront, {Delay(0.5f), Move(1.5f, DecorPoint(326, 433)), TouchOn(), Call([this] { CompleteedTask(); })});
}
