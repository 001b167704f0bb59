// The scene graph's node; see Node.h.
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/scene/Director.h"

namespace tc {

namespace {
// Implements the tree of nodes, their transforms, and the actions and timers they run. A parent
// owns its children; a node outside a tree is owned by the Director's pool, and adding or removing
// moves ownership between the two. Work given to a node puts it on the scheduler's active list,
// through which its actions and timers are stepped. Callbacks may change the lists being walked,
// so removals during a walk only mark entries, and the erasing waits until the walk ends. This
// counter numbers additions to parents and breaks ties between siblings of equal z.
uint64_t gArrival = 0;
}

// One scheduled callback. Times are in seconds; elapsed counts towards the delay first and then
// towards the interval. The timer sleeps through steps numbered up to and including armedStep.
struct Node::Timer {
    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    int repeat = -1;  // extra calls after the first; -1 for ever
    int calls = 0;
    bool dead = false;
    bool delayed = false;
    uint64_t armedStep = 0;
};

Node::Node() = default;

Node* Node::create() {
    return adopt(std::unique_ptr<Node>(new Node()));
}

Node::~Node() {
    Director* d = Director::get();
    // Nodes may outlive the Director, and then there is no list left to leave.
    if (!d) return;
    if (inActiveList_) d->scheduler().remove(this);
    d->eventDispatcher().nodeDestroyed(this);
}

void Node::poolAdopt(std::unique_ptr<Node> node) {
    Director* d = Director::get();
    assert(d && "nodes need a live Director");
    d->poolAdopt(std::move(node));
}

// ---- tree ----

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ, int tag) {
    addChild(child, localZ);
    if (child) child->tag_ = tag;
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    addChild(child, localZ);
    if (child) child->name_ = name;
}

void Node::addChild(Node* child, int localZ) {
    if (!child || child == this) return;
    for (Node* p = parent_; p; p = p->parent_)
        if (p == child) return;  // adding an ancestor would make a cycle
    std::unique_ptr<Node> owned;
    // Moving from one parent to another hands the child over directly, without a stay in the pool.
    if (child->parent_) {
        Node* old = child->parent_;
        auto it =
            std::find_if(old->children_.begin(), old->children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
        owned = std::move(*it);
        old->children_.erase(it);
        old->childrenSorted_ = false;
        child->parent_ = nullptr;
        // Moving between two running parents calls neither onExit nor onEnter, so the child's work
        // goes on undisturbed.
        if (child->running_ && !running_) child->onExit();
    } else {
        owned = Director::get()->takeNodeFromPool(child);
        if (!owned) return;  // not ours to take (a scene owned by the director)
    }
    child->localZ_ = localZ;
    // A fresh number on each addition puts a re-added child after siblings of the same z.
    child->arrival_ = ++gArrival;
    child->parent_ = this;
    children_.push_back(std::move(owned));
    childrenSorted_ = false;
    if (running_ && !child->running_) child->onEnter();
}

// Requires a parent. Ownership is taken out of the list before the entry is erased, or erasing
// would destroy this node in the middle of its own method.
void Node::detachFromParent(bool cleanup) {
    Node* old = parent_;
    auto it = std::find_if(old->children_.begin(), old->children_.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    std::unique_ptr<Node> owned = std::move(*it);
    old->children_.erase(it);
    old->childrenSorted_ = false;
    parent_ = nullptr;
    if (running_) onExit();
    // Without cleanup, actions and timers stay on the node and are picked up again when it next
    // enters a running tree.
    if (cleanup) {
        stopAllActions();
        unscheduleAllCallbacks();
        unscheduleUpdate();
    }
    // The pool keeps the node alive for now, so a node may remove itself from within its own
    // callback.
    Director::get()->poolAdopt(std::move(owned));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) detachFromParent(cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) child->detachFromParent(cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) children_.back()->detachFromParent(cleanup);
}

// Returns a copy in order of addition, so the caller can add or remove children while walking it.
std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::rootNode() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // Only marks the order as stale; sorting waits for the next sortedChildren call, so many
    // changes cost one sort.
    if (parent_) parent_->childrenSorted_ = false;
}

const std::vector<Node*>& Node::sortedChildren() {
    // A list of its own: the children keep their order of addition whether or not anything
    // has drawn or hit-tested them, so what the game and a dump see never depends on that.
    if (!childrenSorted_) {
        sorted_.clear();
        for (const auto& c : children_) sorted_.push_back(c.get());
        // Keys are unique (arrival), so an unstable sort is deterministic; the list keeps its
        // capacity, so a re-sort allocates nothing.
        std::sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            // Children added with z 1, 0, 0 come out as second, third, first.
            if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
            return a->arrival_ < b->arrival_;
        });
        childrenSorted_ = true;
    }
    return sorted_;
}

