// The fried rice and salad scenes' shared shapes: tables, introduction, bowl
// tip, bite markers.
#include "scenes/common/rice_salad.h"

#include "scenes/common/pan_tools.h"
#include "shell/interface_jni.h"

#include <string>

namespace recipe::rice_salad {

using namespace wok;

namespace {
// The next button shows 4.8 s after the presentation starts and pulses for 4 x 0.3 = 1.2 s, so
// touch returns 6.0 s in. An item whose delay plus 2.5 s of slide exceeds that would still be
// moving under a live finger. Clearing has 2.8 s before the first step starts, so an item's exit
// delay plus its clear time should fit within that.
constexpr float kIntroSlide = 2.5f, kIntroNextWait = 4.8f, kIntroStartAfter = 2.8f;
constexpr float kPulseStep = 0.3f;
constexpr float kPulseLow = 0.85f;
// Set as an absolute angle when the bowl tips and undone by a relative turn of the opposite sign,
// so the bowl ends upright at 0.
constexpr float kTipRotation = -45;
constexpr float kContentShrink = 0.15f;
// The flight time is also the cue for the pan layer to appear and for the bowl to start back. The
// piece reaches full size after 0.6 s, just before it lands at 0.7 s.
constexpr float kPieceFlight = 0.7f, kPieceGrow = 0.6f, kPieceJumpHeight = 30;
constexpr float kStraighten = 0.15f, kToStand = 0.5f, kAway = 0.75f;

// One row of board pieces: pictures "<stem>N.png", added from the last to the first
// (or the first to the last).
template <size_t N>
void buildPieces(RecipeScene& s, std::array<Sprite*, N>& row, const char* stem, Vec2 at, bool hidden,
                 bool ascending) {
    // Slot n holds picture n and slot 0 is not written, so a row with N = 5 has pieces 1 to 4:
    // added 1, 2, 3, 4 when ascending, else 4, 3, 2, 1. The pieces share z 0, which leaves the
    // order of adding as the one thing that ranks them.
    for (int k = 1; k < int(N); ++k) {
        const int n = ascending ? k : int(N) - k;
        Sprite* sp = s.AddSprite(std::string(stem) + std::to_string(n) + ".png", at, s.scaleMin, 0);
        if (sp && hidden) sp->setVisible(false);
        row[size_t(n)] = sp;
    }
}
}  // namespace

// The order matters. initRecipe() resets stepIndex to 0, so kIntroducing is set after it; the hand
// must exist before it is registered; and CallAllItem() comes last because it starts the scene on
// objects that are already built.
bool RiceSaladScene::setUp(const RecipeStyle& style) {
    if (!initRecipe(style)) return false;
    stepIndex = kIntroducing;
    buildObjects();
    buildCoversAndEating();
    AddTutorialHand(hand);
    AddTouchSpace(springStove, stoveTouchLocation);
    CallAllItem();
    return true;
}

// Works in two passes told apart by isLoadingShown. The first raises the cover, whose timer calls
// Ads_LoadingCall(); when that comes back here the second pass lowers the cover and carries on.
// stepIndex must still be first or last by then, because the guard returns before the cover is
// lowered.
void RiceSaladScene::coverCall(int first, int last, const std::function<void()>& reveal,
                               const std::function<void()>& afterFirst) {
    if (stepIndex != first && stepIndex != last) return;
    if (isLoadingShown == 0) {
        LoadingCoverUp(loddigBg, splshTitle, [this] { Ads_LoadingCall(); });
        // On the last step the scenery is changed here, after the cover is up, so the swap happens
        // behind it.
        if (stepIndex == last) {
            InterfaceJNI::IntertialCall();
            if (reveal) reveal();
        }
        return;
    }
    LoadingCoverDown(loddigBg, splshTitle);
    // What follows differs by step: the first goes on with the scene's own continuation, the last
    // with the instruction pop-up. Both come after LoadingCoverDown(), which switches touch on, so
    // a step that locks touch here keeps it locked.
    if (stepIndex == first) {
        if (afterFirst) afterFirst();
    } else {
        InstructionCall();
    }
}

void RiceSaladScene::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    handleDrag(layerPointOf(touches));
}

