#pragma once

namespace vorel {

// Fired when the player switches sound on or off; carries the new setting.
struct SoundStatusChangedSignal {
    bool CurrenStatus = false;
};

}  // namespace vorel
