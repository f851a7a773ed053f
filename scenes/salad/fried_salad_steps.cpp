// FriedSalad step flow: CompleteedTask closes each step and brings the next
// container; the introduction, the loading covers, the pop-up and the tutorial
// hand.
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/salad/fried_salad.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;

namespace {

constexpr float kSwapOut = 1, kSwapInWait = 1, kSwapIn = 1;          // the spoon's bowls
constexpr float kSpoonBackWait = 1.3f, kSpoonBack = 1;
constexpr float kBowlSlide = 0.75f;                                   // phase-two bowls
constexpr float kSpoonOffY = 202;
// Where the chilli oil bowl waits for its entry, further right than kOffstageX (1850).
constexpr float kChilliOilWaitX = recipe::RecipeScene::kOffscreenShift + 1600;

}  // namespace

// The used container leaves, the next one comes in beside the pan; the spoon
// goes out with the old one and, but for the last swap, comes back for the next.
void FriedSalad::spoonSwap(Node* out, Node* outFront, Node* in, Node* inFront, bool spoonBack) {
    const Vec2 away = offstage(320), spoonAway = offstage(kSpoonOffY);
    TouchEnable(false);
    run(out, {MoveTo::create(kSwapOut, away)});
    run(outFront, {MoveTo::create(kSwapOut, away)});
    run(spoon1, {MoveTo::create(kSwapOut, spoonAway)});
    place(in, away);
    place(inFront, away);
    run(in, {DelayTime::create(kSwapInWait), MoveTo::create(kSwapIn, CutPoint(900, 320))});
    std::vector<Action*> front{DelayTime::create(kSwapInWait), MoveTo::create(kSwapIn, CutPoint(900, 320))};
    if (spoonBack) {
        ArriveThen(spoon1, {DelayTime::create(kSpoonBackWait), MoveTo::create(kSpoonBack, CutPoint(975, 202)), TouchOn()},
                   {hintOnArrival()});
        run(inFront, front);
    } else {
        front.push_back(TouchOn());
        ArriveThen(inFront, front, {hintOnArrival()});
    }
}

// A phase-two bowl pair comes in from off stage to (950, 320); as it arrives
// the hand is called (and touch switched on where the step switched it off).
void FriedSalad::bringBowlPair(Node* bowl, Node* front, float wait, bool touchOnAfter) {
    place(bowl, offstage(320));
    place(front, offstage(320));
    run(bowl, {DelayTime::create(wait), MoveTo::create(kBowlSlide, CutPoint(950, 320))});
    // Touch comes back with the front, so a bowl caught on its way and tipped
    // at once does not give it back during the tip.
    std::vector<Action*> slide{DelayTime::create(wait), MoveTo::create(kBowlSlide, CutPoint(950, 320))};
    if (touchOnAfter) slide.push_back(TouchOn());
    ArriveThen(front, slide, {hintOnArrival()});
}

void FriedSalad::CompleteedTask() {
    switch (stepIndex) {
        case kVinegarSpoon: case kSesameOilSpoon: case kSeedsSpoon: case kMandarin: nextSpoonBowl(); break;
        case kSoySauce: bringSoySauce(); break;
        case kSugar: bringSugar(); break;
        case kCilantro: bringCilantro(); break;
        case kStirrer: bringStirrer(); break;
        case kStirring: dressingDone(); break;
        case kPanCleared: case kCabbageIn: case kCarrotIn: case kOnionIn: nextSaladBowl(); break;
        case kRedCabbageIn: bringSpice(); break;
        case kSpiceIn: bringMandarinAgain(); break;
        case kCilantroAgain: bringCilantroAgain(); break;
        case kCilantroAgainIn: bringDressing(); break;
        case kDressingIn: bringMixingTool(); break;
        case kMixing: saladDone(); break;
        default: break;
    }
}

// --- the dressing

