// The seasoning bowl: set-up from the layout table, the loading cover, the five
// ingredient drops, the stirring stages and the hand-over to the chilli chicken.
#include "scenes/szechwan/szechun.h"

#include "scenes/common/slide.h"
#include "scenes/szechwan/szechwan_places.h"
#include "scenes/szechwan/szechwan_popup.h"
#include "scenes/szechwan/szechwan_rows.h"
#include "scenes/szechwan/szechwan_style.h"

#include "shell/interface_jni.h"
#include "shell/scene_manager.h"

using namespace wok;
using recipe::steps::overlaps;
using recipe::steps::run;
using recipe::steps::texture;
using recipe::RecipeStyle;
using recipe::RunSlide;
using recipe::Sliding;

namespace {

constexpr float kSlideIn = 1.0f;         // every ingredient and the bowl come in in 1 s
constexpr float kArrivalWait = 0.5f;     // before the hand points at a new ingredient
constexpr float kHandMove = 1.0f;
constexpr float kStageGap = 2.0f;        // between the stirring stages
constexpr float kSpinTurn = 3.0f;        // one turn of the spinning bowl
constexpr float kStreamFrame = 0.2f;
// The tag lets stir() stop its own earlier fade on a layer without touching the layer's other
// actions.
constexpr int kFadeTag = 0x737a6661;     // the stirring fades, restarted on each stir move
using recipe::kToolPickUp;
constexpr const char* kPowderSound = "add_powder.mp3";
// The layout rows in init() repeat these coordinates as literals, so both places have to change
// together. Corn flour starts at (1970, 400) instead, yet sendAway() takes it off to this point
// like the rest.
const Vec2 kWaitingAt{1970, 300};        // ingredients wait right of the screen
const Vec2 kStandAt{970, 300};           // and stand here while waiting for the finger
// TouchOnSprite() also puts the stirring zone here, so moving the bowl moves the place where the
// spoon works.
const Vec2 kBowlAt{568, 355};
// The big bowl (460 wide) and the spoon wait and leave wholly off windows up to 2.8 : 1.
const Vec2 kBowlAway{recipe::RecipeScene::kParkFarX, 355};
const Vec2 kSpoonAway{recipe::szechwan::kToolAwayX, 314};
using recipe::szechwan::kProbePark;
using recipe::szechwan::kProbeParkFar;
const Vec2 kStirOffset{-100, -90};

}  // namespace

// The order of the rows matters twice: the _True and _Reset methods pick them by index, 0 for
// garlic to 4 for corn flour, while touch and the hand find them by step through ingredientFor().
// A row with no front sprite is moved by its back sprite alone. The bowls tip to -30 at once,
// whereas salt turns to -120 and corn flour to -45 over half a second.
const Szechun::Ingredient Szechun::kIngredients[5] = {
    {kGarlic, &Szechun::szechunBowlSoup1, &Szechun::szechunBowlSoup2, {-50, 35}, true, -30, {700, 535}, 7},
    {kSalt, &Szechun::salt, nullptr, {0, 0}, false, -120, {685, 560}, 10},
    {kVinegar, &Szechun::szechunBowlSoup1_B, &Szechun::szechunBowlSoup2_B, {-50, 35}, true, -30, {690, 545}, 7},
    {kSoySauce, &Szechun::szechunBowlSoup1_C, &Szechun::szechunBowlSoup2_C, {-50, 35}, true, -30, {690, 545}, 7},
    {kCornFlour, &Szechun::szechunFlour, nullptr, {0, 0}, false, -45, {740, 490}, 10},
};

// Returns null for a step outside the table, such as kBusy, kSpoon or kStirring. Callers use that
// null as their test for "no ingredient in play", so 0 in dragItem means that nothing is being
// dragged.
const Szechun::Ingredient* Szechun::ingredientFor(int step) const {
    for (const Ingredient& in : kIngredients)
        if (in.step == step) return &in;
    return nullptr;
}

