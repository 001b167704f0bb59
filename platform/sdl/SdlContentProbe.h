// The content check's probe over SDL: pictures through SDL_image, sounds and music through
// SDL_mixer (opened on the dummy driver unless one is named, so that no sound card is needed),
// fonts through SDL_ttf. No window is opened.
#pragma once

#include <memory>

#include "engine/platform/ContentProbe.h"
#include "platform/sdl/SdlFonts.h"

namespace tc::sdl {

class SdlContentProbe : public ContentProbe {
public:
    SdlContentProbe();
    ~SdlContentProbe() override;
    SdlContentProbe(const SdlContentProbe&) = delete;
    SdlContentProbe& operator=(const SdlContentProbe&) = delete;

    std::optional<std::string> picture(const std::string& path) override;
    std::optional<std::string> pictureBytes(const std::string& bytes) override;
    bool canCheckSounds() override { return mixerOpen_; }
    std::optional<std::string> sound(const std::string& path) override;
    std::optional<std::string> music(const std::string& path) override;
    std::optional<std::string> font(const std::string& file) override;

private:
    bool mixerOpen_ = false;
    FontCache fonts_;
};

}  // namespace tc::sdl
