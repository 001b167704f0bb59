// The host on a desktop: there are no ads, so banner and ad calls do nothing (a line each with
// verbose logging); store pages open in the user's browser; "closeApp" and "closeApp1" end the
// game, as the device's host closes the application.
#pragma once

#include "engine/platform/HostBridge.h"

namespace tc {

class PlatformServices;

class DesktopHostBridge : public HostBridge {
public:
    // Links open through `platform` (may be null: then they do nothing).
    explicit DesktopHostBridge(PlatformServices* platform) : platform_(platform) {}

    void hideAd() override;
    void showAd() override;
    void loadAdmob() override;
    void isAvailAd() override;
    void showMoreApps(const std::string& link) override;
    void setValueForCheckScreen(const std::string& value) override;
    void loadApp(const std::string& appId, const std::string& unit1, const std::string& unit2,
                 const std::string& unit3, const std::string& partnerId,
                 const std::string& partnerSignature) override;

private:
    PlatformServices* platform_;
};

}  // namespace tc
