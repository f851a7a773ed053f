// The touch monkey in CI: a short seeded run over every screen, a run on each
// screen at the phone and tablet sizes, the replay promise, and planted faults
// the monkey must catch. WOK_MONKEY_EVENTS sets the events a screen (default
// 2,000; tools/sanitize.sh runs 20,000), WOK_MONKEY_SEED the first seed.
#include <cstdlib>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "monkey/monkey.h"
#include "scenes/common/recipe_scene.h"
#include "shell/scene_manager.h"

namespace {

long envLong(const char* name, long def) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : def;
}

const long kEvents = envLong("WOK_MONKEY_EVENTS", 2000);
const uint64_t kSeed = uint64_t(envLong("WOK_MONKEY_SEED", 20240601));

std::string faults(const monkey::Report& r) {
    std::ostringstream s;
    for (auto& f : r.faults) {
        s << "after event " << f.event << " on " << f.screen << " (step " << f.step << "): " << f.what << "\n";
        for (auto& e : f.lastEvents) s << "    " << e << "\n";
    }
    s << "replay: " << r.replay;
    return s.str();
}

TEST(Monkey, OneRunFromLaunchVisitsEveryScreen) {
    monkey::Options o;
    o.seed = kSeed;
    o.eventsPerScreen = std::max(200L, kEvents / 10);
    o.log = &std::cout;
    monkey::Report r = monkey::run(o);
    ASSERT_TRUE(r.ok()) << faults(r);
    EXPECT_EQ(r.entriesVisited.size(), monkey::gameEntries().size());
    for (const char* shell : {"LoadingScreen", "MainMenu", "LevelScreen"}) EXPECT_TRUE(r.screens.count(shell)) << shell;
    // Every recipe screen the picker and the second scenes lead to, plus the three shell screens.
    EXPECT_GE(r.screens.size(), monkey::gameEntries().size() + 3);
}

struct ScreenCase {
    monkey::Entry entry;
    wok::Size window;
    uint64_t seed;
};

std::vector<ScreenCase> screenCases() {
    std::vector<ScreenCase> out;
    uint64_t seed = kSeed;
    for (const auto& e : monkey::gameEntries())
        for (wok::Size w : {wok::Size{1136, 640}, wok::Size{2048, 1536}}) out.push_back({e, w, ++seed});
    return out;
}

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.entry.name << " at " << c.window.width << "x" << c.window.height << ", seed " << c.seed;
}

class MonkeyOnEachScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MonkeyOnEachScreen, NoCrashNoStuckTouchNoRunawayNodes) {
    const ScreenCase& c = GetParam();
    monkey::Options o;
    o.seed = c.seed;
    o.window = c.window;
    o.eventsPerScreen = kEvents;
    o.quietEvery = std::max(500L, kEvents / 8);
    o.entries = {c.entry};
    o.onlyEntries = true;
    o.log = &std::cout;
    monkey::Report r = monkey::run(o);
    ASSERT_TRUE(r.ok()) << faults(r);
    ASSERT_EQ(r.entriesVisited.size(), 1u);
    long most = 0;
    for (auto& [name, st] : r.screens)
        if (name != "LevelScreen" && name != "MainMenu" && name != "LoadingScreen") most = std::max(most, st.events);
    EXPECT_GE(most, kEvents);
}

INSTANTIATE_TEST_SUITE_P(Screens, MonkeyOnEachScreen, ::testing::ValuesIn(screenCases()), [](const auto& info) {
    std::string n = info.param.entry.name + "_" + std::to_string(int(info.param.window.width));
    for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Monkey, TheSameSeedReplaysTheSameRun) {
    auto once = [](uint64_t seed) {
        monkey::Options o;
        o.seed = seed;
        o.eventsPerScreen = 600;
        o.entries = {monkey::gameEntries()[2]};  // the Manchurian page
        o.onlyEntries = true;
        return monkey::run(o);
    };
    monkey::Report a = once(7), b = once(7), c = once(8);
    EXPECT_EQ(a.digest, b.digest);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.summary(), b.summary());
    EXPECT_NE(a.digest, c.digest);
}

// --- planted faults: screens that break each promise the monkey checks

