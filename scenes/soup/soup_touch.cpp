// SoupScene's touch handling: TouchOnSprite (menu, next button, stove knobs,
// pick-ups, step taps, the spoon choice and the sips) and the touch-moved
// drags, pours and stirrings.
#include <algorithm>

#include "scenes/common/pan_tools.h"
#include "scenes/common/node_steps.h"
#include "scenes/soup/soup_layout.h"
#include "scenes/soup/soup_scene.h"

using namespace wok;
using namespace soup;
using namespace recipe::steps;
namespace pan = recipe::pan;

namespace {

// A vegetable bowl's pour: which bowl, how its fill empties, and what lands in the pan.
struct BowlRow {
    SoupScene::Step drag;           // the bowl's step, its Drag_Index
    SoupScene::Step poured;         // the step its pour plays in
    // Pointers to members, so one constant table serves without a scene at hand; dragBowl resolves
    // them with this->*.
    Sprite* SoupScene::*back;
    Sprite* SoupScene::*front;
    Sprite* SoupScene::*fill;
    // Seconds the fill takes to shrink to 0.7 of its size while the bowl pours.
    float fillShrink;
    Sprite* SoupScene::*panSprite;  // the slice form's sprite in the pan; null: jumping pieces
    // Pictures for the shared Onion_Slice sprites, entry n - 1 for slice n; empty in the rows with
    // jumping pieces.
    const char* slices[5];
    bool waitAfterGrowing;          // garlic and mushroom wait 0.3 s before the next step
};
// The first three rows pour jumping pieces, and chilli drops the Capsicum_Piece sprites. The last
// three let slices fall while one sprite grows in the pan. Rows are found by their drag step, so
// their order does not matter.
const BowlRow kBowls[] = {
    {SoupScene::kCabbage, SoupScene::kCabbageIn, &SoupScene::Cabbage_Bowl, &SoupScene::Cabbage_Bowl_Front, &SoupScene::Cabbage_Bowl_Fill, 1.5f, nullptr, {}, false},
    {SoupScene::kCarrot, SoupScene::kCarrotIn, &SoupScene::Carrot_Bowl, &SoupScene::Carrot_Bowl_Front, &SoupScene::Carrot_Bowl_Fill, 1.5f, nullptr, {}, false},
    {SoupScene::kChilli, SoupScene::kChilliIn, &SoupScene::Chilli_Bowl, &SoupScene::Chilli_Bowl_Front, &SoupScene::Chilli_Bowl_Fill, 1.0f, nullptr, {}, false},
    {SoupScene::kOnion, SoupScene::kOnionIn, &SoupScene::Onion_Bowl, &SoupScene::Onion_Bowl_Front, &SoupScene::Onion_Bowl_Fill, 3.0f, &SoupScene::Pan_Onion,
     {"Onion1_1.png", "Onion1_2.png", "Onion1_3.png", "Onion1_1.png", "Onion1_2.png"}, false},
    {SoupScene::kGarlic, SoupScene::kGarlicIn, &SoupScene::Garlic_Bowl, &SoupScene::Garlic_Bowl_Front, &SoupScene::Garlic_Bowl_Fill, 3.0f, &SoupScene::Pan_Garlic,
     {"Garlic_part_1.png", "Garlic_part_2.png", "Garlic_part_3.png", "Garlic_part_1.png", "Garlic_part_2.png"}, true},
    {SoupScene::kMushroom, SoupScene::kMushroomIn, &SoupScene::Mushroom_Bowl, &SoupScene::Mushroom_Bowl_Front, &SoupScene::Mushroom_Bowl_Fill, 3.0f, &SoupScene::Pan_Mushroom,
     {"mushroom_Part_1.png", "mushroom_Part_2.png", "mushroom_Part_1.png", "mushroom_Part_2.png", "mushroom_Part_1.png"}, true},
};
// Returns null for a step without a bowl. onTouchesMoved uses that as its test before it calls
// dragBowl, which relies on getting a row.
const BowlRow* bowlRow(int drag) {
    for (const BowlRow& r : kBowls)
        if (r.drag == drag) return &r;
    return nullptr;
}

// Jumping pieces: delay (negative: the first piece, which spins before it jumps) and target.
struct Jump { float delay; Vec2 to; };
// Entry n - 1 belongs to piece n. The targets are the points of kCabbageInPan in soup_tools.cpp,
// which showCabbagePieces uses later, so a change here has to be made there too.
const Jump kCabbageJumps[10] = {{-1, {170, 220}}, {0.3f, {230, 120}}, {0.4f, {160, 40}}, {0.5f, {60, 80}},
                                {0.5f, {60, 180}}, {1, {170, 170}},   {0.5f, {180, 120}}, {1, {110, 100}},
                                {0.5f, {60, 120}}, {0.5f, {110, 200}}};
const Jump kCarrotJumps[10] = {{-1, {136, 145}}, {0.3f, {86, 85}},   {0.4f, {196, 195}}, {0.5f, {96, 205}},
                               {0.5f, {196, 95}}, {1, {106, 115}},   {0.5f, {150, 130}}, {1, {60, 140}},
                               {0.5f, {170, 200}}, {0.5f, {70, 200}}};
const Jump kCapsicumJumps[5] = {{-1, {80, 90}}, {0.5f, {220, 130}}, {0.7f, {160, 50}}, {0.8f, {150, 200}},
                                {0.5f, {70, 170}}};

// Seconds for one full turn, seconds for one drop, and the end point before BowlPoint. Slice 1
// turns once in 1.5 s and drops in 0.5 s, so it falls three times during one turn.
struct Fall { float spin, fall; Vec2 to; };
const Fall kFalls[6] = {{}, {1.5f, 0.5f, {562, 272}}, {1.3f, 0.7f, {504, 282}}, {2.1f, 1, {458, 292}},
                        {1.7f, 1.2f, {510, 300}}, {1.9f, 1.5f, {575, 310}}};
// Singl_Part_Reset writes the same point as plain numbers, so the two must stay equal for the next
// bowl's slices to start at the right height.
constexpr Vec2 kSliceStart{615, 510};

// Index 0 is empty because the spoon icons count from 1: a tap on Spoon_Icon[3] gives Soup_Spoon
// the third picture.
const char* const kSpoonPictures[6] = {nullptr, "Sup_Spoon1.png", "Sup_Spoon2.png", "Sup_Spoon3.png",
                                       "Sup_Spoon4.png", "Sup_Spoon5.png"};

}  // namespace

