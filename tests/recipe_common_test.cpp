// The recipe scenes' common operations, played on a small scene built on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "harness/pixels.h"
#include "play/frame.h"
#include "scenes/common/recipe_scene.h"
#include "scenes/common/slide.h"

using recipe::RecipeScene;
using recipe::RecipeStyle;
using wok::Node;
using wok::Size;
using wok::Sprite;
using wok::Vec2;

namespace {

// The smallest recipe scene: a background, a dish, a stove with its own touch
// space, the drop-down and the eating pair. It states its differences only
// through the style it is given.
class CommonScene : public RecipeScene {
public:
    // createLayer passes init no arguments, so the style reaches a new scene through this static.
    // Set it before create() or runLayer(). It keeps its last value, so code that calls create()
    // without setting it gets the style of whichever scene was made before.
    static inline RecipeStyle nextStyle;
    static CommonScene* create() { return createLayer<CommonScene>(); }

    // When initRecipe fails, init returns false before it makes any sprite or menu, and the sprite
    // pointers below stay null. The pieces made here are what the tests handle: the dish stands in
    // for a tool in the finger, and the stove gives a second coordinate space and a target for a
    // second finger.
    bool init() override {
        if (!initRecipe(nextStyle)) return false;
        background = AddSprite("BG_1.png", WindowCentre(), scaleX, scaleY, 0);
        // (568, 320) is the middle of the 1136 x 640 design, so the dish starts at the centre of
        // the reference window.
        dish = AddSprite("Showmain_Dish.png", DecorPoint(568, 320), scaleMin, 0);
        stove = AddSprite("Spring_Stove.png", DecorPoint(300, 200), scaleMin, 0);
        // The scene writes the touch point into touchInStove in the stove's own coordinates as a
        // finger goes down. The target is a member of the same scene, so it lives as long as the
        // scene that writes to it.
        AddTouchSpace(stove, touchInStove);
        CreateMenu();
        CreateEating();
        // CaptureState runs this to draw into the capture texture. The stove is left out of the
        // list, so it is not part of the picture that bites erase. The counter lets a test see
        // that the hook ran once per capture.
        captureBody = [this] {
            ++captures;
            CaptureDraw({background, dish});
        };
        // Hiding the dish leaves a visible trace of this second hook: the capture test reads the
        // dish's visibility to know that it ran.
        captureAfter = [this] { dish->setVisible(false); };
        return true;
    }
    // HandleMenuTap says whether the drop-down took the touch, and the two counters keep the
    // outcomes apart. A touch that comes while touch is off changes neither counter, which is how
    // the tests tell an ignored tap from one the scene handled.
    void TouchOnSprite() override {
        if (HandleMenuTap(touchPoint)) ++menuTaps;
        else ++otherTaps;
    }
    std::string describe() const override { return "CommonScene"; }

    using RecipeScene::ArriveThen;
    using RecipeScene::Bite;
    using RecipeScene::BiteSpots;
    using RecipeScene::BiteTakes;
    using RecipeScene::HandLateLoop;
    using RecipeScene::HandLoop;
    using RecipeScene::InstructionPopup;
    using RecipeScene::LoadingCoverDown;
    using RecipeScene::LoadingCoverUp;

    Sprite* background = nullptr;
    Sprite* dish = nullptr;
    Sprite* stove = nullptr;
    Vec2 touchInStove;
    int menuTaps = 0, otherTaps = 0, captures = 0;
};

// Declared ahead of its definition because the default argument of runScene needs it.
RecipeStyle refStyle();

// Stores the style before the layer is built, since init reads it there. A scene that could not be
// made adds a non-fatal failure and null is returned, so the caller must assert on the result
// before using it.
CommonScene* runScene(test::Harness& h, RecipeStyle style = refStyle()) {
    CommonScene::nextStyle = style;
    auto* s = h.runLayer<CommonScene>();
    if (!s) ADD_FAILURE() << "the test scene was not made";
    return s;
}

// Looks at direct children and does not descend further. The dynamic_cast also accepts classes
// derived from T, and an empty pred counts every child of that type.
template <class T>
int countChildren(const Node* parent, const std::function<bool(const T*)>& pred = nullptr) {
    int n = 0;
    for (const Node* c : parent->getChildren())
        if (auto* t = dynamic_cast<const T*>(c); t && (!pred || pred(t))) ++n;
    return n;
}

// A star is recognised by its picture's file name, so another sprite with the same picture would
// be counted too.
int countStars(const Node* layer) {
    return countChildren<Sprite>(layer, [](const Sprite* s) { return s->getFileName() == "Star_2.png"; });
}

// Wide enough for expected values rounded to four decimals and for float arithmetic on coordinates
// in the thousands, yet far below the smallest lift in the table, which is 55.
constexpr float kTol = 0.01f;
// Time moves in whole frames here, so an event can be seen up to a frame away from its nominal
// time. The timing checks allow that frame plus a little for rounding.
constexpr float kFrame = 1.0f / 60;
constexpr float kPressTime = 0.15f;

// ---------------------------------------------------------------- mappings

enum class V { G, StavPlain, StavCentred, Dec55, Dec90, Cut0, Cut100, BowlW, BowlWH, Compass };

// Two points with different x and y fix both scale and offset on each axis. At 2048 x 1536, G
// scales the axes apart: 568 * 2048/1136 = 1024 and 320 * 1536/640 = 768. The centred variants use
// the smaller scale, 1.8028169, on both axes, so 320 becomes 576.9014. A lift is then added in
// window units: 55 gives 631.9014, 90 gives 666.9014 and 100 gives 676.9014.
struct MapRow {
    float w, h;
    V variant;
    // On a wide window the centred variants spread x from the window's middle. At 2560 x 1080 the
    // smaller scale is 1.6875, so x = 1000 lands at 1280 + (1000 - 568) * 1.6875 = 2009, while G
    // puts it at 2253.5211. The decoration and bowl variants also shift left there, by 56.6021 and
    // 10.1884.
    Vec2 a, b;  // images of the design points (568, 320) and (1000, 100)
};

// Expected values worked out by hand from the game's formulas.
const MapRow kMapRows[] = {
    {1136, 640, V::G, {568, 320}, {1000, 100}},
    {1136, 640, V::StavCentred, {568, 320}, {1000, 100}},
    {1136, 640, V::Dec55, {568, 320}, {1000, 100}},
    {1136, 640, V::Dec90, {568, 320}, {1000, 100}},
    {1136, 640, V::Cut100, {568, 320}, {1000, 100}},
    {1136, 640, V::BowlW, {568, 320}, {1000, 100}},
    {1136, 640, V::BowlWH, {568, 320}, {1000, 100}},
    {1136, 640, V::Compass, {568, 320}, {1000, 100}},
    {2048, 1536, V::G, {1024.0000, 768.0000}, {1802.8169, 240.0000}},
    {2048, 1536, V::StavPlain, {1024.0000, 768.0000}, {1802.8169, 240.0000}},
    {2048, 1536, V::StavCentred, {1024.0000, 576.9014}, {1802.8169, 180.2817}},
    {2048, 1536, V::Dec55, {1024.0000, 631.9014}, {1802.8169, 235.2817}},
    {2048, 1536, V::Dec90, {1024.0000, 666.9014}, {1802.8169, 270.2817}},
    {2048, 1536, V::Cut0, {1024.0000, 576.9014}, {1802.8169, 180.2817}},
    {2048, 1536, V::Cut100, {1024.0000, 676.9014}, {1802.8169, 280.2817}},
    {2048, 1536, V::BowlW, {1024.0000, 646.9014}, {1802.8169, 250.2817}},
    {2048, 1536, V::BowlWH, {1024.0000, 646.9014}, {1802.8169, 250.2817}},
    {2048, 1536, V::Compass, {1024.0000, 646.9014}, {1802.8169, 250.2817}},
    {1024, 768, V::G, {512.0000, 384.0000}, {901.4085, 120.0000}},
    {1024, 768, V::StavCentred, {512.0000, 288.4507}, {901.4085, 90.1408}},
    {1024, 768, V::Dec55, {512.0000, 343.4507}, {901.4085, 145.1408}},
    {1024, 768, V::Dec90, {512.0000, 378.4507}, {901.4085, 180.1408}},
    {1024, 768, V::Cut0, {512.0000, 288.4507}, {901.4085, 90.1408}},
    {1024, 768, V::Cut100, {512.0000, 388.4507}, {901.4085, 190.1408}},
    {1024, 768, V::BowlW, {512.0000, 358.4507}, {901.4085, 160.1408}},
    {1024, 768, V::BowlWH, {512.0000, 358.4507}, {901.4085, 160.1408}},
    {1024, 768, V::Compass, {512.0000, 358.4507}, {901.4085, 160.1408}},
    {2560, 1080, V::G, {1280.0000, 540.0000}, {2253.5211, 168.7500}},
    {2560, 1080, V::StavCentred, {1280.0000, 540.0000}, {2009.0000, 168.7500}},
    {2560, 1080, V::Dec55, {1223.3979, 540.0000}, {1952.3979, 168.7500}},
    {2560, 1080, V::Dec90, {1223.3979, 540.0000}, {1952.3979, 168.7500}},
    {2560, 1080, V::Cut0, {1280.0000, 540.0000}, {2009.0000, 168.7500}},
    {2560, 1080, V::Cut100, {1280.0000, 540.0000}, {2009.0000, 168.7500}},
    {2560, 1080, V::BowlW, {1269.8116, 540.0000}, {1998.8116, 168.7500}},
    {2560, 1080, V::BowlWH, {1269.8116, 540.0000}, {1998.8116, 168.7500}},
    {2560, 1080, V::Compass, {1280.0000, 540.0000}, {2009.0000, 168.7500}},
    {960, 640, V::G, {480.0000, 320.0000}, {845.0704, 100.0000}},
    {960, 640, V::StavCentred, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::Dec55, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::Dec90, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::Cut100, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::BowlW, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::BowlWH, {480.0000, 270.4225}, {845.0704, 84.5070}},
    {960, 640, V::Compass, {480.0000, 270.4225}, {845.0704, 84.5070}},
    // Where the lifts part: a height alone (1366 x 768), a width alone (768 x 1024).
    {1366, 768, V::Dec55, {682.7535, 384.0000}, {1201.1535, 120.0000}},
    {1366, 768, V::Cut100, {683.0000, 484.0000}, {1201.4000, 220.0000}},
    {1366, 768, V::BowlW, {682.9556, 384.0000}, {1201.3556, 120.0000}},
    {1366, 768, V::BowlWH, {682.9556, 454.0000}, {1201.3556, 190.0000}},
    {1366, 768, V::Compass, {683.0000, 454.0000}, {1201.4000, 190.0000}},
    {768, 1024, V::Dec90, {384.0000, 306.3380}, {676.0563, 157.6056}},
    {768, 1024, V::Cut100, {384.0000, 316.3380}, {676.0563, 167.6056}},
    {768, 1024, V::BowlW, {384.0000, 286.3380}, {676.0563, 137.6056}},
    {768, 1024, V::BowlWH, {384.0000, 216.3380}, {676.0563, 67.6056}},
};

// The reference copy's style, and one with every other variant the scenes use.
RecipeStyle refStyle() {
    // Fields not set here keep the defaults of RecipeStyle. Tests that need a different lifetime,
    // seed or cover length change that one field on a copy of this style.
    RecipeStyle s;
    s.decoration = recipe::kDecorationLift55;
    s.cutting = recipe::kCuttingCentred;
    s.bowl = recipe::kBowlLiftWidth;
    s.compass = recipe::kCompassLift70;
    s.stav = RecipeStyle::Stav::Plain;
    return s;
}
RecipeStyle otherStyle() {
    // Starts from refStyle, so the compass rule and the other unset fields stay the same in both
    // styles, and a difference between the two scenes comes from the four fields set below.
    RecipeStyle s = refStyle();
    s.decoration = recipe::kDecorationLift90;
    s.cutting = recipe::kCuttingLift100;
    s.bowl = recipe::kBowlLiftWidthOrHeight;
    s.stav = RecipeStyle::Stav::Centred;
    return s;
}

// Asks the scene whose style holds the variant: the same method gives Dec55 on ref and Dec90 on
// other. The two scenes must have been made with refStyle and otherStyle in that order. The
// compass rule is set alike in both, so ref serves for it.
Vec2 mapWith(const CommonScene& ref, const CommonScene& other, V v, Vec2 p) {
    switch (v) {
        case V::G: return ref.GetPositionMin(p);
        case V::StavPlain: return ref.GetPositionMinStav(p);
        case V::StavCentred: return other.GetPositionMinStav(p);
        case V::Dec55: return ref.GetPositionMinBurgetDecoration(p);
        case V::Dec90: return other.GetPositionMinBurgetDecoration(p);
        case V::Cut0: return ref.GetPositionMinBurgetCutting(p);
        case V::Cut100: return other.GetPositionMinBurgetCutting(p);
        case V::BowlW: return ref.GetPositionMinBowl(p);
        case V::BowlWH: return other.GetPositionMinBowl(p);
        case V::Compass: return ref.GetPositionMinCompass(p);
    }
    // The ten enumerators return above; this covers a value outside the enum.
    return {};
}

TEST(RecipeCommonMapping, EveryVariantOverTheWindowSizes) {
    // The windows are gathered without repeats, in table order, so one harness and one pair of
    // scenes serve all the rows of a window instead of being built again for each row.
    std::vector<Size> windows;
    for (const MapRow& r : kMapRows)
        if (std::find(windows.begin(), windows.end(), Size(r.w, r.h)) == windows.end())
            windows.push_back({r.w, r.h});
    for (Size win : windows) {
        test::Harness h(win);
        // Set afresh before each create(), because init reads the static at that moment. With a
        // single setting both scenes would share one style, and pairs such as StavPlain and
        // StavCentred could not both match the table.
        CommonScene::nextStyle = refStyle();
        // These scenes are made directly and not run by the harness as runScene does, so a Ptr
        // holds them while their mappings are read.
        wok::Ptr<CommonScene> ref(CommonScene::create());
        CommonScene::nextStyle = otherStyle();
        wok::Ptr<CommonScene> other(CommonScene::create());
        ASSERT_TRUE(ref && other);
        for (const MapRow& r : kMapRows) {
            if (Size(r.w, r.h) != win) continue;
            SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h << " variant " << int(r.variant));
            const Vec2 a = mapWith(*ref, *other, r.variant, {568, 320});
            const Vec2 b = mapWith(*ref, *other, r.variant, {1000, 100});
            EXPECT_NEAR(a.x, r.a.x, kTol);
            EXPECT_NEAR(a.y, r.a.y, kTol);
            EXPECT_NEAR(b.x, r.b.x, kTol);
            EXPECT_NEAR(b.y, r.b.y, kTol);
        }
    }
}

