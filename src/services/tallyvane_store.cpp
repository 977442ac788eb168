/*
 * Sends the player to the store page or a feedback mail, offers the rating dialog and runs the
 * in-app update. The rating dialog passes three gates in order, the switch, the saved review value
 * and the exact level, and a refusal is logged. The update is a chain of callbacks: check leads to
 * download and download to install, with open ads paused from just before the download until just
 * before the install.
 */
#include "engine/dialog.hpp"
#include "engine/store.hpp"
#include "platform/platform.hpp"
#include "services/once.hpp"
#include "services/tallyvane.hpp"

#include <fmt/core.h>

#include <cctype>

namespace ladle {
namespace {

constexpr std::string_view productName = "Ladle Lane";
constexpr std::string_view reviewedKey = "userhasreviewed";

bool needsNoEscape(unsigned char letter) {
    constexpr std::string_view marks = "-._~";
    // The range test comes first so that no locale can let a byte of a multi-byte letter through.
    return letter < 0x80 && (std::isalnum(letter) || marks.find(char(letter)) != marks.npos);
}

} // namespace

void Tallyvane::openRateApp() const {
    openLink(links.storePage);
}

void Tallyvane::sendFeedbackEmail(std::string_view supportEmail) const {
    if (supportEmail.empty())
        return;
    const std::string subject = fmt::format("Issues With: {} Platform: {}", productName,
                                            Platform::instance->device->platformName());
    // Subject and body are escaped because a space or an & in them would break the link; the
    // address goes in as it is.
    openLink(fmt::format("mailto:{}?subject={}&body={}", supportEmail, MyEscapeURL(subject),
                         MyEscapeURL("Please Type Your Feedback Below")));
}

std::string Tallyvane::MyEscapeURL(std::string_view url) {
    std::string escaped;
    // Unsigned bytes stay within the range std::isalnum accepts, and UTF-8 is escaped byte by
    // byte: a space becomes %20, é becomes %C3%A9.
    for (const unsigned char letter : url)
        escaped +=
            needsNoEscape(letter) ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    return escaped;
}

bool Tallyvane::ShowRateUsDialog(int currentGameLevel) {
    const auto refuse = [this](std::string_view reason) {
        log(reason);
        return false;
    };
    if (!EnableInAppReview)
        return refuse("Review System is Disabled.");
    log("Review System is Enabled. Starting Review Logic.");
    if (getUserReviewValue() != 0)
        return refuse("Cannot Show Review, Already done by User.");
    // The level must be equal, not just reached: with UserReviewLevelNo at 5, level 6 is refused
    // too.
    if (currentGameLevel != UserReviewLevelNo)
        return refuse("Level Not Matched.Rating Dialog will not be shown.");
    log("Level Matched.Trying to Show Rating Dialog");
    // Opening the dialog saves nothing, so the gate above stays open until setUserReviewValue
    // stores a value other than 0.
    RateUsDialog->open();
    return true;
}

void Tallyvane::setUserReviewValue(int value) {
    store().setInt(reviewedKey, value);
}

int Tallyvane::getUserReviewValue() const {
    return store().getInt(reviewedKey);
}

// Whether there is an update is not asked: the store refuses the download when there is none.
void Tallyvane::CheckForUpdate() {
    Platform::instance->storeUpdate->check(once(*this, [this](const StoreUpdate::Info& info) {
        if (!info.error.empty())
            return log("App Update Check Failed with Error: " + info.error);
        log(fmt::format("App Update Check is Successful.Starting Update Logic with Staneless Days: "
                        "{} and Priroty: {}",
                        info.staleDays ? std::to_string(*info.staleDays) : "", info.priority));
        StartFlexibleUpdate();
    }));
}

void Tallyvane::StartFlexibleUpdate() {
    log("App Update Started.");
    pauseOpenAdsTemporarily();
    // The result is not read, so a refused download also goes on to CompleteFlexibleUpdate, which
    // lifts the ad pause.
    Platform::instance->storeUpdate->download(once(*this, [this](const std::string&) {
        log("App Update Finished.");
        CompleteFlexibleUpdate();
    }));
}

void Tallyvane::CompleteFlexibleUpdate() {
    enableOpenAdsWhichWereTemporarilyPaused();
    Platform::instance->storeUpdate->install(once(
        *this, [this](const std::string& error) { log("Update Failed with Error: " + error); }));
}

} // namespace ladle
