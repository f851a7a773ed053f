// SpringRoll taps: the menu, the next buttons, the pick rules, the taps that
// make a whole step (the water, the stove knob, the rolling up, the serving),
// the bites, and the stove knob's close-up.
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/springroll/spring_roll_layout.h"

using namespace wok;
using namespace recipe::steps;
using namespace springroll;
namespace pan = recipe::pan;

// Turns a press into one action chosen by stepIndex. The base class works out the touch points and
// calls TouchOnSprite, which tries the menu, the next button, the dough steps, the knob and the
// pan steps in that order. Steps that carry a tool go through PickUp, which keeps the step in
// dragItem so the carry is still known after stepIndex has moved on. Taps such as PourWater and
// ServeTap set kBusy, switch touch off and run a timed sequence that switches it on again and
// hands over.
void SpringRoll::onTouchesBegan(const std::vector<Touch*>& touches, Event* e) {
    RecipeScene::onTouchesBegan(touches, e);  // touchPoint, touchPointInPan, touchPointInStove, TouchOnSprite
}

void SpringRoll::onTouchesEnded(const std::vector<Touch*>&, Event*) {
    if (dragItem == kFirstStroke) {  // the first rolling stroke ends with the finger
        PutDown();
        // Covers the 0.1 s until Show_Rolling_Hand2 sets kSecondStroke, so that no step rule takes
        // a tap in between.
        stepIndex = kBusy;
        scheduleOnce([this](float dt) { Show_Rolling_Hand2(dt); }, 0.1f, "Show_Rolling_Hand2");
    }
}

// The rules in the order a tap tries them; the first that applies ends it.
void SpringRoll::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;
    // A tap on the shown button ends here whatever the step, but it moves the recipe on only from
    // kShelf.
    if (HitShown(btNextScreen)) {
        CallSound(kNextSound);
        if (stepIndex == kShelf) CallAllItem();
        return;
    }
    // The dough steps claim a tap by step, even when the finger missed the tool, so a miss does
    // not reach the later rules. TapKnob claims a tap only when a knob was hit in its own step.
    if (TapDoughStep()) return;
    if (TapKnob()) return;
    TapPanStep();
}

// A miss changes nothing. The extras run only after a hit on the tool, so they use the tool itself
// without a null test but check the other sprites.
void SpringRoll::PickUp(Node* tool, const char* sound, const std::function<void()>& extras) {
    if (!Hit(tool)) return;
    const int item = stepIndex;  // the extras may already make the scene busy
    // Taken mid-slide or mid-turn, it stops there, in the pose it was turning to, and is held
    // (which keeps the hand off it; the hint stops once the step is done).
    TakeTool(tool);
    // Comes after TakeTool, which ends the tool's current movement; the extras may start new
    // actions on the same tool, and those must last.
    if (extras) extras();
    CallSound(sound);
    // Uses the step saved above. For kRollsToPan the extras set kBusy, yet dragItem still becomes
    // kRollsToPan, which ArrivalHint looks for.
    dragItem = item;
}

// --- the dough and the wrapper

bool SpringRoll::TapDoughStep() {
    if (PickDoughTool()) return true;
    switch (stepIndex) {
        case kDoughNext:
            if (HitShown(btNextScreen_B)) {
                CallSound(kNextSound);
                Cmpl_Flour_Set();
            }
            return true;
        case kWaterCup:
            if (Hit(cup20)) PourWater();
            return true;
        default: return false;
    }
}

