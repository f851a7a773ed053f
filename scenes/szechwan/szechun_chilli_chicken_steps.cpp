// The chilli chicken's step machine: the covers, the timed stages, the
// ingredients coming in and going out, the pan, the onion and the masala.
#include "scenes/szechwan/szechun_chilli_chicken.h"

#include "scenes/common/slide.h"

#include "shell/scene_manager.h"

using namespace wok;
using recipe::steps::run;
using recipe::RunSlide;
using recipe::szechwan::kToolAwayX;

namespace {
// Seconds that bringIn's slide takes. The onion bowl, the oil bottle, the meat, the tools and the
// water cup have times of their own, so a change here leaves those as they are.
constexpr float kIngredientIn = 1.0f;
// Seconds between an ingredient's arrival and its hint. bringIn turns touches on after the hint,
// so a longer wait also holds the player back longer.
constexpr float kArrivalWait = 0.5f;
// Design points that still have to go through BowlPoint before a sprite can use them. sendAway
// passes through kStandAt on the way to kWaitingAt, which lies past the widest window's right edge
// (1970 against bowl x 1475).
const Vec2 kStandAt{970, 300};
const Vec2 kWaitingAt{1970, 300};

}  // namespace

// --- covers and serving

void SzechunChilliChicken::Ads_LoadingCall_First() {
    // Runs in two passes. With isLoadingShown at 0 it raises the cover and hands itself over as
    // the callback; the pass that finds the flag set lowers the cover and starts play.
    if (isLoadingShown == 0) {
        LoadingCoverUp(loddigBg, splshTitle, [this] { Ads_LoadingCall_First(); });
        return;
    }
    LoadingCoverDown(loddigBg, splshTitle);
    Show_Stove();
}

// Same two passes as Ads_LoadingCall_First, but the second one opens the serving table in place of
// the stove. The cooking set is moved off while the cover is up.
void SzechunChilliChicken::Ads_LoadingCall() {
    if (isLoadingShown == 0) {
        LoadingCoverUp(loddigBg, splshTitle, [this] { Ads_LoadingCall(); });
        run(springStove, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(-1000, 355))});
        if (springPan2) springPan2->setTexture("Spring_Pan.png");
        run(springPan2, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(-1000, 359))});
        return;
    }
    // The step is set before the serving pieces are shown, so that a hint asked for from here on
    // is the serving one.
    stepIndex = kServing;
    TouchEnable(true);
    // The title's own actions are stopped before it is hidden, so that no running action can go on
    // changing it under the serving scene.
    if (splshTitle) {
        splshTitle->stopAllActions();
        splshTitle->setVisible(false);
    }
    if (loddigBg) loddigBg->setVisible(false);
    for (Sprite* s : {bg2, szechunDish1, szechunDish11, szechunBowlSoup1_G, szechunSoup1, szechunBowlSoup2_G,
                      szechunSoupSpoon1, soupPanel, soupICon, spoonICon})
        if (s) s->setVisible(true);
    // This turns touches off again when SoupNext is 1 or 2; they come back when the last icon's
    // sequence ends, about 0.7 s later.
    ShowSoupIcon();
    if (soupICon) soupICon->runAction(Pulse(0.85f * scaleMin, scaleMin, 0.3f));
}

void SzechunChilliChicken::Show_Stove() {
    stepIndex = kStoveKnob;
    if (!springStove) return;
    // Parked off the left edge at the same y as its goal, so the stove comes in level. Touches
    // return at the end of the slide, and the knob's hint follows.
    springStove->setPosition(BowlPoint(kParkLeftX, 355));
    if (springStoveBT2) springStoveBT2->setRotation(0);
    ArriveThen(springStove, {DelayTime::create(0), MoveTo::create(1, BowlPoint(568, 355)), TouchOn()},
               {Call([this] { HandMoveCall(); })});
}

