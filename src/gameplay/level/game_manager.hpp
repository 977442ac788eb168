#pragma once

#include "gameplay/level/level_progress.hpp"
#include "gameplay/stations/kitchen.hpp"

namespace ladle {

class CustomerManager;
class CustomerSender;
class ExtensionOffer;
class GameComplete;
class Label;
class LevelInterface;
class PowerUp;
class RatePrompt;
enum class PowerUpNumber : std::uint8_t;

/// The controller of one play of a level. It sets the level up, keeps its progress and its side
/// target, and gives it its one result. It lives and ends with the gameplay scene.
class GameManager : public Component, public KitchenHost {
public:
    /// An offer can lead back to playing; the last three are final.
    enum class Phase : std::uint8_t { Playing, Offer, Won, Failed, Abandoned };

    // Set by the scene.
    Handle<Kitchen> kitchen;
    /// The track that the restaurant plays in place of the common ones, or "".
    std::string restaurantMusic;
    Handle<CustomerManager> customerManager;
    Handle<CustomerSender> sender;
    Handle<ExtensionOffer> offer;
    Handle<PowerUp> powerUps;
    Handle<RatePrompt> ratePrompt;
    Handle<GameComplete> gameComplete;
    Handle<LevelInterface> uiManager;
    Handle<Node> gamePlayUI; ///< The head-up display, hidden while a dialog is up.
    Handle<Label> textForCoins;
    Handle<Label> textForGems;

    // The level, as it was selected when the scene started.
    int levelNumber = 0;    ///< From 1.
    int subLevelNumber = 0; ///< From 0.
    int gpNumber = 0;
    int totalCustomersOfLevel = 0;
    int targetLKeys = 0;
    int targetLCustomerTime = 0;
    int sideTarget = 0;
    Limit warningNumber = Limit::Time; ///< Which offer a missed target gets.

    LevelProgress progress;
    bool doubleCoinsOn = false;
    bool sideTargetStatus = false; ///< The side target has failed, for good.

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] bool isGameCompleted() const { return phase_ != Phase::Playing; }

    // The course of the play.

    /// A customer has paid.
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    void setSideTargetStatus(int sideTargetNumber) override;
    /// The time or the customers have run out: wins the level or makes the offer.
    void commonThingsOnGameComplete();
    /// The offer was bought.
    void playOn();
    /// Does nothing once the play has a result.
    void levelFailed();
    /// The player leaves the level, which then comes to no result.
    void abandon();

    // Boosts. Each lasts for the rest of the play.

    void activePowerUp(PowerUpNumber number);
    void autoServePowerUpisActive() const;
    void resetBoosts() const;

    // Between the kitchen, the customers and the interface.

    void clickedOnItemForServing(OrderServingScript& served) override;
    [[nodiscard]] bool isWanted(const std::string& product) const override;
    [[nodiscard]] int isAnyCustomerWaiting() const override;
    void giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) override;
    void serveReadyItems() const;
    /// Tells the lessons of an ordered product, on the levels that teach by orders.
    void sendIDForTutorial(std::string_view id) const;
    void decreaseCustomerCount() const;
    void adComboCoins(int coins) const;
    [[nodiscard]] int getComboCoins() const;
    void changeScene(int number) const;
    void showCoins() const;
    void showGems() const;

protected:
    void onStart() override;
    void onDisable() override;
    bool startsFirst() const override { return true; }

private:
    void playGame();
    void copySelectedLevel();
    void setUpDisplays();
    void startSender() const;
    Sequence waitForCustomerGone();
    void endPlay(Phase phase);

    Phase phase_ = Phase::Playing;
};

} // namespace ladle
