// The Manchurian recipe's taps and drags as a child meets them: every pour
// locks touch for its whole length and hands on when the bowl has gone, the
// chopped pieces fall while a bowl is tipped, streams run while it pours,
// the balls fry, the tongs carry, the spoon stirs, the knob turns, the dish
// is served. Played by touch on the simulated clock, at both window sizes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "play/fullplay.h"
#include "play/hand_rows.h"
#include "play/manchurian_play.h"
#include "play/window_cases.h"

using namespace wok;
using namespace manchurian_play;

namespace {

const Size kWindows[] = {Size(1136, 640), Size(2048, 1536)};

using recipe_play::windowName;

constexpr float kFrame = 1.0f / 60;

int effects(Harness& h, const std::string& f) { return int(h.audio().countEffect(f)); }

// The scene-layer point under a finger at a view point.
Vec2 underFinger(const M* s, Vec2 view) { return s->convertToNodeSpace(Director::instance().convertToGL(view)); }

bool near(Vec2 a, Vec2 b, float tolerance = 1) { return a.distance(b) <= tolerance; }

// Plays on, frame by frame, until `seconds` have passed since `from`.
void waitUntilTime(Cook& cook, Harness& h, double from, double seconds) {
    cook.until([&] { return h.now() - from >= seconds - 1e-6; }, float(seconds + 1));
}

// --- pours: the lock, the hand-over, what shows in the bowl or the pan

struct Pour {
    const char* name;
    M::Step step;              // the drag's step
    Sprite* M::*tool;          // carried
    Sprite* M::*target;        // its drop target
    Vec2 offset;               // probe offset from the finger, design units
    M::Step dropped;           // stepIndex right after the drop
    float seconds;             // until the recipe goes on
    M::Step next;              // stepIndex then
    Sprite* M::*shows;         // what the child sees arrive
    std::vector<std::string> pieces;  // chopped pieces falling meanwhile, pieces 1 to 5
    Sprite* M::*stream;        // a stream pouring meanwhile
    std::vector<std::string> streamPictures;
    float streamFrom, streamTo;  // seconds after the drop it shows
};

const std::vector<std::string> kWater{"water1.png", "water2.png", "water3.png"};
const std::vector<std::string> kOnion{"Onion_2.png", "Onion_3.png", "Onion_5.png", "Onion_6.png", "Onion_7.png"};

std::vector<Pour> pours() {
    const Vec2 bowl{-80, 0}, spoonTip{-170, -30}, shaker{0, 100}, cup{0, 80};
    return {
        {"carrot", M::kCarrotCarry, &M::carrotBowl, &M::dropTarget, bowl, M::kCarrotPoured, 2.5f, M::kCabbageBowl, &M::mixCarrot, {}, nullptr, {}, 0, 0},
        {"cabbage", M::kCabbageCarry, &M::cabbageBowl, &M::dropTarget, bowl, M::kCabbagePoured, 2.5f, M::kGreenChiliCarry, &M::mixCabbage, {}, nullptr, {}, 0, 0},
        {"greenChili", M::kGreenChiliCarry, &M::greenChiliBowl, &M::dropTarget, bowl, M::kGreenChiliPoured, 4, M::kOnionBowl, &M::mixGreenChili,
         {"Veriv_capsicum2.png", "Veriv_capsicum5.png", "Veriv_capsicum2.png", "Veriv_capsicum5.png",
          "Veriv_capsicum2.png"},
         nullptr, {}, 0, 0},
        {"onion", M::kOnionCarry, &M::onionBowl, &M::dropTarget, bowl, M::kOnionPoured, 4, M::kCornFlourSpoon, &M::mixOnion, kOnion, nullptr, {}, 0, 0},
        {"cornFlour", M::kCornFlourTip, &M::spoon, &M::dropTarget, spoonTip, M::kCornFlourTipped, 4, M::kRefinedFlourSpoon, &M::mixCornFlour, {}, nullptr, {}, 0, 0},
        {"refinedFlour", M::kRefinedFlourTip, &M::spoon, &M::dropTarget, spoonTip, M::kRefinedFlourTipped, 4, M::kDoughSaltBowl, &M::mixRefinedFlour, {}, nullptr,
         {}, 0, 0},
        {"salt", M::kDoughSaltCarry, &M::saltBowl, &M::dropTarget, shaker, M::kDoughSaltPoured, 5, M::kStirringSpoon, &M::mixSalt, {}, nullptr, {}, 0, 0},
        {"oil", M::kFryOilCarry, &M::oilBottle, &M::dropTarget, shaker, M::kFryOilPoured, 5, M::kPanBall2, &M::panOil, {}, &M::oilStream,
         {"Noodles_Oil1 copy.png", "Noodles_Oil2 copy.png"}, 0, 5},
        {"gravyOil", M::kGravyOilCarry, &M::oilBottle, &M::dropTarget, shaker, M::kGravyOilPoured, 5, M::kGravyOilGone, &M::panOil, {}, &M::oilStream,
         {"Noodles_Oil1.png", "Noodles_Oil2.png"}, 0, 5},
        {"garlic", M::kGarlicCarry, &M::garlicBowl, &M::dropTarget, bowl, M::kGarlicPoured, 4, M::kGravyOnionBowl, &M::mixGarlic,
         {"Past_garlic1.png", "Past_garlic2.png", "Past_garlic3.png", "Past_garlic1.png", "Past_garlic2.png"},
         nullptr, {}, 0, 0},
        {"gravyOnion", M::kGravyOnionCarry, &M::onionBowl, &M::dropTarget, bowl, M::kGravyOnionPoured, 4, M::kHariMirchBowl, &M::mixOnion, kOnion, nullptr, {}, 0,
         0},
        {"hariMirch", M::kHariMirchCarry, &M::hariMirchBowl, &M::dropTarget, bowl, M::kHariMirchPoured, 4, M::kGreenOnionCarry, &M::mixHariMirch,
         {"Hari_mirch1.png", "Hari_mirch2.png", "Hari_mirch3.png", "Hari_mirch1.png", "Hari_mirch2.png"}, nullptr,
         {}, 0, 0},
        {"greenOnion", M::kGreenOnionCarry, &M::onionBowl, &M::dropTarget, bowl, M::kGreenOnionPoured, 4, M::kSoySauceBowl, &M::mixGreenOnion,
         {"Onion1_1.png", "Onion1_2.png", "Onion1_3.png", "Onion1_2.png", "Onion1_1.png"}, nullptr, {}, 0, 0},
        {"soySauce", M::kSoySauceCarry, &M::soySauceBowl, &M::dropTarget, bowl, M::kSoySaucePoured, 4, M::kSchezwanSauceBowl, &M::mixSoySauce, {}, &M::pourStream,
         {"Noodles_Soy_Souce1.png", "Noodles_Soy_Souce2.png", "Noodles_Soy_Souce3.png"}, 0.1f, 3.1f},
        {"schezwanSauce", M::kSchezwanSauceCarry, &M::schezwanSauceBowl, &M::dropTarget, bowl, M::kSchezwanSaucePoured, 4, M::kChilliSauceBowl, &M::mixSchezwanSauce, {},
         &M::pourStream, {"Souce_Soy_Dhar_1.png", "Souce_Soy_Dhar_2.png", "Souce_Soy_Dhar_3.png"}, 0.1f, 3.1f},
        {"tomatoSauce", M::kChilliSauceCarry, &M::schezwanSauceBowl, &M::dropTarget, bowl, M::kChilliSaucePoured, 4, M::kBlackPepperBowl, &M::mixTomatoSauce, {},
         &M::pourStream,
         {"Souce_Soy_Dhar_1Chilli.png", "Souce_Soy_Dhar_2Chilli.png", "Souce_Soy_Dhar_3Chilli.png"}, 0.1f, 3.1f},
        {"blackPepper", M::kBlackPepperCarry, &M::blackPepperBowl, &M::dropTarget, bowl, M::kBlackPepperCarry, 4, M::kGravySaltBowl, &M::mixGaramMasala, {}, nullptr,
         {}, 0, 0},
        {"gravySalt", M::kGravySaltCarry, &M::saltBowl, &M::dropTarget, shaker, M::kGravySaltPoured, 4, M::kGravySpoon, &M::mixSaltB, {}, nullptr, {}, 0, 0},
        {"waterIntoPan", M::kWaterCarry, &M::waterCup, &M::dropTarget, cup, M::kWaterPoured, 4, M::kSlurryCup, &M::mixWater, {}, &M::pourStream,
         kWater, 0.1f, 3.1f},
        {"waterIntoSlurry", M::kSlurryCupCarry, &M::waterCup, &M::dropTarget, cup, M::kSlurryCupPoured, 4, M::kSlurrySpoon, &M::slurryWater, {},
         &M::pourStream, kWater, 0.1f, 3.1f},
        {"slurry", M::kSlurryCarry, &M::slurryBowl, &M::dropTarget, {80, 0}, M::kSlurryPoured, 4, M::kGravySpoon, &M::mixVinegar, {}, &M::pourStream,
         kWater, 0, 3.1f},
    };
}

using PourCase = std::tuple<Pour, Size>;
class ManchurianPour : public ::testing::TestWithParam<PourCase> {};

// Ready at the pour's step, the child carries the tool over its target.
// Returns the simulated time of the drop (negative when it did not happen).
double dropAt(Cook& cook, Harness& h, M* s, const Pour& p) {
    cook.playUntil(p.step);
    if (::testing::Test::HasFailure()) return -1;
    double dropped = -1;
    const int before = s->stepIndex;
    cook.dragOnto(s->*p.tool, s->*p.target, p.offset, [&] {
        if (dropped < 0 && (s->stepIndex != before || !touchOn(s))) dropped = h.now();
        return dropped >= 0;
    });
    cook.skipRow();
    return dropped;
}

TEST_P(ManchurianPour, TouchStaysOffForThePourAndTheRecipeGoesOnWhenItEnds) {
    const auto& [p, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    const double dropped = dropAt(cook, h, s, p);
    ASSERT_GE(dropped, 0) << "the drop did not happen";
    EXPECT_EQ(s->stepIndex, p.dropped);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->tutorialHand->isVisible());

    // Fingers on the screen meanwhile reach nothing: the tool pours where it is.
    waitUntilTime(cook, h, dropped, p.seconds / 2);
    const Vec2 finger(100, 100);
    h.down(finger);
    h.move(finger + Vec2(30, 30));
    h.up(finger + Vec2(30, 30));
    EXPECT_FALSE(near((s->*p.tool)->getPosition(), underFinger(s, finger + Vec2(30, 30)), 5));
    EXPECT_EQ(s->stepIndex, p.dropped);

    waitUntilTime(cook, h, dropped, p.seconds - 0.05);
    EXPECT_EQ(s->stepIndex, p.dropped);
    EXPECT_FALSE(touchOn(s));
    ASSERT_TRUE(cook.until([&] { return s->stepIndex != p.dropped; }, 1));
    EXPECT_NEAR(h.now() - dropped, p.seconds, 0.05);
    EXPECT_EQ(s->stepIndex, p.next);
    EXPECT_TRUE((s->*p.shows)->isVisible());
    EXPECT_GT((s->*p.shows)->getScaleX(), 0);
    EXPECT_TRUE(cook.until([s] { return touchOn(s); }, 5)) << "touch never came back at " << p.next;
}

// The pours where something falls or runs while the bowl is tipped.
std::vector<Pour> showingPours() {
    std::vector<Pour> v;
    for (const Pour& p : pours())
        if (!p.pieces.empty() || p.stream) v.push_back(p);
    return v;
}
class ManchurianPourShow : public ::testing::TestWithParam<PourCase> {};

TEST_P(ManchurianPourShow, PiecesFallAndStreamsRunOnlyWhileTheBowlIsTipped) {
    const auto& [p, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    const int dropsBefore = effects(h, "DropItem.mp3");
    const double dropped = dropAt(cook, h, s, p);
    ASSERT_GE(dropped, 0);
    Sprite* const pieces[5] = {s->capsicum1, s->capsicum2, s->capsicum3, s->capsicum4, s->capsicum5};

    if (!p.pieces.empty()) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(pieces[k]->isVisible()) << "piece " << k + 1;
            EXPECT_EQ(pieces[k]->getFileName(), p.pieces[k]) << "piece " << k + 1;
        }
        // Pieces 2 to 5 wait at the tipped bowl before their first jump.
        EXPECT_TRUE(near(pieces[4]->getPosition(), s->DecorPoint(667, 480)));
        waitUntilTime(cook, h, dropped, 3.0);
        EXPECT_GE(effects(h, "DropItem.mp3") - dropsBefore, 5) << "pieces landing";
    }
    if (p.stream) {
        Sprite* stream = s->*p.stream;
        const std::set<std::string> pictures(p.streamPictures.begin(), p.streamPictures.end());
        if (p.streamFrom > 0) {
            waitUntilTime(cook, h, dropped, p.streamFrom - 0.05);
            EXPECT_FALSE(stream->isVisible()) << "the stream before the bowl has tipped";
        }
        waitUntilTime(cook, h, dropped, p.streamFrom + 0.6);
        EXPECT_TRUE(stream->isVisible());
        EXPECT_TRUE(pictures.count(stream->getFileName())) << stream->getFileName();
        // It falls into the pan (or the slurry bowl): its picture shows on screen.
        const Rect box = stream->getBoundingBox();
        EXPECT_GT(box.getMaxX(), 0);
        EXPECT_LT(box.getMinX(), s->windowWidth);
        waitUntilTime(cook, h, dropped, p.streamTo - 0.05);
        EXPECT_TRUE(stream->isVisible());
        waitUntilTime(cook, h, dropped, p.streamTo + 0.05);
        EXPECT_FALSE(stream->isVisible()) << "the stream after the pour";
    }
    waitUntilTime(cook, h, dropped, 3.3);
    if (!p.pieces.empty()) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_FALSE(pieces[k]->isVisible()) << "piece " << k + 1 << " after the pour";
            EXPECT_EQ(pieces[k]->getNumberOfRunningActions(), 0u);
        }
        const int landed = effects(h, "DropItem.mp3");
        cook.wait(1);
        EXPECT_EQ(effects(h, "DropItem.mp3"), landed) << "pieces still landing after the pour";
    }
}

