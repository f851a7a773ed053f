// NoodlesMasalo touch: taps pick up the current step's tool (or turn the
// stove on, or bite the dish); moves carry the tool and play the step when
// the probe beside the finger reaches its target.
#include "scenes/common/pan_tools.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/noodles/noodles_masalo_layout.h"

using namespace wok;
using namespace noodles_masalo;
namespace pan = recipe::pan;

namespace {
constexpr float kKnobTurn = 1.5f;
constexpr float kSlide = 0.3f;  // sauce in the bowl settling as it is picked up

void setZ(std::initializer_list<Node*> nodes, int z) {
    for (Node* n : nodes)
        if (n) n->setLocalZOrder(z);
}

// One piece jumping from the bowl into the pan: its wait, show, (an extra
// spin for the first one), then a hop with a full turn; `tail` runs after.
void jumpIn(Node* piece, float wait, Vec2 to, bool first, std::vector<Action*> tail = {}) {
    if (!piece) return;
    std::vector<Action*> seq;
    if (wait > 0) seq.push_back(DelayTime::create(wait));
    seq.push_back(Show::create());
    if (first) seq.push_back(RotateBy::create(0.75f, 360));
    seq.push_back(Spawn::create({JumpTo::create(0.8f, to, 100, 1), RotateBy::create(0.75f, 360)}));
    seq.insert(seq.end(), tail.begin(), tail.end());
    piece->runAction(Sequence::create(seq));
}
}  // namespace

// --- taps

void NoodlesMasalo::hideHand() { HandOff(tutorialHand); }

void NoodlesMasalo::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;
    auto hit = [this](const Node* n) { return n && n->getBoundingBox().containsPoint(touchPoint); };

    if (nextButton && nextButton->isVisible() && hit(nextButton)) {
        CallSound("next.mp3");
        return;
    }
    if (stepIndex == kSalt && hit(saltBowl)) {
        hideHand();
        CallSound(kToolPickUp);
        TakeTool(saltBowl);  // caught while it slides in: it stays with the finger
        stepIndex = kSaltDrag;
        return;
    }

    // The stove: the knob is a child of the stove, so it is tested in the stove's space.
    if (stepIndex == kStoveKnob && stoveKnob && stoveKnob->getBoundingBox().containsPoint(touchInStove)) {
        CallSound("next.mp3");
        stepIndex = kCloseUpKnob;
        ButtonAnimation();
        HandMoveCall();
        return;
    }
    if (stepIndex == kCloseUpKnob && hit(closeUpKnob)) {
        CallSound(kToolPickUp);
        stepIndex = kBusy;
        hideHand();
        TouchEnable(false);
        if (closeUpKnobOn) closeUpKnobOn->runAction(RotateBy::create(kKnobTurn, 180));
        if (stoveKnobOn)
            stoveKnobOn->runAction(Sequence::create({RotateBy::create(kKnobTurn, 180), TouchOn(),
                                                     DelayTime::create(0.5f), Call([this] { RandomSound(); }),
                                                     Call([this] { ButtonAnimation(); })}));
        return;
    }

    if (tapPickUp()) return;
    switch (stepIndex) {
        case kOil: case kCapsicum: case kGreenChili: case kOnion: case kSpatula:
        case kKetchup: case kSoySauce: case kVinegar: case kSpatula2:
            return;  // only the current step's tool takes a tap
        default:
            break;
    }

    if (stepIndex == kNoodlesTap && noodlesDish && noodlesDish->isVisible() && hit(noodlesDish)) {
        CallSound(kToolPickUp);
        TakeTool(noodlesDish);
        stepIndex = kNoodlesDrag;
        return;
    }
    // Only the button that has been shown takes the tap, and its slide stops with it.
    if (stepIndex == kEaten && eatAgainButton && eatAgainButton->isVisible() && hit(eatAgainButton)) {
        stepIndex = kEating;
        if (captureTexture) captureTexture->setVisible(false);
        eatAgainButton->stopAllActions();
        eatAgainButton->setVisible(false);
        eatAgainButton->setPosition(PlainPoint(568, 750));  // wholly above the window, as at set-up
        for (int n = 1; n <= 14; ++n)
            if (eatSpot[n]) eatSpot[n]->setTag(1);
        CaptureState();
        return;
    }
    if (stepIndex == kEating && hit(servedDish)) {
        tapEating();
        return;
    }
    if (chopstickRight && chopstickRight->isVisible() && hit(chopstickRight)) {
        if (chopstickLeft) chopstickLeft->setRotation(-10);
        chopstickRight->setRotation(10);
        TouchEnable(false);
        chopstickRight->runAction(Sequence::create({RotateTo::create(0.3f, -15), RotateTo::create(0.3f, 15)}));
        if (chopstickLeft)
            chopstickLeft->runAction(
                Sequence::create({RotateTo::create(0.3f, 15), RotateTo::create(0.3f, -15), TouchOn()}));
        else
            runAction(Sequence::create({DelayTime::create(0.6f), TouchOn()}));
    }
}

