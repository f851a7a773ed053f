// SpringRoll cooking operations: dough and wrappers, the vegetable pan,
// sauces and seasoning, the filling, rolling up, frying and the finish.
#include <cstdio>

#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/springroll/spring_roll.h"
#include "scenes/springroll/spring_roll_layout.h"

using namespace wok;
using namespace recipe::steps;
using namespace springroll;
namespace pan = recipe::pan;

// --- dough and wrappers

void SpringRoll::FlourReset() {
    // The container rights itself, returns to its place and slides off, 1.5 seconds in all. The
    // water step opens from the last call of this sequence, so the cup can't come in while the
    // flour is still on the table.
    run(pastaBowlChatMasala, {DelayTime::create(0.3f), RotateTo::create(0.3f, 0), MoveTo::create(0.3f, PlainPoint(950, 260)),
                              DelayTime::create(0.3f), MoveTo::create(0.3f, PlainPoint(kParkX, 260)),
                              Call([this] { RandomSound(); }), Call([this] { Flour_Water_True(); })});
}

// The step opens at once, while the cup needs 0.9 seconds to slide in. The back and the front get
// the same move, so the rim stays on the cup.
void SpringRoll::Flour_Water_True() {
    stepIndex = kWaterCup;
    // From the mixing bowl (a bowl point, as the bowl) to the cup (a layout point, as the cup).
    HandToAndBack(BowlPoint(580, 430), PlainPoint(930, 235), 1.1f);
    for (Sprite* s : {cup20, cup21})
        if (s) s->runAction(MoveTo::create(0.9f, PlainPoint(930, 255)));
}

void SpringRoll::Show_Water_Chamcho() {
    stepIndex = kKnead;
    HandToAndBack(BowlPoint(580, 430), BowlPoint(930, 235), 1.1f);
    if (useTool1) useTool1->runAction(MoveTo::create(0.9f, BowlPoint(930, 360)));
}

// Back, dough and front shrink to 0.7 and move to one point in the same second, so they stay
// together as one bowl.
void SpringRoll::Cmpl_Flour_Set() {
    show(btNextScreen_B, false);
    for (Sprite* s : {springRollMix1, springRollMixFlourBowl2, springRollMixFlourBowl}) {
        if (!s) continue;
        s->runAction(ScaleTo::create(1.0f, 0.7f * scaleMin));
        std::vector<Action*> seq{MoveTo::create(1.0f, BowlPoint(970, 460))};
        // Just one of the three sprites carries the call; otherwise Rolloing_True would run three
        // times. It is the front, so the next step depends on that sprite being there.
        if (s == springRollMixFlourBowl) seq.push_back(Call([this] { Rolloing_True(); }));
        run(s, seq);
    }
}

void SpringRoll::Rolloing_True() {
    stepIndex = kDoughOnBoard;
    // The board comes in with the pin, shown as it moves.
    run(rollingBord, {Show::create(), MoveTo::create(0.7f, BowlPoint(575, 280))});
    // Board and pin share the 0.7 seconds, so the hint that follows the pin's arrival finds both
    // in place.
    ArriveThen(rorring01, {MoveTo::create(0.7f, BowlPoint(175, 300))}, {Call([this] { HandMoveCall(); })});
}

// The dough's tag is the rolling stage, and each call moves it on by one. From tag 4: picture 2
// and tag 5 now, picture 3 and tag 6 after 1 second, picture 4 and tag 7 after 2, Stop_Rolling
// after 3. With other tags, 7 included, nothing happens. A call made while the chain is running
// would advance the stage early, so start it once.
void SpringRoll::Floor_Chnag() {
    if (!rollingFlour1) return;
    const int tag = rollingFlour1->getTag();
    if (tag == 4 || tag == 5) {
        rollingFlour1->setTag(tag + 1);
        // `tag` still holds the value from before the increment: 4 picks the second picture, 5 the
        // third.
        rollingFlour1->setTexture(tag == 4 ? "Rolling_Flour2.png" : "Rolling_Flour3.png");
        // The chain runs on the scene and not on the dough, so stopping the dough's own actions
        // doesn't break it off.
        run(this, {DelayTime::create(1.0f), Call([this] { Floor_Chnag(); })});
    } else if (tag == 6) {
        rollingFlour1->setTag(7);
        rollingFlour1->setTexture("Rolling_Flour4.png");
        scheduleOnce([this](float dt) { Stop_Rolling(dt); }, 1.0f, "Stop_Rolling");
    }
}

// Ends the rolling whether or not the finger is still down: the pin is let go first, then sent
// away with the board while the plate comes in.
void SpringRoll::Stop_Rolling(float) {
    stepIndex = kSheetToPlate;
    // Must come before the pin's exit move: a pin still held by the finger would be pulled back by
    // the drag.
    PutDown();
    HandOff(hand);
    if (rollingFlour1) {
        rollingFlour1->stopAllActions();
        rollingFlour1->setTexture("Rolling_Flour4.png");
    }
    if (rorring01) rorring01->runAction(MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 300)));
    // The board goes with the pin, back to where it waited.
    run(rollingBord, {MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 280)), Hide::create()});
    if (chapatiDish) {
        chapatiDish->runAction(ScaleTo::create(0.5f, 0.7f * scaleMin));
        ArriveThen(chapatiDish, {MoveTo::create(1.0f, BowlPoint(990, 490))}, {Call([this] { HandMoveCall(); })});
    }
    // The drop zone goes at once to the point the plate reaches a second later, so the sheet is
    // tested against the plate's final place.
    if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(990, 490));
}

