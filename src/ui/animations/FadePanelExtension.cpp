/*
 * Supplies the two opacity steps the tween base asks for: Apply sets alpha at once for the
 * starting state, and MakeTween builds the fade that the base delays and eases.
 */
#include "ui/animations/FadePanelExtension.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

FadePanelExtension::FadePanelExtension()
    : TweenPanelExtension(
          {0, 0, 0.25f, 0.25f, engine::tween::Ease::Linear, engine::tween::Ease::Linear, 1.0f, 0.0f, false}) {}

void FadePanelExtension::Apply(float value) {
    if (auto* group = GetCanvasGroup()) group->SetAlpha(value);
}

engine::tween::TweenHandle FadePanelExtension::MakeTween(float value, float duration) {
    auto* group = GetCanvasGroup();
    // The inert handle makes the base wait out the duration instead.
    return group ? engine::ui::DOFade(*group, value, duration) : engine::tween::TweenHandle{};
}

}  // namespace vorel
