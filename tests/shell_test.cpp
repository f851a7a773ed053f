// The shell played by touch: launch, loading, title, the eight-page picker,
// every dish icon and the way back, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/png.h"
#include "harness/harness.h"
#include "harness/pixels.h"
#include "play/frame.h"
#include "play/headless_gl.h"
#include "scenes/chowmein/showmain_masalo.h"
#include "scenes/common/placeholder_scene.h"
#include "scenes/common/recipe_scene.h"
#include "scenes/szechwan/szechun_chilli_chicken.h"
#include "shell/app_delegate.h"
#include "shell/level_screen.h"
#include "shell/loading_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using test::Harness;
using wok::Vec2;

namespace {

// These globals outlive a screen and a test, so a value left by one case would leak into the next.
// deviceCheck is the plainest example: a window size that is not listed leaves it as it was. Call
// this before launch, since launch writes deviceCheck and SoupNext.
void ResetGlobals() {
    deviceCheck = 0;
    SoupNext = 0;
    Next_Index = 0;
    NEXT = 0;
    Replay_Index = 0;
}

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// Launch and wait for the title screen.
MainMenu* LaunchToTitle(Harness& h) {
    h.launch();
    // The loading screen takes 2.5 simulated seconds, so 3.0 leaves half a second of slack. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value; on a
    // timeout the caller gets null and has to test for it.
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 3.0f));
    return h.layerAs<MainMenu>();
}
// From the title, play: the picker on page 1.
LevelScreen* OpenPicker(Harness& h) {
    MainMenu* title = LaunchToTitle(h);
    if (!title) return nullptr;
    h.tapNode(title->playButton);
    // The picker appears 0.9 s after the tap on play, so 1.5 s is enough for it and still short
    // enough to expose a hand-over that stalls.
    EXPECT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 1.5f));
    return h.layerAs<LevelScreen>();
}
// Taps next until the picker shows the page, waiting out each slide.
LevelScreen* GoToPage(Harness& h, int page) {
    LevelScreen* picker = OpenPicker(h);
    // NEXT moves at the tap itself, and touch stays off until the slide ends, so a tap sent
    // without the wait would be lost. For page 3 the loop taps twice, taking NEXT from 1 to 2 to
    // 3. The page must be at most 8: there the button ignores taps, NEXT stops rising and the loop
    // would not end.
    while (picker && NEXT < page) {
        h.tapNode(picker->nextButton);
        h.wait(LevelScreen::kSlideSeconds);
    }
    return picker;
}
// A touch delivered without running a frame: what the screen does before the switch shows.
void TouchWithoutFrame(Harness& h, const wok::Node* n) {
    // Began and ended carry the same id 0 and the same point, so the pair reads as one tap. It
    // goes straight to the dispatcher, whereas the harness's own tap also runs a frame, in which a
    // queued scene switch would already take effect.
    Vec2 v = h.viewPointOf(n);
    wok::TouchDispatcher::instance().touchesBegan({{0, v}});
    wok::TouchDispatcher::instance().touchesEnded({{0, v}});
}
// Turns a point of the design layout into window coordinates through the same Frame mapping for
// each check, so expected positions follow the harness's window and are not tied to one size.
Vec2 Design(const Harness& h, float x, float y) { return play::Frame(h.window()).G(x, y); }

class Shell : public testing::Test {
protected:
    // gtest builds the fixture, and with it the harness, before SetUp runs. The reset still comes
    // in time because a test launches the app only in its own body.
    void SetUp() override { ResetGlobals(); }
    MainMenu* launchToTitle() { return LaunchToTitle(h); }
    LevelScreen* openPicker() { return OpenPicker(h); }
    LevelScreen* goToPage(int page) { return GoToPage(h, page); }
    Vec2 design(float x, float y) const { return Design(h, x, y); }

    Harness h;
};

// --- launch and loading

TEST_F(Shell, LaunchStoresSoundOnAndLoopsTheMusicOverAStoredFalse) {
    // Sound is stored as off and flushed first, so the true read back below can only come from
    // launch overwriting it, not from a default.
    wok::Settings::instance().setBool("SoundOn", false);
    wok::Settings::instance().flush();
    h.launch();
    EXPECT_TRUE(wok::Settings::instance().getBool("SoundOn"));
    wok::Settings::instance().reload();  // flushed at once, not only in memory
    EXPECT_TRUE(wok::Settings::instance().getBool("SoundOn"));
    EXPECT_EQ(h.audio().music, "MainSound1.mp3");
    EXPECT_TRUE(h.audio().musicLoop);
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(SoupNext, 1);
    EXPECT_FLOAT_EQ(wok::Director::instance().getAnimationInterval(), 0.016666668f);
    EXPECT_FALSE(wok::Director::instance().isDisplayStats());
    EXPECT_EQ(h.currentLayerName(), "LoadingScreen");
    EXPECT_EQ(h.countHostCalls("BannerHide"), 1u);
}

TEST_F(Shell, TitleFollowsTheLoadingScreenAfterTwoAndAHalfSecondsOnce) {
    h.launch();
    double shown = h.now();
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "MainMenu"; }, 3.0f));
    // The hand-over can be seen only on a frame boundary, so two frames of 1/60 s, about 0.033 s,
    // are allowed around 2.5 s.
    EXPECT_NEAR(h.now() - shown, 2.5, 2.0 / 60);
    // Six more seconds cover two further periods of 2.5 s. A hand-over timer that went on running
    // would build a second title here, which the switch count and the jingle count below would
    // both show.
    h.wait(6.0f);
    EXPECT_EQ(h.currentLayerName(), "MainMenu");
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "MainMenu"), 1);
    EXPECT_EQ(h.audio().countEffect("TitleOFgame.mp3"), 1u);
}

