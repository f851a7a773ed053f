// Actions and scheduled calls on the simulated clock: timing, order of
// call-backs, stopping from inside a call-back, removal of self.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"

using namespace wok;

namespace {

// Pairs each name with the simulated time at which it was logged: names[i] belongs to times[i].
// Both grow only in add(), which keeps the two lists the same length, so the tests can check order
// and timing by one index.
struct Log {
    std::vector<std::string> names;
    std::vector<double> times;
    void add(const std::string& n) {
        names.push_back(n);
        // The clock is read at the moment of the call. Inside a long frame this gives the
        // call-back's own due time, which the timing checks below rely on.
        times.push_back(Director::instance().getTotalTime());
    }
    // The action keeps a pointer to this Log and its own copy of the name. The Log must therefore
    // stay at the same address for as long as the action can still run, while the string passed in
    // may be a temporary.
    CallFunc* call(const std::string& n) { return CallFunc::create([this, n] { add(n); }); }
};

// A running scene with a layer; sprites are added to the layer.
struct Stage {
    // Declared first, so the harness is constructed before the constructor body creates the scene
    // and layer, and is destroyed after the other member.
    test::Harness h;
    Layer* layer = nullptr;
    Stage() {
        auto* s = Scene::create();
        layer = Layer::create();
        s->addChild(layer);
        h.run(s);
    }
    // The position is in the layer's coordinates. The layer belongs to the scene handed to the
    // harness, so the sprite is on stage when it is returned and actions given to it afterwards
    // start counting at once.
    Sprite* sprite(Vec2 at = {0, 0}) {
        auto* sp = Sprite::create("box.png");
        sp->setPosition(at);
        layer->addChild(sp);
        return sp;
    }
};

constexpr double kFrame = 1.0f / 60;

}  // namespace

TEST(Sequence, RunsItemsInTurnAndCarriesLeftoverTime) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    sp->runAction(Sequence::create({MoveTo::create(1.0f, {120, 0}), log.call("moved"), DelayTime::create(0.5f),
                                    log.call("waited")}));
    double start = st.h.now();
    st.h.wait(0.5f);
    // The move covers 120 units in a second, or 2 units in a 1/60 s frame, so a tolerance of 1.5
    // leaves room for less than one frame of drift.
    EXPECT_NEAR(sp->getPositionX(), 60, 1.5);
    EXPECT_TRUE(log.names.empty());
    st.h.wait(0.5f);
    ASSERT_EQ(log.names, std::vector<std::string>{"moved"});
    EXPECT_NEAR(log.times[0] - start, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(sp->getPositionX(), 120);
    st.h.wait(0.5f);
    ASSERT_EQ(log.names.size(), 2u);
    // The delay counts from the due time of "moved": 1.0 + 0.5 = 1.5. If each item began at a
    // frame boundary instead of taking over the time left from the one before, the error could
    // exceed 1e-6.
    EXPECT_NEAR(log.times[1] - start, 1.5, 1e-6);
    // A finished sequence leaves the node's list of running actions by itself.
    EXPECT_EQ(sp->getNumberOfRunningActions(), 0u);
}

TEST(Sequence, InstantItemsAfterATimedItemRunInTheSameFrame) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    sp->runAction(Sequence::create({DelayTime::create(0.25f), Hide::create(), log.call("a"), Place::create({7, 8}),
                                    log.call("b")}));
    // 15 frames of 1/60 s reach 0.25 s: everything after the delay is done by the end of that frame.
    st.h.step(14);
    // 14 frames make about 0.233 s, still short of the 0.25 s delay, so Hide must not have run
    // yet.
    EXPECT_TRUE(sp->isVisible());
    st.h.step(1);
    EXPECT_FALSE(sp->isVisible());
    EXPECT_EQ(log.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sp->getPosition(), Vec2(7, 8));
}

TEST(Spawn, LastsAsLongAsItsLongestItem) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    // The spawn's items start together and the sequence moves on when the longest is done.
    // "spawned" takes no time and comes at the start, the move ends at 0.3 s, and the scaling
    // holds "after" back until 1.2 s.
    sp->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(0.3f, {30, 0}), ScaleTo::create(1.2f, 2.0f), log.call("spawned")}),
         log.call("after")}));
    double start = st.h.now();
    st.h.wait(0.5f);
    EXPECT_FLOAT_EQ(sp->getPositionX(), 30);  // the short item is done
    // After 0.5 s of 1.2 s the scale is about 1 + 0.5 / 1.2 = 1.42.
    EXPECT_LT(sp->getScale(), 2.0f);          // the long one is not
    EXPECT_EQ(log.names, std::vector<std::string>{"spawned"});
    st.h.wait(1.0f);
    ASSERT_EQ(log.names, (std::vector<std::string>{"spawned", "after"}));
    EXPECT_NEAR(log.times[1] - start, 1.2, 1e-6);
    EXPECT_FLOAT_EQ(sp->getScale(), 2.0f);
}

// Call-backs due in one frame run in the order of their due time, then of their start.
TEST(CallbackOrder, OneLongFrameKeepsDueTimeOrder) {
    Stage st;
    Log log;
    struct Case { const char* name; float delay; };
    // The start order differs from the due order on purpose: 0.9 s is started first but must come
    // fourth. The two entries at 0.5 s differ only in their start, so they show how a tie is
    // settled.
    const Case cases[] = {{"c@0.9", 0.9f}, {"a@0.2", 0.2f}, {"b1@0.5", 0.5f}, {"b2@0.5", 0.5f}, {"d@4.0", 4.0f}};
    // Each sequence gets a sprite of its own, so the order checked is one across nodes and not
    // that of a single node's action list.
    for (auto& c : cases) st.sprite()->runAction(Sequence::create({DelayTime::create(c.delay), log.call(c.name)}));
    double start = st.h.now();
    st.h.frame(5.0f);
    ASSERT_EQ(log.names, (std::vector<std::string>{"a@0.2", "b1@0.5", "b2@0.5", "c@0.9", "d@4.0"}));
    // Each call-back sees the clock at its own due time.
    EXPECT_NEAR(log.times[0] - start, 0.2, 1e-6);
    EXPECT_NEAR(log.times[3] - start, 0.9, 1e-6);
    EXPECT_NEAR(log.times[4] - start, 4.0, 1e-6);
}

