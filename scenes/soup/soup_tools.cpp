// SoupScene's tool operations: each opens a step by bringing its object in
// (ending with the tutorial hand), or closes one by taking it away and
// calling the next. Stove, pan and oil; vegetable bowls and stirring spoon;
// sauces, garam masala and salt; water and cornflour; serving.
#include "scenes/common/node_steps.h"
#include "scenes/soup/soup_layout.h"
#include "scenes/soup/soup_scene.h"

using namespace wok;
using namespace soup;
using namespace recipe::steps;

namespace {

// Where the pour left the first ten cabbage pieces, and the carrot and capsicum pieces.
const Vec2 kCabbageInPan[11] = {{},         {170, 220}, {230, 120}, {160, 40}, {60, 80},  {60, 180},
                                {170, 170}, {180, 120}, {110, 100}, {60, 120}, {110, 200}};
// Entry 0 is a filler, so piece n reads entry n directly; the loops over these tables start at 1.
const Vec2 kCarrotInPan[11] = {{},         {110, 230}, {110, 160}, {210, 180}, {210, 80}, {150, 80},
                               {90, 50},   {150, 130}, {40, 140},  {170, 200}, {70, 200}};
// Entries 1 to 5 repeat the landing points of kCapsicumJumps in soup_touch.cpp. The two must
// change together, or the pieces would shift when Show_Chamcho places them again.
const Vec2 kCapsicumInPan[6] = {{}, {80, 90}, {220, 130}, {160, 50}, {150, 200}, {70, 170}};

// The turns of OnionMove, in degrees.
const float kOnionTurn[15] = {0, 360, 160, 260, 60, 100, 120, 300, 60, 180, 200, 230, 200, 260, 320};
// Entries 11 to 20 repeat 1 to 10, so carrot piece 11 turns like piece 1 (330 degrees).
const float kCarrotTurn[21] = {0,   330, 360, 280, 250, 220, 190, 330, 360, 280, 250,
                               330, 360, 280, 250, 220, 190, 330, 360, 280, 250};
// The same scheme in halves: capsicum piece 6 turns like piece 1, piece 10 like piece 5.
const float kCapsicumTurn[11] = {0, 330, 360, 280, 250, 220, 330, 360, 280, 250, 220};

}  // namespace

// --- stove, pan and oil

void SoupScene::Show_Stove() {
    stepIndex = kStoveKnob;
    place(Stove, BowlPoint(kParkLeftX, kStoveY));
    ArriveThen(Stove, {MoveTo::create(1.2f, BowlPoint(kStoveX, kStoveY)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

// The bottle waits out the one second the pan needs for its slide, then takes a second for its
// own, so it starts when the pan stands on the stove and arrives about 2 s in.
void SoupScene::Show_Pan() {
    stepIndex = kOil;
    run(Pan, {MoveTo::create(1.0f, BowlPoint(kPanX, kPanY))});
    // The oil, vegetable, sauce, garam masala and salt drags test their probe against Drop_Target,
    // so its place decides where those tools pour. Show_Water later shrinks it and moves it to the
    // cornflour bowl.
    place(Drop_Target, BowlPoint(567, 550));
    place(Oil_Bottle, BowlPoint(kParkX, 278));
    ArriveThen(Oil_Bottle, {DelayTime::create(1.0f), MoveTo::create(1.0f, BowlPoint(987, 278))},
               {Call([this] { HandMoveCall(); })});
}

// Scheduled by dragOil with a delay of 0.5 s, the time the bottle takes to tip to -80 degrees, so
// the stream does not start from an upright bottle.
void SoupScene::ShowPanOil(float) {
    run(Oil_Bottle, {Sound(kPourSound)});
    run(Pan_Oil, {ScaleTo::create(4.0f, scaleMin)});
    stop(Oil_Stream);
    show(Oil_Stream);
    forever(Oil_Stream, {Show::create(),
                         Frames({"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"}, 0.2f)});
    run(Oil_Bottle,
        {Sound(kPourSound), DelayTime::create(1), Sound(kPourSound), DelayTime::create(1), Sound(kPourSound)});
    // The oil grows for 4 s, so 4.1 s lets it finish first. The stream's frame loop has no end of
    // its own and runs until HideOilBotto stops it.
    scheduleOnce([this](float dt) { HideOilBotto(dt); }, 4.1f, "HideOilBotto");
}

void SoupScene::HideOilBotto(float) {
    stop(Oil_Stream);
    show(Oil_Stream, false);
    // Read here and captured by value, so the burst plays where the oil lies at this moment; a
    // null Pan_Oil falls back to the oil's layout point.
    const Vec2 at = Pan_Oil ? Pan_Oil->getPosition() : BowlPoint(kPanX, kPanOilY);
    run(Pan_Oil,
        {DelayTime::create(0), Call([this, at] { CallPartical(at, kBurstPlist); }), Call([this] { RandomSound(); })});
    // RotateTo 0 undoes the -80 degrees from dragOil before the bottle leaves. The four parts take
    // 0.3 s each, so the cabbage step opens after 1.2 s, with the bottle gone.
    run(Oil_Bottle, {RotateTo::create(0.3f, 0), MoveTo::create(0.3f, BowlPoint(987, 278)), DelayTime::create(0.3f),
                     MoveTo::create(0.3f, BowlPoint(kParkX, 278)), Call([this] { Cobage_Tool_True(); })});
}

// Clears the stove after the second stirring. Smoke, stove, pan and oil share the delay of 0.5 s
// and the move of 1 s, so they leave as one picture; the serving hangs on the oil's sequence alone
// and so starts once, after 1.5 s.
void SoupScene::Hide_Maslal_Stove() {
    if (Smoke_Particle) {
        run(Smoke_Particle,
            {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, 320)), RemoveSelf::create(true)});
        Smoke_Particle = nullptr;  // gone with its move; nothing names it afterwards
    }
    run(Stove, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, kStoveY))});
    run(Pan, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, kPanY))});
    run(Pan_Oil, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, kPanOilY)),
                  Call([this] { Show_Final_Soup(); })});
}

