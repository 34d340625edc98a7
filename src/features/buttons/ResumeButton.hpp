#pragma once
// ResumeButton: resumes the run and closes the pause popup, which gives the
// time scale back.

#include <memory>

#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class PanelService;

class ResumeButton final : public GameFlowButton {
public:
    ResumeButton() : GameFlowButton(Attach::AtCreation) {}
    void InjectFrom(engine::di::Container& container) override;
    void OnAction() override { OnResumeButtonClick(); }
    void OnResumeButtonClick();

private:
    std::weak_ptr<PanelService> panelService_;
};

}  // namespace vorel
