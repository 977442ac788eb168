/*
 * Names the store entries that record how far each lesson has come. The steps table pairs each key
 * with a step, reads it to decide whether the step is due and writes it once the step is taken.
 * Most keys go from 0 to 1 and belong to one lesson, but several are shared between lessons, and
 * two follow other values. A changed key text makes the store look like that of a player who has
 * not seen the step.
 */
#pragma once

#include "data/game_constants.hpp"

/// The store keys of the lessons' steps, but for those that the plates read too. Saves hold them,
/// so their spelling is fixed.
namespace ladle::GameConstants {

// Opens lesson A1. The chain goes on with the stove key below and ends with pattyPlateToturial,
// which the PattyPlate row reads as its tutorialKey.
inline constexpr std::string_view pattyToturial = "isPattyTutorialPlayed";
inline constexpr std::string_view pattyStoveToturial = "isPattyStoveTutorialPlayed";
// Belongs to A2, and the sauce key below to A3. As lessons of their own they can be sent without
// regard to how far A1 has come.
inline constexpr std::string_view pattyVegiToturial = "isPattyVegiTutorialPlayed";
inline constexpr std::string_view pattySauceToturial = "isPattySauceTutorialPlayed";
inline constexpr std::string_view shashlikToturial = "isShashlikTutorialPlayed";
inline constexpr std::string_view shashlikStoveToturial = "isShashlikStoveTutorialPlayed";
// The constant and its text are spelled differently, and only the text reaches the store. The
// constant can be renamed freely, the text cannot.
inline constexpr std::string_view shashlikSaladToturial = "isShashlikSaledTutorialPlayed";
inline constexpr std::string_view BBQSauceToturial = "isBBQSauceTutorialPlayed";
inline constexpr std::string_view dosaToturial = "isDosaTutorialPlayed";
inline constexpr std::string_view dosaStoveToturial = "isDosaStoveTutorialPlayed";
inline constexpr std::string_view dosaSaladToturial = "isDosaSaledTutorialPlayed";
inline constexpr std::string_view dosaSauceToturial = "isDosaSauceTutorialPlayed";
// Shared by the second steps of A1_2 and FR. Their first steps share jalaibiToturial too, so
// playing both steps of FR leaves A1_2 to start at its third.
inline constexpr std::string_view jalaibiStoveToturial = "isJalaibiStoveTutorialPlayed";
inline constexpr std::string_view jalaibiPlateToturial = "isJalaibiPlateTutorialPlayed";
inline constexpr std::string_view kheerToturial = "isKheerTutorialPlayed";
inline constexpr std::string_view gulabJamanToturial = "isGulabJamanTutorialPlayed";
// Second of the five steps of A1_3; the first uses shawarmaBreadToturial, which the ShawarmaPlate
// row reads as well.
inline constexpr std::string_view shawarmaBreadStoveToturial = "isShawarmaBreadStoveTutorialPlayed";
inline constexpr std::string_view shawarmaMeatToturial = "isShawarmaMeatTutorialPlayed";
inline constexpr std::string_view shawarmaMeatStoveToturial = "isShawarmaMeatStoveTutorialPlayed";
inline constexpr std::string_view fishToturial = "isFishTutorialPlayed";
inline constexpr std::string_view fishStoveToturial = "isFishStoveTutorialPlayed";
inline constexpr std::string_view fishVegiToturial = "isFishVegiTutorialPlayed";
inline constexpr std::string_view fishSauceToturial = "isFishSauceTutorialPlayed";
// Holds three values, as two steps of B1_0 use it in turn. The first is due at 0 and writes 1, the
// second is due at 1 and writes 2, and after that the chain moves on to ricePaneToturial.
inline constexpr std::string_view riceToturial = "isRiceTutorialPlayed";
inline constexpr std::string_view ricePaneToturial = "isRicePaneTutorialPlayed";
// Read as 1 while nothing is stored, so its step is not due until a 0 has been written under this
// key.
inline constexpr std::string_view ManchorianSauceToturial = "isManchorianSauceTutorialPlayed";
inline constexpr std::string_view BurgerSaladToturial = "isBurgerSaladTutorialPlayed";
inline constexpr std::string_view pooriToturial = "isPooriTutorialPlayed";
inline constexpr std::string_view pooriPaneToturial = "isPooriPaneTutorialPlayed";
inline constexpr std::string_view bhajiToturial = "isBhajiTutorialPlayed";
inline constexpr std::string_view bhajiPaneToturial = "isBhajiPaneTutorialPlayed";
inline constexpr std::string_view pooriSaladToturial = "isPooriSaladTutorialPlayed";
inline constexpr std::string_view pooriSauceToturial = "isPooriSauceTutorialPlayed";
inline constexpr std::string_view prathaToturial = "isPrathaTutorialPlayed";
inline constexpr std::string_view prathaPaneToturial = "isPrathaPaneTutorialPlayed";
inline constexpr std::string_view kababToturial = "isKababTutorialPlayed";
inline constexpr std::string_view kababPaneToturial = "isKababPaneTutorialPlayed";
inline constexpr std::string_view prathaSauceToturial = "isPrathaSauceTutorialPlayed";
inline constexpr std::string_view prathaSaladToturial = "isPrathaSaladTutorialPlayed";
// B1_3 takes the rice, its stove, the meat and its stove in that order, so the meat steps wait
// until both rice keys are spent.
inline constexpr std::string_view mandiRiceToturial = "isMandiRiceTutorialPlayed";
inline constexpr std::string_view mandiRiceStoveToturial = "isMandiRiceStoveTutorialPlayed";
inline constexpr std::string_view mandiMeatToturial = "isMandiMeatTutorialPlayed";
inline constexpr std::string_view mandiMeatStoveToturial = "isMandiMeatStoveTutorialPlayed";
inline constexpr std::string_view mandiSaladToturial = "isMandiSaladTutorialPlayed";
inline constexpr std::string_view mandiSouceToturial = "isMandiSouceTutorialPlayed";
inline constexpr std::string_view cakeToturial = "isCakeClickTutorialPlayed";
// Has a lesson id of its own, c1_Click, with a small c. Ids are compared exactly, so it is not
// part of C1.
inline constexpr std::string_view cakePlateToturial = "isCakePlateTutorialPlayed";
inline constexpr std::string_view pieMakerToturial = "isPieMakerTutorialPlayed";
inline constexpr std::string_view pieToturial = "isPieTutorialPlayed";
inline constexpr std::string_view lassiGlassToturial = "islassiGlassTutorialPlayed";
// Shared by C1_2 and DR, which show it as step 9 and step 7. Whichever is sent first leaves the
// other without a step.
inline constexpr std::string_view sugerCaneGlassToturial = "isugerCaneTutorialPlayed";
// This key and the next form one chain, C1_3: the first send takes the machine step, the second
// the hummus step.
inline constexpr std::string_view hummusMachineClickedToturial =
    "hummusMachineClickedTutorialPlayed";
inline constexpr std::string_view hummusClickedToturial = "hummusClickedTutorialPlayed";
inline constexpr std::string_view coldDrinkToturial = "isColdDrinkTutorialPlayed";
inline constexpr std::string_view sodaDrinkToturial = "isSodaDrinkTutorialPlayed";
// Unlike the hummus pair, this key and the next belong to two ids, D1_1 and D1_1_Click, so each
// step needs its own id to be sent.
inline constexpr std::string_view golGappyMakerClickedToturial =
    "isGolGappyMakerClickedTutorialPlayed";
inline constexpr std::string_view golGappyClickedToturial = "isGolGappyClickedTutorialPlayed";
// Shared by D1_2 and BU2, just as the next key is shared by D1_2_Click and BU3.
inline constexpr std::string_view tandoorClickedToturial = "tanddorClickedTutorialPlayed";
inline constexpr std::string_view nanClickedToturial = "nanClickedTutorialPlayed";
inline constexpr std::string_view coffeeToturial = "isCoffeeTutorialPlayed";
inline constexpr std::string_view BrowneOvenTutorial = "BrowneOvenTutorial";
inline constexpr std::string_view BrowneToCustomerTutorial = "BrowneToCustomerTutorial";
inline constexpr std::string_view ShakeGlassToCustomerTutorial = "ShakeGlassToCustomerTutorial";
// This key and the two fries keys below serve both BU1 and Fries, in the same order. Once Fries
// has been sent three times from a fresh store, BU1 has only its fourth step left.
inline constexpr std::string_view riceSaladToturial = "isRiceSaladTutorialPlayed";
inline constexpr std::string_view BurgerFriesStoveToturial = "isBurgerFriesStoveTutorialPlayed";
inline constexpr std::string_view BurgerFriesToturial = "isBurgerFriesTutorialPlayed";
// Used by the first step of Y1, which the FrozenYogurtPlate row cues, and not by the shawarma
// lesson A1_3. The next two keys go to Y1 and Y2 in the same way.
inline constexpr std::string_view shawarmaFriesToturial = "isShawarmaFriesTutorialPlayed";
inline constexpr std::string_view shawarmaFriesPlateToturial = "isShawarmaFriesPlateTutorialPlayed";
inline constexpr std::string_view shawarmaSouceToturial = "isShawarmaSouceTutorialPlayed";
inline constexpr std::string_view DonutToStoveFromRawDonutTutorial =
    "DonutToStoveFromRawDonutTutorial";
inline constexpr std::string_view DonutToPlateFromStoveTutorial = "DonutToPlateFromStoveTutorial";
inline constexpr std::string_view DonutPlateToCustomer = "DonutPlateToCustomer";
// Shared by three lessons: the last step of EB1 and the single steps of DW4 and DD4. The first of
// them to be taken uses it up for the other two.
inline constexpr std::string_view DonutCofferTutorial = "DonutCofferTutorial";
inline constexpr std::string_view DonutSyrupTutorial = "DonutSyrupTutorial";
inline constexpr std::string_view DonutSprinkleTutorial = "DonutSprinkleTutorial";
inline constexpr std::string_view WafflesToStoveFromRawWafflesTutorial =
    "WafflesToStoveFromRawWafflesTutorial";
inline constexpr std::string_view WafflesToPlateFromStoveTutorial =
    "WafflesToPlateFromStoveTutorial";
inline constexpr std::string_view WafflesPlateToCustomer = "WafflesPlateToCustomer";
inline constexpr std::string_view WafflesSyrupTutorial = "WafflesSyrupTutorial";
inline constexpr std::string_view WafflesFruitTutorial = "WafflesFruitTutorial";
// The three click keys from here on are the chain of ITP1, shown as steps 29, 30 and 31 on three
// sends.
inline constexpr std::string_view PizzaDoughClick = "PizzaDoughClick";
inline constexpr std::string_view PizzaCheezeClick = "PizzaCheezeClick";
inline constexpr std::string_view PizzaBoardClick = "PizzaBoardClick";
inline constexpr std::string_view ItalianTablePizzaVegies = "ItalianTablePizzaVegies";
inline constexpr std::string_view ItalianTablePizzaMeet = "ItalianTablePizzaMeet";
inline constexpr std::string_view PastaRawClick = "PastaRawClick";
inline constexpr std::string_view PastaStoveClick = "PastaStoveClick";
inline constexpr std::string_view PastaPlateClick = "PastaPlateClick";
inline constexpr std::string_view ItalianTablePastaGreenVegies = "ItalianTablePastaGreenVegies";
inline constexpr std::string_view ItalianTablePastaTomatoesVegies =
    "ItalianTablePastaTomatoesVegies";
inline constexpr std::string_view ItalianTablePastaMeet = "ItalianTablePastaMeet";
// First of the two steps of ITC1; the serving key below becomes next as soon as this one holds 1.
inline constexpr std::string_view StrawBerryIcreamTutorial = "StrawBerryIcreamTutorial";
inline constexpr std::string_view StrawBerryIcreamServe = "StrawBerryIcreamServe";
inline constexpr std::string_view ItalianTableJuice = "ItalianTableJuice";

} // namespace ladle::GameConstants
