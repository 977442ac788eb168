#pragma once

#include <cstdint>

namespace ladle {

class Image;
class Node;

enum class LoadingPicture : std::uint8_t { Burger, Pizza };

struct LoadingScreenParts {
    Node& screen;
    Image& bar;
};

/// Adds a hidden screen that covers the canvas and swallows taps, with an empty progress bar.
LoadingScreenParts buildLoadingScreen(Node& parent, LoadingPicture picture);

} // namespace ladle
