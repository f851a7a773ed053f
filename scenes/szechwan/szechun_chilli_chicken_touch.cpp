// The chilli chicken's taps (menu, knobs, picks, water, serving, eating) and
// its drag rules (pours, oil, salt, stirring, paprika spoon, ladle).
#include "scenes/common/pan_tools.h"
#include "scenes/common/slide.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"

#include "shell/scene_manager.h"

using namespace wok;
using recipe::steps::overlaps;
using recipe::steps::run;
using recipe::RecipeScene;
namespace pan = recipe::pan;
using recipe::Sliding;
using recipe::szechwan::kProbePark;
using recipe::szechwan::kProbeParkFar;
using S = SzechunChilliChicken;

namespace {
using recipe::kToolPickUp;
constexpr const char* kEatSound = "eat 2.mp3";
// Offset from the finger to the test point dummy11_C while a bowl or the meat plate is carried. It
// is multiplied by scaleMin, so with scaleMin 0.5 a finger at (700, 500) tests at (675, 517.5).
const Vec2 kBowlProbe{-50, 35};
// Shared by both stirs and the ladle: the test point sits down and to the left of the finger,
// where those tools meet the pan or dish.
const Vec2 kStirProbe{-100, -90};
// The paprika spoon is drawn at this offset from the finger, and kPaprikaProbe is measured from
// the finger too, not from the spoon. The test point is therefore (-50, -25) from the spoon's
// position, times scaleMin.
const Vec2 kPaprikaHold{-70, -45};
const Vec2 kPaprikaProbe{-120, -70};
constexpr int kStirFadeTag = 0x737a6d66;  // the masala stir's fades, restarted on each move

// The three spoonfuls of masala, each scooped in the pan and poured onto the dish.
struct Spoonful {
    // A spoonful takes two steps and two separate drags: DragLadle moves the step from scoop to
    // pour, and PickUpForDrag must take the ladle again for the second.
    S::Step scoop, pour;
    float leftInPan;        // the oil layer's scale once scooped, of its own size
    float putAfter;         // from the pour to the masala going onto the dish
    void (S::*put)(float);  // what puts it there
    const char* key;
};
// The pan fractions are absolute, not cumulative: the layer goes to 0.8, then 0.6, then 0 of its
// own size. The keys differ so that each delayed put is scheduled under its own name.
const Spoonful kSpoonfuls[] = {
    {S::kLadle1, S::kLadle1Pour, 0.8f, 0.5f, &S::Masalo_Put_on_Dish, "Masalo_Put_on_Dish"},
    {S::kLadle2, S::kLadle2Pour, 0.6f, 0.6f, &S::Masalo_Put_on_Dish_2, "Masalo_Put_on_Dish_2"},
    {S::kLadle3, S::kLadle3Pour, 0.0f, 0.6f, &S::Masalo_Put_on_Dish_3, "Masalo_Put_on_Dish_3"},
};

// The spoonful whose scoop or pour the step is; null for any other step.
const Spoonful* spoonfulOf(int step) {
    // The result points into the constant table, so it stays valid after the call and callers may
    // keep it.
    for (const Spoonful& k : kSpoonfuls)
        if (step == k.scoop || step == k.pour) return &k;
    return nullptr;
}

}  // namespace

// Handlers are tried in a fixed order, and the first to claim the tap ends it: menu, next button,
// stove knobs, then whatever the current step allows. A step without a case, such as kBusy,
// ignores the tap unless it belongs to a spoonful.
void SzechunChilliChicken::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;
    if (HitShown(btNextScreen)) {
        CallSound("next.mp3");
        // The button clicks and swallows the tap in any step, but it advances the recipe only
        // while the step is waiting for it.
        if (stepIndex == kNextButton) CallAllItem();
        return;
    }
    if (KnobTap()) return;
    switch (stepIndex) {
        case kMeat: case kGarlic: case kSoySauce: case kChilliSauce: case kSalt: case kOil:
        case kSpringOnion: case kOnion:
            PickUpForDrag();
            return;
        case kMeatSpoon: case kSpatula: TakeStirringSpoon(); return;
        case kPaprikaSpoon: TakePaprikaSpoon(); return;
        case kWater: PourWater(); return;
        case kServing: ServingTap(); return;
        case kEating: EatTap(); return;
        case kSipping: SipTap(); return;
        case kEaten: EatAgainTap(); return;
        default:
            if (spoonfulOf(stepIndex)) PickUpForDrag();
            return;
    }
}

// Handles the stove in two taps: the first opens the close-up, the second turns the knob there.
// Returning true keeps the tap from reaching the step switch.
bool SzechunChilliChicken::KnobTap() {
    if (stepIndex == kStoveKnob && recipe::steps::hit(springStoveBT1, touchPointInStove)) {
        CallSound("next.mp3");
        // Moving the step on at once means a second tap on the small knob cannot toggle the
        // close-up again.
        stepIndex = kCloseUpKnob;
        ButtonAnimation();
        HandMoveCall();
        return true;
    }
    if (stepIndex == kCloseUpKnob && Hit(springStoveBT1_B)) {
        // TurnKnobs is handed kBusy as its busy step and ButtonAnimation as its callback, the same
        // toggle that opened the close-up.
        pan::TurnKnobs(*this, {.litKnob = springStoveBT2, .closeUpLitKnob = springStoveBT2_B, .hand = hand,
                               .busyStep = kBusy}, [this] { ButtonAnimation(); });
        return true;
    }
    return false;
}

