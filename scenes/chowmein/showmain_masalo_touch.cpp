// ShowmainMasalo touch: taps pick up the current step's tool (or turn the
// stove on, or bite the dish); moves carry the tool and play the step when
// the probe beside the finger reaches its target.
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/chowmein/showmain_masalo_layout.h"
#include "scenes/common/pan_tools.h"

using namespace wok;
using namespace showmain_masalo;
namespace pan = recipe::pan;

namespace {
constexpr float kKnobTurn = 1.5f;
constexpr float kSauceGrow = 2.6f;  // a sauce layer spreading in the pan
constexpr float kStreamFor = 2.5f;

void run(Node* n, std::vector<Action*> seq) {
    if (n) n->runAction(Sequence::create(std::move(seq)));
}
void setZ(std::initializer_list<Node*> nodes, int z) {
    for (Node* n : nodes)
        if (n) n->setLocalZOrder(z);
}

struct PieceDrop { int n; Vec2 to; float wait; };
}  // namespace

// --- taps

void ShowmainMasalo::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;
    auto hit = [this](const Node* n) { return n && n->getBoundingBox().containsPoint(touchPoint); };

    // The onion bowl's taps; a bowl caught on its way back stays with the finger.
    if ((stepIndex == kOnionTap || stepIndex == kCarrotTap) && hit(Onion_Bowl)) {
        takePair(Onion_Bowl, Onion_Bowl_Front);
        CallSound(kToolPickUp);
        stepIndex = stepIndex == kOnionTap ? kOnionPour : kCarrotPour;
        return;
    }
    if (stepIndex == kSalt && hit(Salt_Bowl)) {
        HandOff(Hand);
        CallSound(kToolPickUp);
        TakeTool(Salt_Bowl);
        stepIndex = kSaltDrag;
        return;
    }
    if (stepIndex == kStoveKnob && Stove_Knob && Stove_Knob->getBoundingBox().containsPoint(Stove_Touch_Point)) {
        CallSound("next.mp3");
        stepIndex = kCloseUpKnob;
        ButtonAnimation();
        HandMoveCall();
        return;
    }
    if (stepIndex == kCloseUpKnob && hit(Stove_Zoom_Knob)) {
        CallSound(kToolPickUp);
        stepIndex = kBusy;
        HandOff(Hand);
        TouchEnable(false);
        if (Stove_Zoom_Knob_2) Stove_Zoom_Knob_2->runAction(RotateBy::create(kKnobTurn, 180));
        run(Stove_Knob_2, {RotateBy::create(kKnobTurn, 180), TouchOn(), DelayTime::create(0.5f),
                           Call([this] { RandomSound(); }), Call([this] { ButtonAnimation(); })});
        return;
    }
    if (tapPickUp()) return;

    if (stepIndex == kNoodlesTap && Noodles_Dish && Noodles_Dish->isVisible() && hit(Noodles_Dish)) {
        HoldTool(Noodles_Dish);
        CallSound(kToolPickUp);
        stepIndex = kNoodlesDrag;
        return;
    }
    if (stepIndex == kEaten && hit(Eat_Again_Button)) {
        stepIndex = kEating;
        if (captureTexture) captureTexture->setVisible(false);
        // Caught while it drops in, it stops there: back above the window, not carried on in hiding.
        Eat_Again_Button->stopAllActions();
        Eat_Again_Button->setVisible(false);
        Eat_Again_Button->setPosition(PlainPoint(kEatAgainPark.x, kEatAgainPark.y));
        for (int n = 1; n <= 14; ++n)
            if (Eat_Spot[n]) Eat_Spot[n]->setTag(1);
        CaptureState();
        return;
    }
    if (stepIndex == kEating && hit(Showmain_Dish_Finale_2)) {
        tapBite();
        return;
    }
    if (Chopstick_2 && Chopstick_2->isVisible() && hit(Chopstick_2)) {
        if (Chopstick_1) Chopstick_1->setRotation(-10);
        Chopstick_2->setRotation(10);
        TouchEnable(false);
        run(Chopstick_2, {RotateTo::create(0.3f, -15), RotateTo::create(0.3f, 15)});
        if (Chopstick_1)
            run(Chopstick_1, {RotateTo::create(0.3f, 15), RotateTo::create(0.3f, -15), TouchOn()});
        else
            run(this, {DelayTime::create(0.6f), TouchOn()});
    }
}

// A tool (and the twin drawn with it) taken into the finger: its slide, and whatever is bound to it, stop.
void ShowmainMasalo::takePair(Node* tool, Node* twin) {
    if (twin) twin->stopAllActionsAtPose();
    TakeTool(tool);
}

