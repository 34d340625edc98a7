#pragma once
// IHapticService: plays haptic presets while the player wants haptics.

#include "core/haptics/HapticPresetType.hpp"

namespace vorel {

class IHapticService {
public:
    virtual ~IHapticService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    // Plays the preset at once; every call plays (no rate limit).
    virtual void PlayHaptic(HapticPresetType preset) = 0;
    // Called once per frame by its user: one preset every `frequency` seconds.
    virtual void ContinuousHaptic(float frequency, HapticPresetType preset) = 0;
    // As ContinuousHaptic, with an emphasis haptic of the given amplitude.
    virtual void ContinuousChangeableHaptic(float frequency, float amplitude) = 0;
};

}  // namespace vorel
