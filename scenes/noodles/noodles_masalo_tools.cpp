// NoodlesMasalo tool operations: each brings a step's tool in (or takes it
// away), sets the step and hands over to the tutorial hand or the next one.
#include "scenes/common/pan_tools.h"
#include "scenes/noodles/noodles_masalo.h"
#include "scenes/noodles/noodles_masalo_layout.h"

using namespace wok;
using namespace noodles_masalo;
namespace pan = recipe::pan;

namespace {
// Shared by the three vegetable bowls, so each slides in at the same pace.
constexpr float kBowlInSeconds = 0.95f;
// One value for the spoon and the bowl that goes with it: started together, they stop together.
constexpr float kSpoonSeconds = 0.8f;
}  // namespace

// --- stove, pan, oil and vegetables

void NoodlesMasalo::Show_Stove() {
    // The step is set before the null check, so the scene is at the stove step even if there is no
    // stove to slide in.
    stepIndex = kStoveKnob;
    if (!stove) return;
    stove->setPosition(BowlPoint(kParkLeftX, kStoveY));
    // Touch comes on only after the 0.9 s slide, so the knob cannot be tapped while the stove is
    // moving; the hint follows once touch is on.
    stove->runAction(Sequence::create(
        {MoveTo::create(0.9f, BowlPoint(kStoveX, kStoveY)), TouchOn(), Call([this] { HandMoveCall(); })}));
}

// Show_Pan is handed over as the continuation, which makes this the link between the stove step
// and the oil step.
void NoodlesMasalo::ButtonAnimation() {
    pan::ToggleStoveCloseUp({.knob = stoveKnob, .stove = stoveFlame,
                             .shown = {stoveCloseUp, popupDim, closeUpKnob, closeUpKnobOn}, .placed = {}},
                            nullptr, {}, [this] { Show_Pan(); });
}

void NoodlesMasalo::Show_Pan() {
    stepIndex = kOil;
    BringPanAndOil({.pan = pan, .panAt = BowlPoint(kPanX, kPanY), .panSeconds = 0.7f, .dropTarget = hitAreaTop,
                    .dropAt = BowlPoint(kDropZone.x, kDropZone.y)},
                   oilBottle, BowlPoint(1400, kOilY), BowlPoint(kOilStandX, kOilY), 0, 0.9f, [this] { HandMoveCall(); });
}

// Called by dragOil once the bottle is tipped. The float is unused; callers pass 0.
void NoodlesMasalo::ShowPanOil(float) {
    pan::PourOil(*this, OilPourOf(oilBottle, oilStream, panContents), [this] { HideOilBotto(0); });
}

void NoodlesMasalo::HideOilBotto(float) {
    // The pour is ended before the bottle is checked, so the stream and pan are dealt with whether
    // or not there is a bottle.
    pan::EndOilPour(*this, OilPourOf(oilBottle, oilStream, panContents));
    if (!oilBottle) return;
    // The bottle turns upright, goes back to its stand, then leaves: 0.3 + 0.5 + 0.3 = 1.1 s
    // before the next step starts. That step hangs on this sequence, so stopping the bottle's
    // actions would also stop the hand-over.
    oilBottle->runAction(Sequence::create({RotateTo::create(0.3f, 0), MoveTo::create(0.5f, BowlPoint(kOilStandX, kOilY)),
                                           MoveTo::create(0.3f, BowlPoint(kParkX, kOilY)),
                                           Call([this] { Cobage_Tool_True(); })}));
}

// Despite the name, this opens kCapsicum and brings in paprikaBowl; what falls out of that bowl is
// shown by cabbagePiece[1].
void NoodlesMasalo::Cobage_Tool_True() {
    stepIndex = kCapsicum;
    RestoreStoveSet(stove, stoveFlame, pan, panContents);
    BringBowl(paprikaBowl, paprikaBowlFront, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), kBowlInSeconds,
              [this] { HandMoveCall(); });
}