// The pick-ups: at each of these steps only its tool is tested, and a miss ends the tap.
bool ShowmainMasalo::tapPickUp() {
    auto hit = [this](const Node* n) { return n && n->getBoundingBox().containsPoint(touchPoint); };
    // A tool caught while it still slides in stops there, or the slide would pull it from the finger.
    auto pickUp = [this](Node* tool, Node* twin, bool handOff) {
        takePair(tool, twin);
        if (handOff) HandOff(Hand);
        CallSound(kToolPickUp);
        Drag_Index = stepIndex;
    };
    switch (stepIndex) {
        case kOil:
            if (hit(Oil_Bottle)) pickUp(Oil_Bottle, nullptr, false);
            return true;
        case kPaprika:
            if (!hit(Paprika_Bowl)) return true;
            setZ({Paprika_Bowl, Paprika_Bowl_Front}, 7);
            pickUp(Paprika_Bowl, Paprika_Bowl_Front, false);
            return true;
        case kChilli:
            if (!hit(Chilli_Bowl)) return true;
            setZ({Chilli_Bowl, Chilli_Bowl_Front}, 5);
            pickUp(Chilli_Bowl, Chilli_Bowl_Front, true);
            return true;
        case kOnion:
            if (!hit(Onion_Bowl)) return true;
            setZ({Onion_Bowl, Onion_Bowl_Front}, 5);
            pickUp(Onion_Bowl, Onion_Bowl_Front, true);
            return true;
        case kChilliSauce:
            if (!hit(Chilli_Sauce_Bottle)) return true;
            setZ({Chilli_Sauce_Bottle}, 10);
            pickUp(Chilli_Sauce_Bottle, nullptr, true);
            return true;
        case kSoySauce:
            if (!hit(Soy_Sauce_Bottle)) return true;
            pickUp(Soy_Sauce_Bottle, nullptr, true);
            setZ({Soy_Sauce_Bottle}, 10);
            return true;
        case kSpice:
            if (!hit(Spoon)) return true;
            pickUp(Spoon, nullptr, true);
            if (Flour_Water_Bowl_Fill)
                Flour_Water_Bowl_Fill->runAction(
                    Spawn::create({ScaleTo::create(0.3f, 0.8f), MoveTo::create(0.3f, {25, 75})}));
            if (Spoon_Fill) Spoon_Fill->setVisible(true);
            return true;
        case kStirSpoon:
            if (!hit(Stir_Chamcho)) return true;
            if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
            if (Onion_Cooked_Target) Onion_Cooked_Target->setPosition(BowlPoint(kStirZone.x, kStirZone.y));
            pickUp(Stir_Chamcho, nullptr, true);
            Drag_Index = 0;  // stirring goes by the step, not by a held tool
            stepIndex = kStirring;
            if (Dummy_Target_3) Dummy_Target_3->setTag(3);
            return true;
        default:
            return false;
    }
}

void ShowmainMasalo::tapBite() {
    CallSound("eat 2.mp3");
    // The bite is cut where the finger is (not where the previous bite was).
    Bite(touchPoint);
    const Rect brush = eatBrush ? eatBrush->getBoundingBox() : Rect();
    for (int n = 1; n <= 14; ++n)
        if (Eat_Spot[n] && Eat_Spot[n]->getTag() == 1 && Eat_Spot[n]->getBoundingBox().intersectsRect(brush))
            Eat_Spot[n]->setTag(2);
    for (int n : kRequiredBites)
        if (!Eat_Spot[n] || Eat_Spot[n]->getTag() != 2) return;
    stepIndex = kEaten;
    if (captureTexture) captureTexture->setVisible(false);
    run(Eat_Again_Button,
        {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, BowlPoint(kEatAgainAt.x, kEatAgainAt.y))});
}

// --- drags

void ShowmainMasalo::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    if (stepIndex == kSaltDrag) dragSalt(p);  // the held-tool tests follow, hit or miss
    if (Drag_Index == kOil) return dragOil(p);
    if (Drag_Index == kPaprika) return dragPaprika(p);
    if (stepIndex == kCarrotPour || stepIndex == kGarlicPour || stepIndex == kOnionPour) return pourOnionBowl(p);
    if (Drag_Index == kOnion) return dragPiecesBowl(p, true);
    if (Drag_Index == kChilli) return dragPiecesBowl(p, false);
    if (Drag_Index == kChilliSauce) return dragChilliSauce(p);
    if (Drag_Index == kSoySauce) return dragSoySauce(p);
    if (Drag_Index == kSpice) return dragSpoon(p);
    if (stepIndex == kNoodlesDrag) return dragDish(p);
    if (stepIndex == kStirring) stir(p);
}

