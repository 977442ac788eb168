/*
 * Parses JSON text into places, each linked to its parent and children, and reads them with checks
 * of type and range. `parse` feeds the library's events to a builder, which fills one deque per
 * document. Each `Json` points at a place and shares ownership of the whole deque. A failed check
 * throws an `AssetError` whose path is put together only then, by walking up the parents.
 */
#include "engine/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <variant>

namespace ladle {
namespace {

constexpr std::size_t maxDepth = 64;
constexpr std::size_t longestQuote = 60;
constexpr double largestFloat = 1e6;
constexpr double fewestSeconds = 0.01;
constexpr double mostSeconds = 3600;

// Empty tags: the variant records only which kind of container a place is, while its entries stand
// in `children`.
struct List {};
struct Members {};

std::string quote(std::string_view text) {
    std::string shown(text.substr(0, longestQuote));
    if (text.size() > longestQuote)
        shown += "...";
    // The cut above counts bytes and can split a UTF-8 character. With `replace` the broken rest
    // is substituted, where the default handler would throw. Dumping also adds the quotation marks
    // and escapes.
    return nlohmann::json(shown).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Describe {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(const std::string& text) const { return quote(text); }
    std::string operator()(List) const { return "a list"; }
    std::string operator()(Members) const { return "an object"; }
};

} // namespace

/// One value of a document. Unlike the library's own tree it knows its parent, for messages, and
/// keeps a repeated key, of which the first is found.
struct Json::Place {
    using Value = std::variant<std::nullptr_t, bool, double, std::string, List, Members>;
    class Builder;

    const Place* parent = nullptr;
    /// The member's name; for the root, the document's.
    std::string key;
    Value value;
    // In written order, which is what `at` counts by. The pointers lead into the deque that holds
    // the document.
    std::vector<const Place*> children;

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }

    /// As in `GameData.json: [0][3]["Time"]`.
    std::string path() const {
        if (!parent)
            return key;
        // The colon follows the document's name only, so it is added just when the parent is the
        // root.
        const std::string above = parent->path() + (parent->parent ? "" : ": ");
        if (parent->is<Members>())
            return fmt::format("{}[{}]", above, quote(key));
        const auto& siblings = parent->children;
        // A list entry does not store its position, so it is searched for among its siblings. That
        // is slow in a long list, but paths are made only for errors.
        return fmt::format("{}[{}]", above, std::ranges::find(siblings, this) - siblings.begin());
    }
};

/// Turns the parser's events into places, without recursion.
class Json::Place::Builder final : public nlohmann::json::json_sax_t {
public:
    Builder(std::deque<Place>& places, std::string_view source)
        : places_(places), key_(source), source_(source) {}

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    // Every number is kept as a double, so whole numbers beyond 2^53 may be rounded.
    bool number_integer(std::int64_t number) override { return add(double(number)); }
    bool number_unsigned(std::uint64_t number) override { return add(double(number)); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Members{}); }
    bool start_array(std::size_t) override { return open(List{}); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        // Waits here until the event for the member's value arrives and `add` takes it.
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&,
                     const nlohmann::json::exception& error) override {
        constexpr std::size_t longestReason = 240;
        // The library's own code for the error comes first, in brackets.
        const std::string_view reason = error.what();
        throw AssetError(fmt::format("{}: byte {}: {}", source_, byte,
                                     reason.substr(reason.find("] ") + 2, longestReason)));
    }

private:
    bool add(Value content) {
        // The innermost container still open, or null for the root.
        Place* container = open_.empty() ? nullptr : open_.back();
        // Taking the key leaves an empty one behind, so list entries have no name. The root takes
        // the document's name, which the constructor put there.
        places_.push_back({container, std::exchange(key_, {}), std::move(content), {}});
        // The address stays good because a deque does not move its elements when it grows at the
        // end. A vector would.
        if (container)
            container->children.push_back(&places_.back());
        return true;
    }

