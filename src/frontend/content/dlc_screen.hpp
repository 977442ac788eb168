#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

#include <map>
#include <string>
#include <vector>

namespace ladle {

class Bundle;
class Button;
class Graphic;
class Image;
class Label;

/// One entry of the content screen: a bundle, and the button that saves it.
class DLC : public Component {
public:
    Handle<Graphic> backGround;
    Handle<Label> nameText;
    Handle<Image> progressBar;
    Handle<Button> downloadButton;
    Color availableColor;
    Color downloadedColor;

    void Init(const std::string& name, std::string address);
    /// After a failed download the button stays disabled.
    void Download();

private:
    Sequence fetch();

    std::string bundleUrl_;
};

/// A screen that offers the bundles of a downloaded list, and the scenes of those that are saved.
/// Each line of the list is a name, "<url>" and an address.
class DLCScreen : public Component {
public:
    static inline Handle<DLCScreen> main;

    std::string dlcListUrl;
    /// Each container gets a column of copies of its hidden template, from its origin down.
    Handle<Node> dlcRootContainer;
    Handle<DLC> dlcPrefab;
    Handle<Node> sceneContainer;
    /// It has a label on it.
    Handle<Button> scenePrefab;

    /// Loads the saved bundles anew, and makes an entry for each line of the list.
    void ShowDLC();
    /// Makes a button for each scene of the loaded bundles.
    void ShowScenes();
    /// Loads those saved bundles that are not loaded yet.
    void ReloadDLC();
    void LoadAssetBundleScene(const std::string& sceneName);

protected:
    void onCreate() override { main = this; }
    void onStart() override { start(fetchList()); }

private:
    struct Line {
        std::string name;
        std::string address;
    };

    Sequence fetchList();
    void readList(const std::string& text);

    /// By file name. They outlive the screen, for the scene that it loads.
    static inline std::map<std::string, Handle<Bundle>> assetBundles_;
    std::vector<Line> lines_;
};

} // namespace ladle