std::string pourName(const ::testing::TestParamInfo<PourCase>& i) {
    return std::string(std::get<0>(i.param).name) + "_" + windowName(std::get<1>(i.param));
}
INSTANTIATE_TEST_SUITE_P(Pours, ManchurianPour,
                         ::testing::Combine(::testing::ValuesIn(pours()), ::testing::ValuesIn(kWindows)), pourName);
INSTANTIATE_TEST_SUITE_P(Pours, ManchurianPourShow,
                         ::testing::Combine(::testing::ValuesIn(showingPours()), ::testing::ValuesIn(kWindows)),
                         pourName);


// --- carrying: the finger brings the tool, nothing else does

class ManchurianWindow : public ::testing::TestWithParam<Size> {};

TEST_P(ManchurianWindow, TheCarriedBowlFollowsAnyFingerAndOnlyTheProbeCountsForTheDrop) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kCarrotBowl);
    ASSERT_FALSE(HasFailure());
    // Before its tap the bowl does not follow the finger.
    const Vec2 home = s->carrotBowl->getPosition();
    // Two points of the table clear of every button and bowl (view points).
    const Vec2 corner(s->windowWidth * 0.5f, s->windowHeight - 10);
    const Vec2 elsewhere(s->windowWidth * 0.75f, s->windowHeight * 0.85f);
    h.down(corner);
    h.move(elsewhere);
    h.up(elsewhere);
    EXPECT_EQ(s->carrotBowl->getPosition(), home);
    cook.tap(s->carrotBowlFront);
    ASSERT_EQ(s->stepIndex, M::kCarrotCarry);
    cook.skipRow();

    // A touch that began anywhere brings the bowl to the finger; lifting leaves it there.
    h.down(corner);
    h.move(elsewhere);
    EXPECT_TRUE(near(s->carrotBowl->getPosition(), underFinger(s, elsewhere)));
    EXPECT_TRUE(near(s->carrotBowlFront->getPosition(), underFinger(s, elsewhere)));
    h.up(elsewhere);
    h.step(30);
    EXPECT_TRUE(near(s->carrotBowl->getPosition(), underFinger(s, elsewhere)));
    EXPECT_EQ(s->stepIndex, M::kCarrotCarry);

    // The bowl's own picture over the target is not enough: the probe, 80 left of the finger, must be.
    const float m = s->scaleMin;
    const Rect target = s->dropTarget->getBoundingBox();
    const float probeHalf = s->touchProbe->getBoundingBox().size.width / 2;
    const float bowlHalf = s->carrotBowl->getBoundingBox().size.width / 2;
    const float x = target.getMaxX() + 80 * m + probeHalf + 2 * m;
    ASSERT_LT(x - bowlHalf, target.getMaxX()) << "the bowl should reach over the target here";
    const Vec2 bowlOverTarget = cook.view(s->convertToWorldSpace(Vec2(x, target.getMidY())));
    h.down(bowlOverTarget);
    h.move(bowlOverTarget);
    EXPECT_TRUE(s->carrotBowl->getBoundingBox().intersectsRect(target));
    EXPECT_EQ(s->stepIndex, M::kCarrotCarry);
    EXPECT_TRUE(touchOn(s));
    // Four design units further left the probe touches it, and the carrot goes in.
    h.move(cook.view(s->convertToWorldSpace(Vec2(x - 4 * m, target.getMidY()))));
    EXPECT_EQ(s->stepIndex, M::kCarrotPoured);
    EXPECT_FALSE(touchOn(s));
    EXPECT_TRUE(near(s->carrotBowl->getPosition(), s->DecorPoint(747, 533)));  // tipped over the mixing bowl
    h.up(bowlOverTarget);

    // Waiting for the cabbage's tap, a drag moves nothing.
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kCabbageBowl && touchOn(s); }, 5));
    cook.skipRow();
    const Vec2 cabbageAt = s->cabbageBowl->getPosition();
    h.down(corner);
    h.move(elsewhere);
    h.up(elsewhere);
    EXPECT_EQ(s->cabbageBowl->getPosition(), cabbageAt);
    EXPECT_EQ(s->stepIndex, M::kCabbageBowl);
}

