// The title screen: intro timing, the play button firing once, the title voice blocking, the
// sound switch, the buttons and the Back key.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/common/Handshake.h"
#include "game/menus/MainScreen.h"
#include "support/GameTestSupport.h"

// What the tests read of the title screen's state; the rest through its operations.
struct MainScreenTestAccess {
    // Binds references to the screen's own fields instead of copying them, so one handle kept
    // through a test shows current values after every step. It must not be read once the screen is
    // gone.
    explicit MainScreenTestAccess(MainScreen* s)
        : screen(s),
          background(s->background),
          builder(s->builder),
          titleBoard(s->titleBoard),
          playButton(s->playButton),
          soundButton(s->soundButton),
          moreAppsButton(s->moreAppsButton),
          rateButton(s->rateButton),
          infoButton(s->infoButton),
          titleMenu(s->titleMenu),
          isTalking(s->isTalking) {}
    // Reaches members that have no reference here, such as touchListener.
    MainScreen* operator->() const { return screen; }
    explicit operator bool() const { return screen != nullptr; }
    MainScreen* screen;
    tc::Sprite*& background;
    tc::SkeletonAnimation*& builder;
    tc::Sprite*& titleBoard;
    tc::Sprite*& playButton;
    tc::MenuItemImage*& soundButton;
    tc::MenuItemImage*& moreAppsButton;
    tc::MenuItemImage*& rateButton;
    tc::MenuItemImage*& infoButton;
    tc::Menu*& titleMenu;
    bool& isTalking;
};

namespace game::test {
namespace {

// Leaves launch() to the tests, so that one of them can write stored settings before the screen
// comes up.
class Title : public GameTest {
protected:
    explicit Title(tc::Size view = {1024, 768}) : GameTest(view) {}
    // Looks up the running scene's first child at each call. A handle taken earlier stays with the
    // screen it was made for.
    MainScreenTestAccess screen() {
        auto kids = director().getRunningScene()->getChildren();
        return MainScreenTestAccess(kids.empty() ? nullptr
                                                 : dynamic_cast<MainScreen*>(kids.front()));
    }
    // Ignores order and repeats, for spans in which other sounds may play as well. Tests that know
    // the exact sounds compare the whole list instead.
    bool played(const std::vector<std::string>& effects, const std::string& file) {
        return std::find(effects.begin(), effects.end(), file) != effects.end();
    }
};

TEST_F(Title, IntroPlacesTheButtonsAndOpensTouchesAtThreeSeconds) {
    launch();
    auto s = screen();
    ASSERT_NE(s.screen, nullptr);
    EXPECT_FALSE(s->touchListener->isEnabled());
    runUntil(1.0);
    auto effects = newEffects();
    EXPECT_TRUE(played(effects, "whoo_came.mp3"));
    EXPECT_TRUE(played(effects, "welcome_splash.mp3"));
    EXPECT_TRUE(s.isTalking);
    // Little more than one step before 3.0 s, so the two checks pin the opening of touches to that
    // mark.
    runUntil(2.98);
    EXPECT_FALSE(s->touchListener->isEnabled());
    runUntil(3.0);
    EXPECT_TRUE(s->touchListener->isEnabled());
    // At 1024 x 768 the view has the design size, so positions equal design coordinates; WideTitle
    // checks the scaled case.
    EXPECT_NEAR(s.playButton->getPositionX(), 476, 1e-3);
    EXPECT_NEAR(s.playButton->getPositionY(), 290, 1e-3);
    EXPECT_NEAR(s.soundButton->getPositionY(), 20, 1e-3);
    EXPECT_NEAR(s.rateButton->getPositionY(), 55, 1e-3);
    EXPECT_EQ(s.infoButton->getOpacity(), 255);
    EXPECT_NEAR(s.titleBoard->getPositionY(), 1200, 1e-3);
}

TEST_F(Title, PlayButtonIsDeadDuringTheIntroThenFiresOnce) {
    launch();
    runUntil(2.6);
    tapDesign(476, 290);
    // Tag 10 stands for an accepted press, so a tap at 2.6 s, before touches open, must not set
    // it.
    EXPECT_NE(screen().playButton->getTag(), 10);
    runUntil(3.2);
    // Discards the sounds heard so far. Without this the exact list below would also hold those of
    // the intro.
    newEffects();
    tapDesign(476, 290);
    double pressed = director().gameTime();
    EXPECT_EQ(screen().playButton->getTag(), 10);
    auto effects = newEffects();
    EXPECT_EQ(effects, (std::vector<std::string>{"particle.mp3", "playSound.mp3"}));
    EXPECT_EQ(screen().playButton->getChildrenCount(), 2u);  // the badge and the stars
    tapDesign(476, 290);
    EXPECT_TRUE(newEffects().empty());
    // 1.0 s after the press the change to the site selection begins behind a 0.5 s fade.
    while (!director().isInTransition() && director().gameTime() < pressed + 2) driver().step();
    // The loop ends at the first step in transition or 2 s after the press, so a change that never
    // comes fails here instead of hanging the test. The tolerance is one and a half steps.
    EXPECT_NEAR(director().gameTime() - pressed, 1.0, 1.5 / 60);
    // Lets the fade run out before the screen's name is read.
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "LevelSelect");
}

TEST_F(Title, TitleVoiceWaitsForTheGreetingAndBlocksRepeats) {
    launch();
    // The greeting ends at 1.0 + 2.14 = 3.14 s, so 3.05 s is still inside it and 3.2 s is just
    // after it.
    runUntil(3.05);
    newEffects();
    tapDesign(346, 900);                // on the hanging title board
    EXPECT_TRUE(newEffects().empty());  // the greeting (1.0 s + 2.14 s) is still playing
    runUntil(3.2);
    tapDesign(346, 900);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"title.mp3"}));
    // The voice started at 3.2 s. A tap 1.5 s later is still refused and one 1.7 s later is
    // accepted, so the block ends between 4.7 and 4.9 s.
    runUntil(3.2 + 1.5);
    tapDesign(346, 900);
    EXPECT_TRUE(newEffects().empty());
    runUntil(3.2 + 1.7);
    tapDesign(346, 900);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"title.mp3"}));
}

