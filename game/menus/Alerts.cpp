// Alert popups; see Alerts.h.
//
// The popups themselves are not built yet. Until they are, asking for one behaves like a popup
// that closes at once: the opener gets its "closed" signal on the next frame and takes touches
// again, so no screen is left without input.
#include "game/menus/Alerts.h"

#include "game/app/Globals.h"

void addAlertPopup(tc::Node*, int, int) {
    AlertIndexEx = 0;
    RingIndex = 20;
}