void SzechunChilliChicken::ShowSoupPage(int page, Sprite* arrow) {
    // Earlier effects are cut before the click is played; the other way round the click itself
    // would be silenced.
    Audio::get().stopAllEffects();
    CallSound(kButtonSound);
    if (arrow) run(arrow, {ScaleTo::create(0.2f, 0.8f * scaleMin), ScaleTo::create(0.2f, 0.9f * scaleMin)});
    TouchEnable(false);
    // iconSoup holds both pages in one array: page 1 is indices 0 to 4 and page 2 is 5 to 9. Any
    // page value but 1 is taken as page 2.
    const int shownFrom = page == 1 ? 0 : 5, hiddenFrom = page == 1 ? 5 : 0;
    for (int i = 0; i < 5; ++i) {
        std::vector<Action*> in{Show::create(), ScaleTo::create(0.5f, 0.7f * scaleMin)};
        // The fifth icon alone gives touches back, after 0.5 s of growing and 0.2 s of rest, so no
        // tap lands while the pages are still changing over.
        if (i == 4) in.insert(in.end(), {DelayTime::create(0.2f), TouchOn()});
        run(iconSoup[shownFrom + i], in);
        run(iconSoup[hiddenFrom + i], {ScaleTo::create(0.5f, 0), Hide::create()});
    }
    // The arrow that leads to the other page is drawn full and the one for the current page is
    // dimmed to 150.
    if (btNextMain) btNextMain->setOpacity(page == 1 ? 255 : 150);
    if (btNextMain_B) btNextMain_B->setOpacity(page == 1 ? 150 : 255);
}

void SzechunChilliChicken::ShowSoupIcon() {
    for (Sprite* s : iconSpoon) if (s) s->setVisible(false);
    for (Sprite* s : {btNextMain, btNextMain_B}) if (s) s->setVisible(true);
    // With any other SoupNext the arrows are shown and the spoons hidden, but the icons' sizes and
    // the touch state stay as they were.
    if (SoupNext != 1 && SoupNext != 2) return;
    TouchEnable(false);
    const int shownFrom = SoupNext == 1 ? 0 : 5, hiddenFrom = SoupNext == 1 ? 5 : 0;
    for (int i = 0; i < 5; ++i) {
        run(iconSoup[shownFrom + i], {Show::create(), ScaleTo::create(0.5f, 0.7f * scaleMin)});
        std::vector<Action*> out{ScaleTo::create(0.5f, 0), Hide::create()};
        // Here the touch switch rides on the fifth icon going out, not on the one coming in. Both
        // scalings last 0.5 s, so the wait is the same 0.7 s as in ShowSoupPage.
        if (i == 4) out.insert(out.end(), {DelayTime::create(0.2f), TouchOn()});
        run(iconSoup[hiddenFrom + i], out);
    }
    if (btNextMain) btNextMain->setOpacity(SoupNext == 1 ? 255 : 150);
    if (btNextMain_B) btNextMain_B->setOpacity(SoupNext == 1 ? 150 : 255);
}

void SzechunChilliChicken::ShowSpoonIcon() {
    // The soups are hidden without being scaled down; ShowSoupIcon brings its page back with a
    // Show before the scaling.
    for (Sprite* s : iconSoup) if (s) s->setVisible(false);
    for (Sprite* s : {btNextMain, btNextMain_B}) if (s) s->setVisible(false);
    for (Sprite* s : iconSpoon) if (s) s->setVisible(true);
}

void SzechunChilliChicken::GoEating() {
    // Both choices must be made, in either order: the call after the first one ends here and the
    // call after the second shows the button.
    if (spoonChosen != 1 || soupChosen != 1 || !btNextScreen_C) return;
    btNextScreen_C->setVisible(true);
    // One pulse only: pulses stacked by later choices would fight and make the button jitter.
    btNextScreen_C->stopAllActions();
    btNextScreen_C->runAction(Pulse(0.9f * scaleMin, scaleMin, 0.3f));
}

// --- the step machine

