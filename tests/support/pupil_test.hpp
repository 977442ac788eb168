#pragma once

#include "support/app_test.hpp"

namespace ladle {

/// The whole game, played by someone who taps whatever is pointed at and otherwise cooks. Every
/// pointer is checked: it rests on something that takes the tap, its ring and its words are on
/// screen, and the words cover neither that, nor an order, nor what the upgrade screen tells of a
/// card.
class PupilTest : public AppTest {
protected:
    using Names = std::vector<std::string>;

    /// What the pointer or the pulsing hand rests on, or null.
    static Node* pointedAt();
    /// Taps what is pointed at, until nothing has been for a while. Gives the names.
    Names followPointers();
    /// Plays the level in play to its result, and gives the names of what was pointed at.
    Names followLessons();
    static bool isWon();

private:
    std::string tapPointedAt();
};

} // namespace ladle
