// ShowmainMasalo step flow: the loading covers, the tutorial hand, the stove
// close-up, the operations that bring each tool in and take it away, the
// onion bowl's refills, serving and the eating pop-up.
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/chowmein/showmain_masalo_layout.h"
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"

using namespace wok;
using namespace recipe::steps;
using namespace showmain_masalo;
namespace pan = recipe::pan;

namespace {
constexpr float kHandToolTime = 1.2f;
// Shorter than the tool time because the knob hints travel 60 units, for example from x 520 to
// 460, while the tool hints cross 370.
constexpr float kHandKnobTime = 0.6f;
constexpr float kHandLateTime = 1.1f;
// This is the length of the leaving sequence in CompleteedTask, 0.1 + 0.5 + 0.5 seconds. Change
// the two together: with a shorter wait the way back would start while the bowl is still being
// moved out.
constexpr float kRefillAway = 1.1f;  // a refilled onion bowl is back in the window after this

// A turn that adds to the piece's rotation as it goes, so a second spin's
// turns add to the ones still running instead of taking them over.
struct TurnOn : ActionInterval {
    // The whole turn, and the part of it already added to the target.
    float degrees = 0, done = 0;
    // Returns null when memory runs out, which tumble checks. A negative time counts as 0.
    static TurnOn* create(float seconds, float deg) {
        auto* a = new (std::nothrow) TurnOn();
        if (!a) return nullptr;
        a->autorelease();
        a->duration_ = seconds > 0 ? seconds : 0;
        a->degrees = deg;
        return a;
    }
    // Copies the time and the angle only; the progress of a running turn is not carried over.
    Action* clone() const override { return create(float(duration_), degrees); }
    // Clears the progress so that an action started again adds its full turn once more.
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        done = 0;
    }
    // Adds only the difference since the last frame. With 90 degrees, t = 0.5 adds 45 and t = 0.75
    // adds another 22.5, so the sum is 90 at t = 1. Setting the rotation outright would wipe out
    // what a second running turn has added.
    void update(float t) override {
        const float now = degrees * t;
        target_->setRotation(target_->getRotation() + (now - done));
        done = now;
    }
};

// Works on the half-open range from first up to but not including last, and starts again at the
// first angle when the list runs out. The list must not be empty, since its size is the divisor.
// Empty slots are skipped but still use up their place in the list.
void tumble(Sprite* const* first, Sprite* const* last, const std::vector<float>& angles) {
    for (size_t i = 0; first + i != last; ++i)
        if (first[i])
            if (Action* turn = TurnOn::create(1.5f, angles[i % angles.size()])) first[i]->runAction(turn);
}
}  // namespace

// --- covers, hand, close-up

void ShowmainMasalo::Ads_LoadingCall() {
    // Entered from init for the first cover and from Serve's call-back for the second. CoverCall
    // gets three ways on: this function again, Show_Stove to begin cooking, and InstructionCall to
    // begin eating.
    CoverCall({Loading_Bg, Loading_Title, Stove, Pan}, [this] { Ads_LoadingCall(); }, [this] { Show_Stove(); },
              [this] { InstructionCall(); });
}

void ShowmainMasalo::HandMoveCall() {
    // Kept before the step may change, so the hint is the one for the step just finished sliding
    // in. At kNoodlesIn (65) the step becomes 66, the dish may then be tapped, and the hint is
    // still looked up for 65; HintFor has no case for 66.
    const int step = stepIndex;
    if (step == kNoodlesIn) stepIndex = kNoodlesTap;
    HintFor(step);
}

// Changes no step, so it can be called for a step other than the current one, as ToolArrived does.
// A step without a case, such as kOnionTap, starts no loop. All points are in bowl coordinates and
// go through BowlPoint.
void ShowmainMasalo::HintFor(int step) {
    switch (step) {
        case kStoveKnob:
            HandLoop(Hand, BowlPoint(520, 170), BowlPoint(460, 170), kHandKnobTime);
            break;
        case kCloseUpKnob:
            HandLoop(Hand, BowlPoint(450, 300), BowlPoint(390, 300), kHandKnobTime);
            break;
        // 68 and 2002 come only from a late call-back of a refill or a slide; taking the
        // onion bowl or the salt bowl stops those, so in play these two stay unseen.
        case kOil: case kPaprika: case kChilli: case kOnion:
        case kChilliSauce: case kSoySauce: case kSpice: case kNoodlesTipped:
            HandLoop(Hand, BowlPoint(980, 220), BowlPoint(610, 475), kHandToolTime);
            break;
        case kStirSpoon:
        case kSaltShaken:
            HandLoop(Hand, BowlPoint(930, 235), BowlPoint(580, 430), kHandLateTime);
            break;
        // The only hint that starts on the left, because the noodle dish comes to rest at x 185
        // there.
        case kNoodlesIn:
            HandLoop(Hand, BowlPoint(185, 230), BowlPoint(580, 430), kHandLateTime);
            break;
        default:
            break;
    }
}