bool ShowmainMasalo::probeHits(Vec2 p, Vec2 offset, const Node* target) {
    if (!pan::ProbeHits(Dummy_Target_4, p, offset, scaleMin, target)) return false;
    HandOff(Hand);
    return true;
}

void ShowmainMasalo::dragOil(Vec2 p) {
    HoldTool(Oil_Bottle);
    pan::Follow({Oil_Bottle}, p);
    if (!probeHits(p, kOilProbe, Dummy_Target_2) || !Oil_Bottle) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    Oil_Bottle->runAction(RotateTo::create(0.5f, -80));
    const bool smallTablet = windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768;
    Oil_Bottle->setPosition(BowlPoint(690, smallTablet ? 460 : 480));
    TouchEnable(false);
    run(Oil_Bottle, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
    scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
}

void ShowmainMasalo::dragPaprika(Vec2 p) {
    HoldTool(Paprika_Bowl);
    pan::Follow({Paprika_Bowl, Paprika_Bowl_Front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    stepIndex = kPaprikaIn;
    Drag_Index = 0;
    TouchEnable(false);
    pan::TipBowlPair(Paprika_Bowl, Paprika_Bowl_Front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (Paprika_Bowl_Fill) Paprika_Bowl_Fill->runAction(ScaleTo::create(0.5f, 0));
    if (Sprite* c = Cabbage_Piece[1]) {
        c->setTexture("Mix_Bowl_Cabbage.png");
        c->setPosition(210, 288);
        run(c, {DelayTime::create(0.15f), Show::create(),
                Spawn::create({ScaleTo::create(1.3f, 0.5f), JumpTo::create(1.2f, {130, 145}, 100, 1)})});
    }
    run(this, {DelayTime::create(0.5f), Call([this] { CallAllItem(); }),
               Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }), Call([this] { RandomSound(); })});
}

void ShowmainMasalo::pourOnionBowl(Vec2 p) {
    // No tap before the garlic pour: any move takes the bowl, even on its way back, and
    // with it the refill's late call-backs (no touch or hint in the middle of the pour).
    takePair(Onion_Bowl, Onion_Bowl_Front);
    pan::Follow({Onion_Bowl, Onion_Bowl_Front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    Sprite* into = stepIndex == kOnionPour ? Pan_Onion : stepIndex == kGarlicPour ? Pan_Onion_2 : Pan_Garlic;
    const char* picture = stepIndex == kOnionPour ? "G_Onion.png"
                          : stepIndex == kGarlicPour ? "Garlic_Pan.png" : "carrot_pan.png";
    stepIndex += 1;
    Drag_Index = 0;
    TouchEnable(false);
    pan::TipBowlPair(Onion_Bowl, Onion_Bowl_Front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (into) into->setLocalZOrder(3);
    if (Onion_Bowl_Fill) Onion_Bowl_Fill->runAction(ScaleTo::create(0.5f, 0));
    if (into) {
        into->setTexture(picture);
        into->setPosition(215, 288);
        run(into, {DelayTime::create(0.15f), Show::create(),
                   Spawn::create({ScaleTo::create(1.3f, 1.0f), JumpTo::create(1.2f, {130, 145}, 100, 1)})});
    }
    run(this, {DelayTime::create(0.5f), Call([this] { CompleteedTask(); }),
               Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }), Call([this] { RandomSound(); })});
}

void ShowmainMasalo::dragPiecesBowl(Vec2 p, bool onion) {
    static const PieceDrop kOnionDrops[10] = {
        {1, {180, 190}, 0},  {2, {110, 190}, 0.3f}, {3, {60, 160}, 0.4f}, {4, {125, 160}, 0.5f},
        {5, {200, 160}, 0.5f}, {6, {60, 100}, 1.0f}, {7, {125, 100}, 0.5f}, {8, {200, 100}, 1.0f},
        {9, {110, 50}, 0.5f}, {10, {180, 50}, 0.5f}};
    static const PieceDrop kCapsicumDrops[5] = {
        {1, {80, 90}, 0}, {2, {220, 130}, 0.5f}, {3, {160, 50}, 0.7f}, {4, {150, 200}, 0.8f}, {5, {70, 170}, 0.5f}};
    Sprite* back = onion ? Onion_Bowl : Chilli_Bowl;
    Sprite* front = onion ? Onion_Bowl_Front : Chilli_Bowl_Front;
    HoldTool(back);
    pan::Follow({back, front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    Drag_Index = 0;
    stepIndex = onion ? kOnionIn : kChilliIn;
    TouchEnable(false);
    pan::TipBowlPair(back, front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (Sprite* fill = onion ? Onion_Bowl_Fill : Chilli_Bowl_Fill)
        fill->runAction(ScaleTo::create(onion ? 1.5f : 1.0f, 0));

    auto piece = [this, onion](int n) -> Sprite* { return onion ? Onion_Piece[n] : Capsicum_Piece[n]; };
    const PieceDrop* drops = onion ? kOnionDrops : kCapsicumDrops;
    const int count = onion ? 10 : 5;
    for (int i = 0; i < count; ++i) {
        std::vector<Action*> tail;
        if (i == count - 1)
            tail = {Call([this] { CallAllItem(); }), Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }),
                    Call([this] { RandomSound(); })};
        pan::PieceJump(piece(drops[i].n), drops[i].wait, drops[i].to, i == 0, tail);
    }
    const int firstShown = onion ? 11 : 6, lastShown = onion ? 14 : 10;
    for (int n = firstShown; n <= lastShown; ++n) run(piece(n), {DelayTime::create(1.2f), Show::create()});
}

void ShowmainMasalo::dragChilliSauce(Vec2 p) {
    HoldTool(Chilli_Sauce_Bottle);
    pan::Follow({Chilli_Sauce_Bottle}, p);
    if (!probeHits(p, kChilliSauceProbe, Dummy_Target_2) || !Chilli_Sauce_Bottle) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    Chilli_Sauce_Bottle->setPosition(BowlPoint(kSaucePour.x, kSaucePour.y));
    Chilli_Sauce_Bottle->setRotation(-70);
    run(Chilli_Sauce_Stream, {DelayTime::create(0), Show::create(), Sound(kPour)});
    run(Chilli_Sauce_Stream, {DelayTime::create(kStreamFor), Hide::create()});
    if (Pan_Tomato_Sauce) {
        Pan_Tomato_Sauce->setOpacity(160);
        run(Pan_Tomato_Sauce, {ScaleTo::create(kSauceGrow, 0.8f * scaleMin), TouchOn(), Call([this] { Sauce_Hide(); })});
    }
}

void ShowmainMasalo::dragSoySauce(Vec2 p) {
    HoldTool(Soy_Sauce_Bottle);
    pan::Follow({Soy_Sauce_Bottle}, p);
    if (!probeHits(p, kSoySauceProbe, Dummy_Target_2) || !Soy_Sauce_Bottle) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    TouchEnable(false);
    Soy_Sauce_Bottle->setPosition(BowlPoint(kSaucePour.x, kSaucePour.y));
    Soy_Sauce_Bottle->setRotation(-60);
    for (int twice = 0; twice < 2; ++twice) {  // the pour is heard twice at once
        run(Soy_Sauce_Stream, {DelayTime::create(0), Show::create(), Sound(kPour)});
        run(Soy_Sauce_Stream, {DelayTime::create(kStreamFor), Hide::create()});
    }
    if (Pan_Soya_Sauce) {
        Pan_Soya_Sauce->setOpacity(160);
        run(Pan_Soya_Sauce, {ScaleTo::create(kSauceGrow, 0.8f * scaleMin), TouchOn(), Call([this] { SoyaSauce_Hide(); })});
    }
}

void ShowmainMasalo::dragSpoon(Vec2 p) {
    HoldTool(Spoon);
    pan::Follow({Spoon}, p);
    if (!probeHits(p, kSpoonProbe, Dummy_Target_2) || !Spoon) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    TouchEnable(false);
    Spoon->setPosition(BowlPoint(817, 571));
    if (Sauce_Bottle) {
        Sauce_Bottle->stopAllActions();
        Sauce_Bottle->setTexture("Venegar_sauce1.png");
        Sauce_Bottle->runAction(RepeatForever::create(
            Frames({"Venegar_sauce1.png", "Venegar_sauce2.png", "Venegar_sauce3.png"}, 0.2f)));
        run(Sauce_Bottle, {DelayTime::create(0), Show::create(), Sound(kPour)});
        run(Sauce_Bottle, {DelayTime::create(kStreamFor), Hide::create()});
    }
    if (Spoon_Fill) {
        Spoon_Fill->runAction(ScaleTo::create(3, 0));
        Spoon_Fill->runAction(ScaleTo::create(kSauceGrow, 0));
    }
    run(Pan_Vinegar, {ScaleTo::create(3, 0.6f * scaleMin), TouchOn(), Call([this] { Reset_GaramSpoon(); })});
}

void ShowmainMasalo::dragSalt(Vec2 p) {
    HoldTool(Salt_Bowl);
    pan::Follow({Salt_Bowl}, p);
    if (!probeHits(p, kSaltProbe, Dummy_Target_2) || !Salt_Bowl) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbeFar.x, kProbeFar.y));
    TouchEnable(false);
    stepIndex = kSaltShaken;
    Salt_Bowl->setPosition(BowlPoint(677, 519));
    run(Salt_Bowl, {RotateTo::create(0.1f, -100), DelayTime::create(3), RotateTo::create(0.1f, 0),
                    MoveTo::create(0.8f, BowlPoint(930, 355)), DelayTime::create(0.2f), MoveTo::create(0.8f, BowlPoint(kParkMidX, 355)),
                    TouchOn(), Call([this] { Show_Chamcho_2(); }), Hide::create()});
    run(Salt_Bowl, {DelayTime::create(0.15f), Call([this] { CallPartical(BowlPoint(623, 495), "flour.plist"); })});
    run(Salt_Bowl, {DelayTime::create(0.15f), Sound("add_powder.mp3"), DelayTime::create(1.2f), Sound("add_powder.mp3")});
    run(Pan_Salt, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.85f * scaleMin), Call([this] { RandomSound(); }),
                   Call([this] { CallPartical(BowlPoint(555, 390), kBurstPlist); })});
}

