/*
 * Shows a control's normal, pressed or disabled state through a colour tint, a scale, or both. The
 * pointer handlers only record whether it is pressed; Step derives the wanted look from that and
 * from IsInteractable, then moves towards it. Running Step every frame also picks up a change in
 * the surrounding group's state.
 */
#include "engine/ui/Selectable.hpp"

#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    if (!v) pressed_ = false;
    Step(true);
}

bool Selectable::IsInteractable() const {
    return interactable_ && EffectiveGroupState(GetGameObject()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = target_.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Step(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Clears without asking IsInteractable, so a control disabled during a press does not stay
    // pressed.
    pressed_ = false;
    Step(false);
}

void Selectable::Update() {
    Step(false);
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Jumps to the end, as no further Update would finish the fade.
    Step(true);
}

void Selectable::Step(bool instant) {
    const bool interactable = IsInteractable();
    Color wantTint = !interactable ? colors_.disabledColor : (pressed_ ? colors_.pressedColor : colors_.normalColor);
    float wantScale = pressed_ && interactable ? pressedScale_ : 1.0f;

    // Without a running application (tests, tools) there is no frame time: switch at once.
    Application* app = Application::TryCurrent();
    float t = 1;
    if (!instant && app != nullptr && colors_.fadeDuration > 0) {
        // The share of the remaining gap closed this frame, so the change slows as it nears its
        // goal: 0.02 s of a 0.1 s fade gives 0.2, leaving 0.8 and then 0.64 of the gap.
        t = math::Clamp01(static_cast<float>(app->GetTime().UnscaledDeltaTime()) / colors_.fadeDuration);
    }
    if (app == nullptr) t = 1;

    const bool tint = transition_ == Transition::ColorTint || transition_ == Transition::ColorTintAndScale;
    const bool scale = transition_ == Transition::Scale || transition_ == Transition::ColorTintAndScale;
    if (tint) {
        tint_ = Color::Lerp(tint_, wantTint, t);
        if (Graphic* g = TargetGraphic()) g->SetTransitionTint(tint_);
    }
    if (scale && scaleFactor_ != wantScale) {
        Transform& tr = GetTransform();
        // The object's own scale is read only at rest; read midway, it would already contain the
        // factor.
        if (scaleFactor_ == 1.0f) restScale_ = tr.LocalScale();
        // Snapping when close makes the factor reach exactly 1, which the rest test above relies
        // on.
        scaleFactor_ = std::fabs(wantScale - scaleFactor_) < 1e-3f ? wantScale : math::Lerp(scaleFactor_, wantScale, t);
        tr.SetLocalScale({restScale_.x * scaleFactor_, restScale_.y * scaleFactor_, restScale_.z});
    }
}

}  // namespace engine::ui
