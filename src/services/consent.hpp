#pragma once

#include "engine/dialog.hpp"

namespace ladle {

/// The game's own privacy dialog. It opens by itself until it has been answered, either way.
class ConsentScript : public Component {
public:
    Handle<Dialog> dilog;

    /// Reports to the social service that the player is here, starting the service if need be.
    static void InitilizedSDKs();

    void Yes() { answer(); }
    void No() { answer(); }
    void openPrivacyPolicy() const;
    void openTermPolicy() const;

private:
    void onStart() override;
    void onPause(bool paused) override;
    void answer();
};

} // namespace ladle