// True means that the step is handled here, not that a tool was taken. Several carries share
// dummyChamcho, so their pick-ups each put it at their own spot, for example (558, 360) for
// kneading and (516, 377) for the griddle; a new carry that uses it must place it too.
bool SpringRoll::PickDoughTool() {
    switch (stepIndex) {
        case kFlour:
            PickUp(pastaBowlChatMasala, kToolPickUp, [this] { pastaBowlChatMasala->setLocalZOrder(10); });
            return true;
        case kKnead:
            // Once the kneading has begun the spoon is not taken again, so it cannot restart.
            if (springRollMix1 && springRollMix1->getTag() >= 4) return true;
            PickUp(useTool1, kToolPickUp, [this] {
                place(dummyChamcho, BowlPoint(558, 360));
                // Below 4 the spoon can be put down and taken again, and each time the mark starts
                // from 3. MixingStage reacts to 4.
                if (springRollMix1) springRollMix1->setTag(3);
            });
            return true;
        case kDoughOnBoard:
            PickUp(rollingFlour1, kNextSound, [this] {
                rollingFlour1->setVisible(true);
                if (springRollMix1) springRollMix1->stopAllActions(), springRollMix1->setVisible(false);
                rollingFlour1->runAction(ScaleTo::create(0.2f, scaleMin));
                if (springRollMix1) springRollMix1->runAction(ScaleTo::create(0.2f, 0.6f * scaleMin));
                place(dummyChamcho, BowlPoint(569, 282));
                rollingFlour1->setTag(3);
            });
            return true;
        case kFirstStroke:
            PickUp(rorring01, kNextSound, [this] { rorring01->runAction(ScaleTo::create(0.2f, scaleMin)); });
            return true;
        case kSheetToPlate:
            // The sheet shrinks to 0.7 of scaleMin for the plate and grows back to scaleMin when
            // it is picked up for the griddle.
            PickUp(rollingFlour1, kNextSound, [this] { rollingFlour1->runAction(ScaleTo::create(0.2f, 0.7f * scaleMin)); });
            return true;
        case kSheetOnGriddle:
            PickUp(rollingFlour1, kNextSound, [this] {
                rollingFlour1->runAction(ScaleTo::create(0.2f, scaleMin));
                place(dummyChamcho, BowlPoint(516, 377));
            });
            return true;
        case kWrapperOffGriddle:
            PickUp(rollingFlour1, kNextSound, [this] { place(dummyChamcho, BowlPoint(990, 490)); });
            return true;
        default: return false;
    }
}

// Several sequences run side by side on fixed times. The cups arrive and tilt by 0.8 s, the water
// runs until about 3.4 s, and the cups are away at 5.0 s. A change to one delay has to be carried
// through the others.
void SpringRoll::PourWater() {
    HandOff(hand);
    if (water1) {
        // Clears earlier actions before the stream's frames and the two timed sequences below are
        // started on the same sprite.
        water1->stopAllActions();
        water1->runAction(RepeatForever::create(Frames(kWaterStream, 0.2f)));
    }
    stepIndex = kBusy;
    TouchEnable(false);
    for (Sprite* s : {cup20, cup21})
        if (s) run(s, {MoveTo::create(0.7f, BowlPoint(657, 535)), RotateTo::create(0.1f, -80)});
    // The level begins to sink at 0.7 + 0.15 = 0.85 s, just after the cup has reached its tilt.
    // Scaling y to 0 flattens the water, and at 3.35 s it is hidden.
    if (cup2Water)
        run(cup2Water, {DelayTime::create(0.7f), DelayTime::create(0.15f),
                        Spawn::create({ScaleTo::create(2.5f, 0.8f, 0), MoveTo::create(2.5f, {70, 39})}),
                        Hide::create()});
    run(water1, {DelayTime::create(0.6f), Sound("add_water.mp3"), DelayTime::create(1.0f), Sound("add_water.mp3")});
    run(springRollMix1, {DelayTime::create(0.7f), Show::create(), ScaleTo::create(2.5f, scaleMin)});
    // The stream shows from 0.75 to 3.45 s, so it stops while the cups are turning upright between
    // 3.4 and 3.5 s.
    run(water1, {DelayTime::create(0.75f), Show::create(), DelayTime::create(2.7f), Hide::create(),
                 Call([this] { DharStop(); })});
    run(cup20, {DelayTime::create(3.4f), RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(900, 320)),
                RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(kParkX, 320))});
    // Carries the hand-over: after 3.4 + 1.6 = 5.0 s Show_Water_Chamcho runs and touch comes back.
    // Its moves and times match those of cup20 above, which keeps the two cup sprites together.
    run(cup21 ? static_cast<Node*>(cup21) : this,
        {DelayTime::create(3.4f), Sound("particle.mp3"), Call([this] { CallPartical(PlainPoint(550, 320), kBurst); }),
         RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(900, 320)), RotateTo::create(0.1f, 0),
         MoveTo::create(0.7f, PlainPoint(kParkX, 320)), Call([this] { RandomSound(); }),
         Call([this] { Show_Water_Chamcho(); }), TouchOn()});
}

