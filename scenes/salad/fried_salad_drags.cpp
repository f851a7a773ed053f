// FriedSalad drags: the armed container or tool follows the finger, an
// invisible probe beside it is tested against the target over the pan (or the
// bowl, for a spoonful), and a hit starts the step's pour, tip, shake, stirring
// or mixing. Also the spoon's and the bottle's streams and the mandarin fountain.
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/salad/fried_salad.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;
namespace pan_ = recipe::pan;

namespace {

constexpr float kSpoonPour = 2.0f;  // a spoonful drains in 2 s
constexpr float kFountain = 3.0f;   // the mandarin pieces jump for 3 s

// A spoonful or the chilli pour counts: 1 -> 2, 2 -> 3, anything else stays.
void countSpoonful(Node* spoon) {
    if (!spoon) return;
    if (spoon->getTag() == 1) spoon->setTag(2);
    else if (spoon->getTag() == 2) spoon->setTag(3);
}

}  // namespace

void FriedSalad::handleDrag(Vec2 p) {
    switch (stepIndex) {
        case kChilliOilPour: dragContainerPour(p); break;
        case kVinegarDip: case kSesameOilDip: case kSeedsDip: dragSpoonDip(p); break;
        case kVinegarPour: case kSesameOilPour: case kSeedsPour: dragSpoonPour(p); break;
        case kMandarinTip: case kMandarinAgainTip: dragMandarinTip(p); break;
        case kSoySaucePour: dragSoySauce(p); break;
        case kSugarShake: case kSpiceShake: dragShaker(p); break;
        case kCilantroTip: case kCabbageTip: case kCarrotTip: case kOnionTip: case kRedCabbageTip: case kCilantroAgainTip:
        case kDressingTip:
            dragBowlTip(p);
            break;
        case kStirring: dragStirring(p); break;
        case kMixing: dragMixing(p); break;
        default: break;
    }
}

// --- chilli oil

void FriedSalad::dragContainerPour(Vec2 p) {
    if (!chuiliOilBowl) return;
    chuiliOilBowl->setPosition(p);
    if (!pan_::ProbeHits(dummy1_1_2, p, {0, 140}, scaleMin, dummy1_1_3)) return;
    countSpoonful(spoon1);
    stepIndex = kVinegarSpoon;
    dropTaken();
    TouchEnable(false);  // until the spoon is back
    chuiliOilBowl->setPosition(CutPoint(747, 400));
    chuiliOilBowl->setRotation(-70);
    run(souceSoyDhar1Chilli, {Show::create()});
    run(chuiliOilSoup ? static_cast<Node*>(chuiliOilSoup) : this,
        {DelayTime::create(0.1f), ScaleTo::create(2, 1), Call([this] { CompleteedTask(); })});
    run(chuiliOilSoup, {Sound("add_water.mp3"), DelayTime::create(0.6f), Sound("add_water.mp3")});
}

// --- the spoon: a spoonful from the bowl ...

void FriedSalad::dragSpoonDip(Vec2 p) {
    if (!spoon1) return;
    spoon1->setPosition(p);
    if (!pan_::ProbeHits(dummy1_1_2, p, {-80, -30}, scaleMin, dummy1_1)) return;
    countSpoonful(spoon1);
    struct Dip { Step at, pour; const char* picture; };
    static const Dip kDips[] = {
        {kVinegarDip, kVinegarPour, "rice_vinegar.png"},
        {kSesameOilDip, kSesameOilPour, "sesame_oil.png"},
        {kSeedsDip, kSeedsPour, "toasted_sesame_seeds.png"},
    };
    const Dip* dip = &kDips[2];
    for (const Dip& d : kDips)
        if (d.at == stepIndex) dip = &d;
    const char* picture = dip->picture;
    stepIndex = dip->pour;
    handOff();
    TouchEnable(false);
    spoon1->setPosition(CutPoint(985, 370));
    run(spoon1, {RotateBy::create(0.15f, -10), DelayTime::create(0.4f), RotateBy::create(0.15f, 10)});
    std::vector<Action*> fill{DelayTime::create(0.15f)};
    if (chuiliOil_2) {
        chuiliOil_2->stopAllActions();
        chuiliOil_2->setTexture(picture);
        chuiliOil_2->setScale(0);
        chuiliOil_2->setPosition(65, 30);
        fill.push_back(Spawn::create({Show::create(), ScaleTo::create(0.4f, 0.65f, 0.95f)}));
    } else {
        fill.push_back(DelayTime::create(0.4f));
    }
    fill.insert(fill.end(), {TouchOn(), Call([this] { HandMoveCall(); })});
    run(chuiliOil_2 ? static_cast<Node*>(chuiliOil_2) : this, fill);
}

