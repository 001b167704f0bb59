// The in-level panel: what a fresh level shows, the menu fold-out, the guards, sound, pause,
// the Back key, and the two end popups.
#include <gtest/gtest.h>

#include <map>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/panel/SettingPanel.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

// Fixture for tests that drive a SettingPanel by taps at design coordinates. enter() builds the
// scene and drops the sounds made so far, then a test taps and reads clicks(), the panel's fields
// or screenName().
class PanelTest : public GameTest {
protected:
    explicit PanelTest(tc::Size view = {1024, 768}) : GameTest(view) {}
    void SetUp() override {
        computeScaleFactors(view_.width, view_.height);
        indexScene = 1;  // as the site selection leaves it
    }
    // A level (or, with `miniGame`, a mini game) holding a fresh panel.
    SettingPanel* enter(bool miniGame = false) {
        // Builds a bare scene whose first child is a plain layer, so screenName() gives "Layer"
        // until the panel leads to another screen. The global Setting is set before the panel
        // joins the layer.
        tc::Scene* scene = tc::Scene::create();
        tc::Layer* level = tc::Layer::create();
        scene->addChild(level);
        SettingPanel* panel = SettingPanel::create();
        Setting = panel;
        level->addChild(panel, 50);
        if (miniGame) panel->PushBtnshow();
        driver().runScene(scene);
        driver().step();
        // Drops the effects logged while entering, so that the first clicks() or newEffects() of a
        // test starts from zero.
        newEffects();
        return panel;
    }
    // Counts the button clicks since the log was last read. Reading moves the log on: a second
    // call counts anew, and other effects logged in between are used up too.
    int clicks() {
        auto e = newEffects();
        return static_cast<int>(std::count(e.begin(), e.end(), "playSound.mp3"));
    }
    // A point on a popup picture of size `size` centred on the screen at scale 1.
    void tapOn(tc::Size size, float x, float y) {
        // Turns a point measured from the picture's lower left corner into a design point. For
        // {480, 380} and (438, 337) that is 512 - 240 + 438 = 710 and 384 - 190 + 337 = 531.
        tapDesign(512 - size.width / 2 + x, 384 - size.height / 2 + y);
    }
};

class Panel : public PanelTest {};

TEST_F(Panel, FreshLevelShowsOnlyTheMenuAndMoreAppsButtons) {
    SettingPanel* p = enter();
    std::vector<tc::MenuItemImage*> shown;
    for (tc::Node* n : p->panelMenu->getChildren())
        if (n->isVisible()) shown.push_back(dynamic_cast<tc::MenuItemImage*>(n));
    // The vectors are compared in child order, so the more-apps button must also come before the
    // menu button. A visible child that is no MenuItemImage would enter as null and fail the
    // comparison.
    EXPECT_EQ(shown, (std::vector<tc::MenuItemImage*>{p->moreAppsButton, p->menuButton}));
    EXPECT_FALSE(p->pauseButton->isEnabled());
    EXPECT_EQ(Setting, p);
}

TEST_F(Panel, MenuFoldsOutAndIgnoresASecondPressWithinItsAnimation) {
    SettingPanel* p = enter();
    tapDesign(68, 700);
    // No time is advanced between the two taps, so this one falls inside the fold-out. Were it
    // accepted, there would be two clicks and the menu would be on its way back in.
    tapDesign(68, 700);
    EXPECT_EQ(clicks(), 1);
    driver().advance(0.2);
    EXPECT_TRUE(p->menuOpen);
    EXPECT_TRUE(p->homeButton->isVisible());
    // The folded buttons sit under the menu button at x = 68 and come out in steps of 100: home at
    // 168, sound at 268.
    EXPECT_NEAR(p->homeButton->getPositionX(), 168, 1e-3);
    EXPECT_NEAR(p->soundButton->getPositionX(), 268, 1e-3);
    tapDesign(68, 700);  // fold in
    driver().advance(0.2);
    EXPECT_FALSE(p->menuOpen);
    EXPECT_FALSE(p->homeButton->isVisible());
    EXPECT_NEAR(p->homeButton->getPositionX(), 68, 1e-3);
}

TEST_F(Panel, MutedLevelKeepsTheMusicPausedAndToggleStartsIt) {
    // Stored before enter(), so that the panel is created with the sound already off.
    director().store().setBoolForKey("isSound", false);
    SettingPanel* p = enter();
    EXPECT_EQ(p->soundButton->getFileName(), "BT_mute.png");
    // Accepts any state but Playing, because music that never started would be as good here as
    // music that is paused.
    EXPECT_NE(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Playing);
    tapDesign(68, 700);
    driver().advance(0.2);
    tapDesign(268, 700);
    EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Playing);
    EXPECT_EQ(driver().audio().musicFile(), "bg.mp3");
    EXPECT_EQ(p->soundButton->getFileName(), "BT_sound.png");
    EXPECT_TRUE(director().store().getBoolForKey("isSound"));
    driver().advance(0.4);
    tapDesign(268, 700);
    EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Paused);
    EXPECT_FALSE(director().store().getBoolForKey("isSound"));
}

