// The crane's tap cycle: every building played from the first hint to the mini-game offer with
// each step on time and the crane sound stopped at its end (building 1 in 30 taps, building 3
// with four floors), a rejected part's round trip to the building and onto the return truck,
// and the touches that must change nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/building/BuildingLevelFixture.h"

namespace game::test {
namespace {

using building::kPlans;

// One accepted tap of a play-through: what it started and how long until the next hint.
struct Tap {
    int item, step;
    double seconds;
};

class Cycle : public BuildingLevel {
protected:
    explicit Cycle(tc::Size view = {1024, 768}) : BuildingLevel(view) {}

    // The time from a tap at `step` on item `item` to the next hint (or the offer).
    double expectedSeconds(int item, int step) {
        const building::BuildingPlan& plan = kPlans[static_cast<size_t>(level().buildingIndex)];
        bool belongs = plan.items[static_cast<size_t>(item)].belongs;
        switch (step) {
            case 0:
                return kToSupplyTruck;
            case 1:
                return kPick;
            case 2:
                return kCarry;
            case 3:
                return item == building::kItems - 1 ? kToOffer : kLower;
            case 4:
                return belongs ? kToSupplyTruck : kDrop;
            default:
                return kLeave;
        }
    }
    // Taps the hook at every hint until the offer; checks each step's length, that no crane
    // sound is left looping and where the crane and the world stand once it has carried a part.
    std::vector<Tap> playToOffer() {
        std::vector<Tap> taps;
        EXPECT_TRUE(untilHint());
        while (!offerShown() && taps.size() < 60) {
            auto l = level();
            Tap t{l.itemIndex, l.tapStep, 0};
            double at = now();
            tapHook();
            EXPECT_FALSE(hintShown());
            EXPECT_EQ(l.tapStep, t.step + 1);
            if (!untilHint()) {
                ADD_FAILURE() << "no hint after step " << t.step << " of item " << t.item;
                break;
            }
            t.seconds = now() - at;
            SCOPED_TRACE("item " + std::to_string(t.item) + " step " + std::to_string(t.step));
            EXPECT_NEAR(t.seconds, expectedSeconds(t.item, t.step), kStep + 1e-6);
            EXPECT_EQ(loopingSounds(), 0);
            if (t.step == 2) {
                const auto& item =
                    kPlans[static_cast<size_t>(l.buildingIndex)].items[static_cast<size_t>(t.item)];
                EXPECT_EQ(l.crane->getPosition(), driver().design(570, item.craneY));
                EXPECT_EQ(l.worldLayer->getPosition(), driver().design(0, item.worldY));
            }
            taps.push_back(t);
        }
        return taps;
    }
    // Accepted taps per item.
    static std::vector<int> tapsPerItem(const std::vector<Tap>& taps) {
        std::vector<int> counts(building::kItems, 0);
        for (const Tap& t : taps) ++counts[static_cast<size_t>(t.item)];
        return counts;
    }
};

TEST_F(Cycle, BuildingOneIsFinishedAfterThirtyAcceptedTaps) {
    open(1);
    std::vector<Tap> taps = playToOffer();
    EXPECT_EQ(taps.size(), 30u);
    EXPECT_EQ(tapsPerItem(taps), (std::vector<int>{5, 5, 4, 5, 4, 4, 3}));
    auto l = level();
    EXPECT_EQ(l.placedCount, 5);
    EXPECT_EQ(l.itemIndex, 6);
    for (tc::Sprite* part : l.parts) EXPECT_TRUE(part->isVisible());
    // The hand is gone for good and the level waits for the offer.
    EXPECT_FLOAT_EQ(l.tapHand->getScale(), 0);
    EXPECT_FALSE(l.tapHand->isVisible());
    EXPECT_FALSE(l.carriedPart->isVisible());
}

TEST_F(Cycle, BuildingThreeHasFourFloorsAndEndsAtItemSix) {
    open(3);
    auto l = level();
    EXPECT_EQ(l.shadows.size(), 4u);
    std::vector<Tap> taps = playToOffer();
    EXPECT_EQ(tapsPerItem(taps), (std::vector<int>{5, 4, 5, 4, 5, 5, 3}));
    EXPECT_EQ(l.placedCount, 4);
    EXPECT_EQ(l.itemIndex, 6);
    EXPECT_EQ(l.parts.size(), 4u);
}

class EachPlan : public Cycle, public ::testing::WithParamInterface<int> {};

// Every set floor shows the picture that was carried, with a sparkle in the world above
// everything, its sound and a praise voice.
TEST_P(EachPlan, EverySetFloorShowsThePartThatWasCarried) {
    open(GetParam());
    auto l = level();
    ASSERT_TRUE(untilHint());
    int placed = 0;
    while (!offerShown() && now() < start_ + 200) {
        int step = l.tapStep;
        std::string carried = l.carriedPart->getFileName();
        tapHook();
        ASSERT_TRUE(untilHint());
        if (step != 3 || l.placedCount == placed) continue;
        ASSERT_EQ(l.placedCount, placed + 1);
        EXPECT_EQ(l.parts[static_cast<size_t>(placed)]->getFileName(), carried);
        EXPECT_TRUE(l.parts[static_cast<size_t>(placed)]->isVisible());
        tc::Node* sparkle = l.worldLayer->getChildren().back();
        EXPECT_EQ(sparkle->getPosition(), l.parts[static_cast<size_t>(placed)]->getPosition());
        EXPECT_FLOAT_EQ(sparkle->getGlobalZOrder(), 1);
        std::vector<std::string> played = newEffects();
        EXPECT_NE(std::find(played.begin(), played.end(), "particle.mp3"), played.end());
        ++placed;
    }
    EXPECT_TRUE(offerShown());
    EXPECT_EQ(placed, kPlans[static_cast<size_t>(GetParam() - 1)].partCount);
}

INSTANTIATE_TEST_SUITE_P(Plans, EachPlan, ::testing::Range(1, building::kBuildings + 1));

TEST_F(Cycle, ARejectedPartGoesDownComesUpOnTheHookAndLeavesOnTheReturnTruck) {
    open(1);
    auto l = level();
    ASSERT_TRUE(untilHint());
    // Item 0 is set (steps 0 to 4), then item 1 is picked and carried (steps 1 and 2).
    for (int i = 0; i < 7; ++i) {
        tapHook();
        ASSERT_TRUE(untilHint());
    }
    ASSERT_EQ(l.itemIndex, 1);
    ASSERT_EQ(l.tapStep, 3);
    EXPECT_EQ(l.carriedPart->getFileName(), "building2_part2.png");
    tc::Vec2 blockUp = l.hookBlock->getPosition();

    // Lowered to the building, it stays on the hook and comes up again.
    tapHook();  // its step already moves the hook
    driver().advance(0.5 - kStep);
    EXPECT_NEAR(l.hookBlock->getPositionY(), blockUp.y - 150, 1e-3);
    EXPECT_FLOAT_EQ(l.hookCable->getScaleY(), 0.33f);
    EXPECT_TRUE(l.carriedPart->isVisible());
    ASSERT_TRUE(untilHint());
    EXPECT_NEAR(l.hookBlock->getPositionY(), blockUp.y, 1e-3);
    EXPECT_FLOAT_EQ(l.hookCable->getScaleY(), 0.05f);
    EXPECT_TRUE(l.carriedPart->isVisible());
    EXPECT_TRUE(l.hookClamp->isVisible());
    EXPECT_EQ(l.placedCount, 1);
    EXPECT_FALSE(l.parts[1]->isVisible());

    // Dropped onto the return truck, which has come in under the hook.
    tapHook();
    ASSERT_TRUE(untilHint());
    EXPECT_EQ(l.returnTruck->getPosition(), driver().design(1021, 178));
    EXPECT_EQ(l.crane->getPosition(), driver().design(570, 620));
    EXPECT_EQ(l.worldLayer->getPosition(), tc::Vec2(0, 0));
    EXPECT_TRUE(l.returnLoad->isVisible());
    EXPECT_EQ(l.returnLoad->getFileName(), "building2_part2.png");
    EXPECT_FALSE(l.carriedPart->isVisible());
    EXPECT_FALSE(l.hookClamp->isVisible());
    EXPECT_EQ(l.tapStep, 5);

    // It drives away with the part; then the next item comes on the supply truck.
    tapHook();
    EXPECT_EQ(l.itemIndex, 2);
    driver().advance(0.25);
    EXPECT_EQ(l.wheelOwner, "Second");
    EXPECT_LT(l.returnWheels[0]->getRotation(), 0);
    EXPECT_TRUE(l.returnLoad->isVisible());
    EXPECT_EQ(l.returnLoad->getFileName(), "building2_part2.png");
    driver().advance(0.25 + kStep);
    EXPECT_EQ(l.returnTruck->getPosition(), driver().design(1351, 178));
    EXPECT_FALSE(l.returnLoad->isVisible());
    EXPECT_EQ(l.tapStep, 1);
    EXPECT_EQ(l.wheelOwner, "Fist");
    ASSERT_TRUE(untilHint());
    EXPECT_EQ(l.supplyTruck->getPosition(), driver().design(2, 165));
    EXPECT_TRUE(l.supplyLoad->isVisible());
    for (tc::Sprite* load : {l.supplyLoad, l.carriedPart, l.returnLoad})
        EXPECT_EQ(load->getFileName(), "building1_part2.png");
    EXPECT_EQ(l.placedCount, 1);
}

TEST_F(Cycle, TheCraneSoundLoopsByIdAndStopsWhenTheStepEnds) {
    open(5);
    ASSERT_TRUE(untilHint());
    const auto& log = driver().audioLog();
    for (int i = 0; i < 4; ++i) {
        size_t from = log.size();
        tapHook();
        driver().step();
        ASSERT_EQ(loopingSounds(), 1);
        ASSERT_TRUE(untilHint());
        auto start = std::find_if(log.begin() + static_cast<long>(from), log.end(),
                                  [](const auto& c) { return c.file == "crane.mp3"; });
        ASSERT_NE(start, log.end());
        EXPECT_TRUE(start->loop);
        auto stop = std::find_if(start, log.end(), [&](const auto& c) {
            return c.op == "stopEffect" && c.id == start->id;
        });
        EXPECT_NE(stop, log.end()) << "step " << i;
        EXPECT_EQ(loopingSounds(), 0);
    }
}

class AnyScreen : public Cycle, public ::testing::WithParamInterface<tc::Size> {
protected:
    AnyScreen() : Cycle(GetParam()) {}
};

// The jib stretches with the screen and the trucks do not: the hook still stops where the part
// it carries hangs right over a truck's load, and the part keeps its proportions on the hook.
TEST_P(AnyScreen, TheHookMeetsEachTrucksLoadAndThePartKeepsItsShape) {
    open(1);
    auto l = level();
    ASSERT_TRUE(untilHint());
    tapHook();  // over the supply truck
    ASSERT_TRUE(untilHint());
    tc::Vec2 hanging = onScreen(l.carriedPart);
    EXPECT_NEAR(hanging.x, onScreen(l.supplyLoad).x, 0.01);
    tc::AffineTransform part = l.carriedPart->nodeToWorldTransform();
    EXPECT_NEAR(part.a, minscale, 1e-4);
    EXPECT_NEAR(part.d, minscale, 1e-4);
    // Item 0 is set; item 1 does not belong and is dropped on the return truck.
    for (int i = 0; i < 8; ++i) {
        tapHook();
        ASSERT_TRUE(untilHint());
    }
    ASSERT_TRUE(l.returnLoad->isVisible());
    EXPECT_NEAR(onScreen(l.carriedPart).x, onScreen(l.returnLoad).x, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnyScreen,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{1920, 1080},
                                           tc::Size{2340, 1080}));

// ---- touches that change nothing ----

TEST_F(Cycle, OnlyATouchThatBeginsOnTheHookWhileTheHintShowsTakesAStep) {
    open(2);
    auto l = level();
    tc::Vec2 away = driver().design(300, 500);
    // Before the first hint the hook takes no taps.
    driver().advance(1.0);
    tapHook();
    EXPECT_EQ(l.tapStep, 0);
    ASSERT_TRUE(untilHint());
    // Away from the hook, or a finger that only moves or lifts there.
    driver().tap(away);
    EXPECT_EQ(l.tapStep, 0);
    driver().touchDown(away);
    driver().touchMove(hookOnScreen());
    driver().touchUp(hookOnScreen());
    EXPECT_EQ(l.tapStep, 0);
    EXPECT_TRUE(hintShown());
    // The tap on the hook is taken; further taps during the step are not.
    newEffects();
    tapHook();
    EXPECT_EQ(l.tapStep, 1);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3", "crane.mp3"}));
    for (int i = 0; i < 5; ++i) {
        driver().advance(0.3);
        tapHook();
    }
    EXPECT_EQ(l.tapStep, 1);
    // A palm whose first finger is on the hook counts once.
    ASSERT_TRUE(untilHint());
    driver().touches(tc::TouchPhase::Began, {{0, hookOnScreen()}, {1, away}});
    driver().touches(tc::TouchPhase::Ended, {{0, hookOnScreen()}, {1, away}});
    EXPECT_EQ(l.tapStep, 2);
}

TEST_F(Cycle, TouchesUnderTheExitQuestionAndTheOfferChangeNothing) {
    open(1);
    auto l = level();
    ASSERT_TRUE(untilHint());
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    tapHook();
    EXPECT_EQ(l.tapStep, 0);
    EXPECT_TRUE(hintShown());

    // Its close button (the board is 480 x 380 in the test pictures, centred).
    tapDesign(512 - 240 + 438, 384 - 190 + 337);
    driver().advance(0.3);
    ASSERT_FALSE(Setting->alertOpen());
    playToOffer();
    ASSERT_TRUE(offerShown());
    int step = l.tapStep;
    // Under the offer even a hint would not be answered.
    l->TapHintFun();
    tapHook();
    EXPECT_EQ(l.tapStep, step);
    EXPECT_TRUE(hintShown());
}

}  // namespace
}  // namespace game::test
