// Manchurian self-running animations: the frying pan's arrival, the chopped
// pieces falling, the dough and slurry mixing, the gravy coming together,
// and the fried balls tipped into the gravy before serving.
#include "scenes/manchurian/manchurian.h"

using namespace wok;
using namespace recipe::steps;
using M = Manchurian;

namespace {

using enum M::Step;

// The chopped pieces of each pour: five pictures, the landing point, and
// whether each turn after the first waits its start delay again.
struct PiecesRow {
    M::Step step;
    const char* pictures[5];
    Vec2 target;
    bool pause;
};
// Looked up by stepIndex, so a pour shows falling pieces only if its poured step has a row here.
// Keep to one row for a step: the lookup goes through the whole table and the last match wins.
const PiecesRow kPieces[] = {
    {kGreenChiliPoured,
     {"Veriv_capsicum2.png", "Veriv_capsicum5.png", "Veriv_capsicum2.png", "Veriv_capsicum5.png",
      "Veriv_capsicum2.png"},
     {474, 350}, true},
    {kOnionPoured, {"Onion_2.png", "Onion_3.png", "Onion_5.png", "Onion_6.png", "Onion_7.png"}, {335, 315}, false},
    {kGarlicPoured,
     {"Past_garlic1.png", "Past_garlic2.png", "Past_garlic3.png", "Past_garlic1.png", "Past_garlic2.png"},
     {560, 379}, false},
    {kGravyOnionPoured, {"Onion_2.png", "Onion_3.png", "Onion_5.png", "Onion_6.png", "Onion_7.png"}, {566, 348}, false},
    {kHariMirchPoured, {"Hari_mirch1.png", "Hari_mirch2.png", "Hari_mirch3.png", "Hari_mirch1.png", "Hari_mirch2.png"},
     {582, 393}, true},
    {kGreenOnionPoured, {"Onion1_1.png", "Onion1_2.png", "Onion1_3.png", "Onion1_2.png", "Onion1_1.png"},
     {562, 375}, true},
};
// Wait of piece k in each round of its jump. With the 0.8 s flight the rounds last 0.8, 1.0, 1.1,
// 1.25 and 1.35 s, so the pieces drift apart instead of falling as one group.
constexpr float kPieceDelay[5] = {0, 0.2f, 0.3f, 0.45f, 0.55f};
constexpr float kPieceFlight = 0.8f;

// The five balls that jump from the tipped dish into the gravy.
struct JumpRow {
    Vec2 from, to;
    // Counted from the start of Final_Manusuriam. The dish needs 0.8 s to move and 0.1 s to tip,
    // so a ball with less than 0.9 s would leave a dish that is not tipped yet.
    float delay;
    const char* inGravy;
};
const JumpRow kJumps[5] = {
    {{328, 517}, {498, 447}, 0.9f, "Manchurian_Pan_MIx_Golla3.png"},
    {{378, 477}, {476, 327}, 1.8f, "Manchurian_Pan_MIx_Golla2.png"},
    {{302, 417}, {564, 377}, 1.4f, "Manchurian_Pan_MIx_Golla3.png"},
    {{310, 581}, {655, 405}, 1.2f, "Manchurian_Pan_MIx_Golla2.png"},
    {{238, 540}, {579, 295}, 1.5f, "Manchurian_Pan_MIx_Golla3.png"},
};

}  // namespace

// --- frying and serving

