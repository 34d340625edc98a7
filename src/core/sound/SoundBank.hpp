#pragma once
// SoundBank: one synthesised clip for every effect name of SoundType, and the scene
// objects that carry them (a pool of sound components per name).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {
class GameObject;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

class SoundBank {
public:
    // Synthesised once per process: clips are immutable and shared by every voice.
    static const SoundBank& Shared();

    // The clip of that effect name, or null when the name is not one of SoundType.
    std::shared_ptr<const engine::AudioClip> Clip(std::string_view name) const;
    const std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>& Clips() const { return clips_; }
    // The sound set's calm music loops, made with the effects.
    const std::vector<std::shared_ptr<const engine::AudioClip>>& MusicLoops() const { return musicLoops_; }

    // Under parent: one object per effect name with a pool handler over an inactive template
    // (kGamePoolCount copies for the game's effects, kCommonPoolCount for the interface's),
    // injected from container; inside a scene build they wake with the scene, else at once.
    void BuildSoundObjects(engine::GameObject& parent, engine::di::Container& container) const;

    static constexpr int kGamePoolCount = 10;
    static constexpr int kCommonPoolCount = 3;

private:
    SoundBank();
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips_;
    std::vector<std::shared_ptr<const engine::AudioClip>> musicLoops_;
};

}  // namespace vorel
