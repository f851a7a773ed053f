// FriedRice taps: the ordered tap chain, the eggs, the spatula on the
// omelette, the knife and its board, and eating the dish.
#include <array>
#include <string>
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/friedrice/fried_rice.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;

namespace {

using recipe::kToolPickUp;

// The three eggs: where each starts, the egg bowl after it, the bowl's picture.
struct Egg { Vec2 start; const char* eggBowl; const char* inMixingBowl; };
const Egg kEggs[3] = {
    {{867, 318}, "Egg_Bowal_2.png", "Egg_Animation_0_1.png"},
    {{903, 347}, "Egg_Bowal_3.png", "Egg_Animation_0_2.png"},
    {{927, 325}, nullptr, "Egg_Animation_1.png"},
};

// One knife stroke: step, the knife's tag before and after, cut and rest points.
struct Stroke { int step, tag, after; Vec2 cut, rest; };
const Stroke kStrokes[] = {
    {28, 1, 2, {591, 180}, {585, 379}}, {28, 2, 3, {560, 166}, {546, 371}}, {28, 3, 4, {591, 180}, {492, 367}},
    {28, 4, 5, {542, 220}, {448, 337}}, {28, 5, 6, {474, 200}, {428, 335}}, {28, 6, 7, {448, 200}, {300, 350}},
    {29, 1, 2, {569, 172}, {550, 457}}, {29, 2, 3, {512, 148}, {514, 423}}, {29, 3, 4, {490, 152}, {320, 350}},
    {30, 1, 2, {727, 230}, {660, 373}}, {30, 2, 3, {683, 218}, {655, 367}}, {30, 3, 4, {683, 222}, {629, 357}},
    {30, 4, 5, {665, 236}, {617, 359}}, {30, 5, 6, {671, 256}, {605, 367}}, {30, 6, 7, {627, 260}, {570, 369}},
    {30, 7, 8, {610, 260}, {547, 380}}, {30, 8, 9, {540, 248}, {512, 375}}, {30, 9, 10, {510, 254}, {486, 385}},
    {30, 10, 11, {460, 276}, {470, 390}}, {30, 11, 12, {484, 268}, {420, 390}}, {30, 12, 13, {392, 268}, {400, 460}},
    {31, 1, 2, {585, 242}, {546, 373}}, {31, 2, 3, {536, 250}, {478, 357}}, {31, 3, 4, {486, 254}, {366, 385}},
};

}  // namespace