bool NoodlesMasalo::tapPickUp() {
    auto hit = [this](const Node* n) { return n && n->getBoundingBox().containsPoint(touchPoint); };
    // A tool caught while it still slides in stops there, or the slide would pull it from the finger.
    auto pickUp = [this](Node* tool, Node* partner = nullptr) {
        hideHand();
        CallSound(kToolPickUp);
        CarryTool(tool, partner);
    };
    auto armSpatula = [this, &pickUp](int next) {
        pickUp(spatula);
        if (touchProbe) touchProbe->setPosition(BowlPoint(1782, kProbeParkY));
        if (hitAreaPan) hitAreaPan->setPosition(BowlPoint(kStirZoneX, kStirZoneY));
        stepIndex = next;
        if (panContents) panContents->setTag(2);
        if (tagCounter) tagCounter->setTag(3);
    };
    auto armBottle = [this, &pickUp](Sprite* bottle, Sprite* inBowl, int tool) {
        pickUp(bottle);
        setZ({bottle}, 10);
        if (inBowl) inBowl->runAction(ScaleTo::create(kSlide, 0.9f));
        if (spoonSauce) spoonSauce->setVisible(true);
        activeTool = tool;
    };

    switch (stepIndex) {
        case kOil:
            if (!hit(oilBottle)) return false;
            pickUp(oilBottle);
            activeTool = kOil;
            return true;
        case kCapsicum:
            if (!hit(paprikaBowl)) return false;
            pickUp(paprikaBowl, paprikaBowlFront);
            setZ({paprikaBowl, paprikaBowlFront}, 7);
            activeTool = kCapsicum;
            return true;
        case kGreenChili:
            if (!hit(greenChiliBowl)) return false;
            pickUp(greenChiliBowl, greenChiliBowlFront);
            setZ({greenChiliBowl, greenChiliBowlFront}, 5);
            activeTool = kGreenChili;
            return true;
        case kOnion:
            if (!hit(onionBowl)) return false;
            pickUp(onionBowl, onionBowlFront);
            setZ({onionBowl, onionBowlFront}, 5);
            activeTool = kOnion;
            return true;
        case kSpatula:
            if (!hit(spatula)) return false;
            armSpatula(kStirring);
            return true;
        case kKetchup:
            if (!hit(sauceBowl)) return false;
            armBottle(sauceBowl, sauceInBowl, kKetchup);
            return true;
        case kSoySauce:
            if (!hit(soySauceBowl)) return false;
            armBottle(soySauceBowl, soySauceInBowl, kSoySauce);
            return true;
        case kVinegar:
            if (!hit(spoon)) return false;
            pickUp(spoon);
            if (flourWaterInBowl) flourWaterInBowl->runAction(ScaleTo::create(kSlide, 0.9f));
            if (spoonSauce) spoonSauce->setVisible(true);
            activeTool = kVinegar;
            return true;
        case kSpatula2:
            if (!hit(spatula)) return false;
            armSpatula(kFinalStirring);
            return true;
        default:
            return false;
    }
}

