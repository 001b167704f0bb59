// The engine clock's work list; see Scheduler.h.
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace tc {

// Keeps a flat list of node pointers it does not own and walks it phase by phase in run(). Each
// listed node stores its own slot index, so remove() needs no search. During a run a removed node
// only leaves a null slot, and compact() closes the gaps afterwards.
void Scheduler::add(Node* node) {
    if (node->inActiveList_) return;
    node->inActiveList_ = true;
    node->activeIndex_ = nodes_.size();
    nodes_.push_back(node);
}

void Scheduler::remove(Node* node) {
    if (!node->inActiveList_) return;
    node->inActiveList_ = false;
    nodes_[node->activeIndex_] = nullptr;
    holes_ = true;
    // Closing the gap during a run would shift later nodes under the loop index, and one would
    // miss its turn.
    if (phase_ == Phase::Idle) compact();
}

void Scheduler::compact() {
    if (!holes_) return;
    holes_ = false;
    size_t out = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (!nodes_[i]) continue;
        // [A, null, C] becomes [A, C] and C's index drops from 2 to 1; with a stale index remove()
        // would clear the wrong slot.
        nodes_[i]->activeIndex_ = out;
        nodes_[out++] = nodes_[i];
    }
    nodes_.resize(out);
}

void Scheduler::run(double dt, uint64_t step) {
    compact();
    // Nodes that join during a phase are looked at from the next step on.
    const size_t count = nodes_.size();
    phase_ = Phase::Actions;
    for (size_t i = 0; i < count; ++i) {
        Node* n = nodes_[i];
        if (n && n->running_) n->stepActions(dt, step);
    }
    phase_ = Phase::Updates;
    for (size_t i = 0; i < count; ++i) {
        Node* n = nodes_[i];
        if (n && n->running_ && n->wantsEngineStep_) n->engineStep(static_cast<float>(dt));
    }
    // A separate pass, so engine animation has advanced on all listed running nodes before the
    // first update() sees it.
    for (size_t i = 0; i < count; ++i) {
        Node* n = nodes_[i];
        if (n && n->running_ && n->updateScheduled_) n->update(static_cast<float>(dt));
    }
    phase_ = Phase::Timers;
    for (size_t i = 0; i < count; ++i) {
        Node* n = nodes_[i];
        if (n && n->running_) n->stepTimers(dt, step);
    }
    phase_ = Phase::Idle;
    compact();
}

}  // namespace tc
