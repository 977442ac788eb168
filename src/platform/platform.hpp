/*
 * Gathers one service of each kind and makes the set reachable through a static pointer, which the
 * constructor sets before any service is filled in; it expects one Platform to live at a time.
 */
#pragma once

#include "platform/ad_mediation.hpp"
#include "platform/ad_network.hpp"
#include "platform/analytics.hpp"
#include "platform/app_store.hpp"
#include "platform/busy_indicator.hpp"
#include "platform/device.hpp"
#include "platform/notifications.hpp"
#include "platform/reachability.hpp"
#include "platform/remote_config.hpp"
#include "platform/social.hpp"

#include <memory>

namespace ladle {

/// Everything that a phone would provide, one interface each. The App owns it; whoever makes it
/// fills every member.
struct Platform {
    static inline Platform* instance = nullptr;

    Platform() { instance = this; }
    // Runs before the members are destroyed, so a service finds the pointer null in its own
    // destructor.
    ~Platform() { instance = nullptr; }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<BusyIndicator> busyIndicator;
    std::unique_ptr<Device> device;
    std::unique_ptr<QualityControl> qualityControl;
    // Declared after `reachability` and so destroyed before it, which suits a config that keeps a
    // reference to it.
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<AdMediation> adMediation;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<StoreUpdate> storeUpdate;
};

} // namespace ladle