// ---- transform ----

AffineTransform Node::nodeToParentTransform() const {
    // Example: a 100 x 40 box with anchor (0.5, 0.5) gives (50, 20). At position (200, 100),
    // unscaled and unrotated, its bottom-left corner lands at (150, 80). When the anchor is
    // ignored for position, place becomes (250, 120) and the corner lands at (200, 100).
    Vec2 anchorPx{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Content space -> around the anchor -> scaled, rotated -> placed.
    AffineTransform t = AffineTransform::translation(-anchorPx.x, -anchorPx.y);
    if (scaleX_ != 1 || scaleY_ != 1) t = t.then(AffineTransform::scaling(scaleX_, scaleY_));
    if (rotation_ != 0) t = t.then(AffineTransform::rotationClockwise(rotation_));
    Vec2 place = position_;
    if (ignoreAnchorForPosition_) place += anchorPx;
    return t.then(AffineTransform::translation(place.x, place.y));
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Applies the parents' transforms from the nearest outwards; the order matters, since
    // transforms do not commute.
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect({0, 0}, contentSize_));
}

// ---- running ----

void Node::onEnter() {
    // Set before the children are walked, so a child added during the walk is entered by addChild
    // at once, and the running_ test below then skips it.
    running_ = true;
    if (!actions_.empty() || !timers_.empty() || updateScheduled_ || wantsEngineStep_)
        ensureActive();
    // Children may be added or removed by a child's onEnter; walk by index.
    for (size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->running_) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->running_) children_[i]->onExit();
}

void Node::ensureActive() {
    if (!inActiveList_) Director::get()->scheduler().add(this);
}

void Node::enableEngineStep() {
    wantsEngineStep_ = true;
    ensureActive();
}

// ---- actions ----

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    Director* d = Director::get();
    action->start(this);
    // Started from a callback in the action phase: first time on the next step.
    bool inPhase = d->scheduler().phase() != Scheduler::Phase::Idle;
    // With a step count of 10, an action started during a phase gets 10 and first advances on step
    // 11; one started while idle gets 9, so step 10 may already advance it. Zero is kept as it is
    // because the unsigned subtraction would wrap round.
    action->armedStep = inPhase ? d->stepCount() : (d->stepCount() == 0 ? 0 : d->stepCount() - 1);
    // The node owns the action, so the returned pointer is good only until the action has ended
    // and been removed from the list.
    Action* raw = action.get();
    actions_.push_back(std::move(action));
    ensureActive();
    return raw;
}

void Node::stepActions(double dt, uint64_t step) {
    if (actions_.empty()) return;
    // While this is set, the stop methods only mark actions. Erasing one here could destroy the
    // action whose callback is running.
    steppingActions_ = true;
    bool finished = false;
    // New actions may be appended while we walk (callbacks); they wait for the next step.
    size_t count = actions_.size();
    for (size_t i = 0; i < count && i < actions_.size(); ++i) {
        // Points to the action itself, not to its slot, since a callback that appends may
        // reallocate the vector.
        Action* a = actions_[i].get();
        if (a->isStopped()) {
            finished = true;
            continue;
        }
        if (step <= a->armedStep) continue;
        double left = a->advance(dt);
        // A result of zero or more means the action has finished; a negative one means it needs
        // more time.
        if (left >= 0 && !a->isStopped()) a->stop();
        if (a->isStopped()) finished = true;
    }
    steppingActions_ = false;
    if (finished) compactActions();
}

void Node::compactActions() {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(),
                                  [](const ActionPtr& a) { return a->isStopped(); }),
                   actions_.end());
}

void Node::stopAllActions() {
    for (auto& a : actions_) a->stop();
    if (!steppingActions_) actions_.clear();
}

void Node::stopAction(Action* action) {
    // Compares addresses only, so a pointer to an action already gone matches nothing and is not
    // followed.
    for (auto& a : actions_)
        if (a.get() == action) a->stop();
    if (!steppingActions_) compactActions();
}

void Node::stopActionByTag(int tag) {
    for (auto& a : actions_) {
        // Skipping stopped actions lets a second call within the same walk reach the next one with
        // this tag.
        if (!a->isStopped() && a->getTag() == tag) {
            a->stop();
            break;
        }
    }
    if (!steppingActions_) compactActions();
}

