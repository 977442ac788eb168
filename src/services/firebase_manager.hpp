#pragma once

#include "engine/component.hpp"
#include "platform/ad_source.hpp"
#include "platform/analytics.hpp"
#include "platform/remote_config.hpp"
#include "services/sole_instance.hpp"

namespace ladle {

/// Starts the analytics and remote-configuration services, copies the remote switches into the ads
/// manager, and sends the ads' own events. An event that comes too early is dropped, not queued.
class FirebaseManager : public Component, public SoleInstance<FirebaseManager> {
public:
    /// Starts of the game so far, this one included.
    int SDKsessionNumber = 0;

    /// However it goes, it ends in one call of `Tallyvane::startAdServices`.
    void InitializeFirebase();
    /// Ends the start with the values that are at hand.
    void stopWaiting();
    [[nodiscard]] bool isFirebaseOkToUse() const { return _FirebaseOkToUse_; }
    [[nodiscard]] bool shouldShowOpenAdsBasedOnSessionNo() const;
    /// The first hook adds the game's own defaults, the second reads their values once they are in.
    void setFirebaseRemoteValuesGameLogicFN(std::function<void(RemoteDefaults&)> addDefaults,
                                            std::function<void()> pullValues);

    void logSimpleEvent(std::string_view eventName) const;
    /// Without a parameter's name, or with an empty text for its value, the plain event.
    void logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                               std::string_view parameterValue) const;
    void logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                               int parameterValue) const;
    /// Sent even when the ads' other events are switched off.
    void logRevenue(const AdRevenue& revenue) const;

    // `DefaultValue` stands in until the services are ready.

    std::int64_t getRemoteLong(std::string_view key, std::int64_t DefaultValue) const;
    bool getRemoteValuebool(std::string_view key, bool DefaultValue) const;
    double getValueDouble(std::string_view key, double DefaultValue) const;
    std::string getValueString(std::string_view key, std::string_view DefaultValue) const;

private:
    void publishDefaults();
    void callFirebaseCustomDefaults(RemoteDefaults& defaults) const;
    void fetchValues();
    void FetchComplete();
    void handOver();
    /// Gives whether the switches let it through.
    bool send(const AnalyticsEvent& event) const;
    void sendWith(std::string_view eventName, const AnalyticsParameter& parameter) const;

    bool _FirebaseOkToUse_ = false;
    bool hasHandedOver_ = false;
    std::function<void(RemoteDefaults&)> customRemoteValuesFuntion_;
    std::function<void()> setGameLogicRemoteValuesFuntion_;
};

/// An example of the two hooks by which a game adds remote values of its own.
class SetFirebaseDefaults : public Component {
protected:
    void onStart() override;
};

} // namespace ladle
