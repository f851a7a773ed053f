// Showmain: set-up from the object table, the step machine, the boiling
// clock, the taps and the three drags (cup, noodles dish, pan).
#include "scenes/chowmein/showmain.h"

#include <cstdio>

#include "scenes/common/cooking_set.h"
#include "scenes/common/layout_table.h"
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "shell/scene_manager.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::layout;
namespace pan = recipe::pan;

namespace {

// Left of the window things wait at RecipeScene::kParkLeftX, the pans further out.
using recipe::cooking_set::kPansParkLeftX;
using recipe::cooking_set::kProbeFar;  // the probe far off screen until the next drag
// Where the cup comes to rest. The slide-in and the return after the pour both aim here, so the
// two must stay equal.
constexpr float kCupStandX = 930, kCupStandY = 355;
constexpr float kSlideIn = 0.8f;     // cup and dish coming to their stands
constexpr float kPansSlide = 1.5f;
// Length of both pours, cup and pan. Some delays in the drags have it worked in as plain numbers:
// the stream's 3.1 is 0.1 of tipping plus 3, and the sieve's 3.95 is 3 + 0.35 + 0.35 + 0.25.
// Change those along with it.
constexpr float kPourSeconds = 3;
constexpr float kStreamFrame = 0.3f;
// TimerCall counts down before it shows, so 5 gives the digits 4, 3, 2, 1, 0 and the boiling ends
// on the sixth tick.
constexpr int kClockSeconds = 5;

// The probe beside the finger, per drag (design units, times scaleMin).
constexpr Vec2 kCupProbe{0, 80};
// Negative x lies left of the finger: at scaleMin 0.5 this offset shrinks to (-25, 15).
constexpr Vec2 kDishProbe{-50, 30};
constexpr Vec2 kPanProbe{170, -30};

using recipe::kToolPickUp;
constexpr const char* kPour = "add_water.mp3";
constexpr const char* kBurst = "explosion_0.plist";


using S = Showmain;

// Everything the scene shows, in creation order (equal z draws in this order).
const Row<S> kObjects[] = {
    {&S::BG_1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1},
    {&S::BG_2, "BG_2.png", nullptr, 0, At::Plain, 568, 855, Sc::Stretched, 1},
    {&S::Cup_Back, "cup2_0.png", nullptr, 5, At::Decoration, S::kOffstageX, 255, Sc::Min, 1},
    {&S::Cup_Water, "cup2_water.png", &S::Cup_Back, 0, At::Local, 70, 109, Sc::Abs, 1},
    {&S::Cup_Front, "cup2_1.png", nullptr, 5, At::Decoration, S::kOffstageX, 255, Sc::Min, 1},
    {&S::Cup_Water_Stream, "water1.png", &S::Cup_Front, 100, At::Local, -89, 180, Sc::Abs, 1, kSame,
     {.hidden = true, .rotation = 80}},
    {&S::Noodles_Dish, "Noodles_Dish.png", nullptr, 4, At::Decoration, S::kParkLeftX, 350, Sc::Min, 1},
    {&S::Dish_Noodles, "Noodles_Machine_Noodles9.png", &S::Noodles_Dish, 0, At::Local, 152, 82, Sc::Abs, 0},
    {&S::Stove, "Stove1.png", nullptr, 0, At::Decoration, S::kParkLeftX, 200, Sc::Min, 1},
    {&S::Stove_Flame, "Stove3.png", &S::Stove, 0, At::Local, 166, 175, Sc::Abs, 1, kSame, kHidden},
    {&S::Stove_Knob, "Stove_BT_BG_1.png", &S::Stove, 0, At::Local, 167, 50, Sc::Abs, 1, kSame, {.tag = 1}},
    {&S::Pan_Back, "Hot_Dog_Pan_1.png", nullptr, 0, At::Decoration, kPansParkLeftX, 403, Sc::Min, 0.85f},
    {&S::Pan_Noodles_2, "Noodles_Boil_Noodles2.png", &S::Pan_Back, 0, At::Local, 358, 125, Sc::Abs, 0},
    {&S::Pan_Noodles_3, "Noodles_Boil_Noodles3.png", &S::Pan_Back, 0, At::Local, 356, 120, Sc::Abs, 0},
    {&S::Pan_Front, "Hot_Dog_Pan_2.png", nullptr, 0, At::Decoration, kPansParkLeftX, 403, Sc::Min, 0.85f},
    {&S::Boil_Pan_Back, "Noodles_Boil_pan1.png", nullptr, 0, At::Decoration, S::kParkFarX, 230, Sc::Min, 1},
    {&S::Boil_Pan_Noodles, "Noodles_Boil_Noodles3.png", &S::Boil_Pan_Back, 0, At::Local, 67, 127, Sc::Abs, 0},
    {&S::Boil_Pan_Front, "Noodles_Boil_pan2.png", nullptr, 0, At::Decoration, S::kParkFarX, 230, Sc::Min, 1},
    {&S::Sifter_Back, "Noodles_Sifter1.png", nullptr, 0, At::Decoration, S::kParkFarX, 230, Sc::Min, 0.95f},
    {&S::Sifter_Noodles, "Noodles_Boil_Noodles2.png", &S::Sifter_Back, 0, At::Local, 199, 104, Sc::Abs, 1, kSame,
     kHidden},
    {&S::Sifter_Front, "Noodles_Sifter2.png", nullptr, 0, At::Decoration, S::kParkFarX, 230, Sc::Min, 0.95f},
    {&S::Timer_Box, "Timer.png", nullptr, 200, At::Decoration, 790, 200, Sc::Min, 1, kSame, kHidden},
};

// After the clock's label.
const Row<S> kTargets[] = {
    {&S::Dummy_Target_2, "Hotdog_bread_1.png", nullptr, 200, At::Decoration, 466, 495, Sc::Min, 1, 0.7f, kClear},
    {&S::Dummy_Touch, "Dummy_1_1.png", nullptr, 200, At::Decoration, 720, 390, Sc::Min, 1.5f, kSame, kClear},
    {&S::Hand, "Hand.png", nullptr, 20, At::Decoration, 800, 235, Sc::Min, 1, kSame, kHidden},
};

}  // namespace

