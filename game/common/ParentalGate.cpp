// The grown-up check; see ParentalGate.h.
#include "game/common/ParentalGate.h"

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"
#include "game/common/Design.h"
#include "game/common/Effects.h"

using namespace tc;

// Initialised together with the program's other globals, so gameSettings() must not depend on a
// global of another source file being ready first.
bool ParentalGate::switchedOn = gameSettings().parentalGate;

namespace {

// Places on the board, in its own pixels (y up), matching the board picture.
constexpr float kSlotY = 290;
constexpr float kSlotX[ParentalGate::kDigits] = {150, 206, 262, 318};
constexpr float kKeyX[3] = {162, 234, 306};
// The rows run downwards from the highest y, so 1, 2 and 3 are on the top row.
constexpr float kKeyY[3] = {214, 142, 70};
constexpr Vec2 kCloseAt = {438, 417};
constexpr float kDigitSize = 40;
const Color4B kWaiting = {120, 120, 120, 255};
const Color4B kDone = {61, 157, 49, 255};

Label* digitLabel(int digit, float size) {
    return Label::createWithTTF(std::to_string(digit), "ARLRDBD.TTF", size);
}

}  // namespace

void ParentalGate::guard(std::function<void()> leave) {
    if (!switchedOn) {
        leave();
        return;
    }
    Scene* scene = Director::get()->getRunningScene();
    // The tag marks a gate already open on this scene. In that case, or when no scene is running,
    // the new callback is dropped without being called.
    if (!scene || scene->getChildByTag(kTag)) return;
    ParentalGate* gate = make<ParentalGate>();
    gate->leave_ = std::move(leave);
    scene->addChild(gate, kZOrder, kTag);
    // Makes the gate the only receiver of input; close() has to undo this.
    Director::get()->eventDispatcher().setModalRoot(gate);
}

void ParentalGate::init() {
    Director::get()->audio().playEffect("popup_open.mp3");
    Sprite* dimmer = addBackdrop("black_screen.png");
    dimmer->setOpacity(180);
    board_ = Sprite::create("grownup_board.png");
    board_->setPosition(design(512, 384));
    // No opening animation: the board may open while the game's clock is paused (a paused mini
    // game's exit question), and must work at once then too.
    board_->setScale(minscale);
    addChild(board_, 1);
    drawCode();
    addKeys();
    closeButton_ = Sprite::create("BT_Close.png");
    closeButton_->setPosition(kCloseAt);
    board_->addChild(closeButton_);
    // The handler does not look at which key was released: each release counts as a refusal.
    Director::get()->eventDispatcher().addKeyboardListener(this)->onKeyReleased = [this](KeyCode) {
        close(false);
    };
}

// Four different digits, drawn from the system random source.
void ParentalGate::drawCode() {
    // A shuffle cut short after four places. Each digit drawn is swapped to the front, out of
    // reach of later draws, so none repeats. If the first pick is index 6, the code starts with 7,
    // and the 1 moves to index 6, where it can still be drawn.
    std::array<int, 9> digits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < kDigits; ++i) {
        int pick = i + static_cast<int>(Random::systemRandom32() % static_cast<uint32_t>(9 - i));
        std::swap(digits[static_cast<size_t>(i)], digits[static_cast<size_t>(pick)]);
        code_[static_cast<size_t>(i)] = digits[static_cast<size_t>(i)];
        Label* slot = digitLabel(code_[static_cast<size_t>(i)], kDigitSize);
        slot->setTextColor(kWaiting);
        slot->setPosition(kSlotX[i], kSlotY);
        board_->addChild(slot);
        slots_[static_cast<size_t>(i)] = slot;
    }
}

void ParentalGate::addKeys() {
    for (int d = 1; d <= 9; ++d) {
        Sprite* key = Sprite::create("grownup_key.png");
        // Column and row come from d - 1: for 6, 5 % 3 = 2 and 5 / 3 = 1, which puts the key at
        // (306, 142).
        key->setPosition(kKeyX[(d - 1) % 3], kKeyY[(d - 1) / 3]);
        board_->addChild(key);
        Size size = key->getContentSize();
        Label* digit = digitLabel(d, kDigitSize * 0.85f);
        digit->setPosition(size.width / 2, size.height / 2 + 2);
        key->addChild(digit);
        keys_[static_cast<size_t>(d - 1)] = key;
    }
}

void ParentalGate::onTouchesBegan(const TouchList& touches) {
    if (touches.empty() || closing_) return;
    Vec2 gl = Director::get()->convertToGL(touches.front().getLocationInView());
    // Converting the touch to the board's space takes out its position and scale, so it compares
    // directly with the boxes of the board's children.
    Vec2 onBoard = board_->convertToNodeSpace(gl);
    if (closeButton_->getBoundingBox().containsPoint(onBoard)) {
        TapSound();
        close(false);
        return;
    }
    for (int d = 1; d <= 9; ++d) {
        Sprite* key = keys_[static_cast<size_t>(d - 1)];
        if (key->getBoundingBox().containsPoint(onBoard)) {
            pressKey(d);
            return;
        }
    }
}

void ParentalGate::pressKey(int digit) {
    TapSound();
    // entered_ is a valid index here: the fourth right key closes the board, and closing_ then
    // blocks further touches.
    if (digit != code_[static_cast<size_t>(entered_)]) {
        close(false);
        return;
    }
    slots_[static_cast<size_t>(entered_)]->setTextColor(kDone);
    if (++entered_ == kDigits) close(true);
}

void ParentalGate::close(bool passed) {
    if (closing_) return;
    closing_ = true;
    EventDispatcher& events = Director::get()->eventDispatcher();
    // Clears the modal root only if it is still this gate, so that another holder is not thrown
    // out.
    if (events.modalRoot() == this) events.setModalRoot(nullptr);
    // The callback is moved to a local because removeFromParent may destroy the gate. It runs
    // last, with the board gone and input already released, and must not be followed by any use of
    // a member.
    std::function<void()> leave = std::move(leave_);
    removeFromParent();
    if (passed && leave) leave();
}