// A tool in the finger keeps the tutorial hand away, and a bowl taken while
// it still slides in stays with the finger (its slide stops where it is).
TEST_P(ManchurianWindow, AToolInTheFingerKeepsTheHandAwayAndItsSlideStops) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s, true);
    cook.playUntil(M::kCarrotBowl);  // touch comes on with the mixing bowl, before the carrot has arrived
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(s->carrotBowl->getNumberOfRunningActions(), 0u);
    cook.tap(s->carrotBowlFront);
    ASSERT_EQ(s->stepIndex, M::kCarrotCarry);
    cook.skipRow();
    const Vec2 finger = cook.centreOf(s->carrotBowlFront) + Vec2(0, 40);
    h.down(finger);
    for (int i = 0; i < 60; ++i) {
        h.move(finger + Vec2(float(i % 2), 0));
        EXPECT_TRUE(near(s->carrotBowl->getPosition(), underFinger(s, finger + Vec2(float(i % 2), 0))));
        EXPECT_TRUE(near(s->carrotBowlFront->getPosition(), s->carrotBowl->getPosition()));
        EXPECT_FALSE(s->tutorialHand->isVisible());
    }
    h.up(finger);

    // The scooped spoon stays in the finger while its flour settles: no hand shows over it.
    cook.playUntil(M::kCornFlourScoop);
    ASSERT_FALSE(HasFailure());
    cook.skipRow();
    const Vec2 scoop = cook.view(cook.fingerFor(s->dropTargetSmall, {-170, -30}));
    h.down(cook.centreOf(s->spoon));
    Vec2 last;
    recipe_play::moveAlong(h, cook.centreOf(s->spoon), scoop, 20, [s] { return s->stepIndex == M::kCornFlourTip; }, [] {}, last,
                           true);
    ASSERT_EQ(s->stepIndex, M::kCornFlourTip);
    for (int i = 0; i < 90; ++i) {
        h.move(scoop + Vec2(float(i % 3), 0));
        EXPECT_FALSE(s->tutorialHand->isVisible()) << "frame " << i;
    }
    EXPECT_TRUE(touchOn(s));
    h.up(scoop);
}

