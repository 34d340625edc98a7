#pragma once
// MaskFadePanelExtension: the loading mask: two loading images that grow to
// cover the screen and a background image, on a fixed timeline (0.55 s to
// appear, 0.9 s to disappear) whatever delay or duration its panel passes.

#include "engine/scene/Ref.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "ui/panels/BasePanelExtension.hpp"

namespace engine::ui {
class Image;
}

namespace vorel {

// The loading mask's panel extension.
class MaskFadePanelExtension final : public BasePanelExtension {
public:
    static constexpr float kAppearEnd = 0.55f;
    static constexpr float kDisappearEnd = 0.9f;
    static constexpr float kCoveredScale = 40;

    // The timing fields are only what the delay and duration properties answer.
    struct Settings {
        engine::Ref<engine::ui::Image> loadingImage;
        engine::Ref<engine::ui::Image> coloredLoadingImage;
        engine::Ref<engine::ui::Image> backgroundImage;
        float appearDelay = 0;
        float disappearDelay = 0.3f;
        float appearDuration = 0.75f;
        float disappearDuration = 1;
    };

    Settings& GetSettings() { return settings_; }

    float AppearDelay() const override { return settings_.appearDelay; }
    float DisappearDelay() const override { return settings_.disappearDelay; }
    float AppearDuration() const override { return settings_.appearDuration; }
    float DisappearDuration() const override { return settings_.disappearDuration; }
    void SetAppearDelay(float seconds) override { settings_.appearDelay = seconds; }
    void SetDisappearDelay(float seconds) override { settings_.disappearDelay = seconds; }
    void SetAppearDuration(float seconds) override { settings_.appearDuration = seconds; }
    void SetDisappearDuration(float seconds) override { settings_.disappearDuration = seconds; }

    void Initialize(BasePanel* panel) override;
    // Both ignore their arguments: the timeline is fixed.
    void Appear(std::optional<float> delay, std::optional<float> duration) override;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override;

private:
    Settings settings_;
    engine::tween::SequenceHandle running_;  // a new timeline stops the running one
};

}  // namespace vorel