void FriedRice::TouchOnSprite() {
    const Vec2 p = touchPoint;
    if (isLoadingShown) return;      // nothing under a loading cover answers, the drop-down included
    if (HandleMenuTap(p)) return;  // rows 1 to 5, at every other time
    auto& audio = Audio::get();
    const int step = stepIndex;
    // The tool taken, and the front drawn with it (if any).
    auto pick = [&](int next, std::array<Node*, 2> carried, bool stopEffects) {
        if (stopEffects) audio.stopAllEffects();
        CallSound(kToolPickUp);
        stepIndex = next;
        TakeTool(carried[0], carried[1]);
    };

    if (btNextScreen && btNextScreen->isVisible() && hit(btNextScreen, p)) {
        btNextScreen->setVisible(false);
        audio.stopAllEffects();
        CallSound(kButtonSound);
        CallAllItem();
        return;
    }
    // The eggs are cracked only in their own step, not while they are presented.
    if (step == 1 && eggBowal1Bowl && eggBowal1Bowl->isVisible() && eggBowal1Bowl->getTag() >= 1 &&
        eggBowal1Bowl->getTag() <= 3 && hit(eggBowal1Bowl, p)) {
        crackEgg();
        return;
    }
    if (step == 2 && hit(burgerScreen3Stir, p) && burgerScreen3Stir->isVisible()) return pick(3, {burgerScreen3Stir}, true);
    if (step == 4 && hit(salt, p) && salt->isVisible()) return pick(5, {salt}, true);
    if (step == 7 && hit(pastaBowlChatMasala1, p) && pastaBowlChatMasala1->isVisible())
        return pick(8, {pastaBowlChatMasala1}, true);
    if (step == 10 && hit(burgerScreen3Stir, p) && burgerScreen3Stir->isVisible()) {
        if (manchurianFlourBowl1) manchurianFlourBowl1->setTag(1);
        burgerScreen3Stir->setTag(1);
        return pick(11, {burgerScreen3Stir}, true);
    }
    if ((step == 13 || step == 32) && hit(springStoveBT1, stoveTouchLocation)) {
        CallSound("next.mp3");
        if (step == 32 && springStoveBT1) springStoveBT1->setTag(1);
        stepIndex = step == 13 ? 14 : 33;
        ButtonAnimation2();
        HandMoveCall();
        return;
    }
    if ((step == 14 || step == 33) && hit(springStoveBT1_2, p))
        return turnKnob(step == 14 ? 15 : 34);
    if ((step == 15 || step == 34) && oil && oil->getTag() == 1 && hit(oil, p)) {
        if (dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(575, 450));
        oil->setTag(2);
        pick(step == 15 ? 2000 : 3000, {oil}, false);
        setZ(oil, 1);
        return;
    }
    if (step == 15 && hit(manchurianFlourBowl1, p)) {
        pick(16, {manchurianFlourBowl1, manchurianFlourBowl2}, false);
        setZ(manchurianFlourBowl1, 1);
        setZ(manchurianFlourBowl2, 1);
        return;
    }
    if (step == 19 && hit(useTool1, p)) return spatulaTap();
    if (step == 22 && hit(cup2_0, p)) return pick(23, {cup2_0, cup2_1}, false);
    if (step == 24 && hit(boilRiceBowl, p)) return pick(25, {boilRiceBowl, boilRiceBowlFront}, false);
    if (step == 26 && hit(useTool1, p)) return pick(27, {useTool1}, false);
    if (step >= 28 && step <= 31 && hit(cuttingKnif1, p)) return knifeTap();

    // The second phase's bowls: each raises itself and the flying piece in z.
    using F = FriedRice;
    struct BowlPick { int step; Sprite* F::*hitOn; Sprite* F::*bowl; Sprite* F::*front; int pieceZ; };
    static const BowlPick kBowls[] = {
        {35, &F::meatBowalBowlFront, &F::meatBowalBowl, &F::meatBowalBowlFront, 1},
        {38, &F::carrotPeaCornBowl, &F::carrotPeaCornBowl, &F::carrotPeaCornBowlFront, 2},
        {44, &F::eggBowal1Bowl, &F::eggBowal1Bowl, &F::eggBowal1BowlFront, 3},
        {47, &F::soupBowlOnionBowl, &F::soupBowlOnionBowl, &F::soupBowlOnionBowlFront, 4},
        {50, &F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3BowlFront, 5},
    };
    for (const BowlPick& b : kBowls) {
        if (step != b.step || !hit(this->*b.hitOn, p)) continue;
        pick(step + 1, {this->*b.bowl, this->*b.front}, false);
        setZ(this->*b.bowl, 1);
        setZ(this->*b.front, 1);
        setZ(choppedCilantroSoup_2, b.pieceZ);
        return;
    }
    if (step == 55 && hit(newNoodlesSoySouce, p)) {
        pick(56, {newNoodlesSoySouce}, false);
        setZ(newNoodlesSoySouce, 1);
        return;
    }
    if ((step == 58 || step == 63) && hit(useTool1, p)) {
        pick(step + 1, {useTool1}, false);
        if (dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(520, 320));
        useTool1->setTag(1);
        if (step == 63 && riceOnion) {
            riceOnion->setTexture("mix_7.png");
            riceOnion->setOpacity(0);
        }
        if (boilRice2) boilRice2->setTexture("mix_1.png");
        setZ(useTool1, 1);
        return;
    }
    if (step == 60 && hit(boilRiceBowl, p)) {
        pick(61, {boilRiceBowl, boilRiceBowlFront}, false);
        if (dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(575, 450));
        setZ(boilRiceBowl, 1);
        setZ(boilRiceBowlFront, 1);
        setZ(choppedCilantroSoup_2, 3);
        return;
    }
    if (step == 66 && hit(btEatAgain, p)) return eatAgain();
    if (step == 65 && hit(finalDishRice_2, p)) return eatingBite();
}

// --- the eggs

