#pragma once
// HomeButton: quits the run to the home screen. In the daily challenge it first
// spends the run's life and deletes the daily score and board, so leaving a
// daily run costs what losing it would.

#include <memory>

#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class DailyGameManager;

class HomeButton final : public GameFlowButton {
public:
    static constexpr std::string_view kDailyDeleteLog = "Home button delete daily progress";

    HomeButton() : GameFlowButton(Attach::AtFirstRun) {}
    void InjectFrom(engine::di::Container& container) override;
    void OnAction() override { OnButtonClick(); }
    void OnButtonClick();

private:
    std::weak_ptr<DailyGameManager> dailyGameManager_;
};

}  // namespace vorel