// The tests' own frame (play/frame.h), written from the formulas apart from
// the scenes, gives the same worked values by its variants of the same names.
Vec2 mapByTheTestFrame(const play::Frame& f, V v, Vec2 p) {
    // Variants that share a formula share a case. The table agrees: at 2048 x 1536 the StavPlain
    // row repeats the G row (768 for y = 320), and the StavCentred row repeats the Cut0 row
    // (576.9014).
    switch (v) {
        case V::G:
        case V::StavPlain: return f.G(p);
        case V::StavCentred:
        case V::Cut0: return f.at(play::kCuttingCentred, p);
        case V::Dec55: return f.at(play::kDecorationLift55, p);
        case V::Dec90: return f.at(play::kDecorationLift90, p);
        case V::Cut100: return f.at(play::kCuttingLift100, p);
        case V::BowlW: return f.at(play::kBowlLiftWidth, p);
        case V::BowlWH: return f.at(play::kBowlLiftWidthOrHeight, p);
        case V::Compass: return f.at(play::kCompassLift70, p);
    }
    return {};
}

TEST(RecipeCommonMapping, TheTestsFrameGivesTheSameWorkedValues) {
    for (const MapRow& r : kMapRows) {
        SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h << " variant " << int(r.variant));
        // The frame is built from the window size alone, with no harness or scene. If this test
        // passes while the one above fails, the table and the tests' frame agree and the
        // difference lies on the scene's side.
        const play::Frame f(Size(r.w, r.h));
        const Vec2 a = mapByTheTestFrame(f, r.variant, {568, 320});
        const Vec2 b = mapByTheTestFrame(f, r.variant, {1000, 100});
        EXPECT_NEAR(a.x, r.a.x, kTol);
        EXPECT_NEAR(a.y, r.a.y, kTol);
        EXPECT_NEAR(b.x, r.b.x, kTol);
        EXPECT_NEAR(b.y, r.b.y, kTol);
    }
}

TEST(RecipeCommonMapping, ScalesFollowTheWindow) {
    // The scales are width / 1136 and height / 640, then their average and the smaller of the two.
    // For 2048 x 1536 that is 1.8028169 and 2.4, so the mean is 2.1014085 and the minimum
    // 1.8028169. In the 2560 x 1080 row the height gives the minimum instead.
    struct Row { Size win; float sx, sy, mean, min; };
    const Row rows[] = {
        {{1136, 640}, 1, 1, 1, 1},
        {{2048, 1536}, 1.8028169f, 2.4f, 2.1014085f, 1.8028169f},
        {{2560, 1080}, 2.2535211f, 1.6875f, 1.9705106f, 1.6875f},
        {{960, 640}, 0.8450704f, 1, 0.9225352f, 0.8450704f},
    };
    for (const Row& r : rows) {
        test::Harness h(r.win);
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        EXPECT_FLOAT_EQ(s->windowWidth, r.win.width);
        EXPECT_NEAR(s->scaleX, r.sx, 1e-5);
        EXPECT_NEAR(s->scaleY, r.sy, 1e-5);
        EXPECT_NEAR(s->scaleMean, r.mean, 1e-5);
        EXPECT_NEAR(s->scaleMin, r.min, 1e-5);
        // The off-screen shift stays at 250 in all four windows: it does not grow with the scale.
        EXPECT_EQ(s->offscreenShiftX, 250);
        EXPECT_EQ(s->stepIndex, 0);
    }
}

// ---------------------------------------------------------------- praise

TEST(RecipeCommonPraise, CycleWrapsAndOutOfRangePlaysNothing) {
    // The index before the call chooses the clip, and the call then moves the index on. 13 plays
    // the last clip and wraps to 1. 0, 14 and -3 play nothing and are left unchanged, so an index
    // outside 1 to 13 does not mend itself by calling again.
    struct Row { int before; const char* clip; int after; };
    const Row rows[] = {
        {1, "Excellent.mp3", 2},    {4, "excellent_01.mp3", 5}, {11, "excellent_01.mp3", 12},
        {12, "well_done_01.mp3", 13}, {13, "woow_01.mp3", 1},
        {0, nullptr, 0},            {14, nullptr, 14},          {-3, nullptr, -3},
    };
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        // The record is cleared for each row, as the size check below expects exactly one effect
        // from this call.
        h.audio().clear();
        s->praiseIndex = r.before;
        s->RandomSound();
        EXPECT_EQ(s->praiseIndex, r.after);
        if (r.clip) {
            ASSERT_EQ(h.audio().effects.size(), 1u);
            EXPECT_EQ(h.audio().effects[0].file, r.clip);
            EXPECT_FALSE(h.audio().effects[0].loop);
            EXPECT_FLOAT_EQ(h.audio().effects[0].pitch, 1.0f);
            EXPECT_FLOAT_EQ(h.audio().effects[0].pan, 0.0f);
            EXPECT_FLOAT_EQ(h.audio().effects[0].gain, 1.0f);
        } else {
            EXPECT_TRUE(h.audio().effects.empty());
        }
    }
}