// The pointer is turned back to 0 before the stove comes into view. The step is set last, but
// still in this call, well before the arrival 1.5 seconds later asks for the hint.
void SpringRoll::Show_Chapati_Stove() {
    if (springStoveBT2) springStoveBT2->setRotation(0);
    ArriveThen(springStove, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(518, 355))},
               {Call([this] { HandMoveCall(); })});
    stepIndex = kWrapperKnob;
}

// The griddle is the pan sprite with another picture; Show_Pan gives it the pan's picture later.
// Its place here, (410, 379), also differs from the pan's (564, 359), so picture and position have
// to change together.
void SpringRoll::Show_Rotli_Pan() {
    stepIndex = kSheetOnGriddle;
    if (springStoveBT1) springStoveBT1->setTag(1);
    if (springPan2) {
        springPan2->setTexture("Chapati_Tawa.png");
        ArriveThen(springPan2, {DelayTime::create(0), MoveTo::create(1.0f, BowlPoint(410, 379))},
                   {Call([this] { HandMoveCall(); })});
    }
}

// HandMoveCall takes no argument, so the new step has to be stored before it is called.
void SpringRoll::Chang_Rotli(float) {
    stepIndex = kWrapperOffGriddle;
    if (rollingFlour1) rollingFlour1->setTexture("Spring_on_RotlI.png");
    HandMoveCall();
}

void SpringRoll::Hide_Rotli_Stove() {
    if (springStove) springStove->runAction(MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 355)));
    if (springPan2) springPan2->runAction(MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 379)));
    // The pointer turns back only after the stove's 1 second slide, so the knob is not seen
    // moving; the pan's knob step then starts from 0.
    run(springStoveBT2, {DelayTime::create(1.0f), RotateTo::create(0.01f, 0)});
    for (Sprite* s : {rollingFlour1, chapatiDish}) {
        if (!s) continue;
        // Wrapper and plate are snapped to one scale and one point. With equal delays and
        // durations below they then leave as a single object, wherever the drop left the wrapper.
        s->setScale(0.7f * scaleMin);
        s->setPosition(BowlPoint(990, 490));
    }
    if (rollingFlour1) rollingFlour1->setTexture("Spring_on_RotlI.png");
    run(chapatiDish, {DelayTime::create(0.7f), MoveTo::create(0.95f, BowlPoint(kFarOffstageX, 490))});
    run(rollingFlour1, {DelayTime::create(0.7f), MoveTo::create(0.95f, BowlPoint(kFarOffstageX, 490)),
                        Call([this] { InstructionCall(); })});
    stepIndex = kOilPopUp;
    show(springStove1, false);
}

// --- vegetables and pan

void SpringRoll::Show_Pan() {
    stepIndex = kOil;
    if (springPan2) {
        springPan2->setTexture("Spring_Pan_2.png");
        springPan2->runAction(MoveTo::create(1.0f, BowlPoint(564, 359)));
    }
    // The drop zone used over the mixing bowl is moved here over the pan, so the drops that follow
    // are tested against the pan.
    if (hotdogBread1) hotdogBread1->setPosition(BowlPoint(567, 550));
    if (oil_B) {
        oil_B->setPosition(BowlPoint(kParkX, 278));
        // The delay equals the pan's 1 second slide: the bottle starts when the pan stands, and
        // the hint comes after 2 seconds.
        ArriveThen(oil_B, {DelayTime::create(1.0f), MoveTo::create(1.0f, BowlPoint(987, 278))},
                   {Call([this] { HandMoveCall(); })});
    }
}

// The oil layer grows to full size in 2.5 seconds and HideOilBotto is due at 2.6, just after it.
// If the growth is made longer, the delay below has to follow, or the bottle leaves while the oil
// is still spreading.
void SpringRoll::ShowPanOil(float) {
    run(oil_B, {Sound("add_water.mp3")});
    if (springPan2Oil1) springPan2Oil1->runAction(ScaleTo::create(2.5f, scaleMin));
    if (burgerOilAni01) {
        // Clears any earlier loop first, so that two picture loops never run on the stream
        // together.
        burgerOilAni01->stopAllActions();
        burgerOilAni01->setVisible(true);
        burgerOilAni01->runAction(RepeatForever::create(Sequence::create(
            {Show::create(),
             Frames({"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"}, 0.2f)})));
    }
    run(oil_B, {Sound("add_water.mp3"), DelayTime::create(0.8f), Sound("add_water.mp3")});
    scheduleOnce([this](float dt) { HideOilBotto(dt); }, 2.6f, "HideOilBotto");
}

void SpringRoll::HideOilBotto(float) {
    if (burgerOilAni01) {
        burgerOilAni01->stopAllActions();
        burgerOilAni01->setVisible(false);
    }
    if (springPan2Oil1) {
        // The position is copied into the lambda because the call runs as an action, when this
        // function's locals may be gone.
        const Vec2 at = springPan2Oil1->getPosition();
        run(springPan2Oil1, {Call([this, at] { CallPartical(at, kBurst); }), Call([this] { RandomSound(); })});
    }
    run(oil_B, {RotateTo::create(0.3f, 0), MoveTo::create(0.3f, BowlPoint(987, 278)), MoveTo::create(0.3f, BowlPoint(kParkX, 278)),
                Call([this] { Cobage_Tool_True(); })});
}

// The scale is the one ShowPanOil grows the oil to, so the layer ends full even if that growth was
// cut short. The stove and pan places are those of the vegetable steps, not of the wrapper or the
// frying rolls.
void SpringRoll::RestoreCookingSet() {
    pan::RestoreCookingSet({.stove = springStove, .flame = springStove1, .pan = springPan2, .oilLayer = springPan2Oil1,
                            .stoveAt = BowlPoint(568, 355), .panAt = BowlPoint(564, 359), .oilScale = scaleMin});
}

