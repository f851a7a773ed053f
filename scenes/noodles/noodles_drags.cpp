// Noodles: the drag handler. At a drag step the tool follows the finger, the
// invisible probe (hitAreaCentre) follows at a fixed offset, and the drop
// happens on the first move on which the probe meets the step's target.
#include "scenes/noodles/noodles.h"
#include "scenes/noodles/noodles_actions.h"

using namespace wok;
using namespace noodles;

namespace {

using N = Noodles;

struct Drag {
    int step;
    Sprite* N::*tool;
    Sprite* N::*toolFront;  // the other half of a two-part tool, or null
    Vec2 toolOffset;        // design units from the finger
    Vec2 probeOffset;
    Sprite* N::*target;
};

const Drag kDrags[] = {
    {2, &N::spoon, nullptr, {-80, 0}, {-170, -30}, &N::hitAreaRight},       // empty spoon to the flour
    {3, &N::spoon, nullptr, {0, 0}, {-80, -20}, &N::hitAreaTop},            // spoonful to the bowl
    {7, &N::saltBowl, nullptr, {0, 0}, {-80, -20}, &N::hitAreaTop},
    {11, &N::waterCupBack, &N::waterCupFront, {0, 0}, {0, 80}, &N::hitAreaTop},
    {14, &N::stirrer, nullptr, {0, 0}, {-90, -60}, &N::hitAreaBowl},
    {20, &N::doughMix, nullptr, {0, 0}, {0, -60}, &N::hitAreaRight},        // dough into the machine
    {27, &N::waterCupBack, &N::waterCupFront, {0, 0}, {0, 80}, &N::hitAreaTop},
    {31, &N::noodleDish, nullptr, {0, 0}, {-50, 30}, &N::hitAreaTop},
    {35, &N::panBack, &N::panFront, {0, 0}, {170, -30}, &N::hitAreaTop},
    {201, &N::doughMix, nullptr, {0, 0}, {0, 0}, &N::hitAreaRight},         // the ball onto the board
};

constexpr float kProbeParkX = 150000;  // far off screen until the next drag moves it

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

void Noodles::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    const float m = scaleMin;
    for (const Drag& d : kDrags) {
        if (d.step != stepIndex) continue;
        if (d.step == 14) return Stir(p);
        CarryTool(this->*d.tool, d.toolFront ? this->*d.toolFront : nullptr);
        const Vec2 at = p + d.toolOffset * m;
        (this->*d.tool)->setPosition(at);
        if (d.toolFront) (this->*d.toolFront)->setPosition(at);
        hitAreaCentre->setPosition(p + d.probeOffset * m);
        if (hitAreaCentre->getBoundingBox().intersectsRect((this->*d.target)->getBoundingBox())) DropAtStep();
        return;
    }
}

void Noodles::ParkProbe() { hitAreaCentre->setPosition(DecorPoint(kProbeParkX, 575)); }

