#pragma once

#include "engine/store.hpp"

#include <filesystem>
#include <map>

struct sqlite3;

namespace ladle {

/// The SQLite file behind a `Store`, and the lock that keeps other copies of the game off it.
class SaveFile {
public:
    using Values = std::map<std::string, Store::Value, std::less<>>;

    /// Throws `StoreError` when another copy of the game holds the file.
    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    const std::filesystem::path& path() const { return path_; }

    /// What is saved, or nothing when the file is damaged. Never changes the file. Throws
    /// `StoreError` when it is there but out of reach: starting anew would overwrite it.
    std::optional<Values> read();
    /// Renames the file and returns its new path. Throws `StoreError`.
    std::filesystem::path setAside();
    /// Writes all of `changes` or, throwing `StoreError`, none.
    void write(const Values& changes);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    bool tryToLock();
    Connection connectToRead() const;
    Connection connectToWrite();

    std::filesystem::path path_;
    int lockDescriptor_ = -1;
    /// Whether a file at the path is one that was read or made here.
    bool known_ = false;
    Connection writer_;
};

} // namespace ladle
