// The calls the game makes into the application that hosts it (on a device, the Java activity;
// on a desktop, our own stand-in). Every call is fire-and-forget: the host answers, if at all,
// through the game's native entry points. A call that cannot be delivered does nothing.
#pragma once

#include <string>
#include <vector>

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

// Keeps every call as one line ("showMoreApps <link>") for tests and scripts.
class RecordingHostBridge : public HostBridge {
public:
    void hideAd() override { calls.push_back("hideAd"); }
    void showAd() override { calls.push_back("showAd"); }
    void loadAdmob() override { calls.push_back("loadAdmob"); }
    void isAvailAd() override { calls.push_back("isAvailAd"); }
    void showMoreApps(const std::string& link) override { calls.push_back("showMoreApps " + link); }
    void setValueForCheckScreen(const std::string& value) override {
        calls.push_back("setValueForCheckScreen " + value);
    }
    void loadApp(const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d, const std::string& e, const std::string& f) override {
        calls.push_back("loadApp " + a + " " + b + " " + c + " " + d + " " + e + " " + f);
    }
    std::vector<std::string> calls;
};

}  // namespace tc
