#pragma once
// SoundSettingsData: the framework's tuning of the game sounds: the volume of each
// game effect and how fast quick merges climb in pitch. Read afresh at every use, so
// a remote override reaches the next sound.

#include "engine/json/Record.hpp"

namespace vorel {

struct SoundSettingsData {
    float releaseItemSoundLevel = 0.75f;
    float firstTouchSoundLevel = 0.75f;
    float mergeItemSoundLevel = 0.75f;
    float lastItemMergeSoundLevel = 0.75f;
    // Pitch added to each merge that follows the last one within mergePitchThreshold seconds.
    float mergePitchDiff = 0.1f;
    float mergePitchThreshold = 0.2f;
};
ENGINE_JSON_RECORD(SoundSettingsData, releaseItemSoundLevel, firstTouchSoundLevel, mergeItemSoundLevel,
                   lastItemMergeSoundLevel, mergePitchDiff, mergePitchThreshold)

}  // namespace vorel
