#pragma once
// Tweens of UI components: a RectTransform's anchored position (and its
// axes), size delta, scale and z rotation; a CanvasGroup's alpha; a
// Graphic's colour and alpha. Each carries its component as its target, so
// KillTarget(component) stops it and it dies quietly, without touching the
// component again, once the component or its object is destroyed. They are
// made in the current TweenManager (see engine/tween/Tween.hpp).

#include "engine/core/Math.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine::ui {

class RectTransform;
class CanvasGroup;
class Graphic;

tween::TweenHandle DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
tween::TweenHandle DOAnchorPosX(RectTransform& rect, float endValue, float duration);
tween::TweenHandle DOAnchorPosY(RectTransform& rect, float endValue, float duration);
tween::TweenHandle DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration);
// Local scale.
tween::TweenHandle DOScale(RectTransform& rect, Vector3 endValue, float duration);
tween::TweenHandle DOScale(RectTransform& rect, float endValue, float duration);
// Local z rotation, degrees.
tween::TweenHandle DOLocalRotateZ(RectTransform& rect, float degrees, float duration,
                                  tween::RotateMode mode = tween::RotateMode::Shortest);
tween::TweenHandle DOFade(CanvasGroup& group, float endAlpha, float duration);
// The whole colour, or only its alpha (the other channels keep whatever sets them meanwhile).
tween::TweenHandle DOColor(Graphic& graphic, Color endValue, float duration);
tween::TweenHandle DOFade(Graphic& graphic, float endAlpha, float duration);

}  // namespace engine::ui