// --- vegetable bowls and stirring spoon

void SoupScene::stoveSetUp() {
    show(Stove_Flame);
    // The scale at which ShowPanOil ends its growth, so after a finished pour this changes nothing
    // on screen.
    if (Pan_Oil) Pan_Oil->setScale(scaleMin);
    place(Pan, BowlPoint(kPanX, kPanY));
    place(Stove, BowlPoint(kStoveX, kStoveY));
}

void SoupScene::showCabbagePieces() {
    // Pieces 11 to 20 are only made visible, because dragBowl shows them without moving them.
    // Pieces 1 to 10 jumped into the pan and are put on their landing points again.
    for (int n = 1; n <= 20; ++n) show(Cabbage_Piece[n]);
    for (int n = 1; n <= 10; ++n) place(Cabbage_Piece[n], kCabbageInPan[n]);
}

// The bowl waits just right of the window and slides to its stand; the hint follows.
void SoupScene::bowlComesIn(Step step, Sprite* back, Sprite* front, float t) {
    stepIndex = step;
    place(back, BowlPoint(kParkX, kStandY));
    place(front, BowlPoint(kParkX, kStandY));
    // Back and front make the same move in the same time t, so the two halves look like one bowl.
    // The hint hangs on the back half only, so it is called once.
    ArriveThen(back, {MoveTo::create(t, BowlPoint(kStandX, kStandY))}, {Call([this] { HandMoveCall(); })});
    run(front, {MoveTo::create(t, BowlPoint(kStandX, kStandY))});
}

void SoupScene::Cobage_Tool_True() {
    stepIndex = kCabbage;
    stoveSetUp();
    bowlComesIn(kCabbage, Cabbage_Bowl, Cabbage_Bowl_Front, kCabbageSlide);
}

void SoupScene::Carrot_Tool_True() {
    stepIndex = kCarrot;
    stoveSetUp();
    // Sets the pan as the cabbage pour leaves it. The points equal the targets of kCabbageJumps,
    // so pieces that have landed stay where they are.
    showCabbagePieces();
    bowlComesIn(kCarrot, Carrot_Bowl, Carrot_Bowl_Front, kBowlSlide);
}

// These four steps bring in only their bowl and leave stove, pan and pieces as they are. Their
// taps and drags are found by the same step value in kPicks and kBowls.
void SoupScene::Mirch_Tool_True() { bowlComesIn(kChilli, Chilli_Bowl, Chilli_Bowl_Front, kBowlSlide); }
void SoupScene::Onion_Tool_True() { bowlComesIn(kOnion, Onion_Bowl, Onion_Bowl_Front, kBowlSlide); }
void SoupScene::Garlic_Tool_True() { bowlComesIn(kGarlic, Garlic_Bowl, Garlic_Bowl_Front, kBowlSlide); }
void SoupScene::Mashroom_Tool_True() { bowlComesIn(kMushroom, Mushroom_Bowl, Mushroom_Bowl_Front, kBowlSlide); }

