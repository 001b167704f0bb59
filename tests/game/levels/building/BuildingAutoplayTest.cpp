// The autoplayer plays the building level from what it sees (it taps the hook the hint hand
// points at): from the title through the site selection to the mini-game offer, for seeds that
// between them draw all five buildings.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/app/GameApplication.h"
#include "levels/building/BuildingLevelFixture.h"
#include "testkit/autoplay/Autoplayer.h"

namespace game::test {
namespace {

class BuildingAutoplay : public BuildingLevel {
protected:
    // Plays `--autoplay building` until its offer; the building it was given, or -1 when the
    // autoplayer got stuck or took too long.
    int playToOffer(std::string& output) {
        launch();
        tc::autoplay::Autoplayer::Options o;
        o.sites = {"building"};
        std::ostringstream out, err;
        tc::autoplay::Autoplayer player(director(), o, out, err);
        int building = -1;
        while (director().gameTime() < 600) {
            if (player.beforeStep() != tc::autoplay::Autoplayer::Status::Playing) break;
            if (screenName() == "buildingMakeing") building = level().buildingIndex + 1;
            if (out.str().find("building: offer shown") != std::string::npos) {
                output = out.str();
                return building;
            }
            driver().step();
        }
        output = out.str() + err.str();
        return -1;
    }
};

TEST_F(BuildingAutoplay, ReachesTheOfferOnEveryBuilding) {
    std::set<int> played;
    for (uint32_t seed = 1; seed <= 40 && played.size() < building::kBuildings; ++seed) {
        releaseGameApplication();
        driver().restart();
        tc::Random::setSeed(seed);
        std::string output;
        int building = playToOffer(output);
        ASSERT_GT(building, 0) << "seed " << seed << ":\n" << output;
        played.insert(building);
    }
    EXPECT_EQ(played.size(), static_cast<size_t>(building::kBuildings));
}

}  // namespace
}  // namespace game::test
