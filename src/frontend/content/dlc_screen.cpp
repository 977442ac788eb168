/*
 * Fetches a text list of bundles once, then shows a row for each of its lines, and on request a
 * button for each scene in the loaded bundles. A row saves its own bundle and then has the screen
 * rebuild everything, which is how a new file comes to be loaded and its row marked as saved. The
 * loaded bundles are kept by file name in a map shared beyond the screen's life.
 */
#include "frontend/content/dlc_screen.hpp"

#include "engine/bundles.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "frontend/content/content.hpp"
#include "frontend/effects/buttons.hpp"

#include <sstream>

namespace ladle {
namespace {

constexpr std::string_view urlMarker = "<url>";
constexpr std::size_t mostListBytes = 64 << 10;

Node& addRow(Node& column, const Node& pattern) {
    Node& row = pattern.copyTo(column);
    // The new row is already counted, so the first sits at 0. With rows 80 high, the third sits at
    // -160.
    row.position = {0, -row.size.y * float(column.childCount() - 1)};
    // The template is hidden, and so its copy would be too.
    row.setActive(true);
    return row;
}

} // namespace

void DLC::Init(const std::string& name, std::string address) {
    nameText->text = name;
    bundleUrl_ = std::move(address);
    const bool isSaved = Bundles::instance->isSaved(fileNameOf(bundleUrl_));
    backGround->color = isSaved ? downloadedColor : availableColor;
    progressBar->fillAmount = isSaved ? 1 : 0;
    downloadButton->node().interactive = !isSaved;
    // Listeners add up, so a second Init on the same row would make one tap start two downloads.
    ButtonExtension::AddEventListener(*downloadButton, [this] { Download(); });
}

void DLC::Download() {
    downloadButton->node().interactive = false;
    start(fetch());
}

Sequence DLC::fetch() {
    const ladle::Download download(bundleRequest(bundleUrl_));
    do {
        progressBar->fillAmount = download.progress();
        co_await nextStep();
    } while (!download.isDone());
    progressBar->fillAmount = 0;
    // ShowDLC replaces all rows, this one included, so nothing here may use the row after that
    // call. If the save fails, the row stays with an empty bar.
    if (saveDownloaded(download, fileNameOf(bundleUrl_)))
        DLCScreen::main->ShowDLC();
}

Sequence DLCScreen::fetchList() {
    const Download list({.address = dlcListUrl, .bytesAllowed = mostListBytes});
    while (!list.isDone())
        co_await nextStep();
    if (!list.succeeded())
        co_return log::error("Error In Download");
    readList(list.bytes());
    log::debug("TextFileDownloaded");
    ShowDLC();
}

void DLCScreen::readList(const std::string& text) {
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        // With Windows line ends, getline leaves a '\r', which would otherwise become the last
        // character of the address.
        if (line.ends_with('\r'))
            line.pop_back();
        // The first marker splits the line: "Sushi<url>A" gives the name "Sushi" and the address
        // "A". A later marker stays in the address.
        if (const std::size_t marker = line.find(urlMarker); marker != line.npos)
            lines_.push_back({line.substr(0, marker), line.substr(marker + urlMarker.size())});
        else if (!line.empty())
            log::warning("A line of the content list has no \"{}\", and is skipped", urlMarker);
    }
}

void DLCScreen::ShowDLC() {
    dlcRootContainer->destroyChildren();
    // The map is emptied first, so that ReloadDLC finds nothing loaded and opens every saved file
    // anew.
    for (const auto& [file, bundle] : std::exchange(assetBundles_, {}))
        Bundles::instance->unload(bundle);
    ReloadDLC();
    for (const Line& line : lines_)
        addRow(*dlcRootContainer, dlcPrefab->node()).get<DLC>()->Init(line.name, line.address);
}

void DLCScreen::ReloadDLC() {
    // The lookup itself adds an empty handle for a new file. One that is not saved keeps it, is
    // tried again at the next call, and is passed over by ShowScenes. Two lines with the same file
    // name share one bundle.
    for (const Line& line : lines_)
        if (const std::string file = fileNameOf(line.address); !assetBundles_[file])
            assetBundles_[file] = Bundles::instance->loadSaved(file);
}

void DLCScreen::ShowScenes() {
    sceneContainer->destroyChildren();
    for (const auto& [file, bundle] : assetBundles_) {
        if (!bundle)
            continue;
        for (const std::string& path : bundle->scenePaths()) {
            Node& row = addRow(*sceneContainer, scenePrefab->node());
            const std::string name = fileStemOf(path);
            row.getAll<Label>().at(0)->text = name;
            // The listener gets its own copy of the name, which must outlast this loop.
            ButtonExtension::AddEventListener(
                *row.get<Button>(), name,
                [this](const std::string& scene) { LoadAssetBundleScene(scene); });
        }
    }
}

void DLCScreen::LoadAssetBundleScene(const std::string& sceneName) {
    loadBundleScene(sceneName);
}

} // namespace ladle
