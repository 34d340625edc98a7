/*
 * Gives menus their own defaults and wires their close buttons during set-up; closeListeners_
 * keeps the returned handles for as long as the menu exists.
 */
#include "ui/panels/BaseMenu.hpp"

#include "ui/panels/PanelCloseButton.hpp"

namespace vorel {

vorel::PanelData BaseMenu::DefaultPanelData() const {
    vorel::PanelData data = BasePanel::DefaultPanelData();
    data.CanvasID = "MenuCanvas";
    data.PanelType = PanelType::Menu;
    data.PanelBehavior = PanelBehavior::Only;
    return data;
}

void BaseMenu::Initialize() {
    BasePanel::Initialize();
    closeListeners_ = WireCloseButtons(*this);
}

}  // namespace vorel