TEST(RecipeCommonPraise, FourteenPraisesRunTheWholeCycleOnce) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    s->praiseIndex = 1;
    h.audio().clear();
    // The cycle has thirteen places, so the fourteenth call plays the first clip again.
    // excellent_01.mp3 stands at places 4 and 11, so the order of the list has to be compared, not
    // just the set of names.
    for (int i = 0; i < 14; ++i) s->RandomSound();
    const std::vector<std::string> expected = {
        "Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3",
        "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3", "Excellent.mp3"};
    std::vector<std::string> played;
    for (const auto& e : h.audio().effects) played.push_back(e.file);
    EXPECT_EQ(played, expected);
}

TEST(RecipeCommonPraise, SeedFromTheRandomNumber) {
    using Seed = RecipeStyle::PraiseSeed;
    // Mod13 gives r % 13 with 0 turned into 13: 26 gives 13 and 27 gives 1. Mod11Plus1 gives r %
    // 11 + 1, so it starts between 1 and 11. The largest 32-bit number gives 8 and 4; worked as a
    // signed -1 it would give a negative remainder, which the row would expose.
    struct Row { Seed seed; uint32_t r; int expected; };
    const Row rows[] = {
        {Seed::Mod13, 0, 13},      {Seed::Mod13, 26, 13},     {Seed::Mod13, 27, 1},
        {Seed::Mod13, 12, 12},     {Seed::Mod13, 0xFFFFFFFFu, int(0xFFFFFFFFu % 13)},
        {Seed::Mod11Plus1, 0, 1},  {Seed::Mod11Plus1, 10, 11}, {Seed::Mod11Plus1, 11, 1},
        {Seed::Mod11Plus1, 0xFFFFFFFFu, int(0xFFFFFFFFu % 11) + 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << int(r.seed) << " " << r.r);
        test::Harness h;
        // The source goes in before the scene is made, because the praise index is drawn during
        // set-up and read straight after it. The value is captured by copy, so the source does not
        // depend on the row.
        wok::setRandomSource([v = r.r] { return v; });
        RecipeStyle style = refStyle();
        style.praiseSeed = r.seed;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->praiseIndex, r.expected);
    }
}

// ---------------------------------------------------------------- particles

int countSystems(const Node* layer) { return countChildren<wok::ParticleSystem>(layer); }

TEST(RecipeCommonParticles, ScaleByFileName) {
    // fx and fy are multiplied by scaleMin. The squash needs the exact file name as well as the
    // style's flag, so a capital letter or a trailing space turns it off. A plist that does not
    // exist must still produce a system with the plain scale.
    struct Row { const char* plist; bool squash; float fx, fy; };
    const Row rows[] = {
        {"marimashala.plist", true, 0.45f, 0.25f},
        {"Marimashala.plist", true, 1, 1},   // letter case counts
        {"MARIMASHALA.PLIST", true, 1, 1},
        {"marimashala.plist ", true, 1, 1},
        {"explosion_0.plist", true, 1, 1},
        {"marimashala.plist", false, 1, 1},  // scenes without the special case
        {"no_such_file.plist", true, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.plist);
        // On this window scaleMin is 1.8028169, so a scale applied without it would be noticed.
        // The squashed row expects about 0.8113 by 0.4507.
        test::Harness h({2048, 1536});
        RecipeStyle style = refStyle();
        style.marimashalaSquash = r.squash;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        const Vec2 at = s->DecorPoint(568, 320);
        s->CallPartical(at, r.plist);
        wok::ParticleSystem* ps = s->particleEffect;
        ASSERT_TRUE(ps);
        EXPECT_EQ(ps->getParent(), s);
        EXPECT_EQ(ps->getLocalZOrder(), 50);
        EXPECT_TRUE(ps->isVisible());
        EXPECT_EQ(ps->getPosition(), at);
        EXPECT_NEAR(ps->getScaleX(), r.fx * s->scaleMin, 1e-5);
        EXPECT_NEAR(ps->getScaleY(), r.fy * s->scaleMin, 1e-5);
    }
}

TEST(RecipeCommonParticles, RemovedAfterTheirLifetime) {
    // A burst lives for `lifetime` unless the current step is in shortSteps, when it lives one
    // second. Step 5 lies between the listed 4 and 6 and keeps its 2.5 s, so the list is matched
    // by value and not as a range.
    struct Row { float lifetime; std::vector<int> shortSteps; int step; float expected; };
    const Row rows[] = {
        {3.0f, {}, 0, 3.0f},        // the reference copy
        {2.0f, {}, 17, 2.0f},       // a shorter copy
        {2.5f, {4, 6}, 4, 1.0f},    // short-lived in its quick steps
        {2.5f, {4, 6}, 6, 1.0f},
        {2.5f, {4, 6}, 5, 2.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.lifetime << " step " << r.step);
        test::Harness h;
        RecipeStyle style = refStyle();
        style.particleLifetime = r.lifetime;
        style.shortParticleSteps = r.shortSteps;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        // Set before the bursts are started, since the step at that moment decides how long they
        // live.
        s->stepIndex = r.step;
        s->CallPartical(s->WindowCentre(), "explosion_0.plist");
        s->CallPartical(s->WindowCentre(), "explosion_0.plist");  // overlapping bursts each go on time
        EXPECT_EQ(countSystems(s), 2);
        // The count is taken 0.1 s before and 0.1 s after the expected end, so a burst that goes
        // early fails here and one that goes late fails below.
        h.wait(r.expected - 0.1f);
        EXPECT_EQ(countSystems(s), 2);
        h.wait(0.2f);
        EXPECT_EQ(countSystems(s), 0);
        EXPECT_EQ(s->particleEffect, nullptr);  // no handle left to a system that is gone
    }
}

TEST(RecipeCommonParticles, TheHandleFollowsTheLatestSystemUntilItGoes) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    s->CallPartical(s->WindowCentre(), "explosion_0.plist");
    // With three seconds for each burst, the first ends at 3 s and the second, started at 1 s,
    // ends at 4 s. The checks below fall at 3.5 s, between the two ends, and at 4.5 s, after both.
    // Removing the first must not clear a handle that already names the second.
    h.wait(1.0f);
    s->CallPartical(s->WindowCentre(), "explosion_0.plist");
    wok::ParticleSystem* second = s->particleEffect;
    ASSERT_NE(second, nullptr);
    h.wait(2.5f);  // the first has gone: the handle still names the second
    EXPECT_EQ(countSystems(s), 1);
    EXPECT_EQ(s->particleEffect, second);
    h.wait(1.0f);
    EXPECT_EQ(s->particleEffect, nullptr);
}

TEST(RecipeCommonParticles, SecondKindShowsAndGoesAfterOneSecond) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    // This kind has a handle of its own, particleEffectB, and lasts one second here, whereas the
    // first kind lasts three in the same style.
    s->CallParticalPizaa(s->PlainPoint(300, 300), "smoke1.plist");
    ASSERT_TRUE(s->particleEffectB);
    EXPECT_EQ(s->particleEffectB->getParent(), s);
    EXPECT_TRUE(s->particleEffectB->isVisible());
    EXPECT_EQ(countSystems(s), 1);
    h.wait(0.9f);
    EXPECT_EQ(countSystems(s), 1);
    h.wait(0.2f);
    EXPECT_EQ(countSystems(s), 0);
    EXPECT_EQ(s->particleEffectB, nullptr);
}

// ---------------------------------------------------------------- drop-down

Vec2 slot(const CommonScene& s, int k) {
    // Slot k lies k steps from the menu's corner, each axis with its own scale rather than
    // scaleMin. Folded, the buttons below settings share slot 0; open, back, music, like and share
    // take slots 1 to 4.
    return {s.scaleX * float(s.menuX + k * s.menuStepX), s.scaleY * float(s.menuY + k * s.menuStepY)};
}

void expectAt(const Node* n, Vec2 p) {
    EXPECT_NEAR(n->getPositionX(), p.x, kTol);
    EXPECT_NEAR(n->getPositionY(), p.y, kTol);
}

// Waits frame by frame until touch comes back; the time it took.
float timeUntilTouchOn(test::Harness& h, CommonScene& s, double since) {
    // Gives up after five seconds with a non-fatal failure and still returns the time passed, so
    // the caller's own check on the time fails as well. The time counts from `since`, which
    // callers normally take before the tap that starts the movement.
    EXPECT_TRUE(h.waitUntil([&] { return s.isTouchEnabled(); }, 5.0f));
    return float(h.now() - since);
}

class RecipeCommonMenu : public ::testing::TestWithParam<Size> {};

