// ShowmainMasalo touch: taps pick up the current step's tool (or turn the
// stove on, or bite the dish); moves carry the tool and play the step when
// the probe beside the finger reaches its target.
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/chowmein/showmain_masalo_layout.h"
#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"

using namespace wok;
using namespace recipe::steps;
using namespace showmain_masalo;
namespace pan = recipe::pan;

namespace {
constexpr float kSauceGrow = 2.6f;  // a sauce layer spreading in the pan
// Just under kSauceGrow: the stream hides at 2.5 s and the layer stops growing at 2.6 s, so the
// stream is gone before touch comes back and the sauce's hide call-back runs.
constexpr float kStreamFor = 2.5f;

}  // namespace

// --- taps

void ShowmainMasalo::TouchOnSprite() {
    // The order of the tests is a priority, since whichever takes the tap returns at once: the
    // menu first, the chopsticks last. tapPickUp() takes a miss as well on its own steps, so
    // nothing after it is tried there.
    if (HandleMenuTap(touchPoint)) return;

    // The onion bowl's taps; a bowl caught on its way back stays with the finger.
    if ((stepIndex == kOnionTap || stepIndex == kCarrotTap) && Hit(Onion_Bowl)) {
        TakeTool(Onion_Bowl, Onion_Bowl_Front);
        CallSound(kToolPickUp);
        // The tap only moves stepIndex on and leaves Drag_Index alone, because onTouchesMoved()
        // finds pourOnionBowl() by the step.
        stepIndex = stepIndex == kOnionTap ? kOnionPour : kCarrotPour;
        return;
    }
    if (TapSalt(Salt_Bowl)) return;
    if (TapStoveKnobs({.knob = Stove_Knob, .litKnob = Stove_Knob_2, .closeUpKnob = Stove_Zoom_Knob,
                       .closeUpLitKnob = Stove_Zoom_Knob_2, .hand = Hand},
                      Stove_Touch_Point, [this] { ButtonAnimation(); }, [this] { HandMoveCall(); }))
        return;
    if (tapPickUp()) return;

    if (stepIndex == kNoodlesTap && HitShown(Noodles_Dish)) {
        HoldTool(Noodles_Dish);
        CallSound(kToolPickUp);
        stepIndex = kNoodlesDrag;
        return;
    }
    if (stepIndex == kEaten && Hit(Eat_Again_Button)) {
        EatAgain(Eat_Again_Button, Eat_Spot);
        return;
    }
    if (stepIndex == kEating && Hit(Showmain_Dish_Finale_2)) {
        BiteDish(Eat_Spot, Eat_Again_Button);
        return;
    }
    TapChopsticks(Chopstick_1, Chopstick_2);
}

// The pick-ups: at each of these steps only its tool is tested, and a miss ends the tap.
bool ShowmainMasalo::tapPickUp() {
    // A tool caught while it still slides in stops there, or the slide would pull it from the finger.
    // The step's hint goes on, concealed while the tool is in the finger; the drop hides it.
    auto pickUp = [this](Node* tool, Node* twin) {
        TakeTool(tool, twin);
        CallSound(kToolPickUp);
        // Drag_Index remembers the held tool while stepIndex stays put, so a tool let go short of
        // the pan can be tapped and picked up again. The drop clears Drag_Index and moves the step
        // on.
        Drag_Index = stepIndex;
    };
    switch (stepIndex) {
        case kOil:
            if (Hit(Oil_Bottle)) pickUp(Oil_Bottle, nullptr);
            return true;
        case kPaprika:
            if (!Hit(Paprika_Bowl)) return true;
            // Both halves change level together, so neither is left behind in the drawing order;
            // the drop brings them from 7 down to 3 through TipBowlPair().
            setZ({Paprika_Bowl, Paprika_Bowl_Front}, 7);
            pickUp(Paprika_Bowl, Paprika_Bowl_Front);
            return true;
        case kChilli:
            if (!Hit(Chilli_Bowl)) return true;
            setZ({Chilli_Bowl, Chilli_Bowl_Front}, 5);
            pickUp(Chilli_Bowl, Chilli_Bowl_Front);
            return true;
        case kOnion:
            if (!Hit(Onion_Bowl)) return true;
            setZ({Onion_Bowl, Onion_Bowl_Front}, 5);
            pickUp(Onion_Bowl, Onion_Bowl_Front);
            return true;
        case kChilliSauce:
            if (!Hit(Chilli_Sauce_Bottle)) return true;
            setZ({Chilli_Sauce_Bottle}, 10);
            pickUp(Chilli_Sauce_Bottle, nullptr);
            return true;
        case kSoySauce:
            if (!Hit(Soy_Sauce_Bottle)) return true;
            pickUp(Soy_Sauce_Bottle, nullptr);
            setZ({Soy_Sauce_Bottle}, 10);
            return true;
        case kSpice:
            if (!Hit(Spoon)) return true;
            pickUp(Spoon, nullptr);
            // The scoop: within 0.3 s the fill shrinks to 0.8 and shifts, while the spoon's own
            // fill shows at once. {25, 75} is in the space of the fill's parent, so it does not go
            // through BowlPoint().
            if (Flour_Water_Bowl_Fill)
                Flour_Water_Bowl_Fill->runAction(
                    Spawn::create({ScaleTo::create(0.3f, 0.8f), MoveTo::create(0.3f, {25, 75})}));
            if (Spoon_Fill) Spoon_Fill->setVisible(true);
            return true;
        case kStirSpoon:
            if (!Hit(Stir_Chamcho)) return true;
            if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
            // Stirring tests the probe against this node, not against Dummy_Target_2 as the pours
            // do, so it has to be in place before the first move arrives.
            if (Onion_Cooked_Target) Onion_Cooked_Target->setPosition(BowlPoint(kStirZone.x, kStirZone.y));
            pickUp(Stir_Chamcho, nullptr);
            Drag_Index = 0;  // stirring goes by the step, not by a held tool
            stepIndex = kStirring;
            // Tag 3 arms the toggle for StirMove(): the first stroke inside the zone finds 3, runs
            // the entry call-back and sets 4.
            if (Dummy_Target_3) Dummy_Target_3->setTag(3);
            return true;
        default:
            // False lets TouchOnSprite() go on to the dish, the eating taps and the chopsticks.
            return false;
    }
}

