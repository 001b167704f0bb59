// The building level as it opens: the chosen plan drawn from one random draw, the shadows and
// hidden parts with their z-order exceptions, the hook chain, both trucks, the intro and the
// first hint at the hook, the wheels' per-frame turn, and the stretch on a wide screen.
#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "game/app/Screens.h"
#include "levels/building/BuildingLevelFixture.h"

namespace game::test {
namespace {

using building::kPlans;

// The parameter is the building's number, counted from 1 as in the picture names; `buildingIndex`
// and `kPlans` count from 0.
class EachBuilding : public BuildingLevel, public ::testing::WithParamInterface<int> {};

TEST_P(EachBuilding, DrawsItsShadowsAtTheFloorPointsAndHidesItsParts) {
    int number = GetParam();
    open(number);
    auto l = level();
    const building::BuildingPlan& plan = kPlans[static_cast<size_t>(number - 1)];
    EXPECT_EQ(l.buildingIndex, number - 1);
    // The counts are asserted, not just expected, because the loop below indexes both vectors up
    // to `plan.partCount`.
    ASSERT_EQ(l.partCount, plan.partCount);
    ASSERT_EQ(l.shadows.size(), static_cast<size_t>(plan.partCount));
    ASSERT_EQ(l.parts.size(), static_cast<size_t>(plan.partCount));
    std::vector<tc::Node*> world = {l.background};
    for (int f = 0; f < plan.partCount; ++f) {
        SCOPED_TRACE("floor " + std::to_string(f + 1));
        std::string n = std::to_string(number) + "_";
        tc::Sprite* shadow = l.shadows[static_cast<size_t>(f)];
        tc::Sprite* part = l.parts[static_cast<size_t>(f)];
        EXPECT_EQ(shadow->getFileName(),
                  "building" + n + "shadow" + std::to_string(f + 1) + ".png");
        EXPECT_EQ(part->getFileName(), "building" + n + "part" + std::to_string(f + 1) + ".png");
        const building::FloorPoint& at = plan.floors[static_cast<size_t>(f)];
        EXPECT_EQ(shadow->getPosition(), driver().design(at.x, at.y));
        EXPECT_EQ(part->getPosition(), shadow->getPosition());
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_FALSE(part->isVisible());
        EXPECT_EQ(shadow->getLocalZOrder(), 0);
        // The second floor's part has z 2 and so stands in front of its neighbours at 0. In
        // building 3 the first floor's part gets 3, which puts it in front of the second as well.
        int z = f == 1 ? 2 : (number == 3 && f == 0 ? 3 : 0);
        EXPECT_EQ(part->getLocalZOrder(), z);
        world.push_back(shadow);
    }
    world.insert(world.end(), l.parts.begin(), l.parts.end());
    // This compares the order too: background, shadows, parts, whatever their z. In building 1 the
    // second part keeps its place before the third, although its z of 2 is the higher one.
    EXPECT_EQ(l.worldLayer->getChildren(), world);
    // Every load shows the first item.
    std::string first = l.itemNames[0];
    // An item carries its own building number, which need not be that of the building being built:
    // building 1 is also offered "building2_part2.png". So the expected name comes from the item,
    // not from `number`.
    EXPECT_EQ(first, "building" + std::to_string(plan.items[0].building) + "_part" +
                         std::to_string(plan.items[0].part) + ".png");
    for (tc::Sprite* load : {l.supplyLoad, l.carriedPart, l.returnLoad})
        EXPECT_EQ(load->getFileName(), first);
}

// Range leaves out its end, so the + 1 brings in the last building.
INSTANTIATE_TEST_SUITE_P(Plans, EachBuilding, ::testing::Range(1, building::kBuildings + 1));

TEST_F(BuildingLevel, TheBuildingIsOneDrawOfTheSeededSystemRandomSource) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        tc::Random::setSeed(seed);
        int expected = static_cast<int>(tc::Random::systemRandom32() % 5);
        // Seeded again because working out `expected` has used up the first draw. The scene is run
        // directly, since `open` would set a seed of its own.
        tc::Random::setSeed(seed);
        driver().runScene(buildingMakeing::createScene());
        EXPECT_EQ(level().buildingIndex, expected) << "seed " << seed;
    }
}

