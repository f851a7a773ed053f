// Manchurian drags: the touch-moved handler and every carrying and stirring
// step it serves (the tool follows the finger, an invisible probe beside it
// meets the step's target, and the drop starts the pour).
#include "scenes/common/pan_tools.h"
#include "scenes/manchurian/manchurian.h"

using namespace wok;
using namespace recipe::steps;
using M = Manchurian;

namespace {

using enum M::Step;
constexpr const char* kStir = "burger_screen3_stir.png";
constexpr const char* kStirOver = "burger_screen3_stir1.png";
// Longer than the ball's four pictures of 3.3 s, 13.2 s in all, so the last one is reached before
// the batch ends.
constexpr float kFrySeconds = 15;
// Matches the tools that tip for 0.1 s and hold for 3 s: the stream ends just as the turn back
// begins.
constexpr float kStreamStop = 3.1f;

const std::vector<std::string> kFryOilStream{"Noodles_Oil1 copy.png", "Noodles_Oil2 copy.png"};
const std::vector<std::string> kGravyOilStream{"Noodles_Oil1.png", "Noodles_Oil2.png"};
const std::vector<std::string> kBubbles{"BurgarBuble_2.png", "BurgarBuble_1.png"};
const std::vector<std::string> kFryingBall{"Fry_Golla1.png", "Fry_Golla2.png", "Fry_Golla3.png", "Fry_Golla4.png"};

using Field = Sprite* M::*;

// The row of a table for the current step, or null.
template <class R, size_t N>
const R* RowFor(const R (&rows)[N], int step) {
    // A plain scan that returns the first match. A step outside the table gives null, and the
    // drags take that as nothing to do.
    for (const R& r : rows)
        if (r.step == step) return &r;
    return nullptr;
}

// A bowl's contents pouring out: they shrink towards `to` in 3 s, then hide.
Action* Empties(float scale, Vec2 to) {
    // The end point is used as given, not through DecorPoint. With the wait this takes 3.15 s, the
    // same as MixGrows, so the bowl is empty just when the heap it feeds is full size.
    return Sequence::create({DelayTime::create(0.15f),
                             Spawn::create({ScaleTo::create(3, scale), MoveTo::create(3, to)}), Hide::create()});
}

// Vegetable bowls tipped into the mixing bowl (dough phase).
struct MixVegetableRow {
    M::Step step;
    // Pointers to members, so one constant table can name sprites that belong to the Manchurian
    // object; the drag resolves them with this->*.
    Field back, front, contents, mix;
    // True: pieces fall and the heap grows in place over 3 s. False: the contents drop into the
    // bowl in one jump.
    bool chopped;
    float scale;
    Vec2 jumpEnd;     // dropped kind
    bool placeFirst;  // chopped kind: put at (125, 210) first
    // Set as stepIndex when the bowl starts to pour. For a chopped row it also selects the pieces
    // in kPieces, so it needs a row there.
    M::Step next;
};
// A step listed here works only if onTouchesMoved also routes it to DragVegetableToMix.
const MixVegetableRow kMixVegetables[] = {
    {kCarrotCarry, &M::carrotBowl, &M::carrotBowlFront, &M::carrotInBowl, &M::mixCarrot, false, 1, {210, 210}, false,
     kCarrotPoured},
    {kCabbageCarry, &M::cabbageBowl, &M::cabbageBowlFront, &M::cabbageInBowl, &M::mixCabbage, false, 0.8f, {230, 210},
     false, kCabbagePoured},
    {kGreenChiliCarry, &M::greenChiliBowl, &M::greenChiliBowlFront, &M::greenChiliInBowl, &M::mixGreenChili, true, 1,
     {}, false, kGreenChiliPoured},
    {kOnionCarry, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, &M::mixOnion, true, 1.1f, {}, true,
     kOnionPoured},
};

// Chopped vegetables into the gravy pan.
struct PanVegetableRow {
    M::Step step;
    Field back, front, contents, mix;
    // Setup 2 serves mixOnion, which the dough has already used: it was grown to 1.1 and faded out
    // there, so without the reset it would come back unseen.
    int setup;  // 0 none, 1 put at (214, 210), 2 opacity 255, scale 0, put at (206, 218)
    float scale;
    M::Step next;
};
// kGravyOnionCarry and kGreenOnionCarry share the onion bowl's sprites and differ in the heap they
// grow.
const PanVegetableRow kPanVegetables[] = {
    {kGarlicCarry, &M::garlicBowl, &M::garlicBowlFront, &M::garlicInBowl, &M::mixGarlic, 1, 0.7f, kGarlicPoured},
    {kGravyOnionCarry, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, &M::mixOnion, 2, 1.1f, kGravyOnionPoured},
    {kHariMirchCarry, &M::hariMirchBowl, &M::hariMirchBowlFront, &M::hariMirchInBowl, &M::mixHariMirch, 0, 1.1f,
     kHariMirchPoured},
    {kGreenOnionCarry, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, &M::mixGreenOnion, 0, 0.6f,
     kGreenOnionPoured},
};

// Sauces poured into the gravy pan.
struct SauceRow {
    M::Step step;
    Field back, front, contents, mix;
    Vec2 streamAt, bowlAt;
    std::vector<std::string> stream;
    float scale;
    Vec2 burstAt;
    M::Step next;
};
// The chilli sauce uses the schezwan bowl's sprites, with its own stream pictures and
// mixTomatoSauce as its heap.
const SauceRow kSauces[] = {
    {kSoySauceCarry, &M::soySauceBowl, &M::soySauceBowlFront, &M::soySauceInBowl, &M::mixSoySauce, {580, 370},
     {697, 533}, {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.9f, {575, 370},
     kSoySaucePoured},
    {kSchezwanSauceCarry, &M::schezwanSauceBowl, &M::schezwanSauceBowlFront, &M::schezwanSauceInBowl,
     &M::mixSchezwanSauce, {557, 483}, {647, 593},
     {"Souce_Soy_Dhar_1.png", "Souce_Soy_Dhar_2.png", "Souce_Soy_Dhar_3.png"}, 0.9f, {575, 370},
     kSchezwanSaucePoured},
    {kChilliSauceCarry, &M::schezwanSauceBowl, &M::schezwanSauceBowlFront, &M::schezwanSauceInBowl,
     &M::mixTomatoSauce, {557, 483}, {647, 593},
     {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.7f, {555, 390},
     kChilliSaucePoured},
};

// Balls into the pan, two batches of three.
struct PanBallRow {
    M::Step step;
    int ball;
    Vec2 at;
    bool sound;
    // The ball to pulse after this one. Balls count from 1, so 0 is free to mark the last ball of
    // a batch.
    int pulseNext;  // 0: the batch starts frying
    M::Step next;
};
// Both batches use the same three places. For example, ball 2 dropped under kPanBall2Carry lands
// at (468, 425), opens kPanBall1 and makes ball 1 pulse.
const PanBallRow kPanBalls[] = {
    {kPanBall2Carry, 2, {468, 425}, false, 1, kPanBall1}, {kPanBall1Carry, 1, {565, 390}, true, 3, kPanBall3},
    {kPanBall3Carry, 3, {660, 440}, true, 0, kFirstBatchFried}, {kPanBall4Carry, 4, {468, 425}, false, 5, kPanBall5},
    {kPanBall5Carry, 5, {565, 390}, true, 6, kPanBall6}, {kPanBall6Carry, 6, {660, 440}, true, 0, kSecondBatchFrying},
};

// The tongs: the two drags of each fried ball (reach it, carry it to the
// dish), its dish target and place, and the step the laying opens.
struct TongRow {
    M::Step toBall, toDish;
    int ball;
    // dishTarget is where the probe has to arrive, dishPlace is where the ball is then put. Ball
    // 1, for example, is dropped at (180, 315) but laid at (100, 300), so the balls end up side by
    // side.
    Vec2 dishTarget, dishPlace;
    M::Step laid;
};
const TongRow kTongs[] = {
    {kTongs1ToBall, kTongs1ToDish, 1, {180, 315}, {100, 300}, kTongs2},
    {kTongs2ToBall, kTongs2ToDish, 2, {180, 315}, {170, 295}, kTongs3},
    {kTongs3ToBall, kTongs3ToDish, 3, {180, 315}, {250, 290}, kFirstBatchOnDish},
    {kTongs4ToBall, kTongs4ToDish, 4, {180, 315}, {100, 340}, kTongs5},
    {kTongs5ToBall, kTongs5ToDish, 5, {180, 315}, {170, 345}, kTongs6},
    {kTongs6ToBall, kTongs6ToDish, 6, {180, 320}, {250, 345}, kAllFried},
};

}  // namespace

// --- the drag handler

void Manchurian::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    // Only the first finger drags; an empty list or a null touch is ignored.
    if (touches.empty() || !touches.front()) return;
    const Vec2 t = layerPointOf(touches);
    // The step alone decides which drag gets the move. Once a drop sets a step without a case
    // here, further moves of the same finger do nothing; kCornFlourTip has one, so scooping and
    // tipping can be one drag.
    switch (stepIndex) {
        case kCarrotCarry: case kCabbageCarry: case kGreenChiliCarry: case kOnionCarry: DragVegetableToMix(t); break;
        case kCornFlourScoop: case kCornFlourTip: case kRefinedFlourScoop: case kRefinedFlourTip:
            DragFlourSpoon(t);
            break;
        case kDoughSaltCarry: DragSalt(t, false); break;
        case kDoughStir: StirDough(t); break;
        case kBall1ToRolling: case kBall1ToDish: case kBall2ToRolling: case kBall2ToDish:
        case kBall3ToRolling: case kBall3ToDish: case kBall4ToRolling: case kBall4ToDish:
        case kBall5ToRolling: case kBall5ToDish: case kBall6ToRolling: case kBall6ToDish:
            DragDoughBall(t);
            break;
        case kFryOilCarry: DragOil(t, false); break;
        case kPanBall2Carry: case kPanBall1Carry: case kPanBall3Carry:
        case kPanBall4Carry: case kPanBall5Carry: case kPanBall6Carry: DragBallIntoPan(t); break;
        case kTongs1ToBall: case kTongs1ToDish: case kTongs2ToBall: case kTongs2ToDish:
        case kTongs3ToBall: case kTongs3ToDish: case kTongs4ToBall: case kTongs4ToDish:
        case kTongs5ToBall: case kTongs5ToDish: case kTongs6ToBall: case kTongs6ToDish: DragTongs(t); break;
        case kGravyOilCarry: DragOil(t, true); break;
        case kGarlicCarry: case kGravyOnionCarry: case kHariMirchCarry: case kGreenOnionCarry:
            DragVegetableToPan(t);
            break;
        case kSoySauceCarry: case kSchezwanSauceCarry: case kChilliSauceCarry: DragSauce(t); break;
        case kBlackPepperCarry: DragBlackPepper(t); break;
        case kGravySaltCarry: DragSalt(t, true); break;
        case kWaterCarry: case kSlurryCupCarry: DragWater(t); break;
        case kSlurryStir: StirSlurry(t); break;
        case kSlurryCarry: DragSlurry(t); break;
        case kGravyStir: StirGravy(t); break;
        default: break;
    }
}

// Offsets are given unscaled, with scaleMin passed beside them, so callers do not multiply by it
// themselves.
bool Manchurian::ProbeOver(Vec2 t, Vec2 offset, const Node* target) {
    return recipe::pan::ProbeHits(touchProbe, t, offset, scaleMin, target);
}

// Called on each move. It returns false while the bowl is just being carried, and true on the move
// where the probe meets the target; by then the tool is let go, touch is off and the step is set
// to next. The caller must start pouring only on true, or its actions would pile up.
bool Manchurian::PairPours(Sprite* back, Sprite* front, Vec2 t, Step next) {
    CarryTool(back, front);
    back->setPosition(t);
    front->setPosition(t);
    if (!ProbeOver(t, {-80, 0}, dropTarget)) return false;
    HoldTool(nullptr);  // it pours from here
    HideHand();         // a hint that fell due while the bowl was in the finger goes too
    ParkProbe();
    back->setLocalZOrder(1);
    front->setLocalZOrder(1);
    mixBowlFront->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = next;
    return true;
}

// Takes hold + 1.0 s: 0.1 + 3 + 0.1 + 0.4 + 0.4 = 4.0 s for a hold of 3, and 2.5 s for 1.5. A bowl
// is two sprites with one PourOut each; pass true for just one of them, or the task is completed
// twice.
Action* Manchurian::PourOut(float hold, bool withCallbacks) {
    std::vector<Action*> items{RotateTo::create(0.1f, -30), DelayTime::create(hold), RotateTo::create(0.1f, 0),
                               MoveTo::create(0.4f, DecorPoint(930, 355)),
                               MoveTo::create(0.4f, DecorPoint(kParkFarX, 355))};
    if (withCallbacks) {
        items.push_back(TouchOn());
        items.push_back(Call([this] { CompleteedTask(); }));
    }
    items.push_back(Hide::create());
    return Sequence::create(items);
}

// Sound, pieces and burst come at 0.15 + 3 = 3.15 s. That is inside the 4.0 s of a PourOut with
// hold 3, so CapsicumTukdaAnimation still finds the poured step and can end the falling pieces.
Action* Manchurian::MixGrows(float scale, Vec2 burst) {
    return Sequence::create({DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, scale),
                             Call([this] { RandomSound(); }), Call([this] { CapsicumTukdaAnimation(); }),
                             Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })});
}

