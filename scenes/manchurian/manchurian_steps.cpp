// The Manchurian step sequence: the ingredient overview (CallAllItem), the
// opening of each step (CompleteedTask) and the tutorial hand (HandMoveCall).
#include "scenes/manchurian/manchurian.h"
#include "scenes/manchurian/manchurian_actions.h"

using namespace manchurian;
using wok::Sprite;

namespace {

constexpr float kArriveSeconds = 1.0f;  // the overview bowls' trip to the table
constexpr float kLeaveSeconds = 1.0f;
constexpr float kLeaveX = -300;          // window x, not scaled

// The overview: each bowl's back shows its ingredient, comes to a table place
// and leaves again at the height of its own home.
struct OverviewRow {
    Sprite* Manchurian::*back;
    const char* picture;  // null: unchanged
    float arriveWait;
    Vec2 Manchurian::*arriveAt;
    Vec2 Manchurian::*leaveHeight;
    float leaveWait;
};
const OverviewRow kOverview[] = {
    {&Manchurian::carrotBowl, "Carrot2.png", 0, &Manchurian::carrotBowlHome, &Manchurian::carrotBowlHome, 0},
    {&Manchurian::cabbageBowl, "Cabbage1.png", 0, &Manchurian::cabbageBowlHome, &Manchurian::cabbageBowlHome, 0.3f},
    {&Manchurian::greenChiliBowl, "Simla_mirch4.png", 0, &Manchurian::greenChiliBowlHome,
     &Manchurian::greenChiliBowlHome, 0.6f},
    {&Manchurian::blackPepperBowl, "Black_Pepper7.png", 0, &Manchurian::blackPepperBowlHome,
     &Manchurian::blackPepperBowlHome, 0.9f},
    {&Manchurian::hariMirchBowl, "Hari_mirch5.png", 1.5f, &Manchurian::schezwanSauceBowlHome,
     &Manchurian::hariMirchBowlHome, 1.2f},
    {&Manchurian::onionBowl, "Onion3.png", 1.5f, &Manchurian::garlicBowlHome, &Manchurian::onionBowlHome, 0.9f},
    {&Manchurian::garlicBowl, "Garlic6.png", 1.5f, &Manchurian::onionBowlHome, &Manchurian::garlicBowlHome, 0.6f},
    {&Manchurian::schezwanSauceBowl, "Schezwan_Sauce9.png", 1.5f, &Manchurian::hariMirchBowlHome,
     &Manchurian::schezwanSauceBowlHome, 0.3f},
    {&Manchurian::cornFlourBowl, "Flour2.png", 2, &Manchurian::cornFlourBowlHome, &Manchurian::cornFlourBowlHome, 0.3f},
    {&Manchurian::soySauceBowl, "Soy_Sauce8.png", 2, &Manchurian::soySauceBowlHome, &Manchurian::soySauceBowlHome, 0.6f},
    {&Manchurian::flourWaterBowl, "vineger.png", 2, &Manchurian::flourWaterBowlHome,
     &Manchurian::flourWaterBowlHome, 0.9f},
    {&Manchurian::refinedFlourBowl, "Flour1.png", 2, &Manchurian::refinedFlourBowlHome,
     &Manchurian::refinedFlourBowlHome, 1.2f},
    {&Manchurian::oilBottle, nullptr, 2, &Manchurian::oilBottleHome, &Manchurian::oilBottleHome, 1.5f},
};

}  // namespace

// --- the ingredient overview

void Manchurian::CallAllItem() {
    if (stepIndex == 0) {
        TouchEnable(false);
        for (Sprite* c : {carrotInBowl, cabbageInBowl, greenChiliInBowl, blackPepperInBowl, hariMirchInBowl,
                          onionInBowl, garlicInBowl, schezwanSauceInBowl, cornFlourInBowl, soySauceInBowl,
                          flourWaterInBowl, refinedFlourInBowl})
            c->setVisible(false);
        for (const OverviewRow& r : kOverview) {
            Sprite* back = this->*(r.back);
            if (r.picture) back->setTexture(r.picture);
            back->runAction(Seq({Wait(r.arriveWait), MoveIn(kArriveSeconds, this->*(r.arriveAt))}));
        }
        const Vec2 burst = nextButton->getPosition();
        nextButton->runAction(Seq({Wait(3), Show(), Call([this, burst] { CallPartical(burst, "explosion_0.plist"); }),
                                   TouchOn()}));
        return;
    }
    if (stepIndex == 1) {
        for (const OverviewRow& r : kOverview) {
            const float y = (this->*(r.leaveHeight)).y;
            (this->*(r.back))->runAction(Seq({Wait(r.leaveWait), MoveIn(kLeaveSeconds, Vec2(kLeaveX, y))}));
        }
        TouchEnable(false);
        runAction(Seq({Wait(2), TouchOn(), Call([this] { CompleteedTask(); })}));
    }
}

