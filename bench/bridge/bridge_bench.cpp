// The bridge level's step cost (update only, headless) with the real content: plays the level
// from its start to the mini-game offer by following the hint hand (tapping the machines,
// dragging the angle piece onto its outline), seven times, timing every step; each step's least
// time over the runs is kept (the same steps every run, seeded), so a step the machine disturbed
// does not count. Prints the heaviest step, the 99.9th percentile and the mean; the step that
// builds the mini-game offer (pictures and the sparkle loaded) is reported apart from the
// level's own.
//   build/<preset>/bench/bridge/bench_bridge [content folder]
#include <string>
#include <vector>

#include "bench/LevelBench.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/LevelKit.h"
#include "game/levels/bridge/bridge.h"
#include "platform/headless/HeadlessDriver.h"

// What the play-through reads of the level: where the hint is and what the angle piece does.
struct bridgeTestAccess {
    bridge* l;
    tc::Vec2 onScreen(tc::Vec2 world) const { return l->worldLayer->convertToWorldSpace(world); }
    bool hintShown() const { return kit::handShowing(l->tapHand); }
    tc::Vec2 hint() const { return onScreen(l->tapHand->getPosition()); }
    // The angle piece waits for its drag (the hint stands below it).
    bool pieceWaits() const {
        return l->anglePiece->isVisible() && l->anglePiece->getPositionY() < 768 * scaleY;
    }
    tc::Vec2 piece() const { return onScreen(l->anglePiece->getPosition()); }
    tc::Vec2 target() const {
        tc::Sprite* t = l->anglesPlaced == 0 ? l->angleTargetUpper : l->angleTargetLower;
        return onScreen(t->getPosition());
    }
    bool dragging() const { return l->dragging; }
};

namespace {

using bench::timeStep;

bench::Play playOnce(const std::string& content) {
    tc::HeadlessDriver driver(bench::levelOptions(content));
    bench::runLevel(driver, &bridge::createScene);
    bridgeTestAccess level{
        dynamic_cast<bridge*>(driver.director().getRunningScene()->getChildren().front())};
    return bench::playToOffer(driver, [&](std::vector<double>& us) {
        if (level.hintShown() && level.pieceWaits()) {
            tc::Vec2 from = level.piece(), to = level.target();
            bench::timeDrag(driver, us, from, to, [&] { return level.dragging(); });
            timeStep(us, [&] { driver.touchUp(to); });
        } else if (level.hintShown()) {
            tc::Vec2 at = level.hint();
            timeStep(us, [&] { driver.tap(at); });
        } else {
            return false;
        }
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::levelMain("bridge", argc, argv, playOnce);
}