    bool open(Value container) {
        add(std::move(container));
        open_.push_back(&places_.back());
        // The 64th container inside another is accepted and the 65th throws. This also bounds the
        // recursion of `path`.
        if (open_.size() > maxDepth)
            throw AssetError(
                fmt::format("{}: nested more than {} deep", open_.back()->path(), maxDepth));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::deque<Place>& places_;
    std::vector<Place*> open_;
    std::string key_;
    std::string_view source_;
};

Json Json::load(const Assets& from, std::string_view name) {
    return parse(from.read(name), from.path(name));
}

Json Json::parse(std::string_view text, std::string_view source) {
    const auto places = std::make_shared<std::deque<Place>>();
    Place::Builder builder(*places, source);
    // The result can be ignored, as a syntax error has already thrown from `parse_error`. Empty
    // text is such an error, so a root exists below.
    nlohmann::json::sax_parse(text, &builder);
    // The pointer shares ownership of the deque but points at the root. Every `Json` derived from
    // it does the same with its own place, so the document lives as long as any of them.
    return Json({places, &places->front()});
}

Json Json::operator[](std::string_view key) const {
    if (auto member = find(key))
        return *std::move(member);
    throw AssetError(fmt::format("{}: expected a member {}", place_->path(), quote(key)));
}

std::optional<Json> Json::find(std::string_view key) const {
    if (!isObject())
        fail("an object");
    // A search in written order: with a repeated key the first member wins, though `size`, `at`
    // and `members` count them all.
    for (const Place* member : place_->children)
        if (member->key == key)
            return Json({place_, member});
    return std::nullopt;
}

Json Json::at(std::size_t position) const {
    // `size` throws for anything but a list or an object, so a plain value never gets as far as
    // the comparison.
    if (position >= size()) {
        throw AssetError(fmt::format("{}: expected an entry at position {}, but there are only {}",
                                     place_->path(), position, size()));
    }
    return Json({place_, place_->children[position]});
}

std::size_t Json::size() const {
    if (!isArray() && !isObject())
        fail("a list or an object");
    return place_->children.size();
}

std::vector<Json> Json::items() const {
    std::vector<Json> entries;
    // The call to `size` also checks the type, which is why there is no test of its own here.
    entries.reserve(size());
    for (const Place* entry : place_->children)
        entries.push_back(Json({place_, entry}));
    return entries;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!isObject())
        fail("an object");
    std::vector<std::pair<std::string, Json>> named;
    named.reserve(size());
    for (const Place* member : place_->children)
        named.emplace_back(member->key, Json({place_, member}));
    return named;
}

bool Json::isNull() const {
    return place_->is<std::nullptr_t>();
}
bool Json::isBool() const {
    return place_->is<bool>();
}
bool Json::isNumber() const {
    return place_->is<double>();
}
bool Json::isString() const {
    return place_->is<std::string>();
}
bool Json::isArray() const {
    return place_->is<List>();
}
bool Json::isObject() const {
    return place_->is<Members>();
}

bool Json::asBool() const {
    if (!isBool())
        fail("true or false");
    return std::get<bool>(place_->value);
}

int Json::asInt() const {
    return asInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Json::asInt(int low, int high) const {
    const double* number = std::get_if<double>(&place_->value);
    // Judged by value and not by spelling: 3.0 passes and 3.5 does not.
    if (!number || *number != std::trunc(*number))
        fail("a whole number");
    // Compared as doubles, before the cast, because casting a double that does not fit an int is
    // undefined.
    if (*number < low || *number > high)
        fail(fmt::format("a whole number from {} to {}", low, high));
    return static_cast<int>(*number);
}

double Json::asDouble() const {
    if (!isNumber())
        fail("a number");
    return std::get<double>(place_->value);
}

float Json::asFloat() const {
    const double number = asDouble();
    // The limit itself is allowed on either side of 0.
    if (std::abs(number) > largestFloat)
        fail("a smaller number");
    return static_cast<float>(number);
}

float Json::asSeconds() const {
    const double seconds = asDouble();
    if (seconds < fewestSeconds || seconds > mostSeconds)
        fail(fmt::format("seconds from {} to {}", fewestSeconds, mostSeconds));
    return static_cast<float>(seconds);
}

std::string Json::asString() const {
    if (!isString())
        fail("a text");
    return std::get<std::string>(place_->value);
}

Vec2 Json::asVec2() const {
    if (!isArray() || size() != 2)
        fail("[x, y]");
    return {at(0).asFloat(), at(1).asFloat()};
}

bool Json::boolOr(std::string_view key, bool fallback) const {
    // The fallback stands in for a missing member only. One that is there with the wrong type,
    // null included, still throws, and so it is with the other `Or` methods.
    const auto member = find(key);
    return member ? member->asBool() : fallback;
}

int Json::intOr(std::string_view key, int fallback) const {
    const auto member = find(key);
    return member ? member->asInt() : fallback;
}

float Json::floatOr(std::string_view key, float fallback) const {
    const auto member = find(key);
    return member ? member->asFloat() : fallback;
}

std::string Json::stringOr(std::string_view key, std::string_view fallback) const {
    const auto member = find(key);
    return member ? member->asString() : std::string(fallback);
}

Vec2 Json::vec2Or(std::string_view key, Vec2 fallback) const {
    const auto member = find(key);
    return member ? member->asVec2() : fallback;
}

void Json::rethrowHere(const AssetError& error) const {
    // The root's key is the document's name, with which every message about this document begins.
    const Place* root = place_.get();
    while (root->parent)
        root = root->parent;
    // An error that already names this document has a more exact path than this place could add,
    // so it passes unchanged. Any other gets this path in front, as in `GameData.json: [0]: `
    // followed by its own message.
    if (std::string_view(error.what()).starts_with(root->key))
        throw error;
    throw AssetError(fmt::format("{}: {}", place_->path(), error.what()));
}

void Json::fail(std::string_view expected) const {
    throw AssetError(fmt::format("{}: expected {}, found {}", place_->path(), expected,
                                 std::visit(Describe{}, place_->value)));
}

} // namespace ladle
