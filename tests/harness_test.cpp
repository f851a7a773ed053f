// The play harness itself: fresh state per test, frames that cover the time
// asked for, and a finger that lands where a node is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

// Exercises the harness through the engine's singletons: a test builds a harness, puts a scene and
// listeners into the engine, runs the scene, then drives time or a finger and compares what the
// engine and harness report. The singletons outlive any one harness, so the first test checks that
// a new one finds them reset. The others rely on that reset, because their frame counts and clock
// readings start from zero.
TEST(Harness, EachHarnessStartsFromAFreshEngine) {
    {
        test::Harness h;
        Settings::instance().setBool("SoundOn", true);
        Settings::instance().flush();
        auto* s = Scene::create();
        s->addChild(Sprite::create("leftover.png"));
        TouchDispatcher::instance().addListener(TouchListener::create(), s);
        h.run(s);
        Audio::get().playEffect("x.mp3");
        h.hostCalls().push_back("IntertialCall");
    }
    // Built only after the first harness is destroyed at the closing brace, so anything found
    // below would have survived in the singletons.
    test::Harness h({2048, 1536});
    EXPECT_EQ(Director::instance().getWinSize(), Size(2048, 1536));
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    EXPECT_FALSE(Settings::instance().getBool("SoundOn"));
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), 0u);
    EXPECT_TRUE(h.audio().effects.empty());
    EXPECT_TRUE(h.hostCalls().empty());
    EXPECT_TRUE(h.switches().empty());
    EXPECT_DOUBLE_EQ(h.now(), 0);
}

TEST(Harness, WaitCoversTheTimeInWholeFrames) {
    struct Case { float seconds; unsigned long frames; };
    // Frames are seconds times 60, so 0.25 gives 15 and 2.6 gives 156. The float 1.0f / 60 lies
    // slightly above the exact value, and still has to count as one frame, not two.
    const Case cases[] = {{0.0f, 0}, {1.0f / 60, 1}, {0.25f, 15}, {1.0f, 60}, {2.6f, 156}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        test::Harness h;
        h.wait(c.seconds);
        EXPECT_EQ(Director::instance().getFrameCount(), c.frames);
        // The float 1.0f / 60 exceeds the exact sixtieth by about 8.7e-10, which the slack of 1e-9
        // just covers.
        EXPECT_GE(h.now() + 1e-9, c.seconds);
    }
}

TEST(Harness, TapNodeLandsInsideANestedScaledTurnedNode) {
    test::Harness h({1136, 640});
    TextureCache::instance().setPlaceholderSize("tray.png", {400, 200});
    TextureCache::instance().setPlaceholderSize("cup.png", {60, 90});
    auto* s = Scene::create();
    auto* layer = Layer::create();
    s->addChild(layer);
    auto* tray = Sprite::create("tray.png");
    tray->setPosition(700, 250);
    tray->setScale(0.75f);
    tray->setRotation(20);
    layer->addChild(tray);
    auto* cup = Sprite::create("cup.png");
    cup->setPosition(300, 150);
    cup->setRotation(-35);
    tray->addChild(cup);
    bool hit = false;
    auto* l = TouchListener::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) {
        // The cup's box is expressed in its parent's space, so the touch is taken into the tray's
        // space, which undoes the tray's scale and turn.
        Vec2 p = tray->convertToNodeSpace(t.front()->getLocation());
        hit = cup->getBoundingBox().containsPoint(p);
    };
    TouchDispatcher::instance().addListener(l, layer);
    h.run(s);
    h.tapNode(cup);
    EXPECT_TRUE(hit);
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 0u);
}

TEST(Harness, DragPathCanKeepTheFingerDown) {
    test::Harness h;
    auto* s = Scene::create();
    std::vector<std::string> phases;
    auto* l = TouchListener::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { phases.push_back("began"); };
    l->onTouchesMoved = [&](const std::vector<Touch*>&, Event*) {
        // Repeated moves collapse into one entry, so the list doesn't depend on the frame count.
        // Calling back() needs a non-empty list, so a began must come first.
        if (phases.back() != "moved") phases.push_back("moved");
    };
    l->onTouchesEnded = [&](const std::vector<Touch*>&, Event*) { phases.push_back("ended"); };
    TouchDispatcher::instance().addListener(l, s);
    h.run(s);
    unsigned long before = Director::instance().getFrameCount();
    // Two legs of 0.2 s make 12 frames each, plus one for the press: 25 in all. The final false
    // leaves the finger down.
    h.dragPath({{100, 100}, {200, 100}, {200, 200}}, 0.2f, false);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved"}));
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 1u);
    EXPECT_EQ(Director::instance().getFrameCount() - before, 1u + 2 * 12);  // one frame per phase
    h.up({200, 200});
    EXPECT_EQ(phases.back(), "ended");
}

TEST(Harness, WaitUntilStopsAsSoonAsTheConditionHolds) {
    test::Harness h;
    auto* s = Scene::create();
    auto* n = Node::create();
    s->addChild(n);
    h.run(s);
    n->runAction(Sequence::create({DelayTime::create(0.5f), Hide::create()}));
    EXPECT_TRUE(h.waitUntil([&] { return !n->isVisible(); }, 2.0f));
    // Checked before the next wait, which moves the clock on.
    EXPECT_NEAR(h.now(), 0.5 + 1.0 / 60, 0.02);
    EXPECT_FALSE(h.waitUntil([] { return false; }, 0.1f));
}
