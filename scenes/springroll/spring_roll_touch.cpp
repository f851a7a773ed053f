// SpringRoll touch: the tap rules (menu, next buttons, pick rules, taps that
// make a whole step), the drag rules of every phase, and the stove knob.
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

const std::vector<std::string> kKneadFrames = {
    "Spring_roll_Mix_2.png", "Spring_roll_Mix_3.png", "Spring_roll_Mix_2.png", "Spring_roll_Mix_3.png",
    "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png", "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png",
    "Spring_roll_Mix_3.png", "Spring_roll_Mix_4.png", "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png",
    "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png", "Spring_roll_Mix_5.png", "Spring_roll_Mix_6.png",
    "Spring_roll_Mix_7.png", "Spring_roll_Mix_8.png", "Spring_roll_Mix_7.png", "Spring_roll_Mix_8.png"};
}  // namespace

// --- touch began / ended

void SpringRoll::onTouchesBegan(const std::vector<Touch*>& touches, Event* e) {
    RecipeScene::onTouchesBegan(touches, e);  // touchPoint, touchPointInPan, touchPointInStove, TouchOnSprite
}

void SpringRoll::onTouchesEnded(const std::vector<Touch*>&, Event*) {
    if (dragItem == 115) {  // the first rolling stroke ends with the finger
        PutDown();
        stepIndex = 0;
        scheduleOnce([this](float dt) { Show_Rolling_Hand2(dt); }, 0.1f, "Show_Rolling_Hand2");
    }
}

// --- taps