// --- the stove knob: the small one in the stove's space, the enlarged one in the layer's

bool SpringRoll::TapKnob() {
    // The small knob opens the close-up and the enlarged one, once turned, closes it again. Each
    // is tested in its own coordinate space, and the step tells whether the knob serves the pan or
    // the wrapper.
    if (hit(springStoveBT1, touchPointInStove) && (stepIndex == kPanKnob || stepIndex == kWrapperKnob)) {
        CallSound(kNextSound);
        const bool wrapper = stepIndex == kWrapperKnob;
        // Changes before HandMoveCall, which then finds the close-up's hint; wrapper had to be
        // read from the old step first.
        stepIndex = wrapper ? kWrapperCloseUpKnob : kPanCloseUpKnob;
        wrapper ? ButtonAnimation2() : ButtonAnimation();
        HandMoveCall();
        return true;
    }
    if (Hit(springStoveBT1_B) && (stepIndex == kPanCloseUpKnob || stepIndex == kWrapperCloseUpKnob)) {
        const bool wrapper = stepIndex == kWrapperCloseUpKnob;
        // TurnKnobs is given kBusy as the step for the turning, so the callback does not ask
        // stepIndex which case it is; the captured wrapper tells it.
        pan::TurnKnobs(*this,
                       {.litKnob = springStoveBT2, .closeUpLitKnob = springStoveBT2_B, .hand = hand, .busyStep = kBusy},
                       [this, wrapper] { wrapper ? ButtonAnimation2() : ButtonAnimation(); });
        return true;
    }
    return false;
}

// Called twice for one close-up, by the tap on the small knob and again after the enlarged knob
// has turned. Show_Pan is passed along as the way on.
void SpringRoll::ButtonAnimation() {
    pan::ToggleStoveCloseUp({springStoveBT1, springStove1,
                             {springStoveBg, bgCompleteQuestion, springStoveBT1_B, springStoveBT2_B},
                             {springStoveBg, springStoveBT1_B, springStoveBT2_B}},
                            springStoveBT2_B, BowlPoint(568, 320), [this] { Show_Pan(); });
}

// The wrapper's counterpart, with its point 50 further left (518, not 568) and Show_Rotli_Pan as
// the way on. Both functions name the same sprites, so a change to the lists belongs in both.
void SpringRoll::ButtonAnimation2() {
    pan::ToggleStoveCloseUp({springStoveBT1, springStove1,
                             {springStoveBg, bgCompleteQuestion, springStoveBT1_B, springStoveBT2_B},
                             {springStoveBg, springStoveBT1_B, springStoveBT2_B}},
                            springStoveBT2_B, BowlPoint(518, 320), [this] { Show_Rotli_Pan(); });
}

// The stream's frames repeat forever and would not end by themselves.
void SpringRoll::DharStop() {
    if (water1) water1->stopAllActions(), water1->setVisible(false);
}

// --- the pan, the filling, the rolling up, the frying and the eating

void SpringRoll::TapPanStep() {
    // Tools are tried first, and their steps end the tap there. A step listed in the switch below
    // must therefore not appear in PickPanTool or PickFillingTool as well, or it would never be
    // reached.
    if (PickPanTool()) return;
    switch (stepIndex) {
        case kStirSpoon:
        case kStirSpoonAgain: TakeStirringSpoon(); return;
        case kRoll1:
        case kRoll2:
        case kRoll3:
        case kRoll4:
        case kRoll5: RollUpTap(); return;
        case kServe: ServeTap(); return;
        case kEating: BiteTap(); return;
        case kEaten: EatAgainTap(); return;
        default: return;
    }
}