// --- drags

void ShowmainMasalo::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    if (stepIndex == kSaltDrag) dragSalt(p);  // the held-tool tests follow, hit or miss
    // Tools taken in tapPickUp() are found by Drag_Index; the onion bowl's three pours, the dish
    // and the stirring are found by stepIndex. Each branch returns, so one move drives at most one
    // of them.
    if (Drag_Index == kOil) return dragOil(p);
    if (Drag_Index == kPaprika) return dragPaprika(p);
    if (stepIndex == kCarrotPour || stepIndex == kGarlicPour || stepIndex == kOnionPour) return pourOnionBowl(p);
    if (Drag_Index == kOnion) return dragPiecesBowl(p, true);
    if (Drag_Index == kChilli) return dragPiecesBowl(p, false);
    if (Drag_Index == kChilliSauce) return dragChilliSauce(p);
    if (Drag_Index == kSoySauce) return dragSoySauce(p);
    if (Drag_Index == kSpice) return dragSpoon(p);
    if (stepIndex == kNoodlesDrag) return dragDish(p);
    if (stepIndex == kStirring) stir(p);
}

// Puts Dummy_Target_4 beside the finger and tests its box against the target's. A miss leaves the
// tool with the finger; a null probe or target counts as a miss. With kBowlProbe, scaleMin 0.5 and
// the finger at (700, 500), the probe lands at (675, 517.5).
bool ShowmainMasalo::probeHits(Vec2 p, Vec2 offset, const Node* target) {
    if (!pan::ProbeHits(Dummy_Target_4, p, offset, scaleMin, target)) return false;
    HoldTool(nullptr);  // tipped, poured or shaken where it is: the finger no longer carries it
    HandOff(Hand);
    return true;
}

// The tool is claimed and moved first and the probe tested last. probeHits() releases the tool on
// a hit, so a HoldTool() after it would tie the tipped bottle to the finger again.
void ShowmainMasalo::dragOil(Vec2 p) {
    HoldTool(Oil_Bottle);
    pan::Follow({Oil_Bottle}, p);
    if (!probeHits(p, kOilProbe, Dummy_Target_2) || !Oil_Bottle) return;
    // Both indices change before the pour starts. The finger is still down, and with Drag_Index
    // left at kOil its next move would start a second pour; with stepIndex left there, a tap could
    // pick the bottle up again.
    stepIndex = kBusy;
    Drag_Index = 0;
    TipOilBottle(Oil_Bottle, [this] { ShowPanOil(0); });
}

