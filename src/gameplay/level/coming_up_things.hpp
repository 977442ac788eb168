#pragma once

#include "engine/component.hpp"

namespace ladle {

class Animator;

/// For the buttons that open and close a page of the interface, together with its parent.
class ComingUpThings : public Component {
public:
    Handle<Node> pageToOpen;
    /// Whatever drew the eye to the page until it was first opened. May be empty.
    Handle<Animator> animatorToOFF;

    void tapOnOpenPage();
    void clickOnCrossButtonOfPage();

private:
    void showPage(bool shown);
};

} // namespace ladle
