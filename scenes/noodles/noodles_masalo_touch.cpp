// NoodlesMasalo touch: taps pick up the current step's tool (or turn the
// stove on, or bite the dish); moves carry the tool and play the step when
// the probe beside the finger reaches its target.
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/noodles/noodles_masalo_layout.h"

using namespace wok;
using namespace recipe::steps;
using namespace noodles_masalo;
namespace pan = recipe::pan;

namespace {
constexpr float kSlide = 0.3f;  // sauce in the bowl settling as it is picked up

}  // namespace

// --- taps

void NoodlesMasalo::hideHand() { HandOff(tutorialHand); }

// The order is the priority: menu, next button, salt, stove, the step's own tool, then dish and
// eating. The first that takes the tap ends the handler, so one tap never does two things.
void NoodlesMasalo::TouchOnSprite() {
    if (HandleMenuTap(touchPoint)) return;

    if (HitShown(nextButton)) {
        CallSound("next.mp3");
        return;
    }
    if (TapSalt(saltBowl)) return;
    // The stove: the knob is a child of the stove, so it is tested in the stove's space.
    if (TapStoveKnobs({.knob = stoveKnob, .litKnob = stoveKnobOn, .closeUpKnob = closeUpKnob,
                       .closeUpLitKnob = closeUpKnobOn, .hand = tutorialHand},
                      touchInStove, [this] { ButtonAnimation(); }, [this] { HandMoveCall(); }))
        return;

    // True means a tool was taken. On a miss the switch below ends the tap for the steps it lists,
    // so it cannot fall through to the chopsticks.
    if (tapPickUp()) return;
    switch (stepIndex) {
        case kOil: case kCapsicum: case kGreenChili: case kOnion: case kSpatula:
        case kKetchup: case kSoySauce: case kVinegar: case kSpatula2:
            return;  // only the current step's tool takes a tap
        default:
            break;
    }

    if (stepIndex == kNoodlesTap && HitShown(noodlesDish)) {
        CallSound(kToolPickUp);
        // activeTool is left alone: this drag is found through stepIndex, which the next line
        // sets.
        TakeTool(noodlesDish);
        stepIndex = kNoodlesDrag;
        return;
    }
    // Only the button that has been shown takes the tap, and its slide stops with it.
    if (stepIndex == kEaten && HitShown(eatAgainButton)) {
        EatAgain(eatAgainButton, eatSpot);
        return;
    }
    if (stepIndex == kEating && Hit(servedDish)) {
        tapEating();
        return;
    }
    // Reached only when nothing above took the tap and the step is not one of those in the switch.
    TapChopsticks(chopstickLeft, chopstickRight);
}

