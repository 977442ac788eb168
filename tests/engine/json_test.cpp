/*
 * Reads JSON through the Json wrapper and checks both the values and the wording of its errors.
 * Each value knows the file and the path that led to it, so a wrong read far down can still say
 * where it happened. Mistakes in the text itself are reported by parse(), wrong types by the
 * reading methods.
 */
#include "engine/json.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// The root is a temporary that ends with the statement, so the entry must keep the parsed data
// alive by itself. Looking up the repeated "a" gives the first, "pan", while members() lists all
// four in written order.
TEST(Json, KeepsWrittenOrderAndRepeatedKeysAndOutlivesItsRoot) {
    const Json stove =
        Json::parse(R"([{"z": [1.5, -2], "a": "pan", "a": "pot", "n": 3}])", "f").at(0);
    EXPECT_EQ(stove.at(0).asVec2(), (Vec2{1.5f, -2}));
    EXPECT_EQ(stove["a"].asString(), "pan");
    ASSERT_EQ(stove.members().size(), 4u);
    EXPECT_EQ(stove.members()[2].second.asString(), "pot");
    EXPECT_EQ(stove.intOr("n", 9), 3);
    EXPECT_EQ(stove.intOr("missing", 9), 9);
}

TEST(Json, AMistakeNamesTheFileThePlaceAndWhatWasExpected) {
    const Json level = Json::parse(R"({"levels": [0, {"half": 0.5, "big": 1e99, "id": "A1"}]})",
                                   "data.json")["levels"]
                           .at(1);
    // Each text is what follows the common start, data.json: ["levels"][1]. 1e99 is a valid number
    // in the file but too large for a float, so it fails on reading and not on parsing. at() also
    // counts the members of an object, which is why position 3 is one too many.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { level["half"].asInt(); }, R"(["half"]: expected a whole number, found 0.5)"},
        {[&] { level["big"].asInt(0, 3); },
         R"(["big"]: expected a whole number from 0 to 3, found 1e+99)"},
        {[&] { level["big"].asFloat(); }, R"(["big"]: expected a smaller number, found 1e+99)"},
        {[&] { level.boolOr("id", true); }, R"(["id"]: expected true or false, found "A1")"},
        {[&] { level["id"].items(); }, R"(["id"]: expected a list or an object, found "A1")"},
        {[&] { level["id"].find("x"); }, R"(["id"]: expected an object, found "A1")"},
        {[&] { level.asVec2(); }, ": expected [x, y], found an object"},
        {[&] { level["Time"]; }, R"(: expected a member "Time")"},
        {[&] { level.at(3); }, ": expected an entry at position 3, but there are only 3"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read,
                    ThrowsMessage<AssetError>(StrEq(R"(data.json: ["levels"][1])" + message)));
}

TEST(Json, StrangeTextIsAnErrorNotACrash) {
    // Half a million open brackets would exhaust the stack of a parser that calls itself for each
    // level without a limit.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    const std::pair<std::string, std::string> cases[] = {
        {"", "end of input"},
        {"[1,\n2,]", "line 2"},
        {"{} {}", "expected end of input"},
        {"\"\xff\"", "ill-formed UTF-8"},
        {"1e999", "overflow"},
        {deep, "nested more than"},
    };
    // The message must start with the file name and contain the reason. Unlike 1e99 above, 1e999
    // is too large even for a double and already fails here.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT(
            [&] { Json::parse(text, "data.json"); },
            ThrowsMessage<AssetError>(AllOf(StartsWith("data.json: "), HasSubstr(message))));
    }
}

} // namespace
} // namespace ladle
