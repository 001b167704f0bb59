// The members every screen class carries: one multi-touch listener that is the screen's touch
// gate, the latest touch point, and the operations that switch the gate, show the hint hand,
// throw a success sparkle and notice that a popup has closed. Screens derive from GameScreen
// and override the three touch handlers.
//
// Making a screen is the same for all of them: make<Screen>() adopts a new instance into the
// engine's pool, opens its touch gate and calls its init(); sceneOf<Screen>() wraps it in a new
// scene (what every createScene() returns). A screen declares `friend class GameScreen;` so that
// its constructor and init() can stay protected.
#pragma once

#include <memory>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Layer.h"

namespace tc {
class Sprite;
}
class SettingPanel;

class GameScreen : public tc::Layer {
public:
    // A new scene holding the screen (what every createScene() returns).
    static tc::Scene* wrapInScene(GameScreen* screen);

    template <class Screen>
    static Screen* make() {
        Screen* screen = adopt(std::unique_ptr<Screen>(new Screen()));
        screen->initTouchGate();
        screen->init();
        return screen;
    }
    template <class Screen>
    static tc::Scene* sceneOf() {
        return wrapInScene(make<Screen>());
    }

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
    // Creates the gate and registers it for this layer; make() calls it before init().
    void initTouchGate();
    // Levels and mini games: lays the in-level panel over the screen (z 50; the panel names
    // itself in Setting while it is on stage). Mini games also get its pause button.
    SettingPanel* installPanel(bool miniGame);
    // A full-screen picture at the centre of the design space, stretched to the view.
    tc::Sprite* addBackdrop(const char* picture, int z = 0);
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
