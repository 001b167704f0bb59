// The autoplayer in the building level; see Autoplayer.h. Whenever the crane waits for a tap, a
// hand shows beside the hook hanging from the crane's jib; a child taps the hook it points at
// (the hook head nearest to the hand), once it has stopped moving.
#include <limits>
#include <string>

#include "testkit/autoplay/Autoplayer.h"

namespace tc::autoplay {

namespace {

constexpr int kHookRestSteps = 10;
constexpr double kHookRetrySeconds = 1.0;

// The hook head nearest to `hand`; null when none is seen.
const Thing* hookBeside(const Sight& sight, Vec2 hand) {
    const Thing* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Thing* hook : sight.startingWith("hook_front.png")) {
        Vec2 d = hook->centre() - hand;
        float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            best = hook;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

void Autoplayer::playBuilding() {
    const Thing* hand = nullptr;
    for (const Thing* t : sight_.startingWith("Indication_Hand_Anim_"))
        if (t->box.size.width > 0) hand = t;
    // The hand going away means the crane took the tap.
    noticeHint(hand != nullptr);
    if (!hand) return;
    const Thing* hook = hookBeside(sight_, hand->centre());
    if (hook && atRest("hook", hook->centre(), kHookRestSteps) && ready()) {
        ++hintTries_;
        tap(hook->centre(), kHookRetrySeconds);
    }
}

}  // namespace tc::autoplay
