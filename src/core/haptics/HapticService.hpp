#pragma once
// HapticService: the haptic switch stored through IUserPrefs and the presets the
// game asked for. A desktop has no vibration motor, so a played preset is
// recorded (and logged at debug) instead of felt; tests read the latest ones.

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/haptics/IHapticService.hpp"
#include "engine/di/Lifecycle.hpp"

namespace engine {
class Time;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class IUserPrefs;

class HapticService final : public IHapticService, public engine::di::IInitializable {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.HapticService";

    // time: the engine's frame clock, which the continuous haptics count.
    HapticService(IUserPrefs& saveService, engine::di::SignalBus& signalBus, const engine::Time& time);

    // Sets the switch to its stored value, so the status signal reports it from start-up on.
    void Initialize() override;

    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    void PlayHaptic(HapticPresetType preset) override;
    void ContinuousHaptic(float frequency, HapticPresetType preset) override;
    void ContinuousChangeableHaptic(float frequency, float amplitude) override;

    // The service lives as long as the app: past this many presets the older half is dropped.
    static constexpr std::size_t kPlayedLimit = 1024;
    // The latest presets played while enabled (at most kPlayedLimit), in order (the emphasis
    // haptic shows as None).
    const std::vector<HapticPresetType>& Played() const { return played_; }

private:
    void Play(HapticPresetType preset);

    IUserPrefs& saveService_;
    engine::di::SignalBus& signalBus_;
    const engine::Time& time_;
    std::vector<HapticPresetType> played_;
    // Shared by every caller of the same operation, as one motor would be.
    static float hapticTime_;
    static float changeableHapticTime_;
};

}  // namespace vorel
