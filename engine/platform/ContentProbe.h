// Whether content files load the way the game would load them, for the content check: each
// call gives nothing when the file loads and the reason when it does not. The SDL backend's
// probe decodes pictures, opens sounds and music with the mixer and fonts with the font engine.
#pragma once

#include <optional>
#include <string>

namespace tc {

class ContentProbe {
public:
    virtual ~ContentProbe() = default;
    virtual std::optional<std::string> picture(const std::string& path) = 0;
    // A picture from encoded bytes (a PNG embedded in a particle list).
    virtual std::optional<std::string> pictureBytes(const std::string& bytes) = 0;
    // Whether sounds can be checked at all (a mixer could be opened).
    virtual bool canCheckSounds() = 0;
    virtual std::optional<std::string> sound(const std::string& path) = 0;
    virtual std::optional<std::string> music(const std::string& path) = 0;
    // A font file as the game names it (found through the content folders).
    virtual std::optional<std::string> font(const std::string& file) = 0;
};

}  // namespace tc
