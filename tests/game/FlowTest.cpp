// The game's scene flow from launch, as a player walks it: title, site selection, a level, the
// mini-game offer, a mini game, home; the Back key's paths with the exit question; home through
// the loading screen back to the title.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/panel/SettingPanel.h"
#include "levels/bridge/BridgeContent.h"
#include "support/GameTestSupport.h"
#include "testkit/autoplay/Autoplayer.h"

namespace game::test {
namespace {

class Flow : public GameTest {
protected:
    void SetUp() override {
        launch();
        runUntil(3.1);  // the title's intro
    }
    // Waits out a scene change (and a little more); returns the screen then shown.
    std::string settle(double seconds = 0.6) {
        driver().advance(seconds);
        return screenName();
    }
    void toSelection() {
        tapDesign(476, 290);  // play
        ASSERT_EQ(settle(1.6), "LevelSelect");
    }
    void toWallLevelEnd() {
        toSelection();
        tapDesign(106, 615);  // the wall site
        ASSERT_EQ(settle(1.6), "WallBuild");
        Setting->HaveUPlayMiniGame();  // the level's own end (its play has tests of its own)
        driver().advance(1.6);
        ASSERT_TRUE(Setting && Setting->offerShown);
    }
    // A point on the exit question's board (480 x 380 in the test pictures, centred, scale 1).
    void tapBoard(float x, float y) { tapDesign(512 - 240 + x, 384 - 190 + y); }
};

TEST_F(Flow, OfferNoLeadsBackToTheSelectionAndBackToTheTitle) {
    toWallLevelEnd();
    tapNode(Setting->offerNoButton);
    EXPECT_EQ(settle(1.2), "LevelSelect");
    driver().back();
    EXPECT_EQ(settle(), "MainScreen");
}

TEST_F(Flow, OfferYesPlaysAMiniGameAndItsHomeLeadsToTheSelection) {
    toWallLevelEnd();
    tapNode(Setting->offerYesButton);
    std::string game = settle(1.2);
    EXPECT_TRUE(game == "CatchMini" || game == "SortingMini") << game;
    for (int i = 0; i < 200 && !Setting->donePopupShown; ++i) driver().advance(1.0);
    ASSERT_TRUE(Setting->donePopupShown);
    tapNode(Setting->doneReplayButton);
    EXPECT_EQ(settle(), game);  // replay: the same game again
    for (int i = 0; i < 200 && !Setting->donePopupShown; ++i) driver().advance(1.0);
    tapNode(Setting->doneHomeButton);
    EXPECT_EQ(settle(), "LevelSelect");
}

// Setting names the panel of the screen on stage, across the replay's fade from a mini game to
// a new copy of itself, and nothing once play is left.
TEST_F(Flow, SettingFollowsThePanelOnStageAndIsClearedOutsidePlay) {
    auto panelOfRunningScreen = [this]() -> SettingPanel* {
        tc::Node* screen = director().getRunningScene()->getChildren().front();
        for (tc::Node* child : screen->getChildren())
            if (auto* panel = dynamic_cast<SettingPanel*>(child)) return panel;
        return nullptr;
    };
    toWallLevelEnd();
    tapNode(Setting->offerYesButton);
    settle(1.2);
    for (int i = 0; i < 200 && !Setting->donePopupShown; ++i) driver().advance(1.0);
    SettingPanel* first = Setting;
    ASSERT_EQ(first, panelOfRunningScreen());
    tapNode(Setting->doneReplayButton);
    settle();
    ASSERT_NE(Setting, nullptr);
    EXPECT_NE(Setting, first);
    EXPECT_EQ(Setting, panelOfRunningScreen());
    EXPECT_FALSE(Setting->donePopupShown);
    for (int i = 0; i < 200 && !Setting->donePopupShown; ++i) driver().advance(1.0);
    tapNode(Setting->doneHomeButton);
    EXPECT_EQ(settle(), "LevelSelect");
    EXPECT_EQ(Setting, nullptr);
}

TEST_F(Flow, BackInALevelAsksAndEitherStaysOrLeaves) {
    toSelection();
    tapDesign(430, 459);  // the road
    ASSERT_EQ(settle(1.6), "MakingRode");
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    tapBoard(438, 337);  // close: back to the level
    EXPECT_EQ(settle(0.3), "MakingRode");
    EXPECT_FALSE(Setting->alertOpen());
    driver().back();
    tapBoard(144, 114);  // not now: leave for the selection
    EXPECT_EQ(settle(), "LevelSelect");
}

TEST_F(Flow, TheBuildingIsBuiltByTappingTheHookAndEndsWithTheOffer) {
    toSelection();
    tapDesign(819, 201);  // the building site
    ASSERT_EQ(settle(1.6), "buildingMakeing");
    tc::Node* hook = showing("hook_front.png");
    ASSERT_NE(hook, nullptr);
    // A child who taps the hook every few seconds; taps while the crane works are ignored.
    tapUntilOffer(hook, 3.1, 60);
    ASSERT_TRUE(Setting->offerShown);
    driver().advance(1.6);
    tapNode(Setting->offerNoButton);
    EXPECT_EQ(settle(1.2), "LevelSelect");
}

TEST_F(Flow, HomeGoesThroughTheLoadingScreenToTheTitle) {
    toSelection();
    tapDesign(68, 710);
    EXPECT_EQ(settle(), "LoadingScreen");
    EXPECT_EQ(settle(8.0), "MainScreen");
}

TEST_F(Flow, BackOnTheTitleAsksToLeaveTheGame) {
    driver().back();
    driver().host().calls.clear();
    tapBoard(144, 114);  // yes
    EXPECT_EQ(driver().host().calls,
              (std::vector<std::string>{"setValueForCheckScreen closeApp1"}));
    EXPECT_EQ(screenName(), "MainScreen");  // closing is the host's part
}

TEST_F(Flow, PanelHomeInAMiniGameLeadsToTheSelection) {
    toWallLevelEnd();
    tapNode(Setting->offerYesButton);
    settle(1.2);
    tapDesign(68, 700);  // the panel's menu
    driver().advance(0.3);
    tapDesign(168, 700);  // home
    EXPECT_EQ(settle(), "LevelSelect");
}

// The bridge from the site selection to its offer, played by the autoplayer as a child would.
class BridgeFlow : public Flow {
protected:
    BridgeFlow() { addBridgeTestContent(contentDir_); }
};

TEST_F(BridgeFlow, TheBridgeSitePlaysToTheOfferAndNoLeadsBackToTheSelection) {
    toSelection();
    tapDesign(211, 340);  // the bridge site
    ASSERT_EQ(settle(1.6), "bridge");
    tc::autoplay::Autoplayer::Options o;
    o.sites = {"bridge"};
    std::ostringstream out, err;
    tc::autoplay::Autoplayer player(director(), o, out, err);
    for (int i = 0; i < 60 * 180 && !(Setting && Setting->offerShown); ++i) {
        ASSERT_EQ(player.beforeStep(), tc::autoplay::Autoplayer::Status::Playing) << err.str();
        driver().step();
    }
    ASSERT_TRUE(Setting && Setting->offerShown);
    driver().advance(1.6);  // the offer grows in
    tapNode(Setting->offerNoButton);
    EXPECT_EQ(settle(1.2), "LevelSelect");
}

}  // namespace
}  // namespace game::test
