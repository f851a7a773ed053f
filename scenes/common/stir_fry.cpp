/*
 * Drives the cooking and eating steps through sprites that the calling scene hands in, so it keeps
 * almost no state of its own. The shared thread is stepIndex: the tap handlers act only at their
 * own step, and moving it on closes that step to a second tap. Longer moves are action sequences
 * started side by side on several nodes; they meet only because their delays add up to the same
 * moment, so changing one duration means recounting the others. Several steps switch touch off and
 * rely on a TouchOn inside a sequence, or on the caller's tail, to bring it back. What follows a
 * step comes in as a callback or tail.
 */
#include "scenes/common/stir_fry.h"

#include <string>

#include "scenes/common/node_steps.h"
#include "shell/interface_jni.h"

namespace recipe::stir_fry {

using namespace wok;

namespace {
// Entry 0 belongs to piece 11 and entry 9 to piece 20, in the oil layer's own space.
const Vec2 kCabbageSpread[10] = {{170, 260}, {240, 200}, {260, 80}, {170, 5},   {60, 40},
                                 {20, 100},  {25, 200},  {70, 250}, {170, 150}, {170, 100}};
// Entry 0 belongs to piece 6, entry 4 to piece 10.
const Vec2 kCapsicumSpread[5] = {{160, 140}, {100, 140}, {230, 100}, {210, 190}, {100, 240}};
// Entry 0 belongs to piece 11, entry 3 to piece 14.
const Vec2 kOnionSpread[4] = {{170, 240}, {80, 220}, {40, 120}, {250, 120}};
// Indexed by piece number directly, so the unused entry 0 is null and 15 entries serve 14 pieces.
const char* const kOnionPictures[15] = {
    nullptr,
    "HotDog_onion_fry1.png", "Onion_2.png", "Onion_3.png", "HotDog_onion_fry1.png", "Onion_5.png",
    "HotDog_onion_fry1.png", "HotDog_onion_fry1.png", "HotDog_onion_fry1.png", "HotDog_onion_fry1.png",
    "Onion_7.png", "HotDog_onion_fry1.png", "Onion_5.png", "Onion_2.png", "Onion_4.png",
};
}  // namespace

// Pieces are stored under their own numbers, counted from 1, so slot 0 of the span is never
// written and the span needs one slot more than the highest number.
void BuildPanPieces(RecipeScene& scene, Node* oilLayer, Pieces kind, std::span<Sprite*> pieces) {
    if (!oilLayer) return;
    auto piece = [&](int n, const std::string& file, Vec2 at, float scale) {
        Sprite* s = scene.AddSprite(file, at, scale, 10, oilLayer);
        if (s) s->setVisible(false);
        // A piece past the end of the span is still created under the oil layer; it is just not
        // recorded.
        if (size_t(n) < pieces.size()) pieces[size_t(n)] = s;
        return s;
    };
    switch (kind) {
        case Pieces::Cabbage:
            // Pictures 1 to 5 in turn, but 30 and 40 take the fourth; 11 to 20 lie spread in the pan.
            for (int n = 1; n <= 40; ++n) {
                // Piece 12 gives 11 % 5 + 1 = 2 and piece 35 gives 5; 30 and 40 would also come to
                // 5 without the exception.
                const int pic = (n == 30 || n == 40) ? 4 : ((n - 1) % 5) + 1;
                const Vec2 at = (n >= 11 && n <= 20) ? kCabbageSpread[n - 11] : kPieceDrop;
                // Piece 1 starts at scale 0, so making it visible is not enough for it to be seen:
                // its scale has to be raised too.
                piece(n, "Veriv_cabbage" + std::to_string(pic) + ".png", at, n == 1 ? 0.0f : 1.2f);
            }
            break;
        case Pieces::Capsicum:
            for (int n = 1; n <= 10; ++n)
                piece(n, "Veriv_capsicum" + std::to_string(((n - 1) % 5) + 1) + ".png",
                      n <= 5 ? kPieceDrop : kCapsicumSpread[n - 6], 1);
            break;
        case Pieces::Onion:
            for (int n = 1; n <= 14; ++n)
                if (Sprite* s = piece(n, kOnionPictures[n], n <= 10 ? kPieceDrop : kOnionSpread[n - 11], 1); s && n == 1)
                    s->setTag(1);
            break;
    }
}

// The tail goes with the last entry of the list, whatever its wait, so that entry should also land
// last if the tail is to follow them all. With no drops the tail is never handed on.
void DropPieces(std::span<Sprite* const> pieces, std::span<const PieceDrop> drops, int firstStill, int lastStill,
                std::vector<Action*> tail) {
    // A negative number turns into a huge size_t and fails the same bounds test, so it gives null
    // as well.
    auto at = [&](int n) -> Sprite* { return size_t(n) < pieces.size() ? pieces[size_t(n)] : nullptr; };
    for (size_t i = 0; i < drops.size(); ++i)
        pan::PieceJump(at(drops[i].n), drops[i].wait, drops[i].to, i == 0,
                       i + 1 == drops.size() ? tail : std::vector<Action*>{});
    // A firstStill greater than lastStill means that no piece simply appears.
    for (int n = firstStill; n <= lastStill; ++n)
        steps::run(at(n), {DelayTime::create(1.2f), Show::create()});
}

}  // namespace recipe::stir_fry