// --- taps

void SoupScene::TouchOnSprite() {
    // The menu is asked first, so it wins over whatever lies under it. Each way out of this method
    // passes through sipCheck, because a sip is accepted whatever the step and whatever else was
    // hit.
    if (HandleMenuTap(touchPoint)) {
        sipCheck();
        return;
    }
    if (HitShown(Next_Button)) {
        CallSound(kNextSound);
        // The button moves the scene on only from kParade; in other steps a tap on it gives the
        // sound and goes no further than the sip check.
        if (stepIndex == kParade) CallAllItem();
        sipCheck();
        return;
    }
    if (hit(Stove_Knob, Stove_Touch_Point) && stepIndex == kStoveKnob) {
        CallSound(kNextSound);
        // The step changes before the animation and the hand are called, so both run in kZoomKnob.
        // The close-up knob below answers only in that step.
        stepIndex = kZoomKnob;
        ButtonAnimation();
        HandMoveCall();
        sipCheck();
        return;
    }
    if (Hit(Stove_Zoom_Knob) && stepIndex == kZoomKnob) {  // the stove is lit
        recipe::pan::TurnKnobs(*this, {.litKnob = Stove_Knob_2, .closeUpLitKnob = Stove_Zoom_Knob_2, .hand = Hand,
                                       .busyStep = kBusy}, [this] { ButtonAnimation(); });
        sipCheck();
        return;
    }
    // The two share no step, so at most one of them can act on a tap.
    if (!tapPickUp()) tapStepOn();
    sipCheck();
}

bool SoupScene::tapPickUp() {
    // A null front means a tool made of one sprite, and a z of -1 leaves the drawing order alone.
    struct PickRow { Step step; Sprite* SoupScene::*object; Sprite* SoupScene::*front; int z; };
    static const PickRow kPicks[] = {
        {kOil, &SoupScene::Oil_Bottle, nullptr, -1},
        {kCabbage, &SoupScene::Cabbage_Bowl, &SoupScene::Cabbage_Bowl_Front, 7},
        {kCarrot, &SoupScene::Carrot_Bowl, &SoupScene::Carrot_Bowl_Front, 5},
        {kChilli, &SoupScene::Chilli_Bowl, &SoupScene::Chilli_Bowl_Front, 5},
        {kOnion, &SoupScene::Onion_Bowl, &SoupScene::Onion_Bowl_Front, 5},
        {kGarlic, &SoupScene::Garlic_Bowl, &SoupScene::Garlic_Bowl_Front, 5},
        {kMushroom, &SoupScene::Mushroom_Bowl, &SoupScene::Mushroom_Bowl_Front, 5},
        {kSpoonPick, &SoupScene::Stir_Chamcho, nullptr, -1},
        {kSpoonPick2, &SoupScene::Stir_Chamcho, nullptr, -1},
        {kChilliSauce, &SoupScene::Chilli_Sauce_Bowl, nullptr, 10},
        {kSoySauce, &SoupScene::Soy_Sauce_Bowl, nullptr, 10},
        {kGaramMasala, &SoupScene::Spoon, nullptr, -1},
        {kSalt, &SoupScene::Salt_Box, nullptr, 10},
    };
    for (const PickRow& r : kPicks) {
        if (r.step != stepIndex) continue;
        Sprite* object = this->*r.object;
        // A step has one row in the table, so a miss on its object settles the matter and the tap
        // is left to tapStepOn.
        if (!Hit(object)) return false;
        Sprite* front = r.front ? this->*r.front : nullptr;
        CallSound(kToolPickUp);
        // A tool caught while it slides in stops there: the finger alone carries
        // it, and no hand is drawn over it while it is held.
        TakeTool(object, front);
        // The comma keeps both calls under the condition.
        if (r.z >= 0) setZ(object, r.z), setZ(front, r.z);
        if (front) place(Dummy_Target_2, BowlPoint(568, 335));
        switch (stepIndex) {
            case kSpoonPick:
            case kSpoonPick2:
                place(Dummy_Target_3, BowlPoint(kProbePark.x, kProbePark.y));
                place(Onion_Cooked_Target, BowlPoint(kStirZone.x, kStirZone.y));
                // These tags arm the events of the stirring. Pan_Oil at 2 lets stirVegetables
                // finish the step once, and Dummy_Target_2 at 3 lets the contents start turning on
                // the next contact.
                if (Pan_Oil) Pan_Oil->setTag(2);
                if (Dummy_Target_2) Dummy_Target_2->setTag(3);
                // The spoon returns before Drag_Index is set, because onTouchesMoved chooses the
                // stirring by stepIndex.
                stepIndex = stepIndex == kSpoonPick ? kFrying : kFinalStir;
                return true;
            case kChilliSauce:
                if (Chilli_Sauce_Bowl_Fill) Chilli_Sauce_Bowl_Fill->setOpacity(0), show(Chilli_Sauce_Bowl_Fill, false);
                break;
            case kSoySauce:
                if (Soy_Sauce_Bowl_Fill) {
                    Soy_Sauce_Bowl_Fill->setOpacity(0);
                    show(Soy_Sauce_Bowl_Fill, false);
                    Soy_Sauce_Bowl_Fill->runAction(ScaleTo::create(0.3f, 0.9f));
                }
                break;
            case kGaramMasala:
                if (Garam_Masala_Bowl_Fill) Garam_Masala_Bowl_Fill->runAction(ScaleTo::create(0.3f, 0.9f));
                // emptySpoon hid the content when the step opened; the spoon looks filled from the
                // moment it is picked up.
                show(Spoon_Sauce);
                break;
            default: break;
        }
        // From here onTouchesMoved sends each move to this tool's drag. The drag sets the value
        // back to 0 when it pours, which is what ends it.
        Drag_Index = stepIndex;
        return true;
    }
    return false;
}

