// Timed actions. step(dt) returns the leftover time once an action finishes,
// so a sequence carries it into its next item and instant items after a
// finished timed item run in the same step.
#include "engine/actions/action.h"

#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace wok {

namespace {
constexpr double kEps = kTimeSlack;  // so a step to an exact due time finishes the item

// Returns null when allocation fails, so each factory tests the pointer before filling it in. The
// autorelease leaves the caller owning nothing: whoever wants to keep the action has to hold it.
template <class T>
T* make() {
    T* t = new (std::nothrow) T();
    if (t) t->autorelease();
    return t;
}

// The create functions take no tag, so a clone would lose it. This copies the tag over and lets a
// null from a failed create pass through.
template <class T>
T* withTag(T* t, int tag) {
    if (t) t->setTag(tag);
    return t;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// ------------------------------------------------------------------- bases

void Action::startWithTarget(Node* target) {
    // Clearing both flags makes a finished or stopped action usable again. Repeat and
    // RepeatForever depend on this to run one inner object round after round.
    target_ = target;
    done_ = false;
    stopped_ = false;
}

// A natural finish sets only done_. stopped_ tells a container, once its child's step returns,
// that a call-back stopped the container in the middle of that step.
void Action::stop() {
    done_ = true;
    stopped_ = true;
}

// The answer is worked out once, from the action's start and not from its progress, and kept in
// events_ (negative: not yet known). It therefore holds for later rounds too, but the items must
// not change after the first call.
bool Action::hasEvents() const {
    if (events_ < 0) events_ = firstEventOffset() < kNever ? 1 : 0;
    return events_ == 1;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    first_ = true;
}

// A negative result means still running; zero or more means finished, with that much of dt unused.
// With a duration of 0.5 and 0.4 elapsed, a step of 0.25 calls update(1) and returns 0.15.
double ActionInterval::step(double dt) {
    if (done_) return dt;
    first_ = false;
    elapsed_ += dt;
    // Testing for a zero duration here also keeps the division below from dividing by zero.
    if (duration_ <= 0 || elapsed_ >= duration_ - kEps) {
        update(1.0f);
        done_ = true;
        // Finishing within the slack can leave elapsed_ a hair under duration_. Without the max,
        // that tiny negative leftover would read as "still running". A zero-length action uses up
        // no time and hands back all of dt.
        return duration_ <= 0 ? dt : std::max(0.0, elapsed_ - duration_);
    }
    update((float)(elapsed_ / duration_));
    return -1;
}

// An instant action takes no time, so all of dt goes on to the next item. done_ is set before
// execute(), so a nested step from inside the call-back cannot run it twice, and a restart from
// there is not overwritten.
double ActionInstant::step(double dt) {
    if (done_) return dt;
    done_ = true;
    execute();
    return dt;
}

// ----------------------------------------------------------- interval kinds

MoveTo* MoveTo::create(float d, Vec2 p) {
    auto* a = make<MoveTo>();
    // A negative duration becomes zero, which makes the first step jump straight to the end. The
    // other timed kinds clamp in the same way.
    if (a) { a->duration_ = std::max(0.f, d); a->end_ = p; }
    return a;
}
// A clone is built from the settings alone, not from the progress: start_ is read afresh when the
// clone starts.
Action* MoveTo::clone() const { return withTag(MoveTo::create((float)duration_, end_), tag_); }
// The start point is read when the action starts, not when it is created, so a move later in a
// sequence begins where the earlier items left the node.
void MoveTo::startWithTarget(Node* t) { ActionInterval::startWithTarget(t); start_ = t->getPosition(); }
void MoveTo::update(float t) { target_->setPosition(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)); }

MoveBy* MoveBy::create(float d, Vec2 delta) {
    auto* a = make<MoveBy>();
    if (a) { a->duration_ = std::max(0.f, d); a->delta_ = delta; }
    return a;
}
Action* MoveBy::clone() const { return withTag(MoveBy::create((float)duration_, delta_), tag_); }
void MoveBy::startWithTarget(Node* t) { ActionInterval::startWithTarget(t); start_ = t->getPosition(); }
// The position is worked out from start_ each time, so rounding does not build up over many steps.
// It also means that two moves running together on one node do not add up: the later write wins.
void MoveBy::update(float t) { target_->setPosition(start_ + delta_ * t); }

JumpBy* JumpBy::create(float d, Vec2 delta, float height, int jumps) {
    auto* a = make<JumpBy>();
    if (a) { a->duration_ = std::max(0.f, d); a->delta_ = delta; a->height_ = height; a->jumps_ = std::max(1, jumps); }
    return a;
}
Action* JumpBy::clone() const { return withTag(JumpBy::create((float)duration_, delta_, height_, jumps_), tag_); }
void JumpBy::startWithTarget(Node* t) { ActionInterval::startWithTarget(t); start_ = t->getPosition(); }
void JumpBy::update(float t) {
    // The fraction of the current hop. With 2 jumps, t = 0.25 gives 0.5, the top of the first hop,
    // and t = 0.75 the top of the second.
    float frac = std::fmod(t * jumps_, 1.0f);
    if (t >= 1.0f) frac = 0;  // lands exactly
    // A parabola that is 0 at both ends of a hop and exactly height_ in the middle: 4 * 0.5 * 0.5
    // = 1.
    float hop = height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + hop);
}

