// The road level's step cost (update only, headless) with the real content: plays the level
// from its start to the mini-game offer by following the hint hand, seven times, timing every
// step; each step's least time over the runs is kept (the same steps every run, seeded), so a
// step the machine disturbed does not count. Prints the heaviest step, the 99.9th percentile
// and the mean; the step that builds the mini-game offer (pictures and the sparkle loaded) is
// reported apart from the level's own.
//   build/<preset>/bench/road/bench_road [content folder]
#include <string>
#include <vector>

#include "bench/LevelBench.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/levels/road/MakingRode.h"
#include "platform/headless/HeadlessDriver.h"

// The benchmark follows the hints the way the tests do: it reads the level's members.
struct MakingRodeTestAccess {
    static MakingRodeState* state(MakingRode* level) { return level; }
};

namespace {

using bench::timeStep;

bench::Play playOnce(const std::string& content) {
    tc::HeadlessDriver driver(bench::levelOptions(content));
    bench::runLevel(driver, &MakingRode::createScene);
    MakingRodeState* level = MakingRodeTestAccess::state(
        dynamic_cast<MakingRode*>(driver.director().getRunningScene()->getChildren().front()));
    auto onScreen = [&](tc::Vec2 w) { return level->worldLayer->convertToWorldSpace(w); };
    return bench::playToOffer(driver, [&](std::vector<double>& us) {
        bool hint = level->tapHand->isVisible() &&
                    level->tapHand->getPositionX() != MakingRode::kParkedHand;
        if (hint) {
            tc::Vec2 at = onScreen(level->tapHand->getPosition());
            timeStep(us, [&] { driver.tap(at); });
        } else if (level->bucketArmed && !level->dragging && level->dragHand->isVisible()) {
            tc::Vec2 from = onScreen(level->asphaltBucket->getPosition());
            tc::Vec2 to = driver.design(400, 720);
            bench::timeDrag(driver, us, from, to, [&] { return level->dragging; });
        } else {
            return false;
        }
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    return bench::levelMain("road", argc, argv, playOnce);
}
