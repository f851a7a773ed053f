// The Manchurian step sequence: the ingredient overview (CallAllItem), the
// opening of each step (CompleteedTask, one case per step in the order of
// play, each phase's openings below it) and the tutorial hand (HandMoveCall).
#include "scenes/manchurian/manchurian.h"

using namespace wok;
using namespace recipe::steps;
using M = Manchurian;

namespace {

using enum M::Step;

constexpr float kArriveSeconds = 1.0f;  // the overview bowls' trip to the table
constexpr float kLeaveSeconds = 1.0f;
constexpr float kLeaveX = -300;  // where the overview bowls leave to: window x, not scaled

// The overview: each bowl's back shows its ingredient, comes to a table place
// and leaves again at the height of its own home.
struct OverviewRow {
    // Pointers to members let one constant table serve whichever scene object runs it; CallAllItem
    // resolves them with this->*, so the homes are read when the overview plays and have to be set
    // by then.
    Sprite* M::*back;
    const char* picture;  // null: unchanged
    // The last rows wait 2 s and travel kArriveSeconds, so the table is complete at 3 s. The next
    // button's delay in CallAllItem is that same 3 s; change one and the other must follow.
    float arriveWait;
    // Not always the bowl's own home: the hari mirch and schezwan sauce bowls swap places, and so
    // do the onion and garlic bowls.
    Vec2 M::*arriveAt;
    // Just the y of this point is used; the x comes from kLeaveX.
    Vec2 M::*leaveHeight;
    // The oil bottle, with 1.5 s, is the last to be gone, at 2.5 s. CompleteedTask already runs at
    // 2 s, so the late rows are still sliding out while the first step opens.
    float leaveWait;
};
const OverviewRow kOverviewRows[] = {
    {&M::carrotBowl, "Carrot2.png", 0, &M::carrotBowlHome, &M::carrotBowlHome, 0},
    {&M::cabbageBowl, "Cabbage1.png", 0, &M::cabbageBowlHome, &M::cabbageBowlHome, 0.3f},
    {&M::greenChiliBowl, "Simla_mirch4.png", 0, &M::greenChiliBowlHome, &M::greenChiliBowlHome, 0.6f},
    {&M::blackPepperBowl, "Black_Pepper7.png", 0, &M::blackPepperBowlHome, &M::blackPepperBowlHome, 0.9f},
    {&M::hariMirchBowl, "Hari_mirch5.png", 1.5f, &M::schezwanSauceBowlHome, &M::hariMirchBowlHome, 1.2f},
    {&M::onionBowl, "Onion3.png", 1.5f, &M::garlicBowlHome, &M::onionBowlHome, 0.9f},
    {&M::garlicBowl, "Garlic6.png", 1.5f, &M::onionBowlHome, &M::garlicBowlHome, 0.6f},
    {&M::schezwanSauceBowl, "Schezwan_Sauce9.png", 1.5f, &M::hariMirchBowlHome, &M::schezwanSauceBowlHome, 0.3f},
    {&M::cornFlourBowl, "Flour2.png", 2, &M::cornFlourBowlHome, &M::cornFlourBowlHome, 0.3f},
    {&M::soySauceBowl, "Soy_Sauce8.png", 2, &M::soySauceBowlHome, &M::soySauceBowlHome, 0.6f},
    {&M::flourWaterBowl, "vineger.png", 2, &M::flourWaterBowlHome, &M::flourWaterBowlHome, 0.9f},
    {&M::refinedFlourBowl, "Flour1.png", 2, &M::refinedFlourBowlHome, &M::refinedFlourBowlHome, 1.2f},
    {&M::oilBottle, nullptr, 2, &M::oilBottleHome, &M::oilBottleHome, 1.5f},
};

// A bowl that comes in by the common form: stopped, the step set, touch off,
// full and at the bowls' scale, right of the screen, then in to D(930, 355).
struct NextBowl {
    // Has to be unique in the table: BringNextBowl does not stop at a match, so of two rows with
    // the same step the later one would win.
    M::Step at;  // the step whose end brings it
    Sprite* M::*back;
    Sprite* M::*front;
    Sprite* M::*contents;
    const char* picture;          // of the back
    // Also decides the layering: a dough row with a z pushes the mixing bowl's front down to 1, a
    // gravy row leaves that front alone.
    bool gravy;                   // the gravy's timing (0.8 s, then 0.8 s) or the dough's (0.45 s, 0.7 s)
    int z;                        // the pair's z, 0: kept; a dough bowl above the mixing bowl's front
    const char* contentsPicture;  // null: kept
    // The default Vec2 is the mark for "kept", so a row cannot ask for the point (0, 0) itself.
    Vec2 contentsAt;              // (0, 0): kept; else put there at scale 1
    M::Step next;
};
// The onion bowl serves three steps and the schezwan sauce bowl two. Whatever a row changes on
// them stays for the next use, which is why the later onion rows put the contents back to (162,
// 93) and the green onion row brings its own picture.
const NextBowl kNextBowls[] = {
    // the dough: 0.45 s, then 0.7 s; the bowl above the mixing bowl's front
    {kOverviewLeaves, &M::carrotBowl, &M::carrotBowlFront, &M::carrotInBowl, "Manchurian_Bowl.png", false, 2,
     nullptr, {}, kCarrotBowl},
    {kCarrotPoured, &M::cabbageBowl, &M::cabbageBowlFront, &M::cabbageInBowl, "Manchurian_Bowl.png", false, 2,
     nullptr, {}, kCabbageBowl},
    {kCabbagePoured, &M::greenChiliBowl, &M::greenChiliBowlFront, &M::greenChiliInBowl, "Manchurian_Bowl.png", false,
     2, nullptr, {}, kGreenChiliCarry},
    {kGreenChiliPoured, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, "Manchurian_Bowl.png", false, 2, nullptr,
     {}, kOnionBowl},
    {kOnionPoured, &M::cornFlourBowl, &M::cornFlourBowlFront, &M::cornFlourInBowl, "Manchurian_Flour_Bowl1.png",
     false, 0, nullptr, {}, kCornFlourSpoon},
    // the gravy: 0.8 s, then 0.8 s
    {kGarlicPoured, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, "Manchurian_Bowl.png", true, 0, nullptr,
     {162, 93}, kGravyOnionBowl},
    {kGravyOnionPoured, &M::hariMirchBowl, &M::hariMirchBowlFront, &M::hariMirchInBowl, "Manchurian_Bowl.png", true,
     0, nullptr, {162, 93}, kHariMirchBowl},
    {kHariMirchPoured, &M::onionBowl, &M::onionBowlFront, &M::onionInBowl, "Manchurian_Bowl.png", true, 3,
     "Soup_Bowl_Onion.png", {162, 93}, kGreenOnionCarry},
    {kGreenOnionPoured, &M::soySauceBowl, &M::soySauceBowlFront, &M::soySauceInBowl, "Manchurian_Bowl_Souce1.png",
     true, 0, nullptr, {}, kSoySauceBowl},
    {kSoySaucePoured, &M::schezwanSauceBowl, &M::schezwanSauceBowlFront, &M::schezwanSauceInBowl,
     "Manchurian_Bowl_Souce1.png", true, 0, nullptr, {}, kSchezwanSauceBowl},
    {kSchezwanSaucePoured, &M::schezwanSauceBowl, &M::schezwanSauceBowlFront, &M::schezwanSauceInBowl,
     "Manchurian_Bowl_Souce1.png", true, 0, "Spring_roll_Bowl_Chili_Souce.png", {118, 95}, kChilliSauceBowl},
    {kChilliSaucePoured, &M::blackPepperBowl, &M::blackPepperBowlFront, &M::blackPepperInBowl, "Manchurian_Bowl.png",
     true, 0, nullptr, {}, kBlackPepperBowl},
};

}  // namespace