void SzechunChilliChicken::CallAllItem() {
    // Touches go on before the stage is picked, so a stage that needs them off, such as PlateAway,
    // has to turn them off itself. A step with no case here just leaves them on.
    TouchEnable(true);
    switch (stepIndex) {
        case kMeatTipped: PlateAway(); return;
        case kMeatStirring: NextFryingStage(); return;
        case kPaprikaPoured: PaprikaAway(); return;
        case kOnionTipped: OnionBowlAway(); return;
        default: return;
    }
}

void SzechunChilliChicken::PlateAway() {
    // Touches stay off for the 1.5 s the plate needs to leave and until the stirring spoon has
    // arrived, when MeatChamcho_True turns them on.
    TouchEnable(false);
    // Moving the step on at once means a second CallAllItem finds no case for it and can't send
    // the plate away twice.
    stepIndex = kMeatSpoon;
    run(szechunDeish, {MoveTo::create(0.5f, BowlPoint(950, 250)), MoveTo::create(1, BowlPoint(kOffstageX, 250)),
                       Call([this] { MeatChamcho_True(); })});
}

void SzechunChilliChicken::NextFryingStage() {
    if (!szechunBigBolwOil || !szechunPanMix1) return;
    // The pan's tag counts the stages, from the first stir (3) to the meat fried (7).
    struct Stage { int tag; const char* picture; float next; };
    // One row is used per call. Tag 3 shows mix1, becomes 4 and calls again after 2 s; 4 and 5
    // follow with 3 s each; tag 6 has no row and ends in MeatFried, 8 s after the first call. Tags
    // outside 3 to 6 do nothing.
    static const Stage kStages[] = {
        {3, "Szechun_Pan_mix1.png", 2}, {4, "Szechun_Pan_mix2.png", 3}, {5, "Szechun_Pan_mix3.png", 3}};
    const int tag = szechunBigBolwOil->getTag();
    for (const Stage& st : kStages) {
        if (st.tag != tag) continue;
        szechunBigBolwOil->setTag(tag + 1);
        szechunPanMix1->setTexture(st.picture);
        // The timer runs on the layer, so stopping the pan's or the oil's actions doesn't break
        // the chain. It goes back through CallAllItem, which drops it once the step is no longer
        // kMeatStirring.
        run(this, {DelayTime::create(st.next), Call([this] { CallAllItem(); })});
        return;
    }
    if (tag == 6) MeatFried();
}

void SzechunChilliChicken::MeatFried() {
    // No null check is needed for the meat and the oil here: NextFryingStage, which calls this,
    // has already returned if either is missing.
    szechunPanMix1->stopAllActions();
    szechunBigBolwOil->stopAllActions();
    // Back to the oil's own size (scale 1 would shrink it on larger windows).
    szechunBigBolwOil->setScale(scaleMin);
    szechunBigBolwOil->setRotation(0);
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
    szechunBigBolwOil->setTag(7);
    szechunPanMix1->setTexture("Szechun_Pan_mix4.png");
    stepIndex = kMeatStirred;
    HoldTool(nullptr);  // the spoon leaves the finger
    run(useTool1_C, {Show::create(), MoveTo::create(1.5f, BowlPoint(kToolAwayX, 314))});
    // The wait is on the layer and not on the spoon: 1.5 s matches the spoon's way out, and the
    // garlic starts half a second after that.
    run(this, {DelayTime::create(1.5f), Call([this] { RandomSound(); }), DelayTime::create(0.5f),
               Call([this] { Garlic_True(); })});
}

