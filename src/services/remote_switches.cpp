/*
 * Ties each remote key to a field of the settings in one table, which publishing defaults, reading
 * values and writing the summary all walk. A new switch therefore needs just one new row. The type
 * of the field, bool or int, picks the overload that converts, reads or prints it.
 */
#include "services/remote_switches.hpp"

#include "services/ad_settings.hpp"

#include <algorithm>
#include <climits>
#include <optional>

namespace ladle {
namespace {

struct Switch {
    std::string_view key;
    // A pointer to a member, not to a value, so the same row works on whichever settings object is
    // passed in.
    std::variant<bool AdSettings::*, int AdSettings::*> target;
    /// What stands before its value in the summary.
    std::string_view caption;
    /// Without one, the default is what the target holds at the start.
    std::optional<int> published{};
};

using S = AdSettings;

// The order of the rows is the order of the summary. A published `false` or 0 is still a published
// default and differs from leaving it out: `SDKTestMode` publishes false even when the field holds
// true, while `SDK_adTimerInter` publishes what the field holds.
constexpr Switch switches[] = {
    {"SDKEnableLogs", &S::EnableLogs, " EnableLogs:"},
    {"SDKTestMode", &S::isTestModeEnabled, " TestMode:", false},
    {"SDKDoubleBannerAds", &S::DoubleBannerAds, " MoreBanner: "},
    {"SDKMultipleOpenAds", &S::ShowMultipleOpenAds, " MultipleOpenAds: "},
    {"SDKEnableQualityControl", &S::EnableQualityControl, " QC: "},
    {"SDKEnableOpenAds", &S::EnableOpenAds, " OAds:"},
    {"SDK_adTimerInter", &S::adTimerInter, "AdTimer: "},
    {"SDKisBannerAdaptive", &S::isBannerAdaptive, "S isBannerAdaptive"},
    {"SDKEnableFirebaseLogs", &S::enableFirebaseLogs, " enableFirebaseLogs:"},
    {"SDKmaxWaitToShowOpenAd", &S::maxWaitToShowOpenAd, " maxWaitToShowOpenAd:", 7},
    {"SDKEnableInAppReview", &S::EnableInAppReview, " EnableReview:"},
    {"UserReviewLevelNo", &S::UserReviewLevelNo, " UserReviewLevelNo:", 5},
    {"SDKisBannerAdmob", &S::isBannerAdmob, " isBannerAdmob:", false},
    {"SDKisOpenAdsAdmob", &S::isOpenAdsAdmob, " isOpenAdsAdmob:", false},
    {"SDKEnableForceUpdate", &S::EnableForceUpdate, " ForceUpdate:", false},
    {"SDKEnableNoInternetCheck", &S::EnableNoInternetCheck, " EnableNoInternetCheck:"},
    {"SDKSessionNumberToShowOpenAdFrom", &S::SDKSessionNumberToShowOpenAdFrom,
     " SessionNumberToShowOpenAdFrom:", 0},
    {"SDKareIntertitialsAdmob", &S::areIntertitialsAdmob, " areIntertitialsAdmob:", false},
    {"SDKareRewardedAdmob", &S::areRewardedAdmob, " areRewardedAdmob:", false},
};

// Published defaults are kept as int for both kinds of field, so the comparison turns 0 into false
// and any other number into true.
RemoteValue defaultOf(const Switch& row, bool current) {
    return row.published.value_or(current) != 0;
}

RemoteValue defaultOf(const Switch& row, int current) {
    // Widened because integers are read back through `getLong`, which works in 64 bits.
    return std::int64_t{row.published.value_or(current)};
}

void read(RemoteConfig& remote, std::string_view key, bool& target) {
    target = remote.getBool(key);
}

void read(RemoteConfig& remote, std::string_view key, int& target) {
    // Clamped because the service's number can be wider than the field: 3000000000 becomes
    // 2147483647 on a 32-bit int instead of wrapping to a negative number.
    target = int(std::clamp<std::int64_t>(remote.getLong(key), INT_MIN, INT_MAX));
}

std::string textOf(bool value) {
    return value ? "True" : "False";
}

std::string textOf(int value) {
    return std::to_string(value);
}

} // namespace

RemoteDefaults defaultsOfSwitches(const AdSettings& current) {
    RemoteDefaults defaults;
    for (const Switch& row : switches)
        std::visit([&](auto field) { defaults.emplace(row.key, defaultOf(row, current.*field)); },
                   row.target);
    return defaults;
}

// Overwrites the field of each row, so the defaults must have been published first for keys that
// the service has no value for.
void readSwitches(RemoteConfig& remote, AdSettings& settings) {
    for (const Switch& row : switches)
        std::visit([&](auto field) { read(remote, row.key, settings.*field); }, row.target);
}

std::string summaryOfSwitches(const AdSettings& settings) {
    std::string summary;
    for (const Switch& row : switches) {
        // Nothing is put between the entries, so the captions carry their own spacing, as in "
        // EnableLogs:True TestMode:False".
        summary += row.caption;
        summary += std::visit([&](auto field) { return textOf(settings.*field); }, row.target);
    }
    return summary;
}

} // namespace ladle
