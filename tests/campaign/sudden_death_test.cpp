/*
 * Kills a playtest process in the middle of a shopping trip, again and again, and checks that the
 * save still opens and its sums agree. prepareSave makes the save once. Each life then draws a
 * trip, kills the process, reads the save here, compares the money gone with the price of the
 * things owned, and restocks for the next life. The process must be gone before the save is opened
 * here, which the destructor of Victim sees to. The dice have a fixed seed, but where a kill lands
 * also depends on the timing of the machine.
 */
#include "app/app.hpp"
#include "data/game_constants.hpp"
#include "gameplay/boosts/boost_kind.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "support/app_test.hpp"
#include "support/files.hpp"
#include "upgrades/card_kind.hpp"

#include <fmt/core.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <set>
#include <thread>

namespace ladle {
namespace {

namespace Key = GameConstants;
using Lines = std::vector<std::string>;
using Micros = std::chrono::microseconds;

constexpr int kills = 200;
constexpr int coins = 50'000;
constexpr int gems = 1000;
constexpr int energy = 1;
constexpr int cardValue = 10;
constexpr int gemsPerEnergy = 2;
/// In the order of `boostKinds`.
constexpr int boostPrices[] = {10, 15, 15, 20};
constexpr std::string_view cards[] = {"Chinies_Rice_Salad_Upgrade", "Chinies_Rice_Upgrade",
                                      "Chinies_Rice_Sauce_Upgrade", "SodaGlassCoinsUpgrade"};

/// A playtest process that is killed, with no warning, when this ends.
class Victim {
public:
    explicit Victim(const std::filesystem::path& dataFolder) {
        const std::string program = buildFolder() / "playtest";
        int input[2], output[2];
        // The fork is tried only when both pipes exist. It returns 0 in the child and the child's
        // number in the parent.
        if (pipe(input) != 0 || pipe(output) != 0 || (process_ = fork()) < 0)
            throw std::runtime_error("cannot start playtest");
        if (process_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), "playtest", "--data-dir", dataFolder.c_str(), nullptr);
            // Reached only when execl fails. _exit ends the child without running the exit
            // handlers it inherited from the test program.
            _exit(1);
        }
        close(input[0]);
        // With the parent's copy of this end open, a read in answer would block after the child's
        // death instead of seeing the end of the stream.
        close(output[1]);
        commands_ = input[1];
        answers_ = output[0];
    }

