// Which animation each track of a skeleton plays, and when the queued ones take over (no
// mixing between animations). A track has a current entry and a queue:
//  - set() replaces the current entry at once and clears the queue;
//  - add() queues an entry after the last one. A positive delay starts it that many seconds
//    after the previous entry started; a delay of 0 or less counts from the previous entry's
//    completion (its duration, or for a looping one the end of the loop running when add() is
//    called). Time left over at a switch carries into the new entry. On an empty track the
//    entry becomes current at once and a positive delay postpones its start.
// A looping entry repeats; a one-shot one holds its last pose when it ends. Tracks apply in
// index order, so a higher track overrides what it keys.
#pragma once

#include <deque>
#include <vector>

#include "engine/skeleton/Skeleton.h"

namespace tc::skel {

class AnimationTracks {
public:
    static constexpr int kMaxTracks = 16;

    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        // For the current entry: seconds until it starts. For a queued entry: the previous
        // entry's track time at which it takes over.
        float delay = 0;
        float trackTime = 0;  // seconds since the entry started
    };

    // A null animation or a track outside 0..kMaxTracks-1 does nothing.
    void set(int track, const Animation* animation, bool loop);
    void add(int track, const Animation* animation, bool loop, float delay);
    void clear(int track);
    void clearAll();

    // Advances every track by `dt` seconds (times the time scale).
    void update(float dt);
    // Poses the skeleton from the setup pose with every track that is playing.
    void apply(Skeleton& skeleton) const;

    // The entry playing on a track; null when the track is empty.
    const Entry* current(int track) const;
    // The entry's animation time: within the loop, or clamped to the duration.
    static float animationTime(const Entry& entry);
    size_t queued(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void setTimeScale(float s) { timeScale_ = s; }
    float timeScale() const { return timeScale_; }

private:
    struct Track {
        bool playing = false;
        Entry current;
        std::deque<Entry> queue;
    };
    Track* track(int index, bool create);

    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace tc::skel
