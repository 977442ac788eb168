#pragma once

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "gameplay/stations/item.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

class Kitchen;

/// Anything that stands on a table. What the level and the boosts ask of the whole kitchen
/// reaches every station through these operations; each does nothing unless it is overridden.
class Station : public Tappable {
public:
    /// At level start the stations are refreshed rank by rank: a machine that starts to pour must
    /// find its holders already unlocked.
    enum class Rank : std::uint8_t { Stove, RawItem, Plate, Topping, Holder, Machine };

    virtual Rank rank() const = 0;
    /// Reads its unlock and upgrade keys: what shows, its pictures, its price, its order picture.
    virtual void upgradeItems() {}
    virtual void saveBurntPowerUp() {}
    virtual void activeInstantCooking() {}
    virtual void autoServePowerUpisActive() {}
    /// Under auto-serve: offers what it holds to the waiting customers.
    virtual void serveReadyItems() {}
    /// For the lessons: whether a tap on it now would bring a dish nearer to a customer.
    virtual bool awaitsTap() const { return false; }

    void onTap() override {}

    /// The table it stands on.
    Kitchen& kitchen() const { return *kitchen_; }

protected:
    /// Finds the kitchen above its node. Overrides call this first.
    void onAttach() override;

private:
    /// Outlives the station, which lies in its subtree.
    Kitchen* kitchen_ = nullptr;
};

/// The second swing of a tapped item's wobble.
struct Rebound {
    float scale = 1.1f;
    float seconds = 0.1f;
    float secondsBack = 0.1f;
};

/// Something that the player taps to take a portion of it, and each copy that such a tap makes.
class TappingItems : public Station {
public:
    Item item = Item::None;
    /// The ingredient name that a plate collects, and the name of its picture in an order.
    std::string nameOfItem;
    /// Coins that it adds to a dish.
    int priceOfItem = 0;
    bool isClickable = true;
    /// Shown though no level has unlocked it.
    bool byDefaultUnlock = false;

    void disableTouch() { isClickable = false; }
    void enableTouch() { isClickable = true; }

    /// A plate has taken this copy: it frees the stove or holder it came from, shows its picture
    /// on a plate and takes no more taps. The plate then moves it.
    virtual void landOnPlate() {}
    /// The same for a side plate, where it may look different. `landOnPlate` follows when the
    /// side plate passes it on.
    virtual void landOnSidePlate() { landOnPlate(); }

    /// The wobble of a tapped item. It delays nothing.
    static void popObject(Node& target, Rebound rebound = {});
};

/// Anything that can be served: a plate, a glass, a dessert, a side order.
class OrderServingScript : public Station {
public:
    /// What the serving match compares with the open orders; "" matches none.
    std::string idOfProduct;
    /// Coins that the customer pays for it. `onServingAction` leaves it as it is.
    int priceOfServingItem = 0;
    /// On its way to a customer or the bin: it takes no taps and is not offered again.
    bool isSentToCustomer = false;
    /// Whether a tap serves it.
    bool isClickable = true;
    bool isAutoServeOn = false;

    void resetProductID() { idOfProduct.clear(); }
    /// It has reached the customer: the station resets itself, or the copy frees its holder.
    virtual void onServingAction() = 0;
    /// It was tapped and nobody wants it. Only plates count such taps, towards the bin.
    virtual void increaseDoubleTapCounter() {}

protected:
    /// From now on it serves itself, and a tap does not.
    void switchToAutoServe() {
        isClickable = false;
        isAutoServeOn = true;
    }
};

/// From 0 to 2: the highest of `key` + "1" and `key` + "2" that was bought. 0 for an empty key.
std::size_t upgradeLevel(std::string_view key);

/// One picture, or one run of frames, for each upgrade level.
using LevelPictures = std::array<Sprite, 3>;
using LevelFrames = std::array<std::vector<Sprite>, 3>;

/// Whether the station of that number stands open: number 0 always does, the others once bought.
bool isBought(std::string_view unlockKey, int unlockedNumber);

} // namespace ladle
