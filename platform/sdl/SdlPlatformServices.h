// The operating system's services in a desktop window: links open in the user's browser
// through SDL_OpenURL, message boxes are SDL's simple message box on the game's window.
#pragma once

#include <SDL.h>

#include "engine/platform/PlatformServices.h"

namespace tc::sdl {

class SdlPlatformServices : public PlatformServices {
public:
    explicit SdlPlatformServices(SDL_Window* window) : window_(window) {}
    // The window message boxes belong to (null: none).
    void setWindow(SDL_Window* window) { window_ = window; }
    // Only web links (http, https) are handed to the system; anything else is refused, so a
    // link can never start a local program or open a local file.
    bool openUrl(const std::string& link) override;
    void messageBox(const std::string& title, const std::string& message) override;

private:
    SDL_Window* window_;
};

// True for a link that may be opened in a browser: http:// or https:// and no control
// characters.
bool isWebLink(const std::string& link);

}  // namespace tc::sdl
