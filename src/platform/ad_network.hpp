#pragma once

#include "platform/ad_source.hpp"
#include "platform/completion.hpp"

namespace ladle {

/// The ad network, with the consent service that speaks for both sources.
class AdNetwork : public AdSource {
public:
    virtual void start(std::function<void()> onStarted) = 0;
    /// The unit that serves test ads.
    [[nodiscard]] virtual std::string testUnit(AdFormat format) const = 0;

    /// Finds out whether this player has to be asked.
    virtual void updateConsent(bool isUnderAge, Completion done) = 0;
    /// Ends when the form is dismissed, or without one when none is required.
    virtual void showConsentFormIfRequired(Completion done) = 0;
    [[nodiscard]] virtual bool canRequestAds() const = 0;
};

} // namespace ladle
