// The platform stand-in of tests, scripts and headless runs: links and message boxes are kept,
// never shown.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace tc {

class RecordingPlatformServices : public PlatformServices {
public:
    struct Box {
        std::string title;
        std::string message;
    };
    bool openUrl(const std::string& link) override {
        links.push_back(link);
        return true;
    }
    void messageBox(const std::string& title, const std::string& message) override {
        boxes.push_back({title, message});
    }
    std::vector<std::string> links;
    std::vector<Box> boxes;
};

}  // namespace tc