void SpringRoll::TouchOnSprite() {
    const Vec2 p = touchPoint;
    if (HandleMenuTap(p)) return;

    if (btNextScreen && btNextScreen->isVisible() && hit(btNextScreen, p)) {
        CallSound(kNextSound);
        if (stepIndex == 1) CallAllItem();
        return;
    }

    // A pick rule: the object is taken for the drag that follows.
    auto pick = [&](Node* n, const char* sound, const std::function<void()>& extras) {
        if (!n || !hit(n, p)) return false;
        const int item = stepIndex;  // the extras may already make the scene busy
        // Taken mid-slide or mid-turn, it stops there, in the pose it was turning to, and is held
        // (which keeps the hand off it; the hint stops once the step is done).
        TakeTool(n);
        if (extras) extras();
        CallSound(sound);
        dragItem = item;
        return true;
    };

    switch (stepIndex) {
        case 111:
            pick(pastaBowlChatMasala, kToolPickUp, [this] { pastaBowlChatMasala->setLocalZOrder(10); });
            return;
        case 112:
            // Once the kneading has begun the spoon is not taken again, so it cannot restart.
            if (springRollMix1 && springRollMix1->getTag() >= 4) return;
            pick(useTool1, kToolPickUp, [this] {
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(558, 360));
                if (springRollMix1) springRollMix1->setTag(3);
            });
            return;
        case 114:
            pick(rollingFlour1, kNextSound, [this] {
                rollingFlour1->setVisible(true);
                if (springRollMix1) springRollMix1->stopAllActions(), springRollMix1->setVisible(false);
                rollingFlour1->runAction(ScaleTo::create(0.2f, scaleMin));
                if (springRollMix1) springRollMix1->runAction(ScaleTo::create(0.2f, 0.6f * scaleMin));
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(569, 282));
                rollingFlour1->setTag(3);
            });
            return;
        case 115:
            pick(rorring01, kNextSound, [this] { rorring01->runAction(ScaleTo::create(0.2f, scaleMin)); });
            return;
        case 117:
            pick(rollingFlour1, kNextSound, [this] { rollingFlour1->runAction(ScaleTo::create(0.2f, 0.7f * scaleMin)); });
            return;
        case 120:
            pick(rollingFlour1, kNextSound, [this] {
                rollingFlour1->runAction(ScaleTo::create(0.2f, scaleMin));
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(516, 377));
            });
            return;
        case 121:
            pick(rollingFlour1, kNextSound, [this] {
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(990, 490));
            });
            return;
        case 113:
            if (btNextScreen_B && btNextScreen_B->isVisible() && hit(btNextScreen_B, p)) {
                CallSound(kNextSound);
                Cmpl_Flour_Set();
            }
            return;
        case 3:
            if (hit(cup20, p)) {  // the water pour
                HandOff(hand);
                if (water1) {
                    water1->stopAllActions();
                    water1->runAction(RepeatForever::create(Frames({"water1.png", "water2.png", "water3.png"}, 0.2f)));
                }
                stepIndex = 0;
                TouchEnable(false);
                for (Sprite* s : {cup20, cup21})
                    if (s) run(s, {MoveTo::create(0.7f, BowlPoint(657, 535)), RotateTo::create(0.1f, -80)});
                if (cup2Water)
                    run(cup2Water, {DelayTime::create(0.7f), DelayTime::create(0.15f),
                                    Spawn::create({ScaleTo::create(2.5f, 0.8f, 0), MoveTo::create(2.5f, {70, 39})}),
                                    Hide::create()});
                run(water1, {DelayTime::create(0.6f), Sound("add_water.mp3"), DelayTime::create(1.0f),
                             Sound("add_water.mp3")});
                run(springRollMix1, {DelayTime::create(0.7f), Show::create(), ScaleTo::create(2.5f, scaleMin)});
                run(water1, {DelayTime::create(0.75f), Show::create(), DelayTime::create(2.7f), Hide::create(),
                             Call([this] { DharStop(); })});
                run(cup20, {DelayTime::create(3.4f), RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(900, 320)),
                            RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(kRight, 320))});
                run(cup21 ? static_cast<Node*>(cup21) : this,
                    {DelayTime::create(3.4f), Sound("particle.mp3"),
                     Call([this] { CallPartical(PlainPoint(550, 320), kBurst); }), RotateTo::create(0.1f, 0),
                     MoveTo::create(0.7f, PlainPoint(900, 320)), RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(kRight, 320)),
                     Call([this] { RandomSound(); }), Call([this] { Show_Water_Chamcho(); }), TouchOn()});
            }
            return;
        default: break;
    }

    // The stove knob: the small one in the stove's space, the enlarged one in the layer's.
    auto knobTurn = [this](bool second) {
        pan::TurnKnobs(*this, {.litKnob = springStoveBT2, .closeUpLitKnob = springStoveBT2_B, .hand = hand, .busyStep = 0},
                       [this, second] { second ? ButtonAnimation2() : ButtonAnimation(); });
    };
    if (hit(springStoveBT1, touchPointInStove) && (stepIndex == 45 || stepIndex == 118)) {
        CallSound(kNextSound);
        const bool wrapper = stepIndex == 118;
        stepIndex = wrapper ? 119 : 46;
        wrapper ? ButtonAnimation2() : ButtonAnimation();
        HandMoveCall();
        return;
    }
    if (hit(springStoveBT1_B, p) && (stepIndex == 46 || stepIndex == 119)) {
        knobTurn(stepIndex == 119);
        return;
    }

    switch (stepIndex) {
        case 47: pick(oil_B, kToolPickUp, nullptr); return;
        case 48:
        case 50:
        case 52:
        case 54: {
            const BowlPair bowl = VegetableBowl(stepIndex);
            const int z = stepIndex == 48 ? 7 : 5;
            pick(bowl.back, kToolPickUp, [this, bowl, z] {
                if (bowl.front) bowl.front->stopAllActions();
                for (Sprite* s : {bowl.back, bowl.front})
                    if (s) s->setLocalZOrder(z);
                if (dummy11_B) dummy11_B->setPosition(BowlPoint(568, 335));
            });
            return;
        }
        case 58: pick(hotDogBowl111_D, kToolPickUp, [this] { hotDogBowl111_D->setLocalZOrder(10); }); return;
        case 60: pick(hotDogBowl111_B, kToolPickUp, [this] { hotDogBowl111_B->setLocalZOrder(10); }); return;
        case 62:
            pick(spoon1, kToolPickUp, [this] {
                if (pastaBowlGaramMasala) pastaBowlGaramMasala->runAction(ScaleTo::create(0.3f, 0.9f));
                if (spoonSpouce1) spoonSpouce1->setVisible(true);
            });
            return;
        case 222: pick(salt, kToolPickUp, [this] { salt->setLocalZOrder(12); }); return;
        case 75: pick(springOnPan_B, kToolPickUp, [this] { stepIndex = 0; }); return;
        case 76: pick(springTool1, kToolPickUp, nullptr); return;
        case 125:
        case 127:
        case 129:
            pick(useTool1_B, kToolPickUp, [this] {
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(550, 390));
            });
            return;
        case 126:
        case 128:
        case 130:
            pick(useTool1_B, kToolPickUp, [this] {
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(990, 260));
            });
            return;
        case 132:
            pick(rollingFlour1, kToolPickUp, [this] {
                if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(525, 360));
            });
            return;
        case 134:
        case 136: {
            const float fill = stepIndex == 134 ? 0.7f : 0.5f;
            pick(useTool1_B, kToolPickUp, [this, fill] {
                if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.2f, 1));
                if (fialMIxMasala2) fialMIxMasala2->runAction(ScaleTo::create(0.2f, fill * scaleMin));
            });
            return;
        }
        case 56:
        case 63:
            if (hit(useTool1_C, p)) {  // the stirring set-up: the spoon follows any finger from now on
                TakeTool(useTool1_C);  // taken mid-slide, the slide no longer pulls it away
                if (dummy11_C) dummy11_C->setPosition(BowlPoint(kProbeParkX, kProbeParkY));
                if (hotDogOnionCooked2) hotDogOnionCooked2->setPosition(BowlPoint(450, 300));
                stepIndex = stepIndex == 56 ? 57 : 64;
                if (springPan2Oil1) springPan2Oil1->setTag(2);
                if (dummy11_B) dummy11_B->setTag(3);
                spoonInPan = false;
                CallSound(kToolPickUp);
            }
            return;
        case 67:
        case 68:
        case 69:
        case 70:
        case 71:
            if (hit(springOnPan_B, p)) {
                const int step = stepIndex;
                static const char* const kPictures[5] = {"Spring_roll_2.png", "Spring_roll_3.png", "Spring_roll_4.png",
                                                         "Spring_roll_5.png", "Spring_roll_6.png"};
                stepIndex = 0;
                HandOff(hand);
                CallSound(kToolPickUp);
                TouchEnable(false);
                if (step == 67 && carrotFry32Masala) carrotFry32Masala->setVisible(false);
                std::function<void()> next;
                switch (step) {
                    case 67: next = [this] { Roll_2(); }; break;
                    case 68: next = [this] { Roll_3(); }; break;
                    case 69: next = [this] { Roll_4(); }; break;
                    case 70: next = [this] { Roll_5(); }; break;
                    default: next = [this] { Roll_6(); }; break;
                }
                run(springOnPan_B, {Show::create(), TouchOn(), Call(next)});
                springOnPan_B->setTexture(kPictures[step - 67]);
            }
            return;
        case 77:
            if (hit(springTool1, p)) {  // the serving tap
                HandOff(hand);
                CallSound(kToolPickUp);
                stepIndex = 0;
                TouchEnable(false);
                if (springOnPan_B) springOnPan_B->runAction(MoveTo::create(1.0f, BowlPoint(960, 355)));
                run(springTool1, {MoveTo::create(1.0f, BowlPoint(1050, 365)), DelayTime::create(1.0f),
                                  MoveTo::create(1.0f, BowlPoint(kRight3, 365)),
                                  Call([this] { CallPartical(BowlPoint(960, 350), kBurst); }), DelayTime::create(1.0f),
                                  Call([this] { RandomSound(); }), TouchOn(), Call([this] { Hide_Oil_Stove(); })});
            }
            return;
        case 29:
            // Bites only once the dish has been captured: before that they would eat nothing to see.
            if (hit(springOnPan_B, p) && dishCaptured && captureTexture) {
                CallSound("eat 2.mp3");
                Bite(p);
                const Rect brush = eatBrush ? eatBrush->getBoundingBox() : Rect();
                for (Sprite* spot : eatSpots)
                    if (spot && spot->getTag() == 1 && spot->getBoundingBox().intersectsRect(brush)) {
                        spot->setTag(2);
                        break;
                    }
                for (Sprite* spot : eatSpots)
                    if (spot && spot->getTag() != 2) return;
                TouchEnable(false);
                captureTexture->setVisible(false);
                run(btEatAgain, {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, PlainPoint(568, 370)), TouchOn()});
                stepIndex = 30;
            }
            return;
        case 30:
            stepIndex = 29;
            if (hit(btEatAgain, p)) {
                CallSound(kToolPickUp);
                isMenuOpen = 0;
                MenuAnimation();
                run(btEatAgain, {MoveTo::create(0, PlainPoint(568, 750)), Hide::create()});
                if (captureTexture) captureTexture->setVisible(false);
                for (Sprite* spot : eatSpots)
                    if (spot) spot->setTag(1);
                if (springOnPan_B) springOnPan_B->setVisible(true);
                CaptureState();
            }
            return;
        default: return;
    }
}

