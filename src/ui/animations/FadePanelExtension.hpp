#pragma once
// FadePanelExtension: a panel extension that animates
// the opacity of the canvas group on its object (appear 1, disappear 0).

#include "engine/core/Math.hpp"
#include "ui/animations/TweenPanelExtension.hpp"

namespace vorel {

// Tweens one property of its object when its panel appears and disappears.
class FadePanelExtension final : public TweenPanelExtension<float> {
public:
    FadePanelExtension();

protected:
    void Apply(float value) override;
    engine::tween::TweenHandle MakeTween(float value, float duration) override;
};

}  // namespace vorel
