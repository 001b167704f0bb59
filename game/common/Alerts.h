// Opening an alert popup (the information board, the exit question) on a screen: the popup
// becomes a child of the opener with the given z-order and tag, and signals RingIndex = 20
// when it closes. Which popup is built is chosen by AlertIndexEx.
#pragma once

namespace tc {
class Node;
}

void addAlertPopup(tc::Node* opener, int zOrder, int tag);
