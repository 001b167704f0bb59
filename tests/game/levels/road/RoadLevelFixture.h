// The road level on the headless driver, with small hand-made machine skeletons (a box each,
// with every animation the level plays and lengths of its own) so that the machines have real
// bounding boxes and durations. The play script follows the hint hand from the first tap to the
// mini-game offer; each row knows how long its stage takes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/Globals.h"
#include "game/levels/road/MakingRode.h"
#include "support/GameTestSupport.h"
#include "support/LevelScript.h"

// The tests' view of the level: its members and play state (a private base of the level), and
// the level itself for its own operations.
struct MakingRodeTestAccess {
    MakingRode* screen = nullptr;
    MakingRodeState* operator->() const { return screen; }
};

namespace game::test {

// Test skeletons (lengths that are whole numbers of steps, exact in binary): a sand scoop
// takes 1.25 + 2 + 1.0 + 1 + 0.5 + 0.8 s, a concrete scoop 1.5 + 2 + 0.75 + 1 + 0.75 + 0.8 s.
constexpr double kSandLoad = 3 * 6.55, kConcreteLoad = 3 * 6.8;

// The stages after the intro, in play order; "ready" is the hint that the row answers.
constexpr ScriptStage kScript[] = {
    {"2 sand load", Answer::Tap, kSandLoad},
    {"3 down to the road", Answer::Tap, 7},
    {"4 first sand pile", Answer::Tap, 2 + 2.0},
    {"5 back and first roller pass", Answer::Tap, 2 + 7 + 4.5 + 8},
    {"6 roller back", Answer::Tap, 8 + 4.5},
    {"7 second sand load", Answer::Tap, kSandLoad},
    {"8 down to the road", Answer::Tap, 7},
    {"9 second sand pile", Answer::Tap, 4 + 2.0},
    {"10 back and second roller pass", Answer::Tap, 2 + 7 + 4.5 + 8 + 2},
    {"11 roller back, concrete", Answer::Tap, 8 + 4.5},
    {"12 first concrete load", Answer::Tap, kConcreteLoad},
    {"13 down to the road", Answer::Tap, 7},
    {"14 to the far end", Answer::Tap, 8},
    {"15 first concrete pour", Answer::Tap, 5 + 4 + 7},
    {"16 second concrete load", Answer::Tap, kConcreteLoad},
    {"17 down to the road", Answer::Tap, 7},
    {"18 to the second pour", Answer::Tap, 4},
    {"19 second concrete pour", Answer::Tap, 5 + 7 + 6 + 1},
    {"20-21 roller on the concrete, mixer and bucket", Answer::Tap, 13 + 6.5 + 1},
    {"22 asphalt pour", Answer::Drag, 1 + 2 + 1},
    {"23-24 spreading and rolling", Answer::Tap, 2.2 + 5 + 16 + 5 + 2 + 1},
    {"25 line painting", Answer::Tap, 9.5},
};
constexpr size_t kStageCount = sizeof(kScript) / sizeof(kScript[0]);
// Indexes into kScript.
constexpr size_t kBeforeConcrete = 9, kBeforeBucket = 18, kBeforePaint = 20;

class RoadLevel : public GameTest {
protected:
    // The intro: 1.2 s, then the 9 s camera chain.
    static constexpr double kIntroSeconds = 1.2 + 9;

    explicit RoadLevel(tc::Size view = {1024, 768}) : GameTest(view) {
        copyTestData(TINYCREW_ROAD_DATA, contentDir_);
    }
    void SetUp() override {
        level_ = openLevel<MakingRode>();
        ASSERT_NE(level_, nullptr);
        ASSERT_TRUE(level()->truck->isLoaded()) << level()->truck->loadError();
    }

    MakingRodeTestAccess level() { return {level_}; }
    // A point of the world layer on the screen.
    tc::Vec2 onScreen(tc::Vec2 world) { return level()->worldLayer->convertToWorldSpace(world); }
    bool handShown() {
        return level()->tapHand->isVisible() &&
               level()->tapHand->getPositionX() != MakingRode::kParkedHand;
    }
    bool bucketReady() {
        return level()->bucketArmed && !level()->dragging && level()->dragHand->isVisible();
    }
    // Steps until a hint shows (or the offer is up); false after `limit` seconds.
    bool untilHint(double limit = 60) {
        for (double end = now() + limit; now() < end;) {
            if (handShown() || bucketReady() || offerShown()) return true;
            driver().step();
        }
        return false;
    }
    void tapHint() { driver().tap(onScreen(level()->tapHand->getPosition())); }
    // Drags the bucket from where it stands towards the middle of the drop zone, in small
    // moves, until it drops; the time of the move that dropped it.
    double dragBucket() {
        tc::Vec2 from = onScreen(level()->asphaltBucket->getPosition());
        tc::Vec2 to = driver().design(400, 720);
        driver().touchDown(from);
        double droppedAt = -1;
        for (int i = 1; i <= 20 && level()->dragging; ++i) {
            droppedAt = now();
            driver().touchMove(from + (to - from) * (static_cast<float>(i) / 20));
        }
        return droppedAt;
    }
    // Answers the first `count` stages of the script, the way a player follows the hints.
    void play(size_t count) {
        playScript(
            kScript, count, [this] { return untilHint(); }, [this] { tapHint(); },
            [this] { dragBucket(); });
    }
    // Skeletons marked tappable.
    int tappableMachines() {
        int n = 0;
        for (tc::SkeletonAnimation* m :
             {level()->truck, level()->excavator, level()->roller, level()->mixer})
            n += m->getOpacity() == MakingRode::kTappable;
        return n;
    }

    MakingRode* level_ = nullptr;
};

}  // namespace game::test
