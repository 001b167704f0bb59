// The building level's scene: the plan drawn by chance, the building's shadows and hidden parts
// in the world layer, the crane with its hook chain, the two trucks with their backs, wheels and
// loads, the intro, the per-frame wheel step and the hint at the hook. See buildingMakeing.h.
#include "game/levels/building/buildingMakeing.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"
#include "game/levels/building/BuildingLayout.h"

using namespace tc;
using namespace kit;
using namespace building;

namespace {

// The truck's drive and the hint run as separate actions from the same start: the truck stops at
// 1.0 + 0.5 = 1.5 s and the hand shows at 2.0 s. A longer drive needs a longer hint wait, or the
// hook could be tapped before the load has arrived.
constexpr double kIntroTruckWait = 1.0, kIntroTruckSeconds = 0.5, kIntroHintWait = 2.0;

// "building<number>_<kind><part>.png", the file names of the parts and their shadows.
std::string buildingPicture(int number, const char* kind, int part) {
    return "building" + std::to_string(number) + "_" + kind + std::to_string(part) + ".png";
}
std::string partPicture(int number, int part) {
    return buildingPicture(number, "part", part);
}
// Both numbers count from 1, so callers add 1 to their indexes: shadowPicture(3, 1) gives
// "building3_shadow1.png".
std::string shadowPicture(int number, int part) {
    return buildingPicture(number, "shadow", part);
}

}  // namespace

Scene* buildingMakeing::createScene() {
    return wrapInScene(create());
}

buildingMakeing* buildingMakeing::create() {
    return make<buildingMakeing>();
}

void buildingMakeing::init() {
    ShowAd(false, false);
    installPanel(false);

    worldLayer = Layer::create();
    addChild(worldLayer, 0);
    background = stretchedPicture("building_bg.png", designOf(kBackgroundAt));
    worldLayer->addChild(background, 0);
    // The hand is a child of the level, not of worldLayer, so it stays beside the crane when the
    // world scrolls. The kit:: is needed because the member tapHand hides the function's name
    // here.
    tapHand = kit::tapHand(minscale);
    addChild(tapHand, 10);

    addSprites();
}

// The plan must come first: the three builders read buildingIndex, partCount and itemNames.
// _ImgSet() needs the carried part and both loads to exist, and intro() names the wheels' owner
// before the first update.
void buildingMakeing::addSprites() {
    choosePlan();
    addBuilding();
    addCrane();
    addTrucks();
    _ImgSet();
    intro();
    scheduleUpdate();
}

void buildingMakeing::choosePlan() {
    buildingIndex = static_cast<int>(Random::systemRandom32() % kBuildings);
    const BuildingPlan& plan = kPlans[static_cast<size_t>(buildingIndex)];
    partCount = plan.partCount;
    // Item k fills slot k of all four arrays, so itemIndex alone selects a delivery. For the first
    // building, k = 1 gives "building2_part2.png", belongs 0, the crane at design(570, 720) and
    // the world at design(0, -30).
    for (size_t k = 0; k < kItems; ++k) {
        const PlanItem& item = plan.items[k];
        itemNames[k] = partPicture(item.building, item.part);
        itemBelongs[k] = item.belongs ? 1 : 0;
        cranePoints[k] = design(kCraneX, item.craneY);
        worldOffsets[k] = design(0, item.worldY);
    }
}

void buildingMakeing::addBuilding() {
    const BuildingPlan& plan = kPlans[static_cast<size_t>(buildingIndex)];
    int number = buildingIndex + 1;
    // Stops at partCount because the plan's array may be padded: the third building has four
    // floors and a fifth entry of {0, 0}.
    for (int f = 0; f < partCount; ++f) {
        const FloorPoint& at = plan.floors[static_cast<size_t>(f)];
        Sprite* shadow = picture(shadowPicture(number, f + 1).c_str(), design(at.x, at.y));
        shadow->setScale(minscale);
        worldLayer->addChild(shadow, 0);
        shadows.push_back(shadow);
    }
    // Runs after the shadows are complete, since each part takes its position from the shadow of
    // the same index. That index must keep meaning the same floor in both vectors.
    for (int f = 0; f < partCount; ++f) {
        Sprite* part = picture(partPicture(number, f + 1).c_str(), shadows[f]->getPosition());
        part->setScale(minscale);
        part->setVisible(false);
        worldLayer->addChild(part, partZOrder(number, f + 1));
        parts.push_back(part);
    }
}