// Handles the steps that do not use Drag_Index. Picking up a vessel or the flour spoon moves
// stepIndex on to the step in which onTouchesMoved drags it.
bool SoupScene::tapStepOn() {
    switch (stepIndex) {
        case kWaterCup:
            if (!HitShown(Water_Cup)) return false;
            TakeTool(Water_Cup, Water_Cup_Front);
            for (Node* n : {Water_Cup, Water_Cup_Water, Water_Cup_Front}) setZ(n, 200);
            // The target of dragWaterCup's probe, put over the cornflour bowl at the moment the
            // cup is taken.
            place(Drop_Target, BowlPoint(185, 360));
            CallSound(kToolPickUp);
            stepIndex = kWaterPour;
            return true;
        case kFlourSpoon:
            if (!HitShown(Stir_Chamcho)) return false;
            TakeTool(Stir_Chamcho);
            CallSound(kToolPickUp);
            stepIndex = kFlourStir;
            return true;
        case kFlourBowl:
            if (!HitShown(Cornflour_Bowl)) return false;
            TakeTool(Cornflour_Bowl, Cornflour_Bowl_Front);
            setZ(Cornflour_Bowl, 200);
            setZ(Cornflour_Bowl_Front, 200);
            CallSound(kToolPickUp);
            stepIndex = kFlourPour;
            return true;
        case kPanWater:
            if (!Hit(Water_Cup)) return false;
            pourWaterIntoPan();
            return true;
        case kDrinking:
            for (int n = 1; n <= 5; ++n)
                if (Hit(Spoon_Icon[n])) {
                    CallSound(kToolPickUp);
                    if (Soup_Spoon) Soup_Spoon->setTexture(kSpoonPictures[n]);
                    return true;
                }
            return false;
        default: return false;
    }
}

// One tap plays the whole pour as parallel sequences counted from the same moment: the cup is over
// the pan at 0.7 s, the stream shows from 0.75 to 4.95 s, and the cup turns upright from 4.9 s. A
// change to one delay has to be carried through the others.
void SoupScene::pourWaterIntoPan() {
    const float m = scaleMin;
    HandOff(Hand);
    // A cup tapped while it slides in pours from over the pan, not from where its slide ends.
    stop(Water_Cup);
    stop(Water_Cup_Front);
    stop(Water_Cup_Stream);
    setZ(Water_Cup_Front, 500);
    if (Water_Cup_Stream)
        Water_Cup_Stream->runAction(RepeatForever::create(Frames(kWaterStream, 0.2f)));
    stepIndex = kBusy;
    TouchEnable(false);
    for (Sprite* s : {Water_Cup, Water_Cup_Front}) {
        // A sequence of its own, so the cup goes on shrinking for 1.5 s while it moves and tips in
        // the first 0.8 s.
        run(s, {ScaleTo::create(1.5f, m * 0.85f)});
        run(s, {MoveTo::create(0.7f, BowlPoint(650, 550)), RotateTo::create(0.1f, -80)});
    }
    // The water waits 0.85 s until the cup is tipped, then flattens in 4 s while it sinks from y
    // 109 to 39. It is hidden at 4.85 s, just before the cup rights itself.
    run(Water_Cup_Water,
        {DelayTime::create(0.7f), DelayTime::create(0.15f),
         Spawn::create({ScaleTo::create(4, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}), Hide::create()});
    run(Water_Cup_Stream, {DelayTime::create(1.1f), Sound(kPourSound), DelayTime::create(1.5f), Sound(kPourSound),
                           DelayTime::create(1.5f), Sound(kPourSound)});
    run(Pan_Water_2, {DelayTime::create(0.7f), Show::create(), ScaleTo::create(4, m * 0.9f)});
    run(Water_Cup_Stream, {DelayTime::create(0.75f), Show::create(), DelayTime::create(4.2f), Hide::create(),
                           Call([this] { DharStop(); })});
    run(Water_Cup, {DelayTime::create(4.9f), RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(900, 320)),
                    RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(kParkX, 320))});
    const Vec2 burst = PlainPoint(550, 320);
    // The front repeats the cup's moves so the halves stay together, and it alone carries the
    // calls, so they happen once. The moves end at 6.5 s; Show_Chamcho_2 comes before TouchOn, so
    // touch returns with the new step already set.
    run(Water_Cup_Front,
        {DelayTime::create(4.9f), Sound("particle.mp3"), Call([this, burst] { CallPartical(burst, kBurstPlist); }),
         RotateTo::create(0.1f, 0), MoveTo::create(0.7f, PlainPoint(900, 320)), RotateTo::create(0.1f, 0),
         MoveTo::create(0.7f, PlainPoint(kParkX, 320)), Call([this] { RandomSound(); }),
         Call([this] { Show_Chamcho_2(); }), TouchOn()});
}

