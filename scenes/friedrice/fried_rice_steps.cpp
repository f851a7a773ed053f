// FriedRice step flow: CompleteedTask closes each step and brings the next
// item; the introduction, the stove and its knob close-up, the pan and oil,
// the loading covers, the pop-up and the tutorial hand.
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/friedrice/fried_rice.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;

namespace {

// Together they make 1.7 s from the call to the arrival. bringTool waits kBowlWait before the soy
// sauce, so that bottle arrives at the same pace as a bowl.
constexpr float kBowlWait = 0.95f, kBowlSlide = 0.75f;  // a bowl pair coming in
constexpr float kIntroClear = 1.5f;
// The big pan, tilted as it leaves, clears every window up to 2.8 : 1 only further out.
constexpr float kPanAwayLeftX = -700, kPanAwayRightX = 2000;

// A missing node counts as 0, so callers can write zOf(n) + 1 without a test and get 1.
int zOf(const Node* n) { return n ? n->getLocalZOrder() : 0; }

}  // namespace

// A bowl pair comes in: from off stage at y 320, each waits and slides to
// B (950, 320); the front then calls the hand.
void FriedRice::bringBowlPair(Node* bowl, Node* front) {
    // Back and rim are separate sprites with no link between them. They stay together only because
    // place, delay and speed are equal, so a change to one must be made to the other.
    place(bowl, DecorPoint(kOffstageX, 320));
    place(front, DecorPoint(kOffstageX, 320));
    run(bowl, {DelayTime::create(kBowlWait), MoveTo::create(kBowlSlide, DecorPoint(950, 320))});
    ArriveThen(front, {DelayTime::create(kBowlWait), MoveTo::create(kBowlSlide, DecorPoint(950, 320))}, {hintOnArrival()});
}

// Refills a bowl before it slides in again. An earlier tip can leave the content shrunk and moved:
// dragBoiledRice takes boilRice to scale 0 at (0, 178), and the rest of the rice needs it back at
// 1.5 and (224, 138). The flying piece gets the same picture, so what is thrown matches what lies
// in the bowl. Without content nothing changes, the piece included.
void FriedRice::setContent(Sprite* content, const char* picture, float scale, Vec2 at) {
    if (!content) return;
    content->stopAllActions();
    content->setTexture(picture);
    content->setScale(scale);
    content->setPosition(at);
    content->setVisible(true);
    if (choppedCilantroSoup_2) choppedCilantroSoup_2->setTexture(content->getTexture());
}

// Called when a step's animation or timer ends. stepIndex still names what has just finished, and
// the handler picks its branch from it before writing the next value. The water and the boiled
// rice are exceptions: their drags have already set kRiceBowl and kRiceSpatula, so those handlers
// leave stepIndex alone. Steps without a case are ignored.
void FriedRice::CompleteedTask() {
    switch (stepIndex) {
        case kEggs: bringWhisk(); break;
        case kBeating: case kBeatingAgain: beatingDone(); break;
        case kSaltIn: case kGaramMasalaIn: shakingDone(); break;
        case kOilIn: case kOilInAgain: oilPoured(); break;
        case kEggMixtureIn: fryOmelette(); break;
        case kOmeletteFrying: bringOmeletteSpatula(); break;
        case kFirstCoverDown: bringWaterCup(); break;
        case kRiceBowl: bringRiceBowl(); break;
        case kRiceSpatula: bringRiceSpatula(); break;
        case kRiceMixing: bringBoard(); break;
        case kCutStrips:  // the strips are laid out: the knife goes to them
            // The step stays kCutStrips; the knife's tag goes back to 1 and touches return once it
            // has reached the strips, after 0.8 s.
            if (cuttingKnif1) cuttingKnif1->setTag(1);
            run(cuttingKnif1, {MoveTo::create(0.8f, DecorPoint(585, 431)), TouchOn()});
            break;
        case kMeatIn: case kVegetablesIn: case kOmelettePiecesIn: case kOnionIn: case kMixing: nextBowl(); break;
        case kCilantroIn: case kSoySauceIn: case kRestOfRiceIn: bringTool(); break;
        case kLastMixing: serveDish(); break;
        default: break;
    }
}

// --- the eggs: beaten, salted, spiced, beaten again