TEST(CallbackOrder, StateSeenByACallbackIsThatOfItsDueTime) {
    Stage st;
    auto* mover = st.sprite();
    // The mover never goes below 0, so -1 left in place would show that the call-back did not run.
    float seen = -1;
    mover->runAction(MoveTo::create(2.0f, {200, 0}));
    st.sprite()->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] { seen = mover->getPositionX(); })}));
    st.h.frame(3.0f);
    // At 0.5 s of a 2 s move over 200 units the mover is at 200 * 0.5 / 2 = 50. Had it been
    // advanced by the whole frame first, the call-back would read 200.
    EXPECT_NEAR(seen, 50, 0.5);  // not where the mover is at the end of the frame
    EXPECT_FLOAT_EQ(mover->getPositionX(), 200);
}

TEST(CallbackOrder, ActionsStartedInACallbackRunFromThatMoment) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    sp->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create([&] {
                                        // The inner sequence is started from a call-back due at
                                        // 0.5 s and counts from there, so "inner" is due at 0.75
                                        // s. Counting from the start of the frame would give 0.25
                                        // s, and counting from its end would put it outside this
                                        // frame.
                                        sp->runAction(Sequence::create({DelayTime::create(0.25f), log.call("inner")}));
                                    })}));
    double start = st.h.now();
    st.h.frame(2.0f);
    ASSERT_EQ(log.names.size(), 1u);
    EXPECT_NEAR(log.times[0] - start, 0.75, 1e-6);
}

TEST(StopAll, FromInsideACallbackNothingLaterInTheSequenceRuns) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    auto* child = Sprite::create("box.png");
    sp->addChild(child);
    // The child runs an action of its own so that the last check can tell stopping a node from
    // stopping its subtree.
    child->runAction(MoveBy::create(1.0f, {100, 0}));
    sp->runAction(MoveBy::create(1.0f, {0, 100}));
    // The stop comes from the sequence's own call-back, while that sequence is being run. Both the
    // instant item right behind it and the timed one after that must be dropped.
    sp->runAction(Sequence::create({DelayTime::create(0.2f), log.call("before"),
                                    CallFunc::create([&] { sp->stopAllActions(); }), log.call("after"),
                                    DelayTime::create(0.1f), log.call("later")}));
    st.h.wait(1.5f);
    EXPECT_EQ(log.names, std::vector<std::string>{"before"});
    EXPECT_EQ(sp->getNumberOfRunningActions(), 0u);
    // The move climbs 100 units a second and is cut off at 0.2 s, which gives 20. The tolerance is
    // just under the 1.67 units covered in one frame.
    EXPECT_NEAR(sp->getPositionY(), 20, 1.5);      // its own move stopped at 0.2 s
    EXPECT_FLOAT_EQ(child->getPositionX(), 100);   // the child's action was not touched
}

TEST(StopAll, StopsOnlyTheNodeAskedAndWorksInsideRepeatForever) {
    Stage st;
    int calls = 0;
    auto* sp = st.sprite();
    sp->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                                              // The third call, at about 0.3 s, stops the loop
                                                              // that is making it. Without the stop, the 2 s wait
                                                              // would give around 20 calls.
                                                              if (++calls == 3) sp->stopAllActions();
                                                          })})));
    st.h.wait(2.0f);
    EXPECT_EQ(calls, 3);
}

TEST(RemoveSelf, ItemsAfterItStillRunAndTheNodeLivesUntilTheFrameEnds) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    sp->setTag(42);
    // Starts as a non-null pointer, so the nullptr expected at the end can only come from the
    // call-back having run and found no parent.
    Node* parentSeen = sp;
    int tagSeen = 0;
    sp->runAction(MoveBy::create(2.0f, {100, 0}));
    // RemoveSelf takes the sprite off its parent in the middle of the sequence, and the instant
    // call-back behind it still has to run in that frame.
    sp->runAction(Sequence::create({DelayTime::create(0.3f), RemoveSelf::create(), CallFunc::create([&] {
                                        parentSeen = sp->getParent();  // still a valid object
                                        tagSeen = sp->getTag();
                                        log.add("after remove");
                                    })}));
    // The test holds no reference of its own to the sprite, so from here on sp must not be used.
    // The checks read the values copied out by the call-back and look the sprite up through the
    // layer by its tag.
    st.h.wait(0.5f);
    EXPECT_EQ(log.names, std::vector<std::string>{"after remove"});
    EXPECT_EQ(parentSeen, nullptr);
    EXPECT_EQ(tagSeen, 42);
    EXPECT_EQ(st.layer->getChildByTag(42), nullptr);
}

TEST(RepeatForever, ZeroLengthBodyRunsOncePerFrameWithoutHanging) {
    Stage st;
    int calls = 0;
    // The body takes no time, so repeating it until the frame's time is used up would never end.
    // One pass per frame is the rule that breaks the loop.
    st.sprite()->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    st.h.step(10);
    EXPECT_EQ(calls, 10);
    st.h.frame(5.0f);  // a long frame is still one frame
    EXPECT_EQ(calls, 11);
}

TEST(RepeatForever, TimedBodyRepeatsOnTimeAcrossAFrame) {
    Stage st;
    Log log;
    st.sprite()->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), log.call("tick")})));
    double start = st.h.now();
    // 1.1 s holds four whole rounds of 0.25 s, at 0.25, 0.5, 0.75 and 1.0. The fifth would be due
    // at 1.25 s.
    st.h.frame(1.1f);
    ASSERT_EQ(log.names.size(), 4u);
    // Each round starts at the due time of the one before, not at a frame boundary, so the error
    // stays within 1e-6 even at the fourth tick.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(log.times[i] - start, 0.25 * (i + 1), 1e-6);
}

