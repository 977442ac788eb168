/*
 * Checks that a game event goes to the social service and to the analytics service alike. The
 * fixture puts a recording double into the platform's social slot; each test logs through the
 * static `CustomAnalytics` calls, then compares the recorded names with the `events_` of the base
 * fixture. The last test covers input that must send nothing and a service that throws.
 */
#include "services/custom_analytics.hpp"
#include "support/platform_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Says that it is not started, and still the tests expect names to arrive: sending does not depend
// on that answer.
struct RecordingSocial : Social {
    bool isStarted() const override { return false; }
    void start(std::function<void()>) override {}
    void activateApp() override {}
    void logAppEvent(std::string_view name) override { names.emplace_back(name); }

    std::vector<std::string> names;
};

class GameEvents : public PlatformFixture {
protected:
    GameEvents() { platform_->social = std::make_unique<RecordingSocial>(); }

    const std::vector<std::string>& socialEvents() const {
        // The cast holds because the constructor filled the slot with this type and no test
        // replaces it.
        return static_cast<RecordingSocial&>(*platform_->social).names;
    }
};

TEST_F(GameEvents, NamedEventsReachBothServicesWithoutSpaces) {
    CustomAnalytics::logLevelStarted(12, 2);
    CustomAnalytics::logLevelFailed("last one", "3");
    CustomAnalytics::logLevelCompleted("world", "7", "1");
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");

    // Spaces become underscores, and "world", the first argument of the completed level, is left
    // out of the name.
    ASSERT_THAT(socialEvents(), ElementsAre("level_started_12_2", "level_failed_last_one_3",
                                            "level_completed_7_1", "Watch_Video_button_Clicked"));
    // The loop below indexes both lists with one counter, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(events_.size(), socialEvents().size());
    for (std::size_t i = 0; i < events_.size(); ++i)
        EXPECT_EQ(events_[i], AnalyticsEvent{socialEvents()[i]});
}

TEST_F(GameEvents, TheSocialServiceGetsTheParameterInTheName) {
    CustomAnalytics::spent_virtual_currency("gems", 35);
    CustomAnalytics::earn_virtual_currency("coins", 250);
    CustomAnalytics::upgrade_item("SteakUpgrade", "Upgrade:1,TableNo:0");

    // This service takes only a name, so key and value are joined to it without a separator:
    // "gems" and 35 give "spend_virtual_currencygems35". Analytics gets the same two as a
    // parameter.
    EXPECT_THAT(socialEvents(),
                ElementsAre("spend_virtual_currencygems35", "earn_virtual_currencycoins250",
                            "item_updradeSteakUpgradeUpgrade:1,TableNo:0"));
    EXPECT_THAT(events_, ElementsAre(AnalyticsEvent{"spend_virtual_currency", {{"gems", 35}}},
                                     AnalyticsEvent{"earn_virtual_currency", {{"coins", 250}}},
                                     AnalyticsEvent{"item_updrade",
                                                    {{"SteakUpgrade", "Upgrade:1,TableNo:0"}}}));
}

TEST_F(GameEvents, NeitherAMissingNameNorAFailingServiceReachesTheCaller) {
    CustomAnalytics::logDesignEvent("");
    CustomAnalytics::logLevelStarted("", "1");
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_THAT(socialEvents(), IsEmpty());

    // The exception leaves the analytics service in the middle of the call; game code must not see
    // it.
    device_->onAnalyticsEvent = [](const AnalyticsEvent&) { throw std::runtime_error("down"); };
    EXPECT_NO_THROW(CustomAnalytics::spent_virtual_currency("gems", 1));
}

} // namespace
} // namespace ladle
