// Noodles: objects, the loading cover, the step switch, the tutorial hand and
// the boiling clock.
#include "scenes/noodles/noodles.h"

#include <cstdio>

#include "scenes/common/cooking_set.h"
#include "scenes/common/layout_table.h"
#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;
using recipe::steps::forever;
using recipe::steps::run;

namespace {

using namespace recipe::layout;
using Obj = recipe::layout::Row<Noodles>;

using N = Noodles;
// Left of the window things wait at RecipeScene::kParkLeftX, the pans further out.
using recipe::cooking_set::kPansParkLeftX;

// Objects 1 to 43, in drawing order among equal z.
const Obj kKitchen[] = {
    {&N::background1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame, {}},
    {&N::background2, "BG_2.png", nullptr, 0, At::Plain, 568, 855, Sc::Stretched, 1, kSame, {}},
    {&N::doughBowl, "Noodles_Bolw.png", nullptr, 0, At::Decoration, N::kParkFarX, 355, Sc::Min, 1, kSame, {}},
    {&N::doughBowlDough, "Noodles_Bolw_Mix8.png", &N::doughBowl, 0, At::Local, 242, 232, Sc::Abs, 1, kSame, kHidden},
    {&N::doughMix, "Noodles_Bolw_Mix8.png", nullptr, 0, At::Decoration, N::kParkFarX, 245, Sc::Min, 0.85f, kSame, {}},
    {&N::flourBowlBack, "Manchurian_Flour_Bowl1.png", nullptr, 0, At::Decoration, N::kParkFarX, 245, Sc::Min, 1, kSame, {}},
    {&N::flourBowlFlour, "Noodel_Flour_Bowl_RefineFlour.png", &N::flourBowlBack, 0, At::Local, 143, 123, Sc::Abs, 1,
     kSame, {.tag = 1}},
    {&N::flourBowlFront, "Manchurian_Flour_Bowl2.png", nullptr, 0, At::Decoration, N::kParkFarX, 245, Sc::Min, 1, kSame, {}},
    {&N::saltBowl, "Pasta_Bowl_salt.png", nullptr, 0, At::Decoration, 997, 310, Sc::Min, 1, kSame, kHidden},
    {&N::eggBox, "burger_screen1_item6.png", nullptr, 0, At::Decoration, N::kParkFarX, 495, Sc::Min, 1.2f, kSame, kHidden},
    {&N::waterCupBack, "cup2_0.png", nullptr, 5, At::Decoration, N::kOffstageX, 255, Sc::Min, 1, kSame, {}},
    {&N::waterCupWater, "cup2_water.png", &N::waterCupBack, 0, At::Local, 70, 109, Sc::Abs, 1, kSame, {}},
    {&N::waterCupFront, "cup2_1.png", nullptr, 5, At::Decoration, N::kOffstageX, 255, Sc::Min, 1, kSame, {}},
    {&N::waterStream, "water1.png", &N::waterCupFront, 100, At::Local, -89, 180, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
    {&N::spoon, "Spoon.png", nullptr, 20, At::Decoration, N::kParkFarX, 175, Sc::Min, 0.7f, kSame, {.hidden = true, .tag = 1, .rotation = 30}},
    {&N::spoonFlour, "Spoon_CornFloar.png", &N::spoon, 20, At::Local, 80, 80, Sc::Abs, 0, kSame, {}},
    {&N::mixingBowl, "Noodles_Bolw.png", nullptr, 0, At::Decoration, 468, 330, Sc::Min, 1, kSame, {.opacity = 0, .tag = 1}},
    {&N::bowlFlour, "Noodles_Flour.png", &N::mixingBowl, 0, At::Local, 238, 242, Sc::Abs, 0, kSame, {.tag = 1}},
    {&N::bowlSalt, "Soup_salt.png", &N::mixingBowl, 0, At::Local, 236, 242, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&N::bowlEgg, "bowl_egg0.png", &N::mixingBowl, 0, At::Local, 254, 176, Sc::Abs, 1, kSame, kHidden},
    {&N::egg, "egg1222.png", nullptr, 0, At::Decoration, 930, 350, Sc::Min, 1, kSame, kHidden},
    {&N::bowlWater, "Noodles_Bolw_water1.png", &N::mixingBowl, 0, At::Local, 238, 242, Sc::Abs, 0, kSame, {.hidden = true, .tag = 1}},
    {&N::stirrer, "burger_screen3_stir.png", nullptr, 50, At::Decoration, N::kParkFarX, 350, Sc::Min, 1.2f, kSame, {.rotation = -10}},
    {&N::machineBack, "Noodles_Machine1.png", nullptr, 0, At::Decoration, N::kParkFarX, 350, Sc::Min, 1, kSame, {}},
    {&N::machineFront, "Noodles_Machine2.png", nullptr, 0, At::Decoration, N::kParkFarX, 350, Sc::Min, 1, kSame, {}},
    {&N::machineButton, "Noodles_Machine_BT2.png", &N::machineFront, 0, At::Local, 128, 70, Sc::Abs, 1, kSame, {}},
    {&N::noodleDish, "Noodles_Dish.png", nullptr, 4, At::Decoration, N::kParkLeftX, 350, Sc::Min, 1, kSame, {}},
    {&N::dishNoodles, "Noodles_Machine_Noodles9.png", &N::noodleDish, 0, At::Local, 152, 82, Sc::Abs, 0, kSame, {}},
    {&N::machineNoodles, "Noodles_Machine_Noodles1.png", nullptr, 4, At::Decoration, 695, 351, Sc::Min, 1, kSame, kHidden},
    {&N::stove, "Stove1.png", nullptr, 0, At::Decoration, N::kParkLeftX, 200, Sc::Min, 1, kSame, {}},
    {&N::stoveFlame, "Stove3.png", &N::stove, 0, At::Local, 166, 175, Sc::Abs, 1, kSame, kHidden},
    {&N::stoveKnob, "Stove_BT_BG_1.png", &N::stove, 0, At::Local, 167, 50, Sc::Abs, 1, kSame, {.tag = 1}},
    {&N::panBack, "Hot_Dog_Pan_1.png", nullptr, 0, At::Decoration, kPansParkLeftX, 403, Sc::Min, 0.85f, kSame, {}},
    {&N::panNoodlesA, "Noodles_Boil_Noodles2.png", &N::panBack, 0, At::Local, 358, 125, Sc::Abs, 0, kSame, {}},
    {&N::panNoodlesB, "Noodles_Boil_Noodles3.png", &N::panBack, 0, At::Local, 356, 120, Sc::Abs, 0, kSame, {}},
    {&N::panFront, "Hot_Dog_Pan_2.png", nullptr, 0, At::Decoration, kPansParkLeftX, 403, Sc::Min, 0.85f, kSame, {}},
    {&N::boilPanBack, "Noodles_Boil_pan1.png", nullptr, 0, At::Decoration, N::kParkFarX, 230, Sc::Min, 1, kSame, {}},
    {&N::boilPanNoodles, "Noodles_Boil_Noodles3.png", &N::boilPanBack, 0, At::Local, 67, 127, Sc::Abs, 0, kSame, {}},
    {&N::boilPanFront, "Noodles_Boil_pan2.png", nullptr, 0, At::Decoration, N::kParkFarX, 230, Sc::Min, 1, kSame, {}},
    {&N::sifterBack, "Noodles_Sifter1.png", nullptr, 0, At::Decoration, N::kParkFarX, 230, Sc::Min, 0.95f, kSame, {}},
    {&N::sifterNoodles, "Noodles_Boil_Noodles2.png", &N::sifterBack, 0, At::Local, 199, 104, Sc::Abs, 1, kSame, kHidden},
    {&N::sifterFront, "Noodles_Sifter2.png", nullptr, 0, At::Decoration, N::kParkFarX, 230, Sc::Min, 0.95f, kSame, {}},
    {&N::timerSprite, "Timer.png", nullptr, 200, At::Decoration, 790, 200, Sc::Min, 1, kSame, kHidden},
};

// Objects 45 to 49: the drop targets, the probe and the hand.
const Obj kTargets[] = {
    {&N::hitAreaTop, "Hotdog_bread_1.png", nullptr, 200, At::Decoration, 466, 495, Sc::Min, 1, 0.7f, kClear},
    {&N::hitAreaCentre, "Dummy_1_1.png", nullptr, 200, At::Decoration, 720, 390, Sc::Min, 1.5f, kSame, kClear},
    {&N::hitAreaRight, "Dummy_1_1.png", nullptr, 200, At::Decoration, 935, 345, Sc::Min, 1, kSame, kClear},
    {&N::hitAreaBowl, "Dummy_Pam_Images.png", nullptr, 200, At::Decoration, 468, 330, Sc::Min, 0.6f, kSame, {.opacity = 0, .tag = 1}},
    {&N::hand, "Hand.png", nullptr, 20, At::Decoration, 800, 235, Sc::Min, 1, kSame, kHidden},
};

// Objects 55 and 56: the loading cover, above everything.
constexpr int kCoverZ = 9999999;
// Both rows share one z, so their order counts: the title comes second and is drawn over the
// background.
const Obj kCover[] = {
    {&N::loadingBackground, "Loddig_bg.png", nullptr, kCoverZ, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
    {&N::loadingTitle, "Splsh_Title.png", nullptr, kCoverZ, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
};

// Slide uses this for each of its moves, and the delays given to it are chosen around it. A delay
// of 0.3 s, for example, means arrival at 1.1 s.
constexpr float kSlide = 0.8f;        // a tool sliding in or out
constexpr float kClockTick = 1.0f;    // TimerCall's interval
// From 10 the clock reads 8, 6, 4, 2 and 0, and the sixth tick gives -2, which ends the boiling.
// Boiling therefore lasts about six ticks, not ten.
constexpr int kClockStep = 2;         // seconds the clock drops per tick
// StartBoiling schedules and TimerCall unschedules under this same key; if they differed, the
// clock would never stop.
constexpr const char* kClockKey = "TimerCall";

}  // namespace

// Builds the scene in drawing order: kitchen, clock label, drop targets and hand, menu, cover. Any
// piece that cannot be made ends it with false. The recipe itself starts later, from the loading
// cover's second call.
bool Noodles::init() {
    recipe::RecipeStyle style;
    style.decoration = recipe::kDecorationLift90;
    style.stav = recipe::RecipeStyle::Stav::Centred;
    style.particleLifetime = 2.0f;
    style.starMapping = recipe::RecipeStyle::StarMapping::None;
    style.settingsPress = false;
    if (!initRecipe(style)) return false;
    AddTouchSpace(doughBowl, touchInDoughBowl);
    AddTouchSpace(machineFront, touchInMachine);
    AddTouchSpace(stove, touchInStove);

    auto build = [this](const Obj& o) { return recipe::layout::PlaceRow(*this, o) != nullptr; };
    // The rows name their parent by member, so a parent has to stand before its children in the
    // table, as stove does before stoveFlame and stoveKnob.
    for (const Obj& o : kKitchen)
        if (!build(o)) return false;
    // The flame flickers from the start although it is hidden, so lighting the stove needs no more
    // than showing it. Stopping the flame's actions would freeze it on one picture.
    stoveFlame->runAction(RepeatForever::create(Frames({"Stove3.png", "Stove4.png"}, 0.3f)));

    timerLabel = Label::createWithTTF("00:00", "ARLRDBD_0.TTF", 35, Size(0, 0), TextHAlign::Center);
    if (!timerLabel) return false;
    timerLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
    timerLabel->setColor(Color3B::WHITE);
    timerLabel->setPosition(Vec2(65, 30));
    timerLabel->setVisible(false);
    // As a child of timerSprite the label is placed in that sprite's own coordinates and is not
    // drawn while the sprite is hidden. TimerCall has to show both.
    timerSprite->addChild(timerLabel, 202);
    // Never displayed: the first tick subtracts 2 before it writes, so the clock opens at 8. The
    // 10 would also fail the one-digit test there.
    timerSeconds = 10;

    for (const Obj& o : kTargets)
        if (!build(o)) return false;
    // The hand comes from the last row of kTargets, so this has to wait until that table is built.
    AddTutorialHand(hand);
    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();
    for (const Obj& o : kCover)
        if (!build(o)) return false;

    Ads_LoadingCall();
    return true;
}

// --- the loading cover and the first step

void Noodles::Ads_LoadingCall() {
    if (!isLoadingShown) {
        InterfaceJNI::IntertialCall();
        LoadingCoverUp(loadingBackground, loadingTitle, [this] { Ads_LoadingCall(); });
    } else {
        LoadingCoverDown(loadingBackground, loadingTitle);
        CallAllItem();
    }
}

void Noodles::CallAllItem() {
    // The cover can be lowered again later in the recipe; this lets the opening run once, from
    // kLoading, and keeps later calls from throwing the player back to the first step.
    if (stepIndex != kLoading) return;
    stepIndex = kSpoonTap;
    doughBowl->setPosition(DecorPoint(kParkLeftX, 330));
    run(doughBowl, {MoveTo::create(0.9f, DecorPoint(468, 330))});
    // Touch is off until the spoon, the last to arrive, is in place. The bowl takes 0.9 s, the
    // flour 0.6 + 0.8 = 1.4 s and the spoon 1 + 0.8 = 1.8 s.
    TouchEnable(false);
    // The flour bowl is two sprites with its contents in between, so both halves need the same
    // start, delay and goal or the bowl comes apart.
    for (Sprite* half : {flourBowlBack, flourBowlFront}) {
        half->setPosition(DecorPoint(kParkFarX, 390));
        run(half, {DelayTime::create(0.6f), MoveTo::create(kSlide, DecorPoint(940, 390))});
    }
    spoon->setPosition(DecorPoint(kParkFarX, 255));
    ArriveThen(spoon, Slide(DecorPoint(903, 255), 1), {Call([this] { HandMoveCall(); }), TouchOn()});
}

// --- the shapes the steps repeat

std::vector<Action*> Noodles::Slide(Vec2 to, float delay, std::initializer_list<Action*> then) {
    std::vector<Action*> seq;
    if (delay > 0) seq.push_back(DelayTime::create(delay));
    // Lets hidden sprites such as saltBowl and eggBox come in through the same helper; for a
    // sprite already visible it changes nothing.
    seq.push_back(Show::create());
    seq.push_back(MoveTo::create(kSlide, to));
    seq.insert(seq.end(), then);
    return seq;
}

// The place at the right where salt, egg box, cup and stirrer take turns, so the previous one has
// to be on its way out when the next arrives.
Vec2 Noodles::Stand() const { return DecorPoint(930, 355); }
// Same height as Stand, so a tool sliding between the two moves level.
Vec2 Noodles::StandParked() const { return DecorPoint(kParkFarX, 355); }

// --- the step switch, by the value it finds

void Noodles::CompleteedTask() {
    switch (stepIndex) {
        case kSpoonfulIn: SwapFlourForSalt(); break;
        case kSalted: BringEggBox(); break;
        case kCupTap: SwapEggBoxForCup(); break;
        case kWatered: BringStirrer(); break;
        case kDoughMade: BringMachine(); break;
        case kDoughIn: LiftMachine(); break;
        // These two cases chain themselves: LiftMachine sets kNoodlesOut and calls back after its
        // pictures, KeepNoodlesComing sets kNoodlesDone and calls back after 4.5 s, and then the
        // machine leaves.
        case kNoodlesOut: KeepNoodlesComing(); break;
        case kNoodlesDone: SwapMachineForStove(); break;
        case kPotIn: BringPotCup(); break;
        case kPotWatered: BringDish(); break;
        case kNoodlesInPot: StartBoiling(); break;
        case kPotPour: EndPotPour(); break;
        case kNoodlesJumped: SendPotAway(); break;
        case kPotAway: SceneManager::OnNoodlesMasalo(); break;
        default: break;
    }
}

// --- the dough

void Noodles::SwapFlourForSalt() {
    stepIndex = kSaltComing;
    // The halves may still have an earlier move running, which would pull against the slide out.
    recipe::steps::stop({flourBowlBack, flourBowlFront});
    TouchEnable(false);
    run(flourBowlFront, Slide(StandParked(), 0.3f));
    // Flour and salt both end at 1.1 s and both call HandMoveCall. The first call turns
    // kSaltComing into kSaltTap and shows the hint; the second finds kSaltTap, which has neither a
    // case nor a hint, and changes nothing.
    ArriveThen(flourBowlBack, Slide(StandParked(), 0.3f, {TouchOn()}), {Call([this] { HandMoveCall(); })});
    run(spoon, {MoveTo::create(kSlide, DecorPoint(903, 175)), MoveTo::create(kSlide, DecorPoint(kParkFarX, 175))});
    saltBowl->setPosition(StandParked());
    ArriveThen(saltBowl, Slide(Stand(), 0.3f, {TouchOn()}), {Call([this] { HandMoveCall(); })});
}

void Noodles::BringEggBox() {
    // The step is open before the box is there, but touch stays off for the 0.8 s of its slide.
    stepIndex = kEggTap;
    eggBox->stopAllActions();
    TouchEnable(false);
    eggBox->setPosition(StandParked());
    ArriveThen(eggBox, Slide(Stand(), 0, {TouchOn()}), {Call([this] { HandMoveCall(); })});
}

// The egg is in: the box leaves and the water cup comes, in the same step.
void Noodles::SwapEggBoxForCup() {
    TouchEnable(false);
    eggBox->setPosition(Stand());
    // Touch returns when the box is gone, at 0.8 s, while the cup arrives at 0.3 + 0.8 = 1.1 s. In
    // between the player can catch the moving cup, the case ToolArrived handles.
    run(eggBox, Slide(StandParked(), 0, {TouchOn()}));
    BringCup(0.3f, kCupTap, kCupDrag);
}

// Brings both halves of the cup in step; the water is a child of the back half and travels with
// it. Just one half reports the arrival, so ToolArrived runs once. cameFor is the step that waits
// for the cup, carry the one in which it is held.
void Noodles::BringCup(float delay, int cameFor, int carry) {
    waterCupBack->setPosition(StandParked());
    waterCupFront->setPosition(StandParked());
    run(waterCupFront, Slide(Stand(), delay));
    ArriveThen(waterCupBack, Slide(Stand(), delay), {Call([this, cameFor, carry] { ToolArrived(cameFor, carry); })});
}

// Watered: the stirrer comes, without a hint.
void Noodles::BringStirrer() {
    stepIndex = kStirrerTap;
    TouchEnable(false);
    stirrer->setPosition(StandParked());
    run(stirrer, Slide(Stand(), 0, {TouchOn()}));
}

// --- the noodle machine

// The dough is made: the stirrer leaves, the bowl moves aside and shrinks, the machine comes.
void Noodles::BringMachine() {
    stepIndex = kMachineComing;
    TouchEnable(false);
    run(stirrer, Slide(StandParked()));
    const Vec2 aside = DecorPoint(180, 330);
    // A move still running on the bowl would fight the new one for its position.
    doughBowl->stopAllActions();
    run(doughBowl, {Spawn::create({MoveTo::create(0.5f, aside), ScaleTo::create(0.5f, 0.85f * scaleMin)})});
    run(mixingBowl, {MoveTo::create(0.5f, aside), ScaleTo::create(0.5f, 0.85f * scaleMin)});
    const Vec2 machineAt = DecorPoint(860, 280);
    run(machineBack, {DelayTime::create(0.3f), MoveTo::create(1, machineAt)});
    // The machine stands after 1.3 s. The hand's call comes before touch returns, so the step is
    // already kDoughOut when the first tap can land.
    ArriveThen(machineFront, {DelayTime::create(0.3f), MoveTo::create(1, machineAt)},
               {Call([this] { HandMoveCall(); }), TouchOn()});
}

// The dough is in the machine: it lifts, the dish slides under it, the noodles come out.
void Noodles::LiftMachine() {
    stepIndex = kNoodlesOut;
    TouchEnable(false);
    run(doughBowl, {MoveTo::create(0.5f, DecorPoint(-550, 330))});
    const Vec2 lifted = DecorPoint(860, 460);
    run(machineBack, {DelayTime::create(0.2f), MoveTo::create(0.6f, lifted)});
    run(machineFront, {DelayTime::create(0.2f), MoveTo::create(0.6f, lifted)});
    run(noodleDish, {DelayTime::create(0.2f), MoveTo::create(0.6f, DecorPoint(695, 274))});
    run(machineNoodles, {DelayTime::create(0.6f), Show::create(),
                         Frames({"Noodles_Machine_Noodles1.png", "Noodles_Machine_Noodles2.png",
                                 "Noodles_Machine_Noodles3.png", "Noodles_Machine_Noodles4.png",
                                 "Noodles_Machine_Noodles5.png", "Noodles_Machine_Noodles6.png",
                                 "Noodles_Machine_Noodles7.png", "Noodles_Machine_Noodles8.png"},
                                0.1f),
                         Call([this] { CompleteedTask(); })});
    // The heap starts at scale 0 from the table and grows from 2 s to 5 s. The machine leaves at
    // least 0.6 + 4.5 = 5.1 s after the lift began, so the dish is full by then.
    run(dishNoodles, {DelayTime::create(2), Show::create(), ScaleTo::create(3, 1)});
}

// The noodles keep coming for 4.5 s.
void Noodles::KeepNoodlesComing() {
    // Set now, although the noodles still run, because CompleteedTask reads it when the 4.5 s are
    // over.
    stepIndex = kNoodlesDone;
    // The endless loop runs beside the timed sequence on the same sprite. It could not be part of
    // it, since nothing placed after an action that never ends would be reached.
    machineNoodles->runAction(
        RepeatForever::create(Frames({"Noodles_Machine_Noodles7.png", "Noodles_Machine_Noodles8.png"}, 0.3f)));
    run(machineNoodles, {DelayTime::create(4.5f), Call([this] { CompleteedTask(); })});
}

// Machine and dish leave, the hum stops, the stove comes.
void Noodles::SwapMachineForStove() {
    stepIndex = kStoveKnob;
    doughBowlDough->stopAllActions();
    SoundStop();
    machineButton->stopAllActions();
    // Ends the endless loop started by KeepNoodlesComing, which would otherwise go on changing
    // pictures on the hidden sprite.
    machineNoodles->stopAllActions();
    machineNoodles->setVisible(false);
    run(machineBack, {MoveTo::create(0.9f, DecorPoint(kParkFarX, 460))});
    run(machineFront, {MoveTo::create(0.9f, DecorPoint(kParkFarX, 460))});
    // The dish and the stove both take 1.1 s, so touch returns as the knob comes into place.
    run(noodleDish, {MoveTo::create(1.1f, DecorPoint(kParkFarX, 274)), TouchOn()});
    stove->setPosition(DecorPoint(kParkLeftX, 280));
    ArriveThen(stove, {MoveTo::create(1.1f, DecorPoint(370, 280))}, {Call([this] { HandMoveCall(); })});
}

// --- boiling and draining

// The pot is on the flame: the refilled cup comes.
void Noodles::BringPotCup() {
    stepIndex = kPotCupTap;
    // The same cup was emptied into the dough, so its water goes back to the place and scale it
    // has in kKitchen before the cup is seen again.
    waterCupWater->setPosition(Vec2(70, 109));
    waterCupWater->setVisible(true);
    waterCupWater->setScale(1);
    BringCup(0, kPotCupTap, kPotCupDrag);
}

// Water in the pot: the dish of noodles comes back.
void Noodles::BringDish() {
    // A waiting step: on arrival HandMoveCall turns it into kDishTap, so the dish cannot be taken
    // as kDishTap before it stands.
    stepIndex = kDishIn;
    noodleDish->setPosition(DecorPoint(kParkFarX, 230));
    dishNoodles->setVisible(true);
    dishNoodles->setScale(1);
    ArriveThen(noodleDish, Slide(DecorPoint(885, 230), 0), {Call([this] { HandMoveCall(); })});
}

// Noodles in the pot: steam and the clock.
void Noodles::StartBoiling() {
    stepIndex = kBoiling;
    // The steam loop hangs on panNoodlesA, one puff every 2.2 s. TimerCall ends it by stopping
    // that sprite's actions, so moving the loop to another sprite means stopping it there too.
    forever(panNoodlesA, {Show::create(), Call([this] { CallPartical(DecorPoint(380, 335), "smoke1.plist"); }),
                          DelayTime::create(2.2f)});
    schedule([this](float dt) { TimerCall(dt); }, kClockTick, kClockKey);
}

// The water has run out of the pot.
void Noodles::EndPotPour() {
    stepIndex = kWaterOut;
    TouchEnable(true);
    // The stream may not exist, in which case the step and touch still change.
    if (pourStream) {
        pourStream->stopAllActions();
        pourStream->setVisible(false);
    }
}

// The noodles are in the sifter: the pot slides away.
void Noodles::SendPotAway() {
    stepIndex = kPotAway;
    // The drag may have left the pot anywhere; both halves start from one fixed point so that they
    // leave together and level.
    for (Sprite* half : {panBack, panFront}) half->setPosition(DecorPoint(545, 565));
    run(panBack, {MoveTo::create(1.5f, DecorPoint(kPansParkLeftX, 565))});
    // One half carries the callback, so CompleteedTask runs once. It finds kPotAway and hands over
    // to SceneManager after the 1.5 s.
    run(panFront, {MoveTo::create(1.5f, DecorPoint(kPansParkLeftX, 565)), Call([this] { CompleteedTask(); })});
}

// --- the tutorial hand, by the value it finds

namespace {
// The hand's way for each step it hints (decoration points, seconds a leg).
struct HandWay {
    int step;
    Vec2 from, to;
    float t;
};
// Keyed by the step HandMoveCall finds, not the one it leaves behind: the salt's way stands under
// kSaltComing although the step is kSaltTap by the time the hand moves. The points are converted
// by DecorPoint at use.
const HandWay kHandWays[] = {
    {N::kSpoonTap, {820, 235}, {895, 445}, 1},           // the spoon to the flour
    {N::kSpoonfulToBowl, {873, 335}, {485, 510}, 1.3f},  // the loaded spoon to the bowl
    {N::kSpoonfulIn, {570, 515}, {960, 320}, 1.3f},      // back to the flour for the second
    {N::kSaltComing, {875, 355}, {470, 515}, 1},         // the salt to the bowl
    {N::kEggTap, {815, 360}, {755, 360}, 0.6f},
    {N::kCupTap, {915, 360}, {470, 535}, 1.2f},          // the cup to the bowl
    {N::kMachineComing, {205, 335}, {490, 305}, 1},      // the dough out of the bowl
    {N::kMachineOn, {500, 250}, {845, 425}, 1.2f},       // the dough into the machine
    {N::kStoveKnob, {320, 160}, {260, 160}, 0.6f},
    {N::kPotCupTap, {915, 360}, {350, 490}, 1.2f},       // the cup to the pot
    {N::kDishIn, {885, 230}, {385, 445}, 1.2f},          // the dish to the pot
    {N::kBoiling, {385, 285}, {765, 425}, 1},            // the pot over the sifter
    {N::kBall, {400, 305}, {460, 305}, 0.6f},            // press the dough
    {N::kPressedOnce, {400, 305}, {460, 305}, 0.6f},
    {N::kPressedTwice, {400, 305}, {460, 305}, 0.6f},
    {N::kPressedThrice, {400, 305}, {460, 305}, 0.6f},
    {N::kPressedFlat, {730, 170}, {670, 170}, 0.6f},     // the machine's button
};
}  // namespace

// Does two jobs in one call: it opens the step for steps that were waiting for an arrival, then
// shows the hint of the step it found. Steps without a case keep their value, so calling it again
// for kEggTap just shows the same hint.
void Noodles::HandMoveCall() {
    // Kept because the switch overwrites stepIndex; a lookup by the new value would find no row
    // for kSaltTap or kPotTap, and no hand would show.
    const int step = stepIndex;
    switch (step) {
        case kSpoonfulIn: stepIndex = kSpoonToFlour; break;  // the second spoonful, without a tap
        case kSaltComing: stepIndex = kSaltTap; break;
        case kMachineComing:
            stepIndex = kDoughOut;
            // The drop target goes to where the hand's way for this step ends, about (490, 305),
            // so the dough let go there counts.
            hitAreaRight->setPosition(DecorPoint(470, 335));
            break;
        case kMachineOn: stepIndex = kDoughTap; break;
        case kStoveKnob:
            SoundStop();
            // Stops actions run on the scene node itself; those of its sprites go on.
            stopAllActions();
            break;
        case kDishIn: stepIndex = kDishTap; break;
        case kBoiling:
            stepIndex = kPotTap;
            // The clock ran out and the sifter is in place, so the pot may now be taken.
            TouchEnable(true);
            break;
        case kWaterOut:  // no hand: the pot goes behind the sifter's rim
            stepIndex = kNoodlesJumped;
            panBack->setLocalZOrder(3);
            panFront->setLocalZOrder(2);
            break;
        case kPressedFlat: stepIndex = kMachineButton; break;
        default: break;
    }
    HintFor(step);
}

// A step without a row leaves the hand as it is; it is not hidden here.
void Noodles::HintFor(int step) {
    for (const HandWay& w : kHandWays)
        if (w.step == step) {
            HandLoop(hand, DecorPoint(w.from.x, w.from.y), DecorPoint(w.to.x, w.to.y), w.t);
            return;
        }
}

// The tool may have been caught before it arrived, so the step tells which case holds. Still at
// cameFor, it opens touch and hints as usual. At carry, the step must not be touched. In any later
// step the tool has done its work and nothing happens.
void Noodles::ToolArrived(int cameFor, int carry) {
    if (stepIndex == cameFor) {
        TouchEnable(true);
        HandMoveCall();
    } else if (stepIndex == carry) {
        HintFor(cameFor);  // caught on its way: the hint of the step it came for, concealed while held
    }
}

// --- the boiling clock: 00:08 down to 00:00, one tick a second

void Noodles::TimerCall(float) {
    timerSprite->setVisible(true);
    timerLabel->setVisible(true);
    // Subtracted before the test, so the 0 is still shown for a full tick and the next call, at
    // -2, ends the boiling.
    timerSeconds -= kClockStep;
    // The format writes a fixed zero before the number, so it holds for one digit only; 10 would
    // come out as 010.
    if (timerSeconds >= 0 && timerSeconds <= 9) {
        char text[32];
        std::snprintf(text, sizeof text, "0%d:0%d", timerMinutes, timerSeconds);
        timerLabel->setString(text);
        CallSound("ClockSound.mp3");
        return;
    }
    // Boiled: the stove leaves, the pot rises, the drain pan and the sifter come.
    stepIndex = kBoiling;
    // Ends the steam loop from StartBoiling. The loop is cut at any moment, so scale and
    // visibility are set outright afterwards.
    panNoodlesA->stopAllActions();
    panNoodlesA->setScale(1);
    panNoodlesA->setVisible(true);
    panNoodlesB->setVisible(true);
    panNoodlesB->setScale(1.45f);
    timerSprite->setVisible(false);
    timerLabel->setVisible(false);
    // Without this the next tick would find -4 and send everything on its way a second time.
    unschedule(kClockKey);
    run(stove,
        {Call([this] { CallPartical(DecorPoint(355, 160), kBurst); }), MoveTo::create(1, DecorPoint(kParkLeftX, 200))});
    // The pot rises and the drain pan and sifter come after a shared wait of 0.7 s, while the
    // stove is leaving. The sifter stands at 1.7 s, and its arrival opens kPotTap through
    // HandMoveCall.
    for (Sprite* half : {panBack, panFront})
        run(half, {DelayTime::create(0.7f), MoveTo::create(0.7f, DecorPoint(326, 303))});
    for (Sprite* half : {boilPanBack, boilPanFront})
        run(half, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 230))});
    run(sifterBack, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 320))});
    ArriveThen(sifterFront, {DelayTime::create(0.7f), MoveTo::create(1, DecorPoint(770, 320))},
               {Call([this] { HandMoveCall(); })});
    // The drop target for the pot goes above the sifter: same x of 770, and 110 higher than the
    // sifter's own place.
    hitAreaTop->setPosition(DecorPoint(770, 430));
}

void Noodles::StopDhar() {
    // Stopped first, so that no action still running can move or show the stream after it is
    // hidden.
    waterStream->stopAllActions();
    waterStream->setVisible(false);
}