// The third egg is in: the egg bowl leaves, the whisk comes.
void FriedRice::bringWhisk() {
    // Touches stay off for 1.8 s, until the whisk has arrived, so a further tap cannot reach the
    // egg bowl while it leaves.
    TouchEnable(false);
    stepIndex = kWhisk;
    run(eggBowal1Bowl, {MoveTo::create(1, offstage(320))});
    run(eggBowal1BowlFront, {MoveTo::create(1, offstage(320))});
    ArriveThen(burgerScreen3Stir, {DelayTime::create(0.8f), MoveTo::create(1, DecorPoint(950, 340)), TouchOn()},
               {hintOnArrival()});
}

// Beaten: the salt comes; beaten again: the bowl leaves and the stove follows.
void FriedRice::beatingDone() {
    // Must be read first, since stepIndex is overwritten below while the branches still need to
    // know which beating ended.
    const bool again = stepIndex == kBeatingAgain;
    HoldTool(nullptr);  // the whisk leaves the finger
    // Ends the shaking loops and whatever is left of the picture sequence. The loops are endless
    // and would otherwise go on during the next steps.
    stop({eggAnimation0_1, burgerScreen3Stir});
    texture(burgerScreen3Stir, "burger_screen3_stir.png");
    // The second beating stops before its picture sequence is over, so the final picture and size
    // are set by hand.
    if (again && eggAnimation0_1) {
        eggAnimation0_1->setTexture("Egg_Animation_6.png");
        eggAnimation0_1->setVisible(true);
        eggAnimation0_1->setScale(0.92f);
    }
    CallPartical(again ? DecorPoint(520, 320) : DecorPoint(568, 320), "explosion_0.plist");
    stepIndex = again ? kBowlAway : kSalt;
    TouchEnable(false);
    // The whisk's exit also times the change: after 1.5 s touches return and, the second time, the
    // stove comes. kBowlAway lasts just that long, and the mixing bowl, 0.5 s of waiting and 1 s
    // of moving, is gone at the same moment.
    std::vector<Action*> out{MoveTo::create(1.5f, offstage(340)), TouchOn()};
    if (again) out.push_back(Call([this] { Show_Stove(); }));
    run(burgerScreen3Stir, out);
    if (again) {
        for (Node* n : {manchurianFlourBowl1, manchurianFlourBowl2})
            run(n, {DelayTime::create(0.5f), MoveTo::create(1, DecorPoint(-550, 320))});
    } else {
        place(salt, offstage(320));
        // The salt arrives after 1.5 s, when the whisk's sequence turns touches on again; that is
        // why this one has no TouchOn.
        ArriveThen(salt, {DelayTime::create(0.5f), MoveTo::create(1, DecorPoint(885, 320))}, {hintOnArrival()});
    }
}

// Salted: the garam masala comes; spiced: the whisk comes back.
void FriedRice::shakingDone() {
    const bool masala = stepIndex == kGaramMasalaIn;
    Sprite* shaker = masala ? pastaBowlChatMasala1 : salt;
    CallPartical(DecorPoint(568, 320), "explosion_0.plist");
    stepIndex = masala ? kWhiskAgain : kGaramMasala;
    TouchEnable(false);
    place(shaker, DecorPoint(693, 523));
    // The relative turn cancels the -120 degrees set by dragShaker and leaves the shaker upright.
    // It then draws back to its waiting place before going off, 1.3 s in all.
    run(shaker, {RotateBy::create(0.1f, 120), MoveTo::create(0.6f, DecorPoint(885, 320)), MoveTo::create(0.6f, offstage(320)),
                 TouchOn()});
    if (masala) {
        // The same timing as in bringWhisk, so the second beating is offered just like the first.
        ArriveThen(burgerScreen3Stir, {DelayTime::create(0.8f), MoveTo::create(1, DecorPoint(950, 340)), TouchOn()},
                   {hintOnArrival()});
    } else {
        place(pastaBowlChatMasala1, offstage(320));
        ArriveThen(pastaBowlChatMasala1, {DelayTime::create(0.5f), MoveTo::create(1, DecorPoint(885, 320))},
                   {hintOnArrival()});
    }
}

// --- the omelette