// If the step is unchanged the tool was not caught, and the ordinary hint follows. If the spoon
// was caught, stepIndex is already kStirring, for which HandMoveCall would find no hint, so the
// step is named directly. In every other case nothing is shown.
void ShowmainMasalo::ToolArrived(int cameFor) {
    if (stepIndex == cameFor) {
        HandMoveCall();
        return;
    }
    // Caught on its way: the pick moved on to stirring; until the spoon's first
    // touch of the pan the hint is its step's.
    if (cameFor == kStirSpoon && stepIndex == kStirring && Pan_Vinegar && Pan_Vinegar->getTag() == 1)
        HintFor(kStirSpoon);
}

// Goes on to Show_Pan through the call-back, so the pan step begins from the close-up and not from
// the tap itself.
void ShowmainMasalo::ButtonAnimation() {
    pan::ToggleStoveCloseUp({.knob = Stove_Knob, .stove = Stove_Flame,
                             .shown = {Stove_Zoom_Bg, Instruction_Bg, Stove_Zoom_Knob, Stove_Zoom_Knob_2}, .placed = {}},
                            nullptr, {}, [this] { Show_Pan(); });
}

void ShowmainMasalo::InstructionCall() {
    // Lets the pop-up open once per serving: the next line moves the step on, and a second call
    // returns here.
    if (stepIndex != kSecondCover) return;
    stepIndex = kEating;
    // Raised before the pop-up starts, so that no request to turn touch on can slip in between.
    eatPopupShown_ = true;
    // The order of the closing calls counts. The flag drops first, because TouchEnable ignores a
    // request to turn touch on while it is up; the state is captured last, with touch already on.
    InstructionPopup(Instruction_Bg, Instruction_Box, Instruction_Label, "Tap to Eat...", 0,
                     {Call([this] { eatPopupShown_ = false; }), TouchOn(), Call([this] { CaptureState(); })});
}

// Blocks only turning on. Turning touch off still passes during the pop-up.
void ShowmainMasalo::TouchEnable(bool on) {
    // A chopstick swing started just before the pop-up would end inside it.
    if (on && eatPopupShown_) return;
    RecipeScene::TouchEnable(on);
}

// --- the recipe between the player's actions

void ShowmainMasalo::CallAllItem() {
    TouchEnable(true);
    // The turn is relative and undoes a pour's tilt. Turn, stand and exit add up to 0.2 + 0.5 +
    // 0.5 = 1.2 seconds; the onion case adds a tail of 0.5.
    pan::BowlAway away{.turnBy = 30, .turnSeconds = 0.2f, .via = BowlPoint(kStandX, 288), .viaSeconds = 0.5f,
                       .to = BowlPoint(kParkFarX, 288), .toSeconds = 0.5f, .tailDelay = 0};
    switch (stepIndex) {
        case kPaprikaIn:
            // Holds the step at kBusy while the bowl travels. The next tool's function sets the
            // next step when the call-back runs.
            stepIndex = kBusy;
            pan::SendBowlPairAway(Paprika_Bowl, Paprika_Bowl_Front, away, [this] { Carrot_Tool_True(); });
            break;
        case kChilliIn:
            stepIndex = kBusy;
            pan::SendBowlPairAway(Chilli_Bowl, Chilli_Bowl_Front, away, [this] { Onion_Tool_True(); });
            break;
        case kOnionIn:
            // Not kBusy here: the call-back is CompleteedTask, which picks its case by stepIndex
            // and would do nothing for kBusy.
            stepIndex = kOnionBowlOut;
            away.tailDelay = 0.5f;
            pan::SendBowlPairAway(Onion_Bowl, Onion_Bowl_Front, away, [this] { CompleteedTask(); });
            break;
        default:
            break;
    }
}

