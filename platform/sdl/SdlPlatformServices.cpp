// Links and message boxes on a desktop; see SdlPlatformServices.h.
#include "platform/sdl/SdlPlatformServices.h"

#include "engine/base/Log.h"

namespace tc::sdl {

bool isWebLink(const std::string& link) {
    bool web = link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
    if (!web) return false;
    // Read as unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below
    // 0x20.
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool SdlPlatformServices::openUrl(const std::string& link) {
    if (!isWebLink(link)) {
        logVerbose("refused to open a link that is not a web address: " + link);
        return false;
    }
    logVerbose("opening " + link);
    // True means the system accepted the request, not that a page loaded.
    return SDL_OpenURL(link.c_str()) == 0;
}

void SdlPlatformServices::messageBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_);
}

}  // namespace tc::sdl