// Finds a row by either of its two steps: 50 and 51 both give the carrot row, 56 gives null. The
// `next` column chains the bowls in the order cabbage, carrot, chilli, onion, and ends with the
// stirring spoon; to reorder the vegetables, change that column too.
const SpringRoll::VegetableStep* SpringRoll::VegetableStepOf(int step) {
    using SR = SpringRoll;
    // The rows hold pointers to members, not sprites, so one static table serves every scene
    // object and the returned pointer stays valid. The sprite itself is looked up through `this`
    // when needed.
    static const VegetableStep kVegetableSteps[] = {
        {kCabbage, kCabbageIn, &SR::hotDogBowl111_G, &SR::hotDogBowl211_G, &SR::hotDogBowlPaprika, &SR::Carrot_Tool_True},
        {kCarrot, kCarrotIn, &SR::hotDogBowl111_H, &SR::hotDogBowl211_H, &SR::newSoupBowlCarrot_B, &SR::Mirch_Tool_True},
        {kChilli, kChilliIn, &SR::hotDogBowl111_E, &SR::hotDogBowl211_E, &SR::newpastaGreenChili, &SR::Onion_Tool_True},
        {kOnion, kOnionIn, &SR::hotDogBowl111_F, &SR::hotDogBowl211_F, &SR::pastaBowlOnion, &SR::Show_Chamcho},
    };
    for (const VegetableStep& v : kVegetableSteps)
        if (v.pour == step || v.tipOut == step) return &v;
    return nullptr;
}

SpringRoll::BowlPair SpringRoll::VegetableBowl(Step step) const {
    const VegetableStep* v = VegetableStepOf(step);
    // `->` binds tighter than `->*`, so this reads as this->*(v->back). A step outside the table
    // gives a pair of three null sprites.
    return v ? BowlPair{this->*v->back, this->*v->front, this->*v->vegetable} : BowlPair{};
}

// Shared entry of the four vegetables. `seconds` is both the length of the slide and the delay of
// the hint, which keeps the two in time with each other.
void SpringRoll::BringVegetableBowl(Step step, float seconds, bool restoreCookingSet) {
    stepIndex = step;
    // Cabbage and carrot ask for this; chilli and onion leave stove, pan and oil as they find
    // them.
    if (restoreCookingSet) RestoreCookingSet();
    const BowlPair bowl = VegetableBowl(step);
    pan::BringBowlPair(bowl.back, bowl.front, BowlPoint(kParkX, 225), BowlPoint(950, 225), seconds, nullptr);
    // The hand as the bowl arrives, called by the scene: a bowl caught on its way keeps the step's hint.
    run(this, {DelayTime::create(seconds), Call([this] { HandMoveCall(); })});
}

namespace {
// Where a piece lies in the pan. The pieces are children of the oil layer, so x and y are in that
// layer's own coordinates and are set without BowlPoint; they scale and turn along with the oil.
struct PiecePlace { Sprite* SpringRoll::*piece; float x, y; };
// Ten of the twenty cabbage sprites. Those ending in _C and _D have no entry, so laying out the
// table leaves them where they are.
const PiecePlace kCabbageLayout[] = {
    {&SpringRoll::verivCabbage1, 170, 220},   {&SpringRoll::verivCabbage2, 230, 120},
    {&SpringRoll::verivCabbage3, 160, 40},    {&SpringRoll::verivCabbage4, 60, 80},
    {&SpringRoll::verivCabbage5, 60, 180},    {&SpringRoll::verivCabbage1_B, 170, 170},
    {&SpringRoll::verivCabbage2_B, 180, 120}, {&SpringRoll::verivCabbage3_B, 110, 100},
    {&SpringRoll::verivCabbage4_B, 60, 120},  {&SpringRoll::verivCabbage5_B, 110, 200},
};
// Ten carrot, five chilli and ten onion pieces. As with the cabbage, the sprites of these groups
// not listed here are shown but not moved.
const PiecePlace kOtherLayout[] = {
    {&SpringRoll::newSoupBowlCarrot1, 110, 230},   {&SpringRoll::newSoupBowlCarrot1_B, 110, 160},
    {&SpringRoll::newSoupBowlCarrot1_C, 210, 180}, {&SpringRoll::newSoupBowlCarrot1_D, 210, 80},
    {&SpringRoll::newSoupBowlCarrot1_E, 150, 80},  {&SpringRoll::newSoupBowlCarrot1_F, 90, 50},
    {&SpringRoll::newSoupBowlCarrot1_G, 150, 130}, {&SpringRoll::newSoupBowlCarrot1_H, 40, 140},
    {&SpringRoll::newSoupBowlCarrot1_I, 170, 200}, {&SpringRoll::newSoupBowlCarrot1_J, 70, 200},
    {&SpringRoll::verivCapsicum3, 80, 90},         {&SpringRoll::verivCapsicum4, 220, 130},
    {&SpringRoll::verivCapsicum5, 160, 50},        {&SpringRoll::verivCapsicum5_B, 150, 200},
    {&SpringRoll::verivCapsicum5_C, 70, 170},      {&SpringRoll::onion1, 180, 220},
    {&SpringRoll::onion2, 110, 220},               {&SpringRoll::onion3, 60, 160},
    {&SpringRoll::onion4, 125, 160},               {&SpringRoll::onion5, 200, 160},
    {&SpringRoll::onion5_B, 60, 100},              {&SpringRoll::onion7, 125, 100},
    {&SpringRoll::onion6, 220, 100},               {&SpringRoll::onion4_B, 110, 50},
    {&SpringRoll::onion7_B, 180, 50},
};
}  // namespace

void SpringRoll::Cobage_Tool_True() { BringVegetableBowl(kCabbage, 0.8f, true); }

