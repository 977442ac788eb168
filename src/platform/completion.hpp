#pragma once

#include <functional>
#include <string>

namespace ladle {

/// How a service reports the end of a request, on the main thread. `error` is empty on success.
using Completion = std::function<void(const std::string& error)>;

} // namespace ladle
