#pragma once
// InfoButton: opens the information popup of the mode (its listener comes with the component).

#include "features/buttons/PanelShowButton.hpp"

namespace vorel {

class InfoButton final : public PanelShowButton {
public:
    InfoButton() : PanelShowButton(Attach::AtCreation, "InfoPopup") {}
};

}  // namespace vorel