// --- the dough

void Manchurian::DragVegetableToMix(Vec2 t) {
    const MixVegetableRow* row = RowFor(kMixVegetables, stepIndex);
    if (!row) return;
    Sprite* back = this->*(row->back);
    Sprite* front = this->*(row->front);
    if (!PairPours(back, front, t, row->next)) return;
    // Arms the pieces for the CapsicumTukdaAnimation call below, which starts them at tag 1 and
    // leaves 2. PairPours has already moved the step on, which that lookup needs.
    if (row->chopped) capsicum1->setTag(1);
    back->setPosition(DecorPoint(747, 533));
    front->setPosition(DecorPoint(747, 533));
    if (row->chopped) CapsicumTukdaAnimation();
    // The dropped kind is done sooner: its contents land at 0.15 + 1.3 = 1.45 s, so a hold of 1.5
    // s covers them.
    const float hold = row->chopped ? 3.0f : 1.5f;
    back->runAction(PourOut(hold, false));
    front->runAction(PourOut(hold, true));

    Sprite* contents = this->*(row->contents);
    Sprite* mix = this->*(row->mix);
    const Vec2 burst = DecorPoint(468, 360);
    if (!row->chopped) {
        // The bowl's contents hide at the same 0.15 s at which the heap shows at its jump start,
        // so they seem to leap out of the bowl.
        run(contents, {DelayTime::create(0.15f), Hide::create()});
        mix->setPosition(526, 425);
        run(mix, {DelayTime::create(0.15f), Show::create(),
                  Spawn::create({ScaleTo::create(1.3f, row->scale), JumpTo::create(1.2f, row->jumpEnd, 100, 1)}),
                  Sound("DropItem.mp3"), Call([this] { RandomSound(); }),
                  Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })});
    } else {
        contents->runAction(Empties(0, {62, 53}));
        if (row->placeFirst) mix->setPosition(125, 210);
        mix->runAction(MixGrows(row->scale, burst));
    }
}

