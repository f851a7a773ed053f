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
const Egg kCracks[3] = {
    {{867, 318}, "Egg_Bowal_2.png", "Egg_Animation_0_1.png"},
    {{903, 347}, "Egg_Bowal_3.png", "Egg_Animation_0_2.png"},
    {{927, 325}, nullptr, "Egg_Animation_1.png"},
};

// One knife stroke: step, the knife's tag before and after, cut and rest points.
using F = FriedRice;
struct Stroke { int step, tag, after; Vec2 cut, rest; };
const Stroke kStrokes[] = {
    {F::kCutMeat, 1, 2, {591, 180}, {585, 379}},     {F::kCutMeat, 2, 3, {560, 166}, {546, 371}},
    {F::kCutMeat, 3, 4, {591, 180}, {492, 367}},     {F::kCutMeat, 4, 5, {542, 220}, {448, 337}},
    {F::kCutMeat, 5, 6, {474, 200}, {428, 335}},     {F::kCutMeat, 6, 7, {448, 200}, {300, 350}},
    {F::kCutStrips, 1, 2, {569, 172}, {550, 457}},   {F::kCutStrips, 2, 3, {512, 148}, {514, 423}},
    {F::kCutStrips, 3, 4, {490, 152}, {320, 350}},
    {F::kCutOnion, 1, 2, {727, 230}, {660, 373}},    {F::kCutOnion, 2, 3, {683, 218}, {655, 367}},
    {F::kCutOnion, 3, 4, {683, 222}, {629, 357}},    {F::kCutOnion, 4, 5, {665, 236}, {617, 359}},
    {F::kCutOnion, 5, 6, {671, 256}, {605, 367}},    {F::kCutOnion, 6, 7, {627, 260}, {570, 369}},
    {F::kCutOnion, 7, 8, {610, 260}, {547, 380}},    {F::kCutOnion, 8, 9, {540, 248}, {512, 375}},
    {F::kCutOnion, 9, 10, {510, 254}, {486, 385}},   {F::kCutOnion, 10, 11, {460, 276}, {470, 390}},
    {F::kCutOnion, 11, 12, {484, 268}, {420, 390}},  {F::kCutOnion, 12, 13, {392, 268}, {400, 460}},
    {F::kCutOmelette, 1, 2, {585, 242}, {546, 373}}, {F::kCutOmelette, 2, 3, {536, 250}, {478, 357}},
    {F::kCutOmelette, 3, 4, {486, 254}, {366, 385}},
};

}  // namespace

void FriedRice::TouchOnSprite() {
    if (isLoadingShown) return;               // nothing under a loading cover answers, the drop-down included
    if (HandleMenuTap(touchPoint)) return;  // rows 1 to 5, at every other time
    if (HitShown(btNextScreen)) {
        btNextScreen->setVisible(false);
        Audio::get().stopAllEffects();
        CallSound(kButtonSound);
        CallAllItem();
        return;
    }
    const int step = stepIndex;
    if (tapEggsAndSpices(step) || tapStoveAndPan(step) || tapRiceAndBoard(step) || tapStirFry(step)) return;
    if (step == kEaten && Hit(btEatAgain)) return eatAgain();
    if (step == kEating && Hit(finalDishRice_2)) return eatingBite();
}

// The tool (and the front drawn with it) taken for its drag at step `carry`.
void FriedRice::pickTool(int carry, Node* tool, Node* partner, bool stopEffects) {
    if (stopEffects) Audio::get().stopAllEffects();
    CallSound(kToolPickUp);
    stepIndex = carry;
    TakeTool(tool, partner);
}

// The eggs, the whisk and the two shakers.
bool FriedRice::tapEggsAndSpices(int step) {
    // The eggs are cracked only in their own step, not while they are presented.
    if (step == kEggs && HitShown(eggBowal1Bowl) && eggBowal1Bowl->getTag() >= 1 && eggBowal1Bowl->getTag() <= 3) {
        crackEgg();
        return true;
    }
    struct Shown { Step at, carry; Sprite* FriedRice::*tool; };
    static const Shown kTools[] = {
        {kWhisk, kBeating, &FriedRice::burgerScreen3Stir},
        {kSalt, kSaltShake, &FriedRice::salt},
        {kGaramMasala, kGaramMasalaShake, &FriedRice::pastaBowlChatMasala1},
        {kWhiskAgain, kBeatingAgain, &FriedRice::burgerScreen3Stir},
    };
    for (const Shown& t : kTools) {
        if (step != t.at || !HitShown(this->*t.tool)) continue;
        if (step == kWhiskAgain) {
            if (manchurianFlourBowl1) manchurianFlourBowl1->setTag(1);
            burgerScreen3Stir->setTag(1);
        }
        pickTool(t.carry, this->*t.tool, nullptr, true);
        return true;
    }
    return false;
}