void FriedRice::crackEgg() {
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    handOff();
    TouchEnable(false);
    const int tag = eggBowal1Bowl->getTag();
    const Egg& e = kEggs[tag - 1];
    Sprite* egg = AddSprite("Egg_1.png", DecorPoint(e.start.x, e.start.y), scaleMin, 0);
    eggBowal1Bowl->setTag(tag + 1);
    if (eggBowal1) {
        if (e.eggBowl) eggBowal1->setTexture(e.eggBowl);
        else eggBowal1->setVisible(false);
    }
    std::vector<Action*> seq{JumpTo::create(0.6f, DecorPoint(575, 420), 100, 1), PictureChange("Egg_2.png"),
                             MoveTo::create(0.15f, DecorPoint(575, 470)), PictureChange("Egg_3.png"), DelayTime::create(0.5f),
                             Hide::create()};
    // After the third egg touch stays off until the whisk has come in (CompleteedTask unlocks then).
    if (tag < 3) seq.insert(seq.end(), {TouchOn(), Call([this] { HandMoveCall(); })});
    run(egg ? static_cast<Node*>(egg) : this, seq);
    if (tag == 3) run(eggAnimation0_1, {DelayTime::create(1.25f), Call([this] { CompleteedTask(); })});
    run(eggAnimation0_1, {DelayTime::create(1.25f), Show::create(), PictureChange(e.inMixingBowl), Sound("DropItem.mp3")});
    stepIndex = 1;
}

// --- the stove knob

// The enlarged knob tapped: step `next`, touch off while both knobs turn half
// a round (1.5 s), then touch on, a praise voice and the close-up closes on the flame.
void FriedRice::turnKnob(int next) {
    recipe::pan::TurnKnobs(*this, {.litKnob = springStoveBT2, .closeUpLitKnob = springStoveBT2_2, .hand = hand,
                                   .busyStep = next}, [this] { ButtonAnimation2(); });
}

// --- the spatula on the omelette

void FriedRice::spatulaTap() {
    CallSound(kToolPickUp);
    handOff();
    switch (useTool1->getTag()) {
        case 1:
            if (omletFried1) omletFried1->setTexture("omlet_fried_5.png");
            TouchEnable(false);
            run(useTool1, {DelayTime::create(0.5f), TouchOn()});
            useTool1->setTag(2);
            run(useTool1, {DelayTime::create(0.5f), FlipX::create(true), MoveTo::create(0.3f, DecorPoint(325, 405)),
                           Call([this] { HandMoveCall(); })});
            break;
        case 2:
            run(useTool1, {DelayTime::create(0.3f), MoveTo::create(0.2f, DecorPoint(365, 405))});
            if (omletFried1) omletFried1->setTexture("omlet_fried_6.png");
            TouchEnable(false);
            run(useTool1, {DelayTime::create(0.5f), TouchOn(), Call([this] { HandMoveCall(); })});
            useTool1->setTag(3);
            break;
        case 3:
            run(useTool1, {DelayTime::create(0.5f), MoveTo::create(1, DecorPoint(-500, 405))});
            stepIndex = 20;
            if (omletFried1) omletFried1->setTexture("omlet_fried_7.png");
            TouchEnable(false);
            run(useTool1, {DelayTime::create(1.6f), Call([this] { CompleteedTask(); }), TouchOn(), DelayTime::create(0.5f),
                           Call([this] { Ads_LoadingCall(); })});
            useTool1->setTag(4);
            break;
        default:
            break;
    }
}

// --- the chopping board

void FriedRice::knifeTap() {
    CallSound(kToolPickUp);
    const int tag = cuttingKnif1->getTag();
    for (const Stroke& st : kStrokes) {
        if (st.step != stepIndex || st.tag != tag) continue;
        cuttingKnif1->setTag(st.after);
        if (tag == 1) {
            Sprite* first = stepIndex == 28 ? meatPices[1] : stepIndex == 29 ? meatCut[4] : stepIndex == 30 ? onionRice[1] : omletTukda[1];
            setZ(first, 1);
        }
        TouchEnable(false);
        cuttingKnif1->stopAllActions();  // a knife still on its way to the strips strokes from where it is
        run(cuttingKnif1, {MoveTo::create(0.6f, DecorPoint(st.cut.x, st.cut.y)), MoveTo::create(0.45f, DecorPoint(st.rest.x, st.rest.y)), TouchOn(),
                           Call([this] { Zorder_Meat(); })});
        return;
    }
}

