// FriedRice drags: the armed tool follows the finger, an invisible probe beside
// it is tested against the drop marker, and a hit starts the step's pour, tip,
// beating or mixing. Also the streams' end and the fountain of rice pieces.
#include <vector>

#include "scenes/common/node_steps.h"
#include "scenes/common/pan_tools.h"
#include "scenes/friedrice/fried_rice.h"

using namespace wok;
using namespace recipe::steps;
using namespace recipe::rice_salad;
namespace pan = recipe::pan;

namespace {

constexpr int kFlipLoopTag = 0x666c6970;  // the eggs' shaking while beaten, one set at a time

// One cycle takes 0.4 s: flipped for 0.2 s, back for 0.2 s. The flips themselves take no time, so
// the two delays set the whole pace of the loop. A node given both directions at once flips on
// both axes together, which looks like half a turn.
Action* flipLoop(bool vertical) {
    auto flip = [vertical](bool f) -> Action* { return vertical ? static_cast<Action*>(FlipY::create(f)) : FlipX::create(f); };
    return RepeatForever::create(Sequence::create({flip(true), DelayTime::create(0.2f), flip(false), DelayTime::create(0.2f)}));
}

}  // namespace

// Only steps with something in hand have a case here. Most handlers move stepIndex on at the hit,
// so the next finger move falls to default or to another handler and the pour cannot start twice.
// Beating and mixing keep their stepIndex while they run, so they need guards of their own: the
// bowl's tag in dragBeating, the first contact test in dragMixing.
void FriedRice::handleDrag(Vec2 p) {
    switch (stepIndex) {
        case kBeating: case kBeatingAgain: dragBeating(p); break;
        case kSaltShake: case kGaramMasalaShake: dragShaker(p); break;
        case kEggMixturePour: dragEggMixture(p); break;
        case kOilPour: case kOilPourAgain: dragOil(p); break;
        case kWaterPour: dragWater(p); break;
        case kRiceTip: dragBoiledRice(p); break;
        case kRiceMixing: case kMixing: case kLastMixing: dragMixing(p); break;
        case kMeatTip: case kVegetablesTip: case kOmelettePiecesTip: case kOnionTip: case kCilantroTip: case kRestOfRiceTip:
            dragBowlTip(p);
            break;
        case kSoySaucePour: dragSoySauce(p); break;
        default: break;
    }
}

// --- beating the eggs

void FriedRice::dragBeating(Vec2 p) {
    // Out ends the move here. Entered restarts the shaking below, and a result that is neither
    // still goes on to the tag test, which may start the timed part.
    const Stir stir = stirWith(p, dummy1_1, dummy1_1_2);
    if (stir == Stir::Out) return;
    const bool again = stepIndex == kBeatingAgain;
    if (stir == Stir::Entered) {
        std::vector<Node*> shaking{eggAnimation0_1};
        // In the second beating the two spices lie on the eggs and shake with them, but sideways
        // only; the eggs alone get the vertical loop too.
        if (again) shaking.insert(shaking.end(), {pastaPanGaramMasala1, pastaPanSalt1});
        for (Node* n : shaking) {
            if (!n) continue;
            // A new entry restarts the shaking rather than piling it up.
            for (int k = 0; k < 2; ++k) n->stopActionByTag(kFlipLoopTag);  // at most two loops each
            Action* h = flipLoop(false);
            h->setTag(kFlipLoopTag);
            n->runAction(h);
            if (n == eggAnimation0_1) {
                // The second loop carries the same tag as the first, which is why the clean-up
                // above stops by tag twice.
                Action* v = flipLoop(true);
                v->setTag(kFlipLoopTag);
                n->runAction(v);
            }
        }
    }
    // Tag 1 means the beating has not begun. Setting it to 2 lets the timed part, which ends in
    // CompleteedTask, start once however often the whisk leaves and enters. The tag has to be 1
    // again before the second beating, or that one would shake the eggs without ever finishing.
    if (manchurianFlourBowl1 && manchurianFlourBowl1->getTag() == 1) {
        manchurianFlourBowl1->setTag(2);
        // The size settles at 1.1 s, well before either beating ends (about 4.9 s for the first,
        // seven pictures of 0.7 s, and 3.5 s for the second).
        run(eggAnimation0_1, {DelayTime::create(1), ScaleTo::create(0.1f, 0.92f)});
        if (!again) {
            run(eggAnimation0_1 ? static_cast<Node*>(eggAnimation0_1) : this,
                {Frames({"Egg_Animation_0_0_1.png", "Egg_Animation_0_0_2.png", "Egg_Animation_0_0_3.png", "Egg_Animation_2.png",
                         "Egg_Animation_3.png", "Egg_Animation_4.png", "Egg_Animation_5.png"}, 0.7f),
                 Call([this] { CompleteedTask(); })});
        } else {
            run(pastaPanGaramMasala1, {FadeOut::create(3.5f)});
            // The salt's fade also carries the end of the step, so the second beating lasts 3.5 s.
            run(pastaPanSalt1 ? static_cast<Node*>(pastaPanSalt1) : this,
                {FadeOut::create(3.5f), Call([this] { CompleteedTask(); })});
            // Three pictures of 1.5 s would need 4.5 s, but the step closes at 3.5 s, half a
            // second into the last one. beatingDone then stops the eggs and sets that last picture
            // itself.
            run(eggAnimation0_1, {Frames({"Egg_Animation_4.png", "Egg_Animation_5.png", "Egg_Animation_6.png"}, 1.5f)});
        }
    }
}

