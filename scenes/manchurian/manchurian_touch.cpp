// Manchurian taps: the buttons, the pick-ups before a drag, the dough balls,
// the stoves, serving and eating.
#include "scenes/common/pan_tools.h"
#include "scenes/manchurian/manchurian.h"

using namespace wok;
using namespace recipe::steps;
using M = Manchurian;

namespace {

using enum M::Step;
using recipe::kToolPickUp;
// RollDoughBall sizes its picture list by this count, one picture per tap, so a change here needs
// a matching change there. Four taps of 36 degrees turn a ball by 144 in all.
constexpr int kRollTaps = 4;
constexpr float kRollTurn = 36, kRollSeconds = 0.5f;

}  // namespace

// A tap that picks a tool up before its drag: the target, the sprites raised
// to z (none: kept), the step the pick opens.
struct Manchurian::PickRow {
    M::Step at;
    Sprite* M::*target;
    // Unused entries are null and PickUp skips them. A bowl drawn as a back and a front half lists
    // both, in order that they rise together and whatever lies between them stays between.
    Sprite* M::*raise[3];
    int z;
    M::Step next;
};
namespace {
// RowAt takes the first row whose step matches, so a step may appear here once. A sprite may
// appear often: onionBowl serves kOnionBowl, kGravyOnionBowl and kHariMirchPoured, and the step
// alone decides which carry follows.
const M::PickRow kPicks[] = {
    {kCarrotBowl, &M::carrotBowlFront, {}, 0, kCarrotCarry},
    {kCabbageBowl, &M::cabbageBowl, {}, 0, kCabbageCarry},
    {kOnionBowl, &M::onionBowl, {}, 0, kOnionCarry},
    {kStirringSpoon, &M::spoon, {&M::spoon}, 2, kDoughStir},
    {kFryOil, &M::oilBottle, {&M::oilBottle}, 2, kFryOilCarry},
    {kTongs1, &M::foodTong0, {}, 0, kTongs1ToBall},
    {kTongs2, &M::foodTong0, {}, 0, kTongs2ToBall},
    {kTongs3, &M::foodTong0, {}, 0, kTongs3ToBall},
    {kTongs4, &M::foodTong0, {}, 0, kTongs4ToBall},
    {kTongs5, &M::foodTong0, {}, 0, kTongs5ToBall},
    {kTongs6, &M::foodTong0, {}, 0, kTongs6ToBall},
    {kGravyOil, &M::oilBottle, {&M::oilBottle}, 2, kGravyOilCarry},
    {kGarlicBowl, &M::garlicBowl, {&M::garlicBowl, &M::garlicBowlFront}, 2, kGarlicCarry},
    {kGravyOnionBowl, &M::onionBowl, {&M::onionBowl, &M::onionBowlFront}, 2, kGravyOnionCarry},
    {kHariMirchBowl, &M::hariMirchBowl, {&M::hariMirchBowl, &M::hariMirchBowlFront}, 2, kHariMirchCarry},
    {kHariMirchPoured, &M::onionBowl, {&M::onionBowl, &M::onionBowlFront}, 3, kGreenOnionCarry},
    {kSoySauceBowl, &M::soySauceBowl, {&M::soySauceBowl, &M::soySauceBowlFront}, 2, kSoySauceCarry},
    {kSchezwanSauceBowl, &M::schezwanSauceBowl, {&M::schezwanSauceBowl, &M::schezwanSauceBowlFront}, 2,
     kSchezwanSauceCarry},
    {kChilliSauceBowl, &M::schezwanSauceBowl, {&M::schezwanSauceBowl, &M::schezwanSauceBowlFront}, 2,
     kChilliSauceCarry},
    {kBlackPepperBowl, &M::blackPepperBowl, {&M::blackPepperBowl, &M::blackPepperBowlFront}, 3, kBlackPepperCarry},
    {kDoughSaltBowl, &M::saltBowl, {&M::saltBowl}, 3, kDoughSaltCarry},
    {kGravySaltBowl, &M::saltBowl, {&M::saltBowl}, 3, kGravySaltCarry},
    {kWaterCup, &M::waterCup, {&M::waterCup, &M::waterCupFront}, 2, kWaterCarry},
    {kSlurryCup, &M::waterCup, {&M::waterCup, &M::waterInCup, &M::waterCupFront}, 2, kSlurryCupCarry},
    {kSlurrySpoon, &M::spoon, {}, 0, kSlurryStir},
    {kSlurryBowl, &M::slurryBowl, {&M::slurryBowl, &M::slurryBowlFront}, 2, kSlurryCarry},
    {kGravySpoon, &M::spoon, {&M::spoon}, 5001, kGravyStir},
};

}  // namespace