// Starts either stir. A spoon still sliding in is refused, so the drag begins from a settled
// position. The two tags set here are what StirMeat and StirMasala read to tell a first contact
// from a continuing one.
void SzechunChilliChicken::TakeStirringSpoon() {
    if (!Hit(useTool1_C) || Sliding(useTool1_C)) return;
    if (dummy11_C) dummy11_C->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    if (hotDogOnionCooked2) hotDogOnionCooked2->setPosition(BowlPoint(450, 300));
    TakeTool(useTool1_C);
    // One method serves both spoons: kMeatSpoon leads to kMeatStirring, and kSpatula, the other
    // step that calls it, leads to kMasalaStirring. onTouchesMoved picks the stir from this step,
    // not from dragItem.
    stepIndex = stepIndex == kMeatSpoon ? kMeatStirring : kMasalaStirring;
    // Tag 2 arms the one-time finish of the meat stir; StirMeat turns it to 3 on first contact.
    if (szechunBigBolwOil) szechunBigBolwOil->setTag(2);
    // At rest, the next move inside the pan starts the spinning.
    if (dummy11_B) dummy11_B->setTag(kSpinRest);
    CallSound(kToolPickUp);
}

// Picks up the spoon for the first half of the paprika work. DragPaprika first looks for the bowl
// zone placed here, then for the pan.
void SzechunChilliChicken::TakePaprikaSpoon() {
    if (!HitShown(hotDogOilSpoon1) || Sliding(hotDogOilSpoon1)) return;
    hotDogOilSpoon1->setLocalZOrder(10);
    if (dummy11_C) dummy11_C->setPosition(PlainPoint(kProbePark.x, kProbePark.y));
    // The bowl's zone goes where the bowl stands, at its bowl point, on every window.
    if (dummy11_B) dummy11_B->setPosition(BowlPoint(970, 302));
    TakeTool(hotDogOilSpoon1);
    stepIndex = kPaprikaBowl;
    CallSound(kToolPickUp);
}

