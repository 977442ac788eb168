#pragma once

#include "engine/graphic.hpp"
#include "engine/input.hpp"

#include <utility>

namespace ladle {

/// Gives a button more to do, after what it does already.
struct ButtonExtension {
    static void AddEventListener(Button& button, std::function<void()> onClick) {
        button.onClick = [earlier = std::move(button.onClick), onClick = std::move(onClick)] {
            if (earlier)
                earlier();
            onClick();
        };
    }

    template <class Parameter, class Listener>
    static void AddEventListener(Button& button, Parameter param, Listener onClick) {
        AddEventListener(button, [param, onClick] { onClick(param); });
    }
};

/// Lets taps through those pixels of a picture whose alpha is below `value`.
class AlphaHitMinimumThreshold : public Component {
public:
    AlphaHitMinimumThreshold(Image& image, float threshold) : img(image), value(threshold) {}

    Handle<Image> img;
    float value;

protected:
    void onCreate() override { img->alphaThreshold = value; }
};

} // namespace ladle
