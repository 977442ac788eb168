#pragma once

#include "data/items_economy.hpp"
#include "engine/node.hpp"

#include <array>

namespace ladle {

/// Shows one of two hidden nodes: the first at tables 0 and 1, the second at all others.
class TableDecider : public Component {
public:
    std::array<Handle<Node>, 2> tables;

protected:
    void onStart() override {
        tables[ItemsEconomy::instance->gpNumber > 1 ? 1 : 0]->setActive(true);
    }
};

} // namespace ladle