JumpTo* JumpTo::create(float d, Vec2 p, float height, int jumps) {
    auto* a = make<JumpTo>();
    if (a) { a->duration_ = std::max(0.f, d); a->end_ = p; a->height_ = height; a->jumps_ = std::max(1, jumps); }
    return a;
}
Action* JumpTo::clone() const { return withTag(JumpTo::create((float)duration_, end_, height_, jumps_), tag_); }
// The distance is known only once the start point is, so the base call has to come first: it fills
// start_. From there JumpBy's update does the work.
void JumpTo::startWithTarget(Node* t) { JumpBy::startWithTarget(t); delta_ = end_ - start_; }

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = make<ScaleTo>();
    if (a) { a->duration_ = std::max(0.f, d); a->sx1_ = sx; a->sy1_ = sy; }
    return a;
}
Action* ScaleTo::clone() const { return withTag(ScaleTo::create((float)duration_, sx1_, sy1_), tag_); }
void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    sx0_ = t->getScaleX();
    sy0_ = t->getScaleY();
}
void ScaleTo::update(float t) { target_->setScale(lerp(sx0_, sx1_, t), lerp(sy0_, sy1_, t)); }
// Puts the node at its final scale without finishing the action. A further step would write the
// in-between scale again, so this suits an action that is about to be dropped. One that is done or
// has no target is left alone.
void ScaleTo::settlePose() { if (target_ && !done_) update(1.0f); }

ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }
ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = make<ScaleBy>();
    if (a) { a->duration_ = std::max(0.f, d); a->fx_ = sx; a->fy_ = sy; }
    return a;
}
Action* ScaleBy::clone() const { return withTag(ScaleBy::create((float)duration_, fx_, fy_), tag_); }
void ScaleBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    sx0_ = t->getScaleX();
    sy0_ = t->getScaleY();
}
// The factors multiply the scale found at the start: from 0.5 with a factor of 2 the node passes
// 0.75 half way and ends at 1.
void ScaleBy::update(float t) { target_->setScale(lerp(sx0_, sx0_ * fx_, t), lerp(sy0_, sy0_ * fy_, t)); }
void ScaleBy::settlePose() { if (target_ && !done_) update(1.0f); }

RotateTo* RotateTo::create(float d, float deg) {
    auto* a = make<RotateTo>();
    if (a) { a->duration_ = std::max(0.f, d); a->target_angle_ = deg; }
    return a;
}
Action* RotateTo::clone() const { return withTag(RotateTo::create((float)duration_, target_angle_), tag_); }
// Picks the shorter way round. From 350 to 10 the raw difference is -340, which becomes +20, so
// the node turns on through 360 and ends at 370, not back through 180. A difference of exactly 180
// either way keeps its sign.
void RotateTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    start_ = std::fmod(t->getRotation(), 360.0f);
    diff_ = std::fmod(target_angle_ - start_, 360.0f);
    if (diff_ > 180) diff_ -= 360;
    if (diff_ < -180) diff_ += 360;
}
void RotateTo::update(float t) { target_->setRotation(start_ + diff_ * t); }
void RotateTo::settlePose() { if (target_ && !done_) update(1.0f); }

