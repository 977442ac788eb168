#pragma once

#include "data/level_data.hpp"
#include "engine/graphic.hpp"
#include "engine/tween.hpp"

#include <vector>

namespace ladle {

/// A customer's speech bubble: one slot for each ordered dish, and the patience bar. It builds its
/// own parts and starts closed.
class OrderBubble : public Component {
public:
    /// Pops open, empty, at the height that `dishes` need.
    Tween open(std::size_t dishes);
    /// Draws each dish in its slot, as its ingredients' pictures.
    void show(const Order& order);
    void shake();
    /// Empties the bubble and shrinks it away.
    Tween close();

    [[nodiscard]] Vec2 placeOfSlot(std::size_t slot) const;
    /// Puts a tick in place of the slot's dish, and then hides the slot.
    Tween tickOff(std::size_t slot);
    [[nodiscard]] bool hasOpenSlot() const;

    void showPatience();
    void drainPatience(float seconds);
    Tween refillPatience();
    void holdPatience();

protected:
    void onAttach() override;

private:
    void drawDish(Node& slot, const std::string& product, float scale);
    void tintPatience();

    std::vector<Handle<Node>> orders_;
    Handle<Image> patienceBar_;
};

} // namespace ladle