TEST_F(BuildingLevel, OpensWithThePanelOnTopTheHookUpAndBothTrucksOffScreen) {
    open(1);
    auto l = level();
    ASSERT_NE(Setting, nullptr);
    EXPECT_EQ(Setting->getParent(), l.level);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    EXPECT_FALSE(Setting->pauseButton->isVisible());
    // The whole list is compared, so a second host call during the opening would fail here too.
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"hideAd"}));
    // The level's own children: the world, the hand above it, then crane and trucks.
    std::vector<tc::Node*> kids = l->getChildren();
    // The list does not follow z: the panel comes first with z 50 and the hand third with z 10.
    // That is why places and z-orders are checked separately.
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[0], Setting);
    EXPECT_EQ(kids[1], l.worldLayer);
    EXPECT_EQ(kids[2], l.tapHand);
    EXPECT_EQ(kids[3], l.crane);
    EXPECT_EQ(kids[4], l.supplyTruck);
    EXPECT_EQ(kids[5], l.returnTruck);
    EXPECT_EQ(l.tapHand->getLocalZOrder(), 10);
    EXPECT_FALSE(l.tapHand->isVisible());

    EXPECT_EQ(l.hookHead->getParent(), l.crane);
    // The position is in the crane's own coordinates, so the hook and everything hanging from it
    // go along when the crane moves.
    EXPECT_EQ(l.hookHead->getPosition(), tc::Vec2(751, -29));
    EXPECT_EQ(l.hookCable->getParent(), l.hookHead);
    // The anchor is the middle of the top edge, so scaling the height keeps the upper end in place
    // and moves the lower one. At 0.05 the 480 high test picture hangs down 24 units.
    EXPECT_EQ(l.hookCable->getAnchorPoint(), tc::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(l.hookCable->getScaleY(), 0.05f);
    EXPECT_EQ(l.hookBlock->getPosition(), tc::Vec2(46, -58));
    EXPECT_EQ(l.hookClamp->getParent(), l.hookBlock);
    EXPECT_FALSE(l.hookClamp->isVisible());
    EXPECT_EQ(l.carriedPart->getParent(), l.hookClamp);
    EXPECT_EQ(l.carriedPart->getAnchorPoint(), tc::Vec2(0.5f, 0.6f));
    EXPECT_FALSE(l.carriedPart->isVisible());

    // 298 is half of the 596 wide truck picture, so edges are compared, not centres: the return
    // truck at x 1351 has its left edge at 1053, past the 1024 wide screen.
    EXPECT_LT(onScreen(l.supplyTruck).x + 298, 0);
    EXPECT_GT(onScreen(l.returnTruck).x - 298, 1024);
    EXPECT_FALSE(l.supplyTruck->isFlippedX());
    EXPECT_TRUE(l.returnTruck->isFlippedX());
    EXPECT_TRUE(l.returnTruckBack->isFlippedX());
    for (tc::Sprite* back : {l.supplyTruckBack, l.returnTruckBack}) {
        // The middle of the 596 x 220 truck front; z -1 then puts the back behind it.
        EXPECT_EQ(back->getPosition(), tc::Vec2(298, 110));
        EXPECT_EQ(back->getLocalZOrder(), -1);
    }
    EXPECT_TRUE(l.supplyLoad->isVisible());
    EXPECT_FALSE(l.returnLoad->isVisible());
    EXPECT_EQ(l.supplyLoad->getLocalZOrder(), -1);
    EXPECT_EQ(l.returnLoad->getPosition(), tc::Vec2(154, 160));
}

TEST_F(BuildingLevel, SiteFourOfTheSiteSelectionOpensThisLevel) {
    driver().runScene(SiteScene(4));
    EXPECT_EQ(screenName(), "buildingMakeing");
}

