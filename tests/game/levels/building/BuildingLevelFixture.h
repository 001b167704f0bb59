// The building level on the headless driver, with stand-in pictures of its own sizes (the
// headless loader reads only a picture's size): a crane whose hook head has a real box to tap,
// trucks whose backs sit at their centres, parts and shadows. The building is chosen the way the
// level chooses it, by one draw of the seeded system random source, so a test asks for a
// building by finding a seed that draws it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/panel/SettingPanel.h"
#include "support/EngineTestSupport.h"
#include "support/GameTestSupport.h"

// What the tests read of the level's own members; everything else through the driver.
struct buildingMakeingTestAccess {
    explicit buildingMakeingTestAccess(buildingMakeing* l)
        : level(l),
          worldLayer(l->worldLayer),
          background(l->background),
          tapHand(l->tapHand),
          shadows(l->shadows),
          parts(l->parts),
          crane(l->crane),
          hookHead(l->hookHead),
          hookCable(l->hookCable),
          hookBlock(l->hookBlock),
          hookClamp(l->hookClamp),
          carriedPart(l->carriedPart),
          supplyTruck(l->supplyTruck),
          supplyTruckBack(l->supplyTruckBack),
          supplyWheels(l->supplyWheels),
          supplyLoad(l->supplyLoad),
          returnTruck(l->returnTruck),
          returnTruckBack(l->returnTruckBack),
          returnWheels(l->returnWheels),
          returnLoad(l->returnLoad),
          buildingIndex(l->buildingIndex),
          partCount(l->partCount),
          itemNames(l->itemNames),
          itemBelongs(l->itemBelongs),
          itemIndex(l->itemIndex),
          placedCount(l->placedCount),
          tapStep(l->tapStep),
          wheelOwner(l->wheelOwner),
          wheelMode(l->wheelMode) {}
    buildingMakeing* operator->() const { return level; }
    buildingMakeing* level;
    tc::Layer* worldLayer;
    tc::Sprite* background;
    tc::Sprite* tapHand;
    const std::vector<tc::Sprite*>& shadows;
    const std::vector<tc::Sprite*>& parts;
    tc::Sprite* crane;
    tc::Sprite* hookHead;
    tc::Sprite* hookCable;
    tc::Sprite* hookBlock;
    tc::Sprite* hookClamp;
    tc::Sprite* carriedPart;
    tc::Sprite* supplyTruck;
    tc::Sprite* supplyTruckBack;
    const std::vector<tc::Sprite*>& supplyWheels;
    tc::Sprite* supplyLoad;
    tc::Sprite* returnTruck;
    tc::Sprite* returnTruckBack;
    const std::vector<tc::Sprite*>& returnWheels;
    tc::Sprite* returnLoad;
    const int& buildingIndex;
    const int& partCount;
    const std::array<std::string, building::kItems>& itemNames;
    const std::array<int, building::kItems>& itemBelongs;
    const int& itemIndex;
    const int& placedCount;
    const int& tapStep;
    const std::string& wheelOwner;
    const int& wheelMode;
};

namespace game::test {

// The seconds from an accepted tap to the next hint, by what the tap starts (the moves of each
// step, one after the other; the longer of two moves that run together).
constexpr double kToSupplyTruck = 0.5 + 2;       // crane home, hook over the supply truck
constexpr double kPick = 0.5 + 2;                // hook down, then the truck leaves
constexpr double kCarry = 1 + 1;                 // hook along the jib, then the crane up
constexpr double kLower = 0.5 + 0.5;             // hook down and up again
constexpr double kDrop = 0.5 + 1 + 0.5 + 0.5;    // crane home, hook over, down, up
constexpr double kLeave = 0.5 + kToSupplyTruck;  // return truck away, then as step 0
// The offer comes 1 s after the last floor is set.
constexpr double kToOffer = kLower + 1;

class BuildingLevel : public GameTest {
protected:
    explicit BuildingLevel(tc::Size view = {1024, 768}) : GameTest(view) {
        static constexpr Picture kPictures[] = {
            {"building_bg.png", 1024, 1160},
            {"crane.png", 1000, 140},
            {"hook_front.png", 90, 50},
            {"hook_middle.png", 12, 480},
            {"hook_bottom.png", 60, 70},
            {"building_hook.png", 150, 40},
            {"truck_front.png", 596, 220},
            {"truck_back.png", 596, 220},
            {"wheel_1.png", 70, 70},
            {"Indication_Hand_Anim_1.png", 80, 90},
            {"Indication_Hand_Anim_2.png", 80, 90},
        };
        writePictures(contentDir_, kPictures);
        for (int b = 1; b <= building::kBuildings; ++b)
            for (int f = 1; f <= building::kMostFloors; ++f)
                for (const char* kind : {"part", "shadow"})
                    tc::test::writePngHeader(contentDir_ + "/building" + std::to_string(b) + "_" +
                                                 kind + std::to_string(f) + ".png",
                                             420, 100 + 10 * f);
    }

    void SetUp() override { prepareLevel(); }

    // A seed whose first system random draw picks building `number` (1 to 5).
    static uint32_t seedFor(int number) {
        for (uint32_t seed = 1;; ++seed) {
            tc::Random::setSeed(seed);
            if (static_cast<int>(tc::Random::systemRandom32() % building::kBuildings) == number - 1)
                return seed;
        }
    }
    // Opens the level on building `number`.
    void open(int number) {
        tc::Random::setSeed(seedFor(number));
        openLevel<buildingMakeing>();
        newEffects();
    }
    buildingMakeingTestAccess level() {
        return buildingMakeingTestAccess(
            dynamic_cast<buildingMakeing*>(director().getRunningScene()->getChildren().front()));
    }

    bool hintShown() { return level().tapHand->isVisible(); }
    // Steps until the hint shows or the offer is up; false after `limit` seconds.
    bool untilHint(double limit = 10) {
        for (double end = now() + limit; now() < end; driver().step())
            if (hintShown() || offerShown()) return true;
        return false;
    }
    // Where the hook head is on the screen.
    tc::Vec2 hookOnScreen() {
        auto l = level();
        return l.crane->convertToWorldSpace(l.hookHead->getPosition());
    }
    void tapHook() { driver().tap(hookOnScreen()); }
    // A node's position on the screen.
    tc::Vec2 onScreen(tc::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }
};

}  // namespace game::test
