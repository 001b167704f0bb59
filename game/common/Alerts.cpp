// Alert popups; see Alerts.h.
#include "game/common/Alerts.h"

#include "engine/scene/Node.h"
#include "game/common/RingAlertExtra.h"

// AlertIndexEx must be set before this call, because create() takes no argument.
void addAlertPopup(tc::Node* opener, int zOrder, int tag) {
    opener->addChild(RingAlertExtra::create(), zOrder, tag);
}
