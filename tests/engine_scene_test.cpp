// The scene graph and the director: scene replacement at the next frame,
// bounding boxes in parent space, z order, visibility, the animation loop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

namespace {

// A screen that counts how many of its kind are alive and logs its life.
int g_alive = 0;
std::vector<std::string> g_events;

class Screen : public Layer {
public:
    static Screen* create(const std::string& name) {
        auto* s = new Screen();
        s->name_ = name;
        s->init();
        s->autorelease();
        return s;
    }
    Screen() { ++g_alive; }
    ~Screen() override { --g_alive; }
    void onEnter() override { Layer::onEnter(); g_events.push_back("enter " + name_); }
    void onExit() override { g_events.push_back("exit " + name_); Layer::onExit(); }
    std::string describe() const override { return name_; }
};

Scene* sceneWith(const std::string& name) {
    auto* s = Scene::create();
    s->addChild(Screen::create(name));
    return s;
}

}  // namespace

TEST(ReplaceScene, TakesEffectAtTheStartOfTheNextFrame) {
    test::Harness h;
    g_events.clear();
    h.run(sceneWith("First"));
    ASSERT_EQ(h.currentLayerName(), "First");

    std::string seenAfterSwitch;
    auto* layer = h.currentLayer();
    layer->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                           Director::instance().replaceScene(sceneWith("Second"));
                                           // The caller's following statements still run on the old screen.
                                           seenAfterSwitch = h.currentLayerName();
                                       }),
                                       CallFunc::create([&] { g_events.push_back("old sequence went on"); })}));
    h.wait(0.1f);
    EXPECT_EQ(seenAfterSwitch, "First");
    EXPECT_EQ(h.currentLayerName(), "First");  // until the next frame begins
    h.step(1);
    EXPECT_EQ(h.currentLayerName(), "Second");
    EXPECT_EQ(h.switches(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(g_events, (std::vector<std::string>{"enter First", "old sequence went on", "exit First", "enter Second"}));
    EXPECT_EQ(g_alive, 1);  // the old screen went with its scene
}

TEST(ReplaceScene, TwoRequestsInOneFrameTheLastWinsAndTheOtherIsReleased) {
    test::Harness h;
    h.run(sceneWith("Menu"));
    Director::instance().replaceScene(sceneWith("Loser"));
    Director::instance().replaceScene(sceneWith("Winner"));
    h.step(1);
    EXPECT_EQ(h.currentLayerName(), "Winner");
    EXPECT_EQ(h.switches(), (std::vector<std::string>{"Menu", "Winner"}));
    EXPECT_EQ(g_alive, 1);
}

TEST(ReplaceScene, PendingCallbacksOfTheOldSceneNeverRun) {
    test::Harness h;
    h.run(sceneWith("Old"));
    int late = 0;
    auto* old = h.currentLayer();
    old->runAction(Sequence::create({DelayTime::create(1.0f), CallFunc::create([&] { ++late; })}));
    old->scheduleOnce([&](float) { ++late; }, 1.0f, "late");
    auto* sprite = Sprite::create("x.png");
    old->addChild(sprite);
    sprite->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { ++late; })})));
    h.wait(0.1f);
    Director::instance().replaceScene(sceneWith("New"));
    h.wait(3.0f);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(g_alive, 1);
}

TEST(ReplaceScene, WithNoSceneRunningItStartsTheGame) {
    test::Harness h;
    Director::instance().replaceScene(sceneWith("Start"));
    h.step(1);
    EXPECT_EQ(h.currentLayerName(), "Start");
}

TEST(Animation, StoppedLoopHoldsTheClockAndTheFirstFrameAfterARestartAdvancesZero) {
    test::Harness h;
    h.run(sceneWith("Any"));
    auto* n = Sprite::create("a.png");
    h.currentLayer()->addChild(n);
    n->runAction(MoveBy::create(1.0f, {60, 0}));
    h.wait(0.5f);
    float x = n->getPositionX();
    Director::instance().stopAnimation();
    h.wait(2.0f);
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    Director::instance().startAnimation();
    bool fired = false;
    n->scheduleOnce([&](float) { fired = true; }, 0.05f, "soon");
    h.frame(10.0f);  // the gap in real time does not count
    EXPECT_FLOAT_EQ(n->getPositionX(), x);
    EXPECT_FALSE(fired);
    h.wait(0.1f);
    EXPECT_GT(n->getPositionX(), x);
    EXPECT_TRUE(fired);
    // Starting a loop that runs already is no restart.
    x = n->getPositionX();
    Director::instance().startAnimation();
    h.step(1);
    EXPECT_GT(n->getPositionX(), x);
}

