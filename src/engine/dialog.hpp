#pragma once

#include "engine/node.hpp"

#include <functional>

namespace ladle {

/// A panel that pops open over the screen. It sits on the holder, the node that is shown and
/// hidden with it and that usually carries a shade; it starts closed.
///
/// It takes no taps and no back key until it is fully open, nor once it has begun to close. The
/// pops run in real time.
class Dialog : public Component {
public:
    /// The panel scales to `peak` and back to `rest`, `seconds` each way, to open and to close.
    struct Pop {
        float peak = 1.2f;
        float seconds = 0.2f;
        float rest = 1;
    };

    Dialog(Node& panel, Pop pop);

    /// What the back key does while the dialog is open. Without it the key is swallowed.
    std::function<void()> backAction;

    Node& panel() const { return *panel_; }
    /// Fully open, and not closing.
    bool isOpen() const { return state_ == State::Open; }
    bool isClosed() const { return state_ == State::Closed; }

    /// Does nothing while the dialog is opening or open.
    void open(std::function<void()> whenOpen = {});
    /// Hides the holder before calling back. Does nothing while it is closing or closed.
    void close(std::function<void()> whenClosed = {});
    /// Hides it at once, dropping any callback under way.
    void dismiss();
    /// Leaves it on screen but deaf, for a button that ends the scene.
    void freeze();

protected:
    void onAttach() override;
    void onDisable() override;
    bool onBack() override;

private:
    enum class State : std::uint8_t { Closed, Opening, Open, Frozen, Closing };

    void enter(State state);
    void popThen(State reached, std::function<void()> callback);

    Handle<Node> panel_;
    Pop pop_;
    State state_ = State::Closed;
};

} // namespace ladle
