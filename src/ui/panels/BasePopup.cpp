#include "ui/panels/BasePopup.hpp"

#include "engine/di/Container.hpp"
#include "engine/ui/Button.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/flow/GameState.hpp"
#include "ui/panels/PanelCloseButton.hpp"

namespace vorel {

vorel::PanelData BasePopup::DefaultPanelData() const {
    vorel::PanelData data = BasePanel::DefaultPanelData();
    data.CanvasID = "PopupCanvas";
    data.PanelType = PanelType::Popup;
    data.PanelBehavior = PanelBehavior::Additive;
    return data;
}

void BasePopup::InjectFrom(engine::di::Container& container) {
    BasePanel::InjectFrom(container);
    gameService_ = container.TryResolve<GameService>();
}

void BasePopup::Initialize() {
    BasePanel::Initialize();
    if (engine::ui::Button* background = backgroundButton.Get()) {
        engine::Ref<BasePopup> self(*this);
        listeners_.push_back(background->OnClick().AddListener([self] {
            if (BasePopup* popup = self.Get()) popup->OnBackgroundTap();
        }));
    }
    for (engine::HookHandle& listener : WireCloseButtons(*this)) listeners_.push_back(std::move(listener));
}

void BasePopup::OnBackgroundTap() {
    if (State() == UIState::IsVisible) Disappear().Forget();
}

void BasePopup::PreAppear() {
    BasePanel::PreAppear();
    const std::shared_ptr<GameService> game = gameService_.lock();
    if (paused && game && game->CurrentGameState() == GameState::Playing) game->SetCurrentGameState(GameState::Paused);
}

void BasePopup::PostDisappear() {
    BasePanel::PostDisappear();
    const std::shared_ptr<GameService> game = gameService_.lock();
    if (paused && game && game->CurrentGameState() == GameState::Paused) game->SetCurrentGameState(GameState::Playing);
}

}  // namespace vorel