// Sips answer in every step: before the serving the cup waits outside the
// window, and it can be sipped from while it slides in.
void SoupScene::sipCheck() {
    const float m = scaleMin;
    // Drink_Count is the number of the next sip. Sips 1 to 6 lower the soup, 7 waits for the
    // drink-again button, and other values make this method do nothing.
    if (Drink_Count >= 1 && Drink_Count <= 6) {
        if (!Hit(Soup_Cup_Soup)) return;
        Audio::get().playEffect(kDrinkSound, false, 1.0f, 0.0f, 1.0f);
        // Touch stays off until the level has dropped, so one sip cannot be counted twice.
        TouchEnable(false);
        const bool last = Drink_Count == 6;
        // Each level is taken from the full size m, not from the last level: sip 1 leaves 0.9 m,
        // sip 5 leaves 0.5 m, and sip 6 empties the cup.
        const float level = last ? 0 : m * (1.0f - 0.1f * float(Drink_Count));
        const float t = last ? 0.5f : 0.3f;
        std::vector<Action*> seq{ScaleTo::create(t, level), DelayTime::create(t)};
        // After the last sip the button's sequence gives touch back instead, 1.7 s later, when the
        // button has come to rest.
        if (!last) seq.push_back(sipTouchOn());
        run(Soup_Cup_Soup, seq);
        ++Drink_Count;
        if (last)
            run(Drink_Again_Button,
                {DelayTime::create(0.5f), Show::create(), MoveTo::create(1.2f, PlainPoint(568, 370)), sipTouchOn()});
    } else if (Drink_Count == 7) {
        if (!Hit(Drink_Again_Button)) return;
        Audio::get().playEffect(kDrinkSound, false, 1.0f, 0.0f, 1.0f);
        TouchEnable(false);
        // A scale over 0 s fills the cup at once, and the count starts again at 1.
        run(Soup_Cup_Soup, {ScaleTo::create(0, m), DelayTime::create(0.3f)});
        Drink_Count = 1;
        // The button goes back to its starting point before it hides, so it can slide in from
        // there after the next sixth sip.
        run(Drink_Again_Button, {MoveTo::create(0, PlainPoint(568, 750)), Hide::create(), sipTouchOn()});
    }
}

// The end of a sip gives touch back, unless a pop-up has come up meanwhile:
// the pop-up keeps touch off until its box has closed.
CallFunc* SoupScene::sipTouchOn() {
    // popupUp_ is read when the action runs, not when the sequence is built, so a pop-up that
    // opens during the sip is noticed.
    return Call([this] {
        if (!popupUp_) TouchEnable(true);
    });
}

// --- drags

void SoupScene::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    // First choice: by the object held, or the first stirring.
    if (Drag_Index == kOil) dragOil(p);
    else if (bowlRow(Drag_Index)) dragBowl(p);
    else if (stepIndex == kFrying) stirVegetables(p);
    else if (Drag_Index == kChilliSauce) dragChilliSauce(p);
    else if (Drag_Index == kSoySauce) dragSoySauce(p);
    else if (Drag_Index == kGaramMasala) dragSpoon(p);
    // Second choice, with Drag_Index read again.
    if (Drag_Index == kSalt) dragSalt(p);
    else if (stepIndex == kFinalStir) stirSoup(p);
    else if (stepIndex == kWaterPour) dragWaterCup(p);
    else if (stepIndex == kFlourStir) stirFlour(p);
    else if (stepIndex == kFlourPour) dragCornflour(p);
}

