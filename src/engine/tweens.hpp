#pragma once

#include "engine/tween.hpp"

#include <memory>
#include <vector>

namespace ladle {

/// All running chains, in the order they began. The engine's own: use `tween`.
class Tweens {
public:
    Tweens();
    ~Tweens();

    Tween start(const Object& target, Node& node);
    void kill(const Object& target);
    void complete(const Object& target);
    void killAll();
    void advance();
    void clear();

private:
    struct Entry;

    std::vector<Entry> entries_;
};

Tweens& tweens();

} // namespace ladle
