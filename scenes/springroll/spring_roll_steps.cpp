// SpringRoll step machine: the shelf, the stages that run by themselves (the
// tipping out, the frying, the mixing), the phase changes, the instruction
// pop-ups and the tutorial hand.
#include <optional>
#include <string>

#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/springroll/spring_roll_layout.h"

using namespace wok;
using namespace recipe::steps;
using namespace springroll;
namespace pan = recipe::pan;

namespace {

// Moves the recipe on through stepIndex: CallAllItem switches touch on and starts the stage
// belonging to the current step, and a stage hands over through a delayed call at the end of an
// action sequence. The steps set here decide which taps the touch handlers accept, with kBusy
// covering the gaps between them. Stages that run in several rounds also keep their progress in
// sprite tags, on springPan2Oil1 while frying and on springRollMix1 while mixing. The tutorial
// hand follows the same steps through a table of loops, and HandMoveCall, which plays them, also
// advances some steps itself.
struct ShelfRow {
    Sprite* SpringRoll::*first;
    Sprite* SpringRoll::*second;  // the bowl's rim, moved with it (null: a single sprite)
    float delay, seconds, x, y;
    // Switches touch back on when the row's first sprite arrives, since ShelfIn has switched it
    // off. The earliest such row lands at 1.1 + 0.8 = 1.9 s, the last at 1.7 + 1.2 = 2.9 s.
    bool touchOnArrival;
};
// The shelf of the first step: delay, move time and shelf place (layout points).
const ShelfRow kShelfRows[] = {
    {&SpringRoll::pastaBowlChatMasala, nullptr, 0, 1.5f, 150, 400, false},
    {&SpringRoll::hotDogBowl111_E, &SpringRoll::hotDogBowl211_E, 0.2f, 0.8f, 150, 180, false},
    {&SpringRoll::hotDogBowl111_F, &SpringRoll::hotDogBowl211_F, 0.7f, 0.7f, 375, 250, false},
    {&SpringRoll::hotDogBowl111_C, &SpringRoll::hotDogBowl211_C, 0.9f, 0.8f, 375, 460, false},
    {&SpringRoll::hotDogBowl111_G, &SpringRoll::hotDogBowl211_G, 1.0f, 0.9f, 570, 150, false},
    {&SpringRoll::hotDogBowl111, &SpringRoll::hotDogBowl211, 1.1f, 0.8f, 570, 360, true},
    {&SpringRoll::hotDogBowl111_D, &SpringRoll::hotDogBowl211_D, 1.5f, 1.0f, 780, 250, true},
    {&SpringRoll::hotDogBowl111_B, &SpringRoll::hotDogBowl211_B, 1.7f, 1.2f, 780, 460, true},
    {&SpringRoll::oil, nullptr, 2.0f, 0.9f, 1020, 400, false},
};
constexpr float kShelfAwaySeconds = 0.9f, kShelfAwayX = -250;
// The next button waits 2.5 s, by which time the row landing at 1.9 s has already brought touch
// back.
constexpr float kNextButtonDelay = 2.5f, kPulseStep = 0.15f;

// Onion pieces' picture numbers while frying, in onionPieces order (onion2_B
// fries as number 4, onion4_C as number 2).
const int kOnionFryNumber[14] = {1, 1, 2, 3, 4, 4, 5, 5, 5, 6, 7, 7, 4, 2};
// Read by position in capsicumPieces, so that list may hold at most ten sprites and its order
// matters. Index 6 holds 4, so at stage 2 that piece shows Veriv_capsicum4_2.png.
const int kCapsicumNumber[10] = {3, 4, 5, 5, 5, 3, 4, 5, 5, 5};
constexpr int kFriedCarrots = 6;  // newSoupBowlCarrot1 ... _F take the fried pictures
constexpr float kStageGap = 1.0f;

}  // namespace

// --- the shelf and the stages that run by themselves

void SpringRoll::CallAllItem() {
    // Touch goes on before the switch, so that a stage such as ShelfIn or ShelfAway can switch it
    // off again for its own run.
    TouchEnable(true);
    switch (stepIndex) {
        case kShelfIn: ShelfIn(); break;
        case kShelf: ShelfAway(); break;
        case kCabbageIn:
        case kCarrotIn:
        case kChilliIn:
        case kOnionIn: TipOutBowl(); break;
        case kStirVegetables: FryingStage(); break;
        case kKnead: MixingStage(); break;
        default: break;  // touch on, nothing more
    }
}

