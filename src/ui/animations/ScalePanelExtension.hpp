#pragma once
// ScalePanelExtension: a panel extension that animates
// the local scale of its rectangle (appear (1, 1, 1), disappear (0, 0, 0)).

#include "engine/core/Math.hpp"
#include "ui/animations/TweenPanelExtension.hpp"

namespace vorel {

// Tweens one property of its object when its panel appears and disappears.
class ScalePanelExtension final : public TweenPanelExtension<engine::Vector3> {
public:
    ScalePanelExtension();

protected:
    void Apply(engine::Vector3 value) override;
    engine::tween::TweenHandle MakeTween(engine::Vector3 value, float duration) override;
};

}  // namespace vorel
