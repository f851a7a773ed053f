// FriedSalad taps: the ordered tap chain (menu, next button, the container or
// tool the step waits for, the pan, eat again, the dish) and eating.
#include <array>
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/salad/fried_salad.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;

namespace {

using recipe::kToolPickUp;

bool visible(const Node* n) { return n && n->isVisible(); }

}  // namespace

void FriedSalad::TouchOnSprite() {
    if (isLoadingShown) return;               // nothing under a loading cover answers, the drop-down included
    if (HandleMenuTap(touchPoint)) return;  // settings, like, share, back, music: at every other time
    if (HitShown(btNextScreen)) {
        btNextScreen->setVisible(false);
        Audio::get().stopAllEffects();
        CallSound(kButtonSound);
        CallAllItem();
        return;
    }
    const int step = stepIndex;
    if (tapDressing(step) || tapSalad(step)) return;
    // The stove knob's close-up is built with the kitchen but never opened in
    // this scene, so its knob takes no tap: hidden over the middle of the pan,
    // it would take the mandarin's touches.
    if (step == kSoySauce && Hit(pan)) {
        CallSound(kToolPickUp);
        stepIndex = kSoySaucePour;
        TakeTool(newNoodlesSoySouce);
        // The pan stays where it is in z: raised, it would hide every bowl tipped over it later.
        setZ(manchurianFlourBowl2, 1);
        return;
    }
    if (step == kEaten && Hit(btEatAgain)) return eatAgain();
    if (step == kEating && Hit(finalSaladDish_2)) return eatingBite();
}

// The container or tool (and the front drawn with it) taken for its drag at step `carry`.
void FriedSalad::pickTool(int carry, Node* tool, Node* partner, const char* sound) {
    Audio::get().stopAllEffects();
    CallSound(sound);
    stepIndex = carry;
    TakeTool(tool, partner);
}

// The dressing's containers, the spoon and the stirrer.
bool FriedSalad::tapDressing(int step) {
    if (step == kChilliOil && HitShown(chuiliOilBowl)) {
        if (spoon1) spoon1->setTag(1);
        pickTool(kChilliOilPour, chuiliOilBowl, nullptr, kButtonSound);
        return true;
    }
    struct SpoonPick { Step at, carry; };
    static const SpoonPick kSpoon[] = {
        {kVinegarSpoon, kVinegarDip}, {kSesameOilSpoon, kSesameOilDip}, {kSeedsSpoon, kSeedsDip}};
    for (const SpoonPick& sp : kSpoon) {
        if (step != sp.at || !visible(chuiliOilBowl) || !Hit(spoon1)) continue;
        spoon1->setTag(1);
        pickTool(sp.carry, spoon1, nullptr, kButtonSound);
        return true;
    }
    if (step == kMandarin && HitShown(mandarinOrangeBowl))
        pickTool(kMandarinTip, mandarinOrangeBowl, mandarinOrangeBowlFront, kButtonSound);
    else if (step == kSoySauce && HitShown(newNoodlesSoySouce))
        pickTool(kSoySaucePour, newNoodlesSoySouce, nullptr, kButtonSound);
    else if (step == kSugar && HitShown(bottleSuger))
        pickTool(kSugarShake, bottleSuger, nullptr, kToolPickUp);
    else if (step == kCilantro && Hit(choppedCilantroBowl)) {
        setZ(choppedCilantroBowl, 1);
        setZ(choppedCilantroBowlFront, 1);
        setZ(choppedCilantroSoup_3, 5);
        stepIndex = kCilantroTip;
        TakeTool(choppedCilantroBowl, choppedCilantroBowlFront);
        CallSound(kToolPickUp);
    } else if (step == kStirrer && HitShown(burgerScreen3Stir)) {
        if (pan) pan->setTag(1);
        burgerScreen3Stir->setTag(1);
        if (dummy1_1_3) dummy1_1_3->setPosition(CutPoint(520, 320));
        pickTool(kStirring, burgerScreen3Stir, nullptr, kToolPickUp);
    } else {
        return false;
    }
    return true;
}

// The salad's bowls, the spice and the mixing tool.
bool FriedSalad::tapSalad(int step) {
    using F = FriedSalad;
    struct BowlPick { Step at, carry; Sprite* F::*bowl; Sprite* F::*front; };
    static const BowlPick kBowls[] = {
        {kCabbage, kCabbageTip, &F::cabbageCuttingBowl, &F::cabbageCuttingBowlFront},
        {kCarrot, kCarrotTip, &F::carrotBowl, &F::carrotBowlFront},
        {kOnion, kOnionTip, &F::saladOnionBowl, &F::saladOnionBowlFront},
        {kRedCabbage, kRedCabbageTip, &F::redCabbegeBowl, &F::redCabbegeBowlFront},
        {kSpice, kSpiceShake, &F::pastaBowlChatMasala1, nullptr},
        {kMandarinAgain, kMandarinAgainTip, &F::mandarinOrangeBowl, &F::mandarinOrangeBowlFront},
        {kCilantroAgain, kCilantroAgainTip, &F::choppedCilantroBowl, &F::choppedCilantroBowlFront},
        {kDressing, kDressingTip, &F::riceVinegarBowl, &F::riceVinegarBowlFront},
    };
    for (const BowlPick& b : kBowls) {
        if (step != b.at || !HitShown(this->*b.bowl)) continue;
        pickTool(b.carry, this->*b.bowl, b.front ? this->*b.front : nullptr, kButtonSound);
        return true;
    }
    if (step == kMixingTool && Hit(useTool1)) {
        if (dummy1_1_3) dummy1_1_3->setPosition(CutPoint(530, 320));
        useTool1->setTag(1);
        stepIndex = kMixing;
        TakeTool(useTool1);
        CallSound(kToolPickUp);
        return true;
    }
    return false;
}

// --- eating

void FriedSalad::eatingBite() {
    biteDish({1, 2, 3, 4, 5, 6, 7, 9, 10}, kEaten);
}

void FriedSalad::eatAgain() {
    eatDishAgain(kEating, 750);
}
