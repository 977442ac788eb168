/*
 * Builds one of two loading screens, burger or pizza, which differ in name, backdrop and dish, and
 * returns the screen with its bar.
 */
#include "scenes/loading_screen.hpp"

#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

namespace ladle {

LoadingScreenParts buildLoadingScreen(Node& parent, LoadingPicture picture) {
    const bool pizza = picture == LoadingPicture::Pizza;
    Node& screen = kit::shade(parent, pizza ? "PizzaLoading" : "Loading", kit::palette::cream);
    // Hidden from the start; the caller shows it through the returned reference, which is valid
    // while the node lives.
    screen.setActive(false);
    kit::picture(screen, pizza ? "menu/loading-cool" : "menu/loading-warm", {}, canvasSize);
    Node& dish =
        kit::picture(screen, pizza ? "menu/loading-pizza" : "menu/loading-burger", {0, 90}).node();
    dish.setScale(1.25f);
    motions::bob(dish, 7, 1.6f);
    kit::text(screen, "Loading...", {0, -150}, {600, 64}, kit::outlined(44));
    return {screen, kit::progressBar(screen, {0, -220}, {560, 40})};
}

} // namespace ladle
