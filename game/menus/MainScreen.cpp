// The title screen; see MainScreen.h.
#include "game/menus/MainScreen.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Screens.h"
#include "game/app/Settings.h"
#include "game/common/Alerts.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/Handshake.h"
#include "game/common/ParentalGate.h"

using namespace tc;

namespace {
// Lays out the title screen, runs a timed entrance with touches off, then answers taps, four menu
// buttons and the Back key. init builds the nodes first, as the entrance and the music check both
// use them. Three marks steer the input: a child tagged kAlertTag means a popup is open, isTalking
// holds back the title's voice line, and tag 10 on the play button means it has been pressed. The
// stored isSound flag carries the music choice from one visit to the next.
constexpr const char* kMusic = "bg.mp3";

AudioEngine& audio() {
    return Director::get()->audio();
}
KeyValueStore& store() {
    return Director::get()->store();
}

// Rocks a button about its base for ever: 4 degrees each way, 0.5 s a swing.
ActionPtr rocking() {
    return RepeatForever::create(
        Sequence::create(RotateTo::create(0.5, 4), RotateTo::create(0.5, 0),
                         RotateTo::create(0.5, -4), RotateTo::create(0.5, 0)));
}
}  // namespace

Scene* MainScreen::createScene() {
    return wrapInScene(create());
}

MainScreen* MainScreen::create() {
    return make<MainScreen>();
}

void MainScreen::init() {
    // Touches stay off through the entrance; the last step of startIntro's sequence turns them on
    // at 3 s.
    TouchStatus(false);
    if (isAdActive) AdmobHelper::hideAd();
    addLayout();
    startIntro();
    SoundChecking();
    scheduleCheck();
    EventListenerKeyboard* keys = Director::get()->eventDispatcher().addKeyboardListener(this);
    keys->onKeyReleased = [this](KeyCode) { onBackKey(); };
}

// The title starts far above the design area and three of the menu buttons at y = -500 below it,
// waiting for startIntro to bring them in.
void MainScreen::addLayout() {
    background = addBackdrop("splash_bg.png");

    addMenuItem();

    builder = SkeletonAnimation::createWithJsonFile("builder_animation.json",
                                                    "builder_animation.atlas", 1.0f);
    builder->setPosition(design(702, 29));
    builder->setScale(scaleX, scaleY);
    builder->setAnimation(0, "builder_static", true);
    addChild(builder, 6);

    titleBoard = Sprite::create("title.png");
    // The top-centre anchor is the pivot, so the rotation in startIntro makes the board sway as if
    // hung from its upper edge.
    titleBoard->setAnchorPoint({0.5f, 1.0f});
    titleBoard->setPosition(design(346, 2000));
    titleBoard->setScale(minscale);
    addChild(titleBoard, 0);

    playButton = Sprite::create("play.png");
    playButton->setPosition(design(476, 100));
    playButton->setScale(minscale);
    addChild(playButton, 5);
    Sprite* badge = Sprite::create("play_1.png");
    badge->setAnchorPoint({0.5f, 0.0f});
    badge->setPosition(87, 45);
    playButton->addChild(badge);
    badge->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.3, 6), RotateTo::create(0.3, 0),
                         RotateTo::create(0.3, -9), RotateTo::create(0.3, 0))));

    Sprite* frontFrame = Sprite::create("splash_bg1.png");
    frontFrame->setPosition(design(512, 384));
    frontFrame->setScale(scaleX, scaleY);
    addChild(frontFrame, 5);
}

