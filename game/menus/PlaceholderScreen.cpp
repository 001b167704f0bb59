// Screens for places not built yet; see PlaceholderScreen.h.
#include "game/menus/PlaceholderScreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/common/Design.h"

using namespace tc;

Scene* PlaceholderScreen::createScene(const std::string& title, std::function<Scene*()> back) {
    Scene* scene = Scene::create();
    auto* screen = adopt(std::unique_ptr<PlaceholderScreen>(new PlaceholderScreen()));
    screen->title_ = title;
    screen->back_ = std::move(back);
    screen->initTouchGate();
    screen->addChild(LayerColor::create({86, 180, 233, 255}));
    Label* name = Label::createWithTTF(title, "ARLRDBD.TTF", 72 * minscale);
    name->setPosition(design(512, 430));
    screen->addChild(name, 1);
    Label* hint =
        Label::createWithTTF("Coming soon! Tap to go back.", "ARLRDBD.TTF", 36 * minscale);
    hint->setPosition(design(512, 320));
    screen->addChild(hint, 1);
    EventListenerKeyboard* keys = Director::get()->eventDispatcher().addKeyboardListener(screen);
    keys->onKeyReleased = [screen](KeyCode) { screen->leave(); };
    scene->addChild(screen);
    return scene;
}

void PlaceholderScreen::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    leave();
}

void PlaceholderScreen::leave() {
    if (leaving_ || !back_) return;
    leaving_ = true;
    TouchStatus(false);
    Director::get()->audio().playEffect("playSound.mp3");
    Director::get()->replaceScene(back_(), 0.5);
}