// Runs after the cabbage has been tipped out: besides bringing the next bowl it shows the cabbage
// pieces and puts the listed ones at their fixed places, so the pan looks the same however the
// pouring ended.
void SpringRoll::Carrot_Tool_True() {
    BringVegetableBowl(kCarrot, 0.9f, true);
    for (Sprite* p : cabbagePieces) show(p);
    for (const PiecePlace& pp : kCabbageLayout)
        if (this->*pp.piece) (this->*pp.piece)->setPosition({pp.x, pp.y});
}

void SpringRoll::Mirch_Tool_True() { BringVegetableBowl(kChilli, 0.9f, false); }

void SpringRoll::Onion_Tool_True() { BringVegetableBowl(kOnion, 0.9f, false); }

// Gives the stirring a known start: the set is restored, all the pieces are shown and both tables
// are laid out again, whatever the four pourings left behind.
void SpringRoll::Show_Chamcho() {
    stepIndex = kStirSpoon;
    RestoreCookingSet();
    for (Sprite* p : allPieces()) show(p);
    for (const PiecePlace& pp : kCabbageLayout)
        if (this->*pp.piece) (this->*pp.piece)->setPosition({pp.x, pp.y});
    for (const PiecePlace& pp : kOtherLayout)
        if (this->*pp.piece) (this->*pp.piece)->setPosition({pp.x, pp.y});
    // The step is passed by name because stepIndex may have moved on by now: a tap can take the
    // spoon during its 0.9 second slide.
    ArriveThen(useTool1_C, {MoveTo::create(0.9f, BowlPoint(950, 225))}, {Call([this] { ArrivalHint(kStirSpoon); })});
}

// Turns all the pieces at once for 1.5 seconds. RotateBy is relative, so repeated calls add up; an
// entry of 360 brings a piece back to the angle it started from.
void SpringRoll::OnionMove() {
    static const float kOnion[14] = {360, 160, 260, 60, 100, 120, 300, 60, 180, 200, 230, 200, 260, 320};
    static const float kCarrot[20] = {330, 360, 280, 250, 220, 190, 330, 360, 280, 250,
                                      330, 360, 280, 250, 220, 190, 330, 360, 280, 250};
    static const float kCapsicum[10] = {330, 360, 280, 250, 220, 330, 360, 280, 250, 220};
    // The angle tables follow the order the pieces were laid out in.
    const Sprite* onionOrder[14] = {onion1, onion2, onion3, onion4, onion5, onion5_B, onion7,
                                    onion6, onion4_B, onion7_B, onion1_B, onion5_C, onion2_B, onion4_C};
    // The onion list holds pointers to const while runAction changes the sprite, hence the cast. A
    // null piece is skipped.
    auto turn = [](const Sprite* p, float a) {
        if (p) const_cast<Sprite*>(p)->runAction(RotateBy::create(1.5f, a));
    };
    for (int i = 0; i < 14; ++i) turn(onionOrder[i], kOnion[i]);
    // The cabbage needs no table: the angle is computed and repeats every ten pieces. Piece 0
    // turns 30 degrees, piece 9 turns 300, and piece 13 has 13 % 10 = 3 and turns 120.
    for (size_t i = 0; i < cabbagePieces.size(); ++i) turn(cabbagePieces[i], 30.0f * float(i % 10 + 1));
    // The list index is used directly in the table, so kCarrot must have an entry for each carrot
    // piece, and kCapsicum below for each capsicum piece. Whoever adds pieces has to extend the
    // tables.
    for (size_t i = 0; i < carrotPieces.size(); ++i) turn(carrotPieces[i], kCarrot[i]);
    for (size_t i = 0; i < capsicumPieces.size(); ++i) turn(capsicumPieces[i], kCapsicum[i]);
}

// --- sauces and seasoning

void SpringRoll::Sauce_Tool_True() {
    // Opens the seasoning part: smoke over the pan, then the sauce bottle. The bowl's back is
    // turned into the bottle by its picture, and the sauce that lay in the bowl is hidden along
    // with it.
    stepIndex = kSauce;
    // The comma joins both calls into one statement, so the null check covers the two of them.
    if (spoonSpouce1) spoonSpouce1->setVisible(false), spoonSpouce1->setScale(1);
    // The smoke belongs to the scene until ChamchoReset_2 sends it away. If the particle system
    // can't be created the pointer is null and the steps go on without smoke.
    panSmoke = ParticleSystem::create("smoke1.plist");
    if (panSmoke) {
        panSmoke->setPosition({scaleX * 568, scaleY * 320});
        panSmoke->setScale(scaleY);
        addChild(panSmoke, 100);
    }
    if (hotDogBowl111_D) hotDogBowl111_D->setTexture("ketchup1.png");
    if (pastaBowlSouce) pastaBowlSouce->setVisible(false), pastaBowlSouce->setOpacity(0);
    if (hotDogBowl111_D) {
        hotDogBowl111_D->setPosition(BowlPoint(kParkX, 325));
        ArriveThen(hotDogBowl111_D, {MoveTo::create(1.0f, BowlPoint(950, 325))}, {Call([this] { HandMoveCall(); })});
    }
}

void SpringRoll::Sauce_Hide() {
    if (spoonSpouce1) spoonSpouce1->setVisible(false), spoonSpouce1->setScale(1);
    // Any motion left from the pouring is stopped first, so it can't mix with the turn and the
    // exit below.
    if (hotDogBowl111_D) hotDogBowl111_D->stopAllActions();
    show(souceSoyDhar1Chilli, false);
    // The turn is relative: the bottle ends upright only if it was tilted by -70 degrees before.
    // Changing the pouring angle means changing this one too.
    run(hotDogBowl111_D, {RotateBy::create(0.1f, 70), MoveTo::create(1.0f, BowlPoint(kParkX, 225)),
                          Call([this] { SoyaSauce_Tool_True(); })});
}