// The objects must be placed before the tutorial hand and the stove's touch space are set up,
// since both calls take sprites the tables create. The closing CompleteedTask from kStart sets the
// whole scene moving.
bool Showmain::init() {
    recipe::RecipeStyle style;
    style.decoration = recipe::kDecorationLift90;
    style.stav = recipe::RecipeStyle::Stav::Centred;
    style.praiseSeed = recipe::RecipeStyle::PraiseSeed::Mod13;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;  // no celebration in this scene
    if (!initRecipe(style)) return false;

    buildObjects();
    AddTutorialHand(Hand);
    menuY = 580, menuStepX = 0, menuX = 55, menuStepY = -90;
    CreateMenu();
    AddTouchSpace(Stove, Stove_Touch_Point);

    stepIndex = kStart;
    CompleteedTask();
    return true;
}

// Parents stand above their children in kObjects, so a child's parent sprite exists by the time
// its row is placed. Keep that order when adding rows.
void Showmain::buildObjects() {
    for (const auto& r : kObjects) PlaceRow(*this, r);
    if (Stove_Flame)
        Stove_Flame->runAction(RepeatForever::create(Frames({"Stove3.png", "Stove4.png"}, 0.3f)));

    // The label is a child of Timer_Box, so it is made after kObjects has placed the box. Box and
    // label are hidden separately, and TimerCall has to show and hide both.
    Timer_Label = Label::createWithTTF("00:00", "ARLRDBD_0.TTF", 35, Size(0, 0), TextHAlign::Center);
    if (Timer_Label && Timer_Box) {
        Timer_Label->setColor(Color3B::WHITE);
        Timer_Label->setPosition(65, 30);
        Timer_Label->setVisible(false);
        Timer_Box->addChild(Timer_Label, 202);
    }
    Timer_Seconds = kClockSeconds;

    for (const auto& r : kTargets) PlaceRow(*this, r);
}

// --- the step machine