RotateBy* RotateBy::create(float d, float deg) {
    auto* a = make<RotateBy>();
    if (a) { a->duration_ = std::max(0.f, d); a->delta_ = deg; }
    return a;
}
Action* RotateBy::clone() const { return withTag(RotateBy::create((float)duration_, delta_), tag_); }
void RotateBy::startWithTarget(Node* t) { ActionInterval::startWithTarget(t); start_ = t->getRotation(); }
// Unlike RotateTo, nothing is wrapped here: a delta of 720 makes two full turns.
void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }
void RotateBy::settlePose() { if (target_ && !done_) update(1.0f); }

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = make<FadeTo>();
    if (a) { a->duration_ = std::max(0.f, d); a->to_ = opacity; }
    return a;
}
Action* FadeTo::clone() const { return withTag(FadeTo::create((float)duration_, to_), tag_); }
void FadeTo::startWithTarget(Node* t) { ActionInterval::startWithTarget(t); from_ = t->getOpacity(); }
void FadeTo::update(float t) {
    float o = lerp(from_, to_, t);
    // Rounded, not cut off, and clamped before the cast, since an out-of-range float has no
    // defined value as a byte. Fading from 255 to 0, the half-way 127.5 becomes 128.
    target_->setOpacity((uint8_t)std::lround(std::clamp(o, 0.f, 255.f)));
}

FadeIn* FadeIn::create(float d) {
    auto* a = make<FadeIn>();
    // Only the end value is set. The fade begins at whatever opacity the node has then, so a node
    // already at 255 shows no change.
    if (a) { a->duration_ = std::max(0.f, d); a->to_ = 255; }
    return a;
}
Action* FadeIn::clone() const { return withTag(FadeIn::create((float)duration_), tag_); }

FadeOut* FadeOut::create(float d) {
    auto* a = make<FadeOut>();
    if (a) { a->duration_ = std::max(0.f, d); a->to_ = 0; }
    return a;
}
Action* FadeOut::clone() const { return withTag(FadeOut::create((float)duration_), tag_); }

DelayTime* DelayTime::create(float d) {
    auto* a = make<DelayTime>();
    if (a) a->duration_ = std::max(0.f, d);
    return a;
}
Action* DelayTime::clone() const { return withTag(DelayTime::create((float)duration_), tag_); }

// ------------------------------------------------------------ instant kinds

Show* Show::create() { return make<Show>(); }
Action* Show::clone() const { return withTag(Show::create(), tag_); }
void Show::execute() { target_->setVisible(true); }

Hide* Hide::create() { return make<Hide>(); }
Action* Hide::clone() const { return withTag(Hide::create(), tag_); }
void Hide::execute() { target_->setVisible(false); }

FlipX* FlipX::create(bool f) {
    auto* a = make<FlipX>();
    if (a) a->flip_ = f;
    return a;
}
Action* FlipX::clone() const { return withTag(FlipX::create(flip_), tag_); }
void FlipX::execute() {
    // Flipping applies to sprites only; on another kind of node the cast gives null and the action
    // finishes without effect.
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(flip_);
}

FlipY* FlipY::create(bool f) {
    auto* a = make<FlipY>();
    if (a) a->flip_ = f;
    return a;
}
Action* FlipY::clone() const { return withTag(FlipY::create(flip_), tag_); }
void FlipY::execute() {
    if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(flip_);
}

Place* Place::create(Vec2 p) {
    auto* a = make<Place>();
    if (a) a->pos_ = p;
    return a;
}
Action* Place::clone() const { return withTag(Place::create(pos_), tag_); }
void Place::execute() { target_->setPosition(pos_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = make<RemoveSelf>();
    if (a) a->cleanup_ = cleanup;
    return a;
}
Action* RemoveSelf::clone() const { return withTag(RemoveSelf::create(cleanup_), tag_); }
void RemoveSelf::execute() {
    // A node already out of the tree is left as it is, and the action still counts as finished.
    if (!target_->getParent()) return;
    // The clean-up stops the node's other actions; the rest of this one still runs now.
    auto& am = ActionManager::instance();
    am.setSalvageCurrent(true);
    // The salvage flag is raised for this one call only. Left on, it would also affect clean-ups
    // that have nothing to do with this removal.
    target_->removeFromParentAndCleanup(cleanup_);
    am.setSalvageCurrent(false);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = make<CallFunc>();
    if (a) a->fn_ = std::move(fn);
    return a;
}
// The function object is copied, so pointers captured by the call-back are shared by the original
// and its clones and must outlive them all.
Action* CallFunc::clone() const { return withTag(CallFunc::create(fn_), tag_); }
void CallFunc::execute() {
    if (fn_) fn_();
}

// --------------------------------------------------------------- Sequence

namespace {
// Null entries are dropped, so an item that could not be created is skipped and does not cut the
// list short. The loops over items_ rely on this and test no pointer.
std::vector<Ptr<Action>> collect(const std::vector<Action*>& items) {
    std::vector<Ptr<Action>> v;
    for (Action* a : items)
        if (a) v.emplace_back(a);
    return v;
}
}  // namespace

Sequence* Sequence::create(std::initializer_list<Action*> items) {
    return create(std::vector<Action*>(items));
}

Sequence* Sequence::create(const std::vector<Action*>& items) {
    auto* s = make<Sequence>();
    if (!s) return nullptr;
    s->items_ = collect(items);
    double d = 0;
    for (auto& a : s->items_) d += a->getDuration();
    s->duration_ = d;
    return s;
}

// Each item is cloned too, because items carry their own progress: two sequences sharing one would
// disturb each other.
Action* Sequence::clone() const {
    std::vector<Action*> c;
    for (auto& a : items_) c.push_back(a->clone());
    return withTag(Sequence::create(c), tag_);
}

// Only the first item starts here. The others start when their turn comes, so that they read the
// node's pose as it is then.
void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    current_ = 0;
    if (!items_.empty()) items_[0]->startWithTarget(t);
}

