#pragma once
// HideTool: while a finger presses it, its canvas group fades out, and back in on release.

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {
class CanvasGroup;
}

namespace vorel {

// Press-to-hide.
class HideTool final : public engine::Component,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IPointerUpHandler {
public:
    static constexpr float AnimationTime = 0.4f;

    void SetCanvasGroup(engine::ui::CanvasGroup* group) { canvasGroup_ = group; }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

private:
    void FadeTo(float alpha);

    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::tween::TweenHandle fade_;
};

}  // namespace vorel
