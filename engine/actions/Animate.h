// Frame animation: a list of pictures shown one after another on a sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Texture.h"

namespace tc {

// The frames (pictures loaded when the animation is made, so playing never loads), the time
// each one shows, and how many times the whole list plays.
class Animation {
public:
    static std::shared_ptr<Animation> create(const std::vector<std::string>& files,
                                             float delayPerFrame, unsigned loops = 1);
    const std::vector<TexturePtr>& frames() const { return frames_; }
    const std::vector<std::string>& files() const { return files_; }
    float delayPerFrame() const { return delay_; }
    unsigned loops() const { return loops_; }
    // Restore the sprite's own picture when the animation ends.
    void setRestoreOriginalFrame(bool on) { restore_ = on; }
    bool restoreOriginalFrame() const { return restore_; }

private:
    std::vector<std::string> files_;
    std::vector<TexturePtr> frames_;
    float delay_ = 0.1f;
    unsigned loops_ = 1;
    bool restore_ = false;
};

class Animate : public ActionInterval {
public:
    explicit Animate(std::shared_ptr<Animation> animation);
    static std::unique_ptr<Animate> create(std::shared_ptr<Animation> animation) {
        return std::make_unique<Animate>(std::move(animation));
    }
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::shared_ptr<Animation> animation_;
    TexturePtr original_;
    int shown_ = -1;
};

}  // namespace tc
