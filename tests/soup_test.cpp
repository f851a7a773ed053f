// The soup recipe, played by touch as a child would: the next button, the
// stove knob and its close-up, oil, six vegetable bowls, stirring, two
// sauces, garam masala, salt, water into cornflour, the mix and more water
// into the pan, stirring again, then choosing a spoon and drinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "harness/harness.h"
#include "play/frame.h"
#include "play/hand_rows_soup.h"
#include "play/recipe_play.h"
#include "play/soup_script.h"
#include "play/step_play.h"
#include "scenes/soup/soup_scene.h"
#include "shell/level_screen.h"
#include "shell/main_menu.h"
#include "shell/scene_manager.h"

using namespace wok;
using test::Harness;

namespace {

using namespace soup_play;
using recipe_play::sizeName;
using recipe_play::windowName;

// The values the recipe passes, in order, without the 0s between them.
const std::vector<int> kExpectedSteps = {
    S::kParade,      S::kFirstPopup,  S::kStoveKnob,  S::kZoomKnob,   S::kOil,         S::kCabbage,
    S::kCabbageIn,   S::kCarrot,      S::kCarrotIn,   S::kChilli,     S::kChilliIn,    S::kOnion,
    S::kOnionIn,     S::kGarlic,      S::kGarlicIn,   S::kMushroom,   S::kMushroomIn,  S::kSpoonPick,
    S::kFrying,      S::kChilliSauce, S::kSoySauce,   S::kGaramMasala, S::kSalt,       S::kWaterCup,
    S::kWaterPour,   S::kWaterPoured, S::kFlourSpoon, S::kFlourStir,  S::kFlourBowl,   S::kFlourPour,
    S::kFlourPoured, S::kPanWater,    S::kSpoonPick2, S::kFinalStir,  S::kServing,     S::kDrinking};

// Sips until the cup is empty, then the drink-again button comes down.
void drinkTheCup(P& p, S* s) {
    for (int sip = s->Drink_Count; sip <= 6; ++sip) {
        ASSERT_TRUE(p.until([&] { return p.touchOn(); }, 3)) << "sip " << sip;
        p.tap(s->Soup_Cup_Soup);
        EXPECT_EQ(s->Drink_Count, sip + 1);
    }
    ASSERT_TRUE(p.until([&] { return p.touchOn() && s->Drink_Again_Button->getNumberOfRunningActions() == 0; }, 4));
    EXPECT_NEAR(s->Soup_Cup_Soup->getScaleY(), 0, 1e-4);
    EXPECT_TRUE(s->Drink_Again_Button->isVisible());
}

const Size kPlayWindows[] = {{1136, 640}, {2048, 1536}, {2340, 1080}, {1024, 768}};

// --- the whole recipe, from the picker

class SoupFullPlay : public ::testing::TestWithParam<std::tuple<Size, Pace>> {};

std::string fullPlayName(const ::testing::TestParamInfo<std::tuple<Size, Pace>>& info) {
    return windowName(std::get<0>(info.param)) +
           (std::get<1>(info.param) == Pace::AtOnce ? "_touchingAtOnce" : "_afterTheHint");
}

TEST_P(SoupFullPlay, FromThePickerIconThroughEveryStepToDrinkingAgainAndBack) {
    const auto [window, pace] = GetParam();
    Harness h(window);
    h.launch();
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<MainMenu>() != nullptr; }, 4));
    h.wait(0.5f);
    h.tapNode(h.layerAs<MainMenu>()->playButton);
    ASSERT_TRUE(h.waitUntil([&] { return h.layerAs<LevelScreen>() != nullptr; }, 3));
    for (int page = 2; page <= 4; ++page) {
        auto* picker = h.layerAs<LevelScreen>();
        h.wait(0.2f);
        h.tapNode(picker->nextButton);
        ASSERT_TRUE(h.waitUntil([&] { return NEXT == page; }, 1)) << "page " << page;
        h.wait(1.7f);
    }
    h.hostCalls().clear();
    h.tapNode(h.layerAs<LevelScreen>()->soupIcon);
    h.step(1);
    auto* s = h.layerAs<S>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(h.hostCalls(), std::vector<std::string>{"BannerShow_Footer"});
    h.hostCalls().clear();
    h.audio().clear();

    P play(h, s);
    playUntil(play, S::kDrinking, pace);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(play.touchOn());

    // Choose the third spoon, drink the cup, fill it again and take a sip.
    play.tap(s->Spoon_Icon[3]);
    drinkTheCup(play, s);
    ASSERT_FALSE(HasFailure());
    play.tap(s->Drink_Again_Button);
    EXPECT_EQ(s->Drink_Count, 1);
    EXPECT_FLOAT_EQ(s->Soup_Cup_Soup->getScaleY(), s->scaleMin);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 1));
    play.tap(s->Soup_Cup_Soup);
    EXPECT_EQ(s->Drink_Count, 2);

    EXPECT_EQ(play.stepsWithout(S::kBusy), kExpectedSteps);
    // A praise clip after each finished step: the lit stove, the oil, six vegetables,
    // the frying, the salt, the water in the cornflour, the mix and the water in the pan.
    static const std::vector<std::string> kPraise = {
        "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3", "well_done_01.mp3",
        "woow_01.mp3"};
    size_t praised = 0;
    for (const auto& e : h.audio().effects)
        praised += std::find(kPraise.begin(), kPraise.end(), e.file) != kPraise.end();
    EXPECT_EQ(praised, 13u);
    EXPECT_EQ(h.audio().countEffect("drinkGlass.mp3"), 8u);  // six sips, the refill, one more sip
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
    // The soup asks the host for nothing on its way: no phase change has an interstitial.
    EXPECT_TRUE(play.requests.empty()) << ::testing::PrintToString(play.requests);

    // The end: the settings menu's back button, with its interstitial, to the picker.
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 2));
    play.tap(s->settingsButton);
    ASSERT_TRUE(play.until([&] { return play.touchOn(); }, 2));
    h.hostCalls().clear();
    h.tapNode(s->backButton);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
    ASSERT_FALSE(h.hostCalls().empty());
    EXPECT_EQ(h.hostCalls().front(), "IntertialCall");
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(NEXT, 4);
}

INSTANTIATE_TEST_SUITE_P(Windows, SoupFullPlay,
                         ::testing::Combine(::testing::ValuesIn(kPlayWindows),
                                            ::testing::Values(Pace::AfterTheHint, Pace::AtOnce)),
                         fullPlayName);

