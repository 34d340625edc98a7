/*
 * Keeps the panel last among its siblings and runs the logo's endless pulse from PreAppear until
 * PostDisappear.
 */
#include "ui/panels/LoadingPanel.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void LoadingPanel::PreAppear() {
    GetTransform().SetAsLastSibling();
    if (!hasLogo || !logo) return;
    // A repeated appearance would otherwise leave two pulses scaling the same logo.
    pulse_.Kill();
    pulse_ = engine::ui::DOScale(*logo, kLogoPulseScale, kLogoPulseSeconds)
                 .SetEase(engine::tween::Ease::InOutSine)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetTarget(*this);
}

void LoadingPanel::PostDisappear() {
    GetTransform().SetAsLastSibling();
    // Back to the scale the logo had when the pulse began, then stopped.
    pulse_.Rewind();
    pulse_.Kill();
}

void LoadingPanel::OnDestroy() {
    // Needed when the panel is destroyed before a disappearance has completed, since PostDisappear
    // has not stopped the endless pulse then.
    pulse_.Kill();
    BasePanel::OnDestroy();
}

}  // namespace vorel