// --- ... poured into the pan; the first of two sends it back to the bowl

void FriedSalad::dragSpoonPour(Vec2 p) {
    if (!spoon1) return;
    spoon1->setPosition(p);
    if (!pan_::ProbeHits(dummy1_1_2, p, {-120, -30}, scaleMin, dummy1_1_3)) return;
    // A pour: back to its dip after the first spoonful, on to the next spoon after the second.
    struct Pour { Step step, back, done; Sprite* FriedSalad::*layer; const char* sound; };
    static const Pour kPours[] = {
        {kVinegarPour, kVinegarDip, kSesameOilSpoon, &FriedSalad::riceVinegarSoup, "add_water.mp3"},
        {kSesameOilPour, kSesameOilDip, kSeedsSpoon, &FriedSalad::sesameOilSoup, "add_water.mp3"},
        {kSeedsPour, kSeedsDip, kMandarin, &FriedSalad::toastedSesameSeedsSoup, "add_powder.mp3"},
    };
    const Pour* pour = nullptr;
    for (const Pour& k : kPours)
        if (k.step == stepIndex) pour = &k;
    if (!pour) return;
    stepIndex = pour->done;
    dropTaken();
    TouchEnable(false);
    spoon1->setPosition(CutPoint(677, 453));
    run(chuiliOil_2, {DelayTime::create(0.1f),
                      Spawn::create({Show::create(), ScaleTo::create(kSpoonPour, 0), MoveTo::create(kSpoonPour, Vec2(35, 10))})});
    run(this, {DelayTime::create(0.1f), Call([this] { Spoon_DharCall(); }), DelayTime::create(kSpoonPour),
               Call([this] { Spoon_DharCall_Stop(); })});
    const bool first = spoon1->getTag() == 2;  // the first of two spoonfuls
    // Touch comes back as the spoonful has drained, but after the second of the
    // vinegar and the oil it stays off until the spoon is back: a spoon caught
    // on its way out would dip at an empty place. After the seeds the spoon
    // stays out and the mandarin comes in, which may be taken on its way.
    const bool spoonComesBack = !first && pour->step != kSeedsPour;
    std::vector<Action*> drain{DelayTime::create(0.1f), DelayTime::create(kSpoonPour), Hide::create()};
    if (!spoonComesBack) drain.push_back(TouchOn());
    run(chuiliOil_2 ? static_cast<Node*>(chuiliOil_2) : this, drain);
    Sprite* layer = this->*pour->layer;
    Node* runner = layer ? static_cast<Node*>(layer) : this;
    if (first) {  // back to the bowl for the second
        stepIndex = pour->back;
        run(runner, {DelayTime::create(0.1f), Show::create(), ScaleTo::create(kSpoonPour, layer ? 0.5f : 1),
                     Call([this] { HandMoveCall(); })});
    } else {
        std::vector<Action*> full{DelayTime::create(0.1f), Show::create(), ScaleTo::create(kSpoonPour, layer ? 0.9f : 1),
                                  Call([this] { CompleteedTask(); })};
        if (!spoonComesBack) full.push_back(TouchOn());
        run(runner, full);
    }
    const char* sound = pour->sound;
    run(layer, {Sound(sound), DelayTime::create(0.6f), Sound(sound)});
}

// --- the mandarin tipped over the pan

void FriedSalad::dragMandarinTip(Vec2 p) {
    pan_::Follow({mandarinOrangeBowl, mandarinOrangeBowlFront}, p);
    if (!pan_::ProbeHits(dummy1_1_2, p, {-80, 60}, scaleMin, dummy1_1_3)) return;
    const bool salad = stepIndex == kMandarinAgainTip;
    stepIndex = salad ? kCilantroAgain : kSoySauce;
    // Touch stays off until the next container is in: a tap in the meantime
    // would move the step on past the pour and leave the bowl over the pan.
    TouchEnable(false);
    for (Node* n : {mandarinOrangeBowl, mandarinOrangeBowlFront}) {
        if (!n) continue;
        n->setPosition(CutPoint(667, 500));
        n->setRotation(-55);
    }
    dropTaken();
    if (salad && riceTukada1) riceTukada1->setTag(1);
    run(mandarinOrange, {Spawn::create({ScaleTo::create(kFountain, 0), MoveTo::create(kFountain, Vec2(48, 161))})});
    run(this, {Call([this] { CapsicumTukdaAnimation(); }), DelayTime::create(kFountain),
               Call([this] { CapsicumTukdaAnimation(); }), Call([this] { CompleteedTask(); })});
    Sprite* layer = salad ? choppedPan_2 : choppedPan;
    if (layer) {
        if (salad) layer->setScale(0);
        layer->runAction(Spawn::create({Show::create(), ScaleTo::create(kFountain, 1)}));
    }
}

