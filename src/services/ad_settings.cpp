/*
 * Reads the designer's ad switches, ad unit ids and link addresses from JSON, and opens links on
 * the device. Switches that the constructor does not name keep the defaults of the header.
 */
#include "services/ad_settings.hpp"

#include "engine/json.hpp"
#include "platform/platform.hpp"

namespace ladle {
namespace {

// readUnits copies by position, so both lists must keep the order of the formats in PerAdFormat.
constexpr PerAdFormat<std::string_view> networkUnitKeys{
    {"AdmobOpenAdID", "AdmobInterID", "AdmobRVideoID", "AdmobBannerID", "AdmobBigBannerID"}};
// These are matched against the JSON letter for letter, uneven spellings included, so a key can
// change only together with the data.
constexpr PerAdFormat<std::string_view> mediationUnitKeys{
    {"ApplovinOpenAdID", "ApplovoinInterestitialUnitID", "ApplovoinRewardedVideoUnitID",
     "ApplovinBannerUnitID", "ApplovinBigBannerUnitID"}};

PerAdFormat<std::string> readUnits(const Json& ads, const PerAdFormat<std::string_view>& keys) {
    PerAdFormat<std::string> units;
    for (std::size_t format = 0; format < keys.values.size(); ++format)
        units.values[format] = ads[keys.values[format]].asString();
    return units;
}

} // namespace

AdSettings::AdSettings(const Json& ads)
    : GetValuesFromFirebase(ads["GetValuesFromFirebase"].asBool()),
      EnableBannerOnInit(ads["EnableBannerOnInit"].asBool()),
      isChildDirected(ads["isChildDirected"].asBool()),
      ApplovinSDKKey(ads["ApplovinSDKKey"].asString()),
      networkUnits(readUnits(ads, networkUnitKeys)),
      mediationUnits(readUnits(ads, mediationUnitKeys)), EnableLogs(ads["EnableLogs"].asBool()),
      EnableInAppReview(ads["EnableInAppReview"].asBool()),
      areIntertitialsAdmob(ads["areIntertitialsAdmob"].asBool()),
      areRewardedAdmob(ads["areRewardedAdmob"].asBool()) {}

LinkSettings::LinkSettings(const Json& links)
    : storePage(links["storeDetailsPage"].asString()),
      developerPage(links["developerPage"].asString()), socialPage(links["socialPage"].asString()),
      supportEmail(links["supportEmail"].asString()),
      PrivacyPolicyLink(links["PrivacyPolicyLink"].asString()),
      TermConditionsLink(links["TermConditionsLink"].asString()) {
    // The package id completes the address. An empty page must stay empty, or it would count as a
    // link and get a button.
    if (!storePage.empty())
        storePage += links["packageId"].asString();
    // The temporary address stands in when the real one is empty.
    if (PrivacyPolicyLink.empty())
        PrivacyPolicyLink = links["TempPrivacyPolicyLink"].asString();
}

void openLink(const std::string& address) {
    if (!address.empty())
        Platform::instance->device->openLink(address);
}

} // namespace ladle
