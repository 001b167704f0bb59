// The host's native calls; see HostNatives.h.
#include "game/app/HostNatives.h"

#include <cstdio>
#include <string>

#include "engine/platform/PlatformServices.h"
#include "engine/scene/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/AdmobHelper.h"
#include "game/app/Globals.h"
#include "game/app/Settings.h"

namespace HostNatives {

namespace {
// Runs on the main thread at the next step; nothing when the engine is not up or going down
// (the host may call before the game exists, after it ended, or while it ends).
template <class F>
void onMainThread(F fn) {
    tc::Director::postToMainThread(std::move(fn));
}
}  // namespace

void myCppFunction() {
    onMainThread([] {
        char key[64];
        std::snprintf(key, sizeof key, "V4VC_PlayVideo%d", requestVideoItemIndex);
        tc::KeyValueStore& store = tc::Director::get()->store();
        store.setBoolForKey(key, true);
        store.setBoolForKey("V4VC_VideoAdd", true);
    });
}

void myInternetMessage() {
    onMainThread([] {
        if (auto* p = tc::Director::get()->platform()) p->messageBox("No Ad to show", "");
    });
}

void AvailAd() {
    isAvail = true;
}
void NotAvailAd() {
    isAvail = false;
}
// The host's names are the other way round from what they store; kept as the host expects.
void ShowBannerAd() {
    IsBannerShow = false;
}
void HideBannerAd() {
    IsBannerShow = true;
}

void initGameViaNative() {
    onMainThread([] {
        const GameSettings& s = gameSettings();
        AdmobHelper::loadApp(s.admobAppId, s.admobUnitBanner, s.admobUnitInterstitial,
                             s.admobUnitRewarded, s.partnerAppId, s.partnerAppSignature);
    });
}

void endGame() {
    onMainThread([] { tc::Director::get()->end(); });
}

}  // namespace HostNatives
