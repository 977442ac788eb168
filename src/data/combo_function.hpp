#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ladle {

/// The id of a plate whose contents make no dish; no order matches it.
inline constexpr std::string_view garbageId = "Garbage";

/// One way for the ingredient names on a plate to make the product `id`.
struct ComboTest {
    enum class Rule {
        Never,
        WholeList, ///< The product's recipe holds every name on the plate.
        Slots, ///< The plate has at least `count` names, and the recipe holds the first `count`.
        Count, ///< The plate has exactly `count` names.
        Holds, ///< The plate holds all of `names`, and perhaps more.
    };
    using Names = std::array<std::string_view, 6>;

    std::string_view id{};
    Rule rule = Rule::Never;
    std::size_t count = 0;
    Names names{}; ///< Up to the first empty one.

    [[nodiscard]] bool passes(std::span<const std::string> ingridients) const;
};

/// Turns the ingredient names on a plate into a product id: that of the first test to pass, or
/// `garbageId`. A plate's table holds one as a column.
struct ComboFunction {
    std::array<ComboTest, 4> tests{};

    [[nodiscard]] std::string_view operator()(std::span<const std::string> ingridients) const;
};

/// The shapes that combo functions come in.
namespace combos {

/// A dish of one part, or of two and no plate name, with up to two toppings.
constexpr ComboFunction plainestFirst(std::string_view plain, std::string_view topped,
                                      std::string_view full) {
    using enum ComboTest::Rule;
    return {{{{plain, WholeList}, {topped, WholeList}, {full, Slots, 4}}}};
}

/// A dish of a plate and two parts, with up to two toppings.
constexpr ComboFunction richestFirst(std::string_view full, std::string_view topped,
                                     std::string_view plain) {
    using enum ComboTest::Rule;
    return {{{{full, Slots, 5}, {topped, Slots, 4}, {plain, Slots, 3}}}};
}

constexpr ComboTest counted(std::string_view id, std::size_t count) {
    return {id, ComboTest::Rule::Count, count};
}

constexpr ComboTest holds(std::string_view id, ComboTest::Names names) {
    return {id, ComboTest::Rule::Holds, 0, names};
}

constexpr ComboFunction firstOf(ComboTest first, ComboTest second = {}, ComboTest third = {},
                                ComboTest fourth = {}) {
    return {{first, second, third, fourth}};
}

} // namespace combos

} // namespace ladle