void Manchurian::DragFlourSpoon(Vec2 t) {
    const int s = stepIndex;
    const bool scoop = s == kCornFlourScoop || s == kRefinedFlourScoop;
    const bool corn = s == kCornFlourScoop || s == kCornFlourTip;
    CarryTool(spoon);
    spoon->setPosition(t + Vec2(-80, 0) * scaleMin);
    // The probe is 90 left of the spoon's own position and 30 below it, (-170, -30) against (-80,
    // 0), so the test is made there and not at the finger.
    if (!ProbeOver(t, {-170, -30}, scoop ? dropTargetSmall : dropTarget)) return;
    if (scoop) ScoopFlour(corn);
    else TipFlour(corn);
}

// The spoon stays held, with no HoldTool(nullptr) here, since the tip step can follow in the same
// drag. Touch is off for the 0.6 s in which the flour grows on the spoon, so it isn't tipped half
// full.
void Manchurian::ScoopFlour(bool corn) {
    Sprite* flour = corn ? cornFlourInBowl : refinedFlourInBowl;
    spoonCornFlour->setPosition(80, 80);
    HideHand();
    stepIndex = corn ? kCornFlourTip : kRefinedFlourTip;
    ParkProbe();
    TouchEnable(false);
    flour->setTag(3);
    run(flour, {Show::create(), Spawn::create({ScaleTo::create(0.6f, 0.75f), MoveTo::create(0.6f, Vec2(138, 108))})});
    run(spoonCornFlour, {Show::create(), ScaleTo::create(0.6f, 1, 0.9f), Call([this] { HandMoveCall(); }), TouchOn()});
}

