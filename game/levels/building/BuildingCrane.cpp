// The crane's tap cycle: each accepted tap on the hook runs one step (hook over the supply
// truck, pick the part, carry it over the building, lower it, then either bring the next item
// or first drop the rejected part on the return truck). Whether a lowered part is set is the
// plan's decision, not the player's. Every step but the last ends by showing the hint again.
// See buildingMakeing.h.
#include <iterator>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/Design.h"
#include "game/levels/building/BuildingLayout.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/panel/SettingPanel.h"

using namespace tc;
using namespace kit;
using namespace building;

namespace {

constexpr double kHookSeconds = 0.5;
constexpr double kOfferWait = 1.0;

}  // namespace

// ---- building blocks ----

void buildingMakeing::lowerHook(float depth, float cableScale, std::function<void()> next) {
    hookCable->runAction(ScaleTo::create(kHookSeconds, 1, cableScale));
    hookBlock->runAction(chain(moveBy(kHookSeconds, {0, -depth}), then(std::move(next))));
}

void buildingMakeing::raiseHook(float depth, std::function<void()> next) {
    hookCable->runAction(ScaleTo::create(kHookSeconds, 1, kCableUp));
    hookBlock->runAction(chain(moveBy(kHookSeconds, {0, depth}), then(std::move(next))));
}

void buildingMakeing::craneSoundOn() {
    craneSound = loopSound("crane.mp3");
}

void buildingMakeing::craneSoundOff() {
    stopSound(craneSound);
}

// The hook stops over a truck where the part it carries hangs right above the truck's load, so
// that a part picked up or dropped does not jump aside. The trucks keep their proportions while
// the jib stretches with the screen, so the stop is worked out from where the load stands on
// this screen (with the crane at home), from the hook chain as it hangs; its height is the
// art's own.
Vec2 buildingMakeing::hookOverTruck(Vec2 stop, Vec2 truckStop, Vec2 loadSpot) const {
    float loadX = design(truckStop.x, 0).x +
                  (loadSpot.x - supplyTruck->getContentSize().width / 2) * minscale;
    Vec2 partOnCrane =
        crane->convertToNodeSpace(hookClamp->convertToWorldSpace(carriedPart->getPosition()));
    float partFromHead = partOnCrane.x - hookHead->getPositionX();
    float craneHomeX = design(kCraneHome.x, 0).x;
    float x = (loadX - craneHomeX) / scaleX + crane->getContentSize().width / 2 - partFromHead;
    return {x, stop.y};
}

// ---- step 0, and after every item: the hook goes over the supply truck ----

void buildingMakeing::FistTruckGoScal() {
    supplyLoad->setVisible(true);
    worldLayer->runAction(moveTo(0.5, {0, 0}));
    craneSoundOn();
    Vec2 overLoad = hookOverTruck(kHookOverSupply, kSupplyTruckStop, kSupplyLoadSpot);
    crane->runAction(chain(moveTo(0.5, designOf(kCraneHome)), then([this, overLoad] {
                               hookHead->runAction(chain(moveTo(2, overLoad), then([this] {
                                                             TapHintFun();
                                                             craneSoundOff();
                                                         })));
                           })));
}

// ---- step 1: the hook picks the part and the supply truck leaves ----

void buildingMakeing::PicItem() {
    craneSoundOn();
    lowerHook(kPickDrop.depth, kPickDrop.cableScale, [this] {
        supplyLoad->setVisible(false);
        carriedPart->setVisible(true);
        hookClamp->setVisible(true);
        raiseHook(kPickDrop.depth, [this] { craneSoundOff(); });
        wheels("Fist", 2);
        supplyTruck->runAction(chain(moveTo(2, designOf(kSupplyTruckGone)), then([this] {
                                         TapHintFun();
                                         wheelMode = 0;
                                     })));
    });
}

// ---- step 2: the crane carries the part over the building; the world follows its top ----

void buildingMakeing::FistTruckGoScal1() {
    craneSoundOn();
    size_t k = static_cast<size_t>(itemIndex);
    hookHead->runAction(chain(moveTo(1, kHookOverBuilding), then([this, k] {
                                  worldLayer->runAction(moveTo(0.5, worldOffsets[k]));
                                  crane->runAction(chain(moveTo(1, cranePoints[k]), then([this] {
                                                             TapHintFun();
                                                             craneSoundOff();
                                                         })));
                              })));
}

