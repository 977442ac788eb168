#pragma once

#include "engine/graphic.hpp"
#include "gameplay/stations/station.hpp"

namespace ladle {

/// A tap gives one cupcake of the saved stock to the least patient customer. The node carries its
/// picture.
class CupCakes : public TappingItems {
public:
    /// What a level that starts without any is given.
    static constexpr int refill = 5;

    explicit CupCakes(Label& cupcakeText) : cupcakeText_(cupcakeText) {}

    void DoActiveItems();

    Rank rank() const override { return Rank::Topping; }
    void upgradeItems() override { DoActiveItems(); }
    void onTap() override;

private:
    void showStock();

    Handle<Label> cupcakeText_;
};

} // namespace ladle
