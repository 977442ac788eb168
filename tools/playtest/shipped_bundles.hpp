#pragma once

#include "engine/bundles.hpp"
#include "playtest/temporary_folder.hpp"

#include <list>

namespace ladle::playtest {

/// While it lives, what the bundles beside the game hold can be read like any other asset. It
/// leaves the save and its cache alone, so the game still has to fetch them itself.
class ShippedBundles {
public:
    /// Missing or damaged bundles are no error here: most levels need none.
    ShippedBundles();

private:
    void mountAll();

    TemporaryFolder folder_;
    std::list<Bundle> bundles_;
};

} // namespace ladle::playtest