TEST_P(RecipeCommonMenu, OpensIn1_2sClosesIn1_5sWithTapsIgnoredMeanwhile) {
    test::Harness h(GetParam());
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    for (Node* b : {s->backButton, s->musicButton, s->likeButton, s->shareButton}) expectAt(b, slot(*s, 0));

    double t0 = h.now();
    h.tapNode(s->settingsButton);
    // The flag turns at the tap, long before the buttons arrive. It tells which way the menu is
    // heading, not that it has come to rest; for that the tests wait for touch to return.
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    EXPECT_GE(h.audio().stopAllCount, 1);

    h.wait(0.5f);
    h.tap(h.viewPointOfWorld(slot(*s, 0)));  // a second tap while the buttons move
    EXPECT_EQ(s->isMenuOpen, 1);
    // The count is still 1 from the first tap: with touch off, the second one did not reach
    // TouchOnSprite at all. The sound count below shows the same.
    EXPECT_EQ(s->menuTaps, 1);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);

    const float opened = timeUntilTouchOn(h, *s, t0);
    EXPECT_NEAR(opened, 1.2f, kFrame + 1e-3);
    expectAt(s->settingsButton, slot(*s, 0));
    expectAt(s->backButton, slot(*s, 1));
    expectAt(s->musicButton, slot(*s, 2));
    expectAt(s->likeButton, slot(*s, 3));
    expectAt(s->shareButton, slot(*s, 4));
    // Settings stays in slot 0 but changes scale while the menu opens, so it has to be back at
    // scaleMin by the time touch returns.
    EXPECT_NEAR(s->settingsButton->getScale(), s->scaleMin, 1e-4);

    t0 = h.now();
    h.tapNode(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    EXPECT_FALSE(s->isTouchEnabled());
    h.wait(1.0f);
    // One second in, the folding has half a second left. The tap must not open the menu again, and
    // menuTaps stays at 2, one for each tap that got through.
    h.tapNode(s->settingsButton);  // still folding: ignored
    EXPECT_EQ(s->menuTaps, 2);
    const float closed = timeUntilTouchOn(h, *s, t0);
    EXPECT_NEAR(closed, 1.5f, kFrame + 1e-3);
    for (Node* b : {s->backButton, s->musicButton, s->likeButton, s->shareButton}) expectAt(b, slot(*s, 0));
    EXPECT_EQ(s->otherTaps, 0);
}

// The second window scales x by about 1.80 and y by 2.4, so a slot worked out with the wrong axis
// or with scaleMin would be off there. At 1136 x 640 the scales are 1 and the mistake would not
// show.
INSTANTIATE_TEST_SUITE_P(Windows, RecipeCommonMenu,
                         ::testing::Values(Size(1136, 640), Size(2048, 1536)),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

// A step that locks touch while the drop-down moves keeps it locked when the
// buttons come to rest; one that frees it meanwhile gets it back only then.
TEST(RecipeCommonMenu, AStepsLockDuringTheMovementOutlastsIt) {
    // Times in seconds after the tap; -1 means that no step locks touch. Touch returns when both
    // the movement and the step's lock are over, so the expected time is the later of 1.2 and
    // freeAt: 3.0 for the first row, 1.2 for the second.
    struct Row { float lockAt; float freeAt; float expectOn; };
    const Row rows[] = {
        {0.3f, 3.0f, 3.0f},  // a lock that begins and outlasts the opening
        {0.3f, 0.8f, 1.2f},  // a lock that begins and ends within it
        {-1, -1, 1.2f},      // no lock: back at 1.2 s as usual
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.lockAt << " -> " << r.freeAt);
        test::Harness h;
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        if (r.lockAt >= 0) {
            s->runAction(wok::Sequence::create({wok::DelayTime::create(r.lockAt), s->TouchOff(),
                                           wok::DelayTime::create(r.freeAt - r.lockAt), s->TouchOn()}));
        }
        const double t0 = h.now();
        h.tapNode(s->settingsButton);
        EXPECT_FALSE(s->isTouchEnabled());
        // Touch must still be off 0.1 s before it is due. In the first row that is at 2.9 s, long
        // after the buttons came to rest at 1.2 s.
        h.wait(r.expectOn - 0.1f);
        EXPECT_FALSE(s->isTouchEnabled()) << "at " << h.now() - t0;
        EXPECT_NEAR(timeUntilTouchOn(h, *s, t0), r.expectOn, kFrame + 1e-3);
        EXPECT_EQ(s->isMenuOpen, 1);
    }
}

// Asked again while the buttons still move, the drop-down starts over from
// where they are: the first movement's end does not give touch back early.
TEST(RecipeCommonMenu, AskedAgainMidwayTheSecondMovementDecides) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    // Called directly, because a tap could not ask a second time: touch is off while the buttons
    // move.
    s->MenuAnimation();  // opening
    h.wait(0.5f);
    const double t0 = h.now();
    s->MenuAnimation();  // folding, from where the buttons are
    EXPECT_EQ(s->isMenuOpen, 0);
    // Counted from the first call, this is 1.9 s: past the opening's end at 1.2 s, just before the
    // folding's end at 2.0 s. Touch found on here would mean that the first movement had given it
    // back.
    h.wait(1.4f);  // past the opening's own end (1.2 s after it began)
    EXPECT_FALSE(s->isTouchEnabled()) << "at " << h.now() - t0;
    EXPECT_NEAR(timeUntilTouchOn(h, *s, t0), 1.5f, kFrame + 1e-3);
    h.wait(1.0f);
    // A second after touch is back the buttons must still lie in slot 0, so nothing left over from
    // the opening has carried them out again.
    for (Node* b : {s->backButton, s->musicButton, s->likeButton, s->shareButton}) expectAt(b, slot(*s, 0));
}

// Without a share button (its picture failed) the drop-down still gives touch back.
TEST(RecipeCommonMenu, WithoutAShareButtonTouchComesBack) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    // The button leaves the tree before the pointer is cleared, as the pointer is needed to remove
    // it. From then on the menu has to cope with a null share button both opening and folding.
    s->shareButton->removeFromParent();
    s->shareButton = nullptr;
    const double t0 = h.now();
    h.tapNode(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 1);
    EXPECT_NEAR(timeUntilTouchOn(h, *s, t0), 1.2f, kFrame + 1e-3);
    h.tapNode(s->settingsButton);
    EXPECT_EQ(s->isMenuOpen, 0);
    // The start of the folding was not noted before the tap, so one frame is taken off the time
    // read after it.
    EXPECT_NEAR(timeUntilTouchOn(h, *s, h.now() - 1.0 / 60), 1.5f, kFrame + 1e-3);
}

TEST(RecipeCommonMenuButtons, LikeAndShareAskTheHostAndFoldTheMenu) {
    // A pointer to member lets one body play both buttons; s->*r.button picks the sprite from the
    // scene of that row.
    struct Row { const char* name; Sprite* CommonScene::*button; const char* hostCall; };
    const Row rows[] = {
        {"like", &CommonScene::likeButton, "RateGame"},
        {"share", &CommonScene::shareButton, "Share"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        test::Harness h;
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        h.tapNode(s->settingsButton);
        // The opening takes 1.2 s and touch is off until then, so an earlier tap would not reach
        // the button.
        h.wait(1.3f);
        // Both records are cleared after the settings tap, which has already played BtnSound.mp3
        // and stopped effects, so the counts below belong to this button alone.
        h.hostCalls().clear();
        h.audio().clear();
        h.tapNode(s->*r.button);
        EXPECT_EQ(h.hostCalls(), std::vector<std::string>{r.hostCall});
        EXPECT_EQ(s->isMenuOpen, 0);
        EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
        EXPECT_EQ(h.audio().stopAllCount, 1);
        h.wait(1.6f);
        EXPECT_TRUE(s->isTouchEnabled());
        EXPECT_EQ(h.currentLayerName(), "CommonScene");
    }
}

TEST(RecipeCommonMenuButtons, BackAsksForAnInterstitialThenShowsThePicker) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    h.tapNode(s->settingsButton);
    h.wait(1.3f);
    h.hostCalls().clear();
    h.audio().clear();
    h.tapNode(s->backButton);
    ASSERT_FALSE(h.hostCalls().empty());
    EXPECT_EQ(h.hostCalls().front(), "IntertialCall");  // asked before the picker is built
    EXPECT_EQ(h.countHostCalls("IntertialCall"), 1u);
    EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
    EXPECT_EQ(h.audio().stopAllCount, 0);  // the back button lets effects play on
    // The new layer is looked for two frames after the tap, which gives the change of scene time
    // to take place.
    h.step(2);
    EXPECT_EQ(h.currentLayerName(), "LevelScreen");
}

TEST(RecipeCommonMenuButtons, MusicFollowsTheStoredSetting) {
    struct Row {
        const char* name;
        int stored;  // -1: never stored
        bool musicPlaying;
        // The music-on picture has two names: a scene set up with music on shows BT_On_Music.png,
        // while turning music on by a tap shows bt_music_on.png. The off picture is the same in
        // both cases.
        const char* pictureAtSetUp;
        bool storedAfter, playingAfter;
        const char* pictureAfter;
    };
    const Row rows[] = {
        {"on", 1, true, "BT_On_Music.png", false, false, "BT_Off_Music.png"},
        {"off", 0, false, "BT_Off_Music.png", true, true, "bt_music_on.png"},
        {"absent", -1, false, "BT_Off_Music.png", true, true, "bt_music_on.png"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        test::Harness h;
        auto& settings = wok::Settings::instance();
        // Stored before the scene is made, because the button's first picture is chosen during
        // set-up. With -1 nothing is stored, and the row expects the scene to treat that as off.
        if (r.stored >= 0) settings.setBool("SoundOn", r.stored == 1);
        if (r.musicPlaying) h.audio().playBackgroundMusic("MainSound1.mp3", true);
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->musicButton->getFileName(), r.pictureAtSetUp);

        h.tapNode(s->settingsButton);
        h.wait(1.3f);
        h.audio().clear();
        h.tapNode(s->musicButton);
        EXPECT_EQ(s->musicButton->getFileName(), r.pictureAfter);
        EXPECT_EQ(h.audio().isBackgroundMusicPlaying(), r.playingAfter);
        if (r.playingAfter) {
            EXPECT_EQ(h.audio().music, "MainSound1.mp3");
            EXPECT_TRUE(h.audio().musicLoop);
        }
        EXPECT_EQ(h.audio().countEffect("BtnSound.mp3"), 1u);
        EXPECT_EQ(s->isMenuOpen, 0);
        settings.reload();  // what was flushed to the file
        // The default passed is the opposite of the value expected, so a key missing from the file
        // fails the check instead of passing through its default.
        EXPECT_EQ(settings.getBool("SoundOn", !r.storedAfter), r.storedAfter);

        // The next tap turns it back, picture and music together.
        h.wait(1.6f);
        // Tapping the music button folded the menu, so it has to be opened again, and waited for,
        // before the second tap can reach the button.
        h.tapNode(s->settingsButton);
        h.wait(1.3f);
        h.tapNode(s->musicButton);
        EXPECT_EQ(h.audio().isBackgroundMusicPlaying(), !r.playingAfter);
        EXPECT_EQ(settings.getBool("SoundOn", r.storedAfter), !r.storedAfter);
        EXPECT_EQ(s->musicButton->getFileName(), r.storedAfter ? "BT_Off_Music.png" : "bt_music_on.png");
    }
}

