#pragma once
// ButtonHapticData: whether a button plays a haptic on one of its events, and which.

#include "core/haptics/HapticPresetType.hpp"

namespace vorel {

// One haptic choice of a button template.
struct ButtonHapticData {
    bool enable = false;
    HapticPresetType hapticPresetType = HapticPresetType::Selection;
};

}  // namespace vorel