// Opens the first stirring over a pan laid out with cabbage, carrot and capsicum. The hint gets
// two steps because the spoon serves both: tapPickUp turns kSpoonPick into kFrying once the spoon
// is taken.
void SoupScene::Show_Chamcho() {
    stepIndex = kSpoonPick;
    stoveSetUp();
    showCabbagePieces();
    for (int n = 1; n <= 20; ++n) show(Carrot_Piece[n]);
    for (int n = 1; n <= 10; ++n) place(Carrot_Piece[n], kCarrotInPan[n]);
    // Ten pieces are shown and five placed, as in the pour: dragBowl lets 1 to 5 jump and only
    // reveals 6 to 10.
    for (int n = 1; n <= 10; ++n) show(Capsicum_Piece[n]);
    for (int n = 1; n <= 5; ++n) place(Capsicum_Piece[n], kCapsicumInPan[n]);
    ArriveThen(Stir_Chamcho, {MoveTo::create(kBowlSlide, BowlPoint(kStandX, kStandY))},
               {Call([this] { spoonHint(kSpoonPick, kFrying); })});
}

// Scheduled by dragBowl 3 s into an onion, garlic or mushroom pour. The three bowls share these
// five sprites, whose falling and spinning loops never end by themselves, so they are hidden and
// stopped here for the next bowl.
void SoupScene::Singl_Part_Reset(float) {
    for (int n = 1; n <= 5; ++n) {
        place(Onion_Slice[n], BowlPoint(615, 510));
        show(Onion_Slice[n], false);
        stop(Onion_Slice[n]);
    }
}

void SoupScene::OnionMove() {
    auto turn = [](Node* n, float deg) { run(n, {RotateBy::create(1.5f, deg)}); };
    turn(Pan_Onion, 360);
    for (int n = 1; n <= 14; ++n) turn(Onion_Piece[n], kOnionTurn[n]);
    // The turn grows by 30 degrees a piece and starts again after ten: piece 1 turns 30, piece 10
    // turns 300, and piece 11 turns 30 again.
    for (int n = 1; n <= 20; ++n) turn(Cabbage_Piece[n], float(30 * ((n - 1) % 10 + 1)));
    for (int n = 1; n <= 20; ++n) turn(Carrot_Piece[n], kCarrotTurn[n]);
    for (int n = 1; n <= 10; ++n) turn(Capsicum_Piece[n], kCapsicumTurn[n]);
}

// --- sauces, garam masala and salt

// The garam masala spoon holds nothing: its content hidden, at full size.
void SoupScene::emptySpoon() {
    show(Spoon_Sauce, false);
    // dragSpoon shrinks the content to 0 as it pours. Without this reset the content would still
    // have no size when tapPickUp shows it on the next spoonful.
    if (Spoon_Sauce) Spoon_Sauce->setScale(1);
}

void SoupScene::Sauce_Tool_True() {
    stepIndex = kChilliSauce;
    emptySpoon();
    // The smoke stays until Hide_Maslal_Stove slides it out, removes it and clears the pointer.
    // Both places check for null, so the cooking goes on without it if the particle cannot be
    // created.
    Smoke_Particle = ParticleSystem::create("smoke1.plist");
    if (Smoke_Particle) {
        Smoke_Particle->setPosition(PlainPoint(568, 320));
        Smoke_Particle->setScale(scaleX);
        Smoke_Particle->setScale(scaleY);
        addChild(Smoke_Particle, 100);
    }
    if (Chilli_Sauce_Bowl) Chilli_Sauce_Bowl->setTexture("ketchup1.png");
    if (Chilli_Sauce_Bowl_Fill) {
        Chilli_Sauce_Bowl_Fill->setVisible(false);
        Chilli_Sauce_Bowl_Fill->setOpacity(0);
    }
    place(Chilli_Sauce_Bowl, BowlPoint(kParkX, 325));
    ArriveThen(Chilli_Sauce_Bowl, {MoveTo::create(1, BowlPoint(kStandX, 300))}, {Call([this] { HandMoveCall(); })});
}