TEST_F(Shell, OneLongFrameStillHandsOverToTheTitleOnce) {
    h.launch();
    h.frame(6.0f);  // the repeating hand-over falls due twice in this frame
    // A scene switch is queued and takes effect on the following frame, so the long frame alone is
    // not enough to see the title.
    h.step();
    EXPECT_EQ(h.currentLayerName(), "MainMenu");
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "MainMenu"), 1);
    EXPECT_EQ(h.audio().countEffect("TitleOFgame.mp3"), 1u);
}

TEST_F(Shell, TapOnTheLoadingScreenOnlyRecordsThePoint) {
    h.launch();
    auto* loading = h.layerAs<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    h.tap({100, 100});
    // The view measures y from the top and the stored point from the bottom, hence the flip: in a
    // window 640 high, a tap at y 100 is recorded at y 540.
    EXPECT_TRUE(Near(loading->touchPoint, {100, h.window().height - 100}));
    EXPECT_EQ(h.currentLayerName(), "LoadingScreen");
    EXPECT_TRUE(h.audio().effects.empty());
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"BannerHide"});
}

TEST(ShellLayout, LoadingBackgroundStretchesWhileTheTitleKeepsItsShape) {
    ResetGlobals();
    // This window is chosen for its shape: width grows by 2048 / 1136, about 1.80, and height by
    // 1536 / 640, which is 2.4. With equal ratios a stretched background and a uniformly scaled
    // title would look the same to the checks below.
    Harness h({2048, 1536});
    h.launch();
    auto* loading = h.layerAs<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    const play::Frame f(h.window());
    EXPECT_FLOAT_EQ(loading->background->getScaleX(), f.sx);
    EXPECT_FLOAT_EQ(loading->background->getScaleY(), f.sy);
    EXPECT_TRUE(Near(loading->background->getPosition(), f.C()));
    EXPECT_TRUE(Near(loading->titleSprite->getPosition(), f.G(568, 320)));
    // The uniform scale is the smaller of the two ratios, about 1.80 here, so a picture that keeps
    // its shape does not outgrow the narrower direction.
    EXPECT_EQ(loading->scaleMin, f.m);
    EXPECT_EQ(loading->titleSprite->getScaleX(), loading->titleSprite->getScaleY());
}

// --- device class

TEST(ShellDeviceClass, WindowSizeGivesTheDeviceClassAtLaunch) {
    struct Row { float w, h; int device; };
    // The sizes are matched exactly. 1136 x 640 and 568 x 320 count in both orientations, but 960
    // x 640 only in landscape, so 640 x 960 stays at the 0 set by the reset. Half a pixel too
    // much, as in 1136.5, also misses.
    const Row rows[] = {
        {1136, 640, 5}, {640, 1136, 5}, {320, 568, 5}, {568, 320, 5}, {960, 640, 4},
        {640, 960, 0},  {1280, 720, 0}, {2048, 1536, 0}, {1136.5f, 640, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
        // Needed for each row: an unlisted size keeps the current class, so without the reset 640
        // x 960 would still read 4 from the 960 x 640 row before it.
        ResetGlobals();
        Harness h({r.w, r.h});
        h.launch();
        EXPECT_EQ(deviceCheck, r.device);
    }
}

TEST(ShellDeviceClass, AnUnlistedSizeKeepsTheCurrentClass) {
    // The third argument is the class in force. An unlisted size hands it back unchanged, here 4,
    // while a listed size replaces it, so the 5 in the next check gives way to 4.
    EXPECT_EQ(deviceClassFor(1280, 720, 4), 4);
    EXPECT_EQ(deviceClassFor(960, 640, 5), 4);
}

// --- lifecycle

TEST(ShellLifecycle, SurfaceAttributesAndWindowView) {
    AppDelegate app;
    app.initGLContextAttrs();
    // The attributes are read through a static accessor, so what one delegate instance sets is
    // visible without going through that instance.
    const SurfaceAttributes& a = AppDelegate::surfaceAttributes();
    EXPECT_EQ((std::vector<int>{a.r, a.g, a.b, a.a, a.depth, a.stencil, a.samples}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));

    // With no window view yet, launch creates one titled "My Game"; with one already there it must
    // create none, so the expected list is empty.
    struct Case { bool viewExists; std::vector<std::string> created; };
    for (const Case& c : {Case{false, {"My Game"}}, Case{true, {}}}) {
        ResetGlobals();
        Harness h;
        std::vector<std::string> created;
        AppDelegate::windowView().exists = [&] { return c.viewExists; };
        AppDelegate::windowView().create = [&](const std::string& t) { created.push_back(t); };
        h.launch();
        // Both hooks capture locals of this loop pass by reference and are kept in static storage.
        // They have to be cleared before the pass ends, or a later launch would call into
        // variables that no longer exist.
        AppDelegate::windowView() = {};
        EXPECT_EQ(created, c.created);
    }
}

TEST_F(Shell, BackgroundAndForegroundOnlyStopAndStartTheLoop) {
    MainMenu* title = launchToTitle();
    ASSERT_NE(title, nullptr);
    AppDelegate app;
    // The count is taken before the app goes to the background, so the last check shows that
    // neither lifecycle call, nor the wait between them, asked the host for anything.
    size_t calls = h.hostCalls().size();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(wok::Director::instance().isAnimating());
    h.wait(5.0f);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(wok::Director::instance().isAnimating());
    h.step();
    // Comparing the pointer, not just the layer's name, shows that the title survived the pause
    // and was not rebuilt.
    EXPECT_EQ(h.layerAs<MainMenu>(), title);
    EXPECT_TRUE(wok::Settings::instance().getBool("SoundOn"));
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(h.hostCalls().size(), calls);
}

// --- title screen

TEST_F(Shell, TitleLayout) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    struct Row { const wok::Node* node; float x, y; int z; };
    // Each row holds the node, its place in design units and its z order. The sprites are placed
    // by their anchor points, so a changed anchor moves a picture on screen without failing the
    // position check; the more button's anchor is checked separately below.
    const Row rows[] = {
        {t->playButton, 569, 180, 2},     {t->moreButton, 1019, 640, 5}, {t->rateButton, 134, 635, 5},
        {t->lightRight, 1087, 525, 2},    {t->lightLeft, 50, 525, 2},    {t->noodleDish, 88, 280, 2},
        {t->manchurianDish, 330, 155, 2}, {t->springRollDish, 847, 148, 2}, {t->soupDish, 1009, 280, 2},
        {t->titleSprite, 567, 483, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_TRUE(Near(r.node->getPosition(), design(r.x, r.y)));
        EXPECT_EQ(r.node->getLocalZOrder(), r.z);
    }
    // The title ripples inside a grid node at z 0; the buttons hang from the top edge.
    EXPECT_EQ(t->titleSprite->getParent(), t->titleGrid);
    EXPECT_EQ(t->titleGrid->getLocalZOrder(), 0);
    EXPECT_TRUE(t->titleGrid->hasGrid());
    EXPECT_EQ(t->moreButton->getAnchorPoint(), Vec2(0.55f, 0.95f));
    EXPECT_EQ(t->soundButton, nullptr);
    EXPECT_EQ(h.countHostCalls("BannerHide"), 2u);  // loading and title
}

TEST_F(Shell, TitleButtonsSwingAndLightsBlinkInTurn) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    // The swing is sampled near its two ends: about 40 degrees at 1.7 s and about -50 at 1.7 + 1.3
    // = 3.0 s. The margin of 1.5 degrees allows for sampling on whole frames.
    h.wait(1.7f);
    EXPECT_NEAR(t->moreButton->getRotation(), 40, 1.5);
    h.wait(1.3f);
    EXPECT_NEAR(t->moreButton->getRotation(), -50, 1.5);
    // The two file names are compared with each other and not with fixed names. The test therefore
    // holds whichever light starts lit, as long as the two differ and have traded pictures 0.2 s
    // later.
    std::string right = t->lightRight->getFileName(), left = t->lightLeft->getFileName();
    EXPECT_NE(right, left);
    h.wait(0.2f);
    EXPECT_EQ(t->lightRight->getFileName(), left);
    EXPECT_EQ(t->lightLeft->getFileName(), right);
}

