// The in-level panel: corner buttons, guards, sound, pause and the Back key; see SettingPanel.h.
// Its two popups are in PanelPopups.cpp.
#include "game/panel/SettingPanel.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Screens.h"
#include "game/app/Settings.h"
#include "game/common/Alerts.h"
#include "game/common/Design.h"
#include "game/common/ParentalGate.h"

using namespace tc;

namespace {
// Builds the corner buttons, reacts to their taps and to the Back key, and matches the background
// music to the stored "isSound" setting. init() makes the buttons before anything else, and the
// other methods use them without null checks. A tap handler first looks for what stands in its
// way, such as an open exit question, a pause or an end popup, and returns with no effect if it
// finds one. The pause state lives in the pause button's tag, while the fold-out menu and the two
// popups are tracked by plain flags.
AudioEngine& audio() {
    return Director::get()->audio();
}
KeyValueStore& store() {
    return Director::get()->store();
}
void click() {
    audio().playEffect("playSound.mp3");
}
}  // namespace

SettingPanel* SettingPanel::create() {
    return make<SettingPanel>();
}

// The panel's half of the screens' kit: where a level or mini game lays the panel.
SettingPanel* GameScreen::installPanel(bool miniGame) {
    SettingPanel* panel = SettingPanel::create();
    addChild(panel, 50);
    if (miniGame) panel->PushBtnshow();
    return panel;
}

void SettingPanel::onEnter() {
    GameScreen::onEnter();
    Setting = this;
}

void SettingPanel::onExit() {
    if (Setting == this) Setting = nullptr;
    GameScreen::onExit();
}

void SettingPanel::init() {
    // The buttons must exist before SoundChecking(), which may change the sound button's picture.
    addMenuItem();
    SoundChecking();
    Director::get()->eventDispatcher().addKeyboardListener(this)->onKeyReleased = [this](KeyCode) {
        onBackKey();
    };
    // Brings the popups' touches back after the exit question closes.
    scheduleCheck();
}

void SettingPanel::addMenuItem() {
    auto button = [](const char* picture, float x, float y, MenuItemImage::Callback cb) {
        // One picture serves for both the normal and the pressed look, so code that changes a
        // button's picture for good has to think of both.
        MenuItemImage* b = MenuItemImage::create(picture, picture, std::move(cb));
        b->setPosition(design(x, y));
        b->setScale(minscale);
        return b;
    };
    menuButton = button("BT_Menu.png", 68, 700, [this](MenuItemImage*) { onMenu(); });
    soundButton = button("BT_sound.png", 68, 700, [this](MenuItemImage*) { onSound(); });
    soundButton->setVisible(false);
    homeButton = button("BT_Home.png", 68, 700, [this](MenuItemImage*) { onHome(); });
    homeButton->setVisible(false);
    moreAppsButton =
        button("BT_Level_MoreApps.png", 956, 700, [this](MenuItemImage*) { onMoreGame(); });
    nextButton = button("BT_Level_Next.png", 956, 620, [this](MenuItemImage*) { onNextLevel(); });
    nextButton->setVisible(isDebug);
    nextButton->setEnabled(isDebug);
    nextButton->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.5, 0.95f * minscale), ScaleTo::create(0.5, 1.05f * minscale))));
    pauseButton = button("BT_Pause.png", 68, 600, [this](MenuItemImage*) { onPause(); });
    pauseButton->setVisible(false);
    pauseButton->setEnabled(false);

    panelMenu =
        Menu::create(soundButton, homeButton, moreAppsButton, menuButton, nextButton, pauseButton);
    // Button positions count from the menu's origin, so the menu sits at 0,0 to make them match
    // the panel's coordinates.
    panelMenu->setPosition(0, 0);
    addChild(panelMenu, 12);
}

// A tag other than kPausedTag counts as running, so addMenuItem() gives the button no tag.
bool SettingPanel::isPaused() const {
    return pauseButton->getTag() == kPausedTag;
}

void SettingPanel::PushBtnshow() {
    pauseButton->setVisible(true);
    pauseButton->setEnabled(true);
}

// onMenu() runs this at the end of its button animation to lift its own lock. It switches home and
// sound off together, so the sound button's state stands for both.
void SettingPanel::enableMenu() {
    if (!soundButton->isEnabled()) {
        homeButton->setEnabled(true);
        soundButton->setEnabled(true);
    }
    menuButton->setEnabled(true);
}

// Takes 0.4 seconds and ends at minscale, the resting size: a factor of 0.9 dips the button to 90
// percent and brings it back.
void SettingPanel::pulse(Node* button, float factor) {
    button->runAction(
        Sequence::create(ScaleTo::create(0.2, factor * minscale), ScaleTo::create(0.2, minscale)));
}

