/*
 * Draws the opening picture with its bobbing title and a spinner, then adds the services and gives
 * them their cover and dialogs. Those hang on the stage's kept node and not on the scene, so they
 * remain when another scene replaces this one.
 */
#include "scenes/splash_scene.hpp"

#include "engine/stage.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"
#include "scenes/service_dialogs.hpp"
#include "services/tallyvane.hpp"

namespace ladle {

void buildSplashScene(Node& scene) {
    kit::picture(scene, "menu/loading-warm", {}, canvasSize);
    Node& title = scene.addChild("Title", {0, -30});
    kit::picture(title, "menu/emblem", {0, 140});
    kit::picture(title, "menu/title-ribbon");
    kit::label(title, "Ladle Lane", {0, 12}, {540, 104}, kit::outlined(84));
    // Moves the parent, so emblem, ribbon and lettering bob as one.
    motions::bob(title, 4, 4);
    kit::spinner(scene, {0, -220});

    Tallyvane& ads = addServices();
    ads.OpenAdBG = kit::shade(stage().kept(), "OpenAdBG", kit::palette::cream);
    ads.OpenAdBG->setActive(false);
    ads.RateUsDialog = buildStarDialog(stage().kept());
    ads.noInternetDialog = buildNoInternetDialog(stage().kept());
}

} // namespace ladle
