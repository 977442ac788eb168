/*
 * Moves a dialog between its states, with the holder interactive only while fully open. Opening
 * and closing share one tween, whose end enters the state reached, shows or hides the holder and
 * then calls back. Starting another pop or dismissing kills that tween first, and its callback
 * with it.
 */
#include "engine/dialog.hpp"

#include "engine/tween.hpp"

namespace ladle {

Dialog::Dialog(Node& panel, Pop pop) : panel_(panel), pop_(pop) {}

void Dialog::onAttach() {
    node().setActive(false);
}

void Dialog::enter(State state) {
    state_ = state;
    node().interactive = state == State::Open;
}

void Dialog::open(std::function<void()> whenOpen) {
    if (state_ == State::Opening || state_ == State::Open)
        return;
    enter(State::Opening);
    // With the default pop the panel starts at 0.7, grows to 1.2 and settles at 1; closing starts
    // from the scale it has.
    panel_->setScale(pop_.rest * 0.7f);
    popThen(State::Open, std::move(whenOpen));
    node().setActive(true);
}

void Dialog::close(std::function<void()> whenClosed) {
    if (state_ == State::Closing || state_ == State::Closed)
        return;
    enter(State::Closing);
    popThen(State::Closed, std::move(whenClosed));
}

void Dialog::popThen(State reached, std::function<void()> callback) {
    killTweens(*panel_);
    tween(*panel_)
        .inRealTime()
        .scaleTo(pop_.peak, pop_.seconds)
        .scaleTo(pop_.rest, pop_.seconds)
        .then([this, reached, callback = std::move(callback)] {
            enter(reached);
            node().setActive(reached != State::Closed);
            if (callback)
                callback();
        });
}

void Dialog::dismiss() {
    killTweens(*panel_);
    enter(State::Closed);
    node().setActive(false);
}

void Dialog::freeze() {
    if (state_ == State::Open)
        enter(State::Frozen);
}

// Hidden along with its screen, it keeps its state for when that screen returns.
void Dialog::onDisable() {
    if (!node().isActive())
        dismiss();
}

bool Dialog::onBack() {
    // The copy keeps the function alive while it runs, even if the action replaces backAction or
    // ends the dialog.
    if (const auto action = backAction; action && isOpen())
        action();
    return true;
}

} // namespace ladle