// A dough ball tapped to go into the pan: its pulse stops, it takes the pan
// ball's scale (and the pan target moves, for the last two).
struct Manchurian::PanBallPick {
    M::Step at;
    int ball;
    // True for balls 5 and 6, which are dropped at another place in the pan than the target's
    // position up to then.
    bool movesTarget;
    M::Step next;
};
namespace {
const M::PanBallPick kPanBallPicks[] = {
    {kPanBall2, 2, false, kPanBall2Carry}, {kPanBall1, 1, false, kPanBall1Carry},
    {kPanBall3, 3, false, kPanBall3Carry}, {kPanBall4, 4, false, kPanBall4Carry},
    {kPanBall5, 5, true, kPanBall5Carry},  {kPanBall6, 6, true, kPanBall6Carry},
};

// Works for any table whose rows have an "at" step. The pointer leads into the table itself, so it
// stays valid, and null means that the step belongs to another table or to the switch in TapStep.
template <class R, size_t N>
const R* RowAt(const R (&rows)[N], int step) {
    for (const R& r : rows)
        if (r.at == step) return &r;
    return nullptr;
}

}  // namespace

// --- taps

void Manchurian::TouchOnSprite() {
    // The menu comes first, then the next button, then the recipe, so a tap on a button lying over
    // a tool does not also pick the tool up.
    if (HandleMenuTap(touchPoint)) return;
    if (HitShown(nextButton)) {
        CallSound("next.mp3");
        // In other steps a tap on the shown button plays its sound and is used up without moving
        // the recipe on.
        if (stepIndex == kOverview) {
            nextButton->setVisible(false);
            stepIndex = kOverviewLeaves;
            CallAllItem();
        }
        return;
    }
    TapStep();
}

// Finds what a tap means from stepIndex alone. The three tables are asked before the switch and
// each returns on a match, even when the tap missed its sprite, so a case added to the switch for
// a step that a table holds would never run.
void Manchurian::TapStep() {
    if (const M::PickRow* p = RowAt(kPicks, stepIndex)) {
        PickUp(*p);
        return;
    }
    if (const M::PanBallPick* b = RowAt(kPanBallPicks, stepIndex)) {
        PickBallForPan(*b);
        return;
    }
    if (const BallSteps* b = BallAt(stepIndex)) {
        Sprite* ball = doughBall(b->ball);
        if (!HitShown(ball)) return;
        // A ball's row covers more steps than these two; in the others a tap on the ball does
        // nothing here.
        if (stepIndex == b->take) TakeDoughBall(*b);
        else if (stepIndex == b->roll) RollDoughBall(*b);
        return;
    }
    switch (stepIndex) {
        case kCornFlourSpoon:
        case kRefinedFlourSpoon: PickFlourSpoon(); break;
        case kFryKnob:
            if (hitShown(stoveKnob, touchInStove)) LightFryingStove();
            break;
        case kGravyKnob:
            if (!hitShown(stoveKnob, touchInStove)) break;
            // The step moves on at the first tap on the small knob, so the next tap is tested
            // against the close-up knob instead.
            stepIndex = kCloseUpKnob;
            CallSound("next.mp3");
            ButtonAnimation();
            HandMoveCall();
            break;
        case kCloseUpKnob:
            if (HitShown(closeUpKnob)) TurnCloseUpKnob();
            break;
        case kEaten:
            if (Hit(eatAgainButton)) EatAgain();
            break;
        // One step covers both serving and eating. Serve ends by hiding fryPan, and from then on a
        // tap here can do no more than bite.
        case kServe:
            // Bites only once the dish picture is up; until then the tap may serve.
            if (captureTexture && captureTexture->isVisible() && HitShown(finalBowlFront)) BiteFinalBowl();
            else if (serveReady && HitShown(fryPan)) Serve();
            break;
        case kFriedBallDish:
            if (HitShown(friedBallDish)) TipFriedBalls();
            break;
        default: break;
    }
}

