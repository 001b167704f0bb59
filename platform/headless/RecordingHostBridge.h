// The host stand-in of tests, scripts and headless runs.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/HostBridge.h"

namespace tc {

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
