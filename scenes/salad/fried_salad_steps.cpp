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

}  // namespace

// The used container leaves, the next one comes in beside the pan; the spoon
// goes out with the old one and, but for the last swap, comes back for the next.
void FriedSalad::spoonSwap(Node* out, Node* outFront, Node* in, Node* inFront, bool spoonBack) {
    const Vec2 away = CutPoint(kOffstageX, 320), spoonAway = CutPoint(kOffstageX, kSpoonOffY);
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
    place(bowl, CutPoint(kOffstageX, 320));
    place(front, CutPoint(kOffstageX, 320));
    run(bowl, {DelayTime::create(wait), MoveTo::create(kBowlSlide, CutPoint(950, 320))});
    // Touch comes back with the front, so a bowl caught on its way and tipped
    // at once does not give it back during the tip.
    std::vector<Action*> slide{DelayTime::create(wait), MoveTo::create(kBowlSlide, CutPoint(950, 320))};
    if (touchOnAfter) slide.push_back(TouchOn());
    ArriveThen(front, slide, {hintOnArrival()});
}

void FriedSalad::CompleteedTask() {
    auto off = [this](float y) { return CutPoint(kOffstageX, y); };
    switch (stepIndex) {
        // --- the dressing
        case 4:  // chilli oil in: its container tips away; rice vinegar and the spoon
            if (souceSoyDhar1Chilli) souceSoyDhar1Chilli->setVisible(false);
            TouchEnable(false);
            run(chuiliOilBowl, {RotateBy::create(0.1f, 70), MoveTo::create(kSwapOut, off(320))});
            spoonSwap(nullptr, nullptr, riceVinegarBowl, riceVinegarBowlFront, true);
            break;
        case 7:  // rice vinegar in: sesame oil
            spoonSwap(riceVinegarBowl, riceVinegarBowlFront, sesameOilBowl, sesameOilBowlFront, true);
            break;
        case 10:  // sesame oil in: the seeds
            spoonSwap(sesameOilBowl, sesameOilBowlFront, toastedSesameSeedsBowl, toastedSesameSeedsBowlFront, true);
            break;
        case 13:  // the seeds are in: the spoon is done; the mandarin
            spoonSwap(toastedSesameSeedsBowl, toastedSesameSeedsBowlFront, mandarinOrangeBowl, mandarinOrangeBowlFront, false);
            break;

        case 15:  // mandarin in: the soy sauce
            TouchEnable(false);
            for (Node* n : {mandarinOrangeBowl, mandarinOrangeBowlFront})
                run(n, {RotateBy::create(0.15f, 55), MoveTo::create(0.5f, off(500))});
            place(newNoodlesSoySouce, off(320));
            ArriveThen(newNoodlesSoySouce, {DelayTime::create(0.95f), MoveTo::create(0.75f, CutPoint(950, 320)), TouchOn()},
                       {hintOnArrival()});
            break;

        case 17:  // soy sauce in: the sugar (the bottle leaves in its own pour)
            place(bottleSuger, off(320));
            TouchEnable(false);
            ArriveThen(bottleSuger, {MoveTo::create(1, CutPoint(900, 320)), TouchOn()}, {hintOnArrival()});
            break;

        case 19:  // sugar in: the cilantro
            TouchEnable(false);
            run(bottleSuger, {RotateBy::create(0.15f, 120), MoveTo::create(1, off(320))});
            place(choppedCilantroBowl, off(320));
            place(choppedCilantroBowlFront, off(320));
            run(choppedCilantroBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320))});
            ArriveThen(choppedCilantroBowlFront, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320)), TouchOn()},
                       {hintOnArrival()});
            break;

        case 21:  // cilantro in: the stirrer
            TouchEnable(false);
            if (burgerScreen3Stir) burgerScreen3Stir->stopAllActions();
            place(burgerScreen3Stir, off(320));
            ArriveThen(burgerScreen3Stir, {DelayTime::create(0.8f), MoveTo::create(1, CutPoint(950, 340))},
                       {TouchOn(), hintOnArrival()});
            break;

        case 22:  // stirred: the first cover
            stepIndex = 23;
            HoldTool(nullptr);  // the stirrer follows the finger no more
            stop({riceVinegarSoup, sesameOilSoup, toastedSesameSeedsSoup, choppedPan, soySouceSoup, whiteSoup,
                  choppedCilantroSoup, chuiliOilSoup});
            Ads_LoadingCall();
            break;

        // --- the salad
        case 24:  // the pan is empty again: the cabbage
            place(dummy1_1_3, CutPoint(555, 470));
            place(pan, CutPoint(568, 320));
            stepIndex = 25;
            bringBowlPair(cabbageCuttingBowl, cabbageCuttingBowlFront, 0.55f, false);
            break;
        case 27:
            stepIndex = 28;
            bringBowlPair(carrotBowl, carrotBowlFront, 0.55f, false);
            break;
        case 30:
            stepIndex = 31;
            bringBowlPair(saladOnionBowl, saladOnionBowlFront, 0.95f, false);
            break;
        case 33:
            TouchEnable(false);
            stepIndex = 34;
            bringBowlPair(redCabbegeBowl, redCabbegeBowlFront, 0.95f, true);
            break;

        case 36:  // red cabbage in: the spice
            TouchEnable(false);
            stepIndex = 37;
            place(pastaBowlChatMasala1, off(320));
            ArriveThen(pastaBowlChatMasala1, {DelayTime::create(0.5f), MoveTo::create(1, CutPoint(885, 320)), TouchOn()},
                       {hintOnArrival()});
            break;

        case 39:  // spice in: the mandarin again, refilled
            TouchEnable(false);
            stepIndex = 40;
            for (Node* n : {mandarinOrangeBowl, mandarinOrangeBowlFront}) {
                if (!n) continue;
                n->stopAllActions();
                n->setPosition(off(320));
            }
            if (mandarinOrange) {
                mandarinOrange->stopAllActions();
                mandarinOrange->setScale(1.85f);
                mandarinOrange->setPosition(228, 131);
            }
            run(mandarinOrangeBowl, {MoveTo::create(kBowlSlide, CutPoint(950, 320))});
            ArriveThen(mandarinOrangeBowlFront, {MoveTo::create(kBowlSlide, CutPoint(950, 320)), TouchOn()}, {hintOnArrival()});
            break;

        case 42:  // mandarin in: the cilantro again, refilled
            TouchEnable(false);
            for (Node* n : {mandarinOrangeBowl, mandarinOrangeBowlFront})
                run(n, {RotateBy::create(0.15f, 55), MoveTo::create(0.5f, off(500))});
            for (Node* n : {choppedCilantroBowl, choppedCilantroBowlFront}) {
                if (!n) continue;
                n->stopAllActions();
                n->setPosition(off(320));
            }
            if (choppedCilantro) {
                choppedCilantro->stopAllActions();
                choppedCilantro->setTexture("chopped_cilantro.png");
                choppedCilantro->setScale(2);
                choppedCilantro->setVisible(true);
            }
            ArriveThen(choppedCilantroBowl, {DelayTime::create(0.7f), MoveTo::create(kBowlSlide, CutPoint(950, 320)), TouchOn()},
                       {hintOnArrival()});
            run(choppedCilantroBowlFront, {DelayTime::create(0.7f), MoveTo::create(kBowlSlide, CutPoint(950, 320))});
            break;

        case 44:  // cilantro in: the dressing, in the rice vinegar bowl
            TouchEnable(false);
            stepIndex = 45;
            if (riceVinegar) {
                riceVinegar->setTexture("Salad_MixMasalo.png");
                riceVinegar->setVisible(true);
            }
            for (Node* n : {riceVinegarBowl, riceVinegarBowlFront}) {
                if (!n) continue;
                n->stopAllActions();
                n->setPosition(off(320));
            }
            run(riceVinegarBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320))});
            ArriveThen(riceVinegarBowlFront, {DelayTime::create(1), MoveTo::create(1, CutPoint(900, 320)), TouchOn()},
                       {hintOnArrival()});
            break;

        case 47:  // dressing in: the mixing tool
            TouchEnable(false);
            stepIndex = 48;
            if (useTool1) useTool1->stopAllActions();
            place(useTool1, off(320));
            ArriveThen(useTool1, {MoveTo::create(0.8f, CutPoint(915, 395)), TouchOn()}, {hintOnArrival()});
            break;

        case 49:  // mixed: the second cover, with the dish under it
            stop({cabbagePan, carrotPan, onionPan, redCabbegePan, soupPepper, choppedCilantroSoup_2, choppedPan_2, salad5});
            unschedule("mixDone");
            if (cabbagePan) cabbagePan->setOpacity(255);
            if (useTool1) useTool1->stopAllActions();
            // The tool's call falls due with the cover's own; whichever comes first takes it down.
            run(useTool1 ? static_cast<Node*>(useTool1) : this,
                {MoveTo::create(1, off(395)), TouchOn(), DelayTime::create(3), Call([this] {
                     if (isLoadingShown) Ads_LoadingCall();
                 }),
                 Call([this] { CallPartical(CutPoint(645, 480), "explosion_0.plist"); })});
            stepIndex = 50;
            Ads_LoadingCall();
            break;

        default:
            break;
    }
}