namespace recipe {

using namespace wok;
using namespace stir_fry;
using steps::run;

// --- set-up

Label* StirFryScene::MakePopupLabel(Sprite* panel) {
    Label* label = Label::createWithTTF("Add Ingredient into Pam and Mix it..", "ARLRDBD_0.TTF", 35, Size(0, 0),
                                        TextHAlign::Center);
    if (label && panel) {
        label->setColor(Color3B::WHITE);
        label->setPosition(229, 146);
        panel->addChild(label, 22);
    }
    return label;
}

void StirFryScene::PlaceBites(std::span<Sprite*> spots, std::span<const Spot> table, int from, int to, float scale) {
    // The same index reads the table and fills the spots, so entry 0 of both stays unused when
    // `from` is 1.
    for (int n = from; n <= to && size_t(n) < spots.size() && size_t(n) < table.size(); ++n) {
        const Spot& r = table[n];
        spots[size_t(n)] = AddBiteZone(layout::PlaceOf(*this, r.at, r.x, r.y), scale * scaleMin, r.z);
    }
}

void StirFryScene::CaptureServed(Sprite* background, Sprite* dish, Sprite* served, Sprite* leftStick,
                                 Sprite* rightStick) {
    // Nothing is drawn yet: the two callbacks are kept for later and hold plain pointers, so these
    // sprites must live as long as the callbacks may run.
    captureBody = [this, background, dish, served, leftStick, rightStick] {
        if (served) served->setVisible(true);
        // The raised order stays after the capture; captureAfter hides only the served picture.
        for (Sprite* c : {leftStick, rightStick})
            if (c) c->setLocalZOrder(500);
        CaptureDraw({background, dish, served});
    };
    // The live dish hides under the picture that is eaten.
    captureAfter = [served] {
        if (served) served->setVisible(false);
    };
}

// --- the two loading covers

void StirFryScene::CoverCall(const Covers& c, std::function<void()> again, const std::function<void()>& showStove,
                             std::function<void()> eatPopup) {
    // Each cover passes through here twice: with isLoadingShown at 0 it goes up and is given
    // `again`, and on the later call, with the flag set, it comes down.
    if (stepIndex == kSecondCover) {
        if (isLoadingShown != 0) {
            LoadingCoverDown(c.background, c.title);
            return;
        }
        LoadingCoverUp(c.background, c.title, std::move(again));
        // The wait is counted from the cover going up, not from its coming down, and runs on the
        // scene itself.
        run(this, {DelayTime::create(kEatPopupAfterCover), Call(std::move(eatPopup))});
        return;
    }
    if (isLoadingShown != 0) {
        LoadingCoverDown(c.background, c.title);
        if (showStove) showStove();
        return;
    }
    LoadingCoverUp(c.background, c.title, std::move(again));
    InterfaceJNI::IntertialCall();
    // Stove and pan are separate nodes, so both get the same 0.5 s wait and 1 s move to start and
    // stop together.
    run(c.stove, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, kStoveY))});
    run(c.pan, {DelayTime::create(0.5f), MoveTo::create(1, BowlPoint(kParkFarLeftX, kPanY))});
}