TEST(RecipeCommonMenuButtons, SettingsPressDependsOnTheScene) {
    for (bool press : {true, false}) {
        SCOPED_TRACE(press);
        test::Harness h;
        RecipeStyle style = refStyle();
        style.settingsPress = press;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        h.tapNode(s->settingsButton);
        h.wait(1.3f);
        // Folding the menu has no bounce of its own: only the press shows.
        h.down(h.viewPointOf(s->settingsButton));
        // Looks one frame before the press should be complete. A press that runs evenly to 0.85 in
        // 0.15 s stands at about 0.867 by then, which is inside the 0.02 allowed; with no press
        // the scale is still scaleMin.
        h.wait(kPressTime - kFrame);
        EXPECT_NEAR(s->settingsButton->getScale(), press ? 0.85f * s->scaleMin : s->scaleMin, 0.02f);
        h.up(h.viewPointOf(s->settingsButton));
        h.wait(0.3f);
        EXPECT_NEAR(s->settingsButton->getScale(), s->scaleMin, 1e-4);
    }
}

// ---------------------------------------------------------------- stars

TEST(RecipeCommonStars, WavesAlternateAndTheirStarsGo) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    s->StarAnimation_1();
    EXPECT_EQ(countStars(s), 5);
    // Holds the greatest number of stars seen on one frame. With a wave each second and 2.2 s of
    // life, at most three waves overlap, and three times five stars gives the limit of 15.
    int most = 0;
    for (int i = 0; i < 20 * 60; ++i) {  // twenty seconds of celebration
        h.step();
        most = std::max(most, countStars(s));
    }
    // A wave lives at most 2.2 s and one starts every second.
    EXPECT_LE(most, 15);
    EXPECT_GE(countStars(s), 5);
    // Counts every child, not just stars, so helper nodes left behind by the waves would show too.
    // Ten seconds bring about ten more waves; a scene that kept them would grow by some fifty
    // stars, while two waves' worth is allowed.
    const size_t before = s->getChildrenCount();
    h.wait(10.0f);
    EXPECT_LE(s->getChildrenCount(), before + 10);
}

TEST(RecipeCommonStars, PlacedByTheScenesMapping) {
    using SM = RecipeStyle::StarMapping;
    struct Row { SM mapping; int stars; };
    for (const Row& r : {Row{SM::Decoration, 5}, Row{SM::Cutting, 5}, Row{SM::None, 0}}) {
        SCOPED_TRACE(int(r.mapping));
        test::Harness h({2048, 1536});
        // otherStyle lifts decorations by 90 and cutting points by 100, so on this window the two
        // mappings put (503, 530) at y of about 1045.5 and 1055.5. Stars placed by the wrong one
        // miss by ten units, far more than kTol.
        RecipeStyle style = otherStyle();
        style.starMapping = r.mapping;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        s->StarAnimation_1();
        ASSERT_EQ(countStars(s), r.stars);
        if (!r.stars) {
            // Waves normally follow a second apart, so three seconds would bring some if a scene
            // without a star mapping had started them anyway.
            h.wait(3.0f);
            EXPECT_EQ(countStars(s), 0);
            continue;
        }
        const Vec2 expected = r.mapping == SM::Cutting ? s->GetPositionMinBurgetCutting({503, 530})
                                                       : s->GetPositionMinBurgetDecoration({503, 530});
        // It is enough that one star of the wave stands at the mapped point; the positions of the
        // other four are not checked.
        bool found = false;
        for (const Node* c : s->getChildren())
            if (auto* sp = dynamic_cast<const Sprite*>(c); sp && sp->getFileName() == "Star_2.png")
                found = found || (std::abs(sp->getPositionX() - expected.x) < kTol &&
                                  std::abs(sp->getPositionY() - expected.y) < kTol);
        EXPECT_TRUE(found);
    }
}

// ---------------------------------------------------------------- cover, pop-up, hand, touch

TEST(RecipeCommonCover, UpForItsLengthWithTouchOff) {
    for (float length : {5.0f, 3.0f}) {
        SCOPED_TRACE(length);
        test::Harness h;
        RecipeStyle style = refStyle();
        style.loadingCoverSeconds = length;
        CommonScene* s = runScene(h, style);
        ASSERT_TRUE(s);
        Sprite* bg = s->AddSprite("Loddig_bg.png", s->PlainPoint(568, 320), s->scaleX, s->scaleY, 9999999);
        Sprite* title = s->AddSprite("Splsh_Title.png", s->PlainPoint(568, 320), s->scaleMin, 9999999);
        // Both start hidden, so finding them visible later shows that LoadingCoverUp brought them
        // out.
        bg->setVisible(false);
        title->setVisible(false);
        int calls = 0;
        const double t0 = h.now();
        double downAt = -1;
        s->LoadingCoverUp(bg, title, [&] {
            ++calls;
            downAt = h.now();
            s->LoadingCoverDown(bg, title);
        });
        EXPECT_EQ(s->isLoadingShown, 1);
        EXPECT_TRUE(bg->isVisible());
        EXPECT_TRUE(title->isVisible());
        EXPECT_FALSE(s->isTouchEnabled());
        h.tapNode(s->settingsButton);  // covered: nothing answers
        // The settings button lies under the cover but touch is off, so the tap does not even
        // reach the scene's handler.
        EXPECT_EQ(s->menuTaps, 0);
        h.wait(length + 0.5f);
        // Half a second past the length, the callback has run once. It also took the cover down,
        // and that is what the checks on the flag, the sprites and touch below depend on.
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(downAt - t0, length, kFrame + 1e-3);
        EXPECT_EQ(s->isLoadingShown, 0);
        EXPECT_FALSE(bg->isVisible());
        EXPECT_FALSE(title->isVisible());
        EXPECT_TRUE(s->isTouchEnabled());
        // A title left with a running action would go on being animated while hidden.
        EXPECT_EQ(title->getNumberOfRunningActions(), 0u);
    }
}

TEST(RecipeCommonPopup, OpensStaysAndClosesThenRunsItsClosing) {
    for (float lead : {0.8f, 0.0f}) {
        SCOPED_TRACE(lead);
        test::Harness h;
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        Sprite* dim = s->AddSprite("BG_CompleteQuestion.png", s->WindowCentre(), s->scaleX, s->scaleY, 5000000);
        dim->setVisible(false);
        // The panel starts at scale 0, so both ends of its life can be measured: it must grow to
        // scaleMin and shrink back to 0.
        Sprite* panel = s->AddSprite("Alert_Task.png", s->DecorPoint(568, 320), 0, 50000001);
        auto* label = wok::Label::createWithTTF("x", "ARLRDBD_0.TTF", 35);
        panel->addChild(label);
        double closedAt = -1;
        const double t0 = h.now();
        // The list in the last argument runs when the pop-up closes. Touch goes off at the call
        // itself and comes back through the TouchOn in this list, so a caller that leaves it out
        // has to restore touch elsewhere.
        s->InstructionPopup(dim, panel, label, "Now mix Water and \ncorn flour", lead,
                            {s->TouchOn(), s->Call([&] { closedAt = h.now(); })});
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_EQ(label->getString(), "Now mix Water and \ncorn flour");
        h.wait(lead + 0.05f);
        EXPECT_EQ(h.audio().countEffect("pop_up_open.mp3"), 1u);
        EXPECT_TRUE(dim->isVisible());
        EXPECT_TRUE(panel->isVisible());
        h.wait(0.7f);
        EXPECT_NEAR(panel->getScale(), s->scaleMin, 1e-3);
        // This wait ends 3.75 s after the lead. The closing actions ran at 3.4 s, for example at
        // 4.2 s in all with a lead of 0.8. The dim is checked after a further 1.2 s, since it may
        // outlast the panel.
        h.wait(3.0f);
        EXPECT_EQ(h.audio().countEffect("pop_up_close.mp3"), 1u);
        EXPECT_NEAR(closedAt - t0, lead + 3.4f, kFrame + 1e-3);
        EXPECT_NEAR(panel->getScale(), 0.0f, 1e-4);
        EXPECT_TRUE(s->isTouchEnabled());
        h.wait(1.2f);
        EXPECT_FALSE(dim->isVisible());
    }
}

TEST(RecipeCommonHand, LoopsBetweenItsTwoPoints) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = s->AddSprite("Hand.png", s->DecorPoint(800, 235), s->scaleMin, 9999998);
    hand->setVisible(false);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);

    s->HandLoop(hand, a, b, 1.3f);
    EXPECT_TRUE(hand->isVisible());
    // The loop places the hand at its first point itself, whatever its position before: the sprite
    // was made at (800, 235). One leg of 1.3 s takes it to b, the next brings it back.
    expectAt(hand, a);
    h.wait(1.3f);
    expectAt(hand, b);
    h.wait(1.3f);
    expectAt(hand, a);

    hand->setVisible(false);
    // The hand must be hidden by the caller first. It is unseen at 1.0 s and seen at 1.3 s, so it
    // comes out between the two, in keeping with the 1.2 passed.
    s->HandLateLoop(hand, b, a, 1.2f);
    h.wait(1.0f);
    EXPECT_FALSE(hand->isVisible());  // waits unseen at its start first
    h.wait(0.3f);
    EXPECT_TRUE(hand->isVisible());
}

