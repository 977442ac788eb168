#pragma once

#include "engine/graphic.hpp"

namespace ladle {

/// A line of text bent clockwise about a centre `radius * scaleFactor` below its node. Its font
/// size is always `fontSize`: scale the node for larger letters.
class CurvedText : public Label {
public:
    static constexpr float fontSize = 11;

    using Label::Label;

    float radius = 1;
    float scaleFactor = 100;

protected:
    void onEnable() override { bend(); }
    void onUpdate(float) override { bend(); }

private:
    void bend() {
        style.size = fontSize;
        style.wraps = false;
        style.curveRadius = radius * scaleFactor;
    }
};

} // namespace ladle
