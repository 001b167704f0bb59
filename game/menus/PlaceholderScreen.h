// A stand-in for a place in the game that is not built yet. It names the place and keeps the
// game's flow whole around it:
//  - a plain place leads back where the player came from on a tap or the Back key;
//  - a level carries the in-level panel and finishes on a tap (the mini-game offer);
//  - a mini game carries the panel and ends won on a tap (the completion popup).
#pragma once

#include <functional>
#include <string>

#include "game/common/GameScreen.h"

namespace tc {
class Scene;
}

class PlaceholderScreen : public GameScreen {
public:
    enum class Kind { Plain, Level, MiniGame };
    // `back` builds the scene a plain place leads to; `game` is the mini game's number (1
    // catching, 2 sorting) for the completion popup's replay.
    static tc::Scene* createScene(const std::string& title, Kind kind,
                                  std::function<tc::Scene*()> back, int game = 0);
    std::string className() const override { return "PlaceholderScreen"; }
    const std::string& title() const { return title_; }
    Kind kind() const { return kind_; }

protected:
    PlaceholderScreen() = default;
    void onTouchesBegan(const tc::TouchList& touches) override;

private:
    void leave();
    std::string title_;
    Kind kind_ = Kind::Plain;
    std::function<tc::Scene*()> back_;
    int game_ = 0;
    bool done_ = false;
};
