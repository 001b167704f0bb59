// Alert popups; see Alerts.h.
#include "game/menus/Alerts.h"

#include "engine/scene/Node.h"
#include "game/menus/RingAlertExtra.h"

// Hangs a new RingAlertExtra on the opener; the tag lets callers find it.
void addAlertPopup(tc::Node* opener, int zOrder, int tag) {
    opener->addChild(RingAlertExtra::create(), zOrder, tag);
}
