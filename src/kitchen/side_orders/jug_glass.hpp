#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "kitchen/side_orders/side_order.hpp"

namespace ladle {

/// A glass that is filled from a jug, and comes back empty once it is served. Until it is bought
/// it is hidden, together with the parent that it shares with its coaster.
class JugGlass : public SideOrder {
public:
    struct Look {
        LevelPictures empty{};
        LevelPictures fill{};
        /// Times its `Pouring`. Empty for a glass that waits for the juicer.
        Handle<ProgressRing> ring;
    };

    /// `kind` is a row of the table of kinds, and so outlives the glass.
    JugGlass(const JugGlassKind& kind, int unlockedNumber, Product product, const Look& look);

    /// The table's glasses of one drink, in the layout's order.
    static std::vector<JugGlass*> allOf(const Kitchen& kitchen, const SideOrderKind& drink);

    bool isLocked() const { return isLocked_; }
    bool isFilled() const { return isFilled_; }
    bool needsFilling() const { return !isFilled_ && !isLocked_; }
    bool isReady() const override { return isFilled_ && !isSentToCustomer; }
    /// Where it stands, on the canvas.
    Vec2 glassPosition() const { return home_->worldPosition(); }

    /// Raises the drink to the brim. It takes `fillUp` for the glass to count as full.
    void raiseDrink(float seconds);
    void fillUp();
    /// Fills by itself, under its own ring.
    void Pouring();
    /// Puts it on the counter, bought or not.
    void Unlockglass();

    void upgradeItems() override;
    void autoServePowerUpisActive() override;
    void serveReadyItems() override { serveItemAuto(); }
    void onTap() override;
    void onServingAction() override;

protected:
    void onAttach() override;

private:
    void comeHomeEmpty();

    std::string_view unlockKey_;
    int unlockedNumber_;
    Look look_;
    Handle<Node> home_;
    Handle<Image> FillingImage_;
    Tween pouring_;
    bool isLocked_ = true;
    bool isFilled_ = false;
};

/// The row of glasses that the Italian jug fills all at once.
class JuiceGlassManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    std::vector<JugGlass*> JuiceGlases() const;
    /// Every empty glass starts to fill.
    void glassFilled() const;
};

/// A tap on it offers every full glass of the Italian jug.
class GlassOneTouch : public Station {
public:
    Rank rank() const override { return Rank::Holder; }
    void onTap() override;
};

} // namespace ladle
