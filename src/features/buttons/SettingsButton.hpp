#pragma once
// SettingsButton: opens the settings popup (its listener comes with its first frame).

#include "features/buttons/PanelShowButton.hpp"

namespace vorel {

class SettingsButton final : public PanelShowButton {
public:
    SettingsButton() : PanelShowButton(Attach::AtFirstRun, "SettingsPopup") {}
};

}  // namespace vorel