bool Szechun::init() {
    RecipeStyle style = recipe::szechwan::SharedStyle(3.0f);
    // The style has to be complete before initRecipe() takes it on the next line.
    style.compass = recipe::kCompassLift70;
    if (!initRecipe(style)) return false;
    dragItem = 0;

    using namespace recipe::szechwan::rows;
    using Z = Szechun;
    // clang-format off
    const recipe::layout::Row<Szechun> rows[] = {
        {&Z::bg1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1},
        {&Z::bg2, "BG_2.png", nullptr, 0, At::Plain, 568, 1000, Sc::Stretched, 1, kSame, kHidden},
        {&Z::szchunBigBolw, "Szchun_Big_Bolw.png", nullptr, 0, At::Compass, kBowlAway.x, kBowlAway.y, Sc::Min, 1},
        {&Z::szchunBigBolw_B, "Szchun_Big_Bolw.png", nullptr, 0, At::Compass, kBowlAway.x, kBowlAway.y, Sc::Min, 1, kSame, kClear},
        {&Z::szechunBigBolwMet1, "Szechun_Big_Bolw_Met1.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 1},
        {&Z::garlic1, "Garlic_1.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 0},
        {&Z::soupSalt, "Soup_salt.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 0},
        {&Z::manchurianPanVineger, "Manchurian_Pan_Vineger.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 0, kSame, {.opacity = 125}},
        {&Z::panSoyaSauce, "Pan_Soya_sauce.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 0, kSame, {.opacity = 125}},
        {&Z::soupBowlFlour, "Soup_Bowl_Flour.png", &Z::szchunBigBolw_B, 0, At::Local, 230, 230, Sc::Abs, 0, kSame, {.opacity = 170}},
        {&Z::szechunBowlSoup1, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::soupBowlGarlic, "Soup_Bowl_Garlic.png", &Z::szechunBowlSoup1, 0, At::Local, 5, 85, Sc::Abs, 1, kSame, kLeftEdge},
        {&Z::szechunBowlSoup2, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::salt, "Salt.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::szechunBowlSoup1_B, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::manchurianBowlSouceFlourWater, "Manchurian_Bowl_Souce_Flour_Water.png", &Z::szechunBowlSoup1_B, 0, At::Local, 20, 100, Sc::Abs, 1.1f, kSame, kLeftEdge},
        {&Z::szechunBowlSoup2_B, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::venegarSauce1, "Venegar_sauce1.png", &Z::szechunBowlSoup2_B, 1200, At::Local, -36, 45, Sc::Abs, 0.8f, kSame, kStream},
        {&Z::szechunBowlSoup1_C, "Szechun_Bowl_Soup1.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::soupBowlBlackSoyasouce, "Soup_Bowl_Black_Soyasouce.png", &Z::szechunBowlSoup1_C, 0, At::Local, -20, 100, Sc::Abs, 1.1f, kSame, kLeftEdge},
        {&Z::szechunBowlSoup2_C, "Szechun_Bowl_Soup2.png", nullptr, 0, At::Compass, 1970, 300, Sc::Min, 1},
        {&Z::soyaSauce1, "Soya_sauce1.png", &Z::szechunBowlSoup2_C, 1200, At::Local, -26, 40, Sc::Abs, 0.8f, kSame, kStream},
        {&Z::szechunFlour, "Szechun_Flour.png", nullptr, 0, At::Compass, 1970, 400, Sc::Min, 1},
        {&Z::useTool1, "Use_tool1.png", nullptr, 20, At::Compass, kSpoonAway.x, kSpoonAway.y, Sc::Min, 0.75f, kSame, {.tag = 1}},
        {&Z::hotDogOnionCooked2, "HotDog_onion_cooked_2.png", nullptr, 200, At::Compass, 2000, 2000, Sc::Min, 1.3f, kSame, {.hidden = true, .opacity = 150}},
        {&Z::dummy11_B, "Dummy_1_1.png", nullptr, 200, At::Compass, 568, 355, Sc::Min, 1, kSame, {.hidden = true, .opacity = 150}},
        {&Z::hotdogBread1, "Hotdog_bread_1.png", nullptr, 200, At::Compass, 590, 540, Sc::Min, 0.65f, 0.5f, kClear},
        {&Z::dummy11, "Dummy_1_1.png", nullptr, 200, At::Plain, kProbeParkFar.x, kProbeParkFar.y, Sc::Min, 1, kSame, kClear},
        {&Z::hand, "Hand.png", nullptr, 50000000, At::Compass, 800, 235, Sc::Min, 1, kSame, kHidden},
        {&Z::loddigBg, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
        {&Z::splshTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
    };
    // clang-format on
    for (const auto& r : rows) recipe::layout::PlaceRow(*this, r);
    // The hand sprite comes out of the table loop above, so this call cannot move ahead of it.
    AddTutorialHand(hand);

    menuX = 55, menuY = 580, menuStepX = 0, menuStepY = -90;
    CreateMenu();

    recipe::szechwan::AddTaskPopup(*this, WindowCentre(), bgCompleteQuestion, alertTask, taskLabel, false);

    // Zero sends the first Ads_LoadingCall() down its cover branch. The play starts from there, so
    // this comes after every sprite has been placed.
    isLoadingShown = 0;
    Ads_LoadingCall();
    return true;
}

// --- covers and stages

void Szechun::Ads_LoadingCall() {
    // This method runs twice. The first pass raises the cover and passes itself as the callback;
    // the second goes on to start the play. The flag is not changed here, so it must be non-zero
    // by the time the callback arrives, or the cover branch would run again.
    if (isLoadingShown == 0) {
        LoadingCoverUp(loddigBg, splshTitle, [this] { Ads_LoadingCall(); });
        InterfaceJNI::IntertialCall();
        return;
    }
    LoadingCoverDown(loddigBg, splshTitle);
    // CallAllItem() chooses its work by stepIndex, so the step is set before the call.
    stepIndex = kBowlIn;
    CallAllItem();
}

// Runs the parts of the scene that go by themselves: the bowl's entry, the stirring stages and the
// exit. Timers call it again for each stage. During the ingredient steps it does nothing, because
// bringIn(), dropIngredient() and sendAway() carry those.
void Szechun::CallAllItem() {
    const float m = scaleMin;
    switch (stepIndex) {
        case kBowlIn:
            // The empty bowl and the clear sprite that holds its contents are separate nodes, so
            // both get the same move to stay in line. The second one also carries the callback
            // that brings in the garlic on arrival.
            if (szchunBigBolw) szchunBigBolw->runAction(MoveTo::create(kSlideIn, CompassPoint(kBowlAt.x, kBowlAt.y)));
            run(szchunBigBolw_B, {MoveTo::create(kSlideIn, CompassPoint(kBowlAt.x, kBowlAt.y)), Call([this] { Garlic_True(); })});
            return;
        case kStirring: {
            if (!szchunBigBolw_B) return;
            // The tag is the stage. Picking up the spoon sets 2, the first stir sets 3, and each
            // pass here adds one until 7, which matches no branch. With a first stir at 0 s the
            // passes come at 2, 4, 6 and 8 s, and the exit starts at 9.5 s.
            const int stage = szchunBigBolw_B->getTag();
            // The wait runs on the scene and not on the bowl, because stir() stops the bowl's
            // actions whenever the spoon leaves the zone. On the bowl, such a pause would cut the
            // chain of stages.
            auto next = [this] { run(this, {DelayTime::create(kStageGap), Call([this] { CallAllItem(); })}); };
            if (stage == 3) {
                szchunBigBolw_B->setTag(4);
                texture(szechunBigBolwMet1, "Szechun_Big_Bolw_Flour_met.png");
                texture(garlic1, "Garlic_1.png");
                next();
            } else if (stage == 4) {
                // Fades whatever the stirring has left of the seasoning. stir() can still stop
                // these fades, which is why the last stage sets the opacity outright.
                for (Sprite* s : {garlic1, soupSalt, manchurianPanVineger, panSoyaSauce, soupBowlFlour})
                    if (s) s->runAction(FadeTo::create(1, 0));
                szchunBigBolw_B->setTag(5);
                texture(szechunBigBolwMet1, "Szechun_Big_Bolw_Flour_met.png");
                texture(garlic1, "Garlic_2.png");
                next();
            } else if (stage == 5) {
                szchunBigBolw_B->setTag(6);
                texture(szechunBigBolwMet1, "Szechun_Big_Bolw_Flour_met1.png");
                texture(garlic1, "Garlic_3.png");
                next();
            } else if (stage == 6) {
                // A fade may have been stopped halfway by the spoon leaving the zone, so the
                // layers are forced to zero here.
                for (Sprite* s : {garlic1, soupSalt, manchurianPanVineger, panSoyaSauce, soupBowlFlour})
                    if (s) s->setOpacity(0);
                // The bowl's spin repeats without end, so it has to be stopped before the exit.
                // Scale and rotation are then put back, since stopping leaves the bowl at whatever
                // angle it had reached.
                for (Node* n : {static_cast<Node*>(szechunBigBolwMet1), static_cast<Node*>(garlic1),
                                static_cast<Node*>(szchunBigBolw_B)})
                    if (n) n->stopAllActions();
                szchunBigBolw_B->setScale(m);
                szchunBigBolw_B->setRotation(0);
                texture(useTool1, "Use_tool1.png");
                szchunBigBolw_B->setTag(7);
                texture(szechunBigBolwMet1, "Szechun_Big_Bolw_Flour_met1.png");
                texture(garlic1, "Garlic_4.png");
                run(useTool1, {Show::create(), MoveTo::create(1, CompassPoint(kSpoonAway.x, kSpoonAway.y))});
                // Set before the wait begins: from now on onTouchesMoved() no longer calls stir(),
                // so the finger cannot pull the spoon back from its way out or start the spin
                // again.
                stepIndex = kLeaving;
                run(this, {DelayTime::create(1), Call([this] { RandomSound(); }), DelayTime::create(0.5f),
                           Call([this] { CallAllItem(); })});
            }
            return;
        }
        case kLeaving:
            TouchEnable(false);
            if (szchunBigBolw) szchunBigBolw->runAction(MoveTo::create(kSlideIn, CompassPoint(kBowlAway.x, kBowlAway.y)));
            if (szchunBigBolw_B) szchunBigBolw_B->runAction(MoveTo::create(kSlideIn, CompassPoint(kBowlAway.x, kBowlAway.y)));
            // The wait equals kSlideIn, so the scene changes as the bowls finish their slide. A
            // longer slide needs a longer wait here.
            run(this, {DelayTime::create(1), Call([this] { Salad_Fry(); })});
            return;
        default:
            return;
    }
}

void Szechun::Salad_Fry() { SceneManager::OnSzechunChilliChicken(); }

// --- the ingredient family

void Szechun::bringIn(const Ingredient& in) {
    // The step is valid from the start of the slide, before the ingredient has arrived. That is
    // why TouchOnSprite() also refuses a sprite that is still sliding.
    stepIndex = in.step;
    Sprite* back = this->*in.back;
    Sprite* front = in.front ? this->*in.front : nullptr;
    // The follow-up hangs on one sprite, the front one if there is one, so it runs once for a
    // pair.
    Sprite* last = front ? front : back;
    const Vec2 stand = CompassPoint(kStandAt.x, kStandAt.y);
    // The back half makes the same move in the same time, which keeps the two halves of a bowl
    // together.
    if (front) RunSlide(back, {MoveTo::create(kSlideIn, stand)});
    ArriveThen(last, {MoveTo::create(kSlideIn, stand)},
               {DelayTime::create(kArrivalWait), Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

// Takes an ingredient back to its stand, then off the screen, and calls next. The leg lasts 0.2 +
// 0.4 + 0.2 + 0.4 = 1.2 s and a second of rest follows, so next runs 2.2 s after the call.
void Szechun::sendAway(const Ingredient& in, std::function<void()> next) {
    Sprite* back = this->*in.back;
    Sprite* front = in.front ? this->*in.front : nullptr;
    Sprite* last = front ? front : back;
    // Builds new actions on each call, so the back and the front each run their own set and do not
    // share one.
    auto leg = [this]() -> std::vector<Action*> {
        return {RotateTo::create(0.2f, 0), MoveTo::create(0.4f, CompassPoint(kStandAt.x, kStandAt.y)), DelayTime::create(0.2f),
                MoveTo::create(0.4f, CompassPoint(kWaitingAt.x, kWaitingAt.y))};
    };
    if (front && back) run(back, leg());
    std::vector<Action*> seq = leg();
    seq.push_back(DelayTime::create(1));
    seq.push_back(Call(std::move(next)));
    run(last, seq);
}

// The chain goes by callbacks: each of these brings an ingredient in, dropIngredient() ends by
// calling the matching _Reset, and that one names the next _True. A new ingredient has to be
// linked in at both ends.
void Szechun::Garlic_True() { bringIn(kIngredients[0]); }
void Szechun::Salt_True() { bringIn(kIngredients[1]); }
void Szechun::Vinegar_True() { bringIn(kIngredients[2]); }
void Szechun::SoyaSouce_True() { bringIn(kIngredients[3]); }
void Szechun::CornFlower_True() { bringIn(kIngredients[4]); }

void Szechun::Garlic_Bowl_Reset() { sendAway(kIngredients[0], [this] { Salt_True(); }); }
void Szechun::Salt_Reset() { sendAway(kIngredients[1], [this] { Vinegar_True(); }); }
void Szechun::Vinegar_Reset() {
    // The pour left this sprite visible with an endless frame loop, so it is dealt with before the
    // bowl turns upright and leaves.
    HandOff(venegarSauce1);
    sendAway(kIngredients[2], [this] { SoyaSouce_True(); });
}
void Szechun::SoyaSouce_Reset() {
    HandOff(soyaSauce1);
    sendAway(kIngredients[3], [this] { CornFlower_True(); });
}
// The last link of the chain leads to the spoon instead of another ingredient.
void Szechun::FlourReset() { sendAway(kIngredients[4], [this] { ShowChamcho(); }); }

void Szechun::ShowChamcho() {
    // kSpoon has no row in the table, so the HandMoveCall() below returns at once and no hint is
    // shown for the spoon.
    stepIndex = kSpoon;
    ArriveThen(useTool1, {MoveTo::create(kSlideIn, CompassPoint(950, 225))},
               {Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

void Szechun::OnionMove() {
    // Both sprites are children of the spinning bowl, so their turns add to its own. The chicken
    // makes 240 degrees a second on top of the bowl's 120, and the garlic about 107, so the two
    // shift against each other.
    if (szechunBigBolwMet1) szechunBigBolwMet1->runAction(RotateBy::create(1.5f, 360));
    if (garlic1) garlic1->runAction(RotateBy::create(1.5f, 160));
}

void Szechun::HandMoveCall() {
    if (!ingredientFor(stepIndex)) return;
    HandLoop(hand, CompassPoint(930, 235), CompassPoint(580, 460), kHandMove);
}

// --- touch

void Szechun::TouchOnSprite() {
    // The menu is asked first, so a tap it handles does not also pick up an ingredient beneath it.
    if (HandleMenuTap(touchPoint)) return;
    if (const Ingredient* in = ingredientFor(stepIndex)) {
        Sprite* back = this->*in->back;
        Sprite* front = in->front ? this->*in->front : nullptr;
        // The hit test uses the back half alone, but neither half may still be sliding, or the
        // pair would be pulled apart.
        if (!Hit(back) || Sliding(back) || Sliding(front)) return;
        back->setLocalZOrder(in->pickZ);
        if (front) front->setLocalZOrder(in->pickZ);
        TakeTool(front ? front : back);
        CallSound(kToolPickUp);
        // stepIndex already names this ingredient while it waits, so dragItem is what tells
        // onTouchesMoved() that the finger has really taken it.
        dragItem = in->step;
        return;
    }
    if (stepIndex == kSpoon && Hit(useTool1) && !Sliding(useTool1)) {
        // The probe and the zone are placed just now. Until this point the zone lay at (2000,
        // 2000), out of the way of the ingredient drags.
        if (dummy11) dummy11->setPosition(CompassPoint(kProbePark.x, kProbePark.y));
        if (hotDogOnionCooked2) hotDogOnionCooked2->setPosition(CompassPoint(kBowlAt.x, kBowlAt.y));
        TakeTool(useTool1);
        HandOff(hand);  // the spoon has no hint: no hand is left over from the ingredients
        // From here a drag moves the spoon wherever the finger starts, since onTouchesMoved()
        // looks at the step and not at what was hit.
        stepIndex = kStirring;
        // Stage 2 arms the chain: stir() starts the stages when it finds exactly this value.
        if (szchunBigBolw_B) szchunBigBolw_B->setTag(2);
        if (dummy11_B) dummy11_B->setTag(kSpinRest);
        CallSound(kToolPickUp);
    }
}

void Szechun::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    // front() on an empty vector is undefined, so the size is checked before the pointer.
    if (touches.empty() || !touches.front()) return;
    const Vec2 p = layerPointOf(touches);
    if (const Ingredient* in = ingredientFor(dragItem)) {
        Sprite* back = this->*in->back;
        Sprite* front = in->front ? this->*in->front : nullptr;
        CarryTool(front ? front : back, front ? back : nullptr);
        for (Sprite* s : {back, front})
            if (s) s->setPosition(p);
        // Without the probe or the drop zone the ingredient still follows the finger, but it
        // cannot be dropped.
        if (!dummy11 || !hotdogBread1) return;
        // The probe, not the picture, decides the drop. For garlic at a scaleMin of 1, a finger at
        // (600, 500) puts the probe at (550, 535).
        dummy11->setPosition(p + in->probeOffset * scaleMin);
        if (overlaps(dummy11, hotdogBread1)) dropIngredient(*in);
        return;
    }
    if (stepIndex == kStirring) stir(p);
}

// Poses the ingredient over the bowl, starts its pour and grows its layer inside the bowl, then
// calls its reset. The caller must have checked dummy11, which is used here without a test.
void Szechun::dropIngredient(const Ingredient& in) {
    Sprite* back = this->*in.back;
    Sprite* front = in.front ? this->*in.front : nullptr;
    if (in.step != kCornFlour) dummy11->setPosition(CompassPoint(kProbeParkFar.x, kProbeParkFar.y));
    // kBusy matches no ingredient, so touches and the hand find nothing to act on until the next
    // bringIn(). Clearing dragItem ends the drag, and further finger moves cannot drop the same
    // ingredient again.
    stepIndex = kBusy;
    dragItem = 0;
    HoldTool(nullptr);  // it pours from its pose
    for (Sprite* s : {back, front}) {
        if (!s) continue;
        // The half-second turn of salt and corn flour matches the half-second wait in powder
        // below, so the burst comes once the turn is done.
        if (in.bowl) s->setRotation(in.dropRotation);
        else s->runAction(RotateTo::create(0.5f, in.dropRotation));
        s->setLocalZOrder(3);
        s->setPosition(CompassPoint(in.dropAt.x, in.dropAt.y));
    }

    // Shows a stream and loops its three frames, 0.6 s a round. It does not end by itself; the
    // vinegar and soy sauce resets take care of that.
    auto stream = [](Sprite* s, const char* a, const char* b, const char* c) {
        if (!s) return;
        s->setVisible(true);
        s->runAction(RepeatForever::create(RecipeScene::Frames({a, b, c}, kStreamFrame)));
    };
    auto powder = [this, back](Vec2 burst) {
        run(back, {DelayTime::create(0.5f), Call([this, burst] { CallPartical(CompassPoint(burst.x, burst.y), "flour.plist"); }),
                   Sound(kPowderSound)});
        run(back, {DelayTime::create(1.5f), Sound(kPowderSound)});
    };
    // The switch fills in these three, and the shared tail after it runs them. Each layer starts
    // at scale 0, so growing it to 1 makes the seasoning spread in the bowl.
    Sprite* layer = nullptr;
    std::vector<Action*> fill;
    std::function<void()> reset;
    switch (in.step) {
        case kGarlic:
            // The garlic in the small bowl shrinks during the same second in which the garlic in
            // the big bowl grows.
            if (soupBowlGarlic) soupBowlGarlic->runAction(ScaleTo::create(1, 0.4f));
            layer = garlic1;
            fill = {DelayTime::create(0), ScaleTo::create(1, 1)};
            reset = [this] { Garlic_Bowl_Reset(); };
            break;
        case kSalt:
            powder({640, 510});
            layer = soupSalt;
            // The layer waits for the burst and then grows for 3 s, so the reset comes 3.5 s after
            // the drop, against 1 s for the bowls.
            fill = {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3, 1)};
            reset = [this] { Salt_Reset(); };
            break;
        case kVinegar:
            stream(venegarSauce1, "Venegar_sauce1.png", "Venegar_sauce2.png", "Venegar_sauce3.png");
            if (manchurianBowlSouceFlourWater) manchurianBowlSouceFlourWater->runAction(ScaleTo::create(1, 0.9f));
            layer = manchurianPanVineger;
            fill = {DelayTime::create(0), ScaleTo::create(1, 1)};
            reset = [this] { Vinegar_Reset(); };
            break;
        case kSoySauce:
            stream(soyaSauce1, "Soya_sauce1.png", "Soya_sauce2.png", "Soya_sauce3.png");
            if (soupBowlBlackSoyasouce) soupBowlBlackSoyasouce->runAction(ScaleTo::create(1, 0.9f));
            layer = panSoyaSauce;
            fill = {DelayTime::create(0), ScaleTo::create(1, 1)};
            reset = [this] { SoyaSouce_Reset(); };
            break;
        case kCornFlour:
            powder({660, 513});
            layer = soupBowlFlour;
            // Its full size inside the bowl, which already carries the window's scale.
            fill = {DelayTime::create(0.6f), Show::create(), ScaleTo::create(3, 1)};
            reset = [this] { FlourReset(); };
            break;
        // A new table row needs its own case: ending here leaves the step at kBusy with no reset
        // to move the play on.
        default:
            return;
    }
    // The reset comes first and only starts the departure, so the burst and the sound overlap it.
    // For garlic the reset runs at 1 s, the sound at 2 s, and salt starts in at about 3.2 s.
    fill.push_back(Call(reset));
    fill.push_back(Call([this] { CallPartical(CompassPoint(567, 350), "explosion_0.plist"); }));
    fill.push_back(DelayTime::create(1));
    fill.push_back(Call([this] { RandomSound(); }));
    if (layer) run(layer, fill);
    else run(this, fill);  // without its picture the recipe still goes on
}

// Runs on each finger move in kStirring. Inside the zone it fades the seasoning and starts the
// spin and the stages; outside it stops the motion but lets the stages run on.
void Szechun::stir(Vec2 p) {
    if (!useTool1 || !dummy11 || !hotDogOnionCooked2) return;
    CarryTool(useTool1);
    useTool1->setPosition(p);
    dummy11->setPosition(p + kStirOffset * scaleMin);
    const std::vector<Sprite*> layers{garlic1, soupSalt, manchurianPanVineger, panSoyaSauce, soupBowlFlour};
    if (overlaps(dummy11, hotDogOnionCooked2)) {
        dummy11->setPosition(CompassPoint(kProbePark.x, kProbePark.y));
        useTool1->setTexture("Use_tool2.png");
        for (Sprite* s : layers) {
            if (!s) continue;
            // Without this stop each move would pile another fade on the layer. The new fade
            // starts from the opacity reached so far: flour at 170, restarted after 1 s, stands
            // near 113 and takes 3 s more.
            s->stopActionByTag(kFadeTag);
            Action* a = FadeTo::create(s == panSoyaSauce ? 1.0f : 3.0f, 0);
            a->setTag(kFadeTag);
            s->runAction(a);
        }
        // The tag moves from 2 to 3 on the first contact, so later moves cannot start a second
        // chain of stages.
        if (szchunBigBolw_B && szchunBigBolw_B->getTag() == 2) {
            szchunBigBolw_B->setTag(3);
            run(dummy11, {DelayTime::create(kStageGap), Call([this] { CallAllItem(); })});
        }
        // The flag lets one endless spin start per visit to the zone. Without it each move would
        // add another and the bowl would turn faster and faster.
        if (dummy11_B && dummy11_B->getTag() == kSpinRest) {
            run(dummy11, {DelayTime::create(0.6f), Call([this] { OnionMove(); })});
            dummy11_B->setTag(kSpinOn);
            if (szchunBigBolw_B) szchunBigBolw_B->runAction(RepeatForever::create(RotateBy::create(kSpinTurn, 360)));
        }
        return;
    }
    // The spoon is off the zone, so fades and turns stop where they are. The stage timers run on
    // dummy11 and on the scene and are not touched.
    for (Sprite* s : layers)
        if (s) s->stopAllActions();
    for (Sprite* s : {szechunBigBolwMet1, garlic1})
        if (s) s->stopAllActions();
    // Allows the spin to start again at the next contact, from rotation 0.
    if (dummy11_B) dummy11_B->setTag(kSpinRest);
    if (szchunBigBolw_B) {
        szchunBigBolw_B->stopAllActions();
        szchunBigBolw_B->setScale(scaleMin);
        szchunBigBolw_B->setRotation(0);
    }
    useTool1->setTexture("Use_tool1.png");
}