// ---- step 3: the part goes down; it is set when it belongs, else it stays on the hook ----

void buildingMakeing::DwonSideCheck() {
    craneSoundOn();
    lowerHook(kSetDrop.depth, kSetDrop.cableScale, [this] {
        craneSoundOff();
        if (itemBelongs[static_cast<size_t>(itemIndex)] == 1)
            setFloor();
        else
            raiseHook(kSetDrop.depth, [this] { TapHintFun(); });
    });
}

void buildingMakeing::setFloor() {
    Sprite* floor = parts[static_cast<size_t>(placedCount)];
    floor->setVisible(true);
    carriedPart->setVisible(false);
    hookClamp->setVisible(false);
    DelayParticle(1, worldLayer, floor->getPosition());
    raiseHook(kSetDrop.depth, [this] {
        ++placedCount;
        if (placedCount < partCount)
            TapHintFun();
        else
            finished();
    });
}

void buildingMakeing::finished() {
    tapHand->setScale(0);
    runAction(chain(delay(kOfferWait), then([] {
                        if (Setting) Setting->HaveUPlayMiniGame();
                    })));
}

// ---- step 4 after a set floor: the next item comes and the hook goes over it ----

void buildingMakeing::nextItem() {
    ++itemIndex;
    _ImgSet();
    FistTruckGoScal();
    wheels("Fist", 2);
    supplyTruck->runAction(chain(moveTo(0.5, designOf(kSupplyTruckStop)), then([this] {
                                     tapStep = 1;
                                     wheelMode = 0;
                                 })));
}

// ---- step 4 after a kept part: it is dropped on the return truck ----

void buildingMakeing::SecondTruckGoScal() {
    craneSoundOn();
    worldLayer->runAction(moveTo(0.5, {0, 0}));
    Vec2 overLoad = hookOverTruck(kHookOverReturn, kReturnTruckStop, kReturnLoadSpot);
    crane->runAction(chain(
        moveTo(0.5, designOf(kCraneHome)), then([this, overLoad] {
            wheels("Second", 2);
            returnTruck->runAction(
                chain(moveTo(0.5, designOf(kReturnTruckStop)), then([this] { wheelMode = 0; })));
            hookHead->runAction(chain(moveTo(1, overLoad), then([this] { dropOnReturnTruck(); })));
        })));
}

void buildingMakeing::dropOnReturnTruck() {
    lowerHook(kReturnDrop.depth, kReturnDrop.cableScale, [this] {
        returnLoad->setVisible(true);
        carriedPart->setVisible(false);
        hookClamp->setVisible(false);
        raiseHook(kReturnDrop.depth, [this] {
            TapHintFun();
            craneSoundOff();
        });
    });
}

// ---- step 5: the return truck leaves with the part, the next item comes ----

void buildingMakeing::returnTruckLeaves() {
    ++itemIndex;
    wheels("Second", 2);
    returnTruck->runAction(chain(moveTo(0.5, designOf(kReturnTruckGone)), then([this] {
                                     tapStep = 1;
                                     wheelMode = 0;
                                     returnLoad->setVisible(false);
                                     _ImgSet();
                                     wheels("Fist", 1);
                                     supplyTruck->runAction(chain(
                                         moveTo(0.5, designOf(kSupplyTruckStop)), then([this] {
                                             tapStep = 1;
                                             wheelMode = 0;
                                         })));
                                     FistTruckGoScal();
                                 })));
}

// ---- which step a tap starts ----

void buildingMakeing::afterLowering() {
    if (itemBelongs[static_cast<size_t>(itemIndex)] == 1)
        nextItem();
    else
        SecondTruckGoScal();
}

void buildingMakeing::runStep(int step) {
    using Step = void (buildingMakeing::*)();
    // By tapStep: the steps of one item, in the order its taps start them.
    static constexpr Step kSteps[] = {
        &buildingMakeing::FistTruckGoScal,  &buildingMakeing::PicItem,
        &buildingMakeing::FistTruckGoScal1, &buildingMakeing::DwonSideCheck,
        &buildingMakeing::afterLowering,    &buildingMakeing::returnTruckLeaves,
    };
    if (step < 0 || step >= static_cast<int>(std::size(kSteps))) return;
    Step run = kSteps[step];
    (this->*run)();
}
