#include "ui/widgets/HideTool.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void HideTool::OnPointerDown(engine::ui::PointerEventData&) {
    FadeTo(0);
}
void HideTool::OnPointerUp(engine::ui::PointerEventData&) {
    FadeTo(1);
}

void HideTool::FadeTo(float alpha) {
    auto* group = canvasGroup_.Get();
    if (!group) return;
    // A quick release must not leave the fade-out running against the fade-in.
    fade_.Kill();
    fade_ = engine::ui::DOFade(*group, alpha, AnimationTime);
}

}  // namespace vorel