// The bowl just emptied straightens up and leaves; then the next bowl (or the spoon).
void SpringRoll::TipOutBowl() {
    // Must be looked up before stepIndex becomes kBusy. The entry is used without a null test, so
    // a step newly sent here by CallAllItem needs an entry of its own.
    const VegetableStep* v = VegetableStepOf(stepIndex);
    const BowlPair bowl = VegetableBowl(v->tipOut);
    stepIndex = kBusy;
    pan::SendBowlPairAway(bowl.back, bowl.front,
                          {.turnBy = 30, .turnSeconds = 0.2f, .via = BowlPoint(950, 288), .viaSeconds = 0.5f,
                           .to = BowlPoint(kParkFarX, 288), .toSeconds = 0.5f, .tailDelay = 0},
                          [this, next = v->next] { (this->*next)(); });
}

// The frying stages, 1 s apart, read from the pan's tag (3 to 6); the last sends
// the spoon away and opens the sauce.
void SpringRoll::FryingStage() {
    // Each call advances the pan by one stage and books the next call, so a run entered at tag 3
    // changes pictures at 0, 1, 2 and 3 s. A further call during a gap would move the tag on
    // early. Tags outside 3 to 6 do nothing, which covers the 2 set when the spoon is taken and
    // the final 7.
    if (!springPan2Oil1) return;
    const int tag = springPan2Oil1->getTag();
    // The delay runs on the scene, not on the pan, so stopping the pan's actions does not cut the
    // chain. CallAllItem reads stepIndex afresh, so the chain ends if the step has left
    // kStirVegetables by then.
    auto again = [this] { run(this, {DelayTime::create(kStageGap), Call([this] { CallAllItem(); })}); };
    if (tag == 3) {
        springPan2Oil1->setTag(4);
        FryingPictures(1);
        // FryingPictures has fried pictures for the first six carrot pieces; those from index 6 on
        // would stay raw, so they disappear here.
        for (size_t i = kFriedCarrots; i < carrotPieces.size(); ++i)
            if (carrotPieces[i]) carrotPieces[i]->setVisible(false);
        again();
    } else if (tag == 4) {
        springPan2Oil1->setTag(5);
        FryingPictures(2);
        again();
    } else if (tag == 5) {
        // Actions still running on the pieces end here, one stage before the pan's own are
        // stopped.
        for (Sprite* p : allPieces())
            if (p) p->stopAllActions();
        springPan2Oil1->setTag(6);
        FryingPictures(3);
        again();
    } else if (tag == 6) {
        // A stopped action leaves the pan at whatever scale and tilt it had reached, so both are
        // set back explicitly.
        springPan2Oil1->stopAllActions();
        springPan2Oil1->setScale(scaleMin);
        springPan2Oil1->setRotation(0);
        if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
        springPan2Oil1->setTag(7);
        FryingPictures(4);
        if (useTool1_C) useTool1_C->runAction(MoveTo::create(0.9f, BowlPoint(kParkFarX, 314)));
        if (HeldTool() == useTool1_C) HoldTool(nullptr);  // the spoon leaves the finger
        // Sauce_Tool_True follows after 0.9 + 0.5 = 1.4 s, when the spoon, whose move takes 0.9 s,
        // has gone.
        run(this, {DelayTime::create(0.9f), Call([this] { RandomSound(); }), DelayTime::create(0.5f),
                   Call([this] { Sauce_Tool_True(); })});
        // Set before CallAllItem, which picks its stage from this value and would otherwise enter
        // FryingStage again.
        stepIndex = kSauce;
        CallAllItem();  // only switches touch on: the sauce step has no stage of its own
    }
}

// Gives the vegetables the pictures of one frying stage, 1 to 4. File names join a piece's number
// and the stage: onion index 2 has number 2, so stage 3 loads Onion_2_3.png. Null pieces are
// skipped, but the lists must fit the code: at most 14 onions for the number table, and at least
// six carrots for the fixed loop.
void SpringRoll::FryingPictures(int stage) {
    const std::string k = std::to_string(stage);
    for (size_t i = 0; i < onionPieces.size(); ++i)
        if (onionPieces[i]) onionPieces[i]->setTexture("Onion_" + std::to_string(kOnionFryNumber[i]) + "_" + k + ".png");
    for (int i = 0; i < kFriedCarrots; ++i)
        if (carrotPieces[i]) carrotPieces[i]->setTexture("New_carrott_Fry_" + k + ".png");
    // Five cabbage pictures are dealt out in turn, whatever the number of pieces: index 7 gives 7
    // % 5 + 1 = 3, which at stage 2 is Veriv_cabbage3_2.png.
    for (size_t i = 0; i < cabbagePieces.size(); ++i)
        if (cabbagePieces[i]) cabbagePieces[i]->setTexture("Veriv_cabbage" + std::to_string(i % 5 + 1) + "_" + k + ".png");
    if (stage <= 3)  // the capsicum keeps its third picture
        for (size_t i = 0; i < capsicumPieces.size(); ++i)
            if (capsicumPieces[i])
                capsicumPieces[i]->setTexture("Veriv_capsicum" + std::to_string(kCapsicumNumber[i]) + "_" + k + ".png");
    if (onion4_C) onion4_C->stopAllActions();
}

