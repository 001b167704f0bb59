// The levels' kit: camera moves that end at their target whatever moved the camera before,
// the wheels' per-frame turn by owner, the hint hand's parking.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/LevelKit.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

using namespace kit;

class LevelKit : public GameTest {
protected:
    LevelKit() : GameTest({2048, 1536}) {}
    void SetUp() override {
        computeScaleFactors(2048, 1536);
        tc::Scene* scene = tc::Scene::create();
        world = tc::Layer::create();
        scene->addChild(world);
        driver().runScene(scene);
    }
    float cameraX() const { return world->getPositionX() / scaleX; }
    tc::Layer* world = nullptr;
};

// A tap one second before the end of a camera move starts the next one: the camera still ends
// exactly at the newer target, and the older chain's callback keeps its moment.
TEST_F(LevelKit, ANewerCameraMoveTakesOverAndEndsAtItsTarget) {
    double firstChainEnded = -1;
    world->runAction(
        chain(cameraTo(8, -540), then([&] { firstChainEnded = director().gameTime(); })));
    driver().advance(7);
    world->runAction(chain(delay(0.1), cameraTo(4, -1040)));
    driver().advance(1.2);
    EXPECT_NEAR(firstChainEnded, 8, 1.0 / 60 + 1e-6);
    driver().advance(3);
    EXPECT_FLOAT_EQ(cameraX(), -1040);
    EXPECT_FLOAT_EQ(world->getPositionY(), 0);
}

TEST_F(LevelKit, CameraMovesInTurnEachEndAtTheirTarget) {
    world->runAction(chain(cameraTo(2, -300), cameraTo(1, -100), cameraTo(0.5, -2000)));
    driver().advance(2);
    EXPECT_NEAR(cameraX(), -300, 200.0 / 60);  // one step of the next move at most
    driver().advance(1.5);
    EXPECT_FLOAT_EQ(cameraX(), -2000);
}

TEST_F(LevelKit, WheelsTurnFiveDegreesAFrameForTheirOwnerOnly) {
    struct Case {
        int mode, angle, next;
    };
    for (Case c : {Case{1, 10, 15}, Case{2, 10, 5}, Case{0, 10, 0}, Case{3, -40, 0}})
        EXPECT_EQ(nextWheelAngle(c.mode, c.angle), c.next) << c.mode;

    tc::Sprite* holderPicture = holder({0, 0});
    world->addChild(holderPicture);
    constexpr WheelSpot kSpots[2] = {{"wheel_1.png", -10, 0, 0.8f}, {"wheel_1.png", 10, 0}};
    std::vector<tc::Sprite*> crane = addWheels(holderPicture, kSpots);
    std::vector<tc::Sprite*> truck = addWheels(holderPicture, kSpots);
    ASSERT_EQ(crane.size(), 2u);
    EXPECT_FLOAT_EQ(crane[0]->getScaleX(), 0.8f);
    EXPECT_EQ(crane[1]->getPosition(), tc::Vec2(10, 0));
    EXPECT_EQ(holderPicture->getOpacity(), 0);

    WheelOwners owners;
    owners.add("Crane", crane);
    owners.add("Truk", truck);
    owners.turn("Crane", 25);
    owners.turn("Nobody", 90);
    EXPECT_FLOAT_EQ(crane[1]->getRotation(), 25);
    EXPECT_FLOAT_EQ(truck[0]->getRotation(), 0);
}

TEST_F(LevelKit, AParkedHandStaysVisibleButShowsNoHint) {
    tc::Sprite* hand = tapHand(minscale);
    world->addChild(hand, 10);
    EXPECT_FALSE(handShowing(hand));  // hidden until the first hint
    hand->setVisible(true);
    hand->setPosition(100, 100);
    EXPECT_TRUE(handShowing(hand));
    parkHand(hand);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FALSE(handShowing(hand));
    EXPECT_EQ(hand->getPosition(), tc::Vec2(kParkedHand, kParkedHand));
}

}  // namespace
}  // namespace game::test