void SpringRoll::ButtonAnimation() {
    pan::ToggleStoveCloseUp({springStoveBT1, springStove1,
                             {springStoveBg, bgCompleteQuestion, springStoveBT1_B, springStoveBT2_B},
                             {springStoveBg, springStoveBT1_B, springStoveBT2_B}},
                            springStoveBT2_B, BowlPoint(568, 320), [this] { Show_Pan(); });
}

void SpringRoll::ButtonAnimation2() {
    pan::ToggleStoveCloseUp({springStoveBT1, springStove1,
                             {springStoveBg, bgCompleteQuestion, springStoveBT1_B, springStoveBT2_B},
                             {springStoveBg, springStoveBT1_B, springStoveBT2_B}},
                            springStoveBT2_B, BowlPoint(518, 320), [this] { Show_Rotli_Pan(); });
}

void SpringRoll::DharStop() {
    if (water1) water1->stopAllActions(), water1->setVisible(false);
}

// --- drags

void SpringRoll::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    auto probe = [&](Node* object, Vec2 offset, const Node* zone) {
        // Also a finger that did not pick it carries it on (dragItem outlives a let-go short).
        if (object && HeldTool() != object) HoldTool(object);
        if (object) object->setPosition(p);
        return pan::ProbeHits(dummy11_C, p, offset, scaleMin, zone);
    };
    auto sheetDrop = [&](Vec2 at) {
        PutDown();
        stepIndex = 0;
        if (rollingFlour1) rollingFlour1->setPosition(at);
    };

    // First half: the flour rule, then one rule of the chain.
    if (dragItem == 111) {
        if (probe(pastaBowlChatMasala, kFlourOffset, hotdogBread1)) {
            stepIndex = 0;
            PutDown();
            pastaBowlChatMasala->runAction(RotateTo::create(0.5f, -45));
            pastaBowlChatMasala->setPosition(BowlPoint(720, 490));
            run(pastaBowlChatMasala, {DelayTime::create(0.5f), Call([this] { CallPartical(BowlPoint(630, 513), "flour.plist"); }),
                                      Sound("add_powder.mp3")});
            run(pastaBowlChatMasala, {DelayTime::create(1.0f), Sound("add_powder.mp3")});
            run(flourPan, {DelayTime::create(0.5f), Show::create(), ScaleTo::create(2.0f, 0.85f),
                           Call([this] { FlourReset(); })});
        }
    }
    if (dragItem == 115) {
        if (probe(rorring01, kNone, dummyChamcho)) {
            stepIndex = 0;
            rorring01->setPosition(BowlPoint(567, 286));
        }
    } else if (dragItem == 114) {
        if (probe(rollingFlour1, kNone, dummyChamcho)) {
            HandOff(hand);
            stepIndex = 0;
            PutDown();
            rollingFlour1->setPosition(BowlPoint(567, 286));
            Show_Rolling_Hand();
            for (Sprite* s : {springRollMix1, springRollMixFlourBowl2, springRollMixFlourBowl})
                if (s) s->runAction(MoveTo::create(1.0f, BowlPoint(kRight3, 460)));
        }
    } else if (dragItem == 112) {
        if (probe(useTool1, kKneadOffset, dummyChamcho)) {
            if (flourPan) flourPan->stopAllActions(), flourPan->setVisible(false);
            useTool1->setTexture("Use_tool2.png");
            if (springRollMix1 && springRollMix1->getTag() == 3) {
                HandOff(hand);  // the kneading has begun: the spoon's hint is done, though the spoon stays in the finger
                springRollMix1->runAction(Frames(kKneadFrames, 0.15f));
                springRollMix1->setTag(4);
                run(this, {DelayTime::create(0.6f), Call([this] { CallAllItem(); })});
            }
        } else {
            if (useTool1) useTool1->setTexture("Use_tool1.png");
            if (springRollMix1) springRollMix1->setScale(scaleMin), springRollMix1->setRotation(0);
        }
    } else {
        if (stepIndex == 116) {
            // Any finger moves the pin now (the probe holds it).
            if (probe(rorring01, kNone, dummyChamcho) && rollingFlour1 && rollingFlour1->getTag() == 3) {
                HandOff(hand);  // the stroke has reached the dough: its hint is done
                rollingFlour1->setTag(4);
                rollingFlour1->setTexture("Rolling_Flour1.png");
                run(this, {DelayTime::create(1.0f), Call([this] { Floor_Chnag(); })});
            }
        } else if (dragItem == 47) {
            if (probe(oil_B, kOilOffset, hotdogBread1)) {
                PutDown();
                stepIndex = 0;
                oil_B->runAction(RotateTo::create(0.5f, -80));
                oil_B->setPosition(BowlPoint(690, 480));
                if (windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768) oil_B->setPosition(BowlPoint(690, 460));
                TouchEnable(false);
                run(oil_B, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
                scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
            }
        } else if (dragItem == 48 || dragItem == 50 || dragItem == 52 || dragItem == 54) {
            PourVegetables(dragItem, p);
        } else if (dragItem == 117) {
            if (probe(rollingFlour1, kNone, dummyChamcho)) {
                sheetDrop(BowlPoint(990, 490));
                Show_Chapati_Stove();
            }
        } else if (dragItem == 120) {
            if (probe(rollingFlour1, kNone, dummyChamcho)) {
                HandOff(hand);
                sheetDrop(BowlPoint(516, 377));
                scheduleOnce([this](float dt) { Chang_Rotli(dt); }, 2.5f, "Chang_Rotli");
            }
        } else if (dragItem == 121) {
            if (probe(rollingFlour1, kNone, dummyChamcho)) {
                HandOff(hand);
                sheetDrop(BowlPoint(990, 490));
                rollingFlour1->runAction(ScaleTo::create(0.5f, 0.7f * scaleMin));
                Hide_Rotli_Stove();
            }
        } else if (stepIndex == 57) {
            StirRule(57, p);
        } else if (dragItem == 58) {
            if (probe(hotDogBowl111_D, kSauceOffset, hotdogBread1)) {
                TouchEnable(false);
                stepIndex = 0;
                PutDown();
                hotDogBowl111_D->setPosition(BowlPoint(743, 421));
                hotDogBowl111_D->setRotation(-70);
                if (souceSoyDhar1Chilli) {
                    souceSoyDhar1Chilli->runAction(RepeatForever::create(Frames(
                        {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.2f)));
                    souceSoyDhar1Chilli->setVisible(true);
                }
                Node* layer = panTomatoSauce ? static_cast<Node*>(panTomatoSauce) : this;
                run(layer, {DelayTime::create(0.1f), ScaleTo::create(2.0f, 0.8f * scaleMin),
                            Call([this] { Sauce_Hide(); }), TouchOn()});
                run(layer, {Sound("add_water.mp3"), DelayTime::create(0.6f), Sound("add_water.mp3")});
            }
        } else if (dragItem == 60) {
            if (probe(hotDogBowl111_B, kSoyOffset, hotdogBread1)) {
                TouchEnable(false);
                stepIndex = 0;
                PutDown();
                hotDogBowl111_B->setPosition(BowlPoint(755, 450));
                hotDogBowl111_B->setRotation(-60);
                run(noodlesSoySouce1 ? static_cast<Node*>(noodlesSoySouce1) : this,
                    {Show::create(), DelayTime::create(1.1f), Call([this] { SoyaSauce_Hide(); })});
                run(panSoyaSauce, {Show::create(), ScaleTo::create(1.1f, scaleMin),
                                   Call([this] { CallPartical(BowlPoint(516, 320), kBurst); })});
                run(panSoyaSauce, {Sound("add_water.mp3"), DelayTime::create(0.6f), Sound("add_water.mp3")});
                run(hotDogBowl111_B, {DelayTime::create(1.1f), RotateBy::create(0.15f, 60),
                                      MoveTo::create(0.5f, BowlPoint(950, 320)), TouchOn(),
                                      MoveTo::create(0.75f, BowlPoint(kRight3, 320))});
            }
        } else if (dragItem == 62) {
            if (probe(spoon1, kSpiceOffset, hotdogBread1)) {
                stepIndex = 0;
                PutDown();
                TouchEnable(false);
                spoon1->setPosition(BowlPoint(817, 571));
                if (spoonSpouce1) spoonSpouce1->runAction(ScaleTo::create(2.0f, 0));
                run(soupPepper, {Call([this] { CallPartical(BowlPoint(590, 500), "texture.plist"); })});
                run(this, {Sound("add_powder.mp3"), DelayTime::create(0.6f), Sound("add_powder.mp3")});
                run(soupPepper ? static_cast<Node*>(soupPepper) : this,
                    {ScaleTo::create(2.0f, scaleMin), TouchOn(), Call([this] { Reset_GaramSpoon(); })});
            }
        }
    }

    // Second half.
    if (dragItem == 222) {
        if (probe(salt, kNone, hotdogBread1)) {
            stepIndex = 0;
            PutDown();
            salt->runAction(RotateTo::create(0.5f, -120));
            salt->setPosition(BowlPoint(685, 560));
            run(salt, {DelayTime::create(0.5f), Call([this] { CallPartical(BowlPoint(640, 510), "flour.plist"); }),
                       Sound("add_powder.mp3")});
            run(salt, {DelayTime::create(1.5f), Sound("add_powder.mp3")});
            run(soupSalt ? static_cast<Node*>(soupSalt) : this,
                {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3.0f, scaleMin), Call([this] { SaltReset(); })});
        }
    } else if (stepIndex == 64) {
        StirRule(64, p);
    } else if (dragItem == 75) {
        if (probe(springOnPan_B, kNone, springPan2Oil1)) {
            stepIndex = 0;
            PutDown();
            TouchEnable(false);
            springOnPan_B->setPosition(BowlPoint(520, 400));
            run(springOnPan_B, {MoveTo::create(0.3f, BowlPoint(520, 355)), DelayTime::create(0.5f),
                                Call([this] { SpringRoll_Anim(); })});
            run(this, {Sound("Frying_Food.mp3"), DelayTime::create(5.0f), Sound("Frying_Food.mp3")});
            schedule([this](float dt) { TimerCall(dt); }, 1.0f, "TimerCall");
        }
    } else if (dragItem == 76) {
        if (probe(springTool1, kNone, springOnPan_B)) {
            PutDown();
            stepIndex = 77;
            TouchEnable(false);
            springTool1->setPosition(BowlPoint(639, 365));
            run(springTool1, {DelayTime::create(0.5f), Call([this] { HandMoveCall(); })});
        }
    } else if (dragItem == 125 || dragItem == 127 || dragItem == 129) {
        if (probe(useTool1_B, kStirOffset, dummyChamcho)) {
            const float panScale = (dragItem == 125 ? 0.8f : dragItem == 127 ? 0.6f : 0.0f) * scaleMin;
            stepIndex = dragItem + 1;
            PutDown();
            useTool1_B->setPosition(BowlPoint(645, 420));
            if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.5f, 1));
            run(springPan2Oil1 ? static_cast<Node*>(springPan2Oil1) : this,
                {ScaleTo::create(0.5f, panScale), DelayTime::create(1.0f), Call([this] { HandMoveCall(); })});
        }
    } else if (dragItem == 126 || dragItem == 128 || dragItem == 130) {
        if (probe(useTool1_B, kStirOffset, dummyChamcho)) {
            const int item = dragItem;
            stepIndex = 0;
            PutDown();
            useTool1_B->setPosition(BowlPoint(1000, 360));
            useTool1_B->runAction(RotateTo::create(0.5f, -40));
            if (item == 126) scheduleOnce([this](float dt) { Masalo_Put_on_Dish(dt); }, 0.5f, "Masalo_Put_on_Dish");
            if (item == 128) scheduleOnce([this](float dt) { Masalo_Put_on_Dish_2(dt); }, 0.6f, "Masalo_Put_on_Dish_2");
            if (item == 130) scheduleOnce([this](float dt) { Masalo_Put_on_Dish_3(dt); }, 0.6f, "Masalo_Put_on_Dish_3");
        }
    } else if (dragItem == 134 || dragItem == 136) {
        if (probe(useTool1_B, kStirOffset, dummyChamcho)) {
            const bool first = dragItem == 134;
            stepIndex = 0;
            PutDown();
            useTool1_B->setPosition(BowlPoint(645, 420));
            if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.5f, 0));
            if (carrotFry32Masala) {
                carrotFry32Masala->setVisible(true);
                run(carrotFry32Masala,
                    {ScaleTo::create(0.5f, first ? 0.5f * scaleMin : scaleMin), DelayTime::create(first ? 0.3f : 1.0f),
                     Call([this, first] { first ? Reset_M_Chmcho_4() : Reset_M_Chmcho_5(); })});
            } else {
                first ? Reset_M_Chmcho_4() : Reset_M_Chmcho_5();
            }
        }
    } else if (dragItem == 132) {
        if (probe(rollingFlour1, kNone, dummyChamcho)) {
            stepIndex = 0;
            PutDown();
            if (springOnPan_B) {
                springOnPan_B->setScale(0.9f * scaleMin);
                springOnPan_B->setTexture("Spring_roll_1.png");
            }
            rollingFlour1->setVisible(false);
            Hide_Rotli_Dish();
        }
    }
}