void Showmain::CompleteedTask() {
    // Acts on the step that has just ended: it stores the next step, then starts the animation
    // whose last action calls back here or into HandMoveCall. Taps and drags store the steps in
    // between. The cup, for instance, goes kPansIn, kCupTap (here), kCupDrag (tap), kCupPour
    // (drag), kDishIn (here). A call in a step without a case changes nothing, so a callback that
    // fires in the wrong step is lost.
    switch (stepIndex) {
        case kStart:
            stepIndex = kStoveKnob;
            SoundStop();
            if (Noodles_Dish) Noodles_Dish->setPosition(DecorPoint(kParkFarX, 274));
            if (Stove) {
                Stove->setPosition(DecorPoint(kParkLeftX, 280));
                // The stove stands after 0.5 + 1.5 = 2 seconds, and only then does the hand point
                // at the knob.
                ArriveThen(Stove, {DelayTime::create(0.5f), MoveTo::create(1.5f, DecorPoint(370, 280))},
                           {Call([this] { HandMoveCall(); })});
            }
            break;
        case kPansIn:
            stepIndex = kCupTap;
            if (Cup_Water) {
                Cup_Water->setPosition(70, 109);
                Cup_Water->setVisible(true);
                Cup_Water->setScale(1);
            }
            for (Sprite* c : {Cup_Back, Cup_Front})
                if (c) c->setPosition(DecorPoint(kParkFarX, kCupStandY));
            run(Cup_Front, {Show::create(), MoveTo::create(kSlideIn, DecorPoint(kCupStandX, kCupStandY))});
            // Both halves of the cup make the same move, but only the back one reports the
            // arrival, so CupArrived runs once.
            ArriveThen(Cup_Back, {Show::create(), MoveTo::create(kSlideIn, DecorPoint(kCupStandX, kCupStandY))},
                       {Call([this] { CupArrived(); })});
            break;
        case kCupPour:
            stepIndex = kDishIn;
            if (Dish_Noodles) {
                Dish_Noodles->setVisible(true);
                // The table places these noodles at scale 0, so showing them is not enough; the
                // scale makes them appear.
                Dish_Noodles->setScale(1);
            }
            if (Noodles_Dish) {
                Noodles_Dish->setPosition(DecorPoint(kParkFarX, 230));
                ArriveThen(Noodles_Dish, {Show::create(), MoveTo::create(kSlideIn, DecorPoint(885, 230))},
                           {Call([this] { HandMoveCall(); })});
            }
            break;
        case kDishTip:
            stepIndex = kBoiling;
            // A puff of smoke at once and then every 2.2 seconds. It has no end of its own:
            // TimerCall stops it when the clock runs out.
            if (Pan_Noodles_2)
                Pan_Noodles_2->runAction(RepeatForever::create(Sequence::create(
                    {Show::create(), Call([this] { CallPartical(DecorPoint(380, 335), "smoke1.plist"); }),
                     DelayTime::create(2.2f)})));
            schedule([this](float dt) { TimerCall(dt); }, 1.0f, "TimerCall");
            break;
        // First of three callbacks during the pan's pour, sent by Boil_Pan_Noodles after 3
        // seconds. The pour frames repeat forever, so they are stopped here as well as hidden.
        case kPanPour:
            TouchEnable(true);
            if (Water_Pour) {
                Water_Pour->stopAllActions();
                Water_Pour->setVisible(false);
            }
            stepIndex = kPanPour2;
            break;
        // Reached 3.95 seconds into the pour, when the noodles show in the sieve. HandMoveCall
        // must have moved kPanPour2 on to kPanPour3 by then, which it does at 3.35; otherwise the
        // pans would never leave.
        case kPanPour3:
            stepIndex = kPansOut;
            for (Sprite* p : {Pan_Back, Pan_Front})
                if (p) p->setPosition(DecorPoint(545, 565));
            if (Pan_Back) Pan_Back->runAction(MoveTo::create(kPansSlide, DecorPoint(kPansParkLeftX, 565)));
            // Only the front half carries the callback, so the scene changes once, when the pans
            // are off screen.
            run(Pan_Front,
                {MoveTo::create(kPansSlide, DecorPoint(kPansParkLeftX, 565)), Call([this] { CompleteedTask(); })});
            break;
        case kPansOut:
            SceneManager::OnShowmainMasalo();
            break;
        default:
            break;
    }
}

// Called when something has arrived: opens the step that waits for the child, then shows its hint.
// The hint is chosen by the step on entry, because the switch may move stepIndex on. With the
// dish, kDishIn becomes kDishTap, yet HintFor still gets kDishIn, the step its case is written
// for.
void Showmain::HandMoveCall() {
    const int step = stepIndex;
    switch (step) {
        case kStoveKnob: SoundStop(); break;
        case kDishIn: stepIndex = kDishTap; break;
        case kBoiling:
            TouchEnable(true);
            stepIndex = kPanTap;
            break;
        case kPanPour2:
            stepIndex = kPanPour3;
            // Pan_Noodles_2 is a child of Pan_Back. Lifting the back half above the front one lets
            // the noodles fall in front of the pan's rim instead of behind it.
            setZ(Pan_Back, 3);
            setZ(Pan_Front, 2);
            break;
        default: break;
    }
    HintFor(step);
}

