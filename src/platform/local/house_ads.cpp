/*
 * Answers the game's ad requests on the device, by way of a presenter that puts the ads on the
 * screen. Both sources share one template, which keeps a slot for each format: load marks the slot
 * ready a little later, show uses that up, and a banner appears as soon as its request is
 * answered. Results reach the format's listener through raise, and an ad that is shown also
 * reports an impression and a payment.
 */
#include "platform/local/house_ads.hpp"

#include "engine/log.hpp"
#include "platform/local/local_service.hpp"
#include "platform/local/presenter.hpp"

namespace ladle {
namespace {

using enum AdEvent::Kind;

// In the order of AdFormat, whose value is the index: BigBanner is 4, so its name is
// medium_rectangle.
constexpr PerAdFormat<const char*> formatNames{
    {"app_open", "interstitial", "rewarded", "banner", "medium_rectangle"}};

template <class Source>
class HouseAds : public Source, protected LocalService {
public:
    explicit HouseAds(std::shared_ptr<Presenter> presenter) : presenter_(std::move(presenter)) {}

    void load(AdFormat format, const std::string& unit) override {
        slots_[format].ready = false;
        request(format, unit, [this, format] {
            slots_[format].ready = true;
            this->raise(format, {Loaded});
        });
    }

    bool isReady(AdFormat format) const override { return slots_[format].ready; }

    void show(AdFormat format) override {
        if (!std::exchange(slots_[format].ready, false))
            return soon([this, format] { this->raise(format, {ShowFailed, "no ad is loaded"}); });
        // The presenter cannot be null here, because request lets a slot become ready only when
        // there is one.
        presenter_->showAd(format, raising(format, Earned), raising(format, Closed));
        soon([this, format] {
            this->raise(format, {Shown});
            countImpression(format);
        });
    }

    void showBanner(AdFormat format, const BannerRequest& banner) override {
        destroyBanner(format);
        request(format, banner.unit, [this, format, banner] {
            presenter_->showBanner(format, banner);
            this->raise(format, {Loaded});
            countImpression(format);
        });
    }

    void destroyBanner(AdFormat format) override {
        // Makes the number of a waiting request out of date, so a banner destroyed before it has
        // loaded does not appear afterwards.
        ++slots_[format].requests;
        if (presenter_)
            presenter_->hideBanner(format);
    }

private:
    struct Slot {
        std::string unit;
        bool ready = false;
        /// Only the last request is answered.
        int requests = 0;
    };

    void request(AdFormat format, const std::string& unit, std::function<void()> fill) {
        slots_[format].unit = unit;
        // Each answer carries the number of its request. Two quick loads get 1 and 2; when the
        // first answer comes due the count is already 2, so it returns without an event, and only
        // the second raises Loaded or LoadFailed.
        soon([this, format, fill, number = ++slots_[format].requests] {
            if (number != slots_[format].requests)
                return;
            if (presenter_ && !slots_[format].unit.empty())
                fill();
            else
                this->raise(format, {LoadFailed, "no fill"});
        });
    }

    Presenter::Action raising(AdFormat format, AdEvent::Kind kind) {
        // The presenter is shared and may outlive this source, so the guard keeps an action it
        // still holds from using a source that is gone.
        return whileAlive(*this, [this, format, kind] { this->raise(format, {kind}); });
    }

    void countImpression(AdFormat format) {
        this->raise(format, {Recorded});
        // The amount and the currency keep their defaults, 0 and USD.
        this->raise(format, {Paid, "", {"house", slots_[format].unit, formatNames[format]}});
    }

    std::shared_ptr<Presenter> presenter_;
    PerAdFormat<Slot> slots_;
};

/// As house ads use no personal data, no player is asked for consent.
class HouseNetwork final : public HouseAds<AdNetwork> {
public:
    using HouseAds::HouseAds;

    void start(std::function<void()> onStarted) override { answerSoon(onStarted); }
    std::string testUnit(AdFormat format) const override {
        return std::string("test/") + formatNames[format];
    }

    void updateConsent(bool, Completion done) override { answerSoon(done, ""); }
    void showConsentFormIfRequired(Completion done) override { answerSoon(done, ""); }
    bool canRequestAds() const override { return true; }
};

class HouseMediation final : public HouseAds<AdMediation> {
public:
    using HouseAds::HouseAds;

    void start(const Account& account, std::function<void()> onStarted) override {
        account_ = account;
        answerSoon(onStarted);
    }

    void showDebugger() override {
        log::warning("Ads are in test mode: house ads only, consent {}, age restriction {}",
                     account_.hasUserConsent, account_.isAgeRestricted);
    }

private:
    Account account_;
};

} // namespace

std::unique_ptr<AdNetwork> makeHouseNetwork(std::shared_ptr<Presenter> presenter) {
    return std::make_unique<HouseNetwork>(std::move(presenter));
}

std::unique_ptr<AdMediation> makeHouseMediation(std::shared_ptr<Presenter> presenter) {
    return std::make_unique<HouseMediation>(std::move(presenter));
}

} // namespace ladle
