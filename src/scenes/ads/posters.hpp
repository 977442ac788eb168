#pragma once

#include "platform/ad_source.hpp"

namespace ladle {

class Node;

/// The house ads' pictures. Each `turn` advertises the next restaurant, round and round.
namespace posters {

constexpr int count = 4;

/// Fills the canvas.
Node& addFullScreen(Node& parent, int turn);
/// At the edge of the screen that the request names, where the game's screens keep room for it.
Node& addBanner(Node& parent, int turn, const BannerRequest& request);

} // namespace posters
} // namespace ladle