// Boxes in the parent's space of the content rectangle after anchor, scale and rotation.
TEST(BoundingBox, ScaledAndRotatedSpritesInParentSpace) {
    struct Case {
        const char* name;
        Vec2 pos, anchor;
        float sx, sy, rot;
        Rect expect;
    };
    // The picture is 100 x 40.
    const Case cases[] = {
        {"plain, centred anchor", {200, 100}, {0.5f, 0.5f}, 1, 1, 0, {150, 80, 100, 40}},
        {"bottom-left anchor", {200, 100}, {0, 0}, 1, 1, 0, {200, 100, 100, 40}},
        {"scaled per axis", {200, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, {100, 90, 200, 20}},
        {"negative scale mirrors in place", {200, 100}, {0.5f, 0.5f}, -1, 1, 0, {150, 80, 100, 40}},
        {"quarter turn", {200, 100}, {0.5f, 0.5f}, 1, 1, 90, {180, 50, 40, 100}},
        {"quarter turn about a corner, clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 40, 100}},
        {"scaled then turned", {0, 0}, {0.5f, 0.5f}, 2, 1, 90, {-20, -100, 40, 200}},
        {"45 degrees", {0, 0}, {0.5f, 0.5f}, 1, 1, 45,
         {-70 / std::sqrt(2.f), -70 / std::sqrt(2.f), 140 / std::sqrt(2.f), 140 / std::sqrt(2.f)}},
        {"top-right anchor, half a turn", {200, 100}, {1, 1}, 1, 1, 180, {200, 100, 100, 40}},
        {"anchor outside the picture", {0, 0}, {2, 0}, 1, 1, 0, {-200, 0, 100, 40}},
        {"turned the other way, anchor at the bottom middle", {0, 0}, {0.5f, 0}, 1, 1, -90, {-40, -50, 40, 100}},
        {"zero scale shrinks to the anchor point", {30, 40}, {0.5f, 0.5f}, 0, 0, 33, {30, 40, 0, 0}},
    };
    test::Harness h;
    TextureCache::instance().setPlaceholderSize("plate.png", {100, 40});
    auto* parent = Node::create();
    parent->setPosition(300, 300);
    parent->setScale(3);
    parent->setRotation(30);  // the parent's own transform must not leak into the child's box
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Sprite::create("plate.png");
        s->setPosition(c.pos);
        s->setAnchorPoint(c.anchor);
        s->setScale(c.sx, c.sy);
        s->setRotation(c.rot);
        s->setVisible(false);  // ignored
        s->setOpacity(0);      // ignored
        s->setFlippedX(true);  // ignored: a flip mirrors the picture in its own box
        parent->addChild(s);
        s->addChild(Sprite::create("big child.png"));  // children are excluded
        Rect b = s->getBoundingBox();
        EXPECT_NEAR(b.getMinX(), c.expect.getMinX(), 1e-3);
        EXPECT_NEAR(b.getMinY(), c.expect.getMinY(), 1e-3);
        EXPECT_NEAR(b.size.width, c.expect.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, c.expect.size.height, 1e-3);
    }
}

TEST(Rect, TouchingEdgesCountAsInsideAndIntersecting) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({0, 5}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(-5, 2, 5, 1)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}

TEST(Geometry, ConvertsBetweenWorldAndNodeSpace) {
    test::Harness h;
    TextureCache::instance().setPlaceholderSize("board.png", {200, 100});
    auto* s = Scene::create();
    auto* board = Sprite::create("board.png");
    board->setPosition(500, 300);
    board->setScale(2);
    board->setRotation(90);
    s->addChild(board);
    auto* knob = Sprite::create("board.png");
    knob->setPosition(0, 0);  // the board's bottom-left corner
    board->addChild(knob);
    h.run(s);
    // The board's local (0,0) corner: centre (500,300) minus the turned, doubled half-size.
    Vec2 corner = board->convertToWorldSpace({0, 0});
    EXPECT_NEAR(corner.x, 400, 1e-3);  // local y up turns to world x
    EXPECT_NEAR(corner.y, 500, 1e-3);  // local x turns clockwise to world -y
    Vec2 back = board->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    Vec2 c = board->convertToNodeSpace({500, 300});
    EXPECT_NEAR(c.x, 100, 1e-3);
    EXPECT_NEAR(c.y, 50, 1e-3);
    EXPECT_NEAR(knob->convertToWorldSpace({100, 50}).x, corner.x, 1e-3);
}

TEST(ZOrder, AscendingZThenArrivalAndAChangeCountsAsAFreshArrival) {
    test::Harness h;
    auto* p = Node::create();
    auto add = [&](const char* name, int z) {
        auto* n = Node::create();
        n->setName(name);
        p->addChild(n, z);
        return n;
    };
    add("a0", 0);
    auto* b = add("b5", 5);
    add("c-1", -1);
    add("d0", 0);
    auto* e = add("e5", 5);
    auto names = [&] {
        std::string s;
        for (Node* n : p->getChildren()) s += n->getName() + " ";
        return s;
    };
    EXPECT_EQ(names(), "c-1 a0 d0 b5 e5 ");
    b->setLocalZOrder(5);  // no change: keeps its place
    EXPECT_EQ(names(), "c-1 a0 d0 b5 e5 ");
    b->setLocalZOrder(4);
    b->setLocalZOrder(5);  // a real change: now the latest arrival at 5
    EXPECT_EQ(names(), "c-1 a0 d0 e5 b5 ");
    EXPECT_EQ(e->getLocalZOrder(), 5);
}

// Records each frame's quads: the picture's name and its opacity.
struct QuadProbe : Renderer {
    std::vector<std::pair<std::string, int>> quads;
    void beginFrame(Size) override { quads.clear(); }
    void endFrame() override {}
    void drawQuad(Texture* t, const Quad& q, BlendFunc) override { quads.push_back({t->getName(), q.a}); }
    void beginTarget(RenderTexture*, bool, Color4F) override {}
    void endTarget(RenderTexture*) override {}
    void setColorMask(bool, bool, bool, bool) override {}
};

TEST(Drawing, HiddenSubtreesAreNotDrawnButKeepRunningAndOpacityIsTheNodesOwn) {
    test::Harness h;
    QuadProbe probe;
    Director::instance().setRenderer(&probe);
    auto* s = Scene::create();
    auto* parent = Sprite::create("parent.png");
    auto* child = Sprite::create("child.png");
    auto* behind = Sprite::create("behind.png");
    parent->addChild(child, 1);
    parent->addChild(behind, -1);
    s->addChild(parent);
    parent->setOpacity(100);
    h.run(s);
    ASSERT_EQ(probe.quads.size(), 3u);
    EXPECT_EQ(probe.quads[0], (std::pair<std::string, int>{"behind.png", 255}));  // negative z before its parent
    EXPECT_EQ(probe.quads[1], (std::pair<std::string, int>{"parent.png", 100}));
    EXPECT_EQ(probe.quads[2], (std::pair<std::string, int>{"child.png", 255}));   // opacity is not inherited

    parent->setVisible(false);
    child->runAction(MoveBy::create(0.5f, {10, 0}));
    h.wait(1.0f);
    EXPECT_TRUE(probe.quads.empty());
    EXPECT_FLOAT_EQ(child->getPositionX(), 10);  // hidden nodes keep running
    EXPECT_EQ(parent->getBoundingBox().size, TextureCache::kDefaultPlaceholder);
    Director::instance().setRenderer(nullptr);
}

// A concealed node is drawn as hidden while its actions go on showing and
// hiding it; unconcealed, it shows as they left it.
TEST(Drawing, AConcealedNodeIsNotDrawnAndShowsAsItsActionsLeftIt) {
    test::Harness h;
    QuadProbe probe;
    Director::instance().setRenderer(&probe);
    auto* s = Scene::create();
    auto* hand = Sprite::create("Hand.png");
    s->addChild(hand);
    hand->setVisible(false);
    h.run(s);
    hand->setConcealed(true);
    const unsigned epoch = hand->actionEpoch();
    hand->runAction(Sequence::create({DelayTime::create(0.2f), Show::create(), MoveBy::create(0.5f, {10, 0})}));
    EXPECT_NE(hand->actionEpoch(), epoch);
    h.wait(1);
    EXPECT_TRUE(probe.quads.empty());
    EXPECT_FALSE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getPositionX(), 10);
    hand->setConcealed(false);
    h.step(1);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(probe.quads.size(), 1u);
    const unsigned shown = hand->actionEpoch();
    hand->stopAllActions();
    EXPECT_NE(hand->actionEpoch(), shown) << "a stop counts too";
    Director::instance().setRenderer(nullptr);
}