// Chilli oil in: its container tips away; then each spoon ingredient's bowl
// makes way for the next, the spoon with it, and after the seeds the mandarin
// comes without the spoon.
void FriedSalad::nextSpoonBowl() {
    using F = FriedSalad;
    struct Swap { Step at; Sprite* F::*out; Sprite* F::*outFront; Sprite* F::*in; Sprite* F::*inFront; };
    static const Swap kSwaps[] = {
        {kVinegarSpoon, nullptr, nullptr, &F::riceVinegarBowl, &F::riceVinegarBowlFront},
        {kSesameOilSpoon, &F::riceVinegarBowl, &F::riceVinegarBowlFront, &F::sesameOilBowl, &F::sesameOilBowlFront},
        {kSeedsSpoon, &F::sesameOilBowl, &F::sesameOilBowlFront, &F::toastedSesameSeedsBowl, &F::toastedSesameSeedsBowlFront},
        {kMandarin, &F::toastedSesameSeedsBowl, &F::toastedSesameSeedsBowlFront, &F::mandarinOrangeBowl,
         &F::mandarinOrangeBowlFront},
    };
    if (stepIndex == kVinegarSpoon) {
        if (souceSoyDhar1Chilli) souceSoyDhar1Chilli->setVisible(false);
        TouchEnable(false);
        run(chuiliOilBowl, {RotateBy::create(0.1f, 70), MoveTo::create(kSwapOut, offstage(320))});
    }
    auto field = [this](Sprite* F::*f) { return f ? this->*f : nullptr; };
    for (const Swap& sw : kSwaps)
        if (sw.at == stepIndex)
            return spoonSwap(field(sw.out), field(sw.outFront), this->*sw.in, this->*sw.inFront, sw.at != kMandarin);
}

// Mandarin in: its bowl tips away; the soy sauce comes.
void FriedSalad::bringSoySauce() {
    TouchEnable(false);
    mandarinAway();
    place(newNoodlesSoySouce, offstage(320));
    ArriveThen(newNoodlesSoySouce, {DelayTime::create(0.95f), MoveTo::create(0.75f, CutPoint(950, 320)), TouchOn()},
               {hintOnArrival()});
}

// Soy sauce in: the sugar (the bottle leaves in its own pour).
void FriedSalad::bringSugar() {
    place(bottleSuger, offstage(320));
    TouchEnable(false);
    ArriveThen(bottleSuger, {MoveTo::create(1, CutPoint(900, 320)), TouchOn()}, {hintOnArrival()});
}

// Sugar in: the cilantro.
void FriedSalad::bringCilantro() {
    TouchEnable(false);
    run(bottleSuger, {RotateBy::create(0.15f, 120), MoveTo::create(1, offstage(320))});
    place(choppedCilantroBowl, offstage(320));
    place(choppedCilantroBowlFront, offstage(320));
    run(choppedCilantroBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320))});
    ArriveThen(choppedCilantroBowlFront, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320)), TouchOn()},
               {hintOnArrival()});
}

// Cilantro in: the stirrer.
void FriedSalad::bringStirrer() {
    TouchEnable(false);
    if (burgerScreen3Stir) burgerScreen3Stir->stopAllActions();
    place(burgerScreen3Stir, offstage(320));
    ArriveThen(burgerScreen3Stir, {DelayTime::create(0.8f), MoveTo::create(1, CutPoint(950, 340)), TouchOn()},
               {hintOnArrival()});
}

// Stirred: the first cover.
void FriedSalad::dressingDone() {
    stepIndex = kFirstCover;
    HoldTool(nullptr);  // the stirrer follows the finger no more
    stop({riceVinegarSoup, sesameOilSoup, toastedSesameSeedsSoup, choppedPan, soySouceSoup, whiteSoup, choppedCilantroSoup,
          chuiliOilSoup});
    Ads_LoadingCall();
}

// --- the salad

