/*
 * Redraws a strip of tabs so that the clicked button carries the selected sprite, and clears the
 * strips listed in Panels.
 */
#include "upgrades/upgrade_panel.hpp"

#include "engine/graphic.hpp"
#include "engine/node.hpp"

namespace ladle {

void UpgradePanel::ChangeSprite(Image& ClickedButton) const {
    // Must come before the new sprite is set, or it would wipe the clicked button too.
    ChangeImagetoEmpty();
    ClickedButton.sprite = SelectedPng;
    ClickedButton.node().setActive(true);
    for (const Handle<UpgradePanel>& strip : Panels)
        strip->ChangeImagetoEmpty();
}

void UpgradePanel::ChangeImagetoEmpty() const {
    for (const Handle<Image>& button : ChangeButtons)
        button->sprite = UnSelectedPng;
}

} // namespace ladle
