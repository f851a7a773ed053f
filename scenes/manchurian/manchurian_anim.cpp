// Manchurian self-running animations: the frying pan's arrival, the chopped
// pieces falling, the dough and slurry mixing, the gravy coming together,
// and the fried balls tipped into the gravy before serving.
#include "scenes/manchurian/manchurian.h"
#include "scenes/manchurian/manchurian_actions.h"

using namespace manchurian;
using wok::Sprite;

namespace {

// The chopped pieces of each pour: five pictures, the landing point, and
// whether each turn after the first waits its start delay again.
struct PiecesRow {
    int step;
    const char* pictures[5];
    Vec2 target;
    bool pause;
};
const PiecesRow kPieces[] = {
    {9, {"Veriv_capsicum2.png", "Veriv_capsicum5.png", "Veriv_capsicum2.png", "Veriv_capsicum5.png",
         "Veriv_capsicum2.png"}, {474, 350}, true},
    {12, {"Onion_2.png", "Onion_3.png", "Onion_5.png", "Onion_6.png", "Onion_7.png"}, {335, 315}, false},
    {98, {"Past_garlic1.png", "Past_garlic2.png", "Past_garlic3.png", "Past_garlic1.png", "Past_garlic2.png"},
     {560, 379}, false},
    {101, {"Onion_2.png", "Onion_3.png", "Onion_5.png", "Onion_6.png", "Onion_7.png"}, {566, 348}, false},
    {104, {"Hari_mirch1.png", "Hari_mirch2.png", "Hari_mirch3.png", "Hari_mirch1.png", "Hari_mirch2.png"},
     {582, 393}, true},
    {106, {"Onion1_1.png", "Onion1_2.png", "Onion1_3.png", "Onion1_2.png", "Onion1_1.png"}, {562, 375}, true},
};
constexpr float kPieceDelay[5] = {0, 0.2f, 0.3f, 0.45f, 0.55f};
constexpr float kPieceFlight = 0.8f;

// The five balls that jump from the tipped dish into the gravy.
struct JumpRow {
    Vec2 from, to;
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
        s->setPosition(DecorPoint(-500, 420));
        s->runAction(Seq({MoveIn(1.2f, DecorPoint(570, 420))}));
    }
    oilBottle->setPosition(DecorPoint(-500, 310));
    oilBottle->runAction(Seq({Wait(0.8f), MoveIn(1, DecorPoint(135, 260)), TouchOn(), Call([this] { HandMoveCall(); })}));
    dropTarget->setScale(0.8f * scaleMin, 0.65f * scaleMin);
    dropTarget->setPosition(DecorPoint(568, 511));
}

void Manchurian::Final_Manusuriam() {
    friedBallDish->runAction(Seq({MoveIn(0.8f, DecorPoint(260, 489)), TurnBy(0.1f, 60), Wait(3.05f), TurnBy(0.1f, -60),
                                  MoveIn(0.8f, DecorPoint(-500, 489)), Wait(0.5f),
                                  Call([this] { Final_ManusuriamMoveBowl(); })}));
    for (int k = 1; k <= 6; ++k) doughBall(k)->runAction(Seq({Wait(7), Hide()}));
    friedBallDish->runAction(Seq({Wait(7), Hide()}));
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
        ball->runAction(Seq({Wait(j.delay), Show(), FadeInIn(0.01f), JumpIn(0.8f, DecorPoint(j.to.x, j.to.y), 100, 1),
                             ScaleIn(0.2f, 0), PictureChange(j.inGravy), ScaleIn(0.2f, scaleMin)}));
        friedBall(k)->runAction(Seq({Wait(j.delay), Hide()}));
    }
}

void Manchurian::Final_ManusuriamMoveBowl() {
    mixedDough->setLocalZOrder(fryPan->getLocalZOrder() + 1);
    stepIndex = 136;
    serveReady = true;  // the pan can be served from now on
    HandMoveCall();
    mixedDough->stopAllActions();
    for (int k = 1; k <= 6; ++k) doughBall(k)->setVisible(false);
    mixedDough->runAction(Seq({Show(), PictureChange("Manchurian_Pan_MIx4.png"), ScaleIn(0.01f, scaleMin)}));
    const float X = ParkX();
    finalBowl->setPosition(DecorPoint(X, 280));
    finalBowlFront->setPosition(DecorPoint(X, 280));
    finalBowlFood->setPosition(DecorPoint(X, 290));
    finalBowl->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(925, 260))}));
    finalBowlFood->runAction(Seq({MoveIn(0.8f, DecorPoint(925, 270))}));
    finalBowlFront->runAction(Seq({Show(), MoveIn(0.8f, DecorPoint(925, 260))}));
}

// --- chopped pieces

