// The alert popup: the information board's opening and links, the exit question on the title
// screen (the host's close signals) and in a level (leave, stay, rate).
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/common/Alerts.h"
#include "game/common/RingAlertExtra.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

class Alert : public GameTest {
protected:
    void SetUp() override {
        computeScaleFactors(1024, 768);
        tc::Scene* scene = tc::Scene::create();
        opener = tc::Layer::create();
        scene->addChild(opener);
        driver().runScene(scene);
    }
    RingAlertExtra* open(int alertIndex, int where) {
        AlertIndexEx = alertIndex;
        indexScene = where;
        addAlertPopup(opener, 101, 1002);
        return dynamic_cast<RingAlertExtra*>(opener->getChildByTag(1002));
    }
    // A point on a 480 x 380 board centred on the screen at scale 1.
    void tapBoard(float x, float y) { tapDesign(512 - 240 + x, 384 - 190 + y); }
    tc::Layer* opener = nullptr;
};

TEST_F(Alert, InformationBoardIgnoresTapsWhileOpeningThenOpensLinksAndStays) {
    RingAlertExtra* board = open(3, 0);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"popup_open.mp3"}));
    driver().advance(1.0);
    tapBoard(114, 166);  // Facebook, still opening
    driver().advance(1.0);
    EXPECT_TRUE(driver().platform().links.empty());
    EXPECT_FLOAT_EQ(board->popupBoard->getScale(), 1.0f);
    tapBoard(114, 166);
    driver().advance(0.5);
    tapBoard(354, 166);  // YouTube, after the gate opened again
    driver().advance(0.5);
    EXPECT_EQ(driver().platform().links,
              (std::vector<std::string>{gameSettings().linkFacebook, gameSettings().linkYoutube}));
    EXPECT_NE(opener->getChildByTag(1002), nullptr);
    EXPECT_NE(gameSettings().linkYoutube.find("sub_confirmation=1"), std::string::npos);
}

TEST_F(Alert, InformationBoardClosesInOnePointNineSeconds) {
    open(3, 0);
    driver().advance(1.5);
    tapBoard(438, 337);
    double tapped = director().gameTime();
    while (RingIndex != 20 && director().gameTime() < tapped + 3) driver().step();
    EXPECT_NEAR(director().gameTime() - tapped, 1.9, 1.5 / 60);
    EXPECT_EQ(opener->getChildByTag(1002), nullptr);
    EXPECT_EQ(AlertIndexEx, 3);  // stays until the next opener sets it
}

TEST_F(Alert, TitleConfirmAsksTheHostToCloseOnce) {
    for (bool adReady : {true, false}) {
        SCOPED_TRACE(adReady);
        driver().host().calls.clear();
        isAvail = adReady;
        open(51, 0);
        tapBoard(144, 114);  // "Yes"
        tapBoard(144, 114);  // again: nothing, the question has been answered
        std::vector<std::string> expected =
            adReady ? std::vector<std::string>{"setValueForCheckScreen closeApp", "loadAdmob"}
                    : std::vector<std::string>{"setValueForCheckScreen closeApp1"};
        EXPECT_EQ(driver().host().calls, expected);
        EXPECT_FALSE(isAvail);
        EXPECT_EQ(AlertIndexEx, 0);
        EXPECT_NE(opener->getChildByTag(1002), nullptr);  // the host closes the game
        opener->removeChildByTag(1002);
    }
}

TEST_F(Alert, InLevelNotNowLeavesForTheSiteSelection) {
    open(51, 1);
    tapBoard(144, 114);
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LevelSelect");
}

TEST_F(Alert, InLevelCloseReturnsAndTwoQuickTapsCloseOnce) {
    director().pause();  // a paused mini game below
    open(51, 1);
    newEffects();
    tapBoard(438, 337);
    tapBoard(438, 337);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3"}));
    driver().advance(0.25);
    EXPECT_EQ(opener->getChildByTag(1002), nullptr);
    EXPECT_EQ(RingIndex, 20);
    EXPECT_EQ(AlertIndexEx, 0);
}

TEST_F(Alert, InLevelRateOpensTheGamePage) {
    open(51, 1);
    driver().host().calls.clear();
    tapBoard(324, 114);
    EXPECT_EQ(driver().host().calls,
              (std::vector<std::string>{"showMoreApps " + gameSettings().linkGamePage}));
    EXPECT_NE(opener->getChildByTag(1002), nullptr);
}

}  // namespace
}  // namespace game::test