// The stove's knob and its close-up, the oil and the mixing bowl over the pan.
bool FriedRice::tapStoveAndPan(int step) {
    if ((step == kStoveKnob || step == kStoveKnobAgain) && hit(springStoveBT1, stoveTouchLocation)) {
        CallSound("next.mp3");
        if (step == kStoveKnobAgain && springStoveBT1) springStoveBT1->setTag(1);
        stepIndex = step == kStoveKnob ? kKnobCloseUp : kKnobCloseUpAgain;
        ButtonAnimation2();
        HandMoveCall();
        return true;
    }
    if ((step == kKnobCloseUp || step == kKnobCloseUpAgain) && Hit(springStoveBT1_2)) {
        turnKnob(step == kKnobCloseUp ? kPanAndOil : kOilAgain);
        return true;
    }
    if ((step == kPanAndOil || step == kOilAgain) && oil && oil->getTag() == 1 && Hit(oil)) {
        if (dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(575, 450));
        oil->setTag(2);
        pickTool(step == kPanAndOil ? kOilPour : kOilPourAgain, oil, nullptr, false);
        setZ(oil, 1);
        return true;
    }
    if (step == kPanAndOil && Hit(manchurianFlourBowl1)) {
        pickTool(kEggMixturePour, manchurianFlourBowl1, manchurianFlourBowl2, false);
        setZ(manchurianFlourBowl1, 1);
        setZ(manchurianFlourBowl2, 1);
        return true;
    }
    return false;
}

// The spatula on the omelette, the water cup, the rice bowl, the spatula for the rice, the knife.
bool FriedRice::tapRiceAndBoard(int step) {
    if (step == kOmeletteSpatula && Hit(useTool1)) spatulaTap();
    else if (step == kWaterCup && Hit(cup2_0)) pickTool(kWaterPour, cup2_0, cup2_1, false);
    else if (step == kRiceBowl && Hit(boilRiceBowl)) pickTool(kRiceTip, boilRiceBowl, boilRiceBowlFront, false);
    else if (step == kRiceSpatula && Hit(useTool1)) pickTool(kRiceMixing, useTool1, nullptr, false);
    else if (step >= kCutMeat && step <= kCutOmelette && Hit(cuttingKnif1)) knifeTap();
    else return false;
    return true;
}

// The second phase's bowls, the soy sauce and the spatula: each raised in z.
bool FriedRice::tapStirFry(int step) {
    // Each bowl raises itself and the flying piece.
    using F = FriedRice;
    struct BowlPick { Step at, carry; Sprite* F::*hitOn; Sprite* F::*bowl; Sprite* F::*front; int pieceZ; };
    static const BowlPick kBowls[] = {
        {kMeat, kMeatTip, &F::meatBowalBowlFront, &F::meatBowalBowl, &F::meatBowalBowlFront, 1},
        {kVegetables, kVegetablesTip, &F::carrotPeaCornBowl, &F::carrotPeaCornBowl, &F::carrotPeaCornBowlFront, 2},
        {kOmelettePieces, kOmelettePiecesTip, &F::eggBowal1Bowl, &F::eggBowal1Bowl, &F::eggBowal1BowlFront, 3},
        {kOnion, kOnionTip, &F::soupBowlOnionBowl, &F::soupBowlOnionBowl, &F::soupBowlOnionBowlFront, 4},
        {kCilantro, kCilantroTip, &F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3Bowl,
         &F::burgerScreen7IconItem3BowlFront, 5},
        {kRestOfRice, kRestOfRiceTip, &F::boilRiceBowl, &F::boilRiceBowl, &F::boilRiceBowlFront, 3},
    };
    for (const BowlPick& b : kBowls) {
        if (step != b.at || !Hit(this->*b.hitOn)) continue;
        pickTool(b.carry, this->*b.bowl, this->*b.front, false);
        if (step == kRestOfRice && dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(575, 450));
        setZ(this->*b.bowl, 1);
        setZ(this->*b.front, 1);
        setZ(choppedCilantroSoup_2, b.pieceZ);
        return true;
    }
    if (step == kSoySauce && Hit(newNoodlesSoySouce)) {
        pickTool(kSoySaucePour, newNoodlesSoySouce, nullptr, false);
        setZ(newNoodlesSoySouce, 1);
        return true;
    }
    if ((step == kSpatula || step == kLastSpatula) && Hit(useTool1)) {
        pickTool(step == kSpatula ? kMixing : kLastMixing, useTool1, nullptr, false);
        if (dummy1_1_2) dummy1_1_2->setPosition(DecorPoint(520, 320));
        useTool1->setTag(1);
        if (step == kLastSpatula && riceOnion) {
            riceOnion->setTexture("mix_7.png");
            riceOnion->setOpacity(0);
        }
        if (boilRice2) boilRice2->setTexture("mix_1.png");
        setZ(useTool1, 1);
        return true;
    }
    return false;
}