TEST(Memory, NodesRemovedInACallbackStayUsableUntilTheFrameEnds) {
    test::Harness h;
    h.run(sceneWith("Host"));
    auto* layer = h.currentLayer();
    auto* victim = Sprite::create("v.png");
    layer->addChild(victim);
    bool seenAlive = false;
    layer->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                           victim->removeFromParent();
                                           victim->setPosition(1, 2);  // must not touch freed memory
                                           seenAlive = victim->getReferenceCount() > 0;
                                           layer->removeAllChildren();  // the layer's own sequence goes on
                                       })}));
    h.wait(0.5f);
    EXPECT_TRUE(seenAlive);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

namespace {
// A node that counts the live ones of its kind, to see what a switch leaves behind.
int g_counted = 0;
class Counted : public Node {
public:
    static Counted* create() {
        auto* c = new Counted();
        c->init();
        c->autorelease();
        return c;
    }
    Counted() { ++g_counted; }
    ~Counted() override { --g_counted; }
};

// A screen of six counted nodes, each busy with a repeat-forever, a schedule
// and (the layer) a touch listener, as a recipe screen is.
Scene* busyScene(std::vector<std::string>* log, const std::string& name) {
    auto* s = Scene::create();
    auto* layer = Counted::create();
    s->addChild(layer);
    for (int i = 0; i < 5; ++i) {
        auto* n = Counted::create();
        layer->addChild(n);
        n->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([n] { n->setTag(n->getTag() + 1); })})));
        n->schedule([](float) {}, 0.2f, "tick");
    }
    layer->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([log, name] { if (log) log->push_back(name + " 0.1"); })}));
    layer->scheduleOnce([log, name](float) { if (log) log->push_back(name + " once"); }, 0.05f, "once");
    auto* l = TouchListener::create();
    l->onTouchesBegan = [layer](const std::vector<Touch*>&, Event*) { layer->setTag(1); };
    TouchDispatcher::instance().addListener(l, layer);
    return s;
}
}  // namespace