// --- where everything stands

struct Fresh {
    explicit Fresh(Size window = {1136, 640}) : h(window), s(h.runLayer<S>()), play(h, s) {}
    Harness h;
    S* s;
    P play;
};

// The scene as its set-up leaves it, before its first frame; then run.
struct Built {
    explicit Built(Size window) : h(window), s(S::create()) {}
    P run() {
        auto* scene = Scene::create();
        scene->addChild(s);
        h.run(scene);
        return P(h, s);
    }
    Harness h;
    S* s;
};

TEST(SoupLayout, BowlMappingLiftsAndShiftsAsTheWindowAsks) {
    const Size windows[] = {
        {1136, 640}, {2048, 1536}, {1280, 720}, {2436, 1125}, {1024, 768},
        // Lifted by its height alone; and a 768-wide window with no lifting height.
        {1366, 768}, {768, 1024},
    };
    for (const Size& window : windows) {
        Harness h(window);
        auto* s = h.runLayer<S>();
        ASSERT_NE(s, nullptr);
        const Vec2 b = s->BowlPoint(568, 320);
        const Vec2 expected = play::Frame(window).bowlLiftWidthOrHeight(568, 320);
        EXPECT_NEAR(b.x, expected.x, 0.05f) << windowName(window);
        EXPECT_NEAR(b.y, expected.y, 0.05f) << windowName(window);
        EXPECT_GE(s->praiseIndex, 1);
        EXPECT_LE(s->praiseIndex, 11);
    }
}

// Every object where its mapping puts it: as built, and at every step of a
// play, with each tutorial hint from its start to its end.
class SoupPlaces : public ::testing::TestWithParam<Size> {};

TEST_P(SoupPlaces, EveryObjectAndHintStandsWhereItsMappingPutsIt) {
    Built b(GetParam());
    S* s = b.s;
    ASSERT_NE(s, nullptr);
    const Window w(GetParam());
    struct AsBuilt {
        Pick node;
        Map map;
        Vec2 design;
        float scale;             // times scaleMin
        float scaleY = -1;       // times scaleMin, when not the same
        bool stretched = false;  // scaleX by scaleY
    };
    std::vector<AsBuilt> rows = {
        {of(&S::Background), Map::Centre, {}, 0, -1, true},
        {of(&S::Next_Button), Map::Axis, {1095, 200}, 1},
        {of(&S::Next_Button_2), Map::Axis, {1095, 200}, 1},
        {of(&S::Chat_Masala_Bowl), Map::Bowl, {1650, 400}, 1},
        {of(&S::Water_Cup), Map::Axis, {1750, 255}, 1},
        {of(&S::Water_Cup_Front), Map::Axis, {1750, 255}, 1},
        {of(&S::Pan_Water_2), Map::Bowl, {560, 355}, 0},
        {of(&S::Stir_Chamcho), Map::Axis, {1750, 314}, 0.75f},
        {of(&S::Stove), Map::Bowl, {-500, 355}, 1},
        {of(&S::Stove_Zoom_Bg), Map::Bowl, {568, 320}, 1},
        {of(&S::Stove_Zoom_Knob), Map::Bowl, {568, 320}, 1},
        {of(&S::Stove_Zoom_Knob_2), Map::Bowl, {568, 320}, 1},
        {of(&S::Pan), Map::Bowl, {-664, 359}, 0.9f},
        {of(&S::Pan_Oil), Map::Bowl, {564, 361}, 0},
        {of(&S::Oil_Bottle), Map::Bowl, {1650, 278}, 1},
        {of(&S::Spoon), Map::Bowl, {1650, 318}, 0.7f},
        {of(&S::Pan_Tomato_Sauce), Map::Bowl, {567, 337}, 0},
        {of(&S::Pan_Soy_Sauce), Map::Bowl, {567, 350}, 0},
        {of(&S::Pan_Pepper), Map::Bowl, {567, 350}, 0},
        {of(&S::Pan_Flour_Mix), Map::Bowl, {565, 360}, 0},
        {of(&S::Cornflour_Bowl), Map::Bowl, {-510, 300}, 1},
        {of(&S::Cornflour_Bowl_Front), Map::Bowl, {-510, 300}, 1},
        {of(&S::Drop_Target), Map::Bowl, {590, 465}, 0.65f, 0.5f},
        {of(&S::Dummy_Target_3), Map::Axis, {720, 390}, 1},
        {of(&S::Dummy_Target_2), Map::Axis, {440, 565}, 1},
        {of(&S::Onion_Cooked_Target), Map::Axis, {440, 565}, 1.3f},
        {of(&S::Hand), Map::Axis, {800, 235}, 1},
        {of(&S::Salt_Box), Map::Bowl, {1650, 260}, 1},
        {of(&S::Pan_Salt), Map::Bowl, {567, 350}, 0},
        {of(&S::Dummy_Target_1), Map::Bowl, {720, 390}, 1},
        {of(&S::Oil_Bottle_2), Map::Bowl, {997, 310}, 0.8f},
        {of(&S::Dummy_Mix_Bowl), Map::Bowl, {468, 355}, 1},
        {of(&S::Water_Glass), Map::Bowl, {-500, 315}, 1},
        {of(&S::Drink_Again_Button), Map::Axis, {568, 750}, 1},
        {of(&S::settingsButton), Map::Axis, {55, 580}, 1},
        {of(&S::backButton), Map::Axis, {55, 580}, 1},
        {of(&S::musicButton), Map::Axis, {55, 580}, 1},
        {of(&S::likeButton), Map::Axis, {55, 580}, 1},
        {of(&S::shareButton), Map::Axis, {55, 580}, 1},
        {of(&S::Instruction_Bg), Map::Centre, {}, 0, -1, true},
        {of(&S::Instruction_Box), Map::Axis, {568, 320}, 0},
        {of(&S::Spoon_Panel), Map::Bowl, {2000, 540}, 1},
        {of(&S::Soup_Spoon), Map::Bowl, {2000, 290}, 1},
        {of(&S::Soup_Cup), Map::Bowl, {2000, 296}, 1},
        {of(&S::Soup_Cup_Soup), Map::Bowl, {2000, 278}, 1},
        {of(&S::Soup_Cup_Front), Map::Bowl, {2000, 300}, 1},
    };
    struct Parked { Sprite* S::*back; Sprite* S::*front; float y; };
    const Parked bowls[] = {
        {&S::Mushroom_Bowl, &S::Mushroom_Bowl_Front, 460},   {&S::Cabbage_Bowl, &S::Cabbage_Bowl_Front, 150},
        {&S::Garam_Masala_Bowl, &S::Garam_Masala_Bowl_Front, 360},
        {&S::Chilli_Sauce_Bowl, &S::Chilli_Sauce_Bowl_Front, 250},
        {&S::Soy_Sauce_Bowl, &S::Soy_Sauce_Bowl_Front, 460}, {&S::Garlic_Bowl, &S::Garlic_Bowl_Front, 360},
        {&S::Carrot_Bowl, &S::Carrot_Bowl_Front, 140},       {&S::Chilli_Bowl, &S::Chilli_Bowl_Front, 150},
        {&S::Onion_Bowl, &S::Onion_Bowl_Front, 250},
    };
    for (const Parked& p : bowls) {
        rows.push_back({of(p.back), Map::Axis, {1650, p.y}, 1});
        rows.push_back({of(p.front), Map::Axis, {1650, p.y}, 1});
    }
    for (int n = 1; n <= 5; ++n) {
        rows.push_back({spoonIcon(n), Map::Bowl, {2000, 543}, 1});
        rows.push_back({[n](S* sc) -> Node* { return sc->Onion_Slice[n]; }, Map::Bowl, {615, 510}, 1});
    }
    for (const AsBuilt& r : rows) {
        expectAt(s, w, {r.node, r.map, r.design}, "as built");
        Node* n = r.node(s);
        if (!n) continue;
        const float sx = r.stretched ? w.sx : r.scale * w.m;
        const float sy = r.stretched ? w.sy : (r.scaleY < 0 ? r.scale : r.scaleY) * w.m;
        EXPECT_NEAR(n->getScaleX(), sx, 1e-4) << "scale as built at (" << r.design.x << ", " << r.design.y << ")";
        EXPECT_NEAR(n->getScaleY(), sy, 1e-4) << "scale as built at (" << r.design.x << ", " << r.design.y << ")";
    }

    P play = b.run();
    playUntil(play, S::kDrinking, Pace::AfterTheHint, {.places = true, .opened = {}});
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
}

