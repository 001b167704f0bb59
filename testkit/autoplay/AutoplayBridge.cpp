// The autoplayer on the bridge level; see Autoplayer.h. The level shows a hand on the machine
// that takes the next tap; at the end the hand stands on (or just below) the angle piece, which
// a child drags onto the see-through outline that appears when it is picked up.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "testkit/autoplay/Autoplayer.h"

namespace tc::autoplay {

namespace {

constexpr const char* kAnglePicture = "bridge_angle_front.png";
constexpr int kRestSteps = 10;
constexpr double kRetrySeconds = 1.0;
// The angle piece's trip onto its outline.
constexpr int kDragSteps = 30;

float distanceTo(const Rect& box, Vec2 p) {
    Vec2 gap = gapTo(box, p);
    return std::max(gap.x, gap.y);
}

// The angle piece the hand points at: the solid angle picture nearest to the hand, when the hand
// is on it or within the piece's height of it.
const Thing* pieceUnder(const Sight& sight, Vec2 hand) {
    const Thing* best = nullptr;
    for (const Thing& t : sight.things()) {
        if (t.picture != kAnglePicture || t.node->getOpacity() < 255) continue;
        if (distanceTo(t.box, hand) > t.box.size.height) continue;
        if (!best || distanceTo(t.box, hand) < distanceTo(best->box, hand)) best = &t;
    }
    return best;
}

// The see-through outline the picked-up piece belongs on.
const Thing* outline(const Sight& sight) {
    for (const Thing& t : sight.things())
        if (t.picture == kAnglePicture && t.node->getOpacity() < 255) return &t;
    return nullptr;
}

}  // namespace

void Autoplayer::playBridge() {
    if (drag_.on) {
        // Once the piece is held its outline shows; the finger carries the piece there and lets
        // go when it has snapped (the outline turns solid) or at the end of the way.
        dragTowards(outline(sight_), kRetrySeconds);
        return;
    }
    std::vector<const Thing*> hands = sight_.startingWith("Indication_Hand_Anim_");
    noticeHint(!hands.empty());
    if (hands.empty()) return;
    Vec2 at = hands.front()->centre();
    if (!atRest("hand", at, kRestSteps) || !ready()) return;
    const Thing* piece = pieceUnder(sight_, at);
    if (!piece) {
        tap(answerTo(at), kRetrySeconds);
        return;
    }
    startDrag(piece->centre(), piece->centre(), kDragSteps);
}

}  // namespace tc::autoplay
