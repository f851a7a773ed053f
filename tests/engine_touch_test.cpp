// Touch delivery as a finger gives it: enabled flag, moves without a
// delivered began, front-most first, node-space conversion of a touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

namespace {

// Logs one entry per handler call, not per finger: two fingers going down together give
// "L:began:2". The handlers hold a raw pointer to the recorder, so it must neither move nor die
// while touches can still reach them.
struct Recorder {
    std::vector<std::string> events;
    std::vector<Vec2> glPoints;
    TouchListener* attach(Node* n, const std::string& who) {
        auto* l = TouchListener::create();
        // Builds one handler per phase. The name is captured by copy because the caller's string
        // may be gone by the time a touch arrives; the phase pointers refer to string literals,
        // which last.
        auto note = [this, who](const char* phase) {
            return [this, who, phase](const std::vector<Touch*>& t, Event*) {
                events.push_back(who + ":" + phase + ":" + std::to_string(t.size()));
                // Needs a list with at least one touch, since front() on an empty vector is
                // undefined.
                glPoints.push_back(t.front()->getLocation());
            };
        };
        l->onTouchesBegan = note("began");
        l->onTouchesMoved = note("moved");
        l->onTouchesEnded = note("ended");
        TouchDispatcher::instance().addListener(l, n);
        return l;
    }
};

// A running scene with one layer on a 1136 x 640 view. The harness is initialised before the
// constructor body creates any node.
struct Stage {
    test::Harness h;
    Layer* layer;
    Stage() : h({1136, 640}) {
        auto* s = Scene::create();
        layer = Layer::create();
        s->addChild(layer);
        h.run(s);
    }
};

}  // namespace

TEST(Touch, DisabledListenerHearsNothingAndMovesArriveWithoutABegan) {
    Stage st;
    Recorder r;
    auto* l = r.attach(st.layer, "L");
    l->setEnabled(false);
    st.h.down({100, 100});
    st.h.move({110, 100});
    EXPECT_TRUE(r.events.empty());
    l->setEnabled(true);  // switched on while the finger is down, as after an animation
    // The listener missed the began while it was off, yet this move and the lift must reach it;
    // delivery does not depend on having heard the start of the touch.
    st.h.move({120, 100});
    st.h.up({130, 100});
    EXPECT_EQ(r.events, (std::vector<std::string>{"L:moved:1", "L:ended:1"}));
}

TEST(Touch, ViewPointsArriveInDrawingCoordinates) {
    Stage st;
    Recorder r;
    r.attach(st.layer, "L");
    st.h.tap({100, 40});  // 40 below the top of the view
    // A tap gives a began and an ended, hence two points. The fatal check guards the index on the
    // next line.
    ASSERT_EQ(r.glPoints.size(), 2u);
    // View points count down from the top and drawing points up from the bottom: 640 - 40 = 600.
    EXPECT_EQ(r.glPoints[0], Vec2(100, 600));
}

TEST(Touch, NodeSpaceOfATouchOnAScaledTurnedSprite) {
    Stage st;
    // Fixes the sprite's size without a picture file, so the numbers below can be worked out by
    // hand.
    TextureCache::instance().setPlaceholderSize("stove.png", {300, 200});
    auto* stove = Sprite::create("stove.png");
    stove->setPosition(568, 320);
    stove->setScale(0.5f);
    stove->setRotation(180);
    st.layer->addChild(stove);
    Vec2 local;
    auto* l = TouchListener::create();
    // Runs inside tap(), so local holds the converted point by the time the checks read it.
    l->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) { local = stove->convertToNodeSpace(t.front()->getLocation()); };
    TouchDispatcher::instance().addListener(l, st.layer);
    // The stove's centre is local (150,100); half a turn puts its local origin top-right on screen.
    st.h.tap(st.h.viewPointOfWorld({568, 320}));
    // The tolerance allows for rounding in the floating-point rotation and scaling.
    EXPECT_NEAR(local.x, 150, 1e-3);
    EXPECT_NEAR(local.y, 100, 1e-3);
    // At half scale the 300 x 200 stove covers 150 x 100, so its corners lie 75 and 50 from the
    // centre. The half turn takes the local origin from bottom left to top right, at (643, 370).
    st.h.tap(st.h.viewPointOfWorld({568 + 75, 320 + 50}));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST(Touch, FrontMostNodeHearsFirstAndCanStopTheRest) {
    Stage st;
    std::vector<std::string> order;
    auto* back = Node::create();
    auto* front = Node::create();
    // The front node is added first and its listener is registered last, so neither order of
    // adding nor a plain first-come order of listeners explains the result; z 5 over z 1 does.
    st.layer->addChild(front, 5);
    st.layer->addChild(back, 1);
    auto listen = [&](Node* n, const std::string& who, bool stop) {
        auto* l = TouchListener::create();
        // Copies who and stop, which are gone once listen returns, but refers to order, which
        // lives for the whole test.
        l->onTouchesBegan = [&order, who, stop](const std::vector<Touch*>&, Event* e) {
            order.push_back(who);
            if (stop) e->stopPropagation();
        };
        TouchDispatcher::instance().addListener(l, n);
    };
    listen(st.layer, "layer", false);
    listen(back, "back", false);
    listen(front, "front", false);
    st.h.tap({10, 10});
    EXPECT_EQ(order, (std::vector<std::string>{"front", "back", "layer"}));
    order.clear();
    // With z 9 this node is ahead of the others. It records itself before stopping the event, so
    // its own name is the only one expected.
    auto* top = Node::create();
    st.layer->addChild(top, 9);
    listen(top, "top", true);
    st.h.tap({10, 10});
    EXPECT_EQ(order, std::vector<std::string>{"top"});
}

