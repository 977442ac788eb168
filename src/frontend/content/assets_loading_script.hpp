#pragma once

#include "engine/bundle_hash.hpp"
#include "engine/component.hpp"
#include "frontend/content/content_settings.hpp"

#include <optional>
#include <string_view>

namespace ladle {

class Bundle;
class Download;
class Image;
class Label;
class LocalizedTextAssets;

/// The content loader, kept across scenes. Behind its screen it brings a restaurant's bundle up to
/// date and loads it, then opens the selected level's target screen.
///
/// A failed address gives way to the backup addresses, for the rest of the App's life. When those
/// fail too, the notice shows and the load is tried again every two seconds.
class AssetsLoadingScript : public Component {
public:
    static inline Handle<AssetsLoadingScript> instance;

    explicit AssetsLoadingScript(ContentSettings settings);

    Handle<Node> DLC_canvas;
    Handle<Node> internetConnectDialogue;
    /// Tips and notices.
    Handle<LocalizedTextAssets> ShowText;
    /// The status line.
    Handle<LocalizedTextAssets> downloadingText;
    /// Which addresses are in use: "DL", or "BL" for the backups.
    Handle<Label> linkInfo;
    Handle<Image> progressSlider;
    /// The bundle that `LoadDLCButton` loads.
    std::size_t counter = 0;

    /// The bundle that a table's levels need, if any.
    [[nodiscard]] std::optional<std::size_t> bundleOf(int table) const;
    /// It is waiting for an answer from the network.
    [[nodiscard]] bool isDownloading() const { return isDownloading_; }

    void LoadDLCButton();
    /// Gives the load up, and goes back to the map.
    void clickOnCancelDownload();
    void unloadAssets(std::size_t number);

protected:
    void onAttach() override { instance = this; }
    bool onBack() override;

private:
    Sequence LoadDLC();
    Sequence loadBundle(BundleHash hash);
    Sequence DisableInternetPanel();
    Sequence waitforchange();
    Sequence Start_Disclaimer();

    [[nodiscard]] const ContentSettings::Entry& entry() const;
    [[nodiscard]] const std::string& versionUrl() const;
    [[nodiscard]] const std::string& dlcUrl() const;
    [[nodiscard]] std::string hashKey() const;
    /// False once the download is done, or the connection to its address lost.
    bool keepsWaitingFor(const Download& download, const std::string& address);
    void showProgress(float share);
    [[nodiscard]] std::optional<BundleHash> hashIn(const Download& manifest);

    /// Holds a bundle that has the expected scene, and unloads any other.
    bool accept(Handle<Bundle> bundle);
    bool acceptDownloaded(const Download& download, const BundleHash& hash);
    void remember(const BundleHash& hash) const;
    void finish();

    void goOnOffline();
    void switchToBackup();
    void retryLater(std::string_view notice);
    void hideNotice();
    void report(std::string error);
    void hideScreen();

    ContentSettings settings_;
    /// One for each of the settings' bundles.
    std::vector<Handle<Bundle>> assetBundle_;
    bool usesBackup_ = false;
    bool isDownloading_ = false;
    /// So that a retry does not fill the log.
    std::string lastError_;
};

} // namespace ladle