// Called for each drag point: the bottle follows the finger and the result stays false until the
// probe meets the target. That contact starts the whole pour and returns true; stepIndex has then
// already moved to pouredStep, although the animation is still running.
bool RiceSaladScene::pourSoySauce(Vec2 p, Node* probe, const Node* target, At at, Vec2 pourAt, int pouredStep,
                                  const std::function<void()>& layerGrows) {
    Sprite* bottle = newNoodlesSoySouce;
    if (!bottle) return false;
    bottle->setPosition(p);
    if (!pan::ProbeHits(probe, p, {-30, 100}, scaleMin, target)) return false;
    auto place = [this, at](float x, float y) { return layout::PlaceOf(*this, at, x, y); };
    dropTaken();
    stepIndex = pouredStep;
    bottle->setPosition(place(pourAt.x, pourAt.y));
    // The angle is absolute, so the later RotateBy of 60 brings the bottle back to exactly 0. The
    // stream sprite is a child of the bottle and tilts with it. If it is missing, the scene itself
    // runs the sequence, so StopDhar() is still called after 1.1 s.
    bottle->setRotation(-60);
    (noodlesSoySouce1 ? static_cast<Node*>(noodlesSoySouce1) : this)
        ->runAction(Sequence::create({Show::create(), DelayTime::create(1.1f), Call([this] { StopDhar(); })}));
    if (layerGrows) layerGrows();
    TouchEnable(false);
    // Timeline from contact: pour until 1.1 s, upright at 1.25 s, at its stand at 1.75 s, off
    // stage at 2.5 s. CompleteedTask() runs at 1.75 s, before touch comes back, so the next step
    // is set up before the child can act on it.
    bottle->runAction(Sequence::create({DelayTime::create(1.1f), RotateBy::create(0.15f, 60),
                                        MoveTo::create(0.5f, place(950, 320)), Call([this] { CompleteedTask(); }),
                                        TouchOn(), MoveTo::create(0.75f, place(kOffstageX, 320))}));
    // Parked far from the target, so the probe does not stay lying on it after the pour.
    if (probe) probe->setPosition(place(kProbeParkFarX, 523));
    return true;
}

// A switch worked by riceTukada1's tag: 1 starts the loops and sets 2, 2 stops and hides the
// pieces. Stopping leaves the tag at 2, so another call just stops again; a new start needs the
// tag put back to 1 first.
void RiceSaladScene::fountain(const char* const (&pictures)[5], Vec2 start, Vec2 land) {
    if (!riceTukada1) return;
    struct Piece { Sprite* RiceSaladScene::*field; float delay; bool sound; };
    static const Piece kPieces[5] = {
        {&RiceSaladScene::riceTukada1, 0, true},      {&RiceSaladScene::riceTukada2, 0.2f, true},
        {&RiceSaladScene::riceTukada3, 0.3f, true},   {&RiceSaladScene::riceTukada1_2, 0.45f, false},
        {&RiceSaladScene::riceTukada2_2, 0.55f, true},
    };
    if (riceTukada1->getTag() == 1) {
        riceTukada1->setTag(2);
        for (size_t i = 0; i < 5; ++i) {
            const Piece& pc = kPieces[i];
            Sprite* s = this->*pc.field;
            if (!s) continue;
            s->setTexture(pictures[i]);
            s->setPosition(start);
            s->setVisible(true);
            // The spin and the hop are separate loops of equal length, delay plus 0.8 s, so a
            // piece turns exactly while it flies. The round is 0.8 s for the first piece and 0.55
            // + 0.8 = 1.35 s for the fifth, which keeps the pieces from flying as one clump.
            steps::forever(s, {DelayTime::create(pc.delay), RotateBy::create(0.8f, 360)});
            std::vector<Action*> hop{DelayTime::create(pc.delay), Show::create(), JumpTo::create(0.8f, land, 30, 1)};
            if (pc.sound) hop.push_back(Sound("DropItem.mp3"));
            // JumpTo leaves from wherever the sprite is, so it must be put back at the start for
            // the next hop. It is hidden first so the jump back is not seen.
            hop.insert(hop.end(), {Hide::create(), MoveTo::create(0, start)});
            steps::forever(s, std::move(hop));
        }
    } else if (riceTukada1->getTag() == 2) {
        for (const Piece& pc : kPieces) {
            if (Sprite* s = this->*pc.field) {
                s->stopAllActions();
                s->setVisible(false);
            }
        }
    }
}