TEST_F(Title, SoundSwitchWhenStartingMuted) {
    // Stored before launch(), so that the screen already starts muted; the first checks run before
    // any tap.
    director().store().setBoolForKey("isFirstTime", true);
    director().store().setBoolForKey("isSound", false);
    launch();
    auto s = screen();
    EXPECT_EQ(s.soundButton->getFileName(), "BT_mute.png");
    // Asks only that no music is playing, while switching the sound off further down must reach
    // Stopped.
    EXPECT_NE(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Playing);
    runUntil(3.0);
    tapDesign(315, 70);
    EXPECT_EQ(s.soundButton->getFileName(), "BT_sound.png");
    EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Playing);
    EXPECT_EQ(driver().audio().musicFile(), "bg.mp3");
    EXPECT_TRUE(director().store().getBoolForKey("isSound"));
    // The second tap must undo the picture, the stored flag and the music together.
    tapDesign(315, 70);
    EXPECT_EQ(s.soundButton->getFileName(), "BT_mute.png");
    EXPECT_FALSE(director().store().getBoolForKey("isSound"));
    EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Stopped);
}

TEST_F(Title, StoreButtonsOpenTheirPagesThroughTheHost) {
    launch();
    runUntil(3.0);
    // The launch makes host calls of its own, such as hideAd, which would spoil the exact
    // comparison.
    driver().host().calls.clear();
    // The order of the taps gives the order of the calls: the more-apps button opens the
    // publisher's page, then the rate button the game's.
    tapDesign(645, 70);
    tapDesign(471, 55);
    EXPECT_EQ(driver().host().calls,
              (std::vector<std::string>{"showMoreApps " + gameSettings().linkPublisherPage,
                                        "showMoreApps " + gameSettings().linkGamePage}));
}

TEST_F(Title, InfoButtonAnswersBeforeItHasFadedIn) {
    launch();
    // Well before touches open at 3 s, so the info button's answer does not depend on the screen's
    // touch listener being enabled.
    runUntil(0.5);
    EXPECT_EQ(screen().infoButton->getOpacity(), 0);
    newEffects();
    tapDesign(956, 710);
    EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3", "popup_open.mp3"}));
    EXPECT_EQ(AlertIndexEx, handshake::kInformationBoard);
    tc::Node* popup = screen()->getChildByTag(MainScreen::kAlertTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 105);
    EXPECT_FALSE(screen()->touchListener->isEnabled());
    // While it is open the other buttons do nothing.
    tapDesign(645, 70);
    // Other host calls may already be in the list, so it need not be empty; the last one just must
    // not start with showMoreApps. rfind with position 0 tests exactly that prefix.
    EXPECT_TRUE(driver().host().calls.empty() ||
                driver().host().calls.back().rfind("showMoreApps", 0) != 0);
}

TEST_F(Title, BackKeyOpensTheExitQuestionAndDismissBringsTouchesBack) {
    launch();
    runUntil(3.0);
    driver().host().calls.clear();
    // Set to a value other than 0, so that the 0 found afterwards shows that the Back key wrote
    // it.
    indexScene = 1;
    driver().back();
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"isAvailAd"}));
    EXPECT_EQ(indexScene, 0);
    EXPECT_EQ(AlertIndexEx, handshake::kExitQuestion);
    tc::Node* popup = screen()->getChildByTag(MainScreen::kAlertTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 101);
    driver().back();  // a second Back while it is open does nothing
    EXPECT_EQ(driver().host().calls.size(), 1u);
    // "No" sits at (324, 114) on the board (480 x 380 at scale 1, centred on the screen).
    tapDesign(512 - 240 + 324, 384 - 190 + 114);
    // The tap above lands at (596, 308). The popup needs a moment to go, and the listener is
    // checked one step after that.
    driver().advance(0.25);
    EXPECT_EQ(screen()->getChildByTag(MainScreen::kAlertTag), nullptr);
    driver().step();
    EXPECT_TRUE(screen()->touchListener->isEnabled());
}

TEST_F(Title, HidesTheBannerWhenAdsAreOn) {
    launch();
    EXPECT_EQ(driver().host().calls.front(), "hideAd");
}

// The two factors differ, 2340 / 1024 = 2.285 across and 1080 / 768 = 1.406 up, so a layout that
// mixes the axes shows up.
class WideTitle : public Title {
protected:
    WideTitle() : Title({2340, 1080}) {}
};

TEST_F(WideTitle, LayoutScalesWithTheView) {
    launch();
    runUntil(3.0);
    auto s = screen();
    EXPECT_NEAR(s.playButton->getPositionX(), 476 * 2340 / 1024.0, 1e-2);
    EXPECT_NEAR(s.playButton->getPositionY(), 290 * 1080 / 768.0, 1e-2);
    EXPECT_NEAR(s.background->getScaleX(), 2340 / 1024.0, 1e-4);
    EXPECT_NEAR(s.playButton->getScaleY(), minscale, 0.15 * minscale);  // pulsing around it
    newEffects();
    // tapDesign takes design coordinates, so the button is hit at the same numbers as in the small
    // view.
    tapDesign(476, 290);
    EXPECT_EQ(s.playButton->getTag(), 10);
}

}  // namespace
}  // namespace game::test
