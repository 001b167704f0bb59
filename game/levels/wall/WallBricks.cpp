// Stages 1 and 2 of the wall level: seven bricks carried from the pile to their slots in table
// order, then five lumps of cement thrown with the trowel, two on the right half and three on
// the left. See WallBuild.h.
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/LevelKit.h"
#include "game/levels/wall/WallBuild.h"
#include "game/levels/wall/WallLayout.h"

using namespace tc;
using namespace kit;
using namespace wall;

namespace {

constexpr uint8_t kFreeSlot = 255;
constexpr uint8_t kFilledSlot = 0;
constexpr uint8_t kLanded = 255;

std::string leftHalfWith(int slot) {
    // wall2_left1.png is the empty half; each laid brick adds one picture.
    return "wall2_left" + std::to_string(slot + 2) + ".png";
}

}  // namespace

// ---- stage 1: bricks ----

void WallBuild::pickBrick() {
    int slot = 0;
    while (slot < kSlots && slotMarkers[slot]->getOpacity() != kFreeSlot) ++slot;
    if (slot == kSlots) return;
    currentSlot = slot;
    hideHint();
    dragging = true;
    carriedBrick->setPosition(lastTouch);
    carriedBrick->setVisible(true);
    slotMarkers[currentSlot]->setVisible(true);
    pileBricks[currentSlot]->setVisible(false);
    playOnce("tool_pick_up.mp3");
}

void WallBuild::carryBrick() {
    carriedBrick->setPosition(lastTouch);
    Sprite* marker = slotMarkers[currentSlot];
    if (!carriedBrick->getBoundingBox().intersectsRect(marker->getBoundingBox())) return;
    TouchOff(kSettleGate);
    dragging = false;
    playOnce("put_item_on_1.mp3");
    carriedBrick->runAction(
        chain(moveTo(kSettleSeconds, marker->getPosition()), then([this] { brickSettled(); })));
}

void WallBuild::brickSettled() {
    carriedBrick->setVisible(false);
    slotMarkers[currentSlot]->setOpacity(kFilledSlot);
    leftHalf->setTexture(leftHalfWith(currentSlot));
    if (currentSlot == kSlots - 1) {
        stage = 2;
        hintAtTool(applier);
    } else {
        hintAt(kPileHint.x, kPileHint.y);
    }
}

void WallBuild::dropBrickShort() {
    dragging = false;
    TouchOff(kReturnGate);
    hideHint();
    int slot = currentSlot;
    carriedBrick->runAction(
        chain(jumpTo(kJumpSeconds, pileBricks[slot]->getPosition(), kJumpHeight, 1), then([=] {
                  carriedBrick->setVisible(false);
                  pileBricks[slot]->setVisible(true);
                  // Hidden but still free (opacity 255): the same slot is offered next.
                  slotMarkers[slot]->setVisible(false);
                  hintAt(kPileHint.x, kPileHint.y);
              })));
}

// ---- stage 2: throwing cement ----

Sprite* WallBuild::nextMark() const {
    if (rightThrows < kRightThrows) return rightSplashes[rightThrows];
    if (leftThrows < kLeftThrows) return leftSplashes[leftThrows];
    return nullptr;
}

void WallBuild::grabApplier() {
    hideHint();
    dragging = true;
    applier->setPosition(lastTouch);
    if (Sprite* mark = nextMark()) mark->setVisible(true);
}

void WallBuild::carryApplier() {
    applier->setPosition(lastTouch);
    Rect box = applier->getBoundingBox();
    if (rightThrows < kRightThrows) {
        if (box.intersectsRect(rightSplashes[rightThrows]->getBoundingBox())) throwRight();
    } else if (leftThrows < kLeftThrows) {
        if (box.intersectsRect(leftSplashes[leftThrows]->getBoundingBox())) throwLeft();
    }
}

void WallBuild::throwRight() {
    dragging = false;
    TouchOff(kReturnGate);
    playOnce("cement_splash1.mp3");
    int mark = rightThrows;
    applier->runAction(chain(moveTo(kThrowStepSeconds, rightThrowPoints[mark]),
                             rotateTo(kThrowStepSeconds, kThrowTilt),
                             rotateTo(kThrowStepSeconds, 0), then([this, mark] {
                                 applierLoad->setVisible(false);
                                 rightSplashes[mark]->setVisible(true);
                                 rightSplashes[mark]->setOpacity(kLanded);
                                 rightThrows = mark + 1;
                                 applierBackToTub();
                             })));
}

void WallBuild::throwLeft() {
    dragging = false;
    playOnce("cement_splash1.mp3");
    // The gate closes for the swing too, and stays closed until 0.6 s after the lump lands: a
    // finger that took the trowel again during the swing would throw the same lump twice. One
    // timed gate for both, so that the end of one cannot open the other.
    TouchOff(static_cast<float>(3 * kThrowStepSeconds) + kReturnGate);
    int mark = leftThrows;
    applier->runAction(chain(
        moveTo(kThrowStepSeconds, leftThrowPoints[mark]), rotateTo(kThrowStepSeconds, kThrowTilt),
        rotateTo(kThrowStepSeconds, 0), then([this, mark] { leftLumpLanded(mark); })));
}

void WallBuild::leftLumpLanded(int mark) {
    applierLoad->setVisible(false);
    leftSplashes[mark]->setVisible(true);
    leftSplashes[mark]->setOpacity(kLanded);
    leftThrows = mark + 1;
    if (leftThrows < kLeftThrows) {
        applierBackToTub();
        return;
    }
    // The last lump: the trowel goes beside the wall, turned to spread, without a new load.
    stage = 3;
    applier->runAction(chain(together(moveTo(kToSpreadRestSeconds, at(kApplierSpreadRest)),
                                      rotateTo(kToSpreadRestSeconds, kApplierSpreadAngle)),
                             then([this] { hintAtTool(applier); })));
}

void WallBuild::applierBackToTub() {
    applier->runAction(chain(jumpTo(kJumpSeconds, at(kApplierRest), kJumpHeight, 1), then([this] {
                                 hintAtTool(applier);
                                 applierLoad->setVisible(true);
                             })));
}

void WallBuild::dropApplierShort() {
    dragging = false;
    TouchOff(kReturnGate);
    hideHint();
    Sprite* mark = nextMark();
    applier->runAction(chain(jumpTo(kJumpSeconds, at(kApplierRest), kJumpHeight, 1), then([=] {
                                 hintAtTool(applier);
                                 if (mark) mark->setVisible(false);
                             })));
}