// With no lead and the default stay of 2 s the panel has closed after 0.7 + 2 + 0.7 = 3.4 s, and
// the dish is captured then. biteDish() refuses bites until the capture is visible, so touch
// coming on just before it does no harm.
void RiceSaladScene::eatPopup(int step, int dimOpacity) {
    if (stepIndex != step) return;
    if (backBg) backBg->setOpacity(uint8_t(dimOpacity));
    InstructionPopup(backBg, alertTask, alertTaskLabel, "Tap to Eat...", 0, {TouchOn(), Call([this] { CaptureState(); })});
}

// Builds back to front. The bowl goes in before manchurianFlourBowl2, its front half at the same
// point, so that what lies in the bowl sits between the two. The caller's field is filled through
// the reference.
void RiceSaladScene::buildCounter(At at, const char* bowlPicture, Sprite*& bowl) {
    using K = RiceSaladScene;
    const Row<K> backdrop[] = {
        {&K::bg1, "BG_1.png", nullptr, 0, At::Centre, 0, 0, Sc::Stretched, 1, kSame, kShown},
        {&K::bg2, "BG_2.png", nullptr, 0, At::Plain, 568, 855, Sc::Stretched, 1, kSame, kShown},
    };
    BuildRows(*this, backdrop);
    bowl = layout::PlaceSprite(*this, nullptr, bowlPicture, at, kParkLeftX, 320, Sc::Min, 1, 1, 0, {.tag = 1});
    // A null parent is how loose sprites are placed on the scene, so without a bowl this layer is
    // left out instead of landing on the stage. It must be set before the next rows, which name it
    // as their parent.
    eggAnimation0_1 =
        bowl ? layout::PlaceSprite(*this, bowl, "Egg_Animation_0_1.png", At::Local, 148, 105, Sc::Abs, 1, 1, 0, kHidden) : nullptr;
    const Row<K> front[] = {
        {&K::manchurianFlourBowl2, "Manchurian_Flour_Bowl2.png", nullptr, 0, at, kParkLeftX, 320, Sc::Min, 1, kSame, kShown},
        {&K::pastaPanSalt1, "Pasta_Pan_Salt_1.png", &K::eggAnimation0_1, 0, At::Local, 135, 100, Sc::Abs, 0, kSame, kShown},
        {&K::pastaPanGaramMasala1, "Pasta_Pan_Garam_Masala_1.png", &K::eggAnimation0_1, 0, At::Local, 135, 100, Sc::Abs, 0, kSame, kShown},
    };
    BuildRows(*this, front);
}

