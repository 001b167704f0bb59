// The game behind the seam: the executable calls the game's entry hook, as the device's host
// does when it loads the library, and then drives the application it made.
#include "app/GameEntry.h"

#include "game/app/GameApplication.h"

std::unique_ptr<tc::Application> createGameApplication() {
    tinycrewEntryHook();
    return takeGameApplication();
}