TEST(Touch, OnlyRunningNodesHearAndCleanupRemovesTheirListeners) {
    Stage st;
    Recorder r;
    auto* offStage = Node::create();
    // Holds the node alive although it has no parent, so its silence comes from not being on stage
    // and not from being destroyed.
    Ptr<Node> keep(offStage);
    r.attach(offStage, "off");
    auto* child = Node::create();
    st.layer->addChild(child);
    r.attach(child, "child");
    st.h.tap({5, 5});
    EXPECT_EQ(r.events, (std::vector<std::string>{"child:began:1", "child:ended:1"}));
    // Compared with a count taken just before, because the off-stage listener is registered as
    // well. The count must drop at once on removal, with no frame run in between.
    size_t before = TouchDispatcher::instance().listenerCount();
    child->removeFromParent();
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), before - 1);
    r.events.clear();
    st.h.tap({5, 5});
    EXPECT_TRUE(r.events.empty());
}

TEST(Touch, HandlerMayRemoveItsOwnNodeOrSwitchScreens) {
    Stage st;
    auto* n = Node::create();
    st.layer->addChild(n);
    int calls = 0;
    auto* l = TouchListener::create();
    l->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) {
        ++calls;
        // The node leaves the tree while its own handler is still running, and the handler does
        // not touch it again. The dispatcher has to cope with its listeners and the scene changing
        // in the middle of a delivery.
        n->removeFromParent();
        auto* s = Scene::create();
        s->addChild(Layer::create());
        Director::instance().replaceScene(s);
    };
    TouchDispatcher::instance().addListener(l, n);
    st.h.tap({1, 1});
    // The second tap comes after the switch and must not reach the removed node, so calls stays at
    // 1.
    st.h.tap({1, 1});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(st.h.switches().size(), 2u);
}

TEST(Touch, SeveralFingersAndEndsForUnknownFingersNeverGiveAnEmptyList) {
    Stage st;
    Recorder r;
    r.attach(st.layer, "L");
    // Talks to the dispatcher directly, with pairs of finger id and point, to send combinations of
    // fingers in a single call.
    TouchDispatcher::instance().touchesBegan({{1, {10, 10}}, {2, {20, 20}}});
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 2u);
    TouchDispatcher::instance().touchesMoved({});  // nothing to say: no call
    // An end for an unknown finger is still delivered, with that one touch in the list, and leaves
    // the two known fingers to be lifted next.
    TouchDispatcher::instance().touchesEnded({{7, {30, 30}}});  // a finger never seen
    TouchDispatcher::instance().touchesEnded({{1, {10, 10}}, {2, {20, 20}}});
    EXPECT_EQ(r.events, (std::vector<std::string>{"L:began:2", "L:ended:1", "L:ended:2"}));
    EXPECT_EQ(TouchDispatcher::instance().touchesDown(), 0u);
}

TEST(Touch, DragAlongAPathMovesANodeWithTheFinger) {
    Stage st;
    auto* bowl = Sprite::create("bowl.png");
    bowl->setPosition(200, 200);
    st.layer->addChild(bowl);
    auto* l = TouchListener::create();
    // The point is converted to the layer's space because a node's position is given in its
    // parent's coordinates. The began and ended handlers stay unset, which the dispatcher must
    // accept.
    l->onTouchesMoved = [&](const std::vector<Touch*>& t, Event*) { bowl->setPosition(st.layer->convertToNodeSpace(t.front()->getLocation())); };
    TouchDispatcher::instance().addListener(l, st.layer);
    auto* target = Sprite::create("pan.png");
    target->setPosition(800, 300);
    st.layer->addChild(target);
    st.h.dragNode(bowl, target, 0.5f);
    EXPECT_TRUE(bowl->getBoundingBox().intersectsRect(target->getBoundingBox()));
    // Stricter than the overlap check: the last move must bring the bowl to the pan's own x, not
    // merely to its edge.
    EXPECT_NEAR(bowl->getPositionX(), 800, 1e-3);
}

