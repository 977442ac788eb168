/*
 * Helpers that take a bundle from an address to a running scene: the connection check, the
 * request, the save and the scene's start. A failed download or a wrong description ends in the
 * log, so a caller goes by the returned bool or simply stays in its present scene.
 */
#include "frontend/content/content.hpp"

#include "data/items_economy.hpp"
#include "engine/bundles.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "frontend/scene_loading.hpp"
#include "platform/platform.hpp"

namespace ladle {

bool isConnected(std::string_view address) {
    return !Download::usesNetwork(address) || Platform::instance->reachability->isReachable();
}

Download::Request bundleRequest(std::string address) {
    return {.address = std::move(address), .secondsAllowed = 300};
}

bool saveDownloaded(const Download& download, std::string_view fileName) {
    if (!download.succeeded())
        log::error("{}", download.error());
    return download.succeeded() && Bundles::instance->save(fileName, download.bytes());
}

void loadBundleScene(std::string_view sceneName) try {
    const Json description = Json::load(Bundle::scenePath(sceneName));
    const std::string scene = description["scene"].asString();
    if (!stage().hasScene(scene))
        description["scene"].fail("the name of one of the game's scenes");
    ItemsEconomy& economy = *ItemsEconomy::instance;
    // This comes before the scene is loaded, so a level outside 1 to `campaignSize.levels` ends in
    // the handler below and the present scene stays.
    if (scene == SceneName::gamePlay)
        economy.initializeData(description["level"].asInt(1, economy.campaignSize.levels), 1);
    stage().loadScene(scene);
} catch (const AssetError& error) {
    log::error("{}", error.what());
}

} // namespace ladle
