#pragma once
// SoundSet: the game's small synthesised sound design, effects by name and calm music loops.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Synth.hpp"

namespace vorel {

class SoundSet {
public:
    // Effects: "merge", "drop", "pop", "click", "coin", "win", "fail", "swoosh", "tick".
    // Music: three looping clips, "music-calm-1" to "music-calm-3", deferred: each is synthesised
    // (off the main thread) only once a device is to play it.
    static SoundSet Make(const engine::Synth& synth = engine::Synth{});

    // The effect of that name, or null when there is none.
    std::shared_ptr<const engine::AudioClip> Effect(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<const engine::AudioClip>>& Effects() const { return effects_; }
    const std::vector<std::shared_ptr<const engine::AudioClip>>& MusicLoops() const { return music_; }

private:
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> effects_;
    std::vector<std::shared_ptr<const engine::AudioClip>> music_;
};

}  // namespace vorel
