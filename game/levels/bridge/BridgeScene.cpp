// The bridge level's scene: the members in the order they are drawn into the world, the two
// design-to-pixel mappings, the intro, the per-frame wheel step and the hint hand. See bridge.h.
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/levels/bridge/bridge.h"

using namespace tc;
using namespace kit;

namespace {

// The world layer stands this many design units left of the screen's origin, for good.
constexpr float kWorldShift = -130;
// The x that the right-anchored mapping keeps in place on any screen width.
constexpr float kRightAnchorX = 768;
// Machines are drawn at this share of the screen's scale.
constexpr float kMachineScale = 0.65f;
constexpr float kCraneScale = 0.8f;
constexpr float kLoadScale = 0.6f;
// The angle outlines are translucent while they wait for the piece.
constexpr uint8_t kOutlineOpacity = 150;

constexpr WheelSpot kCraneWheels[3] = {{"wheel_1.png", -262, -69, kCraneScale},
                                       {"wheel_1.png", -146, -70, kCraneScale},
                                       {"wheel_1.png", 74, -72, kCraneScale}};

// The concrete layers and the white line: bars that grow sideways over the deck.
constexpr BarSpot kDeckBars[4] = {
    {"bridge_cement_1.png", 683, 378, true},
    {"bridge_cement_2.png", 683, 378, false},
    {"bridge_cement_3.png", 683, 378, false},
    {"bridge_white_line.png", 676, 393, false},
};

// The roller's wheels bob on the spot for ever: a small hop and a turn backwards.
constexpr float kBobHeight = 5;
constexpr double kBackBobSeconds = 1, kFrontBobSeconds = 3;

ActionPtr bob(double seconds) {
    return forever(together(jumpBy(seconds, {0, 0}, kBobHeight, 1), rotateBy(seconds, -360)));
}

}  // namespace

Scene* bridge::createScene() {
    return sceneOf<bridge>();
}

Vec2 bridge::rightAnchored(float x, float y) const {
    return anchored(rightShift, x, y);
}

void bridge::init() {
    ShowAd(false, false);
    rightShift = anchorShift(kRightAnchorX);
    installPanel(false);

    worldLayer = Layer::create();
    addChild(worldLayer, 0);
    worldLayer->setPosition(kWorldShift * scaleX, 0);
    background = stretchedPicture("bridge_bg.png", design(512, 384));
    worldLayer->addChild(background, 0);
    tapHand = kit::tapHand(minscale);
    worldLayer->addChild(tapHand, 10);

    addSprites();
    scheduleUpdate();
}

void bridge::addSprites() {
    // A picture of the world, drawn at the screen's scale on each axis.
    auto stretched = [this](const char* file, Vec2 position, int z) {
        Sprite* s = stretchedPicture(file, position);
        worldLayer->addChild(s, z);
        return s;
    };
    itemNames = {"bridge_piller.png", "bridge_cement.png"};
    angleTargetUpper = stretched("bridge_angle_front.png", design(706, 500), 2);
    addCraneAndTruck();
    bridgeLineUpper = stretched("bridge_line.png", design(768, 1325), 0);
    bridgeLineLower = stretched("bridge_line.png", design(726, 1205), 2);
    addMixerAndRoller();
    linePainter = picture("road_color.png", design(525, 1473));
    linePainter->setScale(kMachineScale * scaleX, kMachineScale * scaleY);
    linePainter->setOpacity(kTappable);
    worldLayer->addChild(linePainter, 2);
    addBridgeParts();
    angleTargetLower = stretched("bridge_angle_front.png", design(706, 377), 4);
    anglePiece = stretched("bridge_angle_front.png", design(666, 1654), 4);

    rollerBackWheel->runAction(bob(kBackBobSeconds));
    rollerFrontWheel->runAction(bob(kFrontBobSeconds));
    for (Sprite* outline : {angleTargetUpper, angleTargetLower}) {
        outline->setVisible(false);
        outline->setOpacity(kOutlineOpacity);
    }
    startIntro();
}