bool SpringRoll::PickPanTool() {
    switch (stepIndex) {
        case kOil: PickUp(oil_B, kToolPickUp); return true;
        case kCabbage:
        case kCarrot:
        case kChilli:
        case kOnion: {
            const BowlPair bowl = VegetableBowl(Step(stepIndex));
            const int z = stepIndex == kCabbage ? 7 : 5;
            PickUp(bowl.back, kToolPickUp, [this, bowl, z] {
                // PickUp takes hold of the back sprite, so a slide still running on the front one
                // has to be stopped separately or the bowl would come apart.
                if (bowl.front) bowl.front->stopAllActions();
                setZ({bowl.back, bowl.front}, z);
                place(dummy11_B, BowlPoint(568, 335));
            });
            return true;
        }
        case kSauce: PickUp(hotDogBowl111_D, kToolPickUp, [this] { hotDogBowl111_D->setLocalZOrder(10); }); return true;
        case kSoySauce: PickUp(hotDogBowl111_B, kToolPickUp, [this] { hotDogBowl111_B->setLocalZOrder(10); }); return true;
        case kGaramMasala:
            PickUp(spoon1, kToolPickUp, [this] {
                if (pastaBowlGaramMasala) pastaBowlGaramMasala->runAction(ScaleTo::create(0.3f, 0.9f));
                show(spoonSpouce1);
            });
            return true;
        case kSalt: PickUp(salt, kToolPickUp, [this] { salt->setLocalZOrder(12); }); return true;
        // The step is busy while the rolls are carried, so a further tap cannot pick them up
        // again.
        case kRollsToPan: PickUp(springOnPan_B, kToolPickUp, [this] { stepIndex = kBusy; }); return true;
        case kFryingTool: PickUp(springTool1, kToolPickUp); return true;
        default: return PickFillingTool();
    }
}

bool SpringRoll::PickFillingTool() {
    switch (stepIndex) {
        case kFill1:
        case kFill2:
        // The same spoon works in both directions and dummyChamcho changes sides: (550, 390) for
        // the filling steps, (990, 260) for kPut1 to kPut3.
        case kFill3: PickUp(useTool1_B, kToolPickUp, [this] { place(dummyChamcho, BowlPoint(550, 390)); }); return true;
        case kPut1:
        case kPut2:
        case kPut3: PickUp(useTool1_B, kToolPickUp, [this] { place(dummyChamcho, BowlPoint(990, 260)); }); return true;
        case kWrapperOnCloth:
            PickUp(rollingFlour1, kToolPickUp, [this] { place(dummyChamcho, BowlPoint(525, 360)); });
            return true;
        case kSpoonful1:
        case kSpoonful2: {
            // The heap shrinks with each spoonful, first to 0.7 and then to 0.5 of scaleMin.
            const float fill = stepIndex == kSpoonful1 ? 0.7f : 0.5f;
            PickUp(useTool1_B, kToolPickUp, [this, fill] {
                if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(0.2f, 1));
                if (fialMIxMasala2) fialMIxMasala2->runAction(ScaleTo::create(0.2f, fill * scaleMin));
            });
            return true;
        }
        default: return false;
    }
}

// The stirring set-up: the spoon follows any finger from now on.
void SpringRoll::TakeStirringSpoon() {
    if (!Hit(useTool1_C)) return;
    TakeTool(useTool1_C);  // taken mid-slide, the slide no longer pulls it away
    place(dummy11_C, BowlPoint(kProbeParkX, kProbeParkY));
    place(hotDogOnionCooked2, BowlPoint(450, 300));
    // kStirSpoon leads to kStirVegetables, for which CallAllItem runs the frying stages.
    // kStirSpoonAgain leads to kStirMasala, which has no such stage.
    stepIndex = stepIndex == kStirSpoon ? kStirVegetables : kStirMasala;
    // Starts below the 3 to 6 that FryingStage acts on, so no frying picture changes until the tag
    // has moved on.
    if (springPan2Oil1) springPan2Oil1->setTag(2);
    if (dummy11_B) dummy11_B->setTag(3);
    // While this is false, ArrivalHint may go on showing the way to the pan.
    spoonInPan = false;
    CallSound(kToolPickUp);
}