// --- the ingredient overview

void Manchurian::CallAllItem() {
    // Works for two steps: at kOverview the bowls come in, at kOverviewLeaves they go. It does not
    // change stepIndex itself, and at any other step it does nothing.
    if (stepIndex == kOverview) {
        TouchEnable(false);
        // During the overview the back's own picture shows the ingredient, so the separate
        // contents are hidden. The method that later brings a bowl for cooking has to make its
        // contents visible again.
        for (Sprite* c : {carrotInBowl, cabbageInBowl, greenChiliInBowl, blackPepperInBowl, hariMirchInBowl,
                          onionInBowl, garlicInBowl, schezwanSauceInBowl, cornFlourInBowl, soySauceInBowl,
                          flourWaterInBowl, refinedFlourInBowl})
            c->setVisible(false);
        for (const OverviewRow& r : kOverviewRows) {
            Sprite* back = this->*(r.back);
            if (r.picture) back->setTexture(r.picture);
            run(back, {DelayTime::create(r.arriveWait), MoveTo::create(kArriveSeconds, this->*(r.arriveAt))});
        }
        // Taken now and captured by value, so the burst goes off where the button stood at this
        // moment, 3 s before it plays.
        const Vec2 burst = nextButton->getPosition();
        run(nextButton, {DelayTime::create(3), Show::create(),
                         Call([this, burst] { CallPartical(burst, "explosion_0.plist"); }), TouchOn()});
        return;
    }
    if (stepIndex == kOverviewLeaves) {
        for (const OverviewRow& r : kOverviewRows) {
            // A bowl standing at another's place leaves on a slant: the hari mirch bowl starts
            // from the schezwan sauce bowl's home and heads for the height of its own.
            const float y = (this->*(r.leaveHeight)).y;
            run(this->*(r.back), {DelayTime::create(r.leaveWait), MoveTo::create(kLeaveSeconds, Vec2(kLeaveX, y))});
        }
        TouchEnable(false);
        // The timer runs on the scene, not on a bowl, so stopping a bowl's actions cannot cancel
        // it. Touch comes on before CompleteedTask because BringNextBowl turns it off again; the
        // other way round it would be on while the carrot bowl is still waiting.
        run(this, {DelayTime::create(2), TouchOn(), Call([this] { CompleteedTask(); })});
    }
}

// --- opening the steps

