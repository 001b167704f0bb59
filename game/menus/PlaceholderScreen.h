// A screen for a place in the game that is not built yet: it says which place it is, and a
// tap (or the Back key) leads back to where the player came from.
#pragma once

#include <functional>
#include <string>

#include "game/common/GameScreen.h"

namespace tc {
class Scene;
}

class PlaceholderScreen : public GameScreen {
public:
    // `back` builds the scene a tap leads to.
    static tc::Scene* createScene(const std::string& title, std::function<tc::Scene*()> back);
    std::string className() const override { return "PlaceholderScreen"; }
    const std::string& title() const { return title_; }

protected:
    PlaceholderScreen() = default;
    void onTouchesBegan(const tc::TouchList& touches) override;

private:
    void leave();
    std::string title_;
    std::function<tc::Scene*()> back_;
    bool leaving_ = false;
};
