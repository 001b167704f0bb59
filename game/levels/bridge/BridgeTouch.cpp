// The bridge level's touches: a touch that begins goes to the first thing, in a fixed order, that
// lies under it, is tappable and has the hint on it; that starts the thing's stage or picks up
// the angle piece. While the piece is dragged it snaps into place as soon as it overlaps its
// outline; let go elsewhere, it goes back and the hint returns. The second angle placed ends the
// level with the mini-game offer two seconds later. See bridge.h.
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/levels/bridge/bridge.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;

namespace {

constexpr int kNonePlaced = 0, kUpperPlaced = 1, kBothPlaced = 111;
// The angle piece waits here, and comes back here when let go.
constexpr float kPieceX = 666, kPieceY = 654, kPieceAboveY = 1654;
// The hint stands this far (design units) below the waiting piece.
constexpr float kHintBelowPiece = 50;
constexpr float kBackSeconds = 0.5f, kDropGateSeconds = 1.5f, kEntrySeconds = 1.5f;
constexpr double kOfferDelaySeconds = 2;

}  // namespace

Vec2 bridge::touchInWorld() const {
    return worldLayer->convertToNodeSpace(lastTouch);
}

void bridge::hintBelowAnglePiece() {
    TapHintFun(true, anglePiece->getPosition() - Vec2(0, kHintBelowPiece * scaleY));
}

// ---- touch began ----

void bridge::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (Setting && (Setting->alertOpen() || Setting->offerShown)) return;
    tapCandidate();
}

bool bridge::tapCandidate() {
    using Accept = void (bridge::*)();
    struct Candidate {
        Node* node;
        Accept accept;
    };
    // The order in which things under the finger are tried.
    const Candidate candidates[] = {
        {crane, &bridge::acceptCrane},         {truck, &bridge::acceptTruck},
        {mixer, &bridge::acceptMixer},         {roller, &bridge::acceptRoller},
        {linePainter, &bridge::acceptPainter}, {anglePiece, &bridge::pickUpAnglePiece},
    };
    for (const Candidate& c : candidates) {
        Vec2 local = c.node->getParent()->convertToNodeSpace(lastTouch);
        if (!c.node->getBoundingBox().containsPoint(local)) continue;
        if (c.node->getOpacity() != kTappable) continue;
        // Only while the hint is shown: the painter and the angle piece are at 255 already while
        // they move into view, and must not start their step before they have arrived.
        if (!handShowing(tapHand)) continue;
        (this->*c.accept)();
        return true;
    }
    return false;
}

void bridge::acceptCrane() {
    TapSound();
    dismissHint();
    crane->setOpacity(kIdle);
    tapCrane();
}

void bridge::acceptTruck() {
    dismissHint();
    TapSound();
    tapTruck();
}

void bridge::acceptMixer() {
    mixer->setOpacity(kIdle);
    ConcrateFill();
    dismissHint();
    TapSound();
}

void bridge::acceptRoller() {
    roller->setOpacity(kIdle);
    dismissHint();
    TapSound();
    tapRoller();
}

// The painter makes its own sound.
void bridge::acceptPainter() {
    dismissHint();
    tapPainter();
}

// ---- the angle piece ----

// The piece is put under the finger (in the world's coordinates, so it does not show 130
// units to the left of it) and the outline it belongs on appears.
void bridge::pickUpAnglePiece() {
    anglePiece->setPosition(touchInWorld());
    dragging = true;
    dismissHint();
    if (anglesPlaced == kNonePlaced) angleTargetUpper->setVisible(true);
    if (anglesPlaced == kUpperPlaced) angleTargetLower->setVisible(true);
}

void bridge::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
    if (!dragging) return;
    anglePiece->setPosition(touchInWorld());
    Rect piece = anglePiece->getBoundingBox();
    if (anglesPlaced == kNonePlaced && piece.intersectsRect(angleTargetUpper->getBoundingBox()))
        firstDrop();
    else if (anglesPlaced == kUpperPlaced &&
             piece.intersectsRect(angleTargetLower->getBoundingBox()))
        secondDrop();
}

// The upper angle is in place; a new piece comes down for the lower one.
void bridge::firstDrop() {
    angleTargetUpper->setOpacity(255);
    angleTargetUpper->setVisible(true);
    dragging = false;
    anglesPlaced = kUpperPlaced;
    TouchOff(kDropGateSeconds);
    DelayParticle(1, worldLayer, anglePiece->getPosition());
    anglePiece->setVisible(false);
    anglePiece->runAction(chain(Place::create(design(kPieceX, kPieceAboveY)), show(),
                                moveTo(kEntrySeconds, design(kPieceX, kPieceY)),
                                then([this] { TapHintFun(true, anglePiece->getPosition()); })));
}

// Both angles are in place: the bridge is finished.
void bridge::secondDrop() {
    angleTargetLower->setOpacity(255);
    dragging = false;
    anglesPlaced = kBothPlaced;
    angleTargetLower->setVisible(true);
    TouchOff(kDropGateSeconds);
    anglePiece->setVisible(false);
    DelayParticle(1, worldLayer, anglePiece->getPosition());
    runAction(chain(delay(kOfferDelaySeconds), then([] {
                        if (Setting) Setting->HaveUPlayMiniGame();
                    })));
}

// ---- touch ended ----

void bridge::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
    if (dragging) releaseAnglePiece();
}

void bridge::releaseAnglePiece() {
    dragging = false;
    if (anglesPlaced == kNonePlaced) angleTargetUpper->setVisible(false);
    if (anglesPlaced == kUpperPlaced) angleTargetLower->setVisible(false);
    TouchOff(kBackSeconds);
    anglePiece->runAction(chain(moveTo(kBackSeconds, design(kPieceX, kPieceY)),
                                then([this] { hintBelowAnglePiece(); })));
}
