/*
 * Decides whether an interstitial may be shown and looks after the caller's callback, while the
 * base class does the loading and showing. A request passes the time check first and the readiness
 * check second. The callback is kept in a member from the request until `afterClose` runs it.
 */
#include "services/interstitials.hpp"

#include "services/shorthands.hpp"

namespace ladle {
namespace {

using enum AdEvent::Kind;

// In both tables `SDK_InterestitialShown` stands in the row for `Paid`, not in the one for
// `Shown`.
constexpr AdReport networkReports[] = {
    {Loaded, "AdmobInterHandleAdLoaded event received"},
    {LoadFailed,
     "AdmobInterHandleFailedToReceiveAd event received with message: ", "SDK_InterFailtoLoad"},
    {Shown, "AdmobInterHandleAdOpening event received"},
    {ShowFailed, "AdmobInterHandleAdFailedToShowAd event received with error: "},
    {Recorded, "AdmobInterHandleAdRecorded event received"},
    {Clicked, "AdmobInterHandleAdClicked event received", "SDK_InterestitialClicked"},
    {Paid, "", "SDK_InterestitialShown"},
    {Closed, "AdmobInterHandleAdClosed event received"},
};

constexpr AdReport mediationReports[] = {
    {Loaded, "Inter Ad Loaded."},
    {LoadFailed,
     "InterHandleFailedToReceiveAd event received with message: ", "SDK_InterFailtoLoad"},
    {Shown, "InterHandleAdOpening event received"},
    {Clicked, "", "SDK_InterestitialClicked"},
    {Paid, "OnAdRevenuePaidEvent done", "SDK_InterestitialShown"},
    {Closed, "InterHandleAdClosed event received"},
};

constexpr AdChannel network{AdSupplier::Network, AdFormat::Interstitial, "D0_Inter_Imp",
                            networkReports};
constexpr AdChannel mediation{AdSupplier::Mediation, AdFormat::Interstitial, "D0_Inter_Imp",
                              mediationReports};

} // namespace

// Both arguments have the same type, so swapping them would compile without a warning.
InterestitialsManager::InterestitialsManager() : FullScreenAds(network, mediation) {}

// Reads the setting at each call, so a remote switch that arrives later takes effect.
bool InterestitialsManager::usesNetwork() const {
    return ads().areIntertitialsAdmob;
}

bool InterestitialsManager::ShowInterestitial(std::function<void()> InterestitialAdClosedEvent) {
    // Stored before the checks, which is why it outlives a refusal. An empty callback leaves a
    // waiting one in place, and a new one replaces it.
    if (InterestitialAdClosedEvent)
        InterAdClosedCallBack_ = std::move(InterestitialAdClosedEvent);
    if (!ads().canShowInterBecauseOfTimeCheck()) {
        log("Cannot Show Ads because of time.");
        return false;
    }
    ads().logSimpleEvent("SDK_InterShowRequested");
    if (!isReadyElseLoad()) {
        log("Inter Ad Failed to Show.");
        return false;
    }
    show();
    return true;
}

void InterestitialsManager::afterClose() {
    // The member is emptied before the call, so the callback can ask for another interstitial and
    // store a new callback without losing it.
    callIfSet(std::exchange(InterAdClosedCallBack_, {}));
}

} // namespace ladle
