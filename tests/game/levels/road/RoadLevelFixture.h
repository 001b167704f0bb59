// The road level on the headless driver, with small hand-made machine skeletons (a box each,
// with every animation the level plays and lengths of its own) so that the machines have real
// bounding boxes and durations. The play script follows the hint hand from the first tap to the
// mini-game offer; each row knows how long its stage takes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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

// The tests' view of the level: its members and play state (a private base of the level), and
// the level itself for its own operations.
struct MakingRodeTestAccess {
    MakingRode* screen = nullptr;
    MakingRodeState* operator->() const { return screen; }
};

namespace game::test {

// How the player answers a stage's hint.
enum class Answer { Tap, Drag };

struct ScriptStage {
    const char* name;
    Answer answer;
    // From the answer to the next hint (or the offer): the sum of the moves and waits and
    // the skeleton lengths of the test data.
    double seconds;
};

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
    static constexpr double kStep = tc::Director::kStepSeconds;
    // The intro: 1.2 s, then the 9 s camera chain.
    static constexpr double kIntroSeconds = 1.2 + 9;

    explicit RoadLevel(tc::Size view = {1024, 768}) : GameTest(view) {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(TINYCREW_ROAD_DATA))
            fs::copy_file(e.path(), fs::path(contentDir_) / e.path().filename(),
                          fs::copy_options::overwrite_existing);
    }
    void SetUp() override {
        computeScaleFactors(view_.width, view_.height);
        indexScene = 1;
        driver().runScene(MakingRode::createScene());
        level_ = dynamic_cast<MakingRode*>(director().getRunningScene()->getChildren().front());
        ASSERT_NE(level_, nullptr);
        ASSERT_TRUE(level()->truck->isLoaded()) << level()->truck->loadError();
        start_ = now();
    }

    MakingRodeTestAccess level() { return {level_}; }
    double now() { return driver().gameTime(); }
    double sinceStart() { return now() - start_; }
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
            if (handShown() || bucketReady() || (Setting && Setting->offerShown)) return true;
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
        ASSERT_TRUE(untilHint());
        for (size_t i = 0; i < count; ++i) {
            if (kScript[i].answer == Answer::Tap)
                tapHint();
            else
                dragBucket();
            ASSERT_TRUE(untilHint()) << kScript[i].name;
        }
    }
    // Machine sounds still looping.
    int loopingSounds() {
        int n = 0;
        for (const auto& [id, effect] : driver().audio().liveEffects()) n += effect.loop;
        return n;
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
    double start_ = 0;
};

}  // namespace game::test
