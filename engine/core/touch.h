// Touch input: an all-at-once listener bound to a node, with began, moved,
// ended and cancelled handlers and an enabled flag. While the flag is false
// no handler is called. Moved events reach every listener for any touch that
// is down, even one whose began was not delivered. Handler lists are never
// empty. A listener only hears touches while its node is running.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace wok {

class Node;

class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocationInView() const { return view_; }       // origin top left
    Vec2 getPreviousLocationInView() const { return prevView_; }
    Vec2 getLocation() const;                               // drawing coords, origin bottom left
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;

    int id_ = 0;
    Vec2 view_, prevView_, startView_;
};

class Event {
public:
    bool isStopped() const { return stopped_; }
    void stopPropagation() { stopped_ = true; }

private:
    bool stopped_ = false;
};

class TouchListener : public Ref {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    static TouchListener* create();

    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class TouchDispatcher;
    TouchListener() = default;
    bool enabled_ = true;
    Node* node_ = nullptr;
};

// Delivers touches from the host (view coordinates) to the listeners.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    // Registers at scene-graph priority: front-most node (highest draw order) first.
    void addListener(TouchListener* l, Node* node);
    void removeListener(TouchListener* l);
    void removeListenersForNode(Node* node);
    size_t listenerCount() const { return listeners_.size(); }

    // Host entry points: one call per touch phase, several fingers at once.
    void touchesBegan(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
    void touchesMoved(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
    void touchesEnded(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
    void touchesCancelled(const std::vector<std::pair<int, Vec2>>& idsAndViewPoints);
    size_t touchesDown() const { return down_.size(); }
    bool isDown(int id) const;
    void reset();  // forget all fingers and listeners (tests)

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(Phase p, const std::vector<std::pair<int, Vec2>>& pts);
    std::vector<Ptr<TouchListener>> listeners_;
    std::vector<Touch> down_;
};

}  // namespace wok