INSTANTIATE_TEST_SUITE_P(Windows, SoupPlaces,
                         ::testing::Values(Size(2048, 1536), Size(2340, 1080), Size(1024, 768), Size(1366, 768),
                                           Size(768, 1024)),
                         sizeName);

// What waits off stage is wholly outside the window, whatever its size: the
// objects as built, the ingredients gone after the parade, the tools gone
// after their steps, and everything but the soup at the end.
class SoupParking : public ::testing::TestWithParam<Size> {};

TEST_P(SoupParking, NothingWaitingOffStageShowsInTheWindow) {
    Built b(GetParam());
    S* s = b.s;
    ASSERT_NE(s, nullptr);
    const Window w(GetParam());
    // Every shown, drawn picture of the layer lies wholly outside the window, but those on stage.
    auto expectOnlyOnStage = [&](const std::vector<Node*>& onStage, const char* when) {
        std::vector<Node*> always = {s->Background, s->Dummy_Mix_Bowl, s->Hand, s->Instruction_Bg,
                                     s->Instruction_Box, s->settingsButton, s->backButton, s->musicButton,
                                     s->likeButton, s->shareButton};
        always.insert(always.end(), onStage.begin(), onStage.end());
        for (Node* n : s->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(n);
            if (!sprite || !sprite->isVisible() || sprite->getOpacity() == 0) continue;
            if (sprite->getScaleX() == 0 || sprite->getScaleY() == 0) continue;
            if (std::find(always.begin(), always.end(), n) != always.end()) continue;
            const Rect box = sprite->getBoundingBox();
            const bool outside = box.getMaxX() <= 0 || box.getMinX() >= w.w || box.getMaxY() <= 0 ||
                                 box.getMinY() >= w.h;
            EXPECT_TRUE(outside) << when << ": a picture at (" << sprite->getPositionX() << ", "
                                 << sprite->getPositionY() << ") shows in the window, box from (" << box.getMinX()
                                 << ", " << box.getMinY() << ") to (" << box.getMaxX() << ", " << box.getMaxY() << ")";
        }
    };
    expectOnlyOnStage({}, "as built");
    P play = b.run();
    playUntil(play, S::kDrinking, Pace::AfterTheHint, {.opened = [&](const ScriptRow& row) {
        switch (row.step) {
            case S::kStoveKnob: expectOnlyOnStage({s->Stove}, "the stove has come"); break;
            case S::kWaterCup:
                expectOnlyOnStage({s->Stove, s->Pan, s->Pan_Oil, s->Water_Cup, s->Water_Cup_Front, s->Cornflour_Bowl,
                                   s->Cornflour_Bowl_Front, s->Pan_Tomato_Sauce, s->Pan_Soy_Sauce, s->Pan_Pepper,
                                   s->Pan_Salt},
                                  "the water cup waits");
                break;
            case S::kDrinking:
                expectOnlyOnStage({s->Spoon_Panel, s->Spoon_Icon[1], s->Spoon_Icon[2], s->Spoon_Icon[3],
                                   s->Spoon_Icon[4], s->Spoon_Icon[5], s->Soup_Spoon, s->Soup_Cup, s->Soup_Cup_Soup,
                                   s->Soup_Cup_Front},
                                  "the soup is served");
                break;
            default: break;
        }
    }});
    EXPECT_TRUE(play.stuck().empty()) << ::testing::PrintToString(play.stuck());
}

INSTANTIATE_TEST_SUITE_P(Windows, SoupParking,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536), Size(2340, 1080), Size(1024, 768),
                                           Size(960, 640), Size(1366, 768), Size(768, 1024)),
                         sizeName);

// --- what a child would notice

TEST(SoupSteps, TheNextButtonTakesOneTapOnceItShows) {
    Fresh f;
    ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2.5f));
    EXPECT_NEAR(f.h.now(), 1.8, 0.1);
    f.play.tap(f.s->Next_Button);  // still hidden: nothing
    EXPECT_EQ(f.s->stepIndex, S::kParade);
    ASSERT_TRUE(f.play.until([&] { return f.s->Next_Button->isVisible(); }, 3));
    f.play.tap(f.s->Next_Button);
    EXPECT_EQ(f.s->stepIndex, S::kFirstPopup);
    EXPECT_FALSE(f.play.touchOn());
    ASSERT_TRUE(f.play.waitFor(S::kStoveKnob, P::shows(f.s->Hand)));
    EXPECT_EQ(f.s->Instruction_Label->getString(), "Add oil into pan and \nfry all vegetables..");
}