// Takes the current step's tool if the tap is on it and arms the drag. Bottles, bowls and the
// spoon are armed through activeTool, with stepIndex unchanged; the spatula is armed through
// stepIndex. Returns false, with nothing changed, on a miss or at a step without a tool.
bool NoodlesMasalo::tapPickUp() {
    // A tool caught while it still slides in stops there, or the slide would pull it from the finger.
    // The step's hint goes on, concealed while the tool is in the finger; the drop hides it.
    auto pickUp = [this](Node* tool, Node* partner = nullptr) {
        CallSound(kToolPickUp);
        CarryTool(tool, partner);
    };
    // Each arming takes the tap (true).
    auto armSpatula = [this, &pickUp](int next) {
        pickUp(spatula);
        // x = 1782 lies beyond the 1136 wide layout, so the probe cannot touch the stirring zone
        // until a drag brings it there.
        if (touchProbe) touchProbe->setPosition(BowlPoint(kSpatulaProbePark.x, kSpatulaProbePark.y));
        if (hitAreaPan) hitAreaPan->setPosition(BowlPoint(kStirZone.x, kStirZone.y));
        stepIndex = next;
        // Tag 2 means the frying stages have not started; stirVegetables turns it to 3 at the
        // first contact. Without this reset they would not start.
        if (panContents) panContents->setTag(2);
        // tagCounter is the toggle that both stirring handlers pass to StirMove.
        if (tagCounter) tagCounter->setTag(3);
        return true;
    };
    // A bowl pair, drawn over the others at `z`.
    auto armBowl = [this, &pickUp](Sprite* back, Sprite* front, int z) {
        pickUp(back, front);
        setZ({back, front}, z);
        // The step's value doubles as the tool's value, so a tap at kOnion leads handleDrag to
        // dragBowl, which picks the onion bowl by the same constant.
        activeTool = stepIndex;
        return true;
    };
    // A bottle or the spoon: its sauce in the bowl settles, the spoon's shows.
    auto armPour = [this, &pickUp](Sprite* tool, Sprite* inBowl, bool onTop) {
        pickUp(tool);
        // The two sauce containers are raised; the spoon keeps its drawing order.
        if (onTop) setZ(tool, 10);
        if (inBowl) inBowl->runAction(ScaleTo::create(kSlide, 0.9f));
        if (spoonSauce) spoonSauce->setVisible(true);
        activeTool = stepIndex;
        return true;
    };

    // The && keeps the arming from running unless the hit test succeeds, so a missed tap leaves
    // tool, step and hint as they were.
    switch (stepIndex) {
        case kOil:
            if (!Hit(oilBottle)) return false;
            pickUp(oilBottle);
            activeTool = kOil;
            return true;
        case kCapsicum: return Hit(paprikaBowl) && armBowl(paprikaBowl, paprikaBowlFront, 7);
        case kGreenChili: return Hit(greenChiliBowl) && armBowl(greenChiliBowl, greenChiliBowlFront, 5);
        case kOnion: return Hit(onionBowl) && armBowl(onionBowl, onionBowlFront, 5);
        case kSpatula: return Hit(spatula) && armSpatula(kStirring);
        case kKetchup: return Hit(sauceBowl) && armPour(sauceBowl, sauceInBowl, true);
        case kSoySauce: return Hit(soySauceBowl) && armPour(soySauceBowl, soySauceInBowl, true);
        case kVinegar: return Hit(spoon) && armPour(spoon, flourWaterInBowl, false);
        case kSpatula2: return Hit(spatula) && armSpatula(kFinalStirring);
        default:
            return false;
    }
}

void NoodlesMasalo::tapEating() {
    // A bite needs the captured dish; before the pop-up has captured it there is nothing to eat.
    if (!captureTexture || !captureTexture->isVisible()) return;
    if (BiteDish(eatSpot, eatAgainButton) && eatSpot[8]) eatSpot[8]->setTag(3);
}

// --- drags

void NoodlesMasalo::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    // An empty list, or one whose first touch is null, is dropped before a point is taken from it.
    if (touches.empty() || !touches.front()) return;
    handleDrag(layerPointOf(touches));
}

// Two keys choose the handler. Salt, stirring and the noodles dish go by stepIndex; oil, bowls,
// sauces and spoon go by activeTool. A new draggable tool needs one of the two set at its pick-up
// and a branch here.
void NoodlesMasalo::handleDrag(Vec2 f) {
    // No return follows, but a hit in dragSalt clears activeTool and moves the step on, so the
    // tests below then match nothing.
    if (stepIndex == kSaltDrag) dragSalt(f);
    switch (activeTool) {
        case kOil: dragOil(f); return;
        case kCapsicum: case kGreenChili: case kOnion: dragBowl(f); return;
        default: break;
    }
    if (stepIndex == kStirring) {
        stirVegetables(f);
        return;
    }
    switch (activeTool) {
        case kKetchup: dragKetchup(f); return;
        case kSoySauce: dragSoySauce(f); return;
        case kVinegar: dragSpoon(f); return;
        default: break;
    }
    if (stepIndex == kNoodlesDrag) dragNoodlesDish(f);
    else if (stepIndex == kFinalStirring) stirFinal(f);
}

// Common end of a drag that reached its target. Changing the step and clearing activeTool keep
// further moves from playing the hit again; touch stays off until a later step turns it on.
// Callers that still need activeTool must copy it first, as dragBowl does.
void NoodlesMasalo::hitDone(int nextStep) {
    HoldTool(nullptr);  // the tool is tipped where it is
    hideHand();
    stepIndex = nextStep;
    activeTool = 0;
    TouchEnable(false);
}

void NoodlesMasalo::dragSalt(Vec2 f) {
    CarryTool(saltBowl);
    pan::Follow({saltBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, kSaltProbe, scaleMin, hitAreaTop)) return;
    hitDone(kSaltShaken);
    // Once the salt is shaken, the second spatula step takes over.
    ShakeSalt(saltBowl, panSalt, touchProbe, 603, [this] { Show_Chamcho_2(); });
}

