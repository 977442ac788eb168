/*
 * Schedules real notifications milliseconds ahead and counts each showing through a semaphore.
 * Waiting on it with a time limit tells whether another one came, and the record file shows what
 * is still planned.
 */
#include "platform/local/local_notifications.hpp"

#include "support/files.hpp"

#include <gmock/gmock.h>

#include <semaphore>

namespace ladle {
namespace {

using namespace std::chrono_literals;

class LocalNotificationsTest : public testing::Test {
protected:
    void schedule(const std::string& text, int id, std::chrono::milliseconds after,
                  std::chrono::milliseconds every = {}) {
        const auto now = floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
        notifications_.schedule({"Title", text, now + after, every}, "channel", id);
    }

    bool isShownWithin(std::chrono::milliseconds time) { return shown_.try_acquire_for(time); }

    TemporaryFolder folder_;
    // Declared before the notifications, so it is destroyed after them and their callback cannot
    // release a dead semaphore.
    std::counting_semaphore<> shown_{0};
    LocalNotifications notifications_{folder_.path() / "record",
                                      [this](const Notification&) { shown_.release(); }};
};

TEST_F(LocalNotificationsTest, RepeatsOnceDueUntilItIsCancelled) {
    schedule("again", 1, 10ms, 10ms);
    EXPECT_TRUE(isShownWithin(10s) && isShownWithin(10s));
    notifications_.cancelAll();
    // Showings from before the cancel are used up first, so the wait below sees new ones alone.
    while (shown_.try_acquire()) {
    }
    EXPECT_FALSE(isShownWithin(50ms));
}

TEST_F(LocalNotificationsTest, ANewScheduleReplacesTheOldAndIsRecorded) {
    schedule("old", 1, 10ms, 10ms);
    // The same id replaces the repeating notification, and a day ahead is far outside the wait.
    schedule("tomorrow", 1, 24h);
    while (shown_.try_acquire()) {
    }
    EXPECT_FALSE(isShownWithin(50ms));
    EXPECT_THAT(fileContent(folder_.path() / "record"), testing::HasSubstr("tomorrow"));
}

} // namespace
} // namespace ladle