// A single tap starts the whole pour, which then runs on parallel timed sequences. Their delays
// are tuned to each other: the cups reach the pan at 1.5 s, are tilted by 1.6 s and start to
// straighten at 5.7 s, so changing one delay means checking the others.
void SzechunChilliChicken::PourWater() {
    if (!Hit(cup20) || Sliding(cup20) || Sliding(cup21)) return;
    cup20->setLocalZOrder(10);
    if (cup21) cup21->setLocalZOrder(11);
    HandOff(hand);
    // Older actions are cleared so frame loops do not pile up. This loop has no end of its own and
    // starts well before the stream is shown at 1.55 s.
    if (water1) {
        water1->stopAllActions();
        water1->runAction(RepeatForever::create(Frames(kWaterStream, 0.2f)));
    }
    // With the step busy and touch off, a second tap cannot start the pour again while it runs.
    stepIndex = kBusy;
    TouchEnable(false);
    for (Sprite* s : {cup20, cup21})
        run(s, {MoveTo::create(1.5f, BowlPoint(657, 535)), RotateTo::create(0.1f, -80)});
    // The level in the cup starts falling at 1.65 s. The spawn lasts as long as its longer part, 4
    // s, so the water is hidden at 5.65 s, just before the cup straightens.
    run(cup2Water, {DelayTime::create(1.5f), DelayTime::create(0.15f),
                    Spawn::create({ScaleTo::create(4, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}), Hide::create()});
    // Delays add up along the sequence, so the splash sounds at 1.1, 2.6 and 4.1 s.
    run(water1, {DelayTime::create(1.1f), Sound("add_water.mp3"), DelayTime::create(1.5f), Sound("add_water.mp3"),
                 DelayTime::create(1.5f), Sound("add_water.mp3")});
    run(noodlesBolwWater1, {DelayTime::create(1.5f), Show::create(), ScaleTo::create(4, 1)});
    // The stream is visible from 1.55 s to 5.75 s, then DharStop ends it.
    run(water1, {DelayTime::create(1.55f), Show::create(), DelayTime::create(4.2f), Hide::create(),
                 Call([this] { DharStop(); })});
    run(cup20, {DelayTime::create(5.7f), RotateTo::create(0.1f, 0), MoveTo::create(1.5f, PlainPoint(900, 320)),
                RotateTo::create(0.1f, 0), DelayTime::create(0.5f), MoveTo::create(1.5f, PlainPoint(1400, 320))});
    // This cup's sequence also carries the follow-up. After 5.7 + 0.1 + 1.5 + 0.1 + 0.5 + 1.5 =
    // 9.4 s both cups are away, Show_Chamcho_2 runs and touch comes back.
    run(cup21, {DelayTime::create(5.7f), Sound("particle.mp3"),
                Call([this] { CallPartical(PlainPoint(550, 320), "explosion_0.plist"); }), RotateTo::create(0.1f, 0),
                MoveTo::create(1.5f, PlainPoint(900, 320)), RotateTo::create(0.1f, 0), DelayTime::create(0.5f),
                MoveTo::create(1.5f, PlainPoint(1400, 320)), Call([this] { RandomSound(); }),
                Call([this] { Show_Chamcho_2(); }), TouchOn()});
}

// Turns a tap into a drag by setting dragItem, which onTouchesMoved uses to choose the drag rule.
// Nothing is moved here, and a tap that misses the item leaves the state as it was.
void SzechunChilliChicken::PickUpForDrag() {
    // Sprite a is the one that must be hit; b is its second layer, null for salt and oil. A
    // negative z leaves the drawing order alone, and placeZone asks for dummy11_B to be moved to
    // the pan.
    struct Pick { int step; Sprite* a; Sprite* b; int z; bool placeZone; };
    const Pick picks[] = {
        {kMeat, szechunDeish, szechunPanMix1, 7, true},
        {kOnion, szechunBowlSoup1_F, szechunBowlSoup2_F, 5, true},
        {kGarlic, szechunBowlSoup1_E, szechunBowlSoup2_E, 7, false},
        {kSoySauce, szechunBowlSoup1, szechunBowlSoup2, 7, false},
        {kChilliSauce, szechunBowlSoup1_B, szechunBowlSoup2_B, 7, false},
        {kSalt, salt_B, nullptr, 10, false},
        {kSpringOnion, szechunBowlSoup1_D, szechunBowlSoup2_D, 7, false},
        {kOil, oil_B, nullptr, -1, false},
    };
    // Ladle steps are not in the table, because all six share one tool and differ in where it must
    // go.
    if (const Spoonful* k = spoonfulOf(stepIndex)) {
        if (!Hit(useTool1_B) || Sliding(useTool1_B)) return;
        TakeTool(useTool1_B);
        CallSound(kToolPickUp);
        dragItem = stepIndex;
        // The same zone serves both halves: over the pan for a scoop, over the dish for a pour.
        // DragLadle relies on its having been placed here.
        if (dummyChamcho) dummyChamcho->setPosition(stepIndex == k->scoop ? BowlPoint(550, 390) : BowlPoint(990, 260));
        return;
    }
    for (const Pick& p : picks) {
        if (p.step != stepIndex) continue;
        // Taken only where it comes to: still sliding in, it is left to arrive.
        if (!Hit(p.a) || Sliding(p.a) || Sliding(p.b)) return;
        if (p.z >= 0) {
            p.a->setLocalZOrder(p.z);
            if (p.b) p.b->setLocalZOrder(p.z);
        }
        // The second layer, when there is one, is the tool that is held; the drag methods name
        // that same sprite first in CarryTool.
        TakeTool(p.b ? p.b : p.a);
        CallSound(kToolPickUp);
        dragItem = p.step;
        if (p.placeZone && dummy11_B) dummy11_B->setPosition(BowlPoint(568, 335));
        return;
    }
}

// Used for both directions of the close-up: KnobTap calls it to open, and TurnKnobs receives it as
// a callback. Show_Pan is passed on for the toggle to call, not run here.
void SzechunChilliChicken::ButtonAnimation() {
    pan::ToggleStoveCloseUp({springStoveBT1, springStove1,
                             {springStoveBg, bgCompleteQuestion, springStoveBT1_B, springStoveBT2_B},
                             {springStoveBg, springStoveBT1_B, springStoveBT2_B}},
                            springStoveBT2_B, BowlPoint(568, 320), [this] { Show_Pan(); });
}

void SzechunChilliChicken::DharStop() { HandOff(water1); }

// --- serving and eating

void SzechunChilliChicken::ServingTap() {
    // Evaluation stops at the first handler that claims the tap, so one tap makes at most one
    // choice, and leaving is tried last.
    if (PanelIconTap() || PageArrowTap() || SpoonIconTap() || SoupIconTap()) return;
    if (HitShown(btNextScreen_C)) LeaveServing();
}

// Dips to a and settles at b, each a multiple of scaleMin and each taking 0.2 s. The icon stays at
// b: with 0.7 and 0.8 it ends at 0.8 of scaleMin.
void SzechunChilliChicken::ServingPress(Node* n, float a, float b) {
    run(n, {ScaleTo::create(0.2f, a * scaleMin), ScaleTo::create(0.2f, b * scaleMin)});
}

// Running effects are cut first, so quick choices do not sound over each other.
void SzechunChilliChicken::ChoiceSound() {
    Audio::get().stopAllEffects();
    CallSound(kToolPickUp);
}

// If both icons are hit, the soup icon wins. Tapping it already counts as a soup choice, even
// before a picture is picked, while the spoon icon just opens its own choices.
bool SzechunChilliChicken::PanelIconTap() {
    Sprite* icon = Hit(soupICon) ? soupICon : Hit(spoonICon) ? spoonICon : nullptr;
    if (!icon) return false;
    // The icon may be caught in the middle of the pulse that SoupIconTap starts. Stopping it and
    // restoring the scale lets the press begin from a known size.
    icon->stopAllActions();
    icon->setScale(scaleMin);
    ChoiceSound();
    ServingPress(icon, 0.8f, 0.9f);
    if (icon == soupICon) {
        ShowSoupIcon();
        soupChosen = 1;
        GoEating();
    } else {
        ShowSpoonIcon();
    }
    HandMoveCall();
    return true;
}

// Keeps SoupNext between 1 and 2 once an arrow has been used. Forward from 0 shows page 1, from 1
// shows page 2, and from 2 it goes to 3 and is set back to 2 with no page change.
bool SzechunChilliChicken::PageArrowTap() {
    if (HitShown(btNextMain)) {
        const int p = SoupNext;
        SoupNext = p + 1;
        if (p == 1) ShowSoupPage(2, btNextMain);
        else if (p == 0) ShowSoupPage(1, btNextMain);
        else SoupNext = 2;
        return true;
    }
    if (HitShown(btNextMain_B)) {
        // Back from 2 gives 1 and shows page 1. Back from 1 gives 0, which is set to 1 again
        // without showing a page.
        SoupNext -= 1;
        if (SoupNext == 1) ShowSoupPage(1, btNextMain_B);
        else SoupNext = 1;
        return true;
    }
    return false;
}

// Hidden icons fail the hit test, so the loop sees just the spoons on display. The choice is
// recorded before GoEating is called.
bool SzechunChilliChicken::SpoonIconTap() {
    for (int i = 0; i < 5; ++i) {
        if (!HitShown(iconSpoon[i])) continue;
        HandOff(hand);
        ChoiceSound();
        if (i < 3) ServingPress(iconSpoon[i], 0.7f, 0.8f);
        else ServingPress(iconSpoon[i], 0.65f, 0.75f);
        // Picture files count from 1, so index 0 loads Szechun_Soup_Spoon1.png.
        if (szechunSoupSpoon1) szechunSoupSpoon1->setTexture("Szechun_Soup_Spoon" + std::to_string(i + 1) + ".png");
        spoonChosen = 1;
        GoEating();
        return true;
    }
    return false;
}

bool SzechunChilliChicken::SoupIconTap() {
    for (int i = 0; i < 10; ++i) {
        if (!HitShown(iconSoup[i])) continue;
        // The first soup choice sets the spoon icon pulsing to lead the player there. The flag
        // keeps later soup choices from starting it again.
        if (spoonHintOn == 0 && spoonICon) {
            spoonHintOn = 1;
            spoonICon->stopAllActions();
            spoonICon->runAction(Pulse(0.85f * scaleMin, scaleMin, 0.3f));
        }
        HandOff(hand);
        ChoiceSound();
        ServingPress(iconSoup[i], 0.6f, 0.7f);
        if (szechunSoup1) szechunSoup1->setTexture("Szechun_Soup" + std::to_string(i + 1) + ".png");
        soupChosen = 1;
        GoEating();
        return true;
    }
    return false;
}

void SzechunChilliChicken::LeaveServing() {
    ChoiceSound();
    for (Sprite* s : {btNextScreen_C, bg2, soupPanel, soupICon, spoonICon, btNextMain, btNextMain_B})
        if (s) s->setVisible(false);
    for (Sprite* s : iconSpoon) if (s) s->setVisible(false);
    for (Sprite* s : iconSoup) if (s) s->setVisible(false);
    // The hand may still point at the panel that has just gone.
    HandOff(hand);
    stepIndex = kEating;
    // Going through a zero delay lets the tap handler finish first; InstructionCall then runs from
    // the action with kEating already set.
    run(this, {DelayTime::create(0), Call([this] { InstructionCall(); })});
}

// The step stays at kEating until BiteSpots returns true, so the player keeps tapping the dish.
// Then the captured picture is hidden and the soup takes over.
void SzechunChilliChicken::EatTap() {
    if (!Hit(szechunDish11)) return;
    // Bites only once the dish has been captured; before that they would vanish with the next capture.
    if (!captureTexture || !captureTexture->isVisible()) return;
    if (!BiteSpots(eatSpot, BiteTakes::FirstWholeUnder)) return;
    if (hand_B) {
        hand_B->stopAllActions();
        hand_B->setVisible(true);
        // The hint hand bobs 10 units in x and y, one second per round, and loops until the last
        // sip puts it off.
        hand_B->runAction(RepeatForever::create(
            Sequence::create({MoveTo::create(0.5f, BowlPoint(434, 383)), MoveTo::create(0.5f, BowlPoint(424, 373))})));
    }
    captureTexture->setVisible(false);
    stepIndex = kSipping;
}

// sipCount is both the number of the next sip and the guard. Four taps shrink the soup to 0.8,
// 0.6, 0.4 and 0, and from the second on it also sinks, to y 90, 80 and 70, so that it seems to
// drop in the bowl.
void SzechunChilliChicken::SipTap() {
    if (!Hit(szechunBowlSoup1_G)) return;
    if (sipCount < 1 || sipCount > 4) return;
    CallSound(kEatSound);
    // Touch stays off while the soup shrinks, so a fast double tap cannot use up two sips; each
    // sequence below turns it back on.
    TouchEnable(false);
    switch (sipCount) {
        case 1:
            run(szechunSoup1, {ScaleTo::create(0.2f, 0.8f), TouchOn()});
            sipCount = 2;
            break;
        case 2:
            run(szechunSoup1, {ScaleTo::create(0.2f, 0.6f), TouchOn()});
            // The move is a separate action so that it runs alongside the scaling instead of after
            // it.
            if (szechunSoup1) szechunSoup1->runAction(MoveTo::create(0.2f, Vec2(125, 90)));
            sipCount = 3;
            break;
        case 3:
            run(szechunSoup1, {ScaleTo::create(0.2f, 0.4f), TouchOn()});
            if (szechunSoup1) szechunSoup1->runAction(MoveTo::create(0.2f, Vec2(125, 80)));
            sipCount = 4;
            break;
        case 4:
            HandOff(hand_B);
            if (szechunSoup1) {
                szechunSoup1->runAction(ScaleTo::create(0.2f, 0));
                szechunSoup1->runAction(MoveTo::create(0.2f, Vec2(125, 70)));
            }
            // Touch returns at the end of this sequence, after 0.5 + 1.2 + 1 = 2.7 s, when the
            // button has arrived and can be tapped.
            run(btEatAgain, {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, PlainPoint(700, 370)),
                             DelayTime::create(1), TouchOn()});
            // A value outside 1 to 4 makes the range check above refuse further sips.
            sipCount = 111;
            stepIndex = kEaten;
            break;
    }
}

