// Services of the operating system the game may ask for: opening a link in the browser or store,
// and a simple message box. Tests use the recording stand-in of platform/headless and never show a
// real box.
#pragma once

#include <string>

namespace tc {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // Asks the system to open the link; false when it could not.
    virtual bool openUrl(const std::string& link) = 0;
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
};

}  // namespace tc
