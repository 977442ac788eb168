#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace ladle {

/// Fetches one address into memory. Its owner asks `isDone` once a step; destroying it cancels the
/// transfer at once, so nothing outlives the App.
///
///     Download list({.address = url});
///     while (!list.isDone())
///         co_await nextStep();
///
/// An http(s) address is fetched off the main thread. A file is read before the constructor
/// returns, so that a replay never depends on a thread's timing.
class Download {
public:
    struct Request {
        /// "http://", "https://" or "file://". Without a scheme, the name of a shipped asset.
        std::string address;
        /// For the whole transfer, on the machine's own clock.
        double secondsAllowed = 30;
        /// A longer answer fails.
        std::size_t bytesAllowed = 64 << 20;
    };

    explicit Download(const Request& request);
    ~Download();

    /// False for a file or a shipped asset.
    static bool usesNetwork(std::string_view address);

    bool isDone() const;
    /// From 0 to 1; 0 for as long as the length is unknown.
    float progress() const;

    /// Done, with the whole answer. An HTTP error status or an answer cut short is a failure.
    bool succeeded() const;
    /// Empty unless it has succeeded.
    const std::string& bytes() const;
    /// Why it failed; empty unless it has.
    const std::string& error() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace ladle
