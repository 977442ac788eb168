#pragma once

#include "data/economy_table.hpp"
#include "engine/graphic.hpp"
#include "gameplay/stations/first_showing.hpp"
#include "gameplay/stations/kitchen.hpp"

#include <array>

namespace ladle {

/// One kind of topping: a row of `kitchen/toppings/topping_kinds.hpp`.
struct ToppingKind {
    /// Which manager a topping of this kind answers to.
    enum class Family : std::uint8_t { Vegitables, Sauce, Sweets, ICream, Bun };
    /// Which class a topping of this kind is; `Plain` is `Topping` itself.
    enum class Build : std::uint8_t { Plain, Bun, Cutter, Mixer, Fryer };

    /// The dish whose upgrade level picks the set of on-plate pictures; none for a single set.
    struct Dish {
        std::string_view key;
        /// The dish has a second set only, and its first upgrade alone picks that.
        bool firstUpgradeOnly = false;
    };

    /// Toppings that share a key share one introduction: the first of them to be shown uses it up.
    struct Introduction {
        std::string_view key;
        /// That one takes no taps until its lesson frees it.
        bool waitsForLesson = true;
    };

    std::string_view name;
    Family family = Family::Vegitables;
    Build build = Build::Plain;
    Item item = Item::None;
    /// Its ingredient name in the recipes.
    std::string_view nameOfItem;
    /// For a pair of buns, the ingredient name of the top half.
    std::string_view topBun{};
    std::string_view upgradeKey{};
    Dish dish{};
    /// Empty for the scoops, which all cost `ICREAM_PRICE`.
    EconomyProperty price{};
    bool pops = false;
    /// A tap takes the lesson's hint away.
    bool endsHint = true;
    Fanfare fanfare = Fanfare::SoundAndSparkles;
    /// A lock marks its place until a level unlocks it.
    bool showsLock = false;
    Introduction introduction{};
    /// The name of the plates that a cutter fills, which come and go with it.
    std::string_view sidePlates{};
    /// Sent when a cut ends.
    LessonCue cue{};
};

/// One helping of a topping, on its way to a plate or lying on one.
class Portion : public TappingItems {
public:
    explicit Portion(Sprite onPlate) : onPlate_(onPlate) {}

    Image& image() const { return *node().get<Image>(); }

    Rank rank() const override { return Rank::Topping; }
    void landOnPlate() override { image().show(onPlate_); }
    void landOnSidePlate() override {}

protected:
    void onAttach() override;

private:
    Sprite onPlate_;
};

/// Something on the counter that is never used up: each tap offers a portion of it to the plates.
class Topping : public TappingItems {
public:
    /// Each set of pictures is by the topping's own upgrade level.
    struct Look {
        LevelPictures onCounter{};
        /// By the dish's upgrade level.
        std::array<LevelPictures, 3> onPlate{};
        std::array<LevelPictures, 3> topBun{};
        /// Null for a topping that has no cooked picture.
        Sprite Upgraded0CookedImages = nullptr;
        /// May be empty: a node beside the topping that marks its place while it is locked.
        Handle<Node> Lock;
        /// May be empty: a node beside the topping that is shown together with it.
        Handle<Node> Openlatis;
    };

    /// `kind` is a row of the table of kinds, and so outlives the topping.
    Topping(const ToppingKind& kind, const Look& look);

    const ToppingKind& kind() const { return *kind_; }
    /// Cutting, mixing or frying: a tap does nothing until that is over.
    virtual bool isWorking() const { return false; }

    /// Offers one portion at once, even while it takes no taps.
    void autoServe();
    /// The top half of a pair of buns counts as the pair.
    void TapforUperburgger() { onTap(); }
    /// Fades into its cooked picture, if it has one, over `time` seconds.
    void FadeToCooked(float time);

    Rank rank() const override { return Rank::Topping; }
    void upgradeItems() override;
    bool awaitsTap() const override;
    void onTap() override;

protected:
    void onAttach() override;

    /// What a tap does, once it is accepted.
    virtual void clickOnItem();
    /// A new portion under the topping, with its price and its picture on a plate.
    Portion& makePortion() { return makePortion(plateImage_); }
    /// Refused by every plate, it is destroyed.
    void offer(Portion& portion) const;

    std::size_t ownLevel() const;
    std::size_t dishLevel() const;
    Image& image() const { return *node().get<Image>(); }
    const Look& look() const { return look_; }
    void setPlateImage(Sprite picture);

private:
    void DoActiveItems();
    void introduce();
    Portion& makePortion(Sprite onPlate);
    void offerTopBun();

    const ToppingKind* kind_;
    Look look_;
    Sprite plateImage_;
    Sprite topBunImage_;
};

/// Goes under a steak or a fish. It is there from the start, and its price is read at each tap.
class Bun : public Topping {
public:
    /// `upgradedBunImage` is by the step of the kind's upgrade key, from 1 to 3.
    Bun(const ToppingKind& kind, const Look& look, const LevelPictures& upgradedBunImage)
        : Topping(kind, look), upgradedBunImage_(upgradedBunImage) {}

    void upgradeItems() override;

protected:
    void clickOnItem() override;

private:
    LevelPictures upgradedBunImage_;
};

} // namespace ladle
