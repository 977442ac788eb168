/*
 * Opens the privacy dialog on start until an answer is stored, and tells the social service when
 * the player arrives or returns.
 */
#include "services/consent.hpp"

#include "engine/store.hpp"
#include "platform/platform.hpp"
#include "services/shorthands.hpp"

namespace ladle {
namespace {

constexpr std::string_view answeredKey = "ConsentAccepted";

} // namespace

void ConsentScript::InitilizedSDKs() {
    Social& social = *Platform::instance->social;
    if (social.isStarted())
        social.activateApp();
    else
        social.start([&social] { social.activateApp(); });
}

void ConsentScript::onStart() {
    if (store().getInt(answeredKey) == 0)
        dilog->open();
    else
        InitilizedSDKs();
}

void ConsentScript::onPause(bool paused) {
    if (!paused)
        InitilizedSDKs();
}

void ConsentScript::answer() {
    // Both buttons store the same 1, which means answered, not agreed.
    store().setInt(answeredKey, 1);
    InitilizedSDKs();
    dilog->dismiss();
}

void ConsentScript::openPrivacyPolicy() const {
    openLink(ads().links.PrivacyPolicyLink);
}

void ConsentScript::openTermPolicy() const {
    openLink(ads().links.TermConditionsLink);
}

} // namespace ladle
