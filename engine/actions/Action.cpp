// Action timing and combinators; see Action.h.
#include "engine/actions/Action.h"

#include <algorithm>

namespace tc {

// Passes a step's time down a tree of actions and brings the unused part back up. start() binds
// and resets; advance() then gives kRunning or the seconds left over, which Sequence and the two
// repeaters feed to the next run within the same call. They start a child when its turn comes, so
// it reads the node as the earlier ones left it. Every combinator looks at stopped_ after a
// child's advance, since a callback inside may have stopped it.
void Action::start(Node* target) {
    target_ = target;
    stopped_ = false;
}

double ActionInstant::advance(double dt) {
    execute();
    return dt;
}

void ActionInterval::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

double ActionInterval::advance(double dt) {
    elapsed_ += dt;
    // A zero duration passes this test on the first call, so the division below never sees 0.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        update(1.0f);
        // The tolerance can let elapsed_ fall just short of duration_; max keeps the result from
        // going negative, which callers would read as still running. A 0.5 s action at 0.45 given
        // 0.1 returns about 0.05.
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return kRunning;
}

// ---- Sequence ----

Sequence::Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
    // Null steps are dropped here, so the methods below can call every entry unchecked.
    steps_.erase(std::remove(steps_.begin(), steps_.end(), nullptr), steps_.end());
}

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    if (!steps_.empty()) steps_[0]->start(target);
}

double Sequence::advance(double dt) {
    // With steps of 0.3 s and 0.5 s, an advance of 0.4 finishes the first and gives the second 0.1
    // at once. An empty sequence falls through and returns all of dt.
    while (current_ < steps_.size()) {
        double left = steps_[current_]->advance(dt);
        // A step may stop this sequence (a callback that stops the node's actions).
        if (stopped_) return kRunning;
        if (left < 0) return kRunning;
        dt = left;
        if (++current_ < steps_.size()) steps_[current_]->start(target_);
    }
    return dt;
}

void Sequence::stop() {
    Action::stop();
    // Earlier steps have finished and later ones have not started, so only the current one is
    // told.
    if (current_ < steps_.size()) steps_[current_]->stop();
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& s : steps_) {
        double d = s->duration();
        // One endless step makes the whole endless; adding its -1 would spoil the sum.
        if (d < 0) return -1;
        total += d;
    }
    return total;
}

// ---- Spawn ----

Spawn::Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
    parts_.erase(std::remove(parts_.begin(), parts_.end(), nullptr), parts_.end());
    done_.assign(parts_.size(), false);
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (size_t i = 0; i < parts_.size(); ++i) {
        done_[i] = false;
        parts_[i]->start(target);
    }
}

double Spawn::advance(double dt) {
    bool allDone = true;
    double left = dt;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (done_[i]) continue;
        double l = parts_[i]->advance(dt);
        if (stopped_) return kRunning;
        if (l < 0) {
            allDone = false;
        } else {
            done_[i] = true;
            // The smallest remainder belongs to the part that ran longest: with 0.07 and 0.02
            // left, 0.02 is passed on.
            left = std::min(left, l);
        }
    }
    return allDone ? left : kRunning;
}

void Spawn::stop() {
    Action::stop();
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!done_[i]) parts_[i]->stop();
}

double Spawn::duration() const {
    double longest = 0;
    for (const auto& p : parts_) {
        double d = p->duration();
        if (d < 0) return -1;
        longest = std::max(longest, d);
    }
    return longest;
}

// ---- Repeat ----

void Repeat::start(Node* target) {
    Action::start(target);
    count_ = 0;
    if (inner_ && times_ > 0) inner_->start(target);
}

double Repeat::advance(double dt) {
    if (!inner_ || times_ == 0) return dt;
    for (;;) {
        double left = inner_->advance(dt);
        if (stopped_ || left < 0) return kRunning;
        // Counted before the restart, so the last run is not started over.
        if (++count_ >= times_) return left;
        inner_->start(target_);
        dt = left;
    }
}

void Repeat::stop() {
    Action::stop();
    if (inner_) inner_->stop();
}

double Repeat::duration() const {
    if (!inner_) return 0;
    double d = inner_->duration();
    return d < 0 ? -1 : d * times_;
}

// ---- RepeatForever ----

void RepeatForever::start(Node* target) {
    Action::start(target);
    if (inner_) inner_->start(target);
}

double RepeatForever::advance(double dt) {
    // With nothing to run it still never finishes, whereas Repeat hands the time on.
    if (!inner_) return kRunning;
    // An inner action of no length would loop without end inside one step: it runs once a step.
    bool instant = inner_->duration() <= 0;
    // One long step can hold several runs: a 0.2 s action given 0.5 runs twice and goes 0.1 into
    // the third. The cap bounds the work of a single call.
    for (int guard = 0; guard < 1000; ++guard) {
        double left = inner_->advance(dt);
        if (stopped_ || left < 0) return kRunning;
        inner_->start(target_);
        if (instant) return kRunning;
        dt = left;
        if (dt <= kTimeEpsilon) return kRunning;
    }
    return kRunning;
}

void RepeatForever::stop() {
    Action::stop();
    if (inner_) inner_->stop();
}

}  // namespace tc
