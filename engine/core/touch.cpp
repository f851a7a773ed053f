// Touch delivery: fingers from the host, in view points, to the listeners of
// running nodes, front-most node first.
#include "engine/core/touch.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/core/node.h"

namespace wok {

// Touches store view points only; these getters convert on each call, through the director's state
// at that moment.
Vec2 Touch::getLocation() const { return Director::instance().convertToGL(view_); }
Vec2 Touch::getPreviousLocation() const { return Director::instance().convertToGL(prevView_); }
Vec2 Touch::getStartLocation() const { return Director::instance().convertToGL(startView_); }

TouchListener* TouchListener::create() {
    auto* l = new (std::nothrow) TouchListener();
    if (l) l->autorelease();
    return l;
}

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher d;
    return d;
}

// The list shares ownership of the listener, but node_ is a plain pointer, so a node's listeners
// must be taken off before the node is destroyed.
void TouchDispatcher::addListener(TouchListener* l, Node* node) {
    if (!l || !node) return;
    if (l->node_) removeListener(l);  // one node per listener
    l->node_ = node;
    listeners_.emplace_back(l);
}

void TouchDispatcher::removeListener(TouchListener* l) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->get() == l) {
            // Cleared before the erase, which may drop the last reference. A dispatch in progress
            // sees the null node and skips this listener.
            l->node_ = nullptr;
            listeners_.erase(it);
            return;
        }
    }
}

void TouchDispatcher::removeListenersForNode(Node* node) {
    if (listeners_.empty()) return;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        if ((*it)->node_ == node) {
            (*it)->node_ = nullptr;
            // erase() returns the next element, so the iterator advances only in the other branch.
            it = listeners_.erase(it);
        } else {
            ++it;
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<std::pair<int, Vec2>>& p) { dispatch(Phase::Began, p); }
void TouchDispatcher::touchesMoved(const std::vector<std::pair<int, Vec2>>& p) { dispatch(Phase::Moved, p); }
void TouchDispatcher::touchesEnded(const std::vector<std::pair<int, Vec2>>& p) { dispatch(Phase::Ended, p); }
void TouchDispatcher::touchesCancelled(const std::vector<std::pair<int, Vec2>>& p) {
    dispatch(Phase::Cancelled, p);
}

bool TouchDispatcher::isDown(int id) const {
    return std::any_of(down_.begin(), down_.end(), [id](const Touch& t) { return t.id_ == id; });
}

void TouchDispatcher::reset() {
    // The nodes are cleared first, so that listeners still referenced elsewhere, for instance by a
    // running dispatch, no longer point to one.
    for (auto& l : listeners_) l->node_ = nullptr;
    listeners_.clear();
    down_.clear();
}

namespace {
// Draw order of every node of the subtree (children below z 0 before their parent).
void drawOrder(const Node* n, std::unordered_map<const Node*, size_t>& out) {
    const auto& ch = n->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z order: the loop stops at the first one that is not
    // negative. A parent with children at z -1 and 0 yields ranks 0 for the first child, 1 for the
    // parent and 2 for the second child.
    for (; i < ch.size() && ch[i]->getLocalZOrder() < 0; ++i) drawOrder(ch[i], out);
    out.emplace(n, out.size());
    for (; i < ch.size(); ++i) drawOrder(ch[i], out);
}
}  // namespace

void TouchDispatcher::dispatch(Phase phase, const std::vector<std::pair<int, Vec2>>& pts) {
    if (pts.empty()) return;  // handlers never see an empty list

    // Update the fingers that are down and build this event's touches.
    std::vector<Touch> touches;
    touches.reserve(pts.size());
    for (auto& [id, view] : pts) {
        auto it = std::find_if(down_.begin(), down_.end(), [id = id](const Touch& t) { return t.id_ == id; });
        Touch t;
        // A finger not known to be down starts afresh whatever the phase. A move of finger 3 to
        // (10,20) without a began gives it that point as current, previous and start position, and
        // it counts as down from then on.
        if (phase == Phase::Began || it == down_.end()) {
            t.id_ = id;
            t.view_ = t.prevView_ = t.startView_ = view;
        } else {
            // The start point is carried along. A finger that began at (10,10) and moves to
            // (15,12) has previous (10,10) and start (10,10).
            t = *it;
            t.prevView_ = t.view_;
            t.view_ = view;
        }
        // down_ is brought up to date before any handler runs, and even when no listener is there.
        // In an ended handler, isDown() is therefore already false for that finger.
        if (phase == Phase::Began || phase == Phase::Moved) {
            if (it != down_.end()) *it = t;
            else down_.push_back(t);
        } else if (it != down_.end()) {
            down_.erase(it);
        }
        touches.push_back(t);
    }
    std::vector<Touch*> list;
    // Pointers are taken only once the vector is complete. They point into this call's locals, so
    // a handler must copy a Touch it wants to keep.
    for (auto& t : touches) list.push_back(&t);

    // Listeners of running nodes, front-most first.
    std::vector<Ptr<TouchListener>> order;
    // The copies hold a reference each, so handlers may add or remove listeners without disturbing
    // the loop below. A listener added by a handler first hears the next event.
    for (auto& l : listeners_)
        if (l->node_ && l->node_->isRunning()) order.push_back(l);
    if (order.empty()) return;
    if (order.size() > 1) {
        std::unordered_map<const Node*, size_t> rank;
        if (Scene* s = Director::instance().getRunningScene()) drawOrder(s, rank);
        // Ranks are shifted by one so that 0 is left for nodes outside the running scene, which
        // come last. Nodes of rank 0 and 4 compare as 1 and 5, and the 5 goes first. Being stable,
        // the sort keeps listeners on the same node in the order they were added.
        std::stable_sort(order.begin(), order.end(), [&](const Ptr<TouchListener>& a, const Ptr<TouchListener>& b) {
            auto ra = rank.find(a->node_), rb = rank.find(b->node_);
            size_t va = ra == rank.end() ? 0 : ra->second + 1, vb = rb == rank.end() ? 0 : rb->second + 1;
            return va > vb;
        });
    }

    // One event is shared by all listeners of this call, so stopping it ends this delivery only;
    // the next phase starts with a new one.
    Event ev;
    for (auto& l : order) {
        // A handler before this one may have disabled or removed it, or stopped its node.
        if (!l->enabled_ || !l->node_ || !l->node_->isRunning()) continue;
        const TouchListener::Handler* h = nullptr;
        switch (phase) {
            case Phase::Began: h = &l->onTouchesBegan; break;
            case Phase::Moved: h = &l->onTouchesMoved; break;
            case Phase::Ended: h = &l->onTouchesEnded; break;
            case Phase::Cancelled: h = &l->onTouchesCancelled; break;
        }
        if (*h) {
            auto fn = *h;  // the handler may replace itself
            fn(list, &ev);
        }
        if (ev.isStopped()) break;
    }
}

}  // namespace wok
