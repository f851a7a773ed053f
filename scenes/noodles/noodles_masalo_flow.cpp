// NoodlesMasalo step flow: the loading covers, the tutorial hand, taking a
// used bowl away, the frying stages, the serving and the eating pop-up.
#include "scenes/common/pan_tools.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/noodles/noodles_masalo_layout.h"

using namespace wok;
using namespace noodles_masalo;

namespace {
constexpr float kHandToolTime = 1.2f;   // hand over a tool beside the pan
// Half the tool time for a much shorter stroke: the knob hints move 60 units to the left, while
// the tool hint travels 370 units across.
constexpr float kHandKnobTime = 0.6f;
constexpr float kHandLateTime = 1.1f;
}  // namespace

// Serves both covers: init calls it for the first, and Serve gets it as its callback after kMixed.
// The first callback leads back here, so the cover can go on over several calls.
void NoodlesMasalo::Ads_LoadingCall() {
    CoverCall({loadingBackground, loadingTitle, stove, pan}, [this] { Ads_LoadingCall(); }, [this] { Show_Stove(); },
              [this] { InstructionCall(); });
}

void NoodlesMasalo::HandMoveCall() {
    switch (stepIndex) {
        case kOil: case kCapsicum: case kGreenChili: case kOnion: case kSpatula:
        case kKetchup: case kSoySauce: case kVinegar: case kSalt:
            TouchEnable(true);
            break;
        case kNoodlesIn:
            // The step moves on from 65 to 66 before the hint, yet the hint is asked for with
            // kNoodlesIn, because HintFor has no case for kNoodlesTap. A second call finds 66 and
            // shows nothing new.
            stepIndex = kNoodlesTap;
            HintFor(kNoodlesIn);
            return;
        default:
            break;
    }
    HintFor(stepIndex);
}

// Changes neither the step nor the touch state, which lets ToolArrived ask for the hint of a step
// that has already passed. A step without a case leaves the hand as it is.
void NoodlesMasalo::HintFor(int step) {
    switch (step) {
        case kStoveKnob:
            HandLoop(tutorialHand, BowlPoint(520, 170), BowlPoint(460, 170), kHandKnobTime);
            break;
        case kCloseUpKnob:
            HandLoop(tutorialHand, BowlPoint(450, 300), BowlPoint(390, 300), kHandKnobTime);
            break;
        case kOil: case kCapsicum: case kGreenChili: case kOnion: case kSpatula:
        case kKetchup: case kSoySauce: case kVinegar: case kSalt:
            HandLoop(tutorialHand, BowlPoint(980, 220), BowlPoint(610, 475), kHandToolTime);
            break;
        case kSpatula2:
            HandLoop(tutorialHand, BowlPoint(930, 235), BowlPoint(580, 430), kHandLateTime, false);
            break;
        case kNoodlesIn:
            HandLoop(tutorialHand, BowlPoint(185, 230), BowlPoint(580, 430), kHandLateTime, false);
            break;
        default:
            break;
    }
}

void NoodlesMasalo::ToolArrived(int cameFor) {
    if (stepIndex == cameFor) {
        HandMoveCall();
        return;
    }
    // Caught on its way: the pick moved on to carrying it; until it is at work
    // (a spatula's first touch of the pan, the salt's shake) the hint is its step's.
    const bool carried = (cameFor == kSpatula && stepIndex == kStirring && panContents && panContents->getTag() == 2) ||
                         (cameFor == kSalt && stepIndex == kSaltDrag) ||
                         (cameFor == kSpatula2 && stepIndex == kFinalStirring && panVinegar && panVinegar->getTag() == 1);
    // HandMoveCall would not do here, as it goes by stepIndex. Example: the second spatula comes
    // for 63 and is caught, so the step is 64, which has no hint; with panVinegar's tag still 1
    // the loop of 63 is shown.
    if (carried) HintFor(cameFor);
}

void NoodlesMasalo::CallAllItem() {
    // Applies to each call, whatever the step, so a case that wants touch off must turn it off
    // afterwards, as the last frying stage does.
    TouchEnable(true);
    const recipe::pan::BowlAway away{.turnBy = 30, .turnSeconds = 0.2f, .via = BowlPoint(kStandX, 288),
                                     .viaSeconds = 0.5f, .to = BowlPoint(kParkFarX, 288), .toSeconds = 0.5f,
                                     .tailDelay = 0.5f};
    switch (stepIndex) {
        case kCapsicumTipped:
            // Set before the bowl leaves: the switch has no case for kBusy, so another call during
            // the exit cannot send the bowl away twice. The callback brings the next tool.
            stepIndex = kBusy;
            recipe::pan::SendBowlPairAway(paprikaBowl, paprikaBowlFront, away, [this] { Carrot_Tool_True(); });
            break;
        case kGreenChiliTipped:
            stepIndex = kBusy;
            recipe::pan::SendBowlPairAway(greenChiliBowl, greenChiliBowlFront, away, [this] { Onion_Tool_True(); });
            break;
        case kOnionTipped:
            stepIndex = kBusy;
            recipe::pan::SendBowlPairAway(onionBowl, onionBowlFront, away, [this] { Show_Chamcho(); });
            break;
        case kStirring:
            NextFryingStage();
            break;
        default:
            break;
    }
}

