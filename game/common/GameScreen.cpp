// The screens' shared kit; see GameScreen.h.
#include "game/common/GameScreen.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/Handshake.h"

// Gives the screens their scene, backdrop, touch gate and popup poll. Touches reach a screen
// through the one listener that initTouchGate() registers, and TouchStatus() switches that
// listener. A closing popup reports back through the global RingIndex, which checkSchedule() polls
// once scheduleCheck() has been called.
tc::Scene* GameScreen::wrapInScene(GameScreen* screen) {
    tc::Scene* scene = tc::Scene::create();
    scene->addChild(screen);
    return scene;
}

tc::Sprite* GameScreen::addBackdrop(const char* picture, int z) {
    tc::Sprite* backdrop = tc::Sprite::create(picture);
    backdrop->setPosition(design(512, 384));
    backdrop->setScale(scaleX, scaleY);
    addChild(backdrop, z);
    return backdrop;
}

void GameScreen::initTouchGate() {
    touchListener = tc::Director::get()->eventDispatcher().addTouchListener(this);
    // The three callbacks call virtual methods, so a screen's own overrides receive the touches.
    touchListener->onTouchesBegan = [this](const tc::TouchList& t) { onTouchesBegan(t); };
    touchListener->onTouchesMoved = [this](const tc::TouchList& t) { onTouchesMoved(t); };
    touchListener->onTouchesEnded = [this](const tc::TouchList& t) { onTouchesEnded(t); };
}

tc::Vec2 GameScreen::storeTouch(const tc::TouchList& touches) {
    // An event without touches leaves the previous point in place and returns it.
    if (touches.empty()) return lastTouch;
    tc::Vec2 gl = tc::Director::get()->convertToGL(touches.front().getLocationInView());
    lastTouch = convertToWorldSpace(convertToNodeSpace(gl));
    return lastTouch;
}

void GameScreen::TouchStatus(bool on) {
    if (touchListener) touchListener->setEnabled(on);
}

void GameScreen::TouchOff(float duration) {
    TouchStatus(false);
    // The reopening is an action on the screen itself, so stopping the screen's actions during the
    // wait leaves the gate off.
    runAction(tc::Sequence::create(tc::DelayTime::create(duration),
                                   tc::CallFunc::create([this] { TouchStatus(true); })));
}

void GameScreen::ArrowMove(tc::Sprite* hand, tc::Vec2 position, int rotation, int type) {
    hand->setVisible(true);
    // Ends an earlier bob, which would otherwise pull the hand away from its new position.
    hand->stopAllActions();
    hand->setPosition(position);
    hand->setRotation(static_cast<float>(rotation));
    if (type != 2) return;
    float x = position.x, y = position.y;
    // From y 200 a pass goes to 190, 200 and 210 in 0.6 s; the next pass then moves straight from
    // 210 down to 190.
    hand->runAction(tc::RepeatForever::create(
        tc::Sequence::create(tc::MoveTo::create(0.2, {x, y - 10}), tc::MoveTo::create(0.2, {x, y}),
                             tc::MoveTo::create(0.2, {x, y + 10}))));
}

void GameScreen::DelayParticle(int type, tc::Node* parent, tc::Vec2 position) {
    if (type != 1) return;
    tc::Director::get()->audio().playEffect("particle.mp3");
    tc::ParticleSystem* sparkle = tc::ParticleSystem::create("starSuccess.plist");
    sparkle->setPosition(position);
    parent->addChild(sparkle);
    sparkle->setGlobalZOrder(1);
    sparkle->setAutoRemoveOnFinish(true);
    Apprication();
}

void GameScreen::scheduleCheck() {
    schedule([this](float dt) { checkSchedule(dt); }, "checkSchedule", 0);
}

void GameScreen::checkSchedule(float) {
    if (RingIndex != handshake::kPopupClosed) return;
    // The signal is reset before onPopupClosed() runs, so one popup is handled once and a signal
    // raised inside the override is not wiped.
    RingIndex = handshake::kPopupIdle;
    TouchStatus(true);
    onPopupClosed();
}