// Waits for tag 4 on the mix, the mark that kneading has begun. Moving it to 5 at once means that
// another call during the two seconds books no second Reset_Chamcho.
void SpringRoll::MixingStage() {
    if (springRollMix1 && springRollMix1->getTag() == 4) {
        springRollMix1->setTag(5);
        run(this, {DelayTime::create(2.0f), Call([this] { Reset_Chamcho(); })});
    }
}

// Sets kShelf straight away, so the next button works as soon as it is on show. Bowl and rim run
// separate sequences with the same delay, time and target, which keeps them together; changing one
// without the other would split the pair.
void SpringRoll::ShelfIn() {
    stepIndex = kShelf;
    TouchEnable(false);
    for (const ShelfRow& r : kShelfRows) {
        for (Sprite* SpringRoll::*f : {r.first, r.second}) {
            // A single sprite has a null member pointer in second, which must be tested before it
            // is applied to this. The sprite it leads to may be null as well.
            if (!f || !(this->*f)) continue;
            std::vector<Action*> seq;
            if (r.delay > 0) seq.push_back(DelayTime::create(r.delay));
            seq.push_back(MoveTo::create(r.seconds, PlainPoint(r.x, r.y)));
            if (r.touchOnArrival && f == r.first) seq.push_back(TouchOn());
            run(this->*f, seq);
        }
    }
    if (btNextScreen) {
        const Vec2 at = btNextScreen->getPosition();
        // After the wait come the burst, the sound and two dips to 0.85 of scaleMin, 4 x 0.15 =
        // 0.6 s in all. The last scaling ends on scaleMin, so the button keeps its normal size.
        run(btNextScreen, {DelayTime::create(kNextButtonDelay), Show::create(),
                           Call([this, at] { CallPartical(at, kBurst); }), Sound(kStarSound),
                           ScaleTo::create(kPulseStep, 0.85f * scaleMin), ScaleTo::create(kPulseStep, scaleMin),
                           ScaleTo::create(kPulseStep, 0.85f * scaleMin), ScaleTo::create(kPulseStep, scaleMin)});
    }
}

// Sends the sprites out at the left, each at its shelf height. The step becomes kDoughPopUp before
// InstructionCall runs, because that chooses its text by step. The button's wait equals the bowls'
// 0.9 s move, so the pop-up follows once they have left.
void SpringRoll::ShelfAway() {
    stepIndex = kDoughPopUp;
    TouchEnable(false);
    for (const ShelfRow& r : kShelfRows)
        for (Sprite* SpringRoll::*f : {r.first, r.second})
            if (f && this->*f) (this->*f)->runAction(MoveTo::create(kShelfAwaySeconds, PlainPoint(kShelfAwayX, r.y)));
    run(btNextScreen, {DelayTime::create(kShelfAwaySeconds), Hide::create(), Call([this] { InstructionCall(); })});
}

// --- end of the dough mixing

void SpringRoll::Reset_Chamcho() {
    // No tap rule starts anything for kBusy, so the step stays closed until Second_Next_Show sets
    // kDoughNext.
    stepIndex = kBusy;
    PutDown();
    place(dummyChamcho, {kFarOffstageX, 2000});  // out of reach, unmapped
    if (useTool1) {
        useTool1->setTexture("Use_tool1.png");
        // The spoon has left after 0.5 + 1.0 = 1.5 s, the burst follows at once, and
        // Second_Next_Show runs at 3.0 s. The hand-over hangs on this sequence: stopping
        // useTool1's actions early would leave the step at kBusy.
        run(useTool1, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(kParkX, 360)), Sound("particle.mp3"),
                       Call([this] { CallPartical(BowlPoint(550, 320), kBurst); }), DelayTime::create(1.0f),
                       Call([this] { RandomSound(); }), DelayTime::create(0.5f),
                       Call([this] { Second_Next_Show(); })});
    }
    if (springRollMix1) {
        // Stopped before the pose and the final picture are set, so that a running action cannot
        // overwrite them.
        springRollMix1->stopAllActions();
        springRollMix1->setScale(scaleMin);
        springRollMix1->setRotation(0);
        springRollMix1->setTexture("Spring_roll_Mix_8.png");
    }
}