// --- a tool caught on its way in, before its hint is due

// The hint still comes when due: hidden while the tool is in the finger, on
// its way once the finger lets the tool go short (at the lift, when later);
// none shows once the tool is carried on to its drop.
struct EarlyCatch {
    const char* name;
    M::Step step;          // the step whose tool slides in
    M::Step taken;         // the step its tap opens
    Sprite* M::*tool;      // tapped and carried
    float due;             // s after the step opens, when its hint shows
    Vec2 handA, handB;     // the hint's way, design points
    Vec2 target, offset;   // the drop: the target's design point, the probe's offset
};
enum class LetGo { AtOnce, AfterTheHint, AtTheDrop };
class ManchurianEarlyCatch : public ::testing::TestWithParam<std::tuple<EarlyCatch, LetGo, Size>> {};

TEST_P(ManchurianEarlyCatch, TheHintStillComesAndShowsOnceTheToolIsLetGo) {
    const auto& [c, letGo, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s, true);
    cook.playUntil(c.step);
    ASSERT_FALSE(HasFailure());
    const double opened = cook.lastTimeOf(c.step);
    Sprite* tool = s->*c.tool;
    ASSERT_GT(tool->getNumberOfRunningActions(), 0u) << "the tool has come to rest already";
    ASSERT_LT(h.now() - opened, c.due - 0.1) << "the hint is due already";
    const float m = s->scaleMin;
    auto D = [&](Vec2 p) { return decorationPoint(window, p.x, p.y); };
    const hand_rows::Hint hint{{{D(c.handA), D(c.handB)}}, c.due};

    const Vec2 from = recipe_play::worldCentre(tool), shortOf = from + Vec2(-40, 0) * m;
    h.down(cook.view(from));
    const int taken = s->stepIndex;
    EXPECT_EQ(taken, c.taken);
    Vec2 at = from;
    for (int i = 1; i <= 10; ++i) {
        at = from + (shortOf - from) * (i / 10.0f);
        h.move(cook.view(at));
        EXPECT_FALSE(s->tutorialHand->isVisible());
    }
    EXPECT_EQ(s->stepIndex, taken);
    if (letGo != LetGo::AtOnce) {
        while (h.now() - opened < c.due + 0.6) {
            h.step(1);
            EXPECT_FALSE(s->tutorialHand->isVisible()) << "over the tool in the finger";
        }
    }
    if (letGo == LetGo::AtTheDrop) {
        const Vec2 drop = D(c.target) - c.offset * m;
        for (int i = 1; i <= 30 && s->stepIndex == taken && touchOn(s); ++i) {
            at = shortOf + (drop - shortOf) * (i / 30.0f);
            h.move(cook.view(at));
        }
        EXPECT_TRUE(s->stepIndex != taken || !touchOn(s)) << "the drop was not taken";
    }
    h.up(cook.view(at));
    const double lifted = h.now();
    if (letGo == LetGo::AtTheDrop) {
        EXPECT_FALSE(cook.until([s] { return s->tutorialHand->isVisible(); }, 1)) << "the hint after the drop";
        return;
    }
    ASSERT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, c.due + 1));
    const double shown = h.now();
    EXPECT_EQ(s->stepIndex, taken);
    if (letGo == LetGo::AtOnce) {
        EXPECT_NEAR(shown - opened, c.due, 2.5 * kFrame) << "when it fell due";
    } else {
        EXPECT_NEAR(shown, lifted, 1.5 * kFrame) << "at the lift";
    }
    for (int i = 0; i < 90; ++i) {
        EXPECT_LE(hand_rows::offWay(hint, hand_rows::handAt(s->tutorialHand)), hand_rows::kOnWay)
            << "off its way at " << fullplay::str(hand_rows::handAt(s->tutorialHand));
        h.step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ManchurianEarlyCatch,
    ::testing::Combine(
        ::testing::Values(
            // The carrot lands 1.15 s after its step opens; touch came back with the mixing bowl at 0.8 s.
            EarlyCatch{"carrot", M::kCarrotBowl, M::kCarrotCarry, &M::carrotBowlFront, 1.15f, {873, 347}, {460, 550}, {468, 545}, {-80, 0}},
            // The garlic slides in 0.9 s with touch on.
            EarlyCatch{"garlic", M::kGarlicBowl, M::kGarlicCarry, &M::garlicBowl, 0.9f, {915, 360}, {470, 535}, {568, 511}, {-80, 0}},
            // The tongs go back 0.35 s, then their hint waits 1.2 s unseen; the drop is the pick of ball 2.
            EarlyCatch{"tongs", M::kTongs2, M::kTongs2ToBall, &M::foodTong0, 1.55f, {218, 507}, {565, 395}, {468, 425}, {-80, -60}}),
        ::testing::Values(LetGo::AtOnce, LetGo::AfterTheHint, LetGo::AtTheDrop), ::testing::ValuesIn(play::kMainWindows)),
    [](const ::testing::TestParamInfo<std::tuple<EarlyCatch, LetGo, Size>>& i) {
        const LetGo g = std::get<1>(i.param);
        return std::string(std::get<0>(i.param).name) +
               (g == LetGo::AtOnce ? "_LetGoAtOnce" : g == LetGo::AfterTheHint ? "_LetGoAfterTheHint" : "_Dropped") +
               "_" + windowName(std::get<2>(i.param));
    });