// Opens kGreenChili. The pieces dropped from this bowl are the capsicumPiece sprites, not the one
// placed below.
void NoodlesMasalo::Carrot_Tool_True() {
    stepIndex = kGreenChili;
    RestoreStoveSet(stove, stoveFlame, pan, panContents);
    // The capsicum already in the pan.
    if (Sprite* c = cabbagePiece[1]) {
        // The same picture and spot as the end of the jump in dragBowl, (130, 145), so the piece
        // lies right even when this step is entered without that drop. Keep the two places in
        // step.
        c->setTexture("Mix_Bowl_Cabbage.png");
        c->setPosition(130, 145);
        c->setVisible(true);
    }
    BringBowl(greenChiliBowl, greenChiliBowlFront, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY),
              kBowlInSeconds, [this] { HandMoveCall(); });
}

void NoodlesMasalo::Onion_Tool_True() {
    stepIndex = kOnion;
    BringBowl(onionBowl, onionBowlFront, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), kBowlInSeconds,
              [this] { HandMoveCall(); });
}

void NoodlesMasalo::Show_Chamcho() {
    static const Vec2 kCapsicumAt[5] = {{80, 90}, {220, 130}, {160, 50}, {150, 200}, {70, 170}};
    static const Vec2 kOnionAt[10] = {{180, 220}, {110, 220}, {60, 160}, {125, 160}, {200, 160},
                                      {60, 100},  {125, 100}, {220, 100}, {110, 50}, {180, 50}};
    stepIndex = kSpatula;
    RestoreStoveSet(stove, stoveFlame, pan, panContents);
    // Pieces count from 1 and the position tables from 0, hence n - 1: piece 5 takes
    // kCapsicumAt[4], (70, 170). The table has five entries, so pieces 6 to 10 are only shown and
    // stay where they lie. The five spots equal the landing spots of kChili in dragBowl, so
    // nothing shifts after a played drop.
    for (int n = 1; n <= 10; ++n) {
        if (!capsicumPiece[n]) continue;
        capsicumPiece[n]->setVisible(true);
        if (n <= 5) capsicumPiece[n]->setPosition(kCapsicumAt[n - 1]);
    }
    for (int n = 1; n <= 14; ++n) {
        if (!onionPiece[n]) continue;
        onionPiece[n]->setVisible(true);
        // Ten spots for fourteen pieces; the test keeps the index inside the table.
        if (n <= 10) onionPiece[n]->setPosition(kOnionAt[n - 1]);
    }
    ArriveThen(spatula, {MoveTo::create(0.65f, BowlPoint(kStandX, kStandY))}, {Call([this] { ToolArrived(kSpatula); })});
}