void SpringRoll::SoyaSauce_Tool_True() {
    stepIndex = kSoySauce;
    if (spoonSpouce1) {
        spoonSpouce1->setTexture("Spoon_Spouce2.png");
        spoonSpouce1->setVisible(false);
        spoonSpouce1->setScale(1);
    }
    // Both halves are parked off to the side, but only the back comes in, with the bottle's
    // picture; the rim stays parked.
    for (Sprite* s : {hotDogBowl111_B, hotDogBowl211_B})
        if (s) s->setPosition(BowlPoint(kParkX, 325));
    if (hotDogBowl111_B) {
        hotDogBowl111_B->setTexture("Noodles_Soy_Souce.png");
        ArriveThen(hotDogBowl111_B, {DelayTime::create(0), MoveTo::create(1.0f, BowlPoint(950, 325))},
                   {Call([this] { HandMoveCall(); })});
    }
}

void SpringRoll::SoyaSauce_Hide() {
    if (noodlesSoySouce1) noodlesSoySouce1->stopAllActions(), noodlesSoySouce1->setVisible(false);
    if (spoonSpouce1) spoonSpouce1->setVisible(false), spoonSpouce1->setScale(1);
    // Without the spoon the scene itself runs the delay, so the next step comes in either case.
    // The cast gives both branches of the conditional the same type.
    run(spoon1 ? static_cast<Node*>(spoon1) : this,
        {DelayTime::create(0.5f), Call([this] { GaramMasal_tool_True(); })});
}

void SpringRoll::GaramMasal_tool_True() {
    stepIndex = kGaramMasala;
    if (spoonSpouce1) {
        spoonSpouce1->setTexture("Spoon_Spouce31.png");
        spoonSpouce1->setVisible(false);
        spoonSpouce1->setScale(1);
    }
    // The spoon takes the same second as the bowl pair, so it stands beside the bowl when the hint
    // appears.
    run(spoon1, {DelayTime::create(0), MoveTo::create(1.0f, BowlPoint(1103, 318))});
    pan::BringBowlPair(hotDogBowl111, hotDogBowl211, BowlPoint(kParkX, 225), BowlPoint(950, 225), 1.0f,
                       [this] { HandMoveCall(); });
}

// Takes spoon and bowl away, then opens the salt step from the end of the spoon's sequence, 0.3 +
// 0.8 = 1.1 seconds later. Without a spoon there is nothing to wait for and the salt comes at
// once.
void SpringRoll::Reset_GaramSpoon() {
    if (spoonSpouce1) spoonSpouce1->setVisible(false), spoonSpouce1->setScale(1);
    if (spoon1) spoon1->runAction(MoveTo::create(0.6f, BowlPoint(1103, 318)));
    for (Sprite* s : {hotDogBowl111, hotDogBowl211})
        run(s, {DelayTime::create(0.3f), MoveTo::create(0.6f, BowlPoint(kParkX, 225))});
    if (spoon1)
        run(spoon1, {DelayTime::create(0.3f), MoveTo::create(0.8f, BowlPoint(kParkX, 318)), Call([this] { Salt_Tool_True(); })});
    else
        Salt_Tool_True();
}

void SpringRoll::Salt_Tool_True() {
    stepIndex = kSalt;
    if (salt) {
        salt->setPosition(BowlPoint(kParkX, 260));
        ArriveThen(salt, {MoveTo::create(1.5f, BowlPoint(950, 260))}, {Call([this] { HandMoveCall(); })});
    }
}

// The shaker is set upright, put back and sent off, 1.3 seconds in all; the second stirring starts
// only after that.
void SpringRoll::SaltReset() {
    run(salt, {RotateTo::create(0.1f, 0), MoveTo::create(0.6f, BowlPoint(950, 260)), MoveTo::create(0.6f, BowlPoint(kParkX, 260)),
               Call([this] { RandomSound(); }), Call([this] { Show_Chamcho_2(); })});
}

// The spoon of the first stirring comes back. As there, the arrival names its step, since a tap
// may already have taken the spoon.
void SpringRoll::Show_Chamcho_2() {
    stepIndex = kStirSpoonAgain;
    if (useTool1_C) {
        useTool1_C->setTexture("Use_tool1.png");
        ArriveThen(useTool1_C, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(950, 325))},
                   {Call([this] { ArrivalHint(kStirSpoonAgain); })});
    }
}

// Ends the second stirring and leads to the filling. The flag lets the body run once: a repeated
// call returns before it touches the step, so it can't throw a later step back to kBusy.
void SpringRoll::ChamchoReset_2() {
    if (masalaMixPending != 1) return;
    // Holds the step at busy for the 1 second the spoon needs to leave; Masal_Cmplt then sets
    // kFill1.
    stepIndex = kBusy;
    masalaMixPending = 0;
    for (Sprite* s : {soupPepper, panTomatoSauce, panSoyaSauce, soupSalt})
        if (s) s->setOpacity(0), s->stopAllActions();
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
    if (dummy11_B) dummy11_B->setTag(3);
    // The oil layer carries the pieces, so an interrupted stir would leave the whole content
    // turned or out of scale. It is put back to full size and zero rotation.
    if (springPan2Oil1) {
        springPan2Oil1->stopAllActions();
        springPan2Oil1->setScale(scaleMin);
        springPan2Oil1->setRotation(0);
    }
    if (HeldTool() == useTool1_C) HoldTool(nullptr);  // the spoon leaves the finger
    if (useTool1_C) {
        useTool1_C->stopAllActions();
        run(useTool1_C, {MoveTo::create(1.0f, BowlPoint(kParkX, 314)), Call([this] { Masal_Cmplt(); })});
    } else {
        Masal_Cmplt();
    }
    if (panSmoke) {
        run(panSmoke, {DelayTime::create(0.5f), MoveTo::create(1.0f, BowlPoint(kParkFarLeftX, 320)), RemoveSelf::create(true)});
        panSmoke = nullptr;  // it removes itself; not touched again
    }
}

