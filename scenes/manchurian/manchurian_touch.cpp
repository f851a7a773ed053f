// Manchurian touch: the tap handler (buttons, pick-ups, dough balls, stove,
// serving, eating) and the drag handler of every carrying and stirring step.
#include "scenes/common/pan_tools.h"
#include "scenes/manchurian/manchurian.h"
#include "scenes/manchurian/manchurian_actions.h"

using namespace manchurian;
using wok::Sprite;

namespace {

using recipe::kToolPickUp;
constexpr const char* kStir = "burger_screen3_stir.png";
constexpr const char* kStirOver = "burger_screen3_stir1.png";
constexpr int kRollTaps = 4;
constexpr float kRollTurn = 36, kRollSeconds = 0.5f;
constexpr float kFrySeconds = 15;
constexpr float kStreamStop = 3.1f;

const std::vector<std::string> kWaterStream{"water1.png", "water2.png", "water3.png"};
const std::vector<std::string> kFryOilStream{"Noodles_Oil1 copy.png", "Noodles_Oil2 copy.png"};
const std::vector<std::string> kGravyOilStream{"Noodles_Oil1.png", "Noodles_Oil2.png"};
const std::vector<std::string> kBubbles{"BurgarBuble_2.png", "BurgarBuble_1.png"};
const std::vector<std::string> kFryingBall{"Fry_Golla1.png", "Fry_Golla2.png", "Fry_Golla3.png", "Fry_Golla4.png"};

using Field = Sprite* Manchurian::*;

// The row of a table for the current step (the last that names it), or null.
template <class R, size_t N>
const R* RowFor(const R (&rows)[N], int step) {
    const R* row = nullptr;
    for (const R& r : rows)
        if (r.step == step) row = &r;
    return row;
}

// A bowl's contents pouring out: they shrink towards `to` in 3 s, then hide.
Action* Empties(float scale, Vec2 to) { return Seq({Wait(0.15f), Both({ScaleIn(3, scale), MoveIn(3, to)}), Hide()}); }

// Vegetable bowls tipped into the mixing bowl (dough phase).
struct MixVegetableRow {
    int step;
    Field back, front, contents, mix;
    bool chopped;
    float scale;
    Vec2 jumpEnd;     // dropped kind
    bool placeFirst;  // chopped kind: put at (125, 210) first
    int next;
};
const MixVegetableRow kMixVegetables[] = {
    {3, &Manchurian::carrotBowl, &Manchurian::carrotBowlFront, &Manchurian::carrotInBowl, &Manchurian::mixCarrot,
     false, 1, {210, 210}, false, 4},
    {6, &Manchurian::cabbageBowl, &Manchurian::cabbageBowlFront, &Manchurian::cabbageInBowl,
     &Manchurian::mixCabbage, false, 0.8f, {230, 210}, false, 7},
    {8, &Manchurian::greenChiliBowl, &Manchurian::greenChiliBowlFront, &Manchurian::greenChiliInBowl,
     &Manchurian::mixGreenChili, true, 1, {}, false, 9},
    {11, &Manchurian::onionBowl, &Manchurian::onionBowlFront, &Manchurian::onionInBowl, &Manchurian::mixOnion,
     true, 1.1f, {}, true, 12},
};

// Chopped vegetables into the gravy pan.
struct PanVegetableRow {
    int step;
    Field back, front, contents, mix;
    int setup;  // 0 none, 1 put at (214, 210), 2 opacity 255, scale 0, put at (206, 218)
    float scale;
    int next;
};
const PanVegetableRow kPanVegetables[] = {
    {97, &Manchurian::garlicBowl, &Manchurian::garlicBowlFront, &Manchurian::garlicInBowl, &Manchurian::mixGarlic,
     1, 0.7f, 98},
    {100, &Manchurian::onionBowl, &Manchurian::onionBowlFront, &Manchurian::onionInBowl, &Manchurian::mixOnion, 2,
     1.1f, 101},
    {103, &Manchurian::hariMirchBowl, &Manchurian::hariMirchBowlFront, &Manchurian::hariMirchInBowl,
     &Manchurian::mixHariMirch, 0, 1.1f, 104},
    {105, &Manchurian::onionBowl, &Manchurian::onionBowlFront, &Manchurian::onionInBowl,
     &Manchurian::mixGreenOnion, 0, 0.6f, 106},
};

// Sauces poured into the gravy pan.
struct SauceRow {
    int step;
    Field back, front, contents, mix;
    Vec2 streamAt, bowlAt;
    std::vector<std::string> stream;
    float scale;
    Vec2 burstAt;
    int next;
};
const SauceRow kSauces[] = {
    {108, &Manchurian::soySauceBowl, &Manchurian::soySauceBowlFront, &Manchurian::soySauceInBowl,
     &Manchurian::mixSoySauce, {580, 370}, {697, 533},
     {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.9f, {575, 370}, 109},
    {111, &Manchurian::schezwanSauceBowl, &Manchurian::schezwanSauceBowlFront, &Manchurian::schezwanSauceInBowl,
     &Manchurian::mixSchezwanSauce, {557, 483}, {647, 593},
     {"Souce_Soy_Dhar_1.png", "Souce_Soy_Dhar_2.png", "Souce_Soy_Dhar_3.png"}, 0.9f, {575, 370}, 112},
    {114, &Manchurian::schezwanSauceBowl, &Manchurian::schezwanSauceBowlFront, &Manchurian::schezwanSauceInBowl,
     &Manchurian::mixTomatoSauce, {557, 483}, {647, 593},
     {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.7f,
     {555, 390}, 115},
};

// Dough balls: the tray place of each after rolling.
const Vec2 kTrayPlace[6] = {{1067, 335}, {855, 330}, {1015, 413}, {905, 413}, {959, 300}, {955, 360}};
constexpr float kMixBowlLeft[6] = {0.78f, 0.72f, 0.65f, 0.57f, 0.49f, 0};

// Balls into the pan, two batches of three.
struct PanBallRow {
    int step, ball;
    Vec2 at;
    bool sound;
    int pulseNext;  // 0: the batch starts frying
};
const PanBallRow kPanBalls[] = {
    {56, 2, {468, 425}, false, 1}, {58, 1, {565, 390}, true, 3}, {60, 3, {660, 440}, true, 0},
    {73, 4, {468, 425}, false, 5}, {75, 5, {565, 390}, true, 6}, {77, 6, {660, 440}, true, 0},
};

// The tongs: the pick step of each fried ball, its dish target and place.
struct TongRow {
    int pick, ball;
    Vec2 dishTarget, dishPlace;
    bool last;
};
const TongRow kTongs[] = {
    {63, 1, {180, 315}, {100, 300}, false}, {66, 2, {180, 315}, {170, 295}, false},
    {69, 3, {180, 315}, {250, 290}, false}, {80, 4, {180, 315}, {100, 340}, false},
    {83, 5, {180, 315}, {170, 345}, false}, {86, 6, {180, 320}, {250, 345}, true},
};

}  // namespace

// --- taps

void Manchurian::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;
    if (HitShown(nextButton)) {
        CallSound("next.mp3");
        if (stepIndex == 0) {
            nextButton->setVisible(false);
            stepIndex = 1;
            CallAllItem();
        }
        return;
    }
    TapStep();
}

bool Manchurian::TapStep() {
    const float m = scaleMin;
    // A pick leaves the hand running: the tool in the finger conceals it, and a let-go short shows it again.
    auto pickUp = [&](Sprite* target, std::initializer_list<Sprite*> raise, int z, int next) {
        if (!HitShown(target)) return false;
        for (Sprite* s : raise) s->setLocalZOrder(z);
        CallSound(kToolPickUp);
        stepIndex = next;
        return true;
    };
    auto ballForPan = [&](Sprite* ball, bool moveTarget, int next) {
        if (!HitShown(ball)) return false;
        ball->stopAllActions();
        ball->setScale(0.65f * m);
        if (moveTarget) dropTargetSmall->setPosition(DecorPoint(568, 430));
        ball->setLocalZOrder(2);
        CallSound(kToolPickUp);
        stepIndex = next;
        return true;
    };
    auto knobHit = [&] { return stoveKnob->isVisible() && recipe::steps::hit(stoveKnob, touchInStove); };

    const int s = stepIndex;
    switch (s) {
        case 2: return pickUp(carrotBowlFront, {}, 0, 3);
        case 5: return pickUp(cabbageBowl, {}, 0, 6);
        case 10: return pickUp(onionBowl, {}, 0, 11);
        case 13:
        case 17:
            if (!HitShown(spoon)) return false;
            if (s == 17) spoon->setLocalZOrder(2);
            spoonCornFlour->setPosition(80, 80);
            spoonCornFlour->setTexture(s == 13 ? "Spoon_CornFloar.png" : "Spoon_RefiendFloar.png");
            dropTargetSmall->setPosition(DecorPoint(919, 385));
            touchProbe->setScale(0.85f * m);
            CallSound(kToolPickUp);
            stepIndex = s + 1;
            return true;
        case 21: return pickUp(spoon, {spoon}, 2, 22);
        case 23: case 27: case 31: case 35: case 39: case 43:
            if (!HitShown(doughBall((s - 23) / 4 + 1))) return false;
            TakeDoughBall((s - 23) / 4 + 1);
            return true;
        case 25: case 29: case 33: case 37: case 41: case 45:
            if (!HitShown(doughBall((s - 25) / 4 + 1))) return false;
            RollDoughBall((s - 25) / 4 + 1);
            return true;
        case 52: return pickUp(oilBottle, {oilBottle}, 2, 53);
        case 49:
            if (!knobHit()) return false;
            stepIndex = 50;
            CallSound("next.mp3");
            stove->setTexture("New_StoveOn.png");
            stoveFlame->setVisible(true);
            for (Sprite* n : {stoveCloseUp, popupDim, closeUpKnob, closeUpKnobOn}) n->setVisible(false);
            HideHand();
            FryGola();
            return true;
        case 55: return ballForPan(doughBall2, false, 56);
        case 57: return ballForPan(doughBall1, false, 58);
        case 59: return ballForPan(doughBall3, false, 60);
        case 62: case 65: case 68: case 79: case 82: case 85: return pickUp(foodTong0, {}, 0, s + 1);
        case 72: return ballForPan(doughBall4, false, 73);
        case 74: return ballForPan(doughBall5, true, 75);
        case 76: return ballForPan(doughBall6, true, 77);
        case 89:
            if (!knobHit()) return false;
            stepIndex = 90;
            CallSound("next.mp3");
            ButtonAnimation();
            HandMoveCall();
            return true;
        case 90:
            if (!HitShown(closeUpKnob)) return false;
            TurnCloseUpKnob();
            return true;
        case 92: return pickUp(oilBottle, {oilBottle}, 2, 93);
        case 96: return pickUp(garlicBowl, {garlicBowl, garlicBowlFront}, 2, 97);
        case 99: return pickUp(onionBowl, {onionBowl, onionBowlFront}, 2, 100);
        case 102: return pickUp(hariMirchBowl, {hariMirchBowl, hariMirchBowlFront}, 2, 103);
        case 104: return pickUp(onionBowl, {onionBowl, onionBowlFront}, 3, 105);
        case 107: return pickUp(soySauceBowl, {soySauceBowl, soySauceBowlFront}, 2, 108);
        case 110:
        case 113: return pickUp(schezwanSauceBowl, {schezwanSauceBowl, schezwanSauceBowlFront}, 2, s + 1);
        case 116: return pickUp(blackPepperBowl, {blackPepperBowl, blackPepperBowlFront}, 3, 117);
        case 2001: return pickUp(saltBowl, {saltBowl}, 3, 2002);
        case 118: return pickUp(saltBowl, {saltBowl}, 3, 119);
        case 121: return pickUp(waterCup, {waterCup, waterCupFront}, 2, 122);
        case 124: return pickUp(waterCup, {waterCup, waterInCup, waterCupFront}, 2, 125);
        case 127: return pickUp(spoon, {}, 0, 128);
        case 130: return pickUp(slurryBowl, {slurryBowl, slurryBowlFront}, 2, 131);
        case 133: return pickUp(spoon, {spoon}, 5001, 134);
        case 137:
            if (!Hit(eatAgainButton)) return false;
            EatAgain();
            return true;
        case 136:
            // Bites only once the dish picture is up; until then the tap may serve.
            if (captureTexture && captureTexture->isVisible() && HitShown(finalBowlFront)) {
                BiteFinalBowl();
                return true;
            }
            if (serveReady && HitShown(fryPan)) {
                Serve();
                return true;
            }
            return false;
        case 135:
            if (!HitShown(friedBallDish)) return false;
            stepIndex = 136;
            // The dish may still be sliding in: its arrival call-backs would point the hand too early.
            friedBallDish->stopAllActions();
            StopAndHide(panOil);
            HideHand();
            CallSound(kToolPickUp);
            Final_Manusuriam();
            return true;
        default:
            return false;
    }
}

void Manchurian::TakeDoughBall(int k) {
    Sprite* ball = doughBall(k);
    rollTapCount = 0;
    if (k == 1) ball->setRotation(0);
    dropTargetSmall->setPosition(DecorPoint(593, 360));
    mixBowlFront->setScale(scaleMin * kMixBowlLeft[k - 1]);
    ball->setLocalZOrder(mixBowlFront->getLocalZOrder() + 1);
    ball->setOpacity(255);
    CallSound(kToolPickUp);
    stepIndex += 1;
}

void Manchurian::RollDoughBall(int k) {
    static const char* const kRolled[kRollTaps] = {"Make_Golla1.png", "Make_Golla2.png", "Make_Golla3.png",
                                                   "Make_Golla4.png"};
    Sprite* ball = doughBall(k);
    CallSound(kToolPickUp);
    const int n = rollTapCount;
    rollTapCount = n + 1;
    TouchEnable(false);
    if (n >= 0 && n < kRollTaps) ball->setTexture(kRolled[n]);
    if (n == kRollTaps - 1) {
        dropTargetSmall->setPosition(DecorPoint(970, 350));
        stepIndex = 26 + 4 * (k - 1);
        HandMoveCall();
    }
    // Touch stays off while the ball turns: taps during the turn are lost.
    ball->runAction(Seq({TurnBy(kRollSeconds, kRollTurn), TouchOn()}));
}

void Manchurian::TurnCloseUpKnob() {
    const Vec2 burst = DecorPoint(567, 196);
    recipe::pan::TurnKnobs(*this, {.litKnob = stoveKnobOn, .closeUpLitKnob = closeUpKnobOn, .hand = tutorialHand,
                                   .busyStep = 91},
                           [this, burst] {
                               ButtonAnimation();
                               CallPartical(burst, "explosion_0.plist");
                           });
}

void Manchurian::Serve() {
    TouchEnable(false);
    HideHand();
    fryPan->runAction(Seq({MoveIn(0.9f, DecorPoint(730, 580)), Wait(2.1f), MoveIn(0.9f, DecorPoint(730, 1200)), Hide()}));
    mixedDough->setRotation(0);
    mixedDough->runAction(Seq({MoveIn(0.9f, DecorPoint(811, 603)), Wait(0.3f), PictureChange("Manchurian_Bowl_final1.png"),
                               MoveIn(0.9f, DecorPoint(911, 300)), Hide()}));
    finalBowlFood->runAction(Seq({Wait(2.1f), Show(), Wait(2.0f), Call([this] { Ads_LoadingCall(); })}));
    stove->runAction(Seq({Wait(0.65f), MoveIn(1.1f, DecorPoint(-500, 270))}));
}

void Manchurian::BiteFinalBowl() {
    if (!eatBrush || !captureTexture) return;
    CallSound("eat 2.mp3");
    RecipeScene::Bite(touchPoint);
    const wok::Rect brush = eatBrush->getBoundingBox();
    for (int k = 1; k <= 8; ++k) {
        Sprite* spot = eatSpotN(k);
        if (!spot->getBoundingBox().intersectsRect(brush)) continue;
        if (spot->getTag() == 1) spot->setTag(2);
        break;
    }
    for (int k = 1; k <= 8; ++k)
        if (eatSpotN(k)->getTag() != 2) return;
    isMenuOpen = 0;
    MenuAnimation();
    eatSpotN(2)->setTag(3);
    stepIndex = 137;
    eatAgainButton->setPosition(PlainPoint(568, 750));  // wholly above the window, as at set-up
    captureTexture->setVisible(false);
    eatAgainButton->runAction(Seq({Wait(0.5f), Show(), MoveIn(1.2f, PlainPoint(568, 350))}));
}

void Manchurian::EatAgain() {
    CallSound(kToolPickUp);
    stepIndex = 136;
    if (captureTexture) captureTexture->setVisible(false);
    eatAgainButton->stopAllActions();  // a tap during its slide must not let the slide bring it back
    eatAgainButton->setVisible(false);
    eatAgainButton->setPosition(PlainPoint(568, 750));
    for (int k = 1; k <= 8; ++k) eatSpotN(k)->setTag(1);
    finalBowlFood->setVisible(true);
    CaptureState();
}

// --- drags

bool Manchurian::ProbeOver(Vec2 t, Vec2 offset, const wok::Node* target) {
    return recipe::pan::ProbeHits(touchProbe, t, offset, scaleMin, target);
}

bool Manchurian::PairPours(Sprite* back, Sprite* front, Vec2 t, int next) {
    CarryTool(back, front);
    back->setPosition(t);
    front->setPosition(t);
    if (!ProbeOver(t, {-80, 0}, dropTarget)) return false;
    HoldTool(nullptr);  // it pours from here
    HideHand();  // a hint that fell due while the bowl was in the finger goes too
    ParkProbe();
    back->setLocalZOrder(1);
    front->setLocalZOrder(1);
    mixBowlFront->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = next;
    return true;
}

Action* Manchurian::MixGrows(float scale, Vec2 burst) {
    return Seq({Wait(0.15f), Show(), ScaleIn(3, scale), Call([this] { RandomSound(); }),
                Call([this] { CapsicumTukdaAnimation(); }),
                Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })});
}