void SzechunChilliChicken::EatAgainTap() {
    // Only the button starts the meal again: a stray tap that set kEating alone would leave
    // the dish eaten and the soup empty, with no way back to eating.
    if (!Hit(btEatAgain)) return;
    stepIndex = kEating;
    CallSound(kToolPickUp);
    // The zero-length move puts the button back at its starting height, so the last sip can slide
    // it in again.
    run(btEatAgain, {MoveTo::create(0, PlainPoint(700, 750)), Hide::create()});
    // With the old capture hidden, EatTap refuses bites until a picture is visible again.
    if (captureTexture) captureTexture->setVisible(false);
    for (Sprite* s : eatSpot) if (s) s->setTag(1);
    // Undoes the sips, which left the soup at scale 0 and y 70.
    if (szechunSoup1) {
        szechunSoup1->setScale(1);
        szechunSoup1->setPosition({125, 95});
    }
    if (szechunDish11) szechunDish11->setVisible(true);
    CaptureState();
}

// --- drags

void SzechunChilliChicken::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    // One finger drives the drag, and an empty touch list is ignored.
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    // Group one.
    if (dragItem == kMeat) DragDish(p);
    else if (dragItem == kOil) DragOil(p);
    else if (stepIndex == kMeatStirring) StirMeat(p);
    // Group two.
    if (dragItem == kGarlic || dragItem == kSoySauce || dragItem == kChilliSauce) PourBowl(p);
    else if (dragItem == kSalt) DragSalt(p);
    else if (stepIndex == kPaprikaPour || stepIndex == kPaprikaBowl) DragPaprika(p);
    // Group three.
    if (dragItem == kOnion || dragItem == kSpringOnion) PourBowl(p);
    else if (stepIndex == kMasalaStirring) StirMasala(p);
    else if (spoonfulOf(dragItem)) DragLadle(p);
}