namespace {
struct Jump { Sprite* SpringRoll::*piece; float delay, x, y; };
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
}  // namespace

void SpringRoll::PourVegetables(int item, Vec2 p) {
    const BowlPair bowl = VegetableBowl(item);
    const float vegSeconds = item == 52 ? 1.0f : 1.5f;
    const Jump* jumps = item == 48 ? kCabbageJumps : item == 50 ? kCarrotJumps : item == 52 ? kChilliJumps : kOnionJumps;
    const size_t count = item == 52 ? 5 : 10;
    std::vector<Sprite*> showOnly;
    if (item == 48) showOnly = {verivCabbage1_C, verivCabbage2_C, verivCabbage3_C, verivCabbage4_C, verivCabbage5_C,
                                verivCabbage1_D, verivCabbage2_D, verivCabbage3_D, verivCabbage4_D, verivCabbage5_D};
    if (item == 50) showOnly.assign(carrotPieces.begin() + 10, carrotPieces.end());
    if (item == 52) showOnly = {verivCapsicum3_B, verivCapsicum4_B, verivCapsicum5_D, verivCapsicum5_E, verivCapsicum5_F};
    if (item == 54) showOnly = {onion1_B, onion5_C, onion2_B, onion4_C};

    if (bowl.back && HeldTool() != bowl.back) HoldTool(bowl.back);  // also when carried on by another finger
    pan::Follow({bowl.back, bowl.front}, p);
    if (!pan::ProbeHits(dummy11_C, p, kBowlOffset, scaleMin, hotdogBread1)) return;

    if (dummy11_C) dummy11_C->setPosition(BowlPoint(kProbeParkX, kProbeParkY));
    PutDown();
    stepIndex = item + 1;
    TouchEnable(false);
    // Tipped over the pan: the rim reordered first, then the bowl (which so comes over its rim).
    for (Sprite* s : {bowl.front, bowl.back}) {
        if (!s) continue;
        s->setLocalZOrder(3);
        s->setRotation(-30);
        s->setPosition(BowlPoint(700, 535));
    }
    if (bowl.vegetable) bowl.vegetable->runAction(ScaleTo::create(vegSeconds, 0.4f));
    for (size_t i = 0; i < count; ++i) {
        Sprite* piece = this->*jumps[i].piece;
        if (!piece) continue;
        const Vec2 to{jumps[i].x, jumps[i].y};
        std::vector<Action*> seq;
        if (i == 0) {
            seq = {Show::create(), RotateBy::create(0.75f, 360), JumpTo::create(0.8f, to, 100, 1)};
        } else {
            seq = {DelayTime::create(jumps[i].delay), Show::create(),
                   Spawn::create({JumpTo::create(0.8f, to, 100, 1), RotateBy::create(0.75f, 360)})};
        }
        if (i + 1 == count) {
            seq.push_back(Call([this] { CallAllItem(); }));
            seq.push_back(Call([this] { CallPartical(BowlPoint(567, 353), kBurst); }));
            seq.push_back(DelayTime::create(1.0f));
            seq.push_back(Call([this] { RandomSound(); }));
        }
        piece->runAction(Sequence::create(seq));
    }
    for (Sprite* piece : showOnly)
        if (piece) piece->runAction(Sequence::create({DelayTime::create(1.2f), Show::create()}));
}