// The item under way is told as well, so that a container nested inside it also sees stopped_ and
// gives up its own loop. Once the last item has ended, current_ is past the end and there is
// nothing to pass on.
void Sequence::stop() {
    ActionInterval::stop();
    if (current_ < items_.size()) items_[current_]->stop();
}

// Only the item under way: the later ones have not started turning anything.
void Sequence::settlePose() {
    if (!done_ && current_ < items_.size()) items_[current_]->settlePose();
}

// Runs as many items as dt covers. With a move of 0.2, a call-back and a move of 0.3, a step of
// 0.25 ends the first move with 0.05 left, runs the call-back, and takes the second move 0.05 in.
// An empty sequence finishes at once and returns dt. elapsed_ is not advanced here, hence the
// separate remainingTime().
double Sequence::step(double dt) {
    if (done_) return dt;
    double left = dt;
    while (current_ < items_.size()) {
        double r = items_[current_]->step(left);
        if (stopped_) return -1;  // stopped from inside an item: nothing later runs
        if (r < 0) return -1;
        left = r;
        if (++current_ < items_.size()) items_[current_]->startWithTarget(target_);
    }
    done_ = true;
    return left;
}

// Time from now to the next event. The current item answers from its progress, later ones from
// their start, and the time of the items passed on the way is added. With 0.2 of a 0.5 delay gone
// and an event at the start of the next item, the result is 0.3.
double Sequence::timeToNextEvent() const {
    if (done_ || !hasEvents()) return kNever;
    double acc = 0;
    for (size_t i = current_; i < items_.size(); ++i) {
        const Action* a = items_[i].get();
        double e = i == current_ ? a->timeToNextEvent() : a->firstEventOffset();
        if (e < kNever) return acc + e;
        double rem = i == current_ ? a->remainingTime() : a->getDuration();
        // An item without an end and without events hides all that follows it, so the search
        // stops.
        if (!(rem < kNever)) return kNever;
        acc += rem;
    }
    return kNever;
}

// The same walk from the very start, whatever the progress. hasEvents() uses it, and so do
// containers asking about a round or item not yet begun.
double Sequence::firstEventOffset() const {
    double acc = 0;
    for (auto& a : items_) {
        double e = a->firstEventOffset();
        if (e < kNever) return acc + e;
        double d = a->getDuration();
        if (!(d < kNever)) return kNever;
        acc += d;
    }
    return kNever;
}

double Sequence::remainingTime() const {
    if (done_) return 0;
    double acc = 0;
    for (size_t i = current_; i < items_.size(); ++i)
        acc += i == current_ ? items_[i]->remainingTime() : items_[i]->getDuration();
    return acc;
}

// ------------------------------------------------------------------ Spawn

Spawn* Spawn::create(std::initializer_list<Action*> items) { return create(std::vector<Action*>(items)); }

Spawn* Spawn::create(const std::vector<Action*>& items) {
    auto* s = make<Spawn>();
    if (!s) return nullptr;
    s->items_ = collect(items);
    double d = 0;
    // The items run side by side, so the longest one sets the duration.
    for (auto& a : s->items_) d = std::max(d, a->getDuration());
    s->duration_ = d;
    return s;
}

