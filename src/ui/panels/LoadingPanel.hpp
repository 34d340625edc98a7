#pragma once
// LoadingPanel: the panel that covers the screen while scenes load (the scene service shows and
// hides it); drawn on top of its canvas, with a logo that breathes while it is shown. Its look
// comes from its extensions (the loading mask).

#include "engine/scene/Ref.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "ui/panels/BasePanel.hpp"

namespace vorel {

class LoadingPanel final : public BasePanel {
public:
    // The logo's pulse: to this scale and back, each way in these seconds, for as long as it shows.
    static constexpr float kLogoPulseScale = 0.52f;
    static constexpr float kLogoPulseSeconds = 0.7f;

    // ---- set on the template ---------------------------------------------------------------
    bool hasLogo = false;
    engine::Ref<engine::ui::RectTransform> logo;

    // The running pulse, if any (for tests).
    const engine::tween::TweenHandle& LogoPulse() const { return pulse_; }

protected:
    void PreAppear() override;
    void PostDisappear() override;
    void OnDestroy() override;

private:
    engine::tween::TweenHandle pulse_;
};

}  // namespace vorel