// --- salt and garam masala

void FriedRice::dragShaker(Vec2 p) {
    const bool masala = stepIndex == kGaramMasalaShake;
    Sprite* shaker = masala ? pastaBowlChatMasala1 : salt;
    if (!shaker) return;
    shaker->setPosition(p);
    if (!overlaps(shaker, dummy1_1_2)) return;  // the shaker's own box, not the probe
    // The step changes before the animation starts, so further finger moves no longer reach this
    // handler, and shakingDone can tell the salt from the masala when the 3.5 s are over.
    dropTaken();
    stepIndex = masala ? kGaramMasalaIn : kSaltIn;
    // shakingDone turns the shaker back by a relative 120 degrees, so the two angles must be
    // changed together.
    shaker->runAction(RotateTo::create(0.5f, -120));
    shaker->setPosition(DecorPoint(693, 523));
    const char* particles = masala ? "garamMasala.plist" : "flour.plist";
    // The powder waits 0.5 s, the time the shaker needs to finish turning over.
    run(shaker, {DelayTime::create(0.5f), Call([this, particles] { CallPartical(DecorPoint(645, 480), particles); }), Sound("add_powder.mp3")});
    run(shaker, {DelayTime::create(1.5f), Sound("add_powder.mp3")});
    Sprite* spice = masala ? pastaPanGaramMasala1 : pastaPanSalt1;
    // This sequence closes the step, so without a spice sprite it runs on the scene instead. The
    // scale then aims at 1, because 1.15 would enlarge the whole scene.
    run(spice ? static_cast<Node*>(spice) : this,
        {DelayTime::create(0.5f), Show::create(), ScaleTo::create(3, spice ? 1.15f : 1), Call([this] { CompleteedTask(); })});
}

// --- the egg mixture into the pan

void FriedRice::dragEggMixture(Vec2 p) {
    pan::Follow({manchurianFlourBowl1, manchurianFlourBowl2}, p);
    // The offset is measured from the finger and differs from tool to tool, since each pours from
    // another side: 150 to the left for this bowl, 100 above for the oil bottle.
    if (!pan::ProbeHits(dummy1_1, p, {-150, 0}, scaleMin, dummy1_1_2)) return;
    stepIndex = kEggMixtureIn;
    dropTaken();
    TouchEnable(false);  // until the spatula has come for the omelette
    for (Node* n : {manchurianFlourBowl1, manchurianFlourBowl2}) {
        if (!n) continue;
        n->setPosition(DecorPoint(693, 523));
        // fryOmelette takes this tilt back with a relative turn of 35 degrees.
        n->setRotation(-35);
    }
    // The eggs shrink in the bowl during the same 3 s in which the stream shows and the omelette
    // grows in the pan. All start after 0.1 s, so the step closes at 3.1 s with the three in line.
    run(eggAnimation0_1, {DelayTime::create(0.1f), Spawn::create({ScaleTo::create(3, 0), MoveTo::create(3, Vec2(15, 100))})});
    run(oilThar1 ? static_cast<Node*>(oilThar1) : this,
        {DelayTime::create(0.1f), Show::create(), DelayTime::create(3), Hide::create(), Call([this] { CompleteedTask(); })});
    run(omletFried1, {DelayTime::create(0.1f), ScaleTo::create(3, 1)});
    for (int k = 0; k < 2; ++k) run(omletFried1, {Sound("add_water.mp3"), DelayTime::create(1), Sound("add_water.mp3")});
}