void Manchurian::FryGola() {
    fryPan->setTexture("New_Frechfries_Pan.png");
    for (Sprite* s : {fryPan, fryPanFront}) {
        s->setPosition(DecorPoint(kParkLeftX, 420));
        run(s, {MoveTo::create(1.2f, DecorPoint(570, 420))});
    }
    // The bottle waits 0.8 s and travels 1 s, arriving at 1.8 s, after the pan, which is in place
    // at 1.2 s. TouchOn stands behind the move, so the bottle isn't offered while it is still on
    // its way.
    oilBottle->setPosition(DecorPoint(kParkLeftX, 310));
    ArriveThen(oilBottle, {DelayTime::create(0.8f), MoveTo::create(1, DecorPoint(135, 260)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
    dropTarget->setScale(0.8f * scaleMin, 0.65f * scaleMin);
    dropTarget->setPosition(DecorPoint(568, 511));
}

// Timeline of the dish: in at 0.8 s, tipped at 0.9, upright again at 4.05, gone by 4.85, and
// Final_ManusuriamMoveBowl at 5.35. The last ball starts at 1.8 s and has settled in the gravy at
// about 3 s, before the dish turns back.
void Manchurian::Final_Manusuriam() {
    run(friedBallDish,
        {MoveTo::create(0.8f, DecorPoint(260, 489)), RotateBy::create(0.1f, 60), DelayTime::create(3.05f),
         RotateBy::create(0.1f, -60), MoveTo::create(0.8f, DecorPoint(kParkLeftX, 489)), DelayTime::create(0.5f),
         Call([this] { Final_ManusuriamMoveBowl(); })});
    for (int k = 1; k <= 6; ++k) run(doughBall(k), {DelayTime::create(7), Hide::create()});
    run(friedBallDish, {DelayTime::create(7), Hide::create()});
    for (int k = 1; k <= 5; ++k) doughBall(k)->setLocalZOrder(mixBowlFront->getLocalZOrder() + k);
    for (int k = 1; k <= 6; ++k) {
        Sprite* ball = doughBall(k);
        ball->setTexture("Fry_Golla4.png");
        ball->setScale(scaleMin);
        ball->setVisible(false);
    }
    for (int k = 1; k <= 5; ++k) {
        const JumpRow& j = kJumps[k - 1];
        Sprite* ball = doughBall(k);
        ball->setPosition(DecorPoint(j.from.x, j.from.y));
        // The picture is swapped while the ball is shrunk to 0, so the change from a whole ball to
        // one lying in gravy isn't seen.
        run(ball, {DelayTime::create(j.delay), Show::create(), FadeIn::create(0.01f),
                   JumpTo::create(0.8f, DecorPoint(j.to.x, j.to.y), 100, 1), ScaleTo::create(0.2f, 0),
                   PictureChange(j.inGravy), ScaleTo::create(0.2f, scaleMin)});
        run(friedBall(k), {DelayTime::create(j.delay), Hide::create()});
    }
}

void Manchurian::Final_ManusuriamMoveBowl() {
    mixedDough->setLocalZOrder(fryPan->getLocalZOrder() + 1);
    stepIndex = kServe;
    serveReady = true;  // the pan can be served from now on
    HandMoveCall();
    // Ends the endless spin from the gravy step. It must come before the run below, which it would
    // otherwise cancel too.
    mixedDough->stopAllActions();
    for (int k = 1; k <= 6; ++k) doughBall(k)->setVisible(false);
    run(mixedDough, {Show::create(), PictureChange("Manchurian_Pan_MIx4.png"), ScaleTo::create(0.01f, scaleMin)});
    const float X = kParkFarX;
    finalBowl->setPosition(DecorPoint(X, 280));
    finalBowlFront->setPosition(DecorPoint(X, 280));
    finalBowlFood->setPosition(DecorPoint(X, 290));
    run(finalBowl, {Show::create(), MoveTo::create(0.8f, DecorPoint(925, 260))});
    run(finalBowlFood, {MoveTo::create(0.8f, DecorPoint(925, 270))});
    run(finalBowlFront, {Show::create(), MoveTo::create(0.8f, DecorPoint(925, 260))});
}

// --- chopped pieces

void Manchurian::CapsicumTukdaAnimation() {
    const PiecesRow* row = nullptr;
    for (const auto& r : kPieces)
        if (r.step == stepIndex) row = &r;
    // MixGrows calls this for sauces and water as well. Their steps have no row, so the call ends
    // here, before the tag is read.
    if (!row) return;
    Sprite* pieces[5] = {capsicum1, capsicum2, capsicum3, capsicum4, capsicum5};

    // The tag of capsicum1 tells apart the two calls of one pour: 1 starts the pieces, 2 ends
    // them. The drag sets 1 and calls at once; MixGrows calls again 3.15 s later, while the poured
    // step still stands, since the bowl completes the task at 4.0 s.
    if (capsicum1->getTag() == 1) {
        for (int k = 0; k < 5; ++k) pieces[k]->setTexture(row->pictures[k]);
        capsicum1->setTag(2);
        const Vec2 start = DecorPoint(667, 480);
        const Vec2 target = DecorPoint(row->target.x, row->target.y);
        for (int k = 0; k < 5; ++k) pieces[k]->setPosition(start);
        for (int k = 0; k < 5; ++k) {
            Sprite* p = pieces[k];
            const float d = kPieceDelay[k];
            p->setVisible(true);
            // With pause the spin's round is as long as the jump's, 0.2 + 0.8 = 1.0 s for the
            // second piece, so both keep in step. Without it the piece turns every 0.8 s, whatever
            // the jump does.
            if (row->pause && d > 0)
                forever(p, {DelayTime::create(d), RotateBy::create(kPieceFlight, 360)});
            else
                forever(p, {RotateBy::create(kPieceFlight, 360)});
            std::vector<Action*> jump;
            if (d > 0) jump.push_back(DelayTime::create(d));
            // The piece goes back to the start while hidden. Without that last move the next round
            // would jump from the landing point to itself.
            jump.insert(jump.end(), {Show::create(), JumpTo::create(kPieceFlight, target, 100, 1),
                                     Sound("DropItem.mp3"), Hide::create(), MoveTo::create(0, start)});
            p->runAction(RepeatForever::create(Sequence::create(jump)));
        }
        return;
    }
    if (capsicum1->getTag() == 2)
        for (Sprite* p : pieces) HandOff(p);
}

// --- mixing and gravy

void Manchurian::CallManchuriamMavoAnimation() {
    stepIndex = kDoughStir;
    mixBowlFront->setTexture("Mix_Bowl_MIx1.png");
    // The 7.5 s match the pictures below: a 1.5 s fade plus six pictures of 1 s. The timer runs on
    // this object and not on mixBowlFront, because StirMove stops that sprite's actions when the
    // spoon leaves the bowl.
    run(this, {DelayTime::create(7.5f), Call([this] { CompleteedTask(); })});
    run(mixBowlFront, {FadeIn::create(1.5f), Frames({"Mix_Bowl_MIx1.png", "Mix_Bowl_MIx2.png", "Mix_Bowl_MIx3.png",
                                                       "Mix_Bowl_MIx4.png", "Mix_Bowl_MIx5.png", "Mix_Bowl_MIx6.png"},
                                                      1.0f)});
    for (Sprite* s : {mixGreenChili, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixSalt})
        s->runAction(FadeOut::create(2.0f));
}

void Manchurian::StopDhar() { HandOff(pourStream); }

void Manchurian::CallWater_Floar() {
    stepIndex = kSlurryStir;
    run(slurryFlour,
        {DelayTime::create(0.5f), Frames({"Water_Flour_mix_Bowl3.png", "Water_Flour_mix_Bowl4.png"}, 0.5f)});
    // Two pictures of 0.5 s after a 0.5 s wait end at 1.5 s, and 3 s more complete the task at 4.5
    // s. This timer too stays off the stirred sprite, as StirMove can stop slurryFlour.
    run(this, {DelayTime::create(1.5f), DelayTime::create(3.0f), Call([this] { CompleteedTask(); })});
    run(slurryFlour, {DelayTime::create(0.5f), ScaleTo::create(0.01f, 0.8f)});
    slurryWater->runAction(FadeOut::create(1.5f));
}

void Manchurian::FinalMunsuriamSouce() {
    stepIndex = kGravyStir;
    HandOff(panOil);
    HandOff(mixBowlFront);
    mixBowlFront->setTexture("New_Manchurian_Pan_MIx1_1.png");
    mixBowlFront->setPosition(DecorPoint(566, 377));
    mixedDough->stopAllActions();
    mixedDough->setVisible(true);
    // Eleven pictures of 1 s and a 0.7 s rest complete the task at 11.7 s. mixedDough carries the
    // timer, and StirGravy does not stop its actions, so lifting the spoon doesn't hold it up.
    run(mixedDough, {Frames({"New_Manchurian_Mix4.png", "New_Manchurian_Mix5.png", "New_Manchurian_Mix4.png",
                                     "New_Manchurian_Mix5.png", "New_Manchurian_Pan_MIx1_1.png",
                                     "New_Manchurian_Pan_MIx1_1.png", "New_Manchurian_Pan_MIx1_2.png",
                                     "New_Manchurian_Pan_MIx1_3.png", "New_Manchurian_Pan_MIx1_4.png",
                                     "New_Manchurian_Pan_MIx2.png", "New_Manchurian_Pan_MIx3.png"},
                                    1.0f),
                               DelayTime::create(0.7f), Call([this] { CompleteedTask(); })});
    forever(mixedDough, {RotateBy::create(2, 360)});
    for (Sprite* s : {mixVinegar, mixWater, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixGarlic,
                      mixHariMirch, mixGaramMasala, mixGreenOnion, mixTomatoSauce, mixSaltB, mixSoySauce,
                      mixSchezwanSauce, panOil})
        s->setVisible(false);
}

void Manchurian::FinalMunsuriamSouce_WithoutWater() {
    stepIndex = kGravyStir;
    HandOff(panOil);
    HandOff(mixBowlFront);
    mixBowlFront->setTexture("New_Manchurian_Pan_MIx1_1.png");
    mixBowlFront->setPosition(DecorPoint(566, 377));
    mixedDough->setLocalZOrder(fryPan->getLocalZOrder() + 1);
    mixBowlFront->setLocalZOrder(mixedDough->getLocalZOrder() + 1);
    mixBowlFront->setVisible(true);
    mixedDough->stopAllActions();
    mixedDough->setVisible(true);
    // Shorter than the gravy with water: three pictures of 1.5 s and a 1 s rest make 5.5 s.
    run(mixedDough, {Frames({"New_Manchurian_Mix1.png", "New_Manchurian_Mix2.png", "New_Manchurian_Mix3.png"},
                                    1.5f),
                               DelayTime::create(1.0f), Call([this] { CompleteedTask(); })});
    forever(mixedDough, {RotateBy::create(2, 360)});
    for (Sprite* s : {mixVinegar, mixWater, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixGarlic,
                      mixHariMirch, mixGaramMasala, mixGreenOnion, mixTomatoSauce, mixSaltB, mixSoySauce,
                      mixSchezwanSauce, panOil})
        s->setVisible(false);
}