// Brings the bowl, the filling in it and the spoon in the same second, with filling and bowl on
// one point. The work zone moves over the pan, where the first spoonful is taken.
void SpringRoll::Masal_Cmplt() {
    stepIndex = kFill1;
    if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(550, 390));
    if (useTool1_B) useTool1_B->runAction(MoveTo::create(1.0f, BowlPoint(1000, 360)));
    if (fialMIxMasala2) fialMIxMasala2->runAction(MoveTo::create(1.0f, BowlPoint(990, 260)));
    ArriveThen(cmpltMasalBowl, {MoveTo::create(1.0f, BowlPoint(990, 260))}, {Call([this] { HandMoveCall(); })});
}

// --- filling

namespace {
// The reset comes 0.1 seconds after the scaling ends, so the spoon doesn't turn back while its
// filling is still shrinking. Keep the second value larger than the first.
constexpr float kPutSeconds = 0.5f, kResetAfter = 0.6f;
}

// The spoonful shrinks to nothing while the filling in the bowl grows. The three variants reach
// 0.5, 0.7 and 0.9 of scaleMin, and each one schedules its own reset, which opens the next step.
void SpringRoll::Masalo_Put_on_Dish(float) {
    if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(kPutSeconds, 0));
    if (fialMIxMasala2) fialMIxMasala2->runAction(ScaleTo::create(kPutSeconds, 0.5f * scaleMin));
    scheduleOnce([this](float dt) { Reset_M_Chmcho(dt); }, kResetAfter, "Reset_M_Chmcho");
}

void SpringRoll::Masalo_Put_on_Dish_2(float) {
    if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(kPutSeconds, 0));
    if (fialMIxMasala2) fialMIxMasala2->runAction(ScaleTo::create(kPutSeconds, 0.7f * scaleMin));
    scheduleOnce([this](float dt) { Reset_M_Chmcho_2(dt); }, kResetAfter, "Reset_M_Chmcho_2");
}

void SpringRoll::Masalo_Put_on_Dish_3(float) {
    if (masaloOnChmcho) masaloOnChmcho->runAction(ScaleTo::create(kPutSeconds, 0));
    if (fialMIxMasala2) fialMIxMasala2->runAction(ScaleTo::create(kPutSeconds, 0.9f * scaleMin));
    scheduleOnce([this](float dt) { Reset_M_Chmcho_3(dt); }, kResetAfter, "Reset_M_Chmcho_3");
}

// The next filling step opens immediately, but the hint waits 0.5 + 1.0 = 1.5 seconds for the
// spoon to turn back and rest.
void SpringRoll::Reset_M_Chmcho(float) {
    stepIndex = kFill2;
    ArriveThen(useTool1_B, {RotateTo::create(0.5f, 0), DelayTime::create(1.0f)}, {Call([this] { HandMoveCall(); })});
}

void SpringRoll::Reset_M_Chmcho_2(float) {
    stepIndex = kFill3;
    ArriveThen(useTool1_B, {RotateTo::create(0.5f, 0), DelayTime::create(1.0f)}, {Call([this] { HandMoveCall(); })});
}

// After the third spoonful the table is cleared in overlapping moves. The pan's exit ends after
// 1.5 + 0.95 = 2.45 seconds and calls the loading cover; the bowl is gone by then, at 1.95.
void SpringRoll::Reset_M_Chmcho_3(float) {
    stepIndex = kFillingDone;
    HandOff(hand);
    run(useTool1_B, {RotateTo::create(0.5f, 0), DelayTime::create(1.0f), MoveTo::create(1.0f, BowlPoint(kOffstageX, 360))});
    for (Sprite* s : {fialMIxMasala2, cmpltMasalBowl})
        run(s, {DelayTime::create(1.0f), MoveTo::create(0.95f, BowlPoint(kFarOffstageX, 260))});
    run(springStove, {DelayTime::create(1.5f), MoveTo::create(0.95f, BowlPoint(kParkFarLeftX, 355))});
    run(springPan2 ? static_cast<Node*>(springPan2) : this,
        {DelayTime::create(1.5f), MoveTo::create(0.95f, BowlPoint(kParkFarLeftX, 379)), Call([this] { Ads_LoadingCall(); })});
}

// --- rolling up and finishing

void SpringRoll::Make_Spring_Roll() {
    stepIndex = kWrapperOnCloth;
    if (springCloth) {
        springCloth->setVisible(true);
        springCloth->runAction(MoveTo::create(0.95f, BowlPoint(536, 353)));
    }
    if (rollingFlour1) {
        // Earlier actions are dropped and scale, picture and position set afresh, so the wrapper
        // comes in the same way whatever the cooking steps left on it.
        rollingFlour1->stopAllActions();
        rollingFlour1->setVisible(true);
        rollingFlour1->setScale(0.7f * scaleMin);
        rollingFlour1->setTexture("Spring_on_RotlI.png");
        rollingFlour1->setPosition(BowlPoint(kFarOffstageX, 490));
        run(rollingFlour1, {DelayTime::create(0.85f), MoveTo::create(0.95f, BowlPoint(990, 490))});
    }
    if (chapatiDish) {
        chapatiDish->stopAllActions();
        chapatiDish->setScale(0.7f * scaleMin);
        chapatiDish->setPosition(BowlPoint(kFarOffstageX, 490));
        ArriveThen(chapatiDish, {DelayTime::create(0.85f), MoveTo::create(0.95f, BowlPoint(990, 490))},
                   {Call([this] { HandMoveCall(); })});
    }
}