// Listeners hear in the reverse of the draw order: children above z 0 before
// their parent, children below z 0 after it, and a change of z re-sorts.
TEST(Touch, DispatchOrderIsTheDrawOrderBackwards) {
    Stage st;
    std::vector<std::string> order;
    // Adds a node with a listener that logs its name on began only, so one tap gives each name at
    // most once.
    auto node = [&](Node* parent, const std::string& name, int z) {
        auto* n = Node::create();
        parent->addChild(n, z);
        auto* l = TouchListener::create();
        l->onTouchesBegan = [&order, name](const std::vector<Touch*>&, Event*) { order.push_back(name); };
        TouchDispatcher::instance().addListener(l, n);
        return n;
    };
    // Registered before the others, yet expected after the children at z 0 and above.
    auto* layerListener = TouchListener::create();
    layerListener->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { order.push_back("layer"); };
    TouchDispatcher::instance().addListener(layerListener, st.layer);
    auto* a = node(st.layer, "A", 0);
    node(a, "A below", -1);
    node(a, "A above", 1);
    auto* b = node(st.layer, "B", 0);
    struct Step { const char* name; std::function<void()> change; std::vector<std::string> expect; };
    // The steps build on each other: each starts from the z values the one before left. In the
    // last, A is set to 0 before B, so B counts as the later arrival, is drawn over A and hears
    // first. A and its children move as one block.
    const std::vector<Step> steps = {
        {"as added", [] {}, {"B", "A above", "A", "A below", "layer"}},
        {"A raised above B", [&] { a->setLocalZOrder(1); }, {"A above", "A", "A below", "B", "layer"}},
        {"B put behind the layer", [&] { b->setLocalZOrder(-5); }, {"A above", "A", "A below", "layer", "B"}},
        {"A back to 0 and B to 0: B is the latest arrival", [&] { a->setLocalZOrder(0); b->setLocalZOrder(0); },
         {"B", "A above", "A", "A below", "layer"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        // Cleared after the change and before the tap, so the comparison covers this step alone.
        order.clear();
        st.h.tap({10, 10});
        EXPECT_EQ(order, s.expect);
    }
}

// While a listener's flag is false none of its handlers is called, in any
// phase, and a handler may switch another listener off for the same event.
TEST(Touch, TheEnabledFlagSilencesEveryPhase) {
    struct Case { const char* name; bool frontOn, backOn, frontSilencesBack; std::vector<std::string> expect; };
    const Case cases[] = {
        {"both on", true, true, false, {"F:began", "B:began", "F:moved", "B:moved", "F:ended", "B:ended"}},
        {"front off", false, true, false, {"B:began", "B:moved", "B:ended"}},
        {"both off", false, false, false, {}},
        {"front switches the back one off", true, true, true, {"F:began", "F:moved", "F:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        std::vector<std::string> heard;
        auto* backNode = Node::create();
        auto* frontNode = Node::create();
        st.layer->addChild(backNode, 1);
        st.layer->addChild(frontNode, 2);
        auto* back = TouchListener::create();
        auto* front = TouchListener::create();
        auto note = [&heard](const std::string& who, const char* phase, TouchListener* silence) {
            return [&heard, who, phase, silence](const std::vector<Touch*>& t, Event*) {
                // A fatal assertion returns from the function it stands in, which works here
                // because the handler returns nothing.
                ASSERT_FALSE(t.empty());
                heard.push_back(who + ":" + phase);
                // Nothing switches the silenced listener on again, so it misses the later phases
                // too. In the last row F turns B off during began, before the event gets to B, so
                // B does not even log that began.
                if (silence) silence->setEnabled(false);
            };
        };
        // Null in the rows without silencing, which the handler checks for.
        TouchListener* silence = c.frontSilencesBack ? back : nullptr;
        front->onTouchesBegan = note("F", "began", silence);
        front->onTouchesMoved = note("F", "moved", silence);
        front->onTouchesEnded = note("F", "ended", silence);
        back->onTouchesBegan = note("B", "began", nullptr);
        back->onTouchesMoved = note("B", "moved", nullptr);
        back->onTouchesEnded = note("B", "ended", nullptr);
        front->setEnabled(c.frontOn);
        back->setEnabled(c.backOn);
        // The back listener is registered first, but F is still expected first because its node
        // has z 2 against 1.
        TouchDispatcher::instance().addListener(back, backNode);
        TouchDispatcher::instance().addListener(front, frontNode);
        st.h.down({50, 50});
        st.h.move({60, 50});
        st.h.up({60, 50});
        EXPECT_EQ(heard, c.expect);
    }
}
