// The application object; see GameApplication.h.
#include "game/app/GameApplication.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/Globals.h"
#include "game/menus/MainScreen.h"

namespace {

// Owns the application object and takes the game from launch to its first scene, then through
// background and foreground. The entry hook fills the slot in owner(), which the other free
// functions read, empty or hand over; as a function-local static it is ready on first use. At
// launch the view must exist before its visible size is read, and the scale factors made from that
// size must be set before the main screen is built.
std::unique_ptr<GameApplication>& owner() {
    static std::unique_ptr<GameApplication> app;
    return app;
}

constexpr const char* kMusic = "bg.mp3";

std::string formatKey(const char* format, int n) {
    // snprintf cuts a longer key to 63 characters; the longest one formatted in the loop below,
    // isLevel_Next200, has 15.
    char key[64];
    std::snprintf(key, sizeof key, format, n);
    return key;
}

// The defaults a first run writes, in this order; only "isSound", "isEffectVolume" and
// "isFirstTime" are read back.
void writeFirstRunDefaults(tc::KeyValueStore& store, tc::AudioEngine& audio) {
    store.setIntegerForKey("getPosterTurnIndex", 1);
    store.setBoolForKey("isSound", true);
    store.setBoolForKey("isEffectVolume", true);
    store.setBoolForKey("isFirstTime", true);
    audio.playBackgroundMusic(kMusic, true);
    store.setIntegerForKey("WhichLevel", 1);
    store.setIntegerForKey("TotalGameCoin", 0);
    store.setIntegerForKey("HintCount", 0);
    for (int i = 1; i <= 200; ++i) store.setBoolForKey(formatKey("isLevel_Next%d", i), false);
    store.setBoolForKey("V4VC_VideoAdd", false);
    store.setBoolForKey("FirstHint", false);
}

}  // namespace

void tinycrewEntryHook() {
    tc::logInfo("tinycrew: entry hook, creating the application");
    // The old application goes first, so its destructor's audio shutdown runs before the new
    // object exists.
    owner().reset();
    owner() = std::make_unique<GameApplication>();
}

GameApplication* gameApplication() {
    return owner().get();
}

void releaseGameApplication() {
    owner().reset();
}

std::unique_ptr<GameApplication> takeGameApplication() {
    // The slot is null afterwards, so gameApplication() returns null and releaseGameApplication()
    // has nothing left to destroy.
    return std::move(owner());
}

GameApplication::~GameApplication() {
    // The director may already be gone at the end of the process, hence the test.
    if (tc::Director* d = tc::Director::get()) d->audio().end();
}

void GameApplication::initSurfaceAttributes() {
    tc::SurfaceAttributes a;
    a.red = a.green = a.blue = a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    a.multisampleSamples = 0;
    setSurfaceAttributes(a);
}

bool GameApplication::applicationDidFinishLaunching() {
    tc::Director* director = tc::Director::get();
    if (!director->hasView()) director->setView("My Game");
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    tc::Size visible = director->getVisibleSize();
    tc::logInfo(visible.width / visible.height > 1 ? "Landscape" : "Portrait");
    director->setProjection(tc::Director::Projection::TwoD);

    tc::KeyValueStore& store = director->store();
    // The defaults set isFirstTime to true, so true means that a run has already written them, and
    // the player's settings are kept.
    if (!store.getBoolForKey("isFirstTime")) writeFirstRunDefaults(store, director->audio());
    // Cleared at every launch; myCppFunction() sets this same key to true while
    // requestVideoItemIndex is 1.
    store.setBoolForKey(formatKey("V4VC_PlayVideo%d", 1), false);

    isDebug = false;
    isAdActive = true;
    computeScaleFactors(visible.width, visible.height);

    director->runWithScene(MainScreen::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    tc::Director* director = tc::Director::get();
    director->stopAnimation();
    director->audio().pauseBackgroundMusic();
    director->audio().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    tc::Director* director = tc::Director::get();
    director->startAnimation();
    tc::AudioEngine& audio = director->audio();
    tc::KeyValueStore& store = director->store();
    // Runs even with sound off, so that paused music is dropped; with sound on the track starts
    // again from its beginning.
    audio.stopBackgroundMusic();
    if (store.getBoolForKey("isSound")) {
        audio.stopBackgroundMusic();
        audio.playBackgroundMusic(kMusic, true);
    }
    audio.setEffectsVolume(store.getBoolForKey("isEffectVolume") ? 1.0f : 0.01f);
}