Action* Spawn::clone() const {
    std::vector<Action*> c;
    for (auto& a : items_) c.push_back(a->clone());
    return withTag(Spawn::create(c), tag_);
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // The flags are sized here, to match items_; stop(), settlePose() and step() index them.
    finished_.assign(items_.size(), false);
    for (auto& a : items_) a->startWithTarget(t);
}

void Spawn::stop() {
    ActionInterval::stop();
    for (size_t i = 0; i < items_.size(); ++i)
        if (!finished_[i]) items_[i]->stop();
}

void Spawn::settlePose() {
    if (done_) return;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!finished_[i]) items_[i]->settlePose();
}

// Gives each unfinished item the whole dt, since they run in parallel, and ends when none is left
// running. From the start, items of 0.2 and 0.3 given 0.35 leave 0.15 and 0.05, so 0.05 is
// returned. An empty spawn finishes at once.
double Spawn::step(double dt) {
    if (done_) return dt;
    bool all = true;
    double left = dt;
    // Items with nothing due in this step go first: a call-back due at its end sees them there.
    quiet_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        quiet_[i] = !finished_[i] && items_[i]->timeToNextEvent() > dt + kEps;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < items_.size(); ++i) {
            // The first pass takes the quiet items and the second the rest. quiet_ is fixed before
            // either pass, so an item is stepped at most once even if a call-back changes what is
            // due.
            if (finished_[i] || quiet_[i] != (pass == 0)) continue;
            double r = items_[i]->step(dt);
            if (stopped_) return -1;
            if (r >= 0) {
                finished_[i] = true;
                left = std::min(left, r);  // the item that finished last decides the leftover
            } else {
                all = false;
            }
        }
    }
    if (!all) return -1;
    done_ = true;
    return left;
}

double Spawn::timeToNextEvent() const {
    if (done_ || !hasEvents()) return kNever;
    double e = kNever;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!finished_[i]) e = std::min(e, items_[i]->timeToNextEvent());
    return e;
}

double Spawn::firstEventOffset() const {
    double e = kNever;
    for (auto& a : items_) e = std::min(e, a->firstEventOffset());
    return e;
}

double Spawn::remainingTime() const {
    if (done_) return 0;
    double r = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (!finished_[i]) r = std::max(r, items_[i]->remainingTime());
    return r;
}

// ----------------------------------------------------------------- Repeat

Repeat* Repeat::create(Action* inner, unsigned times) {
    // No inner action gives no Repeat; a Sequence or Spawn then simply drops the null.
    if (!inner) return nullptr;
    auto* r = make<Repeat>();
    if (!r) return nullptr;
    r->inner_ = inner;
    r->times_ = times;
    r->duration_ = inner->getDuration() * times;
    return r;
}

Action* Repeat::clone() const { return withTag(Repeat::create(inner_->clone(), times_), tag_); }

void Repeat::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    count_ = 0;
    // With zero rounds the inner action is not started, and step() finishes at once with all of dt
    // left.
    if (times_ > 0) inner_->startWithTarget(t);
}

void Repeat::stop() {
    ActionInterval::stop();
    inner_->stop();
}

void Repeat::settlePose() {
    if (!done_ && count_ < times_) inner_->settlePose();
}

// The time left by one round goes into the next, so rounds do not drift with the frame rate. An
// inner 0.2 run 3 times and given 0.5 leaves 0.3, then 0.1, and is 0.1 into its third round.
double Repeat::step(double dt) {
    if (done_) return dt;
    double left = dt;
    while (count_ < times_) {
        double r = inner_->step(left);
        if (stopped_) return -1;
        if (r < 0) return -1;
        left = r;
        // Not restarted after the last round, so the inner action stays in its finished state.
        if (++count_ < times_) inner_->startWithTarget(target_);
    }
    done_ = true;
    return left;
}

double Repeat::timeToNextEvent() const {
    if (done_ || count_ >= times_ || !hasEvents()) return kNever;
    double e = inner_->timeToNextEvent();
    if (e < kNever) return e;
    if (count_ + 1 >= times_) return kNever;
    // This round has no event left but another follows: the rest of this round plus the offset in
    // the next. For a round of 0.5 with its event at 0.1, at 0.3 the answer is 0.2 + 0.1 = 0.3.
    return inner_->remainingTime() + inner_->firstEventOffset();
}

double Repeat::firstEventOffset() const { return times_ ? inner_->firstEventOffset() : kNever; }

