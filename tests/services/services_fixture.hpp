#pragma once

#include "services/scripted_platform.hpp"
#include "services/tallyvane.hpp"
#include "support/platform_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {

/// The services on a scripted platform, between an empty first scene and an empty main menu.
class ServicesFixture : public PlatformFixture {
public:
    ScriptedNetwork& network = install<ScriptedNetwork>(platform_->adNetwork);
    ScriptedMediation& mediation = install<ScriptedMediation>(platform_->adMediation);
    ScriptedAnalytics& analytics = install<ScriptedAnalytics>(platform_->analytics);
    ScriptedRemote& remote = install<ScriptedRemote>(platform_->remoteConfig);
    ScriptedStore& appStore = install<ScriptedStore>(platform_->storeUpdate);

    static Tallyvane& ads() { return Tallyvane::Instance(); }

protected:
    ServicesFixture() {
        stage().defineScene(std::string(Tallyvane::SplashSceneName), [](Node&) {});
        stage().defineScene(std::string(Tallyvane::MainMenuSceneName), [this](Node&) {
            ++menusLoaded_;
            ads().initTallyvane(true, AdPosition::Top, AdPosition::Top);
        });
        showFirstScene();
    }

    /// The services start in the next step, in place of any that are running.
    void showFirstScene() {
        stage().kept().destroyChildren();
        stage().loadScene(Tallyvane::SplashSceneName);
        step();
        addServices();
    }

    /// Runs on to the main menu with these remote values, and no app-open ad unless they say so.
    void startWith(RemoteDefaults values = {}) {
        remote.values = std::move(values);
        remote.values.emplace("SDKEnableOpenAds", false);
        pass(1);
    }

    /// Runs with the wall clock going too.
    void pass(double seconds) {
        clock_.advance(seconds);
        run(seconds);
    }

    long counted(std::string_view event) const {
        return std::ranges::count(analytics.events, event, &AnalyticsEvent::name);
    }

    int menusLoaded_ = 0;

private:
    template <class Double, class Interface>
    static Double& install(std::unique_ptr<Interface>& service) {
        service = std::make_unique<Double>();
        return static_cast<Double&>(*service);
    }
};

/// For what must hold whichever source is switched on: the parameter is true for the ad network.
class EitherSourceFixture : public ServicesFixture, public testing::WithParamInterface<bool> {
protected:
    void send(AdFormat format, std::initializer_list<AdEvent::Kind> kinds) {
        GetParam() ? network.send(format, kinds) : mediation.send(format, kinds);
        step();
    }
    AdLog& source() { return GetParam() ? static_cast<AdLog&>(network) : mediation; }
    AdLog& otherSource() { return GetParam() ? static_cast<AdLog&>(mediation) : network; }
};

} // namespace ladle