// A bowl caught while it slides in follows the finger alone, and no hand is
// drawn over it when its slide would have ended.
TEST(SoupSteps, ABowlCaughtMidSlideIsCarriedByTheFingerAndNoHandLoopsOverIt) {
    Fresh f;
    playUntil(f.play, S::kCarrot);
    ASSERT_FALSE(HasFailure());
    // Pour the carrot, then catch the chilli bowl as it comes in.
    f.play.dragOnto(f.s->Carrot_Bowl, f.s->Drop_Target, {-50, 35}, [&] { return past(f.s, S::kCarrot); });
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kChilli); }, 5));
    f.play.wait(0.8f);  // the bowl is on its way in, its edge in the window
    ASSERT_GT(f.s->Chilli_Bowl->getNumberOfRunningActions(), 0u);
    const Vec2 grab = f.play.centreOf(f.s->Chilli_Bowl);
    f.h.down(grab);
    ASSERT_EQ(f.s->Drag_Index, S::kChilli);
    const Vec2 hold = grab + Vec2(-150, 0);
    for (int i = 0; i < 60; ++i) {  // a second held still, through the slide's end
        f.h.move(hold);
        const Vec2 world = f.s->convertToWorldSpace(f.s->Chilli_Bowl->getPosition());
        ASSERT_NEAR(f.play.view(world).x, hold.x, 1) << "frame " << i;
        ASSERT_NEAR(f.play.view(world).y, hold.y, 1) << "frame " << i;
        ASSERT_FALSE(f.s->Hand->isVisible()) << "frame " << i;
    }
    EXPECT_TRUE(f.play.dragFrom(hold, f.s->Drop_Target, {-50, 35}, [&] { return past(f.s, S::kChilli); }));
    EXPECT_EQ(f.s->stepIndex, S::kChilliIn);
    EXPECT_FALSE(f.s->Hand->isVisible());
    EXPECT_TRUE(f.play.waitFor(S::kOnion, P::shows(f.s->Hand)));
}

TEST(SoupSteps, AToolLetGoShortComesBackUnderTheNextMovingFingerAndCompletes) {
    Fresh f;
    playUntil(f.play, S::kOil);
    ASSERT_FALSE(HasFailure());
    const Vec2 grab = f.play.centreOf(f.s->Oil_Bottle);
    const Vec2 shortOf = grab + Vec2(-60, 0) * f.s->scaleMin;
    f.h.drag(grab, shortOf, 0.3f);
    EXPECT_EQ(f.s->stepIndex, S::kOil);
    EXPECT_EQ(f.s->Drag_Index, S::kOil);
    // A tap right on the target, without moving, does nothing.
    f.play.tapAt(f.play.view(f.play.fingerFor(f.s->Drop_Target, {0, 50})));
    EXPECT_EQ(f.s->stepIndex, S::kOil);
    // A new touch elsewhere that moves brings the bottle back and pours.
    EXPECT_TRUE(f.play.dragFrom(f.play.view(f.s->PlainPoint(100, 100)), f.s->Drop_Target, {0, 50},
                                [&] { return past(f.s, S::kOil); }));
    EXPECT_EQ(f.s->Drag_Index, 0);
    EXPECT_TRUE(f.play.waitFor(S::kCabbage, P::shows(f.s->Hand)));
}

// Let go short, a tool waits where it was let go, its hint showing again; a
// finger that comes down anywhere else and moves carries it on to its drop.
// No hand is drawn over it while that finger carries it, and after the drop
// none shows before the next step's hint (the hand table's soup rows, each
// taken once its hint shows or caught on its way in).
const std::vector<hand_rows::Row>& soupRows() {
    static const std::vector<hand_rows::Row> rows = hand_rows::soupRows();
    return rows;
}

class SoupCarriedOn : public ::testing::TestWithParam<size_t> {};

TEST_P(SoupCarriedOn, AToolLetGoShortAndCarriedOnByAFingerElsewhereHasNoHandOverIt) {
    const hand_rows::Row& row = soupRows()[GetParam()];
    Harness h(Size(1136, 640));
    hand_rows::letGoShort(h, row);
    ASSERT_FALSE(HasFailure());
    auto* s = h.layerAs<S>();
    ASSERT_NE(s, nullptr);
    const play::Frame scr(h.window());
    hand_rows::detail::Finger f{h, s, {}};
    const Vec2 from = scr.G(100, 100);
    f.down(from);
    int handOver = 0;
    ASSERT_TRUE(hand_rows::carryToDrop(f, row, scr, from, row.dropAt(s, scr),
                                       [&] { handOver += s->Hand->isVisible(); }));
    EXPECT_EQ(handOver, 0) << "moves with a hand over the tool carried on";
    hand_rows::afterDrop(f, row, scr);
}

std::vector<size_t> soupRowIndices() {
    std::vector<size_t> v(soupRows().size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = i;
    return v;
}

INSTANTIATE_TEST_SUITE_P(Steps, SoupCarriedOn, ::testing::ValuesIn(soupRowIndices()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return soupRows()[i.param].name; });

// Tapped while it still slides in, the water cup pours from over the pan.
TEST(SoupSteps, TheWaterCupTappedMidSlidePoursOverThePan) {
    Fresh f;
    playUntil(f.play, S::kFlourBowl);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(f.s->Cornflour_Bowl, f.s->Drop_Target, {80, 0}, [&] { return at(f.s, S::kFlourPoured); });
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kPanWater); }, 6));
    f.play.wait(0.5f);
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(f.s->Water_Cup);
    EXPECT_EQ(f.s->stepIndex, S::kBusy);
    f.play.wait(1.2f);  // past the end of the slide it was caught in
    const Vec2 pour = f.s->BowlPoint(650, 550);
    EXPECT_NEAR(f.s->Water_Cup->getPositionX(), pour.x, 1);
    EXPECT_NEAR(f.s->Water_Cup->getPositionY(), pour.y, 1);
    EXPECT_NEAR(f.s->Water_Cup_Front->getPositionX(), pour.x, 1);
    EXPECT_TRUE(f.play.waitFor(S::kSpoonPick2, P::shows(f.s->Hand)));
}