TEST(ShellTitle, MoreAndRateAskTheHostAndTheTitleStays) {
    // The button is named by a pointer to member because each pass builds a new title;
    // t->*c.button then reads that field from the title of the current pass.
    struct Case { wok::Sprite* MainMenu::*button; const char* request; };
    for (Case c : {Case{&MainMenu::moreButton, "MoreGame"}, Case{&MainMenu::rateButton, "RateGame"}}) {
        SCOPED_TRACE(c.request);
        ResetGlobals();
        Harness h;
        MainMenu* t = LaunchToTitle(h);
        ASSERT_NE(t, nullptr);
        // Drops the sounds and the stop count gathered during launch, so the numbers below belong
        // to this tap alone.
        h.audio().clear();
        h.tapNode(t->*c.button);
        EXPECT_EQ(h.countHostCalls(c.request), 1u);
        EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
        EXPECT_GE(h.audio().stopAllCount, 1);
        h.wait(2.0f);
        EXPECT_EQ(h.layerAs<MainMenu>(), t);
    }
}

// A pressed button dips to its screen's press scale and comes back in 0.4 s.
TEST(ShellButtons, PressDipsToTheScreensFactorOfScaleMinAndBack) {
    // Each opener brings a fresh harness to the right screen and returns the button to press. The
    // lambdas capture nothing, which is what lets them convert to plain function pointers.
    struct Case { const char* name; double factor; wok::Node* (*open)(Harness&); };
    const Case cases[] = {
        {"title more", 0.9, [](Harness& h) -> wok::Node* { return LaunchToTitle(h)->moreButton; }},
        {"title rate", 0.9, [](Harness& h) -> wok::Node* { return LaunchToTitle(h)->rateButton; }},
        {"picker next", 0.95, [](Harness& h) -> wok::Node* { return OpenPicker(h)->nextButton; }},
        {"picker previous", 0.95, [](Harness& h) -> wok::Node* { return GoToPage(h, 2)->prevButton; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGlobals();
        Harness h({2048, 1536});  // scaleMin 2048 / 1136, so the factor is seen to apply to it
        const float m = play::Frame(h.window()).m;
        wok::Node* button = c.open(h);
        ASSERT_NE(button, nullptr);
        // Gives the button time to rest at its normal scale, as the full-scale value is both the
        // start and the expected end of the dip.
        h.wait(0.1f);
        ASSERT_FLOAT_EQ(button->getScale(), m);
        h.down(h.viewPointOf(button));
        float lowest = m;
        // The finger stays down for all 30 frames, so the return to full scale is shown not to
        // depend on the release. The lowest scale is kept frame by frame because the dip is over
        // before the loop ends.
        for (int f = 0; f < 30; ++f) {  // 0.5 s
            h.step();
            lowest = std::min(lowest, button->getScale());
        }
        h.up(h.viewPointOf(button));
        // With m about 1.803, the title buttons must reach about 1.623 and the picker buttons
        // about 1.713. A factor applied to 1 instead of m would give 0.9 or 0.95, and a button
        // that never dips would leave the lowest value at m; both fail.
        EXPECT_NEAR(lowest, m * c.factor, 0.004);
        EXPECT_FLOAT_EQ(button->getScale(), m);
    }
}

TEST_F(Shell, TapOnNoButtonDoesNothing) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    size_t calls = h.hostCalls().size();
    h.audio().clear();
    // The soup dish is a picture on the title, not a control, so the tap lands on something
    // visible that must not react.
    h.tapNode(t->soupDish);
    h.wait(1.0f);
    EXPECT_EQ(h.layerAs<MainMenu>(), t);
    EXPECT_EQ(h.hostCalls().size(), calls);
    EXPECT_TRUE(h.audio().effects.empty());
}

TEST_F(Shell, PlayBurstsThenOpensThePickerOnPageOneNineTenthsAfterTheTap) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    NEXT = 5;  // whatever the picker showed before
    Vec2 playAt = t->playButton->getPosition();
    h.tapNode(t->playButton);
    double tapped = h.now() - 1.0 / 60;  // the tap's frame has run
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    // Halfway through the 0.9 s: the burst is already on the title and the switch has not
    // happened, so t is still the layer on show and its particle can be read.
    h.wait(0.45f);
    ASSERT_NE(t->particle, nullptr);
    EXPECT_EQ(t->particle->getFile(), "explosion_0.plist");
    EXPECT_TRUE(Near(t->particle->getPosition(), playAt));
    EXPECT_EQ(t->particle->getLocalZOrder(), 50);
    ASSERT_TRUE(h.waitUntil([&] { return h.currentLayerName() == "LevelScreen"; }, 1.0f));
    EXPECT_NEAR(h.now() - tapped, 0.9, 2.5 / 60);
    EXPECT_EQ(NEXT, 1);
    auto* picker = h.layerAs<LevelScreen>();
    EXPECT_TRUE(Near(picker->springRollIcon->getPosition(), design(568, 245)));
    // An opacity of 150 marks a button that cannot be used and 255 one that can. Page 1 has
    // nothing before it, so only previous is dimmed.
    EXPECT_EQ(picker->prevButton->getOpacity(), 150);
    EXPECT_EQ(picker->nextButton->getOpacity(), 255);
}