// On a hit the bowl freezes tipped over the pan, its fill shrinks away, and Cabbage_Piece[1] is
// given a new picture and jumps in. The bowl, the piece and the scene each run their own timeline
// from the same moment.
void ShowmainMasalo::dragPaprika(Vec2 p) {
    HoldTool(Paprika_Bowl);
    pan::Follow({Paprika_Bowl, Paprika_Bowl_Front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    stepIndex = kPaprikaIn;
    Drag_Index = 0;
    TouchEnable(false);
    pan::TipBowlPair(Paprika_Bowl, Paprika_Bowl_Front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (Paprika_Bowl_Fill) Paprika_Bowl_Fill->runAction(ScaleTo::create(0.5f, 0));
    if (Sprite* c = Cabbage_Piece[1]) {
        c->setTexture("Mix_Bowl_Cabbage.png");
        c->setPosition(210, 288);
        // The piece appears at 0.15 s. A Spawn lasts as long as its longest part, here 1.3 s
        // against 1.2 s, so the piece has landed and shrunk at 1.45 s.
        run(c, {DelayTime::create(0.15f), Show::create(),
                Spawn::create({ScaleTo::create(1.3f, 0.5f), JumpTo::create(1.2f, {130, 145}, 100, 1)})});
    }
    // These steps run on the scene, so they do not depend on the piece or the fill being there.
    // They start at 0.5 s, just as the fill has shrunk to nothing and while the piece is still in
    // the air.
    run(this, {DelayTime::create(0.5f), Call([this] { CallAllItem(); }),
               Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }), Call([this] { RandomSound(); })});
}

void ShowmainMasalo::pourOnionBowl(Vec2 p) {
    // No tap before the garlic pour: any move takes the bowl, even on its way back, and
    // with it the refill's late call-backs (no touch or hint in the middle of the pour).
    TakeTool(Onion_Bowl, Onion_Bowl_Front);
    pan::Follow({Onion_Bowl, Onion_Bowl_Front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    // The three pours: the step, the step once poured, what lands in the pan and its picture.
    struct Pour {
        int step, poured;
        Sprite* ShowmainMasalo::*into;
        const char* picture;
    };
    // The rows hold pointers to members, not sprites, so one static table serves any instance;
    // this->*pour->into finds the sprite of this scene.
    static const Pour kPours[] = {{kOnionPour, kOnionPoured, &ShowmainMasalo::Pan_Onion, "G_Onion.png"},
                                  {kGarlicPour, kGarlicPoured, &ShowmainMasalo::Pan_Onion_2, "Garlic_Pan.png"},
                                  {kCarrotPour, kCarrotPoured, &ShowmainMasalo::Pan_Garlic, "carrot_pan.png"}};
    // The last row is the default, and the loop replaces it when another row matches. At
    // kOnionPour it picks row 0: Pan_Onion gets G_Onion.png and the step becomes kOnionPoured.
    const Pour* pour = &kPours[2];
    for (const Pour& q : kPours)
        if (q.step == stepIndex) pour = &q;
    Sprite* into = this->*pour->into;
    const char* picture = pour->picture;
    // onTouchesMoved() finds this method by the step alone, so this change is what keeps the next
    // move from pouring again.
    stepIndex = pour->poured;
    Drag_Index = 0;
    TouchEnable(false);
    pan::TipBowlPair(Onion_Bowl, Onion_Bowl_Front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (into) into->setLocalZOrder(3);
    if (Onion_Bowl_Fill) Onion_Bowl_Fill->runAction(ScaleTo::create(0.5f, 0));
    if (into) {
        into->setTexture(picture);
        into->setPosition(215, 288);
        run(into, {DelayTime::create(0.15f), Show::create(),
                   Spawn::create({ScaleTo::create(1.3f, 1.0f), JumpTo::create(1.2f, {130, 145}, 100, 1)})});
    }
    run(this, {DelayTime::create(0.5f), Call([this] { CompleteedTask(); }),
               Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }), Call([this] { RandomSound(); })});
}

// Serves both bowls whose contents fall as separate pieces; the flag picks the halves, the fill,
// the next step and the drop table: ten rows for the onion, five for the capsicum.
void ShowmainMasalo::dragPiecesBowl(Vec2 p, bool onion) {
    static const PieceDrop kOnionDrops[10] = {
        {1, {180, 190}, 0},  {2, {110, 190}, 0.3f}, {3, {60, 160}, 0.4f}, {4, {125, 160}, 0.5f},
        {5, {200, 160}, 0.5f}, {6, {60, 100}, 1.0f}, {7, {125, 100}, 0.5f}, {8, {200, 100}, 1.0f},
        {9, {110, 50}, 0.5f}, {10, {180, 50}, 0.5f}};
    static const PieceDrop kCapsicumDrops[5] = {
        {1, {80, 90}, 0}, {2, {220, 130}, 0.5f}, {3, {160, 50}, 0.7f}, {4, {150, 200}, 0.8f}, {5, {70, 170}, 0.5f}};
    Sprite* back = onion ? Onion_Bowl : Chilli_Bowl;
    Sprite* front = onion ? Onion_Bowl_Front : Chilli_Bowl_Front;
    HoldTool(back);
    pan::Follow({back, front}, p);
    if (!probeHits(p, kBowlProbe, Dummy_Target_2)) return;
    if (Dummy_Target_4) Dummy_Target_4->setPosition(BowlPoint(kProbePark.x, kProbePark.y));
    Drag_Index = 0;
    stepIndex = onion ? kOnionIn : kChilliIn;
    TouchEnable(false);
    pan::TipBowlPair(back, front, BowlPoint(kTip.x, kTip.y), -30, 3);
    if (Sprite* fill = onion ? Onion_Bowl_Fill : Chilli_Bowl_Fill)
        fill->runAction(ScaleTo::create(onion ? 1.5f : 1.0f, 0));

    // The praise steps travel with the pieces here instead of running on the scene after a fixed
    // 0.5 s. Only one of the two branches below runs, so the list is moved from once.
    std::vector<Action*> tail{Call([this] { CallAllItem(); }),
                              Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }),
                              Call([this] { RandomSound(); })};
    if (onion)
        DropPieces(Onion_Piece, kOnionDrops, 11, 14, std::move(tail));
    else
        DropPieces(Capsicum_Piece, kCapsicumDrops, 6, 10, std::move(tail));
}