// --- the stove

bool StirFryScene::TapStoveKnobs(const Knobs& k, Vec2 inStove, const std::function<void()>& closeUp,
                                 const std::function<void()>& hint) {
    if (stepIndex == kStoveKnob && steps::hit(k.knob, inStove)) {
        CallSound("next.mp3");
        // Set before the callbacks, so that they already see the new step.
        stepIndex = kCloseUpKnob;
        if (closeUp) closeUp();
        if (hint) hint();
        // Leaving here keeps one tap from also being tested against the big knob, since the step
        // now matches the next check.
        return true;
    }
    if (stepIndex == kCloseUpKnob && Hit(k.closeUpKnob)) {
        // The callback that opened the close-up is passed on to close it, so it has to work as a
        // toggle.
        pan::TurnKnobs(*this, {.litKnob = k.litKnob, .closeUpLitKnob = k.closeUpLitKnob, .hand = k.hand,
                               .busyStep = kBusy}, closeUp);
        return true;
    }
    return false;
}

void StirFryScene::BringPanAndOil(const pan::PanIn& panIn, Node* bottle, Vec2 from, Vec2 to, float delay,
                                  float seconds, std::function<void()> hint) {
    pan::BringPan(panIn);
    // Placed first, because MoveTo starts from wherever the node stands.
    steps::place(bottle, from);
    std::vector<Action*> slide;
    if (delay > 0) slide.push_back(DelayTime::create(delay));
    slide.push_back(MoveTo::create(seconds, to));
    ArriveThen(bottle, std::move(slide), {Call(std::move(hint))});
}

// Both halves make the same move so they stay together, but only the front one carries the hint,
// which would otherwise run twice.
void StirFryScene::BringBowl(Node* back, Node* front, Vec2 from, Vec2 to, float seconds, std::function<void()> hint) {
    for (Node* n : {back, front}) steps::place(n, from);
    run(back, {MoveTo::create(seconds, to)});
    ArriveThen(front, {MoveTo::create(seconds, to)}, {Call(std::move(hint))});
}

void StirFryScene::RestoreStoveSet(Node* stove, Node* flame, Node* pan, Node* oilLayer) {
    // The oil layer is built at scale 0 and the pieces are its children, so without its scale
    // restored the pan would look empty.
    pan::RestoreCookingSet({.stove = stove, .flame = flame, .pan = pan, .oilLayer = oilLayer,
                            .stoveAt = BowlPoint(kStoveX, kStoveY), .panAt = BowlPoint(kPanX, kPanY),
                            .oilScale = scaleMin});
}

// --- oil, salt, noodles, spoon

pan::OilPour StirFryScene::OilPourOf(Sprite* bottle, Sprite* stream, Node* oilLayer) const {
    // The stream hides at 4.1 s, just after the 4 s growth of the oil.
    return {.bottle = bottle, .stream = stream, .oilLayer = oilLayer, .oilScale = scaleMin, .growSeconds = 4,
            .streamFrames = {"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"},
            .frameDelay = 0.2f, .sound = kPour, .soundsInRow = 3, .soundGap = 1, .hideAfter = 4.1f};
}

void StirFryScene::TipOilBottle(Sprite* bottle, std::function<void()> pour) {
    // Leaves before touch is switched off, since the TouchOn that restores it runs on the bottle.
    if (!bottle) return;
    TouchEnable(false);
    bottle->runAction(RotateTo::create(0.5f, -80));
    const bool smallTablet = windowWidth == 1536 || windowWidth == 1024 || windowWidth == 768;
    bottle->setPosition(BowlPoint(690, smallTablet ? 460 : 480));
    run(bottle, {Show::create(), ScaleTo::create(0.35f, scaleMin), TouchOn()});
    // Timed by the scene, not by the bottle's actions, so stopping those does not cancel the pour.
    // Touch is back after 0.35 s, 0.15 s before the pour starts.
    scheduleOnce([pour = std::move(pour)](float) { if (pour) pour(); }, 0.5f, "ShowPanOil");
}

bool StirFryScene::TapSalt(Sprite* bowl) {
    if (stepIndex != kSalt || !Hit(bowl)) return false;
    CallSound(kToolPickUp);
    TakeTool(bowl);  // caught while it slides in: it stays with the finger
    stepIndex = kSaltDrag;
    return true;
}

