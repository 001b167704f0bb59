// Track timing; see AnimationTracks.h.
#include "engine/skeleton/AnimationTracks.h"

#include <algorithm>
#include <cmath>

namespace tc::skel {

namespace {

// When an entry counts as complete, in its own track time.
float completion(const AnimationTracks::Entry& e) {
    float duration = e.animation->duration;
    // An animation without length is complete wherever its track time stands; leaving here also
    // avoids dividing by zero below.
    if (duration <= 0) return e.trackTime;
    // With duration 2 and trackTime 5, floor(2.5) is 2 and the result is 6. Exactly on a boundary
    // the next loop counts: trackTime 4 also gives 6.
    if (e.loop) return duration * (1 + std::floor(e.trackTime / duration));
    return std::max(duration, e.trackTime);
}

}  // namespace

AnimationTracks::Track* AnimationTracks::track(int index, bool create) {
    if (index < 0 || index >= kMaxTracks) return nullptr;
    if (static_cast<size_t>(index) >= tracks_.size()) {
        if (!create) return nullptr;
        // Growing may move the tracks, so a Track pointer from an earlier call must not be used
        // after this one.
        tracks_.resize(index + 1);
    }
    return &tracks_[index];
}

void AnimationTracks::set(int index, const Animation* animation, bool loop) {
    Track* t = animation ? track(index, true) : nullptr;
    if (!t) return;
    t->queue.clear();
    t->current = {animation, loop, 0, 0};
    t->playing = true;
}

void AnimationTracks::add(int index, const Animation* animation, bool loop, float delay) {
    Track* t = animation ? track(index, true) : nullptr;
    if (!t) return;
    if (!t->playing) {
        t->current = {animation, loop, std::max(delay, 0.0f), 0};
        t->playing = true;
        return;
    }
    const Entry& last = t->queue.empty() ? t->current : t->queue.back();
    // Fixed once, at the time of the call: after a one-shot of duration 2, a delay of -0.5 becomes
    // 1.5, half a second before its end. The clamp stops a large negative delay from going below
    // zero.
    if (delay <= 0) delay = std::max(completion(last) + delay, 0.0f);
    t->queue.push_back({animation, loop, delay, 0});
}

void AnimationTracks::clear(int index) {
    if (Track* t = track(index, false)) *t = Track();
}

void AnimationTracks::clearAll() {
    tracks_.clear();
}

void AnimationTracks::update(float dt) {
    float delta = dt * timeScale_;
    for (Track& t : tracks_) {
        if (!t.playing) continue;
        float d = delta;
        if (t.current.delay > 0) {
            t.current.delay -= d;
            if (t.current.delay > 0) continue;
            // The part of the step left after the wait goes into the entry: 0.1 to wait and a step
            // of 0.25 leave 0.15.
            d = -t.current.delay;
            t.current.delay = 0;
        }
        float time = t.current.trackTime + d;
        // One long step may pass several entries: time 5 against queued delays 2 and 1 leaves the
        // second one current at time 2.
        while (!t.queue.empty() && time >= t.queue.front().delay) {
            time -= t.queue.front().delay;
            t.current = t.queue.front();
            t.current.delay = 0;
            t.queue.pop_front();
        }
        t.current.trackTime = time;
    }
}

float AnimationTracks::animationTime(const Entry& e) {
    float duration = e.animation->duration;
    // A loop wraps to its start at the exact end: with duration 2, trackTime 5 gives 1 and
    // trackTime 4 gives 0.
    if (e.loop) return duration > 0 ? std::fmod(e.trackTime, duration) : 0;
    return std::min(e.trackTime, duration);
}

void AnimationTracks::apply(Skeleton& skeleton) const {
    // Without this reset, values set by an earlier frame would stay on whatever has no key now.
    // Only local values change here; world transforms need updateWorldTransform afterwards.
    skeleton.setToSetupPose();
    for (const Track& t : tracks_) {
        if (!t.playing || t.current.delay > 0) continue;
        applyAnimation(*t.current.animation, animationTime(t.current), skeleton);
    }
}

const AnimationTracks::Entry* AnimationTracks::current(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[index].playing ? &tracks_[index].current : nullptr;
}

size_t AnimationTracks::queued(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return 0;
    return tracks_[index].queue.size();
}

}  // namespace tc::skel
