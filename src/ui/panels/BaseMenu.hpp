#pragma once
// BaseMenu: a full screen of its own on the menu canvas; showing one through the
// panel service hides the other visible menus.

#include <vector>

#include "engine/app/HookHandle.hpp"
#include "ui/panels/BasePanel.hpp"

namespace vorel {

// Base of the game's menus: canvas "MenuCanvas", type Menu, behaviour Only.
class BaseMenu : public BasePanel {
public:
    vorel::PanelData DefaultPanelData() const override;

protected:
    void Initialize() override;

private:
    std::vector<engine::HookHandle> closeListeners_;
};

}  // namespace vorel
