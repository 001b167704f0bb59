// The one seam between a program and its platform. A backend gives the services a director
// runs on, opens the view the application asks for, gathers input and hands it to an
// InputSink, and shows or captures frames. There are two factories: the SDL one
// (platform/sdl: a window, an offscreen picture or no view at all) and the headless one
// (platform/headless: no view, recording stand-ins, the fixed clock's tests). Every program
// (the game, the test kit, the benchmarks, the tests) opens its backend through them.
#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace tc {

// Where a backend delivers the input it gathers.
class InputSink {
public:
    virtual ~InputSink() = default;
    // Touch locations in view pixels, origin top left (start and previous points filled in).
    virtual void touches(TouchPhase phase, const TouchList& touches) = 0;
    virtual void key(KeyCode key, bool pressed) = 0;
    virtual void acceleration(const Acceleration& a) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    virtual void quit() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // The services a director runs on (the store path is the caller's to add).
    virtual Director::Services services() = 0;
    // Called once the director exists: recordings take its game time as their clock.
    virtual void attach(Director& director) = 0;
    // Opens the view with the application's surface request and gives the director its
    // renderer; false with error() when it cannot. A backend without a view does nothing.
    virtual bool openView(Director& director, const SurfaceAttributes& surface) = 0;
    // Whether a person sees a window (the program then runs the real-time loop).
    virtual bool hasWindow() const = 0;
    // The size in pixels of the window's drawing surface once openView() has opened it: the
    // display's own resolution in full screen, more pixels than the window has points on a
    // high-DPI display. Zero without a window.
    virtual Size drawableSize() const { return {}; }
    virtual void setTitle(const std::string& title) = 0;

    // Hands the input gathered since the last call to `sink`.
    virtual void pumpInput(InputSink& sink) = 0;
    // Sleeps until input arrives or `maxSeconds` pass (the idle loop of a game in the
    // background); the input stays queued for pumpInput.
    virtual void waitForInput(double maxSeconds) = 0;
    // Once per fixed step: input that comes every step while held (tilt from arrow keys).
    virtual void stepInput(InputSink& sink, double gameTime) = 0;
    // Whether the window is hidden or minimised (nothing needs drawing then).
    virtual bool isHidden() const = 0;

    // Draws the director's frame and shows it.
    virtual void present(Director& director) = 0;
    // Whether capture() can draw pictures.
    virtual bool canCapture() const = 0;
    // Draws the director's frame into a PNG file; false when it cannot.
    virtual bool capture(Director& director, const std::string& path) = 0;

    // Where the game keeps its data for this user ("" when the platform has no such place).
    virtual std::string userDataDir() = 0;

    const std::string& error() const { return error_; }

    // A director on this backend's services, attached; `storePath` "" keeps the store in
    // memory only.
    std::unique_ptr<Director> makeDirector(Size view, std::string storePath = {}) {
        Director::Services s = services();
        s.storePath = std::move(storePath);
        auto director = std::make_unique<Director>(view, s);
        attach(*director);
        return director;
    }

protected:
    std::string error_;
};

}  // namespace tc
