#include "services/no_internet_dialog.hpp"

#include "engine/dialog.hpp"
#include "engine/engine.hpp"
#include "platform/platform.hpp"
#include "services/tallyvane.hpp"

namespace ladle {

void NoInternetDialog::quite() {
    Tallyvane::Instance().logSimpleEvent("AppQuitNoInternet");
    engine().requestQuit();
}

void NoInternetDialog::retry() {
    if (Platform::instance->reachability->isReachable())
        return node().get<Dialog>()->dismiss();
    Tallyvane::Instance().logSimpleEvent("RetryInternetCheck");
    Tallyvane::Instance().log("There is No Network Connection.");
}

} // namespace ladle
