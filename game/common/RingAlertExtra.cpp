// The alert popup; see RingAlertExtra.h.
#include "game/common/RingAlertExtra.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Screens.h"
#include "game/app/Settings.h"
#include "game/common/Design.h"
#include "game/common/Handshake.h"
#include "game/common/ParentalGate.h"

using namespace tc;

namespace {

using handshake::kExitQuestion;
using handshake::kInformationBoard;

AudioEngine& audio() {
    return Director::get()->audio();
}
void click() {
    audio().playEffect("playSound.mp3");
}

// Every link of the information board goes through the grown-up check.
void openLink(const std::string& link) {
    // The link is captured by value, since the gate may keep the callback until its code has been
    // entered, long after this call has returned.
    ParentalGate::guard([link] {
        // The platform is looked up when the link opens; without one, nothing happens.
        if (PlatformServices* p = Director::get()->platform()) p->openUrl(link);
    });
}

}  // namespace

RingAlertExtra* RingAlertExtra::create() {
    return make<RingAlertExtra>();
}

void RingAlertExtra::init() {
    inLevel_ = indexScene != handshake::kOnTitle;
    dimmer = Sprite::create("black_screen.png");
    dimmer->setPosition(design(512, 384));
    dimmer->setScale(scaleX, scaleY);
    dimmer->setOpacity(180);
    addChild(dimmer, 0);
    if (AlertIndexEx == kInformationBoard) buildInformationBoard();
    // For any other AlertIndexEx no board is made and popupBoard stays null, which onTouchesBegan
    // checks for.
    if (AlertIndexEx == kExitQuestion) {
        popupBoard = Sprite::create(inLevel_ ? "Alert_Exit.png" : "Alert_Exit2.png");
        popupBoard->setPosition(design(512, 384));
        popupBoard->setScale(minscale);
        addChild(popupBoard, 0);
    }
    scheduleCheck();
    // The buttons become children of popupBoard, so this must come after the board has been
    // created above.
    if (AlertIndexEx == kExitQuestion) buildExitQuestion();
}

// Needs popupBoard to exist. The position is in the board's own pixels, so the part moves and
// scales along with the board.
Sprite* RingAlertExtra::addToBoard(const char* picture, float x, float y) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(x, y);
    popupBoard->addChild(s);
    return s;
}

void RingAlertExtra::buildInformationBoard() {
    audio().playEffect("popup_open.mp3");
    popupBoard = Sprite::create("social_media_alert.png");
    popupBoard->setPosition(design(512, 384));
    // From scale 0 the board takes 0.2 + 0.5 + 0.3 + 0.3 = 1.3 s to open, and boardIdle() holds
    // off its buttons for that time.
    popupBoard->setScale(0);
    addChild(popupBoard, 0);
    facebookIcon = addToBoard("BT_facebook.png", 114, 166);
    twitterIcon = addToBoard("BT_twitter.png", 234, 166);
    youtubeIcon = addToBoard("BT_youtube.png", 354, 166);
    privacyIcon = addToBoard("privacy.png", 234, 78);
    Sprite* blink = Sprite::create("privacy1.png");
    Size icon = privacyIcon->getContentSize();
    blink->setPosition(icon.width / 2, icon.height / 2);
    blink->setVisible(false);
    privacyIcon->addChild(blink);
    // Hidden for 0.2 s, shown for 0.2 s, without end. It runs on the blink picture, not on the
    // board, where it would keep boardIdle() false for good.
    blink->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2), Show::create(), DelayTime::create(0.2), Hide::create())));
    dismissButton = addToBoard("BT_Close.png", 438, 337);
    float ms = minscale;
    popupBoard->runAction(
        Sequence::create(DelayTime::create(0.2), ScaleTo::create(0.5, ms, 0.95f * ms),
                         ScaleTo::create(0.3, 0.95f * ms, ms), ScaleTo::create(0.3, ms)));
}

void RingAlertExtra::buildExitQuestion() {
    addMenuItem();
    // A short swell to 1.1 of the size and back. touchExitQuestion does not ask boardIdle(), so
    // answers count while it runs.
    popupBoard->runAction(Sequence::create(ScaleTo::create(0.2, 1.1f * minscale),
                                           ScaleTo::create(0.2, minscale), DelayTime::create(0.5)));
}

void RingAlertExtra::addMenuItem() {
    // On the title no rate button is made; rateButton stays null, and the hit test in
    // touchExitQuestion allows for that.
    if (!inLevel_) {
        confirmButton = addToBoard("BT_Yes.png", 144, 114);
        dismissButton = addToBoard("BT_No.png", 324, 114);
    } else {
        dismissButton = addToBoard("BT_Close.png", 438, 337);
        confirmButton = addToBoard("BT_No_now.png", 144, 114);
        rateButton = addToBoard("BT_Rateus.png", 324, 114);
    }
}

bool RingAlertExtra::boardIdle() const {
    // Counts the board's own actions only, not those of its icons and buttons. That is why a link
    // tap also switches touches off while its icon is animated.
    return popupBoard->getNumberOfRunningActions() == 0;
}

void RingAlertExtra::onTouchesBegan(const TouchList& touches) {
    if (touches.empty() || !popupBoard) return;
    Vec2 gl = Director::get()->convertToGL(touches.front().getLocationInView());
    Vec2 onBoard = popupBoard->convertToNodeSpace(gl);
    if (AlertIndexEx == kInformationBoard) touchInformationBoard(onBoard);
    if (AlertIndexEx == kExitQuestion) touchExitQuestion(onBoard);
}