// Picks the next stage by stepIndex alone, so whoever calls it must have set the finished step
// first. The onion bowl passes through here repeatedly: onion, then garlic, then carrot, then the
// noodles.
void ShowmainMasalo::CompleteedTask() {
    // The onion bowl straightens up and leaves to the right; the front's sequence ends in `tail`.
    auto onionBowlLeaves = [this](std::vector<Action*> tail) {
        // Builds new actions at each call, because an action holds the one target it drives and
        // the two halves need their own.
        auto leave = [this] {
            return std::vector<Action*>{RotateBy::create(0.1f, 30), MoveTo::create(0.5f, BowlPoint(kStandX, kStandY)),
                                        MoveTo::create(0.5f, BowlPoint(kOffstageX, kStandY))};
        };
        run(Onion_Bowl, leave());
        auto seq = leave();
        // Only the front carries the tail, so the call-backs run once and not once per half.
        seq.insert(seq.end(), tail.begin(), tail.end());
        run(Onion_Bowl_Front, seq);
    };
    switch (stepIndex) {
        case kOnionBowlOut:
            // Stops what is left of the bowl's exit, which would otherwise pull against the new
            // slide.
            pan::StopAll({Onion_Bowl_Front, Onion_Bowl});
            for (Sprite* b : {Onion_Bowl, Onion_Bowl_Front})
                if (b) b->setLocalZOrder(5), b->setVisible(true);
            stepIndex = kOnionTap;
            if (Onion_Bowl_Fill) {
                Onion_Bowl_Fill->setTexture("G_Onion.png");
                Onion_Bowl_Fill->setScale(0.8f);
                Onion_Bowl_Fill->setPosition(0, 65);
            }
            BringBowl(Onion_Bowl, Onion_Bowl_Front, BowlPoint(kParkFarX, kStandY), BowlPoint(kStandX, kStandY), 1,
                      [this] { HandMoveCall(); });
            break;
        case kOnionPoured:
        case kGarlicPoured: {
            // Has to be read before stepIndex is overwritten below; the fill's position and
            // picture depend on it too.
            const bool garlic = stepIndex == kOnionPoured;
            pan::StopAll({Onion_Bowl_Front, Onion_Bowl});
            for (Sprite* b : {Onion_Bowl, Onion_Bowl_Front})
                if (b) b->setLocalZOrder(5);
            onionBowlLeaves({Call([this] { HandMoveCall(); }), TouchOn()});
            // The step changes at once, while the bowl is still leaving.
            stepIndex = garlic ? kGarlicPour : kCarrotTap;
            if (Onion_Bowl_Fill) {
                Onion_Bowl_Fill->setPosition(garlic ? -5 : 0, 65);
                // The picture and size change only after 1.1 seconds, when the bowl is out of
                // view. A one-frame animation is used since setTexture would swap the food at
                // once, in plain sight.
                run(Onion_Bowl_Fill, {DelayTime::create(kRefillAway), ScaleTo::create(0.001f, 0.9f),
                                      Animate::create(Animation::create({garlic ? "Garlic.png" : "carrot.png"}, 0.001f))});
            }
            // Runs beside the leaving sequence on the same sprite and waits it out: away by 1.1
            // seconds, back on the stand at 2.1.
            run(Onion_Bowl, {DelayTime::create(kRefillAway), MoveTo::create(1, BowlPoint(kStandX, kStandY))});
            run(Onion_Bowl_Front, {DelayTime::create(kRefillAway), MoveTo::create(1, BowlPoint(kStandX, kStandY)),
                                   Call([this] { HandMoveCall(); }), TouchOn()});
            break;
        }
        case kCarrotPoured:
            // Held only while the bowl leaves; Spring_Pan then sets kNoodlesIn.
            stepIndex = kNoodlesTipped;
            onionBowlLeaves({TouchOn(), Call([this] { Spring_Pan(); })});
            break;
        // Reached once the noodles are in the pan. The pause of 1.2 seconds comes before the sauce
        // slides in.
        case kNoodlesTipped:
            run(this, {DelayTime::create(1.2f), Call([this] { RandomSound(); }), Call([this] { Sauce_Tool_True(); })});
            break;
        case kStirred:
            // Clears stove and pan away for the served dish and takes the smoke started by
            // Sauce_Tool_True. Its call-back opens the second cover.
            Serve({.dish = Showmain_Dish, .dishFood = Showmain_Dish_Finale, .served = Showmain_Dish_Finale_2,
                   .leftStick = Chopstick_1, .rightStick = Chopstick_2, .stove = Stove, .stoveToX = kParkLeftX,
                   .pan = Pan, .oilLayer = Pan_Oil},
                  Smoke_Particle, [this] { Ads_LoadingCall(); });
            break;
        default:
            break;
    }
}

