// The game's settings, made by the build from settings/tinycrew.ini: the host's class paths,
// the advertising ids, the links the game opens and whether a grown-up check guards them. Nothing
// here is written in code.
#pragma once

#include <string>

struct GameSettings {
    std::string hostActivityClass;
    std::string hostFeedbackClass;
    std::string admobAppId;
    std::string admobUnitBanner;
    std::string admobUnitInterstitial;
    std::string admobUnitRewarded;
    std::string partnerAppId;
    std::string partnerAppSignature;
    std::string linkPublisherPage;
    std::string linkGamePage;
    std::string linkPublisherSearch;
    std::string linkFacebook;
    std::string linkTwitter;
    std::string linkYoutube;
    std::string linkPrivacy;
    // A grown-up must pass a check before a link or store page leaves the game.
    bool parentalGate = true;
};

// The settings the game was built with.
const GameSettings& gameSettings();