void ShowmainMasalo::dragChilliSauce(Vec2 p) {
    HoldTool(Chilli_Sauce_Bottle);
    pan::Follow({Chilli_Sauce_Bottle}, p);
    if (!probeHits(p, kChilliSauceProbe, Dummy_Target_2) || !Chilli_Sauce_Bottle) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    // The bottle jumps from the finger to a fixed pouring point, so the stream lines up wherever
    // in the zone the probe hit. Clearing Drag_Index above keeps later moves from dragging it off
    // again.
    Chilli_Sauce_Bottle->setPosition(BowlPoint(kSaucePour.x, kSaucePour.y));
    Chilli_Sauce_Bottle->setRotation(-70);
    // Two sequences run side by side on the stream: one shows it and plays the sound at once, the
    // other hides it 2.5 s after the same start, however long the sound is.
    run(Chilli_Sauce_Stream, {DelayTime::create(0), Show::create(), Sound(kPour)});
    run(Chilli_Sauce_Stream, {DelayTime::create(kStreamFor), Hide::create()});
    if (Pan_Tomato_Sauce) {
        // 160 of 255 is about 63 percent, so what lies under the sauce still shows through.
        Pan_Tomato_Sauce->setOpacity(160);
        run(Pan_Tomato_Sauce, {ScaleTo::create(kSauceGrow, 0.8f * scaleMin), TouchOn(), Call([this] { Sauce_Hide(); })});
    }
}

void ShowmainMasalo::dragSoySauce(Vec2 p) {
    HoldTool(Soy_Sauce_Bottle);
    pan::Follow({Soy_Sauce_Bottle}, p);
    if (!probeHits(p, kSoySauceProbe, Dummy_Target_2) || !Soy_Sauce_Bottle) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    TouchEnable(false);
    Soy_Sauce_Bottle->setPosition(BowlPoint(kSaucePour.x, kSaucePour.y));
    Soy_Sauce_Bottle->setRotation(-60);
    for (int twice = 0; twice < 2; ++twice) {  // the pour is heard twice at once
        run(Soy_Sauce_Stream, {DelayTime::create(0), Show::create(), Sound(kPour)});
        run(Soy_Sauce_Stream, {DelayTime::create(kStreamFor), Hide::create()});
    }
    if (Pan_Soya_Sauce) {
        Pan_Soya_Sauce->setOpacity(160);
        // The scale is absolute: with scaleMin at 0.5 the layer ends at 0.4. Touch, turned off
        // above, comes back only when the growth ends at 2.6 s, and SoyaSauce_Hide() follows it.
        run(Pan_Soya_Sauce, {ScaleTo::create(kSauceGrow, 0.8f * scaleMin), TouchOn(), Call([this] { SoyaSauce_Hide(); })});
    }
}