void bridge::addCraneAndTruck() {
    craneHolder = holder(design(-255, 501));
    craneHolder->setScale(scaleX, scaleY);
    worldLayer->addChild(craneHolder, 2);
    crane = machine("crane_animation", {-390, -140}, "crane_vibrate_ani");
    crane->setScale(kCraneScale);
    craneHolder->addChild(crane);
    craneWheels = addWheels(craneHolder, kCraneWheels);

    truckHolder = holder(design(-320, 400));
    truckHolder->setScale(kMachineScale * scaleX, kMachineScale * scaleY);
    worldLayer->addChild(truckHolder, 5);
    std::tie(dustParticle, truck, truckWheels) =
        addDumperTruck(truckHolder, "dumper_vibrate_concreate_4");
}

void bridge::addMixerAndRoller() {
    mixerHolder = holder(design(-300, 382));
    mixerHolder->setScale(kMachineScale * scaleX, kMachineScale * scaleY);
    worldLayer->addChild(mixerHolder, 2);
    std::tie(mixer, mixerWheels, crudeParticle) = addMixer(mixerHolder);

    rollerHolder = holder(design(-340, 421));
    rollerHolder->setScale(kMachineScale * scaleX, kMachineScale * scaleY);
    worldLayer->addChild(rollerHolder, 2);
    std::tie(rollerFrontWheel, roller, rollerBackWheel) = addRoller(rollerHolder);

    wheels.add("Crane", craneWheels);
    wheels.add("Truk", truckWheels);
    wheels.add("Cocrate", mixerWheels);
    wheels.add("Rol", {rollerBackWheel, rollerFrontWheel});
}

void bridge::addBridgeParts() {
    auto hiddenPart = [this](const char* file, Vec2 position) {
        Sprite* s = stretchedPicture(file, position);
        s->setVisible(false);
        worldLayer->addChild(s, 0);
        return s;
    };
    pillarLeft = hiddenPart("bridge_piller1.png", design(562, 295));
    pillarRight = hiddenPart("bridge_piller1.png", rightAnchored(780, 296));
    deckRight = hiddenPart("bridge_cement.png", design(848, 378));
    deckMiddle = hiddenPart("bridge_cement.png", design(684, 378));
    deckLeft = hiddenPart("bridge_cement.png", design(518, 377));

    ProgressTimer** bars[4] = {&concreteBar1, &concreteBar2, &concreteBar3, &whiteLineBar};
    for (int i = 0; i < 4; ++i) {
        ProgressTimer* bar = sidewaysBar(kDeckBars[i]);
        bar->setScale(scaleX, scaleY);
        worldLayer->addChild(bar, 0);
        *bars[i] = bar;
    }

    craneLoad = picture(itemNames[0].c_str(), design(1534, 419));
    craneLoad->setScale(kLoadScale * scaleX, kLoadScale * scaleY);
    worldLayer->addChild(craneLoad, 5);
}

// The crane drives in; three seconds after the start it takes taps and its first load slides
// in from the right.
void bridge::startIntro() {
    setWheels("Crane", 1);
    craneHolder->runAction(
        chain(delay(1), moveTo(1.5, design(255, 501)), then([this] { wheelMode = 0; })));
    craneLoad->setPosition(design(1534, 419));
    runAction(chain(delay(3), then([this] {
                        makeTappable(crane, design(515, 600));
                        craneLoad->runAction(moveTo(1, design(1034, 419)));
                    })));
}

// ---- per frame ----

void bridge::update(float) {
    OtherWillMovement(wheelOwner, 0);
}

void bridge::OtherWillMovement(std::string owner, int) {
    wheelAngle = nextWheelAngle(wheelMode, wheelAngle);
    wheels.turn(owner, wheelAngle);
}

void bridge::setWheels(const char* owner, int mode) {
    wheelOwner = owner;
    wheelMode = mode;
}

// ---- the hint hand and the tappable marker ----

void bridge::TapHintFun(bool show, Vec2 position) {
    if (show) tapHand->setVisible(true);
    tapHand->setPosition(position);
}

void bridge::dismissHint() {
    parkHand(tapHand);
}

void bridge::makeTappable(Node* machine, Vec2 hint) {
    machine->setOpacity(kTappable);
    TapHintFun(true, hint);
}