// Out of the bowl and back: the mix keeps forming, and it forms once.
TEST(SoupSteps, StirringOutOfTheFlourBowlAndBackKeepsTheMixAndStartsItOnce) {
    Fresh f;
    playUntil(f.play, S::kFlourSpoon);
    ASSERT_FALSE(HasFailure());
    const Vec2 in = f.play.fingerFor(f.s->Dummy_Target_1, {-70, -60});
    const Vec2 out = in + Vec2(400, 0) * f.s->scaleMin;
    f.h.down(f.play.centreOf(f.s->Stir_Chamcho));
    EXPECT_EQ(f.s->stepIndex, S::kFlourStir);
    f.h.move(f.play.view(in));
    EXPECT_EQ(f.s->Stir_Chamcho->getTag(), 2);
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(out + Vec2(float(i % 2), 0)));  // out for 0.5 s
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(in + Vec2(float(i % 2), 0)));
    f.h.up(f.play.view(in));
    EXPECT_NEAR(f.s->Cornflour_Bowl_Flour->getScale(), 0.8f, 1e-3);
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kFlourBowl); }, 5));
    // One CallWater_Floar: the bowl step comes 4.5 s after the first hit, not later.
    EXPECT_EQ(std::count(f.play.steps().begin(), f.play.steps().end(), S::kFlourBowl), 1);
}

// Up to the second stirring's end, then on to the serving.
void serve(Fresh& f) {
    playUntil(f.play, S::kSpoonPick2);
    ASSERT_FALSE(::testing::Test::HasFailure());
    f.play.dragOnto(f.s->Stir_Chamcho, f.s->Onion_Cooked_Target, {-100, -90}, never(), {0.3f, false});
    f.play.stir(f.s->Onion_Cooked_Target, {-100, -90}, f.play.at(S::kBusy), 8, {30, true});
    ASSERT_TRUE(f.play.until([&] { return at(f.s, S::kServing); }, 4));
}

// The sips do not wait for the pop-up: the cup can be sipped from while it
// slides in. The spoon choice stays through sips and refills.
TEST(SoupDrinking, ASipWhileTheCupSlidesInCountsAndTheSpoonChoiceStays) {
    Fresh f;
    serve(f);
    ASSERT_FALSE(HasFailure());
    f.play.wait(1.0f);  // the cup slides in, touch on
    ASSERT_TRUE(f.play.touchOn());
    ASSERT_GT(f.s->Soup_Cup_Soup->getNumberOfRunningActions(), 0u);
    f.h.audio().clear();
    f.play.tap(f.s->Soup_Cup_Soup);
    EXPECT_EQ(f.s->Drink_Count, 2) << "a sip while the cup slides in";
    EXPECT_FALSE(f.play.touchOn());
    ASSERT_TRUE(f.play.waitFor(S::kDrinking));
    EXPECT_EQ(f.s->Instruction_Label->getString(), "Choose spoon and \ntap to drink...");
    f.play.tap(f.s->Spoon_Icon[5]);
    EXPECT_EQ(f.h.audio().countEffect("10 - tools selcet.mp3"), 1u);
    drinkTheCup(f.play, f.s);
    ASSERT_FALSE(HasFailure());
    f.play.tap(f.s->Soup_Cup_Soup);  // empty: the seventh tap does nothing
    EXPECT_EQ(f.s->Drink_Count, 7);
    EXPECT_EQ(f.h.audio().countEffect("drinkGlass.mp3"), 6u);
    f.play.tap(f.s->Drink_Again_Button);
    EXPECT_EQ(f.s->Drink_Count, 1);
    EXPECT_FALSE(f.s->Drink_Again_Button->isVisible());
    EXPECT_NEAR(f.s->Drink_Again_Button->getPositionY(), f.s->PlainPoint(568, 750).y, 1);
    // The chosen spoon is still the one in the cup.
    Sprite* probe = Sprite::create("Sup_Spoon5.png");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(f.s->Soup_Spoon->getTexture(), probe->getTexture());
}

// A sip just before the last pop-up ends inside it: touch stays off until the
// pop-up's box has closed, as for every pop-up.
TEST(SoupDrinking, ASipJustBeforeTheLastPopUpLeavesTouchOffUntilItsBoxCloses) {
    Fresh f;
    serve(f);
    ASSERT_FALSE(HasFailure());
    const double served = f.play.lastTimeOf(S::kServing);
    ASSERT_TRUE(f.play.until([&] { return f.h.now() - served >= 1.6; }, 2));
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(f.s->Soup_Cup_Soup);
    ASSERT_EQ(f.s->Drink_Count, 2);
    ASSERT_TRUE(f.play.reach(S::kDrinking, 1));
    const double popup = f.play.lastTimeOf(S::kDrinking);
    EXPECT_NEAR(popup - served, 2.0, 0.05);
    bool freedEarly = false;
    ASSERT_TRUE(f.play.until([&] {
        if (f.play.touchOn() && f.h.now() - popup < 3.35) freedEarly = true;
        return f.play.touchOn();
    }, 4));
    EXPECT_FALSE(freedEarly) << "touch came back " << f.h.now() - popup << " s into the pop-up";
    EXPECT_NEAR(f.h.now() - popup, 3.4, 0.05);
    EXPECT_EQ(f.s->Instruction_Box->getScale(), 0);
}

TEST(SoupMenu, MusicButtonTogglesTheSoundAndItsPicture) {
    Fresh f;
    f.play.wait(2.5f);  // the parade has ended
    ASSERT_TRUE(f.play.touchOn());
    Settings::instance().setBool("SoundOn", true);
    for (bool expectOn : {false, true}) {
        f.play.tap(f.s->settingsButton);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 1);
        EXPECT_EQ(f.s->musicButton->getPosition(), f.s->PlainPoint(55, 400));
        f.play.tap(f.s->musicButton);
        EXPECT_EQ(Settings::instance().getBool("SoundOn"), expectOn);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 0);
    }
    EXPECT_EQ(f.h.audio().music, "MainSound1.mp3");
    EXPECT_TRUE(f.h.audio().isBackgroundMusicPlaying());
    Sprite* on = Sprite::create("bt_music_on.png");
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(f.s->musicButton->getTexture(), on->getTexture());
}

bool showsPicture(const Sprite* s, const char* file) {
    Sprite* probe = Sprite::create(file);
    return s && probe && s->getTexture() == probe->getTexture();
}

