#pragma once

#include "platform/ad_source.hpp"

namespace ladle {

class Json;

/// What the designer has chosen for the ads, and the switches that remote values replace.
struct AdSettings {
    explicit AdSettings(const Json& ads);

    bool GetValuesFromFirebase;
    bool EnableBannerOnInit;
    bool isChildDirected;
    std::string ApplovinSDKKey;
    PerAdFormat<std::string> networkUnits;
    PerAdFormat<std::string> mediationUnits;

    // Switches that begin with the designer's value

    bool EnableLogs;
    bool EnableInAppReview;
    bool areIntertitialsAdmob;
    bool areRewardedAdmob;

    // The other switches

    bool isBannerAdmob = false;
    bool isOpenAdsAdmob = false;
    bool DoubleBannerAds = false;
    bool isBannerAdaptive = true;
    bool EnableOpenAds = true;
    /// App-open ads also on every return to the game.
    bool ShowMultipleOpenAds = false;
    bool EnableQualityControl = false;
    bool enableFirebaseLogs = true;
    bool isTestModeEnabled = true;
    bool EnableNoInternetCheck = true;
    bool EnableForceUpdate = false;
    /// The least seconds from any full-screen ad to an interstitial.
    int adTimerInter = 0;
    /// The most seconds that the first scene waits.
    int maxWaitToShowOpenAd = 10;
    /// The first start of the game that may show an app-open ad.
    int SDKSessionNumberToShowOpenAdFrom = 0;
    int UserReviewLevelNo = 3;
};

/// The addresses that the game can open. An empty one has no button.
struct LinkSettings {
    explicit LinkSettings(const Json& links);

    /// The game's own page in the app store.
    std::string storePage;
    std::string developerPage;
    std::string socialPage;
    std::string supportEmail;
    std::string PrivacyPolicyLink;
    std::string TermConditionsLink;
};

/// Opens the address outside the game, unless it is empty.
void openLink(const std::string& address);

} // namespace ladle