void FriedRice::Zorder_Meat() {
    if (stepIndex < 28 || stepIndex > 31 || !cuttingKnif1) return;
    // The rows in cutting order (the strips are cut from the fourth to the first).
    std::vector<Sprite*> row;
    switch (stepIndex) {
        case 28: row.assign(meatPices.begin() + 1, meatPices.end()); break;
        case 29: row = {meatCut[4], meatCut[3], meatCut[2], meatCut[1]}; break;
        case 30: row.assign(onionRice.begin() + 1, onionRice.end()); break;
        case 31: row.assign(omletTukda.begin() + 1, omletTukda.end()); break;
    }
    const int last = int(row.size());
    auto cut = [&](int t) {  // lift piece t, push the ones already cut 4 points right
        setZ(row[size_t(t - 1)], 1);
        for (int k = t - 1; k >= 1; --k)
            if (Sprite* s = row[size_t(k - 1)]) s->setPositionX(s->getPositionX() + 4);
    };
    auto flash = [this] {
        if (!backBg) return;
        backBg->stopAllActions();
        backBg->setOpacity(255);
        run(backBg, {Show::create(), FadeOut::create(3), Hide::create()});
    };
    auto swapRows = [&](const std::vector<Sprite*>& hide, const std::vector<Sprite*>& show) {
        for (Sprite* s : hide) run(s, {DelayTime::create(0.1f), Hide::create()});
        for (Sprite* s : show) run(s, {DelayTime::create(0.1f), Show::create()});
    };
    const int t = cuttingKnif1->getTag();
    const bool slowEnd = stepIndex == 28 || stepIndex == 29;  // the meat and strips end a second later
    if (t >= 2 && t < last) {
        cut(t);
        return;
    }
    if (t == last) {
        if (slowEnd) {
            cuttingKnif1->setTag(last + 1);
            cut(t);
            run(this, {DelayTime::create(1), Call([this] { Zorder_Meat(); })});
            return;
        }
        cut(t);  // the onion and the omelette end in the same call
    } else if (!(slowEnd && t == last + 1)) {
        return;
    }

    switch (stepIndex) {
        case 28:  // the meat turns into strips
            stepIndex = 29;
            for (int n = 7; n >= 1; --n) {
                Sprite* s = meatPices[size_t(n)];
                if (!s) continue;
                s->runAction(RotateBy::create(0.3f, 90));
                run(s, {DelayTime::create(0.4f), MoveTo::create(0.3f, DecorPoint(568, 330)), Hide::create()});
            }
            for (int n = 1; n <= 4; ++n) {
                std::vector<Action*> seq{DelayTime::create(0.4f), MoveTo::create(0.3f, DecorPoint(568, 330)), Show::create()};
                if (n == 4) seq.push_back(Call([this] { CompleteedTask(); }));
                run(meatCut[size_t(n)] ? static_cast<Node*>(meatCut[size_t(n)]) : (n == 4 ? this : nullptr), seq);
            }
            break;
        case 29:  // the strips make way for the onion
            stepIndex = 30;
            cuttingKnif1->setTag(1);
            flash();
            swapRows({meatCut.begin() + 1, meatCut.end()}, {onionRice.rbegin(), onionRice.rend() - 1});
            cuttingKnif1->setPosition(DecorPoint(709, 385));
            break;
        case 30:  // the onion makes way for the omelette
            stepIndex = 31;
            cuttingKnif1->setTag(1);
            flash();
            swapRows({onionRice.rbegin(), onionRice.rend() - 1}, {omletTukda.rbegin(), omletTukda.rend() - 1});
            cuttingKnif1->setPosition(DecorPoint(709, 385));
            break;
        case 31:  // the board is cleared; the stove comes back
            stepIndex = 32;
            cuttingKnif1->setTag(1);
            flash();
            swapRows({omletTukda.rbegin(), omletTukda.rend() - 1}, {});
            run(cuttingKnif1, {DelayTime::create(0.1f), Hide::create()});
            cuttingKnif1->setPosition(DecorPoint(595, 36500));
            if (rollingBord) {
                rollingBord->setPosition(DecorPoint(595, 36500));
                rollingBord->setVisible(false);
            }
            if (springStoveBT2) springStoveBT2->setRotation(0);
            run(springStove, {MoveTo::create(1, DecorPoint(518, 300)), DelayTime::create(2.2f), Call([this] { HandMoveCall(); })});
            break;
    }
}

// --- eating

void FriedRice::eatingBite() {
    if (biteDish({1, 2, 3, 4, 6, 7, 9, 10}, 66) && eat[1]) eat[1]->setTag(3);
}

void FriedRice::eatAgain() {
    eatDishAgain(65, 850);
}
