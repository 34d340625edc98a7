#pragma once
// RectSizePanelExtension: a panel extension that animates
// the size of its rectangle relative to its anchors, (v, v) for the value v (appear 512, disappear 0).

#include "engine/core/Math.hpp"
#include "ui/animations/TweenPanelExtension.hpp"

namespace vorel {

// Tweens one property of its object when its panel appears and disappears.
class RectSizePanelExtension final : public TweenPanelExtension<float> {
public:
    RectSizePanelExtension();

protected:
    void Apply(float value) override;
    engine::tween::TweenHandle MakeTween(float value, float duration) override;
};

}  // namespace vorel
