// Picture buttons. A Menu handles its own touches, apart from the screen's touch listeners: a
// touch that begins on one of its enabled, visible items is taken by the menu and goes to no
// other listener. The item shows its pressed picture while held and fires its callback when
// the touch ends inside it. A disabled menu, or a disabled item, takes nothing.
// A Menu is laid out like a layer: content size of the view, position = bottom-left corner.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace tc {

class EventListener;
struct Touch;

class MenuItemImage : public Sprite {
public:
    using Callback = std::function<void(MenuItemImage*)>;
    // Normal and pressed pictures; a missing pressed picture shows the normal one when held.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed,
                                 const std::string& disabled, Callback callback);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // Swaps the normal or pressed picture (the sound on/off look, say).
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    const std::string& getNormalImage() const { return normalFile_; }

    // Used by the menu.
    void selected();
    void unselected();
    void activate();

    std::string className() const override { return "MenuItemImage"; }

protected:
    MenuItemImage() = default;

private:
    void refreshLook();

    std::string normalFile_, pressedFile_, disabledFile_;
    TexturePtr normal_, pressed_, disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Node {
public:
    static Menu* create();
    // Adds the items (null ones are skipped).
    template <class... I>
    static Menu* create(I*... items) {
        Menu* m = create();
        (m->addItem(items), ...);
        return m;
    }
    void addItem(MenuItemImage* item);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Touch handling, driven by the event dispatcher.
    bool takeTouch(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    int trackedTouch() const { return trackedId_; }

    void onEnter() override;
    std::string className() const override { return "Menu"; }

protected:
    Menu();

private:
    MenuItemImage* itemAt(const Touch& touch);
    bool visibleInTree() const;
    bool holdsItem(const MenuItemImage* item) const;

    bool enabled_ = true;
    int trackedId_ = -1;
    MenuItemImage* selectedItem_ = nullptr;
    bool registered_ = false;
};

}  // namespace tc