void Showmain::HintFor(int step) {
    switch (step) {
        case kStoveKnob:
            HandLoop(Hand, DecorPoint(320, 160), DecorPoint(260, 160), 0.6f);
            break;
        case kCupTap:
            HandLoop(Hand, DecorPoint(915, 360), DecorPoint(350, 490), 1.2f);
            break;
        case kDishIn:
            // From the dish to the pan, placed as they are.
            HandLoop(Hand, DecorPoint(885, 230), DecorPoint(385, 445), 1.2f);
            break;
        case kBoiling:
            // From the pan to the sieve, placed as they are.
            HandLoop(Hand, DecorPoint(385, 285), DecorPoint(765, 425), 1.0f);
            break;
        default:
            break;
    }
}

// Touches are already on while the cup slides in, so it may be in the finger, or even pouring,
// when this fires. In kCupPour neither branch runs, which keeps touches off until the pour is
// over.
void Showmain::CupArrived() {
    if (stepIndex == kCupTap) {
        TouchEnable(true);
        HandMoveCall();
    } else if (stepIndex == kCupDrag) {
        HintFor(kCupTap);  // caught on its way: its step's hint, concealed while it is held
    }
}

void Showmain::TimerCall(float) {
    if (Timer_Box) Timer_Box->setVisible(true);
    if (Timer_Label) Timer_Label->setVisible(true);
    --Timer_Seconds;
    // The cast turns -1 into a huge number, so one test catches both the end of the count and any
    // value too wide for the single digit after the fixed 0 in the text.
    if (unsigned(Timer_Seconds) <= 9u) {
        char text[16];
        std::snprintf(text, sizeof text, "0%d:0%d", Timer_Minutes, Timer_Seconds);
        if (Timer_Label) Timer_Label->setString(text);
        CallSound("ClockSound.mp3");
        return;
    }
    // The boiling is over: the stove goes, the pan moves over, the pot and the sieve come.
    stepIndex = kBoiling;
    if (Pan_Noodles_2) {
        Pan_Noodles_2->stopAllActions();
        Pan_Noodles_2->setScale(1);
        Pan_Noodles_2->setVisible(true);
    }
    if (Pan_Noodles_3) {
        Pan_Noodles_3->setVisible(true);
        Pan_Noodles_3->setScale(1.45f);
    }
    if (Timer_Box) Timer_Box->setVisible(false);
    if (Timer_Label) Timer_Label->setVisible(false);
    unschedule("TimerCall");
    // All of this starts together: the stove leaves within 1 second, the pan stands after 1.4, the
    // pot and sieve after 1.7. The sieve's front half is among the last to arrive, so it carries
    // the callback that turns touches on and opens kPanTap.
    run(Stove,
        {Call([this] { CallPartical(DecorPoint(355, 160), kBurst); }), MoveTo::create(1, DecorPoint(kParkLeftX, 200))});
    for (Sprite* p : {Pan_Back, Pan_Front})
        run(p, {DelayTime::create(0.7f), MoveTo::create(0.7f, DecorPoint(326, 303))});
    for (Sprite* p : {Boil_Pan_Back, Boil_Pan_Front})
        run(p, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 230))});
    run(Sifter_Back, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 320))});
    ArriveThen(Sifter_Front, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 320))},
               {Call([this] { HandMoveCall(); })});
    // The drop target moves from the pan to above the sieve, ready for the pan's drag.
    if (Dummy_Target_2) Dummy_Target_2->setPosition(DecorPoint(770, 430));
}

void Showmain::StopDhar() {
    if (Cup_Water_Stream) Cup_Water_Stream->stopAllActions();
}

// --- taps

