// Timed node actions; see IntervalActions.h.
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"

namespace tc {

// Turns progress t into a node's position, angle, scale, opacity, colour or bar percentage. An
// overridden start() runs its base class's first, then reads the node's present state; update()
// works from that start value, not from the last result, so rounding does not pile up over many
// steps. MoveTo, JumpTo and RotateTo only work out a delta and leave update() to their By class,
// while ScaleBy works out an end for ScaleTo.
void MoveBy::start(Node* target) {
    ActionInterval::start(target);
    startPosition_ = previousPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Take in whatever else moved the node since our last step, then apply our own share.
    Vec2 current = target_->getPosition();
    // If our last step left the node at (2.5, 0) and something else put it at (2.5, 3), the start
    // shifts by (0, 3) and the whole remaining path with it.
    startPosition_ += current - previousPosition_;
    Vec2 next = startPosition_ + delta_ * t;
    target_->setPosition(next);
    previousPosition_ = next;
}

void MoveTo::start(Node* target) {
    MoveBy::start(target);
    delta_ = end_ - target->getPosition();
}

void JumpBy::start(Node* target) {
    ActionInterval::start(target);
    startPosition_ = previousPosition_ = target->getPosition();
}

void JumpBy::update(float t) {
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // An eased t above 1 would otherwise begin an extra arc.
    if (t >= 1.0f) frac = 0;
    // The parabola is 0 at both ends of an arc and height_ in its middle: with 2 jumps, t = 0.25
    // gives frac 0.5 and the full height.
    float y = height_ * 4.0f * frac * (1.0f - frac) + delta_.y * t;
    float x = delta_.x * t;
    Vec2 current = target_->getPosition();
    startPosition_ += current - previousPosition_;
    Vec2 next = startPosition_ + Vec2(x, y);
    target_->setPosition(next);
    previousPosition_ = next;
}

void JumpTo::start(Node* target) {
    JumpBy::start(target);
    delta_ = end_ - target->getPosition();
}

void RotateBy::start(Node* target) {
    ActionInterval::start(target);
    startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Sets the angle outright, so a rotation made elsewhere meanwhile is overwritten, not added as
    // with moves.
    target_->setRotation(startAngle_ + delta_ * t);
}

void RotateTo::start(Node* target) {
    RotateBy::start(target);
    // From 350 to 10, the remainder is -340 and becomes +20 below, so the angle set at the end is
    // 370.
    float diff = std::fmod(end_ - startAngle_, 360.0f);
    if (diff > 180.0f) diff -= 360.0f;
    if (diff < -180.0f) diff += 360.0f;
    delta_ = diff;
}

void ScaleTo::start(Node* target) {
    ActionInterval::start(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (t == 1.0f) {  // land exactly on the end scale
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // Needs the start scale just read by ScaleTo::start. Repeating a factor of 2 from scale 1
    // therefore gives 2, then 4.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

void FadeTo::start(Node* target) {
    ActionInterval::start(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float v = static_cast<float>(start_) + (static_cast<float>(end_) - start_) * t;
    // An overshooting ease can push v out of range, and the cast to uint8_t would not hold it.
    v = std::fmin(255.0f, std::fmax(0.0f, v));
    target_->setOpacity(static_cast<uint8_t>(std::lround(v)));
}

void TintTo::start(Node* target) {
    ActionInterval::start(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    auto mix = [t](uint8_t a, uint8_t b) {
        float v = a + (static_cast<float>(b) - a) * t;
        return static_cast<uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, v))));
    };
    target_->setColor({mix(start_.r, end_.r), mix(start_.g, end_.g), mix(start_.b, end_.b)});
}

void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressTimer*>(target_))
        bar->setPercentage(from_ + (to_ - from_) * t);
}

void ProgressTo::start(Node* target) {
    ProgressFromTo::start(target);
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) from_ = bar->getPercentage();
}

}  // namespace tc