void SzechunChilliChicken::PaprikaAway() {
    HandOff(hand);
    // A missing paprika sprite counts as tag 2, poured, so the recipe can still go on to the
    // spring onion.
    const int tag = noodlesFryPanChili ? noodlesFryPanChili->getTag() : 2;
    if (tag == 1) {
        if (szechunBigBolwOil) szechunBigBolwOil->setTag(1);
        stepIndex = kChilliNotPoured;
        if (noodlesFryPanChili) noodlesFryPanChili->setTag(2);
        HandMoveCall();
    } else if (tag == 2) {
        stepIndex = kPaprikaDone;
        // Tag 3 matches neither branch, so a repeated call can't send the bowl away again or bring
        // the spring onion twice.
        if (noodlesFryPanChili) noodlesFryPanChili->setTag(3);
        for (Sprite* s : {hotDogOilSpoon1, szechunBowlSoup1_C}) if (s) s->runAction(MoveTo::create(1, BowlPoint(1970, 300)));
        // The front of the bowl carries the follow-up: 1 s to leave, 1 s of pause, then the spring
        // onion.
        run(szechunBowlSoup2_C, {MoveTo::create(1, BowlPoint(1970, 300)), DelayTime::create(1),
                                 Call([this] { SpringOnion_True(); })});
    }
}

void SzechunChilliChicken::OnionBowlAway() {
    // kBusy has no stage and no hint, so nothing answers until Water_True sets its own step.
    stepIndex = kBusy;
    for (Sprite* s : {szechunBowlSoup2_F, szechunBowlSoup1_F}) {
        // RotateBy adds 30 degrees to whatever tilt the bowl has by now. The whole way out takes
        // 1.8 s.
        std::vector<Action*> seq{RotateBy::create(0.2f, 30), DelayTime::create(0.3f),
                                 MoveTo::create(0.5f, BowlPoint(970, 300)), DelayTime::create(0.3f),
                                 MoveTo::create(0.5f, BowlPoint(1970, 300)), Hide::create()};
        // Just one half of the bowl carries the next step, otherwise Water_True would run twice.
        // The sprite is hidden by then, but its actions still run, and the water is called 2.3 s
        // after the start.
        if (s == szechunBowlSoup1_F) seq.insert(seq.end(), {DelayTime::create(0.5f), Call([this] { Water_True(); })});
        run(s, seq);
    }
}

void SzechunChilliChicken::InstructionCall() {
    if (stepIndex != kEating) return;
    if (taskLabel) taskLabel->setString("Tap to Eat...");
    // The dimmer stays 5 s and the pop-up 4.4 s (0.7 opening, 3 open, 0.7 closing), so the dimmer
    // outlasts it. The two times have to be changed together.
    run(bgCompleteQuestion, {Show::create(), DelayTime::create(5), Hide::create()});
    run(alertTask, {TouchOff(), Sound("pop_up_open.mp3"), Show::create(), ScaleTo::create(0.7f, scaleMin),
                    DelayTime::create(3), Sound("pop_up_close.mp3"), ScaleTo::create(0.7f, 0), TouchOn(),
                    Call([this] { CaptureState(); })});
}

void SzechunChilliChicken::HandMoveCall() { ShowHint(stepIndex); }

void SzechunChilliChicken::ShowHint(int step) {
    struct Loop { Vec2 from, to; float t; };
    // Left unset on purpose of the switch below: a case must fill in both points and the time, or
    // return, before HandLoop reads them.
    Loop l;
    auto bowl = [this](float x, float y) { return BowlPoint(x, y); };
    switch (step) {
        case kStoveKnob: l = {bowl(520, 170), bowl(460, 170), 0.6f}; break;
        case kCloseUpKnob: l = {bowl(450, 300), bowl(390, 300), 0.6f}; break;
        case kOil: case kMeatSpoon: case kGarlic: case kSoySauce: case kChilliSauce: case kSalt:
        case kPaprikaSpoon: case kSpringOnion: case kOnion:
            l = {bowl(980, 220), bowl(610, 475), 1.2f}; break;
        // The cup stands at a layout point: the hand starts there too, on the cup on
        // every window, and points at the pan as the other ingredients' hand does.
        case kWater: l = {PlainPoint(980, 220), bowl(610, 475), 1.2f}; break;
        case kSpatula: l = {bowl(930, 235), bowl(580, 430), 1.1f}; break;
        case kLadle1: case kLadle2: case kLadle3: case kMeat: case kMeatTipped:
            l = {bowl(980, 206), bowl(585, 357), 1.1f}; break;
        // The scoop's path run backwards, from the pan out to the dish.
        case kLadle1Pour: case kLadle2Pour: case kLadle3Pour: l = {bowl(585, 357), bowl(980, 206), 1.1f}; break;
        // Just under the page-before button's middle, along the row it stands in:
        // on phones the row is lower in the design, and the tablets' 668 would
        // leave the hand below the button, mostly out of the window.
        case kServing: {
            // Keeps the hand 14 below the row: 682 gives 668 on tablets and 557 gives 543 on
            // phones.
            const float y = servingRowY + (668 - kTabletServingRowY);
            l = {bowl(350, y), bowl(290, y), 0.6f};
            break;
        }
        // A step without a loop returns before HandLoop, so the hand is left as it was rather than
        // hidden. Callers that want it gone call HandOff.
        default: return;
    }
    HandLoop(hand, l.from, l.to, l.t);
}