// What the set-up of a screen starts runs only once the screen is on stage;
// the screen that lost the race never runs anything and leaves nothing behind.
TEST(ReplaceScene, ASceneWaitingForTheNextFrameHoldsStillAndTheLoserLeavesNothing) {
    test::Harness h;
    g_counted = 0;
    std::vector<std::string> log;
    h.run(busyScene(&log, "first"));
    h.wait(1.0f);
    log.clear();
    Director::instance().replaceScene(busyScene(&log, "loser"));
    Director::instance().replaceScene(busyScene(&log, "winner"));
    double asked = h.now();
    h.step(1);  // the switch, then a frame of the new screen
    EXPECT_EQ(g_counted, 6);
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), 1u);
    h.wait(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"winner once", "winner 0.1"}));
    EXPECT_GT(h.now() - asked, 0.1);
}

// Nothing of a screen runs after it has left, even when something else still holds it.
TEST(ReplaceScene, ASceneKeptAliveAfterItLeftStaysStill) {
    test::Harness h;
    std::vector<std::string> log;
    Ptr<Scene> kept(busyScene(&log, "old"));
    h.run(kept.get());
    Director::instance().replaceScene(sceneWith("New"));
    h.step(1);
    log.clear();
    h.wait(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(TouchDispatcher::instance().listenerCount(), 0u);
}

TEST(Hierarchy, AddingAnAncestorAsAChildIsRefused) {
    test::Harness h;
    auto* a = Node::create();
    auto* b = Node::create();
    auto* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    c->addChild(a);
    c->addChild(c);
    b->addChild(a, 3, 9);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(c->getChildrenCount(), 0u);
    EXPECT_EQ(a->countSubtree(), 3u);
    // A node with a parent is not taken by another until it is removed.
    auto* d = Node::create();
    d->addChild(c);
    EXPECT_EQ(c->getParent(), b);
    c->removeFromParent();
    d->addChild(c, 2);
    EXPECT_EQ(c->getParent(), d);
    EXPECT_EQ(c->getLocalZOrder(), 2);
}

// Each sprite draws with its own blend function and flips; after end() no frame runs.
TEST(Drawing, EachSpriteKeepsItsBlendFunctionAndFlipsAndEndStopsTheLoop) {
    test::Harness h;
    struct Probe : Renderer {
        std::vector<std::pair<std::string, BlendFunc>> quads;
        std::vector<Quad> raw;
        void beginFrame(Size) override { quads.clear(); raw.clear(); }
        void endFrame() override {}
        void drawQuad(Texture* t, const Quad& q, BlendFunc b) override {
            quads.push_back({t->getName(), b});
            raw.push_back(q);
        }
        void beginTarget(RenderTexture*, bool, Color4F) override {}
        void endTarget(RenderTexture*) override {}
        void setColorMask(bool, bool, bool, bool) override {}
    } probe;
    Director::instance().setRenderer(&probe);
    auto* s = Scene::create();
    auto* plate = Sprite::create("plate.png");
    auto* brush = Sprite::create("brush.png");
    brush->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    s->addChild(plate);
    s->addChild(brush);
    h.run(s);
    ASSERT_EQ(probe.quads.size(), 2u);
    EXPECT_EQ(probe.quads[0].second, BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(probe.quads[1].second, (BlendFunc{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA}));
    // The picture's left edge is at the quad's left until flipped; its top row at the top until flipped.
    struct Flip { bool x, y; float u, v; };
    for (Flip f : {Flip{false, false, 0, 1}, Flip{true, false, 1, 1}, Flip{false, true, 0, 0}, Flip{true, true, 1, 0}}) {
        SCOPED_TRACE(std::to_string(f.x) + std::to_string(f.y));
        plate->setFlippedX(f.x);
        plate->setFlippedY(f.y);
        h.step(1);
        ASSERT_EQ(probe.raw.size(), 2u);
        EXPECT_EQ(probe.raw[0].uv[0], Vec2(f.u, f.v));          // bottom-left corner
        EXPECT_EQ(probe.raw[0].uv[3], Vec2(1 - f.u, 1 - f.v));  // top-right corner
        EXPECT_EQ(probe.raw[0].pos[0], Vec2(-50, -50));          // the quad itself stays put
    }

    brush->runAction(MoveBy::create(1.0f, {100, 0}));
    Director::instance().end();
    unsigned long frames = Director::instance().getFrameCount();
    h.wait(2.0f);
    EXPECT_TRUE(Director::instance().isEnded());
    EXPECT_EQ(Director::instance().getFrameCount(), frames);
    EXPECT_FLOAT_EQ(brush->getPositionX(), 0);
    Director::instance().setRenderer(nullptr);
}

// A weak handle reads its node until the node is removed with clean-up (a
// burst's own RemoveSelf, in the frame it runs) or goes, and null from then
// on; moved without clean-up, or pointed at a newer node, it keeps reading
// the node it has.
TEST(Weak, ReadsTheNodeUntilItIsRemovedWithCleanUpOrGoes) {
    test::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    struct Case {
        const char* what;
        std::function<void(Node* n, Node* other)> act;
        bool nullAtOnce, nullAfterwards;  // in the same frame; 0.6 s later
    };
    const Case cases[] = {
        {"removes itself after half a second", [](Node* n, Node*) {
             n->runAction(Sequence::create({DelayTime::create(0.5f), RemoveSelf::create(true)}));
         }, false, true},
        {"removed by its parent", [](Node* n, Node*) { n->removeFromParent(); }, true, true},
        {"gone with its parent", [](Node* n, Node*) { n->getParent()->removeFromParent(); }, false, true},
        {"moved to another parent without clean-up", [](Node* n, Node* other) {
             Ptr<Node> keep(n);
             n->removeFromParentAndCleanup(false);
             other->addChild(n);
         }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        Node* other = Node::create();
        scene->addChild(parent);
        scene->addChild(other);
        Weak<Node> parentLeft = parent, otherLeft = other;  // what is still there at the end
        Node* n = Node::create();
        parent->addChild(n);
        Weak<Node> handle = n;
        EXPECT_EQ(handle.get(), n);
        c.act(n, other);
        EXPECT_EQ(handle == nullptr, c.nullAtOnce);
        h.wait(0.6f);
        EXPECT_EQ(handle == nullptr, c.nullAfterwards);
        if (!c.nullAfterwards) {
            EXPECT_EQ(handle->getParent(), other);
        }
        for (Node* left : {parentLeft.get(), otherLeft.get()})
            if (left) left->removeFromParent();
        h.step(2);
        EXPECT_EQ(handle.get(), nullptr);  // everything of this case has gone
    }
    // Pointed at a newer burst, the older one's removal leaves it be.
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    Weak<Node> last = first;
    last = second;
    first->removeFromParent();
    h.step(2);
    EXPECT_EQ(last.get(), second);
    EXPECT_EQ(last->getParent(), scene);
}