// --- the eggs

void FriedRice::crackEgg() {
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    handOff();
    TouchEnable(false);
    const int tag = eggBowal1Bowl->getTag();
    const Egg& e = kCracks[tag - 1];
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
    stepIndex = kEggs;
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
            ArriveThen(useTool1, {DelayTime::create(0.5f), FlipX::create(true),
                                  MoveTo::create(0.3f, DecorPoint(325, 405))},
                       {Call([this] { HandMoveCall(); })});
            break;
        case 2:
            run(useTool1, {DelayTime::create(0.3f), MoveTo::create(0.2f, DecorPoint(365, 405))});
            if (omletFried1) omletFried1->setTexture("omlet_fried_6.png");
            TouchEnable(false);
            run(useTool1, {DelayTime::create(0.5f), TouchOn(), Call([this] { HandMoveCall(); })});
            useTool1->setTag(3);
            break;
        case 3:
            run(useTool1, {DelayTime::create(0.5f), MoveTo::create(1, DecorPoint(kParkLeftX, 405))});
            stepIndex = kOmeletteDone;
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
        if (tag == 1) setZ(boardRow().front(), 1);
        TouchEnable(false);
        cuttingKnif1->stopAllActions();  // a knife still on its way to the strips strokes from where it is
        run(cuttingKnif1, {MoveTo::create(0.6f, DecorPoint(st.cut.x, st.cut.y)), MoveTo::create(0.45f, DecorPoint(st.rest.x, st.rest.y)), TouchOn(),
                           Call([this] { Zorder_Meat(); })});
        return;
    }
}

// The row on the board in cutting order (the strips are cut from the fourth to the first).
std::vector<Sprite*> FriedRice::boardRow() const {
    switch (stepIndex) {
        case kCutMeat: return {meatPices.begin() + 1, meatPices.end()};
        case kCutStrips: return {meatCut[4], meatCut[3], meatCut[2], meatCut[1]};
        case kCutOnion: return {onionRice.begin() + 1, onionRice.end()};
        case kCutOmelette: return {omletTukda.begin() + 1, omletTukda.end()};
        default: return {};
    }
}

void FriedRice::Zorder_Meat() {
    if (stepIndex < kCutMeat || stepIndex > kCutOmelette || !cuttingKnif1) return;
    const std::vector<Sprite*> row = boardRow();
    const int last = int(row.size());
    auto cut = [&](int t) {  // lift piece t, push the ones already cut 4 points right
        setZ(row[size_t(t - 1)], 1);
        for (int k = t - 1; k >= 1; --k)
            if (Sprite* s = row[size_t(k - 1)]) s->setPositionX(s->getPositionX() + 4);
    };
    const int t = cuttingKnif1->getTag();
    const bool slowEnd = stepIndex == kCutMeat || stepIndex == kCutStrips;  // the meat and strips end a second later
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
    boardRowDone();
}

// The row is cut: the meat turns into strips, each later row makes way for the
// next, and after the omelette the stove comes back.
void FriedRice::boardRowDone() {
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
    switch (stepIndex) {
        case kCutMeat:
            stepIndex = kCutStrips;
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
        case kCutStrips:
        case kCutOnion:  // the strips make way for the onion, the onion for the omelette
            stepIndex = stepIndex == kCutStrips ? kCutOnion : kCutOmelette;
            cuttingKnif1->setTag(1);
            flash();
            if (stepIndex == kCutOnion)
                swapRows({meatCut.begin() + 1, meatCut.end()}, {onionRice.rbegin(), onionRice.rend() - 1});
            else
                swapRows({onionRice.rbegin(), onionRice.rend() - 1}, {omletTukda.rbegin(), omletTukda.rend() - 1});
            cuttingKnif1->setPosition(DecorPoint(709, 385));
            break;
        case kCutOmelette:  // the board is cleared; the stove comes back
            stepIndex = kStoveKnobAgain;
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
            ArriveThen(springStove, {MoveTo::create(1, DecorPoint(518, 300)), DelayTime::create(2.2f)},
                       {Call([this] { HandMoveCall(); })});
            break;
        default:
            break;
    }
}

// --- eating

void FriedRice::eatingBite() {
    if (biteDish({1, 2, 3, 4, 6, 7, 9, 10}, kEaten) && eat[1]) eat[1]->setTag(3);
}

void FriedRice::eatAgain() {
    eatDishAgain(kEating, 850);
}