// --- the flour spoon

struct Scoop { M::Step tapStep, scoop, tip; const char* onSpoon; Sprite* M::*inBowl; };
class ManchurianScoop : public ::testing::TestWithParam<std::tuple<Scoop, Size>> {};

TEST_P(ManchurianScoop, TheSpoonTapLoadsTheFlourAndTheScoopFillsTheSpoon) {
    const auto& [c, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.tapStep);
    ASSERT_FALSE(HasFailure());
    cook.tap(s->spoon);
    ASSERT_EQ(s->stepIndex, c.scoop);
    EXPECT_EQ(s->spoonCornFlour->getFileName(), c.onSpoon);
    EXPECT_TRUE(s->tutorialHand->isVisible());  // tapped and let go: the spoon is not in the finger
    cook.skipRow();
    double scooped = -1;
    ASSERT_TRUE(cook.dragOnto(s->spoon, s->dropTargetSmall, {-170, -30}, [&] {
        if (scooped < 0 && s->stepIndex == c.tip) scooped = h.now();
        return scooped >= 0;
    }));
    cook.skipRow();
    EXPECT_FALSE(touchOn(s));
    // The flour comes onto the spoon in 0.6 s, and the bowl's flour sinks.
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 1));
    EXPECT_NEAR(h.now() - scooped, 0.6, 0.05);
    EXPECT_TRUE(s->spoonCornFlour->isVisible());
    EXPECT_NEAR(s->spoonCornFlour->getScaleX(), 1, 0.01);
    EXPECT_NEAR(s->spoonCornFlour->getScaleY(), 0.9, 0.01);
    EXPECT_NEAR((s->*c.inBowl)->getScaleX(), 0.75, 0.01);
    EXPECT_EQ(s->stepIndex, c.tip);
    EXPECT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 0.5f));  // now over the mixing bowl
}

INSTANTIATE_TEST_SUITE_P(Flours, ManchurianScoop,
                         ::testing::Combine(::testing::Values(
                                                Scoop{M::kCornFlourSpoon, M::kCornFlourScoop, M::kCornFlourTip, "Spoon_CornFloar.png", &M::cornFlourInBowl},
                                                Scoop{M::kRefinedFlourSpoon, M::kRefinedFlourScoop, M::kRefinedFlourTip, "Spoon_RefiendFloar.png", &M::refinedFlourInBowl}),
                                            ::testing::ValuesIn(kWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<Scoop, Size>>& i) {
                             return std::to_string(std::get<0>(i.param).tapStep) + "_" +
                                    windowName(std::get<1>(i.param));
                         });

// The refined flour is scooped only from its bowl: touch waits for the bowl to arrive.
TEST_P(ManchurianWindow, AfterTheCornFlourTheSpoonWaitsForTheRefinedFlourBowl) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kCornFlourTip, 1, true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kRefinedFlourSpoon; }, 5));
    const double opened = h.now();
    while (!touchOn(s) && h.now() - opened < 3) {
        cook.tap(s->spoon);  // the spoon slides back in: tapping it does nothing yet
        EXPECT_EQ(s->stepIndex, M::kRefinedFlourSpoon);
    }
    ASSERT_TRUE(touchOn(s));
    EXPECT_TRUE(near(s->refinedFlourBowl->getPosition(), s->DecorPoint(930, 355)));
    EXPECT_TRUE(near(s->spoon->getPosition(), s->DecorPoint(903, 175)));
    EXPECT_TRUE(s->tutorialHand->isVisible());
    cook.tap(s->spoon);
    EXPECT_EQ(s->stepIndex, M::kRefinedFlourScoop);
}

// --- the dough balls

TEST_P(ManchurianWindow, TheMixingBowlEmptiesBallByBallAndVanishesWithTheLast) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    const float left[6] = {0.78f, 0.72f, 0.65f, 0.57f, 0.49f, 0};
    for (int k = 1; k <= 6; ++k) {
        const M::Step take = kBallSteps[k - 1].take;
        cook.playUntil(take);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(s->doughBall(k)->getOpacity(), 0) << "ball " << k << " before it is taken";
        cook.tap(s->doughBall(k));
        cook.skipRow();
        EXPECT_EQ(s->stepIndex, kBallSteps[k - 1].toRolling);
        EXPECT_EQ(s->doughBall(k)->getOpacity(), 255);
        EXPECT_NEAR(s->mixBowlFront->getScaleX(), left[k - 1] * s->scaleMin, 1e-4) << "ball " << k;
        EXPECT_GT(s->doughBall(k)->getLocalZOrder(), s->mixBowlFront->getLocalZOrder());
    }
    // The first trip of the last ball: to the rolling place.
    cook.playUntil(M::kBall6ToRolling, 1, true);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(near(s->doughBall6->getPosition(), s->DecorPoint(600, 365)));
    EXPECT_EQ(s->stepIndex, M::kBall6Roll);
}

// Balls into the pan: ball 2 and ball 4 go in quietly, the others sizzle; the next one pulses.
struct PanDrop { M::Step step; int ball; bool sizzles; int pulses; Vec2 at; M::Step next; };
class ManchurianPanDrop : public ::testing::TestWithParam<std::tuple<PanDrop, Size>> {};

