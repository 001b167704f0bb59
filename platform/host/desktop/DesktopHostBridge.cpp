// The desktop host; see DesktopHostBridge.h.
#include "platform/host/desktop/DesktopHostBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Director.h"

namespace tc {

// Answers the game's host calls on a machine without ad networks: the ad calls end at a verbose
// log line, while a store link goes on to the platform services and a close request goes to the
// current director. The platform pointer is borrowed, not owned.
void DesktopHostBridge::hideAd() {
    logVerbose("host: hideAd (no ads on the desktop)");
}
void DesktopHostBridge::showAd() {
    logVerbose("host: showAd (no ads on the desktop)");
}
void DesktopHostBridge::loadAdmob() {
    logVerbose("host: loadAdmob (no ads on the desktop)");
}
void DesktopHostBridge::isAvailAd() {
    logVerbose("host: isAvailAd (never available here)");
}

void DesktopHostBridge::showMoreApps(const std::string& link) {
    logVerbose("host: showMoreApps " + link);
    if (platform_) platform_->openUrl(link);
}

void DesktopHostBridge::setValueForCheckScreen(const std::string& value) {
    logVerbose("host: setValueForCheckScreen " + value);
    // Only these two exact strings end the game; another value, such as "closeApp2", is logged and
    // otherwise ignored.
    if (value == "closeApp" || value == "closeApp1") {
        if (Director* d = Director::get()) d->end();
    }
}

void DesktopHostBridge::loadApp(const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, const std::string&) {
    // The ids are not logged: they belong to the store listing, not to a desktop log.
    logVerbose("host: loadApp (no ad networks on the desktop)");
}

}  // namespace tc
