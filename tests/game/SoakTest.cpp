// The leak soak: round after round of site selection, a level, the mini-game offer, a mini game
// to its end and home again. After every round the game must be back where it started: the
// same number of nodes, live textures, scheduled nodes and looping sounds, nothing left in the
// pool. Run under the sanitizer preset, LeakSanitizer checks the heap at exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/menus/LevelSelect.h"
#include "game/panel/SettingPanel.h"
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

class Soak : public GameTest {
protected:
    Footprint footprint() {
        size_t loops = 0;
        for (const auto& e : driver().audio().liveEffects()) loops += e.second.loop ? 1 : 0;
        // Textures in use: the cache also keeps the last scene's for the next, whichever it was.
        return {countNodes(director().getRunningScene()), director().textureCache().inUseCount(),
                director().scheduler().size(), director().poolSize(), loops};
    }
    void tapNode(tc::Node* n) {
        tc::Vec2 c = n->getParent()->convertToWorldSpace(n->getPosition());
        driver().tap(c);
    }
    // One round, from the site selection back to it.
    void round() {
        tapDesign(106, 615);  // the wall site (a stand-in level that ends on a tap)
        driver().advance(1.6);
        tapDesign(512, 384);  // finish the level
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
        // The test's own records grow with every sound and host call; they are not the game's.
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

}  // namespace
}  // namespace game::test
