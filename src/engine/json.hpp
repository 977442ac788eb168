#pragma once

#include "engine/assets.hpp"
#include "engine/geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle {

/// A place in a JSON document, for reading it into typed structs. Every accessor that finds
/// something else than it expects throws `AssetError` with the file, the path within it and what
/// was expected. Cheap to copy; it keeps its document alive.
class Json {
public:
    /// Reads and parses the asset of that name.
    static Json load(const Assets& from, std::string_view name);
    static Json load(std::string_view name) { return load(assets(), name); }
    /// `source` names the text in error messages. Nesting of any depth is an error, not a crash.
    static Json parse(std::string_view text, std::string_view source);

    /// A member that must be there.
    Json operator[](std::string_view key) const;
    std::optional<Json> find(std::string_view key) const;
    /// By position: an entry of a list, or a member of an object in written order.
    Json at(std::size_t position) const;
    /// Of a list or an object.
    std::size_t size() const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    int asInt() const;
    /// From `low` to `high`, both included.
    int asInt(int low, int high) const;
    double asDouble() const;
    /// Within a million of 0, so that no product of places and scales overflows.
    float asFloat() const;
    /// A length of time, from a hundredth of a second to an hour.
    float asSeconds() const;
    std::string asString() const;
    /// From `[x, y]`.
    Vec2 asVec2() const;

    // Members that may be left out.

    bool boolOr(std::string_view key, bool fallback) const;
    int intOr(std::string_view key, int fallback) const;
    float floatOr(std::string_view key, float fallback) const;
    std::string stringOr(std::string_view key, std::string_view fallback) const;
    Vec2 vec2Or(std::string_view key, Vec2 fallback) const;

    /// Reports a mistake at this place; `expected` reads as in "expected a product id".
    [[noreturn]] void fail(std::string_view expected) const;
    /// Runs `use`, which acts on what stands here. An `AssetError` that it throws about another
    /// file, such as a sprite that is not there, is reported at this place.
    template <class Use>
    decltype(auto) answerFor(Use use) const try {
        return use();
    } catch (const AssetError& error) {
        rethrowHere(error);
    }

private:
    struct Place;
    [[noreturn]] void rethrowHere(const AssetError& error) const;
    explicit Json(std::shared_ptr<const Place> place) : place_(std::move(place)) {}

    std::shared_ptr<const Place> place_;
};

} // namespace ladle