// --- meat and seasoning

void SzechunChilliChicken::bringIn(std::initializer_list<Sprite*> sprites, int step, float wait) {
    // The step changes as the slide starts, not when it ends; a step of 0 keeps the current one.
    if (step != 0) stepIndex = step;
    const Vec2 stand = BowlPoint(kStandAt.x, kStandAt.y);
    // all.back() below would be undefined on an empty list.
    if (sprites.size() == 0) return;
    const std::vector<Sprite*> all(sprites);
    for (size_t i = 0; i + 1 < all.size(); ++i) RunSlide(all[i], {MoveTo::create(kIngredientIn, stand)});
    // The last sprite in the list carries what follows for the whole group: hint, then touches.
    // The others just slide beside it in the same time.
    ArriveThen(all.back(), {MoveTo::create(kIngredientIn, stand)},
               {DelayTime::create(wait), Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

void SzechunChilliChicken::sendAway(std::initializer_list<Sprite*> sprites, std::function<void()> next) {
    std::vector<Sprite*> list(sprites);
    for (size_t i = 0; i < list.size(); ++i) {
        // Each piece is turned upright and brought back to the standing point first, wherever it
        // was dropped, so the halves of a bowl leave together.
        std::vector<Action*> seq{RotateTo::create(0.2f, 0), MoveTo::create(0.4f, BowlPoint(kStandAt.x, kStandAt.y)),
                                 DelayTime::create(0.2f), MoveTo::create(0.4f, BowlPoint(kWaitingAt.x, kWaitingAt.y))};
        // The last piece alone calls next, 2.2 s after the start (1.2 s of movement and 1 s of
        // pause). With an empty list next would not be called.
        if (i + 1 == list.size()) seq.insert(seq.end(), {DelayTime::create(1), Call(next)});
        run(list[i], seq);
    }
}

void SzechunChilliChicken::MeatFry_True() {
    stepIndex = kMeat;
    RunSlide(szechunDeish, {MoveTo::create(1, BowlPoint(950, 250))});
    // Same goal and time as the plate above, which keeps the meat lying on it during the slide.
    ArriveThen(szechunPanMix1, {MoveTo::create(1, BowlPoint(950, 250))},
               {Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

void SzechunChilliChicken::MeatChamcho_True() {
    // The step isn't set here: PlateAway has already made it kMeatSpoon, and the hint below
    // depends on that.
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
    ArriveThen(useTool1_C, {DelayTime::create(0), MoveTo::create(1, BowlPoint(950, 225))},
               {Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

// The ingredients form a chain: each one's reset sends it away and names the next to come, from
// garlic through soy sauce, chilli sauce, salt and paprika to spring onion and onion. PaprikaAway
// is the link that replaces a reset for the paprika.
void SzechunChilliChicken::Garlic_True() { bringIn({szechunBowlSoup1_E, szechunBowlSoup2_E}, kGarlic, kArrivalWait); }
void SzechunChilliChicken::SoyaSouce_True() { bringIn({szechunBowlSoup1, szechunBowlSoup2}, kSoySauce, kArrivalWait); }
void SzechunChilliChicken::ChilliSouce_True() { bringIn({szechunBowlSoup1_B, szechunBowlSoup2_B}, kChilliSauce, kArrivalWait); }
void SzechunChilliChicken::MeatSalt_True() { bringIn({salt_B}, kSalt, kArrivalWait); }
void SzechunChilliChicken::ChilliPowder_True() {
    bringIn({szechunBowlSoup1_C, szechunBowlSoup2_C, hotDogOilSpoon1}, kPaprikaSpoon, kArrivalWait);
}
void SzechunChilliChicken::SpringOnion_True() { bringIn({szechunBowlSoup1_D, szechunBowlSoup2_D}, kSpringOnion, kArrivalWait); }

void SzechunChilliChicken::Water_True() {
    stepIndex = kWater;
    // PlainPoint, not BowlPoint, for both halves of the cup; the kWater hint starts from a plain
    // point too, so the two must change together.
    RunSlide(cup20, {DelayTime::create(0.5f), MoveTo::create(1, PlainPoint(930, 255))});
    ArriveThen(cup21, {DelayTime::create(0.5f), MoveTo::create(1, PlainPoint(930, 255))},
               {Call([this] { HandMoveCall(); }), TouchOn()}, recipe::kSlideTag);
}

void SzechunChilliChicken::Garlic_Bowl_Reset() {
    sendAway({szechunBowlSoup1_E, szechunBowlSoup2_E}, [this] { SoyaSouce_True(); });
}
void SzechunChilliChicken::SoyaSouce_Reset() {
    HandOff(soyaSauce1);
    sendAway({szechunBowlSoup1, szechunBowlSoup2}, [this] { ChilliSouce_True(); });
}
void SzechunChilliChicken::ChilliSouce_Reset() {
    HandOff(sauce1);
    sendAway({szechunBowlSoup1_B, szechunBowlSoup2_B}, [this] { MeatSalt_True(); });
}
void SzechunChilliChicken::MeatSalt_Reset() { sendAway({salt_B}, [this] { ChilliPowder_True(); }); }
void SzechunChilliChicken::SpringOnion_Reset() {
    sendAway({szechunBowlSoup1_D, szechunBowlSoup2_D}, [this] { Onion_Tool_True(); });
}

void SzechunChilliChicken::OnionMove_2() {
    if (szechunPanMix1) szechunPanMix1->runAction(RotateBy::create(1.5f, 360));
}

// --- pan, onion and masala

void SzechunChilliChicken::Show_Pan() {
    stepIndex = kOil;
    if (springPan2) {
        springPan2->setTexture("Spring_Pan_2.png");
        springPan2->runAction(MoveTo::create(1, BowlPoint(564, 359)));
    }
    if (hotdogBread1) hotdogBread1->setPosition(BowlPoint(567, 550));
    if (!oil_B) return;
    oil_B->setPosition(BowlPoint(kToolAwayX, 278));
    // The bottle waits 1 s before it moves, the time the pan needs to reach the stove.
    ArriveThen(oil_B, {DelayTime::create(1), MoveTo::create(1, BowlPoint(987, 278))},
               {Call([this] { HandMoveCall(); })}, recipe::kSlideTag);
}

void SzechunChilliChicken::ShowPanOil(float) {
    run(oil_B, {Sound("add_water.mp3")});
    if (szechunBigBolwOil) szechunBigBolwOil->runAction(ScaleTo::create(4, scaleMin));
    if (burgerOilAni01) {
        // An earlier loop is stopped first, so a second call can't stack two endless animations on
        // the stream.
        burgerOilAni01->stopAllActions();
        burgerOilAni01->setVisible(true);
        burgerOilAni01->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), Frames({"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"}, 0.2f)})));
    }
    run(oil_B, {Sound("add_water.mp3"), DelayTime::create(1), Sound("add_water.mp3"), DelayTime::create(1),
                Sound("add_water.mp3")});
    // Just after the oil's 4 s of growing, so the pool reaches full size before the stream is
    // taken away.
    scheduleOnce([this](float dt) { HideOilBotto(dt); }, 4.1f, "HideOilBotto");
}

void SzechunChilliChicken::HideOilBotto(float) {
    HandOff(burgerOilAni01);
    run(szechunBigBolwOil, {DelayTime::create(0), Call([this] {
                                CallPartical(szechunBigBolwOil->getPosition(), "explosion_0.plist");
                            }),
                            Call([this] { RandomSound(); })});
    // Upright, back to its standing place, then out; the meat is called at the end, 1.8 s after
    // the start.
    run(oil_B, {DelayTime::create(0.3f), RotateTo::create(0.3f, 0), MoveTo::create(0.3f, BowlPoint(987, 278)),
                DelayTime::create(0.3f), MoveTo::create(0.3f, BowlPoint(kToolAwayX, 278)), DelayTime::create(0.3f),
                Call([this] { MeatFry_True(); })});
}

void SzechunChilliChicken::Onion_Tool_True() {
    stepIndex = kOnion;
    for (Sprite* s : {szechunBowlSoup1_F, szechunBowlSoup2_F}) {
        if (!s) continue;
        // Placed off stage first, so both halves start from one point and stay together for the 1
        // s wait and the 1.5 s slide.
        s->setPosition(BowlPoint(1970, 300));
        std::vector<Action*> seq{DelayTime::create(1), MoveTo::create(1.5f, BowlPoint(970, 300))};
        if (s == szechunBowlSoup2_F) seq.insert(seq.end(), {Call([this] { HandMoveCall(); }), TouchOn()});
        RunSlide(s, seq);
    }
}

void SzechunChilliChicken::Show_Chamcho_2() {
    stepIndex = kSpatula;
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
    ArriveThen(useTool1_C, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(950, 225))},
               {Call([this] { HandMoveCall(); })}, recipe::kSlideTag);
}

void SzechunChilliChicken::ChamchoReset_2() {
    // Lets the reset through once: the flag is cleared below, so further calls from the stirring
    // end here and the spoon and the masala bowl are not sent twice.
    if (masalaMixPending != 1) return;
    stepIndex = kBusy;
    masalaMixPending = 0;
    for (Sprite* s : stirredSprites()) {
        if (!s) continue;
        // What the stir was turning is made clear and stopped, but not hidden: these sprites stay
        // visible with opacity 0.
        s->setOpacity(0);
        s->stopAllActions();
    }
    if (useTool1_C) useTool1_C->setTexture("Use_tool1.png");
    if (dummy11_B) dummy11_B->setTag(kSpinRest);
    if (szechunBigBolwOil) {
        szechunBigBolwOil->stopAllActions();
        szechunBigBolwOil->setScale(scaleMin);
        szechunBigBolwOil->setRotation(0);
    }
    HoldTool(nullptr);  // the spoon leaves the finger
    if (useTool1_C) {
        // Old actions have to be stopped before the new move is started, or the stop would end
        // that move as well.
        useTool1_C->stopAllActions();
        run(useTool1_C, {MoveTo::create(1, BowlPoint(kToolAwayX, 314)), Call([this] { Masal_Cmplt(); })});
    } else {
        // Without the spoon there is no slide to wait for, so the ladling starts at once instead
        // of never.
        Masal_Cmplt();
    }
}

void SzechunChilliChicken::Masal_Cmplt() {
    stepIndex = kLadle1;
    if (dummyChamcho) dummyChamcho->setPosition(BowlPoint(550, 390));
    RunSlide(useTool1_B, {MoveTo::create(1, BowlPoint(1000, 360))});
    // The masala moves with its bowl, to the same point in the same time; the bowl's arrival
    // brings the first scoop's hint.
    if (szechunPanMix6) szechunPanMix6->runAction(MoveTo::create(1, BowlPoint(990, 260)));
    ArriveThen(cmpltMasalBowl, {MoveTo::create(1, BowlPoint(990, 260))}, {Call([this] { HandMoveCall(); })});
}

void SzechunChilliChicken::Masalo_Put_on_Dish(float) {
    if (szMasaloOnChmcho) szMasaloOnChmcho->runAction(ScaleTo::create(0.5f, 0));
    // The heap on the dish grows with the spoonfuls: 0.5, then 0.7, then 0.8 of scaleMin.
    if (szechunPanMix6) szechunPanMix6->runAction(ScaleTo::create(0.5f, 0.5f * scaleMin));
    // 0.6 s leaves the two 0.5 s scalings time to finish before the ladle turns back.
    scheduleOnce([this](float dt) { Reset_M_Chmcho(dt); }, 0.6f, "Reset_M_Chmcho");
}
void SzechunChilliChicken::Masalo_Put_on_Dish_2(float) {
    if (szMasaloOnChmcho) szMasaloOnChmcho->runAction(ScaleTo::create(0.5f, 0));
    if (szechunPanMix6) szechunPanMix6->runAction(ScaleTo::create(0.5f, 0.7f * scaleMin));
    scheduleOnce([this](float dt) { Reset_M_Chmcho_2(dt); }, 0.6f, "Reset_M_Chmcho_2");
}
void SzechunChilliChicken::Masalo_Put_on_Dish_3(float) {
    if (szMasaloOnChmcho) szMasaloOnChmcho->runAction(ScaleTo::create(0.5f, 0));
    if (szechunPanMix6) szechunPanMix6->runAction(ScaleTo::create(0.5f, 0.8f * scaleMin));
    scheduleOnce([this](float dt) { Reset_M_Chmcho_3(dt); }, 0.6f, "Reset_M_Chmcho_3");
}

void SzechunChilliChicken::Reset_M_Chmcho(float) { UprightLadle(kLadle2); }
void SzechunChilliChicken::Reset_M_Chmcho_2(float) { UprightLadle(kLadle3); }

void SzechunChilliChicken::UprightLadle(Step scoop) {
    // Set before the ladle is upright, so the next scoop already counts while it is still turning.
    stepIndex = scoop;
    // The ladle may be taken while it turns: the scoop's hint still comes. Taken
    // and scooped by then, the next step's hint comes at its own time.
    ArriveThen(useTool1_B, {RotateTo::create(0.5f, 0)}, {DelayTime::create(1), Call([this, scoop] {
                                                            if (stepIndex == scoop) HandMoveCall();
                                                        })});
}
void SzechunChilliChicken::Reset_M_Chmcho_3(float) {
    stepIndex = kCleared;
    HandOff(hand);
    // The clearing is staggered from here: the ladle is gone at 2.5 s, the masala and its bowl
    // leave from 2 s to 3.5 s, and the smoke, stove and pan from 2.5 s to 4 s.
    run(useTool1_B, {RotateTo::create(0.5f, 0), DelayTime::create(1), MoveTo::create(1, BowlPoint(kToolAwayX, 360))});
    for (Sprite* s : {szechunPanMix6, cmpltMasalBowl})
        run(s, {DelayTime::create(2), MoveTo::create(1.5f, BowlPoint(2000, 260))});
    run(panSmoke, {DelayTime::create(2.5f), MoveTo::create(1.5f, BowlPoint(-1000, 320))});
    run(springStove, {DelayTime::create(2.5f), MoveTo::create(1.5f, BowlPoint(-1000, 355))});
    // The pan's sequence also raises the second cover, at 4 s, when the others have finished. If
    // these times change, it must stay the last to end.
    run(springPan2, {DelayTime::create(2.5f), MoveTo::create(1.5f, BowlPoint(-1000, 379)), Call([this] { Ads_LoadingCall(); })});
}
