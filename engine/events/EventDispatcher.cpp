// Input delivery; see EventDispatcher.h.
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

namespace tc {

// Delivers touches, keys and acceleration to listeners tied to nodes, those drawn last first, with
// menus getting the first chance at each touch. Every dispatch rebuilds order_ from the scene,
// then calls the listeners whose nodes are in it. Callbacks may remove listeners or destroy nodes,
// so during a dispatch entries are only marked dead or set to null; compact() erases them once the
// dispatching_ count is back to 0. Nodes and menus are held as plain pointers, so nodeDestroyed()
// must be called before a node's memory goes.
EventDispatcher::~EventDispatcher() = default;

// The dispatcher owns the listener; the returned pointer is valid until the listener is removed or
// its node is destroyed.
template <class L>
L* EventDispatcher::add(Node* node) {
    auto listener = std::make_unique<L>();
    listener->node_ = node;
    L* raw = listener.get();
    listeners_.push_back(std::move(listener));
    return raw;
}

EventListenerTouchAllAtOnce* EventDispatcher::addTouchListener(Node* node) {
    return add<EventListenerTouchAllAtOnce>(node);
}

EventListenerKeyboard* EventDispatcher::addKeyboardListener(Node* node) {
    return add<EventListenerKeyboard>(node);
}

EventListenerAcceleration* EventDispatcher::addAccelerationListener(Node* node) {
    return add<EventListenerAcceleration>(node);
}

void EventDispatcher::addMenu(Menu* menu) {
    // A menu is listed once, however often it is added.
    if (std::find(menus_.begin(), menus_.end(), menu) == menus_.end()) menus_.push_back(menu);
}

void EventDispatcher::removeListener(EventListener* listener) {
    for (auto& l : listeners_) {
        if (l.get() == listener) {
            l->dead_ = true;
            needsCompact_ = true;
        }
    }
    // While a dispatch runs, its loops still hold raw listener pointers, so erasing has to wait
    // for the end of that dispatch.
    if (!dispatching_) compact();
}

// Drops every reference to the node: modal root, listeners, menus and the touches they own.
// Nulling them at once lets a running dispatch notice the loss before it uses the pointer.
void EventDispatcher::nodeDestroyed(Node* node) {
    if (modal_ == node) modal_ = nullptr;
    for (auto& l : listeners_) {
        if (l->node_ == node) {
            l->dead_ = true;
            l->node_ = nullptr;
            needsCompact_ = true;
        }
    }
    for (auto& m : menus_)
        if (m == node) m = nullptr;
    for (auto& mt : menuTouches_)
        if (mt.second == node) mt.second = nullptr;
    needsCompact_ = true;
    if (!dispatching_) compact();
}

// Call only with no dispatch running, since erasing moves the elements that the loops walk over.
void EventDispatcher::compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(),
                       [](const std::unique_ptr<EventListener>& l) { return l->dead_; }),
        listeners_.end());
    menus_.erase(std::remove(menus_.begin(), menus_.end(), nullptr), menus_.end());
    menuTouches_.erase(std::remove_if(menuTouches_.begin(), menuTouches_.end(),
                                      [](const auto& mt) { return mt.second == nullptr; }),
                       menuTouches_.end());
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (const auto& l : listeners_)
        if (!l->dead_) ++n;
    return n;
}

void EventDispatcher::orderNodes(Node* root) {
    order_.clear();
    if (modal_) {
        // A modal node that is not running leaves order_ empty, so nobody gets the input, not even
        // the nodes under the given root.
        if (!modal_->isRunning()) return;
        root = modal_;
    }
    std::vector<DrawOrderEntry> entries, deferred;
    collectDrawOrder(root, true, entries, deferred);
    // Reversed, because what is drawn last lies on top and should be asked first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) order_.push_back(it->node);
}

