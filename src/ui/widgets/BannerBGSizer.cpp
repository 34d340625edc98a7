#include "ui/widgets/BannerBGSizer.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/facade/VorelFramework.hpp"

namespace vorel {

void BannerBGSizer::OnEnable() {
    auto* image = GetComponent<engine::ui::Image>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    const auto* canvas = GetComponentInParent<engine::ui::Canvas>();
    if (!image || !rect || !canvas) return;
    float pixels = 0;
    if (float banner = 0; VorelFramework::TryGetBannerHeight(banner, false)) {
        pixels = banner * kBannerMargin;
    } else {
        pixels = canvas->ScreenRect().height * kScreenShare;
    }
    // Both are screen pixels; the rectangle is in canvas units, which a scaled canvas stretches.
    const float scale = canvas->ScaleFactor();
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, scale > 0 ? pixels / scale : pixels);
}

}  // namespace vorel