TEST_P(ManchurianPanDrop, EachBallLandsInThePanAndTheNextOnePulses) {
    const auto& [c, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.step);
    ASSERT_FALSE(HasFailure());
    const int before = effects(h, "Frying_Food.mp3");
    cook.playUntil(c.step, 1, true);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(s->stepIndex, c.next);
    EXPECT_EQ(effects(h, "Frying_Food.mp3") - before, c.sizzles ? 1 : 0);
    EXPECT_TRUE(near(s->doughBall(c.ball)->getPosition(), s->DecorPoint(c.at.x, c.at.y)));
    if (c.pulses) {
        Sprite* next = s->doughBall(c.pulses);
        float lo = 1e9f, hi = 0;
        for (int i = 0; i < 50; ++i) {
            h.step(1);
            lo = std::min(lo, next->getScaleX());
            hi = std::max(hi, next->getScaleX());
        }
        EXPECT_NEAR(lo, 0.55f * s->scaleMin, 0.02f * s->scaleMin);
        EXPECT_NEAR(hi, 0.65f * s->scaleMin, 0.02f * s->scaleMin);
        EXPECT_TRUE(touchOn(s));
    } else {
        // The batch fries: three bubbling pots of oil, the balls browning.
        EXPECT_FALSE(touchOn(s));
        h.step(60);
        const int first = c.ball == 3 ? 1 : 4;
        for (int k = first; k < first + 3; ++k) {
            EXPECT_NEAR(s->doughBall(k)->getScaleX(), 0.85f * s->scaleMin, 1e-4) << k;
            EXPECT_EQ(s->doughBall(k)->getFileName(), "Fry_Golla1.png") << k;
        }
        int bubbles = 0;
        for (Node* n : s->getChildren()) {
            auto* sp = dynamic_cast<Sprite*>(n);
            if (sp && sp->isVisible() &&
                (sp->getFileName() == "BurgarBuble_1.png" || sp->getFileName() == "BurgarBuble_2.png"))
                ++bubbles;
        }
        EXPECT_EQ(bubbles, 3);
        // Fifteen seconds on the bubbles are gone and the recipe goes on.
        cook.wait(14.2f);
        for (Node* n : s->getChildren()) {
            auto* sp = dynamic_cast<Sprite*>(n);
            EXPECT_FALSE(sp && (sp->getFileName() == "BurgarBuble_1.png" || sp->getFileName() == "BurgarBuble_2.png"))
                << "a bubble left after the frying";
        }
        EXPECT_TRUE(touchOn(s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, ManchurianPanDrop,
    ::testing::Combine(::testing::Values(PanDrop{M::kPanBall2Carry, 2, false, 1, {468, 425}, M::kPanBall1},
                                         PanDrop{M::kPanBall1Carry, 1, true, 3, {565, 390}, M::kPanBall3},
                                         PanDrop{M::kPanBall3Carry, 3, true, 0, {660, 440}, M::kFirstBatchFried},
                                         PanDrop{M::kPanBall4Carry, 4, false, 5, {468, 425}, M::kPanBall5},
                                         PanDrop{M::kPanBall5Carry, 5, true, 6, {565, 390}, M::kPanBall6},
                                         PanDrop{M::kPanBall6Carry, 6, true, 0, {660, 440}, M::kSecondBatchFrying}),
                       ::testing::ValuesIn(kWindows)),
    [](const ::testing::TestParamInfo<std::tuple<PanDrop, Size>>& i) {
        return std::to_string(std::get<0>(i.param).step) + "_" + windowName(std::get<1>(i.param));
    });

// --- the tongs

// The tongs' reach of the ball (after the tap), its carry, and what laying it opens.
struct Tong { M::Step pick, carry, laid; int ball; Vec2 dishPlace; };
class ManchurianTongs : public ::testing::TestWithParam<std::tuple<Tong, Size>> {};

TEST_P(ManchurianTongs, TheTongsMustReachTheBallThenCarryItToTheDish) {
    const auto& [c, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(c.pick);
    ASSERT_FALSE(HasFailure());
    cook.skipRow();
    const float m = s->scaleMin;
    Sprite* ball = s->doughBall(c.ball);
    const Rect ballBox = ball->getBoundingBox();
    const float probeW = s->touchProbe->getBoundingBox().size.width;
    auto viewOf = [&](Vec2 layer) { return cook.view(s->convertToWorldSpace(layer)); };
    // The tongs' tips reach (-80, -60) from the finger: a finger just right of that misses the ball.
    const Vec2 ballMid(ballBox.getMidX(), ballBox.getMidY());
    const Vec2 miss = ballMid + Vec2(80, 60) * m + Vec2(ballBox.size.width / 2 + probeW / 2 + 4 * m, 0);
    h.down(viewOf(miss + Vec2(100, 0) * m));
    h.move(viewOf(miss));
    EXPECT_EQ(s->stepIndex, c.pick);
    EXPECT_TRUE(near(s->foodTong0->getPosition(), miss));
    EXPECT_TRUE(near(s->foodTong1->getPosition(), miss));
    // On the ball: it jumps into the tongs, between their two halves.
    const Vec2 reach = ballMid + Vec2(80, 60) * m;
    h.move(viewOf(reach));
    ASSERT_EQ(s->stepIndex, c.carry);
    EXPECT_TRUE(near(ball->getPosition(), reach + Vec2(-60, -40) * m));
    EXPECT_LT(s->foodTong1->getLocalZOrder(), ball->getLocalZOrder());
    EXPECT_LT(ball->getLocalZOrder(), s->foodTong0->getLocalZOrder());
    EXPECT_FALSE(s->tutorialHand->isVisible());
    // From the next move on it hangs at the tips.
    const Vec2 along = reach + Vec2(-30, 10) * m;
    h.move(viewOf(along));
    EXPECT_TRUE(near(ball->getPosition(), along + Vec2(-80, -60) * m));
    EXPECT_TRUE(touchOn(s));
    h.up(viewOf(along));

    // Carried to the dish: it lies there and the tongs go back to their place.
    double laid = -1;
    ASSERT_TRUE(cook.dragOnto(s->foodTong0, s->dropTargetSmall, {-80, -60}, [&] {
        if (laid < 0 && s->stepIndex == c.laid) laid = h.now();
        return laid >= 0;
    }));
    cook.skipRow();
    EXPECT_TRUE(near(ball->getPosition(), s->DecorPoint(c.dishPlace.x, c.dishPlace.y)));
    EXPECT_TRUE(touchOn(s));
    if (c.ball >= 4) {
        for (int k = 1; k <= c.ball; ++k) EXPECT_EQ(s->doughBall(k)->getLocalZOrder(), c.ball) << k;
    }
    if (c.ball == 6) {
        // The last ball laid: the gravy phase begins as the tongs arrive back.
        waitUntilTime(cook, h, laid, 0.3);
        EXPECT_EQ(s->stepIndex, c.laid);
        ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kAllFried; }, 0.1f));
        EXPECT_NEAR(h.now() - laid, 0.35, 0.03);
        EXPECT_EQ(s->stepIndex, M::kGravyKnob);
        return;
    }
    waitUntilTime(cook, h, laid, 0.4);
    EXPECT_TRUE(near(s->foodTong0->getPosition(), s->DecorPoint(212, 560)));
    EXPECT_TRUE(near(s->foodTong1->getPosition(), s->DecorPoint(212, 560)));
    // The hand shows the next move (the third ball opens the second batch).
    EXPECT_EQ(s->stepIndex, c.ball == 3 ? M::kPanBall4 : c.laid);
    EXPECT_TRUE(cook.until([s] { return s->tutorialHand->isVisible(); }, 1.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Balls, ManchurianTongs,
    ::testing::Combine(::testing::Values(Tong{M::kTongs1ToBall, M::kTongs1ToDish, M::kTongs2, 1, {100, 300}},
                                         Tong{M::kTongs2ToBall, M::kTongs2ToDish, M::kTongs3, 2, {170, 295}},
                                         Tong{M::kTongs3ToBall, M::kTongs3ToDish, M::kFirstBatchOnDish, 3, {250, 290}},
                                         Tong{M::kTongs4ToBall, M::kTongs4ToDish, M::kTongs5, 4, {100, 340}},
                                         Tong{M::kTongs5ToBall, M::kTongs5ToDish, M::kTongs6, 5, {170, 345}},
                                         Tong{M::kTongs6ToBall, M::kTongs6ToDish, M::kAllFried, 6, {250, 345}}),
                       ::testing::ValuesIn(kWindows)),
    [](const ::testing::TestParamInfo<std::tuple<Tong, Size>>& i) {
        return std::to_string(std::get<0>(i.param).pick) + "_" + windowName(std::get<1>(i.param));
    });

// --- the stove close-up

TEST_P(ManchurianWindow, TheCloseUpKnobTurnsWithTouchOffThenTheFlameLights) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kCloseUpKnob);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(s->stoveCloseUp->isVisible());
    const double tapped = h.now();
    cook.tap(s->closeUpKnob);
    cook.skipRow();
    EXPECT_EQ(s->stepIndex, M::kGravyStoveLit);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->tutorialHand->isVisible());
    waitUntilTime(cook, h, tapped, 0.75);
    EXPECT_NEAR(s->closeUpKnobOn->getRotation(), 90, 3);
    cook.tap(s->settingsButton);  // lost: the knob is turning
    EXPECT_EQ(s->isMenuOpen, 0);
    ASSERT_TRUE(cook.until([s] { return touchOn(s); }, 1));
    EXPECT_NEAR(h.now() - tapped, 1.5, 0.06);
    EXPECT_NEAR(s->closeUpKnobOn->getRotation(), 180, 0.01);
    EXPECT_TRUE(s->stoveCloseUp->isVisible());
    // Half a second later the close-up closes on a lit flame, with praise and a burst.
    ASSERT_TRUE(cook.until([s] { return !s->stoveCloseUp->isVisible(); }, 1));
    EXPECT_NEAR(h.now() - tapped, 2.0, 0.06);
    EXPECT_TRUE(s->stoveFlame->isVisible());
    EXPECT_FALSE(s->closeUpKnob->isVisible());
    EXPECT_FALSE(s->popupDim->isVisible());
    // The gravy pan and the oil come next.
    EXPECT_TRUE(cook.waitFor(M::kGravyOil, 5));
}