// --- stove, pan, oil, vegetables

void ShowmainMasalo::Show_Stove() {
    stepIndex = kStoveKnob;
    if (!Stove) return;
    Stove->setPosition(BowlPoint(kParkLeftX, kStoveY));
    // The first list brings the stove in and the second follows its arrival. Touch comes on after
    // 0.5 + 1.2 = 1.7 seconds, with the knob in its final place.
    ArriveThen(Stove, {DelayTime::create(0.5f), MoveTo::create(1.2f, BowlPoint(kStoveX, kStoveY)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void ShowmainMasalo::Show_Pan() {
    stepIndex = kOil;
    // Also moves the drop zone over the pan, where the later tools are tested against it.
    BringPanAndOil({.pan = Pan, .panAt = BowlPoint(kPanX, kPanY), .panSeconds = 1, .dropTarget = Dummy_Target_2,
                    .dropAt = BowlPoint(kDropZone.x, kDropZone.y)},
                   Oil_Bottle, BowlPoint(kParkX, kOilY), BowlPoint(kOilStandX, kOilY), 1, 1, [this] { HandMoveCall(); });
}

// The time argument is unused. The pour's end leads to HideOilBotto.
void ShowmainMasalo::ShowPanOil(float) {
    pan::PourOil(*this, OilPourOf(Oil_Bottle, Oil_Stream, Pan_Oil), [this] { HideOilBotto(0); });
}

void ShowmainMasalo::HideOilBotto(float) {
    pan::EndOilPour(*this, OilPourOf(Oil_Bottle, Oil_Stream, Pan_Oil));
    // RotateTo sets the bottle upright from whatever tilt it has. The paprika is called after all
    // five parts, 0.3 + 0.3 + 0.5 + 0.3 + 0.3 = 1.7 seconds.
    run(Oil_Bottle, {DelayTime::create(0.3f), RotateTo::create(0.3f, 0), MoveTo::create(0.5f, BowlPoint(kOilStandX, kOilY)),
                     MoveTo::create(0.3f, BowlPoint(kParkX, kOilY)), DelayTime::create(0.3f),
                     Call([this] { Cobage_Tool_True(); })});
}

void ShowmainMasalo::Spring_Pan() {
    // Stays at this step during the slide; HandMoveCall turns it into kNoodlesTap on arrival.
    stepIndex = kNoodlesIn;
    TouchEnable(true);
    ArriveThen(Noodles_Dish, {MoveTo::create(0.6f, BowlPoint(185, 202))}, {Call([this] { HandMoveCall(); })});
}

// Brings the paprika bowl, despite the name. The stove set is restored first so that the pan is in
// its cooking state before anything is tipped in.
void ShowmainMasalo::Cobage_Tool_True() {
    stepIndex = kPaprika;
    RestoreStoveSet(Stove, Stove_Flame, Pan, Pan_Oil);
    BringBowl(Paprika_Bowl, Paprika_Bowl_Front, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), 1,
              [this] { HandMoveCall(); });
}

void ShowmainMasalo::Carrot_Tool_True() {
    stepIndex = kChilli;
    RestoreStoveSet(Stove, Stove_Flame, Pan, Pan_Oil);
    // Gives the tipped-in paprika its settled picture and place, whatever the pour left there.
    if (Sprite* c = Cabbage_Piece[1]) {
        c->setTexture("Mix_Bowl_Cabbage.png");
        c->setPosition(130, 145);
        c->setVisible(true);
    }
    for (Sprite* b : {Chilli_Bowl, Chilli_Bowl_Front})
        if (b) b->setVisible(true);
    BringBowl(Chilli_Bowl, Chilli_Bowl_Front, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), 0.7f,
              [this] { HandMoveCall(); });
}

void ShowmainMasalo::Onion_Tool_True() {
    stepIndex = kOnion;
    BringBowl(Onion_Bowl, Onion_Bowl_Front, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), 0.8f,
              [this] { HandMoveCall(); });
}

// Ranges end before the last pointer: onion slots 1 to 14, cabbage 1 to 20, capsicum 1 to 10. With
// ten cabbage angles slot 11 turns by 30 like slot 1. Calling this again during a spin adds to it.
// The local kOnion hides the step value of that name in here.
void ShowmainMasalo::OnionMove() {
    static const std::vector<float> kOnion{360, 160, 260, 60, 100, 120, 300, 60, 180, 200, 230, 200, 260, 320};
    static const std::vector<float> kCabbage{30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
    static const std::vector<float> kCapsicum{330, 360, 280, 250, 220};
    tumble(Onion_Piece.data() + 1, Onion_Piece.data() + 15, kOnion);
    tumble(Cabbage_Piece.data() + 1, Cabbage_Piece.data() + 21, kCabbage);
    tumble(Capsicum_Piece.data() + 1, Capsicum_Piece.data() + 11, kCapsicum);
}

// --- sauces, spice, salt, stirring

void ShowmainMasalo::Sauce_Tool_True() {
    stepIndex = kChilliSauce;
    if (Spoon_Fill) {
        Spoon_Fill->setVisible(false);
        Spoon_Fill->setScale(1);
    }
    // Started with the first sauce and remembered so that Serve can be given it at the end.
    Smoke_Particle = pan::StartSmoke(*this, "smoke1.plist", BowlPoint(568, 320), scaleY, 100);
    // Only the bottle is given a slide below; its front relies on this call to keep up with it.
    pan::Follow({Chilli_Sauce_Bottle, Chilli_Sauce_Bottle_Front}, BowlPoint(kParkX, kStandY));
    ArriveThen(Chilli_Sauce_Bottle, {DelayTime::create(0), MoveTo::create(1, BowlPoint(kStandX, kSauceStandY))},
               {Call([this] { HandMoveCall(); }), TouchOn()});
}

void ShowmainMasalo::SoyaSauce_Tool_True() {
    stepIndex = kSoySauce;
    pan::Follow({Soy_Sauce_Bottle, Soy_Sauce_Bottle_Front}, BowlPoint(kParkX, kStandY));
    ArriveThen(Soy_Sauce_Bottle, {DelayTime::create(0), MoveTo::create(1, BowlPoint(kStandX, kSauceStandY))},
               {Call([this] { HandMoveCall(); })});
}

void ShowmainMasalo::GaramMasal_tool_True() {
    stepIndex = kSpice;
    if (Spoon_Fill) {
        Spoon_Fill->setTexture("Spoon_Spouce3.png");
        Spoon_Fill->setVisible(false);
        Spoon_Fill->setScale(1);
    }
    // The spoon and the bowl slide in side by side, but the hint waits for the bowl alone.
    run(Spoon, {DelayTime::create(0), MoveTo::create(1, BowlPoint(kSpoonStandX, kSpoonY))});
    BringBowl(Flour_Water_Bowl, Flour_Water_Bowl_Front, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), 1,
              [this] { HandMoveCall(); });
}

void ShowmainMasalo::Sauce_Hide() {
    // Fixes the place and the tilt first: from exactly -70 the relative turn of 70 ends upright,
    // wherever the finger let go.
    if (Chilli_Sauce_Bottle) {
        Chilli_Sauce_Bottle->setPosition(BowlPoint(kSaucePour.x, kSaucePour.y));
        Chilli_Sauce_Bottle->setRotation(-70);
    }
    if (Spoon_Fill) Spoon_Fill->setVisible(false);
    run(Chilli_Sauce_Bottle, {RotateBy::create(0.1f, 70), MoveTo::create(1, BowlPoint(kParkX, kStandY))});
    // The spoon's row already parks it at this point, so the move serves as a wait of 0.8 seconds.
    // The soy sauce is thus called while the chilli bottle, which needs 1.1, is still on its way
    // out.
    run(Spoon, {MoveTo::create(0.8f, BowlPoint(kParkX, kSpoonY)), Call([this] { SoyaSauce_Tool_True(); })});
}

void ShowmainMasalo::SoyaSauce_Hide() {
    if (Spoon_Fill) {
        Spoon_Fill->setVisible(false);
        Spoon_Fill->setScale(1);
    }
    // The turn is relative, so it ends upright only from a tilt of -60.
    run(Soy_Sauce_Bottle, {RotateBy::create(0.1f, 60), MoveTo::create(1, BowlPoint(kParkX, kStandY))});
    // Here the wait is 1 + 0.8 = 1.8 seconds, longer than the bottle's exit of 1.1.
    run(Spoon, {DelayTime::create(1), MoveTo::create(0.8f, BowlPoint(kParkX, kSpoonY)),
                Call([this] { GaramMasal_tool_True(); })});
}

void ShowmainMasalo::Reset_GaramSpoon() {
    if (Spoon_Fill) {
        Spoon_Fill->setVisible(false);
        Spoon_Fill->setScale(1);
    }
    // Spoon and spice bowl leave together, and the salt follows through the call-back. The fill is
    // hidden first so that the spoon goes back empty.
    pan::ResetSpoon({.spoon = Spoon, .restAt = BowlPoint(kSpoonStandX, kSpoonY), .restSeconds = 1,
                     .parkAt = BowlPoint(kParkX, kSpoonY), .parkDelay = 1, .parkSeconds = 0.8f,
                     .bowls = {Flour_Water_Bowl, Flour_Water_Bowl_Front}, .bowlParkAt = BowlPoint(kParkX, kStandY),
                     .bowlDelay = 1, .bowlSeconds = 1},
                    [this] { Show_Salt(); });
}

void ShowmainMasalo::Show_Salt() {
    stepIndex = kSalt;
    if (!Salt_Bowl) return;
    Salt_Bowl->setPosition(BowlPoint(kParkFarX, kStandY));
    // The bowl is hidden by its row, so it is shown only after it has been put at the far park
    // position.
    run(Salt_Bowl, {Show::create(), MoveTo::create(1, BowlPoint(kStandX, kStandY)), Call([this] { HandMoveCall(); })});
}

void ShowmainMasalo::Show_Chamcho_2() {
    stepIndex = kStirSpoon;
    if (!Stir_Chamcho) return;
    Stir_Chamcho->setTexture("Use_tool1.png");
    // Arrival goes to ToolArrived and not straight to the hint, because the spoon may be picked up
    // during the slide.
    ArriveThen(Stir_Chamcho, {DelayTime::create(0.5f), Show::create(), MoveTo::create(1, BowlPoint(kStandX, kStandY))},
               {Call([this] { ToolArrived(kStirSpoon); })});
}

void ShowmainMasalo::ChamchoReset_2() {
    // Later calls end here without touching the step, so the spoon is put to rest and the serving
    // started only once.
    if (!pan::TakeOnce(Chamcho_Reset_Pending)) return;
    stepIndex = kBusy;
    RestSpatula(Stir_Chamcho, Dummy_Target_3, Pan_Oil, {Pan_Vinegar, Pan_Tomato_Sauce, Pan_Soya_Sauce}, 1,
                [this] { Hide_Maslal_Stove(); });
}

void ShowmainMasalo::Hide_Maslal_Stove() {
    if (Pan_Final_Masala) Pan_Final_Masala->setOpacity(0);
    if (Pan_Noodles_Mix) {
        // Replaces the layers of the stirring with one finished picture: mixed noodles fully
        // opaque, plain noodles and masala clear.
        Pan_Noodles_Mix->setOpacity(255);
        Pan_Noodles_Mix->setTexture("Noodels_Mix_5.png");
    }
    if (Pan_Noodles) Pan_Noodles->setOpacity(0);
    // Must be set before the spoon's exit ends, since CompleteedTask reads it to reach Serve.
    stepIndex = kStirred;
    if (Stir_Chamcho) {
        // Drops any stirring motion still running, which would fight the exit. Serving begins when
        // the spoon is gone, 1.5 seconds later, while the sound and the burst below start at once.
        Stir_Chamcho->stopAllActions();
        run(Stir_Chamcho, {Show::create(), MoveTo::create(1.5f, BowlPoint(kParkFarX, 314)), Call([this] { CompleteedTask(); })});
    }
    RandomSound();
    CallPartical(BowlPoint(525, 363), kBurstPlist);
}
