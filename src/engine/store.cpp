/*
 * Keeps the saved values in memory and passes only the changed ones on to the file. Reads look at
 * `values` alone. A write changes `values` and, if there is a file, `uncommitted` as well, which
 * `commit` hands over as a whole. What goes wrong in a commit ends up as a log line and a notice,
 * queued until `takeNotice` fetches it.
 */
#include "engine/store.hpp"

#include "engine/log.hpp"
#include "engine/save_file.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

namespace ladle {

struct Store::State {
    std::optional<SaveFile> file;
    SaveFile::Values values;
    SaveFile::Values uncommitted;
    std::deque<Notice> notices;
    bool writeHasFailed = false;
    /// The file holds a damaged save, which goes aside before the first write.
    bool damaged = false;

    // The flag falls only after `setAside` has returned. Should that throw, the next commit tries
    // again before it writes anything.
    void setAsideDamagedSave() {
        if (!damaged)
            return;
        const std::filesystem::path aside = file->setAside();
        damaged = false;
        log::warning("The save was damaged, so the game starts anew. The old one is kept as {}",
                     aside.string());
        notices.push_back(Notice::DamagedSaveSetAside);
    }

    template <class T>
    const T* get(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    template <class T>
    void set(std::string_view key, const T& value) {
        // An equal value leaves nothing to commit. A missing key or one of the other type gives
        // null here, so even a first 0 is stored.
        if (const T* old = get<T>(key); old && *old == value)
            return;
        values.insert_or_assign(std::string(key), value);
        // Without a file `uncommitted` stays empty, and so `commit` returns before it touches the
        // absent `file`.
        if (file)
            uncommitted.insert_or_assign(std::string(key), value);
    }
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(const std::string& file) : Store() {
    if (auto saved = state_->file.emplace(file).read())
        state_->values = *std::move(saved);
    else
        // Not yet: a game that cannot start, for want of a display or a whole installation,
        // leaves the save as it found it.
        state_->damaged = true;
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
Store::~Store() = default;

int Store::getInt(std::string_view key, int fallback) const {
    const int* value = state_->get<int>(key);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = state_->get<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Store::Value> Store::find(std::string_view key) const {
    const auto found = state_->values.find(key);
    return found == state_->values.end() ? std::nullopt : std::optional(found->second);
}

void Store::setInt(std::string_view key, int value) {
    state_->set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    state_->set(key, std::string(value));
}

int Store::add(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where it cannot overflow: 2147483647 + 1 is clamped back to
    // 2147483647.
    const auto sum = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{getInt(key)} + amount, Limits::min(), Limits::max()));
    setInt(key, sum);
    return sum;
}

void Store::commit() try {
    if (state_->uncommitted.empty())
        return;
    state_->setAsideDamagedSave();
    state_->file->write(state_->uncommitted);
    // Reached only when the write did not throw. Otherwise the changes stay, and later values for
    // the same keys replace them.
    state_->uncommitted.clear();
} catch (const StoreError& error) {
    // The flag is never reset, so repeated failures give one log line and one notice in the life
    // of the store.
    if (std::exchange(state_->writeHasFailed, true))
        return;
    log::warning("Cannot write the save {}: {}. Play goes on, and the game keeps trying.",
                 state_->file->path().string(), error.what());
    state_->notices.push_back(Notice::CannotWrite);
}

std::optional<Store::Notice> Store::takeNotice() {
    if (state_->notices.empty())
        return std::nullopt;
    const Notice notice = state_->notices.front();
    state_->notices.pop_front();
    return notice;
}

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

} // namespace ladle
