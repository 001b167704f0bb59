// Picture buttons; see Menu.h.
#include "engine/scene/Menu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace tc {

// Turns touches into button presses. A menu claims one touch, remembers its id and the item under
// it, moves the highlight as the touch moves, and on release fires the item still held. Items pick
// their picture from their enabled and selected flags. The held item is a bare pointer, so the
// touch handlers check it against the child list before using it.
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     Callback callback) {
    return create(normal, pressed, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback) {
    auto* item = adopt(std::unique_ptr<MenuItemImage>(new MenuItemImage()));
    item->callback_ = std::move(callback);
    item->setNormalImage(normal);
    item->setSelectedImage(pressed);
    if (!disabled.empty()) {
        item->disabledFile_ = disabled;
        item->disabled_ = Director::get()->textureCache().get(disabled);
    }
    // The disabled picture was stored after the last refresh, so the look has to be chosen again.
    item->refreshLook();
    return item;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    normalFile_ = file;
    normal_ = Director::get()->textureCache().get(file);
    refreshLook();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    pressedFile_ = file;
    pressed_ = file.empty() ? nullptr : Director::get()->textureCache().get(file);
    refreshLook();
}

void MenuItemImage::refreshLook() {
    TexturePtr look = normal_;
    // The normal picture is the fallback: a disabled item with no disabled picture, or a held one
    // with no pressed picture, keeps it.
    if (!enabled_ && disabled_) look = disabled_;
    if (enabled_ && selected_ && pressed_) look = pressed_;
    // The item's box is always the normal picture's, so holding it does not move its hit area.
    Size box = normal_ ? normal_->size() : Size();
    if (look != getTexture()) setTexture(look);
    // Set after the texture, so that this box is the one that stands.
    setContentSize(box);
}

void MenuItemImage::setEnabled(bool on) {
    enabled_ = on;
    // An item disabled while held would otherwise look pressed when enabled again.
    if (!on) selected_ = false;
    refreshLook();
}

void MenuItemImage::selected() {
    selected_ = true;
    refreshLook();
}

void MenuItemImage::unselected() {
    selected_ = false;
    refreshLook();
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::get()->getVisibleSize());
}

Menu* Menu::create() {
    return adopt(std::unique_ptr<Menu>(new Menu()));
}

void Menu::addItem(MenuItemImage* item) {
    if (item) addChild(item);
}

void Menu::onEnter() {
    Node::onEnter();
    // A menu can enter more than once, by being removed and added again; the flag keeps it to one
    // registration.
    if (!registered_) {
        Director::get()->eventDispatcher().addMenu(this);
        registered_ = true;
    }
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    if (!on && selectedItem_) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
        trackedId_ = -1;
    }
}

bool Menu::visibleInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(const Touch& touch) {
    // An item's bounding box is in its parent's coordinates, so the touch is brought into the
    // menu's space first.
    Vec2 local = convertToNodeSpace(touch.getLocation());
    // Topmost item first, as they are drawn.
    const auto& kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->getBoundingBox().containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::takeTouch(const Touch& touch) {
    // A trackedId_ of -1 means no touch is held; while one is, a second finger is refused.
    if (!enabled_ || trackedId_ != -1 || !isRunning() || !visibleInTree()) return false;
    MenuItemImage* item = itemAt(touch);
    if (!item) return false;
    trackedId_ = touch.id;
    selectedItem_ = item;
    item->selected();
    return true;
}

bool Menu::holdsItem(const MenuItemImage* item) const {
    // Compares pointers only: a held item may have been removed (and destroyed) meanwhile.
    for (const auto& child : childrenList())
        if (child.get() == item) return true;
    return false;
}

void Menu::touchMoved(const Touch& touch) {
    if (touch.id != trackedId_) return;
    // A removed item must be forgotten before the unselected() call below could reach it.
    if (!holdsItem(selectedItem_)) selectedItem_ = nullptr;
    MenuItemImage* item = itemAt(touch);
    // Sliding from item A to B releases A and presses B; sliding onto empty space releases A and
    // leaves nothing held, though the touch stays tracked and can press an item again.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(const Touch& touch) {
    if (touch.id != trackedId_) return;
    trackedId_ = -1;
    // The release position is not tested again: what counts is the item held after the last move.
    MenuItemImage* item = holdsItem(selectedItem_) ? selectedItem_ : nullptr;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    // Comes last, with the tracking already cleared, because the callback may run game code that
    // changes this menu.
    if (enabled_) item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    if (touch.id != trackedId_) return;
    trackedId_ = -1;
    if (holdsItem(selectedItem_)) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace tc