// --- oil

void FriedRice::dragOil(Vec2 p) {
    if (!oil) return;
    oil->setPosition(p);
    if (!pan::ProbeHits(dummy1_1, p, {0, 100}, scaleMin, dummy1_1_2)) return;
    // Read before stepIndex is overwritten on the next line; the layer, its size and the place of
    // the burst below all depend on it. oilPoured makes the same distinction later, from kOilIn or
    // kOilInAgain.
    const bool second = stepIndex == kOilPourAgain;
    stepIndex = second ? kOilInAgain : kOilIn;
    dropTaken();
    oil->setPosition(DecorPoint(667, 417));
    oil->setRotation(-70);
    if (dummy1_1) dummy1_1->setPosition(DecorPoint(kProbeParkX, 523));
    TouchEnable(false);
    // An endless loop: it runs until oilPoured stops and hides the stream.
    forever(burgerOilAni01, {Show::create(), Frames({"burger_oil_ani1.png", "burger_oil_ani2.png", "burger_oil_ani3.png"}, 0.3f)});
    Sprite* layer = second ? noodlesFryPan1 : pastaPanOil;
    const float full = second ? 1.0f : 0.4f;
    const Vec2 burst = second ? DecorPoint(516, 320) : DecorPoint(571, 359);
    run(layer, {Show::create(), Sound("add_water.mp3"), DelayTime::create(1.5f), Sound("add_water.mp3")});
    // Touches come back after CompleteedTask, when stepIndex already names the following step. On
    // the scene, used when the layer is missing, the scale stays 1.
    run(layer ? static_cast<Node*>(layer) : this,
        {ScaleTo::create(3, layer ? full : 1), Call([this, burst] { CallPartical(burst, "explosion_0.plist"); }),
         Call([this] { CompleteedTask(); }), TouchOn()});
}

// --- water

void FriedRice::dragWater(Vec2 p) {
    pan::Follow({cup2_0, cup2_1}, p);
    // The stream is still hidden but keeps its distance from the cup, 100 left and 130 down. The
    // pouring places below keep the same distance: (613, 535) for the cup gives (513, 405) for the
    // water.
    if (water1) water1->setPosition(p.x - 100, p.y - 130);
    if (!pan::ProbeHits(dummy1_1, p, {-30, 100}, scaleMin, dummy1_1_2)) return;
    dropTaken();
    for (Node* n : {cup2_0, cup2_1})
        if (n) n->setPosition(DecorPoint(613, 535));
    if (water1) water1->setPosition(DecorPoint(513, 405));
    forever(water1, {DelayTime::create(0.1f), Show::create(), Frames(kWaterStream, 0.3f)});
    TouchEnable(false);
    // Water has no step of its own for the pour: stepIndex goes straight to kRiceBowl while
    // touches are off, and CompleteedTask brings the rice bowl from that value.
    stepIndex = kRiceBowl;
    // The cup tilts for 0.1 s and holds for 3 s, so the stream ends at 3.1 s, as the cup turns
    // upright. StopDhar stops the actions of water1, this sequence included, so nothing can be
    // added after the call.
    run(water1 ? static_cast<Node*>(water1) : this, {DelayTime::create(3.1f), Call([this] { StopDhar(); })});
    const Vec2 away = DecorPoint(kOffstageX, 520);
    run(cup2_0, {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0), MoveTo::create(0.8f, away), Hide::create()});
    run(cup2_1 ? static_cast<Node*>(cup2_1) : this,
        {RotateTo::create(0.1f, -80), DelayTime::create(3), RotateTo::create(0.1f, 0), MoveTo::create(0.8f, away), TouchOn(), Hide::create()});
    run(water1, {Sound("add_water.mp3"), DelayTime::create(1.5f), Sound("add_water.mp3")});
    run(cup2Water, {DelayTime::create(0.15f), Spawn::create({ScaleTo::create(3, 0.8f, 0), MoveTo::create(3, Vec2(70, 39))}), Hide::create()});
    // omletFried1 plays the water here: bringWaterCup gave it the water picture at scale 0. It is
    // full at 3.15 s, just after the stream has stopped.
    run(omletFried1 ? static_cast<Node*>(omletFried1) : this,
        {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, omletFried1 ? 0.9f : 1), Call([this] { RandomSound(); }),
         Call([this] { CompleteedTask(); }), Call([this] { CallPartical(DecorPoint(520, 315), "explosion_0.plist"); })});
}