TEST_F(Shell, PlayTappedTwiceStillOpensOnePicker) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    h.tapNode(t->playButton);
    h.tapNode(t->playButton);
    // Removes the title's own jingle from the record. The picker plays the same file when built,
    // so the count at the end equals the number of pickers built.
    h.audio().clear();
    h.frame(2.0f);  // both sequences end inside this one frame
    h.step();
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    EXPECT_EQ(std::count(h.switches().begin(), h.switches().end(), "LevelScreen"), 1);
    EXPECT_EQ(h.audio().countEffect("TitleOFgame.mp3"), 1u);  // one picker was built
}

// The title and picker carry a sound toggle but build no button for it.
TEST_F(Shell, SoundToggleWorksWithoutItsButton) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->soundButton, nullptr);
    // The handler is called directly with a null sender because there is no button to tap. It must
    // cope with both the missing sender and the null soundButton.
    t->OnSound(nullptr);
    EXPECT_FALSE(wok::Settings::instance().getBool("SoundOn"));
    EXPECT_FALSE(h.audio().isBackgroundMusicPlaying());
    wok::Settings::instance().reload();
    EXPECT_FALSE(wok::Settings::instance().getBool("SoundOn"));
    // SoundCheck applies the stored setting without changing it, so with sound stored as off it
    // must not bring the music back.
    t->SoundCheck();
    EXPECT_FALSE(h.audio().isBackgroundMusicPlaying());
    t->OnSound(nullptr);
    EXPECT_TRUE(wok::Settings::instance().getBool("SoundOn"));
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
    EXPECT_EQ(h.audio().music, "MainSound1.mp3");
    // Both toggles sound the button click, the one that turns sound off included.
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 2u);
}

TEST_F(Shell, SoundToggleShowsTheStateOnAButtonWhereOneIsGiven) {
    LevelScreen* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // The item starts without pictures and SoundCheck supplies them. Adding it to the picker puts
    // it in the node tree, which keeps it alive for the rest of the test.
    picker->soundButton = MenuItemSprite::create(nullptr, nullptr);
    picker->addChild(picker->soundButton, 10);
    picker->SoundCheck();
    EXPECT_EQ(picker->soundButton->getNormalImage()->getFileName(), "SoundOn_N.png");
    EXPECT_EQ(picker->soundButton->getSelectedImage()->getFileName(), "SoundOn_N.png");
    picker->OnSound(nullptr);
    EXPECT_EQ(picker->soundButton->getNormalImage()->getFileName(), "SoundOff_N.png");
    EXPECT_EQ(picker->soundButton->getSelectedImage()->getFileName(), "SoundOff_N.png");
    // The pictures were set twice, by SoundCheck and by OnSound. Two children mean that the old
    // pair was removed; if it had stayed under the new one there would be four.
    EXPECT_EQ(picker->soundButton->getChildrenCount(), 2u);
    EXPECT_FALSE(h.audio().isBackgroundMusicPlaying());
}

// --- the picker

