#pragma once

#include <cstddef>

namespace ladle::playtest {

/// What this process holds at one moment.
struct MemoryInUse {
    /// Nodes, components, tweens and sequences.
    std::ptrdiff_t objects;
    std::ptrdiff_t heapBytes;
};

MemoryInUse memoryInUse();

} // namespace ladle::playtest
