/*
 * Builds the game's parts in dependency order, then defines the scenes, sets up the content loader
 * on the stage's kept part and loads the first scene. Each `step` runs the engine and afterwards
 * hands the store's waiting notices to the player. `openSound` opens the sound card inside the
 * audio object that the engine already refers to. `shutDown` has to be called for an orderly end,
 * since the destructor does not do it.
 */
#include "app/app.hpp"

#include "app/asset_check.hpp"
#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/products_game.hpp"
#include "data/sound_manager.hpp"
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/bundles.hpp"
#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "frontend/daily_notification.hpp"
#include "platform/local/local_platform.hpp"
#include "scenes/ads/house_presenter.hpp"
#include "scenes/content_screen.hpp"
#include "scenes/save_notice.hpp"
#include "scenes/scenes.hpp"

namespace ladle {
namespace {

Assets checkedAssets(const std::filesystem::path& folder) {
    Assets shipped(folder);
    // A broken asset throws here, while `assets` is still being made, so the save is not opened.
    checkAssets(shipped);
    return shipped;
}

} // namespace

/// Made from the top down and ended from the bottom up, so each part may use those above it.
struct App::Parts {
    explicit Parts(const Options& options)
        : assets(checkedAssets(options.assets)), store(saveFileIn(options.dataFolder)),
          audio(options.silent ? std::unique_ptr<Audio>(std::make_unique<SilentAudio>())
                               : std::make_unique<LateAudio>()),
          engine({assets, store, *audio, options.clock, options.seed}), bundles(options.dataFolder),
          platform(makeLocalPlatform(options.dataFolder, options.device,
                                     std::make_shared<HousePresenter>())) {}

    Assets assets;
    Store store;
    std::unique_ptr<Audio> audio;
    Engine engine;
    Bundles bundles;
    std::unique_ptr<Platform> platform;
    ProductsGame products;
    ItemsEconomy economy;
    SoundManager sound;
    LocalizationManager localization;
};

App::App(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    defineScenes(stage());
    buildContentLoader(stage().kept());
    loadFirstScene(stage());
    stage().kept().addChild("DailyNotification").add<DailyNotification>();
}

// Stands here because `unique_ptr<Parts>` can only delete `Parts` where its definition is known.
App::~App() = default;

void App::step(double realSeconds) {
    parts_->engine.step(realSeconds);
    // One step can leave several notices; the loop takes them until none is left.
    while (const auto notice = parts_->store.takeNotice())
        showSaveNotice(*notice);
}

void App::openSound() {
    // The cast gives null for `SilentAudio`, and `isOpen` lets the main loop call this after each
    // frame.
    if (auto* late = dynamic_cast<LateAudio*>(parts_->audio.get()); late && !late->isOpen())
        late->open(openAudio(parts_->assets));
}

void App::shutDown() {
    parts_->engine.shutDown();
}

std::filesystem::path App::saveFileIn(const std::filesystem::path& dataFolder) {
    return dataFolder / "save.db";
}

} // namespace ladle
