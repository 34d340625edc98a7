#pragma once
// DailyRewardButton: opens the daily-reward popup (its listener comes with its first frame).

#include "features/buttons/PanelShowButton.hpp"

namespace vorel {

class DailyRewardButton final : public PanelShowButton {
public:
    DailyRewardButton() : PanelShowButton(Attach::AtFirstRun, "DailyRewardPopup") {}
};

}  // namespace vorel
