#pragma once

#include "platform/completion.hpp"

#include <optional>

namespace ladle {

/// The app store's own review form.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void prepare(Completion done) = 0;
    /// Ends when the player is back in the game.
    virtual void launch(Completion done) = 0;
};

/// The app store's update, which downloads while the game goes on.
class StoreUpdate {
public:
    struct Info {
        /// Empty when the check succeeded, whether there is an update or not.
        std::string error;
        std::optional<int> staleDays;
        int priority = 0;
    };

    virtual ~StoreUpdate() = default;

    virtual void check(std::function<void(const Info&)> done) = 0;
    /// Fails when there is no update. It deletes no downloaded content to make room.
    virtual void download(Completion done) = 0;
    /// Restarts the game when it succeeds.
    virtual void install(Completion done) = 0;
};

} // namespace ladle
