#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ladle {

/// A real HTTP server on loopback whose answers a test scripts. An unscripted path is a 404.
///
///     server.serve("/pack", {.body = bytes, .stallAfter = 100});
///     Download download({.address = server.url("/pack")});
class HttpServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        /// Whole lines, as "Location: /other\r\n".
        std::string headers;
        bool announcesLength = true;
        /// After this many bytes of the body it sends no more until `resume`.
        std::optional<std::size_t> stallAfter;
        /// After this many bytes of the body it hangs up.
        std::optional<std::size_t> cutAfter;
    };

    HttpServer();
    ~HttpServer();

    std::string url(const std::string& path) const;
    /// In place of what the path answered before.
    void serve(const std::string& path, Reply reply);
    /// Lets the answers that have been asked for so far go on past their stall.
    void resume();
    /// How often the path has been asked for.
    int requests(const std::string& path);

private:
    void acceptAll();
    void answer(int connection);

    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable resumed_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> requests_;
    int resumes_ = 0;
    bool ending_ = false;
    std::thread acceptor_;
};

/// Calls `step` until `done()`, giving other threads time between calls. False when that has not
/// come about within ten seconds of the machine's own clock.
template <class Condition, class Step = void (*)()>
bool eventually(Condition done, Step step = [] {}) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 10s;
    while (!done()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
        step();
    }
    return true;
}

} // namespace ladle