void MainScreen::addMenuItem() {
    // The same picture serves as normal and selected look, so the visible answer to a press is the
    // pulse in pressButton.
    auto button = [](const char* picture, Vec2 at, Vec2 anchor, MenuItemImage::Callback cb) {
        MenuItemImage* b = MenuItemImage::create(picture, picture, std::move(cb));
        b->setPosition(at);
        b->setScale(minscale);
        b->setAnchorPoint(anchor);
        return b;
    };
    soundButton =
        button("BT_sound.png", design(315, -500), {0.5f, 0}, [this](MenuItemImage*) { onSound(); });
    soundButton->runAction(rocking());
    moreAppsButton = button("BT_Level_MoreApps.png", design(645, -500), {0.5f, 0},
                            [this](MenuItemImage*) { onMoreGame(); });
    moreAppsButton->runAction(rocking());
    rateButton = button("BT_Splash_Rateus.png", design(471, -500), {0.5f, 0.5f},
                        [this](MenuItemImage*) { onRateUs(); });
    rateButton->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.5, 0.96f * minscale), ScaleTo::create(0.2, 0.9f * minscale, minscale))));
    infoButton = button("BT_info.png", design(956, 710), {0.5f, 0.5f},
                        [this](MenuItemImage*) { onSocial(); });
    infoButton->setOpacity(0);
    infoButton->runAction(Sequence::create(DelayTime::create(2.0), FadeTo::create(1.0, 255)));

    titleMenu = Menu::create(soundButton, moreAppsButton, rateButton, infoButton);
    titleMenu->setPosition(0, 0);
    addChild(titleMenu, 10);
}

void MainScreen::startIntro() {
    titleBoard->runAction(
        Sequence::create(MoveTo::create(1.0, design(351, 1200)), DelayTime::create(1.0),
                         RepeatForever::create(Sequence::create(RotateTo::create(5.0, -5),
                                                                RotateTo::create(5.0, 5)))));
    runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                   DelaySound(1);
                                   DelaySound(4);
                               }),
                               DelayTime::create(0.2), CallFunc::create([this] { DelaySound(1); }),
                               DelayTime::create(1.8),
                               CallFunc::create([this] { TouchStatus(true); })));

    float ms = minscale;
    playButton->runAction(
        Sequence::create(DelayTime::create(1.5), JumpTo::create(1.0, design(476, 290), 150, 1)));
    // This second action waits 2.5 s, exactly until the 1.5 s delay and 1 s jump above have ended,
    // so the pulse starts on landing.
    playButton->runAction(
        Sequence::create(DelayTime::create(2.5),
                         RepeatForever::create(Sequence::create(ScaleTo::create(0.5, ms, 0.9f * ms),
                                                                ScaleTo::create(0.2, 0.9f * ms, ms),
                                                                ScaleTo::create(0.2, ms)))));
    struct Rise {
        MenuItemImage* button;
        Vec2 to;
    };
    const Rise rises[] = {{soundButton, design(315, 20)},
                          {moreAppsButton, design(645, 20)},
                          {rateButton, design(471, 55)}};
    for (const Rise& r : rises)
        r.button->runAction(Sequence::create(DelayTime::create(1.5), MoveTo::create(1.0, r.to)));
}

void MainScreen::SoundChecking() {
    if (store().getBoolForKey("isSound")) {
        // Music already playing goes on without a restart; the button needs no change, as
        // addMenuItem gave it BT_sound.png.
        if (audio().isBackgroundMusicPlaying()) return;
        audio().playBackgroundMusic(kMusic, true);
        soundButton->setNormalImage("BT_sound.png");
        soundButton->setSelectedImage("BT_sound.png");
    } else {
        audio().stopBackgroundMusic();
        soundButton->setNormalImage("BT_mute.png");
        soundButton->setSelectedImage("BT_mute.png");
    }
}

// Plays at once, whatever the name says; any wait is the caller's. 1 is a bare effect, 4 and 5
// also set isTalking for a fixed time, and other numbers do nothing.
void MainScreen::DelaySound(int n) {
    // The timer is not cancelled by a later one: a line started while another runs would have its
    // flag cleared early by the first. onTouchesBegan therefore tests isTalking before it calls
    // DelaySound(5).
    auto talkFor = [this](double seconds) {
        isTalking = true;
        runAction(Sequence::create(DelayTime::create(seconds),
                                   CallFunc::create([this] { isTalking = false; })));
    };
    switch (n) {
        case 1:
            audio().playEffect("whoo_came.mp3");
            break;
        case 4:
            audio().playEffect("welcome_splash.mp3");
            builder->setAnimation(0, "builder_speak", false);
            builder->addAnimation(0, "builder_static", true);
            talkFor(2.14);
            break;
        case 5:
            audio().playEffect("title.mp3");
            talkFor(1.63);
            break;
        default:
            break;
    }
}

