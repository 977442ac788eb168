#pragma once

#include "platform/local/presenter.hpp"

namespace ladle {

class Node;

/// A full-screen house ad that holds the game until it is closed, and then destroys itself.
void addAdCard(Node& parent, int turn, Presenter::Action onClosed);
/// The same with all the posters in a row. `onWatched` is called when the last has been seen.
void addAdVideo(Node& parent, int turn, Presenter::Action onWatched, Presenter::Action onClosed);

} // namespace ladle
