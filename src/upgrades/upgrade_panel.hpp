#pragma once

#include "engine/component.hpp"
#include "engine/sprite.hpp"

#include <vector>

namespace ladle {

class Image;

/// A strip of tabs, of which one looks selected.
class UpgradePanel : public Component {
public:
    Sprite SelectedPng = nullptr;
    Sprite UnSelectedPng = nullptr;
    std::vector<Handle<Image>> ChangeButtons;
    /// The other strips, which give up their selection to this one.
    std::vector<Handle<UpgradePanel>> Panels;

    void ChangeSprite(Image& ClickedButton) const;
    void ChangeImagetoEmpty() const;
};

} // namespace ladle
