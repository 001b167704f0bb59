// Actions: timed changes of a node (move, rotate, scale, jump, fade, progress, frames) and the
// combinators that make scripts of them (sequence, spawn, repeat, easing).
//
// Timing is exact. Each step an action is given the step's time; when it finishes inside the
// step it reports the time it did not use, and a sequence hands that left-over time to its next
// step at once. So a chain of ten 0.5 s moves ends on the step where 5.0 s is reached, and an
// instant step (a callback) runs in the same step as the end of the step before it.
//
// Actions belong to the node they run on (Node::runAction) and never outlive it. An action
// started during the engine's action phase (from a callback) gets its first time on the next
// step, so it does not run ahead of the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tc {

class Node;
class Action;
using ActionPtr = std::unique_ptr<Action>;

class Action {
public:
    static constexpr double kRunning = -1.0;
    // Tolerance when comparing accumulated time with a duration.
    static constexpr double kTimeEpsilon = 1e-9;

    virtual ~Action() = default;

    // Binds to the target and resets to the beginning (reads the target's state now).
    virtual void start(Node* target);
    // Advances by dt seconds. Returns kRunning while going on, or the unused part of dt (>= 0)
    // when the action finished in this call.
    virtual double advance(double dt) = 0;
    // Stops for good; the action will not be advanced again.
    virtual void stop() { stopped_ = true; }
    // Total length in seconds (0 for instant actions, -1 for endless ones).
    virtual double duration() const { return 0; }

    bool isStopped() const { return stopped_; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // The engine's step bookkeeping (see the file header).
    uint64_t armedStep = 0;

protected:
    Node* target_ = nullptr;
    bool stopped_ = false;
    int tag_ = -1;
};

// An action that happens at once: it does its work in its first advance and passes all of the
// step's time on.
class ActionInstant : public Action {
public:
    double advance(double dt) override;

protected:
    virtual void execute() = 0;
};

// An action over a duration: update(t) is called with t from 0 to 1.
class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}
    void start(Node* target) override;
    double advance(double dt) override;
    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }
    // Sets the state at fraction t (0..1; easing may go outside).
    virtual void update(float t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
};

// ---- combinators ----

class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps);
    template <class... A>
    static std::unique_ptr<Sequence> create(A&&... steps) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(steps)), ...);
        return std::make_unique<Sequence>(std::move(list));
    }
    static std::unique_ptr<Sequence> createWithList(std::vector<ActionPtr> steps) {
        return std::make_unique<Sequence>(std::move(steps));
    }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    double duration() const override;

private:
    std::vector<ActionPtr> steps_;
    size_t current_ = 0;
};

// Runs its actions together; finished when the longest is.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts);
    template <class... A>
    static std::unique_ptr<Spawn> create(A&&... parts) {
        std::vector<ActionPtr> list;
        (list.push_back(std::forward<A>(parts)), ...);
        return std::make_unique<Spawn>(std::move(list));
    }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    double duration() const override;

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> done_;
};

// Runs its action `times` times in a row.
class Repeat : public Action {
public:
    Repeat(ActionPtr inner, unsigned times) : inner_(std::move(inner)), times_(times) {}
    static std::unique_ptr<Repeat> create(ActionPtr inner, unsigned times) {
        return std::make_unique<Repeat>(std::move(inner), times);
    }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    double duration() const override;

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
};

// Runs its action again and again until stopped.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
    static std::unique_ptr<RepeatForever> create(ActionPtr inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    double duration() const override { return -1; }

private:
    ActionPtr inner_;
};

}  // namespace tc