void NoodlesMasalo::dragOil(Vec2 f) {
    CarryTool(oilBottle);
    pan::Follow({oilBottle}, f);
    if (!pan::ProbeHits(touchProbe, f, kOilProbe, scaleMin, hitAreaTop)) return;
    // The same five actions as hitDone(kBusy), written out; a change to one belongs in the other.
    HoldTool(nullptr);
    hideHand();
    stepIndex = kBusy;
    activeTool = 0;
    TouchEnable(false);
    TipOilBottle(oilBottle, [this] { ShowPanOil(0); });
}

// One handler for the three vegetable bowls. Until the probe hits, it only moves the pair; then it
// tips the bowl and drops the contents, as one large piece for the capsicum or as many small ones
// for chili and onion.
void NoodlesMasalo::dragBowl(Vec2 f) {
    Sprite *back = nullptr, *front = nullptr, *contents = nullptr;
    switch (activeTool) {
        case kCapsicum: back = paprikaBowl, front = paprikaBowlFront, contents = paprikaInBowl; break;
        case kGreenChili: back = greenChiliBowl, front = greenChiliBowlFront, contents = greenChiliInBowl; break;
        case kOnion: back = onionBowl, front = onionBowlFront, contents = onionInBowl; break;
        default: return;
    }
    CarryTool(back, front);
    pan::Follow({back, front}, f);
    if (!pan::ProbeHits(touchProbe, f, kBowlProbe, scaleMin, hitAreaTop)) return;
    // Copied before hitDone sets activeTool to 0; the rest of the method still has to know which
    // bowl was tipped.
    const int tool = activeTool;
    hitDone(tool == kCapsicum ? kCapsicumTipped : tool == kGreenChili ? kGreenChiliTipped : kOnionTipped);
    // Moves the probe off the target, so it does not rest there when the next tool is picked up.
    touchProbe->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    pan::TipBowlPair(back, front, BowlPoint(kTip.x, kTip.y), -30, 3);

    // Builds new action objects at each call, to be appended to a sequence: CallAllItem, the
    // burst, and a sound 1 s later. It captures only this, as the callbacks run after dragBowl has
    // returned.
    auto afterTip = [this] {
        return std::vector<Action*>{Call([this] { CallAllItem(); }),
                                    Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }),
                                    DelayTime::create(1), Call([this] { RandomSound(); })};
    };
    if (tool == kCapsicum) {
        if (contents) contents->runAction(ScaleTo::create(0.5f, 0));
        if (Sprite* c = cabbagePiece[1]) {
            c->setTexture("Mix_Bowl_Cabbage.png");
            c->setPosition(210, 288);
            // The piece appears at 0.15 s. Shrinking (1.3 s) and jumping (1.2 s) run side by side,
            // so it is finished at 0.15 + 1.3 = 1.45 s. Carrot_Tool_True repeats the end point
            // (130, 145).
            c->runAction(Sequence::create({DelayTime::create(0.15f), Show::create(),
                                           Spawn::create({ScaleTo::create(1.3f, 0.5f),
                                                          JumpTo::create(1.2f, Vec2(130, 145), 100, 1)})}));
        }
        // Timed against the jump: CallAllItem and the burst come at 0.5 s, with the piece still in
        // the air, and the sound at 1.5 s, just after it is done.
        std::vector<Action*> seq{DelayTime::create(0.5f)};
        for (Action* a : afterTip()) seq.push_back(a);
        runAction(Sequence::create(seq));
        return;
    }

    // Entries begin with the piece's number, counted from 1, and its landing spot. Pieces 1 to 5
    // are listed and DropPieces gets 6 to 10 as the rest, so the ten are covered without a gap; a
    // longer table needs a later start for the rest. Show_Chamcho repeats these spots.
    static const PieceDrop kChili[] = {{1, {80, 90}, 0},    {2, {220, 130}, 0.5f}, {3, {160, 50}, 0.7f},
                                       {4, {150, 200}, 0.8f}, {5, {70, 170}, 0.5f}};
    // The same split for the onion: 1 to 10 jump, 11 to 14 are the rest.
    static const PieceDrop kOnionJumps[] = {{1, {180, 220}, 0},   {2, {110, 220}, 0.3f}, {3, {60, 160}, 0.4f},
                                            {4, {125, 160}, 0.5f}, {5, {200, 160}, 0.5f}, {6, {60, 100}, 1},
                                            {7, {125, 100}, 0.5f}, {8, {200, 100}, 1},    {9, {110, 50}, 0.5f},
                                            {10, {180, 50}, 0.5f}};
    const bool chili = tool == kGreenChili;
    if (contents) contents->runAction(ScaleTo::create(chili ? 1.0f : 1.5f, 0.4f));
    // The rest just appear where they lie.
    if (chili)
        DropPieces(capsicumPiece, kChili, 6, 10, afterTip());
    else
        DropPieces(onionPiece, kOnionJumps, 11, 14, afterTip());
}

