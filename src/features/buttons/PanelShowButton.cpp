/*
 * Finds the panel service at injection, holds it weakly, and on a click asks it for the panel
 * named at construction.
 */
#include "features/buttons/PanelShowButton.hpp"

#include "engine/di/Container.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

void PanelShowButton::InjectFrom(engine::di::Container& container) {
    ActionButton::InjectFrom(container);
    panelService_ = container.TryResolve<PanelService>();
}

void PanelShowButton::OnAction() {
    if (const std::shared_ptr<PanelService> panels = panelService_.lock()) panels->Show(panelClass_);
}

}  // namespace vorel
