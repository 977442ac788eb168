/*
 * Keeps a save as rows of keys and values in an SQLite database, guarded by a lock on a file
 * beside it. `read` tells a missing save, which gives empty values, from a damaged one, which
 * gives nothing and can then be moved away with `setAside`. `write` puts its changes into one
 * transaction and keeps the connection for the next call. `known_` links the two: a file that
 * neither `read` nor `write` has met is not written to.
 */
#include "engine/save_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace ladle {
namespace {

namespace fs = std::filesystem;

/// What SQLite appends to a file's name for the files it keeps beside it.
constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};
// The smallest page that SQLite uses, so a database with any content is at least this long.
constexpr std::uintmax_t smallestDatabaseBytes = 512;

struct SqlError : StoreError {
    explicit SqlError(sqlite3* database)
        : StoreError(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// The file was read, and is no sound save. A plain error is a missing table or column.
    bool meansDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        // No destructor runs after this throw, and none is needed: a failed prepare leaves the
        // statement null.
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw SqlError(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// Moves to the next row. After the last it returns false, ready to run again.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw SqlError(database_);
        if (result == SQLITE_DONE)
            sqlite3_reset(statement_);
        return result == SQLITE_ROW;
    }

    void bind(int parameter, int number) { sqlite3_bind_int(statement_, parameter, number); }
    /// `words` must last until the statement has run.
    void bind(int parameter, const std::string& words) {
        sqlite3_bind_text64(statement_, parameter, words.data(), words.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }

    std::string text(int column) const {
        // The text is fetched before its length, so that the length is that of the UTF-8 form. A
        // null column becomes an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }

    /// Nothing for a value that the game cannot have written.
    std::optional<Store::Value> value(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_TEXT)
            return text(column);
        const std::int64_t number = sqlite3_column_int64(statement_, column);
        // A number too large for an int is refused rather than cut short; reals, blobs and nulls
        // are refused too.
        if (type == SQLITE_INTEGER && std::in_range<int>(number))
            return static_cast<int>(number);
        return std::nullopt;
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(database);
}

auto connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    // The error takes its message and code from the connection, which is closed only as the
    // exception leaves this function.
    if (result != SQLITE_OK)
        throw SqlError(opened);
    return connection;
}

std::string toUri(const fs::path& path) {
    std::string uri = "file://";
    // Every byte but the slash is escaped, so a `?`, `#` or `%` in a folder's name is not read as
    // part of the URI's syntax. A space becomes `%20`.
    for (const char letter : path.string())
        uri += letter == '/' ? "/" : fmt::format("%{:02x}", static_cast<unsigned char>(letter));
    return uri;
}

/// True also when that cannot be told.
bool mayExist(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::optional<SaveFile::Values> readValues(sqlite3* database) {
    if (Statement check(database, "PRAGMA quick_check(1)"); !check.step() || check.text(0) != "ok")
        return std::nullopt;
    SaveFile::Values values;
    // The game may have ended between making the file and making its table.
    if (!Statement(database, "SELECT 1 FROM sqlite_master").step())
        return values;
    // A row with an unusable value is left out, and the rest are still read.
    for (Statement rows(database, "SELECT key, value FROM store"); rows.step();)
        if (auto value = rows.value(1))
            values.emplace(rows.text(0), *std::move(value));
    return values;
}

void writeValues(sqlite3* database, const SaveFile::Values& values) {
    Statement insert(database, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    // One statement serves all rows, since `step` resets it once it is done. The bound text stays
    // in `values` and so outlasts each run.
    for (const auto& [key, value] : values) {
        insert.bind(1, key);
        std::visit([&](const auto& content) { insert.bind(2, content); }, value);
        insert.step();
    }
}

} // namespace

// The path is made absolute, so a later change of the working directory does not move the save.
// Construction throws when another process holds the lock, but goes on without one when the lock
// file cannot be opened; `connectToWrite` tries again.
SaveFile::SaveFile(fs::path path) : path_(fs::absolute(path)), writer_(nullptr, sqlite3_close) {
    tryToLock();
}

SaveFile::~SaveFile() {
    // The connection closes before the lock is given up, so no other copy can start while this one
    // is still finishing.
    writer_.reset();
    if (lockDescriptor_ >= 0)
        close(lockDescriptor_);
}

std::optional<SaveFile::Values> SaveFile::read() try {
    if (!mayExist(path_))
        return Values{};
    // Set before the file is examined, so a damaged save counts as met and `write` may start a new
    // one after `setAside`.
    known_ = true;
    std::error_code ignored;
    // SQLite would take a stump of one byte for a new file.
    if (const auto size = fs::file_size(path_, ignored); size > 0 && size < smallestDatabaseBytes)
        return std::nullopt;
    return readValues(connectToRead().get());
} catch (const SqlError& error) {
    if (error.meansDamage())
        return std::nullopt;
    throw StoreError(fmt::format("Cannot read the save {}: {}", path_.string(), error.what()));
}

fs::path SaveFile::setAside() try {
    std::string aside;
    for (int number = 1; aside.empty() || mayExist(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    // The companions keep names that match the new one, so the set still belongs together. They go
    // first: if the main file went first and a later rename failed, an old log could be left
    // beside the next save.
    for (const char* suffix : companionSuffixes)
        if (mayExist(path_.string() + suffix))
            fs::rename(path_.string() + suffix, aside + suffix);
    fs::rename(path_, aside);
    return aside;
} catch (const fs::filesystem_error& error) {
    throw StoreError(fmt::format("The save {} is damaged and cannot be set aside: {}",
                                 path_.string(), error.code().message()));
}

void SaveFile::write(const Values& changes) {
    // A failure closes the connection, which rolls back; the next attempt starts afresh.
    Connection connection = writer_ ? std::move(writer_) : connectToWrite();
    // Takes SQLite's write lock at once, so a conflict shows before any row is changed.
    execute(connection.get(), "BEGIN IMMEDIATE");
    writeValues(connection.get(), changes);
    execute(connection.get(), "COMMIT");
    writer_ = std::move(connection);
}

bool SaveFile::tryToLock() {
    if (lockDescriptor_ >= 0)
        return true;
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    // The lock has a file of its own, so it still holds after `setAside` renames the save.
    // `O_CLOEXEC` keeps a program started by the game from holding on to it.
    const int descriptor =
        open((path_.string() + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return false;
    // Only `EWOULDBLOCK` means that someone else has the lock. After any other failure, as on a
    // file system without locks, the descriptor is kept and the game goes on.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw StoreError(fmt::format("Another copy of the game is already running on the save {}. "
                                     "Close it first.",
                                     path_.string()));
    }
    lockDescriptor_ = descriptor;
    return true;
}

SaveFile::Connection SaveFile::connectToRead() const {
    // With no log left by a crash the file is whole, and needs no room on the disk to be read.
    const bool whole = !mayExist(path_.string() + "-wal");
    return connect(toUri(path_) + (whole ? "?immutable=1" : ""),
                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

SaveFile::Connection SaveFile::connectToWrite() {
    if (!tryToLock())
        throw StoreError("its folder cannot be written to");
    // `read` found no file, so the values in memory do not come from this one, and writing would
    // mix two saves.
    if (!known_ && mayExist(path_))
        throw StoreError("another save has appeared in its place");
    known_ = true;
    Connection connection = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The `value` column has no type, so numbers and text come back as they were bound, which
    // `Statement::value` relies on.
    execute(connection.get(),
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return connection;
}

} // namespace ladle