// The empty plate leaves in 0.9 seconds, and after 1.0 the filling bowl, its content and the spoon
// start back. The step waits at kFillingBowlBack until the bowl arrives, 1.8 seconds after the
// call.
void SpringRoll::Hide_Rotli_Dish() {
    stepIndex = kFillingBowlBack;
    if (chapatiDish) {
        chapatiDish->setScale(0.7f * scaleMin);
        chapatiDish->setPosition(BowlPoint(990, 490));
        chapatiDish->runAction(MoveTo::create(0.9f, BowlPoint(kFarOffstageX, 490)));
    }
    // The same scale the third spoonful ended with, so the bowl returns as full as it left.
    if (fialMIxMasala2) fialMIxMasala2->setScale(0.9f * scaleMin);
    run(useTool1_B, {DelayTime::create(1.0f), MoveTo::create(0.8f, BowlPoint(1000, 360))});
    run(fialMIxMasala2, {DelayTime::create(1.0f), MoveTo::create(0.8f, BowlPoint(990, 260))});
    ArriveThen(cmpltMasalBowl, {DelayTime::create(1.0f), MoveTo::create(0.8f, BowlPoint(990, 260))},
               {Call([this] { HandMoveCall(); })});
}

void SpringRoll::Reset_M_Chmcho_4() {
    stepIndex = kSpoonBack;
    ArriveThen(useTool1_B, {MoveTo::create(0.7f, BowlPoint(1000, 360))}, {Call([this] { HandMoveCall(); })});
}

// After the second spoonful, spoon, bowl and filling leave together, and the bowl's exit starts
// the rolling 1.2 seconds after the call.
void SpringRoll::Reset_M_Chmcho_5() {
    stepIndex = kSpoonfulsDone;
    if (useTool1_B) {
        useTool1_B->runAction(MoveTo::create(0.6f, BowlPoint(1000, 360)));
        // The delay equals the length of the move above, so the exit starts just as the spoon is
        // back at its place.
        run(useTool1_B, {DelayTime::create(0.6f), MoveTo::create(0.6f, BowlPoint(kFarOffstageX, 360))});
    }
    run(fialMIxMasala2, {DelayTime::create(0.6f), MoveTo::create(0.6f, BowlPoint(kFarOffstageX, 260))});
    run(cmpltMasalBowl ? static_cast<Node*>(cmpltMasalBowl) : this,
        {DelayTime::create(0.6f), MoveTo::create(0.6f, BowlPoint(kFarOffstageX, 260)), Call([this] { Roll_1(); })});
}

// The step is stored before the hand is looked at, so the tap is awaited even without a hand.
// Stopping the old loop first keeps the pulses of successive rolls from piling up on one sprite.
void SpringRoll::AwaitRollTap(Step step, float handY) {
    stepIndex = step;
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(true);
    hand->setPosition(BowlPoint(510, handY));
    // The hand pulses on the wrapper, between 1.2 and 1 times its own size.
    hand->runAction(RepeatForever::create(Sequence::create(
        {Show::create(), ScaleTo::create(0.3f, 1.2f * scaleMin), ScaleTo::create(0.3f, scaleMin)})));
}

// Prepares the first of the five taps: filling shown, wrapper in its first picture. Roll_2 to
// Roll_5 just open their step and place the hand, from y 254 here up to 340 at the fifth.
void SpringRoll::Roll_1() {
    if (carrotFry32Masala) carrotFry32Masala->setScale(scaleMin), carrotFry32Masala->setVisible(true);
    show(springCloth);
    if (springOnPan_B) {
        springOnPan_B->setScale(0.9f * scaleMin);
        springOnPan_B->setTexture("Spring_roll_1.png");
    }
    AwaitRollTap(kRoll1, 254);
}
void SpringRoll::Roll_2() { AwaitRollTap(kRoll2, 310); }
void SpringRoll::Roll_3() { AwaitRollTap(kRoll3, 330); }
void SpringRoll::Roll_4() { AwaitRollTap(kRoll4, 330); }
void SpringRoll::Roll_5() { AwaitRollTap(kRoll5, 340); }

// The rolled wrapper jumps for 1 second and the loading cover follows at 1.5, leaving it in view
// for half a second.
void SpringRoll::Roll_6() {
    stepIndex = kRolled;
    HandOff(hand);  // the roll leaves the cloth: no hand pulsing over it
    // The vegetable steps are over at this point, so their pieces and the finished masala can be
    // taken out of the scene.
    Pam_Object();
    isLoadingShown = 0;
    if (springOnPan_B) {
        springOnPan_B->setTexture("Spring_roll_7.png");
        springOnPan_B->runAction(JumpTo::create(1.0f, BowlPoint(520, 355), 150, 1));
    }
    scheduleOnce([this](float dt) { Ads_LoadingCall_2(dt); }, 1.5f, "Ads_LoadingCall_2");
}

// Oil, stove and pan are snapped to their frying places and slide out in the same 0.7 seconds, so
// they leave as one set. The pan's arrival starts the finish; without a pan it starts directly.
void SpringRoll::Hide_Oil_Stove() {
    if (springPan2Oil1) {
        springPan2Oil1->setPosition(BowlPoint(514, 361));
        run(springPan2Oil1, {DelayTime::create(0), MoveTo::create(0.7f, BowlPoint(kParkFarLeftX, 361))});
    }
    if (springStove) {
        springStove->setPosition(BowlPoint(518, 355));
        run(springStove, {DelayTime::create(0), MoveTo::create(0.7f, BowlPoint(kParkFarLeftX, 355))});
    }
    if (springPan2) {
        springPan2->setPosition(BowlPoint(514, 359));
        run(springPan2, {DelayTime::create(0), MoveTo::create(0.7f, BowlPoint(kParkFarLeftX, 359)), Call([this] { Complt_Center(); })});
    } else {
        Complt_Center();
    }
}

