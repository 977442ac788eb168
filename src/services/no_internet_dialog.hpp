#pragma once

#include "engine/component.hpp"

namespace ladle {

/// The buttons of the dialog that an ad request opens when there is no network. It sits on the
/// dialog's holder.
class NoInternetDialog : public Component {
public:
    void quite();
    /// Closes the dialog if the network is back. The refused request is not repeated.
    void retry();
};

} // namespace ladle
