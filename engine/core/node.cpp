// Scene graph nodes: transform, hierarchy, life cycle, geometry, drawing.
#include "engine/core/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/touch.h"
#include "engine/render/renderer.h"

namespace wok {

// Builds and walks the retained scene tree, and turns each node's position, scale, rotation and
// anchor into matrices for drawing and hit geometry. Parents own their children through one
// reference each, while parent_ is a plain back pointer. Going on stage and leaving it pass down
// the tree through onEnter and onExit, and running_ decides whether timers advance. Actions,
// timers and touch listeners live in separate singletons that know the node by address, so cleanup
// and the destructor must withdraw them. Child order is sorted lazily, when drawing or a lookup
// needs it.
Node::Node() = default;

// Weak handles go null first, so nothing reached during the teardown can find the node through
// one. Children get neither onExit nor cleanup here; they only lose their parent and its
// reference.
Node::~Node() {
    endLife();
    for (Node* c : children_) {
        // A child retained elsewhere outlives this node, so its back pointer must be cleared
        // before the release.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (actionEntries_) ActionManager::instance().removeAllForTarget(this);
    if (timerEntries_) Scheduler::instance().unscheduleAll(this);
    TouchDispatcher::instance().removeListenersForNode(this);
}

// All weak handles share one heap cell holding the node's address. endLife nulls that cell and
// drops it, so old handles stay null for good, while a later call here makes a new cell for a node
// that is put back in the tree.
const std::shared_ptr<Node*>& Node::life() {
    if (!life_) life_ = std::make_shared<Node*>(this);
    return life_;
}

void Node::endLife() {
    if (!life_) return;
    *life_ = nullptr;
    life_.reset();
}

Node* Node::create() {
    Node* n = new (std::nothrow) Node();
    if (!n) return nullptr;
    // A new object already has one reference, so a failed init frees it with a single release. On
    // success the pool takes over that reference, and the caller must retain the node or add it to
    // a parent before the pool drains.
    if (!n->init()) { n->release(); return nullptr; }
    n->autorelease();
    return n;
}

bool Node::init() { return true; }

void Node::setPosition(Vec2 p) { position_ = p; }

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) {
        // Example: A and B arrive as 0 and 1 at z 0. Moving A to z 1 and back to 0 gives it
        // arrivals 2 and then 3, so it now draws after B.
        arrival_ = parent_->nextArrival_++;
        parent_->childrenDirty_ = true;
    }
}

// ---------------------------------------------------------------- hierarchy

void Node::addChild(Node* child) {
    // Without an explicit z the child keeps the one it already has, which may have been set before
    // it had a parent.
    if (child) addChild(child, child->z_);
}

void Node::addChild(Node* child, int z) {
    if (!child || child == this || child->parent_) return;  // one parent at a time
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == child) return;  // an ancestor as a child would make a loop
    // This is the parent's own reference; removeChild later hands it to the autorelease pool.
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival_++;
    children_.push_back(child);
    childrenDirty_ = true;
    // Entering comes last, when the child is fully linked, because its hook may look at its parent
    // or siblings. Under a parent that is off stage the child waits for that parent's onEnter.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child->parent_) return;
    // The tag goes on first because addChild may run onEnter at once, and that hook can then read
    // it.
    child->tag_ = tag;
    addChild(child, z);
}

// The child leaves the stage while still linked, so its onExit can reach the parent. Without
// cleanup its timers stay registered but stand still until it runs again, and weak handles keep
// working.
void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) child->onExit();
    if (cleanup) {
        // Only handles to the removed child itself go null; handles to its descendants last until
        // those are removed or destroyed.
        child->endLife();
        child->cleanup();
    }
    // The onExit/cleanup hooks may have changed the list: look again.
    it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // Deferred release: a node removed from inside a call-back stays alive until the frame ends.
    child->autorelease();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    // removeChild erases from children_, so the loop needs its own list.
    std::vector<Node*> copy = children_;
    for (Node* c : copy) removeChild(c, true);
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // std::sort is not stable, but arrival numbers are unique within a parent and settle equal z.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    // The result refers to the live list, so adding or removing children while looping over it
    // breaks the iteration; copy it first.
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children only; when tags repeat, the first in draw order wins.
    for (Node* c : getChildren())
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : getChildren())
        if (c->name_ == name) return c;
    return nullptr;
}