// All is timed to the 4 s in which the spoon empties and the heap grows: puffs at 0 and 1 s, a
// last sound at 2.3 s, then CompleteedTask.
void Manchurian::TipFlour(bool corn) {
    HoldTool(nullptr);  // the spoon tips where it is
    Sprite* flour = corn ? mixCornFlour : mixRefinedFlour;
    const Vec2 tipAt = corn ? DecorPoint(560, 575) : DecorPoint(687, 575);
    const Vec2 dust = corn ? DecorPoint(450, 511) : DecorPoint(575, 515);
    HideHand();
    ParkProbe();
    spoon->setPosition(tipAt);
    mixBowlFront->setLocalZOrder(2);
    TouchEnable(false);
    stepIndex = corn ? kCornFlourTipped : kRefinedFlourTipped;
    flour->setTag(3);
    // The dust point is captured by value because the second puff runs a second later, after this
    // method has returned.
    auto puff = [this, dust] {
        CallPartical(dust, "flour.plist");
        CallSound("add_powder.mp3");
    };
    run(this, {Call(puff)});
    run(this, {DelayTime::create(1), Call(puff)});
    run(this, {DelayTime::create(2.3f), Sound("add_powder.mp3")});
    run(flour, {Show::create(), ScaleTo::create(4, 0.8f)});
    // Touch stays off here: the next bowl's arrival switches it on, so no flour is
    // scooped where its bowl has not come yet.
    run(spoonCornFlour, {Show::create(), Spawn::create({ScaleTo::create(4, 0), MoveTo::create(4, Vec2(35, 10))}),
                         Call([this] { CompleteedTask(); })});
}

