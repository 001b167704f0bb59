// Easing curves; see Ease.h.
#include "engine/actions/Ease.h"

#include <cmath>

namespace tc {

namespace {
// Maps linear progress to curved progress and hands it to a wrapped action. Ease runs on its own
// clock, set to the inner action's length, and calls the inner update() directly, so the inner
// advance() is never used. easeValue() is a pure function; its In and InOut bounce and elastic
// forms are built by mirroring and halving the two Out helpers.
constexpr float kPi = 3.14159265358979323846f;
// Makes BackIn dip to about -0.1 near t = 0.42, and BackOut overshoot 1 by as much.
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness: each branch moves t to its arc's lowest point and adds that
// point's height. Neighbours meet at 1, the floor of the bounce. For t = 0.5 the second arc gives
// 0.015625 + 0.75 = 0.765625.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticOut(float t) {
    // The formula misses 1 slightly at t = 1, so both ends are returned as they are.
    if (t <= 0 || t >= 1) return t;
    // A quarter period of shift makes the sine -1 at t = 0, so the curve starts from 0.
    float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}
}  // namespace

float easeValue(EaseKind kind, float t, float rate) {
    switch (kind) {
        case EaseKind::In:
            return std::pow(t, rate);
        case EaseKind::Out:
            return std::pow(t, 1 / rate);
        case EaseKind::InOut:
            // Doubling t gives each half its own 0..1 run. With rate 2, t = 0.25 gives 0.125 and t
            // = 0.75 gives 0.875.
            t *= 2;
            if (t < 1) return 0.5f * std::pow(t, rate);
            return 1.0f - 0.5f * std::pow(2 - t, rate);
        case EaseKind::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case EaseKind::SineOut:
            return std::sin(t * kPi / 2);
        case EaseKind::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseKind::ExponentialIn:
            // The power alone would start at 2^-10, about 0.001, instead of 0; ExponentialOut has
            // the same gap at 1.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case EaseKind::ExponentialOut:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseKind::ExponentialInOut:
            if (t <= 0 || t >= 1) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case EaseKind::BackIn:
            return t * t * ((kBack + 1) * t - kBack);
        case EaseKind::BackOut:
            t -= 1;
            return t * t * ((kBack + 1) * t + kBack) + 1;
        case EaseKind::BackInOut: {
            float s = kBack * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case EaseKind::BounceIn:
            // Time and value are both flipped, so the small bounces come first: t = 0.5 gives 1 -
            // 0.765625.
            return 1 - bounceOut(1 - t);
        case EaseKind::BounceOut:
            return bounceOut(t);
        case EaseKind::BounceInOut:
            if (t < 0.5f) return 0.5f * (1 - bounceOut(1 - 2 * t));
            return 0.5f * bounceOut(2 * t - 1) + 0.5f;
        case EaseKind::ElasticIn:
            return 1 - elasticOut(1 - t);
        case EaseKind::ElasticOut:
            return elasticOut(t);
        case EaseKind::ElasticInOut:
            if (t < 0.5f) return 0.5f * (1 - elasticOut(1 - 2 * t));
            return 0.5f * elasticOut(2 * t - 1) + 0.5f;
    }
    return t;
}

Ease::Ease(EaseKind kind, std::unique_ptr<ActionInterval> inner, float rate)
    : ActionInterval(inner ? inner->duration() : 0),
      kind_(kind),
      inner_(std::move(inner)),
      rate_(rate) {}

void Ease::start(Node* target) {
    ActionInterval::start(target);
    if (inner_) inner_->start(target);
}

void Ease::update(float t) {
    if (!inner_) return;
    // The curves end exactly at 1; keep the last step exact for the wrapped action.
    inner_->update(t >= 1.0f ? 1.0f : easeValue(kind_, t, rate_));
}

void Ease::stop() {
    ActionInterval::stop();
    // Passed on so that an inner action with its own stop(), such as Animate, can do its closing
    // work.
    if (inner_) inner_->stop();
}

}  // namespace tc