namespace {
// Listeners of type L whose nodes are in `order` (top first), in that order.
template <class L>
std::vector<L*> ordered(const std::vector<std::unique_ptr<EventListener>>& all,
                        const std::vector<Node*>& order) {
    // Maps a node to its place from the top, so each listener is placed by one lookup instead of a
    // search through the order.
    std::unordered_map<const Node*, size_t> rank;
    for (size_t i = 0; i < order.size(); ++i) rank.emplace(order[i], i);
    std::vector<std::pair<size_t, L*>> found;
    for (size_t i = 0; i < all.size(); ++i) {
        auto* l = dynamic_cast<L*>(all[i].get());
        if (!l || !l->node()) continue;
        auto it = rank.find(l->node());
        if (it != rank.end()) found.push_back({it->second, l});
    }
    // A stable sort keeps listeners on the same node in the order they were added.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<L*> result;
    for (auto& f : found) result.push_back(f.second);
    return result;
}

// Asked just before each call, not when the list is built, because an earlier callback may have
// disabled the listener or stopped or destroyed its node.
bool live(const EventListener* l) {
    return l->isEnabled() && l->node() && l->node()->isRunning();
}
}  // namespace

// Splits the batch: a touch that a menu took at Began goes to that menu alone until it ends or is
// cancelled, and the others are gathered in `rest`. If touches 1 and 2 begin together and a menu
// takes 1, the listeners get one call holding only 2.
void EventDispatcher::dispatchTouches(Node* root, TouchPhase phase, const TouchList& touches) {
    if (!root || touches.empty()) return;
    orderNodes(root);
    ++dispatching_;
    TouchList rest;
    for (const Touch& t : touches) {
        auto owner = std::find_if(menuTouches_.begin(), menuTouches_.end(),
                                  [&](const auto& mt) { return mt.first == t.id; });
        if (phase == TouchPhase::Began) {
            if (owner != menuTouches_.end()) owner->second = nullptr;  // a stale id is reused
            bool taken = false;
            for (Node* n : order_) {
                // Nodes are only compared with menus_ here, not dereferenced. One destroyed by an
                // earlier takeTouch is already null in menus_, so its old address finds no match.
                auto mit = std::find(menus_.begin(), menus_.end(), n);
                if (mit == menus_.end() || !*mit) continue;
                if ((*mit)->takeTouch(t)) {
                    // From now on this id belongs to the menu; the first menu to accept wins.
                    menuTouches_.push_back({t.id, *mit});
                    taken = true;
                    break;
                }
            }
            if (!taken) rest.push_back(t);
            continue;
        }
        if (owner == menuTouches_.end()) {
            rest.push_back(t);
            continue;
        }
        Menu* menu = owner->second;
        // Ownership ends before the menu is told, so its callback can destroy the menu or change
        // the scene without leaving a stale owner behind.
        if (phase != TouchPhase::Moved) owner->second = nullptr;
        // Null when an earlier callback in this dispatch destroyed the menu; the touch is then
        // dropped, not handed to the listeners.
        if (!menu) continue;
        if (phase == TouchPhase::Moved) menu->touchMoved(t);
        if (phase == TouchPhase::Ended) menu->touchEnded(t);
        if (phase == TouchPhase::Cancelled) menu->touchCancelled(t);
    }
    // Owners set to null above do not raise the flag themselves, so it is raised here to have them
    // erased.
    needsCompact_ = true;
    if (!rest.empty()) {
        for (auto* l : ordered<EventListenerTouchAllAtOnce>(listeners_, order_)) {
            if (!live(l)) continue;
            const auto& fn = phase == TouchPhase::Began   ? l->onTouchesBegan
                             : phase == TouchPhase::Moved ? l->onTouchesMoved
                             : phase == TouchPhase::Ended ? l->onTouchesEnded
                                                          : l->onTouchesCancelled;
            // An unset handler is skipped, so a listener may set only the phases it needs.
            if (fn) fn(rest);
        }
    }
    --dispatching_;
    // A callback may dispatch again; only the outermost call finds the count at 0 and cleans up.
    if (!dispatching_) compact();
}

void EventDispatcher::dispatchKey(Node* root, KeyCode key, bool pressed) {
    if (!root) return;
    orderNodes(root);
    ++dispatching_;
    // The list is a snapshot: a listener added by a callback first hears the next key.
    for (auto* l : ordered<EventListenerKeyboard>(listeners_, order_)) {
        if (!live(l)) continue;
        const auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (fn) fn(key);
    }
    --dispatching_;
    if (!dispatching_) compact();
}

void EventDispatcher::dispatchAcceleration(Node* root, const Acceleration& a) {
    if (!root) return;
    orderNodes(root);
    ++dispatching_;
    for (auto* l : ordered<EventListenerAcceleration>(listeners_, order_)) {
        if (live(l) && l->onAcceleration) l->onAcceleration(a);
    }
    --dispatching_;
    if (!dispatching_) compact();
}

}  // namespace tc