// The probe sits well to the left of and below the finger: at scaleMin 1 a finger at (767, 610)
// puts it at (567, 550). The finger therefore stays right of the pan when the spoon pours.
void ShowmainMasalo::dragSpoon(Vec2 p) {
    HoldTool(Spoon);
    pan::Follow({Spoon}, p);
    if (!probeHits(p, kSpoonProbe, Dummy_Target_2) || !Spoon) return;
    stepIndex = kBusy;
    Drag_Index = 0;
    TouchEnable(false);
    PourFromSpoon(Spoon, Spoon_Fill, {3, kSauceGrow}, Sauce_Bottle, Pan_Vinegar, [this] { Reset_GaramSpoon(); });
}

void ShowmainMasalo::dragSalt(Vec2 p) {
    HoldTool(Salt_Bowl);
    pan::Follow({Salt_Bowl}, p);
    if (!probeHits(p, kSaltProbe, Dummy_Target_2) || !Salt_Bowl) return;
    ShakeSalt(Salt_Bowl, Pan_Salt, Dummy_Target_4, 623, [this] { Show_Chamcho_2(); });
}

void ShowmainMasalo::dragDish(Vec2 p) {
    HoldTool(Noodles_Dish);
    pan::Follow({Noodles_Dish}, p);
    if (!probeHits(p, kDishProbe, Dummy_Target_2) || !Noodles_Dish) return;
    TipNoodlesDish(Noodles_Dish, Dish_Noodles, Pan_Noodles, {Call([this] { CompleteedTask(); })});
}

// Runs on each move while stepIndex is kStirring. StirMove() decides between inside and outside
// the zone; the two lambdas say what a stroke does and what an entry into the zone adds.
void ShowmainMasalo::stir(Vec2 p) {
    const pan::Stir rule{.tool = Stir_Chamcho, .probe = Dummy_Target_4, .offset = kStirProbe,
                         .zone = Onion_Cooked_Target, .probePark = BowlPoint(kProbePark.x, kProbePark.y),
                         .toggle = Dummy_Target_3, .stirPicture = "Use_tool2.png", .restPicture = "Use_tool1.png",
                         .pan = Pan_Oil, .panScale = scaleMin,
                         .stopOutside = {Pan_Vinegar, Pan_Tomato_Sauce, Pan_Soya_Sauce}};
    // Runs on every move that hits the zone, not once per visit, so whatever must happen only once
    // needs the tag test below.
    auto inside = [this] {
        HandOff(Hand);
        for (Sprite* s : {Pan_Tomato_Sauce, Pan_Soya_Sauce, Pan_Vinegar})
            if (s) s->runAction(FadeOut::create(4));
        if (Pan_Oil) Pan_Oil->runAction(FadeOut::create(2));
        for (Sprite* s : {Pan_Noodles, Pan_Salt})
            if (s) s->runAction(FadeOut::create(2.2f));
        if (Pan_Final_Masala) Pan_Final_Masala->runAction(FadeIn::create(2));
        run(Pan_Vinegar, {FadeOut::create(6), Hide::create()});
        // Tag 1 marks the first stroke, and setting 2 shuts the block for later ones. From that
        // stroke Pan_Final_Masala fades out between 1.0 and 2.5 s while Pan_Noodles_Mix fades in
        // between 1.5 and 3.5 s, so the two overlap for a second.
        if (Pan_Vinegar && Pan_Vinegar->getTag() == 1) {
            run(Pan_Final_Masala, {DelayTime::create(1), FadeOut::create(1.5f)});
            run(Pan_Noodles_Mix, {DelayTime::create(1.5f), FadeIn::create(2), Show::create(),
                                  Frames({"Noodels_Mix_3.png", "Noodels_Mix_4.png", "Noodels_Mix_5.png"}, 0.3f)});
            Pan_Vinegar->setTag(2);
            // The timer sits on the scene, not on a pan layer: StirMove() stops the layers'
            // actions when the probe is outside the zone, and a timer there would be lost with
            // them.
            run(this, {DelayTime::create(kStirSeconds), Call([this] { ChamchoReset_2(); })});
        }
    };
    auto entry = [this] {
        run(this, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
        // The spin belongs to the entry because leaving the zone stops it. Started on each stroke
        // it would pile up: one spin turns 120 degrees a second, two together 240.
        for (Sprite* s : {Pan_Vinegar, Pan_Tomato_Sauce, Pan_Soya_Sauce, Pan_Oil})
            if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
    };
    HoldTool(Stir_Chamcho);
    pan::StirMove(rule, p, scaleMin, inside, entry);
}
