// Easing: wraps a timed action and reshapes its progress (t from 0 to 1) with a curve.
#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace tc {

// Names the curves and wraps a timed action so that its progress follows one of them. Ease is
// itself an ActionInterval, so it fits wherever a timed action does, including inside another
// Ease. The EaseOf aliases only fix the kind at compile time; what they create is a plain Ease.
enum class EaseKind {
    In,  // t^rate
    // t^(1/rate), the inverse of In: with rate 2, t = 0.25 gives 0.5.
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    // The Back and Elastic kinds leave 0..1 on the way, so a wrapped update() must cope with such
    // values.
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// The curve itself; `rate` is used by In/Out/InOut (power) and the elastic kinds (period).
float easeValue(EaseKind kind, float t, float rate = 2.0f);

class Ease : public ActionInterval {
public:
    // A null inner gives a zero length, so the ease finishes on its first advance and changes
    // nothing.
    Ease(EaseKind kind, std::unique_ptr<ActionInterval> inner, float rate);
    static std::unique_ptr<Ease> create(EaseKind kind, std::unique_ptr<ActionInterval> inner,
                                        float rate = 2.0f) {
        return std::make_unique<Ease>(kind, std::move(inner), rate);
    }
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    EaseKind kind_;
    // Owned here and driven only through start, update and stop; its own elapsed time stays at 0.
    std::unique_ptr<ActionInterval> inner_;
    // Read by In, Out and InOut; the other curves ignore it.
    float rate_;
};

// Named shortcuts, read like the script: EaseBackInOut::create(MoveBy::create(1, d)).
template <EaseKind K>
struct EaseOf {
    static std::unique_ptr<Ease> create(std::unique_ptr<ActionInterval> inner, float rate = 2.0f) {
        return std::make_unique<Ease>(K, std::move(inner), rate);
    }
};
using EaseIn = EaseOf<EaseKind::In>;
using EaseOut = EaseOf<EaseKind::Out>;
using EaseInOut = EaseOf<EaseKind::InOut>;
using EaseSineIn = EaseOf<EaseKind::SineIn>;
using EaseSineOut = EaseOf<EaseKind::SineOut>;
using EaseSineInOut = EaseOf<EaseKind::SineInOut>;
using EaseExponentialIn = EaseOf<EaseKind::ExponentialIn>;
using EaseExponentialOut = EaseOf<EaseKind::ExponentialOut>;
using EaseExponentialInOut = EaseOf<EaseKind::ExponentialInOut>;
using EaseBackIn = EaseOf<EaseKind::BackIn>;
using EaseBackOut = EaseOf<EaseKind::BackOut>;
using EaseBackInOut = EaseOf<EaseKind::BackInOut>;
using EaseBounceIn = EaseOf<EaseKind::BounceIn>;
using EaseBounceOut = EaseOf<EaseKind::BounceOut>;
using EaseBounceInOut = EaseOf<EaseKind::BounceInOut>;
using EaseElasticIn = EaseOf<EaseKind::ElasticIn>;
using EaseElasticOut = EaseOf<EaseKind::ElasticOut>;
using EaseElasticInOut = EaseOf<EaseKind::ElasticInOut>;

}  // namespace tc
