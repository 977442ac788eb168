#pragma once

#include "data/sound_effects.hpp"
#include "gameplay/stations/cooking_item.hpp"
#include "gameplay/stations/progress_ring.hpp"

#include <optional>

namespace ladle {

/// One kind of stove: a row of `kitchen/stoves/stove_kinds.hpp`.
struct StoveKind {
    /// Which class a stove of this kind is; `Plain` is `Stove` itself.
    enum class Build : std::uint8_t { Plain, Frames, Dosa, Waffle, PizzaOven, Fryer, Yogurt };

    /// How a `Build::Frames` stove plays its pictures.
    struct FrameRun {
        float seconds = 0.5f;
        /// A run stands still on the first burning frame, and the last one follows it.
        bool standsStill = false;
    };

    std::string_view name;
    Build build = Build::Plain;
    Item cooks = Item::None;
    /// Followed by a stove's number: 1 once that stove is bought.
    std::string_view unlockKey;
    EconomyProperty cookingTime;
    /// Empty for a machine whose batch never burns.
    EconomyProperty burningTime{};
    /// Sent when the item is cooked.
    std::string_view lesson{};
    /// The level in which nothing burns on it; 0 is none.
    int tutorialLevel = 0;
    SoundEffect placingSound = grillingSound;
    float placingVolume = 1;
    /// The scale that the item swells to as it lands.
    float itemPop = 1.1f;
    RingScales ring{};
    /// The cooked picture is whole this many seconds before the item is cooked.
    float fadeLead = 1;
    bool hopsWhenCooked = false;
    /// What the cooked item flashes to while it is left to burn.
    std::optional<Color> burnWarning{};
    /// The ring throbs through the second half of the burning time.
    bool ringPulses = false;
    /// Until it is bought it is absent, in place of showing a lock.
    bool hiddenWhileLocked = false;
    /// Stores the unlock flag of stove 0, which its upgrade card waits for.
    bool announcesFirstStove = false;
    FrameRun frameRun{};
};

/// The tint of food that is about to burn.
constexpr Color scorchColor = Color::rgb(0xffaf70);

/// Swings the image's colour to `color` and back to white, once a second, until it is killed.
void flash(Image& image, Color color);
/// Fades `raw` out over `seconds`, and `cooked` in `lead` seconds sooner. Gives the latter fade.
Tween crossFade(Image& raw, Image& cooked, float seconds, float lead);

/// Cooks one item at a time, and burns it when it is left too long. It owns the item until a
/// plate or the bin takes it, and passes its own taps on to it.
class Stove : public Station {
public:
    enum class State : std::uint8_t { Locked, Free, Cooking, Ready, Burnt };

    /// The nodes under its own that it works with.
    struct Parts {
        /// The parent of the item, at the size that an item is shown.
        Handle<Node> positionOfItem;
        Handle<ProgressRing> timer;
        Handle<Node> lockOfStove;

        // A stove may lack any of the rest.

        Handle<Node> cookingSmoke;
        Handle<Node> burntSmoke;
        /// Shown over an item until it burns or leaves.
        Handle<Node> LidForCooking;
        /// Always on, and tilted as an item goes in.
        Handle<Node> cover;
        /// A flame or a wisp that an open stove always shows.
        Handle<Node> shownWhenUnlocked;
    };

    /// `kind` is a row of the table of kinds, and so outlives the stove.
    Stove(const StoveKind& kind, int unlockedNumber, const Parts& parts);

    bool isAutoOn = false;
    bool isInstantCook = false;

    const StoveKind& kind() const { return *kind_; }
    const Parts& parts() const { return parts_; }
    State state() const;
    CookingItem* itemOnStove() const { return itemOnStove_.get(); }

    /// Starts to cook a fresh copy. Only for a stove whose state is `Free`.
    virtual void getItem(CookingItem& item);
    /// Its item has left: it is free, and all that it showed or timed for the item ends.
    virtual void release();
    /// Destroys its item, whatever its state, and is free.
    void doFreeStoves();
    void disableSmoke() const { showOnlySmoke(nullptr); }
    /// An item that is still cooking will never be done.
    void stopCookCoroutine();
    /// A cooked item will never burn, and the lid comes off.
    void stopBurnCoroutine();

    Rank rank() const override { return Rank::Stove; }
    void upgradeItems() override;
    void saveBurntPowerUp() override { isAutoOn = true; }
    void activeInstantCooking() override { isInstantCook = true; }
    bool awaitsTap() const override;
    void onTap() override;

protected:
    /// From the item's landing to the start of its cooking time.
    virtual Sequence placeItem();
    /// The cooking time starts.
    virtual void showCooking();
    /// The item is cooked.
    virtual void onCooked();
    /// The burning time starts.
    virtual void showBurning(float seconds);
    virtual void showBurnt();

    /// The item swells and settles at `scale`.
    Tween popItem(float scale) const;
    /// Of the current item, in seconds.
    float timeOfStoveForCook() const { return timeOfStoveForCook_; }
    Image& image() const { return *node().get<Image>(); }

private:
    void setCookingTime();
    Sequence waitTillItemCooked();
    Sequence waitTillItemBurnt();
    void showLock();
    void showOnlySmoke(const Node* smoke) const;

    const StoveKind* kind_;
    int unlockedNumber_;
    Parts parts_;
    bool isLocked_;
    bool isTutorialLevel_ = false;
    Handle<CookingItem> itemOnStove_;
    float timeOfStoveForCook_ = 0;
    RunningSequence cookingAndBurning_;
};

} // namespace ladle