// Runs at every move while kStirring lasts and rebuilds the Stir description each time, so it
// follows the current scaleMin and pieces. Anything that must happen once needs its own guard,
// such as the tag below.
void NoodlesMasalo::stirVegetables(Vec2 f) {
    HoldTool(spatula);
    const pan::Stir stir{.tool = spatula, .probe = touchProbe, .offset = kStirProbe, .zone = hitAreaPan,
                         .probePark = BowlPoint(kProbePark.x, kProbePark.y), .toggle = tagCounter,
                         .pan = panContents, .panScale = scaleMin, .stopOutside = stirredPieces()};
    pan::StirMove(
        stir, f, scaleMin,
        [this] {
            hideHand();
            // The frying stages start once, at the first touch of the pan.
            if (panContents && panContents->getTag() == 2) {
                panContents->setTag(3);
                // Run on the scene and not on a pan sprite, so stopping the sprites' actions does
                // not cancel the start of the frying.
                runAction(Sequence::create({DelayTime::create(1), Call([this] { CallAllItem(); })}));
            }
        },
        [this] {
            if (touchProbe)
                touchProbe->runAction(Sequence::create({DelayTime::create(0.6f), Call([this] { OnionMove(); })}));
            // A full turn in 2 s, 180 degrees a second, with no end of its own; it turns until the
            // pan's actions are stopped.
            if (panContents) panContents->runAction(RepeatForever::create(RotateBy::create(2, 360)));
        });
}