// Dish and rolls move to the centre in 0.7 seconds, the rolls 10 units higher so they lie on the
// dish. InstructionCall follows the move, while the scaling still has 0.3 seconds to run.
void SpringRoll::Complt_Center() {
    stepIndex = kEating;
    if (springDish) {
        springDish->runAction(ScaleTo::create(1.0f, 1.5f * scaleMin));
        springDish->runAction(MoveTo::create(0.7f, BowlPoint(568, 345)));
    }
    if (springOnPan_B) {
        springOnPan_B->runAction(ScaleTo::create(1.0f, scaleMin));
        run(springOnPan_B, {MoveTo::create(0.7f, BowlPoint(568, 355)), Call([this] { InstructionCall(); })});
    } else {
        InstructionCall();
    }
}

// --- frying

void SpringRoll::Pam_Object() {
    std::vector<Sprite*> gone = allPieces();
    gone.push_back(fialMIxMasala1);
    for (Sprite* p : gone)
        if (p) p->runAction(RemoveSelf::create(true));
}

// The sprite that was the rolled wrapper now shows the rolls, with a new scale and picture. Dish
// and rolls take the same 0.7 seconds and so arrive together.
void SpringRoll::Show_Roll_Stove() {
    stepIndex = kRollsToPan;
    if (springOnPan_B) {
        springOnPan_B->setScale(0.7f * scaleMin);
        springOnPan_B->setTexture("Spring_Pan_2_Roll1.png");
        springOnPan_B->setPosition(BowlPoint(kParkX, 355));
    }
    if (springDish) {
        springDish->setPosition(BowlPoint(kParkX, 355));
        springDish->runAction(MoveTo::create(0.7f, BowlPoint(960, 345)));
    }
    // The rolls come in on their dish; the hint as they arrive, though a finger caught them on their way.
    ArriveThen(springOnPan_B, {MoveTo::create(0.7f, BowlPoint(960, 355))}, {Call([this] { ArrivalHint(kRollsToPan); })});
}

// Starts the frying, which then runs by timers: 4 seconds with the first pair of pictures, 5 with
// the second, 1 of rest, then the tool. That makes 10 seconds, the value timerSeconds starts from,
// so a change to one of the delays should be matched there.
void SpringRoll::SpringRoll_Anim() {
    Show_Bubble_Anim();
    if (springOnPan_B) {
        springOnPan_B->stopAllActions();
        springOnPan_B->runAction(
            RepeatForever::create(Frames({"Spring_Pan_2_Roll1.png", "Spring_Pan_2_Roll2.png"}, 0.4f)));
    }
    scheduleOnce([this](float dt) { Spring_Chan_Anim(dt); }, 4.0f, "Spring_Chan_Anim");
}

// Stopping first makes a repeated call restart the loop instead of adding a second one.
void SpringRoll::Show_Bubble_Anim() {
    if (!bubble1) return;
    bubble1->stopAllActions();
    bubble1->setVisible(true);
    bubble1->runAction(RepeatForever::create(Frames({"Bubble_1.png", "Bubble_2.png"}, 0.2f)));
}

void SpringRoll::Spring_Chan_Anim(float) {
    if (springOnPan_B) {
        springOnPan_B->stopAllActions();
        springOnPan_B->runAction(
            RepeatForever::create(Frames({"Spring_Pan_2_Roll3.png", "Spring_Pan_2_Roll4.png"}, 0.4f)));
    }
    scheduleOnce([this](float dt) { StopRollAnim(dt); }, 5.0f, "StopRollAnim");
}

// Rolls and bubbles stop together; the rolls keep their last picture, while the bubbles are
// hidden.
void SpringRoll::StopRollAnim(float) {
    if (springOnPan_B) springOnPan_B->stopAllActions();
    if (bubble1) bubble1->stopAllActions(), bubble1->setVisible(false);
    scheduleOnce([this](float dt) { Show_Sprint_Tool(dt); }, 1.0f, "Show_Sprint_Tool");
}

void SpringRoll::Show_Sprint_Tool(float) {
    stepIndex = kFryingTool;
    if (springTool1) {
        springTool1->setPosition(BowlPoint(kParkLeftX, 216));
        // The drop of the rolls left touch off; the tool's arrival gives it back, or the step waits forever.
        ArriveThen(springTool1, {DelayTime::create(0), MoveTo::create(0.7f, BowlPoint(188, 216))},
                   {TouchOn(), Call([this] { HandMoveCall(); })});
    } else {
        // With no tool there is no arrival to wait for, so touch and hint are given back directly.
        TouchEnable(true);
        HandMoveCall();
    }
}

// One tick of the clock. The count goes down before it is shown, so from 10 the first text is
// "00:09" and the last "00:00"; the tick after that reaches -1, hides the clock and ends the
// schedule.
void SpringRoll::TimerCall(float) {
    show(timer);
    show(timerLabel);
    --timerSeconds;
    // The format writes a fixed 0 before each number, which reads correctly only for single
    // digits; this range keeps the seconds to those.
    if (timerSeconds >= 0 && timerSeconds <= 9) {
        char text[16];
        std::snprintf(text, sizeof text, "0%d:0%d", timerMinutes, timerSeconds);
        CallSound("ClockSound.mp3");
        if (timerLabel) timerLabel->setString(text);
    } else {
        show(timer, false);
        show(timerLabel, false);
        // The name has to match the key the tick was scheduled under, or the clock would keep
        // ticking unseen.
        unschedule("TimerCall");
    }
}