// Oil in: the mixing bowl comes back; oil in again: the meat comes.
void FriedRice::oilPoured() {
    const bool second = stepIndex == kOilInAgain;
    // The first oil returns to kPanAndOil, the step that had brought the bottle. That step is
    // therefore passed twice, once for the oil and once for the mixing bowl, and carrying has a
    // row for each.
    stepIndex = second ? kMeat : kPanAndOil;
    // dragOil started this stream as an endless loop, so it has to be ended here.
    if (burgerOilAni01) {
        burgerOilAni01->stopAllActions();
        burgerOilAni01->setVisible(false);
    }
    // Cancels the tilt of -70 degrees from dragOil before the bottle leaves.
    run(oil, {RotateBy::create(0.15f, 70), MoveTo::create(0.55f, DecorPoint(950, 320)), MoveTo::create(0.55f, offstage(320))});
    if (second) {
        // The meat is the first bowl of the stir-fry and has no row in nextBowl's table, whose
        // first row starts from kMeatIn. Its content and the picture of the flying piece are
        // therefore prepared here.
        if (meatBowal) {
            meatBowal->setTexture("chicken.png");
            meatBowal->setScale(1.2f);
            meatBowal->setVisible(true);
            if (choppedCilantroSoup_2) choppedCilantroSoup_2->setTexture(meatBowal->getTexture());
        }
        bringBowlPair(meatBowalBowl, meatBowalBowlFront);
    } else {
        if (eggAnimation0_1) {
            eggAnimation0_1->setTexture("Egg_Animation_6.png");
            eggAnimation0_1->setScale(0.92f);
            eggAnimation0_1->setVisible(true);
        }
        bringBowlPair(manchurianFlourBowl1, manchurianFlourBowl2);
    }
}

// The egg mixture is in: the bowl leaves and the omelette fries 4 s.
void FriedRice::fryOmelette() {
    TouchEnable(false);
    // Touches have been off since the mixture was poured; they come back with the spatula in
    // bringOmeletteSpatula.
    stepIndex = kOmeletteFrying;
    for (Node* n : {manchurianFlourBowl1, manchurianFlourBowl2})
        run(n, {RotateBy::create(0.15f, 35), MoveTo::create(0.75f, DecorPoint(950, 320)), MoveTo::create(0.75f, offstage(320))});
    run(pastaPanOil, {FadeOut::create(3), Hide::create()});
    if (omletFried1) {
        // The smoke repeats every 2 s beside the picture sequence and outlasts it. It goes on
        // until bringWaterCup stops the sprite's actions.
        omletFried1->runAction(RepeatForever::create(Sequence::create(
            {Call([this] { CallPartical(DecorPoint(525, 265), "smoke1.plist"); }), DelayTime::create(2)})));
        // Four pictures of 1 s each; the call at the end finds kOmeletteFrying and brings the
        // spatula.
        run(omletFried1, {Frames({"omlet_fried_1.png", "omlet_fried_2.png", "omlet_fried_3.png", "omlet_fried_4.png"}, 1),
                          Call([this] { CompleteedTask(); })});
    }
}

// Fried: the spatula comes.
void FriedRice::bringOmeletteSpatula() {
    stepIndex = kOmeletteSpatula;
    // Arms the one hint that points at the spatula's place of arrival; hintAt clears the flag when
    // it uses it.
    handHintArmed = 1;
    // Lifts the spatula above the mixing bowl, whatever order that bowl has.
    setZ(useTool1, zOf(manchurianFlourBowl1) + 1);
    ArriveThen(useTool1, {MoveTo::create(0.8f, DecorPoint(715, 395)), TouchOn()}, {hintOnArrival()});
}

// --- the rice: water, boiled rice, mixing, then the board