void NoodlesMasalo::tapEating() {
    // A bite needs the captured dish; before the pop-up has captured it there is nothing to eat.
    if (!captureTexture || !captureTexture->isVisible()) return;
    CallSound("eat 2.mp3");
    Bite(touchPoint);
    const Rect bite = eatBrush ? eatBrush->getBoundingBox() : Rect(touchPoint.x, touchPoint.y, 0, 0);
    for (int n = 1; n <= 14; ++n)
        if (eatSpot[n] && eatSpot[n]->getTag() == 1 && eatSpot[n]->getBoundingBox().intersectsRect(bite))
            eatSpot[n]->setTag(2);
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        if (!eatSpot[n] || eatSpot[n]->getTag() != 2) return;
    stepIndex = kEaten;
    if (eatSpot[8]) eatSpot[8]->setTag(3);
    if (captureTexture) captureTexture->setVisible(false);
    if (eatAgainButton)
        eatAgainButton->runAction(Sequence::create(
            {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, BowlPoint(568, 350))}));
}

// --- drags

void NoodlesMasalo::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    handleDrag(convertToNodeSpace(Director::instance().convertToGL(touches.front()->getLocationInView())));
}

void NoodlesMasalo::handleDrag(Vec2 f) {
    if (stepIndex == kSaltDrag) dragSalt(f);
    switch (activeTool) {
        case kOil: dragOil(f); return;
        case kCapsicum: case kGreenChili: case kOnion: dragBowl(f); return;
        default: break;
    }
    if (stepIndex == kStirring) {
        stirVegetables(f);
        return;
    }
    switch (activeTool) {
        case kKetchup: dragKetchup(f); return;
        case kSoySauce: dragSoySauce(f); return;
        case kVinegar: dragSpoon(f); return;
        default: break;
    }
    if (stepIndex == kNoodlesDrag) dragNoodlesDish(f);
    else if (stepIndex == kFinalStirring) stirFinal(f);
}

void NoodlesMasalo::hitDone(int nextStep) {
    HoldTool(nullptr);  // the tool is tipped where it is
    hideHand();
    stepIndex = nextStep;
    activeTool = 0;
    TouchEnable(false);
}

void NoodlesMasalo::dragSalt(Vec2 f) {
    CarryTool(saltBowl);
    pan::Follow({saltBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, {0, 100}, scaleMin, hitAreaTop)) return;
    hitDone(kSaltShaken);
    touchProbe->setPosition(BowlPoint(150000, 575));
    if (!saltBowl) return;
    saltBowl->setPosition(BowlPoint(677, 519));
    saltBowl->runAction(Sequence::create(
        {RotateTo::create(0.1f, -100), DelayTime::create(3), RotateTo::create(0.1f, 0),
         MoveTo::create(0.8f, BowlPoint(930, 355)), DelayTime::create(0.2f), MoveTo::create(0.8f, BowlPoint(kParkMidX, 355)),
         TouchOn(), Call([this] { Show_Chamcho_2(); }), Hide::create()}));
    saltBowl->runAction(Sequence::create(
        {DelayTime::create(0.15f), Call([this] { CallPartical(BowlPoint(603, 495), "flour.plist"); })}));
    saltBowl->runAction(Sequence::create({DelayTime::create(0.15f), Sound("add_powder.mp3"),
                                          DelayTime::create(1.2f), Sound("add_powder.mp3")}));
    if (panSalt)
        panSalt->runAction(Sequence::create({DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.85f * scaleMin),
                                             Call([this] { RandomSound(); }),
                                             Call([this] { CallPartical(BowlPoint(555, 390), kBurst); })}));
}

void NoodlesMasalo::dragOil(Vec2 f) {
    CarryTool(oilBottle);
    pan::Follow({oilBottle}, f);
    if (!pan::ProbeHits(touchProbe, f, {0, 50}, scaleMin, hitAreaTop)) return;
    HoldTool(nullptr);
    // The hand was hidden by the pick-up.
    stepIndex = kBusy;
    activeTool = 0;
    TouchEnable(false);
    const bool lowered = windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768;
    if (oilBottle) {
        oilBottle->runAction(RotateTo::create(0.5f, -80));
        oilBottle->setPosition(BowlPoint(690, lowered ? 460 : 480));
        oilBottle->runAction(Sequence::create({Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()}));
    }
    scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
}

