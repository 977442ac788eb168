/*
 * Measures what is in use now: engine objects by counting the occupied slots, and heap bytes by
 * asking the allocator.
 */
#include "playtest/memory.hpp"

#include "engine/handle.hpp"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>

namespace ladle::playtest {
namespace {

std::size_t heapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    // `uordblks` leaves out the large blocks that malloc maps separately, so `hblkhd` is added.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace

MemoryInUse memoryInUse() {
    const auto isTaken = [](const detail::ObjectSlot& slot) { return slot.object != nullptr; };
    return {std::ranges::count_if(detail::objectSlots, isTaken),
            static_cast<std::ptrdiff_t>(heapBytes())};
}

} // namespace ladle::playtest