// Opens kDoughNext, the step in which a tap on btNextScreen_B goes on to Cmpl_Flour_Set.
void SpringRoll::Second_Next_Show() {
    stepIndex = kDoughNext;
    if (!btNextScreen_B) return;
    const Vec2 at = btNextScreen ? btNextScreen->getPosition() : btNextScreen_B->getPosition();
    run(btNextScreen_B, {Show::create(), Call([this, at] { CallPartical(at, kBurst); }), Sound(kStarSound),
                         ScaleTo::create(kPulseStep, 0.85f * scaleMin), ScaleTo::create(kPulseStep, scaleMin),
                         ScaleTo::create(kPulseStep, 0.85f * scaleMin), ScaleTo::create(kPulseStep, scaleMin)});
}

// Puts the stove at the left parking place first, so it slides in from there wherever it was left.
// kPanKnob must be set before HandMoveCall, which finds its hint by step. With a stove the hint
// waits for its arrival after 0.5 + 1.2 = 1.7 s.
void SpringRoll::Show_Stove() {
    stepIndex = kPanKnob;
    if (springStove) springStove->setPosition(BowlPoint(kParkLeftX, 355));
    if (springStoveBT2) springStoveBT2->setRotation(0);
    if (springStove)
        ArriveThen(springStove, {DelayTime::create(0.5f), MoveTo::create(1.2f, BowlPoint(568, 355)), TouchOn()},
                   {Call([this] { HandMoveCall(); })});
    else
        HandMoveCall();
}

// --- phase changes

void SpringRoll::Ads_LoadingCall() {
    // The function runs in two passes told apart by isLoadingShown. At zero it raises the cover,
    // passes itself on as the callback and sends stove and pan out to the left. At any other value
    // it lowers the cover and starts Make_Spring_Roll.
    if (isLoadingShown == 0) {
        LoadingCoverUp(loddigBg, splshTitle, [this] { Ads_LoadingCall(); });
        run(springStove, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 355))});
        if (springPan2) springPan2->setTexture("Spring_Pan.png");
        run(springPan2, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 359))});
        return;
    }
    LoadingCoverDown(loddigBg, splshTitle);
    isLoadingShown = 1;  // stays up until Roll_6 clears it
    Make_Spring_Roll();
}

// Clears the rolled rolls and the cloth to the right and brings the frying set in from the left.
// Stove, pan and oil share a 0.5 s wait and a 1.0 s move, so they travel as one; a change to one
// timing belongs in the others too.
void SpringRoll::Ads_LoadingCall_2(float) {
    for (Sprite* s : {springOnPan_B, springCloth})
        run(s, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(kFarOffstageX, 355))});
    if (springPan2Oil1) {
        // An action still running on the oil would compete with the values set below, so it ends
        // first.
        springPan2Oil1->stopAllActions();
        springPan2Oil1->setVisible(true);
        springPan2Oil1->setTexture("Pasta_Pan_oil.png");
        springPan2Oil1->setOpacity(255);
        springPan2Oil1->setRotation(0);
        springPan2Oil1->setScale(1.1f * scaleMin);
        springPan2Oil1->setPosition(BowlPoint(kParkFarLeftX, 361));
        run(springPan2Oil1, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(514, 361))});
    }
    if (springStoveBT2) springStoveBT2->setRotation(0);
    run(springStove, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(518, 355))});
    if (springPan2) {
        springPan2->setTexture("Spring_Pan_2.png");
        // Show_Roll_Stove waits for the pan to arrive at 1.5 s; without a pan there is nothing to
        // wait for.
        run(springPan2, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(514, 359)),
                         Call([this] { Show_Roll_Stove(); })});
    } else {
        Show_Roll_Stove();
    }
}

// --- instruction pop-ups

