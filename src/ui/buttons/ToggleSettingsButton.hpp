#pragma once
// ToggleSettingsButton: opens and closes the settings bar: the arrow turns,
// the bar grows or shrinks, and an open bar closes by itself after a while.

#include <optional>

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "ui/buttons/BaseToggleButton.hpp"

namespace engine::ui {
class RectTransform;
}

namespace vorel {

// The settings-bar toggle; starts closed.
class ToggleSettingsButton final : public BaseToggleButton {
public:
    struct BarSettings {
        engine::Ref<engine::ui::RectTransform> iconTransform;    // the arrow
        engine::Ref<engine::ui::RectTransform> parentTransform;  // the bar
        float animDuration = 0.3f;
        float autoCloseWaitTime = 5.0f;  // seconds of game time
        engine::Vector2 minSize{128, 128};
        engine::Vector2 maxSize{128, 256};
    };

    BarSettings& GetBarSettings() { return bar_; }

    // Opens a closed bar, closes an open one; then the button's click handling, the event and the look.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OpenSettings();
    void CloseSettings();

private:
    engine::Task<> AutoCloseAsync(float waitSeconds, engine::CancellationToken ct);
    void CancelAutoClose();
    void Animate(bool open);

    BarSettings bar_;
    std::optional<engine::CancellationTokenSource> autoClose_;
    std::optional<float> closedRotation_;  // the arrow's angle when closed, read at the first opening
    engine::tween::TweenHandle turn_;      // the arrow's running turn
    engine::tween::TweenHandle resize_;    // the bar's running resize
};

}  // namespace vorel
