// The loading cut-scene; see LoadingScreen.h.
#include "game/menus/LoadingScreen.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Screens.h"
#include "game/common/Design.h"

using namespace tc;

// Plays one skeleton animation and its sounds, then moves on to the title without any input. init
// starts two independent sequences together: a timer that replaces the scene after kSeconds, and
// the chain of sound cues. Neither watches the animation, so a change to its length means retiming
// both.
Scene* LoadingScreen::createScene() {
    return wrapInScene(create());
}

LoadingScreen* LoadingScreen::create() {
    return make<LoadingScreen>();
}

void LoadingScreen::init() {
    AdmobHelper::hideAd();
    addBackdrop("bg_landscape.png");
    addBackdrop("loading_bg.png");
    loadingAnimation = SkeletonAnimation::createWithJsonFile("loading_animation.json",
                                                             "loading_animation.atlas", 1.0f);
    loadingAnimation->setPosition(design(500, -20));
    loadingAnimation->setScale(minscale);
    addChild(loadingAnimation, 0);
    loadingAnimation->setAnimation(0, "animation1", false);

    // The title's scene is created when the timer fires, not at the start.
    runAction(Sequence::create(DelayTime::create(kSeconds), CallFunc::create([] {
                                   Director::get()->replaceScene(MainScreenScene(), 0.5);
                               })));
    startSoundCues();
}

void LoadingScreen::startSoundCues() {
    auto sound = [](const char* file) {
        return CallFunc::create([file] { Director::get()->audio().playEffect(file); });
    };
    // One chain: the jump, 1.5 s, eight taps 0.41 s apart, then eight whooshes 0.5 s apart.
    std::vector<ActionPtr> cues;
    cues.push_back(sound("Char_jump.mp3"));
    cues.push_back(DelayTime::create(1.5));
    for (int i = 0; i < 8; ++i) {
        cues.push_back(sound("main panel tap.mp3"));
        cues.push_back(DelayTime::create(0.41));
    }
    // The last tap leaves 0.41 s behind it, so the first whoosh needs no delay of its own and
    // falls at 1.5 + 8 * 0.41 = 4.78 s.
    for (int i = 0; i < 8; ++i) {
        if (i > 0) cues.push_back(DelayTime::create(0.5));
        cues.push_back(sound("item go woosh.mp3"));
    }
    runAction(Sequence::createWithList(std::move(cues)));
}