void StirFryScene::ShakeSalt(Sprite* bowl, Sprite* panSalt, Node* probe, float flourX, std::function<void()> then) {
    if (probe) probe->setPosition(BowlPoint(kProbeFar.x, kProbeFar.y));
    TouchEnable(false);
    stepIndex = kSaltShaken;
    if (!bowl) return;
    bowl->setPosition(BowlPoint(677, 519));
    // Runs 0.1 + 3 + 0.1 + 0.8 + 0.2 + 0.8 = 5 s before touch returns and `then` is called. The
    // burst and the sounds run beside it on the same bowl, so stopping the bowl's actions would
    // also lose the TouchOn.
    run(bowl, {RotateTo::create(0.1f, -100), DelayTime::create(3), RotateTo::create(0.1f, 0),
               MoveTo::create(0.8f, BowlPoint(930, 355)), DelayTime::create(0.2f),
               MoveTo::create(0.8f, BowlPoint(kParkFarX, 355)), TouchOn(), Call(std::move(then)), Hide::create()});
    run(bowl, {DelayTime::create(0.15f), Call([this, flourX] { CallPartical(BowlPoint(flourX, 495), "flour.plist"); })});
    run(bowl, {DelayTime::create(0.15f), Sound("add_powder.mp3"), DelayTime::create(1.2f), Sound("add_powder.mp3")});
    // Growth ends at 3.15 s, about when the bowl begins to turn back at 3.1 s.
    run(panSalt, {DelayTime::create(0.15f), Show::create(), ScaleTo::create(3, 0.85f * scaleMin),
                  Call([this] { RandomSound(); }), Call([this] { CallPartical(BowlPoint(555, 390), kBurstPlist); })});
}

void StirFryScene::TipNoodlesDish(Sprite* dish, Sprite* noodles, Sprite* panNoodles, std::vector<Action*> tail) {
    // Touch is not switched on again here; that is left to the caller, for instance through
    // `tail`.
    stepIndex = kNoodlesTipped;
    TouchEnable(false);
    if (!dish) return;
    dish->setPosition(BowlPoint(352, 525));
    dish->setRotation(30);
    // The slide takes 0.35 + 0.35 + 0.25 = 0.95 s; the 0.95 s delays below make the pan's noodles
    // appear and the dish turn level just as these hide.
    run(noodles, {MoveTo::create(0.35f, {337, 91}), MoveTo::create(0.35f, {411, 48}), RotateBy::create(0.25f, -30),
                  Hide::create(), Sound("button.mp3")});
    run(panNoodles, {DelayTime::create(0.95f), ScaleTo::create(0.001f, 0.7f), Show::create()});
    std::vector<Action*> seq{DelayTime::create(0.95f), RotateBy::create(0.01f, -30),
                             MoveTo::create(1.1f, BowlPoint(kParkLeftX, 505))};
    // The tail begins after 0.95 + 0.01 + 1.1 = 2.06 s, once the dish has left.
    seq.insert(seq.end(), tail.begin(), tail.end());
    run(dish, std::move(seq));
}

void StirFryScene::PourFromSpoon(Sprite* spoon, Sprite* spoonFill, std::initializer_list<float> fillSeconds,
                                 Sprite* sauceBottle, Sprite* panVinegar, std::function<void()> then) {
    if (spoon) spoon->setPosition(BowlPoint(817, 571));
    if (sauceBottle) {
        // The frame loop below never ends by itself, and at 2.5 s the stream is only hidden; this
        // stops the loop of an earlier pour before a new one starts.
        sauceBottle->stopAllActions();
        sauceBottle->setTexture("Venegar_sauce1.png");
        sauceBottle->runAction(
            RepeatForever::create(Frames({"Venegar_sauce1.png", "Venegar_sauce2.png", "Venegar_sauce3.png"}, 0.2f)));
        run(sauceBottle, {DelayTime::create(0), Show::create(), Sound(kPour)});
        run(sauceBottle, {DelayTime::create(2.5f), Hide::create()});
    }
    // The shrinks all start at once, not one after another.
    if (spoonFill)
        for (float t : fillSeconds) spoonFill->runAction(ScaleTo::create(t, 0));
    // Touch and `then` wait for the 3 s growth, which ends 0.5 s after the stream is hidden.
    run(panVinegar, {ScaleTo::create(3, 0.6f * scaleMin), TouchOn(), Call(std::move(then))});
}