    ~Victim() {
        kill(process_, SIGKILL);
        int status = 0;
        // Returns once the process is gone, so nothing else writes to the save afterwards. A
        // process that had already ended keeps its own status, and the check below reports it.
        waitpid(process_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        close(commands_);
        close(answers_);
    }

    void send(const std::string& line) const { dprintf(commands_, "%s\n", line.c_str()); }

    // Reads byte by byte so that nothing after the line break is taken from the next answer. When
    // the pipe has ended it returns what it has, which may be empty.
    std::string answer() const {
        std::string line;
        for (char letter = 0; read(answers_, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

private:
    pid_t process_ = 0;
    int commands_ = -1;
    int answers_ = -1;
};

Lines shoppingTrip(Random& dice) {
    std::array<Lines, 3> errands{
        Lines{"tap 'Level 10'", "wait 2", "tap clickOnUpgradeButton", "wait 1"},
        Lines{"tap clickOnAboutUsOrShop", "wait 1"},
        Lines{"tap clickOnBuyEnergyDialogue", "wait 1", "tap clickOnBuyEnergyButton"}};
    for (const std::string_view card : cards)
        errands[0].insert(errands[0].end(), {fmt::format("tap {}", card), "tap clickOnOkButton",
                                             "tap clickOnOkButton"});
    for (int bought = 0; bought < 10; ++bought)
        errands[1].push_back(fmt::format("tap BoostPurchase {}", dice.range(0, 4)));
    // Turns the order without mixing it, so each of the three errands can come first: a turn by
    // one gives boosts, energy, cards.
    std::ranges::rotate(errands, errands.begin() + dice.range(0, 3));
    Lines trip;
    for (const Lines& errand : errands) {
        trip.insert(trip.end(), {"map", "wait 1"});
        trip.insert(trip.end(), errand.begin(), errand.end());
    }
    return trip;
}

/// One time in ten while it starts up; otherwise a moment after any of its answers.
void killWhileShopping(const std::filesystem::path& dataFolder, Random& dice) {
    const Lines trip = shoppingTrip(dice);
    const Victim victim(dataFolder);
    if (dice.range(0, 10) == 0)
        return std::this_thread::sleep_for(Micros(dice.range(0, 200'000)));
    // The number of lines that are sent one by one, each after the answer to the last. The rest go
    // out together, so the process is busy with them when the kill comes, at most about a
    // millisecond later.
    const int last = dice.range(0, static_cast<int>(trip.size()));
    for (int line = 0; line < last; ++line) {
        victim.send(trip[line]);
        ASSERT_THAT(victim.answer(), testing::Not(testing::HasSubstr("error"))) << trip[line];
    }
    for (std::size_t line = last; line < trip.size(); ++line)
        victim.send(trip[line]);
    std::this_thread::sleep_for(Micros(dice.range(0, 1000)));
}

void restock(Store& save) {
    save.setInt(Key::totalCoins, coins);
    save.setInt(Key::SpentTotalCoins, 0);
    save.setInt(Key::totalGems, gems);
    save.setInt(Key::totalEnergy, energy);
    // A countdown that ran on from the last life would give energy for nothing.
    save.setInt(Key::isTimerRunningForEnergy, 0);
    save.setInt(Key::energyDownStatus, 0);
    for (const BoostKind* boost : boostKinds)
        save.setInt(boost->stock.key, 0);
    for (const std::string_view name : cards) {
        const CardKind& card = *findCardKind(name);
        save.setInt(card.value.key, cardValue);
        for (int level = 1; level <= card.paidLevels; ++level)
            save.setInt(card.flag(level), 0);
    }
    save.commit();
}

// Adds up prices to the first level not owned, and checks on the way that the card's value is 10
// plus the effects of those same levels. A level paid for without its effect, or the reverse,
// shows up here.
int priceOfLevelsOwned(const Store& save, const CardKind& card) {
    int price = 0, value = cardValue;
    for (int level = 1; level <= card.paidLevels && save.isSet(card.flag(level)); ++level) {
        price += card.levels[level - 1].price;
        value += card.levels[level - 1].effect;
    }
    EXPECT_EQ(save.getInt(card.value.key), value) << card.name;
    return price;
}

/// What the things in a save have cost.
struct Bill {
    int cards = 0;
    int boosts = 0;
    int energy = 0;
};

Bill billOf(const Store& save) {
    // Energy above the starting 1 counts as bought: 6 points would make (6 - 1) * 2 = 10 gems.
    Bill bill{.energy = (save.getInt(Key::totalEnergy) - energy) * gemsPerEnergy};
    for (const std::string_view name : cards)
        bill.cards += priceOfLevelsOwned(save, *findCardKind(name));
    for (std::size_t boost = 0; boost < std::size(boostPrices); ++boost)
        bill.boosts += save.getInt(boostKinds[boost]->stock.key) * boostPrices[boost];
    return bill;
}

// The driver ends with this function, so the game in this process is gone before the first victim
// opens the save.
void prepareSave(const std::filesystem::path& dataFolder) {
    playtest::Driver game({.dataFolder = dataFolder});
    playtest::storeEarlierLevels(10, 1);
    game.restart();
    playtest::goToMap(game);
    game.wait(5);
    restock(store());
}

TEST(SuddenDeath, TheSaveAlwaysOpensAndNoPurchaseIsHalfMade) {
    const TemporaryFolder folder;
    prepareSave(folder.path());
    Random dice(1);
    std::set<int> cardBills, boostBills, energyBills;
    // Stops at the first failure, so that no life starts from a save that is already wrong.
    for (int life = 0; life < kills && !HasFailure(); ++life) {
        killWhileShopping(folder.path(), dice);
        Store save(App::saveFileIn(folder.path()));
        ASSERT_EQ(save.takeNotice(), std::nullopt);
        const Bill bill = billOf(save);
        EXPECT_EQ(save.getInt(Key::totalCoins), coins - bill.cards);
        EXPECT_EQ(save.getInt(Key::SpentTotalCoins), bill.cards);
        EXPECT_EQ(save.getInt(Key::totalGems), gems - bill.boosts - bill.energy);
        cardBills.insert(bill.cards);
        boostBills.insert(bill.boosts);
        energyBills.insert(bill.energy);
        restock(save);
    }
    // The kills fell between purchases of every kind, and not just before or after them all.
    EXPECT_GT(cardBills.size(), 3u);
    EXPECT_GT(boostBills.size(), 3u);
    // A trip buys energy once at most, so there are just two possible sums, nothing and one
    // purchase, and both must have occurred.
    EXPECT_EQ(energyBills.size(), 2u);
}

} // namespace
} // namespace ladle