// A miss changes nothing, so the player can try again. A hit moves the step on to the carry, after
// which further taps no longer match this row.
void Manchurian::PickUp(const PickRow& p) {
    // The hand runs on: the tool in the finger conceals it, and a let-go short shows it again.
    if (!HitShown(this->*(p.target))) return;
    for (Sprite* M::*f : p.raise)
        if (f) (this->*f)->setLocalZOrder(p.z);
    CallSound(kToolPickUp);
    stepIndex = p.next;
}

void Manchurian::PickBallForPan(const PanBallPick& b) {
    Sprite* ball = doughBall(b.ball);
    if (!HitShown(ball)) return;
    // The pulse must end before the scale is set, or its next frame would overwrite the new size.
    ball->stopAllActions();
    ball->setScale(0.65f * scaleMin);
    if (b.movesTarget) dropTargetSmall->setPosition(DecorPoint(568, 430));
    ball->setLocalZOrder(2);
    CallSound(kToolPickUp);
    stepIndex = b.next;
}

// Serves both flours with the same spoon and the same heap sprite. The step it finds picks the
// heap's picture and the scoop step that follows, so stepIndex must not change before corn is
// read.
void Manchurian::PickFlourSpoon() {
    if (!HitShown(spoon)) return;
    const bool corn = stepIndex == kCornFlourSpoon;
    if (!corn) spoon->setLocalZOrder(2);
    spoonCornFlour->setPosition(80, 80);
    spoonCornFlour->setTexture(corn ? "Spoon_CornFloar.png" : "Spoon_RefiendFloar.png");
    dropTargetSmall->setPosition(DecorPoint(919, 385));
    touchProbe->setScale(0.85f * scaleMin);
    CallSound(kToolPickUp);
    stepIndex = corn ? kCornFlourScoop : kRefinedFlourScoop;
}

void Manchurian::LightFryingStove() {
    // Leaving kFryKnob at once keeps a second tap on the knob from lighting the stove and calling
    // FryGola again.
    stepIndex = kFryPanComing;
    CallSound("next.mp3");
    stove->setTexture("New_StoveOn.png");
    stoveFlame->setVisible(true);
    for (Sprite* n : {stoveCloseUp, popupDim, closeUpKnob, closeUpKnobOn}) n->setVisible(false);
    HideHand();
    FryGola();
}

void Manchurian::TipFriedBalls() {
    // The step is already kServe while the balls are still being tipped; serveReady holds Serve
    // back until the dish is ready.
    stepIndex = kServe;
    // The dish may still be sliding in: its arrival call-backs would point the hand too early.
    friedBallDish->stopAllActions();
    HandOff(panOil);
    HideHand();
    CallSound(kToolPickUp);
    Final_Manusuriam();
}

// --- the dough balls

void Manchurian::TakeDoughBall(const BallSteps& b) {
    Sprite* ball = doughBall(b.ball);
    // The count is shared by all the balls, so each one has to start again from zero to get its
    // first picture.
    rollTapCount = 0;
    if (b.ball == 1) ball->setRotation(0);
    dropTargetSmall->setPosition(DecorPoint(593, 360));
    mixBowlFront->setScale(scaleMin * b.bowlLeft);
    // One above the bowl's front half, so that the ball is drawn over the rim as it is lifted out.
    ball->setLocalZOrder(mixBowlFront->getLocalZOrder() + 1);
    ball->setOpacity(255);
    CallSound(kToolPickUp);
    stepIndex = b.toRolling;
}