// --- stirring's end and serving

void StirFryScene::RestSpatula(Sprite* spatula, Node* toggle, Node* oilLayer, std::initializer_list<Sprite*> sauces,
                               float seconds, std::function<void()> then) {
    for (Sprite* s : sauces) {
        if (!s) continue;
        s->setOpacity(0);
        // A fade still running would otherwise bring the opacity back.
        s->stopAllActions();
    }
    if (spatula) spatula->setTexture("Use_tool1.png");
    if (toggle) toggle->setTag(3);
    if (oilLayer) {
        // Stopped before the reset, or a running stir could overwrite the scale and rotation.
        oilLayer->stopAllActions();
        oilLayer->setScale(scaleMin);
        oilLayer->setRotation(0);
    }
    if (!spatula) return;
    // Must come before the new move, which it would cancel too.
    spatula->stopAllActions();
    run(spatula, {MoveTo::create(seconds, BowlPoint(kParkX, 314)), Call(std::move(then))});
}

void StirFryScene::Serve(const Serving& s, Weak<ParticleSystem>& smoke, const std::function<void()>& cover) {
    // Arrives at 1.1 + 1.1 = 2.2 s, the moment the two delays below swap the loose food for the
    // served picture.
    run(s.dish, {DelayTime::create(1.1f), MoveTo::create(1.1f, BowlPoint(568, 320))});
    run(s.dishFood, {DelayTime::create(2.2f), Hide::create(), FadeOut::create(0.001f), ScaleTo::create(0.001f, 0)});
    run(s.served, {DelayTime::create(2.2f), Show::create()});
    for (Sprite* c : {s.leftStick, s.rightStick})
        if (c) c->setVisible(true);
    // Set before `cover` is called, because CoverCall picks its branch by this step; otherwise the
    // first cover's branch would run, interstitial included.
    stepIndex = kSecondCover;
    if (cover) cover();
    if (smoke) pan::SendAway(smoke, 0.5f, 1, BowlPoint(kParkFarLeftX, 320), true, {});  // leaves, and is removed
    run(s.stove, {DelayTime::create(0.3f), MoveTo::create(1.1f, BowlPoint(s.stoveToX, kStoveY))});
    if (s.pan) s.pan->runAction(MoveTo::create(1, BowlPoint(kParkLeftX, kPanY)));
    if (s.oilLayer) s.oilLayer->runAction(MoveTo::create(1, BowlPoint(kParkLeftX, kPanOilY)));
}

// --- eating

bool StirFryScene::TapChopsticks(Sprite* left, Sprite* right) {
    // Only the right stick is tested; the left may be null.
    if (!HitShown(right)) return false;
    if (left) left->setRotation(-10);
    right->setRotation(10);
    TouchEnable(false);
    run(right, {RotateTo::create(0.3f, -15), RotateTo::create(0.3f, 15)});
    // The swing lasts 0.6 s either way; without a left stick the scene waits that long itself, so
    // touch still returns.
    if (left)
        run(left, {RotateTo::create(0.3f, 15), RotateTo::create(0.3f, -15), TouchOn()});
    else
        run(this, {DelayTime::create(0.6f), TouchOn()});
    return true;
}

bool StirFryScene::BiteDish(std::span<Sprite* const> spots, Node* eatAgain) {
    // Zone 8 and those above 10 are not in kRequiredBites, so the dish can be finished with them
    // still whole.
    return TakeBite(spots, kRequiredBites, kEaten, eatAgain, BowlPoint(kEatAgainAt.x, kEatAgainAt.y));
}

void StirFryScene::EatAgain(Sprite* button, std::span<Sprite* const> spots) {
    // PlainPoint matches the place where the button was first built, whereas its drop over the
    // dish uses BowlPoint.
    ServeAgain(kEating, button, PlainPoint(kEatAgainPark.x, kEatAgainPark.y), spots);
}

}  // namespace recipe