// The knob of the stove still sliding in already counts; each knob counts only at its own step.
TEST(SoupStove, TheKnobCountsMidSlideAndEachKnobOnlyAtItsStep) {
    Fresh f;
    S* s = f.s;
    ASSERT_TRUE(f.play.until([&] { return s->Next_Button->isVisible(); }, 4));
    f.play.tap(s->Next_Button);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kStoveKnob); }, 8));
    ASSERT_TRUE(f.play.until(inReach(f.play, &S::Stove_Knob), 1.2f));  // the knob has come into the window
    ASSERT_GT(s->Stove->getNumberOfRunningActions(), 0u);                 // still on its way in
    ASSERT_TRUE(f.play.touchOn());
    f.play.tap(s->Stove_Zoom_Knob);  // the close-up is not open yet
    EXPECT_EQ(s->stepIndex, S::kStoveKnob);
    f.play.tap(s->Stove_Knob);
    EXPECT_EQ(s->stepIndex, S::kZoomKnob);
    EXPECT_TRUE(s->Stove_Zoom_Bg->isVisible());
    EXPECT_TRUE(s->Stove_Zoom_Knob->isVisible());
    EXPECT_TRUE(s->Instruction_Bg->isVisible());
    EXPECT_EQ(s->Instruction_Bg->getLocalZOrder(), 19);
    EXPECT_TRUE(s->Hand->isVisible());
    // Over the zoomed knob: between bowl (450, 300) and (390, 300).
    EXPECT_NEAR(s->Hand->getPositionY(), s->BowlPoint(450, 300).y, 0.5f);
    EXPECT_LE(s->Hand->getPositionX(), s->BowlPoint(450, 300).x + 0.5f);
    EXPECT_GE(s->Hand->getPositionX(), s->BowlPoint(390, 300).x - 0.5f);
    // The small knob again, the stove still sliding in, away from the zoomed knob: nothing.
    ASSERT_GT(s->Stove->getNumberOfRunningActions(), 0u);
    ASSERT_FALSE(s->Stove_Zoom_Knob->getBoundingBox().containsPoint(s->convertToNodeSpace(worldCentre(s->Stove_Knob))));
    f.play.tap(s->Stove_Knob);
    EXPECT_EQ(s->stepIndex, S::kZoomKnob);
    f.play.wait(1.0f);  // the stove has arrived; its hint is the zoomed knob's
    EXPECT_NEAR(s->Hand->getPositionY(), s->BowlPoint(450, 300).y, 0.5f);
    f.h.audio().clear();
    f.play.tap(s->Stove_Zoom_Knob);
    EXPECT_EQ(s->stepIndex, S::kBusy);
    EXPECT_FALSE(f.play.touchOn());
    EXPECT_FALSE(s->Hand->isVisible());
    EXPECT_EQ(f.h.audio().countEffect("10 - tools selcet.mp3"), 1u);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kOil); }, 3));
    EXPECT_TRUE(s->Stove_Flame->isVisible());
    EXPECT_FALSE(s->Stove_Zoom_Bg->isVisible());
    EXPECT_FALSE(s->Instruction_Bg->isVisible());
    EXPECT_TRUE(f.play.waitFor(S::kOil, P::shows(s->Hand)));
}

// Off the pan the turning stops at once; the frying goes on to its last stage,
// where the chilli (capsicum) stays at its third picture.
TEST(SoupStirring, LeavingThePanStopsTheTurningAndTheVegetablesStillFry) {
    Fresh f;
    S* s = f.s;
    playUntil(f.play, S::kSpoonPick);
    ASSERT_FALSE(HasFailure());
    f.h.down(f.play.centreOf(s->Stir_Chamcho));
    ASSERT_EQ(s->stepIndex, S::kFrying);
    EXPECT_FALSE(s->Hand->isVisible());
    const Vec2 in = f.play.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    f.h.move(f.play.view(in));
    EXPECT_EQ(s->Dummy_Target_2->getTag(), 4);
    EXPECT_EQ(s->Pan_Oil->getTag(), 3);
    EXPECT_TRUE(showsPicture(s->Stir_Chamcho, "Use_tool2.png"));
    for (int i = 0; i < 30; ++i) f.h.move(f.play.view(in + Vec2(float(i % 2), 0)));
    EXPECT_NE(s->Pan_Oil->getRotation(), 0.f);  // the pan turns under the spoon
    f.h.move(f.play.view(in + Vec2(0, 400) * s->scaleMin));  // off the pan
    EXPECT_EQ(s->Pan_Oil->getRotation(), 0.f);
    EXPECT_FLOAT_EQ(s->Pan_Oil->getScale(), s->scaleMin);
    EXPECT_EQ(s->Dummy_Target_2->getTag(), 3);
    EXPECT_TRUE(showsPicture(s->Stir_Chamcho, "Use_tool1.png"));
    f.h.up(f.play.view(in + Vec2(0, 400) * s->scaleMin));
    // No more stirring: the stages still run, 6 s from the first touch of the pan.
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kChilliSauce); }, 7));
    EXPECT_EQ(s->Pan_Oil->getTag(), 7);
    EXPECT_TRUE(showsPicture(s->Pan_Onion, "Soup_Onion_4.png"));
    EXPECT_TRUE(showsPicture(s->Pan_Mushroom, "mushroom_5.png"));
    EXPECT_TRUE(showsPicture(s->Cabbage_Piece[1], "Veriv_cabbage1_4.png"));
    EXPECT_TRUE(showsPicture(s->Carrot_Piece[1], "New_carrott_Fry_4.png"));
    EXPECT_TRUE(showsPicture(s->Capsicum_Piece[1], "Veriv_capsicum3_3.png"));
    EXPECT_FALSE(s->Carrot_Piece[7]->isVisible());
    EXPECT_EQ(s->Onion_Piece[1]->getOpacity(), 0);
    EXPECT_TRUE(f.play.waitFor(S::kChilliSauce, P::shows(s->Hand)));
}