// The same salt bowl serves dough and gravy; the flag picks the next step, the way back, the dust
// point and the heap.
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
    stepIndex = gravy ? kGravySaltPoured : kDoughSaltPoured;
    saltBowl->setPosition(DecorPoint(677, 519));
    // The dough's salt goes back slower, with a pause on the way.
    std::vector<Action*> back{RotateTo::create(0.1f, -100), DelayTime::create(3), RotateTo::create(0.1f, 0)};
    // After 3.2 s of tipping, the gravy's way back takes 0.8 s, 4.0 in all, and the dough's 1.8 s,
    // 5.0 in all. The heap is full at 3.15 s in both.
    if (gravy) {
        back.insert(back.end(),
                    {MoveTo::create(0.4f, DecorPoint(930, 355)), MoveTo::create(0.4f, DecorPoint(kParkFarX, 355))});
    } else {
        back.insert(back.end(), {MoveTo::create(0.8f, DecorPoint(930, 355)), DelayTime::create(0.2f),
                                 MoveTo::create(0.8f, DecorPoint(kParkFarX, 355))});
    }
    back.insert(back.end(), {TouchOn(), Call([this] { CompleteedTask(); }), Hide::create()});
    run(saltBowl, back);
    const Vec2 dust = gravy ? DecorPoint(603, 495) : DecorPoint(623, 495);
    run(saltBowl, {DelayTime::create(0.15f), Call([this, dust] { CallPartical(dust, "flour.plist"); })});
    run(saltBowl,
        {DelayTime::create(0.15f), Sound("add_powder.mp3"), DelayTime::create(1.2f), Sound("add_powder.mp3")});
    const Vec2 burst = DecorPoint(555, 390);
    // The gravy has its own heap sprite, as mixSalt was faded out with the dough.
    run(gravy ? mixSaltB : mixSalt, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.85f),
                                     Call([this] { RandomSound(); }),
                                     Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })});
}

void Manchurian::StirDough(Vec2 t) {
    HoldTool(spoon);
    spoon->setPosition(t + Vec2(-80, 0) * scaleMin);
    StirMove(ProbeOver(t, {-170, -30}, panTarget), mixBowlFront, true, [this] { CallManchuriamMavoAnimation(); });
}

// Two tags hold the state between moves. The marker's is 1 while the spoon is away and 2 while it
// is over, so the rocking and the spin start once per entry. The spoon's goes from 1 to 2 at the
// first hit and is not reset here, so firstHit does not run again when the finger leaves and
// returns.
void Manchurian::StirMove(bool over, Node* marker, bool spinMarker, const std::function<void()>& firstHit) {
    if (over) {
        spoon->setTexture(kStirOver);
        HideHand();
        if (marker->getTag() == 1) {
            forever(spoon, {RotateBy::create(0.1f, 1), RotateBy::create(0.1f, -1)});
            if (spinMarker) forever(marker, {RotateBy::create(2.6f, 360)});
            marker->setTag(2);
        }
        if (spoon->getTag() == 1) {
            spoon->setTag(2);
            firstHit();
        }
    } else {
        // Runs on each move off the target and re-arms the marker, so that coming back starts the
        // motion again. It stops all of the marker's actions, so anything that must go on has to
        // run on another node.
        marker->setTag(1);
        marker->stopAllActions();
        spoon->stopAllActions();
        spoon->setTexture(kStir);
    }
}

// A step that BallAt has no entry for is ignored. A ball makes two trips, to the rolling place and
// to the dish, and toDish tells which one this is.
void Manchurian::DragDoughBall(Vec2 t) {
    const BallSteps* b = BallAt(stepIndex);
    if (!b) return;
    const bool toDish = stepIndex == b->toDish;
    Sprite* ball = doughBall(b->ball);
    CarryTool(ball);
    ball->setPosition(t);
    if (!ProbeOver(t, {0, 0}, dropTargetSmall)) return;
    HoldTool(nullptr);
    ParkProbe();
    if (toDish) {
        ball->setScale(0.65f * scaleMin);
        ball->setPosition(DecorPoint(b->onDish.x, b->onDish.y));
    } else {
        ball->setPosition(DecorPoint(600, 365));
    }
    stepIndex = toDish ? b->laid : b->roll;
    HandMoveCall();
}

// --- frying

void Manchurian::DragOil(Vec2 t, bool gravy) {
    CarryTool(oilBottle);
    oilBottle->setPosition(t);
    if (!ProbeOver(t, {0, 100}, dropTarget)) return;
    HoldTool(nullptr);
    HideHand();
    touchProbe->setPosition(DecorPoint(kProbeParkX, 523));
    stepIndex = gravy ? kGravyOilPoured : kFryOilPoured;
    TouchEnable(false);
    forever(oilStream, {Show::create(), Frames(gravy ? kGravyOilStream : kFryOilStream, 0.3f)});
    oilBottle->setRotation(-30);
    oilBottle->setPosition(gravy ? DecorPoint(715, 503) : DecorPoint(715, 513));
    // Two lists run side by side on the oil: sounds at 0, 1.5 and 3 s, and the growth, which
    // completes the task after 5 s.
    run(panOil, {Show::create(), Sound("add_water.mp3"), DelayTime::create(1.5f), Sound("add_water.mp3"),
                 DelayTime::create(1.5f), Sound("add_water.mp3")});
    const Vec2 burst = DecorPoint(571, 359);
    run(panOil, {ScaleTo::create(5, gravy ? 1.2f : 0.85f),
                 Call([this, burst] { CallPartical(burst, "explosion_0.plist"); }),
                 Call([this] { CompleteedTask(); }), TouchOn()});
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
    // A 0 marks the last ball of a batch. Returning here also keeps PulseBall below from being
    // asked for a ball 0.
    if (row->pulseNext == 0) {
        FryBatch(row->ball == 3, row->next);
        return;
    }
    if (row->sound) {
        ball->setPosition(at);
        CallSound("Frying_Food.mp3");
        HideHand();
        stepIndex = row->next;
        HandMoveCall();
    } else {
        HideHand();
        stepIndex = row->next;
        HandMoveCall();
        ball->setPosition(at);
    }
    PulseBall(doughBall(row->pulseNext));
}

