#pragma once

#include "platform/local/local_service.hpp"
#include "platform/remote_config.hpp"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ladle {

class Download;
class Reachability;

/// Remote values from the JSON object at an address. A key that the answer lacks, or gives in the
/// wrong type, has its value from the shipped file, else from the published defaults. The last
/// answer of a web address is kept in the store.
class LocalRemoteConfig final : public RemoteConfig, private LocalService {
public:
    static constexpr std::string_view shippedFile = "remote_values.json";
    static constexpr std::size_t longestAnswer = 64 * 1024;

    /// `address` is as for a `Download`. Throws `AssetError` when the shipped file is bad.
    LocalRemoteConfig(std::string address, const Reachability& network, double secondsAllowed = 4);
    ~LocalRemoteConfig() override;

    void setDefaults(const RemoteDefaults& defaults, std::function<void()> done) override;
    void fetch(int cacheSeconds, std::function<void(FetchResult)> done) override;
    void activate(Completion done) override;

    bool getBool(std::string_view key) override;
    std::int64_t getLong(std::string_view key) override;
    double getDouble(std::string_view key) override;
    std::string getString(std::string_view key) override;

private:
    void recallAnswer();
    void keepAnswer(const std::string& text);
    void awaitAnswer();
    /// Gives what is wrong with the answer, or "".
    std::string acceptAnswer(const std::string& text);
    void endFetch(const std::string& error);
    template <class T>
    T get(std::string_view key, std::string_view expected);

    std::string address_;
    const Reachability& network_;
    double secondsAllowed_;

    RemoteDefaults defaults_;
    RemoteDefaults shipped_;
    RemoteDefaults fetched_;
    RemoteDefaults active_;
    std::optional<std::int64_t> fetchedAt_;
    std::set<std::string, std::less<>> reportedKeys_;

    std::unique_ptr<Download> download_;
    std::vector<std::function<void(FetchResult)>> waiting_;
};

} // namespace ladle