// One stroke over the soup is enough: it turns into the finished soup and the stove goes.
TEST(SoupStirring, OneStrokeOverTheSoupFinishesItFourAndAHalfSecondsLater) {
    Fresh f;
    S* s = f.s;
    playUntil(f.play, S::kSpoonPick2);
    ASSERT_FALSE(HasFailure());
    f.h.down(f.play.centreOf(s->Stir_Chamcho));
    ASSERT_EQ(s->stepIndex, S::kFinalStir);
    const Vec2 in = f.play.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    f.h.move(f.play.view(in));
    const double first = f.h.now();
    const Vec2 away = in + Vec2(0, 400) * s->scaleMin;
    f.h.move(f.play.view(away));
    f.h.up(f.play.view(away));
    f.play.wait(2.1f);
    EXPECT_EQ(s->Pan_Final_Soup->getOpacity(), 255);
    EXPECT_EQ(s->stepIndex, S::kFinalStir);
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kBusy); }, 3));
    EXPECT_NEAR(f.h.now() - first, 4.5, 0.05);
    EXPECT_EQ(s->Pan_Pepper->getOpacity(), 0);
    EXPECT_FALSE(s->Pan_Vinegar->isVisible());
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kServing); }, 4));
    EXPECT_LT(s->convertToWorldSpace(s->Stove->getPosition()).x, 0);  // the stove has gone left
    EXPECT_TRUE(f.play.waitFor(S::kDrinking));
}

// One stroke over the pan and the finger lifts: the stirring runs on by
// itself, the spoon's hint shows again meanwhile and goes when the stirring
// ends; the next hint comes when it is due (after the second stirring none
// comes, through the serving and the drinking pop-up).
struct StrokeCase {
    const char* name;
    int pick;              // the spoon's step
    Vec2 hintA, hintB;     // its hint, bowl points
    int ended;             // the step the stirring ends in
    float nextWithin;      // the next hint, this long after the end; 0: none
};
const StrokeCase kStrokes[] = {
    // The last frying stage; the sauce bowl comes 1.3 s later, in 1 s.
    {"first_stirring", S::kSpoonPick, {980, 220}, {610, 475}, S::kChilliSauce, 1.3f + 1.0f},
    {"second_stirring", S::kSpoonPick2, {930, 235}, {580, 430}, S::kBusy, 0},
};

class SoupStroke : public ::testing::TestWithParam<std::tuple<size_t, Size>> {};

TEST_P(SoupStroke, TheSpoonsHintAfterALetGoGoesWhenTheStirringEnds) {
    const StrokeCase& c = kStrokes[std::get<0>(GetParam())];
    Fresh f(std::get<1>(GetParam()));
    S* s = f.s;
    playUntil(f.play, c.pick);
    ASSERT_FALSE(HasFailure());
    const play::Frame scr(f.h.window());
    auto B = [&](Vec2 d) { return scr.bowlLiftWidthOrHeight(d.x, d.y); };
    const hand_rows::Hint spoonHint{{{B(c.hintA), B(c.hintB)}}};
    const hand_rows::Hint sauceHint{{{B({980, 220}), B({610, 475})}}};
    f.h.down(f.play.centreOf(s->Stir_Chamcho));
    const Vec2 in = f.play.fingerFor(s->Onion_Cooked_Target, {-100, -90});
    f.h.move(f.play.view(in));
    f.h.up(f.play.view(in));
    const int stirring = s->stepIndex;
    ASSERT_TRUE(f.play.until([&] { return s->Hand->isVisible(); }, hand_rows::kLate)) << "no hand after the lift";
    EXPECT_LE(hand_rows::offWay(spoonHint, hand_rows::handAt(s->Hand)), hand_rows::kOnWay);
    ASSERT_TRUE(f.play.until([&] { return s->stepIndex != stirring; }, 8));
    ASSERT_EQ(s->stepIndex, c.ended);
    const double ended = f.h.now();
    if (c.nextWithin == 0) {
        ASSERT_TRUE(f.play.until([&] {
            EXPECT_FALSE(s->Hand->isVisible()) << "a hand " << f.h.now() - ended << " s after the stirring";
            return at(s, S::kDrinking) || HasFailure();
        }, 8));
        f.play.until([&] { return s->Hand->isVisible(); }, 4);
        EXPECT_FALSE(s->Hand->isVisible()) << "a hand over the drinking";
        return;
    }
    ASSERT_TRUE(f.play.until([&] { return s->Hand->isVisible(); }, c.nextWithin + hand_rows::kLate));
    EXPECT_GE(f.h.now() - ended, c.nextWithin - hand_rows::kLate) << "a hand before the next hint is due";
    EXPECT_EQ(s->stepIndex, S::kChilliSauce);
    EXPECT_LE(hand_rows::offWay(sauceHint, hand_rows::handAt(s->Hand)), hand_rows::kOnWay);
}

INSTANTIATE_TEST_SUITE_P(Steps, SoupStroke,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kStrokes)),
                                            ::testing::ValuesIn(kPlayWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, Size>>& info) {
                             return std::string(kStrokes[std::get<0>(info.param)].name) + "_" +
                                    windowName(std::get<1>(info.param));
                         });

// The cornflour pop-up keeps touch off until its box has closed, then the hand shows the cup.
TEST(SoupSteps, TheCornflourPopUpHoldsTouchThenTheHandShowsTheCup) {
    Fresh f;
    S* s = f.s;
    playUntil(f.play, S::kSalt);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(s->Salt_Box, s->Drop_Target, {0, 0}, [&] { return past(s, S::kSalt); });
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kWaterCup); }, 6));
    const double t0 = f.h.now();
    EXPECT_EQ(s->Instruction_Label->getString(), "Now mix Water and \ncorn flour");
    EXPECT_FALSE(f.play.touchOn());
    ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 5));
    EXPECT_NEAR(f.h.now() - t0, 4.2, 0.05);
    EXPECT_TRUE(s->Hand->isVisible());
    EXPECT_NEAR(s->Hand->getPositionX(), s->BowlPoint(915, 365).x, 1);
    EXPECT_FALSE(s->Instruction_Bg->isVisible() && f.h.now() - t0 > 5.3);
    EXPECT_TRUE(s->Water_Cup->isVisible());
    EXPECT_EQ(s->Water_Cup->getPosition(), s->BowlPoint(930, 355));
    // The cup in the finger: no hand over it.
    f.h.down(f.play.centreOf(s->Water_Cup));
    EXPECT_EQ(s->stepIndex, S::kWaterPour);
    EXPECT_FALSE(s->Hand->isVisible());
    f.play.wait(0.5f);
    EXPECT_FALSE(s->Hand->isVisible());
}