void Manchurian::onTouchesMoved(const std::vector<wok::Touch*>& touches, wok::Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 t = layerPointOf(touches);
    const int s = stepIndex;
    switch (s) {
        case 3: case 6: case 8: case 11: DragVegetableToMix(t); break;
        case 14: case 15: case 18: case 19: DragFlourSpoon(t); break;
        case 2002: DragSalt(t, false); break;
        case 22: StirDough(t); break;
        case 53: DragOil(t, false); break;
        case 56: case 58: case 60: case 73: case 75: case 77: DragBallIntoPan(t); break;
        case 63: case 64: case 66: case 67: case 69: case 70:
        case 80: case 81: case 83: case 84: case 86: case 87: DragTongs(t); break;
        case 93: DragOil(t, true); break;
        case 97: case 100: case 103: case 105: DragVegetableToPan(t); break;
        case 108: case 111: case 114: DragSauce(t); break;
        case 117: DragBlackPepper(t); break;
        case 119: DragSalt(t, true); break;
        case 122: case 125: DragWater(t); break;
        case 128: StirSlurry(t); break;
        case 131: DragSlurry(t); break;
        case 134: StirGravy(t); break;
        default:
            if (s >= 24 && s <= 46 && s % 2 == 0) DragDoughBallRolling(t);
            break;
    }
}