// A tool let go short waits; the next finger to move, wherever it came down,
// carries it on, and no hand is drawn over it then either.
void SoupScene::dragOil(Vec2 p) {
    CarryTool(Oil_Bottle);
    place(Oil_Bottle, p);
    // A move that misses the pan ends here, after the bottle has followed the finger. What comes
    // below runs once for a pour, since it clears Drag_Index.
    if (!pan::ProbeHits(Dummy_Target_3, p, kOilProbe, scaleMin, Drop_Target)) return;
    HoldTool(nullptr);  // the bottle pours from the pan's edge, out of the finger
    stepIndex = kBusy;
    Drag_Index = 0;
    if (!Oil_Bottle) return;
    Oil_Bottle->runAction(RotateTo::create(0.5f, -80));
    const float w = windowWidth;
    // The three listed window widths pour from 20 units lower: a width of 1024 puts the bottle at
    // y 460, a width of 1136 at 480.
    Oil_Bottle->setPosition(w == 1536 || w == 1024 || w == 768 ? BowlPoint(690, 460) : BowlPoint(690, 480));
    TouchEnable(false);
    run(Oil_Bottle, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
    // The wait covers the bottle's turn of 0.5 s. Touch is already back after 0.35 s, but
    // stepIndex is kBusy and Drag_Index 0, so the bottle cannot be dragged again.
    scheduleOnce([this](float dt) { ShowPanOil(dt); }, 0.5f, "ShowPanOil");
}

// One routine for the six vegetable bowls, with the differences taken from the bowl's row. The
// bowl follows the finger until the probe meets the pan; then either pieces jump or slices fall,
// and the end of that sequence calls CallAllItem.
void SoupScene::dragBowl(Vec2 p) {
    const BowlRow* r = bowlRow(Drag_Index);
    Sprite* back = this->*r->back;
    Sprite* front = this->*r->front;
    CarryTool(back, front);
    place(back, p);
    place(front, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kBowlProbe, scaleMin, Drop_Target)) return;
    if (r->drag == kChilli) HandOff(Hand);
    HoldTool(nullptr);  // the bowl tips over the pan, out of the finger
    place(Dummy_Target_3, BowlPoint(kProbePark.x, kProbePark.y));
    // No row of kPicks and no case of tapStepOn names a poured step, so a tap picks nothing up
    // while the pour plays.
    stepIndex = r->poured;
    Drag_Index = 0;
    TouchEnable(false);
    for (Sprite* s : {back, front}) {
        if (!s) continue;
        // Lowers the bowl again from the 7 or 5 that tapPickUp gave it while it was carried.
        s->setLocalZOrder(3);
        s->setRotation(kTipAngle);
        s->setPosition(BowlPoint(kTipX, kTipY));
    }
    if (Sprite* fill = this->*r->fill) fill->runAction(ScaleTo::create(r->fillShrink, 0.7f));

    // The common end of both kinds of pour. It builds new actions when it is called, and each path
    // appends them to one sequence only, so the scene moves on once per bowl.
    auto closing = [this]() -> std::vector<Action*> {
        return {Call([this] { CallAllItem(); }), Call([this] { CallPartical(BowlPoint(kBurst.x, kBurst.y), kBurstPlist); }),
                DelayTime::create(1), Call([this] { RandomSound(); })};
    };
    if (!r->panSprite) {  // jumping pieces
        const Jump* jumps = r->drag == kCabbage ? kCabbageJumps : r->drag == kCarrot ? kCarrotJumps : kCapsicumJumps;
        const int count = r->drag == kChilli ? 5 : 10;
        // Chilli has its own, shorter set of pieces, which pieceAt chooses by itself; pieces then
        // refers to the carrots but is not read.
        auto& pieces = r->drag == kCabbage ? Cabbage_Piece : Carrot_Piece;
        auto pieceAt = [&](int n) -> Sprite* { return r->drag == kChilli ? Capsicum_Piece[n] : pieces[n]; };
        for (int n = 1; n <= count; ++n) {
            const Jump& j = jumps[n - 1];
            // One arc 100 high in 0.8 s, with a full turn in 0.75 s, so the piece is level again
            // just before it lands.
            Action* leap = Spawn::create({JumpTo::create(0.8f, j.to, 100, 1), RotateBy::create(0.75f, 360)});
            std::vector<Action*> seq;
            if (j.delay < 0) seq = {Show::create(), RotateBy::create(0.75f, 360), leap};
            else seq = {DelayTime::create(j.delay), Show::create(), leap};
            // The last piece carries the closing. In the three tables its delay is 0.5 s, and with
            // the leap of 0.8 s CallAllItem comes 1.3 s after the bowl tips.
            if (n == count) {
                auto c = closing();
                seq.insert(seq.end(), c.begin(), c.end());
            }
            run(pieceAt(n), seq);
        }
        const int last = r->drag == kChilli ? 10 : 20;
        // The remaining pieces, 11 to 20 or for chilli 6 to 10, appear where they already stand.
        for (int n = count + 1; n <= last; ++n) run(pieceAt(n), {DelayTime::create(1.2f), Show::create()});
        return;
    }
    // Falling slices, while the pan's own ingredient grows.
    for (int n = 1; n <= 5; ++n) {
        Sprite* s = Onion_Slice[n];
        if (!s) continue;
        const Fall& f = kFalls[n];
        s->setTexture(r->slices[n - 1]);
        s->setVisible(true);
        s->runAction(RepeatForever::create(RotateBy::create(f.spin, 360)));
        // The move of 0 s snaps the slice back to the start, so it seems to fall again and again.
        // The spin above is a separate loop, because its time differs from the fall's.
        forever(s, {Show::create(), MoveTo::create(f.fall, BowlPoint(f.to.x, f.to.y)),
                    MoveTo::create(0, BowlPoint(kSliceStart.x, kSliceStart.y))});
    }
    // Both loops on the slices are endless, so they need this reset. It comes as the sprite in the
    // pan finishes its growth of 3 s.
    scheduleOnce([this](float dt) { Singl_Part_Reset(dt); }, 3.0f, "Singl_Part_Reset");
    std::vector<Action*> grow{ScaleTo::create(3, 0.9f)};
    // Onion reaches its closing at 3.0 s, garlic and mushroom at 3.3 s.
    if (r->waitAfterGrowing) grow.push_back(DelayTime::create(0.3f));
    auto c = closing();
    grow.insert(grow.end(), c.begin(), c.end());
    run(this->*r->panSprite, grow);
}

