// The building level: one of five buildings is chosen at random; its floors stand as shadow
// outlines on the plot. A supply truck brings one part at a time, and tap by tap on its hook the
// crane takes the part, carries it up over the building and lowers it: a part that belongs is
// set on the next free floor with a sparkle and a praise voice, one that does not is lifted
// again and dropped on a return truck that takes it away. When every floor is set the panel
// offers a mini game.
//
// The hint hand beside the hook is the only gate of the tap cycle: it shows when the crane waits
// for a tap, and an accepted tap hides it until the step it started has ended. The building
// (background, shadows, parts) lives in a world layer that scrolls up with the building's top;
// the crane, the trucks and the hand stand on the level itself and do not scroll.
//
// The scene, the wheels and the hint are in buildingMakeing.cpp, the crane's tap cycle in
// BuildingCrane.cpp and the touch handling in BuildingTouch.cpp; the plans in BuildingPlans.h.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/common/GameScreen.h"
#include "game/common/LevelKit.h"
#include "game/levels/building/BuildingPlans.h"

class buildingMakeing : public GameScreen {
public:
    static tc::Scene* createScene();
    static buildingMakeing* create();
    std::string className() const override { return "buildingMakeing"; }

    // Gives the supply truck's load, the carried part and the return truck's load the picture
    // of the current item.
    void _ImgSet();
    // Shows the hint hand beside the hook: the crane waits for a tap.
    void TapHintFun();
    // The per-frame wheel step of the truck named `owner` ("Fist" the supply truck, "Second"
    // the return truck); the second argument is not used.
    void OtherWillMovement(std::string owner, int unused);
    void update(float dt) override;

    // ---- the steps of the tap cycle, one per accepted tap ----
    // Hook over the supply truck.
    void FistTruckGoScal();
    // Pick the part; the supply truck leaves.
    void PicItem();
    // Carry it over the building.
    void FistTruckGoScal1();
    // Lower it: set it on the next floor, or keep it on the hook.
    void DwonSideCheck();
    // Drop the rejected part on the return truck.
    void SecondTruckGoScal();

protected:
    friend class GameScreen;
    buildingMakeing() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    friend struct buildingMakeingTestAccess;

    void addSprites();
    void choosePlan();
    void addBuilding();
    void addCrane();
    void addTrucks();
    void intro();

    // The hook: lowering stretches the cable (its top stays put) and moves the hook block down
    // with the clamp and the carried part; raising undoes both. `then` runs when it is done.
    void lowerHook(float depth, float cableScale, std::function<void()> then);
    void raiseHook(float depth, std::function<void()> then);
    void craneSoundOn();
    void craneSoundOff();
    void wheels(const char* owner, int mode);
    // After the tap at step 4 on a part that was set, and after the return truck has left.
    void afterLowering();
    void nextItem();
    void dropOnReturnTruck();
    void returnTruckLeaves();
    void setFloor();
    void finished();
    // The step the tap at `tapStep` starts.
    void runStep(int step);
    bool touchOnHook() const;
    // Where the hook head stops (crane coordinates, at the height of `stop`) so that the part
    // it carries hangs over the load of a truck standing at `truckStop`.
    tc::Vec2 hookOverTruck(tc::Vec2 stop, tc::Vec2 truckStop, tc::Vec2 loadSpot) const;

    // ---- scene members, in the order they are created ----
    tc::Layer* worldLayer = nullptr;
    tc::Sprite* background = nullptr;
    tc::Sprite* tapHand = nullptr;
    std::vector<tc::Sprite*> shadows;
    std::vector<tc::Sprite*> parts;
    tc::Sprite* crane = nullptr;
    tc::Sprite* hookHead = nullptr;
    tc::Sprite* hookCable = nullptr;
    tc::Sprite* hookBlock = nullptr;
    tc::Sprite* hookClamp = nullptr;
    tc::Sprite* carriedPart = nullptr;
    tc::Sprite* supplyTruck = nullptr;
    tc::Sprite* supplyTruckBack = nullptr;
    std::vector<tc::Sprite*> supplyWheels;
    tc::Sprite* supplyLoad = nullptr;
    tc::Sprite* returnTruck = nullptr;
    tc::Sprite* returnTruckBack = nullptr;
    std::vector<tc::Sprite*> returnWheels;
    tc::Sprite* returnLoad = nullptr;

    // ---- play state ----
    int buildingIndex = 0;  // 0..4; the file names use buildingIndex + 1
    int partCount = 0;
    std::array<std::string, building::kItems> itemNames;
    std::array<int, building::kItems> itemBelongs{};
    std::array<tc::Vec2, building::kItems> cranePoints{};   // pixels
    std::array<tc::Vec2, building::kItems> worldOffsets{};  // pixels
    int itemIndex = 0;
    int placedCount = 0;
    int tapStep = 0;
    std::string wheelOwner;
    int wheelMode = 0;  // 1 forward, 2 backward, any other value standing at 0 degrees
    int wheelAngle = 0;
    kit::WheelOwners truckWheels;
    int craneSound = 0;
};
