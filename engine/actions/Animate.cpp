// Frame animation; see Animate.h.
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace tc {

// Plays a shared list of textures by mapping progress t to a frame number. Animation::create()
// looks up every texture and keeps frames_ and files_ in the same order, so one index serves both.
// Animate takes its length from the list, and ActionInterval's clock drives update(), which
// touches the sprite only when the frame changes.
std::shared_ptr<Animation> Animation::create(const std::vector<std::string>& files,
                                             float delayPerFrame, unsigned loops) {
    auto a = std::make_shared<Animation>();
    a->files_ = files;
    a->delay_ = std::max(0.0f, delayPerFrame);
    a->loops_ = std::max(1u, loops);
    for (const auto& f : files) a->frames_.push_back(Director::get()->textureCache().get(f));
    return a;
}

// The base is built first, so animation is read for the length before it is moved into the member.
// Four frames of 0.1 s played twice last about 0.8 s.
Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->delayPerFrame() * animation->frames().size() *
                                     animation->loops()
                               : 0),
      animation_(std::move(animation)) {}

void Animate::start(Node* target) {
    ActionInterval::start(target);
    // No frame has number -1, so the first update after a start always sets a picture.
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) original_ = s->getTexture();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_ || animation_->frames().empty()) return;
    size_t n = animation_->frames().size();
    size_t total = n * animation_->loops();
    // At t = 1 the product equals total, one past the end, hence the min. With 4 frames and 2
    // loops, t = 0.7 gives 5.6, index 5, frame 1 of the second loop.
    size_t index = std::min(total - 1, static_cast<size_t>(std::floor(t * total)));
    int frame = static_cast<int>(index % n);
    if (frame == shown_) return;
    shown_ = frame;
    const TexturePtr& tex = animation_->frames()[static_cast<size_t>(frame)];
    // A missing frame keeps the name, so the sprite still says which picture it should show.
    if (tex)
        sprite->setTexture(tex);
    else
        sprite->setTexture(animation_->files()[static_cast<size_t>(frame)]);
}

void Animate::stop() {
    // Tested before the base call sets the flag, so a second stop leaves the sprite's picture
    // alone.
    if (!isStopped() && animation_ && animation_->restoreOriginalFrame()) {
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(original_);
    }
    ActionInterval::stop();
}

}  // namespace tc