// --- the introduction: present, clear, start

void FriedSalad::CallAllItem() {
    const std::vector<IntroItem> items = {
        {{cabbageCuttingBowl, cabbageCuttingBowlFront}, 0.7f, CutPoint(308, 520), CutPoint(-500, 520), 0.3f},
        {{carrotBowl, carrotBowlFront}, 0.7f, CutPoint(568, 520), CutPoint(-500, 520), 0.3f},
        {{saladOnionBowl, saladOnionBowlFront}, 1.2f, CutPoint(828, 520), CutPoint(-500, 520), 0.9f},
        {{oil}, 1.9f, CutPoint(1030, 485), CutPoint(-500, 485), 1.2f},
        {{redCabbegeBowl, redCabbegeBowlFront}, 0.7f, CutPoint(308, 360), CutPoint(-500, 260), 0.3f},
        {{mandarinOrangeBowl, mandarinOrangeBowlFront}, 1.2f, CutPoint(568, 360), CutPoint(-500, 260), 0.7f},
        {{choppedCilantroBowl, choppedCilantroBowlFront}, 1.9f, CutPoint(828, 360), CutPoint(-500, 260), 1.1f},
    };
    const std::vector<IntroItem> slow = {  // the bottom shelf leaves more slowly
        {{riceVinegarBowl, riceVinegarBowlFront}, 1.2f, CutPoint(308, 200), CutPoint(-500, 200), 1.2f},
        {{chuiliOilBowl, chuiliOilBowlFront}, 1.2f, CutPoint(568, 200), CutPoint(-500, 200), 1.2f},
        {{sesameOilBowl, sesameOilBowlFront}, 1.2f, CutPoint(828, 200), CutPoint(-500, 200), 1.2f},
    };
    if (introduce({{items, 1.5f}, {slow, 2.5f}})) return;
    // step 1: the pan and the chilli oil
    stepIndex = 1;
    run(pan, {MoveTo::create(1, CutPoint(568, 320))});
    place(dummy1_1_3, CutPoint(609, 479));
    place(spoon1, CutPoint(kOffstageX, kSpoonOffY));
    show(chuiliOil, false);
    if (chuiliOilBowl) {
        chuiliOilBowl->setScale(scaleMin);
        chuiliOilBowl->setTexture("ketchup1.png");
    }
    place(chuiliOilBowl, CutPoint(float(offscreenShiftX) + 1600, 320));
    place(chuiliOilBowlFront, CutPoint(float(offscreenShiftX) + 1600, 320));
    ArriveThen(chuiliOilBowl, {DelayTime::create(1), MoveTo::create(1, CutPoint(950, 320))},
               {hintOnArrival()});
}