void Manchurian::DragVegetableToMix(Vec2 t) {
    const MixVegetableRow* row = RowFor(kMixVegetables, stepIndex);
    if (!row) return;
    Sprite* back = this->*(row->back);
    Sprite* front = this->*(row->front);
    if (!PairPours(back, front, t, row->next)) return;
    if (row->chopped) capsicum1->setTag(1);
    back->setPosition(DecorPoint(747, 533));
    front->setPosition(DecorPoint(747, 533));
    if (row->chopped) CapsicumTukdaAnimation();
    const float hold = row->chopped ? 3.0f : 1.5f;
    back->runAction(PourOut(hold, false));
    front->runAction(PourOut(hold, true));

    Sprite* contents = this->*(row->contents);
    Sprite* mix = this->*(row->mix);
    const Vec2 burst = DecorPoint(468, 360);
    if (!row->chopped) {
        contents->runAction(Seq({Wait(0.15f), Hide()}));
        mix->setPosition(526, 425);
        mix->runAction(Seq({Wait(0.15f), Show(),
                            Both({ScaleIn(1.3f, row->scale), JumpIn(1.2f, row->jumpEnd, 100, 1)}),
                            Sound("DropItem.mp3"), Call([this] { RandomSound(); }),
                            Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
    } else {
        contents->runAction(Empties(0, {62, 53}));
        if (row->placeFirst) mix->setPosition(125, 210);
        mix->runAction(MixGrows(row->scale, burst));
    }
}

void Manchurian::DragFlourSpoon(Vec2 t) {
    const int s = stepIndex;
    const bool scoop = s == 14 || s == 18;
    const bool corn = s == 14 || s == 15;
    CarryTool(spoon);
    spoon->setPosition(t + Vec2(-80, 0) * scaleMin);
    if (!ProbeOver(t, {-170, -30}, scoop ? dropTargetSmall : dropTarget)) return;

    if (scoop) {
        Sprite* flour = corn ? cornFlourInBowl : refinedFlourInBowl;
        spoonCornFlour->setPosition(80, 80);
        HideHand();
        stepIndex = s + 1;
        ParkProbe();
        TouchEnable(false);
        flour->setTag(3);
        flour->runAction(Seq({Show(), Both({ScaleIn(0.6f, 0.75f), MoveIn(0.6f, Vec2(138, 108))})}));
        spoonCornFlour->runAction(Seq({Show(), ScaleIn(0.6f, 1, 0.9f), Call([this] { HandMoveCall(); }), TouchOn()}));
        return;
    }
    HoldTool(nullptr);  // the spoon tips where it is
    Sprite* flour = corn ? mixCornFlour : mixRefinedFlour;
    const Vec2 tipAt = corn ? DecorPoint(560, 575) : DecorPoint(687, 575);
    const Vec2 dust = corn ? DecorPoint(450, 511) : DecorPoint(575, 515);
    HideHand();
    ParkProbe();
    spoon->setPosition(tipAt);
    mixBowlFront->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = corn ? 16 : 2000;
    flour->setTag(3);
    auto puff = [this, dust] {
        CallPartical(dust, "flour.plist");
        CallSound("add_powder.mp3");
    };
    runAction(Seq({Call(puff)}));
    runAction(Seq({Wait(1), Call(puff)}));
    runAction(Seq({Wait(2.3f), Sound("add_powder.mp3")}));
    flour->runAction(Seq({Show(), ScaleIn(4, 0.8f)}));
    // Touch stays off here: the next bowl's arrival switches it on, so no flour is
    // scooped where its bowl has not come yet.
    spoonCornFlour->runAction(
        Seq({Show(), Both({ScaleIn(4, 0), MoveIn(4, Vec2(35, 10))}), Call([this] { CompleteedTask(); })}));
}

void Manchurian::DragSalt(Vec2 t, bool gravy) {
    CarryTool(saltBowl);
    saltBowl->setPosition(t);
    if (!ProbeOver(t, {0, 100}, dropTarget)) return;
    HoldTool(nullptr);
    HideHand();
    ParkProbe();
    saltBowl->setLocalZOrder(1);
    mixBowlFront->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = gravy ? 120 : 2003;
    saltBowl->setPosition(DecorPoint(677, 519));
    const float X = ParkX();
    if (gravy) {
        saltBowl->runAction(Seq({TurnTo(0.1f, -100), Wait(3), TurnTo(0.1f, 0), MoveIn(0.4f, DecorPoint(930, 355)),
                                 MoveIn(0.4f, DecorPoint(X, 355)), TouchOn(), Call([this] { CompleteedTask(); }), Hide()}));
    } else {
        saltBowl->runAction(Seq({TurnTo(0.1f, -100), Wait(3), TurnTo(0.1f, 0), MoveIn(0.8f, DecorPoint(930, 355)),
                                 Wait(0.2f), MoveIn(0.8f, DecorPoint(X, 355)), TouchOn(), Call([this] { CompleteedTask(); }),
                                 Hide()}));
    }
    const Vec2 dust = gravy ? DecorPoint(603, 495) : DecorPoint(623, 495);
    saltBowl->runAction(Seq({Wait(0.15f), Call([this, dust] { CallPartical(dust, "flour.plist"); })}));
    saltBowl->runAction(Seq({Wait(0.15f), Sound("add_powder.mp3"), Wait(1.2f), Sound("add_powder.mp3")}));
    const Vec2 burst = DecorPoint(555, 390);
    (gravy ? mixSaltB : mixSalt)
        ->runAction(Seq({Wait(0.15f), Show(), ScaleIn(3, 0.85f), Call([this] { RandomSound(); }),
                         Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
}

void Manchurian::StirDough(Vec2 t) {
    HoldTool(spoon);
    spoon->setPosition(t + Vec2(-80, 0) * scaleMin);
    StirMove(ProbeOver(t, {-170, -30}, panTarget), mixBowlFront, true,
             [this] { CallManchuriamMavoAnimation(); });
}

void Manchurian::StirMove(bool over, Node* marker, bool spinMarker, const std::function<void()>& firstHit) {
    if (over) {
        spoon->setTexture(kStirOver);
        HideHand();
        if (marker->getTag() == 1) {
            spoon->runAction(Forever({TurnBy(0.1f, 1), TurnBy(0.1f, -1)}));
            if (spinMarker) marker->runAction(Forever({TurnBy(2.6f, 360)}));
            marker->setTag(2);
        }
        if (spoon->getTag() == 1) {
            spoon->setTag(2);
            firstHit();
        }
    } else {
        marker->setTag(1);
        marker->stopAllActions();
        spoon->stopAllActions();
        spoon->setTexture(kStir);
    }
}

void Manchurian::DragDoughBallRolling(Vec2 t) {
    const int s = stepIndex;
    const int k = (s - 24) / 4 + 1;
    const bool toTray = (s - 24) % 4 == 2;
    Sprite* ball = doughBall(k);
    if (!ball) return;
    CarryTool(ball);
    ball->setPosition(t);
    if (!ProbeOver(t, {0, 0}, dropTargetSmall)) return;
    HoldTool(nullptr);
    ParkProbe();
    if (toTray) {
        ball->setScale(0.65f * scaleMin);
        ball->setPosition(DecorPoint(kTrayPlace[k - 1].x, kTrayPlace[k - 1].y));
    } else {
        ball->setPosition(DecorPoint(600, 365));
    }
    stepIndex = s + 1;
    HandMoveCall();
}

void Manchurian::DragOil(Vec2 t, bool gravy) {
    CarryTool(oilBottle);
    oilBottle->setPosition(t);
    if (!ProbeOver(t, {0, 100}, dropTarget)) return;
    HoldTool(nullptr);
    HideHand();
    touchProbe->setPosition(DecorPoint(1715, 523));
    stepIndex = gravy ? 94 : 54;
    TouchEnable(false);
    oilStream->runAction(Forever({Show(), Play(gravy ? kGravyOilStream : kFryOilStream, 0.3f)}));
    oilBottle->setRotation(-30);
    oilBottle->setPosition(gravy ? DecorPoint(715, 503) : DecorPoint(715, 513));
    panOil->runAction(Seq({Show(), Sound("add_water.mp3"), Wait(1.5f), Sound("add_water.mp3"), Wait(1.5f),
                           Sound("add_water.mp3")}));
    const Vec2 burst = DecorPoint(571, 359);
    panOil->runAction(Seq({ScaleIn(5, gravy ? 1.2f : 0.85f),
                           Call([this, burst] { CallPartical(burst, "explosion_0.plist"); }),
                           Call([this] { CompleteedTask(); }), TouchOn()}));
}

void Manchurian::DragBallIntoPan(Vec2 t) {
    const PanBallRow* row = RowFor(kPanBalls, stepIndex);
    if (!row) return;
    Sprite* ball = doughBall(row->ball);
    CarryTool(ball);
    ball->setPosition(t);
    if (!ProbeOver(t, {0, 0}, dropTargetSmall)) return;
    HoldTool(nullptr);

    const Vec2 at = DecorPoint(row->at.x, row->at.y);
    if (row->pulseNext == 0) {
        FryBatch(row->ball == 3 ? 1 : 4);
        return;
    }
    if (row->sound) {
        ball->setPosition(at);
        CallSound("Frying_Food.mp3");
        HideHand();
        stepIndex = row->step + 1;
        HandMoveCall();
    } else {
        HideHand();
        stepIndex = row->step + 1;
        HandMoveCall();
        ball->setPosition(at);
    }
    PulseBall(doughBall(row->pulseNext));
}

void Manchurian::FryBatch(int first) {
    const bool firstBatch = first == 1;
    Sprite* dropped = doughBall(firstBatch ? 3 : 6);
    dropped->setPosition(DecorPoint(660, 440));
    CallSound("Frying_Food.mp3");
    HideHand();
    stepIndex = firstBatch ? 61 : 78;
    TouchEnable(false);

    const int order[2][3] = {{3, 2, 1}, {4, 5, 6}};
    const int middle = firstBatch ? 2 : 5;
    for (int k : order[firstBatch ? 0 : 1]) {
        Sprite* ball = doughBall(k);
        Sprite* bubble = Sprite::create("BurgarBuble_1.png");
        if (bubble) {
            bubble->setScale(0.6f * scaleMin);
            bubble->setPosition(ball->getPosition());
            addChild(bubble, 2);
            bubble->runAction(wok::RepeatForever::create(Play(kBubbles, 0.35f)));
            if (k == middle) {
                // The recipe goes on from this list, right after the bubble is gone.
                std::function<void()> then = firstBatch ? std::function<void()>([this] { CompleteedTask(); })
                                                        : std::function<void()>([this] { HandMoveCall(); });
                bubble->runAction(Seq({Wait(kFrySeconds), RemoveSelf(), Call(then), TouchOn()}));
            } else {
                bubble->runAction(Seq({Wait(kFrySeconds), RemoveSelf()}));
            }
        } else if (k == middle) {
            // Without its bubble the batch must still end on time.
            std::function<void()> then = firstBatch ? std::function<void()>([this] { CompleteedTask(); })
                                                    : std::function<void()>([this] { HandMoveCall(); });
            runAction(Seq({Wait(kFrySeconds), Call(then), TouchOn()}));
        }
        ball->runAction(Seq({Play(kFryingBall, 3.3f)}));
        ball->setScale(0.85f * scaleMin);
        ball->setLocalZOrder(2);
    }
}

void Manchurian::DragTongs(Vec2 t) {
    const int s = stepIndex;
    const TongRow* row = nullptr;
    bool carry = false;
    for (const auto& r : kTongs) {
        if (r.pick == s) row = &r;
        if (r.pick + 1 == s) row = &r, carry = true;
    }
    if (!row) return;
    Sprite* ball = doughBall(row->ball);
    CarryTool(foodTong0, foodTong1);
    foodTong1->setPosition(t);
    foodTong0->setPosition(t);
    const float m = scaleMin;
    if (!carry) {
        if (!ProbeOver(t, {-80, -60}, ball)) return;
        HideHand();
        foodTong1->setLocalZOrder(2);
        ball->setLocalZOrder(3);
        foodTong0->setLocalZOrder(4);
        stepIndex = s + 1;
        dropTargetSmall->setPosition(DecorPoint(row->dishTarget.x, row->dishTarget.y));
        ball->setPosition(t + Vec2(-60, -40) * m);
        return;
    }
    ball->setPosition(t + Vec2(-80, -60) * m);
    if (!ProbeOver(t, {-80, -60}, dropTargetSmall)) return;
    HoldTool(nullptr);  // the ball is on the dish; the tongs go back
    stepIndex = s + 1;
    ball->setPosition(DecorPoint(row->dishPlace.x, row->dishPlace.y));
    foodTong1->runAction(Seq({MoveIn(0.35f, DecorPoint(212, 560))}));
    if (row->last) {
        foodTong0->runAction(Seq({MoveIn(0.35f, DecorPoint(212, 560)), Call([this] { CompleteedTask(); })}));
    } else {
        ArriveThen(foodTong0, {MoveIn(0.35f, DecorPoint(212, 560))}, {Call([this] { HandMoveCall(); })});
    }
    if (row->ball >= 4)
        for (int k = row->ball; k >= 1; --k) doughBall(k)->setLocalZOrder(row->ball);
}

void Manchurian::DragVegetableToPan(Vec2 t) {
    const PanVegetableRow* row = RowFor(kPanVegetables, stepIndex);
    if (!row) return;
    Sprite* back = this->*(row->back);
    Sprite* front = this->*(row->front);
    if (!PairPours(back, front, t, row->next)) return;
    capsicum1->setTag(1);
    back->setPosition(DecorPoint(747, 533));
    front->setPosition(DecorPoint(747, 533));
    CapsicumTukdaAnimation();
    back->runAction(PourOut(3, false));
    front->runAction(PourOut(3, true));
    (this->*(row->contents))->runAction(Empties(0, {62, 53}));
    Sprite* mix = this->*(row->mix);
    if (row->setup == 1) mix->setPosition(214, 210);
    if (row->setup == 2) {
        mix->setOpacity(255);
        mix->setScale(0);
        mix->setPosition(206, 218);
    }
    const Vec2 burst = DecorPoint(575, 370);
    mix->runAction(MixGrows(row->scale, burst));
}

void Manchurian::DragSauce(Vec2 t) {
    const SauceRow* row = RowFor(kSauces, stepIndex);
    if (!row) return;
    Sprite* back = this->*(row->back);
    Sprite* front = this->*(row->front);
    if (!PairPours(back, front, t, row->next)) return;
    if (row->step != 114) pourStream->setLocalZOrder(3);
    capsicum1->setTag(1);

    pourStream->setPosition(DecorPoint(row->streamAt.x, row->streamAt.y));
    if (row->step == 108) pourStream->setTexture("Noodles_Soy_Souce1.png");
    pourStream->setVisible(false);  // it shows once the bowl has tipped, not before
    pourStream->runAction(Forever({Wait(0.1f), Show(), Play(row->stream, 0.3f)}));
    pourStream->runAction(Seq({Wait(kStreamStop), Call([this] { StopDhar(); })}));
    CallSound("add_water.mp3");
    runAction(Seq({Wait(1.5f), Sound("add_water.mp3")}));

    const Vec2 bowlAt = DecorPoint(row->bowlAt.x, row->bowlAt.y);
    back->setPosition(bowlAt);
    front->setPosition(bowlAt);
    back->runAction(PourOut(3, false));
    front->runAction(PourOut(3, true));
    (this->*(row->contents))->runAction(Empties(0.3f, {42, 93}));
    (this->*(row->mix))->runAction(MixGrows(row->scale, DecorPoint(row->burstAt.x, row->burstAt.y)));
}

void Manchurian::DragBlackPepper(Vec2 t) {
    // 117 kept: the pour-out's CompleteedTask serves 117.
    if (!PairPours(blackPepperBowl, blackPepperBowlFront, t, 117)) return;
    blackPepperBowl->setPosition(DecorPoint(717, 583));
    blackPepperBowlFront->setPosition(DecorPoint(717, 583));
    blackPepperBowl->runAction(PourOut(3, false));
    blackPepperBowlFront->runAction(PourOut(3, true));
    blackPepperInBowl->runAction(Seq({Wait(0.15f), Both({ScaleIn(3, 0.3f), MoveIn(3, Vec2(62, 93))})}));
    const Vec2 dust = DecorPoint(626, 513);
    blackPepperInBowl->runAction(
        Seq({Wait(0.15f), Call([this, dust] { CallPartical(dust, "marimashala.plist"); }), Wait(1.4f)}));
    blackPepperInBowl->runAction(Seq({Sound("add_powder.mp3"), Wait(1.5f), Sound("add_powder.mp3")}));
    const Vec2 burst = DecorPoint(555, 390);
    mixGaramMasala->runAction(Seq({Wait(0.15f), Show(), ScaleIn(3, 0.85f), Call([this] { RandomSound(); }),
                                   Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
}

void Manchurian::DragWater(Vec2 t) {
    const bool intoPan = stepIndex == 122;
    CarryTool(waterCup, waterCupFront);
    waterCup->setPosition(t);
    waterCupFront->setPosition(t);
    if (!ProbeOver(t, {0, 80}, dropTarget)) return;
    HoldTool(nullptr);
    HideHand();
    ParkProbe();
    waterCup->setLocalZOrder(1);
    waterCupFront->setLocalZOrder(1);
    mixBowlFront->setLocalZOrder(2);
    pourStream->setLocalZOrder(3);
    const float X = ParkX();
    if (intoPan) {
        TouchEnable(false);
        stepIndex = 123;
        pourStream->runAction(Seq({Wait(kStreamStop), Call([this] { StopDhar(); })}));
        pourStream->setPosition(DecorPoint(570, 448));
        waterCup->setPosition(DecorPoint(670, 578));
        waterCupFront->setPosition(DecorPoint(670, 578));
        pourStream->runAction(Forever({Wait(0.1f), Show(), Play(kWaterStream, 0.3f)}));
        CallSound("add_water.mp3");
        runAction(Seq({Wait(1.5f), Sound("add_water.mp3")}));
        waterCup->runAction(Seq({TurnTo(0.1f, -80), Wait(3), TurnTo(0.1f, 0), MoveIn(0.4f, DecorPoint(930, 355)),
                                 MoveIn(0.4f, DecorPoint(X, 355)), Hide()}));
        waterCupFront->runAction(Seq({TurnTo(0.1f, -80), Wait(3), TurnTo(0.1f, 0), MoveIn(0.4f, DecorPoint(930, 355)),
                                      MoveIn(0.4f, DecorPoint(X, 355)), TouchOn(), Call([this] { CompleteedTask(); }),
                                      Hide()}));
        waterInCup->runAction(Seq({Wait(0.15f), Both({ScaleIn(3, 0.8f, 0), MoveIn(3, Vec2(70, 39))}), Hide()}));
        mixWater->setOpacity(160);
        const Vec2 burst = DecorPoint(555, 390);
        mixWater->runAction(Seq({Wait(0.15f), Show(), ScaleIn(3, 0.65f), Call([this] { RandomSound(); }),
                                 Call([this] { CapsicumTukdaAnimation(); }),
                                 Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
        return;
    }
    waterCup->setPosition(DecorPoint(300, 520));
    waterCupFront->setPosition(DecorPoint(300, 520));
    pourStream->setPosition(DecorPoint(200, 390));
    pourStream->runAction(Forever({Wait(0.1f), Show(), Play(kWaterStream, 0.3f)}));
    TouchEnable(false);
    stepIndex = 126;
    pourStream->runAction(Seq({Wait(kStreamStop), Call([this] { StopDhar(); })}));
    waterCup->runAction(Seq({TurnTo(0.1f, -80), Wait(3), TurnTo(0.1f, 0), MoveIn(0.8f, DecorPoint(-500, 520)), Hide()}));
    waterCupFront->runAction(Seq({TurnTo(0.1f, -80), Wait(3), TurnTo(0.1f, 0), MoveIn(0.8f, DecorPoint(-500, 520)),
                                  TouchOn(), Call([this] { CompleteedTask(); }), Hide()}));
    CallSound("add_water.mp3");
    runAction(Seq({Wait(1.5f), Sound("add_water.mp3")}));
    waterInCup->runAction(Seq({Wait(0.15f), Both({ScaleIn(3, 0.8f, 0), MoveIn(3, Vec2(70, 39))}), Hide()}));
    const Vec2 burst = DecorPoint(184, 323);
    slurryWater->runAction(Seq({Wait(0.15f), Show(), ScaleIn(3, 0.55f), Call([this] { RandomSound(); }),
                                Call([this] { CapsicumTukdaAnimation(); }),
                                Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
}

void Manchurian::StirSlurry(Vec2 t) {
    HoldTool(spoon);
    spoon->setPosition(t);
    StirMove(ProbeOver(t, {-70, -60}, dropTargetSmall), slurryFlour, false, [this] { CallWater_Floar(); });
}

void Manchurian::DragSlurry(Vec2 t) {
    CarryTool(slurryBowl, slurryBowlFront);
    slurryBowl->setPosition(t);
    slurryBowlFront->setPosition(t);
    if (!ProbeOver(t, {80, 0}, dropTarget)) return;
    HoldTool(nullptr);
    HideHand();
    ParkProbe();
    slurryBowl->setLocalZOrder(1);
    slurryBowlFront->setLocalZOrder(1);
    mixBowlFront->setLocalZOrder(2);
    pourStream->setLocalZOrder(3);
    TouchEnable(false);
    stepIndex = 132;
    capsicum1->setTag(1);
    pourStream->runAction(Seq({Wait(kStreamStop), Call([this] { StopDhar(); })}));
    pourStream->setPosition(DecorPoint(542, 407));
    slurryBowl->setPosition(DecorPoint(447, 553));
    slurryBowlFront->setPosition(DecorPoint(447, 553));
    pourStream->setFlippedX(true);
    CallSound("add_water.mp3");
    runAction(Seq({Wait(1.5f), Sound("add_water.mp3")}));
    pourStream->runAction(Forever({Show(), Play(kWaterStream, 0.3f)}));
    slurryBowl->runAction(Seq({TurnTo(0.1f, 40), Wait(3), TurnTo(0.1f, 0), MoveIn(0.8f, DecorPoint(-500, 553)), Hide()}));
    slurryBowlFront->runAction(Seq({TurnTo(0.1f, 40), Wait(3), TurnTo(0.1f, 0), MoveIn(0.8f, DecorPoint(-500, 553)),
                                    TouchOn(), Call([this] { CompleteedTask(); }), Hide()}));
    slurryFlour->runAction(Seq({Wait(0.15f), Both({ScaleIn(3, 0), MoveIn(3, Vec2(222, 88))}), Hide()}));
    mixVinegar->runAction(Seq({Wait(0.15f), FadeToIn(0.4f, 160)}));
    const Vec2 burst = DecorPoint(575, 385);
    mixVinegar->runAction(Seq({Wait(0.15f), Show(), ScaleIn(3, 0.6f), Call([this] { RandomSound(); }),
                               Call([this] { CapsicumTukdaAnimation(); }),
                               Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })}));
}

void Manchurian::StirGravy(Vec2 t) {
    const bool withWater = waterCup->getTag() == 2;
    HoldTool(spoon);
    spoon->setPosition(t);
    if (ProbeOver(t, {-70, -60}, dropTargetSmall)) {
        HideHand();
        spoon->setTexture(withWater ? kStirOver : "Use_tool2.png");
        if (mixBowlFront->getTag() == 1) {
            spoon->runAction(Forever({TurnBy(0.1f, 1), TurnBy(0.1f, -1)}));
            mixBowlFront->setTag(2);
        }
        if (spoon->getTag() == 1) {
            mixBowlFront->stopAllActions();
            mixBowlFront->runAction(Forever({TurnBy(2.6f, 360)}));
            spoon->setTag(2);
            mixBowlFront->setOpacity(0);
            if (withWater) FinalMunsuriamSouce();
            else FinalMunsuriamSouce_WithoutWater();
        }
    } else {
        mixBowlFront->setTag(1);
        mixBowlFront->stopAllActions();
        spoon->stopAllActions();
        spoon->setTexture(withWater ? kStir : "Use_tool1.png");
    }
}