void SpringRoll::InstructionCall() {
    // The text stays null for steps that have no pop-up, and the function then ends. after is the
    // delay before InstructionCallAfter, with zero meaning no such call. The commas below keep the
    // second assignment under the same if.
    const char* text = nullptr;
    float lead = 0.8f, after = 0;
    if (stepIndex == kDoughPopUp) text = "Add Flour and Water \ninto Bowl and\nMix it well..", after = 3.0f;
    if (stepIndex == kOilPopUp) text = "Add oil into pan and \nfry all vegetables..", after = 2.0f;
    if (stepIndex == kEating) text = "Tap to Eat...", lead = 0;
    if (!text) return;

    // The backdrop has its own timing here: 3.4 s after a 0.8 s lead, or 5 s at once for eating.
    if (bgCompleteQuestion) {
        if (stepIndex == kEating)
            run(bgCompleteQuestion, {Show::create(), DelayTime::create(5.0f), Hide::create()});
        else
            run(bgCompleteQuestion, {DelayTime::create(0.8f), Show::create(), DelayTime::create(3.4f), Hide::create()});
    }
    std::vector<Action*> closing{TouchOn()};
    // BiteTap refuses bites until the dish has been captured, so for eating the capture is added
    // to the closing actions.
    if (stepIndex == kEating) closing.push_back(Call([this] { CaptureState(); }));
    InstructionPopup(nullptr, alertTask, instructionLabel, text, lead, closing);
    if (after > 0)
        run(alertTask ? static_cast<Node*>(alertTask) : this,
            {DelayTime::create(after), Call([this] { InstructionCallAfter(); })});
}

// Reads stepIndex again when the delay is over, so a step that has changed meanwhile gets nothing.
// The dough case leaves kDoughPopUp in place for HandMoveCall, which turns it into kFlour once the
// mixing bowl has arrived.
void SpringRoll::InstructionCallAfter() {
    if (stepIndex == kDoughPopUp) {
        TouchEnable(false);
        run(springRollMixFlourBowl2, {Show::create(), MoveTo::create(0.7f, BowlPoint(550, 300))});
        ArriveThen(springRollMixFlourBowl, {Show::create(), MoveTo::create(0.7f, BowlPoint(550, 300))},
                   {Call([this] { HandMoveCall(); }), TouchOn()});
    } else if (stepIndex == kOilPopUp) {
        // Leaves kOilPopUp at once, so a repeated call would match neither case; Show_Stove then
        // sets kPanKnob.
        stepIndex = kBusy;
        if (flourPan) flourPan->setVisible(false);
        if (btNextScreen_B) btNextScreen_B->setVisible(false);
        TouchEnable(false);
        run(btNextScreen_B ? static_cast<Node*>(btNextScreen_B) : this,
            {Hide::create(), Call([this] { Show_Stove(); }), TouchOn()});
    }
}

// --- the tutorial hand

namespace {
// A hint of the hand table: forever to and fro between two bowl points.
struct HintLoop {
    float ax, ay, bx, by, t;
    bool showNow;
};
// Opposite carries swap their ends: the filling steps go from (980, 206) to (585, 357), and kPut1
// to kPut3 the other way. An empty result means the step has no loop of its own.
std::optional<HintLoop> HintLoopOf(int step) {
    using SR = SpringRoll;
    switch (step) {
        case SR::kPanKnob:
        case SR::kWrapperKnob: return HintLoop{520, 170, 460, 170, 0.6f, true};
        case SR::kPanCloseUpKnob:
        case SR::kWrapperCloseUpKnob: return HintLoop{450, 300, 390, 300, 0.6f, true};
        case SR::kOil:
        case SR::kCabbage:
        case SR::kCarrot:
        case SR::kChilli:
        case SR::kOnion:
        case SR::kStirSpoon:
        case SR::kSauce:
        case SR::kSoySauce:
        case SR::kGaramMasala: return HintLoop{980, 220, 610, 475, 1.2f, true};
        case SR::kStirSpoonAgain: return HintLoop{930, 235, 580, 430, 1.1f, false};
        case SR::kRollsToPan: return HintLoop{925, 300, 562, 433, 1.1f, false};
        case SR::kFryingTool: return HintLoop{168, 180, 536, 327, 1.1f, false};
        case SR::kServe: return HintLoop{536, 327, 993, 300, 1.1f, false};
        case SR::kDoughOnBoard: return HintLoop{970, 450, 590, 220, 1.1f, false};
        case SR::kSheetToPlate: return HintLoop{577, 244, 1005, 420, 1.1f, false};
        case SR::kSheetOnGriddle: return HintLoop{1010, 443, 534, 325, 1.1f, false};
        case SR::kWrapperOffGriddle: return HintLoop{534, 325, 1010, 443, 1.1f, false};
        case SR::kFill1:
        case SR::kFill2:
        case SR::kFill3: return HintLoop{980, 206, 585, 357, 1.1f, false};
        case SR::kPut1:
        case SR::kPut2:
        case SR::kPut3: return HintLoop{585, 357, 980, 206, 1.1f, false};
        case SR::kWrapperOnCloth: return HintLoop{1000, 460, 512, 323, 1.1f, false};
        case SR::kFillingBowlBack:
        case SR::kSpoonBack: return HintLoop{1000, 250, 510, 320, 1.1f, false};
        default: return std::nullopt;
    }
}
}  // namespace

