// The leak soak: round after round of site selection, a level, the mini-game offer, a mini game
// to its end and home again. After every round the game must be back where it started: the
// same number of nodes, live textures, scheduled nodes and looping sounds, nothing left in the
// pool. Run under the sanitizer preset, LeakSanitizer checks the heap at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/menus/LevelSelect.h"
#include "game/panel/SettingPanel.h"
#include "levels/bridge/BridgeContent.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

// The process's resident memory in KiB (Linux), for the report; 0 elsewhere.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * 4;
}

size_t countNodes(tc::Node* n) {
    size_t total = 1;
    for (tc::Node* c : n->getChildren()) total += countNodes(c);
    return total;
}

struct Footprint {
    size_t nodes, textures, scheduled, pool, loops;
    bool operator==(const Footprint& o) const {
        return nodes == o.nodes && textures == o.textures && scheduled == o.scheduled &&
               pool == o.pool && loops == o.loops;
    }
};

std::ostream& operator<<(std::ostream& out, const Footprint& f) {
    return out << "{nodes " << f.nodes << ", textures " << f.textures << ", scheduled "
               << f.scheduled << ", pool " << f.pool << ", looping sounds " << f.loops << "}";
}

// Levels visited in every round besides the one that leads to the offer: opened from the site
// selection, watched for a while with a tap where the first hint points, left through the
// panel's home button while their actions still run.
struct LevelVisit {
    const char* screen;
    float siteX, siteY;
    double seconds;
    float hintX, hintY;
    const char* answered;  // the sound that says the tap on the hint was taken
};
constexpr LevelVisit kLevelVisits[] = {
    {"bridge", 211, 340, 4.5, 385, 600, "crane.mp3"},
};

class Soak : public GameTest {
protected:
    // The visited levels' machines have boxes to tap.
    Soak() { addBridgeTestContent(contentDir_); }
    Footprint footprint() {
        // Textures in use: the cache also keeps the last scene's for the next, whichever it was.
        return {countNodes(director().getRunningScene()), director().textureCache().inUseCount(),
                director().scheduler().size(), director().poolSize(),
                static_cast<size_t>(loopingSounds())};
    }
    // A brick of the wall from the pile onto its slot: the level's actions run and end.
    void layABrick() {
        driver().touchDown(driver().design(348, 290));
        for (int i = 1; i <= 10; ++i)
            driver().touchMove(driver().design(348 - 14.6f * i, 290 + 19.5f * i));
        driver().touchUp(driver().design(202, 485));
        driver().advance(0.6);
    }
    // One round, from the site selection back to it.
    void round() {
        tapDesign(106, 615);  // the wall site
        driver().advance(1.6);
        layABrick();
        Setting->HaveUPlayMiniGame();  // the level's own end
        driver().advance(1.6);
        ASSERT_NE(Setting, nullptr);
        ASSERT_TRUE(Setting->offerShown);
        tapNode(Setting->offerYesButton);
        driver().advance(1.2);
        std::string game = screenName();
        ASSERT_TRUE(game == "CatchMini" || game == "SortingMini") << game;
        // Let the game run out: the completion popup for a loss comes at the end of its time.
        for (int i = 0; i < 200 && !Setting->donePopupShown; ++i) driver().advance(1.0);
        ASSERT_TRUE(Setting->donePopupShown);
        tapNode(Setting->doneHomeButton);
        driver().advance(0.6);
        ASSERT_EQ(screenName(), "LevelSelect");
        driver().advance(1.0);  // the selection settles (tap effects, sparkles)
        for (const LevelVisit& v : kLevelVisits) {
            visit(v);
            if (HasFatalFailure()) return;
        }
        // The test's own records grow with every sound and host call; they are not the game's.
        driver().audio().clearLog();
        driver().host().calls.clear();
    }
    void visit(const LevelVisit& v) {
        tapDesign(v.siteX, v.siteY);
        driver().advance(1.6);
        ASSERT_EQ(screenName(), v.screen);
        driver().advance(v.seconds);
        tapDesign(v.hintX, v.hintY);
        auto effects = allEffects();
        ASSERT_NE(std::find(effects.begin(), effects.end(), v.answered), effects.end());
        driver().advance(0.5);
        tapDesign(68, 700);  // the panel's menu
        driver().advance(0.3);
        tapDesign(168, 700);  // home
        driver().advance(0.6);
        ASSERT_EQ(screenName(), "LevelSelect");
        driver().advance(1.0);
    }
    // One round of the building level, from the site selection to its offer and back.
    void buildingRound() {
        tapDesign(819, 201);  // the building site
        driver().advance(1.6);
        ASSERT_EQ(screenName(), "buildingMakeing");
        tc::Node* hook = showing("hook_front.png");
        ASSERT_NE(hook, nullptr);
        tapUntilOffer(hook, 3.1, 60);
        ASSERT_TRUE(Setting->offerShown);
        driver().advance(1.6);
        tapNode(Setting->offerNoButton);
        driver().advance(1.2);
        ASSERT_EQ(screenName(), "LevelSelect");
        driver().advance(1.0);
        driver().audio().clearLog();
        driver().host().calls.clear();
    }
};

// 200 rounds by default; the sanitizer preset sets TINYCREW_SOAK_ROUNDS to a few, which is all
// the leak check at exit needs, and keeps that run short.
int soakRounds() {
    const char* env = std::getenv("TINYCREW_SOAK_ROUNDS");
    return env ? std::atoi(env) : 200;
}

TEST_F(Soak, EveryRoundLeavesTheSameFootprint) {
    computeScaleFactors(1024, 768);
    isAdActive = true;
    driver().runScene(LevelSelect::createScene());
    driver().advance(1.0);
    round();
    Footprint start = footprint();
    long memoryAfterFirst = residentKiB();
    for (int r = 1; r < soakRounds(); ++r) {
        round();
        if (HasFatalFailure()) return;
        ASSERT_EQ(footprint(), start) << "after round " << r + 1;
    }
    std::printf(
        "soak: %d rounds, footprint %zu nodes, %zu textures; resident memory %ld KiB "
        "after the first round, %ld KiB after the last\n",
        soakRounds(), start.nodes, start.textures, memoryAfterFirst, residentKiB());
}

TEST_F(Soak, EveryBuildingRoundLeavesTheSameFootprint) {
    computeScaleFactors(1024, 768);
    driver().runScene(LevelSelect::createScene());
    driver().advance(1.0);
    buildingRound();
    Footprint start = footprint();
    for (int r = 1; r < soakRounds(); ++r) {
        buildingRound();
        if (HasFatalFailure()) return;
        ASSERT_EQ(footprint(), start) << "after building round " << r + 1;
    }
    std::printf("soak: %d building rounds, footprint %zu nodes, %zu textures\n", soakRounds(),
                start.nodes, start.textures);
}

}  // namespace
}  // namespace game::test