// --- stirring the slurry

// Plays on to the slurry's stirring; the finger point that holds the spoon's
// probe on the slurry bowl.
Vec2 readyToStirTheSlurry(Cook& cook, M* s) {
    cook.playUntil(M::kSlurryStir);
    cook.skipRow();
    return cook.worldCentre(s->dropTargetSmall) - Vec2(-70, -60) * s->scaleMin;
}

TEST_P(ManchurianWindow, TheSlurryIsMixedFourAndAHalfSecondsAfterTheSpoonFirstReachesIt) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    const Vec2 over = readyToStirTheSlurry(cook, s);
    ASSERT_FALSE(HasFailure());
    // The probe's left edge just right of the (large) target.
    const Rect target = s->dropTargetSmall->getBoundingBox();
    const Vec2 away(target.getMaxX() + 70 * s->scaleMin + s->touchProbe->getBoundingBox().size.width / 2 + 10,
                    over.y);
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(away));
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    EXPECT_EQ(s->spoon->getNumberOfRunningActions(), 0u);
    h.move(cook.view(over));
    const double entered = h.now();
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir1.png");
    EXPECT_GT(s->spoon->getNumberOfRunningActions(), 0u);  // wobbling
    EXPECT_FALSE(s->tutorialHand->isVisible());
    // Out and back: the wobble stops and starts again; the bowl itself never spins.
    h.move(cook.view(away));
    EXPECT_EQ(s->spoon->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->spoon->getFileName(), "burger_screen3_stir.png");
    h.move(cook.view(over));
    EXPECT_GT(s->spoon->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->slurryBowl->getRotation(), 0);
    EXPECT_TRUE(touchOn(s));
    h.up(cook.view(over));
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kSlurryStir; }, 6));
    EXPECT_NEAR(h.now() - entered, 4.5, 0.05);
    EXPECT_EQ(s->stepIndex, M::kSlurryBowl);
    EXPECT_EQ(s->slurryWater->getOpacity(), 0);  // the water has gone into the flour
    // Once only: nothing brings the slurry stirring back.
    cook.wait(6);
    EXPECT_EQ(s->stepIndex, M::kSlurryBowl);
}

// The drop-down opened just before the slurry is mixed: the step's own lock,
// taken while the buttons fan out, holds until the spoon has gone (the
// buttons coming to rest do not give touch back early).
TEST_P(ManchurianWindow, TheDropDownOpenedJustBeforeTheSlurryIsMixedKeepsTheStepsLock) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    const Vec2 over = readyToStirTheSlurry(cook, s);
    ASSERT_FALSE(HasFailure());
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(over));
    const double entered = h.now();
    h.up(cook.view(over));
    waitUntilTime(cook, h, entered, 3.6);
    cook.tap(s->settingsButton);
    ASSERT_EQ(s->isMenuOpen, 1);
    // The slurry is mixed at 4.5 s: the spoon leaves in 0.8 s with touch off;
    // the buttons come to rest in between, at 4.8 s.
    ASSERT_TRUE(cook.until([s] { return s->stepIndex == M::kSlurryBowl; }, 1.5f));
    EXPECT_NEAR(h.now() - entered, 4.5, 0.05);
    double back = -1;
    cook.until([&] {
        if (touchOn(s)) back = h.now() - entered;
        return back >= 0;
    }, 2);
    EXPECT_NEAR(back, 5.3, 0.05) << "touch came back before the spoon had gone";
    EXPECT_TRUE(near(s->spoon->getPosition(), s->DecorPoint(-500, 480)));
    EXPECT_EQ(s->isMenuOpen, 1);
}

// --- the gravy comes together

