/*
 * Checks what the renderer holds and how much it draws as the player moves between map and
 * kitchen. One test compares the loaded atlas pages with those of the restaurant being played,
 * before, during and after a level. The other fills a kitchen with customers and puts a ceiling on
 * the draw calls of a single frame.
 */
#include "data/restaurants.hpp"
#include "engine/sprite.hpp"
#include "engine/window.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/rush.hpp"
#include "playtest/status.hpp"
#include "support/app_test.hpp"

namespace ladle {
namespace {

using namespace testing;

class ArtLoading : public AppTest {
protected:
    /// Draws a frame, and gives the pages of any restaurant that are then loaded.
    std::vector<std::string> restaurantArt() {
        // The frame is drawn before the list is read, so the list reflects the screen now on
        // stage.
        game().window().draw(stage());
        std::vector<std::string> files = game().window().loadedArt();
        // Drops files whose name contains no restaurant's name, such as art shared by several
        // screens.
        std::erase_if(files, [](const std::string& file) {
            return std::ranges::none_of(restaurantNames, [&](std::string_view name) {
                return file.find(name) != std::string::npos;
            });
        });
        return files;
    }

    static std::vector<std::string> filesOf(std::string_view group) {
        std::vector<std::string> files;
        for (const AtlasPage& page : atlases().pagesOf(group))
            files.push_back(page.file);
        return files;
    }
};

TEST_F(ArtLoading, ARestaurantsArtComesWithItsLevelAndGoesAfterIt) {
    playtest::goToMap(game());
    EXPECT_THAT(restaurantArt(), IsEmpty());

    playtest::enterLevel(game(), 1);
    EXPECT_THAT(restaurantArt(), UnorderedElementsAreArray(filesOf("burger_house")));

    playtest::cookLevel(game(), 0.5);
    playtest::goToMap(game());
    EXPECT_THAT(restaurantArt(), IsEmpty());
}

TEST_F(ArtLoading, ABusyKitchenTakesFewDrawCalls) {
    playtest::startRush(game(), "trattoria");
    const auto& seated = playtest::levelInPlay()->customerManager->customerOnTableList;
    // The loop below would pass without checking anything if nobody were seated, so the count is
    // asserted first.
    ASSERT_THAT(seated, SizeIs(4));
    for (const Handle<Customer>& customer : seated) {
        EXPECT_TRUE(customer->isWaiting());
        // Three orders each and none served yet, so the frame is measured with every order still
        // open.
        EXPECT_THAT(customer->orderID, AllOf(SizeIs(3), Not(Contains(Customer::servedSlot))));
    }
    EXPECT_LE(game().window().draw(stage()), 40);
}

} // namespace
} // namespace ladle