size_t Node::countSubtree() const {
    size_t n = 1;
    for (Node* c : children_) n += c->countSubtree();
    return n;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost ancestor is not a Scene, as in a detached subtree.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ------------------------------------------------------------------ actions

Action* Node::runAction(Action* a) {
    if (!a) return nullptr;
    auto& am = ActionManager::instance();
    // An action object already bound to another node (or still running here) runs as a copy.
    if ((a->getTarget() && a->getTarget() != this) || am.contains(a)) {
        a = a->clone();
        if (!a) return nullptr;
    }
    // From here a may be the clone, so callers should keep the returned pointer, not the one they
    // passed in, to stop the action later.
    a->startWithTarget(this);
    am.add(a, this);
    ++actionEpoch_;
    return a;
}

void Node::stopAllActions() {
    // The epoch rises even when nothing is running, since the request itself counts.
    ++actionEpoch_;
    if (actionEntries_) ActionManager::instance().stopAllForTarget(this);
}

void Node::stopAllActionsAtPose() {
    ++actionEpoch_;
    if (!actionEntries_) return;
    // Settling has to precede the stop, while the running entries are still registered.
    ActionManager::instance().settlePoseForTarget(this);
    ActionManager::instance().stopAllForTarget(this);
}

void Node::stopAction(Action* a) {
    ++actionEpoch_;
    if (a && a->getTarget() == this) ActionManager::instance().stopAction(a);
}

void Node::stopActionByTag(int tag) {
    ++actionEpoch_;
    if (actionEntries_) ActionManager::instance().stopByTag(this, tag);
}

Action* Node::getActionByTag(int tag) const {
    return actionEntries_ ? ActionManager::instance().findByTag(this, tag) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return actionEntries_ ? ActionManager::instance().countForTarget(this) : 0;
}

// --------------------------------------------------------------- scheduling

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    // The interval doubles as the first delay: with 2 seconds the calls fall at 2, 4, 6.
    Scheduler::instance().schedule(this, std::move(fn), interval, -1, interval, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, int repeat, float delay,
                    const std::string& key) {
    Scheduler::instance().schedule(this, std::move(fn), interval, repeat, delay, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    // Interval 0 with repeat 0 means one call at the delay, not a call per frame.
    Scheduler::instance().schedule(this, std::move(fn), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (timerEntries_) Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (timerEntries_) Scheduler::instance().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return timerEntries_ && Scheduler::instance().isScheduled(this, key);
}

// --------------------------------------------------------------- life cycle

void Node::onEnter() {
    // Set before the walk, so a child added by a hook enters through addChild; the running_ test
    // below then keeps it from entering twice.
    running_ = true;
    auto& am = ActionManager::instance();
    enteredInPass_ = am.currentPass();
    if (actionEntries_) am.markDirty();
    // The copy retains the children, so a hook may remove siblings without freeing them under the
    // loop.
    std::vector<Ptr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    std::vector<Ptr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this && c->running_) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    TouchDispatcher::instance().removeListenersForNode(this);
    std::vector<Ptr<Node>> copy(children_.begin(), children_.end());
    for (auto& c : copy)
        if (c->parent_ == this) c->cleanup();
}

// ----------------------------------------------------------------- geometry

namespace {
// Exact values at multiples of 90 degrees keep boxes of right-angle turns exact.
void sinCos(float deg, double& s, double& c) {
    double r = std::fmod((double)deg, 360.0);
    // fmod keeps the sign: -90 becomes 270, giving s = -1 and c = 0 exactly.
    if (r < 0) r += 360;
    if (r == 0) { s = 0; c = 1; return; }
    if (r == 90) { s = 1; c = 0; return; }
    if (r == 180) { s = 0; c = -1; return; }
    if (r == 270) { s = -1; c = 0; return; }
    double rad = r * M_PI / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}
}  // namespace

Affine Node::getNodeToParentTransform() const {
    double s, c;
    sinCos(rotation_, s, c);
    // Clockwise rotation in a y-up space, after scale and the anchor shift.
    double a = c * scaleX_, b = -s * scaleX_, cc = s * scaleY_, d = c * scaleY_;
    // The translation puts the anchor point on position_. Example: size 100x50, anchor (0.5, 0.5),
    // position (200, 100), rotation 90: a = 0, b = -1, cc = 1, d = 0, so tx = 200 - 25 = 175 and
    // ty = 100 + 50 = 150.
    double ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    Affine t;
    t.a = (float)a;
    t.b = (float)b;
    t.c = (float)cc;
    t.d = (float)d;
    t.tx = (float)(position_.x - (a * ax + cc * ay));
    t.ty = (float)(position_.y - (b * ax + d * ay));
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the innermost transform applies first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    Affine t = getNodeToParentTransform();
    float w = contentSize_.width, h = contentSize_.height;
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    // The 100x50 node turned by 90 above gives the box (175, 50, 50, 100).
    Vec2 p[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// ------------------------------------------------------------------ drawing

void Node::visit(Renderer& r, const Affine& parentTransform, bool parentVisible) {
    if (!isVisible() || !parentVisible) return;
    Affine world = parentTransform * getNodeToParentTransform();
    sortChildren();
    size_t i = 0, n = children_.size();
    // Relies on the sort: the loop stops at the first z of 0 or more. Children at -1, 0 and 2 draw
    // as -1, this node, 0, 2.
    for (; i < n && children_[i]->z_ < 0; ++i) children_[i]->visit(r, world, true);
    draw(r, world);
    for (; i < n; ++i) children_[i]->visit(r, world, true);
}

void Node::draw(Renderer&, const Affine&) {}

// ------------------------------------------------------------ scene, layer

Scene* Scene::create() {
    Scene* s = new (std::nothrow) Scene();
    if (!s) return nullptr;
    if (!s->init()) { s->release(); return nullptr; }
    s->autorelease();
    return s;
}

bool Scene::init() {
    anchor_ = {0, 0};
    // The window size is read once, here, so a later setWindowSize does not resize an existing
    // scene.
    setContentSize(Director::instance().getWinSize());
    return true;
}

Layer* Layer::create() {
    Layer* l = new (std::nothrow) Layer();
    if (!l) return nullptr;
    if (!l->init()) { l->release(); return nullptr; }
    l->autorelease();
    return l;
}

bool Layer::init() {
    // With the anchor at zero, the position is the layer's bottom-left corner.
    anchor_ = {0, 0};
    setContentSize(Director::instance().getWinSize());
    return true;
}

}  // namespace wok
