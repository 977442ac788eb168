#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace ladle {

/// The save cannot be used at all, as when another copy of the game holds it.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The saved state: integers and texts by key, in one SQLite file, read from memory. A write is
/// visible at once; the engine commits all writes of a step as one transaction.
class Store {
public:
    using Value = std::variant<int, std::string>;
    /// Something about the save that the player should be told.
    enum class Notice { DamagedSaveSetAside, CannotWrite };

    /// A store that lives in memory only.
    Store();
    /// Opens or makes the file and locks it. A damaged one is set aside under another name by the
    /// first commit.
    explicit Store(const std::string& file);
    ~Store();

    /// A missing key, or one that holds the other type, reads as `fallback`.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> find(std::string_view key) const;
    /// Whether the key holds exactly 1.
    bool isSet(std::string_view key) const { return getInt(key) == 1; }

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    /// Adds to the stored integer, stopping at the ends of its range, and returns the sum.
    int add(std::string_view key, int amount);

    /// Writes what changed. After a failure the changes stay pending, and a later commit retries.
    void commit();
    /// Hands out each notice once.
    std::optional<Notice> takeNotice();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The running engine's store.
Store& store();

/// The key made of `prefix` and `number` in decimal.
std::string numbered(std::string_view prefix, int number);

} // namespace ladle
