// The road level's scene: the members in the order they are drawn into the world, the three
// design-to-pixel mappings, the per-frame wheel step and the small building blocks every stage
// uses (machine sounds, the tappable marker, the hint hand). See MakingRode.h.
#include "game/levels/road/MakingRode.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/common/LevelKit.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;

namespace {

// The x that the right- and mid-anchored mappings keep in place on any screen width.
constexpr float kRightAnchorX = 1590;
constexpr float kMidAnchorX = 673;
// Counted from the end of scene setup, so the first stage finds all its sprites in place.
constexpr double kIntroDelaySeconds = 1.2;

// Positions are relative to the excavator's holder, so the wheels move and scale with it.
constexpr kit::WheelSpot kExcavatorWheels[2] = {{"wheel_1.png", 52, -31},
                                                {"wheel_1.png", 244, -33}};

// The road bars: their pictures, where they stand (plain) and whether they fill from the right.
constexpr BarSpot kRoadBars[4] = {
    {"road1.png", 1714, 467, true},
    {"road2.png", 1714, 467, false},
    {"road3.png", 1714, 467, true},
    {"road4.png", 1744, 467, false},
};

}  // namespace

Scene* MakingRode::createScene() {
    return wrapInScene(create());
}

MakingRode* MakingRode::create() {
    return make<MakingRode>();
}

Vec2 MakingRode::rightAnchored(float x, float y) const {
    return anchored(rightShift, x, y);
}

Vec2 MakingRode::midAnchored(float x, float y) const {
    return anchored(midShift, x, y);
}

// Maps the holder's point to pixels, then adds the hint's offset scaled like the holder itself,
// which keeps the hint at the same spot of the machine's art on any screen. With holderAt (100,
// 200), hint (150, 180) and a holder scale of 0.5, the offset (50, -20) adds (25, -10) pixels to
// design(100, 200).
Vec2 MakingRode::besideHolder(const Sprite* holder, Vec2 holderAt, Vec2 hint) const {
    Vec2 offset = hint - holderAt;
    return design(holderAt.x, holderAt.y) +
           Vec2(offset.x * holder->getScaleX(), offset.y * holder->getScaleY());
}

void MakingRode::init() {
    ShowAd(false, false);
    // Both shifts must be set before addSprites(), because rightAnchored() and midAnchored() read
    // them when the pictures are placed.
    rightShift = anchorShift(kRightAnchorX);
    midShift = anchorShift(kMidAnchorX);

    installPanel(false);

    worldLayer = Layer::create();
    addChild(worldLayer, 0);
    roadBackground1 = stretchedPicture("road_1.png", design(512, 384));
    worldLayer->addChild(roadBackground1, 0);
    roadBackground2 = stretchedPicture("road_2.png", design(2048, 384));
    worldLayer->addChild(roadBackground2, 0);

    // This hand belongs to the level at z 16, above the whole world layer, and does not move with
    // it. tapHand, by contrast, is a child of the world.
    dragHand = Sprite::create("Indication_Hand.png");
    dragHand->setScale(0.7f * scaleX, 0.7f * scaleY);
    dragHand->setVisible(false);
    addChild(dragHand, 16);

    addSprites();
}

void MakingRode::addSprites() {
    addMachines();
    addRoadLayers();
    worldLayer->setPosition(0, 0);
    // The wheel mode is set just before the stage starts, so the dumper's wheels turn from its
    // first movement.
    runAction(Sequence::create(DelayTime::create(kIntroDelaySeconds), CallFunc::create([this] {
                                   truckWheelMode = 2;
                                   FistTrukDownSideCome();
                               })));
    scheduleUpdate();
}

// Each machine's pieces hang in a holder, so a stage moves the holder and the body, wheels and
// particles follow. The dumper, roller and mixer start at negative x, left of the first
// background, and the excavator far to the right.
void MakingRode::addMachines() {
    truckHolder = holder(design(-320, 485));
    truckHolder->setScale(minscale);
    worldLayer->addChild(truckHolder, 5);
    std::tie(dustParticle, truck, truckWheels) = addDumperTruck(truckHolder, "dumper_vibrate_ani");

    excavatorHolder = holder(rightAnchored(2322, 204));
    excavatorHolder->setScale(minscale);
    worldLayer->addChild(excavatorHolder, 2);
    excavatorWheels = addWheels(excavatorHolder, kExcavatorWheels);
    excavator = machine("excavator_animation", {-468, -159}, "excavator_vibration_1");
    excavatorHolder->addChild(excavator);

    rollerHolder = holder(design(-340, 534));
    // The roller's holder stretches with the screen on each axis, unlike the other holders, which
    // keep their proportions with minscale. besideHolder() therefore reads the x and y scales
    // separately.
    rollerHolder->setScale(scaleX, scaleY);
    worldLayer->addChild(rollerHolder, 2);
    // The order here must match the tuple addRoller() returns. The front and back wheels are both
    // sprites, so swapping them would still compile.
    std::tie(rollerFrontWheel, roller, rollerBackWheel) = addRoller(rollerHolder);

    mixerHolder = holder(design(-300, 469));
    mixerHolder->setScale(minscale);
    worldLayer->addChild(mixerHolder, 2);
    std::tie(mixer, mixerWheels, crudeParticle) = addMixer(mixerHolder);

    asphaltBucket = picture("road_asphalt.png", design(-200, 469));
    asphaltBucket->setScale(minscale);
    worldLayer->addChild(asphaltBucket, 5);
    asphaltPour = picture("road_asphalt_ani1.png", {162, 177});
    asphaltPour->setVisible(false);
    asphaltPour->setRotation(-70);
    asphaltBucket->addChild(asphaltPour);
    // The two pictures alternate forever, even while the pour is hidden, so a stage has only to
    // show or hide it.
    asphaltPour->runAction(RepeatForever::create(Animate::create(
        Animation::create({"road_asphalt_ani1.png", "road_asphalt_ani2.png"}, 0.2f))));

    // These names are the values wheelOwner takes. The dumper's wheels are left out because
    // update() turns them with their own mode and angle.
    otherWheels.add("Exc", excavatorWheels);
    otherWheels.add("Rol", {rollerBackWheel, rollerFrontWheel});
    otherWheels.add("OilT", mixerWheels);
}

