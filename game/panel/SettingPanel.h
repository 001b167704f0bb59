// The panel every construction level and mini game lays over itself (z-order 50, stored in
// the global Setting): corner buttons (a menu button folding out home and sound, more apps,
// pause for the mini games, a debug-only next button), the Back key opening the exit
// question, and the two popups that end a stretch of play: the mini-game offer at the end of
// a level and the completion popup at the end of a mini game.
#pragma once

#include "game/common/GameScreen.h"
#include "game/common/Handshake.h"

namespace tc {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace tc

class SettingPanel : public GameScreen {
public:
    // A new panel, already initialised; screens lay it over themselves with installPanel().
    // While it is on stage it is the global Setting: it names itself there when it enters and
    // clears the name when it leaves (unless a newer panel has taken it meanwhile).
    static SettingPanel* create();
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "SettingPanel"; }

    tc::Menu* panelMenu = nullptr;
    tc::MenuItemImage* menuButton = nullptr;
    tc::MenuItemImage* soundButton = nullptr;
    tc::MenuItemImage* homeButton = nullptr;
    tc::MenuItemImage* moreAppsButton = nullptr;
    tc::MenuItemImage* nextButton = nullptr;
    // Its tag holds the pause state: 10 paused, anything else running.
    tc::MenuItemImage* pauseButton = nullptr;
    bool menuOpen = false;
    bool donePopupShown = false;
    bool offerShown = false;
    int doneGame = 0;

    tc::Sprite* offerBackdrop = nullptr;
    tc::Sprite* offerPopup = nullptr;
    tc::Sprite* offerYesButton = nullptr;
    tc::Sprite* offerNoButton = nullptr;
    tc::Sprite* doneBackdrop = nullptr;
    tc::Sprite* doneFrame = nullptr;
    tc::Sprite* doneHomeButton = nullptr;
    tc::Sprite* doneReplayButton = nullptr;

    // The tag of the exit question on the panel; levels ignore touches while it is there.
    static constexpr int kAlertTag = handshake::kPanelAlertTag;
    static constexpr int kPausedTag = handshake::kPausedTag;
    static constexpr int kResumedTag = handshake::kResumedTag;

    // Mini games show the pause button.
    void PushBtnshow();
    void enableMenu();
    // The end of a construction level: sparkles, cheering, then the offer of a mini game.
    void HaveUPlayMiniGame();
    // The end of a mini game: rays, a note for success or failure, home and replay.
    // `game` 1 replays the catching game, anything else the sorting game.
    void CrateFaliDonePopup(bool success, int game);
    bool alertOpen() const { return getChildByTag(kAlertTag) != nullptr; }
    bool isPaused() const;

    void SoundChecking();
    void onMenu();
    void onSound();
    void onHome();
    void onMoreGame();
    void onPause();
    void onNextLevel();
    void onBackKey();

protected:
    friend class GameScreen;
    SettingPanel() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    void addMenuItem();
    void touchDonePopup();
    void touchOffer();
    void pulse(tc::Node* button, float factor);
    void setSoundLook(const char* picture);
};
