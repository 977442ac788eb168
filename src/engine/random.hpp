#pragma once

#include <cstdint>

namespace ladle {

/// A small seeded generator whose draws are the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int range(int low, int high);
    /// From `low` to `high`.
    float between(float low, float high);

    /// Any entry of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(range(0, static_cast<int>(list.size())))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The running engine's generator.
Random& rng();

} // namespace ladle