// The shaker's picture and field differ by scene, so it is placed by itself between two tables,
// which keeps its turn in the order of adding. A row that names a parent has to come after that
// parent's row, as cup2Water does after cup2_0.
void RiceSaladScene::buildTools(At at, float soyScale, const char* shakerPicture, Sprite*& shaker, At nextMapping,
                                Vec2 nextAt) {
    using K = RiceSaladScene;
    constexpr Look kTag1{.tag = 1};
    const Row<K> first[] = {
        {&K::cup2_0, "cup2_0.png", nullptr, 0, at, kOffstageX, 230, Sc::Min, 1, kSame, kTag1},
        {&K::cup2Water, "cup2_water.png", &K::cup2_0, 0, At::Local, 70, 109, Sc::Abs, 1, kSame, kShown},
        {&K::cup2_1, "cup2_1.png", nullptr, 0, at, kOffstageX, 230, Sc::Min, 1, kSame, kShown},
        {&K::water1, "water1.png", nullptr, 0, at, 488, 409, Sc::Min, 1, kSame, kHidden},
        {&K::oil, "Oil.png", nullptr, 0, at, kOffstageX, 485, Sc::Min, 1, kSame, kTag1},
        {&K::burgerOilAni01, "burger_oil_ani_01.png", &K::oil, 0, At::Local, -15, 267, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 80}},
        {&K::newNoodlesSoySouce, "New_Noodles_Soy_Souce.png", nullptr, 200, at, kOffstageX, 265, Sc::Min, soyScale, kSame, kShown},
        {&K::noodlesSoySouce1, "Noodles_Soy_Souce1.png", &K::newNoodlesSoySouce, 0, At::Local, -95, 253, Sc::Abs, 1, kSame, {.hidden = true, .rotation = 60}},
    };
    BuildRows(*this, first);
    shaker = layout::PlaceSprite(*this, nullptr, shakerPicture, at, kOffstageX, 165, Sc::Min, 1, 1, 0, kShown);
    // Tag 1 is a starting state that other methods read: introduce() presents the items when the
    // next button has it, and spatulaFirstContact() and stirWith() take it to mean that the tool
    // has not yet touched the food.
    const Row<K> rest[] = {
        {&K::pastaBowlChatMasala1, "Pasta_Bowl_Chat_Masala1.png", nullptr, 0, at, kOffstageX, 445, Sc::Min, 1, kSame, kShown},
        {&K::useTool1, "Use_tool1.png", nullptr, 0, at, kOffstageX, 320, Sc::Min, 0.75f, kSame, kTag1},
        {&K::btNextScreen, "BT_Next_Screen.png", nullptr, 0, nextMapping, nextAt.x, nextAt.y, Sc::Min, 1, kSame, {.hidden = true, .tag = 1}},
        {&K::burgerScreen3Stir, "burger_screen3_stir.png", nullptr, 0, at, kOffstageX, 340, Sc::Min, 1, kSame, {.tag = 1, .rotation = -35}},
    };
    BuildRows(*this, rest);
}