void ShowmainMasalo::dragDish(Vec2 p) {
    HoldTool(Noodles_Dish);
    pan::Follow({Noodles_Dish}, p);
    if (!probeHits(p, kDishProbe, Dummy_Target_2) || !Noodles_Dish) return;
    stepIndex = kNoodlesTipped;
    TouchEnable(false);
    Noodles_Dish->setPosition(BowlPoint(352, 525));
    Noodles_Dish->setRotation(30);
    run(Dish_Noodles, {MoveTo::create(0.35f, {337, 91}), MoveTo::create(0.35f, {411, 48}), RotateBy::create(0.25f, -30),
                       Hide::create(), Sound("button.mp3")});
    run(Pan_Noodles, {DelayTime::create(0.95f), ScaleTo::create(0.001f, 0.7f), Show::create()});
    run(Noodles_Dish, {DelayTime::create(0.95f), RotateBy::create(0.01f, -30), MoveTo::create(1.1f, BowlPoint(kLeftX, 505)),
                       Call([this] { CompleteedTask(); })});
}

void ShowmainMasalo::stir(Vec2 p) {
    const pan::Stir rule{.tool = Stir_Chamcho, .probe = Dummy_Target_4, .offset = kStirProbe,
                         .zone = Onion_Cooked_Target, .probePark = BowlPoint(kProbePark.x, kProbePark.y),
                         .toggle = Dummy_Target_3, .stirPicture = "Use_tool2.png", .restPicture = "Use_tool1.png",
                         .pan = Pan_Oil, .panScale = scaleMin,
                         .stopOutside = {Pan_Vinegar, Pan_Tomato_Sauce, Pan_Soya_Sauce}};
    auto inside = [this] {
        HandOff(Hand);
        for (Sprite* s : {Pan_Tomato_Sauce, Pan_Soya_Sauce, Pan_Vinegar})
            if (s) s->runAction(FadeOut::create(4));
        if (Pan_Oil) Pan_Oil->runAction(FadeOut::create(2));
        for (Sprite* s : {Pan_Noodles, Pan_Salt})
            if (s) s->runAction(FadeOut::create(2.2f));
        if (Pan_Final_Masala) Pan_Final_Masala->runAction(FadeIn::create(2));
        run(Pan_Vinegar, {FadeOut::create(6), Hide::create()});
        if (Pan_Vinegar && Pan_Vinegar->getTag() == 1) {
            run(Pan_Final_Masala, {DelayTime::create(1), FadeOut::create(1.5f)});
            run(Pan_Noodles_Mix, {DelayTime::create(1.5f), FadeIn::create(2), Show::create(),
                                  Frames({"Noodels_Mix_3.png", "Noodels_Mix_4.png", "Noodels_Mix_5.png"}, 0.3f)});
            Pan_Vinegar->setTag(2);
            run(this, {DelayTime::create(kStirSeconds), Call([this] { ChamchoReset_2(); })});
        }
    };
    auto entry = [this] {
        run(this, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
        for (Sprite* s : {Pan_Vinegar, Pan_Tomato_Sauce, Pan_Soya_Sauce, Pan_Oil})
            if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
    };
    HoldTool(Stir_Chamcho);
    pan::StirMove(rule, p, scaleMin, inside, entry);
}
