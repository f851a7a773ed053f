// The operations every recipe scene shares: mappings, sound and praise,
// particle bursts, the settings drop-down and its taps, the captured dish and
// its bites, the stars, the loading cover, the instruction pop-up and the
// tutorial hand loops.
#include "scenes/common/recipe_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "scenes/common/node_steps.h"
#include "shell/interface_jni.h"
#include "shell/scene_manager.h"
#include "shell/sound_toggle.h"

namespace recipe {

using namespace wok;
using steps::forever;
using steps::hit;
using steps::run;

namespace {

constexpr float kMenuMove = 0.3f;      // one slot of the drop-down
constexpr float kPressTime = 0.15f;    // each half of a button press
constexpr float kPressScale = 0.85f;
constexpr int kMenuMoveTag = 0x6d656e75;  // the drop-down's moves, so a new toggle replaces them
constexpr float kStarGrow = 0.7f;
constexpr float kStarWaveGap = 1.0f;
// The dimmer's time is fixed while the panel's stay comes from the style; the two match when
// popupStaySeconds is 3.0, as 0.7 + 3.0 + 0.7 = 4.4.
constexpr float kPopupOpen = 0.7f, kPopupDimFor = 4.4f;
constexpr float kTitleGrow = 1.0f, kTitlePulse = 0.7f;
constexpr size_t kBiteZones = 14;  // the zones a bite is tested against: [1] .. [14]
constexpr float kEatAgainWait = 0.5f, kEatAgainSlide = 1.2f;

// Played in this order by RandomSound; praiseIndex counts from 1, so clip 1 is element 0.
const char* const kPraise[13] = {
    "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3",   "excellent_01.mp3", "fantastic.mp3",
    "good_job_01.mp3", "nice.mp3",     "Awesome.mp3",    "perfect-04.mp3",   "Superb.mp3",
    "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
};

// Position in design points, and the seconds a star waits before it starts to grow.
struct Star { float x, y, delay; };
const Star kStarWave1[5] = {{30, 875, 0}, {274, 1117, 0}, {503, 530, 0.3f}, {296, 282, 0.2f}, {50, 620, 0.5f}};
const Star kStarWave2[5] = {{603, 661, 0.2f}, {228, 60, 0.8f}, {600, 870, 0.4f}, {570, 150, 0.7f}, {987, 128, 0.5f}};

// A null picture name becomes an empty string, since building a std::string from null is
// undefined.
std::string str(const char* s) { return s ? s : ""; }

// Exact float comparison: a window size counts as listed only when it equals the entry to the last
// bit.
bool contains(const std::vector<float>& v, float x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

// --- set-up

bool RecipeScene::initRecipe(const RecipeStyle& style) {
    // Nothing else is set up when the layer fails, so a caller must stop on false.
    if (!initLayer()) return false;
    style_ = style;
    const uint32_t r = random32();
    stepIndex = 0;
    offscreenShiftX = kOffscreenShift;
    // Picks the first praise clip. Mod13 covers 1 to 13: r = 26 gives 0, which becomes 13. The
    // other seed covers 1 to 11, so clips 12 and 13 are not first but are still reached as
    // RandomSound steps on.
    if (style_.praiseSeed == RecipeStyle::PraiseSeed::Mod13) {
        praiseIndex = int(r % 13u);
        if (praiseIndex == 0) praiseIndex = 13;
    } else {
        praiseIndex = 1 + int(r % 11u);
    }
    // After each frame's actions and call-backs, before drawing.
    schedule([this](float) { CheckHold(); }, 0, "recipe.checkHold");
    return true;
}

bool RecipeScene::SoundOnSetting() { return sound_toggle::StoredOn(); }

void RecipeScene::CreateMenu(const char* settings, const char* back, const char* musicOn,
                             const char* musicOff, const char* like, const char* share) {
    musicOnPicture_ = str(musicOn);
    musicOffPicture_ = str(musicOff);
    // All five buttons start at this one place. Settings has the higher z (1001 against 1000) and
    // so covers the other four until MenuAnimation spreads them.
    const Vec2 home = PlainPoint(float(menuX), float(menuY));
    settingsButton = AddSprite(str(settings), home, scaleMin, 1001);
    backButton = AddSprite(str(back), home, scaleMin, 1000);
    // The picture says what the stored setting says, so the first tap does what it shows.
    musicButton = AddSprite(SoundOnSetting() ? musicOnPicture_ : musicOffPicture_, home, scaleMin, 1000);
    likeButton = AddSprite(str(like), home, scaleMin, 1000);
    shareButton = AddSprite(str(share), home, scaleMin, 1000);
    isMenuOpen = 0;
}

void RecipeScene::CreateEating(const char* brush, float brushScale, int brushZ) {
    eatBrush = AddSprite(str(brush), Vec2(0, 0), brushScale * scaleMin, brushZ);
    // With this blend the brush adds nothing of its own and scales what is already there by one
    // minus its alpha: an opaque brush pixel leaves 0, one with alpha 0.25 leaves three quarters.
    if (eatBrush) eatBrush->setBlendFunc(BlendFunc{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    // At least one pixel each way, so a window without a size does not ask for an empty texture.
    captureTexture = RenderTexture::create(std::max(1, int(windowWidth)), std::max(1, int(windowHeight)));
    if (captureTexture) {
        captureTexture->setPosition(WindowCentre());
        addChild(captureTexture, 15);
        captureTexture->setVisible(false);
    }
}

Sprite* RecipeScene::AddSprite(const std::string& file, Vec2 pos, float scale, int z, Node* parent) {
    return AddSprite(file, pos, scale, scale, z, parent);
}

Sprite* RecipeScene::AddSprite(const std::string& file, Vec2 pos, float sx, float sy, int z, Node* parent) {
    Sprite* s = Sprite::create(file);
    // A picture that can't be loaded gives null and adds nothing to the scene, so callers check
    // the result before using it.
    if (!s) return nullptr;
    s->setPosition(pos);
    s->setScale(sx, sy);
    (parent ? parent : this)->addChild(s, z);
    return s;
}

// --- mappings

Vec2 RecipeScene::mapMin(const MinMapping& m, Vec2 p, float sX, float sMin, float winW, float winH) {
    // Points scale by the smaller factor, and the sideways shift grows with the spare width. With
    // sX 1.5, sMin 1.0 and shift 100, x = 200 becomes 200 + 50 = 250; when sX is not above sMin
    // there is no shift.
    const float dx = sX > sMin ? (sX - sMin) * m.shift : 0.0f;
    float y = p.y * sMin;
    // The lift is added once even when both the width and the height are listed, and it is not
    // scaled.
    if (contains(m.liftWidths, winW) || contains(m.liftHeights, winH)) y += m.lift;
    return {p.x * sMin + dx, y};
}

namespace {
// Shared by all scenes in the process, so the message in mapStated is printed for the first use
// only while later ones are just counted.
long unstatedUses = 0;
}

long RecipeScene::unstatedMappingUses() { return unstatedUses; }

Vec2 RecipeScene::mapStated(const std::optional<MinMapping>& m, const char* name, Vec2 p) const {
    // A mapping the style states is used as it is; without one the point still gets a usable place
    // through GetPositionMin.
    if (m) return mapMin(*m, p, scaleX, scaleMin, windowWidth, windowHeight);
    if (unstatedUses++ == 0)
        std::fprintf(stderr, "recipe: %s uses %s without stating it; mapped per axis\n", describe().c_str(), name);
    return GetPositionMin(p);
}

Vec2 RecipeScene::GetPositionMinStav(Vec2 p) const {
    switch (style_.stav) {
        case RecipeStyle::Stav::Plain: return GetPositionMin(p);
        case RecipeStyle::Stav::Centred: return mapMin(kCuttingCentred, p, scaleX, scaleMin, windowWidth, windowHeight);
        // Breaks out to the call below the switch, which counts the use and falls back to
        // GetPositionMin.
        case RecipeStyle::Stav::Unstated: break;
    }
    return mapStated(std::nullopt, "GetPositionMinStav", p);
}

Vec2 RecipeScene::GetPositionMinBurgetDecoration(Vec2 p) const {
    return mapStated(style_.decoration, "GetPositionMinBurgetDecoration", p);
}

Vec2 RecipeScene::GetPositionMinBurgetCutting(Vec2 p) const {
    return mapStated(style_.cutting, "GetPositionMinBurgetCutting", p);
}

Vec2 RecipeScene::GetPositionMinBowl(Vec2 p) const { return mapStated(style_.bowl, "GetPositionMinBowl", p); }

Vec2 RecipeScene::GetPositionMinCompass(Vec2 p) const {
    return mapStated(style_.compass, "GetPositionMinCompass", p);
}

// --- touch, sound, praise

void RecipeScene::TouchEnable(bool on) {
    // While the drop-down slides, a step's request is only remembered, and MenuSettled applies it
    // at the end. A step that calls TouchEnable(false) halfway through therefore still finds touch
    // off once the buttons rest; the last request made wins.
    if (menuMoving_) {
        heldByStep_ = !on;
        return;
    }
    SetListenerEnabled(on);
    ConcealHands();
}

void RecipeScene::MenuSettled() {
    // Cleared first, so that TouchEnable acts directly again from here on.
    menuMoving_ = false;
    SetListenerEnabled(!heldByStep_);
    heldByStep_ = false;
    ConcealHands();
}

void RecipeScene::RandomSound() {
    // An index outside 1 to 13 plays nothing and stays as it is; inside the range it moves on by
    // one and wraps from 13 to 1, so praise does not depend on chance after the first pick.
    if (praiseIndex < 1 || praiseIndex > 13) return;
    const char* clip = kPraise[praiseIndex - 1];
    praiseIndex = praiseIndex == 13 ? 1 : praiseIndex + 1;
    CallSound(clip);
}

void RecipeScene::SoundStop() { Audio::get().stopAllEffects(); }

// --- particles

void RecipeScene::CallPartical(Vec2 point, const char* plist) {
    const auto& shortSteps = style_.shortParticleSteps;
    // Steps listed in the style get the shorter lifetime; the step is read now, so set stepIndex
    // before calling if the new step's lifetime is wanted.
    const float life = std::find(shortSteps.begin(), shortSteps.end(), stepIndex) != shortSteps.end()
                           ? style_.shortParticleLifetime
                           : style_.particleLifetime;
    ParticleSystem* ps = StartParticles(point, plist, style_.particleZ, life, &particleEffect);
    if (!ps) return;
    ps->setScale(scaleMin);
    // Replaces the even scale set just above with a flat one, so it has to come second.
    if (style_.marimashalaSquash && plist && std::strcmp(plist, "marimashala.plist") == 0)
        ps->setScale(0.45f * scaleMin, 0.25f * scaleMin);
}

void RecipeScene::CallParticalPizaa(Vec2 point, const char* plist) {
    // Added to the layer so it shows and its removal runs.
    StartParticles(point, plist, style_.particleZ, 1.0f, &particleEffectB);
}

// --- the captured dish and its bites

void RecipeScene::CaptureState() {
    // Without a texture there is nothing to draw into, but captureAfter still runs so that the
    // recipe can go on.
    if (!captureTexture) {
        if (captureAfter) captureAfter();
        return;
    }
    captureTexture->setVisible(true);
    captureTexture->setPosition(WindowCentre());
    // The clear wipes the previous picture together with its bites; captureBody then draws the
    // whole dish anew. Its draws must fall between this call and end().
    captureTexture->beginWithClear(0, 0, 0, 0);
    if (captureBody) captureBody();
    captureTexture->end();
    if (captureAfter) captureAfter();
}

// Call it from captureBody: the nodes reach the texture only while CaptureState has it open. They
// are drawn in the order given, and null entries are skipped.
void RecipeScene::CaptureDraw(std::initializer_list<Node*> nodes) {
    if (!captureTexture) return;
    for (Node* n : nodes)
        if (n) captureTexture->visitNode(n);
}

void RecipeScene::drawBrush() {
    if (!captureTexture || !eatBrush) return;
    // Opened without a clear, so earlier bites stay cut out.
    captureTexture->begin();
    // Only alpha is written, so the brush makes the dish transparent where it lands and leaves its
    // colours alone. The full mask goes back before end(), or later drawing would lose its
    // colours.
    captureTexture->setColorMask(false, false, false, true);
    captureTexture->visitNode(eatBrush);
    captureTexture->setColorMask(true, true, true, true);
    captureTexture->end();
}

void RecipeScene::Bite(Vec2 p) {
    if (eatBrush) eatBrush->setPosition(p);
    drawBrush();
}

Sprite* RecipeScene::AddBiteZone(Vec2 p, float scale, int z) {
    Sprite* s = AddSprite("Eat.png", p, scale, z);
    if (s) {
        // Invisible through opacity, not hidden: the zone serves only as a box for BiteSpots. Tag
        // 1 means whole, tag 2 eaten.
        s->setOpacity(0);
        s->setTag(1);
    }
    return s;
}

// Marks the spots under the bite and returns true once each non-null spot has tag 2; an empty list
// also gives true. FirstWholeUnder passes over eaten spots and takes one whole spot,
// EveryWholeUnder takes all under the brush, and the remaining mode stops at the first spot under
// the brush even if it is already eaten.
bool RecipeScene::BiteSpots(std::span<Sprite* const> spots, BiteTakes takes) {
    CallSound("eat 2.mp3");
    // The bite is cut where the finger is (not where the previous bite was).
    Bite(touchPoint);
    // Read after Bite has moved the brush, so the box is at the finger. Without a brush, a box of
    // no size at the touch point stands in.
    const Rect bite = eatBrush ? eatBrush->getBoundingBox() : Rect(touchPoint.x, touchPoint.y, 0, 0);
    for (Sprite* spot : spots) {
        if (!spot) continue;
        const bool whole = spot->getTag() == 1;
        if (takes == BiteTakes::FirstWholeUnder && !whole) continue;
        if (!spot->getBoundingBox().intersectsRect(bite)) continue;
        if (whole) spot->setTag(2);
        if (takes != BiteTakes::EveryWholeUnder) break;
    }
    return std::all_of(spots.begin(), spots.end(), [](const Sprite* s) { return !s || s->getTag() == 2; });
}

bool RecipeScene::TakeBite(std::span<Sprite* const> zones, std::span<const int> required, int eatenStep,
                           Node* eatAgain, Vec2 eatAgainAt) {
    // The spots are zones [1] .. [14].
    const auto spots = zones.empty() ? zones : zones.subspan(1, std::min(kBiteZones, zones.size() - 1));
    BiteSpots(spots, BiteTakes::EveryWholeUnder);
    // Numbers index the full list, not the shortened one. Only the required zones decide the end,
    // so the result of BiteSpots is not used; a number past the end or a null zone does not hold
    // the meal up.
    for (int n : required)
        if (size_t(n) < zones.size() && zones[size_t(n)] && zones[size_t(n)]->getTag() != 2) return false;
    stepIndex = eatenStep;
    if (captureTexture) captureTexture->setVisible(false);
    if (eatAgain) {
        // Clears any earlier slide or wait, so that two moves don't pull the node in different
        // directions.
        eatAgain->stopAllActions();
        run(eatAgain, {DelayTime::create(kEatAgainWait), Show::create(), MoveTo::create(kEatAgainSlide, eatAgainAt)});
    }
    return true;
}

// Undoes what TakeBite did at the end of the meal: step, eat-again node, then zone tags.
// CaptureState comes last because it shows the texture again and redraws the dish without bites.
void RecipeScene::ServeAgain(int eatingStep, Node* eatAgain, Vec2 parkAt, std::span<Sprite* const> zones) {
    stepIndex = eatingStep;
    if (captureTexture) captureTexture->setVisible(false);
    if (eatAgain) {
        // Caught while it drops in, it stops there: back to its place, not carried on in hiding.
        eatAgain->stopAllActions();
        eatAgain->setVisible(false);
        eatAgain->setPosition(parkAt);
    }
    for (size_t n = 1; n <= kBiteZones && n < zones.size(); ++n)
        if (zones[n]) zones[n]->setTag(1);
    CaptureState();
}

// --- the settings drop-down

void RecipeScene::MenuAnimation() {
    // Slot k of the drop-down. Slot 0 is the settings button's own place; back rests in slot 1,
    // music in 2, like in 3 and share in 4.
    auto P = [this](int k) {
        return Vec2(scaleX * float(menuX + k * menuStepX), scaleY * float(menuY + k * menuStepY));
    };
    auto moveTo = [&](int k) -> Action* { return MoveTo::create(kMenuMove, P(k)); };

    // Touch comes back when the buttons rest, unless a step locked it meanwhile
    // (a re-entry while moving keeps what was remembered).
    if (!menuMoving_) heldByStep_ = false;
    menuMoving_ = true;
    // Set directly, not through TouchEnable: with menuMoving_ already true, that would only set
    // heldByStep_ and leave touch off after the slide.
    SetListenerEnabled(false);
    auto settled = [this] { return Call([this] { MenuSettled(); }); };
    // Stops the old slide by tag and leaves other actions, such as a press, running. The old
    // settled() call goes with it, so it can't turn touch on in the middle of the new slide. The
    // scene is in the list because it carries that call when there is no share button.
    for (Node* b : {static_cast<Node*>(backButton), static_cast<Node*>(musicButton),
                    static_cast<Node*>(likeButton), static_cast<Node*>(shareButton), static_cast<Node*>(this)})
        if (b) b->stopActionByTag(kMenuMoveTag);

    float total;
    if (isMenuOpen != 0) {
        isMenuOpen = 0;
        if (settingsButton) settingsButton->setPosition(P(0));
        // The delays make the buttons gather on the way up. Share reaches slot 3 after 0.6 s, just
        // as like sets off from there, and they go on together; each sequence lasts 1.5 s, for
        // example 0.9 + 2 * 0.3 for back. Each button's first move goes to the slot it already
        // rests in and so acts as a wait.
        run(backButton, {DelayTime::create(0.9f), moveTo(1), moveTo(0)}, kMenuMoveTag);
        run(musicButton, {DelayTime::create(0.6f), moveTo(2), moveTo(1), moveTo(0)}, kMenuMoveTag);
        run(likeButton, {DelayTime::create(0.3f), moveTo(3), moveTo(2), moveTo(1), moveTo(0)}, kMenuMoveTag);
        run(shareButton, {moveTo(4), moveTo(3), moveTo(2), moveTo(1), moveTo(0), settled()}, kMenuMoveTag);
        total = 5 * kMenuMove;
    } else {
        isMenuOpen = 1;
        if (settingsButton) {
            settingsButton->setPosition(P(0));
            PressAnimation(settingsButton);
        }
        // Each button passes through the slots above its own, so share takes longest (4 * 0.3 =
        // 1.2 s) and carries the settled() call.
        run(backButton, {moveTo(1)}, kMenuMoveTag);
        run(musicButton, {moveTo(1), moveTo(2)}, kMenuMoveTag);
        run(likeButton, {moveTo(1), moveTo(2), moveTo(3)}, kMenuMoveTag);
        run(shareButton, {moveTo(1), moveTo(2), moveTo(3), moveTo(4), settled()}, kMenuMoveTag);
        total = 4 * kMenuMove;
    }
    // Without a share button touch would stay off for good.
    if (!shareButton) run(this, {DelayTime::create(total), settled()}, kMenuMoveTag);
}

void RecipeScene::PressAnimation(Node* button) {
    if (button) button->runAction(PressAction(kPressScale * scaleMin, kPressTime));
}

// Returns true when a menu button took the tap, so the caller can leave the rest of the scene
// alone. Settings is tested first because the other four lie at its place while the menu is
// closed, and the first match wins.
bool RecipeScene::HandleMenuTap(Vec2 p) {
    AudioEngine& audio = Audio::get();

    if (hit(settingsButton, p)) {
        if (style_.settingsPress) PressAnimation(settingsButton);
        // Stops the effects before the click is called, or the click would be stopped with them;
        // the like, share and music branches keep the same order.
        audio.stopAllEffects();
        CallSound(kButtonSound);
        MenuAnimation();
        return true;
    }
    if (hit(likeButton, p)) {
        audio.stopAllEffects();
        PressAnimation(likeButton);
        CallSound(kButtonSound);
        MenuAnimation();
        InterfaceJNI::RateGame();
        return true;
    }
    if (hit(shareButton, p)) {
        audio.stopAllEffects();
        PressAnimation(shareButton);
        CallSound(kButtonSound);
        InterfaceJNI::Share();
        MenuAnimation();
        return true;
    }
    if (hit(backButton, p)) {
        PressAnimation(backButton);
        CallSound(kButtonSound);
        InterfaceJNI::IntertialCall();
        // This branch leaves the scene, so unlike the others it does not run MenuAnimation.
        SceneManager::OnLevelScreen();
        return true;
    }
    if (hit(musicButton, p)) {
        audio.stopAllEffects();
        // The stored setting is read, flipped and stored again, so the picture below follows the
        // new value and not a copy kept in the scene.
        const bool on = !sound_toggle::StoredOn();
        sound_toggle::StoreAndPlay(on);
        musicButton->setTexture(on ? musicTappedOnPicture_ : musicOffPicture_);
        PressAnimation(musicButton);
        CallSound(kButtonSound);
        MenuAnimation();
        return true;
    }
    return false;
}

// --- stars

namespace {
// Expects a mapping other than None, which both callers rule out first; anything but Cutting is
// placed by the decoration mapping.
void starWave(RecipeScene* scene, const Star (&wave)[5]) {
    using SM = RecipeStyle::StarMapping;
    const SM mapping = scene->style().starMapping;
    const float m = scene->scaleMin;
    for (const Star& st : wave) {
        const Vec2 at = mapping == SM::Cutting ? scene->GetPositionMinBurgetCutting({st.x, st.y})
                                               : scene->GetPositionMinBurgetDecoration({st.x, st.y});
        Sprite* star = Sprite::create("Star_2.png");
        if (!star) continue;
        star->setScale(0);
        star->setOpacity(200);
        star->setPosition(at);
        scene->addChild(star, 0);
        std::vector<Action*> seq;
        if (st.delay > 0) seq.push_back(DelayTime::create(st.delay));
        // Grows while making half a turn, then shrinks, 0.7 s each. A star with delay 0.5 is gone
        // after 0.5 + 1.4 = 1.9 s, while the next wave starts at 1.0 s, so the waves overlap.
        seq.push_back(Spawn::create({ScaleTo::create(kStarGrow, m), RotateBy::create(kStarGrow, 180)}));
        seq.push_back(ScaleTo::create(kStarGrow, 0));
        seq.push_back(RemoveSelf::create(true));  // gone once shrunk, so the waves don't pile up
        run(star, std::move(seq));
    }
}
}  // namespace

void RecipeScene::StarAnimation_1() {
    if (style_.starMapping == RecipeStyle::StarMapping::None) return;
    starWave(this, kStarWave1);
    // The two waves schedule each other in turn and so run on with no end of their own; to stop
    // them, unschedule both keys, as either may be the one pending.
    scheduleOnce([this](float) { StarAnimation_2(); }, kStarWaveGap, "StarAnimation_2");
}

void RecipeScene::StarAnimation_2() {
    if (style_.starMapping == RecipeStyle::StarMapping::None) return;
    starWave(this, kStarWave2);
    scheduleOnce([this](float) { StarAnimation_1(); }, kStarWaveGap, "StarAnimation_1");
}

// --- touch handlers

void RecipeScene::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    // Only the first touch of the event is used.
    if (touches.empty() || !touches.front()) return;
    const Vec2 gl = Director::instance().convertToGL(touches.front()->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
    // A finger that comes down is not the one that held a tool: that one lifted.
    if (touchFinger() == heldFinger_) heldFinger_ = -1;
    CheckHold();
    // Filled in before TouchOnSprite, so the scene's handler finds this touch in each listed
    // node's own space. Nodes that don't exist yet are skipped, and their output keeps its old
    // value.
    for (const TouchSpace& s : touchSpaces) {
        Node* n = s.node ? s.node() : nullptr;
        if (n && s.out) *s.out = n->convertToNodeSpace(gl);
    }
    // If this touch picked up a tool, heldStep_ is read again after the handler. Otherwise a step
    // set by the pick itself would look like a step finished with the tool, and CheckHold would
    // stop its hints.
    const bool wasHeld = heldTool_.get() != nullptr;
    TouchOnSprite();
    if (heldTool_ && !wasHeld) heldStep_ = stepIndex;  // a pick may set the step it opens
}

// --- action shapes

Animate* RecipeScene::PictureChange(const std::string& file) {
    // An animation of a single short frame, so that a change of picture can take its place in a
    // sequence.
    return Animate::create(Animation::create({file}, 0.01f));
}

Animate* RecipeScene::Frames(const std::vector<std::string>& files, float delay) {
    return Animate::create(Animation::create(files, delay));
}

void RecipeScene::LoadingCoverUp(Node* background, Node* title, std::function<void()> then) {
    // Never shorter than the title's growth, so the wait after it can't be negative: 3 s leaves a
    // wait of 2 s, 0.5 s is raised to 1 s and leaves 0.
    const float length = std::max(style_.loadingCoverSeconds, kTitleGrow);
    if (title) title->setVisible(true);
    if (background) background->setVisible(true);
    isLoadingShown = 1;
    TouchEnable(false);
    run(background, {Show::create(), DelayTime::create(length)});
    if (!title) {  // the cover must still end on time
        run(this, {DelayTime::create(length), Call(std::move(then))});
        return;
    }
    title->setScale(0);
    run(title, {Show::create(), ScaleTo::create(kTitleGrow, scaleMin), DelayTime::create(length - kTitleGrow),
                Call(std::move(then))});
    // Endless, so it runs beside the sequence above and lasts until LoadingCoverDown stops it.
    forever(title, {ScaleTo::create(kTitlePulse, scaleMin, 0.95f * scaleMin),
                    ScaleTo::create(kTitlePulse, 0.95f * scaleMin, scaleMin)});
}

void RecipeScene::LoadingCoverDown(Node* background, Node* title) {
    TouchEnable(true);
    isLoadingShown = 0;
    if (title) {
        // Ends the endless pulse. Called before the cover's time is up, it also cancels the `then`
        // still waiting on the title.
        title->stopAllActions();
        title->setVisible(false);
    }
    if (background) background->setVisible(false);
}

// The panel's sequence, or the scene's without a panel, ends with `closing`. Nothing here turns
// touch on again, so `closing` has to do it. The panel grows from whatever scale it has; it is
// left at 0 afterwards, ready for the next time.
void RecipeScene::InstructionPopup(Node* dim, Node* panel, Label* label, const std::string& text,
                                   float lead, std::vector<Action*> closing) {
    TouchEnable(false);
    if (label) label->setString(text);
    std::vector<Action*> dimSeq;
    if (lead > 0) dimSeq.push_back(DelayTime::create(lead));
    dimSeq.insert(dimSeq.end(), {Show::create(), DelayTime::create(kPopupDimFor), Hide::create()});
    run(dim, dimSeq);

    std::vector<Action*> seq{TouchOff()};
    if (lead > 0) seq.push_back(DelayTime::create(lead));
    if (panel) {
        seq.insert(seq.end(), {Sound("pop_up_open.mp3"), Show::create(), ScaleTo::create(kPopupOpen, scaleMin),
                               DelayTime::create(style_.popupStaySeconds), Sound("pop_up_close.mp3"),
                               ScaleTo::create(kPopupOpen, 0)});
    } else {
        // Keeps the timing without a panel: opening, stay and closing add up to the same wait, so
        // `closing` runs when it would have.
        seq.push_back(DelayTime::create(2 * kPopupOpen + style_.popupStaySeconds));
    }
    seq.insert(seq.end(), closing.begin(), closing.end());
    run(panel ? panel : static_cast<Node*>(this), seq);
}

// --- the tool in the finger and the tutorial hands

void RecipeScene::AddTutorialHand(Node* hand) {
    if (!hand) return;
    tutorialHands_.emplace_back(hand);
    // A hand added while a tool is being carried starts concealed; otherwise it would show until
    // the next check.
    hand->setConcealed(HeldTool() != nullptr);
}

void RecipeScene::TakeTool(Node* tool, Node* partner) {
    // The partner is stopped even when there is no tool. Both stop before the hold begins, so no
    // slide pulls the tool away from the finger.
    if (partner) partner->stopAllActionsAtPose();
    if (!tool) return;
    tool->stopAllActionsAtPose();
    HoldTool(tool);
}

void RecipeScene::CarryTool(Node* tool, Node* partner) {
    // Makes this fit for move events: once the tool is in the finger, further calls do nothing.
    if (!tool || HeldTool() == tool) return;
    TakeTool(tool, partner);
}

void RecipeScene::HoldTool(Node* tool) {
    if (!tool) {
        // Holding nothing counts as the step being done, so the remembered hints are stopped and
        // not just shown again.
        EndHold(true);
        return;
    }
    if (heldTool_ == tool && TouchDispatcher::instance().isDown(heldFinger_)) return;
    // Ends a hold whose finger has already lifted, so its hints are settled against its own step
    // before the new hold starts.
    CheckHold();
    // Changing tools under a finger still down skips this block and keeps the first tool's hints
    // and step.
    if (!heldTool_) {
        // The hints running now are this step's: they stop if the step is done.
        takenHints_.clear();
        for (auto& hand : tutorialHands_)
            if (hand->isVisible() || hand->getNumberOfRunningActions() > 0)
                takenHints_.push_back({hand, hand->actionEpoch()});
        heldStep_ = stepIndex;
    }
    heldTool_ = tool;
    heldFinger_ = touchFinger();
    ConcealHands();
}

Node* RecipeScene::HeldTool() const {
    // While touch is off the finger carries nothing: the scene does not hear it.
    const bool carried = heldTool_ && isTouchEnabled() && TouchDispatcher::instance().isDown(heldFinger_);
    return carried ? heldTool_.get() : nullptr;
}

void RecipeScene::EndHold(bool stepDone) {
    if (!heldTool_) return;
    // Cleared before ConcealHands below, which asks HeldTool and would otherwise keep the hands
    // concealed.
    heldTool_ = nullptr;
    if (stepDone) {
        // A hand is stopped only if its epoch is still the remembered one. One that has since
        // started another hint belongs to the next step and keeps running.
        for (auto& hint : takenHints_)
            if (hint.hand->actionEpoch() == hint.epoch) HandOff(hint.hand.get());
    }
    takenHints_.clear();
    ConcealHands();
}

void RecipeScene::ConcealHands() {
    const bool held = HeldTool() != nullptr;
    for (auto& hand : tutorialHands_) hand->setConcealed(held);
}

void RecipeScene::FingersLifted() { CheckHold(); }

void RecipeScene::CheckHold() {
    // A step that changed during the hold counts as done. Picked up and let go at step 4, the
    // tool's hints come back; let go after the scene has reached step 5, they stop. Runs each
    // frame as well as on touches.
    if (heldTool_ && !TouchDispatcher::instance().isDown(heldFinger_)) EndHold(stepIndex != heldStep_);
    // A hint the taken step itself started while the tool was held (its
    // arrival's hint, due meanwhile) is that step's too.
    if (heldTool_ && stepIndex == heldStep_) {
        for (auto& hand : tutorialHands_) {
            auto it = std::find_if(takenHints_.begin(), takenHints_.end(),
                                   [&](const TakenHint& t) { return t.hand == hand; });
            if (it == takenHints_.end()) {
                if (hand->getNumberOfRunningActions() > 0) takenHints_.push_back({hand, hand->actionEpoch()});
            } else {
                it->epoch = hand->actionEpoch();
            }
        }
    }
    ConcealHands();
}

// Moves the hand from a to b and back, visible on both ways. Without showNow it appears when the
// loop's first action runs.
void RecipeScene::HandLoop(Node* hand, Vec2 a, Vec2 b, float t, bool showNow) {
    if (!hand) return;
    hand->stopAllActions();
    if (showNow) hand->setVisible(true);
    hand->setPosition(a);
    forever(hand, {Show::create(), MoveTo::create(t, b), MoveTo::create(t, a)});
}

void RecipeScene::HandLateLoop(Node* hand, Vec2 a, Vec2 b, float t) {
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(a);
    // The hand already stands at a, so the first move is a wait of t before Show. In later rounds
    // the same move brings it back from b. The hand is not hidden here, so the late start shows
    // only if it was hidden before.
    forever(hand, {MoveTo::create(t, a), Show::create(), MoveTo::create(t, b)});
}

void RecipeScene::HandOff(Node* hand) {
    if (!hand) return;
    hand->stopAllActions();
    hand->setVisible(false);
}

// Runs `then` on the scene after the slide's total time, not on the tool: a tool caught mid-slide
// loses its slide, but what follows the arrival still happens. A slide of 0.5 s and 0.3 s gives a
// wait of 0.8 s, which also holds when the tool is null.
void RecipeScene::ArriveThen(Node* tool, std::vector<Action*> slide, std::vector<Action*> then, int slideTag) {
    double seconds = 0;
    for (Action* a : slide)
        if (a) seconds += a->getDuration();
    std::vector<Action*> onScene;
    if (seconds > 0) onScene.push_back(DelayTime::create(float(seconds)));
    onScene.insert(onScene.end(), then.begin(), then.end());
    if (tool && !slide.empty()) run(tool, std::move(slide), slideTag);
    if (!then.empty()) run(this, std::move(onScene));
}

// Both values are absolute scales, so a caller includes scaleMin itself. It repeats until the
// node's actions are stopped.
Action* RecipeScene::Pulse(float first, float second, float t) {
    return RepeatForever::create(Sequence::create({ScaleTo::create(t, first), ScaleTo::create(t, second)}));
}

}  // namespace recipe