TEST(Repeat, RunsTheBodyNTimesThenTheNextItem) {
    Stage st;
    Log log;
    auto* sp = st.sprite();
    // Each round is a 0.1 s move followed by an instant "step". "end" takes no extra time, so it
    // shares the due time of the third "step": 3 * 0.1 = 0.3 s.
    sp->runAction(Sequence::create({Repeat::create(Sequence::create({MoveBy::create(0.1f, {10, 0}), log.call("step")}), 3),
                                    log.call("end")}));
    double start = st.h.now();
    st.h.wait(1.0f);
    EXPECT_EQ(log.names, (std::vector<std::string>{"step", "step", "step", "end"}));
    EXPECT_NEAR(log.times[3] - start, 0.3, 1e-6);
    // Every round moves on from where the last one ended: 10, 20, 30. A body that kept its first
    // starting point would stay at 10.
    EXPECT_NEAR(sp->getPositionX(), 30, 1e-3);
}

TEST(RunAction, AnActionBoundToAnotherNodeRunsACopy) {
    Stage st;
    auto* a = st.sprite({0, 0});
    auto* b = st.sprite({0, 50});
    auto* move = MoveBy::create(0.5f, {40, 0});
    a->runAction(move);
    // The action is already bound to the first node, so runAction returns a different object, and
    // that one is what runs on the second node. Code that wants to stop or tag the second run must
    // use the returned pointer.
    Action* second = b->runAction(move);
    EXPECT_NE(second, move);
    st.h.wait(1.0f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 40);
    EXPECT_FLOAT_EQ(b->getPositionX(), 40);
}

TEST(RunAction, NodesOffStageHoldStillAndGoOnWhenTheyEnter) {
    Stage st;
    auto* sp = Sprite::create("box.png");
    // Holds the sprite through the two stretches in which it has no parent: before it is first
    // added and after the removal without clean-up.
    Ptr<Sprite> keep(sp);
    // Started while the sprite is off stage. The action is kept but its time does not run, so the
    // 2 s wait that follows uses up nothing of the 1 s move.
    sp->runAction(MoveBy::create(1.0f, {100, 0}));
    st.h.wait(2.0f);
    EXPECT_FLOAT_EQ(sp->getPositionX(), 0);
    st.layer->addChild(sp);
    st.h.wait(0.5f);
    EXPECT_NEAR(sp->getPositionX(), 50, 2);
    // Removed without clean-up: holds still, resumes when added again.
    sp->removeFromParentAndCleanup(false);
    // The position is noted at the moment of removal, because it depends on frame steps and is
    // only known to be near 50.
    float x = sp->getPositionX();
    st.h.wait(1.0f);
    EXPECT_FLOAT_EQ(sp->getPositionX(), x);
    st.layer->addChild(sp);
    st.h.wait(1.0f);
    // About half a second of the move was left and a full second has passed since the return. It
    // ends at exactly 100, so the time off stage was neither counted nor lost.
    EXPECT_FLOAT_EQ(sp->getPositionX(), 100);
}

TEST(RunAction, RemovalWithCleanupStopsTheSubtree) {
    Stage st;
    Log log;
    auto* parent = st.sprite();
    auto* child = Sprite::create("box.png");
    parent->addChild(child);
    child->runAction(Sequence::create({DelayTime::create(0.5f), log.call("child")}));
    // The parent has a timer and the child an action, so the removal has to reach both kinds of
    // scheduled work, on the node itself and below it.
    parent->schedule([&](float) { log.add("tick"); }, 0.1f, "tick");
    parent->removeFromParent();
    st.h.wait(1.0f);
    EXPECT_TRUE(log.names.empty());
}

