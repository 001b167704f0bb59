// The building level's touches: only where a touch begins matters. A touch on the hook head
// while the hint shows starts the next step of the crane's cycle; every other touch, and every
// touch while the exit question or the mini-game offer is up, changes nothing. See
// buildingMakeing.h.
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Effects.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/panel/SettingPanel.h"

using namespace tc;

void buildingMakeing::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (Setting && (Setting->alertOpen() || Setting->offerShown)) return;
    if (!touchOnHook() || !tapHand->isVisible()) return;
    tapHand->setVisible(false);
    TapSound();
    runStep(tapStep);
    ++tapStep;
}

bool buildingMakeing::touchOnHook() const {
    return hookHead->getBoundingBox().containsPoint(crane->convertToNodeSpace(lastTouch));
}

void buildingMakeing::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
}

void buildingMakeing::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
}