void Manchurian::CapsicumTukdaAnimation() {
    const PiecesRow* row = nullptr;
    for (const auto& r : kPieces)
        if (r.step == stepIndex) row = &r;
    if (!row) return;
    Sprite* pieces[5] = {capsicum1, capsicum2, capsicum3, capsicum4, capsicum5};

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
            if (row->pause && d > 0)
                p->runAction(Forever({Wait(d), TurnBy(kPieceFlight, 360)}));
            else
                p->runAction(Forever({TurnBy(kPieceFlight, 360)}));
            std::vector<Action*> jump;
            if (d > 0) jump.push_back(Wait(d));
            jump.insert(jump.end(), {Show(), JumpIn(kPieceFlight, target, 100, 1), Sound("DropItem.mp3"), Hide(),
                                     MoveIn(0, start)});
            p->runAction(wok::RepeatForever::create(wok::Sequence::create(jump)));
        }
        return;
    }
    if (capsicum1->getTag() == 2)
        for (Sprite* p : pieces) StopAndHide(p);
}

// --- mixing and gravy

void Manchurian::CallManchuriamMavoAnimation() {
    stepIndex = 22;
    mixBowlFront->setTexture("Mix_Bowl_MIx1.png");
    runAction(Seq({Wait(7.5f), Call([this] { CompleteedTask(); })}));
    mixBowlFront->runAction(Seq({FadeInIn(1.5f), Play({"Mix_Bowl_MIx1.png", "Mix_Bowl_MIx2.png", "Mix_Bowl_MIx3.png",
                                                       "Mix_Bowl_MIx4.png", "Mix_Bowl_MIx5.png", "Mix_Bowl_MIx6.png"},
                                                      1.0f)}));
    for (Sprite* s : {mixGreenChili, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixSalt})
        s->runAction(FadeOutIn(2.0f));
}

void Manchurian::StopDhar() { StopAndHide(pourStream); }

void Manchurian::CallWater_Floar() {
    stepIndex = 128;
    slurryFlour->runAction(Seq({Wait(0.5f), Play({"Water_Flour_mix_Bowl3.png", "Water_Flour_mix_Bowl4.png"}, 0.5f)}));
    runAction(Seq({Wait(1.5f), Wait(3.0f), Call([this] { CompleteedTask(); })}));
    slurryFlour->runAction(Seq({Wait(0.5f), ScaleIn(0.01f, 0.8f)}));
    slurryWater->runAction(FadeOutIn(1.5f));
}

void Manchurian::FinalMunsuriamSouce() {
    stepIndex = 134;
    StopAndHide(panOil);
    StopAndHide(mixBowlFront);
    mixBowlFront->setTexture("New_Manchurian_Pan_MIx1_1.png");
    mixBowlFront->setPosition(DecorPoint(566, 377));
    mixedDough->stopAllActions();
    mixedDough->setVisible(true);
    mixedDough->runAction(Seq({Play({"New_Manchurian_Mix4.png", "New_Manchurian_Mix5.png", "New_Manchurian_Mix4.png",
                                     "New_Manchurian_Mix5.png", "New_Manchurian_Pan_MIx1_1.png",
                                     "New_Manchurian_Pan_MIx1_1.png", "New_Manchurian_Pan_MIx1_2.png",
                                     "New_Manchurian_Pan_MIx1_3.png", "New_Manchurian_Pan_MIx1_4.png",
                                     "New_Manchurian_Pan_MIx2.png", "New_Manchurian_Pan_MIx3.png"},
                                    1.0f),
                               Wait(0.7f), Call([this] { CompleteedTask(); })}));
    mixedDough->runAction(Forever({TurnBy(2, 360)}));
    for (Sprite* s : {mixVinegar, mixWater, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixGarlic,
                      mixHariMirch, mixGaramMasala, mixGreenOnion, mixTomatoSauce, mixSaltB, mixSoySauce,
                      mixSchezwanSauce, panOil})
        s->setVisible(false);
}

void Manchurian::FinalMunsuriamSouce_WithoutWater() {
    stepIndex = 134;
    StopAndHide(panOil);
    StopAndHide(mixBowlFront);
    mixBowlFront->setTexture("New_Manchurian_Pan_MIx1_1.png");
    mixBowlFront->setPosition(DecorPoint(566, 377));
    mixedDough->setLocalZOrder(fryPan->getLocalZOrder() + 1);
    mixBowlFront->setLocalZOrder(mixedDough->getLocalZOrder() + 1);
    mixBowlFront->setVisible(true);
    mixedDough->stopAllActions();
    mixedDough->setVisible(true);
    mixedDough->runAction(Seq({Play({"New_Manchurian_Mix1.png", "New_Manchurian_Mix2.png", "New_Manchurian_Mix3.png"},
                                    1.5f),
                               Wait(1.0f), Call([this] { CompleteedTask(); })}));
    mixedDough->runAction(Forever({TurnBy(2, 360)}));
    for (Sprite* s : {mixVinegar, mixWater, mixCarrot, mixCabbage, mixCornFlour, mixOnion, mixRefinedFlour, mixGarlic,
                      mixHariMirch, mixGaramMasala, mixGreenOnion, mixTomatoSauce, mixSaltB, mixSoySauce,
                      mixSchezwanSauce, panOil})
        s->setVisible(false);
}