// After the cover: the pan holds water now; the cup comes.
void FriedRice::bringWaterCup() {
    TouchEnable(false);
    stepIndex = kWaterCup;
    // The omelette's sprite becomes the water in the pan. Its smoke loop must be stopped first,
    // and it starts at scale 0 because dragWater grows it to 0.9 during the pour.
    if (omletFried1) {
        omletFried1->stopAllActions();
        omletFried1->setTexture("water_1.png");
        omletFried1->setScale(0);
        omletFried1->setPosition(298, 214);
    }
    // These values are the pan's place for the rice and again for the stir-fry: CallEggedForFire
    // brings it back to (515, 315) with the same picture and tilt.
    if (panTavi) {
        panTavi->setTexture("pan_1.png");
        panTavi->setPosition(DecorPoint(515, 315));
        panTavi->setRotation(-30);
    }
    place(springStove, DecorPoint(518, 300));
    // Cup and stream go just above the stove, or it would cover them while the water is poured.
    for (Node* n : {cup2_0, cup2_1, water1}) setZ(n, zOf(springStove) + 1);
    place(cup2_0, offstage(340));
    place(cup2_1, offstage(340));
    run(cup2_0, {MoveTo::create(1, DecorPoint(1000, 340))});
    // The front part carries the TouchOn and the hint for both, so the hand is called once, when
    // the cup has arrived.
    ArriveThen(cup2_1, {MoveTo::create(1, DecorPoint(1000, 340)), TouchOn()}, {hintOnArrival()});
}

// Water in: the boiled rice comes.
void FriedRice::bringRiceBowl() {
    // stepIndex is already kRiceBowl, set by dragWater. Touches stay off for the second the bowl
    // needs to come in.
    TouchEnable(false);
    place(boilRiceBowl, offstage(340));
    place(boilRiceBowlFront, offstage(340));
    setZ(boilRiceBowl, zOf(springStove) + 1);
    setZ(boilRiceBowlFront, zOf(springStove) + 1);
    // Must follow the two lines above, as it reads the bowl's new order: with the stove at z, the
    // bowl is at z + 1 and the rice pieces at z + 2, so they fly in front of the bowl.
    for (Node* n : {riceTukada1, riceTukada2, riceTukada3, riceTukada1_2, riceTukada2_2}) setZ(n, zOf(boilRiceBowl) + 1);
    run(boilRiceBowl, {MoveTo::create(1, DecorPoint(1000, 340))});
    ArriveThen(boilRiceBowlFront, {MoveTo::create(1, DecorPoint(1000, 340)), TouchOn()}, {hintOnArrival()});
}

// Rice in: the bowl leaves, the spatula comes.
void FriedRice::bringRiceSpatula() {
    TouchEnable(false);
    // Cancels the tilt of -55 degrees from dragBoiledRice, so the bowl is upright when nextBowl
    // brings it back with the rest of the rice.
    for (Node* n : {boilRiceBowl, boilRiceBowlFront})
        run(n, {RotateBy::create(0.15f, 55), MoveTo::create(0.5f, offstage(500))});
    // The spatula still has the state the omelette left it in, so its actions, tag, flip and place
    // are set afresh before it comes from the right.
    if (useTool1) {
        useTool1->stopAllActions();
        useTool1->setLocalZOrder(zOf(boilRiceBowl) + 1);
        useTool1->setTag(1);
        useTool1->setFlippedX(false);
        useTool1->setPosition(offstage(300));
    }
    ArriveThen(useTool1, {MoveTo::create(0.8f, DecorPoint(995, 300)), TouchOn()}, {hintOnArrival()});
}

// Mixed: the kitchen clears and the board comes in (no hint).
void FriedRice::bringBoard() {
    TouchEnable(false);
    stepIndex = kCutMeat;
    if (cuttingKnif1) cuttingKnif1->setTag(1);
    // The mixing left endless actions on these sprites, the smoke among them, which would go on
    // after the pan has gone.
    stop({bowlRice, omletFried1, boilRice2});
    texture(useTool1, "Use_tool1.png");
    run(useTool1, {MoveTo::create(1.1f, offstage(350))});
    // Putting out the flame means stopping its loop as well: ButtonAnimation2 starts a new loop
    // only when the sprite has no running actions.
    if (springStove1) {
        springStove1->stopAllActions();
        springStove1->setVisible(false);
    }
    // The exits and entries overlap in a fixed order: pan and stove are gone at 1.3 s, board and
    // meat slide in from 1 s to 1.8 s, and the knife comes last and turns touches on at 2.6 s.
    run(panTavi, {DelayTime::create(0.5f), MoveTo::create(0.8f, DecorPoint(kPanAwayLeftX, 330))});
    run(springStove, {DelayTime::create(0.5f), MoveTo::create(0.8f, DecorPoint(kParkLeftX, 300))});
    run(rollingBord, {DelayTime::create(1), MoveTo::create(0.8f, DecorPoint(568, 300))});
    // The seven pieces use the indices 1 to 7. They share the board's target, delay and speed, so
    // they arrive lying on it as one picture.
    for (int n = 7; n >= 1; --n) run(meatPices[size_t(n)], {DelayTime::create(1), MoveTo::create(0.8f, DecorPoint(568, 300))});
    run(cuttingKnif1, {DelayTime::create(1.8f), MoveTo::create(0.8f, DecorPoint(629, 371)), TouchOn()});
}