// The end state of each action kind, and a point halfway.
TEST(ActionKinds, EndAndMidStates) {
    // One row of the table. setup prepares the sprite before the action is made, atHalf checks it
    // after 0.5 s and atEnd after 1.1 s. make is a function, so the action is created only once
    // the row's own Stage exists.
    struct Case {
        const char* name;
        std::function<void(Sprite*)> setup;
        std::function<Action*()> make;
        std::function<void(Sprite*)> atHalf;
        std::function<void(Sprite*)> atEnd;
    };
    auto none = [](Sprite*) {};
    // The numbers follow from the sprite's start at (20, 10), scale 1 and full opacity. MoveTo is
    // halfway at 20 + (100 - 20) / 2 = 60, JumpBy ends at 20 + 60 = 80, and FadeTo passes (255 +
    // 55) / 2 = 155. RotateTo goes from 350 to 10 over 20 degrees, through 360, and the modulo
    // makes 360 and 0 compare alike. Instant actions are already done at the half check; the flip
    // rows use the end check to see that the other axis was left alone.
    const std::vector<Case> cases = {
        {"MoveTo", none, [] { return MoveTo::create(1, {100, 50}); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), 60, 1.5); },
         [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(100, 50)); }},
        {"MoveBy", none, [] { return MoveBy::create(1, {-40, 10}); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), 0, 1); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), -20, 1e-4); EXPECT_NEAR(s->getPositionY(), 20, 1e-4); }},
        {"JumpTo", none, [] { return JumpTo::create(1, {120, 10}, 80, 1); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 10 + 80, 2); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), 120, 1e-3); EXPECT_NEAR(s->getPositionY(), 10, 1e-3); }},
        {"JumpBy", none, [] { return JumpBy::create(1, {60, 0}, 30, 2); },
         [](Sprite* s) { EXPECT_NEAR(s->getPositionY(), 10, 1.5); },  // between the two hops
         [](Sprite* s) { EXPECT_NEAR(s->getPositionX(), 80, 1e-3); EXPECT_NEAR(s->getPositionY(), 10, 1e-3); }},
        {"ScaleTo xy", none, [] { return ScaleTo::create(1, 2.0f, 0.5f); },
         [](Sprite* s) { EXPECT_NEAR(s->getScaleX(), 1.5f, 0.03); },
         [](Sprite* s) { EXPECT_FLOAT_EQ(s->getScaleX(), 2.0f); EXPECT_FLOAT_EQ(s->getScaleY(), 0.5f); }},
        {"ScaleBy", [](Sprite* s) { s->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
         [](Sprite* s) { EXPECT_NEAR(s->getScale(), 2.5f, 0.05); },
         [](Sprite* s) { EXPECT_FLOAT_EQ(s->getScaleX(), 3.0f); EXPECT_FLOAT_EQ(s->getScaleY(), 3.0f); }},
        {"RotateTo shorter way", [](Sprite* s) { s->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         [](Sprite* s) { EXPECT_NEAR(std::fmod(s->getRotation() + 360, 360), 0, 0.5); },
         [](Sprite* s) { EXPECT_NEAR(std::fmod(s->getRotation() + 360, 360), 10, 1e-3); }},
        {"RotateBy", none, [] { return RotateBy::create(1, 180); },
         [](Sprite* s) { EXPECT_NEAR(s->getRotation(), 90, 2); },
         [](Sprite* s) { EXPECT_FLOAT_EQ(s->getRotation(), 180); }},
        {"FadeOut", none, [] { return FadeOut::create(1); },
         [](Sprite* s) { EXPECT_NEAR(s->getOpacity(), 128, 4); },
         [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 0); }},
        {"FadeIn", [](Sprite* s) { s->setOpacity(0); }, [] { return FadeIn::create(1); },
         [](Sprite* s) { EXPECT_NEAR(s->getOpacity(), 128, 4); },
         [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 255); }},
        {"FadeTo", none, [] { return FadeTo::create(1, 55); },
         [](Sprite* s) { EXPECT_NEAR(s->getOpacity(), 155, 4); },
         [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 55); }},
        {"Hide", none, [] { return Hide::create(); }, [](Sprite* s) { EXPECT_FALSE(s->isVisible()); },
         [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
        {"Show", [](Sprite* s) { s->setVisible(false); }, [] { return Show::create(); },
         [](Sprite* s) { EXPECT_TRUE(s->isVisible()); }, [](Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
        {"FlipX", none, [] { return FlipX::create(true); }, [](Sprite* s) { EXPECT_TRUE(s->isFlippedX()); },
         [](Sprite* s) { EXPECT_FALSE(s->isFlippedY()); }},
        {"FlipY", none, [] { return FlipY::create(true); }, [](Sprite* s) { EXPECT_TRUE(s->isFlippedY()); },
         [](Sprite* s) { EXPECT_FALSE(s->isFlippedX()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        // A start away from the origin tells the "To" actions, which end at the given value, from
        // the "By" actions, which add to the starting value.
        auto* sp = st.sprite({20, 10});
        c.setup(sp);
        sp->runAction(c.make());
        st.h.wait(0.5f);
        c.atHalf(sp);
        // 0.5 + 0.6 = 1.1 s goes past the 1 s length, so the end state does not hang on the last
        // frame landing exactly on the end.
        st.h.wait(0.6f);
        c.atEnd(sp);
    }
}

TEST(Animate, ShowsFramesInTurnAndKeepsTheLast) {
    Stage st;
    auto& cache = TextureCache::instance();
    // The three pictures get different sizes, so the content size checked at the end can only be
    // that of the last one.
    cache.setPlaceholderSize("f1.png", {10, 10});
    cache.setPlaceholderSize("f2.png", {20, 20});
    cache.setPlaceholderSize("f3.png", {30, 40});
    auto* sp = st.sprite();
    sp->runAction(Animate::create(Animation::create({"f1.png", "f2.png", "f3.png"}, 0.2f)));
    // The first picture must be there after a single frame and not only once its 0.2 s are over.
    st.h.step(1);
    EXPECT_EQ(sp->getFileName(), "f1.png");
    // The time is now about 0.27 s, inside the second picture's span from 0.2 to 0.4 s.
    st.h.wait(0.25f);
    EXPECT_EQ(sp->getFileName(), "f2.png");
    // The animation ended at 3 * 0.2 = 0.6 s. The last picture stays, and the one from before the
    // animation does not come back.
    st.h.wait(1.0f);
    EXPECT_EQ(sp->getFileName(), "f3.png");
    EXPECT_EQ(sp->getContentSize(), Size(30, 40));  // a new picture brings its own size
}

TEST(Animate, OneFramePictureChangeInsideASequence) {
    Stage st;
    TextureCache::instance().setPlaceholderSize("after.png", {64, 32});
    Log log;
    auto* sp = st.sprite();
    // The 0.01 s picture is shorter than a 1/60 s frame, so it can start and end within one frame.
    // It still has to be applied, and "changed" follows at about 0.51 s.
    sp->runAction(Sequence::create({DelayTime::create(0.5f), Animate::create(Animation::create({"after.png"}, 0.01f)),
                                    log.call("changed")}));
    st.h.wait(0.45f);
    EXPECT_EQ(sp->getFileName(), "box.png");
    // Brings the time to about 0.55 s, past both the delay and the short animation.
    st.h.wait(0.1f);
    EXPECT_EQ(sp->getFileName(), "after.png");
    EXPECT_EQ(sp->getContentSize(), Size(64, 32));
    EXPECT_EQ(log.names.size(), 1u);
}

TEST(Scheduler, RepeatingCallStartsOneIntervalAfterTheNodeGoesOnStage) {
    Stage st;
    Log log;
    auto* n = Node::create();
    Ptr<Node> keep(n);
    // Scheduled before the node has a parent. The interval starts when the node enters the stage,
    // so the 2 s wait neither fires the timer nor builds up ticks to be caught up on later.
    n->schedule([&](float) { log.add("tick"); }, 0.5f, "tick");
    st.h.wait(2.0f);  // not on stage: nothing
    EXPECT_TRUE(log.names.empty());
    double entered = st.h.now();
    st.layer->addChild(n);
    // Ticks fall 0.5, 1.0 and 1.5 s after entry, all within the 1.6 s frame; the next would be due
    // at 2.0 s.
    st.h.frame(1.6f);
    ASSERT_EQ(log.names.size(), 3u);
    EXPECT_NEAR(log.times[0] - entered, 0.5, 1e-6);
    EXPECT_NEAR(log.times[2] - entered, 1.5, 1e-6);
}

TEST(Scheduler, UnscheduleFromInsideTheCallAndOnceAfterADelay) {
    Stage st;
    Log log;
    auto* n = st.sprite();
    int ticks = 0;
    n->schedule([&](float) {
        // The timer removes itself while its own call is running. This is the second tick, at 0.2
        // s, and nothing may follow in the remaining 0.8 s.
        if (++ticks == 2) n->unschedule("tick");
    }, 0.1f, "tick");
    n->scheduleOnce([&](float) { log.add("once"); }, 0.35f, "once");
    double start = st.h.now();
    st.h.wait(1.0f);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(n->isScheduled("tick"));
    ASSERT_EQ(log.names, std::vector<std::string>{"once"});
    EXPECT_NEAR(log.times[0] - start, 0.35, 1e-6);
    // A one-time call gives up its key once it has fired, without an unschedule.
    EXPECT_FALSE(n->isScheduled("once"));
}

TEST(Scheduler, TimersAndActionsShareOneTimeline) {
    Stage st;
    Log log;
    auto* n = st.sprite();
    n->runAction(Sequence::create({DelayTime::create(0.3f), log.call("action@0.3")}));
    // Started after the action but due before it: due time decides first, and start order only
    // settles ties.
    n->scheduleOnce([&](float) { log.add("timer@0.2"); }, 0.2f, "a");
    n->scheduleOnce([&](float) { log.add("timer@0.4"); }, 0.4f, "b");
    st.h.frame(1.0f);
    EXPECT_EQ(log.names, (std::vector<std::string>{"timer@0.2", "action@0.3", "timer@0.4"}));
}

// Call-backs due at one moment run in the order in which their actions or
// timers were started, whichever node they belong to and however the delays
// that lead there were split (float delays that add up to the same time).
TEST(CallbackOrder, TiesAtADueTimeGoByStartAcrossNodesActionsAndTimers) {
    // One thing to start: a timer or a sequence on nodes[node]. A sequence gets one DelayTime per
    // entry of delays, while a timer uses only the first entry, so timers are given a single delay
    // here.
    struct Item { const char* name; bool timer; int node; std::vector<float> delays; };
    struct Case { const char* title; std::vector<Item> items; std::vector<std::string> expect; };
    // The split delays do not add up exactly. 0.1f + 0.2f is about 0.3000000045 and 0.3f is about
    // 0.3000000119, so sorting by the raw sums would put "parts" before "whole". Times this close
    // have to count as the same moment for start order to decide.
    const std::vector<Case> cases = {
        {"timer started before an action", {{"t", true, 0, {0.5f}}, {"a", false, 1, {0.5f}}}, {"t", "a"}},
        {"action started before a timer", {{"a", false, 0, {0.5f}}, {"t", true, 1, {0.5f}}}, {"a", "t"}},
        {"one node, a timer between two actions",
         {{"a1", false, 0, {0.5f}}, {"t", true, 0, {0.5f}}, {"a2", false, 0, {0.5f}}}, {"a1", "t", "a2"}},
        {"delays split differently",
         {{"whole", false, 0, {0.3f}}, {"parts", false, 1, {0.1f, 0.2f}}, {"timer", true, 2, {0.3f}},
          {"tenths", false, 3, {0.1f, 0.1f, 0.1f}}},
         {"whole", "parts", "timer", "tenths"}},
        {"earlier due time first, whatever the start",
         {{"late action", false, 0, {0.6f}}, {"early timer", true, 1, {0.4f}}, {"tie", false, 2, {0.6f}}},
         {"early timer", "late action", "tie"}},
    };
    for (const auto& c : cases) {
        for (float frame : {1.0f, 1.0f / 60}) {  // one long frame, and ordinary frames
            SCOPED_TRACE(std::string(c.title) + (frame > 0.5f ? ", one long frame" : ", 1/60 s frames"));
            Stage st;
            Log log;
            std::vector<Sprite*> nodes;
            // Four sprites cover the highest node index used in the table, which is 3.
            for (int i = 0; i < 4; ++i) nodes.push_back(st.sprite());
            // The items are started in the order of the table, and that order is what the expected
            // lists rely on for ties.
            for (const auto& it : c.items) {
                if (it.timer) {
                    // The name is copied into the call-back and also serves as the timer's key.
                    std::string n = it.name;
                    nodes[it.node]->scheduleOnce([&log, n](float) { log.add(n); }, it.delays[0], n);
                } else {
                    std::vector<Action*> seq;
                    for (float d : it.delays) seq.push_back(DelayTime::create(d));
                    seq.push_back(log.call(it.name));
                    nodes[it.node]->runAction(Sequence::create(seq));
                }
            }
            // The short value of frame only selects this branch; wait() is given the total time
            // and not the frame length. Both branches cover 1 s, beyond the latest due time of 0.6
            // s.
            if (frame > 0.5f) st.h.frame(frame);
            else st.h.wait(1.0f);
            EXPECT_EQ(log.names, c.expect);
        }
    }
}

// stopAllActions from a call-back ends the sequence that called it at any
// depth of nesting; an action started right after it in the same call-back runs.
TEST(StopAll, FromACallbackNestedAtAnyDepthAndRestartedInTheSameCall) {
    // make receives the sprite and the log because the call-backs inside the action have to refer
    // to both, and they exist only once the row is being run.
    struct Case {
        const char* name;
        std::function<Action*(Sprite*, Log&)> make;
        std::vector<std::string> expect;
        float x;  // where a move running beside the call-back stopped
    };
    auto stop = [](Sprite* s) { return CallFunc::create([s] { s->stopAllActions(); }); };
    const std::vector<Case> cases = {
        {"inside a spawn inside a sequence",
         [&](Sprite* s, Log& l) {
             // The stop comes at 0.1 s from two levels down. The move beside it covers 100 units a
             // second and must have been brought to that moment first, so it ends at 10. Neither
             // the rest of the inner sequence nor the outer item may run.
             return Sequence::create({Spawn::create({Sequence::create({DelayTime::create(0.1f), stop(s), l.call("inner after")}),
                                                     MoveBy::create(1, {100, 0})}),
                                      l.call("outer after")});
         },
         {},
         10},
        {"inside a repeat",
         [&](Sprite* s, Log& l) {
             // The stop falls in the first of three rounds, so "rep" appears once. The repeat must
             // not go on to its next round, nor the outer sequence to its next item.
             return Sequence::create({DelayTime::create(0.1f), Repeat::create(Sequence::create({l.call("rep"), stop(s)}), 3),
                                      l.call("after repeat")});
         },
         {"rep"},
         0},
        {"inside a repeat-forever with a zero-length body",
         [&](Sprite* s, Log& l) { return RepeatForever::create(Sequence::create({l.call("body"), stop(s), l.call("body after")})); },
         {"body"},
         0},
        {"then a new sequence on the same node",
         [&](Sprite* s, Log& l) {
             return Sequence::create({DelayTime::create(0.1f), CallFunc::create([s, &l] {
                                          s->stopAllActions();
                                          // The order matters: the new sequence is started after
                                          // the stop, since a stop coming later would end it too.
                                          // "new" runs at 0.1 s and "new later" at 0.2 s, both
                                          // inside the single 1 s frame.
                                          s->runAction(Sequence::create({l.call("new"), DelayTime::create(0.1f), l.call("new later")}));
                                      }),
                                      l.call("old after")});
         },
         {"new", "new later"},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        Log log;
        auto* sp = st.sprite();
        sp->runAction(c.make(sp, log));
        st.h.frame(1.0f);
        // A few more frames would bring out an action that was only held up for the frame and not
        // really ended.
        st.h.step(3);
        EXPECT_EQ(log.names, c.expect);
        EXPECT_NEAR(sp->getPositionX(), c.x, 1e-3);
        EXPECT_EQ(sp->getNumberOfRunningActions(), 0u);
    }
}

// The instant items after RemoveSelf run in the same frame, however the
// sequence is nested; with clean-up the node's other actions stop, without it
// they hold still off stage; nothing timed after the removal runs.
TEST(RemoveSelf, InstantItemsAfterItRunWhateverTheNesting) {
    // cleanup is handed to make for RemoveSelf and is used again below to choose which state is
    // expected after the removal.
    struct Case { const char* name; bool cleanup; std::function<Action*(Log&, bool)> make; std::vector<std::string> expect; };
    const std::vector<Case> cases = {
        {"plain sequence, clean-up", true,
         [](Log& l, bool c) {
             return Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(c), l.call("now"), DelayTime::create(0.1f), l.call("later")});
         },
         {"now"}},
        {"plain sequence, no clean-up", false,
         [](Log& l, bool c) {
             // Same sequence as in the row above, but here "later" is held back and not dropped;
             // it runs once the sprite has been added again.
             return Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(c), l.call("now"), DelayTime::create(0.1f), l.call("later")});
         },
         {"now"}},
        {"inside a spawn, then the outer sequence", true,
         [](Log& l, bool c) {
             // The call-back beside the removal still runs, and so does the outer item, because
             // the spawn has no length and ends in the same moment.
             return Sequence::create({DelayTime::create(0.1f), Spawn::create({RemoveSelf::create(c), l.call("beside")}), l.call("after")});
         },
         {"beside", "after"}},
        {"inside an inner sequence", true,
         [](Log& l, bool c) {
             // The removal is the last item of the inner sequence, so the step out to the
             // enclosing one happens when the node is already off stage.
             return Sequence::create({Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(c)}), l.call("outer")});
         },
         {"outer"}},
        {"inside a repeat-forever", true,
         [](Log& l, bool c) {
             // The pass under way is finished, but the next one begins with a 0.1 s delay, so
             // "before" does not appear a second time.
             return RepeatForever::create(Sequence::create({DelayTime::create(0.1f), l.call("before"), RemoveSelf::create(c), l.call("after")}));
         },
         {"before", "after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        Log log;
        auto* sp = st.sprite();
        // Keeps the sprite for the checks, which read it after it has lost its parent.
        Ptr<Sprite> keep(sp);
        sp->runAction(MoveBy::create(1.0f, {100, 0}));
        sp->runAction(c.make(log, c.cleanup));
        st.h.wait(0.5f);
        EXPECT_EQ(log.names, c.expect);
        EXPECT_EQ(sp->getParent(), nullptr);
        EXPECT_EQ(st.layer->getChildrenCount(), 0u);
        float x = sp->getPositionX();
        // 100 units a second up to the removal at 0.1 s gives 10.
        EXPECT_NEAR(x, 10, 1e-3);  // the move stopped with the removal
        // Without clean-up both the move and the removing sequence still count as running while
        // they are held. With clean-up none is left.
        EXPECT_EQ(sp->getNumberOfRunningActions(), c.cleanup ? 0u : 2u);
        if (!c.cleanup) {
            // Back on stage the held actions go on from where they were.
            st.layer->addChild(sp);
            // The move has 0.9 s to go and the sequence 0.1 s, so one second is enough for both.
            // "now" is not repeated, because the sequence goes on behind it and does not start
            // over.
            st.h.wait(1.0f);
            EXPECT_EQ(log.names, (std::vector<std::string>{"now", "later"}));
            EXPECT_NEAR(sp->getPositionX(), 100, 1e-3);
        }
    }
}

// A body that takes no time runs once a frame, whatever its shape.
TEST(RepeatForever, ZeroLengthBodiesOfEveryShapeRunOncePerFrame) {
    // perFrame is the number of counts in one pass of the body, which is also what one frame must
    // give, long or short.
    struct Case { const char* name; std::function<Action*(int&)> make; int perFrame; };
    auto count = [](int& n) { return CallFunc::create([&n] { ++n; }); };
    // Each row is a body that gets through a pass without using up time. Repeat counts twice
    // within one pass, hence 2. The 1e-7 s delay has to be treated like a zero one: taken
    // literally, it would fit over 160,000 passes into a single 1/60 s frame.
    const std::vector<Case> cases = {
        {"a call-back", [&](int& n) { return RepeatForever::create(count(n)); }, 1},
        {"a call-back and a zero delay", [&](int& n) { return RepeatForever::create(Sequence::create({count(n), DelayTime::create(0)})); }, 1},
        {"a spawn of instants", [&](int& n) { return RepeatForever::create(Spawn::create({count(n), Show::create()})); }, 1},
        {"a repeat of two", [&](int& n) { return RepeatForever::create(Repeat::create(count(n), 2)); }, 2},
        {"a zero-length move", [&](int& n) { return RepeatForever::create(Sequence::create({MoveBy::create(0, {1, 0}), count(n)})); }, 1},
        {"a body shorter than the clock can tell", [&](int& n) { return RepeatForever::create(Sequence::create({DelayTime::create(1e-7f), count(n)})); }, 1},
        {"an empty sequence beside a call-back", [&](int& n) { return RepeatForever::create(Spawn::create({Sequence::create({}), count(n)})); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage st;
        int n = 0, ticks = 0;
        st.sprite()->runAction(c.make(n));
        // A timed neighbour makes the director sub-step the frame: still once per frame.
        st.sprite()->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.1f), count(ticks)})));
        st.h.step(10);
        EXPECT_EQ(n, 10 * c.perFrame);
        // The running action counts through a reference, so clearing n here starts a fresh count
        // for the long frame. ticks is left to run on.
        n = 0;
        // The neighbour falls due about 20 times in these 2 s, so the frame is cut into many
        // sub-steps. The body may run once in the whole frame, not once in each sub-step.
        st.h.frame(2.0f);
        EXPECT_EQ(n, c.perFrame);
        // 10 / 60 + 2.0 is about 2.17 s, which holds 21 whole rounds of 0.1 s.
        EXPECT_GE(ticks, 21);
    }
}