void SoupScene::Sauce_Hide() {
    stop(Chilli_Sauce_Stream);
    show(Chilli_Sauce_Stream, false);
    emptySpoon();
    stop(Chilli_Sauce_Bowl);
    show(Chilli_Sauce_Stream, false);
    // RotateBy is relative: 70 brings the bowl upright only because dragChilliSauce left it at
    // exactly -70, so the two angles belong together. The soy sauce step opens after 1.1 s, when
    // the bowl is out.
    run(Chilli_Sauce_Bowl, {RotateBy::create(0.1f, 70), MoveTo::create(1, BowlPoint(kParkX, 225)),
                            Call([this] { SoyaSauce_Tool_True(); })});
}

void SoupScene::SoyaSauce_Tool_True() {
    stepIndex = kSoySauce;
    texture(Spoon_Sauce, "Spoon_Spouce2.png");
    emptySpoon();
    if (Soy_Sauce_Bowl_Fill) {
        Soy_Sauce_Bowl_Fill->setOpacity(0);
        Soy_Sauce_Bowl_Fill->setVisible(false);
    }
    place(Soy_Sauce_Bowl, BowlPoint(kParkX, 325));
    place(Soy_Sauce_Bowl_Front, BowlPoint(kParkX, 325));
    if (Soy_Sauce_Bowl) Soy_Sauce_Bowl->setTexture("Noodles_Soy_Souce.png");
    ArriveThen(Soy_Sauce_Bowl, {DelayTime::create(0), MoveTo::create(1, BowlPoint(kStandX, 325))},
               {Call([this] { HandMoveCall(); })});
}

// Ends the soy stream 1.1 s into the pour. The back half is not moved here, because dragSoySauce
// has already queued its exit behind a delay of 2.1 s.
void SoupScene::SoyaSauce_Hide() {
    stop(Soy_Sauce_Stream);
    show(Soy_Sauce_Stream, false);
    emptySpoon();
    run(Soy_Sauce_Bowl_Front, {DelayTime::create(1), MoveTo::create(1, BowlPoint(kParkX, 225))});
    // The spoon only serves as a timer for the next step here.
    run(Spoon, {DelayTime::create(0.6f), Call([this] { GaramMasal_tool_True(); })});
}

void SoupScene::GaramMasal_tool_True() {
    stepIndex = kGaramMasala;
    texture(Spoon_Sauce, "Spoon_Spouce31.png");
    emptySpoon();
    // The spoon and both bowl halves share the delay of 0.6 s and the slide of 1 s, so they arrive
    // together and the hint follows when all are in place.
    ArriveThen(Spoon, {DelayTime::create(0.6f), MoveTo::create(1, BowlPoint(1103, 318))},
               {Call([this] { HandMoveCall(); })});
    place(Garam_Masala_Bowl, BowlPoint(kParkX, 225));
    place(Garam_Masala_Bowl_Front, BowlPoint(kParkX, 225));
    run(Garam_Masala_Bowl, {DelayTime::create(0.6f), MoveTo::create(1, BowlPoint(kStandX, 225))});
    run(Garam_Masala_Bowl_Front, {DelayTime::create(0.6f), MoveTo::create(1, BowlPoint(kStandX, 225))});
}

void SoupScene::Reset_GaramSpoon() {
    emptySpoon();
    run(Spoon, {MoveTo::create(1, BowlPoint(1103, 318))});
    run(Garam_Masala_Bowl, {MoveTo::create(1, BowlPoint(kParkX, 225))});
    run(Garam_Masala_Bowl_Front, {MoveTo::create(1, BowlPoint(kParkX, 225))});
    // Timed to follow the move above: the spoon spends the first second going back to its stand
    // while the bowl leaves, then goes out itself in 0.8 s. The salt step opens at 1.8 s.
    run(Spoon,
        {DelayTime::create(1), MoveTo::create(0.8f, BowlPoint(kParkX, 318)), Call([this] { Salt_Tool_True(); })});
}

void SoupScene::Salt_Tool_True() {
    stepIndex = kSalt;
    place(Salt_Box, BowlPoint(kParkX, 260));
    ArriveThen(Salt_Box, {MoveTo::create(1, BowlPoint(kStandX, 260))}, {Call([this] { HandMoveCall(); })});
}

