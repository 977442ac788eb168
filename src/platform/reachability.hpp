#pragma once

namespace ladle {

/// What the device knows of its network.
class Reachability {
public:
    virtual ~Reachability() = default;

    [[nodiscard]] virtual bool isReachable() const = 0;
};

} // namespace ladle