// --- the stir-fry

// Something is in the pan: the next bowl comes with its content (after the
// mixing the spatula leaves first).
void FriedRice::nextBowl() {
    using F = FriedRice;
    // A row says which step has ended, which one follows, and how the next bowl is filled. After
    // kVegetablesIn, for example, stepIndex becomes kOmelettePieces and the egg bowl of the first
    // step returns, now with omlet_Bowl.png at scale 1.9.
    struct Swap { Step from, to; Sprite* F::*content; const char* picture; float scale; Vec2 at; Sprite* F::*bowl; Sprite* F::*front; };
    static const Swap kSwaps[] = {
        {kMeatIn, kVegetables, &F::carrotPeaCorn, "carrot_pea_corn.png", 1.15f, {234, 175}, &F::carrotPeaCornBowl, &F::carrotPeaCornBowlFront},
        {kVegetablesIn, kOmelettePieces, &F::eggBowal1, "omlet_Bowl.png", 1.9f, {234, 145}, &F::eggBowal1Bowl, &F::eggBowal1BowlFront},
        {kOmelettePiecesIn, kOnion, &F::soupBowlOnion, "Rice_onion_Bowl.png", 1.9f, {234, 145}, &F::soupBowlOnionBowl, &F::soupBowlOnionBowlFront},
        {kOnionIn, kCilantro, &F::burgerScreen7IconItem3, "chopped_cilantro.png", 1.9f, {234, 155}, &F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3BowlFront},
        {kMixing, kRestOfRice, &F::boilRice, "boil_rice_3.png", 1.5f, {224, 138}, &F::boilRiceBowl, &F::boilRiceBowlFront},
    };
    for (const Swap& sw : kSwaps) {
        if (sw.from != stepIndex) continue;
        stepIndex = sw.to;
        if (sw.from == kVegetablesIn && eggBowal1Bowl) eggBowal1Bowl->setTag(5);  // the egg taps answer no more
        // After the mixing the spatula is still in hand and the layers still spin and smoke, so
        // this is ended before the rice bowl comes. The timer's name is freed too, as the last
        // mixing uses it again.
        if (sw.from == kMixing) {
            HoldTool(nullptr);  // the spatula leaves the finger
            stop({noodlesFryPan1, riceOnion, chicken, omlet, carrotPeaCorn_2, choppedCilantroSoup, newNoodlesFryPanSoySouce,
                  boilRice2, useTool1});
            unschedule("mixDone");
            texture(useTool1, "Use_tool1.png");
        }
        // Filled while the bowl is about to be placed off stage, so the change of picture is not
        // seen.
        setContent(this->*sw.content, sw.picture, sw.scale, sw.at);
        bringBowlPair(this->*sw.bowl, this->*sw.front);
        if (sw.from == kMixing) run(useTool1, {MoveTo::create(0.75f, offstage(320))});
        return;
    }
}

// The soy sauce comes after the cilantro (after the time a bowl takes), the
// spatula after the soy sauce and after the rest of the rice.
void FriedRice::bringTool() {
    const bool soy = stepIndex == kCilantroIn;
    Sprite* tool = soy ? newNoodlesSoySouce : useTool1;
    // The right side is worked out before the assignment, so it still sees the finished step:
    // kCilantroIn gives kSoySauce, kSoySauceIn gives kSpatula, and what remains, kRestOfRiceIn,
    // gives kLastSpatula.
    stepIndex = soy ? kSoySauce : stepIndex == kSoySauceIn ? kSpatula : kLastSpatula;
    if (!tool) return;
    tool->stopAllActions();
    tool->setPosition(offstage(320));
    std::vector<Action*> seq;
    // With this wait the bottle arrives after 0.95 + 0.75 = 1.7 s, like a bowl; the spatula needs
    // only 0.75 s.
    if (soy) seq.push_back(DelayTime::create(kBowlWait));
    seq.push_back(MoveTo::create(0.75f, DecorPoint(950, 320)));
    ArriveThen(tool, seq, {hintOnArrival()});
}

