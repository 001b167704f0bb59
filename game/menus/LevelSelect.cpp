// The site selection; see LevelSelect.h.
#include "game/menus/LevelSelect.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Screens.h"
#include "game/app/Settings.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/Handshake.h"
#include "game/common/ParentalGate.h"

using namespace tc;

namespace {

// Builds the site landscape on one layer and turns a tap on it into a level. The backdrops, moving
// pictures, site buttons and lights are children of that layer, so tilt and zoom move them
// together, while the menu stays fixed on the screen itself. A tap is converted into the layer's
// coordinates, matched against the buttons and passed to selectSite, which locks input, zooms and
// then replaces the scene. The menu's enabled flag doubles as the lock that the Back key tests.
AudioEngine& audio() {
    return Director::get()->audio();
}

// One row per site: its pictures, their shared position in design units, their z orders and the
// voice line. Row i belongs to site number i + 1, so reordering the rows changes which level a
// button opens.
struct Site {
    const char* button;
    const char* light;
    float x, y;
    int buttonZ, lightZ;
    const char* voice;
};
// Road, wall, bridge, building: the order taps are tested in. The bridge sits in front of the
// front layer, and so does the building's light (but not its button).
constexpr Site kSites[4] = {
    {"BT_selection3.png", "BT_selection3_1.png", 430, 459, 0, 0, "road_construction.mp3"},
    {"BT_selection2.png", "BT_selection2_1.png", 106, 615, 0, 0, "wall_construction.mp3"},
    {"BT_selection1.png", "BT_selection1_1.png", 211, 340, 5, 5, "bridge_construction.mp3"},
    {"BT_selection4.png", "BT_selection4_1.png", 819, 201, 0, 5, "building_construction.mp3"},
};

ActionPtr forever(ActionPtr a) {
    return RepeatForever::create(std::move(a));
}

}  // namespace

Scene* LevelSelect::createScene() {
    return wrapInScene(create());
}

LevelSelect* LevelSelect::create() {
    return make<LevelSelect>();
}

// The landscape has to exist before the tilt listener that moves it is added, and addBackdrops
// comes earlier too because it settles the tilt limits.
void LevelSelect::init() {
    if (isAdActive) {
        AdmobHelper::hideAd();
        AdmobHelper::loadAdmob();
    }
    indexScene = handshake::kInPlay;
    landscape = Layer::create();
    addChild(landscape);
    addBackdrops();
    scheduleCheck();
    Director::get()->setAccelerometerEnabled(true);
    Director::get()->eventDispatcher().addAccelerationListener(this)->onAcceleration =
        [this](const Acceleration& a) { OnAcceleration(a); };
    addLivingLandscape();
    addMenuItem();
    Director::get()->eventDispatcher().addKeyboardListener(this)->onKeyReleased = [this](KeyCode) {
        onBackKey();
    };
}

void LevelSelect::addBackdrops() {
    auto fullScreen = [this](const char* file, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(design(512, 384));
        s->setScale(scaleX, scaleY);
        landscape->addChild(s, z);
        return s;
    };
    fitTiltToBackdrop(fullScreen("BG_selection1.png", 0)->getContentSize().width);
    Sprite* traveller = Sprite::create("BG_selection11.png");
    traveller->setPosition(design(-210, 422));
    traveller->setScale(minscale);
    landscape->addChild(traveller, 0);
    traveller->runAction(forever(
        Sequence::create(MoveTo::create(5, design(177, 161)), MoveTo::create(5, design(452, 10)),
                         Place::create(design(-210, 422)), DelayTime::create(1))));
    fullScreen("BG_selection2.png", 0);
    fullScreen("BG_selection3.png", 5);
}