// Depths in the world layer: road surfaces at 0, excavator, roller and mixer at 2, sand strips at
// 3, dumper, bucket and painter at 5, falling material at 6 and the hint hand at 10. A new picture
// has to fit between these.
void MakingRode::addRoadLayers() {
    auto worldPicture = [this](const char* file, Vec2 position, int z) {
        Sprite* s = picture(file, position);
        s->setScale(minscale);
        worldLayer->addChild(s, z);
        return s;
    };
    materialPile = worldPicture("road_sand_road.png", rightAnchored(2092, 152), 0);
    materialFall = worldPicture("road_sand_fall.png", rightAnchored(1864, 308), 6);
    materialFall->setVisible(false);
    // The dirt, the dents and their sand share the point (1731, 465), so one can replace or cover
    // another without being moved.
    roadDirt = worldPicture("road_dirt.png", design(1731, 465), 0);
    roadDent1 = worldPicture("road_dent1.png", design(1731, 465), 0);
    roadDent2 = worldPicture("road_dent2.png", design(1731, 465), 0);

    auto sandPile = [this](float x) {
        Sprite* s = stretchedPicture("road_sand_road.png", rightAnchored(x, 492));
        // Transparent rather than hidden: the sprite stays visible to the engine, so raising its
        // opacity is enough to bring it in.
        s->setOpacity(0);
        worldLayer->addChild(s, 3);
        return s;
    };
    sandRoadA = sandPile(1293);
    sandRoadB = sandPile(1952);
    dentSand1 = worldPicture("road_dent_sand1.png", design(1731, 465), 0);
    dentSand1->setOpacity(0);
    dentSand2 = worldPicture("road_dent_sand2.png", design(1731, 465), 0);
    dentSand2->setOpacity(0);

    // Pointers to the members let the loop fill them, and entry i must pair with kRoadBars[i]: i =
    // 3 stores the "road4.png" bar, at x 1744, in roadBar4.
    std::array<ProgressTimer**, 4> bars = {&roadBar1, &roadBar2, &roadBar3, &roadBar4};
    for (size_t i = 0; i < bars.size(); ++i) {
        ProgressTimer* bar = sidewaysBar(kRoadBars[i]);
        bar->setScale(minscale);
        worldLayer->addChild(bar, 0);
        *bars[i] = bar;
    }

    // The painter waits above the screen; its picture is tappable from the start.
    linePainter = worldPicture("road_color.png", design(1124, 1200), 5);
    // Sets the tappable opacity directly, since makeTappable() takes a skeleton and would also
    // show the hint hand.
    linePainter->setOpacity(kTappable);
    roadLine = worldPicture("road_road_line.png", design(1731, 384), 0);

    tapHand = kit::tapHand(minscale);
    worldLayer->addChild(tapHand, 10);
}

// ---- per frame ----

void MakingRode::update(float) {
    // Mode 2 turns forward and 3 backward by a fixed step per frame; any other mode leaves the
    // wheels at their last angle.
    if (truckWheelMode == 2) truckWheelAngle += kWheelStepDegrees;
    if (truckWheelMode == 3) truckWheelAngle -= kWheelStepDegrees;
    turnWheels(truckWheels, truckWheelAngle);
    OtherWillMovement(wheelOwner, 0);
}

// The excavator, roller and mixer share one mode and one angle, so they are turned one owner at a
// time, as named by wheelOwner.
void MakingRode::OtherWillMovement(std::string owner, int) {
    otherWheelAngle = nextWheelAngle(otherWheelMode, otherWheelAngle);
    otherWheels.turn(owner, otherWheelAngle);
}

// ---- building blocks of the stages ----

void MakingRode::machineSound(const char* file) {
    // Only the latest loop's handle is kept, so stop the running sound before starting another, or
    // stopSound() can no longer reach it.
    engineSound = loopSound(file);
}

void MakingRode::stopSound() {
    // The kit:: is required: without it the name would find this member function, which takes no
    // argument.
    kit::stopSound(engineSound);
}

// The opacity marks the machine as ready for a tap, and the hand shows where. The hint is in the
// world layer's coordinates, as besideHolder() returns it for holders placed by design().
void MakingRode::makeTappable(SkeletonAnimation* machine, Vec2 hint) {
    machine->setOpacity(kTappable);
    showTapHand(hint);
}

void MakingRode::showTapHand(Vec2 hint) {
    tapHand->setVisible(true);
    tapHand->setPosition(hint);
}

void MakingRode::parkTapHand() {
    parkHand(tapHand);
}