// The frying stages, one a call, by the oil layer's tag; the last sends the spatula away.
void NoodlesMasalo::NextFryingStage() {
    if (!panContents) return;
    // The timer runs on the scene, not on panContents, whose actions are stopped at tag 6. It goes
    // through CallAllItem, so a stage is taken only while the step is still kStirring. From tag 3
    // the waits are 0.7, 1 and 1, so tag 6 is handled about 2.7 seconds after the first call.
    auto next = [this](float after) {
        runAction(Sequence::create({DelayTime::create(after), Call([this] { CallAllItem(); })}));
    };
    switch (panContents->getTag()) {
        case 3:
            panContents->setTag(4);
            giveStagePictures(1, true);
            if (onionPiece[14]) onionPiece[14]->stopAllActions();
            next(0.7f);
            break;
        case 4:
            panContents->setTag(5);
            giveStagePictures(2, true);
            next(1);
            break;
        case 5:
            recipe::pan::StopAll(stirredPieces());
            panContents->setTag(6);
            giveStagePictures(3, true);
            if (onionPiece[14]) onionPiece[14]->stopAllActions();
            next(1);
            break;
        case 6:
            // Stopping an action leaves the node wherever it was, so scale and rotation are put
            // back by hand.
            panContents->stopAllActions();
            panContents->setScale(scaleMin);
            panContents->setRotation(0);
            if (spatula) spatula->setTexture("Use_tool1.png");
            panContents->setTag(7);
            // Only the onion gets its stage 4 picture; the capsicum pieces stay at 3 until the
            // call at tag 7.
            giveStagePictures(4, false);
            TouchEnable(false);
            HoldTool(nullptr);  // the spatula is sent away
            if (spatula) {
                spatula->stopAllActions();
                spatula->runAction(Sequence::create(
                    {Show::create(), MoveTo::create(1.5f, BowlPoint(kParkFarX, 314)), Hide::create()}));
            }
            // The sound comes at 0.5 and Spring_Pan at 1.0 seconds, while the spatula is still
            // sliding out until 1.5.
            runAction(Sequence::create({DelayTime::create(0.5f), Call([this] { RandomSound(); }),
                                        DelayTime::create(0.5f), Call([this] { Spring_Pan(); })}));
            break;
        case 7:
            panContents->setTag(8);
            giveStagePictures(4, true);
            break;
        default:
            break;
    }
}

// k must be 1 to 4: it indexes kFriedOnion, whose entry 0 is null and cannot become a file name.
void NoodlesMasalo::giveStagePictures(int k, bool capsicumToo) {
    static const char* const kFriedOnion[5] = {nullptr, "HotDog_onion_fry2.png", "HotDog_onion_fry3.png",
                                               "HotDog_onion_fry4.png", "HotDog_onion_fry4.png"};
    const std::string ks = std::to_string(k);
    auto give = [](Sprite* s, const std::string& file) {
        if (s) s->setTexture(file);
    };
    // Must come before the loop, which copies this piece's new texture to six others.
    give(onionPiece[1], kFriedOnion[k]);
    // These share the first onion piece's picture.
    for (int n : {4, 6, 7, 8, 9, 11})
        if (onionPiece[n] && onionPiece[1]) onionPiece[n]->setTexture(onionPiece[1]->getTexture());
    give(onionPiece[2], "Onion_2_" + ks + ".png");
    give(onionPiece[14], "Onion_2_" + ks + ".png");
    give(onionPiece[3], "Onion_3_" + ks + ".png");
    give(onionPiece[5], "Onion_5_" + ks + ".png");
    give(onionPiece[12], "Onion_5_" + ks + ".png");
    give(onionPiece[10], "Onion_7_" + ks + ".png");
    give(onionPiece[13], "Onion_4_" + ks + ".png");
    if (k <= 3) give(cabbagePiece[1], "Mix_Bowl_Cabbage" + ks + ".png");
    // The flag matters only at stage 4. Ten pieces share five pictures: n = 7 at k = 4 gives (6 %
    // 5) + 1 = 2, so "Veriv_capsicum2_4.png".
    if (k <= 3 || capsicumToo)
        for (int n = 1; n <= 10; ++n)
            give(capsicumPiece[n], "Veriv_capsicum" + std::to_string(((n - 1) % 5) + 1) + "_" + ks + ".png");
}

void NoodlesMasalo::CompleteedTask() {
    switch (stepIndex) {
        case kNoodlesTipped:
            // The sound follows after 0.6 seconds and the ketchup step after 0.9.
            runAction(Sequence::create({DelayTime::create(0.6f), Call([this] { RandomSound(); }),
                                        DelayTime::create(0.3f), Call([this] { Sauce_Tool_True(); })}));
            break;
        case kMixed:
            Serve({.dish = finalDish, .dishFood = finalDishNoodles, .served = servedDish, .leftStick = chopstickLeft,
                   .rightStick = chopstickRight, .stove = stove, .stoveToX = kParkLeftX, .pan = pan,
                   .oilLayer = panContents},
                  smokeEffect, [this] { Ads_LoadingCall(); });
            break;
        default:
            break;
    }
}

void NoodlesMasalo::InstructionCall() {
    if (stepIndex != kSecondCover) return;
    // Leaving kSecondCover at once makes a repeated call harmless. Touch and capture are passed as
    // actions, in that order.
    stepIndex = kEating;
    InstructionPopup(popupDim, popupPanel, popupLabel, "Tap to Eat...", 0,
                     {TouchOn(), Call([this] { CaptureState(); })});
}
