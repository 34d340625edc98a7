/*
 * Resumes the run through the game flow, then hides the pause popup. The two steps are
 * independent: the popup is closed even when the flow is gone.
 */
#include "features/buttons/ResumeButton.hpp"

#include "engine/di/Container.hpp"
#include "gameplay/flow/GameService.hpp"
#include "ui/menus/PausePopup.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

void ResumeButton::InjectFrom(engine::di::Container& container) {
    GameFlowButton::InjectFrom(container);
    panelService_ = container.TryResolve<PanelService>();
}

void ResumeButton::OnResumeButtonClick() {
    if (const auto flow = Flow()) flow->ResumeGame();
    if (const std::shared_ptr<PanelService> panels = panelService_.lock()) panels->Hide<PausePopup>();
}

}  // namespace vorel