// --- boiled rice

void FriedRice::dragBoiledRice(Vec2 p) {
    pan::Follow({boilRiceBowl, boilRiceBowlFront}, p);
    if (!pan::ProbeHits(dummy1_1, p, {-80, 60}, scaleMin, dummy1_1_2)) return;
    // The step must be kRiceSpatula before the sequence below runs, because CapsicumTukdaAnimation
    // throws no pieces in another step.
    stepIndex = kRiceSpatula;
    for (Node* n : {boilRiceBowl, boilRiceBowlFront}) {
        if (!n) continue;
        n->setPosition(DecorPoint(667, 500));
        n->setRotation(-55);
    }
    dropTaken();
    run(boilRice, {Spawn::create({ScaleTo::create(3, 0), MoveTo::create(3, Vec2(0, 178))})});
    // Run on the scene itself, so the end of the step depends on no sprite. Pieces fly at once and
    // again after 3 s, when the rice has left the bowl and filled the pan.
    run(this, {Call([this] { CapsicumTukdaAnimation(); }), DelayTime::create(3), Call([this] { CapsicumTukdaAnimation(); }),
               Call([this] { CompleteedTask(); })});
    run(bowlRice, {ScaleTo::create(3, 0.9f)});
}

// --- mixing with the spatula

void FriedRice::dragMixing(Vec2 p) {
    // stepIndex stays the same during the mixing, so this test alone keeps later finger moves from
    // starting the fades and timers again.
    if (!spatulaFirstContact(p, dummy1_1, dummy1_1_2)) return;
    const Vec2 smokeAt = DecorPoint(525, 265);
    auto smoke = [this, smokeAt](Node* n, float gap) {
        forever(n, {Call([this, smokeAt] { CallPartical(smokeAt, "smoke1.plist"); }), DelayTime::create(gap)});
    };
    // The timer has a name because nextBowl and serveDish unschedule it when they close a mixing.
    auto doneIn = [this](float seconds) { scheduleOnce([this](float) { CompleteedTask(); }, seconds, "mixDone"); };
    switch (stepIndex) {
        case kRiceMixing:
            smoke(omletFried1, 2);
            spin({bowlRice, omletFried1, boilRice2}, 2);
            // The step ends at 3.5 s, when bringBoard stops these sprites. The 5 s fade of
            // bowlRice is then cut with about 30 percent of its opacity left, under the mixed rice
            // that has fully appeared.
            run(omletFried1, {FadeTo::create(3.5f, 100)});
            run(bowlRice, {FadeOut::create(5)});
            if (boilRice2) run(boilRice2, {FadeIn::create(3.5f), Call([this] { CompleteedTask(); })});
            else doneIn(3.5f);
            break;
        case kMixing:
            if (boilRice2 && noodlesFryPan1) boilRice2->setPosition(noodlesFryPan1->getPosition());
            smoke(noodlesFryPan1, 1.8f);
            spin({noodlesFryPan1, riceOnion, chicken, omlet, carrotPeaCorn_2, choppedCilantroSoup, newNoodlesFryPanSoySouce, boilRice2}, 3);
            // The fades take 8 s but the step ends at 7 s, so nextBowl stops these layers at about
            // an eighth of their opacity.
            for (Node* n : {noodlesFryPan1, riceOnion, chicken, omlet, carrotPeaCorn_2, choppedCilantroSoup, newNoodlesFryPanSoySouce})
                run(n, {FadeOut::create(8)});
            if (boilRice2) {
                run(boilRice2, {Frames({"mix_1.png", "mix_2.png", "mix_3.png", "mix_4.png", "mix_5.png", "mix_6.png"}, 1)});
                // The first rice mixing left this sprite opaque and CallEggedForFire hid it, so it
                // needs both a clear start and a Show. Its six pictures take 6 s and its fade 5.5
                // s, both within the 7 s of the step.
                boilRice2->setOpacity(0);
                run(boilRice2, {Show::create(), FadeIn::create(5.5f)});
            }
            doneIn(7);
            break;
        case kLastMixing:
            if (riceOnion && noodlesFryPan1) riceOnion->setPosition(noodlesFryPan1->getPosition());
            smoke(boilRice2_2, 1.8f);
            spin({boilRice2_2, riceOnion, boilRice2}, 3);
            // The onion layer is used again for the last mixture: it starts from what its earlier
            // fade left, takes the new pictures and comes up over the old mixture, which fades
            // below.
            if (riceOnion) {
                run(riceOnion, {Frames({"mix_7.png", "mix_8.png", "mix_9.png", "mix_10.png", "mix_11.png", "mix_12.png"}, 1)});
                run(riceOnion, {Show::create(), FadeIn::create(5.5f)});
            }
            run(boilRice2, {FadeOut::create(8)});
            doneIn(7);
            break;
        default:
            break;
    }
}

