#pragma once
// ISoundService: plays named sound effects while the player wants sound.

#include <string_view>

#include "core/music/MixerSnapshot.hpp"

namespace vorel {

class ISoundService {
public:
    virtual ~ISoundService() = default;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool enabled) = 0;
    virtual bool Has(std::string_view name) const = 0;
    virtual void Play(std::string_view name) = 0;
    virtual void PauseAll() = 0;
    virtual void UnPauseAll() = 0;
    virtual void StopAll() = 0;
    // Moves the mixer's group volumes to the snapshot over duration seconds.
    virtual void TransitionToSnapshot(const MixerSnapshot& snapshot, float duration) = 0;
};

}  // namespace vorel
