// Calls into the host; see AdmobHelper.h.
#include "game/app/AdmobHelper.h"

#include "engine/platform/HostBridge.h"
#include "engine/scene/Director.h"

namespace {
// Forwards the game's requests to the host bridge of the current director, which host() looks up
// afresh for every call instead of caching it. host() gives null both when no director exists and
// when the director has no bridge, and each wrapper tests for that before it forwards its
// arguments unchanged. No wrapper reports whether a host was reached.
tc::HostBridge* host() {
    tc::Director* d = tc::Director::get();
    return d ? d->host() : nullptr;
}
}  // namespace

void AdmobHelper::hideAd() {
    if (auto* h = host()) h->hideAd();
}

void AdmobHelper::showAd() {
    if (auto* h = host()) h->showAd();
}

void AdmobHelper::loadAdmob() {
    if (auto* h = host()) h->loadAdmob();
}

void AdmobHelper::isAvailAd() {
    if (auto* h = host()) h->isAvailAd();
}

void AdmobHelper::showMoreApps(const std::string& link) {
    if (auto* h = host()) h->showMoreApps(link);
}

void AdmobHelper::setValueForCheckScreen(const std::string& value) {
    if (auto* h = host()) h->setValueForCheckScreen(value);
}

void AdmobHelper::loadApp(const std::string& appId, const std::string& unit1,
                          const std::string& unit2, const std::string& unit3,
                          const std::string& partnerId, const std::string& partnerSignature) {
    if (auto* h = host()) h->loadApp(appId, unit1, unit2, unit3, partnerId, partnerSignature);
}