double Repeat::remainingTime() const {
    if (done_ || count_ >= times_) return 0;
    // The rest of this round plus the whole rounds after it. In the second of 3 rounds of 0.2,
    // with 0.05 to go, that is 0.05 + 0.2 = 0.25.
    return inner_->remainingTime() + inner_->getDuration() * (times_ - count_ - 1);
}

// ---------------------------------------------------------- RepeatForever

RepeatForever* RepeatForever::create(Action* inner) {
    if (!inner) return nullptr;
    auto* r = make<RepeatForever>();
    if (r) r->inner_ = inner;
    return r;
}

Action* RepeatForever::clone() const { return withTag(RepeatForever::create(inner_->clone()), tag_); }

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    // A value standing for "no frame yet", so that a zero-length body may run in the very frame it
    // is started.
    ranFrame_ = ~0ull;
    inner_->startWithTarget(t);
}

void RepeatForever::stop() {
    Action::stop();
    inner_->stop();
}

// Every path returns -1, so a sequence does not get past this item and a spawn holding it does not
// finish by itself.
double RepeatForever::step(double dt) {
    if (done_) return -1;
    // Such a body gives back all the time it is given, so the loop below would spin on it until
    // the guard ran out.
    if (inner_->getDuration() <= kEps) {
        // A zero-length body runs once a frame, however the frame is sub-stepped.
        uint64_t f = ActionManager::instance().frame();
        if (ranFrame_ == f) return -1;
        ranFrame_ = f;
        inner_->step(dt);
        if (stopped_) return -1;
        inner_->startWithTarget(target_);
        return -1;
    }
    double left = dt;
    for (int guard = 0; guard < 100000; ++guard) {
        double r = inner_->step(left);
        if (stopped_ || r < 0) return -1;
        // The restart comes before the test of the time left. When a round ends exactly with the
        // step, the next one is ready, but its instant items wait for the next step.
        inner_->startWithTarget(target_);
        left = r;
        if (left <= 0) break;
    }
    return -1;
}

double RepeatForever::timeToNextEvent() const {
    if (done_ || !hasEvents()) return kNever;
    // A zero-length body is due now, unless it has already had its run in this frame. Reporting 0
    // again would announce an event that step() would refuse to run.
    if (inner_->getDuration() <= kEps)
        return ranFrame_ == ActionManager::instance().frame() ? kNever : 0;
    double e = inner_->timeToNextEvent();
    if (e < kNever) return e;
    return inner_->remainingTime() + inner_->firstEventOffset();
}

double RepeatForever::firstEventOffset() const { return inner_->firstEventOffset(); }

// ----------------------------------------------------------- frame animation

Animation* Animation::create(const std::vector<std::string>& files, float delayPerUnit, unsigned loops) {
    auto* a = new (std::nothrow) Animation();
    if (!a) return nullptr;
    a->frames_ = files;
    a->delay_ = std::max(0.f, delayPerUnit);
    // Zero loops counts as one, so the picture count in Animate::update is zero only when there
    // are no files.
    a->loops_ = loops ? loops : 1;
    a->autorelease();
    return a;
}

Animate* Animate::create(Animation* anim) {
    if (!anim) return nullptr;
    auto* a = make<Animate>();
    if (!a) return nullptr;
    a->anim_ = anim;
    a->duration_ = anim->getDuration();
    return a;
}

// The clone shares the Animation, which is only read while playing; the progress lives in the
// Animate.
Action* Animate::clone() const { return withTag(Animate::create(anim_.get()), tag_); }

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // No picture has the index -1, so the update that follows sets the texture even when a repeat
    // begins on the picture shown last.
    shown_ = -1;
    update(0);  // the first picture shows at once
}

void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(target_);
    const auto& frames = anim_->getFrames();
    if (!s || frames.empty()) return;
    size_t total = frames.size() * anim_->getLoops();
    // Time is cut into equal slots over all loops. With 4 pictures and 2 loops there are 8 slots:
    // t = 0.6 falls in slot 4, the first picture of the second loop. t = 1 would give slot 8, so
    // it is held at 7 and the last picture stays.
    size_t idx = (size_t)std::max(0.0, std::floor((double)t * total));
    if (idx >= total) idx = total - 1;
    int f = (int)(idx % frames.size());
    // The texture is set only when the picture changes, not at each step.
    if (f != shown_) {
        shown_ = f;
        s->setTexture(frames[f]);
    }
}

}  // namespace wok