TEST(RecipeCommonTouch, BeganStoresThePointInEverySpace) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    const Vec2 world = s->DecorPoint(320, 210);
    h.tap(h.viewPointOfWorld(world));
    EXPECT_EQ(s->otherTaps, 1);
    // The half unit allows for the trip from world to view point and back through the touch.
    EXPECT_NEAR(s->touchPoint.x, world.x, 0.5f);
    EXPECT_NEAR(s->touchPoint.y, world.y, 0.5f);
    const Vec2 inStove = s->stove->convertToNodeSpace(world);
    EXPECT_NEAR(s->touchInStove.x, inStove.x, 0.5f);
    EXPECT_NEAR(s->touchInStove.y, inStove.y, 0.5f);

    s->TouchEnable(false);
    h.tap(h.viewPointOfWorld(world));
    EXPECT_EQ(s->otherTaps, 1);
    s->TouchEnable(true);
    h.tap(h.viewPointOfWorld(world));
    EXPECT_EQ(s->otherTaps, 2);
}

// ---------------------------------------------------------------- capture and bites

TEST(RecipeCommonCapture, ShowsTheTextureAndRunsTheScenesDrawing) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->captureTexture);
    EXPECT_FALSE(s->captureTexture->isVisible());
    EXPECT_EQ(s->captureTexture->getLocalZOrder(), 15);
    EXPECT_EQ(s->captureTexture->getPixelsWide(), 1136);
    EXPECT_EQ(s->captureTexture->getPixelsHigh(), 640);
    // With this blend the target becomes target * (1 - brush alpha): an opaque part of the brush
    // clears what lies under it, and a clear part leaves it as it was.
    EXPECT_EQ(s->eatBrush->getBlendFunc(),
              (wok::BlendFunc{wok::blend::ZERO, wok::blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(s->eatBrush->getLocalZOrder(), -1);
    s->CaptureState();
    EXPECT_EQ(s->captures, 1);
    EXPECT_TRUE(s->captureTexture->isVisible());
    expectAt(s->captureTexture, s->WindowCentre());
    EXPECT_FALSE(s->dish->isVisible());

    s->Bite(s->DecorPoint(500, 300));
    // Bite moves the brush to the given point itself, so the caller does not have to place it
    // first.
    expectAt(s->eatBrush, s->DecorPoint(500, 300));
}

}  // namespace

// ---------------------------------------------------------------- bites, read back from the GPU

#include "engine/render/gl/egl_context.h"
#include "engine/render/gl/gl_renderer.h"

namespace {

// A picture of one colour (premultiplied), size w x h.
wok::Texture* solid(const char* name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    wok::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    // Steps four bytes at a time, one pixel in RGBA order. Alpha is full, so the premultiplied
    // colour equals the plain one and can be compared directly with what is read back.
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = 255;
    }
    return wok::Texture::createWithImage(name, std::move(img));
}

// The bite shape: 32 x 32, an opaque 16 x 16 core in a ring of half alpha, clear corners.
constexpr int kBrush = 32;
constexpr uint8_t kRingAlpha = 128;
wok::Texture* biteShape() {
    wok::Image img;
    img.width = img.height = kBrush;
    img.rgba.assign(size_t(kBrush) * kBrush * 4, 0);
    for (int y = 0; y < kBrush; ++y)
        for (int x = 0; x < kBrush; ++x) {
            // The distance from the middle in whole pixels, the larger of the two axes, which
            // makes the zones square. Column 16 gives |33 - 32| / 2 = 0 and column 0 gives |1 -
            // 32| / 2 = 15. Below 8 lies the core, columns 8 to 23; below 12 the ring, out to
            // columns 4 and 27.
            const int d = std::max(std::abs(2 * x + 1 - kBrush), std::abs(2 * y + 1 - kBrush)) / 2;  // 0..15
            const uint8_t a = d < 8 ? 255 : d < 12 ? kRingAlpha : 0;
            // The alpha goes into all four channels, which is premultiplied white.
            for (int c = 0; c < 4; ++c) img.rgba[(size_t(y) * kBrush + x) * 4 + c] = a;
        }
    return wok::Texture::createWithImage("bite", std::move(img));
}

using test::pixelAt;

// Makes the renderer current for the length of a scope, also when an ASSERT leaves the test early.
// The destructor sets null rather than the renderer that was current before, so these do not nest.
struct CurrentRenderer {
    explicit CurrentRenderer(wok::Renderer* r) { wok::Renderer::setCurrent(r); }
    ~CurrentRenderer() { wok::Renderer::setCurrent(nullptr); }
};

TEST(RecipeCommonBite, ErasesAlphaUnderTheBrushAndKeepsTheColours) {
    std::string why;
    // A machine without a display for EGL skips the test rather than failing it, and `why` carries
    // the reason into the message.
    auto ctx = wok::EglContext::createHeadless({}, &why);
    if (!ctx) GTEST_SKIP() << "no EGL display: " << why;
    wok::GlRenderer gl(1136, 640, true);
    ASSERT_TRUE(gl.ok());
    test::Harness h;
    // Declared after the renderer and the harness, so it is destroyed first, and the renderer
    // stops being current before either of them goes.
    CurrentRenderer current(&gl);
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);

    // A dish of one known colour all over, and a brush of known alphas.
    s->background->setTexture(solid("table", 16, 16, 200, 100, 50));
    // Stretches the 16 x 16 picture over the whole window: 1136 / 16 = 71 across and 640 / 16 = 40
    // down.
    s->background->setScale(s->windowWidth / 16, s->windowHeight / 16);
    // The dish has the background's colour, so a sample reads the same whether or not the dish
    // covers that point.
    s->dish->setTexture(solid("dish", 16, 16, 200, 100, 50));
    s->eatBrush->setTexture(biteShape());
    // At scale 1 a brush pixel covers one pixel of the capture, and the sample points can be
    // worked out from the shape: 10 left of the centre is column 6, in the ring, while 40 to the
    // right lies beyond the brush's half width of 16.
    s->eatBrush->setScale(1);
    s->CaptureState();
    const int w = s->captureTexture->getPixelsWide();
    const Vec2 p{300, 200}, q{700, 400};
    const Vec2 ring{p.x - 10, p.y}, outside{p.x + 40, p.y};
    auto px = s->captureTexture->readPixels();
    ASSERT_EQ(px.size(), size_t(w) * s->captureTexture->getPixelsHigh() * 4);
    for (Vec2 at : {p, ring, outside, q}) EXPECT_EQ(pixelAt(px, w, at).a, 255);

    s->Bite(p);  // the first bite lands under the finger, not where the brush stood
    px = s->captureTexture->readPixels();
    const test::Rgba core = pixelAt(px, w, p);
    // The opaque core leaves 255 * (1 - 1) = 0 alpha. The same blend would have taken the colours
    // to 0 too, so finding them intact below shows that the bite touched alpha alone.
    EXPECT_EQ(core.a, 0);
    EXPECT_NEAR(core.r, 200, 2);  // colour writes were off
    EXPECT_NEAR(core.g, 100, 2);
    EXPECT_NEAR(core.b, 50, 2);
    EXPECT_NEAR(pixelAt(px, w, ring).a, 255 - kRingAlpha, 2);
    EXPECT_EQ(pixelAt(px, w, outside).a, 255);
    EXPECT_EQ(pixelAt(px, w, q).a, 255);
    EXPECT_EQ(pixelAt(px, w, {0, 0}).a, 255);  // the brush's old place is untouched

    s->Bite(q);
    s->Bite(p);  // twice in one place erases further where the brush is partly clear
    px = s->captureTexture->readPixels();
    EXPECT_EQ(pixelAt(px, w, q).a, 0);
    // Each bite multiplies what is left: the ring goes from 255 to 127, then to 127 * 127 / 255 =
    // 63. The tolerance is wider than for one bite because rounding happens twice.
    const int twice = (255 - kRingAlpha) * (255 - kRingAlpha) / 255;
    EXPECT_NEAR(pixelAt(px, w, ring).a, twice, 3);
    EXPECT_NEAR(pixelAt(px, w, ring).r, 200, 2);

    s->CaptureState();  // a fresh capture: the whole dish again
    px = s->captureTexture->readPixels();
    for (Vec2 at : {p, ring, q}) EXPECT_EQ(pixelAt(px, w, at).a, 255);
}


