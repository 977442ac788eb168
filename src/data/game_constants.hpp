/*
 * Gives names to the texts under which the game's state is saved, and holds a few fixed tables and
 * numbers that go with them. Nothing here reads or writes: a caller passes a constant, alone or
 * with a number put after it, to the code that does. Because every key is a plain
 * `std::string_view`, the compiler cannot tell one from another, and a wrong choice just reaches
 * another entry. The views point to literals, so they stay valid for the whole run. A constant may
 * be renamed along with its uses, but the quoted text may not.
 */
#pragma once

#include <array>
#include <string_view>

/// The keys of the saved state. Saves on players' machines hold these texts, so none may be
/// respelled. A numbered key is built with `numbered(prefix, n)`. Prices and timers have their
/// keys in `data/economy_table.inc`, and the lessons keep theirs with their steps.
namespace ladle::GameConstants {

// Currencies and stocks; read and written through `data/stocks.hpp`.
inline constexpr std::string_view totalCoins = "TotalCoins";
inline constexpr std::string_view totalEarnedCoins = "totalEarnedCoins";
inline constexpr std::string_view SpentTotalCoins = "SpentTotalCoins";
inline constexpr std::string_view totalGems = "TotalGemsOfTheGame";
inline constexpr std::string_view totalEnergy = "TotalEnergyOfTheGame";
inline constexpr std::string_view totalCupCakes = "TotalCupCakesOfTheGame";
// Not to be mixed up with `keyGot`, which takes a level's number and counts that level's keys.
inline constexpr std::string_view keyValue = "KeyValueOfResturent";
// The stocks of the boosts are entries apart from the counters and switches further down:
// `TotalNumberOFInstantBoosts` is one number and `instantCookingBoostCounter` another. The capital
// `OF` belongs to the text.
inline constexpr std::string_view numberOfInstantCookBoosts = "TotalNumberOFInstantBoosts";
inline constexpr std::string_view numberOfCustomerBoosts = "TotalNumberOFCustomersBoosts";
inline constexpr std::string_view numberOfDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
inline constexpr std::string_view numberOfAutoServeCustomerBoosts =
    "TotalNumberOFAutoServeCustomerBoosts";
inline constexpr std::string_view numberOfNoBurnBoosts = "TotalNumberOFNoBurnBoosts";

// Settings and the first run. `isSeletedLanguage` and `installDateDay` hold texts.
inline constexpr std::string_view FirstTimePlay = "FirstTimePlay";
inline constexpr std::string_view FirstTimeUpgrade = "FirstTimeUpgrade";
inline constexpr std::string_view soundStatus = "SoundStatus";
inline constexpr std::string_view musicStatus = "MusicStatus";
inline constexpr std::string_view isLanguageSelected = "isLanguageSelected";
// Holds a text, whereas `isLanguageSelected` above does not, although the two names differ by
// little more than word order. The saved key reads `isSelectedSelected`, so a search of a save for
// the constant's own name finds nothing.
inline constexpr std::string_view isSeletedLanguage = "isSelectedSelected";
inline constexpr std::string_view installDateDay = "installDateDay";

// Energy and the daily spin. The moments and the difference in milliseconds are texts.
inline constexpr std::string_view energyTimeToStore = "SaveSecStatusForEnergy";
// A 32-bit `int` counts milliseconds only up to 2,147,483,647, which is just under 25 days. A
// moment or a longer wait can need more room than that, so the entries that hold moments must be
// read and written as texts and not with `getInt`.
inline constexpr std::string_view energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
inline constexpr std::string_view energyTimeInMiliSecondsForDifference =
    "energyTimeInMiliSecondsDorDifference";
// This text has `ForDifference` where the one before it has `DorDifference`, so neither key can be
// built from the other.
inline constexpr std::string_view isEnergyTimeInMiliSecondsStoreForDifference =
    "isEnergyTimeInMiliSecondsStoreForDifference";
inline constexpr std::string_view isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
inline constexpr std::string_view differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
inline constexpr std::string_view energyDownStatus = "EnergyDownStatus";
inline constexpr std::string_view firstTimeGiveAssets = "firstTimeGiveAssets";
inline constexpr std::string_view isTimerRunningForEnergy = "isTimerRunningForEnergy";
inline constexpr std::string_view dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
inline constexpr std::string_view isDailySpinForFirstTime = "isDailySpinForFirstTime";

// Boosts: first uses, the ones switched on for the next level, and the power-up counters.
inline constexpr std::string_view noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
inline constexpr std::string_view instantCookBoostFirstUse = "instantCookBoostFirstUse";
inline constexpr std::string_view noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
// The text is `noAutoServeBoostFirstUse`. The leading `no` does not turn the meaning round: it
// marks a first use like its four neighbours.
inline constexpr std::string_view autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
inline constexpr std::string_view doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
// In these five switches the text differs from the constant's name each time; for example,
// `instantOfStoves` is saved as `isInstantCookingOn`. Look in a save for the text.
inline constexpr std::string_view autoOfCustomer = "isAutoOnOfCustomer";
inline constexpr std::string_view autoOfStoves = "isAutoOnOfStove";
inline constexpr std::string_view instantOfStoves = "isInstantCookingOn";
inline constexpr std::string_view doubleCoins = "isDoubleCoinsOn";
inline constexpr std::string_view autoServeCustomers = "autoServeCustomersOn";
inline constexpr std::string_view isautoServeCustomersUnlocked = "isAutoServeCustomersUnlocked";
// Four counters stand against five first uses and five switches: auto-serve has none here. A loop
// over the boosts therefore cannot take for granted that each has a counter.
inline constexpr std::string_view instantCookingBoostCounter = "instantCookingBoostCounter";
inline constexpr std::string_view noBurnBoostCounter = "noBurnBoostCounter";
inline constexpr std::string_view doubleCoinsBoostCounter = "doubleCoinsBoostCounter";
inline constexpr std::string_view noAngryBoostCounter = "noAngryBoostCounter";

// Levels. `levelNumber` and `subLevels` alone hold the selection. With a level's number,
// `levelNumber` says that it is open, `levelNumber` + `subLevels` counts its sub-levels won and
// `keyGot` its keys.
inline constexpr std::string_view levelNumber = "LevelNumber";
// The level number decides what the entry means. Alone, this key holds the selected sub-level;
// joined with `levelNumber` and, say, level 3, it counts the wins in level 3. A caller that leaves
// the number out gets a selection where it expects a count.
inline constexpr std::string_view subLevels = "SubLevelsOfResturent";
inline constexpr std::string_view keyGot = "GotKeyOfLevel";
inline constexpr std::string_view isLevelCompleted = "isLevelCompleted";
inline constexpr std::string_view unlockNewWorld = "UnlockNewWorld";
inline constexpr std::string_view shouldLevelScreenActive = "ShouldLevelScreenActive";
inline constexpr std::string_view shouldTargetScreenOn = "shouldTargetScreenOn";
inline constexpr std::string_view customerServingCounter = "CustomerServingCounter";
inline constexpr std::string_view dialogueCounter = "DialogueCounter";
inline constexpr std::string_view tutorialLevel1Status = "TutorialLevel1Status";
inline constexpr std::string_view unlockItemsStatus = "UnlockItemWithName_";
inline constexpr std::string_view runtutorialForSideTarget = "RunTutorialForSideTarget_";

// The lesson steps that plates read: 1 once the step was shown.
inline constexpr std::string_view pattyPlateToturial = "isPattyPlateTutorialPlayed";
// The constants say `Toturial` and the saved texts say `Tutorial`. That holds for the whole group,
// so a save has to be searched for the second spelling.
inline constexpr std::string_view fishPlateToturial = "isFishPlateTutorialPlayed";
inline constexpr std::string_view shashlikPlateToturial = "isShashlikPlateTutorialPlayed";
inline constexpr std::string_view ricePlateToturial = "isRicePlateTutorialPlayed";
inline constexpr std::string_view dosaPlateToturial = "isDosaPlateTutorialPlayed";
inline constexpr std::string_view pooriPlateToturial = "isPooriPlateTutorialPlayed";
inline constexpr std::string_view pooriSaladPlateToturial = "isPooriSaladPlateTutorialPlayed";
inline constexpr std::string_view jalaibiToturial = "isJalaibiTutorialPlayed";
inline constexpr std::string_view sheeraPlateToturial = "isSheeraPlateTutorialPlayed";
inline constexpr std::string_view prathaPlateToturial = "isPrathaPlateTutorialPlayed";
inline constexpr std::string_view shawarmaBreadToturial = "isShawarmaBreadTutorialPlayed";
inline constexpr std::string_view shawarmaPlateToturial = "isShawarmaPlateTutorialPlayed";
inline constexpr std::string_view mandiPlateToturial = "isMandiPlateTutorialPlayed";

// Followed by a bundle's name: that bundle's hash, as text.
inline constexpr std::string_view hashCodeKey = "HashCode";

// Stoves and plates. Followed by a station's number: 1 once that station is bought.
inline constexpr std::string_view unlockPattyStoves = "UNLOCK_PATTY_STOVE_";
// The number comes after the underscore, so station 2 is `UNLOCK_SHASHLIK_STOVE_2`. Each station
// has its own flag, and the flag of one says nothing about the stations before it.
inline constexpr std::string_view unlockShashlikStoves = "UNLOCK_SHASHLIK_STOVE_";
inline constexpr std::string_view unlockFishStoves = "UNLOCK_FISH_STOVE_";
inline constexpr std::string_view unlock_Chinies_Rice_Stoves = "UNLOCK_CHINIES_RICE_STOVE_";
// Has no closing underscore, so station 2 is `unlock_Fryer2`. Adding one for neatness would make
// `unlock_Fryer_2`, an entry that existing saves lack, and a station already bought would count as
// not bought.
inline constexpr std::string_view unlock_Fryer = "unlock_Fryer";
inline constexpr std::string_view unlockBhajiStoves = "UNLOCK_BHAJI_STOVE_";
inline constexpr std::string_view unlockPooriStove = "UNLOCK_POORI_STOVE_";
inline constexpr std::string_view unlockDosaStoves = "UNLOCK_DOSA_STOVE_";
inline constexpr std::string_view unlockKababStoves = "UNLOCK_KABAB_STOVE_";
inline constexpr std::string_view unlockPrathaStove = "UNLOCK_PRATHA_STOVE_";
inline constexpr std::string_view unlockJalaibiStove = "UNLOCK_JALAIBI_STOVE_";
// From here to `UnlockWafflesStove` the number follows the last letter directly, and the capitals
// differ: three texts begin with `unlock`, the last with `Unlock`.
inline constexpr std::string_view unlockPizzaoven = "unlockPizzaoven";
inline constexpr std::string_view unlockPastaStove = "unlockPastaStove";
inline constexpr std::string_view unlockDonutStove = "unlockDonutStove";
inline constexpr std::string_view UnlockWafflesStove = "UnlockWafflesStove";
inline constexpr std::string_view unlockMandiMeatStoves = "UNLOCK_MANDI_MEAT_STOVE_";
inline constexpr std::string_view unlockRiceCookerStove = "UNLOCK_RICE_COOKER_STOVE_";
inline constexpr std::string_view unlockShawarmaStove = "UNLOCK_SHAWARMA_STOVE_";
inline constexpr std::string_view unlockShawarmaMeatStove = "UNLOCK_SHAWARMA_MEAT_STOVE_";

// Other keys begin with the same text, such as `UNLOCK_PLATE_DOSA_`. The digit keeps them apart:
// plate 1 is `UNLOCK_PLATE_1`, dosa plate 1 is `UNLOCK_PLATE_DOSA_1`. A search for everything that
// starts with this prefix would gather the other kinds too.
inline constexpr std::string_view unlockPlates = "UNLOCK_PLATE_";
inline constexpr std::string_view unlockFishPlates = "UNLOCK_FISH_PLATE_";
// The 2 belongs to the prefix and the plate's number comes after it: plate 3 is
// `UNLOCK_PLATE_SCENE_2_3`.
inline constexpr std::string_view unlockScene2Plates = "UNLOCK_PLATE_SCENE_2_";
inline constexpr std::string_view unlockScene2PlateRice = "UNLOCK_PLATE_RICE_SCENE_2_";
inline constexpr std::string_view unlockDosaPlates = "UNLOCK_PLATE_DOSA_";
inline constexpr std::string_view unlockPooriPlate = "UNLOCK_PLATE_POORI_";
inline constexpr std::string_view unlockOnionPlate = "UNLOCK_PLATE_ONION_";
inline constexpr std::string_view unlockJalaibiPlates = "UNLOCK_PLATE_JALAIBI_";
inline constexpr std::string_view unlockSheeraPlate = "UNLOCK_PLATE_SHEERA_";
inline constexpr std::string_view unlockPrathaPlate = "UNLOCK_PLATE_PRATHA_";
inline constexpr std::string_view unlockPizzaBoard = "unlockPizzaBoard";
inline constexpr std::string_view unlockPastaPlates = "unlockPastaPlates";
inline constexpr std::string_view unlockIceCones = "unlockIceCones";
inline constexpr std::string_view UnlockDonutPlate = "UnlockDonutPlate";
inline constexpr std::string_view UnlockWafflesPlate = "UnlockWafflesPlate";
inline constexpr std::string_view unlockMandiPlate = "UNLOCK_PLATE_MANDI_";
inline constexpr std::string_view unlockShawarmaPlates = "UNLOCK_PLATE_SHAWARMA_";
// One letter separates this name from `unlockShawarmaPlates`, and each compiles in the other's
// place. The texts are far apart: this one has `ONION` at its end, the other is
// `UNLOCK_PLATE_SHAWARMA_`.
inline constexpr std::string_view unlockShawarmaPlate = "UNLOCK_SHAWARMA_PLATE_ONION_";

// Machines, makers and what they serve. Followed by a step: 1 once that step is bought.
inline constexpr std::string_view unlockJuiceGlasses = "UNLOCK_JUICE_GLASSES_";
inline constexpr std::string_view unlockSodaGlasses = "UNLOCK_JUICE_GLASSES_SODA_";
inline constexpr std::string_view unlockIceCreamGlasses = "UNLOCK_JUICE_GLASSES_ICE_CREAM_";
inline constexpr std::string_view unlockFriesPackets = "UNLOCK_FRIES_PACKET_";
// The number names the step and the value is a flag. `UPGRADED_COINS_2` at 1 means that step 2 is
// bought, not that two coins or two steps were.
inline constexpr std::string_view coinsUpgraded = "UPGRADED_COINS_";
inline constexpr std::string_view cupCakeUpgraded = "UPGRADED_CUP_CAKE_";
inline constexpr std::string_view upgradeCakeMaker = "UPGRADE_CAKE_MAKER_";
inline constexpr std::string_view upgradePieMaker = "UPGRADE_PIE_MAKER_";
inline constexpr std::string_view upgradeGolGappyMaker = "UPGRADE_GOL_GAPPY_MAKER_";
inline constexpr std::string_view unlockLassiGlasses = "UNLOCK_LASSI_GLASSES_";
inline constexpr std::string_view upgradeTandoor = "UPGRADE_TANDOOR_";
inline constexpr std::string_view unlockJuice_Suger_Cane_Glasses =
    "UNLOCK_JUICE_SUGER_CANE_GLASSES_";
inline constexpr std::string_view unlockJugAndGlass = "unlockJugAndGlass";
inline constexpr std::string_view UnlockShakeMachine = "UnlockShakeMachine";
inline constexpr std::string_view UnlockBrowne = "UnlockBrowne";
inline constexpr std::string_view unlockCoffee_Cups = "UNLOCK_COFFEE_CUP_";
// A flag for each step. `UPGRADE_HUMMUS_MAKING_COUNT` starts with the same text but holds an
// amount, so it must not be taken for one of the steps.
inline constexpr std::string_view upgradeHummusMaking = "UPGRADE_HUMMUS_MAKING_";

// How many portions the hummus maker makes at once; takes no number.
inline constexpr std::string_view upgradeHummusMakingCount = "UPGRADE_HUMMUS_MAKING_COUNT";
// How often the price of hummus was raised, which chooses its picture; takes no number.
inline constexpr std::string_view hummasUpdateCounter = "hummasUpdateCounter";

// 1 once the upgrade screen was opened; with a level's number, once that level hinted at it.
inline constexpr std::string_view isUpgradeClickedTutorialPlayed = "isUpgradeClickedTutorialPlayed";
inline constexpr std::string_view isThisLEvelUpgradeClicked = "isThisLEvelUpgradeClicked";

// Ingredients and toppings. Followed by a step: 1 once that step is bought.
inline constexpr std::string_view unlockTomato = "UNLOCK_TOMATO_";
inline constexpr std::string_view unlockOnionSalad = "UNLOCK_ONION_SALAD_";
inline constexpr std::string_view unlockLettuce = "UNLOCK_LETTUCE_";
inline constexpr std::string_view unlockChinies_Rice_Salad = "UNLOCK_CHINIES_RICE_SALAD_";
inline constexpr std::string_view unlockKitchup = "UNLOCK_KITCHUP_";
inline constexpr std::string_view unlockBBQSauce = "UNLOCK_BBQ_SAUCE_";
inline constexpr std::string_view unlockSauce = "UNLOCK_SAUCE_";
// Its neighbours end in an underscore and this one does not, so step 1 is
// `UNLOCK_CHINIES_RICE_SAUCE1`.
inline constexpr std::string_view unlockChiniesRiceSauce = "UNLOCK_CHINIES_RICE_SAUCE";
inline constexpr std::string_view meatPattyUpgraded = "UPGRADED_MEAT_PATTY_";
inline constexpr std::string_view meatShashlikUpgraded = "UPGRADED_MEAT_SHASHLIK_";
inline constexpr std::string_view meatFishUpgraded = "UPGRADED_MEAT_FISH_";
inline constexpr std::string_view chiniesRiceUpgraded = "UPGRADED_CHINIES_RICE_";
inline constexpr std::string_view unlockBurgerSalad = "unlockBurgerSalad";
inline constexpr std::string_view bhajiUpgraded = "UPGRADED_BHAJI_";
inline constexpr std::string_view pooriUpgraded = "UPGRADED_POORI_";
inline constexpr std::string_view dosaUpgraded = "UPGRADED_DOSA_";
inline constexpr std::string_view upgradeDosaSalad = "UPGRADE_DOSA_SALAD_";
inline constexpr std::string_view unlockDosaSauce = "UNLOCK_DOSA_SAUCE_";
// Name and text use different verbs: `upgradePooriSauce` is saved under `UNLOCK_`, while
// `upgradeDosaSalad` is saved under `UPGRADE_`. The spelling `PORI` is the saved one, against
// `POORI` in the key below. Copy the text; do not derive it from the name.
inline constexpr std::string_view upgradePooriSauce = "UNLOCK_PORI_SAUCE_";
inline constexpr std::string_view upgradePooriSald = "UNLOCK_POORI_SALAD_";
inline constexpr std::string_view kababUpgraded = "UPGRADED_KABAB_";
inline constexpr std::string_view upgradeKheer = "UPGRADE_KHEER_";
inline constexpr std::string_view unlockGulabJaman = "UNLOCK_GULAB_JAMAN_";
inline constexpr std::string_view jalaibiUpgraded = "UPGRADED_JALAIBI_";
inline constexpr std::string_view upgradePrathaSald = "UNLOCK_PRATHA_SALAD_";
inline constexpr std::string_view upgradePrathaSauce = "UNLOCK_PRATHA_SAUCE_";
inline constexpr std::string_view prathaUpgraded = "UPGRADED_PRATHA_";
inline constexpr std::string_view ItalianTableStrawBerryIcreamUpgrade =
    "ItalianTableStrawBerryIcreamUpgrade";
inline constexpr std::string_view ItalianTableUnlovkStrawBerry = "ItalianTableUnlovkStrawBerry";
inline constexpr std::string_view UpgradePastaGreenVegies = "UpgradePastaGreenVegies";
inline constexpr std::string_view UpgradePastaTomatoesVegies = "UpgradePastaTomatoesVegies";
inline constexpr std::string_view UpgradePastaMeet = "UpgradePastaMeet";
inline constexpr std::string_view UpgradePizzaDough = "UpgradePizzaDough";
// `UpgradePasta1` is step 1 of this key; `UpgradePastaMeet1` belongs to another key that starts
// with the same letters. The step stands right after the last letter in this whole run of
// mixed-case keys.
inline constexpr std::string_view UpgradePasta = "UpgradePasta";
inline constexpr std::string_view UpgradePizzaCheeze = "UpgradePizzaCheeze";
inline constexpr std::string_view UpgradePizzaVegies = "UpgradePizzaVegies";
inline constexpr std::string_view UpgradePizzaMeet = "UpgradePizzaMeet";
inline constexpr std::string_view UnlockDonutCoffe = "UnlockDonutCoffe";
inline constexpr std::string_view UnlockDonutSprinkle = "UnlockDonutSprinkle";
inline constexpr std::string_view UnlockDonutsRaw = "UnlockDonutsRaw";
inline constexpr std::string_view UnlockDonutSyrup = "UnlockDonutSyrup";
inline constexpr std::string_view unlockWafflesFruits = "unlockWafflesFruits";
inline constexpr std::string_view UnlockWafflesIceCream = "UnlockWafflesIceCream";
inline constexpr std::string_view UnlockWafflesSyrup = "UnlockWafflesSyrup";
inline constexpr std::string_view UnlockWafflesRaw = "UnlockWafflesRaw";
inline constexpr std::string_view mandiMeatUpgraded = "UPGRADED_MANDI_MEAT_";
inline constexpr std::string_view shawarmaBreadUpgraded = "UPGRADED_SHAWARMA_BREAD_";
inline constexpr std::string_view ShawarmaMeatUpgraded = "UPGRADED_SHAWARMA_MEAT_";
// Shares its start with `ShawarmaMeatUpgraded`, but the steps are kept apart: step 1 of one is no
// purchase of the other.
inline constexpr std::string_view ShawarmaMeatwithbreadUpgraded =
    "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_";
inline constexpr std::string_view upgradeShawarmaSauce = "UPGRADE_SHAWARMA_SAUCE_";
inline constexpr std::string_view unlockShawarmaFries = "UNLOCK_SHAWARMA_FRIES_";
inline constexpr std::string_view mandiRiceUpgraded = "UPGRADED_MANDI_RICE_";
inline constexpr std::string_view upgradeMandiSalad = "UNLOCK_MANDI_SALAD_";
inline constexpr std::string_view upgradeMandiSauce = "UNLOCK_MANDI_SAUCE_";

/// What a side target asks of the player, by its number; 0 is no side target.
inline constexpr std::array<std::string_view, 4> sideTargetText{
    "", "No Item should BURN!", "Don't DISPOSE any item!", "No Customer should get ANGRY!"};

/// Followed by a side target's number: the id of the lesson that explains it.
inline constexpr std::string_view sideTargetTutorial = "UseForSidetutprial";

/// The levels whose first sub-level is a tutorial.
inline constexpr std::array levelNumberForTutorial{1, 11, 31, 81, 121};

// The customer animator's parameter and its values.
inline constexpr std::string_view customerState = "Customer State";
// The customer states run from 0 to 4 without a gap and are the values of the parameter `Customer
// State`, spelled with a space. They have to agree with the animator, so a number cannot be
// changed here alone.
inline constexpr int moveAnimCustomer = 0;
inline constexpr int hyAnimCustomer = 1;
inline constexpr int normalAnimCustomer = 2;
inline constexpr int smileAnimCustomer = 3;
inline constexpr int angryAnimCustomer = 4;

} // namespace ladle::GameConstants
