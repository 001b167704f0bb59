// The game's calls into its host application (advertising, store pages, closing the app). Each
// is fire-and-forget through the engine's host bridge; with no host they do nothing.
#pragma once

#include <string>

class AdmobHelper {
public:
    static void hideAd();
    static void showAd();
    static void loadAdmob();
    // The host answers later through the AvailAd / NotAvailAd natives.
    static void isAvailAd();
    static void showMoreApps(const std::string& link);
    // "closeApp" or "closeApp1" ask the host to end the application.
    static void setValueForCheckScreen(const std::string& value);
    static void loadApp(const std::string& appId, const std::string& unit1,
                        const std::string& unit2, const std::string& unit3,
                        const std::string& partnerId, const std::string& partnerSignature);
};
