// Turns SDL events into the game's input: the mouse and touch screens are touches (every finger
// keeps its own small id), Escape, Backspace and the Android back key are the Back key, the
// arrow keys and a real accelerometer tilt, focus lost and gained are background and
// foreground, and closing the window quits. Where the input goes is an InputSink, so that the
// executable can record it on its way to the director.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchTracker.h"
#include "engine/platform/Backend.h"

namespace tc::sdl {

class SdlInput {
public:
    // The tilt the arrow keys give, in g.
    static constexpr double kArrowTilt = 0.4;

    // `viewSize` in pixels: finger positions (0..1) are scaled to it.
    SdlInput(int viewWidth, int viewHeight);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Where the input goes from now on.
    void setSink(InputSink& sink) { sink_ = &sink; }
    void handle(const SDL_Event& event);
    // Call after the events of one poll: finger moves of that poll go out as one event.
    void endOfPoll();
    // Call once per fixed step: while an arrow key is held, one tilt sample per step.
    void step(double gameTime);
    // Whether the window is hidden or minimised (the loop then sleeps instead of drawing).
    bool isHidden() const { return hidden_; }

private:
    int fingerId(SDL_FingerID finger, bool allocate);
    void releaseFinger(SDL_FingerID finger);
    void send(TouchPhase phase, TouchList list);
    void onKey(const SDL_KeyboardEvent& e);
    void onWindow(const SDL_WindowEvent& e);

    InputSink* sink_;
    float width_, height_;
    TouchTracker tracker_;
    bool mouseDown_ = false;
    bool hidden_ = false;
    bool focused_ = true;
    // Fingers: SDL's id and the small id the game sees.
    std::vector<std::pair<SDL_FingerID, int>> fingers_;
    TouchList pendingMoves_;
    int arrowX_ = 0, arrowY_ = 0;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool tiltHeld_ = false;
    SDL_Sensor* accelerometer_ = nullptr;
};

}  // namespace tc::sdl
