/*
 * Binds the toggle to the injected music service, with the base class's flag as fallback until
 * Construct has run.
 */
#include "ui/buttons/ToggleMusicButton.hpp"

#include "core/music/MusicService.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

void ToggleMusicButton::Construct(MusicService& musicService) {
    musicService_ = &musicService;
}

void ToggleMusicButton::InjectFrom(engine::di::Container& container) {
    BaseButton::InjectFrom(container);
    container.Inject(*this);
}

bool ToggleMusicButton::ToggleState() const {
    return musicService_ ? musicService_->IsMusicEnabled() : BaseToggleButton::ToggleState();
}

void ToggleMusicButton::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (musicService_) musicService_->SetIsMusicEnabled(!musicService_->IsMusicEnabled());
    // Not BaseToggleButton::OnPointerClick: that calls OnToggle itself, so together with the call
    // below one click would toggle twice.
    HandleButtonClick(eventData);
    OnToggle();
}

void ToggleMusicButton::Start() {
    Initialize(ToggleState());
}

}  // namespace vorel
