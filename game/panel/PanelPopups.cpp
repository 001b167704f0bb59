// The panel's two popups: the mini-game offer at the end of a construction level and the
// completion popup at the end of a mini game; see SettingPanel.h.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Screens.h"
#include "game/common/Design.h"
#include "game/panel/SettingPanel.h"

using namespace tc;

namespace {

// Builds two popups on the panel and turns taps on their buttons into scene changes. The buttons
// are plain sprites without handlers: a touch is converted into the popup's own coordinates and
// compared with their bounding boxes. Each builder sets a shown flag that the touch code checks
// before it uses that popup's sprites. The completion popup takes precedence when both flags are
// set.
AudioEngine& audio() {
    return Director::get()->audio();
}

// Covers the screen by scaling x and y separately. Opacity 150 of 255 is about 59 percent, so the
// scene stays visible beneath.
Sprite* dimmerAt(Node* parent, int z) {
    Sprite* s = Sprite::create("black_screen.png");
    s->setPosition(design(512, 384));
    s->setScale(scaleX, scaleY);
    s->setOpacity(150);
    parent->addChild(s, z);
    return s;
}

Sprite* addPicture(Node* parent, const char* file, float x, float y, int z = 0) {
    Sprite* s = Sprite::create(file);
    s->setPosition(x, y);
    parent->addChild(s, z);
    return s;
}

}  // namespace

void SettingPanel::HaveUPlayMiniGame() {
    audio().playEffect("particle.mp3");
    ParticleSystem* sparkle = ParticleSystem::create("successSparkle_fullScreen.plist");
    sparkle->setPosition(design(512, 384));
    addChild(sparkle, 10);
    audio().playEffect("cheer.mp3");
    offerShown = true;

    offerBackdrop = dimmerAt(this, 20);
    offerBackdrop->setVisible(false);
    offerPopup = Sprite::create("Alert_mini_game.png");
    offerPopup->setPosition(design(512, 384));
    offerPopup->setScale(0);
    addChild(offerPopup, 20);
    // The delayed call captures the sprite itself, so it shows this backdrop without going through
    // the panel's member.
    Sprite* backdrop = offerBackdrop;
    // The sparkle has the screen to itself for one second; then the dimmer appears and the popup
    // grows from nothing to full size in half a second.
    offerPopup->runAction(Sequence::create(
        DelayTime::create(1.0), CallFunc::create([backdrop] { backdrop->setVisible(true); }),
        ScaleTo::create(0.5, minscale)));
    offerYesButton = addPicture(offerPopup, "BT_Yes.png", 140, 105, 20);
    offerNoButton = addPicture(offerPopup, "BT_No.png", 324, 105, 20);
}

void SettingPanel::CrateFaliDonePopup(bool success, int game) {
    donePopupShown = true;
    // Remembered for the replay button, which is handled long after this call has returned.
    doneGame = game;
    doneBackdrop = dimmerAt(this, 20);
    doneFrame = Sprite::create("complete_rays.png");
    doneFrame->setPosition(design(512, 384));
    doneFrame->setScale(minscale);
    // The frame is only a transparent holder. The visible rays are a second copy inside it, so
    // they can spin without turning the note and the buttons, which are also its children.
    doneFrame->setOpacity(0);
    addChild(doneFrame, 20);
    Size frame = doneFrame->getContentSize();
    Sprite* rays =
        addPicture(doneFrame, "complete_rays.png", frame.width / 2, frame.height / 2 + 50);
    rays->runAction(RepeatForever::create(RotateBy::create(5.0, 360)));
    const char* note = "complete_note2.png";
    // Winning adds the cheer, the stars and a different note; the buttons are the same either way.
    if (success) {
        audio().playEffect("cheer.mp3");
        note = "complete_note1.png";
        ParticleSystem* stars = ParticleSystem::create("star_particle.plist");
        stars->setPosition(frame.width / 2, frame.height / 2);
        doneFrame->addChild(stars);
    }
    addPicture(doneFrame, note, 290, 356);
    doneHomeButton = addPicture(doneFrame, "BT_Home.png", 215, 211);
    doneReplayButton = addPicture(doneFrame, "BT_Replay.png", 358, 211);
}

void SettingPanel::onTouchesBegan(const TouchList& touches) {
    storeTouch(touches);
    if (donePopupShown) {
        touchDonePopup();
        // Returning here keeps a tap meant for the completion popup from also answering an offer.
        return;
    }
    if (offerShown) touchOffer();
}

void SettingPanel::onTouchesMoved(const TouchList& touches) {
    storeTouch(touches);
}
void SettingPanel::onTouchesEnded(const TouchList& touches) {
    storeTouch(touches);
}

void SettingPanel::touchDonePopup() {
    // The frame's own space already accounts for its scale and position, so the button boxes can
    // be used as they are. A tap beside both buttons changes nothing and the popup stays.
    Vec2 p = doneFrame->convertToNodeSpace(lastTouch);
    Director* director = Director::get();
    if (doneHomeButton->getBoundingBox().containsPoint(p)) {
        audio().playEffect("playSound.mp3");
        TouchStatus(false);
        unscheduleAllCallbacks();
        audio().stopAllEffects();
        director->resume();
        director->replaceScene(LevelSelectScene(), 0.5);
    } else if (doneReplayButton->getBoundingBox().containsPoint(p)) {
        audio().playEffect("playSound.mp3");
        TouchStatus(false);
        AdmobHelper::loadAdmob();
        unscheduleAllCallbacks();
        director->resume();
        // Game 1 replays the catching game; any other number leads to the sorting game.
        director->replaceScene(doneGame == 1 ? CatchMiniScene() : SortingMiniScene(), 0.5);
    }
}

void SettingPanel::touchOffer() {
    Vec2 p = offerPopup->convertToNodeSpace(lastTouch);
    // Both answers share the click sound and a 0.6 s wait before the scene changes. The wait is an
    // action of the panel, so the panel must still be running when it ends.
    auto answer = [this](std::function<void()> then) {
        audio().playEffect("playSound.mp3");
        TouchStatus(false);
        runAction(Sequence::create(DelayTime::create(0.6), CallFunc::create(std::move(then))));
    };
    if (offerYesButton->getBoundingBox().containsPoint(p)) {
        answer([] {
            // The remainder is 0 or 1, so each mini game is chosen about half the time.
            bool sorting = Random::systemRandom32() % 2 == 1;
            Director::get()->replaceScene(sorting ? SortingMiniScene() : CatchMiniScene(), 0.5);
        });
    } else if (offerNoButton->getBoundingBox().containsPoint(p)) {
        answer([] { Director::get()->replaceScene(LevelSelectScene(), 0.5); });
    }
}
