// Services of the operating system the game may ask for: opening a link in the browser or store,
// and a simple message box. Tests use RecordingPlatformServices and never show a real box.
#pragma once

#include <string>
#include <vector>

namespace tc {

class PlatformServices {
public:
    virtual ~PlatformServices() = default;
    // Asks the system to open the link; false when it could not.
    virtual bool openUrl(const std::string& link) = 0;
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
};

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