// The last mixing is done: the dish is served under the cover.
void FriedRice::serveDish() {
    // This sprite was last the water: faded to 100 by the rice mixing, then hidden when the pan
    // came back. Visibility, size and opacity all have to be restored before it can show the
    // finished mixture.
    if (omletFried1) {
        omletFried1->setVisible(true);
        omletFried1->setScale(1);
        omletFried1->setOpacity(255);
    }
    CallPartical(DecorPoint(550, 300), "explosion_0.plist");
    CallPartical(DecorPoint(510, 340), "explosion_0.plist");
    // Takes over the place and current picture of the last mixture.
    if (omletFried1 && riceOnion) {
        omletFried1->setPosition(riceOnion->getPosition());
        omletFried1->setTexture(riceOnion->getTexture());
    }
    stop({riceOnion, boilRice2_2, boilRice2});
    unschedule("mixDone");
    // Pan and stove are moved off at once, without a slide, just before the cover is called.
    show(springStove, false);
    place(springStove, offstage(200));
    place(panTavi, DecorPoint(kPanAwayRightX, 200));
    // Set before Ads_LoadingCall, which passes kEating to the cover as one of its two steps.
    stepIndex = kEating;
    run(useTool1, {MoveTo::create(0.75f, offstage(320))});
    Ads_LoadingCall();
}

// --- the introduction: present, clear, start

void FriedRice::CallAllItem() {
    // Sprites listed together move as one, so a bowl's back and rim, or the cup's two halves,
    // share an entry. The two points of an entry have the same height, so the item leaves straight
    // to the left.
    const std::vector<IntroItem> items = {
        {{pastaBowlChatMasala1}, 0, DecorPoint(120, 445), DecorPoint(kParkLeftX, 445), 0},
        {{eggBowal1Bowl, eggBowal1BowlFront}, 0.7f, DecorPoint(308, 460), DecorPoint(kParkLeftX, 460), 0.3f},
        {{meatBowalBowl, meatBowalBowlFront}, 0.7f, DecorPoint(568, 460), DecorPoint(kParkLeftX, 460), 0.3f},
        {{soupBowlOnionBowl, soupBowlOnionBowlFront}, 1.2f, DecorPoint(828, 460), DecorPoint(kParkLeftX, 460), 0.9f},
        {{oil}, 1.9f, DecorPoint(1030, 485), DecorPoint(kParkLeftX, 485), 1.2f},
        {{cup2_0, cup2_1}, 0, DecorPoint(110, 230), DecorPoint(kParkLeftX, 230), 0},
        {{carrotPeaCornBowl, carrotPeaCornBowlFront}, 0.7f, DecorPoint(308, 260), DecorPoint(kParkLeftX, 260), 0.3f},
        {{salt}, 0.7f, DecorPoint(435, 165), DecorPoint(kParkLeftX, 165), 0.3f},
        {{boilRiceBowl, boilRiceBowlFront}, 1.2f, DecorPoint(568, 260), DecorPoint(kParkLeftX, 260), 0.7f},
        {{burgerScreen7IconItem3Bowl, burgerScreen7IconItem3BowlFront}, 1.9f, DecorPoint(828, 260), DecorPoint(kParkLeftX, 260), 1.1f},
        {{newNoodlesSoySouce}, 2.3f, DecorPoint(999, 265), DecorPoint(kParkLeftX, 265), 1.3f},
    };
    // While introduce answers true the introduction is still in charge and nothing below may run.
    // Once it answers false, the recipe starts.
    if (introduce({{items, kIntroClear}})) return;
    // the recipe starts: the mixing bowl and the eggs
    stepIndex = kEggs;
    for (Node* n : {manchurianFlourBowl1, manchurianFlourBowl2}) run(n, {MoveTo::create(1, DecorPoint(568, 320))});
    // The introduction parked the egg bowl on the left, so it is moved to the other side first. It
    // waits 1 s for the mixing bowl to settle and arrives at 2 s, when the hand is called.
    place(eggBowal1Bowl, DecorPoint(kOffstageX, 320));
    place(eggBowal1BowlFront, DecorPoint(kOffstageX, 320));
    run(eggBowal1Bowl, {DelayTime::create(1), MoveTo::create(1, DecorPoint(900, 320))});
    ArriveThen(eggBowal1BowlFront, {DelayTime::create(1), MoveTo::create(1, DecorPoint(900, 320))},
               {Call([this] { HandMoveCall(); })});
}