// --- soy sauce

void FriedSalad::dragSoySauce(Vec2 p) {
    pourSoySauce(p, dummy1_1_2, dummy1_1_3, At::Cutting, {715, 391}, kSugar, [this] {
        if (soySouceSoup) soySouceSoup->runAction(Spawn::create({Show::create(), ScaleTo::create(1.1f, 0.85f)}));
    });
}

// --- the shakers: sugar and the spice

void FriedSalad::dragShaker(Vec2 p) {
    const bool spice = stepIndex == kSpiceShake;
    Sprite* shaker = spice ? pastaBowlChatMasala1 : bottleSuger;
    if (!shaker) return;
    shaker->setPosition(p);
    if (!overlaps(shaker, dummy1_1_3)) return;  // the shaker's own box, not the probe
    dropTaken();
    if (spice) TouchEnable(false);
    stepIndex = spice ? kSpiceIn : kCilantro;
    shaker->runAction(RotateTo::create(0.5f, -120));
    shaker->setPosition(CutPoint(693, 523));
    const char* particles = spice ? "garamMasala.plist" : "flour.plist";
    run(shaker, {DelayTime::create(0.5f), Call([this, particles] { CallPartical(CutPoint(645, 480), particles); }),
                 Sound("add_powder.mp3")});
    run(shaker, {DelayTime::create(1.5f), Sound("add_powder.mp3")});
    if (spice)
        run(shaker, {DelayTime::create(2.5f), RotateBy::create(0.15f, 120), MoveTo::create(1, CutPoint(kOffstageX, 523))});
    Sprite* layer = spice ? soupPepper : whiteSoup;
    run(layer ? static_cast<Node*>(layer) : this,
        {DelayTime::create(spice ? 0.5f : 0.65f), Show::create(), ScaleTo::create(2.2f, layer ? (spice ? 1.0f : 1.15f) : 1),
         Call([this] { CompleteedTask(); })});
}

// --- a bowl tipped over the pan, one piece jumping in

void FriedSalad::dragBowlTip(Vec2 p) {
    using F = FriedSalad;
    struct Tip { Step step, next; Sprite* F::*bowl; Sprite* F::*front; Sprite* F::*content; const char* piece; Sprite* F::*layer; };
    static const Tip kTips[] = {
        {kCilantroTip, kStirrer, &F::choppedCilantroBowl, &F::choppedCilantroBowlFront, &F::choppedCilantro, nullptr,
         &F::choppedCilantroSoup},
        {kCabbageTip, kCabbageIn, &F::cabbageCuttingBowl, &F::cabbageCuttingBowlFront, &F::cabbageCutting, "cabbage_pan.png",
         &F::cabbagePan},
        {kCarrotTip, kCarrotIn, &F::carrotBowl, &F::carrotBowlFront, &F::carrot, "carrot_pan.png", &F::carrotPan},
        {kOnionTip, kOnionIn, &F::saladOnionBowl, &F::saladOnionBowlFront, &F::saladOnion, "onion_pan.png", &F::onionPan},
        {kRedCabbageTip, kRedCabbageIn, &F::redCabbegeBowl, &F::redCabbegeBowlFront, &F::redCabbege, "red_cabbege_pan.png",
         &F::redCabbegePan},
        {kCilantroAgainTip, kCilantroAgainIn, &F::choppedCilantroBowl, &F::choppedCilantroBowlFront, &F::choppedCilantro,
         "chopped_cilantro_soup.png", &F::choppedCilantroSoup_2},
        {kDressingTip, kDressingIn, &F::riceVinegarBowl, &F::riceVinegarBowlFront, &F::riceVinegar, "Salad_5.png", &F::salad5},
    };
    for (const Tip& t : kTips) {
        if (t.step != stepIndex) continue;
        pan_::Follow({this->*t.bowl, this->*t.front}, p);
        if (!pan_::ProbeHits(dummy1_1_2, p, {-100, -10}, scaleMin, dummy1_1_3)) return;
        stepIndex = t.next;
        dropTaken();
        if (t.piece && choppedCilantroSoup_3) choppedCilantroSoup_3->setTexture(t.piece);
        tipBowlIntoPan(this->*t.bowl, this->*t.front, this->*t.content, choppedCilantroSoup_3, this->*t.layer, At::Cutting,
                       522, [this] { CompleteedTask(); });
        if (dummy1_1_2) dummy1_1_2->setPosition(CutPoint(kProbeParkFarX, 523));
        return;
    }
}

