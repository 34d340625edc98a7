#pragma once
// AnimationObjectData: one part of a screen that slides between an appear and a
// disappear position (the home menu's slide-ins).

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine::ui {
class RectTransform;
}

namespace vorel {

struct AnimationObjectData {
    engine::Ref<engine::ui::RectTransform> mainObject;
    engine::Vector2 appearAnchoredPosition{};
    engine::Vector2 disappearAnchoredPosition{};

    // Tweens mainObject's anchored position from where it is to the appear (or disappear)
    // position over duration seconds after delay, unsnapped, on the unscaled clock (a screen's
    // slide moves also while the game is paused). An inert handle without mainObject.
    engine::tween::TweenHandle PlayAnimation(bool appear, float duration, float delay, engine::tween::Ease ease) const;
};

}  // namespace vorel
