// Live input on its way to the director: touches, keys and tilt go into its queue (tilt stamped
// with the game time it arrives at), background and foreground go to the live application,
// and quitting ends the run. Every input source that is not a script ends here (a window's
// events, the autoplayer through a recorder).
#pragma once

#include "engine/platform/Backend.h"

namespace tc {

class DirectorInput : public InputSink {
public:
    explicit DirectorInput(Director& director) : director_(director) {}

    void touches(TouchPhase phase, const TouchList& touches) override;
    void key(KeyCode key, bool pressed) override;
    void acceleration(const Acceleration& a) override;
    void background() override;
    void foreground() override;
    void quit() override;

private:
    Director& director_;
};

}  // namespace tc