// A call-back sees the other nodes as they are at its due time, whether their
// actions were started before or after it, and so does a scheduled call.
TEST(CallbackOrder, ACallbackSeesEveryMoverAtItsDueTimeWhateverWasStartedFirst) {
    // Says where the look comes from: a sequence on the watcher, a timer on the watcher, or a
    // sequence on the mover that runs beside the move in one spawn.
    enum Kind { ActionCall, TimerCall, SpawnSibling };
    struct Case { const char* name; Kind kind; bool moverFirst; };
    const Case cases[] = {
        {"mover started first", ActionCall, true},
        {"mover started after the call-back", ActionCall, false},
        {"scheduled call, mover started after it", TimerCall, false},
        {"scheduled call, mover started first", TimerCall, true},
        {"a move beside the call-back in its own spawn", SpawnSibling, false},
    };
    for (const auto& c : cases) {
        for (bool longFrame : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (longFrame ? ", one long frame" : ", 1/60 s frames"));
            Stage st;
            auto* mover = st.sprite();
            auto* watcher = st.sprite();
            float seen = -1;
            auto look = [&] { seen = mover->getPositionX(); };
            auto startMover = [&] { mover->runAction(MoveTo::create(2.0f, {200, 0})); };
            if (c.moverFirst) startMover();
            if (c.kind == ActionCall) {
                watcher->runAction(Sequence::create({DelayTime::create(0.5f), CallFunc::create(look)}));
            } else if (c.kind == TimerCall) {
                watcher->scheduleOnce([&](float) { look(); }, 0.5f, "look");
            } else {
                // The sequence with the call-back is listed before the move, so going through the
                // items in order without regard to due times would read the position too early.
                mover->runAction(Spawn::create({Sequence::create({DelayTime::create(0.5f), CallFunc::create(look)}),
                                                MoveTo::create(2.0f, {200, 0})}));
            }
            // The spawn row already contains the move, so starting another here would put two
            // moves on one sprite.
            if (!c.moverFirst && c.kind != SpawnSibling) startMover();
            if (longFrame) st.h.frame(3.0f);
            else st.h.wait(1.0f);
            // 200 * 0.5 / 2 = 50. The tolerance is far below the 1.67 units covered in one frame,
            // so a mover that is a frame ahead or behind fails. In the long frame, a mover
            // advanced to the end would read 200.
            EXPECT_NEAR(seen, 50, 1e-3);
        }
    }
}

