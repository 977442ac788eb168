/*
 * Fetches from a small local server, from files and from assets, and checks what a Download
 * reports while it runs and after it ends. Server transfers run in the background, so the tests
 * poll with eventually() and can hold a reply halfway to look at the state in between. Bytes are
 * given out only once a download has succeeded; a failure leaves an error text instead.
 */
#include "engine/download.hpp"

#include "support/engine_fixture.hpp"
#include "support/http_server.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::HasSubstr;

class DownloadTest : public EngineFixture {
protected:
    static bool finishes(const Download& download) {
        return eventually([&] { return download.isDone(); });
    }

    HttpServer server_;
    TemporaryFolder folder_;
    // 2000 bytes with a zero byte in the middle, so treating the content as a C string would lose
    // the second half.
    const std::string payload_ = std::string(1000, 'x') + '\0' + std::string(999, 'y');
};

TEST_F(DownloadTest, FollowsARedirectAndReportsProgressOnTheWay) {
    server_.serve("/old", {.status = 302, .headers = "Location: /new\r\n"});
    server_.serve("/new", {.body = payload_, .stallAfter = 500});
    const Download download({.address = server_.url("/old")});
    // The server stops after 500 of 2000 bytes, which is exactly 0.25, so the floats can be
    // compared with ==. The bytes stay empty until the end, even though some have arrived.
    ASSERT_TRUE(eventually([&] { return download.progress() == 0.25f; }));
    EXPECT_FALSE(download.isDone());
    EXPECT_EQ(download.bytes(), "");

    server_.resume();
    ASSERT_TRUE(finishes(download));
    EXPECT_EQ(download.bytes(), payload_);
    EXPECT_EQ(download.progress(), 1);
}

TEST_F(DownloadTest, ABadAnswerFailsWithItsReasonAndGivesNoBytes) {
    const std::string secret = writeFile(folder_.path() / "secret", "secret");
    // The limit is 2000 bytes, and payload_ + "!" is one more. It must be refused both when the
    // server announces the length and when the excess shows only as it arrives. The last case
    // redirects to a file that exists, so the refusal comes from the "file" scheme and not from a
    // missing file.
    const std::pair<HttpServer::Reply, const char*> cases[] = {
        {{.body = "gone", .status = 404}, "404"},
        {{.body = payload_, .cutAfter = 10}, "remaining"},
        {{.body = payload_ + "!"}, "larger"},
        {{.body = payload_ + "!", .announcesLength = false}, "larger"},
        {{.status = 302, .headers = "Location: file://" + secret + "\r\n"}, "\"file\""},
    };
    for (const auto& [reply, reason] : cases) {
        server_.serve("/", reply);
        const Download download({.address = server_.url("/"), .bytesAllowed = payload_.size()});
        ASSERT_TRUE(finishes(download));
        EXPECT_FALSE(download.succeeded());
        EXPECT_THAT(download.error(), HasSubstr(reason));
        EXPECT_EQ(download.bytes(), "");
    }
}

TEST_F(DownloadTest, AStalledTransferEndsAtItsTimeLimitOrWithItsOwner) {
    server_.serve("/", {.body = payload_, .stallAfter = 500});
    const Download limited({.address = server_.url("/"), .secondsAllowed = 0.1});
    ASSERT_TRUE(finishes(limited));
    EXPECT_THAT(limited.error(), HasSubstr("timed out"));

    std::optional<Download> dropped(Download::Request{.address = server_.url("/")});
    // Waiting for the first bytes makes sure the transfer is under way when its owner drops it.
    // The server sends no more, so the destructor must break off rather than wait for the end.
    ASSERT_TRUE(eventually([&] { return dropped->progress() > 0; }));
    const auto before = std::chrono::steady_clock::now();
    dropped.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

TEST_F(DownloadTest, FilesAreThereAtOnceAndOtherAddressesFailAtOnce) {
    writeFile(folder_.path() / "a pack", payload_);
    const std::string address = "file://" + folder_.path().string() + "/a%20pack";
    // These are read without waiting, so the result must be there when the constructor returns.
    // The %20 has to be decoded to find "a pack", and an address without a scheme is looked up in
    // the assets.
    EXPECT_EQ(Download({.address = address}).bytes(), payload_);
    EXPECT_EQ(Download({.address = "settings.json"}).bytes(), assets_.read("settings.json"));

    EXPECT_THAT(Download({.address = address, .bytesAllowed = 9}).error(), HasSubstr("larger"));
    // /dev/zero has no end, so it must be refused rather than read to its end.
    for (const char* refused : {"", "missing.json", "file:///dev/zero", "ftp://127.0.0.1/pack"})
        EXPECT_NE(Download({.address = refused}).error(), "") << refused;
}

} // namespace
} // namespace ladle