void MainScreen::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (alertOpen()) return;
    // Tag 10 marks the press as used. Without it, a second tap handled within the one-second wait
    // would queue another Next_Wait and replace the scene twice.
    if (playButton->getBoundingBox().containsPoint(lastTouch) && playButton->getTag() != 10) {
        playButton->setTag(10);  // fires once
        audio().playEffect("particle.mp3");
        TouchStatus(false);
        TapSound();
        ParticleSystem* stars = ParticleSystem::create("comp_star.plist");
        stars->setPosition(85, 85);
        playButton->addChild(stars);
        playButton->runAction(Sequence::create(ScaleTo::create(0.2, minscale, 0.95f * minscale),
                                               ScaleTo::create(0.2, 1.15f * minscale)));
        runAction(
            Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { Next_Wait(); })));
    } else if (titleBoard->getBoundingBox().containsPoint(lastTouch) && !isTalking) {
        DelaySound(5);
    }
}

void MainScreen::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
}
void MainScreen::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
}

void MainScreen::Next_Wait() {
    Director::get()->replaceScene(LevelSelectScene(), 0.5);
}

// The popup's presence in the tree is the state: openAlert gives it the tag, and once it is
// removed this turns false with no flag to reset.
bool MainScreen::alertOpen() const {
    return getChildByTag(kAlertTag) != nullptr;
}

// The alert test comes before the pulse and the click, so a refused press shows and sounds
// nothing; callers must stop on false.
bool MainScreen::pressButton(MenuItemImage* button) {
    if (alertOpen()) return false;
    button->runAction(
        Sequence::create(ScaleTo::create(0.2, 1.05f * minscale), ScaleTo::create(0.2, minscale)));
    audio().playEffect("playSound.mp3");
    return true;
}

void MainScreen::onSound() {
    if (!pressButton(soundButton)) return;
    // Read before anything changes, since the picture, the music and the stored value all follow
    // from it: wasOn true stops the music, shows BT_mute.png and stores false, which SoundChecking
    // finds on the next visit.
    bool wasOn = store().getBoolForKey("isSound");
    audio().stopBackgroundMusic();
    const char* look = wasOn ? "BT_mute.png" : "BT_sound.png";
    if (!wasOn) audio().playBackgroundMusic(kMusic, true);
    soundButton->setNormalImage(look);
    soundButton->setSelectedImage(look);
    store().setBoolForKey("isSound", !wasOn);
}

void MainScreen::onMoreGame() {
    if (pressButton(moreAppsButton))
        ParentalGate::guard([] { AdmobHelper::showMoreApps(gameSettings().linkPublisherPage); });
}

void MainScreen::onRateUs() {
    if (pressButton(rateButton))
        ParentalGate::guard([] { AdmobHelper::showMoreApps(gameSettings().linkGamePage); });
}

void MainScreen::onSocial() {
    if (!pressButton(infoButton)) return;
    TouchStatus(false);
    openAlert(3, 105);
}

// There is no button to pulse here, so the test for an open popup is made directly; a second Back
// press then does not stack another one.
void MainScreen::onBackKey() {
    if (alertOpen()) return;
    AdmobHelper::isAvailAd();
    indexScene = handshake::kOnTitle;
    audio().playEffect("playSound.mp3");
    TouchStatus(false);
    openAlert(51, 101);
}

void MainScreen::openAlert(int alertIndex, int zOrder) {
    // addAlertPopup has no parameter for the index, so the choice is left in AlertIndexEx before
    // the popup is created.
    AlertIndexEx = alertIndex;
    addAlertPopup(this, zOrder, kAlertTag);
}