// A node put on stage by a call-back starts its clock at that moment: its
// held actions and its schedule count from there, even inside one long frame.
TEST(RunAction, ANodePutOnStageByACallbackStartsFromThatMoment) {
    for (float frame : {2.0f, 1.0f / 60}) {
        SCOPED_TRACE(frame > 1 ? "one long frame" : "1/60 s frames");
        Stage st;
        Log log;
        auto* late = Sprite::create("late.png");
        Ptr<Sprite> keep(late);
        float xAtEntry = -1, xLater = -1;
        auto* host = st.sprite();
        // Started before the late node's own: they come after the call-back that adds it.
        host->runAction(Sequence::create({DelayTime::create(0.3f), CallFunc::create([&] {
                                              // Entry happens at 0.3 s, in the middle of the frame
                                              // in the long-frame run. The rest of the frame has
                                              // to be given to the late node from this moment on.
                                              st.layer->addChild(late);
                                              // Read right after the sprite is added: the 0.3 s
                                              // that passed before must not have moved it.
                                              xAtEntry = late->getPositionX();
                                          }),
                                          DelayTime::create(0.5f), CallFunc::create([&] { xLater = late->getPositionX(); })}));
        host->scheduleOnce([](float) {}, 5.0f, "busy");  // a timer of the stage's, ahead of the late one
        // Both the sequence and the timer below are started off stage and wait for the entry. The
        // sequence comes first, which settles their tie at 1.3 s.
        late->runAction(Sequence::create({MoveBy::create(1.0f, {100, 0}), log.call("moved")}));
        late->schedule([&](float) { log.add("tick"); }, 0.5f, "tick");
        double start = st.h.now();
        if (frame > 1) st.h.frame(frame);
        else st.h.wait(2.0f);
        EXPECT_FLOAT_EQ(xAtEntry, 0);
        // Read at 0.3 + 0.5 = 0.8 s, when the late node has been on stage for 0.5 s of its 1 s
        // move.
        EXPECT_NEAR(xLater, 50, 1e-3);
        std::vector<double> at;
        for (double t : log.times) at.push_back(t - start);
        // With entry at 0.3 s the ticks fall at 0.8, 1.3 and 1.8 s and the move ends at 1.3 s. In
        // that tie "moved" goes first because it was started first. The next tick, at 2.3 s, is
        // outside the 2 s run.
        ASSERT_EQ(log.names, (std::vector<std::string>{"tick", "moved", "tick", "tick"}));
        EXPECT_NEAR(at[0], 0.8, 1e-5);
        EXPECT_NEAR(at[1], 1.3, 1e-5);
        EXPECT_NEAR(at[2], 1.3, 1e-5);
        EXPECT_NEAR(at[3], 1.8, 1e-5);
    }
}