// One rule for five bowls, driven by the table. Until the test point meets hotdogBread1 the bowl
// just follows the finger; on contact it snaps to its pouring pose, its content shrinks while the
// pan's portion grows, and the row's next method takes over.
void SzechunChilliChicken::PourBowl(Vec2 p) {
    struct Pour { int item; Sprite* front; Sprite* back; Vec2 at; int after; Sprite* content; float contentTo;
                  float contentT; Sprite* pan; float panTo; void (SzechunChilliChicken::*next)(); };
    const Pour pours[] = {
        {kGarlic, szechunBowlSoup2_E, szechunBowlSoup1_E, {700, 535}, kBusy, soupBowlGarlic, 0.65f, 1, garlic1, 0.85f, &SzechunChilliChicken::Garlic_Bowl_Reset},
        {kSoySauce, szechunBowlSoup2, szechunBowlSoup1, {690, 545}, kBusy, soupBowlBlackSoyasouce, 0.9f, 1, panSoyaSauce, 1, &SzechunChilliChicken::SoyaSouce_Reset},
        {kChilliSauce, szechunBowlSoup2_B, szechunBowlSoup1_B, {690, 545}, kBusy, springRollBowlChiliSouce, 0.9f, 1, manchurianPanSchezwanSauce, 1, &SzechunChilliChicken::ChilliSouce_Reset},
        {kOnion, szechunBowlSoup2_F, szechunBowlSoup1_F, {700, 535}, kOnionTipped, pastaBowlOnion, 0.6f, 1.5f, onion8, 1.5f, &SzechunChilliChicken::CallAllItem},
        {kSpringOnion, szechunBowlSoup2_D, szechunBowlSoup1_D, {700, 535}, kBusy, soupBowlOnion, 0.7f, 1, szOnion1, 0.85f, &SzechunChilliChicken::SpringOnion_Reset},
    };
    for (const Pour& r : pours) {
        if (r.item != dragItem) continue;
        CarryTool(r.front, r.back);
        for (Sprite* s : {r.front, r.back}) if (s) s->setPosition(p);
        if (!dummy11_C || !hotdogBread1) return;
        dummy11_C->setPosition(p + kBowlProbe * scaleMin);
        if (!overlaps(dummy11_C, hotdogBread1)) return;
        // The test point is moved away from the target, so the contact just used does not linger.
        dummy11_C->setPosition(BowlPoint(kProbeParkFar.x, kProbeParkFar.y));
        // Changing the step and clearing dragItem makes the drop happen once, since later moves no
        // longer come here. The onion goes to its own step because CallAllItem follows it; the
        // other bowls wait in kBusy for their reset method.
        stepIndex = r.after;
        dragItem = 0;
        HoldTool(nullptr);  // it pours from its pose
        TouchEnable(false);
        for (Sprite* s : {r.front, r.back}) {
            if (!s) continue;
            s->setRotation(-30);
            s->setLocalZOrder(5);
            s->setPosition(BowlPoint(r.at.x, r.at.y));
        }
        if (r.content) r.content->runAction(ScaleTo::create(r.contentT, r.contentTo));
        // The sauce streams loop without an end, and this method does not stop them.
        if (r.item == kSoySauce && soyaSauce1) {
            soyaSauce1->setVisible(true);
            soyaSauce1->runAction(RepeatForever::create(Frames({"Soya_sauce1.png", "Soya_sauce2.png", "Soya_sauce3.png"}, 0.2f)));
        }
        if (r.item == kChilliSauce && sauce1) {
            sauce1->setVisible(true);
            sauce1->runAction(RepeatForever::create(Frames({"sauce1.png", "sauce2.png", "sauce3.png"}, 0.2f)));
        }
        // The table is local and gone by the time the callback runs, so the method pointer is
        // copied out for the lambda to hold.
        auto next = r.next;
        // If the pan sprite is null, the scene carries the sequence with a target scale of 1, so
        // the recipe still moves on. The next method runs after 1 s and the closing sound after 2
        // s.
        run(r.pan ? static_cast<Node*>(r.pan) : static_cast<Node*>(this),
            {DelayTime::create(0), ScaleTo::create(1, r.pan ? r.panTo : 1), Call([this, next] { (this->*next)(); }),
             Call([this] { CallPartical(BowlPoint(567, 350), "explosion_0.plist"); }), DelayTime::create(1),
             Call([this] { RandomSound(); })});
        return;
    }
}

