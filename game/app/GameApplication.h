// The game's application object: the launch sequence (first-run defaults, scale factors, the
// first scene) and what happens when the game goes to the background and comes back.
#pragma once

#include <memory>

#include "engine/scene/Application.h"

class GameApplication : public tc::Application {
public:
    GameApplication() = default;
    // Shuts the audio engine down.
    ~GameApplication() override;

    void initSurfaceAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The entry hook the host calls once when it loads the library: logs a line and makes a new
// GameApplication (a second call replaces and destroys the first).
void tinycrewEntryHook();
// The application the entry hook made (null before it ran).
GameApplication* gameApplication();
// Destroys it (the end of the process).
void releaseGameApplication();
// Hands the application over to a caller that drives and owns it (the desktop executable).
std::unique_ptr<GameApplication> takeGameApplication();
