#pragma once
// HoldPanelExtension: an extension that animates nothing and only lasts its delays and durations
// (0.15 s each way by default). A panel that runs its own fade or pop from its hooks carries one so
// that its disappearance, which ends the panel once its extensions finish, lets that animation be
// seen to its end instead of cutting it off after a frame.

#include "ui/animations/TweenPanelExtension.hpp"

namespace vorel {

class HoldPanelExtension final : public TweenPanelExtension<float> {
public:
    HoldPanelExtension();

protected:
    void Apply(float /*value*/) override {}
    engine::tween::TweenHandle MakeTween(float /*value*/, float /*duration*/) override { return {}; }
};

}  // namespace vorel
