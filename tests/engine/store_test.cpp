/*
 * Runs the key-value save against SQLite files in a temporary folder. Values live in memory until
 * commit() writes them together, and a commit that fails keeps them for the next one. Trouble with
 * the file is told through takeNotice(), which hands out a notice once. A Store holds its file
 * from construction to destruction, so the tests close one by scope before they open the same path
 * again, or they open a copy of the folder.
 */
#include "engine/store.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>

namespace ladle {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
protected:
    using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

    /// Runs SQL on the save from outside. Its locks last as long as the connection.
    Connection meddle(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // Callers drop the result, so the connection and its locks are gone by the end of their
        // statement.
        return {database, sqlite3_close};
    }

    // The Store dies on return, which frees the file for the test to open or alter.
    void saveCoins(int coins) const {
        Store saved(file);
        saved.setInt("coins", coins);
        saved.commit();
    }

    TemporaryFolder folder;
    // The folder does not exist yet, so Store has to make it. The characters ?, # and % have a
    // meaning in a URI and would cut or change a path passed on as one without escaping.
    std::string file = folder.path() / "new folder?#%" / "save.db";
};

TEST_F(StoreTest, KeepsWhatWasCommittedAndNothingElse) {
    // The length of 8 keeps the zero byte and the two bytes of ü. Without it the string would end
    // after the five characters that try to break out of an SQL literal.
    const std::string odd("');--\0ü", 8);
    {
        Store first(file);
        first.setInt("coins", INT_MIN);
        first.setString(odd, odd);
        // A column with numeric affinity would turn this text into 7.
        first.setString("digits", "007");
        first.commit();
        // Set after the commit, so this Store sees it but the next one must not: destruction does
        // not commit.
        first.setInt("gems", 5);
        EXPECT_EQ(first.getInt("gems"), 5);
    }
    Store second(file);
    EXPECT_EQ(second.getInt("coins"), INT_MIN);
    EXPECT_EQ(second.getString(odd), odd);
    EXPECT_EQ(second.getString("digits"), "007");
    EXPECT_EQ(second.find("gems"), std::nullopt);
    EXPECT_EQ(second.takeNotice(), std::nullopt);
}

TEST_F(StoreTest, ACommitSurvivesACrash) {
    Store running(file);
    running.setInt("coins", 12);
    running.commit();
    // The Store is still open, so the copy holds what a crash would leave on disk, side files
    // included. It also avoids the lock on the original.
    fs::copy(fs::path(file).parent_path(), folder.path() / "crashed");
    EXPECT_EQ(Store(folder.path() / "crashed" / "save.db").getInt("coins"), 12);
}

TEST_F(StoreTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    saveCoins(3);
    // SQLite would convert several of these if asked for an int: '4' to 4, 1.5 to 1, and
    // 4294967297, which is 2^32 + 1, to 1 by dropping the high bits. The Store has to look at type
    // and range first.
    meddle("INSERT INTO store VALUES ('text', '4'), ('real', 1.5), ('blob', x'01'), "
           "('null', NULL), ('huge', 4294967297)");
    const Store opened(file);
    for (const char* key : {"text", "real", "blob", "null", "huge", "missing"})
        EXPECT_EQ(opened.getInt(key, -1), -1) << key;
    EXPECT_EQ(opened.getString("coins", "none"), "none");
}

TEST_F(StoreTest, SumsStopAtTheEndsOfTheRange) {
    Store memory;
    memory.setInt("coins", INT_MAX - 1);
    // Sums are clamped instead of wrapping, and an unset key counts as 0: "debt" goes from 0 to
    // -5, then stops at INT_MIN.
    EXPECT_EQ(memory.add("coins", 5), INT_MAX);
    EXPECT_EQ(memory.add("debt", -5), -5);
    EXPECT_EQ(memory.add("debt", INT_MIN), INT_MIN);
}