// --- the stove

void FriedRice::Show_Stove() {
    // The step is set before the stove moves because the hand, called 1.5 s later, looks up its
    // hint by the stepIndex of that moment.
    stepIndex = kStoveKnob;
    if (springStoveBT2) springStoveBT2->setRotation(0);
    ArriveThen(springStove, {MoveTo::create(1, DecorPoint(518, 300)), DelayTime::create(0.5f)},
               {Call([this] { HandMoveCall(); })});
}

// The tag of springStoveBT1 is the state of the close-up: 1 opens it and moves on to 2, and 2
// closes it and lights the flame. Closing leaves the tag at 2, so it must be put back to 1 before
// the knob can be used a second time. Other tags do nothing.
void FriedRice::ButtonAnimation2() {
    if (!springStoveBT1) return;
    switch (springStoveBT1->getTag()) {
        case 1:  // open the close-up of the knob
            if (springStoveBT2_2) springStoveBT2_2->setRotation(0);
            if (backBg) {
                backBg->stopAllActions();  // the board's last flash must not fade the close-up's dimmer
                backBg->setOpacity(170);
                backBg->setVisible(true);
            }
            springStoveBT1->setTag(2);
            for (Node* n : {static_cast<Node*>(springStoveBg), static_cast<Node*>(springStoveBT1_2), static_cast<Node*>(springStoveBT2_2)}) {
                show(n);
                place(n, DecorPoint(518, 320));
            }
            break;
        case 2:  // close it: the flame is lit
            // Shown in both cases, but a new loop is added only if none is running, so two loops
            // never compete for the flame's picture.
            show(springStove1);
            if (springStove1 && springStove1->getNumberOfRunningActions() == 0)  // stopped when the pan left
                springStove1->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));
            for (Node* n : {static_cast<Node*>(springStoveBg), static_cast<Node*>(backBg), static_cast<Node*>(springStoveBT1_2),
                            static_cast<Node*>(springStoveBT2_2)})
                show(n, false);
            // stepIndex must already be kPanAndOil or kOilAgain here; in another step the oil
            // would come but the pan would not.
            CallEggedForFire();
            break;
        default:
            break;
    }
}

// Brings the oil for both lightings and picks the pan's entry by step. The first time the pan just
// slides in from the left to (416, 330); the second time it is emptied first and stops at (515,
// 315).
void FriedRice::CallEggedForFire() {
    if (oil) {
        oil->setTag(1);
        oil->stopAllActions();
        oil->setRotation(0);
        oil->setPosition(DecorPoint(kOffstageX, 320));
        ArriveThen(oil, {MoveTo::create(0.75f, DecorPoint(950, 320))}, {hintOnArrival()});
    }
    if (stepIndex == kPanAndOil && panTavi) {
        panTavi->setPosition(DecorPoint(kParkLeftX, 220));
        run(panTavi, {MoveTo::create(0.8f, DecorPoint(416, 330))});
    } else if (stepIndex == kOilAgain && panTavi) {
        panTavi->stopAllActions();
        panTavi->setTexture("pan_1.png");
        panTavi->setRotation(-30);
        // Water, boiled rice and mixed rice are hidden so that the stir-fry starts in an empty
        // pan. The mixing shows boilRice2 again, and serveDish shows omletFried1.
        show(omletFried1, false);
        show(bowlRice, false);
        show(boilRice2, false);
        panTavi->setPosition(DecorPoint(kParkLeftX, 315));
        run(panTavi, {MoveTo::create(0.8f, DecorPoint(515, 315))});
    }
}

// --- the loading covers