void SettingPanel::setSoundLook(const char* picture) {
    soundButton->setNormalImage(picture);
    soundButton->setSelectedImage(picture);
}

void SettingPanel::SoundChecking() {
    if (store().getBoolForKey("isSound")) {
        // Music that is already running plays on instead of starting over with a new panel. When
        // init() calls this, the button still has the BT_sound.png it was made with, so its
        // picture needs no change.
        if (audio().isBackgroundMusicPlaying()) return;
        audio().playBackgroundMusic("bg.mp3", true);
        setSoundLook("BT_sound.png");
    } else {
        audio().pauseBackgroundMusic();
        setSoundLook("BT_mute.png");
    }
}

void SettingPanel::onMenu() {
    if (alertOpen() || isPaused() || offerShown || donePopupShown) return;
    click();
    if (!menuOpen) {
        homeButton->setVisible(true);
        homeButton->runAction(MoveTo::create(0.2, design(168, 700)));
        soundButton->setVisible(true);
        soundButton->runAction(MoveTo::create(0.2, design(268, 700)));
        menuOpen = true;
    } else {
        // Both buttons slide back under the menu button, and Hide comes last in the sequence so
        // that they stay visible until they arrive.
        for (MenuItemImage* b : {homeButton, soundButton})
            b->runAction(Sequence::create(MoveTo::create(0.2, design(68, 700)), Hide::create()));
        menuOpen = false;
    }
    // All three buttons are locked while the slide runs, so a second tap cannot reverse it
    // halfway. The menu button's two 0.1 second scalings last as long as the 0.2 second slide, and
    // then enableMenu() unlocks them.
    homeButton->setEnabled(false);
    soundButton->setEnabled(false);
    menuButton->setEnabled(false);
    menuButton->runAction(Sequence::create(ScaleTo::create(0.1, 1.05f * minscale),
                                           ScaleTo::create(0.1, minscale),
                                           CallFunc::create([this] { enableMenu(); })));
}

void SettingPanel::onSound() {
    if (alertOpen() || isPaused() || offerShown) return;
    pulse(soundButton, 0.9f);
    click();
    if (store().getBoolForKey("isSound")) {
        audio().pauseBackgroundMusic();
        setSoundLook("BT_mute.png");
        store().setBoolForKey("isSound", false);
    } else {
        audio().resumeBackgroundMusic();
        // If sound was off when the panel came up, bg.mp3 may never have been started and there is
        // nothing to resume; it is then played from the beginning.
        if (!audio().isBackgroundMusicPlaying()) audio().playBackgroundMusic("bg.mp3", true);
        setSoundLook("BT_sound.png");
        store().setBoolForKey("isSound", true);
    }
}

void SettingPanel::onHome() {
    if (alertOpen() || donePopupShown) return;
    // Effects are stopped before click(), or the click itself would be cut off.
    audio().stopAllEffects();
    click();
    // Blocks further taps during the half-second scene change; onBackKey() checks the same switch.
    panelMenu->setEnabled(false);
    // Home does not check isPaused(), so it can be tapped during a pause, which has to be lifted
    // before leaving.
    Director::get()->resume();
    Director::get()->replaceScene(LevelSelectScene(), 0.5);
}

void SettingPanel::onMoreGame() {
    if (alertOpen() || isPaused() || offerShown || donePopupShown) return;
    click();
    pulse(moreAppsButton, 0.9f);
    // The callback captures nothing from the panel, so it does not depend on the panel still being
    // there when the gate runs it.
    ParentalGate::guard([] { AdmobHelper::showMoreApps(gameSettings().linkPublisherSearch); });
}

// The tag decides which way to switch, and the picture shows what the next tap will do: play while
// paused, pause while running.
void SettingPanel::onPause() {
    if (donePopupShown) return;
    if (isPaused()) {
        pauseButton->setTag(kResumedTag);
        pauseButton->setNormalImage("BT_Pause.png");
        Director::get()->resume();
    } else {
        pauseButton->setTag(kPausedTag);
        Director::get()->pause();
        pauseButton->setNormalImage("BT_Play.png");
    }
}

void SettingPanel::onNextLevel() {
    if (donePopupShown) return;
    audio().stopAllEffects();
    click();
    TouchStatus(false);
    pulse(nextButton, 0.95f);
}

void SettingPanel::onBackKey() {
    // An open question keeps a second one from being stacked on it. The menu check covers the time
    // after onHome() has begun to leave, when a question would come up on a departing screen.
    if (alertOpen() || !panelMenu->isEnabled()) return;
    click();
    TouchStatus(false);
    AlertIndexEx = handshake::kExitQuestion;
    addAlertPopup(this, 101, kAlertTag);
}
