// The engine clock's work list: the nodes that have actions, per-step updates, timed callbacks
// or engine animation. Each step it advances, in this order, every running node's actions,
// engine animation and update(), then its timed callbacks. Nodes join the list when they first
// need it and leave it when they are destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tc {

class Node;

class Scheduler {
public:
    enum class Phase { Idle, Actions, Updates, Timers };

    void add(Node* node);
    void remove(Node* node);
    // One step of dt seconds (the director's fixed step); `step` is the step's number.
    void run(double dt, uint64_t step);
    Phase phase() const { return phase_; }
    size_t size() const { return nodes_.size(); }

private:
    void compact();

    std::vector<Node*> nodes_;
    bool holes_ = false;
    Phase phase_ = Phase::Idle;
};

}  // namespace tc
