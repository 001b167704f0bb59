// The members every screen class carries: one multi-touch listener that is the screen's touch
// gate, the latest touch point, and the operations that switch the gate, show the hint hand,
// throw a success sparkle and notice that a popup has closed. Screens derive from GameScreen
// and override the three touch handlers.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"

namespace tc {
class Sprite;
}

class GameScreen : public tc::Layer {
public:
    // A new scene holding the screen (what every createScene() returns).
    static tc::Scene* wrapInScene(GameScreen* screen);

    // The gate: while it is off the screen's touch handlers receive nothing, not even the moves
    // and end of a touch begun earlier.
    tc::EventListenerTouchAllAtOnce* touchListener = nullptr;
    // The latest touch point in the layer's world coordinates (pixels).
    tc::Vec2 lastTouch;

    void TouchStatus(bool on);
    // Gate off now and on again after `duration` seconds (overlapping calls each switch it on
    // when their own wait ends).
    void TouchOff(float duration);
    // Shows the hint hand at `position` (pixels) with a rotation; type 2 bobs it for ever.
    void ArrowMove(tc::Sprite* hand, tc::Vec2 position, int rotation, int type);
    // Type 1: the success sparkle "starSuccess.plist" at `position` in `parent`, drawn above
    // everything, with its sound and a praise voice.
    void DelayParticle(int type, tc::Node* parent, tc::Vec2 position);
    // Per frame: when a popup has just closed (RingIndex 20), take touches again.
    void checkSchedule(float dt);

protected:
    GameScreen() = default;
    // Creates the gate and registers it for this layer; screens call it while being built.
    void initTouchGate();
    // Schedules checkSchedule for every frame.
    void scheduleCheck();
    // What a screen does besides opening the gate when a popup closes.
    virtual void onPopupClosed() {}

    virtual void onTouchesBegan(const tc::TouchList&) {}
    virtual void onTouchesMoved(const tc::TouchList&) {}
    virtual void onTouchesEnded(const tc::TouchList&) {}
    // Stores the first touch of an event in lastTouch and returns it.
    tc::Vec2 storeTouch(const tc::TouchList& touches);
};