TEST_F(Panel, WhilePausedOnlyHomeStillWorksAndLeavesWithTheClockRunning) {
    SettingPanel* p = enter(true);
    // The menu must be folded out before the pause, since its button is ignored afterwards and
    // home could not be reached at x = 168.
    tapDesign(68, 700);
    driver().advance(0.2);
    tapDesign(68, 600);  // pause
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(p->pauseButton->getTag(), SettingPanel::kPausedTag);
    EXPECT_EQ(p->pauseButton->getFileName(), "BT_Play.png");
    // Empties both logs, so that what follows can come from nothing but the three taps made during
    // the pause.
    driver().host().calls.clear();
    newEffects();
    tapDesign(68, 700);   // menu
    tapDesign(268, 700);  // sound
    tapDesign(956, 700);  // more apps
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(driver().host().calls.empty());
    tapDesign(168, 700);  // home, folded out before the pause
    // Checked before any time is advanced: the tap on home itself must resume the clock, not the
    // later screen change.
    EXPECT_FALSE(director().isPaused());
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LevelSelect");
}

TEST_F(Panel, PauseTogglesTheClock) {
    SettingPanel* p = enter(true);
    tapDesign(68, 600);
    // Follows at once, without a wait. Unlike the menu button, the pause button must take both
    // presses.
    tapDesign(68, 600);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(p->pauseButton->getTag(), SettingPanel::kResumedTag);
    EXPECT_EQ(p->pauseButton->getFileName(), "BT_Pause.png");
}

TEST_F(Panel, BackKeyOpensTheExitQuestionOnceAndAgainAfterItCloses) {
    SettingPanel* p = enter();
    driver().back();
    ASSERT_TRUE(p->alertOpen());
    // This order counts among the panel's own children; the panel itself stands at 50 in the
    // level.
    EXPECT_EQ(p->getChildByTag(SettingPanel::kAlertTag)->getLocalZOrder(), 101);
    EXPECT_FALSE(p->touchListener->isEnabled());
    driver().back();
    // One click for two presses of Back: the second found the question open and did nothing.
    EXPECT_EQ(clicks(), 1);
    tapOn({480, 380}, 438, 337);  // close
    driver().advance(0.25);
    EXPECT_FALSE(p->alertOpen());
    // The question is already gone here, but the panel's listener is looked at one step later, and
    // the next Back press after that.
    driver().step();
    EXPECT_TRUE(p->touchListener->isEnabled());
    driver().back();
    EXPECT_TRUE(p->alertOpen());
}

TEST_F(Panel, OfferBlocksTheCornerButtonsButNotTheBackKey) {
    SettingPanel* p = enter();
    p->HaveUPlayMiniGame();
    auto effects = newEffects();
    // Compared as an ordered list with no time advanced, so both sounds must start within the
    // call, the particle sound first.
    EXPECT_EQ(effects, (std::vector<std::string>{"particle.mp3", "cheer.mp3"}));
    EXPECT_TRUE(p->offerShown);
    EXPECT_FALSE(p->offerBackdrop->isVisible());
    driver().advance(1.0);
    // The backdrop shows 1 s after the call, and half a second later the popup has reached full
    // size.
    EXPECT_TRUE(p->offerBackdrop->isVisible());
    driver().advance(0.5);
    EXPECT_FLOAT_EQ(p->offerPopup->getScale(), 1.0f);
    tapDesign(68, 700);
    tapDesign(956, 700);
    EXPECT_EQ(clicks(), 0);
    driver().back();
    EXPECT_TRUE(p->alertOpen());
}

TEST_F(Panel, OfferYesLeadsToEachMiniGameAboutHalfTheTime) {
    std::map<std::string, int> games;
    // Every round enters a new level, so no state of the earlier panel decides the next draw.
    for (int i = 0; i < 200; ++i) {
        SettingPanel* p = enter();
        p->HaveUPlayMiniGame();
        driver().advance(1.5);
        tapOn({470, 360}, 140, 105);
        tapOn({470, 360}, 140, 105);  // a second tap: the listener is off already
        // The change begins 0.6 s after the tap; the further 0.5 s lets the new screen arrive.
        driver().advance(0.6 + 0.5);
        ++games[screenName()];
    }
    // Must come before the lookups below, because operator[] would add a missing name and make the
    // size 2 by itself.
    EXPECT_EQ(games.size(), 2u);
    // With 200 even draws the standard deviation is about 7, so a margin of 25 is some 3.5
    // deviations and a fair draw very rarely falls outside 75 to 125.
    EXPECT_NEAR(games["CatchMini"], 100, 25);
    EXPECT_NEAR(games["SortingMini"], 100, 25);
}