TEST_F(Shell, PickerPagesStandWhereTheyShould) {
    LevelScreen* p = openPicker();
    ASSERT_NE(p, nullptr);
    // Resting x of each page's upper picture. Pages 1 and 4 stand at 528, which is 40 left of
    // their icon; the others are centred over it at 568.
    const float upperX[] = {528, 568, 568, 528, 568, 568, 568, 568};
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(page);
        if (page > 1) {
            h.tapNode(p->nextButton);
            h.wait(LevelScreen::kSlideSeconds);
        }
        EXPECT_EQ(NEXT, page);
        for (int other = 1; other <= 8; ++other) {
            // Pages already passed wait 1000 to the left of the centre and pages to come 1000 to
            // the right. On page 3, icons 1 and 2 are at -432, icon 3 at 568 and icons 4 to 8 at
            // 1568. An upper picture off the screen shares its icon's x, and its own offset
            // applies only on its page.
            float iconX = other < page ? -432 : other > page ? 1568 : 568;
            float upX = other == page ? upperX[other - 1] : iconX;
            EXPECT_TRUE(Near(p->iconOf(other)->getPosition(), design(iconX, 245))) << other;
            EXPECT_TRUE(Near(p->upperOf(other)->getPosition(), design(upX, 450))) << other;
        }
        EXPECT_EQ(p->prevButton->getOpacity(), page == 1 ? 150 : 255);
        EXPECT_EQ(p->nextButton->getOpacity(), page == 8 ? 150 : 255);
    }
}

TEST_F(Shell, NextSlidesInOneAndAHalfSecondsWithTouchOff) {
    LevelScreen* p = openPicker();
    ASSERT_NE(p, nullptr);
    h.audio().clear();
    h.tapNode(p->nextButton);
    // The page number and the previous button's opacity change at the tap, while the pictures are
    // still moving. NEXT thus names the page being slid to, not the one still in view.
    EXPECT_EQ(NEXT, 2);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    EXPECT_FALSE(p->isTouchEnabled());
    EXPECT_EQ(p->prevButton->getOpacity(), 255);
    h.wait(0.7f);
    float midway = p->noodlesIcon->getPositionX();
    EXPECT_LT(midway, design(1568, 0).x);
    EXPECT_GT(midway, design(568, 0).x);
    h.tapNode(p->nextButton);  // lost: the slide is on
    // Aims at the next button's layout position by coordinates, so the lost tap does not depend on
    // how the harness locates a node.
    h.tap(h.viewPointOfWorld(design(1084, 270)));
    EXPECT_EQ(NEXT, 2);
    // The two ignored taps ran one frame each, so they are taken off the wait: 0.7 s, two frames,
    // then 0.8 s less two frames make the full 1.5 s.
    h.wait(0.8f - 2.0f / 60);
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_TRUE(Near(p->noodlesIcon->getPosition(), design(568, 245)));
    EXPECT_TRUE(Near(p->springRollIcon->getPosition(), design(-432, 245)));
    h.tapNode(p->nextButton);  // the first tap after the slide counts
    EXPECT_EQ(NEXT, 3);
}

TEST_F(Shell, PreviousSlidesBackAndDimsAtPageOne) {
    LevelScreen* p = goToPage(3);
    ASSERT_NE(p, nullptr);
    h.tapNode(p->prevButton);
    EXPECT_EQ(NEXT, 2);
    EXPECT_FALSE(p->isTouchEnabled());
    h.wait(LevelScreen::kSlideSeconds);
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_TRUE(Near(p->noodlesIcon->getPosition(), design(568, 245)));
    // Going back sends the page being left to the right-hand side, where a later tap on next will
    // fetch it again.
    EXPECT_TRUE(Near(p->manchurianIcon->getPosition(), design(1568, 245)));
    EXPECT_EQ(p->prevButton->getOpacity(), 255);
    h.tapNode(p->prevButton);
    EXPECT_EQ(p->prevButton->getOpacity(), 150);
    h.wait(LevelScreen::kSlideSeconds);
    EXPECT_EQ(NEXT, 1);
    EXPECT_TRUE(Near(p->springRollIcon->getPosition(), design(568, 245)));
    EXPECT_TRUE(Near(p->springRollUpper->getPosition(), design(528, 450)));
    h.audio().clear();
    h.tapNode(p->prevButton);  // dimmed: ignored
    EXPECT_EQ(NEXT, 1);
    // A slide switches touch off, so touch still being on shows that the ignored tap started none.
    EXPECT_TRUE(p->isTouchEnabled());
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 0u);
}

TEST_F(Shell, NextDimsItselfOnPageEightAndIgnoresTaps) {
    LevelScreen* p = goToPage(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nextButton->getOpacity(), 255);
    h.tapNode(p->nextButton);
    EXPECT_EQ(p->nextButton->getOpacity(), 150);
    h.wait(LevelScreen::kSlideSeconds);
    EXPECT_EQ(NEXT, 8);
    h.tapNode(p->nextButton);
    // Waits as long as a full slide, so that a ninth page or a moved icon would show up if the tap
    // had counted.
    h.wait(LevelScreen::kSlideSeconds);
    EXPECT_EQ(NEXT, 8);
    EXPECT_TRUE(Near(p->szechwanIcon->getPosition(), design(568, 245)));
}

// A real frame of picker page 3 on EGL: the Manchurian pictures stand where
// the layout puts them, and the previous button is visibly dimmed on page 1.
class ShellScreenshot : public recipe_play::HeadlessGlTest {
protected:
    void SetUp() override {
        ResetGlobals();
        HeadlessGlTest::SetUp();
        // A skip or a fatal failure inside the base SetUp leaves only that function, so control
        // comes back here and has to be checked before drawing is turned on.
        if (IsSkipped() || HasFatalFailure()) return;
        drawEveryFrame();
    }
    // A pixel of the last frame, origin bottom left.
    test::Rgba pixel(const std::vector<uint8_t>& frame, float x, float y) const {
        // Coordinates are truncated to whole pixels, and the row length is fixed at 1136, so the
        // frame must come from a window of that width.
        return test::pixelAt(frame, 1136, int(x), int(y));
    }