void RingAlertExtra::touchInformationBoard(Vec2 p) {
    if (dismissButton->getBoundingBox().containsPoint(p) && dismissButton->isVisible() &&
        boardIdle()) {
        click();
        // Touches stay off through the closing animation, so the popup cannot be dismissed twice.
        TouchStatus(false);
        float ms = minscale;
        // Closing takes 0.4 + 0.5 + 0.5 + 0.5 = 1.9 s before code 1 removes the popup. The fade
        // comes after Hide, so nothing of it is seen and it acts as a last half-second wait.
        popupBoard->runAction(Sequence::create(
            DelayTime::create(0.4), ScaleTo::create(0.5, 0.95f * ms, ms),
            ScaleTo::create(0.5, ms, 0.95f * ms), Hide::create(), FadeTo::create(0.5, 0),
            CallFunc::create([this] { closeRingAlertDelay(1); })));
        dismissButton->runAction(
            Sequence::create(ScaleTo::create(0.2, 0.92f), ScaleTo::create(0.2, 1.0f)));
    }
    struct Link {
        Sprite* icon;
        int n;
    };
    // The numbers are the codes closeRingAlertDelay switches on; a new icon needs a pair here and
    // a case there.
    const Link links[] = {
        {facebookIcon, 8}, {twitterIcon, 9}, {youtubeIcon, 10}, {privacyIcon, 11}};
    for (const Link& link : links) {
        if (!link.icon->getBoundingBox().containsPoint(p) || !boardIdle()) continue;
        click();
        TouchStatus(false);
        // Copied because the callback runs about half a second later, when the links array no
        // longer exists.
        int n = link.n;
        // Touches come back on before the link is followed, since the information board stays open
        // afterwards and must still answer.
        link.icon->runAction(Sequence::create(
            ScaleTo::create(0.2, 0.9f), ScaleTo::create(0.2, 1.0f), DelayTime::create(0.1),
            CallFunc::create([this] { TouchStatus(true); }),
            CallFunc::create([this, n] { closeRingAlertDelay(n); })));
        return;
    }
}

void RingAlertExtra::touchExitQuestion(Vec2 p) {
    auto hit = [&p](Sprite* s) { return s && s->getBoundingBox().containsPoint(p); };
    Director* director = Director::get();
    if (hit(dismissButton)) {
        click();
        // The question may have opened over a paused game, and a paused clock would never finish
        // the 0.25 s delay below.
        director->resume();
        runAction(Sequence::create(DelayTime::create(0.25),
                                   CallFunc::create([this] { someDelayToSet(); })));
        // Cleared at once, not just in someDelayToSet, so onTouchesBegan ignores further taps
        // during the delay and only one answer counts.
        AlertIndexEx = handshake::kNoAlert;
    } else if (hit(confirmButton) && inLevel_) {
        AlertIndexEx = handshake::kNoAlert;
        // Stops the effects before the click is played; the other way round the click would be cut
        // off too.
        audio().stopAllEffects();
        click();
        director->resume();
        // Takes the popup out of sight immediately but keeps it alive, because the delayed action
        // below runs on it.
        setPosition(50000, 50000);
        runAction(Sequence::create(DelayTime::create(0.25),
                                   CallFunc::create([this] { someDelayToSet(); })));
        director->replaceScene(LevelSelectScene(), 0.5);
    } else if (hit(rateButton)) {
        click();
        // AlertIndexEx is left as it is, so the question stays open behind the grown-up check and
        // can still be answered afterwards.
        ParentalGate::guard([] { AdmobHelper::showMoreApps(gameSettings().linkGamePage); });
    } else if (hit(confirmButton)) {
        // Reached on the title only, as the branch for levels above has already taken this button.
        // The popup is not removed here.
        AlertIndexEx = handshake::kNoAlert;
        audio().stopAllEffects();
        click();
        if (isAvail) {
            // Cleared before the ad is loaded, so a later pass takes the other branch unless
            // isAvail has been set again elsewhere.
            isAvail = false;
            AdmobHelper::setValueForCheckScreen("closeApp");
            AdmobHelper::loadAdmob();
        } else {
            AdmobHelper::setValueForCheckScreen("closeApp1");
        }
    }
}

// Runs at the end of an icon's or the close button's animation. Code 1 closes the popup, 8 to 11
// follow a link and leave it open, and other values do nothing.
void RingAlertExtra::closeRingAlertDelay(int n) {
    const GameSettings& s = gameSettings();
    switch (n) {
        case 1:
            RingIndex = handshake::kPopupClosed;
            Director::get()->resume();
            // Comes last because it may destroy the popup; RingIndex is set beforehand so that the
            // opener learns of the closing.
            removeFromParent();
            break;
        case 8:
            openLink(s.linkFacebook);
            break;
        case 9:
            openLink(s.linkTwitter);
            break;
        case 10:
            openLink(s.linkYoutube);
            break;
        case 11:
            openLink(s.linkPrivacy);
            break;
        default:
            break;
    }
}

// The exit question's counterpart to code 1. It does not resume the director, because
// touchExitQuestion did so before starting the delay that leads here.
void RingAlertExtra::someDelayToSet() {
    RingIndex = handshake::kPopupClosed;
    AlertIndexEx = handshake::kNoAlert;
    removeFromParent();
}
