#pragma once

namespace vorel {

// Fired when the player switches haptics on or off; carries the new setting.
struct HapticStatusChangedSignal {
    bool CurrenStatus = false;
};

}  // namespace vorel