// What one bite takes of spots that lie on top of each other: every whole one,
// the first whole one, or only the first one (nothing when it is already
// bitten); the dish is eaten when every spot is, a missing spot counting as eaten.
TEST(RecipeCommonBite, EachRuleTakesItsSpotsAndTheDishIsEatenWhenAllAre) {
    using Takes = CommonScene::BiteTakes;
    // bittenAfter is cumulative. Under FirstWholeUnder the bites add spots 0, 1 and 2 in turn,
    // while under FirstUnder the second and third bites meet spot 0 again, already bitten, and
    // change nothing.
    struct Case {
        const char* name;
        Takes takes;
        std::vector<int> bittenAfter[3];  // the spots bitten after the first, second and third bite
    };
    const Case cases[] = {
        {"every whole spot under the brush", Takes::EveryWholeUnder, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}},
        {"the first whole spot", Takes::FirstWholeUnder, {{0}, {0, 1}, {0, 1, 2}}},
        {"the first spot, if whole", Takes::FirstUnder, {{0}, {0}, {0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s && s->eatBrush);
        const Vec2 p = s->DecorPoint(568, 320);
        // Three spots under the finger and one far from it, which no bite here reaches.
        std::vector<Sprite*> spots;
        for (int k = 0; k < 3; ++k) spots.push_back(s->AddBiteZone(p, s->scaleMin, 0));
        Sprite* far = s->AddBiteZone(s->DecorPoint(100, 100), s->scaleMin, 0);
        // Guards the set-up: if the far spot overlapped the others, a bite at p could take it too
        // and the expected lists would not hold.
        ASSERT_FALSE(far->getBoundingBox().intersectsRect(spots[0]->getBoundingBox()));
        spots.push_back(far);
        spots.push_back(nullptr);  // a spot the dish does not have
        for (int bite = 0; bite < 3; ++bite) {
            // BiteSpots works from touchPoint, which a real touch would have set; here it is
            // written directly.
            s->touchPoint = p;
            EXPECT_FALSE(s->BiteSpots(spots, c.takes)) << "bite " << bite + 1;  // the far spot is whole
            std::vector<int> bitten;
            // A spot's tag is 1 while whole and 2 once bitten. The loop stops at the three spots
            // under the finger, so it does not reach the null entry at the end of the list.
            for (int k = 0; k < 3; ++k)
                if (spots[size_t(k)]->getTag() == 2) bitten.push_back(k);
            EXPECT_EQ(bitten, c.bittenAfter[bite]) << "after bite " << bite + 1;
            EXPECT_EQ(far->getTag(), 1);
        }
        // The far spot taken, the dish is eaten once the spots under the finger are.
        s->touchPoint = s->DecorPoint(100, 100);
        const bool eaten = s->BiteSpots(spots, c.takes);
        EXPECT_EQ(far->getTag(), 2);
        // After three bites the first two rules have taken all three near spots, and this bite
        // took the far one. Under FirstUnder spots 1 and 2 are still whole, so the dish is not
        // eaten.
        EXPECT_EQ(eaten, c.takes != Takes::FirstUnder);
    }
}

}  // namespace

namespace {
// A hidden tutorial hand, registered as the scenes register theirs.
Sprite* addTutorialHand(CommonScene* s) {
    // Returned hidden, so a hand seen later was brought out by a loop or a step. Registering it
    // makes it one of the hands the scene conceals while a tool is held.
    Sprite* hand = s->AddSprite("Hand.png", s->DecorPoint(800, 235), s->scaleMin, 9999998);
    hand->setVisible(false);
    s->AddTutorialHand(hand);
    return hand;
}
}  // namespace

// While the child holds a tool no tutorial hand is drawn, however the step
// shows it; once the finger is off, hands show again.
TEST(RecipeCommonHand, NoneWhileAToolIsHeld) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);
    s->HandLoop(hand, a, b, 1.3f);
    ASSERT_TRUE(hand->isVisible());

    // The tool was turning back upright when it was taken: it is carried upright.
    s->dish->setRotation(-32);
    s->dish->runAction(wok::Sequence::create({wok::RotateTo::create(0.5f, 0), wok::DelayTime::create(1),
                                              s->Call([s, hand, a, b] { s->HandLoop(hand, a, b, 1.3f); })}));
    h.wait(0.1f);
    // The finger goes down before TakeTool, since a hold belongs to the finger that carries the
    // tool and ends when it lifts.
    h.down(h.viewPointOf(s->dish));
    s->TakeTool(s->dish);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_FLOAT_EQ(s->dish->getRotation(), 0);
    EXPECT_EQ(s->HeldTool(), s->dish);

    // Neither the shared loops nor a step's own show brings a hand back meanwhile.
    s->HandLoop(hand, a, b, 1.3f);
    s->HandLateLoop(hand, a, b, 1.3f);
    s->runAction(wok::Sequence::create({wok::DelayTime::create(0.5f), s->Call([hand] { hand->setVisible(true); })}));
    // Two seconds of moves, long enough to cover the three attempts to show the hand: the step's
    // own at 0.5 s, the late loop after 1.3 s and the one in the dish's sequence, due 1.5 s after
    // it began.
    for (int i = 0; i < 120; ++i) {
        h.move(h.viewPointOf(s->dish) + Vec2(float(i % 7), 0));
        EXPECT_FALSE(hand->isVisible()) << "frame " << i;
    }
    h.up(h.viewPointOf(s->dish));
    EXPECT_EQ(s->HeldTool(), nullptr);
    s->HandLoop(hand, a, b, 1.3f);
    EXPECT_TRUE(hand->isVisible());
    h.wait(0.5f);
    EXPECT_TRUE(hand->isVisible());
}

// A step often switches touch off as the tool arrives, while the finger is
// still down: the finger's lift never reaches the scene then, and yet the tool
// is let go, so the next step's hand shows.
TEST(RecipeCommonHand, AFingerLiftedWhileTouchIsOffLetsTheToolGo) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    h.down(h.viewPointOf(s->dish));
    s->TakeTool(s->dish);
    ASSERT_EQ(s->HeldTool(), s->dish);
    s->TouchEnable(false);
    h.up(h.viewPointOf(s->dish));
    // Touch off also makes HeldTool read null during a pause, so this alone does not prove the
    // hold is over. The hand showing after touch is back on does: a hold that was merely paused
    // would resume and conceal it.
    EXPECT_EQ(s->HeldTool(), nullptr);
    s->TouchEnable(true);
    s->HandLoop(hand, s->DecorPoint(873, 347), s->DecorPoint(460, 550), 1.3f);
    h.wait(0.5f);
    EXPECT_TRUE(hand->isVisible());
}

// A second finger that taps and lifts while the first still carries the tool
// does not let the tool go: the hand stays off until the last finger lifts.
TEST(RecipeCommonHand, ASecondFingersTapLeavesTheToolHeld) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);
    h.down(h.viewPointOf(s->dish), 0);
    s->TakeTool(s->dish);
    // The last argument of down, tap and up is the finger's number. Finger 1 goes down and lifts
    // here while finger 0 still carries the dish.
    h.tap(h.viewPointOf(s->stove), 1);
    EXPECT_EQ(s->HeldTool(), s->dish);
    s->HandLoop(hand, a, b, 1.3f);
    h.wait(0.5f);
    EXPECT_FALSE(hand->isVisible());
    h.up(h.viewPointOf(s->dish), 0);
    EXPECT_EQ(s->HeldTool(), nullptr);
    s->HandLoop(hand, a, b, 1.3f);
    EXPECT_TRUE(hand->isVisible());
}

namespace {
// Where a loop a -> b -> a of t seconds a leg stands `at` seconds after it started.
Vec2 loopPoint(Vec2 a, Vec2 b, float t, float at) {
    // One round takes 2 * t. With t = 1.3, 3.0 s leaves a phase of 0.4, so the point is 0.4 / 1.3
    // of the way from a to b; at 1.7 s it is the same share of the way back from b.
    const float phase = std::fmod(at, 2 * t);
    return phase < t ? a + (b - a) * (phase / t) : b + (a - b) * ((phase - t) / t);
}
}  // namespace

// A tool let go short of its target: the step's hint was only concealed
// meanwhile, and shows again at once where its loop has got to.
TEST(RecipeCommonHand, ALetGoShortShowsTheStepsHintWhereItsLoopHasGot) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);
    // The step has the same index at the take and at the lift. That is what makes this a let-go
    // short of the target rather than a finished step, so the hint must come back.
    s->stepIndex = 7;
    s->HandLoop(hand, a, b, 1.3f);
    const double started = h.now();
    h.wait(0.4f);
    const Vec2 from = h.viewPointOf(s->dish);
    h.down(from);
    s->TakeTool(s->dish);
    for (int i = 1; i <= 60; ++i) {
        h.move(from + Vec2(float(i) * 3, 0));
        ASSERT_FALSE(hand->isVisible()) << "frame " << i;
    }
    h.up(from + Vec2(180, 0));
    EXPECT_EQ(s->HeldTool(), nullptr);
    EXPECT_TRUE(hand->isVisible());
    // The loop runs on while concealed instead of restarting at a. On this window the hand covers
    // roughly ten units a frame, so a limit of 2 also catches a loop that is a single frame out.
    EXPECT_LE(hand->getPosition().distance(loopPoint(a, b, 1.3f, float(h.now() - started))), 2.0f);
    h.wait(2);
    EXPECT_TRUE(hand->isVisible());
}

// A hint that falls due while the tool is in the finger is not lost: it shows
// as soon as the finger lifts, and no sooner.
TEST(RecipeCommonHand, AHintDueWhileHeldShowsAtTheLift) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);
    h.down(h.viewPointOf(s->dish));
    s->TakeTool(s->dish);
    s->runAction(wok::Sequence::create({wok::DelayTime::create(0.5f), s->Call([s, hand, a, b] { s->HandLoop(hand, a, b, 1.3f); })}));
    // The hint fell due at 0.5 s, half a second before this check. The hand is read again right
    // after the lift, with no frame waited in between.
    h.wait(1);
    EXPECT_FALSE(hand->isVisible());
    h.up(h.viewPointOf(s->dish));
    EXPECT_TRUE(hand->isVisible());
}

// The step takes the tool from a finger that stays down (a drop): the taken
// step's hint stops, and the next step's hint shows when it falls due though
// the finger still rests on the screen.
TEST(RecipeCommonHand, AFingerRestingAfterADropSeesTheNextHint) {
    test::Harness h({2048, 1536});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550), c = s->DecorPoint(300, 200);
    s->HandLoop(hand, a, b, 1.3f);
    const Vec2 at = h.viewPointOf(s->dish);
    h.down(at);
    s->TakeTool(s->dish);
    h.move(at + Vec2(40, 0));
    // Letting go while the finger is down is how a step reports the drop. Unlike a lift with the
    // step unchanged, it ends the hint of the step that was taken, including its running actions.
    s->HoldTool(nullptr);  // dropped
    EXPECT_EQ(s->HeldTool(), nullptr);
    h.step(1);
    EXPECT_FALSE(hand->isVisible()) << "the dropped step's hint is done";
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    s->runAction(wok::Sequence::create({wok::DelayTime::create(1), s->Call([s, hand, b, c] { s->HandLoop(hand, b, c, 1); })}));
    h.wait(0.9f);
    EXPECT_FALSE(hand->isVisible());
    h.wait(0.2f);
    EXPECT_TRUE(hand->isVisible()) << "the next hint, the finger still down";
    h.wait(3);
    h.up(at + Vec2(40, 0));
    // The finger no longer holds anything, so its late lift must not disturb the hint of the next
    // step.
    EXPECT_TRUE(hand->isVisible());
}

