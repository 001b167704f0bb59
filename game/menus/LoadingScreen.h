// The short cut-scene between the site selection's home button and the title screen: a crew
// character plays its animation once with sound cues timed to it; 8 seconds later the title
// screen takes over. It takes no input and has no key handler.
#pragma once

#include "game/common/GameScreen.h"

namespace tc {
class Scene;
class SkeletonAnimation;
}  // namespace tc

class LoadingScreen : public GameScreen {
public:
    static tc::Scene* createScene();
    static LoadingScreen* create();
    std::string className() const override { return "LoadingScreen"; }

    static constexpr double kSeconds = 8.0;

protected:
    friend class GameScreen;
    LoadingScreen() = default;
    void init();
    void onTouchesBegan(const tc::TouchList& touches) override { storeTouch(touches); }
    void onTouchesMoved(const tc::TouchList& touches) override { storeTouch(touches); }
    void onTouchesEnded(const tc::TouchList& touches) override { storeTouch(touches); }

private:
    tc::SkeletonAnimation* loadingAnimation = nullptr;

    void startSoundCues();
};
