#pragma once

#include "platform/local/local_platform.hpp"
#include "support/engine_fixture.hpp"

#include <vector>

namespace ladle {

/// A bare engine and the local platform, whose analytics events it collects.
class PlatformFixture : public EngineFixture {
protected:
    PlatformFixture() {
        device_->onAnalyticsEvent = [this](const AnalyticsEvent& event) {
            events_.push_back(event);
        };
    }

    std::vector<AnalyticsEvent> events_;
    TemporaryFolder dataFolder_;
    std::shared_ptr<LocalDevice> device_ = std::make_shared<LocalDevice>();
    std::unique_ptr<Platform> platform_ = makeLocalPlatform(dataFolder_.path(), device_);
};

} // namespace ladle
