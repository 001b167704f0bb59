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
    float dx = std::max({box.minX() - p.x, 0.0f, p.x - box.maxX()});
    float dy = std::max({box.minY() - p.y, 0.0f, p.y - box.maxY()});
    return std::max(dx, dy);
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
        dragAnglePiece();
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
    drag_ = {};
    drag_.on = true;
    drag_.from = drag_.to = piece->centre();
    drag_.steps = kDragSteps;
    finger_.down(piece->centre());
}

// Once the piece is held its outline shows; the finger carries the piece there and lets go when
// it has snapped (the outline turns solid) or at the end of the way.
void Autoplayer::dragAnglePiece() {
    const Thing* target = outline(sight_);
    if (drag_.step > 0 && !target) {
        finger_.up();
        drag_ = {};
        return;
    }
    if (drag_.step == 0 && target) drag_.to = target->centre();
    if (++drag_.step > drag_.steps) {
        finger_.up();
        drag_ = {};
        wait(kRetrySeconds);
        return;
    }
    float f = static_cast<float>(drag_.step) / static_cast<float>(drag_.steps);
    finger_.move(drag_.from + (drag_.to - drag_.from) * f);
}

// A hint that went away was answered: that is progress.
void Autoplayer::noticeHint(bool shown) {
    if (hintWasShown_ && !shown) {
        ++hints_;
        progress();
        if (options_.verbose)
            milestone("hint " + std::to_string(hints_) + " answered" +
                      (hintTries_ > 1 ? " after " + std::to_string(hintTries_) + " touches" : ""));
        hintTries_ = 0;
    }
    hintWasShown_ = shown;
}

}  // namespace tc::autoplay
