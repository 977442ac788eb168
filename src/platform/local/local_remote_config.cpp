/*
 * Answers lookups from three layers: the values in force, the shipped file, then the published
 * defaults. A fetch polls one download step by step, parses the answer into a waiting set and
 * tells all who asked meanwhile; activate() then puts that set in force. A web answer is also
 * stored with its address and moment, and the next start puts it in force at once, activated
 * before or not.
 */
#include "platform/local/local_remote_config.hpp"

#include "engine/clock.hpp"
#include "engine/download.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "platform/reachability.hpp"

#include <charconv>
#include <cmath>

namespace ladle {
namespace {

constexpr std::string_view answerKey = "RemoteValuesAnswer";
constexpr std::string_view addressKey = "RemoteValuesAddress";
constexpr std::string_view momentKey = "RemoteValuesMoment";

RemoteValue valueOf(const Json& written) {
    if (written.isBool())
        return written.asBool();
    if (written.isString())
        return written.asString();
    if (!written.isNumber())
        written.fail("true, false, a number or a text");
    constexpr double largestExactWhole = 0x1p53;
    const double number = written.asDouble();
    // JSON has one kind of number, so 3.0 is kept as the whole number 3 and 2.5 as a double.
    // Beyond 2^53 a double skips whole numbers, and far beyond it the cast would overflow, so
    // those stay doubles.
    if (number == std::trunc(number) && std::abs(number) <= largestExactWhole)
        return std::int64_t(number);
    return number;
}

RemoteDefaults valuesOf(const Json& object) {
    RemoteDefaults values;
    for (const auto& [key, written] : object.members())
        values.emplace(key, valueOf(written));
    return values;
}

// Any value reads as text, so 3 gives "3". A whole number reads as a double, because valueOf() has
// turned 2.0 into 2. Other mixtures give nothing: 2.5 is no whole number and 1 is no bool.
template <class T>
std::optional<T> readAs(const RemoteValue& value) {
    if constexpr (std::same_as<T, std::string>)
        return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    if constexpr (std::same_as<T, double>)
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            return double(*whole);
    const T* exact = std::get_if<T>(&value);
    return exact ? std::optional(*exact) : std::nullopt;
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(std::string address, const Reachability& network,
                                     double secondsAllowed)
    : address_(address.empty() ? shippedFile : address), network_(network),
      secondsAllowed_(secondsAllowed), shipped_(valuesOf(Json::load(shippedFile))) {
    // An answer stored for another address is left alone.
    if (Download::usesNetwork(address_) && store().getString(addressKey) == address_)
        recallAnswer();
}

// Defined here, where Download is a complete type, as its unique_ptr requires.
LocalRemoteConfig::~LocalRemoteConfig() = default;

void LocalRemoteConfig::recallAnswer() {
    if (!acceptAnswer(store().getString(answerKey)).empty())
        return;
    const std::string saved = store().getString(momentKey);
    // The moment starts at 0 and stays so if the text is no number; the answer is then used but
    // counts as long out of date.
    std::from_chars(saved.data(), saved.data() + saved.size(), fetchedAt_.emplace());
    active_ = fetched_;
}

void LocalRemoteConfig::setDefaults(const RemoteDefaults& defaults, std::function<void()> done) {
    for (const auto& [key, value] : defaults)
        defaults_[key] = value;
    answerSoon(done);
}

void LocalRemoteConfig::fetch(int cacheSeconds, std::function<void(FetchResult)> done) {
    const std::int64_t now = wallClock().unixMilliseconds();
    // With 60 seconds allowed and the clock at 1000000, moments from 940000 to 1000000 are fresh.
    // A moment in the future, as after the clock was set back, is not.
    if (fetchedAt_ && *fetchedAt_ <= now && *fetchedAt_ >= now - cacheSeconds * 1000LL)
        return answerSoon(done, FetchResult{FetchResult::Status::Success, *fetchedAt_});
    // Callers that arrive during a fetch join it rather than start another. `done` must be
    // callable, as endFetch() does not check it.
    waiting_.push_back(std::move(done));
    if (waiting_.size() > 1)
        return;
    if (Download::usesNetwork(address_) && !network_.isReachable())
        return soon([this] { endFetch("there is no network"); });
    download_ =
        std::make_unique<Download>(Download::Request{address_, secondsAllowed_, longestAnswer});
    soon([this] { awaitAnswer(); });
}

void LocalRemoteConfig::awaitAnswer() {
    if (!download_->isDone())
        return soon([this] { awaitAnswer(); });
    // Taken out of the member first, so that a callback may begin a new fetch while this one is
    // still being finished.
    const auto download = std::move(download_);
    const std::string error =
        download->succeeded() ? acceptAnswer(download->bytes()) : download->error();
    if (error.empty())
        keepAnswer(download->bytes());
    endFetch(error);
}

void LocalRemoteConfig::keepAnswer(const std::string& text) {
    fetchedAt_ = wallClock().unixMilliseconds();
    if (!Download::usesNetwork(address_))
        return;
    store().setString(addressKey, address_);
    store().setString(answerKey, text);
    store().setString(momentKey, std::to_string(*fetchedAt_));
}

std::string LocalRemoteConfig::acceptAnswer(const std::string& text) try {
    // The assignment comes after the whole text was read, so a bad answer leaves the earlier
    // values as they were.
    fetched_ = valuesOf(Json::parse(text, "the answer"));
    return {};
} catch (const AssetError& mistake) {
    return mistake.what();
}

void LocalRemoteConfig::endFetch(const std::string& error) {
    if (!error.empty())
        log::warning("The remote values could not be fetched: {}", error);
    const auto status = error.empty() ? FetchResult::Status::Success : FetchResult::Status::Failed;
    // The list is emptied before the calls: a callback that fetches again starts a new round and
    // does not disturb this loop. After a failure the moment is that of the last good answer, or
    // 0.
    for (const auto& done : std::exchange(waiting_, {}))
        done({status, fetchedAt_.value_or(0)});
}

void LocalRemoteConfig::activate(Completion done) {
    active_ = fetched_;
    answerSoon(done, "");
}

template <class T>
T LocalRemoteConfig::get(std::string_view key, std::string_view expected) {
    // A value of the wrong type falls through to the next layer. If the answer holds "fast" where
    // the shipped file holds 2, getDouble() gives 2. The warning comes once per key, however often
    // it is read.
    for (const RemoteDefaults* layer : {&active_, &shipped_, &defaults_}) {
        const auto found = layer->find(key);
        if (found == layer->end())
            continue;
        if (const auto value = readAs<T>(found->second))
            return *value;
        if (reportedKeys_.emplace(key).second)
            log::warning("The remote value {} is ignored: expected {}", key, expected);
    }
    return {};
}

bool LocalRemoteConfig::getBool(std::string_view key) {
    return get<bool>(key, "true or false");
}

std::int64_t LocalRemoteConfig::getLong(std::string_view key) {
    return get<std::int64_t>(key, "a whole number");
}

double LocalRemoteConfig::getDouble(std::string_view key) {
    return get<double>(key, "a number");
}

std::string LocalRemoteConfig::getString(std::string_view key) {
    return get<std::string>(key, "a text");
}

} // namespace ladle