void Manchurian::RollDoughBall(const BallSteps& b) {
    static const char* const kRolled[kRollTaps] = {"Make_Golla1.png", "Make_Golla2.png", "Make_Golla3.png",
                                                   "Make_Golla4.png"};
    Sprite* ball = doughBall(b.ball);
    CallSound(kToolPickUp);
    // The count before this tap is the picture's index: the first tap finds 0 and shows
    // Make_Golla1.png, the fourth finds 3, shows Make_Golla4.png and also opens the carry to the
    // dish.
    const int n = rollTapCount;
    rollTapCount = n + 1;
    TouchEnable(false);
    if (n >= 0 && n < kRollTaps) ball->setTexture(kRolled[n]);
    if (n == kRollTaps - 1) {
        dropTargetSmall->setPosition(DecorPoint(970, 350));
        stepIndex = b.toDish;
        HandMoveCall();
    }
    // Touch stays off while the ball turns: taps during the turn are lost.
    run(ball, {RotateBy::create(kRollSeconds, kRollTurn), TouchOn()});
}

// --- the stoves, serving and eating

void Manchurian::TurnCloseUpKnob() {
    // Worked out here and captured by value, because the callback may run after this function has
    // returned.
    const Vec2 burst = DecorPoint(567, 196);
    recipe::pan::TurnKnobs(*this, {.litKnob = stoveKnobOn, .closeUpLitKnob = closeUpKnobOn, .hand = tutorialHand,
                                   .busyStep = kGravyStoveLit},
                           [this, burst] {
                               ButtonAnimation();
                               CallPartical(burst, "explosion_0.plist");
                           });
}

// The times of the sequences are tied together. The dough moves for 0.9 s, waits 0.3 s and moves
// for 0.9 s, which makes 2.1 s, just when finalBowlFood shows in its place. The pan is gone after
// 3.9 s, and Ads_LoadingCall follows at 4.1 s. Change one delay and the others must follow.
void Manchurian::Serve() {
    TouchEnable(false);
    HideHand();
    run(fryPan, {MoveTo::create(0.9f, DecorPoint(730, 580)), DelayTime::create(2.1f),
                 MoveTo::create(0.9f, DecorPoint(730, 1200)), Hide::create()});
    // Stirring can leave the dough turned; it is set straight before it becomes the picture of the
    // served bowl.
    mixedDough->setRotation(0);
    run(mixedDough, {MoveTo::create(0.9f, DecorPoint(811, 603)), DelayTime::create(0.3f),
                     PictureChange("Manchurian_Bowl_final1.png"), MoveTo::create(0.9f, DecorPoint(911, 300)),
                     Hide::create()});
    run(finalBowlFood, {DelayTime::create(2.1f), Show::create(), DelayTime::create(2.0f),
                        Call([this] { Ads_LoadingCall(); })});
    run(stove, {DelayTime::create(0.65f), MoveTo::create(1.1f, DecorPoint(kParkLeftX, 270))});
}

void Manchurian::BiteFinalBowl() {
    // Without the brush or the captured picture there is nothing to bite, and the step stays as it
    // is.
    if (!eatBrush || !captureTexture) return;
    // The dish is eaten by its first eight spots.
    if (!BiteSpots(std::span<Sprite* const>(eatSpot, 8), BiteTakes::FirstUnder)) return;
    isMenuOpen = 0;
    MenuAnimation();
    eatSpotN(2)->setTag(3);
    // Set before the button appears, so a tap during its slide already counts.
    stepIndex = kEaten;
    eatAgainButton->setPosition(PlainPoint(568, 750));  // wholly above the window, as at set-up
    captureTexture->setVisible(false);
    run(eatAgainButton, {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, PlainPoint(568, 350))});
}

// Goes back to kServe with the captured picture hidden, so taps cannot bite until that picture is
// shown again. The tags of all eight spots return to 1, undoing the 3 that BiteFinalBowl left on
// the second.
void Manchurian::EatAgain() {
    CallSound(kToolPickUp);
    stepIndex = kServe;
    if (captureTexture) captureTexture->setVisible(false);
    eatAgainButton->stopAllActions();  // a tap during its slide must not let the slide bring it back
    eatAgainButton->setVisible(false);
    eatAgainButton->setPosition(PlainPoint(568, 750));
    for (int k = 1; k <= 8; ++k) eatSpotN(k)->setTag(1);
    finalBowlFood->setVisible(true);
    CaptureState();
}
