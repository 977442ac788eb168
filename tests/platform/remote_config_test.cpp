/*
 * Serves answers from a local HTTP server, fetches them and checks which value each key then has.
 * Values come in layers: an activated answer stands over the shipped values, and those over the
 * defaults given to setDefaults. A fetch alone changes nothing; activate has to follow it. Calling
 * open again on the same save stands for a new run, so whatever is still known afterwards was kept
 * on disk.
 */
#include "platform/local/local_remote_config.hpp"
#include "support/http_server.hpp"
#include "support/platform_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using Status = FetchResult::Status;

class RemoteConfigTest : public PlatformFixture {
protected:
    // What the shipped values give for the timer. It differs from the default of 0 set in open, so
    // a test can tell the two layers apart.
    static constexpr int shippedTimer = 180;

    /// As a new run of the game on the same save.
    void open(const std::string& address, double secondsAllowed = 10) {
        remote_.emplace(address, *platform_->reachability, secondsAllowed);
        remote_->setDefaults({{"SDK_adTimerInter", 0}, {"UserReviewLevelNo", 5}}, {});
    }

    // The fetch ends in a later step, so steps are run until its callback has come, and then the
    // result is activated. Pending is returned if it did not come in time.
    Status fetchAndActivate(int cacheSeconds = 60) {
        std::optional<Status> status;
        remote_->fetch(cacheSeconds, [&](FetchResult result) { status = result.status; });
        EXPECT_TRUE(eventually([&] { return status.has_value(); }, [this] { step(); }));
        remote_->activate({});
        return status.value_or(Status::Pending);
    }

    std::int64_t timer() { return remote_->getLong("SDK_adTimerInter"); }

    HttpServer server_;
    std::optional<LocalRemoteConfig> remote_;
};

// One key is read from each layer: 20 from the answer, 180 from the shipped values, 5 from the
// defaults, and 0 for a key that none of them has.
TEST_F(RemoteConfigTest, AnAnswerStandsOverTheShippedValuesAndThoseOverTheDefaults) {
    server_.serve("/", {.body = R"({"SDK_adTimerInter": 20, "share": 0.5, "motto": "Yum"})"});
    open(server_.url("/"));
    EXPECT_EQ(timer(), shippedTimer);
    EXPECT_EQ(fetchAndActivate(), Status::Success);
    EXPECT_EQ(timer(), 20);
    EXPECT_EQ(remote_->getDouble("share"), 0.5);
    EXPECT_EQ(remote_->getString("motto"), "Yum");
    EXPECT_EQ(remote_->getDouble("AdDelayLevelStart"), 180);
    EXPECT_EQ(remote_->getLong("UserReviewLevelNo"), 5);
    EXPECT_EQ(remote_->getLong("unheard of"), 0);
}

TEST_F(RemoteConfigTest, ABadAnswerChangesNothingAndTheLogSaysWhy) {
    const std::string good = R"({"SDK_adTimerInter": 20})";
    const std::pair<HttpServer::Reply, const char*> cases[] = {
        {{.body = good, .stallAfter = 5}, "timed out"},
        {{.body = good + std::string(LocalRemoteConfig::longestAnswer, ' ')}, "larger"},
        {{.body = good, .status = 500}, "500"},
        {{.body = good.substr(1)}, "the answer"},
        {{.body = std::string(60000, '[')}, "the answer"},
        {{.body = "[20]"}, "expected an object"},
        {{.body = R"({"SDK_adTimerInter": [20]})"}, "SDK_adTimerInter"},
        {{.body = R"({"SDK_adTimerInter": "soon"})"}, "a whole number"},
        {{.body = R"({"SDK_adTimerInter": 1e300})"}, "a whole number"},
    };
    for (const auto& [reply, reason] : cases) {
        server_.serve("/", reply);
        // One second more than the default cache time of 60, so every case really asks the server.
        clock_.advance(61);
        // The stalled reply gets a short limit to keep the test quick.
        open(server_.url("/"), reply.stallAfter ? 0.1 : 10);
        testing::internal::CaptureStderr();
        fetchAndActivate();
        EXPECT_EQ(timer(), shippedTimer) << reason;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(reason));
    }
}

TEST_F(RemoteConfigTest, AnAnswerIsKeptAcrossRunsForAsLongAsTheCallerAllows) {
    server_.serve("/", {.body = R"({"SDK_adTimerInter": 20})"});
    open(server_.url("/"));
    // Not waited for, so the next fetch joins the download already under way.
    remote_->fetch(3600, [](FetchResult) {});
    fetchAndActivate();
    EXPECT_EQ(server_.requests("/"), 1) << "two callers share one download";

    clock_.advance(61);
    open(server_.url("/"));
    server_.serve("/", {.status = 404});
    // The kept answer is 61 seconds old: fresh enough for a caller allowing 3600, too old for one
    // allowing 60. The second therefore meets the 404 and fails, but the value 20 stays.
    EXPECT_EQ(fetchAndActivate(3600), Status::Success);
    EXPECT_EQ(server_.requests("/"), 1);
    EXPECT_EQ(fetchAndActivate(60), Status::Failed);
    EXPECT_EQ(timer(), 20);

    // An answer is kept for its own address, so another one starts from the shipped values.
    open(server_.url("/elsewhere"));
    EXPECT_EQ(timer(), shippedTimer);
}

TEST_F(RemoteConfigTest, AFileAnswersInTheNextStepAndNeedsNoNetwork) {
    device_->networkReachable = false;
    open("file://" + writeFile(dataFolder_.path() / "v", R"({"SDK_adTimerInter": 7})").string());
    remote_->fetch(60, [this](FetchResult) { remote_->activate({}); });
    // A single step has to be enough for a file, even with the network reported as unreachable.
    step();
    EXPECT_EQ(timer(), 7);

    open(server_.url("/"));
    EXPECT_EQ(fetchAndActivate(), Status::Failed);
    EXPECT_EQ(server_.requests("/"), 0);
}

} // namespace
} // namespace ladle