// --- stirring the dressing: in the pan the stirrer wobbles; the first
// contact starts the dressing turning into one, and the step ends 7.5 s later.

void FriedSalad::dragStirring(Vec2 p) {
    if (stirWith(p, dummy1_1_2, dummy1_1_3) == Stir::Out) return;
    if (!pan || pan->getTag() != 1) return;
    pan->setTag(2);
    spin({chuiliOilSoup, riceVinegarSoup, sesameOilSoup, choppedPan, soySouceSoup, whiteSoup, choppedCilantroSoup}, 3);
    for (Node* n : {riceVinegarSoup, sesameOilSoup, toastedSesameSeedsSoup, choppedPan, soySouceSoup, whiteSoup, choppedCilantroSoup})
        run(n, {FadeOut::create(7)});
    if (chuiliOilSoup) {
        chuiliOilSoup->setOpacity(0);
        chuiliOilSoup->runAction(FadeIn::create(5));
        run(chuiliOilSoup, {Frames({"Salad_1.png", "Salad_2.png", "Salad_3.png", "Salad_4.png", "Salad_5.png"}, 1.5f),
                            Call([this] { CompleteedTask(); })});
    } else {
        scheduleOnce([this](float) { CompleteedTask(); }, 7.5f, "stirDone");
    }
}

// --- mixing the salad: the final salad fades in; the step ends 11 s after the first contact

void FriedSalad::dragMixing(Vec2 p) {
    if (!spatulaFirstContact(p, dummy1_1_2, dummy1_1_3)) return;
    if (cabbagePan) {
        cabbagePan->stopAllActions();
        cabbagePan->setTexture("Final_Salad.png");
        cabbagePan->setScale(1);
        cabbagePan->setOpacity(0);
        run(cabbagePan, {Show::create(), FadeIn::create(4.5f)});
    }
    spin({carrotPan, onionPan, redCabbegePan, soupPepper, choppedPan_2, choppedCilantroSoup_2, salad5, cabbagePan}, 3);
    for (Node* n : {carrotPan, onionPan, redCabbegePan, soupPepper, choppedPan_2, choppedCilantroSoup_2, salad5})
        run(n, {FadeOut::create(8)});
    scheduleOnce([this](float) { CompleteedTask(); }, 11, "mixDone");
}

// --- streams and the mandarin fountain

void FriedSalad::Spoon_DharCall() {
    const char* const* frames = nullptr;
    static const char* const kVinegar[] = {"milk0.png", "milk1.png", "milk2.png"};
    static const char* const kSesameOil[] = {"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"};
    switch (stepIndex) {
        // The step a pour left: back to its dip, or on to the next spoon.
        case kVinegarDip: case kSesameOilSpoon: frames = kVinegar; break;
        case kSesameOilDip: case kSeedsSpoon: frames = kSesameOil; break;
        case kSeedsDip: case kMandarin: CallPartical(CutPoint(570, 405), "toasted.plist"); return;
        default: return;
    }
    if (!souceSoyDhar1Chilli_2) return;
    souceSoyDhar1Chilli_2->stopAllActions();
    souceSoyDhar1Chilli_2->setVisible(true);
    forever(souceSoyDhar1Chilli_2, {Show::create(), Frames({frames[0], frames[1], frames[2]}, 0.3f)});
}

void FriedSalad::Spoon_DharCall_Stop() {
    if (!souceSoyDhar1Chilli_2) return;
    souceSoyDhar1Chilli_2->stopAllActions();
    souceSoyDhar1Chilli_2->setVisible(false);
}

void FriedSalad::StopDhar() {
    if (stepIndex != kSugar || !noodlesSoySouce1) return;
    noodlesSoySouce1->stopAllActions();
    noodlesSoySouce1->setVisible(false);
}

void FriedSalad::CapsicumTukdaAnimation() {
    if (stepIndex != kSoySauce && stepIndex != kCilantroAgain) return;
    fountain({"choppe_1.png", "choppe_2.png", "choppe_1.png", "choppe_2.png", "choppe_1.png"}, CutPoint(611, 447),
             CutPoint(515, 315));
}