    // A picture's vertical edges, from its design place and picture size: along
    // a row clear of its name label (rowAt heights from its centre), the
    // sharpest colour step, its border, lies there.
    // The bottom edge, where asked, is found the same way up a column a quarter
    // of the width right of the centre. The search keeps inside the window.
    struct Edge { const wok::Sprite* sprite; float x, y, rowAt; bool left, right, bottom = false; };
    float sharpestStep(const std::vector<uint8_t>& frame, float from, float to, float y) const {
        // Compares each pixel with its left neighbour, so the scan starts one past the lower end.
        // The first of several equal steps wins. On a flat row that is the very first pixel:
        // searching 88 to 112 for an edge at 100 gives 89, too far off to pass. An empty range
        // returns its start.
        float at = from;
        int best = -1;
        for (float x = std::max(from, 0.0f) + 1; x <= std::min(to, 1135.0f); ++x) {
            int d = pixel(frame, x, y).diff(pixel(frame, x - 1, y));
            if (d > best) { best = d; at = x; }
        }
        return at;
    }
    float sharpestStepUp(const std::vector<uint8_t>& frame, float x, float from, float to) const {
        float at = from;
        int best = -1;
        // Runs upwards from the bottom row, comparing each pixel with the one below it, and stops
        // at 639, the top row of a 640-high frame.
        for (float y = std::max(from, 0.0f) + 1; y <= std::min(to, 639.0f); ++y) {
            int d = pixel(frame, x, y).diff(pixel(frame, x, y - 1));
            if (d > best) { best = d; at = y; }
        }
        return at;
    }
    void expectEdges(const std::vector<uint8_t>& frame, const Edge& e) const {
        SCOPED_TRACE(e.sprite->getFileName());
        float half = e.sprite->getContentSize().width / 2;
        // A positive rowAt picks a row above the centre and a negative one a row below. For a
        // picture 200 high at y 270, 0.25 gives row 320.
        float row = e.y + e.sprite->getContentSize().height * e.rowAt;
        if (e.left) {
            // Design units are used directly as pixels here. A picture 200 wide at x 330 has its
            // left edge at 230, so the scan covers 218 to 242 and its sharpest step must lie
            // within 2.5 pixels of 230.
            EXPECT_NEAR(sharpestStep(frame, e.x - half - 12, e.x - half + 12, row), e.x - half, 2.5f);
        }
        if (e.right) {
            EXPECT_NEAR(sharpestStep(frame, e.x + half - 12, e.x + half + 12, row), e.x + half, 2.5f);
        }
        if (e.bottom) {
            float bottom = e.y - e.sprite->getContentSize().height / 2;
            EXPECT_NEAR(sharpestStepUp(frame, e.x + half / 2, bottom - 12, bottom + 12), bottom, 2.5f);
        }
    }

    Harness h;
};

TEST_F(ShellScreenshot, TitleShowsItsDishesWhereTheLayoutPutsThem) {
    MainMenu* t = LaunchToTitle(h);
    ASSERT_NE(t, nullptr);
    h.wait(0.5f);
    std::vector<uint8_t> frame = gl_->readFrame();
    // Four bytes per pixel. The size is asserted before a pixel is read, since the lookups index
    // into this buffer.
    ASSERT_EQ(frame.size(), size_t(1136) * 640 * 4);
    // The frame's rows start at the bottom, hence the flipped writer. The picture is written
    // before the edges are checked, so it is there to look at when one of them fails.
    ASSERT_TRUE(wok::writePngFlipped(test::tempDir() + "/title.png", 1136, 640, frame));
    // Edges chosen where no neighbour overlaps (the play button pulses, so it is left out).
    const Edge edges[] = {
        {t->noodleDish, 88, 280, 0.25f, false, true, true},
        {t->manchurianDish, 330, 155, -0.25f, true, true, true},
        {t->springRollDish, 847, 148, -0.25f, true, false, true},
        {t->soupDish, 1009, 280, 0.25f, false, true},
    };
    for (const Edge& e : edges) expectEdges(frame, e);
}

TEST_F(ShellScreenshot, PickerPageThreeShowsItsPicturesWhereTheLayoutPutsThem) {
    LevelScreen* p = GoToPage(h, 3);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(NEXT, 3);
    h.wait(0.1f);
    std::vector<uint8_t> frame = gl_->readFrame();
    ASSERT_EQ(frame.size(), size_t(1136) * 640 * 4);
    ASSERT_TRUE(wok::writePngFlipped(test::tempDir() + "/picker_page3.png", 1136, 640, frame));

    // The row lies a quarter of the picture's height above or below its centre,
    // where the icon and the upper picture do not overlap.
    const Edge edges[] = {
        {p->manchurianUpper, 568, 450, 0.25f, true, true},
        {p->manchurianIcon, 568, 245, -0.25f, true, true, true},
        {p->nextButton, 1084, 270, 0.25f, true, false, true},
        {p->prevButton, 50, 255, 0.25f, false, true, true},
        {p->backButton, 125, 580, 0.25f, false, true, true},
    };
    for (const Edge& e : edges) expectEdges(frame, e);
    // The upper picture of page 3 is centred over the icon: the same margins left and right.
    float upperHalf = p->manchurianUpper->getContentSize().width / 2;
    // Samples the background five pixels outside each side of the picture. If the picture were off
    // centre, one sample could fall on it and the two colours would differ.
    test::Rgba bgLeft = pixel(frame, 568 - upperHalf - 5, 500), bgRight = pixel(frame, 568 + upperHalf + 5, 500);
    EXPECT_LT(bgLeft.diff(bgRight), 12);

    // Back to page 1: the dimmed previous button is drawn fainter than the enabled one.
    test::Rgba prevEnabled = pixel(frame, 50, 280);
    h.tapNode(p->prevButton);
    h.wait(LevelScreen::kSlideSeconds);
    h.tapNode(p->prevButton);
    h.wait(LevelScreen::kSlideSeconds + 0.1f);
    ASSERT_EQ(NEXT, 1);
    // The vector holds the pixels as they were when read, so page 1 needs a new read. The same
    // point is then compared with its colour on page 3.
    frame = gl_->readFrame();
    EXPECT_GT(pixel(frame, 50, 280).diff(prevEnabled), 15);
}