TEST_F(BuildingLevel, TheSupplyTruckDrivesInAndTheHintShowsAtTheHookAfterTwoSeconds) {
    open(2);
    auto l = level();
    driver().advance(1.0);
    EXPECT_LT(onScreen(l.supplyTruck).x, 0);
    // Driving in, its wheels roll forward five degrees a frame.
    driver().advance(0.25);
    float angle = l.supplyWheels[0]->getRotation();
    EXPECT_GT(angle, 0);
    // Three frames at five degrees make the 15 below. The angle was read from the first wheel and
    // is compared with the second, so both must turn together.
    driver().step(3);
    EXPECT_FLOAT_EQ(l.supplyWheels[1]->getRotation(), angle + 15);
    EXPECT_FLOAT_EQ(l.returnWheels[0]->getRotation(), 0);
    // One step past 1.5 s, so that the frame that ends the drive has run. By then the wheels must
    // also be back at angle 0.
    runUntil(start_ + 1.5 + kStep);
    EXPECT_EQ(l.supplyTruck->getPosition(), driver().design(2, 165));
    EXPECT_EQ(l.wheelMode, 0);
    EXPECT_FLOAT_EQ(l.supplyWheels[0]->getRotation(), 0);

    EXPECT_FALSE(hintShown());
    ASSERT_TRUE(untilHint());
    EXPECT_NEAR(sinceStart(), 2.0, kStep + 1e-6);
    tc::Vec2 hand = l.tapHand->getPosition();
    EXPECT_NEAR(hand.x, hookOnScreen().x + 50, 1e-3);
    EXPECT_NEAR(hand.y, hookOnScreen().y - 20, 1e-3);
    EXPECT_EQ(l.tapStep, 0);
}

class WideBuildingLevel : public BuildingLevel, public ::testing::WithParamInterface<tc::Size> {
protected:
    WideBuildingLevel() : BuildingLevel(GetParam()) {}
};

TEST_P(WideBuildingLevel, BackgroundAndCraneStretchWhilePartsAndTrucksKeepTheirShape) {
    open(4);
    auto l = level();
    // With equal scales, stretched and unstretched sprites could not be told apart. At 1366 x 768
    // the width scale is 1366 / 1024, about 1.33, and the height scale 1.
    ASSERT_GT(scaleX, scaleY);
    for (tc::Sprite* stretched : {l.background, l.crane}) {
        EXPECT_FLOAT_EQ(stretched->getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(stretched->getScaleY(), scaleY);
    }
    std::vector<tc::Sprite*> kept = {l.supplyTruck, l.returnTruck};
    kept.insert(kept.end(), l.shadows.begin(), l.shadows.end());
    kept.insert(kept.end(), l.parts.begin(), l.parts.end());
    for (tc::Sprite* s : kept) {
        EXPECT_FLOAT_EQ(s->getScaleX(), minscale);
        EXPECT_FLOAT_EQ(s->getScaleY(), minscale);
    }
    // Positions stay plain design positions.
    EXPECT_EQ(l.crane->getPosition(), driver().design(570, 620));
    EXPECT_EQ(l.shadows[1]->getPosition(), driver().design(515, 222));
    EXPECT_EQ(l.returnTruck->getPosition(), driver().design(1351, 178));
    // The hint still stands 50 x 20 design units beside the hook.
    ASSERT_TRUE(untilHint());
    tc::Vec2 hand = l.tapHand->getPosition();
    // Each axis takes its own scale, because the offset is in design units and the hand's position
    // is in screen units.
    EXPECT_NEAR(hand.x, hookOnScreen().x + 50 * scaleX, 1e-3);
    EXPECT_NEAR(hand.y, hookOnScreen().y - 20 * scaleY, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideBuildingLevel,
                         ::testing::Values(tc::Size{1366, 768}, tc::Size{2340, 1080}));

}  // namespace
}  // namespace game::test