// Builds the chain head, then cable and block, then clamp, then carried part. Moving the head
// takes everything along, while moving the block takes the clamp and part but leaves the cable,
// which is stretched separately.
void buildingMakeing::addCrane() {
    crane = stretchedPicture("crane.png", designOf(kCraneHome));
    addChild(crane, 0);
    hookHead = picture("hook_front.png", kHookHeadStart);
    crane->addChild(hookHead);
    hookCable = picture("hook_middle.png", kCableOnHead);
    // The anchor is the cable's top edge, so a larger y scale makes it grow downwards from the
    // head.
    hookCable->setAnchorPoint({0.5f, 1});
    hookCable->setScaleY(kCableUp);
    hookHead->addChild(hookCable);
    hookBlock = picture("hook_bottom.png", kBlockOnHead);
    hookHead->addChild(hookBlock);
    hookClamp = picture("building_hook.png", kClampOnBlock);
    hookClamp->setVisible(false);
    hookBlock->addChild(hookClamp);
    carriedPart = picture(itemNames[0].c_str(), kPartOnClamp);
    carriedPart->setAnchorPoint(kCarriedAnchor);
    // A part keeps its proportions, as on the trucks and on the building, even though the crane
    // stretches with the screen.
    carriedPart->setScale(minscale / scaleX, minscale / scaleY);
    carriedPart->setVisible(false);
    hookClamp->addChild(carriedPart);
}

void buildingMakeing::addTrucks() {
    // Mirroring is set on the front and the back separately, because flipping a sprite's picture
    // does not mirror its children.
    auto truck = [this](Vec2 start, bool mirrored) {
        Sprite* front = picture("truck_front.png", designOf(start));
        front->setScale(minscale);
        front->setFlippedX(mirrored);
        addChild(front, 0);
        Size size = front->getContentSize();
        Sprite* back = picture("truck_back.png", {size.width / 2, size.height / 2});
        back->setFlippedX(mirrored);
        front->addChild(back, -1);
        return std::make_pair(front, back);
    };
    std::tie(supplyTruck, supplyTruckBack) = truck(kSupplyTruckStart, false);
    supplyWheels = addWheels(supplyTruck, kSupplyWheels);
    supplyLoad = picture(itemNames[0].c_str(), kSupplyLoadSpot);
    supplyTruck->addChild(supplyLoad, -1);

    std::tie(returnTruck, returnTruckBack) = truck(kReturnTruckStart, true);
    returnWheels = addWheels(returnTruck, kReturnWheels);
    returnLoad = picture(itemNames[0].c_str(), kReturnLoadSpot);
    returnLoad->setVisible(false);
    returnTruck->addChild(returnLoad, -1);

    // These names are the keys that wheels() must be given; a differently spelt name would not
    // select the truck.
    truckWheels.add("Fist", supplyWheels);
    truckWheels.add("Second", returnWheels);
}

void buildingMakeing::intro() {
    // The mode is set before the delay, so the wheels already turn during the wait; the last
    // action of the chain stops them on arrival.
    wheels("Fist", 1);
    supplyTruck->runAction(chain(delay(kIntroTruckWait),
                                 moveTo(kIntroTruckSeconds, designOf(kSupplyTruckStop)),
                                 then([this] { wheelMode = 0; })));
    runAction(chain(delay(kIntroHintWait), then([this] { TapHintFun(); })));
}

// Changes pictures but no visibility, so it must run after itemIndex changes and before a load is
// shown again. itemIndex must be below kItems.
void buildingMakeing::_ImgSet() {
    const std::string& name = itemNames[static_cast<size_t>(itemIndex)];
    for (Sprite* s : {returnLoad, supplyLoad, carriedPart}) s->setTexture(name);
}

// ---- per frame ----

void buildingMakeing::update(float) {
    OtherWillMovement(wheelOwner, 0);
}

// Both trucks share one angle, which advances by one step per call, so this should run once a
// frame.
void buildingMakeing::OtherWillMovement(std::string owner, int) {
    wheelAngle = nextWheelAngle(wheelMode, wheelAngle);
    truckWheels.turn(owner, wheelAngle);
}

void buildingMakeing::wheels(const char* owner, int mode) {
    wheelOwner = owner;
    wheelMode = mode;
}

// ---- the hint ----

void buildingMakeing::TapHintFun() {
    // The hook's position is in the crane's coordinates and the hand's in the level's. Going
    // through world space accounts for the crane's place and stretch.
    Vec2 hook = convertToNodeSpace(crane->convertToWorldSpace(hookHead->getPosition()));
    // Showing the hand also opens the tap gate that onTouchesBegan() tests, so call this only when
    // the crane is ready for its next step.
    tapHand->setVisible(true);
    tapHand->setPosition(hook + designOf(kHintOffset));
}