// Each icon opens its recipe; the footer banner is asked for once, while the picker still shows.
TEST(ShellPicker, EveryIconOpensItsSceneAfterAskingForTheFooterBanner) {
    const char* scenes[] = {"SpringRoll", "Noodles", "Manchurian", "SoupScene",
                            "FriedSalad", "Showmain", "FriedRice", "Szechun"};
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE(scenes[page - 1]);
        ResetGlobals();
        Harness h;
        LevelScreen* p = GoToPage(h, page);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(NEXT, page);
        // Forgets the requests made on the way to the picker, such as hiding the banner, so the
        // counts and the last entry below come from the icon's tap.
        h.hostCalls().clear();
        h.audio().clear();
        TouchWithoutFrame(h, p->iconOf(page));
        // The recipe's own set-up has run by now and may ask for more; the banner comes last.
        EXPECT_EQ(h.countHostCalls("BannerShow_Footer"), 1u);
        ASSERT_FALSE(h.hostCalls().empty());
        EXPECT_EQ(h.hostCalls().back(), "BannerShow_Footer");
        EXPECT_EQ(h.currentLayerName(), "LevelScreen");
        // The recipe is already built and queued, yet the picker is still the running layer; the
        // step below makes the change.
        EXPECT_NE(wok::Director::instance().getPendingScene(), nullptr);
        EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
        h.step();
        EXPECT_EQ(h.currentLayerName(), scenes[page - 1]);
        EXPECT_EQ(h.countHostCalls("BannerShow_Footer"), 1u);
    }
}

TEST_F(Shell, PickerBackReturnsToTheTitleWithoutABanner) {
    LevelScreen* p = goToPage(4);
    ASSERT_NE(p, nullptr);
    h.audio().clear();
    h.tapNode(p->backButton);
    // The switch is queued by the tap and carried out in the frame that the tap itself runs, so no
    // further step is needed.
    EXPECT_EQ(h.currentLayerName(), "MainMenu");
    EXPECT_EQ(h.countHostCalls("BannerShow_Footer"), 0u);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    EXPECT_EQ(h.audio().countEffect("TitleOFgame.mp3"), 1u);  // the new title's jingle
    EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());        // the switch leaves the music alone
    EXPECT_TRUE(h.audio().musicCalls.empty());                // neither restarted nor stopped
}

// A recipe's back control returns to the picker on the page it was started from.
// Leaves a recipe the way a child does: a placeholder's back control, or a
// real recipe's settings drop-down and its back button.
void LeaveRecipe(Harness& h) {
    if (auto* ph = dynamic_cast<recipe::PlaceholderScene*>(h.currentLayer())) {
        // Cleared just before the back control is tapped, here and on the other path, so that the
        // caller can compare the whole list of host requests with what leaving a recipe asks for.
        h.hostCalls().clear();
        h.tapNode(ph->backControl);
        return;
    }
    auto* r = dynamic_cast<recipe::RecipeScene*>(h.currentLayer());
    // A failed ASSERT in a helper returns from the helper only. The calling test carries on and
    // then fails at its own check for the picker.
    ASSERT_NE(r, nullptr);
    // Wait out the opening cover and the ingredients' parade, then open the drop-down
    // and let every button come to rest.
    h.wait(12);
    ASSERT_TRUE(h.waitUntil([&] { return r->isTouchEnabled(); }, 20));
    h.tapNode(r->settingsButton);
    // The tap is aimed at where the button stands, so a button still sliding could be missed. The
    // open flag, touch being on and both buttons having no running action must all hold in the
    // same frame, within 5 simulated seconds.
    ASSERT_TRUE(h.waitUntil([&] {
        return r->isMenuOpen == 1 && r->isTouchEnabled() &&
               r->backButton->getNumberOfRunningActions() == 0 &&
               r->shareButton->getNumberOfRunningActions() == 0;
    }, 5));
    h.hostCalls().clear();
    h.tapNode(r->backButton);
}

