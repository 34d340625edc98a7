/*
 * Hands the base's vector to the local scale, at once through Apply or over time through
 * MakeTween, whose tween the base delays and eases.
 */
#include "ui/animations/ScalePanelExtension.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

ScalePanelExtension::ScalePanelExtension()
    : TweenPanelExtension(
          {0, 0, 0.25f, 0.25f, engine::tween::Ease::Linear, engine::tween::Ease::Linear, {1, 1, 1}, {0, 0, 0}, false}) {
}

// The base calls this from Initialize, to set the starting scale without a tween.
void ScalePanelExtension::Apply(engine::Vector3 value) {
    if (auto* rect = GetRectTransform()) rect->SetLocalScale(value);
}

engine::tween::TweenHandle ScalePanelExtension::MakeTween(engine::Vector3 value, float duration) {
    auto* rect = GetRectTransform();
    return rect ? engine::ui::DOScale(*rect, value, duration) : engine::tween::TweenHandle{};
}

}  // namespace vorel