// Puts down the last ball and fries all three together. Touch goes off here and comes back with
// the end of the middle ball's bubble after 15 s, so no ball is taken out before then.
void Manchurian::FryBatch(bool firstBatch, Step frying) {
    Sprite* dropped = doughBall(firstBatch ? 3 : 6);
    dropped->setPosition(DecorPoint(660, 440));
    CallSound("Frying_Food.mp3");
    HideHand();
    stepIndex = frying;
    TouchEnable(false);

    const int order[2][3] = {{3, 2, 1}, {4, 5, 6}};
    // One bubble of the three carries the follow-up, otherwise it would run three times.
    const int middle = firstBatch ? 2 : 5;
    // The recipe goes on from the middle bubble's list, right after the bubble is gone.
    const std::function<void()> then = firstBatch ? std::function<void()>([this] { CompleteedTask(); })
                                                  : std::function<void()>([this] { HandMoveCall(); });
    for (int k : order[firstBatch ? 0 : 1]) {
        Sprite* ball = doughBall(k);
        Sprite* bubble = Sprite::create("BurgarBuble_1.png");
        if (bubble) {
            bubble->setScale(0.6f * scaleMin);
            bubble->setPosition(ball->getPosition());
            addChild(bubble, 2);
            bubble->runAction(RepeatForever::create(Frames(kBubbles, 0.35f)));
            if (k == middle)
                run(bubble, {DelayTime::create(kFrySeconds), RemoveSelf::create(true), Call(then), TouchOn()});
            else run(bubble, {DelayTime::create(kFrySeconds), RemoveSelf::create(true)});
        } else if (k == middle) {
            // Without its bubble the batch must still end on time.
            run(this, {DelayTime::create(kFrySeconds), Call(then), TouchOn()});
        }
        run(ball, {Frames(kFryingBall, 3.3f)});
        ball->setScale(0.85f * scaleMin);
        ball->setLocalZOrder(2);
    }
}

// Two halves in one drag. First the tongs must reach the ball, then the ball hangs on them until
// the probe meets the dish. The change of step between them needs no lift of the finger.
void Manchurian::DragTongs(Vec2 t) {
    const int s = stepIndex;
    const TongRow* row = nullptr;
    for (const TongRow& r : kTongs)
        if (r.toBall == s || r.toDish == s) row = &r;
    if (!row) return;
    Sprite* ball = doughBall(row->ball);
    CarryTool(foodTong0, foodTong1);
    foodTong1->setPosition(t);
    foodTong0->setPosition(t);
    const float m = scaleMin;
    if (s == row->toBall) {
        if (!ProbeOver(t, {-80, -60}, ball)) return;
        HideHand();
        // The ball lies between the jaws: foodTong1 at 2, the ball at 3, foodTong0 at 4.
        foodTong1->setLocalZOrder(2);
        ball->setLocalZOrder(3);
        foodTong0->setLocalZOrder(4);
        stepIndex = row->toDish;
        // The small target is moved to the dish only now; the first half tested against the ball
        // itself.
        dropTargetSmall->setPosition(DecorPoint(row->dishTarget.x, row->dishTarget.y));
        ball->setPosition(t + Vec2(-60, -40) * m);
        return;
    }
    // Same offset as the probe's, so the drop is judged where the ball is seen.
    ball->setPosition(t + Vec2(-80, -60) * m);
    if (!ProbeOver(t, {-80, -60}, dropTargetSmall)) return;
    HoldTool(nullptr);  // the ball is on the dish; the tongs go back
    stepIndex = row->laid;
    ball->setPosition(DecorPoint(row->dishPlace.x, row->dishPlace.y));
    run(foodTong1, {MoveTo::create(0.35f, DecorPoint(212, 560))});
    // The sixth ball ends the frying and completes the task; the first five just bring the next
    // hint.
    if (row->laid == kAllFried) {
        run(foodTong0, {MoveTo::create(0.35f, DecorPoint(212, 560)), Call([this] { CompleteedTask(); })});
    } else {
        ArriveThen(foodTong0, {MoveTo::create(0.35f, DecorPoint(212, 560))}, {Call([this] { HandMoveCall(); })});
    }
    if (row->ball >= 4)
        for (int k = row->ball; k >= 1; --k) doughBall(k)->setLocalZOrder(row->ball);
}

