#pragma once

#include "data/economy_table.hpp"
#include "engine/graphic.hpp"
#include "gameplay/stations/station.hpp"

#include <array>

namespace ladle {

class Stove;

/// One kind of raw item: a row of `kitchen/stoves/raw_items.hpp`.
struct RawItemKind {
    std::string_view name;
    Item item = Item::None;
    /// Its ingredient name in the recipes.
    std::string_view nameOfItem;
    std::string_view upgradeKey;
    EconomyProperty price;
    /// Where the picture on the plate follows another key than `upgradeKey`.
    std::string_view plateUpgradeKey{};
    /// Hidden until a level unlocks it.
    bool waitsForUnlock = false;
    /// At its last upgrade level it needs the long plates.
    bool outgrowsPlate = false;
};

/// A raw item on the counter, whose tap sends a copy to a stove, and each such copy, whose tap
/// sends it to a plate once it is cooked and to the bin once it is burnt.
class CookingItem : public TappingItems {
public:
    /// The pictures of one upgrade level.
    struct Pictures {
        Sprite onCounter = nullptr;
        Sprite raw = nullptr;
        Sprite cooked = nullptr;
        Sprite burnt = nullptr;
        Sprite onPlate = nullptr;
    };

    /// `kind` is a row of the table of kinds, and so outlives the item.
    CookingItem(const RawItemKind& kind, const std::array<Pictures, 3>& picturesByLevel);

    // Written on a copy by its stove.
    Handle<Stove> occupiesStove;
    bool isCooked = false;
    bool isBurnt = false;

    const RawItemKind& kind() const { return *kind_; }
    const Pictures& pictures() const { return pictures_; }
    /// A copy's own image, and the one over it that fades in as it cooks.
    Image& rawImage() const { return *node().get<Image>(); }
    Image& cookedImage() const { return *cookedImage_; }

    void enaableTouch() { enableTouch(); }
    void setPriceOfItem(CookingItem& meat) const { meat.priceOfItem = kind_->price.get(); }
    /// A raw copy beside it, which no stove has yet.
    CookingItem& makeCopy() const;
    /// Does nothing when it lies on no stove.
    void doFreeStove();

    Rank rank() const override { return Rank::RawItem; }
    void upgradeItems() override;
    bool awaitsTap() const override;
    void onTap() override;
    void landOnPlate() override { leaveStoveAs(pictures_.onPlate); }
    void landOnSidePlate() override { leaveStoveAs(pictures_.cooked); }

protected:
    void onAttach() override;

private:
    void sendCopyToStove();
    void offerToPlates();
    void flyToBin();
    void leaveStoveAs(Sprite picture);

    const RawItemKind* kind_;
    std::array<Pictures, 3> picturesByLevel_;
    Pictures pictures_;
    Handle<Image> cookedImage_;
    bool HastutorialRun_ = false;
};

/// Sends a node to the bin above all stations, reports it there and destroys it.
void throwInBin(Node& waste, Kitchen& kitchen, float seconds);

} // namespace ladle