// --- opening the steps

void Manchurian::BringBowl(Sprite* back, Sprite* front, Sprite* contents, const char* picture, float wait,
                           float time) {
    contents->setVisible(true);
    back->setScale(scaleMin);
    front->setScale(scaleMin);
    back->setPosition(DecorPoint(ParkX(), 355));
    front->setPosition(DecorPoint(ParkX(), 355));
    back->setTexture(picture);
    front->runAction(Seq({Wait(wait), Show(), MoveIn(time, DecorPoint(930, 355))}));
    // Touch comes on with the slide: a bowl caught on its way and already poured keeps it off.
    ArriveThen(back, {Wait(wait), Show(), MoveIn(time, DecorPoint(930, 355)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::CompleteedTask() {
    const float m = scaleMin;
    const float X = ParkX();
    // The common form: stop the bowl, next step, touch off, then bring it in.
    auto bowlForm = [&](Sprite* back, Sprite* front, int next) {
        back->stopAllActions();
        front->stopAllActions();
        stepIndex = next;
        TouchEnable(false);
    };
    constexpr float kDoughWait = 0.45f, kDoughMove = 0.7f;
    constexpr float kGravyWait = 0.8f, kGravyMove = 0.8f;

    switch (stepIndex) {
        // ---- dough
        case 1:  // the mixing bowl and the carrot
            bowlForm(carrotBowl, carrotBowlFront, 2);
            mixBowlFront->setPosition(DecorPoint(468, 355));
            mixBowl->setPosition(DecorPoint(-500, 355));
            mixBowl->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(468, 355)), TouchOn()}));
            carrotBowl->setLocalZOrder(2);
            carrotBowlFront->setLocalZOrder(2);
            mixBowlFront->setLocalZOrder(1);
            BringBowl(carrotBowl, carrotBowlFront, carrotInBowl, "Manchurian_Bowl.png", kDoughWait, kDoughMove);
            break;
        case 4:
        case 7:
        case 9: {
            Sprite* back = stepIndex == 4 ? cabbageBowl : stepIndex == 7 ? greenChiliBowl : onionBowl;
            Sprite* front = stepIndex == 4 ? cabbageBowlFront : stepIndex == 7 ? greenChiliBowlFront : onionBowlFront;
            Sprite* in = stepIndex == 4 ? cabbageInBowl : stepIndex == 7 ? greenChiliInBowl : onionInBowl;
            const int next = stepIndex == 4 ? 5 : stepIndex == 7 ? 8 : 10;
            bowlForm(back, front, next);
            back->setLocalZOrder(2);
            front->setLocalZOrder(2);
            mixBowlFront->setLocalZOrder(1);
            BringBowl(back, front, in, "Manchurian_Bowl.png", kDoughWait, kDoughMove);
            break;
        }
        case 12:  // corn flour and the spoon
            bowlForm(cornFlourBowl, cornFlourBowlFront, 13);
            BringBowl(cornFlourBowl, cornFlourBowlFront, cornFlourInBowl, "Manchurian_Flour_Bowl1.png",
                      kDoughWait, kDoughMove);
            spoon->runAction(Seq({Wait(0.45f), Show(), MoveIn(0.65f, DecorPoint(903, 175))}));
            break;
        case 16:  // corn flour out, refined flour in; the spoon comes back
            refinedFlourBowl->stopAllActions();
            refinedFlourBowlFront->stopAllActions();
            stepIndex = 17;
            TouchEnable(false);
            refinedFlourInBowl->setVisible(true);
            for (Sprite* s : {refinedFlourBowl, refinedFlourBowlFront}) {
                s->setScale(m);
                s->setPosition(DecorPoint(X, 355));
            }
            refinedFlourBowl->setTexture("Manchurian_Flour_Bowl1.png");
            cornFlourBowl->runAction(Seq({Wait(0.45f), Show(), MoveIn(0.7f, DecorPoint(X, 355))}));
            cornFlourBowlFront->runAction(Seq({Wait(0.45f), Show(), MoveIn(0.7f, DecorPoint(X, 355))}));
            refinedFlourBowlFront->runAction(Seq({Wait(1), Show(), MoveIn(0.7f, DecorPoint(930, 355))}));
            refinedFlourBowl->runAction(Seq({Wait(1), Show(), MoveIn(0.7f, DecorPoint(930, 355)),
                                             Call([this] { HandMoveCall(); }), Wait(0.5f), TouchOn()}));
            spoon->runAction(Seq({Wait(0.45f), Show(), MoveIn(0.7f, DecorPoint(903, 175))}));
            break;
        case 2000:  // the salt
            refinedFlourBowl->stopAllActions();
            refinedFlourBowlFront->stopAllActions();
            stepIndex = 2001;
            TouchEnable(false);
            refinedFlourBowl->runAction(Seq({MoveIn(0.7f, DecorPoint(X, 355))}));
            refinedFlourBowlFront->runAction(Seq({MoveIn(0.7f, DecorPoint(X, 355))}));
            saltBowl->setPosition(DecorPoint(1450, 355));
            saltBowl->runAction(Seq({Wait(0.45f), Show(), MoveIn(0.7f, DecorPoint(930, 355)), TouchOn(),
                                     Call([this] { HandMoveCall(); })}));
            spoon->runAction(Seq({MoveIn(0.7f, DecorPoint(X, 205))}));
            break;
        case 2003:  // the stirring spoon
            stepIndex = 21;
            TouchEnable(false);
            spoon->runAction(Seq({ScaleIn(0.01f, 1.5f * m), PictureChange("burger_screen3_stir.png"),
                                  TurnBy(0.01f, -40), Show(), MoveIn(0.65f, DecorPoint(903, 305)), Wait(0.3f), TouchOn(),
                                  Call([this] { HandMoveCall(); })}));
            break;
        case 22:  // the dough is mixed: the ball-making table comes
            TouchEnable(false);
            panTarget->setPosition(DecorPoint(-500, 355));
            mixBowlFront->stopAllActions();
            stepIndex = 23;
            InstructionCall();
            RandomSound();
            mixBowlFront->setOpacity(255);
            mixBowlFront->setTexture("Mix_Bowl_MIx6.png");
            HoldTool(nullptr);  // the stirring spoon leaves the finger
            spoon->runAction(Seq({MoveIn(0.7f, DecorPoint(X, 355))}));
            mixBowlFront->runAction(Seq({Both({MoveIn(0.7f, DecorPoint(218, 355)), ScaleIn(0.7f, 0.8f * m)})}));
            mixBowl->runAction(Seq({Both({Show(), MoveIn(0.7f, DecorPoint(218, 355)), ScaleIn(0.7f, 0.8f * m)})}));
            trayBoard->setScale(0.85f * m);
            ballDish->setScale(0.8f * m);
            ballDish->runAction(Seq({MoveIn(1, DecorPoint(950, 355))}));
            trayBoard->runAction(Seq({MoveIn(1, DecorPoint(590, 355))}));
            break;
        case 48:  // six balls made: the frying pop-up, then the frying phase change
            HideHand();
            TouchEnable(false);
            InstructionCall();
            break;

        // ---- frying
        case 54: {  // the first oil is in the pan
            dropTargetSmall->setPosition(DecorPoint(573, 420));
            dropTargetSmall->setScale(1.5f * m);
            stepIndex = 55;
            StopAndHide(oilStream);
            TouchEnable(false);
            oilBottle->runAction(Seq({MoveIn(1.2f, DecorPoint(X, 523)), TouchOn(), Call([this] { HandMoveCall(); })}));
            const Vec2 smokeAt = DecorPoint(571, 339);
            panOil->runAction(Forever({Show(), Call([this, smokeAt] { CallPartical(smokeAt, "smoke1.plist"); }),
                                       Wait(2.5f)}));
            panOil->runAction(Forever({Show(), ScaleIn(3.5f, 0.85f, 0.8f), ScaleIn(3.5f, 0.8f, 0.85f)}));
            RandomSound();
            PulseBall(doughBall2);
            break;
        }
        case 61:  // the first batch is fried: the dish for the fried balls
            stepIndex = 62;
            friedBallDish->setPosition(DecorPoint(-500, 315));
            friedBallDish->runAction(Seq({MoveIn(0.9f, DecorPoint(180, 315)), Call([this] { HandMoveCall(); })}));
            break;
        case 88: {  // all six fried: the gravy stove
            TouchEnable(false);
            panOil->stopAllActions();
            stepIndex = 89;
            InstructionCall();
            const struct { Sprite* s; float y; } away[] = {
                {friedBallDish, 315}, {doughBall1, 300}, {doughBall2, 290}, {doughBall3, 375}, {doughBall4, 340},
                {doughBall5, 345},    {doughBall6, 345}, {foodTong1, 315},  {foodTong0, 315}};
            for (const auto& a : away) a.s->runAction(Seq({MoveIn(0.9f, DecorPoint(-500, a.y))}));
            ballDish->runAction(Seq({MoveIn(0.9f, DecorPoint(X, 355))}));
            dropTarget->setPosition(DecorPoint(556, 501));
            mixBowlFront->setTexture("DummyMix_Bowl.png");
            mixBowlFront->stopAllActions();
            mixBowlFront->setPosition(DecorPoint(570, 377));
            mixBowlFront->setScale(m);
            dropTarget->setScale(0.8f * m, 0.65f * m);
            stoveKnob->runAction(Seq({Wait(1.55f), PictureChange("Spring_Stove_BT1.png")}));
            stoveKnobOn->runAction(Seq({Wait(1.55f), Show()}));
            fryPan->runAction(Seq({Wait(0.65f), MoveIn(0.9f, DecorPoint(-500, 270))}));
            fryPanFront->runAction(Seq({Wait(0.65f), MoveIn(0.9f, DecorPoint(-500, 270))}));
            stoveFlame->stopAllActions();
            stoveFlame->runAction(Seq({Wait(1.55f), Hide()}));
            stove->setPosition(DecorPoint(568, 270));
            stove->runAction(Seq({Wait(0.65f), MoveIn(0.9f, DecorPoint(-500, 270)), PictureChange("Spring_Stove.png"),
                                  MoveIn(0.9f, DecorPoint(568, 355))}));
            break;
        }

        // ---- gravy
        case 91:  // the stove is lit: the gravy pan, placed like the gravy it holds, and the oil beside it
            fryPan->setPosition(DecorPoint(-500, 359));
            fryPan->runAction(Seq({MoveIn(1.2f, DecorPoint(486, 359))}));
            oilBottle->setRotation(0);
            oilBottle->setPosition(PlainPoint(-500, 310));
            oilBottle->runAction(Seq({Wait(0.8f), MoveIn(1, PlainPoint(135, 260)), TouchOn(), Call([this] { HandMoveCall(); })}));
            dropTarget->setScale(0.8f * m, 0.65f * m);
            dropTarget->setPosition(DecorPoint(568, 511));
            fryPan->setTexture("ManchurianPan.png");
            panOil->setTexture("Spring_Pan_2_Oil1.png");
            panOil->setPosition(380, 249);
            panOil->setScale(0);
            break;
        case 94: {  // the gravy oil is in
            dropTargetSmall->setPosition(DecorPoint(568, 377));
            stepIndex = 95;
            StopAndHide(oilStream);
            TouchEnable(false);
            oilBottle->runAction(Seq({MoveIn(1.2f, PlainPoint(X, 523)), TouchOn(), Call([this] { CompleteedTask(); })}));
            const Vec2 smokeAt = DecorPoint(571, 339);
            panOil->runAction(Forever({Show(), Call([this, smokeAt] { CallPartical(smokeAt, "smoke1.plist"); }),
                                       Wait(2.5f)}));
            panOil->runAction(Forever({Show(), ScaleIn(3.5f, 1.2f, 1.1f), ScaleIn(3.5f, 1.2f, 1.1f)}));
            RandomSound();
            break;
        }
        case 95:  // garlic; touch stays on
            stepIndex = 96;
            garlicBowl->setPosition(DecorPoint(X, 360));
            garlicBowlFront->setPosition(DecorPoint(X, 360));
            garlicInBowl->setVisible(true);
            garlicBowl->setTexture("Manchurian_Bowl.png");
            garlicBowl->runAction(Seq({MoveIn(0.9f, DecorPoint(920, 360))}));
            ArriveThen(garlicBowlFront, {MoveIn(0.9f, DecorPoint(920, 360))}, {Call([this] { HandMoveCall(); })});
            break;
        case 98:
        case 101:
        case 104: {
            Sprite* back = stepIndex == 101 ? hariMirchBowl : onionBowl;
            Sprite* front = stepIndex == 101 ? hariMirchBowlFront : onionBowlFront;
            Sprite* in = stepIndex == 101 ? hariMirchInBowl : onionInBowl;
            const int next = stepIndex + 1;
            const bool greenOnion = stepIndex == 104;
            bowlForm(back, front, next);
            in->setVisible(true);
            back->setScale(m);
            front->setScale(m);
            in->setPosition(162, 93);
            in->setScale(1);
            if (greenOnion) {
                back->setLocalZOrder(3);
                front->setLocalZOrder(3);
                in->setTexture("Soup_Bowl_Onion.png");
            }
            BringBowl(back, front, in, "Manchurian_Bowl.png", kGravyWait, kGravyMove);
            break;
        }
        case 106:
            bowlForm(soySauceBowl, soySauceBowlFront, 107);
            BringBowl(soySauceBowl, soySauceBowlFront, soySauceInBowl, "Manchurian_Bowl_Souce1.png",
                      kGravyWait, kGravyMove);
            break;
        case 109:
        case 112: {
            const bool chilli = stepIndex == 112;
            const int next = stepIndex + 1;
            StopAndHide(oilStream);
            bowlForm(schezwanSauceBowl, schezwanSauceBowlFront, next);
            if (chilli) {
                schezwanSauceInBowl->setVisible(true);
                schezwanSauceBowl->setScale(m);
                schezwanSauceBowlFront->setScale(m);
                schezwanSauceInBowl->setScale(1);
                schezwanSauceInBowl->setPosition(118, 95);
                schezwanSauceInBowl->setTexture("Spring_roll_Bowl_Chili_Souce.png");
            }
            BringBowl(schezwanSauceBowl, schezwanSauceBowlFront, schezwanSauceInBowl,
                      "Manchurian_Bowl_Souce1.png", kGravyWait, kGravyMove);
            break;
        }
        case 115:
            bowlForm(blackPepperBowl, blackPepperBowlFront, 116);
            BringBowl(blackPepperBowl, blackPepperBowlFront, blackPepperInBowl, "Manchurian_Bowl.png",
                      kGravyWait, kGravyMove);
            break;
        case 117:  // salt for the gravy
            saltBowl->stopAllActions();
            stepIndex = 118;
            TouchEnable(false);
            saltBowl->setPosition(DecorPoint(X, 355));
            saltBowl->runAction(Seq({Wait(0.8f), Show(), MoveIn(0.8f, DecorPoint(930, 355)), TouchOn(),
                                     Call([this] { HandMoveCall(); })}));
            break;
        case 120:  // the stirring tool
            spoon->stopAllActions();
            dropTargetSmall->setScale(5.5f * m);
            stepIndex = 133;
            spoon->setTexture("Use_tool1.png");
            spoon->setRotation(0);
            mixBowlFront->setTag(1);
            spoon->setTag(1);
            dropTargetSmall->setPosition(DecorPoint(556, 377));
            spoon->setPosition(DecorPoint(-500, 340));
            TouchEnable(false);
            spoon->setScale(0.85f * m);
            spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(185, 340)), TouchOn(), Call([this] { HandMoveCall(); })}));
            break;
        case 134:
            if (waterCup->getTag() == 1) {  // first stirring done: the water cup comes
                waterCup->setTag(2);
                waterCup->stopAllActions();
                waterCupFront->stopAllActions();
                stepIndex = 121;
                TouchEnable(false);
                waterInCup->setScale(1);
                waterInCup->setVisible(true);
                waterInCup->setPosition(70, 109);
                waterCup->setPosition(DecorPoint(X, 355));
                waterCupFront->setPosition(DecorPoint(X, 355));
                waterCup->runAction(Seq({Wait(0.8f), Show(), MoveIn(0.8f, DecorPoint(930, 355))}));
                waterCupFront->runAction(Seq({Wait(0.8f), Show(), MoveIn(0.8f, DecorPoint(930, 355)), TouchOn(),
                                              Call([this] { HandMoveCall(); })}));
                mixedDough->stopAllActions();
                HoldTool(nullptr);  // the stirring tool leaves the finger
                spoon->stopAllActions();
                spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(X, 480)), PictureChange("burger_screen3_stir.png"),
                                      ScaleIn(0.01f, 1.5f * m)}));
            } else {  // second stirring done: the gravy is ready, the fried balls come
                stepIndex = 135;
                StopAndHide(panOil);
                mixedDough->stopAllActions();
                mixBowlFront->stopAllActions();
                mixBowlFront->setScale(1.1f * m);
                mixBowlFront->setTexture("New_Manchurian_Pan_MIx3.png");
                mixBowlFront->setVisible(false);
                HoldTool(nullptr);  // the stirring spoon leaves the finger
                spoon->stopAllActions();
                spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(-500, 480))}));
                friedBallDish->runAction(Seq({Show(), MoveIn(0.9f, DecorPoint(180, 315)), TouchOn(),
                                              Call([this] { HandMoveCall(); })}));
                for (int k = 1; k <= 5; ++k) friedBall(k)->setVisible(true);
                mixBowlFront->setLocalZOrder(20000);
                spoon->setLocalZOrder(20001);
            }
            break;
        case 123:  // water in the pan: the corn-flour pop-up, the slurry bowl and the cup
            slurryBowl->stopAllActions();
            slurryBowlFront->stopAllActions();
            stepIndex = 124;
            InstructionCall();
            TouchEnable(false);
            dropTarget->setScale(0.5f * m, 0.4f * m);
            dropTarget->setPosition(DecorPoint(185, 360));
            for (Sprite* s : {slurryBowl, slurryBowlFront}) {
                s->setPosition(DecorPoint(-500, 300));
                s->runAction(Seq({Wait(0.8f), Show(), MoveIn(0.8f, DecorPoint(180, 300))}));
            }
            waterCup->setPosition(DecorPoint(X, 355));
            waterInCup->setScale(1);
            waterInCup->setVisible(true);
            waterInCup->setPosition(70, 109);
            waterCupFront->setPosition(DecorPoint(X, 355));
            waterCup->setRotation(0);
            waterCupFront->setRotation(0);
            for (Sprite* s : {waterCup, waterCupFront}) s->runAction(Seq({Wait(0.8f), Show(), MoveIn(0.8f, DecorPoint(930, 355))}));
            break;
        case 126:  // water in the slurry bowl: the spoon
            stepIndex = 127;
            dropTargetSmall->setPosition(DecorPoint(182, 315));
            spoon->stopAllActions();
            slurryFlour->setTag(1);
            spoon->setTag(1);
            TouchEnable(false);
            spoon->setPosition(DecorPoint(-500, 480));
            spoon->setTexture("burger_screen3_stir.png");
            spoon->setScale(0.9f * m);
            spoon->setRotation(-20);
            spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(200, 480)), TouchOn(), Call([this] { HandMoveCall(); })}));
            break;
        case 128:  // the slurry is stirred
            dropTarget->setPosition(DecorPoint(568, 511));
            dropTarget->setScale(0.8f * m, 0.65f * m);
            stepIndex = 130;
            dropTargetSmall->setPosition(DecorPoint(593, 360));
            TouchEnable(false);
            HoldTool(nullptr);  // the slurry spoon leaves the finger
            spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(-500, 480)), TouchOn(), Call([this] { HandMoveCall(); })}));
            break;
        case 132:  // the slurry is in: the stirring spoon again
            spoon->stopAllActions();
            dropTargetSmall->setScale(5.5f * m);
            stepIndex = 133;
            spoon->setRotation(-20);
            mixBowlFront->setTag(1);
            spoon->setTag(1);
            dropTargetSmall->setPosition(DecorPoint(556, 377));
            spoon->setPosition(DecorPoint(-500, 340));
            TouchEnable(false);
            spoon->setScale(1.5f * m);
            spoon->setTexture("burger_screen3_stir.png");
            spoon->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(185, 340)), TouchOn(), Call([this] { HandMoveCall(); })}));
            break;
        default:
            break;
    }
}

