// The alert popup: the information board's opening and links, the exit question on the title
// screen (the host's close signals) and in a level (leave, stay, rate).
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/common/Alerts.h"
#include "game/common/Handshake.h"
#include "game/common/RingAlertExtra.h"
#include "support/GameTestSupport.h"

// The one piece of the popup's state the tests read: its board, to see it fully open.
struct RingAlertExtraTestAccess {
    static tc::Sprite* board(RingAlertExtra* popup) { return popup->popupBoard; }
};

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
        addAlertPopup(opener, 101, handshake::kTitleAlertTag);
        return dynamic_cast<RingAlertExtra*>(opener->getChildByTag(handshake::kTitleAlertTag));
    }
    // A point on a 480 x 380 board centred on the screen at scale 1.
    void tapBoard(float x, float y) { tapDesign(512 - 240 + x, 384 - 190 + y); }
    tc::Layer* opener = nullptr;
};

TEST_F(Alert, InformationBoardIgnoresTapsWhileOpeningThenOpensLinksAndStays) {
    RingAlertExtra* board = open(handshake::kInformationBoard, handshake::kOnTitle);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"popup_open.mp3"}));
    driver().advance(1.0);
    tapBoard(114, 166);  // Facebook, still opening
    driver().advance(1.0);
    EXPECT_TRUE(driver().platform().links.empty());
    EXPECT_FLOAT_EQ(RingAlertExtraTestAccess::board(board)->getScale(), 1.0f);
    tapBoard(114, 166);
    driver().advance(0.5);
    tapBoard(354, 166);  // YouTube, after the gate opened again
    driver().advance(0.5);
    EXPECT_EQ(driver().platform().links,
              (std::vector<std::string>{gameSettings().linkFacebook, gameSettings().linkYoutube}));
    EXPECT_NE(opener->getChildByTag(handshake::kTitleAlertTag), nullptr);
    EXPECT_NE(gameSettings().linkYoutube.find("sub_confirmation=1"), std::string::npos);
}

TEST_F(Alert, InformationBoardClosesInOnePointNineSeconds) {
    open(handshake::kInformationBoard, handshake::kOnTitle);
    driver().advance(1.5);
    tapBoard(438, 337);
    double tapped = director().gameTime();
    while (RingIndex != handshake::kPopupClosed && director().gameTime() < tapped + 3)
        driver().step();
    EXPECT_NEAR(director().gameTime() - tapped, 1.9, 1.5 / 60);
    EXPECT_EQ(opener->getChildByTag(handshake::kTitleAlertTag), nullptr);
    EXPECT_EQ(AlertIndexEx, handshake::kInformationBoard);  // stays until the next opener sets it
}

TEST_F(Alert, TitleConfirmAsksTheHostToCloseOnce) {
    for (bool adReady : {true, false}) {
        SCOPED_TRACE(adReady);
        driver().host().calls.clear();
        isAvail = adReady;
        open(handshake::kExitQuestion, handshake::kOnTitle);
        tapBoard(144, 114);  // "Yes"
        tapBoard(144, 114);  // again: nothing, the question has been answered
        std::vector<std::string> expected =
            adReady ? std::vector<std::string>{"setValueForCheckScreen closeApp", "loadAdmob"}
                    : std::vector<std::string>{"setValueForCheckScreen closeApp1"};
        EXPECT_EQ(driver().host().calls, expected);
        EXPECT_FALSE(isAvail);
        EXPECT_EQ(AlertIndexEx, handshake::kNoAlert);
        EXPECT_NE(opener->getChildByTag(handshake::kTitleAlertTag),
                  nullptr);  // the host closes the game
        opener->removeChildByTag(handshake::kTitleAlertTag);
    }
}

TEST_F(Alert, InLevelNotNowLeavesForTheSiteSelection) {
    open(handshake::kExitQuestion, handshake::kInPlay);
    tapBoard(144, 114);
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LevelSelect");
}

TEST_F(Alert, InLevelCloseReturnsAndTwoQuickTapsCloseOnce) {
    director().pause();  // a paused mini game below
    open(handshake::kExitQuestion, handshake::kInPlay);
    newEffects();
    tapBoard(438, 337);
    tapBoard(438, 337);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3"}));
    driver().advance(0.25);
    EXPECT_EQ(opener->getChildByTag(handshake::kTitleAlertTag), nullptr);
    EXPECT_EQ(RingIndex, handshake::kPopupClosed);
    EXPECT_EQ(AlertIndexEx, handshake::kNoAlert);
}

TEST_F(Alert, InLevelRateOpensTheGamePage) {
    open(handshake::kExitQuestion, handshake::kInPlay);
    driver().host().calls.clear();
    tapBoard(324, 114);
    EXPECT_EQ(driver().host().calls,
              (std::vector<std::string>{"showMoreApps " + gameSettings().linkGamePage}));
    EXPECT_NE(opener->getChildByTag(handshake::kTitleAlertTag), nullptr);
}

}  // namespace
}  // namespace game::test