// The pan is empty again, or a bowl is in: the next bowl (the cabbage, the
// carrot, the onion, the red cabbage).
void FriedSalad::nextSaladBowl() {
    using F = FriedSalad;
    struct Next { Step from, to; Sprite* F::*bowl; Sprite* F::*front; float wait; bool touchOff; };
    static const Next kNext[] = {
        {kPanCleared, kCabbage, &F::cabbageCuttingBowl, &F::cabbageCuttingBowlFront, 0.55f, false},
        {kCabbageIn, kCarrot, &F::carrotBowl, &F::carrotBowlFront, 0.55f, false},
        {kCarrotIn, kOnion, &F::saladOnionBowl, &F::saladOnionBowlFront, 0.95f, false},
        {kOnionIn, kRedCabbage, &F::redCabbegeBowl, &F::redCabbegeBowlFront, 0.95f, true},
    };
    for (const Next& n : kNext) {
        if (n.from != stepIndex) continue;
        if (n.from == kPanCleared) {
            place(dummy1_1_3, CutPoint(555, 470));
            place(pan, CutPoint(568, 320));
        }
        if (n.touchOff) TouchEnable(false);
        stepIndex = n.to;
        return bringBowlPair(this->*n.bowl, this->*n.front, n.wait, n.touchOff);
    }
}

// Red cabbage in: the spice.
void FriedSalad::bringSpice() {
    TouchEnable(false);
    stepIndex = kSpice;
    place(pastaBowlChatMasala1, offstage(320));
    ArriveThen(pastaBowlChatMasala1, {DelayTime::create(0.5f), MoveTo::create(1, CutPoint(885, 320)), TouchOn()},
               {hintOnArrival()});
}

// Spice in: the mandarin again, refilled.
void FriedSalad::bringMandarinAgain() {
    TouchEnable(false);
    stepIndex = kMandarinAgain;
    restartOffstage(mandarinOrangeBowl, mandarinOrangeBowlFront);
    if (mandarinOrange) {
        mandarinOrange->stopAllActions();
        mandarinOrange->setScale(1.85f);
        mandarinOrange->setPosition(228, 131);
    }
    run(mandarinOrangeBowl, {MoveTo::create(kBowlSlide, CutPoint(950, 320))});
    ArriveThen(mandarinOrangeBowlFront, {MoveTo::create(kBowlSlide, CutPoint(950, 320)), TouchOn()}, {hintOnArrival()});
}

// Mandarin in: the cilantro again, refilled.
void FriedSalad::bringCilantroAgain() {
    TouchEnable(false);
    mandarinAway();
    restartOffstage(choppedCilantroBowl, choppedCilantroBowlFront);
    if (choppedCilantro) {
        choppedCilantro->stopAllActions();
        choppedCilantro->setTexture("chopped_cilantro.png");
        choppedCilantro->setScale(2);
        choppedCilantro->setVisible(true);
    }
    ArriveThen(choppedCilantroBowl, {DelayTime::create(0.7f), MoveTo::create(kBowlSlide, CutPoint(950, 320)), TouchOn()},
               {hintOnArrival()});
    run(choppedCilantroBowlFront, {DelayTime::create(0.7f), MoveTo::create(kBowlSlide, CutPoint(950, 320))});
}

// Cilantro in: the dressing, in the rice vinegar bowl.
void FriedSalad::bringDressing() {
    TouchEnable(false);
    stepIndex = kDressing;
    if (riceVinegar) {
        riceVinegar->setTexture("Salad_MixMasalo.png");
        riceVinegar->setVisible(true);
    }
    restartOffstage(riceVinegarBowl, riceVinegarBowlFront);
    run(riceVinegarBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320))});
    ArriveThen(riceVinegarBowlFront, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320)), TouchOn()},
               {hintOnArrival()});
}

// Dressing in: the mixing tool.
void FriedSalad::bringMixingTool() {
    TouchEnable(false);
    stepIndex = kMixingTool;
    if (useTool1) useTool1->stopAllActions();
    place(useTool1, offstage(320));
    ArriveThen(useTool1, {MoveTo::create(0.8f, CutPoint(915, 395)), TouchOn()}, {hintOnArrival()});
}