// Follows the same pattern as PourBowl, but the meat itself leaves the plate, jumping into the
// pan, and smoke starts to rise.
void SzechunChilliChicken::DragDish(Vec2 p) {
    CarryTool(szechunPanMix1, szechunDeish);
    for (Sprite* s : {szechunDeish, szechunPanMix1}) if (s) s->setPosition(p);
    if (!dummy11_C || !hotdogBread1) return;
    dummy11_C->setPosition(p + kBowlProbe * scaleMin);
    if (!overlaps(dummy11_C, hotdogBread1)) return;
    dummy11_C->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    stepIndex = kMeatTipped;
    dragItem = 0;
    HoldTool(nullptr);  // the meat is tipped from the plate's pose
    TouchEnable(false);
    for (Sprite* s : {szechunDeish, szechunPanMix1}) {
        if (!s) continue;
        s->setRotation(-30);
        s->setLocalZOrder(5);
        s->setPosition(BowlPoint(700, 535));
    }
    panSmoke = ParticleSystem::create("smoke1.plist");
    // If the particle system cannot be created, the meat is tipped without smoke.
    if (panSmoke) {
        panSmoke->setPosition(PlainPoint(568, 320));
        panSmoke->setScale(scaleY);
        addChild(panSmoke, 100);
    }
    // With no meat sprite there is nothing to animate, so the recipe is advanced directly.
    if (!szechunPanMix1) { CallAllItem(); return; }
    // The jump takes 0.8 s and the pause 1 s, so CallAllItem runs at 1.8 s and the closing sound
    // at 2.8 s.
    run(szechunPanMix1, {DelayTime::create(0), Show::create(),
                         Spawn::create({JumpTo::create(0.8f, BowlPoint(568, 365), 100, 1), ScaleTo::create(0.8f, 0.7f * scaleMin)}),
                         DelayTime::create(1), Call([this] { CallAllItem(); }),
                         Call([this] { CallPartical(BowlPoint(567, 353), "explosion_0.plist"); }), DelayTime::create(1),
                         Call([this] { RandomSound(); })});
}

void SzechunChilliChicken::DragOil(Vec2 p) {
    if (!oil_B || !dummy11_C || !hotdogBread1) return;
    CarryTool(oil_B);
    oil_B->setPosition(p);
    // Oil and salt are tested at the finger itself, with no offset.
    dummy11_C->setPosition(p);
    if (!overlaps(dummy11_C, hotdogBread1)) return;
    stepIndex = kBusy;
    dragItem = 0;
    HoldTool(nullptr);  // it pours from its pose
    oil_B->runAction(RotateTo::create(0.5f, -80));
    // On these three window widths the bottle pours from 20 units lower.
    const bool lower = windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768;
    oil_B->setPosition(BowlPoint(690, lower ? 460 : 480));
    TouchEnable(false);
    // Touch returns after 0.35 s, before ShowPanOil at 0.5 s. In between, kBusy keeps taps from
    // picking anything up.
    run(oil_B, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
    scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
}

void SzechunChilliChicken::DragSalt(Vec2 p) {
    if (!salt_B || !dummy11_C || !hotdogBread1) return;
    CarryTool(salt_B);
    salt_B->setPosition(p);
    dummy11_C->setPosition(p);
    if (!overlaps(dummy11_C, hotdogBread1)) return;
    dummy11_C->setPosition(BowlPoint(kProbeParkFar.x, kProbeParkFar.y));
    stepIndex = kBusy;
    dragItem = 0;
    HoldTool(nullptr);  // it is shaken from its pose
    TouchEnable(false);
    salt_B->runAction(RotateTo::create(0.5f, -120));
    salt_B->setPosition(BowlPoint(685, 560));
    // The powder starts at 0.5 s, when the tilt is complete. The second sound needs its own
    // sequence to come at 1.5 s.
    run(salt_B, {DelayTime::create(0.5f), Call([this] { CallPartical(BowlPoint(640, 510), "flour.plist"); }),
                 Sound("add_powder.mp3")});
    run(salt_B, {DelayTime::create(1.5f), Sound("add_powder.mp3")});
    // The salt in the pan grows from 0.5 s to 3.5 s, then MeatSalt_Reset runs. The scene stands in
    // for a null sprite so that the reset still comes.
    run(soupSalt_B ? static_cast<Node*>(soupSalt_B) : static_cast<Node*>(this),
        {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3, 1),
         Call([this] { MeatSalt_Reset(); }), Call([this] { CallPartical(BowlPoint(567, 350), "explosion_0.plist"); }),
         DelayTime::create(1), Call([this] { RandomSound(); })});
}