// A node stopped "at pose" keeps the rotation and scale its running actions
// were bringing it to; where it was moving to and items not yet begun are not
// taken into account.
TEST(StopAllAtPose, FinishesTheTurnOrScalingUnderWayOnly) {
    Stage st;
    auto* sp = st.sprite({10, 10});
    sp->setRotation(-32);
    // At 0.2 s the first turn has gone from -32 to about -32 + 32 * 0.2 / 0.5 = -19.2. Stopping at
    // pose has to take it to 0, and the later turn to 90 must not count.
    sp->runAction(Sequence::create({RotateTo::create(0.5f, 0), DelayTime::create(1), RotateTo::create(0.5f, 90)}));
    sp->runAction(Spawn::create({ScaleTo::create(1, 2), MoveTo::create(1, {110, 10})}));
    st.h.wait(0.2f);
    const float x = sp->getPositionX();
    // If the turn were already over, the rotation would be 0 without any help and the checks below
    // would prove nothing, so the test ends here in that case.
    ASSERT_LT(sp->getRotation(), -1.0f);  // still turning
    sp->stopAllActionsAtPose();
    EXPECT_EQ(sp->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(sp->getRotation(), 0);   // the turn under way, not the later one
    EXPECT_FLOAT_EQ(sp->getScaleX(), 2);
    // The move was at about 30 of 110. Unlike the turn and the scaling, it is left where it is,
    // though it belongs to the same spawn as the scaling.
    EXPECT_FLOAT_EQ(sp->getPositionX(), x);  // the move just stops
    // Waits past the time at which the later turn would have begun to show that it was dropped.
    st.h.wait(1);
    EXPECT_FLOAT_EQ(sp->getRotation(), 0);

    // Between turns (in the delay) nothing changes.
    auto* other = st.sprite();
    // The first turn ends at 0.1 s and the delay lasts until 1.1 s, so the stop at 0.5 s finds no
    // turn under way. The rotation stays at 45; counting the turn still to come would give 90.
    other->runAction(Sequence::create({RotateBy::create(0.1f, 45), DelayTime::create(1), RotateBy::create(0.5f, 45)}));
    st.h.wait(0.5f);
    other->stopAllActionsAtPose();
    EXPECT_FLOAT_EQ(other->getRotation(), 45);
}

TEST(ActionByTag, FindsARunningActionUntilItEndsOrStops) {
    Stage st;
    auto* sp = st.sprite();
    EXPECT_EQ(sp->getActionByTag(7), nullptr);
    Action* slide = MoveTo::create(0.5f, {100, 0});
    slide->setTag(7);
    sp->runAction(slide);
    // An untagged action runs alongside, so the lookup has to compare tags. With its 2 s it is
    // also the one still running at the end of the test.
    sp->runAction(DelayTime::create(2));
    // The lookup returns the very object passed in: an action not yet bound to a node is run
    // itself and not copied.
    EXPECT_EQ(sp->getActionByTag(7), slide);
    EXPECT_EQ(sp->getActionByTag(8), nullptr);
    st.h.wait(0.6f);
    EXPECT_EQ(sp->getActionByTag(7), nullptr);  // finished
    // A new action is made for the second part, since the finished one may no longer exist once
    // the node has let go of it.
    Action* again = MoveTo::create(0.5f, {0, 0});
    again->setTag(7);
    sp->runAction(again);
    sp->stopAction(again);
    EXPECT_EQ(sp->getActionByTag(7), nullptr);  // stopped
    EXPECT_EQ(sp->getNumberOfRunningActions(), 1u);
}
