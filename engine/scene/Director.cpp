// The engine's centre; see Director.h.
#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"

namespace tc {

namespace {
Director* gDirector = nullptr;
// The director other threads may hand work to: set once it is built, cleared before any part of
// it is destroyed, both under the lock that postToMainThread holds while handing over.
std::mutex gPostMutex;
Director* gPostTarget = nullptr;
}  // namespace

Director* Director::get() {
    return gDirector;
}

Director::Director(Size viewSize, Services services)
    : viewSize_(viewSize), services_(std::move(services)), textures_(services_.textureLoader) {
    assert(!gDirector && "only one Director at a time");
    gDirector = this;
    audio_ = std::make_unique<AudioEngine>(services_.audioBackend);
    store_ = std::make_unique<KeyValueStore>(services_.storePath);
    std::lock_guard<std::mutex> lock(gPostMutex);
    gPostTarget = this;
}

Director::~Director() {
    {
        std::lock_guard<std::mutex> lock(gPostMutex);
        gPostTarget = nullptr;
    }
    // Scenes and loose nodes go first: their destructors talk to the scheduler and dispatcher.
    if (outgoing_) outgoing_->onExit();
    if (running_) running_->onExit();
    outgoing_.reset();
    running_.reset();
    drainPool();
    store_->flush();
    gDirector = nullptr;
}

void Director::setVisibleSize(Size view) {
    assert(!running_ && !outgoing_ && "the view size is set before the first scene");
    viewSize_ = view;
}

void Director::setView(const std::string& title) {
    hasView_ = true;
    viewTitle_ = title;
}

// ---- pool ----

void Director::poolAdopt(std::unique_ptr<Node> node) {
    node->poolIndex_ = pool_.size();
    pool_.push_back(std::move(node));
}

std::unique_ptr<Node> Director::takeNodeFromPool(Node* node) {
    size_t i = node->poolIndex_;
    if (i >= pool_.size() || pool_[i].get() != node) return nullptr;
    std::unique_ptr<Node> owned = std::move(pool_[i]);
    // Swap the last one into the hole.
    if (i + 1 != pool_.size()) {
        pool_[i] = std::move(pool_.back());
        pool_[i]->poolIndex_ = i;
    }
    pool_.pop_back();
    owned->poolIndex_ = SIZE_MAX;
    return owned;
}

void Director::drainPool() {
    // Destroying a node may put more nodes in the pool (none should, but be safe).
    while (!pool_.empty()) {
        std::vector<std::unique_ptr<Node>> doomed;
        doomed.swap(pool_);
        for (auto& n : doomed) n->poolIndex_ = SIZE_MAX;
        doomed.clear();
    }
}

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    std::unique_ptr<Scene> owned = takeFromPool(scene);
    if (!owned) return;
    textures_.sceneChanged();
    if (running_) {
        running_->onExit();
        poolAdopt(std::move(running_));
    }
    running_ = std::move(owned);
    running_->onEnter();
}

void Director::replaceScene(Scene* scene, double seconds) {
    if (!scene) return;
    if (!running_ || seconds <= 0) {
        if (outgoing_) finishFade();
        runWithScene(scene);
        return;
    }
    std::unique_ptr<Scene> owned = takeFromPool(scene);
    if (!owned) return;
    textures_.sceneChanged();
    // A change asked for during a fade cuts the earlier fade short.
    if (outgoing_) finishFade();
    outgoing_ = std::move(running_);
    running_ = std::move(owned);
    running_->onEnter();
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0;
}

void Director::finishFade() {
    if (!outgoing_) return;
    outgoing_->onExit();
    poolAdopt(std::move(outgoing_));
}

void Director::advanceFade(double dt) {
    if (!outgoing_) return;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeSeconds_ - 1e-9) finishFade();
}

double Director::fadeProgress() const {
    if (!outgoing_ || fadeSeconds_ <= 0) return 1;
    return std::min(1.0, fadeElapsed_ / fadeSeconds_);
}

// ---- input ----

void Director::queueTouches(TouchPhase phase, TouchList touches) {
    for (Touch& t : touches) t.viewHeight = viewSize_.height;
    QueuedInput in;
    in.kind = QueuedInput::Kind::Touch;
    in.phase = phase;
    in.touches = std::move(touches);
    input_.push_back(std::move(in));
}

