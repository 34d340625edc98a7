/*
 * Keeps the haptic switch in the user preferences and turns requests into recorded presets. Every
 * request ends in Play, which checks the switch, so callers need not ask first. The two continuous
 * operations add up frame time on each call and reach Play only when a full period has been
 * counted.
 */
#include "core/haptics/HapticService.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/haptics/HapticServiceInstaller.hpp"
#include "core/haptics/HapticStatusChangedSignal.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"

namespace vorel {

namespace {

std::string EnabledKey() {
    return std::string(HapticService::SaveKeyPrefix) + ".IsEnabled";
}

// Equal within float rounding: a sum of frame times never lands exactly on the frequency.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance is relative: around 0.1 it is about 1e-7. The tiny floor lets 0 equal 0, which
    // the strict comparison would refuse with a tolerance of 0.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

}  // namespace

// Static counters carry on from one service instance to the next; there are two, so the two
// continuous operations do not advance each other.
float HapticService::hapticTime_ = 0.0f;
float HapticService::changeableHapticTime_ = 0.0f;

const char* ToString(HapticPresetType preset) {
    switch (preset) {
        case HapticPresetType::None:
            return "None";
        case HapticPresetType::Selection:
            return "Selection";
        case HapticPresetType::Success:
            return "Success";
        case HapticPresetType::Warning:
            return "Warning";
        case HapticPresetType::Failure:
            return "Failure";
        case HapticPresetType::LightImpact:
            return "LightImpact";
        case HapticPresetType::MediumImpact:
            return "MediumImpact";
        case HapticPresetType::HeavyImpact:
            return "HeavyImpact";
        case HapticPresetType::RigidImpact:
            return "RigidImpact";
        case HapticPresetType::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return "Unknown";
}

HapticService::HapticService(IUserPrefs& saveService, engine::di::SignalBus& signalBus, const engine::Time& time)
    : saveService_(saveService), signalBus_(signalBus), time_(time) {}

void HapticService::Initialize() {
    // Writes the value just read back to the preferences, so a first run stores the default of
    // true.
    SetIsEnabled(IsEnabled());
}

bool HapticService::IsEnabled() const {
    return saveService_.Get(EnabledKey(), true);
}

void HapticService::SetIsEnabled(bool enabled) {
    // Stored before the signal is fired, so a subscriber that asks IsEnabled gets the new setting.
    // The signal is fired even when the value has not changed.
    saveService_.Set(EnabledKey(), enabled);
    signalBus_.TryFire(HapticStatusChangedSignal{enabled});
}

void HapticService::PlayHaptic(HapticPresetType preset) {
    Play(preset);
}

void HapticService::ContinuousHaptic(float frequency, HapticPresetType preset) {
    // The sum is capped at the period, so an overshoot still matches it below. With a period of
    // 0.1 and frames of 0.04 the counter goes 0.04, 0.08, 0.1 and the third call plays; the extra
    // 0.02 is dropped. A period of 0 plays on every call, a negative one such as -1 on none.
    hapticTime_ = std::clamp(hapticTime_ + static_cast<float>(time_.DeltaTime()), 0.0f, std::max(frequency, 0.0f));
    if (!Approximately(hapticTime_, frequency)) return;
    Play(preset);
    // The count restarts even if the switch is off and Play did nothing.
    hapticTime_ = 0.0f;
}

void HapticService::ContinuousChangeableHaptic(float frequency, float amplitude) {
    changeableHapticTime_ =
        std::clamp(changeableHapticTime_ + static_cast<float>(time_.DeltaTime()), 0.0f, std::max(frequency, 0.0f));
    if (!Approximately(changeableHapticTime_, frequency)) return;
    engine::Log::Debug("Haptic: emphasis, amplitude " + std::to_string(amplitude));
    Play(HapticPresetType::None);
    changeableHapticTime_ = 0.0f;
}

void HapticService::Play(HapticPresetType preset) {
    // The switch acts inside the haptics layer: a disabled service plays nothing.
    if (!IsEnabled()) return;
    // At 1024 entries the oldest 512 go in one erase, so the cost of shifting the rest is paid
    // rarely, not on each new preset.
    if (played_.size() >= kPlayedLimit) {
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kPlayedLimit / 2));
    }
    played_.push_back(preset);
    engine::Log::Debug(std::string("Haptic: ") + ToString(preset));
}

void HapticServiceInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<HapticService, IHapticService>()
        .FromNew<IUserPrefs, engine::di::SignalBus, engine::Time>()
        .AsSingle();
    container.DeclareSignal<HapticStatusChangedSignal>().OptionalSubscriber();
}

}  // namespace vorel