// Call this only when the step may really begin, because it does more than move the hand:
// kDoughPopUp becomes kFlour, kFillingBowlBack becomes kSpoonful1 and kSpoonBack becomes
// kSpoonful2. The dough case comes before the table test since the table has no loop for it.
void SpringRoll::HandMoveCall() {
    if (!hand) return;
    const Step step = Step(stepIndex);
    if (step == kDoughPopUp) {
        stepIndex = kFlour;
        if (pastaBowlChatMasala) {
            pastaBowlChatMasala->setPosition(PlainPoint(kParkX, 360));
            pastaBowlChatMasala->runAction(MoveTo::create(0.7f, PlainPoint(950, 360)));
        }
        // From the mixing bowl (a bowl point, as the bowl) to the flour (a layout point, as the flour).
        HandToAndBack(BowlPoint(580, 530), PlainPoint(930, 335), 1.1f);
        return;
    }
    if (!HintLoopOf(step)) return;  // an earlier loop goes on
    if (step == kServe) TouchEnable(true);
    // The step advances now, but ShowHint below gets the old one, because kSpoonful1 and
    // kSpoonful2 have no loop in the table.
    if (step == kFillingBowlBack) stepIndex = kSpoonful1;
    if (step == kSpoonBack) stepIndex = kSpoonful2;
    ShowHint(step);
}

// Leaves stepIndex alone, so it can also show the hint of a step already passed, as ArrivalHint
// needs.
void SpringRoll::ShowHint(Step step) {
    const std::optional<HintLoop> l = HintLoopOf(step);
    if (hand && l) HandLoop(hand, BowlPoint(l->ax, l->ay), BowlPoint(l->bx, l->by), l->t, l->showNow);
}

// Shows the hint for something that has just slid in. If the step is still the one it came for,
// HandMoveCall does the work. If a tap caught the spoon on its way, kStirSpoon has already become
// kStirVegetables, and the old hint is shown while spoonInPan is false. Any cameFor besides
// kRollsToPan and kStirSpoon is compared with kStirMasala, so a new kind of arrival needs its own
// case.
void SpringRoll::ArrivalHint(Step cameFor) {
    if (stepIndex == cameFor) {
        HandMoveCall();
        return;
    }
    // Caught on its way by the tap that opens its carry: the hint of the step it came
    // for, while that carry goes on (a spoon not yet in the pan, the rolls not yet dropped).
    const bool carried = cameFor == kRollsToPan
                             ? stepIndex == kBusy && dragItem == kRollsToPan
                             : stepIndex == (cameFor == kStirSpoon ? kStirVegetables : kStirMasala) && !spoonInPan;
    if (carried) ShowHint(cameFor);
}

// Takes converted positions, so the two ends may come from different layouts. A hidden hand
// appears only on reaching b; with t = 1.1 a round lasts 2.2 s.
void SpringRoll::HandToAndBack(Vec2 a, Vec2 b, float t) {
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(a);
    hand->runAction(RepeatForever::create(Sequence::create({MoveTo::create(t, b), Show::create(), MoveTo::create(t, a)})));
}

// Opens the step in which rorring01 can be picked up; lifting the finger then leads to
// Show_Rolling_Hand2.
void SpringRoll::Show_Rolling_Hand() {
    stepIndex = kFirstStroke;
    HandLoop(hand, BowlPoint(170, 250), BowlPoint(567, 162), 0.7f, false);  // placed as the pin and the board
}

// Runs from the scheduler, hence the float. The hand now moves up and down: x stays at 567 while y
// goes between 180 and 320.
void SpringRoll::Show_Rolling_Hand2(float) {
    stepIndex = kSecondStroke;
    HandLoop(hand, BowlPoint(567, 180), BowlPoint(567, 320), 0.7f, false);
}
