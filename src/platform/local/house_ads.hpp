#pragma once

#include "platform/ad_mediation.hpp"
#include "platform/ad_network.hpp"

#include <memory>

namespace ladle {

class Presenter;

// Two sources of the same ads: those for the game's own restaurants, which need no network, know
// nothing of the player and earn nothing. Without a presenter they have no ad to give.

std::unique_ptr<AdNetwork> makeHouseNetwork(std::shared_ptr<Presenter> presenter);
std::unique_ptr<AdMediation> makeHouseMediation(std::shared_ptr<Presenter> presenter);

} // namespace ladle