// The landscape's layers run on past both sides of the screen, so that the tilt never slides
// the screen past their edges. On a view narrow enough that this bleed, in pixels, is less
// than the travel, the travel stops where the pictures end. A backdrop no wider than the
// screen has no bleed to keep, and the limits stay as they are.
void LevelSelect::fitTiltToBackdrop(float pictureWidth) {
    constexpr float kDesignWidth = 1024;
    // With scaleX 1 and a picture 1400 wide the bleed is 376 / 2 - 6 = 182, so the limits narrow
    // from -230 and 200 to -182 and 182. At 2048 wide it is 506 and both limits stay. The margin
    // of 6 leaves room for the step by which OnAcceleration may pass a limit.
    float bleed = (pictureWidth - kDesignWidth) / 2 * scaleX - kTiltStepMargin;
    if (bleed <= 0) return;
    tiltLeftLimit = std::max(kTiltLeftLimit, -bleed);
    tiltRightLimit = std::min(kTiltRightLimit, bleed);
}

void LevelSelect::addLivingLandscape() {
    auto picture = [this](const char* file, float x, float y, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(design(x, y));
        s->setScale(minscale);
        landscape->addChild(s, z);
        return s;
    };
    auto site = [&](int i) {
        siteButtons[i] = picture(kSites[i].button, kSites[i].x, kSites[i].y, kSites[i].buttonZ);
    };
    auto light = [&](int i) {
        siteLights[i] = picture(kSites[i].light, kSites[i].x, kSites[i].y, kSites[i].lightZ);
    };

    picture("BG_selection8.png", -142, 670, 0)
        ->runAction(forever(Sequence::create(
            MoveTo::create(4, design(311, 382)), MoveTo::create(4, design(883, 53)),
            Place::create(design(-142, 670)), DelayTime::create(0.5))));
    site(0);
    picture("BG_selection5.png", 682, 584, 0)
        ->runAction(forever(Sequence::create(MoveTo::create(2, design(618, 545)),
                                             MoveTo::create(2, design(682, 584)))));
    light(0);
    site(1);
    Sprite* crane = picture("BG_selection6_1.png", 313, 725, 0);
    crane->runAction(forever(Animate::create(Animation::create(
        {"BG_selection6_1.png", "BG_selection6_2.png", "BG_selection6_3.png", "BG_selection6_4.png",
         "BG_selection6_3.png", "BG_selection6_2.png", "BG_selection6_1.png", "BG_selection6.png"},
        0.25f))));
    light(1);
    site(2);
    picture("BG_selection7.png", 92, 281, 0)
        ->runAction(
            forever(Sequence::create(DelayTime::create(0.5), MoveTo::create(2, design(2, 238)),
                                     MoveTo::create(2, design(92, 281)))));
    light(2);
    site(3);
    picture("BG_selection4_1.png", 644, 332, 0)
        ->runAction(forever(Sequence::create(ScaleTo::create(1.5, 0), DelayTime::create(1),
                                             ScaleTo::create(1.5, minscale))));
    picture("BG_selection4.png", 716, 297, 0)
        ->runAction(forever(JumpBy::create(0.1, {0, 0}, 1, 1)));
    light(3);

    for (int i = 0; i < 4; ++i) {
        Sprite* l = siteLights[i];
        // The blink runs as an action on the button but switches the light: 0.4 s hidden, 0.4 s
        // shown. The light is captured as a plain pointer, so it must live as long as this action.
        siteButtons[i]->runAction(forever(Sequence::create(
            DelayTime::create(0.4), CallFunc::create([l] { l->setVisible(false); }),
            DelayTime::create(0.4), CallFunc::create([l] { l->setVisible(true); }))));
    }
}

void LevelSelect::addMenuItem() {
    homeButton =
        MenuItemImage::create("BT_Home.png", "BT_Home.png", [this](MenuItemImage*) { onHome(); });
    homeButton->setPosition(design(68, 710));
    homeButton->setScale(minscale);
    moreAppsButton = MenuItemImage::create("BT_Level_MoreApps.png", "BT_Level_MoreApps.png",
                                           [this](MenuItemImage*) { onMoreGame(); });
    moreAppsButton->setPosition(design(956, 710));
    moreAppsButton->setScale(minscale);
    selectMenu = Menu::create(homeButton, moreAppsButton);
    selectMenu->setPosition(0, 0);
    // The menu hangs on the screen, not on the landscape, so neither tilt nor zoom moves the two
    // buttons.
    addChild(selectMenu, 30);
}

