/*
 * Shows the LoadingPanel through the panel service and hands the caller a handle that can ask
 * whether it is up and send it away, or null when no panel came.
 */
#include "ui/panels/PanelLoadingScreen.hpp"

#include "engine/scene/Ref.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

namespace {

class ShownLoadingPanel final : public ILoadingScreen::Panel {
public:
    explicit ShownLoadingPanel(LoadingPanel& panel) : panel_(panel) {}

    // A reference gone empty counts as not visible.
    bool IsVisible() const override { return panel_ && panel_->State() == UIState::IsVisible; }
    void Disappear() override {
        if (panel_) panel_->Disappear().Forget();
    }

private:
    engine::Ref<LoadingPanel> panel_;
};

}  // namespace

std::unique_ptr<ILoadingScreen::Panel> PanelLoadingScreen::Show() {
    LoadingPanel* panel = panels_.Show<LoadingPanel>();
    if (!panel) return nullptr;
    return std::make_unique<ShownLoadingPanel>(*panel);
}

}  // namespace vorel