// --- the gravy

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
    // Must happen before MixGrows, which shows the sprite and grows it from whatever scale it has.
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
    if (row->step != kChilliSauceCarry) pourStream->setLocalZOrder(3);
    capsicum1->setTag(1);

    pourStream->setPosition(DecorPoint(row->streamAt.x, row->streamAt.y));
    if (row->step == kSoySauceCarry) pourStream->setTexture("Noodles_Soy_Souce1.png");
    pourStream->setVisible(false);  // it shows once the bowl has tipped, not before
    // The 0.1 s wait is the time of the tilt. It is part of the loop, so one round is 0.1 + 3 x
    // 0.3 = 1.0 s.
    forever(pourStream, {DelayTime::create(0.1f), Show::create(), Frames(row->stream, 0.3f)});
    // The loop above has no end of its own; StopDhar ends it as the bowl turns back.
    run(pourStream, {DelayTime::create(kStreamStop), Call([this] { StopDhar(); })});
    CallSound("add_water.mp3");
    run(this, {DelayTime::create(1.5f), Sound("add_water.mp3")});

    const Vec2 bowlAt = DecorPoint(row->bowlAt.x, row->bowlAt.y);
    back->setPosition(bowlAt);
    front->setPosition(bowlAt);
    back->runAction(PourOut(3, false));
    front->runAction(PourOut(3, true));
    (this->*(row->contents))->runAction(Empties(0.3f, {42, 93}));
    (this->*(row->mix))->runAction(MixGrows(row->scale, DecorPoint(row->burstAt.x, row->burstAt.y)));
}

void Manchurian::DragBlackPepper(Vec2 t) {
    // The step stays: the pour-out's CompleteedTask serves it.
    if (!PairPours(blackPepperBowl, blackPepperBowlFront, t, kBlackPepperCarry)) return;
    blackPepperBowl->setPosition(DecorPoint(717, 583));
    blackPepperBowlFront->setPosition(DecorPoint(717, 583));
    blackPepperBowl->runAction(PourOut(3, false));
    blackPepperBowlFront->runAction(PourOut(3, true));
    run(blackPepperInBowl,
        {DelayTime::create(0.15f), Spawn::create({ScaleTo::create(3, 0.3f), MoveTo::create(3, Vec2(62, 93))})});
    const Vec2 dust = DecorPoint(626, 513);
    run(blackPepperInBowl, {DelayTime::create(0.15f), Call([this, dust] { CallPartical(dust, "marimashala.plist"); }),
                            DelayTime::create(1.4f)});
    run(blackPepperInBowl, {Sound("add_powder.mp3"), DelayTime::create(1.5f), Sound("add_powder.mp3")});
    const Vec2 burst = DecorPoint(555, 390);
    run(mixGaramMasala, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.85f),
                         Call([this] { RandomSound(); }),
                         Call([this, burst] { CallPartical(burst, "explosion_0.plist"); })});
}

// --- the water, the slurry and the last stirring

void Manchurian::DragWater(Vec2 t) {
    // Read before the step changes, as both pour methods overwrite stepIndex.
    const bool intoPan = stepIndex == kWaterCarry;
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
    if (intoPan) PourWaterIntoPan();
    else PourWaterIntoSlurry();
}

void Manchurian::PourWaterIntoPan() {
    TouchEnable(false);
    stepIndex = kWaterPoured;
    run(pourStream, {DelayTime::create(kStreamStop), Call([this] { StopDhar(); })});
    pourStream->setPosition(DecorPoint(570, 448));
    waterCup->setPosition(DecorPoint(670, 578));
    waterCupFront->setPosition(DecorPoint(670, 578));
    forever(pourStream, {DelayTime::create(0.1f), Show::create(), Frames(kWaterStream, 0.3f)});
    CallSound("add_water.mp3");
    run(this, {DelayTime::create(1.5f), Sound("add_water.mp3")});
    // Builds a fresh list for each of the cup's two sprites. With last set, the list also turns
    // touch on and completes the task, so just one of the two calls may pass true. Hide comes
    // after the callback.
    auto tipped = [this](bool last) {
        std::vector<Action*> a{RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0),
                               MoveTo::create(0.4f, DecorPoint(930, 355)),
                               MoveTo::create(0.4f, DecorPoint(kParkFarX, 355))};
        if (last) a.insert(a.end(), {TouchOn(), Call([this] { CompleteedTask(); })});
        a.push_back(Hide::create());
        return a;
    };
    run(waterCup, tipped(false));
    run(waterCupFront, tipped(true));
    // The height goes to 0 while the width stops at 0.8, so the water level sinks rather than
    // shrinking to a point.
    run(waterInCup, {DelayTime::create(0.15f),
                     Spawn::create({ScaleTo::create(3, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}), Hide::create()});
    // Partly see-through, 160 of 255, so what lies under the water in the pan still shows.
    mixWater->setOpacity(160);
    mixWater->runAction(MixGrows(0.65f, DecorPoint(555, 390)));
}

