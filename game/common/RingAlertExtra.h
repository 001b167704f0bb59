// The alert popup laid over a screen: the information board (links to the publisher's social
// pages and the privacy page) or the exit question (leave the game from the title screen,
// leave the level anywhere else). AlertIndexEx, set by the opener just before, picks which.
// The opener switches its own touches off and adds the popup as a child; when the popup
// closes it sets RingIndex to 20 and the opener's poll takes touches again.
#pragma once

#include "game/common/GameScreen.h"

namespace tc {
class Sprite;
}

class RingAlertExtra : public GameScreen {
public:
    // Built for the current AlertIndexEx and indexScene; the caller adds it to the opener.
    static RingAlertExtra* create();
    std::string className() const override { return "RingAlertExtra"; }

    void closeRingAlertDelay(int n);
    void someDelayToSet();

protected:
    friend class GameScreen;
    RingAlertExtra() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;

private:
    friend struct RingAlertExtraTestAccess;

    tc::Sprite* dimmer = nullptr;
    tc::Sprite* popupBoard = nullptr;
    tc::Sprite* dismissButton = nullptr;
    tc::Sprite* confirmButton = nullptr;
    tc::Sprite* rateButton = nullptr;
    tc::Sprite* facebookIcon = nullptr;
    tc::Sprite* twitterIcon = nullptr;
    tc::Sprite* youtubeIcon = nullptr;
    tc::Sprite* privacyIcon = nullptr;

    void buildInformationBoard();
    void buildExitQuestion();
    void addMenuItem();
    void touchInformationBoard(tc::Vec2 onBoard);
    void touchExitQuestion(tc::Vec2 onBoard);
    tc::Sprite* addToBoard(const char* picture, float x, float y);
    // The board is open and still (its opening or closing animation is over).
    bool boardIdle() const;

    // The exit question's variant, fixed when the popup is built: in a level, or on the title.
    bool inLevel_ = false;
};