void NoodlesMasalo::dragKetchup(Vec2 f) {
    CarryTool(sauceBowl);
    pan::Follow({sauceBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, kKetchupProbe, scaleMin, hitAreaTop)) return;
    HoldTool(nullptr);
    // Touch stays on; later moves find no tool.
    hideHand();
    // The busy step and the cleared tool do the blocking here, since touch is not switched off.
    stepIndex = kBusy;
    activeTool = 0;
    if (sauceBowl) {
        sauceBowl->setPosition(BowlPoint(743, 421));
        // Sauce_Hide passes the matching 70 when the bottle goes back.
        sauceBowl->setRotation(-70);
    }
    if (sauceStream) {
        // Loops without end; Sauce_Hide hands the stream to ReturnTool together with the bowl.
        sauceStream->runAction(RepeatForever::create(Frames(
            {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.2f)));
        sauceStream->setVisible(true);
    }
    if (panTomatoSauce) {
        // The spread is also the clock of this step: 0.1 + 2 = 2.1 s, then Sauce_Hide brings on
        // the soy sauce. Without this sprite that hand-over would not happen.
        panTomatoSauce->runAction(Sequence::create({DelayTime::create(0.1f), ScaleTo::create(2, 0.8f * scaleMin),
                                                    Call([this] { Sauce_Hide(); }), TouchOn()}));
        // A second sequence on the same sprite, running beside the spread: two pouring sounds 0.3
        // s apart.
        panTomatoSauce->runAction(Sequence::create({Sound(kPour), DelayTime::create(0.3f), Sound(kPour)}));
    }
}

void NoodlesMasalo::dragSoySauce(Vec2 f) {
    CarryTool(soySauceBowl);
    pan::Follow({soySauceBowl}, f);
    if (!pan::ProbeHits(touchProbe, f, kSoySauceProbe, scaleMin, hitAreaTop)) return;
    HoldTool(nullptr);
    hideHand();
    stepIndex = kBusy;
    activeTool = 0;
    TouchEnable(false);
    if (soySauceBowl) {
        soySauceBowl->setPosition(BowlPoint(755, 450));
        // Undone by the RotateBy of 60 at the end of this method; the two must cancel out for the
        // bottle to leave upright.
        soySauceBowl->setRotation(-60);
    }
    if (soySauceStream)
        soySauceStream->runAction(Sequence::create(
            {Show::create(), DelayTime::create(1.1f), Call([this] { SoyaSauce_Hide(); })}));
    if (panSoySauce)
        panSoySauce->runAction(Sequence::create({Show::create(), ScaleTo::create(1.1f, scaleMin),
                                                 Call([this] { CallPartical(BowlPoint(516, 320), kBurstPlist); })}));
    // The ketchup's sprite is only the runner for the sounds; its look does not change.
    if (panTomatoSauce)
        panTomatoSauce->runAction(Sequence::create({Sound(kPour), DelayTime::create(0.3f), Sound(kPour)}));
    if (soySauceBowl)
        soySauceBowl->runAction(Sequence::create({DelayTime::create(1.1f), RotateBy::create(0.15f, 60),
                                                  MoveTo::create(0.5f, BowlPoint(kStandX, 320)), TouchOn(),
                                                  MoveTo::create(0.75f, BowlPoint(kOffstageX, 320))}));
}

void NoodlesMasalo::dragSpoon(Vec2 f) {
    CarryTool(spoon);
    pan::Follow({spoon}, f);
    if (!pan::ProbeHits(touchProbe, f, kSpoonProbe, scaleMin, hitAreaTop)) return;
    // Touch is off for the whole pour; Reset_GaramSpoon then clears spoon and bowl away and leads
    // to the salt.
    hitDone(kBusy);
    PourFromSpoon(spoon, spoonSauce, {2.6f}, sauceBottle, panVinegar, [this] { Reset_GaramSpoon(); });
}

void NoodlesMasalo::dragNoodlesDish(Vec2 f) {
    CarryTool(noodlesDish);
    pan::Follow({noodlesDish}, f);
    if (!pan::ProbeHits(touchProbe, f, kDishProbe, scaleMin, hitAreaTop)) return;
    hitDone(kNoodlesTipped);
    if (!noodlesDish) return;
    TipNoodlesDish(noodlesDish, noodlesOnDish, panNoodles, {});
    // Runs beside the tipping and reports the task done after 1.5 s; a longer tipping needs a
    // longer delay.
    noodlesDish->runAction(Sequence::create({DelayTime::create(1.5f), Call([this] { CompleteedTask(); })}));
}

void NoodlesMasalo::stirFinal(Vec2 f) {
    HoldTool(spatula);
    const pan::Stir stir{.tool = spatula, .probe = touchProbe, .offset = kStirProbe, .zone = hitAreaPan,
                         .probePark = BowlPoint(kProbePark.x, kProbePark.y), .toggle = tagCounter,
                         .pan = panContents, .panScale = scaleMin,
                         .stopOutside = {panVinegar, panTomatoSauce, panSoySauce}};
    pan::StirMove(
        stir, f, scaleMin,
        [this] {
            hideHand();
            run(panTomatoSauce, {FadeOut::create(4)});
            run(panSoySauce, {FadeOut::create(4)});
            run(panVinegar, {FadeOut::create(4)});
            run(panContents, {FadeOut::create(2)});
            run(panNoodles, {FadeOut::create(2.2f)});
            run(panSalt, {FadeOut::create(2.2f)});
            run(mixedMasala, {FadeIn::create(2)});
            run(panVinegar, {FadeOut::create(6), Hide::create()});
            // The end of the stirring is set once, at the first touch of the pan.
            if (panVinegar && panVinegar->getTag() == 1) {
                // A cross-fade: the masala layer fades out from 1 to 2.5 s while the mixed noodles
                // fade in from 1.5 to 3.5 s, so one is still visible as the other appears.
                run(mixedMasala, {DelayTime::create(1), FadeOut::create(1.5f)});
                run(panNoodlesMixed, {DelayTime::create(1.5f), FadeIn::create(2)});
                show(panNoodlesMixed);
                // Tag 1 means the end is not yet scheduled. Moving it to 2 keeps later contacts
                // from starting a second timer, and with it a second ChamchoReset_2.
                panVinegar->setTag(2);
                runAction(Sequence::create(
                    {DelayTime::create(kStirSeconds), Call([this] { ChamchoReset_2(); })}));
            }
        },
        [this] {
            runAction(Sequence::create({DelayTime::create(0.6f), Call([this] { OnionMove(); })}));
            // One turn in 3 s, 120 degrees a second. These are the same three sprites as in
            // stopOutside and in the RestSpatula call of ChamchoReset_2; a sauce added here
            // belongs in both lists, or it would keep turning.
            for (Sprite* s : {panVinegar, panTomatoSauce, panSoySauce})
                if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        });
}
