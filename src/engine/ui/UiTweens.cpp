/*
 * Makes tweens for UI components out of a getter, a setter and an end value, or forwards to the
 * Transform tweens for scale and rotation. Each function ends by setting the component as the
 * target, which the liveness check described below depends on; a tween added here without
 * SetTarget would lose that protection.
 */
#include "engine/ui/UiTweens.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

// The getters and setters hold plain pointers: the target's liveness check
// kills the tween before a step could reach a destroyed component.

tween::TweenHandle DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* r = &rect;
    return tween::To([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, endValue,
                     duration)
        .SetTarget(rect);
}

tween::TweenHandle DOAnchorPosX(RectTransform& rect, float endValue, float duration) {
    RectTransform* r = &rect;
    return tween::To([r] { return r->AnchoredPosition().x; },
                     [r](float x) {
                         // The other axis is read afresh at each step, so an x tween and a y tween
                         // can run on one rectangle together; a y stored at the start would undo
                         // the other tween's movement.
                         r->SetAnchoredPosition({x, r->AnchoredPosition().y});
                     },
                     endValue, duration)
        .SetTarget(rect);
}

tween::TweenHandle DOAnchorPosY(RectTransform& rect, float endValue, float duration) {
    RectTransform* r = &rect;
    return tween::To([r] { return r->AnchoredPosition().y; },
                     [r](float y) {
                         // As in DOAnchorPosX, x is taken from the rectangle at the time of the
                         // step.
                         r->SetAnchoredPosition({r->AnchoredPosition().x, y});
                     },
                     endValue, duration)
        .SetTarget(rect);
}

tween::TweenHandle DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    RectTransform* r = &rect;
    return tween::To([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, endValue, duration)
        .SetTarget(rect);
}

tween::TweenHandle DOScale(RectTransform& rect, Vector3 endValue, float duration) {
    // The scale lives on the Transform, but the target is the RectTransform, so KillTarget must be
    // given the rectangle to find this tween.
    return tween::DOScale(rect.GetTransform(), endValue, duration).SetTarget(rect);
}

tween::TweenHandle DOScale(RectTransform& rect, float endValue, float duration) {
    // Calls the Vector3 overload above with the same value on all axes: 1.2 becomes {1.2, 1.2,
    // 1.2}.
    return DOScale(rect, Vector3{endValue, endValue, endValue}, duration);
}

tween::TweenHandle DOLocalRotateZ(RectTransform& rect, float degrees, float duration, tween::RotateMode mode) {
    return tween::DOLocalRotateZ(rect.GetTransform(), degrees, duration, mode).SetTarget(rect);
}

tween::TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration).SetTarget(group);
}

tween::TweenHandle DOColor(Graphic& graphic, Color endValue, float duration) {
    Graphic* g = &graphic;
    return tween::To([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, endValue, duration)
        .SetTarget(graphic);
}

tween::TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    // The getter and setter pass whole colours, as in DOColor, while the end value is a single
    // alpha.
    return tween::ToAlpha([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, endAlpha, duration)
        .SetTarget(graphic);
}

}  // namespace engine::ui
