/*
 * Adds background tap, close buttons and game pause to the panel sequence. The pause is looked up
 * at injection, requested in PreAppear and lifted in PostDisappear, so the game stays paused
 * through both animations.
 */
#include "ui/panels/BasePopup.hpp"

#include "engine/di/Container.hpp"
#include "engine/ui/Button.hpp"
#include "ui/panels/IPopupPause.hpp"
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
    pause_ = container.TryResolve<IPopupPause>();
}

void BasePopup::Initialize() {
    BasePanel::Initialize();
    if (engine::ui::Button* background = backgroundButton.Get()) {
        // The listener holds a reference that turns null with the popup, not a bare this.
        engine::Ref<BasePopup> self(*this);
        listeners_.push_back(background->OnClick().AddListener([self] {
            if (BasePopup* popup = self.Get()) popup->OnBackgroundTap();
        }));
    }
    for (engine::HookHandle& listener : WireCloseButtons(*this)) listeners_.push_back(std::move(listener));
}

void BasePopup::OnBackgroundTap() {
    // Taps during either animation are ignored; a second tap would otherwise cancel the running
    // disappearance and start it again.
    if (State() == UIState::IsVisible) Disappear().Forget();
}

void BasePopup::PreAppear() {
    BasePanel::PreAppear();
    // An expired or never resolved pause gives null here, and the popup appears without pausing
    // anything.
    if (const std::shared_ptr<IPopupPause> pause = pause_.lock(); paused && pause) pause->PauseForPopup();
}

void BasePopup::PostDisappear() {
    BasePanel::PostDisappear();
    if (const std::shared_ptr<IPopupPause> pause = pause_.lock(); paused && pause) pause->ResumeAfterPopup();
}

}  // namespace vorel
