#pragma once

#include "platform/ad_source.hpp"

#include <optional>

namespace ladle {

/// The mediation network, which fills each request from whichever network pays most.
class AdMediation : public AdSource {
public:
    struct Account {
        std::string key;
        std::string userId;
        bool hasUserConsent = false;
        bool isAgeRestricted = false;
        std::optional<bool> doNotSell;
    };

    virtual void start(const Account& account, std::function<void()> onStarted) = 0;
    /// Tells a developer how the service is set up.
    virtual void showDebugger() = 0;
};

} // namespace ladle
