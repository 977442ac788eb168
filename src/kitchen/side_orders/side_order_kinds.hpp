/*
 * Ties each product to its price, its picture's level, the holders that it waits on and the maker
 * that turns it out, as constant rows that the stations point to. A maker's row names its side
 * order and the manager's method that finds a holder for each new piece, and a holder's row names
 * the side order that it takes. Prices and levels are functions, so they are worked out when asked
 * for. The rows are inline, which gives each one address in the whole program, and kinds can be
 * compared by it. Some rows copy fields of earlier ones, so their order matters.
 */
#pragma once

#include "data/game_constants.hpp"
#include "data/items_economy.hpp"
#include "data/products_game.hpp"
#include "gameplay/tutorials/tutorial_flags.hpp"
#include "kitchen/side_orders/holder_managers.hpp"

// Every drink, dessert and side order, with its holder and what makes it.

namespace ladle::sideOrders {

using Pace = MakerAnimation::Pace;
using After = MakerAnimation::After;

// Turns a property into a plain function that a constant row can hold. It reads the property at
// each call, so a price set during play, like that of the fries, counts from then on.
template <const EconomyProperty& property>
int valueOf() {
    return property.get();
}

// The key is a template argument because a plain function pointer cannot carry it along.
template <const std::string_view& key>
std::size_t levelOf() {
    return upgradeLevel(key);
}

std::size_t hummusLevel();
/// From 0 to 2 for the last of the three packets that was bought, or -1.
int lastFriesPacket();
std::size_t friesLevel();

// The two flags about taps stay false, so a piece that is switched over can no longer be tapped.
inline constexpr AutoServeRule servesItself{.onArrival = true, .whileParked = true};
// Taps count from the start of the hop, and `arrive` comes after its 0.2 seconds, while the drink
// is still growing.
inline constexpr Parking asDrink{.growSeconds = 0.5f, .isServableOnTheWay = true};
// Without `isServableOnTheWay`, a dish takes no taps until it has dropped onto its holder.
inline constexpr Parking asDish{.sound = cakeOrPiePlaceSound};

// Soda and milkshakes

/// Above this level the soda is the Italian table's: the same stations under other keys.
inline constexpr int lastLevelOfFirstSoda = 10;

inline constexpr SideOrderKind Glass_Soda{
    .name = "Glass_Soda",
    .idOfProduct = ProductsGame::glass_Soda_ID,
    .price = valueOf<PRICE_OF_SODA_COLD_DRINK>,
    .lookLevel = levelOf<GameConstants::unlockSodaGlasses>,
    .tutorialKey = GameConstants::sodaDrinkToturial,
    .autoServe = servesItself,
};
// Name, product, price and hint stay those of `Glass_Soda`. The level comes from another key, and
// the empty rule means that the auto-serve boost changes nothing. As a row of its own it has its
// own address, so it counts as another drink.
inline constexpr SideOrderKind italianGlass_Soda = [] {
    SideOrderKind glass = Glass_Soda;
    glass.lookLevel = levelOf<GameConstants::unlockJugAndGlass>;
    glass.autoServe = {};
    return glass;
}();
// Shares the soda's hint key and has no auto-serve rule.
inline constexpr SideOrderKind ShakeGlass{
    .name = "ShakeGlass",
    .idOfProduct = ProductsGame::MilkShake,
    .price = valueOf<PRICE_OF_DONUT_COFFE>,
    .lookLevel = levelOf<GameConstants::UnlockDonutCoffe>,
    .tutorialKey = Glass_Soda.tutorialKey,
};

// The key works twice: by itself it gives the level of the glass's picture, and with a number
// after it, it tells whether that holder is bought.
inline constexpr HolderKind GlassHolder_Soda{"GlassHolder_Soda", &Glass_Soda,
                                             GameConstants::unlockSodaGlasses, asDrink};
inline constexpr HolderKind italianGlassHolder_Soda{GlassHolder_Soda.name, &italianGlass_Soda,
                                                    GameConstants::unlockJugAndGlass, asDrink};
// Holders go by the machine's key here, while the picture of the glass goes by `UnlockDonutCoffe`.
inline constexpr HolderKind ShakeGlassHolder{"ShakeGlassHolder", &ShakeGlass,
                                             GameConstants::UnlockShakeMachine, asDrink};

// A nozzle refills without a tap, when it is upgraded and whenever a glass of its is served, and
// instant cooking leaves it alone. Its batch is the number that the layout gives, 1 by default.
// Its level is that of its glass, so the two change their looks together.
constexpr MakerKind nozzle(std::string_view name, const SideOrderKind& glass,
                           bool (*sendOnPositions)(SideOrder&), MakerAnimation stream) {
    return {
        .name = name,
        .makes = &glass,
        .sendOnPositions = sendOnPositions,
        .level = glass.lookLevel,
        .time = TIMER_OF_SODA_MACHINE,
        .start = MakerKind::Start::ByItself,
        .batch = MakerKind::Batch::Fixed,
        .instant = MakerKind::Instant::Never,
        .animation = stream,
        .sounds = {.start = {pouringSound}, .end = fryingCompleteSound},
    };
}

// An overlay that goes idle is cleared, so the stream is gone between runs. Each of its frames
// lasts the default 0.1 seconds.
inline constexpr MakerKind Juicer_Soda =
    nozzle("Juicer_Soda", Glass_Soda, through<&GlassHolderManager::placeSodaGlassOnTable>,
           {.pace = Pace::Loop, .after = After::Idle, .isOverlay = true});
// Only the glass, with its level, and the way to a holder differ from the first soda.
inline constexpr MakerKind italianJuicer_Soda =
    nozzle(Juicer_Soda.name, italianGlass_Soda,
           through<&GlassHolderManager::placeGlassOnItalianTable>, Juicer_Soda.animation);
// The last frame is held back from the loop and shown between runs. The frames keep real time, so
// they do not follow the game's clock.
inline constexpr MakerKind ShakeMachine =
    nozzle("ShakeMachine", ShakeGlass, through<&GlassHolderManager::placeShakeGlassOnTable>,
           {.pace = Pace::Loop,
            .after = After::StillFrame,
            .isOverlay = true,
            .frameSeconds = 0.2f,
            .timeBase = TimeBase::Real});

// Nozzles and pictures share one level: level 0 opens one nozzle, level 2 opens three.
inline constexpr DispenserKind Jicer_Soda_Manager{"Jicer_Soda_Manager", &Juicer_Soda,
                                                  Juicer_Soda.level};
inline constexpr DispenserKind italianJicer_Soda_Manager{
    Jicer_Soda_Manager.name, &italianJuicer_Soda, italianJuicer_Soda.level};
// Takes a level of its own, since that of its nozzle follows the glass: a better glass opens no
// further nozzle.
inline constexpr DispenserKind ShakeMachineManager{
    .name = "ShakeMachineManager",
    .nozzle = &ShakeMachine,
    .level = levelOf<GameConstants::UnlockShakeMachine>,
    .showsLevel = false,
};

// Juice from a jug

inline constexpr SideOrderKind Glass{
    .name = "Glass",
    .idOfProduct = ProductsGame::glass_Juice_ID,
    .price = valueOf<PRICE_OF_COLD_DRINK>,
    .lookLevel = levelOf<GameConstants::unlockJuiceGlasses>,
    .tutorialKey = GameConstants::coldDrinkToturial,
    .autoServe = servesItself,
};
// `JuiceGlassManager` finds its glasses by the address of this row. Without an auto-serve rule,
// `autoServePowerUpisActive` leaves them as they are.
inline constexpr SideOrderKind JuiceGlass{
    .name = "JuiceGlass",
    .idOfProduct = ProductsGame::Juice_Glass_ID,
    .price = valueOf<PRICE_OF_COLD_DRINK>,
    .lookLevel = levelOf<GameConstants::unlockJugAndGlass>,
};

// Each key is also the one that gives the level of the drink's picture.
inline constexpr JugGlassKind jugGlasses[] = {
    {&Glass, GameConstants::unlockJuiceGlasses},
    {&JuiceGlass, GameConstants::unlockJugAndGlass},
};

// While the last key is set, a glass is offered as soon as it arrives, even if it was not switched
// to serve itself.
inline constexpr HolderKind GlassHolder{
    .name = "GlassHolder",
    .holds = &Glass,
    .unlockKey = GameConstants::unlockJuiceGlasses,
    .parking = asDrink,
    .servesOnArrivalKey = GameConstants::autoServeCustomers,
};

// Drinks whose machines run by themselves

inline constexpr SideOrderKind SugerCan_JuiceGlass{
    .name = "SugerCan_JuiceGlass",
    .idOfProduct = ProductsGame::glass_Suger_Can_ID,
    .price = valueOf<PRICE_OF_JUICE_SUGER_CANE>,
    .lookLevel = levelOf<GameConstants::unlockJuice_Suger_Cane_Glasses>,
    .tutorialKey = GameConstants::sugerCaneGlassToturial,
    .autoServe = servesItself,
};
// Under the boost, both new and parked glasses serve themselves and still answer taps.
inline constexpr SideOrderKind Glass_Lassi{
    .name = "Glass_Lassi",
    .idOfProduct = ProductsGame::glass_Lassi_ID,
    .price = valueOf<PRICE_OF_LASSI_GLASS>,
    .lookLevel = levelOf<GameConstants::unlockLassiGlasses>,
    .tutorialKey = GameConstants::lassiGlassToturial,
    .autoServe = {.onArrival = true,
                  .whileParked = true,
                  .newOnesTakeTaps = true,
                  .parkedOnesTakeTaps = true},
};
// New cups keep answering taps under the boost, but parked ones stop once they are switched.
inline constexpr SideOrderKind CoffeeCup{
    .name = "CoffeeCup",
    .idOfProduct = ProductsGame::coffee_ID,
    .price = valueOf<PRICE_OF_COFFEE>,
    .lookLevel = levelOf<GameConstants::unlockCoffee_Cups>,
    .tutorialKey = GameConstants::coffeeToturial,
    .autoServe = {.onArrival = true, .whileParked = true, .newOnesTakeTaps = true},
};

inline constexpr HolderKind GlassHolder_SugerCane{"GlassHolder_SugerCane", &SugerCan_JuiceGlass,
                                                  GameConstants::unlockJuice_Suger_Cane_Glasses,
                                                  asDrink};
inline constexpr HolderKind GlassHolder_Lassi{"GlassHolder_Lassi", &Glass_Lassi,
                                              GameConstants::unlockLassiGlasses, asDrink};
inline constexpr HolderKind CoffeeHolder{"CoffeeHolder", &CoffeeCup,
                                         GameConstants::unlockCoffee_Cups, asDrink};

// The batch grows with the level of the drink: one at level 0, three at level 2. It comes out
// `closeSeconds` after the run's time, when the ring has closed. Under instant cooking the run and
// its ring both take 0 seconds, but that wait remains.
constexpr MakerKind drinkMachine(std::string_view name, const SideOrderKind& drink,
                                 bool (*sendOnPositions)(SideOrder&), EconomyProperty time) {
    return {
        .name = name,
        .makes = &drink,
        .sendOnPositions = sendOnPositions,
        .level = drink.lookLevel,
        .time = time,
        .start = MakerKind::Start::ByItself,
        .waitsForRing = true,
        .ring = largeRing,
        .animation = {.pace = Pace::SpreadInWholeSeconds},
        .sounds = {.start = {grinderSound}, .end = fryingCompleteSound},
    };
}

inline constexpr MakerKind SugerCaneMachine =
    drinkMachine("SugerCaneMachine", SugerCan_JuiceGlass,
                 through<&IndianDishesHolderManager::sendSugerCaneGlassOnPositions>,
                 TIMER_OF_JUICE_SUGER_CANE_MACHINE);
inline constexpr MakerKind CoffeeMachine =
    drinkMachine("CoffeeMachine", CoffeeCup,
                 through<&IndianDishesHolderManager::sendCoffeePositions>, TIMER_OF_COFFEE_MACHINE);
// Differs from the other drink machines in that the layout sets its batch and its frames loop over
// the pot. With `After::SameFrame`, the overlay stays on the frame where the run stopped it.
inline constexpr MakerKind Chatti_Lassi = [] {
    MakerKind pot = drinkMachine("Chatti_Lassi", Glass_Lassi,
                                 through<&IndianDishesHolderManager::sendLassiGlassOnPositions>,
                                 TIMER_OF_CHATTI_LASSI);
    pot.batch = MakerKind::Batch::Fixed;
    pot.animation = {.pace = Pace::Loop, .isOverlay = true};
    return pot;
}();

// Desserts

inline constexpr SideOrderKind Cake{
    .name = "Cake",
    .idOfProduct = ProductsGame::cake_ID,
    .price = valueOf<PRICE_OF_CAKE>,
    .lookLevel = levelOf<GameConstants::upgradeCakeMaker>,
    .tutorialKey = GameConstants::cakePlateToturial,
    .autoServe = servesItself,
};
inline constexpr SideOrderKind Pie{
    .name = "Pie",
    .idOfProduct = ProductsGame::pie_ID,
    .price = valueOf<PRICE_OF_PIE>,
    .lookLevel = levelOf<GameConstants::upgradePieMaker>,
    .tutorialKey = GameConstants::pieToturial,
    .autoServe = servesItself,
};
// Its price is a field of the economy and not a property, so a lambda stands in for `valueOf`. It
// shares the pie's hint key.
inline constexpr SideOrderKind Brownie{
    .name = "Brownie",
    .idOfProduct = ProductsGame::Bronwe,
    .price = [] { return ItemsEconomy::instance->PriceofBrowne; },
    .lookLevel = levelOf<GameConstants::UnlockBrowne>,
    .tutorialKey = Pie.tutorialKey,
};

inline constexpr HolderKind CakeHolder{"CakeHolder", &Cake, GameConstants::upgradeCakeMaker, asDish,
                                       "c1_Click"};
inline constexpr HolderKind PieHolder{"PieHolder", &Pie, GameConstants::upgradePieMaker, asDish,
                                      "C1_0_Click"};
// Opens with the purchases for cake holders, although the brownie's picture goes by
// `UnlockBrowne`.
inline constexpr HolderKind CakeHolderDessertTable{"CakeHolderDessertTable", &Brownie,
                                                   GameConstants::upgradeCakeMaker, asDish, "DB"};

// The frames replace the body's picture, so going idle brings back the one for the present level.
inline constexpr MakerAnimation shutsItsDoor{.pace = Pace::Spread, .after = After::Idle};
inline constexpr MakerSounds bakingSounds{.start = {ovenDoorCloseSound, ovenSound},
                                          .end = ovenDoorOpenSound};

// Under instant cooking the cakes come out at once while the ring still runs its full time. Only
// the start sounds are taken over, so no door opens at the end.
inline constexpr MakerKind CakeMaker{
    .name = "CakeMaker",
    .makes = &Cake,
    .sendOnPositions = through<&DessertHolderManager::placeCakesOnTable>,
    .level = Cake.lookLevel,
    .time = TIMER_OF_CAKE_MAKING,
    .instant = MakerKind::Instant::AheadOfItsRing,
    .animation = shutsItsDoor,
    .sounds = {.start = bakingSounds.start},
};
// A run of 6 seconds shows three frames of 2 seconds each, and the next run goes on from there.
inline constexpr MakerKind PieMaker{
    .name = "PieMaker",
    .makes = &Pie,
    .sendOnPositions = through<&DessertHolderManager::sendPieOnPositions>,
    .level = Pie.lookLevel,
    .time = TIMER_OF_PIE_MAKING,
    .animation = {.pace = Pace::ThreePerRun, .timeBase = TimeBase::Real},
    .sounds = bakingSounds,
};
// Shares level and time with `CakeMaker`, so a cake upgrade also gives a larger batch of brownies.
// Unlike the cakes, they are never instant and wait for the ring to close.
inline constexpr MakerKind Oven{
    .name = "Oven",
    .makes = &Brownie,
    .sendOnPositions = through<&DessertHolderManager::sendBrownieOnPositions>,
    .level = CakeMaker.level,
    .time = TIMER_OF_CAKE_MAKING,
    .instant = MakerKind::Instant::Never,
    .waitsForRing = true,
    .animation = shutsItsDoor,
    .sounds = bakingSounds,
};

// Naan, gol gappa and hummus

inline constexpr SideOrderKind Nan{
    .name = "Nan",
    .idOfProduct = ProductsGame::nan_ID,
    .price = valueOf<PRICE_OF_NAN>,
    .lookLevel = levelOf<GameConstants::upgradeTandoor>,
    .tutorialKey = GameConstants::nanClickedToturial,
    .autoServe = servesItself,
};
inline constexpr SideOrderKind GolGappy{
    .name = "GolGappy",
    .idOfProduct = ProductsGame::golGappy_ID,
    .price = valueOf<PRICE_OF_GOL_GAPPY>,
    .lookLevel = levelOf<GameConstants::upgradeGolGappyMaker>,
    .autoServe = servesItself,
};
// Its level comes from a counter and not from the maker's key, so plate and maker can stand at
// different levels. Plates already parked when the boost starts are not switched.
inline constexpr SideOrderKind Hummus{
    .name = "Hummus",
    .idOfProduct = ProductsGame::hummus_ID,
    .price = valueOf<PRICE_OF_HUMMUS>,
    .lookLevel = hummusLevel,
    .tutorialKey = GameConstants::hummusClickedToturial,
    .autoServe = {.onArrival = true, .newOnesTakeTaps = true},
};

inline constexpr HolderKind NanHolder{"NanHolder", &Nan, GameConstants::upgradeTandoor, asDish,
                                      "D1_2_Click"};
inline constexpr HolderKind GolGappyHolder{
    "GolGappyHolder", &GolGappy, GameConstants::upgradeGolGappyMaker, asDish, "D1_1_Click"};
// Sends the same lesson as a naan that is parked.
inline constexpr HolderKind HummusHolder{
    "HummusHolder", &Hummus, GameConstants::upgradeHummusMaking, asDish, NanHolder.lesson};

// The glow of the run is an overlay and is cleared at the end. Its first sound is played only
// under instant cooking.
inline constexpr MakerKind Tandoor{
    .name = "Tandoor",
    .makes = &Nan,
    .sendOnPositions = through<&IndianDishesHolderManager::placeNanOnPlace>,
    .level = Nan.lookLevel,
    .time = TIMER_OF_TANDOOR,
    .isUnlockedByLevel = true,
    .ring = largeRing,
    .animation = {.pace = Pace::Spread, .after = After::Idle, .isOverlay = true},
    .sounds = {.instantStart = sparckleSound, .end = ovenDoorOpenSound},
};
// The loop sounds every 0.4 seconds at half volume, and an instant run plays `instantStart` in its
// place.
inline constexpr MakerKind GolGappyMaker{
    .name = "GolGappyMaker",
    .makes = &GolGappy,
    .sendOnPositions = through<&IndianDishesHolderManager::placeGolGappyOnPlace>,
    .level = GolGappy.lookLevel,
    .time = TIMER_OF_GOL_GAPPY_MAKING,
    .isUnlockedByLevel = true,
    .ring = largeRing,
    .sounds = {.instantStart = sparckleSound,
               .loop = golGappyMakingSound,
               .end = ovenDoorOpenSound},
};
// The batch is a stored number, apart from the level, so either can be upgraded alone. A plate
// comes out at full scale, where the other makers start at half.
inline constexpr MakerKind HummusMaking{
    .name = "HummusMaking",
    .makes = &Hummus,
    .sendOnPositions = through<&IndianDishesHolderManager::placeHummusOnPlace>,
    .level = levelOf<GameConstants::upgradeHummusMaking>,
    .time = TIMER_OF_HUMMUS,
    .batch = MakerKind::Batch::Stored,
    .batchKey = GameConstants::upgradeHummusMakingCount,
    .ring = largeRing,
    .newScale = 1,
    .animation = {.pace = Pace::Spread},
    .sounds = Tandoor.sounds,
    .lesson = "C1_3",
};

// Fries by the batch

inline constexpr SideOrderKind Fries{
    .name = "Fries",
    .idOfProduct = ProductsGame::Burger_Table_Fries,
    .price = valueOf<PRICE_OF_FRIES>,
    .lookLevel = friesLevel,
    .tutorialKey = "isFriesClickedTutorialPlayed",
};
// `lastFriesPacket` reads this key with the numbers 1 to 3, so buying a holder also raises the
// level of the fries, and with it their price. The empty parking keeps the defaults: no taps
// before it lands.
inline constexpr HolderKind FriesHolder{"FriesHolder", &Fries, "UNLOCK_FRIES_PACKET_Soup", {}};
// The layout sets the batch, so a higher level changes pictures and price but not how many packets
// come out.
inline constexpr MakerKind Fryer{
    .name = "Fryer",
    .makes = &Fries,
    .sendOnPositions = through<&FriesHolderManager::placeFriessOnTable>,
    .level = friesLevel,
    .time = TIMER_OF_FRYER,
    .batch = MakerKind::Batch::Fixed,
    .instant = MakerKind::Instant::Never,
    .ring = {.pop = 1.1f, .rest = 0.9f},
    .animation = {.pace = Pace::Loop, .after = After::Idle, .isOverlay = true},
    .sounds = {.start = {boilingSound}, .end = fryingCompleteSound},
};

// What a layout can name. The Italian soda stands in for the first one by the level's number.

inline constexpr const DispenserKind* dispensers[] = {&Jicer_Soda_Manager, &ShakeMachineManager};

// The nozzles are left out, since their dispensers point to them.
inline constexpr const MakerKind* makers[] = {
    &SugerCaneMachine, &CoffeeMachine, &Chatti_Lassi, &CakeMaker, &PieMaker, &Oven,
    &Tandoor,          &GolGappyMaker, &HummusMaking, &Fryer,
};

// `italianGlassHolder_Soda` is left out because it bears the same name as the first row, and a
// name must lead to one row.
inline constexpr const HolderKind* holders[] = {
    &GlassHolder_Soda, &ShakeGlassHolder, &GlassHolder, &GlassHolder_SugerCane,  &GlassHolder_Lassi,
    &CoffeeHolder,     &CakeHolder,       &PieHolder,   &CakeHolderDessertTable, &NanHolder,
    &GolGappyHolder,   &HummusHolder,     &FriesHolder,
};

} // namespace ladle::sideOrders