TEST_F(Panel, OfferNoGoesBackToTheSiteSelection) {
    SettingPanel* p = enter();
    p->HaveUPlayMiniGame();
    driver().advance(1.5);
    tapOn({470, 360}, 324, 105);
    driver().advance(0.55);
    EXPECT_NE(screenName(), "LevelSelect");
    driver().advance(0.1);  // 0.6 s after the tap the change begins
    EXPECT_EQ(screenName(), "LevelSelect");
}

// The offer at a view size of 4:3, so that `minscale` scales it to the screen.
class OfferAtViewSize : public PanelTest, public ::testing::WithParamInterface<tc::Size> {
protected:
    // GetParam() is static in GoogleTest, so it can be used here although the parameter base is
    // constructed after PanelTest.
    OfferAtViewSize() : PanelTest(GetParam()) {}
};

TEST_P(OfferAtViewSize, WhileAtScaleZeroItsButtonsAreNowhere) {
    SettingPanel* p = enter();
    p->HaveUPlayMiniGame();
    newEffects();
    // The buttons' own places in the popup, taken as screen pixels: where a popup that did
    // not scale would hold them. The popup starts growing after 1 s.
    const double start = driver().gameTime();
    for (double t : {0.0, 0.5, 0.9}) {
        // Advances to a moment counted from `start`, not by a fixed amount, so time spent in the
        // taps does not add up and push the last round past the 1 s mark.
        driver().advance(start + t - driver().gameTime());
        driver().tap({140, 105});
        driver().tap({324, 105});
        tapOn({470, 360}, 140, 105);  // and where they will be once grown
        tapOn({470, 360}, 324, 105);
    }
    EXPECT_EQ(clicks(), 0);
    // An answered button switches this listener off, so finding it on shows that no tap got
    // through silently.
    EXPECT_TRUE(p->touchListener->isEnabled());
    driver().advance(1.0);
    EXPECT_EQ(screenName(), "Layer");  // still the level
    tapOn({470, 360}, 324, 105);       // grown, the no button answers
    EXPECT_EQ(clicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, OfferAtViewSize,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{2048, 1536}), viewName);

TEST_F(Panel, CompletionPopupForAWinAndALoss) {
    struct Case {
        bool success;
        int game;
        const char* note;
        bool cheers;
        const char* replayed;
    };
    // Game 1 replays the catching game, and both 2 and 7 the sorting game. Success alone decides
    // the note, the cheer and the stars.
    const Case cases[] = {{false, 2, "complete_note2.png", false, "SortingMini"},
                          {true, 1, "complete_note1.png", true, "CatchMini"},
                          {true, 7, "complete_note1.png", true, "SortingMini"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        SettingPanel* p = enter(true);
        p->CrateFaliDonePopup(c.success, c.game);
        auto effects = newEffects();
        EXPECT_EQ(std::count(effects.begin(), effects.end(), "cheer.mp3"), c.cheers ? 1 : 0);
        std::vector<std::string> parts;
        bool stars = false;
        for (tc::Node* n : p->doneFrame->getChildren()) {
            // Buttons are found by the same cast as plain pictures, so the list below fixes the
            // order of the whole frame; particle systems are noted apart.
            if (auto* s = dynamic_cast<tc::Sprite*>(n)) parts.push_back(s->getFileName());
            stars = stars || dynamic_cast<tc::ParticleSystem*>(n) != nullptr;
        }
        EXPECT_EQ(parts, (std::vector<std::string>{"complete_rays.png", c.note, "BT_Home.png",
                                                   "BT_Replay.png"}));
        EXPECT_EQ(stars, c.success);
        // The frame is still fully transparent when the taps below arrive, so its buttons must
        // answer before it has faded in.
        EXPECT_EQ(p->doneFrame->getOpacity(), 0);
        tapOn({580, 560}, 358, 211);  // replay
        tapOn({580, 560}, 215, 211);  // and home at once: only the first counts
        driver().advance(0.5);
        EXPECT_EQ(screenName(), c.replayed);
    }
}

TEST_F(Panel, CompletionHomeLeavesForTheSiteSelection) {
    SettingPanel* p = enter(true);
    // Pausing first gives the home button something to undo; without it the check for a running
    // clock would pass by itself.
    director().pause();
    p->CrateFaliDonePopup(true, 1);
    tapOn({580, 560}, 215, 211);
    EXPECT_FALSE(director().isPaused());
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LevelSelect");
}

}  // namespace
}  // namespace game::test
