// Stand-ins for places not built yet; see PlaceholderScreen.h.
#include "game/menus/PlaceholderScreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "game/common/Design.h"
#include "game/panel/SettingPanel.h"

using namespace tc;

// Shows a title and a hint, and ends in one of two ways by kind. A Plain screen goes back through
// leave on a tap or a key release; the other kinds install the panel, and a tap plays the finish
// of a level or a mini game. done_ lets either ending happen once per screen.
Scene* PlaceholderScreen::createScene(const std::string& title, Kind kind,
                                      std::function<Scene*()> back, int game) {
    Scene* scene = Scene::create();
    auto* screen = adopt(std::unique_ptr<PlaceholderScreen>(new PlaceholderScreen()));
    screen->title_ = title;
    screen->kind_ = kind;
    screen->back_ = std::move(back);
    screen->game_ = game;
    screen->initTouchGate();
    screen->addChild(LayerColor::create({86, 180, 233, 255}));
    Label* name = Label::createWithTTF(title, "ARLRDBD.TTF", 72 * minscale);
    name->setPosition(design(512, 430));
    screen->addChild(name, 1);
    const char* hint =
        kind == Kind::Plain ? "Coming soon! Tap to go back." : "Coming soon! Tap to finish.";
    Label* line = Label::createWithTTF(hint, "ARLRDBD.TTF", 36 * minscale);
    line->setPosition(design(512, 320));
    screen->addChild(line, 1);
    scene->addChild(screen);
    if (kind == Kind::Plain) {
        Director::get()->eventDispatcher().addKeyboardListener(screen)->onKeyReleased =
            [screen](KeyCode) { screen->leave(); };
    } else {
        screen->installPanel(kind == Kind::MiniGame);
    }
    return scene;
}

void PlaceholderScreen::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (kind_ == Kind::Plain) {
        leave();
        return;
    }
    // Like a real level or mini game: nothing while the exit question or an end popup is up.
    if (!Setting || Setting->alertOpen() || Setting->offerShown || Setting->donePopupShown || done_)
        return;
    // Set before the panel is called, so a further tap is refused even if neither offerShown nor
    // donePopupShown is true yet.
    done_ = true;
    if (kind_ == Kind::Level)
        Setting->HaveUPlayMiniGame();
    else
        Setting->CrateFaliDonePopup(true, game_);
}

void PlaceholderScreen::leave() {
    // Without a back_ this does nothing and leaves done_ false. The next scene is built by calling
    // back_ on leaving, so done_ also keeps it from being built twice.
    if (done_ || !back_) return;
    done_ = true;
    TouchStatus(false);
    Director::get()->audio().playEffect("playSound.mp3");
    Director::get()->replaceScene(back_(), 0.5);
}
