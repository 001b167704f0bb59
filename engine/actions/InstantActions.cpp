// Instant node actions; see InstantActions.h.
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace tc {

// Makes one change to the node, or one callback, so start() must have bound target_ before the
// first advance.
void Show::execute() {
    target_->setVisible(true);
}
void Hide::execute() {
    target_->setVisible(false);
}
void ToggleVisibility::execute() {
    target_->setVisible(!target_->isVisible());
}
void Place::execute() {
    target_->setPosition(position_);
}
void RemoveSelf::execute() {
    target_->removeFromParent(true);
}

void CallFunc::execute() {
    // An empty function is skipped, as calling one throws.
    if (fn_) fn_();
}

void CallFuncN::execute() {
    if (fn_) fn_(target_);
}

}  // namespace tc