void SoupScene::SaltReset() {
    // The box comes back from the tilt of -120 degrees that dragSalt gave it, passes its stand and
    // leaves. With 0.3 s for each of the three parts, Show_Water is called after 0.9 s.
    run(Salt_Box, {RotateTo::create(0.3f, 0), MoveTo::create(0.3f, BowlPoint(kStandX, 260)),
                   MoveTo::create(0.3f, BowlPoint(kParkX, 260)), Call([this] { RandomSound(); }),
                   Call([this] { Show_Water(); })});
}

// --- water, cornflour and the second stirring

void SoupScene::Show_Water() {
    stop(Cornflour_Bowl);
    stop(Cornflour_Bowl_Front);
    stepIndex = kWaterCup;
    InstructionCall();
    TouchEnable(false);
    if (Drop_Target) {
        // The target now covers the cornflour bowl, which comes to rest at (180, 300), instead of
        // the pan, so that dragWaterCup pours over the bowl.
        Drop_Target->setScale(scaleMin * 0.5f, scaleMin * 0.4f);
        Drop_Target->setPosition(BowlPoint(185, 360));
    }
    for (Sprite* s : {Cornflour_Bowl, Cornflour_Bowl_Front}) {
        place(s, BowlPoint(kParkLeftX, 300));
        run(s, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, BowlPoint(180, 300))});
    }
    place(Water_Cup, BowlPoint(kParkFarX, 355));
    if (Water_Cup_Water) {
        // A pour squashes the water to zero height, sinks it from (70, 109) to (70, 39) and hides
        // it; these three lines fill the cup again.
        Water_Cup_Water->setScale(1);
        Water_Cup_Water->setVisible(true);
        Water_Cup_Water->setPosition(70, 109);
    }
    if (Water_Cup) place(Water_Cup_Front, Water_Cup->getPosition());
    for (Sprite* s : {Water_Cup, Water_Cup_Front}) {
        if (s) s->setRotation(0);
        run(s, {DelayTime::create(0.8f), Show::create(), MoveTo::create(0.8f, BowlPoint(930, 355))});
    }
}

// Water_Glass is the stream of both dragWaterCup and dragCornflour, where its frames loop without
// end. Each schedules this for 3.1 s, when the vessel has tipped for 0.1 s and poured for 3 s and
// starts to turn upright.
void SoupScene::StopDhar() {
    stop(Water_Glass);
    show(Water_Glass, false);
}

void SoupScene::CallWater_Floar() {
    stepIndex = kFlourStir;
    run(Cornflour_Bowl_Flour,
        {DelayTime::create(0.5f), Frames({"Water_Flour_mix_Bowl3.png", "Water_Flour_mix_Bowl4.png"}, 0.5f)});
    // The wait of 4.5 s runs on the scene, not on the spoon, so taking the spoon out of the bowl,
    // which makes stirFlour stop the spoon's actions, does not cancel the end of the step.
    run(this, {DelayTime::create(1.5f), DelayTime::create(3), Call([this] { CompleteedTask(); })});
    run(Cornflour_Bowl_Flour, {DelayTime::create(0.5f), ScaleTo::create(0.01f, 0.8f)});
    if (Cornflour_Bowl_Water) Cornflour_Bowl_Water->runAction(FadeOut::create(1.5f));
}

// Brings the cup back, full, for the pan. This cup is not dragged: a tap in kPanWater makes
// pourWaterIntoPan play the whole pour.
void SoupScene::Shoe_Water_2() {
    stepIndex = kPanWater;
    if (Hand) {
        // The hint starts hidden where the hand was hidden: it shows after its first pass.
        // It goes from the cup, placed per axis, to the pan, placed as a bowl.
        const Vec2 cup = PlainPoint(930, 235), pan = BowlPoint(580, 430);
        Hand->stopAllActions();
        Hand->setPosition(cup);
        forever(Hand, {MoveTo::create(1.1f, pan), MoveTo::create(1.1f, cup), Show::create()});
    }
    if (Water_Cup_Water) {
        Water_Cup_Water->setVisible(true);
        Water_Cup_Water->setScale(1);
        Water_Cup_Water->setPosition(70, 109);
    }
    for (Sprite* s : {Water_Cup, Water_Cup_Front}) {
        place(s, PlainPoint(kOffstageX, 255));
        // dragWaterCup ended with both halves hidden, so they have to be shown before they slide
        // in.
        show(s);
        run(s, {DelayTime::create(0), MoveTo::create(1.5f, PlainPoint(930, 255))});
    }
}

