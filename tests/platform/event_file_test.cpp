/*
 * Writes events to temporary folders and reads the files back, checking the JSON format, the limit
 * on disk use and the silence on failure.
 */
#include "platform/local/event_file.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace ladle {
namespace {

TEST(EventFile, WritesOneLineOfJsonForEachEvent) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "events.jsonl";
    EventFile(path).append({"paid", {{"unit", "a\n\"b\""}, {"count", 2}, {"value", 0.5}}});
    // A second EventFile on the same path must add to the first one's line. The byte \xff is not
    // valid UTF-8 and comes out as U+FFFD.
    EventFile(path).append({"bad \xff"});
    EXPECT_EQ(fileContent(path),
              R"({"name":"paid","parameters":{"unit":"a\n\"b\"","count":2,"value":0.5}})"
              "\n{\"name\":\"bad \uFFFD\",\"parameters\":{}}\n");
}

TEST(EventFile, KeepsTheLatestEventsWithinItsCapacity) {
    constexpr std::uintmax_t capacity = 200;
    const TemporaryFolder folder;
    const auto path = folder.path() / "events.jsonl";
    EventFile file(path, capacity);
    for (int number = 0; number < 100; ++number)
        file.append({"event " + std::to_string(number)});

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        total += entry.file_size();
    // The whole folder is counted, so older events may move to another file, but the total stays
    // within 400 bytes.
    EXPECT_LE(total, 2 * capacity);
    EXPECT_NE(fileContent(path).find("event 99"), std::string::npos);
}

TEST(EventFile, DropsWhatItCannotWrite) {
    const TemporaryFolder folder;
    EXPECT_NO_THROW(EventFile(folder.path() / "missing" / "events.jsonl").append({"lost"}));
}

} // namespace
} // namespace ladle