// Shared by both stirs when the spoon is out of the pan. It sets the spin back to rest, so the
// next entry starts again; anything that needs to know whether the spin was on, such as
// StirMasala's hint, must check before calling it. Callers stop their other sprites themselves.
void SzechunChilliChicken::stirOutside() {
    if (dummy11_B) dummy11_B->setTag(kSpinRest);
    if (szechunBigBolwOil) {
        szechunBigBolwOil->stopAllActions();
        szechunBigBolwOil->setScale(scaleMin);
        szechunBigBolwOil->setRotation(0);
    }
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
}

// Progress needs one contact, while the spinning follows the spoon. Two tags keep these apart: the
// oil layer's tag for the one-time finish, and dummy11_B's tag for the spin, which restarts at
// each entry.
void SzechunChilliChicken::StirMeat(Vec2 p) {
    if (!useTool1_C || !dummy11_C || !hotDogOnionCooked2) return;
    CarryTool(useTool1_C);
    useTool1_C->setPosition(p);
    dummy11_C->setPosition(p + kStirProbe * scaleMin);
    if (!overlaps(dummy11_C, hotDogOnionCooked2)) {
        if (szechunPanMix1) szechunPanMix1->stopAllActions();
        stirOutside();
        return;
    }
    dummy11_C->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    useTool1_C->setTexture("Use_tool2.png");
    // The change from 2 to 3 makes this happen once per pick-up. The 3 s timer runs on dummy11_C,
    // whose actions stirOutside leaves alone, so taking the spoon out does not cancel it.
    if (szechunBigBolwOil && szechunBigBolwOil->getTag() == 2) {
        szechunBigBolwOil->setTag(3);
        HandOff(hand);  // stirred once, the meat stirs on by itself: its hint is done
        run(dummy11_C, {DelayTime::create(3), Call([this] { CallAllItem(); })});
    }
    // Move events arrive many times a second. Without this check each would add another endless
    // rotation to the same sprites.
    if (dummy11_B && dummy11_B->getTag() == kSpinRest) {
        run(dummy11_C, {DelayTime::create(0.6f), Call([this] { OnionMove_2(); })});
        dummy11_B->setTag(kSpinOn);
        for (Sprite* s : {szechunPanMix1, szechunBigBolwOil})
            if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
    }
}

// Unlike the meat, this stir must be held: leaving the pan stops the fades and the timer that ends
// it, and coming back starts the full time over.
void SzechunChilliChicken::StirMasala(Vec2 p) {
    if (!useTool1_C || !dummy11_C || !hotDogOnionCooked2) return;
    CarryTool(useTool1_C);
    useTool1_C->setPosition(p);
    dummy11_C->setPosition(p + kStirProbe * scaleMin);
    const std::vector<Sprite*> stirred = stirredSprites();
    if (!overlaps(dummy11_C, hotDogOnionCooked2)) {
        // Out of the pan the stir stops short of its end: its hint again.
        if (dummy11_B && dummy11_B->getTag() == kSpinOn) ShowHint(kSpatula);
        for (Sprite* s : stirred) if (s) s->stopAllActions();
        stirOutside();
        return;
    }
    dummy11_C->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    useTool1_C->setTexture("Use_tool2.png");
    // Every stir move inside starts the fades anew; leaving the pan stops them.
    auto fade = [](Node* n, Action* a) {
        // The earlier fade is removed by its tag before the new one starts, so repeated moves do
        // not stack fades, and the rotation on the same sprite is left running.
        if (!n) return;
        n->stopActionByTag(kStirFadeTag);
        a->setTag(kStirFadeTag);
        n->runAction(a);
    };
    // The salt is left out because its own fade is the timer of the stir. Restarting it on each
    // move would keep the end from coming while the finger moves.
    for (Sprite* s : stirred)
        if (s && s != soupSalt_B) fade(s, FadeOut::create(4));
    fade(szechunBigBolwOil, FadeOut::create(2));
    fade(szechunPanMix6_B, FadeIn::create(2));
    // The salt's fade ends the stir: 6 s after the spoon went in, unless it leaves first.
    if (dummy11_B && dummy11_B->getTag() == kSpinRest) {
        HandOff(hand);  // stirring: the hint is done while the spoon stays in the pan
        run(soupSalt_B ? static_cast<Node*>(soupSalt_B) : static_cast<Node*>(this),
            {FadeOut::create(6), Hide::create(), Call([this] { ChamchoReset_2(); })});
        dummy11_B->setTag(kSpinOn);
        for (Sprite* s : stirred) if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        if (szechunBigBolwOil) szechunBigBolwOil->runAction(RepeatForever::create(RotateBy::create(3, 360)));
    }
}

