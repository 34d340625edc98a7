/*
 * Builds the slide of one screen part and hands the tween to the caller without storing it, so
 * stopping an earlier slide is up to whoever holds that handle.
 */
#include "ui/menus/AnimationObjectData.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

engine::tween::TweenHandle AnimationObjectData::PlayAnimation(bool appear, float duration, float delay,
                                                              engine::tween::Ease ease) const {
    engine::ui::RectTransform* rect = mainObject.Get();
    if (!rect) return {};
    engine::tween::TweenHandle tween =
        engine::ui::DOAnchorPos(*rect, appear ? appearAnchoredPosition : disappearAnchoredPosition, duration);
    tween.SetSnapping(false).SetDelay(delay).SetEase(ease).SetUpdate(true);
    return tween;
}

}  // namespace vorel
