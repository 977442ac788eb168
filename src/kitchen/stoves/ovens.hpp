#pragma once

#include "gameplay/stations/stove.hpp"

namespace ladle {

/// Shuts on the batter, and opens on the waffle.
class WaffoleMaker : public Stove {
public:
    WaffoleMaker(const StoveKind& kind, int unlockedNumber, const Parts& parts, Sprite MakerNormal,
                 Sprite MakerCooking)
        : Stove(kind, unlockedNumber, parts), MakerNormal_(MakerNormal),
          MakerCooking_(MakerCooking) {}

    void release() override;

protected:
    Sequence placeItem() override;
    void onCooked() override;

private:
    Sprite MakerNormal_;
    Sprite MakerCooking_;
};

/// The pizza oven, whose light warns of a pizza that is left in it.
class PizzaStove : public Stove {
public:
    /// The light and the shadow are hidden children of the oven's node. The shadow shows from the
    /// first pizza on.
    PizzaStove(const StoveKind& kind, int unlockedNumber, const Parts& parts,
               Image& PizzaStoveLight, Node& ShadowOfPizza)
        : Stove(kind, unlockedNumber, parts), PizzaStoveLight_(PizzaStoveLight),
          ShadowOfPizza_(ShadowOfPizza) {}

    void getItem(CookingItem& item) override;
    void release() override;

protected:
    void showBurning(float seconds) override;
    void showBurnt() override;

private:
    void FreePizzaStove();
    void stopLightPulse();

    Handle<Image> PizzaStoveLight_;
    Handle<Node> ShadowOfPizza_;
};

} // namespace ladle
