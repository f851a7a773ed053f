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
    const Vec2 p = touchPoint;
    if (isLoadingShown) return;      // nothing under a loading cover answers, the drop-down included
    if (HandleMenuTap(p)) return;  // settings, like, share, back, music: at every other time
    auto& audio = Audio::get();
    const int step = stepIndex;
    // The tool taken, and the front drawn with it (if any).
    auto pick = [&](int next, std::array<Node*, 2> carried, const char* sound) {
        audio.stopAllEffects();
        CallSound(sound);
        stepIndex = next;
        TakeTool(carried[0], carried[1]);
    };

    if (visible(btNextScreen) && hit(btNextScreen, p)) {
        btNextScreen->setVisible(false);
        audio.stopAllEffects();
        CallSound(kButtonSound);
        CallAllItem();
        return;
    }
    if (step == 1 && visible(chuiliOilBowl) && hit(chuiliOilBowl, p)) {
        if (spoon1) spoon1->setTag(1);
        return pick(2, {chuiliOilBowl}, kButtonSound);
    }
    if ((step == 4 || step == 7 || step == 10) && visible(chuiliOilBowl) && hit(spoon1, p)) {
        spoon1->setTag(1);
        return pick(step + 1, {spoon1}, kButtonSound);
    }
    if (step == 13 && visible(mandarinOrangeBowl) && hit(mandarinOrangeBowl, p))
        return pick(14, {mandarinOrangeBowl, mandarinOrangeBowlFront}, kButtonSound);
    if (step == 15 && visible(newNoodlesSoySouce) && hit(newNoodlesSoySouce, p))
        return pick(16, {newNoodlesSoySouce}, kButtonSound);
    if (step == 17 && visible(bottleSuger) && hit(bottleSuger, p)) return pick(18, {bottleSuger}, kToolPickUp);
    if (step == 19 && hit(choppedCilantroBowl, p)) {
        setZ(choppedCilantroBowl, 1);
        setZ(choppedCilantroBowlFront, 1);
        setZ(choppedCilantroSoup_3, 5);
        stepIndex = 20;
        TakeTool(choppedCilantroBowl, choppedCilantroBowlFront);
        CallSound(kToolPickUp);
        return;
    }
    if (step == 21 && visible(burgerScreen3Stir) && hit(burgerScreen3Stir, p)) {
        if (pan) pan->setTag(1);
        burgerScreen3Stir->setTag(1);
        if (dummy1_1_3) dummy1_1_3->setPosition(CutPoint(520, 320));
        return pick(22, {burgerScreen3Stir}, kToolPickUp);
    }

    // The salad's bowls, each in its step.
    using F = FriedSalad;
    struct BowlPick { int step; Sprite* F::*bowl; Sprite* F::*front; };
    static const BowlPick kBowls[] = {
        {25, &F::cabbageCuttingBowl, &F::cabbageCuttingBowlFront}, {28, &F::carrotBowl, &F::carrotBowlFront},
        {31, &F::saladOnionBowl, &F::saladOnionBowlFront},         {34, &F::redCabbegeBowl, &F::redCabbegeBowlFront},
        {37, &F::pastaBowlChatMasala1, nullptr},                   {40, &F::mandarinOrangeBowl, &F::mandarinOrangeBowlFront},
        {42, &F::choppedCilantroBowl, &F::choppedCilantroBowlFront}, {45, &F::riceVinegarBowl, &F::riceVinegarBowlFront},
    };
    for (const BowlPick& b : kBowls) {
        if (step != b.step || !visible(this->*b.bowl) || !hit(this->*b.bowl, p)) continue;
        pick(step + 1, {this->*b.bowl, b.front ? this->*b.front : nullptr}, kButtonSound);
        return;
    }
    if (step == 48 && hit(useTool1, p)) {
        if (dummy1_1_3) dummy1_1_3->setPosition(CutPoint(530, 320));
        useTool1->setTag(1);
        stepIndex = 49;
        TakeTool(useTool1);
        CallSound(kToolPickUp);
        return;
    }
    // The stove knob's close-up is built with the kitchen but never opened in
    // this scene, so its knob takes no tap: hidden over the middle of the pan,
    // it would take the mandarin's touches.
    if (step == 15 && hit(pan, p)) {
        CallSound(kToolPickUp);
        stepIndex = 16;
        TakeTool(newNoodlesSoySouce);
        // The pan stays where it is in z: raised, it would hide every bowl tipped over it later.
        setZ(manchurianFlourBowl2, 1);
        return;
    }
    if (step == 51 && hit(btEatAgain, p)) return eatAgain();
    if (step == 50 && hit(finalSaladDish_2, p)) return eatingBite();
}

// --- eating

void FriedSalad::eatingBite() {
    biteDish({1, 2, 3, 4, 5, 6, 7, 9, 10}, 51);
}

void FriedSalad::eatAgain() {
    eatDishAgain(50, 750);
}
