#pragma once
// LuckyWheelButton: opens the lucky-wheel popup (its listener comes with its first frame).

#include "features/buttons/PanelShowButton.hpp"

namespace vorel {

class LuckyWheelButton final : public PanelShowButton {
public:
    LuckyWheelButton() : PanelShowButton(Attach::AtFirstRun, "LuckySpinPopup") {}
};

}  // namespace vorel