void Noodles::DropAtStep() {
    // The tool leaves the finger, but for the spoonful, which the finger carries on.
    if (stepIndex != 2) HoldTool(nullptr);
    auto handMove = [this] { return Call([this] { HandMoveCall(); }); };
    auto next = [this] { return Call([this] { CompleteedTask(); }); };
    auto burst = [this](Vec2 design) {
        return Call([this, design] { CallPartical(DecorPoint(design.x, design.y), kBurst); });
    };
    switch (stepIndex) {
        case 2: {  // the empty spoon reaches the flour: a spoonful is taken
            spoonFlour->setPosition(Vec2(80, 80));
            HandOff(hand);
            stepIndex = 3;
            ParkProbe();
            const int scoop = flourBowlFlour->getTag();
            if (scoop != 1 && scoop != 2) return;  // two spoonfuls only; the step moves on after them
            TouchEnable(false);
            flourBowlFlour->setTag(scoop + 1);
            const float left = scoop == 1 ? 0.9f : 0.75f;
            const Vec2 to = scoop == 1 ? Vec2(138, 118) : Vec2(138, 108);
            run(flourBowlFlour, {Appear(), Both({Scale(0.6f, left), Move(0.6f, to)})});
            run(spoonFlour, {Appear(), Scale(0.6f, 1, 0.9f), handMove(), TouchOn()});
            break;
        }
        case 3: {  // the spoonful reaches the dough bowl
            stepIndex = 4;
            HandOff(hand);
            spoon->setPosition(DecorPoint(661, 543));
            ParkProbe();
            const int spoonfuls = bowlFlour->getTag();
            if (spoonfuls != 1 && spoonfuls != 2) return;
            TouchEnable(false);
            bowlFlour->setTag(spoonfuls + 1);
            run(bowlFlour, {Appear(), Scale(2.7f, spoonfuls == 1 ? 0.4f : 0.8f)});
            Action* pourOut = Both({Scale(2.7f, 0), Move(2.5f, Vec2(35, 10))});
            if (spoonfuls == 1)
                run(spoonFlour, {Appear(), pourOut, handMove(), TouchOn()});
            else
                run(spoonFlour, {Appear(), pourOut, next(), TouchOn(), Call([this] { RandomSound(); }),
                                 burst({470, 329})});
            break;
        }
        case 7:  // the salt bowl tips over the dough bowl
            ParkProbe();
            saltBowl->setLocalZOrder(1);
            mixingBowl->setLocalZOrder(2);
            TouchEnable(false);
            stepIndex = 8;
            saltBowl->setPosition(DecorPoint(655, 515));
            run(saltBowl, {TurnTo(0.1f, -100), Delay(2.5f), TurnTo(0.1f, 0), Move(0.8f, DecorPoint(930, 355)),
                           Move(0.8f, DecorPoint(kParkRightX, 355)), TouchOn(), next(), Vanish()});
            run(saltBowl, {Delay(0.15f), Call([this] { CallPartical(DecorPoint(589, 493), "flour.plist"); })});
            run(saltBowl, {Delay(0.15f), Call([this] { CallSound("add_powder.mp3"); }), Delay(0.5f),
                           Call([this] { CallSound("add_powder.mp3"); })});
            run(bowlSalt, {Delay(0.15f), Appear(), Scale(2.5f, 0.85f), Call([this] { RandomSound(); }),
                           burst({470, 329})});
            break;
        case 11:
            PourWater({12, 1, 3, {570, 563}, 1.65f, 0.7f, 1.5f, 1.5f, &Noodles::bowlWater, 1.5f, 0.8f, {470, 329}});
            break;
        case 20:  // the dough drops into the machine
            HandOff(hand);
            stepIndex = 21;
            doughMix->setScaleX(0.3f * scaleMin);
            machineBack->setLocalZOrder(1);
            doughBowl->setLocalZOrder(2);
            machineFront->setLocalZOrder(3);
            doughMix->setPosition(DecorPoint(850, 515));
            run(doughMix, {Both({Move(1.5f, DecorPoint(850, 240)), Scale(1.5f, 0.3f * scaleMin, 0.7f * scaleMin)}), Vanish(),
                           next()});
            break;
        case 27:
            PourWater({28, 1, 1, {480, 590}, 3.1f, 1.5f, 3, 3, &Noodles::panNoodlesB, 3, 1.45f, {380, 380}});
            break;
        case 31:  // the dish tips the noodles into the pot
            TouchEnable(false);
            HandOff(hand);
            stepIndex = 32;
            noodleDish->setPosition(DecorPoint(619, 527));
            noodleDish->setRotation(-30);
            run(dishNoodles, {Move(0.35f, Vec2(-33, 61)), Move(0.35f, Vec2(-130, 81)), TurnBy(0.25f, 30), Vanish(),
                              Call([this] { CallSound(kDropSound); }), next(), burst({380, 380})});
            run(panNoodlesA, {Delay(0.95f), Scale(0.001f, 1), Appear()});
            run(noodleDish, {Delay(0.95f), TurnBy(0.01f, 30), Move(1.1f, DecorPoint(kParkRightX, 497))});
            break;
        case 35: {  // the pot tips over the sifter; the rest runs by itself
            HandOff(hand);
            stepIndex = 36;
            for (Sprite* half : {panBack, panFront}) {
                half->setRotation(40);
                half->setPosition(DecorPoint(545, 565));
            }
            pourStream = Sprite::create("water2.png");
            if (pourStream) {
                pourStream->setPosition(Vec2(590, 89));
                pourStream->setScale(1, 0.58f);
                pourStream->setFlippedX(true);
                pourStream->setRotation(-40);
                pourStream->setTag(kPourStreamTag);
                panFront->addChild(pourStream);
                run(pourStream, {Call([this] { CallSound(kWaterSound); }), Delay(1.5f),
                                 Call([this] { CallSound(kWaterSound); })});
                pourStream->runAction(RepeatForever::create(Frames(kStreamFrames, kStreamFrame)));
            }
            run(panNoodlesB, {Both({Scale(3, 0), Move(3.5f, Vec2(606, 120))})});
            run(panNoodlesA, {Delay(3), Jump(0.35f, Vec2(582, 230), 100), handMove(), Move(0.35f, Vec2(670, 155)),
                              TurnBy(0.25f, -40), Vanish(), Call([this] { CallSound(kDropSound); })});
            run(sifterNoodles, {Delay(3.95f), Appear(), next()});
            boilPanNoodles->setPosition(Vec2(67, 127));
            run(boilPanNoodles, {Both({Scale(3, 1), Move(3, Vec2(193, 82))}), next()});
            boilPanBack->setPosition(DecorPoint(770, 230));
            break;
        }
        case 201:  // the ball is on the board
            stepIndex = 202;
            HandMoveCall();
            doughMix->setPosition(DecorPoint(490, 305));
            break;
        default:
            break;
    }
}