// Call after buildCounter(): oilThar1 hangs on manchurianFlourBowl2, which is made there. Tag 1 on
// riceTukada1 arms fountain() for its first start.
void RiceSaladScene::buildKitchen(At at) {
    using K = RiceSaladScene;
    constexpr Look kTag1{.tag = 1};
    constexpr Look kHiddenTag1{.hidden = true, .tag = 1};
    constexpr Look kHiddenRot50{.hidden = true, .rotation = 50};
    const Row<K> rows[] = {
        {&K::springStove, "Spring_Stove.png", nullptr, 0, at, kParkLeftX, 355, Sc::Min, 1, kSame, kShown},
        {&K::springStove1, "Spring_Stove1.png", &K::springStove, 0, At::Local, 168, 190, Sc::Abs, 1, kSame, kHidden},
        {&K::springStoveBT1, "Spring_Stove_BT1.png", &K::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, kTag1},
        {&K::springStoveBT2, "Spring_Stove_BT2.png", &K::springStove, 0, At::Local, 169, 40, Sc::Abs, 0.35f, kSame, kShown},
        {&K::springStoveBg, "Spring_Stove_Bg.png", nullptr, 210, at, 568, 320, Sc::Min, 1, kSame, kHidden},
        {&K::springStoveBT1_2, "Spring_Stove_BT1.png", nullptr, 210, at, 568, 320, Sc::Min, 1, kSame, kHiddenTag1},
        {&K::springStoveBT2_2, "Spring_Stove_BT2.png", nullptr, 210, at, 568, 320, Sc::Min, 1, kSame, kHidden},
        {&K::panTavi, "panTavi.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kShown},
        {&K::boilRice2, "boil_rice_2.png", &K::panTavi, 0, At::Local, 298, 214, Sc::Abs, 1, kSame, kClear},
        {&K::bowlRice, "bowl_rice.png", &K::panTavi, 0, At::Local, 298, 214, Sc::Abs, 0, kSame, kShown},
        {&K::omletFried1, "omlet_fried_1.png", &K::panTavi, 0, At::Local, 360, 162, Sc::Abs, 0, kSame, kShown},
        {&K::pastaPanOil, "Pasta_Pan_oil.png", &K::panTavi, 0, At::Local, 360, 162, Sc::Abs, 0, kSame, {.opacity = 80}},
        {&K::oilThar1, "oil_thar_1.png", &K::manchurianFlourBowl2, 0, At::Local, -50, 75, Sc::Abs, 0.55f, kSame, kHiddenRot50},
        {&K::riceTukada1, "Rice_Tukada_1.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kTag1},
        {&K::riceTukada2, "Rice_Tukada_2.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kShown},
        {&K::riceTukada3, "Rice_Tukada_3.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kShown},
        {&K::riceTukada1_2, "Rice_Tukada_1.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kShown},
        {&K::riceTukada2_2, "Rice_Tukada_2.png", nullptr, 0, at, -564, 359, Sc::Min, 1, kSame, kShown},
        {&K::newNoodlesBoilPan1, "New_Noodles_Boil_pan1.png", nullptr, 0, at, kParkFarX, 230, Sc::Min, 1, kSame, kShown},
        {&K::noodlesBoilNoodles3, "Noodles_Boil_Noodles3.png", &K::newNoodlesBoilPan1, 0, At::Local, 67, 127, Sc::Abs, 0, kSame, kShown},
        {&K::newNoodlesBoilPan2, "New_Noodles_Boil_pan2.png", nullptr, 0, at, kParkFarX, 230, Sc::Min, 1, kSame, kShown},
        {&K::noodlesSifter1, "Noodles_Sifter1.png", nullptr, 0, at, kParkFarX, 300, Sc::Min, 0.95f, kSame, kShown},
        {&K::noodlesBoilNoodles2, "Noodles_Boil_Noodles2.png", &K::noodlesSifter1, 0, At::Local, 199, 104, Sc::Abs, 1, kSame, kHidden},
        {&K::noodlesSifter2, "Noodles_Sifter2.png", nullptr, 0, at, kParkFarX, 300, Sc::Min, 0.95f, kSame, kShown},
        {&K::rollingBord, "Rolling_Bord.png", nullptr, 0, at, kParkFarX, 300, Sc::Min, 1, kSame, kShown},
    };
    BuildRows(*this, rows);
    // The two pictures alternate in a 0.6 s round, started while the sprite is still hidden, so a
    // step has just to show it.
    if (springStove1)
        springStove1->runAction(RepeatForever::create(Frames({"Spring_Stove1.png", "Spring_Stove2.png"}, 0.3f)));
    // The board's pieces: the meat row parked with the board, then the strips,
    // the onion and the omelette, hidden on the board until their turn.
    buildPieces(*this, meatPices, "meat_pices_", layout::PlaceOf(*this, at, kParkFarX, 300), false, false);
    buildPieces(*this, meatCut, "meat_cut_", layout::PlaceOf(*this, at, 568, 330), true, true);
    buildPieces(*this, onionRice, "onion_Rice_", layout::PlaceOf(*this, at, 548, 330), true, false);
    buildPieces(*this, omletTukda, "omlet_tukda_", layout::PlaceOf(*this, at, 568, 330), true, false);
    cuttingKnif1 = layout::PlaceSprite(*this, nullptr, "Cutting_Knif1.png", at, kParkFarX, 300, Sc::Min, 1, 1, 0,
                               {.tag = 1, .rotation = -15});
}

// The panel stands at z 201, right over the dimmer at 200. It is marked shown but has scale 0,
// since InstructionPopup() opens it by scaling it up and closes it back to 0.
void RiceSaladScene::buildCovers(At backAt, float backX, float backY) {
    using K = RiceSaladScene;
    const Row<K> rows[] = {
        {&K::loddigBg, "Loddig_bg.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Stretched, 1, kSame, kHidden},
        {&K::splshTitle, "Splsh_Title.png", nullptr, 9999999, At::Plain, 568, 320, Sc::Min, 1, kSame, kHidden},
        {&K::backBg, "Back_bg.png", nullptr, 200, backAt, backX, backY, Sc::Stretched, 1, kSame, kHidden},
        {&K::alertTask, "Alert_Task.png", nullptr, 201, At::Plain, 568, 320, Sc::Abs, 0, kSame, kShown},
    };
    BuildRows(*this, rows);
    // This text is a placeholder that InstructionPopup() replaces. As a child of the panel the
    // label grows and shrinks with it, and its position is in the panel's own space.
    alertTaskLabel = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                          TextHAlign::Center);
    if (alertTaskLabel && alertTask) {
        alertTaskLabel->setPosition(229, 146);
        alertTaskLabel->setColor(Color3B::WHITE);
        alertTask->addChild(alertTaskLabel, 202);
    }
}

// The served field is captured by reference and read again at each capture, so it may still be
// null now, but it must be a variable that lives as long as the scene, not a caller's local.
void RiceSaladScene::buildEatingSet(At at, float markerScale, float brushScale, Sprite*& served) {
    // eat7 and eat8 lie lower in z.
    static const Vec2 kBitePoints[14] = {{422, 304}, {442, 369}, {633, 370}, {494, 395}, {671, 400},
                                         {691, 333}, {671, 254}, {705, 300}, {450, 265}, {502, 260},
                                         {522, 333}, {575, 383}, {611, 310}, {581, 252}};
    std::array<Vec2, 14> points;
    // The table counts from 0 and the markers from 1: entry 6, (671, 254), becomes eat7 and entry
    // 7, (705, 300), becomes eat8.
    for (int n = 0; n < 14; ++n) points[size_t(n)] = layout::PlaceOf(*this, at, kBitePoints[n].x, kBitePoints[n].y);
    BuildBiteMarkers(*this, eat, points, markerScale * scaleMin, [](int n) { return n == 7 || n == 8 ? 10000 : 500000; });
    // Waits at y 750 until the dish is eaten; biteDish() then has it moved down to y 350.
    btEatAgain = AddSprite("BT_Eat Again.png", PlainPoint(568, 750), scaleMin, 50000000);
    CreateEating("Eat.png", brushScale, -1);

    // The served dish is drawn with the plate, then hidden under the picture that is eaten.
    captureBody = [this, &served] {
        if (served) served->setVisible(true);
        CaptureDraw({bg1, showmainDish, served});
    };
    captureAfter = [&served] {
        if (served) served->setVisible(false);
    };
}

// stepIndex is copied when the action is built, not when it runs. If the child has moved on by the
// time the tool arrives, the current step's hint is tried first; the hint of the step the tool
// came for is the fallback, played if carrying() accepts the pair.
CallFunc* RiceSaladScene::hintOnArrival() {
    return Call([this, cameFor = stepIndex] {
        if (!hintAt(stepIndex) && carrying(cameFor, stepIndex)) hintAt(cameFor);
    });
}

void RiceSaladScene::playHint(const Hint& h, Node* marker, At at) {
    if (h.moveMarker && marker) marker->setPosition(layout::PlaceOf(*this, at, h.marker.x, h.marker.y));
    HandLoop(hand, layout::PlaceOf(*this, at, h.from.x, h.from.y), layout::PlaceOf(*this, at, h.to.x, h.to.y), h.t);
}

// The tag remembers whether the spoon is in the food: 1 outside, 2 inside. A drag in, around, out
// and in again gives Entered, Working, Out, Entered, so a caller can start something once per
// entry. The probe is tested from the finger's point, not from the spoon, which is drawn 80 design
// points to its left.
RiceSaladScene::Stir RiceSaladScene::stirWith(Vec2 p, Node* probe, const Node* target) {
    Sprite* stir = burgerScreen3Stir;
    if (!stir) return Stir::Out;
    stir->setPosition(p.x - 80 * scaleMin, p.y);
    if (!pan::ProbeHits(probe, p, {-150, -65}, scaleMin, target)) {
        stir->setTag(1);
        // Ends the rocking begun on entry; together with the tag set back to 1 this lets the next
        // entry start it afresh instead of adding a second loop.
        stir->stopAllActions();
        stir->setTexture("burger_screen3_stir.png");
        return Stir::Out;
    }
    stir->setTexture("burger_screen3_stir1.png");
    handOff();
    if (stir->getTag() != 1) return Stir::Working;
    // One degree out and one back, so a full 0.2 s round leaves the angle unchanged.
    steps::forever(stir, {RotateBy::create(0.1f, 1), RotateBy::create(0.1f, -1)});
    stir->setTag(2);
    return Stir::Entered;
}

// Fills in the layout shared by the scenes; the landing x is the one coordinate that varies. The
// BowlTip is a local that is gone when the actions run, so TipBowlWithPiece() must copy what it
// needs from it.
void RiceSaladScene::tipBowlIntoPan(Node* bowl, Node* front, Node* content, Sprite* piece, Node* layer, At at,
                                    float landX, std::function<void()> done) {
    auto pt = [&](float x, float y) { return layout::PlaceOf(*this, at, x, y); };
    BowlTip tip;
    tip.bowl = bowl;
    tip.front = front;
    tip.content = content;
    tip.piece = piece;
    tip.panLayer = layer;
    tip.tipAt = pt(695, 505);
    tip.landAt = pt(landX, 310);
    tip.burstAt = pt(516, 320);
    tip.standAt = pt(950, 320);
    tip.awayAt = pt(kOffstageX, 320);
    TipBowlWithPiece(*this, tip, std::move(done));
}

// The next button's tag is the stage: 1 presents, 2 clears, 3 is over. True means the call was
// used up by the introduction, false that the caller should go on with its steps. Without a button
// there is nothing to tap, so the introduction is skipped and stepIndex goes straight to
// kFirstStep.
bool RiceSaladScene::introduce(std::initializer_list<IntroGroup> groups) {
    if (!btNextScreen) {
        stepIndex = kFirstStep;
        return true;
    }
    switch (btNextScreen->getTag()) {
        case 1:  // presentation
            btNextScreen->setTag(2);
            for (const IntroGroup& g : groups) PresentItems(g.items, kIntroSlide);
            PulseInNextButton(*this, btNextScreen, kIntroNextWait, [this] { TouchEnable(true); });
            TouchEnable(false);
            break;
        case 2:  // clearing, then the start
            btNextScreen->setTag(3);
            for (const IntroGroup& g : groups) ClearItems(g.items, g.clearSeconds);
            // Touch comes on before CallAllItem(), so a first step that locks touch has the last
            // word.
            runAction(Sequence::create({DelayTime::create(kIntroStartAfter), TouchOn(), Call([this] { CallAllItem(); })}));
            TouchEnable(false);
            break;
        case 3:
            return false;
        default:
            break;
    }
    return true;
}

// Returns true a single time: the tag goes from 1 to 2 at the first contact and, unlike in
// stirWith(), leaving the food does not reset it. Later contacts still change the picture but
// return false.
bool RiceSaladScene::spatulaFirstContact(Vec2 p, Node* probe, const Node* target) {
    if (!useTool1) return false;
    useTool1->setPosition(p);
    if (!pan::ProbeHits(probe, p, {-90, -70}, scaleMin, target)) {
        useTool1->setTexture("Use_tool1.png");
        return false;
    }
    handOff();
    useTool1->setTexture("Use_tool2.png");
    if (useTool1->getTag() != 1) return false;
    useTool1->setTag(2);
    return true;
}

bool RiceSaladScene::biteDish(std::initializer_list<int> counted, int doneStep) {
    // No bite before the dish has been captured for eating.
    if (!captureTexture || !captureTexture->isVisible()) return false;
    // The span just views the caller's list of zone numbers, which lives for the length of this
    // call.
    return TakeBite(eat, std::span<const int>(counted.begin(), counted.size()), doneStep, btEatAgain,
                    PlainPoint(568, 350));
}

void RiceSaladScene::eatDishAgain(int step, float parkY) { ServeAgain(step, btEatAgain, PlainPoint(568, parkY), eat); }

// Nodes of one item share a delay and a goal, so a bowl and its front half travel as one.
// ClearItems() does the same with the exit values.
void PresentItems(const std::vector<IntroItem>& items, float seconds) {
    for (const IntroItem& it : items)
        for (Node* n : it.nodes)
            steps::run(n, {DelayTime::create(it.delay), MoveTo::create(seconds, it.home)});
}

void ClearItems(const std::vector<IntroItem>& items, float seconds) {
    for (const IntroItem& it : items)
        for (Node* n : it.nodes)
            steps::run(n, {DelayTime::create(it.exitDelay), MoveTo::create(seconds, it.exit)});
}

// The button ends at 0.85 of its full size, after wait + 1.2 s. The final callback is part of its
// own sequence, so stopping the button's actions earlier would also drop the callback, and touch
// with it.
void PulseInNextButton(RecipeScene& s, Node* button, float wait, std::function<void()> then) {
    const float m = s.scaleMin;
    Node* runner = button ? button : static_cast<Node*>(&s);  // touch must come back either way
    std::vector<Action*> seq{DelayTime::create(wait)};
    if (button)
        seq.insert(seq.end(), {Show::create(), ScaleTo::create(kPulseStep, m), ScaleTo::create(kPulseStep, kPulseLow * m),
                               ScaleTo::create(kPulseStep, m), ScaleTo::create(kPulseStep, kPulseLow * m)});
    else
        seq.push_back(DelayTime::create(4 * kPulseStep));
    seq.push_back(s.Call(std::move(then)));
    runner->runAction(Sequence::create(seq));
}

// Timeline: the content shrinks away in 0.15 s, the piece lands at 0.7 s as the pan layer appears,
// the bowl is upright at 0.85 s, at its stand at 1.35 s, where done runs and touch returns, and
// off stage at 2.1 s.
void TipBowlWithPiece(RecipeScene& s, const BowlTip& t, std::function<void()> done) {
    const float m = s.scaleMin;
    for (Node* n : {t.bowl, t.front}) {
        if (!n) continue;
        // A slide or wobble still running would pull the bowl away from the tip point set next.
        n->stopAllActions();
        n->setPosition(t.tipAt);
        n->setRotation(kTipRotation);
    }
    if (t.content)
        t.content->runAction(Sequence::create({ScaleTo::create(kContentShrink, 0.1f * m), Hide::create()}));
    if (t.piece) {
        t.piece->stopAllActions();
        t.piece->setScale(0);
        t.piece->setPosition(t.tipAt);
        t.piece->runAction(Sequence::create(
            {Show::create(),
             Spawn::create({JumpTo::create(kPieceFlight, t.landAt, kPieceJumpHeight, 1), ScaleTo::create(kPieceGrow, 0.5f * m)}),
             s.Sound("DropItem.mp3"), Hide::create()}));
    }
    if (t.panLayer) {
        // Copied because the callback runs 0.7 s later, when the BowlTip behind t may no longer
        // exist. The scene is held by reference and has to outlive its actions.
        const Vec2 burst = t.burstAt;
        t.panLayer->runAction(Sequence::create({DelayTime::create(kPieceFlight), Show::create(),
                                                s.Call([&s, burst] { s.CallPartical(burst, "explosion_0.plist"); })}));
    }
    s.TouchEnable(false);
    // The extra actions go in between reaching the stand and leaving it, so they run while the
    // bowl is at rest there.
    auto leave = [&](Node* n, std::vector<Action*> between) {
        if (!n) return;
        std::vector<Action*> seq{DelayTime::create(kPieceFlight), RotateBy::create(kStraighten, -kTipRotation),
                                 MoveTo::create(kToStand, t.standAt)};
        seq.insert(seq.end(), between.begin(), between.end());
        seq.push_back(MoveTo::create(kAway, t.awayAt));
        n->runAction(Sequence::create(seq));
    };
    leave(t.bowl, {});
    // done hangs on the front half alone, so it runs once although two nodes leave. With no front
    // the scene waits the same 0.7 + 0.15 + 0.5 = 1.35 s itself, which works even when the bowl is
    // null too.
    if (t.front) {
        leave(t.front, {s.Call(std::move(done)), s.TouchOn()});
    } else {
        s.runAction(Sequence::create({DelayTime::create(kPieceFlight + kStraighten + kToStand), s.Call(std::move(done)), s.TouchOn()}));
    }
}

void BuildBiteMarkers(RecipeScene& s, BiteMarkers& eat, const std::array<Vec2, 14>& points, float scale,
                      const std::function<int(int)>& zOf) {
    // Slot 0 stays null so that an index is the marker's own number, as TakeBite() expects:
    // points[0] goes to eat[1] and points[13] to eat[14]. With no zOf the markers get z 0.
    eat[0] = nullptr;
    for (int n = 1; n <= 14; ++n) eat[size_t(n)] = s.AddBiteZone(points[size_t(n - 1)], scale, zOf ? zOf(n) : 0);
}

}  // namespace recipe::rice_salad
