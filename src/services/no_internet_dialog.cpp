/*
 * Quits the game, or checks the connection again and either dismisses the dialog on the same node
 * or leaves it open for another try.
 */
#include "services/no_internet_dialog.hpp"

#include "engine/dialog.hpp"
#include "engine/engine.hpp"
#include "platform/platform.hpp"
#include "services/shorthands.hpp"

namespace ladle {

void NoInternetDialog::quite() {
    ads().logSimpleEvent("AppQuitNoInternet");
    engine().requestQuit();
}

void NoInternetDialog::retry() {
    if (Platform::instance->reachability->isReachable())
        return node().get<Dialog>()->dismiss();
    ads().logSimpleEvent("RetryInternetCheck");
    ads().log("There is No Network Connection.");
}

} // namespace ladle