// Mixed: the second cover, with the dish under it.
void FriedSalad::saladDone() {
    stop({cabbagePan, carrotPan, onionPan, redCabbegePan, soupPepper, choppedCilantroSoup_2, choppedPan_2, salad5});
    unschedule("mixDone");
    if (cabbagePan) cabbagePan->setOpacity(255);
    if (useTool1) useTool1->stopAllActions();
    // The tool's call falls due with the cover's own; whichever comes first takes it down.
    run(useTool1 ? static_cast<Node*>(useTool1) : this,
        {MoveTo::create(1, offstage(395)), TouchOn(), DelayTime::create(3), Call([this] {
             if (isLoadingShown) Ads_LoadingCall();
         }),
         Call([this] { CallPartical(CutPoint(645, 480), "explosion_0.plist"); })});
    stepIndex = kEating;
    Ads_LoadingCall();
}

// The mandarin bowl tips away over the pan and leaves.
void FriedSalad::mandarinAway() {
    for (Node* n : {mandarinOrangeBowl, mandarinOrangeBowlFront})
        run(n, {RotateBy::create(0.15f, 55), MoveTo::create(0.5f, offstage(500))});
}

// A bowl and its front stopped and put off stage, to come in again.
void FriedSalad::restartOffstage(Node* bowl, Node* front) {
    for (Node* n : {bowl, front}) {
        if (!n) continue;
        n->stopAllActions();
        n->setPosition(offstage(320));
    }
}

// --- the introduction: present, clear, start

void FriedSalad::CallAllItem() {
    const std::vector<IntroItem> items = {
        {{cabbageCuttingBowl, cabbageCuttingBowlFront}, 0.7f, CutPoint(308, 520), CutPoint(kParkLeftX, 520), 0.3f},
        {{carrotBowl, carrotBowlFront}, 0.7f, CutPoint(568, 520), CutPoint(kParkLeftX, 520), 0.3f},
        {{saladOnionBowl, saladOnionBowlFront}, 1.2f, CutPoint(828, 520), CutPoint(kParkLeftX, 520), 0.9f},
        {{oil}, 1.9f, CutPoint(1030, 485), CutPoint(kParkLeftX, 485), 1.2f},
        {{redCabbegeBowl, redCabbegeBowlFront}, 0.7f, CutPoint(308, 360), CutPoint(kParkLeftX, 260), 0.3f},
        {{mandarinOrangeBowl, mandarinOrangeBowlFront}, 1.2f, CutPoint(568, 360), CutPoint(kParkLeftX, 260), 0.7f},
        {{choppedCilantroBowl, choppedCilantroBowlFront}, 1.9f, CutPoint(828, 360), CutPoint(kParkLeftX, 260), 1.1f},
    };
    const std::vector<IntroItem> slow = {  // the bottom shelf leaves more slowly
        {{riceVinegarBowl, riceVinegarBowlFront}, 1.2f, CutPoint(308, 200), CutPoint(kParkLeftX, 200), 1.2f},
        {{chuiliOilBowl, chuiliOilBowlFront}, 1.2f, CutPoint(568, 200), CutPoint(kParkLeftX, 200), 1.2f},
        {{sesameOilBowl, sesameOilBowlFront}, 1.2f, CutPoint(828, 200), CutPoint(kParkLeftX, 200), 1.2f},
    };
    if (introduce({{items, 1.5f}, {slow, 2.5f}})) return;
    // the recipe starts: the pan and the chilli oil
    stepIndex = kChilliOil;
    run(pan, {MoveTo::create(1, CutPoint(568, 320))});
    place(dummy1_1_3, CutPoint(609, 479));
    place(spoon1, CutPoint(kOffstageX, kSpoonOffY));
    show(chuiliOil, false);
    if (chuiliOilBowl) {
        chuiliOilBowl->setScale(scaleMin);
        chuiliOilBowl->setTexture("ketchup1.png");
    }
    place(chuiliOilBowl, CutPoint(kChilliOilWaitX, 320));
    place(chuiliOilBowlFront, CutPoint(kChilliOilWaitX, 320));
    ArriveThen(chuiliOilBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(950, 320))},
               {hintOnArrival()});
}

