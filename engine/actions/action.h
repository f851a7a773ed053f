// Timed actions run on nodes. Several run on one node at once.
//
// Timing rules the game relies on:
//  - Instant items after a finished timed item run in the same frame; a
//    sequence carries leftover time into its next item.
//  - Call-backs due within one frame run in the order of their due time,
//    then of the order in which their actions (or timers) were started (the
//    director sub-steps a frame at each call-back's due time). Whatever has
//    nothing due in a step is stepped first, so a call-back sees every
//    other node (and the other items of its own spawn) as at its due time.
//  - Node::stopAllActions() from inside a call-back of that node stops the
//    rest of the sequence at once; RemoveSelf does not stop its own sequence.
//  - A zero-length body inside RepeatForever runs once per frame, never hangs.
//  - Running one action object on a second node runs a clone of it.
#pragma once
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace wok {

class Node;
class Sprite;

constexpr double kNever = std::numeric_limits<double>::infinity();
// Time slack of the clock. Durations are floats, so due times are good to
// about a microsecond: items due closer together than this are simultaneous
// (they finish in the same step and go by start order).
constexpr double kTimeSlack = 1e-6;

class Action : public Ref {
public:
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds; returns the leftover time when the action has
    // finished during this step (>= 0), or a negative number while running.
    virtual double step(double dt) = 0;
    virtual bool isDone() const { return done_; }
    // Time from now until this running action fires its next call-back or
    // other instant item with side effects (kNever when none will).
    virtual double timeToNextEvent() const { return kNever; }
    // The same, measured from the action's start (for items not yet started).
    virtual double firstEventOffset() const { return kNever; }
    virtual double getDuration() const { return 0; }
    // Time this running action still needs to finish (kNever when it never does).
    virtual double remainingTime() const { return 0; }
    // True once stop() was called (as opposed to finishing on its own).
    bool isStopped() const { return stopped_; }
    // Puts the target at once in the pose (rotation, scale) that this running
    // action is turning or scaling it to; moves, fades and instant items are
    // left as they are. Used before stopping a node that must not be left
    // half-turned.
    virtual void settlePose() {}

    Node* getTarget() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = -1;
    // Whether any item of this action tree fires call-backs (cached; lets event-free trees skip lookups).
    bool hasEvents() const;
    mutable signed char events_ = -1;
};

// Base of actions with a duration; update(t) gets t in [0, 1].
class ActionInterval : public Action {
public:
    double step(double dt) override;
    double getDuration() const override { return duration_; }
    void startWithTarget(Node* target) override;
    double remainingTime() const override { return done_ ? 0 : std::max(0.0, duration_ - elapsed_); }
    virtual void update(float t) = 0;

protected:
    double duration_ = 0, elapsed_ = 0;
    bool first_ = true;
};

// Base of actions that happen at once.
class ActionInstant : public Action {
public:
    double step(double dt) override;
    double timeToNextEvent() const override { return done_ ? kNever : 0; }
    double firstEventOffset() const override { return 0; }
    virtual void execute() = 0;
};

struct MoveTo : ActionInterval {
    static MoveTo* create(float d, Vec2 p);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    Vec2 start_, end_;
};
struct MoveBy : ActionInterval {
    static MoveBy* create(float d, Vec2 delta);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    Vec2 start_, delta_;
};
// A parabolic hop: height in points, count of jumps.
struct JumpBy : ActionInterval {
    static JumpBy* create(float d, Vec2 delta, float height, int jumps);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    Vec2 start_, delta_; float height_ = 0; int jumps_ = 1;
};
struct JumpTo : JumpBy {
    static JumpTo* create(float d, Vec2 p, float height, int jumps);
    Action* clone() const override; void startWithTarget(Node*) override;
    Vec2 end_;
};
struct ScaleTo : ActionInterval {
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    void settlePose() override;
    float sx0_ = 1, sy0_ = 1, sx1_ = 1, sy1_ = 1;
};
struct ScaleBy : ActionInterval {
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    void settlePose() override;
    float sx0_ = 1, sy0_ = 1, fx_ = 1, fy_ = 1;
};
// Rotate to an angle by the shorter way (as the engine convention: the
// difference is brought into -180..180).
struct RotateTo : ActionInterval {
    static RotateTo* create(float d, float deg);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    void settlePose() override;
    float start_ = 0, target_angle_ = 0, diff_ = 0;
};
struct RotateBy : ActionInterval {
    static RotateBy* create(float d, float deg);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    void settlePose() override;
    float start_ = 0, delta_ = 0;
};
struct FadeTo : ActionInterval {
    static FadeTo* create(float d, uint8_t opacity);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    uint8_t from_ = 255, to_ = 255;
};
struct FadeIn : FadeTo {  // to 255
    static FadeIn* create(float d);
    Action* clone() const override;
};
struct FadeOut : FadeTo {  // to 0
    static FadeOut* create(float d);
    Action* clone() const override;
};
struct DelayTime : ActionInterval {
    static DelayTime* create(float d);
    Action* clone() const override; void update(float) override {}
};

struct Show : ActionInstant { static Show* create(); Action* clone() const override; void execute() override; };
struct Hide : ActionInstant { static Hide* create(); Action* clone() const override; void execute() override; };
struct FlipX : ActionInstant {
    static FlipX* create(bool f); Action* clone() const override; void execute() override; bool flip_ = false;
};
struct FlipY : ActionInstant {
    static FlipY* create(bool f); Action* clone() const override; void execute() override; bool flip_ = false;
};
struct Place : ActionInstant {
    static Place* create(Vec2 p); Action* clone() const override; void execute() override; Vec2 pos_;
};
// Removes the target from its parent; the items after it in the same sequence still run.
struct RemoveSelf : ActionInstant {
    static RemoveSelf* create(bool cleanup = true); Action* clone() const override; void execute() override;
    bool cleanup_ = true;
};
// Calls a function (bind scene members and arguments with a lambda).
struct CallFunc : ActionInstant {
    static CallFunc* create(std::function<void()> fn);
    Action* clone() const override; void execute() override;
    std::function<void()> fn_;
};

struct Sequence : ActionInterval {
    static Sequence* create(std::initializer_list<Action*> items);
    static Sequence* create(const std::vector<Action*>& items);
    Action* clone() const override; void startWithTarget(Node*) override; void stop() override;
    void settlePose() override;
    double step(double dt) override; void update(float) override {}
    double timeToNextEvent() const override; double firstEventOffset() const override;
    double remainingTime() const override;
    std::vector<Ptr<Action>> items_; size_t current_ = 0;
};
// Runs its items together; lasts as long as its longest item.
struct Spawn : ActionInterval {
    static Spawn* create(std::initializer_list<Action*> items);
    static Spawn* create(const std::vector<Action*>& items);
    Action* clone() const override; void startWithTarget(Node*) override; void stop() override;
    void settlePose() override;
    double step(double dt) override; void update(float) override {}
    double timeToNextEvent() const override; double firstEventOffset() const override;
    double remainingTime() const override;
    std::vector<Ptr<Action>> items_; std::vector<bool> finished_;
    std::vector<char> quiet_;  // per step: items with nothing due in it
};
struct Repeat : ActionInterval {
    static Repeat* create(Action* inner, unsigned times);
    Action* clone() const override; void startWithTarget(Node*) override; void stop() override;
    void settlePose() override;
    double step(double dt) override; void update(float) override {}
    double timeToNextEvent() const override; double firstEventOffset() const override;
    double remainingTime() const override;
    Ptr<Action> inner_; unsigned times_ = 1, count_ = 0;
};
struct RepeatForever : Action {
    static RepeatForever* create(Action* inner);
    Action* clone() const override; void startWithTarget(Node*) override; void stop() override;
    double step(double dt) override;
    double timeToNextEvent() const override; double firstEventOffset() const override;
    double getDuration() const override { return kNever; }
    double remainingTime() const override { return kNever; }
    Ptr<Action> inner_;
    uint64_t ranFrame_ = ~0ull;  // frame in which a zero-length body last ran
};

// A frame animation: a list of picture files shown one after another.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<std::string>& files, float delayPerUnit,
                             unsigned loops = 1);
    const std::vector<std::string>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    double getDuration() const { return delay_ * frames_.size() * loops_; }

private:
    std::vector<std::string> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
};
// Plays an Animation on a sprite, keeping the last frame. A one-frame
// animation is a picture change.
struct Animate : ActionInterval {
    static Animate* create(Animation* a);
    Action* clone() const override; void startWithTarget(Node*) override; void update(float t) override;
    Ptr<Animation> anim_; int shown_ = -1;
};

}  // namespace wok
