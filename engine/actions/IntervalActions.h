// Timed actions on a node's transform and look. Moves and jumps stack: two of them running on
// one node each apply only the change since their own last step, so a jump can ride on a fall.
#pragma once

#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace tc {

// Declares the timed actions, each pairing a fixed goal with start values read from the node. The
// constructor stores the goal, start() captures the node's state, and ActionInterval::advance
// calls update() with the progress. Because start() captures afresh, one object can run again
// under Repeat from wherever the node then is. The To and By forms share one update() through
// inheritance, and the create() functions return owning pointers ready for Sequence or Spawn.
class MoveBy : public ActionInterval {
public:
    MoveBy(double duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    static std::unique_ptr<MoveBy> create(double duration, Vec2 delta) {
        return std::make_unique<MoveBy>(duration, delta);
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    // Where the path begins; it shifts during the run when something else moves the node.
    Vec2 startPosition_;
    // The position this action set last; any difference from it at the next update is someone
    // else's movement.
    Vec2 previousPosition_;
};

// Its delta is known only at start(). Outside movement during the run is kept, so the node then
// ends at end_ plus that movement.
class MoveTo : public MoveBy {
public:
    MoveTo(double duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
    static std::unique_ptr<MoveTo> create(double duration, Vec2 end) {
        return std::make_unique<MoveTo>(duration, end);
    }
    void start(Node* target) override;

private:
    Vec2 end_;
};

// Jumps along `delta` with `jumps` arcs of `height` points.
class JumpBy : public ActionInterval {
public:
    // Fewer than one jump counts as one, so there is always an arc.
    JumpBy(double duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    static std::unique_ptr<JumpBy> create(double duration, Vec2 delta, float height, int jumps) {
        return std::make_unique<JumpBy>(duration, delta, height, jumps);
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    // Travel over the whole run, spread evenly over t; the arcs are added on top of its y.
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 startPosition_;
    Vec2 previousPosition_;
};

// Jumps to a fixed point by setting delta_ in start(), so a second run from that point hops on the
// spot.
class JumpTo : public JumpBy {
public:
    JumpTo(double duration, Vec2 end, float height, int jumps)
        : JumpBy(duration, {}, height, jumps), end_(end) {}
    static std::unique_ptr<JumpTo> create(double duration, Vec2 end, float height, int jumps) {
        return std::make_unique<JumpTo>(duration, end, height, jumps);
    }
    void start(Node* target) override;

private:
    Vec2 end_;
};

// Turns by a signed number of degrees with no wrapping, so 720 makes two full turns.
class RotateBy : public ActionInterval {
public:
    RotateBy(double duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    static std::unique_ptr<RotateBy> create(double duration, float degrees) {
        return std::make_unique<RotateBy>(duration, degrees);
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    float delta_;
    float startAngle_ = 0;
};

// Turns to an angle the short way round.
class RotateTo : public RotateBy {
public:
    // The 0 passed as delta is replaced in start(), once the current angle is known.
    RotateTo(double duration, float degrees) : RotateBy(duration, 0), end_(degrees) {}
    static std::unique_ptr<RotateTo> create(double duration, float degrees) {
        return std::make_unique<RotateTo>(duration, degrees);
    }
    void start(Node* target) override;

private:
    float end_;
};

// Goes from the scale found at start() to a fixed one, each axis on its own. It writes the scale
// outright, so two of these on one node do not combine.
class ScaleTo : public ActionInterval {
public:
    ScaleTo(double duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    static std::unique_ptr<ScaleTo> create(double duration, float s) {
        return std::make_unique<ScaleTo>(duration, s, s);
    }
    static std::unique_ptr<ScaleTo> create(double duration, float sx, float sy) {
        return std::make_unique<ScaleTo>(duration, sx, sy);
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    // Final in a plain ScaleTo, but recomputed by ScaleBy at every start.
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale at start by the factors.
class ScaleBy : public ScaleTo {
public:
    // The factors are kept apart in byX_ and byY_ because start() overwrites the end scale it
    // passes to ScaleTo.
    ScaleBy(double duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    static std::unique_ptr<ScaleBy> create(double duration, float s) {
        return std::make_unique<ScaleBy>(duration, s, s);
    }
    static std::unique_ptr<ScaleBy> create(double duration, float sx, float sy) {
        return std::make_unique<ScaleBy>(duration, sx, sy);
    }
    void start(Node* target) override;

private:
    float byX_, byY_;
};

// Changes the node's own opacity (never its children's) to a value; ends exactly on it.
class FadeTo : public ActionInterval {
public:
    FadeTo(double duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
    static std::unique_ptr<FadeTo> create(double duration, uint8_t opacity) {
        return std::make_unique<FadeTo>(duration, opacity);
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    uint8_t end_;
    // Replaced by the node's own opacity in start(), so a fade begins from what is showing.
    uint8_t start_ = 255;
};

// Only a maker of FadeTo, never an object in the chain. It fades from the current opacity, so a
// node already at 255 shows no change; set it to 0 first for a full fade.
struct FadeIn {
    static std::unique_ptr<FadeTo> create(double duration) {
        return std::make_unique<FadeTo>(duration, 255);
    }
};

// Ends at opacity 0 through setOpacity alone; it makes no setVisible or remove call, so follow it
// with Hide or RemoveSelf if that is wanted.
struct FadeOut {
    static std::unique_ptr<FadeTo> create(double duration) {
        return std::make_unique<FadeTo>(duration, 0);
    }
};

// Blends red, green and blue separately from the colour found at start(), rounding each to the
// nearest whole value.
class TintTo : public ActionInterval {
public:
    TintTo(double duration, Color3B color) : ActionInterval(duration), end_(color) {}
    static std::unique_ptr<TintTo> create(double duration, Color3B color) {
        return std::make_unique<TintTo>(duration, color);
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    Color3B end_;
    Color3B start_;
};

// Uses up time and nothing else. The clock in ActionInterval does the work, so in a Sequence the
// time past its end still reaches the next step.
class DelayTime : public ActionInterval {
public:
    explicit DelayTime(double duration) : ActionInterval(duration) {}
    static std::unique_ptr<DelayTime> create(double duration) {
        return std::make_unique<DelayTime>(duration);
    }
    void update(float) override {}
};

// Moves a bar progress timer's percentage from its current value (ProgressTo) or from a given
// one (ProgressFromTo) to the end value. On other nodes it does nothing.
class ProgressFromTo : public ActionInterval {
public:
    ProgressFromTo(double duration, float from, float to)
        : ActionInterval(duration), from_(from), to_(to) {}
    static std::unique_ptr<ProgressFromTo> create(double duration, float from, float to) {
        return std::make_unique<ProgressFromTo>(duration, from, to);
    }
    void update(float t) override;

protected:
    // from_ may be the larger of the two, and the bar then runs down.
    float from_, to_;
};

// Reads the starting percentage at start(), so it carries on from wherever an earlier action left
// the bar.
class ProgressTo : public ProgressFromTo {
public:
    // The 0 is overwritten in start() when the target is a ProgressTimer.
    ProgressTo(double duration, float to) : ProgressFromTo(duration, 0, to) {}
    static std::unique_ptr<ProgressTo> create(double duration, float to) {
        return std::make_unique<ProgressTo>(duration, to);
    }
    void start(Node* target) override;
};

}  // namespace tc