// --- the loading covers

void FriedSalad::Ads_LoadingCall() {
    coverCall(
        kFirstCover, kEating,
        [this] {
            place(showmainDish, CutPoint(578, 325));
            place(pan, CutPoint(50000, 325));
            show(finalSaladDish_2);
        },
        [this] {
            stepIndex = kPanCleared;
            if (burgerScreen3Stir) {
                burgerScreen3Stir->stopAllActions();
                burgerScreen3Stir->setPosition(10000, 10000);
            }
            for (Node* n : {riceVinegarSoup, sesameOilSoup, toastedSesameSeedsSoup, choppedPan, soySouceSoup, whiteSoup,
                            choppedCilantroSoup, chuiliOilSoup})
                show(n, false);
            CompleteedTask();
        });
}

void FriedSalad::InstructionCall() { eatPopup(kEating, 100); }

// --- the tutorial hand

void FriedSalad::HandMoveCall() { hintAt(stepIndex); }

bool FriedSalad::hintAt(int step) {
    static const Hint kHints[] = {
        {{kChilliOil, kChilliOilPour, kVinegarDip, kVinegarPour, kSesameOilDip, kSesameOilPour, kSeedsDip, kSeedsPour,
          kMandarin, kSoySauce, kSugar, kCilantro, kCabbage, kCarrot, kOnion, kRedCabbage, kSpice, kMandarinAgain,
          kCilantroAgain, kDressing, kMixingTool},
         true, {555, 470}, {845, 325}, {590, 445}, 1},
        {{kVinegarSpoon, kSesameOilSpoon, kSeedsSpoon}, false, {}, {881, 205}, {890, 340}, 0.4f},
        {{kStirrer}, false, {}, {885, 335}, {605, 365}, 1},
        // The fried rice's hints at these values: on the road only a tool caught on its way in
        // (the stirrer, the cabbage, the onion) meets one.
        {{kStirring}, true, {590, 470}, {900, 340}, {535, 465}, 1.1f},
        {{kPanCleared}, false, {}, {900, 340}, {535, 465}, 1.1f},
        {{kCabbageTip}, true, {520, 320}, {930, 345}, {530, 330}, 1.1f},
        {{kOnionTip}, false, {}, {470, 145}, {405, 145}, 0.6f},
        {{kOnionIn}, false, {}, {450, 300}, {390, 300}, 0.6f},
    };
    return playHint(kHints, step, dummy1_1_3, At::Cutting);
}

bool FriedSalad::carrying(int cameFor, int step) const {
    using F = FriedSalad;
    static const Pick<F> kPicks[] = {
        {kChilliOil, kChilliOilPour},
        {kVinegarSpoon, kVinegarDip},
        {kSesameOilSpoon, kSesameOilDip},
        {kSeedsSpoon, kSeedsDip},
        {kMandarin, kMandarinTip},
        {kSoySauce, kSoySaucePour},
        {kSugar, kSugarShake},
        {kCilantro, kCilantroTip},
        {kStirrer, kStirring, &F::pan},
        {kCabbage, kCabbageTip},
        {kCarrot, kCarrotTip},
        {kOnion, kOnionTip},
        {kRedCabbage, kRedCabbageTip},
        {kSpice, kSpiceShake},
        {kMandarinAgain, kMandarinAgainTip},
        {kCilantroAgain, kCilantroAgainTip},
        {kDressing, kDressingTip},
        {kMixingTool, kMixing, &F::useTool1},
    };
    return Carrying(*this, kPicks, cameFor, step);
}
