// The wall level's touches: each phase dispatches on the stage. A touch begins a drag only on
// the thing the stage is about (the pile, the trowel, the roller) or taps a colour; moves carry
// the held thing and count the rubbing; lifting the finger stops the rubbing sound and sends
// what was held back to its rest. See WallBuild.h.
#include "engine/scene/Sprite.h"
#include "game/common/LevelKit.h"
#include "game/levels/wall/WallBuild.h"

using namespace tc;

namespace {

bool touches(const Sprite* picture, Vec2 point) {
    return picture->getBoundingBox().containsPoint(point);
}

}  // namespace

void WallBuild::onTouchesBegan(const TouchList& list) {
    storeTouch(list);
    if (blockedByPanel()) return;
    switch (stage) {
        case 1:
            // The top brick's box is the whole pile's touch area, even while that brick is hidden.
            if (touches(pileBricks[0], lastTouch)) pickBrick();
            break;
        case 2:
            if (touches(applier, lastTouch)) grabApplier();
            break;
        case 3:
            if (touches(applier, lastTouch)) grabTool(applier);
            break;
        case 4:
            chooseColour();
            break;
        case 5:
            if (touches(roller, lastTouch)) grabTool(roller);
            break;
        default:
            break;
    }
}

void WallBuild::onTouchesMoved(const TouchList& list) {
    storeTouch(list);
    // Under the exit question or the offer nothing is carried or rubbed either: in stages 3
    // and 5 a tool stays held after a release, and would go on spreading under the popup.
    if (!dragging || blockedByPanel()) return;
    switch (stage) {
        case 1:
            carryBrick();
            break;
        case 2:
            carryApplier();
            break;
        case 3:
            spreadCement();
            break;
        case 5:
            paint();
            break;
        default:
            break;
    }
}

void WallBuild::onTouchesEnded(const TouchList& list) {
    storeTouch(list);
    kit::stopSound(rubSoundId);
    if (!dragging) return;
    switch (stage) {
        case 1:
            dropBrickShort();
            break;
        case 2:
            dropApplierShort();
            break;
        case 3:
            releaseApplier();
            break;
        case 5:
            releaseRoller();
            break;
        default:
            break;
    }
}