void SpringRoll::StirRule(int step, Vec2 p) {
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
    if (step == 57) {
        for (Sprite* piece : allPieces()) stir.stopOutside.push_back(piece);
    } else {
        stir.stopOutside = sauces;
    }
    auto inside = [this, step, &sauces] {
        if (step == 57) {
            if (springPan2Oil1 && springPan2Oil1->getTag() == 2) {
                springPan2Oil1->setTag(3);
                run(dummy11_C, {DelayTime::create(1.5f), Call([this] { CallAllItem(); })});
            }
            return;
        }
        for (Node* n : {panTomatoSauce, panSoyaSauce, soupPepper, soupSalt})
            if (n) n->runAction(FadeOut::create(4.0f));
        if (springPan2Oil1) springPan2Oil1->runAction(FadeOut::create(2.0f));
        if (fialMIxMasala1) fialMIxMasala1->runAction(FadeIn::create(2.0f));
        run(soupPepper, {FadeOut::create(4.5f), Hide::create()});
        run(this, {DelayTime::create(4.5f), Call([this] { ChamchoReset_2(); })});
        (void)sauces;
    };
    auto entry = [this, step, &sauces] {
        HandOff(hand);  // the spoon has reached the pan: its hint is done, though the spoon stays in the finger
        spoonInPan = true;
        Node* caller = step == 57 ? static_cast<Node*>(dummy11_C) : this;
        run(caller ? caller : this, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
        const float turn = step == 57 ? 1.5f : 3.0f;
        std::vector<Node*> spinning{springPan2Oil1};
        if (step == 64) spinning.insert(spinning.begin(), sauces.begin(), sauces.end());
        for (Node* n : spinning)
            if (n) n->runAction(RepeatForever::create(RotateBy::create(turn, 360)));
    };
    pan::StirMove(stir, p, scaleMin, inside, entry);
}
