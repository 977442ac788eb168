/*
 * Runs the screen that fetches the asset bundle of the entry numbered `counter` and then hands
 * over to the level manager. The manifest is downloaded first, as it names the hash of the current
 * bundle; a cached bundle with that hash spares the second download. When the network or the
 * manifest fails, the bundle remembered in the save is tried, then the backup addresses, and at
 * last a notice is shown and everything is tried again after a pause. All waiting happens in
 * sequences, so stopping them abandons whatever is under way.
 */
#include "frontend/content/assets_loading_script.hpp"

#include "data/localized_text.hpp"
#include "data/restaurants.hpp"
#include "data/sound_effects.hpp"
#include "engine/assets.hpp"
#include "engine/bundles.hpp"
#include "engine/graphic.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "frontend/content/content.hpp"
#include "gameplay/map/level_manager.hpp"
#include "services/tallyvane.hpp"

#include <algorithm>

namespace ladle {
namespace {

constexpr float retrySeconds = 2;
constexpr float tipSeconds = 4;
constexpr float finishSeconds = 1;
constexpr std::string_view askToConnect = "Connect to Internet for Downloading Game Assets";

} // namespace

// One slot for each configured bundle, under the same number. The size comes from the member, as
// the parameter has been moved from by then.
AssetsLoadingScript::AssetsLoadingScript(ContentSettings settings)
    : settings_(std::move(settings)), assetBundle_(settings_.bundles.size()) {}

std::optional<std::size_t> AssetsLoadingScript::bundleOf(int table) const {
    for (std::size_t number = 0; number < settings_.bundles.size(); ++number)
        if (settings_.bundles[number].assetBundleName == restaurantOf(table))
            return number;
    return std::nullopt;
}

const ContentSettings::Entry& AssetsLoadingScript::entry() const {
    return settings_.bundles.at(counter);
}

const std::string& AssetsLoadingScript::versionUrl() const {
    return usesBackup_ ? settings_.backupVersionUrl : settings_.versionUrl;
}

const std::string& AssetsLoadingScript::dlcUrl() const {
    return usesBackup_ ? entry().backupUrl : entry().url;
}

// The save holds one hash for each bundle name, that of the bundle last put to use.
std::string AssetsLoadingScript::hashKey() const {
    return "HashCode" + entry().assetBundleName;
}

void AssetsLoadingScript::LoadDLCButton() {
    // Ends an attempt or a retry still running, so that two never download side by side.
    stopSequences();
    DLC_canvas->setActive(true);
    internetConnectDialogue->setActive(false);
    start(waitforchange());
    // Every slot is let go, the current one included, so a bundle held later on comes from this
    // attempt.
    for (std::size_t number = 0; number < assetBundle_.size(); ++number)
        unloadAssets(number);
    log::debug("bigBannerIscalledOnAssetsLoading");
    Tallyvane::Instance().showBigBanner(AdPosition::BottomRight, AdPosition::BottomRight);
    start(LoadDLC());
}

void AssetsLoadingScript::unloadAssets(std::size_t number) {
    if (!assetBundle_.at(number))
        return;
    Bundles::instance->unload(assetBundle_[number]);
    log::debug("Yes Unloaded");
}

Sequence AssetsLoadingScript::LoadDLC() {
    linkInfo->text = usesBackup_ ? "BL" : "DL";
    downloadingText->show("Downloading. . .");
    // On a retry the notice is still up, and its text stays until a download makes progress.
    if (!internetConnectDialogue->isActive())
        ShowText->show("Downloading Game Assets");
    if (!isConnected(versionUrl()))
        co_return goOnOffline();
    const Download manifest({.address = versionUrl()});
    while (keepsWaitingFor(manifest, versionUrl()))
        co_await nextStep();
    // The wait ends either because the download is done or because the connection is gone; only
    // the first leaves a manifest to read. Done does not yet mean it succeeded, which `hashIn`
    // checks.
    if (!manifest.isDone())
        co_return goOnOffline();
    const std::optional<BundleHash> hash = hashIn(manifest);
    // A desktop reports a network even when it has none: then neither manifest answers.
    if (!hash)
        co_return usesBackup_ ? goOnOffline() : switchToBackup();
    co_await loadBundle(*hash);
}

Sequence AssetsLoadingScript::loadBundle(BundleHash hash) {
    // The cache is asked by hash, so an outdated bundle is not taken for the current one.
    if (!accept(Bundles::instance->loadCached(hash))) {
        if (!isConnected(dlcUrl()))
            co_return goOnOffline();
        const Download download(bundleRequest(dlcUrl()));
        while (keepsWaitingFor(download, dlcUrl())) {
            showProgress(download.progress());
            co_await nextStep();
        }
        if (!download.isDone())
            co_return retryLater("No Internet");
        // A bad bundle from the main address leads to the backup at once; one from the backup
        // leads to the notice and a later retry.
        if (!acceptDownloaded(download, hash))
            co_return usesBackup_ ? retryLater(askToConnect) : switchToBackup();
    }
    remember(hash);
    finish();
}

bool AssetsLoadingScript::keepsWaitingFor(const Download& download, const std::string& address) {
    // The flag is true only while there is something to wait for, and is refreshed in each step of
    // both downloads.
    isDownloading_ = !download.isDone() && isConnected(address);
    return isDownloading_;
}

void AssetsLoadingScript::showProgress(float share) {
    // Until the first bytes arrive, a notice from the last attempt stays and the bar is left
    // alone.
    if (share <= 0)
        return;
    progressSlider->fillAmount = share;
    hideNotice();
}

// Every way to fail, from the download to a missing entry, is thrown as an `AssetError` and caught
// below, so each is reported once and gives no hash. Entries are looked up by the file stem of the
// bundle's address.
std::optional<BundleHash> AssetsLoadingScript::hashIn(const Download& manifest) try {
    if (!manifest.succeeded())
        throw AssetError(manifest.error());
    const BundleManifest hashes = parseBundleManifest(manifest.bytes(), "the manifest");
    const auto found = hashes.find(fileStemOf(dlcUrl()));
    if (found == hashes.end())
        throw AssetError("the manifest does not list " + fileStemOf(dlcUrl()));
    return found->second;
} catch (const AssetError& error) {
    report(error.what());
    return std::nullopt;
}

// Keeps the bundle only if it holds the entry's scene. The result relies on unloading to empty the
// handle: a bundle without the scene then counts as none.
bool AssetsLoadingScript::accept(Handle<Bundle> bundle) {
    if (bundle && std::ranges::count(bundle->scenePaths(), Bundle::scenePath(entry().sceneName)))
        assetBundle_[counter] = bundle;
    else
        Bundles::instance->unload(bundle);
    return static_cast<bool>(bundle);
}

// Each check runs only when those before it passed, so bytes are compared with the hash before
// anything is loaded from them. A bundle that cannot be cached is let go again, as the save would
// otherwise name one that the cache does not have.
bool AssetsLoadingScript::acceptDownloaded(const Download& download, const BundleHash& hash) {
    if (!download.succeeded())
        report(download.error());
    else if (BundleHash::of(download.bytes()) != hash)
        report("the bundle does not match its hash");
    else if (const Handle<Bundle> bundle = Bundles::instance->load(download.bytes()); !bundle)
        report("the bundle cannot be loaded");
    else if (!accept(bundle))
        report("the bundle gives no scene " + entry().sceneName);
    else if (!Bundles::instance->cache(download.bytes()))
        unloadAssets(counter);
    return static_cast<bool>(assetBundle_[counter]);
}

// The older bundle goes only after the save has come to name the newer one.
void AssetsLoadingScript::remember(const BundleHash& hash) const {
    // With the same hash there is nothing to save, and going on would drop the very bundle in use
    // from the cache.
    const auto older = BundleHash::parse(store().getString(hashKey()));
    if (older == hash)
        return;
    store().setString(hashKey(), hash.text());
    store().commit();
    if (older)
        Bundles::instance->dropCached(*older);
}

void AssetsLoadingScript::finish() {
    log::debug("counter value {}", counter);
    hideNotice();
    downloadingText->show("Loading . . .");
    // The bar fills in half a second and the screen closes after one, so it is seen full for the
    // other half.
    tween(*progressSlider).inRealTime().fillTo(1, finishSeconds / 2);
    start(Start_Disclaimer());
}

Sequence AssetsLoadingScript::Start_Disclaimer() {
    co_await waitRealTime(finishSeconds);
    hideScreen();
    if (LevelManager::instance)
        LevelManager::instance->showTargetScreen();
}

// Prefers the bundle named in the save, even if a newer one exists, then the backup if it has not
// been tried and can be reached. Once on the backup, only the notice and a retry remain.
void AssetsLoadingScript::goOnOffline() {
    const auto hash = BundleHash::parse(store().getString(hashKey()));
    if (hash && accept(Bundles::instance->loadCached(*hash)))
        finish();
    else if (!usesBackup_ && isConnected(settings_.backupVersionUrl))
        switchToBackup();
    else
        retryLater(askToConnect);
}

void AssetsLoadingScript::switchToBackup() {
    usesBackup_ = true;
    start(LoadDLC());
}

void AssetsLoadingScript::retryLater(std::string_view notice) {
    ShowText->show(notice);
    // Until the next attempt, nothing is being downloaded.
    downloadingText->show("");
    internetConnectDialogue->setActive(true);
    progressSlider->fillAmount = 0;
    start(DisableInternetPanel());
}

// Waits 2 seconds and starts over from the manifest; a further failure comes back here, until a
// bundle is accepted or the screen is hidden.
Sequence AssetsLoadingScript::DisableInternetPanel() {
    co_await waitRealTime(retrySeconds);
    co_await LoadDLC();
}

void AssetsLoadingScript::hideNotice() {
    // The text changes only if a notice was up. This runs at every step of a download, and would
    // otherwise wipe out the tip on show.
    if (internetConnectDialogue->isActive())
        ShowText->show("Downloading Game Assets");
    internetConnectDialogue->setActive(false);
}

Sequence AssetsLoadingScript::waitforchange() {
    for (;;) {
        co_await waitRealTime(tipSeconds);
        // Tips pause while a notice is up or the connection is gone, so they never replace the
        // notice.
        if (isConnected(versionUrl()) && !internetConnectDialogue->isActive())
            ShowText->show(rng().pick(settings_.Instructions));
    }
}

void AssetsLoadingScript::report(std::string error) {
    // An error equal to the last one is not logged again, as retries would repeat it every few
    // seconds.
    if (std::exchange(lastError_, error) != error)
        log::warning("{} is ERROR came here", error);
}

void AssetsLoadingScript::hideScreen() {
    stopSequences();
    isDownloading_ = false;
    Tallyvane::Instance().hideBanner();
    Tallyvane::Instance().hideBigBanner();
    // The bar's tween is no sequence and would go on filling the bar after the reset below.
    killTweens(*progressSlider);
    progressSlider->fillAmount = 0;
    DLC_canvas->setActive(false);
}

void AssetsLoadingScript::clickOnCancelDownload() {
    buttonSound.play();
    hideScreen();
    // If the bundle is already held, as in the last second before the screen closes, there is
    // nothing to explain.
    if (LevelManager::instance && !assetBundle_.at(counter))
        LevelManager::instance->ShowWhyLevelCantOpenAssetBundle();
}

// Takes the back key only while the screen is up, and then treats it as a press on cancel, sound
// included.
bool AssetsLoadingScript::onBack() {
    if (!DLC_canvas->isActive())
        return false;
    clickOnCancelDownload();
    return true;
}

} // namespace ladle