void Noodles::PourWater(const Pour& pour) {
    HandOff(hand);
    ParkProbe();
    waterCupBack->setLocalZOrder(pour.backZ);
    waterCupFront->setLocalZOrder(pour.frontZ);
    mixingBowl->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = pour.nextStep;
    run(waterStream, {Delay(pour.streamFor), Call([this] { StopDhar(); })});
    waterCupBack->setPosition(DecorPoint(pour.tipAt.x, pour.tipAt.y));
    waterCupFront->setPosition(DecorPoint(pour.tipAt.x, pour.tipAt.y));
    waterStream->runAction(RepeatForever::create(Frames(kStreamFrames, kStreamFrame)));
    run(waterStream, {Delay(0.15f), Appear()});
    run(waterStream, {Call([this] { CallSound(kWaterSound); }), Delay(pour.secondSplash),
                      Call([this] { CallSound(kWaterSound); })});
    auto tipAndReturn = [&](std::initializer_list<Action*> ending) {
        std::vector<Action*> seq{TurnTo(0.1f, -80), Delay(pour.tipped), TurnTo(0.1f, 0), Move(0.8f, DecorPoint(930, 355)),
                                 Delay(0.2f), Move(0.8f, DecorPoint(kParkRightX, 355))};
        seq.insert(seq.end(), ending.begin(), ending.end());
        return Sequence::create(seq);
    };
    waterCupBack->runAction(tipAndReturn({Vanish()}));
    waterCupFront->runAction(tipAndReturn({TouchOn(), Call([this] { CompleteedTask(); }), Vanish()}));
    run(waterCupWater,
        {Delay(0.15f), Both({Scale(pour.drain, 0.8f, 0), Move(pour.drain, Vec2(70, 29))}), Vanish()});
    const Vec2 burstAt = pour.burstAt;
    run(this->*pour.fills, {Delay(0.15f), Appear(), Scale(pour.fillTime, pour.fillScale),
                            Call([this] { RandomSound(); }),
                            Call([this, burstAt] { CallPartical(DecorPoint(burstAt.x, burstAt.y), kBurst); })});
}

void Noodles::Stir(Vec2 p) {
    HoldTool(stirrer);
    const float m = scaleMin;
    stirrer->setPosition(p);
    hitAreaCentre->setPosition(p + Vec2(-90, -60) * m);
    if (!hitAreaCentre->getBoundingBox().intersectsRect(hitAreaBowl->getBoundingBox())) {
        // Off the bowl: the spin pauses, the count stays.
        mixingBowl->setTag(1);
        mixingBowl->stopAllActions();
        stirrer->stopAllActions();
        stirrer->setTexture("burger_screen3_stir.png");
        return;
    }
    stirrer->setTexture("burger_screen3_stir1.png");
    HandOff(hand);
    if (mixingBowl->getTag() == 1) {
        forever(stirrer, {TurnBy(0.1f, 1), TurnBy(0.1f, -1)});
        mixingBowl->runAction(RepeatForever::create(TurnBy(2.6f, 360)));
        mixingBowl->setTag(2);
    }
    stirCount += kStirsPerMove;
    auto mixFrames = [this](const char* a, const char* b) {
        bowlFlour->stopAllActions();
        bowlFlour->runAction(RepeatForever::create(Frames({a, b}, 0.5f)));
    };
    switch (stirCount) {
        case 20:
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
            stepIndex = 15;
            CompleteedTask();
            break;
        default:
            break;
    }
}