// Started from both stirring handlers 0.6 s after their second callback, so the vegetables tumble
// in the final stirring too.
void NoodlesMasalo::OnionMove() {
    static const std::vector<float> kOnion{360, 160, 260, 60, 100, 120, 300, 60, 180, 200, 230, 200, 260, 320};
    // Ten values for twenty pieces, and five for ten in the next list; only the onion list has one
    // value per piece.
    static const std::vector<float> kCabbage{30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
    static const std::vector<float> kCapsicum{330, 360, 280, 250, 220};
    std::vector<Node*> onion, cabbage, capsicum;
    // Null pieces are pushed as well, so a piece keeps its place in the list and does not shift
    // the ones after it.
    for (int n = 1; n <= 14; ++n) onion.push_back(onionPiece[n]);
    for (int n = 1; n <= 20; ++n) cabbage.push_back(cabbagePiece[n]);
    for (int n = 1; n <= 10; ++n) capsicum.push_back(capsicumPiece[n]);
    pan::TumblePieces(onion, kOnion);
    pan::TumblePieces(cabbage, kCabbage);
    pan::TumblePieces(capsicum, kCapsicum);
}

void NoodlesMasalo::Spring_Pan() {
    stepIndex = kNoodlesIn;
    // Touch is on while the dish still slides, but a tap on the dish has no effect until the step
    // becomes kNoodlesTap.
    TouchEnable(true);
    ArriveThen(noodlesDish, {MoveTo::create(0.8f, BowlPoint(185, 202))}, {Call([this] { HandMoveCall(); })});
}

// --- sauces, seasoning and finishing

namespace {
// Makes the spoon's sauce ready for the next pour: hidden and back at full size. Without a picture
// the old one stays. armPour shows it again at the pick-up.
void emptySpoon(Sprite* spoonSauce, const char* picture = nullptr) {
    if (!spoonSauce) return;
    if (picture) spoonSauce->setTexture(picture);
    spoonSauce->setVisible(false);
    spoonSauce->setScale(1);
}
}  // namespace

void NoodlesMasalo::Sauce_Tool_True() {
    stepIndex = kKetchup;
    emptySpoon(spoonSauce);
    // Started ahead of the bowl check, so the smoke does not depend on the bowl.
    smokeEffect = pan::StartSmoke(*this, "smoke1.plist", PlainPoint(568, 320), scaleY, 100);
    if (!sauceBowl) return;
    // The same sprite now serves as the ketchup, so the contents drawn inside it are hidden.
    // armPour still scales them, with nothing to see.
    sauceBowl->setTexture("ketchup1.png");
    if (sauceInBowl) {
        sauceInBowl->setVisible(false);
        sauceInBowl->setOpacity(0);
    }
    sauceBowl->setPosition(BowlPoint(kParkX, 325));
    ArriveThen(sauceBowl, {MoveTo::create(1, BowlPoint(kStandX, 300))}, {Call([this] { HandMoveCall(); })});
}

// Runs from the end of the ketchup's 2.1 s spread in dragKetchup. The 70 answers the -70 tilt set
// there; change them together.
void NoodlesMasalo::Sauce_Hide() {
    emptySpoon(spoonSauce);
    pan::ReturnTool(sauceBowl, sauceStream, 70, 0.1f, BowlPoint(kParkX, kStandY), 1, [this] { SoyaSauce_Tool_True(); });
}

void NoodlesMasalo::SoyaSauce_Tool_True() {
    stepIndex = kSoySauce;
    // The picture is swapped while the sprite is hidden, so no change is seen.
    emptySpoon(spoonSauce, "Spoon_Spouce2.png");
    if (soySauceInBowl) {
        soySauceInBowl->setOpacity(0);
        soySauceInBowl->setVisible(false);
    }
    if (soySauceBowlFront) soySauceBowlFront->setPosition(BowlPoint(kParkX, 325));
    if (!soySauceBowl) return;
    soySauceBowl->setPosition(BowlPoint(kParkX, 325));
    // From here on it is a bottle; its front rim stays parked.
    soySauceBowl->setTexture("Noodles_Soy_Souce.png");
    ArriveThen(soySauceBowl, {DelayTime::create(0), MoveTo::create(1, BowlPoint(kStandX, 325))},
               {Call([this] { HandMoveCall(); })});
}

// Called as the last action of the stream's own sequence in dragSoySauce.
void NoodlesMasalo::SoyaSauce_Hide() {
    if (soySauceStream) {
        soySauceStream->stopAllActions();
        soySauceStream->setVisible(false);
    }
    emptySpoon(spoonSauce);
    // The spoon only serves as the timer here: the next step starts 0.5 s later, while the soy
    // sauce bottle is still leaving.
    if (spoon)
        spoon->runAction(Sequence::create({DelayTime::create(0.5f), Call([this] { GaramMasal_tool_True(); })}));
}

// Opens kVinegar, whose bowl is flourWaterBowl and whose tool is the spoon, not the bowl.
void NoodlesMasalo::GaramMasal_tool_True() {
    stepIndex = kVinegar;
    emptySpoon(spoonSauce, "Spoon_Spouce3.png");
    if (spoon) spoon->runAction(MoveTo::create(kSpoonSeconds, BowlPoint(kSpoonStandX, kSpoonY)));
    BringBowl(flourWaterBowl, flourWaterBowlFront, BowlPoint(kParkX, kStandY), BowlPoint(kStandX, kStandY), kSpoonSeconds,
              [this] { HandMoveCall(); });
}

void NoodlesMasalo::Reset_GaramSpoon() {
    emptySpoon(spoonSauce);
    pan::ResetSpoon({.spoon = spoon, .restAt = BowlPoint(kSpoonStandX, kSpoonY), .restSeconds = kSpoonSeconds,
                     .parkAt = BowlPoint(kParkX, kSpoonY), .parkDelay = 0, .parkSeconds = kSpoonSeconds,
                     .bowls = {flourWaterBowl, flourWaterBowlFront}, .bowlParkAt = BowlPoint(kParkX, kStandY),
                     .bowlDelay = 0, .bowlSeconds = kSpoonSeconds},
                    [this] { Show_Salt(); });
}

void NoodlesMasalo::Show_Salt() {
    stepIndex = kSalt;
    if (!saltBowl) return;
    // Placed before Show, so the bowl does not flash up where it stood last.
    saltBowl->setPosition(BowlPoint(kParkFarX, kStandY));
    ArriveThen(saltBowl, {Show::create(), MoveTo::create(0.8f, BowlPoint(kStandX, kStandY))},
               {Call([this] { ToolArrived(kSalt); })});
}

void NoodlesMasalo::Show_Chamcho_2() {
    // The same spatula as before, but from this step a tap arms kFinalStirring instead of
    // kStirring.
    stepIndex = kSpatula2;
    if (!spatula) return;
    spatula->setTexture("Use_tool1.png");
    ArriveThen(spatula, {Show::create(), MoveTo::create(1, BowlPoint(kStandX, kStandY))},
               {Call([this] { ToolArrived(kSpatula2); })});
}

void NoodlesMasalo::ChamchoReset_2() {
    // Either way the scene goes on to Hide_Maslal_Stove; the first way rests the spatula before
    // it.
    if (!pan::TakeOnce(stirResetPending)) {
        Hide_Maslal_Stove();
        return;
    }
    // With this step, and no active tool, handleDrag finds nothing to do, so a finger still moving
    // cannot go on stirring.
    stepIndex = kBusy;
    RestSpatula(spatula, tagCounter, panContents, {panVinegar, panTomatoSauce, panSoySauce}, 0.8f,
                [this] { Hide_Maslal_Stove(); });
}

void NoodlesMasalo::Hide_Maslal_Stove() {
    // The stirring's fades may still run; stop them so the mixed pan keeps its look.
    for (Sprite* s : {mixedMasala, panNoodlesMixed, panNoodles})
        if (s) s->stopAllActions();
    // Of the three layers only panNoodlesMixed is left opaque, whatever point the fades had
    // reached.
    if (mixedMasala) mixedMasala->setOpacity(0);
    if (panNoodlesMixed) {
        panNoodlesMixed->setOpacity(255);
        panNoodlesMixed->setTexture("Noodles_Fry_pan4.png");
    }
    if (panNoodles) panNoodles->setOpacity(0);
    stepIndex = kMixed;
    if (spatula) {
        // Stops any earlier move, which would compete with the slide out. CompleteedTask hangs on
        // that slide, 0.95 s long; the sound and burst below do not wait for it.
        spatula->stopAllActions();
        spatula->runAction(Sequence::create(
            {Show::create(), MoveTo::create(0.95f, BowlPoint(kParkFarX, 314)), Call([this] { CompleteedTask(); })}));
    }
    RandomSound();
    CallPartical(BowlPoint(525, 363), kBurstPlist);
}
