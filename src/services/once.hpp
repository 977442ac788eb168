#pragma once

#include "engine/handle.hpp"

#include <memory>

namespace ladle {

/// Wraps the callback of a request to an outside service, which may answer twice or too late: only
/// the first answer counts, and only while `owner` lives.
template <class Callback>
auto once(const Object& owner, Callback callback) {
    return whileAlive(owner, [answered = std::make_shared<bool>(), callback](auto&&... answer) {
        if (!std::exchange(*answered, true))
            callback(answer...);
    });
}

} // namespace ladle
