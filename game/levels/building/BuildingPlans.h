// The five buildings of the building level: where each floor stands, and the seven items the
// supply truck brings in order, each with whether it is the building's next floor, where the
// crane stands to lower it and where the world layer scrolls meanwhile. Every value is in
// design units (1024 x 768); the crane always stands at x 570 and the world keeps x 0.
//
// An item names its picture by building and part number ("building2_part3.png" is {2, 3}), so
// that the rule every plan keeps can be checked at compile time: the items that belong are
// exactly the building's own parts in floor order, there are as many as it has floors, and the
// last item always belongs (its floor ends the level).
#pragma once

#include <array>
#include <cstddef>

namespace building {

constexpr int kBuildings = 5;
constexpr int kItems = 7;
constexpr int kMostFloors = 5;

struct FloorPoint {
    float x, y;
};

struct PlanItem {
    int building, part;  // the picture "building<building>_part<part>.png"
    bool belongs;
    float craneY;  // the crane stands at (570, craneY) while it lowers the item
    float worldY;  // the world layer stands at (0, worldY) meanwhile
};

struct BuildingPlan {
    int partCount;
    std::array<FloorPoint, kMostFloors> floors;  // bottom floor first; partCount of them used
    std::array<PlanItem, kItems> items;
};

constexpr float kCraneX = 570;
constexpr bool Yes = true, No = false;

// clang-format off
constexpr std::array<BuildingPlan, kBuildings> kPlans = {{
    {5, {{{512, 147}, {512, 239}, {512, 391}, {512, 540}, {512, 651}}},
     {{{1, 1, Yes, 620, 0},
       {2, 2, No, 720, -30},
       {1, 2, Yes, 720, -50},
       {3, 2, No, 740, -125},
       {1, 3, Yes, 740, -150},
       {1, 4, Yes, 740, -280},
       {1, 5, Yes, 780, -340}}}},
    {5, {{{512, 147}, {514, 232}, {517, 421}, {515, 603}, {516, 705}}},
     {{{3, 3, No, 620, 0},
       {2, 1, Yes, 620, 0},
       {2, 2, Yes, 720, -50},
       {2, 3, Yes, 740, -125},
       {1, 5, No, 740, -280},
       {2, 4, Yes, 740, -320},
       {2, 5, Yes, 780, -380}}}},
    {4, {{{515, 219}, {515, 403}, {515, 572}, {515, 711}, {0, 0}}},
     {{{3, 1, Yes, 620, -30},
       {3, 2, Yes, 720, -125},
       {1, 2, No, 740, -280},
       {3, 3, Yes, 740, -280},
       {2, 2, No, 780, -380},
       {4, 2, No, 780, -380},
       {3, 4, Yes, 780, -380}}}},
    {5, {{{512, 147}, {515, 222}, {515, 406}, {515, 579}, {515, 696}}},
     {{{4, 1, Yes, 620, 0},
       {2, 1, No, 620, 0},
       {4, 2, Yes, 720, -50},
       {1, 3, No, 740, -125},
       {4, 3, Yes, 740, -200},
       {4, 4, Yes, 740, -270},
       {4, 5, Yes, 780, -320}}}},
    {5, {{{512, 147}, {515, 251}, {515, 429}, {514, 599}, {515, 726}}},
     {{{5, 1, Yes, 620, 0},
       {3, 1, No, 720, -50},
       {5, 2, Yes, 720, -50},
       {5, 3, Yes, 740, -125},
       {4, 3, No, 740, -280},
       {5, 4, Yes, 740, -280},
       {5, 5, Yes, 780, -380}}}},
}};
// clang-format on

// The local z-order of part `part` (1-based) of building `number`: the second floor draws over
// its neighbours, and building 3's ground floor over everything.
constexpr int partZOrder(int number, int part) {
    if (number == 3 && part == 1) return 3;
    return part == 2 ? 2 : 0;
}

// The plan of building `number` (1-based) keeps the rule in the header comment.
constexpr bool planKeepsItsRule(const BuildingPlan& plan, int number) {
    int next = 1;
    for (const PlanItem& item : plan.items) {
        bool ownNext = item.building == number && item.part == next;
        if (item.belongs != ownNext) return false;
        if (item.belongs) ++next;
        if (item.building < 1 || item.building > kBuildings || item.part < 1 ||
            item.part > kPlans[static_cast<std::size_t>(item.building - 1)].partCount)
            return false;
    }
    return next - 1 == plan.partCount && plan.items[kItems - 1].belongs;
}

static_assert(planKeepsItsRule(kPlans[0], 1) && planKeepsItsRule(kPlans[1], 2) &&
                  planKeepsItsRule(kPlans[2], 3) && planKeepsItsRule(kPlans[3], 4) &&
                  planKeepsItsRule(kPlans[4], 5),
              "a building plan brings its own parts in floor order, and its last item belongs");

}  // namespace building