// The spoon's hint comes with the garam masala bowl's slide, not the spoon's:
// a spoon caught while it slides in keeps that hint off while it is held.
TEST(SoupSteps, ASpoonCaughtMidSlideKeepsTheBowlsHintOffWhileHeld) {
    Fresh f;
    S* s = f.s;
    playUntil(f.play, S::kSoySauce);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(s->Soy_Sauce_Bowl, s->Drop_Target, {0, 80}, [&] { return past(s, S::kSoySauce); });
    ASSERT_TRUE(f.play.until([&] { return at(s, S::kGaramMasala); }, 4));
    ASSERT_TRUE(f.play.until(inReach(f.play, &S::Spoon), 2));
    ASSERT_GT(s->Garam_Masala_Bowl_Front->getNumberOfRunningActions(), 0u);  // its hint is still to come
    const Vec2 grab = f.play.centreOf(s->Spoon);
    f.h.down(grab);
    ASSERT_EQ(s->Drag_Index, S::kGaramMasala);
    for (int i = 0; i < 60; ++i) {  // held still through the bowl's arrival
        f.h.move(grab + Vec2(float(i % 2), 0));
        ASSERT_FALSE(s->Hand->isVisible()) << "frame " << i;
    }
    EXPECT_EQ(s->Garam_Masala_Bowl_Front->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(f.play.dragFrom(grab, s->Drop_Target, {-200, -60}, [&] { return past(s, S::kGaramMasala); }));
    EXPECT_TRUE(f.play.waitFor(S::kSalt, P::shows(s->Hand)));
}

// Onion, garlic and mushroom fall as slices for 3 s; then the slices wait hidden, ready for the next bowl.
TEST(SoupPan, TheSlicesFallForThreeSecondsAndTheNextBowlReusesThem) {
    Fresh f;
    S* s = f.s;
    playUntil(f.play, S::kOnion);
    ASSERT_FALSE(HasFailure());
    f.play.dragOnto(s->Onion_Bowl, s->Drop_Target, {-50, 35}, [&] { return past(s, S::kOnion); });
    ASSERT_EQ(s->stepIndex, S::kOnionIn);
    EXPECT_EQ(s->Onion_Bowl->getPosition(), s->BowlPoint(710, 545));
    EXPECT_FLOAT_EQ(s->Onion_Bowl->getRotation(), -30);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(s->Onion_Slice[n]->isVisible()) << n;
    EXPECT_TRUE(showsPicture(s->Onion_Slice[3], "Onion1_3.png"));
    f.play.wait(3.05f);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(s->Onion_Slice[n]->isVisible()) << n;
        EXPECT_EQ(s->Onion_Slice[n]->getPosition(), s->BowlPoint(615, 510)) << n;
    }
    EXPECT_NEAR(s->Pan_Onion->getScale(), 0.9f, 1e-3);
    ASSERT_TRUE(f.play.waitFor(S::kGarlic, P::shows(s->Hand)));
    f.play.dragOnto(s->Garlic_Bowl, s->Drop_Target, {-50, 35}, [&] { return past(s, S::kGarlic); });
    ASSERT_EQ(s->stepIndex, S::kGarlicIn);
    EXPECT_TRUE(showsPicture(s->Onion_Slice[1], "Garlic_part_1.png"));
    EXPECT_TRUE(showsPicture(s->Onion_Slice[3], "Garlic_part_3.png"));
    EXPECT_TRUE(s->Onion_Slice[1]->isVisible());
}

// The soy sauce spreads in the pan to the window's scale, as the chilli sauce beside it does.
TEST(SoupPan, TheSoySauceInThePanGrowsWithTheWindow) {
    for (Size window : {Size(2048, 1536), Size(768, 1024)}) {
        SCOPED_TRACE(windowName(window));
        Fresh f(window);
        S* s = f.s;
        playUntil(f.play, S::kSoySauce);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(f.play.dragOnto(s->Soy_Sauce_Bowl, s->Drop_Target, {0, 80}, [&] { return past(s, S::kSoySauce); }));
        f.play.wait(1.2f);
        EXPECT_NEAR(s->Pan_Soy_Sauce->getScale(), s->scaleMin, 1e-4);
        EXPECT_NEAR(s->Pan_Tomato_Sauce->getScale(), s->scaleMin * 0.8f, 1e-4);
        EXPECT_TRUE(f.play.waitFor(S::kGaramMasala, P::shows(s->Hand)));
    }
}

// The oil bottle pours from a little lower on the 768, 1024 and 1536 wide windows.
TEST(SoupLayout, TheOilBottlePoursWhereTheWindowWidthSays) {
    struct Case { Size window; Vec2 design; };
    const Case cases[] = {
        {{1136, 640}, {690, 480}},
        {{2048, 1536}, {690, 480}},
        {{1024, 768}, {690, 460}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.window.width));
        Fresh f(c.window);
        playUntil(f.play, S::kOil);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(f.play.dragOnto(f.s->Oil_Bottle, f.s->Drop_Target, {0, 50}, [&] { return past(f.s, S::kOil); }));
        const Vec2 want = f.s->BowlPoint(c.design.x, c.design.y);
        EXPECT_NEAR(f.s->Oil_Bottle->getPositionX(), want.x, 0.5f);
        EXPECT_NEAR(f.s->Oil_Bottle->getPositionY(), want.y, 0.5f);
        EXPECT_TRUE(f.play.waitFor(S::kCabbage, P::shows(f.s->Hand)));
    }
}

// Like and share ask the host and fold the menu up again; back is in the full play.
TEST(SoupMenu, LikeAndShareAskTheHostAndCloseTheMenu) {
    struct Case { Sprite* recipe::RecipeScene::*button; const char* call; };
    const Case cases[] = {{&recipe::RecipeScene::likeButton, "RateGame"},
                          {&recipe::RecipeScene::shareButton, "Share"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Fresh f;
        f.play.wait(2.5f);
        ASSERT_TRUE(f.play.touchOn());
        f.play.tap(f.s->settingsButton);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        ASSERT_EQ(f.s->isMenuOpen, 1);
        f.h.hostCalls().clear();
        f.play.tap(f.s->*c.button);
        EXPECT_EQ(f.h.countHostCalls(c.call), 1u);
        EXPECT_EQ(f.s->stepIndex, S::kParade);
        ASSERT_TRUE(f.play.until([&] { return f.play.touchOn(); }, 2));
        EXPECT_EQ(f.s->isMenuOpen, 0);
        EXPECT_EQ((f.s->*c.button)->getPosition(), f.s->settingsButton->getPosition());
    }
}

}  // namespace