// --- a bowl tipped over the pan

void FriedRice::dragBowlTip(Vec2 p) {
    using F = FriedRice;
    // The table holds pointers to members, not sprites, so it can be static and shared; the
    // sprites are looked up on the current scene at each use.
    struct Tip { Step step, next; Sprite* F::*bowl; Sprite* F::*front; Sprite* F::*content; Sprite* F::*layer; float parkX; };
    static const Tip kTips[] = {
        {kMeatTip, kMeatIn, &F::meatBowalBowl, &F::meatBowalBowlFront, &F::meatBowal, &F::chicken, kProbeParkX},
        {kVegetablesTip, kVegetablesIn, &F::carrotPeaCornBowl, &F::carrotPeaCornBowlFront, &F::carrotPeaCorn, &F::carrotPeaCorn_2, kProbeParkX},
        {kOmelettePiecesTip, kOmelettePiecesIn, &F::eggBowal1Bowl, &F::eggBowal1BowlFront, &F::eggBowal1, &F::omlet, kProbeParkFarX},
        {kOnionTip, kOnionIn, &F::soupBowlOnionBowl, &F::soupBowlOnionBowlFront, &F::soupBowlOnion, &F::riceOnion, kProbeParkFarX},
        {kCilantroTip, kCilantroIn, &F::burgerScreen7IconItem3Bowl, &F::burgerScreen7IconItem3BowlFront,
         &F::burgerScreen7IconItem3, &F::choppedCilantroSoup, kProbeParkFarX},
        {kRestOfRiceTip, kRestOfRiceIn, &F::boilRiceBowl, &F::boilRiceBowlFront, &F::boilRice, &F::boilRice2_2, kProbeParkFarX},
    };
    for (const Tip& t : kTips) {
        if (t.step != stepIndex) continue;
        pan::Follow({this->*t.bowl, this->*t.front}, p);
        if (!pan::ProbeHits(dummy1_1, p, {-100, -10}, scaleMin, dummy1_1_2)) return;
        // CompleteedTask reads this value when the tipping ends. For the meat, kMeatTip becomes
        // kMeatIn, and nextBowl then brings the vegetables.
        stepIndex = t.next;
        dropTaken();
        // The thrown piece already has the right picture: oilPoured sets it for the meat,
        // setContent for the other bowls.
        tipBowlIntoPan(this->*t.bowl, this->*t.front, this->*t.content, choppedCilantroSoup_2, this->*t.layer, At::Decoration,
                       516, [this] { CompleteedTask(); });
        if (dummy1_1) dummy1_1->setPosition(DecorPoint(t.parkX, 523));
        return;
    }
}

// --- soy sauce

void FriedRice::dragSoySauce(Vec2 p) {
    // The callback grows the sauce layer from scale 0, the value it was built with, to full size.
    // StopDhar relies on kSoySauceIn to know which stream to end.
    pourSoySauce(p, dummy1_1, dummy1_1_2, At::Decoration, {695, 400}, kSoySauceIn, [this] {
        run(newNoodlesFryPanSoySouce, {Show::create(), ScaleTo::create(1.1f, 1),
                                       Call([this] { CallPartical(DecorPoint(516, 320), "explosion_0.plist"); })});
    });
}

// --- streams and the rice fountain

void FriedRice::StopDhar() {
    // The water pour has already moved stepIndex to kRiceBowl when it ends, so water is the
    // fallback and not a step tested by name.
    Sprite* stream = stepIndex == kSoySauceIn ? noodlesSoySouce1 : water1;
    if (!stream) return;
    stream->stopAllActions();
    stream->setVisible(false);
}

// Both calls come from dragBoiledRice, the second just before the step is closed. Three pictures
// serve five pieces, so the first two appear twice.
void FriedRice::CapsicumTukdaAnimation() {
    if (stepIndex != kRiceSpatula) return;
    fountain({"Rice_Tukada_1.png", "Rice_Tukada_2.png", "Rice_Tukada_3.png", "Rice_Tukada_1.png", "Rice_Tukada_2.png"},
             DecorPoint(611, 447), DecorPoint(515, 315));
}