void Director::queueKey(KeyCode key, bool pressed) {
    QueuedInput in;
    in.kind = QueuedInput::Kind::Key;
    in.key = key;
    in.pressed = pressed;
    input_.push_back(std::move(in));
}

void Director::queueAcceleration(const Acceleration& a) {
    QueuedInput in;
    in.kind = QueuedInput::Kind::Acceleration;
    in.acceleration = a;
    input_.push_back(std::move(in));
}

void Director::performOnMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mainThreadMutex_);
    mainThreadCalls_.push_back(std::move(fn));
}

bool Director::postToMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(gPostMutex);
    if (!gPostTarget) return false;
    gPostTarget->performOnMainThread(std::move(fn));
    return true;
}

void Director::runMainThreadCalls() {
    {
        std::lock_guard<std::mutex> lock(mainThreadMutex_);
        if (mainThreadCalls_.empty()) return;
        runningCalls_.swap(mainThreadCalls_);
    }
    for (auto& fn : runningCalls_) fn();
    runningCalls_.clear();
}

void Director::deliverInput() {
    if (input_.empty()) return;
    delivering_.clear();
    delivering_.swap(input_);
    for (QueuedInput& in : delivering_) {
        // During a fade all input is dropped, including the ends of earlier touches.
        if (isInTransition() || !running_) continue;
        switch (in.kind) {
            case QueuedInput::Kind::Touch:
                dispatcher_.dispatchTouches(running_.get(), in.phase, in.touches);
                break;
            case QueuedInput::Kind::Key:
                dispatcher_.dispatchKey(running_.get(), in.key, in.pressed);
                break;
            case QueuedInput::Kind::Acceleration:
                if (accelerometer_)
                    dispatcher_.dispatchAcceleration(running_.get(), in.acceleration);
                break;
        }
    }
    delivering_.clear();
}

// ---- the step ----

void Director::step() {
    // Handed-over work runs even while the frame loop is stopped (the host may end the game
    // while it is in the background), and what it stored is made durable at once: the system
    // may end a process in the background without a word.
    runMainThreadCalls();
    if (!animating_ || ended_) {
        store_->flushWhenDue();
        return;
    }
    ++steps_;
    deliverInput();
    if (!paused_) {
        scheduler_.run(kStepSeconds, steps_);
        advanceFade(kStepSeconds);
    }
    drainPool();
    store_->flushWhenDue();
}

// ---- drawing ----

void Director::drawTree(Node* root, uint8_t blackOverlay) {
    Renderer* r = services_.renderer;
    collectDrawOrder(root, false, drawList_, drawDeferred_);
    for (const DrawOrderEntry& e : drawList_)
        if (e.world.isInvertible()) e.node->draw(*r, e.world);  // a collapsed node covers nothing
    if (blackOverlay == 0) return;
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Color4B black{0, 0, 0, blackOverlay};
    float w = viewSize_.width, h = viewSize_.height;
    Vertex v[4] = {{{0, 0}, {0, 0}, black},
                   {{w, 0}, {0, 0}, black},
                   {{w, h}, {0, 0}, black},
                   {{0, h}, {0, 0}, black}};
    r->drawTriangles(nullptr, v, 4, kIndices, 6, BlendMode::Normal);
}

void Director::drawFrame() {
    Renderer* r = services_.renderer;
    if (!r) return;
    r->beginFrame(viewSize_, {0, 0, 0, 255});
    if (outgoing_) {
        // First half: the old scene darkens to black; second half: the new one comes out of it.
        double p = fadeProgress();
        if (p < 0.5) {
            drawTree(outgoing_.get(), static_cast<uint8_t>(std::min(255.0, p * 2 * 255.0)));
            // Meanwhile the new scene is rehearsed, so that its pictures are ready by the time
            // it shows.
            if (r->beginRehearsal()) {
                drawTree(running_.get(), 0);
                r->endRehearsal();
            }
        } else {
            drawTree(running_.get(),
                     static_cast<uint8_t>(std::max(0.0, (1.0 - (p - 0.5) * 2) * 255.0)));
        }
    } else if (running_) {
        drawTree(running_.get(), 0);
    }
    r->endFrame();
}

}  // namespace tc
