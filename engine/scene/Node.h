// The scene graph's node: a transform (position, anchor, size, rotation, scale), drawing state
// (visible, opacity, colour, local and global z), identity (tag, name), children, actions and
// scheduled callbacks.
//
// Ownership. Every node is created through a factory (`Node::create()`, `Sprite::create(...)`)
// and is owned by the engine from then on: while it has no parent it waits in the director's
// pool, adding it to a parent moves ownership to that parent, removing it moves it back to the
// pool. The pool is emptied at the end of every step, so a node that was created and never
// added, or removed and not added again, is destroyed at the end of the step. Raw pointers to
// nodes are therefore valid until the end of the step in which the node leaves the tree; a
// node removed while the tree is being walked (for example from one of its own callbacks) is
// destroyed safely after the walk.
//
// Running. A node runs while it is in the tree of a scene that the director runs (the current
// scene, or both scenes of a fade). Only running nodes advance their actions and callbacks;
// actions given to a node that is not yet running begin when it starts running. Leaving the
// running tree stops the node's actions and callbacks for good.
//
// Requires a live Director (the headless driver provides one in tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace tc {

class Action;
class Canvas;
class Director;
using ActionPtr = std::unique_ptr<Action>;

class Node {
public:
    static Node* create();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree ----
    // Adds a child (taking it from the pool or from its old parent). z orders siblings: higher
    // draws on top, equal z draws in order of addition.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    // Detaches from the parent; with cleanup its actions and callbacks stop. Destroyed at the
    // end of the step unless added somewhere again.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    // Children in order of addition (not sorted by z).
    std::vector<Node*> getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    // The first child with that tag or name (direct children only); null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The nearest ancestor that is a scene, or this node when it is one; null when detached.
    Node* rootNode();

    // ---- identity ----
    static constexpr int kInvalidTag = -1;
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // ---- transform ----
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // Fractions of the content size; (0, 0) bottom left, (0.5, 0.5) centre.
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale; meaningful as "the" scale only when both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // When set, the position places the node's bottom-left corner and the anchor is only the
    // centre of scaling and rotation (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool on) { ignoreAnchorForPosition_ = on; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    // Own coordinates to the parent's.
    AffineTransform nodeToParentTransform() const;
    // Own coordinates to the scene's (the top of the tree).
    AffineTransform nodeToWorldTransform() const;
    // A node that is collapsed (scale 0) or sits under a collapsed ancestor has no own
    // coordinates for a world point: every point converts to NaN, which no box contains. Such
    // a node is not drawn either.
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The axis-aligned box of the node's content rectangle in the parent's coordinates.
    virtual Rect getBoundingBox() const;

    // ---- drawing state ----
    // Hidden nodes draw nothing (nor their children) but keep running and keep their box.
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // 0..255; applies to this node only, never to its children.
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // A node with a global z above 0 (and its subtree) draws after everything with global z 0,
    // in increasing global z.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    // The order in which the node was added to its parent, for ties of z.
    uint64_t getOrderOfArrival() const { return arrival_; }

    // ---- actions ----
    // Starts an action on this node; returns it (owned by the node) or null for a null action.
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions started and not yet finished or stopped.
    size_t getNumberOfRunningActions() const;

    // ---- scheduling ----
    // Calls update(dt) on every step while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls `callback` every `interval` seconds (0: every step), `repeat` extra times after the
    // first (-1: for ever), the first call after `delay` + `interval`. A key names the callback
    // for unschedule; scheduling an existing key replaces it.
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
                  int repeat = -1, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    bool isRunning() const { return running_; }

    // ---- engine internals used by the director, scheduler and renderer ----
    virtual void onEnter();
    virtual void onExit();
    // Draws this node alone (not its children) with the given node-to-view transform.
    virtual void draw(Canvas& /*canvas*/, const AffineTransform& /*world*/) {}
    // Engine-driven animation that is not an action (skeletons, particles); called once per
    // step while running and the clock is not paused, before update().
    virtual void engineStep(float /*dt*/) {}
    // Children sorted for drawing (z, then arrival).
    const std::vector<Node*>& sortedChildren();
    // Children in order of addition, as owned.
    const std::vector<std::unique_ptr<Node>>& childrenList() const { return children_; }
    // The class name as the game names it, for dumps and scripts ("Sprite", "MainScreen").
    virtual std::string className() const { return "Node"; }

protected:
    Node();
    // Makes a node that engineStep() should be called on (skeletons, particles).
    void enableEngineStep();
    // Registers a freshly made node with the director's pool; every factory calls it.
    template <class T>
    static T* adopt(std::unique_ptr<T> node) {
        T* raw = node.get();
        poolAdopt(std::move(node));
        return raw;
    }

private:
    friend class Scheduler;
    friend class Director;
    struct Timer;

    static void poolAdopt(std::unique_ptr<Node> node);
    void detachFromParent(bool cleanup);
    void stepActions(double dt, uint64_t step);
    void stepTimers(double dt, uint64_t step);
    void compactActions();
    void ensureActive();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    // The children in drawing order, rebuilt when one is added, removed or changes z.
    std::vector<Node*> sorted_;
    bool childrenSorted_ = true;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    bool ignoreAnchorForPosition_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint64_t arrival_ = 0;

    int tag_ = kInvalidTag;
    std::string name_;

    bool running_ = false;
    bool wantsEngineStep_ = false;
    bool updateScheduled_ = false;
    bool inActiveList_ = false;
    bool steppingActions_ = false;
    bool steppingTimers_ = false;
    size_t activeIndex_ = 0;
    size_t poolIndex_ = SIZE_MAX;
    std::vector<ActionPtr> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace tc