void SoupScene::dragChilliSauce(Vec2 p) {
    CarryTool(Chilli_Sauce_Bowl);
    place(Chilli_Sauce_Bowl, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kChilliSauceProbe, scaleMin, Drop_Target)) return;
    HandOff(Hand);
    HoldTool(nullptr);
    stepIndex = kBusy;
    Drag_Index = 0;
    if (Chilli_Sauce_Bowl) {
        Chilli_Sauce_Bowl->setPosition(BowlPoint(743, 421));
        Chilli_Sauce_Bowl->setRotation(-70);
    }
    if (Chilli_Sauce_Stream) {
        // Endless frames: Sauce_Hide, called when the sauce in the pan has grown, is what stops
        // them.
        Chilli_Sauce_Stream->runAction(RepeatForever::create(
            Frames({"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.2f)));
        Chilli_Sauce_Stream->runAction(Show::create());
    }
    // The sauce sets the pace of the step. After 2.1 s Sauce_Hide clears the stream and sends the
    // bowl off, and then touch returns; the sounds run beside it in a sequence of their own.
    run(Pan_Tomato_Sauce,
        {DelayTime::create(0.1f), ScaleTo::create(2, scaleMin * 0.8f), Call([this] { Sauce_Hide(); }), TouchOn()});
    run(Pan_Tomato_Sauce, {Sound(kPourSound), DelayTime::create(0.3f), Sound(kPourSound)});
}

void SoupScene::dragSoySauce(Vec2 p) {
    CarryTool(Soy_Sauce_Bowl);
    place(Soy_Sauce_Bowl, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kSoySauceProbe, scaleMin, Drop_Target)) return;
    HoldTool(nullptr);
    TouchEnable(false);
    stepIndex = kBusy;
    Drag_Index = 0;
    if (Soy_Sauce_Bowl) {
        Soy_Sauce_Bowl->setPosition(BowlPoint(755, 450));
        Soy_Sauce_Bowl->setRotation(-60);
    }
    // The stream lasts 1.1 s, exactly as long as the sauce in the pan grows below.
    run(Soy_Sauce_Stream, {Show::create(), DelayTime::create(1.1f), Call([this] { SoyaSauce_Hide(); })});
    run(Pan_Soy_Sauce, {Show::create(), ScaleTo::create(1.1f, scaleMin),
                        Call([this] { CallPartical(BowlPoint(516, 320), kBurstPlist); })});
    run(Pan_Tomato_Sauce, {Sound(kPourSound), DelayTime::create(0.3f), Sound(kPourSound)});
    // The bowl stays tipped until 2.1 s, then +60 undoes the -60 set above. Touch is back at 2.75
    // s, before the garam masala spoon has arrived at about 3.3 s.
    run(Soy_Sauce_Bowl,
        {DelayTime::create(2.1f), RotateBy::create(0.15f, 60), MoveTo::create(0.5f, BowlPoint(950, 320)), TouchOn(),
         MoveTo::create(0.75f, BowlPoint(1500, 320))});
}

void SoupScene::dragSpoon(Vec2 p) {
    CarryTool(Spoon);
    place(Spoon, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kSpoonProbe, scaleMin, Drop_Target)) return;
    HoldTool(nullptr);
    stepIndex = kBusy;
    Drag_Index = 0;
    TouchEnable(false);
    place(Spoon, BowlPoint(817, 571));
    // The spoon empties in the same 3 s in which Pan_Pepper, the layer of garam masala in the pan,
    // grows to full size.
    if (Spoon_Sauce) Spoon_Sauce->runAction(ScaleTo::create(3, 0));
    run(Pan_Pepper, {Call([this] { CallPartical(BowlPoint(590, 500), "texture.plist"); })});
    run(this, {Sound(kPowderSound), DelayTime::create(1), Sound(kPowderSound)});
    // Its end closes the step: Reset_GaramSpoon empties the spoon, puts its content back to full
    // size and leads on to the salt.
    run(Pan_Pepper, {ScaleTo::create(3, scaleMin), TouchOn(), Call([this] { Reset_GaramSpoon(); })});
}

void SoupScene::dragSalt(Vec2 p) {
    CarryTool(Salt_Box);
    place(Salt_Box, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kSaltProbe, scaleMin, Drop_Target)) return;
    HoldTool(nullptr);
    stepIndex = kBusy;
    Drag_Index = 0;
    if (Salt_Box) {
        Salt_Box->runAction(RotateTo::create(0.5f, -120));
        Salt_Box->setPosition(BowlPoint(685, 560));
    }
    // The box needs 0.5 s to tip to -120 degrees, so the falling salt and its first sound wait
    // that long. The layer in the pan starts at the same moment, and its sequence calls SaltReset
    // at 3.5 s.
    run(Salt_Box, {DelayTime::create(0.5f), Call([this] { CallPartical(BowlPoint(640, 510), "flour.plist"); }),
                   Sound(kPowderSound)});
    run(Salt_Box, {DelayTime::create(1), Sound(kPowderSound)});
    run(Pan_Salt,
        {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3, scaleMin), Call([this] { SaltReset(); })});
}

// --- stirring

