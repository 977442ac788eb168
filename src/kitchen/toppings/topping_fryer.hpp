#pragma once

#include "gameplay/stations/progress_ring.hpp"
#include "kitchen/toppings/topping.hpp"

namespace ladle {

/// A place where one portion from the topping fryer waits for a plate. It owns that portion, and a
/// tap on it offers the portion to the plates.
class FriesHolderNew : public Station {
public:
    explicit FriesHolderNew(int unlockNumber)
        : unlockNumber_(unlockNumber), isLocked_(unlockNumber != 0) {}

    bool IsFree() const { return !isLocked_ && !fries(); }
    /// The portion that waits in it, or null.
    Portion* fries() const;
    /// Does nothing unless it `IsFree`.
    void PlaceCookedFries(Portion& portion);

    Rank rank() const override { return Rank::Holder; }
    void upgradeItems() override;
    void onTap() override;

private:
    int unlockNumber_;
    bool isLocked_;
    Handle<Portion> placed_;
};

/// The fryer of the rice burger's fries. A tap starts a batch; a tap on the cooked batch fills
/// every free holder, and one on a burnt batch throws it away. Of the boosts, only no burning
/// reaches it.
class ToppingFryer : public Topping {
public:
    enum class State : std::uint8_t { Free, Cooking, Ready, Burnt };

    struct Basket {
        /// The batch in the oil, by the dish's upgrade level.
        LevelPictures raw{};
        LevelPictures cooked{};
        LevelPictures burnt{};
        /// A portion in its holder, by the fries' own upgrade level.
        LevelPictures TableSprites{};
        float timeOfStoveForCook = 0;
        /// Children of the fryer's node.
        Handle<Node> positionOfItem;
        Handle<ProgressRing> timer;
    };

    ToppingFryer(const ToppingKind& kind, const Look& look, const Basket& basket)
        : Topping(kind, look), basket_(basket) {}

    State state() const { return state_; }
    bool AnyStoveIsFree() const;
    /// From now on a batch takes as long as one of the burger's fries.
    void setCookingTime();
    /// Gives the portion to the first free holder; with none it is destroyed.
    void AssigneToFriesHolders(Portion& CookedFries) const;

    bool isWorking() const override { return state_ == State::Cooking; }
    void upgradeItems() override;
    void saveBurntPowerUp() override { burns_ = false; }
    void onTap() override;

private:
    Sequence waitTillItemCooked();
    void Cookingproccess(float seconds);
    Sequence waitTillItemBurnt();
    void PlaceFriesInHolder();
    void throwBatchAway();
    void doFreeStove();

    Basket basket_;
    State state_ = State::Free;
    bool burns_ = true;
    /// The batch in the oil, and the picture over it that fades in as it cooks.
    Handle<Image> batch_;
    Handle<Image> cookedImage_;
};

} // namespace ladle
