#pragma once

#include "gameplay/boosts/boost_offer.hpp"
#include "scenes/kit.hpp"

namespace ladle {

// What the map's boosts, the level's auto-serve and the shop are all made of.

/// In gems, as `boosts.json` gives it for the boost of that name.
[[nodiscard]] int loadBoostPrice(std::string_view name);

/// A round badge at `at`; gives its number.
Label& buildStockBadge(Node& parent, Vec2 at);
/// The tick of a boost that is switched on; hidden at first.
Node& buildOnMark(Node& parent, Vec2 at);

/// What closes one of the dialogs below, by its button or the back key.
struct DialogCloser {
    std::string_view operation;
    std::function<void(Dialog&)> close;
};

BoostOffer& buildBoostOffer(Node& parent, std::string_view name, const kit::Action& clickOnOkButton,
                            const DialogCloser& closer);
LockedBoostNotice buildLockedBoostNotice(Node& parent, const DialogCloser& closer);

} // namespace ladle