// --- the loading covers

void FriedSalad::Ads_LoadingCall() {
    coverCall(
        23, 50,
        [this] {
            place(showmainDish, CutPoint(578, 325));
            place(pan, CutPoint(50000, 325));
            show(finalSaladDish_2);
        },
        [this] {
            stepIndex = 24;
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

void FriedSalad::InstructionCall() { eatPopup(50, 100); }

// --- the tutorial hand

void FriedSalad::HandMoveCall() { hintAt(stepIndex); }

bool FriedSalad::hintAt(int step) {
    static const Hint kHints[] = {
        {{1, 2, 5, 6, 8, 9, 11, 12, 13, 15, 17, 19, 25, 28, 31, 34, 37, 40, 42, 45, 48}, true, {555, 470}, {845, 325}, {590, 445}, 1},
        {{4, 7, 10}, false, {}, {881, 205}, {890, 340}, 0.4f},
        {{21}, false, {}, {885, 335}, {605, 365}, 1},
        {{22}, true, {590, 470}, {900, 340}, {535, 465}, 1.1f},
        {{24}, false, {}, {900, 340}, {535, 465}, 1.1f},
        {{26}, true, {520, 320}, {930, 345}, {530, 330}, 1.1f},
        {{32}, false, {}, {470, 145}, {405, 145}, 0.6f},
        {{33}, false, {}, {450, 300}, {390, 300}, 0.6f},
    };
    return playHint(kHints, step, dummy1_1_3, At::Cutting);
}

bool FriedSalad::carrying(int cameFor, int step) const {
    using F = FriedSalad;
    static const Pick<F> kPicks[] = {
        {1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22, &F::pan}, {25, 26},
        {28, 29}, {31, 32}, {34, 35}, {37, 38}, {40, 41}, {42, 43}, {45, 46}, {48, 49, &F::useTool1},
    };
    return Carrying(*this, kPicks, cameFor, step);
}
