// The grown-up check: every way out of the game (store pages, the publisher's pages, the social
// and privacy links) waits for it; a grown-up who taps the code lets exactly that link go; a
// wrong key, the close button or the Back key lets nothing go and leaves the screen below as it
// was; while it is up the screen below hears nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/common/Handshake.h"
#include "game/common/ParentalGate.h"
#include "game/panel/SettingPanel.h"
#include "support/GameTestSupport.h"

// The code the board asks for, as a grown-up reads it off the board.
struct ParentalGateTestAccess {
    static std::array<int, ParentalGate::kDigits> code(ParentalGate* gate) { return gate->code_; }
};

namespace game::test {
namespace {

class Gate : public GameTest {
protected:
    void SetUp() override {
        ParentalGate::switchedOn = true;
        launch();
        runUntil(3.1);  // the title's intro
    }
    ParentalGate* gate() {
        return dynamic_cast<ParentalGate*>(
            director().getRunningScene()->getChildByTag(ParentalGate::kTag));
    }
    // A point of the board (480 x 460, centred, scale 1 at this view) in its own pixels.
    void tapBoard(float x, float y) { tapDesign(512 - 240 + x, 384 - 230 + y); }
    void tapKey(int digit) {
        static constexpr float kX[3] = {162, 234, 306}, kY[3] = {214, 142, 70};
        tapBoard(kX[(digit - 1) % 3], kY[(digit - 1) / 3]);
    }
    void passAsAGrownUp() {
        ASSERT_NE(gate(), nullptr);
        for (int digit : ParentalGateTestAccess::code(gate())) tapKey(digit);
    }
    // What has left the game: store pages through the host, and links.
    std::vector<std::string> left() {
        std::vector<std::string> out;
        for (const std::string& call : driver().host().calls)
            if (call.rfind("showMoreApps", 0) == 0) out.push_back(call);
        for (const std::string& link : driver().platform().links) out.push_back(link);
        return out;
    }
    // Presses a way out: nothing leaves until a grown-up passes the board, then `expected` does.
    void expectGuarded(const std::function<void()>& press, const std::string& expected) {
        press();
        EXPECT_TRUE(left().empty());
        ASSERT_NE(gate(), nullptr);
        passAsAGrownUp();
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(left(), std::vector<std::string>{expected});
    }
    void toSelection() {
        tapDesign(476, 290);
        driver().advance(1.6);
        ASSERT_EQ(screenName(), "LevelSelect");
    }
    void openInformationBoard() {
        tapDesign(956, 710);
        driver().advance(1.5);  // the board grows in
    }
};

TEST_F(Gate, TitleStoreButtonsWaitForAGrownUp) {
    expectGuarded([this] { tapDesign(645, 70); },
                  "showMoreApps " + gameSettings().linkPublisherPage);
    driver().host().calls.clear();
    driver().advance(0.5);
    expectGuarded([this] { tapDesign(471, 55); }, "showMoreApps " + gameSettings().linkGamePage);
}

TEST_F(Gate, InformationBoardLinksWaitForAGrownUp) {
    struct Icon {
        float x, y;
        std::string link;
    };
    const GameSettings& s = gameSettings();
    openInformationBoard();
    for (const Icon& icon : {Icon{114, 166, s.linkFacebook}, Icon{234, 166, s.linkTwitter},
                             Icon{354, 166, s.linkYoutube}, Icon{234, 78, s.linkPrivacy}}) {
        driver().platform().links.clear();
        // The information board is 480 x 380, centred.
        expectGuarded(
            [&] {
                tapDesign(512 - 240 + icon.x, 384 - 190 + icon.y);
                driver().advance(0.6);
            },
            icon.link);
        driver().advance(0.5);
    }
}

TEST_F(Gate, SelectionPanelAndExitQuestionWaitForAGrownUp) {
    toSelection();
    expectGuarded([this] { tapDesign(956, 710); },
                  "showMoreApps " + gameSettings().linkPublisherPage);
    tapDesign(106, 615);  // the wall site
    driver().advance(1.6);
    ASSERT_NE(Setting, nullptr);
    driver().host().calls.clear();
    expectGuarded([this] { tapDesign(956, 700); },
                  "showMoreApps " + gameSettings().linkPublisherSearch);
    driver().host().calls.clear();
    driver().back();  // the exit question, with its rate button
    driver().advance(1.0);
    ASSERT_TRUE(Setting->alertOpen());
    expectGuarded([this] { tapDesign(512 - 240 + 324, 384 - 190 + 114); },
                  "showMoreApps " + gameSettings().linkGamePage);
    EXPECT_TRUE(Setting->alertOpen());  // the question is still there, as it was
}

// Failing or leaving the board: nothing goes out, and the screen below is exactly as before,
// its touch gate and the popup handshake untouched; while the board is up the screen hears
// nothing.
TEST_F(Gate, AWrongKeyCloseOrBackLetsNothingOutAndLeavesTheScreenAsItWas) {
    auto titleGateOpen = [this] {
        return dynamic_cast<GameScreen*>(director().getRunningScene()->getChildren().front())
            ->touchListener->isEnabled();
    };
    const bool gateBefore = titleGateOpen();
    std::vector<std::function<void()>> ways = {
        [this] {
            int wrong = 1;
            while (wrong == ParentalGateTestAccess::code(gate())[0]) ++wrong;
            tapKey(wrong);
        },
        [this] { tapBoard(438, 417); },
        [this] { driver().back(); },
    };
    for (const auto& away : ways) {
        tapDesign(471, 55);  // rate
        ASSERT_NE(gate(), nullptr);
        tapDesign(956, 710);  // the information button, under the board: not heard
        EXPECT_EQ(AlertIndexEx, handshake::kNoAlert);
        away();
        EXPECT_EQ(gate(), nullptr);
        driver().step();
        EXPECT_EQ(titleGateOpen(), gateBefore);
        EXPECT_EQ(RingIndex, handshake::kPopupIdle);
        EXPECT_EQ(screenName(), "MainScreen");
        driver().advance(0.5);
    }
    EXPECT_TRUE(left().empty());
    tapDesign(956, 710);  // the screen takes its buttons again
    EXPECT_EQ(AlertIndexEx, handshake::kInformationBoard);
}

TEST_F(Gate, SwitchedOffLinksLeaveAtOnce) {
    ParentalGate::switchedOn = false;
    tapDesign(471, 55);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(left(), std::vector<std::string>{"showMoreApps " + gameSettings().linkGamePage});
}

}  // namespace
}  // namespace game::test