void Manchurian::PourWaterIntoSlurry() {
    waterCup->setPosition(DecorPoint(300, 520));
    waterCupFront->setPosition(DecorPoint(300, 520));
    pourStream->setPosition(DecorPoint(200, 390));
    forever(pourStream, {DelayTime::create(0.1f), Show::create(), Frames(kWaterStream, 0.3f)});
    TouchEnable(false);
    stepIndex = kSlurryCupPoured;
    run(pourStream, {DelayTime::create(kStreamStop), Call([this] { StopDhar(); })});
    run(waterCup, {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0),
                   MoveTo::create(0.8f, DecorPoint(kParkLeftX, 520)), Hide::create()});
    run(waterCupFront, {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0),
                        MoveTo::create(0.8f, DecorPoint(kParkLeftX, 520)), TouchOn(),
                        Call([this] { CompleteedTask(); }), Hide::create()});
    CallSound("add_water.mp3");
    run(this, {DelayTime::create(1.5f), Sound("add_water.mp3")});
    run(waterInCup, {DelayTime::create(0.15f),
                     Spawn::create({ScaleTo::create(3, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}), Hide::create()});
    slurryWater->runAction(MixGrows(0.55f, DecorPoint(184, 323)));
}

void Manchurian::StirSlurry(Vec2 t) {
    HoldTool(spoon);
    spoon->setPosition(t);
    // The flour serves as the marker but does not turn itself, hence false; its tag still tells
    // whether the spoon is over it.
    StirMove(ProbeOver(t, {-70, -60}, dropTargetSmall), slurryFlour, false, [this] { CallWater_Floar(); });
}

// The slurry pours from the left, so it mirrors the other bowls: the probe 80 to the right, a tilt
// of +40, the stream flipped and the way out to the left.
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
    stepIndex = kSlurryPoured;
    capsicum1->setTag(1);
    run(pourStream, {DelayTime::create(kStreamStop), Call([this] { StopDhar(); })});
    pourStream->setPosition(DecorPoint(542, 407));
    slurryBowl->setPosition(DecorPoint(447, 553));
    slurryBowlFront->setPosition(DecorPoint(447, 553));
    pourStream->setFlippedX(true);
    CallSound("add_water.mp3");
    run(this, {DelayTime::create(1.5f), Sound("add_water.mp3")});
    forever(pourStream, {Show::create(), Frames(kWaterStream, 0.3f)});
    run(slurryBowl, {RotateTo::create(0.1f, 40), DelayTime::create(3), RotateTo::create(0.1f, 0),
                     MoveTo::create(0.8f, DecorPoint(kParkLeftX, 553)), Hide::create()});
    run(slurryBowlFront, {RotateTo::create(0.1f, 40), DelayTime::create(3), RotateTo::create(0.1f, 0),
                          MoveTo::create(0.8f, DecorPoint(kParkLeftX, 553)), TouchOn(),
                          Call([this] { CompleteedTask(); }), Hide::create()});
    run(slurryFlour, {DelayTime::create(0.15f),
                      Spawn::create({ScaleTo::create(3, 0), MoveTo::create(3, Vec2(222, 88))}), Hide::create()});
    // Fades beside the growing and is done at 0.55 s, so the slurry is see-through for most of the
    // 3 s it spreads.
    run(mixVinegar, {DelayTime::create(0.15f), FadeTo::create(0.4f, 160)});
    mixVinegar->runAction(MixGrows(0.6f, DecorPoint(575, 385)));
}

// The tag of waterCup, 2 for the gravy with water, picks both the spoon pictures and the closing
// animation.
void Manchurian::StirGravy(Vec2 t) {
    const bool withWater = waterCup->getTag() == 2;
    HoldTool(spoon);
    spoon->setPosition(t);
    if (ProbeOver(t, {-70, -60}, dropTargetSmall)) {
        HideHand();
        spoon->setTexture(withWater ? kStirOver : "Use_tool2.png");
        if (mixBowlFront->getTag() == 1) {
            forever(spoon, {RotateBy::create(0.1f, 1), RotateBy::create(0.1f, -1)});
            mixBowlFront->setTag(2);
        }
        // The first entry alone starts this spin and the closing animation; a later one just rocks
        // the spoon. StirMove differs here, as it can spin its marker again at each entry.
        if (spoon->getTag() == 1) {
            mixBowlFront->stopAllActions();
            forever(mixBowlFront, {RotateBy::create(2.6f, 360)});
            spoon->setTag(2);
            mixBowlFront->setOpacity(0);
            if (withWater) FinalMunsuriamSouce();
            else FinalMunsuriamSouce_WithoutWater();
        }
    } else {
        // The closing animation runs on mixedDough, which isn't touched here, so lifting the spoon
        // doesn't stop it.
        mixBowlFront->setTag(1);
        mixBowlFront->stopAllActions();
        spoon->stopAllActions();
        spoon->setTexture(withWater ? kStir : "Use_tool1.png");
    }
}