// Hiding the stream does not end the frame loop that pourWaterIntoPan started on it, so it is
// stopped as well.
void SoupScene::DharStop() {
    stop(Water_Cup_Stream);
    show(Water_Cup_Stream, false);
}

// The same sprite has served as the flour spoon since the first stirring, so its size, picture and
// place are set again before it slides in.
void SoupScene::Show_Chamcho_2() {
    stepIndex = kSpoonPick2;
    if (Stir_Chamcho) {
        Stir_Chamcho->setScale(scaleMin * 0.75f);
        Stir_Chamcho->stopAllActions();
        Stir_Chamcho->setTexture("Use_tool1.png");
        Stir_Chamcho->setPosition(BowlPoint(kServeParkX, 325));
    }
    ArriveThen(Stir_Chamcho, {MoveTo::create(0.7f, BowlPoint(kStandX, 325))},
               {Call([this] { spoonHint(kSpoonPick2, kFinalStir); })});
}

// Called when the spoon leaves the pan and when the second stirring ends. Stopping a layer ends
// its fade as well as its turning; Pan_Final_Soup is not in the list, so the soup goes on
// appearing.
void SoupScene::stillPan() {
    for (Sprite* s : {Pan_Pepper, Pan_Tomato_Sauce, Pan_Soy_Sauce, Pan_Salt, Pan_Vinegar, Pan_Water_2, Pan_Flour_Mix})
        stop(s);
    if (Stir_Chamcho) Stir_Chamcho->setTexture("Use_tool1.png");
    // Tag 3 tells stirSoup that the layers stand still, so the next contact starts them turning
    // again.
    if (Dummy_Target_2) Dummy_Target_2->setTag(3);
    if (Pan_Oil) {
        Pan_Oil->stopAllActions();
        Pan_Oil->setScale(scaleMin);
        Pan_Oil->setRotation(0);
    }
}

void SoupScene::ChamchoReset_2() {
    // stirSoup queues this call on each move in contact with the pan, so several can arrive. The
    // first clears the flag and the later ones return here; without that the spoon would leave,
    // and the serving start, more than once.
    if (Chamcho_Reset_Ready != 1) return;
    stepIndex = kBusy;
    Chamcho_Reset_Ready = 0;
    HoldTool(nullptr);  // the spoon goes away, out of the finger
    HandOff(Hand);      // and its hint with it, shown again if the finger let go
    // Set outright, because a layer's fade may have been stopped half-way when the spoon left the
    // pan.
    for (Sprite* s : {Pan_Pepper, Pan_Tomato_Sauce, Pan_Soy_Sauce, Pan_Salt, Pan_Water_2, Pan_Flour_Mix})
        if (s) s->setOpacity(0);
    stillPan();
    stop(Stir_Chamcho);
    run(Stir_Chamcho, {MoveTo::create(1, BowlPoint(kParkX, 314)), Call([this] { Hide_Maslal_Stove(); })});
    show(Pan_Vinegar, false);
}

// --- serving

void SoupScene::Show_Final_Soup() {
    stepIndex = kServing;
    // The order is y, then x: the panel's row {540, 568} comes to rest at BowlPoint(568, 540).
    struct Serve { Sprite* s; float y, x; };
    const Serve rows[] = {
        {Spoon_Panel, 540, 568},   {Spoon_Icon[1], 543, 350}, {Spoon_Icon[2], 543, 450},
        {Spoon_Icon[3], 543, 558}, {Spoon_Icon[4], 543, 665}, {Spoon_Icon[5], 543, 775},
        {Soup_Spoon, 290, 673},    {Soup_Cup, 296, 580},      {Soup_Cup_Soup, 278, 575},
    };
    for (const Serve& r : rows) {
        place(r.s, BowlPoint(kServeParkX, r.y));
        run(r.s, {MoveTo::create(1.5f, BowlPoint(r.x, r.y))});
    }
    place(Soup_Cup_Front, BowlPoint(kServeParkX, 300));
    // The cup's front takes the same 1.5 s as the rows above and then waits 0.5 s, so the
    // instruction comes 2 s in, with everything in place.
    run(Soup_Cup_Front,
        {MoveTo::create(1.5f, BowlPoint(579, 300)), DelayTime::create(0.5f), Call([this] { InstructionCall(); })});
}