class StuckTouch : public recipe::RecipeScene {
public:
    static StuckTouch* create() { return createLayer<StuckTouch>(); }
    bool init() override {
        if (!initRecipe({})) return false;
        CreateMenu();
        return true;
    }
    // The first tap off the drop-down switches touch off and nothing brings it back.
    void TouchOnSprite() override {
        if (!HandleMenuTap(touchPoint)) TouchEnable(false);
    }
    std::string describe() const override { return "StuckTouch"; }
};

class NodeLeak : public recipe::RecipeScene {
public:
    static NodeLeak* create() { return createLayer<NodeLeak>(); }
    bool init() override {
        if (!initRecipe({})) return false;
        CreateMenu();
        // A sparkle every half second that nobody removes.
        schedule([this](float) { addChild(wok::Sprite::create("Star_2.png"), 5); }, 0.5f, "sparkle");
        return true;
    }
    void TouchOnSprite() override { HandleMenuTap(touchPoint); }
    std::string describe() const override { return "NodeLeak"; }
};

class ActionLeak : public recipe::RecipeScene {
public:
    static ActionLeak* create() { return createLayer<ActionLeak>(); }
    bool init() override {
        if (!initRecipe({})) return false;
        CreateMenu();
        // Every second one more pulse on the settings button, none ever stopped.
        schedule([this](float) { settingsButton->runAction(Pulse(1.0f, 1.1f, 0.5f)); }, 1.0f, "pulse");
        return true;
    }
    void TouchOnSprite() override { HandleMenuTap(touchPoint); }
    std::string describe() const override { return "ActionLeak"; }
};

// Tap the bowl and the step comes round again a second later; a second tap
// while it goes round loses the bowl, and the step can never be done again.
class FragileStep : public recipe::RecipeScene {
public:
    static FragileStep* create() { return createLayer<FragileStep>(); }
    wok::Sprite* bowl = nullptr;
    bool init() override {
        if (!initRecipe({})) return false;
        CreateMenu();
        stepIndex = 1;
        bowl = AddSprite("Dummy_Pam_Images.png", WindowCentre(), 1, 5);
        return true;
    }
    void TouchOnSprite() override {
        if (HandleMenuTap(touchPoint)) return;
        if (!bowl->isVisible() || !bowl->getBoundingBox().containsPoint(touchPoint)) return;
        if (stepIndex == 2) {
            bowl->setVisible(false);
            return;
        }
        stepIndex = 2;
        bowl->runAction(wok::Sequence::create({wok::DelayTime::create(1), Call([this] { stepIndex = 1; })}));
    }
    std::string describe() const override { return "FragileStep"; }
};

class NoWayBack : public recipe::RecipeScene {
public:
    static NoWayBack* create() { return createLayer<NoWayBack>(); }
    bool init() override {
        if (!initRecipe({})) return false;
        CreateMenu();
        return true;
    }
    void TouchOnSprite() override {}  // the drop-down never opens
    std::string describe() const override { return "NoWayBack"; }
};

TEST(Monkey, CatchesPlantedFaults) {
    struct Case {
        const char* name;
        void (*go)();
        const char* fault;
        double seek;
    };
    const Case cases[] = {
        {"StuckTouch", [] { SceneManager::go(StuckTouch::create()); }, "touch has been off", 0},
        {"NodeLeak", [] { SceneManager::go(NodeLeak::create()); }, "node", 0},
        {"ActionLeak", [] { SceneManager::go(ActionLeak::create()); }, "action count keeps growing", 0},
        {"NoWayBack", [] { SceneManager::go(NoWayBack::create()); }, "cannot leave", 0},
        {"FragileStep", [] { SceneManager::go(FragileStep::create()); }, "step 1", 0.2},
    };
    for (const Case& c : cases) {
        monkey::Options o;
        o.seed = 3;
        o.eventsPerScreen = 6000;
        o.quietEvery = 500;
        o.seekChance = c.seek;
        o.entries = {{c.name, 0, c.go}};
        o.onlyEntries = true;
        monkey::Report r = monkey::run(o);
        ASSERT_EQ(r.faults.size(), 1u) << c.name;
        EXPECT_EQ(r.faults[0].screen, c.name);
        EXPECT_NE(r.faults[0].what.find(c.fault), std::string::npos) << c.name << ": " << r.faults[0].what;
        EXPECT_FALSE(r.faults[0].lastEvents.empty());
    }
}

}  // namespace