// The spoon is held as it stirs, by whichever finger moves it; its wobble goes on.
void SoupScene::stirVegetables(Vec2 p) {
    HoldTool(Stir_Chamcho);
    place(Stir_Chamcho, p);
    if (pan::ProbeHits(Dummy_Target_3, p, kStirProbe, scaleMin, Onion_Cooked_Target)) {
        place(Dummy_Target_3, BowlPoint(kProbePark.x, kProbePark.y));
        if (Stir_Chamcho) Stir_Chamcho->setTexture("Use_tool2.png");
        // Going from 2 to 3 makes this happen once per pick-up: the first contact starts the count
        // of 1.5 s that ends the step, and later contacts leave it alone.
        if (Pan_Oil && Pan_Oil->getTag() == 2) {
            Pan_Oil->setTag(3);
            run(Dummy_Target_3, {DelayTime::create(1.5f), Call([this] { CallAllItem(); })});
        }
        // This tag works once per entry into the pan, since lifting the spoon out sets it back to
        // 3. In, out and in again queues OnionMove twice but CallAllItem only once.
        if (Dummy_Target_2 && Dummy_Target_2->getTag() == 3) {
            run(Dummy_Target_3, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
            Dummy_Target_2->setTag(4);
            if (Pan_Oil) Pan_Oil->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        }
        return;
    }
    // The spoon is off the pan: the contents stop, the tag is armed for the next contact, and the
    // oil gets back the size and angle it had before turning.
    for (Node* n : stirredPieces()) stop(n);
    if (Dummy_Target_2) Dummy_Target_2->setTag(3);
    if (Pan_Oil) {
        Pan_Oil->stopAllActions();
        Pan_Oil->setScale(scaleMin);
        Pan_Oil->setRotation(0);
    }
    if (Stir_Chamcho) Stir_Chamcho->setTexture("Use_tool1.png");
}

void SoupScene::stirSoup(Vec2 p) {
    HoldTool(Stir_Chamcho);
    place(Stir_Chamcho, p);
    Sprite* const layers[] = {Pan_Tomato_Sauce, Pan_Soy_Sauce, Pan_Pepper, Pan_Salt, Pan_Water_2, Pan_Flour_Mix, Pan_Vinegar};
    if (pan::ProbeHits(Dummy_Target_3, p, kStirProbe, scaleMin, Onion_Cooked_Target)) {
        place(Dummy_Target_3, BowlPoint(kProbePark.x, kProbePark.y));
        if (Stir_Chamcho) Stir_Chamcho->setTexture("Use_tool2.png");
        // The sauces, the oil and the water fade out while Pan_Final_Soup fades in, so the
        // finished soup takes their place under the spoon.
        for (Sprite* s : layers)
            if (s) s->runAction(FadeOut::create(4));
        if (Pan_Oil) Pan_Oil->runAction(FadeOut::create(2));
        if (Pan_Final_Soup) Pan_Final_Soup->runAction(FadeIn::create(2));
        run(Pan_Pepper, {FadeOut::create(6), Hide::create()});
        // Runs on the scene, so it still comes if the spoon leaves the pan and stillPan stops the
        // layers.
        run(this, {DelayTime::create(kSecondStirSeconds), Call([this] { ChamchoReset_2(); })});
        // As in the first stirring, the layers begin to turn once per entry, and stillPan arms the
        // tag again when the spoon comes out.
        if (Dummy_Target_2 && Dummy_Target_2->getTag() == 3) {
            run(this, {DelayTime::create(kSecondStirSeconds), Call([this] { OnionMove(); })});
            Dummy_Target_2->setTag(4);
            for (Sprite* s : {Pan_Water_2, Pan_Flour_Mix, Pan_Salt, Pan_Pepper, Pan_Tomato_Sauce, Pan_Soy_Sauce,
                              Pan_Vinegar, Pan_Oil})
                if (s) s->runAction(RepeatForever::create(RotateBy::create(3, 360)));
        }
        return;
    }
    stillPan();
}

// --- water and cornflour

void SoupScene::dragWaterCup(Vec2 p) {
    CarryTool(Water_Cup, Water_Cup_Front);
    place(Water_Cup, p);
    place(Water_Cup_Front, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kWaterCupProbe, scaleMin, Drop_Target)) return;
    HandOff(Hand);
    place(Dummy_Target_3, BowlPoint(kProbeFar.x, kProbeFar.y));
    // The cup was lifted to 200 when it was taken; it goes back down for the pour, with the stream
    // on the same level and the mixing bowl below both.
    setZ(Water_Cup, 3);
    setZ(Water_Cup_Front, 3);
    setZ(Dummy_Mix_Bowl, 2);
    setZ(Water_Glass, 3);
    place(Water_Cup, BowlPoint(300, 520));
    place(Water_Cup_Front, BowlPoint(300, 520));
    place(Water_Glass, BowlPoint(200, 390));
    if (Water_Glass)
        forever(Water_Glass,
                {DelayTime::create(0.1f), Show::create(), Frames(kWaterStream, 0.3f)});
    TouchEnable(false);
    stepIndex = kWaterPoured;
    run(Water_Glass, {DelayTime::create(3.1f), Call([this] { StopDhar(); })});
    run(Water_Cup, {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0),
                    MoveTo::create(0.8f, BowlPoint(-200, 520)), Hide::create()});
    // The front makes the same moves as the cup, and its sequence alone gives touch back and
    // completes the task, so that happens once, 4 s after the cup tips.
    run(Water_Cup_Front,
        {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0),
         MoveTo::create(0.8f, BowlPoint(-200, 520)), TouchOn(), Call([this] { CompleteedTask(); }), Hide::create()});
    // The sprite only carries the two pouring sounds here.
    run(Oil_Stream_2, {Sound(kPourSound), DelayTime::create(1), Sound(kPourSound)});
    run(Water_Cup_Water,
        {DelayTime::create(0.15f), Spawn::create({ScaleTo::create(3, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}),
         Hide::create()});
    run(Cornflour_Bowl_Water,
        {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.55f), Call([this] { RandomSound(); }),
         Call([this] { CallPartical(BowlPoint(184, 323), kBurstPlist); })});
}