// Each sample moves the landscape by 3 pixels per unit of a.x. With the right limit at 200, x =
// 199 and a.x = 1 give 202, and the next sample to the right puts x back to exactly 200. A sample
// to the left steps on from 202 at once, since it is tested against the left limit alone.
void LevelSelect::OnAcceleration(const Acceleration& a) {
    float x = landscape->getPositionX();
    float step = 3 * static_cast<float>(a.x);
    // The limit is tested before the step, so x may pass it by one step until the next sample.
    if (a.x < 0)
        x = x > tiltLeftLimit ? x + step : tiltLeftLimit;
    else
        x = x < tiltRightLimit ? x + step : tiltRightLimit;
    landscape->setPositionX(x);
}

void LevelSelect::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    // The buttons' boxes are in the landscape's coordinates, so the tap is converted first;
    // compared raw, it would miss by however far the tilt has slid the layer.
    Vec2 local = landscape->convertToNodeSpace(lastTouch);
    for (int i = 0; i < 4; ++i) {
        if (siteButtons[i]->getBoundingBox().containsPoint(local)) {
            selectSite(i + 1);
            return;
        }
    }
}

void LevelSelect::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
}
void LevelSelect::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
}

// Takes n from 1 to 4. Disabling the menu also makes onBackKey return early, so the Back key
// cannot start another scene change during the one-second zoom.
void LevelSelect::selectSite(int n) {
    Sprite* button = siteButtons[static_cast<size_t>(n - 1)];
    TapEffect(button);
    TouchStatus(false);
    selectMenu->setEnabled(false);
    TapSound();
    audio().playEffect("particle.mp3");
    ParticleSystem* stars = ParticleSystem::create("starSuccess.plist");
    stars->setPosition(button->getPosition());
    landscape->addChild(stars);
    audio().playEffect(kSites[n - 1].voice);
    // Tilt is switched off before the zoom, or OnAcceleration would go on sliding the layer while
    // it grows.
    Director::get()->setAccelerometerEnabled(false);
    // The zoom centre is the tap over the design size, whatever the view's size.
    landscape->setAnchorPoint({lastTouch.x / 1024, lastTouch.y / 768});
    // The level's scene is created inside the callback, once the zoom has ended, not at the tap.
    landscape->runAction(Sequence::create(ScaleTo::create(1.0, 1.5f), CallFunc::create([n] {
                                              Director::get()->replaceScene(SiteScene(n), 0.5);
                                          })));
}

void LevelSelect::onHome() {
    // Comes before the click sound, which it would otherwise cut off.
    audio().stopAllEffects();
    audio().playEffect("playSound.mp3");
    homeButton->runAction(
        Sequence::create(ScaleTo::create(0.2, 0.9f * minscale), ScaleTo::create(0.2, minscale)));
    leave(LoadingScreenScene());
}

void LevelSelect::onMoreGame() {
    moreAppsButton->runAction(
        Sequence::create(ScaleTo::create(0.2, 1.05f * minscale), ScaleTo::create(0.2, minscale)));
    audio().playEffect("playSound.mp3");
    ParentalGate::guard([] { AdmobHelper::showMoreApps(gameSettings().linkPublisherPage); });
}

void LevelSelect::onBackKey() {
    // Key events do not pass through the menu, so the lock has to be tested here: selectSite and
    // leave both disable the menu, and a press after either does nothing.
    if (!selectMenu->isEnabled()) return;
    audio().playEffect("playSound.mp3");
    leave(MainScreenScene());
}

void LevelSelect::leave(Scene* next) {
    TouchStatus(false);
    selectMenu->setEnabled(false);
    Director::get()->replaceScene(next, 0.5);
}

// Enabling the menu also gives the Back key its effect again, since onBackKey tests the same flag.
void LevelSelect::onPopupClosed() {
    selectMenu->setEnabled(true);
}