TEST_F(StoreTest, EachDamagedSaveIsSetAsideUnchanged) {
    saveCoins(3);
    const std::string sound = fileContent(file);
    meddle("ALTER TABLE store RENAME TO other");
    // In order: too short for a database header, long but no database, cut off after 4096 bytes,
    // garbage after those bytes, and a valid database whose table has the wrong name. The sound
    // content was read before the rename for this reason.
    const std::string damages[] = {"x", std::string(9000, 'x'), sound.substr(0, 4096),
                                   sound.substr(0, 4096) + std::string(4096, '\xff'),
                                   fileContent(file)};
    int number = 0;
    for (const std::string& damage : damages) {
        writeFile(file, damage);
        Store anew(file);
        EXPECT_EQ(anew.add("coins", 1), 1);
        EXPECT_EQ(anew.takeNotice(), std::nullopt) << "nothing happens to it before a commit";
        EXPECT_EQ(fileContent(file), damage);
        anew.commit();
        EXPECT_EQ(anew.takeNotice(), Store::Notice::DamagedSaveSetAside) << number;
        anew.commit();
        EXPECT_EQ(anew.takeNotice(), std::nullopt);
        // The number rises from 1 to 5, so a later damaged save does not overwrite an earlier one.
        EXPECT_EQ(fileContent(numbered(file + ".damaged-", ++number)), damage);
    }
}

TEST_F(StoreTest, AFailedCommitWritesNothingIsToldOnceAndIsRetried) {
    saveCoins(100);
    {
        Store playing(file);
        // RAISE(FAIL) stops the statement but leaves the transaction open with its earlier
        // changes. The Store itself must roll back, or the 40 coins could be kept without the
        // stove.
        meddle("CREATE TRIGGER full BEFORE INSERT ON store WHEN new.key = 'stove' "
               "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
        playing.setInt("coins", 40);
        playing.setInt("stove", 1);
        playing.commit();
        playing.commit();
        EXPECT_EQ(playing.takeNotice(), Store::Notice::CannotWrite);
        EXPECT_EQ(playing.takeNotice(), std::nullopt);
        EXPECT_EQ(playing.getInt("coins"), 40);

        fs::copy(fs::path(file).parent_path(), folder.path() / "meanwhile");
        EXPECT_EQ(Store(folder.path() / "meanwhile" / "save.db").getInt("coins"), 100);
        meddle("DROP TRIGGER full");
        // Nothing was set again since the failure, so this works only if the failed values are
        // still waiting.
        playing.commit();
    }
    const Store later(file);
    EXPECT_EQ(later.getInt("coins"), 40);
    EXPECT_TRUE(later.isSet("stove"));
}

TEST_F(StoreTest, PlayGoesOnUntilTheFolderCanBeMade) {
    // A plain file stands where the save's folder belongs, so the folder cannot be made. Opening
    // must not throw for that; the commit reports it.
    const fs::path obstacle = writeFile(fs::path(file).parent_path(), "a file, not a folder");
    {
        Store playing(file);
        playing.setInt("coins", 7);
        playing.commit();
        EXPECT_EQ(playing.takeNotice(), Store::Notice::CannotWrite);
        fs::remove(obstacle);
        playing.commit();
    }
    EXPECT_EQ(Store(file).getInt("coins"), 7);
}

TEST_F(StoreTest, RefusesASaveThatIsInUseOrOutOfReach) {
    const Store first(file);
    EXPECT_THAT([&] { Store second(file); }, ThrowsMessage<StoreError>(HasSubstr("Another copy")));

    // A folder in the save's place cannot be read at all. That is refused, unlike damaged content,
    // which is set aside.
    const std::string unreadable = folder.path() / "folder.db";
    fs::create_directory(unreadable);
    EXPECT_THAT([&] { Store other(unreadable); },
                ThrowsMessage<StoreError>(HasSubstr("Cannot read")));
}

} // namespace
} // namespace ladle