// One drag rule for two targets: in kPaprikaBowl the spoon is filled at dummy11_B, in kPaprikaPour
// it is emptied over the pan. Filling sets dropStage to 1 and pouring sets it to 2.
void SzechunChilliChicken::DragPaprika(Vec2 p) {
    if (!hotDogOilSpoon1 || !dummy11_C) return;
    CarryTool(hotDogOilSpoon1);
    hotDogOilSpoon1->setPosition(p + kPaprikaHold * scaleMin);
    dummy11_C->setPosition(p + kPaprikaProbe * scaleMin);
    if (stepIndex == kPaprikaPour) {
        // A pour needs a filled spoon, and stage 2 blocks a second one.
        if (dropStage != 1 || !overlaps(dummy11_C, hotdogBread1)) return;
        HandOff(hand);
        dropStage = 2;
        dummy11_C->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
        stepIndex = kPaprikaPoured;
        HoldTool(nullptr);  // it pours from its pose
        TouchEnable(false);
        hotDogOilSpoon1->setPosition(BowlPoint(675, 550));
        if (spoonPaprika) {
            spoonPaprika->setPosition({40, 47});
            run(spoonPaprika, {Call([this] { CallPartical(BowlPoint(595, 530), "marchu.plist"); }), Sound("add_powder.mp3")});
            run(spoonPaprika, {Show::create(), Spawn::create({ScaleTo::create(1.8f, 0), MoveTo::create(1.8f, Vec2(20, 27))})});
        }
        if (noodlesFryPanChili) noodlesFryPanChili->setTag(2);
        // The chilli in the pan grows over the same 1.8 s in which the spoon's paprika shrinks.
        // After a further 0.5 s, at 2.3 s, CallAllItem moves the recipe on.
        run(noodlesFryPanChili ? static_cast<Node*>(noodlesFryPanChili) : static_cast<Node*>(this),
            {Show::create(), ScaleTo::create(1.8f, noodlesFryPanChili ? 0.75f : 1.0f), DelayTime::create(0.5f),
             Call([this] { CallAllItem(); })});
        return;
    }
    if (!overlaps(dummy11_C, dummy11_B)) return;
    // The step moves to the pour, but the tool is not let go here, in contrast to the pour itself.
    stepIndex = kPaprikaPour;
    HandOff(hand);
    dropStage = 1;
    dummy11_C->setPosition(PlainPoint(kProbePark.x, kProbePark.y));
    if (spoonPaprika) spoonPaprika->setPosition({41, 46});
    if (bowlPaprika) {
        bowlPaprika->runAction(ScaleTo::create(0.3f, 1.15f));
        if (szechunBigBolwOil && szechunBigBolwOil->getTag() == 1) {
            bowlPaprika->setPosition({103, 62});
            run(bowlPaprika, {Show::create(), Spawn::create({MoveTo::create(0.35f, Vec2(103, 52)), ScaleTo::create(0.35f, 0.85f)}),
                              Call([this] { HandMoveCall(); })});
        } else {
            // Any stage the stirring left (it ends at 7): the paprika is taken as at stage 2.
            run(bowlPaprika, {Show::create(), Spawn::create({MoveTo::create(0.35f, Vec2(103, 42)), ScaleTo::create(0.35f, 0.65f)})});
        }
    }
    // Touch is off for the 0.35 s in which the paprika appears on the spoon. Without that sprite
    // no sequence would turn it on again, so it is restored directly.
    TouchEnable(false);
    if (spoonPaprika) run(spoonPaprika, {Show::create(), ScaleTo::create(0.35f, 1), TouchOn()});
    else TouchEnable(true);
}

// Handles both halves of a spoonful. The target is the zone PickUpForDrag placed for the current
// step, so the same overlap test means pan or dish.
void SzechunChilliChicken::DragLadle(Vec2 p) {
    const Spoonful* k = spoonfulOf(dragItem);
    if (!k || !useTool1_B || !dummy11_C || !dummyChamcho) return;
    CarryTool(useTool1_B);
    useTool1_B->setPosition(p);
    dummy11_C->setPosition(p + kStirProbe * scaleMin);
    if (!overlaps(dummy11_C, dummyChamcho)) return;
    HoldTool(nullptr);  // the ladle is set down, full or tipped over the dish
    if (dragItem == k->scoop) {
        // Clearing dragItem ends this drag; the pour begins with a new tap on the ladle, under the
        // step set next.
        dragItem = 0;
        stepIndex = k->pour;
        useTool1_B->setPosition(BowlPoint(645, 420));
        if (szMasaloOnChmcho) szMasaloOnChmcho->runAction(ScaleTo::create(0.5f, 1));
        // What is left in the pan, relative to the oil layer's own size (scaleMin).
        run(szechunBigBolwOil ? static_cast<Node*>(szechunBigBolwOil) : static_cast<Node*>(this),
            {ScaleTo::create(0.5f, k->leftInPan * scaleMin), DelayTime::create(1), Call([this] { HandMoveCall(); })});
        return;
    }
    // The step stays busy until the scheduled put takes over. The ladle tilts for 0.5 s, and the
    // masala goes onto the dish at that moment for the first spoonful and 0.1 s later for the
    // others.
    stepIndex = kBusy;
    dragItem = 0;
    useTool1_B->setPosition(BowlPoint(1000, 360));
    useTool1_B->runAction(RotateTo::create(0.5f, -40));
    scheduleOnce([this, put = k->put](float dt) { (this->*put)(dt); }, k->putAfter, k->key);
}