void Manchurian::CompleteedTask() {
    // Dispatches on the step that has just ended. Most openings set stepIndex to the next step at
    // once, so a repeated call finds another case. BringGravyPan does not: there the step stays
    // kGravyStoveLit until HandMoveCall moves it on.
    switch (stepIndex) {
        // the dough
        case kOverviewLeaves:
            // Independent of the table: the mixing bowl slides in from the left while
            // BringNextBowl finds the carrot row by kOverviewLeaves.
            BringMixingBowl();
            BringNextBowl();
            break;
        case kCarrotPoured:
        case kCabbagePoured:
        case kGreenChiliPoured: BringNextBowl(); break;
        case kOnionPoured:
            BringNextBowl();
            // The spoon is in place at 0.45 + 0.65 = 1.1 s, just before the corn flour bowl at
            // 1.15 s, whose arrival starts the hint that leads from spoon to bowl.
            run(spoon, {DelayTime::create(0.45f), Show::create(), MoveTo::create(0.65f, DecorPoint(903, 175))});
            break;
        case kCornFlourTipped: BringRefinedFlour(); break;
        case kRefinedFlourTipped: BringDoughSalt(); break;
        case kDoughSaltPoured: BringStirringSpoon(); break;
        case kDoughStir: SetUpBallMaking(); break;
        case kFryingPopup:  // six balls made: the frying pop-up, then the frying phase change
            HideHand();
            TouchEnable(false);
            InstructionCall();
            break;
        // frying
        case kFryOilPoured: FryOilIn(); break;
        // The step is set before the dish moves because HandMoveCall reads it on arrival; under
        // kTongs1 it also slides the two tongs in.
        case kFirstBatchFried:  // the dish for the fried balls; the frying's last call-back turns touch on
            stepIndex = kTongs1;
            friedBallDish->setPosition(DecorPoint(kParkLeftX, 315));
            ArriveThen(friedBallDish, {MoveTo::create(0.9f, DecorPoint(180, 315))}, {Call([this] { HandMoveCall(); })});
            break;
        case kAllFried: BringGravyStove(); break;
        // the gravy
        case kGravyStoveLit: BringGravyPan(); break;
        case kGravyOilPoured: GravyOilIn(); break;
        case kGravyOilGone: BringGarlic(); break;
        case kGarlicPoured:
        case kGravyOnionPoured:
        case kHariMirchPoured:
        case kGreenOnionPoured:
        case kSoySaucePoured:
        case kSchezwanSaucePoured:
        case kChilliSaucePoured: BringNextBowl(); break;
        case kBlackPepperCarry: BringGravySalt(); break;
        case kGravySaltPoured: BringStirringTool(); break;
        // Both stirrings end in this same step, and the water cup's tag tells them apart. It has
        // to be 1 when the first one ends; BringWaterCup then sets it to 2, which sends the second
        // end to the fried balls.
        case kGravyStir:
            if (waterCup->getTag() == 1) BringWaterCup();  // the first stirring, without water
            else BringFriedBalls();                         // the second: the gravy is ready
            break;
        case kWaterPoured: BringSlurryBowl(); break;
        case kSlurryCupPoured: BringSlurrySpoon(); break;
        case kSlurryStir: SendSlurrySpoonAway(); break;
        case kSlurryPoured: BringStirringSpoonAgain(); break;
        default: break;
    }
}

