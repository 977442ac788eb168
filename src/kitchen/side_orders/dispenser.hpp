#pragma once

#include "kitchen/side_orders/maker.hpp"

namespace ladle {

/// One tap of a dispenser. Its body is the empty glass, which fills during a run. It is hidden
/// until it is bought.
class Nozzle : public Maker {
public:
    struct Filling {
        Handle<Image> image;
        LevelPictures pictures{};
    };

    Nozzle(const DispenserKind& dispenser, int unlockedNumber, Look look, Filling filling);

    /// After a pouring time in real time, hands its last glass to the router once more.
    Sequence W8ForFill();

    void upgradeItems() override;

protected:
    void onRunStarted(float seconds) override;
    void onRunEnded(bool anyParked) override;

private:
    const DispenserKind* dispenser_;
    int unlockedNumber_;
    Filling filling_;
};

/// The body of a soda or milkshake machine. Its nozzles lie below its node.
class Dispenser : public Station {
public:
    struct Look {
        Handle<Image> body;
        LevelPictures bodies{};
        /// Empty for a machine that has none.
        Handle<Image> head;
        LevelPictures heads{};
    };

    /// `kind` is a row of the table of kinds, and so outlives the dispenser.
    Dispenser(const DispenserKind& kind, const Look& look) : kind_(&kind), look_(look) {}

    void startPouingOfJuicer();

    Rank rank() const override { return Rank::Machine; }
    void upgradeItems() override;

protected:
    void onAttach() override;

private:
    const DispenserKind* kind_;
    Look look_;
};

} // namespace ladle
