#pragma once
// BannerBGSizer: the backdrop of the banner's strip at the bottom of the screen. Each time it
// becomes active its image is made as tall as the banner and a tenth more, or a tenth of the
// screen while no banner height is known.

#include "engine/scene/Component.hpp"

namespace vorel {

class BannerBGSizer final : public engine::Component {
public:
    // Room around the banner, and the screen's share without one.
    static constexpr float kBannerMargin = 1.1f;
    static constexpr float kScreenShare = 0.1f;

protected:
    void OnEnable() override;
};

}  // namespace vorel
