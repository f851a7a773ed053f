// The scene graph: Node, Scene, Layer.
//
// Coordinates: a node's position is in its parent's space; a child's local
// point (0,0) is the parent's bottom-left content corner. Anchor defaults to
// (0.5, 0.5) for sprites and (0,0) for plain nodes, layers and scenes (which
// take the window size as content size). Rotation is in degrees, positive
// clockwise. Opacity (0-255) applies to the node only; visibility applies to
// the whole subtree when drawing, but hidden nodes keep running their actions
// and keep their bounding box. A concealed node is drawn as hidden whatever
// its own visibility says, which its actions and setVisible go on changing;
// it shows as they left it once it is no longer concealed.
//
// Children draw in ascending local z; equal z in order of arrival; a real
// change of z counts as a fresh arrival. Removal with cleanup stops the
// subtree's actions and schedules. A node's actions and schedules advance
// only while the node is running (in the running scene, after onEnter).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/types.h"

namespace wok {

class Action;
class Renderer;
class Scene;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // --- transform
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }  // the x scale, as for uniform use
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float deg) { rotation_ = deg; }
    float getRotation() const { return rotation_; }

    // --- appearance and identity
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Whether it shows: visible and not concealed.
    bool isVisible() const { return visible_ && !concealed_; }
    void setConcealed(bool c) { concealed_ = c; }
    bool isConcealed() const { return concealed_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    // Children in draw order (ascending z, then arrival).
    const std::vector<Node*>& getChildren() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    size_t getChildrenCount() const { return children_.size(); }
    // Number of nodes in this subtree, this one included.
    size_t countSubtree() const;
    Scene* getScene() const;

    // --- actions (engine/actions/action.h); all run at once
    Action* runAction(Action* a);
    void stopAllActions();  // this node only, not its children; safe from inside a call-back
    // The same, but a turn or scaling under way first jumps to where it was
    // going, so the node is not left half-turned.
    void stopAllActionsAtPose();
    void stopAction(Action* a);
    void stopActionByTag(int tag);
    // The running action with this tag (the first started), or null.
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Counts every action run on the node and every stop asked of it: an owner
    // that noted it can tell whether anything has restarted or stopped the node since.
    unsigned actionEpoch() const { return actionEpoch_; }

    // --- scheduled member calls, keyed by name
    // Repeating: first call one interval after the node goes on stage
    // (or after scheduling, when it is already on stage). repeat = -1 forever,
    // else the number of extra repeats after the first call.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);  // safe from inside the call itself
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- life cycle
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();  // stops actions and schedules of the subtree

    // --- geometry
    // Axis-aligned box, in the parent's space, of the content rectangle after
    // anchor, scale and rotation. Children excluded; visibility ignored.
    Rect getBoundingBox() const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- drawing (render backends call these)
    virtual void visit(Renderer& r, const Affine& parentTransform, bool parentVisible = true);
    virtual void draw(Renderer& r, const Affine& transform);
    // Class name used by the trace, e.g. "Manchurian".
    virtual std::string describe() const { return "Node"; }

    ~Node() override;

    // What weak handles (Weak<T>) of the node share: the node until it is
    // removed from its parent with clean-up or goes, then null.
    const std::shared_ptr<Node*>& life();

protected:
    Node();
    void sortChildren() const;
    void endLife();  // every weak handle of the node reads null from now on
    std::shared_ptr<Node*> life_;  // made on first use

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    uint8_t opacity_ = 255;
    Color3B color_ = Color3B::WHITE;
    bool visible_ = true;
    bool concealed_ = false;
    bool running_ = false;
    int tag_ = -1;
    int z_ = 0;
    unsigned arrival_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // retained
    mutable bool childrenDirty_ = false;
    unsigned nextArrival_ = 0;
    unsigned actionEntries_ = 0;  // live entries in the action manager (lets lookups skip)
    unsigned timerEntries_ = 0;   // live timers in the scheduler
    unsigned actionEpoch_ = 0;
    uint64_t enteredInPass_ = 0;  // the clock step in which it went on stage: it starts with the next

    friend class ActionManager;
    friend class Scheduler;
};

// A handle to a node that does not keep it: it reads null once the node is
// removed from its parent with clean-up (a burst or a smoke that removes
// itself) or goes, so a field pointing at such a node needs no clearing.
// It reads as the node's pointer, or null.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) { *this = node; }
    Weak& operator=(T* node) {
        life_ = node ? node->life() : nullptr;
        return *this;
    }
    T* get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    std::shared_ptr<Node*> life_;
};

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string describe() const override { return "Scene"; }
};

// A full-window node. Game screens derive from it.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string describe() const override { return "Layer"; }
};

}  // namespace wok