struct Ending {
    int occurrence;  // the first stirring (before the water) or the second
    bool water;
    std::vector<std::pair<float, const char*>> frames;  // the pan's picture at these seconds
    float seconds;
    M::Step next;
};
class ManchurianGravy : public ::testing::TestWithParam<std::tuple<Ending, Size>> {};

TEST_P(ManchurianGravy, TheStirredGravyTurnsInThePanFrameByFrame) {
    const auto& [c, window] = GetParam();
    Harness h(window);
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kGravyStir, c.occurrence);
    ASSERT_FALSE(HasFailure());
    cook.skipRow();
    const Vec2 over = cook.worldCentre(s->dropTargetSmall) - Vec2(-70, -60) * s->scaleMin;
    h.down(cook.centreOf(s->spoon));
    h.move(cook.view(over));
    const double entered = h.now();
    h.up(cook.view(over));
    EXPECT_EQ(s->mixBowlFront->getFileName(), "New_Manchurian_Pan_MIx1_1.png");
    EXPECT_TRUE(near(s->mixBowlFront->getPosition(), s->DecorPoint(566, 377)));
    EXPECT_EQ(s->mixBowlFront->isVisible(), !c.water);
    EXPECT_TRUE(s->mixedDough->isVisible());
    for (Sprite* gone : {s->mixGarlic, s->mixOnion, s->mixSoySauce, s->mixSaltB, s->mixWater, s->panOil})
        EXPECT_FALSE(gone->isVisible());
    float lastTurn = s->mixedDough->getRotation();
    for (const auto& [at, picture] : c.frames) {
        waitUntilTime(cook, h, entered, at);
        EXPECT_EQ(s->mixedDough->getFileName(), picture) << at << " s";
        EXPECT_NE(s->mixedDough->getRotation(), lastTurn) << "the pan's mix turns";
        lastTurn = s->mixedDough->getRotation();
        EXPECT_EQ(s->stepIndex, M::kGravyStir);
    }
    ASSERT_TRUE(cook.until([s] { return s->stepIndex != M::kGravyStir; }, 2));
    EXPECT_NEAR(h.now() - entered, c.seconds, 0.05);
    EXPECT_EQ(s->stepIndex, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ManchurianGravy,
    ::testing::Combine(::testing::Values(Ending{1, false,
                                                {{0.5f, "New_Manchurian_Mix1.png"},
                                                 {2.0f, "New_Manchurian_Mix2.png"},
                                                 {3.5f, "New_Manchurian_Mix3.png"},
                                                 {5.0f, "New_Manchurian_Mix3.png"}},
                                                5.5f, M::kWaterCup},
                                         Ending{2, true,
                                                {{0.5f, "New_Manchurian_Mix4.png"},
                                                 {1.5f, "New_Manchurian_Mix5.png"},
                                                 {4.5f, "New_Manchurian_Pan_MIx1_1.png"},
                                                 {7.5f, "New_Manchurian_Pan_MIx1_3.png"},
                                                 {10.5f, "New_Manchurian_Pan_MIx3.png"}},
                                                11.7f, M::kFriedBallDish}),
                       ::testing::ValuesIn(kWindows)),
    [](const ::testing::TestParamInfo<std::tuple<Ending, Size>>& i) {
        return std::string(std::get<0>(i.param).water ? "withWater_" : "withoutWater_") +
               windowName(std::get<1>(i.param));
    });

// --- serving

TEST_P(ManchurianWindow, ServingTipsThePanIntoTheBowlThenTheCoverComes) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(M::kServe);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.until([s] { return s->serveReady && s->tutorialHand->isVisible(); }, 8));
    cook.skipRow();
    const double served = h.now();
    cook.tap(s->fryPan);
    EXPECT_FALSE(touchOn(s));
    EXPECT_FALSE(s->tutorialHand->isVisible());
    EXPECT_EQ(s->mixedDough->getRotation(), 0);
    waitUntilTime(cook, h, served, 1.25);
    EXPECT_EQ(s->mixedDough->getFileName(), "Manchurian_Bowl_final1.png");  // the pan's contents, into the bowl
    EXPECT_FALSE(s->finalBowlFood->isVisible());
    waitUntilTime(cook, h, served, 1.8);
    EXPECT_TRUE(near(s->stove->getPosition(), s->DecorPoint(-500, 270)));  // the stove has gone
    waitUntilTime(cook, h, served, 2.2);
    EXPECT_TRUE(s->finalBowlFood->isVisible());  // the bowl is full
    waitUntilTime(cook, h, served, 4.0);
    EXPECT_FALSE(s->fryPan->isVisible());
    EXPECT_FALSE(s->mixedDough->isVisible());
    EXPECT_FALSE(s->loadingBackground->isVisible());
    EXPECT_FALSE(touchOn(s));
    ASSERT_TRUE(cook.until([s] { return s->loadingBackground->isVisible(); }, 0.3f));
    EXPECT_NEAR(h.now() - served, 4.1, 0.05);
    EXPECT_EQ(s->stepIndex, M::kServe);
}

// --- eating again

TEST_P(ManchurianWindow, EatAgainTappedWhileTheButtonSlidesInKeepsItAway) {
    Harness h(GetParam());
    M* s = startScene(h);
    Cook cook(h, s);
    cook.playUntil(-1);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(cook.eatAll());
    ASSERT_EQ(s->stepIndex, M::kEaten);
    const double eaten = h.now();
    waitUntilTime(cook, h, eaten, 1.3);
    ASSERT_TRUE(s->eatAgainButton->isVisible());
    ASSERT_GT(s->eatAgainButton->getNumberOfRunningActions(), 0u);  // still sliding down
    ASSERT_TRUE(touchOn(s));
    const int tools = effects(h, "10 - tools selcet.mp3");
    cook.tap(s->eatAgainButton);
    EXPECT_EQ(s->stepIndex, M::kServe);
    EXPECT_EQ(effects(h, "10 - tools selcet.mp3"), tools + 1);
    EXPECT_TRUE(s->captureTexture->isVisible());  // the full dish again
    EXPECT_FALSE(s->finalBowlFood->isVisible());
    cook.wait(2);
    EXPECT_FALSE(s->eatAgainButton->isVisible());
    EXPECT_TRUE(near(s->eatAgainButton->getPosition(), s->PlainPoint(568, 750)));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(s->eatSpotN(k)->getTag(), 1);
    ASSERT_TRUE(cook.eatAll());
    EXPECT_EQ(s->stepIndex, M::kEaten);
}

INSTANTIATE_TEST_SUITE_P(Windows, ManchurianWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Size>& i) { return windowName(i.param); });

}  // namespace