// Looks up the row whose step has just ended, resets that bowl off screen and slides it in. The
// hint follows on arrival through HandMoveCall, which reads the new stepIndex.
void Manchurian::BringNextBowl() {
    const NextBowl* b = nullptr;
    for (const NextBowl& r : kNextBowls)
        if (r.at == stepIndex) b = &r;
    // With no row for this step nothing has been touched yet, neither stepIndex nor touch.
    if (!b) return;
    Sprite* back = this->*(b->back);
    Sprite* front = this->*(b->front);
    Sprite* contents = this->*(b->contents);
    // Tests the sprite and not the step, so it holds for the schezwan sauce row and the chilli
    // sauce row alike.
    if (back == schezwanSauceBowl) HandOff(oilStream);
    // A move still running from an earlier use would go on steering the bowl and override the
    // positions set below.
    back->stopAllActions();
    front->stopAllActions();
    stepIndex = b->next;
    TouchEnable(false);
    if (b->z) setZ({back, front}, b->z);
    // The carrot, cabbage, green chilli and onion bowls of the dough get z 2, so the mixing bowl's
    // front at 1 lies below them. The green onion row also has a z, 3, but as a gravy row it skips
    // this.
    if (b->z && !b->gravy) mixBowlFront->setLocalZOrder(1);
    if (b->contentsAt != Vec2()) {
        contents->setPosition(b->contentsAt);
        contents->setScale(1);
    }
    if (b->contentsPicture) contents->setTexture(b->contentsPicture);
    // A dough bowl stands at its place after 0.45 + 0.7 = 1.15 s, a gravy bowl after 1.6 s.
    const float wait = b->gravy ? 0.8f : 0.45f, time = b->gravy ? 0.8f : 0.7f;
    contents->setVisible(true);
    back->setScale(scaleMin);
    front->setScale(scaleMin);
    // The overview left the bowls at the left of the window, and a reused bowl may be elsewhere;
    // placing both halves here makes them enter from the right together.
    back->setPosition(DecorPoint(kParkFarX, 355));
    front->setPosition(DecorPoint(kParkFarX, 355));
    // Replaces the overview's ingredient picture with a plain bowl, now that the separate contents
    // are visible.
    back->setTexture(b->picture);
    run(front, {DelayTime::create(wait), Show::create(), MoveTo::create(time, DecorPoint(930, 355))});
    // Touch comes on with the slide: a bowl caught on its way and already poured keeps it off.
    ArriveThen(back, {DelayTime::create(wait), Show::create(), MoveTo::create(time, DecorPoint(930, 355)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

// --- the dough

void Manchurian::BringMixingBowl() {
    // The front goes straight to its final place; the slide below moves mixBowl alone.
    mixBowlFront->setPosition(DecorPoint(468, 355));
    mixBowl->setPosition(DecorPoint(kParkLeftX, 355));
    // Touch comes on here at 0.8 s, while the carrot bowl is still sliding until 1.15 s. The
    // carrot can therefore be caught before its hint, which is why PointHand also knows
    // kCarrotCarry.
    run(mixBowl, {Show::create(), MoveTo::create(0.8f, DecorPoint(468, 355)), TouchOn()});
}

// Not a table row because two bowls cross: the corn flour leaves from 0.45 to 1.15 s and the
// refined flour enters from 1 to 1.7 s. The two halves of each bowl get equal timings so that they
// stay together.
void Manchurian::BringRefinedFlour() {  // corn flour out, refined flour in; the spoon comes back
    refinedFlourBowl->stopAllActions();
    refinedFlourBowlFront->stopAllActions();
    stepIndex = kRefinedFlourSpoon;
    TouchEnable(false);
    refinedFlourInBowl->setVisible(true);
    for (Sprite* s : {refinedFlourBowl, refinedFlourBowlFront}) {
        s->setScale(scaleMin);
        s->setPosition(DecorPoint(kParkFarX, 355));
    }
    refinedFlourBowl->setTexture("Manchurian_Flour_Bowl1.png");
    for (Sprite* s : {cornFlourBowl, cornFlourBowlFront})
        run(s, {DelayTime::create(0.45f), Show::create(), MoveTo::create(0.7f, DecorPoint(kParkFarX, 355))});
    run(refinedFlourBowlFront, {DelayTime::create(1), Show::create(), MoveTo::create(0.7f, DecorPoint(930, 355))});
    // The hint starts on arrival at 1.7 s and touch follows half a second later, at about 2.2 s,
    // so this bowl cannot be caught on its way by this touch-on.
    ArriveThen(refinedFlourBowl, {DelayTime::create(1), Show::create(), MoveTo::create(0.7f, DecorPoint(930, 355))},
               {Call([this] { HandMoveCall(); }), DelayTime::create(0.5f), TouchOn()});
    run(spoon, {DelayTime::create(0.45f), Show::create(), MoveTo::create(0.7f, DecorPoint(903, 175))});
}

void Manchurian::BringDoughSalt() {  // the refined flour and the spoon out, the salt in
    refinedFlourBowl->stopAllActions();
    refinedFlourBowlFront->stopAllActions();
    stepIndex = kDoughSaltBowl;
    TouchEnable(false);
    run(refinedFlourBowl, {MoveTo::create(0.7f, DecorPoint(kParkFarX, 355))});
    run(refinedFlourBowlFront, {MoveTo::create(0.7f, DecorPoint(kParkFarX, 355))});
    saltBowl->setPosition(DecorPoint(1450, 355));  // nearer than the other bowls wait
    ArriveThen(saltBowl, {DelayTime::create(0.45f), Show::create(), MoveTo::create(0.7f, DecorPoint(930, 355)),
                          TouchOn()},
               {Call([this] { HandMoveCall(); })});
    // Parks the spoon at the right, from where BringStirringSpoon fetches it with another picture.
    run(spoon, {MoveTo::create(0.7f, DecorPoint(kParkFarX, 205))});
}

void Manchurian::BringStirringSpoon() {
    stepIndex = kStirringSpoon;
    TouchEnable(false);
    // Size, picture and tilt change before the move, while the spoon is still parked. RotateBy
    // adds -40 degrees to the present angle, so running this twice would tilt it twice;
    // BringStirringTool later sets the angle back to 0.
    ArriveThen(spoon, {ScaleTo::create(0.01f, 1.5f * scaleMin), PictureChange("burger_screen3_stir.png"),
                       RotateBy::create(0.01f, -40), Show::create(), MoveTo::create(0.65f, DecorPoint(903, 305)),
                       DelayTime::create(0.3f), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

// Touch goes off here and nothing in this method turns it on again: HandMoveCall does that for the
// ball-taking steps, kBall1Take among them.
void Manchurian::SetUpBallMaking() {  // the dough is mixed: the ball-making table comes
    const float m = scaleMin;
    TouchEnable(false);
    panTarget->setPosition(DecorPoint(kParkLeftX, 355));
    // An action still running on the front could go on changing it after the opacity and picture
    // are set below.
    mixBowlFront->stopAllActions();
    stepIndex = kBall1Take;
    InstructionCall();
    RandomSound();
    mixBowlFront->setOpacity(255);
    mixBowlFront->setTexture("Mix_Bowl_MIx6.png");
    HoldTool(nullptr);  // the stirring spoon leaves the finger
    run(spoon, {MoveTo::create(0.7f, DecorPoint(kParkFarX, 355))});
    // The front and mixBowl shrink and move with the same times and targets, otherwise the two
    // halves of the bowl would drift apart.
    run(mixBowlFront, {Spawn::create({MoveTo::create(0.7f, DecorPoint(218, 355)), ScaleTo::create(0.7f, 0.8f * m)})});
    run(mixBowl, {Spawn::create(
                     {Show::create(), MoveTo::create(0.7f, DecorPoint(218, 355)), ScaleTo::create(0.7f, 0.8f * m)})});
    trayBoard->setScale(0.85f * m);
    ballDish->setScale(0.8f * m);
    // PointHand's ball hints are aimed at these end places: from the bowl at 218 to the board at
    // 590, and from there to the dish at 950. Moving one of them means changing the loops there
    // too.
    run(ballDish, {MoveTo::create(1, DecorPoint(950, 355))});
    run(trayBoard, {MoveTo::create(1, DecorPoint(590, 355))});
}

// --- frying

void Manchurian::FryOilIn() {  // the first oil is in the pan; the second ball pulses until it is tapped
    const float m = scaleMin;
    dropTargetSmall->setPosition(DecorPoint(573, 420));
    dropTargetSmall->setScale(1.5f * m);
    // Set before the bottle leaves, because HandMoveCall reads it when the bottle is parked at 1.2
    // s.
    stepIndex = kPanBall2;
    HandOff(oilStream);
    TouchEnable(false);
    ArriveThen(oilBottle, {MoveTo::create(1.2f, DecorPoint(kParkFarX, 523)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
    SmokeInPan(0.85f, 0.8f, 0.8f, 0.85f);
    RandomSound();
    // HandMoveCall pulses the same ball again under kPanBall2 when the bottle is away, so this
    // early call just starts the pulse 1.2 s sooner.
    PulseBall(doughBall2);
}

// Starts two endless loops on panOil, a puff of smoke each 2.5 s and a slow change of scale, which
// run until the sprite's actions are stopped. The frying sizes differ, 0.85 by 0.8 and 0.8 by
// 0.85, so the oil sways; the gravy passes 1.2 by 1.1 twice, so it reaches that size and stays.
void Manchurian::SmokeInPan(float sx1, float sy1, float sx2, float sy2) {
    const Vec2 smokeAt = DecorPoint(571, 339);
    forever(panOil, {Show::create(), Call([this, smokeAt] { CallPartical(smokeAt, "smoke1.plist"); }),
                     DelayTime::create(2.5f)});
    forever(panOil, {Show::create(), ScaleTo::create(3.5f, sx1, sy1), ScaleTo::create(3.5f, sx2, sy2)});
}

void Manchurian::BringGravyStove() {  // all six fried: the frying things leave, the gravy stove comes
    TouchEnable(false);
    // Ends the two endless loops that SmokeInPan started for the frying.
    panOil->stopAllActions();
    stepIndex = kGravyKnob;
    InstructionCall();
    const struct { Sprite* s; float y; } away[] = {
        {friedBallDish, 315}, {doughBall1, 300}, {doughBall2, 290}, {doughBall3, 375}, {doughBall4, 340},
        {doughBall5, 345},    {doughBall6, 345}, {foodTong1, 315},  {foodTong0, 315}};
    for (const auto& a : away) run(a.s, {MoveTo::create(0.9f, DecorPoint(kParkLeftX, a.y))});
    run(ballDish, {MoveTo::create(0.9f, DecorPoint(kParkFarX, 355))});
    dropTarget->setPosition(DecorPoint(556, 501));
    // The mixing bowl's front is reused at the gravy pan. Ball making had shrunk it to 0.8 of the
    // bowls' scale, so its scale is reset along with picture and place.
    mixBowlFront->setTexture("DummyMix_Bowl.png");
    mixBowlFront->stopAllActions();
    mixBowlFront->setPosition(DecorPoint(570, 377));
    mixBowlFront->setScale(scaleMin);
    dropTarget->setScale(0.8f * scaleMin, 0.65f * scaleMin);
    // 1.55 s is 0.65 + 0.9, the moment the stove reaches its parking place at the left and takes
    // its new picture. The knob and the flame change then as well, so the swap is not seen.
    run(stoveKnob, {DelayTime::create(1.55f), PictureChange("Spring_Stove_BT1.png")});
    run(stoveKnobOn, {DelayTime::create(1.55f), Show::create()});
    run(fryPan, {DelayTime::create(0.65f), MoveTo::create(0.9f, DecorPoint(kParkLeftX, 270))});
    run(fryPanFront, {DelayTime::create(0.65f), MoveTo::create(0.9f, DecorPoint(kParkLeftX, 270))});
    stoveFlame->stopAllActions();
    run(stoveFlame, {DelayTime::create(1.55f), Hide::create()});
    // The stove leaves from y 270 and comes back to 355; the hint for the gravy knob depends on
    // that new height.
    stove->setPosition(DecorPoint(568, 270));
    run(stove, {DelayTime::create(0.65f), MoveTo::create(0.9f, DecorPoint(kParkLeftX, 270)),
                PictureChange("Spring_Stove.png"), MoveTo::create(0.9f, DecorPoint(568, 355))});
}

// --- the gravy

// The stove is lit: the gravy pan, placed like the gravy it holds, and the oil beside it.
void Manchurian::BringGravyPan() {
    // stepIndex is left at kGravyStoveLit: when the bottle has arrived at 1.8 s, HandMoveCall
    // points the hand by that step and then lets the game go on as kGravyOil.
    fryPan->setPosition(DecorPoint(kParkLeftX, 359));
    run(fryPan, {MoveTo::create(1.2f, DecorPoint(486, 359))});
    oilBottle->setRotation(0);
    oilBottle->setPosition(PlainPoint(kParkLeftX, 310));
    // The bottle is placed with PlainPoint but the pan with DecorPoint, so the hint between them
    // has to convert each end in its own way.
    ArriveThen(oilBottle, {DelayTime::create(0.8f), MoveTo::create(1, PlainPoint(135, 260)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
    dropTarget->setScale(0.8f * scaleMin, 0.65f * scaleMin);
    dropTarget->setPosition(DecorPoint(568, 511));
    fryPan->setTexture("ManchurianPan.png");
    panOil->setTexture("Spring_Pan_2_Oil1.png");
    panOil->setPosition(380, 249);
    // At scale 0 the oil is in place but cannot be seen until something scales it up.
    panOil->setScale(0);
}

// Sets the step that its own bottle sequence will end: at 1.2 s CompleteedTask finds kGravyOilGone
// and brings the garlic. Touch is switched on just before that call, and BringGarlic relies on it.
void Manchurian::GravyOilIn() {
    dropTargetSmall->setPosition(DecorPoint(568, 377));
    stepIndex = kGravyOilGone;
    HandOff(oilStream);
    TouchEnable(false);
    run(oilBottle, {MoveTo::create(1.2f, PlainPoint(kParkFarX, 523)), TouchOn(), Call([this] { CompleteedTask(); })});
    SmokeInPan(1.2f, 1.1f, 1.2f, 1.1f);
    RandomSound();
}

void Manchurian::BringGarlic() {  // touch stays on
    stepIndex = kGarlicBowl;
    // The overview had sent the garlic bowl off to the left, so it is parked at the right first.
    // As touch is on during the slide, it can be caught early; PointHand covers that with
    // kGarlicCarry.
    garlicBowl->setPosition(DecorPoint(kParkFarX, 360));
    garlicBowlFront->setPosition(DecorPoint(kParkFarX, 360));
    garlicInBowl->setVisible(true);
    garlicBowl->setTexture("Manchurian_Bowl.png");
    run(garlicBowl, {MoveTo::create(0.9f, DecorPoint(920, 360))});
    ArriveThen(garlicBowlFront, {MoveTo::create(0.9f, DecorPoint(920, 360))}, {Call([this] { HandMoveCall(); })});
}

void Manchurian::BringGravySalt() {
    saltBowl->stopAllActions();
    stepIndex = kGravySaltBowl;
    TouchEnable(false);
    // Second use of the salt bowl: it goes to the same place as for the dough, but with the gravy
    // bowls' timing, so it arrives at 1.6 s.
    saltBowl->setPosition(DecorPoint(kParkFarX, 355));
    ArriveThen(saltBowl, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, DecorPoint(930, 355)),
                          TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::BringStirringTool() {
    spoon->stopAllActions();
    // The small target is widened and moved to the pan for stirring; BringStirringSpoonAgain sets
    // the same scale and place for the second round.
    dropTargetSmall->setScale(5.5f * scaleMin);
    stepIndex = kGravySpoon;
    spoon->setTexture("Use_tool1.png");
    spoon->setRotation(0);
    // Both tags start from 1 for each stirring; BringStirringSpoonAgain resets them in the same
    // way.
    mixBowlFront->setTag(1);
    spoon->setTag(1);
    dropTargetSmall->setPosition(DecorPoint(556, 377));
    spoon->setPosition(DecorPoint(kParkLeftX, 340));
    TouchEnable(false);
    spoon->setScale(0.85f * scaleMin);
    ArriveThen(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(185, 340)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::BringWaterCup() {  // the first stirring is done: the water cup comes, the tool goes
    // From now on the end of a gravy stirring means the second one, and CompleteedTask goes to
    // BringFriedBalls.
    waterCup->setTag(2);
    waterCup->stopAllActions();
    waterCupFront->stopAllActions();
    stepIndex = kWaterCup;
    TouchEnable(false);
    // Has to come before the slides below, since it puts both halves of the cup at their starting
    // place.
    FillWaterCup();
    run(waterCup, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, DecorPoint(930, 355))});
    ArriveThen(waterCupFront, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, DecorPoint(930, 355)),
                               TouchOn()},
               {Call([this] { HandMoveCall(); })});
    mixedDough->stopAllActions();
    HoldTool(nullptr);  // the stirring tool leaves the finger
    spoon->stopAllActions();
    // The new picture and size come after the move, when the tool is already off screen.
    run(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(kParkFarX, 480)),
                PictureChange("burger_screen3_stir.png"), ScaleTo::create(0.01f, 1.5f * scaleMin)});
}

// Shared by the pan's water and the slurry's. It leaves the cup's rotation as it is, so
// BringSlurryBowl straightens the cup itself.
void Manchurian::FillWaterCup() {  // full again, right of the screen
    waterInCup->setScale(1);
    waterInCup->setVisible(true);
    waterInCup->setPosition(70, 109);
    waterCup->setPosition(DecorPoint(kParkFarX, 355));
    waterCupFront->setPosition(DecorPoint(kParkFarX, 355));
}

void Manchurian::BringSlurryBowl() {  // water in the pan: the corn-flour pop-up, the slurry bowl and the cup
    slurryBowl->stopAllActions();
    slurryBowlFront->stopAllActions();
    stepIndex = kSlurryCup;
    InstructionCall();
    TouchEnable(false);
    // The large target shrinks and moves from the pan to the slurry bowl, where the cup is to be
    // emptied; SendSlurrySpoonAway puts it back.
    dropTarget->setScale(0.5f * scaleMin, 0.4f * scaleMin);
    dropTarget->setPosition(DecorPoint(185, 360));
    for (Sprite* s : {slurryBowl, slurryBowlFront}) {
        s->setPosition(DecorPoint(kParkLeftX, 300));
        run(s, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, DecorPoint(180, 300))});
    }
    FillWaterCup();
    waterCup->setRotation(0);
    waterCupFront->setRotation(0);
    for (Sprite* s : {waterCup, waterCupFront})
        run(s, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, DecorPoint(930, 355))});
}

void Manchurian::BringSlurrySpoon() {  // water in the slurry bowl: the spoon
    stepIndex = kSlurrySpoon;
    // Now the small target moves to the slurry bowl too, for the spoon. Its scale is not set here,
    // so it keeps the one it has.
    dropTargetSmall->setPosition(DecorPoint(182, 315));
    spoon->stopAllActions();
    slurryFlour->setTag(1);
    spoon->setTag(1);
    TouchEnable(false);
    spoon->setPosition(DecorPoint(kParkLeftX, 480));
    spoon->setTexture("burger_screen3_stir.png");
    spoon->setScale(0.9f * scaleMin);
    spoon->setRotation(-20);
    ArriveThen(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(200, 480)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::SendSlurrySpoonAway() {  // the slurry is stirred
    // Back over the pan with the values BringGravyPan used. The next hint carries the slurry bowl
    // from (180, 325) to (568, 510), right onto this target.
    dropTarget->setPosition(DecorPoint(568, 511));
    dropTarget->setScale(0.8f * scaleMin, 0.65f * scaleMin);
    stepIndex = kSlurryBowl;
    dropTargetSmall->setPosition(DecorPoint(593, 360));
    TouchEnable(false);
    HoldTool(nullptr);  // the slurry spoon leaves the finger
    ArriveThen(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(kParkLeftX, 480)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::BringStirringSpoonAgain() {  // the slurry is in
    spoon->stopAllActions();
    dropTargetSmall->setScale(5.5f * scaleMin);
    // The same step as for the first stirring, so the hint is shared; the water cup's tag, now 2,
    // makes it end differently.
    stepIndex = kGravySpoon;
    spoon->setRotation(-20);
    mixBowlFront->setTag(1);
    spoon->setTag(1);
    dropTargetSmall->setPosition(DecorPoint(556, 377));
    spoon->setPosition(DecorPoint(kParkLeftX, 340));
    TouchEnable(false);
    spoon->setScale(1.5f * scaleMin);
    spoon->setTexture("burger_screen3_stir.png");
    ArriveThen(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(185, 340)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void Manchurian::BringFriedBalls() {  // the gravy is ready: the spoon goes, the dish of fried balls comes
    stepIndex = kFriedBallDish;
    // From here the gravy's sprites are made ready for the finished dish: movements are stopped
    // first, then the picture and scale are changed while mixBowlFront is hidden.
    HandOff(panOil);
    mixedDough->stopAllActions();
    mixBowlFront->stopAllActions();
    mixBowlFront->setScale(1.1f * scaleMin);
    mixBowlFront->setTexture("New_Manchurian_Pan_MIx3.png");
    mixBowlFront->setVisible(false);
    HoldTool(nullptr);  // the stirring spoon leaves the finger
    spoon->stopAllActions();
    run(spoon, {Show::create(), MoveTo::create(0.8f, DecorPoint(kParkLeftX, 480))});
    run(friedBallDish, {Show::create(), MoveTo::create(0.9f, DecorPoint(180, 315)), TouchOn(),
                        Call([this] { HandMoveCall(); })});
    for (int k = 1; k <= 5; ++k) friedBall(k)->setVisible(true);
    // Lifts the gravy far up in the drawing order and keeps the spoon one level above it.
    mixBowlFront->setLocalZOrder(20000);
    spoon->setLocalZOrder(20001);
}

// --- the tutorial hand

void Manchurian::HandMoveCall() {
    // Kept because the first switch may move stepIndex on, while the hand and the second switch
    // still need the step on entry. With kBallsMade, stepIndex becomes kFryingPopup but the hand
    // is pointed for kBallsMade.
    const int at = stepIndex;
    switch (at) {  // what the hint also does, before it starts
        case kBall1Take: case kBall2Take: case kBall3Take: case kBall4Take: case kBall5Take: case kBall6Take:
            TouchEnable(true);
            break;
        case kBallsMade: stepIndex = kFryingPopup; break;
        case kFryPanComing: stepIndex = kFryOil; break;
        case kPanBall2: PulseBall(doughBall2); break;
        case kPanBall1: PulseBall(doughBall1); break;
        case kFirstBatchOnDish: stepIndex = kPanBall4; break;
        case kSecondBatchFrying: stepIndex = kTongs4; break;
        case kGravyStoveLit: stepIndex = kGravyOil; break;
        // Returns early because PointHand has no case for this step, so the old loop on the hand
        // is stopped and the new one started here.
        case kFriedBallDish:  // starts at 160 but swings between 100 and 180
            tutorialHand->stopAllActions();
            tutorialHand->setVisible(true);
            tutorialHand->setPosition(DecorPoint(160, 315));
            forever(tutorialHand, {Show::create(), MoveTo::create(0.6f, DecorPoint(100, 315)),
                                   MoveTo::create(0.6f, DecorPoint(180, 315))});
            return;
        default: break;
    }
    PointHand(at);
    switch (at) {  // and after it
        // stepIndex is kFryingPopup by now, so CompleteedTask takes the pop-up's case, which hides
        // the hand that was just started. Without the change in the first switch it would find no
        // case.
        case kBallsMade: CompleteedTask(); break;
        case kTongs1:
            // The tongs need 0.9 s to arrive and their hint stays unseen for 1.2 s, so the hand
            // does not show before they are there.
            for (Sprite* t : {foodTong1, foodTong0}) {
                t->setPosition(DecorPoint(kParkLeftX, 505));
                run(t, {MoveTo::create(0.9f, DecorPoint(212, 505))});
            }
            break;
        case kFirstBatchOnDish:
            PulseBall(doughBall4);
            dropTargetSmall->setPosition(DecorPoint(568, 430));
            break;
        default: break;
    }
}

// Maps a step to one back-and-forth path. A step without a case leaves the hand as it is: kFryOil,
// kPanBall4, kTongs4 and kGravyOil have none, as HandMoveCall shows their hint under the step
// before.
void Manchurian::PointHand(int step) {
    auto loop = [this](Vec2 a, Vec2 b, float t) {
        // Both ends go through DecorPoint, the conversion used to place the bowls, so these
        // numbers can be compared directly with the positions in the openings above.
        HandLoop(tutorialHand, DecorPoint(a.x, a.y), DecorPoint(b.x, b.y), t);
    };
    // The tongs' hint waits at the tongs, unseen, for one leg before it shows.
    auto tongs = [this] { HandLateLoop(tutorialHand, DecorPoint(218, 507), DecorPoint(565, 395), 1.2f); };
    switch (step) {
        case kCarrotBowl: case kCabbageBowl: case kGreenChiliCarry: case kOnionBowl:
        case kCarrotCarry:  // the carrot caught on its way in, before its hint came
            loop({873, 347}, {460, 550}, 1.3f);
            break;
        case kCornFlourSpoon: case kRefinedFlourSpoon: loop({755, 125}, {935, 365}, 1.1f); break;
        case kCornFlourTip: case kRefinedFlourTip: loop({470, 535}, {915, 360}, 1.2f); break;
        case kStirringSpoon: loop({910, 295}, {475, 350}, 1.2f); break;
        case kBall1Take: case kBall2Take: case kBall3Take: case kBall4Take: case kBall5Take: case kBall6Take:
            loop({235, 355}, {600, 355}, 1.5f);
            break;
        case kBall1Roll: case kBall2Roll: case kBall3Roll: case kBall4Roll: case kBall5Roll: case kBall6Roll:
            loop({515, 360}, {465, 360}, 0.6f);
            break;
        case kBall1ToDish: case kBall2ToDish: case kBall3ToDish: case kBall4ToDish: case kBall5ToDish:
        case kBall6ToDish:
            loop({590, 365}, {975, 345}, 1.1f);
            break;
        case kBallsMade: case kFirstBatchOnDish: loop({590, 365}, {975, 345}, 1); break;
        case kFryKnob: loop({520, 170}, {460, 170}, 0.6f); break;
        case kFryPanComing: loop({105, 240}, {550, 495}, 1.2f); break;
        case kPanBall2: case kPanBall1: case kPanBall3: case kPanBall5: case kPanBall6:
            loop({935, 365}, {575, 380}, 1.2f);
            break;
        case kTongs1: case kTongs2: case kTongs3: case kTongs5: case kTongs6: case kSecondBatchFrying:
        case kTongs2ToBall: case kTongs3ToBall: case kTongs5ToBall: case kTongs6ToBall:  // the tongs caught going back
            tongs();
            break;
        case kGravyKnob: loop({520, 255}, {460, 255}, 0.6f); break;  // the gravy stove stands 85 higher
        case kCloseUpKnob: loop({450, 300}, {390, 300}, 0.6f); break;
        case kGravyStoveLit:  // from the bottle to the pan, each where it stands
            HandLoop(tutorialHand, PlainPoint(105, 240), DecorPoint(550, 495), 1.2f);
            break;
        // These things arrive at or close to (930, 355), so one path serves them. The dough's salt
        // shares it because its bowl stops at the same spot.
        case kGarlicBowl: case kGravyOnionBowl: case kHariMirchBowl: case kGreenOnionCarry: case kSoySauceBowl:
        case kSchezwanSauceBowl: case kChilliSauceBowl: case kBlackPepperBowl: case kGravySaltBowl: case kWaterCup:
        case kDoughSaltBowl:
        case kGarlicCarry:  // the garlic caught on its way in, before its hint came
            loop({915, 360}, {470, 535}, 1.2f);
            break;
        // Ends at the slurry bowl and not the pan, matching the large target that BringSlurryBowl
        // put at (185, 360).
        case kSlurryCup: loop({915, 365}, {192, 345}, 1.3f); break;
        case kSlurrySpoon: loop({195, 465}, {185, 335}, 0.9f); break;
        case kSlurryBowl: loop({180, 325}, {568, 510}, 1.3f); break;
        // Serves both stirrings: the tool and the spoon each stop at (185, 340), and the small
        // target lies at (556, 377).
        case kGravySpoon: loop({185, 375}, {568, 385}, 1.3f); break;
        case kServe: loop({338, 380}, {278, 380}, 0.6f); break;
        default: break;
    }
}