// A tool whose step moved on by the time the finger lifts (the lift or a move
// finished the step) leaves the taken step's hint stopped; one the steps
// started meanwhile shows.
TEST(RecipeCommonHand, TheTakenStepsHintStopsWhenTheStepMovedOn) {
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "a new hint started meanwhile" : "no new hint");
        test::Harness h({2340, 1080});
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        Sprite* hand = addTutorialHand(s);
        const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550), c = s->DecorPoint(300, 200);
        s->stepIndex = 4;
        s->HandLoop(hand, a, b, 1.3f);
        h.down(h.viewPointOf(s->dish));
        s->TakeTool(s->dish);
        h.wait(0.5f);
        // The index moves on before the new loop is started, so the hint counts as belonging to
        // step 5. In the reverse order it would be started under step 4, the step of the taken
        // tool, whose hint stops at the lift.
        s->stepIndex = 5;
        if (restarted) s->HandLoop(hand, b, c, 1);
        h.wait(0.5f);
        EXPECT_FALSE(hand->isVisible());
        h.up(h.viewPointOf(s->dish));
        EXPECT_EQ(hand->isVisible(), restarted);
        h.wait(1);
        EXPECT_EQ(hand->isVisible(), restarted);
    }
}

// A tool caught before its step's hint was due: the hint the step starts
// meanwhile is that step's, shown after a let-go short, stopped once the
// step is done; a hint started after the step moved on is the next one's.
TEST(RecipeCommonHand, AHintTheTakenStepStartsWhileHeldIsThatSteps) {
    // done means the step moved on and released the tool while the finger was down; nextHint means
    // the following step started its own hint before that release; shows is whether a hand is
    // visible after the lift.
    struct Case { const char* what; bool done; bool nextHint; bool shows; };
    for (const Case& c : {Case{"let go short", false, false, true}, Case{"dropped", true, false, false},
                          Case{"dropped, the next hint started", true, true, true}}) {
        SCOPED_TRACE(c.what);
        test::Harness h({2048, 1536});
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        Sprite* hand = addTutorialHand(s);
        const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550), c2 = s->DecorPoint(300, 200);
        s->stepIndex = 47;
        s->runAction(wok::Sequence::create({wok::DelayTime::create(0.5f), s->Call([s, hand, a, b] { s->HandLoop(hand, a, b, 1.3f); })}));
        const Vec2 at = h.viewPointOf(s->dish);
        h.down(at);
        s->TakeTool(s->dish);
        // The hint starts at 0.5 s, within this wait and while the index is still 47, so it
        // belongs to the step whose tool is in the finger.
        h.wait(1);
        EXPECT_FALSE(hand->isVisible());
        if (c.done) {
            // The index passes through 0 before it becomes 48, with a frame in between, so the
            // scene is seen between steps as it would be in play.
            s->stepIndex = 0;
            if (c.nextHint) {
                h.step(1);
                s->stepIndex = 48;
                s->HandLoop(hand, b, c2, 1);
                h.step(1);
            }
            s->HoldTool(nullptr);
        }
        h.up(at);
        h.step(1);
        EXPECT_EQ(hand->isVisible(), c.shows);
        h.wait(1);
        EXPECT_EQ(hand->isVisible(), c.shows);
    }
}

// A tool that comes in and is caught on its way: its slide stops under the
// finger, and what follows its arrival (the step's hint) still runs on the
// frame the slide would have ended, as it does when nobody catches it.
TEST(RecipeCommonArrival, WhatFollowsAnArrivalRunsOnTimeThoughTheToolIsCaught) {
    for (const bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught on its way" : "left to arrive");
        test::Harness h({2340, 1080});
        CommonScene* s = runScene(h);
        ASSERT_TRUE(s);
        const Vec2 from = s->DecorPoint(1650, 320), to = s->DecorPoint(950, 320);
        s->dish->setPosition(from);
        // -1 stands for a call that did not run, which the caught case relies on for `arrived`.
        double arrived = -1, hinted = -1;
        // The first list moves the tool and the second holds what follows. Its length is 0.5 + 1 =
        // 1.5 s, and the second list must run then even if the first has been stopped.
        s->ArriveThen(s->dish, {wok::DelayTime::create(0.5f), wok::MoveTo::create(1, to),
                                s->Call([&] { arrived = h.now(); })},
                      {s->Call([&] { hinted = h.now(); })});
        const double start = h.now();
        if (caught) {
            // At 1 s the delay is over and the slide is halfway, so the finger takes a tool that
            // is moving.
            h.wait(1);
            h.down(h.viewPointOf(s->dish));
            s->TakeTool(s->dish);
        }
        h.wait(1.5f);
        EXPECT_NEAR(hinted - start, 1.5, 1.0 / 60 + 1e-6);
        if (caught) {
            EXPECT_LT(arrived, 0) << "the slide stopped when the finger caught the tool";
        } else {
            // Compared exactly: both calls read the clock, and equal values mean that they ran on
            // the same frame.
            EXPECT_EQ(arrived, hinted) << "the same frame";
        }
    }
}

// A marked slide through ArriveThen: the tool is sliding until it stands, and
// what follows still runs on the scene.
TEST(RecipeCommonArrival, AMarkedSlideIsTheToolsSlideIntoPlace) {
    test::Harness h;
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    bool hinted = false;
    s->ArriveThen(s->dish, {wok::MoveTo::create(1, s->DecorPoint(950, 320))}, {s->Call([&] { hinted = true; })},
                  recipe::kSlideTag);
    h.wait(0.5f);
    // The tag passed to ArriveThen is what marks the movement as a slide. Halfway through the tool
    // counts as sliding; at 1.1 s it has arrived and no longer does.
    EXPECT_TRUE(recipe::Sliding(s->dish));
    h.wait(0.6f);
    EXPECT_FALSE(recipe::Sliding(s->dish));
    EXPECT_TRUE(hinted);
}

// The hold is the carrying finger's: it ends when that finger lifts, though
// another finger stays down; while touch is off the finger carries nothing.
TEST(RecipeCommonHand, TheHoldEndsWithItsFingerAndPausesWhileTouchIsOff) {
    test::Harness h({1024, 768});
    CommonScene* s = runScene(h);
    ASSERT_TRUE(s);
    Sprite* hand = addTutorialHand(s);
    const Vec2 a = s->DecorPoint(873, 347), b = s->DecorPoint(460, 550);
    s->HandLoop(hand, a, b, 1.3f);
    h.down(h.viewPointOf(s->dish), 0);
    s->TakeTool(s->dish);
    EXPECT_FALSE(hand->isVisible());
    s->TouchEnable(false);
    h.step(1);
    EXPECT_EQ(s->HeldTool(), nullptr);
    EXPECT_TRUE(hand->isVisible()) << "touch off: the finger carries nothing";
    s->TouchEnable(true);
    h.step(1);
    // The finger stayed down throughout, so the hold resumes with touch and does not need a second
    // TakeTool. The pause hid the hold without ending it.
    EXPECT_EQ(s->HeldTool(), s->dish);
    EXPECT_FALSE(hand->isVisible());
    // The second finger lands before the first lifts, so the screen is touched without a break. A
    // hold that waited for the last finger would still be on at the check below.
    h.down(h.viewPointOf(s->stove), 1);
    h.up(h.viewPointOf(s->dish), 0);
    EXPECT_EQ(s->HeldTool(), nullptr);
    EXPECT_TRUE(hand->isVisible());
    h.up(h.viewPointOf(s->stove), 1);
}

#include "scenes/common/pan_tools.h"

// A bowl pair goes on from its front, coming in as going away: the call-back
// ends the front's sequence, so stopping the back alone does not lose it.
TEST(RecipeCommonPanTools, ABowlPairGoesOnFromItsFront) {
    for (const bool away : {false, true}) {
        for (const bool stopFront : {false, true}) {
            SCOPED_TRACE(std::string(away ? "away" : "in") + (stopFront ? ", front stopped" : ", back stopped"));
            test::Harness h;
            CommonScene* s = runScene(h);
            ASSERT_TRUE(s);
            Sprite* back = s->AddSprite("Hot_Dog_Bowl111.png", {1650, 225}, 1, 0);
            Sprite* front = s->AddSprite("Hot_Dog_Bowl211.png", {1650, 225}, 1, 0);
            int calls = 0;
            if (away) {
                // The way out takes 0.2 + 0.5 + 0.5 s and a tail of 0.5 s, 1.7 s in all; coming in
                // takes 0.8 s. The checks fall 2.3 s after the start, later than either.
                recipe::pan::SendBowlPairAway(back, front,
                                              {.turnBy = 30, .turnSeconds = 0.2f, .via = {950, 288}, .viaSeconds = 0.5f,
                                               .to = {1700, 288}, .toSeconds = 0.5f, .tailDelay = 0.5f},
                                              [&calls] { ++calls; });
            } else {
                recipe::pan::BringBowlPair(back, front, {1650, 225}, {950, 225}, 0.8f, [&calls] { ++calls; });
            }
            // Both movements are still under way at 0.3 s, so the stop below cuts one bowl's
            // sequence short before the callback is due.
            h.wait(0.3f);
            (stopFront ? front : back)->stopAllActions();
            h.wait(2);
            // Stopping the front loses the callback, stopping the back does not. Code that stops a
            // front on its way has to carry the step on by itself.
            EXPECT_EQ(calls, stopFront ? 0 : 1);
        }
    }
}
