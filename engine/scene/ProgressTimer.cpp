// Bar progress timers; see ProgressTimer.h.
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace tc {

// Shows part of one owned sprite as a single quad. The setters for percentage, midpoint and change
// rate only store values; visibleFraction() works out the shown rectangle afresh on each draw, and
// the sprite's quadFor() turns it into corners and texture coordinates. The sprite is not a child,
// so the bar has to hand it opacity and colour itself.
ProgressTimer::ProgressTimer() {
    setAnchorPoint({0.5f, 0.5f});
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* bar = adopt(std::unique_ptr<ProgressTimer>(new ProgressTimer()));
    if (sprite) {
        // Ownership leaves the director's pool here, so the sprite lives with the bar instead of
        // being destroyed at the end of the step.
        bar->sprite_ = Director::get()->takeFromPool(sprite);
        if (bar->sprite_) bar->setContentSize(bar->sprite_->getContentSize());
    }
    return bar;
}

void ProgressTimer::setPercentage(float p) {
    percentage_ = std::clamp(p, 0.0f, 100.0f);
}

void ProgressTimer::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    if (sprite_) sprite_->setOpacity(o);
}

Rect ProgressTimer::visibleFraction() const {
    float alpha = percentage_ / 100.0f;
    // Along each axis the shown part is (1 - rate) + alpha * rate of the whole, centred on the
    // midpoint and pushed back inside the picture where it would stick out.
    float lo[2], hi[2];
    float mid[2] = {std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(midpoint_.y, 0.0f, 1.0f)};
    float rate[2] = {std::clamp(rate_.x, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f)};
    for (int i = 0; i < 2; ++i) {
        // At 25% with midpoint 0 and rate 1, half is 0.125, and the span -0.125..0.125 is shifted
        // below to 0..0.25. With rate 0, half is 0.5 and the axis stays whole.
        float half = ((1 - rate[i]) + alpha * rate[i]) * 0.5f;
        lo[i] = mid[i] - half;
        hi[i] = mid[i] + half;
        if (lo[i] < 0) {
            hi[i] -= lo[i];
            lo[i] = 0;
        }
        if (hi[i] > 1) {
            lo[i] -= hi[i] - 1;
            hi[i] = 1;
        }
        lo[i] = std::max(0.0f, lo[i]);
    }
    return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

void ProgressTimer::draw(Canvas& canvas, const AffineTransform& world) {
    if (!sprite_ || !sprite_->getTexture() || getOpacity() == 0) return;
    Rect f = visibleFraction();
    if (f.size.width <= 0 || f.size.height <= 0) return;
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Vertex v[4];
    // quadFor() reads the colour from the sprite but takes opacity as an argument, so the bar's
    // colour must be copied first.
    sprite_->setColor(getColor());
    sprite_->quadFor(f, world, getOpacity(), v);
    canvas.drawTriangles(sprite_->getTexture().get(), v, 4, kIndices, 6, sprite_->getBlendMode());
}

}  // namespace tc
