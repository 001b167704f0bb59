// Where the building level's pieces stand and move: design units (1024 x 768) for what stands
// on the level, the pictures' own coordinates for the hook chain and the trucks' children. The
// hook's heights and depths match the crane's art, the loads' spots the trucks' flatbeds.
#pragma once

#include "engine/base/Geometry.h"
#include "game/common/Design.h"
#include "game/common/LevelKit.h"

namespace building {

constexpr tc::Vec2 kBackgroundAt{512, 574};

// The crane stands here at the start and whenever it serves the trucks.
constexpr tc::Vec2 kCraneHome{570, 620};

// The hook chain: the head in the crane's coordinates, then each piece in its parent's.
constexpr tc::Vec2 kHookHeadStart{751, -29};
constexpr tc::Vec2 kCableOnHead{45, 4};
constexpr tc::Vec2 kBlockOnHead{46, -58};
constexpr tc::Vec2 kClampOnBlock{2, -45};
constexpr tc::Vec2 kPartOnClamp{66, 10};
// The carried part hangs from the clamp a little above its centre.
constexpr tc::Vec2 kCarriedAnchor{0.5f, 0.6f};
// The cable's y scale while the hook is up.
constexpr float kCableUp = 0.05f;

// The hook head's stops along the jib, in the crane's coordinates. Over a truck only the height
// is taken from here: the x is worked out from where the truck's load stands on the screen.
constexpr tc::Vec2 kHookOverSupply{108, -28};
constexpr tc::Vec2 kHookOverBuilding{449, -30};
constexpr tc::Vec2 kHookOverReturn{774, -31};
// How far the hook block goes down and how far the cable stretches meanwhile.
struct HookDrop {
    float depth, cableScale;
};
constexpr HookDrop kPickDrop{100, 0.31f};
constexpr HookDrop kSetDrop{150, 0.33f};
constexpr HookDrop kReturnDrop{90, 0.3f};

// The supply truck comes from the left and stops under the crane; the return truck comes from
// the right. Their wheels and loads stand in the front picture's coordinates (the return truck's
// pictures are mirrored; its children already stand where the mirror puts them).
constexpr tc::Vec2 kSupplyTruckStart{-350, 165};
constexpr tc::Vec2 kSupplyTruckStop{2, 165};
constexpr tc::Vec2 kSupplyTruckGone{-300, 165};
constexpr tc::Vec2 kSupplyLoadSpot{438, 169};
constexpr kit::WheelSpot kSupplyWheels[2] = {{"wheel_1.png", 362, 10}, {"wheel_1.png", 508, 8}};
constexpr tc::Vec2 kReturnTruckStart{1351, 178};
constexpr tc::Vec2 kReturnTruckStop{1021, 178};
constexpr tc::Vec2 kReturnTruckGone = kReturnTruckStart;
constexpr tc::Vec2 kReturnLoadSpot{154, 160};
constexpr kit::WheelSpot kReturnWheels[2] = {{"wheel_1.png", 88, 8}, {"wheel_1.png", 234, 14}};

// The hint hand stands this far right of and below the hook head.
constexpr tc::Vec2 kHintOffset{50, -20};

// A design point in pixels.
inline tc::Vec2 designOf(tc::Vec2 p) {
    return design(p.x, p.y);
}

}  // namespace building