// Two tags keep a moving finger from starting things again and again. The flour's tag goes back to
// 1 when the spoon leaves, so the wobble starts on each entry; the spoon's tag stays at 2, so the
// mixing in CallWater_Floar starts once.
void SoupScene::stirFlour(Vec2 p) {
    place(Stir_Chamcho, p);
    if (pan::ProbeHits(Dummy_Target_3, p, kFlourStirProbe, scaleMin, Dummy_Target_1)) {
        HandOff(Hand);
        if (Stir_Chamcho) Stir_Chamcho->setTexture("burger_screen3_stir1.png");
        if (Cornflour_Bowl_Flour && Cornflour_Bowl_Flour->getTag() == 1) {
            // One degree forward and one back, so the spoon trembles without drifting from its
            // angle.
            forever(Stir_Chamcho, {RotateBy::create(0.1f, 1), RotateBy::create(0.1f, -1)});
            Cornflour_Bowl_Flour->setTag(2);
        }
        if (Stir_Chamcho && Stir_Chamcho->getTag() == 1) {
            Stir_Chamcho->setTag(2);
            CallWater_Floar();
        }
        return;
    }
    if (Cornflour_Bowl_Flour) Cornflour_Bowl_Flour->setTag(1);
    // Only the wobble stops: the flour keeps turning into the mix it has started to become.
    stop(Stir_Chamcho);
    if (Stir_Chamcho) Stir_Chamcho->setTexture("burger_screen3_stir.png");
}

// The cornflour bowl's counterpart to dragWaterCup: the same stream sprite and the same 4 s
// course, with the mix arriving in the pan while the bowl's own flour shrinks away.
void SoupScene::dragCornflour(Vec2 p) {
    CarryTool(Cornflour_Bowl, Cornflour_Bowl_Front);
    place(Cornflour_Bowl, p);
    place(Cornflour_Bowl_Front, p);
    if (!pan::ProbeHits(Dummy_Target_3, p, kCornflourProbe, scaleMin, Drop_Target)) return;
    HandOff(Hand);
    HoldTool(nullptr);
    place(Dummy_Target_3, BowlPoint(kProbeFar.x, kProbeFar.y));
    setZ(Cornflour_Bowl, 200);
    setZ(Cornflour_Bowl_Front, 200);
    setZ(Dummy_Mix_Bowl, 2);
    setZ(Water_Glass, 300);
    TouchEnable(false);
    stepIndex = kFlourPoured;
    run(Water_Glass, {DelayTime::create(3.1f), Call([this] { StopDhar(); })});
    place(Water_Glass, BowlPoint(542, 407));
    place(Cornflour_Bowl, BowlPoint(447, 553));
    place(Cornflour_Bowl_Front, BowlPoint(447, 553));
    if (Water_Glass) {
        // This bowl tips to +40 degrees, the opposite way from the cup's -80, so the stream is
        // mirrored to fall from the other side.
        Water_Glass->setFlippedX(true);
        run(Water_Glass, {Sound(kPourSound), DelayTime::create(1.5f), Sound(kPourSound)});
        forever(Water_Glass, {Show::create(), Frames(kWaterStream, 0.3f)});
    }
    run(Cornflour_Bowl, {RotateTo::create(0.1f, 40), DelayTime::create(3), RotateTo::create(0.1f, 0),
                         MoveTo::create(0.8f, BowlPoint(kParkLeftX, 553)), Hide::create()});
    // Again only the front's sequence returns touch and completes the task, after 0.1 + 3 + 0.1 +
    // 0.8 = 4 s.
    run(Cornflour_Bowl_Front, {RotateTo::create(0.1f, 40), DelayTime::create(3), RotateTo::create(0.1f, 0),
                               MoveTo::create(0.8f, BowlPoint(kParkLeftX, 553)), TouchOn(),
                               Call([this] { CompleteedTask(); }), Hide::create()});
    run(Cornflour_Bowl_Flour,
        {DelayTime::create(0.15f), Spawn::create({ScaleTo::create(3, 0), MoveTo::create(3, Vec2(222, 88))}),
         Hide::create()});
    setZ(Dummy_Mix_Bowl, 200);
    setZ(Pan_Vinegar, 200);
    // Pan_Vinegar is the layer that shows the mix in the pan. It stays partly see-through at 160
    // of 255, reached in 0.4 s, while the sequence below makes it visible and grows it for 3 s.
    run(Pan_Vinegar, {DelayTime::create(0.15f), FadeTo::create(0.4f, 160)});
    run(Pan_Vinegar,
        {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.6f), Call([this] { RandomSound(); }),
         Call([this] { CallPartical(BowlPoint(575, 385), kBurstPlist); })});
}
