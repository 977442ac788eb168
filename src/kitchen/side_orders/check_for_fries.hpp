#pragma once

#include "data/items_economy.hpp"
#include "engine/node.hpp"

namespace ladle {

/// Lets the fryer steam only in the levels that have fries on the menu.
class CheckForFries : public Component {
public:
    static constexpr int firstLevelWithFries = 125;

    explicit CheckForFries(Node& smok) : smok_(smok) {}

protected:
    void onCreate() override {
        smok_->setActive(ItemsEconomy::instance->levelNumber >= firstLevelWithFries);
    }

private:
    Handle<Node> smok_;
};

} // namespace ladle
