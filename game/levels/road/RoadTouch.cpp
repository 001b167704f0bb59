// The road level's touches: a tap starts the next stage on the one machine that is tappable
// now (tried in a fixed order), a drag carries the asphalt bucket to the mixer truck, and
// lifting the finger early sends the bucket hopping back. See MakingRode.h.
#include <iterator>

#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/LevelKit.h"
#include "game/levels/road/MakingRode.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;

namespace {

using Stage = void (MakingRode::*)();
constexpr int kWheelsUnchanged = -1;

// The truck's trips, by the number of truck taps accepted before: the wheel mode set before the
// trip (TrukConcrateFall sets its own) and the stage it runs.
struct TruckTrip {
    int wheelMode;
    Stage stage;
};
constexpr TruckTrip kTruckTrips[] = {
    {3, &MakingRode::SendPutSendRod},
    {2, &MakingRode::SendPutSend},
    {3, &MakingRode::GoToDownSide},
    {3, &MakingRode::SendPutSendRod},
    {2, &MakingRode::SendPutSend1},
    {3, &MakingRode::GoToDownSide},
    {3, &MakingRode::SendPutSendRod},
    {2, &MakingRode::TrukConcrateGo},
    {kWheelsUnchanged, &MakingRode::TrukConcrateFall},
    {3, &MakingRode::SendPutSendRod},
    {2, &MakingRode::TrukConcrateGo1},
    {3, &MakingRode::TrukConcrateFall1},
};

// The roller's moves, by the number of roller taps accepted before.
constexpr Stage kRollerMoves[] = {
    &MakingRode::ComeRollerFistTimeBack,
    &MakingRode::ComeRollerFistTimeBack1,
    &MakingRode::RoallerMove,
};

// Bucket hop when the finger lets go before the drop zone.
constexpr double kHopSeconds = 0.5;
constexpr float kHopHeight = 150;

}  // namespace

Rect MakingRode::dropZone() const {
    return {340 * scaleX, 660 * scaleY, 120 * scaleX, 120 * scaleY};
}

Vec2 MakingRode::touchInWorld() const {
    return worldLayer->convertToNodeSpace(lastTouch);
}

void MakingRode::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (Setting && (Setting->alertOpen() || Setting->offerShown)) return;
    tapMachine();
    Vec2 point = touchInWorld();
    if (bucketArmed && asphaltBucket->getBoundingBox().containsPoint(point)) {
        grabBucket();
        return;
    }
    if (linePainter->getOpacity() == kTappable &&
        linePainter->getBoundingBox().containsPoint(point)) {
        TapSound();
        parkTapHand();
        linePainter->setOpacity(kIdle);
        PaintWork();
    }
}

bool MakingRode::tapMachine() {
    struct Machine {
        SkeletonAnimation* skeleton;
        Stage onTap;
    };
    // The order in which overlapping machines are tried.
    const Machine machines[] = {
        {truck, &MakingRode::tapTruck},
        {excavator, &MakingRode::SendPutInTruck},
        {roller, &MakingRode::tapRoller},
        {mixer, &MakingRode::ConcrateTurkWrok},
    };
    for (const Machine& m : machines) {
        if (m.skeleton->getOpacity() != kTappable) continue;
        Vec2 local = m.skeleton->getParent()->convertToNodeSpace(lastTouch);
        if (!m.skeleton->getBoundingBox().containsPoint(local)) continue;
        TapSound();
        parkTapHand();
        m.skeleton->setOpacity(kIdle);
        (this->*m.onTap)();
        if (m.skeleton == mixer) mixer->setAnimation(1, "concreate_vibrate_ani", true);
        return true;
    }
    return false;
}

void MakingRode::tapTruck() {
    if (truckTaps >= 0 && truckTaps < static_cast<int>(std::size(kTruckTrips))) {
        const TruckTrip& trip = kTruckTrips[truckTaps];
        if (trip.wheelMode != kWheelsUnchanged) truckWheelMode = trip.wheelMode;
        (this->*trip.stage)();
    }
    ++truckTaps;
}

void MakingRode::tapRoller() {
    if (rollerTaps >= 0 && rollerTaps < static_cast<int>(std::size(kRollerMoves))) {
        Stage move = kRollerMoves[rollerTaps];
        (this->*move)();
    }
    ++rollerTaps;
}

// ---- the bucket drag ----

void MakingRode::grabBucket() {
    dragging = true;
    TapSound();
    // The hint now points at the drop zone.
    ArrowMove(dragHand, midAnchored(389, 708), 180, 2);
    asphaltBucket->setPosition(touchInWorld());
}

void MakingRode::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
    if (!dragging || !bucketArmed) return;
    asphaltBucket->setPosition(touchInWorld());
    if (asphaltBucket->getBoundingBox().intersectsRect(dropZone())) {
        dragging = false;
        dropBucket();
    }
}

void MakingRode::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
    if (dragging && bucketArmed) releaseBucketEarly();
}

void MakingRode::releaseBucketEarly() {
    dragging = false;
    TouchOff(0.5f);
    dragHand->setVisible(false);
    asphaltBucket->runAction(chain(JumpTo::create(kHopSeconds, design(201, 503), kHopHeight, 1),
                                   then([this] { showDragHint(); })));
}
