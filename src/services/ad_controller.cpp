/*
 * Carries what the ad sources report to the log, to analytics and to the controller of each
 * format. A listener set by listenTo first reports an event and then hands it to handle.
 * Full-screen ads hear both suppliers, but load, check and show through whichever one current()
 * picks at that moment. A close asks for the next ad before the game is called back.
 */
#include "services/ad_controller.hpp"

#include "platform/platform.hpp"
#include "services/firebase_manager.hpp"
#include "services/shorthands.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

using enum AdEvent::Kind;

/// The wait before a retry doubles this often, from one second.
constexpr int mostDoublings = 6;

std::string detailOf(const AdChannel& channel, const AdEvent& event) {
    if (event.kind == Paid && channel.supplier == AdSupplier::Network)
        return fmt::format(" {} {}", event.revenue.amount, event.revenue.currency);
    return event.message;
}

void report(const AdChannel& channel, const AdEvent& event) {
    // Revenue is passed on here for the mediation supplier alone. A payment from the ad network
    // shows up in the log line instead, through detailOf.
    if (event.kind == Paid && channel.supplier == AdSupplier::Mediation)
        FirebaseManager::Instance().logRevenue(event.revenue);
    for (const AdReport& row : channel.reports) {
        if (row.kind == event.kind && !row.line.empty())
            ads().log(std::string(row.line) + detailOf(channel, event));
        if (row.kind == event.kind && !row.analyticsEvent.empty())
            ads().logSimpleEvent(row.analyticsEvent);
    }
    if (event.kind == Paid && ads().isDay0)
        ads().logSimpleEvent(channel.dayZeroEvent);
}

} // namespace

void AdController::log(std::string_view msg) {
    ads().log(msg);
}

AdSource& AdController::sourceOf(AdSupplier supplier) {
    if (supplier == AdSupplier::Network)
        return *Platform::instance->adNetwork;
    return *Platform::instance->adMediation;
}

const std::string& AdController::unitOf(AdSupplier supplier, AdFormat format) {
    return (supplier == AdSupplier::Network ? ads().networkUnits : ads().mediationUnits)[format];
}

void AdController::listenTo(const AdChannel& channel) {
    // The listener keeps this and a reference to the channel, so it is wrapped in whileAlive, and
    // the channel has to be a constant.
    const auto hear = [this, &channel](const AdEvent& event) {
        report(channel, event);
        handle(channel, event.kind);
    };
    sourceOf(channel.supplier).listen(channel.format, whileAlive(*this, hear));
}

FullScreenAds::FullScreenAds(const AdChannel& network, const AdChannel& mediation)
    : network_(network), mediation_(mediation) {}

void FullScreenAds::onCreate() {
    listenTo(network_);
    listenTo(mediation_);
}

void FullScreenAds::loadFrom(AdSupplier supplier) {
    sourceOf(supplier).load(current().format, unitOf(supplier, current().format));
}

bool FullScreenAds::isReady() const {
    return sourceOf(current().supplier).isReady(current().format);
}

bool FullScreenAds::isReadyElseLoad() {
    if (isReady())
        return true;
    load();
    return false;
}

void FullScreenAds::show() {
    // The pause lasts until handle hears ShowFailed or Closed, which both end it.
    ads().pauseOpenAdsTemporarily();
    sourceOf(current().supplier).show(current().format);
}

void FullScreenAds::handle(const AdChannel& channel, AdEvent::Kind kind) {
    // A failed load from the ad network starts no retry here.
    if (kind == LoadFailed && channel.supplier == AdSupplier::Mediation) {
        start(retry());
    } else if (kind == ShowFailed) {
        ads().enableOpenAdsWhichWereTemporarilyPaused();
    } else if (kind == Paid) {
        ads().setLastAdShown();
        ads().AdShowingAtTheMoment = true;
    } else if (kind == Closed) {
        onClosed(channel.supplier);
    }
}

void FullScreenAds::onClosed(AdSupplier supplier) {
    ads().setLastAdShown();
    // The next ad comes from the supplier that is switched on now, which need not be the one whose
    // ad has just closed.
    load();
    ads().AdShowingAtTheMoment = false;
    ads().enableOpenAdsWhichWereTemporarilyPaused();
    if (supplier == AdSupplier::Network)
        networkAdClosed_ = true;
    else
        afterClose();
}

void FullScreenAds::onUpdate(float) {
    // The flag is cleared before the call, so one close gives one afterClose.
    if (std::exchange(networkAdClosed_, false))
        afterClose();
}

Sequence FullScreenAds::retry() {
    // The count goes up before it is used: the first failure waits 1 << 1 = 2 seconds, the second
    // 4, and the sixth and all later ones 64. A successful load does not set it back.
    co_await wait(float(1 << std::min(++retryAttempt_, mostDoublings)));
    load();
}

} // namespace ladle
