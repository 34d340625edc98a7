#include "ui/menus/PausePopup.hpp"

#include "engine/app/Time.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

void PausePopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    // The engine's clock outlives every scene the popup may be made in.
    if (auto time = container.TryResolve<engine::Time>()) time_ = time.get();
}

void PausePopup::PostAppear() {
    BasePopup::PostAppear();
    if (!time_) return;
    prevTimeScale_ = time_->TimeScale();
    time_->SetTimeScale(0.0);
    holdsTimeScale_ = true;
}

void PausePopup::PreDisappear() {
    BasePopup::PreDisappear();
    RestoreTimeScale();
}

void PausePopup::OnDestroy() {
    // A popup that never disappeared (a reload took it, or it was destroyed) must not leave the
    // game frozen: the loading panel's wait and the next board run on scaled time.
    RestoreTimeScale();
    BasePopup::OnDestroy();
}

void PausePopup::RestoreTimeScale() {
    // Only what this popup set: a disappearance that cut its appearing short found nothing to restore.
    if (!holdsTimeScale_ || !time_) return;
    holdsTimeScale_ = false;
    time_->SetTimeScale(prevTimeScale_);
}

}  // namespace vorel
