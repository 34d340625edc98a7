#pragma once
// SoundSettings: the sound service's block of the game settings: the mixer group
// every effect plays through.

#include "engine/audio/AudioGroup.hpp"

namespace vorel {

struct SoundSettings {
    engine::AudioGroupId SoundMixerGroup = engine::AudioGroupId::Effects;
};

}  // namespace vorel