void Showmain::TouchOnSprite() {
    // The menu gets the tap first. After that each object answers only in its own step, and the
    // step changes with the tap, so a second tap on the same object does nothing.
    if (HandleMenuTap(touchPoint)) return;

    if (stepIndex == kStoveKnob && hitShown(Stove_Knob, Stove_Touch_Point)) {
        HandOff(Hand);
        // This spot over the pan serves both the cup and the dish; TimerCall moves the target
        // later.
        if (Dummy_Target_2) Dummy_Target_2->setPosition(DecorPoint(358, 485));
        if (Stove_Flame) Stove_Flame->setVisible(true);
        Stove_Knob->setTexture("Stove_BT_BG_2.png");
        CallSound("next.mp3");
        stepIndex = kPansIn;
        run(Pan_Back, {DelayTime::create(0.5f), MoveTo::create(kPansSlide, DecorPoint(326, 433))});
        // Touches come on before CompleteedTask brings the cup, which is what allows the cup to be
        // caught while it slides.
        run(Pan_Front, {DelayTime::create(0.5f), MoveTo::create(kPansSlide, DecorPoint(326, 433)), TouchOn(),
                        Call([this] { CompleteedTask(); })});
        return;
    }
    if (stepIndex == kCupTap && HitShown(Cup_Back)) {
        // A cup caught while it still slides in stays with the finger; its hint comes when it would have stood.
        TakeTool(Cup_Back, Cup_Front);
        if (Cup_Water) Cup_Water->setScale(1);
        CallSound(kToolPickUp);
        stepIndex = kCupDrag;
        return;
    }
    if (stepIndex == kDishTap && Hit(Noodles_Dish)) {
        HoldTool(Noodles_Dish);
        CallSound(kToolPickUp);
        stepIndex = kDishDrag;
        return;
    }
    if (stepIndex == kPanTap && Hit(Pan_Back)) {
        HoldTool(Pan_Back);
        // Lifts both halves above the stove, pot and sieve, which the table puts at z 0.
        setZ({Pan_Back, Pan_Front}, 1);
        CallSound(kToolPickUp);
        stepIndex = kPanDrag;
    }
}

// --- drags

void Showmain::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    switch (stepIndex) {
        case kCupDrag: dragCup(p); break;
        case kDishDrag: dragDish(p); break;
        case kPanDrag: dragPan(p); break;
        default: break;
    }
}

// True once the probe, held at the offset from the finger, meets the current drop target. The
// target is shared by the three drags, so its position must be right for the step.
bool Showmain::probeHits(Vec2 p, Vec2 offset) {
    return pan::ProbeHits(Dummy_Touch, p, offset, scaleMin, Dummy_Target_2);
}

void Showmain::dragCup(Vec2 p) {
    HoldTool(Cup_Back);  // a drag may start anywhere: the cup is in the finger from its first move
    pan::Follow({Cup_Back, Cup_Front}, p);
    if (!probeHits(p, kCupProbe)) return;
    HoldTool(nullptr);  // the cup pours where it is
    HandOff(Hand);
    place(Dummy_Touch, DecorPoint(kProbeFar.x, kProbeFar.y));
    setZ({Cup_Back, Cup_Front}, 1);
    TouchEnable(false);
    // Leaving kCupDrag stops onTouchesMoved from calling this again, so the pour starts only once.
    stepIndex = kCupPour;

    pan::Follow({Cup_Back, Cup_Front}, DecorPoint(480, 590));
    if (Cup_Water_Stream) {
        run(Cup_Water_Stream, {DelayTime::create(3.1f), Call([this] { StopDhar(); })});
        Cup_Water_Stream->runAction(RepeatForever::create(Frames(kWaterStream, kStreamFrame)));
        run(Cup_Water_Stream, {DelayTime::create(0.15f), Show::create()});
        run(Cup_Water_Stream, {Sound(kPour), DelayTime::create(1.5f), Sound(kPour)});
    }
    // Builds a separate list for each half of the cup. It runs 0.1 + 3 + 0.1 + 0.8 + 0.2 + 0.8 = 5
    // seconds, and only the last half turns touches on and ends the step.
    auto tipAndReturn = [this](bool last) {
        std::vector<Action*> seq{RotateTo::create(0.1f, -80), DelayTime::create(kPourSeconds),
                                 RotateTo::create(0.1f, 0), MoveTo::create(0.8f, DecorPoint(kCupStandX, kCupStandY)),
                                 DelayTime::create(0.2f), MoveTo::create(0.8f, DecorPoint(kParkFarX, kCupStandY))};
        if (last) seq.insert(seq.end(), {TouchOn(), Call([this] { CompleteedTask(); })});
        seq.push_back(Hide::create());
        return seq;
    };
    run(Cup_Back, tipAndReturn(false));
    run(Cup_Front, tipAndReturn(true));
    // The cup's water sinks and the pan's contents grow over the same 3 seconds, both starting
    // 0.15 late with the stream.
    run(Cup_Water, {DelayTime::create(0.15f),
                    Spawn::create({ScaleTo::create(kPourSeconds, 0.8f, 0), MoveTo::create(kPourSeconds, {70, 29})}),
                    Hide::create()});
    run(Pan_Noodles_3, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(kPourSeconds, 1.45f),
                        Call([this] { RandomSound(); }), Call([this] { CallPartical(DecorPoint(380, 380), kBurst); })});
}

