// The engine's centre: the fixed-step clock, the running scene and scene changes, input
// delivery, and the services the platform plugs in (renderer, texture loader, font metrics,
// audio, key-value store, platform services, host bridge).
//
// One Director exists at a time (Director::get()). A step (1/60 s) does, in order: deliver the
// input queued since the last step, then (unless the clock is paused) advance actions, engine
// animation, updates, timed callbacks and the scene fade, then destroy the nodes that left the
// tree, then flush the key-value store. Work handed over from other threads
// (performOnMainThread) runs first of all, also while the frame loop is stopped, and the store
// is flushed after it then too. Drawing is separate (drawFrame) and goes on while the
// clock is paused, as does input.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Texture.h"

namespace tc {

class Node;
class Scene;
class Renderer;
class FontMetrics;
class PlatformServices;
class HostBridge;
class AudioBackend;
class AudioEngine;
class KeyValueStore;

class Director {
public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr double kDefaultFadeSeconds = 0.5;

    // What the platform supplies. Every pointer may be null (no drawing, no text sizes, silence,
    // no links, no host); the director does not own them.
    struct Services {
        Renderer* renderer = nullptr;
        TextureLoader* textureLoader = nullptr;
        FontMetrics* fontMetrics = nullptr;
        AudioBackend* audioBackend = nullptr;
        PlatformServices* platform = nullptr;
        HostBridge* host = nullptr;
        // Where the key-value store keeps its file ("" keeps it in memory only).
        std::string storePath;
    };

    Director(Size viewSize, Services services);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The live director; null when none exists.
    static Director* get();

    // ---- view ----
    Size getVisibleSize() const { return viewSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The view's size once the platform has opened it, when that differs from the size asked
    // for (a full screen, a high-DPI display). Only before a scene runs: screens lay out once.
    void setVisibleSize(Size view);
    // View pixels (origin top left) to engine points (origin bottom left).
    Vec2 convertToGL(Vec2 inView) const { return {inView.x, viewSize_.height - inView.y}; }
    bool hasView() const { return hasView_; }
    // Marks that a view exists; the platform opens its window through its own hook.
    void setView(const std::string& title);
    const std::string& viewTitle() const { return viewTitle_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // Requested frame interval; the simulation step stays 1/60 s whatever is asked.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    enum class Projection { TwoD, ThreeD };
    void setProjection(Projection p) { projection_ = p; }
    Projection getProjection() const { return projection_; }

    // ---- scenes ----
    // The first scene, shown at once.
    void runWithScene(Scene* scene);
    // Replaces the running scene behind a fade: out to black, then in, `seconds` in all. The new
    // scene starts running now; the old one keeps running under the fade and is destroyed when
    // it ends. Input is ignored during the fade. Zero seconds changes at once.
    void replaceScene(Scene* scene, double seconds = kDefaultFadeSeconds);
    // The scene being shown or faded in (the new one during a fade).
    Scene* getRunningScene() const { return running_.get(); }
    // The scene being faded out; null when no fade is on.
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    bool isInTransition() const { return outgoing_ != nullptr; }

    // ---- clock ----
    // Freezes actions, callbacks, engine animation and fades; input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The frame loop (the application going to the background stops it: steps do nothing).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the main loop after the current step.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    void step();
    // Steps taken (frame loop running), and their time in seconds (game time).
    uint64_t stepCount() const { return steps_; }
    double gameTime() const { return static_cast<double>(steps_) * kStepSeconds; }

    // ---- drawing ----
    void drawFrame();

    // ---- input (queued; delivered at the start of the next step) ----
    void queueTouches(TouchPhase phase, TouchList touches);
    void queueKey(KeyCode key, bool pressed);
    void queueAcceleration(const Acceleration& a);
    // Runs `fn` on the main thread at the start of the next step. The only Director call that is
    // safe from another thread (the host's native calls may arrive on one).
    void performOnMainThread(std::function<void()> fn);
    void setAccelerometerEnabled(bool on) { accelerometer_ = on; }
    bool isAccelerometerEnabled() const { return accelerometer_; }

    // ---- services ----
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    Scheduler& scheduler() { return scheduler_; }
    TextureCache& textureCache() { return textures_; }
    AudioEngine& audio() { return *audio_; }
    KeyValueStore& store() { return *store_; }
    Renderer* renderer() const { return services_.renderer; }
    FontMetrics* fontMetrics() const { return services_.fontMetrics; }
    PlatformServices* platform() const { return services_.platform; }
    HostBridge* host() const { return services_.host; }
    void setRenderer(Renderer* r) { services_.renderer = r; }
    void setFontMetrics(FontMetrics* m) { services_.fontMetrics = m; }
    void setHost(HostBridge* h) { services_.host = h; }

    // ---- the pool of nodes outside any tree (see Node.h) ----
    void poolAdopt(std::unique_ptr<Node> node);
    template <class T>
    std::unique_ptr<T> takeFromPool(T* node) {
        return std::unique_ptr<T>(static_cast<T*>(takeNodeFromPool(node).release()));
    }
    std::unique_ptr<Node> takeNodeFromPool(Node* node);
    size_t poolSize() const { return pool_.size(); }
    // Destroys every node waiting in the pool (done at the end of each step).
    void drainPool();
    // The fade's progress 0..1, for drawing; 1 when no fade is on.
    double fadeProgress() const;

private:
    struct QueuedInput {
        enum class Kind { Touch, Key, Acceleration } kind = Kind::Touch;
        TouchPhase phase = TouchPhase::Began;
        TouchList touches;
        KeyCode key = KeyCode::Other;
        bool pressed = false;
        Acceleration acceleration;
    };

    void deliverInput();
    void runMainThreadCalls();
    void advanceFade(double dt);
    void finishFade();
    void drawTree(Node* root, uint8_t blackOverlay);

    Size viewSize_;
    Services services_;
    bool hasView_ = false;
    std::string viewTitle_;
    bool displayStats_ = false;
    double animationInterval_ = kStepSeconds;
    Projection projection_ = Projection::TwoD;

    Scheduler scheduler_;
    EventDispatcher dispatcher_;
    TextureCache textures_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<KeyValueStore> store_;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> outgoing_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;

    std::vector<std::unique_ptr<Node>> pool_;
    std::vector<QueuedInput> input_;
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadCalls_, runningCalls_;
    std::vector<QueuedInput> delivering_;
    std::vector<DrawOrderEntry> drawList_, drawDeferred_;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool accelerometer_ = false;
    uint64_t steps_ = 0;
};

}  // namespace tc
