#pragma once
// LuckySpinPopup: the lucky wheel. Its slices are made from the wheel's setting in VorelSettings
// each time it appears; the spin button turns the wheel to a random slice, whole turns first,
// and is not interactable while the wheel turns. The wheel grants nothing.
//
//   Angles  slice i of n sits at -(360 / n) * i degrees about z. A spin to slice i aims at a
//           random angle inside it (GetTargetAngle), adds turns = 1 + 9 * rotateDensity
//           (clamped to [0, 1]) whole turns and ends at (target - 360) - turns * 360 clockwise,
//           at target + turns * 360 counter-clockwise, eased by `curve` over spinDuration.
//   Empty   a wheel without rewards has no slices and its spin button is not interactable.

#include <memory>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "ui/panels/BasePopup.hpp"

namespace engine {
class SceneManager;
}
namespace engine::ui {
class RectTransform;
}

namespace vorel {

class DefaultButton;
class LuckySpinPiece;
class VorelSettings;
struct LuckySpinSetting;

class LuckySpinPopup final : public BasePopup {
public:
    static constexpr float CircleAngle = 360.0f;
    static constexpr float MinRotateDensity = 1.0f;
    static constexpr float MaxRotateDensity = 10.0f;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::RectTransform> wheel;
    engine::Ref<DefaultButton> spinButton;
    bool clockWise = true;
    float spinDuration = 3.0f;
    // 0 to 1: from MinRotateDensity to MaxRotateDensity whole turns before the slice.
    float rotateDensity = 0.0f;
    engine::tween::AnimationCurve curve = engine::tween::AnimationCurve::EaseInOut();

    // The settings asset and the scene manager that makes the slices.
    void InjectFrom(engine::di::Container& container) override;
    void Construct(std::shared_ptr<VorelSettings> settings, engine::SceneManager& scenes);

    // Makes one slice per reward under the wheel; nothing (and the spin button off) without one.
    void Spawn(const LuckySpinSetting& setting);
    // A random angle inside slice index.
    float GetTargetAngle(int index);
    // Turns the wheel to slice sectionIndex; completes when the wheel stops.
    engine::Task<> PlayAnimation(int sectionIndex);
    // Spins to a random slice with the button off meanwhile (not awaited).
    void OnClickSpinButton();

    const std::vector<engine::Ref<LuckySpinPiece>>& Pieces() const { return pieces_; }
    bool IsSpinning() const { return spinning_; }

protected:
    void Initialize() override;
    void PreAppear() override;
    void OnDestroy() override;

private:
    static engine::Task<> SpinAsync(engine::Ref<LuckySpinPopup> self, engine::CancellationToken ct);
    int SliceCount() const { return static_cast<int>(pieces_.size()); }
    void SetSpinInteractable(bool interactable);

    std::shared_ptr<VorelSettings> settings_;
    engine::SceneManager* scenes_ = nullptr;
    std::vector<engine::Ref<LuckySpinPiece>> pieces_;
    engine::HookHandle spinListener_;
    engine::tween::TweenHandle spin_;
    bool spinning_ = false;
};

}  // namespace vorel
