#pragma once
// HapticPresetType: the haptic presets the game asks for, numbered as stored and sent.

namespace vorel {

enum class HapticPresetType {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

const char* ToString(HapticPresetType preset);

}  // namespace vorel