void NoodlesMasalo::dragBowl(Vec2 f) {
    Sprite *back = nullptr, *front = nullptr, *contents = nullptr;
    switch (activeTool) {
        case kCapsicum: back = paprikaBowl, front = paprikaBowlFront, contents = paprikaInBowl; break;
        case kGreenChili: back = greenChiliBowl, front = greenChiliBowlFront, contents = greenChiliInBowl; break;
        case kOnion: back = onionBowl, front = onionBowlFront, contents = onionInBowl; break;
        default: return;
    }
    CarryTool(back, front);
    pan::Follow({back, front}, f);
    if (!pan::ProbeHits(touchProbe, f, {-50, 35}, scaleMin, hitAreaTop)) return;
    const int tool = activeTool;
    hitDone(tool + 1);  // the tipped value follows the bowl's own
    touchProbe->setPosition(BowlPoint(kProbeParkX, kProbeParkY));
    pan::TipBowlPair(back, front, BowlPoint(kTipX, kTipY), -30, 3);

    auto afterTip = [this] {
        return std::vector<Action*>{Call([this] { CallAllItem(); }),
                                    Call([this] { CallPartical(BowlPoint(kBurstX, kBurstY), kBurst); }),
                                    DelayTime::create(1), Call([this] { RandomSound(); })};
    };
    if (tool == kCapsicum) {
        if (contents) contents->runAction(ScaleTo::create(0.5f, 0));
        if (Sprite* c = cabbagePiece[1]) {
            c->setTexture("Mix_Bowl_Cabbage.png");
            c->setPosition(210, 288);
            c->runAction(Sequence::create({DelayTime::create(0.15f), Show::create(),
                                           Spawn::create({ScaleTo::create(1.3f, 0.5f),
                                                          JumpTo::create(1.2f, Vec2(130, 145), 100, 1)})}));
        }
        std::vector<Action*> seq{DelayTime::create(0.5f)};
        for (Action* a : afterTip()) seq.push_back(a);
        runAction(Sequence::create(seq));
        return;
    }

    struct Jump { int piece; float wait; Vec2 to; };
    static const Jump kChili[] = {{1, 0, {80, 90}},    {2, 0.5f, {220, 130}}, {3, 0.7f, {160, 50}},
                                  {4, 0.8f, {150, 200}}, {5, 0.5f, {70, 170}}};
    static const Jump kOnionJumps[] = {{1, 0, {180, 220}},   {2, 0.3f, {110, 220}}, {3, 0.4f, {60, 160}},
                                       {4, 0.5f, {125, 160}}, {5, 0.5f, {200, 160}}, {6, 1, {60, 100}},
                                       {7, 0.5f, {125, 100}}, {8, 1, {200, 100}},    {9, 0.5f, {110, 50}},
                                       {10, 0.5f, {180, 50}}};
    const bool chili = tool == kGreenChili;
    if (contents) contents->runAction(ScaleTo::create(chili ? 1.0f : 1.5f, 0.4f));
    const Jump* jumps = chili ? kChili : kOnionJumps;
    const size_t count = chili ? std::size(kChili) : std::size(kOnionJumps);
    for (size_t i = 0; i < count; ++i) {
        Sprite* piece = chili ? capsicumPiece[jumps[i].piece] : onionPiece[jumps[i].piece];
        jumpIn(piece, jumps[i].wait, jumps[i].to, i == 0, i + 1 == count ? afterTip() : std::vector<Action*>{});
    }
    // The rest just appear where they lie.
    const int firstStill = chili ? 6 : 11, lastStill = chili ? 10 : 14;
    for (int n = firstStill; n <= lastStill; ++n) {
        Sprite* piece = chili ? capsicumPiece[n] : onionPiece[n];
        if (piece) piece->runAction(Sequence::create({DelayTime::create(1.2f), Show::create()}));
    }
}

