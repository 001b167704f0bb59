// The calls the game makes into the application that hosts it (on a device, the Java activity;
// on a desktop, our own stand-in). Every call is fire-and-forget: the host answers, if at all,
// through the game's native entry points. A call that cannot be delivered does nothing.
#pragma once

#include <string>

namespace tc {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void hideAd() = 0;
    virtual void showAd() = 0;
    virtual void loadAdmob() = 0;
    virtual void isAvailAd() = 0;
    virtual void showMoreApps(const std::string& link) = 0;
    virtual void setValueForCheckScreen(const std::string& value) = 0;
    virtual void loadApp(const std::string& appId, const std::string& unit1,
                         const std::string& unit2, const std::string& unit3,
                         const std::string& partnerId, const std::string& partnerSignature) = 0;
};

}  // namespace tc
