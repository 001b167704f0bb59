// The title screen: the title board drops in, the builder greets the player, the buttons rise
// into place; then a tap on the play button leads to the site selection. Four buttons switch
// the music, open the store pages and show the information board; the Back key asks whether
// to leave the game.
#pragma once

#include "game/common/GameScreen.h"
#include "game/common/Handshake.h"

namespace tc {
class MenuItemImage;
class Menu;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace tc

class MainScreen : public GameScreen {
public:
    static tc::Scene* createScene();
    static MainScreen* create();
    std::string className() const override { return "MainScreen"; }

    void SoundChecking();
    void DelaySound(int n);
    void Next_Wait();
    void onSound();
    void onMoreGame();
    void onRateUs();
    void onSocial();
    void onBackKey();

    // The tag of an alert popup open on this screen.
    static constexpr int kAlertTag = handshake::kTitleAlertTag;

protected:
    friend class GameScreen;
    MainScreen() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;
    void onTouchesMoved(const tc::TouchList& touches) override;
    void onTouchesEnded(const tc::TouchList& touches) override;

private:
    friend struct MainScreenTestAccess;

    tc::Sprite* background = nullptr;
    tc::SkeletonAnimation* builder = nullptr;
    tc::Sprite* titleBoard = nullptr;
    tc::Sprite* playButton = nullptr;
    tc::MenuItemImage* soundButton = nullptr;
    tc::MenuItemImage* moreAppsButton = nullptr;
    tc::MenuItemImage* rateButton = nullptr;
    tc::MenuItemImage* infoButton = nullptr;
    tc::Menu* titleMenu = nullptr;
    bool isTalking = false;

    void addLayout();
    void addMenuItem();
    void startIntro();
    bool alertOpen() const;
    // The press pulse and click every button starts with; false while a popup is open.
    bool pressButton(tc::MenuItemImage* button);
    void openAlert(int alertIndex, int zOrder);
};