void NoodlesMasalo::stirVegetables(Vec2 f) {
    HoldTool(spatula);
    const pan::Stir stir{.tool = spatula, .probe = touchProbe, .offset = {-100, -90}, .zone = hitAreaPan,
                         .probePark = BowlPoint(kProbeParkX, kProbeParkY), .toggle = tagCounter,
                         .pan = panContents, .panScale = scaleMin, .stopOutside = stirredPieces()};
    pan::StirMove(
        stir, f, scaleMin,
        [this] {
            // The frying stages start once, at the first touch of the pan.
            if (panContents && panContents->getTag() == 2) {
                panContents->setTag(3);
                runAction(Sequence::create({DelayTime::create(1), Call([this] { CallAllItem(); })}));
            }
        },
        [this] {
            if (touchProbe)
                touchProbe->runAction(Sequence::create({DelayTime::create(0.6f), Call([this] { OnionMove(); })}));
            if (panContents) panContents->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        });
}

void NoodlesMasalo::dragKetchup(Vec2 f) {
    CarryTool(sauceBowl);
    pan::Follow({sauceBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, {0, 75}, scaleMin, hitAreaTop)) return;
    HoldTool(nullptr);
    // Touch stays on; later moves find no tool.
    hideHand();
    stepIndex = kBusy;
    activeTool = 0;
    if (sauceBowl) {
        sauceBowl->setPosition(BowlPoint(743, 421));
        sauceBowl->setRotation(-70);
    }
    if (sauceStream) {
        sauceStream->runAction(RepeatForever::create(Frames(
            {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.2f)));
        sauceStream->setVisible(true);
    }
    if (panTomatoSauce) {
        panTomatoSauce->runAction(Sequence::create({DelayTime::create(0.1f), ScaleTo::create(2, 0.8f * scaleMin),
                                                    Call([this] { Sauce_Hide(); }), TouchOn()}));
        panTomatoSauce->runAction(Sequence::create({Sound(kPour), DelayTime::create(0.3f), Sound(kPour)}));
    }
}

void NoodlesMasalo::dragSoySauce(Vec2 f) {
    CarryTool(soySauceBowl);
    pan::Follow({soySauceBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, {0, 80}, scaleMin, hitAreaTop)) return;
    HoldTool(nullptr);
    // The hand was hidden by the pick-up.
    stepIndex = kBusy;
    activeTool = 0;
    TouchEnable(false);
    if (soySauceBowl) {
        soySauceBowl->setPosition(BowlPoint(755, 450));
        soySauceBowl->setRotation(-60);
    }
    if (soySauceStream)
        soySauceStream->runAction(Sequence::create(
            {Show::create(), DelayTime::create(1.1f), Call([this] { SoyaSauce_Hide(); })}));
    if (panSoySauce)
        panSoySauce->runAction(Sequence::create({Show::create(), ScaleTo::create(1.1f, scaleMin),
                                                 Call([this] { CallPartical(BowlPoint(516, 320), kBurst); })}));
    if (panTomatoSauce)
        panTomatoSauce->runAction(Sequence::create({Sound(kPour), DelayTime::create(0.3f), Sound(kPour)}));
    if (soySauceBowl)
        soySauceBowl->runAction(Sequence::create({DelayTime::create(1.1f), RotateBy::create(0.15f, 60),
                                                  MoveTo::create(0.5f, BowlPoint(kStandX, 320)), TouchOn(),
                                                  MoveTo::create(0.75f, BowlPoint(kParkFarX, 320))}));
}

void NoodlesMasalo::dragSpoon(Vec2 f) {
    CarryTool(spoon);
    pan::Follow({spoon}, f);
    if (!pan::ProbeHits(touchProbe, f, {-200, -60}, scaleMin, hitAreaTop)) return;
    hitDone(kBusy);
    if (spoon) spoon->setPosition(BowlPoint(817, 571));
    if (sauceBottle) {
        sauceBottle->stopAllActions();
        sauceBottle->setTexture("Venegar_sauce1.png");
        sauceBottle->runAction(RepeatForever::create(
            Frames({"Venegar_sauce1.png", "Venegar_sauce2.png", "Venegar_sauce3.png"}, 0.2f)));
        sauceBottle->runAction(Sequence::create({DelayTime::create(0), Show::create(), Sound(kPour)}));
        sauceBottle->runAction(Sequence::create({DelayTime::create(2.5f), Hide::create()}));
    }
    if (spoonSauce) spoonSauce->runAction(ScaleTo::create(2.6f, 0));
    if (panVinegar)
        panVinegar->runAction(Sequence::create(
            {ScaleTo::create(3, 0.6f * scaleMin), TouchOn(), Call([this] { Reset_GaramSpoon(); })}));
}

void NoodlesMasalo::dragNoodlesDish(Vec2 f) {
    CarryTool(noodlesDish);
    pan::Follow({noodlesDish}, f);
    if (!pan::ProbeHits(touchProbe, f, {100, 0}, scaleMin, hitAreaTop)) return;
    hitDone(kNoodlesTipped);
    if (!noodlesDish) return;
    noodlesDish->setPosition(BowlPoint(352, 525));
    noodlesDish->setRotation(30);
    if (noodlesOnDish)
        noodlesOnDish->runAction(Sequence::create({MoveTo::create(0.35f, Vec2(337, 91)),
                                                   MoveTo::create(0.35f, Vec2(411, 48)),
                                                   RotateBy::create(0.25f, -30), Hide::create(), Sound("button.mp3")}));
    if (panNoodles)
        panNoodles->runAction(
            Sequence::create({DelayTime::create(0.95f), ScaleTo::create(0.001f, 0.7f), Show::create()}));
    noodlesDish->runAction(Sequence::create({DelayTime::create(0.95f), RotateBy::create(0.01f, -30),
                                             MoveTo::create(1.1f, BowlPoint(kLeftX, 505))}));
    noodlesDish->runAction(Sequence::create({DelayTime::create(1.5f), Call([this] { CompleteedTask(); })}));
}

void NoodlesMasalo::stirFinal(Vec2 f) {
    HoldTool(spatula);
    const pan::Stir stir{.tool = spatula, .probe = touchProbe, .offset = {-100, -90}, .zone = hitAreaPan,
                         .probePark = BowlPoint(kProbeParkX, kProbeParkY), .toggle = tagCounter,
                         .pan = panContents, .panScale = scaleMin,
                         .stopOutside = {panVinegar, panTomatoSauce, panSoySauce}};
    pan::StirMove(
        stir, f, scaleMin,
        [this] {
            auto fade = [](Sprite* s, float t, bool in) {
                if (s) s->runAction(in ? static_cast<Action*>(FadeIn::create(t)) : FadeOut::create(t));
            };
            fade(panTomatoSauce, 4, false);
            fade(panSoySauce, 4, false);
            fade(panVinegar, 4, false);
            fade(panContents, 2, false);
            fade(panNoodles, 2.2f, false);
            fade(panSalt, 2.2f, false);
            fade(mixedMasala, 2, true);
            if (panVinegar) panVinegar->runAction(Sequence::create({FadeOut::create(6), Hide::create()}));
            // The end of the stirring is set once, at the first touch of the pan.
            if (panVinegar && panVinegar->getTag() == 1) {
                if (mixedMasala)
                    mixedMasala->runAction(Sequence::create({DelayTime::create(1), FadeOut::create(1.5f)}));
                if (panNoodlesMixed) {
                    panNoodlesMixed->runAction(Sequence::create({DelayTime::create(1.5f), FadeIn::create(2)}));
                    panNoodlesMixed->setVisible(true);
                }
                panVinegar->setTag(2);
                runAction(Sequence::create(
                    {DelayTime::create(kFinalStirSeconds), Call([this] { ChamchoReset_2(); })}));
            }
        },
        [this] {
            runAction(Sequence::create({DelayTime::create(0.6f), Call([this] { OnionMove(); })}));
            for (Sprite* s : {panVinegar, panTomatoSauce, panSoySauce})
                if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        });
}
