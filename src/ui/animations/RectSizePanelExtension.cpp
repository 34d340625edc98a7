/*
 * Sets or tweens width and height together from the base's single number; with the defaults, a
 * full appearance passes (256, 256) halfway along its linear curve.
 */
#include "ui/animations/RectSizePanelExtension.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

RectSizePanelExtension::RectSizePanelExtension()
    : TweenPanelExtension(
          {0, 0, 0.25f, 0.25f, engine::tween::Ease::Linear, engine::tween::Ease::Linear, 512.0f, 0.0f, false}) {}

void RectSizePanelExtension::Apply(float value) {
    if (auto* rect = GetRectTransform()) rect->SetSizeDelta({value, value});
}

engine::tween::TweenHandle RectSizePanelExtension::MakeTween(float value, float duration) {
    auto* rect = GetRectTransform();
    // Without a rectangle the base still waits out the duration.
    return rect ? engine::ui::DOSizeDelta(*rect, {value, value}, duration) : engine::tween::TweenHandle{};
}

}  // namespace vorel