TEST(ShellPicker, RecipeBackReturnsToThePickerOnItsPage) {
    struct Case { int page; const char* scene; };
    const Case cases[] = {{1, "SpringRoll"}, {2, "Noodles"}, {3, "Manchurian"}, {4, "SoupScene"},
                          {5, "FriedSalad"}, {6, "Showmain"}, {7, "FriedRice"}, {8, "Szechun"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ResetGlobals();
        Harness h;
        LevelScreen* p = GoToPage(h, c.page);
        ASSERT_NE(p, nullptr);
        // The frame run by this tap also shows the recipe, which is why its name can be checked at
        // once.
        h.tapNode(p->iconOf(c.page));
        ASSERT_EQ(h.currentLayerName(), c.scene);
        if (auto* ph = dynamic_cast<recipe::PlaceholderScene*>(h.currentLayer())) {
            EXPECT_TRUE(ph->dishLabel->isVisible());
            EXPECT_FALSE(ph->dishName().empty());
            EXPECT_EQ(ph->dishLabel->getString(), ph->dishName());
        }
        LeaveRecipe(h);
        EXPECT_EQ(h.currentLayerName(), "LevelScreen");
        // The whole list is compared, so an additional request, a repeated one or a changed order
        // fails as well as a missing one.
        EXPECT_EQ(h.hostCalls(), (std::vector<std::string>{"IntertialCall", "BannerHide"}));
        auto* again = h.layerAs<LevelScreen>();
        ASSERT_NE(again, nullptr);
        // The page lives in the global NEXT and outlasts the picker that set it. Play on the title
        // sets it back to 1, but the way back from a recipe must leave it alone, so the new picker
        // can lay itself out on the same page.
        EXPECT_EQ(NEXT, c.page);
        EXPECT_TRUE(Near(again->iconOf(c.page)->getPosition(), Design(h, 568, 245)));
        EXPECT_EQ(again->prevButton->getOpacity(), c.page == 1 ? 150 : 255);
        EXPECT_EQ(again->nextButton->getOpacity(), c.page == 8 ? 150 : 255);
    }
}

TEST(ShellPicker, SecondStageScenesAlsoLeadBackToThePicker) {
    struct Case { void (*open)(); const char* scene; };
    for (Case c : {Case{&SceneManager::OnNoodlesMasalo, "NoodlesMasalo"},
                   Case{&SceneManager::OnShowmainMasalo, "ShowmainMasalo"},
                   Case{&SceneManager::OnSzechunChilliChicken, "SzechunChilliChicken"}}) {
        SCOPED_TRACE(c.scene);
        ResetGlobals();
        Harness h;
        LevelScreen* p = GoToPage(h, 3);
        ASSERT_NE(p, nullptr);
        // Opens the scene through the switcher directly instead of an icon. The picker was left on
        // page 3, and that page has to be there again on return whichever scene was opened.
        c.open();
        h.step();
        ASSERT_EQ(h.currentLayerName(), c.scene);
        LeaveRecipe(h);
        EXPECT_EQ(h.currentLayerName(), "LevelScreen");
        EXPECT_EQ(NEXT, 3);
    }
}

// OnPlay is on both screens, though no control of theirs calls it.
TEST_F(Shell, OnPlayMarksNextIndexAndRebuildsItsScreen) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    t->OnPlay(nullptr);
    h.step();
    EXPECT_EQ(Next_Index, 1);
    EXPECT_EQ(h.currentLayerName(), "MainMenu");
    // Put back to 0 so that the second check of Next_Index proves the picker's own OnPlay and not
    // the title's earlier call.
    Next_Index = 0;
    SceneManager::OnLevelScreen();
    h.step();
    auto* picker = h.layerAs<LevelScreen>();
    ASSERT_NE(picker, nullptr);
    picker->OnPlay(nullptr);
    h.step();
    EXPECT_EQ(Next_Index, 1);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    // The record was not cleared in between, so two clicks mean one for each OnPlay and none from
    // building or switching screens.
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 2u);
}

// --- the switcher

TEST_F(Shell, AFactoryWithoutALayerKeepsTheRunningScreen) {
    MainMenu* t = launchToTitle();
    ASSERT_NE(t, nullptr);
    size_t switches = h.switches().size();
    // Covers both ways of having nothing to show: a factory that returns no layer, and a null
    // passed straight to go. Neither may queue a scene, so nothing is pending and the list of
    // switches does not grow.
    SceneManager::switchWith([]() -> wok::Layer* { return nullptr; });
    SceneManager::go(nullptr);
    EXPECT_EQ(wok::Director::instance().getPendingScene(), nullptr);
    h.wait(0.5f);
    EXPECT_EQ(h.layerAs<MainMenu>(), t);
    EXPECT_EQ(h.switches().size(), switches);
    h.tapNode(t->moreButton);  // still alive and playing
    EXPECT_EQ(h.countHostCalls("MoreGame"), 1u);
}

TEST_F(Shell, ASwitchBeforeAnySceneRunsStartsTheEngineOnIt) {
    ASSERT_EQ(wok::Director::instance().getRunningScene(), nullptr);
    SceneManager::OnLevelScreen();
    // There is no launch in this test and so no running scene. The switch then takes effect at
    // once instead of waiting as pending, which is why the running scene is checked before the
    // first step.
    EXPECT_NE(wok::Director::instance().getRunningScene(), nullptr);
    h.step();
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

TEST_F(Shell, CallerStatementsAfterASwitchRunOnTheOldScreen) {
    wok::Ptr<MainMenu> t = launchToTitle();  // held, so a new title cannot take its address
    ASSERT_TRUE(t);
    wok::Scene* old = wok::Director::instance().getRunningScene();
    SceneManager::OnMainMenu();  // the same screen again: a fresh instance
    // Until the next frame, the old scene and its layer stay current, so code that follows a
    // switch in a handler still works on a live screen.
    EXPECT_EQ(wok::Director::instance().getRunningScene(), old);
    EXPECT_EQ(h.layerAs<MainMenu>(), t.get());
    h.step();
    EXPECT_NE(h.layerAs<MainMenu>(), nullptr);
    EXPECT_NE(h.layerAs<MainMenu>(), t.get());
}

}  // namespace
