#pragma once

#include <memory>

namespace ladle {

/// Owns an object of a C library, which `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* held) { release(held); })>;

} // namespace ladle
