#pragma once
// MixerSnapshot: a state of the audio mixer, the volumes of its music and effects groups.

namespace vorel {

struct MixerSnapshot {
    float MusicVolume = 1;
    float EffectsVolume = 1;
};

}  // namespace vorel