namespace {
// The rolling-up taps: the roll's picture after the tap, and the step that follows.
struct RollTap {
    SpringRoll::Step step;
    const char* picture;
    void (SpringRoll::*next)();
};
// The pictures run one number ahead of the steps: a tap in kRoll3 shows Spring_roll_4.png and then
// calls Roll_4.
const RollTap kRollTaps[] = {
    {SpringRoll::kRoll1, "Spring_roll_2.png", &SpringRoll::Roll_2},
    {SpringRoll::kRoll2, "Spring_roll_3.png", &SpringRoll::Roll_3},
    {SpringRoll::kRoll3, "Spring_roll_4.png", &SpringRoll::Roll_4},
    {SpringRoll::kRoll4, "Spring_roll_5.png", &SpringRoll::Roll_5},
    {SpringRoll::kRoll5, "Spring_roll_6.png", &SpringRoll::Roll_6},
};
}  // namespace

// Finds the row of the current step; a tap in a step without a row does nothing. The step turns to
// kBusy before the row's function is called, so one tap counts for one fold.
void SpringRoll::RollUpTap() {
    if (!Hit(springOnPan_B)) return;
    for (const RollTap& tap : kRollTaps) {
        if (tap.step != stepIndex) continue;
        stepIndex = kBusy;
        HandOff(hand);
        CallSound(kToolPickUp);
        TouchEnable(false);
        // The filling lies open only until the first fold, so it is hidden on that tap alone.
        if (tap.step == kRoll1) show(carrotFry32Masala, false);
        run(springOnPan_B, {Show::create(), TouchOn(), Call([this, next = tap.next] { (this->*next)(); })});
        springOnPan_B->setTexture(tap.picture);
        return;
    }
}

// The rolls slide to the plate side in 1 s while the tool goes along, waits 1 s and leaves. The
// burst goes off over the rolls at 3.0 s, and Hide_Oil_Stove follows at 4.0 s with touch back on.
void SpringRoll::ServeTap() {
    if (!Hit(springTool1)) return;
    HandOff(hand);
    CallSound(kToolPickUp);
    stepIndex = kBusy;
    TouchEnable(false);
    if (springOnPan_B) springOnPan_B->runAction(MoveTo::create(1.0f, BowlPoint(960, 355)));
    run(springTool1, {MoveTo::create(1.0f, BowlPoint(1050, 365)), DelayTime::create(1.0f),
                      MoveTo::create(1.0f, BowlPoint(kOffstageX, 365)),
                      Call([this] { CallPartical(BowlPoint(960, 350), kBurst); }), DelayTime::create(1.0f),
                      Call([this] { RandomSound(); }), TouchOn(), Call([this] { Hide_Oil_Stove(); })});
}

void SpringRoll::BiteTap() {
    // Bites only once the dish has been captured: before that they would eat nothing to see.
    if (!Hit(springOnPan_B) || !dishCaptured || !captureTexture) return;
    // Until BiteSpots returns true, the tap ends here and the step stays kEating, ready for the
    // next bite.
    if (!BiteSpots(eatSpots, BiteTakes::FirstWholeUnder)) return;
    TouchEnable(false);
    captureTexture->setVisible(false);
    // Touch stays off until the button has arrived, 0.5 + 1.2 = 1.7 s after the last bite.
    run(btEatAgain, {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, PlainPoint(568, 370)), TouchOn()});
    stepIndex = kEaten;
}

void SpringRoll::EatAgainTap() {
    stepIndex = kEating;
    if (!Hit(btEatAgain)) return;
    CallSound(kToolPickUp);
    isMenuOpen = 0;
    MenuAnimation();
    // A move of zero seconds puts the button back at y 750, from where BiteTap's next round slides
    // it to 370 again.
    run(btEatAgain, {MoveTo::create(0, PlainPoint(568, 750)), Hide::create()});
    if (captureTexture) captureTexture->setVisible(false);
    // The spots go back to tag 1 so that they can be bitten again in the new round.
    for (Sprite* spot : eatSpots)
        if (spot) spot->setTag(1);
    show(springOnPan_B);
    CaptureState();
}