void Node::stopAllActionsByTag(int tag) {
    for (auto& a : actions_)
        if (a->getTag() == tag) a->stop();
    if (!steppingActions_) compactActions();
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (!a->isStopped() && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& a : actions_)
        if (!a->isStopped()) ++n;
    return n;
}

// ---- scheduling ----

void Node::scheduleUpdate() {
    updateScheduled_ = true;
    ensureActive();
}

void Node::unscheduleUpdate() {
    // The node stays on the active list; only the flag changes.
    updateScheduled_ = false;
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval,
                    int repeat, float delay) {
    // A key names one live timer per node: scheduling it again replaces the old one and starts its
    // timing afresh.
    unschedule(key);
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->callback = std::move(callback);
    // A negative interval becomes 0, which means a call on each step.
    t->interval = std::max(0.0f, interval);
    t->repeat = repeat;
    t->delay = std::max(0.0f, delay);
    t->delayed = t->delay > 0;
    Director* d = Director::get();
    bool inPhase = d->scheduler().phase() != Scheduler::Phase::Idle;
    t->armedStep = inPhase ? d->stepCount() : (d->stepCount() == 0 ? 0 : d->stepCount() - 1);
    timers_.push_back(std::move(t));
    ensureActive();
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Interval 0 with repeat 0 makes a single call, when the delay ends or, with no delay, on the
    // first step the timer is awake.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    // During a walk the timer is only marked, because its callback may be the one running and must
    // not be destroyed under itself.
    for (auto& t : timers_)
        if (t->key == key) t->dead = true;
    if (!steppingTimers_)
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                     [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                      timers_.end());
}

void Node::unscheduleAllCallbacks() {
    for (auto& t : timers_) t->dead = true;
    if (!steppingTimers_) timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    for (const auto& t : timers_)
        if (!t->dead && t->key == key) return true;
    return false;
}

void Node::stepTimers(double dt, uint64_t step) {
    if (timers_.empty()) return;
    steppingTimers_ = true;
    bool anyDead = false;
    size_t count = timers_.size();
    for (size_t i = 0; i < count && i < timers_.size(); ++i) {
        Timer* t = timers_[i].get();
        if (t->dead) {
            anyDead = true;
            continue;
        }
        if (step <= t->armedStep) continue;
        t->elapsed += dt;
        if (t->delayed) {
            // The tolerance keeps rounding in the summed steps from pushing the call one step
            // late.
            if (t->elapsed < t->delay - Action::kTimeEpsilon) continue;
            // Time beyond the delay counts towards the interval. With delay 0.5 and interval 0.2,
            // the first call therefore comes after about 0.7 s, not at 0.5.
            t->elapsed -= t->delay;
            t->delayed = false;
            // A one-shot "after delay" fires as the delay ends.
            if (t->interval <= 0) {
                // This call receives the whole delay as its time; later calls of a timer without
                // an interval receive the step's dt.
                t->callback(static_cast<float>(t->delay));
                ++t->calls;
                if (t->repeat >= 0 && t->calls > t->repeat) t->dead = true;
                t->elapsed = 0;
                continue;
            }
        }
        if (t->interval <= 0) {
            t->callback(static_cast<float>(dt));
            ++t->calls;
            t->elapsed = 0;
        } else {
            // At most a few calls per step, each on the interval's own boundary.
            int guard = 0;
            // With interval 0.005, a step of 1/60 s makes three calls and carries about 0.0017 s
            // over. At most eight are made in a step; what is left stays in elapsed. The dead test
            // stops the loop when a callback unschedules its own timer.
            while (!t->dead && t->elapsed >= t->interval - Action::kTimeEpsilon && guard++ < 8) {
                t->elapsed -= t->interval;
                t->callback(static_cast<float>(t->interval));
                ++t->calls;
                // The count includes the first call, so repeat 2 ends the timer after three.
                if (t->repeat >= 0 && t->calls > t->repeat) t->dead = true;
            }
            // A call made within the tolerance leaves elapsed slightly below zero.
            if (t->elapsed < 0) t->elapsed = 0;
        }
        if (t->repeat >= 0 && t->calls > t->repeat) t->dead = true;
        if (t->dead) anyDead = true;
    }
    steppingTimers_ = false;
    if (anyDead)
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                     [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                      timers_.end());
}

}  // namespace tc
