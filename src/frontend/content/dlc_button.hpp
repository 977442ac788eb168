#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

#include <string>

namespace ladle {

class Bundle;
class Image;
class LocalizedTextAssets;

/// Beside a `Button` and its `Image`: the first tap saves one bundle in the content folder, and
/// every later tap loads the bundle's scene.
class DLCButton : public Component {
public:
    /// The one that any of these buttons loaded last. It outlives the button's scene.
    static inline Handle<Bundle> assetBundle;

    std::string dlcUrl;
    std::string sceneName;
    /// The button's face once the bundle is saved, and before.
    Sprite availableImage = nullptr;
    Sprite downloadImage = nullptr;
    Handle<Node> loading;
    /// The fill of a bar whose track is its parent.
    Handle<Image> progressSlider;
    Handle<LocalizedTextAssets> dlcText;
    bool downloaded = false;

    /// Does nothing without a connection. After a failed download the button stays disabled.
    void Download();
    void StopDownload();
    void LoadScene(const std::string& name);

protected:
    void onStart() override;

private:
    void LoadDLC();
    void showFace();
    void showBusy(bool busy) const;
    Sequence fetch();

    RunningSequence download_;
};

} // namespace ladle
