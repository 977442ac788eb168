/*
 * Checks that starting the scene component clears what was scheduled and then schedules one
 * repeating notification a day ahead, against a mock handed to the platform in place of the real
 * service.
 */
#include "frontend/daily_notification.hpp"

#include "engine/clock.hpp"
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using namespace std::chrono_literals;
using testing::_;

class MockNotifications : public Notifications {
public:
    MOCK_METHOD(void, requestPermission, (std::string_view), (override));
    MOCK_METHOD(void, registerChannel, (const NotificationChannel&), (override));
    MOCK_METHOD(void, cancelAll, (), (override));
    MOCK_METHOD(void, schedule, (const Notification&, std::string_view, int), (override));
};

using DailyNotificationTest = DataFixture;

TEST_F(DailyNotificationTest, IsDueADayAfterTheStartEvenWhenCancellingFails) {
    auto service = std::make_unique<testing::NiceMock<MockNotifications>>();
    Notification sent;
    const testing::InSequence inOrder;
    // The throw must be swallowed by the component, or the start would end here and schedule would
    // not be reached. The sequence also fails the test if scheduling comes before cancelling.
    EXPECT_CALL(*service, cancelAll).WillOnce(testing::Throw(std::runtime_error("no service")));
    EXPECT_CALL(*service, schedule(_, "DailyNotification", 1234))
        .WillOnce(testing::SaveArg<0>(&sent));
    platform_->notifications = std::move(service);

    scene().addChild("DailyNotification").add<DailyNotification>();
    step();
    const std::chrono::milliseconds now(wallClock().unixMilliseconds());
    // Compared as durations since the epoch and rounded to whole seconds, so the few milliseconds
    // between scheduling and reading the clock do not matter.
    EXPECT_EQ(round<std::chrono::seconds>(sent.fireTime.time_since_epoch() - now), 24h);
    EXPECT_EQ(sent.repeatInterval, 24h);
    EXPECT_EQ(sent.title, "Ladle Lane");
}

} // namespace
} // namespace ladle