void FriedRice::Ads_LoadingCall() {
    // The first callback sets out the finished dish for the eating. The second resumes the
    // cooking: it sets kFirstCoverDown and closes it at once, which makes CompleteedTask bring the
    // water cup.
    coverCall(
        kOmeletteDone, kEating,
        [this] {
            place(showmainDish, DecorPoint(578, 325));
            show(finalDishRice_2);
        },
        [this] {
            stepIndex = kFirstCoverDown;
            CompleteedTask();
        });
}

void FriedRice::InstructionCall() { eatPopup(kEating, 255); }

// --- the tutorial hand

void FriedRice::HandMoveCall() { hintAt(stepIndex); }

// Steps share a row when their item waits at the same place and goes to the same target. The nine
// steps from kPanAndOil to kRestOfRice all start near (950, 320), where the oil, the bowls and the
// sauce stop, and end over the pan. The omelette spatula has no row, because its hint depends on
// the flag and not on the step alone.
bool FriedRice::hintAt(int step) {
    static const Hint kHints[] = {
        {{kEggs}, false, {}, {795, 335}, {735, 335}, 0.6f},
        {{kWhisk, kSalt, kGaramMasala, kWhiskAgain}, false, {}, {885, 335}, {605, 365}, 1},
        {{kStoveKnob, kStoveKnobAgain}, false, {}, {470, 145}, {405, 145}, 0.6f},
        {{kKnobCloseUp, kKnobCloseUpAgain}, false, {}, {450, 300}, {390, 300}, 0.6f},
        {{kPanAndOil, kOilAgain, kMeat, kVegetables, kOmelettePieces, kOnion, kCilantro, kSoySauce, kRestOfRice}, true,
         {555, 470}, {845, 325}, {590, 445}, 1},
        {{kOilPour}, true, {555, 470}, {945, 325}, {590, 445}, 1},
        {{kWaterCup}, true, {590, 470}, {900, 340}, {535, 465}, 1.1f},
        {{kRiceBowl}, false, {}, {900, 340}, {535, 465}, 1.1f},
        {{kRiceSpatula}, true, {520, 320}, {930, 345}, {530, 330}, 1.1f},
        {{kSpatula}, false, {}, {845, 325}, {520, 330}, 1},
    };
    if (step == kOmeletteSpatula) {
        // The first hint points at the spatula where it arrived, the later ones where it works.
        if (handHintArmed == 1) {
            // Cleared at the first use, so later hints in this step take the other branch until
            // bringOmeletteSpatula arms it again.
            handHintArmed = 0;
            HandLoop(hand, DecorPoint(560, 340), DecorPoint(495, 340), 0.5f);
        } else {
            HandLoop(hand, DecorPoint(255, 400), DecorPoint(195, 400), 0.5f);
        }
        return true;
    }
    return playHint(kHints, step, dummy1_1_2, At::Decoration);
}

// A row pairs the step that waits for a tool with the step in which it is in hand. Five rows also
// name a sprite: the two beatings and the three mixings, where stepIndex does not change between
// picking up and finishing, so the step alone cannot show whether the work has begun. A new drag
// step needs a row here as well as a case in handleDrag.
bool FriedRice::carrying(int cameFor, int step) const {
    using F = FriedRice;
    static const Pick<F> kPicks[] = {
        {kWhisk, kBeating, &F::manchurianFlourBowl1},
        {kSalt, kSaltShake},
        {kGaramMasala, kGaramMasalaShake},
        {kWhiskAgain, kBeatingAgain, &F::manchurianFlourBowl1},
        {kPanAndOil, kOilPour},
        {kPanAndOil, kEggMixturePour},
        {kWaterCup, kWaterPour},
        {kRiceBowl, kRiceTip},
        {kRiceSpatula, kRiceMixing, &F::useTool1},
        {kOilAgain, kOilPourAgain},
        {kMeat, kMeatTip},
        {kVegetables, kVegetablesTip},
        {kOmelettePieces, kOmelettePiecesTip},
        {kOnion, kOnionTip},
        {kCilantro, kCilantroTip},
        {kSoySauce, kSoySaucePour},
        {kSpatula, kMixing, &F::useTool1},
        {kRestOfRice, kRestOfRiceTip},
        {kLastSpatula, kLastMixing, &F::useTool1},
    };
    return Carrying(*this, kPicks, cameFor, step);
}