void Showmain::dragDish(Vec2 p) {
    HoldTool(Noodles_Dish);
    pan::Follow({Noodles_Dish}, p);
    if (!probeHits(p, kDishProbe)) return;
    HoldTool(nullptr);  // the dish tips where it is
    TouchEnable(false);
    HandOff(Hand);
    stepIndex = kDishTip;
    if (Noodles_Dish) {
        Noodles_Dish->setPosition(DecorPoint(619, 527));
        Noodles_Dish->setRotation(-30);
    }
    // The noodles slide off in 0.35 + 0.35 + 0.25 = 0.95 seconds. The pan's noodles and the dish's
    // exit wait the same 0.95, so the swap looks like one movement; change the three together.
    run(Dish_Noodles, {MoveTo::create(0.35f, {-33, 61}), MoveTo::create(0.35f, {-130, 81}),
                       RotateBy::create(0.25f, 30), Hide::create(), Sound("button.mp3"),
                       Call([this] { CompleteedTask(); }), Call([this] { CallPartical(DecorPoint(380, 380), kBurst); })});
    run(Pan_Noodles_2, {DelayTime::create(0.95f), ScaleTo::create(0.001f, 1), Show::create()});
    run(Noodles_Dish, {DelayTime::create(0.95f), RotateBy::create(0.01f, 30), MoveTo::create(1.1f, DecorPoint(kParkFarX, 497))});
}

void Showmain::dragPan(Vec2 p) {
    HoldTool(Pan_Back);
    pan::Follow({Pan_Back, Pan_Front}, p);
    if (!probeHits(p, kPanProbe)) return;
    HandOff(Hand);
    stepIndex = kPanPour;
    for (Sprite* s : {Pan_Back, Pan_Front}) {
        if (!s) continue;
        s->setRotation(40);
        s->setPosition(DecorPoint(545, 565));
    }
    // Made on first use and kept as a child of the pan's front. Its -40 rotation cancels the pan's
    // 40, so the water falls straight down.
    if (Pan_Front && !Water_Pour) {
        Water_Pour = Sprite::create("water2.png");
        if (Water_Pour) {
            Water_Pour->setScale(1, 0.58f);
            Water_Pour->setFlippedX(true);
            Water_Pour->setPosition(590, 89);
            Water_Pour->setRotation(-40);
            Pan_Front->addChild(Water_Pour, 0);
            Water_Pour->setTag(1000);
        }
    }
    if (Water_Pour) {
        run(Water_Pour, {Sound(kPour), DelayTime::create(1.5f), Sound(kPour)});
        Water_Pour->runAction(RepeatForever::create(Frames(kWaterStream, kStreamFrame)));
    }
    if (Pan_Noodles_3)
        Pan_Noodles_3->runAction(Spawn::create({ScaleTo::create(kPourSeconds, 0), MoveTo::create(3.5f, {606, 120})}));
    // The jump ends at 3.35 seconds, where HandMoveCall swaps the pan's halves; the noodles hide
    // at 3.95, just as the sieve's own appear.
    run(Pan_Noodles_2, {DelayTime::create(kPourSeconds), JumpTo::create(0.35f, {582, 230}, 100, 1),
                        Call([this] { HandMoveCall(); }), MoveTo::create(0.35f, {670, 155}),
                        RotateBy::create(0.25f, -40), Hide::create(), Sound("button.mp3")});
    run(Sifter_Noodles, {DelayTime::create(3.95f), Show::create(), Call([this] { CompleteedTask(); })});
    if (Boil_Pan_Noodles) {
        Boil_Pan_Noodles->setPosition(67, 127);
        // Grows in the pot while Pan_Noodles_3 shrinks in the pan, and its end at 3 seconds must
        // come before the other two callbacks, as each relies on the step the previous one set.
        run(Boil_Pan_Noodles, {Spawn::create({ScaleTo::create(kPourSeconds, 1), MoveTo::create(kPourSeconds, {193, 82})}),
                               Call([this] { CompleteedTask(); })});
    }
}
