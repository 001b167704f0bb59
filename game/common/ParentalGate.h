// The grown-up check before anything leaves the game (a store page, the publisher's pages, a
// social site): a small board shows four digits and a keypad of 1 to 9. Tapping the four digits
// in order lets the link go; a wrong key, the close button or the Back key shuts the board and
// nothing leaves. A reader of about eight passes at once; a small child tapping keys at random
// passes about once in 6,500 boards (each of the four taps must hit one key of nine, and the
// first wrong key ends the board).
//
// While the board is open it alone hears input: the screen below keeps its touch gate, its
// popups and the popup handshake exactly as they were, and gets its input back when the board
// goes. The "parental_gate" setting switches the check off; then links leave at once.
#pragma once

#include <array>
#include <functional>

#include "game/common/GameScreen.h"

namespace tc {
class Label;
class Sprite;
}  // namespace tc

class ParentalGate : public GameScreen {
public:
    // Runs `leave` at once when the check is off; otherwise opens the board over the running
    // scene and runs `leave` only when a grown-up passes it. A second call while a board is
    // open does nothing.
    static void guard(std::function<void()> leave);
    std::string className() const override { return "ParentalGate"; }

    // Whether the check is asked for: the setting the game was built with, at start.
    static bool switchedOn;

    static constexpr int kDigits = 4;
    static constexpr int kTag = 7700;
    static constexpr int kZOrder = 10000;

protected:
    friend class GameScreen;
    ParentalGate() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override;

private:
    friend struct ParentalGateTestAccess;

    void drawCode();
    void addKeys();
    void pressKey(int digit);
    void close(bool passed);

    tc::Sprite* board_ = nullptr;
    tc::Sprite* closeButton_ = nullptr;
    std::array<tc::Sprite*, 9> keys_{};  // digits 1 to 9
    std::array<int, kDigits> code_{};
    std::array<tc::Label*, kDigits> slots_{};
    int entered_ = 0;
    bool closing_ = false;
    std::function<void()> leave_;
};
