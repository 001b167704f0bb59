// Input delivery. Listeners are bound to a node and die with it; they are asked in scene-graph
// order, the node drawn on top first. Touch listeners get all touches of an event at once and
// every enabled one gets every touch (none swallows) except touches that a menu has taken:
// menus are asked first and a touch that begins on a menu item belongs to that menu alone.
// A switched-off listener gets nothing, not even the moves and end of a touch begun earlier.
// Only listeners of nodes in the running scene hear anything.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace tc {

class Node;
class Menu;

// A finger on the screen. Locations in view pixels have their origin top left (as the
// platform reports them); getLocation() gives engine points (origin bottom left).
struct Touch {
    int id = 0;
    Vec2 locationInView;
    Vec2 previousInView;
    Vec2 startInView;
    float viewHeight = 0;

    Vec2 getLocationInView() const { return locationInView; }
    Vec2 getLocation() const { return {locationInView.x, viewHeight - locationInView.y}; }
    Vec2 getPreviousLocation() const { return {previousInView.x, viewHeight - previousInView.y}; }
    Vec2 getStartLocation() const { return {startInView.x, viewHeight - startInView.y}; }
};

using TouchList = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class KeyCode { Back, Menu, Enter, Space, Left, Right, Up, Down, Other };

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class EventListener {
public:
    virtual ~EventListener() = default;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* node() const { return node_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    Node* node_ = nullptr;
    bool dead_ = false;
};

class EventListenerTouchAllAtOnce : public EventListener {
public:
    std::function<void(const TouchList&)> onTouchesBegan;
    std::function<void(const TouchList&)> onTouchesMoved;
    std::function<void(const TouchList&)> onTouchesEnded;
    std::function<void(const TouchList&)> onTouchesCancelled;
};

class EventListenerKeyboard : public EventListener {
public:
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

class EventListenerAcceleration : public EventListener {
public:
    std::function<void(const Acceleration&)> onAcceleration;
};

class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();

    // New listeners bound to `node`, owned by the dispatcher until the node goes away.
    EventListenerTouchAllAtOnce* addTouchListener(Node* node);
    EventListenerKeyboard* addKeyboardListener(Node* node);
    EventListenerAcceleration* addAccelerationListener(Node* node);
    // Removes one listener (safe during delivery).
    void removeListener(EventListener* listener);
    // Called by a node that is being destroyed: drops its listeners and menu.
    void nodeDestroyed(Node* node);
    void addMenu(Menu* menu);

    // A modal part of the scene (a popup that must have the player's full attention): while it
    // is set, touches, keys and tilt go only to the listeners and menus of `node` and its
    // descendants; the rest of the scene hears nothing and its listeners stay as they were.
    // Null clears it; it is cleared by itself when the node is destroyed. A modal node that is
    // not in the running scene blocks all input until cleared.
    void setModalRoot(Node* node) { modal_ = node; }
    Node* modalRoot() const { return modal_; }

    // Delivery, from the director at the start of a step. `root` is the running scene.
    void dispatchTouches(Node* root, TouchPhase phase, const TouchList& touches);
    void dispatchKey(Node* root, KeyCode key, bool pressed);
    void dispatchAcceleration(Node* root, const Acceleration& a);

    size_t listenerCount() const;

private:
    template <class L>
    L* add(Node* node);
    // Nodes under root (or under the modal root, when one is set) in reverse drawing order (top
    // first).
    void orderNodes(Node* root);
    void compact();

    std::vector<std::unique_ptr<EventListener>> listeners_;
    std::vector<Menu*> menus_;
    std::vector<std::pair<int, Menu*>> menuTouches_;  // touch id -> menu that took it
    std::vector<Node*> order_;
    Node* modal_ = nullptr;
    int dispatching_ = 0;
    bool needsCompact_ = false;
};

}  // namespace tc