// --- the tutorial hand

void Manchurian::HandMoveCall() {
    auto loop = [this](Vec2 a, Vec2 b, float t) { HandLoop(tutorialHand, a, b, t); };
    auto late = [this](Vec2 a, Vec2 b, float t) { HandLateLoop(tutorialHand, a, b, t); };
    auto toPan = [&] { loop(DecorPoint(935, 365), DecorPoint(575, 380), 1.2f); };
    auto tongs = [&] { late(DecorPoint(218, 507), DecorPoint(565, 395), 1.2f); };

    switch (stepIndex) {
        case 2: case 3: case 5: case 8: case 10:  // 3: the carrot picked before its hint came
            loop(DecorPoint(873, 347), DecorPoint(460, 550), 1.3f);
            break;
        case 13: case 17:
            loop(DecorPoint(755, 125), DecorPoint(935, 365), 1.1f);
            break;
        case 15: case 19:
            loop(DecorPoint(470, 535), DecorPoint(915, 360), 1.2f);
            break;
        case 21:
            loop(DecorPoint(910, 295), DecorPoint(475, 350), 1.2f);
            break;
        case 23: case 27: case 31: case 35: case 39: case 43:
            TouchEnable(true);
            loop(DecorPoint(235, 355), DecorPoint(600, 355), 1.5f);
            break;
        case 25: case 29: case 33: case 37: case 41: case 45:
            loop(DecorPoint(515, 360), DecorPoint(465, 360), 0.6f);
            break;
        case 26: case 30: case 34: case 38: case 42: case 46:
            loop(DecorPoint(590, 365), DecorPoint(975, 345), 1.1f);
            break;
        case 47:
            stepIndex = 48;
            loop(DecorPoint(590, 365), DecorPoint(975, 345), 1);
            CompleteedTask();
            break;
        case 49:
            loop(DecorPoint(520, 170), DecorPoint(460, 170), 0.6f);
            break;
        case 50:
            stepIndex = 52;
            loop(DecorPoint(105, 240), DecorPoint(550, 495), 1.2f);
            break;
        case 55:
            PulseBall(doughBall2);
            toPan();
            break;
        case 57:
            PulseBall(doughBall1);
            toPan();
            break;
        case 59: case 74: case 76:
            toPan();
            break;
        case 62:
            tongs();
            for (Sprite* t : {foodTong1, foodTong0}) {
                t->setPosition(DecorPoint(-500, 505));
                t->runAction(Seq({MoveIn(0.9f, DecorPoint(212, 505))}));
            }
            break;
        case 65: case 68: case 82: case 85:
        case 66: case 69: case 83: case 86:  // the tongs picked on their way back, before their hint came
            tongs();
            break;
        case 71:
            stepIndex = 72;
            loop(DecorPoint(590, 365), DecorPoint(975, 345), 1);
            PulseBall(doughBall4);
            dropTargetSmall->setPosition(DecorPoint(568, 430));
            break;
        case 78:
            stepIndex = 79;
            tongs();
            break;
        case 89:  // the gravy stove stands 85 higher than at 49: its knob is pointed at as there
            loop(DecorPoint(520, 255), DecorPoint(460, 255), 0.6f);
            break;
        case 90:
            loop(DecorPoint(450, 300), DecorPoint(390, 300), 0.6f);
            break;
        case 91:  // from the bottle to the pan, each where it stands
            stepIndex = 92;
            loop(PlainPoint(105, 240), DecorPoint(550, 495), 1.2f);
            break;
        case 96: case 99: case 102: case 105: case 107: case 110: case 113: case 116: case 118: case 121:
        case 2001:
        case 97:  // the garlic picked before its hint came
            loop(DecorPoint(915, 360), DecorPoint(470, 535), 1.2f);
            break;
        case 124:
            loop(DecorPoint(915, 365), DecorPoint(192, 345), 1.3f);
            break;
        case 127:
            loop(DecorPoint(195, 465), DecorPoint(185, 335), 0.9f);
            break;
        case 130:
            loop(DecorPoint(180, 325), DecorPoint(568, 510), 1.3f);
            break;
        case 133:
            loop(DecorPoint(185, 375), DecorPoint(568, 385), 1.3f);
            break;
        case 135:  // starts at 160 but swings between 100 and 180
            tutorialHand->stopAllActions();
            tutorialHand->setVisible(true);
            tutorialHand->setPosition(DecorPoint(160, 315));
            tutorialHand->runAction(Forever({Show(), MoveIn(0.6f, DecorPoint(100, 315)), MoveIn(0.6f, DecorPoint(180, 315))}));
            break;
        case 136:
            loop(DecorPoint(338, 380), DecorPoint(278, 380), 0.6f);
            break;
        default:
            break;
    }
}
