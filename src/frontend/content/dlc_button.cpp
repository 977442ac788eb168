/*
 * Runs a button that has two uses: it downloads its bundle until a saved copy loads, and from then
 * on opens the bundle's scene. LoadDLC decides which, by trying the content folder at the start,
 * after a download and again before a scene. All buttons share one loaded bundle.
 */
#include "frontend/content/dlc_button.hpp"

#include "data/localized_text.hpp"
#include "engine/bundles.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "frontend/content/content.hpp"
#include "frontend/effects/buttons.hpp"

namespace ladle {
namespace {

constexpr float secondsOffAfterLoss = 1;
constexpr std::string_view hint =
    "To Play This Game, You Need To Download Assets Once From Our Server\n"
    " Press The Download Button To Start Download";

} // namespace

void DLCButton::onStart() {
    // The choice is made at the tap, so the one listener serves before and after the download.
    ButtonExtension::AddEventListener(*node().get<Button>(),
                                      [this] { downloaded ? LoadScene(sceneName) : Download(); });
    LoadDLC();
}

void DLCButton::LoadDLC() {
    // The handle is shared, so this may unload another button's bundle. That button's `downloaded`
    // stays true, as its file is still saved.
    Bundles::instance->unload(assetBundle);
    assetBundle = Bundles::instance->loadSaved(fileStemOf(dlcUrl));
    downloaded = static_cast<bool>(assetBundle);
    log::debug("DLC/{}", fileStemOf(dlcUrl));
    showBusy(false);
    showFace();
}

void DLCButton::showFace() {
    node().interactive = true;
    node().get<Image>()->sprite = downloaded ? availableImage : downloadImage;
    dlcText->show(downloaded ? "" : hint);
}

void DLCButton::showBusy(bool busy) const {
    loading->setActive(busy);
    progressSlider->node().parent()->setActive(busy);
}

void DLCButton::Download() {
    if (dlcUrl.empty())
        log::debug("Dlc url is empty");
    else if (isConnected(dlcUrl) && !download_.isRunning())
        download_ = start(fetch());
}

Sequence DLCButton::fetch() {
    showBusy(true);
    node().interactive = false;
    const ladle::Download download(bundleRequest(dlcUrl));
    // Ends in one of two ways: the download is done, well or badly, or the connection is lost
    // while it still runs.
    while (!download.isDone() && isConnected(dlcUrl)) {
        progressSlider->fillAmount = download.progress();
        co_await nextStep();
    }
    showBusy(false);
    // After a lost connection the button stays disabled for one more second, then showFace lets
    // the player try again.
    if (!download.isDone())
        tween(*this).inRealTime().delay(secondsOffAfterLoss).then([this] { showFace(); });
    else if (saveDownloaded(download, fileStemOf(dlcUrl)))
        LoadDLC();
}

void DLCButton::StopDownload() {
    // Stopping the sequence skips the end of fetch, so its busy signs and the disabled button are
    // put right here.
    download_.stop();
    showBusy(false);
    node().interactive = true;
}

void DLCButton::LoadScene(const std::string& name) {
    // Another button may have loaded its own bundle since.
    LoadDLC();
    if (downloaded)
        loadBundleScene(name);
}

} // namespace ladle
